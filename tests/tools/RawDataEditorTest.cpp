/*
 * Tests drive RawDataEditor through its own methods, with no widgets: search and replace over a
 * text and a selection, the text-size choices, and loading, checking and saving files in a
 * temporary folder. The search tests build each editor with editorWith, then read back the
 * selection, the returned message and the button caption. The file tests load or open a file
 * before saving, so that overwritePath and the backup file have a file to refer to. Saved files
 * are compared with folder.read, so encoding and line endings are checked byte for byte.
 */
#include "tools/RawDataEditor.h"

#include "TestFiles.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

using Selection = RawDataEditor::Selection;

// Builds an editor in the state a search test starts from: the text first, then the selection over
// it, the search text and the replacement. The replacement defaults to empty for tests that never
// replace.
RawDataEditor editorWith(const QString& text, Selection selection, const QString& search,
                         const QString& replacement = {})
{
    RawDataEditor editor;
    editor.setText(text);
    editor.setSelection(selection);
    editor.setSearchText(search);
    editor.setReplacement(replacement);
    return editor;
}

} // namespace

TEST(RawDataEditor, SearchFindsTheExactTextAfterTheSelectionAndStartsOverAtTheEnd)
{
    // Offsets count UTF-16 units. "MS" sits at 0–2 and 12–14, the lowercase "ms" at 6–8, and the
    // first "明朝" at 3–5.
    const QString text = QStringLiteral("MS 明朝,ms 明朝,MS 明朝");
    const struct {
        Selection from;
        const char16_t* search;
        Selection found; // {0, 0} with the end message
        bool finished;
    } cases[] = {
        {{0, 0}, u"MS", {0, 2}, false},
        {{0, 2}, u"MS", {12, 14}, false}, // "ms" differs in case
        {{12, 14}, u"MS", {0, 0}, true},
        {{3, 3}, u"明朝", {3, 5}, false},
        {{0, 0}, u"ゴシック", {0, 0}, true},
        {{0, 0}, u"", {0, 0}, true}, // an empty box finds nothing
    };
    // Each row is traced from c.from. From {0,2} the search skips "ms" at 6, whose case differs,
    // and selects {12,14}. From {12,14} nothing follows, so the selection becomes {0,0},
    // kSearchFinished is returned and the caption turns to kSearchAgainCaption. From the collapsed
    // {3,3} the match starting at 3 is found, so the search begins at the selection's end and
    // includes it.
    for (const auto& c : cases) {
        // Names the search text and start offset, so a failing row can be told apart from the
        // others.
        SCOPED_TRACE(QString::fromUtf16(c.search).toStdString() + " from " +
                     std::to_string(c.from.end));
        RawDataEditor editor = editorWith(text, c.from, QString::fromUtf16(c.search));
        const QString message = editor.search();
        EXPECT_EQ(editor.selection(), c.found);
        EXPECT_EQ(message, c.finished ? RawDataEditor::kSearchFinished : QString());
        EXPECT_EQ(editor.searchCaption(),
                  c.finished ? RawDataEditor::kSearchAgainCaption : RawDataEditor::kSearchCaption);
    }
}

// Replace compares the selection with the search text ignoring case, unlike search.
TEST(RawDataEditor, ReplaceTakesTheSelectionIgnoringCaseAndSelectsTheNext)
{
    const struct {
        const char16_t* text;
        Selection selection;
        const char16_t* search;
        const char16_t* textAfter;
        Selection selectionAfter;
        const char16_t* message;
        const char16_t* caption;
    } cases[] = {
        // The selection differs from the search text only by case; the next one too.
        {u"Mincho,mincho,x", {0, 6}, u"MINCHO", u"Gothic,mincho,x", {7, 13}, u"", u"次置換"},
        {u"Mincho,x", {0, 6}, u"mincho", u"Gothic,x", {6, 6}, u"置換しました", u"置換"},
        {u"Mincho,x", {0, 3}, u"mincho", u"Mincho,x", {0, 3}, u"検索文字がありません", u"置換"},
        {u"Mincho,x", {0, 0}, u"", u"Mincho,x", {0, 0}, u"検索文字がありません", u"置換"},
    };
    // Row 1: "Mincho" equals "MINCHO" ignoring case, becomes "Gothic", and the next "mincho" at
    // 7–13 is selected with an empty message and the "次置換" caption. Row 2: no further match, so
    // the selection collapses at 6, the end of the replacement. Rows 3 and 4: a partial selection
    // or an empty search changes nothing and returns the no-search-text message.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        RawDataEditor editor = editorWith(QString::fromUtf16(c.text), c.selection,
                                          QString::fromUtf16(c.search), QStringLiteral("Gothic"));
        EXPECT_EQ(editor.replace(), QString::fromUtf16(c.message));
        EXPECT_EQ(editor.text(), QString::fromUtf16(c.textAfter));
        EXPECT_EQ(editor.selection(), c.selectionAfter);
        EXPECT_EQ(editor.replaceCaption(), QString::fromUtf16(c.caption));
    }
}

// Unlike replace, replaceAll matches case exactly, and full-width letters count as different
// characters.
TEST(RawDataEditor, ReplaceAllChangesEveryExactOccurrenceAndNothingForAnEmptySearch)
{
    const struct {
        const char16_t* search;
        const char16_t* textAfter;
        const char16_t* message;
    } cases[] = {
        {u"@ＭＳ 明朝", u"一,@ＭＳ ゴシック\n二,@ｍｓ 明朝\n三,@ＭＳ ゴシック",
         u"全てを置き換えました"},
        {u"楷書", u"一,@ＭＳ 明朝\n二,@ｍｓ 明朝\n三,@ＭＳ 明朝", u"全てを置き換えました"},
        {u"", u"一,@ＭＳ 明朝\n二,@ｍｓ 明朝\n三,@ＭＳ 明朝", u"検索文字がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.search).toStdString());
        RawDataEditor editor =
            editorWith(QStringLiteral("一,@ＭＳ 明朝\n二,@ｍｓ 明朝\n三,@ＭＳ 明朝"), {3, 5},
                       QString::fromUtf16(c.search), QStringLiteral("@ＭＳ ゴシック"));
        EXPECT_EQ(editor.replaceAll(), QString::fromUtf16(c.message));
        EXPECT_EQ(editor.text(), QString::fromUtf16(c.textAfter));
    }
}

// In "一,MS 明朝" the range {2,4} covers "MS". The text is 7 units long, so {7,7} is a collapsed
// caret at the end, which leaves the search text as it was.
TEST(RawDataEditor, AMouseSelectionBecomesTheSearchTextAndAClickKeepsIt)
{
    RawDataEditor editor = editorWith(QStringLiteral("一,MS 明朝"), {2, 4}, QStringLiteral("x"));
    editor.takeSelectionAsSearchText();
    EXPECT_EQ(editor.searchText(), QStringLiteral("MS"));
    editor.setSelection({7, 7});
    editor.takeSelectionAsSearchText();
    EXPECT_EQ(editor.searchText(), QStringLiteral("MS"));
}

TEST(RawDataEditor, TheTextSizes)
{
    // The default 11.25 matches none of the three choices, so pointSize is checked before any size
    // is chosen.
    RawDataEditor editor;
    EXPECT_EQ(editor.pointSize(), 11.25);
    EXPECT_EQ(RawDataEditor::textSizeChoices(),
              (QStringList{QStringLiteral("標準文字"), QStringLiteral("大きい文字"),
                           QStringLiteral("小さい文字")}));
    // TextSize(i) follows the order of textSizeChoices: 0 gives 11, 1 gives 15, 2 gives 9.
    const double sizes[] = {11, 15, 9};
    for (int i = 0; i < 3; ++i) {
        editor.setTextSize(RawDataEditor::TextSize(i));
        EXPECT_EQ(editor.pointSize(), sizes[i]);
    }
}

// Each test gets its own folder and editor. write encodes the text with cp932 before writing, so
// files arrive in the encoding the .mojx files use here.
class RawDataEditorFiles : public testing::Test {
protected:
    QString write(const QString& name, const QString& text)
    {
        return folder.write(name, cp932(text));
    }

    TestFolder folder;
    RawDataEditor editor;
};

// Three rounds of saving to overwritePath and reopening must leave the bytes as first written,
// including the raw bytes that were never re-encoded.
TEST_F(RawDataEditorFiles, RepeatedSavesEndEachLineWithOneCrLfAndKeepTheBytesOfUnchangedLines)
{
    // "①" and the NEC "≒" (0x8790) decode to characters code page 932 also holds elsewhere; an
    // unchanged line keeps the bytes as read.
    const QByteArray nec = QByteArray("\x87\x90", 2);
    const QString path = folder.write(QStringLiteral("a.mojx"), cp932(QStringLiteral("一,あ\r\n")) +
                                                                    "\x93\xf1," + nec + "\r\n");
    ASSERT_TRUE(editor.load(path).ok());
    EXPECT_EQ(editor.pathLabel(), path);
    const QByteArray original = folder.read(QStringLiteral("a.mojx"));
    for (int i = 0; i < 3; ++i) {
        // After a load, overwritePath names the loaded file, so each round overwrites a.mojx
        // itself.
        ASSERT_TRUE(editor.save(editor.overwritePath()).ok());
        ASSERT_TRUE(editor.open(path).ok());
    }
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), original);

    // Two original lines plus "三,う" make three lines. The two empty lines after it are dropped, so
    // the file ends in exactly three CRLFs.
    editor.setText(editor.text() + QStringLiteral("三,う\n\n\n"));
    ASSERT_TRUE(editor.save(path).ok());
    const QByteArray saved = folder.read(QStringLiteral("a.mojx"));
    EXPECT_EQ(saved.count("\r\n"), 3) << "empty lines at the end are no pages";
    EXPECT_TRUE(saved.endsWith(cp932(QStringLiteral("三,う\r\n"))));
    // The backup name puts "BK" before the extension, and it holds the bytes from before the save.
    EXPECT_EQ(folder.read(QStringLiteral("aBK.mojx")), original) << "the backup of a save";
}

// checkSave splits its result into a refusal, which blocks the save, and a warning, which only
// informs.
TEST_F(RawDataEditorFiles, TextTheFileCannotHoldIsRefusedAndOddLinesAreNamedBeforeSaving)
{
    const QString path = write(QStringLiteral("a.mojx"), QStringLiteral("一,あ\r\n"));
    ASSERT_TRUE(editor.load(path).ok());

    // The emoji cannot be encoded for this file, so the refusal names page 2 and the character
    // itself. save fails and the file keeps its old bytes.
    editor.setText(QStringLiteral("一,あ\n二,😀\n"));
    const RawDataEditor::SaveCheck refused = editor.checkSave(path);
    EXPECT_TRUE(refused.refusal.contains(QStringLiteral("2頁"))) << refused.refusal.toStdString();
    EXPECT_TRUE(refused.refusal.contains(QStringLiteral("😀")));
    EXPECT_FALSE(editor.save(path).ok());
    EXPECT_EQ(folder.read(QStringLiteral("a.mojx")), cp932(QStringLiteral("一,あ\r\n")));

    // A line with no comma is only warned about, by its line number.
    editor.setText(QStringLiteral("一,あ\n見出しだけ\n三,う\n"));
    RawDataEditor::SaveCheck check = editor.checkSave(path);
    EXPECT_TRUE(check.refusal.isEmpty());
    EXPECT_TRUE(check.warning.contains(QStringLiteral("2行目"))) << check.warning.toStdString();

    // 202 lines pass the page limit and draw a warning naming the count. A .txt target is not
    // refused, but its warning says the page editor will not open it.
    editor.setText(QStringLiteral("頁,x\n").repeated(202));
    check = editor.checkSave(path);
    EXPECT_TRUE(check.warning.contains(QStringLiteral("202行")));
    const RawDataEditor::SaveCheck text = editor.checkSave(folder.path(QStringLiteral("a.txt")));
    EXPECT_TRUE(text.refusal.isEmpty()) << "any text file may be saved";
    EXPECT_TRUE(text.warning.contains(QStringLiteral("画面では開けません")))
        << "but the teacher hears that the page editor will not open it";
}

// The editor a teacher repairs a file with edits all of it: every line past the 201 a problem
// holds, any text file, UTF-8 as UTF-8; and its backup keeps the file as it was before it opened.
TEST_F(RawDataEditorFiles, EditsTheWholeFileAndKeepsTheVersionFromBeforeItOpened)
{
    // 250 CRLF-ended lines, more than the 201 pages a problem holds.
    QByteArray many;
    for (int i = 1; i <= 250; ++i)
        many += cp932(QStringLiteral("頁%1,x").arg(i)) + "\r\n";
    const QString path = folder.write(QStringLiteral("many.mojx"), many);
    // The load succeeds but warns with the line count. The text keeps all 250 lines, one newline
    // each.
    const ProblemRead read = editor.load(path);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.warnings.join(QString()).contains(QStringLiteral("250行")));
    EXPECT_EQ(editor.text().count(u'\n'), 250);
    editor.setText(
        QString(editor.text()).replace(QStringLiteral("頁250,x"), QStringLiteral("頁250,y")));
    ASSERT_TRUE(editor.save(path).ok());
    QByteArray expected = many;
    expected.replace(cp932(QStringLiteral("頁250,x")), cp932(QStringLiteral("頁250,y")));
    EXPECT_EQ(folder.read(QStringLiteral("many.mojx")), expected) << "no line is lost";
    EXPECT_EQ(folder.read(QStringLiteral("manyBK.mojx")), many);

    // A second save leaves manyBK.mojx holding the version from before the editor opened the file,
    // not the result of the first save.
    editor.setText(editor.text() + QStringLiteral("頁251,z\n"));
    ASSERT_TRUE(editor.save(path).ok());
    EXPECT_EQ(folder.read(QStringLiteral("manyBK.mojx")), many)
        << "a second save keeps the version from before the editor opened the file";

    // A UTF-8 file with its byte order mark is saved back as UTF-8 with the mark, byte for byte,
    // and a character outside code page 932 is not refused for it.
    const QByteArray utf8 = "\xEF\xBB\xBF" + QStringLiteral("一,𠮷野家\r\n").toUtf8();
    const QString notes = folder.write(QStringLiteral("notes.txt"), utf8);
    ASSERT_TRUE(editor.open(notes).ok()) << "全てのファイル: a text file opens too";
    ASSERT_TRUE(editor.checkSave(notes).refusal.isEmpty()) << "UTF-8 holds 𠮷";
    ASSERT_TRUE(editor.save(notes).ok());
    EXPECT_EQ(folder.read(QStringLiteral("notes.txt")), utf8) << "saved as it was read";
}

// A failed load clears the text and leaves nothing to overwrite. load(QString()) succeeds silently
// and sets the label to kNoPathLabel.
TEST_F(RawDataEditorFiles, FailuresLeaveTheOldFileAndTheTextAsTheyWere)
{
    EXPECT_FALSE(editor.load(folder.path(QStringLiteral("missing.mojx"))).ok());
    EXPECT_TRUE(editor.text().isEmpty());
    EXPECT_TRUE(editor.overwritePath().isEmpty()) << "nothing to overwrite the unread file with";
    EXPECT_TRUE(editor.load(QString()).ok()) << "no file open in the main window: no message";
    EXPECT_EQ(editor.pathLabel(), RawDataEditor::kNoPathLabel);

    const QString path = write(QStringLiteral("a.mojx"), QStringLiteral("一,あ\r\n"));
    ASSERT_TRUE(editor.load(path).ok());
    editor.setText(QStringLiteral("二,い\n"));
    // A directory named like a .mojx file makes the save fail with an error text. The text stays
    // modified, and a failed open afterwards keeps it.
    ASSERT_TRUE(QDir(folder.path(QString())).mkdir(QStringLiteral("dir.mojx")));
    const ProblemSave failed = editor.save(folder.path(QStringLiteral("dir.mojx")));
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(editor.modified());
    EXPECT_FALSE(editor.open(folder.path(QStringLiteral("missing.mojx"))).ok());
    EXPECT_EQ(editor.text(), QStringLiteral("二,い\n")) << "a failed open keeps the text";

    // Saving under another name: the label keeps the old path for "上書き保存".
    const QString other = folder.path(QStringLiteral("b.mojx"));
    // Saving under a new name moves currentPath and clears modified, but overwritePath stays on
    // the file that was loaded.
    ASSERT_TRUE(editor.save(other).ok());
    EXPECT_EQ(editor.currentPath(), other);
    EXPECT_EQ(editor.overwritePath(), path);
    EXPECT_FALSE(editor.modified());
}
