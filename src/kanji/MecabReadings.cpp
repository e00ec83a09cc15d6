#include "kanji/MecabReadings.h"

#include "data/KanaText.h"
#include "kanji/CounterReadings.h"
#include "kanji/WholeWordReadings.h"

#include <QStringList>

#include <optional>

#include <mecab.h>

namespace kakitori {

namespace {

// Where Debian puts the IPA dictionary, tried when MeCab's own settings name none that works.
const char* const kIpadicFolders[] = {"-d /var/lib/mecab/dic/ipadic-utf8",
                                      "-d /var/lib/mecab/dic/debian"};

// The reading field of an IPA dictionary entry (katakana), or empty for an unknown word.
QString readingField(const QString& feature)
{
    const QStringList fields = feature.split(u',');
    if (fields.size() < 8 || fields[7] == QStringLiteral("*"))
        return {};
    return fields[7];
}

bool isHiraganaOrKatakana(const QString& text)
{
    return text.isEmpty() || isKanaText(text);
}

// Nouns before which 中 means "all through" and is read じゅう (一日中, 世界中, 学校中): common and
// place nouns, counters of time, and the spans 今日 and 今年. Activities (授業中) and parts of
// a day or week (午前中, 今週中) keep ちゅう.
bool takesJuu(const QString& surface, const QString& feature)
{
    static const QStringList kTimeCounters = {
        QStringLiteral("日"),   QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("週"),
        QStringLiteral("週間"), QStringLiteral("晩"), QStringLiteral("夜"), QStringLiteral("時間")};
    static const QStringList kSpans = {QStringLiteral("今日"), QStringLiteral("今年"),
                                       QStringLiteral("一日"), QStringLiteral("一年")};
    if (feature.startsWith(QStringLiteral("名詞,接尾,助数詞")))
        return kTimeCounters.contains(surface);
    return feature.startsWith(QStringLiteral("名詞,一般")) ||
           feature.startsWith(QStringLiteral("名詞,固有名詞,地域")) || kSpans.contains(surface);
}

} // namespace

struct MecabReadings::Tagger {
    mecab_t* mecab = nullptr;
    ~Tagger()
    {
        if (mecab)
            mecab_destroy(mecab);
    }
};

MecabReadings::MecabReadings() : m_tagger(std::make_unique<Tagger>())
{
    m_tagger->mecab = mecab_new2("");
    for (const char* folder : kIpadicFolders) {
        if (m_tagger->mecab)
            break;
        m_tagger->mecab = mecab_new2(folder);
    }
    if (!m_tagger->mecab)
        m_reason = QStringLiteral("ふりがなの自動入力には MeCab の辞書（mecab-ipadic-utf8）が必要"
                                  "です。ほかの機能はそのまま使えます。");
}

MecabReadings::~MecabReadings() = default;

const MecabReadings& MecabReadings::shared()
{
    static const MecabReadings readings;
    return readings;
}

QString MecabReadings::readingOf(const QString& sentence, qsizetype start, qsizetype length) const
{
    if (!m_tagger->mecab || length <= 0 || start < 0 || start + length > sentence.size())
        return {};
    const QString word = sentence.mid(start, length);
    if (const auto counted = counterReading(word, sentence.left(start)))
        return *counted;
    if (const auto number = plainNumberReading(word, sentence.mid(start + length)))
        return *number;
    if (const auto whole = wholeWordReading(schoolWholeWords(), sentence, start, length))
        return *whole;
    if (length > 1 && word.endsWith(u'中') && juuAfter(sentence, start + length - 1))
        return readingOf(sentence, start, length - 1) + QStringLiteral("じゅう");
    const QByteArray text = sentence.toUtf8();
    const qsizetype begin = sentence.left(start).toUtf8().size();
    const qsizetype end = begin + sentence.mid(start, length).toUtf8().size();
    QString reading = readingInSpan(text, begin, end);
    if (reading.isEmpty()) // the word is part of a longer one: read it alone
        reading = readingInSpan(text.mid(begin, end - begin), 0, end - begin);
    return reading;
}

QList<MecabReadings::Morpheme> MecabReadings::analyse(const QByteArray& text) const
{
    const QMutexLocker lock(&m_mutex);
    QList<Morpheme> morphemes;
    for (const mecab_node_t* node = mecab_sparse_tonode2(m_tagger->mecab, text.constData(),
                                                         static_cast<size_t>(text.size()));
         node; node = node->next)
        if (node->stat == MECAB_NOR_NODE || node->stat == MECAB_UNK_NODE)
            morphemes.append({node->surface - text.constData(), qsizetype(node->length),
                              QString::fromUtf8(node->feature)});
    return morphemes;
}

// Whether the 中 at sentence[at] is a word of its own read じゅう: the analyser reads it as a
// suffix (or takes it for China after a country) behind a noun that takes じゅう. The word ends
// with 中, so where the analyser joins it to the text behind (中本), the text is read again
// without that text.
bool MecabReadings::juuAfter(const QString& sentence, qsizetype at) const
{
    const qsizetype begin = sentence.left(at).toUtf8().size();
    const auto juuIn = [&](const QByteArray& text) -> std::optional<bool> {
        const Morpheme* previous = nullptr;
        const QList<Morpheme> morphemes = analyse(text);
        for (const Morpheme& m : morphemes) {
            if (m.begin == begin) {
                if (m.length != 3)
                    return std::nullopt; // 中 is joined to what follows it
                return previous &&
                       takesJuu(QString::fromUtf8(text.mid(previous->begin, previous->length)),
                                previous->feature);
            }
            if (m.begin > begin)
                return false;
            previous = &m;
        }
        return false;
    };
    if (const std::optional<bool> inSentence = juuIn(sentence.toUtf8()))
        return *inSentence;
    return juuIn(sentence.left(at + 1).toUtf8()).value_or(false);
}

// The reading of the bytes begin … end of text: the readings of the words that lie in the span,
// less the kana that a word reaching out of the span has outside it (走 of 走る: はし).
QString MecabReadings::readingInSpan(const QByteArray& text, qsizetype begin, qsizetype end) const
{
    QString reading;
    for (const Morpheme& m : analyse(text)) {
        const qsizetype nodeBegin = m.begin;
        const qsizetype nodeEnd = nodeBegin + m.length;
        if (nodeEnd <= begin || nodeBegin >= end)
            continue;
        const QString surface = QString::fromUtf8(text.mid(nodeBegin, m.length));
        QString nodeReading = readingField(m.feature);
        if (nodeReading.isEmpty()) {
            if (!isKanaText(surface))
                return {}; // a word the dictionary does not know
            nodeReading = surface;
        }
        nodeReading = toHiragana(nodeReading);
        const QString before = toHiragana(
            QString::fromUtf8(text.mid(nodeBegin, std::max<qsizetype>(0, begin - nodeBegin))));
        const QString after = toHiragana(QString::fromUtf8(
            text.constData() + std::min(nodeEnd, end), std::max<qsizetype>(0, nodeEnd - end)));
        if (!isHiraganaOrKatakana(before) || !isHiraganaOrKatakana(after) ||
            !nodeReading.startsWith(before) || !nodeReading.endsWith(after) ||
            nodeReading.size() <= before.size() + after.size())
            return {}; // the span cuts through a kanji compound
        reading +=
            nodeReading.mid(before.size(), nodeReading.size() - before.size() - after.size());
    }
    return reading;
}

} // namespace kakitori
