#pragma once

#include "editor/Editor.h"

#include <QObject>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace kakitori {

// The deleted-row memory beside the grid: the list of deleted sentences (a click or Enter on a
// line restores it), its title and its clear button.
class DeletedRowMemoryView : public QObject {
    Q_OBJECT

public:
    DeletedRowMemoryView(Editor& editor, QWidget* canvas);

    // After the grid's sync: the memory stands above the rows it overlaps.
    void sync(const EditorState& state);

    QListWidget* list() const { return m_list; }
    QLabel* title() const { return m_title; }
    QPushButton* clearButton() const { return m_clear; }

private:
    Editor& m_editor;
    QListWidget* m_list;
    QLabel* m_title;
    QPushButton* m_clear;
};

} // namespace kakitori
