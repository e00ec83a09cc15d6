#include "ui/UserGuide.h"

#include "editor/EditorDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace kakitori {

namespace {

const QString kGuideName = QStringLiteral("guide.md");

QStringList guideCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("../share/doc/kakitori/") + kGuideName),
            program.filePath(kGuideName),
            QStringLiteral(KAKITORI_SOURCE_DIR "/docs/") + kGuideName};
}

} // namespace

QString userGuidePath()
{
    for (const QString& candidate : guideCandidates())
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    return {};
}

void openUserGuide(EditorDialogs& dialogs)
{
    const QString path = userGuidePath();
    if (!path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    const QString where =
        path.isEmpty()
            ? QStringLiteral("使い方の説明（%1）が見つかりませんでした。\n"
                             "次のどこかに置くと開けます。\n")
                      .arg(kGuideName) +
                  guideCandidates().join(u'\n')
            : QStringLiteral("使い方の説明を開けませんでした。\n"
                             "テキストエディターやブラウザーで次のファイルを開いてください。\n") +
                  path;
    dialogs.inform(QStringLiteral("TSUBAKI工房webサイト"), where, EditorDialogs::Icon::Information);
}

} // namespace kakitori
