// Media figures on a rendered 60 s piece: decoding WAV, MP3, M4A and FLAC
// against ffmpeg, Opus encoding against opusenc at our bit rate, and the
// wave envelope of a 10-minute recording. Single-threaded on both sides.

#include "core/taskresult.h"
#include "sound/sources/ffmpegsource.h"
#include "sound/sources/opusencoder.h"
#include "sound/sources/wavesource.h"
#include "sound/wave/waveenvelope.h"
#include "tests/bench/benchreport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace {

// Times our own decoders, the Opus encoder and the wave envelope on a fixture piece, running
// command-line peers for the first two. main works through three sections in turn. In each, a
// repeated run adds milliseconds to a TBenchFigure, and the medians then become one printed row
// with a verdict. The helpers signal failure with -1, which main leaves out of the figures, so a
// figure that stays empty means that side never succeeded. Missing fixtures, peers or failed runs
// lead to skipped rows, and main returns 0 whatever the verdicts are.
const QString Fixtures = QStringLiteral(SELVANE_BINARY_DIR "/tests/fixtures/media/");
const double PieceSeconds = 60.0;

// The choice goes by file name alone and is case-sensitive: "piece60.wav" gets the wave reader,
// while any other ending, ".WAV" included, goes to the FFmpeg source. The source works on the
// caller's device, so that device has to outlive the returned object.
std::unique_ptr<TPcmSource> sourceFor(const QString &path, QIODevice *device)
{
    if (path.endsWith(QLatin1String(".wav")))
        return std::make_unique<TWaveSource>(device, nullptr);
    return std::make_unique<TFfmpegSource>(device, nullptr);
}

// Seconds to decode the whole file, or -1.
double decodeSeconds(const QString &path, qint64 *frames = nullptr)
{
    // Declared before the source because locals are destroyed in reverse order: the source goes
    // first, while the file it points to still exists.
    QFile file(path);
    QElapsedTimer timer;
    // Started before the source is built, so opening and seeking count as decoding time, much as
    // the peer's figure includes its own opening of the file.
    timer.start();
    std::unique_ptr<TPcmSource> source = sourceFor(path, &file);
    TTaskResult result;
    if (!source->open(result) || !source->seekToStart(result))
        return -1;
    qint64 n = 0;
    // Adding up one sample per frame makes the loop use what it decodes. The sum is also tested at
    // the end.
    float sink = 0;
    while (source->read(result)) {
        sink += source->frame().at(0);
        ++n;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (frames)
        *frames = n;
    // The read loop stops on an error as well as at the end of the file, so only etEndOfData
    // counts as a full decode. The comparison of sink with itself is false only for NaN, so a NaN
    // in the summed samples also gives -1.
    return result.errorType() == TTaskResult::etEndOfData && sink == sink ? seconds : -1;
}

// Seconds the peer takes, or -1 with the reason.
double runPeer(const QString &program, const QStringList &arguments, QString &reason)
{
    // Looked up first so that a program that isn't installed gets its own reason, distinct from
    // one that ran and failed.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        reason = program + QStringLiteral(" is not installed");
        return -1;
    }
    QProcess p;
    // The peer's error output goes straight to this program's stderr, where its own message can be
    // read beside the short reason set below.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    // The clock runs from before the start to the exit, so the peer's process start-up is part of
    // its figure.
    timer.start();
    p.start(program, arguments);
    // The limit is 300000 ms, five minutes. A timeout, a failed start and a non-zero exit code all
    // end up here with the same reason.
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        reason = program + QStringLiteral(" failed");
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

QString verdict(bool met) { return met ? QStringLiteral("met") : QStringLiteral("missed"); }

// A WAV file holding the piece's samples repeated to the given length.
bool writeLongWave(const QString &piece, const QString &path, int minutes)
{
    QFile in(piece);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // Finds the first "data" in the file and takes it as the chunk's id. The id and the size field
    // after it take 4 bytes each, so the samples begin at data + 8 and the header kept for the
    // copy ends there.
    const int data = bytes.indexOf("data");
    if (data < 0)
        return false;
    const QByteArray header = bytes.left(data + 8);
    const QByteArray pcm = bytes.mid(data + 8);
    // One copy per minute works because the piece lasts 60 seconds: 10 minutes means 10 copies. A
    // piece of another length would give another duration.
    const int repeats = minutes;
    QByteArray out = header;
    // WAV sizes are 32-bit, so the repeated samples have to stay below 4 GiB. For example,
    // 10,000,000 bytes repeated 10 times give 100,000,000, which fits.
    const quint32 size = quint32(pcm.size()) * repeats;
    // Patches the size field, 4 bytes after the chunk id. Without it a reader would still see the
    // length of the single piece.
    qToLittleEndian(size, reinterpret_cast<uchar *>(out.data()) + data + 4);
    // The size at offset 4 counts the whole file except its first 8 bytes. At this point out holds
    // only the header, so a 44-byte header gives 36 + size.
    qToLittleEndian(quint32(out.size() - 8 + size), reinterpret_cast<uchar *>(out.data()) + 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(out);
    for (int i = 0; i < repeats; ++i)
        file.write(pcm);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An unset, non-numeric, zero or negative variable falls back to 3 runs, because the Qt call
    // returns 0 when there is no usable number.
    const int runs = qEnvironmentVariableIntValue("SELVANE_BENCH_RUNS") > 0
                         ? qEnvironmentVariableIntValue("SELVANE_BENCH_RUNS") : 3;
    const QString wav = Fixtures + QStringLiteral("piece60.wav");
    if (!QFile::exists(wav)) {
        printBenchSkipped(QStringLiteral("Media decoding"), QStringLiteral("no fixtures in ") + Fixtures);
        return 0;
    }

    // decoding, against ffmpeg decoding to raw floats
    for (const QString &kind : {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("flac")}) {
        const QString path = Fixtures + QStringLiteral("piece60.") + kind;
        TBenchFigure ours, peer;
        QString reason;
        for (int run = 0; run < runs; ++run) {
            const double s = decodeSeconds(path);
            if (s >= 0)
                ours.add(s * 1000);
            // The first peer failure fills reason, and the remaining runs then pass over the peer.
            // The reason is declared per format, so the next format tries it again.
            const double p = reason.isEmpty()
                                 ? runPeer(QStringLiteral("ffmpeg"),
                                           {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-threads"),
                                            QStringLiteral("1"), QStringLiteral("-i"), path, QStringLiteral("-f"),
                                            QStringLiteral("f32le"), QStringLiteral("-y"), QStringLiteral("/dev/null")},
                                           reason)
                                 : -1;
            if (p >= 0)
                peer.add(p * 1000);
        }
        const QString figure = QStringLiteral("Decode 60 s %1 [peer: ffmpeg -f f32le]").arg(kind.toUpper());
        // Tested before any median is used, since realTime divides by ours.median().
        if (ours.isEmpty()) {
            printBenchSkipped(figure, QStringLiteral("our decoder failed"));
            continue;
        }
        // Audio milliseconds over decoding milliseconds: a median of 300 ms gives 60000 / 300 =
        // 200 times real time.
        const double realTime = PieceSeconds * 1000 / ours.median();
        const bool fast = realTime >= 100;
        // With no peer figure this condition counts as fulfilled and speed alone decides. With
        // one, both must hold: 300 ms against a peer's 140 ms is fast enough at 200x, but exceeds
        // 280 ms, so the verdict is "missed".
        const bool near = peer.isEmpty() || ours.median() <= 2 * peer.median();
        printBenchRow(figure + QStringLiteral(", %1x real time").arg(realTime, 0, 'f', 0), ours, peer, "ms",
                      QStringLiteral(">= 100x real time, <= 2x peer: %1").arg(verdict(fast && near)));
    }

    // Opus encoding, against opusenc at our bit rate
    {
        TBenchFigure ours, peer;
        qint64 ourBytes = 0, peerBytes = 0;
        int bitrate = 0;
        QString reason;
        QTemporaryDir dir;
        for (int run = 0; run < runs; ++run) {
            QFile file(wav);
            TWaveSource source(&file, nullptr);
            TTaskResult result;
            // Opening and seeking come before the timer here, so the figure covers the encoder and
            // the reading it does from the source. A failure ends the loop but keeps the runs
            // already added.
            if (!source.open(result) || !source.seekToStart(result))
                break;
            QByteArray bytes;
            QBuffer out(&bytes);
            QElapsedTimer timer;
            timer.start();
            TOpusEncoder encoder(&out, &source);
            if (!encoder.encode(&result))
                break;
            ours.add(timer.nsecsElapsed() / 1e6);
            ourBytes = bytes.size();
            // The peer has to run after our encoder, because the bit rate it is given is read from
            // the encoder's settings. Those are in bit/s and the peer's option takes kbit/s, hence
            // the division by 1000.
            bitrate = encoder.settings().bitrate;
            const QString peerOut = dir.filePath(QStringLiteral("peer.opus"));
            const double p = reason.isEmpty()
                                 ? runPeer(QStringLiteral("opusenc"),
                                           {QStringLiteral("--quiet"), QStringLiteral("--bitrate"),
                                            QString::number(bitrate / 1000.0), wav, peerOut},
                                           reason)
                                 : -1;
            if (p >= 0) {
                peer.add(p * 1000);
                peerBytes = QFileInfo(peerOut).size();
            }
        }
        const QString figure = QStringLiteral("Opus encode 60 s stereo at %1 kbit/s [peer: opusenc --bitrate]")
                                   .arg(bitrate / 1000);
        if (ours.isEmpty()) {
            printBenchSkipped(figure, QStringLiteral("our encoder failed"));
        } else {
            const bool time = peer.isEmpty() || ours.median() <= 1.5 * peer.median();
            printBenchRow(figure, ours, peer, "ms", QStringLiteral("<= 1.5x peer: %1").arg(verdict(time)));
            // Stays 0 when the peer never succeeded, so this test also guards the division below.
            if (peerBytes > 0) {
                // Our bytes over the peer's: 1.08 is within the tolerance, while 0.88 is 0.12 away
                // and misses it. Being much smaller fails just as being much larger does.
                const double ratio = double(ourBytes) / peerBytes;
                printBenchRow(QStringLiteral("Opus size of the same 60 s"),
                              QStringLiteral("%1 KiB").arg(ourBytes / 1024), QStringLiteral("%1 KiB").arg(peerBytes / 1024),
                              QString::number(ratio, 'f', 2),
                              QStringLiteral("within 10 %: %1").arg(verdict(qAbs(ratio - 1.0) <= 0.10)));
            } else {
                printBenchRow(QStringLiteral("Opus size of the same 60 s"), QStringLiteral("%1 KiB").arg(ourBytes / 1024),
                              QStringLiteral("skipped: ") + reason, QStringLiteral("-"), QStringLiteral("within 10 %"));
            }
        }
    }

    // the envelope of a 10-minute recording
    {
        // The long recording lives in a temporary directory that is removed with its contents when
        // this block ends.
        QTemporaryDir dir;
        const QString longWave = dir.filePath(QStringLiteral("tenminutes.wav"));
        const QString figure = QStringLiteral("Wave envelope of a 10-minute WAV, 1000 points");
        if (!writeLongWave(wav, longWave, 10)) {
            printBenchSkipped(figure, QStringLiteral("cannot write the 10-minute file"));
            return 0;
        }
        TBenchFigure ours;
        for (int run = 0; run < runs; ++run) {
            QFile file(longWave);
            TWaveSource source(&file, nullptr);
            TWaveEnvelope envelope(1000);
            QElapsedTimer timer;
            timer.start();
            // The source is passed in without being opened first, unlike in the Opus section, so
            // any opening done during the call falls within the timed part.
            if (!envelope.computeFromSource(&source, true))
                break;
            ours.add(timer.nsecsElapsed() / 1e6);
        }
        if (ours.isEmpty())
            printBenchSkipped(figure, QStringLiteral("the envelope failed"));
        else
            printBenchRow(figure, ours.text("ms", 0), QStringLiteral("-"), QStringLiteral("-"),
                          QStringLiteral("< 2000 ms: %1").arg(verdict(ours.median() < 2000)));
    }
    return 0;
}
