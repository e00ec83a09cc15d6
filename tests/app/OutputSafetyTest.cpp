// Subcommands that write files: never over their input or a device, never half a file, and a
// failed write is a failure.
#include "app/CommandLine.h"
#include "data/PageLine.h"
#include "data/ProblemFile.h"
#include "data/ProblemFileLock.h"

#include "CommandRun.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kakitori;

// The input itself, a FIFO and a directory are each given as the output of --pdf and of --trace.
// All six runs must be usage errors.
TEST(OutputSafety, RenderNeverWritesOverItsInputOrAPipe)
{
    TestFolder folder;
    const QString problem = folder.write(QStringLiteral("a.mojx"), cp932(kSampleLine) + "\r\n");
    const QByteArray before = folder.read(QStringLiteral("a.mojx"));
    const QString pipe = folder.path(QStringLiteral("pipe"));
    // The FIFO is checked afterwards with stat, to show it was not replaced by a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("sub")));

    for (const QString& output : {problem, pipe, folder.path(QStringLiteral("sub"))})
        for (const char* option : {"--pdf", "--trace"}) {
            SCOPED_TRACE(option + output.toStdString());
            const CommandRun r =
                runCommand({QStringLiteral("render"), problem, QStringLiteral("--sheet"),
                            QStringLiteral("writing"), QString::fromLatin1(option), output});
            EXPECT_EQ(r.code, kExitUsage);
            EXPECT_FALSE(r.err.isEmpty());
        }
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), before);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The folder does not exist, so the write fails. The failure is a single line that names the file.
TEST(OutputSafety, RenderIntoAMissingFolderSaysSoInOneLine)
{
    const CommandRun r =
        runCommand({QStringLiteral("render"), kSample, QStringLiteral("--sheet"),
                    QStringLiteral("three"), QStringLiteral("--all"), QStringLiteral("--pdf"),
                    QStringLiteral("/nonexistent/dir/a.pdf")});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("a.pdf")));
}

// SmallDisk mounts a 16 KiB volume. When it cannot mount, the test is skipped with the reason it
// gives.
TEST(OutputSafety, RenderOntoAFullDiskFailsAndLeavesNoFile)
{
    // Far smaller than either output of the sample's three-sheet set (a PDF of about 60 KiB).
    SmallDisk disk(16 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    for (const char* option : {"--pdf", "--trace"}) {
        SCOPED_TRACE(option);
        const QString output = disk.path(QStringLiteral("sheets.out"));
        const CommandRun r = runCommand(
            {QStringLiteral("render"), kSample, QStringLiteral("--sheet"), QStringLiteral("three"),
             QStringLiteral("--all"), QString::fromLatin1(option), output});
        EXPECT_EQ(r.code, kExitFailure);
        EXPECT_FALSE(r.err.isEmpty());
        // After the failed write no regular file may remain on the disk, neither a partial output
        // nor a temporary one.
        EXPECT_EQ(QDir(disk.path(QString())).entryList(QDir::Files), QStringList())
            << "no partial file is left";
    }
}

// The input is UTF-8 with a byte-order mark and LF line ends. The output must be cp932 with CR LF,
// and the out argument gets .mojx appended.
TEST(OutputSafety, ConvertSavesAsTheWindowSaves)
{
    TestFolder folder;
    // A file an editor of this machine saved: UTF-8 with a byte-order mark, LF line ends.
    const QString in = folder.write(QStringLiteral("edited.mojx"),
                                    "\xEF\xBB\xBF" + kSampleLine.toUtf8() + "\n二頁," + "\n");
    const CommandRun r =
        runCommand({QStringLiteral("convert"), in, folder.path(QStringLiteral("out"))});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, folder.path(QStringLiteral("out.mojx")) + u'\n') << "the suffix is added";
    EXPECT_EQ(folder.read(QStringLiteral("out.mojx")),
              cp932(kSampleLine) + "\r\n" + cp932(QStringLiteral("二頁,")) + "\r\n");

    // Converting onto an existing file keeps its previous content as the backup.
    const QByteArray first = folder.read(QStringLiteral("out.mojx"));
    // Converting a second file onto out.mojx moves the first result into outBK.mojx.
    const QString old =
        folder.write(QStringLiteral("old.moj"), cp932(QStringLiteral("旧,")) + "\r\n");
    ASSERT_EQ(
        runCommand({QStringLiteral("convert"), old, folder.path(QStringLiteral("out.mojx"))}).code,
        0);
    EXPECT_EQ(folder.read(QStringLiteral("outBK.mojx")), first);
    EXPECT_EQ(folder.read(QStringLiteral("out.mojx")), cp932(QStringLiteral("旧,")) + "\r\n");
}

// 𠮷 has no code page 932 form, so the save fails. The message contains 1頁 to locate the page, and
// no output is made.
TEST(OutputSafety, ConvertRefusesWhatTheSaveRefuses)
{
    TestFolder folder;
    const QString in =
        folder.write(QStringLiteral("in.mojx"),
                     QStringLiteral("頁,𠮷野家\n").toUtf8()); // no code page 932 form
    const CommandRun unencodable =
        runCommand({QStringLiteral("convert"), in, folder.path(QStringLiteral("out.mojx"))});
    EXPECT_EQ(unencodable.code, kExitFailure);
    EXPECT_TRUE(unencodable.err.contains(QStringLiteral("1頁")));
    EXPECT_FALSE(folder.exists(QStringLiteral("out.mojx")));

    const QByteArray before = folder.read(QStringLiteral("in.mojx"));
    // Converting a file onto itself is a usage error and leaves it unchanged. A missing input is a
    // failure, and a missing output argument is a usage error.
    EXPECT_EQ(runCommand({QStringLiteral("convert"), in, in}).code, kExitUsage);
    EXPECT_EQ(folder.read(QStringLiteral("in.mojx")), before);
    EXPECT_EQ(runCommand({QStringLiteral("convert"), folder.path(QStringLiteral("missing.mojx")),
                          folder.path(QStringLiteral("x.mojx"))})
                  .code,
              kExitFailure);
    EXPECT_EQ(runCommand({QStringLiteral("convert"), in}).code, kExitUsage);
}

// No command writes over one of its inputs through the backup a save makes of its output.
TEST(OutputSafety, NoOutputsBackupReplacesAnInput)
{
    // aBK.mojx is an input and is also the backup a save to a.mojx would make. Each command must
    // refuse with a usage error that names it and leave both files unchanged.
    TestFolder folder;
    const QByteArray input = cp932(kSampleLine) + "\r\n";
    const QByteArray target = cp932(QStringLiteral("元,")) + "\r\n";
    const QString a = folder.path(QStringLiteral("a.mojx"));
    const QString aBK = folder.path(QStringLiteral("aBK.mojx"));
    const QString b = folder.write(QStringLiteral("b.mojx"), input);
    const QStringList commands[] = {
        {QStringLiteral("convert"), aBK, a},
        {QStringLiteral("readings"), aBK, QStringLiteral("--write"), a},
        {QStringLiteral("join"), QStringLiteral("--force"), a, aBK, b},
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        // Both files are rewritten before each command, so every command starts from the same
        // state.
        folder.write(QStringLiteral("aBK.mojx"), input);
        folder.write(QStringLiteral("a.mojx"), target);
        const CommandRun r = runCommand(args);
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_TRUE(r.err.contains(QStringLiteral("aBK.mojx"))) << r.err.toStdString();
        EXPECT_EQ(folder.read(QStringLiteral("aBK.mojx")), input);
        EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), target);
    }
}

TEST(OutputSafety, UsageErrorsOfOutputsSayWhatIsWrongInOneLine)
{
    TestFolder folder;
    const QString in = folder.write(QStringLiteral("in.mojx"), cp932(kSampleLine) + "\r\n");
    const QString same = folder.path(QStringLiteral("x.out"));
    // An empty output name, and one path given to both --pdf and --trace.
    const QStringList cases[] = {
        {QStringLiteral("convert"), in, QString()},
        {QStringLiteral("readings"), in, QStringLiteral("--write"), QString()},
        {QStringLiteral("render"), in, QStringLiteral("--sheet"), QStringLiteral("writing"),
         QStringLiteral("--pdf"), same, QStringLiteral("--trace"), same},
        {QStringLiteral("paper"), QStringLiteral("ruled"), QStringLiteral("--pdf"), same,
         QStringLiteral("--trace"), same},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CommandRun r = runCommand(args);
        EXPECT_EQ(r.code, kExitUsage);
        // Two lines: the problem, then the pointer to --help.
        EXPECT_EQ(r.err.count(u'\n'), 2)
            << "the problem and where to read more: " << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("詳しくは kakitori --help\n")));
    }
    // Hidden is included so that an output named only ".mojx" would show up in the listing.
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("in.mojx")})
        << "nothing was written, no \".mojx\" of an empty name either";
}

TEST(OutputSafety, ReadingsWriteNamesItsOutputAsConvertDoes)
{
    TestFolder folder;
    const QString in = folder.write(QStringLiteral("in.mojx"), cp932(kSampleLine) + "\r\n");
    const CommandRun r = runCommand({QStringLiteral("readings"), in, QStringLiteral("--write"),
                                     folder.path(QStringLiteral("filled"))});
    // A failure whose message names MeCab means readings cannot run on this machine, so the test
    // is skipped.
    if (r.code == kExitFailure && r.err.contains(QStringLiteral("MeCab")))
        GTEST_SKIP() << r.err.toStdString();
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(folder.exists(QStringLiteral("filled.mojx")));
}

// A file a window holds open is written by no command: the window would save over it.
TEST(OutputSafety, AFileAWindowHoldsIsNotWritten)
{
    TestFolder folder;
    const QString in = folder.write(QStringLiteral("in.mojx"), cp932(kSampleLine) + "\r\n");
    const QByteArray held = cp932(QStringLiteral("開いている,")) + "\r\n";
    const QString open = folder.write(QStringLiteral("open.mojx"), held);
    // The test holds the lock as a window would. convert and join both fail with the held-file
    // message and leave the file unchanged. After release, convert succeeds.
    ProblemFileLock window;
    ASSERT_TRUE(window.hold(open));
    for (const QStringList& args :
         {QStringList{QStringLiteral("convert"), in, open},
          QStringList{QStringLiteral("join"), QStringLiteral("--force"), open, in, in}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CommandRun r = runCommand(args);
        EXPECT_EQ(r.code, kExitFailure);
        EXPECT_TRUE(r.err.contains(QStringLiteral("別のウィンドウで開かれています")));
        EXPECT_EQ(folder.read(QStringLiteral("open.mojx")), held);
    }
    window.release();
    EXPECT_EQ(runCommand({QStringLiteral("convert"), in, open}).code, 0) << "once it is closed";
}

// A cell far longer than any sheet prints (a damaged or hostile file) is kept byte for byte, and
// drawn only as far as a sheet reaches, so printing it stays quick.
TEST(OutputSafety, AnOverlongCellIsKeptWholeAndDrawnAsFarAsTheSheetReaches)
{
    TestFolder folder;
    Page page;
    page.heading = QStringLiteral("長い");
    page.font = QStringLiteral("@ＭＳ 明朝");
    // 200000 characters in the first word. convert must copy the line exactly, cp932 bytes and CR
    // LF included.
    page.rows[0][RowField::FirstWord] = QString(200000, u'山');
    const QByteArray bytes = cp932(joinPageLine(page)) + "\r\n";
    const QString in = folder.write(QStringLiteral("long.mojx"), bytes);

    ASSERT_EQ(
        runCommand({QStringLiteral("convert"), in, folder.path(QStringLiteral("copy.mojx"))}).code,
        0);
    EXPECT_EQ(folder.read(QStringLiteral("copy.mojx")), bytes);

    const CommandRun r = runCommand({QStringLiteral("render"), in, QStringLiteral("--sheet"),
                                     QStringLiteral("three"), QStringLiteral("--answers"),
                                     QStringLiteral("--trace"), QStringLiteral("-")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The trace goes to standard output, so counting 山 there counts the characters drawn across
    // all sheets and keys of the three-sheet set.
    const qsizetype drawn = r.out.count(u'山');
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 20 * 1000) << "each sheet and key draws the word at most 1000 characters long";
}
