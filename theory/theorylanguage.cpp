/*
 * Reads two language options afresh from the program settings, which must already exist.
 */
#include "theory/theorylanguage.h"

#include "settings/programsettings.h"

bool theoryGermanNotation()
{
    return programSettings()->LANG_GERMAN_NOTATION;
}

bool theoryDefaultLanguage()
{
    return programSettings()->isDefaultLanguage();
}
