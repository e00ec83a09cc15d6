/*
 * Runs the check subcommand: it parses the words against its spec, requires a grade from 1 to 6
 * and a known textbook table, and reads the problem file. It then builds one TaughtKanji from the
 * built-in grade tables and that table, and passes every page to untaughtKanji with it. Each kanji
 * found is written as one TAB-separated line on out. The exit code is 3 when anything was found
 * and 0 when nothing was; a bad option returns the usage-error code and an unreadable file returns
 * kExitFailure.
 */
#include "app/CheckCommand.h"

#include "app/CommandLine.h"
#include "data/Problem.h"
#include "data/ProblemFile.h"
#include "kanji/TaughtKanji.h"

namespace kakitori {

// Built once, on the first call, and returned by reference. The command table and the usage text
// hold on to this same object.
const CommandSpec& checkCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("check"),
        {QStringLiteral("FILE")},
        QStringLiteral("check FILE --grade G [--table T]"),
        QStringLiteral("G年生がまだ習わない漢字をすべて 頁 TAB 行 TAB 欄 TAB\n"
                       "漢字 TAB 習う学年（0: 小学校外）TAB ruby（読みつき）か\n"
                       "bare（読みなし）で。見つかれば終了コード 3"),
        {
            {QStringLiteral("grade"), QStringLiteral("G"),
             QStringLiteral("児童の学年（1 から 6）")},
            {QStringLiteral("table"), QStringLiteral("T"),
             QStringLiteral("教科書会社の配当表（既定: 教科書指定なし）")},
        },
    };
    return spec;
}

int checkCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // parseCommand either returns an exit code, when it has already answered (for example with
    // help) or rejected the words, or returns the parsed arguments.
    const auto arguments = parseCommand(checkCommandSpec(), args, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const CommandArguments& a = std::get<CommandArguments>(arguments);
    const QString file = a[0];
    const QString grade = a.value(QStringLiteral("grade"));
    // Without --table the check uses kNoTextbook, which is the default named in the help text.
    const QString table =
        a.isSet(QStringLiteral("table")) ? a.value(QStringLiteral("table")) : kNoTextbook;
    if (!a.isSet(QStringLiteral("grade")))
        return usageError(err, QStringLiteral("check には --grade G を指定してください。"));
    bool ok = false;
    const int pupilsGrade = grade.toInt(&ok);
    // toInt fails on text such as "二" or "1.5". A number such as "7" parses but is outside the
    // range, so both cases get the same usage error.
    if (!ok || pupilsGrade < 1 || pupilsGrade > 6)
        return usageError(err, QStringLiteral("--grade は 1 から 6 の学年です: %1").arg(grade));
    // The error lists every accepted table, joined with "、", followed by the value that was given.
    if (!textbookChoices().contains(table))
        return usageError(err, QStringLiteral("--table は %1 のどれかです: %2")
                                   .arg(textbookChoices().join(QStringLiteral("、")), table));

    const auto read = readProblemForCommand(file, err);
    if (!read)
        return kExitFailure;
    const Problem problem(read->lines);
    const TaughtKanji taught(GradeTables::builtIn(), table);
    // Pages are counted from 0 in the output, the same INDEX that the page subcommand takes.
    bool found = false;
    for (int index = 0; index < problem.pageCount(); ++index) {
        for (const UntaughtKanji& k : untaughtKanji(problem.page(index), pupilsGrade, taught)) {
            found = true;
            out << index << '\t' << k.row << '\t' << rowFieldName(k.field) << '\t' << k.kanji
                << '\t' << k.grade << '\t' << kanjiPrintName(k.print) << '\n';
        }
    }
    // An unreadable file has already returned kExitFailure, so 3 here always means that the file
    // was read and some kanji was found.
    return found ? kExitUntaughtKanji : 0;
}

} // namespace kakitori
