#include "ui/TutorialControls.h"

#include "ui/HelpPictures.h"
#include "ui/ScreenGeometry.h"

#include <QLabel>
#include <QPushButton>

namespace kakitori {

TutorialControls::TutorialControls(Editor& editor, QWidget* canvas)
    : QObject(canvas), m_canvas(canvas), m_button(new QPushButton(canvas)),
      // On the window, not the canvas: a pointer under the edit box reaches over the status bar.
      m_pointer(new QLabel(canvas->window()))
{
    m_button->setGeometry(pxRect(1680, 4320, 6855, 375));
    m_button->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
    m_button->setAutoDefault(true); // Enter steps on as Space does
    m_button->hide();
    connect(m_button, &QPushButton::clicked, &editor, &Editor::tutorialButtonClicked);

    m_pointer->setPixmap(tutorialPointerPixmap(px(480)));
    m_pointer->resize(px(480), px(480));
    m_pointer->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pointer->hide();
}

void TutorialControls::sync(const Tutorial& tutorial)
{
    const bool appearing = tutorial.buttonVisible() && m_button->isHidden();
    m_button->setText(tutorial.caption());
    m_button->setVisible(tutorial.buttonVisible());
    m_button->raise();
    if (appearing)
        m_button->setFocus(); // the tutorial goes on from the keyboard too
    const auto [left, top] = tutorial.pointer();
    m_pointer->move(m_canvas->mapTo(m_pointer->parentWidget(), QPoint(px(left), px(top))));
    m_pointer->setVisible(tutorial.pointerVisible());
    m_pointer->raise();
}

QPoint TutorialControls::pointerPlace() const
{
    return m_canvas->mapFrom(m_pointer->parentWidget(), m_pointer->pos());
}

} // namespace kakitori
