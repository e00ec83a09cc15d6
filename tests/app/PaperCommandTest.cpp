// kakitori paper: the four sheets without a window, and what it refuses.
#include "CommandRun.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Runs the paper subcommand with the given arguments and appends --trace - so the drawing
// operations are written as lines to standard output. The tests read that trace instead of a
// window or a file.
CommandRun paper(QStringList args)
{
    return runCommand(QStringList{QStringLiteral("paper")} + args +
                      QStringList{QStringLiteral("--trace"), QStringLiteral("-")});
}

// The trace lines of one kind of operation.
QStringList opsOf(const CommandRun& r, const char* op)
{
    // Keeps the non-empty output lines that contain {"op":"NAME" including the closing quote, so
    // asking for "page" does not also catch an operation whose name only starts with page; the
    // match is by substring, not by a parsed JSON field.
    return r.out.split(u'\n', Qt::SkipEmptyParts)
        .filter(QStringLiteral("{\"op\":\"%1\"").arg(QLatin1String(op)));
}

} // namespace

// Each case runs one sheet kind and checks three things: that it succeeds, that there is exactly
// one page operation, and that page's orientation. Orientation 1 is portrait and 2 is landscape,
// as the case names say; a face whose name starts with @ turns the practice book to landscape.
TEST(PaperCommand, EverySheetPrintsOnePageInTheLayoutOfItsFont)
{
    struct Case {
        const char* name;
        QStringList args;
        // Expected value of "orientation" in the single page operation.
        int orientation;
        // UTF-8 fragment that must appear anywhere in the trace, such as a drawn character or a
        // text's font, size and colour together.
        const char* contains;
    } cases[] = {
        {"practice book, horizontal face: portrait",
         {QStringLiteral("practice-book"), QStringLiteral("--kanji"), QStringLiteral("学")},
         1,
         "\"text\":\"学\""},
        {"practice book, vertical face: landscape",
         {QStringLiteral("practice-book"), QStringLiteral("--kanji"), QStringLiteral("学"),
          QStringLiteral("--font"), QStringLiteral("@ＭＳ 明朝")},
         2,
         "\"font\":\"@ＭＳ 明朝\""},
        {"list table of a grade",
         {QStringLiteral("list-table"), QStringLiteral("--table"), QStringLiteral("光村図書20"),
          QStringLiteral("--grade"), QStringLiteral("1")},
         2,
         "\"text\":\"森\""},
        {"blank list table", {QStringLiteral("list-table")}, 2, "\"text\":\"覧\""},
        {"manuscript paper on B4",
         {QStringLiteral("manuscript"), QStringLiteral("--paper"), QStringLiteral("b4"),
          QStringLiteral("--title"), QStringLiteral("作文")},
         1,
         "\"paper\":12"},
        {"practice print of a page's words",
         {QStringLiteral("manuscript"), QStringLiteral("--words"), kSample, QStringLiteral("--page"),
          QStringLiteral("1"), QStringLiteral("--colour"), QStringLiteral("0xFF0000")},
         1,
         "\"text\":\"朝\",\"font\":\"ＭＳ Ｐ明朝\",\"size\":45,\"color\":16711680"},
        {"ruled paper",
         {QStringLiteral("ruled"), QStringLiteral("--lines"), QStringLiteral("10"),
          QStringLiteral("--title"), QStringLiteral("三年")},
         1,
         "\"text\":\"三年\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun r = paper(c.args);
        // Stops the case at a non-zero exit and prints standard error, since a failed run has no
        // trace to search.
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QStringList pages = opsOf(r, "page");
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("\"orientation\":%1").arg(c.orientation)))
            << pages[0].toStdString();
        // On failure only the first 400 characters of the trace are shown. In the words case the
        // --colour 0xFF0000 must come back as the decimal 16711680 in the text operation.
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.contains))) << r.out.left(400).toStdString();
    }
    // A list table given no --table draws no 45-point text; the case above only requires that its
    // heading character is drawn.
    EXPECT_TRUE(opsOf(paper({QStringLiteral("list-table")}), "text").filter(QStringLiteral("\"size\":45")).isEmpty())
        << "without a table the list table is blank";
    // Ten requested lines produce twelve line operations in the trace of the ruled sheet.
    EXPECT_EQ(opsOf(paper({QStringLiteral("ruled"), QStringLiteral("--lines"), QStringLiteral("10")}),
                    "line")
                  .size(),
              12);
}

TEST(PaperCommand, WritesAPdf)
{
    TestFolder folder;
    const QString pdf = folder.path(QStringLiteral("m.pdf"));
    const CommandRun r = runCommand({QStringLiteral("paper"), QStringLiteral("manuscript"),
                                     QStringLiteral("--guides"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The file only has to begin with the %PDF header; its pages are not inspected.
    EXPECT_TRUE(folder.read(QStringLiteral("m.pdf")).startsWith("%PDF"));
}

// Every refusal must exit with the listed code, print nothing to standard output (so no partial
// trace) and explain itself on standard error. Arguments the command cannot accept are usage
// errors; only a file that is missing, or that lacks the requested page, is a failure.
TEST(PaperCommand, RefusesWhatItCannotDo)
{
    TestFolder folder;
    // A path inside the test folder that is never written, so reading it fails.
    const QString missing = folder.path(QStringLiteral("none.mojx"));
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"no kind", {}, kExitUsage},
        {"unknown kind", {QStringLiteral("poster")}, kExitUsage},
        {"an option of another kind",
         {QStringLiteral("ruled"), QStringLiteral("--grid"), QStringLiteral("20")},
         kExitUsage},
        {"practice book without a kanji", {QStringLiteral("practice-book")}, kExitUsage},
        {"teacher's copy of a kanji the tables lack",
         {QStringLiteral("practice-book"), QStringLiteral("--kanji"), QStringLiteral("鬱"),
          QStringLiteral("--answers")},
         kExitUsage},
        {"unknown table",
         {QStringLiteral("list-table"), QStringLiteral("--table"), QStringLiteral("どこか"),
          QStringLiteral("--grade"), QStringLiteral("1")},
         kExitUsage},
        {"grade out of range",
         {QStringLiteral("list-table"), QStringLiteral("--table"), QStringLiteral("光村図書20"),
          QStringLiteral("--grade"), QStringLiteral("7")},
         kExitUsage},
        {"grid not offered", {QStringLiteral("manuscript"), QStringLiteral("--grid"), QStringLiteral("18")},
         kExitUsage},
        {"paper not offered", {QStringLiteral("manuscript"), QStringLiteral("--paper"), QStringLiteral("a3")},
         kExitUsage},
        {"words on blank paper",
         {QStringLiteral("manuscript"), QStringLiteral("--grid"), QStringLiteral("20"),
          QStringLiteral("--words"), kSample},
         kExitUsage},
        {"colour out of range",
         {QStringLiteral("manuscript"), QStringLiteral("--grid"), QStringLiteral("10"),
          QStringLiteral("--colour"), QStringLiteral("0x1000000")},
         kExitUsage},
        {"words of a page the file lacks",
         {QStringLiteral("manuscript"), QStringLiteral("--words"), kSample, QStringLiteral("--page"),
          QStringLiteral("9")},
         kExitFailure},
        {"words of a missing file", {QStringLiteral("manuscript"), QStringLiteral("--words"), missing},
         kExitFailure},
        {"no line count", {QStringLiteral("ruled"), QStringLiteral("--lines"), QStringLiteral("abc")},
         kExitUsage},
        {"too many lines", {QStringLiteral("ruled"), QStringLiteral("--lines"), QStringLiteral("61")},
         kExitUsage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun r = paper(c.args);
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
    // Run without the helper, so neither --trace nor --pdf is given; that alone is a usage error.
    const CommandRun noOutput =
        runCommand({QStringLiteral("paper"), QStringLiteral("ruled")});
    EXPECT_EQ(noOutput.code, kExitUsage);
}
