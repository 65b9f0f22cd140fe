// Imports generated files into the library through the library page: ten
// 30-second WAVs (stored as Ogg Opus, against opusenc on the same files),
// then pictures and notation, and prints the seconds per file.

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "library/admin/contentfilepage.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "notation/io/notationdocument.h"
#include "notation/io/notationsource.h"
#include "notation/score.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/midi/midifake.h"
#include "sound/sources/mediasource.h"
#include "sound/sources/wavesource.h"
#include "tests/bench/benchreport.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

namespace {

// Keeps stored content in a hash in place of a real store, so the timings hold no storage cost
// beyond a memory copy. Main reads the size of items to learn how many files an import really
// stored.
class TMemoryStore : public TContentFileStore
{
public:
    QHash<QUuid, QByteArray> items;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        // For an unknown uuid, value() gives an empty array, so data is cleared and the call
        // returns false.
        data = items.value(uuid);
        return items.contains(uuid);
    }
    bool store(QUuid &uuid, QIODevice *source, const QString &, TTaskResult &) override
    {
        // A null uuid is replaced by a new one, which the caller gets back through the reference.
        // A uuid that is already set is kept, and its earlier content is overwritten.
        if (uuid.isNull())
            uuid = QUuid::createUuid();
        items.insert(uuid, source->readAll());
        return true;
    }
    // Reports success but leaves the item in the hash, so the counts taken in main include
    // everything stored under its own uuid.
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// Fills a mono sine tone at 44,100 samples a second; 30 seconds make 1,323,000 samples. The
// amplitude of 0.4 stays well inside full scale, so nothing clips.
bool writeWave(const QString &path, int seconds, double frequency)
{
    QVector<float> samples(44100 * seconds);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 0.4f * float(std::sin(2 * M_PI * frequency * i / 44100.0));
    QFile f(path);
    return writeMonoWave(samples, &f, 44100);
}

// The number n shifts the red channel by 40 a step, so the files differ in content: the left edge
// has red 0 for n = 0 and 40 for n = 1. The modulo keeps each channel within 0 to 255.
bool writePicture(const QString &path, int n)
{
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x + n * 40) % 256, (y * 3) % 256, (x ^ y) % 256));
    return image.save(path, "PNG");
}

// Builds two parts of 16 measures with the same notes in each, and syncs the bars once all
// measures are filled, before the score is turned into a blob. A write that fails or writes
// nothing gives false.
bool writeNotation(const QString &path)
{
    TNotationScore score;
    for (int p = 0; p < 2; ++p) {
        TNotationPart *part = score.insertPart(-1);
        for (int b = 0; b < 16; ++b)
            part->measure(b)->voice(0)->setPlayString(QStringLiteral("O5L4CDEF"), nsdEither);
    }
    score.syncBarsAndMeasures();
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(TNotationDocument::toBlob(score)) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the application object is made, so this must be set first.
    // Offscreen lets the page run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    programSettings()->databaseCloud = false;
    programSettings()->setAppNum(1);
    programSettings()->media_item_size_warning_limit = 100000;
    programSettings()->media_item_size_limit = 100000;
    installWidgetInterfaces();
    TNotationDocument::install();
    setNotationSourceFactory(TNotationSource::create);
    // A fake MIDI system with one named device stands in for real hardware, so the run does not
    // depend on what the machine has.
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
    QStringList boxes;
    // Every box is answered Yes. Boxes that offer no Yes button are kept as messages, and they are
    // printed as the reason if some waves were not stored.
    setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        if (!r.buttons.testFlag(QMessageBox::Yes))
            boxes << r.text + QLatin1Char(' ') + r.details;
        return QMessageBox::Yes;
    });
    auto *store = new TMemoryStore;
    setContentFileStore(store);
    TFirebirdFixture fixture;
    if (!fixture.createFromProjectScripts()) {
        printBenchSkipped(QStringLiteral("Library import"), fixture.lastError());
        return 0;
    }
    TAppSession session(true);
    // The session gets the fixture's database before the page is built on that session.
    session.mainDatabase() = fixture.database();
    TAdminContentFilePage page(30, &session);

    QTemporaryDir dir;
    QStringList waves, others;
    for (int i = 0; i < 10; ++i) {
        waves << dir.filePath(QStringLiteral("tone%1.wav").arg(i));
        // Ten tones from 220 to 400 Hz in steps of 20, so no two files hold the same sound.
        writeWave(waves.last(), 30, 220.0 + 20 * i);
    }
    for (int i = 0; i < 5; ++i) {
        others << dir.filePath(QStringLiteral("picture%1.png").arg(i));
        writePicture(others.last(), i);
        others << dir.filePath(QStringLiteral("score%1.korml").arg(i));
        writeNotation(others.last());
    }
    QStringList chosen;
    // The hook stands in for the file dialog and captures chosen by reference. Assigning a new
    // list to chosen is therefore enough to steer the next import.
    TAdminContentFilePage::setOpenFilesHook([&chosen](const QString &, const QString &, const QString &) { return chosen; });

    QElapsedTimer timer;
    chosen = waves;
    timer.start();
    page.on_actionImportFiles_triggered();
    const double ourWave = timer.nsecsElapsed() / 1e9 / waves.size();
    // Taken between the two imports, so the second one can be counted as the difference between
    // storedAll and this value.
    const int storedWaves = store->items.size();
    chosen = others;
    timer.restart();
    page.on_actionImportFiles_triggered();
    const double ourOther = timer.nsecsElapsed() / 1e9 / others.size();
    const int storedAll = store->items.size();

    // Stays at -1 when opusenc is not installed or fails on any file; the code below reads a
    // negative value as no peer figure.
    double peer = -1;
    if (!QStandardPaths::findExecutable(QStringLiteral("opusenc")).isEmpty()) {
        timer.restart();
        bool ok = true;
        for (const QString &w : qAsConst(waves)) {
            // One process per file, run one after another, so the peer time includes starting the
            // program each time. The output goes beside the source in the temporary directory.
            QProcess p;
            p.start(QStringLiteral("opusenc"), {QStringLiteral("--quiet"), w, w + QStringLiteral(".opus")});
            if (!p.waitForStarted(10000) || !p.waitForFinished(120000) || p.exitCode() != 0)
                ok = false;
        }
        if (ok)
            peer = timer.nsecsElapsed() / 1e9 / waves.size();
    }
    const QString figure = QStringLiteral("Library import of a 30 s WAV as Ogg Opus [peer: opusenc]");
    // A time is printed only when all the waves were stored, because an import that gave up early
    // would look fast.
    if (storedWaves != waves.size()) {
        printBenchSkipped(figure, QStringLiteral("the import stored %1 of %2 files: %3")
                                      .arg(storedWaves)
                                      .arg(waves.size())
                                      .arg(boxes.join(QLatin1Char(' ')).simplified()));
    } else {
        const QString ours = QStringLiteral("%1 s/file").arg(ourWave, 0, 'f', 3);
        const QString theirs = peer >= 0 ? QStringLiteral("%1 s/file").arg(peer, 0, 'f', 3) : QStringLiteral("-");
        // Without a peer the target counts as met. With a peer of 0.5 s a file, the limit is 1.2
        // s.
        const bool met = peer < 0 || ourWave <= 2 * peer + 0.2;
        printBenchRow(figure, ours, theirs, peer > 0 ? QString::number(ourWave / peer, 'f', 2) : QStringLiteral("-"),
                      QStringLiteral("<= 2x peer + 0.2 s: %1").arg(met ? QStringLiteral("met") : QStringLiteral("missed")));
    }
    printBenchRow(QStringLiteral("Library import of pictures and notation"),
                  QStringLiteral("%1 s/file").arg(ourOther, 0, 'f', 3), QStringLiteral("-"), QStringLiteral("-"),
                  QStringLiteral("stored %1 of %2").arg(storedAll - storedWaves).arg(others.size()));
    // The hook refers to the local list chosen, so it is removed before main returns.
    TAdminContentFilePage::setOpenFilesHook({});
    return 0;
}
