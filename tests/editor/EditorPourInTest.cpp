// The pour-in window as the editor pours its text into the working page and empties the cells.
#include "EditorFixture.h"

using namespace kakitori;

namespace {

const QString kTen = QStringLiteral("一二三四五六七八九十");

// The fixture opens one page whose single row is empty and shows it in the grid.
class EditorPourInTest : public EditorTest {
protected:
    EditorPourInTest()
    {
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"), {{""}})});
        editor.choosePage(0);
    }

    // The destination defaults to first words. The text and destination are set on the pour-in
    // window before pourText reads them.
    void pour(const QString& text, PourDestination destination = PourDestination::FirstWords)
    {
        editor.pourIn().setText(text);
        editor.pourIn().setDestination(destination);
        editor.pourText();
    }

    // column reads the grid and savedColumn reads the stored page. Comparing the two shows whether
    // a pour was written back.
    QStringList column(RowField kind) const
    {
        QStringList out;
        for (const Row& row : state().cells.rows)
            out.append(row[kind]);
        return out;
    }

    QStringList savedColumn(RowField kind) const
    {
        QStringList out;
        for (const Row& row : editor.problem().page(0).rows)
            out.append(row[kind]);
        return out;
    }
};

// Pads the given cells with empty strings to one entry per row of the page.
QStringList tenRows(std::initializer_list<QString> leading)
{
    QStringList out(leading);
    while (out.size() < kRowsPerPage)
        out.append(QString());
    return out;
}

} // namespace

TEST_F(EditorPourInTest, ButtonTwentySevenOfTheWideViewAsksForTheWindow)
{
    int requests = 0;
    QObject::connect(&editor, &Editor::pourInWindowRequested, [&] { ++requests; });
    // The toolbar button does nothing until the kanji panel has switched to the wide view.
    editor.run(Command::PourIn, Origin::Toolbar);
    EXPECT_EQ(requests, 0) << "hidden in the narrow view";
    editor.run(Command::KanjiPanel, Origin::Toolbar);
    editor.run(Command::PourIn, Origin::Toolbar);
    EXPECT_EQ(requests, 1);
}

TEST_F(EditorPourInTest, PouringFillsTheChosenCellsOfTheWorkingPageAsEditsDo)
{
    // A line longer than ten characters carries on in the next row. The twelve characters of
    // ありがとうございました。 become ten in row 1 and た。 in row 2, and 春 starts row 3 after the line break.
    pour(QStringLiteral("ありがとうございました。\n春"));
    const QStringList poured = tenRows(
        {QStringLiteral("ありがとうございまし"), QStringLiteral("た。"), QStringLiteral("春")});
    EXPECT_EQ(column(RowField::FirstWord), poured);
    EXPECT_EQ(savedColumn(RowField::FirstWord), poured) << "the page is written back";
    EXPECT_EQ(state().rows[2].rowNumberColour, colours::kRowNumberFilled) << "the rows are checked";
    EXPECT_EQ(state().rows[3].rowNumberColour, colours::kRowNumberEmpty);
    EXPECT_GT(state().rows[0].geometry.cells[static_cast<int>(RowField::FirstWord)].width,
              state().rows[1].geometry.cells[static_cast<int>(RowField::FirstWord)].width)
        << "the rows are laid out again";
    EXPECT_TRUE(editor.hasUnsavedChanges());
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing was overwritten";
    EXPECT_EQ(editor.pourIn().text(), QStringLiteral("ありがとうございました。\n春"));

    // Rows that keep their destination cell as it was are not touched.
    pour(QStringLiteral("先頭\n"), PourDestination::LeadTexts);
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("上書きしますか")})
        << "row 1 holds a word, which the pour takes away";
    dialogs.answers = {true};
    pour(QStringLiteral("先頭\n"), PourDestination::LeadTexts);
    EXPECT_EQ(savedColumn(RowField::Lead), tenRows({QStringLiteral("先頭")}));
    // Row 1 loses its word to the lead text. Rows 2 and 3 are past the poured text and keep their
    // words.
    EXPECT_EQ(column(RowField::FirstWord), tenRows({QString(), poured[1], poured[2]}));
}

TEST_F(EditorPourInTest, ARowThatTakesPouredTextHoldsItAloneWithoutTheOldSentenceParts)
{
    openLines({pageLine(QStringLiteral("一"), QString(),
                        {{"いつも", "元気", "げんき", "な", "犬", "いぬ", "です。"},
                         {"あさ", "", "", "", "", "", ""},
                         {"まだ", "花", "はな", "が", "", "", ""}})});
    editor.choosePage(0);
    ASSERT_TRUE(state().rows[0].switchOn);
    dialogs.answers = {true};
    // Pouring 春 into first words replaces row 1, leaves row 2's empty word as it was, and empties
    // row 3's word 花.
    pour(QStringLiteral("春"));
    const Row expectedRow1 = [] {
        Row row;
        row[RowField::FirstWord] = QStringLiteral("春");
        return row;
    }();
    EXPECT_EQ(editor.problem().page(0).rows[0], expectedRow1)
        << "no reading of another word is left beside the poured text";
    EXPECT_FALSE(state().rows[0].switchOn) << "its second part is gone with it";
    EXPECT_EQ(editor.problem().page(0).rows[1][RowField::Lead], QStringLiteral("あさ"))
        << "a row whose destination stays as it was keeps its cells";
    EXPECT_TRUE(editor.problem().page(0).rows[2].isEmpty())
        << "a row whose word the pour empties loses its reading and the rest of its sentence";

    // 本文消去 empties the rows it clears the same way.
    type(2, RowField::FirstWord, QStringLiteral("朝"));
    type(2, RowField::FirstReading, QStringLiteral("あさ"));
    dialogs.answers = {true};
    editor.eraseBody();
    for (int row = 1; row <= kRowsPerPage; ++row)
        EXPECT_TRUE(editor.problem().page(0).row(row).isEmpty()) << row;
}

TEST_F(EditorPourInTest, OverwritingAsksFirstAndNoChangesNothing)
{
    pour(QStringLiteral("春\n夏"));
    // Both the pour and the erase are refused. Each still asks its question, and the line stays
    // byte for byte the same.
    dialogs.answers = {false};
    const QString line = editor.problem().line(0);
    editor.pourIn().setText(QStringLiteral("秋"));
    editor.pourText();
    editor.eraseBody();
    EXPECT_EQ(dialogs.questions, QStringList(2, QStringLiteral("上書きしますか")));
    EXPECT_EQ(column(RowField::FirstWord), tenRows({QStringLiteral("春"), QStringLiteral("夏")}));
    EXPECT_EQ(editor.problem().line(0), line);

    dialogs.answers = {true};
    editor.pourText();
    EXPECT_EQ(savedColumn(RowField::FirstWord), tenRows({QStringLiteral("秋")}));

    // 本文消去 empties the rows whose destination cell holds text, and only those.
    type(4, RowField::Lead, QStringLiteral("残る"));
    dialogs.answers = {true};
    editor.eraseBody();
    EXPECT_EQ(savedColumn(RowField::FirstWord), tenRows({}));
    EXPECT_EQ(cell(4, RowField::Lead), QStringLiteral("残る"));
    editor.eraseBody();
    // There are four questions: two refused, one for the pour of 秋, and one for the first erase.
    // The second erase finds every word empty and asks nothing.
    EXPECT_EQ(dialogs.questions.size(), 4) << "empty cells are not asked about";
}

TEST_F(EditorPourInTest, TheEditBoxShowsThePouredTextOfTheCursorCell)
{
    editor.clickCell(2, RowField::FirstWord);
    // The ten characters of kTen fill row 1, so 次の行 lands in row 2, where the cursor is.
    pour(kTen + QStringLiteral("次の行"));
    EXPECT_EQ(state().editBoxText, QStringLiteral("次の行"));
    // Typing there goes on from what was poured, not from the text before.
    editor.editBoxEdited(QStringLiteral("次の行へ"));
    EXPECT_EQ(cell(2, RowField::FirstWord), QStringLiteral("次の行へ"));
    EXPECT_EQ(cell(1, RowField::FirstWord), kTen);
}

TEST_F(EditorPourInTest, ARowPastTheLimitTurnsRedAndBeepsOnce)
{
    // With the ten-character limit on, row 1 keeps all eleven characters and is flagged instead of
    // carried on.
    editor.run(Command::Limit10, Origin::Menu);
    pour(kTen + QStringLiteral("。\n春"));
    EXPECT_EQ(cell(1, RowField::FirstWord), kTen + QStringLiteral("。"));
    EXPECT_EQ(state().rows[0].background[0], colours::kOverLimit);
    EXPECT_EQ(state().rows[1].background[0], colours::kCell[0]);
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(EditorPourInTest, ABlankPageTakesThePourAndKeepsItWhenItsHeadingIsRegistered)
{
    editor.run(Command::AddPage, Origin::Menu);
    // The blank page waits outside the problem, yet the grid takes the pour.
    ASSERT_EQ(editor.problem().pageCount(), 1) << "the blank page waits for its heading";
    pour(QStringLiteral("白紙に\n流す"));
    EXPECT_EQ(column(RowField::FirstWord),
              tenRows({QStringLiteral("白紙に"), QStringLiteral("流す")}));
    editor.setPageListText(QStringLiteral("二"));
    editor.registerHeading();
    ASSERT_EQ(editor.problem().pageCount(), 2);
    // Row 2 of the second page is rows[1]. Its word came from the pour made before registration.
    EXPECT_EQ(editor.problem().page(1).rows[1][RowField::FirstWord], QStringLiteral("流す"));
}

TEST_F(EditorPourInTest, WithoutAPageInTheGridNothingIsPouredAndTheTeacherIsTold)
{
    // The problem is reopened without choosing a page, so the grid shows none. The pour is refused
    // with a message, and no change is left unsaved.
    openLines({pageLine(QStringLiteral("一"), QString(), {{"", "朝"}})}, QStringLiteral("b.mojx"));
    pour(QStringLiteral("春"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("流し込む頁がありません")));
    EXPECT_EQ(editor.problem().page(0).rows[0][RowField::FirstWord], QStringLiteral("朝"));
    EXPECT_FALSE(editor.hasUnsavedChanges());
}
