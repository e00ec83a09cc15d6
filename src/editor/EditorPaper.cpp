// The blank paper windows: manuscript paper with its practice print, and ruled paper.
#include "editor/Editor.h"

#include "print/ManuscriptPaper.h"
#include "print/RuledPaper.h"

#include <QFileInfo>

namespace kakitori {

namespace {

const QString kManuscriptSettingsFile = QStringLiteral("FN.txt");

} // namespace

QString Editor::manuscriptSettingsPath() const
{
    // Takes the folder that holds the settings file named by m_env.settingsPath and joins the
    // manuscript file name to it, so the manuscript settings are always kept beside the main
    // settings file.
    return QFileInfo(m_env.settingsPath).dir().filePath(kManuscriptSettingsFile);
}

void Editor::openManuscriptPaper()
{
    // Each row's first word is read from the grid when the window opens. The words go to the
    // manuscript window together with the saved settings and the current print font.
    std::array<QString, 10> firstWords;
    for (int i = 0; i < kRowsPerPage; ++i)
        firstWords[i] = m_grid.cells().rows[i][RowField::FirstWord];
    m_manuscript.open(readManuscriptSettings(manuscriptSettingsPath()), firstWords, m_printFont);
}

// Returns whether printThroughDialogs reported a print. The printer dialog is always asked for on
// these sheets.
bool Editor::printManuscriptPaper(PaperButton button)
{
    const ChangeScope scope(*this);
    ManuscriptPaper paper;
    // gridOf turns the pressed button into the grid size, which also names the sheet. For example,
    // a grid of 20 gives 原稿用紙_20x20.
    paper.grid = ManuscriptPaperModel::gridOf(button);
    paper.b4 = m_manuscript.b4();
    paper.guides = m_manuscript.guides();
    paper.ruby = m_manuscript.ruby();
    paper.title = m_manuscript.title();
    paper.font = m_printFont;
    PrintJob job;
    job.statusFont = m_printFont;
    job.sheetName = QStringLiteral("原稿用紙_%1x%1").arg(paper.grid);
    if (button == PaperButton::Practice) {
        // The words of the moment of printing, not those of the window's caption.
        std::array<PracticeWord, 10> rows;
        for (int i = 0; i < kRowsPerPage; ++i)
            rows[i] = {m_grid.cells().rows[i][RowField::FirstWord],
                       m_grid.cells().rows[i][RowField::FirstReading]};
        job.sheetName = QStringLiteral("練習プリント");
        // The lambda captures paper, rows and the colour by value, so the job draws what was
        // chosen at the press even if the window changes before drawing.
        job.draw = [paper, rows, colour = m_manuscript.wordColour()](PrintSurface& surface) {
            drawPracticePrint(surface, paper, rows, colour);
        };
    } else {
        job.draw = [paper](PrintSurface& surface) { drawManuscriptPaper(surface, paper); };
    }
    return printThroughDialogs(job, PrinterDialog::Always);
}

void Editor::printRuledPaper()
{
    const ChangeScope scope(*this);
    const RuledPaperModel::LineCount count = m_ruled.lineCount();
    // When lineCount gives no count, nothing is printed and no dialog is shown.
    if (!count.lines)
        return;
    RuledPaper paper;
    paper.lines = *count.lines;
    paper.guides = m_ruled.guides();
    paper.title = m_ruled.title();
    PrintJob job;
    job.statusFont = m_printFont;
    job.sheetName = QStringLiteral("罫線用紙_%1行").arg(paper.lines);
    // The title prints in the font the sheets print with.
    job.draw = [paper, font = m_printFont](PrintSurface& surface) {
        surface.setFontName(font);
        drawRuledPaper(surface, paper);
    };
    // Ruled paper never asks for the printer dialog, and its result is not passed back.
    printThroughDialogs(job, PrinterDialog::Never);
}

void Editor::manuscriptPaperClosed()
{
    // The settings are written when the window closes. An empty error string counts as success,
    // and any other text is shown after the warning line.
    const QString error =
        writeManuscriptSettings(manuscriptSettingsPath(), m_manuscript.settingsToSave());
    if (!error.isEmpty())
        m_dialogs.inform(QStringLiteral("原稿用紙"),
                         QStringLiteral("原稿用紙の設定を保存できませんでした。\n") + error,
                         EditorDialogs::Icon::Warning);
}

} // namespace kakitori
