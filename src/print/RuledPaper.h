#pragma once

#include "print/PrintSurface.h"

#include <QString>

namespace kakitori {

// A4 portrait paper ruled with evenly spaced lines across, a small title at the top right and
// again under the last full band.
struct RuledPaper {
    int lines = 20;      // L, 1..60 (the caller validates)
    bool guides = false; // dotted centre line in each band
    QString title = QStringLiteral("TSUBAKI工房");
};

// Does not set the font name: the surface keeps the one it has.
void drawRuledPaper(PrintSurface& surface, const RuledPaper& paper);

} // namespace kakitori
