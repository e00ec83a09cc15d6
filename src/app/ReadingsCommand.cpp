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

std::variant<ReadingsArgs, QString> parseArgs(const QStringList& args)
{
    ReadingsArgs r;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--page") || a == QStringLiteral("--write")) {
            if (i + 1 >= args.size())
                return QStringLiteral("%1 には値が必要です。").arg(a);
            const QString& value = args[++i];
            if (a == QStringLiteral("--write")) {
                if (value.isEmpty())
                    return QStringLiteral("--write の OUT が空です。");
                r.writeTo = problemOutputPath(value);
                continue;
            }
            bool ok = false;
            r.page = value.toInt(&ok);
            if (!ok || *r.page < 0)
                return QStringLiteral("--page は 0 から始まる頁の番号です: %1").arg(value);
        } else if (a.startsWith(QStringLiteral("--")) || !r.file.isEmpty()) {
            return QStringLiteral("readings には使えない引数です: %1").arg(a);
        } else {
            r.file = a;
        }
    }
    if (r.file.isEmpty())
        return QStringLiteral("readings には FILE を指定してください。");
    return r;
}

} // namespace

int readingsCommand(const QStringList& args, QTextStream& out, QTextStream& err,
                    const ReadingSource& source)
{
    const auto parsed = parseArgs(args);
    if (const QString* problem = std::get_if<QString>(&parsed))
        return usageError(err, *problem);
    const ReadingsArgs& a = std::get<ReadingsArgs>(parsed);
    if (a.writeTo) {
        if (const auto refusal = problemOutputRefusal(*a.writeTo, {a.file}))
            return usageError(err, *refusal);
        if (refuseHeldOutput(*a.writeTo, err))
            return kExitFailure;
    }
    if (const QString reason = source.unavailableReason(); !reason.isEmpty()) {
        err << reason << '\n';
        return kExitFailure;
    }
    const auto read = readProblemForCommand(a.file, err);
    if (!read)
        return kExitFailure;
    Problem problem(read->lines);
    if (a.page && *a.page >= problem.pageCount()) {
        err << QStringLiteral("頁 %1 はありません（このファイルは%2頁）。")
                   .arg(*a.page)
                   .arg(problem.pageCount())
            << '\n';
        return kExitFailure;
    }
    const int first = a.page.value_or(0);
    const int last = a.page ? *a.page : problem.pageCount() - 1;
    for (int index = first; index <= last; ++index) {
        Page page = problem.page(index);
        bool filled = false;
        for (const ProposedReading& p : proposeMissingReadings(page, source)) {
            Row& row = page.row(p.at.row);
            out << index << '\t' << p.at.row << '\t' << rowFieldName(p.at.word) << '\t'
                << row[p.at.word] << '\t' << p.reading << '\n';
            if (!p.reading.isEmpty()) {
                row[readingFieldOf(p.at.word)] = p.reading;
                filled = true;
            }
        }
        if (filled)
            problem.writeBack(index, page);
    }
    if (!a.writeTo)
        return 0;
    // The path written goes to standard error: standard output holds the readings.
    return reportProblemSave(saveProblemFile(*a.writeTo, problem.lines()), *a.writeTo, err, err);
}

} // namespace kakitori
