#pragma once

#include "ui/HelpWindowParts.h"

namespace kakitori {

// "データ作成の説明": a borderless window of screenshots of the main window in use, each with
// its caption, from opening or starting a problem to the second kanji of a row.
class DataHelpWindow : public HelpWindow {
    Q_OBJECT

public:
    explicit DataHelpWindow(QWidget* parent);

    // The captions from the top; a second line after a line break.
    static QStringList captions();
    // The pictures under the captions, as compiled in (resources/help/).
    static QStringList picturePaths();

signals:
    // The picture button with the toolbar's help picture: the button help window is asked for.
    void buttonHelpRequested();
};

} // namespace kakitori
