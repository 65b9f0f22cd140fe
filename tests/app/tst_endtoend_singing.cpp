// The demo student sings through the first level of every singing topic
// (and absolute pitch's recall level) in the program as main() starts it,
// with real sound: a private PulseAudio
// server plays the questions into a null sink, and the rendered voice notes
// (tools/build/voices) the road sings go into the source "Singer" that the
// program records from through the sound server. The first singing topic
// brings the microphone set-up, where the road picks "Singer", sings a note
// and an exercise and closes it; each topic then gets a right and a wrong
// sung answer, both marked and reviewed, and the day's statistics. The
// microphone is pulled out and plugged in again (the source "Singer" goes and
// comes) in the set-up and during the first sung question: the program says
// so, records nothing meanwhile (the server's default is then a monitor) and
// records from it again by itself. The shutdown case ends the program with
// SIGTERM while the microphone is open.
// SELVANE_ROAD_GROUP runs a group of topics, or the shutdown, on its own, so
// that the groups run side by side.
#include "tests/app/programroad.h"
#include "tests/support/nullsink.h"
#include "tests/support/testsignals.h"
#include "tests/support/voicefeeder.h"

#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "app/programrun.h"
#include "drills/drill.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "drills/registeredtopic.h"
#include "drills/singinginstruction.h"
#include "runners/base/resultpage.h"
#include "settings/pages/micsetup.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/signalcharts.h"
#include "topics/chords/schoimidrill.h"
#include "topics/chords/schosindrill.h"
#include "topics/chords/snotrecdrill.h"
#include "topics/harmony/scousindrill.h"
#include "topics/intervals/sintimidrill.h"
#include "topics/intervals/sintsindrill.h"
#include "topics/intervals/sscasindrill.h"
#include "topics/pitch/sabspitdrill.h"
#include "topics/pitch/spitimidrill.h"
#include "topics/pitch/ssigsindrill.h"
#include "sound/wave/waveinput.h"
#include "widgets/combobox.h"
#include "widgets/labelwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <functional>

namespace {

const QString kSinger = QStringLiteral("Singer");

template <class D>
D *as(TDrill *drill)
{
    return qobject_cast<D *>(drill);
}

QList<int> sounding(const TMidiPlayNoteList &notes, int from = 0)
{
    QList<int> list;
    for (int i = from; i < notes.size(); ++i)
        if (!notes.at(i).rest && notes.at(i).noteNum > 0)
            list << notes.at(i).noteNum;
    return list;
}

// The notes the question asks to be sung, in order.
QList<int> notesToSing(int topic, TDrill *drill)
{
    switch (topic) {
    case 203:
        return sounding(as<TSIntSinDrill>(drill)->questionNotes, 1);
    case 205:
    case 207:
        return sounding(as<TSScaSinDrill>(drill)->questionNotes);
    case 208:
        return sounding(as<TSIntImiDrill>(drill)->questionNotes);
    case 212:
    case 216:
        return sounding(as<TSChoSinDrill>(drill)->questionNotes);
    case 220:
    case 240:
        return sounding(as<TSChoImiDrill>(drill)->questionNotes);
    case 231:
        return sounding(as<TSCouSinDrill>(drill)->expectedNotes);
    case 233:
        return {as<TSNotRecDrill>(drill)->askedNote.noteNum};
    case 235:
        return sounding(as<TSPitImiDrill>(drill)->questionNotes).mid(0, 1);
    case 245:
        return sounding(as<TSSigSinDrill>(drill)->melodyNotes);
    case 242:
        return sounding(as<TSAbsPitDrill>(drill)->questionList);
    }
    return {};
}

// The level the road sings: the first, but for absolute pitch, whose
// singing level is pitch recall.
QString levelToSing(int topic)
{
    return topic == 242 ? QStringLiteral("Pitch Recall") : QString();
}

// A wrong answer: the notes moved by a few semitones, none landing on a
// note of the question (which a window may take as already sung), moved
// towards the middle of a voice so that they stay in the student's range.
QList<int> wrongNotes(const QList<int> &right, const QList<int> &question)
{
    int sum = 0;
    for (int n : right)
        sum += n;
    const int toMiddle = right.isEmpty() || sum / right.size() < 62 ? 1 : -1;
    for (int shift : {3, 4, 5, -3, -4, -5}) {
        shift *= toMiddle;
        QList<int> moved;
        bool clash = false;
        for (int n : right) {
            moved << n + shift;
            clash = clash || question.contains(n + shift);
        }
        if (!clash)
            return moved;
    }
    QList<int> moved;
    for (int n : right)
        moved << n + 6 * toMiddle;
    return moved;
}

// A sung note: the rendered voice (MIDI 43..79), above or below that the
// nearest rendered note played faster or slower.
TSignal voiceFor(int midi)
{
    const int nearest = qBound(43, midi, 79);
    const TSignal rendered = TTestSignals::renderedVoice(QStringLiteral("oohs"), nearest);
    if (nearest == midi || rendered.isEmpty())
        return rendered;
    const double step = std::pow(2.0, (midi - nearest) / 12.0);
    TSignal moved;
    for (double at = 0; at + 1 < rendered.size(); at += step) {
        const int i = int(at);
        const float f = float(at - i);
        moved << rendered.at(i) * (1 - f) + rendered.at(i + 1) * f;
    }
    return moved;
}

// SELVANE_ROAD_GROUP narrows a run: "intervals", "chords" or "pitch" to a
// third of the topics, "shutdown-setup" and "shutdown-question" to one of the
// shutdowns each (a program is started once a process); unset, all of it.
QString group()
{
    return qEnvironmentVariable("SELVANE_ROAD_GROUP");
}

QList<int> topicsOfThisRun()
{
    const QString g = group();
    if (g == QLatin1String("intervals"))
        return {203, 205, 207, 208};
    if (g == QLatin1String("chords"))
        return {212, 216, 220, 231};
    if (g == QLatin1String("pitch"))
        return {233, 235, 240, 245, 242};
    if (g.startsWith(QLatin1String("shutdown")))
        return {};
    return {203, 205, 207, 208, 212, 216, 220, 231, 233, 235, 240, 245, 242};
}

} // namespace

class tst_SingingRoad : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    TNullSinkServer m_server;
    TVoiceFeeder m_singer;
    QString m_skip;
    QStringList m_unexpectedBoxes;
    QStringList m_verdicts;
    QStringList m_captions;
    QString m_reviewTexts;
    // the boxes telling that the microphone went away, and the drill's
    // Start button as the try-again question found it
    QStringList m_deviceGone;
    QStringList m_startBehindRetry;
    bool m_setUp = false;

    TKorvunMain *window() const { return m_road.window(); }

    void sing(const QList<int> &notes)
    {
        for (int midi : notes) {
            m_singer.sing(voiceFor(midi));
            m_singer.sing(TTestSignals::silence(TTestSignals::samples(350)));
        }
    }
    bool waitSung(int ms = 30000)
    {
        return TProgramRoad::waitFor([this] { return m_singer.idle(); }, ms);
    }

    // The microphone set-up as a student meets it before the first singing
    // question: "Singer" chosen, a note sung and seen on the meter and the
    // staff, the interval exercise sung and judged, then Close.
    bool setUpMicrophone(TfrmMicSetup *dialog, QString *problem)
    {
        auto fail = [problem](const QString &why) {
            *problem = why;
            return false;
        };
        TProgramRoad::waitForSteadySize(dialog);
        auto *devices = dialog->findChild<QComboBox *>(QStringLiteral("micInputDeviceList"));
        if (!devices || devices->findText(kSinger) < 0)
            return fail(QStringLiteral("the set-up does not list the singer's microphone"));
        devices->setFocus();
        while (devices->currentText() != kSinger && devices->currentIndex() < devices->count() - 1)
            QTest::keyClick(devices, Qt::Key_Down);
        if (devices->currentText() != kSinger || !dialog->isRecording())
            return fail(QStringLiteral("the set-up does not listen to the singer's microphone"));
        sing({69});
        float loudest = -100;
        const bool heard = TProgramRoad::waitFor([&] {
            loudest = qMax(loudest, dialog->meter()->volume());
            return !dialog->sung().isEmpty();
        }, 10000);
        if (!heard || dialog->sung().first().pitch().midiNote() != 69)
            return fail(QStringLiteral("the sung A4 was not recognised (heard %1, level %2 dB)")
                            .arg(heard ? dialog->sung().first().pitch().midiNote() : 0)
                            .arg(double(loudest)));
        if (loudest < -40)
            return fail(QStringLiteral("the level meter did not move"));
        TProgramRoad::screenshot(dialog, QStringLiteral("singing-micsetup-pitch"));
        waitSung();
        // the microphone pulled out and plugged in again
        TMidiHub *hub = TAudioSystem::instance()->midiHub();
        const int told = m_deviceGone.size();
        if (!m_server.unplugSinger())
            return fail(QStringLiteral("the singer's microphone cannot be pulled out"));
        if (!TProgramRoad::waitFor([&] { return m_deviceGone.size() > told && !dialog->isRecording(); }, 10000))
            return fail(QStringLiteral("the set-up did not tell that the microphone went away"));
        if (!dialog->judgement().contains(QStringLiteral("no longer available")))
            return fail(QStringLiteral("the set-up says: ") + dialog->judgement());
        QTest::qWait(300);
        if (hub->isWaveInputRecording())
            return fail(QStringLiteral("the set-up records from \"%1\" while the microphone is away")
                            .arg(hub->waveInput() ? hub->waveInput()->name() : QString()));
        if (programSettings()->mic_input_device != kSinger)
            return fail(QStringLiteral("the choice became ") + programSettings()->mic_input_device);
        TProgramRoad::screenshot(dialog, QStringLiteral("singing-micsetup-away"));
        if (!m_server.plugSinger())
            return fail(QStringLiteral("the singer's microphone cannot be plugged in"));
        if (!TProgramRoad::waitFor([&] { return dialog->isRecording() && devices->currentText() == kSinger; }, 10000))
            return fail(QStringLiteral("the set-up does not listen to the microphone again"));
        sing({64});
        if (!TProgramRoad::waitFor([&] { return !dialog->sung().isEmpty() && dialog->sung().last().pitch().midiNote() == 64; },
                                   10000))
            return fail(QStringLiteral("the E4 sung after the microphone came back was not recognised"));
        waitSung();
        // the interval exercise, sung and judged
        auto *exercise = dialog->findChild<QComboBox *>(QStringLiteral("comboPractise"));
        exercise->setFocus();
        while (exercise->currentIndex() < TfrmMicSetup::Interval)
            QTest::keyClick(exercise, Qt::Key_Down);
        if (!TProgramRoad::click(dialog->findChild<QPushButton *>(QStringLiteral("btnStart"))))
            return fail(QStringLiteral("the exercise cannot be started"));
        sing(sounding(dialog->exercise()));
        if (!TProgramRoad::waitFor([&] { return !dialog->judgement().isEmpty(); }, 15000))
            return fail(QStringLiteral("the exercise was not judged; sung ") + QString::number(dialog->sung().size()));
        if (!dialog->judgement().startsWith(QStringLiteral("Well done"))) {
            QStringList heard;
            for (const TMidiPlayNote &n : dialog->sung())
                heard << QString::number(n.pitch().midiNote());
            QStringList asked;
            for (int n : sounding(dialog->exercise()))
                asked << QString::number(n);
            return fail(dialog->judgement() + QStringLiteral(" (sang %1, heard %2)").arg(asked.join(' '), heard.join(' ')));
        }
        TProgramRoad::screenshot(dialog, QStringLiteral("singing-micsetup-exercise"));
        waitSung();
        if (!TProgramRoad::click(dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))))
            return fail(QStringLiteral("Close cannot be clicked"));
        m_setUp = true;
        return true;
    }

    void driveModals(TModalDriver &driver, const QString &shotPrefix, QString *setUpProblem)
    {
        driver.add([this, setUpProblem](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmMicSetup *>(modal);
            if (!dialog)
                return false;
            QTimer::singleShot(0, dialog, [this, dialog, setUpProblem] {
                if (!setUpMicrophone(dialog, setUpProblem))
                    dialog->close();
            });
            return true;
        });
        driver.add([this, shotPrefix](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            m_verdicts << page->verdictLabel()->text();
            QStringList texts;
            for (QLabel *label : modal->findChildren<QLabel *>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            m_reviewTexts = texts.join(QStringLiteral(" | "));
            TProgramRoad::waitForSteadySize(modal);
            TProgramRoad::screenshot(modal, shotPrefix + QStringLiteral("-review-%1").arg(m_verdicts.size()));
            TProgramRoad::clickSoon(page->defaultButton());
            return true;
        });
        driver.add([this](QWidget *modal) {
            if (modal->inherits("TRetryForm"))
                if (QWidget *form = TProgramRoad::findVisible("TDrillForm"))
                    if (auto *start = form->findChild<QPushButton *>(QStringLiteral("btnDrillSubmit")))
                        m_startBehindRetry << start->text();
            return false;
        });
        driver.declineRetryAndAdvice();
        driver.add([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->text().contains(QStringLiteral("is no longer available")))
                return false;
            m_deviceGone << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTimer::singleShot(0, box, [box] { TProgramRoad::clickDefault(box); });
            return true;
        });
        driver.answerBoxes(&m_unexpectedBoxes, QStringLiteral("Practice Score"));
    }

    QPushButton *startButton(TDrillForm *form) const
    {
        return form->findChild<QPushButton *>(QStringLiteral("btnDrillSubmit"));
    }

    // The window waits for the answer and the question has played.
    bool questionReady(TDrillForm *form)
    {
        QPushButton *start = startButton(form);
        const bool ready = TProgramRoad::waitFor(
            [&] { return form->waitingForAnswer && start && start->isEnabled() && !QApplication::activeModalWidget(); },
            30000);
        // the question's notes sound before the student sings (a question
        // that plays stops the microphone)
        TMidiPlay *play = TAudioSystem::instance()->midiPlay();
        TProgramRoad::waitFor([play] { return play->isPlaying(); }, 3000);
        TProgramRoad::waitFor([play] { return !play->isPlaying(); }, 10000);
        QTest::qWait(300);
        return ready;
    }

    // The microphone pulled out while a question records and plugged in
    // again: the program says so, records nothing meanwhile and records from
    // it again by itself.
    void pullOutAndPlugIn()
    {
        TMidiHub *hub = TAudioSystem::instance()->midiHub();
        QVERIFY(hub->isWaveInputRecording());
        const int told = m_deviceGone.size();
        QVERIFY(m_server.unplugSinger());
        QVERIFY2(TProgramRoad::waitFor([&] { return m_deviceGone.size() > told; }, 10000),
                 "the program did not tell that the microphone went away");
        QCOMPARE(m_deviceGone.last(), QStringLiteral("Sound input: The recording device \"Singer\" is no longer available."));
        QVERIFY2(!hub->isWaveInputRecording(),
                 qPrintable(QStringLiteral("recording from \"%1\" while the microphone is away")
                                .arg(hub->waveInput() ? hub->waveInput()->name() : QString())));
        QVERIFY(m_server.plugSinger());
        QVERIFY2(TProgramRoad::waitFor([&] {
                     return hub->waveInput() && hub->waveInput()->name() == kSinger && hub->isWaveInputRecording();
                 }, 10000),
                 "the program does not record from the microphone again");
        QCOMPARE(programSettings()->mic_input_device, kSinger);
    }

    bool skipWithoutSound()
    {
        return !m_skip.isEmpty();
    }

private slots:
    void initTestCase()
    {
        if (TTestSignals::renderedFolder().isEmpty()) {
            m_skip = QStringLiteral("the rendered voices are missing (tools/build/voices)");
            return;
        }
        QString why;
        // the program, its server and its singer share the road's home
        if (!m_server.start(&why, true) || !m_server.addSingerSource() || !m_singer.start(&why)) {
            m_skip = why.isEmpty() ? QStringLiteral("no singer source") : why;
            return;
        }
        // as a person runs the program: the sound devices are the machine's
        qunsetenv("SELVANE_TESTING");
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
        QVERIFY(m_road.practicePage());
    }

    void topic_data()
    {
        QTest::addColumn<int>("topic");
        for (int topic : topicsOfThisRun())
            QTest::newRow(qPrintable(QString::number(topic))) << topic;
    }

    void topic()
    {
        if (topicsOfThisRun().isEmpty())
            QSKIP("no topics in this group");
        if (skipWithoutSound())
            QSKIP(qPrintable(m_skip));
        QFETCH(int, topic);
        const QString shot = QStringLiteral("singing-%1").arg(topic);
        m_unexpectedBoxes.clear();
        m_verdicts.clear();
        const int studentNum = m_road.student().userNum;
        const TRoadStats before = m_road.readStats(studentNum, topic);

        TModalDriver driver;
        QString setUpProblem;
        driveModals(driver, shot, &setUpProblem);
        QWidget *choose = m_road.openLevelChoice(topic);
        QVERIFY2(choose, qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
        int row = 0;
        if (!levelToSing(topic).isEmpty()) {
            auto *levels = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
            QVERIFY(levels);
            row = -1;
            for (int i = 0; i < levels->count() && row < 0; ++i)
                if (levels->item(i)->text().contains(levelToSing(topic)))
                    row = i;
            QVERIFY2(row >= 0, qPrintable(QStringLiteral("no level \"%1\"").arg(levelToSing(topic))));
        }
        TDrillForm *form = m_road.startLevel(choose, row, 60000);
        QVERIFY2(setUpProblem.isEmpty(), qPrintable(setUpProblem));
        QVERIFY2(m_setUp, "the microphone set-up did not come before the first singing question");
        QVERIFY2(form, qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
        TDrill *drill = form->drill;
        QVERIFY(drill && drill->topic && drill->topic->topicNum == topic);
        // absolute pitch sings only its recall questions
        QVERIFY(drill->topic->singing || topic == 242);

        for (bool right : {true, false}) {
            QVERIFY2(questionReady(form), qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
            const QList<int> expected = notesToSing(topic, form->drill);
            QVERIFY2(!expected.isEmpty(), "no notes to sing");
            const QList<int> notes = right ? expected : wrongNotes(expected, expected);
            TProgramRoad::screenshot(form, shot + (right ? QStringLiteral("-question") : QStringLiteral("-question2")));
            const int pages = m_verdicts.size();
            // what the program heard, for a failure's message (the listener
            // lets go when this answer's scope ends)
            QStringList heard;
            QElapsedTimer sung;
            sung.start();
            QObject listener;
            connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, &listener,
                    [&](TNoteName name, int octave, uint) {
                        heard << QStringLiteral("%1 at %2 ms").arg(TPitch(name, octave).midiNote()).arg(sung.elapsed());
                    });
            QVERIFY(TProgramRoad::click(startButton(form)));
            // the window shows that it records
            if (auto *microphone = form->findChild<TMicrophoneImage *>(QStringLiteral("microphoneImage")))
                QVERIFY2(microphone->isListening(), "the microphone picture does not show the recording");
            if (topic == 235)
                QCOMPARE(startButton(form)->text(), QStringLiteral("Start again"));
            if (right && topic == topicsOfThisRun().first()) {
                pullOutAndPlugIn();
                if (QTest::currentTestFailed())
                    return;
            }
            sing(notes);
            const bool reviewed = TProgramRoad::waitFor([&] { return m_verdicts.size() > pages; },
                                                        15000 + 2000 * notes.size());
            QVERIFY2(reviewed, qPrintable(QStringLiteral("no review after singing %1 (%2), heard %3; ")
                                              .arg([&] {
                                                  QStringList n;
                                                  for (int i : notes)
                                                      n << QString::number(i);
                                                  return n.join(' ');
                                              }())
                                              .arg(right ? QStringLiteral("right") : QStringLiteral("wrong"))
                                              .arg(heard.join(QStringLiteral(", ")))
                                          + m_unexpectedBoxes.join(QLatin1Char('\n'))));
            QVERIFY2((m_verdicts.last() == QStringLiteral("Correct!")) == right,
                     qPrintable(QStringLiteral("%1 answer marked (heard %2): %3")
                                    .arg(right ? "right" : "wrong", heard.join(QStringLiteral(", ")), m_reviewTexts)));
            waitSung();
        }
        // Interval Singing and Pitch Imitation: the instruction says to sing
        // while recording, and a right note sung at -38 dBFS peak is judged
        // or the student is told the microphone hears too little
        int quietJudged = 0;
        if (topic == 203 || topic == 235) {
            QVERIFY2(questionReady(form), qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
            auto *instruction = form->findChild<QLabel *>(QStringLiteral("singingInstructions"));
            QVERIFY(instruction);
            QCOMPARE(instruction->text(), TDrill::singStartHint());
            const int pages = m_verdicts.size();
            QVERIFY(TProgramRoad::click(startButton(form)));
            QCOMPARE(instruction->text(), TSingingInstruction::recordingText());
            // what the program heard, for a failure's message
            QObject listener;
            float loudest = -200, quietest = 0;
            int frames = 0;
            QStringList notesHeard;
            connect(TAudioSystem::instance()->midiHub(), &TMidiHub::waveSoundDetected, &listener,
                    [&](int, float dB, float) {
                        loudest = qMax(loudest, dB);
                        quietest = qMin(quietest, dB);
                        ++frames;
                    });
            connect(TAudioSystem::instance()->midiHub(), &TMidiHub::noteOn, &listener,
                    [&](TNoteName name, int octave, uint) { notesHeard << QString::number(TPitch(name, octave).midiNote()); });
            for (int midi : notesToSing(topic, form->drill)) {
                TSignal voice = voiceFor(midi);
                float peak = 0;
                for (float v : qAsConst(voice))
                    peak = qMax(peak, std::fabs(v));
                const float gain = peak > 0 ? float(std::pow(10.0, -38.0 / 20.0)) / peak : 0.0f;
                for (float &v : voice)
                    v *= gain;
                m_singer.sing(voice);
                m_singer.sing(TTestSignals::silence(TTestSignals::samples(350)));
            }
            const bool answered = TProgramRoad::waitFor([&] {
                return m_verdicts.size() > pages || instruction->text() == TSingingInstruction::faintText();
            }, 12000);
            QVERIFY2(answered, qPrintable(QStringLiteral("a quiet note: no judgement and no word; the line reads: %1 "
                                                         "(%2 frames from %3 to %4 dBFS, notes heard: %5)")
                                              .arg(instruction->text())
                                              .arg(frames)
                                              .arg(double(quietest), 0, 'f', 1)
                                              .arg(double(loudest), 0, 'f', 1)
                                              .arg(notesHeard.join(QLatin1Char(' ')))));
            quietJudged = m_verdicts.size() > pages ? 1 : 0;
            waitSung();
        }
        TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 10000);
        form->close();
        QVERIFY(TProgramRoad::waitFor([&] { return window()->mainPages()->navigationEnabled(); }, 20000));
        QVERIFY2(m_unexpectedBoxes.isEmpty(), qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
        QVERIFY2(!m_startBehindRetry.contains(QStringLiteral("Start again")),
                 "the drill's button reads \"Start again\" behind the try-again question");
        const TRoadStats stats = m_road.readStats(studentNum, topic);
        QCOMPARE(stats.attempted - before.attempted, 2 + quietJudged);
        QCOMPARE(stats.correct - before.correct, 1 + quietJudged);
    }

    // SIGTERM while the microphone is open, in the set-up dialog and while
    // a question records: the program closes within five seconds, and no
    // question begins after the set-up.
    void shutdownWhileListening_data()
    {
        QTest::addColumn<bool>("inSetUp");
        QTest::newRow("the set-up listening") << true;
        QTest::newRow("a question recording") << false;
    }

    void shutdownWhileListening()
    {
        if (skipWithoutSound())
            QSKIP(qPrintable(m_skip));
        QFETCH(bool, inSetUp);
        const QString own = inSetUp ? QStringLiteral("shutdown-setup") : QStringLiteral("shutdown-question");
        if (!group().isEmpty() && group() != own)
            QSKIP(qPrintable(QStringLiteral("run in the group \"%1\"").arg(own)));
        if (inSetUp && m_setUp)
            QSKIP("the microphone was set up earlier in this run");
        if (!window()) {
            QString error;
            QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
        }
        TModalDriver driver;
        QPointer<TfrmMicSetup> setUp;
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmMicSetup *>(modal);
            if (!dialog)
                return false;
            setUp = dialog;
            if (!inSetUp)
                TProgramRoad::clickSoon(dialog->findChild<QPushButton *>(QStringLiteral("btnClose")), 500);
            return true;
        });
        driver.pressDefaultOfBoxes();
        QElapsedTimer clock;
        auto terminate = [&] {
            clock.start();
            ::raise(SIGTERM);
        };
        // from the set-up's own loop (the click that opened it returns once it ends)
        bool questionAfter = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!clock.isValid() && setUp && setUp->isRecording())
                terminate();
            if (clock.isValid() && TProgramRoad::findVisible("TDrillForm"))
                questionAfter = true;
        });
        QWidget *choose = m_road.openLevelChoice(203);
        QVERIFY(choose);
        if (inSetUp) {
            watch.start();
            QVERIFY(TProgramRoad::click(choose->findChild<QPushButton *>(QStringLiteral("btnStart"))));
            QVERIFY2(TProgramRoad::waitFor([&] { return clock.isValid(); }, 30000),
                     "the set-up did not come up listening");
        } else {
            TDrillForm *form = m_road.startLevel(choose, 0, 60000);
            QVERIFY(form);
            QVERIFY(questionReady(form));
            QVERIFY(TProgramRoad::click(startButton(form)));
            QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
            terminate();
        }
        const bool closed = TProgramRoad::waitFor([&] { return !window() || !window()->isVisible(); }, 10000);
        QVERIFY2(closed, "the program is still open");
        QVERIFY2(!questionAfter, "a question began after the set-up closed for the shutdown");
        QCOMPARE(m_road.program()->signalReceived(), int(SIGTERM));
        // and ends as main() ends, its sound and microphone let go
        m_road.stopProgram();
        const qint64 took = clock.elapsed();
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    }

    // A topic that failed leaves its windows: they close, so that the next
    // topic starts from the practice page.
    void cleanup()
    {
        if (!QTest::currentTestFailed() || !window())
            return;
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
            QApplication::activeModalWidget()->close();
            QTest::qWait(200);
        }
        if (QWidget *form = TProgramRoad::findVisible("TDrillForm"))
            form->close();
        TProgramRoad::waitFor([&] { return window()->mainPages()->navigationEnabled(); }, 20000);
    }

    void cleanupTestCase()
    {
        m_road.stopProgram();
        m_singer.stop();
    }
};

SELVANE_ROAD_TEST_MAIN(tst_SingingRoad)

#include "tst_endtoend_singing.moc"
