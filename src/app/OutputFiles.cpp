/*
 * Checks and reports used by subcommands that write files: whether an output path may be written,
 * the name a problem file is saved under, and the end report after a save. problemOutputRefusal
 * runs the general check of outputRefusal first and the backup check after it. readingsCommand
 * calls problemOutputRefusal, then refuseHeldOutput, and after saving hands the result to
 * reportProblemSave.
 */
#include "app/OutputFiles.h"

#include "app/CommandLine.h"
#include "data/ProblemFileLock.h"

#include <QFileInfo>

namespace kakitori {

std::optional<QString> outputRefusal(const QString& output, const QStringList& inputs)
{
    const QFileInfo out(output);
    // A path that does not exist yet is accepted with no further checks, since there is nothing to
    // replace.
    if (!out.exists())
        return std::nullopt;
    if (!out.isFile())
        return QStringLiteral("出力先「%1」は普通のファイルではない（フォルダー、装置やパイプ"
                              "です）ため、書き込みません。")
            .arg(output);
    // Canonical paths resolve links and relative parts, so two spellings of one file compare
    // equal.
    for (const QString& input : inputs)
        if (out.canonicalFilePath() == QFileInfo(input).canonicalFilePath())
            return QStringLiteral("出力先「%1」は読み込むファイルと同じです。別の名前を"
                                  "指定してください。")
                .arg(output);
    return std::nullopt;
}

QString problemOutputPath(const QString& path)
{
    // Example: "week3" becomes "week3.mojx", while "week3.txt" is kept as it is, since any
    // extension counts.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".mojx") : path;
}

std::optional<QString> problemOutputRefusal(const QString& output, const QStringList& inputs)
{
    if (output.isEmpty())
        return QStringLiteral("保存先の名前が空です。");
    if (auto refusal = outputRefusal(output, inputs))
        return refusal;
    // Runs after outputRefusal, so the backup check only sees an output that is absent or a plain
    // file other than the inputs.
    if (const QString refusal = backupOverSourceRefusal(output, inputs); !refusal.isEmpty())
        return refusal;
    return std::nullopt;
}

bool refuseHeldOutput(const QString& output, QTextStream& err)
{
    if (!problemFileHeld(output))
        return false;
    err << heldFileMessage(output) << '\n';
    return true;
}

int reportProblemSave(const ProblemSave& saved, const QString& target, QTextStream& out,
                      QTextStream& err)
{
    if (!saved.ok()) {
        err << saved.error << '\n';
        return kExitFailure;
    }
    if (!saved.warning.isEmpty())
        err << saved.warning << '\n';
    // Only the target path is written to out; the caller chooses which stream that is.
    out << target << '\n';
    return 0;
}

} // namespace kakitori
