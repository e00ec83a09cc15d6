#pragma once

#include <QString>

#include <optional>

namespace kakitori {

// The reading of a number in kanji followed by a counter (三本 さんぼん, 一人 ひとり, 六分
// ろっぷん, 四月一日 … ついたち), with the sound changes a dictionary of single words does not make
// when it reads the number and the counter apart. before is the text in front of the word (a day of
// a month reads ついたち). Nothing for any other word.
std::optional<QString> counterReading(const QString& word, const QString& before);

// The reading of a number in kanji standing alone (三百 さんびゃく, 八千 はっせん, 三万 さんまん),
// doubled before a counter written in kana that asks for it (一 of 一ぴき: いっ). after is the text
// behind the word. Nothing for any other word.
std::optional<QString> plainNumberReading(const QString& word, const QString& after);

} // namespace kakitori
