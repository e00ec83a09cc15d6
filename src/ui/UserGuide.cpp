/*
 * Opens the guide file that userGuidePath finds with the desktop's viewer; when no file is found,
 * or the viewer will not open it, the teacher is told through an information dialog where to put
 * the guide or which file to open by hand.
 */
#include "ui/UserGuide.h"

#include "data/UserGuideFile.h"
#include "editor/EditorDialogs.h"

#include <QDesktopServices>
#include <QUrl>

namespace kakitori {

void openUserGuide(EditorDialogs& dialogs)
{
    const QString path = userGuidePath();
    if (!path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // An empty path lists every candidate place, one per line, after the not-found message; a path
    // that failed to open is named after the open-it-yourself message.
    const QString where =
        path.isEmpty()
            ? QStringLiteral("使い方の説明（%1）が見つかりませんでした。\n"
                             "次のどこかに置くと開けます。\n")
                      .arg(QStringLiteral("guide.md")) +
                  userGuideCandidates().join(u'\n')
            : QStringLiteral("使い方の説明を開けませんでした。\n"
                             "テキストエディターやブラウザーで次のファイルを開いてください。\n") +
                  path;
    dialogs.inform(QStringLiteral("TSUBAKI工房webサイト"), where, EditorDialogs::Icon::Information);
}

} // namespace kakitori
