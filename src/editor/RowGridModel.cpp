/*
 * Keeps the working page's ten rows in the shared RowGridState and works out everything shown from
 * them. Setting a cell lays its row out again through layoutRow with the stored measure, while
 * checkLimit and paintBackgrounds colour each row by the character count of its sentence fields.
 * Every cursor move repaints the backgrounds, copies the cell's text into the edit box and drops
 * the captured reading, so each path that moves the cursor leaves the edit box mirroring the cell.
 * Where Enter, the pad and the keys move the cursor comes from enterTarget, padTarget and
 * keyTarget, given the cursor and the switches.
 */
#include "editor/RowGridModel.h"

#include "data/Characters.h"

namespace kakitori {

namespace {

// Only the sentence fields count toward the limit, each by characterCount rather than by QString
// length.
int lengthOf(const Row& row)
{
    int length = 0;
    for (RowField f : kSentenceFields)
        length += characterCount(row[f]);
    return length;
}

// Pad pictures: up, down, left, right, centre.
enum Pad { PadUp, PadDown, PadLeft, PadRight, PadCentre };

} // namespace

// rows[] is indexed from 0, while row(n) takes the row number from 1, so switches[0] is row 1's
// switch.
RowSwitches RowGridModel::switches() const
{
    RowSwitches switches{};
    for (int i = 0; i < kRowsPerPage; ++i)
        switches[i] = m_state.rows[i].switchOn;
    return switches;
}

void RowGridModel::relayoutRow(int row)
{
    m_state.row(row).geometry = layoutRow(row, m_state.cells.row(row), m_measure);
}

// Every switch is turned off here and the caller sets the page's own. Backgrounds use the current
// m_limit, but the row-number colours keep their old values until checkLimit runs.
void RowGridModel::fill(const Page& page)
{
    m_state.cells = page;
    for (int row = 1; row <= kRowsPerPage; ++row) {
        m_state.row(row).proposedReading = {};
        m_state.row(row).switchOn = false; // the page's own are set as it is shown
        relayoutRow(row);
    }
    paintBackgrounds();
}

void RowGridModel::setRowNumbers(int pageIndex)
{
    // Numbers run on across pages: pageIndex 2, row 3 gives " 23", with the leading space.
    for (int row = 1; row <= kRowsPerPage; ++row)
        m_state.row(row).rowNumber = QStringLiteral(" %1").arg(10 * pageIndex + row);
    m_numbered = true;
}

// Unlike fill, this also marks every row number empty, enables the cells and puts the cursor on
// row 1's lead before the edit box is cleared.
void RowGridModel::clearForBlankPage(int pageIndex)
{
    setRowNumbers(pageIndex);
    m_state.cells = Page{};
    for (int row = 1; row <= kRowsPerPage; ++row) {
        m_state.row(row).proposedReading = {};
        m_state.row(row).rowNumberColour = colours::kRowNumberEmpty;
        m_state.row(row).switchOn = false;
        relayoutRow(row);
    }
    m_state.cellsEnabled = true;
    moveCursor({1, RowField::Lead});
    m_state.editBoxText.clear();
}

// A changed word raises m_wordChanged for the next reading fill. Any other field drops its
// proposed mark, which setProposed ignores unless the field is a reading.
bool RowGridModel::setCell(int row, RowField kind, const QString& text)
{
    QString& cell = m_state.cells.row(row)[kind];
    if (cell == text)
        return false;
    cell = text;
    if (isWordCell(kind))
        m_wordChanged = true;
    else
        setProposed(row, kind, false);
    relayoutRow(row);
    return true;
}

bool RowGridModel::replaceRow(int row, const Row& cells)
{
    bool changed = false;
    // setCell is called before the ||, so every field is written even after an earlier one
    // changed; swapping the operands would skip the rest.
    for (RowField f : kRowFields)
        changed = setCell(row, f, cells[f]) || changed;
    m_state.row(row).switchOn = cells.hasSecondPart();
    return changed;
}

void RowGridModel::setProposed(int row, RowField reading, bool proposed)
{
    // The bool picks the slot: 0 for the first reading, 1 for the second.
    if (reading == RowField::FirstReading || reading == RowField::SecondReading)
        m_state.row(row).proposedReading[reading == RowField::SecondReading] = proposed;
}

int RowGridModel::checkLimit(int limit)
{
    m_limit = limit;
    int over = 0;
    // A row past the limit keeps whatever row-number colour it had. Only rows within it are
    // recoloured, as empty or filled. With limit 15, a 16-character row is counted and painted
    // red.
    for (int i = 0; i < kRowsPerPage; ++i) {
        GridRowState& r = m_state.rows[i];
        const Row& row = m_state.cells.rows[i];
        r.length = lengthOf(row);
        if (r.length > limit)
            ++over;
        else
            r.rowNumberColour =
                row.isEmpty() ? colours::kRowNumberEmpty : colours::kRowNumberFilled;
    }
    paintBackgrounds();
    return over;
}

void RowGridModel::setLimit(int limit)
{
    m_limit = limit;
    paintBackgrounds();
}

void RowGridModel::paintBackgrounds()
{
    for (int i = 0; i < kRowsPerPage; ++i) {
        // Lengths are counted again here rather than read from r.length, so setLimit can repaint
        // without a prior checkLimit.
        if (lengthOf(m_state.cells.rows[i]) > m_limit)
            m_state.rows[i].background.fill(colours::kOverLimit);
        else
            m_state.rows[i].background = colours::kCell;
    }
}

void RowGridModel::setSwitch(int row, bool on)
{
    m_state.row(row).switchOn = on;
    // Turning the switch on puts the cursor on the second word; turning it off returns it to the
    // lead, off the cells that are now hidden.
    moveCursor({row, on ? RowField::SecondWord : RowField::Lead});
    m_state.row(row).switchTooltip = QStringLiteral("３マス表示ボタン");
}

bool RowGridModel::isVisible(CellPosition at) const
{
    // A cell is hidden when its row is out of 1..kRowsPerPage, or when it is a second-part cell in
    // a row whose switch is off.
    return at.row >= 1 && at.row <= kRowsPerPage && !(isSecondPart(at.kind) && !switchOn(at.row));
}

void RowGridModel::resetColours()
{
    paintBackgrounds();
    m_state.cellsEnabled = true;
}

void RowGridModel::moveCursor(CellPosition to)
{
    // Colours are reset before the cursor moves, so no cell marked at the old place keeps its
    // mark.
    resetColours();
    m_state.cursor = to;
    m_state.editBoxColour = colours::kCell[static_cast<int>(to.kind)];
    m_state.editBoxText = m_state.cells.row(to.row)[to.kind];
    m_reading.reset();
}

void RowGridModel::restore(const Snapshot& kept)
{
    // The pad's visibility survives the restore, so it stays as the current key type shows it.
    const auto pad = m_state.padVisible;
    m_state = kept.state;
    m_state.padVisible = pad;
    m_wordChanged = kept.wordChanged;
    m_numbered = kept.numbered;
    m_reading.reset();
}

void RowGridModel::inputMethodEvent(const QString& preedit, const QString& commit)
{
    m_reading.inputMethodEvent(preedit, commit);
}

void RowGridModel::setKeyType(KeyType type)
{
    m_keyType = type;
    switch (type) {
    case KeyType::Hard:
        m_state.padVisible.fill(false);
        m_arrowKeysActive = true;
        break;
    case KeyType::Soft:
        m_state.padVisible.fill(true);
        m_arrowKeysActive = false;
        break;
    // Down-only hides three arrows but leaves down, centre and m_arrowKeysActive as the previous
    // type left them.
    case KeyType::DownOnly:
        for (int hidden : {PadUp, PadLeft, PadRight})
            m_state.padVisible[hidden] = false;
        break;
    }
}

void RowGridModel::showPadOfKeyType()
{
    m_state.padVisible.fill(m_keyType == KeyType::Soft);
    if (m_keyType == KeyType::DownOnly)
        m_state.padVisible[PadDown] = m_state.padVisible[PadCentre] = true;
}

bool RowGridModel::downOnlyPad() const
{
    // Hard hides every arrow, so it gives false here.
    return !m_state.padVisible[PadUp] && m_state.padVisible[PadDown];
}

EnterResult RowGridModel::enterMove(bool passReading) const
{
    return enterTarget(m_state.cursor, switches(), passReading, downOnlyPad());
}

bool RowGridModel::pad(Arrow arrow)
{
    // The pad does nothing while cells are disabled, and the keys do nothing under the soft type.
    // Each returns whether the cursor moved.
    if (!m_state.cellsEnabled)
        return false;
    const auto target = padTarget(arrow, m_state.cursor, switches());
    if (target)
        moveCursor(*target);
    return target.has_value();
}

bool RowGridModel::key(Arrow arrow)
{
    if (!m_arrowKeysActive)
        return false;
    const auto target = keyTarget(arrow, m_state.cursor, switches());
    if (target)
        moveCursor(*target);
    return target.has_value();
}

} // namespace kakitori
