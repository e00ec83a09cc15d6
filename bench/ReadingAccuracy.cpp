// How often a proposed reading is the school reading: the words of lists (grade, lead, word,
// tail, reading; TAB-separated) and the readings of problem files' words, each read in its
// sentence as the editor reads it. Prints the figure and every miss of each file. Without
// arguments: the two lists of tests/data and the sample.
//   kakitori_reading_accuracy [WORDS.tsv | PROBLEM.mojx] …
#include "data/Problem.h"
#include "data/ProblemFile.h"
#include "kanji/MecabReadings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace kakitori;

namespace {

// Counts the words asked and the words proposed right, and keeps one line per miss. A miss line
// gives the word, its sentence (lead, both words, middle and tail, without readings), the proposal
// ("-" when empty) and the expected reading.
struct Tally {
    int asked = 0;
    int right = 0;
    QStringList misses;

    void add(const Row& row, RowField word, const QString& expected, const ReadingSource& source)
    {
        const QString proposed = proposedReading(row, word, source);
        ++asked;
        if (proposed == expected)
            ++right;
        else
            misses.append(QStringLiteral("%1 (%2): %3, expected %4")
                              .arg(row[word],
                                   row[RowField::Lead] + row[RowField::FirstWord] +
                                       row[RowField::Middle] + row[RowField::SecondWord] +
                                       row[RowField::Tail],
                                   proposed.isEmpty() ? QStringLiteral("-") : proposed, expected));
    }

    // The percentage has one decimal: 7 of 8 prints 87.5 %. When nothing was asked it prints 0.0
    // rather than dividing by zero.
    void report(QTextStream& out, const QString& what) const
    {
        out << what << ": " << right << " of " << asked << " ("
            << QString::number(asked ? 100.0 * right / asked : 0, 'f', 1) << " %)\n";
        for (const QString& miss : misses)
            out << "  " << miss << '\n';
    }
};

// The whole file is read as UTF-8 and split on newlines. Lines starting with "#" and lines without
// exactly five TAB fields are skipped. The grade in field 0 is not used, and the row holds only
// lead, word and tail, so the word is read in that short sentence.
bool measureList(const QString& path, const ReadingSource& source, QTextStream& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "cannot read " << path << '\n';
        return false;
    }
    Tally list;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (line.startsWith(u'#') || f.size() != 5)
            continue;
        Row row;
        row[RowField::Lead] = f[1];
        row[RowField::FirstWord] = f[2];
        row[RowField::Tail] = f[3];
        list.add(row, RowField::FirstWord, f[4], source);
    }
    list.report(out, path);
    return true;
}

// Only words that wantsReading accepts and that have a reading stored beside them are counted. The
// stored reading is the expected answer.
bool measureProblem(const QString& path, const ReadingSource& source, QTextStream& out)
{
    const ProblemRead read = readProblemFile(path);
    if (!read.ok()) {
        out << "cannot read " << path << '\n';
        return false;
    }
    Tally pages;
    const Problem problem(read.lines);
    for (int i = 0; i < problem.pageCount(); ++i)
        for (const Row& row : problem.page(i).rows)
            for (RowField word : {RowField::FirstWord, RowField::SecondWord})
                if (wantsReading(row[word]) && !row[readingFieldOf(word)].isEmpty())
                    pages.add(row, word, row[readingFieldOf(word)], source);
    pages.report(out, path);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Every argument after the program name is a file; when there are none, the two lists and the
    // sample from the source tree are used.
    QStringList files = app.arguments().mid(1);
    if (files.isEmpty())
        files = {QStringLiteral(KAKITORI_SOURCE_DIR "/tests/data/school_readings.tsv"),
                 QStringLiteral(KAKITORI_SOURCE_DIR "/tests/data/school_readings_special.tsv"),
                 QStringLiteral(KAKITORI_SOURCE_DIR "/resources/sample.mojx")};
    QTextStream out(stdout);
    const MecabReadings& mecab = MecabReadings::shared();
    // When MeCab is unavailable the reason is printed and the program exits with 1 before any file
    // is read.
    if (!mecab.unavailableReason().isEmpty()) {
        out << mecab.unavailableReason() << '\n';
        return 1;
    }
    bool ok = true;
    for (const QString& path : files)
        ok = (path.endsWith(QStringLiteral(".tsv")) ? measureList(path, mecab, out)
                                                    : measureProblem(path, mecab, out)) &&
             ok;
    // The exit code is 1 when any file could not be read; misses alone never change it.
    return ok ? 0 : 1;
}
