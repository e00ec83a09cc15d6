#pragma once

#include "data/Page.h"
#include "kanji/TaughtKanji.h"

#include <QList>
#include <QString>

#include <memory>

namespace kakitori {

// 対象学年 and 印刷前に確認: which kanji the pupils know (those of their grade and below in the
// table of the chosen publisher) and what a page holds beyond that.
class KanjiCheckModel {
public:
    // 1 … 6, or 0 while no grade is chosen (nothing is checked then).
    int targetGrade() const { return m_grade; }
    void setTargetGrade(int grade) { m_grade = grade >= 1 && grade <= 6 ? grade : 0; }
    bool checkBeforePrint() const { return m_checkBeforePrint; }
    void setCheckBeforePrint(bool on) { m_checkBeforePrint = on; }

    // The kanji of page the pupils do not know under the publisher's table (the publisher panel's
    // text; anything that names no table is the kana order).
    QList<UntaughtKanji> check(const Page& page, const QString& publisher) const;

private:
    int m_grade = 0;
    bool m_checkBeforePrint = false;
    // The grades of the last table asked for, kept: a keystroke checks its page against them.
    mutable QString m_tableOf;
    mutable std::unique_ptr<TaughtKanji> m_taught;
};

} // namespace kakitori
