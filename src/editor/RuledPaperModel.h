#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kakitori {

// The ruled paper window ("罫線用紙印刷"): the number of lines, the dotted centre lines and the
// title. It stores nothing between runs.
class RuledPaperModel {
public:
    static constexpr int kMaxLines = 60;

    // The line count box's list.
    static QStringList lineCountChoices();

    const QString& lineCountText() const { return m_lineCountText; }
    void setLineCountText(const QString& text) { m_lineCountText = text; }

    struct LineCount {
        std::optional<int> lines;
        QString error; // why the text is not a line count; nothing prints then
    };
    // A whole number from 1 to kMaxLines, in half-width or full-width digits, blanks around it
    // allowed.
    LineCount lineCount() const;

    bool guides() const { return m_guides; }
    void setGuides(bool on) { m_guides = on; }

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

private:
    QString m_lineCountText = QStringLiteral("20");
    bool m_guides = false;
    QString m_title; // the teacher's own, e.g. 三年二組
};

} // namespace kakitori
