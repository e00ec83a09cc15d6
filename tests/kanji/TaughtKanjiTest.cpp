/*
 * Checks grade lookup and the page scan built on it. A TaughtKanji is built from the built-in
 * grade tables and a textbook name. Its gradeOf gives the school grade in which that table teaches
 * a kanji, or 0 when no elementary table has it. untaughtKanji walks a Page's rows field by field
 * with a pupil's grade and that TaughtKanji. It reports each kanji whose grade is above the
 * pupil's or is 0, with its one-based row, field, position, grade and whether it prints as ruby or
 * bare. untaughtKanjiNotice turns such a grade into the text of the warning.
 */
#include "kanji/TaughtKanji.h"

#include <gtest/gtest.h>

using namespace kakitori;

TEST(TaughtKanji, GradeOfAKanjiFollowsTheChosenTable)
{
    // Grade 0 marks a kanji outside every elementary table. A table name that does not exist falls
    // back to the kana-order table, as the last case shows.
    struct Case {
        const char16_t* table;
        char32_t kanji;
        int grade;
    };
    const Case cases[] = {
        {u"教科書指定なし", U'犬', 1},
        {u"光村図書20", U'犬', 1},
        {u"光村図書20", U'城', 4},     // taught earlier since 2020
        {u"教科書指定なし", U'城', 6}, // the kana-order table keeps the older grade
        {u"光村図書20", U'告', 5},
        {u"教科書指定なし", U'告', 4},
        {u"光村図書20", U'念', 4}, // missing from the table: its usual grade
        {u"東京書籍20", U'礼', 4},
        {u"教科書指定なし", U'鬱', 0}, // not an elementary-school kanji
        {u"どこか", U'城', 6},         // no such table: the kana order
    };
    for (const Case& c : cases) {
        // gtest traces take narrow strings, so the UTF-16 table name and the single code point go
        // through QString to UTF-8 to label a failing case.
        SCOPED_TRACE(QString::fromUtf16(c.table).toStdString() + " " +
                     QString::fromUcs4(&c.kanji, 1).toStdString());
        EXPECT_EQ(TaughtKanji(GradeTables::builtIn(), QString::fromUtf16(c.table)).gradeOf(c.kanji),
                  c.grade);
    }
}

TEST(TaughtKanji, APageIsCheckedFieldByFieldAndWordsWithReadingsPrintThemAsRuby)
{
    Page page;
    // Index 2 is the third row, and the scan counts rows from one, so every result below carries
    // row 3.
    Row& row = page.rows[2];
    row[RowField::Lead] = QStringLiteral("大きな");    // 大: grade 1
    row[RowField::FirstWord] = QStringLiteral("遠足"); // 遠 grade 2, 足 grade 1
    row[RowField::FirstReading] = QStringLiteral("えんそく");
    row[RowField::Middle] = QStringLiteral("と𠮷");     // outside the BMP, not taught
    row[RowField::SecondWord] = QStringLiteral("昼食"); // 昼 grade 2, 食 grade 2
    row[RowField::Tail] = QStringLiteral("を楽しむ。"); // 楽 grade 2
    const TaughtKanji taught(GradeTables::builtIn(), kNoTextbook);

    // First-graders know 大 and 足, so only the other kanji come back, in order through the fields.
    const QList<UntaughtKanji> firstGrade = untaughtKanji(page, 1, taught);
    QStringList seen;
    for (const UntaughtKanji& k : firstGrade)
        seen.append(QStringLiteral("%1:%2:%3:%4:%5")
                        .arg(static_cast<int>(k.field))
                        .arg(k.position)
                        .arg(k.kanji)
                        .arg(k.grade)
                        .arg(kanjiPrintName(k.print)));
    // The field number is RowField's integer value, and the position counts from 0 within that
    // field, so 楽 is 1 in を楽しむ。. Only 遠 is ruby: the first word's reading is filled and the second
    // word's is not.
    EXPECT_EQ(seen, (QStringList{u"1:0:遠:2:ruby"_qs, u"3:1:𠮷:0:bare"_qs, u"4:0:昼:2:bare"_qs,
                                 u"4:1:食:2:bare"_qs, u"6:1:楽:2:bare"_qs}));
    for (const UntaughtKanji& k : firstGrade)
        EXPECT_EQ(k.row, 3);

    // At grade 6 every table kanji is known, but grade 0 is never reached, so 𠮷 alone stays.
    EXPECT_TRUE(untaughtKanji(page, 6, taught).size() == 1); // 𠮷 is never taught
    page.rows[2][RowField::Middle] = QStringLiteral("と");
    EXPECT_TRUE(untaughtKanji(page, 2, taught).isEmpty());
    // An empty page has no characters to scan.
    EXPECT_TRUE(untaughtKanji(Page{}, 1, taught).isEmpty());
}

TEST(TaughtKanji, AKanjiPrintsAsRubyOnlyInAWordWhoseReadingIsFilled)
{
    // 遊 is taught in the third grade: second-graders do not know it, wherever it stands.
    struct Case {
        const char* name;
        RowField field;
        const char16_t* firstReading;
        const char16_t* secondReading;
        KanjiPrint print;
    };
    const Case cases[] = {
        {"first word with its reading", RowField::FirstWord, u"あそ", u"", KanjiPrint::Ruby},
        {"second word with its reading", RowField::SecondWord, u"", u"あそ", KanjiPrint::Ruby},
        {"first word without a reading", RowField::FirstWord, u"", u"あそ", KanjiPrint::Bare},
        {"second word without a reading", RowField::SecondWord, u"あそ", u"", KanjiPrint::Bare},
        {"lead, both readings filled", RowField::Lead, u"あそ", u"あそ", KanjiPrint::Bare},
        {"middle, both readings filled", RowField::Middle, u"あそ", u"あそ", KanjiPrint::Bare},
        {"tail, both readings filled", RowField::Tail, u"あそ", u"あそ", KanjiPrint::Bare},
    };
    const TaughtKanji taught(GradeTables::builtIn(), kNoTextbook);
    // A fresh page for each case keeps one case's readings from leaking into the next; row index 4
    // comes back as row 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page;
        Row& row = page.rows[4];
        row[c.field] = QStringLiteral("遊ぶ");
        row[RowField::FirstReading] = QString::fromUtf16(c.firstReading);
        row[RowField::SecondReading] = QString::fromUtf16(c.secondReading);
        // ぶ is kana and is never reported, so 遊 is the only hit whatever field it sits in.
        const QList<UntaughtKanji> found = untaughtKanji(page, 2, taught);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].row, 5);
        EXPECT_EQ(found[0].field, c.field);
        EXPECT_EQ(found[0].kanji, QStringLiteral("遊"));
        EXPECT_EQ(found[0].grade, 3);
        EXPECT_EQ(found[0].print, c.print);
        EXPECT_TRUE(untaughtKanji(page, 3, taught).isEmpty()) << "third-graders know it";
    }
    EXPECT_EQ(kanjiPrintName(KanjiPrint::Ruby), QStringLiteral("ruby"));
    EXPECT_EQ(kanjiPrintName(KanjiPrint::Bare), QStringLiteral("bare"));
}

TEST(TaughtKanji, NoticesSayWhenAKanjiIsTaught)
{
    // The grade is written with a full-width digit; grade 0 gets its own sentence instead of a
    // grade.
    EXPECT_EQ(untaughtKanjiNotice(4), QStringLiteral("４年で習う漢字"));
    EXPECT_EQ(untaughtKanjiNotice(0), QStringLiteral("小学校では習わない漢字"));
}
