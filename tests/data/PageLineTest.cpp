/*
 * Checks the conversion between one comma-separated page line and a Page, which holds a heading,
 * ten rows of cells and a font at fixed field positions. The tests use the sample line, a line
 * shorter than the full form, and cells that contain commas or line breaks, and they check that
 * joining a parsed page gives the same text back. The rules for when a Row is empty and the
 * default font used for writing are checked at the end.
 */
#include "data/PageLine.h"
#include "data/ProblemFile.h"

#include "TestRows.h"

#include <gtest/gtest.h>

using namespace kakitori;

TEST(PageLine, SampleLineSplitsIntoItsRowsAndFont)
{
    const Page page = pageFromLine(kSampleLine);
    EXPECT_EQ(splitPageLine(kSampleLine).size(), kPageLineFields);
    EXPECT_EQ(page.heading, QStringLiteral("サンプル"));
    EXPECT_EQ(page.font, QStringLiteral("@ＤＦＧ教科書体W4"));
    // rowOf takes a row's cells in field order: lead, first word, its reading, middle, second
    // word, its reading, tail; row 2 gives only the first four, so its second part is empty.
    EXPECT_EQ(page.rows[0],
              rowOf({"むこうの", "筆丸", "ふでまる", "さん", "採用", "さいよう", "いただき"}));
    EXPECT_EQ(page.rows[1], rowOf({"ありがとう", "御", "ご", "ざいます"}));
    EXPECT_EQ(page.rows[2], rowOf({"", "試", "ため", "しに", "印字", "いんじ", "もしくは"}));
    EXPECT_EQ(page.rows[3], rowOf({"ファイルの", "保存", "ほぞん", "をお試しください"}));
    for (int i = 4; i < kRowsPerPage; ++i)
        EXPECT_TRUE(page.rows[i].isEmpty()) << "row " << i + 1;
    EXPECT_EQ(joinPageLine(page), kSampleLine);
}

TEST(PageLine, FieldMap)
{
    struct Case {
        int row;
        RowField field;
        int lineField;
    } cases[] = {
        {1, RowField::Lead, 2},        {1, RowField::Middle, 5},      {10, RowField::Lead, 38},
        {10, RowField::Middle, 41},    {1, RowField::SecondWord, 43}, {1, RowField::Tail, 45},
        {2, RowField::SecondWord, 46}, {10, RowField::Tail, 72},
    };
    // First parts take four fields per row from field 2, so row 10's lead is 2 + 9×4 = 38 and its
    // middle is three later, at 41. Second parts take three fields per row from field 43, so row
    // 10's tail is 43 + 9×3 + 2 = 72, the last of 73 fields.
    for (const Case& c : cases)
        EXPECT_EQ(lineFieldIndex(c.row, c.field), c.lineField) << c.row << "/" << int(c.field);
}

TEST(PageLine, EmptyPageIsHeadingFontAnd72Commas)
{
    Page page;
    page.heading = QStringLiteral("れんしゅう");
    page.font = QStringLiteral("ＭＳ Ｐ明朝");
    // The heading, 42 commas, the font, then 30 commas make 73 fields with the font at field 42,
    // between the last first part (41) and the first second part (43).
    EXPECT_EQ(joinPageLine(page), QStringLiteral("れんしゅう") + QString(42, QLatin1Char(',')) +
                                      page.font + QString(30, QLatin1Char(',')));
}

TEST(PageLine, CommaInACellDoesNotShiftLaterFields)
{
    Page page;
    page.heading = QStringLiteral("見出し,その一");
    page.rows[0][RowField::Lead] = QStringLiteral("はい,いいえ");
    page.rows[0][RowField::FirstWord] = QStringLiteral("学校");
    page.rows[9][RowField::Tail] = QStringLiteral("おわり\r\n");
    // A comma inside a cell comes back as a full-width comma and a trailing line break is dropped,
    // so the line still splits into exactly the full field count and no later cell moves.
    const QString line = joinPageLine(page);
    ASSERT_EQ(splitPageLine(line).size(), kPageLineFields);
    const Page back = pageFromLine(line);
    EXPECT_EQ(back.heading, QStringLiteral("見出し，その一"));
    EXPECT_EQ(back.rows[0][RowField::Lead], QStringLiteral("はい，いいえ"));
    EXPECT_EQ(back.rows[0][RowField::FirstWord], QStringLiteral("学校"));
    EXPECT_EQ(back.rows[9][RowField::Tail], QStringLiteral("おわり"));
}

TEST(PageLine, ShortLinesFillKindByKindAndStopAtTheFirstMissingField)
{
    // Every cell starts as 前 so each check can tell whether a short line reached a cell; a cell
    // the line does not reach keeps its earlier value.
    Page cells;
    for (Row& r : cells.rows)
        r.fields.fill(QStringLiteral("前"));
    cells.font = QStringLiteral("前のフォント");

    // An old-version line: all first parts and the font, no second parts.
    QStringList old(kOldPageLineFields, QStringLiteral("旧"));
    Page page = cells;
    LineFill fill = fillPageFromLine(page, old.join(QLatin1Char(',')));
    EXPECT_FALSE(fill.complete);
    EXPECT_TRUE(fill.hasFont);
    EXPECT_EQ(page.font, QStringLiteral("旧"));
    EXPECT_EQ(page.rows[9][RowField::Middle], QStringLiteral("旧"));
    EXPECT_EQ(page.rows[0][RowField::SecondWord], QStringLiteral("前"));
    EXPECT_EQ(page.rows[9][RowField::Tail], QStringLiteral("前"));

    // Ten fields reach the lead texts of rows 1 to 3 only (fields 2, 6, 10).
    page = cells;
    // Ten fields are indices 0 to 9, so the font at field 42 is not reached: hasFont is false and
    // the earlier font stays.
    fill = fillPageFromLine(page, QStringList(10, QStringLiteral("短")).join(QLatin1Char(',')));
    EXPECT_FALSE(fill.hasFont);
    EXPECT_EQ(page.font, QStringLiteral("前のフォント"));
    EXPECT_EQ(page.rows[1][RowField::Lead], QStringLiteral("短"));
    EXPECT_EQ(page.rows[2][RowField::Lead], QStringLiteral("前")); // field 10 does not exist
    EXPECT_EQ(page.rows[0][RowField::FirstWord], QStringLiteral("前"));

    // A line of 73 fields fills everything.
    page = cells;
    // 72 commas make 73 empty fields, which reaches the last tail at field 72 and clears it.
    EXPECT_TRUE(fillPageFromLine(page, QString(72, QLatin1Char(','))).complete);
    EXPECT_TRUE(page.rows[9][RowField::Tail].isEmpty());
}

TEST(PageLine, RowEmptinessIgnoresReadings)
{
    // A row that holds only readings counts as empty, yet a second reading alone is enough for
    // hasSecondPart.
    EXPECT_TRUE(rowOf({"", "", "よみ", "", "", "よみ", ""}).isEmpty());
    EXPECT_FALSE(rowOf({"", "", "", "", "", "", "。"}).isEmpty());
    EXPECT_TRUE(rowOf({"", "", "", "", "", "", "。"}).hasSecondPart());
    EXPECT_TRUE(rowOf({"", "", "", "", "", "よみ", ""}).hasSecondPart());
    EXPECT_FALSE(rowOf({"あ", "字", "じ", "い"}).hasSecondPart());
}

TEST(PageLine, FontFieldIsNeverWrittenEmpty)
{
    // An empty font is written as ＭＳ Ｐ明朝; any other name, including one starting with @, passes
    // through unchanged.
    EXPECT_EQ(fontForWriting(QString()), QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(fontForWriting(QStringLiteral("@ＭＳ 明朝")), QStringLiteral("@ＭＳ 明朝"));
}
