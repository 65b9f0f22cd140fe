// MusicXML: a generated four-part, 200-bar score exported and read back by
// our reader, beside a second notation program reading the same file (its
// start-up, timed on a one-bar file, taken off).
#include "tests/bench/benchreport.h"
#include "tests/bench/peerprocess.h"

#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "tests/notation/timesigfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const char *const kBars[] = {"O5L8CDE-F#L4G_L8GA", "O5L16CDEFGAB-O6CL4C_L8CO5B", "O4L4.E-L8DL4C#L8DE",
                             "O4L2G_L8GFED", "O3L4CGEG", "O3L8CDEFGAB-O4C"};

void fillScore(TNotationScore &score, int parts, int bars)
{
    for (int p = 0; p < parts; ++p) {
        TNotationPart *part = score.insertPart(-1);
        for (int b = 0; b < bars; ++b)
            part->measure(b)->voice(0)->setPlayString(QString::fromLatin1(kBars[(b + p) % 6]), 0);
    }
    score.syncBarsAndMeasures();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    addTestTimeSigs();
    TNotationDocument::install();
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.musicxml"));
    const QString small = dir.filePath(QStringLiteral("small.musicxml"));
    {
        TNotationScore score;
        fillScore(score, 4, 200);
        TBenchFigure write;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            const QString error = score.exportMusicXmlFile(big);
            write.add(timer.nsecsElapsed() / 1e6);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
        }
        printBenchRow(QStringLiteral("MusicXML export, 4 parts x 200 bars"), write.text("ms"), QStringLiteral("-"),
                      QStringLiteral("-"), QStringLiteral("< 200 ms"));
        TNotationScore one;
        fillScore(one, 1, 1);
        one.exportMusicXmlFile(small);
    }
    TBenchFigure ours;
    for (int i = 0; i < 10; ++i) {
        TNotationScore back;
        QElapsedTimer timer;
        timer.start();
        const QString error = back.importMusicXmlFile(big);
        ours.add(timer.nsecsElapsed() / 1e6);
        if (!error.isEmpty() || back.barCount() != 200) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    const QString figure = QStringLiteral("MusicXML import, 4 parts x 200 bars (%1 KiB)")
                               .arg(QFileInfo(big).size() / 1024);
    const QString peer = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    if (peer.isEmpty()) {
        printBenchRow(figure, ours.text("ms"), QStringLiteral("skipped: mscore3 (musescore3) not installed"),
                      QStringLiteral("-"), QStringLiteral("faster than the peer"));
        return 0;
    }
    TBenchFigure theirs;
    for (int i = 0; i < 5; ++i) {
        const double start = timePeerRun(peer, {QStringLiteral("-o"), dir.filePath(QStringLiteral("small.mscx")), small},
                                         dir.path());
        const double whole = timePeerRun(peer, {QStringLiteral("-o"), dir.filePath(QStringLiteral("big.mscx")), big},
                                         dir.path());
        if (start < 0 || whole < 0) {
            printBenchSkipped(figure, QStringLiteral("the peer failed to convert the score"));
            return 0;
        }
        theirs.add(qMax(0.0, whole - start));
    }
    printBenchRow(figure, ours, theirs, "ms", QStringLiteral("faster than the peer"));
    return 0;
}
