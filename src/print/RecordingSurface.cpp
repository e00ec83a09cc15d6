/*
 * Implements a PrintSurface back end that stores each device call as a RecordedOp in m_ops instead
 * of drawing, plus free helpers that split and read such a list. Text ops capture the surface's
 * font, size and colour at the moment of the call, while lines and boxes capture their colour and
 * the current draw style through shape(). Measurements come from the supplied TextMetrics where
 * set, else from the font size alone.
 */
#include "print/RecordingSurface.h"

namespace kakitori {

RecordingSurface::RecordingSurface(Margins margins, TextMetrics metrics)
    : m_margins(margins), m_metrics(std::move(metrics))
{
}

double RecordingSurface::textWidth(const QString& text)
{
    // Each metric falls back on its own: a TextMetrics with only width set still measures heights
    // by font size.
    if (m_metrics.width)
        return m_metrics.width(fontName(), fontSize(), text);
    // 20 twips per point for each UTF-16 unit of the text: at size 10, "あい" measures 400, and a
    // character outside the BMP counts twice.
    return 20 * fontSize() * text.size();
}

double RecordingSurface::textHeight(const QString&)
{
    if (m_metrics.height)
        return m_metrics.height(fontName(), fontSize());
    return 20 * fontSize();
}

Margins RecordingSurface::margins(int, int) const
{
    return m_margins;
}

// Records the page setup and reports success; the firstOfDocument flag plays no part here.
bool RecordingSurface::beginPage(const PageSetup& setup, bool)
{
    RecordedOp op;
    op.kind = RecordedOp::Page;
    op.page = setup;
    m_ops.append(op);
    return true;
}

void RecordingSurface::endDocument()
{
    RecordedOp op;
    op.kind = RecordedOp::EndDoc;
    m_ops.append(op);
}

bool RecordingSurface::drawText(double x, double y, const QString& text)
{
    RecordedOp op;
    op.kind = RecordedOp::Text;
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    op.font = fontName();
    op.size = fontSize();
    op.colour = foreColor();
    m_ops.append(op);
    return true;
}

bool RecordingSurface::drawLine(double x1, double y1, double x2, double y2, PrintColour colour)
{
    m_ops.append(shape(RecordedOp::Line, x1, y1, x2, y2, colour));
    return true;
}

bool RecordingSurface::drawBox(double x1, double y1, double x2, double y2, PrintColour colour)
{
    m_ops.append(shape(RecordedOp::Box, x1, y1, x2, y2, colour));
    return true;
}

// Shapes carry no font or size, so their size stays 0 and a nonzero size filter in ops() never
// matches them.
RecordedOp RecordingSurface::shape(RecordedOp::Kind kind, double x1, double y1, double x2,
                                   double y2, PrintColour colour) const
{
    RecordedOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    op.style = drawStyle();
    return op;
}

QList<QList<RecordedOp>> recordedPages(const QList<RecordedOp>& ops)
{
    QList<QList<RecordedOp>> pages;
    for (const RecordedOp& op : ops) {
        // Operations before the first page record have no page to join and are dropped.
        if (op.kind == RecordedOp::Page)
            pages.append(QList<RecordedOp>());
        else if (op.kind != RecordedOp::EndDoc && !pages.isEmpty())
            pages.last().append(op);
    }
    return pages;
}

QString recordedText(const QList<RecordedOp>& ops)
{
    QString text;
    for (const RecordedOp& op : ops)
        text += op.text;
    return text;
}

QList<RecordedOp> RecordingSurface::ops(RecordedOp::Kind kind, double size, int style) const
{
    QList<RecordedOp> out;
    for (const RecordedOp& op : m_ops)
        if (op.kind == kind && (size == 0 || op.size == size) && (style < 0 || op.style == style))
            out.append(op);
    return out;
}

} // namespace kakitori
