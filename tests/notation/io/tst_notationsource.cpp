/*
 * Checks that a notation source turns score bytes, either packed or as XML, into a playable MIDI
 * sequence and can write back the range it cut. Each case builds its input from the small two-part
 * score made here, or from broken bytes, and wraps it in a QBuffer that the source reads when
 * opened. Expected lengths and contents come from loading the same bytes into a separate score, so
 * the source is measured against the loader instead of fixed numbers. The last case goes through
 * the global audio and MIDI singletons, which it releases before and after so that no state leaks
 * into or out of it.
 */
#include "core/taskresult.h"
#include "notation/io/notationdocument.h"
#include "notation/io/notationsource.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "tests/notation/scorefixture.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

namespace {

// Two parts of four bars in 4/4.
QByteArray scoreBlob(QByteArray *xml = nullptr)
{
    // The XML and the blob are both taken from this one score after relayout, so a test may use
    // either as the same music.
    TNotationScore score;
    fillScore(score, 2, {"O5L4CDEF", "O5L4GABO6C", "O5L2CE", "O5L1C"});
    score.relayout();
    if (xml)
        *xml = TNotationDocument::toXml(score);
    return TNotationDocument::toBlob(score);
}

// The MIDI duration of a score as the source plays it.
int durationOf(TNotationScore &score)
{
    TMidiPlayTrackSet notes;
    score.getPlayNotes(notes, -1);
    TSMF smf;
    smf.setFromTrackSet(notes);
    return smf.durationMs();
}

} // namespace

// Qt Test runs the private slots in the order declared, except that badInput_data() is called to
// supply the rows for badInput().
class TestNotationSource : public QObject
{
    Q_OBJECT
private slots:
    void wholeScore();
    void xmlInputGivesTheCutScore();
    void blobInputConverts();
    void badInput_data();
    void badInput();
    void playsThroughTheFacade();
};

void TestNotationSource::wholeScore()
{
    // The source works through a pointer to this buffer and reads it again on the second open(),
    // so the buffer is declared first and destroyed last.
    QBuffer buffer;
    buffer.setData(scoreBlob());
    TNotationSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.message()));
    QCOMPARE(source.fullBars(), 4);
    QVERIFY(source.smf());
    TNotationScore loaded;
    QCOMPARE(TNotationDocument::load(loaded, buffer.data()), QString());
    const int expected = durationOf(loaded);
    // Without this bound, a score that yielded no notes could give zero on both sides and still
    // pass the comparison below.
    QVERIFY(expected > 1000);
    QCOMPARE(source.length(), qint64(expected));
    QVERIFY(source.read(result) && source.seekToStart(result));
    // opening again reads the same bytes
    QVERIFY(source.open(result));
    QCOMPARE(source.fullBars(), 4);
    QCOMPARE(source.length(), qint64(expected));
}

void TestNotationSource::xmlInputGivesTheCutScore()
{
    QByteArray xml;
    scoreBlob(&xml);
    QBuffer buffer;
    buffer.setData(xml);
    TNotationSource source(&buffer, nullptr);
    // Both ends are included: bars 2 to 3 leave two full bars.
    source.setPlayRange(2, 3);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.message()));
    QCOMPARE(source.fullBars(), 2);

    TNotationScore expected;
    QCOMPARE(TNotationDocument::load(expected, xml), QString());
    // The same cut is made by hand on a separately loaded score, giving the reference for both
    // length and content.
    QVERIFY(expected.trimToRange(2, 3, 0, 0));
    QCOMPARE(source.length(), qint64(durationOf(expected)));

    QByteArray stored;
    // The buffer is passed unopened, so convert() has to open it for writing itself.
    QBuffer out(&stored);
    QVERIFY(source.convert(&out, result));
    QVERIFY(stored.startsWith("ZERU"));
    QCOMPARE(stored, source.storedData());
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, stored), QString());
    QCOMPARE(back.barCount(), 2);
    QCOMPARE(TNotationDocument::toXml(back), TNotationDocument::toXml(expected));
}

void TestNotationSource::blobInputConverts()
{
    const QByteArray blob = scoreBlob();
    QBuffer buffer;
    buffer.setData(blob);
    TNotationSource source(&buffer, nullptr);
    // Asking for 0 to 1 gives one full bar, not two, because number 0 adds no full bar in this
    // score.
    source.setPlayRange(0, 1);
    TTaskResult result;
    QVERIFY(source.open(result));
    QCOMPARE(source.fullBars(), 1);
    QByteArray stored;
    QBuffer out(&stored);
    QVERIFY(source.convert(&out, result));
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, stored), QString());
    QCOMPARE(back.fullBarCount(), 1);
    QCOMPARE(back.partCount(), 2);
}

void TestNotationSource::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loaderText");
    QTest::newRow("plain text") << QByteArray("hello, not a score") << true;
    // The explicit size keeps the zero bytes; without it QByteArray would stop at the first one,
    // leaving just the four letters.
    QTest::newRow("damaged blob") << QByteArray("ZERU\x00\x00\x10\x00garbage", 15) << true;
    QTest::newRow("blob claiming too much") << QByteArray("ZERU\x7f\xff\xff\xff\x78\x9c", 10) << true;
    QTest::newRow("other xml") << QByteArray("<?xml version=\"1.0\"?><html/>") << true;
    QTest::newRow("empty") << QByteArray() << true;
}

void TestNotationSource::badInput()
{
    QFETCH(QByteArray, bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    TNotationSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY(!source.open(result));
    QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
    TNotationScore score;
    // The source must pass on the loader's own error text, so the expected message is obtained by
    // loading the same bytes directly.
    QCOMPARE(result.message(), TNotationDocument::load(score, bytes));
    QVERIFY(!result.message().isEmpty());
    QVERIFY(!source.smf());
    QCOMPARE(source.length(), qint64(0));
    // After a failed open, convert() must fail too and leave the target untouched.
    QByteArray stored;
    QBuffer out(&stored);
    QVERIFY(!source.convert(&out, result));
    QVERIFY(stored.isEmpty());

    QFile missing(QStringLiteral("/nonexistent-folder/score.zeru"));
    TNotationSource unreadable(&missing, nullptr);
    QVERIFY(!unreadable.open(result));
    QCOMPARE(result.message(), QStringLiteral("Unable to open notation source for reading."));
}

void TestNotationSource::playsThroughTheFacade()
{
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    // The factory is set before instance() is called again, so the output opened below is the fake
    // one that records messages.
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
    setNotationSourceFactory(TNotationSource::create);
    TAudioSystem *audio = TAudioSystem::instance();
    // An empty hook makes the waits that go through it return at once.
    audio->setSleepHook([](int) {});
    QVERIFY(audio->openMidiOutput(nullptr));
    auto *recorder = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    QVERIFY(recorder);
    // Drops whatever opening the output sent, so the search below sees only messages from
    // playback.
    recorder->clearMessages();
    qint64 length = 0;
    QCOMPARE(audio->playSoundData(scoreBlob(), &length), QString());
    QVERIFY(length > 1000);
    QVERIFY(audio->midiPlay()->isPlaying());
    // the note-on of the first bar's middle C
    QTRY_VERIFY_WITH_TIMEOUT(
        [recorder] {
            // A short message holds status, note and velocity from the lowest byte up: 0x643C90 is
            // a note-on for note 60 with velocity 100. Velocity 0 is excluded because MIDI treats
            // it as a note-off. The lambda runs again on each poll until it finds a match or three
            // seconds pass.
            for (uint m : recorder->shortMessages())
                if ((m & 0xF0) == 0x90 && ((m >> 8) & 0x7F) == 60 && ((m >> 16) & 0x7F) > 0)
                    return true;
            return false;
        }(),
        3000);
    audio->stopAll();
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
}

// The class is declared in a .cpp file, so its moc output has to be included here for the slots to
// be found and linked.
QTEST_MAIN(TestNotationSource)
#include "tst_notationsource.moc"
