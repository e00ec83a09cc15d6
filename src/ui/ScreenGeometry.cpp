#include "ui/ScreenGeometry.h"

#include "render/FontSubstitution.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>

#include <algorithm>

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

QColor textColourOn(QColor background)
{
    return background.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette::ColorRole textRoleOn(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Base:
    case QPalette::AlternateBase:
        return QPalette::Text;
    case QPalette::Window:
        return QPalette::WindowText;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return background;
    }
}

void setBackgroundColour(QPalette& palette, QPalette::ColorRole role, QColor background,
                         std::optional<QColor> text)
{
    palette.setColor(role, background);
    if (const QPalette::ColorRole on = textRoleOn(role); on != role)
        palette.setColor(on, text.value_or(textColourOn(background)));
}

void setBackgroundColour(QWidget* widget, QPalette::ColorRole role, QColor background,
                         std::optional<QColor> text)
{
    const QPalette::ColorRole on = textRoleOn(role);
    const QColor foreground = text.value_or(textColourOn(background));
    QPalette pal = widget->palette();
    // Set explicitly even when the inherited colours agree, so a later theme change keeps them.
    if (pal.color(role) == background && pal.color(on) == foreground &&
        pal.isBrushSet(QPalette::Active, role) && pal.isBrushSet(QPalette::Active, on))
        return;
    setBackgroundColour(pal, role, background, foreground);
    widget->setPalette(pal);
}

QPoint keptOnScreen(const QRect& frame, const QRect& available)
{
    const int x = std::clamp(frame.left(), available.left(),
                             std::max(available.left(), available.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void placeOnScreenOf(QWidget& window, QPoint wanted, const QWidget& mainWindow)
{
    QScreen* screen = mainWindow.screen();
    if (!screen) {
        window.move(wanted);
        return;
    }
    // The frame around the client area: the window's own once it has one, else the main
    // window's (the window manager decorates both alike), none for a frameless window.
    const QWidget& framed =
        window.isVisible() || window.windowFlags().testFlag(Qt::FramelessWindowHint) ? window
                                                                                     : mainWindow;
    const QMargins frame(framed.geometry().left() - framed.frameGeometry().left(),
                         framed.geometry().top() - framed.frameGeometry().top(),
                         framed.frameGeometry().right() - framed.geometry().right(),
                         framed.frameGeometry().bottom() - framed.geometry().bottom());
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize(); // as showing it would, so the size placed is the size shown
    const QRect available = screen->availableGeometry();
    // A window that may shrink (its page scrolls) is made to fit a smaller screen.
    window.resize(window.size().boundedTo(available.size().shrunkBy(frame)));
    const QSize size = window.size().grownBy(frame);
    window.move(keptOnScreen(QRect(wanted, size), available));
}

} // namespace kakitori
