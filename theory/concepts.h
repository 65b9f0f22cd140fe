#pragma once

// Multiple-choice questions on music concepts (C_CONCEPT), each with eight
// answers rated 1 (correct) to 4; and what the term bank shares with them.

#include "database/datarecord.h"

#include <QSqlDatabase>
#include <QString>

class TSqlQuery;
class TTaskResult;

const int CONCEPT_ANSWER_COUNT = 8;

class TConcept : public TDataRecord
{
public:
    TConcept();

    QString question;
    QString storedQuestion;
    int conceptNum = 0;
    int questionLanguage = 0;
    bool editable = false;
    QString answers[CONCEPT_ANSWER_COUNT];
    QString storedAnswers[CONCEPT_ANSWER_COUNT];
    int ratings[CONCEPT_ANSWER_COUNT];

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return conceptNum; }
    QString recordName() const { return question; }
    // Empty when the concept may be saved, else the first broken rule's message.
    QString validate() const;
};

class TConceptList : public TDataRecordList<TConcept>
{
public:
    static TConceptList &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    TConcept *conceptByNum(int number) const;
    int indexOfDuplicateQuestion(int index) const;
};

// The first answer rated 1; empty when none is.
QString correctAnswerText(const QString *answers, const int *ratings);
QString correctAnswerText(const TConcept &concept);

// The rating rules the concept and term editors share: 0 when the eight
// ratings are usable, else 3 (a rating outside 1..4), 4 (not exactly one
// rated 1) or 5 (a rating level without an answer).
int answerRatingRule(const int *ratings);
// The text to save for a supplied row's text: the stored text unless the
// shown one was edited away from its translation.
QString textToSave(int recordNum, const QString &shown, const QString &stored, const char *context);

int nextConceptNum(TTaskResult &result, const QSqlDatabase &db);
int conceptQuestionMaxChars(const QSqlDatabase &db);
int conceptAnswerMaxChars(const QSqlDatabase &db);
