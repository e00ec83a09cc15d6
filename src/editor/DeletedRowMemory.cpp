/*
 * Keeps a bounded, oldest-first list of deleted rows, each with the state of its switch, and turns
 * the list into list lines and clipboard text for the window.
 */
#include "editor/DeletedRowMemory.h"

namespace kakitori {

QString RememberedRow::listLine() const
{
    QString line = row[RowField::Lead] + row[RowField::FirstWord] + row[RowField::Middle];
    if (switchOn)
        line += row[RowField::SecondWord] + row[RowField::Tail];
    return line;
}

bool DeletedRowMemory::store(const Row& row, bool switchOn)
{
    if (m_entries.size() == kSlots)
        m_entries.removeFirst();
    if (row[RowField::Lead].isEmpty() && row[RowField::FirstWord].isEmpty() &&
        row[RowField::Middle].isEmpty())
        return false;
    m_entries.append({row, switchOn});
    m_lastStored = m_entries.last().listLine();
    return true;
}

void DeletedRowMemory::clear()
{
    m_entries.clear();
    m_lastStored.clear();
}

const RememberedRow* DeletedRowMemory::at(int position) const
{
    // Any position outside 0..size()-1, negative ones included, gives nullptr rather than failing.
    return position >= 0 && position < m_entries.size() ? &m_entries[position] : nullptr;
}

QStringList DeletedRowMemory::listLines() const
{
    QStringList lines;
    for (const RememberedRow& entry : m_entries)
        lines.append(entry.listLine());
    return lines;
}

QString DeletedRowMemory::clipboardText() const
{
    QString text;
    // The loop walks all ten positions rather than the stored entries, so three stored rows give
    // three text lines followed by seven bare CR LF pairs.
    for (int position = 0; position < kSlots; ++position) {
        if (const RememberedRow* entry = at(position))
            text += entry->listLine();
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace kakitori
