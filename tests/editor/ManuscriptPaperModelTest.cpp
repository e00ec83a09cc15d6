/*
 * Tests ManuscriptPaperModel, which opens with the settings read from a file, ten practice words
 * and a font name. From these it answers what the window shows: the practice caption, a font hint,
 * the option checkboxes, the swatch and word colours, and each print button's colour. fileOf
 * builds a read whose valuesRead counts how many values the file yielded, so the tests can see
 * which options survive a file that stopped early. settingsToSave returns what closing writes
 * back, including the unused values kept from the file.
 */
#include "editor/ManuscriptPaperModel.h"

#include <gtest/gtest.h>

using namespace kakitori;

namespace {

const std::array<QString, 10> kNoWords;

// The options set here are the opposite of a fresh opening's (guides and B4 on, ruby off), so the
// tests can tell whether the file was used.
ManuscriptSettingsRead fileOf(int valuesRead, bool otherColour)
{
    ManuscriptSettingsRead read;
    ManuscriptSettings& s = read.settings;
    s.unusedText = QStringLiteral("メモ");
    s.unusedNumber1 = QStringLiteral("3");
    s.unusedNumber2 = QStringLiteral("1.5");
    s.guides = true;
    s.b4 = true;
    s.ruby = false;
    s.otherColour = otherColour;
    s.title = QStringLiteral("作文");
    s.colour = 0x0000FF;
    read.valuesRead = valuesRead;
    return read;
}

} // namespace

TEST(ManuscriptPaperModel, OpeningBuildsThePracticeCaptionAndTheFontHint)
{
    ManuscriptPaperModel model;
    std::array<QString, 10> words;
    words[0] = QStringLiteral("遠足");
    words[1] = QStringLiteral("日");
    model.open({}, words, QStringLiteral("ＭＳ 明朝"));
    // The caption joins all ten words with ・, empty ones included, and then adds の練習プリント.
    EXPECT_EQ(model.practiceCaption(), QStringLiteral("遠足・日・・・・・・・・・の練習プリント"));
    // The hint shows for a font without an @ mark. Either the half-width @ or the full-width ＠
    // clears it.
    EXPECT_EQ(model.fontHint(), QStringLiteral("＠マーク付フォントをお勧めします"));
    for (const QString& font : {QStringLiteral("@ＭＳ 明朝"), QStringLiteral("＠ＭＳ 明朝")}) {
        model.open({}, kNoWords, font);
        EXPECT_EQ(model.fontHint(), QString()) << font.toStdString();
    }
}

TEST(ManuscriptPaperModel, OpeningTakesTheOptionsFromTheFile)
{
    struct Case {
        const char* name;
        ManuscriptSettingsRead read;
        bool colourButton;
        PrintColour colour; // of the swatch and the words
        QString title;
    } cases[] = {
        {"a whole file with another colour", fileOf(9, true), true, 0x0000FF,
         QStringLiteral("作文")},
        {"a whole file with standard black", fileOf(9, false), false, 0, QStringLiteral("作文")},
        {"the colour could not be read", fileOf(8, true), true, 0, QStringLiteral("作文")},
        {"reading stopped before the title", fileOf(7, true), true, 0, QString()},
    };
    // With 9 values every option is read. At 8 the colour is lost, so the swatch and the words are
    // 0 though the colour button still shows. At 7 the title is lost as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManuscriptPaperModel model;
        model.open(c.read, kNoWords, QString());
        EXPECT_TRUE(model.guides());
        EXPECT_TRUE(model.b4());
        EXPECT_FALSE(model.ruby());
        EXPECT_EQ(model.colourButtonShown(), c.colourButton);
        EXPECT_EQ(model.swatchColour(), c.colour);
        EXPECT_EQ(model.wordColour(), c.colour);
        EXPECT_EQ(model.title(), c.title);
    }

    ManuscriptPaperModel model;
    model.open(fileOf(9, true), kNoWords, QString());
    model.printStarted(PaperButton::Practice);
    // A reopen with no file returns every option to the first-opening state. It also resets the
    // practice button that printStarted left mid-print.
    model.open({}, kNoWords, QString());
    EXPECT_FALSE(model.guides());
    EXPECT_FALSE(model.b4());
    EXPECT_TRUE(model.ruby());
    EXPECT_FALSE(model.colourButtonShown());
    EXPECT_EQ(model.swatchColour(), 0u) << "a missing file starts as a first opening does";
    EXPECT_EQ(model.buttonColour(PaperButton::Practice), 0x8080FFu);
}

TEST(ManuscriptPaperModel, TheColourDialogAndTheShadeSetTheWordColour)
{
    ManuscriptPaperModel model;
    model.open({}, kNoWords, QString());
    model.setOtherColour(true);
    EXPECT_TRUE(model.colourButtonShown());
    model.colourChosen(0x40C080);
    EXPECT_EQ(model.wordColour(), 0x40C080u);
    EXPECT_EQ(model.swatchColour(), 0x40C080u);

    model.colourChosen(std::nullopt);
    EXPECT_EQ(model.wordColour(), 0u) << "a cancelled dialog prints black";
    EXPECT_EQ(model.swatchColour(), 0x40C080u);
    EXPECT_EQ(model.settingsToSave().colour, 0x40C080u) << "the swatch is what the file keeps";

    // Turning the other colour off resets both the word colour and the swatch to 0.
    model.setOtherColour(false);
    EXPECT_FALSE(model.colourButtonShown());
    EXPECT_EQ(model.wordColour(), 0u);
    EXPECT_EQ(model.swatchColour(), 0u);
}

TEST(ManuscriptPaperModel, PrintButtonsAreRedWhilePrinting)
{
    ManuscriptPaperModel model;
    model.open({}, kNoWords, QString());
    for (PaperButton button : kGridButtons)
        EXPECT_EQ(model.buttonColour(button), 0x80FFFFu);
    EXPECT_EQ(model.buttonColour(PaperButton::Practice), 0x8080FFu);

    // A grid button is 0xFF0000 only between printStarted and printFinished, whether the print
    // finished or was cancelled.
    for (bool cancelled : {false, true}) {
        model.printStarted(PaperButton::Grid14);
        EXPECT_EQ(model.buttonColour(PaperButton::Grid14), 0xFF0000u);
        EXPECT_EQ(model.buttonColour(PaperButton::Grid20), 0x80FFFFu);
        model.printFinished(PaperButton::Grid14, cancelled);
        EXPECT_EQ(model.buttonColour(PaperButton::Grid14), 0x80FFFFu) << cancelled;
    }

    // The practice button stays 0xFF0000 after a cancelled practice print and through a grid
    // print. Only a practice print that finishes returns it to 0x8080FF.
    model.printStarted(PaperButton::Practice);
    model.printFinished(PaperButton::Practice, true);
    EXPECT_EQ(model.buttonColour(PaperButton::Practice), 0xFF0000u) << "a cancelled practice";
    model.printStarted(PaperButton::Grid12);
    model.printFinished(PaperButton::Grid12, false);
    EXPECT_EQ(model.buttonColour(PaperButton::Practice), 0xFF0000u) << "only a practice print";
    model.printStarted(PaperButton::Practice);
    model.printFinished(PaperButton::Practice, false);
    EXPECT_EQ(model.buttonColour(PaperButton::Practice), 0x8080FFu);
}

TEST(ManuscriptPaperModel, ClosingSavesTheWindowAndKeepsTheUnusedValues)
{
    ManuscriptPaperModel model;
    const ManuscriptSettingsRead read = fileOf(9, true);
    model.open(read, kNoWords, QString());
    EXPECT_EQ(model.settingsToSave(), read.settings) << "an opening changes nothing";

    // Each setter lands in its own field of settingsToSave. The unused values and the title's
    // comma pass through untouched, and the other colour turned off saves a colour of 0.
    model.setGuides(false);
    model.setB4(false);
    model.setRuby(true);
    model.setTitle(QStringLiteral("日記,下書き"));
    model.setOtherColour(false);
    ManuscriptSettings expected = read.settings;
    expected.guides = false;
    expected.b4 = false;
    expected.ruby = true;
    expected.otherColour = false;
    expected.title = QStringLiteral("日記,下書き");
    expected.colour = 0;
    EXPECT_EQ(model.settingsToSave(), expected);
}
