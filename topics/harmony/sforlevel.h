#pragma once

#include "drills/topiclevel.h"
#include "theory/songforms.h"

// One level of form recognition (topic 239, table S_FOR): the forms asked
// and whether the sections sound on one instrument or on different ones.
class TSForLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int TopicNumber = 239;
    static constexpr int FormCount = 5;

    explicit TSForLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    // The candidate forms with recordings, in form order (not owned); the
    // position of the form to ask, -1 when there is none.
    int buildFormList(TSongFormList &list, int limit) const;
    bool useSameSound() const;

    bool instrumentDifferent = true;
    bool instrumentSame = false;
    bool forms[FormCount] = {true, true, true, true, true};
};
