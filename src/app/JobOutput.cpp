#include "app/JobOutput.h"

#include "app/CommandLine.h"
#include "app/OutputFiles.h"
#include "data/TextFile.h"
#include "render/PaintTargets.h"
#include "render/TraceSurface.h"

namespace kakitori {

namespace {

// Reports a failed write in one line; true when the file was written.
bool writeOutput(const QString& path, const QByteArray& bytes, QTextStream& err)
{
    const QString error = writeFileAtomically(path, bytes);
    if (!error.isEmpty())
        err << error << '\n';
    return error.isEmpty();
}

bool writePdf(const QString& path, const PrintJob& job, QTextStream& err)
{
    PdfTarget target;
    {
        PainterSurface surface(target);
        runPrintJob(surface, job);
        for (const QString& font : surface.takeStandIns())
            err << QStringLiteral("フォント「%1」がないため、代わりのフォントで印刷しました。")
                       .arg(font)
                << '\n';
    }
    return writeOutput(path, target.bytes(), err);
}

bool writeTraceFile(const QString& path, const PrintJob& job, QTextStream& out, QTextStream& err)
{
    TraceSurface surface;
    runPrintJob(surface, job);
    if (path == QStringLiteral("-")) {
        writeTrace(surface.ops(), out);
        return true;
    }
    QByteArray bytes;
    {
        QTextStream stream(&bytes);
        writeTrace(surface.ops(), stream);
    }
    return writeOutput(path, bytes, err);
}

} // namespace

std::optional<QString> jobOutputRefusal(const JobOutputs& outputs, const QStringList& inputs)
{
    for (const QString& output : {outputs.pdf, outputs.trace})
        if (!output.isEmpty() && output != QStringLiteral("-"))
            if (auto refusal = outputRefusal(output, inputs))
                return refusal;
    return std::nullopt;
}

int writeJobOutputs(const PrintJob& job, const JobOutputs& outputs, QTextStream& out,
                    QTextStream& err)
{
    bool ok = true;
    if (!outputs.pdf.isEmpty())
        ok = writePdf(outputs.pdf, job, err) && ok;
    if (!outputs.trace.isEmpty())
        ok = writeTraceFile(outputs.trace, job, out, err) && ok;
    return ok ? 0 : kExitFailure;
}

} // namespace kakitori
