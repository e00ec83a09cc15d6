/*
 * Tests of the kakitori command line, mostly through runCommand, which returns the exit code
 * (empty when the desktop application would start) and the text written to standard output and
 * standard error. Listing and page commands are checked on the sample file and on an old-format
 * file with characters that need escaping. Help, version and usage errors are checked for their
 * exact first line and stream, and each command's usage against its CommandSpec table. Render is
 * checked through its JSON trace, kanji and search through their printed lines, and the desktop
 * start through desktopStartRefusal.
 */
#include "app/CommandLine.h"
#include "app/CheckCommand.h"
#include "app/ConvertCommand.h"
#include "app/JoinCommand.h"
#include "app/KanjiCommands.h"
#include "app/PaperCommand.h"
#include "app/ReadingsCommand.h"
#include "app/RenderCommand.h"
#include "data/ProblemFile.h"
#include "data/ProgramInfo.h"

#include "CommandRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kakitori;

// The sample has four pages of 73 fields each; every line is index, heading and field count
// separated by tabs.
TEST(CommandLine, PagesListsIndexHeadingAndFieldCount)
{
    const CommandRun r = runCommand({QStringLiteral("pages"), kSample});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, QStringLiteral("0\tサンプル\t73\n1\t二年生　一\t73\n2\t二年生　二\t73\n"
                                    "3\t二年生　三\t73\n"));
    EXPECT_TRUE(r.err.isEmpty());
}

// Page 0 has four filled rows and then empty ones, each row an array of seven fields.
TEST(CommandLine, PageIsJsonInFieldOrder)
{
    const CommandRun r = runCommand({QStringLiteral("page"), kSample, QStringLiteral("0")});
    EXPECT_EQ(r.code, 0);
    const QString empty = QStringLiteral(",[\"\",\"\",\"\",\"\",\"\",\"\",\"\"]");
    QString expected = QStringLiteral(
        "{\"heading\":\"サンプル\",\"font\":\"@ＤＦＧ教科書体W4\",\"rows\":["
        "[\"むこうの\",\"筆丸\",\"ふでまる\",\"さん\",\"採用\",\"さいよう\",\"いただき\"],"
        "[\"ありがとう\",\"御\",\"ご\",\"ざいます\",\"\",\"\",\"\"],"
        "[\"\",\"試\",\"ため\",\"しに\",\"印字\",\"いんじ\",\"もしくは\"],"
        "[\"ファイルの\",\"保存\",\"ほぞん\",\"をお試しください\",\"\",\"\",\"\"]");
    // Six empty rows follow the four filled ones, ten rows in all.
    for (int i = 0; i < 6; ++i)
        expected += empty;
    EXPECT_EQ(r.out, expected + QStringLiteral("]}\n"));
}

TEST(CommandLine, OldVersionFileAndEscapes)
{
    TestFolder folder;
    // Forty-three empty fields, one comma-joined CR LF line: field 0 is read as the heading, field
    // 3 as a kanji and field 42 as the font.
    QStringList fields(43);
    fields[0] = QStringLiteral("引用\"と\\");
    fields[3] = QStringLiteral("字");
    fields[42] = QStringLiteral("ＭＳ 明朝");
    const QString path = folder.write(QStringLiteral("old.moj"), cp932(fields.join(u',')) + "\r\n");
    // The heading holds a quote and a backslash; pages leaves the quote and doubles the backslash.
    EXPECT_EQ(runCommand({QStringLiteral("pages"), path}).out,
              QStringLiteral("0\t引用\"と\\\\\t43\n"))
        << "a backslash is escaped, so that an escaped control character reads as one";
    // A tab and a form feed in the heading are printed as \t and \f, so the line keeps exactly
    // three tab-separated columns.
    fields[0] = QStringLiteral("タブ\tと改ページ\f");
    folder.write(QStringLiteral("old.moj"), cp932(fields.join(u',')) + "\r\n");
    EXPECT_EQ(runCommand({QStringLiteral("pages"), path}).out,
              QStringLiteral("0\tタブ\\tと改ページ\\f\t43\n"))
        << "one line of three columns";
    // The first heading again, this time through page's JSON, where the quote and the backslash
    // are both escaped.
    fields[0] = QStringLiteral("引用\"と\\");
    folder.write(QStringLiteral("old.moj"), cp932(fields.join(u',')) + "\r\n");
    const CommandRun r = runCommand({QStringLiteral("page"), path, QStringLiteral("0")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(
        r.out.startsWith(QStringLiteral("{\"heading\":\"引用\\\"と\\\\\",\"font\":\"ＭＳ 明朝\","
                                        "\"rows\":[[\"\",\"字\",\"\",\"\",\"\",\"\",\"\"]")))
        << r.out.toStdString();
}

// --version prints kakitori and the program version; --help names every subcommand with its
// kakitori prefix and says where the guide is.
TEST(CommandLine, VersionAndHelp)
{
    const CommandRun version = runCommand({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kakitori ")));
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("kakitori ") + programVersion());
    const CommandRun help = runCommand({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.err.isEmpty());
    // Every subcommand is named, and where the guide is.
    for (const char* name : {"pages", "page", "render", "paper", "kanji", "search", "convert",
                             "join", "readings", "check", "--version"})
        EXPECT_TRUE(help.out.contains(QStringLiteral("kakitori ") + QLatin1String(name))) << name;
    EXPECT_TRUE(help.out.contains(QStringLiteral("使い方の説明: ")));
}

// Help and version anywhere; a usage error in two lines, the first naming the word at fault.
TEST(CommandLine, AnswersHelpVersionAndUsageErrorsInTheirFirstLine)
{
    // The expected first line of every version case.
    const QString version = QStringLiteral("kakitori ") + programVersion();
    // The spaced option form runs first; its first output line is what the --opt=value and
    // single-dash cases must print.
    const QStringList spaced{QStringLiteral("render"),  kSample,
                             QStringLiteral("--sheet"), QStringLiteral("writing"),
                             QStringLiteral("--page"),  QStringLiteral("1"),
                             QStringLiteral("--trace"), QStringLiteral("-")};
    // Asserted, since later cases compare against this run's output.
    const CommandRun spacedRun = runCommand(spaced);
    ASSERT_EQ(spacedRun.code, 0) << spacedRun.err.toStdString();
    // The first line render prints for its own help, whether --help comes straight after render or
    // -h after its file.
    const QString renderUsage = QStringLiteral(
        "使い方: kakitori render FILE --sheet KIND [--page N | --all] [--font NAME] [--size PT]");

    // Out or Err picks which stream's first line a case compares.
    enum Stream { Out, Err };
    struct Case {
        const char* name;
        QStringList args;
        int code;
        Stream stream;
        QString firstLine;
    } cases[] = {
        {"-h", {QStringLiteral("-h")}, 0, Out, QStringLiteral("使い方:")},
        {"--help", {QStringLiteral("--help")}, 0, Out, QStringLiteral("使い方:")},
        {"-v", {QStringLiteral("-v")}, 0, Out, version},
        {"--version", {QStringLiteral("--version")}, 0, Out, version},
        {"render --help",
         {QStringLiteral("render"), QStringLiteral("--help")},
         0,
         Out,
         renderUsage},
        {"render -h after its file",
         {QStringLiteral("render"), kSample, QStringLiteral("-h")},
         0,
         Out,
         renderUsage},
        {"check --version",
         {QStringLiteral("check"), QStringLiteral("--version")},
         0,
         Out,
         version},
        {"--opt=value as well as --opt value",
         {QStringLiteral("render"), kSample, QStringLiteral("--sheet=writing"),
          QStringLiteral("--page=1"), QStringLiteral("--trace=-")},
         0,
         Out,
         spacedRun.out.section(u'\n', 0, 0)},
        {"a single dash takes the long name",
         {QStringLiteral("render"), kSample, QStringLiteral("-sheet"), QStringLiteral("writing"),
          QStringLiteral("-page"), QStringLiteral("1"), QStringLiteral("-trace"),
          QStringLiteral("-")},
         0,
         Out,
         spacedRun.out.section(u'\n', 0, 0)},
        {"a negative INDEX is a number, not an option",
         {QStringLiteral("page"), kSample, QStringLiteral("-1")},
         kExitFailure,
         Err,
         QStringLiteral("INDEX -1 の頁はありません（このファイルは4頁、INDEX は 0 から3）。")},
        {"unknown subcommand",
         {QStringLiteral("rendr")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: 不明なコマンド rendr です。")},
        {"unknown option of a subcommand",
         {QStringLiteral("render"), kSample, QStringLiteral("--shet"), QStringLiteral("writing"),
          QStringLiteral("--trace"), QStringLiteral("-")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: 不明なオプション --shet です。")},
        {"unknown option with a value and one dash",
         {QStringLiteral("render"), kSample, QStringLiteral("-shet=writing")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: 不明なオプション -shet です。")},
        {"an unknown option holding a line break",
         {QStringLiteral("render"), QStringLiteral("--sh\net")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: 不明なオプション --sh et です。")},
        {"unknown option without a subcommand",
         {QStringLiteral("--shet")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: 不明なオプション --shet です。")},
        {"missing value",
         {QStringLiteral("render"), kSample, QStringLiteral("--trace"), QStringLiteral("-"),
          QStringLiteral("--sheet")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: --sheet には値が必要です。")},
        {"a value for a flag",
         {QStringLiteral("render"), kSample, QStringLiteral("--sheet"), QStringLiteral("writing"),
          QStringLiteral("--all=yes"), QStringLiteral("--trace"), QStringLiteral("-")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: --all は値を取りません: --all=yes")},
        {"extra argument",
         {QStringLiteral("pages"), kSample, QStringLiteral("extra")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: 余分な引数 extra です。")},
        {"extra file for the window",
         {kSample, QStringLiteral("b.mojx")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: 余分な引数 b.mojx です。")},
        {"missing arguments",
         {QStringLiteral("page")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: page には FILE と INDEX を指定してください。")},
        {"missing required option",
         {QStringLiteral("render"), kSample, QStringLiteral("--trace"), QStringLiteral("-")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: render には --sheet KIND を指定してください。")},
        {"bad value",
         {QStringLiteral("render"), kSample, QStringLiteral("--sheet=poster"),
          QStringLiteral("--trace=-")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: --sheet は writing, practice, reading, sentence, three のどれか"
                        "です: poster")},
        {"an option of another kind of paper",
         {QStringLiteral("paper"), QStringLiteral("ruled"), QStringLiteral("--grid=20"),
          QStringLiteral("--trace=-")},
         kExitUsage,
         Err,
         QStringLiteral("kakitori: --grid は paper ruled には使えません。")},
    };
    // A usage error must be exactly its first line and the pointer to --help on standard error,
    // with nothing on standard output; output expected on standard output must leave standard
    // error empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun r = runCommand(c.args);
        // None of these arguments may start the desktop, so a missing code stops the case.
        ASSERT_TRUE(r.code.has_value());
        EXPECT_EQ(*r.code, c.code) << r.err.toStdString();
        const QString& text = c.stream == Out ? r.out : r.err;
        EXPECT_EQ(text.section(u'\n', 0, 0), c.firstLine) << text.left(300).toStdString();
        if (c.code == kExitUsage) {
            EXPECT_EQ(r.err, c.firstLine + QStringLiteral("\n詳しくは kakitori --help\n"))
                << "exactly two lines";
            EXPECT_TRUE(r.out.isEmpty());
        } else if (c.stream == Out) {
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
    // The --opt=value form must print the whole trace of the spaced form, not just its first line.
    EXPECT_EQ(runCommand(QStringList{spaced[0], spaced[1], QStringLiteral("--sheet=writing"),
                                     QStringLiteral("--page=1"), QStringLiteral("--trace=-")})
                  .out,
              spacedRun.out)
        << "both forms print the same";
}

// Each command's usage lists every option of its table, its synopsis names no other, and the
// usage of kakitori names every command.
TEST(CommandLine, EveryCommandsUsageShowsItsOptions)
{
    // The top-level usage must name every command on a line of its own.
    const QString usage = runCommand({QStringLiteral("--help")}).out;
    // Each command's help starts with its usage line and lists every option of its table after two
    // spaces.
    for (const CommandSpec* spec :
         {&renderCommandSpec(), &paperCommandSpec(), &kanjiCommandSpec(), &searchCommandSpec(),
          &convertCommandSpec(), &joinCommandSpec(), &readingsCommandSpec(), &checkCommandSpec()}) {
        SCOPED_TRACE(spec->name.toStdString());
        const CommandRun help = runCommand({spec->name, QStringLiteral("--help")});
        EXPECT_EQ(help.code, 0);
        EXPECT_TRUE(help.err.isEmpty());
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("使い方: kakitori ") + spec->name + u' '));
        EXPECT_TRUE(usage.contains(QStringLiteral("  kakitori ") + spec->name + u' '));
        // help and version are accepted by every command, so the synopsis may name them without
        // the table declaring them.
        QStringList declared{QStringLiteral("help"), QStringLiteral("version")};
        for (const OptionSpec& option : spec->options) {
            declared.append(option.name);
            EXPECT_TRUE(help.out.contains(QStringLiteral("  --") + option.name))
                << option.name.toStdString();
        }
        // Every --word in the synopsis must be declared; e.g. "--page N" captures page, which must
        // be in the table.
        static const QRegularExpression optionWord(QStringLiteral("--([a-z-]+)"));
        for (const auto& match : optionWord.globalMatch(spec->synopsis))
            EXPECT_TRUE(declared.contains(match.captured(1))) << match.captured(0).toStdString();
    }
    // pages and page have no spec in this list, but must still take -h with exit code 0.
    for (const char* name : {"pages", "page"})
        EXPECT_EQ(runCommand({QString::fromLatin1(name), QStringLiteral("-h")}).code, 0) << name;
}

// Every error leaves standard output empty and says something on standard error; an index that is
// not a number is a usage error, while 4 (the sample's indexes run 0 to 3) or -1 is a failure.
TEST(CommandLine, ErrorsAndUsage)
{
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"pages without file", {QStringLiteral("pages")}, kExitUsage},
        {"page without index", {QStringLiteral("page"), kSample}, kExitUsage},
        {"index not a number",
         {QStringLiteral("page"), kSample, QStringLiteral("one")},
         kExitUsage},
        {"index out of range",
         {QStringLiteral("page"), kSample, QStringLiteral("4")},
         kExitFailure},
        {"negative index", {QStringLiteral("page"), kSample, QStringLiteral("-1")}, kExitFailure},
        {"missing file",
         {QStringLiteral("pages"), QStringLiteral("/nonexistent.mojx")},
         kExitFailure},
    };
    for (const Case& c : cases) {
        const CommandRun r = runCommand(c.args);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
        EXPECT_FALSE(r.err.isEmpty()) << c.name;
    }
    // No arguments give no code, which is how runCommand says the desktop application would start.
    EXPECT_FALSE(runCommand({}).code.has_value()) << "no subcommand starts the desktop application";
}

// Writes the PDF and prints the trace on standard output as one JSON line per operation.
TEST(CommandLine, RenderWritesThePdfAndTheTraceOfTheWritingTest)
{
    TestFolder folder;
    const QString pdf = folder.path(QStringLiteral("w.pdf"));
    const CommandRun r =
        runCommand({QStringLiteral("render"), kSample, QStringLiteral("--sheet"),
                    QStringLiteral("writing"), QStringLiteral("--all"), QStringLiteral("--pdf"),
                    pdf, QStringLiteral("--trace"), QStringLiteral("-")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(folder.read(QStringLiteral("w.pdf")).startsWith("%PDF"));
    // No .part file may be left beside the finished PDF.
    EXPECT_FALSE(folder.exists(QStringLiteral("w.pdf.part")));
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // One page operation for each of the sample's four pages, and enddoc last.
    EXPECT_EQ(lines.filter(QStringLiteral("{\"op\":\"page\"")).size(), 4);
    EXPECT_EQ(lines.last(), QStringLiteral("{\"op\":\"enddoc\"}"));
    // --all prints every page in the first page's font: vertical, portrait.
    EXPECT_TRUE(lines.first().contains(QStringLiteral("\"orientation\":1")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"font\":\"@ＤＦＧ教科書体W4\"")));

    // The last sample page is in a horizontal font; --font overrides it.
    const CommandRun h =
        runCommand({QStringLiteral("render"), kSample, QStringLiteral("--sheet"),
                    QStringLiteral("writing"), QStringLiteral("--page"), QStringLiteral("3"),
                    QStringLiteral("--no-frames"), QStringLiteral("--trace"), QStringLiteral("-")});
    // Page 3 alone comes out with orientation 2 instead of the first page's 1, and --no-frames
    // leaves no box operation.
    EXPECT_TRUE(h.out.startsWith(QStringLiteral("{\"op\":\"page\",\"paper\":9,\"orientation\":2")));
    EXPECT_FALSE(h.out.contains(QStringLiteral("\"op\":\"box\"")));
}

// Each case follows render and the sample; a --printer with no name after it is a usage error,
// while a queue that does not exist is a failure.
TEST(CommandLine, RenderRefusesWhatItCannotDo)
{
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"no output", {QStringLiteral("--sheet"), QStringLiteral("writing")}, kExitUsage},
        {"unknown kind",
         {QStringLiteral("--sheet"), QStringLiteral("poster"), QStringLiteral("--trace"),
          QStringLiteral("-")},
         kExitUsage},
        {"page and all",
         {QStringLiteral("--sheet"), QStringLiteral("writing"), QStringLiteral("--page"),
          QStringLiteral("1"), QStringLiteral("--all"), QStringLiteral("--trace"),
          QStringLiteral("-")},
         kExitUsage},
        {"page out of range",
         {QStringLiteral("--sheet"), QStringLiteral("writing"), QStringLiteral("--page"),
          QStringLiteral("9"), QStringLiteral("--trace"), QStringLiteral("-")},
         kExitFailure},
        {"printer without its name",
         {QStringLiteral("--sheet"), QStringLiteral("writing"), QStringLiteral("--printer")},
         kExitUsage},
        {"a printer queue that does not exist",
         {QStringLiteral("--sheet"), QStringLiteral("writing"), QStringLiteral("--printer"),
          QStringLiteral("kakitori-no-such-queue")},
         kExitFailure},
    };
    for (const Case& c : cases) {
        const CommandRun r = runCommand(QStringList{QStringLiteral("render"), kSample} + c.args);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
        EXPECT_FALSE(r.err.isEmpty()) << c.name;
    }
}

// The table's grade 5 prints as 200 lines, of which exactly one holds 退.
TEST(CommandLine, KanjiPrintsAGradeOfATableAsStored)
{
    const CommandRun r =
        runCommand({QStringLiteral("kanji"), QStringLiteral("教育出版20"), QStringLiteral("5")});
    EXPECT_EQ(r.code, 0);
    const QStringList rows = r.out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 200);
    EXPECT_TRUE(rows.filter(QStringLiteral(",退,")).size() == 1)
        << "the grade 5 kanji among grade 6";

    const CommandRun kana = runCommand(
        {QStringLiteral("kanji"), QStringLiteral("教科書指定なし"), QStringLiteral("1")});
    EXPECT_TRUE(kana.out.startsWith(QStringLiteral("1,あ,あ,あ,00001\n")));
    // A grade that is not a number, or is outside 1 to 6, or is empty is a usage error naming the
    // range; so is an unknown table.
    for (const char* grade : {"abc", "0", "7", ""}) {
        const CommandRun bad = runCommand(
            {QStringLiteral("kanji"), QStringLiteral("光村図書20"), QString::fromUtf8(grade)});
        EXPECT_EQ(bad.code, kExitUsage) << grade;
        EXPECT_TRUE(bad.err.contains(QStringLiteral("1 から 6"))) << grade;
    }
    EXPECT_EQ(
        runCommand({QStringLiteral("kanji"), QStringLiteral("どこか"), QStringLiteral("1")}).code,
        kExitUsage);
}

// Search by kun reading まな puts 学 first, with its tooltip がく and grade 1; on reading し gives 121
// lines.
TEST(CommandLine, SearchPrintsKanjiTooltipAndGrade)
{
    const CommandRun r =
        runCommand({QStringLiteral("search"), QStringLiteral("kun"), QStringLiteral("まな")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("学\tがく\t1\n")));
    EXPECT_EQ(runCommand({QStringLiteral("search"), QStringLiteral("on"), QStringLiteral("し")})
                  .out.count(u'\n'),
              121);
    // A kind other than on or kun is a usage error, and a malformed pattern is one whose message
    // mentions the bracket.
    EXPECT_EQ(
        runCommand({QStringLiteral("search"), QStringLiteral("音"), QStringLiteral("し")}).code,
        kExitUsage);
    const CommandRun malformed =
        runCommand({QStringLiteral("search"), QStringLiteral("on"), QStringLiteral("[!")});
    EXPECT_EQ(malformed.code, kExitUsage);
    EXPECT_TRUE(malformed.err.contains(QStringLiteral("]")));
}

// Full-width and half-width katakana give exactly the hiragana search's output; romaji, ASCII or
// full-width, is refused with a usage error and no output.
TEST(CommandLine, SearchTakesKatakanaAsHiraganaAndRefusesRomaji)
{
    const CommandRun hiragana =
        runCommand({QStringLiteral("search"), QStringLiteral("on"), QStringLiteral("せい")});
    ASSERT_EQ(hiragana.code, 0);
    ASSERT_FALSE(hiragana.out.isEmpty());
    for (const char16_t* text : {u"セイ", u"ｾｲ"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        const CommandRun run =
            runCommand({QStringLiteral("search"), QStringLiteral("on"), QString::fromUtf16(text)});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, hiragana.out);
    }
    for (const char16_t* text : {u"sei", u"ｓｅｉ"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        const CommandRun run =
            runCommand({QStringLiteral("search"), QStringLiteral("on"), QString::fromUtf16(text)});
        EXPECT_EQ(run.code, kExitUsage);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(
            run.err.contains(QStringLiteral("読みはひらがなかカタカナで入力してください。")))
            << run.err.toStdString();
    }
}

// Writes to /dev/full fail, so pages must end in failure and name standard output in its error
// instead of reporting success.
TEST(CommandLine, AnOutputThatCouldNotBeWrittenIsAFailure)
{
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    QTextStream out(&full);
    QString errText;
    QTextStream err(&errText);
    EXPECT_EQ(runSubcommand({QStringLiteral("pages"), kSample}, out, err), kExitFailure);
    EXPECT_TRUE(errText.contains(QStringLiteral("標準出力")));
}

// desktopStartRefusal gives no code when the window may start and an exit code otherwise; only
// help and version print on standard output, and a refusal for want of a display points to
// kakitori render.
TEST(CommandLine, TheDesktopStartsOnlyWithADisplayAndAFileOrNothing)
{
    struct Case {
        const char* name;
        QStringList args;
        bool display;
        std::optional<int> code;
    } cases[] = {
        {"nothing, with a display", {}, true, std::nullopt},
        {"help, without a display", {QStringLiteral("-h")}, false, 0},
        {"version, without a display", {QStringLiteral("--version")}, false, 0},
        {"the sample, with a display", {kSample}, true, std::nullopt},
        {"a problem file not yet there", {QStringLiteral("new.mojx")}, true, std::nullopt},
        {"no display", {kSample}, false, kExitFailure},
        {"a mistyped subcommand", {QStringLiteral("pagse")}, false, kExitUsage},
        {"an unknown option", {QStringLiteral("--frobnicate")}, true, kExitUsage},
        {"two files", {kSample, kSample}, true, kExitUsage},
    };
    for (const Case& c : cases) {
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        EXPECT_EQ(desktopStartRefusal(c.args, c.display, out, err), c.code) << c.name;
        out.flush();
        // Output stays empty for every result except code 0, since an empty optional also differs
        // from 0.
        EXPECT_EQ(outText.isEmpty(), c.code != 0) << c.name;
        // Standard error stays empty only when the window starts or help or version is answered.
        EXPECT_EQ(errText.isEmpty(), !c.code.has_value() || c.code == 0) << c.name;
        if (c.code == kExitFailure) {
            EXPECT_TRUE(errText.contains(QStringLiteral("kakitori render"))) << c.name;
        }
    }
}

// --answers adds a second page after the sheet; the keyed trace holds a size 45 text in colour
// 255, which the plain trace never has.
TEST(CommandLine, RenderWithAnswersAddsARedKeyAfterTheSheet)
{
    const CommandRun plain =
        runCommand({QStringLiteral("render"), kSample, QStringLiteral("--sheet"),
                    QStringLiteral("writing"), QStringLiteral("--page"), QStringLiteral("1"),
                    QStringLiteral("--trace"), QStringLiteral("-")});
    const CommandRun keyed =
        runCommand({QStringLiteral("render"), kSample, QStringLiteral("--sheet"),
                    QStringLiteral("writing"), QStringLiteral("--page"), QStringLiteral("1"),
                    QStringLiteral("--answers"), QStringLiteral("--trace"), QStringLiteral("-")});
    ASSERT_EQ(keyed.code, 0) << keyed.err.toStdString();
    EXPECT_EQ(plain.out.count(QStringLiteral("\"op\":\"page\"")), 1);
    EXPECT_EQ(keyed.out.count(QStringLiteral("\"op\":\"page\"")), 2);
    EXPECT_FALSE(plain.out.contains(QStringLiteral("\"color\":255}")));
    EXPECT_TRUE(keyed.out.contains(QStringLiteral("\"size\":45,\"color\":255}")));
}
