// The sentence pour-in window's flows: pouring its text into the ten rows of the working page,
// and emptying the cells it pours into.
#include "editor/Editor.h"

#include <algorithm>

namespace kakitori {

void Editor::pourText()
{
    const ChangeScope scope(*this);
    setPourDestination(m_pourIn.chunks());
}

void Editor::eraseBody()
{
    const ChangeScope scope(*this);
    setPourDestination({});
}

// Sets the destination cell of every row as an edit would: the rows are laid out again, the
// page is written back and the limit is checked, once for all ten rows so that a row past the
// limit beeps once.
void Editor::setPourDestination(const std::array<QString, kRowsPerPage>& texts)
{
    if ((!m_pages.pageShown() && !m_pages.blankPending()) || m_state.arrangementMode) {
        m_dialogs.inform(QStringLiteral("文章流し込み"),
                         QStringLiteral("流し込む頁がありません。"
                                        "頁を選ぶか、白紙ページを追加してください。"),
                         EditorDialogs::Icon::Information);
        return;
    }
    const RowField field = m_pourIn.destinationField();
    const auto holdsText = [&](const Row& row) { return !row[field].isEmpty(); };
    if (std::any_of(m_grid.cells().rows.begin(), m_grid.cells().rows.end(), holdsText) &&
        !m_dialogs.ask(QStringLiteral("確認"), QStringLiteral("上書きしますか"),
                       EditorDialogs::Icon::Question))
        return;
    bool changed = false;
    for (int row = 1; row <= kRowsPerPage; ++row)
        changed = m_grid.setCell(row, field, texts[row - 1]) || changed;
    if (!changed)
        return;
    // The edit box mirrors the cursor's cell, which may be one of those just set.
    moveCursor(m_state.cursor);
    writeBackWorkingPage();
    checkLimit();
    m_unsaved = m_unsaved || m_pages.pageShown();
}

} // namespace kakitori
