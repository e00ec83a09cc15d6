/*
 * Locates the per-user, system-wide and older settings folders and moves settings files forward.
 * carryOverSettings copies each known file that the settings folder lacks from the first older
 * folder that can read it, and settingsFileToRead picks the file to read, falling back to an older
 * folder while the settings folder lacks it. Paths are compared absolute and cleaned, so one
 * folder reached by two spellings counts once.
 */
#include "data/SettingsFolders.h"

#include "data/ManuscriptSettingsFile.h"
#include "data/OwnSettings.h"
#include "data/Settings.h"
#include "data/TextFile.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace kakitori {

namespace {

// Settings files are a few lines; anything larger is not one of them and is not carried over.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

QString cleanPath(const QString& path)
{
    // Makes a relative path absolute against the current directory and removes ".", ".." and
    // doubled separators; links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList settingsFileNames()
{
    return {kSettingsFileName, kOwnSettingsFileName, kManuscriptSettingsFileName};
}

QString userSettingsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(kSettingsFolderName);
}

QStringList systemSettingsFolders()
{
    // The first location is the user's own ($XDG_CONFIG_HOME), the rest $XDG_CONFIG_DIRS.
    QStringList folders;
    const QStringList locations =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Starts at 1 to skip the user's own location, which userSettingsFolder covers.
    for (qsizetype i = 1; i < locations.size(); ++i)
        folders.append(QDir(locations[i]).filePath(kSettingsFolderName));
    return folders;
}

QStringList previousSettingsFolders(const QDir& start, const QString& settingsFolder)
{
    QStringList folders;
    // The starting folder comes first, so it wins over ~/kakitori when both hold the same file.
    for (const QString& folder :
         {start.absolutePath(), QDir::home().filePath(kSettingsFolderName)}) {
        const QString path = cleanPath(folder);
        // A start in the settings folder itself is left out, and a start in ~/kakitori is listed
        // only once.
        if (path != cleanPath(settingsFolder) && !folders.contains(path))
            folders.append(path);
    }
    return folders;
}

QString folderForDisplay(const QString& folder)
{
    const QString home = cleanPath(QDir::homePath());
    const QString path = cleanPath(folder);
    // The "/" check and the trailing separator keep a home of "/" from shortening every path and
    // keep /home/ab from matching /home/abc; /home/ab/.config/kakitori shows as
    // ~/.config/kakitori.
    if (home != QStringLiteral("/") && path.startsWith(home + u'/'))
        return QStringLiteral("~") + path.mid(home.size());
    return path;
}

SettingsCarryOver carryOverSettings(const QString& settingsFolder,
                                    const QStringList& previousFolders)
{
    SettingsCarryOver result;
    const QDir target(settingsFolder);
    for (const QString& name : settingsFileNames()) {
        // A file already in the settings folder is never overwritten, even when it is empty or
        // unreadable.
        if (QFileInfo::exists(target.filePath(name)))
            continue;
        for (const QString& folder : previousFolders) {
            const QString old = QDir(folder).filePath(name);
            // A missing or unreadable old file moves on to the next previous folder.
            if (!unreadableFileReason(old).isEmpty())
                continue;
            const FileContent content = readFileContent(old, kMaxSettingsFileBytes);
            // A read error stops this name but not the others, and the error of a later name
            // replaces it.
            if (!content.error.isEmpty()) {
                result.error = content.error;
                break;
            }
            // The folder is made only once there is something to copy; failing to make it ends the
            // whole carry-over.
            if (!QDir().mkpath(settingsFolder)) {
                result.error = QStringLiteral("設定のフォルダー %1 を作れません。")
                                   .arg(folderForDisplay(settingsFolder));
                return result;
            }
            // Only FM3.ini gets owner-only permissions; every other file is written with nullopt.
            const auto permissions =
                name == kSettingsFileName
                    ? std::optional(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                    : std::nullopt;
            const QString error =
                writeFileAtomically(target.filePath(name), content.bytes, permissions);
            // A failed write ends the carry-over; names already copied stay listed in carried.
            if (!error.isEmpty()) {
                result.error = error;
                return result;
            }
            result.carried.append(name);
            break;
        }
    }
    return result;
}

QString settingsFileToRead(const QString& settingsFolder, const QString& name,
                           const QStringList& previousFolders)
{
    const QString own = QDir(settingsFolder).filePath(name);
    if (QFileInfo::exists(own))
        return own;
    for (const QString& folder : previousFolders) {
        const QString old = QDir(folder).filePath(name);
        if (unreadableFileReason(old).isEmpty())
            return old;
    }
    // With no readable copy anywhere, the settings folder's path is returned even though nothing
    // is there, so a reader such as readSettings gets its defaults.
    return own;
}

} // namespace kakitori
