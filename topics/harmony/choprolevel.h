#pragma once

#include "drills/levels/levelharmony.h"
#include "drills/topiclevel.h"

#include <array>

// Elements of a progression question, in this order everywhere.
enum TChoProElement { ceBass = 0, ceTenor, ceAlto, ceSoprano, ceChords, ceCount };

// "BASS" ... "CHORDS"; empty outside 0..4.
QString elementColumnSuffix(int element);
// "Bass" ... "Chord Names", translated; empty outside 0..4.
QString elementDisplayName(int element);

// Per element: the student enters it, it is shown, it is hidden.
struct TChoProElementOptions
{
    bool enter = false;
    bool show = false;
    bool hide = false;
};

// One level of the chord-progression topics 213, 219, 248 and 249: which
// voices and chord names the student enters, sees or does not see, and the
// harmony block that drives the progression generator.
class TChoProLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TChoProLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void setDefaults() override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    static bool isProgressionTopic(int topicNum);
    static bool isPartDictation(int topicNum) { return topicNum == 248 || topicNum == 249; }

    std::array<bool, 3> questionTypes{{true, false, false}};
    TLevelHarmony harmony;
    bool answerPlayback = false;
    bool displayFirstChord = false;
    bool displayFirstNote = false;
    std::array<TChoProElementOptions, ceCount> elements;
    bool voiceOptionsApply = true;
};
