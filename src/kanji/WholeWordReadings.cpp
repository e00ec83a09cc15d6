#include "kanji/WholeWordReadings.h"

#include "data/KanaText.h"
#include "kanji/KanjiCharacters.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace kakitori {

namespace {

bool isKanjiChar(QChar c)
{
    return c.isSurrogate() || isKanji(c.unicode()) || c == u'々';
}

// The written word cut where kanji and kana meet: お巡りさん → お|巡|りさん.
QStringList segments(const QString& written)
{
    QStringList parts;
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (parts.isEmpty() || isKanjiChar(written[i]) != isKanjiChar(parts.back().back()))
            parts.append(QString());
        parts.back() += written[i];
    }
    return parts;
}

// The reading of each segment: kana segments read as themselves, each kanji segment takes the
// reading between them (菜の花, なのはな: な, の, はな). Empty when the reading does not fit.
QStringList segmentReadings(const QStringList& parts, const QString& reading)
{
    QString pattern = QStringLiteral("^");
    for (const QString& part : parts)
        pattern += isKanjiChar(part[0])
                       ? QStringLiteral("(.+?)")
                       : QStringLiteral("(") + QRegularExpression::escape(toHiragana(part)) +
                             QStringLiteral(")");
    pattern += u'$';
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(reading);
    if (!match.hasMatch())
        return {};
    QStringList readings;
    for (qsizetype i = 1; i <= parts.size(); ++i)
        readings.append(match.captured(int(i)));
    return readings;
}

// A verb or an adjective in its dictionary form ends in kana that change as it is used
// (手伝う → 手伝って, 差し支える → 差し支えない): it is found without that last kana.
bool endsInInflection(const QString& written)
{
    static const QString kEndings = QStringLiteral("うくぐすつぬぶむるい");
    return written.size() > 1 && !isKanjiChar(written.back()) && kEndings.contains(written.back());
}

} // namespace

QList<WholeWord> parseWholeWords(const QString& text)
{
    QList<WholeWord> words;
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.trimmed().split(u'\t');
        if (fields.size() < 2)
            continue;
        WholeWord word{fields[0].trimmed(), fields[1].trimmed(), {}, {}};
        bool hasKanji = false;
        for (QChar c : word.written)
            hasKanji = hasKanji || isKanjiChar(c);
        if (!hasKanji || !isKanaText(word.reading) || word.reading != toHiragana(word.reading))
            continue;
        word.parts = segments(word.written);
        word.partReadings = segmentReadings(word.parts, word.reading);
        if (!word.partReadings.isEmpty())
            words.append(word);
    }
    return words;
}

namespace {

// The reading of sentence.mid(start, length) when the word stands in the sentence as `found`
// (the word, or a verb less its ending) around that part, the part being whole segments of it.
std::optional<QString> readingWhereFound(const QString& found, const QStringList& parts,
                                         const QStringList& readings, const QString& sentence,
                                         qsizetype start, qsizetype length)
{
    for (qsizetype at = std::max<qsizetype>(0, start + length - found.size()); at <= start; ++at) {
        if (QStringView(sentence).mid(at, found.size()) != found)
            continue;
        QString reading;
        qsizetype offset = at;
        bool inside = false;
        for (qsizetype i = 0; i < parts.size() && offset < start + length; ++i) {
            const qsizetype end = offset + parts[i].size();
            inside = inside || offset == start;
            if (inside && end > start + length)
                return std::nullopt;
            if (inside)
                reading += readings[i];
            offset = end;
        }
        if (inside && offset == start + length)
            return reading;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> wholeWordReading(const QList<WholeWord>& words, const QString& sentence,
                                        qsizetype start, qsizetype length)
{
    std::optional<QString> best;
    qsizetype bestLength = 0;
    for (const WholeWord& word : words) {
        QStringList forms{word.written};
        // A verb's ending changes as it is used: the word is found without it, its ending
        // being whatever follows.
        if (endsInInflection(word.written))
            forms.append(word.written.chopped(1));
        for (const QString& found : forms) {
            if (found.size() <= bestLength)
                continue; // a longer word that fits wins
            const bool withoutEnding = found.size() < word.written.size();
            std::optional<QString> reading =
                readingWhereFound(found, word.parts, word.partReadings, sentence, start, length);
            if (reading && withoutEnding && start + length >= sentence.size())
                reading.reset(); // the verb's ending is missing
            if (reading) {
                best = reading;
                bestLength = found.size();
                break;
            }
        }
    }
    return best;
}

const QList<WholeWord>& schoolWholeWords()
{
    static const QList<WholeWord> words = [] {
        QList<WholeWord> all;
        for (const QString& name : {QStringLiteral(":/kanji/special_readings.txt"),
                                    QStringLiteral(":/kanji/school_readings.txt")}) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                all += parseWholeWords(QString::fromUtf8(file.readAll()));
        }
        return all;
    }();
    return words;
}

} // namespace kakitori
