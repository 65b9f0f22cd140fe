/*
 * Tests the loader of the harmony tables, its consistency checks, and the parsing, labelling and
 * lookup helpers around them, on small hand-made row sets. Helper functions build INSERT
 * statements, and baseRows() combines them into a set that loads without messages. A test adds
 * rows to that set or takes some away and passes it to load(), which empties the tables, inserts
 * the rows and reloads the shared harData(). Messages that come back are therefore due to the rows
 * the test changed. Since harData() keeps the state of the last load, a test that reads it loads
 * its own rows first.
 */
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"
#include "theory/key.h"
#include "theory/timesig.h"

namespace {

// load() empties these tables before each set. A table that a test inserts into has to be listed
// here, or its rows would carry over into the next test.
const QStringList tables{"C_CHOPRO_CHORD",        "C_CHOPRO_CHORD_EQUIV",       "C_CHOPRO_CHORD_CONS",
                         "C_CHOPRO_CHORD_CONS_PURE", "C_CHOPRO_NO_REPEAT_WS",    "C_CHOPRO_NO_PAIR_MAJ",
                         "C_CHOPRO_NO_PAIR_MIN",  "C_CHOPRO_CHORD_GROUP_PERC", "C_CHOPRO_SEQ",
                         "C_CHOPRO_SEQ_L",        "C_CHOPRO_SEQ_VOICE",        "C_CHOPRO_VOCAB",
                         "C_CHOPRO_VOCAB_CHORD",  "C_CHOPRO_PHRASE",           "C_CHOPRO_PHRASE_STANDALONE",
                         "C_CHOPRO_CHORD_APPLIED"};

QString chordRow(int num, int root, int bass, int inversion, const QString &flags, bool major, bool minor,
                 const QString &symMajor, int group = 1)
{
    // Each arg() call fills the lowest marker still open, so the calls must follow the marker
    // order; bass comes before root here although the parameters are the other way round. %1
    // stands twice, which makes the chord its own root chord, and %12 gives major and minor the
    // same symbol.
    return QStringLiteral("INSERT INTO C_CHOPRO_CHORD (CHORD_NUM, GROUP_NUM_1, ROOT_CHORD_NUM, MAJOR, MINOR, BASS, ROOT, "
                          "INVERSION, SEVENTH, SEQUENCE_START, STANDALONE, SEQUENCE_INT, CS_SYM_1_MAJ, CS_SYM_1_MIN) "
                          "VALUES (%1, %2, %1, %3, %4, %5, %6, %7, %8, %9, %10, %11, '%12', '%12')")
        .arg(num)
        .arg(group)
        .arg(int(major))
        .arg(int(minor))
        .arg(bass)
        .arg(root)
        .arg(inversion)
        .arg(int(flags.contains('7')))
        .arg(int(flags.contains('T')))
        .arg(int(flags.contains('S')))
        .arg(int(flags.contains('I')))
        .arg(symMajor);
}

// The notes are scale degrees: consRow(13, 1, 1, true, 5, 5, 7, 2) is V with its root doubled. The
// loader sorts the rows by the valid flag into constructions and invalidConstructions.
QString consRow(int chord, int voicing, int ranking, bool valid, int a, int b, int c, int d)
{
    return QStringLiteral("INSERT INTO C_CHOPRO_CHORD_CONS (CHORD_NUM, VOICING_NUM, RANKING, VALID, NOTE_1, NOTE_2, "
                          "NOTE_3, NOTE_4) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
        .arg(chord)
        .arg(voicing)
        .arg(ranking)
        .arg(int(valid))
        .arg(a)
        .arg(b)
        .arg(c)
        .arg(d);
}

// The pure construction lists each chord degree once. A triad leaves the fourth note at 0; a
// seventh chord fills it, as in pureRow(30, 5, 7, 2, 4).
QString pureRow(int chord, int a, int b, int c, int d = 0)
{
    return QStringLiteral("INSERT INTO C_CHOPRO_CHORD_CONS_PURE (CHORD_NUM, NOTE_1, NOTE_2, NOTE_3, NOTE_4) VALUES "
                          "(%1, %2, %3, %4, %5)")
        .arg(chord)
        .arg(a)
        .arg(b)
        .arg(c)
        .arg(d);
}

// The group must be the one given to chordRow(), as with chord 13 and group 2. A standalone chord
// without weights for its group draws a message from the checks.
QString percRow(int chord, int group)
{
    return QStringLiteral("INSERT INTO C_CHOPRO_CHORD_GROUP_PERC (CHORD_NUM, GROUP_NUM, G_1_12, G_2_12) VALUES (%1, "
                          "%2, 50, 50)")
        .arg(chord)
        .arg(group);
}

// Two chords (I and V in major), the cadence V-I, one vocabulary and one
// phrase: a set that passes every check.
QStringList baseRows()
{
    // Each chord has a valid construction of ranking 1 that contains its bass note, a pure
    // construction, weights for its group and a place in the vocabulary. The checks report a chord
    // like these when one of them is absent, so a new chord row usually needs companions. Sequence
    // 1 puts chord 13 at position 1 and chord 1 at position 2, which is V-I.
    return {chordRow(1, 1, 1, 0, "ST", true, false, "I"),
            chordRow(13, 5, 5, 0, "ST", true, false, "V", 2),
            consRow(1, 1, 1, true, 1, 1, 3, 5),
            consRow(13, 1, 1, true, 5, 5, 7, 2),
            pureRow(1, 1, 3, 5),
            pureRow(13, 5, 7, 2),
            percRow(1, 1),
            percRow(13, 2),
            "INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM, CADENCE, MAJOR, START_BEAT_WEAK) VALUES (1, 1, 1, 1)",
            "INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) VALUES (1, 1, 13)",
            "INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) VALUES (1, 2, 1)",
            "INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR) VALUES (10001, 1)",
            "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10001, 1)",
            "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10001, 13)",
            "INSERT INTO C_CHOPRO_PHRASE (PHRASE_NUM, RHYTHM, START_EXERCISE, TIME_SIGNATURE) VALUES (1, "
            "'|CCCC|W|', 1, 8)"};
}

} // namespace

// One database serves the whole class. The tests stay independent of their order because those
// that read harData() call load() first, and load() clears what earlier tests inserted.
class TestHarmonyData : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Replaces the harmony tables' rows and loads them.
    QStringList load(const QStringList &rows, const QStringList &removed = QStringList())
    {
        // A statement that fails returns a text beginning with "fixture: ", so a mistake in a
        // test's own row cannot be taken for a message of the loader.
        QSqlQuery q(fx.database());
        for (const QString &t : tables)
            if (!q.exec(QStringLiteral("DELETE FROM ") + t))
                return {QStringLiteral("fixture: ") + q.lastError().text()};
        // A row is left out when its whole text equals an entry of removed. Calling the same
        // helper with the same arguments, such as percRow(1, 1), builds that text again.
        for (const QString &row : rows) {
            if (removed.contains(row))
                continue;
            if (!q.exec(row))
                return {QStringLiteral("fixture: ") + q.lastError().text() + QStringLiteral(" in ") + row};
        }
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        for (const QString &m : messages)
            qInfo("%s", qPrintable(m));
        return messages;
    }

private slots:
    void initTestCase()
    {
        // The time signatures come with their content, but the harmony tables get their schema
        // alone and stay empty until load() fills them.
        QVERIFY2(fx.createFromScripts({"database/sql/schema/200_theory.sql", "database/sql/content/200_theory.sql",
                                       "database/sql/schema/260_harmony.sql"}),
                 qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
    }

    void rhythms_data()
    {
        // A stretch between two bar lines counts as one bar, and an open stretch before the first
        // or after the last line as half. "C|CCCC|" is therefore 0.5 + 1 = 1.5 bars, and "CC|CC"
        // is 0.5 + 0.5 = 1. Without any bar line the count is 0 and both ends are open, which also
        // holds for the empty text.
        QTest::addColumn<QString>("rhythm");
        QTest::addColumn<double>("bars");
        QTest::addColumn<int>("chords");
        QTest::addColumn<bool>("openStart");
        QTest::addColumn<bool>("openEnd");
        QTest::newRow("two full bars") << "|CCCC|CCCC|" << 2.0 << 8 << false << false;
        QTest::newRow("pick-up chord") << "C|CCCC|" << 1.5 << 5 << true << false;
        QTest::newRow("open both ends") << "CC|CC" << 1.0 << 4 << true << true;
        // Nothing stands between the two adjoining lines, and they do not add a third, empty bar.
        QTest::newRow("double bar line once") << "|CC||CC|" << 2.0 << 4 << false << false;
        QTest::newRow("no bar line") << "CCCC" << 0.0 << 4 << true << true;
        QTest::newRow("empty") << "" << 0.0 << 0 << true << true;
    }

    void rhythms()
    {
        QFETCH(QString, rhythm);
        THar_Phrase p;
        p.setRhythm(rhythm);
        QFETCH(double, bars);
        QFETCH(int, chords);
        QCOMPARE(p.bars, bars);
        QCOMPARE(p.chordCount, chords);
        QFETCH(bool, openStart);
        QFETCH(bool, openEnd);
        QCOMPARE(p.openStart, openStart);
        QCOMPARE(p.openEnd, openEnd);
    }

    void voiceLeadingText()
    {
        THar_VoiceLeadingRow row;
        row.text = "+4-7_3";
        QVERIFY(row.parse());
        QCOMPARE(row.notes.size(), 4);
        // A sign belongs to the digit after it and makes no note of its own, while the underscore
        // takes up a place with degree -1. The six characters of "+4-7_3" thus give four notes.
        const QList<QPair<int, int>> expected{{4, 1}, {7, -1}, {-1, 0}, {3, 0}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(row.notes.at(i)->scaleDegree, expected.at(i).first);
            QCOMPARE(row.notes.at(i)->accidental, expected.at(i).second);
        }
        // One unknown character makes the whole text fail, even after a valid note.
        row.text = "4x";
        QVERIFY(!row.parse());
        row.text = "12345";
        QVERIFY(row.parse());
        // Position 0 is the first chord of the sequence, so -1 begins one chord earlier. Five
        // notes over three chords fall at positions -1 to 3: one before, three inside and one
        // after.
        row.position = -1;
        row.computeReach(3);
        QCOMPARE(row.notesBefore, 1);
        QCOMPARE(row.notesInside, 3);
        QCOMPARE(row.notesAfter, 1);
    }

    void loading()
    {
        QStringList rows = baseRows();
        QCOMPARE(load(rows), QStringList());
        QCOMPARE(harData().chords.size(), 2);
        QVERIFY(harData().rowCount >= rows.size());

        // equivalent pairs, a no-pair row on a chord without MAJOR, constructions
        rows << chordRow(5, 3, 3, 0, "", true, true, "iii") << chordRow(12, 3, 3, 0, "", false, true, "III")
             << "INSERT INTO C_CHOPRO_CHORD_EQUIV (CHORD_NUM_1, CHORD_NUM_2) VALUES (5, 12)"
             << "INSERT INTO C_CHOPRO_NO_PAIR_MAJ (CHORD_1, CHORD_2) VALUES (12, 1)"
             << "INSERT INTO C_CHOPRO_NO_PAIR_MAJ (CHORD_1, CHORD_2) VALUES (13, 1)"
             << "INSERT INTO C_CHOPRO_NO_PAIR_MIN (CHORD_1, CHORD_2) VALUES (12, 1)"
             << consRow(5, 1, 1, true, 3, 3, 5, 7) << consRow(5, 2, 1, false, 3, 5, 7, 7)
             << pureRow(5, 3, 5, 7);
        // chord 12 has no pure construction
        QCOMPARE(load(rows).size(), 1);
        const THarChord *c5 = harData().chordsByNumber.value(5);
        const THarChord *c12 = harData().chordsByNumber.value(12);
        // The table has a single row for the pair (5, 12), and the loader enters the link on both
        // chords.
        QCOMPARE(c5->equivalentChord, 12);
        QCOMPARE(c12->equivalentChord, 5);
        // The major row (12, 1) is dropped because chord 12 is not marked major, while the same
        // pair in the minor table is kept. Chord 13, which is major, shows that major rows are
        // otherwise taken.
        QVERIFY(c12->noPairMajor.isEmpty());
        QCOMPARE(c12->noPairMinor, QList<int>{1});
        QCOMPARE(harData().chordsByNumber.value(13)->noPairMajor, QList<int>{1});
        QCOMPARE(c5->constructions.size(), 1);
        QCOMPARE(c5->invalidConstructions.size(), 1);
        // The voicing number tells whether a pure row was found: 0 for chord 5, which has one, and
        // -1 for chord 12, which has none.
        QCOMPARE(c5->pureConstruction->voicingNumber, 0);
        QCOMPARE(c12->pureConstruction->voicingNumber, -1);

        // vocabularies of 4, 2 and 2 chords numbered 7, 9 and 3
        QStringList vocabRows = baseRows();
        for (int v : {7, 9, 3})
            vocabRows << QStringLiteral("INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR) VALUES (%1, 1)").arg(v);
        for (int c : {1, 13, 5, 12})
            vocabRows << QStringLiteral("INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (7, %1)").arg(c);
        for (int v : {9, 3})
            for (int c : {1, 13})
                vocabRows << QStringLiteral("INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (%1, %2)")
                                 .arg(v)
                                 .arg(c);
        vocabRows << chordRow(5, 3, 3, 0, "", true, false, "iii") << chordRow(12, 3, 3, 0, "", true, false, "III");
        // The messages are not compared here. These rows also set off checks, since vocabularies 3
        // and 9 hold the same chords as 10001, and the test is about the order alone.
        load(vocabRows);
        QList<int> order;
        for (const THar_Vocab *v : harData().vocabs)
            order.append(v->number);
        // Vocabularies are ordered by their number of chords and then by their own number. 3, 9
        // and 10001 have two chords each; 7 has four and so comes last despite its low number.
        QCOMPARE(order, (QList<int>{3, 9, 10001, 7}));
    }

    void loadFailures_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        // Chord 77 has no row in the base set. The sequence row itself can be inserted, so it is
        // the loader that notices the missing chord.
        QTest::newRow("sequence names no chord")
            << "INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) VALUES (1, 3, 77)"
            << "Sequence 1 names chord 77, which does not exist.";
        QTest::newRow("bad voice leading")
            << "INSERT INTO C_CHOPRO_SEQ_VOICE (SEQUENCE_NUM, VL_POSITION, VOICE, VOICELEADING) VALUES (1, 0, 3, '4x')"
            << "Unable to parse voice leading string '4x'";
        QTest::newRow("empty voice leading")
            << "INSERT INTO C_CHOPRO_SEQ_VOICE (SEQUENCE_NUM, VL_POSITION, VOICE, VOICELEADING) VALUES (1, 0, 3, '')"
            << "At least one voice leading string is empty";
    }

    // A bad row gives its message and stops the later steps (the checks do not run).
    void loadFailures()
    {
        QFETCH(QString, row);
        QFETCH(QString, message);
        const QStringList messages = load(baseRows() << row);
        QCOMPARE(messages, QStringList{message});
        // The rejected row leaves no trace: the sequence keeps its two good chords, with one group
        // index for each, and no voice leading.
        const THar_Sequence *s = harData().sequenceByNum(1);
        QCOMPARE(s->chords.size(), 2);
        QCOMPARE(s->groupIndexes.size(), 2);
        QVERIFY(s->voiceLeading.isEmpty());
        // The vocabularies are empty because loading stops before their step, and those of an
        // earlier load must not remain either.
        QVERIFY(harData().vocabs.isEmpty());
    }

    void closedConnection()
    {
        // Loads a known set first, so that the chord count at the end can show whether the refused
        // load touched it.
        QCOMPARE(load(baseRows()), QStringList());
        // A default-constructed QSqlDatabase has no driver and is not open. The loader must return
        // before it clears anything, which is why the two chords are still there.
        QSqlDatabase closed;
        QStringList messages;
        harData().loadHarmonyData(closed, messages);
        QCOMPARE(messages, QStringList{"loadHarmonyData: Database is not open"});
        QCOMPARE(harData().chords.size(), 2);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("tonality");
        QTest::addColumn<bool>("keepMarks");
        QTest::addColumn<QString>("label");
        // The bars in a stored symbol separate its figures. For display the first one vanishes and
        // the second becomes a slash, so "I|6|4" reads I6/4; with keepMarks the text stays as
        // stored.
        QTest::newRow("figures") << "I|6|4" << 0 << 1 << false << "I6/4";
        QTest::newRow("figures kept") << "I|6|4" << 0 << 1 << true << "I|6|4";
        // When there is no text to show, the label falls back to the chord number in brackets. A
        // tonality other than 1 or 2 ends the same way even though the columns are filled.
        QTest::newRow("empty column") << "" << 0 << 1 << false << "[7]";
        QTest::newRow("other tonality") << "I" << 0 << 3 << false << "[7]";
        // Form 1 raises the numeral alone and leaves the word after it in lower case. Form 2 lets
        // the tonality decide: lower case in minor, upper case in major.
        QTest::newRow("upper case text") << "ii dim" << 1 << 1 << false << "II dim";
        QTest::newRow("lower case in minor") << "VIIo" << 2 << 2 << false << "viio";
        QTest::newRow("upper case in major") << "viio" << 2 << 1 << false << "VIIo";
    }

    void labels()
    {
        QFETCH(QString, stored);
        QFETCH(int, form);
        QFETCH(int, tonality);
        QFETCH(bool, keepMarks);
        QFETCH(QString, label);
        THarChord c;
        c.number = 7;
        // All four columns get the same text, so the expected label depends on the form and the
        // tonality and not on which column was read.
        c.csSym1Maj = c.csTxt1Maj = c.csSym1Min = c.csTxt1Min = stored;
        QCOMPARE(c.label(keepMarks, THar_LabelStyle{0, form, true, false}, tonality), label);
    }

    void chordLabels()
    {
        QStringList rows = baseRows();
        // Chords 501 and 502 exist in the applied table alone. 501 puts chord 13 over base 13, and
        // 502 puts it over base 44, which has no chord row in this set.
        rows << "INSERT INTO C_CHOPRO_CHORD_APPLIED (CHORD_NUM, CHORD_NUM_BASE, CHORD_NUM_APPLIED, MAJOR) VALUES "
                "(501, 13, 13, 1)"
             << "INSERT INTO C_CHOPRO_CHORD_APPLIED (CHORD_NUM, CHORD_NUM_BASE, CHORD_NUM_APPLIED, MAJOR) VALUES "
                "(502, 44, 13, 1)";
        QCOMPARE(load(rows), QStringList());
        const THar_LabelStyle style;
        // Number 0 gives an empty label, while an unknown number is shown in brackets. A missing
        // base is bracketed in the same way within an applied label, hence V/[44].
        QCOMPARE(harData().chordLabel(0, false, style, 1), QString());
        QCOMPARE(harData().chordLabel(600, false, style, 1), QStringLiteral("[600]"));
        QCOMPARE(harData().chordLabel(501, false, style, 1), QStringLiteral("V/V"));
        QCOMPARE(harData().chordLabel(502, false, style, 1), QStringLiteral("V/[44]"));
        // The function comes first and the base second. A pair without a row returns 0.
        QCOMPARE(harData().appliedChordFor(13, 44), 502);
        QCOMPARE(harData().appliedChordFor(14, 44), 0);
    }

    void lookups()
    {
        THar_Construction c;
        const QList<int> degrees{5, 1, 3, 7};
        for (int i = 0; i < 4; ++i)
            c.notes[i]->scaleDegree = degrees.at(i);
        // The request names the fifth twice, so two notes must carry it. The degrees 5, 1, 3, 7
        // hold one; once the last note becomes 5 there are two. An empty request is met by any
        // construction.
        const QList<TScaDeg> twoFifths{TScaDeg(5, 0), TScaDeg(5, 0)};
        QVERIFY(!c.containsAll(twoFifths));
        c.notes[3]->scaleDegree = 5;
        QVERIFY(c.containsAll(twoFifths));
        QVERIFY(c.containsAll({}));

        // The lowest ranking must win wherever it stands in the list. The draw is repeated 20
        // times because a single one could hit r2 by luck.
        THar_Construction r2, r3;
        r2.ranking = 2;
        r3.ranking = 3;
        for (int i = 0; i < 20; ++i)
            QCOMPARE(THarChord::chooseConstruction({&r3, &r2, &r3}), &r2);
        QCOMPARE(THarChord::chooseConstruction({}), nullptr);

        // E in C major between C4 and C6 (MIDI 48 to 72) is 52 or 64, also past a floor of 70
        THar_VoiceNote note;
        note.degree = TScaDeg(3, 0);
        const TPitchRange range(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnC, 6), 0);
        // A floor of -1 lies below every MIDI number and rules nothing out. Above 70 the range has
        // no E left, yet a pitch must still be found, so the choice goes back to the whole range.
        for (int floor : {-1, 70})
            for (int i = 0; i < 20; ++i) {
                QVERIFY(note.choosePitch(range, TKey(1, 0, true), floor));
                QVERIFY2(note.midi == 52 || note.midi == 64, qPrintable(QString::number(note.midi)));
            }
        // A true entry marks a place as taken, so only indexes 1 and 3 may be drawn. With no place
        // free the result is -1, which a caller has to test before using it as an index.
        for (int i = 0; i < 20; ++i) {
            const int index = randomFreeIndex({{true, false, true, false}});
            QVERIFY(index == 1 || index == 3);
        }
        QCOMPARE(randomFreeIndex({{true, true, true, true}}), -1);

        THarChord k;
        // A null pointer stands for the absence of a neighbouring chord: it forbids nothing and
        // repeats nothing.
        QVERIFY(k.mayPrecede(nullptr, 1));
        QVERIFY(!k.isRepeatedBy(nullptr));

        QCOMPARE(load(baseRows()), QStringList());
        // The lists are vocabularies, internal cadences and final cadences. Sequence 1 makes
        // vocabulary 10001 fit as a final cadence but not when it is given as an internal one, and
        // an empty vocabulary list does not fit.
        QVERIFY(harData().vocabFitsCadenceLists({10001}, {}, {1}));
        QVERIFY(!harData().vocabFitsCadenceLists({10001}, {1}, {}));
        QVERIFY(!harData().vocabFitsCadenceLists({}, {}, {1}));
    }

    void checks_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("messages");
        // Chord 20 has weights and a pure row, but no ordinary construction and no vocabulary, so
        // three checks speak at once. The expected list also fixes their order.
        QTest::newRow("only a pure construction")
            << QStringList{chordRow(20, 7, 2, 1, "S", true, false, "vii", 2), pureRow(20, 2, 4, 7), percRow(20, 2)}
            << QStringList()
            << QStringList{"Chord 20 is useInProgression, but only has a pure construction",
                           "Chord 20 is useInProgression, but has no constructions of ranking 1",
                           "Chord 20 is useInProgression and not advanced, but is not in any vocab."};
        // Without flags the chord is not asked for weights, a construction of ranking 1 or a
        // vocabulary, which leaves the bass check as the only one to report.
        QTest::newRow("no construction, bass 3")
            << QStringList{chordRow(2, 1, 3, 1, "", true, false, "I6")} << QStringList()
            << QStringList{"Chord 2, pure construction does not have the bass note scale_degree 3, accidental 0 in "
                           "it.Check that the bass note is valid before changing the construction"};
        // The pure row does contain the bass degree 3, so the message is about the ordinary
        // construction 1, 1, 5, 5. It names the voicing number 4 and not the ranking.
        QTest::newRow("construction without bass")
            << QStringList{chordRow(2, 1, 3, 1, "", true, false, "I6"), consRow(2, 4, 1, true, 1, 1, 5, 5),
                           pureRow(2, 3, 5, 1)}
            << QStringList()
            << QStringList{"Chord 2, construction 4 does not have the bass note scale_degree 3, accidental 0 in "
                           "it.Check that the bass note is valid before changing the construction"};
        // One missing row breaks two rules: chord 1 is standalone, and it also ends sequence 1.
        QTest::newRow("standalone without weights")
            << QStringList() << QStringList{percRow(1, 1)}
            << QStringList{"Chord 1 is standalone, but niether group 1 nor 0 found",
                           "Sequence 1 chord 1 at the end isn't represented in our C_CHOPRO_GROUP_PERC table.  "
                           "Either add the chord to the table, or put a chord on the end of the sequence that is in "
                           "the table."};
        // Chord 3 is marked T without S, and the one sequence in the set begins with chord 13. The
        // vocabulary row is there to keep the check for unused chords quiet.
        QTest::newRow("sequence start unused")
            << QStringList{chordRow(3, 1, 5, 2, "T", true, false, "I64"), consRow(3, 1, 1, true, 5, 5, 1, 3),
                           pureRow(3, 5, 1, 3), "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10001, 3)"}
            << QStringList()
            << QStringList{"Chord 3 is sequence_start, not standalone, but no sequences begin with it.  Group 1 = 1.  "
                           "Please add some... or, mark it as NOT sequence_start in the CHOPRO_CHORD table."};
        QTest::newRow("sequence internal unused")
            << QStringList{chordRow(3, 1, 5, 2, "I", true, false, "I64"), consRow(3, 1, 1, true, 5, 5, 1, 3),
                           pureRow(3, 5, 1, 3), "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10001, 3)"}
            << QStringList()
            << QStringList{"Chord 3 is sequence_internal, not sequence_start, not standalone, but no sequences use it.  "
                           "Please add some... or, mark it as NOT sequence_int in the CHOPRO_CHORD table."};
        // The seventh of root 5 is degree 4. The pure row has it but construction 3 doubles the
        // root instead, so the message names that voicing.
        QTest::newRow("seventh missing")
            << QStringList{chordRow(30, 5, 5, 0, "7S", true, false, "V7", 2), consRow(30, 3, 1, true, 5, 7, 2, 5),
                           pureRow(30, 5, 7, 2, 4), percRow(30, 2),
                           "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10001, 30)"}
            << QStringList()
            << QStringList{"Chord 30, first construction 3, does not have seventh scale degree 4.  Root is scale "
                           "degree 5"};
        QTest::newRow("sequence without chords")
            << QStringList{"INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM, CADENCE, MAJOR) VALUES (2, 0, 1)"} << QStringList()
            << QStringList{"Sequence 2 does not have any chords."};
        // The text '44' asks for degree 4 at both chords of the cadence, and neither V (5, 7, 2)
        // nor I (1, 3, 5) contains it. Each listed pair is the wanted degree followed by the
        // chord's bass. VL_POSITION counts from 0, the message from 1.
        QTest::newRow("unsupported voice leading")
            << QStringList{"INSERT INTO C_CHOPRO_SEQ_VOICE (SEQUENCE_NUM, VL_POSITION, VOICE, VOICELEADING) VALUES "
                           "(1, 0, 3, '44')"}
            << QStringList()
            << QStringList{"Sequence 1 chord 13 at position 1 has voiceleading that isn't supported by any of the "
                           "available constructions for the chord: " + scaDegListText(QList<TScaDeg>{TScaDeg(4, 0), TScaDeg(5, 0)}),
                           "Sequence 1 chord 1 at position 2 has voiceleading that isn't supported by any of the "
                           "available constructions for the chord: " + scaDegListText(QList<TScaDeg>{TScaDeg(4, 0), TScaDeg(1, 0)})};
        // Chord 5 is both the first and the last chord of sequence 2. Its weights row keeps the
        // check on the sequence's end silent, so that only the missing start flag is reported.
        QTest::newRow("sequence start not marked")
            << QStringList{"INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM, CADENCE, MAJOR) VALUES (2, 0, 1)",
                           "INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) VALUES (2, 1, 5)",
                           chordRow(5, 2, 2, 0, "I", true, false, "ii", 3), consRow(5, 1, 1, true, 2, 2, 4, 6),
                           pureRow(5, 2, 4, 6), percRow(5, 3),
                           "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10001, 5)"}
            << QStringList()
            << QStringList{"Sequence 2 chord 5 at the start is not marked 'sequence_start'."};
        QTest::newRow("vocabulary without chords")
            << QStringList{"INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR) VALUES (10002, 1)"} << QStringList()
            << QStringList{"Vocab 10002 has no chords"};
        // Chord 13 is absent from the vocabulary, so V-I cannot be formed. The vocabulary is also
        // marked minor, while chord 1 is a major chord only, which brings the third message.
        QTest::newRow("vocabulary without cadences")
            << QStringList{"INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR, MINOR) VALUES (10002, 1, 1)",
                           "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10002, 1)"}
            << QStringList()
            << QStringList{"Vocab 10002 won't work with any final cadences",
                           "Vocab 10002 won't work with any internal cadences",
                           "Vocab 10002 has chord 1 that isn't active in MINOR.  Perhaps remove the chord from the "
                           "vocab."};
        // The rhythm with a double bar line can be parsed, as rhythms() shows, but is refused as a
        // stored phrase. In '|qq|' the letter q does not count as a chord.
        QTest::newRow("phrases")
            << QStringList{"INSERT INTO C_CHOPRO_PHRASE (PHRASE_NUM, RHYTHM, TIME_SIGNATURE) VALUES (2, '|CC||CC|', 8)",
                           "INSERT INTO C_CHOPRO_PHRASE (PHRASE_NUM, RHYTHM, TIME_SIGNATURE) VALUES (3, 'CCCC', 8)",
                           "INSERT INTO C_CHOPRO_PHRASE (PHRASE_NUM, RHYTHM, TIME_SIGNATURE) VALUES (4, '|qq|', 8)"}
            << QStringList()
            << QStringList{"Phrase 2 has double bar lines in rhythm", "Phrase 3 has no bars in rhythm CCCC",
                           "Phrase 4 has no chords in rhythm |qq|"};
        // Both copies are reported against 10001, the first with that description, and not against
        // each other, so three equal vocabularies give two messages.
        QTest::newRow("duplicate descriptions")
            << QStringList{"INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR) VALUES (10002, 1)",
                           "INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR) VALUES (10003, 1)",
                           "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10002, 1)",
                           "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10002, 13)",
                           "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10003, 1)",
                           "INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (10003, 13)"}
            << QStringList()
            << QStringList{"Major vocab 10002 has the same description [1] [13]  as vocab 10001",
                           "Major vocab 10003 has the same description [1] [13]  as vocab 10001"};
    }

    // Each check's message, from the row that provokes it, in the text it has.
    void checks()
    {
        QFETCH(QStringList, extra);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, messages);
        // The whole list is compared, so a further message, a different order or a changed wording
        // fails the row.
        QCOMPARE(load(baseRows() + extra, removed), messages);
    }

    void sevenths_data()
    {
        QTest::addColumn<int>("root");
        QTest::addColumn<QList<int>>("expected");
        // The three degrees are the seventh, the degree below it and the degree above it. Degrees
        // wrap after 7, so above the seventh on the tonic comes 1.
        QTest::newRow("on the tonic") << 1 << QList<int>{7, 6, 1};
        QTest::newRow("on the dominant") << 5 << QList<int>{4, 3, 5};
    }

    void sevenths()
    {
        QFETCH(int, root);
        QFETCH(QList<int>, expected);
        const int s = expected.at(0);
        // Degrees run from 1 to 7, hence the remainder followed by + 1. Root 5 gives the third 6 %
        // 7 + 1 = 7 and the fifth 8 % 7 + 1 = 2; root 1 gives 3 and 5.
        const int third = (root + 1) % 7 + 1, fifth = (root + 3) % 7 + 1;
        QStringList rows = baseRows();
        // The seventh is put into both constructions, because the loader would otherwise report it
        // as missing and the load would not be free of messages.
        rows << chordRow(40, root, root, 0, "7", true, false, "7") << consRow(40, 1, 1, true, root, third, fifth, s)
             << pureRow(40, root, third, fifth, s);
        QCOMPARE(load(rows), QStringList());
        const THarChord *c = harData().chordsByNumber.value(40);
        QCOMPARE(c->seventh.scaleDegree, expected.at(0));
        // Only the scale degrees are compared, and in these both lower neighbours agree.
        QCOMPARE(c->seventhBelow.scaleDegree, expected.at(1));
        QCOMPARE(c->seventhBelow2.scaleDegree, expected.at(1));
        QCOMPARE(c->seventhAbove.scaleDegree, expected.at(2));
    }
};

QTEST_GUILESS_MAIN(TestHarmonyData)
#include "tst_harmonydata.moc"
