/*
 * Builds a fixed-size tool window of option frames, print buttons, a title box and a colour swatch
 * over a ManuscriptPaperModel, which holds the state. Each user action tells the model first and
 * then calls sync(), which reads the model back into the widgets with the radio buttons' own
 * signals held off. Printing is a round trip: print() marks the start in the model and emits
 * printRequested, and whoever prints later calls printFinished(), which hands the outcome to the
 * model. Captions that may not fit go through fitCaption(), which shrinks, wraps and elides them.
 */
#include "ui/ManuscriptPaperWindow.h"

#include "render/PainterSurface.h"
#include "ui/ScreenGeometry.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kakitori {

namespace {

// Face and size for the whole window, and the size fitCaption() starts from.
const QString kFaceName = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kPointSize = 9;
// A caption too long for its button gets a smaller size, down to this one.
constexpr double kSmallestPointSize = 6;

// Where a grid print button sits and what it reads; the constructor makes one button per row and
// stores it at m_buttons[button].
struct GridButtonPlace {
    PaperButton button;
    const char16_t* caption;
    double left, top;
};

constexpr GridButtonPlace kGridButtonPlaces[] = {
    {PaperButton::Grid20, u"２０×２０", 120, 960},
    {PaperButton::Grid16, u"１６×１６", 1560, 960},
    {PaperButton::Grid14, u"１４×１４", 120, 1440},
    {PaperButton::Grid12, u"１２×１２", 1560, 1440},
};

// Packs red into the lowest byte, green into the next and blue above them, dropping alpha: (0x12,
// 0x34, 0x56) becomes 0x563412.
PrintColour printColourOf(QColor colour)
{
    return PrintColour(colour.red()) | PrintColour(colour.green()) << 8 |
           PrintColour(colour.blue()) << 16;
}

// The text broken into lines no wider than width where the line breaking rules allow (between
// kanji and kana, after a blank; never before "・").
QStringList linesOf(const QString& text, const QFont& font, int width, int* widest)
{
    // Each line is laid out at width and its text trimmed of blanks at the break. widest gets the
    // largest natural width rounded up, which can exceed width when a word has no break point.
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    *widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        *widest = std::max(*widest, int(std::ceil(line.naturalTextWidth())));
    }
    layout.endLayout();
    return lines;
}

// Shows a caption whole on its button, in the largest size from the window's down that lets it
// fit in lines. What does not fit even in the smallest size ends in "…" and the whole caption
// becomes the tooltip.
void fitCaption(QPushButton* button, const QString& caption)
{
    // The room is the style's content rect inside the button, not its whole geometry. Sizes go
    // from 9 down to 6 in half points, seven in all; the first size whose lines fit in both width
    // and height wins, and if none fits the loop ends with font and lines at size 6.
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QFont font = button->font();
    QStringList lines;
    for (double size = kPointSize; size >= kSmallestPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        int widest = 0;
        lines = linesOf(caption, font, room.width(), &widest);
        if (widest <= room.width() &&
            lines.size() * QFontMetrics(font).lineSpacing() <= room.height())
            break;
    }
    const QFontMetrics metrics(font);
    // At least one line is kept even when the room is shorter than a line. When the layout gave
    // more lines than fit, the last kept line takes the rest run together: with room for 2 and
    // lines a, b, c, the result is a and bc, and bc is then elided below.
    const qsizetype fitting = std::max(1, room.height() / metrics.lineSpacing());
    bool cut = lines.size() > fitting;
    if (cut) {
        const QString rest = lines.sliced(fitting - 1).join(QString());
        lines = lines.first(fitting - 1);
        lines.append(rest);
    }
    // A line that cannot be broken (a long word of Latin letters) is cut as well.
    for (QString& line : lines) {
        const QString shown = metrics.elidedText(line, Qt::ElideRight, room.width());
        cut = cut || shown != line;
        line = shown;
    }
    button->setFont(font);
    // A "&" in a word is shown, not taken as a keyboard shortcut.
    button->setText(lines.join(QLatin1Char('\n')).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The full caption becomes the tooltip only when something was cut; otherwise any old tooltip
    // is cleared.
    button->setToolTip(cut ? caption : QString());
}

QLabel* addLabel(QWidget* panel, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, panel);
    label->setGeometry(place);
    return label;
}

} // namespace

ManuscriptPaperWindow::ManuscriptPaperWindow(ManuscriptPaperModel& model, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_model(model)
{
    setWindowTitle(QStringLiteral("原稿用紙-クリックで印刷"));
    setFont(screenFont(kFaceName, kPointSize));
    auto* panel = new QWidget(this);

    m_guides = addChoice(panel, QStringLiteral("補助中心線"), 120, 1215, QStringLiteral("なし"),
                         QStringLiteral("あり"), [this](bool on) { m_model.setGuides(on); });
    // The tooltip goes on the group box, the radio button's parent, so it covers the whole frame.
    m_guides[0]->parentWidget()->setToolTip(QStringLiteral("十字の補助線を引きます"));
    m_paper = addChoice(panel, QStringLiteral("用紙サイズ"), 1560, 1215, QStringLiteral("Ａ４"),
                        QStringLiteral("Ｂ４"), [this](bool b4) { m_model.setB4(b4); });
    // The ruby frame lists あり first, so choosing the second option means ruby off and the model
    // gets the negation.
    m_ruby = addChoice(panel, QStringLiteral("ルビ印字"), 2880, 1215, QStringLiteral("あり"),
                       QStringLiteral("なし"), [this](bool off) { m_model.setRuby(!off); });
    m_shade = addChoice(panel, QStringLiteral("印字の濃淡"), 4200, 1695,
                        QStringLiteral("標準（黒）"), QStringLiteral("その他の色"),
                        [this](bool other) { m_model.setOtherColour(other); });

    for (const GridButtonPlace& place : kGridButtonPlaces) {
        auto* button = new QPushButton(QString::fromUtf16(place.caption), panel);
        button->setGeometry(pxRect(place.left, place.top, 1215, 375));
        m_buttons[size_t(place.button)] = button;
    }
    auto* practice = new QPushButton(panel);
    practice->setGeometry(pxRect(2880, 960, 3015, 495));
    fitCaption(practice, m_model.practiceCaption());
    m_buttons[size_t(PaperButton::Practice)] = practice;
    // Each index is cast back to PaperButton, so m_buttons must hold the buttons in the enum's
    // order.
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { print(PaperButton(i)); });
    }

    m_colourButton = new QPushButton(panel);
    m_colourButton->setGeometry(pxRect(5400, 1480, 495, 735));
    fitCaption(m_colourButton, QStringLiteral("文字色　変更"));
    connect(m_colourButton, &QPushButton::clicked, this, &ManuscriptPaperWindow::chooseColour);

    addLabel(panel, QStringLiteral("タイトル"), pxRect(2880, 1530, 900, 255));
    m_title = new QLineEdit(panel);
    m_title->setGeometry(pxRect(2880, 1800, 2415, 375));
    m_title->setToolTip(QStringLiteral("用紙識別のためのテキスト入力"));
    connect(m_title, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setTitle(text); });

    addLabel(panel, QStringLiteral("前回使った色"), pxRect(3840, 1530, 1020, 255))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_swatch = addLabel(panel, QString(), pxRect(4920, 1500, 375, 255));
    m_swatch->setAccessibleName(QStringLiteral("前回使った色"));
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);

    // Yellow on the main window's green, as the main window shows its hints.
    auto* hint = addLabel(panel, m_model.fontHint(), pxRect(120, 1920, 2655, 375));
    hint->setAutoFillBackground(true);
    // With no font hint the label stays hidden.
    hint->setVisible(!m_model.fontHint().isEmpty());
    setBackgroundColour(hint, QPalette::Window, screenColour(colours::kWindow),
                        screenColour(colours::kYellow));

    // The practice button's right side and the hint's bottom, with the margin of the left side.
    panel->setFixedSize(px(5895 + 120), px(2295 + 120));
    // The window is at least as wide as its title needs, and the panel is centred in any extra
    // width.
    const int windowWidth = std::max(panel->width(), titleBarWidth(windowTitle()));
    panel->move((windowWidth - panel->width()) / 2, 0);
    setFixedSize(windowWidth, panel->height());
    // The first sync() shows the opened model: the right radio buttons checked, the buttons
    // coloured, the title filled in.
    sync();
}

std::array<QRadioButton*, 2>
ManuscriptPaperWindow::addChoice(QWidget* panel, const QString& title, double left, double width,
                                 const QString& first, const QString& second,
                                 std::function<void(bool)> secondChosen)
{
    // The options sit at 240 and 540 down the frame. toggled fires for the button turning off as
    // well as the one turning on; only the latter reports, so one pick makes one call to
    // secondChosen.
    auto* frame = new QGroupBox(title, panel);
    frame->setGeometry(pxRect(left, 60, width, 840));
    std::array<QRadioButton*, 2> options = {new QRadioButton(first, frame),
                                            new QRadioButton(second, frame)};
    for (int i = 0; i < 2; ++i) {
        options[i]->setGeometry(pxRect(120, 240 + 300.0 * i, width - 180, 270));
        connect(options[i], &QRadioButton::toggled, this, [this, i, secondChosen](bool checked) {
            if (!checked)
                return;
            secondChosen(i == 1);
            sync();
        });
    }
    return options;
}

// The model learns of the start first, and sync() recolours the button from it before the signal
// goes out; repaint() paints at once instead of waiting for the event loop, which the
// printRequested receiver may hold.
void ManuscriptPaperWindow::print(PaperButton button)
{
    m_model.printStarted(button);
    sync();
    // Red before the printer dialog, or the print itself, keeps the window busy.
    m_buttons[size_t(button)]->repaint();
    emit printRequested(button);
}

void ManuscriptPaperWindow::printFinished(PaperButton button, bool cancelled)
{
    m_model.printFinished(button, cancelled);
    sync();
}

// The dialog opens at the swatch's colour; a cancelled dialog returns an invalid colour, which
// reaches the model as nullopt.
void ManuscriptPaperWindow::chooseColour()
{
    const QColor colour =
        QColorDialog::getColor(printColour(m_model.swatchColour()), this, QStringLiteral("文字色"));
    m_model.colourChosen(colour.isValid() ? std::optional(printColourOf(colour)) : std::nullopt);
    sync();
}

void ManuscriptPaperWindow::sync()
{
    // Checking one option unchecks its sibling through Qt's auto-exclusivity in the shared group
    // box. The blocker silences only the button being checked; the sibling's toggled(false) still
    // fires, but its handler returns on an unchecked state, so sync() never writes back to the
    // model.
    const auto check = [](const std::array<QRadioButton*, 2>& options, bool second) {
        const QSignalBlocker blocker(options[second]);
        options[second]->setChecked(true);
    };
    check(m_guides, m_model.guides());
    check(m_paper, m_model.b4());
    check(m_ruby, !m_model.ruby());
    check(m_shade, m_model.otherColour());
    for (size_t i = 0; i < m_buttons.size(); ++i)
        setBackgroundColour(m_buttons[i], QPalette::Button,
                            screenColour(m_model.buttonColour(PaperButton(i))));
    m_colourButton->setVisible(m_model.colourButtonShown());
    setBackgroundColour(m_swatch, QPalette::Window, printColour(m_model.swatchColour()));
    // Skipped when equal, so text the user is typing keeps its cursor and undo history.
    if (m_title->text() != m_model.title())
        m_title->setText(m_model.title());
}

// Listeners hear closed before the base handler accepts the close.
void ManuscriptPaperWindow::closeEvent(QCloseEvent* event)
{
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace kakitori
