// The progress line of long subcommands: only on a terminal, only after a second, rewritten in
// place and ended before anything else is said.
#include "app/TerminalProgress.h"

#include <gtest/gtest.h>

using namespace kakitori;

// The clock is injected as a lambda over now, in milliseconds. At 500 nothing shows. At 2000, 200
// of 600 pages done in 2 seconds gives 100 per second, so the 400 left take about 4 seconds. An
// update 50 ms later is not drawn, and the finished line is padded with blanks and ended with a
// newline.
TEST(TerminalProgress, ShowsOnATerminalOnceTheJobHasRunASecond)
{
    QString text;
    QTextStream err(&text);
    qint64 now = 0;
    {
        TerminalProgress progress(err, QStringLiteral("印刷中"), QStringLiteral("頁"), true,
                                  [&now] { return now; });
        now = 500;
        progress.update(10, 603);
        EXPECT_TRUE(text.isEmpty()) << "a short job says nothing";
        now = 2000;
        progress.update(200, 600);
        EXPECT_EQ(text, QStringLiteral("\r印刷中 200/600頁　残り約4秒"));
        now = 2050;
        progress.update(201, 600);
        EXPECT_EQ(text.count(u'\r'), 1) << "rewritten at most ten times a second";
        now = 3000;
        progress.update(600, 600);
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r印刷中 600/600頁           \n")))
            << "the last line covers the longer one before it (full-width characters take two "
               "columns) and ends";
    }
    EXPECT_EQ(text.count(u'\n'), 1) << "an ended line is not ended again";
}

// With the terminal flag false, no update writes anything, even past the first second.
TEST(TerminalProgress, SaysNothingWhenStandardErrorIsNoTerminal)
{
    QString text;
    QTextStream err(&text);
    qint64 now = 5000;
    {
        TerminalProgress progress(err, QStringLiteral("結合中"), QStringLiteral("ファイル"), false,
                                  [&now] { return now; });
        progress.update(1, 3);
        progress.update(3, 3);
    }
    EXPECT_TRUE(text.isEmpty());
}
