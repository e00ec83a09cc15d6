#pragma once

#include "editor/EditorContext.h"

namespace kakitori {

// What the window shows that follows from the controllers' state and is decided by none of them
// alone: the tick marks of the menus, which entries undo and redo enable, the kanji check's
// marks, the length display and the reading button's picture. Called once after every flow.
void refreshDerivedState(EditorContext& ctx);

} // namespace kakitori
