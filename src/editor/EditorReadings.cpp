// Readings proposed where the input method gave none, ふりがな自動入力, and the check for kanji
// the pupils have not learned yet (対象学年, 印刷前に確認).
#include "editor/Editor.h"

#include "data/ProblemFile.h"
#include "kanji/Readings.h"

namespace kakitori {

// Returns true only when a readings service exists and gives no reason against its use. A missing
// service returns false without a word. A reason is shown once per run, guarded by
// m_readingsUnavailableTold.
bool Editor::readingsAvailable()
{
    if (!m_env.readings)
        return false;
    const QString reason = m_env.readings->unavailableReason();
    if (reason.isEmpty())
        return true;
    if (!m_readingsUnavailableTold) { // once a run: the rest of the program works on
        m_readingsUnavailableTold = true;
        m_dialogs.inform(QStringLiteral("ふりがなの自動入力"), reason,
                         EditorDialogs::Icon::Information);
    }
    return false;
}

// The word changed without a conversion, so the reading it had belonged to the text before; in
// its place comes the proposal (or nothing, as without one).
void Editor::proposeReadingFor(int row, RowField word)
{
    const RowField reading = readingFieldOf(word);
    const QString proposal =
        readingsAvailable() ? proposedReading(m_grid.cells().rows[row - 1], word, *m_env.readings)
                            : QString();
    // The reading cell is always overwritten, so with no proposal or no service it is emptied.
    // Only a non-empty proposal is marked as proposed and announced.
    setCell(row, reading, proposal);
    if (proposal.isEmpty())
        return;
    m_grid.setProposed(row, reading, true);
    emit notice(kProposedReadingNotice);
}

void Editor::fillReadingsCommand()
{
    if (!readingsAvailable())
        return;
    const bool pageShown = m_pages.pageShown();
    // With no page shown, the answer is every page without a question. With a page shown, the
    // question is asked only when the problem has more than one page, so a single page is filled
    // through the grid alone.
    const bool everyPage =
        !pageShown || (m_problem.pageCount() > 1 &&
                       m_dialogs.ask(QStringLiteral("ふりがな自動入力"),
                                     QStringLiteral("すべての頁の空いているふりがなを入れますか？\n"
                                                    "「いいえ」ではこの頁だけに入れます。"),
                                     EditorDialogs::Icon::Question));
    int filled = 0;
    if (pageShown) {
        // The shown page is filled through setCell and marked as proposed, which is what gives
        // these readings the different colour the closing message refers to.
        for (const ProposedReading& p : proposeMissingReadings(m_grid.cells(), *m_env.readings)) {
            if (p.reading.isEmpty())
                continue;
            const RowField reading = readingFieldOf(p.at.word);
            setCell(p.at.row, reading, p.reading);
            m_grid.setProposed(p.at.row, reading, true);
            ++filled;
        }
    }
    if (everyPage) {
        for (int index = 0; index < m_problem.pageCount(); ++index) {
            // The shown page was already handled through the grid above, so it is not read again
            // from the problem.
            if (pageShown && index == m_pages.workingPage())
                continue;
            Page page = m_problem.page(index);
            int filledHere = 0;
            for (const ProposedReading& p : proposeMissingReadings(page, *m_env.readings)) {
                if (p.reading.isEmpty())
                    continue;
                // Other pages are filled in a copy and written back only when something was
                // filled. Their count is added only if writeBack succeeds.
                page.rows[p.at.row - 1][readingFieldOf(p.at.word)] = p.reading;
                ++filledHere;
            }
            if (filledHere > 0 && m_problem.writeBack(index, page))
                filled += filledHere;
        }
    }
    // The problem is marked unsaved only when something was filled. The closing message is shown
    // either way, with the count or with the nothing-to-fill text.
    if (filled > 0) {
        m_unsaved = true;
        setSavingEnabled();
    }
    m_dialogs.inform(QStringLiteral("ふりがな自動入力"),
                     filled > 0 ? QStringLiteral("ふりがなを%1か所に入れました。色の違う"
                                                 "ふりがなは確かめてください。")
                                      .arg(filled)
                                : QStringLiteral("入れるふりがなはありませんでした。"),
                     EditorDialogs::Icon::Information);
}

void Editor::setTargetGrade(int grade)
{
    m_kanjiCheck.setTargetGrade(grade);
    // The grade is written to the settings at once.
    writeOwnSettings();
}

// The grid is checked at every change (ten rows); the pages of the list only when the problem,
// the grade or the publisher changed, and the working page with the grid.
void Editor::refreshKanjiCheck()
{
    const QString& publisher = m_state.status.publisher;
    // With no page shown, the grid has no untaught kanji.
    m_state.untaughtInGrid = m_pages.pageShown() ? m_kanjiCheck.check(m_grid.cells(), publisher)
                                                 : QList<UntaughtKanji>{};
    const auto key =
        std::make_tuple(m_kanjiCheck.targetGrade(), publisher, m_state.pageListEntries);
    // The pages are checked again only when the grade, the publisher or the list entries differ
    // from the last key, or when the flag count no longer matches the page count, as after a page
    // is added.
    if (key != m_checkedPages || m_state.untaughtPages.size() != m_problem.pageCount()) {
        m_checkedPages = key;
        m_state.untaughtPages = QList<bool>(m_problem.pageCount(), false);
        // With grade 0, every page stays false.
        if (m_kanjiCheck.targetGrade() != 0) // no page is read while nothing is checked
            for (int index = 0; index < m_problem.pageCount(); ++index)
                m_state.untaughtPages[index] =
                    anyPrintsBare(m_kanjiCheck.check(m_problem.page(index), publisher));
    }
    const int working = m_pages.workingPage();
    // The working page's flag comes from the grid, which may hold edits not yet in the stored
    // page. The range test keeps the index inside the flag list.
    if (m_pages.pageShown() && working >= 0 && working < m_state.untaughtPages.size())
        m_state.untaughtPages[working] = anyPrintsBare(m_state.untaughtInGrid);
}

bool Editor::confirmUntaughtBeforePrint(bool batch)
{
    // With the check switched off or no grade set, printing goes ahead without a question.
    if (!m_kanjiCheck.checkBeforePrint() || m_kanjiCheck.targetGrade() == 0)
        return true;
    // The check is refreshed first so that the flags match the grid and pages as they are now.
    refreshKanjiCheck();
    QString text;
    if (batch) {
        QList<qsizetype> pages;
        // The zero-based indexes of the flagged pages are collected. If none is flagged, printing
        // goes ahead.
        for (qsizetype i = 0; i < m_state.untaughtPages.size(); ++i)
            if (m_state.untaughtPages[i])
                pages.append(i);
        if (pages.isEmpty())
            return true;
        text = QStringLiteral("%1に、%2年生がまだ習わない漢字がふりがななしで入っています。")
                   .arg(numbersInMessage(pages, QStringLiteral("頁")))
                   .arg(m_kanjiCheck.targetGrade());
    } else {
        QStringList kanji;
        // Only kanji that print without furigana count, each listed once in the order found. For
        // example, 海 twice and 森 once gives 海、森.
        for (const UntaughtKanji& k : m_state.untaughtInGrid)
            if (k.printsBare && !kanji.contains(k.kanji))
                kanji.append(k.kanji);
        if (kanji.isEmpty())
            return true;
        text = QStringLiteral("この頁には、%1年生がまだ習わない漢字（%2）がふりがななしで"
                              "入っています。")
                   .arg(m_kanjiCheck.targetGrade())
                   .arg(kanji.join(QStringLiteral("、")));
    }
    // The answer decides the print: yes prints, and no stops it.
    return m_dialogs.ask(QStringLiteral("印刷前に確認"), text + QStringLiteral("\n印刷しますか？"),
                         EditorDialogs::Icon::Question);
}

} // namespace kakitori
