#include "data/OwnSettings.h"

#include "data/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace kakitori {

namespace {

constexpr qint64 kMaxBytes = 64 * 1024;
const QString kPreviewKey = QStringLiteral("printPreview");
const QString kGradeKey = QStringLiteral("targetGrade");
const QString kCheckKey = QStringLiteral("checkBeforePrint");

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

OwnSettings readOwnSettings(const QString& path)
{
    OwnSettings settings;
    if (!QFileInfo::exists(path))
        return settings;
    const TextFileRead read = readTextFile(path, 1000, kMaxBytes);
    for (const TextLine& line : read.text.lines) {
        const QString key = line.text.section(u'=', 0, 0).trimmed();
        const QString value = line.text.section(u'=', 1).trimmed();
        if (key == kPreviewKey)
            settings.printPreview = value == QStringLiteral("1");
        else if (key == kCheckKey)
            settings.checkBeforePrint = value == QStringLiteral("1");
        else if (key == kGradeKey) {
            const int grade = value.toInt();
            settings.targetGrade = grade >= 1 && grade <= 6 ? grade : 0;
        }
    }
    return settings;
}

QString writeOwnSettings(const QString& path, const OwnSettings& settings)
{
    const QString text = kPreviewKey + u'=' + flag(settings.printPreview) + QStringLiteral("\r\n") +
                         kGradeKey + u'=' + QString::number(settings.targetGrade) +
                         QStringLiteral("\r\n") + kCheckKey + u'=' +
                         flag(settings.checkBeforePrint) + QStringLiteral("\r\n");
    return writeFileAtomically(path, text.toLatin1());
}

QString ownSettingsPathBeside(const QString& settingsPath)
{
    return QFileInfo(settingsPath).dir().filePath(QStringLiteral("kakitori.ini"));
}

} // namespace kakitori
