#include "editor/UserGuideModel.h"

#include "data/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kakitori {

namespace {

// Far more than the guide will ever be; a larger file is not the guide.
constexpr qint64 kMaxGuideBytes = 4 * 1024 * 1024;

// Qt's Markdown reader shows a picture only with a text to stand for it: one without gets its
// file name, without the folder and the extension.
QString withPictureTexts(QString markdown)
{
    static const QRegularExpression untitled(QStringLiteral(R"(!\[\]\(([^)\s]+)\))"));
    QString result;
    qsizetype from = 0;
    for (auto it = untitled.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(markdown).mid(from, m.capturedStart() - from);
        result += QStringLiteral("![%1](%2)")
                      .arg(QFileInfo(m.captured(1)).completeBaseName(), m.captured(1));
        from = m.capturedEnd();
    }
    result += QStringView(markdown).mid(from);
    return result;
}

bool isWide(QChar c)
{
    return c.unicode() >= 0x2E80 && !c.isSpace();
}

// The guide's paragraphs are broken into lines between Japanese characters, where a reader of
// Markdown would put a space: such lines are joined without one. Headings, table rows and code
// blocks keep their lines.
QString withoutSpacesBetweenJapaneseLines(const QString& markdown)
{
    const QStringList lines = markdown.split(u'\n');
    QString result;
    bool inCode = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().startsWith(QStringLiteral("```")))
            inCode = !inCode;
        result += line;
        if (i + 1 == lines.size())
            break;
        const QString next = lines[i + 1].trimmed();
        const bool joins = !inCode && !line.isEmpty() && isWide(line.back()) &&
                           !line.startsWith(u'#') && !line.trimmed().startsWith(u'|') &&
                           !next.isEmpty() && isWide(next.front());
        if (joins) {
            // The next line without the blanks that indent it under a list item.
            result += next;
            ++i;
            // It may end in a Japanese character too and be followed by another such line.
            while (i + 1 < lines.size() && isWide(result.back()) &&
                   !lines[i + 1].trimmed().isEmpty() && isWide(lines[i + 1].trimmed().front())) {
                result += lines[i + 1].trimmed();
                ++i;
            }
        }
        if (i + 1 < lines.size())
            result += u'\n';
    }
    return result;
}

} // namespace

UserGuideModel::UserGuideModel(QStringList candidates) : m_candidates(std::move(candidates)) {}

QString UserGuideModel::title()
{
    return QStringLiteral("使い方ガイド");
}

bool UserGuideModel::load()
{
    m_path.clear();
    m_markdown.clear();
    m_message.clear();
    QString found;
    for (const QString& candidate : m_candidates)
        if (QFileInfo(candidate).isFile()) {
            found = QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
            break;
        }
    if (found.isEmpty()) {
        m_message = QStringLiteral("使い方ガイド（guide.md）が見つかりませんでした。\n"
                                   "次のどこかに置くと開けます。\n") +
                    m_candidates.join(u'\n');
        return false;
    }
    const FileContent content = readFileContent(found, kMaxGuideBytes);
    if (!content.ok()) {
        m_message = QStringLiteral("使い方ガイドを読めませんでした。\n%1\n%2")
                        .arg(QDir::toNativeSeparators(found), content.error);
        return false;
    }
    m_path = found;
    m_markdown =
        withoutSpacesBetweenJapaneseLines(withPictureTexts(QString::fromUtf8(content.bytes)));
    return true;
}

QString UserGuideModel::pictureFolder() const
{
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath();
}

} // namespace kakitori
