#pragma once

#include "data/OwnSettings.h"
#include "data/ProblemFileLock.h"
#include "editor/CommandMap.h"
#include "editor/EditorContext.h"

namespace kakitori {

// The problem's files and the settings files: open, save, new, the font dialogs, the editing
// state the window takes once there is a problem, and the questions before work would be lost.
class FileController {
public:
    explicit FileController(EditorContext& context) : m_ctx(context) {}

    // Reads the settings files and hands each setting to the controller it belongs to; an older
    // version's files are carried over first, and the status bar says so.
    void readSettings();
    void writeSettings();
    void writeOwnSettings();

    void openCommand(Origin origin);
    bool openFile(const QString& path);
    // 名前を付けて保存 (and the toolbar's save): asks where to save.
    void saveCommand(Origin origin);
    // 上書き保存: saves the open file where it is, with its backup; a problem without a file
    // yet (or the sample) is asked a name for as 名前を付けて保存 asks.
    void saveInPlaceCommand();
    void newFileCommand(Origin origin);
    void fontCommand();
    void fontSetting(bool persistent);
    bool fontPersistent() const { return m_fontPersistent; }
    void exitCommand();
    bool confirmClose();

    // The menus and buttons of a problem being edited, and those of one that may be saved.
    void enterEditingState();
    void setSavingEnabled();

    // The file the main window shows, or empty for a new problem or none.
    QString openProblemPath() const;
    // The name the open dialog chose or the last save was given.
    const QString& dialogFileName() const { return m_dialogFileName; }
    const QString& password() const { return m_password; }
    void setPassword(const QString& password);

private:
    void carryOverPreviousSettings();
    QString settingsFileToRead(const QString& name) const;
    enum class SaveTarget { AskForName, OpenFile };
    bool saveProblem(SaveTarget target);
    bool confirmDiscardChanges(const QString& action);
    void applyFont(const QString& name, int printSize, bool writeFile);

    EditorContext& m_ctx;
    ProblemFileLock m_fileLock; // the open problem's file, which no other window may open
    QString m_dialogFileName;
    QString m_password;
    OwnSettings m_ownDefaults;    // a school's, which the own settings file need not repeat
    QString m_storedFontName;     // the font of the settings file
    bool m_fontPersistent = true; // "常時設定" rather than "一時設定"
    bool m_closeConfirmed = false;
};

} // namespace kakitori
