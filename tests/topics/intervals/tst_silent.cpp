// A machine without sound card or sound server: start-up tells once that
// MIDI is unavailable and once that nothing records, and three levels in a row (with the program losing
// and regaining the focus between them) run silently without another box.
#include <QButtonGroup>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/wavedevices.h"
#include "sound/wave/wavepump.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "widgets/widgetinterface.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"

namespace {

const int kUser = 1000311;

// Registered with TPractiseRunner as the factory for the level chooser, which is how the runner
// gets the real form in this test.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// Runs three levels through the practice runner with no sound device or server within reach and
// compares the recorded boxes before and after. initTestCase() has to shape the environment and
// drop the sound singletons before the test first asks for them, because they are then created
// under the new settings. The fixture supplies the window, the runner and the record of boxes.
class TestIntervalSilent : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void threeLevelsWithoutSound();
    void cleanupTestCase();

private:
    // A member and not a local, because the environment variables set in initTestCase() point into
    // this directory throughout the test.
    QTemporaryDir m_runtime;
};

void TestIntervalSilent::initTestCase()
{
    // With real devices present the premise is false and the expected boxes wouldn't appear, so
    // the test is skipped.
    if (QDir(QStringLiteral("/dev/snd")).exists())
        QSKIP("this machine has sound devices");
    registerIntervalTopics();
    QVERIFY2(create(QString(), kUser, QStringLiteral("silent")), qPrintable(lastError()));
    TPractiseRunner::setLevelChooseFactory(chooseForm);
    // the sound layer's boxes reach the fixture's record
    installWidgetInterfaces();
    // no sound server to be found, and none started on demand
    QVERIFY(m_runtime.isValid());
    // Sound servers are looked for by socket in the runtime directory, and an empty one has none.
    // PULSE_SERVER is cleared too, since it could name a server elsewhere.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qunsetenv("PULSE_SERVER");
    QFile config(m_runtime.filePath(QStringLiteral("client.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Without this line the PulseAudio client library may start a server of its own when it finds
    // none.
    config.write("autospawn = no\n");
    config.close();
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(config.fileName()));
    // Drops whatever instances exist already, so that the next use creates them with the changed
    // environment. The audio system goes first, before the MIDI and wave systems.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
    TWaveSystem::setFactory(createAlsaWaveSystem);
    TFluidSynthSettings synth;
    synth.waveOutputDevice = [] { return QStringLiteral("default"); };
    setFluidSynthSettings(synth);
    // The test expects the synthesizer to fail for want of an output, not for want of a sound
    // font, so the font has to be there.
    if (!TMidiOutputFluidsynth::defaultSoundFontsExist())
        QSKIP("fluid-soundfont-gm is not installed");
}

// Opens the devices once, then plays three levels from the chooser to the score, with a loss and a
// return of focus before each.
void TestIntervalSilent::threeLevelsWithoutSound()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // Replaces the audio system's waiting with nothing, so the test doesn't spend time on pauses.
    audio->setSleepHook([](int) {});
    // Confirms the setup: if an output were still found, the rest would prove nothing.
    QVERIFY(TWaveSystem::instance()->outputs().isEmpty());
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    newRun();
    TTaskResult r;
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    session->cls->RETRYWRONG = false;

    audio->openAllDevices(window);
    QVERIFY(audio->midiOutputUnavailable());
    // one box for the synthesizer, one for the missing recording devices
    const QStringList atStart = seen.filter(QStringLiteral("box:"));
    // Compares the full list, so a further box, a missing one or another order fails.
    QCOMPARE(atStart, (QStringList{QStringLiteral("box:MIDI output"), QStringLiteral("box:Sound input")}));
    // Lives through the whole loop, so it is there for the focus events sent below.
    TAudioActivationCharm charm;
    for (int level = 0; level < 3; ++level) {
        // the program loses and regains the focus, as at a new window
        QEvent away(QEvent::ApplicationDeactivate);
        // sendEvent() delivers the event before it returns, so an event on the stack is fine here.
        QCoreApplication::sendEvent(qApp, &away);
        QEvent back(QEvent::ApplicationActivate);
        QCoreApplication::sendEvent(qApp, &back);

        QVERIFY2(runner->createLevelChoose(15, 201), qPrintable(runner->result.text()));
        // The form may delete itself once the level starts. A QPointer becomes null then and
        // doesn't dangle.
        QPointer<TfrmLevelSyllabusChoose> choose = window->findChild<TfrmLevelSyllabusChoose *>();
        QVERIFY(choose);
        auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
        QVERIFY(list && list->count() > 0);
        list->setCurrentRow(0);
        list->currentItem()->setSelected(true);
        // Calls the slot behind the start button by name, so renaming the slot breaks the test at
        // run time and not at compile time.
        QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
        // Keeps the event loop running until the question window is there, as it needn't be open
        // when the slot returns.
        QTRY_VERIFY(runner->questionRunner->activeForm());
        // the question plays, silently, and is answered
        auto *drill = qobject_cast<TSIntComDrill *>(runner->drill);
        QVERIFY(drill);
        TDrillForm *form = runner->questionRunner->activeForm();
        // The index counts from 0 and the button names from 1: 0 is "answer1", anything else
        // "answer2".
        const QString right = drill->correctAnswer == 0 ? QStringLiteral("answer1") : QStringLiteral("answer2");
        auto *answer = form->findChild<QRadioButton *>(right);
        QVERIFY(answer);
        answer->setChecked(true);
        form->submitAnswer();
        QTRY_VERIFY(runner->drill->scores.questionsAnswered > 0);
        // Taken before the window is closed, so the wait below sees the end of this level and
        // isn't satisfied by an earlier one.
        const int closed = finished->count();
        runner->questionRunner->activeForm()->close();
        QTRY_VERIFY(finished->count() > closed);
    }
    QStringList boxes = seen.filter(QStringLiteral("box:"));
    // The score box is expected after a level. Without it the record must equal the one at the
    // start, so neither the levels nor the focus changes added a box.
    boxes.removeAll(QStringLiteral("box:Practice Score"));
    QCOMPARE(boxes, atStart);
    audio->stopAll();
    clearRun();
}

void TestIntervalSilent::cleanupTestCase()
{
    // Releases the systems in the same order as during the setup, the audio system before the two
    // others.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
}

QTEST_MAIN(TestIntervalSilent)
#include "tst_silent.moc"
