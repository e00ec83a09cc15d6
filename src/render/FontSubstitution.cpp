/*
 * Maps a requested font name to an installed face: the name itself if present, else a family from
 * a fixed table of Windows face names, else a textbook-style family for names containing 教科書, else
 * the fallback family. isFamilyInstalled caches each QFontDatabase answer for the run, and
 * isStandIn reports when the result is the fallback although another name was asked for.
 */
#include "render/FontSubstitution.h"

#include <QFontDatabase>
#include <QHash>

namespace kakitori {

namespace {

struct Substitute {
    const char16_t* windowsName;
    const char16_t* family;
};

constexpr Substitute kSubstitutes[] = {
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},     {u"MS PMincho", u"IPAPMincho"},
    {u"ＭＳ 明朝", u"IPAMincho"},        {u"MS Mincho", u"IPAMincho"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"}, {u"MS PGothic", u"IPAPGothic"},
    {u"ＭＳ ゴシック", u"IPAGothic"},    {u"MS Gothic", u"IPAGothic"},
    {u"ＭＳ UI Gothic", u"IPAPGothic"},  {u"メイリオ", u"IPAexGothic"},
};

const QString kFallback = QStringLiteral("IPAexMincho");
const QString kTextbookFamily = QStringLiteral("Klee One");

QString installedOrFallback(const QString& family)
{
    // A table or textbook family that is not installed still resolves to the fallback.
    return isFamilyInstalled(family) ? family : kFallback;
}

} // namespace

bool isFamilyInstalled(const QString& family)
{
    // The font database is slow to ask; the installed faces do not change while the tool runs.
    static QHash<QString, bool> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    // Misses are cached too, so a family installed later in the run stays reported as absent.
    return *known.insert(family, QFontDatabase::hasFamily(family));
}

QString substituteFamily(const QString& name)
{
    const QString base = baseFontName(name).trimmed();
    // The base name is tried first, not the raw one; an empty name skips the database and ends at
    // the fallback.
    if (!base.isEmpty() && isFamilyInstalled(base))
        return base;
    // Only exact, case-sensitive matches count, in table order.
    for (const Substitute& s : kSubstitutes)
        if (base == QStringView(s.windowsName))
            return installedOrFallback(QString::fromUtf16(s.family));
    if (base.contains(QStringLiteral("教科書")))
        return installedOrFallback(kTextbookFamily);
    return kFallback;
}

bool isStandIn(const QString& name)
{
    const QString family = substituteFamily(name);
    // Asking for the fallback family by name does not count, even though it resolves to itself.
    return family == kFallback && baseFontName(name).trimmed() != kFallback;
}

} // namespace kakitori
