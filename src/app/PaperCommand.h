#pragma once

#include "app/CommandParser.h"

namespace kakitori {

// kakitori paper KIND [options] (--pdf OUT | --trace OUT) [--font NAME]
//   practice-book --kanji K [--stroke-order] [--answers]
//   list-table [--table T --grade G]
//   manuscript [--grid 20|16|14|12|10] [--paper a4|b4] [--guides] [--no-ruby] [--title TEXT]
//              [--words FILE --page N] [--colour 0xBBGGRR]
//   ruled [--lines N] [--guides] [--title TEXT]
// The reference sheets and the blank paper as the window prints them.
const CommandSpec& paperCommandSpec();
int paperCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace kakitori
