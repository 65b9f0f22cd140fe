/*
 * Checks jazz chords and progressions by building short chord lists in code and comparing their
 * symbol texts, error counts and marks with fixed expectations. initTestCase fills the shared
 * TChordData from a fixture database; type looks chord types up in it, chord wraps such a pointer
 * in a TJazzChord, and fill copies those chords into a progression. The chord types must stay
 * loaded as long as a progression points at them, so clearing is left to cleanupTestCase. The load
 * test also writes rows into the fixture's tables and reads them back through the shared
 * TJazzProgressionList.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>

#include <ctime>

#include "core/random.h"
#include "core/taskresult.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/playnote.h"

// Jazz chord symbols, comparison, variants and the progression loader on the
// supplied chord vocabulary.
class TestJazz : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;
    TChordData &data = TChordData::instance();

    // Finds a chord type by tonality and extension. With tonality 1, extension 0 is the plain
    // major chord, 1 the 7, 2 the 9, 5 the Maj7 and 12 the 7alt; with tonality 2, extension 1 is
    // min7 and 5 the minor chord with a major seventh.
    const TChord *type(int tonality, int extension) const { return data.chords.chordByJazzType(tonality, extension); }

    // Root and bass are degrees of a key that is supplied later, so the same chord gives different
    // names in different keys. A bass degree of 0 means no slash bass.
    TJazzChord chord(int degree, int accidental, const TChord *t, int bassDegree = 0, int duration = 4) const
    {
        TJazzChord c;
        c.root = TScaDeg(degree, accidental);
        c.chordType = t;
        c.bass = TScaDeg(bassDegree, 0);
        c.duration = duration;
        return c;
    }

    // II - V - I - VI - II - V - I in C major: 7 chords, 5 inner.
    void fill(TJazzProgression &p, const QList<TJazzChord> &chords) const
    {
        // Clears first, so a progression can be filled again. The chords are put in as new copies,
        // which lets callers pass temporaries.
        p.clearChords();
        for (const TJazzChord &c : chords)
            p.chords.append(new TJazzChord(c));
    }
    void twoFiveOne(TJazzProgression &p) const
    {
        fill(p, {chord(2, 0, type(2, 1)), chord(5, 0, type(1, 1)), chord(1, 0, type(1, 5)), chord(6, 0, type(1, 9)),
                 chord(2, 0, type(2, 1)), chord(5, 0, type(1, 12)), chord(1, 0, type(1, 8))});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(data.load(r, fx.database()), qPrintable(r.text()));
        // Later tests use some of these types without a check of their own, for example to read
        // chordNum. A gap in the vocabulary is reported here by its number pair.
        for (auto t : {std::make_pair(2, 1), {1, 1}, {1, 5}, {1, 9}, {1, 12}, {1, 8}, {1, 2}, {2, 5}})
            QVERIFY2(type(t.first, t.second), qPrintable(QStringLiteral("%1,%2").arg(t.first).arg(t.second)));
    }
    void cleanupTestCase()
    {
        // The progressions go first, because their chords point at the chord types that the next
        // line clears.
        TJazzProgressionList::instance().clearAll();
        data.clear();
    }

    void symbols_data()
    {
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("accidental");
        QTest::addColumn<int>("tonality");
        QTest::addColumn<int>("extension");
        QTest::addColumn<int>("keyFifths");
        QTest::addColumn<int>("bass");
        QTest::addColumn<bool>("german");
        // In the full symbol a bar closes the root, and a second one closes the suffix before a
        // slash bass. The plain text drops the bars but keeps the exclamation marks.
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("plain");
        // One flat is F major, whose fifth degree is C. The root name thus comes from degree and
        // key together.
        QTest::newRow("V of F major") << 5 << 0 << 1 << 0 << -1 << 0 << false << "C|" << "C";
        // German notation calls B natural H and B flat B, so the next two rows differ in the
        // accidental and must get different letters.
        QTest::newRow("German B natural") << 7 << 0 << 1 << 0 << 0 << 0 << true << "H|" << "H";
        QTest::newRow("German B flat") << 7 << -1 << 1 << 1 << 0 << 0 << true << "B|!7" << "B!7";
        QTest::newRow("minor 7") << 2 << 0 << 2 << 1 << 0 << 0 << false << "D|min!7" << "Dmin!7";
        QTest::newRow("minor major 7") << 1 << 0 << 2 << 5 << 0 << 0 << false << "C|min!(Maj7)" << "Cmin!(Maj7)";
        QTest::newRow("Maj7") << 4 << 0 << 1 << 5 << 0 << 0 << false << "F|Maj!7" << "FMaj!7";
        QTest::newRow("9") << 5 << 0 << 1 << 2 << 0 << 0 << false << "G|!9" << "G!9";
        QTest::newRow("7alt") << 5 << 0 << 1 << 12 << 0 << 0 << false << "G|!7!alt" << "G!7!alt";
        QTest::newRow("dominant in Bb") << 5 << 0 << 1 << 1 << -2 << 0 << false << "F|!7" << "F!7";
        // A plain major chord has an empty suffix, so the two bars stand side by side before the
        // bass E, the third degree of C.
        QTest::newRow("slash C/E") << 1 << 0 << 1 << 0 << 0 << 3 << false << "C||/E" << "C/E";
        // Degree 0 means that no root is set. The result is empty even though the chord has a
        // type.
        QTest::newRow("no root") << 0 << 0 << 1 << 1 << 0 << 0 << false << "" << "";
    }
    void symbols()
    {
        QFETCH(int, degree);
        QFETCH(int, accidental);
        QFETCH(int, tonality);
        QFETCH(int, extension);
        QFETCH(int, keyFifths);
        QFETCH(int, bass);
        QFETCH(bool, german);
        QFETCH(QString, symbol);
        QFETCH(QString, plain);
        // The notation setting is global. It is put back before the comparisons, because a failing
        // QCOMPARE leaves the function at once and would carry German names into the next rows.
        const bool was = programSettings()->LANG_GERMAN_NOTATION;
        programSettings()->LANG_GERMAN_NOTATION = german;
        const TJazzChord c = chord(degree, accidental, type(tonality, extension), bass);
        const TKey key = TKey::fromFifths(keyFifths, 1);
        const QString got = c.symbolText(key, {}, false);
        const QString gotPlain = c.symbolText(key, {}, true);
        programSettings()->LANG_GERMAN_NOTATION = was;
        QCOMPARE(got, symbol);
        QCOMPARE(gotPlain, plain);
        // A chord without a type has no symbol either, even with a valid root.
        QCOMPARE(chord(1, 0, nullptr).symbolText(key, {}, false), QString());
    }

    void suffixMapReplacesBuiltIn()
    {
        TJazzProgression p;
        fill(p, {chord(2, 0, type(2, 1)), chord(5, 0, type(1, 1))});
        QCOMPARE(p.symbolsText(), QStringLiteral("Dmin!7 G!7"));
        // The map is keyed by the chord number and overrides the suffix in chordSymbol.
        // symbolsText keeps the built-in suffix, so the text checked before and after is the same.
        p.suffixMap.insert(type(2, 1)->chordNum, QStringLiteral("m!7"));
        QCOMPARE(p.chordSymbol(*p.chords.at(0)), QStringLiteral("D|m!7"));
        QCOMPARE(p.symbolsText(), QStringLiteral("Dmin!7 G!7"));
        QVERIFY(p.symbolsValid());
        // A single chord without a root is enough to make the progression's symbols invalid.
        p.chords.append(new TJazzChord(chord(0, 0, type(1, 1))));
        QVERIFY(!p.symbolsValid());
    }

    void compareChords_data()
    {
        QTest::addColumn<bool>("enharmonic");
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("accidental");
        QTest::addColumn<int>("tonality");
        QTest::addColumn<int>("extension");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<int>("incorrect");
        // The reference is F#7 in C major (degree 4 sharp).
        QTest::newRow("same") << true << 4 << 1 << 1 << 1 << 4 << true << 0;
        QTest::newRow("Gb enharmonic") << true << 5 << -1 << 1 << 1 << 4 << true << 0;
        // These rows show how the 5 points of a chord are shared out: a wrong root costs 2, a
        // wrong quality 2 and a wrong extension 1. Read by degree, G flat is a wrong root although
        // it sounds like F sharp.
        QTest::newRow("Gb by degree") << false << 5 << -1 << 1 << 1 << 4 << false << 2;
        QTest::newRow("minor quality") << true << 4 << 1 << 2 << 1 << 4 << false << 2;
        QTest::newRow("extension") << true << 4 << 1 << 1 << 2 << 4 << false << 1;
        // A different duration makes the answer wrong without costing a point, so the return value
        // and the error count have to be checked separately.
        QTest::newRow("duration only") << true << 4 << 1 << 1 << 1 << 2 << false << 0;
        // Tonality 0 stands for an answer without a chord type. The root is still right, so
        // quality and extension are lost: 2 + 1 = 3.
        QTest::newRow("no type") << true << 4 << 1 << 0 << 0 << 4 << false << 3;
    }
    void compareChords()
    {
        QFETCH(bool, enharmonic);
        QFETCH(int, degree);
        QFETCH(int, accidental);
        QFETCH(int, tonality);
        QFETCH(int, extension);
        QFETCH(int, duration);
        QFETCH(bool, correct);
        QFETCH(int, incorrect);
        TJazzCompareResult r;
        r.enharmonic = enharmonic;
        const TJazzChord reference = chord(4, 1, type(1, 1));
        const TJazzChord answer = chord(degree, accidental, tonality ? type(tonality, extension) : nullptr, 0, duration);
        QCOMPARE(answer.compareWith(reference, r), correct);
        QCOMPARE(r.chordsCompared, 1);
        QCOMPARE(r.expected(), 5);
        QCOMPARE(r.incorrect(), incorrect);
    }

    void compareProgressions()
    {
        TJazzProgression played, answer;
        twoFiveOne(played);
        twoFiveOne(answer);
        answer.chords[1]->root = TScaDeg(2, -1); // Db7 for G7
        answer.chords[3]->bass = TScaDeg(3, 0);
        TJazzCompareResult r;
        QVERIFY(!answer.compareWith(played, r));
        QCOMPARE(r.chordsCompared, 7);
        // Only the answer has a slash bass, yet it counts as one comparison.
        QCOMPARE(r.slashesCompared, 1);
        // Seven chords at 5 points make 35, and the slash adds 2. The wrong root and the wrong
        // bass then cost 2 each, which gives the 4 below.
        QCOMPARE(r.expected(), 37);
        QCOMPARE(r.incorrect(), 4);
        QList<bool> marks;
        for (const TJazzChord *c : answer.chords)
            marks << c->markedWrong;
        // compareWith marks the chords of the object it is called on, here the answer, at the two
        // changed places.
        QCOMPARE(marks, (QList<bool>{false, true, false, true, false, false, false}));

        // Skipping the first chord neither counts nor judges it.
        TJazzCompareResult skip;
        skip.skipFirstChord = true;
        // Makes the first chord wrong on purpose. If it were judged despite the skip, its mark
        // would be set again.
        answer.chords[0]->root = TScaDeg(3, 0);
        answer.chords[0]->markedWrong = false;
        answer.compareWith(played, skip);
        QCOMPARE(skip.chordsCompared, 6);
        QVERIFY(!answer.chords[0]->markedWrong);

        // Another length: false at once, nothing counted or marked.
        TJazzProgression shorter;
        // The second chord differs from the played one in its extension, so it would be marked if
        // chords were compared in pairs despite the unequal lengths.
        fill(shorter, {chord(2, 0, type(2, 1)), chord(5, 0, type(1, 3)), chord(1, 0, type(1, 5))});
        TJazzCompareResult none;
        QVERIFY(!shorter.compareWith(played, none));
        QCOMPARE(none.chordsCompared, 0);
        for (const TJazzChord *c : shorter.chords)
            QVERIFY(!c->markedWrong);
    }

    void copyFrom()
    {
        TJazzProgression p, q;
        twoFiveOne(p);
        p.name = QStringLiteral("ii-V-I");
        p.recording = "MThd";
        p.group = 2;
        p.key = TKey(2, 0, true);
        // With both flags off, name and recording stay behind while group, key and chords come
        // across.
        q.copyFrom(p, false, false);
        QVERIFY(q.name.isEmpty() && q.recording.isEmpty());
        QCOMPARE(q.group, 2);
        QCOMPARE(q.key.keyTonality, 2);
        QCOMPARE(q.symbolsText(), p.symbolsText());
        // With both flags on, the name is copied too, but the chords lose their types and keep
        // their durations, leaving the bare rhythm. The count of 7 shows that the old chords are
        // replaced and not added to.
        q.copyFrom(p, true, true);
        QCOMPARE(q.name, p.name);
        QCOMPARE(q.chords.size(), 7);
        QVERIFY(!q.chords.at(0)->chordType);
        QCOMPARE(q.chords.at(0)->duration, 4);
        TMidiPlayNoteList rhythm;
        // Turns each chord into one note, here on pitch 60, so the rhythm can be played without
        // harmony.
        jazzProgressionRhythm(p, true, rhythm, 60);
        QCOMPARE(rhythm.size(), 7);
        QCOMPARE(rhythm.first().noteNum, 60);
    }

    void variantsTooShort()
    {
        TJazzProgression p;
        fill(p, {chord(2, 0, type(2, 1)), chord(5, 0, type(1, 1))});
        TJazzProgressionList out;
        // A leftover entry, so that the empty list below proves that makeVariants clears its
        // output even when it gives up.
        out.append(new TJazzProgression);
        // Variants change inner chords only, and two chords have none. The result is -1 instead of
        // an index.
        QCOMPARE(p.makeVariants(out, 50, 4), -1);
        QVERIFY(out.isEmpty());
    }

    void variants_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("three");
        // Each case runs with six seeds, since the changes are random. At 0 percent the variants
        // must still differ from each other, and three chords leave just one inner chord to
        // change. addRow uses a printf format, hence the doubled percent signs.
        for (int seed = 1; seed <= 6; ++seed) {
            QTest::addRow("seven chords, 0%%, seed %d", seed) << seed << 0 << 4 << false;
            QTest::addRow("seven chords, 60%%, seed %d", seed) << seed << 60 << 4 << false;
            QTest::addRow("three chords, seed %d", seed) << seed << 50 << 4 << true;
        }
    }
    void variants()
    {
        QFETCH(int, seed);
        QFETCH(int, percentage);
        QFETCH(int, count);
        QFETCH(bool, three);
        seedRandom(quint32(seed));
        TJazzProgression played;
        if (three)
            fill(played, {chord(2, 0, type(2, 1)), chord(5, 0, type(1, 1)), chord(1, 0, type(1, 5))});
        else
            twoFiveOne(played);
        const QString playedText = played.symbolsText();
        TJazzProgressionList out;
        const int index = played.makeVariants(out, percentage, count);
        // The return value is the place of the unaltered progression among the variants. For 4
        // variants the list holds 5 entries and the index runs from 0 to 4.
        QVERIFY(index >= 0 && index <= count);
        QCOMPARE(out.size(), count + 1);
        // The source progression itself must come out unchanged.
        QCOMPARE(played.symbolsText(), playedText);
        int equal = 0;
        for (int i = 0; i < out.size(); ++i) {
            QVERIFY(out.at(i));
            const TJazzProgression &v = *out.at(i);
            QCOMPARE(v.chords.size(), played.chords.size());
            // First and last chords are never altered.
            QCOMPARE(v.chordSymbol(*v.chords.first()), played.chordSymbol(*played.chords.first()));
            QCOMPARE(v.chordSymbol(*v.chords.last()), played.chordSymbol(*played.chords.last()));
            TJazzCompareResult r;
            // An entry that matches the played progression must be the one at the returned index,
            // and the count after the loop makes sure there is exactly one.
            if (v.compareWith(played, r)) {
                ++equal;
                QCOMPARE(i, index);
            }
            // Compares each entry with those before it, 10 pairs for 5 entries. Two equal variants
            // would leave a listener with two right answers.
            for (int j = 0; j < i; ++j) {
                TJazzCompareResult d;
                QVERIFY2(!out.at(j)->compareWith(v, d), qPrintable(v.symbolsText()));
            }
        }
        QCOMPARE(equal, 1);
    }

    void impossibleVariantsAreBounded()
    {
        seedRandom(7);
        TJazzProgression played;
        fill(played, {chord(2, 0, type(2, 1)), chord(5, 0, type(1, 1)), chord(1, 0, type(1, 5))});
        TJazzProgressionList out;
        // the search's own processor time, whatever else the machine runs
        const std::clock_t started = std::clock();
        // The middle chord cannot take 3000 distinct forms.
        QCOMPARE(played.makeVariants(out, 100, 3000), -2);
        QVERIFY(out.isEmpty());
        QVERIFY(double(std::clock() - started) / CLOCKS_PER_SEC < 60.0);
    }

    void load()
    {
        QSqlQuery q(fx.database());
        const int m7 = type(2, 1)->chordNum, d7 = type(1, 1)->chordNum, maj7 = type(1, 5)->chordNum;
        // The first progression's chords are inserted in the order 2, 1, 3, so the loader has to
        // sort them by position. The second has a root of 0 and the third an unknown chord number.
        // The fourth is in minor and ends on a chord with a bass of its own.
        const QStringList sql{
            "insert into C_JAZCHOPRO_MIDI (MIDIFILE_NAME, MIDIFILE_BLOB, JAZCHOGROUP, MAJOR) values ('Test ii-V-I', 'MThd', 1, 1)",
            "insert into C_JAZCHOPRO_MIDI (MIDIFILE_NAME, JAZCHOGROUP, MAJOR) values ('Test root 0', 1, 1)",
            "insert into C_JAZCHOPRO_MIDI (MIDIFILE_NAME, JAZCHOGROUP, MAJOR) values ('Test unknown', 1, 0)",
            "insert into C_JAZCHOPRO_MIDI (MIDIFILE_NAME, JAZCHOGROUP, MAJOR) values ('Test slash', 8, 0)",
            QStringLiteral("insert into C_JAZCHOPRO_MIDI_CHORD values ('Test ii-V-I', 2, 4, 5, 0, %1, 0, 0)").arg(d7),
            QStringLiteral("insert into C_JAZCHOPRO_MIDI_CHORD values ('Test ii-V-I', 1, 4, 2, 0, %1, 0, 0)").arg(m7),
            QStringLiteral("insert into C_JAZCHOPRO_MIDI_CHORD values ('Test ii-V-I', 3, 8, 1, 0, %1, 0, 0)").arg(maj7),
            QStringLiteral("insert into C_JAZCHOPRO_MIDI_CHORD values ('Test root 0', 1, 4, 0, 0, %1, 0, 0)").arg(d7),
            "insert into C_JAZCHOPRO_MIDI_CHORD values ('Test unknown', 1, 4, 1, 0, 99999, 0, 0)",
            QStringLiteral("insert into C_JAZCHOPRO_MIDI_CHORD values ('Test slash', 1, 4, 1, 0, %1, 0, 0)").arg(m7),
            QStringLiteral("insert into C_JAZCHOPRO_MIDI_CHORD values ('Test slash', 2, 4, 1, 0, %1, 7, -1)").arg(m7),
        };
        for (const QString &s : sql)
            QVERIFY2(q.exec(s), qPrintable(s + QLatin1Char(' ') + q.lastError().text()));

        TJazzProgressionList &list = TJazzProgressionList::instance();
        TTaskResult r;
        // Two unusable progressions do not make the load fail; they are just missing from the
        // list, as the lookups below confirm.
        QVERIFY2(list.loadJazzProgressions(r, fx.database()), qPrintable(r.text()));
        // The search ignores case unless told otherwise, so the upper-case name is found here but
        // not in the case-sensitive call.
        QVERIFY(list.findByName(QStringLiteral("TEST II-V-I")));
        QVERIFY(!list.findByName(QStringLiteral("TEST II-V-I"), Qt::CaseSensitive));
        QVERIFY(!list.findByName(QStringLiteral("Test root 0")));
        QVERIFY(!list.findByName(QStringLiteral("Test unknown")));
        const TJazzProgression *p = list.findByName(QStringLiteral("Test ii-V-I"), Qt::CaseSensitive);
        QVERIFY(p);
        QCOMPARE(p->symbolsText(), QStringLiteral("Dmin!7 G!7 CMaj!7"));
        QCOMPARE(p->recording, QByteArray("MThd"));
        // The third value of a chord row is the duration, 8 for the last chord and 4 for the
        // others.
        QCOMPARE(p->chords.at(2)->duration, 8);
        QVERIFY(!p->hasSlashChords);
        const TJazzProgression *s = list.findByName(QStringLiteral("Test slash"));
        QVERIFY(s);
        // One chord with its own bass is enough to set the flag for the whole progression.
        QVERIFY(s->hasSlashChords);
        QCOMPARE(s->group, 8);
        QCOMPARE(s->key.keyTonality, 2);
        // MAJOR 0 becomes tonality 2, and the chords read as A minor. The bass is degree 7 lowered
        // by one, which gives G.
        QCOMPARE(s->symbolsText(), QStringLiteral("Amin!7 Amin!7/G"));
    }
};

QTEST_GUILESS_MAIN(TestJazz)
#include "tst_jazz.moc"
