/*
 * Loads and saves the answer devices of a level and narrows them to what a student may use.
 * Reading and writing map the fields one to one to a single L_CONTROLLER row. The narrowing
 * overwrites this object with the given level's block, so writing the object afterwards would save
 * the restrictions as the level's own choice.
 */
#include "drills/levelcontrollers.h"

#include "drills/drillcontext.h"

#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"
#include "settings/programsettings.h"

bool TLevelControllers::read(TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
{
    TSqlQuery q;
    if (!batch.query(result, q, levelNum, QStringLiteral("L_CONTROLLER")))
        return false;
    // A level without a row is no error: it gets the reset state and the read succeeds.
    if (!q.next()) {
        reset();
        return true;
    }
    defaultController = q.valueInt(QStringLiteral("DEFAULT_CONTROLLER"));
    disableOtherEntry = q.valueBool(QStringLiteral("DISABLE_OTHER_ENTRY"));
    pianoAllowed = q.valueBool(QStringLiteral("PIANO_CONTROLLER"));
    guitarAllowed = q.valueBool(QStringLiteral("GUITAR_CONTROLLER"));
    solfegeAllowed = q.valueBool(QStringLiteral("SOLFEGE_CONTROLLER"));
    midiInAllowed = q.valueBool(QStringLiteral("MIDI_IN_CONTROLLER"));
    return true;
}

bool TLevelControllers::write(TTaskResult &result, const QSqlDatabase &db, int levelNum) const
{
    TSqlQuery q(db);
    if (!q.prepareInsert(result, QStringLiteral("L_CONTROLLER"), true))
        return false;
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
    q.bindInt(QStringLiteral("DEFAULT_CONTROLLER"), defaultController);
    q.bindBool(QStringLiteral("DISABLE_OTHER_ENTRY"), disableOtherEntry);
    q.bindBool(QStringLiteral("PIANO_CONTROLLER"), pianoAllowed);
    q.bindBool(QStringLiteral("GUITAR_CONTROLLER"), guitarAllowed);
    q.bindBool(QStringLiteral("SOLFEGE_CONTROLLER"), solfegeAllowed);
    q.bindBool(QStringLiteral("MIDI_IN_CONTROLLER"), midiInAllowed);
    return q.exec(result);
}

void TLevelControllers::controllerText(QString &text, const IDrillClass *studentClass,
                                       const TLevelControllers &level, bool customLevel)
{
    *this = level;
    const bool midiInput = programSettings()->MIDI_INPUT;
    // For a custom level the class is not asked even when there is one, and the same branch keeps
    // a null class from being used.
    if (customLevel || !studentClass) {
        if (!midiInput)
            midiInAllowed = false;
    } else {
        if (!studentClass->allowsAnswerDevice(Piano))
            pianoAllowed = false;
        if (!studentClass->allowsAnswerDevice(Guitar))
            guitarAllowed = false;
        if (!studentClass->allowsAnswerDevice(Solfege))
            solfegeAllowed = false;
        if (!studentClass->allowsAnswerDevice(MidiIn) || !midiInput)
            midiInAllowed = false;
    }
    // Has to follow the removals: a default of Piano that the class forbids gives way to the first
    // device left. The sign is tested first, so isAllowed gets no negative number.
    if (defaultController < 0 || !isAllowed(defaultController))
        defaultController = firstAllowed();
    inputEnabled = false;
    anyAllowed = allowedCount() > 0;
    QStringList names;
    // Relies on the devices being numbered 0 to 3; one numbered higher would be missing from the
    // text.
    for (int i = 0; i < 4; ++i)
        if (isAllowed(i))
            names << deviceName(i);
    text = joinWithOr(names);
}
