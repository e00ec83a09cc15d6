#pragma once

#include "editor/EditorContext.h"
#include "editor/RowGridModel.h"

namespace kakitori {

// The ten rows of the working page: clicks, the five-cell switches, the edit box with its
// reading fill, Enter, the arrow pad and the arrow keys. Every change of a cell is written back
// into the open problem at once.
class RowController {
public:
    RowController(EditorContext& context, CellMeasure measure)
        : m_ctx(context), m_grid(context.state, std::move(measure))
    {
    }

    const Page& cells() const { return m_grid.cells(); }
    RowSwitches switches() const { return m_grid.switches(); }
    bool switchOn(int row) const { return m_grid.switchOn(row); }
    bool isVisible(CellPosition at) const { return m_grid.isVisible(at); }
    bool numbered() const { return m_grid.numbered(); }
    bool wordChanged() const { return m_grid.wordChanged(); }
    bool downOnlyPad() const { return m_grid.downOnlyPad(); }
    KeyType keyType() const { return m_grid.keyType(); }
    bool passReading() const { return m_passReading; }
    // The next edit of the edit box comes from the input method's commit of a conversion.
    bool commitPending() const { return m_commitPending; }

    // The teacher's events.
    void clickCell(int row, RowField kind);
    void toggleFiveCellSwitch(int row);
    void editBoxEdited(const QString& text);
    void editBoxEnter();
    void inputMethodEvent(const QString& preedit, const QString& commit);
    void arrowPad(Arrow arrow) { m_grid.pad(arrow); }
    bool arrowKey(Arrow arrow) { return m_grid.key(arrow); }

    // Sets a cell, writes the page back and checks the limit.
    void setCell(int row, RowField kind, const QString& text);
    void setProposed(int row, RowField reading, bool proposed);
    bool replaceRow(int row, const Row& cells) { return m_grid.replaceRow(row, cells); }
    void switchOn(int row, bool on);
    void moveCursor(CellPosition to) { m_grid.moveCursor(to); }
    void setWordChanged(bool changed) { m_grid.setWordChanged(changed); }
    // The working page as the grid holds it goes into the open problem.
    void writeBackWorkingPage();
    // Colours the rows by the limit, beeping once for each row past it.
    void checkLimit();

    // What the grid shows.
    void fill(const Page& page) { m_grid.fill(page); }
    void setRowNumbers(int pageIndex) { m_grid.setRowNumbers(pageIndex); }
    void setPageHeading(const QString& heading) { m_ctx.state.cells.heading = heading; }
    void clearForBlankPage(int pageIndex);
    // After an open: no page in the grid, nothing to edit.
    void showNoPage();
    void enableEditing();
    void setEditBoxText(const QString& text) { m_ctx.state.editBoxText = text; }
    void resetColours() { m_grid.resetColours(); }
    void setLimit(int limit) { m_grid.setLimit(limit); }
    void setKeyType(KeyType type) { m_grid.setKeyType(type); }
    void showPadOfKeyType() { m_grid.showPadOfKeyType(); }
    void hidePad() { m_ctx.state.padVisible.fill(false); }
    void setPassReading(bool on) { m_passReading = on; }
    void setSwitchTooltip(int row, const QString& text)
    {
        m_ctx.state.row(row).switchTooltip = text;
    }

    RowGridModel::Snapshot snapshot() const { return m_grid.snapshot(); }
    void restore(const RowGridModel::Snapshot& kept) { m_grid.restore(kept); }

private:
    EditorContext& m_ctx;
    RowGridModel m_grid;
    bool m_passReading = true; // "パスする"
    bool m_commitPending = false;
};

} // namespace kakitori
