#pragma once

#include <QString>
#include <QStringList>

namespace kakitori {

// Where the teachers' guide (guide.md) may be: installed beside the program
// (../share/doc/kakitori/ or the program's own folder), else the source tree's docs/.
QStringList userGuideCandidates();

// The first of them that holds the guide; empty when none does.
QString userGuidePath();

} // namespace kakitori
