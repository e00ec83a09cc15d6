/*
 * Builds a password dialog over the editor's PasswordGate. It shows the gate's message and the
 * text already typed, and writes every change of the box back to the gate. OK (or Enter, through
 * the default button) asks Editor::confirmPassword and closes only when that returns true. Esc or
 * closing the window sends cancelPassword instead. m_answered ensures the editor hears at most one
 * answer: one confirmation or one cancellation.
 */
#include "ui/PasswordWindow.h"

#include "editor/Editor.h"
#include "ui/ScreenGeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kakitori {

PasswordWindow::PasswordWindow(Editor& editor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_editor(editor)
{
    // The box starts with the gate's typed text, so the window shows whatever the gate already
    // holds.
    const PasswordGate& gate = editor.passwordGate();
    setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(px(3390), px(1365));
    move(px(7200), px(6465));

    auto* message = new QLabel(gate.message(), this);
    message->setWordWrap(true);
    message->setGeometry(pxRect(120, 120, 3255, 375));
    setPaletteColour(message, QPalette::WindowText, Qt::red);

    m_box = new QLineEdit(gate.typed(), this);
    m_box->setGeometry(pxRect(120, 840, 2295, 345));
    m_box->setFont(screenFont(QStringLiteral("ＭＳ Ｐゴシック"), 14.25));
    m_box->setEchoMode(QLineEdit::Password);
    m_box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    m_box->setAccessibleName(QStringLiteral("パスワード"));
    message->setBuddy(m_box);
    connect(m_box, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_editor.passwordGate().setTyped(text); });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(pxRect(2520, 840, 735, 375));
    ok->setDefault(true); // Enter in the box confirms
    connect(ok, &QPushButton::clicked, this, &PasswordWindow::confirm);
    m_box->setFocus();
}

void PasswordWindow::confirm()
{
    // A rejected password leaves the window open for another try. Once answered, further clicks
    // are ignored.
    if (m_answered || !m_editor.confirmPassword())
        return;
    m_answered = true;
    accept();
}

void PasswordWindow::reject()
{
    // reject runs for Esc and for the window's close button. Cancelling is sent only if no
    // confirmation was accepted first.
    if (!m_answered) {
        m_answered = true;
        m_editor.cancelPassword();
    }
    QDialog::reject();
}

} // namespace kakitori
