/*
 * Checks where settings live and how they are read, written and carried over. The settings folders
 * follow the XDG base directories. The FM3.ini settings and the program's own settings read back
 * as written, tolerate old or broken files and keep keys the program does not know. Defaults come
 * from a list of system folders, where the first folder wins key by key; the teacher's files are
 * layered over those defaults and written as differences only. Files from older folders are copied
 * once into the settings folder, and write failures are reported without losing anything.
 */
#include "data/SettingsFolders.h"
#include "data/ManuscriptSettingsFile.h"
#include "data/OwnSettings.h"
#include "data/Settings.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

Settings settingsOf(const QString& font, const QString& publisher, const QString& password)
{
    // Default settings with only the font, publisher and password changed, so a read-back can show
    // all three survive.
    Settings s = defaultSettings();
    s.fontName = font;
    s.publisher = publisher;
    s.password = password;
    return s;
}

} // namespace

TEST(SettingsFolders, FollowTheXdgBaseDirectories)
{
    TestFolder home;
    // HOME points at a temporary folder, so the ~/.config fallback resolves under it and not under
    // the real home.
    const ScopedEnvironment homeVariable("HOME", home.path(QString()));
    struct Case {
        const char* name;
        QString configHome; // null: unset
        QString configDirs;
        QString user;
        QStringList system;
    } cases[] = {
        {"both set",
         QStringLiteral("/tmp/c"),
         QStringLiteral("/srv/a:/srv/b"),
         QStringLiteral("/tmp/c/kakitori"),
         {QStringLiteral("/srv/a/kakitori"), QStringLiteral("/srv/b/kakitori")}},
        {"neither set: ~/.config and /etc/xdg",
         QString(),
         QString(),
         home.path(QStringLiteral(".config/kakitori")),
         {QStringLiteral("/etc/xdg/kakitori")}},
    };
    // With both variables set, the user folder is XDG_CONFIG_HOME/kakitori and each
    // XDG_CONFIG_DIRS entry gives a system folder, in order. With neither set, they fall back to
    // ~/.config/kakitori and /etc/xdg/kakitori.
    for (const Case& c : cases) {
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedEnvironment configDirs("XDG_CONFIG_DIRS", c.configDirs);
        EXPECT_EQ(QDir::cleanPath(userSettingsFolder()), QDir::cleanPath(c.user)) << c.name;
        EXPECT_EQ(systemSettingsFolders(), c.system) << c.name;
    }
}

TEST(SettingsFolders, TheTestsNeverReachTheRealConfigFolder)
{
    // The test main points XDG_CONFIG_HOME at a temporary folder.
    EXPECT_FALSE(
        QDir::cleanPath(userSettingsFolder())
            .startsWith(QDir::cleanPath(QDir::home().filePath(QStringLiteral(".config")))));
    EXPECT_FALSE(systemSettingsFolders().contains(QStringLiteral("/etc/xdg/kakitori")));
}

TEST(SettingsFolders, SettingsWrittenUnderXdgConfigHomeReadBack)
{
    TestFolder config;
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", config.path(QString()));
    const QString folder = userSettingsFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(folder, config.path(QStringLiteral("kakitori")));

    const Settings settings = settingsOf(QStringLiteral("@ＭＳ 明朝"), QStringLiteral("光村図書20"),
                                         QStringLiteral("pw"));
    const QString fm3 = QDir(folder).filePath(kSettingsFileName);
    // writeSettings returns an empty string on success; the failure test at the end shows it
    // returns a message when it cannot write.
    ASSERT_EQ(writeSettings(fm3, settings), QString());
    EXPECT_EQ(readSettings(fm3), settings);

    const QString ini = ownSettingsPathBeside(fm3);
    EXPECT_EQ(ini, QDir(folder).filePath(QStringLiteral("kakitori.ini")));
    // The three values are printPreview, targetGrade and checkBeforePrint, in that order, as the
    // old-file test shows. The cases turn each flag on and off and use grades from 0 to 6.
    const OwnSettings cases[] = {
        {true, 4, true}, {false, 0, false}, {false, 6, true}, {true, 1, false}};
    for (const OwnSettings& own : cases) {
        ASSERT_EQ(writeOwnSettings(ini, own), QString());
        EXPECT_EQ(readOwnSettings(ini), own) << own.targetGrade;
    }
}

TEST(OwnSettings, ReadsOldFilesAndKeepsKeysItDoesNotKnow)
{
    TestFolder folder;
    // The form this program wrote before: key=value lines without a section.
    const QString path = folder.write(QStringLiteral("kakitori.ini"),
                                      "printPreview=1\r\ntargetGrade=3\r\ncheckBeforePrint=1\r\n");
    // A file without a section header still reads: 1 counts as true for both flags, and the grade
    // is taken as written.
    EXPECT_EQ(readOwnSettings(path), (OwnSettings{true, 3, true}));

    struct Case {
        const char* name;
        QByteArray content;
        OwnSettings expected;
    } cases[] = {
        {"grade out of range", "targetGrade=9\n", {}},
        {"flags as words", "printPreview=true\ncheckBeforePrint=false\n", {true, 0, false}},
        {"not a flag", "printPreview=maybe\n", {}},
        {"empty", "", {}},
        {"not an INI file at all", QByteArray("\0\1\2[[[", 6), {}},
    };
    // A grade of 9, a flag that is neither 0/1 nor true/false, an empty file, binary content and,
    // below, a folder all give the default OwnSettings{}. Flags spelled true and false are
    // accepted.
    for (const Case& c : cases)
        EXPECT_EQ(readOwnSettings(folder.write(QStringLiteral("case.ini"), c.content)), c.expected)
            << c.name;
    EXPECT_EQ(readOwnSettings(folder.path(QString())), OwnSettings{}) << "a folder";

    // A key a school or a later version wrote stays when the program writes its own.
    folder.write(QStringLiteral("kakitori.ini"), "printer=教室\ntargetGrade=2\n");
    // Writing over a file that holds an unknown printer key rewrites the three known values and
    // leaves that key in the file.
    ASSERT_EQ(writeOwnSettings(path, OwnSettings{false, 5, false}), QString());
    EXPECT_EQ(readOwnSettings(path), (OwnSettings{false, 5, false}));
    EXPECT_TRUE(folder.read(QStringLiteral("kakitori.ini")).contains("printer"));
}

TEST(OwnSettings, ASchoolsDefaultsYieldToTheTeachersOwn)
{
    TestFolder school;
    TestFolder district;
    TestFolder teacher;
    school.write(QStringLiteral("kakitori.ini"),
                 QStringLiteral("[General]\ntargetGrade=3\npublisher=光村図書20\nfont=@ＭＳ 明朝\n")
                     .toUtf8());
    district.write(
        QStringLiteral("kakitori.ini"),
        QStringLiteral("targetGrade=1\ncheckBeforePrint=1\npublisher=東京書籍20\n").toUtf8());
    const QStringList folders = {school.path(QString()), district.path(QString())};

    // The first folder is the strongest; a key it lacks comes from the next.
    const SettingsDefaults defaults = readSettingsDefaults(folders);
    EXPECT_EQ(defaults.own, (OwnSettings{false, 3, true}));
    EXPECT_EQ(defaults.settings.fontName, QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(defaults.settings.publisher, QStringLiteral("光村図書20"));
    EXPECT_EQ(defaults.settings.password, QString()) << "never a default";
    // A folder that does not exist gives empty defaults.
    EXPECT_EQ(readSettingsDefaults({teacher.path(QStringLiteral("none"))}), SettingsDefaults{});

    // A settings file given here is its lines in order: font, two numeric lines, publisher and
    // password.
    struct Case {
        const char* name;
        QByteArray ownFile; // empty: none
        QByteArray fm3;     // empty: none
        OwnSettings own;
        QString font;
        QString publisher;
    } cases[] = {
        {"nothing of the teacher's: the school's",
         {},
         {},
         {false, 3, true},
         QStringLiteral("@ＭＳ 明朝"),
         QStringLiteral("光村図書20")},
        {"the teacher's grade and publisher",
         "targetGrade=5\n",
         fileOf({QStringLiteral("ＭＳ 明朝"), QStringLiteral(" 0"), QStringLiteral(" 0"),
                 QStringLiteral("学校図書20"), QString()}),
         {false, 5, true},
         QStringLiteral("ＭＳ 明朝"),
         QStringLiteral("学校図書20")},
        {"the teacher's no grade",
         "targetGrade=0\ncheckBeforePrint=0\n",
         {},
         {false, 0, false},
         QStringLiteral("@ＭＳ 明朝"),
         QStringLiteral("光村図書20")},
    };
    // Each case starts from a teacher folder with neither file. A value the teacher's files hold
    // overrides the default, including an explicit grade 0 and checkBeforePrint 0, and anything
    // missing falls back to the school's value.
    for (const Case& c : cases) {
        QFile::remove(teacher.path(QStringLiteral("kakitori.ini")));
        QFile::remove(teacher.path(kSettingsFileName));
        if (!c.ownFile.isEmpty())
            teacher.write(QStringLiteral("kakitori.ini"), c.ownFile);
        if (!c.fm3.isEmpty())
            teacher.write(kSettingsFileName, c.fm3);
        EXPECT_EQ(readOwnSettings(teacher.path(QStringLiteral("kakitori.ini")), defaults.own),
                  c.own)
            << c.name;
        const Settings settings = readSettings(teacher.path(kSettingsFileName), defaults.settings);
        EXPECT_EQ(settings.fontName, c.font) << c.name;
        EXPECT_EQ(settings.publisher, c.publisher) << c.name;
    }

    // The teacher's file holds only what differs from the school's, so a later change of a
    // default the teacher did not override reaches her.
    const QString own = teacher.path(QStringLiteral("kakitori.ini"));
    // Against the defaults {false, 3, true}, only printPreview differs, so only it is written.
    // Read alone, the file gives {true, 0, false}; read over the defaults, it gives {true, 3,
    // true} again.
    ASSERT_EQ(writeOwnSettings(own, OwnSettings{true, 3, true}, defaults.own), QString());
    EXPECT_EQ(readOwnSettings(own), (OwnSettings{true, 0, false})) << "only printPreview written";
    EXPECT_EQ(readOwnSettings(own, defaults.own), (OwnSettings{true, 3, true}));
}

TEST(SettingsCarryOver, CopiesAnOlderVersionsFilesOnce)
{
    const QByteArray fm3 =
        fileOf({QStringLiteral("@ＭＳ 明朝"), QStringLiteral(" 30"), QStringLiteral(" 0"),
                QStringLiteral("光村図書20"), QStringLiteral("pw")});
    const QByteArray other = fileOf({QStringLiteral("ＭＳ 明朝"), QStringLiteral(" 0"),
                                     QStringLiteral(" 0"), QStringLiteral("東京書籍20")});
    const QByteArray kept = fileOf({QStringLiteral("ＭＳ ゴシック")});
    struct Case {
        const char* name;
        QByteArray inStart; // FM3.ini in the starting folder; empty: none
        QByteArray inHome;  // FM3.ini in ~/kakitori
        QByteArray inConfig;
        QStringList carried;
        QByteArray result; // FM3.ini in the settings folder afterwards
    } cases[] = {
        {"from the starting folder", fm3, {}, {}, {kSettingsFileName}, fm3},
        {"from ~/kakitori", {}, fm3, {}, {kSettingsFileName}, fm3},
        {"the starting folder's first", fm3, other, {}, {kSettingsFileName}, fm3},
        {"the settings folder has one already", fm3, other, kept, {}, kept},
        {"none anywhere", {}, {}, {}, {}, {}},
    };
    // Each case uses a fresh HOME with an empty ~/kakitori. previousSettingsFolders lists the
    // starting folder before ~/kakitori, and that order makes the starting folder's file win when
    // both folders have one.
    for (const Case& c : cases) {
        TestFolder home;
        const ScopedEnvironment homeVariable("HOME", home.path(QString()));
        TestFolder start;
        const QString config = home.path(QStringLiteral(".config/kakitori"));
        ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("kakitori"))));
        if (!c.inStart.isEmpty())
            start.write(kSettingsFileName, c.inStart);
        if (!c.inHome.isEmpty())
            home.write(QStringLiteral("kakitori/FM3.ini"), c.inHome);
        if (!c.inConfig.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(config));
            home.write(QStringLiteral(".config/kakitori/FM3.ini"), c.inConfig);
        }
        const QStringList previous = previousSettingsFolders(QDir(start.path(QString())), config);
        EXPECT_EQ(previous, (QStringList{QDir::cleanPath(start.path(QString())),
                                         QDir::cleanPath(home.path(QStringLiteral("kakitori")))}))
            << c.name;

        // carried names the files that were copied. A settings file already in the settings folder
        // stops any copy, and when no file is found anywhere, nothing is carried and no error is
        // given.
        const SettingsCarryOver carried = carryOverSettings(config, previous);
        EXPECT_EQ(carried.error, QString()) << c.name;
        EXPECT_EQ(carried.carried, c.carried) << c.name;
        EXPECT_EQ(home.read(QStringLiteral(".config/kakitori/FM3.ini")), c.result) << c.name;
        // The old files stay: an older version started from there still finds them.
        EXPECT_EQ(start.read(kSettingsFileName), c.inStart) << c.name;
        EXPECT_EQ(home.read(QStringLiteral("kakitori/FM3.ini")), c.inHome) << c.name;
        if (c.carried.isEmpty())
            continue;
        // The copy must give no read permission to group or others.
        EXPECT_EQ(QFileInfo(QDir(config).filePath(kSettingsFileName)).permissions() &
                      (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::Permissions())
            << "it holds the password";
        // Once there, nothing is carried again.
        EXPECT_FALSE(carryOverSettings(config, previous).happened()) << c.name;
        // folderForDisplay shows the home folder as ~.
        EXPECT_EQ(folderForDisplay(config), QStringLiteral("~/.config/kakitori"));
    }
}

TEST(SettingsCarryOver, CarriesEveryFileItFinds)
{
    TestFolder start;
    TestFolder config;
    start.write(kSettingsFileName, "ＭＳ 明朝\r\n");
    start.write(kManuscriptSettingsFileName, "\"\"\r\n0\r\n0\r\n1\r\n");
    start.write(kOwnSettingsFileName, "targetGrade=2\r\n");
    start.write(QStringLiteral("a.mojx"), "problem\r\n");
    const SettingsCarryOver carried =
        carryOverSettings(config.path(QString()), {start.path(QString())});
    // The settings, own settings and manuscript settings files are all copied, listed in that
    // order, and the manuscript copy is byte-identical. The problem file in the same folder is not
    // copied.
    EXPECT_EQ(carried.carried,
              (QStringList{kSettingsFileName, kOwnSettingsFileName, kManuscriptSettingsFileName}));
    EXPECT_EQ(config.read(kManuscriptSettingsFileName), start.read(kManuscriptSettingsFileName));
    EXPECT_FALSE(config.exists(QStringLiteral("a.mojx"))) << "problem files stay where they are";
}

TEST(SettingsCarryOver, AFailedWriteIsToldAndLosesNothing)
{
    TestFolder start;
    const QByteArray fm3 =
        fileOf({QStringLiteral("@ＭＳ 明朝"), QStringLiteral(" 0"), QStringLiteral(" 0"),
                QStringLiteral("光村図書20"), QStringLiteral("pw")});
    start.write(kSettingsFileName, fm3);

    ReadOnlyFolder readOnly;
    readOnly.write(kOwnSettingsFileName, "targetGrade=4\r\n");
    // seal makes the folder read-only; where that cannot be done, the test is skipped with the
    // reason it gives.
    if (!readOnly.seal())
        GTEST_SKIP() << readOnly.skipReason();
    TestFolder blocked;
    // A plain file named kakitori stands where the settings folder would have to be created.
    blocked.write(QStringLiteral("kakitori"), "a file where the folder belongs");

    struct Case {
        const char* name;
        QString folder;
    } cases[] = {
        {"a read-only settings folder", readOnly.path(QString())},
        {"a file where the settings folder belongs", blocked.path(QStringLiteral("kakitori"))},
    };
    // In both cases the carry-over reports an error and copies nothing. settingsFileToRead then
    // points at the file in the old folder, and writing either settings file into the blocked
    // folder fails with a message.
    for (const Case& c : cases) {
        const SettingsCarryOver carried = carryOverSettings(c.folder, {start.path(QString())});
        EXPECT_FALSE(carried.error.isEmpty()) << c.name;
        EXPECT_FALSE(carried.happened()) << c.name;
        // The old file is read where it stands, and stays.
        EXPECT_EQ(settingsFileToRead(c.folder, kSettingsFileName, {start.path(QString())}),
                  start.path(kSettingsFileName))
            << c.name;
        EXPECT_EQ(start.read(kSettingsFileName), fm3) << c.name;

        // A setting that cannot be written says why, and the file there stays as it was.
        const QString fm3There = QDir(c.folder).filePath(kSettingsFileName);
        EXPECT_FALSE(writeSettings(fm3There, defaultSettings()).isEmpty()) << c.name;
        const QString iniThere = QDir(c.folder).filePath(kOwnSettingsFileName);
        EXPECT_FALSE(writeOwnSettings(iniThere, OwnSettings{true, 1, true}).isEmpty()) << c.name;
    }
    // The failed write of {true, 1, true} left the sealed folder's file as it was, so it still
    // reads as grade 4 with both flags off.
    EXPECT_EQ(readOwnSettings(readOnly.path(kOwnSettingsFileName)), (OwnSettings{false, 4, false}));
}
