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

bool EditBox::leftToWindow(const QKeyEvent& event) const
{
    return m_windowKeys.contains(QKeySequence(event.keyCombination()));
}

bool EditBox::event(QEvent* event)
{
    // A line edit claims its undo and redo keys before the window's shortcuts see them; left
    // unclaimed, they go to the window.
    if (event->type() == QEvent::ShortcutOverride &&
        leftToWindow(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void EditBox::inputMethodEvent(QInputMethodEvent* event)
{
    // An input method that commits its composition again when it is reset (mozc through ibus,
    // fcitx5) does so after the cursor has moved on: that second copy belongs nowhere.
    if (!m_committedOnPress.isEmpty()) {
        const bool echo =
            event->preeditString().isEmpty() && event->commitString() == m_committedOnPress;
        if (echo || !event->preeditString().isEmpty() || !event->commitString().isEmpty())
            m_committedOnPress.clear();
        if (echo) {
            event->accept();
            return;
        }
    }
    m_preedit = event->preeditString();
    emit inputMethodText(event->preeditString(), event->commitString());
    QLineEdit::inputMethodEvent(event);
}

void EditBox::commitPreedit()
{
    if (m_preedit.isEmpty())
        return;
    const QString composed = m_preedit;
    // The platform's input method commits what it shows (ibus does so at once) ...
    QGuiApplication::inputMethod()->commit();
    if (!m_preedit.isEmpty()) {
        // ... or the edit box commits it itself, and the input method starts anew.
        QInputMethodEvent commit;
        commit.setCommitString(composed);
        QCoreApplication::sendEvent(this, &commit);
        QGuiApplication::inputMethod()->reset();
    }
    m_committedOnPress = composed;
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
    // Such a key reaches the box only while the window's entry is disabled: with nothing to undo
    // there, the box undoes nothing either.
    if (leftToWindow(*event)) {
        event->ignore();
        return;
    }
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
