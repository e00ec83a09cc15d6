// Manuscript paper and ruled paper as they reach the device.
#include "print/ManuscriptPaper.h"
#include "print/RecordingSurface.h"
#include "print/RuledPaper.h"
#include "print/SheetParts.h"

#include <QLineF>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// The lines across the whole paper, top to bottom, as drawn.
QList<double> linesAcross(const QList<RecordedOp>& lines, double x0, double right)
{
    // Exact comparison is meant. Only horizontal lines running exactly from x0 to right count,
    // which leaves out the square sides and the box, a separate op.
    QList<double> ys;
    for (const RecordedOp& l : lines)
        if (l.x1 == x0 && l.x2 == right && l.y1 == l.y2)
            ys.append(l.y1);
    return ys;
}

// A paper with a title in the @ face; guides and ruby are set by each test.
ManuscriptPaper paper(int grid, bool b4)
{
    ManuscriptPaper p;
    p.grid = grid;
    p.b4 = b4;
    p.title = QStringLiteral("三年二組");
    p.font = QStringLiteral("@ＭＳ 明朝");
    return p;
}

} // namespace

TEST(ManuscriptPaper, SquaresGapsAndTheFoldStripFromTheGridAndPaper)
{
    // x0 is both the left and the top margin. The B4 values scale A4's by 1.22 taken through
    // float, so the expectations carry the float's rounding.
    struct Case {
        const char* name;
        int grid;
        bool b4;
        double x0, right, square, gap, middle, bottom;
        double titleSize;
    } cases[] = {
        {"A4 20 × 20", 20, false, 500, 10906, 520, 200, 8700, 15900, 20},
        {"A4 12 × 12", 12, false, 500, 10906, 867, 200, 1500 + 6 * 1067, 14304, 20},
        {"B4 10 × 10", 10, true, 500 * double(1.22f), 14570 - 1000 * double(1.22f), 1273,
         400 * double(1.22f), 1500 * double(1.22f) + 5 * (1273 + 400 * double(1.22f)),
         1500 * double(1.22f) + 10 * (1273 + 400 * double(1.22f)), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        drawManuscriptPaper(s, paper(c.grid, c.b4));
        const QList<RecordedOp> pages = s.ops(RecordedOp::Page);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].page.paperSize, c.b4 ? kPaperB4 : kPaperA4);
        EXPECT_EQ(pages[0].page.orientation, kPortrait);
        EXPECT_EQ(pages[0].page.colorMode, 2);

        const QList<RecordedOp> boxes = s.ops(RecordedOp::Box);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_DOUBLE_EQ(boxes[0].x1, c.x0);
        EXPECT_DOUBLE_EQ(boxes[0].y1, c.x0);
        EXPECT_DOUBLE_EQ(boxes[0].x2, c.right);
        EXPECT_DOUBLE_EQ(boxes[0].y2, c.bottom);

        // Each line of squares: its gap above, then its top and bottom lines; the middle line
        // after the upper half.
        const QList<RecordedOp> lines = s.ops(RecordedOp::Line);
        const QList<double> across = linesAcross(lines, c.x0, c.right);
        // Each row of squares gives a top and a bottom line, and the middle line adds one: 20 rows
        // give 41.
        ASSERT_EQ(across.size(), 2 * c.grid + 1);
        EXPECT_DOUBLE_EQ(across[0], c.x0 + c.gap);
        EXPECT_DOUBLE_EQ(across[1], c.x0 + c.gap + c.square);
        // For A4 20 × 20 each row takes 720 (a 200 gap and a 520 square), so ten rows from 500 end
        // at 7700. The middle line sits 1000 further, at 8700 = 1500 + 10 × 720, and that
        // 1000-twip strip parts the halves. The lower ten rows then end at 15900, the box's
        // bottom.
        EXPECT_DOUBLE_EQ(across[c.grid], c.middle);
        EXPECT_DOUBLE_EQ(across.last(), c.bottom);

        QList<double> squareSides;
        for (const RecordedOp& l : lines)
            if (l.x1 == l.x2 && l.y1 == c.x0 + c.gap)
                squareSides.append(l.x1);
        ASSERT_EQ(squareSides.size(), c.grid);
        EXPECT_DOUBLE_EQ(squareSides[0], c.x0 + c.square);
        // Twenty squares across 10406 twips would be 520.3 each. Whole twips give 520, so the last
        // side is at 10900, short of 10906.
        EXPECT_DOUBLE_EQ(squareSides.last(), c.x0 + c.grid * c.square)
            << "whole-twip squares end short of the box";
        EXPECT_TRUE(s.ops(RecordedOp::Line, 0, 2).isEmpty()) << "no guides unless asked";

        const QList<RecordedOp> title = s.ops(RecordedOp::Text);
        ASSERT_EQ(title.size(), 1);
        EXPECT_EQ(title[0].text, QStringLiteral("三年二組")) << "one Print";
        EXPECT_DOUBLE_EQ(title[0].x1, c.x0 + 300);
        // The title sits in the strip between the halves: for A4 20 × 20, 15900 / 2 + 200 = 8150,
        // between 7700 and 8700.
        EXPECT_DOUBLE_EQ(title[0].y1, c.bottom / 2 + 200);
        EXPECT_EQ(title[0].size, c.titleSize);
        EXPECT_EQ(title[0].font, QStringLiteral("@ＭＳ 明朝"));
    }
    // The worked A4 numbers, spelled out.
    RecordingSurface s;
    drawManuscriptPaper(s, paper(20, false));
    const RecordedOp title = s.ops(RecordedOp::Text)[0];
    EXPECT_EQ(QPointF(title.x1, title.y1), QPointF(800, 8150));
}

TEST(ManuscriptPaper, GuidesCrossEverySquareDotted)
{
    RecordingSurface s;
    ManuscriptPaper p = paper(20, false);
    p.guides = true;
    drawManuscriptPaper(s, p);
    // Two guides per square, 800 for 20 × 20.
    const QList<RecordedOp> guides = s.ops(RecordedOp::Line, 0, 2);
    ASSERT_EQ(guides.size(), 2 * 20 * 20);
    // The first square: from (500, 700) to (1020, 1220).
    EXPECT_EQ(QLineF(guides[0].x1, guides[0].y1, guides[0].x2, guides[0].y2),
              QLineF(760, 700, 760, 1220));
    // The first guide is the vertical through the square's centre (500 + 260 = 760), the second
    // the horizontal (700 + 260 = 960).
    EXPECT_EQ(QLineF(guides[1].x1, guides[1].y1, guides[1].x2, guides[1].y2),
              QLineF(500, 960, 1020, 960));
    // The solid lines: 41 across plus 400 more, 20 to a row as counted above; the box is a
    // separate op.
    EXPECT_EQ(s.ops(RecordedOp::Line, 0, 0).size(), 20 * 20 + 2 * 20 + 1);
    // Drawing the dotted guides must leave the draw style back at 0.
    EXPECT_EQ(s.drawStyle(), 0);
}

TEST(ManuscriptPaper, PracticePrintWordsInSquaresReadingsInGaps)
{
    // sc is a float, so its products carry float rounding, as the B4 expectations above do.
    const float sc = 1.22f;
    // Row pitch on B4: a 1273 square plus a 400-twip gap scaled by sc.
    const double pitch = 1273 + 400 * double(sc);
    std::array<PracticeWord, 10> rows;
    rows[0] = {QStringLiteral("遠足"), QStringLiteral("えんそく")};
    rows[1] = {QStringLiteral("日"), QString()};
    rows[5] = {QStringLiteral("学校"), QStringLiteral("がっこう")};
    constexpr PrintColour kBlue = 0xFF0000;

    struct Case {
        const char* name;
        bool ruby;
        QStringList readings;
    } cases[] = {
        {"ruby", true, {QStringLiteral("えんそく"), QStringLiteral("がっこう")}},
        {"no ruby", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        ManuscriptPaper p = paper(16, true);
        p.ruby = c.ruby;
        // Grid 16 is asked for, yet practice paper comes out ten by ten, as checked below.
        drawPracticePrint(s, p, rows, kBlue);

        EXPECT_EQ(linesAcross(s.ops(RecordedOp::Line), 500 * double(sc), 14570 - 1000 * double(sc))
                      .size(),
                  2 * 10 + 1)
            << "always ten by ten";
        // Size 54 prints are the words, one per character, so 遠足, 日 and 学校 make five.
        const QList<RecordedOp> words = s.ops(RecordedOp::Text, 54);
        ASSERT_EQ(words.size(), 5);
        EXPECT_EQ(recordedText(words), QStringLiteral("遠足日学校"));
        // 足 stands one square right of 遠 in row 0; 日 in row 1 is one pitch further down.
        EXPECT_DOUBLE_EQ(words[1].x1, 600 * double(sc) + 1273);
        EXPECT_DOUBLE_EQ(words[1].y1, 940 * double(sc));
        EXPECT_DOUBLE_EQ(words[2].y1, 940 * double(sc) + pitch);
        // 学 in row 5 is at 940sc + 5 pitch + 1000sc: the fold strip after the upper five rows adds
        // a scaled 1000 twips.
        EXPECT_DOUBLE_EQ(words[3].y1, 1940 * double(sc) + 5 * pitch) << "past the fold strip";
        for (const RecordedOp& w : words)
            EXPECT_EQ(w.colour, kBlue);

        const QList<RecordedOp> readings = s.ops(RecordedOp::Text, 18);
        QStringList texts;
        for (const RecordedOp& r : readings) {
            texts.append(r.text);
            EXPECT_EQ(r.colour, kBlack);
            EXPECT_DOUBLE_EQ(r.x1, 650 * double(sc));
        }
        EXPECT_EQ(texts, c.readings) << "each reading one Print; an empty one prints nothing";
        if (c.ruby) {
            ASSERT_EQ(readings.size(), 2);
            // Row 5's reading sits 340sc above its word (1600sc against 1940sc), in the gap above
            // the squares.
            EXPECT_DOUBLE_EQ(readings[1].y1, 1600 * double(sc) + 5 * pitch);
        }
        // The title is printed at size 24, as on the B4 manuscript paper above.
        EXPECT_EQ(s.ops(RecordedOp::Text, 24).size(), 1) << "the title";
        EXPECT_EQ(s.foreColor(), kBlack);
    }
}

TEST(RuledPaper, LinesTitlesAndGuides)
{
    struct Case {
        const char* name;
        int lines;
        bool guides;
        double pitch;
    } cases[] = {
        {"20", 20, false, 778},
        {"30 with guides", 30, true, 527},
        {"12", 12, false, 1256},
        {"10 with guides", 10, true, 1485},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        s.setFontName(QStringLiteral("@ＭＳ 明朝"));
        drawRuledPaper(s, RuledPaper{c.lines, c.guides, QStringLiteral("ＡＢＣＤ")});
        // The paper draws lines + 2 solid lines, lines + 1 pitches apart.
        const int n = c.lines + 1;

        const QList<double> ruled = linesAcross(s.ops(RecordedOp::Line, 0, 0), 500, 10906);
        ASSERT_EQ(ruled.size(), n + 1);
        for (int i = 0; i <= n; ++i)
            EXPECT_EQ(ruled[i], 300 + i * c.pitch);
        const QList<double> dotted = linesAcross(s.ops(RecordedOp::Line, 0, 2), 500, 10906);
        if (c.guides) {
            // One dotted guide for each space between ruled lines, n of them.
            ASSERT_EQ(dotted.size(), n);
            EXPECT_EQ(dotted[0], 300 - c.pitch / 2) << "half a pitch above the top line";
            EXPECT_EQ(dotted[1], 300 + c.pitch / 2);
        } else {
            EXPECT_TRUE(dotted.isEmpty());
        }

        // Size 7: a full-width character 140 twips wide and high in the recording.
        const QList<RecordedOp> titles = s.ops(RecordedOp::Text);
        ASSERT_EQ(titles.size(), 2);
        for (const RecordedOp& t : titles) {
            EXPECT_EQ(t.text, QStringLiteral("ＡＢＣＤ"));
            EXPECT_EQ(t.size, 7);
            // Four full-width characters at 140 twips each end exactly at 10906.
            EXPECT_EQ(t.x1 + 4 * 140, 10906) << "right-aligned to the lines' end";
            EXPECT_EQ(t.font, QStringLiteral("ＭＳ 明朝"))
                << "the upright face of the surface's font: the paper is for writing across";
        }
        EXPECT_EQ(titles[0].y1, 140);
        // The bottom title is 140 below ruled line number `lines`: for 20 lines, 300 + 140 + 20 ×
        // 778 = 16000.
        EXPECT_EQ(titles[1].y1, 300 + 140 + c.lines * c.pitch);
    }
    RecordingSurface s;
    drawRuledPaper(s, RuledPaper{20, false, QString()});
    EXPECT_TRUE(s.ops(RecordedOp::Text).isEmpty()) << "an empty title prints nothing";
    // The last line for 20 lines is 300 + 21 × 778 = 16638.
    EXPECT_EQ(linesAcross(s.ops(RecordedOp::Line), 500, 10906).last(), 16638);
}
