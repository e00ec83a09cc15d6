#pragma once

#include "editor/CommandMap.h"
#include "editor/EditorContext.h"
#include "editor/PrintOptionsModel.h"
#include "editor/PrintService.h"

namespace kakitori {

// The worksheets' print commands, PDFに書き出す…, the print options with their small windows, and
// the way every print goes: through the printer dialog or the preview to the printer.
class PrintController {
public:
    explicit PrintController(EditorContext& context) : m_ctx(context), m_options(context.state) {}

    // The printer; without one the print commands do nothing.
    void setPrintService(PrintService* service) { m_service = service; }

    const PrintOptionsModel& options() const { return m_options; }
    int characterLimit() const { return m_options.characterLimit(); }
    bool printPreview() const { return m_printPreview; }
    void setPrintPreview(bool on) { m_printPreview = on; }
    void setKanaOffsets(float first, float second) { m_options.setKanaOffsets(first, second); }
    void setFontSize(int size);
    void setFontStyle(bool bold, bool italic) { m_options.setFontStyle(bold, italic); }

    // The start-up limit and print size.
    void startUp();
    // A command of the print options: limit, spacing, frames, tracing, reading sheets, answer
    // keys, preview and the printer setting.
    void runOption(Command command);

    void printCommand(SheetKind kind, Origin origin);
    void exportPdfCommand();

    // Which printer dialog comes before a print: the worksheets' (shown in the asking mode of
    // the printer setting), always, or none.
    enum class PrinterDialog { AsTheOptionsSay, Always, Never };
    // Prints the job, or shows it in the preview while that is ticked; false when a dialog or
    // the preview was closed without printing.
    bool printThroughDialogs(const PrintJob& job, PrinterDialog dialog);

    // The small option windows and the tracing indicator.
    void colourWindowDecided(int choice) { m_options.colourWindowDecided(choice); }
    void colourWindowCancelled() { m_options.colourWindowCancelled(); }
    void tracingIndicatorClicked() { m_options.tracingIndicatorClicked(); }
    void setKanaSliders(int vertical, int horizontal);
    void kanaWindowDiscarded() { m_options.kanaWindowDiscarded(); }

private:
    PrintJob printJob(SheetKind kind, Origin origin) const;
    SheetInput printInput(int pageIndex, bool batch, Origin origin, const QString& font) const;
    QString pdfNameFor(const PrintJob& job) const;
    void setTracing(bool on);
    void limitChanged();

    EditorContext& m_ctx;
    PrintOptionsModel m_options;
    PrintService* m_service = nullptr;
    bool m_printPreview = false;         // "印刷プレビュー": every print shows its pages first
    std::function<PrintJob()> m_lastJob; // what PDFに書き出す writes (the writing test before any)
};

} // namespace kakitori
