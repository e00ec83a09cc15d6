/*
 * Checks that PasswordGate's check mode passes only an exact match of the stored password. Also
 * checks that set mode accepts only passwords that round-trip through the settings file, and that
 * each open returns the gate to check mode with nothing typed.
 */
#include "tools/PasswordGate.h"

#include <gtest/gtest.h>

using namespace kakitori;

// Matching is exact: case, trailing spaces and an empty entry all fail. When nothing is stored,
// asksToSet is true and no entry passes, not even an empty one.
TEST(PasswordGate, TheCheckPassesOnlyTheStoredPasswordExactly)
{
    const struct {
        const char16_t* stored;
        const char16_t* typed;
        bool passes;
    } cases[] = {
        {u"Kanri3", u"Kanri3", true},   {u"Kanri3", u"kanri3", false},
        {u"Kanri3", u"Kanri3 ", false}, {u"Kanri3", u"", false},
        {u"管理", u"管理", true},       {u"", u"", false}, // none stored refuses even nothing
        {u"", u"lantern", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // A fresh gate per case keeps the typed text from one case out of the next.
        PasswordGate gate;
        gate.open(QString::fromUtf16(c.stored));
        EXPECT_EQ(gate.asksToSet(), QString::fromUtf16(c.stored).isEmpty());
        EXPECT_EQ(gate.mode(), PasswordGate::Mode::Check);
        EXPECT_EQ(gate.message(), PasswordGate::kCheckMessage);
        gate.setTyped(QString::fromUtf16(c.typed));
        EXPECT_EQ(gate.passes(), c.passes);
    }
}

TEST(PasswordGate, SetModeTakesOnlyAPasswordTheSettingsFileReadsBackAsTyped)
{
    PasswordGate gate;
    gate.open(QString());
    gate.enterSetMode();
    EXPECT_EQ(gate.message(), PasswordGate::kSetMessage);
    const struct {
        const char16_t* typed;
        bool accepted;
    } cases[] = {
        {u"Kanri3", true}, {u"三年 二組", true}, {u"", false},  {u"a,b", false},
        {u" ab", false},   {u"ab\t", false},     {u"😀", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        gate.setTyped(QString::fromUtf16(c.typed));
        EXPECT_EQ(gate.newPasswordError().isEmpty(), c.accepted);
        EXPECT_FALSE(gate.passes()) << "setting a password opens no tool";
    }

    gate.open(QStringLiteral("Kanri3"));
    EXPECT_EQ(gate.mode(), PasswordGate::Mode::Check) << "each opening starts anew";
    EXPECT_TRUE(gate.typed().isEmpty());
}
