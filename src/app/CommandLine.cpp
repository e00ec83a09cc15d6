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
#include <map>

namespace kakitori {

namespace {

struct Streams {
    QTextStream& out;
    QTextStream& err;
};

int pagesCommand(Streams io, const QStringList& args)
{
    if (args.size() != 1)
        return usageError(io.err, QStringLiteral("pages には FILE をひとつ指定してください。"));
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

QString pageJson(const Page& page)
{
    QStringList rows;
    for (const Row& row : page.rows)
        rows.append(jsonStringArray(QStringList(row.fields.begin(), row.fields.end())));
    return QStringLiteral("{\"heading\":%1,\"font\":%2,\"rows\":[%3]}")
        .arg(jsonString(page.heading), jsonString(page.font), rows.join(QLatin1Char(',')));
}

int pageCommand(Streams io, const QStringList& args)
{
    if (args.size() != 2)
        return usageError(io.err, QStringLiteral("page には FILE と INDEX を指定してください。"));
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
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    return ::poll(&out, 1, 0) == 1 && (out.revents & POLLERR);
}

using Command = std::function<int(Streams, const QStringList&)>;

const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> table = {
        {QStringLiteral("pages"), pagesCommand},
        {QStringLiteral("page"), pageCommand},
        {QStringLiteral("kanji"),
         [](Streams io, const QStringList& args) { return kanjiCommand(args, io.out, io.err); }},
        {QStringLiteral("search"),
         [](Streams io, const QStringList& args) { return searchCommand(args, io.out, io.err); }},
        {QStringLiteral("render"),
         [](Streams io, const QStringList& args) { return renderCommand(args, io.out, io.err); }},
        {QStringLiteral("paper"),
         [](Streams io, const QStringList& args) { return paperCommand(args, io.out, io.err); }},
        {QStringLiteral("convert"),
         [](Streams io, const QStringList& args) { return convertCommand(args, io.out, io.err); }},
        {QStringLiteral("join"),
         [](Streams io, const QStringList& args) { return joinCommand(args, io.out, io.err); }},
        {QStringLiteral("readings"),
         [](Streams io, const QStringList& args) {
             return readingsCommand(args, io.out, io.err, MecabReadings::shared());
         }},
        {QStringLiteral("check"),
         [](Streams io, const QStringList& args) { return checkCommand(args, io.out, io.err); }},
        {QStringLiteral("--version"),
         [](Streams io, const QStringList&) {
             io.out << versionText() << '\n';
             return 0;
         }},
        {QStringLiteral("--help"),
         [](Streams io, const QStringList&) {
             const QString guide = userGuidePath();
             io.out << usageText() << '\n'
                    << QStringLiteral("使い方の説明: %1")
                           .arg(guide.isEmpty() ? QStringLiteral("（見つかりません）") : guide)
                    << '\n';
             return 0;
         }},
    };
    return table;
}

} // namespace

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

int usageError(QTextStream& err, const QString& problem)
{
    err << problem << '\n' << QStringLiteral("詳しくは kakitori --help") << '\n';
    return kExitUsage;
}

std::optional<int> desktopStartRefusal(const QStringList& args, bool hasDisplay, QTextStream& err)
{
    if (args.size() > 1)
        return usageError(err, QStringLiteral("画面は FILE をひとつだけ開けます。"));
    // A word that is neither a subcommand nor a file is most likely a mistyped subcommand.
    if (args.size() == 1 && !QFileInfo::exists(args[0]) &&
        (args[0].startsWith(QLatin1Char('-')) || !isProblemFilePath(args[0])))
        return usageError(err, QStringLiteral("分からないコマンドです: %1").arg(args[0]));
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
    return commands().contains(name);
}

QString rowFieldName(RowField field)
{
    static const std::array<QString, kRowFieldCount> names = {
        QStringLiteral("lead"),   QStringLiteral("word1"), QStringLiteral("reading1"),
        QStringLiteral("middle"), QStringLiteral("word2"), QStringLiteral("reading2"),
        QStringLiteral("tail")};
    return names[static_cast<int>(field)];
}

QString versionText()
{
    return QStringLiteral("kakitori ") + programVersion();
}

QString usageText()
{
    return QStringLiteral(
        "使い方:\n"
        "  kakitori [FILE]              画面を開く（FILE を開いた状態で）\n"
        "  kakitori --version           版を表示する\n"
        "  kakitori --help              この使い方を表示する\n"
        "  kakitori pages FILE          頁ごとに 番号 TAB 見出し TAB 項目数\n"
        "  kakitori page FILE INDEX     INDEX 番目（0 から）の頁を JSON で\n"
        "  kakitori render FILE --sheet KIND [--page N | --all] [--font NAME]\n"
        "                  [--size PT] [--no-frames] [--two-sheet] [--narrow] [--answers]\n"
        "                  [--pdf OUT] [--trace OUT] [--printer QUEUE]\n"
        "                               KIND: writing, practice, reading, sentence, three\n"
        "  kakitori paper KIND [options] [--font NAME] [--pdf OUT] [--trace OUT]\n"
        "                  [--printer QUEUE]   （QUEUE が空なら既定のプリンター）\n"
        "                  practice-book --kanji K [--stroke-order] [--answers]\n"
        "                  list-table [--table T --grade G]\n"
        "                  manuscript [--grid 20|16|14|12|10] [--paper a4|b4] [--guides]\n"
        "                             [--no-ruby] [--title TEXT] [--words FILE --page N]\n"
        "                             [--colour 0xBBGGRR]\n"
        "                  ruled [--lines N] [--guides] [--title TEXT]\n"
        "                               漢字練習帳・漢字一覧表・原稿用紙・罫線用紙を作る\n"
        "  kakitori kanji TABLE GRADE   その学年の配当表の行（TABLE: 光村図書20 など）\n"
        "  kakitori search on|kun TEXT  読みの始め（ひらがなかカタカナ）で漢字を探す\n"
        "  kakitori convert IN OUT      問題ファイルを画面の保存と同じ形で OUT に保存する\n"
        "  kakitori join [--number SUFFIX] [--force] OUT FILE...\n"
        "                               FILE の頁を順に結合して OUT に保存する（--number:\n"
        "                               見出しを全角の番号の逆順＋SUFFIX に）\n"
        "  kakitori readings FILE [--page N] [--write OUT]\n"
        "                               読みが空の語ごとに 頁 TAB 行 TAB 欄 TAB 語 TAB 読みの案\n"
        "                               （--write: 読みを入れた写しを OUT に保存する）\n"
        "  kakitori check FILE --grade G [--table T]\n"
        "                               G年生がまだ習わない漢字をすべて 頁 TAB 行 TAB 欄 TAB\n"
        "                               漢字 TAB 習う学年（0: 小学校外）TAB ruby（読みつき）か\n"
        "                               bare（読みなし）で。見つかれば終了コード 3\n");
}

std::optional<int> runSubcommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty())
        return std::nullopt;
    const auto command = commands().find(args[0]);
    if (command == commands().end())
        return std::nullopt;
    int code = command->second(Streams{out, err}, args.mid(1));
    errno = 0;
    out.flush();
    // A full disk or a closed pipe behind standard output: what was asked for did not arrive.
    // A reader that closed the pipe has all it wanted: the program ends quietly, as a failure.
    if (out.status() != QTextStream::Ok) {
        const int error = errno;
        if (error != EPIPE && !standardOutputReaderGone())
            err << QStringLiteral("結果を標準出力に書けませんでした%1。")
                       .arg(error == 0 ? QString()
                                       : QStringLiteral("（%1）").arg(systemErrorText(error)))
                << '\n';
        code = kExitFailure;
    }
    err.flush();
    return code;
}

} // namespace kakitori
