#pragma once

#include <QString>

namespace kakitori {

// The product's name as every window title, the About box and the guide give it.
inline const QString kProgramName = QStringLiteral("かきとり");

// The version of this build: CMake's project(VERSION), compiled into one generated source.
QString programVersion();

} // namespace kakitori
