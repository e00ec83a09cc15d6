/*
 * Keeps the kanji panel's view and board state in the shared KanjiPanelState and fills or empties
 * the browser's cells. The views set wideView and visibleKanjiCells. The board saves the enabling
 * it finds on entry and hands it back once on leaving, and the model remembers the text a file
 * last held, so unsaved board text can be detected.
 */
#include "editor/KanjiPanelModel.h"

#include "data/TextExport.h"

namespace kakitori {

void KanjiPanelModel::showGrade(int grade, const QString& textbookChoice)
{
    m_browser.showGrade(grade, textbookChoice, tooltips());
}

void KanjiPanelModel::search(const QString& text)
{
    // When the browser gives no hint for the search, kSearchHint is shown.
    m_state.searchHint = m_browser.showSearch(tooltips(), text).value_or(kSearchHint);
}

void KanjiPanelModel::clearCells(int count)
{
    for (int i = 0; i < count; ++i) {
        m_browser.cells()[i].text.clear();
        m_browser.cells()[i].tooltip.clear();
    }
}

void KanjiPanelModel::enterWideView()
{
    m_state.wideView = true;
    m_state.visibleKanjiCells = KanjiBrowser::kHalf;
    // Every cell starts white, so isWhite treats it as placing nothing until the browser colours
    // it.
    for (KanjiBrowser::Cell& cell : m_browser.cells())
        cell.background = 0xFFFFFF;
}

void KanjiPanelModel::leaveWideView(int cleared)
{
    m_state.wideView = false;
    m_state.visibleKanjiCells = 0;
    clearCells(cleared);
}

void KanjiPanelModel::enterBoard(const Enabling& before)
{
    // A second enterBoard while already on the board keeps the first snapshot, so leaving restores
    // what was there before the board.
    if (!m_state.arrangementMode)
        m_enablingBeforeBoard = before;
    m_state.arrangementMode = true;
    m_state.visibleKanjiCells = KanjiBrowser::kCells;
}

std::optional<KanjiPanelModel::Enabling> KanjiPanelModel::leaveBoard()
{
    m_state.arrangementMode = false;
    m_state.wideView = false;
    m_state.visibleKanjiCells = 0;
    clearCells(210);
    // The snapshot is handed back once; a second leaveBoard returns nullopt.
    return std::exchange(m_enablingBeforeBoard, std::nullopt);
}

void KanjiPanelModel::boardClick(int n)
{
    KanjiBrowser::Cell& c = cell(n);
    if (isWhite(n)) {
        c.marked = false;
        return;
    }
    c.marked = true;
    // Clicking 山 and then 川 with separators on gives "山,川,".
    m_state.arrangementText +=
        c.text + (m_state.spreadsheetSeparators ? QStringLiteral(",") : QString());
}

QString KanjiPanelModel::exportBoard(const QString& path)
{
    QString error = appendTextExport(path, m_state.arrangementText);
    // Only a successful write counts the text as saved.
    if (error.isEmpty())
        m_boardTextInFile = m_state.arrangementText;
    return error;
}

QString KanjiPanelModel::importBoard(const QString& path)
{
    const TextImport read = readTextImport(path);
    if (!read.ok())
        return read.error;
    QString text;
    for (const QString& line : read.lines)
        text += line + QStringLiteral("\r\n");
    m_state.arrangementText = text;
    m_boardTextInFile = text;
    return {};
}

} // namespace kakitori
