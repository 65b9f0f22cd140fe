#pragma once

#include "drills/topiclevel.h"
#include "theory/rhythmelements.h"

class TSqlQuery;

// One level of rhythm elements: the elements that may be asked and the
// tempo of every question.
class TSRhyEleLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSRhyEleLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    bool allowsKind(bool simple) const;

    bool elements[RHYTHM_ELEMENT_COUNT];
    int simpTempo = 60;
};
