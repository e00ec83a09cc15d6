/*
 * Checks a page against the chosen grade, and rebuilds the cached taught-kanji table only when the
 * publisher differs from the last check's.
 */
#include "editor/KanjiCheckModel.h"

namespace kakitori {

QList<UntaughtKanji> KanjiCheckModel::check(const Page& page, const QString& publisher) const
{
    if (m_grade == 0)
        return {};
    if (!m_taught || m_tableOf != publisher) {
        m_taught = std::make_unique<TaughtKanji>(GradeTables::builtIn(), publisher);
        m_tableOf = publisher;
    }
    return untaughtKanji(page, m_grade, *m_taught);
}

} // namespace kakitori
