#pragma once

#include <QString>

#include <optional>

namespace kakitori {

// The reading of a number in kanji followed by a counter (三本 さんぼん, 一人 ひとり, 六分 ろっぷん,
// 四月一日 … ついたち), with the sound changes a dictionary of single words does not make when it
// reads the number and the counter apart. before is the text in front of the word (a day of a
// month reads ついたち). Nothing for any other word.
std::optional<QString> counterReading(const QString& word, const QString& before);

} // namespace kakitori
