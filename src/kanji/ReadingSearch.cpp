/*
 * Compiles wildcard text into tokens once, then matches text in one greedy pass that goes back
 * only to the latest star. searchReadings uses this to filter the kana-order table. It widens
 * half-width kana in the search text, turns katakana into hiragana and appends a star so the
 * search acts as a prefix. Each row's on or kun reading is tested on its first three characters
 * only. Romaji or an unclosed bracket stops the search with a message and no matches.
 */
#include "kanji/ReadingSearch.h"

#include "data/KanaText.h"

#include <algorithm>

namespace kakitori {

WildcardPattern::WildcardPattern(const QString& pattern)
{
    for (qsizetype p = 0; p < pattern.size(); ++p) {
        const QChar c = pattern[p];
        if (c == u'*') {
            if (m_tokens.empty() || !std::holds_alternative<Star>(m_tokens.back()))
                m_tokens.emplace_back(Star{}); // "**" is "*"
        } else if (c == u'?') {
            m_tokens.emplace_back(AnyOne{});
        } else if (c == u'#') {
            m_tokens.emplace_back(Digit{});
        } else if (c == u'[') {
            const qsizetype close = pattern.indexOf(u']', p + 1);
            // Clearing the tokens leaves no partial pattern behind; matches then rejects every
            // text because m_error is set.
            if (close < 0) {
                m_error = QStringLiteral("「[」を「]」で閉じてください。");
                m_tokens.clear();
                return;
            }
            // The list is the text between the brackets: "[!あい]" gives list あい with negate set,
            // and "[]" gives an empty list that matches no character.
            QString list = pattern.sliced(p + 1, close - p - 1);
            const bool negate = list.startsWith(u'!');
            if (negate)
                list.remove(0, 1);
            m_tokens.emplace_back(Bracket{list, negate});
            // Moves p onto the closing bracket so the loop's increment continues after it.
            p = close;
        } else {
            m_tokens.emplace_back(Literal{c});
        }
    }
}

bool WildcardPattern::matchesOne(const Token& token, QChar c)
{
    if (std::holds_alternative<AnyOne>(token))
        return true;
    if (std::holds_alternative<Digit>(token))
        return c.isDigit();
    if (const auto* literal = std::get_if<Literal>(&token))
        return literal->c == c;
    const Bracket& bracket = std::get<Bracket>(token);
    const QString& list = bracket.list;
    bool found = false;
    for (qsizetype i = 0; i < list.size() && !found; ++i) {
        // A range needs a character on both sides of "-", compared by UTF-16 code; in "a-" the "-"
        // has nothing after it and is a plain character.
        if (i + 2 < list.size() && list[i + 1] == u'-') {
            found = c >= list[i] && c <= list[i + 2];
            i += 2;
        } else {
            found = c == list[i];
        }
    }
    return found != bracket.negate;
}

bool WildcardPattern::matches(QStringView text) const
{
    if (m_error)
        return false;
    // Greedy matching that remembers only the last "*": when a later part fails, that star takes
    // one more character. Earlier stars never need to, so nothing backtracks exponentially.
    const size_t count = m_tokens.size();
    size_t p = 0;
    qsizetype t = 0;
    std::optional<size_t> star;
    qsizetype starText = 0;
    while (t < text.size()) {
        if (p < count && std::holds_alternative<Star>(m_tokens[p])) {
            star = p++;
            starText = t;
        } else if (p < count && matchesOne(m_tokens[p], text[t])) {
            ++p;
            ++t;
        } else if (star) {
            // For "*い" against "いい", い first matches at 0 and no token is left for the second い,
            // so the star takes one character and い matches at 1.
            p = *star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "せ*" accepts exactly "せ".
    while (p < count && std::holds_alternative<Star>(m_tokens[p]))
        ++p;
    return p == count;
}

bool matchesPattern(const QString& text, const QString& pattern)
{
    return WildcardPattern(pattern).matches(text);
}

namespace {

bool isHalfWidthKana(QChar c)
{
    return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F;
}

// ASCII letters and their full-width forms, as an input method types romaji.
bool isLatinLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= 0xFF21 && u <= 0xFF3A) ||
           (u >= 0xFF41 && u <= 0xFF5A);
}

} // namespace

QString searchTextAsHiragana(const QString& text)
{
    // Only the half-width kana are widened: toFullWidth would widen "*", "?" and "[" too.
    QString wide;
    wide.reserve(text.size());
    // Each run of half-width kana goes to toFullWidth in one piece; every other character, pattern
    // signs included, is copied unchanged.
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && isHalfWidthKana(text[end]))
            ++end;
        if (end > i) {
            wide += toFullWidth(text.sliced(i, end - i));
            i = end;
        } else {
            wide += text[i++];
        }
    }
    return toHiragana(wide);
}

ReadingSearch searchReadings(const GradeTables& tables, ReadingKind kind, const QString& text)
{
    ReadingSearch result;
    // Any ASCII or full-width Latin letter rejects the whole text before a pattern is built.
    if (std::any_of(text.begin(), text.end(), isLatinLetter)) {
        result.error = kReadingInKanaMessage;
        return result;
    }
    // The appended star makes a prefix match: "せ" becomes "せ*". An empty text becomes "*", which
    // matches every non-header row.
    const WildcardPattern pattern(searchTextAsHiragana(text) + u'*');
    result.error = pattern.error();
    if (result.error)
        return result;
    for (const QString& line : tables.kanaOrder()) {
        const auto row = parseKanjiRow(line);
        if (!row || row->isHeader())
            continue;
        const QString& reading = kind == ReadingKind::On ? row->on : row->kun;
        // A reading "せいかつ" is tested as "せいか", so a search with more than three non-wildcard
        // characters can match nothing.
        if (pattern.matches(QStringView(reading).left(3)))
            result.matches.append(
                {row->kanji, kind == ReadingKind::On ? row->kun : row->on, row->grade.toInt()});
    }
    return result;
}

} // namespace kakitori
