#pragma once

#include "print/PrintSurface.h"
#include "print/SheetInput.h"

#include <functional>

namespace kakitori {

enum class SheetKind { Writing, Practice, Reading, Three, Sentence };

// One print command after its printer dialog: a single page, or every page in batch; or a sheet
// that is not a worksheet (a reference sheet, blank paper), drawn by its own function.
struct PrintJob {
    SheetKind kind = SheetKind::Writing;
    bool batch = false;
    int pageCount = 0;   // pages in the page list (batch)
    int workingPage = 0; // the page printed alone
    bool bold = false;   // the style last chosen in the font dialog: no layout sets it
    bool italic = false;
    // The page printed alone, as on screen, with the five-cell switches of the window and the
    // font the job prints with.
    std::function<SheetInput(int page)> loadPage;
    // Told before each page of a batch how many are done; false cancels the rest.
    std::function<bool(int done, int pages)> progress;
    // The other sheets: drawn once, whatever the batch mark, and named for a PDF's file name.
    std::function<void(PrintSurface&)> draw;
    QString sheetName;
};

// Draws one sheet of a kind for one input, in the layout its font selects (vertical for a
// vertical-writing name). The three-sheet set draws its sheets with a page break between them.
void drawSheet(PrintSurface& surface, SheetKind kind, const SheetInput& input);

// Runs the job: each page's sheet, a page break after each page in batch, then the end of the
// document (a page break at the very end adds no blank page). False when the progress callback
// cancelled it; the document is ended all the same.
bool runPrintJob(PrintSurface& surface, const PrintJob& job);

} // namespace kakitori
