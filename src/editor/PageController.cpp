// The page flows: choosing a page, starting a blank page and registering its heading, adding a
// page.
#include "editor/PageController.h"

#include "data/KanaText.h"
#include "data/PageLine.h"
#include "editor/FileController.h"
#include "editor/HelpController.h"
#include "editor/RowController.h"

namespace kakitori {

namespace {

QString pageInStatusBar(int index)
{
    return QStringLiteral(" %1頁").arg(index + 1);
}

} // namespace

void PageController::choosePage(int index)
{
    m_ctx.help->endDemonstration();
    if (index < 0 || index >= m_ctx.problem.pageCount())
        return;
    showPage(index, m_ctx.state.pageListEntries.value(index));
}

void PageController::showPage(int index, const QString& heading)
{
    RowController& rows = *m_ctx.rows;
    // The edit box is emptied as display only: the page being left keeps its cells.
    rows.setEditBoxText(QString());
    m_ctx.state.status.page = pageInStatusBar(index);

    Page page;
    const LineFill fill = fillPageFromLine(page, m_ctx.problem.line(index));
    if (!m_ctx.files->fontPersistent() && fill.hasFont)
        m_ctx.setPrintFont(page.font);
    rows.setRowNumbers(index);
    page.heading = heading;
    rows.fill(page);
    m_list.showPage(index, page.heading);
    // Each page shows its own switches: on where a row has a second part, off elsewhere.
    for (int row = 1; row <= kRowsPerPage; ++row)
        if (page.row(row).hasSecondPart())
            rows.switchOn(row, true);
    if (fill.complete) {
        m_ctx.setPrintFont(page.font);
        m_ctx.state.hintArrowBlinking = false;
        rows.checkLimit();
    }
    rows.enableEditing();
    // Looking at a page never rewrites its line: only a change of a cell does.
    m_ctx.state.hintArrowVisible = false;
    CellPosition cursor = m_ctx.state.cursor;
    if (!rows.isVisible(cursor))
        cursor.kind = RowField::Lead; // its row's second part is hidden on this page
    rows.moveCursor(cursor);
    rows.setWordChanged(false);
}

void PageController::pageListEnter()
{
    if (m_list.blankPending()) {
        registerPending(false);
        return;
    }
    // No blank page waits for a heading: Enter only returns to the page being edited.
    if (m_list.pageShown())
        m_ctx.requestFocus(FocusTarget::EditBox);
}

void PageController::registerHeading()
{
    if (m_list.blankPending() && m_ctx.state.registrationVisible && m_ctx.state.registrationEnabled)
        registerPending(true);
}

void PageController::registerPending(bool fromButton)
{
    if (m_ctx.problem.isFull()) {
        m_ctx.dialogs.inform(QStringLiteral("確認メッセージ"),
                             QStringLiteral("ひとつのファイルに入れられるのは%1頁までです。"
                                            "新しいファイルを作ってください。")
                                 .arg(Problem::kMaxPages),
                             EditorDialogs::Icon::Information);
        return;
    }
    m_ctx.files->enterEditingState();
    m_ctx.files->setSavingEnabled();
    const int index = m_ctx.problem.pageCount();
    m_ctx.state.status.page = pageInStatusBar(index);
    RowController& rows = *m_ctx.rows;
    rows.setRowNumbers(index);
    m_ctx.problem.addPage(m_list.headingToRegister(), m_ctx.printFont());
    m_list.registered(index, m_ctx.problem.headings(), fromButton);
    m_ctx.state.hintArrowBlinking = false;
    m_ctx.state.hintArrowVisible = false;
    rows.setPageHeading(m_list.heading().value_or(QString()));
    rows.writeBackWorkingPage();
    // The edit box is enabled before it takes the focus, so the next key lands in the first cell
    // and not in the page list's text.
    rows.enableEditing();
    rows.moveCursor({1, RowField::Lead});
    m_ctx.requestFocus(FocusTarget::EditBox);
}

void PageController::startBlankPage(int pageNumber)
{
    m_list.startBlankPage(pageNumber);
    m_ctx.rows->clearForBlankPage(pageNumber - 1);
    m_ctx.requestFocus(FocusTarget::PageList);
}

void PageController::addPageCommand(Origin origin)
{
    m_ctx.help->endDemonstration();
    m_ctx.files->enterEditingState();
    if (m_ctx.problem.isFull()) {
        m_ctx.dialogs.inform(QStringLiteral("確認メッセージ"),
                             QStringLiteral("ひとつのファイルに入れられるのは%1頁までです。")
                                 .arg(Problem::kMaxPages),
                             EditorDialogs::Icon::Information);
        return;
    }
    const bool empty = m_ctx.state.pageListEntries.isEmpty();
    startBlankPage(empty ? 1 : m_ctx.problem.pageCount() + 1);
    if (origin == Origin::Toolbar && empty) {
        m_ctx.state.status.file = QStringLiteral("ファイル");
        if (m_ctx.printFont().isEmpty())
            m_ctx.setPrintFont(kDefaultFontName);
    }
}

void PageController::showLimit(int limit)
{
    m_list.setEditingIndicator(QStringLiteral("　編集中（文字制限") +
                               toFullWidth(QString::number(limit)) + QStringLiteral("字）"));
}

} // namespace kakitori
