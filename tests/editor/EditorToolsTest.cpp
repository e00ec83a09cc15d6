// The administrator gate of "編集機能" and the raw data editor's ties to the main window.
#include "EditorFixture.h"

#include "data/Settings.h"

using namespace kakitori;

namespace {

class EditorToolsTest : public EditorTest {
protected:
    // Counts each window the editor requests, so a test can tell whether a gate opened the join
    // tool or the raw editor.
    EditorToolsTest()
    {
        QObject::connect(&editor, &Editor::passwordWindowRequested, [this] { ++windows; });
        QObject::connect(&editor, &Editor::joinToolRequested, [this] { ++join; });
        QObject::connect(&editor, &Editor::rawEditorRequested, [this] { ++raw; });
    }

    void storePassword(const QString& password)
    {
        // Writes the default settings with this password to FM3.ini, then restarts the editor so
        // it reads them; the test fails here if writeSettings returns error text.
        Settings settings = defaultSettings();
        settings.password = password;
        ASSERT_TRUE(writeSettings(folder.path(QStringLiteral("FM3.ini")), settings).isEmpty());
        editor.startUp();
    }

    // Runs a menu entry of "編集機能" and answers its password window with typed.
    bool passGate(Command entry, const QString& typed)
    {
        editor.run(entry, Origin::Menu);
        editor.passwordGate().setTyped(typed);
        // The result is true only if confirming raised the join or raw count, meaning a tool
        // window was requested.
        const int before = join + raw;
        EXPECT_TRUE(editor.confirmPassword());
        return join + raw > before;
    }

    bool ticked(MenuEntry entry) const { return state().entry(entry).checked; }

    int windows = 0;
    int join = 0;
    int raw = 0;
};

} // namespace

TEST_F(EditorToolsTest, WithNoPasswordSetAndNoToTheQuestionEveryInputIsRefused)
{
    // With no password stored, the gate asks whether to set one; answering no keeps both tools
    // shut and both entries unticked, for empty or any typed text.
    for (const QString& typed : {QString(), QStringLiteral("lantern")}) {
        dialogs.answers = {false};
        EXPECT_FALSE(passGate(Command::EditFileText, typed));
        EXPECT_EQ(dialogs.questions.back(), QStringLiteral("パスワードを設定しますか"));
        EXPECT_FALSE(ticked(MenuEntry::JoinFiles));
        EXPECT_FALSE(ticked(MenuEntry::EditFileText));
    }
    // The password window is requested on each of the two passes even though every input is
    // refused.
    EXPECT_EQ(windows, 2) << "the window shows all the same";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "a refusal says nothing";
}

TEST_F(EditorToolsTest, APasswordSetIsStoredAtOnceOnLineFiveAndOpensTheGateThisRunAndTheNext)
{
    // Answering yes to the set question puts the gate in Set mode.
    dialogs.answers = {true};
    editor.run(Command::JoinFiles, Origin::Menu);
    ASSERT_EQ(editor.passwordGate().mode(), PasswordGate::Mode::Set);
    editor.passwordGate().setTyped(QStringLiteral("a,b"));
    // A password with a comma is refused with exactly one message.
    EXPECT_FALSE(editor.confirmPassword()) << "a password that would not read back";
    EXPECT_EQ(dialogs.messages.size(), 1);
    editor.passwordGate().setTyped(QStringLiteral("Kanri3"));
    EXPECT_TRUE(editor.confirmPassword());
    EXPECT_EQ(join, 0) << "setting opens no tool";
    // Split on '\n', the fifth line (index 4) is the password plus the '\r' left from CRLF.
    const QList<QByteArray> lines = folder.read(QStringLiteral("FM3.ini")).split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[4], QByteArray("Kanri3\r"));

    const qsizetype questions = dialogs.questions.size();
    // The check is case-sensitive: kanri3 opens nothing, Kanri3 opens the join tool, and no set
    // question is asked once a password is stored.
    EXPECT_FALSE(passGate(Command::JoinFiles, QStringLiteral("kanri3")));
    EXPECT_TRUE(passGate(Command::JoinFiles, QStringLiteral("Kanri3")));
    EXPECT_EQ(join, 1);
    EXPECT_EQ(dialogs.questions.size(), questions) << "no set question once one is stored";

    editor.windowClosing(); // the five-line form of closing keeps it
    EXPECT_EQ(readSettings(folder.path(QStringLiteral("FM3.ini"))).password,
              QStringLiteral("Kanri3"));
}

TEST_F(EditorToolsTest, TheTicksChooseTheToolAndAFailedCheckUnticksBoth)
{
    storePassword(QStringLiteral("Kanri3"));
    // Running JoinFiles ticks only that entry, and Esc on the gate unticks it.
    editor.run(Command::JoinFiles, Origin::Menu);
    EXPECT_TRUE(ticked(MenuEntry::JoinFiles));
    EXPECT_FALSE(ticked(MenuEntry::EditFileText));
    editor.cancelPassword(); // Esc
    EXPECT_FALSE(ticked(MenuEntry::JoinFiles));

    EXPECT_TRUE(passGate(Command::EditFileText, QStringLiteral("Kanri3")));
    EXPECT_EQ(raw, 1);
    EXPECT_EQ(join, 0);
    EXPECT_TRUE(ticked(MenuEntry::EditFileText));
    // Running the already ticked entry again shows an empty typed field; confirming with nothing
    // typed opens no tool and removes the tick.
    editor.run(Command::EditFileText, Origin::Menu);
    EXPECT_TRUE(editor.passwordGate().typed().isEmpty()) << "nothing is typed for the teacher";
    editor.confirmPassword();
    EXPECT_EQ(raw, 1);
    EXPECT_FALSE(ticked(MenuEntry::EditFileText));

    EXPECT_TRUE(passGate(Command::JoinFiles, QStringLiteral("Kanri3")));
    EXPECT_EQ(join, 1);
}

TEST_F(EditorToolsTest, QuittingAsksWhileTheRawEditorHoldsUnsavedText)
{
    // The raw editor holds changed text while the main window has nothing unsaved, yet
    // confirmClose still asks and the question names the raw tool.
    openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"), {{"", "日"}})});
    editor.openRawDataEditor();
    editor.rawDataEditor().setText(QStringLiteral("一,変えた\n"));
    ASSERT_FALSE(editor.hasUnsavedChanges());
    dialogs.answers = {false};
    EXPECT_FALSE(editor.confirmClose());
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("データ修正ツール")));
    dialogs.answers = {true};
    // Answering yes closes and clears the raw editor's modified flag, so it does not ask a second
    // time.
    EXPECT_TRUE(editor.confirmClose());
    EXPECT_FALSE(editor.rawDataEditor().modified()) << "its window closes without asking again";
}

TEST_F(EditorToolsTest, TheRawEditorOpensOnTheMainWindowsFileAndASaveOffersToReopenIt)
{
    // With no file open, the raw editor opens empty and shows no message.
    editor.openRawDataEditor();
    EXPECT_TRUE(editor.rawDataEditor().text().isEmpty()) << "no file open";
    EXPECT_TRUE(dialogs.messages.isEmpty());

    openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"), {{"", "日"}})});
    const QString path = folder.path(QStringLiteral("a.mojx"));
    editor.openRawDataEditor();
    RawDataEditor& raw = editor.rawDataEditor();
    EXPECT_EQ(raw.pathLabel(), path);
    // The font name is replaced in the raw text, which is then saved back to the main window's
    // file.
    raw.setSearchText(QStringLiteral("@ＭＳ 明朝"));
    raw.setReplacement(QStringLiteral("@ＭＳ ゴシック"));
    raw.replaceAll();
    ASSERT_TRUE(raw.save(path).ok());

    // A save to another path asks nothing; a save to the main file asks to reopen it, and yes
    // reloads it so page 0 prints with the new font.
    editor.rawDataEditorSaved(folder.path(QStringLiteral("other.mojx")));
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "another file: nothing to reopen";
    dialogs.answers = {true};
    editor.rawDataEditorSaved(path);
    ASSERT_EQ(dialogs.questions.size(), 1);
    editor.choosePage(0);
    EXPECT_EQ(editor.printFont(), QStringLiteral("@ＭＳ ゴシック")) << "reopened";
}
