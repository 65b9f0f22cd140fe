/*
 * Drives the pitch comparison window without real sound, real time or real dialogs. One helper
 * replaces the MIDI system, the player's clock and the message boxes; the other builds a drill,
 * its level and the form. A test creates the first helper before the second, seeds the random
 * numbers, starts a question and then clicks buttons or plays it. Sound is judged from the
 * recorded MIDI messages, and progress from the callbacks that arrive as the clock is moved on by
 * hand.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/forms.h"
#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "topics/pitch/spitcomdrill.h"
#include "topics/pitch/spitcomdrillform.h"
#include "topics/pitch/spitcomlevel.h"
#include "topics/pitch/spitcomtopic.h"

namespace {

// The audio facade on a recording MIDI output whose player runs on a
// manual clock, and message boxes answered by hand.
struct Rig {
    // The fake MIDI system and the player both hold a pointer to this clock, so it has to live
    // until both have been released, which the destructor body does before members are destroyed.
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    TMidiOutputRecorder *out = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;

    Rig()
    {
        // Existing instances are released first, so that the instance() calls below build new ones
        // and the MIDI system comes from this factory.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] {
            return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock);
        });
        // Recording the box and answering Ok at once keeps a test from waiting on a modal dialog
        // that nobody would close.
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    }
    // The hook captures this object, so the earlier one is put back before the object goes away.
    ~Rig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
    // Runs the player up to ms and delivers its queued callbacks.
    void runTo(qint64 ms)
    {
        // The clock moves in steps of 10 ms and the player is stepped at each, so events fall due
        // in order instead of all together. The target is an absolute time: a test that wants a
        // further 5 seconds passes nowMs() + 5000.
        for (qint64 t = clock.nowMs(); t <= ms; t += 10) {
            clock.setNow(t);
            audio->midiPlay()->timerStep();
        }
        // Callbacks are queued to the event loop, so without this the form would not yet have seen
        // them when the test looks.
        QCoreApplication::processEvents();
    }
    QList<uint> programChanges() const
    {
        QList<uint> list;
        for (uint m : out->shortMessages()) {
            int status, d1, d2;
            midiSplitShortMessage(m, status, d1, d2);
            // The high four bits of the status give the message kind and the low four the channel
            // counted from 0. Only the first two channels are kept, one for each note of the
            // question.
            if ((status & 0xF0) == 0xC0 && (status & 0x0F) < 2)
                list << uint(status << 8 | d1);
        }
        return list;
    }
    // A note-on with velocity 0 means note-off in MIDI, so it is left out of the count.
    int noteOns() const
    {
        int n = 0;
        for (uint m : out->shortMessages()) {
            int status, d1, d2;
            midiSplitShortMessage(m, status, d1, d2);
            if ((status & 0xF0) == 0x90 && d2 > 0)
                ++n;
        }
        return n;
    }
};

struct Window {
    // The letters h, l and s in dirs switch on higher, lower and same. All pitch classes are
    // allowed and the second note is asked to use a different instrument, which the program change
    // test relies on.
    explicit Window(const QString &dirs, int bars = 0)
        : drill(&pitComTopic())
    {
        level = new TSPitComLevel(&drill);
        for (bool &b : level->notes.pitchClasses)
            b = true;
        level->allowHigher = dirs.contains(QLatin1Char('h'));
        level->allowLower = dirs.contains(QLatin1Char('l'));
        level->allowSame = dirs.contains(QLatin1Char('s'));
        level->instrumentSame = false;
        level->instrumentDiff = true;
        level->melodyBars = bars;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.drillOptions.randomInstrument = false;
        drill.drillOptions.instrumentNumber = 20;
        // This limit is the 3 that replayButtonText expects to see on the button.
        drill.replayLimit[0] = 3;
        form.reset(new TSPitComDrillForm(&drill, nullptr));
    }
    // Returns what the form's startQuestion returned. With the timer stopped, nothing sounds until
    // a test calls playQuestion or clicks Replay, so message counts start from a known point.
    bool start()
    {
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        form->playTimer.stop(); // the tests play by hand
        return ok;
    }
    template <class T> T *child(const char *name) const
    {
        return form->findChild<T *>(QLatin1String(name));
    }
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return child<TDrillButtonBox>("drillButtons")->button(which);
    }
    // An empty style sheet means the indicator is unlit. The name must be that of an existing
    // label, since the result is used directly.
    QString style(const char *name) const
    {
        return form->findChild<QLabel *>(QLatin1String(name))->styleSheet();
    }
    TSPitComDrill drill;
    TSPitComLevel *level;
    // Declared after the drill so that it is destroyed first: the form was given a pointer to that
    // drill.
    std::unique_ptr<TSPitComDrillForm> form;
};

} // namespace

class TestPitComWindow : public QObject
{
    Q_OBJECT
private slots:
    void submitWithoutChoiceIsRefused();
    void submitStoresTheCheckedCode();
    void answersFollowTheLevel_data();
    void answersFollowTheLevel();
    void everyPlaySendsBothPrograms();
    void secondChannelPlaysUnbent();
    void callbacksLightTheBoxes();
    void replayButtonText();
};

void TestPitComWindow::submitWithoutChoiceIsRefused()
{
    Rig rig;
    Window w(QStringLiteral("hl"));
    seedRandom(1);
    QVERIFY(w.start());
    QSignalSpy ended(w.form.get(), &TSPitComDrillForm::questionEnded);
    // A marker value: the refused submit must leave it as it is, which shows that nothing was
    // written to the drill.
    w.drill.answer = 2;
    rig.out->clearMessages();
    w.button(TDrillButtonBox::Submit)->click();
    QCOMPARE(rig.boxes.size(), 1);
    QCOMPARE(rig.boxes.at(0).title, QStringLiteral("Confirm"));
    QVERIFY2(rig.boxes.at(0).text.startsWith(QStringLiteral("Select an answer before pressing OK.")),
             qPrintable(rig.boxes.at(0).text));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(w.drill.answer, 2); // nothing stored
    QVERIFY(!w.form->playTimer.isActive());
    // Five seconds are longer than both notes together, so a replay set off by the refused submit
    // would have reached the recorder by now.
    rig.runTo(5000);
    QCOMPARE(rig.noteOns(), 0); // nothing played again
}

void TestPitComWindow::submitStoresTheCheckedCode()
{
    Rig rig;
    Window w(QStringLiteral("hls"));
    seedRandom(2);
    QVERIFY(w.start());
    QSignalSpy ended(w.form.get(), &TSPitComDrillForm::questionEnded);
    w.child<QRadioButton>("answerLower")->setChecked(true);
    w.button(TDrillButtonBox::Submit)->click();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.answer, int(TSPitComDrill::Lower));
    QVERIFY(rig.boxes.isEmpty());
    // The next question starts with nothing checked.
    QVERIFY(w.start());
    // QButtonGroup gives -1 when no button is checked, so the choice made for the previous
    // question must not carry over.
    QCOMPARE(w.form->answerButtons()->checkedId(), -1);
}

void TestPitComWindow::answersFollowTheLevel_data()
{
    QTest::addColumn<QString>("dirs");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("higher");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("same");
    QTest::newRow("higher and lower") << "hl" << 0 << true << true << false;
    QTest::newRow("all three") << "hls" << 0 << true << true << true;
    QTest::newRow("lower and same") << "ls" << 0 << false << true << true;
}

void TestPitComWindow::answersFollowTheLevel()
{
    QFETCH(QString, dirs);
    QFETCH(int, bars);
    QFETCH(bool, higher);
    QFETCH(bool, lower);
    QFETCH(bool, same);
    Rig rig;
    Window w(dirs, bars);
    seedRandom(3);
    QVERIFY(w.start());
    // isHidden reports the form's own decision about the button even though the form is never
    // shown on screen.
    QCOMPARE(!w.child<QRadioButton>("answerHigher")->isHidden(), higher);
    QCOMPARE(!w.child<QRadioButton>("answerLower")->isHidden(), lower);
    QCOMPARE(!w.child<QRadioButton>("answerSame")->isHidden(), same);
    QVERIFY(!w.child<QWidget>("playBox1")->isHidden());
    QCOMPARE(w.child<QGroupBox>("AnswerGroup")->title(), QStringLiteral("The second note was ..."));
    QCOMPARE(w.child<QLabel>("instructions")->text(), QStringLiteral("Compare these two notes."));
}

void TestPitComWindow::everyPlaySendsBothPrograms()
{
    Rig rig;
    Window w(QStringLiteral("hl"));
    seedRandom(4);
    QVERIFY(w.start());
    // With equal instruments the expected list could not tell which channel got which program, so
    // the test insists on two different ones first.
    QVERIFY(w.drill.secondInstrument != w.drill.firstInstrument);
    // Instruments are numbered from 1 but program bytes from 0. Instrument 20 on the first channel
    // is therefore sent as 19 and packed as 0xC013.
    const QList<uint> expected{uint(0xC0 << 8 | (w.drill.firstInstrument - 1)),
                               uint(0xC1 << 8 | (w.drill.secondInstrument - 1))};
    rig.out->clearMessages();
    w.form->playQuestion();
    // The clock has not moved since playQuestion, so both programs must go out at the start and
    // not just ahead of the second note.
    QCOMPARE(rig.programChanges(), expected);
    rig.runTo(200);
    // Replay is clicked while the first note is still sounding. Clearing the recorder here leaves
    // out that note's start, so the later count of 2 also shows that the interrupted play adds no
    // second note of its own.
    rig.out->clearMessages();
    w.button(TDrillButtonBox::Replay)->click();
    QCOMPARE(rig.programChanges(), expected);
    rig.runTo(rig.clock.nowMs() + 5000);
    QCOMPARE(rig.noteOns(), 2);
}

// A bend left on channel 2 (the tuning topic detunes that channel) is taken
// off before the second note sounds.
void TestPitComWindow::secondChannelPlaysUnbent()
{
    Rig rig;
    Window w(QStringLiteral("hl"));
    seedRandom(4);
    QVERIFY(w.start());
    // The centre of a pitch bend is 8192, so 9216 leaves the channel raised. Channel 2 here is
    // counted from 1 and appears on the wire as 0xE1 and 0x91. Clearing the recorder afterwards
    // leaves just what the play sends.
    rig.audio->midiPlay()->sendPitchBend(2, 9216);
    rig.out->clearMessages();
    w.form->playQuestion();
    rig.runTo(rig.clock.nowMs() + 5000);
    int bend = -1;
    int bendIndex = -1, secondNoteIndex = -1;
    const QVector<uint> messages = rig.out->shortMessages();
    for (int i = 0; i < messages.size(); ++i) {
        int status, d1, d2;
        midiSplitShortMessage(messages.at(i), status, d1, d2);
        if (status == 0xE1) {
            // A bend is sent as two 7-bit halves, low one first: 0 and 64 give 64 * 128 = 8192.
            // Later bends overwrite earlier ones, so the last one counts.
            bend = d1 | d2 << 7;
            bendIndex = i;
        }
        if (status == 0x91 && d2 > 0 && secondNoteIndex < 0)
            secondNoteIndex = i;
    }
    QCOMPARE(bend, 8192);
    // The last bend must come before the first note-on of that channel. Had no such note been
    // found, the index would still be -1 and the check would fail.
    QVERIFY(secondNoteIndex > bendIndex);
}

void TestPitComWindow::callbacksLightTheBoxes()
{
    Rig rig;
    Window w(QStringLiteral("hl"));
    seedRandom(5);
    QVERIFY(w.start());
    // Two half notes at 90 beats a minute: 1333 ms each.
    w.form->playQuestion();
    rig.runTo(100);
    QCOMPARE(w.form->callbackCount(), 1);
    QVERIFY(!w.style("indicator1").isEmpty());
    QVERIFY(w.style("indicator2").isEmpty());
    // 1500 ms lies past the end of the first note at 1333 ms and before the end of the second at
    // about 2667 ms, so exactly one light is on.
    rig.runTo(1500);
    QCOMPARE(w.form->callbackCount(), 2);
    QVERIFY(w.style("indicator1").isEmpty());
    QVERIFY(!w.style("indicator2").isEmpty());
    // A replay while the second note sounds starts again from "Note 1".
    w.button(TDrillButtonBox::Replay)->click();
    // Checked before the clock moves: the click itself must put both lights out, without waiting
    // for the first callback of the new play.
    QVERIFY(w.style("indicator1").isEmpty() && w.style("indicator2").isEmpty());
    rig.runTo(rig.clock.nowMs() + 100);
    QCOMPARE(w.form->callbackCount(), 1);
    QVERIFY(!w.style("indicator1").isEmpty());
    rig.runTo(rig.clock.nowMs() + 4000);
    // The third callback marks the end of the second note and leaves both lights off. The count
    // began again with the replay, so it is 3 and not 5.
    QCOMPARE(w.form->callbackCount(), 3);
    QVERIFY(w.style("indicator1").isEmpty() && w.style("indicator2").isEmpty());
}

void TestPitComWindow::replayButtonText()
{
    Rig rig;
    Window w(QStringLiteral("hl"));
    seedRandom(6);
    QVERIFY(w.start());
    QPushButton *replay = w.button(TDrillButtonBox::Replay);
    // Starting the question uses up none of the replays; just the click below does.
    QCOMPARE(replay->text(), QStringLiteral("Replay (3)"));
    replay->click();
    QCOMPARE(replay->text(), QStringLiteral("Replay (2)"));
}

QTEST_MAIN(TestPitComWindow)
#include "tst_pitcomwindow.moc"
