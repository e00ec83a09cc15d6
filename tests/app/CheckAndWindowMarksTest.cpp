// kakitori check and the window's marks on one file: the same kanji, printed with their readings
// or without alike.
#include "CommandRun.h"
#include "EditorFixture.h"

#include "app/CheckCommand.h"
#include "data/Page.h"

using namespace kakitori;

namespace {

// windowMarks writes the editor's marks in the tab-separated lines check prints, so the window and
// check can be compared as whole strings.
class CheckAndWindowMarksTest : public EditorTest {
protected:
    // What the window marks on every page, in the lines kakitori check prints.
    QString windowMarks()
    {
        QString lines;
        // Choosing each page in turn makes untaughtInGrid hold that page's marks; each mark
        // becomes a line of page index, row, field name, kanji, grade and print kind.
        for (int index = 0; index < int(state().pageListEntries.size()); ++index) {
            editor.choosePage(index);
            for (const UntaughtKanji& k : state().untaughtInGrid)
                lines += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                             .arg(index)
                             .arg(k.row)
                             .arg(rowFieldName(k.field), k.kanji)
                             .arg(k.grade)
                             .arg(kanjiPrintName(k.print));
        }
        return lines;
    }
};

} // namespace

TEST_F(CheckAndWindowMarksTest, CheckListsWhatTheWindowMarksOnTheSamePages)
{
    const QStringList lines = {
        pageLine(QStringLiteral("一"), QStringLiteral("@ＭＳ 明朝"),
                 {{"大きな", "遠足", "えんそく", "と薔薇", "昼食", "", "を楽しむ。"},
                  {"", "遊園地", "ゆうえんち", "で", "鬱", "うつ", "になる。"}}),
        pageLine(QStringLiteral("二"), QStringLiteral("@ＭＳ 明朝"),
                 {{"駅の", "農業", "", "は", "城", "しろ", "です。"}, {"", "花", "はな"}}),
    };
    openLines(lines, QStringLiteral("both.mojx")); // the window and check read the same file
    const QString file = folder.path(QStringLiteral("both.mojx"));

    struct Case {
        const char16_t* table;
        int grade;
    };
    // Several tables and grades, so the comparison holds beyond one table's grade lists.
    const Case cases[] = {
        {u"教科書指定なし", 1}, {u"教科書指定なし", 2}, {u"教科書指定なし", 3},
        {u"教科書指定なし", 6}, {u"光村図書20", 1},     {u"光村図書20", 3},
        {u"光村図書20", 4},     {u"東京書籍20", 2},
    };
    bool sawRuby = false;
    bool sawBare = false;
    for (const Case& c : cases) {
        const QString table = QString::fromUtf16(c.table);
        SCOPED_TRACE(table.toStdString() + " grade " + std::to_string(c.grade));
        const CommandRun run =
            runCommand({QStringLiteral("check"), file, QStringLiteral("--grade"),
                        QString::number(c.grade), QStringLiteral("--table"), table});
        // Every case must report untaught kanji, so an empty output cannot match an empty window
        // by chance.
        ASSERT_EQ(run.code, kExitUntaughtKanji) << run.err.toStdString(); // 薔, 薇 and 鬱 at least

        editor.choosePublisher(table);
        // The grade commands follow TargetGrade1 in order, so grade 3 runs TargetGrade1 + 2.
        editor.run(Command(int(Command::TargetGrade1) + c.grade - 1), Origin::Menu);
        EXPECT_EQ(windowMarks(), run.out);
        // The first column of each line is a page index; a page is listed when any line names it,
        // and the editor's untaughtPages must agree page by page.
        QList<bool> listed(lines.size(), false);
        for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts))
            listed[line.section(u'\t', 0, 0).toInt()] = true;
        EXPECT_EQ(state().untaughtPages, listed) << "a page is marked when check lists its kanji";
        // Whether ruby or bare marks appear is gathered over all cases, as one case need not hold
        // both.
        sawRuby = sawRuby || run.out.contains(QStringLiteral("\truby\n"));
        sawBare = sawBare || run.out.contains(QStringLiteral("\tbare\n"));
    }
    EXPECT_TRUE(sawRuby && sawBare) << "the page holds both kinds";
}
