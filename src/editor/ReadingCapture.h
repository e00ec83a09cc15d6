#pragma once

#include <QString>

namespace kakitori {

// The reading of the conversions last committed into the edit box. Input methods here (fcitx5,
// ibus) show the kana being typed as preedit text and commit the converted text; a conversion's
// reading is the last all-kana preedit before a commit that differs from it. A word converted in
// steps (学校, then 給食) reads as its conversions in order, until the text is edited otherwise.
class ReadingCapture {
public:
    // One input method event: its preedit text and its commit string (either may be empty).
    void inputMethodEvent(const QString& preedit, const QString& commit);
    // The edit box's text changed. A change that no commit brought (a deletion, a paste) ends the
    // run of conversions: the next conversion's reading starts afresh.
    void textEdited();

    // Full-width hiragana; empty when the last commit was no conversion.
    const QString& reading() const { return m_reading; }

    // Forget everything, as when the edit box shows another cell.
    void reset();

private:
    QString m_kanaPreedit;
    QString m_reading;
    bool m_commitArrived = false; // a commit whose text change has not yet been seen
    bool m_conversionRun = false; // the text so far ends in conversions committed one after another
};

} // namespace kakitori
