#include "ui/EditBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kakitori {

EditBox::EditBox(QWidget* parent) : QLineEdit(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event)
{
    m_preedit = event->preeditString();
    emit inputMethodText(event->preeditString(), event->commitString());
    QLineEdit::inputMethodEvent(event);
}

void EditBox::commitPreedit()
{
    if (m_preedit.isEmpty())
        return;
    // The platform's input method commits what it composes (ibus and fcitx5 do so at once).
    QGuiApplication::inputMethod()->commit();
    if (m_preedit.isEmpty())
        return;
    // None did: the edit box commits the composed text itself, and the input method starts anew.
    QInputMethodEvent commit;
    commit.setCommitString(m_preedit);
    QCoreApplication::sendEvent(this, &commit);
    QGuiApplication::inputMethod()->reset();
}

bool EditBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !m_preedit.isEmpty() && watched != this &&
        watched->isWidgetType())
        commitPreedit();
    return QLineEdit::eventFilter(watched, event);
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit enterPressed();
        return;
    case Qt::Key_Up:
        emit arrowPressed(Arrow::Up);
        break;
    case Qt::Key_Down:
        emit arrowPressed(Arrow::Down);
        break;
    case Qt::Key_Left:
        emit arrowPressed(Arrow::Left);
        break;
    case Qt::Key_Right:
        emit arrowPressed(Arrow::Right);
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kakitori
