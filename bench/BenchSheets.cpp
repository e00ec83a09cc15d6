// Each of the kanji reference sheets and blank papers once to a PDF in memory, in each of its
// layouts: the practice book, a full list table, manuscript paper with guides, the B4 practice
// print and ruled paper.
#include "print/ListTableSheet.h"
#include "print/ManuscriptPaper.h"
#include "print/PracticeBookSheet.h"
#include "print/RuledPaper.h"
#include "render/PaintTargets.h"

#include <QGuiApplication>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <functional>

using namespace kakitori;

namespace {

// The captures pair the first name with vertical and the second with horizontal layout; the two
// names differ only by the leading "@".
const QString kVertical = QStringLiteral("@ＭＳ 明朝");
const QString kHorizontal = QStringLiteral("ＭＳ 明朝");

// Each iteration draws into a new in-memory PDF through a PainterSurface. The document is ended
// before its size is read, and pdf_bytes is the last iteration's size.
void toPdf(benchmark::State& state, const std::function<void(PrintSurface&)>& draw)
{
    qsizetype bytes = 0;
    for (auto _ : state) {
        PdfTarget target;
        PainterSurface surface(target);
        draw(surface);
        surface.endDoc();
        bytes = target.bytes().size();
    }
    state.counters["pdf_bytes"] = double(bytes);
}

// The lambda captures in by reference, and in lives until toPdf returns, so every iteration draws
// the same input.
void practiceBook(benchmark::State& state, const QString& font)
{
    PracticeBookInput in;
    in.font = font;
    in.model = QStringLiteral("学");
    // The reference kanji is the same character as the model.
    in.reference = in.model;
    in.answers = PracticeBookAnswers{QStringLiteral("ガク"), QStringLiteral("まなぶ"),
                                     QStringLiteral("子"), 8};
    toPdf(state, [&](PrintSurface& s) { drawPracticeBook(s, in); });
}

void listTable(benchmark::State& state, const QString& font)
{
    // One hundred entries with consecutive code points from 一: k = 0 gives 一 and k = 1 gives
    // U+4E01. Every entry has the same reading text.
    QList<ListTableEntry> entries;
    for (int k = 0; k < 100; ++k)
        entries.append({QString(QChar(u'一' + k)), QStringLiteral("よみかた")});
    toPdf(state, [&](PrintSurface& s) { drawListTable(s, font, entries); });
}

void manuscript(benchmark::State& state, const QString& font)
{
    ManuscriptPaper paper;
    paper.guides = true;
    paper.title = QStringLiteral("さくぶん");
    paper.font = font;
    toPdf(state, [&](PrintSurface& s) { drawManuscriptPaper(s, paper); });
}

void practicePrint(benchmark::State& state, const QString& font)
{
    ManuscriptPaper paper;
    paper.b4 = true;
    paper.title = QStringLiteral("れんしゅう");
    paper.font = font;
    std::array<PracticeWord, 10> rows;
    // All ten rows hold the same word and reading.
    rows.fill({QStringLiteral("遠足"), QStringLiteral("えんそく")});
    toPdf(state, [&](PrintSurface& s) { drawPracticePrint(s, paper, rows, 0xFF0000); });
}

void ruled(benchmark::State& state, const QString& font)
{
    // The font is set on the surface before drawing, since RuledPaper is built here without a font
    // name.
    toPdf(state, [&](PrintSurface& s) {
        s.setFontName(font);
        drawRuledPaper(s, RuledPaper{30, true, QStringLiteral("三年二組")});
    });
}

} // namespace

// The practice book and the list table run in both layouts; manuscript, practice print and ruled
// paper run only in the vertical one.
BENCHMARK_CAPTURE(practiceBook, vertical, kVertical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(practiceBook, horizontal, kHorizontal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(listTable, vertical, kVertical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(listTable, horizontal, kHorizontal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(manuscript, guides, kVertical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(practicePrint, b4, kVertical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ruled, guides, kVertical)->Unit(benchmark::kMillisecond);

// With QGuiApplication, runBenchmarks selects the offscreen platform unless QT_QPA_PLATFORM is
// already set.
int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
