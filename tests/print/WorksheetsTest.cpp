/*
 * Tests the practice, reading and sentence sheet drawers and the print job. Each test draws into a
 * RecordingSurface and checks the recorded page, line and text operations. A shared sample fills
 * every row of one page. runFrom splits the recorded text into per-row runs that start at each
 * row's circled number. Tests pick text by font size: titles at 10, headings at 20, sentences at
 * 25, readings at 15 and model characters at 45. Expected coordinates are written as origin plus
 * pitch times index, so a changed layout constant shows up directly.
 */
#include "print/PracticeSheet.h"
#include "print/PrintJob.h"
#include "print/ReadingSheet.h"
#include "print/RecordingSurface.h"
#include "print/SentenceSheet.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Row r holds lead "あ", first word of r characters "字…", reading "よ…", middle "に",
// second word "音", tail "。"; rows 3 and 7 have no first word.
SheetInput sample(bool vertical)
{
    SheetInput in;
    in.page.heading = QStringLiteral("見出");
    // The @-prefixed face goes with the vertical layout. runPrintJob chooses the layout from this
    // font, as the batch test in WritingTestSheetTest shows, so the font and the vertical flag
    // must agree.
    in.font = vertical ? QStringLiteral("@ＭＳ 明朝") : QStringLiteral("ＭＳ 明朝");
    for (int r = 1; r <= kRowsPerPage; ++r) {
        Row& row = in.page.row(r);
        row[RowField::Lead] = QStringLiteral("あ");
        // Rows 3 and 7 are left without a model word. The first words over all ten rows total
        // 1+2+…+10 = 55 characters, and 55 − 3 − 7 = 45 model characters remain.
        if (r != 3 && r != 7) {
            // Row r's first word has r characters, so row 2 is 字字 and row 10 has ten, which fills
            // a whole line of squares.
            row[RowField::FirstWord] = QString(r, QChar(u'字'));
            row[RowField::FirstReading] = QString(r, QChar(u'よ'));
        }
        row[RowField::Middle] = QStringLiteral("に");
        row[RowField::SecondWord] = QStringLiteral("音");
        row[RowField::Tail] = QStringLiteral("。");
    }
    return in;
}

// Covers ① (U+2460) through ⑳ (U+2473). Only a one-character string counts, so a label such as
// ②字字▼ does not end a run.
bool isCircledNumber(const QString& text)
{
    return text.size() == 1 && text[0].unicode() >= 0x2460 && text[0].unicode() <= 0x2473;
}

// The nth run of characters that starts with a circled number, up to the next one.
QList<RecordedOp> runFrom(const QList<RecordedOp>& texts, const QString& number, int nth = 0)
{
    // nth counts down on each match, so nth = 1 skips the first ① and returns the second, which is
    // the next page's row in the two-sheet sets. The result is empty if there are too few matches.
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].text == number && nth-- == 0) {
            QList<RecordedOp> run{texts[i]};
            // The run ends before the next circled number or at the end of the list, so the last
            // row's run also takes any later text of the same size.
            for (int j = i + 1; j < texts.size() && !isCircledNumber(texts[j].text); ++j)
                run.append(texts[j]);
            return run;
        }
    return {};
}

} // namespace

TEST(PracticeSheet, VerticalGridModelsAndReadings)
{
    RecordingSurface s;
    drawPracticeVertical(s, sample(true));
    const QList<RecordedOp> lines = s.ops(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 4 + 11 + 11 + 10);
    // Lines are checked in draw order. 1400 + 1481.2 × 10 = 16212, the same bottom edge that
    // lines[4 + 11] reaches.
    EXPECT_DOUBLE_EQ(lines[4 + 10].y1, 1400 + 1481.2 * 10);
    // 10780 = 200 + 1058 × 10: ten squares 1058 wide starting at 200.
    EXPECT_EQ(lines[4].x2, 10780);
    EXPECT_EQ(lines[4 + 11 + 10].x1, 200 + 1058 * 10);
    EXPECT_EQ(lines[4 + 11].y2, 16212);
    EXPECT_DOUBLE_EQ(lines.last().y1, 1800 + 1481.2 * 9);

    const QList<RecordedOp> models = s.ops(RecordedOp::Text, 45);
    ASSERT_EQ(models.size(), 55 - 3 - 7) << "only first words";
    // models[0] is row 1's only character, so models[1] is row 2's first. It sits 100 inside the
    // square's left edge and one row pitch below row 1.
    EXPECT_EQ(models[1].x1, 300);
    EXPECT_DOUBLE_EQ(models[1].y1, 1850 + 1481.2);
    EXPECT_EQ(models[2].x1, 300 + 1058);
    // Readings run 1 (row 1), then 2 (row 2), so readings[2] is row 2's second よ. It is 350 above
    // its model character at y 1850.
    const QList<RecordedOp> readings = s.ops(RecordedOp::Text, 15);
    EXPECT_EQ(readings[2].x1, 300 + 1058) << "row 2's よよ: a kana over each of its two squares";
    EXPECT_DOUBLE_EQ(readings[2].y1, 1500 + 1481.2);
    for (const RecordedOp& t : s.ops(RecordedOp::Text))
        EXPECT_NE(t.text, QStringLiteral("音")) << "the second word is never printed";
}

TEST(PracticeSheet, HorizontalGridStartsAtTheOriginAndModelsStep1050)
{
    RecordingSurface s;
    SheetInput in = sample(false);
    // Row 1 gets ten characters so its models fill a whole column.
    in.page.rows[0][RowField::FirstWord] = QString(10, QChar(u'字'));
    drawPracticeHorizontal(s, in);
    const QList<RecordedOp> lines = s.ops(RecordedOp::Line);
    ASSERT_EQ(lines.size(), 4 + 11 + 11 + 10);
    EXPECT_EQ(lines[4].x1, 0);
    EXPECT_EQ(lines[4].x2, 14812);
    EXPECT_EQ(lines[4 + 11].y2, 10588);
    EXPECT_DOUBLE_EQ(lines[4 + 22].x1, 1481.2 - 423.2);

    const QList<RecordedOp> models = s.ops(RecordedOp::Text, 45);
    const RecordedOp tenth = models.last(); // row 1 is the rightmost column, drawn last
    // Row 1's column is the tenth from the left (index 9 × 1481.2), and 9550 is the y of its last
    // square.
    EXPECT_DOUBLE_EQ(tenth.x1, 100 + 1481.2 * 9);
    EXPECT_EQ(tenth.y1, 9550);
    EXPECT_DOUBLE_EQ(s.ops(RecordedOp::Text, 15).first().x1, 1100);
}

TEST(ReadingSheet, PitchFollowsSpacingAndFontSize)
{
    struct Case {
        bool narrow;
        int size;
        double pitch;
    } cases[] = {{false, 25, 604.5714285714286},
                 {true, 25, 453.42857142857144},
                 {false, 20, 483.6571428571429}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.narrow ? "狭い" : "普通") << " at " << c.size);
        SheetInput in = sample(true);
        in.options.narrowReadingSpacing = c.narrow;
        in.options.printFontSize = c.size;
        // Checked both through readingPitch and on the drawn characters, so the function and the
        // drawer must agree.
        EXPECT_NEAR(readingPitch(in.options), c.pitch, 1e-9);
        RecordingSurface s;
        drawReadingVertical(s, in);
        const QList<RecordedOp> row1 =
            runFrom(s.ops(RecordedOp::Text, c.size), QStringLiteral("①"));
        ASSERT_GE(row1.size(), 2);
        EXPECT_EQ(row1[0].x1, 300) << "the start never moves";
        EXPECT_NEAR(row1[1].x1 - row1[0].x1, c.pitch, 1e-9);
    }
}

TEST(ReadingSheet, EveryLayoutPrintsTheWholeSentence)
{
    RecordingSurface v;
    drawReadingVertical(v, sample(true));
    // Unlike the practice sheet, the reading sheet prints the second word 音 too.
    EXPECT_EQ(recordedText(runFrom(v.ops(RecordedOp::Text, 25), QStringLiteral("②"))),
              QStringLiteral("②あ字字に音。"))
        << "the second word is one the pupil must read";
    RecordingSurface h;
    drawReadingHorizontal(h, sample(false));
    const QList<RecordedOp> row2 = runFrom(h.ops(RecordedOp::Text, 25), QStringLiteral("②"));
    EXPECT_EQ(recordedText(row2), QStringLiteral("②あ字字に音。"));
    // Row 2 is the ninth column from the left, index 8 at a pitch of 1481.2, because row 1 is
    // rightmost.
    EXPECT_DOUBLE_EQ(row2[0].x1, 1000 + 1481.2 * 8);
    EXPECT_EQ(row2[0].y1, 600);
    const QList<RecordedOp> title = h.ops(RecordedOp::Text, 10);
    EXPECT_EQ(title[1].y1, 1000) << "the reading sheet's title steps 500";
}

TEST(ReadingSheet, TwoSheetSetOrdersItsRows)
{
    // Vertical: odd rows on the first page as ① to ⑤, even rows on the second, every other band.
    SheetInput v = sample(true);
    v.options.twoSheetReading = true;
    RecordingSurface vs;
    drawReadingVertical(vs, v);
    ASSERT_EQ(vs.ops(RecordedOp::Page).size(), 2);
    const QList<RecordedOp> vt = vs.ops(RecordedOp::Text, 25);
    // On the first page ② is the second odd row, row 3, which has no first word.
    const QList<RecordedOp> secondOnFirst = runFrom(vt, QStringLiteral("②"));
    EXPECT_EQ(recordedText(secondOnFirst), QStringLiteral("②あに音。"))
        << "row 3, which has no first word";
    EXPECT_EQ(recordedText(runFrom(vt, QStringLiteral("③"))), QStringLiteral("③あ字字字字字に音。"))
        << "row 5";
    // Rows sit in every other band, so the second entry is two row pitches down.
    EXPECT_DOUBLE_EQ(secondOnFirst[0].y1, 1850 + 2 * 1481.2);
    EXPECT_EQ(recordedText(runFrom(vt, QStringLiteral("①"), 1)), QStringLiteral("①あ字字に音。"))
        << "row 2";
    // Text at size 20 and y 230 are the heading characters. Each vertical page adds its own その一 or
    // その二 after the heading.
    QStringList headings;
    for (const RecordedOp& t : vs.ops(RecordedOp::Text, 20))
        if (t.y1 == 230)
            headings.append(t.text);
    EXPECT_EQ(headings.join(QString()), QStringLiteral("見出その一見出その二"));
    // Each of the two pages draws the same 4 + 13 lines.
    EXPECT_EQ(vs.ops(RecordedOp::Line).size(), 2 * (4 + 13));

    // Horizontal: rows 1–5 then 6–10 from the left, numbered ⑤ to ①; the heading alone.
    SheetInput h = sample(false);
    h.options.twoSheetReading = true;
    RecordingSurface hs;
    drawReadingHorizontal(hs, h);
    const QList<RecordedOp> ht = hs.ops(RecordedOp::Text, 25);
    const QList<RecordedOp> fifth = runFrom(ht, QStringLiteral("⑤"));
    EXPECT_EQ(recordedText(fifth), QStringLiteral("⑤あ字に音。")) << "row 1 at the left";
    EXPECT_DOUBLE_EQ(fifth[0].x1, 1981.2);
    // 13830.8 − 1981.2 = 11849.6 = 8 × 1481.2, so the five columns stand two row pitches apart.
    EXPECT_DOUBLE_EQ(runFrom(ht, QStringLiteral("①"))[0].x1, 13830.8);
    EXPECT_EQ(recordedText(runFrom(ht, QStringLiteral("①"), 1)),
              QStringLiteral("①あ字字字字字字字字字字に音。"))
        << "row 10 rightmost on the second page";
    // The horizontal set adds no その suffix to the heading.
    for (const RecordedOp& t : hs.ops(RecordedOp::Text, 20))
        EXPECT_NE(t.text, QStringLiteral("そ"));
}

TEST(SentenceSheet, LabelsAndTheirTwoPlaces)
{
    const SheetInput in = sample(false);
    EXPECT_EQ(sentenceLabel(3, in.page.rows[2]), QStringLiteral("③"));
    // Row 3 has no first word, so its label is the number alone. Row 2's label adds its word and
    // ▼.
    EXPECT_EQ(sentenceLabel(2, in.page.rows[1]), QStringLiteral("②字字▼"));

    RecordingSurface h;
    SheetInput first = in;
    first.page.rows[0][RowField::FirstWord].clear();
    // printFontSize 12 does not change the label size: labels are still found at size 30.
    first.options.printFontSize = 12;
    drawSentenceHorizontal(h, first);
    const QList<RecordedOp> labels = h.ops(RecordedOp::Text, 30);
    // Labels are drawn from row 10 at the left to row 1 at the right, so ① comes last.
    EXPECT_EQ(labels.last().text, QStringLiteral("①"));
    EXPECT_EQ(labels.last().x1, 14783);
    EXPECT_EQ(labels.first().text, QStringLiteral("⑩"));
    EXPECT_EQ(labels.first().x1, 800);
    SheetInput withWord = in;
    RecordingSurface h2;
    drawSentenceHorizontal(h2, withWord);
    // With a first word, row 1's label starts at 14606.9 instead of 14783. These are the label's
    // two places.
    EXPECT_DOUBLE_EQ(runFrom(h2.ops(RecordedOp::Text, 30), QStringLiteral("①"))[0].x1, 14606.9);

    RecordingSurface v;
    SheetInput narrow = sample(true);
    narrow.options.narrowReadingSpacing = true;
    narrow.options.printFontSize = 18;
    drawSentenceVertical(v, narrow);
    const QList<RecordedOp> row2 = runFrom(v.ops(RecordedOp::Text, 18), QStringLiteral("②"));
    // 453.43 is the narrow reading pitch at size 25 (see the reading test), so the sentence
    // sheet's pitch ignores printFontSize 18.
    EXPECT_NEAR(row2[1].x1 - row2[0].x1, 453.42857142857144, 1e-9) << "pitch without the size";
    EXPECT_EQ(v.ops(RecordedOp::Line).size(), 4 + 13);
}

TEST(PrintJob, ThreeSheetSetOrderAndBatchPageCounts)
{
    struct Case {
        const char* name;
        SheetKind kind;
        bool vertical;
        bool twoSheet;
        int pagesPerPage;
        QStringList titles; // the first title character of each sheet
    } cases[] = {
        {"three, vertical",
         SheetKind::Three,
         true,
         false,
         3,
         {QStringLiteral("テ"), QStringLiteral("漢"), QStringLiteral("読")}},
        {"three, horizontal",
         SheetKind::Three,
         false,
         false,
         3,
         {QStringLiteral("漢"), QStringLiteral("テ"), QStringLiteral("読")}},
        {"three with the reading set",
         SheetKind::Three,
         true,
         true,
         4,
         {QStringLiteral("テ"), QStringLiteral("漢"), QStringLiteral("読"), QStringLiteral("読")}},
        {"reading set",
         SheetKind::Reading,
         false,
         true,
         2,
         {QStringLiteral("読"), QStringLiteral("読")}},
        {"sentence", SheetKind::Sentence, true, false, 1, {QStringLiteral("文")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        PrintJob job;
        job.kind = c.kind;
        job.batch = true;
        job.pageCount = 2;
        // Every page index loads the same sample, so each batch page repeats the same set of
        // sheets.
        job.loadPage = [&](int) {
            SheetInput in = sample(c.vertical);
            in.font = c.vertical ? QStringLiteral("@ＭＳ 明朝") : QStringLiteral("ＭＳ 明朝");
            in.options.twoSheetReading = c.twoSheet;
            return in;
        };
        runPrintJob(s, job);
        EXPECT_EQ(s.ops(RecordedOp::Page).size(), 2 * c.pagesPerPage);
        QStringList titles;
        bool first = false;
        // The flag is set by each Page op and cleared by the first size-10 text after it, so only
        // the first title character of each sheet is collected.
        for (const RecordedOp& op : s.ops()) {
            if (op.kind == RecordedOp::Page)
                first = true;
            if (op.kind == RecordedOp::Text && op.size == 10 && first) {
                titles.append(op.text);
                first = false;
            }
        }
        // With pageCount 2, the set's order repeats once per loaded page.
        EXPECT_EQ(titles, c.titles + c.titles);
    }
}

// A reading is shared out over its word's squares and set smaller where a square's share is
// longer than the square, as textbook ruby is: まいあさ over 毎朝 stands まい | あさ, eight kana
// over one square shrink into it.
TEST(PracticeSheet, AReadingStaysOverTheSquaresOfItsWord)
{
    SheetInput in = sample(true);
    // 毎朝 with まいあさ shares two kana to each square.
    in.page.rows[0][RowField::FirstWord] = QStringLiteral("毎朝");
    in.page.rows[0][RowField::FirstReading] = QStringLiteral("まいあさ");
    in.page.rows[1][RowField::FirstWord] = QStringLiteral("話");
    // Eight kana over one square must shrink to fit it.
    in.page.rows[1][RowField::FirstReading] = QStringLiteral("はなしはなしはな");
    RecordingSurface s;
    drawPracticeVertical(s, in);
    QList<RecordedOp> row1, row2;
    // Reading-sized text at row 1's and row 2's reading y separates the two rows.
    for (const RecordedOp& t : s.ops(RecordedOp::Text))
        if (t.size <= 15 && t.y1 == 1500)
            row1.append(t);
        else if (t.size <= 15 && t.y1 == 1500 + 1481.2)
            row2.append(t);
    ASSERT_EQ(recordedText(row1), QStringLiteral("まいあさ"));
    EXPECT_EQ(row1[2].x1, 300 + 1058) << "あさ starts over the second square";
    ASSERT_EQ(row2.size(), 8);
    EXPECT_LT(row2[0].size, 15) << "smaller";
    // size × 20 is taken as a kana's width. The last one must end by 200 + 1058, the right edge of
    // the single square.
    EXPECT_LE(row2.last().x1 + row2.last().size * 20, 200 + 1058) << "inside its one square";
}
