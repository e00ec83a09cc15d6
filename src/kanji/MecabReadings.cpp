#include "kanji/MecabReadings.h"

#include "data/KanaText.h"
#include "kanji/CounterReadings.h"

#include <QStringList>

#include <mecab.h>

namespace kakitori {

namespace {

// Where Debian puts the IPA dictionary, tried when MeCab's own settings name none that works.
const char* const kIpadicFolders[] = {"-d /var/lib/mecab/dic/ipadic-utf8",
                                      "-d /var/lib/mecab/dic/debian"};

// The reading field of an IPA dictionary entry (katakana), or empty for an unknown word.
QString readingField(const char* feature)
{
    const QStringList fields = QString::fromUtf8(feature).split(u',');
    if (fields.size() < 8 || fields[7] == QStringLiteral("*"))
        return {};
    return fields[7];
}

bool isHiraganaOrKatakana(const QString& text)
{
    return text.isEmpty() || isKanaText(text);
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
    if (const auto counted = counterReading(sentence.mid(start, length), sentence.left(start)))
        return *counted;
    const QByteArray text = sentence.toUtf8();
    const qsizetype begin = sentence.left(start).toUtf8().size();
    const qsizetype end = begin + sentence.mid(start, length).toUtf8().size();
    QString reading = readingInSpan(text, begin, end);
    if (reading.isEmpty()) // the word is part of a longer one: read it alone
        reading = readingInSpan(text.mid(begin, end - begin), 0, end - begin);
    return reading;
}

// The reading of the bytes begin … end of text: the readings of the words that lie in the span,
// less the kana that a word reaching out of the span has outside it (走 of 走る: はし).
QString MecabReadings::readingInSpan(const QByteArray& text, qsizetype begin, qsizetype end) const
{
    const QMutexLocker lock(&m_mutex);
    QString reading;
    for (const mecab_node_t* node = mecab_sparse_tonode2(m_tagger->mecab, text.constData(),
                                                         static_cast<size_t>(text.size()));
         node; node = node->next) {
        if (node->stat != MECAB_NOR_NODE && node->stat != MECAB_UNK_NODE)
            continue;
        const qsizetype nodeBegin = node->surface - text.constData();
        const qsizetype nodeEnd = nodeBegin + node->length;
        if (nodeEnd <= begin || nodeBegin >= end)
            continue;
        const QString surface = QString::fromUtf8(node->surface, node->length);
        QString nodeReading = readingField(node->feature);
        if (nodeReading.isEmpty()) {
            if (!isKanaText(surface))
                return {}; // a word the dictionary does not know
            nodeReading = surface;
        }
        nodeReading = toHiragana(nodeReading);
        const QString before =
            toHiragana(QString::fromUtf8(node->surface, std::max<qsizetype>(0, begin - nodeBegin)));
        const QString after = toHiragana(QString::fromUtf8(
            text.constData() + std::min(nodeEnd, end), std::max<qsizetype>(0, nodeEnd - end)));
        if (!isHiraganaOrKatakana(before) || !isHiraganaOrKatakana(after) ||
            !nodeReading.startsWith(before) || !nodeReading.endsWith(after) ||
            nodeReading.size() <= before.size() + after.size())
            return {}; // the span cuts through a kanji compound
        reading += nodeReading.mid(before.size(), nodeReading.size() - before.size() - after.size());
    }
    return reading;
}

} // namespace kakitori
