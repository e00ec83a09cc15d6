#include "print/ReadingSheet.h"

#include "print/SheetParts.h"

#include <algorithm>
#include <cmath>

namespace kakitori {

namespace {

const QString kTitle = QStringLiteral("読み方");
constexpr double kRowPitch = 1058 * 1.4;  // 1481.2
constexpr double kHorizontalFoot = 10500; // the horizontal body's bottom line

// The whole sentence after its circled number: the pupil reads both words.
QString rowText(const QString& number, const Row& row)
{
    return number + row[RowField::Lead] + row[RowField::FirstWord] + row[RowField::Middle] +
           row[RowField::SecondWord] + row[RowField::Tail];
}

// A row as the sheet prints it, one character a Print from (x, y) stepping (dx, dy); on the key
// each word's reading follows in red beside its word, where the pupil writes it: above the row
// in the vertical layout (right of its column once the sheet is turned), right of the column in
// the horizontal one, there set smaller where the room before the next line (at readingLimit)
// is narrower than the reading and kept above the frame's foot.
void printRow(PrintSurface& s, const SheetInput& input, const QString& number, const Row& row,
              double x, double y, double dx, double dy, double readingLimit = 0)
{
    printCharacters(s, rowText(number, row), x, y, dx, dy);
    if (!input.answerKey)
        return;
    constexpr double kReadingSize = 15, kReadingEm = kReadingSize * 20;
    const double size = input.options.printFontSize;
    const int first = characterCount(number) + characterCount(row[RowField::Lead]);
    const int second =
        first + characterCount(row[RowField::FirstWord]) + characterCount(row[RowField::Middle]);
    s.setFontSize(kReadingSize);
    const auto place = [&](int index, const QString& reading) {
        const QString text = trimHalfWidthBlanks(reading);
        if (dx != 0) {
            printAnswer(s, text, x + dx * index, y - kReadingEm - 50, kReadingEm, 0);
            return;
        }
        const double left = x + size * 20 + 50, top = y + dy * index;
        s.setFontSize(std::min(kReadingSize, (readingLimit - left - 30) / 20));
        const PrintColour before = s.foreColor();
        s.setForeColor(kAnswerRed);
        printReadingOverSquares(s, text, 1,
                                {left, top, 0, kReadingEm, 0, kHorizontalFoot - 50 - top});
        s.setForeColor(before);
    };
    place(first, row[RowField::FirstReading]);
    place(second, row[RowField::SecondReading]);
    s.setFontSize(size);
}

void drawVerticalBodyFrame(PrintSurface& s)
{
    const double w = s.scaleWidth(), h = s.scaleHeight();
    s.line(200, h / 11 - 100, w - 850, h / 11 - 100, kBlack);
    s.line(200, h - 100, w - 850, h - 100, kBlack);
    s.line(w - 850, h / 11 - 100, w - 850, h - 100, kBlack);
    s.line(200, h - 100, 200, h / 11 - 100, kBlack);
}

void drawHorizontalBodyFrame(PrintSurface& s)
{
    const double u = s.scaleWidth() - 1300, d = u / 10;
    s.line(u, 10500, u, 200, kBlack);
    s.line(u - 11 * d, 10500, u - 11 * d, 200, kBlack);
    s.line(u - 11 * d, 200, u, 200, kBlack);
    s.line(u - 11 * d, 10500, u, 10500, kBlack);
}

// One page of the vertical two-sheet set: rows first, first + 2, … as ① to ⑤.
void drawVerticalHalf(PrintSurface& s, const SheetInput& input, int firstRow, const QString& part)
{
    const int size = input.options.printFontSize;
    drawVerticalHeader(s, input.page.heading + part, kTitle);
    drawVerticalRuledBody(s);
    s.setFontSize(size);
    for (int k = 0; k < 5; ++k) {
        const Row& row = input.page.rows[firstRow - 1 + 2 * k];
        printRow(s, input, circledNumber(k + 1), row, 300, 1850 + 2 * k * kRowPitch,
                 readingPitch(input.options), 0);
    }
}

// One page of the horizontal two-sheet set: rows firstRow … firstRow + 4 from the left, numbered
// ⑤ to ① so that they read ① to ⑤ from the right.
void drawHorizontalHalf(PrintSurface& s, const SheetInput& input, int firstRow)
{
    drawHorizontalHeader(s, input.page.heading, kTitle, 500);
    drawHorizontalRuledBody(s);
    s.setFontSize(input.options.printFontSize);
    for (int k = 0; k < 5; ++k) {
        const Row& row = input.page.rows[firstRow - 1 + k];
        const double x = 500 + (2 * k + 1) * kRowPitch;
        const double band = (s.scaleWidth() - 1300) / 10;
        printRow(s, input, circledNumber(5 - k), row, x, 600, 0, readingPitch(input.options),
                 band * (std::floor(x / band) + 1));
    }
}

} // namespace

double readingSpacingFactor(const PrintOptions& options)
{
    return options.narrowReadingSpacing ? 15.0 / 35 : 20.0 / 35;
}

double readingPitch(const PrintOptions& options)
{
    return 1058 * readingSpacingFactor(options) * options.printFontSize / 25;
}

void drawReadingVertical(PrintSurface& s, const SheetInput& input)
{
    setUpWorksheet(s, input.options.printFontSize, input.font, kPortrait);
    if (input.options.twoSheetReading) {
        drawVerticalHalf(s, input, 1, QStringLiteral("その一"));
        s.newPage();
        drawVerticalHalf(s, input, 2, QStringLiteral("その二"));
        return;
    }
    drawVerticalHeader(s, input.page.heading, kTitle);
    drawVerticalBodyFrame(s);
    s.setFontSize(input.options.printFontSize);
    for (int k = 0; k < kRowsPerPage; ++k)
        printRow(s, input, circledNumber(k + 1), input.page.rows[k], 300, 1850 + kRowPitch * k,
                 readingPitch(input.options), 0);
}

void drawReadingHorizontal(PrintSurface& s, const SheetInput& input)
{
    setUpWorksheet(s, input.options.printFontSize, input.font, kLandscape);
    if (input.options.twoSheetReading) {
        drawHorizontalHalf(s, input, 1);
        s.newPage();
        drawHorizontalHalf(s, input, 6);
        return;
    }
    drawHorizontalHeader(s, input.page.heading, kTitle, 500);
    s.setFontSize(input.options.printFontSize);
    drawHorizontalBodyFrame(s);
    for (int k = 0; k < kRowsPerPage; ++k) {
        const int row = kRowsPerPage - k;
        const double next =
            k + 1 < kRowsPerPage ? 1000 + kRowPitch * (k + 1) : s.scaleWidth() - 1300;
        printRow(s, input, circledNumber(row), input.page.row(row), 1000 + kRowPitch * k, 600, 0,
                 readingPitch(input.options), next);
    }
}

} // namespace kakitori
