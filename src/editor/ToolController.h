#pragma once

#include "editor/CommandMap.h"
#include "editor/EditorContext.h"
#include "tools/FileJoin.h"
#include "tools/PasswordGate.h"
#include "tools/RawDataEditor.h"

#include <QFileInfo>

namespace kakitori {

// The administrator gate in front of the two tools of "編集機能", the file join tool, and the raw
// data editor's ties to the main window: the file it opens on, and reopening a file it saved.
// "ファイル結合" and "ファイル変更" open the password window on passwordGate(); its "OK" and its
// closing come back here.
class ToolController {
public:
    explicit ToolController(EditorContext& context)
        : m_ctx(context), m_fileJoin(context.env.workFolder)
    {
    }

    PasswordGate& passwordGate() { return m_gate; }
    RawDataEditor& rawDataEditor() { return m_rawEditor; }
    FileJoinModel& fileJoin() { return m_fileJoin; }
    bool rawEditorModified() const { return m_rawEditor.modified(); }
    void discardRawEditorChanges() { m_rawEditor.discardChanges(); }

    void openPasswordGate(MenuEntry tool);
    // "OK": true when the password window closes.
    bool confirmPassword();
    // The password window closed without "OK": a failed check.
    void cancelPassword() { closeGateRefused(); }
    // Loads the file of the main window into the raw data editor.
    void openRawDataEditor();
    // The raw data editor saved path; offers to reopen it when the main window has it open.
    void rawDataEditorSaved(const QString& path);

private:
    void closeGateRefused();

    EditorContext& m_ctx;
    PasswordGate m_gate;
    RawDataEditor m_rawEditor;
    FileJoinModel m_fileJoin;
};

} // namespace kakitori
