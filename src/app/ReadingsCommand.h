#pragma once

#include "app/CommandParser.h"

namespace kakitori {

class ReadingSource;

const CommandSpec& readingsCommandSpec();

// kakitori readings FILE [--page N] [--write OUT]: every word whose reading cell is empty, with
// the reading proposed for it; --write saves a copy with them filled, as convert saves.
int readingsCommand(const QStringList& args, QTextStream& out, QTextStream& err,
                    const ReadingSource& source);

} // namespace kakitori
