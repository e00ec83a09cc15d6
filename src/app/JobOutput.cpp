/*
 * Sends a print job to the outputs a command asked for, in the order PDF, trace, printer queue.
 * Each output runs the job again on a surface of its own. The PDF and a trace file are built in
 * memory and written through writeFileAtomically, while a trace to "-" goes straight to out. Fonts
 * replaced while drawing are reported on err after each run. jobOutputRefusal checks the output
 * paths on their own, without drawing.
 */
#include "app/JobOutput.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "app/TerminalProgress.h"
#include "data/TextFile.h"
#include "render/PaintTargets.h"
#include "render/TraceSurface.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace kakitori {

namespace {

// Reports a failed write in one line; true when the file was written.
bool writeOutput(const QString& path, const QByteArray& bytes, QTextStream& err)
{
    const QString error = writeFileAtomically(path, bytes);
    // An empty error text means the write succeeded.
    if (!error.isEmpty())
        err << error << '\n';
    return error.isEmpty();
}

void tellStandIns(PainterSurface& surface, QTextStream& err)
{
    // Each font name the surface hands over gives one line on err.
    for (const QString& font : surface.takeStandIns())
        err << QStringLiteral("フォント「%1」がないため、代わりのフォントで印刷しました。")
                   .arg(font)
            << '\n';
}

bool writePdf(const QString& path, const PrintJob& job, QTextStream& err)
{
    PdfTarget target;
    {
        // The block ends the surface's life before target.bytes() is read.
        PainterSurface surface(target);
        runPrintJob(surface, job);
        tellStandIns(surface, err);
    }
    return writeOutput(path, target.bytes(), err);
}

bool writeTraceFile(const QString& path, const PrintJob& job, QTextStream& out, QTextStream& err)
{
    TraceSurface surface;
    runPrintJob(surface, job);
    // With "-" the trace goes straight to out, and nothing can fail there.
    if (path == QStringLiteral("-")) {
        writeTrace(surface.ops(), out);
        return true;
    }
    QByteArray bytes;
    {
        // The stream flushes into bytes when the block ends, before bytes is written.
        QTextStream stream(&bytes);
        writeTrace(surface.ops(), stream);
    }
    return writeOutput(path, bytes, err);
}

// Sends the job to a printer queue of the print system (CUPS), the default one for an empty
// name, as the window prints once its printer dialog has been answered.
bool printToQueue(const QString& queue, const PrintJob& job, QTextStream& err)
{
    // An empty queue means the system's default printer; when there is none either, the job is
    // refused without drawing.
    const QString name = queue.isEmpty() ? QPrinterInfo::defaultPrinterName() : queue;
    if (name.isEmpty()) {
        err << QStringLiteral("既定のプリンターがありません。--printer でプリンター名を指定して"
                              "ください（一覧: lpstat -p）。")
            << '\n';
        return false;
    }
    if (QPrinterInfo::printerInfo(name).isNull()) {
        err << QStringLiteral("プリンター「%1」が見つかりません（一覧: lpstat -p）。").arg(name)
            << '\n';
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    printer.setDocName(QStringLiteral("kakitori"));
    printer.setColorMode(QPrinter::Color); // keys print red
    PrinterTarget target(printer);
    {
        PainterSurface surface(target);
        runPrintJob(surface, job);
        tellStandIns(surface, err);
    }
    // A failure to send is seen only after the whole job has been drawn.
    if (printer.printerState() == QPrinter::Error) {
        err << QStringLiteral("プリンター「%1」に送れませんでした。").arg(name) << '\n';
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> jobOutputRefusal(const JobOutputs& outputs, const QStringList& inputs)
{
    const auto isFile = [](const QString& output) {
        return !output.isEmpty() && output != QStringLiteral("-");
    };
    // The paths are compared as absolute paths, so "a.pdf" and "./a.pdf" clash. Empty and "-"
    // outputs are never files and are left out.
    if (isFile(outputs.pdf) && isFile(outputs.trace) &&
        QFileInfo(outputs.pdf).absoluteFilePath() == QFileInfo(outputs.trace).absoluteFilePath())
        return QStringLiteral("--pdf と --trace に同じ出力先「%1」は指定できません。")
            .arg(outputs.pdf);
    // The first refusal wins, the PDF's before the trace's.
    for (const QString& output : {outputs.pdf, outputs.trace})
        if (!output.isEmpty() && output != QStringLiteral("-"))
            if (auto refusal = outputRefusal(output, inputs))
                return refusal;
    return std::nullopt;
}

int writeJobOutputs(const PrintJob& job, const JobOutputs& outputs, QTextStream& out,
                    QTextStream& err)
{
    TerminalProgress progress(err, QStringLiteral("印刷中"), QStringLiteral("頁"),
                              TerminalProgress::standardErrorIsTerminal());
    // The job is copied so that the progress callback is added without changing the caller's job;
    // the callback always returns true.
    PrintJob shown = job;
    shown.progress = [&progress](int done, int pages) {
        progress.update(done, pages);
        return true;
    };
    bool ok = true;
    if (!outputs.pdf.isEmpty())
        ok = writePdf(outputs.pdf, shown, err) && ok;
    if (!outputs.trace.isEmpty())
        ok = writeTraceFile(outputs.trace, shown, out, err) && ok;
    if (outputs.printer)
        ok = printToQueue(*outputs.printer, shown, err) && ok;
    return ok ? 0 : kExitFailure;
}

} // namespace kakitori
