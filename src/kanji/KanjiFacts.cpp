/*
 * Parses comma-separated stroke-and-radical lines and answers lookups from a table read once from
 * a Qt resource on the first call. If the resource cannot be opened, the table stays empty and
 * every lookup gives nothing.
 */
#include "kanji/KanjiFacts.h"

#include <QFile>
#include <QStringList>

namespace kakitori {

QHash<QString, KanjiFacts> parseKanjiFacts(const QString& text)
{
    QHash<QString, KanjiFacts> facts;
    for (const QString& line : text.split(u'\n')) {
        // Drops a trailing carriage return so CRLF text parses: "休,6,人\r" splits into 休, 6 and 人.
        const QStringList f = (line.endsWith(u'\r') ? line.chopped(1) : line).split(u',');
        if (f.size() != 3 || f[0].isEmpty() || f[2].isEmpty())
            continue;
        bool ok = false;
        const int strokes = f[1].toInt(&ok);
        // A zero, negative or non-numeric count skips the line; a later line for the same kanji
        // replaces an earlier one.
        if (ok && strokes > 0)
            facts.insert(f[0], KanjiFacts{strokes, f[2]});
    }
    return facts;
}

std::optional<KanjiFacts> kanjiFacts(const QString& kanji)
{
    static const QHash<QString, KanjiFacts> builtIn = [] {
        QFile file(QStringLiteral(":/kanji/kanji_facts.txt"));
        return file.open(QIODevice::ReadOnly) ? parseKanjiFacts(QString::fromUtf8(file.readAll()))
                                              : QHash<QString, KanjiFacts>();
    }();
    const auto it = builtIn.constFind(kanji);
    if (it == builtIn.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace kakitori
