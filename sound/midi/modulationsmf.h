/*
 * Loads a question's MIDI blob from the database into an Smf, then turns tracks 1 and 2 into note
 * lists and moves the file's notes to the start key. buildQuestion works on the events that a
 * successful loadQuestion left.
 */
#pragma once
// Loading and transposing a modulation question's MIDI file. Include where
// the sound library is linked.

#include <QByteArray>
#include <QSqlDatabase>

#include "database/sqlquery.h"
#include "core/taskresult.h"
#include "theory/playnote.h"
#include "sound/midi/smf.h"
#include "theory/modulation.h"

template <class Smf>
QString TModulation::loadQuestion(Smf &smf, const QSqlDatabase &db, int fileId) const
{
    TTaskResult result;
    TSqlQuery q(db);
    if (!q.exec(result, querySql(fileId)))
        return queryFailedText(result.text());
    if (!q.next())
        return missingRowText(fileId);
    const QByteArray bytes = q.valueAt(0).toByteArray();
    const QString error = bytes.isEmpty() ? QString() : smf.loadFromBlob(bytes);
    // An empty blob, a read error or a file without events all leave smf reset, so no partly read
    // question stays.
    if (bytes.isEmpty() || !error.isEmpty() || smf.events.isEmpty()) {
        smf.reset();
        return error.isEmpty() ? missingRowText(fileId) : missingRowText(fileId) + QStringLiteral("  ") + error;
    }
    return QString();
}

template <class Smf>
void TModulation::buildQuestion(Smf &smf, const TKey &start, const TKey &spelling, TMidiPlayNoteList &list1,
                                TMidiPlayNoteList &list2) const
{
    // Both lists are taken before transposeNotes runs, so trackToNotes gets the pitches as loaded.
    trackToNotes(smf.toPlayString(QList<int>{1}), start, spelling, list1);
    trackToNotes(smf.toPlayString(QList<int>{2}), start, spelling, list2);
    const int d = start.tonicPitchClass() - referenceKey().tonicPitchClass();
    if (d != 0)
        smf.transposeNotes(d);
}
