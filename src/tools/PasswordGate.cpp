/*
 * Models the administrator password window: open loads the stored password and returns to check
 * mode, passes compares the typed text with it, and newPasswordError tests typed text in set mode.
 */
#include "tools/PasswordGate.h"

#include "data/Cp932.h"

namespace kakitori {

namespace {

// Only the ASCII space and the tab count, so an ideographic space at either end passes this test.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

void PasswordGate::open(const QString& storedPassword)
{
    m_mode = Mode::Check;
    m_holder = storedPassword;
    m_typed.clear();
}

bool PasswordGate::passes() const
{
    return m_mode == Mode::Check && !m_holder.isEmpty() && m_typed == m_holder;
}

QString PasswordGate::newPasswordError() const
{
    if (m_typed.isEmpty())
        return QStringLiteral("パスワードが空です。設定するパスワードを入力してください。");
    if (m_typed.contains(QLatin1Char(',')))
        return QStringLiteral("パスワードに「,」は使えません。");
    if (isBlank(m_typed.front()) || isBlank(m_typed.back()))
        return QStringLiteral("パスワードの最初と最後に空白は使えません。");
    const Cp932Encoding encoded = encodeCp932(m_typed);
    if (!encoded.ok())
        return QStringLiteral("パスワードの「%1」は設定ファイルに書けない文字です。")
            .arg(characterAt(m_typed, encoded.badIndex));
    return {};
}

} // namespace kakitori
