/*
 * Sets, clears and counts runs of flag bytes and draws one set position at random; a null pointer
 * or zero length acts as an empty run.
 */
#include "theory/flagarray.h"

#include <QVector>

#include "core/random.h"

void clearFlagArray(unsigned char *flags, int length)
{
    for (int i = 0; flags && i < length; ++i)
        flags[i] = 0;
}

void setFlagArray(unsigned char *flags, int length)
{
    for (int i = 0; flags && i < length; ++i)
        flags[i] = 1;
}

int countCheckedFlags(const unsigned char *flags, int length)
{
    int count = 0;
    for (int i = 0; flags && i < length; ++i)
        if (flags[i] != 0)
            ++count;
    return count;
}

int randomCheckedIndex(const unsigned char *flags, int length)
{
    // Collects the set positions first, so one draw is enough and can't hit an unset byte.
    QVector<int> set;
    for (int i = 0; flags && i < length; ++i)
        if (flags[i] != 0)
            set.append(i);
    if (set.isEmpty())
        return -1;
    return set.at(randomIndex(set.size()));
}
