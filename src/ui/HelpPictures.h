#pragma once

#include <QPixmap>

namespace kakitori {

// The tutorial's pointer: an arrow whose tip is the picture's top left corner.
QPixmap tutorialPointerPixmap(int size);

// The close mark of the help windows' small picture buttons.
QPixmap closeMarkPixmap(int size);

} // namespace kakitori
