#pragma once
// The General MIDI instruments and drum sounds of the reference tables,
// loaded once into process-wide lists, and programs for random choice.

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TTaskResult;

struct TMidiInstrument
{
    int number = 0;         // MIDI_NUMBER as stored
    QString name;           // translated
    QString storedName;
};

struct TMidiDrum
{
    int number = 0;         // DRUM_NUMBER, the percussion key
    QString name;           // translated
    QString storedName;
    QByteArray sound;       // Ogg Vorbis sample; empty when the program has none
};

// Both lists sort by the translated name, case-insensitively.
bool loadMidiInstruments(TTaskResult &result, const QSqlDatabase &db);
bool loadMidiDrums(TTaskResult &result, const QSqlDatabase &db);
const QList<TMidiInstrument> &midiInstruments();
const QList<TMidiDrum> &midiDrums();
QStringList midiDrumNames(bool onlyWithSound);
// One of 35 programs that suit melodic questions.
int randomMidiProgram();
extern const int kRandomMidiPrograms[35];
