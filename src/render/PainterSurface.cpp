#include "render/PainterSurface.h"

#include "data/FontName.h"
#include "render/FontSubstitution.h"
#include "render/PrintFonts.h"
#include "render/VerticalGlyphs.h"

#include <QGlyphRun>
#include <QRawFont>

namespace kakitori {

QColor printColour(PrintColour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

PainterSurface::PainterSurface(PaintTarget& target) : m_target(target) {}

PainterSurface::~PainterSurface()
{
    endDocument();
}

Margins PainterSurface::margins(int paperSize, int orientation) const
{
    return m_target.margins(paperSize, orientation);
}

const PrintFace& PainterSurface::currentFace()
{
    // Consecutive texts nearly always share a face: look it up only when the font changed.
    if (!m_face || m_faceKey.name != fontName() || m_faceKey.size != fontSize() ||
        m_faceKey.bold != fontBold() || m_faceKey.italic != fontItalic()) {
        m_face = &printFace(fontName(), fontSize(), fontBold(), fontItalic());
        m_faceKey = {fontName(), fontSize(), fontBold(), fontItalic()};
        if (m_face->isStandIn() && !m_standIns.contains(fontName()))
            m_standIns.append(fontName());
    }
    return *m_face;
}

QStringList PainterSurface::takeStandIns()
{
    return std::exchange(m_standIns, {});
}

double PainterSurface::textWidth(const QString& text)
{
    return currentFace().advance(text);
}

double PainterSurface::textHeight(const QString&)
{
    return currentFace().height();
}

bool PainterSurface::beginPage(const PageSetup& setup, bool firstOfDocument)
{
    drawPendingGlyphs();
    if (!m_target.startPage(m_painter, setup, firstOfDocument || !m_active))
        return false;
    m_active = true;
    const Margins m = m_target.margins(setup.paperSize, setup.orientation);
    const double scale = m_target.resolution() / 1440.0;
    m_painter.resetTransform();
    m_painter.scale(scale, scale);
    m_painter.translate(m.left, m.top);
    m_painter.setClipRect(QRectF(0, 0, setup.scaleWidth, setup.scaleHeight));
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    return true;
}

void PainterSurface::endDocument()
{
    drawPendingGlyphs();
    if (m_active)
        m_target.finish(m_painter);
    m_active = false;
}

QPen PainterSurface::pen(PrintColour colour) const
{
    // The thinnest pen the device has: one device pixel, a hairline in a PDF.
    QPen p(printColour(colour), 0);
    p.setCosmetic(true);
    if (drawStyle() == 1 || drawStyle() == 2) {
        // A hairline's dashes are counted in device pixels, a few hundredths of a millimetre on
        // a printer; they are given in twips so a dashed line looks dashed on every device:
        // dashes of 1.6 mm with 0.8 mm gaps, dots of 0.3 mm with 0.8 mm gaps.
        const double pixelsPerTwip = m_target.resolution() / 1440.0;
        const QList<qreal> twips = drawStyle() == 1 ? QList<qreal>{90, 45} : QList<qreal>{15, 45};
        QList<qreal> pattern;
        for (const qreal t : twips)
            pattern.append(qMax(1.0, t * pixelsPerTwip));
        p.setDashPattern(pattern);
    }
    return p;
}

bool PainterSurface::drawLine(double x1, double y1, double x2, double y2, PrintColour colour)
{
    drawPendingGlyphs();
    m_painter.setPen(pen(colour));
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    return true;
}

bool PainterSurface::drawBox(double x1, double y1, double x2, double y2, PrintColour colour)
{
    drawPendingGlyphs();
    m_painter.setPen(pen(colour));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    return true;
}

void PainterSurface::drawPendingGlyphs()
{
    GlyphRun& pending = m_pending;
    if (pending.glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(pending.face->rawFont());
    run.setGlyphIndexes(pending.glyphs);
    const QPointF first = pending.anchors.front();
    QList<QPointF> positions;
    positions.reserve(pending.anchors.size());
    m_painter.setPen(pending.colour);
    const double height = pending.face->height();
    if (!pending.turned) {
        for (const QPointF& baseline : pending.anchors)
            positions.append(baseline - first);
        run.setPositions(positions);
        m_painter.drawGlyphRun(first, run);
    } else {
        // A turned glyph turns a quarter to the left about the centre of its cell (x to x +
        // advance, y to y + em) with its em box centred there, so in a proportional face too it
        // stands in the em square about the cell's centre. Turned about the first glyph's
        // centre, every other one lies at its centre's offset from the first turned back, so all
        // are one turn and one run instead of one per character.
        for (const QPointF& centre : pending.anchors)
            positions.append(QPointF(first.y() - centre.y(), centre.x() - first.x()));
        run.setPositions(positions);
        const QTransform upright = m_painter.transform();
        m_painter.setTransform(turnedAbout(first) * upright);
        m_painter.drawGlyphRun(first + QPointF(-height / 2, pending.face->ascent() - height / 2),
                               run);
        m_painter.setTransform(upright);
    }
    pending.glyphs.clear();
    pending.anchors.clear();
}

void PainterSurface::addGlyph(const PrintFace& face, const QColor& colour, bool turned,
                              quint32 glyph, QPointF anchor)
{
    if (m_pending.face != &face || m_pending.colour != colour || m_pending.turned != turned) {
        drawPendingGlyphs();
        m_pending.face = &face;
        m_pending.colour = colour;
        m_pending.turned = turned;
    }
    m_pending.glyphs.append(glyph);
    m_pending.anchors.append(anchor);
}

QTransform PainterSurface::turnedAbout(QPointF centre)
{
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(-90);
    turn.translate(-centre.x(), -centre.y());
    return turn;
}

void PainterSurface::drawMissing(double x, double y, const QString& character, bool turned,
                                 const PrintFace& face)
{
    // The face lacks the character: Qt's fallback face draws it, turned without alternate.
    drawPendingGlyphs();
    m_painter.setFont(face.font());
    m_painter.setPen(printColour(foreColor()));
    if (!turned) {
        m_painter.drawText(QPointF(x, y + face.ascent()), character);
        return;
    }
    const double height = face.height();
    const QPointF centre(x + face.advance(character) / 2, y + height / 2);
    const QTransform upright = m_painter.transform();
    m_painter.setTransform(turnedAbout(centre) * upright);
    m_painter.drawText(QPointF(centre.x() - height / 2, y + face.ascent()), character);
    m_painter.setTransform(upright);
}

bool PainterSurface::drawText(double x, double y, const QString& text)
{
    const PrintFace& face = currentFace();
    const QColor colour = printColour(foreColor());
    const bool vertical = isVerticalFontName(fontName());
    // Characters are drawn from the face's glyphs at the advances the layout measured, so the
    // page and its trace agree. Glyphs of one face, colour and orientation wait to be drawn as
    // one run, also across texts: a page's characters, printed one by one, then cost the
    // device one text object instead of one each.
    double at = x;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text[i].isHighSurrogate() && text.size() > i + 1 && text[i + 1].isLowSurrogate();
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode());
        i += pair ? 2 : 1;
        const bool turned = vertical && isFullWidth(c);
        const double advance = face.advance(c);
        if (c == U'\u3000' || c == U' ') {
            at += advance; // a blank leaves its room and draws nothing
            continue;
        }
        if (const quint32 glyph = face.glyph(c, turned); glyph == 0)
            drawMissing(at, y, QString::fromUcs4(&c, 1), turned, face);
        else if (turned)
            addGlyph(face, colour, true, glyph, QPointF(at + advance / 2, y + face.height() / 2));
        else
            addGlyph(face, colour, false, glyph, QPointF(at, y + face.ascent()));
        at += advance;
    }
    return true;
}

} // namespace kakitori
