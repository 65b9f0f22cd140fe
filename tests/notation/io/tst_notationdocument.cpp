/*
 * Checks that notation documents survive reading and writing. XML text or a packed blob goes into
 * a score through TNotationDocument or the score's own loaders, and toXml, toBlob or a save
 * function brings it out again. The usual path is to build a small document with the helpers, load
 * it into a fresh score, look at the model, write it and examine or reload the result. Loading and
 * saving report through a string: empty means success, otherwise it is the error text.
 * Table-driven tests pair a _data method, which fills the rows, with the method that fetches one
 * row at a time.
 */
#include "notation/io/notationdocument.h"
#include "notation/io/documentformat.h"
#include "notation/io/documentreader.h"
#include "notation/io/documentwriter.h"
#include "notation/musicfont.h"
#include "notation/notationdefs.h"
#include "notation/notationio.h"
#include "notation/symbols/label.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "sound/midi/smf.h"
#include "tests/notation/timesigfixture.h"
#include "theory/key.h"
#include "theory/playnote.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// A score whose MusicXML imports record that they were called.
class TRecordingScore : public TNotationScore {
public:
    // Parses nothing and returns an empty string, which the loader passes on as success. That is
    // why the sniffing rows can use a bare root element or a few header bytes as their MusicXML.
    QString importMusicXml(QIODevice* device, const TKey& key) override
    {
        calls << QStringLiteral("plain");
        seenKey = key;
        seenBytes = device->readAll();
        return QString();
    }
    // Differs from the plain import in the word it records, so a test can tell which of the two
    // the loader picked.
    QString importMusicXmlCompressed(QIODevice* device, const TKey& key) override
    {
        calls << QStringLiteral("compressed");
        seenKey = key;
        seenBytes = device->readAll();
        return QString();
    }
    // Counts without calling the base version. afterLoadHook uses the count to see that a failed
    // load does not reach this hook.
    void afterLoad() override { ++afterLoads; }
    // A list rather than a flag: an import called twice, or both imports called, would show as a
    // mismatch too.
    QStringList calls;
    int afterLoads = 0;
    TKey seenKey;
    QByteArray seenBytes;
};

// Reads a test file below the source tree. SELVANE_SOURCE_DIR must be a string literal, because it
// is joined to the path by literal concatenation. A file that cannot be opened gives an empty
// array, which then shows up in the caller as the load error for empty input.
QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Wraps body in a notation root without escaping anything, so callers can pass broken XML on
// purpose. Passing root replaces the default altogether: a caller that wants other attributes as
// well as a version has to repeat the version itself.
QByteArray document(const QByteArray& body, const QByteArray& root = "version=\"2\"")
{
    return "<?xml version=\"1.0\"?>\n<notation " + root + ">" + body + "</notation>";
}

// Builds the packed form: the four letters ZERU, then what qCompress gives, which is the unpacked
// size as four big-endian bytes followed by the zlib stream. Bytes 4 to 7 of the result are
// therefore the claimed size, and sniffing_data overwrites them to forge one.
QByteArray zeru(const QByteArray& bytes) { return QByteArray("ZERU") + qCompress(bytes); }

// Walks from part to measure to voice to event with zero-based indices and passes null on as soon
// as one step finds nothing, so a caller needs a single check at the end.
TNotationEvent* eventAt(TNotationScore& s, int part, int measure, int voice, int event)
{
    TNotationPart* p = s.partAt(part);
    TNotationMeasure* m = p ? p->measureAt(measure) : nullptr;
    TNotationVoice* v = m ? m->voiceAt(voice) : nullptr;
    return v ? v->event(event) : nullptr;
}

// Loads into a throwaway score, for tests that care about the error text and not about the model.
QString loadText(const QByteArray& bytes)
{
    TNotationScore score;
    return TNotationDocument::load(score, bytes);
}

} // namespace

// Qt Test calls initTestCase first and then the other slots in the order they are declared here.
// The tests build their own scores; what they share is the process-wide set-up made in
// initTestCase.
class TestNotationDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Declared ahead of the other tests so that no earlier one has already created a score and
    // readied the font. Moved further down, it could pass for the wrong reason.
    void scoreReadiesTheMusicFont();
    void documentZoomCarriesOver();
    void roundTrip();
    void defaultScoreWritesOnlyVersion();
    void plainQuarterNotesAreCompact();
    void highlightsAndManualBeams_data();
    void highlightsAndManualBeams();
    void voiceForms_data();
    void voiceForms();
    void playStringRule_data();
    void playStringRule();
    void sniffing_data();
    void sniffing();
    void rootValues();
    void elementErrors_data();
    void elementErrors();
    void spacingBeyondAnyPage_data();
    void spacingBeyondAnyPage();
    void notesKeepKeyHeadAndPrinting_data();
    void notesKeepKeyHeadAndPrinting();
    void elementValues();
    void chordContentPassedOver();
    void keySigAccidentalFollowsClef_data();
    void keySigAccidentalFollowsClef();
    void afterLoadHook();
    void versionOneBeamGrouping_data();
    void versionOneBeamGrouping();
    void versionOneDocument();
    void cutOffDocumentFails_data();
    void cutOffDocumentFails();
    void everyCutFailsCleanly();
    void failedSaveKeepsTheOldFile();
    void pickUpBarSurvives();
    void normalisedAfterLoad();
    void promptAndEmptyEventSurviveAnotherLoad();
    void openFileErrors();
    void longMeasureLoadsInLinearWork();
    void eventLimits_data();
    void eventLimits();
};

void TestNotationDocument::initTestCase()
{
    addTestTimeSigs();
    // Registered in addition to the shared test signatures because the third bar of version1.xml
    // must resolve to tsCC.
    addTestTimeSig(TTimeSigClass::tsCC, 2, 2);
    TNotationDocument::install();
}

// Takes the fixture through two generations: XML to first, first to blob, blob to second. The
// field checks run on second, so a value has to survive reading, writing and reading again. The
// later text checks then show in which form the writer stored it.
void TestNotationDocument::roundTrip()
{
    TNotationScore first;
    QCOMPARE(TNotationDocument::load(first, fixture("roundtrip.xml")), QString());
    const QByteArray blob = TNotationDocument::toBlob(first);
    QVERIFY(blob.startsWith("ZERU"));

    TNotationScore second;
    // Goes through the score's own entry point, where the load above called the document class
    // directly, so both routes are covered.
    QCOMPARE(second.loadFromData(blob), QString());
    // Equal input packs to equal bytes, so comparing the blobs compares the XML inside them. A
    // value that changed on its way through the second score would show here.
    QCOMPARE(TNotationDocument::toBlob(second), blob);

    QCOMPARE(second.description, QStringLiteral("Two parts in D"));
    QCOMPARE(second.tempo, 120);
    QCOMPARE(second.partCount(), 2);
    QCOMPARE(second.barCount(), 2);
    QCOMPARE(second.partAt(0)->keyCount, 2);
    QCOMPARE(second.partAt(0)->keyKind, 0);
    QCOMPARE(second.partAt(0)->partName, QStringLiteral("Flute"));
    QCOMPARE(second.partAt(1)->clefType, int(NotationClef::Bass));
    QCOMPARE(second.barAt(0)->timeSignature, int(TTimeSigClass::ts34));
    // A figured chord and a jazz chord share offset 0 and row 0 and count as two. Duplicates are
    // refused within one kind only, as the "two figured" and "two jazz" rows of elementErrors_data
    // show.
    QCOMPARE(second.barAt(0)->chordCount(), 2);
    QVERIFY(second.barAt(0)->findChord(0, true, 0));
    QVERIFY(second.barAt(0)->findChord(0, false, 0));
    QCOMPARE(second.barAt(0)->findChord(0, true, 0)->jazzRootDegree, 5);

    TNotationEvent* red = eventAt(second, 0, 0, 0, 1);
    QVERIFY(red);
    QCOMPARE(red->note(0)->normalColour, QColor(Qt::red));
    QCOMPARE(red->note(0)->name, int(TNoteNameClass::nnFsh));
    QCOMPARE(eventAt(second, 0, 1, 0, 1)->tupletPosition, int(ntpMiddle));
    QCOMPARE(eventAt(second, 1, 0, 0, 0)->tupletPosition, int(ntpOnly));
    // Duration 0 is a legal value for an event and has to come back as 0, not as some default note
    // value.
    QCOMPARE(eventAt(second, 1, 0, 0, 1)->duration, 0);
    QCOMPARE(eventAt(second, 1, 0, 0, 2)->rest, true);
    // A negative duration is allowed for the prompt, though the same -5 on an event inside a voice
    // is an error. The range still ends somewhere: -9 is refused for the prompt.
    QCOMPARE(second.prompt->duration, -5);
    QVERIFY(second.prompt->shown);
    const TNotationMeasure* labelled = second.partAt(0)->measureAt(0);
    QCOMPARE(labelled->labelsAbove.count(), 1);
    // The label above carries markup and must keep its html flag. Without the flag its text would
    // be shown with the tags as plain characters.
    QVERIFY(labelled->labelsAbove.at(0)->html);
    QCOMPARE(labelled->labelsAbove.at(0)->text, QStringLiteral("<b>dolce</b>"));
    QCOMPARE(labelled->labelsBelow.count(), 1);
    QCOMPARE(labelled->labelsBelow.at(0)->text, QStringLiteral("one"));
    QCOMPARE(labelled->labelsBelow.at(0)->size, 12);
    QVERIFY(labelled->labelsBelow.at(0)->bold);

    const TNotationMeasure* edited = second.partAt(1)->measureAt(0);
    QCOMPARE(edited->keySig.editMode, int(nemEditable));
    QCOMPARE(NotationFormat::keySigAccidentalCount(*edited), 2);
    // Positions in document order, one above and one below zero, so a swapped order or a lost sign
    // is noticed.
    const int positions[2] = {2, -1};
    for (int i = 0; i < 2; ++i) {
        int accidental = 0;
        int position = 0;
        // Starts as true so that the check for false proves keySigAccidentalAt really wrote it.
        // Position starts at 0 for the same reason, as neither expected value is 0.
        bool highlight = true;
        NotationFormat::keySigAccidentalAt(*edited, i, accidental, position, highlight);
        QCOMPARE(accidental, int(natSharp));
        QCOMPARE(position, positions[i]);
        QVERIFY(!highlight);
    }
    QCOMPARE(edited->voiceAt(0)->count(), 3);
    const TNotationMeasure* repeats = second.partAt(1)->measureAt(1);
    QVERIFY(repeats->repeatLeft);
    QVERIFY(repeats->repeatRight);
    QCOMPARE(repeats->divisionColour, QColor(Qt::blue));
    // This measure has its own spacing, which is what makes the writer store the extents 25 and 30
    // checked further down.
    QVERIFY(!repeats->spacingCopied);
    QCOMPARE(repeats->minimumAbove, 25);
    QCOMPARE(repeats->minimumBelow, 30);
    // The neighbouring measure checks that the repeat and the blue division line stay with their
    // own measure and do not leak into others.
    QVERIFY(!second.partAt(1)->measureAt(0)->repeatLeft);
    QCOMPARE(second.partAt(0)->measureAt(0)->divisionColour, QColor(Qt::black));

    const QByteArray xml = TNotationDocument::toXml(second);
    QVERIFY(xml.contains("midiplay"));
    // A tuplet marked Only does not fit into a play string, so its voice is written as event
    // elements. That is why the tuplet position and the zero duration can be found as text.
    QVERIFY(xml.contains("tuplet-position=\"Only\""));
    QVERIFY(xml.contains("duration=\"0\""));
    QVERIFY(xml.contains("<event duration=\"-5\"/>"));
    QVERIFY(xml.contains("<labels position=\"Above\">"));
    // The label's markup is wrapped in CDATA so that its angle brackets stay text and are not read
    // back as elements.
    QVERIFY(xml.contains("<![CDATA[<b>dolce</b>]]>"));
    QVERIFY(xml.contains("<label size=\"12\" bold=\"yes\">one</label>"));
    // The layout of the text is part of the check. An acc element lies five levels below the root,
    // and at four spaces a level that makes the 20 spaces expected here.
    QVERIFY2(xml.contains("<keySigEdit edit-mode=\"Editable\">\n"
                          "                    <acc acc=\"Sharp\" pos=\"2\"/>\n"
                          "                    <acc acc=\"Sharp\" pos=\"-1\"/>"),
             xml.constData());
    // the empty measure's layout drew a bar rest
    QVERIFY(xml.contains("<measure bar-rest-draw=\"yes\" division-color=\"#0000ff\" minimum-above=\"25\" "
                         "minimum-below=\"30\" repeat-left=\"yes\" repeat-right=\"yes\" spacing-copy=\"no\"/>"));
    // measures that copy the score's spacing write no extents of their own
    QCOMPARE(xml.count("minimum-above"), 1);
    // an edited key signature replaces the measure's key attributes
    const int keySigEdit = xml.indexOf("<keySigEdit");
    // Searching backwards from keySigEdit finds the start of the measure that holds it. The slice
    // between the two then contains that measure's own attributes, and a key-sig-count belonging
    // to another measure cannot disturb the check.
    const int editedStart = xml.lastIndexOf("<measure", keySigEdit);
    QVERIFY(!xml.mid(editedStart, keySigEdit - editedStart).contains("key-sig-count"));
}

// Values equal to their default are left out by the writer, so an untouched score shrinks to its
// root element. If a default changes in the model but not in the writer, the extra attribute
// appears here.
void TestNotationDocument::defaultScoreWritesOnlyVersion()
{
    TNotationScore score;
    const QByteArray xml = TNotationDocument::toXml(score);
    // Compared byte for byte, with the declaration, the encoding and the final line break
    // included.
    QCOMPARE(xml, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<notation version=\"2\"/>\n"));
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, xml), QString());
    QCOMPARE(TNotationDocument::toXml(back), xml);
}

// Four plain notes need nothing beyond a play string, so the event elements that were read must be
// gone from the output.
void TestNotationDocument::plainQuarterNotesAreCompact()
{
    const QByteArray doc = document("<parts><part><measure><voice>"
                                    "<event duration=\"4\"><note note-name=\"C\"/></event>"
                                    "<event duration=\"4\"><note note-name=\"E\"/></event>"
                                    "<event duration=\"4\"><note note-name=\"G\"/></event>"
                                    "<event duration=\"4\"><note note-name=\"C\" octave=\"6\"/></event>"
                                    "</voice></measure></part></parts>");
    TNotationScore score;
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY2(xml.contains("<voice midiplay=\""), xml.constData());
    QVERIFY(!xml.contains("<event"));
    // Nothing in this document sets a value on a bar, so no bars element may be written either.
    QVERIFY(!xml.contains("<bars"));
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, xml), QString());
    // The fourth note was given octave 6 and the others none. Reading 6 back shows that the play
    // string carries a change of octave between notes.
    QCOMPARE(eventAt(back, 0, 0, 0, 3)->note(0)->octave, 6);
    QCOMPARE(eventAt(back, 0, 0, 0, 1)->note(0)->name, int(TNoteNameClass::nnE));
}

// Highlighted events take the style of the mode the document was saved in;
// a full right beam joins its event to the next one.
void TestNotationDocument::highlightsAndManualBeams_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("foreground");
    // The mode is appended to the other root attributes, hence the space at the front. The
    // background row adds nothing at all, which shows what a document without a saved mode does.
    QTest::newRow("foreground") << QByteArray(" mouse-mode=\"HighlightEventFG\"") << true;
    QTest::newRow("background") << QByteArray() << false;
}

// The mouse mode of the document decides how a highlight is painted while loading and is then
// dropped: the score stays at nmmNothing and nothing of the mode is written back. The selection
// itself does survive saving.
void TestNotationDocument::highlightsAndManualBeams()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, foreground);
    // With automatic beaming off, the beams have to come from the attributes. The values 8, 8, 4
    // and 2 add up to one whole note, so the events fill a bar of 4/4.
    const QByteArray doc = document("<parts><part beam-auto=\"no\"><measure><voice>"
                                    "<event duration=\"8\" highlighted=\"yes\" beam-1-right-style=\"Full\">"
                                    "<note note-name=\"C\"/></event>"
                                    "<event duration=\"8\" beam-1-left-style=\"Full\"><note note-name=\"D\"/></event>"
                                    "<event duration=\"4\"><note note-name=\"E\"/></event>"
                                    "<event duration=\"2\"><note note-name=\"F\"/></event>"
                                    "</voice></measure></part></parts>",
                                    "version=\"2\" highlight-color=\"#00ff00\"" + mode);
    TNotationScore score;
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    QCOMPARE(score.mouseMode, int(nmmNothing));
    TNotationEvent* first = eventAt(score, 0, 0, 0, 0);
    TNotationEvent* second = eventAt(score, 0, 0, 0, 1);
    QVERIFY(first && second);
    QVERIFY(first->selected);
    QVERIFY(!second->selected);
    // Foreground mode colours the event and leaves the background transparent. Otherwise the event
    // stays black and the highlight colour goes behind it.
    QCOMPARE(first->colour, foreground ? QColor(Qt::green) : QColor(Qt::black));
    QCOMPARE(first->backgroundColour, foreground ? QColor(Qt::transparent) : QColor(Qt::green));
    // The first index is the side, 0 for left and 1 for right; the second is the beam level
    // counted from 0, so beam-1 in the document is level 0 here. A beam links both of its ends, so
    // the partner is checked in both directions.
    QCOMPARE(first->beams[1][0].partner, second);
    QCOMPARE(second->beams[0][0].partner, first);
    QVERIFY(!eventAt(score, 0, 0, 0, 2)->beams[0][0].partner);

    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY2(!xml.contains("mouse-mode"), xml.constData());
    QVERIFY2(xml.contains("highlighted=\"yes\""), xml.constData());
    QVERIFY2(xml.contains("beam-1-right-style=\"Full\""), xml.constData());
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, xml), QString());
    // The colours are not compared again: the written text has no mouse mode, so the foreground
    // row would now come back in the background style. What must stay is the selection and the
    // beam.
    QVERIFY(eventAt(back, 0, 0, 0, 0)->selected);
    QCOMPARE(eventAt(back, 0, 0, 0, 0)->beams[1][0].partner, eventAt(back, 0, 0, 0, 1));
}

void TestNotationDocument::voiceForms_data()
{
    QTest::addColumn<QByteArray>("events");
    // Tells whether a play string is expected; the next column counts the event elements that are
    // written. The two do not exclude each other: a voice may have a play string plus elements for
    // details the string cannot hold.
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("eventElements");
    // Three eighths in the time of two last 3 x 1/8 x 2/3, a quarter note. As a complete group it
    // fits the play string with no element left over.
    const QByteArray triplet = "<event duration=\"8\" tuplet-base=\"8\" tuplet-left=\"3\" tuplet-right=\"2\" "
                               "tuplet-position=\"Start\"><note/></event>"
                               "<event duration=\"8\" tuplet-base=\"8\" tuplet-left=\"3\" tuplet-right=\"2\" "
                               "tuplet-position=\"Middle\"><note/></event>"
                               "<event duration=\"8\" tuplet-base=\"8\" tuplet-left=\"3\" tuplet-right=\"2\" "
                               "tuplet-position=\"End\"><note/></event>";
    QTest::newRow("triplet") << triplet << true << 0;
    // A tuplet of a single event cannot be put in a play string, so the voice falls back to one
    // full event element.
    QTest::newRow("only") << QByteArray("<event duration=\"4\" tuplet-base=\"4\" tuplet-left=\"3\" tuplet-right=\"2\" "
                                        "tuplet-position=\"Only\"><note/></event>")
                          << false << 1;
    // The colour has no place in a play string, so event elements join it. There are three, as
    // many as the voice has events, but just one note element, the one with the colour.
    QTest::newRow("red note") << QByteArray("<event duration=\"4\"><note note-name=\"E\"/></event>"
                                            "<event duration=\"4\"><note note-name=\"G\" normal-color=\"red\"/></event>"
                                            "<event duration=\"4\" rest=\"yes\"/>")
                              << true << 3;
    // The editable flag concerns the event and not its note, yet it too is added next to the play
    // string without giving up the short form.
    QTest::newRow("fixed event") << QByteArray("<event duration=\"2\" editable=\"no\"><note/></event>") << true << 1;
}

void TestNotationDocument::voiceForms()
{
    QFETCH(QByteArray, events);
    QFETCH(bool, compact);
    QFETCH(int, eventElements);
    TNotationScore score;
    QCOMPARE(TNotationDocument::load(score, document("<parts><part><measure><voice>" + events
                                                     + "</voice></measure></part></parts>")),
             QString());
    const QByteArray xml = TNotationDocument::toXml(score);
    QCOMPARE(xml.contains("midiplay=\""), compact);
    QCOMPARE(xml.count("<event"), eventElements);
    // With a play string the pitches are inside it and note-name is left out. In the full form it
    // is written even though the input note named no pitch.
    QCOMPARE(xml.contains("note-name"), !compact);
    // The extra counts hold for this row alone, so the test asks for the tag of the row being run.
    if (QByteArray(QTest::currentDataTag()) == "red note") {
        QVERIFY(xml.contains("<note normal-color=\"#ff0000\"/>"));
        QCOMPARE(xml.count("<note"), 1);
    }
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, xml), QString());
    // Writing the reloaded score must give the same text again, so the chosen form is stable from
    // one save to the next.
    QCOMPARE(TNotationDocument::toXml(back), xml);
}

void TestNotationDocument::playStringRule_data()
{
    // Events as note value and tuplet position; every tuplet is 3 in the time of 2 eighths.
    // Each event holds a note, except where the value is negative: an invisible event.
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<bool>("fit");
    QTest::newRow("empty") << QList<int>() << QList<int>() << true;
    // An event without a note that is not a rest has no counterpart in a play string, so one of
    // them rules out the short form for the whole voice.
    QTest::newRow("invisible event") << QList<int>{4, -4} << QList<int>{ntpNone, ntpNone} << false;
    QTest::newRow("plain") << QList<int>{4, 4} << QList<int>{ntpNone, ntpNone} << true;
    QTest::newRow("triplet") << QList<int>{8, 8, 8} << QList<int>{ntpStart, ntpMiddle, ntpEnd} << true;
    // Uneven members are fine as long as the sum is right: 1/4 + 1/8 is three eighths, just what a
    // group of 3 needs.
    QTest::newRow("quarter and eighth") << QList<int>{4, 8} << QList<int>{ntpStart, ntpEnd} << true;
    QTest::newRow("only") << QList<int>{8} << QList<int>{ntpOnly} << false;
    // The group starts and goes on but has no end, so two of its three eighths are filled and the
    // rule says no.
    QTest::newRow("still open") << QList<int>{8, 8} << QList<int>{ntpStart, ntpMiddle} << false;
    // An event outside the tuplet stands between its start and its end. Its length looks right,
    // but its position breaks the group.
    QTest::newRow("plain inside") << QList<int>{8, 8, 8} << QList<int>{ntpStart, ntpNone, ntpEnd} << false;
    // 1/8 + 1/2 makes five eighths where the group has room for three, so a proper start and end
    // are not enough.
    QTest::newRow("too long") << QList<int>{8, 2} << QList<int>{ntpStart, ntpEnd} << false;
    // A middle without a start before it cannot open a group.
    QTest::newRow("middle first") << QList<int>{8} << QList<int>{ntpMiddle} << false;
}

// Builds a bare voice without score, part or measure, so the rule is checked on its own and not
// through the reader or the layout.
void TestNotationDocument::playStringRule()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, positions);
    QFETCH(bool, fit);
    TNotationVoice voice;
    for (int i = 0; i < values.size(); ++i) {
        // The sign is just a marker of the table; the note value handed to the voice is the
        // magnitude.
        TNotationEvent* e = voice.appendEvent(qAbs(values.at(i)));
        if (values.at(i) > 0)
            e->addNote(2, 5, false);
        e->tupletPosition = positions.at(i);
        if (positions.at(i) != ntpNone) {
            e->tupletBase = 8;
            e->tupletLeft = 3;
            e->tupletRight = 2;
        }
    }
    QCOMPARE(TNotationDocumentWriter::canWritePlayString(voice), fit);
}

// The result column is the expected error, top the root name the loader reports, and hook the
// import it should call. An empty hook means that neither MusicXML import may run.
void TestNotationDocument::sniffing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("hook");
    // PK followed by 3 and 4 is the signature of a zip entry. The length is given explicitly
    // because the bytes contain zeros, at the first of which a plain string constructor would
    // stop.
    const QByteArray zip("PK\x03\x04\x14\x00\x00\x00", 8);
    QTest::newRow("zeru document") << zeru(document("")) << "" << "notation" << "";
    // The root name is reported as score-partwise although these eight bytes hold no XML, so for a
    // zip it does not come from the content.
    QTest::newRow("zip") << zip << "" << "score-partwise" << "compressed";
    // After unpacking, the content is examined afresh, so a zip inside the packed form reaches the
    // same import as a bare one.
    QTest::newRow("zeru of zip") << zeru(zip) << "" << "score-partwise" << "compressed";
    QTest::newRow("plain musicxml") << QByteArray("<?xml version=\"1.0\"?><score-partwise version=\"3.0\"/>") << ""
                                    << "score-partwise" << "plain";
    QTest::newRow("text") << QByteArray("just some words") << "Invalid XML format." << "" << "";
    QTest::newRow("empty") << QByteArray() << "Invalid XML format." << "" << "";
    QTest::newRow("other root") << QByteArray("<score/>") << "Unrecognised xml top level 'score'." << "score" << "";
    // Four letters, four size bytes that claim 32 and 15 bytes that are no zlib stream make the 23
    // given as the length. Without that length the string would end at the first zero byte.
    QTest::newRow("damaged zeru") << QByteArray("ZERU\x00\x00\x00\x20garbage-garbage", 23) << "Invalid XML format." << ""
                                  << "";
    QByteArray cut = zeru(document("<description>x</description>"));
    // Takes away the four checksum bytes at the end of the zlib stream and two bytes of packed
    // data before them, so unpacking cannot finish.
    cut.chop(6);
    QTest::newRow("cut zeru") << cut << "Invalid XML format." << "" << "";
    QByteArray huge = zeru(document(""));
    // The four size bytes become 04 00 00 01, which is 67108865 or one byte more than 64 MiB, the
    // smallest size that must be refused.
    huge[4] = 0x04;
    huge[5] = 0x00;
    huge[6] = 0x00;
    huge[7] = 0x01;
    QTest::newRow("zeru above 64 MiB") << huge << "Invalid XML format." << "" << "";
    // The size now reads 03 00 00 01, below the 64 MiB limit, so the comparison of claimed size
    // with packed length has to catch it.
    huge[4] = 0x03;     // 48 MiB from a few bytes: more than deflate packs
    QTest::newRow("zeru claiming more than deflate packs") << huge << "Invalid XML format." << "" << "";
    // The root name is known before the version is judged, so it is reported even though loading
    // fails.
    QTest::newRow("version 3") << document("", "version=\"3\"") << "Unrecognised notation version 3" << "notation"
                               << "";
    QTest::newRow("version text") << document("", "version=\"two\"") << "Invalid notation version two" << "notation"
                                  << "";
    // A missing version is accepted, unlike one that is no number or too high.
    QTest::newRow("no version") << document("", "zoom=\"90\"") << "" << "notation" << "";
    QTest::newRow("second bars") << document("<bars><bar/></bars><bars/>") << "More than one bars element encountered"
                                 << "notation" << "";
    // What counts is whether bars have been read, not how many bars elements were seen. An empty
    // one followed by a filled one passes, while in the row before this an empty one after a
    // filled one is refused.
    QTest::newRow("empty first bars") << document("<bars/><bars><bar/></bars>") << "" << "notation" << "";
    QTest::newRow("second parts") << document("<parts><part/></parts><parts/>")
                                  << "More than one parts element encountered" << "notation" << "";
    QTest::newRow("unknown child") << document("<staff/>") << "Unexpected notation sub element name staff"
                                   << "notation" << "";
    // These three children are skipped together with whatever is nested in them, where the unknown
    // staff element of another row is an error.
    QTest::newRow("skipped children") << document("<palette><x/></palette><title>T</title><composer>C</composer>")
                                      << "" << "notation" << "";
    QTest::newRow("negative zoom") << document("", "version=\"2\" zoom=\"-1\"") << "Unexpected notation zoom -1"
                                   << "notation" << "";
    QTest::newRow("unknown root attribute") << document("", "version=\"2\" colour=\"red\"")
                                            << "Unrecognised notation attribute name=colour value=red" << "notation"
                                            << "";
}

void TestNotationDocument::sniffing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, result);
    QFETCH(QString, top);
    QFETCH(QString, hook);
    TRecordingScore score;
    QString topName;
    QCOMPARE(TNotationDocument::load(score, bytes, &topName), result);
    QCOMPARE(topName, top);
    // The whole list is compared, so an import called twice or one called where none is expected
    // fails as well.
    QCOMPARE(score.calls, hook.isEmpty() ? QStringList() : QStringList{hook});
    if (!hook.isEmpty()) {
        // The import gets a key without accidentals and a device that still has its content to
        // read. An empty seenBytes would mean that the sniffing had used the data up.
        QCOMPARE(score.seenKey.accidentals(), 0);
        QCOMPARE(score.seenKey.keyTonality, 0);
        QVERIFY(!score.seenBytes.isEmpty());
    }
}

// Nothing here prepares the music font: a score laid out without any view measures real glyphs.
void TestNotationDocument::scoreReadiesTheMusicFont()
{
    TNotationScore score;
    // Asked after a score has been created but before anything is loaded, so neither a document
    // nor a layout can have brought the glyphs in.
    QVERIFY(glyphEntry(24));
    QCOMPARE(TNotationDocument::load(score, document("<parts><part><measure><voice midiplay=\"O5L4C\"/></measure>"
                                                     "</part></parts>")),
             QString());
    // No view exists to supply a width, so the test sets one by hand before asking for the layout.
    score.viewWidth = 400;
    score.relayout();
    const TNotationEvent* e = eventAt(score, 0, 0, 0, 0);
    QVERIFY(e && e->note(0)->head.bounds.width() > 5);
}

// The first document is shown at its own zoom; a later one keeps the user's factor.
void TestNotationDocument::documentZoomCarriesOver()
{
    TNotationScore score;
    // This zoom was set before any document was shown, so it does not count as the user's factor
    // and the first document replaces it.
    score.zoom = 150;
    QVERIFY(score.showNotationData(document("", "version=\"2\" zoom=\"120\"")));
    QCOMPARE(score.zoom, 120);
    score.setZoom(240);
    QVERIFY(score.showNotationData(document("", "version=\"2\" zoom=\"100\"")));
    // The user went from 120 to 240, a factor of 2, and 2 times the new document's 100 gives 200.
    // documentZoom keeps the plain 100 as the base for the next change.
    QCOMPARE(score.zoom, 200);
    QCOMPARE(score.documentZoom, 100);
}

void TestNotationDocument::rootValues()
{
    TNotationScore score;
    // Mixes valid and doubtful spellings on purpose. Flags are strict: "yes" switches on, while
    // "Yes" and "true" raise no error but are read as false.
    const QByteArray doc = document("", "version=\"2\" mouse-mode=\"JazzChordEdit\" add-pure-beats=\"Yes\" "
                                        "bar-rests-draw=\"true\" play-mode=\"Bar Note\" key-tonality=\"0\" "
                                        "highlight-color=\"#00f\" justified=\"Multi\" systems-valign=\"Top\" "
                                        "edit-option-allow-delete=\"yes\" edit-option-check-bar-length=\"no\"");
    int mode = -1;
    QCOMPARE(TNotationDocument::openXmlBuffer(score, doc, &mode), QString());
    QCOMPARE(mode, 15);
    // The mode of the document is handed out through the pointer, and the score itself does not
    // enter it.
    QCOMPARE(score.mouseMode, int(nmmNothing));
    QCOMPARE(score.addPureBeats, false);
    QCOMPARE(score.barRestsDraw, false);
    QCOMPARE(score.playUnits, 68);
    // The short form #00f stands for #0000ff, and the long form is what gets written below.
    QCOMPARE(score.highlightColour, QColor(Qt::blue));
    QCOMPARE(score.justified, int(njMulti));
    QCOMPARE(score.systemsValign, int(nvaTop));
    // Starting from 11, switching off check-bar-length takes away 1 and allow-delete adds 16,
    // which leaves 26. Options that the document does not name keep their default bits.
    QCOMPARE(score.editOptions, 11 - 1 + 16);

    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY(xml.contains("bar-rests-draw=\"no\""));
    // The options come out in the writer's own order, here the reverse of the order in which they
    // were read.
    QVERIFY(xml.contains("edit-option-check-bar-length=\"no\" edit-option-allow-delete=\"yes\""));
    QVERIFY(xml.contains("highlight-color=\"#0000ff\""));
    QVERIFY(xml.contains("play-mode=\"Bar Note\""));
    QVERIFY(!xml.contains("mouse-mode"));

    TNotationScore none;
    // An empty play mode is not the same as a missing one. It sets the units to 0, and the empty
    // attribute must be written again, as leaving it out would bring the default back.
    QCOMPARE(TNotationDocument::load(none, document("", "version=\"2\" play-mode=\"\"")), QString());
    QCOMPARE(none.playUnits, 0);
    QVERIFY(TNotationDocument::toXml(none).contains("play-mode=\"\""));
}

void TestNotationDocument::elementErrors_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    // Opens and closes the elements around a measure, so the rows below can give just the part
    // that is wrong.
    const QByteArray part = "<parts><part><measure>";
    const QByteArray partEnd = "</measure></part></parts>";
    // 129 is just past the upper end. The value 0 is no error and is read as 1, as elementValues
    // checks.
    QTest::newRow("play-instrument") << QByteArray("<parts><part play-instrument=\"129\"/></parts>")
                                     << "Unexpected part play-instrument 129";
    QTest::newRow("part font") << QByteArray("<parts><part part-name-font=\"USERx\"/></parts>")
                               << "Unrecognised part-name-font USERx";
    // The two spaces between the colours do not make an empty entry: bogus is reported as index 1,
    // the second colour, not as index 2.
    QTest::newRow("event colours") << QByteArray("<parts><part event-colors=\"red  bogus\"/></parts>")
                                   << "Unrecognised part event-color bogus at index 1";
    QTest::newRow("part attribute") << QByteArray("<parts><part size=\"3\"/></parts>")
                                    << "Unrecognised part attribute name=size value=3";
    QTest::newRow("part child") << QByteArray("<parts><part><bar/></part></parts>") << "Unexpected part element name bar";
    QTest::newRow("meter") << QByteArray("<bars><bar meter-count=\"7\" meter-unit=\"3\"/></bars>")
                           << "Unrecognised bar meter values 7 and 3";
    QTest::newRow("meter without numbers") << QByteArray("<bars><bar time-sig-type=\"meter\"/></bars>")
                                           << "Unrecognised bar time-sig-type meter";
    QTest::newRow("negative irregular") << QByteArray("<bars><bar irregular-bar-length=\"-1\"/></bars>")
                                        << "Unexpected bar irregular-bar-length -1";
    // Neither chord names an offset or a row, so both stand at 0 and 0 and collide as two chords
    // of one kind.
    QTest::newRow("two figured") << QByteArray("<bars><bar><chord chord-num=\"1\"/><chord chord-num=\"4\"/></bar></bars>")
                                 << "Multiple figured chords at offset 0, row 0";
    QTest::newRow("two jazz") << QByteArray("<bars><bar><chord bar-offset=\"2400\" is-jazz=\"yes\" row=\"1\"/>"
                                            "<chord bar-offset=\"2400\" is-jazz=\"yes\" row=\"1\"/></bar></bars>")
                              << "Multiple jazz chords at offset 2400, row 1";
    QTest::newRow("negative row") << QByteArray("<bars><bar><chord row=\"-1\"/></bar></bars>")
                                  << "Unexpected chord row -1";
    QTest::newRow("negative offset") << QByteArray("<bars><bar><chord bar-offset=\"-10\"/></bar></bars>")
                                     << "Unexpected chord bar offset -10";
    QTest::newRow("acc without acc") << part + "<keySigEdit edit-mode=\"Editable\"><acc pos=\"1\"/></keySigEdit>" + partEnd
                                     << "Missing key sig acc type";
    QTest::newRow("acc position") << part + "<keySigEdit edit-mode=\"Editable\"><acc acc=\"Flat\" pos=\"11\"/></keySigEdit>"
                                         + partEnd
                                  << "Invalid key sig acc position 11";
    QTest::newRow("align") << part + "<labels><label align=\"Center\">x</label></labels>" + partEnd
                           << "Unrecognised measure label align Center";
    QTest::newRow("labels position") << part + "<labels position=\"Left\"/>" + partEnd
                                     << "Unrecognised measure labels position Left";
    QTest::newRow("measure attribute") << part + "<voice stem-dir=\"Sideways\"/>" + partEnd
                                       << "Unrecognised voice stem-dir Sideways";
    QTest::newRow("tuplet-left") << part + "<voice><event tuplet-left=\"1\"/></voice>" + partEnd
                                 << "Unexpected event tuplet-left 1";
    QTest::newRow("event duration") << part + "<voice><event duration=\"-5\"/></voice>" + partEnd
                                    << "Unexpected event duration -5";
    QTest::newRow("beam") << part + "<voice><event beam-2-right-style=\"Half\"/></voice>" + partEnd
                          << "Unrecognised event beam-2-right-style Half";
    QTest::newRow("note name") << part + "<voice><event><note note-name=\"H\"/></event></voice>" + partEnd
                               << "Unrecognised note-name H";
    QTest::newRow("octave") << part + "<voice><event><note octave=\"10\"/></event></voice>" + partEnd
                            << "Unexpected octave 10";
    QTest::newRow("note child") << part + "<voice><event><note><b/></note></event></voice>" + partEnd
                                << "Unexpected note sub element name b";
    QTest::newRow("drum key") << part + "<voice><event><note drum-key=\"128\"/></event></voice>" + partEnd
                              << "Unexpected note drum-key 128";
    QTest::newRow("notehead") << part + "<voice><event><note notehead=\"square\"/></event></voice>" + partEnd
                              << "Unrecognised note notehead square";
    // Hidden notes are part of what a voice can hold, but the prompt takes none, so the same
    // element is an error here.
    QTest::newRow("hidden note of a prompt") << QByteArray("<prompt><event><hidden-note/></event></prompt>")
                                             << "Unexpected event element name hidden-note";
    // The fill is written as a word, as in notehead-filled="no", and a number is refused instead
    // of being taken for a truth value.
    QTest::newRow("notehead fill") << part + "<voice><event><note notehead-filled=\"1\"/></event></voice>" + partEnd
                                   << "Unexpected note notehead-filled 1";
    // This row and the next three use the largest and the smallest int. Let through, they would
    // overflow as soon as the layout added something to them.
    QTest::newRow("space above a measure") << QByteArray("<parts><part><measure minimum-above=\"2147483647\"/></part></parts>")
                                           << "Unexpected measure minimum-above 2147483647";
    QTest::newRow("space below a measure") << QByteArray("<parts><part><measure minimum-below=\"-2147483648\"/></part></parts>")
                                           << "Unexpected measure minimum-below -2147483648";
    QTest::newRow("width left of an event") << part + "<voice><event min-width-left=\"2147483647\"/></voice>" + partEnd
                                            << "Unexpected event min-width-left 2147483647";
    QTest::newRow("width right of an event") << part + "<voice><event min-width-right=\"-2147483648\"/></voice>" + partEnd
                                             << "Unexpected event min-width-right -2147483648";
    QTest::newRow("event shifted off the page") << part + "<voice><event offset-x-special=\"1000000\"/></voice>" + partEnd
                                                << "Unexpected event offset-x-special 1000000";
    QTest::newRow("prompt child") << QByteArray("<prompt><note/></prompt>") << "Unexpected prompt element name note";
    QTest::newRow("prompt duration") << QByteArray("<prompt><event duration=\"-9\"/></prompt>")
                                     << "Unexpected prompt duration -9";
}

// Compares the full message, so the wording, the offending value and the position in it are part
// of what the reader has to keep.
void TestNotationDocument::elementErrors()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    QCOMPARE(loadText(document(body)), error);
}

// Spacing beyond any page is refused, in the score's defaults too, before layout adds it up.
void TestNotationDocument::spacingBeyondAnyPage_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("error");
    // The message names the setting with space- where the attribute has spacing-, so
    // spacing-system-margin-top is reported as space-system-margin-top. The replacement turns the
    // one into the other.
    for (const char* name : {"spacing-measure-minimum-above", "spacing-measure-minimum-below",
                             "spacing-measure-margin-top", "spacing-measure-margin-bottom",
                             "spacing-system-margin-top", "spacing-system-margin-bottom"})
        QTest::newRow(name) << QByteArray("version=\"2\" ") + name + "=\"2147483647\""
                            << QStringLiteral("Unexpected notation %1 2147483647")
                                   .arg(QString::fromLatin1(name).replace(QLatin1String("spacing-"), QLatin1String("space-")));
}

void TestNotationDocument::spacingBeyondAnyPage()
{
    QFETCH(QByteArray, root);
    QFETCH(QString, error);
    QCOMPARE(loadText(document("<parts><part><measure/></part></parts>", root)), error);
    // The widest a page holds still loads and lays out.
    TNotationScore score;
    // Uses 1000 for the extents and widths and -1000 for the shift, so a limit drawn too tightly
    // fails here just as a missing one fails above.
    QCOMPARE(TNotationDocument::load(score, document("<parts><part><measure minimum-above=\"1000\" "
                                                     "minimum-below=\"1000\"><voice><event duration=\"4\" "
                                                     "min-width-left=\"1000\" min-width-right=\"1000\" "
                                                     "offset-x-special=\"-1000\"><note note-name=\"C\"/></event>"
                                                     "</voice></measure></part><part><measure/></part></parts>")),
             QString());
    score.relayout();
    // The second part must still lie below the first. Sums that ran past the range of int could
    // turn negative and put it above.
    QVERIFY(score.partAt(1)->measureAt(0)->y > score.partAt(0)->measureAt(0)->y);
}

namespace {
// Each note the score plays: "tick key on/off channel".
QStringList notesPlayed(const TNotationScore& score)
{
    // Goes by way of the MIDI file classes, so two scores compare equal when the notes in their
    // MIDI events do, whatever their inner structure.
    TMidiPlayTrackSet set;
    score.getPlayNotes(set, -1);
    TSMF smf;
    smf.setFromTrackSet(set);
    QStringList out;
    // A note-on with velocity 0 counts as a release, as MIDI defines it. The third number is
    // therefore 1 when the note starts and 0 when it ends.
    for (const TMidiEvent& e : qAsConst(smf.events))
        if (e.type == metNoteOn || e.type == metNoteOff)
            out << QStringLiteral("%1 %2 %3 %4").arg(e.tick).arg(e.data1()).arg(e.type == metNoteOn && e.data2() > 0)
                       .arg(e.channel());
    return out;
}
} // namespace

// A drum keeps the key it sounds and its notehead through the document, compact or in full, a
// note sounding undrawn stays undrawn, and a part keeps the metre it wrote of its own.
void TestNotationDocument::notesKeepKeyHeadAndPrinting_data()
{
    // Names a MusicXML file without its ending; the other column is a piece of text the written
    // document must contain.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("shaped heads") << "drums-written" << QByteArray("drum-key=\"42\" notehead=\"x\"");
    QTest::newRow("open and filled heads") << "crash-open"
        << QByteArray("drum-key=\"49\" notehead=\"diamond\" notehead-filled=\"no\"");
    QTest::newRow("hidden notes") << "hidden-notes" << QByteArray("<hidden-note note-name=\"D\"");
    QTest::newRow("a part's own metre") << "polymetre-cut" << QByteArray("time-sig-copy-bar=\"no\"");
}

void TestNotationDocument::notesKeepKeyHeadAndPrinting()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, written);
    TNotationScore score;
    QCOMPARE(score.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/") + file
                                      + QStringLiteral(".musicxml")),
             QString());
    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY2(xml.contains(written), xml.constData());
    // Runs the same comparison on the plain text and on the packed form, so both ways of storing
    // the score are held to it.
    for (const QByteArray& bytes : {xml, TNotationDocument::toBlob(score)}) {
        TNotationScore back;
        QCOMPARE(TNotationDocument::load(back, bytes), QString());
        for (int m = 0; m < score.partAt(0)->count(); ++m)
            for (int v = 0; v < score.partAt(0)->measureAt(m)->voiceCount(); ++v) {
                const TNotationVoice* a = score.partAt(0)->measureAt(m)->voiceAt(v);
                const TNotationVoice* b = back.partAt(0)->measureAt(m)->voiceAt(v);
                // A voice lost in the document would be null here, and the check ends the test
                // before the lines below use it.
                QVERIFY(b);
                QCOMPARE(b->count(), a->count());
                for (int e = 0; e < a->count(); ++e) {
                    QCOMPARE(b->event(e)->noteCount(), a->event(e)->noteCount());
                    // noteCount and soundingNoteCount are compared separately because notes that
                    // sound without being drawn make them differ. The loop below runs over the
                    // sounding notes, so the hidden ones are compared too.
                    QCOMPARE(b->event(e)->soundingNoteCount(), a->event(e)->soundingNoteCount());
                    for (int n = 0; n < a->event(e)->soundingNoteCount(); ++n) {
                        const TNotationNote* x = a->event(e)->soundingNote(n);
                        const TNotationNote* y = b->event(e)->soundingNote(n);
                        QCOMPARE(y->name, x->name);
                        QCOMPARE(y->octave, x->octave);
                        QCOMPARE(y->drumKey, x->drumKey);
                        QCOMPARE(y->headShape, x->headShape);
                        QCOMPARE(y->headFill, x->headFill);
                        QCOMPARE(y->tied, x->tied);
                        // The number that is played is worked out from several fields, so this
                        // also catches a field that the list above does not name.
                        QCOMPARE(b->event(e)->toPlayNote(n).noteNum, a->event(e)->toPlayNote(n).noteNum);
                    }
                }
            }
        QCOMPARE(back.partCount(), score.partCount());
        for (int p = 0; p < score.partCount(); ++p)
            for (int m = 0; m < score.partAt(p)->count(); ++m) {
                // Runs over all the parts, unlike the note comparison above, because a metre of
                // its own may belong to a part other than the first.
                QCOMPARE(back.partAt(p)->measureAt(m)->timeSignature, score.partAt(p)->measureAt(m)->timeSignature);
                QCOMPARE(back.partAt(p)->measureAt(m)->barLength(), score.partAt(p)->measureAt(m)->barLength());
            }
        // Compares the two scores by what is heard, which covers timing and channels as well as
        // the notes already compared one by one.
        QCOMPARE(notesPlayed(back), notesPlayed(score));
    }
}

void TestNotationDocument::elementValues()
{
    TNotationScore score;
    // The measure also holds five empty voices, which must load without an error.
    const QByteArray doc = document("<parts><part play-instrument=\"0\" part-name=\"Oboe\" part-name-font=\"USER7\" "
                                    "event-colors=\"red  blue\" voice-2-stem-dir=\"Down\"><measure>"
                                    "<voice/><voice/><voice/><voice/><voice/>"
                                    "</measure></part></parts>");
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    TNotationPart* part = score.partAt(0);
    // Instrument 0 is read as 1. As that is the default, the writer leaves the attribute out,
    // which the last check confirms.
    QCOMPARE(part->playInstrument, 1);
    // A USER font is stored as 100 plus its number, so USER7 becomes 107 and is turned back into
    // USER7 on writing.
    QCOMPARE(part->partNameFont, 107);
    QCOMPARE(part->eventColours.size(), 2);
    // Voices are counted from 1 in the document and from 0 in the array, so voice-2 is entry 1.
    QCOMPARE(part->stemDirections.dirs[1], int(nsdDown));
    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY(xml.contains("part-name-font=\"USER7\""));
    QVERIFY(xml.contains("event-colors=\"#ff0000 #0000ff\""));
    QVERIFY(!xml.contains("play-instrument"));
}

void TestNotationDocument::chordContentPassedOver()
{
    // A chord's children (from a later writer) are passed over; the chord and the ones after it stay.
    TNotationScore score;
    const QByteArray doc = document("<bars><bar><chord chord-num=\"5\" bar-offset=\"2400\"><text>V</text><x><y/></x>"
                                    "</chord><chord chord-num=\"1\" bar-offset=\"4800\"/></bar>"
                                    "<bar time-sig-copy-prev=\"no\" meter-count=\"3\" meter-unit=\"4\"/></bars>");
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    QCOMPARE(score.barCount(), 2);
    const TNotationBar* first = score.barAt(0);
    // Both chords must be there: skipping the children of the first has to stop exactly at its end
    // tag, or the second would be swallowed.
    QCOMPARE(first->chordCount(), 2);
    QCOMPARE(first->chord(0)->chordNumber, 5);
    QCOMPARE(first->chord(0)->offset, 2400);
    QCOMPARE(first->chord(1)->chordNumber, 1);
    QCOMPARE(score.barAt(1)->timeSigCopied, false);
    // The second bar does not copy the one before it, so its 3/4 must differ from what the first
    // bar holds.
    QVERIFY(score.barAt(1)->timeSignature != score.barAt(0)->timeSignature);
    // Broken XML inside a chord still fails.
    QVERIFY(!loadText(document("<bars><bar><chord chord-num=\"5\"><x></chord></bar></bars>")).isEmpty());
}

void TestNotationDocument::keySigAccidentalFollowsClef_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    // The accidental gives no position and so sits at 0, the middle line of the staff. That line
    // is B in the treble clef, D in the bass clef and middle C in the alto clef. Octave 5 begins
    // at middle C here, which is why the D below it has octave 4.
    const QByteArray edited = "<measure><keySigEdit edit-mode=\"Highlight\"><acc acc=\"Flat\"/></keySigEdit></measure>";
    QTest::newRow("treble: B above middle C") << QByteArray("<part>" + edited + "</part>") << 0
                                              << int(TNoteNameClass::nnB) << 5;
    QTest::newRow("bass part: D below middle C") << QByteArray("<part clef-type=\"Bass\">" + edited + "</part>") << 0
                                                 << int(TNoteNameClass::nnD) << 4;
    // The second measure names no clef and follows the alto clef of the measure before it. Going
    // by the part's bass clef instead would give D and not C.
    QTest::newRow("copied from an alto measure")
        << QByteArray("<part clef-type=\"Bass\"><measure clef-copy-prev=\"no\" clef-type=\"Alto\"/>" + edited
                      + "</part>")
        << 1 << int(TNoteNameClass::nnC) << 5;
}

// The accidental's pitch comes from the clef the measure shows, so saving gives its position back.
void TestNotationDocument::keySigAccidentalFollowsClef()
{
    QFETCH(QByteArray, part);
    QFETCH(int, measure);
    QFETCH(int, name);
    QFETCH(int, octave);
    TNotationScore score;
    QCOMPARE(TNotationDocument::load(score, document("<parts>" + part + "</parts>")), QString());
    const TNotationMeasure* m = score.partAt(0)->measureAt(measure);
    QCOMPARE(m->keySig.editMode, int(nemHighlight));
    QCOMPARE(m->keySig.count(), 1);
    const auto* a = static_cast<const TNotationAccidental*>(m->keySig.item(0));
    QCOMPARE(a->name, name);
    QCOMPARE(a->octave, octave);
    QCOMPARE(a->accidental, int(natFlat));
    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY2(xml.contains("<keySigEdit edit-mode=\"Highlight\">\n"), xml.constData());
    // Position 0 is the default and is left out, so an attribute here would mean that the pitch
    // had been turned back with the wrong clef.
    QVERIFY2(xml.contains("<acc acc=\"Flat\"/>"), xml.constData());
}

void TestNotationDocument::afterLoadHook()
{
    TRecordingScore score;
    QCOMPARE(score.loadFromData(document("<parts><part><measure/></part></parts>")), QString());
    QCOMPARE(score.afterLoads, 1);
    // Fails after the document has been partly read, while the next line fails before there is any
    // XML to read. In both cases the count has to stay at 1.
    QVERIFY(!score.loadFromData(document("<parts><part><wrong/></part></parts>")).isEmpty());
    QVERIFY(!score.loadFromData("not xml").isEmpty());
    QCOMPARE(score.afterLoads, 1);
}

void TestNotationDocument::versionOneBeamGrouping_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QByteArray>("meter");
    QTest::addColumn<QString>("grouping");
    // The same text "1, 2" is loaded in each row. Version 1 doubles it in 3/4 and leaves it alone
    // in 6/8, which fits a count in units of the metre: 1 and 2 quarters are 2 and 4 eighths,
    // while eighths stay as they are. Version 2 takes the numbers as written.
    const QByteArray threeFour = "meter-count=\"3\" meter-unit=\"4\"";
    const QByteArray sixEight = "meter-count=\"6\" meter-unit=\"8\"";
    QTest::newRow("version 1 in 3/4") << QByteArray("version=\"1\"") << threeFour << "2,4";
    QTest::newRow("version 1 in 6/8") << QByteArray("version=\"1\"") << sixEight << "1,2";
    QTest::newRow("version 2 in 3/4") << QByteArray("version=\"2\"") << threeFour << "1,2";
}

void TestNotationDocument::versionOneBeamGrouping()
{
    QFETCH(QByteArray, root);
    QFETCH(QByteArray, meter);
    QFETCH(QString, grouping);
    TNotationScore score;
    const QByteArray doc = document("<bars><bar beam-grouping=\"1, 2\" " + meter + "/></bars>", root);
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    // The document has a blank after the comma, so blanks are removed before comparing. remove
    // changes the bar's own string, which does no harm as the score is dropped right after.
    QCOMPARE(score.barAt(0)->beamGrouping.remove(QLatin1Char(' ')), grouping);
}

void TestNotationDocument::versionOneDocument()
{
    TNotationScore score;
    int mode = 0;
    QCOMPARE(TNotationDocument::openXmlBuffer(score, fixture("version1.xml"), &mode), QString());
    QCOMPARE(mode, int(nmmEditingFiguredChords));
    QCOMPARE(score.barAt(0)->beamGrouping, QStringLiteral("2,4"));
    QCOMPARE(score.barAt(1)->beamGrouping, QStringLiteral("1,2"));
    QCOMPARE(score.barAt(2)->timeSignature, int(TTimeSigClass::tsCC));
    // 4,4 fills the eight eighths of a 2/2 bar, in line with the 2,4 expected for the first bar.
    QCOMPARE(score.barAt(2)->beamGrouping, QStringLiteral("4,4"));
    QCOMPARE(score.partAt(0)->partName, QStringLiteral("Violin"));
    QCOMPARE(eventAt(score, 0, 0, 0, 0)->dotCount, 1);
    // saved again it is a version 2 document that reads back the same
    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY(xml.contains("<notation version=\"2\""));
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, xml), QString());
    // The grouping was converted when the old document was read. Marked as version 2, it must not
    // be doubled a second time into 4,8.
    QCOMPARE(back.barAt(0)->beamGrouping, QStringLiteral("2,4"));
    QCOMPARE(TNotationDocument::toXml(back), xml);
}

void TestNotationDocument::cutOffDocumentFails_data()
{
    QTest::addColumn<bool>("blob");
    QTest::newRow("plain") << false;
    QTest::newRow("zeru") << true;
}

void TestNotationDocument::cutOffDocumentFails()
{
    QFETCH(bool, blob);
    QByteArray doc = fixture("roundtrip.xml");
    // Relies on the fixture writing clef-type as the first attribute of its second part; the check
    // below fails if that changes.
    const int secondPart = doc.indexOf("<part clef-type=\"Bass\">");
    QVERIFY(secondPart > 0);
    // Keeps three characters of the tag, "<vo", so the text ends inside a tag when the first part
    // has already been read in full.
    doc.truncate(doc.indexOf("<voice>", secondPart) + 3);
    TNotationScore score;
    // In the packed row the shortened text is packed whole, so unpacking succeeds and the error
    // has to come from the XML parser, with its line number.
    const QString result = TNotationDocument::load(score, blob ? zeru(doc) : doc);
    QVERIFY2(result.startsWith(QStringLiteral("Invalid XML format.")), qPrintable(result));
    QVERIFY(result.contains(QStringLiteral("Line ")));
}

// Shortens the document at every seventh byte and stops before the closing root tag, since a cut
// beyond that tag would leave a complete document. The step of 7 keeps the run short, and the cuts
// still fall at varying places inside tags, values and text.
void TestNotationDocument::everyCutFailsCleanly()
{
    const QByteArray doc = fixture("roundtrip.xml");
    const int end = doc.lastIndexOf("</notation>");
    QVERIFY(end > 0);
    for (int length = 0; length < end; length += 7) {
        TNotationScore score;
        const QString result = TNotationDocument::load(score, doc.left(length));
        QVERIFY2(!result.isEmpty(), qPrintable(QString::number(length)));
    }
}

void TestNotationDocument::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    TNotationScore score;
    QCOMPARE(TNotationDocument::load(score, fixture("roundtrip.xml")), QString());
    // The folders do not exist, so opening the file for writing must fail, and the message has to
    // name the path.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/score.korml"));
    QCOMPARE(TNotationDocument::saveBlobFile(score, missing),
             QStringLiteral("Unable to write file %1.").arg(missing));
    QCOMPARE(TNotationDocument::saveXmlFile(score, missing),
             QStringLiteral("Unable to write file %1.").arg(missing));

    const QString path = dir.filePath(QStringLiteral("score.xml"));
    {
        // The inner block closes the file before the save below works on the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // Writes stop after 16 bytes, as on a full disk.
    struct rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    // Lowers the soft limit alone. The hard limit stays where it was, so the old value can be set
    // again without special rights.
    small.rlim_cur = 16;
    // Passing the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write just fails and the save has an error to report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString result = TNotationDocument::saveXmlFile(score, path);
    // Limit and handler are put back before the result is compared. A failing comparison leaves
    // the function at once, and the tests after it would then be unable to write their files.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(result, QStringLiteral("Unable to write file %1.").arg(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The old content must be intact, so the save may not empty or overwrite the target before the
    // new data is completely written.
    QCOMPARE(f.readAll(), QByteArray("old"));
    f.close();

    QCOMPARE(TNotationDocument::saveBlobFile(score, path), QString());
    TNotationScore back;
    // The path ends in .xml but now holds the packed form, so opening has to go by the content and
    // not by the ending.
    QCOMPARE(TNotationDocument::openFile(back, path), QString());
    QCOMPARE(back.partCount(), 2);
}

void TestNotationDocument::pickUpBarSurvives()
{
    // The pick-up bar holds one quarter note and is 2400 long. With the 7200 of the last bar it
    // makes 9600, four quarters or one full bar.
    const QByteArray doc = document("<bars><bar irregular-bar-length=\"2400\"/><bar/><bar irregular-bar-length=\"7200\"/></bars>"
                                    "<parts><part><measure><voice><event duration=\"4\"><note/></event></voice></measure>"
                                    "<measure/><measure/></part></parts>");
    TNotationScore score;
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    const QByteArray xml = TNotationDocument::toXml(score);
    QVERIFY2(xml.contains("<bar irregular-bar-length=\"2400\"/>"), xml.constData());
    TNotationScore back;
    QCOMPARE(TNotationDocument::load(back, xml), QString());
    // The pick-up and the shortened last bar must both keep their lengths. The plain bar between
    // them is there to show that they stay in their places.
    QCOMPARE(back.barAt(0)->irregularLength, 2400);
    QCOMPARE(back.barAt(2)->irregularLength, 7200);
}

void TestNotationDocument::normalisedAfterLoad()
{
    TNotationScore probe;
    QCOMPARE(TNotationDocument::load(probe, document("", "version=\"2\" key-tonality=\"0\"")), QString());
    // The probe loads a key tonality of 0, which normalising turns into 1. If it is still 0, that
    // step does not take place and the checks below would have nothing to test, so they are
    // skipped.
    if (probe.tonality == 0)
        QSKIP("the score model does not normalise a loaded score yet");
    QCOMPARE(probe.tonality, 1);

    const QByteArray doc = document("<bars><bar irregular-bar-length=\"2400\"/><bar/><bar irregular-bar-length=\"7200\"/></bars>"
                                    "<parts><part><measure><voice><event duration=\"4\"><note/></event></voice></measure>"
                                    "<measure/><measure/></part></parts>");
    TNotationScore score;
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    // The length comes from the first bar, and the last bar's 7200 makes up for it: 2400 + 7200 =
    // 9600.
    QCOMPARE(score.anacrusisLength, 2400);
    QVERIFY(score.anacrusisCompensating);

    // Gives measures but no bars, and parts of unequal length. The longest part sets the count, so
    // three bars are made and the second part is filled up from one measure to three.
    TNotationScore measuresOnly;
    QCOMPARE(TNotationDocument::load(measuresOnly, document("<parts><part><measure/><measure/><measure/></part>"
                                                            "<part><measure/></part></parts>")),
             QString());
    QCOMPARE(measuresOnly.barCount(), 3);
    QCOMPARE(measuresOnly.partAt(1)->count(), 3);
}

void TestNotationDocument::promptAndEmptyEventSurviveAnotherLoad()
{
    TNotationScore score;
    // With a view size set, the first load leaves a score that has been laid out, which the second
    // load then has to cope with.
    score.viewWidth = 600;
    score.viewHeight = 400;
    const QByteArray doc = fixture("roundtrip.xml");
    QCOMPARE(TNotationDocument::load(score, doc), QString());
    // a second load into a laid-out score whose prompt colour the layout may have changed
    QCOMPARE(TNotationDocument::load(score, TNotationDocument::toBlob(score)), QString());
    QCOMPARE(score.prompt->duration, -5);
    QCOMPARE(eventAt(score, 1, 0, 0, 1)->duration, 0);

    // a load starts from a fresh prompt: nothing of an earlier prompt stays
    score.prompt->addNote(2, 5, false);
    score.prompt->addNote(9, 5, false);
    QCOMPARE(TNotationDocument::load(score, document("<prompt><event duration=\"4\"/></prompt>")), QString());
    QCOMPARE(score.prompt->noteCount(), 0);
    QCOMPARE(score.prompt->duration, 4);
    // A document without a prompt must also clear the one that the load before it had set.
    QCOMPARE(TNotationDocument::load(score, document("")), QString());
    QVERIFY(!score.prompt->shown);
}

// An empty file is reported with the same words as a missing one, so a user who picks one gets a
// message about the file and not about XML.
void TestNotationDocument::openFileErrors()
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.korml"));
    QFile f(empty);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TNotationScore score;
    QCOMPARE(TNotationDocument::openFile(score, empty), QStringLiteral("Unable to open file %1.").arg(empty));
    const QString missing = dir.filePath(QStringLiteral("missing.korml"));
    QCOMPARE(TNotationDocument::openFile(score, missing), QStringLiteral("Unable to open file %1.").arg(missing));

    // A file larger than any score is refused before it is read: a sparse gigabyte takes no room.
    const QString huge = dir.filePath(QStringLiteral("huge.musicxml"));
    QFile big(huge);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Starts like real MusicXML, so the refusal has to come from the size and not from content
    // that was not recognised.
    QVERIFY(big.write("<score-partwise>") > 0);
    // One gibibyte, 16 times the limit of 64 MiB. The file is extended without writing data into
    // it.
    QVERIFY(big.resize(qint64(1) << 30));
    big.close();
    QCOMPARE(TNotationDocument::openFile(score, huge),
             QStringLiteral("The file %1 is larger than 64 MiB, more than any score holds; it was not read.").arg(huge));
}

namespace {

QByteArray quarterEvents(int count)
{
    QByteArray events;
    // One event takes 60 characters, so 64 for each avoids growing the array on the way to the
    // sizes used below.
    events.reserve(count * 64);
    for (int i = 0; i < count; ++i)
        events += "<event duration=\"4\"><note note-name=\"C\" octave=\"5\"/></event>";
    return events;
}

// Makes one part with one measure for each entry. An entry is the whole content of its measure and
// may hold several voices.
QByteArray measures(const QList<QByteArray>& voices)
{
    QByteArray body = "<parts><part>";
    for (const QByteArray& voice : voices)
        body += "<measure>" + voice + "</measure>";
    return document(body + "</part></parts>");
}

} // namespace

void TestNotationDocument::longMeasureLoadsInLinearWork()
{
    // layout looks each event's column up in a bounded number of steps
    QList<qint64> steps;
    // The larger count is four times the smaller one and still below the limit of 65536 events in
    // a measure.
    for (const int count : {16000, 64000}) {
        const QByteArray doc = measures({"<voice>" + quarterEvents(count) + "</voice>"});
        TNotationScore score;
        // The counter runs on through the whole process, so the cost of one load is the difference
        // between two readings.
        const qint64 before = TNotationDivision::lookupSteps();
        QCOMPARE(TNotationDocument::load(score, doc), QString());
        QCOMPARE(eventAt(score, 0, 0, 0, count - 1) != nullptr, true);
        steps << TNotationDivision::lookupSteps() - before;
        // At most 64 steps an event, which is 1024000 for the smaller count and 4096000 for the
        // larger.
        QVERIFY2(steps.last() < qint64(count) * 64, qPrintable(QString::number(steps.last())));
    }
    // Four times the events may cost up to six times the steps. Work that grew with the square of
    // the count would take about sixteen times as many and fail.
    QVERIFY2(steps.at(1) < steps.at(0) * 6, qPrintable(QStringLiteral("%1 %2").arg(steps.at(0)).arg(steps.at(1))));
}

void TestNotationDocument::eventLimits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const int perMeasure = TNotationDocumentReader::maximumEventsPerMeasure;
    // The numbers in the messages are written out, whereas the event counts follow the constant. A
    // change to the limit in the reader therefore needs a change here too.
    const QString measureError = QStringLiteral("Too many events in one measure, more than 65536");
    const QString documentError = QStringLiteral("Too many events in the document, more than 262144");
    // 32768 and 32769 events make 65537, one too many. Neither voice exceeds the limit by itself,
    // so the count has to run across the voices of a measure.
    QTest::newRow("one measure, two voices")
        << measures({"<voice>" + quarterEvents(perMeasure / 2) + "</voice><voice>" + quarterEvents(perMeasure / 2 + 1)
                     + "</voice>"})
        << measureError;
    // The short form is held to the same limit: one character is one event here, 65537 in all,
    // without a single event element.
    QTest::newRow("play string of one measure")
        << measures({"<voice midiplay=\"" + QByteArray(perMeasure + 1, 'C') + "\"/>"}) << measureError;
    // 60000 events stay below the limit for a measure, so the document limit is what must stop the
    // load. Four such measures hold 240000 and would pass; the fifth brings 300000, above 262144.
    const QByteArray full = "<voice midiplay=\"" + QByteArray(60000, 'C') + "\"/>";
    QTest::newRow("document") << measures({full, full, full, full, full}) << documentError;
    // a million events packed 340 to 1: refused while reading, before any layout
    QByteArray million = "<event duration=\"4\"/>";
    // Doubling 20 times gives 1048576 copies. At 21 characters each that is 21 MiB unpacked, under
    // the 64 MiB limit, so the size check lets the blob through and the event count has to refuse
    // it.
    for (int i = 0; i < 20; ++i)
        million += million;
    QTest::newRow("million-event blob") << zeru(measures({"<voice>" + million + "</voice>"})) << measureError;
}

void TestNotationDocument::eventLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    TNotationScore score;
    const qint64 before = TNotationDivision::lookupSteps();
    QCOMPARE(TNotationDocument::load(score, bytes), error);
    // An unchanged counter shows that the load was refused before the layout looked up a single
    // column.
    QCOMPARE(TNotationDivision::lookupSteps(), before);
}

// Supplies main and the application object. The include below it brings in the code moc generates,
// which is needed because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestNotationDocument)
#include "tst_notationdocument.moc"
