/*
 * Turns each command of the menus and the toolbar into one call on the controller of its area,
 * reached through the pointers the EditorContext holds, or into a window request that the
 * context's request callback hands back to the shell. The origin goes only to the calls that
 * behave differently for the toolbar and the menus, and to the one case that picks a window by it.
 * Paired commands such as on and off, or persistent and temporary, share one call with a flag. The
 * print options all go to a single entry point that receives the command itself.
 */
#include "editor/CommandRouting.h"

#include "data/ProgramInfo.h"
#include "editor/FileController.h"
#include "editor/HelpController.h"
#include "editor/KanjiController.h"
#include "editor/MemoryController.h"
#include "editor/PageController.h"
#include "editor/PaperController.h"
#include "editor/PrintController.h"
#include "editor/ReadingController.h"
#include "editor/RowController.h"
#include "editor/ToolController.h"

namespace kakitori {

QString aboutText()
{
    // The program name and version come first, separated by an ideographic space, then a blank
    // line and the credit lines of the readings; the version is read from programVersion at each
    // call.
    return kProgramName + QStringLiteral("　バージョン ") + programVersion() +
           QStringLiteral(
               "\n\n"
               "漢字の読みは KANJIDIC2 によります。\n"
               "KANJIDIC2 © Electronic Dictionary Research and Development Group (EDRDG), "
               "CC BY-SA 4.0 (https://creativecommons.org/licenses/by-sa/4.0/)\n"
               "熟字訓・当て字の読みは常用漢字表（平成22年内閣告示第2号）の付表によります。");
}

void routeCommand(EditorContext& ctx, Command command, Origin origin)
{
    using C = Command;
    // The switch has no default, so a command added to Command without a case here can be caught
    // by compilers that warn on unhandled enumerators.
    switch (command) {
    case C::Open:
        ctx.files->openCommand(origin);
        break;
    case C::NewFile:
        ctx.files->newFileCommand(origin);
        break;
    case C::AddPage:
        ctx.pages->addPageCommand(origin);
        break;
    case C::Save:
        ctx.files->saveCommand(origin);
        break;
    case C::SaveInPlace:
        ctx.files->saveInPlaceCommand();
        break;
    // Editor::run sends Undo and Redo to its own undo and redo instead of calling here, so these
    // cases only keep the switch complete.
    case C::Undo: // the editor's own: a step of its history
    case C::Redo:
        break;
    case C::PrintWriting:
        ctx.printing->printCommand(SheetKind::Writing, origin);
        break;
    case C::PrintPractice:
        ctx.printing->printCommand(SheetKind::Practice, origin);
        break;
    case C::PrintReading:
        ctx.printing->printCommand(SheetKind::Reading, origin);
        break;
    case C::PrintThree:
        ctx.printing->printCommand(SheetKind::Three, origin);
        break;
    case C::PrintSentence:
        ctx.printing->printCommand(SheetKind::Sentence, origin);
        break;
    case C::ExportPdf:
        ctx.printing->exportPdfCommand();
        break;
    case C::Exit:
        ctx.files->exitCommand();
        break;
    case C::KanjiPanel:
        ctx.kanji->toggleView();
        break;
    case C::HideKanjiPanel:
        ctx.kanji->hidePanel();
        break;
    case C::Font:
        ctx.files->fontCommand();
        break;
    case C::FontPersistent:
    case C::FontTemporary:
        // Both choices share one call, with true for FontPersistent and false for FontTemporary.
        ctx.files->fontSetting(command == C::FontPersistent);
        break;
    case C::KeysHard:
        ctx.rows->setKeyType(KeyType::Hard);
        break;
    case C::KeysSoft:
        ctx.rows->setKeyType(KeyType::Soft);
        break;
    case C::KeysDownOnly:
        ctx.rows->setKeyType(KeyType::DownOnly);
        break;
    case C::PassReading:
    case C::NoPassReading:
        ctx.rows->setPassReading(command == C::PassReading);
        break;
    case C::Limit10:
    case C::Limit15:
    case C::Limit17:
    case C::SpacingNormal:
    case C::SpacingNarrow:
    case C::WritingFrameOn:
    case C::WritingFrameOff:
    case C::TracingOff:
    case C::TracingOn:
    case C::TwoSheetReading:
    case C::AnswerKeys:
    case C::PrintPreview:
    case C::PrinterNormal:
    case C::PrinterDirect:
        // The print controller receives the command itself and tells these options apart.
        ctx.printing->runOption(command);
        break;
    case C::StrokeOrder:
        ctx.paper->toggleStrokeOrder();
        break;
    // From the menu the same command opens only the manuscript window; RuledPaper has its own
    // case.
    case C::ManuscriptPaper: // toolbar 13 opens both paper windows
        ctx.request(origin == Origin::Toolbar ? WindowRequest::PaperWindows
                                              : WindowRequest::ManuscriptPaperWindow);
        break;
    case C::RuledPaper:
        ctx.request(WindowRequest::RuledPaperWindow);
        break;
    case C::PracticeBook:
        ctx.paper->printPracticeBook();
        break;
    case C::ListTable:
        ctx.paper->printListTable();
        break;
    case C::BatchAll:
    case C::BatchCancel:
        ctx.pages->setBatchMark(command == C::BatchAll);
        break;
    case C::KanaPosition:
        ctx.request(WindowRequest::KanaWindow);
        break;
    case C::Publisher:
        ctx.request(WindowRequest::PublisherWindow);
        break;
    case C::PourIn:
        ctx.request(WindowRequest::PourInWindow);
        break;
    case C::ArrangeGo:
        ctx.kanji->enterArrangement();
        break;
    case C::ArrangeCancel:
        ctx.kanji->leaveArrangement();
        break;
    case C::DeleteRows:
        ctx.memory->deleteAllRows();
        break;
    case C::JoinFiles:
    case C::EditFileText:
        // Both tools go through the password gate first, which is given the menu entry of the tool
        // that was asked for.
        ctx.tools->openPasswordGate(command == C::JoinFiles ? MenuEntry::JoinFiles
                                                            : MenuEntry::EditFileText);
        break;
    case C::AutoReadings:
        ctx.readings->fillReadingsCommand();
        break;
    case C::TargetGradeNone:
    case C::TargetGrade1:
    case C::TargetGrade2:
    case C::TargetGrade3:
    case C::TargetGrade4:
    case C::TargetGrade5:
    case C::TargetGrade6:
        // The dereference relies on targetGradeOf giving a grade for each of these seven commands;
        // TargetGradeNone passes 0.
        ctx.readings->setTargetGrade(*targetGradeOf(command));
        break;
    case C::CheckBeforePrint:
        ctx.readings->toggleCheckBeforePrint();
        break;
    case C::About:
        ctx.dialogs.inform(QStringLiteral("バージョン情報"), aboutText(),
                           EditorDialogs::Icon::Information);
        break;
    case C::Tutorial:
        ctx.help->startTutorial();
        break;
    case C::SampleDisplay:
        ctx.help->toggleSample();
        break;
    case C::DataHelp:
        ctx.request(WindowRequest::DataHelp);
        break;
    case C::ButtonHelp:
    // The toolbar's help button and the menu's button help open the same window.
    case C::Help:
        ctx.request(WindowRequest::ButtonHelp);
        break;
    case C::UserGuide:
        ctx.request(WindowRequest::UserGuide);
        break;
    case C::SmallPrint: // an entry of ツール that does nothing when chosen
    // Count is not a command, so nothing is done for it.
    case C::Count:
        break;
    }
}

} // namespace kakitori
