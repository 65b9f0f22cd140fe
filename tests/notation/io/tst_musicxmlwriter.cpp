/*
 * Builds small scores in memory, exports them as MusicXML and checks the elements, attributes and
 * error strings that come out. Most tests fill a TNotationScore, turn it into a DOM tree with
 * exportDom, pick a measure with firstMeasure and read values by path with text. The last test
 * goes through exportMusicXmlFile instead, to check what is left on disk after a failed and a
 * successful export. The time signatures the scores refer to are registered once in initTestCase,
 * which has to run before any score is built.
 */
#include "notation/io/musicxmlwriter.h"
#include "notation/io/notationdocument.h"
#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "tests/notation/timesigfixture.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Note names: letter * 5 + alteration index, 2 natural.
constexpr int nameC = 2;
// E is letter 2 counted from C, so 2 * 5 + 2 = 12.
constexpr int nameE = 12;
constexpr int nameG = 22;
// B is letter 6 and a flat sits one below natural, so 6 * 5 + 1 = 31. tupletAndPitch expects this
// back as step B with alter -1.
constexpr int nameBFlat = 31;

// Returns the raw bytes, for checks a DOM tree is awkward for, such as the document type;
// exportDom parses the same bytes.
QByteArray exportScore(const TNotationScore& score)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer's life before the buffer is read, so anything it still
        // writes on destruction is included.
        TMusicXmlWriter writer(&buffer);
        writer.write(&score);
    }
    return buffer.data();
}

QDomDocument exportDom(const TNotationScore& score)
{
    QDomDocument dom;
    const QByteArray xml = exportScore(score);
    // Output that does not parse is only logged here. QVERIFY cannot be used in this function
    // because it returns without a value, so the failure shows up in the caller's comparisons.
    if (!dom.setContent(xml))
        qWarning("not XML: %s", xml.constData());
    return dom;
}

// One part of the given measures in one time signature, each measure empty.
TNotationPart* addPart(TNotationScore& score, int measures, int timeSig = TTimeSigClass::ts44)
{
    // Index -1 appends: mendedFaults adds its drums second and finds them as part 1 of the export.
    TNotationPart* part = score.insertPart(-1);
    for (int i = 0; i < measures; ++i)
        part->insertMeasure(-1)->timeSignature = timeSig;
    return part;
}

// Collects direct children only, in document order, and skips siblings with other names. A null
// parent gives an empty list.
QList<QDomElement> childElements(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        list << e;
    return list;
}

// Despite the name, any part and measure can be asked for; both indexes count from 0, while the
// exported number attribute counts from 1.
QDomElement firstMeasure(const QDomDocument& dom, int part = 0, int measure = 0)
{
    const QDomElement root = dom.documentElement();
    // value() yields a null element for an index out of range, where at() would assert. A missing
    // part or measure therefore ends as a null element that the caller's check reports.
    return childElements(childElements(root, QStringLiteral("part")).value(part), QStringLiteral("measure")).value(measure);
}

// The tag names of the measure's children, in order.
QStringList childNames(const QDomElement& parent)
{
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

// Follows a slash-separated path from the parent, taking the first child of the given name at each
// step. Later siblings of the same name are not reached this way; tests use childElements for
// those.
QString text(const QDomElement& parent, const QString& path)
{
    QDomElement e = parent;
    for (const QString& step : path.split(QLatin1Char('/')))
        e = e.firstChildElement(step);
    // A step that fails gives a null element, and its children are null too, so one check at the
    // end covers the whole path. The marker text keeps an absent element apart from one that is
    // present but empty.
    return e.isNull() ? QStringLiteral("<none>") : e.text();
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestMusicXmlWriter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyScoreHasOnlyVersion();
    void attributesOnFirstMeasureAndChanges();
    void tempo_data();
    void tempo();
    void voicesChordsAndInvisibleEvents();
    void tupletAndPitch();
    void tupletBracket_data();
    void tupletBracket();
    void mendedFaults();
    void unwritableFileKeepsOldOne();
};

void TestMusicXmlWriter::initTestCase()
{
    addTestTimeSigs();
    // 2/2 is needed by a row of the tempo test, and tsC below by mendedFaults, in addition to the
    // signatures from the shared fixture.
    addTestTimeSig(TTimeSigClass::ts22, 2, 2);
    addTestTimeSig(TTimeSigClass::tsC, 4, 4);
    TNotationDocument::install();
}

void TestMusicXmlWriter::emptyScoreHasOnlyVersion()
{
    TNotationScore score;
    const QDomDocument dom = exportDom(score);
    const QDomElement root = dom.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("score-partwise"));
    QCOMPARE(root.attributes().count(), 1);
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("2.0"));
    // With no parts, not even an empty part-list is written.
    QVERIFY(root.firstChildElement().isNull());
    QVERIFY(exportScore(score).contains("-//Recordare//DTD MusicXML 2.0 Partwise//EN"));
}

// Three measures share one staff line count, but the key changes only at the third. This separates
// what is written at the start of a part from what is written on a change.
void TestMusicXmlWriter::attributesOnFirstMeasureAndChanges()
{
    TNotationScore score;
    TNotationPart* part = addPart(score, 3);
    for (int i = 0; i < 3; ++i)
        part->measureAt(i)->staffLines = 1;
    // keyKind gives the direction: 2 with kind 1 is exported as fifths -2, and 3 with kind 0 as
    // fifths 3.
    part->measureAt(0)->keyCount = 2;
    part->measureAt(0)->keyKind = 1;
    part->measureAt(1)->keyCount = 2;
    part->measureAt(1)->keyKind = 1;
    part->measureAt(2)->keyCount = 3;
    part->measureAt(2)->keyKind = 0;
    part->partName = QStringLiteral("Flute");
    const QDomDocument dom = exportDom(score);

    QCOMPARE(text(dom.documentElement(), QStringLiteral("part-list/score-part/part-name")), QStringLiteral("Flute"));
    const QDomElement first = firstMeasure(dom).firstChildElement(QStringLiteral("attributes"));
    // Child order is compared as well as presence, since the MusicXML schema fixes the sequence.
    // The parentheses around the list keep its commas from splitting the macro's arguments.
    QCOMPARE(childNames(first), (QStringList{"divisions", "key", "time", "staves", "clef", "staff-details"}));
    // Divisions count per quarter note, so every duration in these tests is in units of 1/2400
    // quarter: a half is 4800, a whole 9600.
    QCOMPARE(text(first, QStringLiteral("divisions")), QStringLiteral("2400"));
    QCOMPARE(text(first, QStringLiteral("key/fifths")), QStringLiteral("-2"));
    QCOMPARE(text(first, QStringLiteral("time/beats")), QStringLiteral("4"));
    QCOMPARE(text(first, QStringLiteral("time/beat-type")), QStringLiteral("4"));
    QCOMPARE(text(first, QStringLiteral("clef/sign")), QStringLiteral("G"));
    QCOMPARE(text(first, QStringLiteral("clef/line")), QStringLiteral("2"));
    QCOMPARE(text(first, QStringLiteral("staff-details/staff-lines")), QStringLiteral("1"));

    // Measure 2 repeats the key of measure 1, so no attributes element appears at all, even though
    // its staff has one line.
    QVERIFY(firstMeasure(dom, 0, 1).firstChildElement(QStringLiteral("attributes")).isNull());
    const QDomElement third = firstMeasure(dom, 0, 2).firstChildElement(QStringLiteral("attributes"));
    // The key change brings back the staff line count too, although that did not change;
    // divisions, time, staves and clef are left out.
    QCOMPARE(childNames(third), (QStringList{"key", "staff-details"}));
    QCOMPARE(text(third, QStringLiteral("key/fifths")), QStringLiteral("3"));
    QCOMPARE(firstMeasure(dom, 0, 2).attribute(QStringLiteral("number")), QStringLiteral("3"));
}

void TestMusicXmlWriter::tempo_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("perMinute");
    // The int() casts make the streamed type match the column declared as int, which Qt Test
    // checks.
    QTest::newRow("default 90 writes none") << 90 << int(TTimeSigClass::ts44) << QStringLiteral("<none>");
    // The score's tempo counts beats of the time signature, while the export counts quarters. A
    // 6/8 beat is a dotted quarter, so 60 * 1.5 = 90; a 2/2 beat is a half, so 60 * 2 = 120.
    QTest::newRow("60 in 6/8") << 60 << int(TTimeSigClass::ts68) << QStringLiteral("90");
    QTest::newRow("60 in 2/2") << 60 << int(TTimeSigClass::ts22) << QStringLiteral("120");
    QTest::newRow("120 in 3/4") << 120 << int(TTimeSigClass::ts34) << QStringLiteral("120");
}

void TestMusicXmlWriter::tempo()
{
    QFETCH(int, tempo);
    QFETCH(int, timeSig);
    QFETCH(QString, perMinute);
    TNotationScore score;
    score.tempo = tempo;
    addPart(score, 1, timeSig);
    // The second part is there to show that the tempo mark is written in the first part only.
    addPart(score, 1, timeSig);
    const QDomDocument dom = exportDom(score);
    QCOMPARE(text(firstMeasure(dom), QStringLiteral("direction/direction-type/metronome/per-minute")), perMinute);
    QCOMPARE(text(firstMeasure(dom, 1), QStringLiteral("direction")), QStringLiteral("<none>"));
    // The row without a metronome has no beat unit to compare.
    if (perMinute != QStringLiteral("<none>"))
        QCOMPARE(text(firstMeasure(dom), QStringLiteral("direction/direction-type/metronome/beat-unit")),
                 QStringLiteral("quarter"));
}

void TestMusicXmlWriter::voicesChordsAndInvisibleEvents()
{
    TNotationScore score;
    TNotationPart* part = addPart(score, 1);
    TNotationMeasure* m = part->measureAt(0);
    // The exported voice numbers follow the order of the addVoice calls, 1 then 2, and not the
    // arguments 2 and 1 passed here.
    TNotationVoice* v1 = m->addVoice(2);
    TNotationEvent* chord = v1->appendEvent(2);
    chord->addNote(nameC, 5, false);
    chord->addNote(nameE, 5, false);
    chord->addNote(nameG, 5, false);
    // A half rest after the half chord fills the 4/4 measure, so the first voice ends at 4800 +
    // 4800 = 9600.
    v1->appendEvent(2, 0, true);
    TNotationVoice* v2 = m->addVoice(1);
    v2->appendEvent(2, 1); // invisible dotted half: no notes, no rest
    v2->appendEvent(4)->addNote(nameC, 4, false);
    // The document is a temporary here. Qt's DOM handles are reference counted, so the element
    // keeps its own subtree after the document is gone.
    const QDomElement measure = firstMeasure(exportDom(score));

    QCOMPARE(childNames(measure),
             (QStringList{"attributes", "note", "note", "note", "note", "backup", "forward", "forward", "note"}));
    const QList<QDomElement> notes = childElements(measure, QStringLiteral("note"));
    QVERIFY(notes.at(0).firstChildElement(QStringLiteral("chord")).isNull());
    for (int i = 0; i < 3; ++i) {
        // In MusicXML a chord mark joins a note to the one before it, so the first note of the
        // chord must lack it and the others must carry it.
        QCOMPARE(notes.at(i).firstChildElement(QStringLiteral("chord")).isNull(), i == 0);
        QCOMPARE(text(notes.at(i), QStringLiteral("duration")), QStringLiteral("4800"));
        QCOMPARE(text(notes.at(i), QStringLiteral("voice")), QStringLiteral("1"));
    }
    QCOMPARE(text(notes.at(1), QStringLiteral("pitch/step")), QStringLiteral("E"));
    QVERIFY(!notes.at(3).firstChildElement(QStringLiteral("rest")).isNull());
    // The second voice starts again at the bar, so the position moves back by the full length of
    // the first voice.
    QCOMPARE(text(measure, QStringLiteral("backup/duration")), QStringLiteral("9600"));
    const QList<QDomElement> forwards = childElements(measure, QStringLiteral("forward"));
    // The invisible dotted half lasts 7200 and is written as two forwards, 4800 for the half and
    // 2400 for the dot. The last quarter then starts at 7200 and ends at 9600.
    QCOMPARE(text(forwards.at(0), QStringLiteral("duration")), QStringLiteral("4800"));
    QCOMPARE(text(forwards.at(1), QStringLiteral("duration")), QStringLiteral("2400"));
    QCOMPARE(text(forwards.at(1), QStringLiteral("voice")), QStringLiteral("2"));
    QCOMPARE(text(notes.at(4), QStringLiteral("voice")), QStringLiteral("2"));
    // Exported octaves are one lower than those given to addNote, so 4 becomes 3.
    QCOMPARE(text(notes.at(4), QStringLiteral("pitch/octave")), QStringLiteral("3"));
}

void TestMusicXmlWriter::tupletAndPitch()
{
    TNotationScore score;
    TNotationMeasure* m = addPart(score, 1)->measureAt(0);
    TNotationVoice* voice = m->addVoice(0);
    // One position for each note of the triplet: the first opens the tuplet, the middle one gets
    // no notations, and the last closes it.
    const int positions[] = {ntpStart, ntpMiddle, ntpEnd};
    for (int i = 0; i < 3; ++i) {
        TNotationEvent* e = voice->appendEvent(8);
        e->addNote(nameBFlat, 5, false);
        e->tupletBase = 8;
        e->tupletLeft = 3;
        e->tupletRight = 2;
        e->tupletPosition = positions[i];
        e->stemDirection = 2;
    }
    const QList<QDomElement> notes = childElements(firstMeasure(exportDom(score)), QStringLiteral("note"));
    QCOMPARE(notes.count(), 3);
    const QDomElement n = notes.at(0);
    QCOMPARE(text(n, QStringLiteral("pitch/step")), QStringLiteral("B"));
    QCOMPARE(text(n, QStringLiteral("pitch/alter")), QStringLiteral("-1"));
    QCOMPARE(text(n, QStringLiteral("pitch/octave")), QStringLiteral("4"));
    // A plain eighth is 1200; three in the time of two gives 1200 * 2 / 3 = 800. The written type
    // below stays eighth, with the ratio held in time-modification.
    QCOMPARE(text(n, QStringLiteral("duration")), QStringLiteral("800"));
    QCOMPARE(text(n, QStringLiteral("type")), QStringLiteral("eighth"));
    QCOMPARE(text(n, QStringLiteral("time-modification/actual-notes")), QStringLiteral("3"));
    QCOMPARE(text(n, QStringLiteral("time-modification/normal-notes")), QStringLiteral("2"));
    QCOMPARE(text(n, QStringLiteral("time-modification/normal-type")), QStringLiteral("eighth"));
    QCOMPARE(n.firstChildElement(QStringLiteral("notations")).firstChildElement(QStringLiteral("tuplet"))
                 .attribute(QStringLiteral("type")),
             QStringLiteral("start"));
    QVERIFY(notes.at(1).firstChildElement(QStringLiteral("notations")).isNull());
    QCOMPARE(notes.at(2).firstChildElement(QStringLiteral("notations")).firstChildElement(QStringLiteral("tuplet"))
                 .attribute(QStringLiteral("type")),
             QStringLiteral("stop"));
}

// A tuplet the layout draws with a bracket says so at both ends; a beamed one shows only its number.
void TestMusicXmlWriter::tupletBracket_data()
{
    QTest::addColumn<QString>("music");
    QTest::addColumn<QString>("bracket");
    // L6 notes are sixths of a whole, so three fill a half and the G fills the rest of the 4/4
    // measure. In the next row three twelfths fill a quarter, followed by a quarter and a half.
    QTest::newRow("quarter triplets") << "O5L6CDEL2G" << "yes";
    QTest::newRow("beamed eighth triplets") << "O5L12CDEL4GL2G" << "";
}

void TestMusicXmlWriter::tupletBracket()
{
    QFETCH(QString, music);
    TNotationScore score;
    score.insertPart(-1)->measure(0)->voice(0)->setPlayString(music, nsdEither);
    score.viewWidth = 1000;
    // The bracket is a result of layout, so this has to come after the notes and the view width
    // are set and before the export.
    score.relayout();
    const QList<QDomElement> notes = childElements(firstMeasure(exportDom(score)), QStringLiteral("note"));
    QVERIFY(notes.count() >= 4);
    // Notes 0 and 2 are the first and last of the triplet in both rows.
    for (int i : {0, 2}) {
        const QDomElement tuplet =
            notes.at(i).firstChildElement(QStringLiteral("notations")).firstChildElement(QStringLiteral("tuplet"));
        QCOMPARE(tuplet.attribute(QStringLiteral("type")), QLatin1String(i == 0 ? "start" : "stop"));
        QTEST(tuplet.attribute(QStringLiteral("bracket")), "bracket");
    }
}

// Checks several separate export rules on one score: a pitched part with a minor key, common time
// and a tie, and a percussion part with a one-line staff.
void TestMusicXmlWriter::mendedFaults()
{
    TNotationScore score;
    score.tonality = 2;
    TNotationPart* part = addPart(score, 2, TTimeSigClass::tsC);
    part->measureAt(0)->keyCount = 3;
    part->measureAt(0)->keyKind = 1;
    part->measureAt(1)->keyCount = 3;
    part->measureAt(1)->keyKind = 1;
    // A half tied across the bar line, then an automatic stem.
    part->measureAt(0)->addVoice(0)->appendEvent(1)->addNote(nameC, 5, true);
    // This note carries no tie flag of its own. Its stop is expected because the note of the same
    // pitch in the measure before is flagged.
    part->measureAt(1)->addVoice(0)->appendEvent(1)->addNote(nameC, 5, false);
    TNotationPart* drums = addPart(score, 1);
    drums->playInstrument = 0;
    drums->instrumentNumber = 0;
    drums->measureAt(0)->clefType = NotationClef::Percussion;
    drums->measureAt(0)->staffLines = 1;
    drums->measureAt(0)->addVoice(0)->appendEvent(4)->addNote(nameE, 5, false);
    const QDomDocument dom = exportDom(score);

    // Minor tonality writes mode minor.
    QCOMPARE(text(firstMeasure(dom), QStringLiteral("attributes/key/mode")), QStringLiteral("minor"));
    QCOMPARE(text(firstMeasure(dom), QStringLiteral("attributes/key/fifths")), QStringLiteral("-3"));
    // Common time is the standard attribute, no child of our own.
    const QDomElement time = firstMeasure(dom).firstChildElement(QStringLiteral("attributes"))
                                 .firstChildElement(QStringLiteral("time"));
    QCOMPARE(time.attribute(QStringLiteral("symbol")), QStringLiteral("common"));
    QVERIFY(time.firstChildElement(QStringLiteral("time-symbol")).isNull());
    // Both ends of a tie.
    const QDomElement start = firstMeasure(dom).firstChildElement(QStringLiteral("note"));
    const QDomElement stop = firstMeasure(dom, 0, 1).firstChildElement(QStringLiteral("note"));
    QCOMPARE(start.firstChildElement(QStringLiteral("tie")).attribute(QStringLiteral("type")), QStringLiteral("start"));
    // The count shows that the first note has a start and no stop as well; the same check on the
    // second note rules out an extra start.
    QCOMPARE(childElements(start, QStringLiteral("tie")).count(), 1);
    QCOMPARE(start.firstChildElement(QStringLiteral("notations")).firstChildElement(QStringLiteral("tied"))
                 .attribute(QStringLiteral("type")),
             QStringLiteral("start"));
    QCOMPARE(stop.firstChildElement(QStringLiteral("tie")).attribute(QStringLiteral("type")), QStringLiteral("stop"));
    QCOMPARE(childElements(stop, QStringLiteral("tie")).count(), 1);
    QCOMPARE(stop.firstChildElement(QStringLiteral("notations")).firstChildElement(QStringLiteral("tied"))
                 .attribute(QStringLiteral("type")),
             QStringLiteral("stop"));
    // Direction 0 leaves the stem to the reader.
    QVERIFY(start.firstChildElement(QStringLiteral("stem")).isNull());
    // Percussion notes name an instrument the part declares.
    const QDomElement drumNote = firstMeasure(dom, 1).firstChildElement(QStringLiteral("note"));
    QCOMPARE(text(drumNote, QStringLiteral("unpitched/display-step")), QStringLiteral("E"));
    QCOMPARE(text(drumNote, QStringLiteral("unpitched/display-octave")), QStringLiteral("4"));
    const QString id = drumNote.firstChildElement(QStringLiteral("instrument")).attribute(QStringLiteral("id"));
    // The id is built from the part's place in the score, here the second. It must match a
    // score-instrument in that part's part-list entry, or the reference would point at nothing.
    QCOMPARE(id, QStringLiteral("P2-I1"));
    const QDomElement scorePart = childElements(dom.documentElement().firstChildElement(QStringLiteral("part-list")),
                                           QStringLiteral("score-part")).value(1);
    QCOMPARE(scorePart.firstChildElement(QStringLiteral("score-instrument")).attribute(QStringLiteral("id")), id);
    QCOMPARE(text(firstMeasure(dom, 1), QStringLiteral("attributes/clef/sign")), QStringLiteral("percussion"));
}

// Covers two failures, a missing folder and a write that breaks off midway, and then a successful
// export over the same path.
void TestMusicXmlWriter::unwritableFileKeepsOldOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TNotationScore score;
    TNotationPart* part = addPart(score, 8);
    for (int i = 0; i < 8; ++i)
        part->measureAt(i)->addVoice(0)->appendEvent(1)->addNote(nameC, 5, false);

    const QString missing = dir.filePath(QStringLiteral("no/such/folder/out.musicxml"));
    QCOMPARE(score.exportMusicXmlFile(missing), QStringLiteral("Unable to write file %1.").arg(missing));

    const QString path = dir.filePath(QStringLiteral("out.musicxml"));
    {
        // The scope closes the file, so its three bytes are on disk before the export starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Writes stop after 16 bytes, as on a full disk.
    struct rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    struct rlimit small = previous;
    small.rlim_cur = 16;
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call fails instead and the exporter can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString result = score.exportMusicXmlFile(path);
    // The limit and the handler apply to the whole process, so both are restored before the next
    // QCOMPARE, which would leave the function on a mismatch and skip the restore.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(result, QStringLiteral("Unable to write file %1.").arg(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The earlier content must survive intact, neither truncated nor replaced by the first bytes
    // of the new export.
    QCOMPARE(f.readAll(), QByteArray("old"));
    f.close();

    // With the limit lifted the same call succeeds, which is reported as an empty message, and now
    // replaces the old content.
    QCOMPARE(score.exportMusicXmlFile(path), QString());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("<score-partwise version=\"2.0\">"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestMusicXmlWriter)
#include "tst_musicxmlwriter.moc"
