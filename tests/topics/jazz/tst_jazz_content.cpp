/*
 * Tests the supplied progressions as data, without any window. Chord types and progressions are
 * loaded from the fixture database into shared lists, then one test examines the chords and
 * symbols and the other parses each recording and lines its notes up with the chords. The second
 * test walks a running tick position through the chords, so it relies on their durations adding up
 * without gaps.
 */
#include <QtTest>

#include <QSet>

#include "core/taskresult.h"
#include "sound/midi/smf.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/notename.h"

// The supplied jazz progressions: every one loads with valid symbols, and its
// recording has the six tracks, 4/4, and piano chords on their roots.
class TestJazzContent : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    // Refers to the shared list itself, so it is empty until initTestCase has loaded it.
    TJazzProgressionList &list = TJazzProgressionList::instance();

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(list.loadJazzProgressions(r, fx.database()), qPrintable(r.text()));
    }
    void cleanupTestCase()
    {
        list.clearAll();
        TChordData::instance().clear();
    }

    void everyProgressionLoads()
    {
        const QStringList stored = queryRows(fx.database(), "select count(*) from C_JAZCHOPRO_MIDI");
        // Comparing with the row count of the table shows that the loader left no stored
        // progression out.
        QCOMPARE(QStringList{QString::number(list.size())}, stored);
        QVERIFY(list.size() >= 40);
        QSet<int> groups;
        int minor = 0, slash = 0;
        for (const TJazzProgression *p : list) {
            QVERIFY2(p->chords.size() >= 3 && p->chords.size() <= 24, qPrintable(p->name));
            QVERIFY2(p->symbolsValid(), qPrintable(p->name));
            groups.insert(p->group);
            minor += p->key.keyTonality == 2 ? 1 : 0;
            slash += p->hasSlashChords ? 1 : 0;
        }
        // An exact match: an unknown group number fails just as an empty group does.
        QCOMPARE(groups, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(minor >= 5);
        QVERIFY(slash >= 2);
        const TJazzProgression *blues = list.findByName(QStringLiteral("Basic blues"), Qt::CaseSensitive);
        QVERIFY(blues);
        QCOMPARE(blues->symbolsText(), QStringLiteral("C!7 F!7 C!7 C!7 F!7 F!7 C!7 C!7 G!7 F!7 C!7 G!7"));
        const TJazzProgression *minorTwoFive = list.findByName(QStringLiteral("Minor II-V-I"), Qt::CaseSensitive);
        QVERIFY(minorTwoFive);
        QCOMPARE(minorTwoFive->symbolsText(), QStringLiteral("Bmin!7(b5) E!7(b9) Amin!6"));
    }

    void recordingsFollowTheirChords()
    {
        for (const TJazzProgression *p : list) {
            TSMF smf;
            const QString error = smf.loadFromBlob(p->recording);
            QVERIFY2(error.isEmpty(), qPrintable(p->name + ": " + error));
            QCOMPARE(smf.timeSig(), 8);
            QSet<int> tracks;
            QMap<int, QSet<int>> pianoAt;  // tick -> pitch classes starting there
            for (const TMidiEvent &e : smf.events) {
                if (e.type != metNoteOn || e.data2() == 0)
                    continue;
                // Tracks are noted only when a note sounds, so one that carries no notes does not
                // appear in the set.
                tracks.insert(e.trackNumber);
                if (e.channel() == 3)
                    pianoAt[e.tick].insert(e.data1() % 12);
                // Each part spans at most an octave, so every key fits its range by octaves.
                if (e.channel() == 2)
                    QVERIFY2(e.data1() >= 40 && e.data1() <= 51, qPrintable(p->name));
                // Both ranges cover twelve neighbouring keys, so each pitch class occurs exactly
                // once in them.
                if (e.channel() == 3)
                    QVERIFY2(e.data1() >= 56 && e.data1() <= 67, qPrintable(p->name));
            }
            QCOMPARE(tracks, (QSet<int>{1, 2, 3, 4, 5}));
            // Each chord's piano voicing sounds its root within the chord's span.
            int tick = 0;
            for (const TJazzChord *c : p->chords) {
                // Duration is the divisor of a whole note of 1024 ticks: 1 lasts 1024 ticks, 2
                // lasts 512 and 4 lasts 256.
                const int length = 1024 / c->duration;
                const int root = notePitchClass(p->key.noteNameOfDegree(c->root));
                bool found = false;
                // The span includes its start and excludes its end. For a chord at tick 1024 with
                // length 512, notes from 1024 to 1535 count, and one at 1536 belongs to the next
                // chord.
                for (auto it = pianoAt.lowerBound(tick); it != pianoAt.end() && it.key() < tick + length; ++it)
                    found = found || it.value().contains(root);
                QVERIFY2(found, qPrintable(QStringLiteral("%1 at %2").arg(p->name).arg(tick)));
                tick += length;
            }
        }
    }
};

// No widgets are used, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestJazzContent)
#include "tst_jazz_content.moc"
