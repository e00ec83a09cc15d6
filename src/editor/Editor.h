#pragma once

#include "data/Page.h"
#include "data/Problem.h"
#include "data/ProblemFileLock.h"
#include "editor/DeletedRowMemory.h"
#include "editor/Demonstration.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorState.h"
#include "editor/KanjiCheckModel.h"
#include "editor/KanjiPanelModel.h"
#include "editor/ManuscriptPaperModel.h"
#include "editor/PageListModel.h"
#include "editor/PourIn.h"
#include "editor/PrintOptionsModel.h"
#include "editor/PrintService.h"
#include "editor/ReferenceSheets.h"
#include "editor/RowGridModel.h"
#include "editor/RuledPaperModel.h"
#include "editor/Tutorial.h"
#include "kanji/Readings.h"
#include "tools/FileJoin.h"
#include "tools/PasswordGate.h"
#include "tools/RawDataEditor.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <functional>

namespace kakitori {

// Where the editor finds its files and the time, so tests can give their own.
struct EditorEnvironment {
    QString settingsPath; // "FM3.ini" in the working folder
    QDir workFolder;      // where a new problem is offered for saving
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // Whether a font family is installed (the stroke-order face is optional).
    std::function<bool(const QString& family)> faceInstalled = [](const QString&) { return false; };
    // Replaces the clipboard's text; the window gives the system clipboard.
    std::function<void(const QString& text)> copyToClipboard = nullptr;
    // Proposes readings where the input method gave none; without one no reading is proposed.
    const ReadingSource* readings = nullptr;
};

enum class FocusTarget { EditBox, PageList };

// What バージョン情報 shows: the version and the credit of the kanji readings.
QString aboutText();

// The main window as a model: the open problem and the shell around the small models that
// decide each part of the window (page list, row grid, print options, kanji panel). Widgets show
// state() and forward user events to the methods here; every method runs its whole flow before it
// returns and then announces changed() once.
class Editor : public QObject {
    Q_OBJECT

public:
    Editor(EditorDialogs& dialogs, CellMeasure measure, EditorEnvironment environment,
           QObject* parent = nullptr);

    // The printer; without one the print commands do nothing.
    void setPrintService(PrintService* service) { m_printService = service; }

    const EditorState& state() const { return m_state; }
    const Problem& problem() const { return m_problem; }
    const PrintOptionsModel& printOptions() const { return m_print; }
    const KanjiBrowser& kanjiBrowser() const { return m_kanji.browser(); }
    // The font the working page prints with (the status bar shows it).
    const QString& printFont() const { return m_printFont; }
    int characterLimit() const { return m_print.characterLimit(); }
    bool hasUnsavedChanges() const { return m_unsaved; }
    bool wordChanged() const { return m_grid.wordChanged(); }
    bool downOnlyPad() const { return m_grid.downOnlyPad(); }

    // Start-up: reads the settings file and lays the window out.
    void startUp();

    // A command of the menus or the toolbar; nothing when its entry or button is disabled.
    void run(Command command, Origin origin);

    // Opens path as the open command does once its dialog has chosen it.
    bool openFile(const QString& path);

    // Page list.
    void choosePage(int index);
    void setPageListText(const QString& text);
    void pageListEnter();
    void registerHeading();

    // Row grid and edit box.
    void clickCell(int row, RowField kind);
    void toggleFiveCellSwitch(int row);
    void editBoxEdited(const QString& text);
    void editBoxEnter();
    void inputMethodEvent(const QString& preedit, const QString& commit);
    void arrowPad(Arrow arrow);
    // An arrow key; true when the key moved the cursor (the edit box still gets it).
    bool arrowKey(Arrow arrow);

    void blinkTick();

    // The small print option windows and the tracing indicator.
    void colourWindowDecided(int choice); // 1 (light) … 4 (dark); 0 when none was clicked
    void colourWindowCancelled();
    void tracingIndicatorClicked();
    void setKanaSliders(int vertical, int horizontal);
    void kanaWindowDiscarded();

    // The kanji panel and the arrangement board.
    void showKanjiGrade(int grade);
    void switchKanjiHalf();
    void setSearchReading(bool onReading);
    void searchKanji(const QString& text);
    void clickKanjiCell(int cell);
    void choosePublisher(const QString& choice);
    void setArrangementText(const QString& text);
    void setSpreadsheetSeparators(bool on);
    void saveArrangement();
    void readArrangement();

    // The blank paper windows. Their models; the manuscript window opening (its settings read
    // from beside the settings file, its captions from the working page); a print button of
    // the manuscript window (false when its printer dialog was cancelled) and the ruled
    // window's; the manuscript window closing writes its settings back.
    ManuscriptPaperModel& manuscriptPaper() { return m_manuscript; }
    void openManuscriptPaper();
    RuledPaperModel& ruledPaper() { return m_ruled; }
    bool printManuscriptPaper(PaperButton button);
    void printRuledPaper();
    void manuscriptPaperClosed();

    // Asks the exit question when there are unsaved changes; true when the window may close.
    bool confirmClose();
    // The window is closing: writes the settings file.
    void windowClosing();

signals:
    void changed();
    void focusRequested(kakitori::FocusTarget target);
    void quitRequested();
    void colourWindowRequested();
    void publisherWindowRequested();
    void publisherWindowCloseRequested();
    void kanaWindowRequested();
    // The manuscript paper window and the ruled paper window are asked for.
    void paperWindowsRequested(bool manuscript, bool ruled);
    // A one-line notice for the status bar.
    void notice(const QString& text);

private:
    // Every public method holds one: changed() goes out once, when the outermost one ends,
    // after the state derived from the models is brought up to date.
    class ChangeScope {
    public:
        explicit ChangeScope(Editor& editor);
        ~ChangeScope();

    private:
        Editor& m_editor;
    };

    bool isEnabled(Command command, Origin origin) const;
    void refreshDerivedState();
    void setButton(Command command, bool visible, bool enabled);
    // The focus moves once the window shows the state that the command left.
    void requestFocus(FocusTarget target) { m_pendingFocus = target; }
    void showLimitInIndicator();

    // Files and the shell (EditorFiles.cpp).
    void enterEditingState();
    void setSavingEnabled();
    void openCommand(Origin origin);
    void saveCommand(Origin origin);
    bool saveProblem();
    void fontCommand();
    void fontSetting(bool persistent);
    void applyFont(const QString& name, int printSize, bool writeFile);
    void setPrintFont(const QString& font);
    void exitCommand();
    bool confirmDiscardChanges(const QString& action);
    void writeSettings();
    void writeOwnSettings();
    void newFileCommand(Origin origin);

    // Pages (EditorPages.cpp).
    // Fills the grid and the page list with page index of the open problem, under heading.
    void showPage(int index, const QString& heading);
    void addPageCommand(Origin origin);
    void startBlankPage(int pageNumber);
    void registerPending(bool fromButton);

    // Cells (EditorCells.cpp).
    void setCell(int row, RowField kind, const QString& text);
    void checkLimit();
    void switchOn(int row, bool on);
    void writeBackWorkingPage();
    void moveCursor(CellPosition to);

    // Kanji panel and views (EditorKanji.cpp).
    void toggleView();
    void setNarrowView();
    void leaveWideView();
    void updateReferenceButtons();
    void enterArrangement();
    void leaveArrangement();

    bool placeKanji(const KanjiBrowser::Cell& cell);
    bool takeOutKanji(const QString& kanji);

    // Printing (EditorPrinting.cpp).
    PrintJob printJob(SheetKind kind, Origin origin) const;
    QString pdfNameFor(const PrintJob& job) const;
    // Which printer dialog comes before a print: the worksheets' (shown in the asking mode of
    // the printer setting), always, or none.
    enum class PrinterDialog { AsTheOptionsSay, Always, Never };
    // Prints the job, or shows it in the preview while that is ticked; false when a dialog or
    // the preview was closed without printing.
    bool printThroughDialogs(const PrintJob& job, PrinterDialog dialog);
    void printCommand(SheetKind kind, Origin origin);
    void exportPdfCommand();
    SheetInput printInput(int pageIndex, bool batch, Origin origin) const;
    void setTracing(bool on);

    // The blank paper windows (EditorPaper.cpp).
    QString manuscriptSettingsPath() const;

    // The kanji reference sheets (EditorReferenceSheets.cpp).
    void printPracticeBook();
    void printListTable();

    EditorDialogs& m_dialogs;
    PrintService* m_printService = nullptr;
    EditorEnvironment m_env;
    EditorState m_state;
    PageListModel m_pages{m_state};
    RowGridModel m_grid;
    PrintOptionsModel m_print{m_state};
    KanjiPanelModel m_kanji{m_state};
    ReferenceSheets m_referenceSheets;
    ManuscriptPaperModel m_manuscript;
    RuledPaperModel m_ruled;
    Problem m_problem;
    ProblemFileLock m_fileLock; // the open problem's file, which no other window may open
    int m_changeDepth = 0;
    std::optional<FocusTarget> m_pendingFocus;

    bool m_unsaved = false; // the problem holds changes no file has received
    bool m_closeConfirmed = false;
    bool m_fontPersistent = true; // "常時設定" rather than "一時設定"
    bool m_passReading = true;    // "パスする"
    bool m_printPreview = false;  // "印刷プレビュー": every print shows its pages first
    QString m_printFont;          // the font the working page prints with
    QString m_storedFontName;     // the font of the settings file
    QString m_dialogFileName;
    QString m_password;
    std::function<PrintJob()> m_lastJob; // what PDFに書き出す writes (the writing test before any)

    // The sentence pour-in window (EditorPourIn.cpp): its model; "流し込み" pours its text into
    // the destination cells of the ten rows, "本文消去" empties them. Either asks before it
    // overwrites a cell that holds text.
public:
    PourInModel& pourIn() { return m_pourIn; }
    void pourText();
    void eraseBody();

signals:
    void pourInWindowRequested();

private:
    void setPourDestination(const std::array<QString, kRowsPerPage>& texts);

    PourInModel m_pourIn;

    // The tutorial, the sample page, the help windows and the user guide (EditorTutorial.cpp).
public:
    const Tutorial& tutorial() const { return m_tutorial; }
    void tutorialButtonClicked();

signals:
    void dataHelpRequested();
    void buttonHelpRequested();
    void userGuideRequested();

private:
    void startTutorial();
    // After an open or a new problem: the tutorial's button and pointer go, its counter is 0.
    void hideTutorial();
    void showTutorialStep(const TutorialStep& step);
    void toggleSample();
    // A cell changed as typing changes it: written back and marked unsaved while a page is shown.
    void setCellAsTyped(int row, RowField kind, const QString& text);

    // Ends a running tutorial or sample: the teacher's problem comes back (Demonstration.h).
    void endDemonstration();
    bool sampleShown() const { return m_demonstration.sampleShown(); }

    Tutorial m_tutorial;
    Demonstration m_demonstration{{m_problem, m_unsaved, m_printFont, m_pages, m_grid, m_state}};

    // The deleted-row memory (EditorMemory.cpp): a click on a row-number cell deletes the row
    // into it, a click on a line of its list restores that row, its clear button empties it.
public:
    void deleteRow(int row);
    void restoreDeletedRow(int position);
    void clearDeletedRows();

private:
    void deleteAllRows();
    void moveRowIntoMemory(int row);
    void showDeletedRows();
    void copyDeletedRowsToClipboard();
    // Rows of the memory that no page of the open problem holds; the exit question names them.
    int rowsOnlyInMemory() const;

    DeletedRowMemory m_deletedRows;

    // The administrator gate and the raw data editor (EditorTools.cpp). "ファイル結合" and
    // "ファイル変更" open the password window on passwordGate(); its "OK" and its closing come
    // back here. The raw data editor's window opens on rawDataEditor() once
    // openRawDataEditor() has loaded the file of the main window.
public:
    PasswordGate& passwordGate() { return m_gate; }
    // "OK": true when the password window closes.
    bool confirmPassword();
    // The password window closed without "OK": a failed check.
    void cancelPassword();
    RawDataEditor& rawDataEditor() { return m_rawEditor; }
    // The file join tool, on the folder of the settings file.
    FileJoinModel& fileJoin() { return m_fileJoin; }
    void openRawDataEditor();
    // The raw data editor saved path; offers to reopen it when the main window has it open.
    void rawDataEditorSaved(const QString& path);

signals:
    void passwordWindowRequested();
    void joinToolRequested();
    void rawEditorRequested();

private:
    void openPasswordGate(MenuEntry tool);
    void closeGateRefused();
    // The file the main window shows, or empty for a new problem or none.
    QString openProblemPath() const;

    PasswordGate m_gate;
    RawDataEditor m_rawEditor;
    FileJoinModel m_fileJoin{QFileInfo(m_env.settingsPath).dir()};

    // Readings proposed where the input method gave none, ふりがな自動入力, and the check for
    // kanji the pupils have not learned yet (EditorReadings.cpp).
    // False, saying why once a run, when no reading can be proposed.
    bool readingsAvailable();
    // A word cell changed and the input method gave no reading: its reading cell gets the
    // proposal, marked until the teacher confirms or edits it.
    void proposeReadingFor(int row, RowField word);
    void fillReadingsCommand();
    void setTargetGrade(int grade);
    void refreshKanjiCheck();
    // Asks before a print that holds kanji the pupils have not learned, while 印刷前に確認 is
    // ticked; true when the print goes on.
    bool confirmUntaughtBeforePrint(bool batch);

    KanjiCheckModel m_kanjiCheck;
    bool m_readingsUnavailableTold = false;
    std::tuple<int, QString, QStringList> m_checkedPages; // what the page marks were made for
};

} // namespace kakitori
