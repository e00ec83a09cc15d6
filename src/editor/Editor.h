#pragma once

#include "editor/CommandRouting.h"
#include "editor/EditorContext.h"
#include "editor/FileController.h"
#include "editor/HelpController.h"
#include "editor/KanjiController.h"
#include "editor/MemoryController.h"
#include "editor/PageController.h"
#include "editor/PaperController.h"
#include "editor/PourInController.h"
#include "editor/PrintController.h"
#include "editor/ReadingController.h"
#include "editor/RowController.h"
#include "editor/ToolController.h"
#include "editor/UndoHistory.h"

#include <QObject>

namespace kakitori {

// The main window as a model. Widgets show state() and forward user events here; each event is
// routed to the controller of its area, runs its whole flow, and then changed() goes out once.
// A flow that changed the open problem leaves one undo step.
class Editor : public QObject {
    Q_OBJECT

public:
    Editor(EditorDialogs& dialogs, CellMeasure measure, EditorEnvironment environment,
           QObject* parent = nullptr);

    // The printer; without one the print commands do nothing.
    void setPrintService(PrintService* service) { m_printing.setPrintService(service); }

    const EditorState& state() const { return m_ctx.state; }
    const Problem& problem() const { return m_ctx.problem; }
    const PrintOptionsModel& printOptions() const { return m_printing.options(); }
    const KanjiBrowser& kanjiBrowser() const { return m_kanji.browser(); }
    // The font the working page prints with (the status bar shows it).
    const QString& printFont() const { return m_ctx.printFont(); }
    int characterLimit() const { return m_printing.characterLimit(); }
    bool hasUnsavedChanges() const { return m_history.unsaved(); }
    bool wordChanged() const { return m_rows.wordChanged(); }
    bool downOnlyPad() const { return m_rows.downOnlyPad(); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

    // Start-up: reads the settings file and lays the window out.
    void startUp();

    // A command of the menus or the toolbar; nothing when its entry or button is disabled.
    void run(Command command, Origin origin);
    // 元に戻す and やり直し: the page where the change was made is shown with it.
    void undo();
    void redo();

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

    // The blank paper windows (PaperController).
    ManuscriptPaperModel& manuscriptPaper() { return m_paper.manuscriptPaper(); }
    void openManuscriptPaper();
    RuledPaperModel& ruledPaper() { return m_paper.ruledPaper(); }
    bool printManuscriptPaper(PaperButton button);
    void printRuledPaper();
    void manuscriptPaperClosed();

    // The sentence pour-in window (PourInController).
    PourInModel& pourIn() { return m_pourIn.pourIn(); }
    void pourText();
    void eraseBody();

    // The tutorial (HelpController).
    const Tutorial& tutorial() const { return m_help.tutorial(); }
    void tutorialButtonClicked();

    // The deleted-row memory (MemoryController).
    void deleteRow(int row);
    void restoreDeletedRow(int position);
    void clearDeletedRows();

    // The administrator gate, the raw data editor and the file join tool (ToolController).
    PasswordGate& passwordGate() { return m_tools.passwordGate(); }
    bool confirmPassword();
    void cancelPassword();
    RawDataEditor& rawDataEditor() { return m_tools.rawDataEditor(); }
    FileJoinModel& fileJoin() { return m_tools.fileJoin(); }
    void openRawDataEditor();
    void rawDataEditorSaved(const QString& path);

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
    void pourInWindowRequested();
    void dataHelpRequested();
    void buttonHelpRequested();
    void userGuideRequested();
    void passwordWindowRequested();
    void joinToolRequested();
    void rawEditorRequested();

private:
    // Every public method holds one: when the outermost one ends, the change of the open problem
    // it made is recorded for undo, the state derived from the controllers is brought up to date
    // and changed() goes out once. Typing into one cell passes its burst, so the keys of one
    // edit are undone together.
    class ChangeScope {
    public:
        explicit ChangeScope(Editor& editor, std::optional<TypingBurst> burst = std::nullopt);
        ~ChangeScope();

    private:
        Editor& m_editor;
        CellPosition m_cell; // where the cursor was when the flow began
        int m_page;
    };

    bool isEnabled(Command command, Origin origin) const;
    EditSnapshot snapshot() const;
    void restore(const EditSnapshot& snapshot);
    void windowRequested(WindowRequest request);

    EditorContext m_ctx;
    UndoHistory m_history{[this](const EditSnapshot& s) { restore(s); }};
    FileController m_files{m_ctx};
    PageController m_pages{m_ctx};
    RowController m_rows;
    MemoryController m_memory{m_ctx};
    PrintController m_printing{m_ctx};
    PaperController m_paper{m_ctx};
    KanjiController m_kanji{m_ctx};
    ReadingController m_readings{m_ctx};
    ToolController m_tools{m_ctx};
    HelpController m_help{m_ctx};
    PourInController m_pourIn{m_ctx};

    int m_changeDepth = 0;
    std::optional<EditSnapshot> m_before; // the open problem as the outermost flow found it
    std::optional<TypingBurst> m_burst;
    int m_typingVisit = 0;
    std::optional<FocusTarget> m_pendingFocus;
};

} // namespace kakitori
