#pragma once

#include "kanji/Readings.h"

#include <QList>
#include <QMutex>

#include <memory>

namespace kakitori {

// Readings from MeCab with the IPA dictionary. The analyser is made once; a machine without
// the dictionary gives no readings and says why in unavailableReason().
class MecabReadings final : public ReadingSource {
public:
    MecabReadings();
    ~MecabReadings() override;
    MecabReadings(const MecabReadings&) = delete;
    MecabReadings& operator=(const MecabReadings&) = delete;

    QString readingOf(const QString& sentence, qsizetype start, qsizetype length) const override;
    QString unavailableReason() const override { return m_reason; }

    // The readings of the program: one analyser for its whole run.
    static const MecabReadings& shared();

private:
    // A word of the analysed text: where it lies (in bytes) and the dictionary's features.
    struct Morpheme {
        qsizetype begin = 0;
        qsizetype length = 0;
        QString feature;
    };
    QList<Morpheme> analyse(const QByteArray& text) const;
    QString readingInSpan(const QByteArray& text, qsizetype begin, qsizetype end) const;
    bool juuAfter(const QString& sentence, qsizetype at) const;

    struct Tagger;
    std::unique_ptr<Tagger> m_tagger;
    QString m_reason;
    mutable QMutex m_mutex; // one analyser is not to be used by two threads at once
};

} // namespace kakitori
