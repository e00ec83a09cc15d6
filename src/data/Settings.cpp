/*
 * Reads and writes the five-line settings file. parseSettings decodes at most five lines, takes
 * each value up to its first comma and puts defaults in for a missing or empty font or publisher.
 * formatSettings encodes all five values in code page 932 with CR LF, and writeSettings writes
 * them atomically with owner-only permissions. Offsets are read with QString::toFloat and written
 * with std::to_chars.
 */
#include "data/Settings.h"

#include "data/Cp932.h"
#include "data/Page.h"
#include "data/TextFile.h"

#include <QFile>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace kakitori {

namespace {

constexpr int kValueCount = 5;
// The file holds five short lines; anything beyond this is not a settings file.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

QString valueOfLine(const QString& line)
{
    // With no comma, indexOf gives -1 and left(-1) keeps the whole line; " 3.5 ,x" gives "3.5"
    // once trimmed.
    QStringView value = QStringView(line).left(line.indexOf(QLatin1Char(',')));
    // Only spaces and tabs are stripped, not other whitespace.
    while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t'))
        value = value.sliced(1);
    while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
        value.chop(1);
    return value.toString();
}

float offsetOf(const QString& value)
{
    bool ok = false;
    const float number = value.toFloat(&ok);
    // Text that does not read as a number, or reads as infinity or NaN, gives 0: "abc" and "inf"
    // both become 0.
    return ok && std::isfinite(number) ? number : 0.0f;
}

// Shortest text that reads back as the same single-precision value, with a leading blank before
// a value that is not negative, as the file has always had it.
QByteArray formatOffset(float value)
{
    // 32 characters is well above the longest shortest-form text of a float, so to_chars does not
    // run out of room.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    QByteArray text(buffer, written.ptr - buffer);
    // signbit rather than a < 0 test, so -0.0 keeps its minus and gets no blank: 2.5 gives " 2.5",
    // -2.5 gives "-2.5".
    return std::signbit(value) ? text : ' ' + text;
}

} // namespace

Settings defaultSettings()
{
    Settings s;
    s.fontName = kDefaultFontName;
    s.publisher = kNoPublisher;
    return s;
}

Settings parseSettings(const QByteArray& content)
{
    const TextLines text = decodeTextLines(content, kValueCount);
    Settings s = defaultSettings();
    // Each use below is guarded by count, so the index is always within the lines read.
    const auto value = [&](int i) { return valueOfLine(text.lines[i].text); };
    const qsizetype count = text.lines.size();
    if (count > 0)
        s.fontName = value(0);
    if (count > 1)
        s.kanaOffset1 = offsetOf(value(1));
    if (count > 2)
        s.kanaOffset2 = offsetOf(value(2));
    if (count > 3)
        s.publisher = value(3);
    if (count > 4)
        s.password = value(4);
    // Checked after reading, so a line that is present but blank still gives the default.
    if (s.fontName.isEmpty())
        s.fontName = kDefaultFontName;
    if (s.publisher.isEmpty())
        s.publisher = kNoPublisher;
    return s;
}

Settings readSettings(const QString& path)
{
    return readSettings(path, defaultSettings());
}

Settings readSettings(const QString& path, const Settings& defaults)
{
    QFile file(path);
    if (!unreadableFileReason(path).isEmpty() || !file.open(QIODevice::ReadOnly))
        return defaults;
    // Only the first kMaxSettingsBytes are read; a bigger file is parsed from its start.
    return parseSettings(file.read(kMaxSettingsBytes));
}

SettingsEncoding formatSettings(const Settings& settings)
{
    // to_chars writes only ASCII, so fromLatin1 keeps the offset text exactly and the code page
    // 932 encoding accepts it.
    const QStringList values = {settings.fontName,
                                QString::fromLatin1(formatOffset(settings.kanaOffset1)),
                                QString::fromLatin1(formatOffset(settings.kanaOffset2)),
                                settings.publisher, settings.password};
    SettingsEncoding result;
    for (const QString& value : values) {
        const Cp932Encoding encoded = encodeCp932(value);
        // The first value that cannot be encoded ends the loop, and the bytes are cleared so that
        // nothing partial is left to write.
        if (!encoded.ok()) {
            result.error =
                QStringLiteral("設定の「%1」には設定ファイルに書けない文字「%2」があります。")
                    .arg(value, characterAt(value, encoded.badIndex));
            result.bytes.clear();
            return result;
        }
        result.bytes += encoded.bytes + QByteArrayLiteral("\r\n");
    }
    return result;
}

QString writeSettings(const QString& path, const Settings& settings)
{
    const SettingsEncoding encoded = formatSettings(settings);
    // Owner read and write only, because the file holds the administrator password.
    return encoded.ok() ? writeFileAtomically(path, encoded.bytes,
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                        : encoded.error;
}

} // namespace kakitori
