#pragma once

// The two language options that names of notes and note values depend on.
// They come from the program settings; until those are wired in, a
// provider can be installed (the settings object, or a test).
struct TTheoryLanguageProvider
{
    virtual ~TTheoryLanguageProvider() = default;
    virtual bool germanNotation() const = 0;  // LANG_GERMAN_NOTATION
    virtual bool isDefaultLanguage() const = 0;  // LANG_CURRENT empty or en_US
};

void setTheoryLanguageProvider(const TTheoryLanguageProvider *provider);
bool theoryGermanNotation();
bool theoryDefaultLanguage();
