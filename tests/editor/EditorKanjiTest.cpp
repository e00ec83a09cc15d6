/*
 * Drives the editor's kanji panel through the EditorTest fixture. EditorKanjiTest opens a one-page
 * file whose first row holds 朝, shows that page and presses the panel button, so its tests start
 * in the wide view. The tests cover switching between the wide and narrow views and the buttons
 * each one shows. They also cover placing and removing kanji by clicking browser cells and a full
 * page refusing more. The arrangement board's text, saving and reading are checked, along with the
 * controls restored on cancel and the search box's hints.
 */
#include "EditorFixture.h"

using namespace kakitori;

namespace {

class EditorKanjiTest : public EditorTest {
protected:
    EditorKanjiTest()
    {
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"),
                            {{"", "朝", "あさ", "。"}})});
        // The page is shown before the panel opens, so clicked kanji land on it.
        editor.choosePage(0);
        editor.run(Command::KanjiPanel, Origin::Toolbar);
    }

    // Index of the browser cell showing the kanji, or -1 when the current grade or search does not
    // show it.
    int cellOf(const QString& kanji) const
    {
        for (int n = 0; n < KanjiBrowser::kCells; ++n)
            if (editor.kanjiBrowser().cells()[n].text == kanji)
                return n;
        return -1;
    }
};

} // namespace

TEST_F(EditorKanjiTest, TheWideViewShowsThePanelAndTwiceReturnsToTheNarrowView)
{
    EXPECT_EQ(state().windowWidth, 12300);
    EXPECT_EQ(state().visibleKanjiCells, 110);
    EXPECT_TRUE(state().button(Command::Publisher).visible);
    // No pad is visible in the wide view.
    EXPECT_EQ(state().padVisible, (std::array<bool, 5>{}));
    editor.showKanjiGrade(1);
    // The ListTable button appears only once a grade is shown.
    EXPECT_TRUE(state().button(Command::ListTable).visible) << "the reference sheets are offered";
    editor.run(Command::KanjiPanel, Origin::Toolbar);
    EXPECT_EQ(state().windowWidth, 9700);
    EXPECT_EQ(state().visibleKanjiCells, 0);
    // Leaving the wide view also empties the browser.
    EXPECT_TRUE(editor.kanjiBrowser().cells()[0].text.isEmpty());
    EXPECT_FALSE(state().button(Command::Publisher).visible);
}

TEST_F(EditorKanjiTest, AClickedKanjiGoesIntoTheFirstEmptyFirstWordAndASecondClickTakesItOut)
{
    editor.showKanjiGrade(1);
    const int gaku = cellOf(QStringLiteral("学"));
    ASSERT_GE(gaku, 0);
    editor.clickKanjiCell(gaku);
    // Row 1 already holds 朝, so the kanji lands in the next row; cell row 2 matches the problem's
    // rows[1].
    EXPECT_EQ(cell(2, RowField::FirstWord), QStringLiteral("学"));
    EXPECT_EQ(cell(2, RowField::FirstReading), QStringLiteral("がく"));
    EXPECT_TRUE(editor.kanjiBrowser().cells()[gaku].marked);
    EXPECT_EQ(editor.problem().page(0).rows[1][RowField::FirstWord], QStringLiteral("学"));
    // A second click on the marked cell clears both the word and its reading.
    editor.clickKanjiCell(gaku);
    EXPECT_TRUE(cell(2, RowField::FirstWord).isEmpty());
    EXPECT_TRUE(cell(2, RowField::FirstReading).isEmpty());

    editor.setSearchReading(false);
    editor.showKanjiGrade(1);
    editor.clickKanjiCell(gaku);
    // With reading search off, a different reading is placed, here with okurigana in brackets.
    EXPECT_EQ(cell(2, RowField::FirstReading), QStringLiteral("まな（ぶ）"));

    // A marked header cell places nothing; a plain one is placed like a kanji.
    editor.showKanjiGrade(1);
    editor.clickKanjiCell(0);
    // The second row now holds 学 again, so the header cell's text goes to the third row.
    EXPECT_EQ(cell(3, RowField::FirstWord), QStringLiteral("あ"));
    editor.clickKanjiCell(0);
    // Unlike a kanji, the second click leaves あ in place, though the cell ends unmarked.
    EXPECT_EQ(cell(3, RowField::FirstWord), QStringLiteral("あ"));
    EXPECT_FALSE(editor.kanjiBrowser().cells()[0].marked);
}

TEST_F(EditorKanjiTest, AFullPageTakesNoMoreKanji)
{
    editor.showKanjiGrade(2);
    // After nine more kanji the page counts as full; the next click changes no cell and marks
    // nothing.
    for (int n = 1; n <= 9; ++n)
        editor.clickKanjiCell(n);
    const Page before = state().cells;
    editor.clickKanjiCell(20);
    EXPECT_EQ(state().cells, before);
    EXPECT_FALSE(editor.kanjiBrowser().cells()[20].marked);
}

TEST_F(EditorKanjiTest, TheArrangementBoardCollectsKanjiAndItsTextGoesToFiles)
{
    // The board takes over the window: the file commands are off, Exit stays on and twice as many
    // cells are visible.
    editor.run(Command::ArrangeGo, Origin::Menu);
    EXPECT_EQ(state().caption, QStringLiteral("くみたて坊"));
    EXPECT_EQ(state().visibleKanjiCells, 220);
    EXPECT_FALSE(state().entry(MenuEntry::FileMenu).enabled);
    EXPECT_FALSE(state().button(Command::Open).enabled);
    EXPECT_TRUE(state().button(Command::Exit).enabled);
    editor.showKanjiGrade(1);
    // Spreadsheet separators put a comma after each kanji, so three clicks give 山,川,山, and
    // lengthShown counts all six characters.
    editor.setSpreadsheetSeparators(true);
    for (const char* kanji : {"山", "川", "山"})
        editor.clickKanjiCell(cellOf(QString::fromUtf8(kanji)));
    EXPECT_EQ(state().arrangementText, QStringLiteral("山,川,山,"));
    EXPECT_EQ(state().lengthShown, 6);
    EXPECT_EQ(cell(2, RowField::FirstWord), QString()) << "the page is left alone";

    const QString path = folder.path(QStringLiteral("board.csv"));
    // Both saves pick the same path and the file ends up with two lines, so the second save
    // appends rather than replaces.
    dialogs.files = {path, path};
    editor.saveArrangement();
    editor.saveArrangement();
    EXPECT_EQ(folder.read(QStringLiteral("board.csv")),
              QByteArray("\x8e\x52,\x90\xec,\x8e\x52,\r\n"
                         "\x8e\x52,\x90\xec,\x8e\x52,\r\n"));
    dialogs.files = {
        folder.write(QStringLiteral("three.txt"), cp932(QStringLiteral("一\r\n二\r\n三\r\n")))};
    // Reading a file replaces the board's text with its contents, CRLFs kept.
    editor.readArrangement();
    EXPECT_EQ(state().arrangementText, QStringLiteral("一\r\n二\r\n三\r\n"));

    editor.run(Command::ArrangeCancel, Origin::Menu);
    EXPECT_EQ(state().caption, QStringLiteral("かきとり"));
    EXPECT_EQ(state().windowWidth, 9700);
    EXPECT_TRUE(state().entry(MenuEntry::FileMenu).enabled);
    EXPECT_EQ(state().button(Command::KanjiPanel).picture, ToolPicture::KanjiSingle)
        << "the next press of button 12 widens the window again";
    editor.run(Command::KanjiPanel, Origin::Toolbar);
    EXPECT_EQ(state().windowWidth, 12300);
}

TEST_F(EditorKanjiTest, CancelGivesBackWhatTheBoardDisabledAndQuittingAsksForItsText)
{
    // Collects whether the six save and print buttons and the Save menu entry are enabled, for
    // comparing before and after the board.
    const auto enabled = [this] {
        std::vector<bool> out;
        for (Command c : {Command::Save, Command::PrintWriting, Command::PrintPractice,
                          Command::PrintReading, Command::PrintThree, Command::PrintSentence})
            out.push_back(state().button(c).enabled);
        out.push_back(state().entry(MenuEntry::SaveFile).enabled);
        return out;
    };
    const std::vector<bool> before = enabled();
    ASSERT_EQ(before, std::vector<bool>(7, true));
    editor.run(Command::ArrangeGo, Origin::Menu);
    editor.showKanjiGrade(1);
    editor.clickKanjiCell(cellOf(QStringLiteral("山")));
    editor.run(Command::ArrangeCancel, Origin::Menu);
    EXPECT_EQ(enabled(), before);

    // The board's text, never saved, is named by the exit question.
    EXPECT_FALSE(editor.confirmClose());
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("くみたて坊")));
}

TEST_F(EditorTest, CancelOnTheNarrowViewOnlyResetsTheCaption)
{
    // Cancel with the panel never opened resets the caption but leaves the width and the board's
    // menu entry as they were.
    editor.run(Command::ArrangeCancel, Origin::Menu);
    EXPECT_EQ(state().caption, QStringLiteral("かきとり"));
    EXPECT_FALSE(state().entry(MenuEntry::ArrangeGo).checked);
    EXPECT_EQ(state().windowWidth, 9700);
}

TEST_F(EditorTest, TheWideViewWithNoPageShownStartsABlankPage)
{
    editor.run(Command::KanjiPanel, Origin::Toolbar);
    // The wide view with no page chosen starts a blank unregistered page, shown by the yellow page
    // list and the registration controls.
    EXPECT_EQ(state().pageListColour, colours::kYellow);
    EXPECT_TRUE(state().registrationVisible);
    // Row numbers are padded to two characters.
    EXPECT_EQ(state().rows[0].rowNumber, QStringLiteral(" 1"));
}

TEST_F(EditorTest, AnUnusableSearchTextSaysWhyUnderTheSearchBox)
{
    // An unclosed bracket gives a hint naming the missing ] and leaves the browser empty; a usable
    // reading brings back kSearchHint.
    editor.searchKanji(QStringLiteral("[か"));
    EXPECT_TRUE(state().searchHint.contains(QStringLiteral("]")));
    EXPECT_TRUE(editor.kanjiBrowser().cells()[0].text.isEmpty());
    editor.searchKanji(QStringLiteral("がく"));
    EXPECT_EQ(state().searchHint, kSearchHint);
    EXPECT_EQ(editor.kanjiBrowser().cells()[0].text, QStringLiteral("学"));
}

TEST_F(EditorTest, TheSearchBoxTakesKatakanaAsHiraganaAndSaysRomajiWillNotDo)
{
    editor.searchKanji(QStringLiteral("gaku"));
    EXPECT_EQ(state().searchHint, QStringLiteral("読みはひらがなかカタカナで入力してください。"));
    EXPECT_TRUE(editor.kanjiBrowser().cells()[0].text.isEmpty());
    // Full-width and half-width katakana are both searched as their hiragana reading.
    for (const char16_t* text : {u"ガク", u"ｶﾞｸ"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        editor.searchKanji(QString::fromUtf16(text));
        EXPECT_EQ(state().searchHint, kSearchHint);
        EXPECT_EQ(editor.kanjiBrowser().cells()[0].text, QStringLiteral("学"));
    }
}

TEST_F(EditorKanjiTest, ASearchResultClickedTwiceKeepsItsColourAndCanBePlacedAgain)
{
    editor.searchKanji(QStringLiteral("がく"));
    const int gaku = cellOf(QStringLiteral("学"));
    ASSERT_GE(gaku, 0);
    // Search results carry their own background colour, not white, which must survive placing and
    // removing.
    const BrowserColour colour = editor.kanjiBrowser().cells()[gaku].background;
    ASSERT_NE(colour, 0xFFFFFFu);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        editor.clickKanjiCell(gaku);
        EXPECT_EQ(cell(2, RowField::FirstWord), QStringLiteral("学"));
        editor.clickKanjiCell(gaku);
        EXPECT_TRUE(cell(2, RowField::FirstWord).isEmpty()) << "taken out again";
        EXPECT_EQ(editor.kanjiBrowser().cells()[gaku].background, colour);
    }
    // The second click of each round takes the kanji out, so the third row is never reached.
    EXPECT_TRUE(cell(3, RowField::FirstWord).isEmpty()) << "never placed twice";
}

TEST_F(EditorKanjiTest, HidingThePanelPutsTheNarrowViewBack)
{
    editor.showKanjiGrade(1);
    ASSERT_TRUE(state().button(Command::ListTable).visible);
    // Hiding the panel brings back the narrow width, hides the panel's buttons and shows all five
    // pads.
    editor.run(Command::HideKanjiPanel, Origin::Menu);
    EXPECT_EQ(state().windowWidth, 9700);
    for (Command c :
         {Command::ListTable, Command::PracticeBook, Command::Publisher, Command::PourIn})
        EXPECT_FALSE(state().button(c).visible) << static_cast<int>(c);
    EXPECT_EQ(state().padVisible, (std::array<bool, 5>{true, true, true, true, true}))
        << "the soft key type's pad";
}

TEST_F(EditorTest, KanjiClickedIntoAnUnregisteredPageAskForItsHeading)
{
    editor.run(Command::KanjiPanel, Origin::Toolbar); // starts a blank page
    ASSERT_EQ(state().pageListColour, colours::kYellow);
    editor.showKanjiGrade(1);
    // A kanji clicked into the unregistered blank page makes the editing indicator ask for a
    // heading.
    editor.clickKanjiCell(1);
    EXPECT_TRUE(state().editingIndicatorVisible);
    EXPECT_EQ(state().editingIndicator, QStringLiteral("見出しを登録してください"));
}
