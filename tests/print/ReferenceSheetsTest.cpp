// The kanji practice book and the kanji list table as they reach the device.
#include "print/ListTableSheet.h"
#include "print/PracticeBookSheet.h"
#include "print/RecordingSurface.h"
#include "print/SheetParts.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// The margins of the PDF back end: a printable width the labels were placed for.
constexpr Margins kPrinterMargins{240, 240, 240, 240};
// Throughout this file the @ face is used for the vertical layout cases and the plain face for the
// horizontal ones.
const QString kVertical = QStringLiteral("@ＭＳ 明朝");
const QString kHorizontal = QStringLiteral("ＭＳ 明朝");

// Where a recorded character stands: as wide and high as its size (the recording's metrics).
QRectF cellOf(const RecordedOp& text)
{
    // At 20 twips a point, a size-45 character fills 900 × 900.
    return QRectF(text.x1, text.y1, 20 * text.size, 20 * text.size);
}

// Both ends and the style must match exactly, so the same line drawn in the other direction does
// not count.
bool hasLine(const QList<RecordedOp>& lines, double x1, double y1, double x2, double y2, int style)
{
    for (const RecordedOp& l : lines)
        if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.style == style)
            return true;
    return false;
}

// A pupil's copy with 学 as both model and reference; no answers are set.
PracticeBookInput book(const QString& font)
{
    PracticeBookInput in;
    in.font = font;
    in.model = QStringLiteral("学");
    in.reference = QStringLiteral("学");
    return in;
}

} // namespace

TEST(PracticeBook, EveryGridLineJoinsGridPoints)
{
    struct Case {
        const char* name;
        QString font;
        double x0, y0; // grid point (0, 0)
        // headerLines are the first lines drawn, above the grid, and are skipped. solid and dashed
        // count the rest by style.
        int headerLines, solid, dashed;
    } cases[] = {
        {"horizontal", kHorizontal, 400, 600, 4, 16, 13},
        {"vertical, doubled", kVertical, 700, 1900, 7, 24, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s(kPrinterMargins);
        drawPracticeBook(s, book(c.font));
        const QList<RecordedOp> lines = s.ops(RecordedOp::Line).mid(c.headerLines);
        int solid = 0, dashed = 0;
        for (const RecordedOp& l : lines) {
            (l.style == 0 ? solid : dashed) += 1;
            EXPECT_TRUE(l.style == 0 || l.style == 1);
            EXPECT_EQ(l.colour, kBlack);
            // On the grid, or its double 20 twips right or below.
            for (double offset : {std::fmod(l.x1 - c.x0, 900.0), std::fmod(l.y1 - c.y0, 900.0),
                                  std::fmod(l.x2 - c.x0, 900.0), std::fmod(l.y2 - c.y0, 900.0)})
                EXPECT_TRUE(offset == 0 || offset == 20)
                    << l.x1 << "," << l.y1 << " – " << l.x2 << "," << l.y2;
        }
        // The horizontal layout draws 29 grid lines; the vertical one draws 58 with its doubles.
        EXPECT_EQ(solid, c.solid);
        EXPECT_EQ(dashed, c.dashed);
    }
    RecordingSurface s(kPrinterMargins);
    drawPracticeBook(s, book(kHorizontal));
    // The dashed lines must not leave the style dashed for later drawing.
    EXPECT_EQ(s.drawStyle(), 0) << "solid again after the dashed lines";
}

TEST(PracticeBook, TheVerticalLayoutDoublesItsLinesWithDashedDoublesAcross)
{
    RecordingSurface s(kPrinterMargins);
    drawPracticeBook(s, book(kVertical));
    const QList<RecordedOp> grid = s.ops(RecordedOp::Line).mid(7);
    for (const RecordedOp& l : grid) {
        const bool vertical = l.x1 == l.x2;
        if (std::fmod(vertical ? l.x1 - 700 : l.y1 - 1900, 900.0) != 0)
            continue; // a double itself
        if (vertical)
            EXPECT_TRUE(hasLine(grid, l.x1 + 20, l.y1, l.x2 + 20, l.y2, l.style)) << l.x1;
        else
            EXPECT_TRUE(hasLine(grid, l.x1, l.y1 + 20, l.x2, l.y2 + 20, 1)) << l.y1;
    }
    // The bottom line of the model and reading boxes (horizontal line 4) is solid, its double
    // dashed; the header strip is doubled on three sides, not along its bottom.
    EXPECT_TRUE(hasLine(grid, 700, 5500, 15100, 5500, 0));
    EXPECT_TRUE(hasLine(grid, 700, 5520, 15100, 5520, 1));
    const QList<RecordedOp> header = s.ops(RecordedOp::Line).mid(0, 7);
    // The header strip's lines stop at 15050, short of the grid's 15100.
    EXPECT_TRUE(hasLine(header, 700, 520, 15050, 520, 0));
    EXPECT_FALSE(hasLine(header, 700, 1720, 15050, 1720, 0));
}

TEST(PracticeBook, TheModelIsLargeAndGreyAndTheInstructionBeginsWithTheReference)
{
    struct Case {
        const char* name;
        QString font;
        QString model, reference;
        bool strokeOrder;
        QString instruction;
        // modelAt is where the model stands and first is where the instruction's first character
        // stands. step is how far each next character moves: 300 down when horizontal, 300 across
        // when vertical.
        QPointF modelAt, first, step;
    } cases[] = {
        {"horizontal",
         kHorizontal,
         QStringLiteral("学"),
         QStringLiteral("学"),
         false,
         QStringLiteral("学　を使った文章を書きましょう"),
         {11426 - 5400, 900},
         {1850, 900},
         {0, 300}},
        {"vertical",
         kVertical,
         QStringLiteral("学"),
         QStringLiteral("学"),
         false,
         QStringLiteral("学　を使った文章を書きましょう"),
         {700, 2000},
         {870, 9250},
         {300, 0}},
        {"nothing marked: the last reference stays",
         kHorizontal,
         QString(),
         QStringLiteral("学"),
         false,
         QStringLiteral("学　を使った文章を書きましょう"),
         {},
         {1850, 900},
         {0, 300}},
        {"no reference yet: the full-width space first",
         kVertical,
         QString(),
         QString(),
         false,
         QStringLiteral("　を使った文章を書きましょう"),
         {},
         {870, 9250},
         {300, 0}},
        {"a longer reference: the band holds fifteen",
         kHorizontal,
         QStringLiteral("学校"),
         QStringLiteral("学校"),
         false,
         QStringLiteral("学校　を使った文章を書きましょ"),
         {11426 - 5400, 900},
         {1850, 900},
         {0, 300}},
        {"stroke order, vertical",
         kVertical,
         QStringLiteral("学"),
         QStringLiteral("学"),
         true,
         QStringLiteral("学　を使った文章を書きましょう"),
         {700, 2000},
         {870, 9250},
         {300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s(kPrinterMargins);
        PracticeBookInput in = book(c.font);
        in.model = c.model;
        in.reference = c.reference;
        in.strokeOrder = c.strokeOrder;
        drawPracticeBook(s, in);

        // Size 160 picks out the model. An empty model means none is printed, yet the last
        // reference still heads the instruction.
        const QList<RecordedOp> models = s.ops(RecordedOp::Text, 160);
        if (c.model.isEmpty()) {
            EXPECT_TRUE(models.isEmpty());
        } else {
            ASSERT_EQ(models.size(), 1);
            EXPECT_EQ(models[0].text, c.model) << "one Print";
            // The model is printed grey, not black.
            EXPECT_EQ(models[0].colour, 0xC0C0C0u);
            EXPECT_EQ(QPointF(models[0].x1, models[0].y1), c.modelAt);
            // With stroke order the model uses kStrokeOrderFace, keeping the font's @ prefix when
            // it has one.
            const QString face =
                c.strokeOrder
                    ? (c.font.startsWith(u'@') ? QStringLiteral("@") : QString()) + kStrokeOrderFace
                    : c.font;
            EXPECT_EQ(models[0].font, face);
        }

        const QList<RecordedOp> instruction = s.ops(RecordedOp::Text, 10);
        // The instruction is cut to fifteen characters. 学 plus the sentence's fourteen fill it
        // exactly, so with 学校 the final う drops.
        EXPECT_EQ(recordedText(instruction), c.instruction);
        for (int j = 0; j < instruction.size(); ++j) {
            EXPECT_EQ(instruction[j].text.size(), 1) << "each character its own Print";
            EXPECT_EQ(instruction[j].colour, kBlack);
            EXPECT_EQ(instruction[j].font, c.font);
            // Character j stands at first + j × step.
            EXPECT_EQ(QPointF(instruction[j].x1, instruction[j].y1), c.first + c.step * j);
        }
        EXPECT_EQ(s.foreColor(), kBlack);
        EXPECT_EQ(s.fontName(), c.font) << "the font is set back after the model";
    }
}

TEST(PracticeBook, TheTeachersCopyFillsEachBoxInRedClearOfItsLabel)
{
    // area is where both the label and the answer must fall.
    struct Box {
        QString label;
        QString answer;
        QRectF area;
    };
    struct Case {
        const char* name;
        QString font;
        QList<Box> boxes;
    } cases[] = {
        {"horizontal",
         kHorizontal,
         {{QStringLiteral("音読み"), QStringLiteral("セイ・ショウ"),
           QRectF(7600, 4200, 1800, 3600)},
          {QStringLiteral("訓読み"), QStringLiteral("まなぶ"), QRectF(5800, 4200, 1800, 3600)},
          {QStringLiteral("部首"), QStringLiteral("ごんべん"), QRectF(7600, 13200, 1800, 1800)},
          {QStringLiteral("画数画"), QStringLiteral("１３"), QRectF(5800, 13200, 1800, 1800)}}},
        {"vertical",
         kVertical,
         {{QStringLiteral("音読み"), QStringLiteral("セイ・ショウ"),
           QRectF(4300, 1900, 3600, 1800)},
          {QStringLiteral("訓読み"), QStringLiteral("まなぶ"), QRectF(4300, 3700, 3600, 1800)},
          {QStringLiteral("部首"), QStringLiteral("ごんべん"), QRectF(13300, 1900, 1800, 1800)},
          {QStringLiteral("画数画"), QStringLiteral("１３"), QRectF(13300, 3700, 1800, 1800)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface empty(kPrinterMargins);
        drawPracticeBook(empty, book(c.font));
        for (const RecordedOp& t : empty.ops(RecordedOp::Text))
            EXPECT_NE(t.colour, kAnswerRed) << "the pupil's copy has empty boxes";

        RecordingSurface s(kPrinterMargins);
        PracticeBookInput in = book(c.font);
        // The stroke count is passed as the int 13 and is expected back as full-width １３.
        in.answers = PracticeBookAnswers{QStringLiteral("セイ・ショウ"), QStringLiteral("まなぶ"),
                                         QStringLiteral("ごんべん"), 13};
        drawPracticeBook(s, in);
        const QList<RecordedOp> texts = s.ops(RecordedOp::Text);
        for (const Box& box : c.boxes) {
            SCOPED_TRACE(box.label.toStdString());
            QList<RecordedOp> labels, answers;
            for (const RecordedOp& t : texts) {
                // A text belongs to a box only when its whole cell lies inside. Red ones are
                // answers, the rest labels.
                if (!box.area.contains(cellOf(t)))
                    continue;
                (t.colour == kAnswerRed ? answers : labels).append(t);
            }
            EXPECT_EQ(recordedText(labels), box.label);
            EXPECT_EQ(recordedText(answers), box.answer) << "inside the box, one Print each";
            for (const RecordedOp& a : answers)
                for (const RecordedOp& l : labels)
                    EXPECT_FALSE(cellOf(a).intersects(cellOf(l))) << a.text.toStdString();
        }
        EXPECT_EQ(s.foreColor(), kBlack);
    }
}

TEST(ListTable, BlankTableEdgesAndDoubledLines)
{
    struct Case {
        const char* name;
        QString font;
        int orientation;
        double right, bottom;
        int lines; // of the table, each drawn twice
    } cases[] = {
        {"vertical", kVertical, kPortrait, 10780, 16212, 2 * 33},
        {"horizontal", kHorizontal, kLandscape, 14812, 10588, 2 * 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s(kPrinterMargins);
        drawListTable(s, c.font, {});
        const QList<RecordedOp> pages = s.ops(RecordedOp::Page);
        ASSERT_EQ(pages.size(), 1);
        // The vertical table is portrait, the horizontal one landscape.
        EXPECT_EQ(pages[0].page.orientation, c.orientation);
        EXPECT_TRUE(s.ops(RecordedOp::Text, 45).isEmpty()) << "no entries: a blank table";

        // The first 8 lines are left out; the rest is the table, each line drawn twice.
        const QList<RecordedOp> table = s.ops(RecordedOp::Line).mid(8);
        ASSERT_EQ(table.size(), c.lines);
        // right and bottom become the table's far edges: the largest right end of a horizontal
        // line and the largest bottom end of a vertical one, doubles included.
        double right = 0, bottom = 0;
        for (const RecordedOp& l : table) {
            EXPECT_EQ(l.style, 0);
            if (l.x1 == l.x2)
                bottom = std::max(bottom, l.y2);
            else
                right = std::max(right, l.x2);
        }
        EXPECT_DOUBLE_EQ(right, c.right);
        EXPECT_DOUBLE_EQ(bottom, c.bottom);
        // The second half repeats the first 20 twips down or right.
        for (int i = 0; i < c.lines / 2; ++i) {
            const RecordedOp &a = table[i], &b = table[i + c.lines / 2];
            // A vertical line's double is 20 to the right and a horizontal line's 20 down, so dx
            // picks which coordinate moves.
            const double dx = a.x1 == a.x2 ? 20 : 0;
            EXPECT_DOUBLE_EQ(b.x1, a.x1 + dx);
            EXPECT_DOUBLE_EQ(b.y1, a.y1 + 20 - dx);
        }
    }
}

TEST(ListTable, EntriesFillCellsAndStripsAHundredAPage)
{
    QList<ListTableEntry> entries;
    // 101 entries is one more than a page holds. Entry 12 gets a six-kana reading to test the
    // strip's room.
    for (int k = 0; k < 101; ++k)
        entries.append({QStringLiteral("字"),
                        k == 12 ? QStringLiteral("あいうえおか") : QStringLiteral("じ")});
    struct Case {
        const char* name;
        QString font;
        QPointF entry12;        // row 1, character 2
        QRectF cell12, strip12; // where its kanji and reading belong
    } cases[] = {
        {"vertical",
         kVertical,
         {300 + 1058 * 2, 1850 + 1481.2},
         QRectF(200 + 1058 * 2, 1800 + 1481.2, 1058, 1081.2),
         QRectF(200 + 1058 * 2, 1400 + 1481.2, 1058, 400)},
        {"horizontal",
         kHorizontal,
         {100 + 1481.2 * 8, 100 + 1050 * 2},
         QRectF(1481.2 * 8, 1058 * 2, 1058, 1058),
         QRectF(1481.2 * 9 - 423.2, 1058 * 2, 423.2, 1058)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s(kPrinterMargins);
        drawListTable(s, c.font, entries);
        const QList<QList<RecordedOp>> pages = recordedPages(s.ops());
        // One hundred entries fill the first page, and entry 100 starts the second.
        ASSERT_EQ(pages.size(), 2);
        QList<RecordedOp> kanji, titles, readings12;
        for (const RecordedOp& op : pages[0]) {
            if (op.kind != RecordedOp::Text)
                continue;
            // Size 45 is the kanji. Any other text whose cell lies in entry 12's strip is part of
            // its reading.
            if (op.size == 45)
                kanji.append(op);
            else if (c.strip12.contains(cellOf(op)))
                readings12.append(op);
        }
        ASSERT_EQ(kanji.size(), 100);
        EXPECT_EQ(QPointF(kanji[12].x1, kanji[12].y1), c.entry12);
        // In the vertical table the strip is the 400 twips above the cell. In the horizontal one
        // it is the last 423.2 twips of the 1481.2-wide column, beside the cell.
        EXPECT_TRUE(c.cell12.contains(cellOf(kanji[12])));
        EXPECT_EQ(recordedText(readings12), QStringLiteral("あいうえおか"))
            << "six kana still fit the strip";

        QList<RecordedOp> second;
        for (const RecordedOp& op : pages[1])
            if (op.kind == RecordedOp::Text)
                second.append(op);
        ASSERT_FALSE(second.isEmpty());
        // The second page repeats the table's title.
        EXPECT_TRUE(recordedText(second).contains(QStringLiteral("漢字一覧表")));
        EXPECT_EQ(std::count_if(second.begin(), second.end(),
                                [](const RecordedOp& t) { return t.size == 45; }),
                  1)
            << "entry 100 begins the second page";
    }
}
