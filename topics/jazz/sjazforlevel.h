#pragma once

#include "drills/topiclevel.h"
#include "theory/songforms.h"

// One level of jazz form recognition (topic 238, table S_JAZFOR): which of
// the twelve jazz song forms may be asked; column i selects FORM_NUM i.
class TSJazForLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static constexpr int TopicNumber = 238;
    static constexpr int FormCount = 12;

    explicit TSJazForLevel(QObject *parent = nullptr);

    static const char *const *columnNames();

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    // Up to count of the level's recorded forms, in form-number order (not
    // owned); returns the position of the form to play, -1 when fewer than
    // two candidates are recorded.
    int chooseForms(TSongFormList &choices, int count) const;

    bool forms[FormCount] = {true, true, true, true, true, true, true, true, true, true, true, true};
};
