// The deleted-row memory's flows: deleting a row or all ten into it, restoring a row from its
// list into the working page, clearing it, and the rows it alone still holds.
#include "editor/Editor.h"

namespace kakitori {

namespace {

constexpr double kNarrowWidth = 9700;
constexpr double kWideWidth = 12300;
// The wide view with the memory standing right of the kanji panel.
constexpr double kWideWithMemoryWidth = 16000;
constexpr double kListBesidePanel = 12060;
constexpr double kTitleBesidePanel = 12160;
constexpr double kPageListLeft = 6240;

// Whether a page row reads as the remembered row once restored: its second part only when the
// switch was on.
bool holdsSentence(const Row& pageRow, const RememberedRow& entry)
{
    for (RowField f : {RowField::Lead, RowField::FirstWord, RowField::Middle})
        if (pageRow[f] != entry.row[f])
            return false;
    for (RowField f : {RowField::SecondWord, RowField::Tail})
        if (pageRow[f] != (entry.switchOn ? entry.row[f] : QString()))
            return false;
    return true;
}

// Button 17 is put back with the picture of the memory's state, and no tooltip.
void setMemoryPicture(ToolButtonState& button, ToolPicture picture)
{
    button.picture = picture;
    button.hasTooltip = false;
}

} // namespace

void Editor::showDeletedRows()
{
    m_state.memoryListVisible = m_state.memoryTitleVisible = m_state.memoryClearVisible = true;
}

void Editor::copyDeletedRowsToClipboard()
{
    if (m_env.copyToClipboard)
        m_env.copyToClipboard(m_deletedRows.clipboardText());
}

void Editor::moveRowIntoMemory(int row)
{
    const Row cells = m_grid.cells().rows[row - 1];
    const bool wasOn = m_grid.switchOn(row);
    const bool stored = m_deletedRows.store(cells, wasOn);
    m_state.memoryLines = m_deletedRows.listLines();
    if (!stored)
        return;
    if (wasOn)
        switchOn(row, false);
    // A row never checked against the limit (a page read without all its fields) keeps its cells.
    if (m_state.rows[row - 1].rowNumberColour != colours::kRowNumberUnchecked)
        for (RowField f : kRowFields)
            setCell(row, f, QString());
}

void Editor::deleteRow(int row)
{
    const ChangeScope scope(*this);
    if (row < 1 || row > kRowsPerPage || !m_state.pageEditorShown)
        return;
    showDeletedRows();
    moveRowIntoMemory(row);
    if (m_state.wideView) {
        m_state.windowWidth = kWideWithMemoryWidth;
        m_state.memoryListLeft = m_state.memoryClearLeft = kListBesidePanel;
        m_state.memoryTitleLeft = kTitleBesidePanel;
    } else if (m_state.memoryListLeft >= kNarrowWidth) {
        // Placed beside the kanji panel before the window was narrowed: back where it shows.
        const DeletedRowMemoryState start;
        m_state.memoryListLeft = start.memoryListLeft;
        m_state.memoryClearLeft = start.memoryClearLeft;
        m_state.memoryTitleLeft = start.memoryTitleLeft;
    }
    if (!m_deletedRows.isEmpty())
        setMemoryPicture(m_state.button(Command::DeleteRows), ToolPicture::DeleteRows);
    m_unsaved = true;
    copyDeletedRowsToClipboard();
    m_state.memoryTitle = QStringLiteral("【") + m_deletedRows.lastStored() +
                          QStringLiteral("】をクリップボードに書きこみました\r\n"
                                         "クリックして復元できます");
    m_state.rows[row - 1].switchTooltip = QStringLiteral("５マス表示ボタン");
}

void Editor::deleteAllRows()
{
    for (int row = 1; row <= kRowsPerPage; ++row) {
        showDeletedRows();
        moveRowIntoMemory(row);
        copyDeletedRowsToClipboard();
    }
    if (m_state.wideView) {
        m_state.windowWidth = kWideWithMemoryWidth;
        // Moved once: a second press leaves the memory beside the panel.
        if (m_state.memoryListLeft < kListBesidePanel) {
            m_state.memoryTitleLeft += 6300;
            m_state.memoryClearLeft += 6300;
            m_state.memoryListLeft += 5300;
        }
    } else {
        m_state.windowWidth = kNarrowWidth;
        m_state.memoryTitleLeft = 6440;
        m_state.memoryListLeft = m_state.memoryClearLeft = kPageListLeft;
    }
    if (!m_deletedRows.isEmpty())
        setMemoryPicture(m_state.button(Command::DeleteRows), ToolPicture::DeleteRows);
    m_unsaved = true;
    m_state.memoryTitle = QStringLiteral("リストボックスをクリックすると復帰します");
}

void Editor::restoreDeletedRow(int position)
{
    const ChangeScope scope(*this);
    const RememberedRow* entry = m_deletedRows.at(position);
    if (!entry || !m_state.pageEditorShown)
        return;
    m_state.memoryTitle.clear();
    int row = 1;
    while (row <= kRowsPerPage && m_state.rows[row - 1].rowNumberColour != colours::kRowNumberEmpty)
        ++row;
    if (row > kRowsPerPage)
        return;
    for (RowField f :
         {RowField::Lead, RowField::FirstWord, RowField::FirstReading, RowField::Middle})
        setCell(row, f, entry->row[f]);
    if (entry->switchOn) {
        for (RowField f : {RowField::SecondWord, RowField::SecondReading, RowField::Tail})
            setCell(row, f, entry->row[f]);
        switchOn(row, true);
        m_state.rows[row - 1].switchTooltip = QStringLiteral("３マス表示ボタン");
    }
    m_unsaved = m_unsaved || m_pages.pageShown();
}

void Editor::clearDeletedRows()
{
    const ChangeScope scope(*this);
    if (!m_state.memoryClearVisible ||
        !m_dialogs.ask(QStringLiteral("確認メッセ－ジ"),
                       QStringLiteral("全ての記憶を削除しますが？"), EditorDialogs::Icon::Question))
        return;
    m_deletedRows.clear();
    m_state.memoryLines.clear();
    m_state.memoryListVisible = false;
    m_state.button(Command::DeleteRows).enabled = true;
    setMemoryPicture(m_state.button(Command::DeleteRows), ToolPicture::MemoryEmpty);
    if (m_state.wideView) {
        m_state.windowWidth = kWideWidth;
        // Moved back once, from beside the panel.
        if (m_state.memoryListLeft >= kListBesidePanel) {
            m_state.memoryTitleLeft -= 6300;
            m_state.memoryListLeft -= 6300;
        }
        m_state.memoryClearLeft = m_state.memoryListLeft + 1200;
    } else {
        m_state.windowWidth = kNarrowWidth;
    }
    m_state.memoryTitleVisible = m_state.memoryClearVisible = false;
}

int Editor::rowsOnlyInMemory() const
{
    int alone = 0;
    for (int position = 0; position < m_deletedRows.size(); ++position) {
        const RememberedRow& entry = *m_deletedRows.at(position);
        bool onAPage = false;
        for (int page = 0; page < m_problem.pageCount() && !onAPage; ++page)
            for (const Row& row : m_problem.page(page).rows)
                onAPage = onAPage || holdsSentence(row, entry);
        alone += !onAPage;
    }
    return alone;
}

} // namespace kakitori
