/*
 * Checks DeletedRowMemory, which keeps up to kSlots deleted rows together with the switch state at
 * deletion. A row is listed as one line of its visible text without readings, and the second part
 * is included only when the switch was on. The clipboard text is ten CRLF-ended lines, one per
 * slot, with empty slots as empty lines. A row with nothing in lead, first word and middle is
 * refused, yet once the memory is full even such a row pushes the oldest entry out.
 */
#include "editor/DeletedRowMemory.h"

#include "TestRows.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Line ending expected in the clipboard text.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

TEST(DeletedRowMemory, ARowIsListedWithoutReadingsAndCopiedAsTenLines)
{
    DeletedRowMemory memory;
    EXPECT_EQ(memory.nextSlot(), 1);
    // An empty memory still copies ten empty lines, one per slot.
    EXPECT_EQ(memory.clipboardText(), kCrLf.repeated(10)) << "ten empty lines";

    const Row row = rowOf({"きょうは", "遠足", "えんそく", "の日です"});
    ASSERT_TRUE(memory.store(row, false));
    EXPECT_EQ(memory.listLines(), QStringList{QStringLiteral("きょうは遠足の日です")});
    EXPECT_EQ(memory.lastStored(), QStringLiteral("きょうは遠足の日です"));
    EXPECT_EQ(memory.clipboardText(), QStringLiteral("きょうは遠足の日です") + kCrLf.repeated(10));
    EXPECT_EQ(memory.nextSlot(), 2);
    ASSERT_TRUE(memory.at(0));
    // at() gives back the whole row, reading included, with its switch state; indexes past the end
    // or below zero give nothing.
    EXPECT_EQ(*memory.at(0), (RememberedRow{row, false})) << "the reading is kept";
    EXPECT_FALSE(memory.at(1));
    EXPECT_FALSE(memory.at(-1));
}

TEST(DeletedRowMemory, TheSecondPartIsListedOnlyWhileTheSwitchWasOn)
{
    const struct {
        Row row;
        bool switchOn;
        const char* line;
    } cases[] = {
        {rowOf({"", "遠足", "えんそく", "に", "行", "い", "く。"}), true, "遠足に行く。"},
        {rowOf({"", "遠足", "えんそく", "に", "行", "い", "く。"}), false, "遠足に"},
        {rowOf({"あの", "", "", ""}), false, "あの"},
        {rowOf({"", "", "", "です", "", "", "ね"}), true, "ですね"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        DeletedRowMemory memory;
        ASSERT_TRUE(memory.store(c.row, c.switchOn));
        EXPECT_EQ(memory.listLines(), QStringList{QString::fromUtf8(c.line)});
        EXPECT_EQ(memory.at(0)->row, c.row) << "every field is kept, hidden ones too";
        EXPECT_EQ(memory.at(0)->switchOn, c.switchOn);
    }
}

TEST(DeletedRowMemory, ARowWithoutLeadFirstWordAndMiddleIsNotStored)
{
    for (const Row& row : {rowOf({}), rowOf({"", "", "えんそく", ""}),
                           rowOf({"", "", "", "", "行", "い", "く。"})}) {
        DeletedRowMemory memory;
        // A prior entry shows that a refused row leaves size and lastStored as they were.
        memory.store(rowOf({"前の", "文"}), false);
        // Refused even with the switch on, since the second part alone does not count.
        EXPECT_FALSE(memory.store(row, true));
        EXPECT_EQ(memory.size(), 1);
        EXPECT_EQ(memory.lastStored(), QStringLiteral("前の文"));
    }
}

TEST(DeletedRowMemory, TheEleventhDeletionDropsTheOldestEvenWhenItsRowIsEmpty)
{
    DeletedRowMemory memory;
    for (int n = 1; n <= 10; ++n) {
        Row row = rowOf({"", "字", "じ", "", "行", "い", "く"});
        // Numbering the lead makes each entry traceable after the oldest drops; even numbers are
        // stored with the switch on.
        row[RowField::Lead] = QString::number(n);
        memory.store(row, n % 2 == 0);
    }
    EXPECT_EQ(memory.nextSlot(), 11);
    EXPECT_TRUE(memory.store(rowOf({"十一"}), false));
    ASSERT_EQ(memory.size(), DeletedRowMemory::kSlots);
    EXPECT_EQ(memory.nextSlot(), 11);
    // Entry 1 is gone, and entry 2 is listed in full because its switch was on.
    EXPECT_EQ(memory.listLines().first(), QStringLiteral("2字行く"));
    EXPECT_EQ(*memory.at(0), (RememberedRow{rowOf({"2", "字", "じ", "", "行", "い", "く"}), true}))
        << "the former second entry with all its fields";
    EXPECT_EQ(memory.listLines().last(), QStringLiteral("十一"));

    // Full again: an empty row still pushes the oldest out, and the title's sentence stays.
    EXPECT_FALSE(memory.store(Row{}, false));
    EXPECT_EQ(memory.size(), 9);
    EXPECT_EQ(memory.listLines().first(), QStringLiteral("3字"));
    // lastStored still names the last row actually stored, not the refused one.
    EXPECT_EQ(memory.lastStored(), QStringLiteral("十一"));
    // Nine entries still copy as ten CRLF-ended lines.
    EXPECT_EQ(memory.clipboardText().count(kCrLf), 10);

    memory.clear();
    EXPECT_TRUE(memory.isEmpty());
    EXPECT_EQ(memory.nextSlot(), 1);
    EXPECT_TRUE(memory.lastStored().isEmpty());
}
