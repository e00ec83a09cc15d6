#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <variant>
#include <vector>

namespace kakitori {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// "kakitori" and the application's version, as -v and --version print it.
QString versionText();

// Writes a usage error, the problem in one line naming the word at fault and where to read
// more; returns the usage error's exit code.
int usageError(QTextStream& err, const QString& problem);

// An option as a command's table declares it: the parser, the usage and the checks read it from
// there only.
struct OptionSpec {
    QString name;           // the long name without "--" ("sheet")
    QString valueName;      // the value's name in the usage ("KIND"); empty for a flag
    QString description;    // one line of the command's usage
    QStringList kinds = {}; // paper: the kinds of sheet that take it; empty: every one
};

// A command's own options followed by where a print job goes (--pdf, --trace, --printer), as
// the commands that print share them.
std::vector<OptionSpec> withJobOutputOptions(std::vector<OptionSpec> own);

// A command as its parser and its usage know it.
struct CommandSpec {
    QString name;          // "render"; empty for kakitori itself
    QStringList arguments; // the words that are not options, in order: "FILE"; "FILE..." takes
                           // one or more, "[FILE]" may be left out
    QString synopsis;      // the usage line(s) after "kakitori "
    QString summary;       // what the command does, one or more lines
    std::vector<OptionSpec> options;
    QString (*help)() = nullptr; // what -h prints; nullptr: commandHelp
};

// The words of a command once they are read: its options and the words that are not options.
class CommandArguments {
public:
    CommandArguments(const CommandSpec& spec, QStringList positional,
                     const QCommandLineParser& parser);

    bool isSet(const QString& option) const { return m_set.contains(option); }
    // The value given last for the option; empty when it was not given.
    QString value(const QString& option) const;
    const QStringList& positional() const { return m_positional; }
    QString operator[](qsizetype i) const { return m_positional.value(i); }

private:
    QStringList m_set;
    std::vector<std::pair<QString, QString>> m_values;
    QStringList m_positional;
};

// Reads the words given to a command (without "kakitori" and the command's name). Answers
// -h/--help (the command's usage) and -v/--version on out, a usage error (an unknown option, an
// option without its value or with one it does not take, a missing or an extra word) on err;
// then the exit code is returned instead of the arguments.
std::variant<CommandArguments, int> parseCommand(const CommandSpec& spec, const QStringList& args,
                                                 QTextStream& out, QTextStream& err);

// The usage of one command: its synopsis, what it does, and its options from the table.
QString commandHelp(const CommandSpec& spec);

// The lines of kakitori --help for a command: "kakitori " and its synopsis, what it does beside
// or below it.
QString commandUsageLines(const CommandSpec& spec);

} // namespace kakitori
