#pragma once

#include "data/Problem.h"
#include "editor/CursorMoves.h"
#include "editor/DeletedRowMemory.h"

#include <QUndoStack>

#include <functional>
#include <optional>

namespace kakitori {

// What an undo step puts back: the problem's pages, the deleted-row memory, and the page and
// cell the teacher was working on (shown again, so she sees what came back and goes on there).
struct EditSnapshot {
    Problem problem;
    DeletedRowMemory memory;
    int workingPage = -1; // -1 while no page of the problem is shown
    CellPosition cursor;
    int generation = 0;   // which problem: see UndoHistory::generation()

    bool sameProblem(const EditSnapshot& other) const;
};

// Typing into one cell is one step until the teacher leaves the cell or the input method commits
// a conversion, which is a step of its own.
struct TypingBurst {
    int visit; // counts the flows other than typing, so coming back to a cell starts anew
    int page;
    int row;
    int field;
    bool operator==(const TypingBurst&) const = default;
};

// The teacher's changes to the open problem, one undo step each. A step is recorded by comparing
// what the problem was before a flow with what it is after; the stack's clean state is the
// saved file, so a problem undone back to it has nothing unsaved.
class UndoHistory {
public:
    using Restore = std::function<void(const EditSnapshot&)>;

    explicit UndoHistory(Restore restore);
    ~UndoHistory();

    QUndoStack& stack() { return m_stack; }
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    void undo();
    void redo();

    // Counts the times the open problem was replaced as a whole (opened, started, set aside for a
    // demonstration, undone or redone): no step is recorded across a replacement.
    int generation() const { return m_generation; }
    void problemReplaced() { ++m_generation; }

    // Records the step from before to after when the problem changed; a burst of typing joins
    // the step before it when that was typed into the same cell.
    void record(const EditSnapshot& before, const EditSnapshot& after,
                std::optional<TypingBurst> burst);

    // Another problem was opened or started: nothing of the one before can be undone.
    void clear();
    // The problem was saved as it is now.
    void setSaved() { m_stack.setClean(); }
    bool unsaved() const { return !m_stack.isClean(); }

private:
    QUndoStack m_stack;
    Restore m_restore;
    int m_generation = 0;
};

} // namespace kakitori
