#include "drills/levelcontrollers.h"

#include <QCoreApplication>

#include "courses/schoolclass.h"
#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"
#include "settings/programsettings.h"

void TLevelControllers::reset()
{
    pianoAllowed = false;
    guitarAllowed = false;
    solfegeAllowed = false;
    midiInAllowed = false;
    defaultController = -1;
    disableOtherEntry = false;
    anyAllowed = false;
    inputEnabled = false;
    sticky = false;
}

bool TLevelControllers::isAllowed(int device) const
{
    switch (device) {
    case Piano: return pianoAllowed;
    case Guitar: return guitarAllowed;
    case Solfege: return solfegeAllowed;
    case MidiIn: return midiInAllowed;
    default: return false;
    }
}

int TLevelControllers::allowedCount() const
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += isAllowed(i) ? 1 : 0;
    return n;
}

int TLevelControllers::firstAllowed() const
{
    for (int i = 0; i < 4; ++i)
        if (isAllowed(i))
            return i;
    return -1;
}

bool TLevelControllers::otherEntryAllowed() const
{
    return !(allowedCount() > 0 && disableOtherEntry);
}

void TLevelControllers::setAllowed(int device, bool allowed)
{
    switch (device) {
    case Piano: pianoAllowed = allowed; break;
    case Guitar: guitarAllowed = allowed; break;
    case Solfege: solfegeAllowed = allowed; break;
    case MidiIn: midiInAllowed = allowed; break;
    default: return;
    }
    defaultController = firstAllowed();
}

bool TLevelControllers::operator==(const TLevelControllers &o) const
{
    return pianoAllowed == o.pianoAllowed && guitarAllowed == o.guitarAllowed
        && solfegeAllowed == o.solfegeAllowed && midiInAllowed == o.midiInAllowed
        && defaultController == o.defaultController && disableOtherEntry == o.disableOtherEntry;
}

bool TLevelControllers::read(TTaskResult &result, TTopicLevelBatch &batch, int levelNum)
{
    TSqlQuery q;
    if (!batch.query(result, q, levelNum, QStringLiteral("L_CONTROLLER")))
        return false;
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

QString TLevelControllers::deviceName(int device)
{
    switch (device) {
    case Piano: return QCoreApplication::translate("TLevelControllers", "keyboard");
    case Guitar: return QCoreApplication::translate("TLevelControllers", "guitar");
    case Solfege: return QCoreApplication::translate("TLevelControllers", "solfege ladder");
    case MidiIn: return QCoreApplication::translate("TLevelControllers", "your MIDI device");
    default: return QString();
    }
}

QString TLevelControllers::joinWithOr(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    if (items.size() == 1)
        return items.first();
    return items.mid(0, items.size() - 1).join(QStringLiteral(", "))
        + QCoreApplication::translate("TLevelControllers", " or ") + items.last();
}

void TLevelControllers::controllerText(QString &text, const TClass *studentClass,
                                       const TLevelControllers &level, bool customLevel)
{
    *this = level;
    const bool midiInput = programSettings()->MIDI_INPUT;
    if (customLevel || !studentClass) {
        if (!midiInput)
            midiInAllowed = false;
    } else {
        if (!studentClass->USE_KEYBOARD)
            pianoAllowed = false;
        if (!studentClass->USE_GUITAR)
            guitarAllowed = false;
        if (!studentClass->USE_SOLFEGE)
            solfegeAllowed = false;
        if (!studentClass->USE_MIDI_KEYBOARD || !midiInput)
            midiInAllowed = false;
    }
    if (defaultController < 0 || !isAllowed(defaultController))
        defaultController = firstAllowed();
    inputEnabled = false;
    anyAllowed = allowedCount() > 0;
    QStringList names;
    for (int i = 0; i < 4; ++i)
        if (isAllowed(i))
            names << deviceName(i);
    text = joinWithOr(names);
}
