// QtPrintService's preview: a batch of many pages shows its progress while the preview
// draws them, with a button that cancels the pages not yet drawn.
#include "ui/QtPrintService.h"

#include "EditorFixture.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

using namespace kakitori;

TEST(QtPrintService, ABatchPreviewShowsItsProgressAndCanBeCancelled)
{
    QWidget window;
    ScriptedDialogs dialogs;
    QtPrintService printer(&window, dialogs);
    int drawn = 0;
    bool progressShown = false;
    PrintJob job;
    job.kind = SheetKind::Writing;
    job.batch = true;
    job.pageCount = 1000;
    job.loadPage = [&](int) {
        ++drawn;
        if (auto* progress = window.findChild<QProgressDialog*>()) {
            progressShown = true;
            if (drawn == 5)
                progress->cancel(); // the teacher presses キャンセル
        }
        SheetInput in;
        in.font = QStringLiteral("@ＭＳ 明朝");
        return in;
    };
    // Close the preview once it is up.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w))
                preview->reject();
    });
    EXPECT_FALSE(printer.printFromPreview(job));
    EXPECT_TRUE(progressShown);
    EXPECT_GE(drawn, 5);
    EXPECT_LT(drawn, 1000) << "a cancel stops the pages not yet drawn";
}
