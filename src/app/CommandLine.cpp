/*
 * Dispatches the command line. A table pairs each subcommand's CommandSpec with a function that
 * runs it. runSubcommand looks up the first word and passes it the rest; a word that names no
 * subcommand goes to the window's own spec, which answers help and version or rejects an unknown
 * word. Once a command has answered, runSubcommand flushes standard output and turns a failed
 * write into kExitFailure. The same file holds the pages and page subcommands and helpers shared
 * by the other commands: reading a problem file with its messages, field names, the usage text and
 * the check made before the window opens.
 */
#include "app/CommandLine.h"

#include "app/CheckCommand.h"
#include "app/ConvertCommand.h"
#include "app/JoinCommand.h"
#include "app/KanjiCommands.h"
#include "app/PaperCommand.h"
#include "app/ReadingsCommand.h"
#include "app/RenderCommand.h"
#include "data/JsonText.h"
#include "data/PageLine.h"
#include "data/ProblemFile.h"
#include "data/ProgramInfo.h"
#include "data/SystemError.h"
#include "data/UserGuideFile.h"
#include "kanji/MecabReadings.h"

#include <QFileInfo>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace kakitori {

namespace {

// Holds references only, so the caller's streams must outlive every command that is run with it.
struct Streams {
    QTextStream& out;
    QTextStream& err;
};

const CommandSpec& pagesCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("pages"),
        {QStringLiteral("FILE")},
        QStringLiteral("pages FILE"),
        QStringLiteral("頁ごとに 番号 TAB 見出し TAB 項目数"),
        {},
    };
    return spec;
}

const CommandSpec& pageCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("page"),
        {QStringLiteral("FILE"), QStringLiteral("INDEX")},
        QStringLiteral("page FILE INDEX"),
        QStringLiteral("INDEX 番目（0 から）の頁を JSON で"),
        {},
    };
    return spec;
}

// Works on the file's raw lines without building a Problem. The item count is the number of parts
// splitPageLine finds in each line, and the heading is escaped so that one page always stays on
// one output line.
int pagesCommand(Streams io, const QStringList& words)
{
    const auto arguments = parseCommand(pagesCommandSpec(), words, io.out, io.err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const QStringList& args = std::get<CommandArguments>(arguments).positional();
    const auto read = readProblemForCommand(args[0], io.err);
    if (!read)
        return kExitFailure;
    for (qsizetype i = 0; i < read->lines.size(); ++i) {
        const QString& line = read->lines[i].text;
        io.out << i << '\t' << lineEscaped(headingOfLine(line)) << '\t'
               << splitPageLine(line).size() << '\n';
    }
    return 0;
}

// Builds the JSON by hand: heading, font, and one string array per row with its fields in order.
// Ten rows give a "rows" value of ten inner arrays.
QString pageJson(const Page& page)
{
    QStringList rows;
    for (const Row& row : page.rows)
        rows.append(jsonStringArray(QStringList(row.fields.begin(), row.fields.end())));
    return QStringLiteral("{\"heading\":%1,\"font\":%2,\"rows\":[%3]}")
        .arg(jsonString(page.heading), jsonString(page.font), rows.join(QLatin1Char(',')));
}

// The INDEX is checked for being a number before the file is read and checked against the page
// count after. For example, "-1" parses but fails the range check, and in a file of 3 pages the
// message gives 0 to 2.
int pageCommand(Streams io, const QStringList& words)
{
    const auto arguments = parseCommand(pageCommandSpec(), words, io.out, io.err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const QStringList& args = std::get<CommandArguments>(arguments).positional();
    bool isNumber = false;
    const int index = args[1].toInt(&isNumber);
    if (!isNumber)
        return usageError(io.err,
                          QStringLiteral("INDEX は 0 から始まる頁の番号です: %1").arg(args[1]));
    const auto read = readProblemForCommand(args[0], io.err);
    if (!read)
        return kExitFailure;
    const qsizetype count = read->lines.size();
    if (index < 0 || index >= count) {
        io.err << QStringLiteral(
                      "INDEX %1 の頁はありません（このファイルは%2頁、INDEX は 0 から%3）。")
                      .arg(index)
                      .arg(count)
                      .arg(count - 1)
               << '\n';
        return kExitFailure;
    }
    io.out << pageJson(pageFromLine(read->lines[index].text)) << '\n';
    return 0;
}

// Standard output is a pipe whose reader has closed it.
bool standardOutputReaderGone()
{
    // A zero timeout makes poll only look and never wait. The write end of a pipe whose reader has
    // closed it reports POLLERR.
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    return ::poll(&out, 1, 0) == 1 && (out.revents & POLLERR);
}

using Run = std::function<int(Streams, const QStringList&)>;

// The spec is held by reference; every spec comes from a function-local static, so the reference
// stays valid for the whole run.
struct Command {
    const CommandSpec& spec;
    Run run;
};

// Every subcommand, in the order of the usage.
const std::vector<Command>& commands()
{
    // Built once. The lambdas adapt each command's (args, out, err) signature to Run; readings
    // also receives the shared MecabReadings.
    static const std::vector<Command> table = {
        {pagesCommandSpec(), pagesCommand},
        {pageCommandSpec(), pageCommand},
        {renderCommandSpec(),
         [](Streams io, const QStringList& args) { return renderCommand(args, io.out, io.err); }},
        {paperCommandSpec(),
         [](Streams io, const QStringList& args) { return paperCommand(args, io.out, io.err); }},
        {kanjiCommandSpec(),
         [](Streams io, const QStringList& args) { return kanjiCommand(args, io.out, io.err); }},
        {searchCommandSpec(),
         [](Streams io, const QStringList& args) { return searchCommand(args, io.out, io.err); }},
        {convertCommandSpec(),
         [](Streams io, const QStringList& args) { return convertCommand(args, io.out, io.err); }},
        {joinCommandSpec(),
         [](Streams io, const QStringList& args) { return joinCommand(args, io.out, io.err); }},
        {readingsCommandSpec(),
         [](Streams io, const QStringList& args) {
             return readingsCommand(args, io.out, io.err, MecabReadings::shared());
         }},
        {checkCommandSpec(),
         [](Streams io, const QStringList& args) { return checkCommand(args, io.out, io.err); }},
    };
    return table;
}

// A linear search by name that returns nullptr when no command matches. The window's spec has an
// empty name and is not in the table, so it is never found here.
const Command* findCommand(const QString& name)
{
    for (const Command& command : commands())
        if (command.spec.name == name)
            return &command;
    return nullptr;
}

// The usage of every command and where the guide is: what kakitori --help prints.
QString fullHelp()
{
    // An empty guide path is shown as "not found" rather than left blank.
    const QString guide = userGuidePath();
    return usageText() + QStringLiteral("使い方の説明: %1\n")
                             .arg(guide.isEmpty() ? QStringLiteral("（見つかりません）") : guide);
}

// kakitori without a subcommand: the window, with the FILE to open.
const CommandSpec& windowCommandSpec()
{
    // The name is empty, and fullHelp is given as this spec's help text, so -h without a
    // subcommand prints every command's usage.
    static const CommandSpec spec{
        {},
        {QStringLiteral("[FILE]")},
        QStringLiteral("[FILE]"),
        QStringLiteral("画面を開く（FILE を開いた状態で）"),
        {},
        fullHelp,
    };
    return spec;
}

// The words without a subcommand: -h, -v, a usage error, or nothing when they ask for the window.
std::optional<int> answerWithoutSubcommand(const QStringList& args, QTextStream& out,
                                           QTextStream& err)
{
    const auto arguments = parseCommand(windowCommandSpec(), args, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    // A word is reported as an unknown command only when no such file exists and isProblemFilePath
    // also rejects it.
    const CommandArguments& a = std::get<CommandArguments>(arguments);
    // A word that is neither a subcommand nor a file is most likely a mistyped subcommand.
    if (!a.positional().isEmpty() && !QFileInfo::exists(a[0]) && !isProblemFilePath(a[0]))
        return usageError(err, QStringLiteral("不明なコマンド %1 です。").arg(a[0]));
    return std::nullopt;
}

} // namespace

// Stops only on an error. Warnings are written to err and the read result is still returned.
std::optional<ProblemRead> readProblemForCommand(const QString& path, QTextStream& err)
{
    ProblemRead read = readProblemFile(path);
    if (!read.ok()) {
        err << read.error << '\n';
        return std::nullopt;
    }
    for (const QString& warning : read.warnings)
        err << warning << '\n';
    return read;
}

// The words are answered first, so -h, -v and usage errors work without a display. Only words that
// ask for the window are refused when there is no desktop.
std::optional<int> desktopStartRefusal(const QStringList& args, bool hasDisplay, QTextStream& out,
                                       QTextStream& err)
{
    if (const auto answered = answerWithoutSubcommand(args, out, err))
        return answered;
    if (!hasDisplay) {
        err << QStringLiteral("画面を開くにはデスクトップが必要です。画面なしで問題用紙を作るには "
                              "kakitori render FILE --sheet KIND --pdf OUT を使ってください。")
            << '\n';
        return kExitFailure;
    }
    return std::nullopt;
}

bool isSubcommand(const QString& name)
{
    return findCommand(name) != nullptr;
}

// Indexed by the enum's value, so the seven names must keep RowField's order. The check command
// prints these names in its field column.
QString rowFieldName(RowField field)
{
    static const std::array<QString, kRowFieldCount> names = {
        QStringLiteral("lead"),   QStringLiteral("word1"), QStringLiteral("reading1"),
        QStringLiteral("middle"), QStringLiteral("word2"), QStringLiteral("reading2"),
        QStringLiteral("tail")};
    return names[static_cast<int>(field)];
}

// The usage text is the window's line, then the fixed version and help lines, then each
// subcommand's lines in table order.
QString usageText()
{
    QString text = QStringLiteral("使い方:\n") + commandUsageLines(windowCommandSpec()) +
                   QStringLiteral("  kakitori --version, -v       版を表示する\n"
                                  "  kakitori --help, -h          この使い方を表示する\n"
                                  "  kakitori COMMAND --help      COMMAND の使い方を表示する\n");
    for (const Command& command : commands())
        text += commandUsageLines(command.spec);
    return text;
}

// Returns nullopt when the window should open: either with no words at all, or when the words
// without a subcommand ask for it.
std::optional<int> runSubcommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty())
        return std::nullopt;
    std::optional<int> answered;
    if (const Command* command = findCommand(args[0]))
        answered = command->run(Streams{out, err}, args.mid(1));
    else
        answered = answerWithoutSubcommand(args, out, err);
    if (!answered)
        return std::nullopt;
    int code = *answered;
    // errno is cleared before the flush so that a leftover value is not reported as the cause of a
    // failed write.
    errno = 0;
    out.flush();
    // A full disk or a closed pipe behind standard output: what was asked for did not arrive.
    // A reader that closed the pipe has all it wanted: the program ends quietly, as a failure.
    if (out.status() != QTextStream::Ok) {
        const int error = errno;
        // For example, in "kakitori pages FILE | head -1" head closes the pipe: the write fails
        // with EPIPE, no message is written, and the exit code becomes kExitFailure. When errno
        // stays 0, the message has no reason in brackets.
        if (error != EPIPE && !standardOutputReaderGone())
            err << QStringLiteral("結果を標準出力に書けませんでした%1。")
                       .arg(error == 0 ? QString()
                                       : QStringLiteral("（%1）").arg(systemErrorText(error)))
                << '\n';
        code = kExitFailure;
    }
    // err is flushed last so that every message has been written before the code returns.
    err.flush();
    return code;
}

} // namespace kakitori
