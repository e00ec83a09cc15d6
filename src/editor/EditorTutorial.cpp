// The help menu: the tutorial on the main window, the sample page, and the requests for the
// help windows and the user guide.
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

void Editor::startTutorial()
{
    m_tutorial.start();
}

void Editor::hideTutorial()
{
    m_tutorial.hide();
}

void Editor::tutorialButtonClicked()
{
    const ChangeScope scope(*this);
    if (m_tutorial.buttonVisible())
        showTutorialStep(m_tutorial.advance());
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

void Editor::showSample()
{
    const Page sample = pageFromLine(kSampleLine);
    m_pages.setText(sample.heading);
    switchOn(1, true);
    m_grid.setRowNumbers(0);
    for (int row = 1; row <= kRowsPerPage; ++row)
        for (int f = 0; f < kRowFieldCount; ++f)
            setCellAsTyped(row, static_cast<RowField>(f), sample.rows[row - 1].fields[f]);
    switchOn(3, true);
    // Last: every cell change above entered the editing state, which takes the tick away.
    m_sampleShown = true;
}

} // namespace kakitori
