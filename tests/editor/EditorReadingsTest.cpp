// Readings proposed where the input method gave none, ふりがな自動入力, and the marks for kanji
// the pupils have not learned yet.
#include "EditorFixture.h"

#include "RecordingPrinter.h"

#include "data/OwnSettings.h"

using namespace kakitori;

namespace {

// The readings source knows three words. Page one has a row with only a middle and an empty row.
// Page two has one word without a reading and one with its reading.
class EditorReadingsTest : public EditorTest {
protected:
    EditorReadingsTest()
    {
        readings.readings = {{QStringLiteral("今日"), QStringLiteral("きょう")},
                             {QStringLiteral("遠足"), QStringLiteral("えんそく")},
                             {QStringLiteral("花"), QStringLiteral("はな")}};
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"),
                            {{"", "", "", "は晴れ。"}, {"", "", "", ""}}),
                   pageLine(QStringLiteral("二"), QStringLiteral("@ＭＳ 明朝"),
                            {{"", "遠足", "", "に行く。"}, {"", "花", "はな", "がさく。"}})});
        editor.choosePage(0);
    }

    // Reads one of the two proposed flags of a grid row: index 0 for the first reading and 1 for
    // the second.
    bool proposed(int row, RowField reading) const
    {
        return state().row(row).proposedReading[reading == RowField::SecondReading];
    }

    // Filled only by tests that connect the notice signal.
    QStringList notices;
};

} // namespace

TEST_F(EditorReadingsTest, AWordWithoutAConversionGetsAProposedReadingReadInItsSentence)
{
    QObject::connect(&editor, &Editor::notice,
                     [this](const QString& text) { notices.append(text); });
    // Typing, unlike converting, brings no reading from the input method, so the readings source
    // supplies one.
    type(1, RowField::FirstWord, QStringLiteral("今日"));
    EXPECT_EQ(cell(1, RowField::FirstReading), QStringLiteral("きょう"));
    EXPECT_TRUE(proposed(1, RowField::FirstReading));
    // The source is asked with the whole sentence, the word followed by the middle, and not with
    // the word alone.
    EXPECT_EQ(readings.sentences.back(), QStringLiteral("今日は晴れ。")) << "read in its sentence";
    EXPECT_EQ(notices, QStringList{kProposedReadingNotice});
    // Grid row 1 is page row 0, because grid rows are one higher than page rows.
    EXPECT_EQ(editor.problem().page(0).rows[0][RowField::FirstReading], QStringLiteral("きょう"))
        << "written back like any reading";

    // Enter on the reading confirms it; so does an edit, which makes it the teacher's.
    editor.clickCell(1, RowField::FirstReading);
    editor.editBoxEnter();
    EXPECT_FALSE(proposed(1, RowField::FirstReading));
    type(2, RowField::FirstWord, QStringLiteral("花"));
    ASSERT_TRUE(proposed(2, RowField::FirstReading));
    // Editing the reading makes it the teacher's, which clears the proposed flag.
    type(2, RowField::FirstReading, QStringLiteral("か"));
    EXPECT_FALSE(proposed(2, RowField::FirstReading));
}

TEST_F(EditorReadingsTest, EnterOnTheWordConfirmsItsProposedReadingAndMovesOn)
{
    type(1, RowField::FirstWord, QStringLiteral("今日"));
    ASSERT_TRUE(proposed(1, RowField::FirstReading));
    editor.editBoxEnter(); // the cursor is still on the word, as after the paste
    EXPECT_FALSE(proposed(1, RowField::FirstReading));
    EXPECT_NE(state().cursor, (CellPosition{1, RowField::FirstWord})) << "Enter moves on as ever";
    EXPECT_EQ(cell(1, RowField::FirstReading), QStringLiteral("きょう"));
}

TEST_F(EditorReadingsTest, AReadingTheInputMethodOrTheTeacherGaveIsNeverReplaced)
{
    // The input method's reading stands, though the source would read the word otherwise.
    convert(1, RowField::FirstWord, QStringLiteral("こんにち"), QStringLiteral("今日"));
    // The conversion's kana stays even though the source reads the word differently.
    EXPECT_EQ(cell(1, RowField::FirstReading), QStringLiteral("こんにち"));
    EXPECT_FALSE(proposed(1, RowField::FirstReading));
    // So does the teacher's, typed into the reading cell.
    type(1, RowField::FirstReading, QStringLiteral("こんにち "));
    // Moving away commits the typed reading with its trailing space, so nothing trims or replaces
    // it.
    editor.clickCell(2, RowField::Lead);
    EXPECT_EQ(cell(1, RowField::FirstReading), QStringLiteral("こんにち "));

    // A word replaced without a conversion takes the reading of its new text, never the old
    // word's; a kana word has none.
    type(2, RowField::FirstWord, QStringLiteral("花"));
    type(2, RowField::FirstReading, QStringLiteral("か"));
    // The teacher's reading for 花 does not protect the cell once the word itself changes. The new
    // word's reading replaces it and is marked as proposed.
    type(2, RowField::FirstWord, QStringLiteral("遠足"));
    EXPECT_EQ(cell(2, RowField::FirstReading), QStringLiteral("えんそく"));
    EXPECT_TRUE(proposed(2, RowField::FirstReading));
    // A kana-only word gets an empty reading and no proposal.
    type(2, RowField::FirstWord, QStringLiteral("はな"));
    EXPECT_EQ(cell(2, RowField::FirstReading), QString());
    EXPECT_FALSE(proposed(2, RowField::FirstReading));
}

TEST_F(EditorReadingsTest, WithoutTheDictionaryItSaysSoOnceAndTypingGoesOn)
{
    // Scripts the readings source as unavailable, with this message.
    readings.unavailable = QStringLiteral("辞書がありません。");
    type(1, RowField::FirstWord, QStringLiteral("今日"));
    type(2, RowField::FirstWord, QStringLiteral("花"));
    // Two lookups produce only one message.
    EXPECT_EQ(dialogs.messages, QStringList{readings.unavailable});
    EXPECT_EQ(cell(2, RowField::FirstWord), QStringLiteral("花"));
    // The word is kept, and its reading stays empty.
    EXPECT_EQ(cell(2, RowField::FirstReading), QString());
}

TEST_F(EditorReadingsTest, FillingReadingsTouchesOnlyEmptyOnesOnThisPageOrEveryPage)
{
    type(1, RowField::FirstWord, QStringLiteral("今日"));
    type(1, RowField::FirstReading, QString()); // emptied again by the teacher
    dialogs.answers = {false};                  // this page only
    editor.run(Command::AutoReadings, Origin::Menu);
    // Only the emptied reading on this page is filled, so the message counts one place.
    EXPECT_EQ(cell(1, RowField::FirstReading), QStringLiteral("きょう"));
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("ふりがなを1か所に入れました。色の違う"
                                                      "ふりがなは確かめてください。"));
    // Page two is untouched by the run that covers this page only.
    EXPECT_TRUE(editor.problem().page(1).rows[0][RowField::FirstReading].isEmpty());

    dialogs.answers = {true}; // every page
    editor.run(Command::AutoReadings, Origin::Menu);
    const Page second = editor.problem().page(1);
    EXPECT_EQ(second.rows[0][RowField::FirstReading], QStringLiteral("えんそく"));
    // A reading that is already there is kept and not overwritten.
    EXPECT_EQ(second.rows[1][RowField::FirstReading], QStringLiteral("はな")) << "kept";
    // Other fields of a filled row stay as they were.
    EXPECT_EQ(second.rows[0][RowField::Middle], QStringLiteral("に行く。"));
    EXPECT_TRUE(editor.hasUnsavedChanges());

    // A third run finds no empty reading it can fill, so it says so.
    editor.run(Command::AutoReadings, Origin::Menu);
    EXPECT_EQ(dialogs.messages.back(), QStringLiteral("入れるふりがなはありませんでした。"));
}

TEST_F(EditorReadingsTest, KanjiThePupilsHaveNotLearnedAreMarkedAndAskedAboutBeforePrinting)
{
    EXPECT_TRUE(state().untaughtInGrid.isEmpty()) << "no grade chosen: nothing is checked";
    // Choosing grade 1 ticks its entry, unticks the none entry and starts marking kanji.
    editor.run(Command::TargetGrade1, Origin::Menu);
    EXPECT_TRUE(state().entry(MenuEntry::TargetGrade1).checked);
    EXPECT_FALSE(state().entry(MenuEntry::TargetGradeNone).checked);
    ASSERT_EQ(state().untaughtInGrid.size(), 1);
    EXPECT_EQ(state().untaughtInGrid[0].kanji, QStringLiteral("晴")); // grade 2, in the middle
    EXPECT_EQ(state().untaughtInGrid[0].field, RowField::Middle);
    // Page 2: 遠 of a word without a reading; 花 has its reading.
    EXPECT_EQ(state().untaughtPages, (QList<bool>{true, true}));

    // A middle without the flagged kanji clears page one's flag, while page two's flag stays.
    type(1, RowField::Middle, QStringLiteral("は雨。"));
    EXPECT_TRUE(state().untaughtInGrid.isEmpty());
    EXPECT_EQ(state().untaughtPages, (QList<bool>{false, true})) << "follows the typing";

    // A bare kanji in the lead of grid row 3 is the one the question below names.
    type(3, RowField::Lead, QStringLiteral("鬱"));
    RecordingPrinter printer;
    editor.setPrintService(&printer);
    editor.run(Command::PrintWriting, Origin::Menu);
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "asks only while 印刷前に確認 is ticked";
    editor.run(Command::CheckBeforePrint, Origin::Menu);
    // Answers No to the question asked before printing.
    dialogs.answers = {false};
    // The count is taken now to show that No stops before the printer dialog opens.
    const int dialogsBefore = printer.dialogs;
    editor.run(Command::PrintWriting, Origin::Menu);
    EXPECT_EQ(dialogs.questions.back(),
              QStringLiteral("この頁には、1年生がまだ習わない漢字（鬱）がふりがななしで入って"
                             "います。\n印刷しますか？"));
    EXPECT_EQ(printer.dialogs, dialogsBefore) << "No prints nothing, not even the printer dialog";

    // Both choices live in the program's own settings file.
    const OwnSettings own =
        readOwnSettings(ownSettingsPathBeside(folder.path(QStringLiteral("FM3.ini"))));
    // Both the grade and the check are kept in the program's own settings file beside FM3.ini.
    EXPECT_EQ(own.targetGrade, 1);
    EXPECT_TRUE(own.checkBeforePrint);
}

TEST_F(EditorReadingsTest, TheQuestionBeforePrintingNamesTheWordsToBeWrittenGradeByGrade)
{
    // Grade 2 is the reference: third-grade kanji and kanji of no grade both count as above it.
    editor.run(Command::TargetGrade2, Origin::Menu);
    editor.run(Command::CheckBeforePrint, Origin::Menu);
    RecordingPrinter printer;
    editor.setPrintService(&printer);
    struct Case {
        const char* name;
        std::initializer_list<std::initializer_list<const char*>> rows;
        const char16_t* question; // nullptr: none asked
    };
    // Each case is a one-page file. The question lists bare kanji first, then the words grade by
    // grade, with kanji of no grade last.
    const Case cases[] = {
        {"a third-grade kanji in a word with its reading",
         {{"", "遊", "あそ", "ぶ。"}},
         u"書き取りの語に３年の漢字（遊）があります。\n印刷しますか？"},
        {"the second word too, one grade's kanji in one line",
         {{"", "農業", "のうぎょう", "と", "遊", "あそ", "ぶ。"}},
         u"書き取りの語に３年の漢字（農、業、遊）があります。\n印刷しますか？"},
        {"grades in order, a kanji of no grade last",
         {{"", "憂鬱", "ゆううつ", "な", "遊", "あそ", "び"}, {"", "駅", "えき"}},
         u"書き取りの語に３年の漢字（遊、駅）があります。\n"
         u"書き取りの語に小学校では習わない漢字（憂、鬱）があります。\n印刷しますか？"},
        {"bare kanji named as before, then the words",
         {{"鬱", "遊", "あそ", "ぶ。"}},
         u"この頁には、2年生がまだ習わない漢字（鬱）がふりがななしで入っています。\n"
         u"書き取りの語に３年の漢字（遊）があります。\n印刷しますか？"},
        {"a word without its reading prints bare",
         {{"", "遊", "", "ぶ。"}},
         u"この頁には、2年生がまだ習わない漢字（遊）がふりがななしで入っています。\n"
         u"印刷しますか？"},
        {"nothing above the grade", {{"", "花", "はな", "が", "雪", "", "の日に"}}, nullptr},
    };
    // Gives each case a distinct file name, so every case opens as a new file.
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"), c.rows)},
                  QStringLiteral("case%1.mojx").arg(++file));
        editor.choosePage(0);
        // A page is marked exactly when a question is expected.
        EXPECT_EQ(state().untaughtPages, QList<bool>{c.question != nullptr});
        // Sizes are taken before printing so each case checks only what it added.
        const qsizetype asked = dialogs.questions.size();
        const int dialogsBefore = printer.dialogs;
        dialogs.answers = {false};
        editor.run(Command::PrintWriting, Origin::Menu);
        if (c.question) {
            ASSERT_EQ(dialogs.questions.size(), asked + 1);
            EXPECT_EQ(dialogs.questions.back(), QString::fromUtf16(c.question));
            EXPECT_EQ(printer.dialogs, dialogsBefore) << "No prints nothing";
        } else {
            EXPECT_EQ(dialogs.questions.size(), asked);
            // With no question, printing goes straight on and opens one printer dialog.
            EXPECT_EQ(printer.dialogs, dialogsBefore + 1) << "on to the printer dialog";
        }
        // Clears any unused answer so that it cannot carry into the next case.
        dialogs.answers.clear();
    }
}

TEST_F(EditorReadingsTest, ABatchQuestionNamesThePagesOfBareKanjiAndOfEachGradesWords)
{
    openLines(
        {pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"), {{"", "遊", "あそ", "ぶ。"}}),
         pageLine(QStringLiteral("二"), QStringLiteral("@ＭＳ 明朝"), {{"", "花", "はな"}}),
         pageLine(QStringLiteral("三"), QStringLiteral("@ＭＳ 明朝"),
                  {{"鬱", "駅", "えき"}, {"", "園", "えん"}})},
        QStringLiteral("batch.mojx"));
    // Page two is shown, yet the batch question covers every page.
    editor.choosePage(1);
    editor.run(Command::TargetGrade1, Origin::Menu);
    editor.run(Command::CheckBeforePrint, Origin::Menu);
    EXPECT_EQ(state().untaughtPages, (QList<bool>{true, false, true}))
        << "a page whose kanji all have their readings is marked too";
    RecordingPrinter printer;
    editor.setPrintService(&printer);
    editor.run(Command::BatchAll, Origin::Menu);
    dialogs.answers = {false};
    editor.run(Command::PrintWriting, Origin::Menu);
    // For bare kanji the batch question names pages instead of kanji. For words it merges pages
    // per grade: 遊 on page 1 and 駅 on page 3 both go under grade 3.
    EXPECT_EQ(dialogs.questions.back(),
              QStringLiteral("3頁目に、1年生がまだ習わない漢字がふりがななしで入っています。\n"
                             "3頁目の書き取りの語に２年の漢字（園）があります。\n"
                             "1、3頁目の書き取りの語に３年の漢字（遊、駅）があります。\n"
                             "印刷しますか？"));
    // No stops before any printer dialog opens.
    EXPECT_EQ(printer.dialogs, 0);
}
