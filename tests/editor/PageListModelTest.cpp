/*
 * Tests PageListModel through the PageListState it fills: the list colour, the heading label, the
 * registration caption and button, and the editing indicator. The first test walks a blank page
 * from startBlankPage through to registered. The second applies flag changes one after another and
 * checks, after each step, that the colour and label follow from the current flags alone.
 */
#include "editor/PageListModel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kakitori;

TEST(PageListModel, ABlankPageWaitsYellowUntilItsHeadingIsRegistered)
{
    PageListState state;
    PageListModel pages(state);
    pages.setEntries({QStringLiteral("一"), QStringLiteral("二")});
    pages.showPage(1, QStringLiteral("二"));
    EXPECT_TRUE(pages.pageShown());
    EXPECT_TRUE(state.editingIndicatorVisible);

    // startBlankPage(3) makes 2 the working page, the same index later passed to registered. The
    // list stays yellow with no heading until registration.
    pages.startBlankPage(3);
    EXPECT_EQ(state.pageListColour, colours::kYellow);
    EXPECT_TRUE(pages.blankPending());
    EXPECT_FALSE(pages.pageShown()) << "nothing to write back until it is registered";
    EXPECT_EQ(pages.workingPage(), 2);
    EXPECT_EQ(state.headingLabel, kNoHeading);
    EXPECT_EQ(pages.headingToRegister(), QStringLiteral("れんしゅう")) << "no text, the default";

    pages.setText(QStringLiteral("三"));
    // registered takes the page index, the new entry list and a flag. Afterwards the list is
    // white, the label reads 三, and the registration button is disabled under its done caption.
    pages.registered(2, {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}, true);
    EXPECT_EQ(state.pageListColour, colours::kWhite);
    EXPECT_EQ(state.headingLabel, QStringLiteral("三"));
    EXPECT_EQ(state.registrationCaption, QStringLiteral("登録済み"));
    EXPECT_FALSE(state.registrationEnabled);
    EXPECT_TRUE(pages.pageShown());

    pages.setBatchMark(true);
    EXPECT_TRUE(pages.batchMarked());
    pages.setBatchMark(false);
    EXPECT_EQ(state.pageListColour, colours::kWhite);
}

// The list's colour and the heading label follow from the model's flags and heading alone,
// whatever order the flows set them in.
TEST(PageListModel, ColourAndHeadingLabelAreDerivedFromTheFlags)
{
    PageListState state;
    PageListModel pages(state);
    pages.setEntries({QStringLiteral("一")});
    pages.showPage(0, QStringLiteral("一"));

    struct Step {
        const char* name;
        std::function<void()> act;
        ScreenColour colour;
        QString label;
    };
    // Batch green outranks a pending heading, and clearing the batch mark clears the pending
    // heading with it. markUntitled and an empty entry list each leave the list white.
    const Step steps[] = {
        {"a heading asked for", [&] { pages.setHeadingPending(true); }, colours::kYellow,
         QStringLiteral("一")},
        {"batch mark wins over it", [&] { pages.setBatchMark(true); }, colours::kBatchGreen,
         QStringLiteral("一")},
        {"cancelled, nothing pending", [&] { pages.setBatchMark(false); }, colours::kWhite,
         QStringLiteral("一")},
        {"pending again", [&] { pages.setHeadingPending(true); }, colours::kYellow,
         QStringLiteral("一")},
        {"named 無題", [&] { pages.markUntitled(); }, colours::kWhite, QStringLiteral("無題")},
        {"heading forgotten", [&] { pages.setHeading(std::nullopt); }, colours::kWhite,
         kNoHeading},
        {"a blank page", [&] { pages.startBlankPage(2); }, colours::kYellow, kNoHeading},
        {"another file", [&] { pages.setEntries({}); }, colours::kWhite, kNoHeading},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(state.pageListColour, step.colour);
        EXPECT_EQ(state.headingLabel, step.label);
    }
}
