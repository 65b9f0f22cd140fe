// Score layout: a generated 100-bar, two-part score laid out and painted
// offscreen, the first run and warm runs.
#include "tests/bench/benchreport.h"
#include "tests/bench/peerprocess.h"

#include "notation/canvasqt.h"
#include "notation/io/notationdocument.h"
#include "notation/musicfont.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "tests/notation/timesigfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// Bars with beamed eighths and sixteenths, ties across beats and bars,
// accidentals and dotted notes; every second bar of the lower part holds chords.
const char *const kUpper[] = {"O5L8CDE-F#L4G_L8GA", "O5L16CDEFGAB-O6CL4C_L8CO5B",
                              "O5L4.E-L8DL4C#L8DE", "O5L2G_L8GFED"};
const char *const kLower[] = {"O3L4CGEG", "O3L8CDEFGAB-O4C", "O3L2F#L4GG_", "O3L4.GL8AL2B-"};

std::unique_ptr<TNotationScore> makeScore()
{
    auto score = std::make_unique<TNotationScore>();
    // wrapped into systems on a page-wide view
    score->justified = njMulti;
    score->viewWidth = 1100;
    for (int p = 0; p < 2; ++p) {
        TNotationPart *part = score->insertPart(-1);
        if (p == 1)
            part->setClef(NotationClef::Bass);
        for (int b = 0; b < 100; ++b) {
            TNotationVoice *voice = part->measure(b)->voice(0);
            voice->setPlayString(QString::fromLatin1(p == 0 ? kUpper[b % 4] : kLower[b % 4]), 0);
            if (p == 1 && b % 2 == 0) {
                for (int e = 0; e < voice->count(); ++e) {
                    TNotationEvent *event = voice->event(e);
                    if (!event || event->isRestLike())
                        continue;
                    // a third and a fifth above the written note
                    const int name = event->firstNoteName();
                    const int octave = event->firstNoteOctave();
                    for (int step : {2, 4}) {
                        const int letter = name / 5 + step;
                        event->addNote((letter % 7) * 5 + 2, octave + letter / 7, false);
                    }
                    event->sortNotes();
                }
            }
        }
    }
    score->syncBarsAndMeasures();
    return score;
}

// Lays the score out and paints it into an image; milliseconds.
double layOutAndPaint(TNotationScore &score)
{
    QElapsedTimer timer;
    timer.start();
    int h = 0, w = 0;
    score.layout(&h, &w);
    score.laidOut = true;
    QImage image(std::max(w, 10) + 20, std::max(h, 10) + 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvasQt canvas(&painter);
    score.paint(&canvas, -100000, 100000, -100000, 100000);
    painter.end();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // Set SELVANE_SCORE_PNG to a file name to look at the picture.
    const QString png = qEnvironmentVariable("SELVANE_SCORE_PNG");
    if (!png.isEmpty())
        image.save(png);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initialiseMusicFont();
    addTestTimeSigs();
    const QString figure = QStringLiteral("Score layout, 100 bars x 2 parts, warm");

    TBenchFigure first, warm;
    {
        auto score = makeScore();
        first.add(layOutAndPaint(*score));
    }
    for (int i = 0; i < 7; ++i) {
        auto score = makeScore();
        warm.add(layOutAndPaint(*score));
    }
    printBenchRow(QStringLiteral("Score layout, 100 bars x 2 parts, first run"), first.text("ms"),
                  QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"));
    // The peer lays out and paints the same score exported as MusicXML into
    // PNG pages; its start-up, timed on a one-bar score, is taken off.
    const QString peer = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    if (peer.isEmpty()) {
        printBenchRow(figure, warm.text("ms"), QStringLiteral("skipped: mscore3 (musescore3) is not installed"),
                      QStringLiteral("-"), QStringLiteral("< 50 ms"));
        return 0;
    }
    TNotationDocument::install();
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("score.musicxml"));
    const QString small = dir.filePath(QStringLiteral("bar.musicxml"));
    {
        auto score = makeScore();
        TNotationScore bar;
        bar.insertPart(-1)->measure(0)->voice(0)->setPlayString(QStringLiteral("O5L4CDEF"), 0);
        bar.syncBarsAndMeasures();
        if (!score->exportMusicXmlFile(big).isEmpty() || !bar.exportMusicXmlFile(small).isEmpty()) {
            printBenchSkipped(figure, QStringLiteral("the score could not be exported as MusicXML"));
            return 0;
        }
    }
    TBenchFigure theirs;
    for (int i = 0; i < 5; ++i) {
        const double start = timePeerRun(peer, {QStringLiteral("-o"), dir.filePath(QStringLiteral("bar.png")), small},
                                         dir.path());
        const double whole = timePeerRun(peer, {QStringLiteral("-o"), dir.filePath(QStringLiteral("score.png")), big},
                                         dir.path());
        if (start < 0 || whole < 0) {
            printBenchSkipped(figure, QStringLiteral("the peer failed to lay out the score"));
            return 0;
        }
        theirs.add(qMax(0.0, whole - start));
    }
    printBenchRow(figure + QStringLiteral(" [peer: musescore3 -o png, start-up taken off]"), warm, theirs, "ms",
                  QStringLiteral("< 50 ms"));
    return 0;
}
