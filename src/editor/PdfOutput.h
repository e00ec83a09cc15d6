#pragma once

#include "editor/EditorDialogs.h"
#include "editor/PrintService.h"

namespace kakitori {

// A job written as a PDF file: to the file the printer dialog named (replaced only after a
// question when it exists), or, with none named, to a file the save dialog chooses, offered under
// proposedName. A failure is told. True when the PDF was written.
bool writeJobAsPdf(PrintService& printer, EditorDialogs& dialogs, const PrintJob& job,
                   const QString& proposedName, const QString& named = QString());

} // namespace kakitori
