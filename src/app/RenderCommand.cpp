/*
 * Implements the render subcommand, which prints sheets of a problem file without a window to a
 * PDF, a trace or a printer. parse turns the arguments into a RenderRequest and refuses bad kinds,
 * pages, sizes and missing outputs as usage errors. renderCommand then checks the outputs against
 * the input file, reads the file, checks the page, turns every line into a Page and hands a
 * PrintJob to writeJobOutputs. The job pulls the input of each sheet through loadPage, which
 * refers to locals of renderCommand.
 */
#include "app/RenderCommand.h"

#include "app/CommandLine.h"
#include "app/JobOutput.h"
#include "data/PageLine.h"
#include "data/ProblemFile.h"
#include "print/PrintJob.h"

#include <map>

namespace kakitori {

namespace {

struct RenderRequest {
    QString file;
    SheetKind kind = SheetKind::Writing;
    bool all = false;
    // Stays 0 unless --page is given, so with --all it is 0.
    int page = 0;
    std::optional<QString> font;
    PrintOptions options;
    JobOutputs outputs;
};

// Maps each --sheet name to its kind; any other name is refused.
const std::map<QString, SheetKind> kKinds = {
    {QStringLiteral("writing"), SheetKind::Writing},
    {QStringLiteral("practice"), SheetKind::Practice},
    {QStringLiteral("reading"), SheetKind::Reading},
    {QStringLiteral("sentence"), SheetKind::Sentence},
    {QStringLiteral("three"), SheetKind::Three},
};

// Reads the arguments, or returns the reason they are not a render request.
std::variant<RenderRequest, QString> parse(const CommandArguments& a)
{
    RenderRequest r;
    r.file = a[0];
    r.all = a.isSet(QStringLiteral("all"));
    // Frames are printed unless --no-frames is given; the other three flags switch their options
    // on.
    r.options.writingFrames = !a.isSet(QStringLiteral("no-frames"));
    r.options.twoSheetReading = a.isSet(QStringLiteral("two-sheet"));
    r.options.narrowReadingSpacing = a.isSet(QStringLiteral("narrow"));
    r.options.answerKeys = a.isSet(QStringLiteral("answers"));
    if (!a.isSet(QStringLiteral("sheet")))
        return QStringLiteral("render には --sheet KIND を指定してください。");
    const QString sheet = a.value(QStringLiteral("sheet"));
    const auto kind = kKinds.find(sheet);
    if (kind == kKinds.end())
        return QStringLiteral("--sheet は writing, practice, reading, sentence, three "
                              "のどれかです: %1")
            .arg(sheet);
    r.kind = kind->second;
    // Starts true and is shared by the --page and --size parses, each of which overwrites it.
    bool ok = true;
    if (a.isSet(QStringLiteral("page"))) {
        const QString page = a.value(QStringLiteral("page"));
        r.page = page.toInt(&ok);
        if (!ok || r.page < 0)
            return QStringLiteral("--page は 0 から始まる頁の番号です: %1").arg(page);
        // --page together with --all is refused only after the page number itself parses.
        if (r.all)
            return QStringLiteral("--page と --all は一緒に使えません。");
    }
    if (a.isSet(QStringLiteral("font")))
        r.font = a.value(QStringLiteral("font"));
    if (a.isSet(QStringLiteral("size"))) {
        const QString size = a.value(QStringLiteral("size"));
        // Example: --size 12 gives 12 points; 0 and 201 are refused.
        r.options.printFontSize = size.toInt(&ok);
        if (!ok || r.options.printFontSize < 1 || r.options.printFontSize > 200)
            return QStringLiteral("--size は 1 から 200 のポイント数です: %1").arg(size);
    }
    // Absent --pdf and --trace read as empty; the printer is set only when --printer is given, and
    // the outputs are refused as a whole when none of the three was chosen.
    r.outputs.pdf = a.value(QStringLiteral("pdf"));
    r.outputs.trace = a.value(QStringLiteral("trace"));
    if (a.isSet(QStringLiteral("printer")))
        r.outputs.printer = a.value(QStringLiteral("printer"));
    if (r.outputs.isEmpty())
        return QStringLiteral("--pdf、--trace か --printer で出力先を指定してください。");
    return r;
}

} // namespace

const CommandSpec& renderCommandSpec()
{
    static const CommandSpec spec{
        QStringLiteral("render"),
        {QStringLiteral("FILE")},
        QStringLiteral("render FILE --sheet KIND [--page N | --all] [--font NAME] [--size PT]\n"
                       "                [--no-frames] [--two-sheet] [--narrow] [--answers]\n"
                       "                [--pdf OUT] [--trace OUT] [--printer QUEUE]"),
        QStringLiteral("画面なしで PDF、描画の記録（JSON Lines）か CUPS のプリンターへ印刷する\n"
                       "（OUT が - なら標準出力、QUEUE が空なら既定のプリンター）\n"
                       "KIND: writing, practice, reading, sentence, three"),
        withJobOutputOptions({
            {QStringLiteral("sheet"), QStringLiteral("KIND"),
             QStringLiteral("書き方 writing、練習 practice、読み方 reading、文作り sentence、"
                            "３票 three")},
            {QStringLiteral("page"), QStringLiteral("N"),
             QStringLiteral("N 番目（0 から）の頁を印刷する（既定: 0）")},
            {QStringLiteral("all"), {}, QStringLiteral("全部の頁を印刷する")},
            {QStringLiteral("font"), QStringLiteral("NAME"),
             QStringLiteral("この書体で印刷する（既定: 最初に印刷する頁の書体）")},
            {QStringLiteral("size"), QStringLiteral("PT"),
             QStringLiteral("印刷文字の大きさ（1 から 200 ポイント）")},
            {QStringLiteral("no-frames"), {}, QStringLiteral("書き方の枠を印刷しない")},
            {QStringLiteral("two-sheet"), {}, QStringLiteral("読み方を２枚１組で印刷する")},
            {QStringLiteral("narrow"), {}, QStringLiteral("読み方の文字間を狭くする")},
            {QStringLiteral("answers"), {}, QStringLiteral("解答も印刷する")},
        }),
    };
    return spec;
}

int renderCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const auto arguments = parseCommand(renderCommandSpec(), args, out, err);
    if (const int* code = std::get_if<int>(&arguments))
        return *code;
    const auto parsed = parse(std::get<CommandArguments>(arguments));
    if (const QString* problem = std::get_if<QString>(&parsed))
        return usageError(err, *problem);
    const RenderRequest& r = std::get<RenderRequest>(parsed);
    // The problem file is the only input, so an output that names it is refused.
    if (const auto refusal = jobOutputRefusal(r.outputs, {r.file}))
        return usageError(err, *refusal);
    const auto read = readProblemForCommand(r.file, err);
    if (!read)
        return kExitFailure;
    const qsizetype count = read->lines.size();
    // Example: a 3-page file refuses --page 3; with --all only an empty file is refused.
    if (count == 0 || (!r.all && r.page >= count)) {
        err << QStringLiteral("印刷する頁がありません（このファイルは%1頁）。").arg(count) << '\n';
        return kExitFailure;
    }
    QList<Page> pages;
    // Every line becomes a Page even when one page is printed, because loadPage indexes pages by
    // page number.
    for (const TextLine& line : read->lines)
        pages.append(pageFromLine(line.text));

    PrintJob job;
    job.kind = r.kind;
    // batch is true for --all, with workingPage then left at 0.
    job.batch = r.all;
    job.pageCount = int(count);
    job.workingPage = r.page;
    // One font for every page: the one asked for, else that of the first page printed.
    job.loadPage = [&, font = r.font.value_or(pages[r.all ? 0 : r.page].font)](int p) {
        SheetInput input = sheetInputFor(pages[p], r.options);
        // A page keeps its own font only when the chosen font is empty, as when the first page
        // printed names none.
        if (!font.isEmpty())
            input.font = font;
        return input;
    };
    return writeJobOutputs(job, r.outputs, out, err);
}

} // namespace kakitori
