#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace kakitori {

// A file written in full beside its target under a temporary name, synced to the disk, and then
// put in the target's place by one rename, after which the folder is synced too: the target is
// either as it was or the new content, never part of it, also after a power cut. Unless it was
// committed or kept, the temporary file is removed when the object ends.
//
// A target that is a symbolic link is written where the link points; the link stays. A folder,
// a device, a pipe or a read-only file at the target is never replaced.
class StagedFile {
public:
    explicit StagedFile(const QString& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes bytes to the temporary file. It gets permissions when given, else those of the
    // file it will replace, else those of a new file. An error message, or empty.
    QString stage(const QByteArray& bytes,
                  std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    // Puts the staged file in the target's place. An error message, or empty.
    QString commit();
    // The staged file stays on disk, where stagedPath() names it.
    void keep() { m_kept = true; }

    const QString& targetPath() const { return m_target; }
    const QString& stagedPath() const { return m_staged; }

private:
    QString m_requested; // the path as given, for messages
    QString m_target;    // the file the rename replaces
    QString m_staged;
    bool m_committed = false;
    bool m_kept = false;
};

} // namespace kakitori
