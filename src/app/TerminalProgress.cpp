#include "app/TerminalProgress.h"

#include <unistd.h>

namespace kakitori {

namespace {

constexpr qint64 kQuietMs = 1000;  // a job shorter than this shows no progress
constexpr qint64 kRefreshMs = 100; // the line is rewritten at most this often

// Columns a terminal gives the text: two for the full-width characters the line holds.
int displayWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text)
        width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

} // namespace

TerminalProgress::TerminalProgress(QTextStream& err, QString what, QString unit, bool terminal,
                                   std::function<qint64()> clock)
    : m_err(err), m_what(std::move(what)), m_unit(std::move(unit)), m_terminal(terminal),
      m_clock(std::move(clock))
{
    m_timer.start();
    if (!m_clock)
        m_clock = [this] { return m_timer.elapsed(); };
}

TerminalProgress::~TerminalProgress()
{
    endLine();
}

void TerminalProgress::endLine()
{
    if (m_shown) {
        m_err << '\n';
        m_err.flush();
    }
    m_shown = false;
    m_lastWidth = 0;
}

void TerminalProgress::update(int done, int total)
{
    if (!m_terminal || total <= 0)
        return;
    const qint64 elapsed = m_clock();
    if (elapsed < kQuietMs || (m_lastShown >= 0 && elapsed - m_lastShown < kRefreshMs && done < total))
        return;
    m_lastShown = elapsed;
    QString line = QStringLiteral("%1 %2/%3%4").arg(m_what).arg(done).arg(total).arg(m_unit);
    if (done > 0 && done < total) {
        const qint64 left = elapsed * (total - done) / done;
        line += QStringLiteral("　残り約%1秒").arg((left + 999) / 1000);
    }
    // Blanks over what a longer line before left behind.
    const int width = displayWidth(line);
    m_err << '\r' << line << QString(std::max(0, m_lastWidth - width), u' ');
    m_err.flush();
    m_lastWidth = width;
    m_shown = true;
    if (done >= total)
        endLine(); // what the job says next starts on a line of its own
}

bool TerminalProgress::standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

} // namespace kakitori
