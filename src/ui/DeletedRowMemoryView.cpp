/*
 * Builds the deleted-row memory's list, white title and clear button on the canvas, all hidden at
 * first, and keeps them in step with the editor. The constructor wires each user action to one
 * Editor call: a click or Enter restores a row, the button clears the memory, and
 * Ctrl+Shift+Delete deletes the cursor's row. Editor changes come back only through sync, which
 * reads the whole EditorState each time. sync places the widgets at the state's left edges, shows
 * them only while the page editor is shown, and raises them over the grid.
 */
#include "ui/DeletedRowMemoryView.h"

#include "ui/ScreenGeometry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace kakitori {

namespace {

// Fixed tops, in the units pxRect takes; only the left edges come from the state.
constexpr double kListTop = 1560;
constexpr double kTitleTop = 1200;
constexpr double kClearTop = 4800; // under the list

// A list whose Enter key restores the current line, as a click on it does.
class MemoryList : public QListWidget {
public:
    MemoryList(QWidget* parent, std::function<void(int)> restore)
        : QListWidget(parent), m_restore(std::move(restore))
    {
    }

protected:
    // With no current row (currentRow() is -1), Enter falls through to the list's own handling.
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            currentRow() >= 0) {
            m_restore(currentRow());
            return;
        }
        QListWidget::keyPressEvent(event);
    }

private:
    std::function<void(int)> m_restore;
};

} // namespace

DeletedRowMemoryView::DeletedRowMemoryView(Editor& editor, QWidget* canvas)
    : QObject(canvas), m_editor(editor)
{
    // Both this path and the click below restore by row index, so the list's rows must stay in the
    // order of the state's memoryLines.
    m_list = new MemoryList(canvas, [this](int row) { m_editor.restoreDeletedRow(row); });
    m_list->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75));
    m_list->setToolTip(kRestoreRowTooltip);
    m_list->hide();
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_editor.restoreDeletedRow(m_list->row(item)); });

    m_title = new QLabel(canvas);
    // Small enough that both lines of a deletion's message fit above the list.
    m_title->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 7.5));
    // Mouse presses pass through the title to whatever lies under it.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette white = m_title->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(white);
    m_title->hide();

    m_clear = new QPushButton(kClearMemoryCaption, canvas);
    m_clear->hide();
    connect(m_clear, &QPushButton::clicked, &m_editor, &Editor::clearDeletedRows);

    // The keyboard's way to a row-number click: the cursor's row goes into the memory.
    auto* deleteCursorRow =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), canvas);
    // The cursor row is read when the shortcut fires, not when it is created.
    connect(deleteCursorRow, &QShortcut::activated, this,
            [this] { m_editor.deleteRow(m_editor.state().cursor.row); });
}

void DeletedRowMemoryView::sync(const EditorState& s)
{
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i)
        shown.append(m_list->item(i)->text());
    // Comparing texts first avoids clearing the list on every sync, which would lose the current
    // row and the scroll position.
    if (shown != s.memoryLines) {
        const int current = m_list->currentRow();
        m_list->clear();
        m_list->addItems(s.memoryLines);
        // Keeps the current row where it can: with row 4 current and the lines going from 5 to 3,
        // row 2 becomes current; on an empty list count minus one is -1, so nothing is selected.
        m_list->setCurrentRow(std::min(current, int(m_list->count()) - 1));
    }
    m_list->setGeometry(pxRect(s.memoryListLeft, kListTop, 3255, 3210));
    // The message's CR LF breaks become LF, so the label shows two lines.
    m_title->setText(QString(s.memoryTitle).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_title->setGeometry(pxRect(s.memoryTitleLeft, kTitleTop, 3255, 375));
    m_clear->setGeometry(pxRect(s.memoryClearLeft, kClearTop, 1215, 300));

    // The arrangement board takes the page editor's place, the memory's too.
    const bool editor = s.pageEditorShown;
    m_list->setVisible(editor && s.memoryListVisible);
    m_title->setVisible(editor && s.memoryTitleVisible);
    m_clear->setVisible(editor && s.memoryClearVisible);
    // Raised on every sync, because the grid's own sync may have put rows above these widgets.
    for (QWidget* w : std::initializer_list<QWidget*>{m_list, m_title, m_clear})
        w->raise();
}

} // namespace kakitori
