/*
 * Holds the manuscript paper window's state from opening to closing. open resets everything and
 * fills it from the settings read and the working page. The print callbacks turn a button red
 * while it prints. settingsToSave writes the window's values over the settings that were read.
 */
#include "editor/ManuscriptPaperModel.h"

#include "data/FontName.h"

namespace kakitori {

namespace {

constexpr quint32 kGridButtonColour = 0x80FFFF;
constexpr quint32 kPracticeButtonColour = 0x8080FF;
constexpr quint32 kPrintingColour = 0xFF0000;

} // namespace

int ManuscriptPaperModel::gridOf(PaperButton button)
{
    switch (button) {
    case PaperButton::Grid20:
        return 20;
    case PaperButton::Grid16:
        return 16;
    case PaperButton::Grid14:
        return 14;
    case PaperButton::Grid12:
        return 12;
    case PaperButton::Practice:
        break;
    }
    // The practice button, and any value the switch does not list, gives 10 squares.
    return 10;
}

void ManuscriptPaperModel::open(const ManuscriptSettingsRead& read,
                                const std::array<QString, 10>& firstWords,
                                const QString& printFont)
{
    // Every opening starts from the window's initial state.
    *this = ManuscriptPaperModel();
    m_read = read.settings;
    // Each word is followed by ・, empty words included, so ten words always give ten separators
    // before the suffix.
    for (const QString& word : firstWords)
        m_practiceCaption += word + QStringLiteral("・");
    m_practiceCaption += QStringLiteral("の練習プリント");
    // The hint is empty when the print font is already a vertical one.
    m_fontHint = isVerticalFontName(printFont)
                     ? QString()
                     : QStringLiteral("＠マーク付フォントをお勧めします");

    const ManuscriptSettings& s = read.settings;
    // The colour is taken only when the file held every value; a shorter file leaves both colours
    // at 0, which is black.
    if (read.valuesRead == kManuscriptSettingsValues) {
        m_swatchColour = s.colour;
        m_wordColour = s.colour;
    }
    m_guides = s.guides;
    m_b4 = s.b4;
    m_ruby = s.ruby;
    // Passing false here resets both colours to 0, even a colour that was just read.
    setOtherColour(s.otherColour);
    // The title is line 8: a file that ends or breaks off before it leaves the box empty.
    m_title = read.valuesRead >= 8 ? s.title : QString();
}

void ManuscriptPaperModel::setOtherColour(bool other)
{
    m_otherColour = other;
    if (!other) {
        m_swatchColour = 0;
        m_wordColour = 0;
    }
}

void ManuscriptPaperModel::colourChosen(std::optional<PrintColour> colour)
{
    // A cancelled dialog sets the word colour to black, while the swatch keeps its last colour.
    m_wordColour = colour.value_or(0);
    if (colour)
        m_swatchColour = *colour;
}

quint32 ManuscriptPaperModel::buttonColour(PaperButton button) const
{
    // A printing button is red whatever its kind.
    if (m_printing[size_t(button)])
        return kPrintingColour;
    return button == PaperButton::Practice ? kPracticeButtonColour : kGridButtonColour;
}

void ManuscriptPaperModel::printStarted(PaperButton button)
{
    m_printing[size_t(button)] = true;
}

void ManuscriptPaperModel::printFinished(PaperButton button, bool cancelled)
{
    // When any grid print finishes, all four grid buttons are cleared, whichever one started it.
    if (button != PaperButton::Practice) {
        for (PaperButton grid : kGridButtons)
            m_printing[size_t(grid)] = false;
        return;
    }
    if (!cancelled)
        m_printing[size_t(PaperButton::Practice)] = false;
}

ManuscriptSettings ManuscriptPaperModel::settingsToSave() const
{
    // Starts from the settings as read, so the fields the window does not edit are written back
    // unchanged.
    ManuscriptSettings s = m_read;
    s.guides = m_guides;
    s.b4 = m_b4;
    s.ruby = m_ruby;
    s.otherColour = m_otherColour;
    s.title = m_title;
    // The swatch colour is saved rather than the word colour, so a cancelled colour dialog does
    // not lose the chosen colour.
    s.colour = m_swatchColour;
    return s;
}

} // namespace kakitori
