#pragma once

#include "editor/PrintService.h"
#include "print/RecordingSurface.h"

#include <deque>

namespace kakitori {

// A printer whose dialog answers from a script and whose surface records.
class RecordingPrinter : public PrintService {
public:
    std::deque<bool> confirmations;
    int dialogs = 0;
    RecordingSurface surface;

    QStringList pdfNames; // what each printer dialog would offer for a PDF
    QStringList exported; // the paths of PDF exports

    bool confirmPrint(const QString& pdfName) override
    {
        ++dialogs;
        pdfNames.append(pdfName);
        if (confirmations.empty())
            return false;
        const bool answer = confirmations.front();
        confirmations.pop_front();
        return answer;
    }
    void choosePrinter() override { ++dialogs; }
    void print(const PrintJob& job) override { runPrintJob(surface, job); }
    std::deque<bool> previewAnswers; // print from the preview, or close it
    int previews = 0;
    bool printFromPreview(const PrintJob& job) override
    {
        ++previews;
        const bool print = !previewAnswers.empty() && previewAnswers.front();
        if (!previewAnswers.empty())
            previewAnswers.pop_front();
        if (print)
            runPrintJob(surface, job);
        return print;
    }
    std::optional<QString> file; // the printer prints to this file rather than on paper
    std::optional<QString> outputFile() const override { return file; }
    QString exportPdf(const PrintJob& job, const QString& path) override
    {
        exported.append(path);
        runPrintJob(surface, job);
        return {};
    }

    int pages() const
    {
        int n = 0;
        for (const RecordedOp& op : surface.ops())
            n += op.kind == RecordedOp::Page;
        return n;
    }
    // The heading's first character as printed on each page (vertical layout).
    QStringList headings() const
    {
        QStringList out;
        for (const RecordedOp& op : surface.ops())
            if (op.kind == RecordedOp::Text && op.x1 == 230 && op.y1 == 230)
                out.append(op.text);
        return out;
    }
};

} // namespace kakitori
