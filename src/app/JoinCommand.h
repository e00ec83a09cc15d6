#pragma once

#include "app/CommandParser.h"

namespace kakitori {

// kakitori join [--number SUFFIX] [--force] OUT FILE...: joins the pages of the problem files in
// the order given into OUT, as the file join window's execute does: with --number the headings
// become a full-width count down followed by SUFFIX, without it the lines are copied unchanged.
// OUT is written through the problem-file writer (code page 932, CR LF, the backup); an existing
// OUT is replaced only with --force. More than 201 lines in all are refused, naming the file that
// passed the limit, and nothing is written. Prints the path written.
const CommandSpec& joinCommandSpec();
int joinCommand(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace kakitori
