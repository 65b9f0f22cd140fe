#pragma once

#include "drills/levelcontrollers.h"
#include "drills/levels/levelchord.h"
#include "drills/topiclevel.h"
#include "theory/key.h"

// One level of chord recognition (topics 211 and 215): the chords and
// their contexts, how they are played, the answer devices and, when
// questions start in keys, the keys.
class TSChoRecLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum Style {
        BlockChord = 0,
        Arpeggio = 1,
        ArpeggioBlock = 2,
        BlockArpeggio = 3,
        BlockArpeggioBlock = 4,
        ArpeggioBlockArpeggio = 5
    };
    static constexpr int JazzTopic = 215;

    explicit TSChoRecLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    // The style a question plays in: stored values outside 0..5 play as a block chord.
    int playStyle() const;
    // Direction of an arpeggiated question: random among the allowed
    // directions for style 1, else upwards.
    bool questionDirectionUp() const;
    // Content width and directions of the start-note block from the chords.
    void setRangeContent();

    int chordStyle = BlockChord;
    bool useVoiced = false;
    bool startKeys = false;
    TLevelChord chords;
    TLevelControllers controllers;
    TKeyList keys;
};
