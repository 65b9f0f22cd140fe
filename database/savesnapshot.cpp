/*
 * Undoes a save by running the recorded steps newest first, so something kept twice ends up in its
 * earliest kept state.
 */
#include "database/savesnapshot.h"

TSaveSnapshot::~TSaveSnapshot()
{
    for (auto it = m_releases.rbegin(); it != m_releases.rend(); ++it)
        (*it)();
}

void TSaveSnapshot::keepFlags(TDataRecord &record)
{
    TDataRecord *kept = &record;
    m_restores.push_back([kept, flags = record.flags()]() { kept->setFlags(flags); });
}

void TSaveSnapshot::restore()
{
    for (auto it = m_restores.rbegin(); it != m_restores.rend(); ++it)
        (*it)();
}
