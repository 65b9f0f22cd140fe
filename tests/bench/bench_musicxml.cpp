// MusicXML: a generated four-part, 200-bar score exported and read back by
// our writer and reader, beside a second notation program doing the same on
// the same score (its start-up, timed on a one-bar file, taken off): it reads
// our file, and it writes the score as MusicXML from its own format (loading
// its own file counts in).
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

// Measures MusicXML export and import of a generated score and sets them beside an external
// program's times. fillScore builds the score from these bar strings, main exports it several
// times to one file, and the import loop then reads that file, so the export has to come first. A
// one-bar score made the same way gives the peer's start-up time, which is subtracted from its
// full runs. Our own failures end the program with 1, while a missing or failing peer still
// returns 0.
const char *const kBars[] = {"O5L8CDE-F#L4G_L8GA", "O5L16CDEFGAB-O6CL4C_L8CO5B", "O4L4.E-L8DL4C#L8DE",
                             "O4L2G_L8GFED", "O3L4CGEG", "O3L8CDEFGAB-O4C"};

// Every string in kBars lasts one whole note; the first is four eighths, a quarter and two
// eighths. The index (b + p) % 6 shifts each part by one string, so with four parts no two have
// the same string in the same bar: bar 5 takes strings 5, 0, 1 and 2.
void fillScore(TNotationScore &score, int parts, int bars)
{
    for (int p = 0; p < parts; ++p) {
        TNotationPart *part = score.insertPart(-1);
        for (int b = 0; b < bars; ++b)
            part->measure(b)->voice(0)->setPlayString(QString::fromLatin1(kBars[(b + p) % 6]), 0);
    }
    // Called once, after all the parts have been filled, so that it sees the complete set of
    // measures.
    score.syncBarsAndMeasures();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // This set-up and the install call below come before the first score is built, exported or
    // read.
    addTestTimeSigs();
    TNotationDocument::install();
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.musicxml"));
    const QString small = dir.filePath(QStringLiteral("small.musicxml"));
    TBenchFigure write;
    {
        TNotationScore score;
        fillScore(score, 4, 200);
        // Each pass overwrites the same file, and the last one is what the import loop and the
        // peer read.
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
        TNotationScore one;
        fillScore(one, 1, 1);
        one.exportMusicXmlFile(small);
    }
    TBenchFigure ours;
    for (int i = 0; i < 10; ++i) {
        // A new score for each pass, so no import meets the content of the one before.
        TNotationScore back;
        QElapsedTimer timer;
        timer.start();
        const QString error = back.importMusicXmlFile(big);
        ours.add(timer.nsecsElapsed() / 1e6);
        // The bar count is checked as well as the error text, because an import that reports
        // nothing but loses bars would otherwise pass as a fast one.
        if (!error.isEmpty() || back.barCount() != 200) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    const QString size = QStringLiteral("(%1 KiB)").arg(QFileInfo(big).size() / 1024);
    const QString exportFigure = QStringLiteral("MusicXML export, 4 parts x 200 bars %1").arg(size);
    const QString importFigure = QStringLiteral("MusicXML import, 4 parts x 200 bars %1").arg(size);
    const QString peer = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    // Without the peer our own two figures are still printed, with the skip note in its column.
    if (peer.isEmpty()) {
        const QString skipped = QStringLiteral("skipped: mscore3 (musescore3) not installed");
        printBenchRow(exportFigure, write.text("ms"), skipped, QStringLiteral("-"), QStringLiteral("faster than the peer"));
        printBenchRow(importFigure, ours.text("ms"), skipped, QStringLiteral("-"), QStringLiteral("faster than the peer"));
        return 0;
    }
    // The peer's own copies of both scores, so that it writes MusicXML from its own format.
    const QString bigNative = dir.filePath(QStringLiteral("big.mscx"));
    const QString smallNative = dir.filePath(QStringLiteral("small.mscx"));
    // A negative time means the conversion failed. These runs are not added to a figure; they
    // create the native files that the export runs below take as input.
    if (timePeerRun(peer, {QStringLiteral("-o"), bigNative, big}, dir.path()) < 0
        || timePeerRun(peer, {QStringLiteral("-o"), smallNative, small}, dir.path()) < 0) {
        printBenchSkipped(exportFigure, QStringLiteral("the peer failed to convert the score"));
        printBenchSkipped(importFigure, QStringLiteral("the peer failed to convert the score"));
        return 0;
    }
    TBenchFigure theirWrite;
    TBenchFigure theirs;
    for (int i = 0; i < 5; ++i) {
        const QString out = dir.filePath(QStringLiteral("out.musicxml"));
        // Start-up for writing is timed on the one-bar score in the peer's own format, so that
        // both terms of the subtraction do the same kind of work.
        const double writeStart = timePeerRun(peer, {QStringLiteral("-o"), out, smallNative}, dir.path());
        const double writeWhole = timePeerRun(peer, {QStringLiteral("-o"), out, bigNative}, dir.path());
        // Writes to the same path as smallNative, again from the small MusicXML file, so the next
        // pass finds the one-bar score there as before.
        const double start = timePeerRun(peer, {QStringLiteral("-o"), dir.filePath(QStringLiteral("small.mscx")), small},
                                         dir.path());
        // Goes to a name of its own, which leaves big.mscx, the input of the write runs,
        // untouched.
        const double whole = timePeerRun(peer, {QStringLiteral("-o"), dir.filePath(QStringLiteral("big2.mscx")), big},
                                         dir.path());
        // One failed run out of the four gives up the whole comparison, and both figures are
        // printed as skipped.
        if (start < 0 || whole < 0 || writeStart < 0 || writeWhole < 0) {
            printBenchSkipped(exportFigure, QStringLiteral("the peer failed to convert the score"));
            printBenchSkipped(importFigure, QStringLiteral("the peer failed to convert the score"));
            return 0;
        }
        // For example, 2500 ms for the full score less 1900 ms for the one-bar score leaves 600
        // ms. Timing noise could make a small difference negative, so it is held at 0.
        theirWrite.add(qMax(0.0, writeWhole - writeStart));
        theirs.add(qMax(0.0, whole - start));
    }
    printBenchRow(exportFigure, write, theirWrite, "ms", QStringLiteral("faster than the peer"));
    printBenchRow(importFigure, ours, theirs, "ms", QStringLiteral("faster than the peer"));
    return 0;
}
