/*
 * Writes a byte buffer to a temporary file in the target's folder and then swaps it in with a
 * single rename. The constructor resolves a final symbolic link once, so checks, the temporary
 * name and the rename all use the file the link points to. `stage()` refuses unsuitable targets,
 * then creates the temporary file, sets its mode, writes every byte, syncs it and closes it.
 * `commit()` renames it over the target and syncs the folder. It must come after a `stage()` that
 * created a file; without one it returns an EINVAL message. The destructor unlinks the temporary
 * file unless a commit succeeded or `keep()` was called.
 */
#include "data/StagedFile.h"

#include "data/SystemError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kakitori {

namespace {

// The message names only the file-name part of the path, followed by the system error's words.
QString failure(const QString& path, int errorNumber)
{
    return QStringLiteral("ファイル「%1」に保存できません（%2）。")
        .arg(QFileInfo(path).fileName(), systemErrorText(errorNumber));
}

// Where the rename lands: the file a final symbolic link points to, else path itself.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // `canonicalFilePath()` is empty when the link chain cannot be resolved, for example when it
    // dangles. The link's own target is used instead, and `stage()` then refuses it because it
    // does not exist.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

mode_t newFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 here and restored on the next
    // line. With umask 022, the result is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t mode = 0;
    // Only these nine flags are read; each one adds its POSIX bit.
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [permission, bit] : bits)
        if (p.testFlag(permission))
            mode |= bit;
    return mode;
}

bool isReadOnly(const QFileInfo& info)
{
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // The second test also catches a file with no write bit at all that `isWritable()` still
    // reports as writable, such as a 0444 file for a process that may write anything.
    return !info.isWritable() || !(info.permissions() & anyWrite);
}

// Syncs the folder, so that a rename in it survives a power cut.
int syncFolder(const QString& folder)
{
    // `O_DIRECTORY` makes the open fail if the path is not a folder; the caller ignores the
    // result.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return errno;
    // errno is taken before `close()`, which could change it.
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

} // namespace

StagedFile::StagedFile(const QString& target)
    : m_requested(target), m_target(resolvedTarget(target))
{
}

StagedFile::~StagedFile()
{
    // After a successful commit the temporary name no longer exists, and after `keep()` the caller
    // owns the file.
    if (!m_staged.isEmpty() && !m_committed && !m_kept)
        ::unlink(QFile::encodeName(m_staged).constData());
}

QString StagedFile::stage(const QByteArray& bytes,
                          std::optional<QFileDevice::Permissions> permissions)
{
    const QFileInfo info(m_target);
    const QString name = QFileInfo(m_requested).fileName();
    // A link whose target is missing is refused rather than replaced by a regular file.
    if (QFileInfo(m_requested).isSymLink() && !info.exists())
        return QStringLiteral("「%1」はリンク先のないリンクのため保存できません。")
            .arg(m_requested);
    if (info.isDir())
        return QStringLiteral("「%1」はフォルダーのため保存できません。").arg(m_requested);
    if (info.exists() && !info.isFile())
        return QStringLiteral("「%1」は普通のファイルではない（装置やパイプです）ため、"
                              "保存できません。")
            .arg(m_requested);
    if (info.exists() && isReadOnly(info))
        return QStringLiteral("ファイル「%1」は読み取り専用のため保存できません。").arg(name);

    // Explicit permissions win, then the replaced file's own, then the umask default, so a save
    // keeps a 0640 file at 0640.
    const mode_t mode = permissions     ? modeOf(*permissions)
                        : info.exists() ? modeOf(info.permissions())
                                        : newFileMode();
    // The temporary file sits hidden in the same folder, so `rename()` stays on one filesystem (no
    // EXDEV). For example, /a/list.txt gives /a/.list.txt.kakitori-XXXXXX.
    QByteArray pattern =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) +
        ".kakitori-XXXXXX";
    // `mkstemp` replaces the X's inside `pattern`'s buffer, so `pattern` then holds the real name.
    // It creates the file for its owner only, which is why `fchmod` follows.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return failure(m_requested, errno);
    // The name is recorded before any write, so the destructor removes the file even when writing
    // fails.
    m_staged = QFile::decodeName(pattern);
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    // The loop continues after partial writes and retries when a write is interrupted by a signal
    // (EINTR).
    for (qsizetype written = 0; error == 0 && written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            written += n;
    }
    // The content must be on disk before the rename lets the target name point to it.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // A close error is reported only when nothing earlier failed, so the first cause wins.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 ? QString() : failure(m_requested, error);
}

QString StagedFile::commit()
{
    if (m_staged.isEmpty())
        return failure(m_requested, EINVAL);
    // If the rename fails, the target is untouched and the destructor removes the staged file.
    if (::rename(QFile::encodeName(m_staged).constData(),
                 QFile::encodeName(m_target).constData()) != 0)
        return failure(m_requested, errno);
    m_committed = true;
    // The content is in place; a folder that cannot be synced leaves the rename to the system.
    syncFolder(QFileInfo(m_target).absolutePath());
    return {};
}

} // namespace kakitori
