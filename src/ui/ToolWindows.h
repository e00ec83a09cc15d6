#pragma once

#include "editor/Editor.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QToolBar;
class QWidget;

namespace kakitori {

class ButtonHelpWindow;
class DataHelpWindow;
class FileJoinWindow;
class KanaPositionWindow;
class ManuscriptPaperWindow;
class PourInWindow;
class PublisherWindow;
class RawDataEditorWindow;
class RuledPaperWindow;
class UserGuideWindow;

// The main window's small windows, opened when the editor asks for them: each opens once, in its
// place beside the main window, and comes to the front when asked again.
class ToolWindows : public QObject {
    Q_OBJECT

public:
    // toolAction gives the toolbar's action of a command (the button help draws the toolbar).
    ToolWindows(Editor& editor, EditorDialogs& dialogs, QWidget& mainWindow, QToolBar& toolbar,
                std::function<QAction*(Command)> toolAction);

    // The windows that show editor state follow it.
    void sync();
    // The main window closes: the manuscript window writes its settings as it closes.
    void closeManuscriptPaper();

    ButtonHelpWindow* buttonHelp() const;
    DataHelpWindow* dataHelp() const;
    UserGuideWindow* userGuide() const;

private:
    void showColourWindow();
    void showKanaWindow();
    void showPublisherWindow();
    void showPaperWindows(bool manuscript, bool ruled);
    void showPourInWindow();
    void showButtonHelp();
    void showDataHelp();
    void showPasswordWindow();
    void showRawDataEditor();
    void showFileJoinWindow();
    void showUserGuide();
    // Where a window opens beside the main window: right of it, level with its top.
    QPoint besideMainWindow() const;
    // Where a window opens centred on the main window.
    QPoint centredOnMainWindow(const QWidget& window) const;
    // Moves a window to wanted, on the main window's screen and wholly on it.
    void place(QWidget& window, QPoint wanted) const;

    Editor& m_editor;
    EditorDialogs& m_dialogs;
    QWidget& m_main;
    QToolBar& m_toolbar;
    std::function<QAction*(Command)> m_toolAction;
    QPointer<KanaPositionWindow> m_kanaWindow;
    QPointer<PublisherWindow> m_publisherWindow;
    QPointer<ManuscriptPaperWindow> m_manuscriptWindow;
    QPointer<RuledPaperWindow> m_ruledWindow;
    QPointer<PourInWindow> m_pourInWindow;
    QPointer<ButtonHelpWindow> m_buttonHelp;
    QPointer<DataHelpWindow> m_dataHelp;
    QPointer<RawDataEditorWindow> m_rawEditorWindow;
    QPointer<FileJoinWindow> m_fileJoinWindow;
    QPointer<UserGuideWindow> m_userGuide;
};

} // namespace kakitori
