#pragma once

#include "data/Settings.h"

#include <QString>
#include <QStringList>

namespace kakitori {

// The settings of this program that the old settings file has no line for, kept in a file of
// their own ("kakitori.ini", an INI file read and written through QSettings, beside FM3.ini),
// so FM3.ini keeps its five lines.
inline const QString kOwnSettingsFileName = QStringLiteral("kakitori.ini");

struct OwnSettings {
    bool printPreview = false;     // "印刷プレビュー"
    int targetGrade = 0;           // "対象学年": 1 … 6, or 0 for none
    bool checkBeforePrint = false; // "印刷前に確認"

    bool operator==(const OwnSettings&) const = default;
};

// What a school sets for everyone in kakitori.ini of a system settings folder
// (/etc/xdg/kakitori): the keys of the own settings, and the font and the publisher that a
// teacher's FM3.ini holds ("font", "publisher"). A teacher's own files override them.
struct SettingsDefaults {
    Settings settings = defaultSettings(); // the password is never a default
    OwnSettings own;

    bool operator==(const SettingsDefaults&) const = default;
};

// The defaults of the kakitori.ini files in the folders, the first the strongest; a key none of
// them holds keeps the program's default. Missing, unreadable or damaged files are skipped.
SettingsDefaults readSettingsDefaults(const QStringList& systemFolders);

// Missing, unreadable or damaged files give the defaults; a key the file does not hold keeps
// its default, unknown keys are ignored. A value out of range is the default.
OwnSettings readOwnSettings(const QString& path, const OwnSettings& defaults = {});
// Writes the values that differ from the defaults and drops those equal to them, so a school's
// later change of a default reaches every teacher who did not choose otherwise; keys the
// program does not know stay as they were. An error message, or empty; a failure leaves the old
// file as it was.
QString writeOwnSettings(const QString& path, const OwnSettings& settings,
                         const OwnSettings& defaults = {});

// The file beside the settings file at settingsPath.
QString ownSettingsPathBeside(const QString& settingsPath);

} // namespace kakitori
