#pragma once

#include "print/PrintSurface.h"

#include <QString>

namespace kakitori {

// A4 portrait paper ruled with evenly spaced lines across, a small title at the top right and
// again under the last full band.
struct RuledPaper {
    int lines = 20;      // L, 1..60 (the caller validates)
    bool guides = false; // dotted centre line in each band
    QString title;       // empty at first: a teacher types her class, e.g. 三年二組
};

// The title prints in the upright face of the surface's font: the paper is ruled for writing
// across, so a vertical-writing ("@") font gives its upright form.
void drawRuledPaper(PrintSurface& surface, const RuledPaper& paper);

} // namespace kakitori
