/*
 * Builds the ruled-paper tool window: a fixed-size panel of controls laid out in twips, each
 * writing straight into the RuledPaperModel as it changes, with an error label beneath the panel.
 * Pressing "印刷" asks the model for the line count, shows its error below, and emits printRequested
 * only when the count has lines. The window's fixed height follows the error label, and closing
 * emits closed.
 */
#include "ui/RuledPaperWindow.h"

#include "ui/ScreenGeometry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kakitori {

namespace {

// Twips around the panel and beside the error label: 120 twips is 8 px.
constexpr double kMargin = 120;

} // namespace

RuledPaperWindow::RuledPaperWindow(RuledPaperModel& model, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_model(model), m_panel(new QWidget(this))
{
    setWindowTitle(QStringLiteral("罫線用紙印刷"));
    setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    auto* label = new QLabel(QStringLiteral("行数設定"), m_panel);
    label->setGeometry(pxRect(240, 180, 975, 270));
    auto* lineCount = new QComboBox(m_panel);
    lineCount->setEditable(true);
    // What is typed is used as it is; it never joins the list.
    lineCount->setInsertPolicy(QComboBox::NoInsert);
    lineCount->addItems(RuledPaperModel::lineCountChoices());
    lineCount->setEditText(m_model.lineCountText());
    lineCount->setGeometry(pxRect(240, 480, 975, 300));
    label->setBuddy(lineCount);
    connect(lineCount, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_model.setLineCountText(text);
        // A newly typed count has not been checked yet, so any old error is cleared.
        showError({});
    });

    auto* printButton = new QPushButton(QStringLiteral("印刷"), m_panel);
    printButton->setGeometry(pxRect(1440, 120, 855, 735));
    QPalette pal = printButton->palette();
    setBackgroundColour(pal, QPalette::Button, QColor(0x80, 0xFF, 0xFF));
    printButton->setPalette(pal);
    connect(printButton, &QPushButton::clicked, this, &RuledPaperWindow::print);

    auto* frame = new QGroupBox(QStringLiteral("補助中心線"), m_panel);
    frame->setGeometry(pxRect(120, 960, 2175, 780));
    auto* guidesOn = new QRadioButton(QStringLiteral("あり"), frame);
    guidesOn->setGeometry(pxRect(120, 330, 900, 300));
    auto* guidesOff = new QRadioButton(QStringLiteral("なし"), frame);
    guidesOff->setGeometry(pxRect(1080, 330, 900, 300));
    (m_model.guides() ? guidesOn : guidesOff)->setChecked(true);
    // Radio buttons sharing a parent are auto-exclusive, so this one signal fires whichever button
    // is chosen.
    connect(guidesOn, &QRadioButton::toggled, this, [this](bool on) { m_model.setGuides(on); });

    auto* title = new QLineEdit(m_model.title(), m_panel);
    title->setGeometry(pxRect(120, 1920, 2175, 270));
    connect(title, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_model.setTitle(text); });

    // The controls reach 2295 twips across and 2190 down; with kMargin that is 2415 / 15 = 161 px
    // by 2310 / 15 = 154 px.
    m_panel->setFixedSize(px(2295 + kMargin), px(2190 + kMargin));
    // A long title can make the window wider than the panel, which is then centred.
    const int windowWidth = std::max(m_panel->width(), titleBarWidth(windowTitle()));
    m_panel->move((windowWidth - m_panel->width()) / 2, 0);
    setFixedWidth(windowWidth);

    // Below the controls, across the window; the window grows while it shows.
    m_error = new QLabel(this);
    m_error->setWordWrap(true);
    pal = m_error->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    m_error->setPalette(pal);
    m_error->setFixedWidth(windowWidth - 2 * px(kMargin));
    m_error->move(px(kMargin), m_panel->height());
    showError({});
}

QString RuledPaperWindow::error() const
{
    return m_error->text();
}

void RuledPaperWindow::print()
{
    const RuledPaperModel::LineCount count = m_model.lineCount();
    showError(count.error);
    // The error is shown first, even when lines are usable; an empty error hides the label.
    if (count.lines)
        emit printRequested();
}

void RuledPaperWindow::showError(const QString& error)
{
    m_error->setText(error);
    m_error->setVisible(!error.isEmpty());
    int height = m_panel->height();
    if (!error.isEmpty()) {
        // With word wrap, heightForWidth gives the wrapped text's height at the label's fixed
        // width.
        m_error->setFixedHeight(m_error->heightForWidth(m_error->width()));
        height += m_error->height() + px(kMargin);
    }
    setFixedHeight(height);
}

void RuledPaperWindow::closeEvent(QCloseEvent* event)
{
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace kakitori
