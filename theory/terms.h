#pragma once

// Music terms (C_TERM): a tempo, dynamics, style or other marking with
// eight candidate meanings rated 1 (correct) to 4. Schools add their own.

#include "database/datarecord.h"
#include "theory/concepts.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TSqlQuery;
class TTaskResult;

// Question languages of terms (the numbers of the language table).
const int TERM_LANGUAGE_GERMAN = 7;
const int TERM_LANGUAGE_ENGLISH = 9;
const int TERM_LANGUAGE_FRENCH = 12;
const int TERM_LANGUAGE_ITALIAN = 16;

class TTerm : public TDataRecord
{
public:
    TTerm();

    QString question;
    int termNum = 0;
    int category = 0;
    int questionLanguage = 0;
    bool editable = false;
    QString answers[CONCEPT_ANSWER_COUNT];
    QString storedAnswers[CONCEPT_ANSWER_COUNT];
    int ratings[CONCEPT_ANSWER_COUNT];

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return termNum; }
    QString recordName() const { return question; }
    QString validate() const;
};

class TTermList : public TDataRecordList<TTerm>
{
public:
    static TTermList &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    TTerm *termByNum(int number) const { return findByNum(number); }
    // "Tempo", "Dynamics", "Style", "Other", translated.
    static QStringList categoryNames();
};

QString correctAnswerText(const TTerm &term);
int nextTermNum(TTaskResult &result, const QSqlDatabase &db);
int termQuestionMaxChars(const QSqlDatabase &db);
int termAnswerMaxChars(const QSqlDatabase &db);
// The question language the term lists leave out: German in German, else none (0).
int hiddenTermLanguage();
