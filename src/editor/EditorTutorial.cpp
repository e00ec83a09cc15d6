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

void Editor::endDemonstration()
{
    if (m_demonstration.running() == Demonstration::Kind::Tutorial)
        m_tutorial.hide();
    m_demonstration.end();
}

void Editor::startTutorial()
{
    // The tutorial builds its sentence on an empty page of its own.
    endDemonstration();
    Page empty;
    empty.font = m_printFont;
    m_demonstration.begin(Demonstration::Kind::Tutorial, joinPageLine(empty));
    showPage(0, QString());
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
    endDemonstration();
    m_demonstration.begin(Demonstration::Kind::Sample, kSampleLine);
    // Rows 1 and 3 have a second part, so their switches come on as the page is shown.
    showPage(0, m_problem.page(0).heading);
}

} // namespace kakitori
