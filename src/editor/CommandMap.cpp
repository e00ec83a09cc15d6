/*
 * Builds the program's menus and toolbar as compile-time tables and answers lookups on them.
 * `kMenu` has one row per `MenuEntry`, giving its parent, text, command, whether it ticks and up
 * to `kMaxShortcuts` keys. `kToolbar` has one row per toolbar place, and a row whose command is
 * `Count` is a separator. The `static_assert`s reject a build whose tables break their rules. The
 * rules are: rows in enum order, ticks and keys only on commands, no key given twice, and each
 * command reachable with at most one button. Because of the order rule, `menuEntryInfo` can index
 * `kMenu` directly by enum value.
 */
#include "editor/CommandMap.h"

#include "data/ProgramInfo.h"

namespace kakitori {

namespace {

using M = MenuEntry;
using C = Command;
// As a parent, this marks a top-level menu. In `kEntryOfCommand`, it marks a command that no menu
// entry runs.
constexpr M kTop = M::Count;
constexpr bool kTicks = true;
constexpr bool kNoTick = false;

// A row whose command is `Count` opens a submenu. `VersionName` and `VersionNumber` both run
// `About`.
constexpr MenuEntryInfo kMenu[] = {
    {M::FileMenu, kTop, u"ファイル", C::Count},
    {M::OpenFile, M::FileMenu, u"ファイルの呼出", C::Open, kNoTick, {"Ctrl+O"}},
    {M::NewFile, M::FileMenu, u"新規作成", C::NewFile, kNoTick, {"Ctrl+N"}},
    {M::AddPage, M::FileMenu, u"白紙ページ追加", C::AddPage},
    {M::SaveInPlace, M::FileMenu, u"上書き保存", C::SaveInPlace, kNoTick, {"Ctrl+S"}},
    {M::SaveFile, M::FileMenu, u"名前を付けて保存…", C::Save, kNoTick, {"Ctrl+Shift+S"}},
    {M::PrintWriting, M::FileMenu, u"印刷‐書き方", C::PrintWriting},
    {M::PrintPractice, M::FileMenu, u"印刷‐練習", C::PrintPractice},
    {M::PrintReading, M::FileMenu, u"印刷‐読み方", C::PrintReading},
    {M::PrintThree, M::FileMenu, u"３票一括印刷", C::PrintThree},
    {M::PrintSentence, M::FileMenu, u"印刷-文作り", C::PrintSentence},
    {M::ExportPdf, M::FileMenu, u"PDFに書き出す…", C::ExportPdf},
    {M::Exit, M::FileMenu, u"終了", C::Exit, kNoTick, {"Ctrl+Q"}},

    {M::ToolMenu, kTop, u"ツール表示", C::Count},
    {M::GradeChart, M::ToolMenu, u"学年配当表", C::Count},
    {M::GradeChartShow, M::GradeChart, u"表示する", C::KanjiPanel, kTicks},
    {M::GradeChartHide, M::GradeChart, u"表示しない", C::HideKanjiPanel, kTicks},
    {M::ManuscriptPaper, M::ToolMenu, u"原稿用紙作成", C::ManuscriptPaper},
    {M::RuledPaper, M::ToolMenu, u"横罫線用紙作成", C::RuledPaper},
    {M::SmallPrint, M::ToolMenu, u"小粒（小テスト用）表示", C::SmallPrint},

    {M::PrintOptionMenu, kTop, u"印刷オプション", C::Count},
    {M::TwoSheetReading, M::PrintOptionMenu, u"読み方２枚１組", C::TwoSheetReading, kTicks},
    {M::WritingFrame, M::PrintOptionMenu, u"書き方（書き取り枠）", C::Count},
    {M::WritingFrameOn, M::WritingFrame, u"あり（ふりがなと枠）", C::WritingFrameOn, kTicks},
    {M::WritingFrameOff, M::WritingFrame, u"なし（ふりがなだけ）", C::WritingFrameOff, kTicks},
    {M::Tracing, M::PrintOptionMenu, u"練習（なぞり書き）", C::Count},
    {M::TracingOff, M::Tracing, u"なし（手本と空白）", C::TracingOff, kTicks},
    {M::TracingOn, M::Tracing, u"あり（手本となぞり書き）", C::TracingOn, kTicks},
    {M::ReadingSpacing, M::PrintOptionMenu, u"読み方（印刷文字間）", C::Count},
    {M::SpacingNormal, M::ReadingSpacing, u"普通", C::SpacingNormal, kTicks},
    {M::SpacingNarrow, M::ReadingSpacing, u"狭い", C::SpacingNarrow, kTicks},
    {M::BatchPrint, M::PrintOptionMenu, u"一括印刷", C::Count},
    {M::BatchAll, M::BatchPrint, u"見出しの全てを印刷", C::BatchAll},
    {M::BatchCancel, M::BatchPrint, u"キャンセル", C::BatchCancel},
    {M::KanaPosition, M::PrintOptionMenu, u"かな印字位置調整", C::KanaPosition},
    {M::AnswerKeys, M::PrintOptionMenu, u"解答も印刷", C::AnswerKeys, kTicks},
    {M::StrokeOrder, M::PrintOptionMenu, u"筆順を表示", C::StrokeOrder, kTicks},
    {M::PrintPreview, M::PrintOptionMenu, u"印刷プレビュー", C::PrintPreview, kTicks},

    {M::EditToolMenu, kTop, u"編集機能", C::Count},
    {M::JoinFiles, M::EditToolMenu, u"ファイル結合", C::JoinFiles, kTicks},
    {M::EditFileText, M::EditToolMenu, u"ファイル変更", C::EditFileText, kTicks},
    {M::AutoReadings, M::EditToolMenu, u"ふりがな自動入力", C::AutoReadings},
    {M::Undo, M::EditToolMenu, u"元に戻す", C::Undo, kNoTick, {"Ctrl+Z"}},
    {M::Redo, M::EditToolMenu, u"やり直し", C::Redo, kNoTick, {"Ctrl+Y", "Ctrl+Shift+Z"}},

    {M::OptionMenu, kTop, u"オプション", C::Count},
    {M::FontSetting, M::OptionMenu, u"フォント設定", C::Count},
    {M::FontPersistent, M::FontSetting, u"常時設定", C::FontPersistent, kTicks},
    {M::FontTemporary, M::FontSetting, u"一時設定", C::FontTemporary, kTicks},
    {M::CursorKeys, M::OptionMenu, u"十字キー設定", C::Count},
    {M::KeysHard, M::CursorKeys, u"ハードタイプ", C::KeysHard, kTicks},
    {M::KeysSoft, M::CursorKeys, u"ソフトタイプ", C::KeysSoft, kTicks},
    {M::KeysDownOnly, M::CursorKeys, u"↓のみ移動", C::KeysDownOnly, kTicks},
    {M::PrinterSetting, M::OptionMenu, u"プリンター設定", C::Count},
    {M::PrinterNormal, M::PrinterSetting, u"通常のプリンター", C::PrinterNormal, kTicks},
    {M::PrinterDirect, M::PrinterSetting, u"設定変更", C::PrinterDirect, kTicks},
    {M::TargetGrade, M::OptionMenu, u"対象学年", C::Count},
    {M::TargetGradeNone, M::TargetGrade, u"なし", C::TargetGradeNone, kTicks},
    {M::TargetGrade1, M::TargetGrade, u"１年", C::TargetGrade1, kTicks},
    {M::TargetGrade2, M::TargetGrade, u"２年", C::TargetGrade2, kTicks},
    {M::TargetGrade3, M::TargetGrade, u"３年", C::TargetGrade3, kTicks},
    {M::TargetGrade4, M::TargetGrade, u"４年", C::TargetGrade4, kTicks},
    {M::TargetGrade5, M::TargetGrade, u"５年", C::TargetGrade5, kTicks},
    {M::TargetGrade6, M::TargetGrade, u"６年", C::TargetGrade6, kTicks},
    {M::CheckBeforePrint, M::OptionMenu, u"印刷前に確認", C::CheckBeforePrint, kTicks},

    {M::FuriganaMenu, kTop, u"ふりがなパス", C::Count},
    {M::PassReading, M::FuriganaMenu, u"パスする", C::PassReading, kTicks},
    {M::NoPassReading, M::FuriganaMenu, u"パスしない", C::NoPassReading, kTicks},

    {M::LimitMenu, kTop, u"文字数アラーム", C::Count},
    {M::Limit15, M::LimitMenu, u"１５字", C::Limit15, kTicks},
    {M::Limit10, M::LimitMenu, u"１０字", C::Limit10, kTicks},
    {M::Limit17, M::LimitMenu, u"１７字", C::Limit17, kTicks},

    {M::HelpMenu, kTop, u"ヘルプ（使い方）", C::Count},
    {M::Tutorial, M::HelpMenu, u"チュートリアル", C::Tutorial},
    {M::SampleDisplay, M::HelpMenu, u"サンプル表示", C::SampleDisplay, kTicks},
    {M::DataHelp, M::HelpMenu, u"データ作成の説明", C::DataHelp},
    {M::ButtonHelp, M::HelpMenu, u"ボタンの説明", C::ButtonHelp},
    {M::UserGuide, M::HelpMenu, u"使い方ガイド", C::UserGuide, kNoTick, {"F1"}},
    {M::VersionInfo, M::HelpMenu, u"バージョン情報", C::Count},
    {M::VersionName, M::VersionInfo, u"かきとり", C::About},
    {M::VersionNumber, M::VersionInfo, u"バージョン", C::About},

    {M::ArrangeMenu, kTop, u"くみたて坊", C::Count},
    {M::ArrangeGo, M::ArrangeMenu, u"Go", C::ArrangeGo, kTicks},
    {M::ArrangeCancel, M::ArrangeMenu, u"Cancel", C::ArrangeCancel},
};
// This fails the build if a `MenuEntry` is added without a row here, or a row without an entry.
static_assert(std::size(kMenu) == kMenuEntryCount);

// A pass over `kMenu` therefore meets every parent before its children.
constexpr bool menuInEntryOrder()
{
    for (int i = 0; i < kMenuEntryCount; ++i) {
        const MenuEntryInfo& info = kMenu[i];
        if (static_cast<int>(info.entry) != i)
            return false;
        // A parent's index must be smaller than the child's; top-level menus, whose parent is
        // `kTop`, are exempt.
        if (info.parent != kTop && static_cast<int>(info.parent) >= i)
            return false;
    }
    return true;
}
static_assert(menuInEntryOrder(), "the menu lists MenuEntry in order, each after its parent");

// Only an entry that runs a command ticks or answers to keys; a menu that opens does neither.
constexpr bool onlyCommandsTickOrHaveKeys()
{
    for (const MenuEntryInfo& info : kMenu)
        if (info.command == C::Count && (info.checkable || info.shortcuts[0]))
            return false;
    return true;
}
static_assert(onlyCommandsTickOrHaveKeys());

// This compares two C strings. The loop stops at the first difference or at the end of `a`, and
// the strings are equal only if both end there. For example, "Ctrl+Z" and "Ctrl+Y" differ at the
// last character.
constexpr bool sameKey(const char* a, const char* b)
{
    for (; *a && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}

// Qt runs neither of two actions that answer to one key.
constexpr bool noKeyTwice(std::span<const char* const> keys)
{
    // Every pair is compared once; the cost is quadratic but paid at compile time only.
    for (size_t i = 0; i < keys.size(); ++i)
        for (size_t j = i + 1; j < keys.size(); ++j)
            if (sameKey(keys[i], keys[j]))
                return false;
    return true;
}

// The first entry of the menus that runs each command; MenuEntry::Count for the toolbar's own.
constexpr auto kEntryOfCommand = [] {
    // The first row that runs a command wins. `About` therefore maps to `VersionName`, which
    // precedes `VersionNumber`. Commands reached only from the toolbar keep `kTop`.
    std::array<MenuEntry, kCommandCount> entries{};
    entries.fill(kTop);
    for (const MenuEntryInfo& info : kMenu)
        if (info.command != C::Count && entries[static_cast<int>(info.command)] == kTop)
            entries[static_cast<int>(info.command)] = info.entry;
    return entries;
}();

using P = ToolPicture;

// The columns are the place number, the command, the text, the picture and an optional key. Of
// these rows, only `PrintWriting` has a key (Ctrl+P).
constexpr ToolButtonInfo kToolbar[] = {
    {1, C::Open, u"ファイルを開く", P::Open},
    {2, C::NewFile, u"新規作成", P::New},
    {3, C::AddPage, u"白紙ページ追加", P::AddPage},
    {4, C::Save, u"保存", P::Save},
    {5, C::Count, nullptr, P::None},
    {6, C::PrintWriting, u"書き方", P::Writing, "Ctrl+P"},
    {7, C::PrintPractice, u"練習", P::Practice},
    {8, C::PrintReading, u"読み方", P::Reading},
    {9, C::PrintThree, u"３票一括印刷", P::ThreeSheets},
    {10, C::PrintSentence, u"文作り", P::Sentence},
    {11, C::Count, nullptr, P::None},
    {12, C::KanjiPanel, u"単漢字表示", P::KanjiSingle},
    {13, C::ManuscriptPaper, u"原稿用紙", P::Manuscript},
    {14, C::Count, nullptr, P::None},
    {15, C::Font, u"フォント設定", P::Font},
    {16, C::Count, nullptr, P::None},
    {17, C::DeleteRows, u"表示項目全削除", P::MemoryEmpty},
    {18, C::Count, nullptr, P::None},
    {19, C::Help, u"ヘルプ", P::Help},
    {20, C::Count, nullptr, P::None},
    {21, C::Exit, u"終了", P::Exit},
    {22, C::Count, nullptr, P::None},
    {23, C::ListTable, u"一覧表印刷", P::ListTable},
    {24, C::PracticeBook, u"漢字練習帳", P::PracticeBook},
    {25, C::Publisher, u"教科書会社選択", P::Publisher},
    {26, C::Count, nullptr, P::None},
    {27, C::PourIn, u"文章の流し込み", P::PourIn},
};
// One row per toolbar place; a place added to one side only fails the build.
static_assert(std::size(kToolbar) == kToolbarPlaces);

constexpr auto kKeys = [] {
    // The array is sized for every menu shortcut slot plus one per button, so `n` cannot run past
    // it. Empty slots are copied as null pointers.
    std::array<const char*, kMenuEntryCount * kMaxShortcuts + kToolbarPlaces> keys{};
    size_t n = 0;
    for (const MenuEntryInfo& info : kMenu)
        for (const char* key : info.shortcuts)
            keys[n++] = key;
    for (const ToolButtonInfo& info : kToolbar)
        keys[n++] = info.shortcut;
    // The pair holds the collected slots and how many were filled.
    return std::pair(keys, n);
}();
static_assert(
    [] {
        // Null slots are removed before comparing, because `sameKey` reads through both pointers.
        std::array<const char*, kKeys.first.size()> given{};
        size_t n = 0;
        for (size_t i = 0; i < kKeys.second; ++i)
            if (kKeys.first[i])
                given[n++] = kKeys.first[i];
        return noKeyTwice(std::span(given.data(), n));
    }(),
    "no key runs two entries or buttons");

// Every command is reached from the menus or from the toolbar, and from at most one button.
constexpr bool everyCommandReached()
{
    // Each command is checked against both tables.
    for (int c = 0; c < kCommandCount; ++c) {
        int buttons = 0;
        for (const ToolButtonInfo& info : kToolbar)
            buttons += static_cast<int>(info.command) == c;
        // The check fails for a command with two buttons, or with no button and no menu entry.
        if (buttons > 1 || (buttons == 0 && kEntryOfCommand[c] == kTop))
            return false;
    }
    return true;
}
static_assert(everyCommandReached());

} // namespace

std::span<const MenuEntryInfo> menuEntries()
{
    // The span covers the whole table in enum order, parents before children.
    return kMenu;
}

QString menuEntryText(const MenuEntryInfo& info)
{
    const QString text = QString::fromUtf16(info.text);
    // Only the version entry gets a full-width space and the program's version appended to its
    // text.
    return info.entry == MenuEntry::VersionNumber ? text + u'　' + programVersion() : text;
}

std::optional<int> targetGradeOf(Command command)
{
    // The grade is the offset from `TargetGradeNone`, which relies on the seven grade commands
    // being consecutive in `Command`. `TargetGradeNone` gives 0, `TargetGrade3` gives 3, and any
    // other command falls outside 0..6 and gives nothing.
    const int grade = static_cast<int>(command) - static_cast<int>(Command::TargetGradeNone);
    if (grade < 0 || grade > 6)
        return std::nullopt;
    return grade;
}

const MenuEntryInfo& menuEntryInfo(MenuEntry entry)
{
    const int index = static_cast<int>(entry);
    // A value outside the table yields row 0, the file menu, rather than failing.
    return index >= 0 && index < kMenuEntryCount ? kMenu[index] : kMenu[0];
}

std::span<const ToolButtonInfo> toolButtons()
{
    return kToolbar;
}

const ToolButtonInfo* toolButtonOf(Command command)
{
    // The search is linear and returns the first matching place.
    for (const ToolButtonInfo& info : kToolbar)
        if (info.command == command)
            return &info;
    return nullptr;
}

std::optional<Command> commandOfMenuEntry(MenuEntry entry)
{
    const Command command = menuEntryInfo(entry).command;
    // `Count` here means the entry opens a submenu rather than running a command.
    return command == Command::Count ? std::nullopt : std::optional(command);
}

std::optional<MenuEntry> menuEntryOf(Command command)
{
    const int index = static_cast<int>(command);
    // Both out-of-range values and commands reached only from the toolbar give nothing.
    if (index < 0 || index >= kCommandCount || kEntryOfCommand[index] == kTop)
        return std::nullopt;
    return kEntryOfCommand[index];
}

} // namespace kakitori
