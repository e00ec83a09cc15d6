/*
 * Runs the editor's print commands against a RecordingPrinter and checks three results: what
 * reaches its surface, how many printer dialogs and previews were shown, and what happens to the
 * batch mark shown in the page list colour. The fixture registers the printer as the print service
 * before it opens a three-page document and shows the first page. Each test follows one pattern:
 * script the answers on the printer or the dialogs (confirmations, previewAnswers, files,
 * answers), run a command with its origin, then read back counters, recorded ops and editor state.
 * Menu and toolbar origins are tested separately because they print from different sources.
 */
#include "EditorFixture.h"
#include "RecordingPrinter.h"

#include "data/Settings.h"

using namespace kakitori;

namespace {

// The first page has the @-prefixed font and one row with a word, its reading and a middle. Pages
// two and three have no rows, so a batch prints three pages headed 一, 二 and 三.
class EditorPrintingTest : public EditorTest {
protected:
    EditorPrintingTest()
    {
        // The printer is registered before the file opens, so every print in these tests goes to
        // the recorder.
        editor.setPrintService(&printer);
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"),
                            {{"", "朝", "あさ", "。"}}),
                   pageLine(QStringLiteral("二"), QStringLiteral("ＭＳ 明朝"), {}),
                   pageLine(QStringLiteral("三"), QStringLiteral("ＭＳ 明朝"), {})});
        // Shows the first page, so single prints and suggested PDF names start from page 一.
        editor.choosePage(0);
    }
    // Counters on this recorder are never reset by the fixture, so tests compare against a value
    // taken earlier or set the counter to zero themselves.
    RecordingPrinter printer;
};

} // namespace

// No confirmation is scripted here, and the dialog is then treated as cancelled: one dialog, no
// recorded ops, and the page list stays batch green.
TEST_F(EditorPrintingTest, CancelledPrinterDialogPrintsNothingAndKeepsTheBatchMark)
{
    editor.run(Command::BatchAll, Origin::Menu);
    EXPECT_EQ(state().pageListColour, colours::kBatchGreen);
    editor.run(Command::PrintWriting, Origin::Menu);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.surface.ops().isEmpty());
    EXPECT_EQ(state().pageListColour, colours::kBatchGreen);
}

TEST_F(EditorPrintingTest, BatchPrintsEveryPageInTheWorkingPagesLayoutAndClearsTheMark)
{
    editor.run(Command::BatchAll, Origin::Menu);
    // A single confirmation covers the whole batch. One accepted dialog prints all three pages,
    // and the page list then turns white again.
    printer.confirmations = {true};
    editor.run(Command::PrintWriting, Origin::Toolbar);
    EXPECT_EQ(printer.pages(), 3);
    EXPECT_EQ(printer.headings(),
              (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}));
    EXPECT_EQ(state().pageListColour, colours::kWhite);
}

TEST_F(EditorPrintingTest, ABatchOfAFileJustOpenedPrintsInThatFilesFont)
{
    // The page shown before was vertical (@ＭＳ 明朝); the file opened now is horizontal.
    openLines({pageLine(QStringLiteral("横"), QStringLiteral("ＭＳ ゴシック"), {{"", "山"}}),
               pageLine(QStringLiteral("二"), QStringLiteral("ＭＳ ゴシック"), {})},
              QStringLiteral("b.mojx"));
    // The batch is marked after the new file is opened, so it must print that file's pages and not
    // the page shown before.
    editor.run(Command::BatchAll, Origin::Menu);
    printer.confirmations = {true};
    editor.run(Command::PrintWriting, Origin::Menu);
    // Only Page ops are counted. A landscape first page shows the batch used the new file's
    // horizontal layout.
    const QList<RecordedOp> pages = printer.surface.ops(RecordedOp::Page);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].page.orientation, kLandscape) << "the horizontal layout of ＭＳ ゴシック";
    // Every text op must use the new file's font, so nothing from the earlier vertical font may
    // appear.
    for (const RecordedOp& text : printer.surface.ops(RecordedOp::Text))
        EXPECT_EQ(text.font, QStringLiteral("ＭＳ ゴシック"));
}

TEST_F(EditorPrintingTest, TheToolbarPrintsWhatIsOnScreenAndDirectModeAsksNothing)
{
    // The on-screen heading differs from the record's heading 一, so the two sources can be told
    // apart. The toolbar print shows it as 画.
    editor.setPageListText(QStringLiteral("画面の見出し"));
    // Switching to direct mode shows the printer choice once. Prints in direct mode after that
    // open no dialog.
    editor.run(Command::PrinterDirect, Origin::Menu);
    EXPECT_EQ(printer.dialogs, 1) << "the printer choice is shown once";
    editor.run(Command::PrintWriting, Origin::Toolbar);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(printer.headings(), QStringList{QStringLiteral("画")});

    // The ops are cleared so that headings() reports only the next print. The dialog counter keeps
    // counting.
    printer.surface.clear();
    editor.run(Command::PrintWriting, Origin::Menu);
    EXPECT_EQ(printer.headings(), QStringList{QStringLiteral("一")})
        << "the menu prints the record";

    // Back in normal mode, the next print opens the dialog again, which raises the count to two.
    editor.run(Command::PrinterNormal, Origin::Menu);
    editor.run(Command::PrintWriting, Origin::Menu);
    EXPECT_EQ(printer.dialogs, 2);
}

TEST_F(EditorPrintingTest, PrintOptionsTickAndTheReadingButtonChangesItsPicture)
{
    editor.run(Command::WritingFrameOff, Origin::Menu);
    EXPECT_FALSE(editor.printOptions().options().writingFrames);
    EXPECT_TRUE(state().entry(MenuEntry::WritingFrameOff).checked);

    // TwoSheetReading toggles. The first run switches the reading button to the two-sheet picture
    // without a tooltip, and the second run brings back the plain picture.
    editor.run(Command::TwoSheetReading, Origin::Menu);
    EXPECT_EQ(state().button(Command::PrintReading).picture, ToolPicture::ReadingTwoSheet);
    EXPECT_FALSE(state().button(Command::PrintReading).hasTooltip);
    editor.run(Command::TwoSheetReading, Origin::Menu);
    EXPECT_EQ(state().button(Command::PrintReading).picture, ToolPicture::Reading);

    int colourWindows = 0;
    // TracingOn asks for a colour window first. Tracing only turns on once a colour is decided.
    QObject::connect(&editor, &Editor::colourWindowRequested, &editor, [&] { ++colourWindows; });
    editor.run(Command::TracingOn, Origin::Menu);
    EXPECT_EQ(colourWindows, 1);
    // Cancelling the colour window leaves tracing off: the off entry stays ticked and no indicator
    // is shown.
    editor.colourWindowCancelled();
    EXPECT_TRUE(state().entry(MenuEntry::TracingOff).checked);
    EXPECT_FALSE(state().tracingIndicatorVisible);
    editor.run(Command::TracingOn, Origin::Menu);
    // Choosing index 4 sets the tracing colour checked below and shows the indicator text.
    editor.colourWindowDecided(4);
    EXPECT_EQ(editor.printOptions().tracingColour(), 8421504u);
    EXPECT_EQ(state().tracingIndicator, QStringLiteral("漢字なぞり書きあり"));
    // Clicking the indicator switches tracing off and empties the indicator.
    editor.tracingIndicatorClicked();
    EXPECT_TRUE(state().tracingIndicator.isEmpty());
    EXPECT_TRUE(state().entry(MenuEntry::TracingOff).checked);
}

TEST_F(EditorTest, KanaOffsetsSurviveARestartAndFollowTheSliders)
{
    // The old FM3.ini layout is written in CP932: a font line, two offsets each led by a space, a
    // publisher line and an empty last line.
    folder.write(QStringLiteral("FM3.ini"),
                 cp932(QStringLiteral("ＭＳ 明朝\r\n 90\r\n 60\r\n光村図書20\r\n\r\n")));
    editor.startUp();
    // The slider positions fit 30 per step: 90 / 30 = 3 vertical and 60 / 30 = 2 horizontal.
    EXPECT_EQ(state().kanaSliderVertical, 3);
    EXPECT_EQ(state().kanaSliderHorizontal, 2);
    EXPECT_EQ(editor.printOptions().kanaOffset1(), 90);
    EXPECT_EQ(editor.printOptions().kanaOffset2(), 60);
    // Closing the window writes the settings back, and reading the file again gives offset 1 as
    // 90.
    editor.windowClosing();
    EXPECT_EQ(readSettings(folder.path(QStringLiteral("FM3.ini"))).kanaOffset1, 90);

    // A horizontal font: offset 1 along x follows the horizontal slider.
    editor.setKanaSliders(1, 3);
    // Sliders 1 and 3 give offsets 90 = 3 × 30 and 30 = 1 × 30, so offset 1 takes the 3.
    EXPECT_EQ(editor.printOptions().kanaOffset1(), 90);
    EXPECT_EQ(editor.printOptions().kanaOffset2(), 30);
    // Discarding the kana window puts the horizontal slider back to 0 and leaves the stored
    // offsets alone.
    editor.kanaWindowDiscarded();
    EXPECT_EQ(state().kanaSliderHorizontal, 0);
    EXPECT_EQ(editor.printOptions().kanaOffset1(), 90) << "the offsets keep their values";
}

TEST_F(EditorPrintingTest, EverySheetPrintsFromTheToolbarAloneAndInBatch)
{
    struct Case {
        Command button;
        bool twoSheet;
        bool batch;
        // The expected page count for one run. PrintThree gives three sheets per page, or four
        // with two-sheet reading, so a three-page batch gives 12.
        int pages;
    } cases[] = {
        {Command::PrintPractice, false, false, 1}, {Command::PrintReading, true, false, 2},
        {Command::PrintThree, false, false, 3},    {Command::PrintSentence, false, true, 3},
        {Command::PrintThree, true, true, 12},     {Command::PrintWriting, false, true, 3}};
    // Direct mode keeps the printer dialog out of every case, so no confirmations need to be
    // scripted.
    editor.run(Command::PrinterDirect, Origin::Menu);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "command " << static_cast<int>(c.button)
                     << (c.twoSheet ? ", two-sheet" : "") << (c.batch ? ", batch" : ""));
        printer.surface.clear();
        // TwoSheetReading toggles, so it runs only when the ticked state differs from the one the
        // case needs.
        if (c.twoSheet != state().entry(MenuEntry::TwoSheetReading).checked)
            editor.run(Command::TwoSheetReading, Origin::Menu);
        // A print clears the batch mark, so each batch case has to mark the batch again.
        if (c.batch)
            editor.run(Command::BatchAll, Origin::Menu);
        editor.run(c.button, Origin::Toolbar);
        EXPECT_EQ(printer.pages(), c.pages);
    }
}

TEST_F(EditorPrintingTest, TheFontDialogsBoldFaceStaysInForceForEverySheet)
{
    // The scripted font choice asks for bold but not italic.
    dialogs.font = FontChoice{QStringLiteral("@ＭＳ ゴシック"), 20, true, false};
    editor.run(Command::Font, Origin::Toolbar);
    editor.run(Command::PrinterDirect, Origin::Menu);
    editor.run(Command::PrintPractice, Origin::Toolbar);
    // Bold must still be set on the surface after the practice sheet is drawn.
    EXPECT_TRUE(printer.surface.fontBold());
    EXPECT_FALSE(printer.surface.fontItalic());
    for (const RecordedOp& op : printer.surface.ops())
        if (op.kind == RecordedOp::Text) {
            EXPECT_EQ(op.font, QStringLiteral("@ＭＳ ゴシック"));
        }
}

TEST_F(EditorPrintingTest, AnswerKeysFromTheMenuFollowTheSheet)
{
    editor.run(Command::PrinterDirect, Origin::Menu);
    // AnswerKeys toggles. While it is ticked, a writing print adds a key page; running it again
    // unticks it.
    editor.run(Command::AnswerKeys, Origin::Menu);
    EXPECT_TRUE(state().entry(MenuEntry::AnswerKeys).checked);
    editor.run(Command::PrintWriting, Origin::Menu);
    EXPECT_EQ(printer.pages(), 2) << "the test and its key";
    editor.run(Command::AnswerKeys, Origin::Menu);
    // The ops are cleared so the second count covers only the print without keys.
    printer.surface.clear();
    editor.run(Command::PrintWriting, Origin::Menu);
    EXPECT_EQ(printer.pages(), 1);
}

TEST_F(EditorPrintingTest, PdfExportWritesTheLastPrintedSheetUnderItsOwnName)
{
    const QString folderPath = folder.path(QString());
    // This is the scripted answer the save dialog returns.
    dialogs.files = {folder.path(QStringLiteral("a.pdf"))};
    editor.run(Command::ExportPdf, Origin::Menu);
    // The suggested name joins the page title and the writing sheet's name, inside the document's
    // folder.
    EXPECT_EQ(dialogs.suggestedNames.value(0),
              QDir(folderPath).filePath(QStringLiteral("一_書き取り.pdf")))
        << "the writing test when nothing was printed yet";
    EXPECT_EQ(printer.exported, QStringList{folder.path(QStringLiteral("a.pdf"))});

    printer.confirmations = {true};
    // This practice print becomes the last printed sheet, which the next export is named after.
    editor.run(Command::PrintPractice, Origin::Menu);
    EXPECT_EQ(printer.pdfNames.value(0), QDir(folderPath).filePath(QStringLiteral("一_練習.pdf")))
        << "the printer dialog offers the same name for a PDF";
    editor.run(Command::BatchAll, Origin::Menu);
    dialogs.files = {QString()}; // cancelled
    editor.run(Command::ExportPdf, Origin::Menu);
    // With the batch marked, the page part of the name becomes 全頁 while the sheet part stays 練習.
    EXPECT_EQ(dialogs.suggestedNames.value(1),
              QDir(folderPath).filePath(QStringLiteral("全頁_練習.pdf")));
    EXPECT_EQ(printer.exported.size(), 1) << "a cancelled dialog writes nothing";
    EXPECT_EQ(state().pageListColour, colours::kBatchGreen) << "and keeps the batch mark";
}

TEST_F(EditorPrintingTest, WithThePreviewTickedEveryPrintShowsItsPagesFirst)
{
    // PrintPreview toggles a tick that is also saved.
    editor.run(Command::PrintPreview, Origin::Menu);
    EXPECT_TRUE(state().entry(MenuEntry::PrintPreview).checked);
    editor.run(Command::BatchAll, Origin::Menu);
    // The first preview is closed without printing, and the second is accepted.
    printer.previewAnswers = {false, true};
    editor.run(Command::PrintThree, Origin::Toolbar);
    EXPECT_EQ(printer.previews, 1);
    EXPECT_TRUE(printer.surface.ops().isEmpty()) << "closed: nothing printed";
    EXPECT_EQ(state().pageListColour, colours::kBatchGreen) << "and the batch mark stays";
    // The batch is still marked, so the accepted preview prints three sheets for each of the three
    // pages: 9.
    editor.run(Command::PrintThree, Origin::Toolbar);
    EXPECT_EQ(printer.pages(), 9);
    EXPECT_EQ(printer.dialogs, 0) << "the preview has its own printer choice";
    EXPECT_EQ(state().pageListColour, colours::kWhite);

    // The tick is remembered beside FM3.ini, which keeps its own lines.
    Editor next(
        dialogs, [](RowField, const QString&) { return 300.0; },
        EditorEnvironment{folder.path(QStringLiteral("FM3.ini")), QDir(folder.path(QString()))});
    // A second editor on the same folder reads the tick back at start. Its row-field callback
    // returns 300 for any text.
    next.startUp();
    EXPECT_TRUE(next.state().entry(MenuEntry::PrintPreview).checked);
}

// A printer that is a file never writes over an earlier PDF: a job printed without a dialog is
// offered its own name, and a file the printer dialog named is replaced only after a question.
TEST_F(EditorPrintingTest, APrintToAFileGetsItsOwnNameAndAsksBeforeReplacingOne)
{
    // This file must stay byte for byte as written through the whole test.
    const QString earlier = folder.write(QStringLiteral("earlier.pdf"), "%PDF earlier");
    // Tells the recorder that its output is the earlier file.
    printer.file = earlier;
    editor.run(Command::PrinterDirect, Origin::Menu); // prints without the dialog
    printer.dialogs = 0;

    // The save dialog returns a new name, so the direct print goes there instead of over
    // earlier.pdf.
    dialogs.files = {folder.path(QStringLiteral("朝.pdf"))};
    editor.run(Command::PrintWriting, Origin::Menu);
    ASSERT_EQ(dialogs.suggestedNames.size(), 1);
    EXPECT_TRUE(dialogs.suggestedNames[0].endsWith(QStringLiteral("一_書き取り.pdf")))
        << dialogs.suggestedNames[0].toStdString();
    EXPECT_EQ(printer.exported, QStringList{folder.path(QStringLiteral("朝.pdf"))});
    EXPECT_EQ(folder.read(QStringLiteral("earlier.pdf")), QByteArray("%PDF earlier"));

    // Through the printer dialog onto an existing file: asked first; No writes nothing.
    editor.run(Command::PrinterNormal, Origin::Menu);
    // The printer dialog is accepted, but the question about replacing the file is answered No.
    printer.confirmations = {true};
    dialogs.answers = {false};
    editor.run(Command::PrintWriting, Origin::Menu);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("earlier.pdf")));
    // Still only the first export: the No left the list of exports unchanged.
    EXPECT_EQ(printer.exported.size(), 1);
}
