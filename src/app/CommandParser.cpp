/*
 * Turns the words given to a command into its options and positional words through
 * QCommandLineParser, driven by the command's CommandSpec table, and builds the usage text from
 * the same table. parseCommand marks words that start like negative numbers, adds -h/-v to the
 * parser, and answers help and version first. On a parse failure it rescans the original words
 * with refusedWord to name the word at fault, and otherwise checks the number of positional words
 * against the spec. CommandArguments removes the mark from option values again, and commandHelp
 * and commandUsageLines lay the table out in fixed columns.
 */
#include "app/CommandParser.h"

#include "data/ProgramInfo.h"

#include <QRegularExpression>

namespace kakitori {

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

// A word such as "-1" is a number (an INDEX, a grade), never an option: no option is named by a
// digit. QCommandLineParser would take it for one, so such a word is read with a mark in front,
// which comes off again in what the command gets.
const QChar kNumberMark(0xE000);

// Only the first two characters are checked, so "-1", "-3x" and "-12.5" all match while "-" and
// "-sheet" do not.
bool looksLikeNegativeNumber(const QString& word)
{
    static const QRegularExpression number(QStringLiteral("^-[0-9]"));
    return number.match(word).hasMatch();
}

// Only words that look like negative numbers get the mark; every other word reaches the parser as
// it was written.
QString marked(const QString& word)
{
    return looksLikeNegativeNumber(word) ? kNumberMark + word : word;
}

QString unmarked(const QString& word)
{
    // The mark comes off only when a negative number follows it, so a word that starts with that
    // character for another reason keeps it.
    return word.startsWith(kNumberMark) && looksLikeNegativeNumber(word.mid(1)) ? word.mid(1)
                                                                                : word;
}

bool isOptionWord(const QString& word)
{
    // A lone "-" is not an option because of the size check, and neither is "-5", which agrees
    // with the words that marked() hides from the parser.
    return word.size() > 1 && word.startsWith(QLatin1Char('-')) && !looksLikeNegativeNumber(word);
}

// A linear search by long name. The pointer points into spec.options and stays valid as long as
// spec does.
const OptionSpec* findOption(const CommandSpec& spec, const QString& name)
{
    for (const OptionSpec& option : spec.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// The first word QCommandLineParser refused, in words, going through them as it does (an option
// with a value takes "=VALUE" or the word after it); empty when none is found.
QString refusedWord(const CommandSpec& spec, const QStringList& args)
{
    // Walks the words as the user gave them, without marks, so the message quotes exactly what was
    // typed.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        // The parser takes every word after "--" as positional, so nothing after it can be the
        // refused word.
        if (word == QStringLiteral("--"))
            break;
        if (!isOptionWord(word))
            continue;
        // "--pdf=a.pdf" gives written "--pdf" and name "pdf"; "-sheet" gives name "sheet" because
        // single-dash words are read as long options.
        const QString written = word.section(QLatin1Char('='), 0, 0);
        const QString name = written.mid(written.startsWith(QStringLiteral("--")) ? 2 : 1);
        const OptionSpec* option = findOption(spec, name);
        // -h, --help, -v and --version are added by parseCommand itself and are not in
        // spec.options. Because option is null for them, they never take a value.
        const bool builtIn = name == QStringLiteral("h") || name == kHelp ||
                             name == QStringLiteral("v") || name == kVersion;
        if (!option && !builtIn)
            return QStringLiteral("不明なオプション %1 です。").arg(written);
        const bool takesValue = option && !option->valueName.isEmpty();
        const bool valueGiven = word.contains(QLatin1Char('='));
        // An option that needs a value and has no "=" takes the next word, whatever it is, just as
        // the parser does; only a missing next word is a fault.
        if (takesValue && !valueGiven) {
            if (i + 1 == args.size())
                return QStringLiteral("%1 には値が必要です。").arg(written);
            // Skips the value word, so in "--pdf -x" the "-x" is taken as the value and is not
            // reported as unknown.
            ++i;
        } else if (!takesValue && valueGiven) {
            return QStringLiteral("%1 は値を取りません: %2").arg(written, word);
        }
    }
    // When the scan finds nothing, parseCommand falls back to the parser's own error text.
    return {};
}

// The argument names of the usage as a command's message names them: "FILE と INDEX".
QString argumentNames(const QStringList& arguments)
{
    // Optional words are dropped and "..." is removed, so {"OUT", "FILE..."} gives "OUT と FILE".
    QStringList names;
    for (QString name : arguments) {
        if (name.startsWith(QLatin1Char('[')))
            continue;
        name.remove(QStringLiteral("..."));
        names.append(name);
    }
    return names.join(QStringLiteral(" と "));
}

QString padded(const QString& text, int width)
{
    // Pads to width when at least two blanks remain after the text; otherwise it appends two
    // blanks. With width 22, a 21-character option ends at 23 characters, so its description never
    // touches it.
    return text.size() + 2 <= width ? text.leftJustified(width) : text + QStringLiteral("  ");
}

constexpr int kSummaryColumn = 31;
constexpr int kOptionColumn = 22;

} // namespace

// The shared options are appended after the command's own options in the order pdf, trace,
// printer, and the usage lists them in that order.
std::vector<OptionSpec> withJobOutputOptions(std::vector<OptionSpec> own)
{
    own.push_back(
        {QStringLiteral("pdf"), QStringLiteral("OUT"), QStringLiteral("PDF を OUT に書く")});
    own.push_back({QStringLiteral("trace"), QStringLiteral("OUT"),
                   QStringLiteral("描画の記録を OUT に書く（- なら標準出力）")});
    own.push_back({QStringLiteral("printer"), QStringLiteral("QUEUE"),
                   QStringLiteral("CUPS のプリンター QUEUE で印刷する（空なら既定のプリンター）")});
    return own;
}

QString versionText()
{
    return QStringLiteral("kakitori ") + programVersion();
}

int usageError(QTextStream& err, const QString& problem)
{
    // One line, also when the word at fault holds a line break.
    QString line = problem;
    // Both CR and LF become blanks, so the error always takes exactly two lines on err.
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    err << QStringLiteral("kakitori: ") << line << '\n'
        << QStringLiteral("詳しくは kakitori --help") << '\n';
    return kExitUsage;
}

CommandArguments::CommandArguments(const CommandSpec& spec, QStringList positional,
                                   const QCommandLineParser& parser)
    : m_positional(std::move(positional))
{
    // Walks spec.options rather than the parser's options, so -h and -v never appear in isSet. A
    // value is stored only for options with a valueName, and "-1" comes back without its mark.
    for (const OptionSpec& option : spec.options) {
        if (!parser.isSet(option.name))
            continue;
        m_set.append(option.name);
        if (!option.valueName.isEmpty())
            m_values.emplace_back(option.name, unmarked(parser.value(option.name)));
    }
}

QString CommandArguments::value(const QString& option) const
{
    // Returns an empty string both for an option that was not given and for one given as empty;
    // callers that must tell these apart check isSet first.
    for (const auto& [name, value] : m_values)
        if (name == option)
            return value;
    return {};
}

std::variant<CommandArguments, int> parseCommand(const CommandSpec& spec, const QStringList& args,
                                                 QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // "-sheet" is "--sheet", and "-shet" one unknown option rather than the letters s, h, e, t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& option : spec.options)
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
    // Help and version are added after the spec's options, under both their short and long names.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), kHelp}, QString()));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), kVersion}, QString()));

    // parse() treats the first word as the program name, so "kakitori" is put in front of the
    // marked words.
    QStringList words{QStringLiteral("kakitori")};
    for (const QString& word : args)
        words.append(marked(word));
    const bool parsed = parser.parse(words);
    // Help is answered before version, and both are answered before any parse failure is reported;
    // both return exit code 0.
    if (parser.isSet(kHelp)) {
        out << (spec.help ? spec.help() : commandHelp(spec));
        return 0;
    }
    if (parser.isSet(kVersion)) {
        out << versionText() << '\n';
        return 0;
    }
    // When the parser refuses, the words are rescanned to name the one at fault, and the parser's
    // text is used only when the scan finds none.
    if (!parsed) {
        const QString refused = refusedWord(spec, args);
        return usageError(err, refused.isEmpty()
                                   ? QStringLiteral("引数を読めません: %1").arg(parser.errorText())
                                   : refused);
    }

    QStringList positional;
    for (const QString& word : parser.positionalArguments())
        positional.append(unmarked(word));
    // Counts the arguments that are not in brackets. For join, {"OUT", "FILE..."} gives least 2
    // and open true, so "join out.mojx" is refused for lacking OUT と FILE.
    qsizetype least = 0;
    for (const QString& name : spec.arguments)
        least += name.startsWith(QLatin1Char('[')) ? 0 : 1;
    const bool open =
        !spec.arguments.isEmpty() && spec.arguments.last().endsWith(QStringLiteral("..."));
    if (positional.size() < least)
        return usageError(err, QStringLiteral("%1 には %2 を指定してください。")
                                   .arg(spec.name, argumentNames(spec.arguments)));
    // For convert, {"IN", "OUT"} with three words is refused, naming positional[2], the first word
    // past the table.
    if (!open && positional.size() > spec.arguments.size())
        return usageError(
            err, QStringLiteral("余分な引数 %1 です。").arg(positional[spec.arguments.size()]));
    return CommandArguments(spec, positional, parser);
}

QString commandUsageLines(const CommandSpec& spec)
{
    const QStringList synopsis = spec.synopsis.split(QLatin1Char('\n'));
    // Empty summary lines are skipped, but empty synopsis lines are kept.
    QStringList summary = spec.summary.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString text;
    for (qsizetype i = 0; i < synopsis.size(); ++i) {
        QString line =
            (i == 0 ? QStringLiteral("  kakitori ") : QStringLiteral("  ")) + synopsis[i];
        // A short one-line synopsis has what it does beside it, a longer one below it.
        if (synopsis.size() == 1 && !summary.isEmpty() && line.size() + 2 <= kSummaryColumn)
            line = line.leftJustified(kSummaryColumn) + summary.takeFirst();
        text += line + QLatin1Char('\n');
    }
    // Summary lines that are left, all of them for a long or multi-line synopsis, are indented to
    // the summary column below the synopsis.
    for (const QString& line : summary)
        text += QString(kSummaryColumn, QLatin1Char(' ')) + line + QLatin1Char('\n');
    return text;
}

QString commandHelp(const CommandSpec& spec)
{
    // "使い方: " is as wide as eight blanks on a terminal: the synopsis keeps its alignment.
    QString text;
    const QStringList synopsis = spec.synopsis.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < synopsis.size(); ++i)
        text += (i == 0 ? QStringLiteral("使い方: kakitori ") : QString(8, QLatin1Char(' '))) +
                synopsis[i] + QLatin1Char('\n');
    // The summary is printed whole, line breaks included, before the option table.
    text += spec.summary + QStringLiteral("\n\nオプション:\n");
    for (const OptionSpec& option : spec.options) {
        const QString written =
            QStringLiteral("  --") + option.name +
            (option.valueName.isEmpty() ? QString() : QLatin1Char(' ') + option.valueName);
        QString description = option.description;
        // A paper option names the kinds of sheet it applies to after its description, in
        // parentheses.
        if (!option.kinds.isEmpty())
            description += QStringLiteral("（%1）").arg(option.kinds.join(QStringLiteral(", ")));
        text += padded(written, kOptionColumn) + description + QLatin1Char('\n');
    }
    // -h and -v are always listed last, after the spec's own options.
    text += padded(QStringLiteral("  -h, --help"), kOptionColumn) +
            QStringLiteral("この使い方を表示する\n");
    text +=
        padded(QStringLiteral("  -v, --version"), kOptionColumn) + QStringLiteral("版を表示する\n");
    return text;
}

} // namespace kakitori
