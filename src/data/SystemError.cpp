/*
 * Maps errno values to short Japanese phrases used inside the program's file messages.
 * `fileErrorText` prefers the system's number and falls back to Qt's own text only when that
 * number is 0.
 */
#include "data/SystemError.h"

#include <cerrno>

namespace kakitori {

QString systemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("ディスクがいっぱいです");
    case EDQUOT:
        return QStringLiteral("使えるディスクの量を超えました");
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込みや読み込みの権限がありません");
    case ENOENT:
        return QStringLiteral("ファイルかフォルダーが見つかりません");
    case ENOTDIR:
        return QStringLiteral("途中のフォルダーがフォルダーではありません");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です");
    case EIO:
        return QStringLiteral("ディスクの読み書きに失敗しました（入出力エラー）");
    case EISDIR:
        return QStringLiteral("フォルダーです");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます");
    case EXDEV:
        return QStringLiteral("別のディスクへは名前を変えて移せません");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("ほかのプログラムが使っています");
    case EPIPE:
        return QStringLiteral("受け取る側が閉じられました");
    default:
        // Any number not listed here appears as a bare number inside the phrase, so every failure
        // still gets some text.
        return QStringLiteral("システムのエラー %1").arg(errorNumber);
    }
}

QString fileErrorText(const QFileDevice& file, int errorNumber)
{
    // A 0 is meaningful only when the caller cleared errno before the failing call, as
    // `readFileContent` does.
    return errorNumber != 0 ? systemErrorText(errorNumber) : file.errorString();
}

} // namespace kakitori
