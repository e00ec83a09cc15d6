// The shell: construction and start-up, every event of the window to the controller of its area
// (commands through CommandRouting), the undo steps, and the window requests as signals.
#include "editor/Editor.h"

#include "editor/CommandRouting.h"
#include "editor/DerivedState.h"

#include <utility>

namespace kakitori {

// Opens one change. Only the outermost of nested scopes takes the before snapshot and the burst,
// so a command that runs undo from inside run still makes a single change. The cell and page are
// taken at every depth, for the visit check when the scope closes.
Editor::ChangeScope::ChangeScope(Editor& editor, std::optional<TypingBurst> burst)
    : m_editor(editor), m_cell(editor.m_ctx.state.cursor), m_page(editor.m_pages.workingPage())
{
    if (m_editor.m_changeDepth++ > 0)
        return;
    m_editor.m_burst = burst;
    // What a demonstration shows is not the teacher's problem: nothing of it is recorded.
    if (!m_editor.m_help.demonstrationRunning())
        m_editor.m_before = m_editor.snapshot();
}

Editor::ChangeScope::~ChangeScope()
{
    if (--m_editor.m_changeDepth > 0)
        return;
    // The before snapshot is taken out so that the next outermost scope starts afresh. A change is
    // recorded only when no demonstration ran at either end, so a change that starts or ends one
    // records nothing.
    if (const auto before = std::exchange(m_editor.m_before, std::nullopt);
        before && !m_editor.m_help.demonstrationRunning())
        m_editor.m_history.record(*before, m_editor.snapshot(), m_editor.m_burst);
    if (m_editor.m_ctx.state.cursor != m_cell || m_editor.m_pages.workingPage() != m_page)
        ++m_editor.m_typingVisit; // the cell was left: typing into it again is a step of its own
    // Derived state is refreshed before changed is emitted, so listeners read tick marks and
    // enabled flags that match the change. A focus requested during the change goes out last,
    // once, and is then forgotten.
    refreshDerivedState(m_editor.m_ctx);
    emit m_editor.changed();
    if (const auto focus = std::exchange(m_editor.m_pendingFocus, std::nullopt))
        emit m_editor.focusRequested(*focus);
}

// Hands the context a pointer to each controller and three callbacks. Focus requests wait in
// m_pendingFocus until the current change ends, window requests become signals through
// windowRequested, and notices are emitted at once. Every toolbar place that is not a separator
// starts with its table picture.
Editor::Editor(EditorDialogs& dialogs, CellMeasure measure, EditorEnvironment environment,
               QObject* parent)
    : QObject(parent), m_ctx(dialogs, std::move(environment)), m_rows(m_ctx, std::move(measure))
{
    m_ctx.files = &m_files;
    m_ctx.pages = &m_pages;
    m_ctx.rows = &m_rows;
    m_ctx.memory = &m_memory;
    m_ctx.printing = &m_printing;
    m_ctx.paper = &m_paper;
    m_ctx.kanji = &m_kanji;
    m_ctx.readings = &m_readings;
    m_ctx.tools = &m_tools;
    m_ctx.help = &m_help;
    m_ctx.pourIn = &m_pourIn;
    m_ctx.history = &m_history;
    m_ctx.requestFocus = [this](FocusTarget target) { m_pendingFocus = target; };
    m_ctx.request = [this](WindowRequest request) { windowRequested(request); };
    m_ctx.notice = [this](const QString& text) { emit notice(text); };
    for (const ToolButtonInfo& info : toolButtons())
        if (info.command != Command::Count)
            m_ctx.state.button(info.command).picture = info.picture;
}

// Turns each window request into its own signal. The two flags of paperWindowsRequested stand for
// the manuscript window and the ruled window, so PaperWindows asks for both.
void Editor::windowRequested(WindowRequest request)
{
    switch (request) {
    case WindowRequest::ColourWindow:
        emit colourWindowRequested();
        break;
    case WindowRequest::PublisherWindow:
        emit publisherWindowRequested();
        break;
    case WindowRequest::KanaWindow:
        emit kanaWindowRequested();
        break;
    case WindowRequest::PourInWindow:
        emit pourInWindowRequested();
        break;
    case WindowRequest::ManuscriptPaperWindow:
        emit paperWindowsRequested(true, false);
        break;
    case WindowRequest::RuledPaperWindow:
        emit paperWindowsRequested(false, true);
        break;
    case WindowRequest::PaperWindows:
        emit paperWindowsRequested(true, true);
        break;
    case WindowRequest::DataHelp:
        emit dataHelpRequested();
        break;
    case WindowRequest::ButtonHelp:
        emit buttonHelpRequested();
        break;
    case WindowRequest::UserGuide:
        emit userGuideRequested();
        break;
    case WindowRequest::PublisherWindowClose:
        emit publisherWindowCloseRequested();
        break;
    case WindowRequest::PasswordWindow:
        emit passwordWindowRequested();
        break;
    case WindowRequest::JoinTool:
        emit joinToolRequested();
        break;
    case WindowRequest::RawEditor:
        emit rawEditorRequested();
        break;
    case WindowRequest::Quit:
        emit quitRequested();
        break;
    }
}

// A page number of -1 stands for no page shown; the history's generation is stored along with the
// problem, the deleted-row memory and the cursor.
EditSnapshot Editor::snapshot() const
{
    return {m_ctx.problem, m_memory.memory(), m_pages.pageShown() ? m_pages.workingPage() : -1,
            m_ctx.state.cursor, m_history.generation()};
}

void Editor::restore(const EditSnapshot& snapshot)
{
    m_ctx.problem = snapshot.problem;
    m_memory.restoreMemory(snapshot.memory);
    // The problem and memory are put back first, and then the page list is rebuilt from the
    // problem's headings and saving is enabled again.
    m_pages.setEntries(m_ctx.problem.headings());
    m_files.setSavingEnabled();
    // A page out of range leaves no page shown and the cursor unmoved; for example, page 3 when
    // the restored problem has only pages 0 to 2.
    if (snapshot.workingPage < 0 || snapshot.workingPage >= m_ctx.problem.pageCount()) {
        m_rows.showNoPage();
        return;
    }
    m_pages.showPage(snapshot.workingPage, m_ctx.state.pageListEntries[snapshot.workingPage]);
    m_rows.moveCursor(snapshot.cursor);
}

void Editor::undo()
{
    const ChangeScope scope(*this);
    // Any running demonstration ends first, so the step is taken on the teacher's problem and not
    // on the one-line demonstration problem.
    m_help.endDemonstration();
    m_history.undo();
}

void Editor::redo()
{
    const ChangeScope scope(*this);
    m_help.endDemonstration();
    m_history.redo();
}

// Sets the starting state inside one change. In the menus, saving, printing and the print options
// are switched off; on the toolbar, four buttons are hidden and ten are disabled; and the window
// starts narrow. Only after that are the settings read and an empty page filled into the grid.
void Editor::startUp()
{
    const ChangeScope scope(*this);
    EditorState& s = m_ctx.state;
    s.entry(MenuEntry::SaveFile).enabled = false;
    for (Command c : kPrintCommands)
        s.entry(*menuEntryOf(c)).enabled = false;
    s.entry(MenuEntry::PrintOptionMenu).enabled = false;
    for (Command hidden :
         {Command::ListTable, Command::PracticeBook, Command::Publisher, Command::PourIn})
        s.button(hidden).visible = false;
    for (Command disabled :
         {Command::Save, Command::AddPage, Command::PrintWriting, Command::PrintPractice,
          Command::PrintReading, Command::PrintThree, Command::PrintSentence, Command::Publisher,
          Command::PourIn, Command::DeleteRows})
        s.button(disabled).enabled = false;
    s.windowWidth = kNarrowWindowWidth;

    m_files.readSettings();
    m_rows.setKeyType(KeyType::Soft);
    m_pages.forgetHeading();
    for (int row = 1; row <= kRowsPerPage; ++row)
        m_rows.setSwitchTooltip(row, QStringLiteral("５マス表示ボタン"));
    m_rows.fill(Page{});
    m_printing.startUp();
    m_rows.setWordChanged(true);
}

// A toolbar command is enabled only when a button for it exists and that button is both enabled
// and visible. A menu command needs its own entry and every parent up to the top-level menu
// enabled, so disabling FileMenu also disables PrintWriting under it. A command with no menu entry
// is never enabled from the menu.
bool Editor::isEnabled(Command command, Origin origin) const
{
    if (origin == Origin::Toolbar) {
        const ToolButtonState& b = m_ctx.state.button(command);
        return toolButtonOf(command) && b.enabled && b.visible;
    }
    const auto entry = menuEntryOf(command);
    if (!entry)
        return false;
    for (MenuEntry e = *entry; e != MenuEntry::Count; e = menuEntryInfo(e).parent)
        if (!m_ctx.state.entry(e).enabled)
            return false;
    return true;
}

void Editor::run(Command command, Origin origin)
{
    // The scope opens before the enabled check, so even a refused command refreshes the derived
    // state and emits changed.
    const ChangeScope scope(*this);
    if (!isEnabled(command, origin))
        return;
    // Undo and redo go to the editor's own steps; routeCommand does nothing with them.
    if (command == Command::Undo)
        undo();
    else if (command == Command::Redo)
        redo();
    else
        routeCommand(m_ctx, command, origin);
}

// The events of the window, each to the controller of its area.

bool Editor::openFile(const QString& path)
{
    const ChangeScope scope(*this);
    return m_files.openFile(path);
}

void Editor::choosePage(int index)
{
    const ChangeScope scope(*this);
    m_pages.choosePage(index);
}

void Editor::setPageListText(const QString& text)
{
    const ChangeScope scope(*this);
    m_pages.setText(text);
}

void Editor::pageListEnter()
{
    const ChangeScope scope(*this);
    m_pages.pageListEnter();
}

void Editor::registerHeading()
{
    const ChangeScope scope(*this);
    m_pages.registerHeading();
}

void Editor::clickCell(int row, RowField kind)
{
    const ChangeScope scope(*this);
    m_rows.clickCell(row, kind);
}

void Editor::toggleFiveCellSwitch(int row)
{
    const ChangeScope scope(*this);
    m_rows.toggleFiveCellSwitch(row);
}

void Editor::editBoxEdited(const QString& text)
{
    // Keys typed into one cell are one undo step; a conversion the input method commits is one
    // of its own.
    std::optional<TypingBurst> burst;
    // No burst is given while the input method has a commit pending, so that edit records a step
    // of its own. Otherwise the burst ties the step to the typing visit, page, row and field. Once
    // the cursor leaves a cell and comes back, m_typingVisit has grown, so the same cell gives a
    // new burst.
    if (!m_rows.commitPending())
        burst = TypingBurst{m_typingVisit, m_pages.workingPage(), m_ctx.state.cursor.row,
                            static_cast<int>(m_ctx.state.cursor.kind)};
    const ChangeScope scope(*this, burst);
    m_rows.editBoxEdited(text);
}

void Editor::editBoxEnter()
{
    const ChangeScope scope(*this);
    m_rows.editBoxEnter();
}

void Editor::inputMethodEvent(const QString& preedit, const QString& commit)
{
    // Passed straight to the row controller with no change scope, so this call alone records no
    // undo step, refreshes nothing and emits no changed signal.
    m_rows.inputMethodEvent(preedit, commit);
}

void Editor::arrowPad(Arrow arrow)
{
    const ChangeScope scope(*this);
    m_rows.arrowPad(arrow);
}

bool Editor::arrowKey(Arrow arrow)
{
    const ChangeScope scope(*this);
    return m_rows.arrowKey(arrow);
}

void Editor::blinkTick()
{
    if (!m_ctx.state.hintArrowBlinking)
        return; // the timer runs on; nothing changes, nothing to announce
    const ChangeScope scope(*this);
    m_ctx.state.hintArrowVisible = !m_ctx.state.hintArrowVisible;
}

void Editor::colourWindowDecided(int choice)
{
    const ChangeScope scope(*this);
    m_printing.colourWindowDecided(choice);
}

void Editor::colourWindowCancelled()
{
    const ChangeScope scope(*this);
    m_printing.colourWindowCancelled();
}

void Editor::tracingIndicatorClicked()
{
    const ChangeScope scope(*this);
    m_printing.tracingIndicatorClicked();
}

void Editor::setKanaSliders(int vertical, int horizontal)
{
    const ChangeScope scope(*this);
    m_printing.setKanaSliders(vertical, horizontal);
}

void Editor::kanaWindowDiscarded()
{
    const ChangeScope scope(*this);
    m_printing.kanaWindowDiscarded();
}

void Editor::showKanjiGrade(int grade)
{
    const ChangeScope scope(*this);
    m_kanji.showKanjiGrade(grade);
}

void Editor::switchKanjiHalf()
{
    const ChangeScope scope(*this);
    m_kanji.switchKanjiHalf();
}

void Editor::setSearchReading(bool onReading)
{
    const ChangeScope scope(*this);
    m_kanji.setSearchReading(onReading);
}

void Editor::searchKanji(const QString& text)
{
    const ChangeScope scope(*this);
    m_kanji.searchKanji(text);
}

void Editor::clickKanjiCell(int cell)
{
    const ChangeScope scope(*this);
    m_kanji.clickKanjiCell(cell);
}

void Editor::choosePublisher(const QString& choice)
{
    const ChangeScope scope(*this);
    m_kanji.choosePublisher(choice);
}

void Editor::setArrangementText(const QString& text)
{
    const ChangeScope scope(*this);
    m_kanji.setArrangementText(text);
}

void Editor::setSpreadsheetSeparators(bool on)
{
    const ChangeScope scope(*this);
    m_kanji.setSpreadsheetSeparators(on);
}

void Editor::saveArrangement()
{
    const ChangeScope scope(*this);
    m_kanji.saveArrangement();
}

void Editor::readArrangement()
{
    const ChangeScope scope(*this);
    m_kanji.readArrangement();
}

// Like the other calls without a scope, opening the manuscript paper records nothing and emits no
// changed signal.
void Editor::openManuscriptPaper()
{
    m_paper.openManuscriptPaper();
}

bool Editor::printManuscriptPaper(PaperButton button)
{
    const ChangeScope scope(*this);
    return m_paper.printManuscriptPaper(button);
}

void Editor::printRuledPaper()
{
    const ChangeScope scope(*this);
    m_paper.printRuledPaper();
}

void Editor::manuscriptPaperClosed()
{
    m_paper.manuscriptPaperClosed();
}

void Editor::pourText()
{
    const ChangeScope scope(*this);
    m_pourIn.pourText();
}

void Editor::eraseBody()
{
    const ChangeScope scope(*this);
    m_pourIn.eraseBody();
}

void Editor::tutorialButtonClicked()
{
    const ChangeScope scope(*this);
    m_help.tutorialButtonClicked();
}

void Editor::deleteRow(int row)
{
    const ChangeScope scope(*this);
    m_memory.deleteRow(row);
}

void Editor::restoreDeletedRow(int position)
{
    const ChangeScope scope(*this);
    m_memory.restoreDeletedRow(position);
}

void Editor::clearDeletedRows()
{
    const ChangeScope scope(*this);
    m_memory.clearDeletedRows();
}

bool Editor::confirmPassword()
{
    const ChangeScope scope(*this);
    return m_tools.confirmPassword();
}

void Editor::cancelPassword()
{
    const ChangeScope scope(*this);
    m_tools.cancelPassword();
}

void Editor::openRawDataEditor()
{
    const ChangeScope scope(*this);
    m_tools.openRawDataEditor();
}

void Editor::rawDataEditorSaved(const QString& path)
{
    const ChangeScope scope(*this);
    m_tools.rawDataEditorSaved(path);
}

// Asks the file controller whether the window may close, outside any change scope.
bool Editor::confirmClose()
{
    return m_files.confirmClose();
}

// Only writes the settings; the state is not refreshed.
void Editor::windowClosing()
{
    m_files.writeSettings();
}

} // namespace kakitori
