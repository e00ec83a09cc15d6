/*
 * Builds the reading of committed conversions from input-method events: each commit turns the
 * saved kana preedit into hiragana, and textEdited ends a run when the text changed without a
 * commit.
 */
#include "editor/ReadingCapture.h"

#include "data/KanaText.h"

namespace kakitori {

void ReadingCapture::inputMethodEvent(const QString& preedit, const QString& commit)
{
    if (!commit.isEmpty()) {
        // A commit equal to the kana preedit, or one with no kana preedit before it, is no
        // conversion and clears the reading.
        const bool converted = !m_kanaPreedit.isEmpty() && commit != m_kanaPreedit;
        if (!converted)
            m_reading.clear();
        else if (m_conversionRun)
            m_reading += toHiragana(toFullWidth(m_kanaPreedit));
        else
            m_reading = toHiragana(toFullWidth(m_kanaPreedit));
        m_conversionRun = converted;
        m_commitArrived = true;
        m_kanaPreedit.clear();
    }
    if (isKanaText(preedit))
        m_kanaPreedit = preedit;
}

void ReadingCapture::textEdited()
{
    if (!m_commitArrived)
        m_conversionRun = false;
    m_commitArrived = false;
}

void ReadingCapture::reset()
{
    m_kanaPreedit.clear();
    m_reading.clear();
    m_commitArrived = false;
    m_conversionRun = false;
}

} // namespace kakitori
