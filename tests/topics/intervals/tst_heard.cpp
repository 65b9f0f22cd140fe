// A question of interval comparison level 1 played through a sound server: a
// PulseAudio null sink the test starts itself. Start-up opens the devices
// without a box, the wave outputs begin with the server's default, and the
// sink's monitor holds the question's four notes at their pitches.
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/wavedevices.h"
#include "sound/wave/wavepump.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "widgets/widgetinterface.h"
#include "tests/support/nullsink.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"

namespace {

const int kUser = 1000310;
// Used for the capture and for the wave header alike. If the two differed, the analysed pitches
// would shift, by an octave for a factor of two.
const int kRate = 44100;

// Handed to the runner in initTestCase as the way to build the level choice; the test later finds
// the form among the window's children.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

// Puts a 44-byte header before the raw samples so that the aubio tools can read them. The samples
// must already be 16-bit little-endian mono. False means the file could not be opened.
bool writeWave(const QString &path, const QByteArray &mono16)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Wave files are little-endian whatever the machine, so each number is converted in its
    // by-value copy before it is written.
    auto u32 = [&](quint32 v) { v = qToLittleEndian(v); f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](quint16 v) { v = qToLittleEndian(v); f.write(reinterpret_cast<const char *>(&v), 2); };
    f.write("RIFF");
    // The size field counts what follows it: 36 more header bytes plus the samples. One second,
    // 88200 bytes, gives 88236.
    u32(36 + quint32(mono16.size()));
    f.write("WAVEfmt ");
    // A 16-byte format block, in the order the format fixes: PCM, one channel, sample rate, bytes
    // per second, bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data");
    u32(quint32(mono16.size()));
    f.write(mono16);
    return true;
}

// aubio's lines "time value" as pairs.
QVector<QPair<double, double>> aubio(const QString &tool, const QStringList &args)
{
    // Waits up to 30 seconds for the tool. Without output the list stays empty, and the caller's
    // counts then fail.
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    QVector<QPair<double, double>> rows;
    // The piece after the last line break is empty and matches neither branch. A line with only a
    // time, as aubioonset prints, gets 0 as its second value.
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2)
            rows.append({parts.at(0).toDouble(), parts.at(1).toDouble()});
        else if (parts.size() == 1 && !parts.at(0).isEmpty())
            rows.append({parts.at(0).toDouble(), 0});
    }
    return rows;
}

} // namespace

class TestIntervalHeard : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void questionIsHeard();
    void cleanupTestCase();

private:
    // A member, so that the server started in initTestCase is still running while the question
    // plays and until the devices are closed.
    TNullSinkServer m_server;
    QWidget m_parent;
};

// Leaves the test only once the server, the source and a sound font are there. A skip here skips
// the whole class, so a machine without them reports no failure.
void TestIntervalHeard::initTestCase()
{
    registerIntervalTopics();
    QVERIFY2(create(QString(), kUser, QStringLiteral("heard")), qPrintable(lastError()));
    QString why;
    if (!m_server.start(&why))
        QSKIP(qPrintable(why));
    // a microphone, so that every device opens
    QVERIFY(m_server.addSingerSource());
    if (!TMidiOutputFluidsynth::defaultSoundFontsExist())
        QSKIP("fluid-soundfont-gm is not installed");
    TPractiseRunner::setLevelChooseFactory(chooseForm);
    // the sound layer's boxes reach the fixture's record
    installWidgetInterfaces();
    // the program's own sound set-up: ALSA wave devices, the built-in synthesizer
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
    // Set after the old instances are released, so that the next instance() builds its devices
    // through this factory.
    TWaveSystem::setFactory(createAlsaWaveSystem);
    TFluidSynthSettings synth;
    // The synthesizer plays to the same device id that questionIsHeard expects of the first wave
    // output.
    synth.waveOutputDevice = [] { return QStringLiteral("default"); };
    setFluidSynthSettings(synth);
}

void TestIntervalHeard::questionIsHeard()
{
    TWaveSystem *waves = TWaveSystem::instance();
    QVERIFY(!waves->outputs().isEmpty());
    auto *first = qobject_cast<TPumpWaveOutput *>(waves->outputs().first());
    QVERIFY(first);
    QCOMPARE(first->id(), QStringLiteral("default"));
    QCOMPARE(waves->defaultOutputIndex(), 0);

    // start-up: every device opens, no box
    TAudioSystem *audio = TAudioSystem::instance();
    audio->setSleepHook([](int) {});
    audio->settings().midi_gm_reset = false;
    audio->openAllDevices(&m_parent);
    // The fixture's record of boxes; when it is not empty, its texts become the failure message.
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    QVERIFY(!audio->midiOutputUnavailable());

    // the level choice and the first question, heard on the sink's monitor
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    newRun();
    TTaskResult r;
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    // Recording starts before the level is chosen, so the beginning of the first note cannot be
    // missed.
    QVERIFY(m_server.startCapture(kRate));
    QVERIFY2(runner->createLevelChoose(15, 201), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() > 0);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    // Calls the slot by its name; a renamed slot makes this return false and the test fail here.
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY(runner->questionRunner->activeForm());
    auto *drill = qobject_cast<TSIntComDrill *>(runner->drill);
    QVERIFY(drill);
    // Waits for playing to begin before waiting for it to end. The second wait alone could succeed
    // before the first note.
    QTRY_VERIFY_WITH_TIMEOUT(audio->midiPlay()->isPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!audio->midiPlay()->isPlaying(), 20000);
    // the null sink holds about a second before its monitor gives it out
    QTest::qWait(2500);
    const QByteArray captured = m_server.stopCapture();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    // More than one second of sound: 44100 samples of 2 bytes.
    QVERIFY2(captured.size() > kRate * 2, qPrintable(m_server.captureErrors()));

    // Looked up only now, so everything before this is still tested on a machine without the
    // tools.
    const QString pitchTool = QStandardPaths::findExecutable(QStringLiteral("aubiopitch"));
    const QString onsetTool = QStandardPaths::findExecutable(QStringLiteral("aubioonset"));
    if (pitchTool.isEmpty() || onsetTool.isEmpty())
        QSKIP("aubio-tools is not installed: the capture is not analysed");
    QTemporaryDir dir;
    const QString wave = dir.filePath(QStringLiteral("question.wav"));
    QVERIFY(writeWave(wave, captured));
    // The order in which the question is played: start and top of the first interval, then of the
    // second.
    const QList<int> expected{drill->start1.midiNote(), drill->top1.midiNote(), drill->start2.midiNote(),
                              drill->top2.midiNote()};
    // each note of the question sounds for a while at its pitch
    const auto pitches = aubio(pitchTool, {QStringLiteral("-i"), wave, QStringLiteral("-u"), QStringLiteral("midi"),
                                           QStringLiteral("-p"), QStringLiteral("yinfft"), QStringLiteral("-s"),
                                           QStringLiteral("-50")});
    // Only for the failure message; rows without a pitch are left out.
    QStringList heard;
    for (const auto &row : pitches)
        if (row.second > 0)
            heard << QString::number(qRound(row.second));
    // Counts the analysis frames less than half a semitone away: for note 60, 59.6 counts and 60.5
    // does not. Ten are needed, so a stray reading is not taken for a note.
    for (int note : expected) {
        int frames = 0;
        for (const auto &row : pitches)
            if (qAbs(row.second - note) < 0.5)
                ++frames;
        QVERIFY2(frames >= 10, qPrintable(QStringLiteral("note %1 not heard in %2").arg(note).arg(heard.join(' '))));
    }
    // and starts as a note of its own, in the order played
    const auto onsets = aubio(onsetTool, {QStringLiteral("-i"), wave, QStringLiteral("-s"), QStringLiteral("-50")});
    // Pitch frames alone cannot tell a repeated note from a held one; the number of onsets can.
    // Extra onsets are allowed.
    QVERIFY2(onsets.size() >= 4, qPrintable(QString::number(onsets.size())));
    // Below every possible time, so a frame at 0 can still match the first note.
    double previous = -1;
    // Looks for each note only after the frame where the one before was found. If 60 is first met
    // at 0.5, the next note must turn up later than 0.5.
    for (int note : expected) {
        double firstAt = -1;
        for (const auto &row : pitches)
            if (row.first > previous && qAbs(row.second - note) < 0.5) {
                firstAt = row.first;
                break;
            }
        // A note not found leaves firstAt at -1, which is never greater than previous, so this
        // fails for the first note too.
        QVERIFY2(firstAt > previous, qPrintable(QStringLiteral("note %1 out of order").arg(note)));
        previous = firstAt;
    }
    // Silence first, then the run is taken down; the devices themselves stay open until
    // cleanupTestCase.
    audio->stopAll();
    clearRun();
}

// Closes the devices while the audio system still exists, then releases the three systems so that
// nothing set up here is left.
void TestIntervalHeard::cleanupTestCase()
{
    TAudioSystem::instance()->closeAllDevices();
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
}

QTEST_MAIN(TestIntervalHeard)
#include "tst_heard.moc"
