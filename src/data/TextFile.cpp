/*
 * Reads files for the tool and writes them atomically. `readFileContent` refuses missing,
 * non-regular, oversized or NUL-containing files and otherwise returns their bytes. `readTextFile`
 * hands those bytes to `decodeTextLines`, which splits them into lines and chooses the encoding.
 * Text with a UTF-8 byte-order mark that decodes cleanly is read as UTF-8. Otherwise each line is
 * decoded as code page 932 and keeps its raw bytes. If some line is damaged but the whole file is
 * valid UTF-8, UTF-8 is used instead. `writeFileAtomically` runs a `StagedFile`'s `stage()` then
 * `commit()`.
 */
#include "data/TextFile.h"

#include "data/Cp932.h"
#include "data/StagedFile.h"
#include "data/SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>

namespace kakitori {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// The returned views point into `content`, which must outlive them. For example, "a\r\nb\n" gives
// "a" and "b" with total 2, "a\nb" gives the same, and empty content gives no lines. Lines past
// `maxLines` are counted in `total` but not returned.
QList<QByteArrayView> splitLines(QByteArrayView content, qsizetype maxLines, qsizetype* total)
{
    QList<QByteArrayView> lines;
    *total = 0;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        const qsizetype next = end < 0 ? content.size() : end + 1;
        if (end < 0)
            end = content.size();
        if (lines.size() < maxLines) {
            QByteArrayView line = content.sliced(start, end - start);
            // Only one CR directly before the LF is removed; a CR elsewhere stays in the text.
            if (line.endsWith('\r'))
                line.chop(1);
            lines.append(line);
        }
        ++*total;
        start = next;
    }
    return lines;
}

bool decodeUtf8Lines(const QList<QByteArrayView>& raw, QList<TextLine>* out)
{
    // Stateless keeps the decoder from carrying an unfinished byte sequence into the next line.
    // Each line must therefore be complete UTF-8 on its own.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out->clear();
    for (QByteArrayView line : raw) {
        out->append({decoder.decode(line), {}});
        // It stops at the first bad line and leaves `out` partly filled. `decodeTextLines` then
        // either clears it or overwrites it.
        if (decoder.hasError())
            return false;
    }
    return true;
}

} // namespace

TextLines decodeTextLines(const QByteArray& content, qsizetype maxLines)
{
    TextLines result;
    if (content.startsWith(kUtf8Bom)) {
        const QList<QByteArrayView> raw = splitLines(
            QByteArrayView(content).sliced(kUtf8Bom.size()), maxLines, &result.linesInFile);
        if (decodeUtf8Lines(raw, &result.lines)) {
            result.encoding = TextEncoding::Utf8;
            return result;
        }
    }
    // A byte-order mark that does not begin UTF-8 text is part of the first line's bytes, so a
    // save writes the file as it was read.
    const QList<QByteArrayView> raw = splitLines(content, maxLines, &result.linesInFile);
    QList<TextLine> cp932;
    cp932.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        bool ok = true;
        // The raw bytes are stored beside the decoded text, so an unchanged line can be written
        // back byte for byte.
        cp932.append({decodeCp932(raw[i], &ok), raw[i].toByteArray()});
        if (!ok)
            result.damagedLines.append(i);
    }
    // UTF-8 is tried only when code page 932 fails. Text valid in both, such as pure ASCII, is
    // read as code page 932.
    if (!result.damagedLines.isEmpty() && decodeUtf8Lines(raw, &result.lines)) {
        result.encoding = TextEncoding::Utf8;
        result.damagedLines.clear();
        return result;
    }
    result.lines = std::move(cp932);
    result.encoding = TextEncoding::Cp932;
    return result;
}

QString displayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString unreadableFileReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("ファイル「%1」が見つかりません。").arg(path);
    if (info.isDir())
        return QStringLiteral("「%1」はフォルダーです。ファイルを選んでください。").arg(path);
    if (!info.isFile())
        return QStringLiteral("「%1」は普通のファイルではない（装置やパイプです）ため、"
                              "読み込めません。")
            .arg(path);
    return {};
}

FileContent readFileContent(const QString& path, qint64 maxBytes)
{
    FileContent result;
    const QFileInfo info(path);
    const QString name = displayName(path);
    result.error = unreadableFileReason(path);
    if (!result.error.isEmpty())
        return result;
    // The size check uses the size on disk before the file is opened.
    if (info.size() > maxBytes) {
        result.error = QStringLiteral("ファイル「%1」は大きすぎるため読み込めません（%2 MB）。")
                           .arg(name)
                           .arg(info.size() / (1024 * 1024));
        return result;
    }
    QFile file(path);
    // errno is cleared so that a failure leaving no system error shows Qt's own text.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("ファイル「%1」を読み込めません（%2）。")
                           .arg(name, fileErrorText(file, errno));
        return result;
    }
    // One byte more than the limit is read, so a file that grew after the size check is still
    // caught.
    result.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        result.error = QStringLiteral("ファイル「%1」を読み込めません（%2）。")
                           .arg(name, fileErrorText(file, errno));
    else if (result.bytes.size() > maxBytes)
        result.error = QStringLiteral("ファイル「%1」は大きすぎるため読み込めません。").arg(name);
    else if (result.bytes.contains('\0'))
        result.error =
            QStringLiteral("ファイル「%1」はテキストファイルではないため読み込めません。")
                .arg(name);
    // On any error the bytes are dropped, so callers never see partial content.
    if (!result.ok())
        result.bytes.clear();
    return result;
}

TextFileRead readTextFile(const QString& path, qsizetype maxLines, qint64 maxBytes)
{
    TextFileRead result;
    const FileContent content = readFileContent(path, maxBytes);
    result.error = content.error;
    if (content.ok())
        result.text = decodeTextLines(content.bytes, maxLines);
    return result;
}

QString writeFileAtomically(const QString& path, const QByteArray& bytes,
                            std::optional<QFileDevice::Permissions> permissions)
{
    // When an error causes an early return, the object's destructor removes the staged file.
    StagedFile file(path);
    QString error = file.stage(bytes, permissions);
    if (error.isEmpty())
        error = file.commit();
    return error;
}

} // namespace kakitori
