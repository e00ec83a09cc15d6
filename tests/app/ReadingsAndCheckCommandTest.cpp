// kakitori readings and kakitori check: what they print, what they write and their exit codes.
#include "CommandRun.h"

#include "app/CheckCommand.h"
#include "data/PageLine.h"
#include "data/ProblemFile.h"
#include "kanji/MecabReadings.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Builds one page line from a heading, a fixed vertical face, and rows filled in order from the
// literals. Each literal gives seven fields, of which kRowFieldCount are copied; the page is then
// joined into the file's line format.
QString lineOf(const QString& heading, std::initializer_list<std::array<const char16_t*, 7>> rows)
{
    Page page;
    page.heading = heading;
    page.font = QStringLiteral("@ＭＳ 明朝");
    int i = 0;
    for (const auto& fields : rows) {
        for (int f = 0; f < kRowFieldCount; ++f)
            page.rows[i].fields[f] = QString::fromUtf16(fields[f]);
        ++i;
    }
    return joinPageLine(page);
}

// Fixture that writes a two-page problem file, each page line encoded as code page 932 and ended
// with CRLF. Page 0 has 遠足 and 日 without readings in its first row and 花 with its reading in the
// second. Page 1 has 晴 in the tail of its first row and 遊 with the reading あそ in its second.
class ReadingsAndCheckTest : public testing::Test {
protected:
    ReadingsAndCheckTest()
    {
        QByteArray bytes;
        for (const QString& line :
             {lineOf(QStringLiteral("一"),
                     {{u"きょうは", u"遠足", u"", u"の", u"日", u"", u"です。"},
                      {u"", u"花", u"はな", u"が", u"", u"", u"さく。"}}),
              lineOf(QStringLiteral("二"), {{u"", u"", u"", u"", u"", u"", u"晴れた空。"},
                                            {u"", u"遊", u"あそ", u"ぶ。", u"", u"", u""}})})
            bytes += cp932(line) + "\r\n";
        file = folder.write(QStringLiteral("words.mojx"), bytes);
    }

    TestFolder folder;
    QString file;
};

} // namespace

TEST_F(ReadingsAndCheckTest, ReadingsListsEmptyReadingsAndWritesAFilledCopy)
{
    // Skips rather than fails when MeCab cannot be used, and shows the reason it gives.
    if (!MecabReadings::shared().unavailableReason().isEmpty())
        GTEST_SKIP() << MecabReadings::shared().unavailableReason().toStdString();
    const CommandRun listed = runCommand({QStringLiteral("readings"), file});
    EXPECT_EQ(listed.code, 0) << listed.err.toStdString();
    // Each listed line is the page index from 0, the row number from 1, the field, the word and
    // the suggested reading. Only words with an empty reading are listed, so 花, which already has
    // はな, is absent, and page 1 adds nothing.
    EXPECT_EQ(listed.out, QStringLiteral("0\t1\tword1\t遠足\tえんそく\n0\t1\tword2\t日\tひ\n"));

    const QString copy = folder.path(QStringLiteral("filled.mojx"));
    // --page 0 limits filling to page 0, and --write sends the result to a new file, which is
    // reported by its path on standard error.
    const CommandRun written =
        runCommand({QStringLiteral("readings"), file, QStringLiteral("--page"), QStringLiteral("0"),
                    QStringLiteral("--write"), copy});
    ASSERT_EQ(written.code, 0) << written.err.toStdString();
    EXPECT_TRUE(written.err.contains(copy));
    const ProblemRead read = readProblemFile(copy);
    ASSERT_TRUE(read.ok());
    const Page page = pageFromLine(read.lines[0].text);
    // The empty reading gets the suggestion, while row 1's existing reading is left as it was.
    EXPECT_EQ(page.rows[0][RowField::FirstReading], QStringLiteral("えんそく"));
    EXPECT_EQ(page.rows[1][RowField::FirstReading], QStringLiteral("はな"));
    EXPECT_EQ(read.lines[1].text, readProblemFile(file).lines[1].text) << "other pages as read";
    EXPECT_EQ(readProblemFile(copy).lines.size(), 2);
}

// Output columns are page, row, field, kanji, its grade, and whether it stands bare or with a
// reading (ruby). At grade 1, 遠 and 晴 (grade 2) and 遊 (grade 3) are named; at grade 2 only 遊
// remains; at grade 3 nothing is named and the exit code is 0. Any named kanji gives
// kExitUntaughtKanji.
TEST_F(ReadingsAndCheckTest, CheckNamesEveryKanjiAboveTheGradeWithOrWithoutItsReading)
{
    struct Case {
        const char* name;
        QStringList args;
        int code;
        QString out;
    };
    const Case cases[] = {
        {"first grade",
         {QStringLiteral("--grade"), QStringLiteral("1")},
         kExitUntaughtKanji,
         QStringLiteral("0\t1\tword1\t遠\t2\tbare\n1\t1\ttail\t晴\t2\tbare\n"
                        "1\t2\tword1\t遊\t3\truby\n")},
        {"second grade: the word to be written",
         {QStringLiteral("--grade"), QStringLiteral("2")},
         kExitUntaughtKanji,
         QStringLiteral("1\t2\tword1\t遊\t3\truby\n")},
        {"third grade knows them all", {QStringLiteral("--grade"), QStringLiteral("3")}, 0, {}},
        {"a publisher's table",
         {QStringLiteral("--grade"), QStringLiteral("1"), QStringLiteral("--table"),
          QStringLiteral("光村図書20")},
         kExitUntaughtKanji,
         QStringLiteral("0\t1\tword1\t遠\t2\tbare\n1\t1\ttail\t晴\t2\tbare\n"
                        "1\t2\tword1\t遊\t3\truby\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun run = runCommand(QStringList{QStringLiteral("check"), file} + c.args);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
    }
}

// Each case must exit with its code and say something on standard error. Only the missing file is
// a failure; every other case is a usage error, including a --write path equal to the input.
TEST_F(ReadingsAndCheckTest, UsageErrorsAndMissingFiles)
{
    struct Case {
        const char* name;
        QStringList args;
        int code;
    };
    const QString missing = folder.path(QStringLiteral("none.mojx"));
    const Case cases[] = {
        {"check without a grade", {QStringLiteral("check"), file}, kExitUsage},
        {"grade out of range",
         {QStringLiteral("check"), file, QStringLiteral("--grade"), QStringLiteral("7")},
         kExitUsage},
        {"unknown table",
         {QStringLiteral("check"), file, QStringLiteral("--grade"), QStringLiteral("1"),
          QStringLiteral("--table"), QStringLiteral("どこか")},
         kExitUsage},
        {"check of a missing file",
         {QStringLiteral("check"), missing, QStringLiteral("--grade"), QStringLiteral("1")},
         kExitFailure},
        {"readings without a file", {QStringLiteral("readings")}, kExitUsage},
        {"readings with a bad page",
         {QStringLiteral("readings"), file, QStringLiteral("--page"), QStringLiteral("x")},
         kExitUsage},
        {"readings written over its input",
         {QStringLiteral("readings"), file, QStringLiteral("--write"), file},
         kExitUsage},
        {"readings of an unknown option",
         {QStringLiteral("readings"), file, QStringLiteral("--all")},
         kExitUsage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun run = runCommand(c.args);
        EXPECT_EQ(run.code, c.code) << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}
