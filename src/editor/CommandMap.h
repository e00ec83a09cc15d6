#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace kakitori {

// Every entry of the main window's menu bar. Top-level menus are entries too, so a whole menu
// can be disabled; sub-menus hang below their parent entry.
enum class MenuEntry {
    FileMenu,
    OpenFile,
    NewFile,
    AddPage,
    SaveInPlace,
    SaveFile,
    PrintWriting,
    PrintPractice,
    PrintReading,
    PrintThree,
    PrintSentence,
    ExportPdf,
    Exit,
    ToolMenu,
    GradeChart,
    GradeChartShow,
    GradeChartHide,
    ManuscriptPaper,
    RuledPaper,
    SmallPrint,
    PrintOptionMenu,
    TwoSheetReading,
    WritingFrame,
    WritingFrameOn,
    WritingFrameOff,
    Tracing,
    TracingOff,
    TracingOn,
    ReadingSpacing,
    SpacingNormal,
    SpacingNarrow,
    BatchPrint,
    BatchAll,
    BatchCancel,
    KanaPosition,
    AnswerKeys,
    StrokeOrder,
    PrintPreview,
    EditToolMenu,
    JoinFiles,
    EditFileText,
    AutoReadings,
    Undo,
    Redo,
    OptionMenu,
    FontSetting,
    FontPersistent,
    FontTemporary,
    CursorKeys,
    KeysHard,
    KeysSoft,
    KeysDownOnly,
    PrinterSetting,
    PrinterNormal,
    PrinterDirect,
    TargetGrade,
    TargetGradeNone,
    TargetGrade1,
    TargetGrade2,
    TargetGrade3,
    TargetGrade4,
    TargetGrade5,
    TargetGrade6,
    CheckBeforePrint,
    FuriganaMenu,
    PassReading,
    NoPassReading,
    LimitMenu,
    Limit15,
    Limit10,
    Limit17,
    HelpMenu,
    Tutorial,
    SampleDisplay,
    DataHelp,
    ButtonHelp,
    UserGuide,
    VersionInfo,
    VersionName,
    VersionNumber,
    ArrangeMenu,
    ArrangeGo,
    ArrangeCancel,
    Count
};

constexpr int kMenuEntryCount = static_cast<int>(MenuEntry::Count);

// Every command of the menus and the toolbar. A command reached from both runs the same code;
// where the two differ, the origin says which one it came from.
enum class Command {
    Open,
    NewFile,
    AddPage,
    SaveInPlace,
    Save,
    PrintWriting,
    PrintPractice,
    PrintReading,
    PrintThree,
    PrintSentence,
    ExportPdf,
    Exit,
    KanjiPanel,
    HideKanjiPanel,
    ManuscriptPaper,
    RuledPaper,
    SmallPrint,
    TwoSheetReading,
    WritingFrameOn,
    WritingFrameOff,
    TracingOff,
    TracingOn,
    SpacingNormal,
    SpacingNarrow,
    BatchAll,
    BatchCancel,
    KanaPosition,
    AnswerKeys,
    StrokeOrder,
    PrintPreview,
    JoinFiles,
    EditFileText,
    FontPersistent,
    FontTemporary,
    KeysHard,
    KeysSoft,
    KeysDownOnly,
    PrinterNormal,
    PrinterDirect,
    PassReading,
    NoPassReading,
    Limit15,
    Limit10,
    Limit17,
    Tutorial,
    SampleDisplay,
    DataHelp,
    ButtonHelp,
    UserGuide,
    About,
    ArrangeGo,
    ArrangeCancel,
    Font,
    DeleteRows,
    Help,
    ListTable,
    PracticeBook,
    Publisher,
    PourIn,
    AutoReadings,
    TargetGradeNone,
    TargetGrade1,
    TargetGrade2,
    TargetGrade3,
    TargetGrade4,
    TargetGrade5,
    TargetGrade6,
    CheckBeforePrint,
    Undo,
    Redo,
    Count
};

constexpr int kCommandCount = static_cast<int>(Command::Count);

enum class Origin { Toolbar, Menu };

// The pupils' grade a 対象学年 command chooses (0 for none), or nothing for another command.
std::optional<int> targetGradeOf(Command command);

// The commands that print, offered once there is something to print.
inline constexpr Command kPrintCommands[] = {Command::PrintThree,    Command::PrintWriting,
                                             Command::PrintPractice, Command::PrintReading,
                                             Command::PrintSentence, Command::ExportPdf};

// The most key sequences one entry answers to.
constexpr int kMaxShortcuts = 2;

// One entry of the menus with everything the window needs to build it. The entries are the one
// table between menu entries and commands: the command of an entry and the entry of a command
// are both read from it.
struct MenuEntryInfo {
    MenuEntry entry;
    MenuEntry parent; // MenuEntry::Count for a top-level menu
    const char16_t* text;
    Command command;        // Command::Count for a menu that only opens
    bool checkable = false; // shows a tick mark while the editor's state says it is chosen
    // Key sequences in Qt's portable text ("Ctrl+Shift+Z"), the first the one the menu shows;
    // nullptr where there are fewer.
    std::array<const char*, kMaxShortcuts> shortcuts{};
};

// In menu order, which is the order of MenuEntry: each entry follows its parent, and the
// entries of a menu stand in the order it shows them.
std::span<const MenuEntryInfo> menuEntries();
const MenuEntryInfo& menuEntryInfo(MenuEntry entry);
// The text the menu shows for an entry: the table's, with the build's version after バージョン.
QString menuEntryText(const MenuEntryInfo& info);

// The command a menu entry runs; nothing for a menu that only opens.
std::optional<Command> commandOfMenuEntry(MenuEntry entry);
// The entry of the menus that runs a command (the first, where two do); nothing for a command
// of the toolbar only.
std::optional<MenuEntry> menuEntryOf(Command command);

enum class ToolPicture {
    None,
    Open,
    New,
    AddPage,
    Save,
    Writing,
    Practice,
    Reading,
    ReadingTwoSheet,
    ThreeSheets,
    Sentence,
    KanjiSingle,
    KanjiWide,
    Manuscript,
    Font,
    DeleteRows,  // button 17 while the deleted-row memory holds a row
    MemoryEmpty, // button 17 while the memory is empty
    Help,
    Exit,
    ListTable,
    PracticeBook,
    Publisher,
    PourIn
};

// The toolbar: 27 places numbered 1..27 from the left; some are separators.
constexpr int kToolbarPlaces = 27;

struct ToolButtonInfo {
    int index;               // the place on the toolbar
    Command command;         // Command::Count for a separator
    const char16_t* tooltip; // nullptr for a separator
    ToolPicture picture;     // the picture at start
    // The key that presses the button, in Qt's portable text; nullptr for none. The key runs the
    // button's command as a click does, so it works while the button shows and is enabled.
    const char* shortcut = nullptr;
};

// The toolbar from left to right, separators included.
std::span<const ToolButtonInfo> toolButtons();
// The toolbar button of a command; nothing for a command of the menus only.
const ToolButtonInfo* toolButtonOf(Command command);

} // namespace kakitori
