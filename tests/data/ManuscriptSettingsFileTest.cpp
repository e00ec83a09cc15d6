/*
 * Checks the nine-value manuscript settings file. formatManuscriptSettings turns settings into
 * nine CRLF-ended lines of code page 932, parseManuscriptSettings reads them back in order and
 * counts how many it could take, and the read and write functions wrap these two around a path.
 * Texts are quoted, flags are written as 0 or 1 and the colour as a decimal number. Reading stops
 * at the first value it cannot read and leaves the rest at their defaults; a missing path gives
 * zero values read. A failed write reports the file's name and leaves the old bytes in place.
 */
#include "data/ManuscriptSettingsFile.h"
#include "data/TextFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Sets every field away from its default, so a round trip that dropped any value would show. The
// empty-file case shows the defaults: flags off except ruby, which is on, an empty title and
// colour 0.
ManuscriptSettings changedSettings(const QString& title)
{
    ManuscriptSettings s;
    s.unusedText = QStringLiteral("メモ, その他");
    s.unusedNumber1 = QStringLiteral("2.5");
    s.unusedNumber2 = QStringLiteral("-7");
    s.guides = true;
    s.b4 = true;
    s.ruby = false;
    s.otherColour = true;
    s.title = title;
    s.colour = 0x4080FF;
    return s;
}

} // namespace

TEST(ManuscriptSettingsFile, EverySettingSurvivesAWriteAndARead)
{
    TestFolder folder;
    const QString path = folder.path(kManuscriptSettingsFileName);
    // Titles with commas, quotes, outer blanks, or a character code page 932 cannot encode must
    // all come back exactly, each read as one of the nine values.
    const QString titles[] = {
        QString(),
        QStringLiteral("3年2組,国語"),
        QStringLiteral("\"ごんぎつね\" の感想"),
        QStringLiteral("\"引用\""),
        QStringLiteral("  前後に空白  "),
        QStringLiteral("𠮷田先生の組"), // not in code page 932
    };
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        const ManuscriptSettings written = changedSettings(title);
        ASSERT_TRUE(writeManuscriptSettings(path, written).isEmpty());
        const ManuscriptSettingsRead read = readManuscriptSettings(path);
        EXPECT_EQ(read.valuesRead, 9);
        EXPECT_EQ(read.settings, written);
    }
    // Default settings also survive a write and a read.
    ASSERT_TRUE(writeManuscriptSettings(path, ManuscriptSettings{}).isEmpty());
    EXPECT_EQ(readManuscriptSettings(path).settings, ManuscriptSettings{});
}

TEST(ManuscriptSettingsFile, WritesNineLinesWithTheTextsQuoted)
{
    // The four flag lines read 1 even though ruby is false, because that line holds 1 when ruby is
    // off. The colour 0x4080FF is written as 64×65536 + 128×256 + 255 = 4227327.
    EXPECT_EQ(formatManuscriptSettings(changedSettings(QStringLiteral("作文,下書き"))),
              cp932(QStringLiteral("\"メモ, その他\"\r\n2.5\r\n-7\r\n1\r\n1\r\n1\r\n1\r\n"
                                   "\"作文,下書き\"\r\n4227327\r\n")));
    ManuscriptSettings s;
    // Line breaks in a title are dropped rather than written.
    s.title = QStringLiteral("一行目\r\n二行目");
    EXPECT_EQ(
        formatManuscriptSettings(s),
        cp932(QStringLiteral("\"\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\"一行目二行目\"\r\n0\r\n")))
        << "a line break in a title would shift the values after it";
    // A title outside code page 932 makes the file start with a UTF-8 byte order mark before the
    // first quoted text.
    s.title = QStringLiteral("😀");
    EXPECT_TRUE(formatManuscriptSettings(s).startsWith("\xEF\xBB\xBF\"\"\r\n"));
}

// Each case gives the number of values taken and the settings after parsing. Values after the
// first unreadable one stay at their defaults: Ｂ４ on the fifth line stops the read at 4, and an
// empty fourth line stops it at 3.
TEST(ManuscriptSettingsFile, ReadsValuesInOrderAndStopsAtTheFirstItCannotRead)
{
    const QString full = QStringLiteral("memo\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n題\r\n255\r\n");
    struct Case {
        const char* name;
        QString content;
        int valuesRead;
        bool guides, b4, ruby, otherColour;
        QString title;
        quint32 colour;
    } cases[] = {
        {"a whole file", full, 9, true, true, false, true, QStringLiteral("題"), 255},
        {"blanks and what follows a comma around numbers",
         QStringLiteral("memo\r\n 0 \r\n0,x\r\n\t1\r\n0\r\n 0, 1\r\n0\r\n 題 \r\n 255 ,0\r\n"), 9,
         true, false, true, false, QStringLiteral("題"), 255},
        {"an unquoted title with a comma reads whole",
         QStringLiteral("\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n国語,作文\r\n0\r\n"), 9, false, false,
         true, false, QStringLiteral("国語,作文"), 0},
        {"a quoted title with blanks outside its quotes",
         QStringLiteral("\"\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n  \"国語, 作文 \" \r\n0\r\n"), 9,
         false, false, true, false, QStringLiteral("国語, 作文 "), 0},
        {"any number but 0 is on, LF line ends",
         QStringLiteral("\n1e3\n.5\n2\n0.5\n-1\n3\nt\n16777215"), 9, true, true, false, true,
         QStringLiteral("t"), 0xFFFFFF},
        {"a short file", QStringLiteral("memo\r\n0\r\n0\r\n1\r\n1\r\n"), 5, true, true, true, false,
         QString(), 0},
        {"a damaged number",
         QStringLiteral("memo\r\n0\r\n0\r\n1\r\nＢ４\r\n1\r\n1\r\n題\r\n255\r\n"), 4, true, false,
         true, false, QString(), 0},
        {"an empty number", QStringLiteral("memo\r\n0\r\n0\r\n\r\n1\r\n"), 3, false, false, true,
         false, QString(), 0},
        {"a colour too large",
         QStringLiteral("\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n題\r\n16777216\r\n"), 8, true, true,
         false, true, QStringLiteral("題"), 0},
        {"a negative colour", QStringLiteral("\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n題\r\n-1\r\n"), 8,
         true, true, false, true, QStringLiteral("題"), 0},
        {"an empty file", QString(), 0, false, false, true, false, QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Numbers may have blanks around them, anything after a comma is ignored, and any nonzero
        // number such as 1e3 or -1 sets its flag line. The colour must lie in 0 to 16777215, so
        // 16777216 or -1 stops the read at 8 with the colour left at 0.
        const ManuscriptSettingsRead read = parseManuscriptSettings(cp932(c.content));
        EXPECT_EQ(read.valuesRead, c.valuesRead);
        EXPECT_EQ(read.settings.guides, c.guides);
        EXPECT_EQ(read.settings.b4, c.b4);
        EXPECT_EQ(read.settings.ruby, c.ruby);
        EXPECT_EQ(read.settings.otherColour, c.otherColour);
        EXPECT_EQ(read.settings.title, c.title);
        EXPECT_EQ(read.settings.colour, c.colour);
    }
    // The unused text loses its quotes and outer blanks. The first unused number keeps its written
    // form 1.50 and drops what follows its comma, and an empty title line reads as an empty title.
    const ManuscriptSettingsRead unused = parseManuscriptSettings(
        cp932(QStringLiteral(" \"メモ\" \r\n 1.50 ,9\r\n-2\r\n0\r\n0\r\n0\r\n0\r\n\r\n0\r\n")));
    EXPECT_EQ(unused.settings.unusedText, QStringLiteral("メモ"));
    EXPECT_EQ(unused.settings.unusedNumber1, QStringLiteral("1.50")) << "kept as written";
    EXPECT_EQ(unused.settings.unusedNumber2, QStringLiteral("-2"));
}

TEST(ManuscriptSettingsFile, AMissingFileOrAFolderReadsNothing)
{
    TestFolder folder;
    // Creates a directory so that one of the loop's paths names a folder. Reading a folder and
    // reading a missing file both give zero values and default settings, and writing over the
    // folder returns an error.
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("FN.txt")));
    for (const QString& path :
         {folder.path(QStringLiteral("missing.txt")), folder.path(kManuscriptSettingsFileName)}) {
        SCOPED_TRACE(path.toStdString());
        const ManuscriptSettingsRead read = readManuscriptSettings(path);
        EXPECT_EQ(read.valuesRead, 0);
        EXPECT_EQ(read.settings, ManuscriptSettings{});
    }
    EXPECT_FALSE(
        writeManuscriptSettings(folder.path(kManuscriptSettingsFileName), ManuscriptSettings{})
            .isEmpty());
}

// On a small mounted disk that is then filled, a second write must return an error naming the
// settings file and leave the first content byte for byte. The test is skipped where no such disk
// can be mounted.
TEST(ManuscriptSettingsFile, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    constexpr qint64 kDisk = 64 * 1024;
    SmallDisk disk(kDisk);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    const QString path = disk.path(kManuscriptSettingsFileName);
    ASSERT_TRUE(writeManuscriptSettings(path, changedSettings(QStringLiteral("前"))).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    disk.fill(0);
    const QString error = writeManuscriptSettings(path, changedSettings(QStringLiteral("後")));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains(kManuscriptSettingsFileName)) << error.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
