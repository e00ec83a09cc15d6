/*
 * Checks the painter-backed surface against rendered raster pages and written PDF files, and
 * checks the trace surface's JSON-lines record. The image tests draw through a PainterSurface onto
 * an ImageTarget at a chosen dpi and close it with endDoc. They then measure the dark pixels with
 * ink(), where a twip position maps to a pixel by adding kPdfMarginTwips and scaling by dpi/1440.
 * The printer tests wrap a QPrinter in a PrinterTarget and run a PrintJob through the surface.
 * They inspect the printer or the file only after the inner scope has destroyed the surface. The
 * trace test compares the exact text writeTrace produces.
 */
#include "print/PrintJob.h"
#include "render/PaintTargets.h"
#include "render/TraceSurface.h"

#include "TestFiles.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// The bounding box of the non-white pixels of an image.
QRect ink(const QImage& image)
{
    // A default QRect is null, and uniting a null rect with a pixel gives that pixel, so the first
    // dark pixel starts the box. An image with no pixel darker than gray 128 returns a null rect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// One character drawn large on its own page.
QRect inkOf(const QString& font, const QString& character)
{
    // At 72 dpi a 72-point character is one inch, about 72 pixels. Position 2000 twips is 100
    // pixels in from the margin, which leaves room around the glyph.
    ImageTarget target(72);
    {
        PainterSurface surface(target);
        surface.setFontName(font);
        surface.setFontSize(72);
        surface.setCurrentX(2000);
        surface.setCurrentY(2000);
        surface.print(character);
        surface.endDoc();
    }
    // endDoc must have closed exactly one page. The empty-page guard keeps the index below from
    // running past the list when this check fails.
    EXPECT_EQ(target.pages().size(), 1);
    return target.pages().isEmpty() ? QRect() : ink(target.pages()[0]);
}

} // namespace

TEST(PainterSurface, VerticalWritingFontsDrawTurnedVerticalAlternates)
{
    const QRect sun = inkOf(QStringLiteral("@ＭＳ 明朝"), QStringLiteral("日"));
    // A sideways 日 is wider than tall, while the upright face below must give the taller shape.
    EXPECT_GT(sun.width(), sun.height()) << "日 lies on its side";
    const QRect upright = inkOf(QStringLiteral("ＭＳ 明朝"), QStringLiteral("日"));
    EXPECT_GT(upright.height(), upright.width());
    // The long vowel mark's vertical form is a vertical stroke; turned it lies flat again. A
    // plain turn of the horizontal glyph would stand upright.
    const QRect bar = inkOf(QStringLiteral("@ＭＳ 明朝"), QStringLiteral("ー"));
    // The factor 3 separates a flat stroke from a square-ish glyph. A turned horizontal bar would
    // be taller than wide and fail this check.
    EXPECT_GT(bar.width(), 3 * bar.height());
    // Half-width characters stay upright.
    const QRect one = inkOf(QStringLiteral("@ＭＳ 明朝"), QStringLiteral("1"));
    EXPECT_GT(one.height(), one.width());
}

TEST(PainterSurface, TurnedGlyphStaysInItsCharacterCell)
{
    // 1440 twips per inch divided by 72 pixels per inch gives 20 twips per pixel, which is why
    // every twip value below is divided by 20.
    ImageTarget target(72); // 20 twips a pixel
    {
        PainterSurface surface(target);
        surface.setFontName(QStringLiteral("@ＭＳ 明朝"));
        surface.setFontSize(72);
        // The advance and the height are asked for before printing, so the cell is the one the
        // layout would reserve for this character.
        const double advance = surface.textWidth(QStringLiteral("日"));
        const double height = surface.textHeight(QStringLiteral("日"));
        surface.setCurrentX(3000);
        surface.setCurrentY(3000);
        surface.print(QStringLiteral("日"));
        surface.endDoc();
        // The pages are read while the surface still exists but after endDoc, so the page is
        // already complete.
        const QRect box = ink(target.pages()[0]);
        const double margin = kPdfMarginTwips / 20;
        // 3000 / 20 is integer division and gives 150 pixels. The ±1 allows a pixel of smoothing
        // at each edge of the cell.
        EXPECT_GE(box.left(), margin + 3000 / 20 - 1);
        EXPECT_LE(box.right(), margin + (3000 + advance) / 20 + 1);
        EXPECT_GE(box.top(), margin + 3000 / 20 - 1);
        EXPECT_LE(box.bottom(), margin + (3000 + height) / 20 + 1);
    }
}

TEST(PainterSurface, DashesAndDotsAreAsLongOnEveryDevice)
{
    // Runs of ink along a horizontal line drawn in each style, at a screen's and a printer's
    // resolution: a dash is about 90 twips and a dot about 15 whatever the device's pixel.
    struct Case {
        int style;
        int runs;       // ink runs along 1440 twips
        double longest; // twips
    } cases[] = {{0, 1, 1440}, {1, 11, 90}, {2, 24, 15}};
    for (const double dpi : {96.0, 600.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, style " << c.style);
            ImageTarget target(dpi);
            {
                PainterSurface surface(target);
                surface.setDrawStyle(c.style);
                surface.line(0, 500, 1440, 500);
                surface.endDoc();
            }
            const QImage& page = target.pages()[0];
            const double pixelsPerTwip = dpi / 1440;
            // The row sampled is the line's own y: (500 + margin) twips scaled to pixels. The scan
            // starts at the left margin, where x = 0 lands.
            const int y = int((500 + kPdfMarginTwips) * pixelsPerTwip);
            const int from = int(kPdfMarginTwips * pixelsPerTwip);
            int runs = 0, run = 0, longest = 0;
            for (int x = from; x <= from + int(1440 * pixelsPerTwip); ++x) {
                const bool inked = qGray(page.pixel(x, y)) < 128;
                // A run counts once, on its first inked pixel (run == 1), and longest keeps the
                // widest run.
                run = inked ? run + 1 : 0;
                runs += run == 1;
                longest = std::max(longest, run);
            }
            EXPECT_NEAR(runs, c.runs, 1);
            // The tolerance is two device pixels expressed in twips. At 96 dpi that is 30 twips (6
            // pixels per 90-twip dash); at 600 dpi it is 4.8 twips (37.5 pixels per dash).
            EXPECT_NEAR(longest / pixelsPerTwip, c.longest, 2 / pixelsPerTwip);
        }
}

TEST(PainterSurface, PdfHasOnePageEachOfItsPaper)
{
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("sheet.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PrinterTarget target(printer);
        PainterSurface surface(target);
        PrintJob job;
        job.batch = true;
        job.pageCount = 2;
        job.loadPage = [](int p) {
            SheetInput in;
            in.font = QStringLiteral("@ＭＳ 明朝");
            in.page.heading = QString::number(p);
            return in;
        };
        // 11906 twips is the width of A4, so the usable width is the paper less a margin on each
        // side. This is checked before the job runs.
        EXPECT_EQ(surface.scaleWidth(), 11906 - 2 * kPdfMarginTwips);
        runPrintJob(surface, job);
    }
    const QByteArray pdf = folder.read(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // [^s] skips the "/Pages" tree node, so only the page objects are counted, one per loaded
    // page.
    const auto pages = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))
                           .globalMatch(QString::fromLatin1(pdf));
    int count = 0;
    for (auto it = pages; it.hasNext(); it.next())
        ++count;
    EXPECT_EQ(count, 2);
    // 595 points is the A4 width. Both spellings are accepted because the width may be written as
    // an integer or with a fraction.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595") || pdf.contains("/MediaBox [0 0 595.")) << "A4";
}

TEST(PainterSurface, AJobKeepsThePrintersColourModeForItsRedAnswers)
{
    TestFolder folder;
    for (const QPrinter::ColorMode chosen : {QPrinter::Color, QPrinter::GrayScale}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.path(QStringLiteral("key.pdf")));
        printer.setColorMode(chosen); // as the printer dialog left it
        {
            PrinterTarget target(printer);
            PainterSurface surface(target);
            PrintJob job;
            // The job turns on answer keys but nothing in it sets a colour mode. The printer must
            // still hold the mode chosen before the run, for both Color and GrayScale.
            job.kind = SheetKind::Writing; // a worksheet asks for no colour of its own
            job.loadPage = [](int) {
                SheetInput in;
                in.font = QStringLiteral("@ＭＳ 明朝");
                in.options.answerKeys = true;
                return in;
            };
            runPrintJob(surface, job);
        }
        EXPECT_EQ(printer.colorMode(), chosen);
    }
}

TEST(TraceSurface, WritesEveryOperationAsJsonLines)
{
    TraceSurface surface;
    surface.setFontName(QStringLiteral("@ＭＳ 明朝"));
    surface.setFontSize(20);
    surface.line(200, 200, 11056, 200, 0);
    surface.setCurrentX(300);
    surface.setCurrentY(1850.5);
    surface.print(QStringLiteral("①\""));
    surface.setDrawStyle(1);
    surface.box(3000, 1600, 5200, 2500, 0);
    // The expected output has no second page record after newPage, because endDoc follows it
    // directly. The first page record appears before any drawing, with the paper size and the
    // scaled area in twips.
    surface.newPage();
    surface.endDoc();
    QString text;
    QTextStream out(&text);
    writeTrace(surface.ops(), out);
    out.flush();
    // The quote in the printed text is escaped inside the JSON string. The fractional y of 1850.5
    // is kept, and the box carries style 1 from the setDrawStyle call before it.
    EXPECT_EQ(
        text,
        QStringLiteral(
            "{\"op\":\"page\",\"paper\":9,\"orientation\":1,\"width\":11906,\"height\":16838,"
            "\"scaleWidth\":11426,\"scaleHeight\":16358}\n"
            "{\"op\":\"line\",\"x1\":200,\"y1\":200,\"x2\":11056,\"y2\":200,\"color\":0,\"style\":"
            "0}\n"
            "{\"op\":\"text\",\"x\":300,\"y\":1850.5,\"text\":\"①\\\"\",\"font\":\"@ＭＳ 明朝\","
            "\"size\":20,\"color\":0}\n"
            "{\"op\":\"box\",\"x1\":3000,\"y1\":1600,\"x2\":5200,\"y2\":2500,\"color\":0,\"style\":"
            "1}\n"
            "{\"op\":\"enddoc\"}\n"));
}
