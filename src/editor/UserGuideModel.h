#pragma once

#include <QString>
#include <QStringList>

namespace kakitori {

// The guide window as a model: which guide file it shows, its text, and the folder its pictures
// are found in (the guide names them relative to itself, as screenshots/NAME.png).
class UserGuideModel {
public:
    // The places the guide may be, the first that holds it wins (userGuideCandidates()).
    explicit UserGuideModel(QStringList candidates);

    static QString title();

    // Finds the guide and reads it; false, with message() saying why and where it was looked
    // for, when there is none or it cannot be read.
    bool load();

    // The guide shown (a cleaned absolute path), or empty before load() found one.
    const QString& path() const { return m_path; }
    // The folder of the guide, where its pictures are looked up.
    QString pictureFolder() const;
    // The guide's Markdown text, every picture with a text that stands for it (its file name
    // where the guide gives none), as Qt's reader needs to show it, and the lines of a paragraph
    // that break between Japanese characters joined, so no space shows where they broke.
    const QString& markdown() const { return m_markdown; }
    // Why the guide could not be shown, for the teacher.
    const QString& message() const { return m_message; }

private:
    QStringList m_candidates;
    QString m_path;
    QString m_markdown;
    QString m_message;
};

} // namespace kakitori
