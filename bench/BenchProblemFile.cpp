// Reading and writing a full problem file of 201 pages of realistic sentences.
#include "data/PageLine.h"
#include "data/Problem.h"
#include "data/ProblemFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

using namespace kakitori;

namespace {

// Each page is added with its heading and font, copied out with page(p), and filled. writeBack
// stores the edited copy; without it the rows would stay empty.
Problem fullProblem()
{
    Problem problem;
    for (int p = 0; p < Problem::kMaxPages; ++p) {
        problem.addPage(QStringLiteral("二年生　%1").arg(p + 1), QStringLiteral("@ＭＳ 明朝"));
        Page page = problem.page(p);
        for (Row& row : page.rows) {
            row[RowField::Lead] = QStringLiteral("きょうは");
            row[RowField::FirstWord] = QStringLiteral("図書");
            row[RowField::FirstReading] = QStringLiteral("としょ");
            row[RowField::Middle] = QStringLiteral("しつで");
            row[RowField::SecondWord] = QStringLiteral("読書");
            row[RowField::SecondReading] = QStringLiteral("どくしょ");
            row[RowField::Tail] = QStringLiteral("をする。");
        }
        problem.writeBack(p, page);
    }
    return problem;
}

// Members are initialised in declaration order: dir exists before path is taken from it, and
// problem is built before the constructor body saves the file.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bench.mojx"));
    Problem problem = fullProblem();
    Fixture() { saveProblemFile(path, problem.lines()); }
};

// A function-local static, built on the first call and kept until the program exits, so both
// benchmarks read and write the same file.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void readFullProblemFile(benchmark::State& state)
{
    for (auto _ : state) {
        ProblemRead read = readProblemFile(fixture().path);
        // Passing the data pointer keeps the read from being optimised away.
        benchmark::DoNotOptimize(read.lines.data());
    }
}

// Every page was edited, so every line is encoded anew, the backup copied and the file replaced.
void writeFullProblemFile(benchmark::State& state)
{
    for (auto _ : state) {
        // Each save goes to the same path as the last one, so every iteration after the first
        // replaces a file that already exists.
        ProblemSave saved = saveProblemFile(fixture().path, fixture().problem.lines());
        benchmark::DoNotOptimize(saved.backupWritten);
    }
}

} // namespace

BENCHMARK(readFullProblemFile)->Unit(benchmark::kMillisecond);
BENCHMARK(writeFullProblemFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
