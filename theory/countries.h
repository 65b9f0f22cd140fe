#pragma once

// The list of countries (G_COUNTRY), read once at start-up, in the
// alphabetical order of the program's language.

#include "database/datarecord.h"

#include <QString>

class QComboBox;
class QSqlDatabase;
class TTaskResult;

struct TCountry
{
    QString ISO;
    QString COUNTRY_NAME;
    QString PRINTABLE_COUNTRY_NAME;
    QString ISO3;
    int NUMCODE = 0;

    // The printable name in the program's language.
    QString displayName() const;
};

class TCountryList : public TOwnedPointerList<TCountry>
{
public:
    static TCountryList &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    // By the names shown, again after a change of language.
    void sortByName();
    // Exact, case-sensitive match of the two-letter code; -1 when none.
    int indexOfCode(const QString &code) const;
    TCountry *countryForCode(const QString &code) const;
    void fillCombo(QComboBox *combo) const;
};

// The region part of the system locale's name ("AU" of "en_AU").
QString systemCountryCode();
