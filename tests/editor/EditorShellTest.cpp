/*
 * Drives an Editor through the EditorTest fixture by running commands as menu or toolbar clicks,
 * then reads back the window state, the settings file and the problem files in the fixture's
 * folder. Before a command runs, the test queues on the dialogs object the answers to questions,
 * the paths the file dialogs return and the font choice. Afterwards it checks the questions,
 * messages and suggested names that object recorded. The tests cover start-up defaults, the
 * settings round trip, opening and saving with a backup, questions about unsaved changes, refusal
 * of a file another Editor holds open, and how save in place differs from save as.
 */
#include "EditorFixture.h"

#include "data/PageLine.h"
#include "data/ProblemFile.h"
#include "data/ProgramInfo.h"
#include "data/Settings.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace kakitori;

// With no file open, the panels show their default text, and saving, printing, page adding and row
// deletion stay off while Open is on.
TEST_F(EditorTest, StartsWithDefaultsAndSavingAndPrintingDisabled)
{
    EXPECT_EQ(state().status.font, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(state().status.fontSize, QStringLiteral("フォントサイズ 25"));
    EXPECT_EQ(state().status.publisher, QStringLiteral("教科書指定なし"));
    EXPECT_EQ(state().windowWidth, 9700);
    EXPECT_FALSE(state().entry(MenuEntry::SaveFile).enabled);
    EXPECT_FALSE(state().entry(MenuEntry::PrintOptionMenu).enabled);
    EXPECT_TRUE(state().entry(MenuEntry::Limit15).checked);
    EXPECT_TRUE(state().entry(MenuEntry::PassReading).checked);
    EXPECT_TRUE(state().entry(MenuEntry::KeysSoft).checked);
    using C = Command;
    // The cast puts the command's number into the failure message, so a failing loop pass shows
    // which button it was.
    for (C hidden : {C::ListTable, C::PracticeBook, C::Publisher, C::PourIn})
        EXPECT_FALSE(state().button(hidden).visible) << static_cast<int>(hidden);
    for (C disabled : {C::AddPage, C::Save, C::PrintWriting, C::PrintPractice, C::PrintReading,
                       C::PrintThree, C::PrintSentence, C::DeleteRows})
        EXPECT_FALSE(state().button(disabled).enabled) << static_cast<int>(disabled);
    EXPECT_TRUE(state().button(Command::Open).enabled);
    EXPECT_FALSE(state().editBoxEnabled);
    EXPECT_EQ(state().headingLabel, QStringLiteral("頁の見出し"));
    EXPECT_EQ(state().editingIndicator, QStringLiteral("　編集中（文字制限１５字）"));
}

TEST_F(EditorTest, StartUpReadsTheSettingsAndCloseWritesThemBack)
{
    // The settings are written as five CRLF lines in code page 932 before startUp, so the panels
    // must show what was read and not the defaults.
    folder.write(QStringLiteral("FM3.ini"),
                 cp932(QStringLiteral("@ＭＳ 明朝\r\n 90\r\n 60\r\n光村図書20\r\nhimitsu\r\n")));
    editor.startUp();
    EXPECT_EQ(state().status.font, QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(state().status.publisher, QStringLiteral("光村図書20"));
    // windowClosing writes the settings back, and equal bytes show that every line, the fifth
    // included, survives the round trip.
    editor.windowClosing();
    EXPECT_EQ(folder.read(QStringLiteral("FM3.ini")),
              cp932(QStringLiteral("@ＭＳ 明朝\r\n 90\r\n 60\r\n光村図書20\r\nhimitsu\r\n")));
}

TEST_F(EditorTest, OpenShowsTheFileAndSavingAtOnceKeepsEveryByte)
{
    // Two pages: the fixture's sample line and a page headed 二 with one row.
    const QStringList lines = {kSampleLine,
                               pageLine(QStringLiteral("二"), QStringLiteral("ＭＳ 明朝"),
                                        {{"", "字", "じ", "をかく。"}})};
    openLines(lines);
    // Right after an open, the file panel shows only the file name, while the caption ends with
    // the path.
    EXPECT_EQ(state().status.file, QStringLiteral("作業ファイル:　a.mojx"));
    EXPECT_TRUE(state().caption.startsWith(QStringLiteral("かきとり　/")));
    EXPECT_TRUE(state().caption.endsWith(QStringLiteral("/a.mojx")));
    EXPECT_EQ(state().pageListEntries,
              (QStringList{QStringLiteral("サンプル"), QStringLiteral("二")}));
    // The bytes on disk are kept to compare against both the saved file and its backup.
    const QByteArray before = folder.read(QStringLiteral("a.mojx"));

    // Saving before any page was chosen writes the file as it was, not the empty grid.
    dialogs.files.push_back(folder.path(QStringLiteral("a.mojx")));
    // The single true answers the overwrite question, which is recorded as questions[0].
    dialogs.answers = {true}; // overwrite
    editor.run(Command::Save, Origin::Menu);
    EXPECT_EQ(dialogs.suggestedNames.value(0), folder.path(QStringLiteral("a.mojx")));
    EXPECT_EQ(dialogs.questions.value(0), QStringLiteral("上書き保存します。よろしいですか？"));
    // Both the file and its backup aBK.mojx equal the old bytes, so the backup took the old
    // content and the new write put back the same lines.
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), before);
    EXPECT_EQ(folder.read(QStringLiteral("aBK.mojx")), before);
}

TEST_F(EditorTest, OpenErrorsAreShownAndKeepTheOpenProblem)
{
    openLines({kSampleLine});
    // folder.write returns the path of these three raw bytes, and the open dialog then hands that
    // path over.
    dialogs.files.push_back(folder.write(QStringLiteral("bad.mojx"), QByteArray("\0\1\2", 3)));
    editor.run(Command::Open, Origin::Toolbar);
    // Exactly one message names the bad file, and the page list still holds only the sample page,
    // so the earlier problem stays open.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("bad.mojx")));
    EXPECT_EQ(state().pageListEntries, QStringList{QStringLiteral("サンプル")});
}

TEST_F(EditorTest, ExitAsksOnlyWhileChangesAreUnsaved)
{
    int quits = 0;
    // The signal is counted rather than acted on, so the test sees whether Exit went through.
    QObject::connect(&editor, &Editor::quitRequested, &editor, [&] { ++quits; });
    openLines({kSampleLine});
    editor.run(Command::Exit, Origin::Toolbar);
    EXPECT_EQ(quits, 1) << "nothing changed: no question";
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(EditorTest, EditsAreUnsavedUntilASaveAndTheCloseBoxAsksToo)
{
    openLines({kSampleLine});
    // Rows are numbered from 1 in type() but indexed from 0 in Page, so typing into row 5 lands in
    // rows[4], as the check further down reads.
    editor.choosePage(0);
    EXPECT_FALSE(editor.hasUnsavedChanges()) << "choosing a page is no change";
    type(5, RowField::Lead, QStringLiteral("あたらしい"));
    editor.editBoxEnter(); // the write-back on Enter is not a save
    EXPECT_TRUE(editor.hasUnsavedChanges());

    EXPECT_FALSE(editor.confirmClose()) << "answered No";
    // The last question recorded is the unsaved-changes question that confirmClose asked.
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("保存されていませんが、終了しますか？"));

    dialogs.files.push_back(folder.path(QStringLiteral("a.mojx")));
    dialogs.answers = {true};
    // Once the save is accepted the unsaved flag clears, and the file panel switches from the
    // short 作業ファイル form to the whole path.
    editor.run(Command::Save, Origin::Toolbar);
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(state().status.file, folder.path(QStringLiteral("a.mojx")));
    // Parsing the first line of the file on disk shows the typed text reached the file, not only
    // the grid.
    const Page saved =
        pageFromLine(readProblemFile(folder.path(QStringLiteral("a.mojx"))).lines[0].text);
    EXPECT_EQ(saved.rows[4][RowField::Lead], QStringLiteral("あたらしい"));
    // With nothing unsaved, confirmClose now returns true.
    EXPECT_TRUE(editor.confirmClose());
}

TEST_F(EditorTest, NewProblemIsOfferedUnderTheTimeAndAFailedSaveSaysWhy)
{
    // A new problem gets a heading registered and one lead cell typed, so there is something to
    // save.
    editor.run(Command::NewFile, Origin::Toolbar);
    editor.setPageListText(QStringLiteral("一"));
    editor.registerHeading();
    type(1, RowField::Lead, QStringLiteral("𠮷"));

    dialogs.files.push_back(folder.path(QStringLiteral("2_1_73.mojx")));
    editor.run(Command::Save, Origin::Toolbar);
    // The problem has no file yet, but the save dialog is still offered a name in the folder.
    EXPECT_EQ(dialogs.suggestedNames.value(0), folder.path(QStringLiteral("2_1_73.mojx")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The save fails on 𠮷 and the message names the page and the character, so no file is created
    // and the changes stay unsaved.
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("1頁の「𠮷」")));
    EXPECT_FALSE(folder.exists(QStringLiteral("2_1_73.mojx")));
    EXPECT_TRUE(editor.hasUnsavedChanges());
}

TEST_F(EditorTest, ASaveOntoAFullDiskIsAFailedSave)
{
    // The disk holds 16 × 1024 = 16384 bytes; where it cannot be mounted, the test skips with the
    // reason the disk gives.
    SmallDisk disk(16 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason();
    editor.run(Command::NewFile, Origin::Toolbar);
    editor.setPageListText(QStringLiteral("一"));
    editor.registerHeading();
    // 20000 copies of U+3042 at two bytes each in code page 932 make 40000 bytes, more than twice
    // the disk.
    type(1, RowField::Lead, QString(20000, QChar(0x3042))); // 40 KB in code page 932

    dialogs.files.push_back(disk.path(QStringLiteral("full.mojx")));
    editor.run(Command::Save, Origin::Toolbar);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("full.mojx")));
    EXPECT_TRUE(editor.hasUnsavedChanges()) << "the window never says saved";
    // A failed write leaves no partial file at the chosen path.
    EXPECT_FALSE(QFileInfo::exists(disk.path(QStringLiteral("full.mojx"))));
}

TEST_F(EditorTest, FontCommandSetsThePanelsAndKeepsThePasswordInTheSettingsFile)
{
    // Five settings lines with a password on the fifth are in place before startUp reads them.
    folder.write(QStringLiteral("FM3.ini"),
                 cp932(QStringLiteral("ＭＳ 明朝\r\n 0\r\n 0\r\n教科書指定なし\r\n合言葉\r\n")));
    editor.startUp();
    // The font dialog's next answer is a family with a leading @ and size 12; both flags are
    // false.
    dialogs.font = FontChoice{QStringLiteral("@ＭＳ ゴシック"), 12, false, false};
    editor.run(Command::Font, Origin::Toolbar);
    EXPECT_EQ(state().status.font, QStringLiteral("@ＭＳ ゴシック"));
    EXPECT_EQ(state().status.fontSize, QStringLiteral("フォントサイズ 12"));
    // Font rewrites the whole settings file at once; only the first line changes, and the password
    // line is kept.
    EXPECT_EQ(folder.read(QStringLiteral("FM3.ini")),
              cp932(QStringLiteral("@ＭＳ ゴシック\r\n 0\r\n 0\r\n教科書指定なし\r\n合言葉\r\n")))
        << "the whole file, the password too";

    // FontTemporary ticks itself, unticks FontPersistent and changes the size panel, yet the file
    // bytes stay exactly as Font left them.
    editor.run(Command::FontTemporary, Origin::Menu);
    EXPECT_TRUE(state().entry(MenuEntry::FontTemporary).checked);
    EXPECT_FALSE(state().entry(MenuEntry::FontPersistent).checked);
    EXPECT_EQ(state().status.fontSize, QStringLiteral("フォントサイズ 26"));
    EXPECT_EQ(folder.read(QStringLiteral("FM3.ini")),
              cp932(QStringLiteral("@ＭＳ ゴシック\r\n 0\r\n 0\r\n教科書指定なし\r\n合言葉\r\n")))
        << "the temporary setting writes nothing";
}

TEST_F(EditorTest, VersionInformationCreditsTheKanjiReadings)
{
    editor.run(Command::About, Origin::Menu);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The product's name and the version of this build come first.
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("かきとり　バージョン ") +
                                               programVersion() + QStringLiteral("\n\n")))
        << dialogs.messages[0].toStdString();
    // The version must be two or three dot-separated numbers, for example 1.2 or 1.2.3.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)?$"))
                    .match(programVersion())
                    .hasMatch())
        << programVersion().toStdString();
    // The About text must credit KANJIDIC2 and its licence.
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("KANJIDIC2")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("CC BY-SA 4.0")));
}

TEST_F(EditorTest, AFileOpenInOneWindowIsNotOpenedOrSavedOverByAnother)
{
    openLines({pageLine(QStringLiteral("一"), QString(), {{"あさ"}})});
    const QString path = folder.path(QStringLiteral("a.mojx"));
    ScriptedDialogs otherDialogs;
    // The second Editor shares the folder and the settings path but has its own dialogs; its
    // callable returns 30.0 for any field and text.
    Editor other(
        otherDialogs, [](RowField, const QString&) { return 30.0; },
        EditorEnvironment{folder.path(QStringLiteral("FM3.ini")), QDir(folder.path(QString()))});
    other.startUp();
    // While the first window holds a.mojx, openFile in the second window fails with one message
    // saying the file is open elsewhere.
    EXPECT_FALSE(other.openFile(path));
    ASSERT_EQ(otherDialogs.messages.size(), 1);
    EXPECT_TRUE(otherDialogs.messages[0].contains(
        QStringLiteral("このファイルは別のウィンドウで開かれています")));

    // Saving another problem under its name is refused too; the file stays as it was.
    const QByteArray before = folder.read(QStringLiteral("a.mojx"));
    other.run(Command::NewFile, Origin::Menu);
    otherDialogs.files.push_back(path);
    otherDialogs.answers = {true};
    // Saving a new problem from the other window onto that path, even with overwrite answered yes,
    // is refused and leaves the bytes unchanged.
    other.run(Command::Save, Origin::Toolbar);
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), before);
    EXPECT_TRUE(otherDialogs.messages.last().contains(QStringLiteral("別のウィンドウ")));

    // The first window saves it as ever; once it opens another file, the second may open it.
    dialogs.files.push_back(path);
    dialogs.answers = {true};
    // The window that holds the file saves it with no message and clears its unsaved flag.
    editor.run(Command::Save, Origin::Toolbar);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    // Opening b.mojx in the first window releases a.mojx, so the second window can then open it.
    openLines({pageLine(QStringLiteral("二"), QString(), {{"ひる"}})}, QStringLiteral("b.mojx"));
    EXPECT_TRUE(other.openFile(path));
}

TEST_F(EditorTest, ASaveWhoseBackupWouldReplaceTheOpenFileIsRefused)
{
    // The teacher opened aBK.mojx, the backup of a.mojx, and saves it as a.mojx.
    openLines({pageLine(QStringLiteral("前"), QString(), {{"あさ"}})}, QStringLiteral("aBK.mojx"));
    const QByteArray backup = folder.read(QStringLiteral("aBK.mojx"));
    // a.mojx is rewritten as a single line, 今, followed by CRLF, so it differs from the backup.
    const QByteArray current = cp932(QStringLiteral("今,")) + "\r\n";
    folder.write(QStringLiteral("a.mojx"), current);
    dialogs.files.push_back(folder.path(QStringLiteral("a.mojx")));
    dialogs.answers = {true};
    // This save would copy a.mojx over aBK.mojx, which is the file now open, so it is refused with
    // a message asking for another name and neither file changes.
    editor.run(Command::Save, Origin::Toolbar);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("別の名前")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("aBK.mojx")), backup);
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), current);
}

// 上書き保存 (Ctrl+S) saves the open file where it is; 名前を付けて保存 (Ctrl+Shift+S) always asks.
TEST_F(EditorTest, SaveInPlaceWritesTheOpenFileWithItsBackupAndAsksNothing)
{
    openLines({kSampleLine});
    // With a file open, the save-in-place entry is enabled.
    EXPECT_TRUE(state().entry(MenuEntry::SaveInPlace).enabled);
    const QByteArray before = folder.read(QStringLiteral("a.mojx"));
    editor.choosePage(0);
    type(5, RowField::Lead, QStringLiteral("あたらしい"));
    ASSERT_TRUE(editor.hasUnsavedChanges());

    // Saving in place writes straight to a.mojx with no dialog, question or message, and the old
    // bytes move to aBK.mojx.
    editor.run(Command::SaveInPlace, Origin::Menu);
    EXPECT_TRUE(dialogs.suggestedNames.isEmpty()) << "no save dialog";
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "no overwrite question";
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(folder.read(QStringLiteral("aBK.mojx")), before) << "the backup keeps the old file";
    const Page saved =
        pageFromLine(readProblemFile(folder.path(QStringLiteral("a.mojx"))).lines[0].text);
    EXPECT_EQ(saved.rows[4][RowField::Lead], QStringLiteral("あたらしい"));
    EXPECT_EQ(state().status.file, folder.path(QStringLiteral("a.mojx")));

    // Again after that save: the panel now holds the whole path.
    type(5, RowField::Lead, QStringLiteral("もう一度"));
    editor.run(Command::SaveInPlace, Origin::Menu);
    EXPECT_TRUE(dialogs.suggestedNames.isEmpty());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(pageFromLine(readProblemFile(folder.path(QStringLiteral("a.mojx"))).lines[0].text)
                  .rows[4][RowField::Lead],
              QStringLiteral("もう一度"));
}

TEST_F(EditorTest, SaveInPlaceOfAProblemWithoutAFileAsksForANameAsSaveAsDoes)
{
    // Both commands run on a new problem that has no file, and each must show the save dialog once
    // and write the chosen file.
    const struct {
        const char* what;
        Command command;
    } cases[] = {{"上書き保存", Command::SaveInPlace}, {"名前を付けて保存", Command::Save}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.suggestedNames.clear();
        dialogs.answers = {true}; // discard the last case's problem
        editor.run(Command::NewFile, Origin::Toolbar);
        editor.setPageListText(QStringLiteral("一"));
        editor.registerHeading();
        type(1, RowField::Lead, QStringLiteral("あ"));
        // Each case saves under its own label, for example 上書き保存.mojx.
        const QString name = QString::fromUtf8(c.what) + QStringLiteral(".mojx");
        dialogs.files.push_back(folder.path(name));
        editor.run(c.command, Origin::Menu);
        EXPECT_EQ(dialogs.suggestedNames.size(), 1) << "the save dialog";
        EXPECT_TRUE(folder.exists(name));
        EXPECT_FALSE(editor.hasUnsavedChanges());
    }
}

TEST_F(EditorTest, SaveAsAsksForANameAlsoWhenTheProblemHasAFile)
{
    openLines({kSampleLine});
    editor.choosePage(0);
    type(5, RowField::Lead, QStringLiteral("べつの"));
    dialogs.files.push_back(folder.path(QStringLiteral("b.mojx")));
    // Save as still opens the dialog and suggests a.mojx, but the file is written to the queued
    // b.mojx, which the panel then shows.
    editor.run(Command::Save, Origin::Menu);
    EXPECT_EQ(dialogs.suggestedNames.value(0), folder.path(QStringLiteral("a.mojx")));
    EXPECT_TRUE(folder.exists(QStringLiteral("b.mojx")));
    EXPECT_EQ(state().status.file, folder.path(QStringLiteral("b.mojx")));

    // 上書き保存 now saves the file saved last, b.mojx, and leaves a.mojx alone.
    const QByteArray a = folder.read(QStringLiteral("a.mojx"));
    type(5, RowField::Lead, QStringLiteral("つぎの"));
    editor.run(Command::SaveInPlace, Origin::Menu);
    // The count stays at 1, so the in-place save opened no dialog.
    EXPECT_EQ(dialogs.suggestedNames.size(), 1);
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), a);
    EXPECT_EQ(pageFromLine(readProblemFile(folder.path(QStringLiteral("b.mojx"))).lines[0].text)
                  .rows[4][RowField::Lead],
              QStringLiteral("つぎの"));
}

TEST_F(EditorTest, SaveInPlaceIsOfferedWhereSaveAsIs)
{
    EXPECT_FALSE(state().entry(MenuEntry::SaveInPlace).enabled) << "nothing to save at start";
    // Running a disabled entry does nothing, not even show the dialog.
    editor.run(Command::SaveInPlace, Origin::Menu);
    EXPECT_TRUE(dialogs.suggestedNames.isEmpty()) << "a disabled entry does nothing";
    openLines({kSampleLine});
    // Once a file is open, the two save entries are enabled alike.
    EXPECT_EQ(state().entry(MenuEntry::SaveInPlace).enabled,
              state().entry(MenuEntry::SaveFile).enabled);
}
