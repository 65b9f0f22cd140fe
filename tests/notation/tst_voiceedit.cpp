/*
 * Checks how a voice of notes and rests is edited, compared, pasted and beamed. Most tests write a
 * voice as words, which fill() turns into events with tick offsets; then they run one edit and
 * read the voice back with words(). Edits enter either as a request straight to the voice or as a
 * click on a measure with a prompt. A whole note is 9600 ticks and a quarter 2400. Refused edits
 * are checked through a warning hook, whose shared list is emptied before each test.
 */
#include "notation/compare.h"
#include "notation/musicfont.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "theory/tapresult.h"

#include <QtTest>

namespace {

// Letters are five numbers apart and the natural stands at 2 within its five, so a name divided by
// 5 gives the letter counted from C: 12 / 5 = 2 is E.
constexpr int Cn = 2, En = 12, Gn = 22;

struct TWarning {
    QString title;
    QString text;
};
// Shared by all tests. init() empties it, so a test sees its own warnings alone.
QList<TWarning> warnings;

void recordWarning(QWidget*, const QString& title, const QString& text)
{
    warnings.append({title, text});
}

// "4 8 r8 2." : values with dots, r for rests; notes are the given pitch.
void fill(TNotationVoice& v, const QString& words, int name = Gn, int octave = 5)
{
    for (QString w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The "r" and the dots have to go before toInt(), which accepts nothing but the number.
        // "r8." becomes a rest of value 8 with one dot.
        const bool rest = w.startsWith(QLatin1Char('r'));
        if (rest)
            w.remove(0, 1);
        const int dots = w.count(QLatin1Char('.'));
        w.remove(QLatin1Char('.'));
        TNotationEvent* e = v.appendEvent(w.toInt(), dots, rest);
        if (!rest)
            e->addNote(name, octave, false);
    }
    // Sets the offsets that the tests later pass on as start ticks.
    v.assignTicks();
}

// Values of the voice as words, "r" before rests.
QString words(const TNotationVoice& v)
{
    QStringList out;
    for (int i = 0; i < v.count(); ++i) {
        const TNotationEvent* e = v.event(i);
        // The reverse of fill(), in the same notation, so a voice that an edit left alone gives
        // back the text it was made from. Pitches do not appear in it.
        out << (e->rest ? QStringLiteral("r") : QString()) + QString::number(e->duration)
                + QString(e->dotCount, QLatin1Char('.'));
    }
    return out.join(QLatin1Char(' '));
}

// A request for C in octave 5 in a bar of four quarters. The value counts as in note names, 4 for
// a quarter, and start is the tick where the event begins.
TNotationEditRequest request(int index, int value, int start, int options = 11)
{
    TNotationEditRequest r;
    r.index = index;
    r.noteValue = value;
    r.startTick = start;
    r.editOptions = options;
    r.barLength = 9600;
    r.noteName = Cn;
    r.octave = 5;
    return r;
}

// One voice laid out in its measure and bar, as the score does it.
struct TBeamed {
    TNotationMeasure measure;
    TNotationBar bar;
    // Starts with automatic beams, which the tests then change by hand.
    explicit TBeamed(const QString& values)
    {
        fill(*measure.voice(0), values);
        layOut(true);
    }
    // The measure is a member of this struct, so the bar has to let go of it before the bar itself
    // is destroyed.
    ~TBeamed() { bar.children.clear(); }
    void layOut(bool autoBeam)
    {
        // The events are laid out before the bar arranges its measures. The list is emptied first
        // because layOut() can run again, and the measure would otherwise stand in the bar twice.
        measure.layoutEvents(false, autoBeam, true);
        bar.children.clear();
        bar.append(&measure);
        bar.arrange(false, false, 0, 18);
    }
    TNotationVoice* voice() { return measure.voiceAt(0); }
    TNotationEvent* e(int i) { return voice()->event(i); }
    int stemX(int i) { return e(i)->beamPoint(0).x; }
    // Halfway between two stems is where a click means the beam joining them, not a stub at one
    // stem.
    int between(int i) { return (stemX(i) + stemX(i + 1)) / 2; }
    // y at a beam level of event i (stems up: the beams hang below the stem end).
    int levelY(int i, int level) { return e(i)->stemEndY + e(i)->y + e(i)->division->y + level * 6 + 1; }
    // Side 0 faces the event before and side 1 the event after, so one beam between events 1 and 2
    // is stored twice: on side 1 of the first and on side 0 of the second.
    int style(int i, int side, int level) { return e(i)->beams[side][level].style; }
};

} // namespace

class TestVoiceEdit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseMusicFont();
        setNotationWarningHook(recordWarning);
    }
    // Qt Test calls this before every test and every data row, so no warning carries over from one
    // row to the next.
    void init() { warnings.clear(); }
    void fillWithRests_data();
    void fillWithRests();
    void refusals_data();
    void refusals();
    void entry_data();
    void entry();
    void tupletEntry_data();
    void tupletEntry();
    void chordFlag();
    void givenNotesStay_data();
    void givenNotesStay();
    void displacedHeadTargeted();
    void emptyBarStartsAtTheBeginning();
    void tieFromThePalette();
    void compare_data();
    void compare();
    void highlightColours_data();
    void highlightColours();
    void pasteKeepsWhatWorked();
    void beamJoinAndBreak();
    void beamLevels();
};

void TestVoiceEdit::fillWithRests_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("beat");
    QTest::addColumn<QString>("rests");
    // The rests grow until they reach the beat: 300 + 300 = 600, then + 600 = 1200, then + 1200 =
    // 2400.
    QTest::newRow("300 to 2400 on quarters") << 300 << 2400 << 4 << "r32 r16 r8";
    // A free stretch is not joined into one long rest; each beat gets its own.
    QTest::newRow("whole bar on quarters") << 0 << 9600 << 4 << "r4 r4 r4 r4";
    // The first rest goes from 1200 to 2400, the next from there to the half-note line at 4800.
    QTest::newRow("half grid from an eighth") << 1200 << 4800 << 2 << "r8 r4";
    QTest::newRow("nothing to fill") << 2400 << 2400 << 4 << "";
}

void TestVoiceEdit::fillWithRests()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, beat);
    TNotationVoice v;
    TNotationEditRequest r;
    r.beatValue = beat;
    // Passed as a variable because the call moves it along.
    int tick = from;
    v.fillWithRests(r, to, tick, false, 0);
    QTEST(words(v), "rests");
    // The tick ends at the target. When there is nothing to fill it stays where it was.
    QCOMPARE(tick, std::max(from, to));
    // The index moves on with each rest, so the request points behind the last one and a following
    // insertion goes there.
    QCOMPARE(r.index, v.count());
}

void TestVoiceEdit::refusals_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("fixedIndex");
    QTest::addColumn<QString>("message");
    const QString start = QStringLiteral("The selected rhythmic value will not fit in the bar at this position.\n");
    // The half note would run from 7200 to 12000, past the bar's end at 9600.
    QTest::newRow("half at beat 4") << "4 4 4 4" << 3 << 2 << 0 << -1
                                    << start + "The bar may have been shortened due to anacrusis.";
    // The half note covers 2400 to 7200 and so would overwrite event 2, which is fixed.
    QTest::newRow("over a fixed note") << "4 4 4 4" << 1 << 2 << 0 << 2
                                       << start + "The bar has fixed notes that cannot be overwritten.";
    // This value is refused without a warning, hence the empty message.
    QTest::newRow("dotted thirty-second") << "4 4 4 4" << 0 << 32 << 1 << -1 << "";
}

void TestVoiceEdit::refusals()
{
    QFETCH(QString, voice);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(int, fixedIndex);
    TNotationVoice v;
    fill(v, voice);
    // An index of -1 means that no event is fixed.
    if (fixedIndex >= 0)
        v.event(fixedIndex)->editable = false;
    TNotationEditRequest r = request(index, value, v.event(index)->offset);
    QFETCH(int, dots);
    r.dots = dots;
    QVERIFY(!v.insertEvent(r));
    // A refused insertion must leave the voice exactly as it was.
    QCOMPARE(words(v), voice);
    QFETCH(QString, message);
    if (message.isEmpty()) {
        QVERIFY(warnings.isEmpty());
    } else {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().title, QStringLiteral("Notation editor"));
        QCOMPARE(warnings.first().text, message);
    }
}

void TestVoiceEdit::entry_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("result");
    QTest::newRow("half over two quarters") << "4 4 4 4" << 0 << 2 << 11 << "2 4 4";
    // The quarter gives way to an eighth, and the 1200 ticks left over become a rest, so the later
    // notes keep their place.
    QTest::newRow("eighth leaves a rest") << "4 4 4 4" << 1 << 8 << 11 << "4 8 r8 4 4";
    // The dotted quarter and the eighth, 3600 + 1200 ticks, are just the length of the half note,
    // so nothing is left to fill.
    QTest::newRow("half over dotted quarter fills") << "4. 8 2" << 0 << 2 << 11 << "2 2";
    // With 64 added to the options, what is left of the dotted half, 7200 - 4800 = 2400 ticks,
    // stays as a note and not as a rest.
    QTest::newRow("split keeps the remainder") << "2. 4" << 0 << 2 << 11 + 64 << "2 4 4";
    QTest::newRow("append to an empty voice") << "" << 0 << 4 << 11 << "4";
    // The voice already holds this very note, and with 16 added to the options entering it again
    // removes the event. The bar is then left one quarter short.
    QTest::newRow("same note with delete") << "4 4 4 4" << 0 << 4 << 11 + 16 << "4 4 4";
}

void TestVoiceEdit::entry()
{
    QFETCH(QString, voice);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(int, options);
    TNotationVoice v;
    fill(v, voice, Cn, 5);
    // An index equal to the number of events appends. No event exists there to take an offset
    // from, so 0 is used.
    TNotationEditRequest r = request(index, value, index < v.count() ? v.event(index)->offset : 0, options);
    QVERIFY(v.insertEvent(r));
    QTEST(words(v), "result");
    QVERIFY(warnings.isEmpty());
    int tick = 0;
    for (int i = 0; i < v.count(); ++i) {
        // After any edit the events have to follow each other without a gap or an overlap.
        QCOMPARE(v.event(i)->offset, tick);
        tick += v.event(i)->durationTicks(true);
    }
}

// A tuplet entered note by note: the first note opens it with rests of its
// kind in the tuplet's time; the others fill those rests.
void TestVoiceEdit::tupletEntry_data()
{
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("barLength");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("opened");
    // Three eighths in the time of two fill 2 x 1200 = 2400 ticks, so the tuplet replaces just the
    // first quarter.
    QTest::newRow("triplet quavers") << "4 4 4 4" << 9600 << 8 << 3 << 2 << "8 r8 r8 4 4 4";
    QTest::newRow("quintuplet semiquavers") << "4 4 4 4" << 9600 << 16 << 5 << 4 << "16 r16 r16 r16 r16 4 4 4";
    QTest::newRow("septuplet semiquavers") << "4 4 4 4" << 9600 << 16 << 7 << 4 << "16 r16 r16 r16 r16 r16 r16 4 4 4";
    // Here the tuplet is slower than plain eighths: two in the time of three take 3 x 1200 = 3600
    // ticks, one dotted quarter of the 6/8 bar.
    QTest::newRow("duplet quavers in 6/8") << "4. 4." << 7200 << 8 << 2 << 3 << "8 r8 4.";
}

void TestVoiceEdit::tupletEntry()
{
    QFETCH(QString, voice);
    QFETCH(int, barLength);
    QFETCH(int, value);
    QFETCH(int, left);
    QFETCH(int, right);
    TNotationVoice v;
    fill(v, voice, Cn, 5);
    // The length of the whole tuplet is the plain value times the right-hand number.
    const int span = durationTicks(value, 0, NOTATION_WHOLE_TICKS) * right;
    for (int i = 0; i < left; ++i) {
        // The start is read from the voice on each turn, because the first insertion moves event 1
        // and those after it into the tuplet's span.
        TNotationEditRequest r = request(i, value, v.event(i)->offset);
        r.barLength = barLength;
        r.tupletBase = value;
        r.tupletLeft = left;
        r.tupletRight = right;
        QVERIFY2(v.insertEvent(r), qPrintable(QString::number(i)));
        if (i == 0)
            QTEST(words(v), "opened");
        for (int k = 0; k < left; ++k) {
            const TNotationEvent* e = v.event(k);
            QCOMPARE(e->duration, value);
            // Events up to i have been entered; those behind are still the rests that opened the
            // tuplet.
            QCOMPARE(e->rest, k > i);
            QCOMPARE(e->tupletLeft, left);
            QCOMPARE(e->tupletRight, right);
            // A tuplet of two has a start and an end but no middle.
            QCOMPARE(int(e->tupletPosition), int(k == 0 ? ntpStart : k == left - 1 ? ntpEnd : ntpMiddle));
        }
        // The music after the tuplet keeps its place, the bar its length.
        QCOMPARE(v.event(left)->offset, span);
        QCOMPARE(v.length(), barLength);
    }
    QVERIFY(warnings.isEmpty());
}

void TestVoiceEdit::chordFlag()
{
    TNotationVoice v;
    fill(v, "4 4 4 4", Cn, 5);
    TNotationEditRequest r = request(1, 4, 2400);
    // With the chord flag the note joins the event at that index and does not replace it. The same
    // request sent again takes the note out.
    r.chord = true;
    r.noteName = En;
    QVERIFY(v.insertEvent(r));
    QCOMPARE(v.event(1)->noteCount(), 2);
    // Set again before reuse, as an edit may move the index of the request it is given.
    r.index = 1;
    QVERIFY(v.insertEvent(r));
    QCOMPARE(v.event(1)->noteCount(), 1);
    QCOMPARE(v.event(1)->note(0)->name, Cn);
    QCOMPARE(words(v), QStringLiteral("4 4 4 4"));
}

// A chord whose first note is given (not editable), as growing chord sequences show it; the
// measure enters one click at tick 0.
void TestVoiceEdit::givenNotesStay_data()
{
    QTest::addColumn<bool>("chordMode");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("name");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("after");
    // 3 lies in the same group of five as C, so it is the same letter with another accidental.
    constexpr int Dn = 7, Csharp = 3;
    const int chordDelete = 11 | 16;
    QTest::newRow("removing the given note of a chord") << true << chordDelete << "C E" << Cn << false << "C E";
    QTest::newRow("deleting the given note alone") << true << chordDelete << "C" << Cn << false << "C";
    QTest::newRow("renaming the given note by letter") << true << (11 | 32) << "C E" << Csharp << false << "C E";
    // Without chord mode the entry would replace the whole event, and the given note in it
    // prevents that.
    QTest::newRow("replacing the chord that holds it") << false << 11 << "C E" << Dn << false << "C E";
    // A given note blocks changes to itself, not notes beside it.
    QTest::newRow("adding beside it") << true << chordDelete << "C" << En << true << "C E";
    QTest::newRow("removing an entered note") << true << chordDelete << "C E" << En << true << "C";
}

void TestVoiceEdit::givenNotesStay()
{
    QFETCH(bool, chordMode);
    QFETCH(int, options);
    QFETCH(QString, chord);
    QFETCH(int, name);
    TNotationMeasure m;
    // One whole note fills the bar, so the click at tick 0 has a single event it can meet.
    TNotationEvent* e = m.voice(0)->appendEvent(1, 0, false);
    for (const QString& letter : chord.split(QLatin1Char(' ')))
        e->addNote(letter == QLatin1String("C") ? Cn : En, 5, false);
    e->note(0)->editable = false;
    m.voice(0)->assignTicks();
    TNotationPrompt prompt;
    // The same value as the chord's, so that the entry aims at the chord.
    prompt.duration = 1;
    QTEST(m.enterNote(0, 0, 5, name, prompt, options, chordMode), "changed");
    QStringList notes;
    // Turns each name back into its letter: 2 / 5 = 0 gives C and 12 / 5 = 2 gives E.
    for (int i = 0; i < m.voice(0)->event(0)->noteCount(); ++i)
        notes << QStringLiteral("CDEFGAB").mid(m.voice(0)->event(0)->note(i)->name / 5, 1);
    QTEST(notes.join(QLatin1Char(' ')), "after");
    QCOMPARE(m.voice(0)->count(), 1);
    QVERIFY(!m.voice(0)->event(0)->note(0)->editable);
}

// In a chord C D with the stem up D stands right of the stem; an entry aimed at D finds it there.
void TestVoiceEdit::displacedHeadTargeted()
{
    constexpr int Dn = 7;
    TNotationMeasure m;
    TNotationEvent* e = m.voice(0)->appendEvent(2, 0, false);
    e->addNote(Cn, 5, false);
    e->addNote(Dn, 5, false);
    m.voice(0)->stemDirection = nsdUp;
    m.voice(0)->assignTicks();
    // The heads get their x positions in the layout, so it has to run before entryAllowed() can
    // report the shift.
    m.layoutEvents(false, true, true);
    TNotationPrompt prompt;
    prompt.duration = 2;
    int shift = -1;
    QVERIFY(m.entryAllowed(0, 0, 5, Dn, prompt, 11 | 16, true, &shift));
    QVERIFY(shift > 0);
    // The shift is the x of the head aimed at: D's own offset, and 0 for C, which stands in the
    // normal place.
    QCOMPARE(shift, e->note(1)->head.x);
    QVERIFY(m.entryAllowed(0, 0, 5, Cn, prompt, 11 | 16, true, &shift));
    QCOMPARE(shift, 0);
    // A quarter does not aim at the half notes: it is inserted, not targeted.
    prompt.duration = 4;
    QVERIFY(m.entryAllowed(0, 0, 5, Dn, prompt, 11 | 16, true, &shift));
    QCOMPARE(shift, 0);
}

// A click at a later position of an empty bar (the position of another part's note) fills the
// bar with rests and writes the note at its start.
void TestVoiceEdit::emptyBarStartsAtTheBeginning()
{
    TNotationMeasure m;
    TNotationPrompt prompt;
    prompt.duration = 4;
    QVERIFY(m.enterNote(0, 4800, 5, Cn, prompt, 11, false));
    // The click was at 4800, but the note stands at 0. Rests of 2400 and 4800 ticks then fill the
    // bar up to 9600.
    QCOMPARE(words(*m.voiceAt(0)), QStringLiteral("4 r4 r2"));
    QVERIFY(!m.voiceAt(0)->event(0)->rest);
}

// The palette's tie button ties the entered note to the next one.
void TestVoiceEdit::tieFromThePalette()
{
    TNotationMeasure m;
    TNotationPrompt prompt;
    prompt.duration = 2;
    prompt.showTieHint = true;
    QVERIFY(m.enterNote(0, 0, 5, Cn, prompt, 11, false));
    // Switched off for the second entry, which must neither be tied itself nor undo the tie on the
    // first.
    prompt.showTieHint = false;
    QVERIFY(m.enterNote(0, 4800, 5, Cn, prompt, 11, false));
    QCOMPARE(words(*m.voiceAt(0)), QStringLiteral("2 2"));
    QCOMPARE(m.voiceAt(0)->event(0)->note(0)->tied, 1);
    QCOMPARE(m.voiceAt(0)->event(1)->note(0)->tied, 0);
    // The tie is stored on the note it starts from. The layout works out from it which event sends
    // a tie and which one receives it.
    m.layoutEvents(false, true, true);
    QVERIFY(m.voiceAt(0)->event(0)->hasTies);
    QVERIFY(m.voiceAt(0)->event(1)->receivesTies);
}

void TestVoiceEdit::compare_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("expectedEvents");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("wrong");
    QTest::newRow("same") << "4 4 2" << "4 4 2" << true << 3 << 0 << 0;
    QTest::newRow("one short") << "4 4" << "4 4 2" << false << 3 << 1 << 0;
    // The two eighths against one quarter count as one wrong and one missing event, and the number
    // of expected events rises to 4 although the key has 3.
    QTest::newRow("wrong rhythm") << "4 8 8 2" << "4 4 2" << false << 4 << 1 << 1;
    // Neighbouring rests are compared by their total length, so two quarter rests equal a half
    // rest and count once.
    QTest::newRow("rests merge") << "2 r4 r4" << "2 r2" << true << 2 << 0 << 0;
}

void TestVoiceEdit::compare()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    TNotationVoice a, e;
    fill(a, answer);
    fill(e, expected);
    TNotationCompare options;
    options.options = TNotationCompare::CompareNotes;
    // The comparison writes its counts into the options object, so it has to run before they are
    // read.
    QTEST(a.compare(e, options), "right");
    QTEST(options.expectedEvents, "expectedEvents");
    QTEST(options.missingEvents, "missing");
    QTEST(options.wrongEvents, "wrong");
}

// The answer highlights events 0 and 1, the key 1 and 2: 0 is extra, 2 missed. With colouring
// the answer shows them in the review's tapping colours; without it nothing changes.
void TestVoiceEdit::highlightColours_data()
{
    QTest::addColumn<bool>("byNote");
    QTest::addColumn<bool>("colour");
    QTest::newRow("events, coloured") << false << true;
    QTest::newRow("notes, coloured") << true << true;
    QTest::newRow("events, not coloured") << false << false;
}

void TestVoiceEdit::highlightColours()
{
    QFETCH(bool, byNote);
    QFETCH(bool, colour);
    TNotationVoice answer, key;
    fill(answer, "4 4 4 4");
    fill(key, "4 4 4 4");
    auto mark = [byNote](TNotationVoice& v, int i) {
        // A note or its event can be marked; both are symbols, and the cast gives the two branches
        // one type. There is no selection list here, hence the null pointer below.
        TNotationSymbol* s = byNote ? static_cast<TNotationSymbol*>(v.event(i)->note(0)) : v.event(i);
        s->setSelected(true, true, QColor(Qt::red), nullptr);
    };
    mark(answer, 0);
    mark(answer, 1);
    mark(key, 1);
    mark(key, 2);
    THighlightCompare record;
    record.byNote = byNote;
    record.colour = colour;
    // The highlights differ, so the answer is false. Event 0 is the extra one and event 2 the
    // missing one, while event 1 agrees.
    QVERIFY(!answer.compareHighlights(key, record));
    QCOMPARE(record.highlighted, 2);
    QCOMPARE(record.missing, 1);
    QCOMPARE(record.extra, 1);
    auto symbol = [byNote, &answer](int i) -> TNotationSymbol* {
        return byNote ? static_cast<TNotationSymbol*>(answer.event(i)->note(0)) : answer.event(i);
    };
    const QColor extra = tapResultColour(TTapEnums::Tap_Extra);
    const QColor missed = tapResultColour(TTapEnums::Tap_Early);
    // If the two colours were equal or invalid, the checks below could not tell an extra mark from
    // a missed one.
    QVERIFY(extra.isValid() && missed.isValid() && extra != missed);
    QCOMPARE(symbol(0)->colour, colour ? extra : QColor(Qt::red));
    QCOMPARE(symbol(1)->colour, QColor(Qt::red));
    // Showing a missed mark also selects the symbol in the answer. Without colouring it has to
    // stay unselected in its normal colour.
    QCOMPARE(symbol(2)->selected, colour);
    QCOMPARE(symbol(2)->colour, colour ? missed : symbol(2)->normalColour);
    QVERIFY(!symbol(3)->selected);
}

void TestVoiceEdit::pasteKeepsWhatWorked()
{
    TNotationVoice source, target;
    fill(source, "4 4 2", En, 5);
    fill(target, "r1");
    TNotationEditRequest r = request(0, 4, 0);
    // The pasted notes replace the whole rest and come out as not editable, which the last check
    // of this part looks at.
    QVERIFY(source.pasteInto(&target, r, true));
    QCOMPARE(words(target), QStringLiteral("4 4 2"));
    QCOMPARE(target.event(0)->note(0)->name, En);
    QVERIFY(!target.event(0)->editable);

    // The half note lands at beat 3 of a bar with a fixed quarter at beat 4: it fails, the rest stays.
    TNotationVoice blocked;
    // The two quarters go to 0 and 2400. The half note would need 4800 to 9600, where the fixed
    // quarter stands at 7200.
    fill(blocked, "r2 r4 4");
    blocked.event(2)->editable = false;
    TNotationEditRequest again = request(0, 4, 0);
    QVERIFY(!source.pasteInto(&blocked, again, true));
    QCOMPARE(words(blocked), QStringLiteral("4 4 r4 4"));
    // The part that failed gives a single warning, although two notes went in before it.
    QCOMPARE(warnings.size(), 1);
}

QTEST_MAIN(TestVoiceEdit)
void TestVoiceEdit::beamJoinAndBreak()
{
    TBeamed b(QStringLiteral("8 8 8 8 2"));
    // Automatic beaming joins the four eighths, so there is a beam between events 1 and 2 to take
    // away.
    QCOMPARE(b.style(1, 1, 0), int(TNotationBeam::Full));
    TNotationPrompt prompt;
    // Over a joined pair the preview marks the beam for deleting; leaving puts it back.
    QVERIFY(b.voice()->previewBeamEdit(b.between(1), b.levelY(1, 0), false, &prompt));
    QCOMPARE(b.e(1)->beams[1][0].colourKind, int(TNotationBeam::Deleting));
    prompt.clearBeamNeighbours();
    QCOMPARE(b.e(1)->beams[1][0].colourKind, int(TNotationBeam::Normal));
    // A preview changes the colour alone; the beam is still whole.
    QCOMPARE(b.style(1, 1, 0), int(TNotationBeam::Full));

    QVERIFY(b.voice()->previewBeamEdit(b.between(1), b.levelY(1, 0), false, &prompt));
    // The commit acts on the neighbours that the preview stored in the prompt, so a preview has to
    // come first each time.
    b.voice()->commitBeamJoin(&prompt);
    // Both ends of the beam have to go, on event 1 and on event 2. The beams on either side of the
    // break stay.
    QCOMPARE(b.style(1, 1, 0), int(TNotationBeam::None));
    QCOMPARE(b.style(2, 0, 0), int(TNotationBeam::None));
    QCOMPARE(b.style(0, 1, 0), int(TNotationBeam::Full));
    // The commit also clears the stored pair, so the same edit cannot be carried out twice.
    QVERIFY(!prompt.beamNeighbours[0] && !prompt.beamNeighbours[1]);
    // Manual beams survive a layout without automatic beaming.
    b.layOut(false);
    QCOMPARE(b.style(1, 1, 0), int(TNotationBeam::None));
    QCOMPARE(b.style(2, 1, 0), int(TNotationBeam::Full));

    // Joining again, in the preview's colour first.
    QVERIFY(b.voice()->previewBeamEdit(b.between(1), b.levelY(1, 0), false, &prompt));
    QCOMPARE(b.e(1)->beams[1][0].colourKind, int(TNotationBeam::Prompt));
    b.voice()->commitBeamJoin(&prompt);
    QCOMPARE(b.style(1, 1, 0), int(TNotationBeam::Full));
    // The two events of a joined beam point at each other, and both pointers have to be set.
    QCOMPARE(b.e(1)->beams[1][0].partner, b.e(2));
    QCOMPARE(b.e(2)->beams[0][0].partner, b.e(1));

    // A half note is no beam partner; far from the stems nothing is hit.
    QVERIFY(!b.voice()->previewBeamEdit(b.between(3), b.levelY(3, 0), false, &prompt));
    // 30 above the beam is five levels away, so the point meets none, although x is right.
    QVERIFY(!b.voice()->previewBeamEdit(b.between(1), b.levelY(1, 0) - 30, false, &prompt));
}

void TestVoiceEdit::beamLevels()
{
    TBeamed b(QStringLiteral("16 16 16 16 4 4 4"));
    // At the second level the sixteenths are joined in pairs, 0 with 1 and 2 with 3, with no beam
    // between events 1 and 2.
    QCOMPARE(b.style(0, 1, 1), int(TNotationBeam::Full));
    QCOMPARE(b.style(1, 1, 1), int(TNotationBeam::None));
    TNotationPrompt prompt;
    // Between two stems at the second level only that beam goes.
    QVERIFY(b.voice()->previewBeamEdit(b.between(0), b.levelY(0, 1), true, &prompt));
    QCOMPARE(b.e(0)->beams[1][1].colourKind, int(TNotationBeam::Deleting));
    // The breaking mode, chosen by true in the preview, has its own commit. It removes one level
    // and leaves the primary beam whole.
    b.voice()->commitBeamBreak(&prompt);
    QCOMPARE(b.style(0, 1, 1), int(TNotationBeam::None));
    QCOMPARE(b.style(1, 0, 1), int(TNotationBeam::None));
    QCOMPARE(b.style(0, 1, 0), int(TNotationBeam::Full));

    // Next to a stem the level's stub is toggled.
    QVERIFY(b.voice()->previewBeamEdit(b.stemX(0) + 3, b.levelY(0, 1), true, &prompt));
    b.voice()->commitBeamBreak(&prompt);
    // Clicking 3 to the right of the stem, not midway, turns the missing beam into a stub on that
    // one event.
    QCOMPARE(b.style(0, 1, 1), int(TNotationBeam::Broken));

    // Breaking the primary beam takes the secondary beams with it.
    QVERIFY(b.voice()->previewBeamEdit(b.between(2), b.levelY(2, 0), true, &prompt));
    b.voice()->commitBeamBreak(&prompt);
    // A secondary beam cannot stay without the primary one, so both levels go, at both ends.
    QCOMPARE(b.style(2, 1, 0), int(TNotationBeam::None));
    QCOMPARE(b.style(2, 1, 1), int(TNotationBeam::None));
    QCOMPARE(b.style(3, 0, 1), int(TNotationBeam::None));

    // Joined again in the easy mode, the secondary beams are laid out anew.
    QVERIFY(b.voice()->previewBeamEdit(b.between(2), b.levelY(2, 0), false, &prompt));
    b.voice()->commitBeamJoin(&prompt);
    QCOMPARE(b.style(2, 1, 0), int(TNotationBeam::Full));
    QCOMPARE(b.style(2, 1, 1), int(TNotationBeam::Full));
    // The new layout covers the whole group: the stub made by hand at event 0 is replaced by a
    // full beam.
    QCOMPARE(b.style(0, 1, 1), int(TNotationBeam::Full));
}

#include "tst_voiceedit.moc"
