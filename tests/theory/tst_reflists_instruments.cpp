/*
 * These tests load the instrument catalogue and check its lookups by number, MIDI program and part
 * name, as well as its transpositions, pitch ranges, labels and sample files. A small database of
 * made-up rows is filled once, and the singleton catalogue is loaded from it again before each
 * test run. A case may therefore load something else, or make a load fail, without harm to the
 * next. The last case replaces the small rows with the project's full catalogue and checks rules
 * that hold for all its instruments.
 */
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/instruments.h"
#include "theory/interval.h"

using I = TIntervalNameClass;
using N = TNoteNameClass;

namespace {

// Several rows are odd so that a check can rely on them. Question 2 is left out between 1 and 3,
// an answer belongs to question 7, which has no row, and a range and a knowledge row belong to
// instrument 777, which has none either. The totals in the tests are worked out from these rows,
// so a new row here changes them.
const char *const fixtureRows[] = {
    "INSERT INTO C_INSTRUMENT_QUESTION VALUES (1, 'Family?')",
    "INSERT INTO C_INSTRUMENT_QUESTION VALUES (3, 'Clef?')",
    "INSERT INTO C_INSTRUMENT_ANSWER VALUES (1, 0, 'Strings')",
    "INSERT INTO C_INSTRUMENT_ANSWER VALUES (1, 1, 'Woodwind')",
    "INSERT INTO C_INSTRUMENT_ANSWER VALUES (3, 0, 'Treble')",
    "INSERT INTO C_INSTRUMENT_ANSWER VALUES (7, 0, 'Orphan answer')",
    "INSERT INTO C_INSTRUMENT_GROUP VALUES (1, 'Keyboards')",
    // number, name, group, group2, midi, prefix, waves, image, unpitched, drum, default, grand
    "INSERT INTO C_INSTRUMENT VALUES (33, 'Piano', 1, NULL, 1, 'piano', 3, NULL, 0, 0, 1, 1)",
    "INSERT INTO C_INSTRUMENT VALUES (34, 'Bright Piano', 1, 2, 1, NULL, 0, NULL, 0, 0, 1, 1)",
    "INSERT INTO C_INSTRUMENT VALUES (59, 'Snare Drum', 7, NULL, 0, 'snare', 1, NULL, 1, 38, 1, 0)",
    "INSERT INTO C_INSTRUMENT VALUES (40, 'Synth Bass 2', 9, NULL, 38, NULL, 0, NULL, 0, 0, 1, 0)",
    "INSERT INTO C_INSTRUMENT VALUES (41, 'Viola', 4, NULL, 42, '../x', 2, NULL, 0, 0, 0, 0)",
    "INSERT INTO C_INSTRUMENT VALUES (42, 'Clarinet', 2, NULL, 72, NULL, 0, NULL, 0, 0, 1, 0)",
    "INSERT INTO C_INSTRUMENT VALUES (43, 'Triangle', 7, NULL, 0, NULL, 0, NULL, 1, 81, 0, 0)",
    // range, instrument, accidentals, sharps, common, treble, alto, tenor, bass, pro, reg, octave, lesson, add key
    "INSERT INTO C_INSTRUMENT_KEY_RANGE VALUES (35, 33, 0, 1, 1, 1, 0, 0, 1, 'A0', 'C8', 'A0', 'C8', 0, 'C4', 0)",
    "INSERT INTO C_INSTRUMENT_KEY_RANGE VALUES (36, 34, 0, 1, 1, 1, 0, 0, 1, 'A0', 'C8', 'A0', 'C8', 0, 'C4', 0)",
    "INSERT INTO C_INSTRUMENT_KEY_RANGE VALUES (50, 41, 0, 1, 1, 0, 1, 0, 0, 'C3', 'E6', 'C3', 'A5', 0, 'C4', 0)",
    "INSERT INTO C_INSTRUMENT_KEY_RANGE VALUES (60, 42, 3, 1, 0, 1, 0, 0, 0, 'E3', 'C7', 'E3', 'C6', 0, 'C5', 1)",
    "INSERT INTO C_INSTRUMENT_KEY_RANGE VALUES (61, 42, 2, 0, 1, 1, 0, 0, 0, 'E3', 'C7', 'E3', 'C6', 0, 'C5', 1)",
    "INSERT INTO C_INSTRUMENT_KEY_RANGE VALUES (62, 42, 3, 0, 0, 1, 0, 0, 0, 'E3', 'G6', 'E3', 'C6', 1, 'C5', 1)",
    "INSERT INTO C_INSTRUMENT_KEY_RANGE VALUES (99, 777, 0, 1, 1, 1, 0, 0, 0, 'C4', 'C5', 'C4', 'C5', 0, 'C4', 0)",
    "INSERT INTO C_INSTRUMENT_KNOWLEDGE VALUES (41, 1, 0)",
    "INSERT INTO C_INSTRUMENT_KNOWLEDGE VALUES (41, 3, 0)",
    "INSERT INTO C_INSTRUMENT_KNOWLEDGE VALUES (41, 10, 2)",
    "INSERT INTO C_INSTRUMENT_KNOWLEDGE VALUES (777, 1, 1)",
};

} // namespace

class TestInstruments : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    // Stays unfilled until suppliedCatalogue, the one case that needs it, so the other cases don't
    // depend on the project scripts.
    TFirebirdFixture supplied;

    // The same object in each case. load replaces its content, so pointers to instruments or
    // ranges shouldn't be kept across a load.
    TInstrumentData &data() { return TInstrumentData::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromScripts({QStringLiteral("database/sql/schema/210_reference.sql")}),
                 qPrintable(fx.lastError()));
        // The message joins the database error and the statement, so a failing row can be found in
        // the array.
        QSqlQuery q(fx.database());
        for (const char *sql : fixtureRows)
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text() + QLatin1Char(' ') + sql));
    }

    // Qt Test calls this before each test function and again before each data row, which brings
    // back the fixture rows after a case that loaded something else.
    void init()
    {
        TTaskResult result;
        QVERIFY2(data().load(result, fx.database()), qPrintable(result.text()));
    }

    void loadSkipsOrphansAndCountsRows()
    {
        // 2 questions, 3 answers, 1 group, 7 instruments, 6 ranges, 2 knowledge rows
        QCOMPARE(data().count(), 21);
        // A question sits at its number minus one. Question 3 is at index 2, and the missing
        // question 2 gets an entry with empty text, so the size is 3 although only two rows exist.
        QCOMPARE(data().questions().size(), 3);
        QVERIFY(data().questions().at(1).text.isEmpty());
        QCOMPARE(data().questions().at(0).answers, QStringList({"Strings", "Woodwind"}));
        QCOMPARE(data().questions().at(2).storedText, QStringLiteral("Clef?"));
        // Range 99 was skipped because its instrument doesn't exist. Asking for it gives the
        // address of the shared default range, not null.
        QCOMPARE(data().keyRangeByNum(99), &data().defaultKeyRange());
        const TInstrument *viola = data().instrumentByNum(41);
        QVERIFY(viola);
        // knowledge holds the index of the right answer for each question, and -1 where there is
        // no row. The viola has rows for questions 1 and 3, so the middle entry is -1. Its row for
        // question 10 isn't counted.
        QCOMPARE(viola->knowledge[0], 0);
        QCOMPARE(viola->knowledge[1], -1);
        QCOMPARE(viola->knowledge[2], 0);
        // A second group is added to the first, and a NULL one adds nothing.
        QVERIFY(data().instrumentByNum(34)->groups == QList<int>({1, 2}));
        QVERIFY(data().instrumentByNum(33)->groups == QList<int>({1}));
        // Sorted by name.
        const TInstrumentList &list = data().instruments();
        for (int i = 1; i < list.count(); ++i)
            QVERIFY(list.at(i - 1)->name.compare(list.at(i)->name, Qt::CaseInsensitive) <= 0);
    }

    void failingQueryReturnsFalse()
    {
        // The name is built from the fixture's own connection name so that the two differ.
        // addDatabase with a name already in use would replace that connection.
        const QString name = fx.connectionName() + QStringLiteral("_closed");
        // The connection is never opened, so the queries of load fail.
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        TTaskResult result;
        QVERIFY(!data().load(result, closed));
        QVERIFY(!result.isOk());
        // init has just loaded seven instruments, so 0 shows that a failed load empties the
        // catalogue instead of leaving the old one.
        QCOMPARE(data().instruments().count(), 0);
        // The local copy has to let go of the connection before removeDatabase, which otherwise
        // warns that the connection is still in use.
        closed = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    void programLookup_data()
    {
        // The result variables start at -5, so a row that expects -5 says that a failed lookup
        // leaves them alone. A range of 0 means that the instrument was found but has no key
        // range.
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("instrument");
        QTest::addColumn<int>("range");
        // Piano and Bright Piano are both default instruments for program 1, and number 33 is the
        // one expected.
        QTest::newRow("piano on channel 1") << 1 << 1 << true << 33 << 35;
        // On channel 10 the number is tried as a drum. No drum has number 1, so the lookup goes on
        // to the ordinary programs and finds the piano.
        QTest::newRow("piano on channel 10") << 10 << 1 << true << 33 << 35;
        // Number 38 depends on the channel: it is the snare drum on channel 10 and Synth Bass 2 on
        // others.
        QTest::newRow("drum 38 on channel 10") << 10 << 38 << true << 59 << 0;
        QTest::newRow("program 38 elsewhere") << 3 << 38 << true << 40 << 0;
        // The viola has program 42 and the triangle drum number 81, but neither is marked as
        // default, so neither is found.
        QTest::newRow("program of no default") << 1 << 42 << false << -5 << -5;
        QTest::newRow("drum of no default") << 10 << 81 << false << -5 << -5;
        // Of the clarinet's three ranges only 61 has the common flag set.
        QTest::newRow("clarinet takes its common range") << 1 << 72 << true << 42 << 61;
    }

    void programLookup()
    {
        QFETCH(int, channel);
        QFETCH(int, program);
        int instrument = -5, range = -5;
        // QTEST compares with the named column of the current data row.
        QTEST(data().instrumentForProgram(channel, program, instrument, range), "found");
        QTEST(instrument, "instrument");
        QTEST(range, "range");
    }

    void defaultKeyRange()
    {
        const TInstrumentKeyRange *range = data().keyRangeByNum(0);
        QVERIFY(range);
        // Any unknown number gives this same object. It has no owner, so code that follows owner
        // must test it first.
        QCOMPARE(range, data().keyRangeByNum(12345));
        QVERIFY(!range->owner);
        // -1 means that no transposition is set. Loaded ranges have an interval, where a unison
        // stands for an instrument in C.
        QCOMPARE(range->transposition, -1);
        QCOMPARE(range->key.accidentals(), 0);
        QCOMPARE(range->key.keyTonality, int(TTonalityClass::tonMajor));
        QCOMPARE(range->clef(), int(TInstrumentKeyRange::clefTreble));
        QCOMPARE(data().keyRangeByNum(50)->clef(), int(TInstrumentKeyRange::clefAlto));
        QCOMPARE(data().keyRangeByNum(50)->owner, data().instrumentByNum(41));
    }

    void transposition_data()
    {
        // The interval runs up from the instrument's key note to C. From B flat to C is a major
        // second, from E flat to C a major sixth, and from A to C a minor third. The letters count
        // too: from C sharp up to C is a diminished octave.
        QTest::addColumn<int>("accidentals");
        QTest::addColumn<bool>("sharps");
        QTest::addColumn<int>("interval");
        QTest::newRow("C") << 0 << true << int(I::intUnison);
        QTest::newRow("C sharp") << 7 << true << int(I::intDim8);
        QTest::newRow("B flat") << 2 << false << int(I::intMaj2);
        QTest::newRow("E flat") << 3 << false << int(I::intMaj6);
        QTest::newRow("F") << 1 << false << int(I::intPer5);
        QTest::newRow("A") << 3 << true << int(I::intMin3);
    }

    void transposition()
    {
        QFETCH(int, accidentals);
        QFETCH(bool, sharps);
        QTEST(TInstrumentKeyRange::transpositionOfKey(TKey(TTonalityClass::tonMajor, accidentals, sharps)),
              "interval");
    }

    void loadedRangesCarryTransposition()
    {
        // Range 61 is stored with two flats, so its key is B flat. Range 60 has three sharps, so
        // its key is A.
        QCOMPARE(data().keyRangeByNum(61)->transposition, int(I::intMaj2));
        QCOMPARE(data().keyRangeByNum(60)->transposition, int(I::intMin3));
        QCOMPARE(data().keyRangeByNum(35)->transposition, int(I::intUnison));
        // A piece sounding in C major is written for the B flat clarinet in D major.
        const TKey written = data().keyRangeByNum(61)->transposeKey(TKey(TTonalityClass::tonMajor, 0, true));
        QCOMPARE(written.tonic(), N::nnD);
    }

    void rangePitch()
    {
        // The octave of a TPitch is one higher than the one in the text: "C4" becomes octave 5 and
        // "Bb3" octave 4. Empty text gives a pitch without a note.
        QCOMPARE(TInstrumentKeyRange::pitchOfRangeText(QStringLiteral("C4")), TPitch(N::nnC, 5));
        QCOMPARE(TInstrumentKeyRange::pitchOfRangeText(QStringLiteral("Bb3")), TPitch(N::nnBfl, 4));
        QCOMPARE(TInstrumentKeyRange::pitchOfRangeText(QString()).noteName, N::nnNone);
        // false picks the regular range, stored for the viola as C3 to A5, and true the
        // professional one, which reaches E6. With the octave shift the regular range reads C4 to
        // A6.
        const TPitchRange range = data().keyRangeByNum(50)->pitchRange(false);
        QCOMPARE(range.low, TPitch(N::nnC, 4));
        QCOMPARE(range.high, TPitch(N::nnA, 6));
        QCOMPARE(range.rangeKind, 0);
    }

    void partNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("channelIn");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("program");
        // channelIn is what the caller already has. A channel of 0 becomes 1 when a pitched
        // instrument is found, and one that is set, such as 4, stays.
        QTest::newRow("key first, other case") << "bb clarinet" << 0 << true << 61 << 1 << 72;
        QTest::newRow("key after") << "Clarinet in A" << 4 << true << 60 << 4 << 72;
        QTest::newRow("plain name") << "CLARINET" << 0 << true << 61 << 1 << 72;
        // A drum forces channel 10 whatever was passed in, and the program handed back is its drum
        // number.
        QTest::newRow("drum") << "snare drum" << 2 << true << 0 << 10 << 38;
        // The viola's only range is in C, and a C before the name isn't accepted as a key. When
        // nothing is found the channel and the other results keep their old values.
        QTest::newRow("no key in name") << "C Viola" << 0 << false << -5 << 0 << -5;
        QTest::newRow("unknown") << "Theremin" << 3 << false << -5 << 3 << -5;
    }

    void partNames()
    {
        QFETCH(QString, text);
        QFETCH(int, channelIn);
        // channel is read as well as written, so it has to be set before the call.
        int instrument = -5, range = -5, channel = channelIn, program = -5;
        QTEST(data().parseInstrumentName(text, instrument, range, channel, program), "found");
        QTEST(range, "range");
        QTEST(channel, "channel");
        QTEST(program, "program");
    }

    void namesAndItems()
    {
        const TInstrument *clarinet = data().instrumentByNum(42);
        // nameWithKey puts the key after the name and nameInKey before it. A null range gives the
        // name alone.
        QCOMPARE(clarinet->nameWithKey(data().keyRangeByNum(61)), QStringLiteral("Clarinet in Bb"));
        QCOMPARE(clarinet->nameInKey(data().keyRangeByNum(62)), QStringLiteral("Eb Clarinet"));
        QCOMPARE(clarinet->nameWithKey(nullptr), QStringLiteral("Clarinet"));
        const TIntTextList items = data().instrumentItems();
        QCOMPARE(items.first(), TIntText(0, QStringLiteral("Not selected")));
        // Instruments without ranges add nothing; one entry per range.
        QCOMPARE(items.size(), 1 + 6);
        QCOMPARE(data().instrumentKeyItems().size(), 6);
        QCOMPARE(data().unpitchedInstrumentItems().size(), 2);
        QCOMPARE(data().instrumentByNum(59)->defaultKeyRangeNum(), 0);
        TInstrumentList withRanges(false), withKnowledge(false), withSamples(false);
        data().instrumentsWithKeyRanges(withRanges);
        data().instrumentsWithKnowledge(withKnowledge);
        data().instrumentsWithSamples(withSamples);
        // Four instruments have ranges and only the viola has knowledge rows. Piano, snare drum
        // and viola have a wave count above 0; the viola is counted although its prefix gives no
        // sample path.
        QCOMPARE(withRanges.count(), 4);
        QCOMPARE(withKnowledge.count(), 1);
        QCOMPARE(withSamples.count(), 3);
    }

    void samplePathsAreChecked()
    {
        QByteArray bytes("unchanged");
        const TInstrument *piano = data().instrumentByNum(33);
        // Samples are numbered from 1 to the wave count. The piano has three, so 0 and 4 are the
        // first numbers outside.
        QVERIFY(!piano->loadSample(0, bytes));
        QVERIFY(!piano->loadSample(4, bytes));
        QCOMPARE(piano->samplePath(3), QStringLiteral(":/topics/instruments/piano3.ogg"));
        const TInstrument *viola = data().instrumentByNum(41);
        // The viola's prefix "../x" isn't accepted as part of a path, so the path is empty and
        // loading fails.
        QVERIFY(viola->samplePath(1).isEmpty());
        QVERIFY(!viola->loadSample(1, bytes));
        // The failed loads before this must not have touched the caller's buffer.
        QCOMPARE(bytes, QByteArray("unchanged"));
        for (int i = 0; i < 50; ++i) {
            const int index = piano->randomSampleIndex();
            QVERIFY(index >= 1 && index <= 3);
        }
        // Without samples the index is 0, a number that loadSample refuses.
        QCOMPARE(data().instrumentByNum(34)->randomSampleIndex(), 0);
    }

    void suppliedCatalogue()
    {
        QVERIFY2(supplied.createFromProjectScripts(), qPrintable(supplied.lastError()));
        TTaskResult result;
        // init has loaded the fixture rows just before, and this load replaces them.
        QVERIFY2(data().load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(data().count() > 0);
        int instrument = 0, range = 0;
        QVERIFY(data().instrumentForProgram(1, 1, instrument, range));
        QCOMPARE(data().instrumentByNum(33)->storedName, QStringLiteral("Piano"));
        QCOMPARE(data().keyRangeByNum(35)->owner, data().instrumentByNum(33));
        QCOMPARE(data().instrumentByNum(59)->midiDrumNumber, 38);
        QVERIFY(data().instrumentByNum(53) && data().instrumentByNum(61));
        // Every program of a real instrument and every drum sound has its instrument.
        for (int program = 1; program <= 120; ++program) {
            // In General MIDI programs 81 to 104 are synthesiser leads, pads and effects, and
            // those above 120 are sound effects, so the loop leaves both groups out.
            if (program > 80 && program < 105)
                continue;
            QVERIFY2(data().instrumentForProgram(1, program, instrument, range), qPrintable(QString::number(program)));
            // defaultKeyRangeNum gives 0 for an instrument without ranges, so a value above 0
            // means that there is at least one.
            QVERIFY(data().instrumentByNum(instrument)->defaultKeyRangeNum() > 0);
        }
        for (int drum = 35; drum <= 81; ++drum)
            QVERIFY2(data().instrumentForProgram(10, drum, instrument, range), qPrintable(QString::number(drum)));
        int channel = 0, program = 0;
        QVERIFY(data().parseInstrumentName(QStringLiteral("bb clarinet"), instrument, range, channel, program));
        QCOMPARE(data().keyRangeByNum(range)->key.tonic(), N::nnBfl);
        QCOMPARE(program, 72);
        QVERIFY(data().parseInstrumentName(QStringLiteral("Horn in F"), instrument, range, channel, program));
        QCOMPARE(data().keyRangeByNum(range)->transposition, int(I::intPer5));
        int pitched = 0;
        for (const TInstrument *i : data().instruments()) {
            // Comes before the unpitched instruments are left out, so they need a key range too.
            QVERIFY2(!i->keyRanges.isEmpty(), qPrintable(i->name));
            if (i->unpitched)
                continue;
            ++pitched;
            for (const TInstrumentKeyRange *r : i->keyRanges) {
                const QString what = i->nameWithKey(r);
                const TPitchRange pro = r->pitchRange(true), reg = r->pitchRange(false);
                // A failed check leaves the function, so midiNote below isn't called on a missing
                // pitch.
                QVERIFY2(!pro.low.isNone() && !pro.high.isNone() && !reg.low.isNone() && !reg.high.isNone(),
                         qPrintable(what));
                // The regular range has to lie inside the professional one. The outer ends may be
                // equal, but the regular range must span more than one note.
                QVERIFY2(pro.low.midiNote() <= reg.low.midiNote() && reg.low.midiNote() < reg.high.midiNote()
                             && reg.high.midiNote() <= pro.high.midiNote(),
                         qPrintable(what));
                QVERIFY2(r->trebleClef || r->bassClef || r->altoClef || r->tenorClef, qPrintable(what));
                QVERIFY2(r->transposition >= 0, qPrintable(what));
            }
            for (int q = 0; q < INSTRUMENT_QUESTION_COUNT; ++q) {
                // Each pitched instrument needs an answer to every question. The stored value is
                // an index into the answers, so -1 for no row fails here, as does an index past
                // the last answer.
                QVERIFY2(i->knowledge[q] >= 0 && i->knowledge[q] < data().questions().at(q).answers.size(),
                         qPrintable(i->name));
            }
        }
        // Without this check a catalogue with hardly any pitched instruments would pass the loop
        // above.
        QVERIFY(pitched > 90);
        QCOMPARE(data().questions().size(), INSTRUMENT_QUESTION_COUNT);

        // Every supplied sample is in the instruments bundle the build makes.
        QDir::setSearchPaths(QStringLiteral("instruments"), {QStringLiteral(SELVANE_BINARY_DIR "/sound")});
        TInstrumentList withSamples(false);
        data().instrumentsWithSamples(withSamples);
        QVERIFY(withSamples.count() > 100);
        for (const TInstrument *i : withSamples) {
            for (int n = 1; n <= i->waveFileCount; ++n) {
                QByteArray bytes;
                QVERIFY2(i->loadSample(n, bytes), qPrintable(i->samplePath(n)));
                // Every Ogg page begins with these four letters, so this shows that the bytes are
                // an Ogg file and not just that something was read.
                QVERIFY2(bytes.startsWith("OggS"), qPrintable(i->samplePath(n)));
            }
        }
    }
};

// Creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestInstruments)
#include "tst_reflists_instruments.moc"
