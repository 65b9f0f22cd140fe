/*
 * Validates and stores the form settings and builds the list of forms a question may use. A form's
 * number is its index in forms[] and formColumns, and buildFormList uses it to find the form among
 * the shared classical forms.
 */
#include "topics/harmony/sforlevel.h"

#include <algorithm>

#include "core/random.h"
#include "database/sqlquery.h"

namespace {
// The order fixes which column belongs to which form number, so moving an entry would load saved
// levels with the wrong forms ticked.
const char *const formColumns[TSForLevel::FormCount] = {"FORM_BINARY", "FORM_TERNARY", "FORM_RONDO", "FORM_AABA",
                                                        "FORM_THEMEANDVAR"};
}

TSForLevel::TSForLevel(QObject *parent) : TTopicLevel(parent) {}

QString TSForLevel::check()
{
    int count = 0;
    for (bool f : forms)
        count += f ? 1 : 0;
    if (count < 2)
        return tr("You must select at least two forms!");
    if (!instrumentDifferent && !instrumentSame)
        return tr("You must allow same and/or different sounds!");
    return QString();
}

void TSForLevel::bindValues(TSqlQuery &query)
{
    query.bindBool(QStringLiteral("INSTR_DIFF"), instrumentDifferent);
    query.bindBool(QStringLiteral("INSTR_SAME"), instrumentSame);
    for (int i = 0; i < FormCount; ++i)
        query.bindBool(QString::fromLatin1(formColumns[i]), forms[i]);
}

void TSForLevel::readValues(const TSqlQuery &query)
{
    instrumentDifferent = query.valueBool(QStringLiteral("INSTR_DIFF"));
    instrumentSame = query.valueBool(QStringLiteral("INSTR_SAME"));
    for (int i = 0; i < FormCount; ++i)
        forms[i] = query.valueBool(QString::fromLatin1(formColumns[i]));
}

int TSForLevel::buildFormList(TSongFormList &list, int limit) const
{
    list.clear();
    const TSongFormList &classical = TSongFormData::instance().classicalForms;
    QList<TSongForm *> candidates;
    for (int number = 0; number < FormCount; ++number) {
        if (!forms[number])
            continue;
        // A ticked form is left out when it is unknown or has no recordings, so the list can be
        // shorter than the number of ticks.
        const int index = TSongFormList::indexOfForm(classical, number);
        if (index >= 0 && !classical.at(index)->examples.isEmpty())
            candidates << classical.at(index);
    }
    // Surplus forms are dropped at random: five candidates with a limit of 3 lose two. The sort
    // below puts the rest in form number order.
    while (candidates.size() > limit)
        candidates.removeAt(randomIndex(candidates.size()));
    std::sort(candidates.begin(), candidates.end(),
              [](const TSongForm *a, const TSongForm *b) { return a->formNumber < b->formNumber; });
    for (TSongForm *f : candidates)
        list.add(f);
    // The result is a position in the list, not a form number. With only forms 1 and 3 listed it
    // is 0 or 1.
    return list.isEmpty() ? -1 : randomIndex(list.count());
}

bool TSForLevel::useSameSound() const
{
    // When both options are allowed, each call decides at random, so ask once per question and
    // keep the result.
    if (instrumentSame && instrumentDifferent)
        return randomBool();
    return instrumentSame;
}
