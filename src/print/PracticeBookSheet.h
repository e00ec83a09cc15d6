#pragma once

#include "print/PrintSurface.h"

#include <QString>

#include <optional>

namespace kakitori {

// What the teacher's copy fills into the labelled boxes.
struct PracticeBookAnswers {
    QString on, kun, radical;
    int strokes = 0; // 0: the stroke count box stays empty
};

struct PracticeBookInput {
    QString font;      // the status bar's font name: "@..." draws the vertical (landscape) layout
    QString model;     // the marked kanji; empty: no grey model kanji
    QString reference; // the reference kanji the instruction begins with (may be empty)
    bool strokeOrder = false; // model drawn in the face kStrokeOrderFace instead of `font`
    std::optional<PracticeBookAnswers> answers; // filled boxes in red (kAnswerRed), else empty
};

inline const QString kStrokeOrderFace = QStringLiteral("KanjiStrokeOrders");

// The practice book "漢字練習帳": one kanji large in grey, boxes for its readings, radical and
// stroke count, squares for practice and a band for sentences, on a grid of 900-twip units.
// Vertical layout (an "@" font): A4 landscape, most lines doubled; otherwise A4 portrait.
void drawPracticeBook(PrintSurface& surface, const PracticeBookInput& input);

} // namespace kakitori
