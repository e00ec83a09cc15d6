// The practice book and the list table as the kanji panel prints them.
#include "EditorFixture.h"
#include "RecordingPrinter.h"

using namespace kakitori;

namespace {

// Opens a one-page file, shows the kanji panel and turns on direct printing, so sheets print
// without a dialog. Notices are collected from this point on.
class EditorReferenceSheetsTest : public EditorTest {
protected:
    EditorReferenceSheetsTest()
    {
        editor.setPrintService(&printer);
        openLines({pageLine(QStringLiteral("一"), QStringLiteral("ＭＳ 明朝"), {})});
        editor.choosePage(0);
        editor.run(Command::KanjiPanel, Origin::Toolbar);
        editor.run(Command::PrinterDirect, Origin::Menu); // no printer dialog
        QObject::connect(&editor, &Editor::notice,
                         [this](const QString& text) { notices.append(text); });
    }

    // Scans the cells in order and returns the index of the first cell showing the kanji, or -1 if
    // no cell shows it.
    int cellOf(const QString& kanji) const
    {
        for (int n = 0; n < KanjiBrowser::kCells; ++n)
            if (editor.kanjiBrowser().cells()[n].text == kanji)
                return n;
        return -1;
    }
    // Texts printed in a colour at a size.
    QStringList texts(PrintColour colour, double size) const
    {
        QStringList out;
        for (const RecordedOp& op : printer.surface.ops())
            if (op.kind == RecordedOp::Text && op.colour == colour && op.size == size)
                out.append(op.text);
        return out;
    }

    RecordingPrinter printer;
    QStringList notices;
};

} // namespace

TEST_F(EditorReferenceSheetsTest, ThePracticeBookShowsTheFirstMarkedKanjiAndRemembersIt)
{
    editor.showKanjiGrade(1);
    editor.run(Command::PracticeBook, Origin::Toolbar);
    // Black size-10 texts make up the instruction. With nothing marked since start, the kanji slot
    // holds a full-width space.
    EXPECT_EQ(texts(0, 10).join(QString()), QStringLiteral("　を使った文章を書きましょう"))
        << "no kanji has been marked since the start";
    EXPECT_EQ(notices.size(), 1) << "the teacher is told how to choose the kanji";

    const int first = cellOf(QStringLiteral("学")), later = cellOf(QStringLiteral("森"));
    ASSERT_LT(first, later);
    // Clicking the later cell first shows that the model follows cell order and not click order.
    editor.clickKanjiCell(later);
    editor.clickKanjiCell(first);
    printer.surface.clear();
    editor.run(Command::PracticeBook, Origin::Toolbar);
    // Grey size-160 text is the model kanji.
    EXPECT_EQ(texts(0xC0C0C0, 160), QStringList{QStringLiteral("学")})
        << "the first marked cell in cell order, not the first clicked";
    EXPECT_TRUE(texts(0, 10).join(QString()).startsWith(QStringLiteral("学　を使った")));

    // Nothing marked: no grey model, and the instruction keeps the last kanji.
    editor.clickKanjiCell(first);
    editor.clickKanjiCell(later);
    printer.surface.clear();
    editor.run(Command::PracticeBook, Origin::Toolbar);
    EXPECT_TRUE(texts(0xC0C0C0, 160).isEmpty());
    EXPECT_TRUE(texts(0, 10).join(QString()).startsWith(QStringLiteral("学　を使った")));
}

TEST_F(EditorReferenceSheetsTest, TheTeachersCopyFillsTheBoxesInRed)
{
    editor.showKanjiGrade(1);
    // One marked cell together with AnswerKeys gives the teacher's copy.
    editor.clickKanjiCell(cellOf(QStringLiteral("学")));
    editor.run(Command::AnswerKeys, Origin::Menu);
    editor.run(Command::PracticeBook, Origin::Toolbar);
    QString red;
    // Joins every red text into one string so each answer can be found wherever it falls.
    for (const RecordedOp& op : printer.surface.ops())
        if (op.kind == RecordedOp::Text && op.colour == 0x0000FF)
            red += op.text;
    for (const QString& answer : {QStringLiteral("がく"), QStringLiteral("まな"),
                                  QStringLiteral("子"), QStringLiteral("８")})
        EXPECT_TRUE(red.contains(answer)) << answer.toStdString() << " in " << red.toStdString();
}

TEST_F(EditorReferenceSheetsTest, TheListTablePrintsTheShownKanjiWithTheirReadings)
{
    editor.showKanjiGrade(1);
    editor.run(Command::ListTable, Origin::Toolbar);
    // Black size-45 texts are the kanji cells, so the length of their joined text counts the
    // kanji.
    const QString kanji = texts(0, 45).join(QString());
    EXPECT_EQ(kanji.size(), 80) << "the eighty kanji of the first grade";
    EXPECT_TRUE(kanji.contains(QStringLiteral("学")));
    EXPECT_FALSE(kanji.contains(QStringLiteral("あ"))) << "header cells are not kanji";
    EXPECT_TRUE(recordedText(printer.surface.ops()).contains(QStringLiteral("まなぶ")))
        << "the kun reading without its brackets";
    EXPECT_EQ(printer.pages(), 1);
}

// Every publisher's table is complete on its own: the list table holds every kanji of the grade,
// in the table's order, also after 次へ; 井, 岐 and 阪, which the kana-order table lacks, too.
TEST(ListTableEntries, HoldEveryKanjiOfTheGradeInTableOrder)
{
    const GradeTables& tables = GradeTables::builtIn();
    for (const QString& choice : textbookChoices())
        for (int grade = 1; grade <= 6; ++grade) {
            SCOPED_TRACE(choice.toStdString() + " grade " + std::to_string(grade));
            QStringList expected;
            for (const QString& row : tables.gradeRows(choice, QString::number(grade)))
                if (const auto parsed = parseKanjiRow(row); parsed && !parsed->isHeader())
                    expected.append(parsed->kanji);
            // A fresh browser for each choice and grade, so no shown half carries over.
            KanjiBrowser browser(tables);
            browser.showGrade(grade, choice, ReadingKind::Kun);
            const auto kanjiOf = [&] {
                QStringList kanji;
                for (const ListTableEntry& entry : listTableEntries(browser, tables)) {
                    kanji.append(entry.kanji);
                    // Every entry must carry a reading.
                    EXPECT_FALSE(entry.reading.isEmpty()) << entry.kanji.toStdString();
                }
                return kanji;
            };
            EXPECT_EQ(kanjiOf(), expected);
            // The second half must yield the same complete list.
            browser.switchHalf();
            EXPECT_EQ(kanjiOf(), expected) << "after 次へ";
        }
    // Each of these kanji must have practice book answers in the built-in tables.
    for (const char* kanji : {"井", "岐", "阪"})
        EXPECT_TRUE(practiceBookAnswers(QString::fromUtf8(kanji), tables).has_value()) << kanji;
}

TEST_F(EditorReferenceSheetsTest, ACancelledPrinterDialogPrintsNoSheet)
{
    editor.run(Command::PrinterNormal, Origin::Menu);
    editor.showKanjiGrade(1);
    // One cancelled dialog for each sheet.
    printer.confirmations = {false, false};
    const int before = printer.dialogs;
    editor.run(Command::PracticeBook, Origin::Toolbar);
    editor.run(Command::ListTable, Origin::Toolbar);
    // Both sheets opened a dialog, and neither printed anything.
    EXPECT_EQ(printer.dialogs, before + 2);
    EXPECT_TRUE(printer.surface.ops().isEmpty());
}
