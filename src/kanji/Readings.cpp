/*
 * Finds the word cells of a page whose kanji lack a reading and asks a reading source for each.
 * The word is read inside the sentence formed by joining the row's sentence fields in order.
 */
#include "kanji/Readings.h"

#include "kanji/KanjiCharacters.h"

namespace kakitori {

bool wantsReading(const QString& word)
{
    for (char32_t c : word.toUcs4())
        if (isKanji(c))
            return true;
    return false;
}

QString proposedReading(const Row& row, RowField word, const ReadingSource& source)
{
    const QString& text = row[word];
    if (!wantsReading(text))
        return {};
    QString sentence;
    qsizetype start = 0;
    for (RowField f : kSentenceFields) {
        // The start is the word's offset in the joined sentence: with lead "今日は" and first word
        // "学校", start is 3.
        if (f == word)
            start = sentence.size();
        sentence += row[f];
    }
    return source.readingOf(sentence, start, text.size());
}

QList<MissingReading> missingReadings(const Page& page)
{
    QList<MissingReading> missing;
    for (int row = 1; row <= kRowsPerPage; ++row) {
        const Row& r = page.row(row);
        for (RowField word : {RowField::FirstWord, RowField::SecondWord}) {
            // A word of kana only, or one whose reading cell is already filled, is skipped.
            if (wantsReading(r[word]) && r[readingFieldOf(word)].isEmpty())
                missing.append({row, word});
        }
    }
    return missing;
}

QList<ProposedReading> proposeMissingReadings(const Page& page, const ReadingSource& source)
{
    QList<ProposedReading> proposals;
    for (const MissingReading& at : missingReadings(page))
        proposals.append({at, proposedReading(page.row(at.row), at.word, source)});
    return proposals;
}

} // namespace kakitori
