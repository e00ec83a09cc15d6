#pragma once

#include <QStringList>
#include <QTextStream>

namespace kakitori {

// Exit code of check when it found kanji the pupils have not learned.
constexpr int kExitUntaughtKanji = 3;

// kakitori check FILE --grade G [--table T]: the kanji that pupils of grade G do not know and
// that the sheets print without a reading.
int checkCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace kakitori
