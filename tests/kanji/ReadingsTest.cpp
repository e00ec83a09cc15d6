#include "kanji/CounterReadings.h"
#include "kanji/MecabReadings.h"
#include "kanji/Readings.h"

#include "TestRows.h"

#include <gtest/gtest.h>

#include <map>

using namespace kakitori;

namespace {

// Answers from a table keyed by the sentence and the word's place in it, so a test sees which
// sentence a word was read in.
class FixedReadings : public ReadingSource {
public:
    std::map<std::tuple<QString, qsizetype, qsizetype>, QString> answers;

    QString readingOf(const QString& sentence, qsizetype start, qsizetype length) const override
    {
        const auto found = answers.find({sentence, start, length});
        return found == answers.end() ? QString() : found->second;
    }
};


} // namespace

TEST(ProposedReadings, WordsAreReadInTheirWholeSentence)
{
    FixedReadings source;
    // "今日は遠足の日です。" with 今日 at 0 and 遠足 at 3.
    source.answers[{QStringLiteral("今日は遠足の日です。"), 0, 2}] = QStringLiteral("きょう");
    source.answers[{QStringLiteral("今日は遠足の日です。"), 3, 2}] = QStringLiteral("えんそく");
    const Row row = rowOf({"", "今日", "", "は", "遠足", "", "の日です。"});
    EXPECT_EQ(proposedReading(row, RowField::FirstWord, source), QStringLiteral("きょう"));
    EXPECT_EQ(proposedReading(row, RowField::SecondWord, source), QStringLiteral("えんそく"));
}

TEST(ProposedReadings, OnlyWordsWithKanjiAndNoReadingAreProposedFor)
{
    Page page;
    page.rows[0] = rowOf({"", "えんぴつ", "", "を", "", "", "かう。"}); // kana only
    page.rows[1] = rowOf({"", "花", "はな", "", "", "", "がさく。"});     // has a reading
    page.rows[2] = rowOf({"あかい", "花", "", "と", "空", "", ""});       // both missing
    page.rows[3] = rowOf({"", "", "", "", "", "", "雨がふる。"}); // kanji in plain text only
    page.rows[4] = rowOf({"", "々", "", "", "", "", ""}); // no kanji a grade teaches
    const QList<MissingReading> missing = missingReadings(page);
    ASSERT_EQ(missing.size(), 2);
    EXPECT_EQ(missing[0].row, 3);
    EXPECT_EQ(missing[0].word, RowField::FirstWord);
    EXPECT_EQ(missing[1].row, 3);
    EXPECT_EQ(missing[1].word, RowField::SecondWord);

    FixedReadings source;
    source.answers[{QStringLiteral("あかい花と空"), 3, 1}] = QStringLiteral("はな");
    const QList<ProposedReading> proposals = proposeMissingReadings(page, source);
    ASSERT_EQ(proposals.size(), 2);
    EXPECT_EQ(proposals[0].reading, QStringLiteral("はな"));
    EXPECT_TRUE(proposals[1].reading.isEmpty()); // the source has nothing for 空 here
}

TEST(CounterReadings, NumbersWithCountersTakeTheirSoundChanges)
{
    struct Case {
        const char16_t* word;
        const char16_t* before;
        const char16_t* reading; // nullptr: not a number with a counter
    };
    const Case cases[] = {
        {u"三本", u"", u"さんぼん"},     {u"一本", u"", u"いっぽん"},
        {u"十本", u"", u"じゅっぽん"},   {u"何本", u"", u"なんぼん"},
        {u"百本", u"", u"ひゃっぽん"},   {u"二本", u"", u"にほん"},
        {u"一人", u"", u"ひとり"},       {u"二人", u"", u"ふたり"},
        {u"四人", u"", u"よにん"},       {u"三十人", u"", u"さんじゅうにん"},
        {u"一日", u"四月", u"ついたち"}, {u"一日", u"", u"いちにち"},
        {u"二十日", u"", u"はつか"},     {u"十四日", u"", u"じゅうよっか"},
        {u"九時", u"", u"くじ"},         {u"四時", u"", u"よじ"},
        {u"七月", u"", u"しちがつ"},     {u"四月", u"", u"しがつ"},
        {u"三階", u"", u"さんがい"},     {u"六分", u"", u"ろっぷん"},
        {u"四分", u"", u"よんぷん"},     {u"一丁目", u"", u"いっちょうめ"},
        {u"三百円", u"", u"さんびゃくえん"}, {u"八百", u"", nullptr},
        {u"日本", u"", nullptr},         {u"人", u"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        const auto reading =
            counterReading(QString::fromUtf16(c.word), QString::fromUtf16(c.before));
        if (c.reading)
            EXPECT_EQ(reading.value_or(QStringLiteral("(none)")), QString::fromUtf16(c.reading));
        else
            EXPECT_FALSE(reading.has_value());
    }
}

TEST(MecabReadings, ReadsWordsAsTheyStandInTheSentence)
{
    const MecabReadings& mecab = MecabReadings::shared();
    if (!mecab.unavailableReason().isEmpty())
        GTEST_SKIP() << mecab.unavailableReason().toStdString();
    struct Case {
        const char16_t* name;
        const char16_t* sentence;
        qsizetype start;
        qsizetype length;
        const char16_t* reading;
    };
    const Case cases[] = {
        {u"compound", u"きょうは遠足の日です。", 4, 2, u"えんそく"},
        {u"special reading in context", u"今日はいい天気。", 0, 2, u"きょう"},
        {u"okurigana left outside", u"はやく走る。", 3, 1, u"はし"},
        {u"conjugated verb", u"パンを買って帰る。", 3, 1, u"か"},
        {u"counter with its okurigana", u"みかんを一つください。", 4, 1, u"ひと"},
        {u"word of two dictionary entries", u"三人であそぶ。", 0, 2, u"さんにん"},
        {u"a kanji cut out of a compound is read alone", u"遠足", 0, 1, u"とお"},
        {u"katakana reading becomes hiragana", u"学校へ行く。", 0, 2, u"がっこう"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(mecab.readingOf(QString::fromUtf16(c.sentence), c.start, c.length),
                  QString::fromUtf16(c.reading));
    }
    // Nonsense asks give nothing, never a crash.
    EXPECT_TRUE(mecab.readingOf(QStringLiteral("花"), 0, 5).isEmpty());
    EXPECT_TRUE(mecab.readingOf(QStringLiteral("花"), -1, 1).isEmpty());
    EXPECT_TRUE(mecab.readingOf(QString(), 0, 0).isEmpty());
}
