#pragma once

#include <QString>

namespace kakitori {

// The administrator's password window as a model. It opens with a copy of the stored password;
// with none stored the editor asks whether to set one, and a Yes puts the window in set mode.
// The password is kept and compared in plain text: it locks the tools against a slip, not
// against someone who reads FM3.ini.
class PasswordGate {
public:
    enum class Mode { Check, Set };

    static inline const QString kCheckMessage = QStringLiteral(
        "ここからの作業は管理者の責任で行ってください。パスワードを入力してください。");
    static inline const QString kSetMessage =
        QStringLiteral("パスワードを入力してOKをクリックしてください");
    static inline const QString kSetQuestionTitle = QStringLiteral("確認");
    static inline const QString kSetQuestion = QStringLiteral("パスワードを設定しますか");

    // The window opens anew: check mode, an empty box, the stored password as the holder.
    void open(const QString& storedPassword);
    // True when no password is stored: the set question comes before the window shows.
    bool asksToSet() const { return m_holder.isEmpty(); }
    void enterSetMode() { m_mode = Mode::Set; }

    Mode mode() const { return m_mode; }
    const QString& message() const { return m_mode == Mode::Set ? kSetMessage : kCheckMessage; }

    const QString& typed() const { return m_typed; }
    void setTyped(const QString& text) { m_typed = text; }

    // Check mode: the typed text is the stored password, exactly and case for case. An empty
    // holder refuses everything, the empty input included.
    bool passes() const;

    // Set mode: why the typed text cannot become the password, or empty. The settings file keeps
    // a value up to its first "," without surrounding blanks, in code page 932; a password that
    // would not read back as typed is refused rather than stored changed.
    QString newPasswordError() const;

private:
    Mode m_mode = Mode::Check;
    QString m_holder;
    QString m_typed;
};

} // namespace kakitori
