// The deleted-row memory through the window: a row-number click deletes the row into the list,
// a click or Enter on a line brings it back, the clear button empties the list.
#include "ui/CellLabel.h"
#include "ui/DeletedRowMemoryView.h"
#include "ui/EditBox.h"
#include "ui/MainWindow.h"
#include "ui/RowGridView.h"

#include "MainWindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kakitori;

namespace {

// Each test starts on page 1 of the sample, whose first ten rows hold text. The helpers read a
// cell, reach the deleted-row list and click one of its lines.
class MemoryViewTest : public MainWindowTest {
protected:
    MemoryViewTest()
    {
        openSample(1); // ten filled rows
    }

    QString text(int row, RowField kind) const { return cell(row, kind)->text(); }
    QListWidget* list() const { return window.deletedRows().list(); }
    void clickLine(int line)
    {
        // Item views take mouse input on their viewport, so the click goes there, at the centre of
        // the line's rectangle.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->item(line)).center());
    }
};

} // namespace

TEST_F(MemoryViewTest, ARowNumberClickDeletesIntoTheListAndALineClickRestores)
{
    EXPECT_FALSE(list()->isVisible()) << "hidden until the first deletion";
    CellLabel* rowNumber = window.grid().rowNumberCell(1);
    EXPECT_EQ(rowNumber->toolTip(), QStringLiteral("削除して記憶"));
    QTest::mouseClick(rowNumber, Qt::LeftButton);
    QTest::mouseClick(window.grid().rowNumberCell(2), Qt::LeftButton);

    ASSERT_TRUE(list()->isVisible());
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("朝はやくおきる。"));
    EXPECT_EQ(list()->toolTip(), QStringLiteral("選択・クリックで復元"));
    EXPECT_EQ(list()->font().pointSizeF(), 15.75);
    // Deleting copies the list to the clipboard, with lines joined by CRLF in list order.
    EXPECT_TRUE(clipboard.startsWith(QStringLiteral("朝はやくおきる。\r\n春になると、")));
    QLabel* title = window.deletedRows().title();
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(title->text().startsWith(QStringLiteral("【春になると、はながさく。】")));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(window.deletedRows().clearButton()->isVisible());
    EXPECT_TRUE(text(1, RowField::FirstWord).isEmpty());

    clickLine(1);
    // Restoring a line puts it into the first empty row, which here is row 1.
    EXPECT_EQ(text(1, RowField::FirstWord), QStringLiteral("春")) << "into the first empty row";
    // The title is cleared once the line it showed has been restored.
    EXPECT_TRUE(title->text().isEmpty());

    // Enter on the current line restores it too.
    list()->setFocus();
    list()->setCurrentRow(0);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(text(2, RowField::FirstWord), QStringLiteral("朝"));

    // The clear button asks for confirmation first, and the scripted answer accepts.
    dialogs.answers = {true};
    QTest::mouseClick(window.deletedRows().clearButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("全ての記憶を削除しますが？"));
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(title->isVisible());
}

TEST_F(MemoryViewTest, TheKeyboardDeletesTheCursorsRow)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.grid().cellLabel(3, RowField::Middle), Qt::LeftButton);
    // Ctrl+Shift+Delete in the edit box deletes the cursor's row, row 3, into the list just as a
    // row-number click would.
    QTest::keyClick(window.editBox(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("しろい雲がうかぶ。"));
    EXPECT_TRUE(text(3, RowField::FirstWord).isEmpty());
}
