/*
 * Draws the parts every worksheet shares on a PrintSurface: positioned text, per-character runs,
 * ruby-style readings, the A4 setup, header strips and ruled bodies. All text goes through
 * printAt, which sets the current position before each Print, so no Print depends on where the
 * previous one left off. The helpers that change colour or size put it back before returning,
 * except setUpWorksheet and the two header functions, which leave the size at 10 for the caller to
 * reset.
 */
#include "print/SheetParts.h"

#include "data/Characters.h"
#include "data/FontName.h"

#include <algorithm>
#include <cmath>

#include "data/Characters.h"

namespace kakitori {

void printAt(PrintSurface& s, double x, double y, const QString& text)
{
    s.setCurrentX(x);
    s.setCurrentY(y);
    s.print(text);
}

void printAnswer(PrintSurface& surface, const QString& text, double x, double y, double dx,
                 double dy)
{
    const PrintColour before = surface.foreColor();
    surface.setForeColor(kAnswerRed);
    printCharacters(surface, text, x, y, dx, dy);
    surface.setForeColor(before);
}

void printCharacters(PrintSurface& s, const QString& text, double x, double y, double dx, double dy)
{
    const QStringList chars = characters(text);
    // A turned character stands in its em square about the middle of its advance; where a
    // proportional face's advance is narrower than the em ("。" of ＭＳ Ｐ明朝) that square would
    // reach back over the line before it, so the character moves forward by the least amount
    // that keeps the square from its place on.
    const bool turned = isVerticalFontName(s.fontName());
    // Points times 20 gives the em in twips: at size 20 the em is 400, so a full-width character
    // measured 300 wide moves forward 50.
    const double em = s.fontSize() * 20;
    for (int i = 0; i < chars.size(); ++i) {
        double shift = 0;
        // Only forward steps along x in a vertical-writing face move, and only full-width
        // characters; the max with 0 leaves characters as wide as the em or wider where they are.
        if (turned && dx > 0 && isFullWidth(chars[i]))
            shift = std::max(0.0, (em - s.textWidth(chars[i])) / 2);
        printAt(s, x + dx * i + shift, y + dy * i, chars[i]);
    }
}

void printReadingOverSquares(PrintSurface& s, const QString& reading, int squares,
                             const ReadingPlace& place)
{
    const QStringList chars = characters(reading);
    if (chars.isEmpty())
        return;
    const double size = s.fontSize();
    // pitch is the step's length and (ux, uy) its direction, so fitted distances can be laid along
    // the same line.
    const double pitch = std::hypot(place.dx, place.dy);
    const double ux = place.dx / pitch, uy = place.dy / pitch;
    // At least one share and no more shares than characters, so no square is given an empty share.
    const int shares = std::clamp(squares, 1, int(chars.size()));
    qsizetype next = 0;
    for (int j = 0; j < shares; ++j) {
        // Integer division plus one for the first remainder shares: five characters over two
        // squares give 3, then 2.
        const qsizetype count = chars.size() / shares + (j < chars.size() % shares ? 1 : 0);
        // A character's em box is its pitch wide at most, so a smaller pitch takes a smaller size.
        const double fitted = std::min(pitch, place.room / double(count));
        // The size shrinks in proportion to the pitch and never grows: pitch 300, room 750 and
        // three characters give fitted 250 and five sixths of the size.
        s.setFontSize(std::min(size, size * fitted / pitch));
        // Each share starts squarePitch further along than the one before, in the step's
        // direction.
        const double x0 = place.x + ux * place.squarePitch * j;
        const double y0 = place.y + uy * place.squarePitch * j;
        for (qsizetype i = 0; i < count; ++i, ++next)
            printAt(s, x0 + ux * fitted * double(i), y0 + uy * fitted * double(i), chars[next]);
    }
    s.setFontSize(size);
}

void setUpWorksheet(PrintSurface& s, double size, const QString& font, int orientation)
{
    s.setFontSize(size);
    s.setFontName(font);
    s.setPaperSize(kPaperA4);
    s.setOrientation(orientation);
    s.setDrawStyle(0);
}

void drawVerticalHeader(PrintSurface& s, const QString& heading, const QString& title)
{
    const double w = s.scaleWidth();
    s.line(200, 200, w - 850, 200, kBlack);
    s.line(w - 850, 200, w - 850, 1200, kBlack);
    s.line(w - 850, 1200, 200, 1200, kBlack);
    s.line(200, 1200, 200, 200, kBlack);
    s.setFontSize(20);
    printAt(s, 5130, 300, QStringLiteral("名"));
    printAt(s, 5630, 300, QStringLiteral("前"));
    // Heading characters stand 500 twips apart along the strip, at size 20.
    printCharacters(s, heading, 230, 230, 500, 0);
    s.setFontSize(10);
    printCharacters(s, title, 350, 800, 300, 0);
}

void drawHorizontalHeader(PrintSurface& s, const QString& heading, const QString& title,
                          double titleStep)
{
    const double w = s.scaleWidth();
    s.line(w - 1200, 200, w - 100, 200, kBlack);
    s.line(w - 1200, 200, w - 1200, 10500, kBlack);
    s.line(w - 1200, 10500, w - 100, 10500, kBlack);
    s.line(w - 100, 10500, w - 100, 200, kBlack);
    s.setFontSize(20);
    printAt(s, w - 700, 6000, QStringLiteral("名"));
    printAt(s, w - 700, 6500, QStringLiteral("前"));
    printCharacters(s, heading, w - 700, 500, 0, 500);
    s.setFontSize(10);
    printCharacters(s, title, w - 1000, 500, 0, titleStep);
}

void drawVerticalRuledBody(PrintSurface& s)
{
    const double w = s.scaleWidth(), h = s.scaleHeight();
    // Lines at i·H/11 − 100 for i from 1 to 11; the last is the body's foot at H − 100, where the
    // side edges end.
    for (int i = 1; i <= 11; ++i)
        s.line(200, i * h / 11 - 100, w - 850, i * h / 11 - 100, kBlack);
    s.line(w - 850, h / 11 - 100, w - 850, h - 100, kBlack);
    s.line(200, h - 100, 200, h / 11 - 100, kBlack);
}

void drawHorizontalRuledBody(PrintSurface& s)
{
    const double u = s.scaleWidth() - 1300, d = u / 10;
    // i from 0 to 11 gives twelve lines from U leftwards to U − 11D, all running from y 200 to
    // 10500.
    for (int i = 0; i <= 11; ++i)
        s.line(u - d * i, 10500, u - d * i, 200, kBlack);
    s.line(u - 11 * d, 200, u, 200, kBlack);
    s.line(u - 11 * d, 10500, u, 10500, kBlack);
}

} // namespace kakitori
