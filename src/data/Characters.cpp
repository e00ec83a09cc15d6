#include "data/Characters.h"

#include "data/Cp932.h"

namespace kakitori {

QStringList characters(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        out.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return out;
}

int characterCount(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    return count;
}

bool isFullWidth(char32_t c)
{
    // Below U+1100 the characters the old code page stores in two bytes (Greek, Cyrillic, ×, ÷,
    // °, §) are full-width on paper too.
    if (c < 0x1100)
        return c >= 0x80 && encodeCp932(QString::fromUcs4(&c, 1)).bytes.size() == 2;
    if (c >= 0xFF61 && c <= 0xFFDC) // half-width katakana and Hangul
        return false;
    if (c >= 0xFFE8 && c <= 0xFFEE)
        return false;
    return true;
}

bool isFullWidth(const QString& character)
{
    return !character.isEmpty() && isFullWidth(char32_t(character.toUcs4().value(0)));
}

} // namespace kakitori
