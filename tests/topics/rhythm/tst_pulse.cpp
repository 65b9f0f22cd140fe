/*
 * Covers the pulse tapping drill from stored level to finished attempt: level limits, pulse
 * arithmetic, judging of single taps and whole attempts, question generation, and the window
 * driven by a simulated clock. Times are in ticks, with 256 to a crotchet, and the window tests
 * turn milliseconds into ticks through the tempo. Taps enter through the form, are recorded in the
 * drill's tapping data, and are compared there with the expected pulses. A question has to be
 * generated before the form shows it, and the first press after showing starts the playback
 * instead of counting as a tap. Some tests change settings or the input clock shared by the
 * program and put them back before they end.
 */
#include <QtTest>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/random.h"
#include "core/utilities.h"
#include "leveleditors/leveleditorrhythm.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/testtranslator.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "drills/drillbuttonbox.h"
#include "drills/inputclock.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/spultapdrill.h"
#include "topics/rhythm/spultapdrillform.h"
#include "topics/rhythm/spultaplevel.h"
#include "topics/rhythm/spultapleveleditor.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"

namespace {

using T = TTimeSigClass;
using E = TTapEnums;

// Sets up a drill whose current level is an empty one that the test can edit through the level
// pointer. Rows and options changed there take effect at the next generateQuestion.
struct DrillWithLevel {
    DrillWithLevel() : drill(&pulTapTopic())
    {
        level = new TSPulTapLevel(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    TSPulTapDrill drill;
    TSPulTapLevel *level;
};

// An 8-bar 4/4 question's tapping data with the expected pulses.
void prepare4_4(TTappingQuestion &t, int tolerance = 64)
{
    // Old taps and expected times are cleared so that one question object can serve several cases
    // in a row. The 32 pulses are 8 bars of 4, at ticks 0, 256 and so on up to 7936. The default
    // tolerance of 64 is a quarter of a pulse.
    t.correctTimes.clear();
    t.taps.clear();
    t.ticksPerPulse = 256;
    t.ticksPerBar = 1024;
    t.allowedErrorTicks = tolerance;
    for (int i = 0; i < 32; ++i)
        t.correctTimes << TTapItem(i * 256, E::tkLeft, true);
}

// The range is half open: from 8 to 32 taps pulses 8 to 31, which makes 24 taps. The false in each
// item marks it as the user's tap, where the expected pulses carry true.
void tapPulses(TTappingQuestion &t, int from, int to, int shift = 0)
{
    for (int i = from; i < to; ++i)
        t.taps << TTapItem(i * 256 + shift, E::tkLeft, false);
}

// The time stamp is set before the event is sent, since the form times the tap by it. sendEvent
// delivers at once, so the caller can check the drill on the very next line.
void pressSpace(QWidget *target, qint64 stamp, bool autoRepeat = false)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), autoRepeat);
    press.setTimestamp(ulong(stamp));
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

// The slots share one database fixture, and each builds its own drill, so no tapping state passes
// from one test to the next.
class TestPulse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelRow();
    void editorOffersSix();
    void pulses_data();
    void pulses();
    void classifyTap_data();
    void classifyTap();
    void assessment();
    void unhandledAccuracy();
    void generation();
    void beatsTakeRhythmAccent_data();
    void beatsTakeRhythmAccent();
    void window();
    void languageChange();
    void stampedKeys();
    void suppliedLevels();

private:
    TFirebirdFixture fx;
};

void TestPulse::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TTaskResult r;
    // The drum list is loaded here as well, because several tests take its first entry as the tap
    // drum.
    QVERIFY2(loadMidiDrums(r, fx.database()), qPrintable(r.text()));
}

void TestPulse::levelRow()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000431, 15, 243, 'T')"));
    // Start bar 1 is below the lowest allowed value, so reading the level must raise it to 2. The
    // second level's row gives no values at all and shows the defaults: bar 5, with feedback and
    // time signature display on.
    QVERIFY(raw.exec("INSERT INTO S_PULTAP (LEVEL_DEF_NUM, START_BY_BAR, GIVE_FEEDBACK) VALUES (1000431, 1, 0)"));
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000432, 15, 243, 'U')"));
    QVERIFY(raw.exec("INSERT INTO S_PULTAP (LEVEL_DEF_NUM) VALUES (1000432)"));
    DrillWithLevel low;
    QString error = readRhythmLevel(fx.database(), 1000431, 243, QStringLiteral("S_PULTAP"), *low.level);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(low.level->startByBar, 2);
    QVERIFY(!low.level->giveFeedback);
    QVERIFY(low.level->displayTimeSig);
    TSPulTapLevelEditor editor;
    // setLevel chooses the drill to edit and readLevel copies its level into the controls, so both
    // are needed in this order. The same editor is pointed at a second drill further down, where
    // readLevel has to replace everything shown for the first.
    editor.setLevel(&low.drill);
    editor.readLevel();
    QCOMPARE(editor.startByBar()->currentText(), QStringLiteral("2"));
    QVERIFY(!editor.giveFeedback()->isChecked());
    DrillWithLevel fresh;
    error = readRhythmLevel(fx.database(), 1000432, 243, QStringLiteral("S_PULTAP"), *fresh.level);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(fresh.level->startByBar, 5);
    QVERIFY(fresh.level->giveFeedback && fresh.level->displayTimeSig);
    QCOMPARE(fresh.level->check(), QStringLiteral("You must select at least one time signature!"));
    // Above 6 the editor shows and stores 6.
    fresh.level->startByBar = 9;
    editor.setLevel(&fresh.drill);
    editor.readLevel();
    QCOMPARE(editor.startByBar()->currentText(), QStringLiteral("6"));
    // Showing 6 does not change the level, which still holds 9 until writeLevel stores what the
    // control displays.
    editor.writeLevel();
    QCOMPARE(fresh.level->startByBar, 6);
}

void TestPulse::editorOffersSix()
{
    TSPulTapLevelEditor editor;
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    // The five entries are bars 2 to 6, the same limits that reading and showing a level apply.
    QCOMPARE(editor.startByBar()->count(), 5);
    QCOMPARE(editor.rhythmEditor()->fixedNumBars(), 8);
    QVERIFY(editor.rhythmEditor()->showAccuracy());
    QVERIFY(!editor.rhythmEditor()->showAnacrusis());
    DrillWithLevel d;
    // 5/4 is listed as available but has no place among the six offered time signatures, so it
    // must not appear in the editor.
    d.level->rhythm.availableTimeSigs = {T::ts54, T::ts44};
    addRhythmRow(d.level->rhythm, T::ts44, {TDuration(4), TDuration(8)}, true, false);
    editor.setLevel(&d.drill);
    editor.readLevel();
    TCheckBoxList *list = editor.rhythmEditor()->timeSigList();
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    QCOMPARE(names, QStringList({"2/4", "3/4", "4/4", "6/8", "9/8", "12/8"}));
    // The row was added without setting its bar count. Writing back has to give it the editor's
    // fixed length, 8 as both minimum and maximum.
    editor.writeLevel();
    QCOMPARE(d.level->rhythm.timeSigItems.count(), 1);
    QCOMPARE(d.level->rhythm.timeSigItems.at(0)->numberBar, 8);
    QCOMPARE(d.level->rhythm.timeSigItems.at(0)->numberBarMax, 8);
    editor.resize(1029, 602);
    editor.show();
    grabToBuildTree(&editor, QStringLiteral("pulse_tapping_editor"));
}

void TestPulse::pulses_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("pulse");
    QTest::addColumn<int>("perBar");
    QTest::newRow("2/4") << int(T::ts24) << 256 << 2;
    QTest::newRow("3/4") << int(T::ts34) << 256 << 3;
    // A compound beat is a dotted crotchet, 256 + 128 = 384 ticks. A 6/8 bar is then 2 * 384 = 768
    // ticks, the same as three crotchets in 3/4, though it holds two pulses and not three.
    QTest::newRow("6/8") << int(T::ts68) << 384 << 2;
    QTest::newRow("9/8") << int(T::ts98) << 384 << 3;
    QTest::newRow("12/8") << int(T::ts128) << 384 << 4;
}

void TestPulse::pulses()
{
    QFETCH(int, timeSig);
    QFETCH(int, pulse);
    QFETCH(int, perBar);
    int p = 0, n = 0, bar = 0;
    // The last three arguments are outputs: ticks per pulse, pulses per bar and ticks per bar. The
    // function is static, so no drill or question is needed.
    TSPulTapDrill::pulseOf(timeSig, p, n, bar);
    QCOMPARE(p, pulse);
    QCOMPARE(n, perBar);
    QCOMPARE(bar, pulse * perBar);
}

void TestPulse::classifyTap_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("previous");
    QTest::addColumn<bool>("position");
    QTest::addColumn<int>("result");
    // With a pulse of 256 and a tolerance of 64, tick 522 is 10 past the pulse at 512 and is on
    // time. Tick 384 is 128 from both neighbours and so lies between pulses. A previous value of
    // -1 means that there was no earlier tap.
    QTest::newRow("on a pulse") << 512 + 10 << 256 << false << int(E::Tap_OnTime);
    QTest::newRow("first tap on a pulse") << 250 << -1 << false << int(E::Tap_OnTime);
    // Ticks 510 and 520 both belong to the pulse at 512. A pulse can be tapped once, so the second
    // tap is extra although it is well within the tolerance.
    QTest::newRow("second on the same pulse") << 520 << 510 << false << int(E::Tap_Extra);
    QTest::newRow("between pulses") << 384 << 256 << false << int(E::Tap_Extra);
    QTest::newRow("first tap between pulses") << 384 << -1 << false << int(E::Tap_Extra);
    // Tick 800 is near the pulse at 768, while the last tap was on 256. The pulse at 512 was
    // passed over, and this is reported as missed.
    QTest::newRow("a pulse gone by untapped") << 800 << 256 << true << int(E::Tap_Missed);
}

void TestPulse::classifyTap()
{
    QFETCH(int, tick);
    QFETCH(int, previous);
    QFETCH(bool, position);
    QFETCH(int, result);
    // Classifying depends on the pulse length, the tolerance and the arguments, so a drill without
    // a topic is enough here.
    TSPulTapDrill drill(nullptr);
    drill.tapping.ticksPerPulse = 256;
    drill.tapping.allowedErrorTicks = 64;
    QCOMPARE(int(drill.classifyTap(tick, previous, position)), result);
}

void TestPulse::assessment()
{
    // These describe a 4/4 extract that must be joined by bar 5. The limit is 4 bars * 1024 = 4096
    // ticks, the end is 8 * 1024 = 8192, and 16 is the number of pulses before the limit, 4 bars
    // of 4.
    const int minPulses = 16, startBy = 4096, ticksMax = 8192, startByBar = 5;
    int expected = 0, incorrect = 0, correct = 0;
    TTappingQuestion t;
    // From bar 3 on, every pulse exactly.
    prepare4_4(t);
    // Pulse 8 falls at tick 2048, the start of bar 3 and before the limit. Counting begins with
    // the first tap, so the 8 pulses before it are not held against the user and 24 are expected.
    tapPulses(t, 8, 32);
    QCOMPARE(TSPulTapDrill::assessTaps(t, expected, incorrect, correct, minPulses, startBy, ticksMax, startByBar),
             QString());
    QCOMPARE(expected, 24);
    QCOMPARE(correct, 24);
    QCOMPARE(incorrect, 0);
    // A first tap just inside the tolerance before beat 2 belongs to beat 2.
    prepare4_4(t);
    // Tick 193 is 63 before beat 2 at 256, one tick inside the tolerance. Assessment therefore
    // starts at pulse 1, which leaves 31 expected pulses. The counters are the same variables as
    // before, so assessTaps must set them afresh: adding up would give 55.
    t.taps << TTapItem(256 - 63, E::tkLeft, false);
    tapPulses(t, 2, 32);
    QCOMPARE(TSPulTapDrill::assessTaps(t, expected, incorrect, correct, minPulses, startBy, ticksMax, startByBar),
             QString());
    QCOMPARE(expected, 31);
    QCOMPARE(correct, 31);
    // No tap at all.
    prepare4_4(t);
    // Without a first tap there is nowhere to begin counting, so the pulses that lie before the
    // limit are taken as expected and all 16 count as wrong.
    QCOMPARE(TSPulTapDrill::assessTaps(t, expected, incorrect, correct, minPulses, startBy, ticksMax, startByBar),
             QStringLiteral("There were no taps recorded before the start of bar 5 of the extract."));
    QCOMPARE(expected, 16);
    QCOMPARE(incorrect, 16);
    // The review shows the same pulses as missed: those before the limit.
    QCOMPARE(t.counts.count(E::Tap_Missed), 16);
    // Items with question set are the expected pulses in the merged list. There must be 16 of them
    // and not 32, so that the review agrees with the count given to the user.
    int shown = 0;
    for (const TTapItem &item : t.merged)
        shown += item.question ? 1 : 0;
    QCOMPARE(shown, 16);
    // Stopping two pulses early.
    prepare4_4(t);
    // The last tap is on pulse 29 at tick 7424, which leaves the pulses at 7680 and 7936 untapped.
    // The message is about stopping early rather than about missed pulses.
    tapPulses(t, 0, 30);
    QCOMPARE(TSPulTapDrill::assessTaps(t, expected, incorrect, correct, minPulses, startBy, ticksMax, startByBar),
             QStringLiteral("You stopped tapping before the extract was complete.\n"
                            "You must tap the pulse until the end of the extract."));
    // Starting after bar 5.
    prepare4_4(t);
    // Pulse 20 is at tick 5120, a whole bar past the limit of 4096. The attempt is refused for its
    // late start, even though each later pulse is tapped exactly.
    tapPulses(t, 20, 32);
    QCOMPARE(TSPulTapDrill::assessTaps(t, expected, incorrect, correct, minPulses, startBy, ticksMax, startByBar),
             QStringLiteral("You must start tapping before the start of bar 5 of the extract."));
    // A tap between pulses, and a missed pulse.
    prepare4_4(t);
    tapPulses(t, 0, 32);
    // The extra tap is at 2688, halfway between the pulses at 2560 and 2816 and 128 from each,
    // twice the tolerance. It is appended after the tap on the last pulse, so the taps are not in
    // time order in this case.
    t.taps << TTapItem(10 * 256 + 128, E::tkLeft, false);
    QCOMPARE(TSPulTapDrill::assessTaps(t, expected, incorrect, correct, minPulses, startBy, ticksMax, startByBar),
             QStringLiteral("You tapped between pulses."));
    prepare4_4(t);
    // Pulse 12 at tick 3072 is left out, with taps on both sides of it. One gap in the middle
    // counts as one wrong pulse and is not taken for stopping early.
    tapPulses(t, 0, 12);
    tapPulses(t, 13, 32);
    QCOMPARE(TSPulTapDrill::assessTaps(t, expected, incorrect, correct, minPulses, startBy, ticksMax, startByBar),
             QStringLiteral("You missed tapping at least one pulse."));
    QCOMPARE(incorrect, 1);
}

void TestPulse::unhandledAccuracy()
{
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, T::ts44, {TDuration(4), TDuration(8)}, true, false);
    row->numberBar = row->numberBarMax = 8;
    // 9 is not an accuracy the drill handles. Generation must stop with an error that names the
    // step instead of going on with an unset tolerance.
    row->accuracy = 9;
    seedRandom(1);
    QCOMPARE(d.drill.generateQuestion(), QStringLiteral("TSPulTapTopic.setFromTempo: Unhandled accuracy."));
}

void TestPulse::generation()
{
    DrillWithLevel d;
    QCOMPARE(d.drill.generateQuestion(), QStringLiteral("TSPulTapTopic.generateQuestion: No time sigs to choose from."));
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, T::ts68, {TDuration(4, 1), TDuration(8), TDuration(4)},
                                            true, false);
    row->numberBar = row->numberBarMax = 8;
    row->accuracy = E::TRhyTap_Quaver;
    row->tempo = row->tempoMax = 60;
    d.level->startByBar = 3;
    d.drill.drillOptions.drumNumberTap = midiDrums().isEmpty() ? 37 : midiDrums().first().number;
    seedRandom(4);
    // Without the drum sound of the tap the last step reports it; the question is made before.
    const QString error = d.drill.generateQuestion();
    QVERIFY2(error.isEmpty() || error.startsWith(QStringLiteral("Tap wave is empty for drum")), qPrintable(error));
    // In 6/8 there are two pulses of 384 in a bar of 768, so 8 bars end at 6144. The cut-off for
    // taps lies half a pulse, 192 ticks, before the end at 5952.
    QCOMPARE(d.drill.tapping.ticksPerPulse, 384);
    QCOMPARE(d.drill.pulsesPerBar, 2);
    QCOMPARE(d.drill.ticksMax, 8 * 768);
    QCOMPARE(d.drill.tapCutOff, 8 * 768 - 192);
    // The start limit is the beginning of bar 3, after two full bars: 2 * 768 = 1536 ticks. Those
    // two bars hold 2 * 2 = 4 pulses, which gives the minimum number expected.
    QCOMPARE(d.drill.ticksMustStartBy, 2 * 768);
    QCOMPARE(d.drill.minPulsesExpected, 4);
    QCOMPARE(d.drill.tapping.allowedErrorTicks, 128);
    // 8 bars of 2 pulses give 16 expected taps, evenly spaced from 0 to 15 * 384 = 5760, whatever
    // rhythm was generated over them.
    QCOMPARE(d.drill.tapping.correctTimes.size(), 16);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(d.drill.tapping.correctTimes.at(i).time, i * 384);
    QCOMPARE(d.drill.startByInstruction, QStringLiteral("Begin tapping before the start of bar 3."));
    // The question and assessor gadgets.
    TDrill::Question q;
    TSPulTapAssessor a;
    // fillQuestion passes on the values worked out by generateQuestion, so it has to come after
    // it. Submitting starts disabled, since nothing can be tapped until the extract has been
    // started.
    QVERIFY(d.drill.fillQuestion(q, &a));
    QCOMPARE(q.submitLabel, QStringLiteral("Tap"));
    QCOMPARE(q.startLabel, QStringLiteral("Play"));
    QVERIFY(!q.submitEnabled);
    QCOMPARE(q.instructions2, QStringLiteral("Begin tapping before the start of bar 3."));
    QCOMPARE(a.correctTimes.size(), 16);
    QCOMPARE(a.minPulsesExpected, 4);
    QCOMPARE(a.ticksMax, 8 * 768);
    QCOMPARE(a.questionStartByBar, 3);
    QVERIFY(a.questionSMF && !a.questionSMF->events.isEmpty());
    // The extract itself has no clicks.
    for (const TMidiEvent &e : d.drill.extractSmf.events)
        if (e.type == metNoteOn && e.data2() > 0)
            QVERIFY(e.trackNumber != 10 && e.trackNumber != 11);
}

void TestPulse::beatsTakeRhythmAccent_data()
{
    QTest::addColumn<bool>("melodic");
    QTest::newRow("percussive") << false;
    QTest::newRow("melodic") << true;
}

// The extract is accented as a rhythm ("midi_emph_rhy"), also when it is
// played as a melody.
void TestPulse::beatsTakeRhythmAccent()
{
    QFETCH(bool, melodic);
    DrillWithLevel d;
    TLevelRhythmTimeSig *row =
        addRhythmRow(d.level->rhythm, T::ts44, {TDuration(4), TDuration(8)}, !melodic, melodic);
    row->numberBar = row->numberBarMax = 8;
    row->accuracy = E::TRhyTap_Quaver;
    d.drill.drillOptions.drumNumberTap = midiDrums().isEmpty() ? 37 : midiDrums().first().number;
    TProgramSettings *settings = programSettings();
    // The program settings are shared by the whole process, so the user's accents are kept here to
    // be put back later.
    const int rhy = settings->midi_emph_rhy, mel = settings->midi_emph_mel;
    QString error;
    // Reseeding with the same number on each call makes the same music each time, so any
    // difference between the lists comes from the accents alone. The shared error variable ends up
    // holding the result of the last call.
    auto velocities = [&](int rhythmAccent, int melodyAccent) {
        settings->midi_emph_rhy = rhythmAccent;
        settings->midi_emph_mel = melodyAccent;
        seedRandom(3);
        error = d.drill.generateQuestion();
        return musicVelocities(d.drill.extractSmf);
    };
    const QList<int> plain = velocities(0, 0);
    const QList<int> rhythm = velocities(40, 0);
    const QList<int> melody = velocities(0, 25);
    // Restored before the checks below, because a failing QVERIFY or QCOMPARE returns from the
    // function at once and would leave the changed accents in place for the tests that follow.
    settings->midi_emph_rhy = rhy;
    settings->midi_emph_mel = mel;
    // Without the tap drum's sound only the last step fails.
    QVERIFY2(error.isEmpty() || error.startsWith(QStringLiteral("Tap wave is empty for drum")), qPrintable(error));
    QVERIFY(!plain.isEmpty());
    QCOMPARE(rhythm.size(), plain.size());
    // The first note takes the full rhythm accent, limited to 127, the highest MIDI velocity: a
    // plain 100 would become 127 and not 140.
    QCOMPARE(rhythm.first(), qMin(127, plain.first() + 40));
    // The melody accent must make no difference in either data row, including the one where the
    // extract is played as a melody.
    QCOMPARE(melody, plain);
}

void TestPulse::window()
{
    TRhythmRig rig;
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, T::ts44, {TDuration(4), TDuration(8)}, true, false);
    row->numberBar = row->numberBarMax = 8;
    row->accuracy = E::TRhyTap_Quaver;
    // At 120 a crotchet lasts 500 ms, so 256 ticks are 500 ms, a bar is 2 seconds and the extract
    // 16 seconds. The clock times used below follow from this.
    row->tempo = row->tempoMax = 120;
    d.level->startByBar = 5;
    d.drill.drillOptions.drumNumberTap = 37;
    d.drill.replayLimit[0] = d.drill.replayLimit[1] = 1;
    seedRandom(2);
    // The returned error is not checked here, because a missing tap drum sound is reported
    // although the question has been made. The next line confirms that it was.
    d.drill.generateQuestion();
    QCOMPARE(d.drill.ticksMax, 8192);
    TSPulTapDrillForm form(&d.drill);
    form.resize(600, 388);
    form.show();
    form.connectInput();
    form.showQuestion();
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StateReady));
    QCOMPARE(form.tapButton()->text(), QStringLiteral("Play"));
    QCOMPARE(form.feedback()->text(), QStringLiteral("Ready..."));
    QVERIFY(form.feedback()->isVisible());
    QCOMPARE(form.progress()->maximum(), 8192);
    // The start-limit mark at the start of bar 5: half way.
    const QRect r = form.progress()->contentsRect();
    QCOMPARE(form.startLimitMark()->x(), r.left() + r.width() * 4096 / 8192);
    grabToBuildTree(&form, QStringLiteral("pulse_tapping_window"));
    // Play is no tap.
    form.noteOn();
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StatePlaying));
    QCOMPARE(form.tapButton()->text(), QStringLiteral("Tap"));
    QVERIFY(d.drill.tapping.taps.isEmpty());
    // A tap on beat 2 of bar 1 (500 ms at 120).
    rig.runTo(500);
    form.noteOn();
    QCOMPARE(d.drill.tapping.taps.size(), 1);
    QCOMPARE(form.feedback()->text(), QStringLiteral("Good.  You tapped a pulse."));
    QVERIFY(form.feedback()->styleSheet().contains(styleColour(QStringLiteral("PulTap_Good")).name()));
    // A tap between pulses.
    rig.runTo(750);
    form.noteOn();
    QCOMPARE(form.feedback()->text(), QStringLiteral("You tapped between pulses."));
    QVERIFY(form.feedback()->styleSheet().contains(styleColour(QStringLiteral("PulTap_Between")).name()));
    // Replay within the limit: back to Ready... 100 ms later.
    form.replayQuestion();
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StateReplay));
    // The return to the ready state runs on a real timer and not on the simulated clock. qWait
    // lets the event loop run long enough for the 100 ms to pass.
    QTest::qWait(150);
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StateReady));
    QCOMPARE(form.feedback()->text(), QStringLiteral("Ready..."));
    QVERIFY(d.drill.tapping.taps.isEmpty());
    // Never tapping: submitted once past the start limit plus the tolerance.
    form.noteOn();
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StatePlaying));
    const qint64 start = rig.clock.nowMs();
    // The start limit, bar 5, is reached 8000 ms after the start. At 7900 the user may still
    // begin, and by 8400 the tolerance has passed too, so the form ends the attempt by itself.
    rig.runTo(start + 7900);
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StatePlaying));
    rig.runTo(start + 8400);
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StateFinished));
    // With feedback off the comments are made but hidden.
    d.level->giveFeedback = false;
    form.showQuestion();
    QVERIFY(!form.feedback()->isVisible());
    // The first press starts the extract and the second, 500 ms later, taps beat 2. The label must
    // have moved on from "Started...", which shows that the comment is still written while hidden.
    form.noteOn();
    rig.runTo(rig.clock.nowMs() + 500);
    form.noteOn();
    QVERIFY(!form.feedback()->text().isEmpty());
    QVERIFY(form.feedback()->text() != QStringLiteral("Started..."));
    form.disconnectInput();
}

// A language change re-applies the start-by instruction of the shown question.
void TestPulse::languageChange()
{
    TRhythmRig rig;
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, T::ts44, {TDuration(4), TDuration(8)}, true, false);
    row->numberBar = row->numberBarMax = 8;
    row->accuracy = E::TRhyTap_Quaver;
    d.level->startByBar = 4;
    d.drill.drillOptions.drumNumberTap = 37;
    seedRandom(2);
    d.drill.generateQuestion();
    TSPulTapDrillForm form(&d.drill);
    form.show();
    form.showQuestion();
    // The label is looked up by its object name, so that name has to stay as it is for this test
    // to find it.
    QLabel *limit = form.findChild<QLabel *>(QStringLiteral("BarLimitInfo"));
    QVERIFY(limit);
    QCOMPARE(limit->text(), QStringLiteral("Begin tapping before the start of bar 4."));
    QString shown;
    {
        TTestTranslator language;
        // The key is the text with its %1 still in place. The bar number must be put in after
        // translating, or the German text could not show the 4.
        language.add("TSPulTapDrill", "Begin tapping before the start of bar %1.",
                     QStringLiteral("Vor Takt %1 beginnen."));
        TTestTranslator::languageChanged(&form);
        shown = limit->text();
    }
    // The translator has gone out of scope by now, so this second change has to bring the English
    // text back. The German text was copied inside the block because the label no longer holds it
    // when it is compared.
    TTestTranslator::languageChanged(&form);
    QCOMPARE(shown, QStringLiteral("Vor Takt 4 beginnen."));
    QCOMPARE(limit->text(), QStringLiteral("Begin tapping before the start of bar 4."));
}

void TestPulse::stampedKeys()
{
    TRhythmRig rig;
    // The clock for input events is shared, so it is pointed at the simulated one while the test
    // runs and reset at the end. The rig is local and its clock must not be used once the function
    // has returned.
    TInputClock::events().setClock(&rig.clock);
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, T::ts44, {TDuration(4), TDuration(8)}, true, false);
    row->numberBar = row->numberBarMax = 8;
    row->accuracy = E::TRhyTap_Quaver;
    row->tempo = row->tempoMax = 120;
    seedRandom(3);
    d.drill.generateQuestion();
    TSPulTapDrillForm form(&d.drill);
    form.show();
    form.connectInput();
    form.showQuestion();
    QWidget *button = form.tapButton();
    rig.runTo(0);
    pressSpace(button, rig.clock.nowMs());
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StatePlaying));
    QVERIFY(d.drill.tapping.taps.isEmpty());
    const qint64 start = rig.clock.nowMs();
    // Pressed on beat 2, seen 40 ms later: timed on its own stamp.
    rig.runTo(start + 540);
    pressSpace(button, start + 500);
    QCOMPARE(d.drill.tapping.taps.size(), 1);
    // 500 ms is tick 256 exactly, while the arrival time of 540 ms would give about 276. The
    // margin of 16 ticks tells the two apart, so timing by arrival would fail.
    QVERIFY(qAbs(d.drill.tapping.taps.first().time - 256) < 16);
    QCOMPARE(d.drill.tapping.taps.first().result, E::Tap_OnTime);
    // An automatic repeat is no tap.
    pressSpace(button, start + 560, true);
    QCOMPARE(d.drill.tapping.taps.size(), 1);
    // Taps in the last half pulse are not recorded.
    rig.runTo(start + 15900);
    QCOMPARE(form.state(), int(TSPulTapDrillForm::StatePlaying));
    pressSpace(button, start + 15900);
    QCOMPARE(d.drill.tapping.taps.size(), 1);
    form.disconnectInput();
    TInputClock::events().setClock(nullptr);
}

void TestPulse::suppliedLevels()
{
    // The :: picks the free function, which this member function would otherwise hide.
    const QList<int> levels = ::suppliedLevels(fx.database(), 243);
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        DrillWithLevel d;
        QString error = readRhythmLevel(fx.database(), num, 243, QStringLiteral("S_PULTAP"), *d.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        for (quint32 seed = 1; seed <= 10; ++seed) {
            seedRandom(seed);
            // A missing drum sound is accepted as the one tolerated error, since it is reported
            // after the question has been made. Any other text fails, with the level number and
            // seed needed to repeat it.
            error = d.drill.generateQuestion();
            QVERIFY2(error.isEmpty() || error.startsWith(QStringLiteral("Tap wave is empty")),
                     qPrintable(QStringLiteral("%1 seed %2: %3").arg(num).arg(seed).arg(error)));
            QCOMPARE(d.drill.question.barCount, 8);
        }
    }
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 243"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

// Q_OBJECT is used in a class defined in this .cpp file, so its moc output is included after the
// class.
QTEST_MAIN(TestPulse)
#include "tst_pulse.moc"
