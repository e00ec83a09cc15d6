// kakitori join: the files joined in the order given, what it refuses, and that a refusal writes
// nothing.
#include "CommandRun.h"

#include "data/ProblemFile.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// a has two lines and a .moj suffix, b has one line and a .mojx suffix, so both suffixes are used
// as inputs. out is only a path and is not created.
class JoinCommandTest : public testing::Test {
protected:
    JoinCommandTest()
        : a(folder.write(QStringLiteral("a.moj"),
                         fileOf({QStringLiteral("一,,あ"), QStringLiteral("二,,い")}))),
          b(folder.write(QStringLiteral("b.mojx"), fileOf({QStringLiteral("三,,う")}))),
          out(folder.path(QStringLiteral("out.mojx")))
    {
    }

    CommandRun join(const QStringList& args)
    {
        return runCommand(QStringList{QStringLiteral("join")} + args);
    }

    TestFolder folder;
    QString a, b, out;
};

TEST_F(JoinCommandTest, JoinsInTheOrderGivenNumberedOrUnchanged)
{
    // Traced: b comes first, so 三 becomes ３級. Then a's lines become ２級 and １級. The numbers count
    // down in full-width digits and replace each heading, while the rest of the line is kept.
    CommandRun r = join({QStringLiteral("--number"), QStringLiteral("級"), out, b, a});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Standard output names the written file, followed by a newline.
    EXPECT_EQ(r.out, out + u'\n');
    EXPECT_EQ(folder.read(QStringLiteral("out.mojx")),
              fileOf({QStringLiteral("３級,,う"), QStringLiteral("２級,,あ"),
                      QStringLiteral("１級,,い")}));

    // The second join writes onto an existing out, so it needs --force. The previous content moves
    // to outBK.mojx, with BK inserted before the suffix.
    r = join({QStringLiteral("--force"), out, a, b});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(
        folder.read(QStringLiteral("out.mojx")),
        fileOf({QStringLiteral("一,,あ"), QStringLiteral("二,,い"), QStringLiteral("三,,う")}));
    EXPECT_EQ(folder.read(QStringLiteral("outBK.mojx")),
              fileOf({QStringLiteral("３級,,う"), QStringLiteral("２級,,あ"),
                      QStringLiteral("１級,,い")}));
}

TEST_F(JoinCommandTest, AnExistingOutIsReplacedOnlyWithForce)
{
    const QByteArray old = fileOf({QStringLiteral("前,,の")});
    folder.write(QStringLiteral("out.mojx"), old);
    // Without --force an existing out is a failure: the message names the option and the old file
    // is left byte for byte.
    const CommandRun r = join({out, a});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--force"))) << r.err.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("out.mojx")), old);
}

TEST_F(JoinCommandTest, MoreThan201LinesAreRefusedNamingTheFileThatPassedTheLimit)
{
    // big has 200 lines and a adds 2, making 202, which is past 201. The message names a, the file
    // that crossed the limit, and not big, and no out is written.
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("p%1,,x").arg(i));
    const QString big = folder.write(QStringLiteral("big.mojx"), fileOf(lines));
    const CommandRun r = join({out, big, a});
    EXPECT_EQ(r.code, kExitFailure);
    EXPECT_TRUE(r.err.contains(a)) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(big)) << r.err.toStdString();
    EXPECT_FALSE(folder.exists(QStringLiteral("out.mojx")));

    // 202 lines in one file, refused even with no second input.
    lines.append({QStringLiteral("p200,,x"), QStringLiteral("p201,,x")});
    const QString huge = folder.write(QStringLiteral("huge.mojx"), fileOf(lines));
    EXPECT_EQ(join({out, huge}).code, kExitFailure) << "one file alone past the limit";
    EXPECT_FALSE(folder.exists(QStringLiteral("out.mojx")));
}

TEST_F(JoinCommandTest, BadArgumentsAreUsageErrorsAndAnUnreadableFileAFailure)
{
    // Each case must give a message and leave no out.mojx. "OUT is an input" uses --force, so it
    // is refused for the clash and not for an existing out. out.txt is refused for its suffix.
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"nothing", {}, kExitUsage},
        {"no FILE", {out}, kExitUsage},
        {"--number without a value", {out, a, QStringLiteral("--number")}, kExitUsage},
        {"unknown option", {QStringLiteral("--renumber"), out, a}, kExitUsage},
        {"OUT not a problem file", {folder.path(QStringLiteral("out.txt")), a}, kExitUsage},
        {"OUT is an input", {QStringLiteral("--force"), a, a}, kExitUsage},
        {"missing FILE", {out, a, folder.path(QStringLiteral("gone.moj"))}, kExitFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun r = join(c.args);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_FALSE(folder.exists(QStringLiteral("out.mojx")));
    }
}

} // namespace
