#pragma once

#include "data/ManuscriptSettingsFile.h"
#include "print/PrintSurface.h"

#include <QString>

#include <array>
#include <optional>

namespace kakitori {

// The print buttons of the manuscript paper window: four of blank paper, one of the practice
// print of the working page's words.
enum class PaperButton { Grid20, Grid16, Grid14, Grid12, Practice };

inline constexpr std::array<PaperButton, 4> kGridButtons = {
    PaperButton::Grid20, PaperButton::Grid16, PaperButton::Grid14, PaperButton::Grid12};

// The manuscript paper window ("原稿用紙-クリックで印刷"): its options, the title, the colour of
// the practice words with the swatch that remembers it, and the colours of the print buttons.
// The sheets themselves are drawn by the print side from what this model holds.
class ManuscriptPaperModel {
public:
    // Squares per line: 20, 16, 14, 12 for the grid buttons, 10 for the practice print.
    static int gridOf(PaperButton button);

    // The window opens: settings from "FN.txt", the captions from the working page's ten first
    // words and the status bar's font.
    void open(const ManuscriptSettingsRead& read, const std::array<QString, 10>& firstWords,
              const QString& printFont);

    // "遠足・日・・…・の練習プリント": the first words as the window opened.
    const QString& practiceCaption() const { return m_practiceCaption; }
    // Recommends a vertical-writing font when the working page does not print with one.
    const QString& fontHint() const { return m_fontHint; }

    bool guides() const { return m_guides; }
    void setGuides(bool on) { m_guides = on; }
    bool b4() const { return m_b4; }
    void setB4(bool b4) { m_b4 = b4; }
    bool ruby() const { return m_ruby; }
    void setRuby(bool on) { m_ruby = on; }

    // "その他の色" shows the colour button; "標準（黒）" hides it and makes the words black.
    bool otherColour() const { return m_otherColour; }
    void setOtherColour(bool other);
    bool colourButtonShown() const { return m_otherColour; }

    // Both 0x00BBGGRR, as the print surface takes them. The swatch shows the last colour chosen
    // and is what the file keeps; the words print in the word colour.
    PrintColour wordColour() const { return m_wordColour; }
    PrintColour swatchColour() const { return m_swatchColour; }
    // The colour dialog's answer; nullopt when it was cancelled (the words print black, the
    // swatch keeps its colour).
    void colourChosen(std::optional<PrintColour> colour);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // The button's background as 0xRRGGBB: red while its print runs.
    quint32 buttonColour(PaperButton button) const;
    void printStarted(PaperButton button);
    // A grid button always gets its colour back; the practice button stays red after a
    // cancelled print until a practice print completes.
    void printFinished(PaperButton button, bool cancelled);

    // What closing the window writes to "FN.txt": lines 1 to 3 as read, the rest from the window.
    ManuscriptSettings settingsToSave() const;

private:
    ManuscriptSettings m_read;
    QString m_practiceCaption;
    QString m_fontHint;
    bool m_guides = false;
    bool m_b4 = false;
    bool m_ruby = true;
    bool m_otherColour = false;
    PrintColour m_wordColour = 0;
    PrintColour m_swatchColour = 0;
    QString m_title;
    std::array<bool, 5> m_printing = {}; // by PaperButton
};

} // namespace kakitori
