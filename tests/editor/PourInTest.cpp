/*
 * Tests pourChunks, which splits text into the ten row texts of a page, and PourInModel, which
 * holds the pour window's text, destination field, pour button colour and caret marker. Each pour
 * case traces one line-break or punctuation rule through to the exact row array.
 */
#include "editor/PourIn.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

// Pads the given leading rows with empty strings up to kRowsPerPage, so each case lists only the
// rows it fills.
std::array<QString, kRowsPerPage> rows(std::initializer_list<QString> leading)
{
    std::array<QString, kRowsPerPage> out;
    std::copy(leading.begin(), leading.end(), out.begin());
    return out;
}

const QString kTen = QStringLiteral("一二三四五六七八九十");

} // namespace

TEST(PourChunks, TenCharactersARowWithLineBreaksAndMarks)
{
    // A hundred characters fill all ten rows exactly, so anything after them is left out.
    const QString hundred = QString(kTen).repeated(10);
    const QString kanjiOutsideBmp = QStringLiteral("𠮷");
    // Rows hold ten characters each: ありがとうございました。 is twelve, so row 1 takes ten and row 2 gets た。.
    // A CR LF or an LF ends a row. A break right after ten characters closes only that full row,
    // so the row after it stays empty. A 。 or 、 that would begin a row hangs on the row before, up
    // to 。、 for twelve characters. After a hanging 、, a 。 starts the next row.
    const struct {
        const char* what;
        QString text;
        std::array<QString, kRowsPerPage> rows;
    } cases[] = {
        {"empty", QString(), rows({})},
        {"a row breaks after ten characters", QStringLiteral("ありがとうございました。"),
         rows({QStringLiteral("ありがとうございまし"), QStringLiteral("た。")})},
        {"a short line fills a row alone", QStringLiteral("春夏秋\r\n冬"),
         rows({QStringLiteral("春夏秋"), QStringLiteral("冬")})},
        {"a break at position 10 ends the row", QStringLiteral("一二三四五六七八九\r\n次"),
         rows({QStringLiteral("一二三四五六七八九"), QStringLiteral("次")})},
        {"a break at position 11 starts the next row, which stays empty",
         kTen + QStringLiteral("\r\n次"), rows({kTen, QString(), QStringLiteral("次")})},
        {"a break right at the start", QStringLiteral("\r\n次"),
         rows({QString(), QStringLiteral("次")})},
        {"empty lines are empty rows", QStringLiteral("春\r\n\r\n\r\n夏"),
         rows({QStringLiteral("春"), QString(), QString(), QStringLiteral("夏")})},
        {"a Qt text edit's LF breaks as CR LF does", QStringLiteral("春夏秋\n冬\n\n夏"),
         rows({QStringLiteral("春夏秋"), QStringLiteral("冬"), QString(), QStringLiteral("夏")})},
        {"a lone CR is a character", QStringLiteral("春\r夏"), rows({QStringLiteral("春\r夏")})},
        {"a full stop that would start a row", kTen + QStringLiteral("。次"),
         rows({kTen + QStringLiteral("。"), QStringLiteral("次")})},
        {"a comma that would start a row", kTen + QStringLiteral("、次"),
         rows({kTen + QStringLiteral("、"), QStringLiteral("次")})},
        {"both marks: twelve characters", kTen + QStringLiteral("。、次"),
         rows({kTen + QStringLiteral("。、"), QStringLiteral("次")})},
        {"a comma first: the full stop after it starts the row", kTen + QStringLiteral("、。次"),
         rows({kTen + QStringLiteral("、"), QStringLiteral("。次")})},
        {"two full stops: one moves", kTen + QStringLiteral("。。次"),
         rows({kTen + QStringLiteral("。"), QStringLiteral("。次")})},
        {"a mark after a line break joins the line before", QStringLiteral("春夏\r\n。、秋"),
         rows({QStringLiteral("春夏。、"), QStringLiteral("秋")})},
        {"a mark at the very start stays", QStringLiteral("。春"), rows({QStringLiteral("。春")})},
        {"text beyond ten rows is not poured", hundred + QStringLiteral("残り"),
         rows({kTen, kTen, kTen, kTen, kTen, kTen, kTen, kTen, kTen, kTen})},
        {"a surrogate pair is one character", kanjiOutsideBmp.repeated(11),
         rows({kanjiOutsideBmp.repeated(10), kanjiOutsideBmp})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pourChunks(c.text), c.rows);
    }
}

TEST(PourInModel, TheDestinationColoursThePourButtonAsItsCells)
{
    PourInModel model;
    // The default text is the usage note, ending with two CR LF pairs.
    EXPECT_TRUE(model.text().startsWith(QStringLiteral("使い方\r\nここで作成した")));
    EXPECT_TRUE(model.text().endsWith(QStringLiteral("試してみてください。\r\n\r\n")));
    EXPECT_EQ(model.destinationField(), RowField::FirstWord);
    EXPECT_EQ(model.pourButtonColour(), 0xFFFF80u);
    // The destination field and the pour button colour change together.
    model.setDestination(PourDestination::LeadTexts);
    EXPECT_EQ(model.destinationField(), RowField::Lead);
    EXPECT_EQ(model.pourButtonColour(), 0x80FFFFu);
}

TEST(PourInModel, TheCaretMarkerTurnsRedPast224Pixels)
{
    PourInModel model;
    EXPECT_EQ(model.markerColour(), 0x0000FFu);
    EXPECT_EQ(model.markerLeft(), 120);
    // The marker's left edge is 15 times the caret value: 224 gives 3360 and 225 gives 3375. Past
    // 224 the colour turns to 0xFF0000, and moving back to 5 restores 0x0000FF.
    model.caretMovedTo(224);
    EXPECT_EQ(model.markerColour(), 0x0000FFu);
    EXPECT_EQ(model.markerLeft(), 3360);
    model.caretMovedTo(225);
    EXPECT_EQ(model.markerColour(), 0xFF0000u);
    EXPECT_EQ(model.markerLeft(), 3375);
    model.caretMovedTo(5);
    EXPECT_EQ(model.markerColour(), 0x0000FFu);
}
