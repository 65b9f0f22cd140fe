#include "theory/theorylanguage.h"

namespace {
const TTheoryLanguageProvider *g_provider = nullptr;
}

void setTheoryLanguageProvider(const TTheoryLanguageProvider *provider)
{
    g_provider = provider;
}

bool theoryGermanNotation()
{
    return g_provider ? g_provider->germanNotation() : false;
}

bool theoryDefaultLanguage()
{
    return g_provider ? g_provider->isDefaultLanguage() : true;
}
