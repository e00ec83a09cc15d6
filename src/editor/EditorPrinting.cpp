// The print commands and the print option windows; the options themselves are the
// PrintOptionsModel's.
#include "editor/Editor.h"

#include "data/FontName.h"
#include "editor/PdfOutput.h"

#include <QFileInfo>

#include <map>

namespace kakitori {

SheetInput Editor::printInput(int pageIndex, bool batch, Origin origin) const
{
    const bool inProblem = pageIndex >= 0 && pageIndex < m_problem.pageCount();
    SheetInput input =
        sheetInputFor(inProblem ? m_problem.page(pageIndex) : m_grid.cells(), m_print.options());
    if (batch)
        return input; // each page with its own second parts, as choosing it would switch them on
    input.switches = m_grid.switches();
    if (origin == Origin::Toolbar) {
        // What is on screen: the page list's text and the first parts of the cells.
        input.page.heading = m_state.pageListText;
        for (int i = 0; i < kRowsPerPage; ++i)
            for (RowField f :
                 {RowField::Lead, RowField::FirstWord, RowField::FirstReading, RowField::Middle})
                input.page.rows[i][f] = m_grid.cells().rows[i][f];
        input.page.font = m_printFont;
    }
    return input;
}

PrintJob Editor::printJob(SheetKind kind, Origin origin) const
{
    PrintJob job;
    job.kind = kind;
    job.batch = m_pages.batchMarked();
    job.pageCount = m_problem.pageCount();
    job.workingPage = m_pages.workingPage();
    // The font of the page the teacher is on; with none chosen yet, that of the open problem's
    // first page, never one left from a file opened before.
    job.statusFont = m_printFont;
    if (!m_pages.pageShown() && m_problem.pageCount() > 0 && !m_problem.page(0).font.isEmpty())
        job.statusFont = m_problem.page(0).font;
    job.bold = m_print.bold();
    job.italic = m_print.italic();
    job.loadPage = [this, batch = job.batch, origin](int p) {
        return printInput(p, batch, origin);
    };
    return job;
}

// The name a PDF of the job is offered under, in the problem file's folder: the heading (全頁
// for a batch) and the sheet, as "二年生　一_書き取り.pdf"; another sheet by its own name.
QString Editor::pdfNameFor(const PrintJob& job) const
{
    static const std::map<SheetKind, QString> kSheetNames = {
        {SheetKind::Writing, QStringLiteral("書き取り")},
        {SheetKind::Practice, QStringLiteral("練習")},
        {SheetKind::Reading, QStringLiteral("読み方")},
        {SheetKind::Three, QStringLiteral("３票")},
        {SheetKind::Sentence, QStringLiteral("文作り")}};
    QString name = job.draw ? job.sheetName
                            : (job.batch ? QStringLiteral("全頁") : m_state.pageListText) + u'_' +
                                  kSheetNames.at(job.kind);
    // Characters a file name cannot hold on some desktop become "_".
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    if (name.isEmpty() || name.startsWith(u'_'))
        name.prepend(QStringLiteral("問題"));
    const QDir folder =
        m_dialogFileName.isEmpty() ? m_env.workFolder : QFileInfo(m_dialogFileName).absoluteDir();
    return folder.filePath(name + QStringLiteral(".pdf"));
}

bool Editor::printThroughDialogs(const PrintJob& job, PrinterDialog dialog)
{
    if (!m_printService)
        return false;
    m_lastJob = [job] { return job; };
    if (m_printPreview) // the preview has its own print button and printer choice
        return m_printService->printFromPreview(job);
    const bool ask = dialog == PrinterDialog::Always ||
                     (dialog == PrinterDialog::AsTheOptionsSay && m_print.printerAsking());
    if (ask && !m_printService->confirmPrint(pdfNameFor(job)))
        return false;
    // A printer that is a file: each job gets its own name, as PDFに書き出す… offers it, unless
    // the printer dialog just named one.
    if (const auto file = m_printService->outputFile())
        return writeJobAsPdf(*m_printService, m_dialogs, job, pdfNameFor(job),
                             ask ? *file : QString());
    m_printService->print(job);
    return true;
}

void Editor::printCommand(SheetKind kind, Origin origin)
{
    const PrintJob job = printJob(kind, origin);
    if (!confirmUntaughtBeforePrint(job.batch))
        return;
    const bool printed = printThroughDialogs(job, PrinterDialog::AsTheOptionsSay);
    // An export takes the pages the batch mark says at the time.
    m_lastJob = [this, kind, origin] { return printJob(kind, origin); };
    if (printed)
        m_pages.setBatchMark(false); // a cancelled print leaves the batch mark as it was
}

void Editor::exportPdfCommand()
{
    if (!m_printService)
        return;
    const PrintJob job = m_lastJob ? m_lastJob() : printJob(SheetKind::Writing, Origin::Menu);
    if (!writeJobAsPdf(*m_printService, m_dialogs, job, pdfNameFor(job)))
        return;
    if (!job.draw)
        m_pages.setBatchMark(false);
}

void Editor::setTracing(bool on)
{
    m_print.setTracing(on);
    if (on)
        emit colourWindowRequested();
}

void Editor::colourWindowDecided(int choice)
{
    const ChangeScope scope(*this);
    m_print.colourWindowDecided(choice);
}

void Editor::colourWindowCancelled()
{
    const ChangeScope scope(*this);
    m_print.colourWindowCancelled();
}

void Editor::tracingIndicatorClicked()
{
    const ChangeScope scope(*this);
    m_print.tracingIndicatorClicked();
}

void Editor::setKanaSliders(int vertical, int horizontal)
{
    const ChangeScope scope(*this);
    m_print.setKanaSliders(vertical, horizontal, isVerticalFontName(m_printFont));
}

void Editor::kanaWindowDiscarded()
{
    const ChangeScope scope(*this);
    m_print.kanaWindowDiscarded();
}

} // namespace kakitori
