#include "render/PrintFonts.h"

#include "render/FontSubstitution.h"
#include "render/VerticalGlyphs.h"

#include <QFontMetricsF>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace kakitori {

PrintFace::PrintFace(const QString& name, double points, bool bold, bool italic)
    : m_font(substituteFamily(name)), m_standIn(kakitori::isStandIn(name))
{
    // Pixels of the painter's twips space; sizes of layouts are multiples of a twentieth point.
    m_font.setPixelSize(qMax(1, int(std::lround(points * 20))));
    m_font.setBold(bold);
    m_font.setItalic(italic);
    m_font.setKerning(false);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    // Every face is measured as the Windows face it stands in for: its line box one em high with
    // the baseline where Japanese faces put it, 0.88 em down (the ideographic em box runs from
    // 0.12 em below the baseline to 0.88 em above it). The layouts were drawn for such faces; a
    // face with a taller line box (Klee One, Noto CJK: about 1.45 em) would otherwise move every
    // character down out of the place the layout gives it.
    const double em = m_font.pixelSize();
    m_ascent = kBaselineOfEm * em;
    m_height = em;
}

PrintFace::~PrintFace() = default;

const QRawFont& PrintFace::rawFont() const
{
    if (!m_raw.isValid())
        m_raw = QRawFont::fromFont(m_font);
    return m_raw;
}

quint32 PrintFace::glyph(char32_t c, bool turned) const
{
    if (!rawFont().isValid())
        return 0;
    if (turned) {
        if (!m_vertical)
            m_vertical = std::make_unique<VerticalGlyphs>(m_raw);
        return m_vertical->glyphFor(c);
    }
    if (const auto it = m_upright.constFind(c); it != m_upright.constEnd())
        return *it;
    const QList<quint32> glyphs = m_raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    const quint32 glyph = glyphs.size() == 1 ? glyphs.front() : 0;
    m_upright.insert(c, glyph);
    return glyph;
}

double PrintFace::advance(char32_t c) const
{
    if (const auto it = m_characterAdvances.constFind(c); it != m_characterAdvances.constEnd())
        return *it;
    const double width = QFontMetricsF(m_font).horizontalAdvance(QString::fromUcs4(&c, 1));
    m_characterAdvances.insert(c, width);
    return width;
}

double PrintFace::advance(const QString& text) const
{
    // One character, as the layouts measure them one by one: the code point cache.
    if (const QList<uint> codePoints = text.toUcs4(); codePoints.size() == 1)
        return advance(char32_t(codePoints.front()));
    if (const auto it = m_advances.constFind(text); it != m_advances.constEnd())
        return *it;
    const double width = QFontMetricsF(m_font).horizontalAdvance(text);
    m_advances.insert(text, width);
    return width;
}

const PrintFace& printFace(const QString& name, double points, bool bold, bool italic)
{
    using Key = std::tuple<QString, double, bool, bool>;
    static std::map<Key, std::unique_ptr<PrintFace>> faces;
    auto& face = faces[Key{name, points, bold, italic}];
    if (!face)
        face = std::make_unique<PrintFace>(name, points, bold, italic);
    return *face;
}

} // namespace kakitori
