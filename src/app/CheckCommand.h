#pragma once

#include "app/CommandParser.h"

namespace kakitori {

// Exit code of check when it found kanji the pupils have not learned.
constexpr int kExitUntaughtKanji = 3;

const CommandSpec& checkCommandSpec();

// kakitori check FILE --grade G [--table T]: every kanji that pupils of grade G do not know, one a
// line: page, row, field, kanji, the grade that teaches it, and whether the sheets print it with
// its reading (ruby) or without (bare).
int checkCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace kakitori
