#pragma once

#include <QByteArray>
#include <QString>

namespace kakitori {

// "FM3.ini": five values, one a line, code page 932, CR LF.
//   1 stored font name, 2 kana offset 1, 3 kana offset 2 (twips), 4 publisher, 5 password.

inline const QString kSettingsFileName = QStringLiteral("FM3.ini");
inline const QString kNoPublisher = QStringLiteral("教科書指定なし");

struct Settings {
    QString fontName;
    float kanaOffset1 = 0;
    float kanaOffset2 = 0;
    QString publisher;
    QString password; // plain text; empty means none

    bool operator==(const Settings&) const = default;
};

// The settings of a first start: default font and no publisher.
Settings defaultSettings();

// Each value is its line up to the first "," without surrounding blanks. A file that ends early
// leaves the values not reached at their defaults; the password is taken only from a file with
// all five values. An empty font or publisher becomes its default; a number that does not read
// as one is 0.
Settings parseSettings(const QByteArray& content);

// A missing or unreadable file gives the defaults: the program's, or those given (a school's).
Settings readSettings(const QString& path);
Settings readSettings(const QString& path, const Settings& defaults);

struct SettingsEncoding {
    QByteArray bytes;
    QString error; // a value holds a character code page 932 cannot hold; nothing to write
    bool ok() const { return error.isEmpty(); }
};

// Always the five lines: a file written without the password would take the gate's password
// away.
SettingsEncoding formatSettings(const Settings& settings);

// Returns an error message, or an empty string when written; a value that cannot be encoded
// writes nothing, so the previous file stays whole. The file holds the administrator password:
// only its owner may read it.
QString writeSettings(const QString& path, const Settings& settings);

} // namespace kakitori
