/*
 * Splits poured text into rows and derives the pour-in window's small values. pourChunks walks a
 * list of characters, taking up to ten per row, cutting at a line break and pulling a leading 。 or
 * 、 of the rest onto the row. The model maps its destination to a row field and turns the caret's
 * pixel position into the marker's place and colour.
 */
#include "editor/PourIn.h"

#include "data/Characters.h"

namespace kakitori {

namespace {

constexpr int kRowCharacters = 10;
// The marker is placed in twips as the window is laid out, 15 to a pixel.
constexpr double kTwipsPerPixel = 15;

// Where the first line break starts and how many characters it takes; nothing without one.
struct LineBreak {
    qsizetype at = -1;
    qsizetype length = 0;
};

LineBreak firstLineBreak(const QStringList& text)
{
    const qsizetype lf = text.indexOf(QStringLiteral("\n"));
    if (lf < 0)
        return {};
    // A CR just before the LF makes a two-character break starting at the CR; for ["あ","\r","\n"]
    // the break is at 1 with length 2.
    if (lf > 0 && text[lf - 1] == u'\r')
        return {lf - 1, 2};
    return {lf, 1};
}

} // namespace

const QString PourInModel::kUsageText =
    QStringLiteral("使い方\r\n"
                   "ここで作成した文章をラベルに１０文字ずつ流し込むことが出来ます。\r\n"
                   "「流し込み」コマンドで試してみてください。\r\n"
                   "\r\n");

std::array<QString, kRowsPerPage> pourChunks(const QString& text)
{
    std::array<QString, kRowsPerPage> chunks;
    QStringList rest = characters(text);
    for (QString& chunk : chunks) {
        const LineBreak lineBreak = firstLineBreak(rest);
        // A rest shorter than ten is taken whole; an empty rest gives an empty row.
        qsizetype taken = std::min<qsizetype>(kRowCharacters, rest.size());
        qsizetype skipped = 0;
        // Only a break among the first ten characters cuts the row; for "abc\ndef" the row is
        // "abc" and the rest "def".
        if (lineBreak.at >= 0 && lineBreak.at < kRowCharacters) {
            taken = lineBreak.at;
            skipped = lineBreak.length;
        }
        chunk = rest.mid(0, taken).join(QString());
        rest = rest.mid(taken + skipped);
        // Checked in this order, a rest starting "。、x" gives the row both marks and leaves "x".
        for (const QString& mark : {QStringLiteral("。"), QStringLiteral("、")}) {
            if (!rest.isEmpty() && rest.front() == mark) {
                chunk += mark;
                rest.removeFirst();
            }
        }
    }
    return chunks;
}

RowField PourInModel::destinationField() const
{
    return m_destination == PourDestination::FirstWords ? RowField::FirstWord : RowField::Lead;
}

ScreenColour PourInModel::pourButtonColour() const
{
    // The pour button takes its colour from the kCell table, indexed by the destination field's
    // value.
    return colours::kCell[static_cast<int>(destinationField())];
}

void PourInModel::caretMovedTo(int x)
{
    // Red only strictly past the threshold: x of 224 stays blue and 225 turns red.
    m_markerRed = x > kMarkerRedPast;
    // For example, x of 100 pixels places the marker at 1500 twips.
    m_markerLeft = kTwipsPerPixel * x;
}

ScreenColour PourInModel::markerColour() const
{
    return m_markerRed ? 0xFF0000 : 0x0000FF;
}

} // namespace kakitori
