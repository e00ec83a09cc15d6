#pragma once

#include "data/Characters.h"

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <memory>

namespace kakitori {

// A face as the surfaces draw and measure it: its size in twips as pixels, so both back ends
// measure and draw in twips and a trace and a PDF agree to the twip. Its line is one em high
// and its baseline at the same fraction of the em in every face; advances are the face's own. Faces
// are looked up once per name, size and style; advances once per character. How far below the top
// of its line box a face's baseline stands, as a fraction of the em.
constexpr double kBaselineOfEm = 0.88;

class VerticalGlyphs;

class PrintFace {
public:
    PrintFace(const QString& name, double points, bool bold, bool italic);
    ~PrintFace();

    const QFont& font() const { return m_font; }
    // True when no face of the name is installed and a generic face stands in for it.
    bool isStandIn() const { return m_standIn; }
    double ascent() const { return m_ascent; }
    double height() const { return m_height; }
    double advance(const QString& text) const;
    // The advance of one character, looked up by its code point (no string hashing per glyph).
    double advance(char32_t c) const;

    // The face as glyphs are drawn from it, and its glyph for a character: upright, or turned
    // (its vertical alternate where it has one). 0 when the face lacks the character.
    const QRawFont& rawFont() const;
    quint32 glyph(char32_t c, bool turned) const;

private:
    QFont m_font;
    bool m_standIn = false;
    double m_ascent = 0;
    double m_height = 0;
    mutable QHash<QString, double> m_advances;
    mutable QHash<char32_t, double> m_characterAdvances;
    mutable QRawFont m_raw;
    mutable QHash<char32_t, quint32> m_upright;
    mutable std::unique_ptr<VerticalGlyphs> m_vertical;
};

const PrintFace& printFace(const QString& name, double points, bool bold = false,
                           bool italic = false);

} // namespace kakitori
