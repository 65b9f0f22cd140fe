/*
 * Stores which elements a level may ask and one tempo, checks the choice, and binds or reads it as
 * database columns. Both directions build their names with column, so a change there affects
 * saving and loading alike.
 */
#include "topics/rhythm/srhyelelevel.h"

#include "database/sqlquery.h"

namespace {

QString column(int n)
{
    return QStringLiteral("ELEMENT_%1").arg(n);
}

} // namespace

TSRhyEleLevel::TSRhyEleLevel(QObject *parent) : TTopicLevel(parent)
{
    for (bool &e : elements)
        e = false;
}

QString TSRhyEleLevel::check()
{
    int simple = 0, compound = 0;
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        if (elements[n])
            ++(isSimpleTimeElement(n) ? simple : compound);
    // One simple and one compound element pass this test but fail the next one; two simple and no
    // compound elements pass all three.
    if (simple + compound < 2)
        return tr("You must select at least two elements!");
    // A kind with a single element would offer one enabled button.
    if (simple == 1)
        return tr("You must select at least two simple time rhythm elements!");
    if (compound == 1)
        return tr("You must select at least two compound time rhythm elements!");
    return QString();
}

bool TSRhyEleLevel::allowsKind(bool simple) const
{
    // Stops at the first match. With nothing selected the answer is false for both kinds.
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        if (elements[n] && isSimpleTimeElement(n) == simple)
            return true;
    return false;
}

void TSRhyEleLevel::bindValues(TSqlQuery &query)
{
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        query.bindBool(column(n), elements[n]);
    query.bindInt(QStringLiteral("SIMP_TEMPO"), simpTempo);
}

void TSRhyEleLevel::readValues(const TSqlQuery &query)
{
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        elements[n] = query.valueBool(column(n));
    simpTempo = query.valueInt(QStringLiteral("SIMP_TEMPO"));
}
