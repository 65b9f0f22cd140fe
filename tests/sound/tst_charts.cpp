/*
 * Drives the signal chart and the volume meter as widgets, through simulated clicks, keys and
 * resizes, and checks the emitted signals, the state read back and the pixels of grabbed images.
 * The envelopes come from a synthetic signal, so expected frames, times and pixel columns can be
 * worked out by hand. The chart's drawing area starts at column 1 and is two pixels narrower than
 * the widget. Colours are compared without their alpha byte. Some pictures are also saved below
 * the build folder for viewing.
 */
#include "sound/sources/mediasource.h"
#include "sound/wave/signalcharts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The sine swells from silence towards 0.8, so its height tells how far into the signal a column
// lies. With the default 1000 points, 441000 frames give 441 frames a point, while 1000 frames
// give a raw envelope.
TWaveEnvelope envelopeOf(int frames, int rate, int points = 1000)
{
    QVector<float> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = 0.8f * float(i) / frames * std::sin(i * 0.05f);
    TRawSource source(samples, rate, 1, nullptr);
    TWaveEnvelope e(points);
    e.computeFromSource(&source, true);
    return e;
}

bool columnHas(const QImage &image, int x, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
            return true;
    return false;
}

int columnsWith(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += columnHas(image, x, colour);
    return n;
}

QString outputPath(const QString &name)
{
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/tests/sound/charts");
    // QImage::save does not create missing folders, so the folder must exist before the path is
    // used.
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT
private slots:
    void clickAtLeftEdge();
    void spaceBar();
    void cursorWithoutPlayPosition_data();
    void cursorWithoutPlayPosition();
    void resizeWaitsForPause();
    void selectionAndPicture();
    void meterTicks();
    void meterBelowRange();
    void meterPictures();
};

void TestCharts::clickAtLeftEdge()
{
    TChartSignal chart;
    chart.resize(402, 100);
    chart.setEnvelope(envelopeOf(441000, 44100));
    QSignalSpy frames(&chart, &TChartSignal::mouseClicked);
    QSignalSpy msecs(&chart, &TChartSignal::mouseClickedMSec);
    // A width of 402 leaves 400 columns for the 10 s signal. So x = 1 is frame 0, and x = 201 is
    // (201 - 1) / 400, or half of it: 5000 ms and frame 220500.
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(1, 50));
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.at(0).at(0).toInt(), 0);
    QCOMPARE(msecs.at(0).at(0).toInt(), 0);
    // the middle of the chart is the middle of the signal
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(201, 50));
    QCOMPARE(msecs.at(1).at(0).toInt(), 5000);
    QCOMPARE(frames.at(1).at(0).toInt(), 220500);
}

void TestCharts::spaceBar()
{
    TChartSignal chart;
    QSignalSpy space(&chart, &TChartSignal::spaceBarEvent);
    QTest::keyClick(&chart, Qt::Key_Space);
    // Another key must not emit the signal, or the count would be 2.
    QTest::keyClick(&chart, Qt::Key_A);
    QCOMPARE(space.size(), 1);
    QCOMPARE(chart.focusPolicy(), Qt::StrongFocus);
}

void TestCharts::cursorWithoutPlayPosition_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("cursor");
    QTest::newRow("factor 441") << 441000 << true;
    QTest::newRow("raw envelope") << 1000 << false;
}

void TestCharts::cursorWithoutPlayPosition()
{
    QFETCH(int, frames);
    QFETCH(bool, cursor);
    TChartSignal chart;
    chart.resize(402, 100);
    const TWaveEnvelope e = envelopeOf(frames, 44100);
    QCOMPARE(e.isRaw(), !cursor);
    chart.setPlayCursorColour(Qt::red);
    chart.setEnvelope(e);
    // Equal marks select nothing and the play position stays -1, so a red column can only be the
    // cursor drawn without a play position. It stands at column 1 for the subsampled envelope and
    // is absent for the raw one.
    chart.setStartPos(frames / 2);
    chart.setEndPos(frames / 2);
    QCOMPARE(chart.playPosition(), -1);
    const QImage image = chart.grab().toImage();
    QCOMPARE(columnHas(image, 1, qRgb(255, 0, 0)), cursor);
    QCOMPARE(columnsWith(image, qRgb(255, 0, 0)), cursor ? 1 : 0);
}

void TestCharts::resizeWaitsForPause()
{
    TChartSignal chart;
    chart.resize(400, 100);
    chart.setEnvelope(envelopeOf(441000, 44100));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.repaint();
    QCOMPARE(chart.pictureCount(), 1);
    QElapsedTimer sinceResize;
    // The clock starts before the resize, so it never shows less time than the chart itself has
    // waited.
    sinceResize.start();
    chart.resize(300, 100);
    chart.repaint();
    QTest::qWait(100);
    chart.resize(350, 120);
    // a busy machine may hold the test past the pause: then the first size
    // is drawn too
    const bool held = sinceResize.elapsed() >= 240;
    chart.repaint();
    if (!held)
        QCOMPARE(chart.pictureCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(chart.pictureCount() >= 2, 5000);
    // The extra wait gives an unwanted later picture time to appear. One picture for the first
    // size and one for the last make 2.
    QTest::qWait(400);
    const int drawn = chart.pictureCount();
    if (held)
        QVERIFY(drawn == 2 || drawn == 3);
    else
        QCOMPARE(drawn, 2);
    // a size seen before takes its cached picture at once
    chart.resize(400, 100);
    chart.repaint();
    QCOMPARE(chart.pictureCount(), drawn);
}

void TestCharts::selectionAndPicture()
{
    TChartSignal chart;
    chart.resize(602, 160);
    chart.setEnvelope(envelopeOf(441000, 44100));
    QSignalSpy starts(&chart, &TChartSignal::startPosChanged);
    chart.setStartPosMs(2000);
    chart.setEndPosMs(4500);
    chart.setPlayPositionMs(3000);
    chart.setPlayCursorColour(Qt::red);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(chart.startPos(), 88200);
    QCOMPARE(chart.endPos(), 198450);
    QCOMPARE(chart.playPositionMs(), 3000);
    const QImage image = chart.grab().toImage();
    QVERIFY(image.save(outputPath(QStringLiteral("signal-chart.png"))));
    // 3000 ms of 10000 ms on 600 columns is 180, plus the left border: column 181.
    QVERIFY(columnHas(image, 1 + 600 * 3 / 10, qRgb(255, 0, 0)));
    QCOMPARE(columnsWith(image, qRgb(255, 0, 0)), 1);
    // the selection darkens the background between the marks only
    const int y = 2;
    // Row 2 lies above the waveform at these places, so it shows plain background. Column 201 is
    // about 3333 ms, inside the selection from 2000 to 4500 ms; column 361 is 6000 ms, past its
    // end.
    QVERIFY(qGray(image.pixel(1 + 600 * 3 / 10 + 20, y)) < 250);
    QCOMPARE(image.pixel(1 + 600 * 6 / 10, y) & 0xFFFFFF, 0xFFFFFFu);
}

void TestCharts::meterTicks()
{
    TChartVolume meter;
    meter.setVolume(0.0f);
    const QVector<float> levels = meter.drawnTickLevels();
    QCOMPARE(levels.size(), 11);
    QCOMPARE(levels.first(), 0.0f);
    QCOMPARE(levels.at(1), -6.0f);
    QCOMPARE(levels.last(), -60.0f);
    // Ticks above the volume are left out: 0, -6, -12 and -18 drop from the 11 levels.
    meter.setVolume(-20.0f);
    QCOMPARE(meter.drawnTickLevels().size(), 7);   // -60 up to -24
    // A volume of -20 now lies below the whole range, so no tick remains.
    meter.setChartMin(-2.0f);
    QVERIFY(meter.drawnTickLevels().isEmpty());
}

void TestCharts::meterBelowRange()
{
    TChartVolume meter;
    meter.resize(20, 200);
    meter.setVolume(-75.0f);
    // -75 is under the lowest tick of -60, yet one pixel of bar remains: row 199 is coloured and
    // row 197 is background.
    QCOMPARE(meter.barLength(), 1);
    const QImage image = meter.grab().toImage();
    QCOMPARE(image.pixel(10, 199) & 0xFFFFFF, meter.colourFor(2).rgb() & 0xFFFFFF);
    QCOMPARE(image.pixel(10, 197) & 0xFFFFFF, 0xFFFFFFu);
    meter.setHorizontal();
    meter.resize(200, 20);
    QCOMPARE(meter.barLength(), 1);
}

void TestCharts::meterPictures()
{
    for (float db : {-50.0f, -20.0f, -5.0f}) {
        TChartVolume meter;
        meter.resize(24, 240);
        meter.setVolume(db);
        meter.setSmoothVolume(db);
        const QImage image = meter.grab().toImage();
        QVERIFY(image.save(outputPath(QStringLiteral("volume-meter%1.png").arg(int(db)))));
        // The levels -50, -20 and -5 give the zones 2, 0 and 1. Row 238 of 240 is close enough to
        // the bottom for even the shortest of the three bars to cover it.
        const int zone = db > -12.0f ? 1 : db < -30.0f ? 2 : 0;
        QCOMPARE(image.pixel(12, 238) & 0xFFFFFF, meter.colourFor(zone).rgb() & 0xFFFFFF);
    }
}

// The charts are widgets and need the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
