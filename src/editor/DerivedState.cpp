/*
 * Recomputes, after each change, the parts of the editor state that depend on several controllers.
 * It reads the print options, the paper, file, row, reading and help controllers, and the undo
 * history. From these it writes tick marks, enabled flags, the length display and one toolbar
 * picture into the shared EditorState. Each radio group is set through tick, and every chosen
 * value lies in its group, so exactly one entry of each group is checked.
 */
#include "editor/DerivedState.h"

#include "data/Characters.h"
#include "editor/FileController.h"
#include "editor/HelpController.h"
#include "editor/PaperController.h"
#include "editor/PrintController.h"
#include "editor/ReadingController.h"
#include "editor/RowController.h"
#include "editor/UndoHistory.h"

namespace kakitori {

namespace {

// Checks chosen and clears every other entry of the group; a chosen entry outside the group would
// leave the whole group unchecked.
void tick(EditorState& s, std::initializer_list<MenuEntry> group, MenuEntry chosen)
{
    for (MenuEntry e : group)
        s.entry(e).checked = e == chosen;
}

} // namespace

void refreshDerivedState(EditorContext& ctx)
{
    using M = MenuEntry;
    EditorState& s = ctx.state;
    const PrintOptionsModel& print = ctx.printing->options();
    tick(s, {M::WritingFrameOn, M::WritingFrameOff},
         print.writingFrames() ? M::WritingFrameOn : M::WritingFrameOff);
    tick(s, {M::TracingOff, M::TracingOn}, print.tracing() ? M::TracingOn : M::TracingOff);
    tick(s, {M::SpacingNormal, M::SpacingNarrow},
         print.narrowSpacing() ? M::SpacingNarrow : M::SpacingNormal);
    s.entry(M::TwoSheetReading).checked = print.twoSheetReading();
    s.entry(M::AnswerKeys).checked = print.answerKeys();
    s.entry(M::StrokeOrder).checked = ctx.paper->strokeOrder();
    // Without the stroke order face the entry is disabled and given a tooltip, while its check
    // mark above is still taken from the paper controller.
    if (!ctx.env.faceInstalled(kStrokeOrderFace)) {
        s.entry(M::StrokeOrder).enabled = false;
        s.entry(M::StrokeOrder).tooltip =
            QStringLiteral("筆順の書体（KanjiStrokeOrders）がありません。fonts-kanjistrokeorders "
                           "パッケージを入れると使えます。");
    }
    s.entry(M::PrintPreview).checked = ctx.printing->printPreview();
    // 上書き保存 is offered wherever 名前を付けて保存 is.
    s.entry(M::SaveInPlace).enabled = s.entry(M::SaveFile).enabled;
    s.entry(M::Undo).enabled = ctx.history->canUndo();
    s.entry(M::Redo).enabled = ctx.history->canRedo();
    tick(s, {M::PrinterNormal, M::PrinterDirect},
         print.printerAsking() ? M::PrinterNormal : M::PrinterDirect);
    // Any limit other than 10 or 17 ticks Limit15, so a value of 12 shows as 15.
    tick(s, {M::Limit10, M::Limit15, M::Limit17},
         print.limitChoice() == 10   ? M::Limit10
         : print.limitChoice() == 17 ? M::Limit17
                                     : M::Limit15);
    tick(s, {M::FontPersistent, M::FontTemporary},
         ctx.files->fontPersistent() ? M::FontPersistent : M::FontTemporary);
    const KeyType keys = ctx.rows->keyType();
    tick(s, {M::KeysHard, M::KeysSoft, M::KeysDownOnly},
         keys == KeyType::Hard   ? M::KeysHard
         : keys == KeyType::Soft ? M::KeysSoft
                                 : M::KeysDownOnly);
    tick(s, {M::PassReading, M::NoPassReading},
         ctx.rows->passReading() ? M::PassReading : M::NoPassReading);
    s.entry(M::SampleDisplay).checked = ctx.help->sampleShown();
    // This relies on TargetGradeNone to TargetGrade6 standing in that order in MenuEntry, so grade
    // 3 reaches TargetGradeNone + 3, which is TargetGrade3.
    for (int grade = 0; grade <= 6; ++grade)
        s.entry(MenuEntry(static_cast<int>(M::TargetGradeNone) + grade)).checked =
            ctx.readings->targetGrade() == grade;
    s.entry(M::CheckBeforePrint).checked = ctx.readings->checkBeforePrint();
    ctx.readings->refreshKanjiCheck();
    s.entry(M::ArrangeGo).checked = s.arrangementMode;

    s.pageEditorShown = !s.arrangementMode;
    s.lengthShown = characterCount(s.arrangementMode ? s.arrangementText : s.editBoxText);
    // The marks follow the character count: 4 characters give 0 marks, 7 give 1 and 12 give 2. No
    // marks show while arrangement mode hides the page editor.
    s.lengthMarks = !s.pageEditorShown ? 0 : s.lengthShown >= 10 ? 2 : s.lengthShown >= 5 ? 1 : 0;
    s.button(Command::PrintReading).picture =
        print.twoSheetReading() ? ToolPicture::ReadingTwoSheet : ToolPicture::Reading;
}

} // namespace kakitori
