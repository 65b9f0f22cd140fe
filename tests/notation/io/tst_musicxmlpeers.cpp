/*
 * Imports MusicXML fixtures, exports them again and lets programs outside this project judge the
 * result. One test runs xmllint on the export against the MusicXML schema and then imports it
 * back; the other lets a second notation program convert the export and compares the notes it
 * hands back. Both take their fixtures from one table, and a missing tool or schema skips a case
 * instead of failing it. Files go into a temporary folder that lives as long as the test function.
 */
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "theory/notename.h"
#include "tests/notation/io/musicxmlsupport.h"
#include "tests/notation/timesigfixture.h"
#include "theory/key.h"
#include "theory/playnote.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every sounding note of the score as "part bar midi written-midi head duration", sorted, so
// that a peer's voice order or rest layout does not matter; a drum sounds its key.
QStringList soundingNotes(const TNotationScore& score)
{
    // Two pitches go into each entry. The fourth field is worked out from the note's name and
    // octave, the third from what is played, so a drum written on one step and sounding another
    // key is compared on both. Rests, and events that hold no note, add nothing.
    QStringList notes;
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart* part = score.partAt(p);
        for (int m = 0; m < part->count(); ++m) {
            const TNotationMeasure* measure = part->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                const TNotationVoice* voice = measure->voiceAt(v);
                for (int e = 0; e < voice->count(); ++e) {
                    const TNotationEvent* event = voice->event(e);
                    if (event->rest)
                        continue;
                    for (int n = 0; n < event->noteCount(); ++n)
                        notes << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                     .arg(p)
                                     .arg(m)
                                     .arg(event->toPlayNote(n).noteNum)
                                     .arg(midiNoteNumber(event->note(n)->name, event->note(n)->octave))
                                     .arg(event->note(n)->headShape)
                                     .arg(event->duration);
                }
            }
        }
    }
    notes.sort();
    return notes;
}

} // namespace

class TestMusicXmlPeers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exportValidates_data();
    void exportValidates();
    void secondReaderKeepsTheNotes_data();
    void secondReaderKeepsTheNotes();
};

void TestMusicXmlPeers::initTestCase()
{
    // Qt Test calls this once before the first case, so the time signatures and the document
    // support are in place when a fixture is imported.
    addTestTimeSigs();
    addTestTimeSig(TTimeSigClass::tsC, 4, 4);
    TNotationDocument::install();
}

void TestMusicXmlPeers::exportValidates_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("piano") << QStringLiteral("piano.musicxml");
    QTest::newRow("rhythms") << QStringLiteral("rhythms.musicxml");
    QTest::newRow("pick-up and percussion") << QStringLiteral("pickup68.musicxml");
    QTest::newRow("drums with their noteheads") << QStringLiteral("drums-written.musicxml");
    QTest::newRow("a drum set, by a peer") << QStringLiteral("peers/drumset.musicxml");
}

void TestMusicXmlPeers::exportValidates()
{
    QFETCH(QString, fixture);
    const QString schema = musicXmlSchemaFolder();
    if (schema.isEmpty())
        QSKIP("the MusicXML 4.0 schema folder is missing");
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint is not installed");
    TNotationScore score;
    QCOMPARE(score.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/") + fixture),
             QString());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.musicxml"));
    QCOMPARE(score.exportMusicXmlFile(path), QString());

    QProcess lint;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The catalogue maps the addresses the schema refers to onto local copies. With --nonet below,
    // xmllint may not fetch them, so without this entry the references would stay unresolved.
    env.insert(QStringLiteral("XML_CATALOG_FILES"), schema + QStringLiteral("/catalog.xml"));
    lint.setProcessEnvironment(env);
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                           schema + QStringLiteral("/musicxml.xsd"), path});
    // False after 60 seconds or when the program could not start; the exit code means something
    // only once this has passed.
    QVERIFY(lint.waitForFinished(60000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());

    TNotationScore back;
    QCOMPARE(back.importMusicXmlFile(path), QString());
    QCOMPARE(back.partCount(), score.partCount());
    QCOMPARE(back.barCount(), score.barCount());
}

// The second test runs on the same fixtures, so a row added to the table above reaches both.
void TestMusicXmlPeers::secondReaderKeepsTheNotes_data() { exportValidates_data(); }

// Another notation program reads our export and writes it out again; reading
// its file back gives the same parts, bars and sounding notes.
void TestMusicXmlPeers::secondReaderKeepsTheNotes()
{
    QFETCH(QString, fixture);
    const QString peer = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    if (peer.isEmpty())
        QSKIP("the second reader (package musescore3) is not installed");
    TNotationScore score;
    QCOMPARE(score.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/") + fixture),
             QString());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ours = dir.filePath(QStringLiteral("ours.musicxml"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.musicxml"));
    QCOMPARE(score.exportMusicXmlFile(ours), QString());

    QProcess convert;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the peer, itself a Qt program, start on a machine without a
    // display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The temporary folder stands in for the home and runtime folders, so the user's own settings
    // neither influence the conversion nor get changed by it.
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    convert.setProcessEnvironment(env);
    convert.setProcessChannelMode(QProcess::MergedChannels);
    convert.start(peer, {QStringLiteral("-o"), theirs, ours});
    QVERIFY(convert.waitForFinished(120000));
    // Both conditions are needed, as an exit code of 0 alone does not show that a file was
    // written. The channels are merged, so the failure text holds whatever the peer printed on
    // either one.
    QVERIFY2(convert.exitCode() == 0 && QFile::exists(theirs), convert.readAll().constData());

    TNotationScore back;
    QCOMPARE(back.importMusicXmlFile(theirs), QString());
    QCOMPARE(back.partCount(), score.partCount());
    QCOMPARE(back.barCount(), score.barCount());
    for (int p = 0; p < score.partCount(); ++p)
        QCOMPARE(back.partAt(p)->partName, score.partAt(p)->partName);
    // Both lists are sorted, so only the notes have to agree; the order in which the peer writes
    // its voices has no effect.
    QCOMPARE(soundingNotes(back), soundingNotes(score));
}

// No window is opened here, so the program runs on a plain QCoreApplication. The moc include after
// it is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestMusicXmlPeers)
#include "tst_musicxmlpeers.moc"
