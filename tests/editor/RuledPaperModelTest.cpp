/*
 * Checks the ruled-paper model's starting values and how it turns typed line-count text into
 * either a count or an error. Parsed results are read back through lineCount(), whose lines and
 * error are compared case by case so that exactly one of them is set.
 */
#include "editor/RuledPaperModel.h"

#include <gtest/gtest.h>

using namespace kakitori;

TEST(RuledPaperModel, StartsWithTwentyLinesNoGuidesAndAnEmptyTitle)
{
    const RuledPaperModel model;
    EXPECT_EQ(model.lineCount().lines, 20);
    EXPECT_FALSE(model.guides());
    EXPECT_EQ(model.title(), QString()) << "no other maker's name on a teacher's paper";
    EXPECT_EQ(RuledPaperModel::lineCountChoices(),
              QStringList({QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("15"),
                           QStringLiteral("10")}));
}

TEST(RuledPaperModel, TheLineCountIsAWholeNumberFromOneToSixty)
{
    // Each case pairs typed text with the count it should give, and nullopt means the text is
    // refused. Full-width digits, ideographic spaces and leading zeros are accepted, so "007"
    // gives 7. Signs, decimals, inner blanks, kanji numerals, suffixes, other scripts' digits and
    // anything outside 1 to 60 are refused, so "61" fails.
    const struct {
        QString text;
        std::optional<int> lines;
    } cases[] = {
        {QStringLiteral("30"), 30},
        {QStringLiteral("1"), 1},
        {QStringLiteral("60"), 60},
        {QStringLiteral(" 12\t"), 12},
        {QStringLiteral("１２"), 12},
        {QStringLiteral("　２０　"), 20},
        {QStringLiteral("2０"), 20},
        {QStringLiteral("007"), 7},
        {QString(), std::nullopt},
        {QStringLiteral("　"), std::nullopt},
        {QStringLiteral("0"), std::nullopt},
        {QStringLiteral("61"), std::nullopt},
        {QStringLiteral("99999999999999999999"), std::nullopt},
        {QStringLiteral("-5"), std::nullopt},
        {QStringLiteral("+5"), std::nullopt},
        {QStringLiteral("1.5"), std::nullopt},
        {QStringLiteral("2 0"), std::nullopt},
        {QStringLiteral("二十"), std::nullopt},
        {QStringLiteral("20行"), std::nullopt},
        {QStringLiteral("٢٠"), std::nullopt}, // digits of another script
    };
    // One model is reused for every case, so each setLineCountText must replace the whole previous
    // result, including an earlier error.
    RuledPaperModel model;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        model.setLineCountText(c.text);
        const RuledPaperModel::LineCount count = model.lineCount();
        EXPECT_EQ(count.lines, c.lines);
        // An accepted count has an empty error and a refused one has a non-empty error, so each
        // field is checked against the other.
        EXPECT_EQ(count.error.isEmpty(), c.lines.has_value()) << count.error.toStdString();
        if (!c.lines) {
            EXPECT_TRUE(count.error.contains(QStringLiteral("1 から 60"))) << "says what fits";
        }
    }
}
