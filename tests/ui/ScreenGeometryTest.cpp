// Where windows open on the screen, and the colours the program pairs with its backgrounds.
#include "ui/ScreenGeometry.h"
#include "ui/ButtonHelpWindow.h"
#include "ui/DataHelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/ManuscriptPaperWindow.h"
#include "ui/RuledPaperWindow.h"

#include "MainWindowFixture.h"

#include <QAction>
#include <QScreen>

using namespace kakitori;

// Each case gives a frame, the available area it must fit in and the top-left that keptOnScreen
// must return, moving each axis only as far as needed.
TEST(ScreenGeometryTest, AWindowIsMovedTheLeastThatPutsItWhollyOnTheScreen)
{
    // A 400 by 300 frame fits on this screen when its left is at most 1366 − 400 = 966 and its top
    // at most 768 − 300 = 468.
    const QRect screen(0, 0, 1366, 768);
    const QRect second(1366, 0, 1920, 1080); // a screen right of the first
    // For the second screen, 3200 + 400 passes its right edge at 3286, so the left becomes 2886;
    // 900 + 300 passes 1080, so the top becomes 780.
    const struct {
        const char* what;
        QRect frame;
        QRect available;
        QPoint kept;
    } cases[] = {
        {"on the screen already", {100, 100, 400, 300}, screen, {100, 100}},
        {"touching the right edge", {966, 0, 400, 300}, screen, {966, 0}},
        {"past the right edge", {1200, 100, 400, 300}, screen, {966, 100}},
        {"past the bottom", {100, 600, 400, 300}, screen, {100, 468}},
        {"past the bottom right", {1300, 700, 400, 300}, screen, {966, 468}},
        {"left of the screen", {-50, 100, 400, 300}, screen, {0, 100}},
        {"above it", {100, -20, 400, 300}, screen, {100, 0}},
        {"wider than the screen: its left edge on it", {500, 0, 1500, 300}, screen, {0, 0}},
        {"taller than the screen: its top on it", {100, 200, 400, 900}, screen, {100, 0}},
        {"on a second screen", {3200, 900, 400, 300}, second, {2886, 780}},
        {"on the first screen, kept on the second", {100, 100, 400, 300}, second, {1366, 100}},
    };
    // Frames larger than the screen keep their left or top edge on it, so the top-left corner
    // stays reachable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keptOnScreen(c.frame, c.available), c.kept);
    }
}

// textRoleOn pairs each background role with its text role: Base with Text, Window with WindowText
// and Button with ButtonText.
TEST(ScreenGeometryTest, TheTextOnABackgroundIsSetWithIt)
{
    const struct {
        const char* what;
        QPalette::ColorRole background;
        QColor colour;
        QPalette::ColorRole text;
        QColor textColour;
    } cases[] = {
        {"yellow box", QPalette::Base, QColor(0xFF, 0xFF, 0x80), QPalette::Text, Qt::black},
        {"white window", QPalette::Window, Qt::white, QPalette::WindowText, Qt::black},
        {"pink button", QPalette::Button, QColor(0xFF, 0xC0, 0xFF), QPalette::ButtonText,
         Qt::black},
        {"dark green window", QPalette::Window, QColor(0x00, 0x80, 0x00), QPalette::WindowText,
         Qt::white},
        {"black box", QPalette::Base, Qt::black, QPalette::Text, Qt::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(textRoleOn(c.background), c.text);
        // The text colour starts grey, so the test sees setBackgroundColour overwrite it: black on
        // the light backgrounds, white on dark green and black.
        QPalette dark;
        dark.setColor(c.text, QColor(0x80, 0x80, 0x80));
        setBackgroundColour(dark, c.background, c.colour);
        EXPECT_EQ(dark.color(c.background), c.colour);
        EXPECT_EQ(dark.color(c.text), c.textColour);

        QWidget widget;
        // The widget overload takes an explicit text colour, which must replace the black or white
        // that would otherwise be chosen.
        setBackgroundColour(&widget, c.background, c.colour, QColor(Qt::red));
        EXPECT_EQ(widget.palette().color(c.background), c.colour);
        EXPECT_EQ(widget.palette().color(c.text), QColor(Qt::red)) << "a text colour given wins";
    }
}

class ToolWindowPlacementTest : public MainWindowTest {
protected:
    // availableGeometry is the part of the screen not taken by system panels, so windows are
    // checked against the usable area.
    QRect screen() const { return window.screen()->availableGeometry(); }
};

TEST_F(ToolWindowPlacementTest, WindowsOpenedBesideTheMainWindowAtTheScreensEdgeStayOnIt)
{
    // The main window against the right edge: "beside it" is past the screen.
    window.move(screen().right() + 1 - window.frameGeometry().width(), screen().top());
    // One ManuscriptPaper command opens both paper windows; each must be visible, on the main
    // window's screen and inside its available area.
    window.toolAction(Command::ManuscriptPaper)->trigger();
    const QWidget* windows[] = {window.findChild<ManuscriptPaperWindow*>(),
                                window.findChild<RuledPaperWindow*>()};
    for (const QWidget* w : windows) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->screen(), window.screen());
        EXPECT_TRUE(screen().contains(w->frameGeometry()))
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height();
    }
}

TEST_F(ToolWindowPlacementTest, TheHelpWindowsStayOnTheScreenWhereverTheMainWindowIs)
{
    // Three places: the top-left corner, 200 by 150 pixels in from the bottom-right corner, and
    // 100 pixels from the right edge at the top.
    const QPoint places[] = {screen().topLeft(), screen().bottomRight() - QPoint(200, 150),
                             QPoint(screen().right() - 100, screen().top())};
    for (const QPoint& at : places) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
        window.move(at);
        window.menuAction(MenuEntry::DataHelp)->trigger();
        window.menuAction(MenuEntry::ButtonHelp)->trigger();
        const QWidget* helps[] = {window.dataHelpWindow(), window.buttonHelpWindow()};
        for (const QWidget* help : helps) {
            ASSERT_NE(help, nullptr);
            SCOPED_TRACE(help->metaObject()->className());
            EXPECT_EQ(help->screen(), window.screen());
            // Wholly on the screen; one taller than the screen (the data help's designed 795
            // pixels) with its top and left edge on it.
            EXPECT_EQ(help->frameGeometry().topLeft(),
                      keptOnScreen(help->frameGeometry(), screen()));
            // Full containment is checked only for a window that fits; a taller one is held just
            // by the keptOnScreen comparison above.
            if (help->height() <= screen().height()) {
                EXPECT_TRUE(screen().contains(help->frameGeometry()));
            }
        }
        window.dataHelpWindow()->close();
        window.buttonHelpWindow()->close();
        // Flushes deferred deletions so windows scheduled for deletion by close are gone before
        // the next place is tried.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
