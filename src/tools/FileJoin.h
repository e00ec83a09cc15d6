#pragma once

#include "data/ProblemFile.h"

#include <QDir>
#include <QStringList>

#include <optional>

namespace kakitori {

// Joining problem files into one: the page lines of several files in the order they were picked,
// their headings renumbered or left as they were. The window "ファイル結合" and `kakitori join`
// both go through these functions.

struct JoinRead {
    QString error;             // the file could not be read; nothing was added
    QStringList warnings;      // read, but the teacher should know (damaged bytes, lines)
    bool linesLeftOut = false; // the joined lines reached 201 before the file's end
    bool added = false;        // at least one of its lines joined the others
    bool ok() const { return error.isEmpty(); }
};

// Appends the pages of the problem file at path to lines, as long as they stay within
// kMaxProblemLines in all.
JoinRead appendProblemFile(QList<TextLine>& lines, const QString& path);

// The lines with their headings (the text before the first ",") replaced by a count down in
// full-width digits followed by suffix: the first of n lines is headed n, the last 1. A line
// without "," keeps its whole text after the new heading. A "," in suffix is stored as "，" so
// it cannot shift the line's fields.
QList<TextLine> renumberedLines(const QList<TextLine>& lines, const QString& suffix);

// Why stem cannot name the joined file in the folder (empty, a path, a character no file name
// holds), or nothing when it can. Blanks around it do not count.
std::optional<QString> outputStemRefusal(const QString& stem);

// The state of the file join window, without widgets. The folder is the program's current one;
// its files are listed by version, picks add their lines, execute writes them to one file.
class FileJoinModel {
public:
    enum class Version { Old, New }; // ".moj", ".mojx"
    enum class Overwrite { Ask, Replace };

    // The window's designed outer size in twips, title bar and borders included.
    static constexpr int kWindowWidth = 5295;
    static constexpr int kHeightWithoutPreview = 3225;
    static constexpr int kHeightWithPreview = 5820;

    explicit FileJoinModel(const QDir& folder) : m_folder(folder) {}

    const QDir& folder() const { return m_folder; }

    Version version() const { return m_version; }
    // Starts over as a reset does: the picks of one version never join a file of the other.
    void setVersion(Version version);
    // ".moj" or ".mojx", the extension of the files listed and of the file written.
    QString extension() const;
    // The names of the folder's files with the version's extension, sorted.
    QStringList files() const;

    struct Pick {
        bool added = false;
        QString message; // why the file was not added, or which of its lines were left out
    };
    // Adds the file's lines to the joined ones. A name of the other version is ignored.
    Pick pick(const QString& name);
    const QStringList& picked() const { return m_picked; }
    const QList<TextLine>& lines() const { return m_lines; }
    // The lines read so far, one a line; emptied by a pick and rebuilt when it added the file,
    // kept after an execute.
    const QString& preview() const { return m_preview; }

    bool numbering() const { return m_numbering; }
    void setNumbering(bool on) { m_numbering = on; }
    const QString& suffix() const { return m_suffix; }
    void setSuffix(const QString& suffix) { m_suffix = suffix; }
    const QString& outputStem() const { return m_outputStem; }
    void setOutputStem(const QString& stem) { m_outputStem = stem; }
    // The file execute writes: the stem without blanks around it and the extension, in the
    // folder.
    QString outputPath() const;

    struct Execution {
        enum class Result { Written, NeedsConfirmation, Refused };
        Result result = Result::Refused;
        // Refused: why nothing was written; NeedsConfirmation: the question; Written: what was
        // written, with a warning where the backup could not be made.
        QString message;
    };
    // Writes the joined lines through the problem-file writer, renumbered when numbering is on.
    // An existing file is replaced only with Overwrite::Replace; with Ask the question comes
    // back and nothing is written. After a write the lines and the picks are emptied; a refusal
    // keeps them, so the teacher can mend the name and execute again.
    Execution execute(Overwrite overwrite);

    // Empties the joined lines, the picks and the preview.
    void reset();

    bool previewShown() const { return m_previewShown; }
    void togglePreview() { m_previewShown = !m_previewShown; }
    // The caption of the button that shows or hides the preview.
    QString previewButtonCaption() const;
    int windowHeight() const { return m_previewShown ? kHeightWithPreview : kHeightWithoutPreview; }

private:
    QDir m_folder;
    Version m_version = Version::Old;
    QStringList m_picked;
    QList<TextLine> m_lines;
    QString m_preview;
    bool m_numbering = true;
    QString m_suffix = QStringLiteral("級");
    QString m_outputStem = QStringLiteral("0000");
    bool m_previewShown = false;
};

} // namespace kakitori
