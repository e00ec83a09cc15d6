#pragma once

#include <QString>
#include <QStringList>

namespace kakitori {

// Where the teachers' guide (guide.md) may be: the file named by KAKITORI_GUIDE, then installed
// beside the program (../share/doc/kakitori/, or the program's own folder, where the build
// folder keeps a link to the source tree's docs/guide.md). No build path is compiled in.
QStringList userGuideCandidates();

// The first of them that holds the guide; empty when none does.
QString userGuidePath();

} // namespace kakitori
