#include "print/RuledPaper.h"

#include "data/Characters.h"
#include "data/FontName.h"
#include "print/SheetParts.h"

#include <cmath>

namespace kakitori {

void drawRuledPaper(PrintSurface& s, const RuledPaper& paper)
{
    s.setColorMode(2);
    s.setPaperSize(kPaperA4);
    s.setOrientation(kPortrait);
    s.setDrawStyle(0);
    s.setForeColor(kBlack);

    // L bands and the start of one more: the last of the n + 1 lines falls about 200 twips
    // above the paper's foot, below what most printers print.
    const int n = paper.lines + 1;
    const double x0 = 500, right = s.width() - 1000, y0 = 300;
    const double pitch = std::floor((s.height() - 500) / n);

    // The title right-aligned to the lines' end as if every character were full width.
    s.setFontName(baseFontName(s.fontName()));
    s.setFontSize(7);
    const double em = s.textWidth(QStringLiteral("あ")), h = s.textHeight(QStringLiteral("あ"));
    const double titleX = right - em * characterCount(paper.title);
    printAt(s, titleX, h, paper.title);
    printAt(s, titleX, y0 + h + (n - 1) * pitch, paper.title);

    for (int i = 0; i <= n; ++i)
        s.line(x0, y0 + i * pitch, right, y0 + i * pitch, kBlack);
    if (paper.guides) {
        s.setDrawStyle(2);
        for (int i = 0; i < n; ++i)
            s.line(x0, y0 + i * pitch - pitch / 2, right, y0 + i * pitch - pitch / 2, kBlack);
    }
}

} // namespace kakitori
