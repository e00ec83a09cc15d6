#pragma once

#include "editor/CommandMap.h"
#include "editor/EditorContext.h"

#include <QString>

namespace kakitori {

// What バージョン情報 shows: the version and the credit of the kanji readings.
QString aboutText();

// Runs a command of the menus or the toolbar on the controller of its area, or asks the window
// for one of its own windows. Undo and redo are the editor's, not routed here.
void routeCommand(EditorContext& ctx, Command command, Origin origin);

} // namespace kakitori
