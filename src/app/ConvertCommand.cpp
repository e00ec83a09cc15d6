/*
 * Runs kakitori convert: it parses IN and OUT, refuses an empty OUT and an OUT that is an input or
 * held, then reads IN and saves its lines through the problem-file writer, reporting the outcome.
 */
#include "app/ConvertCommand.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "data/ProblemFile.h"

namespace kakitori {

const CommandSpec& convertCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("convert"),
        {QStringLiteral("IN"), QStringLiteral("OUT")},
        QStringLiteral("convert IN OUT"),
        QStringLiteral("問題ファイルを画面の保存と同じ形で OUT に保存する"),
        {},
    };
    return spec;
}

int convertCommand(const QStringList& words, QTextStream& out, QTextStream& err)
{
    const auto arguments = parseCommand(convertCommandSpec(), words, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const QStringList& args = std::get<CommandArguments>(arguments).positional();
    // parseCommand has ensured exactly two positional words, so args[1] exists; an empty word
    // still passes the parser and is refused here.
    if (args[1].isEmpty())
        return usageError(err, QStringLiteral("convert の OUT が空です。"));
    // The checks that follow judge the path problemOutputPath returns, the same path that is saved
    // to.
    const QString target = problemOutputPath(args[1]);
    if (const auto refusal = problemOutputRefusal(target, {args[0]}))
        return usageError(err, *refusal);
    if (refuseHeldOutput(target, err))
        return kExitFailure;
    // IN is read only after every check on OUT has passed.
    const auto read = readProblemForCommand(args[0], err);
    if (!read)
        return kExitFailure;
    const ProblemSave saved = saveProblemFile(target, read->lines);
    return reportProblemSave(saved, target, out, err);
}

} // namespace kakitori
