/*
 * Guards the two administrator tools behind the password gate and ties the raw data editor to the
 * main window's open file. openPasswordGate records the chosen tool in the menu ticks;
 * confirmPassword later reads those ticks to choose which window to request, so the two calls must
 * come in that order. A refusal or a cancel clears both ticks.
 */
#include "editor/ToolController.h"

#include "editor/FileController.h"
#include "editor/UndoHistory.h"

namespace kakitori {

namespace {

const QString kConfirmTitle = QStringLiteral("確認メッセージ");

} // namespace

void ToolController::openPasswordGate(MenuEntry tool)
{
    // The ticks record which tool the gate opens. The box starts empty: nothing is typed for
    // the teacher, whichever entry was ticked before.
    m_ctx.state.entry(MenuEntry::JoinFiles).checked = tool == MenuEntry::JoinFiles;
    m_ctx.state.entry(MenuEntry::EditFileText).checked = tool == MenuEntry::EditFileText;
    m_gate.open(m_ctx.files->password());
    // Set mode is entered only when the gate asks and the teacher agrees; otherwise the gate stays
    // in the mode open gave it.
    if (m_gate.asksToSet() &&
        m_ctx.dialogs.ask(PasswordGate::kSetQuestionTitle, PasswordGate::kSetQuestion,
                      EditorDialogs::Icon::Question))
        m_gate.enterSetMode();
    m_ctx.request(WindowRequest::PasswordWindow);
}

bool ToolController::confirmPassword()
{
    // A rejected new password returns false and keeps the window open. An accepted one is stored
    // and closes the window without opening any tool.
    if (m_gate.mode() == PasswordGate::Mode::Set) {
        const QString error = m_gate.newPasswordError();
        if (!error.isEmpty()) {
            m_ctx.dialogs.inform(PasswordGate::kSetQuestionTitle, error, EditorDialogs::Icon::Warning);
            return false;
        }
        m_ctx.files->setPassword(m_gate.typed());
        return true;
    }
    // A wrong password also closes the window (true), clearing the ticks as a cancel does.
    if (!m_gate.passes()) {
        closeGateRefused();
        return true;
    }
    if (m_ctx.state.entry(MenuEntry::JoinFiles).checked)
        m_ctx.request(WindowRequest::JoinTool);
    else
        m_ctx.request(WindowRequest::RawEditor);
    return true;
}

void ToolController::closeGateRefused()
{
    m_ctx.state.entry(MenuEntry::JoinFiles).checked = false;
    m_ctx.state.entry(MenuEntry::EditFileText).checked = false;
}

void ToolController::openRawDataEditor()
{
    // Load warnings are shown one by one even after an error, each after the error's message.
    const ProblemRead read = m_rawEditor.load(m_ctx.files->openProblemPath());
    if (!read.ok())
        m_ctx.dialogs.inform(RawDataEditor::messageTitle(), read.error, EditorDialogs::Icon::Warning);
    for (const QString& warning : read.warnings)
        m_ctx.dialogs.inform(RawDataEditor::messageTitle(), warning, EditorDialogs::Icon::Information);
}

void ToolController::rawDataEditorSaved(const QString& path)
{
    const QString shown = m_ctx.files->openProblemPath();
    // Paths are compared in canonical form, so two spellings of the same file count as one.
    if (shown.isEmpty() ||
        QFileInfo(shown).canonicalFilePath() != QFileInfo(path).canonicalFilePath())
        return;
    QString question =
        QStringLiteral("「%1」はメイン画面で開いているファイルです。メイン画面で開き直しますか？")
            .arg(QFileInfo(path).fileName());
    // Reopening discards the main window's unsaved edits, so the question says so.
    if (m_ctx.history->unsaved())
        question += QStringLiteral("\nメイン画面の保存されていない変更は失われます。");
    if (m_ctx.dialogs.ask(kConfirmTitle, question, EditorDialogs::Icon::Question))
        m_ctx.files->openFile(path);
}

} // namespace kakitori
