#include "ui/ToolWindows.h"

#include "ui/ButtonHelpWindow.h"
#include "ui/DataHelpWindow.h"
#include "ui/FileJoinWindow.h"
#include "ui/KanjiPanelView.h"
#include "ui/ManuscriptPaperWindow.h"
#include "ui/PasswordWindow.h"
#include "ui/PourInWindow.h"
#include "ui/PrintOptionWindows.h"
#include "ui/RawDataEditorWindow.h"
#include "ui/RuledPaperWindow.h"
#include "ui/ScreenGeometry.h"
#include "ui/UserGuideWindow.h"

#include "data/UserGuideFile.h"

#include <QScreen>

#include <algorithm>

namespace kakitori {

namespace {

// Makes the window the first time (make builds and places it), then brings it to the front;
// a closed window is deleted and made anew the next time.
template <class Window, class Make>
Window& openOnce(QPointer<Window>& window, Make make, bool activate = true)
{
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    if (activate)
        window->activateWindow();
    return *window;
}

} // namespace

ToolWindows::ToolWindows(Editor& editor, EditorDialogs& dialogs, QWidget& mainWindow,
                         QToolBar& toolbar, std::function<QAction*(Command)> toolAction)
    : QObject(&mainWindow), m_editor(editor), m_dialogs(dialogs), m_main(mainWindow),
      m_toolbar(toolbar), m_toolAction(std::move(toolAction))
{
    connect(&editor, &Editor::colourWindowRequested, this, &ToolWindows::showColourWindow);
    connect(&editor, &Editor::kanaWindowRequested, this, &ToolWindows::showKanaWindow);
    connect(&editor, &Editor::publisherWindowRequested, this, &ToolWindows::showPublisherWindow);
    connect(&editor, &Editor::publisherWindowCloseRequested, this, [this] {
        if (m_publisherWindow)
            m_publisherWindow->close();
    });
    connect(&editor, &Editor::paperWindowsRequested, this, &ToolWindows::showPaperWindows);
    connect(&editor, &Editor::pourInWindowRequested, this, &ToolWindows::showPourInWindow);
    connect(&editor, &Editor::buttonHelpRequested, this, &ToolWindows::showButtonHelp);
    connect(&editor, &Editor::dataHelpRequested, this, &ToolWindows::showDataHelp);
    connect(&editor, &Editor::userGuideRequested, this, &ToolWindows::showUserGuide);
    connect(&editor, &Editor::passwordWindowRequested, this, &ToolWindows::showPasswordWindow);
    // Once the password window has closed, so the tool comes up in front.
    connect(&editor, &Editor::rawEditorRequested, this, &ToolWindows::showRawDataEditor,
            Qt::QueuedConnection);
    connect(&editor, &Editor::joinToolRequested, this, &ToolWindows::showFileJoinWindow,
            Qt::QueuedConnection);
}

ButtonHelpWindow* ToolWindows::buttonHelp() const
{
    return m_buttonHelp;
}

DataHelpWindow* ToolWindows::dataHelp() const
{
    return m_dataHelp;
}

UserGuideWindow* ToolWindows::userGuide() const
{
    return m_userGuide;
}

void ToolWindows::sync()
{
    if (m_kanaWindow)
        m_kanaWindow->sync();
}

void ToolWindows::closeManuscriptPaper()
{
    if (m_manuscriptWindow)
        m_manuscriptWindow->close();
}

QPoint ToolWindows::besideMainWindow() const
{
    return m_main.frameGeometry().topRight() + QPoint(8, 0);
}

QPoint ToolWindows::centredOnMainWindow(const QWidget& window) const
{
    return m_main.frameGeometry().center() - window.rect().center();
}

void ToolWindows::place(QWidget& window, QPoint wanted) const
{
    placeOnScreenOf(window, wanted, m_main);
}

void ToolWindows::showColourWindow()
{
    auto* window = new ColourWindow(m_editor, &m_main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void ToolWindows::showKanaWindow()
{
    openOnce(
        m_kanaWindow, [this] { return new KanaPositionWindow(m_editor, &m_main); }, false)
        .sync();
}

void ToolWindows::showPublisherWindow()
{
    openOnce(
        m_publisherWindow,
        [this] {
            auto* window = new PublisherWindow(m_editor, &m_main);
            place(*window, centredOnMainWindow(*window));
            return window;
        },
        false);
}

// The two paper windows open and close together where asked: closing either closes the other,
// and the manuscript window writes its settings as it closes.
void ToolWindows::showPaperWindows(bool manuscript, bool ruled)
{
    if (manuscript)
        openOnce(m_manuscriptWindow, [this] {
            m_editor.openManuscriptPaper();
            auto* window = new ManuscriptPaperWindow(m_editor.manuscriptPaper(), &m_main);
            connect(window, &ManuscriptPaperWindow::printRequested, this,
                    [this](PaperButton button) {
                        const bool printed = m_editor.printManuscriptPaper(button);
                        if (m_manuscriptWindow)
                            m_manuscriptWindow->printFinished(button, !printed);
                    });
            connect(window, &ManuscriptPaperWindow::closed, this, [this] {
                m_manuscriptWindow = nullptr;
                m_editor.manuscriptPaperClosed();
                if (m_ruledWindow)
                    m_ruledWindow->close();
            });
            // Beside the main window, so the page stays in view while paper is printed.
            place(*window, besideMainWindow());
            return window;
        });
    if (ruled)
        openOnce(m_ruledWindow, [this] {
            auto* window = new RuledPaperWindow(m_editor.ruledPaper(), &m_main);
            connect(window, &RuledPaperWindow::printRequested, this,
                    [this] { m_editor.printRuledPaper(); });
            connect(window, &RuledPaperWindow::closed, this, [this] {
                m_ruledWindow = nullptr;
                if (m_manuscriptWindow)
                    m_manuscriptWindow->close();
            });
            place(*window, m_manuscriptWindow
                               ? m_manuscriptWindow->frameGeometry().bottomLeft() + QPoint(0, 8)
                               : besideMainWindow() + QPoint(0, 8));
            return window;
        });
}

// Beside the main window, as the paper windows: the rows it pours into stay in view. Its text
// lives in the editor, so a window opened again shows what the teacher left in it.
void ToolWindows::showPourInWindow()
{
    openOnce(m_pourInWindow, [this] {
        auto* window = new PourInWindow(m_editor.pourIn(), &m_main);
        connect(window, &PourInWindow::pourRequested, &m_editor, &Editor::pourText);
        connect(window, &PourInWindow::eraseBodyRequested, &m_editor, &Editor::eraseBody);
        place(*window, besideMainWindow());
        return window;
    });
}

void ToolWindows::showButtonHelp()
{
    openOnce(m_buttonHelp, [this] {
        auto* window = new ButtonHelpWindow(m_toolbar, m_toolAction, &m_main);
        connect(window, &ButtonHelpWindow::dataHelpRequested, this, &ToolWindows::showDataHelp);
        // Centred on the main window, but never past the screen's edge (it is the taller one).
        place(*window, centredOnMainWindow(*window));
        return window;
    });
}

void ToolWindows::showDataHelp()
{
    openOnce(m_dataHelp, [this] {
        auto* window = new DataHelpWindow(&m_main);
        connect(window, &DataHelpWindow::buttonHelpRequested, this, &ToolWindows::showButtonHelp);
        place(*window, m_main.pos() + QPoint(px(870), px(1050)));
        return window;
    });
}

void ToolWindows::showPasswordWindow()
{
    auto* window = new PasswordWindow(m_editor, &m_main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void ToolWindows::showRawDataEditor()
{
    openOnce(m_rawEditorWindow, [this] {
        m_editor.openRawDataEditor();
        auto* window = new RawDataEditorWindow(m_editor.rawDataEditor(), m_dialogs, &m_main);
        connect(window, &RawDataEditorWindow::saved, &m_editor, &Editor::rawDataEditorSaved);
        place(*window, centredOnMainWindow(*window));
        return window;
    });
}

void ToolWindows::showFileJoinWindow()
{
    openOnce(m_fileJoinWindow, [this] {
        auto* window = new FileJoinWindow(m_editor.fileJoin(), m_dialogs, &m_main);
        place(*window, centredOnMainWindow(*window));
        return window;
    });
}

// The guide in a window of its own, beside the main window and as tall as the screen allows; a
// guide that cannot be found or read is said so, with where it was looked for.
void ToolWindows::showUserGuide()
{
    UserGuideModel model(userGuideCandidates());
    if (!m_userGuide && !model.load()) {
        m_dialogs.inform(UserGuideModel::title(), model.message(), EditorDialogs::Icon::Warning);
        return;
    }
    openOnce(m_userGuide, [this, &model] {
        auto* window = new UserGuideWindow(std::move(model), &m_main);
        const QRect screen = m_main.screen()->availableGeometry();
        const int titleBar = m_main.geometry().top() - m_main.frameGeometry().top();
        window->resize(std::min(window->width(), screen.width()),
                       std::min(window->height(), screen.height() - titleBar));
        place(*window, besideMainWindow());
        return window;
    });
}

} // namespace kakitori
