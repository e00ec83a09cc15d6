#include "app/ConvertCommand.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "data/ProblemFile.h"

namespace kakitori {

int convertCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2)
        return usageError(err, QStringLiteral("convert には IN と OUT を指定してください。"));
    if (args[1].isEmpty())
        return usageError(err, QStringLiteral("convert の OUT が空です。"));
    const QString target = problemOutputPath(args[1]);
    if (const auto refusal = problemOutputRefusal(target, {args[0]}))
        return usageError(err, *refusal);
    if (refuseHeldOutput(target, err))
        return kExitFailure;
    const auto read = readProblemForCommand(args[0], err);
    if (!read)
        return kExitFailure;
    const ProblemSave saved = saveProblemFile(target, read->lines);
    return reportProblemSave(saved, target, out, err);
}

} // namespace kakitori
