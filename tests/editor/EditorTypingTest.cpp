/*
 * Drives the editor through the EditorTest fixture the way a user would: opening page lines,
 * choosing a page, clicking cells, typing, feeding input-method events and running menu commands.
 * After each step it checks the cell texts, the problem's page data and the screen state the
 * editor publishes. The tests cover how a converted word fills its reading cell, how the five-cell
 * switch and the character limit change each row, and how Enter, the arrow pad and the arrow keys
 * move the cursor. Every test opens lines and chooses page 0 before it touches a cell. The
 * fixture's dialogs object scripts the answers to questions and counts beeps.
 */
#include "EditorFixture.h"

using namespace kakitori;

namespace {

// Builds one page headed 一 whose font name carries the @ mark. Each inner list holds one row's
// cell texts. The tests below edit row 2, which starts with only its first cell filled.
QStringList onePage()
{
    return {pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"),
                     {{"", "朝", "あさ", "です。"}, {"あの", "", "", ""}})};
}

} // namespace

TEST_F(EditorTest, ConvertedWordFillsItsReadingAndClearingTheWordClearsIt)
{
    openLines(onePage());
    editor.choosePage(0);
    // convert feeds a reading and the word it becomes, so the reading cell can show the kana, here
    // えんそく for 遠足.
    convert(2, RowField::FirstWord, QStringLiteral("えんそく"), QStringLiteral("遠足"));
    EXPECT_EQ(cell(2, RowField::FirstWord), QStringLiteral("遠足"));
    EXPECT_EQ(cell(2, RowField::FirstReading), QStringLiteral("えんそく"));
    // The reading reaches the problem's page data, not only the screen. Rows there count from 0,
    // so row 2 is rows[1].
    EXPECT_EQ(editor.problem().page(0).rows[1][RowField::FirstReading], QStringLiteral("えんそく"));

    // A reading typed by hand stays until the word itself changes.
    type(2, RowField::FirstReading, QStringLiteral("えんそくｘ"));
    // Typing into another cell of the same row does not change the word, so the hand-typed
    // reading, with its trailing ｘ, survives.
    type(2, RowField::Middle, QStringLiteral("に"));
    EXPECT_EQ(cell(2, RowField::FirstReading), QStringLiteral("えんそくｘ"));

    editor.clickCell(2, RowField::FirstWord);
    EXPECT_EQ(state().editBoxText, QStringLiteral("遠足")) << "a click shows the cell's text";
    EXPECT_EQ(state().editBoxColour, 0xFFFF80u);
    // Emptying the word through the edit box empties its reading as well, and leaves the editor
    // with no word change pending.
    editor.editBoxEdited(QString());
    EXPECT_TRUE(cell(2, RowField::FirstReading).isEmpty());
    EXPECT_FALSE(editor.wordChanged());
}

TEST_F(EditorTest, AWordConvertedInTwoStepsReadsAsBothConversions)
{
    openLines(onePage());
    editor.choosePage(0);
    convert(2, RowField::FirstWord, QStringLiteral("がっこう"), QStringLiteral("学校"));
    // The second conversion is committed behind the first, in the same cell.
    editor.inputMethodEvent(QStringLiteral("きゅうしょく"), QString());
    editor.inputMethodEvent(QStringLiteral("給食"), QString());
    editor.inputMethodEvent(QString(), QStringLiteral("給食"));
    editor.editBoxEdited(QStringLiteral("学校給食"));
    EXPECT_EQ(cell(2, RowField::FirstReading), QStringLiteral("がっこうきゅうしょく"));

    // Another edit ends the run: the next conversion's reading stands alone.
    editor.editBoxEdited(QStringLiteral("学校"));
    editor.inputMethodEvent(QStringLiteral("ひる"), QString());
    editor.inputMethodEvent(QString(), QStringLiteral("昼"));
    editor.editBoxEdited(QStringLiteral("学校昼"));
    EXPECT_EQ(cell(2, RowField::FirstReading), QStringLiteral("ひる"));

    // A word of another cell starts afresh too.
    convert(1, RowField::FirstWord, QStringLiteral("よる"), QStringLiteral("夜"));
    EXPECT_EQ(cell(1, RowField::FirstReading), QStringLiteral("よる"));
}

TEST_F(EditorTest, EachPageShowsItsOwnFiveCellSwitches)
{
    // Page 一 fills the second part of row 1 and the last cell of row 2. Page 二 has one short row.
    openLines({pageLine(QStringLiteral("一"), QString(),
                        {{"", "犬", "いぬ", "と", "ねこ", "", ""}, {"", "", "", "", "", "", "。"}}),
               pageLine(QStringLiteral("二"), QString(), {{"", "花", "はな", "が"}})});
    editor.choosePage(0);
    editor.clickCell(1, RowField::SecondWord);
    ASSERT_TRUE(state().rows[0].switchOn && state().rows[1].switchOn);
    editor.choosePage(1);
    // The switches belong to the page, so page 1 shows every row off even though page 0 had two
    // switched on.
    for (int row = 1; row <= kRowsPerPage; ++row)
        EXPECT_FALSE(state().row(row).switchOn) << row;
    EXPECT_EQ(state().cursor, (CellPosition{1, RowField::Lead}))
        << "the cursor leaves the second part this page hides";

    editor.choosePage(0);
    // A second file opened while page 0 is shown still starts with every switch off.
    openLines({pageLine(QStringLiteral("別"), QString(), {{"", "空", "そら"}})},
              QStringLiteral("b.mojx"));
    for (int row = 1; row <= kRowsPerPage; ++row)
        EXPECT_FALSE(state().row(row).switchOn) << "after another file is opened: " << row;
}

TEST_F(EditorTest, EveryRowIsMarkedByTheLimitInForceWhateverTheCursorDoes)
{
    // Row 1: 11 characters; row 2: 13.
    openLines({pageLine(QStringLiteral("一"), QString(),
                        {{"あいうえおかきくけこさ"}, {"あいうえおかきくけこさしす"}})});
    editor.choosePage(0);
    const auto red = [this](int row) {
        return state().row(row).background[0] == colours::kOverLimit;
    };
    // The default limit leaves both rows plain. Limit10 then marks both of them, since 11 and 13
    // each exceed 10.
    EXPECT_FALSE(red(1) || red(2));
    editor.run(Command::Limit10, Origin::Menu);
    EXPECT_TRUE(red(1) && red(2)) << "a smaller limit marks the rows at once";
    editor.clickCell(3, RowField::Lead);
    EXPECT_TRUE(red(1) && red(2)) << "a cursor move leaves the marks";

    // The limit survives opening another file: its 11-character row is red as soon as the page is
    // shown at 10.
    openLines({pageLine(QStringLiteral("一"), QString(), {{"あいうえおかきくけこさ"}})},
              QStringLiteral("b.mojx"));
    editor.choosePage(0);
    EXPECT_TRUE(red(1)) << "a page shown at 10字";

    editor.run(Command::Limit17, Origin::Menu);
    EXPECT_FALSE(red(1)) << "a larger limit takes the marks away";
}

TEST_F(EditorTest, CharacterLimitColoursRowsAndBeepsOncePerRedRow)
{
    openLines(onePage());
    editor.choosePage(0);
    // Fifteen characters stay plain, so the default limit is at least 15, and the row number takes
    // the filled colour.
    type(3, RowField::Lead, QStringLiteral("あいうえおかきくけこさしすせそ")); // 15
    EXPECT_EQ(state().rows[2].length, 15);
    EXPECT_EQ(state().rows[2].background[0], colours::kCell[0]);
    EXPECT_EQ(state().rows[2].rowNumberColour, colours::kRowNumberFilled);
    EXPECT_EQ(dialogs.beeps, 0);

    type(3, RowField::FirstReading, QStringLiteral("よみがなはかぞえないよみがな"));
    EXPECT_EQ(state().rows[2].length, 15) << "readings never count";

    // A filled second part counts while hidden.
    editor.toggleFiveCellSwitch(3);
    type(3, RowField::Tail, QStringLiteral("た"));
    editor.toggleFiveCellSwitch(3);
    EXPECT_FALSE(state().rows[2].switchOn);
    dialogs.beeps = 0;
    // Row 4 also gets 16 characters. Both rows go red, row 3 in its tail cell (background[6]), so
    // the limit in force is 15.
    type(4, RowField::Lead, QStringLiteral("あいうえおかきくけこさしすせそた"));
    EXPECT_EQ(state().rows[2].background[6], colours::kOverLimit);
    EXPECT_EQ(state().rows[3].background[0], colours::kOverLimit);
    EXPECT_EQ(dialogs.beeps, 2 * 2) << "two red rows, checked at the cell change and at the end";

    // Narrow spacing raises the chosen 17 to 22, and the indicator writes the limit in full-width
    // digits. Back at normal spacing it reads 17 again.
    editor.run(Command::Limit17, Origin::Menu);
    editor.run(Command::SpacingNarrow, Origin::Menu);
    EXPECT_EQ(editor.characterLimit(), 22);
    EXPECT_EQ(state().editingIndicator, QStringLiteral("　編集中（文字制限２２字）"));
    editor.run(Command::SpacingNormal, Origin::Menu);
    EXPECT_EQ(state().editingIndicator, QStringLiteral("　編集中（文字制限１７字）"));
    // Choosing Limit10 while the spacing is narrow turns the spacing back to normal, so the limit
    // is a plain 10, not a widened value.
    editor.run(Command::SpacingNarrow, Origin::Menu);
    editor.run(Command::Limit10, Origin::Menu);
    EXPECT_TRUE(state().entry(MenuEntry::SpacingNormal).checked);
    EXPECT_EQ(editor.characterLimit(), 10);
    EXPECT_EQ(state().editingIndicator, QStringLiteral("　編集中（文字制限１０字）"));
}

TEST_F(EditorTest, LengthDisplayCountsTheEditBox)
{
    openLines(onePage());
    editor.choosePage(0);
    editor.clickCell(5, RowField::Lead);
    // lengthShown follows the edit box text as it is edited, with no Enter, one per character: 4,
    // 5 and 10.
    for (const auto& [text, length] :
         {std::pair{"あいうえ", 4}, {"あいうえお", 5}, {"一二三四五六七八九十", 10}}) {
        editor.editBoxEdited(QString::fromUtf8(text));
        EXPECT_EQ(state().lengthShown, length);
    }
}

TEST_F(EditorTest, EnterMovesThroughTheCellsAndOffersANewPageAfterRow10)
{
    openLines(onePage());
    editor.choosePage(0);
    // The switch on row 1 opens all five cells. Enter then visits each of them in turn and skips
    // both readings by default.
    editor.toggleFiveCellSwitch(1);
    editor.clickCell(1, RowField::Lead);
    std::vector<RowField> visited;
    for (int i = 0; i < 5; ++i) {
        visited.push_back(state().cursor.kind);
        editor.editBoxEnter();
    }
    EXPECT_EQ(visited, (std::vector{RowField::Lead, RowField::FirstWord, RowField::Middle,
                                    RowField::SecondWord, RowField::Tail}));
    // After Tail, the fifth Enter wraps to the next row's Lead.
    EXPECT_EQ(state().cursor, (CellPosition{2, RowField::Lead}));

    // NoPassReading makes Enter stop at the reading that follows a word.
    editor.run(Command::NoPassReading, Origin::Menu);
    editor.clickCell(2, RowField::FirstWord);
    editor.editBoxEnter();
    EXPECT_EQ(state().cursor, (CellPosition{2, RowField::FirstReading}));

    editor.clickCell(10, RowField::Middle);
    editor.editBoxEnter(); // answered No
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("新しいページに移動しますか"));
    EXPECT_EQ(state().cursor, (CellPosition{10, RowField::Middle}));
    // A yes starts a blank page. The page list turns yellow, and row numbering continues, so the
    // first row reads 11, padded to three characters.
    dialogs.answers = {true};
    editor.editBoxEnter();
    EXPECT_EQ(state().pageListColour, colours::kYellow);
    EXPECT_EQ(state().rows[0].rowNumber, QStringLiteral(" 11"));
}

TEST_F(EditorTest, ArrowPadAndKeysFollowTheKeyType)
{
    openLines(onePage());
    editor.choosePage(0);
    editor.clickCell(3, RowField::FirstWord);
    EXPECT_FALSE(editor.arrowKey(Arrow::Up)) << "soft type: the window leaves the arrow keys alone";
    // The pad moves the cursor one row up in the same field, from row 3 to row 2.
    editor.arrowPad(Arrow::Up);
    EXPECT_EQ(state().cursor, (CellPosition{2, RowField::FirstWord}));

    // KeysHard hides all five pad buttons and lets arrowKey move the cursor, returning true.
    editor.run(Command::KeysHard, Origin::Menu);
    EXPECT_EQ(state().padVisible, (std::array<bool, 5>{}));
    EXPECT_TRUE(editor.arrowKey(Arrow::Down));
    EXPECT_EQ(state().cursor, (CellPosition{3, RowField::FirstWord}));

    editor.run(Command::KeysSoft, Origin::Menu);
    // With the down-only pad, Enter moves straight down in the same field instead of along the
    // row.
    editor.run(Command::KeysDownOnly, Origin::Menu);
    EXPECT_TRUE(editor.downOnlyPad());
    editor.editBoxEnter();
    EXPECT_EQ(state().cursor, (CellPosition{4, RowField::FirstWord}));
}

TEST_F(EditorTest, FiveCellSwitchMovesTheCursor)
{
    openLines(onePage());
    editor.choosePage(0);
    // Switching row 2 on puts the cursor on its SecondWord, and the tooltip then names the
    // three-cell view. Switching it off brings the cursor back to Lead.
    editor.toggleFiveCellSwitch(2);
    EXPECT_EQ(state().cursor, (CellPosition{2, RowField::SecondWord}));
    EXPECT_EQ(state().rows[1].switchTooltip, QStringLiteral("３マス表示ボタン"));
    editor.toggleFiveCellSwitch(2);
    EXPECT_EQ(state().cursor, (CellPosition{2, RowField::Lead}));
}

TEST_F(EditorTest, EnterFromACellAnotherRowHidesNeverWritesOutsideTheRows)
{
    // Only row 1 is filled, up to its tail, and the page font lacks the @ mark.
    openLines({pageLine(QStringLiteral("一"), QStringLiteral("ＭＳ 明朝"),
                        {{"あ", "山", "やま", "に", "川", "かわ", "と"}})});
    editor.choosePage(0);
    editor.run(Command::KeysHard, Origin::Menu);
    editor.clickCell(1, RowField::Tail);
    ASSERT_TRUE(editor.arrowKey(Arrow::Down));
    EXPECT_EQ(state().cursor, (CellPosition{2, RowField::Middle})) << "row 2 hides its tail";
    // Enter from Middle, on a row whose second part is hidden, goes to the next row's Lead.
    editor.editBoxEnter();
    EXPECT_EQ(state().cursor, (CellPosition{3, RowField::Lead}));
    editor.editBoxEdited(QStringLiteral("う"));
    EXPECT_EQ(cell(3, RowField::Lead), QStringLiteral("う"));
    // The page font is unchanged, which shows the typed う went into row 3 and nowhere beside the
    // rows.
    EXPECT_EQ(editor.problem().page(0).font, QStringLiteral("ＭＳ 明朝"));
}
