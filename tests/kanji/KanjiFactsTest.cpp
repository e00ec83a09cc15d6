/*
 * Tests kanjiFacts, which gives one school kanji's stroke count and radical, and parseKanjiFacts,
 * which builds that table from comma-separated text. A lookup needs exactly one listed kanji:
 * words, trailing blanks, non-school kanji and kana give nothing.
 */
#include "kanji/KanjiFacts.h"

#include "kanji/GradeTables.h"

#include <gtest/gtest.h>

using namespace kakitori;

TEST(KanjiFacts, StrokesAndRadicalOfSchoolKanji)
{
    // 井 is one of the three kanji only the publisher tables list.
    struct Case {
        const char* kanji;
        int strokes;
        const char* radical;
    } cases[] = {
        {"一", 1, "一"}, {"学", 8, "子"},  {"休", 6, "人"}, {"読", 14, "言"},
        {"海", 9, "水"}, {"競", 20, "立"}, {"井", 4, "二"},
    };
    for (const Case& c : cases) {
        const auto facts = kanjiFacts(QString::fromUtf8(c.kanji));
        ASSERT_TRUE(facts) << c.kanji;
        EXPECT_EQ(facts->strokes, c.strokes) << c.kanji;
        EXPECT_EQ(facts->radical, QString::fromUtf8(c.radical)) << c.kanji;
    }
}

TEST(KanjiFacts, NothingForOtherText)
{
    for (const char* text : {"鬱", "あ", "", "学校", "⼈", "学 "})
        EXPECT_FALSE(kanjiFacts(QString::fromUtf8(text))) << text;
}

// Every non-header kanji in every textbook table must have facts, with 1 to 30 strokes and a
// one-character radical.
TEST(KanjiFacts, EveryKanjiOfTheGradeTablesHasFacts)
{
    for (const QString& choice : textbookChoices())
        for (const QString& line : GradeTables::builtIn().rows(choice)) {
            const auto row = parseKanjiRow(line.trimmed());
            ASSERT_TRUE(row) << line.toStdString();
            if (row->isHeader())
                continue;
            const auto facts = kanjiFacts(row->kanji);
            ASSERT_TRUE(facts) << row->kanji.toStdString();
            EXPECT_TRUE(facts->strokes >= 1 && facts->strokes <= 30) << row->kanji.toStdString();
            EXPECT_EQ(facts->radical.size(), 1) << row->kanji.toStdString();
        }
}

TEST(KanjiFacts, MalformedLinesAreSkipped)
{
    // Only lines of exactly three fields with a positive whole stroke count and a non-empty kanji
    // and radical are kept, and a trailing carriage return is tolerated. So 学 and 休 remain and the
    // other nine lines are dropped.
    const QStringList lines = {
        QStringLiteral("学,8,子"),  QStringLiteral("休,6,人\r"),
        QStringLiteral("読,14"),    QStringLiteral("海,9,水,氵"),
        QStringLiteral("一,x,一"),  QStringLiteral("二,0,二"),
        QStringLiteral("三,-3,一"), QStringLiteral("四,5,"),
        QStringLiteral(",4,口"),    QString(),
        QStringLiteral("王"),
    };
    const QHash<QString, KanjiFacts> facts = parseKanjiFacts(lines.join(u'\n'));
    EXPECT_EQ(facts.size(), 2);
    EXPECT_EQ(facts.value(QStringLiteral("学")).strokes, 8);
    EXPECT_EQ(facts.value(QStringLiteral("休")).radical, QStringLiteral("人"));
}
