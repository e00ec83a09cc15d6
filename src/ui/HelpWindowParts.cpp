/*
 * Provides the base class of the borderless help windows and two helpers that put parts on a page.
 * HelpWindow puts a fixed-size white page inside a frameless scroll area that fills the window.
 * The window's maximum size is the page's size, so it never shows more than the page and scrolls
 * when it is smaller. Subclasses put their parts on page().
 */
#include "ui/HelpWindowParts.h"

#include "ui/HelpPictures.h"
#include "ui/ScreenGeometry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace kakitori {

HelpWindow::HelpWindow(double width, double height, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    const QSize designed(px(width), px(height));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent; setWidget below gives it to the scroll area.
    m_page = new QWidget;
    m_page->setFixedSize(designed);
    m_page->setAutoFillBackground(true);
    QPalette pal = palette();
    setBackgroundColour(pal, QPalette::Window, Qt::white);
    m_page->setPalette(pal);
    setAutoFillBackground(true);
    setPalette(pal);
    scroll->setWidget(m_page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    setMaximumSize(designed);
    resize(designed);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

QAbstractButton* addCloseMark(QWidget& page, double left, double top)
{
    auto* button = new QToolButton(&page);
    // The icon is drawn at 480 and shown at 400, leaving a margin inside the 480-square button.
    button->setIcon(closeMarkPixmap(px(480)));
    button->setIconSize(QSize(px(400), px(400)));
    button->setGeometry(pxRect(left, top, 480, 480));
    button->setAutoRaise(true);
    button->setToolTip(QStringLiteral("閉じる"));
    button->setAccessibleName(QStringLiteral("閉じる"));
    // Reachable with Tab as well as the mouse.
    button->setFocusPolicy(Qt::StrongFocus);
    // Closes whatever top-level window holds the page; because the page is the connection's
    // context, the connection ends when the page is destroyed.
    QObject::connect(button, &QToolButton::clicked, &page, [&page] { page.window()->close(); });
    return button;
}

QLabel* addTextLabel(QWidget& window, const QString& text, const QString& face, double pointSize)
{
    auto* label = new QLabel(text, &window);
    label->setFont(screenFont(face, pointSize));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace kakitori
