#pragma once

#include "print/PrintSurface.h"

#include <QList>
#include <QString>

namespace kakitori {

struct ListTableEntry {
    QString kanji;
    QString reading;
};

// The kanji list table "漢字一覧表": ten rows of ten large cells, each with a strip for its
// reading, under the header strip. Vertical layout (an "@" font): A4 portrait, the strip above
// each cell; otherwise A4 landscape, the strip right of each cell. Every line is doubled.
// 100 entries a page (ten rows of ten, in table order), a further page with the header strip
// again for entries 100..199 and so on; no entries: one blank table.
void drawListTable(PrintSurface& surface, const QString& font,
                   const QList<ListTableEntry>& entries);

} // namespace kakitori
