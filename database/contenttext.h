#pragma once

#include <QString>

// Translation of texts stored in supplied rows, one context per table column.
const int CONTENT_COLUMN_COUNT = 78;

enum TContentColumn {
    ccChoproChordNameBase = 0,
    ccIntervalName = 25,
    ccMeterTypeName = 28,
    ccScaleName = 36,
    ccScaleDesc = 37,
    ccTempoRangeName = 41,
    ccTonalityName = 42,
    ccNotationXml = 73,
    ccChordNameClassical = 74,
    ccChordNameJazz = 75,
    // the supplied solfege syllables, one context for a row's BASE, SHARP and FLAT columns
    ccSolfegeSyllable = 76,
    ccChordVoicingName = 77
};

// "table.column" of a content column; null for a number outside the table.
const char *contentColumnContext(int column);
QString translateContentText(int column, const QString &text);
