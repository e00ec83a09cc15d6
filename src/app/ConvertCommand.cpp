#include "app/ConvertCommand.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "data/ProblemFile.h"

#include <QFileInfo>

namespace kakitori {

namespace {

// As the save dialog does with a name typed without an extension.
QString withProblemSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".mojx") : path;
}

} // namespace

int convertCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2)
        return usageError(err, QStringLiteral("convert には IN と OUT を指定してください。"));
    const QString target = withProblemSuffix(args[1]);
    if (const auto refusal = outputRefusal(target, {args[0]}))
        return usageError(err, *refusal);
    const auto read = readProblemForCommand(args[0], err);
    if (!read)
        return kExitFailure;
    const ProblemSave saved = saveProblemFile(target, read->lines);
    return reportProblemSave(saved, target, out, err);
}

} // namespace kakitori
