#pragma once

#include <QStringList>

namespace kakitori {

// Text as characters: a surrogate pair is one character. Rows are counted, and sheets print,
// character by character.
QStringList characters(const QString& text);
int characterCount(const QString& text);

// Full-width characters (kanji, kana, full-width punctuation and symbols) are turned in a
// vertical-writing font; half-width ones stay upright.
bool isFullWidth(char32_t c);
// The same for a character given as text (its first code point).
bool isFullWidth(const QString& character);

} // namespace kakitori
