/*
 * Checks the settings file's five values (font name, two offsets, publisher and password).
 * parseSettings reads them from bytes, formatSettings turns them back into bytes, and readSettings
 * and writeSettings handle them on disk. Parsing cuts each line at a comma, trims blanks and
 * ignores lines past the fifth. Empty or missing font and publisher lines take the values
 * defaultSettings gives, and text where a number belongs becomes 0. Writing limits the file to its
 * owner; when a value cannot be encoded, the file keeps its old bytes and the error names the
 * character.
 */
#include "data/Settings.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Builds a Settings by aggregate initialization in field order, so each case reads like the file's
// five lines; the offsets go in as float.
Settings settingsOf(const QString& font, float offset1, float offset2, const QString& publisher,
                    const QString& password)
{
    return {font, offset1, offset2, publisher, password};
}

} // namespace

TEST(Settings, ReadsTheFiveValues)
{
    const QString defaultFont = QStringLiteral("ＭＳ Ｐ明朝");
    const QString none = QStringLiteral("教科書指定なし");
    struct Case {
        const char* name;
        QString content;
        Settings expected;
    } cases[] = {
        {"five lines", QStringLiteral("@ＭＳ 明朝\r\n 90\r\n 60\r\n光村図書20\r\nhimitsu\r\n"),
         settingsOf(QStringLiteral("@ＭＳ 明朝"), 90, 60, QStringLiteral("光村図書20"),
                    QStringLiteral("himitsu"))},
        {"four lines: no password", QStringLiteral("ＭＳ 明朝\r\n-30\r\n 0\r\n東京書籍20\r\n"),
         settingsOf(QStringLiteral("ＭＳ 明朝"), -30, 0, QStringLiteral("東京書籍20"), QString())},
        {"cut at comma, blanks trimmed, later lines ignored",
         QStringLiteral(
             "  ＭＳ 明朝 ,太字\r\n\t30 \r\n60,x\r\n 学校図書20 \r\n pw,1 \r\nextra\r\n"),
         settingsOf(QStringLiteral("ＭＳ 明朝"), 30, 60, QStringLiteral("学校図書20"),
                    QStringLiteral("pw"))},
        {"empty values take their defaults", QStringLiteral("\r\n\r\n\r\n\r\n\r\n"),
         settingsOf(defaultFont, 0, 0, none, QString())},
        {"text where numbers belong", QStringLiteral("a\r\nninety\r\nnan\r\nb\r\nc\r\n"),
         settingsOf(QStringLiteral("a"), 0, 0, QStringLiteral("b"), QStringLiteral("c"))},
        {"short file", QStringLiteral("ＭＳ 明朝\r\n 30"),
         settingsOf(QStringLiteral("ＭＳ 明朝"), 30, 0, none, QString())},
        {"empty file", QString(), settingsOf(defaultFont, 0, 0, none, QString())},
    };
    // Each case is encoded with cp932 first because parseSettings takes bytes; the name labels a
    // failing case.
    for (const Case& c : cases)
        EXPECT_EQ(parseSettings(cp932(c.content)), c.expected) << c.name;

    // UTF-8 bytes with bare LF endings still give the full-width font name unchanged.
    EXPECT_EQ(
        parseSettings(QStringLiteral("＠ゴシック\n 0\n 0\n教育出版20\npw\n").toUtf8()).fontName,
        QStringLiteral("＠ゴシック"));
}

TEST(Settings, MissingOrUnreadableFileGivesTheDefaults)
{
    TestFolder folder;
    // A file that does not exist and a path that is a folder both give defaultSettings rather than
    // an error.
    EXPECT_EQ(readSettings(folder.path(kSettingsFileName)), defaultSettings());
    EXPECT_EQ(readSettings(folder.path(QString())), defaultSettings()) << "a folder";
    // These are the font and publisher the parser falls back on when their lines are empty.
    EXPECT_EQ(defaultSettings().fontName, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(defaultSettings().publisher, QStringLiteral("教科書指定なし"));
}

TEST(Settings, WritesTheFiveLinesPrivately)
{
    const Settings s = settingsOf(QStringLiteral("@ＭＳ 明朝"), 90, -30,
                                  QStringLiteral("光村図書20"), QStringLiteral("pw"));
    // Five CRLF lines; numbers from zero up get a leading space, so 90 becomes " 90" while -30
    // stays "-30".
    EXPECT_EQ(formatSettings(s).bytes,
              cp932(QStringLiteral("@ＭＳ 明朝\r\n 90\r\n-30\r\n光村図書20\r\npw\r\n")));
    // The defaults' empty password still ends with its own CRLF, so there are always five lines.
    EXPECT_EQ(formatSettings(defaultSettings()).bytes,
              cp932(QStringLiteral("ＭＳ Ｐ明朝\r\n 0\r\n 0\r\n教科書指定なし\r\n\r\n")));

    // It holds the administrator password: nobody but its owner reads it, also when an older
    // file was readable by all.
    TestFolder folder;
    const QString path = folder.write(kSettingsFileName, "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x6644)));
    // writeSettings returns an empty string on success and an error text otherwise.
    ASSERT_TRUE(writeSettings(path, s).isEmpty());
    // Qt reports the current user's bits as ReadUser and WriteUser beside the owner bits, so those
    // are masked off before requiring exactly owner read and write.
    EXPECT_EQ(QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(Settings, ValuesSurviveARestartUnchanged)
{
    TestFolder folder;
    const QString path = folder.path(kSettingsFileName);
    // A fraction, a large value and a repeating decimal, each negated for the second offset, check
    // that formatting writes enough digits for the float to read back equal.
    for (float offset : {0.0f, 90.0f, -120.0f, 0.1f, 1e7f, 33.333f}) {
        const Settings s = settingsOf(QStringLiteral("ＭＳ ゴシック"), offset, -offset,
                                      QStringLiteral("教育出版20"), QStringLiteral("新しい合言葉"));
        ASSERT_TRUE(writeSettings(path, s).isEmpty());
        EXPECT_EQ(readSettings(path), s) << offset;
    }
}

TEST(Settings, ValueThatCannotBeEncodedLeavesTheFileAsItWas)
{
    TestFolder folder;
    const QByteArray previous =
        cp932(QStringLiteral("ＭＳ 明朝\r\n 0\r\n 0\r\n光村図書20\r\n\r\n"));
    const QString path = folder.write(kSettingsFileName, previous);
    Settings s = defaultSettings();
    // The test expects this character to be one the file's encoding cannot hold, so writing must
    // fail.
    s.fontName = QStringLiteral("Ｆont𠮷");
    const QString error = writeSettings(path, s);
    // The error text names the character that could not be encoded.
    EXPECT_TRUE(error.contains(QStringLiteral("𠮷"))) << error.toStdString();
    // The file keeps its earlier bytes exactly.
    EXPECT_EQ(folder.read(kSettingsFileName), previous);
}
