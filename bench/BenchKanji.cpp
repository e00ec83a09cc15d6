// Showing a grade in the kanji panel, reading searches over the kana-order table, and the check
// for kanji the pupils have not learned.
#include "data/PageLine.h"
#include "data/Problem.h"
#include "kanji/KanjiBrowser.h"
#include "kanji/TaughtKanji.h"

#include <QCoreApplication>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

using namespace kakitori;

namespace {

void showGrade(benchmark::State& state)
{
    KanjiBrowser browser;
    int grade = 1;
    for (auto _ : state) {
        browser.showGrade(grade, QStringLiteral("東京書籍20"), ReadingKind::On);
        benchmark::DoNotOptimize(browser.cells()[0].text.size());
        grade = grade % 6 + 1;
    }
}

// A search text as typed, and 1000 characters of "*" and "?" that once backtracked for seconds.
void readingSearch(benchmark::State& state, const QString& text)
{
    KanjiBrowser browser;
    for (auto _ : state) {
        browser.showSearch(ReadingKind::On, text);
        benchmark::DoNotOptimize(browser.cells()[0].text.size());
    }
}

// A page of ten full rows, half of whose kanji a first-grader has not learned.
Page fullPage()
{
    Page page;
    page.font = QStringLiteral("@ＭＳ 明朝");
    for (Row& row : page.rows) {
        row[RowField::Lead] = QStringLiteral("きのうの夕方に");
        row[RowField::FirstWord] = QStringLiteral("遠足");
        row[RowField::Middle] = QStringLiteral("の話を");
        row[RowField::SecondWord] = QStringLiteral("先生");
        row[RowField::SecondReading] = QStringLiteral("せんせい");
        row[RowField::Tail] = QStringLiteral("に聞きました。");
    }
    return page;
}

// What a keystroke costs: the grid's page against a table made once.
void checkGridPage(benchmark::State& state)
{
    const TaughtKanji taught(GradeTables::builtIn(), QStringLiteral("光村図書20"));
    const Page page = fullPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(untaughtKanji(page, 1, taught).size());
}

// kakitori check of a 201-page file once read: the table, every page's line, every kanji.
void checkProblem(benchmark::State& state)
{
    QList<TextLine> lines;
    for (int i = 0; i < Problem::kMaxPages; ++i)
        lines.append(TextLine{joinPageLine(fullPage()), {}});
    const Problem problem(lines);
    for (auto _ : state) {
        const TaughtKanji taught(GradeTables::builtIn(), QStringLiteral("光村図書20"));
        qsizetype found = 0;
        for (int i = 0; i < problem.pageCount(); ++i)
            found += untaughtKanji(problem.page(i), 1, taught).size();
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(checkGridPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(checkProblem)->Unit(benchmark::kMillisecond);
BENCHMARK(showGrade)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readingSearch, typed, QStringLiteral("し"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readingSearch, wildcards1000, QString(500, u'*') + QString(499, u'?') + u'x')
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
