// The password window and the raw data editor through their widgets, and both entries of
// "編集機能" in the main window.
#include "ui/FileJoinWindow.h"
#include "ui/MainWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/RawDataEditorWindow.h"
#include "ui/ScreenGeometry.h"

#include "EditorFixture.h"

#include "data/Settings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kakitori;

namespace {

// Captions are compared exactly; a miss records a non-fatal failure and returns null.
QPushButton* button(const QWidget& window, const QString& caption)
{
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    ADD_FAILURE() << "no button \"" << caption.toStdString() << "\"";
    return nullptr;
}

// Line edits have no caption, so they are found by accessible name; a miss records a non-fatal
// failure and returns null.
QLineEdit* box(const QWidget& window, const QString& name)
{
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->accessibleName() == name)
            return edit;
    ADD_FAILURE() << "no box \"" << name.toStdString() << "\"";
    return nullptr;
}

// Looks only at top-level widgets for a visible one of the given QObject class; returns null with
// no failure recorded, so callers assert on the result.
template <class Window> Window* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// Text committed by the input method, as Japanese is typed.
void typeText(QWidget* widget, const QString& text)
{
    // sendEvent delivers the commit synchronously, so the text is in place when this returns.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// Writes default settings with the given password into FM3.ini in the test folder; writeSettings
// reports errors as a non-empty string, and an ASSERT in this void helper ends only the helper,
// not the test.
void storePassword(const TestFolder& folder, const QString& password)
{
    Settings settings = defaultSettings();
    settings.password = password;
    ASSERT_TRUE(writeSettings(folder.path(QStringLiteral("FM3.ini")), settings).isEmpty());
}

class PasswordWindowTest : public EditorTest {
protected:
    // Stores the password before startUp, so the editor starts with it already on disk.
    PasswordWindowTest()
    {
        storePassword(folder, QStringLiteral("Kanri3"));
        editor.startUp();
    }

    // Runs EditFileText from the menu first, then builds a PasswordWindow over the editor; it
    // waits for the window to become active because the focus check needs it.
    std::unique_ptr<PasswordWindow> openWindow()
    {
        editor.run(Command::EditFileText, Origin::Menu);
        auto window = std::make_unique<PasswordWindow>(editor, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Counts raw editor requests: one is expected after the right password, none after Esc.
    QSignalSpy raw{&editor, &Editor::rawEditorRequested};
};

} // namespace

TEST_F(PasswordWindowTest, ShowsStarsAndEnterConfirms)
{
    const auto window = openWindow();
    EXPECT_EQ(window->size(), QSize(px(3390), px(1365)));
    const auto* label = window->findChild<QLabel*>();
    EXPECT_EQ(label->text(), PasswordGate::kCheckMessage);
    EXPECT_EQ(label->geometry(), pxRect(120, 120, 3255, 375));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(button(*window, QStringLiteral("OK"))->geometry(), pxRect(2520, 840, 735, 375));
    QLineEdit* password = window->passwordBox();
    EXPECT_EQ(password->geometry(), pxRect(120, 840, 2295, 345));
    EXPECT_EQ(QApplication::focusWidget(), password);

    QTest::keyClicks(password, QStringLiteral("Kanri3"));
    // Six typed characters show as six stars, so the box echoes in password mode.
    EXPECT_EQ(password->displayText(), QStringLiteral("******"));
    // Return confirms: with the right password one raw editor request is emitted and the window
    // hides.
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(raw.size(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PasswordWindowTest, EscIsAFailedCheck)
{
    const auto window = openWindow();
    QTest::keyClicks(window->passwordBox(), QStringLiteral("Kanri3"));
    // Escape closes the window without a request even with the right password typed, and the menu
    // entry stays unchecked.
    QTest::keyClick(window->passwordBox(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(raw.size(), 0);
    EXPECT_FALSE(state().entry(MenuEntry::EditFileText).checked);
}

namespace {

class RawDataEditorWindowTest : public testing::Test {
protected:
    // Writes the text in CP932 to a.mojx, loads it into the model and only then builds the window
    // over that model and the scripted dialogs.
    void open(const QString& text)
    {
        path = folder.write(QStringLiteral("a.mojx"), cp932(text));
        ASSERT_TRUE(model.load(path).ok());
        window = std::make_unique<RawDataEditorWindow>(model, dialogs, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    TestFolder folder;
    ScriptedDialogs dialogs;
    RawDataEditor model;
    QString path;
    // Null until open runs, so every test calls open first.
    std::unique_ptr<RawDataEditorWindow> window;
};

} // namespace

TEST_F(RawDataEditorWindowTest, EveryControlStandsAtItsPlace)
{
    open(QStringLiteral("一,@ＭＳ 明朝\r\n"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("データ修正ツール"));
    EXPECT_EQ(window->size(), QSize(px(6945), px(5070)));
    // Each caption is paired with the rectangle its button must occupy, in layout units.
    const struct {
        const char16_t* caption;
        QRect place;
    } buttons[] = {
        {u"ファイルを開く", pxRect(120, 40, 1815, 375)},
        {u"上書き保存", pxRect(2040, 40, 1695, 375)},
        {u"名前を付けて保存", pxRect(3840, 40, 1695, 375)},
        {u"終了", pxRect(5640, 40, 1215, 800)},
        {u"検索", pxRect(1440, 960, 735, 375)},
        {u"置換", pxRect(3720, 960, 855, 375)},
        {u"全置換", pxRect(4680, 960, 855, 375)},
        {u"フォント変更", pxRect(120, 1440, 1215, 735)},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(QString::fromUtf16(b.caption).toStdString());
        QPushButton* found = button(*window, QString::fromUtf16(b.caption));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->geometry(), b.place);
    }
    EXPECT_EQ(button(*window, QStringLiteral("検索"))->palette().color(QPalette::Button),
              QColor(0xE0, 0xE0, 0xE0));
    QLineEdit* search = box(*window, QStringLiteral("検索する文字"));
    EXPECT_EQ(search->geometry(), pxRect(120, 960, 1215, 375));
    EXPECT_EQ(search->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
    QLineEdit* replacement = box(*window, QStringLiteral("置き換える文字"));
    EXPECT_EQ(replacement->geometry(), pxRect(2280, 960, 1335, 375));
    EXPECT_EQ(replacement->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0x80));
    auto* sizes = window->findChild<QComboBox*>();
    EXPECT_EQ(sizes->pos(), QPoint(px(5640), px(960)));
    EXPECT_EQ(sizes->placeholderText(), QStringLiteral("文字サイズ"));
    // Labels are matched by text: the path label must sit at its place, and the note, found by how
    // its text ends, must be green.
    bool pathShown = false;
    bool noteShown = false;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == path)
            pathShown = label->geometry() == pxRect(120, 480, 5415, 375);
        if (label->text().endsWith(QStringLiteral("クッリクしてください。")))
            noteShown = label->palette().color(QPalette::WindowText) == QColor(0x00, 0x80, 0x00);
    }
    EXPECT_TRUE(pathShown);
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(window->textArea()->geometry(), pxRect(120, 2280, 6735, 2655));
    // The file's CRLF line ends appear as single newlines in the text area.
    EXPECT_EQ(window->textArea()->toPlainText(), QStringLiteral("一,@ＭＳ 明朝\n"));
}

TEST_F(RawDataEditorWindowTest, TheFontOfEveryPageChangesAndTheSaveIsTold)
{
    open(QStringLiteral("一,@ＭＳ 明朝\r\n二,@ＭＳ 明朝\r\n"));
    QPlainTextEdit* text = window->textArea();
    // The font name selected with the mouse goes into the search box.
    QTextCursor cursor = text->textCursor();
    // Positions 2 to 8 select the six characters after 一, on the first line, which are the font
    // name; the mouse release is what copies the selection into the search box.
    cursor.setPosition(2);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    QTest::mouseRelease(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(box(*window, QStringLiteral("検索する文字"))->text(), QStringLiteral("@ＭＳ 明朝"));

    // The scripted font dialog answers with this name, and the font button must put it into the
    // replacement box.
    dialogs.font = FontChoice{QStringLiteral("@ＭＳ ゴシック")};
    button(*window, QStringLiteral("フォント変更"))->click();
    EXPECT_EQ(box(*window, QStringLiteral("置き換える文字"))->text(),
              QStringLiteral("@ＭＳ ゴシック"));
    // Replace all must change the font name on both pages and report kAllReplaced.
    button(*window, QStringLiteral("全置換"))->click();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("一,@ＭＳ ゴシック\n二,@ＭＳ ゴシック\n"));
    EXPECT_EQ(dialogs.messages.last(), RawDataEditor::kAllReplaced);

    QSignalSpy saved(window.get(), &RawDataEditorWindow::saved);
    // Ctrl+S in the text area saves: saved fires once and the file gets CRLF line ends back, in
    // CP932.
    QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")),
              cp932(QStringLiteral("一,@ＭＳ ゴシック\r\n二,@ＭＳ ゴシック\r\n")));

    // A character the file cannot hold: refused with a message, the file stays.
    text->moveCursor(QTextCursor::End);
    // Typed at the end of the text, after the last newline, as a new line.
    typeText(text, QStringLiteral("三,😀"));
    button(*window, QStringLiteral("上書き保存"))->click();
    // The refused save emits no saved signal, names the character in its message and leaves the
    // file bytes unchanged.
    EXPECT_EQ(saved.size(), 1);
    EXPECT_TRUE(dialogs.messages.last().contains(QStringLiteral("😀")));
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")),
              cp932(QStringLiteral("一,@ＭＳ ゴシック\r\n二,@ＭＳ ゴシック\r\n")));
}

TEST_F(RawDataEditorWindowTest, SearchFromTheKeyboardAndTheTextSizes)
{
    open(QStringLiteral("一,a\r\n二,a\r\n"));
    QLineEdit* search = box(*window, QStringLiteral("検索する文字"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("a"));
    // Return in the search box selects the first a, at offset 2; the first line 一,a plus its
    // newline is 4 characters, so F3 finds the second a at 4 + 2 = 6.
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(window->textArea()->textCursor().selectedText(), QStringLiteral("a"));
    EXPECT_EQ(window->textArea()->textCursor().selectionStart(), 2);
    QTest::keyClick(window->textArea(), Qt::Key_F3);
    EXPECT_EQ(window->textArea()->textCursor().selectionStart(), 6);
    QTest::keyClick(window->textArea(), Qt::Key_F3);
    // A third search finds nothing: kSearchFinished is shown, the cursor goes back to 0 and a 再検索
    // button is present.
    EXPECT_EQ(dialogs.messages.last(), RawDataEditor::kSearchFinished);
    EXPECT_EQ(window->textArea()->textCursor().position(), 0);
    EXPECT_TRUE(button(*window, QStringLiteral("再検索")));

    auto* sizes = window->findChild<QComboBox*>();
    sizes->setFocus();
    // Each Down step in the size box changes the text area's font size, first to 11 points, then
    // to 15.
    QTest::keyClick(sizes, Qt::Key_Down);
    EXPECT_EQ(window->textArea()->font().pointSizeF(), 11);
    QTest::keyClick(sizes, Qt::Key_Down);
    EXPECT_EQ(window->textArea()->font().pointSizeF(), 15);
}

TEST(EditToolMenu, BothEntriesGoThroughTheGateAndTheRawEditorOpensOnTheOpenFile)
{
    TestFolder folder;
    storePassword(folder, QStringLiteral("Kanri3"));
    ScriptedDialogs dialogs;
    // The main window gets the settings file and the test folder as its environment, and the
    // scripted dialogs for every question.
    MainWindow window(
        EditorEnvironment{folder.path(QStringLiteral("FM3.ini")), QDir(folder.path(QString()))},
        &dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString path = folder.write(QStringLiteral("a.mojx"), cp932(QStringLiteral("一,x\r\n")));
    ASSERT_TRUE(window.editor().openFile(path));

    QSignalSpy join(&window.editor(), &Editor::joinToolRequested);
    // The JoinFiles entry must pass the gate: after the right password the join request is emitted
    // once and the entry is checked.
    window.menuAction(MenuEntry::JoinFiles)->trigger();
    auto* gate = shownWindow<PasswordWindow>();
    ASSERT_NE(gate, nullptr);
    QTest::keyClicks(gate->passwordBox(), QStringLiteral("Kanri3"));
    QTest::keyClick(gate->passwordBox(), Qt::Key_Return);
    EXPECT_EQ(join.size(), 1);
    EXPECT_TRUE(window.menuAction(MenuEntry::JoinFiles)->isChecked());
    // Processing pending events lets the join window open, which happens only after the gate has
    // passed.
    QApplication::processEvents();
    auto* joinWindow = shownWindow<FileJoinWindow>();
    ASSERT_NE(joinWindow, nullptr) << "the join tool opens once the gate has passed";
    EXPECT_EQ(joinWindow->windowTitle(), QStringLiteral("ファイル結合"));
    joinWindow->close();

    // The second entry also goes through the gate; afterwards EditFileText is checked and
    // JoinFiles is not.
    window.menuAction(MenuEntry::EditFileText)->trigger();
    gate = shownWindow<PasswordWindow>();
    ASSERT_NE(gate, nullptr);
    QTest::keyClicks(gate->passwordBox(), QStringLiteral("Kanri3"));
    QTest::keyClick(gate->passwordBox(), Qt::Key_Return);
    QApplication::processEvents();
    auto* editorWindow = shownWindow<RawDataEditorWindow>();
    ASSERT_NE(editorWindow, nullptr);
    EXPECT_EQ(editorWindow->textArea()->toPlainText(), QStringLiteral("一,x\n"));
    EXPECT_TRUE(window.menuAction(MenuEntry::EditFileText)->isChecked());
    EXPECT_FALSE(window.menuAction(MenuEntry::JoinFiles)->isChecked());

    // Saved in the raw editor: the main window offers to reopen the file.
    editorWindow->textArea()->moveCursor(QTextCursor::End);
    typeText(editorWindow->textArea(), QStringLiteral("二,y"));
    // Answers yes to the main window's question after the save, which reopens the file, so the
    // page list shows the added line as a second page.
    dialogs.answers = {true};
    button(*editorWindow, QStringLiteral("上書き保存"))->click();
    ASSERT_FALSE(dialogs.questions.isEmpty());
    EXPECT_EQ(window.pageList()->count(), 2) << "reopened with the new page";
    editorWindow->close();
}
