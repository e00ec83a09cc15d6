// Sheets look right in every face: each glyph's ink stays inside the character cell the layout
// gives it (from its position, its advance, one em high), checked on the raster, and no cell of
// a reading or a sentence is crossed by a grid, frame or column line, so no glyph touches a line.
// For every face of the substitution table and an unknown name, in both layouts.
#include "data/PageLine.h"
#include "data/ProblemFile.h"
#include "print/PrintJob.h"
#include "render/PaintTargets.h"
#include "render/PrintFonts.h"
#include "render/TraceSurface.h"

#include "TestFiles.h"

#include <QLineF>
#include <QPainter>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

constexpr double kDpi = 100;

double toPixels(double twips)
{
    return (twips + kPdfMarginTwips) * kDpi / 1440;
}

// The cells, in twips, of the characters one Print draws: each from its position along its
// advance and one em down; a turned character of a vertical-writing font stands in the em square
// about its cell's centre.
QList<QRectF> characterCells(const RecordedOp& op)
{
    const bool vertical = op.font.startsWith(u'@');
    const PrintFace& face = printFace(op.font.mid(vertical ? 1 : 0), op.size);
    const double em = op.size * 20;
    QList<QRectF> cells;
    double x = op.x1;
    for (const char32_t c : op.text.toUcs4()) {
        const double advance = face.advance(QString::fromUcs4(&c, 1));
        if (vertical && isFullWidth(c))
            cells.append(QRectF(x + advance / 2 - em / 2, op.y1, em, em));
        else
            cells.append(QRectF(x, op.y1, advance, em));
        x += advance;
    }
    return cells;
}

// Where ink may stand on a page: on the layout's lines and boxes (a pixel either side), and in
// the cells of its characters (a pixel of smoothing around them).
QImage allowedInk(const QList<RecordedOp>& page, QSize size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    for (const RecordedOp& op : page) {
        const QPointF a(toPixels(op.x1), toPixels(op.y1));
        const QPointF b(toPixels(op.x2), toPixels(op.y2));
        if (op.kind == RecordedOp::Line)
            p.drawLine(a, b);
        else if (op.kind == RecordedOp::Box)
            p.drawRect(QRectF(a, b).normalized());
        else if (op.kind == RecordedOp::Text)
            for (const QRectF& cell : characterCells(op))
                p.fillRect(QRectF(QPointF(toPixels(cell.left()), toPixels(cell.top())),
                                  QPointF(toPixels(cell.right()), toPixels(cell.bottom())))
                               .adjusted(-1, -1, 1, 1),
                           Qt::white);
    }
    return mask;
}

QRect pixelRect(const QRectF& twips)
{
    return QRectF(QPointF(toPixels(twips.left()), toPixels(twips.top())),
                  QPointF(toPixels(twips.right()), toPixels(twips.bottom())))
        .toAlignedRect();
}

bool hasInk(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                return true;
    return false;
}

// Printed characters whose cell holds no ink at all: a glyph drawn elsewhere or not at all.
QStringList blankCells(const QList<RecordedOp>& page, const QImage& image)
{
    QStringList blank;
    for (const RecordedOp& op : page) {
        if (op.kind != RecordedOp::Text)
            continue;
        const QList<QRectF> cells = characterCells(op);
        const QList<uint> characters = op.text.toUcs4();
        for (qsizetype i = 0; i < cells.size(); ++i)
            if (!QChar::isSpace(characters[i]) && !hasInk(image, pixelRect(cells[i])))
                blank.append(
                    QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[i]), 1));
    }
    return blank;
}

struct Stray {
    int pixels = 0;
    QPoint first;
    QStringList blank;
};

// A job of one page with the options given.
PrintJob jobOf(SheetKind kind, const QString& font, const Page& page, const PrintOptions& options)
{
    PrintJob job;
    job.kind = kind;
    job.pageCount = 1;
    job.loadPage = [page, options, font](int) {
        SheetInput input = sheetInputFor(page, options);
        input.font = font;
        return input;
    };
    return job;
}

// Dark pixels outside every allowed place, and characters with no ink, over every page of the job.
Stray strayInk(SheetKind kind, const QString& font, const Page& page, const PrintOptions& options)
{
    const PrintJob job = jobOf(kind, font, page, options);

    TraceSurface trace;
    runPrintJob(trace, job);
    ImageTarget target(kDpi);
    {
        PainterSurface surface(target);
        runPrintJob(surface, job);
    }
    const QList<QList<RecordedOp>> pages = recordedPages(trace.ops());
    EXPECT_EQ(pages.size(), target.pages().size());
    Stray stray;
    for (qsizetype n = 0; n < pages.size() && n < target.pages().size(); ++n) {
        const QImage& image = target.pages()[n];
        const QImage allowed = allowedInk(pages[n], image.size());
        stray.blank += blankCells(pages[n], image);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128 && qGray(allowed.pixel(x, y)) == 0) {
                    if (stray.pixels++ == 0)
                        stray.first = QPoint(x, y);
                }
    }
    return stray;
}

// A line passes through the inside of a cell (a twip of its edge is the line's own room).
bool crosses(const QLineF& line, const QRectF& cell)
{
    const QRectF inside = cell.adjusted(1, 1, -1, -1);
    if (line.x1() == line.x2())
        return line.x1() > inside.left() && line.x1() < inside.right() &&
               std::max(line.y1(), line.y2()) > inside.top() &&
               std::min(line.y1(), line.y2()) < inside.bottom();
    if (line.y1() == line.y2())
        return line.y1() > inside.top() && line.y1() < inside.bottom() &&
               std::max(line.x1(), line.x2()) > inside.left() &&
               std::min(line.x1(), line.x2()) < inside.right();
    return false; // the sheets rule straight lines only
}

QList<QLineF> linesOf(const RecordedOp& op)
{
    if (op.kind == RecordedOp::Line)
        return {QLineF(op.x1, op.y1, op.x2, op.y2)};
    if (op.kind == RecordedOp::Box)
        return {QLineF(op.x1, op.y1, op.x2, op.y1), QLineF(op.x2, op.y1, op.x2, op.y2),
                QLineF(op.x1, op.y2, op.x2, op.y2), QLineF(op.x1, op.y1, op.x1, op.y2)};
    return {};
}

// Row r: words of (r % 4) + 1 kanji with readings of (r % 8) + 1 kana, two of them in a row.
Page testPage()
{
    Page page;
    page.heading = QStringLiteral("読みと線");
    for (int r = 0; r < kRowsPerPage; ++r) {
        Row& row = page.rows[r];
        row[RowField::Lead] = QStringLiteral("あの");
        row[RowField::FirstWord] = QString(r % 4 + 1, u'漢');
        row[RowField::FirstReading] = QString(r % 8 + 1, u'か');
        row[RowField::Middle] = QStringLiteral("と");
        row[RowField::SecondWord] = QString((r + 2) % 4 + 1, u'字');
        row[RowField::SecondReading] = QString((r + 5) % 8 + 1, u'じ');
        row[RowField::Tail] = QStringLiteral("。");
    }
    return page;
}

// Every face of the substitution table and a name no machine has.
const QString kFaces[] = {QStringLiteral("ＭＳ 明朝"),        QStringLiteral("ＭＳ Ｐ明朝"),
                          QStringLiteral("ＭＳ ゴシック"),    QStringLiteral("ＭＳ Ｐゴシック"),
                          QStringLiteral("ＤＦＧ教科書体W4"), QStringLiteral("どこにもない書体")};

// Every worksheet, the reading sheet also as its two-sheet set.
struct Sheet {
    SheetKind kind;
    bool twoSheet;
};
const Sheet kSheets[] = {{SheetKind::Writing, false},
                         {SheetKind::Practice, false},
                         {SheetKind::Reading, false},
                         {SheetKind::Reading, true},
                         {SheetKind::Sentence, false}};

// The sheets and their keys, with readings of one to eight kana over words of one to four kanji.
PrintOptions withKeys(bool twoSheet)
{
    PrintOptions options;
    options.answerKeys = true;
    options.twoSheetReading = twoSheet;
    return options;
}

QStringList crossings(SheetKind kind, const QString& font, bool twoSheet)
{
    TraceSurface trace;
    runPrintJob(trace, jobOf(kind, font, testPage(), withKeys(twoSheet)));
    QStringList found;
    const QList<QList<RecordedOp>> pages = recordedPages(trace.ops());
    for (qsizetype n = 0; n < pages.size(); ++n) {
        QList<QLineF> lines;
        for (const RecordedOp& op : pages[n])
            lines += linesOf(op);
        for (const RecordedOp& op : pages[n]) {
            if (op.kind != RecordedOp::Text)
                continue;
            const QList<QRectF> cells = characterCells(op);
            const QList<uint> characters = op.text.toUcs4();
            for (qsizetype i = 0; i < cells.size(); ++i)
                for (const QLineF& line : lines)
                    if (!QChar::isSpace(characters[i]) && crosses(line, cells[i])) {
                        found.append(QStringLiteral("page %1 「%2」 at %3,%4 size %5")
                                         .arg(n + 1)
                                         .arg(op.text)
                                         .arg(op.x1)
                                         .arg(op.y1)
                                         .arg(op.size));
                        break;
                    }
        }
    }
    return found;
}

} // namespace

TEST(InkPlacement, EveryGlyphStaysInItsCellInEveryFaceAndLayout)
{
    const ProblemRead read = readProblemFile(resourcePath(QStringLiteral("sample.mojx")));
    ASSERT_TRUE(read.ok());
    const Page sample = pageFromLine(read.lines.value(1).text);
    for (const QString& face : kFaces)
        for (const QString& font : {QString(u'@' + face), face})
            for (const Sheet& sheet : kSheets)
                for (const bool longReadings : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << font.toStdString() << ", sheet " << static_cast<int>(sheet.kind)
                                 << (sheet.twoSheet ? " two-sheet" : "")
                                 << (longReadings ? ", readings of 1–8 kana with keys" : ""));
                    const Stray stray =
                        longReadings
                            ? strayInk(sheet.kind, font, testPage(), withKeys(sheet.twoSheet))
                            : strayInk(sheet.kind, font, sample, PrintOptions{});
                    EXPECT_EQ(stray.pixels, 0)
                        << "first at " << stray.first.x() << "," << stray.first.y();
                    EXPECT_TRUE(stray.blank.isEmpty()) << stray.blank.join(u' ').toStdString();
                }
}

TEST(LineCrossing, NoTextCrossesALineInAnySheetFaceOrLayout)
{
    for (const QString& face : kFaces)
        for (const QString& font : {QString(u'@' + face), face})
            for (const Sheet& sheet : kSheets) {
                SCOPED_TRACE(testing::Message()
                             << font.toStdString() << ", sheet " << static_cast<int>(sheet.kind)
                             << (sheet.twoSheet ? " two-sheet" : ""));
                const QStringList found = crossings(sheet.kind, font, sheet.twoSheet);
                EXPECT_TRUE(found.isEmpty())
                    << found.size() << " crossings, first " << found.value(0).toStdString();
            }
}
