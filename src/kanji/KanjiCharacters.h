#pragma once

namespace kakitori {

// Ideographs as a school teaches them: the unified ideographs with their extensions and the
// compatibility ideographs. The iteration mark 々 and 〆 are not kanji a grade teaches.
constexpr bool isKanji(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F);
}

} // namespace kakitori
