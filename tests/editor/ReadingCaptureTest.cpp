/*
 * Tests ReadingCapture, which watches input-method events and plain edits and yields the kana
 * reading of the conversion. It also tests the KanaText helpers. readingAfter replays a list of
 * events in the order the edit box delivers them and returns the reading at the end.
 */
#include "editor/ReadingCapture.h"
#include "data/KanaText.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

struct Event {
    const char* preedit;
    const char* commit;
};

// The text changed without the input method: a deletion, a paste.
constexpr Event kOtherEdit = {nullptr, nullptr};

// Feeds the events as the edit box does: a commit changes its text right after the event.
QString readingAfter(std::initializer_list<Event> events)
{
    ReadingCapture capture;
    for (const Event& e : events) {
        // A null preedit stands for an edit made without the input method.
        if (!e.preedit) {
            capture.textEdited();
            continue;
        }
        capture.inputMethodEvent(QString::fromUtf8(e.preedit), QString::fromUtf8(e.commit));
        // A non-empty commit changes the box text right after the event, so textEdited follows it.
        if (*e.commit)
            capture.textEdited();
    }
    return capture.reading();
}

} // namespace

TEST(ReadingCapture, TakesTheLastKanaPreeditOfAConversion)
{
    // The reading is the last kana preedit before a conversion, turned into hiragana and widened.
    // Kana committed as typed give no reading. Back-to-back conversions join their readings, while
    // a plain edit or a kana commit between them starts the reading afresh.
    struct Case {
        const char* name;
        std::initializer_list<Event> events;
        const char* reading;
    } cases[] = {
        {"romaji typing then conversion",
         {{"え", ""}, {"えn", ""}, {"えん", ""}, {"えんそく", ""}, {"遠足", ""}, {"", "遠足"}},
         "えんそく"},
        {"commit without conversion", {{"はる", ""}, {"", "はる"}}, ""},
        {"katakana typed, converted", {{"エンソク", ""}, {"遠足", ""}, {"", "遠足"}}, "えんそく"},
        {"half-width katakana", {{"ｶﾞｯｺｳ", ""}, {"", "学校"}}, "がっこう"},
        {"commit with no preedit", {{"", "x"}}, ""},
        {"a word converted in two steps reads as both",
         {{"がっこう", ""}, {"学校", ""}, {"", "学校"}, {"きゅうしょく", ""}, {"", "給食"}},
         "がっこうきゅうしょく"},
        {"an edit between two conversions starts the reading afresh",
         {{"ほし", ""}, {"", "星"}, kOtherEdit, {"そら", ""}, {"空", ""}, {"", "空"}},
         "そら"},
        {"kana committed between two conversions starts it afresh",
         {{"ほし", ""}, {"", "星"}, {"の", ""}, {"", "の"}, {"そら", ""}, {"", "空"}},
         "そら"},
        {"a plain edit after a conversion keeps its reading",
         {{"えんそく", ""}, {"", "遠足"}, kOtherEdit},
         "えんそく"},
        {"commit and new preedit in one event", {{"あめ", ""}, {"かさ", "雨"}}, "あめ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readingAfter(c.events), QString::fromUtf8(c.reading)) << c.name;
}

TEST(KanaText, WidensAndTurnsKatakanaIntoHiragana)
{
    // Half-width katakana are widened with the voicing mark merged in, and the space and ASCII
    // characters become full-width. toHiragana leaves ー and kanji alone, and isKanaText rejects an
    // empty string.
    EXPECT_EQ(toFullWidth(QStringLiteral("ｶﾞｯｺｳ A1")), QStringLiteral("ガッコウ　Ａ１"));
    EXPECT_EQ(toHiragana(QStringLiteral("ガッコウー漢")), QStringLiteral("がっこうー漢"));
    EXPECT_TRUE(isKanaText(QStringLiteral("えんそくー")));
    EXPECT_FALSE(isKanaText(QStringLiteral("えんs")));
    EXPECT_FALSE(isKanaText(QString()));
}
