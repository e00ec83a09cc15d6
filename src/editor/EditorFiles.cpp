// The shell's file and font commands: the editing state, open, save, new file, the font
// dialogs, the settings file and exit.
#include "editor/Editor.h"

#include "data/OwnSettings.h"
#include "data/ProblemFile.h"
#include "data/Settings.h"

#include <QFileInfo>

namespace kakitori {

namespace {

const QString kConfirmTitle = QStringLiteral("確認メッセージ");
const QString kErrorTitle = QStringLiteral("エラー");
const QString kOpenFilter = QStringLiteral("問題ファイル(*.moj)(*.mojx) (*.moj *.mojx)");
const QString kSaveFilter = QStringLiteral("問題ファイル(*.mojx) (*.mojx)");
// Also marks the status bar's file field for a problem with no file yet; saveProblem compares
// against it to choose a default name.
const QString kNewProblemPanel = QStringLiteral("ファイル");

} // namespace

// Saving and adding pages start disabled, and setSavingEnabled turns them on once there is
// something to save. Printing, the print options, row deletion, the page list and the five-cell
// switches are enabled, and the watermark is hidden.
void Editor::enterEditingState()
{
    m_state.entry(MenuEntry::SaveFile).enabled = false;
    m_state.button(Command::Save).enabled = false;
    m_state.button(Command::AddPage).enabled = false;
    // Every print command's menu entry is enabled; its tool button is enabled only where
    // toolButtonOf finds one.
    for (Command c : kPrintCommands) {
        m_state.entry(*menuEntryOf(c)).enabled = true;
        if (toolButtonOf(c))
            m_state.button(c).enabled = true;
    }
    m_state.entry(MenuEntry::PrintOptionMenu).enabled = true;
    m_state.button(Command::DeleteRows).enabled = true;
    m_state.caption = QStringLiteral("2020筆丸さん");
    m_state.watermarkVisible = false;
    m_state.pageListEnabled = true;
    m_state.switchesEnabled = true;
    for (GridRowState& r : m_state.rows)
        r.switchTooltip = QStringLiteral("５マス表示ボタン");
}

void Editor::setSavingEnabled()
{
    m_state.entry(MenuEntry::SaveFile).enabled = true;
    m_state.button(Command::Save).enabled = true;
    m_state.button(Command::AddPage).enabled = true;
}

void Editor::setPrintFont(const QString& font)
{
    m_printFont = font;
    // An empty font name shows a fixed label, so the status bar's font field is never blank.
    m_state.status.font = font.isEmpty() ? QStringLiteral("フォント") : font;
}

bool Editor::confirmDiscardChanges(const QString& action)
{
    // Without unsaved changes nothing is asked and the action goes ahead.
    if (!m_unsaved)
        return true;
    return m_dialogs.ask(kConfirmTitle, QStringLiteral("保存されていない変更があります。") + action,
                         EditorDialogs::Icon::Warning);
}

void Editor::openCommand(Origin origin)
{
    endDemonstration();
    if (!confirmDiscardChanges(QStringLiteral("変更を保存せずにファイルを開きますか？")))
        return;
    // The editing state and the reset of heading and colours happen before the file dialog, so
    // they stay even when it is cancelled.
    enterEditingState();
    m_state.headingLabel = kNoHeading;
    m_grid.resetColours();
    if (const auto path = m_dialogs.chooseFileToOpen(kOpenFilter))
        openFile(*path);
    // A toolbar origin starts the hint arrow blinking, whether or not a file was opened.
    if (origin == Origin::Toolbar)
        m_state.hintArrowBlinking = true;
}

bool Editor::openFile(const QString& path)
{
    const ChangeScope scope(*this);
    endDemonstration();
    const ProblemRead read = readProblemFile(path);
    // On a read error the open problem, its lock and its file name stay as they were.
    if (!read.ok()) {
        m_dialogs.inform(kErrorTitle, read.error, EditorDialogs::Icon::Warning);
        return false;
    }
    // Two windows saving one file would each lose the other's work.
    if (!m_fileLock.hold(path)) {
        m_dialogs.inform(kErrorTitle, heldFileMessage(path), EditorDialogs::Icon::Warning);
        return false;
    }
    enterEditingState();
    hideTutorial();
    m_dialogFileName = path;
    m_state.status.file = QStringLiteral("作業ファイル:　") + QFileInfo(path).fileName();
    m_state.caption = QStringLiteral("2002筆丸さん　") + QFileInfo(path).absoluteFilePath();
    // The problem is replaced from the read lines and counts as saved. The page list gets the
    // file's headings, and the grid is emptied.
    m_problem = Problem(read.lines);
    m_unsaved = false;
    m_pages.setEntries(m_problem.headings());
    m_grid.fill(Page{});
    m_state.editBoxText.clear();
    m_state.editBoxEnabled = false; // until a page is chosen: there is nothing to edit yet
    setSavingEnabled();             // saving under another name needs no page chosen
    // The read's warnings are shown one at a time after the file is already open, so none of them
    // stops the open.
    for (const QString& warning : read.warnings)
        m_dialogs.inform(kConfirmTitle, warning, EditorDialogs::Icon::Information);
    return true;
}

void Editor::saveCommand(Origin origin)
{
    // The sample is saved as itself; a save during the tutorial saves the teacher's problem.
    if (m_demonstration.running() == Demonstration::Kind::Tutorial)
        endDemonstration();
    // From the menu, an empty heading label blocks the save. From the toolbar, an unregistered
    // heading (registration shown, yellow list) is asked about; if accepted, the default heading
    // is registered and the list turns white.
    if (origin == Origin::Menu && m_state.headingLabel.isEmpty()) {
        m_dialogs.inform(kConfirmTitle, QStringLiteral("見出しを登録してください"),
                         EditorDialogs::Icon::Information);
        return;
    }
    if (origin == Origin::Toolbar && m_state.registrationVisible &&
        m_state.pageListColour == PageListColour::Yellow) {
        if (!m_dialogs.ask(kConfirmTitle,
                           QStringLiteral("見出しが登録されていません\r\nこのまま保存しますか？"),
                           EditorDialogs::Icon::Information))
            return;
        m_state.pageListColour = PageListColour::White;
        m_state.pageListText = QStringLiteral("無題");
        m_state.headingLabel = QStringLiteral("無題");
        m_state.editingIndicatorVisible = true;
    }
    // The result of saveProblem is not checked: open and the buttons below are enabled even after
    // a cancelled or failed save.
    saveProblem();
    m_state.entry(MenuEntry::OpenFile).enabled = true;
    m_state.button(origin == Origin::Toolbar ? Command::NewFile : Command::Save).enabled = true;
    m_state.button(Command::AddPage).enabled = true;
}

bool Editor::saveProblem()
{
    QString name = m_dialogFileName;
    // A new problem, a missing dialog name or a shown sample all take a default name built from
    // the work folder and the clock.
    if (m_state.status.file == kNewProblemPanel || name.isEmpty() || sampleShown())
        name = defaultProblemFileName(m_env.workFolder, m_env.clock());
    const auto chosen = m_dialogs.chooseFileToSave(normalisedSaveName(name), kSaveFilter);
    if (!chosen)
        return false;
    const QString openPath = openProblemPath();
    // The sample cannot be saved over the file it was opened from; another name is required.
    if (sampleShown() && !openPath.isEmpty() &&
        QFileInfo(*chosen).absoluteFilePath() == QFileInfo(openPath).absoluteFilePath()) {
        m_dialogs.inform(
            kErrorTitle,
            QStringLiteral("サンプルを開いているファイル「%1」に保存すると、"
                           "そのページが消えてしまいます。別の名前で保存してください。")
                .arg(QFileInfo(openPath).fileName()),
            EditorDialogs::Icon::Warning);
        return false;
    }
    // A path other than the one this window already holds is refused when problemFileHeld reports
    // it held.
    if (QFileInfo(*chosen).absoluteFilePath() != m_fileLock.path() && problemFileHeld(*chosen)) {
        m_dialogs.inform(kErrorTitle, heldFileMessage(*chosen), EditorDialogs::Icon::Warning);
        return false;
    }
    // The sample's path never becomes the dialog's file name, so the next save proposes a default
    // name again.
    if (!sampleShown())
        m_dialogFileName = *chosen;
    // The dialog name was already updated above. Declining the overwrite leaves save and add page
    // enabled, so another save can be tried.
    if (QFileInfo::exists(*chosen) &&
        !m_dialogs.ask(kConfirmTitle, QStringLiteral("上書き保存します。よろしいですか？"),
                       EditorDialogs::Icon::Question)) {
        m_state.button(Command::Save).enabled = true;
        m_state.button(Command::AddPage).enabled = true;
        return false;
    }
    // While the sample is shown, the open problem is its one line.
    const ProblemSave saved = saveProblemFile(*chosen, m_problem.lines(), {openPath});
    if (!saved.ok()) {
        m_dialogs.inform(kErrorTitle, saved.error, EditorDialogs::Icon::Warning);
        return false;
    }
    if (!saved.warning.isEmpty())
        m_dialogs.inform(kConfirmTitle, saved.warning, EditorDialogs::Icon::Warning);
    if (!sampleShown()) {
        // The lock moves to the saved path, and the status bar shows the full chosen path. Both
        // are skipped for the sample.
        m_fileLock.hold(*chosen); // the file saved is the one open now
        m_state.status.file = *chosen;
        m_unsaved = false;
    }
    return true;
}

void Editor::newFileCommand(Origin origin)
{
    endDemonstration();
    const QString question = QStringLiteral("新規のデータを作成しますか？");
    // With unsaved changes the discard question decides. Without them, only a toolbar press with
    // pages in the list asks; a menu press goes ahead at once.
    if (m_unsaved) {
        if (!confirmDiscardChanges(question))
            return;
    } else if (origin == Origin::Toolbar && !m_state.pageListEntries.isEmpty() &&
               !m_dialogs.ask(QStringLiteral("新規作成確認"), question,
                              EditorDialogs::Icon::Warning)) {
        return;
    }
    // A new problem is empty: the pages of the one open before are not carried into it.
    m_problem = Problem();
    // The new problem has no file, so the lock on the previous one is given up.
    m_fileLock.release();
    m_pages.clear();
    m_unsaved = false;
    enterEditingState();
    hideTutorial();
    startBlankPage(1);
    m_state.status.file = kNewProblemPanel;
    // The font stored by the last font choice is used, or the default name when none is stored.
    setPrintFont(m_storedFontName.isEmpty() ? kDefaultFontName : m_storedFontName);
    m_state.hintArrowBlinking = true;
}

void Editor::writeSettings()
{
    Settings s;
    s.fontName = m_printFont;
    s.kanaOffset1 = m_print.kanaOffset1();
    s.kanaOffset2 = m_print.kanaOffset2();
    s.publisher = m_state.status.publisher;
    s.password = m_password;
    // The previous file stays whole when this fails; the teacher is told the choice is not kept.
    const QString error = kakitori::writeSettings(m_env.settingsPath, s);
    if (!error.isEmpty())
        m_dialogs.inform(kErrorTitle,
                         error + QStringLiteral("\n設定（フォントや教科書会社）は次の起動に"
                                                "引き継がれません。"),
                         EditorDialogs::Icon::Warning);
}

void Editor::writeOwnSettings()
{
    OwnSettings own;
    // Written beside the settings file; a failure is reported and nothing else changes.
    own.printPreview = m_printPreview;
    own.targetGrade = m_kanjiCheck.targetGrade();
    own.checkBeforePrint = m_kanjiCheck.checkBeforePrint();
    const QString error =
        kakitori::writeOwnSettings(ownSettingsPathBeside(m_env.settingsPath), own);
    if (!error.isEmpty())
        m_dialogs.inform(kErrorTitle, error, EditorDialogs::Icon::Warning);
}

void Editor::applyFont(const QString& name, int printSize, bool writeFile)
{
    // Example: fontSetting(false) passes 26 and false, so the size becomes 26 and the settings
    // file is not written; fontCommand always writes it.
    m_print.setFontSize(printSize);
    m_storedFontName = name;
    setPrintFont(m_storedFontName);
    m_state.status.fontSize = QStringLiteral("フォントサイズ %1").arg(printSize);
    if (writeFile)
        writeSettings();
    // The shown page prints with the new font from now on.
    if (m_pages.pageShown()) {
        // The shown page is written back so it carries the new font, and the problem is marked
        // unsaved.
        writeBackWorkingPage();
        m_unsaved = true;
    }
}

void Editor::fontCommand()
{
    // The dialog starts from the current print font at 25 points, neither bold nor italic.
    const auto chosen = m_dialogs.chooseFont(FontChoice{m_printFont, 25, false, false});
    if (!chosen)
        return;
    m_print.setFontStyle(chosen->bold, chosen->italic);
    applyFont(chosen->name, chosen->pointSize, true);
}

void Editor::fontSetting(bool persistent)
{
    // Stored before the dialog, so it keeps the new value even when the dialog is cancelled.
    m_fontPersistent = persistent;
    const auto chosen = m_dialogs.chooseFont(std::nullopt);
    if (!chosen)
        return;
    // The temporary setting prints at 26 points whatever size was chosen, and is not stored.
    applyFont(chosen->name, persistent ? chosen->pointSize : 26, persistent);
}

void Editor::exitCommand()
{
    if (confirmClose())
        emit quitRequested();
}

bool Editor::confirmClose()
{
    // Once confirmed, later calls return true without asking, so exiting by the command and then
    // closing the window asks only once.
    if (m_closeConfirmed)
        return true;
    endDemonstration(); // the question is about the teacher's problem
    // Besides the problem: rows deleted into the memory and put on no page, the raw data
    // editor's text and the arrangement board's would be lost with the program.
    QStringList lost;
    if (const int onlyInMemory = rowsOnlyInMemory(); onlyInMemory > 0)
        lost
            << QStringLiteral("削除して記憶した%1行がどのページにもありません。").arg(onlyInMemory);
    if (m_rawEditor.modified())
        lost << QStringLiteral("データ修正ツールに保存されていない変更があります。");
    if (m_kanji.boardTextUnsaved())
        lost << QStringLiteral("くみたて坊の文章が保存されていません。");
    QString question = QStringLiteral("保存されていませんが、終了しますか？");
    // Example: unsaved changes plus two rows only in the memory give the unsaved sentence, then
    // the memory sentence, then the closing question.
    if (!lost.isEmpty())
        question = (m_unsaved ? QStringLiteral("保存されていません。") : QString()) +
                   lost.join(QString()) + QStringLiteral("終了すると消えますが、終了しますか？");
    // With nothing unsaved and nothing listed as lost, the window closes without a question.
    if ((m_unsaved || !lost.isEmpty()) &&
        !m_dialogs.ask(kConfirmTitle, question, EditorDialogs::Icon::Warning))
        return false;
    m_rawEditor.discardChanges(); // its window closes with the main window without asking again
    m_closeConfirmed = true;
    return true;
}

void Editor::windowClosing()
{
    // Runs on every close; a failed write only informs, and closing goes on.
    writeSettings();
}

void Editor::blinkTick()
{
    if (!m_state.hintArrowBlinking)
        return; // the timer runs on; nothing changes, nothing to announce
    // The scope is opened only after the check, so ticks while the arrow is idle send no
    // changed().
    const ChangeScope scope(*this);
    m_state.hintArrowVisible = !m_state.hintArrowVisible;
}

} // namespace kakitori
