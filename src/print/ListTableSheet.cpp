#include "print/ListTableSheet.h"

#include "data/Characters.h"
#include "data/FontName.h"
#include "print/SheetParts.h"

#include <algorithm>

namespace kakitori {

namespace {

const QString kTitle = QStringLiteral("漢字一覧表");
constexpr double kUnit = 1058;
constexpr double kRowPitch = 1.4 * kUnit; // 1481.2
constexpr double kStrip = 0.4 * kUnit;    // 423.2, the horizontal layout's reading strip
constexpr double kVerticalStrip = 400;    // the vertical layout's
constexpr double kDouble = 20;            // every line again, this far down or right
constexpr int kPerRow = 10;
constexpr int kPerPage = 100;
constexpr double kReadingSize = 10; // five kana fill a cell's width or height
constexpr double kReadingEm = kReadingSize * 20;
constexpr double kReadingMargin = 50; // kept clear at the strip's two ends together

// The name box of the worksheets, with the table's title where their heading goes, drawn
// twice over as the table's lines are.
void drawVerticalTable(PrintSurface& s)
{
    drawVerticalHeader(s, kTitle, QString());
    const double w = s.scaleWidth();
    s.line(200, 220, w - 850, 220, kBlack);
    s.line(w - 830, 200, w - 830, 1200, kBlack);
    s.line(w - 850, 1220, 200, 1220, kBlack);
    s.line(220, 1200, 220, 200, kBlack);

    const double right = 200 + kUnit * 10, bottom = 1400 + kRowPitch * 10; // 10780, 16212
    for (double d : {0.0, kDouble}) {
        for (int i = 0; i <= 10; ++i)
            s.line(200, 1400 + d + kRowPitch * i, right, 1400 + d + kRowPitch * i, kBlack);
        for (int i = 0; i <= 10; ++i)
            s.line(200 + d + kUnit * i, 1400, 200 + d + kUnit * i, bottom, kBlack);
        for (int i = 0; i <= 10; ++i)
            s.line(200, 1800 + d + kRowPitch * i, right, 1800 + d + kRowPitch * i, kBlack);
    }
}

void drawHorizontalTable(PrintSurface& s)
{
    const double w = s.scaleWidth();
    s.line(w - 1200, 200, w - 100, 200, kBlack);
    s.line(w - 1200, 200, w - 1200, 10500, kBlack);
    s.line(w - 1200, 10500, w - 100, 10500, kBlack);
    s.line(w - 100, 10500, w - 100, 200, kBlack);
    s.line(w - 1200, 220, w - 100, 220, kBlack);
    s.line(w - 1180, 200, w - 1180, 10500, kBlack);
    s.line(w - 1200, 10520, w - 100, 10520, kBlack);
    s.line(w - 80, 10500, w - 80, 200, kBlack);

    s.setFontSize(20);
    printAt(s, w - 1000, 6000, QStringLiteral("名"));
    printAt(s, w - 1000, 6500, QStringLiteral("前"));
    printCharacters(s, kTitle, w - 1000, 500, 0, 500);

    const double right = kRowPitch * 10, bottom = 10588; // 14812
    for (double d : {0.0, kDouble}) {
        for (int i = 0; i <= 11; ++i)
            s.line(0, kUnit * i + d, right, kUnit * i + d, kBlack);
        for (int i = 0; i <= 10; ++i)
            s.line(kRowPitch * i + d, 0, kRowPitch * i + d, bottom, kBlack);
        for (int i = 0; i <= 10; ++i)
            s.line(kRowPitch * i - kStrip + d, 0, kRowPitch * i - kStrip + d, bottom, kBlack);
    }
}

// A reading's characters centred along a strip `length` twips long, from `start`; a reading
// of more than five kana is printed smaller so that it still fits.
void printReading(PrintSurface& s, const QString& reading, double start, double across,
                  double length, bool alongX)
{
    const int n = characterCount(reading);
    if (n == 0)
        return;
    const double step = std::min(kReadingEm, (length - kReadingMargin) / n);
    s.setFontSize(step / 20);
    const double first = start + (length - step * n) / 2;
    if (alongX)
        printCharacters(s, reading, first, across, step, 0);
    else
        printCharacters(s, reading, across, first, 0, step);
}

// Entry k of a page: row k / 10, character k % 10 of it. The vertical layout's rows run down
// the page with the strip above each cell; the horizontal layout's rows are columns from the
// right with the strip at each cell's right. There a kanji stands 100 twips inside its cell's
// left side, as it does from the right edge at a printable width of 16212: the table does not
// move with the printable width, so its kanji do not either (from a wider page's edge they would
// reach into the reading strip).
void drawEntries(PrintSurface& s, const QList<ListTableEntry>& entries, bool vertical)
{
    s.setFontSize(45);
    for (int k = 0; k < entries.size(); ++k) {
        const int i = k / kPerRow, j = k % kPerRow;
        const QString kanji = entries[k].kanji.trimmed();
        if (vertical)
            printAt(s, 300 + kUnit * j, 1850 + kRowPitch * i, kanji);
        else
            printAt(s, 100 + kRowPitch * (kPerRow - 1 - i), 100 + 1050 * j, kanji);
    }
    for (int k = 0; k < entries.size(); ++k) {
        const int i = k / kPerRow, j = k % kPerRow;
        const QString reading = entries[k].reading.trimmed();
        if (vertical) {
            const double top = 1400 + kRowPitch * i;
            printReading(s, reading, 200 + kUnit * j, top + (kVerticalStrip - kReadingEm) / 2,
                         kUnit, true);
        } else {
            const double stripLeft = kRowPitch * (kPerRow - i) - kStrip;
            printReading(s, reading, kUnit * j, stripLeft + (kStrip - kReadingEm) / 2, kUnit,
                         false);
        }
    }
}

} // namespace

void drawListTable(PrintSurface& s, const QString& font, const QList<ListTableEntry>& entries)
{
    const bool vertical = isVerticalFontName(font);
    const int pages = std::max<qsizetype>(1, (entries.size() + kPerPage - 1) / kPerPage);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            s.newPage();
        setUpWorksheet(s, 20, font, vertical ? kPortrait : kLandscape);
        if (vertical)
            drawVerticalTable(s);
        else
            drawHorizontalTable(s);
        drawEntries(s, entries.mid(page * kPerPage, kPerPage), vertical);
    }
}

} // namespace kakitori
