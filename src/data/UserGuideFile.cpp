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
    QStringList candidates;
    // A developer's or a test's choice, such as the source tree's docs/guide.md.
    if (const QString chosen = qEnvironmentVariable("KAKITORI_GUIDE"); !chosen.isEmpty())
        candidates.append(chosen);
    const QDir program(QCoreApplication::applicationDirPath());
    candidates.append(
        QDir::cleanPath(program.filePath(QStringLiteral("../share/doc/kakitori/") + kGuideName)));
    candidates.append(program.filePath(kGuideName));
    return candidates;
}

QString userGuidePath()
{
    for (const QString& candidate : userGuideCandidates()) {
        const QFileInfo file(candidate);
        if (!file.isFile())
            continue;
        // A link (the build folder's, to the source tree) is followed, so that the guide's
        // pictures are found beside the file a viewer opens.
        return file.isSymLink() ? file.canonicalFilePath()
                                : QDir::cleanPath(file.absoluteFilePath());
    }
    return {};
}

} // namespace kakitori
