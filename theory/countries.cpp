/*
 * Reads the countries into one shared list, orders them by translated name, looks them up by code
 * and fills a combo box from them. Names are translated on demand, so a change of language needs
 * sortByName and then fillCombo again.
 */
#include "theory/countries.h"

#include "theory/contentcontext.h"

#include "core/localetext.h"

#include "database/sqlquery.h"
#include "core/taskresult.h"

#include <QComboBox>
#include <QIcon>
#include <QLocale>
#include <QSqlRecord>

#include <algorithm>

TCountryList &TCountryList::instance()
{
    static TCountryList list;
    return list;
}

bool TCountryList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("select * from G_COUNTRY order by upper(COUNTRY_NAME)")))
        return false;
    const QSqlRecord record = query.record();
    const int iso = record.indexOf(QStringLiteral("ISO"));
    const int name = record.indexOf(QStringLiteral("COUNTRY_NAME"));
    const int printable = record.indexOf(QStringLiteral("PRINTABLE_COUNTRY_NAME"));
    const int iso3 = record.indexOf(QStringLiteral("ISO3"));
    const int numcode = record.indexOf(QStringLiteral("NUMCODE"));
    while (query.next()) {
        auto *country = new TCountry;
        // Trimmed because indexOfCode compares the whole string, and padding from the database
        // would make each lookup miss.
        country->ISO = query.value(iso).toString().trimmed();
        country->COUNTRY_NAME = query.value(name).toString();
        country->PRINTABLE_COUNTRY_NAME = query.value(printable).toString();
        country->ISO3 = query.value(iso3).toString().trimmed();
        country->NUMCODE = query.value(numcode).toInt();
        add(country);
    }
    sortByName();
    return true;
}

void TCountryList::sortByName()
{
    // The sort is stable, so countries whose shown names compare equal keep the order they had,
    // after a load that of the query.
    std::stable_sort(items.begin(), items.end(), [](const TCountry *a, const TCountry *b) {
        return TLocaleText::lessThan(a->displayName(), b->displayName());
    });
}

int TCountryList::indexOfCode(const QString &code) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->ISO == code)
            return i;
    }
    return -1;
}

TCountry *TCountryList::countryForCode(const QString &code) const
{
    const int index = indexOfCode(code);
    return index < 0 ? nullptr : at(index);
}

QString TCountry::displayName() const
{
    return translateContentIn("g_country.printable_country_name", PRINTABLE_COUNTRY_NAME);
}

// Rows are added in list order, so a combo row is also an index into the list until sortByName
// reorders it.
void TCountryList::fillCombo(QComboBox *combo) const
{
    if (!combo)
        return;
    combo->clear();
    for (int i = 0; i < count(); ++i)
        combo->addItem(QIcon(), at(i)->displayName());
}

QString systemCountryCode()
{
    // "de_DE" gives "DE"; the name "C" has no region and comes back whole.
    return QLocale::system().name().right(2);
}
