/*
 * Drives TContentExtractEditor through its widgets and checks what lands in the TContentExtract it
 * edits. Wave output, MIDI output and the media store are replaced by fakes, so the tests need no
 * sound hardware and no stored media, while the theory tables come from a scratch Firebird
 * database. A typical test builds a file with makeFile, sets its range with extractOf, hands both
 * to setExtract, types or clicks, closes the editor and reads the extract back. The fakes, the
 * store and the message box hook are global and are put in place once by initTestCase, before the
 * first editor exists. The list of recorded message boxes is shared too, and is emptied before
 * each test.
 */
#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

#include "core/taskresult.h"
#include "library/contentextracteditor.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "notation/io/notationdocument.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/signalcharts.h"
#include "sound/wave/wavedevices.h"
#include "sound/wave/waveenvelope.h"
#include "tests/support/firebirdfixture.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "widgets/forms.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/spanslider.h"
#include "widgets/widgetinterface.h"

namespace {

// A wave output without sound: it remembers whether it is playing and counts the requests, which
// is all the transport test looks at.
class TFakeWaveOutput : public TWaveOutput
{
    Q_OBJECT
public:
    using TWaveOutput::TWaveOutput;
    // The source and the position are ignored and success is reported at once. An open without
    // playback also counts in plays, but leaves playing false, so a test should compare the count
    // before and after one action instead of relying on its absolute value.
    bool playSource(TMediaSource *, TTaskResult &, float, bool openOnly) override
    {
        ++plays;
        playing = !openOnly;
        return true;
    }
    bool playSecondary(TMediaSource *, TTaskResult &, float) override { return true; }
    void stop() override { playing = false; }
    bool isPlaying() const override { return playing; }
    void setFadeUp(bool, int) override {}
    float deviceVolume() const override { return 0.5f; }
    void setDeviceVolume(float) override {}

    int plays = 0;
    bool playing = false;
};

class TFakeWaveSystem : public TWaveSystem
{
    Q_OBJECT
public:
    // One output at index 0, which is also the default. audioChartAndTransport fetches it back
    // from outputs() with qobject_cast, which is why the fake output carries Q_OBJECT.
    TFakeWaveSystem()
    {
        m_outputs << new TFakeWaveOutput(QStringLiteral("Speakers"), this);
        m_defaultOutput = 0;
    }
};

// Media bytes by UUID, in memory.
class TMemoryStore : public TContentFileStore
{
    Q_OBJECT
public:
    // An unknown UUID fails with a "not found" result and leaves data untouched. The counter goes
    // up before the lookup, so failed fetches are counted as well.
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override
    {
        ++fetches;
        if (!media.contains(uuid))
            return result.set(QStringLiteral("The media item is missing."), TTaskResult::etResourceNotFound);
        data = media.value(uuid);
        return true;
    }
    // Storing is refused, since the tests put their bytes straight into media through makeFile.
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
    QHash<QUuid, QByteArray> media;
    int fetches = 0;
};

// Mono 16-bit WAV of a 440 Hz tone.
QByteArray toneWave(int msecs, int rate = 8000)
{
    // The product is taken in 64 bits because msecs * rate would pass the int range from about 268
    // s at 8000 Hz. 60000 ms at 8000 Hz gives 480000 frames, hence 960000 bytes of PCM.
    const int frames = int(qint64(msecs) * rate / 1000);
    QByteArray pcm(frames * 2, '\0');
    for (int i = 0; i < frames; ++i)
    {
        // A note a second, each dying away.
        const double decay = 1.0 - double(i % rate) / rate;
        // The loudest samples come near 12000 of 32768, about 0.37 of full scale. envelopeReuse
        // depends on that: a freshly computed envelope has to peak above 0.2, so lowering the
        // amplitude much would break it.
        qToLittleEndian<qint16>(qint16(12000 * decay * std::sin(2 * M_PI * 440 * i / rate)), pcm.data() + 2 * i);
    }
    QByteArray w("RIFF");
    auto put32 = [&w](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    auto put16 = [&w](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    // The RIFF size leaves out the tag and the size field themselves: 4 bytes of "WAVE", 24 of the
    // format chunk and 8 of the data header make 36, and the samples follow.
    put32(36 + pcm.size());
    w += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    // Bytes a second, and then the frame size: one channel of two bytes gives 16000 at 8000 Hz.
    // Both have to change together with the channel count or the sample width.
    put32(rate * 2);
    put16(2);
    put16(16);
    w += "data";
    put32(pcm.size());
    return w + pcm;
}

// A Standard MIDI File of a scale in crotchets at 120 beats a minute (4 s).
QByteArray scaleNotes()
{
    QByteArray track;
    // Each note is a note-on at delta 0 and a note-off after the variable-length delta 83 60,
    // which is 3 * 128 + 96 = 480 ticks. The next note starts at delta 0 from there, so the notes
    // follow each other without a gap.
    for (const char *note : {"3c", "3e", "40", "41", "43", "45", "47", "48"})
        track += QByteArray::fromHex(QByteArray("0090") + note + "40" + "8360" + "80" + note + "00");
    track += QByteArray::fromHex("00ff2f00");
    // Format 0, one track, 0x01e0 = 480 ticks to the crotchet. The track sets no tempo, so the
    // MIDI default of 120 beats a minute applies: half a second a note, eight notes in 4 s.
    QByteArray smf = QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk";
    char size[4];
    // MIDI chunk sizes are big-endian, unlike those of the WAV above. The track must be complete
    // by now, end-of-track event included, since its size is written ahead of it.
    qToBigEndian<quint32>(quint32(track.size()), size);
    return smf + QByteArray(size, 4) + track;
}

// A 4/4 score: a one-beat anacrusis and six whole-note bars.
QByteArray pickUpScore()
{
    // The first measure holds a single crotchet and each later one a semibreve, so the score has 1
    // + 6 * 4 = 25 beats in seven measures. The pick-up counts as bar 0, which makes the last bar
    // number 6, the length that the tests give to makeFile.
    QByteArray doc = "<notation version=\"2\" play-mode=\"Part\" anacrusis-length=\"2400\"><parts>"
                     "<part editable=\"no\" part-name=\"Flute\">"
                     "<measure><voice><event duration=\"4\"><note note-name=\"G\"/></event></voice></measure>";
    for (const char *n : {"C", "D", "E", "F", "G", "A"})
        doc += QByteArray("<measure><voice><event duration=\"1\"><note note-name=\"") + n
               + "\"/></event></voice></measure>";
    return doc + "</part></parts></notation>";
}

// QVERIFY returns from this helper alone: a failed save marks the test as failed, but the caller
// goes on. The folder is made first because saving a pixmap does not create it.
void savePicture(QWidget &w, const QString &name)
{
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
    QVERIFY(w.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/") + name + QStringLiteral(".png")));
}

// Looks the widget up by type and object name at any depth. A missing one ends the whole run
// through qFatal, so callers may use the pointer without a check, and renaming a widget in the
// form shows up here.
template <typename T> T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

// An empty envelope counts as silence. Without that test max_element would return the end
// iterator, which must not be dereferenced.
float peak(const TWaveEnvelope &e)
{
    const QVector<float> &upper = e.upperPeaks();
    return upper.isEmpty() ? 0.0f : *std::max_element(upper.begin(), upper.end());
}

// Replaces a line edit's text as one edit, as a paste does.
void pasteInto(QLineEdit *edit, const QString &text)
{
    // Selecting everything first makes the paste replace the old text. Typing character by
    // character would take the editor through half-finished texts such as "1:" and change the
    // error mark on the way.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// The files made by the tests stay in contentFileData until cleanupTestCase, so each test works on
// a file of its own and none depends on the extract left by another.
class TestExtractEditor : public QObject
{
    Q_OBJECT
    TFirebirdFixture main;
    // Takes the cached envelopes, so that no run finds those of an earlier one. The folder
    // disappears with the test object.
    QTemporaryDir cache;
    // Created and registered in initTestCase. makeFile writes through this pointer, so it must not
    // be called with bytes before that.
    TMemoryStore *store = nullptr;
    // Message boxes caught by the hook, in the order in which they came up.
    QList<TMessageBoxRecord> boxes;

    // A file of the type with its default extract, its bytes in the store.
    TContentFile *makeFile(int type, int length, const QByteArray &bytes = QByteArray())
    {
        auto *f = new TContentFile;
        // The number is derived from the count of files already listed, starting at 1000001. It
        // stays unique only as long as files are appended and none is removed between tests.
        f->fileNum = 1000000 + contentFileData().files.count() + 1;
        f->contentType = type;
        f->uuid = QUuid::createUuid();
        auto *x = new TContentExtract;
        x->owner = f;
        x->fileNum = f->fileNum;
        x->extractNum = f->fileNum;
        x->isDefault = true;
        x->name = QStringLiteral("Whole");
        // The length is in milliseconds for audio and MIDI and in bars for notation. Here it
        // becomes the end of the default extract.
        x->endPos = length;
        f->extracts.add(x);
        f->setTitleOnly(QStringLiteral("Sonata"));
        contentFileData().files.append(f);
        // Without bytes the UUID stays unknown to the store and a fetch of it fails. failedFetch
        // relies on this for notation and audio, while chartWidthAndScale shows that a MIDI file
        // opens even so.
        if (!bytes.isEmpty())
            store->media.insert(f->uuid, bytes);
        return f;
    }

    // Rewrites the range of the file's default extract. For notation the positions are bars and an
    // afterBeat of 0 stands for the end of the bar; for audio and MIDI they are milliseconds and
    // the beats are passed as 0. The modified mark is cleared last, so that isModified()
    // afterwards speaks of the editor's changes alone.
    TContentExtract *extractOf(TContentFile *f, int start, int startBeat, int end, int afterBeat)
    {
        TContentExtract *x = f->defaultExtract();
        x->startPos = start;
        x->startBeat = startBeat;
        x->endPos = end;
        x->endAfterBeat = afterBeat;
        x->modified = false;
        return x;
    }

    // Closing is expected to succeed here. Tests that check what an editor stores on closing read
    // the extract after this call.
    void closeEditor(TContentExtractEditor &editor)
    {
        editor.close();
        QVERIFY(!editor.isVisible());
    }

private slots:
    void initTestCase()
    {
        // The tables must exist before the three loads below can read them. A failure anywhere in
        // initTestCase makes Qt Test skip the test functions, so none runs with half the theory
        // data.
        QVERIFY2(main.createFromScripts({QStringLiteral("database/sql/schema/200_theory.sql"),
                                         QStringLiteral("database/sql/content/200_theory.sql"),
                                         QStringLiteral("database/sql/schema/210_reference.sql"),
                                         QStringLiteral("database/sql/content/210_reference.sql")}),
                 qPrintable(main.lastError()));
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, main.database()), qPrintable(r.text()));
        QVERIFY2(tonalityData().load(r, main.database()), qPrintable(r.text()));
        QVERIFY2(TInstrumentData::instance().load(r, main.database()), qPrintable(r.text()));
        TNotationDocument::install();
        // Both factories are set before openMidiOutput, the first use of the audio system here, so
        // that it is the fake that gets opened. The name "Synth" is the one MIDI output on offer.
        TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
        TWaveSystem::setFactory([] { return new TFakeWaveSystem; });
        installWidgetInterfaces();
        // Answers each box with Ok at once, since a real modal box would stop the run until
        // someone clicked it. The record is kept so that tests can compare the text and the number
        // of boxes.
        setMessageBoxHook([this](const TMessageBoxRecord &rec) {
            boxes << rec;
            return QMessageBox::Ok;
        });
        TAudioSystem::instance()->setSleepHook([](int) {});
        QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
        TDerivedDataItem::setCacheFolder(cache.path());
        store = new TMemoryStore;
        setContentFileStore(store);
    }

    void cleanupTestCase()
    {
        contentFileData().clear();
        TAudioSystem::releaseInstance();
    }

    // Runs before each data row as well as each test, so the counts of boxes start from zero for
    // every row. A test that provokes boxes in two steps has to clear the list in between.
    void init() { boxes.clear(); }

    // The widths fit one pixel for 10 ms, held between 1000 and 32767: 60 s gives 6000, 5 s would
    // give 500 and is raised to 1000, and 10 min would give 60000 and is cut to 32767. The factor
    // is the number of milliseconds in one slider step.
    void chartWidthAndScale_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("factor");
        QTest::newRow("60 s") << 60000 << 6000 << 1;
        QTest::newRow("200 s") << 200000 << 20000 << 3;
        QTest::newRow("10 min") << 600000 << 32767 << 10;
        QTest::newRow("5 s") << 5000 << 1000 << 1;
    }

    void chartWidthAndScale()
    {
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(int, factor);
        TContentFile *f = makeFile(ctMidi, length);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, extractOf(f, 0, 0, length, 0)));
        QCOMPARE(editor.maximumChartWidth(), width);
        QCOMPARE(editor.scaleFactor(), factor);
        QCOMPARE(child<QLineEdit>(editor, "totalTime")->text(), TContentExtractEditor::msecText(length));
        QCOMPARE(child<QLabel>(editor, "lblStartTimeLegend")->text(), QStringLiteral("mm:ss.sss"));
        QCOMPARE(child<QLabel>(editor, "windowCaption")->text(), QStringLiteral("Extract Editor"));
    }

    // Minutes are not padded, seconds take two digits and milliseconds three: 83456 = 60000 +
    // 23000 + 456.
    void msecTexts()
    {
        QCOMPARE(TContentExtractEditor::msecText(83456), QStringLiteral("1:23.456"));
        QCOMPARE(TContentExtractEditor::msecText(0), QStringLiteral("0:00.000"));
    }

    // The rows are judged against an extract from 1000 to 90000 in a file of 120000 ms. "1:30.000"
    // is exactly 90000 and is refused, because a time range must not be empty; in a score a start
    // equal to the end is allowed and means one beat.
    void typedStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored"); // -1: refused
        QTest::newRow("valid") << "1:05.250" << 65250;
        QTest::newRow("one-digit seconds") << "1:5.250" << -1;
        QTest::newRow("seconds above 59") << "1:65.000" << -1;
        QTest::newRow("two-digit millis") << "1:05.25" << -1;
        QTest::newRow("four-digit millis") << "1:05.2500" << -1;
        QTest::newRow("no colon") << "105.250" << -1;
        QTest::newRow("start at the end") << "1:30.000" << -1;
        QTest::newRow("start after the end") << "1:45.000" << -1;
        QTest::newRow("beyond the file") << "9:00.000" << -1;
    }

    void typedStart()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        TContentFile *f = makeFile(ctMidi, 120000);
        TContentExtract *x = extractOf(f, 1000, 0, 90000, 0);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *start = child<QLineEdit>(editor, "startTime");
        pasteInto(start, text);
        // A refused text stays in the field as typed and is marked through the dynamic property
        // "error". The extract keeps its last accepted start of 1000 and does not count as
        // modified.
        QCOMPARE(start->text(), text);
        QCOMPARE(start->property("error").toBool(), stored < 0);
        QCOMPARE(x->startPos, stored < 0 ? 1000 : stored);
        QCOMPARE(x->isModified(), stored >= 0);
        // The duration follows an accepted start at once: 90000 - 65250 = 24750, shown as
        // "0:24.750".
        if (stored >= 0)
            QCOMPARE(child<QLineEdit>(editor, "rangeDuration")->text(),
                     TContentExtractEditor::msecText(90000 - stored));
        // A valid text clears the mark.
        pasteInto(start, QStringLiteral("0:02.000"));
        QVERIFY(!start->property("error").toBool());
        QCOMPARE(x->startPos, 2000);
        closeEditor(editor);
    }

    void scaledPositions()
    {
        // 200 s: the slider counts in steps of 3 ms.
        TContentFile *f = makeFile(ctMidi, 200000);
        // Neither position is a multiple of 3: 1001 = 3 * 333 + 2 and 150001 = 3 * 50000 + 1. Any
        // needless trip through the slider would therefore show as a changed value.
        TContentExtract *x = extractOf(f, 1001, 0, 150001, 0);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        editor.show();
        auto *end = child<QLineEdit>(editor, "endTime");
        pasteInto(end, QStringLiteral("2:00.001"));
        QCOMPARE(x->endPos, 120000); // 120001 rounded down to the step
        // The start was not moved: it stays as stored, not rounded.
        closeEditor(editor);
        // Written back from the slider, the start would have become 333 * 3 = 999. Moving one end
        // must leave the other one exactly as it was stored.
        QCOMPARE(x->startPos, 1001);
        QCOMPARE(x->endPos, 120000);
    }

    void midiPositionWhilePlaying()
    {
        // Playback has to work here, so the file gets real MIDI bytes. The tune lasts 4 s, which
        // is also the longest the wait below may take.
        TContentFile *f = makeFile(ctMidi, 4000, scaleNotes());
        TContentExtract *x = extractOf(f, 0, 0, 4000, 0);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        editor.show();
        auto *setStart = child<QPushButton>(editor, "btnRangeStart");
        auto *current = child<QLineEdit>(editor, "currentTime");
        // With nothing playing a MIDI file has no current position, so there is nothing yet for
        // Set Start to take.
        QVERIFY(!setStart->isEnabled());
        QTest::mouseClick(child<TPlayControls>(editor, "playControls")->findChild<QPushButton *>("btnPlay"),
                          Qt::LeftButton);
        // Known only while it plays: from the second note on, Set Start takes it.
        QTRY_VERIFY_WITH_TIMEOUT(setStart->isEnabled() && current->text() != QStringLiteral("0:00.000")
                                     && !current->text().isEmpty(),
                                 4000);
        QTest::mouseClick(setStart, Qt::LeftButton);
        // Zero is ruled out because the wait above held on until the shown time had left
        // "0:00.000".
        QVERIFY(x->startPos > 0 && x->startPos < 4000);
        QVERIFY(x->isModified());
        QCOMPARE(child<QLineEdit>(editor, "startTime")->text(), TContentExtractEditor::msecText(x->startPos));
        closeEditor(editor);
        // Closing the editor has to stop the playback it started, or the shared audio system would
        // go on playing into the next test.
        QVERIFY(!TAudioSystem::instance()->midiPlay()->isPlaying());
    }

    // The positions lie between slider steps again. Merely opening and closing must not round them
    // or set the modified mark, yet the dialog still ends as accepted.
    void unchangedVisitStoresNothing()
    {
        TContentFile *f = makeFile(ctMidi, 200000);
        TContentExtract *x = extractOf(f, 1001, 0, 150001, 0);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        editor.show();
        closeEditor(editor);
        QVERIFY(!x->isModified());
        QCOMPARE(x->startPos, 1001);
        QCOMPARE(x->endPos, 150001);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }

    void pickUpBeats()
    {
        TContentFile *f = makeFile(ctNotation, 6, pickUpScore());
        // An end of bar 0 with afterBeat 0 is taken as no end at all: the range opens up to the
        // last beat, 6:4. The start beat of 3 is a value that the pick-up does not have.
        TContentExtract *x = extractOf(f, 0, 3, 0, 0);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        // One beat of pick-up and six bars of four. The pick-up beat is numbered 4, as the last
        // beat of a 4/4 bar, so the first entry is 0:4 and not 0:1.
        QCOMPARE(editor.beats().size(), 25);
        QCOMPARE(editor.beats().first().bar, 0);
        QCOMPARE(editor.beats().first().beat, 4);
        auto *start = child<QLineEdit>(editor, "startTime");
        auto *end = child<QLineEdit>(editor, "endTime");
        auto *slider = child<TSpanSlider>(editor, "spanSlider");
        // START_POS 0 opens at the first beat whatever START_BEAT holds.
        QCOMPARE(start->text(), QStringLiteral("0:4"));
        QCOMPARE(end->text(), QStringLiteral("6:4"));
        QCOMPARE(child<QLineEdit>(editor, "totalTime")->text(), QStringLiteral("6:4"));
        QCOMPARE(child<QLabel>(editor, "lblEndTimeLegend")->text(), QStringLiteral("bar:beat"));
        QCOMPARE(child<QLabel>(editor, "windowCaption")->text(), QStringLiteral("Notation Extract"));
        // A language change renews the designer texts and keeps those of the score.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&editor, &change);
        QCOMPARE(child<QLabel>(editor, "windowCaption")->text(), QStringLiteral("Notation Extract"));
        QCOMPARE(child<QLabel>(editor, "lblStartTimeLegend")->text(), QStringLiteral("bar:beat"));
        editor.show();
        pasteInto(end, QStringLiteral("1:4"));
        QCOMPARE(child<QLineEdit>(editor, "rangeDuration")->text(), QStringLiteral("1:0"));
        // A beat the score lacks, and an end before the start.
        pasteInto(end, QStringLiteral("7:1"));
        // The refused text has not moved the end, which is still at 1:4. That is why the start of
        // 2:1 pasted next is refused as well, although the score has such a beat.
        QVERIFY(end->property("error").toBool());
        pasteInto(start, QStringLiteral("2:1"));
        QVERIFY(start->property("error").toBool());
        pasteInto(end, QStringLiteral("2:3"));
        QVERIFY(!end->property("error").toBool());
        QVERIFY(!start->property("error").toBool()); // the start is read again
        // Both ends are counted: beats 1, 2 and 3 of bar 2 make three beats.
        QCOMPARE(child<QLineEdit>(editor, "rangeDuration")->text(), QStringLiteral("0:3"));
        QCOMPARE(x->startPos, 2);
        QCOMPARE(x->startBeat, 1);
        // A start equal to the end is one beat.
        pasteInto(start, QStringLiteral("2:3"));
        QVERIFY(!start->property("error").toBool());
        QCOMPARE(slider->lowerValue(), slider->upperValue());
        closeEditor(editor);
    }

    void scorePlaysWholeAndRange()
    {
        QList<int> bars;
        // The hook gets the score that a play button would have sounded. It holds a reference to
        // the local list, so it has to be taken out again before this test returns.
        TPlayControls::setScorePlayer([&bars](TNotationScore *score) {
            bars << score->barCount();
            return true;
        });
        TContentFile *f = makeFile(ctNotation, 6, pickUpScore());
        TContentExtract *x = extractOf(f, 2, 1, 3, 0);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        editor.show();
        QTest::mouseClick(child<TPlayControls>(editor, "playControls")->findChild<QPushButton *>("btnPlay"),
                          Qt::LeftButton);
        QTest::mouseClick(child<TPlayControls>(editor, "playControlsRange")->findChild<QPushButton *>("btnPlay"),
                          Qt::LeftButton);
        TPlayControls::setScorePlayer(nullptr);
        // The whole score with its anacrusis, then bars 2 and 3 alone.
        QCOMPARE(bars, (QList<int>{7, 2}));
        closeEditor(editor);
    }

    void scoreBeatWhilePlaying()
    {
        // This time the hook really plays the score, through the fake MIDI system, so that the
        // current beat moves on as it would for a user.
        TPlayControls::setScorePlayer([](TNotationScore *score) { return score->playAll(); });
        TContentFile *f = makeFile(ctNotation, 6, pickUpScore());
        TContentExtract *x = extractOf(f, 3, 1, 5, 0);
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        editor.show();
        auto *current = child<QLineEdit>(editor, "currentTime");
        auto *setEnd = child<QPushButton>(editor, "btnRangeEnd");
        QTest::mouseClick(child<TPlayControls>(editor, "playControls")->findChild<QPushButton *>("btnPlay"),
                          Qt::LeftButton);
        // The anacrusis is beat 4 of bar 0, then bar 1 begins.
        QTRY_COMPARE_WITH_TIMEOUT(current->text(), QStringLiteral("0:4"), 3000);
        // Set End must be clicked while 1:1 is still the current beat. Nothing slow belongs
        // between this wait and the click.
        QTRY_COMPARE_WITH_TIMEOUT(current->text(), QStringLiteral("1:1"), 3000);
        QVERIFY(setEnd->isEnabled());
        // An end before the start moves the start there first.
        QTest::mouseClick(setEnd, Qt::LeftButton);
        // The range was 3:1 to the end of bar 5. It has shrunk to the single beat 1:1, and the end
        // is stored as beat 1 by number, since that is not the last beat of its bar.
        QCOMPARE(x->startPos, 1);
        QCOMPARE(x->startBeat, 1);
        QCOMPARE(x->endPos, 1);
        QCOMPARE(x->endAfterBeat, 1);
        TPlayControls::setScorePlayer(nullptr);
        closeEditor(editor);
    }

    void pickUpAlone()
    {
        TContentFile *f = makeFile(ctNotation, 6, pickUpScore());
        TContentExtract *x = extractOf(f, 1, 1, 3, 0);
        {
            TContentExtractEditor editor;
            QVERIFY(editor.setExtract(f, x));
            editor.show();
            // The start goes first. With the start still at 1:1, an end of 0:4 would lie before it
            // and be refused.
            pasteInto(child<QLineEdit>(editor, "startTime"), QStringLiteral("0:4"));
            pasteInto(child<QLineEdit>(editor, "endTime"), QStringLiteral("0:4"));
            closeEditor(editor);
        }
        QCOMPARE(x->startPos, 0);
        QCOMPARE(x->endPos, 0);
        // The beat number must not be 0 here: bar 0 with afterBeat 0 reads as an extract without
        // an end and would open over the whole score, as in pickUpBeats.
        QVERIFY(x->endAfterBeat > 0);
        // The first editor is gone by now, so this one knows only what was stored in the extract.
        TContentExtractEditor again;
        QVERIFY(again.setExtract(f, x));
        auto *slider = child<TSpanSlider>(again, "spanSlider");
        QCOMPARE(slider->lowerValue(), 0);
        QCOMPARE(slider->upperValue(), 0);
        QCOMPARE(child<QLineEdit>(again, "rangeDuration")->text(), QStringLiteral("1:0"));
    }

    // An end on the last beat of an inner bar is stored as 0, the whole bar, and any other beat by
    // its number. The last beat of the score is the exception: 6:4 keeps its 4.
    void barEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("endPos");
        QTest::addColumn<int>("afterBeat");
        QTest::newRow("inner bar's last beat") << "5:4" << 5 << 0;
        QTest::newRow("inner beat") << "5:2" << 5 << 2;
        QTest::newRow("score's last beat") << "6:4" << 6 << 4;
    }

    void barEnds()
    {
        QFETCH(QString, end);
        QFETCH(int, endPos);
        QFETCH(int, afterBeat);
        TContentFile *f = makeFile(ctNotation, 6, pickUpScore());
        TContentExtract *x = extractOf(f, 1, 1, 2, 0);
        {
            TContentExtractEditor editor;
            QVERIFY(editor.setExtract(f, x));
            editor.show();
            pasteInto(child<QLineEdit>(editor, "endTime"), end);
            closeEditor(editor);
        }
        QCOMPARE(x->endPos, endPos);
        QCOMPARE(x->endAfterBeat, afterBeat);
        TContentExtractEditor again;
        QVERIFY(again.setExtract(f, x));
        // Whichever form was stored, a new editor must show the same bar and beat that was typed.
        QCOMPARE(child<QLineEdit>(again, "endTime")->text(), end);
    }

    void readOnlyStoresNothing()
    {
        // An editable extract would have its end at 5:4 rewritten with afterBeat 0, as barEnds
        // shows. A 4 that survives the visit proves that closing wrote nothing.
        TContentFile *f = makeFile(ctNotation, 6, pickUpScore());
        // An inner bar's last beat stored by number: kept as it is.
        TContentExtract *x = extractOf(f, 1, 1, 5, 4);
        x->editable = false;
        x->name = QStringLiteral("Supplied");
        QWidget host;
        host.resize(1200, 900);
        TContentExtractEditor editor(&host);
        QVERIFY(editor.setExtract(f, x));
        editor.show();
        QVERIFY(!child<QPushButton>(editor, "btnZoomIn")->isVisible());
        auto *locked = child<QLabel>(editor, "labelLocked");
        QVERIFY(locked->isVisible());
        QCOMPARE(locked->text(), QStringLiteral("You cannot edit this read-only extract."));
        QVERIFY(!child<QLineEdit>(editor, "startTime")->isEnabled());
        QVERIFY(!child<TSpanSlider>(editor, "spanSlider")->isEnabled());
        QVERIFY(!child<QLineEdit>(editor, "extractName")->isEnabled());
        savePicture(editor, QStringLiteral("library_extracteditor_notation"));
        closeEditor(editor);
        QVERIFY(!x->isModified());
        QCOMPARE(x->endAfterBeat, 4);
        QCOMPARE(x->name, QStringLiteral("Supplied"));
    }

    void failedFetch()
    {
        // No bytes are given, so the fetch fails: setExtract returns false, one message appears,
        // and the range controls are left disabled over an empty slider.
        TContentFile *f = makeFile(ctNotation, 6);
        TContentExtractEditor editor;
        QVERIFY(!editor.setExtract(f, extractOf(f, 0, 0, 0, 0)));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Could not load notation"));
        QVERIFY(!child<QGroupBox>(editor, "groupRange")->isEnabled());
        QCOMPARE(child<TSpanSlider>(editor, "spanSlider")->maximum(), 0);

        // init() does not run within a test, so the notation message has to go before the audio
        // one is counted.
        boxes.clear();
        TContentFile *audio = makeFile(ctAudio, 5000);
        TContentExtractEditor audioEditor;
        QVERIFY(!audioEditor.setExtract(audio, extractOf(audio, 0, 0, 5000, 0)));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Could not load audio"));
    }

    void scoreWithoutBeats()
    {
        // The document loads but holds no beat to choose from. The editor refuses it without a
        // message, unlike a failed fetch.
        TContentFile *f = makeFile(ctNotation, 0, QByteArray("<notation version=\"2\"><parts/></notation>"));
        TContentExtractEditor editor;
        QVERIFY(!editor.setExtract(f, extractOf(f, 0, 0, 0, 0)));
        QVERIFY(boxes.isEmpty());
    }

    // The bytes arrive but are no wave data. Unlike a failed fetch this still opens the editor,
    // with one message and no chart, so that the range can be edited by its times.
    void notPcmOpensWithoutChart()
    {
        TContentFile *f = makeFile(ctAudio, 5000, QByteArray("MThd this is no sound at all"));
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, extractOf(f, 0, 0, 5000, 0)));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Could not load audio"));
        // The editor is not shown in this test, so isVisible() would be false for any child.
        // isVisibleTo() tells whether the chart would appear with it.
        QVERIFY(!child<TChartSignal>(editor, "signalChart")->isVisibleTo(&editor));
    }

    void audioChartAndTransport()
    {
        TContentFile *f = makeFile(ctAudio, 60000, toneWave(60000));
        TContentExtract *x = extractOf(f, 0, 0, 60000, 0);
        QWidget host;
        host.resize(1200, 900);
        // Created on the heap as a child of the host, and deleted at the end of the test, before
        // the host goes out of scope.
        auto *editor = new TContentExtractEditor(&host);
        QVERIFY2(editor->setExtract(f, x), qPrintable(editor->errorText()));
        QVERIFY(boxes.isEmpty());
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        auto *chart = child<TChartSignal>(*editor, "signalChart");
        QVERIFY(chart->isVisible());
        QVERIFY(chart->hasData());
        QCOMPARE(child<QLabel>(*editor, "windowCaption")->text(), QStringLiteral("Audio Extract"));

        auto *zoomIn = child<QPushButton>(*editor, "btnZoomIn");
        auto *zoomOut = child<QPushButton>(*editor, "btnZoomOut");
        QVERIFY(!zoomOut->isEnabled());
        QVERIFY(zoomIn->isEnabled());
        // The limit of 20 clicks keeps a button that fails to switch itself off from hanging the
        // run; the check after each loop then fails instead.
        int clicks = 0;
        while (zoomIn->isEnabled() && clicks < 20) {
            QTest::mouseClick(zoomIn, Qt::LeftButton);
            ++clicks;
        }
        QVERIFY(!zoomIn->isEnabled());
        // Fully zoomed in, the chart has the maximum width for 60 s, 6000 pixels, as in
        // chartWidthAndScale.
        QCOMPARE(chart->width(), 6000);
        QVERIFY(zoomOut->isEnabled());
        clicks = 0;
        while (zoomOut->isEnabled() && clicks < 20) {
            QTest::mouseClick(zoomOut, Qt::LeftButton);
            ++clicks;
        }
        QVERIFY(!zoomOut->isEnabled());
        QCOMPARE(editor->zoom(), 1.0f);

        // Space starts and stops; a click on the chart while playing restarts there.
        auto *output = qobject_cast<TFakeWaveOutput *>(TWaveSystem::instance()->outputs().value(0));
        QVERIFY(output);
        auto *controls = child<TPlayControls>(*editor, "playControls");
        QTest::keyClick(editor, Qt::Key_Space);
        QVERIFY(controls->isPlaying());
        // Taken after playback has begun, so that the click on the chart must account for exactly
        // one more request.
        const int plays = output->plays;
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(chart->width() / 2, chart->height() / 2));
        QVERIFY(controls->isPlaying());
        QCOMPARE(output->plays, plays + 1);
        QVERIFY(child<QLineEdit>(*editor, "currentTime")->text() != TContentExtractEditor::msecText(0));
        // The space key has to work with the focus on the chart too, not just when it is sent to
        // the editor itself.
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Space);
        QVERIFY(!controls->isPlaying());

        // Set Start takes the chart cursor.
        QTest::mouseClick(child<QPushButton>(*editor, "btnRangeStart"), Qt::LeftButton);
        // The click fell in the middle of 60 s, near 30000. The wide limits leave room for the
        // chart's margins and for the cursor having moved on.
        QVERIFY(x->startPos > 20000 && x->startPos < 40000);
        savePicture(*editor, QStringLiteral("library_extracteditor_audio"));
        editor->close();
        delete editor;
    }

    void envelopeReuse()
    {
        TContentFile *f = makeFile(ctAudio, 5000, toneWave(5000));
        TContentExtract *x = extractOf(f, 0, 0, 5000, 0);
        {
            // Opening the file for the first time computes the envelope and leaves it in the cache
            // folder. The rest of the test works on that copy.
            TContentExtractEditor editor;
            QVERIFY(editor.setExtract(f, x));
        }
        // The cached envelope, with its peaks flattened, is used while its hash agrees.
        TWaveEnvelope cached;
        // The UUID says which item to read, so it has to be set before readFromCache.
        cached.setOriginalContentUuid(f->uuidText());
        QVERIFY(TDerivedDataItem::readFromCache(cached));
        const QString hash = cached.originalContentHash();
        QVERIFY(!hash.isEmpty());
        // 0.01 is far below the peak of the tone, near 0.37, so the height of the chart tells
        // whether the envelope came from the cache or from the samples. The length must match the
        // cached one.
        const QVector<float> flat(cached.envelopeLength(), 0.01f);
        cached.setPeaks(flat, flat);
        QVERIFY(TDerivedDataItem::writeToCache(cached));
        {
            TContentExtractEditor editor;
            QVERIFY(editor.setExtract(f, x));
            QVERIFY(peak(child<TChartSignal>(editor, "signalChart")->envelope()) < 0.05f);
        }
        // Another hash: computed afresh.
        cached.setOriginalContentHash(QString(64, QLatin1Char('0')));
        // The flattened peaks are still in the cache at this point. A peak above 0.2 can therefore
        // come only from computing the envelope again.
        QVERIFY(TDerivedDataItem::writeToCache(cached));
        TContentExtractEditor editor;
        QVERIFY(editor.setExtract(f, x));
        QVERIFY(peak(child<TChartSignal>(editor, "signalChart")->envelope()) > 0.2f);
    }
};

// The moc include below is needed because the classes with Q_OBJECT are declared in this source
// file and not in a header.
QTEST_MAIN(TestExtractEditor)
#include "tst_extracteditor.moc"
