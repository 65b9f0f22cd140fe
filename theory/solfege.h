#pragma once

// Solfege syllables (C_SOLFEGE) with their hand-sign pictures.

#include "database/datarecord.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

struct TSolfege
{
    int number = 0;
    QString name;
    int scaleDegree = 1;
    // PIC_1: the hand sign as PNG.
    QByteArray pictures[1];

    int recordNum() const { return number; }
};

class TSolfegeList : public TDataRecordList<TSolfege>
{
public:
    static TSolfegeList &instance();
    bool load(TTaskResult &result, const QSqlDatabase &db);
};
