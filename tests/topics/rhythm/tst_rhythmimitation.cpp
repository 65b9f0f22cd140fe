/*
 * Checks the rhythm imitation topic from level settings to a scored answer: question generation,
 * expected taps and tolerance, scoring, the drill window, the review page, the level editor and
 * the supplied levels. Most tests add a rhythm row to a one-level drill, seed the random
 * generator, generate a question and then look at the drill's public state. The window tests put a
 * hand-driven clock behind both playback and input stamps, so seconds of music run under test
 * control. That clock belongs to a local rig and is detached again at the end of those tests. The
 * database fixture is filled once, before the first test.
 */
#include <QtTest>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "drills/inputclock.h"
#include "drills/tapinput.h"
#include "leveleditors/leveleditorrhythm.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/testtranslator.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/srhyimidrill.h"
#include "topics/rhythm/srhyimidrillform.h"
#include "topics/rhythm/srhyimilevel.h"
#include "topics/rhythm/srhyimileveleditor.h"

namespace {

const TDuration crotchet(4), minim(2), quaver(8), semiquaver(16);

// Wires a drill to a single level, so that tests can edit the level's rhythm rows and then
// generate. The level is the only entry in topicLevels, and currentLevel 0 selects it. Rows have
// to be added before next() is called, because a level without time signatures makes generation
// fail.
struct DrillWithLevel {
    DrillWithLevel() : drill(&rhyImiTopic())
    {
        level = new TSRhyImiLevel(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Generates a fresh question in the drill and returns the error text, which is empty on
    // success. The outcome depends on the random state, so callers that need a repeatable question
    // call seedRandom() first.
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSRhyImiDrill drill;
    TSRhyImiLevel *level;
};

// Delivers a space key press synchronously, so the widget has handled it when this returns. The
// stamp is independent of the current clock time, which lets a test deliver a press later than the
// moment it claims to have happened. No key release is sent.
void pressSpace(QWidget *target, qint64 stamp, bool autoRepeat = false)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
    press.setTimestamp(ulong(stamp));
    QCoreApplication::sendEvent(target, &press);
}

// A mouse press stamped on the test's clock (QTest's own stamps count from elsewhere).
void pressMouse(QWidget *target, qint64 stamp)
{
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    // The press reports the left button as held, while the release below reports no held button,
    // as Qt does for a real click. Both carry the same stamp.
    QMouseEvent press(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre.toPoint()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(ulong(stamp));
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre.toPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(ulong(stamp));
    QCoreApplication::sendEvent(target, &release);
}

// Counts only the notes that sound, so that rests in the play list do not add to the number of
// taps a test expects.
int soundingNotes(const TMidiPlayNoteList &notes)
{
    int n = 0;
    for (const TMidiPlayNote &note : notes)
        n += note.isSounding() ? 1 : 0;
    return n;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data supplies the
// rows for the slot of the same name without that ending, which then runs once per row.
class TestRhythmImitation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelCheck();
    void staffFollowsPlaying_data();
    void staffFollowsPlaying();
    void beatsTakeRhythmAccent_data();
    void beatsTakeRhythmAccent();
    void expectedTapsAndTolerance();
    void unknownAccuracy();
    void extraTapIsIncorrect();
    void assessorKeepsEqualValues();
    void windowFlow();
    void windowIgnoresAbortAndRepeats();
    void languageChange();
    void reviewWidth();
    void editorShowsAccuracy();
    void suppliedLevels();

private:
    TFirebirdFixture fx;
};

// Creates the database before loading rhythm data and drums from it. A failed check here stops the
// whole run, since Qt Test skips the test functions when initTestCase() fails.
void TestRhythmImitation::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TTaskResult r;
    QVERIFY2(loadMidiDrums(r, fx.database()), qPrintable(r.text()));
}

// A level without rows is refused with a message; one 4/4 row with one duration is enough to pass,
// which check() reports as an empty string.
void TestRhythmImitation::levelCheck()
{
    TSRhyImiLevel level;
    QCOMPARE(level.check(), QStringLiteral("You must select at least one time signature!"));
    addRhythmRow(level.rhythm, TTimeSigClass::ts44, {crotchet}, true, false);
    QCOMPARE(level.check(), QString());
}

void TestRhythmImitation::staffFollowsPlaying_data()
{
    QTest::addColumn<bool>("melodic");
    QTest::newRow("percussive") << false;
    QTest::newRow("melodic") << true;
}

// The last two arguments of addRhythmRow() switch percussive and melodic playing, and exactly one
// of them is on in each data row. Ten seeds are tried because one question could have the right
// staff by chance. Percussive questions need one line and the percussion clef, melodic ones five
// lines and some other clef.
void TestRhythmImitation::staffFollowsPlaying()
{
    QFETCH(bool, melodic);
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts34, {crotchet, minim, quaver}, !melodic, melodic);
    for (quint32 seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        QCOMPARE(d.drill.question.melodic, melodic);
        QCOMPARE(d.drill.staffLines(), melodic ? 5 : 1);
        if (!melodic)
            QCOMPARE(d.drill.question.clef, int(rhyClefPercussion));
        else
            QVERIFY(d.drill.question.clef != int(rhyClefPercussion));
    }
}

void TestRhythmImitation::beatsTakeRhythmAccent_data()
{
    staffFollowsPlaying_data();
}

// A tapped rhythm is accented as a rhythm ("midi_emph_rhy"), also when it
// is played as a melody.
void TestRhythmImitation::beatsTakeRhythmAccent()
{
    QFETCH(bool, melodic);
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts34, {crotchet, minim, quaver}, !melodic, melodic);
    TProgramSettings *settings = programSettings();
    const int rhy = settings->midi_emph_rhy, mel = settings->midi_emph_mel;
    QString error;
    // Generates the same question under different accent settings. Reseeding with 3 on each call
    // keeps the notes identical, so a difference between the returned lists can only come from the
    // accents. Only the error of the latest call is kept.
    auto velocities = [&](int rhythmAccent, int melodyAccent) {
        settings->midi_emph_rhy = rhythmAccent;
        settings->midi_emph_mel = melodyAccent;
        seedRandom(3);
        error = d.next();
        return musicVelocities(d.drill.questionSmf);
    };
    const QList<int> plain = velocities(0, 0);
    const QList<int> rhythm = velocities(40, 0);
    const QList<int> melody = velocities(0, 25);
    // The settings object is shared by the whole program, so the old values go back before the
    // first check. A failing check returns from the function at once and would otherwise leave the
    // changed accents to later tests.
    settings->midi_emph_rhy = rhy;
    settings->midi_emph_mel = mel;
    QCOMPARE(error, QString());
    QVERIFY(!plain.isEmpty());
    // Equal length shows that the accent changed only loudness and not the number of notes. The
    // expected value is capped at 127, the highest MIDI velocity: a plain 80 becomes 120, while a
    // plain 100 becomes 127 and not 140.
    QCOMPARE(rhythm.size(), plain.size());
    // The first note falls on the first beat of the first bar.
    QCOMPARE(rhythm.first(), qMin(127, plain.first() + 40));
    // The melody accent must have no effect in either data row, even when the rhythm is played as
    // a melody.
    QCOMPARE(melody, plain);
}

// Checks the data a question hands to the tapping code. A 4/4 bar has 1024 ticks, which makes a
// crotchet 256, a quaver 128 and a semiquaver 64. With the half-smallest setting the tolerance is
// half the shortest note in the question, so it varies from seed to seed.
void TestRhythmImitation::expectedTapsAndTolerance()
{
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, quaver, semiquaver},
                                            true, false);
    row->accuracy = TTapEnums::TRhyTap_HalfSmallest;
    // Minimum and maximum are set to the same value to fix the length at three bars; the
    // instruction text and the 3 * 1024 tick limit below depend on it.
    row->numberBar = row->numberBarMax = 3;
    d.drill.drillOptions.drumNumberTap = 39;
    bool sawSemiquaver = false;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        const TDrillTapping &t = d.drill.tapping;
        // Each sounding note of the question asks for one tap, and times count from the first
        // note, so the list begins at 0.
        QCOMPARE(t.correctTimes.size(), soundingNotes(d.drill.question.playNotes));
        QCOMPARE(t.correctTimes.first().time, 0);
        for (const TTapItem &item : t.correctTimes)
            QVERIFY(item.time < 3 * 1024);      // no count-in or metronome click among them
        QCOMPARE(d.drill.instruction,
                 QStringLiteral("Wait for the 3 bar rhythm to finish playing, then tap it back."));
        QCOMPARE(t.ticksPerBar, 1024);
        QCOMPARE(t.firstTapTicksFactor, 1024);
        QCOMPARE(t.allowedErrorTicks, t.shortestNoteTicks / 2);
        // Checks the tolerance with plain numbers as well: a shortest note of 64 ticks gives 32.
        // The flag makes the test fail if none of the 30 seeds produced a semiquaver, in which
        // case this branch would have proved nothing.
        if (t.shortestNoteTicks == 64) {
            sawSemiquaver = true;
            QCOMPARE(t.allowedErrorTicks, 32);
        }
        QVERIFY(!t.waveLeft.isEmpty() || !midiDrums().isEmpty());
    }
    QVERIFY(sawSemiquaver);
}

// Generation reports bad settings as text instead of making a question. An accuracy of 6 is
// rejected by name, and a level whose rows have been cleared gives a different error.
void TestRhythmImitation::unknownAccuracy()
{
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet}, true, false)->accuracy = 6;
    QCOMPARE(d.next(), QStringLiteral("Unknown tapping accuracy."));
    d.level->rhythm.clear();
    QCOMPARE(d.next(), QStringLiteral("TSRhyImiTopic.generateQuestion: No time sigs to choose from."));
}

// Scores three tap lists against one question. The reference t points into the drill, so editing
// t.taps changes what isAnswerCorrect() reads, and no window is needed.
void TestRhythmImitation::extraTapIsIncorrect()
{
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, quaver}, true, false);
    seedRandom(4);
    QCOMPARE(d.next(), QString());
    TDrillTapping &t = d.drill.tapping;
    t.taps = t.correctTimes;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QCOMPARE(d.drill.complexCorrect, t.correctTimes.size());
    // The added tap comes 700 ticks after the last expected one, nearly three crotchets of 256, so
    // it cannot be matched to a note. One surplus tap fails the answer although every expected tap
    // was hit, and it counts as exactly one error.
    t.taps.append(TTapItem(t.correctTimes.last().time + 700, TTapEnums::tkLeft, false));
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.complexIncorrect, 1);
    // With no taps at all the verdict has its own message, and every expected tap is counted as
    // incorrect.
    t.taps.clear();
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("No taps were recorded."));
    QCOMPARE(d.drill.complexIncorrect, t.correctTimes.size());
}

// Follows the expected taps from the drill into the assessor, then checks that writing an equal
// list leaves the stored one alone.
void TestRhythmImitation::assessorKeepsEqualValues()
{
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts24, {crotchet, quaver}, true, false);
    seedRandom(2);
    QCOMPARE(d.next(), QString());
    TDrill::Question q;
    TSRhyImiAssessor a;
    // Filling the question also fills the assessor, which must end up with the same taps and
    // tolerance as the drill.
    QVERIFY(d.drill.fillQuestion(q, &a));
    QCOMPARE(q.submitLabel, QStringLiteral("Tap"));
    QVERIFY(q.needsProgress && q.tapping && q.playSMF && q.metronomeSMF);
    QCOMPARE(q.tapping->allowedErrorTicks, d.drill.tapping.allowedErrorTicks);
    QVERIFY(tapListsEqual(a.correctTimes, d.drill.tapping.correctTimes));
    // A list differing only in results is the same value: the stored one stays.
    QList<TTapItem> marked = a.correctTimes;
    marked[0].result = TTapEnums::Tap_Late;
    a.writeCorrectTimes(marked);
    QCOMPARE(a.correctTimes.first().result, TTapEnums::Tap_Unknown);
    QCOMPARE(a.readProperty("correctTimes").value<QList<TTapItem>>().size(), marked.size());
}

// Plays a whole question through the window: listening, metronome, tapping, automatic submission
// and scoring. The steps depend on clock order, as taps are ignored until the question has
// finished playing.
void TestRhythmImitation::windowFlow()
{
    TRhythmRig rig;
    TInputClock::events().setClock(&rig.clock);
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim}, true, false);
    // Tempo and length are pinned because the times below are worked out from them. At 60 a
    // crotchet lasts one second, so a 4/4 bar lasts four.
    row->tempo = row->tempoMax = 60;
    row->numberBar = row->numberBarMax = 1;
    seedRandom(5);
    QCOMPARE(d.next(), QString());
    TSRhyImiDrillForm form(&d.drill);
    form.show();
    form.setInputConnected(true);
    QSignalSpy ended(&form, &TDrillForm::questionEnded);
    form.showQuestion();
    // Stops the form's own timer, so that playback begins only when the test calls playQuestion().
    form.playTimer.stop();
    QPushButton *tap = form.tapButton();
    QCOMPARE(tap->text(), QStringLiteral("Start"));
    QCOMPARE(form.instructions()->text(),
             QStringLiteral("Wait for the 1 bar rhythm to finish playing, then tap it back."));
    QCOMPARE(form.extraInstructions()->text(), TDrill::tapHint());
    QCOMPARE(form.extraInstructions()->property("style").toString(), QStringLiteral("topicInstructions2"));
    grabToBuildTree(&form, QStringLiteral("rhythm_imitation_window"));

    form.playQuestion();
    QVERIFY(rig.player()->isPlaying());
    // Taps while the question plays never count or submit.
    rig.runTo(1500);
    pressMouse(tap, rig.clock.nowMs());
    pressSpace(tap, rig.clock.nowMs());
    QVERIFY(d.drill.tapping.taps.isEmpty());
    QVERIFY(form.tapsIgnored());
    // One count-in bar and one bar of music at 60: the play ends after 8 s.
    rig.runTo(8200);
    QVERIFY(!form.tapsIgnored());
    QVERIFY(rig.player()->isPlaying());         // the metronome runs
    QCOMPARE(ended.count(), 0);

    // The student starts in the bar that begins 4 s after the metronome.
    const qint64 start = 8200 + 4000;
    rig.runTo(start - 20);
    const QList<TTapItem> expected = d.drill.tapping.correctTimes;
    for (int i = 0; i < expected.size(); ++i) {
        // Converts ticks to milliseconds: at tempo 60 the 256 ticks of a crotchet take 1000 ms, so
        // a tap expected at tick 512 falls 2000 ms after the start.
        const qint64 at = start + expected.at(i).time * 1000 / 256;
        // The clock is moved 30 ms past the tap before the event is sent with its earlier stamp.
        // This imitates a busy event loop: the tap has to be timed by its stamp and not by the
        // moment it is handled. Mouse and keyboard alternate, so both ways in are covered.
        rig.runTo(at + 30);
        if (i % 2)
            pressSpace(tap, at);                 // handled 30 ms after the press
        else
            pressMouse(tap, at);
        if (i == 0)
            QCOMPARE(tap->text(), QStringLiteral("Tap"));
        pressSpace(tap, at + 5, true);           // auto-repeat: not a tap
    }
    QCOMPARE(d.drill.tapping.taps.size(), expected.size());
    // By now the bar is long over, and the window must have submitted the answer by itself and
    // stopped taking taps.
    rig.runTo(start + 12000);
    QCOMPARE(ended.count(), 1);
    QVERIFY(form.tapsIgnored());
    const QString verdict = d.drill.isAnswerCorrect();
    // Lists the merged taps for the failure message, with e for expected and t for tapped,
    // followed by the tick and the result number.
    QString marks;
    for (const TTapItem &item : d.drill.tapping.merged)
        marks += QStringLiteral("%1%2:%3 ").arg(item.question ? "e" : "t").arg(item.time).arg(int(item.result));
    QVERIFY2(verdict.isEmpty(), qPrintable(marks));
    rig.runTo(start + 16000);
    QCOMPARE(ended.count(), 1);                  // submitted once
    // The clock lives in the local rig, so the shared input clock must let go of it before the rig
    // is destroyed.
    TInputClock::events().setClock(nullptr);
}

// Covers the two ways a play is cut short: the user stopping it and a replay. Neither may leave
// the window accepting taps, and a replay must start with an empty tap list.
void TestRhythmImitation::windowIgnoresAbortAndRepeats()
{
    TRhythmRig rig;
    TInputClock::events().setClock(&rig.clock);
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet}, true, false);
    row->tempo = row->tempoMax = 60;
    row->numberBar = row->numberBarMax = 1;
    seedRandom(8);
    QCOMPARE(d.next(), QString());
    TSRhyImiDrillForm form(&d.drill);
    form.show();
    form.setInputConnected(true);
    form.showQuestion();
    form.playTimer.stop();
    form.playQuestion();
    rig.runTo(1000);
    // A play stopped by the user starts no metronome.
    rig.player()->stop();
    // Lets queued events run first, so that a metronome started by a late stop notification would
    // be noticed.
    QCoreApplication::processEvents();
    QVERIFY(!rig.player()->isPlaying());
    QVERIFY(form.tapsIgnored());

    // A replay clears the taps already made.
    form.playQuestion();
    // The second play begins at 1000 ms and takes 8 s, four for the count-in and four for the
    // music. It is therefore over at about 9000, and at 9500 taps count.
    rig.runTo(9500);
    QVERIFY(!form.tapsIgnored());
    pressSpace(form.tapButton(), rig.clock.nowMs());
    QCOMPARE(d.drill.tapping.taps.size(), 1);
    // A limit of -1 must let the replay through and must not show up as a number on the Replay
    // button, which is checked below.
    d.drill.replayLimit[0] = -1;
    form.replayQuestion();
    QVERIFY(d.drill.tapping.taps.isEmpty());
    QCOMPARE(form.tapButton()->text(), QStringLiteral("Start"));
    QVERIFY(form.tapsIgnored());
    QVERIFY(!form.drillButtons()->button(TDrillButtonBox::Replay)->text().contains(QLatin1String("-1")));
    TInputClock::events().setClock(nullptr);
}

// A language change re-applies the instruction of the shown question.
void TestRhythmImitation::languageChange()
{
    TRhythmRig rig;
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim}, true, false);
    row->numberBar = row->numberBarMax = 2;
    seedRandom(1);
    QCOMPARE(d.next(), QString());
    TSRhyImiDrillForm form(&d.drill);
    form.show();
    form.showQuestion();
    form.playTimer.stop();
    const QString text = QStringLiteral("Wait for the 2 bar rhythm to finish playing, then tap it back.");
    QCOMPARE(form.instructions()->text(), text);
    QString shown;
    {
        // The translator exists only inside this block. Once it is gone, the second language
        // change has to bring the English text back. The %1 stays in the translated text, so the
        // bar count 2 must be filled in again after translating.
        TTestTranslator language;
        language.add("TSRhyImiDrill", "Wait for the %1 bar rhythm to finish playing, then tap it back.",
                     QStringLiteral("Warte auf die %1 Takte."));
        TTestTranslator::languageChanged(&form);
        shown = form.instructions()->text();
    }
    TTestTranslator::languageChanged(&form);
    QCOMPARE(shown, QStringLiteral("Warte auf die 2 Takte."));
    QCOMPARE(form.instructions()->text(), text);
}

// Checks that the review page grows for a wider bar and draws the taps in colour. The first pass
// uses 6/8 and the second 9/8.
void TestRhythmImitation::reviewWidth()
{
    QWidget parent;
    int widths[2] = {0, 0};
    const TTimeSig sigs[2] = {TTimeSigClass::ts68, TTimeSigClass::ts98};
    for (int i = 0; i < 2; ++i) {
        DrillWithLevel d;
        addRhythmRow(d.level->rhythm, sigs[i], {TDuration(4, 1), TDuration(8)}, true, false);
        seedRandom(3);
        QCOMPARE(d.next(), QString());
        d.drill.tapping.taps = d.drill.tapping.correctTimes;
        // Scoring fills the merged list of expected and made taps that the review page draws, so
        // it has to come before the page is created.
        d.drill.isAnswerCorrect();
        TResultForm *page = d.drill.createResultWidget(&parent);
        QVERIFY(page);
        page->resize(600, 400);
        const int before = page->width();
        // The second call with the same parent works on the page already there: its width is
        // compared with the 600 set above, and it must still hold one part rather than two. For
        // 9/8 the width becomes 750, and 750 * 100 / 600 gives 125; for 6/8 it stays at 100.
        d.drill.createResultWidget(&parent);
        widths[i] = page->width() * 100 / before;
        QCOMPARE(page->singleNotation()->partCount(), 1);
        // every tap is drawn in its result colour over the rhythm
        QVERIFY(page->singleNotation()->timeScale > 0);
        QVERIFY(!d.drill.tapping.merged.isEmpty());
        page->show();
        page->relayout();
        const QImage shot = page->singleNotation()->grab().toImage();
        // Searches the rendered picture for the colour of the first result. The mask drops the
        // alpha byte, which may differ between the image and the colour, and more than 20 matching
        // pixels are required so that a stray one does not pass.
        const QRgb onTime = d.drill.tapping.merged.first().resultColour().rgb();
        int marked = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                marked += (shot.pixel(x, y) & 0xffffff) == (onTime & 0xffffff);
        QVERIFY2(marked > 20, qPrintable(QString::number(marked)));
        if (i == 1)
            grabToBuildTree(page, QStringLiteral("rhythm_imitation_review"));
    }
    QCOMPARE(widths[0], 100);
    QCOMPARE(widths[1], 125);
}

// Besides the visible options, this checks a round trip: a supplied level is read into the editor
// and written back unchanged by hand, and its three rows and the first row's accuracy must
// survive.
void TestRhythmImitation::editorShowsAccuracy()
{
    TSRhyImiLevelEditor editor;
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QVERIFY(!editor.rhythmEditor()->showAnacrusis());
    QVERIFY(editor.rhythmEditor()->showAccuracy());
    DrillWithLevel d;
    const QString error = readRhythmLevel(fx.database(), 222003, 222, QStringLiteral("S_RHYIMI"), *d.level);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    editor.setLevel(&d.drill);
    editor.readLevel();
    editor.writeLevel();
    QCOMPARE(d.level->rhythm.timeSigItems.count(), 3);
    QCOMPARE(d.level->rhythm.timeSigItems.at(0)->accuracy, 3);
    editor.resize(900, 520);
    editor.show();
    grabToBuildTree(&editor, QStringLiteral("rhythm_imitation_editor"));
}

// Generates questions from every supplied level of the topic, so that a faulty level definition is
// found here. Failure messages name the level, and in the seed loop the seed too, which is enough
// to repeat the case.
void TestRhythmImitation::suppliedLevels()
{
    // The leading :: is needed because this method has the same name as the helper and would hide
    // it.
    const QList<int> levels = ::suppliedLevels(fx.database(), TSRhyImiTopic::TopicNum);
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        DrillWithLevel d;
        QString error = readRhythmLevel(fx.database(), num, 222, QStringLiteral("S_RHYIMI"), *d.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        seedRandom(uint(num));
        error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        TTaskResult r;
        QVERIFY2(d.drill.checkQuestionGeneration(r, QStringLiteral("Rhythm Imitation")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            error = d.next();
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1 seed %2: %3").arg(num).arg(seed).arg(error)));
        }
    }
    // Also checks the topic's position within its group as stored in the database.
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 222"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);
}

// The test class is declared in a .cpp file, so the moc output has to be included here for its
// meta-object to be built.
QTEST_MAIN(TestRhythmImitation)
#include "tst_rhythmimitation.moc"
