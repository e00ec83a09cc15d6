/*
 * Proposes readings, fills empty ones and checks for untaught kanji. Each proposal needs
 * readingsAvailable, which informs the teacher only once a run. fillReadingsCommand writes the
 * shown grid through RowController and the other pages straight into the problem.
 * refreshKanjiCheck keeps one list of untaught kanji per page, recomputed only when its key
 * changes, and confirmUntaughtBeforePrint reads those lists to build its question.
 */
#include "editor/ReadingController.h"

#include "data/KanaText.h"
#include "data/ProblemFile.h"
#include "editor/FileController.h"
#include "editor/PageController.h"
#include "editor/RowController.h"
#include "kanji/Readings.h"

#include <algorithm>
#include <map>

namespace kakitori {

bool ReadingController::readingsAvailable()
{
    // Without a readings source there is nothing to propose and nothing to tell the teacher.
    if (!m_ctx.env.readings)
        return false;
    // An empty reason means the source works.
    const QString reason = m_ctx.env.readings->unavailableReason();
    if (reason.isEmpty())
        return true;
    if (!m_unavailableTold) { // once a run: the rest of the program works on
        m_unavailableTold = true;
        m_ctx.dialogs.inform(QStringLiteral("ふりがなの自動入力"), reason,
                             EditorDialogs::Icon::Information);
    }
    return false;
}

// The word changed without a conversion, so the reading it had belonged to the text before; in
// its place comes the proposal (or nothing, as without one).
void ReadingController::proposeReadingFor(int row, RowField word)
{
    const RowField reading = readingFieldOf(word);
    // The proposal is worked out from the whole row, so it may use the row's other cells.
    const QString proposal = readingsAvailable() ? proposedReading(m_ctx.rows->cells().row(row),
                                                                   word, *m_ctx.env.readings)
                                                 : QString();
    // The cell is set even when the proposal is empty, so the reading of the earlier text is
    // removed in any case.
    m_ctx.rows->setCell(row, reading, proposal);
    if (proposal.isEmpty())
        return;
    m_ctx.rows->setProposed(row, reading, true);
    m_ctx.notice(kProposedReadingNotice);
}

void ReadingController::fillReadingsCommand()
{
    if (!readingsAvailable())
        return;
    const bool pageShown = m_ctx.pages->pageShown();
    // With no page shown every page is filled. With one shown, the question comes only when the
    // problem has more than one page: with three pages, "いいえ" fills the grid alone, and with one
    // page the grid alone is filled without asking.
    const bool everyPage =
        !pageShown ||
        (m_ctx.problem.pageCount() > 1 &&
         m_ctx.dialogs.ask(QStringLiteral("ふりがな自動入力"),
                           QStringLiteral("すべての頁の空いているふりがなを入れますか？\n"
                                          "「いいえ」ではこの頁だけに入れます。"),
                           EditorDialogs::Icon::Question));
    int filled = 0;
    // The shown grid goes through RowController, so each filled reading is marked as proposed and
    // written back to the working page.
    if (pageShown) {
        for (const ProposedReading& p :
             proposeMissingReadings(m_ctx.rows->cells(), *m_ctx.env.readings)) {
            if (p.reading.isEmpty())
                continue;
            const RowField reading = readingFieldOf(p.at.word);
            m_ctx.rows->setCell(p.at.row, reading, p.reading);
            m_ctx.rows->setProposed(p.at.row, reading, true);
            ++filled;
        }
    }
    if (everyPage) {
        for (int index = 0; index < m_ctx.problem.pageCount(); ++index) {
            // The working page was just filled through the grid, so it is skipped here.
            if (pageShown && index == m_ctx.pages->workingPage())
                continue;
            // A copy of the page is filled and written back only when something was filled; its
            // count is added only when writeBack succeeds.
            Page page = m_ctx.problem.page(index);
            int filledHere = 0;
            for (const ProposedReading& p : proposeMissingReadings(page, *m_ctx.env.readings)) {
                if (p.reading.isEmpty())
                    continue;
                page.row(p.at.row)[readingFieldOf(p.at.word)] = p.reading;
                ++filledHere;
            }
            if (filledHere > 0 && m_ctx.problem.writeBack(index, page))
                filled += filledHere;
        }
    }
    // Saving is enabled only when at least one reading went in.
    if (filled > 0)
        m_ctx.files->setSavingEnabled();
    m_ctx.dialogs.inform(QStringLiteral("ふりがな自動入力"),
                         filled > 0 ? QStringLiteral("ふりがなを%1か所に入れました。色の違う"
                                                     "ふりがなは確かめてください。")
                                          .arg(filled)
                                    : QStringLiteral("入れるふりがなはありませんでした。"),
                         EditorDialogs::Icon::Information);
}

void ReadingController::restoreSettings(int targetGrade, bool checkBeforePrint)
{
    m_check.setTargetGrade(targetGrade);
    m_check.setCheckBeforePrint(checkBeforePrint);
}

void ReadingController::setTargetGrade(int grade)
{
    m_check.setTargetGrade(grade);
    m_ctx.files->writeOwnSettings();
}

void ReadingController::toggleCheckBeforePrint()
{
    m_check.setCheckBeforePrint(!m_check.checkBeforePrint());
    m_ctx.files->writeOwnSettings();
}

// The grid is checked at every change (ten rows); the pages of the list only when the problem,
// the grade or the publisher changed, and the working page with the grid.
void ReadingController::refreshKanjiCheck()
{
    const QString& publisher = m_ctx.state.status.publisher;
    // With no page shown the grid holds nothing to check, so its list is empty.
    m_ctx.state.untaughtInGrid = m_ctx.pages->pageShown()
                                     ? m_check.check(m_ctx.rows->cells(), publisher)
                                     : QList<UntaughtKanji>{};
    // The page lists are rebuilt when the grade, the publisher or the page list entries differ
    // from the last build, or when the page count no longer matches the number of lists.
    const auto key = std::make_tuple(m_check.targetGrade(), publisher, m_ctx.state.pageListEntries);
    if (key != m_checkedPages || m_untaughtByPage.size() != m_ctx.problem.pageCount()) {
        m_checkedPages = key;
        m_untaughtByPage = QList<QList<UntaughtKanji>>(m_ctx.problem.pageCount());
        // With target grade 0 every page keeps an empty list, so no page is marked.
        if (m_check.targetGrade() != 0) // no page is read while nothing is checked
            for (int index = 0; index < m_ctx.problem.pageCount(); ++index)
                m_untaughtByPage[index] = m_check.check(m_ctx.problem.page(index), publisher);
    }
    const int working = m_ctx.pages->workingPage();
    // The working page's entry is taken from the grid's check just made, so its mark follows the
    // cells as shown.
    if (m_ctx.pages->pageShown() && working >= 0 && working < m_untaughtByPage.size())
        m_untaughtByPage[working] = m_ctx.state.untaughtInGrid;
    // One flag per page: true when that page holds any untaught kanji.
    m_ctx.state.untaughtPages.resize(m_untaughtByPage.size());
    for (qsizetype i = 0; i < m_untaughtByPage.size(); ++i)
        m_ctx.state.untaughtPages[i] = !m_untaughtByPage[i].isEmpty();
}

namespace {

// "３年の漢字", or "小学校では習わない漢字".
QString kanjiOfGrade(int grade)
{
    // Grades 1 to 6 give a full-width number, as 3 gives "３年の漢字"; any other grade, such as 0 or 7,
    // gives the text for kanji no elementary grade teaches.
    if (grade < 1 || grade > 6)
        return QStringLiteral("小学校では習わない漢字");
    return toFullWidth(QString::number(grade)) + QStringLiteral("年の漢字");
}

// The kanji printed with their readings, grade by grade: the words the pupils are to write.
struct WordKanji {
    QStringList kanji;
    QList<qsizetype> pages; // page indexes, for a batch
};

// Grades in order, the kanji no elementary grade teaches last.
void addWordKanji(std::map<int, WordKanji>& byGrade, const QList<UntaughtKanji>& found,
                  qsizetype page)
{
    for (const UntaughtKanji& k : found) {
        if (k.print != KanjiPrint::Ruby)
            continue;
        // Grades outside 1 to 6 go under key 7, so std::map's ascending order puts them after
        // grade 6.
        WordKanji& entry = byGrade[k.grade >= 1 && k.grade <= 6 ? k.grade : 7];
        if (!entry.kanji.contains(k.kanji))
            entry.kanji.append(k.kanji);
        // All kanji of one call share the same page, so comparing with the last entry adds each
        // page once when pages come in order.
        if (entry.pages.isEmpty() || entry.pages.back() != page)
            entry.pages.append(page);
    }
}

// One line a grade: "書き取りの語に３年の漢字（遊、達）があります。", after the pages in a batch.
QStringList wordKanjiLines(const std::map<int, WordKanji>& byGrade, bool batch)
{
    QStringList lines;
    // The map is walked in ascending grade order, so the lines come grade by grade, key 7 last.
    for (const auto& [grade, entry] : byGrade)
        lines.append(
            (batch ? numbersInMessage(entry.pages, QStringLiteral("頁")) + u'の' : QString()) +
            QStringLiteral("書き取りの語に%1（%2）があります。")
                .arg(kanjiOfGrade(grade), entry.kanji.join(QStringLiteral("、"))));
    return lines;
}

} // namespace

bool ReadingController::confirmUntaughtBeforePrint(bool batch)
{
    // With the check turned off, or no target grade, the print goes on without asking.
    if (!m_check.checkBeforePrint() || m_check.targetGrade() == 0)
        return true;
    // The lists are brought up to date first, as the grid may have changed since the last check.
    refreshKanjiCheck();
    QStringList lines;
    std::map<int, WordKanji> wordKanji;
    if (batch) {
        QList<qsizetype> barePages;
        for (qsizetype i = 0; i < m_untaughtByPage.size(); ++i) {
            const QList<UntaughtKanji>& found = m_untaughtByPage[i];
            // A page counts as bare when any of its kanji is printed without a reading; such pages
            // are named together in one line.
            if (std::any_of(found.begin(), found.end(),
                            [](const UntaughtKanji& k) { return k.print == KanjiPrint::Bare; }))
                barePages.append(i);
            addWordKanji(wordKanji, found, i);
        }
        if (!barePages.isEmpty())
            lines.append(
                QStringLiteral("%1に、%2年生がまだ習わない漢字がふりがななしで入っています。")
                    .arg(numbersInMessage(barePages, QStringLiteral("頁")))
                    .arg(m_check.targetGrade()));
    } else {
        // On a single page the bare kanji themselves are named, each once.
        QStringList bare;
        for (const UntaughtKanji& k : m_ctx.state.untaughtInGrid)
            if (k.print == KanjiPrint::Bare && !bare.contains(k.kanji))
                bare.append(k.kanji);
        if (!bare.isEmpty())
            lines.append(QStringLiteral("この頁には、%1年生がまだ習わない漢字（%2）がふりがななしで"
                                        "入っています。")
                             .arg(m_check.targetGrade())
                             .arg(bare.join(QStringLiteral("、"))));
        // The working page's index is passed, but page numbers appear only in batch lines.
        addWordKanji(wordKanji, m_ctx.state.untaughtInGrid, m_ctx.pages->workingPage());
    }
    lines += wordKanjiLines(wordKanji, batch);
    // With nothing found the print goes on without a question.
    if (lines.isEmpty())
        return true;
    return m_ctx.dialogs.ask(QStringLiteral("印刷前に確認"),
                             lines.join(u'\n') + QStringLiteral("\n印刷しますか？"),
                             EditorDialogs::Icon::Question);
}

} // namespace kakitori
