#pragma once

#include "editor/CursorMoves.h"

#include <QKeySequence>
#include <QLineEdit>

namespace kakitori {

// The edit box under the grid. It reports input method events (for the reading of a
// conversion) before it applies them, keeps Enter for cursor movement, and shows arrow keys to
// the window before handling them itself. Text still being composed belongs to the cell it was
// typed for: a press of the mouse anywhere else commits it there before the press takes effect,
// so a click on another cell never receives it. The window's undo and redo keys are the
// window's: they undo the editor's changes, the box's typing among them, so the box never takes
// them for an undo of its own.
class EditBox : public QLineEdit {
    Q_OBJECT

public:
    explicit EditBox(QWidget* parent = nullptr);

    // The text the input method is composing; empty when none.
    const QString& preedit() const { return m_preedit; }
    // Hands the composed text to the edit box as committed text.
    void commitPreedit();
    // The keys the box leaves to the window's shortcuts.
    void leaveKeysToWindow(QList<QKeySequence> keys) { m_windowKeys = std::move(keys); }

signals:
    void inputMethodText(const QString& preedit, const QString& commit);
    void enterPressed();
    void arrowPressed(kakitori::Arrow arrow);

protected:
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leftToWindow(const QKeyEvent& event) const;

    QList<QKeySequence> m_windowKeys;
    QString m_preedit;
    QString m_committedOnPress; // composed text committed on a press, until the input method's echo
};

} // namespace kakitori
