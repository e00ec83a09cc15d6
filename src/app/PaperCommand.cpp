/*
 * Builds the paper subcommand, which draws a reference sheet or blank paper without a window and
 * writes it as a PDF, a trace or a print job. paperCommand parses the command line with the shared
 * spec, turns the result into PaperArgs through parseArgs, checks the outputs against the --words
 * input, then dispatches on the kind to one of four builders. Each builder checks its own options
 * and returns either a drawing closure holding copies of what it needs or a Refusal. Usage
 * refusals and failures of a file or the machine are told apart so that the exit code differs.
 */
#include "app/PaperCommand.h"

#include "app/CommandLine.h"
#include "app/JobOutput.h"
#include "data/PageLine.h"
#include "data/ProblemFile.h"
#include "editor/ReferenceSheets.h"
#include "editor/RuledPaperModel.h"
#include "print/ManuscriptPaper.h"
#include "print/RuledPaper.h"
#include "render/FontSubstitution.h"

#include <map>
#include <set>
#include <variant>

namespace kakitori {

namespace {

// The options of a paper command as given: a value for the options that take one, the flags
// present.
struct PaperArgs {
    // One of kKinds; it is checked before any option is read.
    QString kind;
    // Keys keep the written form with "--", e.g. "--grid" maps to "14", so every lookup in this
    // file uses that form.
    std::map<QString, QString> values;
    // Options without a value name, also stored with their "--" prefix.
    std::set<QString> flags;

    // True for a valued option even when its value is empty, such as --printer "" which asks for
    // the default queue.
    bool has(const QString& option) const { return values.contains(option); }
    QString value(const QString& option) const
    {
        const auto it = values.find(option);
        // An absent option reads as an empty string, so a caller that must tell absent from empty
        // calls has() first.
        return it == values.end() ? QString() : it->second;
    }
};

const QStringList kKinds = {QStringLiteral("practice-book"), QStringLiteral("list-table"),
                            QStringLiteral("manuscript"), QStringLiteral("ruled")};

// Reads the arguments, or returns the reason they are not a paper request.
std::variant<PaperArgs, QString> parseArgs(const CommandSpec& spec, const CommandArguments& a)
{
    // a[0] is the KIND argument; an unknown kind is reported before any option is looked at.
    PaperArgs r;
    r.kind = a[0];
    if (!kKinds.contains(r.kind))
        return QStringLiteral("paper の種類は %1 のどれかです: %2")
            .arg(kKinds.join(QStringLiteral(", ")), r.kind);
    // Walks the spec rather than the given arguments, so each option is seen at most once and in
    // spec order.
    for (const OptionSpec& option : spec.options) {
        if (!a.isSet(option.name))
            continue;
        const QString written = QStringLiteral("--") + option.name;
        // An option with an empty kinds list, such as --font, is allowed for every kind; e.g.
        // --grid with practice-book is refused here as a usage error.
        if (!option.kinds.isEmpty() && !option.kinds.contains(r.kind))
            return QStringLiteral("%1 は paper %2 には使えません。").arg(written, r.kind);
        // No value name means a flag; a valued option keeps its value, which may be empty.
        if (option.valueName.isEmpty())
            r.flags.insert(written);
        else
            r.values[written] = a.value(option.name);
    }
    // --printer counts when present even with an empty queue, since has() only tests presence.
    if (!r.has(QStringLiteral("--pdf")) && !r.has(QStringLiteral("--trace")) &&
        !r.has(QStringLiteral("--printer")))
        return QStringLiteral("--pdf、--trace か --printer で出力先を指定してください。");
    return r;
}

// A whole number of the option within [low, high], or the message that refuses it.
std::variant<int, QString> number(const PaperArgs& a, const QString& option, int fallback, int low,
                                  int high)
{
    // The fallback is returned without the range check, so it may lie outside [low, high], as the
    // 0 that listTable passes for --grade.
    if (!a.has(option))
        return fallback;
    bool ok = false;
    // Example: --grid 25 with the range 10 to 20 fails the bounds and the message names 10, 20 and
    // 25; text that is not a number fails through ok.
    const int n = a.value(option).toInt(&ok);
    if (!ok || n < low || n > high)
        return QStringLiteral("%1 は %2 から %3 の整数です: %4")
            .arg(option)
            .arg(low)
            .arg(high)
            .arg(a.value(option));
    return n;
}

// Why a sheet cannot be drawn: a usage error (exit 2), or a file that failed (exit 1).
struct Refusal {
    QString text;
    // Defaults to true, so refusal() and a one-field Refusal make usage errors; only an explicit
    // false marks a failure of the machine or a file.
    bool usage = true;
};

using Drawing = std::variant<std::function<void(PrintSurface&)>, Refusal>;

Refusal refusal(const QString& text)
{
    return Refusal{text};
}

// The kanji goes into both model and reference, so the sheet shows the same character in both
// places.
Drawing practiceBook(const PaperArgs& a, const QString& font)
{
    const QString kanji = a.value(QStringLiteral("--kanji"));
    // Only emptiness is checked; a longer text is passed on as given.
    if (kanji.isEmpty())
        return refusal(
            QStringLiteral("practice-book には --kanji で漢字をひとつ指定してください。"));
    PracticeBookInput input;
    input.font = font;
    input.model = kanji;
    input.reference = kanji;
    // The face is checked before --answers, so a missing font ends the command with exit 1 even
    // when answers are also asked for.
    if (a.flags.contains(QStringLiteral("--stroke-order"))) {
        // The machine lacks the face: no mistake of the command line.
        if (!isFamilyInstalled(kStrokeOrderFace))
            return Refusal{QStringLiteral("筆順の書体（KanjiStrokeOrders）がありません。"
                                          "fonts-kanjistrokeorders パッケージを入れてください。"),
                           false};
        input.strokeOrder = true;
    }
    if (a.flags.contains(QStringLiteral("--answers"))) {
        // Nothing comes back for a kanji outside the grade allocation table, which is reported as
        // a usage error.
        input.answers = practiceBookAnswers(kanji);
        if (!input.answers)
            return refusal(QStringLiteral("「%1」は学年別漢字配当表にない漢字です。").arg(kanji));
    }
    // input is captured by value, so the closure does not depend on a or on this frame.
    return [input](PrintSurface& s) { drawPracticeBook(s, input); };
}

Drawing listTable(const PaperArgs& a, const QString& font)
{
    QList<ListTableEntry> entries;
    // With neither option the table is drawn with no entries; either one alone starts the checks
    // below.
    if (a.has(QStringLiteral("--table")) || a.has(QStringLiteral("--grade"))) {
        const QString table = a.value(QStringLiteral("--table"));
        if (!textbookChoices().contains(table))
            return refusal(QStringLiteral("--table は %1 のどれかです。")
                               .arg(textbookChoices().join(QStringLiteral(", "))));
        // --table given without --grade passes this range check on the fallback 0 and is refused
        // by the has() test after it.
        const auto grade = number(a, QStringLiteral("--grade"), 0, 1, 6);
        if (const QString* refused = std::get_if<QString>(&grade))
            return refusal(*refused);
        if (!a.has(QStringLiteral("--grade")))
            return refusal(QStringLiteral("--table には --grade も指定してください。"));
        KanjiBrowser browser;
        // The browser is filled with kun readings for the grade, and the entries are then read
        // from it.
        browser.showGrade(std::get<int>(grade), table, ReadingKind::Kun);
        entries = listTableEntries(browser);
    }
    return [font, entries](PrintSurface& s) { drawListTable(s, font, entries); };
}

// The first words and readings of a page of a problem file, or the message that says why not.
std::variant<std::array<PracticeWord, 10>, Refusal> wordsOf(const QString& file,
                                                            const QString& pageText)
{
    bool ok = false;
    // An absent --page means page 0; a given one must parse and be non-negative, so "-1" and "2a"
    // are usage errors.
    const int page = pageText.isEmpty() ? 0 : pageText.toInt(&ok);
    if (!pageText.isEmpty() && (!ok || page < 0))
        return refusal(QStringLiteral("--page は 0 から始まる頁の番号です: %1").arg(pageText));
    const ProblemRead read = readProblemFile(file);
    // A file that cannot be read is a failure, not a usage error.
    if (!read.ok())
        return Refusal{read.error, false};
    // Each line of the problem file is one page; example: a file of 3 lines accepts --page 0 to 2
    // and refuses 3 with exit 1.
    if (page >= read.lines.size())
        return Refusal{QStringLiteral("頁 %1 がありません（このファイルは%2頁）。")
                           .arg(page)
                           .arg(read.lines.size()),
                       false};
    const Page p = pageFromLine(read.lines[page].text);
    std::array<PracticeWord, 10> words;
    // Each row gives its first word and first reading, in row order.
    for (int i = 0; i < kRowsPerPage; ++i)
        words[i] = {p.rows[i][RowField::FirstWord], p.rows[i][RowField::FirstReading]};
    return words;
}

Drawing manuscript(const PaperArgs& a, const QString& font)
{
    ManuscriptPaper paper;
    paper.font = font;
    const bool practice = a.has(QStringLiteral("--words"));
    // The default grid is 10 for a practice print and 20 otherwise; the range 10 to 20 still
    // admits values such as 15, which the next check refuses.
    const auto grid = number(a, QStringLiteral("--grid"), practice ? 10 : 20, 10, 20);
    if (const QString* refused = std::get_if<QString>(&grid))
        return refusal(*refused);
    paper.grid = std::get<int>(grid);
    // Only these five sizes are drawn; example: --grid 15 passes number() but stops here.
    if (!QList<int>{20, 16, 14, 12, 10}.contains(paper.grid))
        return refusal(
            QStringLiteral("--grid は 20, 16, 14, 12, 10 のどれかです: %1").arg(paper.grid));
    // Practice-print options need grid 10; --words with --grid 20 is refused, while --page or
    // --colour with --grid 10 and no --words still draw a practice print with empty words.
    if ((practice || a.has(QStringLiteral("--page")) || a.has(QStringLiteral("--colour"))) &&
        paper.grid != 10)
        return refusal(
            QStringLiteral("--words, --page, --colour は練習プリント（--grid 10）のものです。"));
    // Case is ignored, so "A4" and "B4" are accepted; an absent --paper leaves b4 false.
    const QString size = a.value(QStringLiteral("--paper")).toLower();
    if (!size.isEmpty() && size != QStringLiteral("a4") && size != QStringLiteral("b4"))
        return refusal(
            QStringLiteral("--paper は a4 か b4 です: %1").arg(a.value(QStringLiteral("--paper"))));
    paper.b4 = size == QStringLiteral("b4");
    paper.guides = a.flags.contains(QStringLiteral("--guides"));
    // Readings are printed unless --no-ruby is given.
    paper.ruby = !a.flags.contains(QStringLiteral("--no-ruby"));
    paper.title = a.value(QStringLiteral("--title"));
    // Every grid other than 10 draws plain manuscript paper, so words and colour are never read
    // for it.
    if (paper.grid != 10)
        return [paper](PrintSurface& s) { drawManuscriptPaper(s, paper); };

    // Value-initialised, so without --words each of the ten words is empty.
    std::array<PracticeWord, 10> words{};
    if (practice) {
        auto read = wordsOf(a.value(QStringLiteral("--words")), a.value(QStringLiteral("--page")));
        if (const Refusal* refused = std::get_if<Refusal>(&read))
            return *refused;
        words = std::get<std::array<PracticeWord, 10>>(read);
    }
    PrintColour colour = 0;
    if (a.has(QStringLiteral("--colour"))) {
        bool ok = false;
        // Base 0 takes C-style prefixes such as 0x; example: 0x0000FF passes while 0x1000000 is
        // over 0xFFFFFF and refused.
        colour = a.value(QStringLiteral("--colour")).toUInt(&ok, 0);
        if (!ok || colour > 0xFFFFFF)
            return refusal(QStringLiteral("--colour は 0xBBGGRR の色です: %1")
                               .arg(a.value(QStringLiteral("--colour"))));
    }
    return [paper, words, colour](PrintSurface& s) { drawPracticePrint(s, paper, words, colour); };
}

Drawing ruled(const PaperArgs& a, const QString& font)
{
    RuledPaperModel model;
    // The model reads the line count text as the window does; without --lines the model's own
    // setting is used.
    if (a.has(QStringLiteral("--lines")))
        model.setLineCountText(a.value(QStringLiteral("--lines")));
    const RuledPaperModel::LineCount count = model.lineCount();
    // count.error carries the model's message when the text is not an accepted line count.
    if (!count.lines)
        return refusal(count.error);
    RuledPaper paper;
    paper.lines = *count.lines;
    paper.guides = a.flags.contains(QStringLiteral("--guides"));
    // The title is set only when given, so otherwise the RuledPaper default stays.
    if (a.has(QStringLiteral("--title")))
        paper.title = a.value(QStringLiteral("--title"));
    // The window's ruled paper keeps the font of the sheet printed before it; here that is the
    // font asked for.
    return [paper, font](PrintSurface& s) {
        s.setFontName(font);
        drawRuledPaper(s, paper);
    };
}

} // namespace

// The kind lists limit each option to the kinds they name, and parseArgs enforces them. The static
// spec is built on the first call only, so the local lists matter only then.
const CommandSpec& paperCommandSpec()
{
    const QStringList practiceBook{QStringLiteral("practice-book")};
    const QStringList listTable{QStringLiteral("list-table")};
    const QStringList manuscript{QStringLiteral("manuscript")};
    static const CommandSpec spec{
        QStringLiteral("paper"),
        {QStringLiteral("KIND")},
        QStringLiteral(
            "paper KIND [options] [--font NAME] [--pdf OUT] [--trace OUT] [--printer QUEUE]\n"
            "                practice-book --kanji K [--stroke-order] [--answers]\n"
            "                list-table [--table T --grade G]\n"
            "                manuscript [--grid 20|16|14|12|10] [--paper a4|b4] [--guides]\n"
            "                           [--no-ruby] [--title TEXT] [--words FILE --page N]\n"
            "                           [--colour 0xBBGGRR]\n"
            "                ruled [--lines N] [--guides] [--title TEXT]"),
        QStringLiteral("漢字練習帳・漢字一覧表・原稿用紙・罫線用紙を画面なしで作る\n"
                       "（QUEUE が空なら既定のプリンター）"),
        withJobOutputOptions({
            {QStringLiteral("kanji"), QStringLiteral("K"), QStringLiteral("練習する漢字"),
             practiceBook},
            {QStringLiteral("stroke-order"),
             {},
             QStringLiteral("筆順の数字付きの字体（KanjiStrokeOrders）で書く"),
             practiceBook},
            {QStringLiteral("answers"),
             {},
             QStringLiteral("先生用に解答を赤で入れる"),
             practiceBook},
            {QStringLiteral("table"), QStringLiteral("T"),
             QStringLiteral("教科書会社の配当表（光村図書20 など）"), listTable},
            {QStringLiteral("grade"), QStringLiteral("G"), QStringLiteral("学年（1 から 6）"),
             listTable},
            {QStringLiteral("grid"), QStringLiteral("N"),
             QStringLiteral("マス目 20, 16, 14, 12 か 10（10: 練習プリント）"), manuscript},
            {QStringLiteral("paper"), QStringLiteral("SIZE"), QStringLiteral("用紙 a4 か b4"),
             manuscript},
            {QStringLiteral("guides"),
             {},
             QStringLiteral("点線の中心線を引く"),
             {QStringLiteral("manuscript"), QStringLiteral("ruled")}},
            {QStringLiteral("no-ruby"),
             {},
             QStringLiteral("練習プリントに読みを入れない"),
             manuscript},
            {QStringLiteral("title"),
             QStringLiteral("TEXT"),
             QStringLiteral("題"),
             {QStringLiteral("manuscript"), QStringLiteral("ruled")}},
            {QStringLiteral("words"), QStringLiteral("FILE"),
             QStringLiteral("練習プリントにする問題ファイル"), manuscript},
            {QStringLiteral("page"), QStringLiteral("N"),
             QStringLiteral("練習プリントにする頁（0 から）"), manuscript},
            {QStringLiteral("colour"), QStringLiteral("0xBBGGRR"),
             QStringLiteral("練習プリントの語の色"), manuscript},
            {QStringLiteral("lines"),
             QStringLiteral("N"),
             QStringLiteral("罫線の行数（1 から 60）"),
             {QStringLiteral("ruled")}},
            {QStringLiteral("font"), QStringLiteral("NAME"), QStringLiteral("書体")},
        }),
    };
    return spec;
}

int paperCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // parseCommand yields either the parsed arguments or an exit code, which is returned as it is.
    const auto arguments = parseCommand(paperCommandSpec(), args, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const auto parsed = parseArgs(paperCommandSpec(), std::get<CommandArguments>(arguments));
    if (const QString* problem = std::get_if<QString>(&parsed))
        return usageError(err, *problem);
    const PaperArgs& a = std::get<PaperArgs>(parsed);
    // --pdf and --trace read as empty when absent; the printer stays unset unless --printer is
    // given, because an empty queue name already means the default printer.
    JobOutputs outputs{a.value(QStringLiteral("--pdf")), a.value(QStringLiteral("--trace")), {}};
    if (a.has(QStringLiteral("--printer")))
        outputs.printer = a.value(QStringLiteral("--printer"));
    // The --words file is an input, so an output path that names it is refused before anything is
    // drawn.
    QStringList inputs;
    if (a.has(QStringLiteral("--words")))
        inputs.append(a.value(QStringLiteral("--words")));
    if (const auto refusal = jobOutputRefusal(outputs, inputs))
        return usageError(err, *refusal);

    // kDefaultFontName applies unless --font is given; an empty --font is passed on as it is.
    const QString font =
        a.has(QStringLiteral("--font")) ? a.value(QStringLiteral("--font")) : kDefaultFontName;
    static const std::map<QString, Drawing (*)(const PaperArgs&, const QString&)> kDrawings = {
        {QStringLiteral("practice-book"), practiceBook},
        {QStringLiteral("list-table"), listTable},
        {QStringLiteral("manuscript"), manuscript},
        {QStringLiteral("ruled"), ruled},
    };
    // at() cannot miss, because parseArgs has already refused any kind outside kKinds.
    const Drawing drawing = kDrawings.at(a.kind)(a, font);
    if (const Refusal* refused = std::get_if<Refusal>(&drawing)) {
        // Usage refusals go through usageError; the others print their text and exit with
        // kExitFailure.
        if (refused->usage)
            return usageError(err, refused->text);
        err << refused->text << '\n';
        return kExitFailure;
    }
    // Only draw is set on the job; its other fields keep their defaults.
    PrintJob job;
    job.draw = std::get<std::function<void(PrintSurface&)>>(drawing);
    return writeJobOutputs(job, outputs, out, err);
}

} // namespace kakitori
