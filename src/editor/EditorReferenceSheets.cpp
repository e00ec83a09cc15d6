// The kanji reference sheets of the kanji panel: the practice book and the list table.
#include "editor/Editor.h"

namespace kakitori {

void Editor::printPracticeBook()
{
    const ChangeScope scope(*this);
    const PracticeBookInput input =
        m_referenceSheets.practiceBook(m_kanji.browser(), m_printFont, m_print.answerKeys());
    // An empty model only raises the notice; the job below is still built and passed to the print
    // dialogs.
    if (input.model.isEmpty())
        emit notice(QStringLiteral("漢字の欄で漢字に印を付けると、その漢字の練習帳になります。"));
    PrintJob job;
    job.statusFont = m_printFont;
    job.bold = m_print.bold();
    job.italic = m_print.italic();
    job.sheetName = QStringLiteral("漢字練習帳_") + input.reference;
    // The lambda holds its own copy of the input, so drawing uses the sheet as built here,
    // whatever the editor holds later.
    job.draw = [input](PrintSurface& surface) { drawPracticeBook(surface, input); };
    printThroughDialogs(job, PrinterDialog::AsTheOptionsSay);
}

void Editor::printListTable()
{
    const ChangeScope scope(*this);
    PrintJob job;
    job.statusFont = m_printFont;
    job.bold = m_print.bold();
    job.italic = m_print.italic();
    job.sheetName = QStringLiteral("漢字一覧表");
    // The font and the list entries are taken when the job is built, not when the surface draws.
    job.draw = [font = m_printFont, entries = listTableEntries(m_kanji.browser())](
                   PrintSurface& surface) { drawListTable(surface, font, entries); };
    printThroughDialogs(job, PrinterDialog::AsTheOptionsSay);
}

} // namespace kakitori
