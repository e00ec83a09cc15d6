/*
 * Helpers for tests that work on real files, each over a QTemporaryDir that is deleted with its
 * owner, with path() joining a name onto that folder. SmallDisk and ReadOnlyFolder mount a tmpfs
 * over their folder when run as root, and their destructor bodies unmount it before the
 * QTemporaryDir member is destroyed, so the folder is deleted from the real disk.
 * ScopedEnvironment puts an environment variable back as it was at the end of a scope. cp932 and
 * fileOf build the bytes of the tool's files from text.
 */
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/mount.h>
#include <unistd.h>

TestFolder::TestFolder()
{
    EXPECT_TRUE(m_dir.isValid());
}

QString TestFolder::path(const QString& name) const
{
    return m_dir.filePath(name);
}

// The QFile closes as it goes out of scope, so the bytes are on disk before the path is used; a
// failed open fails the test but the path is still returned.
QString TestFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path(name);
}

// A missing or unreadable file reads as an empty array, so tests can compare against it without a
// separate existence check.
QByteArray TestFolder::read(const QString& name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestFolder::copy(const QString& source) const
{
    const QString target = path(QFileInfo(source).fileName());
    EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
    return target;
}

bool TestFolder::exists(const QString& name) const
{
    return QFile::exists(path(name));
}

// Only root can mount, so any other user gets an unmounted disk and a reason to skip; the size
// option caps the tmpfs at the given bytes.
SmallDisk::SmallDisk(qint64 bytes)
{
    if (geteuid() != 0 || !m_dir.isValid()) {
        m_skipReason = "mounting a small tmpfs needs root";
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    m_mounted = mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                      options.constData()) == 0;
    if (!m_mounted)
        m_skipReason = "this machine refused to mount a tmpfs";
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        umount(QFile::encodeName(m_dir.path()).constData());
}

QString SmallDisk::path(const QString& name) const
{
    return m_dir.filePath(name);
}

// The static counter gives every call a new filler name across all SmallDisks, so a second fill
// never truncates the first filler.
void SmallDisk::fill(qint64 room) const
{
    static int fillers = 0;
    QFile filler(path(QStringLiteral("filler%1").arg(++fillers)));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QStorageInfo disk(m_dir.path());
    // One write takes the disk down to room; e.g. 100000 bytes available with room 4096 gives a
    // first write of 95904 bytes, and none when room is already larger than what is free.
    const qint64 first = std::max<qint64>(0, disk.bytesAvailable() - room);
    // A short write or failed flush means the disk filled before reaching room, so nothing more is
    // written.
    if (first > 0 && (filler.write(QByteArray(first, 'f')) != first || !filler.flush()))
        return; // already full
    // A positive room stops here; only room 0 goes on to fill the last blocks a kilobyte at a time
    // until a write or flush fails.
    if (room > 0)
        return;
    // Whatever a page or a block still takes, byte by kilobyte.
    while (filler.write(QByteArray(1024, 'f')) == 1024 && filler.flush()) {
    }
}

// As root a 1 MiB tmpfs is mounted now, so seal() can later remount it read-only; otherwise seal()
// falls back to permissions on the plain folder.
ReadOnlyFolder::ReadOnlyFolder()
{
    EXPECT_TRUE(m_dir.isValid());
    if (geteuid() == 0)
        m_mounted =
            mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=1m") == 0;
}

// Unmounting, or giving the owner write permission back, lets QTemporaryDir delete the folder and
// its files afterwards.
ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        umount(QFile::encodeName(m_dir.path()).constData());
    else
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
}

QString ReadOnlyFolder::path(const QString& name) const
{
    return m_dir.filePath(name);
}

// Files must go in before seal(); each step is asserted so a short write stops the test here
// rather than later.
void ReadOnlyFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.flush());
}

// Remounting read-only or dropping write permission can each be refused, and either refusal leaves
// a skip reason and false.
bool ReadOnlyFolder::seal()
{
    const QByteArray folder = QFile::encodeName(m_dir.path());
    if (m_mounted) {
        if (mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            m_skipReason = "this machine refused to remount a tmpfs read-only";
            return false;
        }
    } else if (!QFile::setPermissions(m_dir.path(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner)) {
        m_skipReason = "the folder's permissions could not be changed";
        return false;
    }
    // Root without a mount writes past permissions: the folder is not read-only then.
    QFile probe(path(QStringLiteral(".probe")));
    // An open that succeeds means writes still pass, so the probe is removed again and the folder
    // is reported as not read-only.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        m_skipReason = "no read-only folder can be made here (root without mounting)";
        return false;
    }
    return true;
}

// Whether the variable was set, and its old bytes, are taken before the change so the destructor
// can restore both; a null value unsets it, while an empty non-null one sets it empty.
ScopedEnvironment::ScopedEnvironment(const char* name, const QString& value)
    : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(value));
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_wasSet)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

// Encodes with the windows-31j codec; text it cannot encode fails the test, naming the text.
QByteArray cp932(const QString& text)
{
    QStringEncoder encoder("windows-31j");
    QByteArray bytes = encoder.encode(text);
    EXPECT_FALSE(encoder.hasError()) << text.toStdString();
    return bytes;
}

// Each line is encoded on its own and ended with CR LF, the last one as well.
QByteArray fileOf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += cp932(line) + "\r\n";
    return bytes;
}

// KAKITORI_RESOURCES_DIR must be a string literal, as it is joined to "/" by literal concatenation
// at compile time.
QString resourcePath(const QString& name)
{
    return QStringLiteral(KAKITORI_RESOURCES_DIR "/") + name;
}
