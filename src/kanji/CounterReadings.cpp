#include "kanji/CounterReadings.h"

#include <QStringList>

#include <array>

namespace kakitori {

namespace {

struct Counter {
    const char16_t* kanji;
    const char16_t* reading;
    const char16_t* afterGeminate; // after いっ, ろっ, はっ, じゅっ, ひゃっ
    const char16_t* afterVoicing;  // after さん and なん
    const char16_t* geminatingDigits;
};

// The counters of school sentences, longest first where one begins another.
constexpr std::array kCounters = {
    Counter{u"丁目", u"ちょうめ", u"ちょうめ", u"ちょうめ", u"一八十"},
    Counter{u"週間", u"しゅうかん", u"しゅうかん", u"しゅうかん", u"一八十"},
    Counter{u"時間", u"じかん", u"じかん", u"じかん", u""},
    Counter{u"か月", u"かげつ", u"かげつ", u"かげつ", u"一六八十百"},
    Counter{u"ヶ月", u"かげつ", u"かげつ", u"かげつ", u"一六八十百"},
    Counter{u"カ月", u"かげつ", u"かげつ", u"かげつ", u"一六八十百"},
    Counter{u"週", u"しゅう", u"しゅう", u"しゅう", u"一八十"},
    Counter{u"着", u"ちゃく", u"ちゃく", u"ちゃく", u"一八十"},
    Counter{u"歩", u"ほ", u"ぽ", u"ぽ", u"一六八十百"},
    Counter{u"晩", u"ばん", u"ばん", u"ばん", u""},
    Counter{u"本", u"ほん", u"ぽん", u"ぼん", u"一六八十百"},
    Counter{u"匹", u"ひき", u"ぴき", u"びき", u"一六八十百"},
    Counter{u"杯", u"はい", u"ぱい", u"ばい", u"一六八十百"},
    Counter{u"分", u"ふん", u"ぷん", u"ぷん", u"一六八十百"},
    Counter{u"階", u"かい", u"かい", u"がい", u"一六八十"},
    Counter{u"軒", u"けん", u"けん", u"げん", u"一六八十"},
    Counter{u"足", u"そく", u"そく", u"ぞく", u"一八十"},
    Counter{u"回", u"かい", u"かい", u"かい", u"一六八十"},
    Counter{u"個", u"こ", u"こ", u"こ", u"一六八十"},
    Counter{u"冊", u"さつ", u"さつ", u"さつ", u"一八十"},
    Counter{u"才", u"さい", u"さい", u"さい", u"一八十"},
    Counter{u"歳", u"さい", u"さい", u"さい", u"一八十"},
    Counter{u"頭", u"とう", u"とう", u"とう", u"一八十"},
    Counter{u"点", u"てん", u"てん", u"てん", u"一六八十"},
    Counter{u"台", u"だい", u"だい", u"だい", u""},
    Counter{u"枚", u"まい", u"まい", u"まい", u""},
    Counter{u"番", u"ばん", u"ばん", u"ばん", u""},
    Counter{u"度", u"ど", u"ど", u"ど", u""},
    Counter{u"年", u"ねん", u"ねん", u"ねん", u""},
    Counter{u"円", u"えん", u"えん", u"えん", u""},
    Counter{u"人", u"にん", u"にん", u"にん", u""},
    Counter{u"時", u"じ", u"じ", u"じ", u""},
    Counter{u"月", u"がつ", u"がつ", u"がつ", u""},
    Counter{u"日", u"にち", u"にち", u"にち", u""},
};

const QString kDigits = QStringLiteral("一二三四五六七八九");
const QStringList kDigitReadings = {
    QStringLiteral("いち"), QStringLiteral("に"),   QStringLiteral("さん"),
    QStringLiteral("よん"), QStringLiteral("ご"),   QStringLiteral("ろく"),
    QStringLiteral("なな"), QStringLiteral("はち"), QStringLiteral("きゅう")};

// A number of kanji digits below 10000 (二十三, 三百, 千五) as read aloud; empty when the text is
// no such number.
QString belowTenThousand(const QString& number)
{
    if (number == QStringLiteral("何"))
        return QStringLiteral("なん");
    struct Place {
        QChar kanji;
        QString one;
        std::array<const char16_t*, 9> changed; // by digit, nullptr where regular
    };
    const std::array<Place, 3> places = {
        Place{u'千',
              QStringLiteral("せん"),
              {nullptr, nullptr, u"さんぜん", nullptr, nullptr, nullptr, nullptr, u"はっせん",
               nullptr}},
        Place{u'百',
              QStringLiteral("ひゃく"),
              {nullptr, nullptr, u"さんびゃく", nullptr, nullptr, u"ろっぴゃく", nullptr,
               u"はっぴゃく", nullptr}},
        Place{u'十', QStringLiteral("じゅう"), {}},
    };
    QString reading;
    qsizetype i = 0;
    for (const Place& place : places) {
        int digit = -1;
        if (i < number.size() && kDigits.contains(number[i]) && i + 1 < number.size() &&
            number[i + 1] == place.kanji) {
            digit = int(kDigits.indexOf(number[i]));
            i += 2;
        } else if (i < number.size() && number[i] == place.kanji) {
            i += 1;
        } else {
            continue;
        }
        if (digit <= 0)
            reading += place.one;
        else if (place.changed[digit])
            reading += QString::fromUtf16(place.changed[digit]);
        else
            reading += kDigitReadings[digit] + place.one;
    }
    if (i < number.size() && kDigits.contains(number[i]))
        reading += kDigitReadings[kDigits.indexOf(number[i++])];
    return i == number.size() ? reading : QString();
}

// A number of kanji digits below a hundred million (三万五千, 八千) as read aloud; empty when the
// text is no such number. 万 changes no sound: 三万 is さんまん.
QString numberReading(const QString& number)
{
    const qsizetype man = number.indexOf(u'万');
    if (man < 0)
        return belowTenThousand(number);
    const QString high = belowTenThousand(number.left(man));
    const QString low = number.mid(man + 1);
    if (high.isEmpty() || (!low.isEmpty() && belowTenThousand(low).isEmpty()))
        return {};
    return high + QStringLiteral("まん") + belowTenThousand(low);
}

// いち → いっ and the like: a number before a counter that doubles its first consonant.
QString geminated(const QString& reading)
{
    for (const auto& [plain, doubled] :
         {std::pair{u"いち", u"いっ"}, std::pair{u"ろく", u"ろっ"}, std::pair{u"はち", u"はっ"},
          std::pair{u"じゅう", u"じゅっ"}, std::pair{u"ひゃく", u"ひゃっ"}}) {
        const QString p = QString::fromUtf16(plain);
        if (reading.endsWith(p))
            return reading.chopped(p.size()) + QString::fromUtf16(doubled);
    }
    return reading;
}

const std::array<const char16_t*, 10> kDaysOfMonth = {u"ついたち", u"ふつか", u"みっか", u"よっか",
                                                      u"いつか",   u"むいか", u"なのか", u"ようか",
                                                      u"ここのか", u"とおか"};

// The readings the rules of counters do not make: 一人 and 二人, the days of the month, and
// the short forms of four, seven and nine before some counters.
std::optional<QString> specialReading(const QString& number, const Counter& c,
                                      const QString& before)
{
    const QString counter = QString::fromUtf16(c.kanji);
    const QString unit = QString::fromUtf16(c.reading);
    const QString lead = numberReading(number.chopped(1)); // the number less its last digit
    if (counter == QStringLiteral("人") &&
        (number == QStringLiteral("一") || number == QStringLiteral("二")))
        return number == QStringLiteral("一") ? QStringLiteral("ひとり") : QStringLiteral("ふたり");
    if (counter == QStringLiteral("晩") &&
        (number == QStringLiteral("一") || number == QStringLiteral("二")))
        return number == QStringLiteral("一") ? QStringLiteral("ひとばん")
                                              : QStringLiteral("ふたばん");
    if (counter == QStringLiteral("日")) {
        if (number == QStringLiteral("二十"))
            return QStringLiteral("はつか");
        const qsizetype day = number == QStringLiteral("十") ? 9 : kDigits.indexOf(number);
        // 一日 alone is a day's length (いちにち, by the rules); after a month it is the first.
        if (day > 0 || (day == 0 && before.endsWith(u'月')))
            return QString::fromUtf16(kDaysOfMonth[day]);
        if (number.endsWith(u'四'))
            return lead + QStringLiteral("よっか");
        if (number.endsWith(u'九'))
            return lead + QStringLiteral("くにち");
        return std::nullopt;
    }
    static const QStringList shortFour = {QStringLiteral("人"), QStringLiteral("時"),
                                          QStringLiteral("時間"), QStringLiteral("年"),
                                          QStringLiteral("円")};
    if (number.endsWith(u'四') && shortFour.contains(counter))
        return lead + u'よ' + unit;
    if (counter == QStringLiteral("時") || counter == QStringLiteral("時間") ||
        counter == QStringLiteral("月")) {
        if (number == QStringLiteral("四") && counter == QStringLiteral("月"))
            return QStringLiteral("しがつ");
        if (number.endsWith(u'七'))
            return lead + QStringLiteral("しち") + unit;
        if (number.endsWith(u'九'))
            return lead + u'く' + unit;
    }
    return std::nullopt;
}

// Counters written in kana after a number in kanji (一ぴき, 六こ, 八さつ) and the digits they
// double; a counter beginning with ぱ, ぴ, ぷ, ぺ or ぽ doubles every digit that can double.
struct KanaCounter {
    const char16_t* kana;
    const char16_t* geminatingDigits;
};
constexpr std::array kKanaCounters = {
    KanaCounter{u"かげつ", u"一六八十百"}, KanaCounter{u"かい", u"一六八十百"},
    KanaCounter{u"けん", u"一六八十百"},   KanaCounter{u"こ", u"一六八十百"},
    KanaCounter{u"さつ", u"一八十"},       KanaCounter{u"さい", u"一八十"},
    KanaCounter{u"そく", u"一八十"},       KanaCounter{u"ちょう", u"一八十"},
    KanaCounter{u"てん", u"一六八十百"},   KanaCounter{u"とう", u"一八十"},
};

bool doublesBefore(const QString& after, QChar last)
{
    if (after.isEmpty())
        return false;
    if (QStringLiteral("ぱぴぷぺぽ").contains(after[0]))
        return QStringLiteral("一六八十百").contains(last);
    for (const KanaCounter& k : kKanaCounters)
        if (after.startsWith(QString::fromUtf16(k.kana)))
            return QString::fromUtf16(k.geminatingDigits).contains(last);
    return false;
}

} // namespace

std::optional<QString> plainNumberReading(const QString& word, const QString& after)
{
    const QString reading = numberReading(word);
    if (reading.isEmpty() || word == QStringLiteral("何"))
        return std::nullopt;
    // Counting things with つ takes the native numbers (一つ ひとつ … 九つ ここのつ).
    static const std::array<const char16_t*, 9> kNative = {
        u"ひと", u"ふた", u"みっ", u"よっ", u"いつ", u"むっ", u"なな", u"やっ", u"ここの"};
    if (after.startsWith(u'つ') && word.size() == 1 && kDigits.contains(word[0]))
        return QString::fromUtf16(kNative[kDigits.indexOf(word[0])]);
    return doublesBefore(after, word.back()) ? geminated(reading) : reading;
}

std::optional<QString> counterReading(const QString& word, const QString& before)
{
    for (const Counter& c : kCounters) {
        const QString counter = QString::fromUtf16(c.kanji);
        if (!word.endsWith(counter) || word.size() == counter.size())
            continue;
        const QString number = word.chopped(counter.size());
        const QString reading = numberReading(number);
        if (reading.isEmpty())
            return std::nullopt;
        if (const auto special = specialReading(number, c, before))
            return special;
        const QChar last = number.back();
        if (QString::fromUtf16(c.geminatingDigits).contains(last))
            return geminated(reading) + QString::fromUtf16(c.afterGeminate);
        if (last == u'三' || last == u'何' || (last == u'四' && counter == QStringLiteral("分")))
            return reading + QString::fromUtf16(c.afterVoicing);
        return reading + QString::fromUtf16(c.reading);
    }
    return std::nullopt;
}

} // namespace kakitori
