#pragma once

#include "editor/Editor.h"

#include <QObject>

class QLabel;
class QPushButton;
class QWidget;

namespace kakitori {

// The tutorial's button and pointer on the main window's canvas, over the row grid: they show
// the editor's Tutorial, and a click (or Space or Enter on the focused button) takes the next
// step.
class TutorialControls : public QObject {
    Q_OBJECT

public:
    TutorialControls(Editor& editor, QWidget* canvas);

    void sync(const Tutorial& tutorial);

    QPushButton* button() const { return m_button; }
    QLabel* pointer() const { return m_pointer; }
    // Where the pointer stands on the canvas.
    QPoint pointerPlace() const;

private:
    QWidget* m_canvas = nullptr;
    QPushButton* m_button = nullptr;
    QLabel* m_pointer = nullptr;
};

} // namespace kakitori
