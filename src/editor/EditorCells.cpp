// The row grid's events: clicks, the five-cell switches, the edit box with its reading fill,
// Enter, the arrow pad and the arrow keys; every cell change is written back at once.
#include "editor/Editor.h"

#include "data/Characters.h"

namespace kakitori {

// Only the grid's cursor moves; nothing is written back to the problem, because moving the cursor
// changes no cell text.
void Editor::moveCursor(CellPosition to)
{
    m_grid.moveCursor(to);
}

// When the grid refuses the change (setCell returns false), nothing else happens. Otherwise the
// working page goes back into the problem at once. A change to the first reading skips the
// character limit check.
void Editor::setCell(int row, RowField kind, const QString& text)
{
    if (!m_grid.setCell(row, kind, text))
        return;
    writeBackWorkingPage();
    if (kind != RowField::FirstReading)
        checkLimit();
}

void Editor::writeBackWorkingPage()
{
    // While no page is shown, or the working page index is negative, nothing is written and the
    // problem keeps the page it last stored.
    if (!m_pages.pageShown() || m_pages.workingPage() < 0)
        return;
    // The font goes through fontForWriting first, so the page stores the font it is written with,
    // and the status bar follows through setPrintFont.
    if (m_printFont != fontForWriting(m_printFont))
        setPrintFont(fontForWriting(m_printFont));
    // The page is rebuilt from the grid's cells plus the current heading label and print font,
    // then replaces the working page in the problem.
    Page page = m_grid.cells();
    page.heading = m_state.headingLabel;
    page.font = m_printFont;
    m_problem.writeBack(m_pages.workingPage(), page);
}

void Editor::checkLimit()
{
    // The grid reports how far the page is over the limit, and each unit beeps once: a result of 3
    // beeps three times, while zero or a negative result beeps not at all.
    for (int over = m_grid.checkLimit(characterLimit()); over > 0; --over)
        m_dialogs.beep();
    // Whatever the count, the editing state is entered and saving is enabled afterwards.
    enterEditingState();
    setSavingEnabled();
}

void Editor::switchOn(int row, bool on)
{
    requestFocus(FocusTarget::EditBox);
    m_grid.setSwitch(row, on);
}

void Editor::clickCell(int row, RowField kind)
{
    const ChangeScope scope(*this);
    if (!m_state.cellsEnabled || !m_grid.isVisible({row, kind}))
        return; // hidden cells take no clicks
    requestFocus(FocusTarget::EditBox);
    moveCursor({row, kind});
}

void Editor::toggleFiveCellSwitch(int row)
{
    const ChangeScope scope(*this);
    // Rows outside 1 to kRowsPerPage, and clicks while the switches are disabled, are ignored.
    if (row < 1 || row > kRowsPerPage || !m_state.switchesEnabled)
        return;
    switchOn(row, !m_grid.switchOn(row));
}

void Editor::inputMethodEvent(const QString& preedit, const QString& commit)
{
    // Passed straight to the grid with no ChangeScope, so this event sends no changed() of its
    // own.
    m_grid.inputMethodEvent(preedit, commit);
}

void Editor::editBoxEdited(const QString& text)
{
    const ChangeScope scope(*this);
    if (!m_state.editBoxEnabled || !m_pages.pageShown())
        return;
    m_grid.editBoxTextEdited();
    const CellPosition at = m_state.cursor;
    // Compared before setCell, so it sees the cell's old text; retyping the same text does not
    // mark the problem unsaved.
    const bool changedText = m_grid.cells().rows[at.row - 1][at.kind] != text;
    m_state.editBoxText = text;
    setCell(at.row, at.kind, text);
    // The reading is touched only when a word cell's word changed. An empty word clears it, and an
    // input method reading fills it. With no reading source, the grid's reading is written even
    // when it is empty. In every other case a reading is proposed.
    if (isWordCell(at.kind) && m_grid.wordChanged()) {
        if (text.isEmpty() || !m_grid.reading().isEmpty() || !m_env.readings)
            setCell(at.row, readingFieldOf(at.kind), text.isEmpty() ? QString() : m_grid.reading());
        else
            proposeReadingFor(at.row, at.kind);
    }
    // Checked again here because a reading filled above may have skipped the check inside setCell.
    checkLimit();
    // Cleared so that the next keystroke fills no reading unless the word changes again.
    m_grid.setWordChanged(false);
    if (changedText)
        m_unsaved = true;
}

void Editor::editBoxEnter()
{
    const ChangeScope scope(*this);
    if (!m_state.editBoxEnabled)
        return;
    // Enter on a proposed reading, or on the word it belongs to, confirms it.
    const CellPosition at = m_state.cursor;
    // Whether the cursor is on a word or on its reading, the reading field loses its proposed
    // mark.
    m_grid.setProposed(at.row, isWordCell(at.kind) ? readingFieldOf(at.kind) : at.kind, false);
    const EnterResult result = m_grid.enterMove(m_passReading);
    // A move other than NewPage, or any move with the down-only pad, just moves the cursor.
    // NewPage with an empty page list starts page 1 without asking; otherwise it asks first, then
    // appends after the last page (4 pages gives page 5).
    if (result.move != EnterMove::NewPage || m_grid.downOnlyPad())
        moveCursor(result.target);
    else if (m_state.pageListEntries.isEmpty())
        startBlankPage(1);
    else if (m_dialogs.ask(QStringLiteral("確認"), QStringLiteral("新しいページに移動しますか"),
                           EditorDialogs::Icon::Question))
        startBlankPage(m_problem.pageCount() + 1);
}

void Editor::arrowPad(Arrow arrow)
{
    const ChangeScope scope(*this);
    // Both pad and key run inside a scope, so a cursor move they make is announced with one
    // changed().
    m_grid.pad(arrow);
}

bool Editor::arrowKey(Arrow arrow)
{
    const ChangeScope scope(*this);
    return m_grid.key(arrow);
}

} // namespace kakitori
