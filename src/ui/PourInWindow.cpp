#include "ui/PourInWindow.h"

#include "ui/ScreenGeometry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kakitori {

namespace {

const QString kFaceName = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double kMarkerSize = 255;

QPushButton* addButton(QWidget* window, const QString& caption, double left)
{
    auto* button = new QPushButton(caption, window);
    button->setGeometry(pxRect(left, 4560, 1215, 375));
    return button;
}

} // namespace

PourInWindow::PourInWindow(PourInModel& model, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_model(model)
{
    setWindowTitle(QStringLiteral("文章流し込み"));
    setFont(screenFont(kFaceName, 9));
    setFixedSize(std::max(px(4110), titleBarWidth(windowTitle())), px(5715));

    m_marker = new QLabel(QStringLiteral("▼"), this);
    m_marker->setFont(screenFont(kFaceName, 12));
    m_marker->setAlignment(Qt::AlignCenter);

    m_text = new QPlainTextEdit(this);
    m_text->setGeometry(pxRect(120, 240, 3855, 4215));
    m_text->setFont(screenFont(kFaceName, 20.25));
    // A text box's narrow margin and no scroll bar: nine full-width characters fit a line, and
    // the ninth takes the caret past the marker's red mark. The caret and the wheel scroll.
    m_text->document()->setDocumentMargin(2);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the text for the buttons, as in any dialog.
    m_text->setTabChangesFocus(true);
    // The text edit keeps line breaks as LF; the text pours the same either way.
    m_text->setPlainText(
        QString(m_model.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    connect(m_text, &QPlainTextEdit::textChanged, this, &PourInWindow::textChanged);

    auto* eraseBody = addButton(this, QStringLiteral("本文消去"), 120);
    setBackgroundColour(eraseBody, QPalette::Button, QColor(0xFF, 0x80, 0x80));
    connect(eraseBody, &QPushButton::clicked, this, &PourInWindow::eraseBodyRequested);
    auto* eraseText = addButton(this, QStringLiteral("テキスト消去"), 1440);
    connect(eraseText, &QPushButton::clicked, m_text, &QPlainTextEdit::clear);
    m_pour = addButton(this, QStringLiteral("流し込み"), 2760);
    connect(m_pour, &QPushButton::clicked, this, &PourInWindow::pourRequested);

    auto* frame = new QGroupBox(QStringLiteral("用途別流しこみ先選択"), this);
    frame->setGeometry(pxRect(120, 5040, 3855, 615));
    auto* firstWords = new QRadioButton(QStringLiteral("１０文字マス目用"), frame);
    firstWords->setGeometry(pxRect(120, 270, 1800, 300));
    auto* leadTexts = new QRadioButton(QStringLiteral("罫線用"), frame);
    leadTexts->setGeometry(pxRect(2040, 270, 1695, 300));
    (m_model.destination() == PourDestination::FirstWords ? firstWords : leadTexts)
        ->setChecked(true);
    connect(leadTexts, &QRadioButton::toggled, this, [this](bool on) {
        m_model.setDestination(on ? PourDestination::LeadTexts : PourDestination::FirstWords);
        sync();
    });
    sync();
}

void PourInWindow::textChanged()
{
    m_model.setText(m_text->toPlainText());
    // The caret's place from the text area's own left edge, its frame included.
    m_model.caretMovedTo(m_text->viewport()->x() + m_text->cursorRect().x());
    sync();
}

void PourInWindow::sync()
{
    setBackgroundColour(m_pour, QPalette::Button, screenColour(m_model.pourButtonColour()));
    setPaletteColour(m_marker, QPalette::WindowText, screenColour(m_model.markerColour()));
    m_marker->setGeometry(pxRect(m_model.markerLeft(), 0, kMarkerSize, kMarkerSize));
}

} // namespace kakitori
