// The program itself against damaged and hostile input: every subcommand, run as a process on
// files no editor would write and on arguments no teacher would type, ends on its own with an
// exit code of its convention (0, 1, 2 or 3), a message and no crash; a save killed half way
// never leaves a torn problem file nor loses the version before it.
#include "data/PageLine.h"
#include "data/ProblemFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace kakitori;

// The program is run as its own process, from the path given at compile time by the
// KAKITORI_PROGRAM macro, so each case tests the built executable with its real argument parsing
// and exit codes.
const QString kProgram = QStringLiteral(KAKITORI_PROGRAM);

// The result of one run. If the run timed out and was killed, code stays -1 and err stays empty,
// so a hang fails the convention check below just as a crash does.
struct Outcome {
    bool finished = false; // ended by itself, not by a signal, within the time given
    int code = -1;
    QString err;
};

// Starts the program with args and waits up to milliseconds, two minutes by default. Standard
// input and output go to the null device, so no subcommand waits on a terminal or fills an unread
// pipe. Standard error stays captured for the checks. On timeout the child is killed and waited
// for again, so it does not outlive the test, and the default Outcome is returned.
Outcome run(const QStringList& args, int milliseconds = 120000)
{
    QProcess process;
    process.setProgram(kProgram);
    process.setArguments(args);
    // A subcommand that reads standard input sees end of file at once instead of blocking until
    // the time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    Outcome o;
    if (!process.waitForFinished(milliseconds)) {
        process.kill();
        process.waitForFinished();
        return o;
    }
    // A run ended by a signal reports CrashExit, so finished is false even though exitCode still
    // returns a number.
    o.finished = process.exitStatus() == QProcess::NormalExit;
    o.code = process.exitCode();
    // Only standard error is kept: it holds the message a failure must give and any sanitizer
    // report the check looks for.
    o.err = QString::fromUtf8(process.readAllStandardError());
    return o;
}

// The same seed gives the same bytes on every run, so a failing case can be reproduced.
// bounded(256) yields 0 to 255, so every byte value can appear, including NUL, CR and LF.
QByteArray randomBytes(quint32 seed, int size)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Joins the fields with commas, encodes them through cp932 and ends the line with CR LF, the form
// the saved files in the other tests have.
QByteArray lineOf(const QStringList& fields)
{
    return cp932(fields.join(u',')) + "\r\n";
}

// Files of every kind of damage a problem file can have, by name.
std::vector<std::pair<QString, QByteArray>> hostileFiles()
{
    // One page whose first row has a 100000-character cell and a 5000-character cell with empty
    // cells between them. The bom and overlong files are built from it.
    Page page;
    page.heading = QStringLiteral("見出し");
    page.font = QStringLiteral("@ＭＳ 明朝");
    page.rows[0] = Row{{QStringLiteral("あの"), QString(100000, u'山'), QString(), QString(),
                        QStringLiteral("川"), QString(5000, u'か'), QStringLiteral("。")}};
    // 260 short lines, more than the 201 that join accepts in JoinCommandTest.
    QByteArray manyLines;
    for (int i = 0; i < 260; ++i)
        manyLines += lineOf({QStringLiteral("頁%1").arg(i), QStringLiteral("字")});
    QByteArray controls = "\x01\x02\t\x1b[31m,\x7f\r\n";
    // Seeds 1, 2 and 3 make the three random files differ. In random-lines every NUL becomes LF,
    // giving many short garbage lines. nul.mojx passes its size of 9 explicitly, because a literal
    // with an embedded NUL would otherwise end at the NUL. bom.mojx cuts UTF-8 text after 300
    // characters, mid-line and with no line end. cr-only.mojx uses lone CR line ends.
    return {
        {QStringLiteral("empty.mojx"), {}},
        {QStringLiteral("random-small.mojx"), randomBytes(1, 300)},
        {QStringLiteral("random-large.mojx"), randomBytes(2, 400000)},
        {QStringLiteral("random-lines.mojx"), randomBytes(3, 5000).replace('\0', '\n')},
        {QStringLiteral("nul.mojx"), QByteArray("a,b\0c,d\r\n", 9)},
        {QStringLiteral("no-comma.mojx"), "headingonly\r\nanother\r\n"},
        {QStringLiteral("commas.mojx"), QByteArray(5000, ',') + "\r\n"},
        {QStringLiteral("bad-cp932.mojx"), "\x81\x7f\xff\xfe,\x82,\x80\xa0\r\n"},
        {QStringLiteral("bom.mojx"), "\xEF\xBB\xBF" + joinPageLine(page).left(300).toUtf8()},
        {QStringLiteral("cr-only.mojx"),
         lineOf({QStringLiteral("一")}).replace("\r\n", "\r") + "b,c\r"},
        {QStringLiteral("overlong.mojx"), cp932(joinPageLine(page)) + "\r\n"},
        {QStringLiteral("many-lines.mojx"), manyLines},
        {QStringLiteral("controls.mojx"), controls + controls},
        {QStringLiteral("only-newlines.mojx"), QByteArray(10000, '\n')},
    };
}

} // namespace

// Every hostile file, plus a folder, a missing path and a FIFO, goes to each subcommand that reads
// a problem file. Argument-level mistakes are then tried against the valid sample.
TEST(HostileInputs, EverySubcommandEndsWithAMessageAndNoCrash)
{
    TestFolder folder;
    QStringList inputs;
    for (const auto& [name, bytes] : hostileFiles())
        inputs.append(folder.write(name, bytes));
    // A folder with a problem-file suffix, where the program expects a regular file.
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("a-folder.mojx")));
    inputs.append(folder.path(QStringLiteral("a-folder.mojx")));
    inputs.append(folder.path(QStringLiteral("missing.mojx")));
    const QString fifo = folder.path(QStringLiteral("fifo.mojx"));
    // A FIFO with no writer. A subcommand that opened it for reading would block until run's time
    // limit and count as a hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    inputs.append(fifo);

    std::vector<QStringList> cases;
    for (const QString& in : inputs) {
        // All cases share one out and one trace path, and the runs go one after another. A later
        // case can therefore find a file an earlier one wrote.
        const QString out = folder.path(QStringLiteral("out.mojx"));
        const QString trace = folder.path(QStringLiteral("out.trace"));
        cases.push_back({QStringLiteral("pages"), in});
        // The indices are a valid first page, a far one, a negative one and a non-number.
        for (const char* index : {"0", "200", "-1", "x"})
            cases.push_back({QStringLiteral("page"), in, QString::fromLatin1(index)});
        for (const char* sheet : {"writing", "practice", "reading", "sentence", "three"})
            cases.push_back({QStringLiteral("render"), in, QStringLiteral("--sheet"),
                             QString::fromLatin1(sheet), QStringLiteral("--all"),
                             QStringLiteral("--answers"), QStringLiteral("--trace"), trace});
        cases.push_back({QStringLiteral("render"), in, QStringLiteral("--sheet"),
                         QStringLiteral("three"), QStringLiteral("--font"),
                         QStringLiteral("ＭＳ ゴシック"), QStringLiteral("--pdf"),
                         folder.path(QStringLiteral("out.pdf"))});
        cases.push_back({QStringLiteral("convert"), in, out});
        cases.push_back({QStringLiteral("readings"), in});
        cases.push_back(
            {QStringLiteral("check"), in, QStringLiteral("--grade"), QStringLiteral("3")});
        // --force keeps an out.mojx left by an earlier convert from stopping join before it reads
        // the inputs. Passing the same input twice also doubles its line count.
        cases.push_back({QStringLiteral("join"), QStringLiteral("--force"), out, in, in});
    }
    // The sample is valid, so these cases fail only on their arguments. They cover an unknown
    // sheet, a page far past the end, a negative and a huge size, a zero and a non-numeric line
    // count, a very long kanji list and title, empty and very long search terms, a grade out of
    // range, an unknown subcommand and an option with no subcommand.
    const QString sample = resourcePath(QStringLiteral("sample.mojx"));
    for (const QStringList& args : std::initializer_list<QStringList>{
             {QStringLiteral("render"), sample, QStringLiteral("--sheet"), QStringLiteral("x"),
              QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("render"), sample, QStringLiteral("--sheet"),
              QStringLiteral("writing"), QStringLiteral("--page"), QStringLiteral("99999"),
              QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("render"), sample, QStringLiteral("--sheet"),
              QStringLiteral("writing"), QStringLiteral("--size"), QStringLiteral("-5"),
              QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("render"), sample, QStringLiteral("--sheet"),
              QStringLiteral("writing"), QStringLiteral("--size"), QStringLiteral("100000"),
              QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("paper"), QStringLiteral("ruled"), QStringLiteral("--lines"),
              QStringLiteral("0"), QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("paper"), QStringLiteral("ruled"), QStringLiteral("--lines"),
              QStringLiteral("ten"), QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("paper"), QStringLiteral("manuscript"), QStringLiteral("--grid"),
              QStringLiteral("7"), QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("paper"), QStringLiteral("practice-book"), QStringLiteral("--kanji"),
              QString(3000, u'字'), QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("paper"), QStringLiteral("ruled"), QStringLiteral("--title"),
              QString(30000, u'題'), QStringLiteral("--trace"), QStringLiteral("-")},
             {QStringLiteral("kanji"), QStringLiteral("光村図書20"), QStringLiteral("9")},
             {QStringLiteral("search"), QStringLiteral("on"), QString()},
             {QStringLiteral("search"), QStringLiteral("kun"), QString(10000, u'あ')},
             {QStringLiteral("check"), sample, QStringLiteral("--grade"), QStringLiteral("7")},
             {QStringLiteral("nonsense")},
             {QStringLiteral("--sheet")},
         })
        cases.push_back(args);

    // A run counts as a crash when it was killed, ended by a signal, exited outside 0 to 3, or
    // printed text of a sanitizer report.
    int crashes = 0;
    for (const QStringList& args : cases) {
        const Outcome o = run(args);
        const bool conventional = o.finished && o.code >= 0 && o.code <= 3 &&
                                  !o.err.contains(QStringLiteral("Sanitizer")) &&
                                  !o.err.contains(QStringLiteral("runtime error"));
        if (!conventional)
            ++crashes;
        // Arguments and message are cut to 200 and 500 characters, because some arguments are tens
        // of thousands of characters long.
        EXPECT_TRUE(conventional) << args.join(u' ').left(200).toStdString() << " → " << o.code
                                  << ' ' << o.err.left(500).toStdString();
        // Only codes 1 and 2 must come with a message on standard error. Codes 0 and 3 are not
        // checked for one.
        if (o.code == 1 || o.code == 2) {
            EXPECT_FALSE(o.err.trimmed().isEmpty())
                << "a failure says why: " << args.join(u' ').left(200).toStdString();
        }
    }
    std::cout << "hostile inputs: " << cases.size() << " runs, " << crashes
              << " crashes or hangs\n";
}

// A save killed at any moment leaves the problem file as it was or as saved, never a mixture,
// and the version before it stays in the file or in its backup.
TEST(HostileInputs, ASaveKilledHalfWayLeavesNoTornFile)
{
    TestFolder folder;
    QByteArray big;
    // 201 pages, the most join accepts, each row's lead repeated ten times. The saved file is then
    // large enough that writing it takes time, so a kill can land in the middle of the write.
    for (int i = 0; i < 201; ++i) {
        Page page;
        page.heading = QStringLiteral("頁%1").arg(i);
        for (Row& row : page.rows)
            row[RowField::Lead] = QStringLiteral("きょうはいい天気です%1").arg(i).repeated(10);
        big += cp932(joinPageLine(page)) + "\r\n";
    }
    // convert copies source onto target. A complete save therefore makes target equal to big byte
    // for byte, which the check below relies on.
    const QString source = folder.write(QStringLiteral("source.mojx"), big);
    const QByteArray small = cp932(QStringLiteral("一頁,")) + "\r\n";
    const QString target = folder.path(QStringLiteral("target.mojx"));
    const QString backup = folder.path(QStringLiteral("targetBK.mojx"));
    // The fixed seed makes the kill times the same on every run.
    QRandomGenerator random(7);
    int killed = 0;
    const int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        // Each round resets target and backup to known contents, so each allowed state can be told
        // apart: target is small or big, and the backup is "older" or small.
        folder.write(QStringLiteral("target.mojx"), small);
        folder.write(QStringLiteral("targetBK.mojx"), "older\r\n");
        QProcess process;
        process.setProgram(kProgram);
        process.setArguments({QStringLiteral("convert"), source, target});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start();
        ASSERT_TRUE(process.waitForStarted());
        // Start-up takes most of the time; the kill lands before, during or after the save.
        if (!process.waitForFinished(int(random.bounded(70)))) {
            // The wait lasted 0 to 69 ms. kill sends SIGKILL on Unix, which the program cannot
            // catch, so no cleanup runs.
            process.kill();
            ++killed;
        }
        // The files are read only after the process is gone, so nothing is still writing them.
        process.waitForFinished();
        const QByteArray now = folder.read(QStringLiteral("target.mojx"));
        const QByteArray backupNow = folder.read(QStringLiteral("targetBK.mojx"));
        // Any target other than the old or the new content is a torn file.
        EXPECT_TRUE(now == small || now == big)
            << "round " << round << ": " << now.size() << " bytes";
        // The backup is either untouched or holds the previous target. A save moves small into the
        // backup, never part of big.
        EXPECT_TRUE(backupNow == "older\r\n" || backupNow == small) << "round " << round;
        // Small survives in at least one place: once target holds big, the backup must already
        // hold small.
        EXPECT_TRUE(now == small || backupNow == small) << "the version before is kept";
    }
    std::cout << "killed saves: " << killed << " of " << rounds << ", no torn file\n";
}
