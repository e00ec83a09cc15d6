#include "data/OwnSettings.h"

#include "data/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace kakitori {

namespace {

constexpr qint64 kMaxBytes = 64 * 1024;
const QString kPreviewKey = QStringLiteral("printPreview");
const QString kGradeKey = QStringLiteral("targetGrade");
const QString kCheckKey = QStringLiteral("checkBeforePrint");
const QString kFontKey = QStringLiteral("font");
const QString kPublisherKey = QStringLiteral("publisher");

// The file as QSettings reads it, or nothing for a file that is not one to read: missing, not a
// regular file (a pipe would never end), oversized or damaged.
std::unique_ptr<QSettings> openIni(const QString& path)
{
    if (!unreadableFileReason(path).isEmpty() || QFileInfo(path).size() > kMaxBytes)
        return nullptr;
    auto ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (ini->status() != QSettings::NoError)
        return nullptr;
    return ini;
}

// The text of a value; an unquoted "," makes QSettings read a list, which is the text again.
QString textOf(const QSettings& ini, const QString& key)
{
    return ini.value(key).toStringList().join(u',').trimmed();
}

void readFlag(const QSettings& ini, const QString& key, bool& flag)
{
    if (!ini.contains(key))
        return;
    const QString value = textOf(ini, key).toLower();
    if (value == QStringLiteral("1") || value == QStringLiteral("true"))
        flag = true;
    else if (value == QStringLiteral("0") || value == QStringLiteral("false"))
        flag = false;
}

void readOwn(const QSettings& ini, OwnSettings& settings)
{
    readFlag(ini, kPreviewKey, settings.printPreview);
    readFlag(ini, kCheckKey, settings.checkBeforePrint);
    if (ini.contains(kGradeKey)) {
        bool ok = false;
        const int grade = textOf(ini, kGradeKey).toInt(&ok);
        if (ok && grade >= 0 && grade <= 6)
            settings.targetGrade = grade;
    }
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

void setOrRemove(QSettings& ini, const QString& key, bool differs, const QString& value)
{
    if (differs)
        ini.setValue(key, value);
    else
        ini.remove(key);
}

const QString kNotWritten = QStringLiteral("設定ファイル「%1」を書けませんでした: %2");

} // namespace

SettingsDefaults readSettingsDefaults(const QStringList& systemFolders)
{
    SettingsDefaults defaults;
    // The weakest first, so each stronger folder overrides what it holds.
    for (auto folder = systemFolders.crbegin(); folder != systemFolders.crend(); ++folder) {
        const auto ini = openIni(QDir(*folder).filePath(kOwnSettingsFileName));
        if (!ini)
            continue;
        readOwn(*ini, defaults.own);
        if (const QString font = textOf(*ini, kFontKey); !font.isEmpty())
            defaults.settings.fontName = font;
        if (const QString publisher = textOf(*ini, kPublisherKey); !publisher.isEmpty())
            defaults.settings.publisher = publisher;
    }
    return defaults;
}

OwnSettings readOwnSettings(const QString& path, const OwnSettings& defaults)
{
    OwnSettings settings = defaults;
    if (const auto ini = openIni(path))
        readOwn(*ini, settings);
    return settings;
}

QString writeOwnSettings(const QString& path, const OwnSettings& settings,
                         const OwnSettings& defaults)
{
    // QSettings writes a draft in a folder of its own: its save can report success after a
    // failed write, so the draft is read back and checked, and only then written in place the
    // way every file of the tool is (whole or not at all, synced).
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return kNotWritten.arg(displayName(path), QStringLiteral("一時フォルダーを作れません。"));
    const QString draft = scratch.filePath(kOwnSettingsFileName);
    if (openIni(path)) {
        // Keys the program does not know (a hand-written comment line is not kept) stay.
        const FileContent old = readFileContent(path, kMaxBytes);
        if (old.ok())
            if (const QString error = writeFileAtomically(draft, old.bytes); !error.isEmpty())
                return kNotWritten.arg(displayName(path), error);
    }
    {
        QSettings ini(draft, QSettings::IniFormat);
        setOrRemove(ini, kPreviewKey, settings.printPreview != defaults.printPreview,
                    flag(settings.printPreview));
        setOrRemove(ini, kGradeKey, settings.targetGrade != defaults.targetGrade,
                    QString::number(settings.targetGrade));
        setOrRemove(ini, kCheckKey, settings.checkBeforePrint != defaults.checkBeforePrint,
                    flag(settings.checkBeforePrint));
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return kNotWritten.arg(displayName(path),
                                   QStringLiteral("一時フォルダーに書けません。"));
    }
    QByteArray bytes;
    if (QFileInfo::exists(draft)) {
        QFile file(draft);
        if (!file.open(QIODevice::ReadOnly))
            return kNotWritten.arg(displayName(path),
                                   QStringLiteral("一時フォルダーから読めません。"));
        bytes = file.readAll();
    }
    if (readOwnSettings(draft, defaults) != settings)
        return kNotWritten.arg(displayName(path),
                               QStringLiteral("一時フォルダーに書いた内容が欠けています。"));
    return writeFileAtomically(path, bytes);
}

QString ownSettingsPathBeside(const QString& settingsPath)
{
    return QFileInfo(settingsPath).dir().filePath(kOwnSettingsFileName);
}

} // namespace kakitori
