#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "drills/topiclevel.h"

typedef QList<QPair<int, QString>> TCadenceChoices;

// One level of cadence recognition (topic 218): the keys, whether cadences
// are named or given as chord numbers, the naming terminology, the three
// ways of playing and the chosen names and chord-number pairs.
class TSCadLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int TopicNumber = 218;
    enum PlayMode { PlayOne = 0, PlayOneMelody = 1, PlayTwoMelody = 2 };

    explicit TSCadLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    static QString cadenceText(int id, bool useNames, int terminology);
    static void cadenceLabels(QStringList &list, bool useNames, int terminology);
    static bool allowedInMajor(int id);
    // The answer choices of one cadence of a question; the position of the
    // asked id in them, -1 when it is not there.
    int buildChoices(TCadenceChoices &list, int askedId, bool useNames, bool secondCadence) const;

    bool major = false;
    bool minor = false;
    bool cadenceNames = false;
    bool cadenceNums = false;
    int terminology = 0;
    bool play[3] = {false, false, false};
    QList<int> names;
    QList<int> numbers;
};
