#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kakitori {

// The lock file beside a problem file for one purpose ("open", "saving"): a hidden file in the
// same folder, ".NAME.PURPOSE.lock".
QString lockPathFor(const QString& path, const QString& purpose);

// A problem file held open by a window. Another window asked to open it, or a command asked to
// write it, sees the lock and leaves the file alone, so two editors never save over each other.
// A lock left by a program that ended is taken over.
class ProblemFileLock {
public:
    ProblemFileLock();
    ~ProblemFileLock();

    // Holds path from now on (and nothing else); false, holding nothing, when another window or
    // program holds it.
    bool hold(const QString& path);
    void release();
    // The file held, or empty.
    const QString& path() const { return m_path; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
};

// True when a window (of this program or another) holds path open.
bool problemFileHeld(const QString& path);

// What a command or a window says of a file that another window holds.
QString heldFileMessage(const QString& path);

} // namespace kakitori
