/*
 * Runs kakitori join. It parses OUT and the FILE list and checks OUT's name, that OUT is not an
 * input or held, and that it does not exist unless --force is given. It then appends each FILE's
 * lines in order, stopping at the first read error or overflow, and saves once at the end,
 * renumbering the headings when --number was given. Progress is shown per file on err.
 */
#include "app/JoinCommand.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "app/TerminalProgress.h"
#include "tools/FileJoin.h"

#include <QFileInfo>

#include <optional>

namespace kakitori {

const CommandSpec& joinCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("join"),
        {QStringLiteral("OUT"), QStringLiteral("FILE...")},
        QStringLiteral("join [--number SUFFIX] [--force] OUT FILE..."),
        QStringLiteral("FILE の頁を順に結合して OUT に保存する（--number:\n"
                       "見出しを全角の番号の逆順＋SUFFIX に）"),
        {
            {QStringLiteral("number"), QStringLiteral("SUFFIX"),
             QStringLiteral("見出しを全角の番号の逆順と SUFFIX（例: 級）にする")},
            {QStringLiteral("force"),
             {},
             QStringLiteral("OUT があっても置き換える（元のファイルはバックアップに残る）")},
        },
    };
    return spec;
}

int joinCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const auto arguments = parseCommand(joinCommandSpec(), args, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const CommandArguments& a = std::get<CommandArguments>(arguments);
    std::optional<QString> suffix;
    // isSet separates an empty "--number=" from no --number at all, so an empty suffix still
    // renumbers.
    if (a.isSet(QStringLiteral("number")))
        suffix = a.value(QStringLiteral("number"));
    const bool force = a.isSet(QStringLiteral("force"));
    QStringList paths = a.positional();
    // parseCommand has ensured at least two words, so paths keeps at least one FILE after OUT is
    // taken.
    const QString target = paths.takeFirst();
    if (!isProblemFilePath(target))
        return usageError(
            err, QStringLiteral("OUT は .moj か .mojx で終わる名前にしてください: %1").arg(target));
    if (const auto refusal = problemOutputRefusal(target, paths))
        return usageError(err, *refusal);
    if (refuseHeldOutput(target, err))
        return kExitFailure;
    // Checked before any FILE is read. With --force, an existing OUT is left to the writer and its
    // backup.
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
        // Progress is updated before the result is checked, so it counts the file that failed.
        progress.update(int(i + 1), int(paths.size()));
        if (!read.ok()) {
            err << read.error << '\n';
            return kExitFailure;
        }
        for (const QString& warning : read.warnings)
            err << warning << '\n';
        // Going over the limit refuses the whole join rather than truncating it.
        if (read.linesLeftOut) {
            err << QStringLiteral("「%1」で%2行を超えます。結合できるのは%2行までです。"
                                  "何も書いていません。")
                       .arg(path)
                       .arg(kMaxProblemLines)
                << '\n';
            return kExitFailure;
        }
    }
    // Reached when every FILE was read but none had a line.
    if (lines.isEmpty()) {
        err << QStringLiteral("FILE に頁がひとつもないため、何も書いていません。") << '\n';
        return kExitFailure;
    }
    // Renumbering is applied once to all the joined lines, after every file has been read.
    const ProblemSave saved =
        saveProblemFile(target, suffix ? renumberedLines(lines, *suffix) : lines);
    return reportProblemSave(saved, target, out, err);
}

} // namespace kakitori
