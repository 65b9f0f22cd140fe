#pragma once

#include <QString>

#include "widgets/instruments/answerdevices.h"

class QSqlDatabase;
class IDrillClass;
class TTaskResult;
class TTopicLevelBatch;

// The answer devices a level allows, stored in L_CONTROLLER.
class TLevelControllers : public TAnswerDevices
{
public:
    // L_CONTROLLER: the level's row, or the reset state without one.
    bool read(TTaskResult &result, TTopicLevelBatch &batch, int levelNum);
    // Insert-or-replace of the level's row.
    bool write(TTaskResult &result, const QSqlDatabase &db, int levelNum) const;
    // Copies the level's block and takes away what the class (or, for a
    // custom level, the school's MIDI_INPUT setting) forbids; text names the
    // devices left ("keyboard or guitar"), empty when none is.
    void controllerText(QString &text, const IDrillClass *studentClass, const TLevelControllers &level,
                        bool customLevel);
};
