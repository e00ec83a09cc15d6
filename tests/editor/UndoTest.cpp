// 元に戻す and やり直し over every kind of change a teacher makes to the open problem, the page
// an undone change is shown on, and the saved state the exit question goes by.
#include "EditorFixture.h"

#include <functional>

using namespace kakitori;

namespace {

// Flattens the problem to its line texts so a whole problem can be compared before and after a
// change with one equality.
QStringList lineTexts(const Problem& problem)
{
    QStringList out;
    for (const TextLine& line : problem.lines())
        out.append(line.text);
    return out;
}

// Opens a two-page problem before each test: page 一 has two rows and page 二 has one. The reading
// source knows 今日 as きょう, so a case can accept a proposed reading.
class UndoTest : public EditorTest {
public:
    // What the cases of the table do to the editor.
    using EditorTest::convert;
    using EditorTest::dialogs;
    using EditorTest::type;

protected:
    UndoTest()
    {
        readings.readings = {{QStringLiteral("今日"), QStringLiteral("きょう")}};
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"),
                            {{"", "朝", "あさ", "です。"}, {"", "今日", "", "は晴れ。"}}),
                   pageLine(QStringLiteral("二"), QStringLiteral("@ＭＳ 明朝"),
                            {{"", "夏", "なつ", "です。"}})});
        // Page 0 is shown first so every change lands on the first page, which the undo check
        // later expects in the status bar as " 1頁".
        editor.choosePage(0);
    }

    QStringList lines() const { return lineTexts(editor.problem()); }

    // Queues a file path and one yes answer for the dialogs that the toolbar save opens. The
    // assert confirms the save left no unsaved changes before a test relies on that saved state.
    void save()
    {
        dialogs.files.push_back(folder.path(QStringLiteral("a.mojx")));
        dialogs.answers = {true};
        editor.run(Command::Save, Origin::Toolbar);
        ASSERT_FALSE(editor.hasUnsavedChanges());
    }
};

// Pairs one kind of change with the action that makes it; the name becomes the instantiated test's
// name.
struct ChangeCase {
    const char* name;
    std::function<void(UndoTest&, Editor&)> change;
};

class EveryChangeTest : public UndoTest, public testing::WithParamInterface<ChangeCase> {};

// Records the lines and memory lines before and after the change, then moves to page 2 before
// undoing. This proves that undo shows the page the change was made on and redraws its grid.
// Because a single undo must leave nothing more to undo and no unsaved changes, each case has to
// be exactly one step.
TEST_P(EveryChangeTest, IsOneStepThatUndoesAndRedoesOnItsPage)
{
    const QStringList before = lines();
    const QStringList memoryBefore = state().memoryLines;
    GetParam().change(*this, editor);
    const QStringList after = lines();
    const QStringList memoryAfter = state().memoryLines;
    ASSERT_NE(after, before) << "the case changes the problem";
    ASSERT_TRUE(editor.canUndo());
    const QString pageAfter = state().status.page;

    editor.choosePage(1); // the teacher has moved on before she undoes
    editor.undo();
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(state().memoryLines, memoryBefore);
    EXPECT_EQ(state().status.page, QStringLiteral(" 1頁")) << "shown where it was made";
    EXPECT_EQ(state().cells, editor.problem().page(0)) << "the grid shows what came back";
    EXPECT_FALSE(editor.canUndo()) << "one step";
    EXPECT_FALSE(editor.hasUnsavedChanges()) << "back to the file as opened";

    // Moving away again before redo checks that redo also shows the page it changed, matching the
    // page recorded just after the change.
    editor.choosePage(1);
    editor.redo();
    EXPECT_EQ(lines(), after);
    EXPECT_EQ(state().memoryLines, memoryAfter);
    EXPECT_EQ(state().status.page, pageAfter);
    EXPECT_TRUE(editor.hasUnsavedChanges());
    EXPECT_FALSE(editor.canRedo());
}

// Each entry makes one change on the first page. Some entries queue dialog answers first because
// their action asks a question before it changes text.
const ChangeCase kChanges[] = {
    {"KeysTypedIntoOneCell",
     [](UndoTest&, Editor& e) {
         // Three edits within one visit to the cell must merge into a single undo step.
         e.clickCell(3, RowField::Lead);
         for (const char* text : {"あ", "あし", "あした"})
             e.editBoxEdited(QString::fromUtf8(text));
     }},
    {"ACommittedConversion",
     [](UndoTest& t, Editor&) {
         t.convert(3, RowField::FirstWord, QStringLiteral("がっこう"), QStringLiteral("学校"));
     }},
    {"ARowDeletedIntoTheMemory", [](UndoTest&, Editor& e) { e.deleteRow(1); }},
    {"DeleteAll", [](UndoTest&, Editor& e) { e.run(Command::DeleteRows, Origin::Toolbar); }},
    {"PouredText",
     [](UndoTest& t, Editor& e) {
         t.dialogs.answers = {true}; // over the words there
         e.pourIn().setText(QStringLiteral("あいうえお\nかきくけこ"));
         e.pourIn().setDestination(PourDestination::LeadTexts);
         e.pourText();
     }},
    {"ErasedBody",
     [](UndoTest& t, Editor& e) {
         t.dialogs.answers = {true};
         e.pourIn().setDestination(PourDestination::FirstWords);
         e.eraseBody();
     }},
    {"AProposedReadingAccepted",
     [](UndoTest& t, Editor& e) {
         t.type(3, RowField::FirstWord, QStringLiteral("今日"));
         e.editBoxEnter();
     }},
    {"AutoReadings",
     [](UndoTest& t, Editor& e) {
         t.dialogs.answers = {false}; // this page only
         e.run(Command::AutoReadings, Origin::Menu);
     }},
    {"AKanjiClickedInFromThePanel",
     [](UndoTest&, Editor& e) {
         e.run(Command::KanjiPanel, Origin::Toolbar);
         e.showKanjiGrade(1);
         // Scans the panel for 学 and clicks the first cell holding it; if it is absent the test
         // fails instead of going on with no change made.
         for (int n = 0; n < KanjiBrowser::kCells; ++n)
             if (e.kanjiBrowser().cells()[n].text == QStringLiteral("学")) {
                 e.clickKanjiCell(n);
                 return;
             }
         FAIL() << "学 is not in the first grade's table";
     }},
};

// The last argument names each instance after its case, so a failure reports which kind of change
// broke.
INSTANTIATE_TEST_SUITE_P(Undo, EveryChangeTest, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The page a registration added has no page to show once it is undone.
TEST_F(UndoTest, UndoingARegistrationTakesThePageAwayAndShowsNoneOfIt)
{
    // A new page gets a heading and is registered. Undoing the registration must bring the page
    // count back to 2 and the page list back to the two headings that were opened.
    editor.run(Command::AddPage, Origin::Toolbar);
    editor.setPageListText(QStringLiteral("三"));
    editor.registerHeading();
    ASSERT_EQ(editor.problem().pageCount(), 3);
    editor.undo();
    EXPECT_EQ(editor.problem().pageCount(), 2);
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(state().pageListEntries, (QStringList{QStringLiteral("一"), QStringLiteral("二")}));
    editor.redo();
    EXPECT_EQ(state().pageListEntries.last(), QStringLiteral("三"));
    EXPECT_EQ(state().status.page, QStringLiteral(" 3頁"));
    EXPECT_EQ(state().cells, editor.problem().page(2));
    EXPECT_TRUE(editor.hasUnsavedChanges());
}

TEST_F(UndoTest, TypingIsOneStepPerCellVisitAndAConversionOneOfItsOwn)
{
    const QStringList opened = lines();
    editor.clickCell(3, RowField::Lead);
    editor.editBoxEdited(QStringLiteral("あ"));
    editor.editBoxEdited(QStringLiteral("あさ"));
    const QStringList firstVisit = lines();
    convert(3, RowField::FirstWord, QStringLiteral("がっこう"), QStringLiteral("学校"));
    const QStringList converted = lines();
    editor.clickCell(3, RowField::Lead); // back into the first cell: a new step
    editor.editBoxEdited(QStringLiteral("あさの"));

    // Undo steps back in reverse order: first the second visit to the lead cell, then the
    // conversion, then the first visit's two edits together.
    editor.undo();
    EXPECT_EQ(lines(), converted);
    editor.undo();
    EXPECT_EQ(lines(), firstVisit);
    editor.undo();
    EXPECT_EQ(lines(), opened);
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(UndoTest, TheSavedStateDecidesTheExitQuestion)
{
    type(3, RowField::Lead, QStringLiteral("あ"));
    // Saving after the first edit makes that state the saved one. Undoing the later edit returns
    // to it and clears the unsaved flag, while undoing past it marks the problem unsaved again.
    save();
    // Questions from the save are cleared so the later check sees only what confirmClose asks.
    dialogs.questions.clear();
    type(4, RowField::Lead, QStringLiteral("い"));
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.undo();
    EXPECT_FALSE(editor.hasUnsavedChanges()) << "back where it was saved";
    EXPECT_TRUE(editor.confirmClose());
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "no exit question";

    editor.undo(); // before the save: unsaved again
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.redo();
    EXPECT_FALSE(editor.hasUnsavedChanges());
}

TEST_F(UndoTest, OpeningOrStartingAProblemLeavesNothingToUndo)
{
    // Each replacement runs after an unsaved edit. Afterwards the history must be empty, and undo
    // must leave the new problem as it is.
    const std::function<void()> replacements[] = {
        [&] { openLines({pageLine(QStringLiteral("別"), QStringLiteral("@ＭＳ 明朝"), {})},
                        QStringLiteral("b.mojx")); },
        [&] { editor.run(Command::NewFile, Origin::Toolbar); },
    };
    for (size_t i = 0; i < std::size(replacements); ++i) {
        SCOPED_TRACE(i);
        // Chosen again each round so the edit lands on the first page of whichever problem is now
        // open.
        editor.choosePage(0);
        type(3, RowField::Lead, QStringLiteral("あ"));
        ASSERT_TRUE(editor.canUndo());
        dialogs.answers = {true, true}; // leave the change unsaved; yes, a new problem
        replacements[i]();
        dialogs.answers.clear();
        const QStringList replaced = lines();
        EXPECT_FALSE(editor.canUndo());
        EXPECT_FALSE(editor.hasUnsavedChanges());
        editor.undo();
        EXPECT_EQ(lines(), replaced) << "undo does nothing";
    }
}

// A new change after an undo drops the redo step: row 3 stays empty and only row 4's edit remains.
TEST_F(UndoTest, UndoAfterAnUndoneStepAndANewChangeForgetsTheRedo)
{
    type(3, RowField::Lead, QStringLiteral("あ"));
    editor.undo();
    ASSERT_TRUE(editor.canRedo());
    type(4, RowField::Lead, QStringLiteral("い"));
    EXPECT_FALSE(editor.canRedo());
    EXPECT_EQ(editor.problem().page(0).row(3)[RowField::Lead], QString());
    EXPECT_EQ(editor.problem().page(0).row(4)[RowField::Lead], QStringLiteral("い"));
}

} // namespace
