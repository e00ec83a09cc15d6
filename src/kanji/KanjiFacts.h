#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace kakitori {

// What the teacher's copy of the practice book prints beside a kanji: its stroke count and its
// classical radical, written as the unified ideograph (人 for 休).
struct KanjiFacts {
    int strokes = 0;
    QString radical;
};

// Reads "kanji,strokes,radical" lines (resources/kanji/kanji_facts.txt); a line without three
// fields, a positive stroke count and a radical is skipped.
QHash<QString, KanjiFacts> parseKanjiFacts(const QString& text);

// The stroke count and radical of a school kanji; nothing for any other text.
std::optional<KanjiFacts> kanjiFacts(const QString& kanji);

} // namespace kakitori
