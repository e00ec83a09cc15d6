/*
 * Builds the grade allocation tables from a text of "[choice]" sections and answers lookups on
 * them. parse() keeps each section's rows as raw text, then indexes every non-header row by kanji,
 * reading the kana-order table first so its rows win and the publishers' tables only add kanji it
 * lacks. builtIn() parses the compiled-in resource once and hands out that same object from then
 * on. Lookups by an unknown choice text get an empty list rather than failing.
 */
#include "kanji/GradeTables.h"

#include <QFile>

namespace kakitori {

std::optional<KanjiRow> parseKanjiRow(const QString& row)
{
    const QStringList f = row.split(u',');
    // A missing field or an extra comma gives a count other than five, and the row is rejected.
    if (f.size() != 5)
        return std::nullopt;
    return KanjiRow{f[0], f[1], f[2], f[3], f[4]};
}

QStringList textbookChoices()
{
    return {QStringLiteral("光村図書20"), QStringLiteral("学校図書20"),
            QStringLiteral("教育出版20"), QStringLiteral("東京書籍20"), kNoTextbook};
}

const GradeTables& GradeTables::builtIn()
{
    // Parsed on the first call only; when the resource cannot be opened, every lookup sees empty
    // tables.
    static const GradeTables tables = [] {
        QFile file(QStringLiteral(":/kanji/grade_tables.txt"));
        return file.open(QIODevice::ReadOnly) ? parse(QString::fromUtf8(file.readAll()))
                                              : GradeTables();
    }();
    return tables;
}

GradeTables GradeTables::parse(const QString& text)
{
    GradeTables tables;
    for (const QString& line : text.split(u'\n')) {
        // Rows may end in CR LF; the CR is dropped so it never reaches the number field.
        const QString row = line.endsWith(u'\r') ? line.chopped(1) : line;
        // Empty lines, and rows before the first "[choice]" line, belong to no table and are
        // dropped.
        if (row.startsWith(u'[') && row.endsWith(u']'))
            tables.m_tables.append({row.mid(1, row.size() - 2), {}});
        else if (!row.isEmpty() && !tables.m_tables.isEmpty())
            tables.m_tables.last().second.append(row);
    }
    // The kana-order table first; a kanji it lacks (井, 岐, 阪 of the 2020 allocation) from the
    // first publisher's table that has it, so every table is complete on its own.
    QList<const QStringList*> order{&tables.kanaOrder()};
    // The kana-order table comes again here in its own place; the contains check makes that second
    // pass add nothing.
    for (const auto& [name, rows] : tables.m_tables)
        order.append(&rows);
    for (const QStringList* rows : order)
        for (const QString& row : *rows)
            if (const auto parsed = parseKanjiRow(row);
                parsed && !parsed->isHeader() && !tables.m_schoolKanji.contains(parsed->kanji))
                tables.m_schoolKanji.insert(parsed->kanji, *parsed);
    return tables;
}

const QStringList& GradeTables::rows(const QString& choice) const
{
    // A static empty list, so a reference can still be returned for an unknown choice.
    static const QStringList none;
    for (const auto& [name, rows] : m_tables)
        if (name == choice)
            return rows;
    return none;
}

int GradeTables::walkBound(const QString& choice) const
{
    const int count = int(rows(choice).size());
    // A 東京書籍20 table of 10 rows gives 11; an empty one stays 0.
    return choice == QStringLiteral("東京書籍20") && count > 0 ? count + 1 : count;
}

QStringList GradeTables::gradeRows(const QString& choice, const QString& grade) const
{
    QStringList out;
    for (const QString& row : rows(choice))
        if (const auto parsed = parseKanjiRow(row); parsed && parsed->grade == grade)
            out.append(row);
    return out;
}

std::optional<KanjiRow> GradeTables::schoolKanji(const QString& kanji) const
{
    if (const auto it = m_schoolKanji.constFind(kanji); it != m_schoolKanji.constEnd())
        return *it;
    return std::nullopt;
}

} // namespace kakitori
