// The guide window's model: which guide it shows, its text, where its pictures are found, and
// what the teacher is told when there is none.
#include "editor/UserGuideModel.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace kakitori;

namespace {

// A small guide with a heading and one picture without alt text, enough for load() to succeed and
// for markdown() to be non-empty.
const QByteArray kGuide = QByteArrayLiteral("# 使い方ガイド\n\n![](screenshots/a.png)\n");

} // namespace

// Candidates are tried in order and the first existing regular file wins; missing paths and
// folders named guide.md are passed over. The chosen path comes back without its ".." segments,
// and the picture folder is that file's own folder.
TEST(UserGuideModelTest, ShowsTheFirstPlaceThatHoldsTheGuide)
{
    TestFolder folder;
    QDir(folder.path(QString())).mkpath(QStringLiteral("installed"));
    QDir(folder.path(QString())).mkpath(QStringLiteral("source/docs"));
    // A folder named guide.md, so a candidate can exist on disk without being a file.
    QDir(folder.path(QString())).mkpath(QStringLiteral("folder/guide.md"));
    folder.write(QStringLiteral("source/docs/guide.md"), kGuide);
    folder.write(QStringLiteral("installed/guide.md"), QByteArrayLiteral("# installed\n"));

    const struct {
        const char* what;
        QStringList candidates;
        QString shown; // relative to the folder
    } cases[] = {
        {"the first that is there",
         {folder.path(QStringLiteral("installed/guide.md")),
          folder.path(QStringLiteral("source/docs/guide.md"))},
         QStringLiteral("installed/guide.md")},
        {"a missing place is passed over",
         {folder.path(QStringLiteral("missing/guide.md")),
          folder.path(QStringLiteral("source/docs/guide.md"))},
         QStringLiteral("source/docs/guide.md")},
        {"a folder of that name is no guide",
         {folder.path(QStringLiteral("folder/guide.md")),
          folder.path(QStringLiteral("source/docs/guide.md"))},
         QStringLiteral("source/docs/guide.md")},
        {"a path with dots is cleaned",
         {folder.path(QStringLiteral("installed/../source/docs/guide.md"))},
         QStringLiteral("source/docs/guide.md")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserGuideModel model(c.candidates);
        ASSERT_TRUE(model.load()) << model.message().toStdString();
        EXPECT_EQ(model.path(), QDir::cleanPath(folder.path(c.shown)));
        EXPECT_EQ(model.pictureFolder(), QFileInfo(folder.path(c.shown)).absolutePath());
        EXPECT_TRUE(model.message().isEmpty());
        EXPECT_FALSE(model.markdown().isEmpty());
    }
}

// Each case writes one guide and compares the loaded markdown. Empty picture alt text becomes the
// file's base name. Line breaks inside a paragraph are joined only between Japanese characters,
// while headings, table rows, code blocks, blank lines and breaks beside Latin letters stay as
// they are.
TEST(UserGuideModelTest, ReadsTheGuideAsUtf8AndGivesEveryPictureAText)
{
    const struct {
        const char* what;
        const char* guide;
        const char* shown;
    } cases[] = {
        {"text as it is", "# 使い方ガイド\n\n本文です。\n", "# 使い方ガイド\n\n本文です。\n"},
        {"a picture without a text gets its name", "![](screenshots/about-box.png)\n",
         "![about-box](screenshots/about-box.png)\n"},
        {"a picture's own text stays", "![窓](screenshots/a.png)", "![窓](screenshots/a.png)"},
        {"pictures in a table row", "| ![](screenshots/a.png) | ![](screenshots/b.png) |",
         "| ![a](screenshots/a.png) | ![b](screenshots/b.png) |"},
        {"brackets that are no picture", "[](x) と ![]", "[](x) と ![]"},
        {"a paragraph's lines between Japanese characters are joined",
         "先生のための\n説明です。\n次の行も\nつながります。\n",
         "先生のための説明です。次の行もつながります。\n"},
        {"a list item's indented line is joined without its blanks",
         "- メニューから\n  起動します。\n- 次の項目\n",
         "- メニューから起動します。\n- 次の項目\n"},
        {"a break beside a Latin letter stays", "ファイル\nkakitori を\n開く\n",
         "ファイル\nkakitori を開く\n"},
        {"a blank line ends a paragraph", "一つ目。\n\n二つ目。\n", "一つ目。\n\n二つ目。\n"},
        {"a heading and a table row keep their lines", "# 見出し\n本文\n| 表 |\n本文\n",
         "# 見出し\n本文\n| 表 |\n本文\n"},
        {"a code block keeps its lines", "```\nかな\nかな\n```\n", "```\nかな\nかな\n```\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        // A fresh folder for each case, so one case's guide is never found by the next.
        UserGuideModel model({folder.write(QStringLiteral("guide.md"), QByteArray(c.guide))});
        ASSERT_TRUE(model.load());
        EXPECT_EQ(model.markdown(), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(UserGuideModel::title(), QStringLiteral("使い方ガイド"));
}

// When loading fails, the message names every path searched, or for an unreadable file that file
// with native separators. Path, pictureFolder and markdown all stay empty.
TEST(UserGuideModelTest, AGuideThatCannotBeShownIsSaidSoWithWhereItWasLookedFor)
{
    TestFolder folder;
    QDir(folder.path(QString())).mkpath(QStringLiteral("folder/guide.md"));
    QDir(folder.path(QString())).mkpath(QStringLiteral("binary"));
    // Seven bytes including NULs, so the file exists but does not read as text.
    const QString binary =
        folder.write(QStringLiteral("binary/guide.md"), QByteArray("\x89PNG\0\0\0", 7));
    const struct {
        const char* what;
        QStringList candidates;
        QStringList said; // every one of these is in the message
    } cases[] = {
        {"none anywhere",
         {folder.path(QStringLiteral("a/guide.md")), folder.path(QStringLiteral("b/guide.md"))},
         {QStringLiteral("見つかりませんでした"), folder.path(QStringLiteral("a/guide.md")),
          folder.path(QStringLiteral("b/guide.md"))}},
        {"only a folder of that name",
         {folder.path(QStringLiteral("folder/guide.md"))},
         {QStringLiteral("見つかりませんでした"), folder.path(QStringLiteral("folder/guide.md"))}},
        {"no places at all", {}, {QStringLiteral("見つかりませんでした")}},
        {"a file that is not text",
         {binary},
         {QStringLiteral("読めませんでした"), QDir::toNativeSeparators(binary)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserGuideModel model(c.candidates);
        EXPECT_FALSE(model.load());
        for (const QString& part : c.said)
            EXPECT_TRUE(model.message().contains(part))
                << model.message().toStdString() << " lacks " << part.toStdString();
        EXPECT_TRUE(model.path().isEmpty());
        EXPECT_TRUE(model.pictureFolder().isEmpty());
        EXPECT_TRUE(model.markdown().isEmpty());
    }
}

// The model keeps its candidates, so calling load() again after the file appears succeeds and
// replaces the earlier failure message.
TEST(UserGuideModelTest, LoadingAgainFindsAGuidePutInPlaceMeanwhile)
{
    TestFolder folder;
    UserGuideModel model({folder.path(QStringLiteral("guide.md"))});
    EXPECT_FALSE(model.load());
    folder.write(QStringLiteral("guide.md"), kGuide);
    EXPECT_TRUE(model.load());
    EXPECT_TRUE(model.message().isEmpty()) << "the old message goes";
    EXPECT_EQ(model.path(), folder.path(QStringLiteral("guide.md")));
}
