// The administrator gate in front of the two tools of "編集機能", and the raw data editor's ties
// to the main window: the file it opens on, and reopening a file it saved.
#include "editor/Editor.h"

#include <QFileInfo>

namespace kakitori {

namespace {

const QString kConfirmTitle = QStringLiteral("確認メッセージ");
const QString kOpenedPanelPrefix = QStringLiteral("作業ファイル:　");

} // namespace

void Editor::openPasswordGate(MenuEntry tool)
{
    // The ticks record which tool the gate opens. The box starts empty: nothing is typed for
    // the teacher, whichever entry was ticked before.
    m_state.entry(MenuEntry::JoinFiles).checked = tool == MenuEntry::JoinFiles;
    m_state.entry(MenuEntry::EditFileText).checked = tool == MenuEntry::EditFileText;
    m_gate.open(m_password);
    if (m_gate.asksToSet() &&
        m_dialogs.ask(PasswordGate::kSetQuestionTitle, PasswordGate::kSetQuestion,
                      EditorDialogs::Icon::Question))
        m_gate.enterSetMode();
    emit passwordWindowRequested();
}

bool Editor::confirmPassword()
{
    const ChangeScope scope(*this);
    if (m_gate.mode() == PasswordGate::Mode::Set) {
        const QString error = m_gate.newPasswordError();
        if (!error.isEmpty()) {
            m_dialogs.inform(PasswordGate::kSetQuestionTitle, error, EditorDialogs::Icon::Warning);
            return false;
        }
        // Stored at once: the gate opens with it in this run, and line 5 keeps it for the next.
        m_password = m_gate.typed();
        writeSettings();
        return true;
    }
    if (!m_gate.passes()) {
        closeGateRefused();
        return true;
    }
    if (m_state.entry(MenuEntry::JoinFiles).checked)
        emit joinToolRequested();
    else
        emit rawEditorRequested();
    return true;
}

void Editor::cancelPassword()
{
    const ChangeScope scope(*this);
    closeGateRefused();
}

void Editor::closeGateRefused()
{
    m_state.entry(MenuEntry::JoinFiles).checked = false;
    m_state.entry(MenuEntry::EditFileText).checked = false;
}

QString Editor::openProblemPath() const
{
    // After a save the panel holds the whole path; after an open it names the file the open
    // dialog chose. A new problem ("ファイル") has no file yet.
    const QString& panel = m_state.status.file;
    if (QFileInfo(panel).isAbsolute())
        return panel;
    if (!m_dialogFileName.isEmpty() &&
        panel == kOpenedPanelPrefix + QFileInfo(m_dialogFileName).fileName())
        return m_dialogFileName;
    return {};
}

void Editor::openRawDataEditor()
{
    const ChangeScope scope(*this);
    const ProblemRead read = m_rawEditor.load(openProblemPath());
    if (!read.ok())
        m_dialogs.inform(RawDataEditor::messageTitle(), read.error, EditorDialogs::Icon::Warning);
    for (const QString& warning : read.warnings)
        m_dialogs.inform(RawDataEditor::messageTitle(), warning, EditorDialogs::Icon::Information);
}

void Editor::rawDataEditorSaved(const QString& path)
{
    const ChangeScope scope(*this);
    const QString shown = openProblemPath();
    if (shown.isEmpty() ||
        QFileInfo(shown).canonicalFilePath() != QFileInfo(path).canonicalFilePath())
        return;
    QString question =
        QStringLiteral("「%1」はメイン画面で開いているファイルです。メイン画面で開き直しますか？")
            .arg(QFileInfo(path).fileName());
    if (m_unsaved)
        question += QStringLiteral("\nメイン画面の保存されていない変更は失われます。");
    if (m_dialogs.ask(kConfirmTitle, question, EditorDialogs::Icon::Question))
        openFile(path);
}

} // namespace kakitori
