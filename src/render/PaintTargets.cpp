/*
 * Gives the painter surface three places to draw: a printer, a PDF writer into an in-memory
 * buffer, and a list of images. All three draw in full-page mode, so the painter's origin is the
 * paper's corner. The printer and PDF targets take their margins from one shared page layout, and
 * the image target sizes each page from its twips.
 */
#include "render/PaintTargets.h"

#include <QPageLayout>
#include <QPrinter>

namespace kakitori {

namespace {

// 1440 twips per inch over 25.4 mm per inch, about 56.69 twips per millimetre.
constexpr double kTwipsPerMillimetre = 1440 / 25.4;

QPageSize pageSizeOf(int paperSize)
{
    // Any paper other than kPaperB4 is printed as A4.
    return QPageSize(paperSize == kPaperB4 ? QPageSize::B4 : QPageSize::A4);
}

QPageLayout::Orientation orientationOf(int orientation)
{
    return orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool isPdf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

QPageLayout pdfLayout(int paperSize, int orientation)
{
    const double mm = kPdfMarginTwips / kTwipsPerMillimetre;
    return QPageLayout(pageSizeOf(paperSize), orientationOf(orientation), QMarginsF(mm, mm, mm, mm),
                       QPageLayout::Millimeter);
}

// The painter draws from the paper's corner; the surface adds the margins itself.
QPageLayout fullPage(QPageLayout layout)
{
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

// A real printer keeps the PDF layout's page but takes the smallest margins the device allows for
// this paper and orientation; the device layout is a copy, changed only to ask for those margins.
QPageLayout layoutFor(const QPrinter& printer, int paperSize, int orientation)
{
    QPageLayout layout = pdfLayout(paperSize, orientation);
    if (!isPdf(printer)) {
        QPageLayout device = printer.pageLayout();
        device.setPageSize(pageSizeOf(paperSize));
        device.setOrientation(orientationOf(orientation));
        layout.setMargins(device.minimumMargins());
    }
    return layout;
}

} // namespace

Margins pdfMargins()
{
    return {kPdfMarginTwips, kPdfMarginTwips, kPdfMarginTwips, kPdfMarginTwips};
}

Margins PrinterTarget::margins(int paperSize, int orientation) const
{
    if (isPdf(m_printer))
        return pdfMargins();
    const QMarginsF mm =
        layoutFor(m_printer, paperSize, orientation).margins(QPageLayout::Millimeter);
    // Millimetres back to twips: a 5 mm device margin becomes about 283.5 twips.
    return {mm.left() * kTwipsPerMillimetre, mm.top() * kTwipsPerMillimetre,
            mm.right() * kTwipsPerMillimetre, mm.bottom() * kTwipsPerMillimetre};
}

bool PrinterTarget::startPage(QPainter& painter, const PrintSurface::PageSetup& setup, bool first)
{
    m_printer.setFullPage(true);
    // A layout the device refuses ends the job only on the first page; later pages go on in the
    // layout already set.
    if (!m_printer.setPageLayout(
            fullPage(layoutFor(m_printer, setup.paperSize, setup.orientation))) &&
        first)
        return false;
    // The colour mode is the printer's, as the teacher left it in the printer dialog (colour
    // unless she chose greyscale): answer keys and coloured practice prints need it.
    if (first)
        return painter.begin(&m_printer);
    return m_printer.newPage();
}

void PrinterTarget::finish(QPainter& painter)
{
    if (painter.isActive())
        painter.end();
}

double PrinterTarget::resolution() const
{
    return m_printer.resolution();
}

// The writer fills m_bytes through the buffer, which must be open for writing before the first
// page is started.
PdfTarget::PdfTarget() : m_buffer(&m_bytes), m_writer(&m_buffer)
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer.setCreator(QStringLiteral("kakitori"));
}

bool PdfTarget::startPage(QPainter& painter, const PrintSurface::PageSetup& setup, bool first)
{
    if (!m_writer.setPageLayout(fullPage(pdfLayout(setup.paperSize, setup.orientation))) && first)
        return false;
    return first ? painter.begin(&m_writer) : m_writer.newPage();
}

void PdfTarget::finish(QPainter& painter)
{
    if (painter.isActive())
        painter.end();
}

bool ImageTarget::startPage(QPainter& painter, const PrintSurface::PageSetup& setup, bool)
{
    // Each page paints its own image, so the painter must leave the previous one first.
    if (painter.isActive())
        painter.end();
    // Twips to pixels: 1440 twips at 96 dpi give 96 pixels.
    const QSize size(qRound(setup.width * m_dpi / 1440), qRound(setup.height * m_dpi / 1440));
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Dots per metre from dots per inch: 96 dpi is about 3780.
    page.setDotsPerMeterX(qRound(m_dpi / 0.0254));
    page.setDotsPerMeterY(qRound(m_dpi / 0.0254));
    m_pages.append(page);
    return painter.begin(&m_pages.last());
}

void ImageTarget::finish(QPainter& painter)
{
    if (painter.isActive())
        painter.end();
}

} // namespace kakitori
