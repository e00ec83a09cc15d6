#pragma once

#include "editor/EditorState.h"
#include "editor/RowLayout.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <optional>

namespace kakitori {

// The window is laid out in twips as it was designed; 15 twips make a logical pixel.
constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips)
{
    return qRound(twips / kTwipsPerPixel);
}

inline QRect pxRect(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

inline QRect pxRect(const CellBox& box)
{
    return pxRect(box.left, box.top, box.width, box.height);
}

inline QColor screenColour(ScreenColour rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

// Gives a widget's palette the colour in a role; nothing changes when it has it already.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, QColor colour);

// The text colour the program draws on a background it chose: black on a light one, white on a
// dark one.
QColor textColourOn(QColor background);
// The text role that is drawn on a background role: Text on Base, WindowText on Window,
// ButtonText on Button; the role itself for any other.
QPalette::ColorRole textRoleOn(QPalette::ColorRole background);
// Sets a background the program chose together with the text drawn on it (textColourOn unless
// given), so a dark desktop theme's light text never lands on the program's light colours.
void setBackgroundColour(QPalette& palette, QPalette::ColorRole role, QColor background,
                         std::optional<QColor> text = std::nullopt);
void setBackgroundColour(QWidget* widget, QPalette::ColorRole role, QColor background,
                         std::optional<QColor> text = std::nullopt);

// Where a window whose frame is frame stands on a screen's available area: where it is, moved
// the least to lie wholly on it; one larger than the area keeps its top left corner on it.
QPoint keptOnScreen(const QRect& frame, const QRect& available);
// Moves a top-level window's frame to wanted on the screen the main window is on, kept wholly
// on that screen's available area. A window not yet shown is taken to get the main window's
// frame (none when it is frameless).
void placeOnScreenOf(QWidget& window, QPoint wanted, const QWidget& mainWindow);

// A font by the name the window was designed with, drawn with the installed substitute.
QFont screenFont(const QString& name, double pointSize, bool bold = false);

// The narrowest window whose title bar shows the whole title, with room beside it for a window
// icon and three caption buttons.
int titleBarWidth(const QString& title);

// The fonts of the row cells: text cells, readings, row numbers.
QFont cellFont(RowField kind);
QFont rowNumberFont();

// Border and inner margin of a cell label on each side, in pixels.
constexpr int kCellFramePixels = 1;
constexpr int kCellMarginPixels = 2;

// The width a cell label needs for its text, in twips: what the row layout places by.
double measureCell(RowField kind, const QString& text);

} // namespace kakitori
