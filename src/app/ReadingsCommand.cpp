/*
 * Implements the readings subcommand, which lists each empty reading cell of a problem file with a
 * reading proposed by a ReadingSource and can save a copy with those readings filled. Arguments
 * are parsed, the --write target is checked before anything is read, then the source's
 * availability, the file and the page range are checked in that order. Proposals are filled into a
 * copy of each page, and a page is written back into the Problem only when at least one proposal
 * was non-empty.
 */
#include "app/ReadingsCommand.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "data/Problem.h"
#include "data/ProblemFile.h"
#include "kanji/Readings.h"

#include <optional>

namespace kakitori {

namespace {

struct ReadingsArgs {
    QString file;
    std::optional<int> page;
    std::optional<QString> writeTo;
};

std::variant<ReadingsArgs, QString> parseArgs(const CommandArguments& a)
{
    ReadingsArgs r;
    r.file = a[0];
    if (a.isSet(QStringLiteral("write"))) {
        const QString value = a.value(QStringLiteral("write"));
        if (value.isEmpty())
            return QStringLiteral("--write の OUT が空です。");
        // The name gets ".mojx" when it has no extension, as the save dialog does, before it is
        // checked.
        r.writeTo = problemOutputPath(value);
    }
    if (a.isSet(QStringLiteral("page"))) {
        const QString value = a.value(QStringLiteral("page"));
        bool ok = false;
        // Example: "2" gives page 2; "-1" or "x" is a usage error.
        r.page = value.toInt(&ok);
        if (!ok || *r.page < 0)
            return QStringLiteral("--page は 0 から始まる頁の番号です: %1").arg(value);
    }
    return r;
}

} // namespace

const CommandSpec& readingsCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("readings"),
        {QStringLiteral("FILE")},
        QStringLiteral("readings FILE [--page N] [--write OUT]"),
        QStringLiteral("読みが空の語ごとに 頁 TAB 行 TAB 欄 TAB 語 TAB 読みの案\n"
                       "（--write: 読みを入れた写しを OUT に保存する）"),
        {
            {QStringLiteral("page"), QStringLiteral("N"),
             QStringLiteral("N 番目（0 から）の頁だけ（既定: 全部の頁）")},
            {QStringLiteral("write"), QStringLiteral("OUT"),
             QStringLiteral("読みを入れた写しを、convert と同じ形で OUT に保存する")},
        },
    };
    return spec;
}

int readingsCommand(const QStringList& args, QTextStream& out, QTextStream& err,
                    const ReadingSource& source)
{
    const auto arguments = parseCommand(readingsCommandSpec(), args, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const auto parsed = parseArgs(std::get<CommandArguments>(arguments));
    if (const QString* problem = std::get_if<QString>(&parsed))
        return usageError(err, *problem);
    const ReadingsArgs& a = std::get<ReadingsArgs>(parsed);
    if (a.writeTo) {
        // The output may be neither the input file nor a name whose backup would replace it; this
        // runs before the source and the file are read.
        if (const auto refusal = problemOutputRefusal(*a.writeTo, {a.file}))
            return usageError(err, *refusal);
        // A file held open by a window is a failure, not a usage error.
        if (refuseHeldOutput(*a.writeTo, err))
            return kExitFailure;
    }
    // A non-empty reason means the source cannot propose readings; the file is not read in that
    // case.
    if (const QString reason = source.unavailableReason(); !reason.isEmpty()) {
        err << reason << '\n';
        return kExitFailure;
    }
    const auto read = readProblemForCommand(a.file, err);
    if (!read)
        return kExitFailure;
    Problem problem(read->lines);
    // Example: for a file of 3 pages, --page 3 is refused with exit 1.
    if (a.page && *a.page >= problem.pageCount()) {
        err << QStringLiteral("頁 %1 はありません（このファイルは%2頁）。")
                   .arg(*a.page)
                   .arg(problem.pageCount())
            << '\n';
        return kExitFailure;
    }
    const int first = a.page.value_or(0);
    // Without --page every page from 0 to pageCount()-1 is visited; an empty problem gives last
    // -1, so the loop does not run.
    const int last = a.page ? *a.page : problem.pageCount() - 1;
    for (int index = first; index <= last; ++index) {
        Page page = problem.page(index);
        bool filled = false;
        for (const ProposedReading& p : proposeMissingReadings(page, source)) {
            Row& row = page.row(p.at.row);
            // Every proposal is printed, even an empty reading, so a word with no proposal still
            // appears with an empty last column.
            out << index << '\t' << p.at.row << '\t' << rowFieldName(p.at.word) << '\t'
                << row[p.at.word] << '\t' << p.reading << '\n';
            if (!p.reading.isEmpty()) {
                // The reading goes into the field that readingFieldOf pairs with the word's
                // column.
                row[readingFieldOf(p.at.word)] = p.reading;
                filled = true;
            }
        }
        // A page with nothing filled is not written back.
        if (filled)
            problem.writeBack(index, page);
    }
    if (!a.writeTo)
        return 0;
    // The path written goes to standard error: standard output holds the readings.
    return reportProblemSave(saveProblemFile(*a.writeTo, problem.lines()), *a.writeTo, err, err);
}

} // namespace kakitori
