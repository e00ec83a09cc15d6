#include "ui/HelpWindowParts.h"

#include "ui/HelpPictures.h"
#include "ui/ScreenGeometry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace kakitori {

HelpWindow::HelpWindow(double width, double height, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setFixedSize(px(width), px(height));
    setAutoFillBackground(true);
    QPalette pal = palette();
    setBackgroundColour(pal, QPalette::Window, Qt::white);
    setPalette(pal);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

QAbstractButton* addCloseMark(QWidget& window, double left, double top)
{
    auto* button = new QToolButton(&window);
    button->setIcon(closeMarkPixmap(px(480)));
    button->setIconSize(QSize(px(400), px(400)));
    button->setGeometry(pxRect(left, top, 480, 480));
    button->setAutoRaise(true);
    button->setToolTip(QStringLiteral("閉じる"));
    button->setAccessibleName(QStringLiteral("閉じる"));
    button->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button, &QToolButton::clicked, &window, &QWidget::close);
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
