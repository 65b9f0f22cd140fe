/*
 * Tests a chord drill from level storage to the answer window. Most tests build a Rig, which joins
 * one drill to one level, seed the random generator, call generateQuestion() and read the drill's
 * fields. For marking, rightChords() gives the expected chords, a test alters them, answer() turns
 * them into a notation part, and isAnswerCorrect() fills the counters that are compared. The
 * storage tests share one Firebird database, which initTestCase() builds before they run. The
 * window test puts a fake MIDI system and a manual clock in place, then clicks on the real form.
 */
#include <QtTest>

#include <QLabel>
#include <QSpinBox>
#include <QSqlQuery>
#include <QToolButton>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/drillbuttonbox.h"
#include "drills/topiclevelbatch.h"
#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "notation/system.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "theory/timesig.h"
#include "topics/chords/scluchodrill.h"
#include "topics/chords/scluchodrillform.h"
#include "topics/chords/sclucholevel.h"
#include "topics/chords/sclucholeveleditor.h"
#include "topics/chords/scluchotopic.h"
#include "topics/chords/schorectopic.h"
#include "widgets/forms.h"

using NN = TNoteNameClass;

namespace {

// One drill with one level, both living in the Rig. The drill's list holds only a pointer to the
// level member, so ownsTopicLevels is turned off before the level is added. currentLevel 0 then
// selects that single entry.
struct Rig {
    TSCluChoDrill drill{&cluChoTopic()};
    TSCluChoLevel level;
    explicit Rig(int chords)
    {
        level.chords = chords;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(&level);
        drill.currentLevel = 0;
    }
    // The answer part: the starting note, then the given chords, one a measure.
    void answer(const QList<QList<TPitch>> &chords)
    {
        // The list starts as a copy of the question's starting note, and each chord is added
        // behind it. The measures of the finished part are therefore the starting note in measure
        // 0 and chord n in measure n.
        TMidiPlayNoteList notes = drill.startingNote;
        for (const QList<TPitch> &c : chords)
            notes.appendChord(c, 1);
        TNotationScore score;
        TNotationPart *part = score.insertPart(-1);
        part->setPlayNotesInTime(notes, TTimeSigClass::ts44, 0, 0, true);
        // The score is local and is gone when this method returns, so the drill is given a clone
        // of the part to keep.
        drill.answerPart.reset(part->clone(true));
    }
    QList<QList<TPitch>> rightChords() const
    {
        QList<QList<TPitch>> out;
        // The drill numbers its chords from 1, but the returned list counts from 0, so chord 2 is
        // found at index 1.
        for (int i = 1; i <= drill.chordCount; ++i)
            out << drill.chordPitchesOf(i);
        return out;
    }
};

// Counts the notes of one block in a flat note list. Notes with duration 0 belong to the same
// block as the note after them, and a note with another duration closes it. Durations 1, 0, 1, 0,
// 0, 1 give one note for chord 0, two for chord 1 and three for chord 2. A chord number past the
// end gives 0.
int chordNoteCount(const TMidiPlayNoteList &list, int chord)
{
    // chord 0 is the starting note; every block ends with a duration-1 note
    int index = 0, count = 0;
    for (const TMidiPlayNote &n : list) {
        if (index == chord)
            ++count;
        if (n.duration != 0)
            ++index;
    }
    return count;
}

} // namespace

// Qt runs the slots in the order they are declared, and two pairs depend on it:
// savedLevelWritesFirstNoteGoneZero() removes its row before suppliedLevels() reads the table, and
// editor() makes the screenshots folder that window() saves into.
class TestCluCho : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void check();
    void savedLevelWritesFirstNoteGoneZero();
    void suppliedLevels();
    void editor();
    void grownChords();
    void rangeEdge();
    void oneChord();
    void marking();
    void window();

private:
    TFirebirdFixture fx;
};

void TestCluCho::initTestCase()
{
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
}

void TestCluCho::check()
{
    TSCluChoLevel level;
    // A fresh level has no chord count and must be refused; setDefaults() alone has to make it
    // acceptable.
    QCOMPARE(level.chords, 0);
    QCOMPARE(level.check(), QStringLiteral("You haven't selected the number of chords!"));
    level.setDefaults();
    QCOMPARE(level.chords, 3);
    QCOMPARE(level.check(), QString());
}

void TestCluCho::savedLevelWritesFirstNoteGoneZero()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000011, 15, 214, 'Test')"));
    // The row starts with FIRST_NOTE_GONE at 1, so the 0 read back at the end can only come from
    // the save.
    QVERIFY(q.exec("INSERT INTO S_CLUCHO (LEVEL_DEF_NUM, CHORDS, FIRST_NOTE_GONE) VALUES (1000011, 2, 1)"));
    TSCluChoLevel level;
    level.setTopic(&cluChoTopic());
    level.levelNum = 1000011;
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(1000011, 214, QStringLiteral("S_CLUCHO"));
    // The batch has to be told of the level and fetched before read() can take its values from it;
    // the && stops read() from running after a failed fetch.
    QVERIFY2(batch.fetch(r, false) && level.read(r, batch, QStringLiteral("S_CLUCHO"), TPitchRange()), qPrintable(r.text()));
    QCOMPARE(level.chords, 2);
    level.chords = 4;
    // The chord count was assigned directly to the field, so the test marks the row as modified
    // itself.
    level.rowModified = true;
    QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_CLUCHO")), qPrintable(r.text()));
    QVERIFY(q.exec("select CHORDS, FIRST_NOTE_GONE from S_CLUCHO where LEVEL_DEF_NUM = 1000011") && q.next());
    QCOMPARE(q.value(0).toInt(), 4);
    QCOMPARE(q.value(1).toInt(), 0);
    // suppliedLevels() picks rows by topic and syllabus with no limit on the level number. If this
    // level stayed, it would add a fifth count there.
    QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM = 1000011"));
}

void TestCluCho::suppliedLevels()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select l.LEVEL_DEF_NUM, s.CHORDS from G_LEVEL l join S_CLUCHO s on s.LEVEL_DEF_NUM = l.LEVEL_DEF_NUM "
                   "where l.TOPIC_NUM = 214 and l.SYLLABUS_NUM = 15 order by l.LEVEL_SEQ_NUM"));
    QList<int> counts;
    while (q.next()) {
        // Only the chord count is taken from the row; the level itself is built by the Rig and not
        // read through a batch.
        Rig rig(q.value(1).toInt());
        QCOMPARE(rig.level.check(), QString());
        TTaskResult generation;
        QVERIFY2(rig.drill.checkQuestionGeneration(generation, cluChoTopic().topicName), qPrintable(generation.text()));
        counts << rig.level.chords;
    }
    // Compares the order as well as the values: by LEVEL_SEQ_NUM the supplied levels go from one
    // chord to four. An empty query result fails here too, though the loop would have checked
    // nothing.
    QCOMPARE(counts, (QList<int>{1, 2, 3, 4}));
}

void TestCluCho::editor()
{
    Rig rig(2);
    TSCluChoLevelEditor editor;
    editor.setLevel(&rig.drill);
    editor.readLevel();
    // The spin box is found by its object name, so renaming it in the form breaks this test.
    auto *spin = editor.findChild<QSpinBox *>(QStringLiteral("num_chords"));
    QVERIFY(spin);
    QCOMPARE(spin->value(), 2);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 4);
    spin->setValue(4);
    editor.writeLevel();
    QCOMPARE(rig.level.chords, 4);
    // Saving a picture does not create missing folders, so the folder is made first.
    QDir().mkpath(QStringLiteral("screenshots"));
    editor.show();
    QVERIFY(editor.grab().save(QStringLiteral("screenshots/clucho_editor.png")));
}

// Many seeded questions of four chords keep every rule of the generator.
void TestCluCho::grownChords()
{
    Rig rig(4);
    const int low = TPitch(NN::nnA, 4).midiNote(), high = TPitch(NN::nnG, 6).midiNote();
    for (quint32 seed = 1; seed <= 500; ++seed) {
        // Seeding with the loop number makes a failing question repeatable.
        seedRandom(seed);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        const TSCluChoDrill &d = rig.drill;
        QCOMPARE(d.chordPitches.size(), 4);
        QCOMPARE(d.chordPitches.first().octave, 5);
        // Block 0 is the starting note and is skipped; notesPerChord counts from 0, hence c - 1.
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(chordNoteCount(d.expectedNotes, c), TSCluChoDrill::notesPerChord[c - 1]);
        for (const QList<TPitch> &chord : {d.chordPitches, d.fourthChordPitches}) {
            QSet<int> letters;
            for (const TPitch &p : chord) {
                // This band is a semitone wider at each end than A 4 to G 6. The check on the next
                // line is the tighter one: as rangeEdge() shows, it turns down G sharp 6 and A
                // flat 4.
                QVERIFY2(p.midiNote() >= low - 1 && p.midiNote() <= high + 1, qPrintable(p.text()));
                QVERIFY(!TSCluChoDrill::aboveRange(p) && !TSCluChoDrill::belowRange(p));
                QVERIFY(!isDoubleAccidental(p.noteName));
                // Letter and octave are packed into one number: letter 3 in octave 5 gives 305. F
                // and F sharp of the same octave give the same number, so the set ends up smaller
                // than the chord and the comparison below fails.
                letters << noteNameLetter(p.noteName) * 100 + p.octave;
            }
            QCOMPARE(letters.size(), chord.size());
        }
        // The fourth chord keeps the note names of chordPitches in the same order. Exactly two of
        // its notes move, each by one octave up or down.
        int moved = 0;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d.fourthChordPitches.at(i).noteName, d.chordPitches.at(i).noteName);
            const int shift = d.fourthChordPitches.at(i).octave - d.chordPitches.at(i).octave;
            QVERIFY(qAbs(shift) <= 1);
            moved += shift != 0;
        }
        QCOMPARE(moved, 2);
        QCOMPARE(d.questionNotes.toPlayString(), d.expectedNotes.toPlayString());
    }
}

void TestCluCho::rangeEdge()
{
    const TPitch f6(NN::nnF, 6);
    QList<TPitch> candidates;
    const QList<TPitch> chord{f6};
    // From F 6 a major second up is G 6, the top of the range, and a perfect fourth up is B flat
    // 6, which lies above it. Only the G may reach the candidates.
    for (int interval : {TIntervalNameClass::intMaj2, TIntervalNameClass::intPer4}) {
        const TPitch up = pitchAtInterval(f6, interval, TDirectionClass::dirUp);
        if (!TSCluChoDrill::aboveRange(up))
            TSCluChoDrill::offerCandidate(candidates, chord, up);
    }
    QCOMPARE(candidates.size(), 1);
    QCOMPARE(candidates.first(), TPitch(NN::nnG, 6));
    // The limits go by spelling at the edges: G flat and G are inside at the top but G sharp is
    // not, and at the bottom A is inside but A flat is not.
    QVERIFY(!TSCluChoDrill::aboveRange(TPitch(NN::nnGfl, 6)));
    QVERIFY(TSCluChoDrill::aboveRange(TPitch(NN::nnGsh, 6)));
    QVERIFY(TSCluChoDrill::belowRange(TPitch(NN::nnAfl, 4)));
    QVERIFY(!TSCluChoDrill::belowRange(TPitch(NN::nnA, 4)));
    // A note of a letter already sounding in its octave is never offered.
    TSCluChoDrill::offerCandidate(candidates, chord, TPitch(NN::nnFsh, 6));
    QCOMPARE(candidates.size(), 1);
}

void TestCluCho::oneChord()
{
    Rig rig(1);
    seedRandom(3);
    QCOMPARE(rig.drill.generateQuestion(), QString());
    // One starting note and the two notes of chord 1.
    QCOMPARE(rig.drill.expectedNotes.size(), 3);
    QCOMPARE(chordNoteCount(rig.drill.expectedNotes, 1), 2);
}

void TestCluCho::marking()
{
    Rig rig(4);
    seedRandom(9);
    QCOMPARE(rig.drill.generateQuestion(), QString());
    rig.answer(rig.rightChords());
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
    // The marks cover the notes of the four chords, 13 in all. The starting note in its own
    // measure is not marked, which is why answerNotes holds 14.
    QCOMPARE(rig.drill.complexExpected, 13);
    QCOMPARE(rig.drill.complexCorrect, 13);
    QCOMPARE(rig.drill.complexIncorrect, 0);
    QCOMPARE(rig.drill.answerNotes.size(), 14);

    // One extra note in chord 2.
    QList<QList<TPitch>> extra = rig.rightChords();
    // C 4 lies below the range the generator keeps to, so it cannot already be in the chord.
    extra[1].append(TPitch(NN::nnC, 4));
    rig.answer(extra);
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    // The wrong note raises the expected total as well: 13 right and 1 wrong make 14.
    QCOMPARE(rig.drill.complexExpected, 14);
    QCOMPARE(rig.drill.complexCorrect, 13);
    QCOMPARE(rig.drill.complexIncorrect, 1);

    // Enharmonic spellings are the same notes.
    QList<QList<TPitch>> respelled = rig.rightChords();
    for (QList<TPitch> &chord : respelled)
        for (TPitch &p : chord) {
            // Names without an enharmonic partner, or whose partner has a double accidental, are
            // left alone. The others are rebuilt from the same MIDI number, so the sounding pitch
            // does not change.
            const TNoteName other = enharmonicNoteName(p.noteName);
            if (other != NN::nnNone && !isDoubleAccidental(other)) {
                TPitch q;
                q.setFromMidi(p.midiNote(), noteNameAccidental(p.noteName) <= 0);
                p = q;
            }
        }
    rig.answer(respelled);
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());

    // Only the starting note in every chord.
    rig.answer({{}, {}, {}, {}});
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(rig.drill.complexExpected, 13);
}

void TestCluCho::window()
{
    TManualClock clock;
    // The existing instances are released before the factory is set, so the audio system asked for
    // next starts out with the fake MIDI system. The fake and the player share one clock.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TMidiSystem::setFactory([&clock] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
    TAudioSystem::instance()->midiPlay()->setManualClock(&clock);
    TAudioSystem::instance()->openMidiOutput(nullptr);
    Rig rig(4);
    rig.drill.replayLimit[0] = 3;
    seedRandom(5);
    TSCluChoDrillForm form(&rig.drill, nullptr);
    TTaskResult r;
    QVERIFY(form.startQuestion(r));
    // Stopped so that playback does not start by itself while the test handles events.
    form.playTimer.stop();
    TNotation *score = form.notation();
    QCOMPARE(score->partCount(), 1);
    TNotationPart *part = score->partAt(0);
    // Measures count from 0: the starting note and four chords make five, so measure 4 is the
    // last.
    QVERIFY(part->measureAt(4));
    QVERIFY(!part->measureAt(5));
    // Each measure opens with one given note. Only the one in chord 4 can be edited, as that is
    // the chord in which notes may have moved by an octave.
    for (int i = 0; i <= 4; ++i) {
        const TNotationEvent *e = part->measureAt(i)->voiceAt(0)->event(0);
        QCOMPARE(e->noteCount(), 1);
        QCOMPARE(e->note(0)->editable, i == 4);
    }
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("instructions"))->text(), QStringLiteral("Enter the chords."));
    form.resize(760, 420);
    form.show();
    QCoreApplication::processEvents();
    QVERIFY(form.grab().save(QStringLiteral("screenshots/clucho_window.png")));

    // The given note stays in its chord: a click on it (with its sign picked on the palette)
    // neither deletes nor renames it; a click a third above adds to the chord, a second click
    // there takes the added note out again.
    auto given = [part] { return part->measureAt(0)->voiceAt(0)->event(0); };
    // The name is kept as a plain number to compare with after each click. given() looks the event
    // up again on every call, so no event pointer is held across an edit.
    const int givenName = given()->note(0)->name;
    static const char *const signs[] = {"btnDblFlat", "btnFlat", "btnNatural", "btnSharp", "btnDblSharp"};
    // The remainder by 5 is the accidental and indexes signs: 0 is a double flat, 2 a natural, 4 a
    // double sharp. A natural needs no click on the palette.
    if (givenName % 5 != 2) {
        QToolButton *sign = form.notePalette()->button(QLatin1String(signs[givenName % 5]));
        QVERIFY(sign && sign->isEnabled());
        sign->click();
    }
    const TNotationBar *bar = score->barAt(0);
    // The offsets of system, bar and division are added in unzoomed units and zoomed once at the
    // end. y0 stays unzoomed so that 10 units can be taken off it before zooming.
    const int x = score->zoomed(bar->owner->x + bar->x + given()->division->x);
    const int y0 = bar->owner->y + bar->measure(0)->y + given()->note(0)->linePosition;
    score->clickAt(x, score->zoomed(y0));
    QCOMPARE(part->measureAt(0)->voiceAt(0)->count(), 1);
    QCOMPARE(given()->noteCount(), 1);
    QCOMPARE(given()->note(0)->name, givenName);
    // y grows downwards, so taking off 10 units moves up a third, which makes 5 units for each
    // step of the staff.
    score->clickAt(x, score->zoomed(y0 - 10));
    QCOMPARE(given()->noteCount(), 2);
    // Clicks the given note again now that the chord holds a second note; neither of the two may
    // go.
    score->clickAt(x, score->zoomed(y0));
    QCOMPARE(given()->noteCount(), 2);
    QCOMPARE(given()->note(0)->name, givenName);
    QVERIFY(!given()->note(0)->editable);
    score->clickAt(x, score->zoomed(y0 - 10));
    QCOMPARE(given()->noteCount(), 1);
    QCOMPARE(given()->note(0)->name, givenName);

    // An untouched staff: each starting note right, each added note missing.
    form.drillButtons()->button(TDrillButtonBox::Submit)->click();
    // The click on Submit must have stored the part, because isAnswerCorrect() marks answerPart.
    QVERIFY(rig.drill.answerPart);
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    // chord 4 may have moved the starting note
    QVERIFY(rig.drill.complexCorrect == 3 || rig.drill.complexCorrect == 4);
    QCOMPARE(rig.drill.complexExpected, 13);
}

QTEST_MAIN(TestCluCho)
#include "tst_clucho.moc"
