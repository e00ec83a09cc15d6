#include "editor/Demonstration.h"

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
    Context& c = m_context;
    m_kept = KeptAside{c.problem,          c.unsaved,         c.printFont, c.state.status,
                       c.pages.snapshot(), c.grid.snapshot(), c.state};
    m_running = kind;
    c.problem = Problem({TextLine{line, {}}});
}

void Demonstration::end()
{
    if (!m_kept)
        return;
    KeptAside kept = *std::exchange(m_kept, std::nullopt);
    m_running.reset();
    Context& c = m_context;
    c.problem = std::move(kept.problem);
    c.unsaved = kept.unsaved;
    c.printFont = kept.printFont;
    c.state.status.font = kept.status.font;
    c.state.status.page = kept.status.page;
    c.pages.restore(kept.pages);
    c.grid.restore(kept.grid);
    restoreEditingControls(c.state, kept.shell);
}

} // namespace kakitori
