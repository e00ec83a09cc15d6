#include "editor/HelpController.h"

#include "editor/PageController.h"
#include "editor/RowController.h"

#include "data/PageLine.h"
#include "data/ProblemFile.h"

namespace kakitori {

void HelpController::endDemonstration()
{
    if (m_demonstration.running() == Demonstration::Kind::Tutorial)
        m_tutorial.hide();
    m_demonstration.end();
}

void HelpController::startTutorial()
{
    // The tutorial builds its sentence on an empty page of its own.
    endDemonstration();
    Page empty;
    empty.font = m_ctx.printFont();
    m_demonstration.begin(Demonstration::Kind::Tutorial, joinPageLine(empty));
    m_ctx.pages->showPage(0, QString());
    m_tutorial.start();
}

void HelpController::tutorialButtonClicked()
{
    if (!m_tutorial.buttonVisible())
        return;
    showTutorialStep(m_tutorial.advance());
    if (!m_tutorial.buttonVisible())
        endDemonstration(); // the last step: the teacher's page comes back as it was
}

void HelpController::showTutorialStep(const TutorialStep& step)
{
    using A = TutorialAssignment;
    for (const A& a : step.shows) {
        const QString text = QString::fromUtf16(a.text);
        switch (a.target) {
        case A::PageListText:
            m_ctx.pages->setText(text);
            break;
        case A::HeadingLabel:
            m_ctx.pages->setHeading(text);
            break;
        case A::Cell:
            m_ctx.rows->setCell(1, a.field, text);
            break;
        case A::EditBox:
            // As the teacher would: the cursor goes to the cell, then the text is typed.
            m_ctx.rows->moveCursor({a.row, a.field});
            m_ctx.rows->setEditBoxText(text);
            m_ctx.rows->setCell(a.row, a.field, text);
            m_ctx.rows->setWordChanged(false);
            break;
        case A::ShowSecondPart:
        case A::HideSecondPart:
            m_ctx.rows->switchOn(1, a.target == A::ShowSecondPart);
            break;
        }
    }
}

void HelpController::toggleSample()
{
    if (sampleShown()) {
        endDemonstration();
        return;
    }
    endDemonstration();
    m_demonstration.begin(Demonstration::Kind::Sample, kSampleLine);
    // Rows 1 and 3 have a second part, so their switches come on as the page is shown.
    m_ctx.pages->showPage(0, m_ctx.problem.page(0).heading);
}

} // namespace kakitori
