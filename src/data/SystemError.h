#pragma once

#include <QFileDevice>
#include <QString>

namespace kakitori {

// What a failed system call means, in words a teacher understands: "ディスクがいっぱいです" for a
// full disk, and likewise for the other errors a file can meet; the system's number for others.
QString systemErrorText(int errorNumber);

// The reason of a failed operation of file, from the error number the failure left; Qt's own
// text only where the system gave none.
QString fileErrorText(const QFileDevice& file, int errorNumber);

} // namespace kakitori
