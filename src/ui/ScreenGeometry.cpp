#include "ui/ScreenGeometry.h"

#include "render/FontSubstitution.h"

#include <QApplication>
#include <QFontMetricsF>

#include <cmath>

namespace kakitori {

QFont screenFont(const QString& name, double pointSize, bool bold)
{
    QFont font(substituteFamily(name));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

// Room beside a title for a window icon and three caption buttons as wide as Windows draws them
// (46 px); it also keeps a centred title clear of a close button on one side.
constexpr int kTitleBarAllowance = 160;

} // namespace

int titleBarWidth(const QString& title)
{
    // The title bar's font is the window manager's; measure the application's, bold as many
    // title bars draw it.
    QFont font = QApplication::font();
    font.setBold(true);
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(title))) + kTitleBarAllowance;
}

QFont cellFont(RowField kind)
{
    static const QFont text = screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 15.75);
    static const QFont reading = screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 8);
    return kind == RowField::FirstReading || kind == RowField::SecondReading ? reading : text;
}

QFont rowNumberFont()
{
    return screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 14.25);
}

double measureCell(RowField kind, const QString& text)
{
    const double textWidth = std::ceil(QFontMetricsF(cellFont(kind)).horizontalAdvance(text));
    return (textWidth + 2 * (kCellFramePixels + kCellMarginPixels)) * kTwipsPerPixel;
}

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    QPalette pal = widget->palette();
    if (pal.color(role) == colour)
        return;
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

} // namespace kakitori
