/*
 * Reads and writes the nine-line settings of the manuscript paper window. Parsing decodes the
 * bytes into lines and hands each one in turn to readValue(), which picks by index whether the
 * line is a text, a number or the colour. The first line it refuses ends the read. Writing builds
 * the nine lines back, joins them with CR LF, and encodes them as code page 932, or as UTF-8 when
 * that fails.
 */
#include "data/ManuscriptSettingsFile.h"

#include "data/Cp932.h"
#include "data/TextFile.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace kakitori {

namespace {

// The file holds nine short lines; anything beyond this is not a settings file.
constexpr qint64 kMaxFileBytes = 64 * 1024;
// The largest value 0x00BBGGRR can hold: 24 bits of colour.
constexpr quint32 kMaxColour = 0xFFFFFF;

QStringView trimmedBlanks(QStringView value)
{
    // Only spaces and tabs count as blanks here; other whitespace, such as a stray CR, stays in
    // the value.
    while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t'))
        value = value.sliced(1);
    while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
        value.chop(1);
    return value;
}

// A quoted text is what stands between its quotes, quotes inside included; an unquoted one is
// the whole line.
QString textValue(const QString& line)
{
    QStringView value = trimmedBlanks(line);
    // A lone quote, or a line such as "abc with only one quote, is kept as it stands, quote
    // included.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.sliced(1, value.size() - 2);
    return value.toString();
}

QString numberText(const QString& line)
{
    // indexOf gives -1 when there is no comma, and left(-1) keeps the whole line. So " 1.5 , x"
    // gives "1.5", and "2" gives "2".
    return trimmedBlanks(QStringView(line).left(line.indexOf(QLatin1Char(',')))).toString();
}

std::optional<float> numberValue(const QString& line)
{
    bool ok = false;
    const float number = numberText(line).toFloat(&ok);
    // An empty or non-numeric text fails toFloat; a result that is not finite is refused as well.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<quint32> colourValue(const QString& line)
{
    bool ok = false;
    // Base 10 only, so "0xFF" is refused. For example, 255 is pure red in 0x00BBGGRR.
    const uint colour = numberText(line).toUInt(&ok, 10);
    if (!ok || colour > kMaxColour)
        return std::nullopt;
    return colour;
}

// Reads the value of line index + 1 into s; false when it cannot be read (s stays unchanged).
bool readValue(int index, const QString& line, ManuscriptSettings& s)
{
    switch (index) {
    case 0:
        s.unusedText = textValue(line);
        return true;
    case 7:
        s.title = textValue(line);
        return true;
    case 8:
        if (const std::optional<quint32> colour = colourValue(line)) {
            s.colour = *colour;
            return true;
        }
        return false;
    }
    // Every index other than 0, 7 and 8 needs a finite number before anything is stored, so a
    // refused line leaves s untouched.
    const std::optional<float> number = numberValue(line);
    if (!number)
        return false;
    const bool notZero = *number != 0;
    switch (index) {
    case 1:
        s.unusedNumber1 = numberText(line);
        break;
    case 2:
        s.unusedNumber2 = numberText(line);
        break;
    case 3:
        s.guides = notZero;
        break;
    case 4:
        s.b4 = notZero;
        break;
    case 5:
        s.ruby = !notZero;
        break;
    case 6:
        s.otherColour = notZero;
        break;
    }
    return true;
}

QString quoted(QString text)
{
    // Only CR and LF are removed. A quote inside the text stays, and textValue() still reads it
    // back, because it strips only the outer pair.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ManuscriptSettingsRead parseManuscriptSettings(const QByteArray& content)
{
    const TextLines text = decodeTextLines(content, kManuscriptSettingsValues);
    ManuscriptSettingsRead read;
    // The loop stops at the end of the decoded lines or at the first line readValue() refuses, so
    // valuesRead is also the index of the refused line.
    while (read.valuesRead < text.lines.size() &&
           readValue(read.valuesRead, text.lines[read.valuesRead].text, read.settings))
        ++read.valuesRead;
    return read;
}

ManuscriptSettingsRead readManuscriptSettings(const QString& path)
{
    const FileContent content = readFileContent(path, kMaxFileBytes);
    // A failed read gives the defaults with valuesRead 0.
    return content.ok() ? parseManuscriptSettings(content.bytes) : ManuscriptSettingsRead{};
}

QByteArray formatManuscriptSettings(const ManuscriptSettings& settings)
{
    const QStringList lines = {
        quoted(settings.unusedText), settings.unusedNumber1, settings.unusedNumber2,
        flag(settings.guides),       flag(settings.b4),      flag(!settings.ruby),
        flag(settings.otherColour),  quoted(settings.title), QString::number(settings.colour),
    };
    // Every line, the last included, ends in CR LF.
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    const Cp932Encoding encoded = encodeCp932(text);
    if (encoded.ok())
        return encoded.bytes;
    // EF BB BF is the UTF-8 byte-order mark.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString writeManuscriptSettings(const QString& path, const ManuscriptSettings& settings)
{
    return writeFileAtomically(path, formatManuscriptSettings(settings));
}

} // namespace kakitori
