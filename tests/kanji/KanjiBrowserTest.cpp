/*
 * Tests the kanji panel's cells: one grade of a chosen table shown in that table's order, the
 * colours of empty and kana cells, switching between the halves of a long list, and reading search
 * results. showGrade and showSearch fill cells(). switchHalf then changes which part of the list
 * the same cells show, while marks stay on cell positions.
 */
#include "kanji/KanjiBrowser.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kakitori;

namespace {

// Counts the cells that have text, that is, how many entries the panel is showing.
int filled(const KanjiBrowser& b)
{
    int n = 0;
    for (const KanjiBrowser::Cell& c : b.cells())
        n += !c.text.isEmpty();
    return n;
}

} // namespace

TEST(KanjiBrowser, ShowsAGradeInTheChosenTablesOrder)
{
    KanjiBrowser b;
    b.showGrade(1, QStringLiteral("光村図書20"), ReadingKind::On);
    EXPECT_EQ(filled(b), 80);
    EXPECT_EQ(b.cells()[0].text, QStringLiteral("木"));
    EXPECT_EQ(b.cells()[1].text, QStringLiteral("大"));
    EXPECT_EQ(b.cells()[2].text, QStringLiteral("小"));
    EXPECT_EQ(b.cells()[100].background, 0xFF8080u) << "empty cells take the grade's colour";

    // With no textbook, kana header rows appear in white between the kanji, giving 88 filled cells
    // for grade 1.
    b.showGrade(1, kNoTextbook, ReadingKind::Kun);
    EXPECT_EQ(filled(b), 88);
    EXPECT_EQ(b.cells()[0].text, QStringLiteral("あ"));
    EXPECT_EQ(b.cells()[0].background, 0xFFFFFFu);
    EXPECT_EQ(b.cells()[1].text, QStringLiteral("一"));
    EXPECT_EQ(b.cells()[7].text, QStringLiteral("か"));
    EXPECT_EQ(b.cells()[7].background, 0xFFFFFFu);

    b.showGrade(2, QStringLiteral("どこか"), ReadingKind::On);
    EXPECT_EQ(filled(b), 0);
}

// A publisher puts a few rows of a grade among the next grade's (教育出版20: six of grade 5 among
// grade 6): each grade still shows every one of its kanji, those after the others.
TEST(KanjiBrowser, RowsOfAGradeAmongTheNextGradeAreShownWithTheirGrade)
{
    KanjiBrowser b;
    b.showGrade(5, QStringLiteral("教育出版20"), ReadingKind::On);
    EXPECT_EQ(filled(b), 200);
    EXPECT_TRUE(std::any_of(b.cells().begin(), b.cells().end(),
                            [](const auto& c) { return c.text == QStringLiteral("退"); }));
    b.showGrade(6, QStringLiteral("教育出版20"), ReadingKind::On);
    EXPECT_EQ(filled(b), 183) << "its own rows, as before";
    for (const KanjiBrowser::Cell& c : b.cells())
        EXPECT_NE(c.text, QStringLiteral("退"));
}

TEST(KanjiBrowser, HalvesSwitchAndMarksStayWithTheirPositions)
{
    KanjiBrowser b;
    b.showGrade(4, kNoTextbook, ReadingKind::On);
    EXPECT_EQ(filled(b), 214);
    // Cell 110 is read before switching because the second half starts with it. That means a half
    // holds 110 cells, so 214 rows leave 104 for the second half, in cells 0 to 103.
    const QString secondHalfFirst = b.cells()[110].text;
    b.cells()[5].marked = true;
    b.switchHalf();
    EXPECT_EQ(b.halfSwitchCaption(), QStringLiteral("戻る"));
    EXPECT_EQ(b.cells()[0].text, secondHalfFirst);
    EXPECT_FALSE(b.cells()[103].text.isEmpty());
    EXPECT_TRUE(b.cells()[104].text.isEmpty());
    EXPECT_TRUE(b.cells()[5].marked);
    b.switchHalf();
    EXPECT_EQ(b.cells()[0].text, QStringLiteral("あ"));
    EXPECT_EQ(b.cells()[0].background, 0xFFFFFFu);
    EXPECT_EQ(b.cells()[1].background, 0xC0FFC0u);
}

// Search results show as grade 0. With 121 matches they spill into a second half, and cell 110
// moves to cell 0 keeping its colour.
TEST(KanjiBrowser, SearchResultsKeepTheirGradeColoursThroughTheHalfSwitch)
{
    KanjiBrowser b;
    b.showSearch(ReadingKind::On, QStringLiteral("し"));
    EXPECT_EQ(b.shownGrade(), 0);
    EXPECT_EQ(filled(b), 121);
    const KanjiBrowser::Cell first = b.cells()[110];
    b.switchHalf();
    EXPECT_EQ(b.cells()[0].text, first.text);
    EXPECT_EQ(b.cells()[0].background, first.background);
}
