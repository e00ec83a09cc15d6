#include "data/UserGuideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kakitori {

namespace {

const QString kGuideName = QStringLiteral("guide.md");

} // namespace

QStringList userGuideCandidates()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral("../share/doc/kakitori/") + kGuideName)),
            program.filePath(kGuideName), QStringLiteral(KAKITORI_SOURCE_DIR "/docs/") + kGuideName};
}

QString userGuidePath()
{
    for (const QString& candidate : userGuideCandidates())
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    return {};
}

} // namespace kakitori
