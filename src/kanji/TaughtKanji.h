#pragma once

#include "data/Page.h"
#include "kanji/GradeTables.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kakitori {

// The grade in which a table teaches each school kanji: a publisher's table, or the kana-order
// table for 教科書指定なし (and for any text that names no table).
class TaughtKanji {
public:
    TaughtKanji(const GradeTables& tables, const QString& choice);

    // 1 … 6, or 0 for a kanji that elementary school does not teach.
    int gradeOf(char32_t kanji) const { return m_grades.value(kanji, 0); }

private:
    QHash<char32_t, int> m_grades;
};

// How a sheet prints a kanji: with its reading set beside it (inside a first or second word whose
// reading cell is filled), or bare (the lead, middle and tail text, and a word whose reading cell
// is empty).
enum class KanjiPrint { Ruby, Bare };

// "ruby" or "bare", as kakitori check names them.
QString kanjiPrintName(KanjiPrint print);

// A kanji that pupils have not learned yet, where it stands on a page.
struct UntaughtKanji {
    int row = 0; // 1 … 10
    RowField field = RowField::Lead;
    qsizetype position = 0; // in the field's text, in UTF-16 units
    QString kanji;
    int grade = 0; // when it is taught; 0: not in elementary school
    KanjiPrint print = KanjiPrint::Bare;
};

// Every kanji of a page's sentences (words included) that pupils of pupilsGrade (1 … 6) do not
// know, row by row and field by field, each with how the sheets print it. The one rule of what is
// above a grade: kakitori check lists these, and the window marks them and asks about them before
// printing.
QList<UntaughtKanji> untaughtKanji(const Page& page, int pupilsGrade, const TaughtKanji& taught);

// What a marked kanji's tooltip says: "４年で習う漢字", or "小学校では習わない漢字".
QString untaughtKanjiNotice(int grade);

} // namespace kakitori
