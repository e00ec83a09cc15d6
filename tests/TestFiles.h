#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

// Small file helpers for tests that read and write real files in a temporary folder.
class TestFolder {
public:
    TestFolder();
    QString path(const QString& name) const;
    // Writes bytes as they are and returns the file's path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    // Copies a file into the folder (a window holds the file it opens, so tests open copies)
    // and returns the copy's path.
    QString copy(const QString& source) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// A tiny filesystem of its own (tmpfs), to see what writes do when the disk fills up. Mounting
// needs root, as CI runs; elsewhere mounted() is false and skipReason() says why.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& skipReason() const { return m_skipReason; }
    QString path(const QString& name) const;
    // Writes filler files until no more than about room bytes are left (none for 0).
    void fill(qint64 room) const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_skipReason;
};

// A folder nothing can be written into once sealed: as root (who writes past permissions) a
// tmpfs remounted read-only, elsewhere a folder without write permission. Files are put into it
// before it is sealed; seal() is false, with skipReason(), when the machine refuses.
class ReadOnlyFolder {
public:
    ReadOnlyFolder();
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    QString path(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    bool seal();
    const std::string& skipReason() const { return m_skipReason; }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_skipReason;
};

// Sets an environment variable (or unsets it for a null value) until the end of the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QString& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Text in code page 932, as the tool's files hold it.
QByteArray cp932(const QString& text);
// A file of lines in code page 932, each ended by CR LF.
QByteArray fileOf(const QStringList& lines);

QString resourcePath(const QString& name);
