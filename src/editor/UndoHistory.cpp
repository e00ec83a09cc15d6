/*
 * Turns each recorded change to the open problem into a QUndoStack step that holds whole snapshots
 * from before and after it. record() pushes a step only when the lines' text changed within one
 * generation. undo(), redo() and clear() bump the generation first, so snapshots taken around the
 * restore they set off are never recorded as a new step. Each step calls back into the history's
 * Restore to put a snapshot back.
 */
#include "editor/UndoHistory.h"

namespace kakitori {

namespace {

constexpr int kTypingStepId = 1;

class EditStep : public QUndoCommand {
public:
    EditStep(EditSnapshot before, EditSnapshot after, std::optional<TypingBurst> burst,
             const UndoHistory::Restore& restore)
        : m_before(std::move(before)), m_after(std::move(after)), m_burst(burst),
          m_restore(restore)
    {
    }

    // QUndoStack tries mergeWith only when the new step's id equals the previous step's and is not
    // -1, so only typing steps can merge.
    int id() const override { return m_burst ? kTypingStepId : -1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const EditStep*>(other);
        if (!m_burst || next->m_burst != m_burst)
            return false;
        // The merged step keeps its own before and takes the newer after: typing a then b into one
        // cell in one burst undoes in one step to before the a.
        m_after = next->m_after;
        return true;
    }

    void undo() override { m_restore(m_before); }

    void redo() override
    {
        // Pushed after the change was made: the first redo has nothing to do.
        if (std::exchange(m_pushed, true))
            m_restore(m_after);
    }

private:
    EditSnapshot m_before;
    EditSnapshot m_after;
    std::optional<TypingBurst> m_burst;
    // Refers to the history's own Restore, so a step must not outlive its UndoHistory.
    const UndoHistory::Restore& m_restore;
    bool m_pushed = false;
};

} // namespace

bool EditSnapshot::sameProblem(const EditSnapshot& other) const
{
    const QList<TextLine>& a = problem.lines();
    const QList<TextLine>& b = other.problem.lines();
    // Only the lines' text counts; a different number of lines is a change.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TextLine& x, const TextLine& y) { return x.text == y.text; });
}

UndoHistory::UndoHistory(Restore restore) : m_restore(std::move(restore)) {}

UndoHistory::~UndoHistory() = default;

void UndoHistory::undo()
{
    problemReplaced();
    m_stack.undo();
}

void UndoHistory::redo()
{
    problemReplaced();
    m_stack.redo();
}

void UndoHistory::clear()
{
    problemReplaced();
    m_stack.clear();
}

void UndoHistory::record(const EditSnapshot& before, const EditSnapshot& after,
                         std::optional<TypingBurst> burst)
{
    if (before.generation != after.generation || before.sameProblem(after))
        return;
    m_stack.push(new EditStep(before, after, burst, m_restore));
}

} // namespace kakitori
