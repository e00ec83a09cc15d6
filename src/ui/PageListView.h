#pragma once

#include "editor/Editor.h"

#include <QObject>

class QComboBox;
class QWidget;

namespace kakitori {

// The page list: the headings of the problem's pages in an editable list, its text and colour,
// and the red mark on pages that hold kanji the pupils have not learned.
class PageListView : public QObject {
    Q_OBJECT

public:
    PageListView(Editor& editor, QWidget* canvas);

    void sync(const EditorState& state);
    QComboBox* comboBox() const { return m_list; }

private:
    QComboBox* m_list = nullptr;
};

} // namespace kakitori
