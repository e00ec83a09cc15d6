#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace kakitori {

// What the two borderless help windows share.

// A borderless tool window (no task bar entry) of a size in twips, on white, that Esc closes.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(double width, double height, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A small picture button (480 × 480 twips) that closes window.
QAbstractButton* addCloseMark(QWidget& window, double left, double top);

// A label of lines in a face and size, wrapped at its width.
QLabel* addTextLabel(QWidget& window, const QString& text, const QString& face, double pointSize);

} // namespace kakitori
