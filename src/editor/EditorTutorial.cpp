// The help menu: the tutorial on the main window, the sample page, and the requests for the
// help windows and the user guide. The tutorial and the sample show a page of their own.
#include "editor/Editor.h"

#include "data/PageLine.h"
#include "data/ProblemFile.h"

namespace kakitori {

void Editor::setCellAsTyped(int row, RowField kind, const QString& text)
{
    const bool changes = m_grid.cells().rows[row - 1][kind] != text;
    setCell(row, kind, text);
    if (changes && m_pages.pageShown())
        m_unsaved = true;
}

void Editor::beginDemonstration(Demonstration kind, const QString& line)
{
    endDemonstration();
    m_keptAside = KeptAside{m_problem,          m_unsaved,         m_printFont, m_state.status.page,
                            m_pages.snapshot(), m_grid.snapshot(), m_state};
    m_demonstration = kind;
    m_problem = Problem({TextLine{line, {}}});
    showPage(0, m_problem.page(0).heading);
}

void Editor::endDemonstration()
{
    if (!m_keptAside)
        return;
    KeptAside kept = *std::exchange(m_keptAside, std::nullopt);
    if (m_demonstration == Demonstration::Tutorial)
        m_tutorial.hide();
    m_demonstration = Demonstration::None;
    m_problem = std::move(kept.problem);
    m_unsaved = kept.unsaved;
    setPrintFont(kept.printFont);
    m_state.status.page = kept.statusPage;
    m_pages.restore(kept.pages);
    m_grid.restore(kept.grid);
    restoreEditingControls(kept.shell);
    m_state.caption = kept.shell.caption;
    m_state.watermarkVisible = kept.shell.watermarkVisible;
}

void Editor::startTutorial()
{
    // The tutorial builds its sentence on an empty page of its own.
    Page empty;
    empty.font = m_printFont;
    beginDemonstration(Demonstration::Tutorial, joinPageLine(empty));
    m_tutorial.start();
}

void Editor::hideTutorial()
{
    m_tutorial.hide();
}

void Editor::tutorialButtonClicked()
{
    const ChangeScope scope(*this);
    if (!m_tutorial.buttonVisible())
        return;
    showTutorialStep(m_tutorial.advance());
    if (!m_tutorial.buttonVisible())
        endDemonstration(); // the last step: the teacher's page comes back as it was
}

void Editor::showTutorialStep(const TutorialStep& step)
{
    using A = TutorialAssignment;
    for (const A& a : step.shows) {
        const QString text = QString::fromUtf16(a.text);
        switch (a.target) {
        case A::PageListText:
            m_pages.setText(text);
            break;
        case A::HeadingLabel:
            m_state.headingLabel = text;
            break;
        case A::Cell:
            setCellAsTyped(1, a.field, text);
            break;
        case A::EditBox:
            // As the teacher would: the cursor goes to the cell, then the text is typed.
            moveCursor({a.row, a.field});
            m_state.editBoxText = text;
            setCellAsTyped(a.row, a.field, text);
            m_grid.setWordChanged(false);
            break;
        case A::ShowSecondPart:
        case A::HideSecondPart:
            switchOn(1, a.target == A::ShowSecondPart);
            break;
        }
    }
}

void Editor::toggleSample()
{
    if (sampleShown()) {
        endDemonstration();
        return;
    }
    // Rows 1 and 3 have a second part, so their switches come on as the page is shown.
    beginDemonstration(Demonstration::Sample, kSampleLine);
}

} // namespace kakitori
