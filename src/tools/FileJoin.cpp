/*
 * Joins problem files into one list of page lines and writes them as a new file. Each pick reads a
 * file through appendProblemFile, which caps the total at kMaxProblemLines. FileJoinModel keeps
 * the picked names, the joined lines and a text preview. Execute checks the output name, asks
 * before overwriting, renumbers the headings of a copy when numbering is on, and empties the picks
 * after a write.
 */
#include "tools/FileJoin.h"

#include "data/Cp932.h"
#include "data/KanaText.h"
#include "data/PageLine.h"

#include <QFileInfo>

#include <algorithm>

namespace kakitori {

namespace {

// What Windows refuses in a file name, besides the control characters; "/" and "\" would also
// make the name a path.
const QString kForbiddenInFileName = QStringLiteral("\\/:*?\"<>|");

} // namespace

JoinRead appendProblemFile(QList<TextLine>& lines, const QString& path)
{
    JoinRead result;
    const ProblemRead read = readProblemFile(path);
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    // The room is clamped at zero, so lines already at or over the cap take nothing from the file.
    const qsizetype room = std::max<qsizetype>(0, kMaxProblemLines - lines.size());
    const qsizetype taken = std::min(room, read.lines.size());
    lines.append(read.lines.first(taken));
    result.warnings = read.warnings;
    // Lines are left out when the cap cut this file short, or when the file itself held more than
    // the cap. With room for 10 and a file of 25 lines, 10 are taken and linesLeftOut is set.
    result.linesLeftOut = taken < read.lines.size() || read.linesInFile > kMaxProblemLines;
    // A file that is read but gets no room counts as not added.
    result.added = taken > 0;
    return result;
}

QList<TextLine> renumberedLines(const QList<TextLine>& lines, const QString& suffix)
{
    // The suffix is made storable once here, because every heading repeats it.
    const QString storedSuffix = storableCell(suffix);
    QList<TextLine> result;
    result.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& text = lines[i].text;
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        // The headings count down: with 3 lines and suffix "級", they read "３級", "２級" and "１級".
        const QString heading = toFullWidth(QString::number(lines.size() - i)) + storedSuffix;
        // A line without "," keeps its whole text after the heading, just as its bytes do below.
        TextLine line{heading + (comma < 0 ? text : text.sliced(comma)), {}};
        // Only the heading's bytes change: the rest of the line is written as it was read,
        // bytes that code page 932 cannot decode included. (No byte of a code page 932 character
        // is ",", so the first "," byte ends the heading.)
        const QByteArray& bytes = lines[i].cp932Bytes;
        if (!bytes.isEmpty()) {
            const Cp932Encoding encoded = encodeCp932(heading);
            const qsizetype commaByte = bytes.indexOf(',');
            // When the heading cannot be encoded in code page 932, the new line keeps no bytes.
            if (encoded.ok())
                line.cp932Bytes = encoded.bytes + (commaByte < 0 ? bytes : bytes.sliced(commaByte));
        }
        result.append(line);
    }
    return result;
}

std::optional<QString> outputStemRefusal(const QString& stem)
{
    const QString name = stem.trimmed();
    if (name.isEmpty())
        return QStringLiteral("出力ファイル名が空です。ファイル名を入れてください。");
    // Only the first bad character is reported. A control character is named by a word, since it
    // cannot be shown.
    for (QChar c : name) {
        if (c.unicode() >= 0x20 && !kForbiddenInFileName.contains(c))
            continue;
        const QString shown = c.unicode() < 0x20 ? QStringLiteral("制御文字") : QString(c);
        return QStringLiteral("出力ファイル名「%1」には、ファイル名に使えない文字「%2」があります。"
                              "フォルダーを含まない名前を、%3 と制御文字を使わずに入れてください。")
            .arg(name, shown, kForbiddenInFileName);
    }
    return std::nullopt;
}

void FileJoinModel::setVersion(Version version)
{
    m_version = version;
    // Clears the picks, lines and preview, since they came from files of the other extension.
    reset();
}

QString FileJoinModel::extension() const
{
    return m_version == Version::Old ? QStringLiteral(".moj") : QStringLiteral(".mojx");
}

QStringList FileJoinModel::files() const
{
    // The match is case-sensitive and exact, so "a.MOJ" is not listed, and "*.moj" does not match
    // ".mojx" files.
    return m_folder.entryList({QLatin1Char('*') + extension()}, QDir::Files | QDir::CaseSensitive,
                              QDir::Name);
}

FileJoinModel::Pick FileJoinModel::pick(const QString& name)
{
    Pick result;
    // The preview is cleared first, so an ignored or unreadable pick leaves it empty.
    m_preview.clear();
    if (!name.endsWith(extension()))
        return result;
    // The count before the read gives the number of lines this file added, which the message
    // reports.
    const qsizetype before = m_lines.size();
    const JoinRead read = appendProblemFile(m_lines, m_folder.filePath(name));
    if (!read.ok()) {
        result.message = read.error;
        return result;
    }
    QStringList messages = read.warnings;
    if (read.linesLeftOut)
        messages.append(
            read.added ? QStringLiteral("結合できるのは%1行までです。「%2」は%3行目までを加え、"
                                        "その先は加えていません。")
                             .arg(kMaxProblemLines)
                             .arg(name)
                             .arg(m_lines.size() - before)
                       : QStringLiteral("結合できるのは%1行までです。「%2」は加えていません。")
                             .arg(kMaxProblemLines)
                             .arg(name));
    result.message = messages.join(u'\n');
    // A file none of whose lines joined is not among the picks.
    result.added = read.added;
    if (read.added)
        m_picked.append(name);
    // The preview is rebuilt from all joined lines whenever the file was read, even if none of its
    // lines joined.
    for (const TextLine& line : m_lines)
        m_preview += line.text + QLatin1Char('\n');
    return result;
}

QString FileJoinModel::outputPath() const
{
    // This trims the stem just as outputStemRefusal does, so the checked name is the one that gets
    // written.
    return m_folder.filePath(m_outputStem.trimmed() + extension());
}

FileJoinModel::Execution FileJoinModel::execute(Overwrite overwrite)
{
    using Result = Execution::Result;
    // The name and the line count are checked before the overwrite question, so the teacher is
    // never asked about a write that would then be refused.
    if (const auto refusal = outputStemRefusal(m_outputStem))
        return {Result::Refused, *refusal};
    if (m_lines.isEmpty())
        return {Result::Refused, QStringLiteral("結合する頁がありません。"
                                                "左の一覧からファイルを選んでください。")};
    const QString path = outputPath();
    if (overwrite == Overwrite::Ask && QFileInfo::exists(path))
        return {Result::NeedsConfirmation,
                QStringLiteral("「%1」はもうあります。上書きしますか？\n"
                               "元のファイルはバックアップ「%2」に残ります。")
                    .arg(displayName(path), displayName(backupPathFor(path)))};
    QStringList sources;
    for (const QString& name : m_picked)
        sources.append(m_folder.filePath(name));
    const ProblemSave saved =
        saveProblemFile(path, m_numbering ? renumberedLines(m_lines, m_suffix) : m_lines, sources);
    if (!saved.ok())
        return {Result::Refused, saved.error};
    QString done =
        QStringLiteral("「%1」に%2頁を結合しました。").arg(displayName(path)).arg(m_lines.size());
    if (!saved.warning.isEmpty())
        done += u'\n' + saved.warning;
    // The preview is kept after a write; only a pick or a reset clears it.
    m_lines.clear();
    m_picked.clear();
    return {Result::Written, done};
}

void FileJoinModel::reset()
{
    m_lines.clear();
    m_picked.clear();
    m_preview.clear();
}

QString FileJoinModel::previewButtonCaption() const
{
    // The caption names what the button will do: "非表示" hides the preview while it is shown.
    return m_previewShown ? QStringLiteral("非表示") : QStringLiteral("編集テキスト表示");
}

} // namespace kakitori
