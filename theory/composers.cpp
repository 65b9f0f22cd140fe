/*
 * Keeps the composers in memory, from reading the table through showing them in lists to writing
 * them back. A composer holds its name twice: the stored text and the shown text, which for a
 * non-editable composer is a translation. Loading fills both, translateAndSort() renews the shown
 * text and the order, and bindValues() picks which of the two goes to the database.
 */
#include "theory/composers.h"

#include "core/localetext.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "theory/contentcontext.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include <algorithm>

QString TComposerItem::keyText() const
{
    return QStringLiteral("%1").arg(composerNum);
}

QString TComposerItem::tableName() const
{
    return QStringLiteral("C_COMPOSER");
}

void TComposerItem::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":COMPOSER_NUM"), composerNum);
    if (keyOnly)
        return;
    // A non-editable composer shows translated names, so its stored ones are bound; binding the
    // shown ones would overwrite the source text with a translation.
    query.bindString(QStringLiteral(":NAME_FIRST"), editable ? firstName : storedFirstName);
    query.bindString(QStringLiteral(":NAME_LAST"), editable ? lastName : storedLastName);
    query.bindDate(QStringLiteral(":DATE_BIRTH"), dateBirth, !dateBirth.isValid());
    query.bindDate(QStringLiteral(":DATE_DEATH"), dateDeath, !dateDeath.isValid());
    query.bindInt(QStringLiteral(":MUSIC_PERIOD"), musicPeriod, true, 0);
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    query.bindString(QStringLiteral(":URL"), url);
    query.bindString(QStringLiteral(":COUNTRY_BIRTH"), countryBirth, true);
}

QString TComposerItem::displayName(bool lastNameFirst) const
{
    if (firstName.isEmpty())
        return lastName;
    if (lastNameFirst)
        return QStringLiteral("%1, %2").arg(lastName, firstName);
    return QStringLiteral("%1 %2").arg(firstName, lastName);
}

TComposerData &TComposerData::instance()
{
    static TComposerData data;
    return data;
}

bool TComposerData::load(TTaskResult &result, const QSqlDatabase &db)
{
    // Emptied before the query runs, so a failed query leaves no composers rather than the earlier
    // ones.
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_COMPOSER")))
        return false;
    // The select names no columns, so positions are looked up by name, once for the whole result.
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("COMPOSER_NUM"));
    const int cFirst = r.indexOf(QStringLiteral("NAME_FIRST"));
    const int cLast = r.indexOf(QStringLiteral("NAME_LAST"));
    const int cBirth = r.indexOf(QStringLiteral("DATE_BIRTH"));
    const int cDeath = r.indexOf(QStringLiteral("DATE_DEATH"));
    const int cPeriod = r.indexOf(QStringLiteral("MUSIC_PERIOD"));
    const int cUrl = r.indexOf(QStringLiteral("URL"));
    const int cEditable = r.indexOf(QStringLiteral("EDITABLE"));
    const int cCountry = r.indexOf(QStringLiteral("COUNTRY_BIRTH"));
    while (query.next()) {
        auto *c = new TComposerItem;
        c->composerNum = query.valueInt(cNum);
        c->firstName = c->storedFirstName = query.valueString(cFirst);
        c->lastName = c->storedLastName = query.valueString(cLast);
        c->dateBirth = query.valueDate(cBirth);
        c->dateDeath = query.valueDate(cDeath);
        c->musicPeriod = query.valueInt(cPeriod);
        c->url = query.valueString(cUrl);
        c->editable = query.valueBool(cEditable);
        c->countryBirth = query.valueString(cCountry).trimmed();
        add(c);
    }
    translateAndSort();
    return true;
}

void TComposerData::translateAndSort()
{
    for (TComposerItem *c : items) {
        if (c->editable)
            continue;
        // Translating from the stored text lets this run again, as after a change of language,
        // without translating a translation.
        c->firstName = translateContentIn("c_composer.name_first", c->storedFirstName);
        c->lastName = translateContentIn("c_composer.name_last", c->storedLastName);
    }
    sort(true);
}

void TComposerData::sort(bool byLastName)
{
    auto less = [byLastName](const TComposerItem *a, const TComposerItem *b) {
        const QString &a1 = byLastName ? a->lastName : a->firstName;
        const QString &b1 = byLastName ? b->lastName : b->firstName;
        int c = TLocaleText::compare(a1, b1);
        if (c == 0) {
            const QString &a2 = byLastName ? a->firstName : a->lastName;
            const QString &b2 = byLastName ? b->firstName : b->lastName;
            c = TLocaleText::compare(a2, b2);
        }
        if (c != 0)
            return c < 0;
        // std::sort does not keep equal elements in their old order, so the number settles the
        // order of namesakes: 12 comes before 7.
        return a->composerNum > b->composerNum;
    };
    std::sort(items.begin(), items.end(), less);
}

QString TComposerData::composerName(int composerNum, bool lastNameFirst) const
{
    if (composerNum <= 0)
        return QString();
    const TComposerItem *c = findByNum(composerNum);
    return c ? c->displayName(lastNameFirst) : QString();
}

TIntTextList TComposerData::composerItems(bool lastNameFirst, bool withNotApplicable) const
{
    TIntTextList list;
    for (const TComposerItem *c : items)
        list.append(TIntText(c->composerNum, c->displayName(lastNameFirst)));
    // The order in memory may follow the other part of the name, so the list is sorted by the text
    // it shows. The entry with number 0 goes in afterwards to stay on top; composerName() gives an
    // empty text for that number.
    sortItemsByText(list);
    if (withNotApplicable)
        list.prepend(TIntText(0, QCoreApplication::translate("TComposerData", "Not applicable")));
    return list;
}

bool TComposerData::save(TTaskResult &result, TSqlQuery &query)
{
    // Going backwards, removing entry i shifts only entries already handled; going forwards would
    // skip the one after it. A failure stops the loop, with the entries before i not yet saved.
    for (int i = items.size() - 1; i >= 0; --i) {
        TComposerItem *c = items.at(i);
        // Read before the save, so the removal below does not depend on what save() does to the
        // flag.
        const bool wasDeleted = c->deleted;
        if (!c->save(result, query))
            return false;
        if (wasDeleted)
            removeAt(i);
    }
    return true;
}

int composerAgeYears(const QDate &birth, const QDate &death)
{
    if (!birth.isValid())
        return -1;
    const QDate end = death.isValid() ? death : QDate::currentDate();
    // Integer division drops the part year: 23725 days give 65 and 23724 give 64.
    return int(birth.daysTo(end) / 365);
}

int nextComposerNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery query(db);
    return query.getTableKey(result, QStringLiteral("C_COMPOSER"));
}
