/*
 * Builds a map from code point to grade out of the grade tables. It then walks every sentence
 * field of each page row to list the kanji that a pupil's grade has not reached, noting whether
 * each sits in a word with a filled reading cell. Characters are taken as whole code points, so a
 * kanji outside the basic plane is reported with both surrogates.
 */
#include "kanji/TaughtKanji.h"

#include "data/KanaText.h"
#include "kanji/KanjiCharacters.h"

namespace kakitori {

namespace {

void addGrades(QHash<char32_t, int>& grades, const QStringList& rows)
{
    for (const QString& text : rows) {
        const std::optional<KanjiRow> row = parseKanjiRow(text);
        if (!row || row->isHeader())
            continue;
        const QList<uint> kanji = row->kanji.toUcs4();
        bool ok = false;
        const int grade = row->grade.toInt(&ok);
        // Rows whose kanji is more than one character, or whose grade is non-numeric or outside 1
        // … 6, add nothing; a later row for the same kanji overwrites an earlier one.
        if (kanji.size() == 1 && ok && grade >= 1 && grade <= 6)
            grades.insert(kanji.front(), grade);
    }
}

} // namespace

TaughtKanji::TaughtKanji(const GradeTables& tables, const QString& choice)
{
    // The kana-order table first: a kanji a publisher's table leaves out keeps its usual grade.
    addGrades(m_grades, tables.kanaOrder());
    // Any other choice adds its table's rows over the kana-order grades.
    if (choice != kNoTextbook)
        addGrades(m_grades, tables.rows(choice));
}

QString kanjiPrintName(KanjiPrint print)
{
    return print == KanjiPrint::Ruby ? QStringLiteral("ruby") : QStringLiteral("bare");
}

QList<UntaughtKanji> untaughtKanji(const Page& page, int pupilsGrade, const TaughtKanji& taught)
{
    QList<UntaughtKanji> found;
    for (int row = 1; row <= kRowsPerPage; ++row) {
        const Row& r = page.row(row);
        for (RowField field : kSentenceFields) {
            const QString& text = r[field];
            const bool isWord = field == RowField::FirstWord || field == RowField::SecondWord;
            const KanjiPrint print =
                isWord && !r[readingFieldOf(field)].isEmpty() ? KanjiPrint::Ruby : KanjiPrint::Bare;
            for (qsizetype i = 0; i < text.size(); ++i) {
                char32_t c = text[i].unicode();
                qsizetype width = 1;
                // A high surrogate at the very end has no partner and is checked as a lone unit.
                if (text[i].isHighSurrogate() && i + 1 < text.size()) {
                    c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                    width = 2;
                }
                if (isKanji(c)) {
                    const int grade = taught.gradeOf(c);
                    // Grade 0 means no table teaches the kanji, so it is listed for every pupil
                    // grade; with pupilsGrade 3, a grade-4 kanji is listed and a grade-3 one is
                    // not.
                    if (grade == 0 || grade > pupilsGrade)
                        found.append({row, field, i, text.mid(i, width), grade, print});
                }
                // Skips the low surrogate of a pair, so position stays the UTF-16 offset of the
                // pair's first unit.
                i += width - 1;
            }
        }
    }
    return found;
}

QString untaughtKanjiNotice(int grade)
{
    // Any grade outside 1 … 6, including 0, gets the not-taught-in-elementary-school text.
    if (grade < 1 || grade > 6)
        return QStringLiteral("小学校では習わない漢字");
    return toFullWidth(QString::number(grade)) + QStringLiteral("年で習う漢字");
}

} // namespace kakitori
