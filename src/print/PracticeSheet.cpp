/*
 * Draws the practice worksheet in its portrait (vertical) or landscape (horizontal) layout. Each
 * layout draws a header, then a grid of rows, each a reading strip beside a line of 1058-twip
 * squares at a pitch of 1.4 squares. It then prints each row's first word in the squares and its
 * first reading over them. The caller picks which of the two functions to run; both read only
 * those two fields of each row.
 */
#include "print/PracticeSheet.h"

#include "data/Characters.h"
#include "print/SheetParts.h"

namespace kakitori {

namespace {

const QString kTitle = QStringLiteral("漢字練習");
constexpr double kSquare = 1058;
constexpr double kRowPitch = 1058 * 1.4;   // 1481.2
constexpr double kStrip = 1058 * 4 / 10.0; // 423.2

} // namespace

void drawPracticeVertical(PrintSurface& s, const SheetInput& input)
{
    setUpWorksheet(s, 20, input.font, kPortrait);
    drawVerticalHeader(s, input.page.heading, kTitle);

    // Both values equal the grid's ten columns and ten row pitches (1400 + 10 × 1481.2), so the
    // outer lines meet exactly.
    const double gridRight = kSquare * 10 + 200;   // 10780
    const double gridBottom = kSquare * 14 + 1400; // 16212
    for (int i = 0; i <= 10; ++i)
        s.line(200, 1400 + kRowPitch * i, gridRight, 1400 + kRowPitch * i, kBlack);
    for (int i = 0; i <= 10; ++i)
        s.line(200 + kSquare * i, 1400, 200 + kSquare * i, gridBottom, kBlack);
    // Each row's reading strip is its top 400 twips. These lines close the strip off from the
    // squares below it.
    for (int i = 0; i <= 9; ++i)
        s.line(200, 1800 + kRowPitch * i, gridRight, 1800 + kRowPitch * i, kBlack);

    s.setFontSize(45);
    for (int k = 0; k < kRowsPerPage; ++k)
        printCharacters(s, input.page.rows[k][RowField::FirstWord], 300, 1850 + kRowPitch * k,
                        kSquare, 0);
    s.setFontSize(15);
    for (int k = 0; k < kRowsPerPage; ++k) {
        const Row& row = input.page.rows[k];
        // Over the squares of its word, each share clear of the line after its square.
        printReadingOverSquares(s, row[RowField::FirstReading],
                                characterCount(row[RowField::FirstWord]),
                                {300, 1500 + kRowPitch * k, 300, 0, kSquare, kSquare - 100 - 50});
    }
}

void drawPracticeHorizontal(PrintSurface& s, const SheetInput& input)
{
    setUpWorksheet(s, 20, input.font, kLandscape);
    drawHorizontalHeader(s, input.page.heading, kTitle);

    const double gridRight = kSquare * 14;         // 14812
    // The vertical lines stop at 10588, 8 twips below the last horizontal line at 10580.
    const double gridBottom = kSquare * 11 - 1050; // 10588
    for (int i = 0; i <= 10; ++i)
        s.line(0, kSquare * i, gridRight, kSquare * i, kBlack);
    for (int i = 0; i <= 10; ++i)
        s.line(kRowPitch * i, 0, kRowPitch * i, gridBottom, kBlack);
    for (int i = 1; i <= 10; ++i)
        s.line(kRowPitch * i - kStrip, 0, kRowPitch * i - kStrip, gridBottom, kBlack);

    s.setFontSize(45);
    // Columns fill from the right, so row 0 goes in the rightmost column, its word running down at
    // 1050 twips a character.
    for (int i = 0; i < kRowsPerPage; ++i)
        printCharacters(s, input.page.rows[kRowsPerPage - 1 - i][RowField::FirstWord],
                        100 + kRowPitch * i, 100, 0, 1050);
    s.setFontSize(15);
    for (int i = 0; i < kRowsPerPage; ++i) {
        const Row& row = input.page.rows[kRowsPerPage - 1 - i];
        // The reading starts at x 1100 + pitch × i, 42 twips inside the strip that begins 1058
        // twips right of the column's left line.
        printReadingOverSquares(s, row[RowField::FirstReading],
                                characterCount(row[RowField::FirstWord]),
                                {1100 + kRowPitch * i, 200, 0, 300, kSquare, kSquare - 200 - 50});
    }
}

} // namespace kakitori
