/*
 * Runs two lookup commands over the built-in grade tables: kanji prints the rows of one table for
 * one grade, and search prints the kanji whose reading begins with a text. Both parse through
 * their spec, which ensures two words, check those words themselves, and print one line per result
 * on out.
 */
#include "app/KanjiCommands.h"

#include "app/CommandLine.h"
#include "kanji/ReadingSearch.h"

namespace kakitori {

const CommandSpec& kanjiCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("kanji"),
        {QStringLiteral("TABLE"), QStringLiteral("GRADE")},
        QStringLiteral("kanji TABLE GRADE"),
        QStringLiteral("その学年の配当表の行（TABLE: 光村図書20 など）"),
        {},
    };
    return spec;
}

const CommandSpec& searchCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("search"),
        {QStringLiteral("on|kun"), QStringLiteral("TEXT")},
        QStringLiteral("search on|kun TEXT"),
        QStringLiteral("読みの始め（ひらがなかカタカナ）で漢字を探す"),
        {},
    };
    return spec;
}

int kanjiCommand(const QStringList& words, QTextStream& out, QTextStream& err)
{
    const auto arguments = parseCommand(kanjiCommandSpec(), words, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const QStringList& args = std::get<CommandArguments>(arguments).positional();
    // TABLE must match one of textbookChoices() exactly, and the message lists every choice.
    if (!textbookChoices().contains(args[0]))
        return usageError(err, QStringLiteral("TABLE は %1 のどれかです: %2")
                                   .arg(textbookChoices().join(QStringLiteral(", ")), args[0]));
    bool isNumber = false;
    // toInt refuses "2a" and the empty word. "-1" arrives here as a word thanks to the number
    // mark, and the range check refuses it.
    const int grade = args[1].toInt(&isNumber);
    if (!isNumber || grade < 1 || grade > 6)
        return usageError(err, QStringLiteral("GRADE は 1 から 6 の学年です: %1").arg(args[1]));
    // The grade goes back as a string through QString::number, so "03" is looked up as "3".
    for (const QString& row : GradeTables::builtIn().gradeRows(args[0], QString::number(grade)))
        out << row << '\n';
    return 0;
}

int searchCommand(const QStringList& words, QTextStream& out, QTextStream& err)
{
    const auto arguments = parseCommand(searchCommandSpec(), words, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const QStringList& args = std::get<CommandArguments>(arguments).positional();
    if (args[0] != QStringLiteral("on") && args[0] != QStringLiteral("kun"))
        return usageError(err,
                          QStringLiteral("search の最初の語は on か kun です: %1").arg(args[0]));
    const ReadingKind kind = args[0] == QStringLiteral("on") ? ReadingKind::On : ReadingKind::Kun;
    const ReadingSearch search = searchReadings(GradeTables::builtIn(), kind, args[1]);
    // The search's own reason is appended right after the message that names TEXT.
    if (search.error)
        return usageError(err, QStringLiteral("TEXT「%1」は検索に使えません。").arg(args[1]) +
                                   *search.error);
    // Each match is one tab-separated line: the kanji, its tooltip, its grade.
    for (const ReadingMatch& m : search.matches)
        out << m.kanji << '\t' << m.tooltip << '\t' << m.grade << '\n';
    return 0;
}

} // namespace kakitori
