#pragma once

#include "editor/CommandMap.h"
#include "editor/EditorContext.h"
#include "editor/PageListModel.h"

namespace kakitori {

// The pages of the open problem: choosing one into the grid, a blank page and the registration
// of its heading, adding a page, the heading, the batch mark and the editing indicator.
class PageController {
public:
    explicit PageController(EditorContext& context) : m_ctx(context), m_list(context.state) {}

    int workingPage() const { return m_list.workingPage(); }
    bool pageShown() const { return m_list.pageShown(); }
    bool blankPending() const { return m_list.blankPending(); }
    const std::optional<QString>& heading() const { return m_list.heading(); }
    bool headingPending() const { return m_list.headingPending(); }
    bool batchMarked() const { return m_list.batchMarked(); }

    void choosePage(int index);
    // Fills the grid and the page list with page index of the open problem, under heading.
    void showPage(int index, const QString& heading);
    void setText(const QString& text) { m_list.setText(text); }
    void setHeading(const QString& heading) { m_list.setHeading(heading); }
    void forgetHeading() { m_list.setHeading(std::nullopt); }
    void pageListEnter();
    void registerHeading();
    void startBlankPage(int pageNumber);
    void addPageCommand(Origin origin);
    // A problem was opened (its headings, nothing chosen) or started (no page at all).
    void setEntries(const QStringList& headings) { m_list.setEntries(headings); }
    void clear() { m_list.clear(); }
    // The page is saved without a registered heading.
    void markUntitled() { m_list.markUntitled(); }
    void setHeadingPending(bool pending) { m_list.setHeadingPending(pending); }
    void setBatchMark(bool on) { m_list.setBatchMark(on); }
    void showEditingIndicator(const QString& text) { m_list.showEditingIndicator(text); }
    void hideRegistration() { m_list.hideRegistration(); }
    // The indicator names the character limit a row may hold.
    void showLimit(int limit);

    PageListModel::Snapshot snapshot() const { return m_list.snapshot(); }
    void restore(const PageListModel::Snapshot& kept) { m_list.restore(kept); }

private:
    void registerPending(bool fromButton);

    EditorContext& m_ctx;
    PageListModel m_list;
};

} // namespace kakitori
