// The Sound settings' MIDI test heard as a teacher hears it: the program
// started as main() starts it with the machine's sound devices, here a
// private PulseAudio null sink; Settings > Sound opened from the tool bar and
// "Test MIDI Playback" clicked three times; the sink's monitor records each.
#include "tests/app/programroad.h"

#include "app/mainwindow.h"
#include "tests/support/nullsink.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
const int kRate = 44100;
}

class tst_SoundSettingsRoad : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    TNullSinkServer m_server;
    QString m_skip;

private slots:
    void initTestCase()
    {
        QString why;
        // the program and its sound server share the road's home
        if (!m_server.start(&why, true)) {
            m_skip = why;
            return;
        }
        // as a person runs the program: the sound devices are the machine's
        qunsetenv("SELVANE_TESTING");
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        QVERIFY2(m_road.startProgram(m_road.teacher(), error), qPrintable(error));
    }

    void midiTestIsHeard()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        auto *settings = m_road.window()->findChild<QToolButton *>(QStringLiteral("toolbtn_settings"));
        QString shown;
        QVERIFY2(TProgramRoad::clickMenuEntry(settings, QStringLiteral("Sound"), &shown), qPrintable(shown));
        QWidget *form = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] { return (form = TProgramRoad::findVisible("TAdminForm")) != nullptr; }, 20000));
        auto *test = form->findChild<QPushButton *>(QStringLiteral("btnPlayMidiTest"));
        QVERIFY(test && test->isVisible() && test->isEnabled());
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QVERIFY2(m_server.startCapture(kRate), "parec did not start");
            QTest::qWait(500);
            QVERIFY(TProgramRoad::click(test));
            QTest::qWait(1500);
            // the null sink holds about a second before its monitor gives it out
            QTest::qWait(1500);
            double rms = 0;
            loudestStretch(m_server.stopCapture(), kRate / 10, &rms);
            QVERIFY2(rms > 100, qPrintable(QStringLiteral("test %1: level %2 %3").arg(attempt).arg(rms).arg(driver.boxes.join(' '))));
        }
        form->close();
        QVERIFY(driver.boxes.isEmpty());
    }

    void cleanupTestCase()
    {
        if (m_skip.isEmpty())
            m_road.stopProgram();
    }
};

SELVANE_ROAD_TEST_MAIN(tst_SoundSettingsRoad)

#include "tst_soundsettingsroad.moc"
