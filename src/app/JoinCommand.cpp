#include "app/JoinCommand.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "app/TerminalProgress.h"
#include "tools/FileJoin.h"

#include <QFileInfo>

#include <optional>

namespace kakitori {

int joinCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    std::optional<QString> suffix;
    bool force = false;
    QStringList paths;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--number")) {
            if (i + 1 >= args.size())
                return usageError(err, QStringLiteral("--number には見出しの番号の後に付ける"
                                                      "文字（例: 級）が必要です。"));
            suffix = args[++i];
        } else if (a == QStringLiteral("--force")) {
            force = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            return usageError(err, QStringLiteral("join には使えない引数です: %1").arg(a));
        } else {
            paths.append(a);
        }
    }
    if (paths.size() < 2)
        return usageError(err, QStringLiteral("join には OUT と、結合する FILE を指定して"
                                              "ください。"));
    const QString target = paths.takeFirst();
    if (!isProblemFilePath(target))
        return usageError(
            err, QStringLiteral("OUT は .moj か .mojx で終わる名前にしてください: %1").arg(target));
    if (const auto refusal = problemOutputRefusal(target, paths))
        return usageError(err, *refusal);
    if (refuseHeldOutput(target, err))
        return kExitFailure;
    if (QFileInfo::exists(target) && !force) {
        err << QStringLiteral("「%1」はもうあります。置き換えるには --force を付けてください"
                              "（元のファイルはバックアップに残ります）。")
                   .arg(target)
            << '\n';
        return kExitFailure;
    }

    QList<TextLine> lines;
    TerminalProgress progress(err, QStringLiteral("結合中"), QStringLiteral("ファイル"),
                              TerminalProgress::standardErrorIsTerminal());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        const JoinRead read = appendProblemFile(lines, path);
        progress.update(int(i + 1), int(paths.size()));
        if (!read.ok()) {
            err << read.error << '\n';
            return kExitFailure;
        }
        for (const QString& warning : read.warnings)
            err << warning << '\n';
        if (read.linesLeftOut) {
            err << QStringLiteral("「%1」で%2行を超えます。結合できるのは%2行までです。"
                                  "何も書いていません。")
                       .arg(path)
                       .arg(kMaxProblemLines)
                << '\n';
            return kExitFailure;
        }
    }
    if (lines.isEmpty()) {
        err << QStringLiteral("FILE に頁がひとつもないため、何も書いていません。") << '\n';
        return kExitFailure;
    }
    const ProblemSave saved =
        saveProblemFile(target, suffix ? renumberedLines(lines, *suffix) : lines);
    return reportProblemSave(saved, target, out, err);
}

} // namespace kakitori
