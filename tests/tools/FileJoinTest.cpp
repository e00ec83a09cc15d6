// The file join: picks in order, renumbering, the version filter, the 201-line table and what an
// execute refuses or asks before it writes.
#include "tools/FileJoin.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

using Result = FileJoinModel::Execution::Result;
using Overwrite = FileJoinModel::Overwrite;

// Each line is heading plus index, two commas, then word plus index. For example, heading "p" and
// i = 3 give "p3,,word3", so the last line read can be identified by its number.
QStringList numberedLines(int count, const QString& heading)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("%1%2,,word%2").arg(heading).arg(i));
    return lines;
}

// The folder holds three lines in a.moj, two in b.moj and one in x.mojx. The model lists and reads
// files from that folder.
class FileJoinTest : public testing::Test {
protected:
    FileJoinTest()
    {
        folder.write(
            QStringLiteral("a.moj"),
            fileOf({QStringLiteral("一,,あ"), QStringLiteral("二,,い"), QStringLiteral("三,,う")}));
        folder.write(QStringLiteral("b.moj"),
                     fileOf({QStringLiteral("四,,え"), QStringLiteral("五,,お")}));
        folder.write(QStringLiteral("x.mojx"), fileOf({QStringLiteral("新,,か")}));
    }

    // Every pick here must be added without any message. Cases that expect a refusal or a warning
    // call model.pick directly instead.
    void pickAll(const QStringList& names)
    {
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const FileJoinModel::Pick picked = model.pick(name);
            EXPECT_TRUE(picked.added);
            EXPECT_TRUE(picked.message.isEmpty()) << picked.message.toStdString();
        }
    }

    TestFolder folder;
    FileJoinModel model{QDir(folder.path(QString()))};
};

TEST_F(FileJoinTest, ExecuteWritesThePickedLinesInOrderNumberedOrUnchanged)
{
    struct Case {
        const char* name;
        bool numbering;
        QString suffix;
        QStringList written;
    } cases[] = {
        {"numbered down to 1 with the suffix",
         true,
         QStringLiteral("級"),
         {QStringLiteral("５級,,あ"), QStringLiteral("４級,,い"), QStringLiteral("３級,,う"),
          QStringLiteral("２級,,え"), QStringLiteral("１級,,お")}},
        {"a comma in the suffix cannot shift the fields",
         true,
         QStringLiteral("回,"),
         {QStringLiteral("５回，,,あ"), QStringLiteral("４回，,,い"), QStringLiteral("３回，,,う"),
          QStringLiteral("２回，,,え"), QStringLiteral("１回，,,お")}},
        {"NO: concatenated unchanged",
         false,
         QStringLiteral("級"),
         {QStringLiteral("一,,あ"), QStringLiteral("二,,い"), QStringLiteral("三,,う"),
          QStringLiteral("四,,え"), QStringLiteral("五,,お")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.setNumbering(c.numbering);
        model.setSuffix(c.suffix);
        // A successful write empties both the lines and the picks, so each case picks again from
        // nothing. Replace lets every case overwrite the same output file, 0000.moj.
        pickAll({QStringLiteral("a.moj"), QStringLiteral("b.moj")});
        EXPECT_EQ(model.picked(), QStringList({QStringLiteral("a.moj"), QStringLiteral("b.moj")}));
        const FileJoinModel::Execution run = model.execute(Overwrite::Replace);
        ASSERT_EQ(run.result, Result::Written) << run.message.toStdString();
        // Five lines are numbered from five down to one in full-width digits, and each number
        // replaces the text before the first comma. A comma inside the suffix is written as a
        // full-width comma, which keeps the field count unchanged.
        EXPECT_EQ(folder.read(QStringLiteral("0000.moj")), fileOf(c.written));
        EXPECT_TRUE(model.lines().isEmpty());
        EXPECT_TRUE(model.picked().isEmpty());
    }
}

TEST_F(FileJoinTest, ALineWithoutCommaKeepsItsTextAfterTheNewHeading)
{
    const QList<TextLine> lines =
        renumberedLines({{QStringLiteral("見出し"), {}},
                         {QStringLiteral("旧,,あ"), cp932(QStringLiteral("旧,,あ"))}},
                        QStringLiteral("級"));
    ASSERT_EQ(lines.size(), 2);
    // A line with no comma is treated as heading only. The new heading is put in front of its
    // whole text.
    EXPECT_EQ(lines[0].text, QStringLiteral("２級見出し"));
    EXPECT_EQ(lines[1].text, QStringLiteral("１級,,あ"));
    // The new byte form is the encoded heading followed by the line's original bytes after its old
    // heading.
    EXPECT_EQ(lines[1].cp932Bytes, cp932(QStringLiteral("１級,,あ")))
        << "the new heading's bytes, then the line's own";
}

// Renumbering replaces the heading's bytes only: bytes that code page 932 cannot decode, and
// characters it holds twice, are written as they were read.
TEST_F(FileJoinTest, RenumberingKeepsEveryByteAfterTheHeading)
{
    const QByteArray rest =
        QByteArray(",\xFF\xFE,\x87\x40,\xED\x40,") + cp932(QStringLiteral("あ"));
    const QList<TextLine> lines = renumberedLines(
        {{QStringLiteral("旧"), cp932(QStringLiteral("旧")) + rest}}, QStringLiteral("級"));
    ASSERT_EQ(lines.size(), 1);
    // The bytes after the old heading are copied byte for byte and never decoded again. Each
    // encoded line ends in CR LF.
    EXPECT_EQ(encodeProblemLines(lines).bytes, cp932(QStringLiteral("１級")) + rest + "\r\n");
}

TEST_F(FileJoinTest, ASecondJoinStartsEmptyAndThePreviewKeepsTheLastLinesRead)
{
    pickAll({QStringLiteral("a.moj"), QStringLiteral("b.moj")});
    // The preview lists the joined lines, each followed by a newline.
    EXPECT_EQ(model.preview(), QStringLiteral("一,,あ\n二,,い\n三,,う\n四,,え\n五,,お\n"));
    ASSERT_EQ(model.execute(Overwrite::Replace).result, Result::Written);
    // After the write the table is empty, but the preview still shows the last lines read.
    EXPECT_FALSE(model.preview().isEmpty());

    pickAll({QStringLiteral("b.moj")});
    model.setOutputStem(QStringLiteral("0001"));
    ASSERT_EQ(model.execute(Overwrite::Replace).result, Result::Written);
    // Numbering was never set in this test, so the defaults already number the lines and add this
    // suffix. Two lines give 2 and then 1.
    EXPECT_EQ(folder.read(QStringLiteral("0001.moj")),
              fileOf({QStringLiteral("２級,,え"), QStringLiteral("１級,,お")}));
}

TEST_F(FileJoinTest, OnlyFilesOfTheChosenVersionAreListedAndPicked)
{
    EXPECT_EQ(model.files(), QStringList({QStringLiteral("a.moj"), QStringLiteral("b.moj")}));
    // In the default version, files of the newer extension are neither listed nor pickable.
    EXPECT_FALSE(model.pick(QStringLiteral("x.mojx")).added);
    EXPECT_TRUE(model.lines().isEmpty());

    pickAll({QStringLiteral("a.moj")});
    model.setVersion(FileJoinModel::Version::New);
    EXPECT_EQ(model.extension(), QStringLiteral(".mojx"));
    EXPECT_EQ(model.files(), QStringList({QStringLiteral("x.mojx")}));
    // Switching the version drops the lines and the picks. Output then uses the new extension, and
    // even a single line is numbered 1.
    EXPECT_TRUE(model.lines().isEmpty()) << "the old version's lines would join the new file";
    EXPECT_TRUE(model.picked().isEmpty());
    EXPECT_FALSE(model.pick(QStringLiteral("a.moj")).added);
    pickAll({QStringLiteral("x.mojx")});
    ASSERT_EQ(model.execute(Overwrite::Replace).result, Result::Written);
    EXPECT_EQ(folder.read(QStringLiteral("0000.mojx")), fileOf({QStringLiteral("１級,,か")}));
}

TEST_F(FileJoinTest, AnExistingFileIsReplacedOnlyWhenConfirmedAndGoesToTheBackup)
{
    const QByteArray old = fileOf({QStringLiteral("前,,の")});
    folder.write(QStringLiteral("0000.moj"), old);
    pickAll({QStringLiteral("b.moj")});

    const FileJoinModel::Execution asked = model.execute(Overwrite::Ask);
    EXPECT_EQ(asked.result, Result::NeedsConfirmation);
    EXPECT_TRUE(asked.message.contains(QStringLiteral("0000.moj"))) << asked.message.toStdString();
    // Asking leaves the existing file untouched, and the message names that file.
    EXPECT_EQ(folder.read(QStringLiteral("0000.moj")), old);
    EXPECT_EQ(model.lines().size(), 2) << "declining keeps the picks for another name";

    ASSERT_EQ(model.execute(Overwrite::Replace).result, Result::Written);
    EXPECT_EQ(folder.read(QStringLiteral("0000.moj")),
              fileOf({QStringLiteral("２級,,え"), QStringLiteral("１級,,お")}));
    // The replaced content is saved as the backup under the stem plus BK, with the newer
    // extension.
    EXPECT_EQ(folder.read(QStringLiteral("0000BK.mojx")), old);
}

TEST_F(FileJoinTest, AnInvalidNameOrNothingPickedIsRefusedWithAMessageAndKeepsThePicks)
{
    // Each refused stem is one of these: empty, blank (an ASCII and an ideographic space), a path
    // with a separator, a colon, a question mark, or a tab.
    for (const QString& stem :
         {QString(), QStringLiteral(" 　"), QStringLiteral("sub/0000"), QStringLiteral("a:b"),
          QStringLiteral("a?"), QStringLiteral("a\tb")}) {
        SCOPED_TRACE(stem.toStdString());
        // The reset empties the table before each case, so every case starts from the three lines
        // of a.moj.
        model.reset();
        pickAll({QStringLiteral("a.moj")});
        model.setOutputStem(stem);
        const FileJoinModel::Execution run = model.execute(Overwrite::Replace);
        EXPECT_EQ(run.result, Result::Refused);
        EXPECT_FALSE(run.message.isEmpty());
        EXPECT_EQ(model.lines().size(), 3);
        EXPECT_EQ(model.picked().size(), 1);
    }
    // The folder still holds only the fixture's three files.
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files).size(), 3) << "nothing written";

    // Spaces around the stem are trimmed before the name is checked and the file is written.
    model.setOutputStem(QStringLiteral("  0002 "));
    EXPECT_EQ(model.execute(Overwrite::Replace).result, Result::Written);
    EXPECT_TRUE(folder.exists(QStringLiteral("0002.moj")));

    // The write just made cleared the picks, so a second execute has nothing to write.
    const FileJoinModel::Execution empty = model.execute(Overwrite::Replace);
    EXPECT_EQ(empty.result, Result::Refused);
    EXPECT_FALSE(empty.message.isEmpty());
}

TEST_F(FileJoinTest, TheTableHolds201LinesAndSaysWhatWasLeftOut)
{
    folder.write(QStringLiteral("big.moj"), fileOf(numberedLines(150, QStringLiteral("p"))));
    pickAll({QStringLiteral("big.moj")});
    // 150 lines plus 150 would exceed the 201-line table. Only 51 of the second copy are taken,
    // and the message names the file and that count.
    const FileJoinModel::Pick again = model.pick(QStringLiteral("big.moj"));
    EXPECT_TRUE(again.added) << "the same file picked twice joins twice";
    EXPECT_TRUE(again.message.contains(QStringLiteral("big.moj"))) << again.message.toStdString();
    EXPECT_TRUE(again.message.contains(QStringLiteral("51"))) << again.message.toStdString();
    ASSERT_EQ(model.lines().size(), kMaxProblemLines);
    // The 51st line of the second copy is index 50.
    EXPECT_EQ(model.lines().back().text, QStringLiteral("p50,,word50"));
    EXPECT_FALSE(model.pick(QStringLiteral("b.moj")).message.isEmpty());
    EXPECT_EQ(model.lines().size(), kMaxProblemLines);

    model.reset();
    folder.write(QStringLiteral("huge.moj"), fileOf(numberedLines(202, QStringLiteral("q"))));
    // A file longer than the table fills it to the limit and reports what was left out.
    EXPECT_FALSE(model.pick(QStringLiteral("huge.moj")).message.isEmpty());
    EXPECT_EQ(model.lines().size(), kMaxProblemLines);
}

TEST_F(FileJoinTest, AFileThatCannotBeReadIsNamedAndNotAdded)
{
    const FileJoinModel::Pick picked = model.pick(QStringLiteral("gone.moj"));
    EXPECT_FALSE(picked.added);
    EXPECT_TRUE(picked.message.contains(QStringLiteral("gone.moj")))
        << picked.message.toStdString();
    EXPECT_TRUE(model.picked().isEmpty());
}

} // namespace

TEST_F(FileJoinTest, APickTellsWhatTheReaderFoundAndAFullTableTakesNoMorePicks)
{
    // The damaged file is a single line that the reader flags. The pick is still added, and the
    // reader's finding is passed on in the message.
    folder.write(QStringLiteral("damaged.moj"), QByteArray("\x81\x7f,,\r\n"));
    folder.write(QStringLiteral("big.moj"), fileOf(numberedLines(201, QStringLiteral("頁"))));
    const FileJoinModel::Pick damaged = model.pick(QStringLiteral("damaged.moj"));
    EXPECT_TRUE(damaged.added);
    EXPECT_TRUE(damaged.message.contains(QStringLiteral("読み取れない文字")))
        << "shown, not hidden";

    // One damaged line plus 200 lines of big.moj reach 201, the limit.
    model.pick(QStringLiteral("big.moj")); // fills the table to 201 lines
    const FileJoinModel::Pick late = model.pick(QStringLiteral("a.moj"));
    EXPECT_FALSE(late.added);
    EXPECT_TRUE(late.message.contains(QStringLiteral("加えていません")));
    // big.moj counts as picked even though only part of it fit.
    EXPECT_EQ(model.picked(),
              (QStringList{QStringLiteral("damaged.moj"), QStringLiteral("big.moj")}));
}
