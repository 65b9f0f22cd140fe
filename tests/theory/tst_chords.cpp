/*
 * Exercises chord naming, playback, context selection, symbol options, list lookups and copying on
 * objects built in memory, without reading stored data. Qt Test runs the private slots as tests,
 * and a slot ending in _data supplies the rows that the slot of the same name fetches. Chords and
 * contexts meet in the TChordData singleton, which init() empties and refills with five contexts
 * before each test function and each data row. Tests therefore start from the same state, and
 * refer to contexts by number rather than by position.
 */
#include <QtTest>

#include "core/random.h"
#include "theory/playnote.h"
#include "theory/chord.h"

// Run-time chord operations on chords built in memory.
class TestChords : public QObject
{
    Q_OBJECT

private:
    // Registers the new context in the TChordData singleton, so tests can find it again with
    // contextByNum() and need not keep the returned pointer. Tonality 1 goes with a chord's
    // defaultContextMajor and 2 with its defaultContextMinor.
    TChordContext *context(int number, int degree, int accidental, int tonality)
    {
        TChordContext *c = new TChordContext;
        c->chordContextNum = number;
        c->degree = TScaDeg(degree, accidental);
        c->tonality = tonality;
        TChordData::instance().contexts.append(c);
        return c;
    }
    // The voicing is not attached to anything here; the caller appends it to a chord's voicings.
    static TChordVoicing *voicing(int number, const QString &treble, const QString &bass, bool enabled = true)
    {
        TChordVoicing *v = new TChordVoicing;
        v->voicingNum = number;
        v->notesTreble = treble;
        v->notesBass = bass;
        v->enabled = enabled;
        return v;
    }
    static TChordSymbol *symbol(int chordNum, int number, const QString &text)
    {
        TChordSymbol *s = new TChordSymbol;
        s->chordNum = chordNum;
        s->symbolNum = number;
        s->symbol = text;
        return s;
    }
    // Flattens each note to "number/duration", so a whole sequence, including its order and
    // timing, is compared in one QCOMPARE and a failure shows readable values.
    static QStringList names(const TMidiPlayNoteList &list)
    {
        QStringList out;
        for (const TMidiPlayNote &n : list)
            out << QString::number(n.noteNum) + QLatin1Char('/') + QString::number(n.duration);
        return out;
    }

private slots:
    // Several tests rely on these exact numbers: 1, 4 and 5 have tonality 1, 25 and 26 have
    // tonality 2, and 99 must stay unused because it stands for an unknown context.
    // setDefaultContexts() also expects a total of five.
    void init()
    {
        // A fixed seed keeps random picks repeatable from run to run.
        seedRandom(7);
        TChordData::instance().clear();
        context(1, 1, 0, 1);
        context(4, 4, 0, 1);
        context(5, 5, 0, 1);
        context(25, 5, 0, 2);
        context(26, 6, 0, 2);
    }
    // init() clears only before a test, so what the last one put into the singleton is removed
    // here.
    void cleanupTestCase() { TChordData::instance().clear(); }

    void names_data()
    {
        QTest::addColumn<QString>("classical");
        QTest::addColumn<QString>("jazz");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("ofStyle");
        // An empty name for the chosen style separates the two getters: displayName() falls back
        // to chordName, while nameOfStyle() returns the empty string as it is.
        QTest::newRow("no classical name: display falls back") << "" << "Maj" << 2 << "Shown" << "";
        QTest::newRow("classical name") << "Major triad" << "" << 2 << "Major triad" << "Major triad";
        QTest::newRow("no jazz name") << "Major triad" << "" << 3 << "Shown" << "";
        QTest::newRow("jazz name") << "" << "Maj" << 3 << "Maj" << "Maj";
        QTest::newRow("stored") << "" << "" << 1 << "Shown" << "Stored";
        // Style 9 matches no name field, so both getters give chordName and the classical and jazz
        // texts are ignored.
        QTest::newRow("unknown style") << "x" << "y" << 9 << "Shown" << "Shown";
    }
    void names()
    {
        QFETCH(QString, classical);
        QFETCH(QString, jazz);
        QFETCH(int, style);
        TChord c;
        c.chordName = QStringLiteral("Shown");
        c.storedName = QStringLiteral("Stored");
        c.chordNameClassical = classical;
        c.chordNameJazz = jazz;
        QFETCH(QString, display);
        QFETCH(QString, ofStyle);
        QCOMPARE(c.displayName(style), display);
        QCOMPARE(c.nameOfStyle(style), ofStyle);
        c.setName(style, QStringLiteral("New"));
        // For a known style the new name must come back through nameOfStyle(). For any other, such
        // as 9, setName() must leave chordName alone.
        if (style >= 0 && style <= 3)
            QCOMPARE(c.nameOfStyle(style), QStringLiteral("New"));
        else
            QCOMPARE(c.chordName, QStringLiteral("Shown"));
    }

    void playNotes_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("treble");
        QTest::addColumn<QString>("bass");
        QTest::addColumn<bool>("useVoicing");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<bool>("upward");
        QTest::addColumn<QStringList>("expected");
        // O5CEG reads as notes 60, 64 and 67. A broken chord gives each note duration 1, so they
        // sound one after another, and downward reverses the order to 67, 64, 60.
        QTest::newRow("broken downward") << "O5CEG" << "" << "" << false << true << false
                                         << QStringList{"67/1", "64/1", "60/1"};
        QTest::newRow("broken upward") << "O5CEG" << "" << "" << false << true << true
                                       << QStringList{"60/1", "64/1", "67/1"};
        // In a block chord all notes but the last have duration 0, so 60 and 64 take no time and
        // sound together with 67, whose duration of 1 ends the chord.
        QTest::newRow("block chord") << "O5CEG" << "" << "" << false << false << true
                                     << QStringList{"60/0", "64/0", "67/1"};
        // With a voicing the notes field is not used. The bass comes first when playing upward:
        // O4C gives 48, then the treble adds 64 and 67.
        QTest::newRow("voicing bass then treble") << "" << "O5EG" << "O4C" << true << true << true
                                                  << QStringList{"48/1", "64/1", "67/1"};
        QTest::newRow("voicing without bass") << "" << "O5EG" << "" << true << true << true
                                              << QStringList{"64/1", "67/1"};
        // Rests in the bass add no entries, so the result equals that of a voicing with no bass at
        // all.
        QTest::newRow("voicing bass of rests") << "" << "O5EG" << "RR" << true << true << true
                                               << QStringList{"64/1", "67/1"};
        // Text that cannot be parsed as notes gives an empty list rather than a partial one.
        QTest::newRow("unreadable notes") << "?!hk" << "" << "" << false << true << true << QStringList{};
    }
    void playNotes()
    {
        QFETCH(QString, treble);
        QFETCH(QString, bass);
        QFETCH(QString, notes);
        QFETCH(bool, useVoicing);
        QFETCH(bool, broken);
        QFETCH(bool, upward);
        QFETCH(QStringList, expected);
        TChord c;
        c.notes = notes;
        c.voicings.append(voicing(1, treble, bass));
        // A disabled decoy: if playNotes() chose it, its low C (24) would turn up in the list and
        // the comparison would fail.
        c.voicings.append(voicing(2, QStringLiteral("O2C"), QString(), false));
        const TMidiPlayNoteList list = c.playNotes(useVoicing, broken, upward);
        QCOMPARE(names(list), expected);
    }
    void playNotesWithoutEnabledVoicing()
    {
        TChord c;
        c.notes = QStringLiteral("O5CEG");
        c.voicings.append(voicing(1, QStringLiteral("O5CEG"), QString(), false));
        // The chord has usable notes, yet the list stays empty: when a voicing is asked for and
        // none is enabled, playNotes() does not fall back to the notes field.
        QVERIFY(c.playNotes(true, false, true).isEmpty());
        QCOMPARE(c.enabledVoicings()->count(), 0);
    }

    void degreeText_data()
    {
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("accidental");
        QTest::addColumn<QString>("text");
        QTest::newRow("sharp") << 4 << 1 << "4 #";
        QTest::newRow("flat") << 7 << -1 << "7 b";
        QTest::newRow("natural") << 5 << 0 << "5";
        QTest::newRow("double sharp") << 1 << 2 << "1 ##";
        QTest::newRow("double flat") << 6 << -2 << "6 bb";
        // An accidental of 5 adds no suffix, so only the degree is shown. The degree itself is not
        // limited, as the next row shows with 12.
        QTest::newRow("alteration out of range") << 3 << 5 << "3";
        QTest::newRow("degree out of range") << 12 << 0 << "12";
    }
    void degreeText()
    {
        QFETCH(int, degree);
        QFETCH(int, accidental);
        QFETCH(QString, text);
        TChordContext c;
        c.degree = TScaDeg(degree, accidental);
        QCOMPARE(c.degreeText(), text);
    }

    void setDefaultContexts_data()
    {
        QTest::addColumn<QList<int>>("links");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("both defaults") << QList<int>{1, 4, 25} << 4 << 25 << QList<int>{4, 25};
        // Context 5 exists but is not among the chord's links, so it is left out; the minor
        // default 25 is still selected.
        QTest::newRow("major default not available") << QList<int>{1, 25} << 5 << 25 << QList<int>{25};
        // When neither default is linked, the first link is selected so that the chord does not
        // end up without a context. Here that is 4.
        QTest::newRow("no default available") << QList<int>{4, 26} << 5 << 25 << QList<int>{4};
        // A default of 0 means none is set. First means first in link order, not lowest number:
        // links 26, 1 give 26.
        QTest::newRow("no defaults") << QList<int>{26, 1} << 0 << 0 << QList<int>{26};
        QTest::newRow("no links") << QList<int>{} << 1 << 25 << QList<int>{};
    }
    void setDefaultContexts()
    {
        QFETCH(QList<int>, links);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QList<int>, selected);
        TChord c;
        // The links point to the shared contexts from init(), and their order matters for the
        // fallback to the first one.
        for (int n : links)
            c.availableContexts.append({TChordData::instance().contexts.contextByNum(n), false});
        c.defaultContextMajor = major;
        c.defaultContextMinor = minor;
        c.setDefaultContexts();
        QList<int> chosen;
        for (TChordContext *x : c.selectedContexts)
            chosen << x->chordContextNum;
        QCOMPARE(chosen, selected);
        // A selection made already stays.
        c.setDefaultContexts();
        QCOMPARE(c.selectedContexts.count(), selected.size());
        QCOMPARE(TChordData::instance().contexts.count(), 5); // not owned by the chord
    }

    void contextQueries()
    {
        TChordData &data = TChordData::instance();
        TChord c;
        // With nothing selected, the random pick is null and the caller has to check for it.
        QVERIFY(!c.randomSelectedContext());
        QVERIFY(c.selectedContextTonalities().isEmpty());
        // Number 99 is unknown and is skipped without leaving a null entry, so four numbers give
        // three contexts.
        data.setContexts(c.selectedContexts, {25, 99, 1, 26});
        QCOMPARE(c.selectedContexts.count(), 3);
        // Each tonality is listed once, in order of first appearance: 25 gives 2, 1 gives 1, and
        // 26 repeats 2.
        QCOMPARE(c.selectedContextTonalities(), (QList<int>{2, 1}));
        QVERIFY(c.selectedContexts.indexOf(c.randomSelectedContext()) >= 0);
        QCOMPARE(data.contexts.indexOfContext(99), -1);
        QVERIFY(!data.contexts.contextByNum(99));
        c.defaultContextMajor = 4;
        c.defaultContextMinor = 99;
        QCOMPARE(c.defaultContextDegree(1).scaleDegree, 4);
        // Context 99 cannot be found, so the minor default degree falls back to degree 1 without
        // an accidental.
        QCOMPARE(c.defaultContextDegree(2).scaleDegree, 1);
        QCOMPARE(c.defaultContextDegree(2).accidental, 0);
    }

    void setContextsForTonality()
    {
        TChordContextList &ctx = TChordData::instance().contexts;
        TChord c;
        // Context 25 has tonality 2, so calls for tonality 1 must keep its link, including the
        // non-standard flag.
        c.availableContexts = {{ctx.contextByNum(25), true}, {ctx.contextByNum(1), false}, {ctx.contextByNum(5), false}};
        c.defaultContextMajor = 1;

        // Same links in another order, same default: nothing changes.
        c.setContextsForTonality(1, {{ctx.contextByNum(5), false}, {ctx.contextByNum(1), false}}, 1);
        QVERIFY(!c.modified);
        // The order is also untouched: 25 is still first, so an unchanged set of links is not
        // sorted again.
        QCOMPARE(c.availableContexts.first().contextNum(), 25);

        // Same links, other default.
        c.setContextsForTonality(1, {{ctx.contextByNum(5), false}, {ctx.contextByNum(1), false}}, 5);
        QVERIFY(c.modified);
        QCOMPARE(c.defaultContextMajor, 5);

        // Replaced links of one tonality, then sorted: standard first, by degree.
        c.modified = false;
        c.setContextsForTonality(1, {{ctx.contextByNum(4), true}, {ctx.contextByNum(5), false}}, 5);
        QVERIFY(c.modified);
        QList<int> order;
        for (const TChordContextLink &l : c.availableContexts)
            order << l.contextNum();
        // Links 1 and 5 were replaced by 4 and 5, and 25 was kept. Standard 5 leads; the
        // non-standard 4 and 25 follow by degree, 4 before 5.
        QCOMPARE(order, (QList<int>{5, 4, 25}));
        // Setting tonality 1 changes the major default only.
        QCOMPARE(c.defaultContextMinor, 0);
    }

    void symbols()
    {
        TChordData &data = TChordData::instance();
        TChord *withSymbols = new TChord;
        withSymbols->chordNum = 17;
        withSymbols->chordName = QStringLiteral("Major");
        // Symbol 146 has no text on purpose, to tell an enabled symbol apart from one that can be
        // displayed.
        withSymbols->symbols.append(symbol(17, 146, QString()));
        withSymbols->symbols.append(symbol(17, 147, QStringLiteral("Maj")));
        TChord *noSymbols = new TChord;
        noSymbols->chordNum = 26;
        noSymbols->chordName = QStringLiteral("Minor");
        noSymbols->voicings.append(voicing(1, QStringLiteral("O5CE-G"), QString()));
        data.chords.append(withSymbols);
        data.chords.append(noSymbols);

        // Chord 26 is left out because it has no symbols, even though it has a voicing.
        QCOMPARE(data.chordItems(), QList<TIntText>{TIntText(17, QStringLiteral("Major"))});
        withSymbols->deleted = true;
        QVERIFY(data.chordItems().isEmpty());
        withSymbols->deleted = false;

        TChordSymbolOptions none;
        none.setEnabled(146, false);
        QVERIFY(data.symbolMap(none).isEmpty());
        // A chord that has symbols needs at least one enabled, and the message names the chord. A
        // chord without symbols and a null chord both pass with an empty string.
        QCOMPARE(TChord::checkSymbols(none, withSymbols),
                 QStringLiteral("You must enable at least one symbol for the Major chord!"));
        QCOMPARE(data.checkSymbols(none), TChord::checkSymbols(none, withSymbols));
        QCOMPARE(TChord::checkSymbols(none, noSymbols), QString());
        QCOMPARE(TChord::checkSymbols(none, nullptr), QString());

        TChordSymbolOptions empty;
        empty.setEnabled(146, true);
        // Enabling the textless symbol satisfies the check, but symbolMap() has nothing to show
        // for chord 17 and omits it. Passing checkSymbols() thus does not guarantee an entry in
        // the map.
        QCOMPARE(TChord::checkSymbols(empty, withSymbols), QString());
        QVERIFY(data.symbolMap(empty).isEmpty()); // the only enabled symbol has no text

        TChordSymbolOptions maj;
        maj.setEnabled(147, true);
        QCOMPARE(data.symbolMap(maj), (QMap<int, QString>{{17, QStringLiteral("Maj")}}));
        QCOMPARE(data.checkSymbols(maj), QString());
    }

    void lookups()
    {
        TChordList list;
        const QStringList names{QStringLiteral("minor"), QStringLiteral("Major"), QStringLiteral("augmented"),
                                QStringLiteral("MINOR")};
        // The loop gives chords 1 to 4 the tonality and extension pairs (1,0), (2,0), (1,1) and
        // (2,1), so each pair identifies one chord.
        for (int i = 0; i < names.size(); ++i) {
            TChord *c = new TChord;
            c->chordNum = i + 1;
            c->chordName = names.at(i);
            c->jazzTonality = i % 2 + 1;
            c->jazzExtension = i / 2;
            list.append(c);
        }
        // Names are compared without regard to case: "minor" at index 0 matches "MINOR" at index
        // 3. Once that chord is marked deleted it no longer counts, and an index past the end
        // gives -1.
        QCOMPARE(list.indexOfDuplicateName(0), 3);
        QCOMPARE(list.indexOfDuplicateName(1), -1);
        list.at(3)->deleted = true;
        QCOMPARE(list.indexOfDuplicateName(0), -1);
        QCOMPARE(list.indexOfDuplicateName(7), -1);
        QCOMPARE(list.chordByJazzType(1, 1)->chordNum, 3);
        QVERIFY(!list.chordByJazzType(3, 0));
        QCOMPARE(list.chordByNum(2)->chordName, QStringLiteral("Major"));
        QVERIFY(!list.chordByNum(9));
        list.sortByName();
        // Sorting ignores case as well, otherwise "Major" would come before "augmented". Only the
        // first two are compared, because "minor" and "MINOR" tie and their order is not fixed
        // here.
        QCOMPARE(list.chordNumbers().mid(0, 2), (QList<int>{3, 2}));
    }

    void copy()
    {
        TChordContextList &ctx = TChordData::instance().contexts;
        TChord c;
        c.chordNum = 5;
        c.modified = true;
        c.voicings.append(voicing(1, QStringLiteral("O5C"), QString()));
        c.symbols.append(symbol(5, 9, QStringLiteral("x")));
        c.selectContext(ctx.contextByNum(1));
        c.availableContexts.append({ctx.contextByNum(1), true});
        TChord copy(c);
        QVERIFY(copy.modified);
        QCOMPARE(copy.chordNum, 5);
        // Voicings and symbols are duplicated, so editing the copy leaves the source alone.
        // Contexts are shared: the copy holds the same pointers.
        QVERIFY(copy.voicings.at(0) != c.voicings.at(0));
        QCOMPARE(copy.voicings.at(0)->notesTreble, QStringLiteral("O5C"));
        QVERIFY(copy.symbols.at(0) != c.symbols.at(0));
        QCOMPARE(copy.selectedContexts.at(0), ctx.contextByNum(1));
        QVERIFY(copy.availableContexts.at(0).nonStandard);
    }
};

// Generates a main() with a QCoreApplication, so the tests need no display. The moc file has to be
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestChords)
#include "tst_chords.moc"
