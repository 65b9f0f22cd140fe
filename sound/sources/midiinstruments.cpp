/*
 * Loads the MIDI instruments and drums from the database into two process-wide lists, with names
 * translated and sorted for display, and picks random programs from a fixed table. The load
 * functions must run before the getters return anything. Each load builds a new list and replaces
 * the old one only after its query succeeded, so a failed load keeps the previous entries.
 */
#include "sound/sources/midiinstruments.h"

#include "core/localetext.h"

#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

const int kRandomMidiPrograms[35] = {1, 2, 3, 5, 6, 7, 8, 12, 22, 23, 25, 26, 27, 28, 41, 42, 43, 44,
                                     57, 58, 59, 60, 61, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};

namespace {
QList<TMidiInstrument> &instruments()
{
    static QList<TMidiInstrument> list;
    return list;
}
QList<TMidiDrum> &drums()
{
    static QList<TMidiDrum> list;
    return list;
}
// Sorts by the translated name in locale order. Being stable, it keeps entries with equal names in
// the order the query returned them.
template <typename T>
void sortByName(QList<T> &list)
{
    std::stable_sort(list.begin(), list.end(), [](const T &a, const T &b) {
        return TLocaleText::lessThan(a.name, b.name);
    });
}
} // namespace

bool loadMidiInstruments(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * from G_MIDI")))
        return false;
    QList<TMidiInstrument> list;
    while (q.next()) {
        TMidiInstrument i;
        i.number = q.valueInt(QStringLiteral("MIDI_NUMBER"));
        i.storedName = q.valueString(QStringLiteral("MIDI_NAME"));
        // The stored name is the key for the translation and is itself returned when there is
        // none. Names are fixed at load time, so a change of language shows only after loading
        // again.
        i.name = QCoreApplication::translate("g_midi.midi_name", i.storedName.toUtf8().constData());
        list << i;
    }
    sortByName(list);
    instruments() = list;
    return true;
}

bool loadMidiDrums(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select drum_number, drum_name from G_MIDIDRUM")))
        return false;
    QList<TMidiDrum> list;
    while (q.next()) {
        TMidiDrum d;
        // Columns are read by index here, so their order in the select matters.
        d.number = q.valueInt(0);
        d.storedName = q.valueString(1);
        d.name = QCoreApplication::translate("g_mididrum.drum_name", d.storedName.toUtf8().constData());
        // Drum 35, for instance, is looked up as 35-12.ogg. A drum without a sample is still
        // listed, with its sound left empty.
        QFile sample(QStringLiteral(":/wave/midi_drum/%1-%2.ogg").arg(d.number).arg(12));
        if (sample.open(QIODevice::ReadOnly))
            d.sound = sample.readAll();
        list << d;
    }
    sortByName(list);
    drums() = list;
    return true;
}

const QList<TMidiInstrument> &midiInstruments()
{
    return instruments();
}

const QList<TMidiDrum> &midiDrums()
{
    return drums();
}

// Names come in the order of midiDrums(), but with onlyWithSound drums are skipped, so an index
// into this list is then not an index into that one.
QStringList midiDrumNames(bool onlyWithSound)
{
    QStringList names;
    for (const TMidiDrum &d : drums())
        if (!onlyWithSound || !d.sound.isEmpty())
            names << d.name;
    return names;
}

int randomMidiProgram()
{
    // The 35 must match the size of the table.
    return kRandomMidiPrograms[randomIndex(35)];
}
