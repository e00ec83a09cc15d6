#pragma once

#include "data/Page.h"
#include "data/ProblemFile.h"

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace kakitori {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Runs a subcommand (the arguments without the program name) and returns its exit code, or
// nothing when the arguments name no subcommand and the desktop application should start.
std::optional<int> runSubcommand(const QStringList& args, QTextStream& out, QTextStream& err);

// The exit code when the desktop application must not start with these arguments (the program
// name left out), after saying why on err: more than one argument or an unknown word (usage
// error), or no display to open the window on.
std::optional<int> desktopStartRefusal(const QStringList& args, bool hasDisplay, QTextStream& err);

// True when name is one of the subcommands.
bool isSubcommand(const QString& name);

// The name scripts read for a field of a row: lead, word1, reading1, middle, word2, reading2,
// tail.
QString rowFieldName(RowField field);

// "kakitori" and the version, as --version prints it.
QString versionText();

// The usage text printed with a usage error and by --help.
QString usageText();

// Reads a problem file for a subcommand: nothing after saying why on err; its warnings go to err
// and the command goes on.
std::optional<ProblemRead> readProblemForCommand(const QString& path, QTextStream& err);

// Writes the problem and the usage text; returns the usage error's exit code.
int usageError(QTextStream& err, const QString& problem);

} // namespace kakitori
