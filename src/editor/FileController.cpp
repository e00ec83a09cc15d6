// The file and font commands: the editing state, open, save, new file, the font dialogs, the
// settings files and exit.
#include "editor/FileController.h"

#include "data/OwnSettings.h"
#include "data/ProblemFile.h"
#include "data/ProgramInfo.h"
#include "data/Settings.h"
#include "data/SettingsFolders.h"
#include "editor/HelpController.h"
#include "editor/KanjiController.h"
#include "editor/MemoryController.h"
#include "editor/PageController.h"
#include "editor/PrintController.h"
#include "editor/ReadingController.h"
#include "editor/RowController.h"
#include "editor/ToolController.h"
#include "editor/UndoHistory.h"

#include <QFileInfo>

namespace kakitori {

namespace {

const QString kConfirmTitle = QStringLiteral("確認メッセージ");
const QString kErrorTitle = QStringLiteral("エラー");
const QString kOpenFilter = QStringLiteral("問題ファイル(*.moj)(*.mojx) (*.moj *.mojx)");
const QString kSaveFilter = QStringLiteral("問題ファイル(*.mojx) (*.mojx)");
const QString kNewProblemPanel = QStringLiteral("ファイル");
const QString kOpenedPanelPrefix = QStringLiteral("作業ファイル:　");

} // namespace

void FileController::carryOverPreviousSettings()
{
    const QString folder = QFileInfo(m_ctx.env.settingsPath).path();
    const SettingsCarryOver carried = carryOverSettings(folder, m_ctx.env.previousSettingsFolders);
    if (!carried.error.isEmpty())
        m_ctx.notice(QStringLiteral("以前の設定を %1 に移せませんでした（%2）。")
                         .arg(folderForDisplay(folder), carried.error));
    else if (carried.happened())
        m_ctx.notice(
            QStringLiteral("以前の設定を %1 に移しました。").arg(folderForDisplay(folder)));
}

QString FileController::settingsFileToRead(const QString& name) const
{
    return kakitori::settingsFileToRead(QFileInfo(m_ctx.env.settingsPath).path(), name,
                                        m_ctx.env.previousSettingsFolders);
}

void FileController::readSettings()
{
    carryOverPreviousSettings();
    // A school's defaults first; the teacher's own files override them.
    const SettingsDefaults defaults = readSettingsDefaults(m_ctx.env.systemSettingsFolders);
    m_ownDefaults = defaults.own;
    const OwnSettings own = readOwnSettings(settingsFileToRead(kOwnSettingsFileName), defaults.own);
    m_ctx.printing->setPrintPreview(own.printPreview);
    m_ctx.readings->restoreSettings(own.targetGrade, own.checkBeforePrint);
    const Settings settings =
        kakitori::readSettings(settingsFileToRead(kSettingsFileName), defaults.settings);
    m_ctx.printing->setKanaOffsets(settings.kanaOffset1, settings.kanaOffset2);
    m_storedFontName = settings.fontName;
    m_password = settings.password;
    m_ctx.setPrintFont(m_storedFontName);
    m_ctx.state.status.publisher = settings.publisher;
}

void FileController::enterEditingState()
{
    EditorState& s = m_ctx.state;
    s.entry(MenuEntry::SaveFile).enabled = false;
    s.button(Command::Save).enabled = false;
    s.button(Command::AddPage).enabled = false;
    for (Command c : kPrintCommands) {
        s.entry(*menuEntryOf(c)).enabled = true;
        if (toolButtonOf(c))
            s.button(c).enabled = true;
    }
    s.entry(MenuEntry::PrintOptionMenu).enabled = true;
    s.button(Command::DeleteRows).enabled = true;
    s.caption = kProgramName;
    s.watermarkVisible = false;
    s.pageListEnabled = true;
    s.switchesEnabled = true;
    for (GridRowState& r : s.rows)
        r.switchTooltip = QStringLiteral("５マス表示ボタン");
}

void FileController::setSavingEnabled()
{
    m_ctx.state.entry(MenuEntry::SaveFile).enabled = true;
    m_ctx.state.button(Command::Save).enabled = true;
    m_ctx.state.button(Command::AddPage).enabled = true;
}

bool FileController::confirmDiscardChanges(const QString& action)
{
    if (!m_ctx.history->unsaved())
        return true;
    return m_ctx.dialogs.ask(kConfirmTitle,
                             QStringLiteral("保存されていない変更があります。") + action,
                             EditorDialogs::Icon::Warning);
}

void FileController::openCommand(Origin origin)
{
    m_ctx.help->endDemonstration();
    if (!confirmDiscardChanges(QStringLiteral("変更を保存せずにファイルを開きますか？")))
        return;
    enterEditingState();
    m_ctx.pages->forgetHeading();
    m_ctx.rows->resetColours();
    if (const auto path = m_ctx.dialogs.chooseFileToOpen(kOpenFilter))
        openFile(*path);
    if (origin == Origin::Toolbar)
        m_ctx.state.hintArrowBlinking = true;
}

bool FileController::openFile(const QString& path)
{
    m_ctx.help->endDemonstration();
    const ProblemRead read = readProblemFile(path);
    if (!read.ok()) {
        m_ctx.dialogs.inform(kErrorTitle, read.error, EditorDialogs::Icon::Warning);
        return false;
    }
    // Two windows saving one file would each lose the other's work.
    if (!m_fileLock.hold(path)) {
        m_ctx.dialogs.inform(kErrorTitle, heldFileMessage(path), EditorDialogs::Icon::Warning);
        return false;
    }
    enterEditingState();
    m_ctx.help->hideTutorial();
    m_dialogFileName = path;
    m_ctx.state.status.file = kOpenedPanelPrefix + QFileInfo(path).fileName();
    m_ctx.state.caption = kProgramName + u'　' + QFileInfo(path).absoluteFilePath();
    m_ctx.problem = Problem(read.lines);
    m_ctx.history->clear();
    m_ctx.pages->setEntries(m_ctx.problem.headings());
    m_ctx.rows->showNoPage(); // until a page is chosen: there is nothing to edit yet
    setSavingEnabled();       // saving under another name needs no page chosen
    for (const QString& warning : read.warnings)
        m_ctx.dialogs.inform(kConfirmTitle, warning, EditorDialogs::Icon::Information);
    return true;
}

void FileController::saveCommand(Origin origin)
{
    // The sample is saved as itself; a save during the tutorial saves the teacher's problem.
    if (m_ctx.help->tutorialRunning())
        m_ctx.help->endDemonstration();
    const std::optional<QString>& heading = m_ctx.pages->heading();
    if (origin == Origin::Menu && heading && heading->isEmpty()) {
        m_ctx.dialogs.inform(kConfirmTitle, QStringLiteral("見出しを登録してください"),
                             EditorDialogs::Icon::Information);
        return;
    }
    if (origin == Origin::Toolbar && m_ctx.state.registrationVisible &&
        m_ctx.pages->headingPending()) {
        if (!m_ctx.dialogs.ask(
                kConfirmTitle,
                QStringLiteral("見出しが登録されていません\r\nこのまま保存しますか？"),
                EditorDialogs::Icon::Information))
            return;
        m_ctx.pages->markUntitled();
    }
    saveProblem(SaveTarget::AskForName);
    m_ctx.state.entry(MenuEntry::OpenFile).enabled = true;
    m_ctx.state.button(origin == Origin::Toolbar ? Command::NewFile : Command::Save).enabled = true;
    m_ctx.state.button(Command::AddPage).enabled = true;
}

void FileController::saveInPlaceCommand()
{
    // As the menu's save: a problem without a name, or the sample, is asked a name for.
    if (m_ctx.help->tutorialRunning())
        m_ctx.help->endDemonstration();
    const std::optional<QString>& heading = m_ctx.pages->heading();
    if (heading && heading->isEmpty()) {
        m_ctx.dialogs.inform(kConfirmTitle, QStringLiteral("見出しを登録してください"),
                             EditorDialogs::Icon::Information);
        return;
    }
    saveProblem(SaveTarget::OpenFile);
    m_ctx.state.entry(MenuEntry::OpenFile).enabled = true;
    m_ctx.state.button(Command::Save).enabled = true;
    m_ctx.state.button(Command::AddPage).enabled = true;
}

bool FileController::saveProblem(SaveTarget target)
{
    const bool sampleShown = m_ctx.help->sampleShown();
    const QString openPath = openProblemPath();
    // The open file is saved over without a question: the teacher asked for just that.
    const bool inPlace = target == SaveTarget::OpenFile && !sampleShown && !openPath.isEmpty();
    std::optional<QString> chosen;
    if (inPlace) {
        chosen = openPath;
    } else {
        QString name = m_dialogFileName;
        if (m_ctx.state.status.file == kNewProblemPanel || name.isEmpty() || sampleShown)
            name = defaultProblemFileName(m_ctx.env.workFolder, m_ctx.env.clock());
        chosen = m_ctx.dialogs.chooseFileToSave(normalisedSaveName(name), kSaveFilter);
    }
    if (!chosen)
        return false;
    if (sampleShown && !openPath.isEmpty() &&
        QFileInfo(*chosen).absoluteFilePath() == QFileInfo(openPath).absoluteFilePath()) {
        m_ctx.dialogs.inform(
            kErrorTitle,
            QStringLiteral("サンプルを開いているファイル「%1」に保存すると、"
                           "そのページが消えてしまいます。別の名前で保存してください。")
                .arg(QFileInfo(openPath).fileName()),
            EditorDialogs::Icon::Warning);
        return false;
    }
    if (QFileInfo(*chosen).absoluteFilePath() != m_fileLock.path() && problemFileHeld(*chosen)) {
        m_ctx.dialogs.inform(kErrorTitle, heldFileMessage(*chosen), EditorDialogs::Icon::Warning);
        return false;
    }
    if (!sampleShown)
        m_dialogFileName = *chosen;
    if (!inPlace && QFileInfo::exists(*chosen) &&
        !m_ctx.dialogs.ask(kConfirmTitle, QStringLiteral("上書き保存します。よろしいですか？"),
                           EditorDialogs::Icon::Question)) {
        m_ctx.state.button(Command::Save).enabled = true;
        m_ctx.state.button(Command::AddPage).enabled = true;
        return false;
    }
    // While the sample is shown, the open problem is its one line.
    const ProblemSave saved = saveProblemFile(*chosen, m_ctx.problem.lines(), {openPath});
    if (!saved.ok()) {
        m_ctx.dialogs.inform(kErrorTitle, saved.error, EditorDialogs::Icon::Warning);
        return false;
    }
    if (!saved.warning.isEmpty())
        m_ctx.dialogs.inform(kConfirmTitle, saved.warning, EditorDialogs::Icon::Warning);
    if (!sampleShown) {
        m_fileLock.hold(*chosen); // the file saved is the one open now
        m_ctx.state.status.file = *chosen;
        m_ctx.history->setSaved();
    }
    return true;
}

void FileController::newFileCommand(Origin origin)
{
    m_ctx.help->endDemonstration();
    const QString question = QStringLiteral("新規のデータを作成しますか？");
    if (m_ctx.history->unsaved()) {
        if (!confirmDiscardChanges(question))
            return;
    } else if (origin == Origin::Toolbar && !m_ctx.state.pageListEntries.isEmpty() &&
               !m_ctx.dialogs.ask(QStringLiteral("新規作成確認"), question,
                                  EditorDialogs::Icon::Warning)) {
        return;
    }
    // A new problem is empty: the pages of the one open before are not carried into it.
    m_ctx.problem = Problem();
    m_ctx.history->clear();
    m_fileLock.release();
    m_ctx.pages->clear();
    enterEditingState();
    m_ctx.help->hideTutorial();
    m_ctx.pages->startBlankPage(1);
    m_ctx.state.status.file = kNewProblemPanel;
    m_ctx.setPrintFont(m_storedFontName.isEmpty() ? kDefaultFontName : m_storedFontName);
    m_ctx.state.hintArrowBlinking = true;
}

void FileController::setPassword(const QString& password)
{
    // Stored at once: the gate opens with it in this run, and the settings keep it for the next.
    m_password = password;
    writeSettings();
}

void FileController::writeSettings()
{
    Settings s;
    s.fontName = m_ctx.printFont();
    s.kanaOffset1 = m_ctx.printing->options().kanaOffset1();
    s.kanaOffset2 = m_ctx.printing->options().kanaOffset2();
    s.publisher = m_ctx.state.status.publisher;
    s.password = m_password;
    // The previous file stays whole when this fails; the teacher is told the choice is not kept.
    const QString error = kakitori::writeSettings(m_ctx.env.settingsPath, s);
    if (!error.isEmpty())
        m_ctx.dialogs.inform(kErrorTitle,
                             error + QStringLiteral("\n設定（フォントや教科書会社）は次の起動に"
                                                    "引き継がれません。"),
                             EditorDialogs::Icon::Warning);
}

void FileController::writeOwnSettings()
{
    OwnSettings own;
    own.printPreview = m_ctx.printing->printPreview();
    own.targetGrade = m_ctx.readings->targetGrade();
    own.checkBeforePrint = m_ctx.readings->checkBeforePrint();
    const QString error = kakitori::writeOwnSettings(ownSettingsPathBeside(m_ctx.env.settingsPath),
                                                     own, m_ownDefaults);
    if (!error.isEmpty())
        m_ctx.dialogs.inform(kErrorTitle, error, EditorDialogs::Icon::Warning);
}

void FileController::applyFont(const QString& name, int printSize, bool writeFile)
{
    m_ctx.printing->setFontSize(printSize);
    m_storedFontName = name;
    m_ctx.setPrintFont(m_storedFontName);
    if (writeFile)
        writeSettings();
    // The shown page prints with the new font from now on.
    if (m_ctx.pages->pageShown())
        m_ctx.rows->writeBackWorkingPage();
}

void FileController::fontCommand()
{
    const auto chosen = m_ctx.dialogs.chooseFont(FontChoice{m_ctx.printFont(), 25, false, false});
    if (!chosen)
        return;
    m_ctx.printing->setFontStyle(chosen->bold, chosen->italic);
    applyFont(chosen->name, chosen->pointSize, true);
}

void FileController::fontSetting(bool persistent)
{
    m_fontPersistent = persistent;
    const auto chosen = m_ctx.dialogs.chooseFont(std::nullopt);
    if (!chosen)
        return;
    // The temporary setting prints at 26 points whatever size was chosen, and is not stored.
    applyFont(chosen->name, persistent ? chosen->pointSize : 26, persistent);
}

void FileController::exitCommand()
{
    if (confirmClose())
        m_ctx.request(WindowRequest::Quit);
}

bool FileController::confirmClose()
{
    if (m_closeConfirmed)
        return true;
    m_ctx.help->endDemonstration(); // the question is about the teacher's problem
    // Besides the problem: rows deleted into the memory and put on no page, the raw data
    // editor's text and the arrangement board's would be lost with the program.
    const bool unsaved = m_ctx.history->unsaved();
    QStringList lost;
    if (const int onlyInMemory = m_ctx.memory->rowsOnlyInMemory(); onlyInMemory > 0)
        lost
            << QStringLiteral("削除して記憶した%1行がどのページにもありません。").arg(onlyInMemory);
    if (m_ctx.tools->rawEditorModified())
        lost << QStringLiteral("データ修正ツールに保存されていない変更があります。");
    if (m_ctx.kanji->boardTextUnsaved())
        lost << QStringLiteral("くみたて坊の文章が保存されていません。");
    QString question = QStringLiteral("保存されていませんが、終了しますか？");
    if (!lost.isEmpty())
        question = (unsaved ? QStringLiteral("保存されていません。") : QString()) +
                   lost.join(QString()) + QStringLiteral("終了すると消えますが、終了しますか？");
    if ((unsaved || !lost.isEmpty()) &&
        !m_ctx.dialogs.ask(kConfirmTitle, question, EditorDialogs::Icon::Warning))
        return false;
    m_ctx.tools->discardRawEditorChanges(); // its window closes with the main window unasked
    m_closeConfirmed = true;
    return true;
}

QString FileController::openProblemPath() const
{
    // After a save the panel holds the whole path; after an open it names the file the open
    // dialog chose. A new problem ("ファイル") has no file yet.
    const QString& panel = m_ctx.state.status.file;
    if (QFileInfo(panel).isAbsolute())
        return panel;
    if (!m_dialogFileName.isEmpty() &&
        panel == kOpenedPanelPrefix + QFileInfo(m_dialogFileName).fileName())
        return m_dialogFileName;
    return {};
}

} // namespace kakitori
