#pragma once

#include "editor/PourIn.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kakitori {

// "文章流し込み": a small tool window that shows and changes a PourInModel. The text and the
// destination are the window's own; pouring and emptying the cells are asked for.
class PourInWindow : public QWidget {
    Q_OBJECT

public:
    PourInWindow(PourInModel& model, QWidget* parent);

signals:
    void pourRequested();      // "流し込み"
    void eraseBodyRequested(); // "本文消去"

private:
    void textChanged();
    void sync();

    PourInModel& m_model;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_marker = nullptr;
    QPushButton* m_pour = nullptr;
};

} // namespace kakitori
