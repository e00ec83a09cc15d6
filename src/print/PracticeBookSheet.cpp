/*
 * Draws the practice book worksheet in one of two layouts picked by the font name: vertical is
 * landscape with the header box across the top, horizontal is portrait with it down the right
 * edge. Each layout first draws its grid from lists of GridLine counted in 900-twip units: solid
 * lines in draw style 0, then the lines between them in style 1. drawTexts then prints labels, red
 * answers, the grey model kanji and the instruction at the points its TextPlaces gives. Draw style
 * and font name are put back after use. The fore colour stays grey after the model until the
 * instruction sets it to black.
 */
#include "print/PracticeBookSheet.h"

#include "data/Characters.h"
#include "data/FontName.h"
#include "data/KanaText.h"
#include "print/SheetParts.h"

#include <QPointF>

#include <algorithm>

namespace kakitori {

namespace {

const QString kTitle = QStringLiteral("漢字練習帳");
const QString kInstructionTail = QStringLiteral("　を使った文章を書きましょう");
// Grid coordinates count in this unit from a layout's origin, so column 10 of the horizontal grid
// stands 9000 twips right of x 400.
constexpr double kUnit = 900;
constexpr PrintColour kModelGrey = 0xC0C0C0;
// Labels take 500 twips a character at 20 points. An answer may shrink below both but never grows
// above them.
constexpr double kLabelStep = 500;
constexpr double kLabelSize = 20;

// A line of the grid: vertical line `at` from grid row `from` to `to`, or horizontal line `at`
// from grid column `from` to `to`.
struct GridLine {
    bool vertical;
    int at, from, to;
};

// Builds several lines of one direction that share one span. Lists are joined with + to make a
// layout.
QList<GridLine> verticals(std::initializer_list<int> at, int from, int to)
{
    QList<GridLine> lines;
    for (int a : at)
        lines.append({true, a, from, to});
    return lines;
}

QList<GridLine> horizontals(std::initializer_list<int> at, int from, int to)
{
    QList<GridLine> lines;
    for (int b : at)
        lines.append({false, b, from, to});
    return lines;
}

// Draws grid lines whose grid point (0, 0) stands at origin, moved by shift.
void drawGridLines(PrintSurface& s, QPointF origin, const QList<GridLine>& lines,
                   QPointF shift = {})
{
    // The shift lets the same list be drawn again 20 twips off, which is how the vertical layout
    // doubles its lines.
    const auto point = [&](double a, double b) {
        return origin + shift + QPointF(kUnit * a, kUnit * b);
    };
    for (const GridLine& l : lines) {
        const QPointF p1 = l.vertical ? point(l.at, l.from) : point(l.from, l.at);
        const QPointF p2 = l.vertical ? point(l.at, l.to) : point(l.to, l.at);
        s.line(p1.x(), p1.y(), p2.x(), p2.y(), kBlack);
    }
}

// Where a layout puts its texts. Texts run along `along` (a unit step); a box's answer stands
// beside its label, moved by `across`, and runs at most `room` twips.
struct TextPlaces {
    QPointF along;
    QPointF name, title;
    QPointF on, kun, radical, strokes, unit;
    QPointF across;
    double readingRoom, radicalRoom;
    QPointF model, instruction;
};

void drawHorizontalLines(PrintSurface& s)
{
    const double w = s.scaleWidth(), h = s.scaleHeight();
    s.line(w - 1550, 600, w - 450, 600, kBlack);
    s.line(w - 1550, 600, w - 1550, h - 1500, kBlack);
    s.line(w - 1550, h - 1500, w - 450, h - 1500, kBlack);
    s.line(w - 450, h - 1500, w - 450, 600, kBlack);

    // The grid's point (0, 0). The grid spans 10 units across and 16 down, to x 9400 and y 15000.
    const QPointF origin(400, 600);
    drawGridLines(s, origin,
                  verticals({10}, 0, 16) + verticals({0, 2, 4, 6}, 0, 16) + verticals({8}, 4, 16) +
                      horizontals({0}, 0, 10) + horizontals({2, 6}, 2, 6) +
                      horizontals({4}, 2, 10) + horizontals({8, 10, 12, 14, 16}, 2, 10) +
                      horizontals({16}, 0, 10));
    // The odd-numbered lines between the solid ones, in draw style 1. The style goes back to 0 for
    // whatever draws next.
    s.setDrawStyle(1);
    drawGridLines(s, origin,
                  verticals({1, 3, 5}, 0, 16) + verticals({7, 9}, 8, 14) +
                      horizontals({1, 3, 5, 7}, 2, 6) + horizontals({9, 11, 13}, 2, 10) +
                      horizontals({15}, 2, 6));
    s.setDrawStyle(0);
}

// The vertical layout doubles its lines 20 twips to the right or below; the doubles of the
// horizontal lines are dashed, also those of solid lines.
void drawVerticalLines(PrintSurface& s)
{
    s.line(700, 500, 15050, 500, kBlack);
    s.line(15050, 500, 15050, 1700, kBlack);
    s.line(15070, 500, 15070, 1700, kBlack);
    s.line(700, 1700, 700, 500, kBlack);
    s.line(700, 520, 15050, 520, kBlack);
    s.line(15070, 1700, 720, 1700, kBlack);
    s.line(720, 1700, 720, 500, kBlack);

    // The grid spans 16 units across and 10 down from (700, 1900). `right` and `down` are the
    // 20-twip offsets of the doubles.
    const QPointF origin(700, 1900), right(20, 0), down(0, 20);
    const QList<GridLine> solidVerticals = verticals({0}, 0, 10) + verticals({2, 6}, 4, 8) +
                                           verticals({4}, 0, 8) + verticals({8, 10, 12, 14}, 0, 8) +
                                           verticals({16}, 0, 10);
    const QList<GridLine> solidHorizontals =
        horizontals({0}, 0, 16) + horizontals({2}, 4, 16) + horizontals({4, 6, 8, 10}, 0, 16);
    drawGridLines(s, origin, solidVerticals);
    drawGridLines(s, origin, solidVerticals, right);
    drawGridLines(s, origin, solidHorizontals);

    s.setDrawStyle(1);
    const QList<GridLine> dashedHorizontals =
        horizontals({5, 7, 9}, 0, 16) + horizontals({3, 1}, 8, 14);
    const QList<GridLine> dashedVerticals =
        verticals({9, 11, 13}, 0, 8) + verticals({1, 3, 5, 7}, 4, 8) + verticals({9, 15}, 4, 8);
    drawGridLines(s, origin, dashedHorizontals);
    // The solid horizontals get a style-1 double 20 twips below, drawn together with the doubles
    // of the dashed ones.
    drawGridLines(s, origin, solidHorizontals + dashedHorizontals, down);
    drawGridLines(s, origin, dashedVerticals);
    drawGridLines(s, origin, dashedVerticals, right);
    s.setDrawStyle(0);
}

// Places count back from the page's right edge w, where the header box stands; only the
// instruction has a fixed x. Texts run down the page.
TextPlaces horizontalPlaces(double w)
{
    TextPlaces p;
    p.along = {0, 1};
    p.name = {w - 1350, 9400};
    p.title = {w - 1350, 900};
    p.on = {w - 2450, 4900};
    p.kun = {w - 4350, 4900};
    p.radical = {w - 2450, 13400};
    p.strokes = {w - 4350, 13400};
    p.unit = {w - 5350, 14400};
    // An answer stands 800 twips left of its label.
    p.across = {-800, 0};
    p.readingRoom = 2800; // to 100 twips short of the boxes' ends at grid row 8
    p.radicalRoom = 1500;
    p.model = {w - 5400, 900};
    p.instruction = {1850, 900};
    return p;
}

// Fixed twips that do not follow the page width. Texts run to the right, and each answer stands
// 800 twips below its label.
TextPlaces verticalPlaces()
{
    TextPlaces p;
    p.along = {1, 0};
    p.name = {9630, 850};
    p.title = {850, 1000};
    p.on = {4600, 1950};
    p.kun = {4600, 3900};
    p.radical = {13500, 2000};
    p.strokes = {13500, 4000};
    p.unit = {14700, 5000};
    p.across = {0, 800};
    p.readingRoom = 3200;
    p.radicalRoom = 1500;
    p.model = {700, 2000};
    p.instruction = {870, 9250};
    return p;
}

void printRun(PrintSurface& s, const QString& text, QPointF start, QPointF step)
{
    printCharacters(s, text, start.x(), start.y(), step.x(), step.y());
}

// An answer in red, at the labels' size and step while it fits its room, smaller and closer
// when it does not.
void printFittedAnswer(PrintSurface& s, const QString& text, QPointF start, QPointF along,
                       double room)
{
    // An empty answer prints nothing and leaves the font size as it was.
    const int n = characterCount(text);
    if (n == 0)
        return;
    // For example, seven characters in 2800 twips get a step of 400 and a size of 16. Up to five
    // characters keep a step of 500 and a size of 20.
    const double step = std::min(kLabelStep, room / n);
    s.setFontSize(std::min(kLabelSize, step / 25));
    printAnswer(s, text, start.x(), start.y(), along.x() * step, along.y() * step);
}

void drawAnswers(PrintSurface& s, const TextPlaces& p, const PracticeBookAnswers& answers)
{
    printFittedAnswer(s, answers.on, p.on + p.across, p.along, p.readingRoom);
    printFittedAnswer(s, answers.kun, p.kun + p.across, p.along, p.readingRoom);
    printFittedAnswer(s, answers.radical, p.radical + p.across, p.along, p.radicalRoom);
    // For example, 12 strokes become two full-width digits, so the count starts 1000 twips before
    // 画 and ends just where it begins.
    if (answers.strokes > 0) {
        // The count stands before the unit 画, in its line.
        const QString count = toFullWidth(QString::number(answers.strokes));
        s.setFontSize(kLabelSize);
        const QPointF step = p.along * kLabelStep;
        const QPointF start = p.unit - step * characterCount(count);
        printAnswer(s, count, start.x(), start.y(), step.x(), step.y());
    }
}

void drawTexts(PrintSurface& s, const TextPlaces& p, const PracticeBookInput& input, bool vertical)
{
    const QPointF step = p.along * kLabelStep;
    s.setFontSize(kLabelSize);
    printRun(s, QStringLiteral("名前"), p.name, step);
    printRun(s, kTitle, p.title, step);
    printRun(s, QStringLiteral("音読み"), p.on, step);
    printRun(s, QStringLiteral("訓読み"), p.kun, step);
    printRun(s, QStringLiteral("部首"), p.radical, step);
    printRun(s, QStringLiteral("画数"), p.strokes, step);
    printRun(s, QStringLiteral("画"), p.unit, step);
    if (input.answers)
        drawAnswers(s, p, *input.answers);

    if (!input.model.isEmpty()) {
        // A vertical layout gives the face the "@" prefix of vertical-writing names. Afterwards
        // the font name goes back to input.font, whether or not it was changed.
        if (input.strokeOrder)
            s.setFontName(vertical ? QStringLiteral("@") + kStrokeOrderFace : kStrokeOrderFace);
        s.setFontSize(160);
        s.setForeColor(kModelGrey);
        printAt(s, p.model.x(), p.model.y(), input.model);
        s.setFontName(input.font);
    }

    // As many characters as the instruction without a reference has, one more with one.
    const QStringList instruction = characters(input.reference + kInstructionTail);
    // A reference of more than one character pushes the tail's last characters off: with two, the
    // final one is dropped.
    const int length = characterCount(kInstructionTail) + 1;
    s.setFontSize(10);
    s.setForeColor(kBlack);
    // Printed at 10 points, 300 twips a character along the layout's direction.
    printRun(s, instruction.mid(0, length).join(QString()), p.instruction, p.along * 300);
}

} // namespace

void drawPracticeBook(PrintSurface& s, const PracticeBookInput& input)
{
    const bool vertical = isVerticalFontName(input.font);
    setUpWorksheet(s, kLabelSize, input.font, vertical ? kLandscape : kPortrait);
    if (vertical) {
        drawVerticalLines(s);
        drawTexts(s, verticalPlaces(), input, true);
    } else {
        drawHorizontalLines(s);
        // horizontalPlaces needs the width of the page as setUpWorksheet left it, so the places
        // are worked out only after that call.
        drawTexts(s, horizontalPlaces(s.scaleWidth()), input, false);
    }
}

} // namespace kakitori
