/*
 * Walks the tutorial through a fixed table of steps. Each advance sets the caption and pointer
 * place and hands back the step's cell, heading and edit-box assignments for the caller to apply.
 * After the table's last step the run ends and the step count returns to the first. start hides
 * first, so each run begins at the first step with the first caption.
 */
#include "editor/Tutorial.h"

namespace kakitori {

namespace {

using A = TutorialAssignment;
using F = RowField;

// Each step sets the grid as that point of the tutorial shows it, and later steps overwrite
// earlier ones.
constexpr A kStep1[] = {{A::PageListText, F::Lead, u"テスト"}};
constexpr A kStep2[] = {{A::PageListText, F::Lead, u""},
                        {A::HeadingLabel, F::Lead, u"テスト"},
                        {A::EditBox, F::Lead, u"きょうは"}};
// The lead is written; the cursor has moved on to the empty first word.
constexpr A kStep3[] = {{A::Cell, F::Lead, u"きょうは"},
                        {A::PageListText, F::Lead, u""},
                        {A::EditBox, F::FirstWord, u""}};
constexpr A kStep4[] = {{A::Cell, F::Lead, u"きょうは"},
                        {A::Cell, F::FirstReading, u"えんそく"},
                        {A::Cell, F::FirstWord, u"遠足"},
                        {A::EditBox, F::FirstWord, u"遠足"}};
constexpr A kStep5[] = {{A::Cell, F::Lead, u""},
                        {A::Cell, F::FirstReading, u""},
                        {A::Cell, F::FirstWord, u""},
                        {A::EditBox, F::Lead, u""}};
// The whole sentence; the cursor waits on the next row.
constexpr A kStep6[] = {{A::Cell, F::Lead, u"きょうは"},
                        {A::Cell, F::FirstReading, u"えんそく"},
                        {A::Cell, F::FirstWord, u"遠足"},
                        {A::Cell, F::Middle, u"の"},
                        {A::ShowSecondPart},
                        {A::Cell, F::SecondReading, u"ひ"},
                        {A::Cell, F::SecondWord, u"日"},
                        {A::Cell, F::Tail, u"です"},
                        {A::EditBox, F::Lead, u"", 2}};
// The last step empties every cell and hides the second part again, returning the grid to blank.
constexpr A kStep7[] = {
    {A::Cell, F::FirstReading, u""}, {A::Cell, F::FirstWord, u""}, {A::Cell, F::Lead, u""},
    {A::Cell, F::Middle, u""},       {A::HideSecondPart},          {A::Cell, F::SecondReading, u""},
    {A::Cell, F::SecondWord, u""},   {A::Cell, F::Tail, u""}};

using Place = std::pair<double, double>;

// advance walks this table in order; a null caption keeps the previous one, and nullopt hides the
// pointer.
const TutorialStep kTable[Tutorial::kSteps] = {
    {u"2)《見出し》を入力してはじめます", Place{6960, 1080}, kStep1},
    {u"3)下のテキストボックスに文を書きます", Place{5160, 8520}, kStep2},
    {u"4)カーソルを使って移動します", Place{8880, 8040}, kStep3},
    {u"5)練習したい漢字を書きます", Place{5160, 8520}, kStep4},
    {u"6)先頭の緑のラベルをクリックすると削除できます", Place{360, 1560}, kStep5},
    {u"7)《チェックボックス》で文の追加ができます", Place{0, 1560}, kStep6},
    {nullptr, std::nullopt, kStep7},
};

} // namespace

const QString Tutorial::kFirstCaption = QStringLiteral("1)《新規作成》のアイコンをクリック");

void Tutorial::start()
{
    hide();
    m_running = true;
    m_pointer = Place{600, 720};
}

// The step is read before m_step is incremented, so the call that reaches kSteps still returns the
// last entry, then stops the run and rewinds.
const TutorialStep& Tutorial::advance()
{
    const TutorialStep& step = kTable[m_step];
    if (step.caption)
        m_caption = QString::fromUtf16(step.caption);
    m_pointer = step.pointer;
    if (++m_step == kSteps) {
        m_running = false;
        m_step = 0;
    }
    return step;
}

// Restores the first caption and removes the pointer, so a later start or show begins from the
// opening step.
void Tutorial::hide()
{
    m_running = false;
    m_step = 0;
    m_caption = kFirstCaption;
    m_pointer.reset();
}

} // namespace kakitori
