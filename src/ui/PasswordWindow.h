#pragma once

#include <QDialog>

class QLineEdit;

namespace kakitori {

class Editor;

// The administrator's password window: the editor's PasswordGate shown, "OK" (or Enter) sent to
// the editor, Esc and closing the window a failed check.
class PasswordWindow : public QDialog {
    Q_OBJECT

public:
    PasswordWindow(Editor& editor, QWidget* parent);

    QLineEdit* passwordBox() const { return m_box; }

public slots:
    void reject() override;

private:
    void confirm();

    Editor& m_editor;
    QLineEdit* m_box = nullptr;
    bool m_answered = false;
};

} // namespace kakitori
