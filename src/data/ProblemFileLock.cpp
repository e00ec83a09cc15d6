/*
 * Builds hidden lock-file paths beside a problem file and uses a QLockFile on the "open" path to
 * mark a file held by a window. hold keeps at most one lock per object, problemFileHeld probes
 * without keeping one, and heldFileMessage words the refusal.
 */
#include "data/ProblemFileLock.h"

#include <QFileInfo>
#include <QLockFile>

namespace kakitori {

namespace {

QString openLockPath(const QString& path)
{
    return lockPathFor(path, QStringLiteral("open"));
}

} // namespace

QString lockPathFor(const QString& path, const QString& purpose)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           purpose + QStringLiteral(".lock");
}

ProblemFileLock::ProblemFileLock() = default;

ProblemFileLock::~ProblemFileLock() = default;

bool ProblemFileLock::hold(const QString& path)
{
    const QString canonical = QFileInfo(path).absoluteFilePath();
    // Asking again for the file already held succeeds without touching the lock.
    if (m_lock && canonical == m_path)
        return true;
    auto lock = std::make_unique<QLockFile>(openLockPath(canonical));
    lock->setStaleLockTime(0); // held as long as the window lives, however long that is
    // A folder where no lock file can be made (read-only media) still opens its files.
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
        return false;
    // A hold that fails returns above, before this point, so the file held until now stays held.
    release();
    m_lock = std::move(lock);
    m_path = canonical;
    return true;
}

void ProblemFileLock::release()
{
    m_lock.reset();
    m_path.clear();
}

bool problemFileHeld(const QString& path)
{
    QLockFile probe(openLockPath(QFileInfo(path).absoluteFilePath()));
    probe.setStaleLockTime(0);
    // A lock that can be taken is held by no one, so it is given back at once.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    // Only a lock held elsewhere counts; any other failure to make the lock file reads as not
    // held.
    return probe.error() == QLockFile::LockFailedError;
}

QString heldFileMessage(const QString& path)
{
    return QStringLiteral("このファイルは別のウィンドウで開かれています（%1）。そちらで保存して"
                          "閉じてから、もう一度試してください。")
        .arg(QFileInfo(path).fileName());
}

} // namespace kakitori
