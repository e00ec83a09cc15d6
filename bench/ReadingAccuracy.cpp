// How often a proposed reading is the school reading: the words of a list (grade, lead, word,
// tail, reading; TAB-separated) and the readings of a problem file's words, each read in its
// sentence as the editor reads it. Prints the figure and every miss.
//   kakitori_reading_accuracy [WORDS.tsv] [PROBLEM.mojx]
#include "data/Problem.h"
#include "data/ProblemFile.h"
#include "kanji/MecabReadings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace kakitori;

namespace {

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
                              .arg(row[word], row[RowField::Lead] + row[RowField::FirstWord] +
                                                  row[RowField::Middle] + row[RowField::SecondWord] +
                                                  row[RowField::Tail],
                                   proposed.isEmpty() ? QStringLiteral("-") : proposed, expected));
    }

    void report(QTextStream& out, const QString& what) const
    {
        out << what << ": " << right << " of " << asked << " ("
            << QString::number(asked ? 100.0 * right / asked : 0, 'f', 1) << " %)\n";
        for (const QString& miss : misses)
            out << "  " << miss << '\n';
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString words = args.value(0, QStringLiteral(KAKITORI_SOURCE_DIR "/tests/data/school_readings.tsv"));
    const QString sample = args.value(1, QStringLiteral(KAKITORI_SOURCE_DIR "/resources/sample.mojx"));
    QTextStream out(stdout);
    const MecabReadings& mecab = MecabReadings::shared();
    if (!mecab.unavailableReason().isEmpty()) {
        out << mecab.unavailableReason() << '\n';
        return 1;
    }

    Tally list;
    QFile file(words);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "cannot read " << words << '\n';
        return 1;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (line.startsWith(u'#') || f.size() != 5)
            continue;
        Row row;
        row[RowField::Lead] = f[1];
        row[RowField::FirstWord] = f[2];
        row[RowField::Tail] = f[3];
        list.add(row, RowField::FirstWord, f[4], mecab);
    }
    list.report(out, words);

    Tally pages;
    const ProblemRead read = readProblemFile(sample);
    const Problem problem(read.lines);
    for (int i = 0; i < problem.pageCount(); ++i)
        for (const Row& row : problem.page(i).rows)
            for (RowField word : {RowField::FirstWord, RowField::SecondWord})
                if (wantsReading(row[word]) && !row[readingFieldOf(word)].isEmpty())
                    pages.add(row, word, row[readingFieldOf(word)], mecab);
    pages.report(out, sample);
    return 0;
}
