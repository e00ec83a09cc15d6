/*
 * Applies edits to the grid of the working page and keeps the problem in step. Each changed cell
 * is written back to the working page and checked against the character limit. The edit box's text
 * goes into the cursor cell together with the word's reading. Enter confirms a proposed reading,
 * then moves the cursor or starts a new page.
 */
#include "editor/RowController.h"

#include "data/FontName.h"
#include "editor/FileController.h"
#include "editor/PageController.h"
#include "editor/PrintController.h"
#include "editor/ReadingController.h"

namespace kakitori {

void RowController::setCell(int row, RowField kind, const QString& text)
{
    // When the grid reports no change, nothing is written back and no limit is checked.
    if (!m_grid.setCell(row, kind, text))
        return;
    writeBackWorkingPage();
    if (kind != RowField::FirstReading)
        checkLimit();
}

void RowController::setProposed(int row, RowField reading, bool proposed)
{
    m_grid.setProposed(row, reading, proposed);
}

void RowController::writeBackWorkingPage()
{
    const PageController& pages = *m_ctx.pages;
    if (!pages.pageShown() || pages.workingPage() < 0)
        return;
    // The print font is switched to its writing form first, so the page written back carries that
    // font.
    if (m_ctx.printFont() != fontForWriting(m_ctx.printFont()))
        m_ctx.setPrintFont(fontForWriting(m_ctx.printFont()));
    Page page = m_grid.cells();
    page.heading = pages.heading().value_or(kNoHeading);
    page.font = m_ctx.printFont();
    m_ctx.problem.writeBack(pages.workingPage(), page);
}

void RowController::checkLimit()
{
    // One beep for each count the grid returns: a count of 2 gives two beeps.
    for (int over = m_grid.checkLimit(m_ctx.printing->characterLimit()); over > 0; --over)
        m_ctx.dialogs.beep();
    m_ctx.files->enterEditingState();
    m_ctx.files->setSavingEnabled();
}

void RowController::switchOn(int row, bool on)
{
    m_ctx.requestFocus(FocusTarget::EditBox);
    m_grid.setSwitch(row, on);
}

void RowController::clearForBlankPage(int pageIndex)
{
    m_ctx.state.editBoxEnabled = false;
    m_grid.clearForBlankPage(pageIndex);
}

void RowController::showNoPage()
{
    m_grid.fill(Page{});
    m_ctx.state.editBoxText.clear();
    m_ctx.state.editBoxEnabled = false;
}

void RowController::enableEditing()
{
    m_ctx.state.editBoxEnabled = true;
    m_ctx.state.cellsEnabled = true;
}

void RowController::clickCell(int row, RowField kind)
{
    if (!m_ctx.state.cellsEnabled || !m_grid.isVisible({row, kind}))
        return; // hidden cells take no clicks
    m_ctx.requestFocus(FocusTarget::EditBox);
    moveCursor({row, kind});
}

void RowController::toggleFiveCellSwitch(int row)
{
    if (row < 1 || row > kRowsPerPage || !m_ctx.state.switchesEnabled)
        return;
    switchOn(row, !m_grid.switchOn(row));
}

void RowController::inputMethodEvent(const QString& preedit, const QString& commit)
{
    // Records whether this event brought a commit; editBoxEdited clears the flag when the text
    // change arrives.
    m_commitPending = !commit.isEmpty();
    m_grid.inputMethodEvent(preedit, commit);
}

void RowController::editBoxEdited(const QString& text)
{
    m_commitPending = false;
    if (!m_ctx.state.editBoxEnabled || !m_ctx.pages->pageShown())
        return;
    m_grid.editBoxTextEdited();
    const CellPosition at = m_ctx.state.cursor;
    m_ctx.state.editBoxText = text;
    setCell(at.row, at.kind, text);
    if (isWordCell(at.kind) && m_grid.wordChanged()) {
        // An empty word clears its reading. A reading the input method gave is stored as it is,
        // and with no readings source the reading is stored as given, even empty. Otherwise a
        // proposal is asked for.
        if (text.isEmpty() || !m_grid.reading().isEmpty() || !m_ctx.env.readings)
            setCell(at.row, readingFieldOf(at.kind), text.isEmpty() ? QString() : m_grid.reading());
        else
            m_ctx.readings->proposeReadingFor(at.row, at.kind);
    }
    // Runs even when setCell found no change, so the file still enters the editing state and can
    // be saved.
    checkLimit();
    // The flag is reset, so the next edit is judged on its own.
    m_grid.setWordChanged(false);
}

void RowController::editBoxEnter()
{
    if (!m_ctx.state.editBoxEnabled)
        return;
    // Enter on a proposed reading, or on the word it belongs to, confirms it.
    const CellPosition at = m_ctx.state.cursor;
    m_grid.setProposed(at.row, isWordCell(at.kind) ? readingFieldOf(at.kind) : at.kind, false);
    const EnterResult result = m_grid.enterMove(m_passReading);
    // A NewPage result still moves the cursor when downOnlyPad holds. With an empty page list the
    // first blank page starts without asking; otherwise a page after the last one starts only when
    // the teacher agrees.
    if (result.move != EnterMove::NewPage || m_grid.downOnlyPad())
        moveCursor(result.target);
    else if (m_ctx.state.pageListEntries.isEmpty())
        m_ctx.pages->startBlankPage(1);
    else if (m_ctx.dialogs.ask(QStringLiteral("確認"), QStringLiteral("新しいページに移動しますか"),
                               EditorDialogs::Icon::Question))
        m_ctx.pages->startBlankPage(m_ctx.problem.pageCount() + 1);
}

} // namespace kakitori
