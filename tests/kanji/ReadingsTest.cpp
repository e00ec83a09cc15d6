/*
 * Tests how readings are proposed for a row's words: from a ReadingSource asked with the whole
 * sentence and the word's span, from counter and plain-number rules, from whole-word lists, and
 * from MecabReadings. proposedReading and missingReadings consider only word fields that hold
 * kanji and have no reading yet. Tests using MecabReadings skip themselves when it reports a
 * reason it is unavailable.
 */
#include "kanji/Readings.h"
#include "kanji/CounterReadings.h"
#include "kanji/MecabReadings.h"
#include "kanji/WholeWordReadings.h"

#include "TestRows.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace kakitori;

namespace {

// Answers from a table keyed by the sentence and the word's place in it, so a test sees which
// sentence a word was read in.
class FixedReadings : public ReadingSource {
public:
    // Keyed by sentence, start and length, so a lookup succeeds only when the caller passes the
    // exact span within the exact sentence.
    std::map<std::tuple<QString, qsizetype, qsizetype>, QString> answers;

    QString readingOf(const QString& sentence, qsizetype start, qsizetype length) const override
    {
        const auto found = answers.find({sentence, start, length});
        // An unknown span gives an empty string, which the proposal test expects to see as an
        // empty reading.
        return found == answers.end() ? QString() : found->second;
    }
};
// A rule's answer against the expected reading; nullptr expects no answer.
void expectReading(const std::optional<QString>& reading, const char16_t* expected)
{
    // Compares as std::string so a failure prints both texts. A missing reading prints as "(none)"
    // rather than failing inside value().
    if (expected)
        EXPECT_EQ(reading.value_or(QStringLiteral("(none)")).toStdString(),
                  QString::fromUtf16(expected).toStdString());
    else
        EXPECT_FALSE(reading.has_value()) << reading->toStdString();
}

} // namespace

TEST(ProposedReadings, WordsAreReadInTheirWholeSentence)
{
    FixedReadings source;
    // "今日は遠足の日です。" with 今日 at 0 and 遠足 at 3.
    source.answers[{QStringLiteral("今日は遠足の日です。"), 0, 2}] = QStringLiteral("きょう");
    source.answers[{QStringLiteral("今日は遠足の日です。"), 3, 2}] = QStringLiteral("えんそく");
    // The sentence is the row's texts run together, with the empty reading fields adding nothing.
    // That puts 今日 at 0 and 遠足 at 3, the only spans the source answers for.
    const Row row = rowOf({"", "今日", "", "は", "遠足", "", "の日です。"});
    EXPECT_EQ(proposedReading(row, RowField::FirstWord, source), QStringLiteral("きょう"));
    EXPECT_EQ(proposedReading(row, RowField::SecondWord, source), QStringLiteral("えんそく"));
}

TEST(ProposedReadings, OnlyWordsWithKanjiAndNoReadingAreProposedFor)
{
    Page page;
    page.rows[0] = rowOf({"", "えんぴつ", "", "を", "", "", "かう。"}); // kana only
    page.rows[1] = rowOf({"", "花", "はな", "", "", "", "がさく。"});   // has a reading
    page.rows[2] = rowOf({"あかい", "花", "", "と", "空", "", ""});     // both missing
    page.rows[3] = rowOf({"", "", "", "", "", "", "雨がふる。"});       // kanji in plain text only
    page.rows[4] = rowOf({"", "々", "", "", "", "", ""});               // no kanji a grade teaches
    // Only row 3 qualifies. Kana-only words, words that already have a reading, kanji outside the
    // word fields and kanji no grade teaches are all passed over, and row 3's two words come back
    // in field order.
    const QList<MissingReading> missing = missingReadings(page);
    ASSERT_EQ(missing.size(), 2);
    EXPECT_EQ(missing[0].row, 3);
    EXPECT_EQ(missing[0].word, RowField::FirstWord);
    EXPECT_EQ(missing[1].row, 3);
    EXPECT_EQ(missing[1].word, RowField::SecondWord);

    FixedReadings source;
    source.answers[{QStringLiteral("あかい花と空"), 3, 1}] = QStringLiteral("はな");
    // Proposals keep one entry for each missing word even when the source has no answer, so they
    // line up with missingReadings by index.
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
    // Cases cover sound changes such as いっぽん and さんぼん and special forms such as ひとり and はつか. 一日
    // reads ついたち only after a month. A bare number or a word that is not a number gives no answer.
    const Case cases[] = {
        {u"三本", u"", u"さんぼん"},
        {u"一本", u"", u"いっぽん"},
        {u"十本", u"", u"じゅっぽん"},
        {u"何本", u"", u"なんぼん"},
        {u"百本", u"", u"ひゃっぽん"},
        {u"二本", u"", u"にほん"},
        {u"一人", u"", u"ひとり"},
        {u"二人", u"", u"ふたり"},
        {u"四人", u"", u"よにん"},
        {u"三十人", u"", u"さんじゅうにん"},
        {u"一日", u"四月", u"ついたち"},
        {u"一日", u"", u"いちにち"},
        {u"二十日", u"", u"はつか"},
        {u"十四日", u"", u"じゅうよっか"},
        {u"九時", u"", u"くじ"},
        {u"四時", u"", u"よじ"},
        {u"七月", u"", u"しちがつ"},
        {u"四月", u"", u"しがつ"},
        {u"三階", u"", u"さんがい"},
        {u"六分", u"", u"ろっぷん"},
        {u"四分", u"", u"よんぷん"},
        {u"一丁目", u"", u"いっちょうめ"},
        {u"三百円", u"", u"さんびゃくえん"},
        {u"八百", u"", nullptr},
        {u"一週間", u"", u"いっしゅうかん"},
        {u"一か月", u"", u"いっかげつ"},
        {u"六ヶ月", u"", u"ろっかげつ"},
        {u"一着", u"", u"いっちゃく"},
        {u"一歩", u"", u"いっぽ"},
        {u"三歩", u"", u"さんぽ"},
        {u"一晩", u"", u"ひとばん"},
        {u"四時間", u"", u"よじかん"},
        {u"三千人", u"", u"さんぜんにん"},
        {u"一万円", u"", u"いちまんえん"},
        {u"日本", u"", nullptr},
        {u"人", u"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        expectReading(counterReading(QString::fromUtf16(c.word), QString::fromUtf16(c.before)),
                      c.reading);
    }
}

TEST(CounterReadings, NumbersStandingAloneTakeTheirSoundChanges)
{
    struct Case {
        const char16_t* word;
        const char16_t* after;
        const char16_t* reading; // nullptr: not a number
    };
    // The text after the number decides the form. A following ぴ or ぽ, or さつ for some digits, gives
    // the small-tsu form, and a following つ gives the native form; for example, before さつ 六 stays
    // ろく but 八 becomes はっ.
    const Case cases[] = {
        {u"三百", u"メートル", u"さんびゃく"},
        {u"六百", u"", u"ろっぴゃく"},
        {u"八百", u"", u"はっぴゃく"},
        {u"三千", u"", u"さんぜん"},
        {u"八千", u"", u"はっせん"},
        {u"二百", u"", u"にひゃく"},
        {u"三万", u"", u"さんまん"},
        {u"一万二千", u"", u"いちまんにせん"},
        {u"一", u"ぴきいます", u"いっ"},
        {u"六", u"ぽんある", u"ろっ"},
        {u"三", u"びきいる", u"さん"},
        {u"八", u"さつ", u"はっ"},
        {u"六", u"さつ", u"ろく"},
        {u"一", u"と二", u"いち"},
        {u"一", u"つください", u"ひと"},
        {u"九", u"つある", u"ここの"},
        {u"万", u"", nullptr},
        {u"何", u"", nullptr},
        {u"百人", u"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString() + " " +
                     QString::fromUtf16(c.after).toStdString());
        expectReading(plainNumberReading(QString::fromUtf16(c.word), QString::fromUtf16(c.after)),
                      c.reading);
    }
}

TEST(WholeWordReadings, APartOfAWholeWordTakesItsShareOfTheReading)
{
    // Comment lines are skipped, and lines with a katakana reading, no kanji or no reading at all
    // are dropped, leaving 7 of the 10 entries.
    const QList<WholeWord> words = parseWholeWords(QStringLiteral(
        "# comment\n今朝\tけさ\n父さん\tとうさん\n菜の花\tなのはな\n手伝う\tてつだう\n"
        "お巡りさん\tおまわりさん\n大人\tおとな\n真っ赤\tまっか\n"
        "花\tハナ\nかな\tかな\n六\n"));
    ASSERT_EQ(words.size(), 7) << "katakana readings, words without kanji and lone words go";
    struct Case {
        const char16_t* sentence;
        qsizetype start;
        qsizetype length;
        const char16_t* reading; // nullptr: no word of the list fits
    };
    // A span gets a reading only when a listed word surrounds it in the sentence, and the span
    // takes its characters' part of that reading. So 父 inside お父さん reads とう, while 手伝 alone gets
    // nothing because the verb ending is missing.
    const Case cases[] = {
        {u"今朝は早くおきた。", 0, 2, u"けさ"},
        {u"お父さんと出かける。", 1, 1, u"とう"},
        {u"父と出かける。", 0, 1, nullptr}, // 父 alone is not 父さん
        {u"菜の花がさく。", 0, 1, u"な"},
        {u"菜の花がさく。", 0, 3, u"なのはな"},
        {u"母を手伝って", 2, 2, u"てつだ"},
        {u"手伝", 0, 2, nullptr}, // a verb without its ending is no verb
        {u"お巡りさんに聞く。", 1, 1, u"まわ"},
        {u"大人しい犬だ。", 0, 2, u"おとな"},
        {u"真っ赤な夕日", 0, 3, u"まっか"},
        {u"今朝", 0, 1, nullptr},           // half of a whole word has no reading of its own
        {u"大人数で行く。", 0, 3, nullptr}, // a longer word is not the listed one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.sentence).toStdString());
        expectReading(wholeWordReading(words, QString::fromUtf16(c.sentence), c.start, c.length),
                      c.reading);
    }
}

// Every line of the compiled-in word lists is a word children are given: none is dropped as
// unreadable, each reads as itself, and the school readings read so in their own sentence.
TEST(WholeWordReadings, EveryListedWordIsReadAsListed)
{
    // Each non-comment line of both resource lists must survive parsing and read back as listed
    // from schoolWholeWords() when the whole word is asked for.
    for (const QString& name : {QStringLiteral(":/kanji/special_readings.txt"),
                                QStringLiteral(":/kanji/school_readings.txt")}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        QStringList lines;
        for (const QString& line : text.split(u'\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
                lines.append(line);
        const QList<WholeWord> words = parseWholeWords(text);
        EXPECT_EQ(words.size(), lines.size()) << name.toStdString() << ": a line was dropped";
        for (const WholeWord& word : words) {
            SCOPED_TRACE(word.written.toStdString());
            EXPECT_EQ(wholeWordReading(schoolWholeWords(), word.written, 0, word.written.size())
                          .value_or(QStringLiteral("(none)")),
                      word.reading);
        }
    }

    // The second half needs MecabReadings, so it runs only when that reports no reason it is
    // unavailable.
    const MecabReadings& mecab = MecabReadings::shared();
    if (!mecab.unavailableReason().isEmpty())
        GTEST_SKIP() << mecab.unavailableReason().toStdString();
    QFile school(QStringLiteral(":/kanji/school_readings.txt"));
    ASSERT_TRUE(school.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(school.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (line.startsWith(u'#') || f.size() < 2)
            continue;
        SCOPED_TRACE(line.toStdString());
        ASSERT_EQ(f.size(), 3) << "each school reading carries its sentence";
        // The word as a row holds it: its kanji, the kana behind them left in the sentence.
        QString word = f[0];
        // Trailing characters that wantsReading rejects are chopped from the word, and the reading
        // is cut by the same count. This assumes each trailing character stands for one character
        // of the reading.
        while (!word.isEmpty() && !wantsReading(word.right(1)))
            word.chop(1);
        QString reading = f[1];
        reading.chop(f[0].size() - word.size());
        // Only the first place the word appears in the example sentence is checked.
        const qsizetype at = f[2].indexOf(word);
        ASSERT_GE(at, 0) << "the sentence holds the word";
        EXPECT_EQ(mecab.readingOf(f[2], at, word.size()), reading);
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
    // Starts and lengths count UTF-16 units of the sentence; for example, 遠足 sits at 4 in
    // きょうは遠足の日です。 after four kana. The 中 cases show that its reading depends on the word before
    // it.
    const Case cases[] = {
        {u"compound", u"きょうは遠足の日です。", 4, 2, u"えんそく"},
        {u"special reading in context", u"今日はいい天気。", 0, 2, u"きょう"},
        {u"okurigana left outside", u"はやく走る。", 3, 1, u"はし"},
        {u"conjugated verb", u"パンを買って帰る。", 3, 1, u"か"},
        {u"counter with its okurigana", u"みかんを一つください。", 4, 1, u"ひと"},
        {u"word of two dictionary entries", u"三人であそぶ。", 0, 2, u"さんにん"},
        {u"a kanji cut out of a compound is read alone", u"遠足", 0, 1, u"とお"},
        {u"katakana reading becomes hiragana", u"学校へ行く。", 0, 2, u"がっこう"},
        {u"special reading of the whole word", u"母を手伝ってあげる。", 2, 2, u"てつだ"},
        {u"school reading over the dictionary's", u"大勢であそぶ。", 0, 2, u"おおぜい"},
        {u"number alone", u"六百メートル走る。", 0, 2, u"ろっぴゃく"},
        {u"中 after a span of time", u"日曜日は一日中本を読んだ。", 4, 3, u"いちにちじゅう"},
        {u"中 after a counted night", u"一晩中雨だった。", 0, 3, u"ひとばんじゅう"},
        {u"中 after a place", u"学校中をさがした。", 0, 3, u"がっこうじゅう"},
        {u"中 after an activity", u"今は授業中です。", 2, 3, u"じゅぎょうちゅう"},
        {u"中 after a part of the day", u"午前中に行く。", 0, 3, u"ごぜんちゅう"},
        {u"中 inside a word", u"せ中がかゆい。", 1, 1, u"なか"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(mecab.readingOf(QString::fromUtf16(c.sentence), c.start, c.length),
                  QString::fromUtf16(c.reading));
    }
    // Nonsense asks give nothing, never a crash.
    EXPECT_TRUE(mecab.readingOf(QStringLiteral("花"), 0, 5).isEmpty());
    // Spans past the end, negative starts and empty sentences must all come back empty.
    EXPECT_TRUE(mecab.readingOf(QStringLiteral("花"), -1, 1).isEmpty());
    EXPECT_TRUE(mecab.readingOf(QString(), 0, 0).isEmpty());
}
