#pragma once

// The two language options that names of notes and note values depend on,
// read from the program settings.
bool theoryGermanNotation();  // LANG_GERMAN_NOTATION: B natural shown as H
bool theoryDefaultLanguage();  // LANG_CURRENT empty or en_US
