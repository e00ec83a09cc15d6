// The manuscript and ruled paper windows as the editor prints from them and keeps their settings.
#include "EditorFixture.h"
#include "RecordingPrinter.h"

#include "data/ManuscriptSettingsFile.h"

#include <QDir>

using namespace kakitori;

namespace {

// The fixture sends printing to a recording printer and opens one page with two rows. It sets
// direct printing and records each pair of flags that paperWindowsRequested sends.
class EditorPaperTest : public EditorTest {
protected:
    EditorPaperTest()
    {
        editor.setPrintService(&printer);
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"),
                            {{"", "遠足", "えんそく", "に行く。"}, {"", "日", "ひ", "。"}})});
        editor.choosePage(0);
        editor.run(Command::PrinterDirect, Origin::Menu); // worksheets would print at once
        QObject::connect(&editor, &Editor::paperWindowsRequested,
                         [this](bool manuscript, bool ruled) {
                             requests.append({manuscript, ruled});
                         });
    }

    // Only Page operations are kept, so the count is the number of sheets printed.
    QList<RecordedOp> pagesOps() const
    {
        QList<RecordedOp> out;
        for (const RecordedOp& op : printer.surface.ops())
            if (op.kind == RecordedOp::Page)
                out.append(op);
        return out;
    }

    RecordingPrinter printer;
    QList<std::pair<bool, bool>> requests;
};

} // namespace

TEST_F(EditorPaperTest, TheToolbarAsksForBothWindowsAndEachMenuEntryForItsOwn)
{
    editor.run(Command::ManuscriptPaper, Origin::Toolbar);
    editor.run(Command::ManuscriptPaper, Origin::Menu);
    editor.run(Command::RuledPaper, Origin::Menu);
    EXPECT_EQ(requests, (QList<std::pair<bool, bool>>{{true, true}, {true, false}, {false, true}}));
}

TEST_F(EditorPaperTest, ManuscriptPaperAlwaysAsksForThePrinterAndPrintsWhatTheWindowHolds)
{
    editor.openManuscriptPaper();
    // The caption joins the rows' first words, 遠足 and 日, with ・ before the practice-print suffix.
    EXPECT_EQ(editor.manuscriptPaper().practiceCaption(),
              QStringLiteral("遠足・日・・・・・・・・・の練習プリント"));
    const int before = printer.dialogs;
    // The confirmation is refused, so printManuscriptPaper returns false and records nothing.
    printer.confirmations = {false};
    EXPECT_FALSE(editor.printManuscriptPaper(PaperButton::Grid20));
    EXPECT_TRUE(printer.surface.ops().isEmpty()) << "cancelled: nothing printed";

    editor.manuscriptPaper().setB4(true);
    printer.confirmations = {true};
    EXPECT_TRUE(editor.printManuscriptPaper(PaperButton::Grid16));
    // Two prints were asked for, the cancelled one included. Both opened the printer dialog even
    // in direct mode.
    EXPECT_EQ(printer.dialogs, before + 2) << "the dialog comes even in the direct mode";
    ASSERT_EQ(pagesOps().size(), 1);
    EXPECT_EQ(pagesOps()[0].page.paperSize, kPaperB4);

    // The practice print takes the words of the moment of printing.
    type(2, RowField::FirstWord, QStringLiteral("月"));
    printer.surface.clear();
    printer.confirmations = {true};
    EXPECT_TRUE(editor.printManuscriptPaper(PaperButton::Practice));
    const QString printed = recordedText(printer.surface.ops());
    EXPECT_TRUE(printed.contains(QStringLiteral("遠足")));
    EXPECT_TRUE(printed.contains(QStringLiteral("月")));
}

TEST_F(EditorPaperTest, TheManuscriptSettingsSurviveClosingAndAFailedWriteIsTold)
{
    editor.openManuscriptPaper();
    editor.manuscriptPaper().setTitle(QStringLiteral("三年二組, 作文"));
    editor.manuscriptPaper().setGuides(true);
    editor.manuscriptPaper().setB4(true);
    // Closing the window writes FN.txt. Nine values read back means all of them were stored, and
    // the title keeps its comma.
    editor.manuscriptPaperClosed();
    const ManuscriptSettingsRead read =
        readManuscriptSettings(folder.path(QStringLiteral("FN.txt")));
    EXPECT_EQ(read.valuesRead, 9);
    EXPECT_EQ(read.settings.title, QStringLiteral("三年二組, 作文"));

    editor.openManuscriptPaper();
    EXPECT_TRUE(editor.manuscriptPaper().guides());
    EXPECT_TRUE(editor.manuscriptPaper().b4());
    EXPECT_EQ(editor.manuscriptPaper().title(), QStringLiteral("三年二組, 作文"));

    // A folder where the file belongs: the teacher is told, nothing is lost silently.
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("FN.txt"))));
    // A folder named FN.txt makes the next write on close fail.
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("FN.txt")));
    editor.manuscriptPaperClosed();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("保存できませんでした")));
}

TEST_F(EditorPaperTest, RuledPaperPrintsAtOnceAndARefusedCountPrintsNothing)
{
    // Normal mode is chosen here, yet ruled paper still prints without the printer dialog.
    editor.run(Command::PrinterNormal, Origin::Menu);
    const int before = printer.dialogs;
    // A count written in kanji is refused and nothing is printed. Full-width digits are accepted.
    editor.ruledPaper().setLineCountText(QStringLiteral("三十"));
    editor.printRuledPaper();
    EXPECT_TRUE(printer.surface.ops().isEmpty());
    editor.ruledPaper().setLineCountText(QStringLiteral("１５"));
    editor.printRuledPaper();
    EXPECT_EQ(printer.dialogs, before) << "no printer dialog";
    int lines = 0;
    for (const RecordedOp& op : printer.surface.ops())
        lines += op.kind == RecordedOp::Line;
    // A count of 15 records 17 lines, two more than the count.
    EXPECT_EQ(lines, 17);
}
