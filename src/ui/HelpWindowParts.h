#pragma once

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace kakitori {

// What the two borderless help windows share.

// A borderless tool window (no task bar entry) of a size in twips, on white, that Esc closes.
// Its parts stand on a page of that size; on a screen too small for it the window is made
// smaller and the page scrolls.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(double width, double height, QWidget* parent);

protected:
    QWidget& page() { return *m_page; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_page = nullptr;
};

// A small picture button (480 × 480 twips) on page that closes the window it stands in.
QAbstractButton* addCloseMark(QWidget& page, double left, double top);

// A label of lines in a face and size, wrapped at its width.
QLabel* addTextLabel(QWidget& window, const QString& text, const QString& face, double pointSize);

} // namespace kakitori
