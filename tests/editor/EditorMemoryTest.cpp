// The deleted-row memory as the editor runs it: deleting rows into it, restoring them onto any
// page, clearing it, and the exit question while it alone holds rows.
#include "EditorFixture.h"

using namespace kakitori;

namespace {

// Each clipboard copy ends with ten CR LF pairs in all. A single remembered line is followed by
// kCrLf.repeated(10). Four lines joined by CR LF bring three pairs of their own, and repeated(7)
// adds the other seven.
const QString kCrLf = QStringLiteral("\r\n");

// The fixture builds three pages and shows the first. Rows are numbered from 1 in deleteRow,
// pageRow, type and cell, but from 0 in state().rows and state().cells.rows. So deleteRow(3)
// empties state().cells.rows[2].
class EditorMemoryTest : public EditorTest {
protected:
    EditorMemoryTest()
    {
        // Page one has four rows, and its fourth has seven fields, so its switch starts on. Page
        // two fills all ten rows, so a restore there finds no empty row. Page three holds text
        // only in row 1.
        openLines(
            {pageLine(QStringLiteral("一"), QStringLiteral("ＭＳ 明朝"),
                      {{"", "朝", "あさ", "です。"},
                       {"あの", "", "", ""},
                       {"きょうは", "遠足", "えんそく", "の日です"},
                       {"", "遠足", "えんそく", "に", "行", "い", "く。"}}),
             pageLine(
                 QStringLiteral("二"), QStringLiteral("ＭＳ 明朝"),
                 {{"一"}, {"二"}, {"三"}, {"四"}, {"五"}, {"六"}, {"七"}, {"八"}, {"九"}, {"十"}}),
             pageLine(QStringLiteral("三"), QStringLiteral("ＭＳ 明朝"), {{"はじめ"}})});
        editor.choosePage(0);
    }

    // Saves onto the file opened, answering the overwrite question.
    void save()
    {
        // The save dialog takes the queued path. Because that path is the file opened, the queued
        // true answers the overwrite question. The ASSERT ends the test at once if the save left
        // changes unsaved.
        dialogs.files.push_back(folder.path(QStringLiteral("a.mojx")));
        dialogs.answers = {true};
        editor.run(Command::Save, Origin::Toolbar);
        ASSERT_FALSE(editor.hasUnsavedChanges());
    }

    // Pages are counted from 0 and rows from 1, as in Page::row.
    const Row& pageRow(int page, int row) const { return editor.problem().page(page).row(row); }
};

} // namespace

// A remembered row drops its reading. Lead きょうは, word 遠足 and tail の日です give きょうは遠足の日です, and えんそく
// is not part of it.
TEST_F(EditorMemoryTest, DeletingARowRemembersItEmptiesItAndCopiesTheList)
{
    editor.deleteRow(3);
    EXPECT_EQ(state().memoryLines, QStringList{QStringLiteral("きょうは遠足の日です")});
    EXPECT_TRUE(state().memoryListVisible && state().memoryTitleVisible &&
                state().memoryClearVisible);
    EXPECT_EQ(state().memoryTitle,
              QStringLiteral("【きょうは遠足の日です】をクリップボードに書きこみました\r\n"
                             "クリックして復元できます"));
    ASSERT_EQ(clipboard.size(), 1);
    EXPECT_EQ(clipboard[0], QStringLiteral("きょうは遠足の日です") + kCrLf.repeated(10));
    EXPECT_EQ(state().cells.rows[2], Row{});
    EXPECT_EQ(pageRow(0, 3), Row{}) << "the page's line loses the row";
    EXPECT_EQ(state().rows[2].rowNumberColour, colours::kRowNumberEmpty);
    // While the memory holds rows, the button keeps the DeleteRows picture. After clearing, it
    // shows MemoryEmpty instead.
    EXPECT_EQ(state().button(Command::DeleteRows).picture, ToolPicture::DeleteRows);
    EXPECT_FALSE(state().button(Command::DeleteRows).hasTooltip);
    EXPECT_TRUE(editor.hasUnsavedChanges());

    // An empty row: nothing stored, the list copied again, the title repeats the last sentence.
    editor.deleteRow(5);
    EXPECT_EQ(state().memoryLines.size(), 1);
    EXPECT_EQ(clipboard.size(), 2);
    EXPECT_TRUE(state().memoryTitle.startsWith(QStringLiteral("【きょうは遠足の日です】")));
}

// Row 4 remembers as 遠足に行く。: its words and texts are joined, and both readings are dropped. The
// whole Row, second part included, is what a restore brings back.
TEST_F(EditorMemoryTest, ATwoPartRowComesBackWithItsSwitchOnIntoTheFirstEmptyRowOfAnyPage)
{
    ASSERT_TRUE(state().rows[3].switchOn);
    const Row twoParts = state().cells.rows[3];
    editor.deleteRow(4);
    EXPECT_EQ(state().memoryLines, QStringList{QStringLiteral("遠足に行く。")});
    EXPECT_FALSE(state().rows[3].switchOn);
    // The tooltip goes with the switch. It reads ５マス表示ボタン while the switch is off and ３マス表示ボタン
    // while it is on.
    EXPECT_EQ(state().rows[3].switchTooltip, QStringLiteral("５マス表示ボタン"));
    EXPECT_EQ(state().cursor, (CellPosition{4, RowField::Lead}));

    // Restoring puts the row on the page now chosen, not on the page it came from.
    editor.choosePage(2);
    editor.restoreDeletedRow(0);
    EXPECT_EQ(pageRow(2, 2), twoParts) << "row 1 holds text; row 2 is the first empty one";
    EXPECT_TRUE(state().rows[1].switchOn);
    EXPECT_EQ(state().rows[1].switchTooltip, QStringLiteral("３マス表示ボタン"));
    EXPECT_TRUE(state().memoryTitle.isEmpty());

    editor.restoreDeletedRow(0);
    EXPECT_EQ(pageRow(2, 3), twoParts) << "the entry stays and can be restored again";
    EXPECT_EQ(state().memoryLines.size(), 1);
}

TEST_F(EditorMemoryTest, ARowWhoseSwitchWasOffComesBackWithoutItsSecondPart)
{
    // The tail is typed while the switch is on, and the switch is then turned off before the
    // delete. This shows that a hidden second part is neither remembered nor restored.
    type(2, RowField::Lead, QStringLiteral("あの"));
    editor.toggleFiveCellSwitch(2);
    type(2, RowField::Tail, QStringLiteral("かくれた"));
    editor.toggleFiveCellSwitch(2);
    editor.deleteRow(2);
    ASSERT_EQ(state().memoryLines, QStringList{QStringLiteral("あの")});
    editor.restoreDeletedRow(0);
    // Row 2 is the first empty row of page one after its own delete, so the restore lands back
    // there.
    EXPECT_EQ(state().cells.rows[1][RowField::Lead], QStringLiteral("あの"));
    EXPECT_TRUE(state().cells.rows[1][RowField::Tail].isEmpty());
    EXPECT_FALSE(state().rows[1].switchOn);
}

// Page two has no empty row, so neither restore may change its cells or its stored line.
TEST_F(EditorMemoryTest, RestoringOntoAPageWithoutAnEmptyRowChangesNothing)
{
    editor.deleteRow(3);
    editor.choosePage(1);
    const Page before = state().cells;
    const QString line = editor.problem().line(1);
    editor.restoreDeletedRow(0);
    // Only one row was remembered, so index 5 has no entry.
    editor.restoreDeletedRow(5); // no line there
    EXPECT_EQ(state().cells, before);
    EXPECT_EQ(editor.problem().line(1), line);
    EXPECT_TRUE(state().memoryTitle.isEmpty());
}

// Deleting all walks the ten rows in order. Only the four rows with text are remembered, but the
// list is copied after every row.
TEST_F(EditorMemoryTest, DeleteAllMovesTheTenRowsInOrder)
{
    editor.run(Command::DeleteRows, Origin::Toolbar);
    EXPECT_EQ(state().memoryLines, (QStringList{QStringLiteral("朝です。"), QStringLiteral("あの"),
                                                QStringLiteral("きょうは遠足の日です"),
                                                QStringLiteral("遠足に行く。")}));
    for (const Row& row : state().cells.rows)
        EXPECT_EQ(row, Row{});
    EXPECT_EQ(clipboard.size(), 10) << "copied after each row";
    EXPECT_EQ(clipboard.last(), state().memoryLines.join(kCrLf) + kCrLf.repeated(7));
    EXPECT_EQ(state().memoryTitle, QStringLiteral("リストボックスをクリックすると復帰します"));
    // These are the narrow-view positions. The wide-view positions follow in
    // EditorMemoryWideViewTest.
    EXPECT_EQ(state().windowWidth, 9700);
    EXPECT_EQ(state().memoryTitleLeft, 6440);
    EXPECT_EQ(state().memoryListLeft, 6240);
    EXPECT_EQ(state().memoryClearLeft, 6240);
}

// Where the memory stands after some deletions in the wide view, from a fresh window each time.
struct WideViewCase {
    // The label printed for the case. The four numbers are the expected left edges of the memory
    // list, title and clear button after act runs.
    const char* what;
    std::function<void(Editor&)> act;
    double listLeft, titleLeft, clearLeft;
};

// GoogleTest finds this printer for the parameter type, so a failure names the case by its label.
void PrintTo(const WideViewCase& c, std::ostream* os)
{
    *os << c.what;
}

// The cases reuse the memory fixture. Each one starts from the same three pages with page one
// shown.
class EditorMemoryWideViewTest : public EditorMemoryTest,
                                 public testing::WithParamInterface<WideViewCase> {};

TEST_P(EditorMemoryWideViewTest, TheMemoryStandsRightOfTheKanjiPanel)
{
    // The kanji panel switches to the wide view, and the window width is the same 16000 for every
    // case.
    editor.run(Command::KanjiPanel, Origin::Toolbar);
    ASSERT_TRUE(state().wideView);
    GetParam().act(editor);
    EXPECT_EQ(state().windowWidth, 16000);
    EXPECT_EQ(state().memoryListLeft, GetParam().listLeft);
    EXPECT_EQ(state().memoryTitleLeft, GetParam().titleLeft);
    EXPECT_EQ(state().memoryClearLeft, GetParam().clearLeft);
}

void deleteAll(Editor& e)
{
    e.run(Command::DeleteRows, Origin::Toolbar);
}

// All twice gives the same places as all once, so only the first delete-all moves the memory. A
// single row deleted first fixes the places, and a later delete-all leaves them there. Test names
// use the index, because labels hold spaces and a colon.
INSTANTIATE_TEST_SUITE_P(
    Deletions, EditorMemoryWideViewTest,
    testing::Values(WideViewCase{"a row", [](Editor& e) { e.deleteRow(1); }, 12060, 12160, 12060},
                    WideViewCase{"all", deleteAll, 12380, 12180, 13380},
                    WideViewCase{"all twice: moved once",
                                 [](Editor& e) {
                                     deleteAll(e);
                                     deleteAll(e);
                                 },
                                 12380, 12180, 13380},
                    WideViewCase{"a row, then all",
                                 [](Editor& e) {
                                     e.deleteRow(1);
                                     deleteAll(e);
                                 },
                                 12060, 12160, 12060}),
    [](const testing::TestParamInfo<WideViewCase>& info) { return std::to_string(info.index); });

// The deletion is made in the wide view, so clearing also brings the window back to narrow. Each
// left edge drops by 6300 from the one-row wide places. For example, the list goes from 12060 to
// 5760, and the clear button from 5760 + 1200 to 6960.
TEST_F(EditorMemoryTest, ClearingAsksFirstAndEmptiesTheMemory)
{
    editor.run(Command::KanjiPanel, Origin::Toolbar);
    editor.deleteRow(3);
    editor.clearDeletedRows(); // answered No
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("全ての記憶を削除しますが？")});
    EXPECT_EQ(state().memoryLines.size(), 1);

    dialogs.answers = {true};
    editor.clearDeletedRows();
    EXPECT_TRUE(state().memoryLines.isEmpty());
    EXPECT_FALSE(state().memoryListVisible || state().memoryTitleVisible ||
                 state().memoryClearVisible);
    EXPECT_EQ(state().button(Command::DeleteRows).picture, ToolPicture::MemoryEmpty);
    EXPECT_TRUE(state().button(Command::DeleteRows).enabled);
    EXPECT_EQ(state().windowWidth, 12300);
    EXPECT_EQ(state().memoryListLeft, 12060 - 6300);
    EXPECT_EQ(state().memoryTitleLeft, 12160 - 6300);
    EXPECT_EQ(state().memoryClearLeft, 12060 - 6300 + 1200);

    // The next deletion fills the first slot again.
    editor.deleteRow(1);
    EXPECT_EQ(state().memoryLines, QStringList{QStringLiteral("朝です。")});
    EXPECT_EQ(clipboard.last(), QStringLiteral("朝です。") + kCrLf.repeated(10));
}

// Each close check asks one question at most, built from whichever of the two causes still hold.
TEST_F(EditorMemoryTest, ExitAsksWhileTheMemoryAloneHoldsARow)
{
    const QString memoryQuestion = QStringLiteral(
        "削除して記憶した1行がどのページにもありません。終了すると消えますが、終了しますか？");
    editor.deleteRow(3);
    editor.deleteRow(1);
    editor.choosePage(2);
    // Entries keep deletion order: index 0 is row 3's sentence and index 1 is row 1's.
    editor.restoreDeletedRow(1); // 朝です。 is on page 3 again
    EXPECT_FALSE(editor.confirmClose());
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("保存されていません。") + memoryQuestion)
        << "one question for both";

    save();
    EXPECT_FALSE(editor.confirmClose()) << "saved, but きょうは遠足の日です is on no page";
    EXPECT_EQ(dialogs.questions.last(), memoryQuestion);

    // With きょうは遠足の日です on page three as well, every remembered row is on a page. Once that is
    // saved, confirmClose asks nothing.
    editor.restoreDeletedRow(0);
    save();
    const int asked = dialogs.questions.size();
    EXPECT_TRUE(editor.confirmClose());
    EXPECT_EQ(dialogs.questions.size(), asked) << "every remembered row is on a page";
}
