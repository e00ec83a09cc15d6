#pragma once

#include "data/Page.h"

#include <QList>
#include <QStringList>

namespace kakitori {

// One deleted row: its seven text fields and whether its five-cell switch was on.
struct RememberedRow {
    Row row;
    bool switchOn = false;

    // The sentence without readings: lead, first word and middle, then second word and tail
    // when the switch was on.
    QString listLine() const;

    bool operator==(const RememberedRow&) const = default;
};

// The last ten rows deleted from the working page, oldest first, while the program runs. List
// position j shows slot j + 1; the next deletion fills the slot after the last.
class DeletedRowMemory {
public:
    static constexpr int kSlots = 10;

    // Moves a row into the memory. A full memory first drops its oldest entry, even when the
    // row then proves empty; a row without lead, first word and middle is not stored. True when
    // the row was stored.
    bool store(const Row& row, bool switchOn);
    // Empties every slot; the next deletion fills slot 1 again.
    void clear();

    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return int(m_entries.size()); }
    int nextSlot() const { return size() + 1; }
    // The entry at a list position, or nullptr where the list has no line.
    const RememberedRow* at(int position) const;
    QStringList listLines() const;
    // The list line of the most recent deletion; it stays when a full memory drops the entry.
    const QString& lastStored() const { return m_lastStored; }
    // The ten list positions, each followed by CR LF; a position without an entry gives an
    // empty line.
    QString clipboardText() const;

private:
    QList<RememberedRow> m_entries;
    QString m_lastStored;
};

} // namespace kakitori
