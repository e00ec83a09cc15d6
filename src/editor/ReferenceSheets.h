#pragma once

#include "kanji/KanjiBrowser.h"
#include "print/ListTableSheet.h"
#include "print/PracticeBookSheet.h"

namespace kakitori {

// The kanji reference sheets as they are printed from the kanji panel: the practice book of the
// first marked kanji and the list table of the kanji the panel shows. Holds the reference kanji,
// kept for the life of the program, and the choice of the stroke-order face.
class ReferenceSheets {
public:
    // The practice book of the first marked cell among the first hundred; that kanji becomes the
    // reference kanji. With none marked the sheet has no model kanji and the instruction keeps
    // the kanji of the last sheet that had one. The stroke-order face is used while chosen.
    PracticeBookInput practiceBook(const KanjiBrowser& browser, const QString& font,
                                   bool answers);

    bool strokeOrder() const { return m_strokeOrder; }
    void setStrokeOrder(bool on) { m_strokeOrder = on; }

private:
    QString m_reference;
    bool m_strokeOrder = false;
};

// The kanji the cells show, in cell order (header and empty cells left out), each with its
// school reading (the kun reading, else the on reading) without the okurigana brackets.
QList<ListTableEntry> listTableEntries(const KanjiBrowser& browser,
                                       const GradeTables& tables = GradeTables::builtIn());

// A teacher's copy of a school kanji's practice book: its school readings, radical and stroke
// count; nothing for a kanji the tables do not hold.
std::optional<PracticeBookAnswers>
practiceBookAnswers(const QString& kanji, const GradeTables& tables = GradeTables::builtIn());

} // namespace kakitori
