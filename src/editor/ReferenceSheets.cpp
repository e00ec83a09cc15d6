/*
 * Builds the inputs of the kanji panel's reference sheets: practiceBook takes its model from the
 * browser's marked cells and keeps it in m_reference, while listTableEntries and
 * practiceBookAnswers look kanji up in the grade tables and kanji facts.
 */
#include "editor/ReferenceSheets.h"

#include "kanji/KanjiFacts.h"

namespace kakitori {

namespace {

// Cells 0 to 99 take part in the practice book's walk; the others never do.
constexpr int kPracticeBookCells = 100;

} // namespace

PracticeBookInput ReferenceSheets::practiceBook(const KanjiBrowser& browser, const QString& font,
                                                bool answers)
{
    PracticeBookInput input;
    input.font = font;
    input.strokeOrder = m_strokeOrder;
    // The loop stops at the first marked cell; with none marked, the model stays empty and
    // m_reference keeps the kanji of an earlier sheet.
    for (int n = 0; n < kPracticeBookCells; ++n)
        if (const KanjiBrowser::Cell& cell = browser.cells()[n]; cell.marked) {
            input.model = cell.text;
            m_reference = cell.text;
            break;
        }
    input.reference = m_reference;
    if (answers && !input.model.isEmpty())
        input.answers = practiceBookAnswers(input.model);
    return input;
}

QList<ListTableEntry> listTableEntries(const KanjiBrowser& browser, const GradeTables& tables)
{
    QList<ListTableEntry> entries;
    // In the table's order, also after 次へ has put the second half in front.
    const int first = browser.secondHalfShown() ? KanjiBrowser::kHalf : 0;
    for (int i = 0; i < KanjiBrowser::kCells; ++i) {
        // With the second half shown, i = 0 reads cell kHalf and the index wraps past kCells back
        // to cell 0, which restores the table's order.
        const KanjiBrowser::Cell& cell = browser.cells()[(first + i) % KanjiBrowser::kCells];
        const auto row = tables.schoolKanji(cell.text);
        if (!row)
            continue;
        // Only the bracket characters are removed; the okurigana inside them stays in the reading.
        QString reading = row->kun.isEmpty() ? row->on : row->kun;
        reading.remove(u'（').remove(u'）');
        entries.append({cell.text, reading});
    }
    return entries;
}

std::optional<PracticeBookAnswers> practiceBookAnswers(const QString& kanji,
                                                       const GradeTables& tables)
{
    const auto row = tables.schoolKanji(kanji);
    const auto facts = kanjiFacts(kanji);
    if (!row || !facts)
        return std::nullopt;
    return PracticeBookAnswers{row->on, row->kun, facts->radical, facts->strokes};
}

} // namespace kakitori
