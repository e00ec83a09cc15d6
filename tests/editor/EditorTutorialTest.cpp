// The tutorial's seven steps on the main window and the sample page with its save.
#include "EditorFixture.h"

#include "data/ProblemFile.h"

using namespace kakitori;

namespace {

using F = RowField;

// Row 1 as its seven cells read, in RowField order.
using Row1 = std::array<const char16_t*, kRowFieldCount>;

// The expected state after one tutorial click: caption, pointer position, page-list text, edit
// box, cursor, the cells of row 1, and whether row 1's second part is switched on.
struct StepExpected {
    const char16_t* caption;
    std::optional<std::pair<double, double>> pointer;
    const char16_t* pageListText;
    const char16_t* editBox;
    CellPosition cursor;
    Row1 row1; // lead, first word, first reading, middle, second word, second reading, tail
    bool secondPartShown;
};

class EditorTutorialTest : public EditorTest {
protected:
    void expectRow1(const Row1& expected) const
    {
        // Compares row 1's seven cells in RowField order and puts the field index into any failure
        // message.
        for (int f = 0; f < kRowFieldCount; ++f)
            EXPECT_EQ(cell(1, static_cast<RowField>(f)), QString::fromUtf16(expected[f]))
                << "field " << f;
    }

    void clickTutorial(int times)
    {
        for (int i = 0; i < times; ++i)
            editor.tutorialButtonClicked();
    }

    QList<TextLine> savedLines(const QString& name)
    {
        // Saves through the menu to the named file and reads it back; a failed read is reported
        // with its error, but the lines are still returned.
        dialogs.files.push_back(folder.path(name));
        editor.run(Command::Save, Origin::Menu);
        const ProblemRead read = readProblemFile(folder.path(name));
        EXPECT_TRUE(read.ok()) << read.error.toStdString();
        return read.lines;
    }
};

} // namespace

TEST_F(EditorTutorialTest, SevenClicksBuildTheSentenceOnRow1AndTheLastTakesItAway)
{
    editor.run(Command::Tutorial, Origin::Menu);
    const Tutorial& tutorial = editor.tutorial();
    // Before any click, step 0 shows the button, the pointer at (600, 720) and the first caption.
    EXPECT_TRUE(tutorial.buttonVisible());
    EXPECT_TRUE(tutorial.pointerVisible());
    EXPECT_EQ(tutorial.caption(), QStringLiteral("1)《新規作成》のアイコンをクリック"));
    EXPECT_EQ(tutorial.pointer(), (std::pair{600.0, 720.0}));

    // One entry for each of the first six clicks; for example, step 5 fills 遠足 with its reading
    // えんそく in row 1.
    const StepExpected steps[] = {
        {u"2)《見出し》を入力してはじめます",
         std::pair{6960.0, 1080.0},
         u"テスト",
         u"",
         {1, F::Lead},
         {u"", u"", u"", u"", u"", u"", u""},
         false},
        {u"3)下のテキストボックスに文を書きます",
         std::pair{5160.0, 8520.0},
         u"",
         u"きょうは",
         {1, F::Lead},
         {u"きょうは", u"", u"", u"", u"", u"", u""},
         false},
        {u"4)カーソルを使って移動します",
         std::pair{8880.0, 8040.0},
         u"",
         u"",
         {1, F::FirstWord},
         {u"きょうは", u"", u"", u"", u"", u"", u""},
         false},
        {u"5)練習したい漢字を書きます",
         std::pair{5160.0, 8520.0},
         u"",
         u"遠足",
         {1, F::FirstWord},
         {u"きょうは", u"遠足", u"えんそく", u"", u"", u"", u""},
         false},
        {u"6)先頭の緑のラベルをクリックすると削除できます",
         std::pair{360.0, 1560.0},
         u"",
         u"",
         {1, F::Lead},
         {u"", u"", u"", u"", u"", u"", u""},
         false},
        {u"7)《チェックボックス》で文の追加ができます",
         std::pair{0.0, 1560.0},
         u"",
         u"",
         {2, F::Lead},
         {u"きょうは", u"遠足", u"えんそく", u"の", u"日", u"ひ", u"です"},
         true},
    };
    // The width of the empty lead cell, taken before any step, shows later that the row was laid
    // out again.
    const double emptyLeadWidth = state().rows[0].geometry.cells[0].width;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        editor.tutorialButtonClicked();
        const StepExpected& e = steps[i];
        EXPECT_EQ(tutorial.step(), i + 1);
        EXPECT_EQ(tutorial.caption(), QString::fromUtf16(e.caption));
        EXPECT_EQ(tutorial.pointer(), *e.pointer);
        EXPECT_TRUE(tutorial.buttonVisible());
        EXPECT_EQ(state().pageListText, QString::fromUtf16(e.pageListText));
        EXPECT_EQ(state().editBoxText, QString::fromUtf16(e.editBox));
        EXPECT_EQ(state().cursor.row, e.cursor.row);
        EXPECT_EQ(state().cursor.kind, e.cursor.kind);
        expectRow1(e.row1);
        EXPECT_EQ(state().rows[0].switchOn, e.secondPartShown);
        // From step 2 on, the heading label shows テスト, which step 1 registered.
        if (i >= 1) {
            EXPECT_EQ(state().headingLabel, QStringLiteral("テスト"));
        }
    }
    // The cells were changed as typing changes them: the row is laid out and counted again.
    EXPECT_GT(state().rows[0].geometry.cells[0].width, emptyLeadWidth);
    // きょうは 4 + 遠足 2 + の 1 + 日 1 + です 2 = 10 characters; the readings えんそく and ひ are not counted.
    EXPECT_EQ(state().rows[0].length, 10); // きょうは遠足の日です, readings not counted

    // The seventh click ends the tutorial: button and pointer hidden, step 0, and row 1, its
    // switch and the edit box cleared.
    editor.tutorialButtonClicked();
    EXPECT_FALSE(tutorial.buttonVisible());
    EXPECT_FALSE(tutorial.pointerVisible());
    EXPECT_EQ(tutorial.step(), 0);
    expectRow1({u"", u"", u"", u"", u"", u"", u""});
    EXPECT_FALSE(state().rows[0].switchOn);
    EXPECT_EQ(state().rows[0].length, 0);
    EXPECT_EQ(state().editBoxText, QString());
    EXPECT_FALSE(editor.hasUnsavedChanges()) << "no problem was open: nothing to lose";

    editor.tutorialButtonClicked(); // the button is gone: nothing happens
    expectRow1({u"", u"", u"", u"", u"", u"", u""});

    // Starting again begins at the first caption, and one click moves to step 1.
    editor.run(Command::Tutorial, Origin::Menu);
    EXPECT_EQ(tutorial.caption(), QStringLiteral("1)《新規作成》のアイコンをクリック"));
    editor.tutorialButtonClicked();
    EXPECT_EQ(tutorial.step(), 1);
    EXPECT_EQ(tutorial.caption(), QStringLiteral("2)《見出し》を入力してはじめます"));
}

TEST_F(EditorTutorialTest, OpeningOrStartingAProblemHidesTheTutorialAndResetsIt)
{
    // For both an open and a new problem, a tutorial at step 3 is hidden and reset to step 0 with
    // its first caption.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "new file");
        editor.run(Command::Tutorial, Origin::Menu);
        clickTutorial(3);
        ASSERT_EQ(editor.tutorial().step(), 3);
        if (open) {
            openLines({pageLine(QStringLiteral("一"), kDefaultFontName, {{"あ"}})});
        } else {
            dialogs.answers = {true}; // the toolbar asks before leaving the open problem
            editor.run(Command::NewFile, Origin::Toolbar);
        }
        EXPECT_FALSE(editor.tutorial().buttonVisible());
        EXPECT_FALSE(editor.tutorial().pointerVisible());
        EXPECT_EQ(editor.tutorial().step(), 0);
        EXPECT_EQ(editor.tutorial().caption(),
                  QStringLiteral("1)《新規作成》のアイコンをクリック"));
    }
}

TEST_F(EditorTutorialTest, TheTutorialRunsOnAPageOfItsOwnAndGivesTheShownPageBackAsItWas)
{
    // Row 2 has a second part, and the cursor sits on its first word so the restore can be
    // checked.
    openLines({pageLine(QStringLiteral("一"), kDefaultFontName,
                        {{"あさ", "", "", ""}, {"", "犬", "いぬ", "と", "ねこ", "", "。"}})});
    editor.choosePage(0);
    editor.clickCell(2, F::FirstWord);
    // The grid and page 0's line are kept to compare once the tutorial ends.
    const Page before = state().cells;
    const QString line = editor.problem().line(0);
    ASSERT_FALSE(editor.hasUnsavedChanges());

    editor.run(Command::Tutorial, Origin::Menu);
    clickTutorial(4);
    EXPECT_EQ(cell(1, F::Lead), QStringLiteral("きょうは")) << "the steps show on the grid";
    // The tutorial draws on the grid but adds no page to the problem.
    EXPECT_EQ(editor.problem().pageCount(), 1);
    // Four clicks plus three make seven, which ends the tutorial.
    clickTutorial(3);
    ASSERT_FALSE(editor.tutorial().buttonVisible());
    // Grid, heading, cursor, edit box and row 2's switch come back as they were, and the page line
    // and unsaved flag are untouched.
    EXPECT_EQ(state().cells, before);
    EXPECT_EQ(state().headingLabel, QStringLiteral("一"));
    EXPECT_EQ(state().cursor, (CellPosition{2, F::FirstWord}));
    EXPECT_EQ(state().editBoxText, QStringLiteral("犬"));
    EXPECT_TRUE(state().rows[1].switchOn);
    EXPECT_EQ(editor.problem().line(0), line);
    EXPECT_FALSE(editor.hasUnsavedChanges());

    // Typing after the tutorial goes into the teacher's page again.
    editor.editBoxEdited(QStringLiteral("猫"));
    // The edit box writes into page 0 of the problem again.
    EXPECT_EQ(editor.problem().page(0).rows[1][F::FirstWord], QStringLiteral("猫"));

    // Ended early by a page choice or an open, it leaves her pages as they were too.
    editor.run(Command::Tutorial, Origin::Menu);
    clickTutorial(6);
    // Choosing a page after six clicks ends the tutorial early, and page 0 keeps あさ with no
    // tutorial text in its line.
    editor.choosePage(0);
    EXPECT_FALSE(editor.tutorial().buttonVisible());
    EXPECT_EQ(editor.problem().page(0).rows[0][F::Lead], QStringLiteral("あさ"));
    EXPECT_FALSE(editor.problem().line(0).contains(QStringLiteral("きょうは")));
}

TEST_F(EditorTutorialTest, TheSampleFillsTheGridAndASaveWhileTickedWritesTheSampleLineAlone)
{
    // Showing the sample ticks its entry and puts サンプル in the page list.
    editor.run(Command::SampleDisplay, Origin::Menu);
    EXPECT_TRUE(state().entry(MenuEntry::SampleDisplay).checked);
    EXPECT_EQ(state().pageListText, QStringLiteral("サンプル"));
    // The sample's rows 1 to 5; only rows 1 and 3 have their second part switched on.
    const struct {
        int row;
        Row1 cells;
        bool switchOn;
    } rows[] = {
        {1, {u"むこうの", u"筆丸", u"ふでまる", u"さん", u"採用", u"さいよう", u"いただき"}, true},
        {2, {u"ありがとう", u"御", u"ご", u"ざいます", u"", u"", u""}, false},
        {3, {u"", u"試", u"ため", u"しに", u"印字", u"いんじ", u"もしくは"}, true},
        {4, {u"ファイルの", u"保存", u"ほぞん", u"をお試しください", u"", u"", u""}, false},
        {5, {u"", u"", u"", u"", u"", u"", u""}, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        for (int f = 0; f < kRowFieldCount; ++f)
            EXPECT_EQ(cell(r.row, static_cast<RowField>(f)), QString::fromUtf16(r.cells[f]));
        EXPECT_EQ(state().row(r.row).switchOn, r.switchOn);
    }
    for (int row = 1; row <= kRowsPerPage; ++row)
        EXPECT_EQ(state().row(row).rowNumber, QStringLiteral(" %1").arg(row));
    EXPECT_EQ(state().editBoxText, cell(state().cursor.row, state().cursor.kind))
        << "the edit box shows the cell under the cursor";

    const QList<TextLine> saved = savedLines(QStringLiteral("sample.mojx"));
    // A save while the sample is ticked writes exactly one line, kSampleLine, and the tick stays.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].text, kSampleLine);
    EXPECT_TRUE(state().entry(MenuEntry::SampleDisplay).checked) << "a save keeps the tick";
}

TEST_F(EditorTutorialTest, TheSampleLeavesTheOpenProblemAloneAndIsSavedOnlyUnderANewName)
{
    openLines({pageLine(QStringLiteral("一"), kDefaultFontName, {{"あさ", "", "", "です"}}),
               pageLine(QStringLiteral("二"), kDefaultFontName, {{"ひる"}})});
    editor.choosePage(0);
    // The file's lines and the shown grid are kept to show that the sample never touches them.
    const QList<TextLine> lines = editor.problem().lines();
    const Page shown = state().cells;

    editor.run(Command::SampleDisplay, Origin::Menu);
    ASSERT_EQ(cell(1, F::FirstWord), QStringLiteral("筆丸"));
    type(5, F::Lead, QStringLiteral("ゆうがた")); // an edit of the sample stays on the sample
    EXPECT_TRUE(state().entry(MenuEntry::SampleDisplay).checked);

    // A save while it is shown offers a new name and refuses the open file's.
    dialogs.files.push_back(folder.path(QStringLiteral("a.mojx")));
    // With the sample shown, choosing the open file's path is refused with a 別の名前 message, and the
    // file keeps both lines.
    editor.run(Command::Save, Origin::Toolbar);
    EXPECT_NE(dialogs.suggestedNames.value(0), QStringLiteral("a.mojx"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("別の名前")));
    const ProblemRead file = readProblemFile(folder.path(QStringLiteral("a.mojx")));
    ASSERT_EQ(file.lines.size(), 2) << "the teacher's file is whole";
    EXPECT_EQ(file.lines[0].text, lines[0].text);

    // Choosing another page and coming back shows her pages as they were.
    editor.choosePage(1);
    // Choosing a page clears the sample tick; back on page 0 the grid and both lines are as before
    // and nothing is unsaved, so the row 5 edit stayed on the sample.
    EXPECT_FALSE(state().entry(MenuEntry::SampleDisplay).checked);
    editor.choosePage(0);
    EXPECT_EQ(state().cells, shown);
    ASSERT_EQ(editor.problem().pageCount(), 2);
    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(editor.problem().line(page), lines[page].text);
    EXPECT_FALSE(editor.hasUnsavedChanges());

    // A second click of the entry takes the sample away again.
    editor.run(Command::SampleDisplay, Origin::Menu);
    editor.run(Command::SampleDisplay, Origin::Menu);
    EXPECT_FALSE(state().entry(MenuEntry::SampleDisplay).checked);
    EXPECT_EQ(state().cells, shown);
    EXPECT_EQ(state().headingLabel, QStringLiteral("一"));
    EXPECT_FALSE(editor.hasUnsavedChanges());
}
