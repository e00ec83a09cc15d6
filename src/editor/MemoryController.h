#pragma once

#include "editor/DeletedRowMemory.h"
#include "editor/EditorContext.h"

namespace kakitori {

// The deleted-row memory beside the grid: a click on a row-number cell deletes the row into it,
// a click on a line of its list restores that row, its clear button empties it.
class MemoryController {
public:
    explicit MemoryController(EditorContext& context) : m_ctx(context) {}

    const DeletedRowMemory& memory() const { return m_deletedRows; }
    // An undo or redo puts the memory back as it was.
    void restoreMemory(const DeletedRowMemory& memory);

    void deleteRow(int row);
    void deleteAllRows();
    void restoreDeletedRow(int position);
    void clearDeletedRows();
    // Rows of the memory that no page of the open problem holds; the exit question names them.
    int rowsOnlyInMemory() const;

private:
    void showDeletedRows();
    void moveRowIntoMemory(int row);
    void copyDeletedRowsToClipboard();

    EditorContext& m_ctx;
    DeletedRowMemory m_deletedRows;
};

} // namespace kakitori
