#pragma once

#include "drills/topiclevel.h"

// One level of chord comparison (topic 241): which question types are
// asked, which chords are compared, how they are played and how many notes
// a different second chord changes.
class TSChoComLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum QuestionType { SameOrDifferent = 0, EnterChord = 1 };
    static constexpr int QuestionTypeCount = 2;
    static constexpr int ChordTypeCount = 9;

    explicit TSChoComLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    void setDefaults() override;

    // True: this question's chords are broken; both styles allowed toss a coin.
    bool playMelodically() const;

    // Column names in reading and writing order.
    static const char *const questionTypeColumns[QuestionTypeCount];
    static const char *const chordTypeColumns[ChordTypeCount];

    bool questionTypes[QuestionTypeCount] = {false, false};
    bool chordTypes[ChordTypeCount] = {false, false, false, false, false, false, false, false, false};
    bool asMelody = false;
    bool asChord = false;
    int numMutations = 0;
};
