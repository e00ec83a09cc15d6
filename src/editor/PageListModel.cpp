/*
 * Keeps the page list's facts (working page, whether a page is shown, a pending blank page, a
 * pending heading, the batch mark, the heading) beside the shared PageListState that the window
 * reads. Each transition sets the facts it owns and then calls showFacts, which derives the list's
 * colour and the heading label. setEntries resets everything, startBlankPage makes a blank page
 * wait for its heading, registered turns that page into a shown one, and showPage shows an
 * existing page. restore copies a snapshot back whole.
 */
#include "editor/PageListModel.h"

namespace kakitori {

namespace {

const QString kDefaultHeading = QStringLiteral("れんしゅう");

} // namespace

void PageListModel::showFacts()
{
    // The batch mark outranks a pending heading, so a list that is both marked and pending shows
    // green.
    m_state.pageListColour = m_batchMarked      ? colours::kBatchGreen
                             : m_headingPending ? colours::kYellow
                                                : colours::kWhite;
    // kNoHeading stands in the label while no heading is held, for example after setEntries.
    m_state.headingLabel = m_heading.value_or(kNoHeading);
}

void PageListModel::setEntries(const QStringList& headings)
{
    m_state.pageListEntries = headings;
    m_state.pageListText.clear();
    m_state.registrationVisible = false;
    m_state.editingIndicatorVisible = false;
    // -1 means no page is chosen; workingPage() reports it until showPage or startBlankPage runs.
    m_workingPage = -1;
    m_pageShown = false;
    m_blankPending = false;
    m_headingPending = false;
    m_batchMarked = false;
    m_heading.reset();
    showFacts();
}

void PageListModel::clear()
{
    setEntries({});
}

void PageListModel::showPage(int index, const QString& heading)
{
    m_workingPage = index;
    m_pageShown = true;
    m_blankPending = false;
    m_state.registrationVisible = false;
    m_heading = heading;
    m_state.pageListText = heading;
    m_state.editingIndicatorVisible = true;
    showFacts();
}

void PageListModel::startBlankPage(int pageNumber)
{
    m_state.registrationVisible = true;
    // Re-enabled because a registration by button leaves the button disabled and re-captioned.
    m_state.registrationEnabled = true;
    m_state.registrationCaption = QStringLiteral("見出し登録");
    m_state.pageListEnabled = true;
    m_state.pageListText.clear();
    m_state.editingIndicatorVisible = false;
    // pageNumber counts from 1 and the index from 0, so page 3 waits at index 2.
    m_workingPage = pageNumber - 1;
    m_pageShown = false;
    m_blankPending = true;
    m_headingPending = true;
    m_batchMarked = false;
    m_heading.reset();
    showFacts();
}

QString PageListModel::headingToRegister() const
{
    return m_state.pageListText.isEmpty() ? kDefaultHeading : m_state.pageListText;
}

void PageListModel::registered(int index, const QStringList& headings, bool fromButton)
{
    // Read before the text changes, so an empty list text is replaced by the default heading it
    // registers under.
    m_state.pageListText = headingToRegister();
    m_state.pageListEntries = headings;
    // After the button the registration stays visible but disabled as done; after Enter it is
    // hidden.
    if (fromButton) {
        m_state.registrationEnabled = false;
        m_state.registrationCaption = QStringLiteral("登録済み");
    } else {
        m_state.registrationVisible = false;
    }
    m_heading = m_state.pageListText;
    m_headingPending = false;
    m_batchMarked = false;
    m_state.editingIndicatorVisible = true;
    m_workingPage = index;
    m_blankPending = false;
    m_pageShown = true;
    showFacts();
}

void PageListModel::setHeading(std::optional<QString> heading)
{
    m_heading = std::move(heading);
    showFacts();
}

void PageListModel::setHeadingPending(bool pending)
{
    m_headingPending = pending;
    m_batchMarked = false;
    showFacts();
}

void PageListModel::markUntitled()
{
    m_state.pageListText = QStringLiteral("無題");
    m_heading = m_state.pageListText;
    m_headingPending = false;
    m_state.editingIndicatorVisible = true;
    showFacts();
}

void PageListModel::setBatchMark(bool on)
{
    // Either way the list turns from yellow: a heading waiting for registration is given up.
    m_batchMarked = on;
    m_headingPending = false;
    showFacts();
}

void PageListModel::restore(const Snapshot& kept)
{
    // No showFacts here: the kept state already holds the colour and label of the moment it was
    // taken.
    m_state = kept.state;
    m_workingPage = kept.workingPage;
    m_pageShown = kept.pageShown;
    m_blankPending = kept.blankPending;
    m_headingPending = kept.headingPending;
    m_batchMarked = kept.batchMarked;
    m_heading = kept.heading;
}

void PageListModel::setEditingIndicator(const QString& text)
{
    // Only the text changes; visibility is left as it is, and showEditingIndicator also turns it
    // on.
    m_state.editingIndicator = text;
}

} // namespace kakitori
