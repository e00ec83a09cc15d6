#include "editor/RuledPaperModel.h"

#include <algorithm>

namespace kakitori {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

// The digit's value, half-width or full-width (as typed with the input method on), or -1.
int digitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'０' && c <= u'９')
        return c.unicode() - u'０';
    return -1;
}

} // namespace

QStringList RuledPaperModel::lineCountChoices()
{
    return {QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("10")};
}

RuledPaperModel::LineCount RuledPaperModel::lineCount() const
{
    QStringView text = m_lineCountText;
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    const QString wanted =
        QStringLiteral("行数には 1 から %1 までの整数を入れてください。").arg(kMaxLines);
    if (text.isEmpty())
        return {std::nullopt, QStringLiteral("行数が空です。") + wanted};
    int lines = 0;
    for (QChar c : text) {
        const int digit = digitValue(c);
        if (digit < 0)
            return {std::nullopt, QStringLiteral("「%1」は行数になりません。").arg(text) + wanted};
        // Capped so that a long row of digits cannot overflow; it is refused as too many.
        lines = std::min(lines * 10 + digit, kMaxLines + 1);
    }
    if (lines < 1 || lines > kMaxLines)
        return {std::nullopt, QStringLiteral("行数 %1 は使えません。").arg(text) + wanted};
    return {lines, {}};
}

} // namespace kakitori
