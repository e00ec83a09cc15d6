#pragma once

#include <QString>
#include <QStringList>

namespace kakitori {

// JSON text for the command line and the trace; keys keep the order they are written in.
QString jsonNumber(double value);
QString jsonString(const QString& text);
// The text with backslashes and control characters escaped as jsonString() escapes them, so it
// stands on one line of tab-separated output; quotes stay as they are.
QString lineEscaped(const QString& text);
QString jsonStringArray(const QStringList& items);

} // namespace kakitori
