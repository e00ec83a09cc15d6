#pragma once

#include "data/Page.h"

#include <QList>
#include <QString>

namespace kakitori {

// Readings of words as they stand in their sentence: the one question the program asks of a
// morphological analyser, so tests can give a fixed answer.
class ReadingSource {
public:
    virtual ~ReadingSource() = default;

    // The hiragana reading of sentence.mid(start, length) read in that sentence (今日 of
    // "今日は" is きょう); empty when the source has none.
    virtual QString readingOf(const QString& sentence, qsizetype start, qsizetype length) const = 0;

    // Why no reading can be had at all (the analyser or its dictionary is missing); empty when
    // the source works.
    virtual QString unavailableReason() const { return {}; }
};

// True when the word has a kanji that a reading could stand beside; a word of kana only has
// no reading to add.
bool wantsReading(const QString& word);

// The reading proposed for a word cell of a row, read in the row's sentence (lead, first word,
// middle, second word, tail); empty when the word wants none or the source has none.
QString proposedReading(const Row& row, RowField word, const ReadingSource& source);

// A word of a page whose reading cell is empty.
struct MissingReading {
    int row = 0; // 1 … 10
    RowField word = RowField::FirstWord;
};

// The words of a page that want a reading and have none, row by row.
QList<MissingReading> missingReadings(const Page& page);

// A missing reading with what the source proposes for it (empty when it has nothing).
struct ProposedReading {
    MissingReading at;
    QString reading;
};

QList<ProposedReading> proposeMissingReadings(const Page& page, const ReadingSource& source);

} // namespace kakitori
