#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <functional>

namespace kakitori {

// The progress of a long subcommand on standard error: one line rewritten in place
// ("印刷中 120/603頁　残り約3秒"), shown once the job has run about a second, and only on a
// terminal: a script that reads standard error sees nothing of it.
class TerminalProgress {
public:
    // what: the line's start ("印刷中"); unit: what is counted ("頁"). clock gives the
    // milliseconds since the job began (tests give their own).
    TerminalProgress(QTextStream& err, QString what, QString unit, bool terminal,
                     std::function<qint64()> clock = {});
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Shows done of total; the line ends when done reaches total.
    void update(int done, int total);

    // Whether standard error is a terminal.
    static bool standardErrorIsTerminal();

private:
    void endLine();

    QTextStream& m_err;
    QString m_what;
    QString m_unit;
    bool m_terminal;
    QElapsedTimer m_timer;
    std::function<qint64()> m_clock;
    bool m_shown = false;
    qint64 m_lastShown = -1;
    int m_lastWidth = 0;
};

} // namespace kakitori
