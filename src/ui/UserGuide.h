#pragma once

#include <QString>

namespace kakitori {

class EditorDialogs;

// Opens the guide with the desktop's viewer for it; when there is none, or no guide, the teacher
// is told where the guide is to be found.
void openUserGuide(EditorDialogs& dialogs);

} // namespace kakitori
