/*
 * Checks how pitches choose, stack and draw their accidentals, how they compare with one another,
 * and how the lists that hold them find, create and hand over entries. Accidental decisions run
 * against a TNotationAccidentalState, which is reset to a key first and then remembers earlier
 * notes. Column tests decide, prepare, lay out and finally stack, in that order, because stacking
 * places accidentals around heads that already have bounds. Painting goes to a TRecordingCanvas,
 * so tests count recorded calls instead of looking at pixels.
 */
#include "notation/compare.h"
#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "recordingcanvas.h"

#include <QtTest>

namespace {

// Letters are five apart, with the sharp one above the natural and the flat one below: C is 2 and
// C sharp 3, while D flat is 6 because D is 7. The bare 8 used further down is therefore D sharp.
constexpr int Cn = 2, Csh = 3, Dfl = 6, En = 12, Esh = 13, Fn = 17, Fsh = 18, Gn = 22, Gsh = 23, Bfl = 31;

// Accidentals shown for a run of single notes, in time order, from a key.
QVector<int> shownRun(const QVector<QPair<int, int>>& notes, int kind, int count, bool showAll)
{
    // One state serves the whole run, so what a note shows depends on the notes before it.
    // Reordering the input changes the result.
    TNotationAccidentalState state;
    resetAccidentalState(state, kind, count);
    QVector<int> out;
    for (const auto& n : notes) {
        TNotationAccidental a;
        a.name = n.first;
        a.octave = n.second;
        a.decideAccidental(state, showAll);
        out << a.accidental;
    }
    return out;
}

// The caller owns the returned event. Notes keep the order of the names, which the tests rely on
// when they read them back by index.
TNotationEvent* chord(const QVector<int>& names, int octave = 5)
{
    auto* e = new TNotationEvent;
    e->duration = 4;
    for (int n : names)
        e->addNote(n, octave, false);
    return e;
}

void layoutColumn(const QVector<TNotationEvent*>& events)
{
    TNotationAccidentalState state;
    resetAccidentalState(state, 2, 0);
    for (TNotationEvent* e : events) {
        // Each event decides from a copy of the opening state. With a shared one, a second F sharp
        // in the column could count as a repeat and lose its sharp before stacking had to deal
        // with the clash.
        TNotationAccidentalState mine = state;
        e->notes.decideAccidentals(mine, false);
        e->prepareLayout(false, true, true, false);
        e->layout();
    }
    // Runs after the loop because it needs the whole column at once, with every event already laid
    // out.
    stackColumnAccidentals(events);
}

} // namespace

using TNoteRun = QVector<QPair<int, int>>;

class TestPitches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseMusicFont(); }
    void accidentalsInRun_data();
    void accidentalsInRun();
    void sameLetterInChord();
    void unisonInTwoVoices();
    void stackingOrder();
    void stackingClearsHeads();
    void noPitch();
    void percussionLine();
    void equality_data();
    void equality();
    void lists();
};

void TestPitches::accidentalsInRun_data()
{
    QTest::addColumn<TNoteRun>("notes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<QVector<int>>("shown");
    using P = QPair<int, int>;
    // The key already holds F sharp, so the first note shows nothing. F natural departs from it
    // and the next F sharp has to restore it. Octave 4 is tracked apart from octave 5, so its F
    // sharp still follows the key.
    QTest::newRow("G major, F sharp and natural")
        << QVector<P>{{Fsh, 5}, {Fn, 5}, {Fsh, 5}, {Fsh, 4}} << 0 << 1 << false
        << QVector<int>{natNone, natNatural, natSharp, natNone};
    // With showAll, neither the key nor a repeat hides a sharp or flat, but the natural C stays
    // bare.
    QTest::newRow("show all in G major")
        << QVector<P>{{Fsh, 5}, {Cn, 5}, {Bfl, 4}, {Bfl, 4}} << 0 << 1 << true
        << QVector<int>{natSharp, natNone, natFlat, natFlat};
    // The repeated C sharp is silent and C natural cancels it. D flat sounds like C sharp but
    // belongs to another letter, so it needs its own flat.
    QTest::newRow("C major chromatic")
        << QVector<P>{{Csh, 5}, {Csh, 5}, {Cn, 5}, {Dfl, 5}} << 2 << 0 << false
        << QVector<int>{natSharp, natNone, natNatural, natFlat};
    // F sharp would normally show a sharp in this key. Octaves 0 and 10, and the name 35, must
    // give natNone instead.
    QTest::newRow("out-of-range octave shows nothing")
        << QVector<P>{{Fsh, 0}, {Fsh, 10}, {35, 5}} << 2 << 0 << false
        << QVector<int>{natNone, natNone, natNone};
}

void TestPitches::accidentalsInRun()
{
    QFETCH(TNoteRun, notes);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(bool, showAll);
    QFETCH(QVector<int>, shown);
    QCOMPARE(shownRun(notes, kind, count, showAll), shown);
}

void TestPitches::sameLetterInChord()
{
    TNotationNoteList list;
    list.appendNote(Fn, 5, false);
    list.appendNote(Fsh, 5, false);
    list.appendNote(Gn, 5, false);
    TNotationAccidentalState state;
    resetAccidentalState(state, 2, 0);
    list.decideAccidentals(state, false);
    QCOMPARE(list.note(0)->accidental, int(natNone));
    // On its own, F natural needs no sign in this key. This second pass adds the natural because F
    // sharp shares its letter in the chord, and leaves G alone. It works on accidentals already
    // decided, so it comes after decideAccidentals.
    list.showSameLetterAccidentals();
    QCOMPARE(list.note(0)->accidental, int(natNatural));
    QCOMPARE(list.note(1)->accidental, int(natSharp));
    QCOMPARE(list.note(2)->accidental, int(natNone));
}

void TestPitches::unisonInTwoVoices()
{
    QScopedPointer<TNotationEvent> upper(chord({Fsh}));
    QScopedPointer<TNotationEvent> lower(chord({Fsh}));
    lower->requestedStemDirection = nsdDown;
    layoutColumn({upper.data(), lower.data()});
    // Adding the two tests as 0 or 1 lets either voice keep the shared sharp, as long as exactly
    // one does.
    const int drawn = (upper->note(0)->accidentalGlyph.glyph != 0) + (lower->note(0)->accidentalGlyph.glyph != 0);
    QCOMPARE(drawn, 1);
    TRecordingCanvas canvas;
    upper->paint(&canvas, 0, 0);
    lower->paint(&canvas, 0, 0);
    int sharps = 0;
    for (const TCanvasCall& c : canvas.ofKind(QStringLiteral("symbol")))
        sharps += c.args[2] == natSharp;
    QCOMPARE(sharps, 1);
}

void TestPitches::stackingOrder()
{
    QScopedPointer<TNotationEvent> e(chord({Csh, Esh, Gsh}));
    layoutColumn({e.data()});
    const TNotationNote* c = e->note(0);
    const TNotationNote* en = e->note(1);
    const TNotationNote* g = e->note(2);
    // Order counts outwards from the heads: the top note takes the nearest place, then the bottom
    // note, and the middle one goes furthest left.
    QCOMPARE(g->stackOrder, 1);
    QCOMPARE(c->stackOrder, 2);
    QCOMPARE(en->stackOrder, 3);
    const TNotationRect gr = g->accidentalGlyph.bounds;
    const TNotationRect cr = c->accidentalGlyph.bounds;
    const TNotationRect er = en->accidentalGlyph.bounds;
    // The nearest sharp may reach 2 units into the head's left edge. The others may touch their
    // neighbour but not overlap it.
    QVERIFY(gr.right <= c->head.bounds.left + 2);
    QVERIFY(cr.right <= gr.left);
    QVERIFY(er.right <= cr.left);
    QVERIFY(!rectsIntersect(gr, cr));
    QVERIFY(!rectsIntersect(er, cr));
    QVERIFY(!rectsIntersect(er, gr));
}

void TestPitches::stackingClearsHeads()
{
    // A second C-D with stem down puts C left of the stem: the sharp on D clears it.
    QScopedPointer<TNotationEvent> e(chord({Cn, 8}));
    e->requestedStemDirection = nsdDown;
    layoutColumn({e.data()});
    const TNotationNote* c = e->note(0);
    const TNotationNote* d = e->note(1);
    QCOMPARE(d->accidental, int(natSharp));
    // Confirms that C really was moved to the left. Otherwise the sharp on D would have no
    // displaced head to clear.
    QVERIFY(c->head.bounds.left < d->head.bounds.left);
    QVERIFY(!rectsIntersect(d->accidentalGlyph.bounds, c->head.bounds));
    QVERIFY(!rectsIntersect(d->accidentalGlyph.bounds, d->head.bounds));
}

void TestPitches::noPitch()
{
    TNotationAccidental a;
    a.name = 35;
    // Set on purpose, so the empty canvas at the end shows that the missing name outweighs a
    // stored sharp.
    a.accidental = natSharp;
    a.calcLinePosition(0, false);
    a.setAccidentalGlyph();
    QCOMPARE(a.linePosition, 0);
    a.calcBounds();
    QCOMPARE(a.bounds, (TNotationRect{0, 0, 6, 1}));
    TRecordingCanvas canvas;
    a.paint(&canvas, 0, 0);
    QVERIFY(canvas.calls.isEmpty());
}

void TestPitches::percussionLine()
{
    TNotationNote n;
    n.name = Gn;
    n.octave = 7;
    // The value 3 is split by calcLinePosition into a plain tie of 1 and the tieBelow flag.
    n.tied = 3;
    n.calcLinePosition(0, true);
    QCOMPARE(n.linePosition, 0);
    QCOMPARE(n.tied, 1);
    QVERIFY(n.tieBelow);
    n.calcLinePosition(1, false);
    // Smaller values are higher. An octave is seven steps of 5, or 35, and G lies four steps above
    // C, or 20, so the result is -30 - 70 - 20 = -120.
    QCOMPARE(n.linePosition, -30 + (5 - 7) * 35 - 20);
}

void TestPitches::equality_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<bool>("equal");
    // Compared with C sharp in octave 5.
    QTest::newRow("same name and octave") << 0 << Csh << 5 << true;
    QTest::newRow("enharmonic, by name") << 0 << Dfl << 5 << false;
    QTest::newRow("enharmonic, by sound") << int(TNotationCompare::BySound) << Dfl << 5 << true;
    QTest::newRow("octave apart, by sound") << int(TNotationCompare::BySound) << Dfl << 6 << false;
    // Both flags together compare pitch class: D flat in octave 3 matches C sharp in octave 5.
    QTest::newRow("octave apart, pitch class")
        << int(TNotationCompare::BySound | TNotationCompare::IgnoreOctave) << Dfl << 3 << true;
    QTest::newRow("octave apart, name") << int(TNotationCompare::IgnoreOctave) << Csh << 2 << true;
    QTest::newRow("other name, no octave") << int(TNotationCompare::IgnoreOctave) << Dfl << 5 << false;
}

void TestPitches::equality()
{
    QFETCH(int, options);
    QFETCH(int, name);
    QFETCH(int, octave);
    QFETCH(bool, equal);
    TNotationCompare compare;
    compare.options = options;
    // Its octave is left at the default, which the rows take to be 5.
    TNotationPitch a;
    a.name = Csh;
    TNotationPitch b;
    b.name = name;
    b.octave = octave;
    QCOMPARE(a.equals(b, compare), equal);
}

void TestPitches::lists()
{
    TNotationNoteList notes;
    // Asking for the index equal to the count creates an entry, while an index beyond that returns
    // null and adds nothing.
    QVERIFY(!notes.noteAt(1));
    TNotationNote* first = notes.noteAt(0);
    QVERIFY(first);
    QCOMPARE(notes.count(), 1);
    first->name = En;
    notes.appendNote(Gsh, 4, true);
    QCOMPARE(notes.note(1)->tied, 1);
    QCOMPARE(notes.indexOfName(Gsh, 4), 1);
    QCOMPARE(notes.indexOfName(Gsh, 5), -1);
    QCOMPARE(notes.indexOfLetter(Gn, 4), 1);
    // Octave 5 starts at MIDI 60, so G sharp in octave 4 is 48 + 8 = 56.
    QCOMPARE(notes.indexOfMidi(56), 1);
    TNotationCompare byName;
    TNotationPitch probe;
    probe.name = En;
    QVERIFY(notes.containsEqual(probe, byName));
    // Taking a pitch passes ownership to the caller, hence the delete below. G sharp moves down to
    // index 0.
    TNotationPitch* taken = notes.takePitch(0);
    QCOMPARE(notes.count(), 1);
    QCOMPARE(taken->name, int(En));
    delete taken;
    // Index 1 equals the count again, so this creates an entry. The cast proves that a note list
    // makes notes even through the pitch interface.
    QVERIFY(dynamic_cast<TNotationNote*>(notes.pitchAt(1)));

    TNotationAccidentalList accidentals;
    TNotationAccidental* a = accidentals.accidentalAt(0);
    a->linePosition = -20;
    a->accidental = natSharp;
    QCOMPARE(accidentals.indexOfAccidental(-20, natSharp), 0);
    QCOMPARE(accidentals.indexOfAccidental(-20, natFlat), -1);
}

// The moc output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPitches)
#include "tst_pitches.moc"
