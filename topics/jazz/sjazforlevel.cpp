/*
 * Keeps the set of jazz forms a level may ask and draws the answer choices from it. The column
 * array, the forms flags and the form numbers share one index, so their order must change
 * together. chooseForms() also needs the loaded song form data, because a ticked form without a
 * recording cannot be played.
 */
#include "topics/jazz/sjazforlevel.h"

#include <algorithm>

#include "core/random.h"
#include "database/sqlquery.h"

namespace {
const char *const jazzFormColumns[TSJazForLevel::FormCount] = {
    "MAJOR_251",   "MINOR_251",    "MAJOR_TURN",     "MINOR_TURN", "BASIC_BLUES", "JAZZ_BLUES",
    "MINOR_BLUES", "PARKER_BLUES", "COLTRANE_BLUES", "RHYTHM_A",   "JAZZ_RHYTHM", "RHYTHM_B"};
}

TSJazForLevel::TSJazForLevel(QObject *parent) : TTopicLevel(parent) {}

const char *const *TSJazForLevel::columnNames()
{
    return jazzFormColumns;
}

QString TSJazForLevel::check()
{
    const int count = int(std::count(std::begin(forms), std::end(forms), true));
    if (count < 2)
        return tr("You must select at least two Jazz forms!");
    return QString();
}

void TSJazForLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < FormCount; ++i)
        query.bindBool(QString::fromLatin1(jazzFormColumns[i]), forms[i]);
}

void TSJazForLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < FormCount; ++i)
        forms[i] = query.valueBool(QString::fromLatin1(jazzFormColumns[i]));
}

int TSJazForLevel::chooseForms(TSongFormList &choices, int count) const
{
    choices.clear();
    const TSongFormList &jazz = TSongFormData::instance().jazzForms;
    QList<TSongForm *> candidates;
    for (int number = 0; number < FormCount; ++number) {
        if (!forms[number])
            continue;
        // Looked up by form number, not by list position; a form that is absent or has no example
        // drops out.
        const int index = TSongFormList::indexOfForm(jazz, number);
        if (index >= 0 && !jazz.at(index)->examples.isEmpty())
            candidates << jazz.at(index);
    }
    // One recorded form would be asked against itself: always right.
    if (candidates.size() < 2)
        return -1;
    QList<TSongForm *> chosen;
    // takeAt() removes what it draws, so no form repeats: 8 candidates with count 6 leave two out,
    // 3 candidates give three.
    while (chosen.size() < count && !candidates.isEmpty())
        chosen << candidates.takeAt(randomIndex(candidates.size()));
    std::sort(chosen.begin(), chosen.end(),
              [](const TSongForm *a, const TSongForm *b) { return a->formNumber < b->formNumber; });
    for (TSongForm *f : chosen)
        choices.add(f);
    // Drawn over the sorted choices, so this is a position among them and not a form number.
    return choices.isEmpty() ? -1 : randomIndex(choices.count());
}
