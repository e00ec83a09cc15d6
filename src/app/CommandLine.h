#pragma once

#include "app/CommandParser.h"
#include "data/Page.h"
#include "data/ProblemFile.h"

#include <optional>

namespace kakitori {

// Runs what the arguments (without the program name) ask for and returns its exit code: a
// subcommand, or without one -h/--help, -v/--version or a usage error; nothing when they ask for
// the desktop application (no argument, or the FILE to open).
std::optional<int> runSubcommand(const QStringList& args, QTextStream& out, QTextStream& err);

// The exit code when the desktop application is not to start with these arguments (the program
// name left out), after answering on out or err: -h/--help or -v/--version, a usage error (an
// unknown option, a word that is neither a subcommand nor a problem file, a second FILE), or no
// display to open the window on.
std::optional<int> desktopStartRefusal(const QStringList& args, bool hasDisplay, QTextStream& out,
                                       QTextStream& err);

// True when name is one of the subcommands.
bool isSubcommand(const QString& name);

// The name scripts read for a field of a row: lead, word1, reading1, middle, word2, reading2,
// tail.
QString rowFieldName(RowField field);

// The usage of every command, as kakitori --help prints it.
QString usageText();

// Reads a problem file for a subcommand: nothing after saying why on err; its warnings go to err
// and the command goes on.
std::optional<ProblemRead> readProblemForCommand(const QString& path, QTextStream& err);

} // namespace kakitori
