#pragma once

#include "editor/EditorState.h"

#include <optional>

namespace kakitori {

// The page list and the headings: which page the grid shows (or which index a blank page will
// get), its heading, the registration of a blank page's heading, the editing indicator and the
// batch mark. The list's colour and the heading label follow from these facts in one place.
class PageListModel {
public:
    explicit PageListModel(PageListState& state) : m_state(state) {}

    int workingPage() const { return m_workingPage; }
    // A page of the problem is in the grid and editable.
    bool pageShown() const { return m_pageShown; }
    // A blank page waits for its heading.
    bool blankPending() const { return m_blankPending; }

    // A problem was opened or started: its headings, nothing chosen yet.
    void setEntries(const QStringList& headings);
    void clear();

    void showPage(int index, const QString& heading);
    // A blank page at pageNumber waits for its heading; the list turns yellow.
    void startBlankPage(int pageNumber);
    // The pending page joined the problem at index under the list's text (or the default).
    void registered(int index, const QStringList& headings, bool fromButton);
    // The heading a registration will give: the list's text, or the default for none.
    QString headingToRegister() const;
    void setText(const QString& text) { m_state.pageListText = text; }

    // The heading of the page in the grid; none while no page is shown.
    const std::optional<QString>& heading() const { return m_heading; }
    void setHeading(std::optional<QString> heading);
    // A heading waits to be registered (the list shows yellow).
    bool headingPending() const { return m_headingPending; }
    void setHeadingPending(bool pending);
    // The page is saved without a registered heading: it is called 無題.
    void markUntitled();

    bool batchMarked() const { return m_batchMarked; }
    void setBatchMark(bool on);

    void setEditingIndicator(const QString& text);
    void showEditingIndicator(const QString& text)
    {
        setEditingIndicator(text);
        m_state.editingIndicatorVisible = true;
    }
    void hideRegistration() { m_state.registrationVisible = false; }

    // What the list shows and which page it stands on, kept aside while the grid shows a page of
    // the tutorial or the sample, and given back after.
    struct Snapshot {
        PageListState state;
        int workingPage;
        bool pageShown;
        bool blankPending;
        bool headingPending;
        bool batchMarked;
        std::optional<QString> heading;
    };
    Snapshot snapshot() const
    {
        return {m_state,          m_workingPage, m_pageShown, m_blankPending,
                m_headingPending, m_batchMarked, m_heading};
    }
    void restore(const Snapshot& kept);

private:
    // The list's colour and the heading label, from the facts.
    void showFacts();

    PageListState& m_state;
    int m_workingPage = -1;
    bool m_pageShown = false;
    bool m_blankPending = false;
    bool m_headingPending = false;
    bool m_batchMarked = false;
    std::optional<QString> m_heading;
};

} // namespace kakitori
