/*
 * Writes a print job to a PDF file. The path is the name the printer dialog gave, or else the one
 * a save dialog chooses.
 */
#include "editor/PdfOutput.h"

#include <QFileInfo>

namespace kakitori {

bool writeJobAsPdf(PrintService& printer, EditorDialogs& dialogs, const PrintJob& job,
                   const QString& proposedName, const QString& named)
{
    QString path = named;
    if (path.isEmpty()) {
        const auto chosen =
            dialogs.chooseFileToSave(proposedName, QStringLiteral("PDFファイル(*.pdf) (*.pdf)"));
        // Cancelling the save dialog returns false before anything is written.
        if (!chosen)
            return false;
        path = *chosen;
    } else if (QFileInfo::exists(path) &&
               !dialogs.ask(QStringLiteral("確認メッセージ"),
                            QStringLiteral("「%1」はもうあります。上書きしますか？")
                                .arg(QFileInfo(path).fileName()),
                            EditorDialogs::Icon::Question)) {
        return false;
    }
    // exportPdf reports failure as a non-empty message, which is shown as a warning.
    if (const QString error = printer.exportPdf(job, path); !error.isEmpty()) {
        dialogs.inform(QStringLiteral("エラー"), error, EditorDialogs::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace kakitori
