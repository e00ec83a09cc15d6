/*
 * Implements the test doubles and fixture helpers. ScriptedDialogs answers from queues and records
 * what it was asked, and WordReadings looks words up in a table. EditorTest builds an Editor on a
 * temporary folder with a fixed clock and with clipboard capture. The helpers drive the editor the
 * way a user would: opening a file through the toolbar with a queued file name, and typing through
 * a cell click, input-method events and the edit box.
 */
#include "EditorFixture.h"

#include "data/PageLine.h"

using namespace kakitori;

bool ScriptedDialogs::ask(const QString&, const QString& text, Icon)
{
    questions.append(text);
    // With no scripted answer left, the question is declined.
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::inform(const QString&, const QString& text, Icon)
{
    messages.append(text);
}

std::optional<QString> ScriptedDialogs::chooseFileToOpen(const QString&)
{
    if (files.empty())
        return std::nullopt;
    const QString file = files.front();
    files.pop_front();
    // A queued empty name stands for Cancel, so a script can cancel one dialog and answer the
    // next.
    return file.isEmpty() ? std::nullopt : std::optional(file);
}

std::optional<QString> ScriptedDialogs::chooseFileToSave(const QString& suggested, const QString&)
{
    suggestedNames.append(suggested);
    // Records the offered name, then draws from the same queue as the open dialog.
    return chooseFileToOpen(QString());
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const std::optional<FontChoice>&)
{
    return font;
}

QString WordReadings::readingOf(const QString& sentence, qsizetype start, qsizetype length) const
{
    sentences.append(sentence);
    // The word looked up is the slice of the sentence from start; an unknown word gives an empty
    // reading.
    const auto found = readings.find(sentence.mid(start, length));
    return found == readings.end() ? QString() : found->second;
}

// Every field is measured as 30 plus 300 per character; the clock always returns the same moment,
// and the fourth callback always answers false.
EditorTest::EditorTest()
    : editor(
          dialogs, [](RowField, const QString& text) { return 30.0 + 300 * text.size(); },
          EditorEnvironment{folder.path(QStringLiteral("FM3.ini")), QDir(folder.path(QString())),
                            [] { return QDateTime(QDate(2026, 2, 1), QTime(7, 3)); },
                            [](const QString&) { return false; },
                            [this](const QString& text) { clipboard.append(text); }, &readings})
{
    // startUp runs in the constructor, so every test begins from a started editor.
    editor.startUp();
}

void EditorTest::openLines(const QStringList& lines, const QString& name)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += cp932(l) + "\r\n";
    // The written path is queued so that the toolbar's Open dialog picks it.
    dialogs.files.push_back(folder.write(name, bytes));
    editor.run(Command::Open, Origin::Toolbar);
}

void EditorTest::type(int row, RowField kind, const QString& text)
{
    editor.clickCell(row, kind);
    // A commit with no preedit and then the edit-box change, as when text is entered without
    // conversion.
    editor.inputMethodEvent(QString(), text);
    editor.editBoxEdited(text);
}

void EditorTest::convert(int row, RowField kind, const QString& kana, const QString& word)
{
    editor.clickCell(row, kind);
    // Kana as preedit, then the converted word as preedit, then its commit.
    editor.inputMethodEvent(kana, QString());
    editor.inputMethodEvent(word, QString());
    editor.inputMethodEvent(QString(), word);
    editor.editBoxEdited(word);
}

QString pageLine(const QString& heading, const QString& font,
                 std::initializer_list<std::initializer_list<const char*>> rows)
{
    Page page;
    page.heading = heading;
    page.font = font;
    int r = 0;
    for (const auto& fields : rows) {
        int f = 0;
        for (const char* text : fields)
            page.rows[r].fields[f++] = QString::fromUtf8(text);
        ++r;
    }
    return joinPageLine(page);
}
