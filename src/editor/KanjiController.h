#pragma once

#include "editor/EditorContext.h"
#include "editor/KanjiPanelModel.h"

namespace kakitori {

// The kanji panel: the wide and narrow views, grades, halves and the reading search, a clicked
// kanji placed into the working page and taken out again, and the arrangement board.
class KanjiController {
public:
    explicit KanjiController(EditorContext& context) : m_ctx(context), m_panel(context.state) {}

    const KanjiBrowser& browser() const { return m_panel.browser(); }
    bool boardTextUnsaved() const { return m_panel.boardTextUnsaved(); }

    void toggleView();
    // The panel's hide command: the narrow window, its button showing the narrow view.
    void hidePanel();
    void showKanjiGrade(int grade);
    void switchKanjiHalf();
    void setSearchReading(bool onReading) { m_panel.setSearchReading(onReading); }
    void searchKanji(const QString& text);
    void clickKanjiCell(int cell);
    void choosePublisher(const QString& choice) { m_ctx.state.status.publisher = choice; }

    void enterArrangement();
    void leaveArrangement();
    void setArrangementText(const QString& text) { m_panel.setBoardText(text); }
    void setSpreadsheetSeparators(bool on) { m_panel.setSpreadsheetSeparators(on); }
    void saveArrangement();
    void readArrangement();

private:
    void setNarrowView();
    void leaveWideView();
    void updateReferenceButtons();
    bool placeKanji(const KanjiBrowser::Cell& cell);
    bool takeOutKanji(const QString& kanji);

    EditorContext& m_ctx;
    KanjiPanelModel m_panel;
};

} // namespace kakitori
