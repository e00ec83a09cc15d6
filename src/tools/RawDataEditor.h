#pragma once

#include "data/ProblemFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kakitori {

// "データ修正ツール": a problem file (or any text file) edited as plain text, one page line a text
// line, with search and replace. It reads every line of the file, also past the 201 a problem
// holds, in code page 932 or UTF-8 as the file is, and saves every line back in the same
// encoding through the problem-file writer: a save has the page editor's checks and backup, and
// lines left as they were keep their bytes. The backup keeps the file as it was before the
// editor opened it, however often it is saved.
class RawDataEditor {
public:
    static inline const QString kSearchCaption = QStringLiteral("検索");
    static inline const QString kSearchAgainCaption = QStringLiteral("再検索");
    static inline const QString kReplaceCaption = QStringLiteral("置換");
    static inline const QString kReplaceNextCaption = QStringLiteral("次置換");
    // The path label while no file is being edited.
    static inline const QString kNoPathLabel = QStringLiteral("ファイル名とパス");

    // The title of the editor's messages: the application's.
    static QString messageTitle();

    static inline const QString kSearchFinished = QStringLiteral("検索が終わりました");
    static inline const QString kNoSearchText = QStringLiteral("検索文字がありません");
    static inline const QString kReplaced = QStringLiteral("置換しました");
    static inline const QString kAllReplaced = QStringLiteral("全てを置き換えました");

    // The text size list: its entries in order and the size of each in points.
    enum class TextSize { Standard, Large, Small };
    static QStringList textSizeChoices();
    static double pointSizeOf(TextSize size);
    // The text area's size before a choice, as the window was designed.
    static constexpr double kDesignPointSize = 11.25;

    struct Selection {
        qsizetype start = 0;
        qsizetype end = 0; // start when nothing is selected: the caret
        bool operator==(const Selection&) const = default;
    };

    // The editor opens on path, the problem open in the main window (empty for none). A file
    // that cannot be read leaves the text empty, no path shown, and gives the reason.
    ProblemRead load(const QString& path);
    // "ファイルを開く" with a chosen file. A failure changes nothing and gives the reason.
    ProblemRead open(const QString& path);

    const QString& text() const { return m_text; }
    // The text area's text; CR LF and lone CR become line breaks as the text area holds them.
    void setText(const QString& text);
    bool modified() const { return m_modified; }
    // The teacher chose to close without saving: what the text holds is given up.
    void discardChanges() { m_modified = false; }

    const Selection& selection() const { return m_selection; }
    void setSelection(Selection selection);
    QString selectedText() const;

    // The file that is edited, and the label that shows a path. Saving under another name
    // changes only the first: "上書き保存" then writes to the path shown again.
    const QString& currentPath() const { return m_currentPath; }
    const QString& pathLabel() const { return m_pathLabel; }
    // Where "上書き保存" writes: the path shown, or empty when none is.
    QString overwritePath() const;

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text) { m_searchText = text; }
    const QString& replacement() const { return m_replacement; }
    void setReplacement(const QString& text) { m_replacement = text; }
    const QString& searchCaption() const { return m_searchCaption; }
    const QString& replaceCaption() const { return m_replaceCaption; }

    // Each returns the message to show, or an empty string.
    // "検索": the search text (exact case) after the selection; at the end the caret goes back
    // to the start. An empty search text finds nothing.
    QString search();
    // "置換": the selection, when it is the search text ignoring case, becomes the replacement;
    // the next occurrence (ignoring case) is selected.
    QString replace();
    // "全置換": every occurrence of the search text (exact case). An empty search text changes
    // nothing.
    QString replaceAll();

    // The mouse let go in the text area: a selection becomes the search text. A click that only
    // places the caret keeps what was typed in the search box.
    void takeSelectionAsSearchText();

    double pointSize() const { return m_pointSize; }
    void setTextSize(TextSize size) { m_pointSize = pointSizeOf(size); }

    struct SaveCheck {
        QString refusal; // a character code page 932 cannot hold, with its line: nothing is saved
        QString warning; // lines that would not read back as pages: asked about before saving
    };
    // What a save of the text to path would run into.
    SaveCheck checkSave(const QString& path) const;
    // Writes the text's lines, each ended by one CR LF (empty lines at the end are no pages and
    // are left out), with the backup of the file as it was before the editor first saved it. On
    // success path becomes the current path; the path label stays.
    ProblemSave save(const QString& path);

private:
    QList<TextLine> lines() const;
    // The file's content for lines, in the encoding the file was read in.
    ProblemEncoding encoded(const QList<TextLine>& lines) const;
    void take(const ProblemRead& read, const QString& path);

    QString m_text;
    bool m_modified = false;
    Selection m_selection;
    QString m_currentPath;
    QString m_pathLabel = kNoPathLabel;
    QString m_searchText;
    QString m_replacement;
    QString m_searchCaption = kSearchCaption;
    QString m_replaceCaption = kReplaceCaption;
    double m_pointSize = kDesignPointSize;
    // The bytes of each line as read, by its text: a line saved unchanged is written as it was.
    QHash<QString, QByteArray> m_bytesAsRead;
    TextEncoding m_encoding = TextEncoding::Cp932;
    bool m_byteOrderMark = false;
    // Files saved since the editor opened its file: their backups already hold the version from
    // before, which a later save leaves in place.
    QStringList m_backedUp;
};

} // namespace kakitori
