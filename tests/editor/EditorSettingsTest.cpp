// Where the editor's settings live: carried over once from an older version's folder, a
// school's defaults under the teacher's own, and a setting that cannot be written.
#include "EditorFixture.h"

#include "data/OwnSettings.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"

#include <QDir>

using namespace kakitori;

namespace {

const QString kNoticePrefix = QStringLiteral("以前の設定を ");

// Builds an FM3.ini in the old line format with both kana offsets at 0, around the given font and
// publisher.
QByteArray fm3Of(const QString& font, const QString& publisher)
{
    return fileOf({font, QStringLiteral(" 0"), QStringLiteral(" 0"), publisher, QString()});
}

// An editor started on the given settings folders, with the notices it gave from the start.
class StartedEditor {
public:
    // Members are built in order of declaration, so dialogs and notices exist before the editor.
    // The notice connection is made before startUp so that notices given at start are caught.
    StartedEditor(const QString& settingsFolder, const QStringList& systemFolders,
                  const QStringList& previousFolders)
        : editor(
              dialogs, [](RowField, const QString& text) { return 30.0 + 300 * text.size(); },
              environmentOf(settingsFolder, systemFolders, previousFolders))
    {
        QObject::connect(&editor, &Editor::notice,
                         [this](const QString& text) { notices.append(text); });
        editor.startUp();
    }

    const EditorState& state() const { return editor.state(); }
    // Returns 0 for none up to 6 by offsetting from TargetGradeNone, which relies on the grade
    // entries following it in order. Returns -1 when no entry is ticked.
    int checkedGrade() const
    {
        for (int grade = 0; grade <= 6; ++grade)
            if (state()
                    .entry(MenuEntry(static_cast<int>(MenuEntry::TargetGradeNone) + grade))
                    .checked)
                return grade;
        return -1;
    }

    ScriptedDialogs dialogs;
    QStringList notices;
    Editor editor;

private:
    // The settings file and the folder both come from settingsFolder. The system and previous
    // folders are added afterwards.
    static EditorEnvironment environmentOf(const QString& settingsFolder,
                                           const QStringList& systemFolders,
                                           const QStringList& previousFolders)
    {
        EditorEnvironment environment{QDir(settingsFolder).filePath(kSettingsFileName),
                                      QDir(settingsFolder)};
        environment.systemSettingsFolders = systemFolders;
        environment.previousSettingsFolders = previousFolders;
        return environment;
    }
};

} // namespace

TEST(EditorSettings, AnOlderVersionsSettingsAreCarriedOverOnceAndTheStatusBarSaysSo)
{
    const QByteArray old = fm3Of(QStringLiteral("@ＭＳ 明朝"), QStringLiteral("光村図書20"));
    struct Case {
        const char* name;
        bool inStartingFolder; // else in ~/kakitori
    } cases[] = {{"started in the folder of the old files", true},
                 {"old files in ~/kakitori", false}};
    for (const Case& c : cases) {
        TestFolder home;
        // HOME and XDG_CONFIG_HOME point into a temporary home for this case, so
        // userSettingsFolder resolves under it.
        const ScopedEnvironment homeVariable("HOME", home.path(QString()));
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", home.path(QStringLiteral(".config")));
        TestFolder start;
        ASSERT_TRUE(QDir().mkpath(home.path(QStringLiteral("kakitori"))));
        const QString oldPath = c.inStartingFolder
                                    ? start.write(kSettingsFileName, old)
                                    : home.write(QStringLiteral("kakitori/FM3.ini"), old);
        const QString settingsFolder = userSettingsFolder();
        // The previous folders are derived from the starting folder and the new settings folder.
        const QStringList previous =
            previousSettingsFolders(QDir(start.path(QString())), settingsFolder);

        {
            // Scoped so the first editor is destroyed before the files are checked and a second
            // editor starts.
            const StartedEditor first(settingsFolder, {}, previous);
            EXPECT_EQ(first.notices,
                      QStringList{QStringLiteral("以前の設定を ~/.config/kakitori に移しました。")})
                << c.name;
            EXPECT_EQ(first.state().status.publisher, QStringLiteral("光村図書20")) << c.name;
            EXPECT_EQ(first.state().status.font, QStringLiteral("@ＭＳ 明朝")) << c.name;
        }
        // The old file is copied unchanged into the new settings folder.
        EXPECT_EQ(home.read(QStringLiteral(".config/kakitori/FM3.ini")), old) << c.name;
        QFile oldFile(oldPath);
        ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly)) << "the old file stays: " << c.name;
        EXPECT_EQ(oldFile.readAll(), old) << c.name;

        // The next start reads the settings folder and says nothing.
        const StartedEditor second(settingsFolder, {}, previous);
        // A second start finds the settings already in place and gives no notice.
        EXPECT_EQ(second.notices, QStringList()) << c.name;
        EXPECT_EQ(second.state().status.publisher, QStringLiteral("光村図書20")) << c.name;
    }
}

TEST(EditorSettings, ASchoolsDefaultsApplyUntilTheTeacherChoosesOtherwise)
{
    TestFolder school;
    TestFolder settings;
    // The school's file is written as UTF-8 key=value lines.
    school.write(QStringLiteral("kakitori.ini"),
                 QStringLiteral("targetGrade=3\npublisher=東京書籍20\nfont=@ＭＳ 明朝\n").toUtf8());
    const QStringList system = {school.path(QString())};
    {
        StartedEditor editor(settings.path(QString()), system, {});
        EXPECT_EQ(editor.checkedGrade(), 3);
        EXPECT_EQ(editor.state().status.publisher, QStringLiteral("東京書籍20"));
        EXPECT_EQ(editor.state().status.font, QStringLiteral("@ＭＳ 明朝"));
        EXPECT_EQ(editor.notices, QStringList());
        // Choosing another grade saves without showing a message.
        editor.editor.run(Command::TargetGrade5, Origin::Menu);
        EXPECT_EQ(editor.dialogs.messages, QStringList());
    }
    // The teacher's choice wins over the school's at the next start.
    const StartedEditor next(settings.path(QString()), system, {});
    EXPECT_EQ(next.checkedGrade(), 5);
    // The teacher's choice is written to the settings folder's own kakitori.ini.
    EXPECT_EQ(readOwnSettings(settings.path(QStringLiteral("kakitori.ini"))).targetGrade, 5);

    // Without the school's file the program's own defaults stand.
    const StartedEditor elsewhere(settings.path(QStringLiteral("none")), {}, {});
    // With no school file, the grade is none and no publisher is set.
    EXPECT_EQ(elsewhere.checkedGrade(), 0);
    EXPECT_EQ(elsewhere.state().status.publisher, kNoPublisher);
}

TEST(EditorSettings, ASettingThatCannotBeWrittenIsToldAndNothingIsLost)
{
    ReadOnlyFolder settings;
    const QByteArray fm3 = fm3Of(QStringLiteral("@ＭＳ 明朝"), QStringLiteral("光村図書20"));
    settings.write(kSettingsFileName, fm3);
    settings.write(QStringLiteral("kakitori.ini"), "targetGrade=2\r\n");
    // Sealing makes the folder unwritable. Where that cannot be done, the test is skipped.
    if (!settings.seal())
        GTEST_SKIP() << settings.skipReason();

    StartedEditor editor(settings.path(QString()), {}, {});
    ASSERT_EQ(editor.checkedGrade(), 2);
    // The save fails, so one message names the own settings file, while the new choice still
    // applies in memory.
    editor.editor.run(Command::TargetGrade4, Origin::Menu);
    ASSERT_EQ(editor.dialogs.messages.size(), 1);
    EXPECT_TRUE(editor.dialogs.messages[0].contains(QStringLiteral("kakitori.ini")))
        << editor.dialogs.messages[0].toStdString();
    EXPECT_EQ(editor.checkedGrade(), 4) << "the choice holds for this run";

    // Every choice that cannot be kept is told.
    editor.editor.run(Command::CheckBeforePrint, Origin::Menu);
    // The second choice that cannot be saved gives a second message.
    EXPECT_EQ(editor.dialogs.messages.size(), 2);

    QFile file(settings.path(kSettingsFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Neither file on disk changed.
    EXPECT_EQ(file.readAll(), fm3) << "the old settings stay whole";
    EXPECT_EQ(readOwnSettings(settings.path(QStringLiteral("kakitori.ini"))).targetGrade, 2);
}
