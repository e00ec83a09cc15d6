// What every write of the tool does when the disk, the device or the path is not what it expects:
// a failure is reported and leaves the old file whole; it is never reported as done.
#include "data/ProblemFile.h"
#include "data/Settings.h"
#include "data/TextExport.h"
#include "data/TextFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kakitori;

namespace {

QList<TextLine> pagesOfSize(int pages, int lineBytes)
{
    QList<TextLine> lines;
    for (int p = 0; p < pages; ++p)
        lines.append({QStringLiteral("頁%1,").arg(p) + QString(lineBytes, QLatin1Char('a')), {}});
    return lines;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(FileWriting, PipesAreNeitherOpenedNorReplaced)
{
    TestFolder folder;
    const QString pipe = folder.path(QStringLiteral("pipe.mojx"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // Opening a pipe for reading would wait for a writer forever.
    EXPECT_FALSE(readProblemFile(pipe).ok());
    EXPECT_FALSE(readTextImport(pipe).ok());
    EXPECT_EQ(readSettings(pipe).fontName, defaultSettings().fontName);

    EXPECT_FALSE(writeFileAtomically(pipe, "x").isEmpty());
    EXPECT_FALSE(saveProblemFile(pipe, pagesOfSize(1, 10)).ok());
    EXPECT_FALSE(appendTextExport(pipe, QStringLiteral("山")).isEmpty());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the pipe is still a pipe";
}

TEST(FileWriting, TheBackupIsAsPrivateAsItsFile)
{
    TestFolder folder;
    const QString path = folder.write(QStringLiteral("private.mojx"), "old\r\n");
    const QString backup = folder.path(QStringLiteral("privateBK.mojx"));
    folder.write(QStringLiteral("privateBK.mojx"), "older\r\n");
    QFile::setPermissions(backup, QFileDevice::Permissions(0x6644)); // an old, readable backup
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));

    ASSERT_TRUE(saveProblemFile(path, pagesOfSize(1, 10)).ok());
    EXPECT_EQ(contentOf(backup), QByteArray("old\r\n"));
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                        QFileDevice::WriteOther;
    EXPECT_FALSE(QFileInfo(backup).permissions() & others);
    EXPECT_FALSE(QFileInfo(path).permissions() & others) << "the saved file keeps its own";
}

// Saves of varying size onto a disk with little room left: each either succeeds with the new
// content in place and the old one in the backup, or fails with a message that says so, the
// file and its backup both as they were. The old content is never lost.
TEST(FileWriting, AFullDiskNeverEndsInAHalfWrittenFileNorLosesTheOldContent)
{
    constexpr qint64 kDisk = 256 * 1024;
    SmallDisk disk(kDisk);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    disk.fill(24 * 1024);
    const QString path = disk.path(QStringLiteral("work.mojx"));
    const QString backup = disk.path(QStringLiteral("workBK.mojx"));
    int failures = 0;
    for (int step = 1; step <= 45; ++step) {
        SCOPED_TRACE(step);
        const QByteArray before = contentOf(path);
        const QByteArray backupBefore = contentOf(backup);
        const QList<TextLine> lines = pagesOfSize((step * 7) % 45 + 1, 300);
        const ProblemSave saved = saveProblemFile(path, lines);
        if (saved.ok()) {
            EXPECT_EQ(contentOf(path), encodeProblemLines(lines).bytes);
            if (step > 1) {
                EXPECT_TRUE(saved.backupWritten);
                EXPECT_EQ(contentOf(backup), before);
            }
        } else {
            ++failures;
            EXPECT_EQ(contentOf(path), before);
            EXPECT_EQ(contentOf(backup), backupBefore);
            EXPECT_TRUE(saved.error.contains(QStringLiteral("ディスクがいっぱいです")))
                << saved.error.toStdString();
        }
    }
    EXPECT_GT(failures, 0) << "the disk was meant to fill up";
    EXPECT_EQ(QDir(disk.path(QString()))
                  .entryList(QDir::Hidden | QDir::Files)
                  .filter(QStringLiteral("kakitori-")),
              QStringList())
        << "no temporary file is left behind";
}

// A save that cannot keep the old version in the backup does not replace the file; a save that
// fails keeps the older backup.
TEST(FileWriting, TheBackupIsReplacedOnlyBySaveThatSucceeds)
{
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    struct Case {
        const char* name;
        bool backupReadOnly;
        bool fileReadOnly;
    } cases[] = {{"read-only backup", true, false}, {"read-only file", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const QString path = folder.write(QStringLiteral("p.mojx"), "the 201 pages\r\n");
        const QString backup = folder.write(QStringLiteral("pBK.mojx"), "older\r\n");
        if (c.backupReadOnly) {
            ASSERT_TRUE(QFile::setPermissions(backup, readOnly));
        }
        if (c.fileReadOnly) {
            ASSERT_TRUE(QFile::setPermissions(path, readOnly));
        }
        const ProblemSave saved = saveProblemFile(path, pagesOfSize(1, 10));
        EXPECT_FALSE(saved.ok());
        EXPECT_FALSE(saved.error.contains(QStringLiteral("保存しました")));
        EXPECT_EQ(contentOf(path), QByteArray("the 201 pages\r\n"));
        EXPECT_EQ(contentOf(backup), QByteArray("older\r\n"));
    }
}

TEST(FileWriting, ASymbolicLinkKeepsPointingAtTheFileItNames)
{
    TestFolder folder;
    const QString target = folder.write(QStringLiteral("real.mojx"), "old\r\n");
    const QString link = folder.path(QStringLiteral("link.mojx"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(saveProblemFile(link, pagesOfSize(1, 3)).ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(target), encodeProblemLines(pagesOfSize(1, 3)).bytes);

    QFile::remove(target); // a link to nothing is not replaced by a file
    EXPECT_FALSE(writeFileAtomically(link, "x").isEmpty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(FileWriting, SettingsAndExportsOnAFullDiskKeepTheirOldContent)
{
    constexpr qint64 kDisk = 64 * 1024;
    SmallDisk disk(kDisk);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    const QString ini = disk.path(QStringLiteral("FM3.ini"));
    const QString exported = disk.path(QStringLiteral("board.txt"));
    Settings settings = defaultSettings();
    ASSERT_TRUE(writeSettings(ini, settings).isEmpty());
    ASSERT_TRUE(appendTextExport(exported, QStringLiteral("山,川,")).isEmpty());
    const QByteArray iniBefore = contentOf(ini);
    const QByteArray exportBefore = contentOf(exported);

    disk.fill(0);

    settings.fontName = QStringLiteral("@ＭＳ 明朝");
    EXPECT_FALSE(writeSettings(ini, settings).isEmpty());
    EXPECT_EQ(contentOf(ini), iniBefore);
    EXPECT_FALSE(appendTextExport(exported, QStringLiteral("空")).isEmpty());
    EXPECT_EQ(contentOf(exported), exportBefore);
}

TEST(FileWriting, ExportsEndEveryLineWithCrLf)
{
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("board.txt"));
    ASSERT_TRUE(appendTextExport(path, QStringLiteral("山\n川\r\n海")).isEmpty());
    EXPECT_EQ(folder.read(QStringLiteral("board.txt")),
              cp932(QStringLiteral("山\r\n川\r\n海\r\n")));
}
