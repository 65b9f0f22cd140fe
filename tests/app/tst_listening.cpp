// The demo student practises the first level of a melody, a chord, a
// cadence and a rhythm topic in the program as main() starts it, on a
// private PulseAudio server whose null sink the test records, while the test
// keeps one busy process per core running: every question is heard, and its
// sounding tones have no more gaps of digital silence than paplay has in a
// tone as long, on the same sink under the same load in the same run.
#include "tests/app/programroad.h"
#include "tests/support/busyload.h"
#include "tests/support/nullsink.h"
#include "tests/support/soundgaps.h"

#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "drills/drillform.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const int kRate = 44100;
}

class tst_Listening : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    TNullSinkServer m_server;
    QString m_skip;

private slots:
    void initTestCase()
    {
        QString why;
        // the program and its server share the road's home
        if (!m_server.start(&why, true)) {
            m_skip = why;
            return;
        }
        // the sound devices are the machine's, as a person runs the program
        qunsetenv("SELVANE_TESTING");
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
        QVERIFY(m_road.practicePage());
    }

    void questionIsWhole_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("melody dictation") << 234;
        QTest::newRow("chord recognition") << 211;
        // its chords change instrument within the question
        QTest::newRow("cadences") << 218;
        QTest::newRow("rhythm dictation") << 221;
    }

    void questionIsWhole()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        QFETCH(int, topic);
        TModalDriver driver;
        driver.declineRetryAndAdvice();
        driver.pressDefaultOfBoxes();
        QWidget *choose = m_road.openLevelChoice(topic);
        QVERIFY(choose);
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        // the start-up sound or the last question is over
        QVERIFY(TProgramRoad::waitFor([] { return !TAudioSystem::instance()->isWavePlaying(); }, 10000));
        QVERIFY(m_server.startCapture(kRate));
        TDrillForm *form = nullptr;
        bool played = false;
        {
            TBusyLoad load(1);
            form = m_road.startLevel(choose);
            played = form && TProgramRoad::waitFor([player] { return player->isPlaying(); }, 20000)
                     && TProgramRoad::waitFor([player] { return !player->isPlaying(); }, 40000);
            // the last tone dies away and the monitor gives it out
            QTest::qWait(1500);
        }
        const QByteArray captured = m_server.stopCapture();
        if (form)
            form->close();
        TProgramRoad::waitFor([this] { return m_road.window()->mainPages()->navigationEnabled(); }, 20000);
        QVERIFY(form);
        QVERIFY(played);
        const TSoundGaps gaps = findSoundGaps(captured, kRate);
        QVERIFY2(gaps.soundingMs > 800, qPrintable(gaps.text()));
        // a machine too busy for paplay may cost the program as much, not more
        if (QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty()) {
            QVERIFY2(gaps.gaps == 0, qPrintable(gaps.text()));
            return;
        }
        QTemporaryDir dir;
        QFile wav(dir.filePath(QStringLiteral("tone.wav")));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(toneWave(int(gaps.soundingMs), kRate));
        wav.close();
        QVERIFY(m_server.startCapture(kRate));
        // the monitor gives out nothing for its first second and a half or so
        QTest::qWait(2000);
        bool peerPlayed = false;
        {
            TBusyLoad load(1);
            peerPlayed = TNullSinkServer::paplay(wav.fileName());
            QTest::qWait(1500);
        }
        const TSoundGaps peer = findSoundGaps(m_server.stopCapture(), kRate);
        const QString text = QStringLiteral("ours: %1; paplay: %2").arg(gaps.text(), peer.text());
        QVERIFY2(peerPlayed && peer.soundingMs > 800, qPrintable(text));
        QVERIFY2(gaps.gaps <= peer.gaps, qPrintable(text));
        qInfo("%s", qPrintable(text));
    }

    void cleanupTestCase() { m_road.stopProgram(); }
};

SELVANE_ROAD_TEST_MAIN(tst_Listening)

#include "tst_listening.moc"
