#include "editor/PourInController.h"

#include "editor/PageController.h"
#include "editor/RowController.h"

namespace kakitori {

// Sets the destination cell of every row as an edit would: the rows are laid out again, the
// page is written back and the limit is checked, once for all ten rows so that a row past the
// limit beeps once. A row whose destination cell changes holds the poured text alone: its other
// cells (readings of other words among them) are emptied and its second part switched off.
void PourInController::setPourDestination(const std::array<QString, kRowsPerPage>& texts)
{
    if ((!m_ctx.pages->pageShown() && !m_ctx.pages->blankPending()) || m_ctx.state.arrangementMode) {
        m_ctx.dialogs.inform(QStringLiteral("文章流し込み"),
                         QStringLiteral("流し込む頁がありません。"
                                        "頁を選ぶか、白紙ページを追加してください。"),
                         EditorDialogs::Icon::Information);
        return;
    }
    const RowField field = m_model.destinationField();
    RowController& grid = *m_ctx.rows;
    const auto& rows = grid.cells().rows;
    std::array<bool, kRowsPerPage> replaced{};
    bool overwrites = false;
    for (int i = 0; i < kRowsPerPage; ++i) {
        replaced[i] = rows[i][field] != texts[i];
        overwrites = overwrites || (replaced[i] && !rows[i].isEmpty());
    }
    if (overwrites && !m_ctx.dialogs.ask(QStringLiteral("確認"), QStringLiteral("上書きしますか"),
                                     EditorDialogs::Icon::Question))
        return;
    bool changed = false;
    for (int row = 1; row <= kRowsPerPage; ++row) {
        if (!replaced[row - 1])
            continue;
        Row poured;
        poured[field] = texts[row - 1];
        changed = grid.replaceRow(row, poured) || changed;
    }
    if (!changed)
        return;
    // The edit box mirrors the cursor's cell, which may be one of those just set or hidden.
    CellPosition cursor = m_ctx.state.cursor;
    if (!grid.isVisible(cursor))
        cursor.kind = RowField::Lead;
    grid.moveCursor(cursor);
    grid.writeBackWorkingPage();
    grid.checkLimit();
}

} // namespace kakitori
