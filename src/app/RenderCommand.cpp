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
    int page = 0;
    std::optional<QString> font;
    PrintOptions options;
    JobOutputs outputs;
};

const std::map<QString, SheetKind> kKinds = {
    {QStringLiteral("writing"), SheetKind::Writing},
    {QStringLiteral("practice"), SheetKind::Practice},
    {QStringLiteral("reading"), SheetKind::Reading},
    {QStringLiteral("sentence"), SheetKind::Sentence},
    {QStringLiteral("three"), SheetKind::Three},
};

// Reads the arguments, or returns the reason they are not a render request.
std::variant<RenderRequest, QString> parse(const QStringList& args)
{
    RenderRequest r;
    bool haveSheet = false, havePage = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == QStringLiteral("--all")) {
            r.all = true;
        } else if (a == QStringLiteral("--no-frames")) {
            r.options.writingFrames = false;
        } else if (a == QStringLiteral("--two-sheet")) {
            r.options.twoSheetReading = true;
        } else if (a == QStringLiteral("--narrow")) {
            r.options.narrowReadingSpacing = true;
        } else if (a == QStringLiteral("--answers")) {
            r.options.answerKeys = true;
        } else if (a == QStringLiteral("--sheet") || a == QStringLiteral("--page") ||
                   a == QStringLiteral("--font") || a == QStringLiteral("--size") ||
                   a == QStringLiteral("--pdf") || a == QStringLiteral("--trace") ||
                   a == QStringLiteral("--printer")) {
            const auto v = value();
            if (!v)
                return QStringLiteral("%1 には値が必要です。").arg(a);
            bool ok = true;
            if (a == QStringLiteral("--sheet")) {
                const auto kind = kKinds.find(*v);
                if (kind == kKinds.end())
                    return QStringLiteral("--sheet は writing, practice, reading, sentence, three "
                                          "のどれかです: %1")
                        .arg(*v);
                r.kind = kind->second;
                haveSheet = true;
            } else if (a == QStringLiteral("--page")) {
                r.page = v->toInt(&ok);
                havePage = true;
                if (!ok || r.page < 0)
                    return QStringLiteral("--page は 0 から始まる頁の番号です: %1").arg(*v);
            } else if (a == QStringLiteral("--font")) {
                r.font = *v;
            } else if (a == QStringLiteral("--size")) {
                r.options.printFontSize = v->toInt(&ok);
                if (!ok || r.options.printFontSize < 1 || r.options.printFontSize > 200)
                    return QStringLiteral("--size は 1 から 200 のポイント数です: %1").arg(*v);
            } else if (a == QStringLiteral("--pdf")) {
                r.outputs.pdf = *v;
            } else if (a == QStringLiteral("--printer")) {
                r.outputs.printer = *v;
            } else {
                r.outputs.trace = *v;
            }
        } else if (a.startsWith(QStringLiteral("--")) || !r.file.isEmpty()) {
            return QStringLiteral("分からない引数です: %1").arg(a);
        } else {
            r.file = a;
        }
    }
    if (r.file.isEmpty() || !haveSheet)
        return QStringLiteral("render には FILE と --sheet を指定してください。");
    if (r.all && havePage)
        return QStringLiteral("--page と --all は一緒に使えません。");
    if (r.outputs.isEmpty())
        return QStringLiteral("--pdf、--trace か --printer で出力先を指定してください。");
    return r;
}

} // namespace

int renderCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const auto parsed = parse(args);
    if (const QString* problem = std::get_if<QString>(&parsed))
        return usageError(err, *problem);
    const RenderRequest& r = std::get<RenderRequest>(parsed);
    if (const auto refusal = jobOutputRefusal(r.outputs, {r.file}))
        return usageError(err, *refusal);
    const auto read = readProblemForCommand(r.file, err);
    if (!read)
        return kExitFailure;
    const qsizetype count = read->lines.size();
    if (count == 0 || (!r.all && r.page >= count)) {
        err << QStringLiteral("印刷する頁がありません（このファイルは%1頁）。").arg(count) << '\n';
        return kExitFailure;
    }
    QList<Page> pages;
    for (const TextLine& line : read->lines)
        pages.append(pageFromLine(line.text));

    PrintJob job;
    job.kind = r.kind;
    job.batch = r.all;
    job.pageCount = int(count);
    job.workingPage = r.page;
    // One font for every page: the one asked for, else that of the first page printed.
    job.loadPage = [&, font = r.font.value_or(pages[r.all ? 0 : r.page].font)](int p) {
        SheetInput input = sheetInputFor(pages[p], r.options);
        if (!font.isEmpty())
            input.font = font;
        return input;
    };
    return writeJobOutputs(job, r.outputs, out, err);
}

} // namespace kakitori
