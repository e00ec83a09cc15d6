#include "app/CheckCommand.h"

#include "app/CommandLine.h"
#include "data/Problem.h"
#include "data/ProblemFile.h"
#include "kanji/TaughtKanji.h"

namespace kakitori {

int checkCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString file;
    QString grade;
    QString table = kNoTextbook;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--grade") || a == QStringLiteral("--table")) {
            if (i + 1 >= args.size())
                return usageError(err, QStringLiteral("%1 には値が必要です。").arg(a));
            (a == QStringLiteral("--grade") ? grade : table) = args[++i];
        } else if (a.startsWith(QStringLiteral("--")) || !file.isEmpty()) {
            return usageError(err, QStringLiteral("check には使えない引数です: %1").arg(a));
        } else {
            file = a;
        }
    }
    if (file.isEmpty() || grade.isEmpty())
        return usageError(err, QStringLiteral("check には FILE と --grade G を指定してください。"));
    bool ok = false;
    const int pupilsGrade = grade.toInt(&ok);
    if (!ok || pupilsGrade < 1 || pupilsGrade > 6)
        return usageError(err, QStringLiteral("--grade は 1 から 6 の学年です: %1").arg(grade));
    if (!textbookChoices().contains(table))
        return usageError(err, QStringLiteral("--table は %1 のどれかです: %2")
                                   .arg(textbookChoices().join(QStringLiteral("、")), table));

    const auto read = readProblemForCommand(file, err);
    if (!read)
        return kExitFailure;
    const Problem problem(read->lines);
    const TaughtKanji taught(GradeTables::builtIn(), table);
    bool found = false;
    for (int index = 0; index < problem.pageCount(); ++index) {
        for (const UntaughtKanji& k : untaughtKanji(problem.page(index), pupilsGrade, taught)) {
            found = true;
            out << index << '\t' << k.row << '\t' << rowFieldName(k.field) << '\t' << k.kanji
                << '\t' << k.grade << '\t' << kanjiPrintName(k.print) << '\n';
        }
    }
    return found ? kExitUntaughtKanji : 0;
}

} // namespace kakitori
