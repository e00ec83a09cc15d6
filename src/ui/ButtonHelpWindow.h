#pragma once

#include "editor/CommandMap.h"

#include "ui/HelpWindowParts.h"

#include <functional>

class QToolBar;

namespace kakitori {

// "ボタンの説明": a borderless window centred on the main window that names every toolbar
// button by a letter over pictures of the toolbar, taken from the real one as the window opens
// (actionOf gives the toolbar's action of a command).
class ButtonHelpWindow : public HelpWindow {
    Q_OBJECT

public:
    ButtonHelpWindow(const QToolBar& toolbar, const std::function<QAction*(Command)>& actionOf,
                     QWidget* parent);

    // The list under the pictures: each letter's text, a second line after a line break.
    static QStringList letterList();

signals:
    // The green button: the data help window is asked for.
    void dataHelpRequested();
};

} // namespace kakitori
