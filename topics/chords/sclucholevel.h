#pragma once

#include "drills/topiclevel.h"

// One level of growing chord sequences (topic 214): how many chords grow
// from the starting note.
class TSCluChoLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int MaxChords = 4;

    explicit TSCluChoLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    void setDefaults() override;

    int chords = 0;
};
