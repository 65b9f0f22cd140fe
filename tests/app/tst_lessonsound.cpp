// A lesson's score heard as a student hears it: the program started as main()
// starts it with the machine's sound devices, here a private PulseAudio null
// sink; the topic's lessons opened from the level choice; the green play sign
// over the lesson's score clicked where it stands in the lesson viewer; the
// sink's monitor records what plays.
#include "tests/app/programroad.h"

#include "notation/editor/notation.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "tests/support/nullsink.h"
#include "widgets/labelwidget.h"

#include <QComboBox>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

const int kRate = 44100;

double peakOf(const QByteArray &pcm)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    double peak = 0;
    for (int i = 0; i < pcm.size() / 2; ++i)
        peak = qMax(peak, std::abs(double(s[i])));
    return peak;
}

// The lesson viewer's score that shows a play sign, or null.
TNotation *scoreWithPlaySign(QWidget *viewer)
{
    for (TNotation *score : viewer->findChildren<TNotation *>())
        if (score->isVisible() && score->playIndicator() && score->playIndicator()->isVisible())
            return score;
    return nullptr;
}

} // namespace

class tst_LessonSound : public QObject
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
        QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
    }

    void playSignPlaysTheScore()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        QWidget *choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        QVERIFY(TProgramRoad::click(choose->findChild<QToolButton *>(QStringLiteral("btnLessons"))));
        QWidget *viewer = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] { return (viewer = TProgramRoad::findVisible("TLessonViewer")) != nullptr; },
                                      10000));
        // the lesson with a score to hear
        TNotation *score = nullptr;
        auto *next = viewer->findChild<QToolButton *>(QStringLiteral("btnNext"));
        for (int step = 0; step < 3 && !(score = scoreWithPlaySign(viewer)); ++step) {
            QVERIFY(next && next->isEnabled());
            const QString title = viewer->windowTitle();
            QVERIFY(TProgramRoad::click(next));
            QVERIFY(TProgramRoad::waitFor([&] { return viewer->windowTitle() != title; }, 10000));
            TProgramRoad::waitFor([&] { return scoreWithPlaySign(viewer) != nullptr; }, 2000);
        }
        QVERIFY2(score, "no lesson score shows a play sign");
        TLabelWidget *sign = score->playIndicator();
        QCOMPARE(sign->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!sign->toolTip().isEmpty());
        TProgramRoad::screenshot(viewer, QStringLiteral("lesson-play-sign"));

        QVERIFY2(m_server.startCapture(kRate), "parec did not start");
        QTest::qWait(1000);
        // a click where the sign is drawn, on whatever the window has there
        QVERIFY2(TProgramRoad::click(sign), "the play sign is covered where it is drawn");
        QVERIFY(TProgramRoad::waitFor([] { return TAudioSystem::instance()->midiPlay()->isPlaying(); }, 3000));
        TProgramRoad::waitFor([] { return !TAudioSystem::instance()->midiPlay()->isPlaying(); }, 15000);
        // the null sink holds about a second before its monitor gives it out
        QTest::qWait(1500);
        const QByteArray heard = m_server.stopCapture();
        QVERIFY2(heard.size() > kRate, qPrintable(m_server.captureErrors()));
        QVERIFY2(peakOf(heard) > 1000, qPrintable(QStringLiteral("peak %1").arg(peakOf(heard))));

        viewer->close();
        QVERIFY(TProgramRoad::waitFor([&] { return choose->isVisible(); }, 10000));
        choose->close();
    }

    void cleanupTestCase()
    {
        if (m_skip.isEmpty())
            m_road.stopProgram();
    }
};

SELVANE_ROAD_TEST_MAIN(tst_LessonSound)

#include "tst_lessonsound.moc"
