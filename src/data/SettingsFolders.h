#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace kakitori {

// Where the settings files live, as the XDG base directories have it: the teacher's own in
// $XDG_CONFIG_HOME/kakitori (~/.config/kakitori), a school's defaults for everyone in
// kakitori/ under each of $XDG_CONFIG_DIRS (/etc/xdg/kakitori). Older versions kept them in the
// folder the program was started in, ~/kakitori when started from the desktop's menu; they are
// carried over from there once.

inline const QString kSettingsFolderName = QStringLiteral("kakitori");
// The files a start carries over from an older version's folder.
QStringList settingsFileNames();

// $XDG_CONFIG_HOME/kakitori (~/.config/kakitori when it is not set); not created here.
QString userSettingsFolder();
// kakitori/ under each of $XDG_CONFIG_DIRS (/etc/xdg when it is not set), the first the
// strongest. Folders that do not exist are listed too: a school may make one later.
QStringList systemSettingsFolders();
// Where older versions kept the settings: the starting folder, then ~/kakitori (once each, and
// never the settings folder itself).
QStringList previousSettingsFolders(const QDir& start, const QString& settingsFolder);

// The settings folder as a teacher reads it: ~/.config/kakitori rather than the full path.
QString folderForDisplay(const QString& folder);

struct SettingsCarryOver {
    QStringList carried; // the names copied into the settings folder
    QString error;       // what stopped a copy; the old file is read where it stands
    bool happened() const { return !carried.isEmpty(); }
};

// Copies each settings file that the settings folder lacks from the first previous folder that
// has it (the folder is made when needed). The old files stay where they are: an older version
// started from there still finds them. FM3.ini holds the administrator password and stays
// readable by its owner only.
SettingsCarryOver carryOverSettings(const QString& settingsFolder,
                                    const QStringList& previousFolders);

// The file to read for the settings file name: the settings folder's, or while it has none (a
// carry-over that failed) the first previous folder's that exists. Writes always go to the
// settings folder.
QString settingsFileToRead(const QString& settingsFolder, const QString& name,
                           const QStringList& previousFolders);

} // namespace kakitori
