#pragma once

#include <QString>

namespace kakitori {

class EditorDialogs;

// The teachers' guide (guide.md): installed beside the program (../share/doc/kakitori/ or the
// program's own folder), else the source tree's docs/. Empty when none of them holds it.
QString userGuidePath();

// Opens the guide with the desktop's viewer for it; when there is none, or no guide, the teacher
// is told where the guide is to be found.
void openUserGuide(EditorDialogs& dialogs);

} // namespace kakitori
