#pragma once

#include "data/Page.h"

#include <QString>

#include <optional>
#include <span>

namespace kakitori {

// One thing a tutorial step puts on the window. A text cell is row 1's; the edit box is typed
// into at a cell of its own (the cursor moves there first), so the edit box always shows the
// cell under the cursor.
struct TutorialAssignment {
    enum Target { PageListText, HeadingLabel, Cell, EditBox, ShowSecondPart, HideSecondPart };
    Target target;
    RowField field = RowField::Lead; // for Cell and EditBox
    const char16_t* text = u"";
    int row = 1; // for EditBox: the row of the cell typed into
};

// A step: the caption the tutorial button takes (nullptr: unchanged), where the pointer stands
// in twips (none: the pointer goes), and what the window shows.
struct TutorialStep {
    const char16_t* caption;
    std::optional<std::pair<double, double>> pointer;
    std::span<const TutorialAssignment> shows;
};

// The tutorial of the help menu: seven clicks of a button on the main window that build the
// sentence きょうは遠足の日です on row 1 while a pointer shows the control each step talks about.
class Tutorial {
public:
    static constexpr int kSteps = 7;
    static const QString kFirstCaption;

    bool buttonVisible() const { return m_running; }
    bool pointerVisible() const { return m_running && m_pointer.has_value(); }
    const QString& caption() const { return m_caption; }
    // The pointer's top left corner, in twips of the main window.
    std::pair<double, double> pointer() const { return m_pointer.value_or(std::pair{0.0, 0.0}); }
    // The steps clicked so far; 0 before the first click and after the last.
    int step() const { return m_step; }

    // The button shows with its first caption, the pointer under the toolbar's new-file button.
    void start();
    // The button was clicked: the step it reached. The last one hides the tutorial again.
    const TutorialStep& advance();
    // Hidden, the first caption back and the counter at 0 (a problem opened or started).
    void hide();

private:
    bool m_running = false;
    int m_step = 0;
    QString m_caption = kFirstCaption;
    std::optional<std::pair<double, double>> m_pointer;
};

} // namespace kakitori
