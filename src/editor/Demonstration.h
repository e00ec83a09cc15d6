#pragma once

#include "data/Problem.h"
#include "editor/EditorContext.h"
#include "editor/PageListModel.h"
#include "editor/RowGridModel.h"

#include <optional>

namespace kakitori {

// The tutorial and the sample run on a page of their own, a problem of one line: while one runs,
// the teacher's problem and what the window showed of it wait here, so nothing the demonstration
// shows or she types there reaches her pages; its end gives all of it back.
class Demonstration {
public:
    enum class Kind { Tutorial, Sample };

    explicit Demonstration(EditorContext& context) : m_ctx(context) {}

    std::optional<Kind> running() const { return m_running; }
    bool sampleShown() const { return m_running == Kind::Sample; }

    // Sets the teacher's problem aside and puts the one-line problem of line in its place; the
    // caller has ended any demonstration that ran and shows the new page.
    void begin(Kind kind, const QString& line);
    // Gives everything back as it was; nothing when none runs.
    void end();

private:
    struct KeptAside {
        Problem problem;
        QString font;
        StatusBar status;
        PageListModel::Snapshot pages;
        RowGridModel::Snapshot grid;
        ShellState shell;
    };

    EditorContext& m_ctx;
    std::optional<Kind> m_running;
    std::optional<KeptAside> m_kept;
};

} // namespace kakitori
