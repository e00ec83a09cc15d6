/*
 * Drives the pour-in window through its own widgets and checks its layout, colours, focus order,
 * the shared PourInModel and the signals it emits. The fixture builds one model and one window
 * over it, shows the window and keeps its text area. Tests then find controls by their captions
 * and send key clicks, mouse clicks and input-method commits. A second fixture opens the window
 * from the main window's tool command and follows a pour into the row grid. The lookup helpers
 * record a non-fatal failure and return null when a control is missing, so a caller that
 * dereferences the result without checking it crashes after the report.
 */
#include "ui/PourInWindow.h"
#include "ui/CellLabel.h"
#include "ui/MainWindow.h"
#include "ui/RowGridView.h"
#include "ui/ScreenGeometry.h"

#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Compares captions exactly; the first push button with the same text is returned.
QPushButton* button(const QWidget& window, const QString& caption)
{
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// Captions here are full-width strings, so the comparison needs exactly the same characters as the
// window uses.
QRadioButton* option(const QWidget& window, const QString& caption)
{
    for (QRadioButton* b : window.findChildren<QRadioButton*>())
        if (b->text() == caption)
            return b;
    ADD_FAILURE() << "no option " << caption.toStdString();
    return nullptr;
}

// Identifies the caret marker by its ▼ glyph, taking the first label that shows it.
QLabel* marker(const QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("▼"))
            return label;
    ADD_FAILURE() << "no caret marker";
    return nullptr;
}

// Reads from the widget's own palette; the default Button role suits the push buttons, and the
// marker is read with WindowText.
QColor colourOf(const QWidget* widget, QPalette::ColorRole role = QPalette::Button)
{
    return widget->palette().color(role);
}

// Text committed by the input method, as Japanese is typed.
void typeText(QWidget* widget, const QString& text)
{
    // sendEvent delivers the commit synchronously, so the text is in the widget before the next
    // assertion runs.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

class PourInWindowTest : public testing::Test {
protected:
    // Members are initialised in declaration order, and model is declared before window, which is
    // what lets the window be built over it here; a null parent makes the window top-level.
    PourInWindowTest() : window(model, nullptr)
    {
        window.show();
        // Waits until the window is really on screen, so geometry and caret rectangles are real;
        // the text area is the first QPlainTextEdit child found.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        text = window.findChild<QPlainTextEdit*>();
    }

    // Where the caret stands, from the text area's left edge.
    int caretX() const { return text->viewport()->x() + text->cursorRect().x(); }

    // Declared before window so it is constructed first and outlives the window built over it.
    PourInModel model;
    PourInWindow window;
    // Stays null until the constructor finds the window's plain text edit.
    QPlainTextEdit* text = nullptr;
};

} // namespace

TEST_F(PourInWindowTest, ControlsStandAtTheirPlacesAndTabReachesEach)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("文章流し込み"));
    // Sizes and places are given in layout units and converted through px and pxRect, so the
    // expectations scale the same way the window does.
    EXPECT_EQ(window.size(), QSize(px(4110), px(5715)));
    // Masking with WindowMinMaxButtonsHint and comparing with empty flags checks that neither a
    // minimise nor a maximise button is asked for.
    EXPECT_EQ(window.windowFlags() & Qt::WindowMinMaxButtonsHint, Qt::WindowFlags());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->geometry(), pxRect(120, 240, 3855, 4215));
    EXPECT_EQ(text->font().pointSizeF(), 20.25);
    EXPECT_EQ(
        text->toPlainText(),
        QStringLiteral("使い方\nここで作成した文章をラベルに１０文字ずつ流し込むことが出来ます。"
                       "\n「流し込み」コマンドで試してみてください。\n\n"));
    EXPECT_EQ(marker(window)->geometry(), pxRect(120, 0, 255, 255));
    EXPECT_EQ(colourOf(marker(window), QPalette::WindowText), QColor(Qt::blue));

    // Each row gives a caption, a left edge in layout units and a button colour; an invalid
    // QColor, as for テキスト消去, means the colour is not checked.
    const struct {
        const char16_t* caption;
        double left;
        QColor colour;
    } buttons[] = {{u"本文消去", 120, QColor(0xFF, 0x80, 0x80)},
                   {u"テキスト消去", 1440, QColor()},
                   {u"流し込み", 2760, QColor(0xFF, 0xFF, 0x80)}};
    for (const auto& b : buttons) {
        QPushButton* found = button(window, QString::fromUtf16(b.caption));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->geometry(), pxRect(b.left, 4560, 1215, 375));
        if (b.colour.isValid()) {
            EXPECT_EQ(colourOf(found), b.colour);
        }
    }
    auto* frame = window.findChild<QGroupBox*>();
    EXPECT_EQ(frame->title(), QStringLiteral("用途別流しこみ先選択"));
    EXPECT_EQ(frame->geometry(), pxRect(120, 5040, 3855, 615));
    EXPECT_TRUE(option(window, QStringLiteral("１０文字マス目用"))->isChecked());
    EXPECT_FALSE(option(window, QStringLiteral("罫線用"))->isChecked());
    // Every visible child that is not itself a window must lie wholly inside its parent's
    // rectangle, so no control is clipped; the class name in the message tells which one failed.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisibleTo(&window) && !w->isWindow()) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->metaObject()->className();
        }
    }

    // Tab leaves the text area instead of typing a tab, and goes round every control.
    window.activateWindow();
    // Focus moves and Tab handling need an active window, hence this assertion before any focus is
    // set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    text->setFocus();
    QList<QWidget*> reached;
    // Presses Tab on whatever holds focus and stops when focus is lost or comes back to a widget
    // already reached, so a cycle of any length ends.
    for (QWidget* focus = text; focus && !reached.contains(focus);
         focus = QApplication::focusWidget()) {
        reached.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_FALSE(text->toPlainText().contains(u'\t'));
    // Qt gives a group of exclusive radio buttons a single tab stop at the checked one, which is
    // why only one option is counted.
    EXPECT_EQ(reached.size(), 5) << "the text, three buttons and the chosen option";
    for (QPushButton* b : window.findChildren<QPushButton*>())
        EXPECT_TRUE(reached.contains(b)) << b->text().toStdString();
}

TEST_F(PourInWindowTest, TheCaretMarkerFollowsTheCaretAndTurnsRedNearTheRightEdge)
{
    // Space on a push button clicks it, so clearing goes through the button's handler and must
    // empty both the text area and the model.
    QTest::keyClick(button(window, QStringLiteral("テキスト消去")), Qt::Key_Space);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_TRUE(model.text().isEmpty());

    text->setFocus();
    bool turnedRed = false;
    // Types one character per pass, at most twelve, and stops once the marker is red; the
    // block-count assertion keeps the text to one paragraph, so the caret's x alone places it.
    for (int typed = 0; typed < 12 && !turnedRed; ++typed) {
        typeText(text, QStringLiteral("字"));
        ASSERT_EQ(text->document()->blockCount(), 1);
        // If the caret has dropped below the first line, the text wrapped first; the loop ends and
        // the later EXPECT_TRUE(turnedRed) reports that red was never reached.
        if (text->cursorRect().y() > text->fontMetrics().height())
            break; // the line wrapped before the caret passed the mark
        SCOPED_TRACE(typed);
        EXPECT_EQ(marker(window)->x(), caretX());
        // Red starts strictly past PourInModel::kMarkerRedPast; at exactly that x the marker stays
        // blue.
        turnedRed = caretX() > PourInModel::kMarkerRedPast;
        EXPECT_EQ(colourOf(marker(window), QPalette::WindowText),
                  turnedRed ? QColor(Qt::red) : QColor(Qt::blue));
    }
    EXPECT_TRUE(turnedRed);
    // Return starts a new line and puts the caret back at the left, so the marker must be blue
    // again and still follow the caret.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(colourOf(marker(window), QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(marker(window)->x(), caretX());
    EXPECT_TRUE(model.text().endsWith(QStringLiteral("字\n")));
}

TEST_F(PourInWindowTest, TheDestinationColoursThePourButtonAndTheButtonsAskForTheirWork)
{
    // The spies record each emission, so their sizes count one request per press.
    QSignalSpy pours(&window, &PourInWindow::pourRequested);
    QSignalSpy erases(&window, &PourInWindow::eraseBodyRequested);
    QPushButton* pour = button(window, QStringLiteral("流し込み"));
    // Choosing 罫線用 switches the model's destination to LeadTexts and recolours the pour button,
    // while exclusivity unchecks the other option.
    QTest::mouseClick(option(window, QStringLiteral("罫線用")), Qt::LeftButton);
    EXPECT_EQ(model.destination(), PourDestination::LeadTexts);
    EXPECT_EQ(colourOf(pour), QColor(0x80, 0xFF, 0xFF));
    EXPECT_FALSE(option(window, QStringLiteral("１０文字マス目用"))->isChecked());
    QTest::keyClick(pour, Qt::Key_Space);
    EXPECT_EQ(pours.size(), 1);
    QTest::mouseClick(button(window, QStringLiteral("本文消去")), Qt::LeftButton);
    EXPECT_EQ(erases.size(), 1);
    // click() goes through the button's own click path without a mouse event, and it must restore
    // FirstWords and the yellow pour button.
    option(window, QStringLiteral("１０文字マス目用"))->click();
    EXPECT_EQ(colourOf(pour), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(model.destination(), PourDestination::FirstWords);
}

class PourInThroughTheMainWindow : public MainWindowTest {};

TEST_F(PourInThroughTheMainWindow, ButtonTwentySevenOpensTheWindowAndItsPourFillsTheGrid)
{
    openSample();
    window.toolAction(Command::KanjiPanel)->trigger();
    window.toolAction(Command::PourIn)->trigger();
    auto* pourIn = window.findChild<PourInWindow*>();
    ASSERT_NE(pourIn, nullptr);
    EXPECT_TRUE(pourIn->isVisible());
    // The pour window's left edge must be at or past the right edge of the main window's frame.
    EXPECT_GE(pourIn->x(), window.frameGeometry().right()) << "beside the main window";

    auto* text = pourIn->findChild<QPlainTextEdit*>();
    text->clear();
    typeText(text, QStringLiteral("ありがとうございました。"));
    // Queues a yes for the next question the scripted dialogs ask, so the overwrite confirmation
    // is accepted.
    dialogs.answers = {true};
    QTest::mouseClick(button(*pourIn, QStringLiteral("流し込み")), Qt::LeftButton);
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("上書きしますか")})
        << "the sample's first words are overwritten";
    // Twelve characters pour in ten at a time: ありがとうございまし fill row 1, た。 go to row 2, and row 3
    // stays empty.
    EXPECT_EQ(window.grid().cellLabel(1, RowField::FirstWord)->text(),
              QStringLiteral("ありがとうございまし"));
    EXPECT_EQ(window.grid().cellLabel(2, RowField::FirstWord)->text(), QStringLiteral("た。"));
    EXPECT_TRUE(window.grid().cellLabel(3, RowField::FirstWord)->text().isEmpty());

    // Closed and opened again, the window shows the text left in it.
    pourIn->close();
    // Flushing posted deferred deletions destroys the closed window now; the check that no
    // PourInWindow child remains shows it was deleted, not just hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window.findChild<PourInWindow*>(), nullptr);
    window.toolAction(Command::PourIn)->trigger();
    pourIn = window.findChild<PourInWindow*>();
    ASSERT_NE(pourIn, nullptr);
    // A new window instance shows the old text, so the text is kept outside the window object.
    EXPECT_EQ(pourIn->findChild<QPlainTextEdit*>()->toPlainText(),
              QStringLiteral("ありがとうございました。"));
}
