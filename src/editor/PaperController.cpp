/*
 * Builds print jobs for the sheets that are not worksheets. Each method copies what it needs from
 * the paper models, the grid and the print font into a PrintJob, whose draw lambda captures those
 * copies by value. It then hands the job to PrintController with the printer-dialog policy of that
 * sheet. The manuscript window's settings are read from beside the settings file when it opens and
 * written back when it closes.
 */
#include "editor/PaperController.h"

#include "editor/KanjiController.h"
#include "editor/PrintController.h"
#include "editor/RowController.h"

#include "data/SettingsFolders.h"
#include "print/ManuscriptPaper.h"
#include "print/RuledPaper.h"

#include <QFileInfo>

namespace kakitori {

QString PaperController::manuscriptSettingsPath() const
{
    // The file sits in the same folder as the main settings file.
    return QFileInfo(m_ctx.env.settingsPath).dir().filePath(kManuscriptSettingsFileName);
}

void PaperController::openManuscriptPaper()
{
    std::array<QString, 10> firstWords;
    // The first word of each row, as the grid holds it now, goes to the window's captions.
    for (int i = 0; i < kRowsPerPage; ++i)
        firstWords[i] = m_ctx.rows->cells().rows[i][RowField::FirstWord];
    // Read from an older version's folder while a carry-over could not copy the file.
    const QString settings =
        settingsFileToRead(QFileInfo(m_ctx.env.settingsPath).path(), kManuscriptSettingsFileName,
                           m_ctx.env.previousSettingsFolders);
    m_manuscript.open(readManuscriptSettings(settings), firstWords, m_ctx.printFont());
}

bool PaperController::printManuscriptPaper(PaperButton button)
{
    ManuscriptPaper paper;
    // The button picks the grid size; with a grid of 20 the sheet is named 原稿用紙_20x20.
    paper.grid = ManuscriptPaperModel::gridOf(button);
    paper.b4 = m_manuscript.b4();
    paper.guides = m_manuscript.guides();
    paper.ruby = m_manuscript.ruby();
    paper.title = m_manuscript.title();
    paper.font = m_ctx.printFont();
    PrintJob job;
    job.sheetName = QStringLiteral("原稿用紙_%1x%1").arg(paper.grid);
    // The practice button gives its own sheet name and drawing in place of the blank paper's.
    if (button == PaperButton::Practice) {
        // The words of the moment of printing, not those of the window's caption.
        std::array<PracticeWord, 10> rows;
        for (int i = 0; i < kRowsPerPage; ++i)
            rows[i] = {m_ctx.rows->cells().rows[i][RowField::FirstWord],
                       m_ctx.rows->cells().rows[i][RowField::FirstReading]};
        job.sheetName = QStringLiteral("練習プリント");
        // Paper, words and colour are copied into the lambda, so later edits to the grid or the
        // window do not change what this job draws.
        job.draw = [paper, rows, colour = m_manuscript.wordColour()](PrintSurface& surface) {
            drawPracticePrint(surface, paper, rows, colour);
        };
    } else {
        job.draw = [paper](PrintSurface& surface) { drawManuscriptPaper(surface, paper); };
    }
    // The printer dialog is always shown, and its result is returned to the window.
    return m_ctx.printing->printThroughDialogs(job, PrintController::PrinterDialog::Always);
}

void PaperController::printRuledPaper()
{
    const RuledPaperModel::LineCount count = m_ruled.lineCount();
    // With no line count, nothing is printed and nothing is said.
    if (!count.lines)
        return;
    RuledPaper paper;
    paper.lines = *count.lines;
    paper.guides = m_ruled.guides();
    paper.title = m_ruled.title();
    PrintJob job;
    job.sheetName = QStringLiteral("罫線用紙_%1行").arg(paper.lines);
    // The title prints in the font the sheets print with.
    job.draw = [paper, font = m_ctx.printFont()](PrintSurface& surface) {
        surface.setFontName(font);
        drawRuledPaper(surface, paper);
    };
    // Ruled paper goes straight to printing without the printer dialog.
    m_ctx.printing->printThroughDialogs(job, PrintController::PrinterDialog::Never);
}

void PaperController::manuscriptPaperClosed()
{
    const QString error =
        writeManuscriptSettings(manuscriptSettingsPath(), m_manuscript.settingsToSave());
    // An empty string means the settings were written; any other text is the error shown.
    if (!error.isEmpty())
        m_ctx.dialogs.inform(QStringLiteral("原稿用紙"),
                             QStringLiteral("原稿用紙の設定を保存できませんでした。\n") + error,
                             EditorDialogs::Icon::Warning);
}

void PaperController::printPracticeBook()
{
    const PracticeBookInput input = m_referenceSheets.practiceBook(
        m_ctx.kanji->browser(), m_ctx.printFont(), m_ctx.printing->options().answerKeys());
    // An empty practice book only brings a notice; the job below is still built and printed.
    if (input.model.isEmpty())
        m_ctx.notice(QStringLiteral("漢字の欄で漢字に印を付けると、その漢字の練習帳になります。"));
    PrintJob job;
    job.bold = m_ctx.printing->options().bold();
    job.italic = m_ctx.printing->options().italic();
    job.sheetName = QStringLiteral("漢字練習帳_") + input.reference;
    job.draw = [input](PrintSurface& surface) { drawPracticeBook(surface, input); };
    m_ctx.printing->printThroughDialogs(job, PrintController::PrinterDialog::AsTheOptionsSay);
}

void PaperController::printListTable()
{
    PrintJob job;
    job.bold = m_ctx.printing->options().bold();
    job.italic = m_ctx.printing->options().italic();
    job.sheetName = QStringLiteral("漢字一覧表");
    // The entries are taken from the browser when the job is built, not when it draws.
    job.draw = [font = m_ctx.printFont(), entries = listTableEntries(m_ctx.kanji->browser())](
                   PrintSurface& surface) { drawListTable(surface, font, entries); };
    m_ctx.printing->printThroughDialogs(job, PrintController::PrinterDialog::AsTheOptionsSay);
}

} // namespace kakitori
