#pragma once

// Musical ornaments (C_ORNAMENT): the sign, its description and the written
// realisation, carried as bytes for the ornament topics.

#include "database/datarecord.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

struct TOrnament
{
    QString questionText;
    QString storedQuestionText;
    int number = 0;
    QString description;
    QString storedDescription;
    int group = 0;
    int type = 0;
    bool useInTypeQuestions = false;
    // Pictures of the sign (PNG at four times its size).
    QByteArray question;
    QByteArray answer;
    QByteArray secondQuestion;
    // Notation documents of the realisation.
    QByteArray secondAnswer;
    QByteArray turnAnswer;

    int recordNum() const { return number; }
};

class TOrnamentList : public TDataRecordList<TOrnament>
{
public:
    static TOrnamentList &instance();
    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
};
