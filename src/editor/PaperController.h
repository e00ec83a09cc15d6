#pragma once

#include "editor/EditorContext.h"
#include "editor/ManuscriptPaperModel.h"
#include "editor/ReferenceSheets.h"
#include "editor/RuledPaperModel.h"

namespace kakitori {

// The sheets that are not worksheets: manuscript paper with its practice print, ruled paper, and
// the kanji reference sheets of the kanji panel (the practice book and the list table).
class PaperController {
public:
    explicit PaperController(EditorContext& context) : m_ctx(context) {}

    // The blank paper windows' models; the manuscript window opening (its settings read from
    // beside the settings file, its captions from the working page); a print button of the
    // manuscript window (false when its printer dialog was cancelled) and the ruled window's;
    // the manuscript window closing writes its settings back.
    ManuscriptPaperModel& manuscriptPaper() { return m_manuscript; }
    RuledPaperModel& ruledPaper() { return m_ruled; }
    void openManuscriptPaper();
    bool printManuscriptPaper(PaperButton button);
    void printRuledPaper();
    void manuscriptPaperClosed();

    bool strokeOrder() const { return m_referenceSheets.strokeOrder(); }
    void toggleStrokeOrder() { m_referenceSheets.setStrokeOrder(!strokeOrder()); }
    void printPracticeBook();
    void printListTable();

private:
    QString manuscriptSettingsPath() const;

    EditorContext& m_ctx;
    ManuscriptPaperModel m_manuscript;
    RuledPaperModel m_ruled;
    ReferenceSheets m_referenceSheets;
};

} // namespace kakitori
