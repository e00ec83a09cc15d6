#pragma once

#include "editor/EditorContext.h"
#include "editor/KanjiCheckModel.h"

#include <tuple>

namespace kakitori {

// Readings proposed where the input method gave none, ふりがな自動入力, and the check for kanji
// the pupils have not learned yet (対象学年, 印刷前に確認).
class ReadingController {
public:
    explicit ReadingController(EditorContext& context) : m_ctx(context) {}

    int targetGrade() const { return m_check.targetGrade(); }
    bool checkBeforePrint() const { return m_check.checkBeforePrint(); }
    // The choices the settings file kept.
    void restoreSettings(int targetGrade, bool checkBeforePrint);
    void setTargetGrade(int grade);
    void toggleCheckBeforePrint();

    // A word cell changed and the input method gave no reading: its reading cell gets the
    // proposal, marked until the teacher confirms or edits it.
    void proposeReadingFor(int row, RowField word);
    void fillReadingsCommand();
    // Marks the untaught kanji of the grid and the pages that hold any, printed with their
    // readings or without.
    void refreshKanjiCheck();
    // Asks before a print that holds kanji the pupils have not learned, while 印刷前に確認 is
    // ticked, naming those without a reading and, grade by grade, those of the words to be
    // written; true when the print goes on.
    bool confirmUntaughtBeforePrint(bool batch);

private:
    // False, saying why once a run, when no reading can be proposed.
    bool readingsAvailable();

    EditorContext& m_ctx;
    KanjiCheckModel m_check;
    bool m_unavailableTold = false;
    std::tuple<int, QString, QStringList> m_checkedPages; // what the page marks were made for
    QList<QList<UntaughtKanji>> m_untaughtByPage; // by page index, the working page as shown
};

} // namespace kakitori
