/*
 * Tests the manuscript-paper and ruled-paper windows on their own. Each is built over its model
 * and shown without the main window. Controls are found by caption or by exact scaled geometry,
 * then driven with clicks, Space, Tab and committed input-method text. Print requests are watched
 * as signals and ended by calling printFinished. The colour dialog is answered by a zero-delay
 * timer that runs inside its modal loop. Closing a window emits closed and leaves in the model the
 * settings it would save.
 */
#include "ui/ManuscriptPaperWindow.h"
#include "ui/RuledPaperWindow.h"
#include "ui/ScreenGeometry.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// A caption broken over lines on its button is found by its text without the breaks.
QString unbroken(QString text)
{
    // The text is taken by value, so removing the breaks never touches the caller's string.
    return text.remove(QLatin1Char('\n'));
}

// Group boxes are matched by title. Other controls are matched by text, with line breaks removed
// on both sides so a broken caption is found either way. The first match wins. If nothing matches,
// a test failure is recorded and null is returned.
template <class Control> Control* withCaption(const QWidget& parent, const QString& caption)
{
    for (Control* control : parent.findChildren<Control*>()) {
        if constexpr (std::is_base_of_v<QGroupBox, Control>) {
            if (control->title() == caption)
                return control;
        } else if (unbroken(control->text()) == unbroken(caption)) {
            return control;
        }
    }
    ADD_FAILURE() << "no control \"" << caption.toStdString() << "\"";
    return nullptr;
}

QRadioButton* option(const QWidget& window, const QString& frame, const QString& caption)
{
    QGroupBox* box = withCaption<QGroupBox>(window, frame);
    // Searching only inside the named frame keeps options with the same caption in different
    // frames apart.
    return box ? withCaption<QRadioButton>(*box, caption) : nullptr;
}

QColor colourOf(const QWidget* widget, QPalette::ColorRole role = QPalette::Button)
{
    return widget->palette().color(role);
}

// Every shown control lies inside its parent, and so inside the window.
void expectControlsInside(const QWidget& window)
{
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Separate windows are skipped, since their geometry is in screen coordinates rather than
        // their parent's.
        if (w->isVisibleTo(&window) && !w->isWindow()) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->metaObject()->className() << " at " << w->x() << "," << w->y() << " "
                << w->width() << "x" << w->height();
        }
    }
}

// The widgets Tab reaches from the window's first focus, once round.
QList<QWidget*> tabRound(QWidget& window)
{
    QList<QWidget*> reached;
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focus = QApplication::focusWidget();
    // The loop ends when Tab brings focus back to a widget already reached, or when nothing has
    // focus, so each widget is listed once in Tab order.
    while (focus && !reached.contains(focus)) {
        reached.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    }
    return reached;
}

// Text committed by the input method, as Japanese is typed.
void typeText(QWidget* widget, const QString& text)
{
    // The commit arrives with no preedit, as when an input method finishes a conversion, so no key
    // events are involved.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

// Answers the colour dialog the window is about to open: picks a colour, or cancels.
void answerColourDialog(std::optional<QColor> colour)
{
    // The click that opens the dialog blocks in its modal loop, so a zero-delay timer set
    // beforehand runs inside that loop and finds the dialog active. A failed ASSERT here only
    // leaves the lambda.
    QTimer::singleShot(0, [colour] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("文字色"));
        if (colour) {
            dialog->setCurrentColor(*colour);
            dialog->accept();
        } else {
            // Rejecting plays the part of a user who cancels the dialog.
            dialog->reject();
        }
    });
}

std::array<QString, 10> firstWords(std::initializer_list<QString> words)
{
    std::array<QString, 10> rows;
    // Words beyond those given stay empty strings.
    std::copy(words.begin(), words.end(), rows.begin());
    return rows;
}

class ManuscriptPaperWindowTest : public testing::Test {
protected:
    // The model is opened with the settings read, the ten words and a font name before the window
    // is built over it, so the window shows that state from the start.
    void open(const ManuscriptSettingsRead& read, const std::array<QString, 10>& words)
    {
        model.open(read, words, QStringLiteral("ＭＳ 明朝"));
        window = std::make_unique<ManuscriptPaperWindow>(model, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QPushButton* button(const QString& caption)
    {
        return withCaption<QPushButton>(*window, caption);
    }

    ManuscriptPaperModel model;
    std::unique_ptr<ManuscriptPaperWindow> window;
};

} // namespace

TEST_F(ManuscriptPaperWindowTest, ControlsStandAtTheirPlacesWithTheirCaptions)
{
    open({}, firstWords({QStringLiteral("遠足"), QStringLiteral("日")}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("原稿用紙-クリックで印刷"));
    const struct {
        const char16_t* caption;
        QRect place;
        QColor colour;
    } buttons[] = {
        {u"２０×２０", pxRect(120, 960, 1215, 375), QColor(0x80, 0xFF, 0xFF)},
        {u"１６×１６", pxRect(1560, 960, 1215, 375), QColor(0x80, 0xFF, 0xFF)},
        {u"１４×１４", pxRect(120, 1440, 1215, 375), QColor(0x80, 0xFF, 0xFF)},
        {u"１２×１２", pxRect(1560, 1440, 1215, 375), QColor(0x80, 0xFF, 0xFF)},
        {u"遠足・日・・・・・・・・・の練習プリント", pxRect(2880, 960, 3015, 495),
         QColor(0x80, 0x80, 0xFF)},
        {u"文字色　変更", pxRect(5400, 1480, 495, 735), QColor()},
    };
    for (const auto& b : buttons) {
        const QString caption = QString::fromUtf16(b.caption);
        SCOPED_TRACE(caption.toStdString());
        QPushButton* found = nullptr;
        for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
            // Line breaks and full-width spaces are ignored, since captions may be broken or
            // padded on their buttons.
            if (unbroken(candidate->text()).remove(u'　') == QString(caption).remove(u'　'))
                found = candidate;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->geometry(), b.place);
        // An empty tooltip means the caption fits, because the tooltip is only filled when the
        // caption is cut.
        EXPECT_TRUE(found->toolTip().isEmpty()) << "the caption fits";
        if (b.colour.isValid()) {
            EXPECT_EQ(colourOf(found), b.colour);
        }
    }
    // With default settings no other colour is chosen, so the colour button stays hidden.
    EXPECT_FALSE(button(QStringLiteral("文字色\n変更"))->isVisibleTo(window.get()));

    auto* title = window->findChild<QLineEdit*>();
    EXPECT_EQ(title->geometry(), pxRect(2880, 1800, 2415, 375));
    EXPECT_EQ(title->toolTip(), QStringLiteral("用紙識別のためのテキスト入力"));
    EXPECT_EQ(withCaption<QGroupBox>(*window, QStringLiteral("補助中心線"))->toolTip(),
              QStringLiteral("十字の補助線を引きます"));
    EXPECT_TRUE(withCaption<QLabel>(*window, QStringLiteral("＠マーク付フォントをお勧めします"))
                    ->isVisibleTo(window.get()));
    expectControlsInside(*window);
    // The window must be at least wide enough to show its whole title in the title bar.
    EXPECT_GE(window->width(), titleBarWidth(window->windowTitle()));

    // Every button and the title box are reached with Tab.
    option(*window, QStringLiteral("印字の濃淡"), QStringLiteral("その他の色"))->click();
    const QList<QWidget*> reached = tabRound(*window);
    for (QPushButton* b : window->findChildren<QPushButton*>())
        EXPECT_TRUE(reached.contains(b)) << unbroken(b->text()).toStdString();
    EXPECT_TRUE(reached.contains(title));
    // Each radio frame is one Tab stop, giving four. Add five print buttons, the colour button and
    // the title box.
    EXPECT_EQ(reached.size(), 4 + 5 + 1 + 1) << "one option of each frame, the buttons, the box";
}

TEST_F(ManuscriptPaperWindowTest, ACaptionTooLongForItsButtonEndsInDotsAndShowsWholeAsATooltip)
{
    std::array<QString, 10> words;
    words.fill(QStringLiteral("春夏秋冬"));
    // The tenth word of 60 characters makes the practice caption too long for its button.
    words[9] = QString(60, QChar(u'長'));
    open({}, words);
    QPushButton* practice = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->geometry() == pxRect(2880, 960, 3015, 495))
            practice = b;
    }
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->toolTip(), model.practiceCaption());
    EXPECT_TRUE(practice->text().endsWith(QStringLiteral("…")));
    const QFontMetrics metrics(practice->font());
    const QStringList lines = practice->text().split(QLatin1Char('\n'));
    // The shortened caption must fit the button both in height (line count times spacing) and in
    // the width of every line.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), practice->height());
    for (const QString& line : lines)
        EXPECT_LT(metrics.horizontalAdvance(line), practice->width()) << line.toStdString();
}

TEST_F(ManuscriptPaperWindowTest, PrintButtonsAskForAPrintAndAreRedUntilItIsDone)
{
    open({}, {});
    QSignalSpy requests(window.get(), &ManuscriptPaperWindow::printRequested);
    QPushButton* grid16 = button(QStringLiteral("１６×１６"));
    QColor whilePrinting;
    // The colour is read at the moment the signal is emitted, so it shows the button's state while
    // printing.
    QObject::connect(window.get(), &ManuscriptPaperWindow::printRequested, grid16,
                     [&] { whilePrinting = colourOf(grid16); });
    QTest::mouseClick(grid16, Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1);
    // The signal carries the pressed PaperButton, and gridOf maps it to its grid size.
    const auto requested = requests.at(0).at(0).value<PaperButton>();
    EXPECT_EQ(ManuscriptPaperModel::gridOf(requested), 16);
    EXPECT_EQ(whilePrinting, QColor(Qt::red));
    window->printFinished(requested, true);
    EXPECT_EQ(colourOf(grid16), QColor(0x80, 0xFF, 0xFF));

    QPushButton* practice = button(model.practiceCaption());
    ASSERT_NE(practice, nullptr);
    // Space on a focused button clicks it, just as the mouse does.
    QTest::keyClick(practice, Qt::Key_Space);
    ASSERT_EQ(requests.size(), 2) << "a button pressed from the keyboard";
    EXPECT_EQ(requests.at(1).at(0).value<PaperButton>(), PaperButton::Practice);
    window->printFinished(PaperButton::Practice, true);
    // For the practice button, finishing with true leaves it red, as a cancelled print. Finishing
    // with false returns it to its colour.
    EXPECT_EQ(colourOf(practice), QColor(Qt::red)) << "a cancelled practice print";
    practice->click();
    window->printFinished(PaperButton::Practice, false);
    EXPECT_EQ(colourOf(practice), QColor(0x80, 0x80, 0xFF));
}

TEST_F(ManuscriptPaperWindowTest, TheWindowShowsTheFileAndItsChangesAreWhatClosingSaves)
{
    ManuscriptSettingsRead read;
    read.settings.guides = true;
    read.settings.otherColour = true;
    read.settings.title = QStringLiteral("作文");
    // The file stores colours with red in the lowest byte.
    read.settings.colour = 0x0000FF; // red, as the file stores it
    read.valuesRead = 9;
    open(read, {});
    const QString guides = QStringLiteral("補助中心線");
    EXPECT_TRUE(option(*window, guides, QStringLiteral("あり"))->isChecked());
    EXPECT_TRUE(option(*window, QStringLiteral("ルビ印字"), QStringLiteral("あり"))->isChecked());
    EXPECT_EQ(window->findChild<QLineEdit*>()->text(), QStringLiteral("作文"));
    QLabel* swatch = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->accessibleName() == QStringLiteral("前回使った色"))
            swatch = label;
    }
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(colourOf(swatch, QPalette::Window), QColor(Qt::red));
    QPushButton* colourButton = button(QStringLiteral("文字色\n変更"));
    EXPECT_TRUE(colourButton->isVisibleTo(window.get()));

    answerColourDialog(QColor(0x12, 0x34, 0x56));
    colourButton->click();
    // The picked colour with red 0x12, green 0x34 and blue 0x56 is stored as 0x563412: red in the
    // lowest byte, blue in the highest.
    EXPECT_EQ(model.wordColour(), 0x563412u);
    EXPECT_EQ(colourOf(swatch, QPalette::Window), QColor(0x12, 0x34, 0x56));
    answerColourDialog(std::nullopt);
    colourButton->click();
    // A cancelled dialog sets wordColour to 0, but the swatch keeps the last colour picked.
    EXPECT_EQ(model.wordColour(), 0u);
    EXPECT_EQ(colourOf(swatch, QPalette::Window), QColor(0x12, 0x34, 0x56));

    option(*window, guides, QStringLiteral("なし"))->click();
    option(*window, QStringLiteral("用紙サイズ"), QStringLiteral("Ｂ４"))->click();
    option(*window, QStringLiteral("ルビ印字"), QStringLiteral("なし"))->click();
    auto* title = window->findChild<QLineEdit*>();
    title->selectAll();
    typeText(title, QStringLiteral("3-2,日記"));

    QSignalSpy closed(window.get(), &ManuscriptPaperWindow::closed);
    window->close();
    EXPECT_EQ(closed.size(), 1);
    ManuscriptSettings expected = read.settings;
    expected.guides = false;
    expected.b4 = true;
    expected.ruby = false;
    expected.title = QStringLiteral("3-2,日記");
    // The colour saved is the last one picked, not the 0 that the cancelled dialog left in
    // wordColour.
    expected.colour = 0x563412;
    EXPECT_EQ(model.settingsToSave(), expected);

    window->show();
    option(*window, QStringLiteral("印字の濃淡"), QStringLiteral("標準（黒）"))->click();
    // Choosing standard black hides the colour button and turns the swatch black.
    EXPECT_FALSE(colourButton->isVisibleTo(window.get()));
    EXPECT_EQ(colourOf(swatch, QPalette::Window), QColor(Qt::black));
}

TEST(RuledPaperWindow, PrintsOnlyWithALineCountItCanUse)
{
    RuledPaperModel model;
    RuledPaperWindow window(model, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("罫線用紙印刷"));
    auto* lineCount = window.findChild<QComboBox*>();
    EXPECT_EQ(lineCount->geometry(), pxRect(240, 480, 975, 300));
    EXPECT_EQ(lineCount->currentText(), QStringLiteral("20"));
    // Four line counts are listed, and 20 is chosen at the start.
    EXPECT_EQ(lineCount->count(), 4);
    QPushButton* print = withCaption<QPushButton>(window, QStringLiteral("印刷"));
    EXPECT_EQ(print->geometry(), pxRect(1440, 120, 855, 735));
    EXPECT_EQ(colourOf(print), QColor(0x80, 0xFF, 0xFF));
    EXPECT_TRUE(option(window, QStringLiteral("補助中心線"), QStringLiteral("なし"))->isChecked());
    expectControlsInside(window);
    EXPECT_GE(window.width(), titleBarWidth(window.windowTitle()));

    QSignalSpy requests(&window, &RuledPaperWindow::printRequested);
    const int height = window.height();
    // A count of 61 is refused. No request is sent, an error is set, and the window grows to show
    // the message.
    lineCount->setEditText(QStringLiteral("61"));
    print->click();
    EXPECT_EQ(requests.size(), 0);
    EXPECT_FALSE(window.error().isEmpty());
    EXPECT_GT(window.height(), height) << "the message shows below the controls";
    expectControlsInside(window);

    lineCount->lineEdit()->selectAll();
    // Full-width digits are accepted, so this count reads as 12.
    typeText(lineCount->lineEdit(), QStringLiteral("１２"));
    EXPECT_TRUE(window.error().isEmpty()) << "a new count takes the message away";
    // Editing the count clears the error, and the window shrinks back to its height before the
    // message.
    EXPECT_EQ(window.height(), height);
    QTest::keyClick(print, Qt::Key_Space);
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(model.lineCount().lines, 12);
    EXPECT_EQ(lineCount->count(), 4) << "a typed count does not join the list";

    option(window, QStringLiteral("補助中心線"), QStringLiteral("あり"))->click();
    EXPECT_TRUE(model.guides());
    QLineEdit* title = nullptr;
    // The title box is found by its geometry, because the combo box's own line edit is a QLineEdit
    // too.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->geometry() == pxRect(120, 1920, 2175, 270))
            title = edit;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->text().isEmpty());
    title->selectAll();
    typeText(title, QStringLiteral("2組"));
    // The model follows the title as it is typed, without waiting for the window to close.
    EXPECT_EQ(model.title(), QStringLiteral("2組"));

    QSignalSpy closed(&window, &RuledPaperWindow::closed);
    window.close();
    EXPECT_EQ(closed.size(), 1);
}
