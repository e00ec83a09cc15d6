#pragma once

#include "data/Page.h"
#include "editor/EditorState.h"

#include <QString>

#include <array>

namespace kakitori {

// Splits a free text into the ten rows of a page, ten characters a row. A line break among a
// row's first ten characters ends the row early; a "。" and then a "、" that would start the next
// row are taken onto the end of this one, so a row holds up to twelve characters. Text beyond
// the tenth row is left out; rows after the end of the text are empty.
//
// A line break is CR LF, as the usage text and problem files write it, or a lone LF, as a Qt
// text edit gives it; a lone CR is an ordinary character. A surrogate pair counts as one
// character, as rows are counted everywhere else.
std::array<QString, kRowsPerPage> pourChunks(const QString& text);

enum class PourDestination {
    FirstWords, // "１０文字マス目用": the sheets print these cells in squares
    LeadTexts,  // "罫線用": the sheets print these cells on ruled lines
};

// The sentence pour-in window ("文章流し込み"): the text to pour, where it goes, and the caret
// marker above the text area. It stores nothing between runs.
class PourInModel {
public:
    // What the text area holds when the program starts.
    static const QString kUsageText;

    // Where the caret marker turns red, in pixels from the text area's left edge.
    static constexpr int kMarkerRedPast = 224;

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    std::array<QString, kRowsPerPage> chunks() const { return pourChunks(m_text); }

    PourDestination destination() const { return m_destination; }
    void setDestination(PourDestination destination) { m_destination = destination; }
    RowField destinationField() const;
    // "流し込み" shows the colour of the cells it fills.
    ScreenColour pourButtonColour() const;

    // The caret stands x pixels from the text area's left edge; the marker goes above it.
    void caretMovedTo(int x);
    ScreenColour markerColour() const;
    double markerLeft() const { return m_markerLeft; } // twips from the window's left edge

private:
    QString m_text = kUsageText;
    PourDestination m_destination = PourDestination::FirstWords;
    bool m_markerRed = false;
    double m_markerLeft = 120;
};

} // namespace kakitori
