#include "data/ProblemFile.h"

#include "data/ProblemFileLock.h"
#include "data/StagedFile.h"
#include "data/SystemError.h"

#include "data/Cp932.h"
#include "data/PageLine.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <optional>

namespace kakitori {

namespace {

// Far above any real problem file (201 lines of a few hundred characters), low enough that a
// wrongly chosen large file is refused at once.
// How long a save waits for another save of the same file to end.
constexpr int kSaveWaitMilliseconds = 5000;
constexpr qint64 kMaxProblemFileBytes = 32 * 1024 * 1024;

const QByteArray kCrLf("\r\n");

// The path less its extension: ".moj" and ".mojx" as the tool names them, else whatever follows
// the last "." of the file name.
QString stemOf(const QString& path)
{
    if (path.endsWith(QStringLiteral(".moj")))
        return path.chopped(4);
    if (path.endsWith(QStringLiteral(".mojx")))
        return path.chopped(5);
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? path.chopped(name.size() - dot) : path;
}

} // namespace

QString numbersInMessage(const QList<qsizetype>& indexes, const QString& unit)
{
    constexpr int kListed = 10; // listed before the rest are counted
    QStringList shown;
    for (qsizetype i = 0; i < indexes.size() && i < kListed; ++i)
        shown.append(QString::number(indexes[i] + 1));
    QString text = shown.join(QStringLiteral("、")) + unit + u'目';
    if (indexes.size() > kListed)
        text += QStringLiteral("ほか%1").arg(indexes.size() - kListed) + unit;
    return text;
}

QString lineNumbers(const QList<qsizetype>& lines)
{
    return numbersInMessage(lines, QStringLiteral("行"));
}

const QString kSampleLine = QStringLiteral(
    "サンプル,,むこうの,筆丸,ふでまる,さん,ありがとう,御,ご,ざいます,,試,ため,しに,ファイルの,保存,"
    "ほぞん,をお試しください,,,,,,,,,,,,,,,,,,,,,,,,,@ＤＦＧ教科書体W4,採用,さいよう,いただき,,,,"
    "印字,いんじ,もしくは,,,,,,,,,,,,,,,,,,,,,");

bool isProblemFilePath(const QString& path)
{
    return path.endsWith(QStringLiteral("moj")) || path.endsWith(QStringLiteral("mojx"));
}

ProblemRead readProblemFile(const QString& path)
{
    ProblemRead result;
    if (!isProblemFilePath(path) && !QFileInfo(path).isDir()) {
        result.error =
            QStringLiteral("「%1」は問題ファイル（.mojx または .moj）ではありません。").arg(path);
        return result;
    }
    const FileContent file = readFileContent(path, kMaxProblemFileBytes);
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    return problemFromContent(file.bytes);
}

ProblemRead problemFromContent(const QByteArray& content)
{
    ProblemRead result;
    TextLines text = decodeTextLines(content, kMaxProblemLines);

    // Empty lines after the last page read are no pages, also when the file goes on past what is
    // read: a save would otherwise write them and the next open drop them. A damaged line that
    // decodes to nothing still has bytes, and they are kept.
    qsizetype end = text.lines.size();
    while (end > 0 && text.lines[end - 1].text.isEmpty() &&
           text.lines[end - 1].cp932Bytes.isEmpty())
        --end;
    text.lines.resize(end);

    QList<qsizetype> withoutComma;
    for (qsizetype i = 0; i < text.lines.size(); ++i)
        if (!text.lines[i].text.contains(QLatin1Char(',')))
            withoutComma.append(i);

    if (text.linesInFile > kMaxProblemLines)
        result.warnings.append(
            QStringLiteral("このファイルには%1行ありますが、読み込めるのは201頁までです。"
                           "202行目からは読み込んでいません。上書き保存すると、それらの行は"
                           "バックアップファイルにだけ残ります。")
                .arg(text.linesInFile));
    if (!withoutComma.isEmpty())
        result.warnings.append(
            QStringLiteral("%1には区切りの「,」がないため、見出しだけの頁として読み込みました。")
                .arg(lineNumbers(withoutComma)));
    if (!text.damagedLines.isEmpty())
        result.warnings.append(
            QStringLiteral("%1に読み取れない文字があります。その頁を書き換えない限り、"
                           "保存しても元のまま残ります。")
                .arg(lineNumbers(text.damagedLines)));
    result.lines = std::move(text.lines);
    result.linesInFile = text.linesInFile;
    return result;
}

QString defaultProblemFileName(const QDir& dir, const QDateTime& now)
{
    const QString name = QStringLiteral("%1_%2_%3%4.mojx")
                             .arg(now.date().month())
                             .arg(now.date().day())
                             .arg(now.time().hour())
                             .arg(now.time().minute());
    return dir.filePath(name);
}

QString normalisedSaveName(const QString& name)
{
    return stemOf(name) + QStringLiteral(".mojx");
}

QString backupPathFor(const QString& path)
{
    return stemOf(path) + QStringLiteral("BK.mojx");
}

ProblemEncoding encodeProblemLines(const QList<TextLine>& lines)
{
    ProblemEncoding result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        if (!line.cp932Bytes.isEmpty() || line.text.isEmpty()) {
            result.bytes += line.cp932Bytes + kCrLf;
            continue;
        }
        const Cp932Encoding encoded = encodeCp932(line.text);
        if (!encoded.ok()) {
            const QString character = characterAt(line.text, encoded.badIndex);
            result.error =
                QStringLiteral("%1頁の「%2」（U+%3）は問題ファイルに保存できない文字です。"
                               "別の文字に置き換えてから保存してください。")
                    .arg(i + 1)
                    .arg(character, QString::number(character.toUcs4().value(0), 16)
                                        .toUpper()
                                        .rightJustified(4, QLatin1Char('0')));
            result.bytes.clear();
            return result;
        }
        result.bytes += encoded.bytes + kCrLf;
    }
    return result;
}

QString backupOverSourceRefusal(const QString& path, const QStringList& sources)
{
    const QFileInfo backup(backupPathFor(path));
    if (!backup.exists())
        return {};
    for (const QString& source : sources)
        if (!source.isEmpty() &&
            backup.canonicalFilePath() == QFileInfo(source).canonicalFilePath())
            return QStringLiteral("「%1」に保存すると、前の内容がバックアップ「%2」に書かれ、"
                                  "元にしたファイル「%2」が消えてしまいます。別の名前で保存して"
                                  "ください。")
                .arg(displayName(path), backup.fileName());
    return {};
}

ProblemSave saveProblemFile(const QString& path, const QList<TextLine>& lines,
                            const QStringList& sources)
{
    const ProblemEncoding encoded = encodeProblemLines(lines);
    if (!encoded.ok()) {
        ProblemSave result;
        result.error = encoded.error;
        return result;
    }
    return saveWithBackup(path, encoded.bytes, sources);
}

ProblemSave saveWithBackup(const QString& path, const QByteArray& bytes, const QStringList& sources,
                           bool replaceBackup)
{
    ProblemSave result;
    result.error = backupOverSourceRefusal(path, sources);
    if (!result.error.isEmpty())
        return result;
    // One save of a file at a time, so that no save takes another's content for the old one.
    QLockFile saving(lockPathFor(path, QStringLiteral("saving")));
    if (!saving.tryLock(kSaveWaitMilliseconds)) {
        result.error = QStringLiteral("ファイル「%1」はほかの保存の途中のため、保存できません。"
                                      "少し待ってからもう一度保存してください。")
                           .arg(displayName(path));
        return result;
    }
    // The old content goes to the backup. Backup and file are both written in full before either
    // replaces anything: a save that fails to write leaves both as they were.
    std::optional<StagedFile> backup;
    if (QFileInfo(path).isFile() && (replaceBackup || !QFileInfo::exists(backupPathFor(path)))) {
        const QString name = displayName(path);
        QFile previous(path);
        errno = 0;
        const QByteArray content =
            previous.open(QIODevice::ReadOnly) ? previous.readAll() : QByteArray();
        if (previous.error() != QFileDevice::NoError) {
            result.error = QStringLiteral("元のファイル「%1」を読めないため、保存しませんでした"
                                          "（%2）。")
                               .arg(name, fileErrorText(previous, errno));
            return result;
        }
        backup.emplace(backupPathFor(path));
        // The backup is as private as the file it keeps.
        if (const QString error = backup->stage(content, previous.permissions());
            !error.isEmpty()) {
            result.error =
                QStringLiteral("前の内容をバックアップ「%1」に残せないため、保存しませんでした。"
                               "ファイルもバックアップも元のままです。%2")
                    .arg(displayName(backupPathFor(path)), error);
            return result;
        }
    }
    StagedFile file(path);
    if (const QString error = file.stage(bytes); !error.isEmpty()) {
        result.error = error + QStringLiteral("元のファイルとバックアップはそのまま残っています。");
        return result;
    }
    // Both are written in full; now the two renames. The backup goes first: whatever stops the
    // save between them (a power cut, a kill), the version before it is in the file or in the
    // backup under its own name, never only in a temporary file.
    if (backup) {
        if (const QString error = backup->commit(); !error.isEmpty()) {
            result.error = QStringLiteral("前の内容をバックアップ「%1」に残せないため、保存しません"
                                          "でした。ファイルもバックアップも元のままです。%2")
                               .arg(displayName(backupPathFor(path)), error);
            return result;
        }
        result.backupWritten = true;
    }
    if (const QString error = file.commit(); !error.isEmpty())
        result.error = error + QStringLiteral("元のファイルはそのまま残っています（バックアップにも"
                                              "同じ内容があります）。");
    return result;
}

} // namespace kakitori
