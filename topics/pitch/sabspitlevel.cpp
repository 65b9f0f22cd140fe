/*
 * Checks a level of absolute pitch questions, copies it to and from a database row and works out
 * how many semitones a question spans above its start note. The column tables follow the order of
 * the enums, so one index picks both a flag and its column, and bindValues and readValues must
 * name the same columns. Problems are reported as translated text, an empty string meaning that
 * none was found.
 */
#include "topics/pitch/sabspitlevel.h"

#include "database/sqlquery.h"

namespace {
const char *const kQuestionColumns[] = {"QUESTION_ONEPITCH", "QUESTION_TWOPITCH", "QUESTION_CHORD",
                                        "QUESTION_RECALL"};
const char *const kChordColumns[] = {"CHORD_MAJOR", "CHORD_MINOR", "CHORD_AUG", "CHORD_DIM", "CHORD_DOM7"};
// Semitones from the lowest to the highest note, indexed by ChordType. largestChordSpan repeats
// these values, so change both together.
const int kSpans[] = {7, 7, 8, 6, 10};
const int kChordNums[] = {17, 26, 4, 7, 11};
}

TSAbsPitLevel::TSAbsPitLevel(QObject *parent) : TTopicLevel(parent)
{
    for (bool &b : pitches.pitchClasses)
        b = true;
}

int TSAbsPitLevel::chordSpan(int index)
{
    return index >= 0 && index < ChordTypeCount ? kSpans[index] : 0;
}

int TSAbsPitLevel::chordNumber(int index)
{
    return index >= 0 && index < ChordTypeCount ? kChordNums[index] : 0;
}

int TSAbsPitLevel::largestChordSpan() const
{
    // Tested from widest to narrowest so that the first hit is the maximum: major and augmented
    // together give 8, not 7.
    if (chordTypes[Dominant7])
        return 10;
    if (chordTypes[Augmented])
        return 8;
    if (chordTypes[Major] || chordTypes[Minor])
        return 7;
    if (chordTypes[Diminished])
        return 6;
    return 0;
}

void TSAbsPitLevel::setRangeContentWidth()
{
    // With two-pitch questions and a stored interval of 0 the width starts at 7; adding chord
    // questions with a dominant seventh raises it to 10. One-pitch and recall questions add no
    // width.
    int width = questionTypes[TwoPitches] ? effectiveMinInterval() : 0;
    if (questionTypes[Chord])
        width = qMax(width, largestChordSpan());
    startNoteRange.contentSpan = width;
    startNoteRange.spanUp = true;
    startNoteRange.spanDown = false;
}

QString TSAbsPitLevel::check()
{
    bool anyType = false;
    for (bool b : questionTypes)
        anyType = anyType || b;
    if (!anyType)
        return tr("At least one question type should be allowed!");
    if (pitches.selectedCount() == 0)
        return tr("At least one pitch should be allowed!");
    bool anyChord = false;
    for (bool b : chordTypes)
        anyChord = anyChord || b;
    if (questionTypes[Chord] && !anyChord)
        return tr("At least one chord type should be allowed!");
    if (questionTypes[OnePitch] && !allowMidi && !allowSineWaves)
        return tr("For one pitch question type, you must select at least one play method!");
    // Recall is left out: a level with recall alone passes with both means of answering switched
    // off.
    const bool entry = questionTypes[OnePitch] || questionTypes[TwoPitches] || questionTypes[Chord];
    if (entry && !answerByChoice && !answerByKeyboard)
        return tr("At least one means of answering should be allowed!");
    if (startNoteRange.rangeType() == 3) {
        // The span depends on the question and chord flags, so it is refreshed just before the
        // range is checked.
        setRangeContentWidth();
        return startNoteRange.checkRange();
    }
    return QString();
}

void TSAbsPitLevel::bindValues(TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        query.bindBool(QLatin1String(kQuestionColumns[i]), questionTypes[i]);
    pitches.bindValues(query, true);
    for (int i = 0; i < ChordTypeCount; ++i)
        query.bindBool(QLatin1String(kChordColumns[i]), chordTypes[i]);
    query.bindBool(QStringLiteral("ANSWERBY_CHOICE"), answerByChoice);
    query.bindBool(QStringLiteral("ANSWERBY_KEYBOARD"), answerByKeyboard);
    query.bindBool(QStringLiteral("ALLOW_MIDI"), allowMidi);
    query.bindBool(QStringLiteral("ALLOW_SINEWAVES"), allowSineWaves);
    query.bindInt(QStringLiteral("MIN_INTERVAL"), minInterval);
    query.bindBool(QStringLiteral("USE_PIANO_ONLY"), usePianoOnly);
    query.bindInt(QStringLiteral("TUNING_A"), tuningA);
    startNoteRange.bindRange(query);
}

void TSAbsPitLevel::readValues(const TSqlQuery &query)
{
    for (int i = 0; i < QuestionTypeCount; ++i)
        questionTypes[i] = query.valueBool(QLatin1String(kQuestionColumns[i]));
    pitches.readValues(query, true);
    for (int i = 0; i < ChordTypeCount; ++i)
        chordTypes[i] = query.valueBool(QLatin1String(kChordColumns[i]));
    answerByChoice = query.valueBool(QStringLiteral("ANSWERBY_CHOICE"));
    answerByKeyboard = query.valueBool(QStringLiteral("ANSWERBY_KEYBOARD"));
    allowMidi = query.valueBool(QStringLiteral("ALLOW_MIDI"));
    allowSineWaves = query.valueBool(QStringLiteral("ALLOW_SINEWAVES"));
    // Kept as stored, even 0 or negative; effectiveMinInterval substitutes the default on use.
    minInterval = query.valueInt(QStringLiteral("MIN_INTERVAL"));
    usePianoOnly = query.valueBool(QStringLiteral("USE_PIANO_ONLY"));
    tuningA = query.valueInt(QStringLiteral("TUNING_A"));
    startNoteRange.readRange(query);
}
