/*
 * Builds JSON text by hand: numbers through std::to_chars, and strings through one escaping loop
 * that jsonString() and lineEscaped() share, the two differing only in whether double quotes are
 * escaped.
 */
#include "data/JsonText.h"

#include <charconv>
#include <cmath>

namespace kakitori {

QString jsonNumber(double value)
{
    // NaN and the infinities have no JSON form, so they are written as null.
    if (!std::isfinite(value))
        return QStringLiteral("null");
    char buffer[32];
    // Without a format argument, to_chars gives the shortest text that reads back as the same
    // double: 0.1 gives "0.1". The longest such text is about 24 characters, so it fits the
    // 32-byte buffer.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

namespace {

QString escaped(const QString& text, bool quotes)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += quotes ? QStringLiteral("\\\"") : QStringLiteral("\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\b':
            out += QStringLiteral("\\b");
            break;
        case '\f':
            out += QStringLiteral("\\f");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

} // namespace

QString jsonString(const QString& text)
{
    return QLatin1Char('"') + escaped(text, true) + QLatin1Char('"');
}

QString lineEscaped(const QString& text)
{
    return escaped(text, false);
}

QString jsonStringArray(const QStringList& items)
{
    QStringList quoted;
    quoted.reserve(items.size());
    for (const QString& item : items)
        quoted.append(jsonString(item));
    return QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace kakitori
