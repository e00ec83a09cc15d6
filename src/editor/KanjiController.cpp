/*
 * Drives the kanji panel through the shared EditorState. toggleView switches between the narrow
 * and wide windows by setting the window width, the KanjiPanel button's picture and the panel-only
 * buttons. A click on a panel cell either adds to the arrangement board or writes the kanji into
 * the first row whose first word is empty, and a second click on a marked cell takes it out again.
 * The arrangement board takes over the menus and toolbar, leaving only Exit and Publisher enabled.
 * leaveArrangement puts back the enabling that KanjiPanelModel saved on entry. Board text goes
 * through the file dialogs, and any error is shown as a warning.
 */
#include "editor/KanjiController.h"

#include "editor/PageController.h"
#include "editor/RowController.h"

namespace kakitori {

namespace {

// The menus the arrangement board disables.
constexpr MenuEntry kBoardDisabledMenus[] = {MenuEntry::FileMenu,        MenuEntry::ToolMenu,
                                             MenuEntry::PrintOptionMenu, MenuEntry::EditToolMenu,
                                             MenuEntry::OptionMenu,      MenuEntry::FuriganaMenu,
                                             MenuEntry::LimitMenu,       MenuEntry::HelpMenu};

// The reference sheets print the browser's kanji, so updateReferenceButtons turns both flags of
// these buttons on only while the browser holds some, and setNarrowView turns them off.
constexpr Command kReferenceSheets[] = {Command::ListTable, Command::PracticeBook};
// These buttons belong to the wide view only: toggleView turns them on and setNarrowView turns
// them off again.
constexpr Command kWideViewButtons[] = {Command::Publisher, Command::PourIn};

} // namespace

void KanjiController::updateReferenceButtons()
{
    for (Command c : kReferenceSheets)
        m_ctx.state.setButton(c, m_panel.holdsKanji(), m_panel.holdsKanji());
}

void KanjiController::toggleView()
{
    // The KanjiPanel button's picture records the current view: KanjiWide means the window is
    // already wide, so this press narrows it.
    ToolButtonState& panel = m_ctx.state.button(Command::KanjiPanel);
    if (panel.picture == ToolPicture::KanjiWide) {
        leaveWideView();
        return;
    }
    panel.picture = ToolPicture::KanjiWide;
    panel.hasTooltip = false;
    // The arrow pad gives way to the panel; setNarrowView brings back the pad of the current key
    // type.
    m_ctx.rows->hidePad();
    for (Command c : kWideViewButtons)
        m_ctx.state.setButton(c, true, true);
    m_ctx.state.windowWidth = kWideWindowWidth;
    m_panel.enterWideView();
    // Without numbered rows a blank page is started: page 1 when the page list is empty, otherwise
    // one past the last page, so a problem of 3 pages starts page 4.
    if (!m_ctx.rows->numbered())
        m_ctx.pages->startBlankPage(
            m_ctx.state.pageListEntries.isEmpty() ? 1 : m_ctx.problem.pageCount() + 1);
    m_ctx.state.watermarkVisible = false;
    m_ctx.pages->setHeadingPending(m_ctx.state.pageListText.isEmpty());
    // The reference buttons follow whatever the browser already holds from an earlier grade or
    // search.
    updateReferenceButtons();
}

void KanjiController::hidePanel()
{
    setNarrowView();
    m_ctx.state.button(Command::KanjiPanel).picture = ToolPicture::KanjiSingle;
    m_ctx.state.button(Command::KanjiPanel).hasTooltip = false;
}

void KanjiController::setNarrowView()
{
    // The narrow window as it was before the wide one: no panel buttons, the arrow pad back.
    m_ctx.state.windowWidth = kNarrowWindowWidth;
    for (Command c : kWideViewButtons)
        m_ctx.state.setButton(c, false, false);
    for (Command c : kReferenceSheets)
        m_ctx.state.setButton(c, false, false);
    // Empties the first 120 cells. leaveWideView then empties 200, so leaving through toggleView
    // clears more cells than hidePanel does.
    m_panel.leaveWideView(120);
    m_ctx.rows->showPadOfKeyType();
}

void KanjiController::leaveWideView()
{
    m_ctx.state.button(Command::KanjiPanel).picture = ToolPicture::KanjiSingle;
    m_ctx.state.button(Command::KanjiPanel).hasTooltip = false;
    setNarrowView();
    m_panel.leaveWideView(200);
}

void KanjiController::showKanjiGrade(int grade)
{
    // Grades outside 1 to 6 are ignored, and nothing on the panel changes.
    if (grade < 1 || grade > 6)
        return;
    m_panel.showGrade(grade, m_ctx.state.status.publisher);
    // On the board every toolbar button except Exit is disabled again, including Publisher, which
    // enterArrangement had enabled; entries whose command is Count are skipped.
    if (m_ctx.state.arrangementMode)
        for (const ToolButtonInfo& info : toolButtons())
            if (info.command != Command::Count)
                m_ctx.state.button(info.command).enabled = info.command == Command::Exit;
    m_ctx.request(WindowRequest::PublisherWindowClose);
    updateReferenceButtons();
}

void KanjiController::switchKanjiHalf()
{
    m_panel.switchHalf();
    updateReferenceButtons();
}

void KanjiController::searchKanji(const QString& text)
{
    m_panel.search(text);
    updateReferenceButtons();
}

bool KanjiController::placeKanji(const KanjiBrowser::Cell& cell)
{
    // Rows are scanned from the top. The first row with an empty first word receives the kanji,
    // with the cell's tooltip as its reading. The result is false when every row already has a
    // first word.
    for (int row = 1; row <= kRowsPerPage; ++row) {
        if (!m_ctx.rows->cells().row(row)[RowField::FirstWord].isEmpty())
            continue;
        m_ctx.rows->setCell(row, RowField::FirstWord, cell.text);
        m_ctx.rows->setCell(row, RowField::FirstReading, cell.tooltip);
        return true;
    }
    return false;
}

// Clears both the word and the reading of the first row whose first word equals the kanji; false
// when no row matches.
bool KanjiController::takeOutKanji(const QString& kanji)
{
    for (int row = 1; row <= kRowsPerPage; ++row) {
        if (m_ctx.rows->cells().row(row)[RowField::FirstWord] != kanji)
            continue;
        m_ctx.rows->setCell(row, RowField::FirstWord, QString());
        m_ctx.rows->setCell(row, RowField::FirstReading, QString());
        return true;
    }
    return false;
}

void KanjiController::clickKanjiCell(int n)
{
    // Clicks outside the shown cells do nothing.
    if (!m_panel.isClickable(n))
        return;
    if (m_ctx.state.arrangementMode) {
        m_panel.boardClick(n);
        return;
    }
    // While a heading is still pending, the indicator asks for it to be registered instead of
    // showing the editing text.
    const bool unregistered = m_ctx.pages->headingPending();
    m_ctx.pages->showEditingIndicator(unregistered ? QStringLiteral("見出しを登録してください")
                                                   : QStringLiteral("編集中"));
    KanjiBrowser::Cell& cell = m_panel.cell(n);
    // A second click takes the kanji out again; each cell keeps its own colour.
    if (cell.marked) {
        cell.marked = false;
        // The mark is dropped first. A white cell, or a kanji that was found and cleared, ends the
        // click. A marked kanji that no row holds any more falls through and is placed again.
        if (m_panel.isWhite(n) || takeOutKanji(cell.text))
            return;
    }
    // The cell is marked only if a free row took the kanji, so on a full page the click leaves it
    // unmarked.
    if (placeKanji(cell))
        cell.marked = true;
}

void KanjiController::enterArrangement()
{
    // Hands over the current menu and button enabling; KanjiPanelModel keeps it so that it can be
    // put back when the board is left.
    m_panel.enterBoard({m_ctx.state.menu, m_ctx.state.buttons});
    for (const ToolButtonInfo& info : toolButtons())
        if (info.command != Command::Count)
            m_ctx.state.button(info.command).enabled = info.command == Command::Exit;
    m_ctx.state.setButton(Command::Publisher, true, true);
    for (MenuEntry menu : kBoardDisabledMenus)
        m_ctx.state.entry(menu).enabled = false;
    m_ctx.state.windowWidth = kWideWindowWidth;
    m_ctx.state.canvasHeight = kBoardCanvasHeight;
    m_ctx.state.watermarkVisible = false;
    m_ctx.state.caption = QStringLiteral("くみたて坊");
}

void KanjiController::leaveArrangement()
{
    // Only while kanji cells are shown does the window go back to the editor's size; otherwise
    // only the caption is reset.
    if (m_ctx.state.visibleKanjiCells > 0) {
        const auto before = m_panel.leaveBoard();
        m_ctx.state.windowWidth = kNarrowWindowWidth;
        m_ctx.state.canvasHeight = kEditorCanvasHeight;
        // The commands are enabled as they were before the board: saving and printing too.
        if (before) {
            const auto& [menu, buttons] = *before;
            // Only the enabled flags are copied back; pictures, tooltips and visibility stay as
            // they are.
            for (int c = 0; c < kCommandCount; ++c)
                m_ctx.state.buttons[c].enabled = buttons[c].enabled;
            for (MenuEntry e : kBoardDisabledMenus)
                m_ctx.state.entry(e).enabled = menu[static_cast<int>(e)].enabled;
        }
        m_ctx.pages->hideRegistration();
        for (Command c :
             {Command::ListTable, Command::PracticeBook, Command::Publisher, Command::PourIn})
            m_ctx.state.button(c).visible = false;
        m_ctx.rows->showPadOfKeyType();
        // The window is narrow again, so button 12 shows the narrow view's picture: its next
        // press widens the window.
        m_ctx.state.button(Command::KanjiPanel).picture = ToolPicture::KanjiSingle;
        m_ctx.state.button(Command::KanjiPanel).hasTooltip = false;
    }
    m_ctx.state.caption = kProgramName;
}

void KanjiController::saveArrangement()
{
    // A cancelled dialog gives no path, and nothing is written.
    const auto path = m_ctx.dialogs.chooseFileToSave(
        QString(), QStringLiteral("csvファイル(*.csv) (*.csv);;テキストファイル(*.txt) (*.txt)"));
    if (!path)
        return;
    if (const QString error = m_panel.exportBoard(*path); !error.isEmpty())
        m_ctx.dialogs.inform(QStringLiteral("エラー"), error, EditorDialogs::Icon::Warning);
}

void KanjiController::readArrangement()
{
    // The filter follows the separator option: CSV while spreadsheet separators are on, plain text
    // otherwise.
    const auto path = m_ctx.dialogs.chooseFileToOpen(
        m_ctx.state.spreadsheetSeparators ? QStringLiteral("エクセル用ファイル(*.csv) (*.csv)")
                                          : QStringLiteral("テキストファイル(*.txt) (*.txt)"));
    if (!path)
        return;
    if (const QString error = m_panel.importBoard(*path); !error.isEmpty())
        m_ctx.dialogs.inform(QStringLiteral("エラー"), error, EditorDialogs::Icon::Warning);
}

} // namespace kakitori
