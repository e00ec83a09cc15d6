/*
 * Manages the memory of deleted rows. A delete moves the row's cells into a DeletedRowMemory,
 * refreshes the list lines in the state and copies the memory to the clipboard. A click on the
 * list restores an entry into the first empty row. The list, title and clear button are placed by
 * left offsets that depend on the wide view, and the DeleteRows button shows whether the memory
 * holds anything. rowsOnlyInMemory counts remembered rows that no page of the problem holds.
 */
#include "editor/MemoryController.h"

#include "editor/RowController.h"

namespace kakitori {

namespace {

// The wide view with the memory standing right of the kanji panel.
constexpr double kWideWithMemoryWidth = 16000;
constexpr double kListBesidePanel = 12060;
constexpr double kTitleBesidePanel = 12160;
constexpr double kPageListLeft = 6240;

// Whether a page row reads as the remembered row once restored: its second part only when the
// switch was on.
bool holdsSentence(const Row& pageRow, const RememberedRow& entry)
{
    // The lead, the first word and the middle must match exactly.
    for (RowField f : {RowField::Lead, RowField::FirstWord, RowField::Middle})
        if (pageRow[f] != entry.row[f])
            return false;
    // The second word and the tail must match the entry when its switch was on, and be empty
    // otherwise. An entry with its switch off and a second word matches a page row whose second
    // word is empty.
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

void MemoryController::showDeletedRows()
{
    EditorState& s = m_ctx.state;
    s.memoryListVisible = s.memoryTitleVisible = s.memoryClearVisible = true;
}

void MemoryController::copyDeletedRowsToClipboard()
{
    // The copy is skipped when the environment provides no clipboard callback.
    if (m_ctx.env.copyToClipboard)
        m_ctx.env.copyToClipboard(m_deletedRows.clipboardText());
}

void MemoryController::moveRowIntoMemory(int row)
{
    EditorState& s = m_ctx.state;
    const Row cells = m_ctx.rows->cells().row(row);
    const bool wasOn = m_ctx.rows->switchOn(row);
    // The list lines are refreshed even when store refuses the row; only an accepted row is taken
    // off the page.
    const bool stored = m_deletedRows.store(cells, wasOn);
    s.memoryLines = m_deletedRows.listLines();
    if (!stored)
        return;
    // The second part is switched off before the cells are cleared.
    if (wasOn)
        m_ctx.rows->switchOn(row, false);
    // A row never checked against the limit (a page read without all its fields) keeps its cells.
    if (s.row(row).rowNumberColour != colours::kRowNumberUnchecked)
        for (RowField f : kRowFields)
            m_ctx.rows->setCell(row, f, QString());
}

void MemoryController::deleteRow(int row)
{
    EditorState& s = m_ctx.state;
    // Rows outside the page, or a hidden page editor, make the delete do nothing.
    if (row < 1 || row > kRowsPerPage || !s.pageEditorShown)
        return;
    showDeletedRows();
    moveRowIntoMemory(row);
    // In the wide view the memory stands beside the panel. In the narrow view, a list left beyond
    // the narrow width goes back to the default positions of a fresh DeletedRowMemoryState.
    if (s.wideView) {
        s.windowWidth = kWideWithMemoryWidth;
        s.memoryListLeft = s.memoryClearLeft = kListBesidePanel;
        s.memoryTitleLeft = kTitleBesidePanel;
    } else if (s.memoryListLeft >= kNarrowWindowWidth) {
        // Placed beside the kanji panel before the window was narrowed: back where it shows.
        const DeletedRowMemoryState start;
        s.memoryListLeft = start.memoryListLeft;
        s.memoryClearLeft = start.memoryClearLeft;
        s.memoryTitleLeft = start.memoryTitleLeft;
    }
    if (!m_deletedRows.isEmpty())
        setMemoryPicture(s.button(Command::DeleteRows), ToolPicture::DeleteRows);
    copyDeletedRowsToClipboard();
    // The title names the entry just stored, which was also copied to the clipboard.
    s.memoryTitle = QStringLiteral("【") + m_deletedRows.lastStored() +
                          QStringLiteral("】をクリップボードに書きこみました\r\n"
                                         "クリックして復元できます");
    m_ctx.rows->setSwitchTooltip(row, QStringLiteral("５マス表示ボタン"));
}

void MemoryController::deleteAllRows()
{
    EditorState& s = m_ctx.state;
    // Each row goes through the same path as a single delete, so after the last row the clipboard
    // holds the whole memory.
    for (int row = 1; row <= kRowsPerPage; ++row) {
        showDeletedRows();
        moveRowIntoMemory(row);
        copyDeletedRowsToClipboard();
    }
    if (s.wideView) {
        s.windowWidth = kWideWithMemoryWidth;
        // Moved once: a second press leaves the memory beside the panel.
        if (s.memoryListLeft < kListBesidePanel) {
            s.memoryTitleLeft += 6300;
            s.memoryClearLeft += 6300;
            s.memoryListLeft += 5300;
        }
    } else {
        s.windowWidth = kNarrowWindowWidth;
        s.memoryTitleLeft = 6440;
        s.memoryListLeft = s.memoryClearLeft = kPageListLeft;
    }
    if (!m_deletedRows.isEmpty())
        setMemoryPicture(s.button(Command::DeleteRows), ToolPicture::DeleteRows);
    s.memoryTitle = QStringLiteral("リストボックスをクリックすると復帰します");
}

void MemoryController::restoreDeletedRow(int position)
{
    EditorState& s = m_ctx.state;
    const RememberedRow* entry = m_deletedRows.at(position);
    if (!entry || !s.pageEditorShown)
        return;
    s.memoryTitle.clear();
    int row = 1;
    // The target is the first row whose number colour marks it empty. On a full page nothing is
    // restored, although the title has already been cleared.
    while (row <= kRowsPerPage && s.row(row).rowNumberColour != colours::kRowNumberEmpty)
        ++row;
    if (row > kRowsPerPage)
        return;
    for (RowField f :
         {RowField::Lead, RowField::FirstWord, RowField::FirstReading, RowField::Middle})
        m_ctx.rows->setCell(row, f, entry->row[f]);
    // The second part, its switch and its tooltip come back only when the switch was on as the row
    // was stored.
    if (entry->switchOn) {
        for (RowField f : {RowField::SecondWord, RowField::SecondReading, RowField::Tail})
            m_ctx.rows->setCell(row, f, entry->row[f]);
        m_ctx.rows->switchOn(row, true);
        m_ctx.rows->setSwitchTooltip(row, QStringLiteral("３マス表示ボタン"));
    }
}

void MemoryController::clearDeletedRows()
{
    EditorState& s = m_ctx.state;
    // Clearing happens only while the clear button is shown and the teacher confirms.
    if (!s.memoryClearVisible ||
        !m_ctx.dialogs.ask(QStringLiteral("確認メッセ－ジ"),
                       QStringLiteral("全ての記憶を削除しますが？"), EditorDialogs::Icon::Question))
        return;
    m_deletedRows.clear();
    s.memoryLines.clear();
    s.memoryListVisible = false;
    s.button(Command::DeleteRows).enabled = true;
    setMemoryPicture(s.button(Command::DeleteRows), ToolPicture::MemoryEmpty);
    if (s.wideView) {
        s.windowWidth = kWideWindowWidth;
        // Moved back once, from beside the panel.
        if (s.memoryListLeft >= kListBesidePanel) {
            s.memoryTitleLeft -= 6300;
            s.memoryListLeft -= 6300;
        }
        s.memoryClearLeft = s.memoryListLeft + 1200;
    } else {
        s.windowWidth = kNarrowWindowWidth;
    }
    s.memoryTitleVisible = s.memoryClearVisible = false;
}

void MemoryController::restoreMemory(const DeletedRowMemory& memory)
{
    m_deletedRows = memory;
    m_ctx.state.memoryLines = m_deletedRows.listLines();
    // The button's picture follows the memory that was handed in, which may be empty.
    setMemoryPicture(m_ctx.state.button(Command::DeleteRows),
                     m_deletedRows.isEmpty() ? ToolPicture::MemoryEmpty : ToolPicture::DeleteRows);
}

int MemoryController::rowsOnlyInMemory() const
{
    int alone = 0;
    for (int position = 0; position < m_deletedRows.size(); ++position) {
        const RememberedRow& entry = *m_deletedRows.at(position);
        bool onAPage = false;
        // The page scan stops at the first page holding the entry. For example, with 3 entries of
        // which 2 still stand on some page, the result is 1.
        for (int page = 0; page < m_ctx.problem.pageCount() && !onAPage; ++page)
            for (const Row& row : m_ctx.problem.page(page).rows)
                onAPage = onAPage || holdsSentence(row, entry);
        alone += !onAPage;
    }
    return alone;
}

} // namespace kakitori
