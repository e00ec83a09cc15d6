/*
 * Holds one text file as editable text with search, replace and save. open decodes the file and
 * hands its lines to take, which resets the text, selection, captions and path and records each
 * line's bytes as read. Edits reach m_text through setText and the search methods. On save, lines
 * splits the text again and reattaches the recorded bytes to unchanged lines, and encoded turns
 * the lines into bytes in the file's encoding for saveWithBackup.
 */
#include "tools/RawDataEditor.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace kakitori {

namespace {

// A file larger than this is no file a teacher edits by hand.
constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

} // namespace

QString RawDataEditor::messageTitle()
{
    return QCoreApplication::applicationName();
}

QStringList RawDataEditor::textSizeChoices()
{
    return {QStringLiteral("標準文字"), QStringLiteral("大きい文字"), QStringLiteral("小さい文字")};
}

double RawDataEditor::pointSizeOf(TextSize size)
{
    switch (size) {
    case TextSize::Standard:
        return 11;
    case TextSize::Large:
        return 15;
    case TextSize::Small:
        return 9;
    }
    // Reached only for a value outside the three enumerators, which falls back to the standard
    // size.
    return 11;
}

void RawDataEditor::take(const ProblemRead& read, const QString& path)
{
    m_text.clear();
    m_bytesAsRead.clear();
    for (const TextLine& line : read.lines) {
        m_text += line.text + QLatin1Char('\n');
        // A later line with the same text replaces the entry, so identical lines share the bytes
        // of the last one read.
        if (!line.cp932Bytes.isEmpty())
            m_bytesAsRead.insert(line.text, line.cp932Bytes);
    }
    m_modified = false;
    m_selection = {};
    m_currentPath = path;
    m_pathLabel = path.isEmpty() ? kNoPathLabel : path;
    m_searchCaption = kSearchCaption;
    m_replaceCaption = kReplaceCaption;
}

ProblemRead RawDataEditor::load(const QString& path)
{
    // A file that cannot be read is not shown as the one edited: "上書き保存" would replace it
    // with the empty text.
    take({}, {});
    if (path.isEmpty())
        return {};
    return open(path);
}

ProblemRead RawDataEditor::open(const QString& path)
{
    ProblemRead read;
    const FileContent content = readFileContent(path, kMaxFileBytes);
    if (!content.ok()) {
        read.error = content.error;
        return read;
    }
    // The line limit is the largest possible, so every line is decoded, including those past
    // kMaxProblemLines.
    const TextLines text = decodeTextLines(content.bytes, std::numeric_limits<qsizetype>::max());
    read.lines = text.lines;
    read.linesInFile = text.linesInFile;
    if (!text.damagedLines.isEmpty())
        read.warnings.append(QStringLiteral("%1に読み取れない文字があります。その行を書き換えない"
                                            "限り、保存しても元のまま残ります。")
                                 .arg(lineNumbers(text.damagedLines)));
    if (text.lines.size() > kMaxProblemLines)
        read.warnings.append(QStringLiteral("%1行あります。問題ファイルとして画面で開けるのは%2行"
                                            "までですが、ここでは全ての行を直せます。保存しても"
                                            "行は消えません。")
                                 .arg(text.lines.size())
                                 .arg(kMaxProblemLines));
    take(read, path);
    m_encoding = text.encoding;
    // The mark is noted only for UTF-8, so encoded can write it back; a code page 932 file never
    // gets one.
    m_byteOrderMark = text.encoding == TextEncoding::Utf8 && content.bytes.startsWith(kUtf8Bom);
    // A newly opened file has had no save yet, so its first save makes a backup again.
    m_backedUp.clear();
    return read;
}

void RawDataEditor::setText(const QString& text)
{
    QString normalised = text;
    // CR LF must become LF before a lone CR does, or each CR LF would turn into two line breaks.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normalised == m_text)
        return;
    m_text = normalised;
    m_modified = true;
    // Re-clamps the old selection to the new length: a selection from 5 to 9 in a text now 6 long
    // becomes 5 to 6.
    setSelection(m_selection);
}

void RawDataEditor::setSelection(Selection selection)
{
    const qsizetype size = m_text.size();
    selection.start = std::clamp<qsizetype>(selection.start, 0, size);
    selection.end = std::clamp<qsizetype>(selection.end, 0, size);
    if (selection.start > selection.end)
        std::swap(selection.start, selection.end);
    m_selection = selection;
}

QString RawDataEditor::selectedText() const
{
    return m_text.sliced(m_selection.start, m_selection.end - m_selection.start);
}

QString RawDataEditor::overwritePath() const
{
    return m_pathLabel == kNoPathLabel ? QString() : m_pathLabel;
}

QString RawDataEditor::search()
{
    const qsizetype found =
        m_searchText.isEmpty() ? -1 : m_text.indexOf(m_searchText, m_selection.end);
    if (found >= 0) {
        m_selection = {found, found + m_searchText.size()};
        return {};
    }
    // When nothing more is found, the caret returns to position 0, so the next click searches from
    // the top.
    m_selection = {};
    m_searchCaption = kSearchAgainCaption;
    return kSearchFinished;
}

QString RawDataEditor::replace()
{
    if (m_searchText.isEmpty() || selectedText().compare(m_searchText, Qt::CaseInsensitive) != 0)
        return kNoSearchText;
    m_text.replace(m_selection.start, m_selection.end - m_selection.start, m_replacement);
    m_modified = true;
    const qsizetype after = m_selection.start + m_replacement.size();
    // The search starts after the inserted text, so the replacement is not matched again: in
    // "abcABC" with search "abc" and replacement "x", the text becomes "xABC" and 1 to 4 is
    // selected.
    const qsizetype next = m_text.indexOf(m_searchText, after, Qt::CaseInsensitive);
    if (next >= 0) {
        m_selection = {next, next + m_searchText.size()};
        m_replaceCaption = kReplaceNextCaption;
        return {};
    }
    m_selection = {after, after};
    m_replaceCaption = kReplaceCaption;
    return kReplaced;
}

QString RawDataEditor::replaceAll()
{
    if (m_searchText.isEmpty())
        return kNoSearchText;
    const QString before = m_text;
    m_text.replace(m_searchText, m_replacement);
    // An earlier unsaved change stays marked even if this pass changed nothing.
    m_modified = m_modified || m_text != before;
    m_selection = {};
    return kAllReplaced;
}

void RawDataEditor::takeSelectionAsSearchText()
{
    if (m_selection.start != m_selection.end)
        m_searchText = selectedText();
}

QList<TextLine> RawDataEditor::lines() const
{
    QStringList texts = m_text.split(QLatin1Char('\n'));
    // Trailing empty pieces are dropped: "a\nb\n\n" splits into a, b, empty, empty and yields two
    // lines.
    while (!texts.isEmpty() && texts.back().isEmpty())
        texts.removeLast();
    QList<TextLine> result;
    result.reserve(texts.size());
    for (const QString& text : texts)
        result.append({text, m_bytesAsRead.value(text)});
    return result;
}

RawDataEditor::SaveCheck RawDataEditor::checkSave(const QString& path) const
{
    SaveCheck check;
    const QList<TextLine> saved = lines();
    check.refusal = encoded(saved).error;
    if (!check.refusal.isEmpty())
        return check;
    QList<qsizetype> withoutComma;
    for (qsizetype i = 0; i < saved.size(); ++i)
        if (!saved[i].text.contains(QLatin1Char(',')))
            withoutComma.append(i);
    QStringList warnings;
    if (!withoutComma.isEmpty())
        warnings.append(QStringLiteral("%1には区切りの「,」がありません。次に開くと見出しだけの"
                                       "頁になります。")
                            .arg(lineNumbers(withoutComma)));
    if (saved.size() > kMaxProblemLines)
        warnings.append(QStringLiteral("%1行あります。問題ファイルとして読み込めるのは%2行までで、"
                                       "%3行目からは次に開いても読み込まれません。")
                            .arg(saved.size())
                            .arg(kMaxProblemLines)
                            .arg(kMaxProblemLines + 1));
    if (!isProblemFilePath(path))
        warnings.append(QStringLiteral("「%1」は問題ファイル（.mojx または .moj）の名前ではない"
                                       "ため、画面では開けません。")
                            .arg(displayName(path)));
    check.warning = warnings.join(QLatin1Char('\n'));
    return check;
}

ProblemEncoding RawDataEditor::encoded(const QList<TextLine>& lines) const
{
    if (m_encoding == TextEncoding::Cp932)
        return encodeProblemLines(lines);
    // A UTF-8 file stays UTF-8, with its byte-order mark if it had one.
    ProblemEncoding result;
    if (m_byteOrderMark)
        result.bytes = kUtf8Bom;
    for (const TextLine& line : lines)
        result.bytes += line.text.toUtf8() + "\r\n";
    return result;
}

ProblemSave RawDataEditor::save(const QString& path)
{
    const ProblemEncoding bytes = encoded(lines());
    if (!bytes.ok()) {
        ProblemSave refused;
        refused.error = bytes.error;
        return refused;
    }
    // The absolute path lets a relative and an absolute name for the same file match in
    // m_backedUp.
    const QString file = QFileInfo(path).absoluteFilePath();
    const ProblemSave saved =
        saveWithBackup(path, bytes.bytes, {m_currentPath}, !m_backedUp.contains(file));
    // Only a successful write records the file as backed up and clears modified; the path label
    // stays as it was.
    if (saved.ok()) {
        m_backedUp.append(file);
        m_currentPath = path;
        m_modified = false;
    }
    return saved;
}

} // namespace kakitori
