#pragma once
// The nine modulation types of the modulation drill with their keys,
// intervals and playable start keys.

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "theory/interval.h"
#include "theory/key.h"

class QSqlDatabase;
class TMidiPlayNoteList;

class TModulation
{
    Q_DECLARE_TR_FUNCTIONS(TModulation)
public:
    int index = 0;
    QString name;
    bool startMajor = true;
    bool targetMajor = true;
    int modulationId = 0;
    int interval = TIntervalNameClass::intNone;
    int direction = TDirectionClass::dirUp;
    int lowestStartFifths = -7;
    int highestStartFifths = 7;

    TKey keyFromFifths(int fifths) const;
    TKey targetKey(const TKey &start) const;
    // C major or C minor: the key the stored files are written in.
    TKey referenceKey() const;

    // Read the file of the question into smf; empty text on success.
    // Defined in theory/modulationsmf.h for the MIDI file type of the sound library.
    template <class Smf>
    QString loadQuestion(Smf &smf, const QSqlDatabase &db, int fileId) const;
    template <class Smf>
    void buildQuestion(Smf &smf, const TKey &start, const TKey &spelling, TMidiPlayNoteList &list1,
                       TMidiPlayNoteList &list2) const;

    // The pieces of loadQuestion that need no MIDI file.
    QString querySql(int fileId) const;
    QString queryFailedText(const QString &error) const;
    QString missingRowText(int fileId) const;
    // Fills a play-note list from a track's play string, in the start key.
    void trackToNotes(const QString &playString, const TKey &start, const TKey &spelling,
                      TMidiPlayNoteList &list) const;
};

const QList<TModulation *> &modulationTypes();
