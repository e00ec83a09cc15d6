#include "print/ManuscriptPaper.h"

#include "print/SheetParts.h"

#include <cmath>

namespace kakitori {

namespace {

// The paper's measures in twips. The scale is single precision, as the measures were first
// worked out with: B4's squares come out 1273 twips, not 1274.
struct PaperGeometry {
    float s;
    int n;
    double x0, y0, right;
    double square, gap;
    double middle, bottom;
};

PaperGeometry geometryOf(const PrintSurface& surface, const ManuscriptPaper& paper)
{
    PaperGeometry g;
    g.s = paper.b4 ? 1.22f : 1.0f;
    g.n = paper.grid;
    const double s = g.s, pw = surface.width();
    g.x0 = g.y0 = 500 * s;
    g.right = pw - 1000 * s;
    g.square = std::floor((pw - 1500 * s) / g.n);
    g.gap = 200 * s * (20 / g.n);
    g.middle = 1500 * s + g.n * (g.square + g.gap) / 2;
    g.bottom = 1500 * s + g.n * (g.square + g.gap);
    return g;
}

// A size in points scaled to the paper, in whole points.
double scaledSize(const PaperGeometry& g, double points)
{
    return std::floor(points * double(g.s));
}

// One half of the paper: N/2 lines of squares below `top`, each after its ruby gap.
void drawHalf(PrintSurface& s, const PaperGeometry& g, double top, bool guides)
{
    const double c = g.square;
    for (int b = 0; b < g.n / 2; ++b) {
        const double yb = top + g.gap + b * (c + g.gap);
        for (int a = 0; a < g.n; ++a) {
            const double left = g.x0 + a * c;
            if (guides) {
                s.setDrawStyle(2);
                s.line(left + c / 2, yb, left + c / 2, yb + c, kBlack);
                s.line(left, yb + c / 2, left + c, yb + c / 2, kBlack);
            }
            s.setDrawStyle(0);
            s.line(left + c, yb, left + c, yb + c, kBlack);
        }
        s.line(g.x0, yb, g.right, yb, kBlack);
        s.line(g.x0, yb + c, g.right, yb + c, kBlack);
    }
}

void setUpPaper(PrintSurface& s, bool b4)
{
    s.setColorMode(2);
    s.setPaperSize(b4 ? kPaperB4 : kPaperA4);
    s.setOrientation(kPortrait);
}

// Draws the paper with its title in the fold strip; returns its measures.
PaperGeometry drawPaper(PrintSurface& s, const ManuscriptPaper& paper)
{
    setUpPaper(s, paper.b4);
    const PaperGeometry g = geometryOf(s, paper);
    s.setForeColor(kBlack);
    s.setDrawStyle(0);
    s.box(g.x0, g.y0, g.right, g.bottom, kBlack);
    drawHalf(s, g, g.y0, paper.guides);
    s.line(g.x0, g.middle, g.right, g.middle, kBlack);
    drawHalf(s, g, g.middle, paper.guides);

    s.setFontSize(scaledSize(g, 20));
    s.setFontName(paper.font);
    printAt(s, g.x0 + 300, g.bottom / 2 + 200, paper.title);
    return g;
}

} // namespace

void drawManuscriptPaper(PrintSurface& s, const ManuscriptPaper& paper)
{
    drawPaper(s, paper);
}

void drawPracticePrint(PrintSurface& s, const ManuscriptPaper& paper,
                       const std::array<PracticeWord, 10>& rows, PrintColour wordColour)
{
    ManuscriptPaper tenByTen = paper;
    tenByTen.grid = 10;
    const PaperGeometry g = drawPaper(s, tenByTen);
    const double sc = g.s, pitch = g.gap + g.square;
    // Rows 1 to 5 fill the upper half's lines of squares, rows 6 to 10 the lower half's, which
    // begin 1000 twips (scaled) further down past the fold strip.
    const auto lineTop = [&](int i) { return (i < 5 ? 0 : 1000 * sc) + i * pitch; };

    s.setForeColor(kBlack);
    if (paper.ruby) {
        s.setFontSize(scaledSize(g, 15));
        for (int i = 0; i < 10; ++i)
            printAt(s, 650 * sc, 600 * sc + lineTop(i), rows[i].reading);
    }
    s.setFontSize(scaledSize(g, 45));
    s.setForeColor(wordColour);
    for (int i = 0; i < 10; ++i)
        printCharacters(s, rows[i].word, 600 * sc, 940 * sc + lineTop(i), g.square, 0);
    s.setForeColor(kBlack);
}

} // namespace kakitori
