#pragma once

#include "editor/ManuscriptPaperModel.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kakitori {

// "原稿用紙-クリックで印刷": a small tool window that shows and changes a ManuscriptPaperModel.
// Its print buttons ask for a print; whoever prints reports back through printFinished().
class ManuscriptPaperWindow : public QWidget {
    Q_OBJECT

public:
    // The model has been opened; the window shows it as it is.
    ManuscriptPaperWindow(ManuscriptPaperModel& model, QWidget* parent);

    void printFinished(PaperButton button, bool cancelled);

signals:
    // The button's colour already shows the print running.
    void printRequested(PaperButton button);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A frame of two options along the top; secondChosen(false) or (true) as one is picked.
    std::array<QRadioButton*, 2> addChoice(QWidget* panel, const QString& title, double left,
                                           double width, const QString& first,
                                           const QString& second,
                                           std::function<void(bool)> secondChosen);
    void print(PaperButton button);
    void chooseColour();
    void sync();

    ManuscriptPaperModel& m_model;
    std::array<QPushButton*, 5> m_buttons = {}; // by PaperButton
    QPushButton* m_colourButton = nullptr;
    QLabel* m_swatch = nullptr;
    QLineEdit* m_title = nullptr;
    std::array<QRadioButton*, 2> m_guides = {};
    std::array<QRadioButton*, 2> m_paper = {};
    std::array<QRadioButton*, 2> m_ruby = {};
    std::array<QRadioButton*, 2> m_shade = {};
};

} // namespace kakitori
