#pragma once

#include "print/PrintSurface.h"

#include <QString>

#include <array>

namespace kakitori {

// Square-grid writing paper: N × N squares on A4 or B4 portrait, a ruby gap before every line of
// squares and a fold strip with the title across the middle. Drawn along x, so that an "@"
// font's title and words read as vertical writing once the sheet is turned.
struct ManuscriptPaper {
    int grid = 20; // 20, 16, 14, 12 (10 is the practice print's)
    bool b4 = false;
    bool guides = false; // dotted centre cross in every square
    bool ruby = true;    // practice print: readings in the gaps
    QString title;
    QString font; // the status bar's font name
};

struct PracticeWord {
    QString word;
    QString reading;
};

// Settings (ColorMode 2, paper, portrait) and the blank paper with its title.
void drawManuscriptPaper(PrintSurface& surface, const ManuscriptPaper& paper);

// The 10 × 10 practice print: the paper (grid 10) and the ten rows' first words and readings.
void drawPracticePrint(PrintSurface& surface, const ManuscriptPaper& paper,
                       const std::array<PracticeWord, 10>& rows, PrintColour wordColour);

} // namespace kakitori
