/*
 * Tests finding kanji by reading: the wildcards of matchesPattern, searchReadings over the
 * built-in grade tables, and how typed input is converted or refused. searchReadings turns
 * katakana, including half-width forms, into hiragana before matching. It reports romaji or an
 * unclosed bracket as an error with no matches. Results are ordered by grade and contain no header
 * rows.
 */
#include "kanji/ReadingSearch.h"

#include <gtest/gtest.h>

using namespace kakitori;

TEST(ReadingSearch, WildcardPatterns)
{
    // In patterns, * matches any run, ? one character, # one digit, [..] a set or range and [!..]
    // its complement. A bracket left unclosed matches nothing. Matching covers the whole text, so
    // "が?" fails on "が", and it is kana-exact, so katakana does not match hiragana.
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"がく", "がく*", true},     {"がっ", "が?", true},       {"が", "が?", false},
        {"かい", "*い", true},       {"か1", "か#", true},        {"かい", "か#", false},
        {"かい", "[かき]い", true},  {"けい", "[かき]い", false}, {"けい", "[!かき]い", true},
        {"かい", "[あ-こ]い", true}, {"カイ", "かい", false},     {"かい", "[かい", false},
        {"かい", "[!", false},       {"かい", "か**い", true},    {"かいい", "*い*い", true},
        {"かい", "*い*い", false},   {"か]", "[]]", false},       {"", "*", true},
        {"まな（", "まな*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)),
                  c.matches)
            << c.text << " ~ " << c.pattern;
}

// A search matches readings that start with the text, and each match's tooltip shows the other
// kind of reading; for example, on-reading がく finds 学 with the tooltip まな（ぶ）.
TEST(ReadingSearch, FindsKanjiByTheStartOfTheirReading)
{
    const GradeTables& tables = GradeTables::builtIn();
    const QList<ReadingMatch> gaku =
        searchReadings(tables, ReadingKind::On, QStringLiteral("がく")).matches;
    ASSERT_FALSE(gaku.isEmpty());
    EXPECT_EQ(gaku.first().kanji, QStringLiteral("学"));
    EXPECT_EQ(gaku.first().tooltip, QStringLiteral("まな（ぶ）"));
    EXPECT_EQ(gaku.first().grade, 1);

    const QList<ReadingMatch> mana =
        searchReadings(tables, ReadingKind::Kun, QStringLiteral("まな")).matches;
    ASSERT_FALSE(mana.isEmpty());
    EXPECT_EQ(mana.first().kanji, QStringLiteral("学"));
    EXPECT_EQ(mana.first().tooltip, QStringLiteral("がく"));

    EXPECT_EQ(searchReadings(tables, ReadingKind::On, QStringLiteral("し")).matches.size(), 121);
    EXPECT_TRUE(
        searchReadings(tables, ReadingKind::On, QStringLiteral("しょうが")).matches.isEmpty());
    for (const ReadingMatch& m :
         searchReadings(tables, ReadingKind::On, QStringLiteral("あ")).matches)
        EXPECT_NE(m.kanji, QStringLiteral("あ")) << "no header row is a result";

    // Results stand grade by grade in kana order.
    int grade = 0;
    for (const ReadingMatch& m :
         searchReadings(tables, ReadingKind::On, QStringLiteral("か")).matches) {
        EXPECT_GE(m.grade, grade);
        grade = m.grade;
    }
    // An empty search is a prefix of every reading and returns 1071 - 48 = 1023 matches.
    EXPECT_EQ(searchReadings(tables, ReadingKind::On, QString()).matches.size(), 1071 - 48);
}

TEST(ReadingSearch, KatakanaSearchesAsHiragana)
{
    const GradeTables& tables = GradeTables::builtIn();
    struct Case {
        ReadingKind kind;
        const char16_t* text;
        const char16_t* hiragana;
    };
    const Case cases[] = {
        {ReadingKind::On, u"セイ", u"せい"},     {ReadingKind::On, u"ｾｲ", u"せい"},
        {ReadingKind::On, u"ガク", u"がく"},     {ReadingKind::On, u"ｶﾞｸ", u"がく"},
        {ReadingKind::On, u"ショウ", u"しょう"}, {ReadingKind::On, u"ｼｮｳ", u"しょう"},
        {ReadingKind::Kun, u"マナ", u"まな"},    {ReadingKind::Kun, u"まナ", u"まな"},
        {ReadingKind::On, u"セ?", u"せ?"},       {ReadingKind::On, u"[カキ]ョ", u"[かき]ょ"},
        {ReadingKind::On, u"ｾ*ｲ", u"せ*い"},
    };
    // Each katakana search must convert to its hiragana form and give the same kanji in the same
    // order as searching that form. Wildcards and brackets pass through the conversion unchanged.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString hiragana = QString::fromUtf16(c.hiragana);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(searchTextAsHiragana(text), hiragana);
        const ReadingSearch search = searchReadings(tables, c.kind, text);
        EXPECT_FALSE(search.error.has_value());
        const ReadingSearch expected = searchReadings(tables, c.kind, hiragana);
        ASSERT_FALSE(expected.matches.isEmpty());
        ASSERT_EQ(search.matches.size(), expected.matches.size());
        for (qsizetype i = 0; i < search.matches.size(); ++i)
            EXPECT_EQ(search.matches[i].kanji, expected.matches[i].kanji);
    }
}

TEST(ReadingSearch, RomajiSaysToTypeKanaAndMatchesNothing)
{
    // Latin letters of either width, even mixed with kana or inside a pattern, give the kana-input
    // message and no matches.
    for (const char16_t* text : {u"sei", u"GAKU", u"せi", u"ｓｅｉ", u"[a-z]*"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        const ReadingSearch search =
            searchReadings(GradeTables::builtIn(), ReadingKind::On, QString::fromUtf16(text));
        EXPECT_EQ(search.error, kReadingInKanaMessage);
        EXPECT_TRUE(search.matches.isEmpty());
    }
    EXPECT_EQ(kReadingInKanaMessage,
              QStringLiteral("読みはひらがなかカタカナで入力してください。"));
}

TEST(ReadingSearch, MalformedPatternSaysSoAndMatchesNothing)
{
    // An unclosed bracket gives an error mentioning "]" and no results, while a closed set such as
    // "[か]" is accepted.
    for (const char* text : {"[", "[!", "か[き"}) {
        SCOPED_TRACE(text);
        const ReadingSearch search =
            searchReadings(GradeTables::builtIn(), ReadingKind::On, QString::fromUtf8(text));
        ASSERT_TRUE(search.error.has_value());
        EXPECT_TRUE(search.error->contains(QStringLiteral("]")));
        EXPECT_TRUE(search.matches.isEmpty());
    }
    EXPECT_FALSE(searchReadings(GradeTables::builtIn(), ReadingKind::On, QStringLiteral("[か]"))
                     .error.has_value());
}

TEST(ReadingSearch, LongRunsOfStarsDoNotBacktrack)
{
    // Each star used to try every split of the rest: 25 stars before a mismatch took seconds.
    const QString stars = QString(1000, QLatin1Char('*'));
    // A thousand stars before a character the text lacks must fail quickly. With 500 "*?" pairs
    // the pattern needs at least 500 characters, so 400 fail and 600 match.
    EXPECT_FALSE(matchesPattern(QString(40, QChar(0x3042)), stars + QStringLiteral("x")));
    QString alternating;
    for (int i = 0; i < 500; ++i)
        alternating += QStringLiteral("*?");
    EXPECT_FALSE(matchesPattern(QString(400, QChar(0x3042)), alternating));
    EXPECT_TRUE(matchesPattern(QString(600, QChar(0x3042)), alternating));
    EXPECT_TRUE(searchReadings(GradeTables::builtIn(), ReadingKind::On, stars + QStringLiteral("x"))
                    .matches.isEmpty());
}
