#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kakitori {

// A word whose reading belongs to the whole word, not to its characters one by one (今朝 けさ,
// 手伝う てつだう, 菜の花 なのはな).
struct WholeWord {
    QString written;
    QString reading;
    // The written word cut where kanji and kana meet (お|巡|りさん), and the reading of each part.
    QStringList parts;
    QStringList partReadings;
};

// "WORD<TAB>READING[<TAB>…]" lines; '#' starts a comment. Lines that do not split into a word
// with a kanji and a hiragana reading are left out.
QList<WholeWord> parseWholeWords(const QString& text);

// The reading of the part of a whole word that is sentence.mid(start, length), where the word
// stands in the sentence around that part: 父 of "お父さんと" is とう (父さん), 菜 of "菜の花が"
// is な, 手伝 of "手伝って" is てつだ (a verb or adjective is found with any ending). The part must
// begin and end where the word's kanji and kana meet; nothing when no word of the list fits.
std::optional<QString> wholeWordReading(const QList<WholeWord>& words, const QString& sentence,
                                        qsizetype start, qsizetype length);

// The words of the program: the table of special readings of the list of kanji for general use,
// and the school readings of compounds a dictionary reads otherwise.
const QList<WholeWord>& schoolWholeWords();

} // namespace kakitori
