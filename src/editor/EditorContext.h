#pragma once

#include "data/Problem.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorState.h"
#include "kanji/Readings.h"

#include <QDateTime>
#include <QDir>

#include <functional>

namespace kakitori {

class FileController;
class HelpController;
class KanjiController;
class MemoryController;
class PageController;
class PaperController;
class PourInController;
class PrintController;
class ReadingController;
class RowController;
class ToolController;
class UndoHistory;

// Where the editor finds its files and the time, so tests can give their own.
struct EditorEnvironment {
    QString settingsPath; // "FM3.ini" in the settings folder, beside the other settings files
    QDir workFolder;      // where a new problem is offered for saving, and the files to join
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // Whether a font family is installed (the stroke-order face is optional).
    std::function<bool(const QString& family)> faceInstalled = [](const QString&) { return false; };
    // Replaces the clipboard's text; the window gives the system clipboard.
    std::function<void(const QString& text)> copyToClipboard = nullptr;
    // Proposes readings where the input method gave none; without one no reading is proposed.
    const ReadingSource* readings = nullptr;
    // A school's defaults (kakitori.ini in each folder, the first the strongest), which the
    // teacher's own settings override.
    QStringList systemSettingsFolders = {};
    // Where older versions kept the settings files: carried over once into the settings folder.
    QStringList previousSettingsFolders = {};
};

enum class FocusTarget { EditBox, PageList };

// Windows a flow asks the main window to open, or to close.
enum class WindowRequest {
    ColourWindow,
    PublisherWindow,
    KanaWindow,
    PourInWindow,
    ManuscriptPaperWindow,
    RuledPaperWindow,
    PaperWindows, // manuscript and ruled paper together
    DataHelp,
    ButtonHelp,
    UserGuide,
    PublisherWindowClose,
    PasswordWindow,
    JoinTool,
    RawEditor,
    Quit,
};

// What the controllers of the editor share: the dialogs, where files are, what the window shows,
// the open problem and the font its working page prints with, and the way back to the window.
// Each part of the window's state is written by the controller that decides it.
class EditorContext {
public:
    EditorContext(EditorDialogs& dialogs, EditorEnvironment environment)
        : dialogs(dialogs), env(std::move(environment))
    {
    }

    EditorDialogs& dialogs;
    const EditorEnvironment env;
    EditorState state;
    Problem problem; // the open problem: the teacher's, or a demonstration's while one runs

    // The font the working page prints with: the one the teacher chose, shown by the status bar.
    const QString& printFont() const { return m_printFont; }
    void setPrintFont(const QString& font)
    {
        m_printFont = font;
        state.status.font = font.isEmpty() ? QStringLiteral("フォント") : font;
    }

    // The focus moves once the window shows the state the running flow leaves.
    std::function<void(FocusTarget)> requestFocus;
    std::function<void(WindowRequest)> request;
    // A one-line notice for the status bar.
    std::function<void(const QString&)> notice;

    // The controllers, for the flows that cross from one area into another.
    FileController* files = nullptr;
    PageController* pages = nullptr;
    RowController* rows = nullptr;
    MemoryController* memory = nullptr;
    PrintController* printing = nullptr;
    PaperController* paper = nullptr;
    KanjiController* kanji = nullptr;
    ReadingController* readings = nullptr;
    ToolController* tools = nullptr;
    HelpController* help = nullptr;
    PourInController* pourIn = nullptr;
    UndoHistory* history = nullptr;

private:
    QString m_printFont;
};

} // namespace kakitori
