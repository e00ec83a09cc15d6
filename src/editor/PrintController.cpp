#include "editor/PrintController.h"

#include "data/FontName.h"
#include "editor/FileController.h"
#include "editor/PageController.h"
#include "editor/PdfOutput.h"
#include "editor/ReadingController.h"
#include "editor/RowController.h"

#include <QFileInfo>

#include <map>

namespace kakitori {

void PrintController::startUp()
{
    m_options.setLimit(15);
    limitChanged();
    setFontSize(25);
}

void PrintController::setFontSize(int size)
{
    m_options.setFontSize(size);
    m_ctx.state.status.fontSize = QStringLiteral("フォントサイズ %1").arg(size);
}

void PrintController::limitChanged()
{
    m_ctx.pages->showLimit(characterLimit());
    m_ctx.rows->setLimit(characterLimit());
}

void PrintController::runOption(Command command)
{
    using C = Command;
    switch (command) {
    case C::Limit10:
    case C::Limit15:
    case C::Limit17:
        m_options.setLimit(command == C::Limit10 ? 10 : command == C::Limit15 ? 15 : 17);
        limitChanged();
        break;
    case C::SpacingNormal:
    case C::SpacingNarrow:
        m_options.setNarrowSpacing(command == C::SpacingNarrow);
        limitChanged();
        break;
    case C::WritingFrameOn:
    case C::WritingFrameOff:
        m_options.setWritingFrames(command == C::WritingFrameOn);
        break;
    case C::TracingOff:
    case C::TracingOn:
        setTracing(command == C::TracingOn);
        break;
    case C::TwoSheetReading:
        m_options.toggleTwoSheetReading();
        // The reading button is put back with the picture of the sheet it prints, and no tooltip.
        m_ctx.state.button(C::PrintReading).hasTooltip = false;
        break;
    case C::AnswerKeys:
        m_options.toggleAnswerKeys();
        break;
    case C::PrintPreview:
        m_printPreview = !m_printPreview;
        m_ctx.files->writeOwnSettings();
        break;
    case C::PrinterNormal:
        m_options.setPrinterAsking(true);
        break;
    case C::PrinterDirect:
        m_options.setPrinterAsking(false);
        if (m_service)
            m_service->choosePrinter();
        break;
    default:
        break;
    }
}

SheetInput PrintController::printInput(int pageIndex, bool batch, Origin origin,
                                       const QString& font) const
{
    const Problem& problem = m_ctx.problem;
    const RowController& rows = *m_ctx.rows;
    const bool inProblem = pageIndex >= 0 && pageIndex < problem.pageCount();
    SheetInput input =
        sheetInputFor(inProblem ? problem.page(pageIndex) : rows.cells(), m_options.options());
    input.font = font.isEmpty() ? input.page.font : font;
    if (batch)
        return input; // each page with its own second parts, as choosing it would switch them on
    input.switches = rows.switches();
    if (origin == Origin::Toolbar) {
        // What is on screen: the page list's text and the first parts of the cells.
        input.page.heading = m_ctx.state.pageListText;
        for (int row = 1; row <= kRowsPerPage; ++row)
            for (RowField f :
                 {RowField::Lead, RowField::FirstWord, RowField::FirstReading, RowField::Middle})
                input.page.row(row)[f] = rows.cells().row(row)[f];
    }
    return input;
}

PrintJob PrintController::printJob(SheetKind kind, Origin origin) const
{
    const PageController& pages = *m_ctx.pages;
    PrintJob job;
    job.kind = kind;
    job.batch = pages.batchMarked();
    job.pageCount = m_ctx.problem.pageCount();
    job.workingPage = pages.workingPage();
    // The font of the page the teacher is on; with none chosen yet, that of the open problem's
    // first page, never one left from a file opened before.
    QString font = m_ctx.printFont();
    if (!pages.pageShown() && m_ctx.problem.pageCount() > 0 &&
        !m_ctx.problem.page(0).font.isEmpty())
        font = m_ctx.problem.page(0).font;
    job.bold = m_options.bold();
    job.italic = m_options.italic();
    job.loadPage = [this, batch = job.batch, origin, font](int p) {
        return printInput(p, batch, origin, font);
    };
    return job;
}

// The name a PDF of the job is offered under, in the problem file's folder: the heading (全頁
// for a batch) and the sheet, as "二年生　一_書き取り.pdf"; another sheet by its own name.
QString PrintController::pdfNameFor(const PrintJob& job) const
{
    static const std::map<SheetKind, QString> kSheetNames = {
        {SheetKind::Writing, QStringLiteral("書き取り")},
        {SheetKind::Practice, QStringLiteral("練習")},
        {SheetKind::Reading, QStringLiteral("読み方")},
        {SheetKind::Three, QStringLiteral("３票")},
        {SheetKind::Sentence, QStringLiteral("文作り")}};
    QString name = job.draw ? job.sheetName
                            : (job.batch ? QStringLiteral("全頁") : m_ctx.state.pageListText) +
                                  u'_' + kSheetNames.at(job.kind);
    // Characters a file name cannot hold on some desktop become "_".
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    if (name.isEmpty() || name.startsWith(u'_'))
        name.prepend(QStringLiteral("問題"));
    const QString& fileName = m_ctx.files->dialogFileName();
    const QDir folder =
        fileName.isEmpty() ? m_ctx.env.workFolder : QFileInfo(fileName).absoluteDir();
    return folder.filePath(name + QStringLiteral(".pdf"));
}

bool PrintController::printThroughDialogs(const PrintJob& job, PrinterDialog dialog)
{
    if (!m_service)
        return false;
    m_lastJob = [job] { return job; };
    if (m_printPreview) // the preview has its own print button and printer choice
        return m_service->printFromPreview(job);
    const bool ask = dialog == PrinterDialog::Always ||
                     (dialog == PrinterDialog::AsTheOptionsSay && m_options.printerAsking());
    if (ask && !m_service->confirmPrint(pdfNameFor(job)))
        return false;
    // A printer that is a file: each job gets its own name, as PDFに書き出す… offers it, unless
    // the printer dialog just named one.
    if (const auto file = m_service->outputFile())
        return writeJobAsPdf(*m_service, m_ctx.dialogs, job, pdfNameFor(job),
                             ask ? *file : QString());
    m_service->print(job);
    return true;
}

void PrintController::printCommand(SheetKind kind, Origin origin)
{
    const PrintJob job = printJob(kind, origin);
    if (!m_ctx.readings->confirmUntaughtBeforePrint(job.batch))
        return;
    const bool printed = printThroughDialogs(job, PrinterDialog::AsTheOptionsSay);
    // An export takes the pages the batch mark says at the time.
    m_lastJob = [this, kind, origin] { return printJob(kind, origin); };
    if (printed)
        m_ctx.pages->setBatchMark(false); // a cancelled print leaves the batch mark as it was
}

void PrintController::exportPdfCommand()
{
    if (!m_service)
        return;
    const PrintJob job = m_lastJob ? m_lastJob() : printJob(SheetKind::Writing, Origin::Menu);
    if (!writeJobAsPdf(*m_service, m_ctx.dialogs, job, pdfNameFor(job)))
        return;
    if (!job.draw)
        m_ctx.pages->setBatchMark(false);
}

void PrintController::setTracing(bool on)
{
    m_options.setTracing(on);
    if (on)
        m_ctx.request(WindowRequest::ColourWindow);
}

void PrintController::setKanaSliders(int vertical, int horizontal)
{
    m_options.setKanaSliders(vertical, horizontal, isVerticalFontName(m_ctx.printFont()));
}

} // namespace kakitori
