/*
 * Draws the help windows' two small icons into transparent square pixmaps of any size at run time,
 * antialiased, so no image files are needed and the shapes scale with the size asked for.
 */
#include "ui/HelpPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kakitori {

QPixmap tutorialPointerPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // A mouse pointer leaning to the upper left, its tip on the corner.
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(s * 0.18, s * 0.82);
    arrow.lineTo(s * 0.36, s * 0.62);
    arrow.lineTo(s * 0.62, s * 0.95);
    arrow.lineTo(s * 0.78, s * 0.82);
    arrow.lineTo(s * 0.52, s * 0.50);
    arrow.lineTo(s * 0.80, s * 0.36);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0x402000), 1.5));
    p.setBrush(QColor(0xFFD000));
    p.drawPath(arrow);
    return pixmap;
}

QPixmap closeMarkPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, size - 2, size - 2);
    p.setPen(QPen(QColor(0x801010), 1));
    p.setBrush(QColor(0xE04040));
    p.drawEllipse(box);
    // The cross is inset by 30% on each side, with a pen an eighth of the size: at size 40 the
    // strokes run from (12,12) to (28,28), 5 px wide.
    const double inset = size * 0.3;
    p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(inset, inset), QPointF(size - inset, size - inset));
    p.drawLine(QPointF(size - inset, inset), QPointF(inset, size - inset));
    return pixmap;
}

} // namespace kakitori
