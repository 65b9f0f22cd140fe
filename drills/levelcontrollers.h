#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;
class TClass;
class TTaskResult;
class TTopicLevelBatch;

// Answer devices a level allows: on-screen piano (0), guitar (1), solfege
// ladder (2) and an external MIDI keyboard (3).
class TLevelControllers
{
public:
    enum Device { Piano = 0, Guitar = 1, Solfege = 2, MidiIn = 3 };

    TLevelControllers() { reset(); }
    void reset();

    bool pianoAllowed;
    bool guitarAllowed;
    bool solfegeAllowed;
    bool midiInAllowed;
    int defaultController;
    bool disableOtherEntry;
    // Filled for the question being asked, never stored.
    bool anyAllowed;
    bool inputEnabled;
    bool sticky;

    bool isAllowed(int device) const;
    int allowedCount() const;
    int firstAllowed() const;
    bool otherEntryAllowed() const;
    void setAllowed(int device, bool allowed);

    // L_CONTROLLER: the level's row, or the reset state without one.
    bool read(TTaskResult &result, TTopicLevelBatch &batch, int levelNum);
    // Insert-or-replace of the level's row.
    bool write(TTaskResult &result, const QSqlDatabase &db, int levelNum) const;
    // Copies the level's block and takes away what the class (or, for a
    // custom level, the school's MIDI_INPUT setting) forbids; text names the
    // devices left ("keyboard or guitar"), empty when none is.
    void controllerText(QString &text, const TClass *studentClass, const TLevelControllers &level,
                        bool customLevel);
    // Device names for the text, in device order.
    static QString deviceName(int device);
    // "a, b or c": items joined by ", ", the last by the translated " or ".
    static QString joinWithOr(const QStringList &items);

    bool operator==(const TLevelControllers &other) const;
    bool operator!=(const TLevelControllers &other) const { return !(*this == other); }
};
