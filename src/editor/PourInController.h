#pragma once

#include "editor/EditorContext.h"
#include "editor/PourIn.h"

namespace kakitori {

// The sentence pour-in window: "流し込み" pours its text into the destination cells of the ten
// rows of the working page, "本文消去" empties them. Either asks before it overwrites a row that
// holds text.
class PourInController {
public:
    explicit PourInController(EditorContext& context) : m_ctx(context) {}

    PourInModel& pourIn() { return m_model; }
    void pourText() { setPourDestination(m_model.chunks()); }
    void eraseBody() { setPourDestination({}); }

private:
    void setPourDestination(const std::array<QString, kRowsPerPage>& texts);

    EditorContext& m_ctx;
    PourInModel m_model;
};

} // namespace kakitori
