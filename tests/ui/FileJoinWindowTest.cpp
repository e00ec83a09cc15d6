// The file join window through its real widgets: places, picks by mouse and keyboard, the
// preview toggle, and the questions and messages of an execute.
#include "ui/FileJoinWindow.h"
#include "ui/ScreenGeometry.h"

#include "EditorFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Collects item texts in row order, so a list can be compared with an expected QStringList.
QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

class FileJoinWindowTest : public testing::Test {
protected:
    // Writes two .moj files and one .mojx file, then builds the model on the folder and shows the
    // window. The window is exposed before any geometry is read or any click is sent.
    FileJoinWindowTest()
    {
        folder.write(QStringLiteral("a.moj"),
                     fileOf({QStringLiteral("一,,あ"), QStringLiteral("二,,い")}));
        folder.write(QStringLiteral("b.moj"), fileOf({QStringLiteral("三,,う")}));
        folder.write(QStringLiteral("x.mojx"), fileOf({QStringLiteral("新,,か")}));
        // The window asks its questions and shows its messages through dialogs. Tests preset
        // dialogs.answers and read dialogs.questions and dialogs.messages.
        model = std::make_unique<FileJoinModel>(QDir(folder.path(QString())));
        window = std::make_unique<FileJoinWindow>(*model, dialogs, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QList<QListWidget*> lists = window->findChildren<QListWidget*>();
        // The lists are told apart by their order in findChildren: the first is the file list, the
        // second the picked list. QList::value yields nullptr if either is absent, which the first
        // test asserts against.
        files = lists.value(0);
        picked = lists.value(1);
    }

    // Group boxes are matched by title, since QGroupBox has no text; other controls are matched by
    // text. The first match is returned; with none, the test is failed and nullptr is returned.
    template <class Control> Control* withText(const QString& text) const
    {
        for (Control* control : window->findChildren<Control*>()) {
            if constexpr (std::is_base_of_v<QGroupBox, Control>) {
                if (control->title() == text)
                    return control;
            } else if (control->text() == text) {
                return control;
            }
        }
        ADD_FAILURE() << "no control \"" << text.toStdString() << "\"";
        return nullptr;
    }

    // The output name box is found by its initial text "0000", so it is looked up before anything
    // is typed into it.
    QLineEdit* stemBox() const { return withText<QLineEdit>(QStringLiteral("0000")); }

    // Clicks the centre of the item's rectangle in the viewport, as a mouse would. The test stops
    // unless exactly one item has that name.
    void clickFile(const QString& name)
    {
        const QList<QListWidgetItem*> items = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(items.front()).center());
    }

    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<FileJoinModel> model;
    std::unique_ptr<FileJoinWindow> window;
    QListWidget* files = nullptr;
    QListWidget* picked = nullptr;
};

} // namespace

// pxRect and px from ScreenGeometry turn the designed sizes into pixels, so these places hold on
// any screen resolution.
TEST_F(FileJoinWindowTest, ControlsStandAtTheirPlacesAndThePreviewButtonGrowsTheWindow)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ファイル結合"));
    ASSERT_NE(files, nullptr);
    ASSERT_NE(picked, nullptr);
    const struct {
        const char* name;
        QWidget* control;
        QRect place;
    } places[] = {
        {"file list", files, pxRect(120, 120, 1335, 1890)},
        {"picked list", picked, pxRect(1800, 120, 1215, 1860)},
        {"numbering", withText<QGroupBox>(QStringLiteral("ナンバリング")),
         pxRect(3360, 0, 1815, 555)},
        {"output name", stemBox(), pxRect(3360, 600, 1095, 270)},
        {"extension", withText<QLabel>(QStringLiteral(".moj")), pxRect(4440, 600, 735, 270)},
        {"suffix", withText<QLineEdit>(QStringLiteral("級")), pxRect(4320, 1005, 855, 450)},
        {"execute", withText<QPushButton>(QStringLiteral("実行")), pxRect(3360, 960, 855, 495)},
        {"preview button", withText<QPushButton>(QStringLiteral("編集テキスト表示")),
         pxRect(3360, 1560, 1815, 495)},
        {"reset", withText<QPushButton>(QStringLiteral("取消し")), pxRect(4320, 2280, 855, 495)},
        {"versions", withText<QGroupBox>(QStringLiteral("ファイルの選択")),
         pxRect(120, 2160, 4080, 615)},
        {"preview", window->findChild<QPlainTextEdit*>(), pxRect(120, 2880, 4695, 2415)},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(p.control, nullptr);
        EXPECT_EQ(p.control->geometry(), p.place);
    }
    EXPECT_EQ(withText<QPushButton>(QStringLiteral("実行"))->palette().color(QPalette::Button),
              QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(withText<QLabel>(QStringLiteral(".moj"))->palette().color(QPalette::WindowText),
              QColor(Qt::red));
    EXPECT_TRUE(stemBox()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(withText<QRadioButton>(QStringLiteral("Yes"))->isChecked());
    EXPECT_TRUE(withText<QRadioButton>(QStringLiteral("旧バージョン（.moj）"))->isChecked());

    // The preview starts hidden. Showing it adds px(5820 - 3225) to the height, and hiding it
    // brings the window back to its first height.
    auto* preview = window->findChild<QPlainTextEdit*>();
    const int heightWithout = window->height();
    EXPECT_FALSE(preview->isVisibleTo(window.get()));
    EXPECT_GE(heightWithout, withText<QPushButton>(QStringLiteral("取消し"))->geometry().bottom());
    QPushButton* toggle = withText<QPushButton>(QStringLiteral("編集テキスト表示"));
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral("非表示"));
    EXPECT_TRUE(preview->isVisibleTo(window.get()));
    EXPECT_TRUE(preview->isReadOnly());
    EXPECT_EQ(window->height() - heightWithout, px(5820 - 3225));
    EXPECT_EQ(window->width(), px(5295));
    // With the preview shown, every visible child lies wholly inside its parent's rectangle.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisibleTo(window.get()) && !w->isWindow()) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->metaObject()->className();
        }
    }
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral("編集テキスト表示"));
    EXPECT_EQ(window->height(), heightWithout);
}

// Only a click or Return adds to the picked list; the arrow keys change the current row.
TEST_F(FileJoinWindowTest, AClickOrEnterPicksAFileAndArrowKeysOnlyMove)
{
    EXPECT_EQ(entries(files), QStringList({QStringLiteral("a.moj"), QStringLiteral("b.moj")}));
    clickFile(QStringLiteral("b.moj"));
    EXPECT_EQ(entries(picked), QStringList({QStringLiteral("b.moj")}));

    files->setFocus();
    // Down then Up returns to row 0, so Return picks a.moj after b.moj.
    files->setCurrentRow(0);
    QTest::keyClick(files, Qt::Key_Down);
    QTest::keyClick(files, Qt::Key_Up);
    EXPECT_EQ(entries(picked).size(), 1) << "moving through the list picks nothing";
    QTest::keyClick(files, Qt::Key_Return);
    EXPECT_EQ(entries(picked), QStringList({QStringLiteral("b.moj"), QStringLiteral("a.moj")}));
    // The preview lists the picked files' lines in pick order: b.moj's one line, then a.moj's two.
    EXPECT_EQ(window->findChild<QPlainTextEdit*>()->toPlainText(),
              QStringLiteral("三,,う\n一,,あ\n二,,い\n"));

    // Switching to .mojx lists only x.mojx, clears the picks and changes the extension label.
    withText<QRadioButton>(QStringLiteral("新バージョン（.mojx）"))->click();
    EXPECT_EQ(entries(files), QStringList({QStringLiteral("x.mojx")}));
    EXPECT_TRUE(entries(picked).isEmpty());
    EXPECT_NE(withText<QLabel>(QStringLiteral(".mojx")), nullptr);
}

// Refusing the overwrite question leaves 0000.moj as it was and keeps the picks.
TEST_F(FileJoinWindowTest, ExecuteAsksBeforeReplacingAFileAndListsTheFileWritten)
{
    const QByteArray old = fileOf({QStringLiteral("前,,の")});
    folder.write(QStringLiteral("0000.moj"), old);
    clickFile(QStringLiteral("a.moj"));
    QPushButton* execute = withText<QPushButton>(QStringLiteral("実行"));

    dialogs.answers = {false};
    execute->click();
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("0000.moj")));
    EXPECT_EQ(folder.read(QStringLiteral("0000.moj")), old);
    EXPECT_EQ(entries(picked), QStringList({QStringLiteral("a.moj")}));

    QLineEdit* stem = stemBox();
    // The typed "1" lands after "0000" and makes "00001". Return in the name box executes without
    // asking, since that file does not yet exist.
    QTest::keyClicks(stem, QStringLiteral("1"));
    QTest::keyClick(stem, Qt::Key_Return);
    EXPECT_EQ(dialogs.questions.size(), 1) << "a new name is not asked about";
    // The expected file shows numbering at its default of Yes. The first fields become full-width
    // numbers counting down from 2, each followed by the suffix "級".
    EXPECT_EQ(folder.read(QStringLiteral("00001.moj")),
              fileOf({QStringLiteral("２級,,あ"), QStringLiteral("１級,,い")}));
    EXPECT_TRUE(entries(files).contains(QStringLiteral("00001.moj")));
    EXPECT_TRUE(entries(picked).isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("「00001.moj」に2頁を結合しました。")})
        << "the teacher is told the join is done";
}

// A name containing "/" is explained in one message and the picks stay. Reset then clears both the
// picked list and the model's lines.
TEST_F(FileJoinWindowTest, AnInvalidNameIsExplainedAndThePicksStay)
{
    clickFile(QStringLiteral("a.moj"));
    stemBox()->setText(QStringLiteral("a/b"));
    withText<QPushButton>(QStringLiteral("実行"))->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("/")));
    EXPECT_EQ(entries(picked), QStringList({QStringLiteral("a.moj")}));

    withText<QPushButton>(QStringLiteral("取消し"))->click();
    EXPECT_TRUE(entries(picked).isEmpty());
    EXPECT_TRUE(model->lines().isEmpty());
}

// The preview is shown first so its text box is visible and can be reached. The loop presses Tab
// until focus comes back to a widget it has already reached.
TEST_F(FileJoinWindowTest, TabReachesEveryControl)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    withText<QPushButton>(QStringLiteral("編集テキスト表示"))->click();
    files->setFocus();
    QList<QWidget*> reached;
    for (QWidget* focus = QApplication::focusWidget(); focus && !reached.contains(focus);
         focus = QApplication::focusWidget()) {
        reached.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Every button, line edit and scroll area must have been reached. Unchecked radio buttons are
    // skipped, since Tab enters a group only at its checked button.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractScrollArea*>(w);
        const auto* option = qobject_cast<QRadioButton*>(w);
        if (control && (!option || option->isChecked())) {
            EXPECT_TRUE(reached.contains(w)) << w->metaObject()->className();
        }
    }
}
