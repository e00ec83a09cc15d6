/*
 * Maps a Page to and from one comma-separated line. lineFieldIndex() alone decides which column
 * holds a row's field, and merging and filling both go through it. This keeps the two halves of
 * each row in step: the first four fields come before the font, the last three after it. Writing
 * passes each cell through storableCell(), so no comma or line break can shift the later columns.
 */
#include "data/PageLine.h"

namespace kakitori {

namespace {

constexpr RowField kFillOrder[] = {RowField::Lead,   RowField::FirstWord,  RowField::FirstReading,
                                   RowField::Middle, RowField::SecondWord, RowField::SecondReading,
                                   RowField::Tail};

} // namespace

QString storableCell(QString text)
{
    // U+FF0C is the full-width comma: the text reads the same, but splitPageLine() never cuts it.
    text.replace(QLatin1Char(','), QChar(0xFF0C));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

int lineFieldIndex(int row, RowField field)
{
    const int f = static_cast<int>(field);
    // Example: row 3, Middle (3) gives 2 + 8 + 3 = 13. Row 3, Tail gives 43 + 6 + 2 = 51. Row 10,
    // Tail gives 43 + 27 + 2 = 72, the last of the 73 fields.
    if (field <= RowField::Middle)
        return 2 + 4 * (row - 1) + f;
    return kOldPageLineFields + 3 * (row - 1) + (f - static_cast<int>(RowField::SecondWord));
}

QStringList splitPageLine(const QString& line)
{
    return line.split(QLatin1Char(','));
}

QString headingOfLine(const QString& line)
{
    return line.section(QLatin1Char(','), 0, 0);
}

QString joinPageLine(const Page& page)
{
    return mergePageIntoLine(QString(), page);
}

QString mergePageIntoLine(const QString& line, const Page& page)
{
    QStringList fields = splitPageLine(line);
    // A longer line is never cut, so fields past the 73rd survive the merge.
    if (fields.size() < kPageLineFields)
        fields.resize(kPageLineFields);
    fields[0] = storableCell(page.heading);
    fields[kFontField] = storableCell(page.font);
    for (int row = 1; row <= kRowsPerPage; ++row)
        for (RowField f : kFillOrder)
            fields[lineFieldIndex(row, f)] = storableCell(page.row(row)[f]);
    return fields.join(QLatin1Char(','));
}

LineFill fillPageFromLine(Page& page, const QString& line)
{
    const QStringList fields = splitPageLine(line);
    LineFill fill;
    fill.hasFont = fields.size() > kFontField;
    // The outer loop runs over field kinds. An old 43-field line fills the lead, first word, first
    // reading and middle of all ten rows, then stops at row 1's second word (index 43) with
    // complete false.
    for (RowField f : kFillOrder) {
        for (int row = 1; row <= kRowsPerPage; ++row) {
            const int index = lineFieldIndex(row, f);
            if (index >= fields.size()) {
                fill.complete = false;
                break;
            }
            page.row(row)[f] = fields[index];
        }
        if (!fill.complete)
            break;
    }
    // The font is set even when its field is present but empty.
    if (fill.hasFont)
        page.font = fields[kFontField];
    return fill;
}

Page pageFromLine(const QString& line)
{
    Page page;
    // fillPageFromLine() leaves the heading alone, so it is set here. The fresh Page leaves every
    // unreached cell empty.
    page.heading = headingOfLine(line);
    fillPageFromLine(page, line);
    return page;
}

} // namespace kakitori
