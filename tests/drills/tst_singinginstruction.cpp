#include <QtTest>

#include <QLabel>

#include "drills/drill.h"
#include "drills/singinginstruction.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"

// The line under a singing question follows the recording, and says so
// when the microphone hears only what is too faint to judge.
class TestSingingInstruction : public QObject
{
    Q_OBJECT
private slots:
    void followsTheRecording();
    void faintSoundIsTold_data();
    void faintSoundIsTold();
};

void TestSingingInstruction::followsTheRecording()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    QLabel label;
    TSingingInstruction::showStartHint(&label);
    QCOMPARE(label.text(), TDrill::singStartHint());
    emit hub->waveInputRecordingHasStarted();
    QCOMPARE(label.text(), TSingingInstruction::recordingText());
    // the window sets its hint again (a new question, a language change)
    TSingingInstruction::showStartHint(&label);
    QCOMPARE(label.text(), TSingingInstruction::recordingText());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&label, &change);
    label.setText(TDrill::singStartHint());
    QTRY_COMPARE(label.text(), TSingingInstruction::recordingText());
    emit hub->waveInputRecordingHasStopped();
    QCOMPARE(label.text(), TDrill::singStartHint());
    // one watch a label, however often the hint is set
    TSingingInstruction::showStartHint(&label);
    QCOMPARE(label.findChildren<TSingingInstruction *>().size(), 1);
}

void TestSingingInstruction::faintSoundIsTold_data()
{
    QTest::addColumn<float>("dB");
    QTest::addColumn<int>("msecs");
    QTest::addColumn<int>("noteAt");
    QTest::addColumn<bool>("told");
    // a correct note sung at -38 dBFS peak: about -41 dBFS over a frame
    QTest::newRow("quiet note") << -41.0f << 1500 << -1 << true;
    QTest::newRow("too short to tell") << -41.0f << 250 << -1 << false;
    QTest::newRow("room noise") << -60.0f << 3000 << -1 << false;
    QTest::newRow("loud enough to judge") << -30.0f << 3000 << -1 << false;
    QTest::newRow("a note heard before it was told") << -41.0f << 650 << 300 << false;
    // the first of two notes just heard, the second too faint
    QTest::newRow("faint after a note heard") << -41.0f << 2000 << 200 << true;
}

void TestSingingInstruction::faintSoundIsTold()
{
    QFETCH(float, dB);
    QFETCH(int, msecs);
    QFETCH(int, noteAt);
    QFETCH(bool, told);
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    QLabel label;
    TSingingInstruction::showStartHint(&label);
    emit hub->waveInputRecordingHasStarted();
    for (int t = 0; t <= msecs; t += 23) {
        if (noteAt >= 0 && t >= noteAt && t < noteAt + 23)
            emit hub->noteOn(TNoteNameClass::nnC, 5, uint(t));
        emit hub->waveSoundDetected(t, dB, dB);
    }
    QCOMPARE(label.text(), told ? TSingingInstruction::faintText() : TSingingInstruction::recordingText());
    // a new recording starts unwarned
    emit hub->waveInputRecordingHasStopped();
    emit hub->waveInputRecordingHasStarted();
    QCOMPARE(label.text(), TSingingInstruction::recordingText());
    emit hub->waveInputRecordingHasStopped();
}

QTEST_MAIN(TestSingingInstruction)
#include "tst_singinginstruction.moc"
