/*
 * Lays out the kanji writing test on A4, vertical (portrait) or horizontal (landscape): each row
 * printed with its words replaced by blanks, boxed frames where the words go, readings beside
 * them, and on the answer key the words in red inside the frames. Both layouts make the same
 * passes in order: header, row text, frames, readings, then answers. Frames are collected into one
 * list and drawn only when writingFrames is set, while the answers reuse that list, so they land
 * where the frames would be even when none are drawn. A second word gets a frame, and so an
 * answer, only where its row's switch is on; the first word gets one whenever it has characters.
 */
#include "print/WritingTestSheet.h"

#include "print/SheetParts.h"

#include <algorithm>

namespace kakitori {

namespace {

const QString kTitle = QStringLiteral("テスト・漢字書き取り");

// Two ideographic spaces per character: each word character leaves two text cells, about 1100
// twips at the 550 pitch, the width its frame gets.
QString blankOf(const QString& word)
{
    return QString(2 * characterCount(word), QChar(0x3000));
}

struct RowCounts {
    int lead, firstWord, middle, secondWord;
};

// Counts are in characters as characterCount gives them, so every position below advances one cell
// per character.
RowCounts countsOf(const Row& row)
{
    return {characterCount(row[RowField::Lead]), characterCount(row[RowField::FirstWord]),
            characterCount(row[RowField::Middle]), characterCount(row[RowField::SecondWord])};
}

// A word's writing frame; its characters follow one another along x (vertical layout) or y.
struct WordFrame {
    QString word;
    double x1, y1, x2, y2;
    bool alongX;
};

// An empty word gets no frame: its zero-width frame would print as a stray line across the row.
void addFrame(QList<WordFrame>& frames, const QString& word, double x1, double y1, double x2,
              double y2, bool alongX)
{
    if (characterCount(word) > 0)
        frames.append({word, x1, y1, x2, y2, alongX});
}

// The answer key writes each word in its frame at the size of the practice sheet's models, one
// character a cell, each centred across the frame.
void drawAnswers(PrintSurface& s, const QList<WordFrame>& frames)
{
    // Size 45 gives a 900-twip em: a 1100 cell centres it 100 in, and a 900-high vertical frame
    // leaves no margin above or below.
    constexpr double kModelSize = 45, kModelEm = kModelSize * 20;
    s.setFontSize(kModelSize);
    for (const WordFrame& f : frames) {
        const int n = characterCount(f.word);
        if (f.alongX) {
            // n is at least 1 here because addFrame keeps only words with characters.
            const double cell = (f.x2 - f.x1) / n;
            printAnswer(s, f.word, f.x1 + (cell - kModelEm) / 2,
                        f.y1 + (f.y2 - f.y1 - kModelEm) / 2, cell, 0);
        } else {
            const double cell = (f.y2 - f.y1) / n;
            printAnswer(s, f.word, f.x1 + (f.x2 - f.x1 - kModelEm) / 2,
                        f.y1 + (cell - kModelEm) / 2, 0, cell);
        }
    }
}

void drawFrames(PrintSurface& s, const QList<WordFrame>& frames)
{
    for (const WordFrame& f : frames)
        s.box(f.x1, f.y1, f.x2, f.y2, kBlack);
}

} // namespace

QString writingTestRowLine(int row, const Row& cells)
{
    return circledNumber(row) + cells[RowField::Lead] + blankOf(cells[RowField::FirstWord]) +
           cells[RowField::Middle] + blankOf(cells[RowField::SecondWord]) + cells[RowField::Tail];
}

void drawWritingTestVertical(PrintSurface& s, const SheetInput& input)
{
    setUpWorksheet(s, 20, input.font, kPortrait);
    const double w = s.scaleWidth();
    drawVerticalHeader(s, input.page.heading, kTitle);

    s.setFontSize(20);
    for (int k = 0; k < kRowsPerPage; ++k) {
        printCharacters(s, writingTestRowLine(k + 1, input.page.rows[k]), 300, 1850 + 1481.2 * k,
                        550.16, 0);
    }

    QList<WordFrame> frames;
    for (int k = 0; k < kRowsPerPage; ++k) {
        const Row& row = input.page.rows[k];
        const RowCounts n = countsOf(row);
        // Frames are 900 high and step 1500 a row; along x they start 500 past the text's start,
        // plus 550 per lead character, and take 1100 per word character.
        const double top = 1600 + 1500.0 * k, bottom = 2500 + 1500.0 * k;
        const double first = 800 + 550.0 * n.lead;
        addFrame(frames, row[RowField::FirstWord], first, top, first + 1100.0 * n.firstWord, bottom,
                 true);
        // The switch index k is the row number minus one, the same index the horizontal layout
        // takes as switches[row - 1].
        if (input.switches[k]) {
            // The second frame starts after the first frame and the middle text's cells: lead 2,
            // first word 2 and middle 1 give first = 1900 and second = 4650.
            const double second = first + 1100.0 * n.firstWord + 550.0 * n.middle;
            addFrame(frames, row[RowField::SecondWord], second, top, second + 1100.0 * n.secondWord,
                     bottom, true);
        }
    }
    if (input.options.writingFrames)
        drawFrames(s, frames);

    s.setFontSize(15);
    for (int k = 0; k < kRowsPerPage; ++k) {
        const Row& row = input.page.rows[k];
        const RowCounts n = countsOf(row);
        // Readings print at size 15, stepping 300 a character, 550 above each row's text line.
        const double y = 1300 + 1481.2 * k;
        printCharacters(s, trimHalfWidthBlanks(row[RowField::FirstReading]),
                        1000 + 550.0 * n.lead + 300, y, 300, 0);
        // This is computed whether or not the second frame exists, so a second reading prints even
        // when its switch is off.
        const double secondStart = 1000 + 550.0 * n.lead + 1100.0 * n.firstWord + 550.0 * n.middle;
        printCharacters(s, trimHalfWidthBlanks(row[RowField::SecondReading]), secondStart + 300, y,
                        300, 0);
    }

    if (input.answerKey)
        drawAnswers(s, frames);
    s.setFontSize(10);
    s.setCurrentX(w - 2000);
    s.setCurrentY(0);
}

void drawWritingTestHorizontal(PrintSurface& s, const SheetInput& input)
{
    setUpWorksheet(s, 20, input.font, kLandscape);
    const double w = s.scaleWidth();
    drawHorizontalHeader(s, input.page.heading, kTitle);

    s.setFontSize(20);
    for (int k = 0; k < kRowsPerPage; ++k) {
        // k counts columns from the left while row counts down from kRowsPerPage, so row 1 is the
        // column next to the header strip.
        const int row = kRowsPerPage - k;
        printCharacters(s, writingTestRowLine(row, input.page.row(row)), 600 + 1500.0 * k, 300, 0,
                        550);
    }

    // Where each row's first and second frame begin down the column.
    const auto firstTop = [](const RowCounts& n) {
        // With no lead text the first frame begins at 1000 and takes 1000 a character; otherwise
        // it begins at 700 plus 550 per lead character and takes 1100 a character.
        return n.lead == 0 ? 1000.0 : 700 + 550.0 * n.lead;
    };
    const auto secondTop = [](const RowCounts& n) {
        // The first word's blanks take two cells per character: lead 2, first word 2 and middle 1
        // put the second frame at 700 + 550 × 7 = 4550.
        return 700 + 550.0 * (n.lead + 2 * n.firstWord + n.middle);
    };

    QList<WordFrame> frames;
    for (int k = 0; k < kRowsPerPage; ++k) {
        const int row = kRowsPerPage - k;
        const Row& cells = input.page.row(row);
        const RowCounts n = countsOf(cells);
        // Frames are 1100 wide, in columns 1500 apart.
        const double left = 300 + 1500.0 * k, right = 1400 + 1500.0 * k;
        const double top = firstTop(n);
        const double length = n.lead == 0 ? 1000.0 * n.firstWord : 1100.0 * n.firstWord;
        addFrame(frames, cells[RowField::FirstWord], left, top, right, top + length, false);
        if (input.switches[row - 1]) {
            const double t = secondTop(n);
            addFrame(frames, cells[RowField::SecondWord], left, t, right, t + 1100.0 * n.secondWord,
                     false);
        }
    }
    if (input.options.writingFrames)
        drawFrames(s, frames);

    for (int k = 0; k < kRowsPerPage; ++k) {
        const int row = kRowsPerPage - k;
        const Row& cells = input.page.row(row);
        const RowCounts n = countsOf(cells);
        const double x = 1400 + 1500.0 * k;
        // Beside its frame, from the frame's top along its length, and clear of the next
        // column's frames or, right of the last column, of the header strip.
        const double across = (k + 1 < kRowsPerPage ? 300 + 1500.0 * (k + 1) : w - 1200) - x - 50;
        s.setFontSize(std::min(15.0, across / 20));
        const double firstLength = n.lead == 0 ? 1000.0 * n.firstWord : 1100.0 * n.firstWord;
        printReadingOverSquares(s, cells[RowField::FirstReading], 1,
                                {x, firstTop(n), 0, 300, 0, std::max(firstLength, 1000.0) - 50});
        printReadingOverSquares(
            s, cells[RowField::SecondReading], 1,
            {x, secondTop(n), 0, 300, 0, std::max(1100.0 * n.secondWord, 1000.0) - 50});
    }

    if (input.answerKey)
        drawAnswers(s, frames);
    s.setFontSize(10);
    // The heading prints again at size 10, below the header strip's foot at 10500.
    printAt(s, w - 1400, 10600, input.page.heading);
}

} // namespace kakitori
