/*
 * Drives the tuning drill window with simulated clicks and checks what it stores, which boxes it
 * lights and which MIDI messages it sends. Rig puts a recording MIDI system on a manual clock in
 * place and collects message boxes instead of showing them, while Window builds a drill with a
 * single level and the form on top of it. Each test creates the Rig before the Window, seeds the
 * random generator and then calls start(). Destruction runs the other way round, so the form is
 * gone before the audio is released. Playback is moved forward through runTo().
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "topics/pitch/stundrill.h"
#include "topics/pitch/stundrillform.h"
#include "topics/pitch/stunlevel.h"
#include "topics/pitch/stuntopic.h"
#include "widgets/forms.h"

namespace {

// The audio facade on a recording MIDI output whose player runs on a
// manual clock, and message boxes answered by hand.
struct Rig {
    // The fake MIDI system and the player hold its address, so it has to outlive both. The
    // destructor body releases them before the members are destroyed.
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    TMidiOutputRecorder *out = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;

    Rig()
    {
        // Both singletons are released before the factory is replaced, so that the instance()
        // calls below build new objects from it instead of returning ones left by an earlier test.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] {
            return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock);
        });
        // The hook answers at once, since a real modal box would block the test. It captures this,
        // so it must not stay installed after the Rig is gone; the destructor puts the previous
        // hook back.
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    }
    ~Rig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
    // The argument is an absolute clock time, not a duration. From 100, runTo(1500) makes 141
    // steps of 10 ms, the first one at 100 again; a time already past makes no step.
    void runTo(qint64 ms)
    {
        for (qint64 t = clock.nowMs(); t <= ms; t += 10) {
            clock.setNow(t);
            audio->midiPlay()->timerStep();
        }
        // Queued signals are delivered once, after the loop, so the window reacts to the whole
        // span at its end and not step by step.
        QCoreApplication::processEvents();
    }
    // The last pitch bend sent on channel 2; -1 when none.
    int lastBend() const
    {
        int value = -1;
        for (uint m : out->shortMessages()) {
            int status, d1, d2;
            midiSplitShortMessage(m, status, d1, d2);
            // Status 0xE0 is pitch bend and the low four bits hold the channel counted from 0, so
            // 0xE1 is channel 2. The low seven bits come first: data bytes 0 and 64 give 64 * 128
            // = 8192, the centre.
            if (status == 0xE1)
                value = d1 | d2 << 7;
        }
        return value;
    }
};

struct Window {
    explicit Window(bool tune) : drill(&tunTopic())
    {
        level = new TSTunLevel(&drill);
        // Exactly one question type is switched on, so the panel shown does not depend on the
        // seed.
        level->questionTypes[0] = !tune;
        level->questionTypes[1] = tune;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.replayLimit[0] = 3;
        form.reset(new TSTunDrillForm(&drill, nullptr));
    }
    bool start()
    {
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        // With the timer stopped, playback begins only when a test asks for it and not during a
        // later processEvents().
        form->playTimer.stop();
        return ok;
    }
    template <class T> T *child(const char *name) const
    {
        T *w = form->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return child<TDrillButtonBox>("drillButtons")->button(which);
    }
    // Any style sheet set on the label itself counts as lit; the colour is not examined.
    bool lit(const char *name) const { return !child<QLabel>(name)->styleSheet().isEmpty(); }
    // Members are destroyed in reverse order, so the form goes first, while the drill it points to
    // still exists.
    TSTunDrill drill;
    TSTunLevel *level;
    std::unique_ptr<TSTunDrillForm> form;
};

} // namespace

class TestTunWindow : public QObject
{
    Q_OBJECT
private slots:
    void identifyNeedsAChoice();
    void identifyStoresTheChoice();
    void sharpenAndFlattenStepTenCents();
    void callbacksLightTheBoxes();
    void playMyAnswerAtTheCorrectionIsInTune();
    void submitLeavesChannelTwoUnbent();
    void grabBothPanels();
};

void TestTunWindow::identifyNeedsAChoice()
{
    Rig rig;
    Window w(false);
    seedRandom(1);
    QVERIFY(w.start());
    QVERIFY(w.child<QWidget>("questionAdjustFrame")->isHidden());
    QVERIFY(!w.child<QWidget>("questionIdentifyFrame")->isHidden());
    QSignalSpy ended(w.form.get(), &TSTunDrillForm::questionEnded);
    // Set to true beforehand, so that storing the unchecked sharp button as false would be noticed
    // below.
    w.drill.saidSharp = true;
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(rig.boxes.size(), 1);
    QVERIFY2(rig.boxes.at(0).text.startsWith(QStringLiteral("Please select either sharp or flat!")),
             qPrintable(rig.boxes.at(0).text));
    QCOMPARE(ended.count(), 0);
    QVERIFY(w.drill.saidSharp); // nothing stored
    QVERIFY(!w.drill.answered);
    QVERIFY(!w.form->playTimer.isActive());
}

void TestTunWindow::identifyStoresTheChoice()
{
    Rig rig;
    Window w(false);
    seedRandom(2);
    QVERIFY(w.start());
    QSignalSpy ended(w.form.get(), &TSTunDrillForm::questionEnded);
    QTest::mouseClick(w.child<QRadioButton>("rbSharp"), Qt::LeftButton);
    // The second click has to clear the first choice, and the one made last is what gets stored.
    QTest::mouseClick(w.child<QRadioButton>("rbFlat"), Qt::LeftButton);
    QVERIFY(!w.child<QRadioButton>("rbSharp")->isChecked());
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(w.drill.answered);
    QVERIFY(!w.drill.saidSharp);
    // The next question starts unchecked.
    QVERIFY(w.start());
    QVERIFY(!w.child<QRadioButton>("rbSharp")->isChecked());
    QVERIFY(!w.child<QRadioButton>("rbFlat")->isChecked());
    QVERIFY(!w.drill.answered);
}

void TestTunWindow::sharpenAndFlattenStepTenCents()
{
    Rig rig;
    Window w(true);
    seedRandom(3);
    QVERIFY(w.start());
    QVERIFY(!w.child<QWidget>("questionAdjustFrame")->isHidden());
    QVERIFY(w.child<QWidget>("questionIdentifyFrame")->isHidden());
    QSlider *slider = w.child<QSlider>("tuning");
    QCOMPARE(slider->value(), 0);
    QPushButton *sharpen = w.child<QPushButton>("btnSharp");
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(sharpen, Qt::LeftButton);
    QCOMPARE(slider->value(), 30);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(sharpen, Qt::LeftButton);
    // Six clicks would make 60, but the slider stops at 50. The click on the flat button then
    // steps down from 50, not from 60, and gives 40.
    QCOMPARE(slider->value(), 50);
    QTest::mouseClick(w.child<QPushButton>("btnFlat"), Qt::LeftButton);
    QCOMPARE(slider->value(), 40);
    // A tune question can always be submitted; the slider is the adjustment.
    QSignalSpy ended(w.form.get(), &TSTunDrillForm::questionEnded);
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(rig.boxes.isEmpty());
    QCOMPARE(w.drill.adjustment, 40);
    // The next question starts at 0 again.
    QVERIFY(w.start());
    QCOMPARE(slider->value(), 0);
}

void TestTunWindow::callbacksLightTheBoxes()
{
    Rig rig;
    Window w(false);
    seedRandom(4);
    QVERIFY(w.start());
    // Three half notes at 90 beats a minute: 1333 ms each.
    w.form->playQuestion();
    // The notes start at about 0, 1333 and 2667 ms and the last ends at 4000. The times 100, 1500,
    // 2800 and 4500 each lie shortly after one of these points.
    rig.runTo(100);
    QVERIFY(w.lit("firstNote") && !w.lit("secondNote"));
    rig.runTo(1500);
    QVERIFY(!w.lit("firstNote") && w.lit("secondNote"));
    rig.runTo(2800);
    QVERIFY(w.lit("firstNote") && w.lit("secondNote"));
    rig.runTo(4500);
    // One callback belongs to the start of each of the three notes, and the fourth, at the end,
    // clears both boxes.
    QCOMPARE(w.form->callbackCount(), 4);
    QVERIFY(!w.lit("firstNote") && !w.lit("secondNote"));
}

void TestTunWindow::playMyAnswerAtTheCorrectionIsInTune()
{
    Rig rig;
    Window w(true);
    seedRandom(5);
    QVERIFY(w.start());
    w.child<QSlider>("tuning")->setValue(w.drill.correction);
    // lastBend() scans the whole recording, so earlier messages are dropped to make sure the bend
    // comes from this playback.
    rig.out->clearMessages();
    QTest::mouseClick(w.child<QPushButton>("btnPlayAnswer"), Qt::LeftButton);
    rig.runTo(100);
    // With the slider at the correction the detune is cancelled, and channel 2 is at the centre
    // value.
    QCOMPARE(rig.lastBend(), 8192);
    QCOMPARE(w.form->callbackCount(), 1);
    QVERIFY(w.lit("firstNote"));
    // The question itself carries its detune.
    rig.out->clearMessages();
    QTest::mouseClick(w.button(TDrillButtonBox::Replay), Qt::LeftButton);
    // The clock already stands at 100 from the first playback, so the target has to be given
    // relative to now.
    rig.runTo(rig.clock.nowMs() + 100);
    QCOMPARE(rig.lastBend(), TSTunDrill::pitchBendValue(w.drill.detune));
}

void TestTunWindow::submitLeavesChannelTwoUnbent()
{
    Rig rig;
    Window w(true);
    seedRandom(6);
    QVERIFY(w.start());
    w.form->playQuestion();
    rig.runTo(100);
    // Shows that the bend was in force before the submit; otherwise the check for 8192 below would
    // prove little.
    QCOMPARE(rig.lastBend(), TSTunDrill::pitchBendValue(w.drill.detune));
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    // The clock is not moved after the click, so the reset has to be sent while the click is
    // handled and not by a later player step.
    QCOMPARE(rig.lastBend(), 8192);
}

void TestTunWindow::grabBothPanels()
{
    Rig rig;
    for (bool tune : {false, true}) {
        Window w(tune);
        seedRandom(7);
        QVERIFY(w.start());
        w.form->show();
        // The labels report themselves visible only once the window is shown, and the loop below
        // relies on that.
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        for (const QLabel *l : w.form->findChildren<QLabel *>()) {
            // The panel of the other question type is hidden and skipped; the second pass of the
            // outer loop covers it.
            if (!l->isVisible())
                continue;
            QVERIFY2(!l->text().contains(QStringLiteral("placeholder")), qPrintable(l->objectName()));
            // "TextLabel" is the text Qt Designer gives a new label, so finding it means that no
            // real text was set.
            QVERIFY2(l->text() != QStringLiteral("TextLabel"), qPrintable(l->objectName()));
        }
        QCOMPARE(w.child<QPushButton>("btnPlayAnswer")->property("style").toString(),
                 QStringLiteral("btnPlayAnswer"));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/tunwindow_%1.png")
                                 .arg(tune ? QStringLiteral("tune") : QStringLiteral("identify"));
        // save() returns false when the file cannot be written, for example when the directory
        // does not exist.
        QVERIFY(w.form->grab().save(path));
    }
}

QTEST_MAIN(TestTunWindow)
#include "tst_tunwindow.moc"
