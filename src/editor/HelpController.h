#pragma once

#include "editor/Demonstration.h"
#include "editor/EditorContext.h"
#include "editor/Tutorial.h"

namespace kakitori {

// The help menu's tutorial on the main window and the sample page. Both show a page of their
// own (a Demonstration), so nothing they show or the teacher types there reaches her problem.
class HelpController {
public:
    explicit HelpController(EditorContext& context) : m_ctx(context), m_demonstration(context) {}

    const Tutorial& tutorial() const { return m_tutorial; }
    bool sampleShown() const { return m_demonstration.sampleShown(); }
    bool tutorialRunning() const
    {
        return m_demonstration.running() == Demonstration::Kind::Tutorial;
    }
    bool demonstrationRunning() const { return m_demonstration.running().has_value(); }

    void startTutorial();
    void tutorialButtonClicked();
    void toggleSample();
    // Ends a running tutorial or sample: the teacher's problem comes back.
    void endDemonstration();
    // After an open or a new problem: the tutorial's button and pointer go, its counter is 0.
    void hideTutorial() { m_tutorial.hide(); }

private:
    void showTutorialStep(const TutorialStep& step);

    EditorContext& m_ctx;
    Tutorial m_tutorial;
    Demonstration m_demonstration;
};

} // namespace kakitori
