#pragma once

// Composers (C_COMPOSER): read at start-up, extended and saved by the
// composer editor of the content library.

#include "database/datarecord.h"
#include "theory/intlist.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class TSqlQuery;
class TTaskResult;

class TComposerItem : public TDataRecord
{
public:
    int composerNum = 0;
    QString firstName;
    QString storedFirstName;
    QString lastName;
    QString storedLastName;
    QDate dateBirth;
    QDate dateDeath;
    int musicPeriod = 0;
    bool editable = false;
    QString url;
    QString countryBirth;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return composerNum; }
    QString recordName() const { return displayName(true); }
    // "Last, First" or "First Last"; the last name alone without a first name.
    QString displayName(bool lastNameFirst) const;
};

class TComposerData : public TDataRecordList<TComposerItem>
{
public:
    static TComposerData &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    // By last then first name (or the other way), equal names higher number first.
    void sort(bool byLastName);
    QString composerName(int composerNum, bool lastNameFirst) const;
    TIntTextList composerItems(bool lastNameFirst, bool withNotApplicable) const;
    // Saves from the last composer to the first; deleted ones leave the list.
    bool save(TTaskResult &result, TSqlQuery &query);
};

// Whole years of 365 days from birth to death (or today); -1 without a birth date.
int composerAgeYears(const QDate &birth, const QDate &death);
int nextComposerNum(TTaskResult &result, const QSqlDatabase &db);
