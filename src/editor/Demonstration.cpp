/*
 * Swaps the teacher's problem for a one-line demonstration problem and back. It keeps her problem,
 * print font, status, page list, row grid and shell state in one optional bundle, whose presence
 * marks that something is being held.
 */
#include "editor/Demonstration.h"

#include "editor/PageController.h"
#include "editor/RowController.h"
#include "editor/UndoHistory.h"

namespace kakitori {

namespace {

// The commands that the editing state and saving enable, given back as they were.
void restoreEditingControls(ShellState& to, const ShellState& from)
{
    for (MenuEntry e : {MenuEntry::SaveFile, MenuEntry::PrintOptionMenu})
        to.entry(e).enabled = from.entry(e).enabled;
    for (Command c : kPrintCommands) {
        to.entry(*menuEntryOf(c)).enabled = from.entry(*menuEntryOf(c)).enabled;
        if (toolButtonOf(c))
            to.button(c).enabled = from.button(c).enabled;
    }
    for (Command c : {Command::Save, Command::AddPage, Command::DeleteRows})
        to.button(c).enabled = from.button(c).enabled;
    to.caption = from.caption;
    to.watermarkVisible = from.watermarkVisible;
}

} // namespace

void Demonstration::begin(Kind kind, const QString& line)
{
    EditorContext& c = m_ctx;
    // The whole shell state is captured, but end gives back only the saving, printing and
    // page-editing controls, the caption and the watermark.
    m_kept = KeptAside{c.problem,           c.printFont(),           c.state.status,
                       c.pages->snapshot(), c.rows->snapshot(), c.state};
    m_running = kind;
    c.problem = Problem({TextLine{line, {}}});
    c.history->problemReplaced();
}

void Demonstration::end()
{
    if (!m_kept)
        return;
    // Taking the bundle out first makes a second call to end do nothing.
    KeptAside kept = *std::exchange(m_kept, std::nullopt);
    m_running.reset();
    EditorContext& c = m_ctx;
    c.problem = std::move(kept.problem);
    c.history->problemReplaced();
    c.setPrintFont(kept.font);
    // Of the status bar, only the page is given back.
    c.state.status.page = kept.status.page;
    c.pages->restore(kept.pages);
    c.rows->restore(kept.grid);
    restoreEditingControls(c.state, kept.shell);
}

} // namespace kakitori
