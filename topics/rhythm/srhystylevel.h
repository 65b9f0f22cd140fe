#pragma once

#include "drills/topiclevel.h"

class TSqlQuery;

// One level of rhythm styles: which of the seventeen styles may be asked.
class TSRhyStyLevel : public TTopicLevel
{
    Q_OBJECT
public:
    static const int StyleCount = 17;

    explicit TSRhyStyLevel(QObject *parent = nullptr);

    // The level table's column of a style index.
    static QString styleColumn(int index);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    bool styles[StyleCount];
};
