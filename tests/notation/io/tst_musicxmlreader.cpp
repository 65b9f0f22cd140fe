/*
 * Imports MusicXML, partly as text put together by small string helpers and partly from fixture
 * files, and checks what the score then holds, draws and plays. A snippet goes through
 * importText() into a reader and comes back as an error string that is empty on success;
 * describeScore() turns the score into a compact text to compare. The two broadest tests add an
 * export, a schema check when the schema is at hand, and a second import that must give the same
 * description. Time signatures, document support and the music font are set up once before the
 * first case.
 */
#include "notation/io/musicxmlreader.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/io/notationdocument.h"
#include "notation/musicfont.h"
#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "notation/symbols/eventdivision.h"
#include "sound/midi/smf.h"
#include "tests/notation/io/musicxmlsupport.h"
#include "tests/notation/scorefixture.h"
#include "tests/notation/timesigfixture.h"
#include "theory/notename.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads from memory, so a case needs no file; the buffer has to be open for reading before the
// reader gets it. The result is empty on success, otherwise the message on the first line and its
// position after it, which message() and errors() take apart.
QString importText(TNotationScore& score, const QByteArray& xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    TMusicXmlReader reader(&buffer);
    return reader.read(&score);
}

// The first line of an error, without its position.
QString message(const QString& error) { return error.section(QLatin1Char('\n'), 0, 0); }

// An empty partList stands for one flute with the id P1, the id onePart() uses. A case with other
// ids or instruments passes its own list, and empty parts give a file that lists its parts but has
// no measures.
QByteArray partwise(const QByteArray& parts, const QByteArray& partList = QByteArray())
{
    const QByteArray list = partList.isEmpty() ? QByteArray("<score-part id=\"P1\"><part-name>Flute</part-name></score-part>")
                                               : partList;
    return "<?xml version=\"1.0\"?><score-partwise version=\"4.0\"><part-list>" + list + "</part-list>" + parts
        + "</score-partwise>";
}

QByteArray onePart(const QByteArray& measures) { return partwise("<part id=\"P1\">" + measures + "</part>"); }

// The notes the score plays, as the program plays it: "start-end pitch channel" in MIDI ticks
// (1024 to the whole note), in order.
QStringList soundsOf(const TNotationScore& score, TSMF& smf)
{
    TMidiPlayTrackSet set;
    score.getPlayNotes(set, -1);
    // The events stay in the caller's smf, so a test can go through them one by one after
    // comparing the text.
    smf.setFromTrackSet(set);
    QStringList out;
    QList<TMidiEvent> open;
    for (const TMidiEvent& e : qAsConst(smf.events)) {
        if (e.type != metNoteOn && e.type != metNoteOff)
            continue;
        // A note-on of velocity 0 ends a note in MIDI, so it does not open one here but goes on to
        // the search below.
        if (e.type == metNoteOn && e.data2() > 0) {
            open.append(e);
            continue;
        }
        // Closes the earliest open note of the same channel and pitch, so repeated keys end in the
        // order they began. The loop has to stop there, because removeAt() has just moved the
        // later entries down.
        for (int i = 0; i < open.size(); ++i)
            if (open.at(i).channel() == e.channel() && open.at(i).data1() == e.data1()) {
                out << QStringLiteral("%1-%2 %3 %4").arg(open.at(i).tick).arg(e.tick).arg(e.data1()).arg(e.channel());
                open.removeAt(i);
                break;
            }
    }
    // A note that is never ended is still listed, with nothing between the dash and the pitch, so
    // it cannot match an expected entry that has an end.
    for (const TMidiEvent& e : qAsConst(open))
        out << QStringLiteral("%1- %2 %3").arg(e.tick).arg(e.data1()).arg(e.channel());
    // Sorts by start as a number, since as text "1024-" would come before "256-". Equal starts
    // fall back to text order, which is why the expected lists have "0-1024 60 1" ahead of "0-256
    // 72 1".
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('-'), 0, 0).toInt() != b.section(QLatin1Char('-'), 0, 0).toInt()
            ? a.section(QLatin1Char('-'), 0, 0).toInt() < b.section(QLatin1Char('-'), 0, 0).toInt()
            : a < b;
    });
    return out;
}

// Where the score holds a note of a pitch, drawn or hidden, starting at a MIDI tick: false when
// none is there.
bool scoreHasNoteAt(const TNotationScore& score, int midiTick, int pitch, int channel)
{
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart* part = score.partAt(p);
        if (part->playChannel != channel)
            continue;
        qint64 barStart = 0;
        for (int b = 0; b < score.barCount(); ++b) {
            const TNotationMeasure* m = part->measureAt(b);
            // A part can lack a measure for a bar; the null check in the loop condition then skips
            // the voices but still lets the bar count towards the position.
            for (int v = 0; m && v < m->voiceCount(); ++v)
                for (int e = 0; e < m->voiceAt(v)->count(); ++e) {
                    const TNotationEvent* event = m->voiceAt(v)->event(e);
                    // Converts score ticks to MIDI ticks. A quarter is 2400 score ticks, so a
                    // triplet quarter of 1600 ends at 1600 * 1024 / 9600 = 170.67.
                    const double at = double(barStart + event->offset) * 1024 / NOTATION_WHOLE_TICKS;
                    // One tick of tolerance is needed because the played ticks are whole numbers:
                    // the 170.67 above is played at 171.
                    if (std::abs(at - midiTick) > 1)
                        continue;
                    // Counts the notes that sound, not the ones drawn, so that an unprinted note
                    // is found as well.
                    for (int n = 0; n < event->soundingNoteCount(); ++n)
                        if (event->toPlayNote(n).noteNum == pitch)
                            return true;
                }
            // Adds the length of the bar, not of the part's own measure. In the fixture
            // polymetre-cut a 6/8 measure that starts at MIDI tick 768 ends at 1536, but the bar
            // around it is in 2/2 and the next one starts at 768 + 1024 = 1792.
            barStart += score.barAt(b)->length();
        }
    }
    return false;
}

// With one division to the quarter, the durations in snippets that use these attributes are plain
// quarters: 4 is a whole note, 2 a half.
const QByteArray attributes44 = "<attributes><divisions>1</divisions><key><fifths>0</fifths></key>"
                                "<time><beats>4</beats><beat-type>4</beat-type></time>"
                                "<clef><sign>G</sign><line>2</line></clef></attributes>";

// The extra text goes directly after the opening tag, where MusicXML wants chord and grace
// elements. Elements that belong after the type, such as dots, are put in by the callers with a
// replace on the closing type tag.
QByteArray note(const char* step, int octave, int duration, const char* type, int voice = 1, const char* extra = "")
{
    return QByteArray("<note>") + extra + "<pitch><step>" + step + "</step><octave>" + QByteArray::number(octave)
        + "</octave></pitch><duration>" + QByteArray::number(duration) + "</duration><voice>"
        + QByteArray::number(voice) + "</voice><type>" + type + "</type></note>";
}

} // namespace

// Each slot ending in _data fills the table for the test of the same name, and Qt Test runs that
// test once per row. The tests build their own scores, so no row depends on the one before it.
class TestMusicXmlReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void errors_data();
    void errors();
    void realFiles_data();
    void realFiles();
    void staves_data();
    void staves();
    void instrumentNames_data();
    void instrumentNames();
    void tempo_data();
    void tempo();
    void tempoOfTheOpening_data();
    void tempoOfTheOpening();
    void channelsSkipPercussion();
    void partNameDisplay();
    void tupletLengthsAreExact_data();
    void tupletLengthsAreExact();
    void drumNotesFromMidiUnpitched();
    void drumsDrawnAsWritten_data();
    void drumsDrawnAsWritten();
    void notesAndVoices();
    void voiceOneOnSecondStaff();
    void partialBackupStartsVoiceWithSpacer();
    void pickUpAndCompensatingBar();
    void roundTrip();
    void documentLoaderRoutesMusicXml();
    void fixtures();
    void playedAndShownAsWritten_data();
    void playedAndShownAsWritten();
    void ownMetreDrawn();
    void transposition_data();
    void transposition();
};

// Runs before the first case. The time signatures must be known before anything is imported, since
// a metre the program does not have, such as 7/2, is read as a free bar with a message. The music
// font is needed by the tests that render a score.
void TestMusicXmlReader::initTestCase()
{
    addEveryTestTimeSig();
    addTestTimeSig(TTimeSigClass::ts22, 2, 2);
    addTestTimeSig(TTimeSigClass::ts64, 6, 4);
    addTestTimeSig(TTimeSigClass::tsC, 4, 4);
    TNotationDocument::install();
    initialiseMusicFont();
}

void TestMusicXmlReader::errors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("expected");
    QTest::newRow("timewise") << QByteArray("<?xml version=\"1.0\"?>\n<score-timewise version=\"4.0\"/>")
                              << QStringLiteral("Missing top-level element 'score-partwise'.");
    QTest::newRow("duplicate part id")
        << partwise("", "<score-part id=\"P1\"/><score-part id=\"P1\"/>")
        << QStringLiteral("Duplicate score-part id 'P1'.");
    QTest::newRow("unknown part") << partwise("<part id=\"P9\"/>") << QStringLiteral("Unknown part id 'P9'.");
    // With one division to the quarter, 1000 divisions are 250 whole notes, so 250 bars of 4/4 in
    // a single measure.
    QTest::newRow("measure beyond 64 bars")
        << onePart("<measure number=\"1\">" + attributes44 + "<forward><duration>1000</duration></forward></measure>")
        << QStringLiteral("Measure 1 is too long.");
    // The wording of a syntax error is left open by an empty expected text; the row still demands
    // an error with a position.
    QTest::newRow("not xml") << QByteArray("<score-partwise><part-list>") << QString();
}

void TestMusicXmlReader::errors()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);
    TNotationScore score;
    const QString error = importText(score, xml);
    QVERIFY2(!error.isEmpty(), xml.constData());
    if (!expected.isEmpty())
        QCOMPARE(message(error), expected);
    // Whatever follows the first line break has to begin with the position, so an error that gives
    // only its message fails here.
    QVERIFY2(error.section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("Line ")), qPrintable(error));
}

namespace {

// The number is text because MusicXML allows any token there, such as X1 or 2a.
QByteArray measure(const char* number, const QByteArray& content)
{
    return "<measure number=\"" + QByteArray(number) + "\">" + content + "</measure>";
}

// The beats are text so that a sum like 3+2 can be written. The further elements go after the
// clef, which is where the schema places staff-details and transpose.
QByteArray attributes(int divisions, const char* beats, const char* beatType, const QByteArray& more = QByteArray())
{
    return "<attributes><divisions>" + QByteArray::number(divisions) + "</divisions><key><fifths>0</fifths></key>"
        + "<time><beats>" + beats + "</beats><beat-type>" + beatType + "</beat-type></time>"
        + "<clef><sign>G</sign><line>2</line></clef>" + more + "</attributes>";
}

// Here the extra text goes into the opening tag, so it must be an attribute with a leading space,
// unlike the child elements note() takes. Without a type the element is left out, as encoders do
// for whole-measure rests.
QByteArray rest(int duration, const char* type = nullptr, int voice = 1, const char* extra = "")
{
    return "<note" + QByteArray(extra) + "><rest/><duration>" + QByteArray::number(duration) + "</duration><voice>"
        + QByteArray::number(voice) + "</voice>" + (type ? "<type>" + QByteArray(type) + "</type>" : QByteArray())
        + "</note>";
}

// Adds the staff at the end of the note, after the type. The replace works on every note in the
// text it is given, so several notes can be put on a staff in one call.
QByteArray withStaff(QByteArray xml, int staff)
{
    return xml.replace("</note>", "<staff>" + QByteArray::number(staff) + "</staff></note>");
}

// The duration counts in the divisions last set in the part, like the duration of a note.
QByteArray backup(int duration) { return "<backup><duration>" + QByteArray::number(duration) + "</duration></backup>"; }

// Marks a note as one of three in the time of two. The caller must give the shortened duration
// itself: with 3 divisions a triplet quarter lasts 2. The optional mark sets the start or stop of
// the tuplet bracket.
QByteArray tuplet(QByteArray xml, const char* mark = nullptr)
{
    QByteArray tail = "</type><time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes>"
                      "</time-modification>";
    if (mark)
        tail += "<notations><tuplet type=\"" + QByteArray(mark) + "\"/></notations>";
    return xml.replace("</type>", tail);
}

} // namespace

// Valid files that real encoders write, one snippet each: what the score holds, and the
// message, if any, on what was read differently. Each is also opened the way the notation
// editor opens it (its notation blob loaded back) and exported, and the export, checked
// against the schema, reads back the same.
void TestMusicXmlReader::realFiles_data()
{
    // In the expected text a brace group gives clef, key and time and later only what changes;
    // then come pitch and value, with a dot for each dot and a slash before the number of a
    // tuplet. A bar line separates measures, an ampersand voices and a line break parts. The
    // letter s is a spacer that draws nothing, r a rest, and brackets hold notes that sound
    // without being printed.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    const QByteArray a44 = attributes(1, "4", "4");
    const QByteArray piano = "<attributes><divisions>1</divisions><key><fifths>0</fifths></key><time><beats>4</beats>"
                             "<beat-type>4</beat-type></time><staves>2</staves><clef number=\"1\"><sign>G</sign>"
                             "<line>2</line></clef><clef number=\"2\"><sign>F</sign><line>4</line></clef></attributes>";

    // measures in document order, whatever their numbers
    QTest::newRow("measure numbers that are not whole numbers")
        << onePart(measure("X1", a44 + note("C", 4, 4, "whole")) + measure("X2", note("D", 4, 4, "whole")))
        << "{T k0 4/4} C4:1 | D4:1" << QString();
    // Bars are counted as they come, so the gap between 2 and 5 adds no empty bars.
    QTest::newRow("numbers 1, 2 and 5 give three bars")
        << onePart(measure("1", a44 + note("C", 4, 4, "whole")) + measure("2", note("D", 4, 4, "whole"))
                   + measure("5", note("E", 4, 4, "whole")))
        << "{T k0 4/4} C4:1 | D4:1 | E4:1" << QString();
    // The two halves stay two bars. A half note is 4800 of the 9600 ticks of a 4/4 bar, hence the
    // irregular length in the text.
    QTest::newRow("a measure split in two")
        << onePart(measure("1", a44 + note("C", 4, 4, "whole")) + measure("2a", note("D", 4, 2, "half"))
                   + "<measure number=\"2b\" implicit=\"yes\">" + note("E", 4, 2, "half") + "</measure>")
        << "{T k0 4/4} C4:1 | {len4800} D4:2 | E4:2" << QString();
    // A repeated number neither overwrites nor extends the earlier measure.
    QTest::newRow("repeated measure numbers")
        << onePart(measure("1", a44 + note("C", 4, 4, "whole")) + measure("1", note("D", 4, 4, "whole"))
                   + measure("1", note("E", 4, 4, "whole")))
        << "{T k0 4/4} C4:1 | D4:1 | E4:1" << QString();
    QTest::newRow("a measure without a number")
        << onePart("<measure>" + a44 + note("C", 4, 4, "whole") + "</measure>") << "{T k0 4/4} C4:1" << QString();

    // values outside the ranges of the old tables
    QTest::newRow("beam level 4")
        << onePart(measure("1", a44 + note("C", 4, 4, "whole", 1, "").replace("</type>", "</type><beam number=\"4\">begin</beam>")))
        << "{T k0 4/4} C4:1" << QString();
    {
        // With 6 divisions to the quarter a sixteenth would last 1.5; twelve in the time of eight
        // make it 1.5 * 8 / 12 = 1. Twelve of them are 12 divisions, exactly the 2/4 bar.
        QByteArray twelve;
        for (int i = 0; i < 12; ++i)
            twelve += note("C", 5, 1, "16th").replace("</type>", "</type><time-modification><actual-notes>12</actual-notes>"
                                                                 "<normal-notes>8</normal-notes></time-modification>");
        QTest::newRow("twelve in the time of eight")
            << onePart(measure("1", attributes(6, "2", "4") + twelve))
            << "{T k0 2/4} " + QStringList(QVector<QString>(12, QStringLiteral("C5:16/12")).toList()).join(QLatin1Char(' '))
            << QString();
    }
    // At 3 divisions a quarter would last 3, but these last 2, which is two thirds of it. The
    // duration wins, so the notes become triplet quarters: 2 + 2 + 2 + 6 fill the 12 divisions of
    // the bar.
    QTest::newRow("type and duration disagree: a triplet without time-modification")
        << onePart(measure("1", attributes(3, "4", "4") + note("C", 4, 2, "quarter") + note("D", 4, 2, "quarter")
                                    + note("E", 4, 2, "quarter") + note("F", 4, 6, "half")))
        << "{T k0 4/4} C4:4/3 D4:4/3 E4:4/3 F4:2" << QString();
    // Three quarters give a dotted half and one gives a quarter.
    QTest::newRow("no type: the value from the duration")
        << onePart(measure("1", a44 + note("C", 4, 3, "half").replace("<type>half</type>", "")
                                    + note("D", 4, 1, "quarter").replace("<type>quarter</type>", "")))
        << "{T k0 4/4} C4:2. D4:4" << QString();
    // At 16 divisions to the quarter a 64th lasts 1. The score writes it as a 32nd, four in the
    // time of two, which lasts the same: 2 * 2 / 4 = 1. The bar adds up as 1 + 1 + 2 + 12 = 16,
    // and the reader reports the changed look.
    QTest::newRow("64th notes: 32nds, four in the time of two")
        << onePart(measure("1", attributes(16, "1", "4") + note("C", 5, 1, "64th") + note("D", 5, 1, "64th")
                                    + note("E", 5, 2, "32nd") + note("F", 5, 12, "eighth", 1, "").replace("</type>", "</type><dot/>")))
        << "{T k0 1/4} C5:32/4 D5:32/4 E5:32 F5:8." << QStringLiteral("shown as the nearest value the score has");
    // Three quarters of empty time become two spacers, a half and a quarter, so the note lands on
    // the fourth beat.
    QTest::newRow("forward of three divisions moves the position")
        << onePart(measure("1", a44 + "<forward><duration>3</duration></forward>" + note("C", 4, 1, "quarter")))
        << "{T k0 4/4} s:2 s:4 C4:4" << QString();
    // The position in a measure is shared by its voices, so a forward that names voice 2 still
    // moves the next note of voice 1 from the third beat to the fourth.
    QTest::newRow("forward in another voice moves this voice too")
        << onePart(measure("1", a44 + note("C", 5, 2, "half") + "<forward><duration>1</duration><voice>2</voice></forward>"
                                    + note("D", 5, 1, "quarter")))
        << "{T k0 4/4} C5:2 s:4 D5:4" << QString();
    // Programs count from 1 in MusicXML, so 0 is out of range; it is read as the first program
    // with a message instead of an error.
    QTest::newRow("midi-program 0")
        << partwise("<part id=\"P1\">" + measure("1", a44 + note("C", 4, 4, "whole")) + "</part>",
                    "<score-part id=\"P1\"><part-name>Flute</part-name><score-instrument id=\"P1-I1\"><instrument-name>"
                    "Flute</instrument-name></score-instrument><midi-instrument id=\"P1-I1\"><midi-channel>1"
                    "</midi-channel><midi-program>0</midi-program></midi-instrument></score-part>")
        << "{T k0 4/4} C4:1" << QStringLiteral("The value 0 of midi-program was taken as 1.");
    // A chord note without a duration joins the quarter before it, and the grace note takes no
    // time. The bar is still 1 + 3 = 4 quarters.
    QTest::newRow("chord and grace notes without duration")
        << onePart(measure("1", a44 + note("C", 4, 1, "quarter")
                                    + "<note><chord/><pitch><step>E</step><octave>4</octave></pitch><voice>1</voice>"
                                      "<type>quarter</type></note>"
                                      "<note><grace/><pitch><step>D</step><octave>4</octave></pitch><voice>1</voice>"
                                      "<type>eighth</type></note>"
                                    + note("G", 4, 3, "half", 1, "").replace("</type>", "</type><dot/>")))
        << "{T k0 4/4} C4+E4:4 G4:2." << "Measure 1: A grace note was left out; the score shows none.";
    // Going back 8 quarters from the fourth would end before the bar; the position stops at its
    // start and the second voice begins there.
    QTest::newRow("backup longer than the bar")
        << onePart(measure("1", a44 + note("C", 5, 4, "whole") + backup(8) + note("C", 4, 4, "whole", 2)))
        << "{T k0 4/4} C5:1 & C4:1" << QStringLiteral("goes to the start");
    // The program has no 7/2, so the bar is kept as a free one with its length in ticks: 14
    // quarters of 2400 are 33600, and the notes add up to 4 + 4 + 4 + 2 = 14.
    QTest::newRow("time signature 7/2")
        << onePart(measure("1", attributes(1, "7", "2") + note("C", 4, 4, "whole") + note("D", 4, 4, "whole")
                                    + note("E", 4, 4, "whole") + note("F", 4, 2, "half")))
        << "{T k0 free len33600} C4:1 D4:1 E4:1 F4:2" << QStringLiteral("7/2 is not available");
    // A change from one metre the program lacks to another has to be noticed through the length
    // alone: 18 quarters are 43200 ticks after the 33600 of the first bar. The value 0 in the text
    // is a breve.
    QTest::newRow("time signature 7/2, then 9/2")
        << onePart(measure("1", attributes(1, "7", "2") + note("C", 4, 8, "breve") + note("D", 4, 6, "whole", 1, "").replace("</type>", "</type><dot/>"))
                   + measure("2", "<attributes><time><beats>9</beats><beat-type>2</beat-type></time></attributes>"
                                      + note("E", 4, 8, "breve") + note("F", 4, 8, "breve") + note("G", 4, 2, "half")))
        << "{T k0 free len33600} C4:0 D4:1. | {len43200} E4:0 F4:0 G4:2" << QStringLiteral("9/2 is not available");
    // The sum is added up to 5/8. At 2 divisions to the quarter the notes last 3 and 2 eighths,
    // which fills it.
    QTest::newRow("beats 3+2 of eighths")
        << onePart(measure("1", attributes(2, "3+2", "8") + note("C", 4, 3, "quarter", 1, "").replace("</type>", "</type><dot/>")
                                    + note("D", 4, 2, "quarter")))
        << "{T k0 5/8} C4:4. D4:4" << QString();
    // The line is replaced by that of a treble clef with a message; the pitch does not move, since
    // notes are read by name and not by their place on the staff.
    QTest::newRow("clef G on line 1")
        << onePart(measure("1", attributes(1, "4", "4").replace("<line>2</line>", "<line>1</line>") + note("G", 4, 4, "whole")))
        << "{T k0 4/4} G4:1" << QStringLiteral("The clef G on line 1 is shown as a treble clef.");
    QTest::newRow("clef C on line 1")
        << onePart(measure("1", attributes(1, "4", "4").replace("<sign>G</sign><line>2</line>", "<sign>C</sign><line>1</line>")
                                    + note("C", 4, 4, "whole")))
        << "{A k0 4/4} C4:1" << QStringLiteral("shown as a alto clef");
    QTest::newRow("percussion clef without line")
        << onePart(measure("1", attributes(1, "4", "4").replace("<sign>G</sign><line>2</line>", "<sign>percussion</sign>")
                                    + note("E", 4, 4, "whole")))
        << "{P k0 4/4} E4:1" << QString();
    // The number is taken out of the text, and words around it raise no message.
    QTest::newRow("per-minute text ca. 72")
        << onePart(measure("1", a44 + "<direction><direction-type><metronome><beat-unit>quarter</beat-unit>"
                                      "<per-minute>ca. 72</per-minute></metronome></direction-type></direction>"
                                    + note("C", 4, 4, "whole")))
        << "[tempo 72]\n{T k0 4/4} C4:1" << QString();
    QTest::newRow("staff-lines 0")
        << onePart(measure("1", attributes(1, "4", "4", "<staff-details><staff-lines>0</staff-lines></staff-details>")
                                    + note("C", 4, 4, "whole")))
        << "{T k0 4/4} C4:1" << QStringLiteral("A staff of 0 lines is shown with 5.");
    // Whether an accidental is printed does not touch the pitch, which comes from step and alter.
    // The next row goes further with a natural sign in front of a note that stays F sharp.
    QTest::newRow("an empty accidental")
        << onePart(measure("1", a44 + "<note><pitch><step>F</step><alter>1</alter><octave>4</octave></pitch><duration>4"
                                      "</duration><voice>1</voice><type>whole</type><accidental/></note>"))
        << "{T k0 4/4} F#4:1" << QString();
    QTest::newRow("an accidental that does not match the pitch")
        << onePart(measure("1", a44 + "<note><pitch><step>F</step><alter>1</alter><octave>4</octave></pitch><duration>4"
                                      "</duration><voice>1</voice><type>whole</type><accidental>natural</accidental></note>"))
        << "{T k0 4/4} F#4:1" << QString();
    // Half a semitone lies midway between C and C sharp and is taken upwards.
    QTest::newRow("a microtone")
        << onePart(measure("1", a44 + "<note><pitch><step>C</step><alter>0.5</alter><octave>4</octave></pitch><duration>4"
                                      "</duration><voice>1</voice><type>whole</type></note>"))
        << "{T k0 4/4} C#4:1" << QStringLiteral("Microtones were read as the nearest semitone.");
    QTest::newRow("mode dorian")
        << onePart(measure("1", attributes(1, "4", "4").replace("<fifths>0</fifths>", "<fifths>0</fifths><mode>dorian</mode>")
                                    + note("D", 4, 4, "whole")))
        << "{T k0 4/4} D4:1" << QStringLiteral("The mode 'dorian' was read as a key without tonality.");
    // The bar grows to what is in it: 8 quarters of 2400 ticks are 19200, twice the 4/4 bar.
    QTest::newRow("a breve in 4/4")
        << onePart(measure("1", a44 + note("C", 4, 8, "breve"))) << "{T k0 4/4 len19200} C4:0"
        << QStringLiteral("Measure 1: The bar holds more than its time signature; it is shown as long as its notes play.");
    QTest::newRow("a note of length 0 is left out")
        << onePart(measure("1", a44 + note("C", 4, 0, "quarter") + note("D", 4, 4, "whole")))
        << "{T k0 4/4} D4:1" << QStringLiteral("Measure 1: A note of duration 0 was left out.");
    {
        // The note is used twice in measure 1 and once in measure 2, yet the message names measure
        // 1 "and 1 more": it counts measures, not notes.
        const QByteArray microtone = "<note><pitch><step>C</step><alter>0.5</alter><octave>4</octave></pitch><duration>2"
                                     "</duration><voice>1</voice><type>half</type></note>";
        QTest::newRow("a message counts the measures it stands in")
            << onePart(measure("1", a44 + microtone + microtone) + measure("2", microtone + note("D", 4, 2, "half")))
            << "{T k0 4/4} C#4:2 C#4:2 | C#4:2 D4:2"
            << QStringLiteral("Measure 1 and 1 more: Microtones were read as the nearest semitone.");
    }
    {
        // The loop adds voices 2 to 17 to the first, going back to the start of the bar each time,
        // so one more voice sounds at once than the limit in the message. The expected description
        // is empty because only the message is checked in this row.
        QByteArray voices = a44 + note("C", 4, 4, "whole");
        for (int v = 2; v <= 17; ++v)
            voices += backup(4) + note("C", 4, 4, "whole", v);
        QTest::newRow("seventeen voices on one staff")
            << onePart(measure("1", voices)) << QString() << QStringLiteral("more than sixteen voices at once");
    }
    // There is no earlier note the chord mark could join, so the note stands for itself and keeps
    // its duration.
    QTest::newRow("a first note marked as a chord")
        << onePart(measure("1", a44 + note("C", 4, 4, "whole", 1, "<chord/>"))) << "{T k0 4/4} C4:1"
        << QStringLiteral("A chord note without a note before it was read as a note.");

    // wrong notes from valid files
    QTest::newRow("guitar: written an octave above its sound")
        << onePart(measure("1", attributes(1, "4", "4", "<transpose><diatonic>0</diatonic><chromatic>0</chromatic>"
                                                        "<octave-change>-1</octave-change></transpose>")
                                        .replace("<line>2</line>", "<line>2</line><clef-octave-change>-1</clef-octave-change>")
                                    + note("E", 4, 4, "whole")))
        << "{T-1 k0 4/4} E3:1" << QString();
    // The score holds sounding pitch. One step and two semitones down plus an octave takes the
    // written E4 to D3, and the keys follow: two sharps become none, and the three sharps of the
    // second measure become one. In the row above, the octave is also written in the clef, so the
    // clef keeps its -1 while the note moves from E4 to E3.
    QTest::newRow("bass clarinet: a ninth below, key changes too")
        << onePart(measure("1", attributes(1, "4", "4", "<transpose><diatonic>-1</diatonic><chromatic>-2</chromatic>"
                                                        "<octave-change>-1</octave-change></transpose>")
                                        .replace("<fifths>0</fifths>", "<fifths>2</fifths>")
                                    + note("E", 4, 4, "whole"))
                   + measure("2", "<attributes><key><fifths>3</fifths></key></attributes>" + note("A", 4, 4, "whole")))
        << "{T k0 4/4} D3:1 | {k1} G3:1" << QString();
    // Brackets in the text show that the note is kept for playing though it is not drawn.
    QTest::newRow("a note not printed sounds")
        << onePart(measure("1", a44 + note("C", 4, 4, "whole", 1, "").replace("<note>", "<note print-object=\"no\">")))
        << "{T k0 4/4} [C4]:1" << QString();
    // Nothing is lost by making it a spacer, as a rest has no sound; the time it takes must stay
    // so that the note after it falls on the third beat.
    QTest::newRow("a rest not printed is invisible")
        << onePart(measure("1", a44 + rest(2, "half", 1, " print-object=\"no\"") + note("C", 4, 2, "half")))
        << "{T k0 4/4} s:2 C4:2" << QString();
    // After two halves the position is 4. Going back 2 starts voice 2 in the middle of the bar, so
    // it opens with a half spacer; going back 4 from its end returns to the start for the second
    // staff.
    QTest::newRow("partial backup, then the second staff")
        << onePart(measure("1", piano + note("C", 5, 2, "half") + note("D", 5, 2, "half") + backup(2)
                                    + note("A", 4, 2, "half", 2) + backup(4) + withStaff(note("C", 3, 4, "whole", 5), 2)))
        << "{T k0 4/4} C5:2 D5:2 & s:2 A4:2\n{B k0 4/4} C3:1" << QString();
    // The tuplet mixes values and names no normal type. At 3 divisions the quarter lasts 2 and the
    // eighth 1, together one quarter, and the remaining 3 + 6 fill the bar to 12. The second part
    // shows that the bar keeps its length.
    QTest::newRow("a triplet of a quarter and an eighth without normal-type")
        << partwise("<part id=\"P1\">" + measure("1", attributes(3, "4", "4")
                                                         + tuplet(note("C", 4, 2, "quarter"), "start")
                                                         + tuplet(note("D", 4, 1, "eighth"), "stop") + note("E", 4, 3, "quarter")
                                                         + note("F", 4, 6, "half"))
                        + "</part><part id=\"P2\">" + measure("1", attributes(3, "4", "4") + note("C", 3, 12, "whole"))
                        + "</part>",
                    "<score-part id=\"P1\"/><score-part id=\"P2\"/>")
        << "{T k0 4/4} C4:4/3 D4:8/3 E4:4 F4:2\n{T k0 4/4} C3:1" << QString();
    // A measure has one clef, so a change in the middle applies to the measure from its start: the
    // D3 before the change stands in the treble clef too.
    QTest::newRow("a clef change on staff 2 in the middle of a measure")
        << onePart(measure("1", piano + note("C", 5, 4, "whole") + backup(4) + withStaff(note("C", 3, 4, "whole", 5), 2))
                   + measure("2", note("D", 5, 4, "whole") + backup(4) + withStaff(note("D", 3, 2, "half", 5), 2)
                                      + "<attributes><clef number=\"2\"><sign>G</sign><line>2</line></clef></attributes>"
                                      + withStaff(note("E", 4, 2, "half", 5), 2)))
        << "{T k0 4/4} C5:1 | D5:1\n{B k0 4/4} C3:1 | {T} D3:2 E4:2" << QString();

    // whole-measure rests
    QTest::newRow("a whole-measure rest without type in 3/4")
        << onePart(measure("1", attributes(1, "3", "4") + rest(3)) + measure("2", note("C", 4, 3, "half", 1, "").replace("</type>", "</type><dot/>")))
        << "{T k0 3/4} | C4:2." << QString();
    // The rest says it fills its measure, but its duration of one quarter makes the measure a
    // pick-up of 2400 ticks in 3/4. The bar itself holds no event, like the whole-measure rest of
    // the row above.
    QTest::newRow("a measure rest of a pick-up")
        << onePart(measure("0", attributes(1, "3", "4") + rest(1, nullptr, 1, "").replace("<rest/>", "<rest measure=\"yes\"/>"))
                   + measure("1", note("C", 4, 3, "half", 1, "").replace("</type>", "</type><dot/>")))
        << "[anacrusis 2400]\n{T k0 3/4 len2400} | C4:2." << QString();
}

void TestMusicXmlReader::realFiles()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    TNotationScore score;
    QCOMPARE(importText(score, xml), QString());
    // This description is the yardstick for the rest of the test; the reloaded score and the
    // imported export are both compared with it.
    const QString read = describeScore(score);
    // An empty expected text means the row checks only the message. The later comparisons with the
    // description just read still run.
    if (!expected.isEmpty())
        QCOMPARE(read, expected);
    // A row without a message demands that there is none, so an import that starts to warn about
    // an ordinary file fails here.
    const QString messages = score.importMessages.join(QLatin1Char('\n'));
    if (message.isEmpty())
        QVERIFY2(messages.isEmpty(), qPrintable(messages));
    else
        QVERIFY2(messages.contains(message), qPrintable(messages));

    // the editor's open path: the file, its notation blob, the blob loaded back
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("case.musicxml"));
    {
        // The inner scope closes the file, which writes out what is still buffered, before it is
        // opened for reading.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    // Two scores are needed: the first takes the file, the second only the blob made from it.
    // Whatever the blob does not carry is missing from the second and shows in the comparison.
    TNotationScore scratch;
    QCOMPARE(TNotationDocument::openFile(scratch, file), QString());
    TNotationScore opened;
    QCOMPARE(opened.loadFromData(TNotationDocument::toBlob(scratch)), QString());
    QCOMPARE(describeScore(opened), read);

    // the export is valid and reads back the same
    const QString exported = dir.filePath(QStringLiteral("export.musicxml"));
    QCOMPARE(opened.exportMusicXmlFile(exported), QString());
    // Without the schema the test only warns and goes on, since reading the export back below does
    // not depend on it.
    if (musicXmlSchemaMissing().isEmpty()) {
        const QString invalid = musicXmlSchemaErrors({exported});
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
    } else {
        qWarning("%s", qPrintable(musicXmlSchemaMissing()));
    }
    TNotationScore back;
    QCOMPARE(back.importMusicXmlFile(exported), QString());
    QCOMPARE(describeScore(back), read);
}

void TestMusicXmlReader::staves_data()
{
    QTest::addColumn<int>("staves");
    QTest::addColumn<bool>("braced");
    // Each staff becomes a part of its own. Only the pair gets a brace.
    QTest::newRow("two") << 2 << true;
    QTest::newRow("three") << 3 << false;
}

void TestMusicXmlReader::staves()
{
    QFETCH(int, staves);
    QFETCH(bool, braced);
    TNotationScore score;
    // Only the second staff has a clef in the file, so the first must come out with the treble
    // clef by default and must not take over the bass clef.
    QCOMPARE(importText(score, onePart("<measure number=\"1\"><attributes><staves>" + QByteArray::number(staves)
                                       + "</staves><clef number=\"2\"><sign>F</sign><line>4</line></clef>"
                                         "</attributes></measure>")),
             QString());
    QCOMPARE(score.partCount(), staves);
    QCOMPARE(score.partAt(0)->hasBrace, braced);
    QCOMPARE(score.partAt(1)->measureAt(0)->clefType, int(NotationClef::Bass));
    QCOMPARE(score.partAt(0)->measureAt(0)->clefType, int(NotationClef::Treble));
}

void TestMusicXmlReader::instrumentNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Groups in brackets at the end are cut off one after the other, along with the spaces around
    // the name.
    QTest::newRow("two groups") << QStringLiteral(" Flute (a) (b) ") << QStringLiteral("Flute");
    // A closing bracket without an opening one is part of the name and stays.
    QTest::newRow("lone closing") << QStringLiteral("Oboe)") << QStringLiteral("Oboe)");
    QTest::newRow("plain") << QStringLiteral("Bassoon") << QStringLiteral("Bassoon");
}

void TestMusicXmlReader::instrumentNames()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TMusicXmlReader::plainInstrumentName(text), expected);
}

void TestMusicXmlReader::tempo_data()
{
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<QByteArray>("metronome");
    QTest::addColumn<int>("tempo");
    // The score's tempo counts beats of the metre, not quarters. In 6/4 the beat is a dotted half,
    // three quarters long, so 180 quarters a minute are 180 / 3 = 60 beats.
    QTest::newRow("180 quarters in 6/4") << QByteArray("<beats>6</beats><beat-type>4</beat-type>")
                                         << QByteArray("<beat-unit>quarter</beat-unit><per-minute>180</per-minute>") << 60;
    // The beat of 6/8 is a dotted quarter, 1.5 quarters long: 180 / 1.5 = 120.
    QTest::newRow("180 quarters in 6/8") << QByteArray("<beats>6</beats><beat-type>8</beat-type>")
                                         << QByteArray("<beat-unit>quarter</beat-unit><per-minute>180</per-minute>") << 120;
    // The mark's unit is already the beat of the metre, so the number is taken as it stands.
    QTest::newRow("dotted quarter 60 in 6/8")
        << QByteArray("<beats>6</beats><beat-type>8</beat-type>")
        << QByteArray("<beat-unit>quarter</beat-unit><beat-unit-dot/><per-minute>60</per-minute>") << 60;
    QTest::newRow("half 60 in 2/2") << QByteArray("<beats>2</beats><beat-type>2</beat-type>")
                                    << QByteArray("<beat-unit>half</beat-unit><per-minute>60</per-minute>") << 60;
    QTest::newRow("quarter 100 in 4/4") << QByteArray("<beats>4</beats><beat-type>4</beat-type>")
                                        << QByteArray("<beat-unit>quarter</beat-unit><per-minute>100</per-minute>") << 100;
}

void TestMusicXmlReader::tempo()
{
    QFETCH(QByteArray, time);
    QFETCH(QByteArray, metronome);
    QFETCH(int, tempo);
    TNotationScore score;
    QCOMPARE(importText(score, onePart("<measure number=\"1\"><attributes><divisions>2</divisions><time>" + time
                                       + "</time></attributes><direction><direction-type><metronome>" + metronome
                                       + "</metronome></direction-type></direction></measure>")),
             QString());
    QCOMPARE(score.tempo, tempo);
}

void TestMusicXmlReader::tempoOfTheOpening_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("tempo");
    // A printed metronome mark, without a playback tempo.
    const auto mark = [](int perMinute) {
        return "<direction><direction-type><metronome><beat-unit>quarter</beat-unit><per-minute>"
            + QByteArray::number(perMinute) + "</per-minute></metronome></direction-type></direction>";
    };
    // Words with a playback tempo and no metronome mark, as encoders write "Allegro" or "rit.".
    const auto sound = [](int tempo, const QByteArray& words = "Allegro") {
        return "<direction><direction-type><words>" + words + "</words></direction-type><sound tempo=\""
            + QByteArray::number(tempo) + "\"/></direction>";
    };
    const QByteArray a44 = attributes(1, "4", "4");
    const QByteArray whole = note("C", 4, 4, "whole");
    QTest::newRow("a slower section later keeps the opening tempo")
        << onePart(measure("1", a44 + mark(120) + whole) + measure("2", mark(60) + whole)) << 120;
    // Parts follow each other in the file, so the 60 in bar 2 of the first part is read before the
    // 132 in bar 1 of the second. What counts is the earlier bar, not the earlier place in the
    // file.
    QTest::newRow("a mark in the second part's first bar counts before one later in the first part")
        << partwise("<part id=\"P1\">" + measure("1", a44 + whole) + measure("2", mark(60) + whole) + "</part><part id=\"P2\">"
                        + measure("1", a44 + mark(132) + whole) + measure("2", whole) + "</part>",
                    "<score-part id=\"P1\"/><score-part id=\"P2\"/>")
        << 132;
    QTest::newRow("a tempo word with its playback tempo")
        << onePart(measure("1", a44 + sound(132) + whole)) << 132;
    // The sound element is put at the end of the direction, giving it both kinds of tempo at once:
    // the printed 100 wins over the 104 for playback. The replace does not touch the closing
    // direction-type tag, which reads differently before its bracket.
    QTest::newRow("the mark counts before the playback tempo")
        << onePart(measure("1", a44 + mark(100).replace("</direction>", "<sound tempo=\"104\"/></direction>") + whole))
        << 100;
    QTest::newRow("a playback tempo later keeps the opening mark")
        << onePart(measure("1", a44 + mark(100) + whole) + measure("2", sound(50, "rit.") + whole)) << 100;
}

void TestMusicXmlReader::tempoOfTheOpening()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, tempo);
    TNotationScore score;
    QCOMPARE(importText(score, xml), QString());
    QCOMPARE(score.tempo, tempo);
}

void TestMusicXmlReader::channelsSkipPercussion()
{
    // The parts name no channel, so the reader has to hand them out.
    QByteArray list;
    for (int i = 1; i <= 18; ++i)
        list += "<score-part id=\"P" + QByteArray::number(i) + "\"/>";
    TNotationScore score;
    QCOMPARE(importText(score, partwise("", list)), QString());
    QCOMPARE(score.partCount(), 18);
    QList<int> channels;
    for (int i = 0; i < 18; ++i)
        channels << score.partAt(i)->playChannel;
    // Channel 10 is left for percussion, which leaves fifteen. The first nine parts take 1 to 9,
    // the next six 11 to 16, and from the sixteenth part the count starts over at 1.
    QCOMPARE(channels, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 1, 2, 3}));
}

// Tuplet notes whose undotted length is not a whole number of divisions:
// with 30 divisions a quintuplet sixteenth lasts 6 (7.5 undotted), with 3
// divisions a triplet eighth lasts 1 (1.5 undotted).
void TestMusicXmlReader::tupletLengthsAreExact_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("value");
    // Five notes of 6 divisions are 30, one quarter. Working from the undotted 7.5 only comes out
    // right if the fraction is kept: 7.5 * 4 / 5 = 6.
    QTest::newRow("quintuplet sixteenths at 30") << 30 << 5 << 4 << 6 << QStringLiteral("16th") << 16;
    QTest::newRow("triplet eighths at 3") << 3 << 3 << 2 << 1 << QStringLiteral("eighth") << 8;
}

void TestMusicXmlReader::tupletLengthsAreExact()
{
    QFETCH(int, divisions);
    QFETCH(int, actual);
    QFETCH(int, normal);
    QFETCH(int, duration);
    QFETCH(QString, type);
    QFETCH(int, value);
    QByteArray notes;
    // Writes one complete tuplet. The notes carry no voice element, so they also rely on the
    // reader's default voice.
    for (int i = 0; i < actual; ++i)
        notes += "<note><pitch><step>C</step><octave>5</octave></pitch><duration>" + QByteArray::number(duration)
            + "</duration><type>" + type.toLatin1() + "</type><time-modification><actual-notes>"
            + QByteArray::number(actual) + "</actual-notes><normal-notes>" + QByteArray::number(normal)
            + "</normal-notes></time-modification></note>";
    const QByteArray measure = "<measure number=\"1\"><attributes><divisions>" + QByteArray::number(divisions)
        + "</divisions><time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef>"
          "</attributes>" + notes + "</measure>";
    TNotationScore score;
    QCOMPARE(importText(score, onePart(measure)), QString());
    const TNotationVoice* v = score.partAt(0)->measureAt(0)->voiceAt(0);
    // The voice must hold the tuplet's notes and nothing else, so a lost note or a spacer put in
    // between them shows in the count.
    QCOMPARE(v->count(), actual);
    QCOMPARE(v->event(0)->duration, value);
}

void TestMusicXmlReader::partNameDisplay()
{
    TNotationScore score;
    // The display name replaces the part name, and the accidental text in it is left out: "Violin"
    // and not "Violin flat".
    const QByteArray list = "<score-part id=\"P1\"><part-name>Part 1</part-name><part-name-display>"
                            "<display-text>Violin</display-text><accidental-text>flat</accidental-text>"
                            "</part-name-display></score-part>"
                            "<score-part id=\"P2\"><part-name>Cello</part-name><part-name-display>"
                            "<display-text>Cello</display-text></part-name-display></score-part>";
    QCOMPARE(importText(score, partwise("", list)), QString());
    QCOMPARE(score.partAt(0)->partName, QStringLiteral("Violin"));
    QCOMPARE(score.partAt(1)->partName, QStringLiteral("Cello"));
}

// A drum part's notes sound the MIDI note its midi-unpitched number names,
// counted from 1, whatever their display step: 40 is note 39, D#2 (hand
// clap), 43 is 42, F#2 (closed hi-hat).
void TestMusicXmlReader::drumNotesFromMidiUnpitched()
{
    TNotationScore score;
    const QByteArray list = "<score-part id=\"P1\"><part-name>Drums</part-name>"
                            "<score-instrument id=\"P1-I39\"><instrument-name>Hand Clap</instrument-name></score-instrument>"
                            "<score-instrument id=\"P1-I42\"><instrument-name>Hi-Hat</instrument-name></score-instrument>"
                            "<midi-instrument id=\"P1-I39\"><midi-channel>10</midi-channel><midi-unpitched>40"
                            "</midi-unpitched></midi-instrument>"
                            "<midi-instrument id=\"P1-I42\"><midi-channel>10</midi-channel><midi-unpitched>43"
                            "</midi-unpitched></midi-instrument></score-part>";
    // The display steps are chosen so that they differ from the sounding keys: E4 for key 39 and
    // G5 for key 42. The third note names no instrument, and with two in the part there is none to
    // assume.
    const QByteArray drum = "<note><unpitched><display-step>E</display-step><display-octave>4</display-octave>"
                            "</unpitched><duration>2</duration><instrument id=\"P1-I39\"/><type>half</type></note>"
                            "<note><unpitched><display-step>G</display-step><display-octave>5</display-octave>"
                            "</unpitched><duration>1</duration><instrument id=\"P1-I42\"/><type>quarter</type></note>"
                            "<note><unpitched><display-step>C</display-step><display-octave>5</display-octave>"
                            "</unpitched><duration>1</duration><type>quarter</type></note>";
    const QByteArray part = "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
                            "<time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>percussion</sign>"
                            "<line>2</line></clef><staff-details><staff-lines>1</staff-lines></staff-details>"
                            "</attributes>" + drum + "</measure></part>";
    QCOMPARE(importText(score, partwise(part, list)), QString());
    QCOMPARE(score.partAt(0)->playChannel, 10);
    QCOMPARE(score.partAt(0)->playInstrument, 0);
    const TNotationVoice* v = score.partAt(0)->measureAt(0)->voiceAt(0);
    QCOMPARE(v->count(), 3);
    // Each drum stands where it is written and sounds its instrument's key.
    const auto written = [&](int i) {
        // The octave in the score is one higher than in MusicXML, hence the 1 taken off before
        // comparing with the step in the file.
        const TNotationNote* n = v->event(i)->note(0);
        return noteNameToText(n->name) + QString::number(n->octave - 1);
    };
    QCOMPARE(written(0), QStringLiteral("E4"));
    QCOMPARE(v->event(0)->toPlayNote(0).noteNum, 39);
    QCOMPARE(written(1), QStringLiteral("G5"));
    QCOMPARE(v->event(1)->toPlayNote(0).noteNum, 42);
    // without an instrument, in a part of two, the display step stands and sounds
    QCOMPARE(written(2), QStringLiteral("C5"));
    // A drum key of -1 means the note has none of its own, so it plays its written pitch: C5 is
    // MIDI note 72.
    QCOMPARE(v->event(2)->note(0)->drumKey, -1);
    QCOMPARE(v->event(2)->toPlayNote(0).noteNum, 72);

    // A part of one drum needs no instrument on its notes.
    const QByteArray snare = "<score-part id=\"P1\"><part-name>Snare</part-name>"
                             "<score-instrument id=\"P1-I39\"><instrument-name>Snare</instrument-name></score-instrument>"
                             "<midi-instrument id=\"P1-I39\"><midi-channel>10</midi-channel><midi-unpitched>39"
                             "</midi-unpitched></midi-instrument></score-part>";
    const QByteArray plain = "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
                             "<time><beats>1</beats><beat-type>4</beat-type></time><clef><sign>percussion</sign>"
                             "<line>2</line></clef></attributes><note><unpitched><display-step>C</display-step>"
                             "<display-octave>5</display-octave></unpitched><duration>1</duration><type>quarter</type>"
                             "</note></measure></part>";
    // With a single instrument the note needs no reference to it: 39 counted from 1 is key 38, not
    // the 72 of the written C5. This file also gives no number of staff lines, so the usual five
    // apply.
    TNotationScore one;
    QCOMPARE(importText(one, partwise(plain, snare)), QString());
    QCOMPARE(one.partAt(0)->measureAt(0)->staffLines, 5);
    QCOMPARE(one.partAt(0)->measureAt(0)->voiceAt(0)->event(0)->toPlayNote(0).noteNum, 38);
}

// Drums stand where their file writes them, with its noteheads and no accidentals, on a staff of
// five lines in the bass or the percussion clef.
void TestMusicXmlReader::drumsDrawnAsWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("notes");
    // Line positions count half spaces down from the middle line, in fives; the staff lies from
    // -20 to 20.
    QTest::newRow("bass clef, heads above the staff") << "drums-written"
        << QStringList{"-25 diamond", "-25 x", "-5 normal", "-25 x", "-25 x", "-25 x", "-25 x", "-5 normal",
                       "-25 x", "-25 x", "15 normal", "15 normal"};
    // An open head is read from the file apart from its shape, and both are listed in the expected
    // text. A5 lies six steps above the middle line B4, so its position is 6 * -5 = -30.
    QTest::newRow("open and filled heads as written") << "crash-open"
        << QStringList{"-30 diamond open", "-25 x", "-5 normal", "-30 diamond open"};
    // The positions run through the first voice and then the second, which is why the two bass
    // drums on F4, three steps below the middle line at 15, come last.
    QTest::newRow("percussion clef, by a peer") << "peers/drumset"
        << QStringList{"-25 x", "-30 x", "-25 x", "-5 normal", "-25 x", "-25 x", "-25 x", "-25 x", "-5 normal",
                       "-25 x", "-15 x", "15 normal", "15 normal"};
}

void TestMusicXmlReader::drumsDrawnAsWritten()
{
    QFETCH(QString, file);
    QFETCH(QStringList, notes);
    TNotationScore score;
    QCOMPARE(score.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/") + file
                                      + QStringLiteral(".musicxml")),
             QString());
    // The layout needs the size of the view, so it must be set before rendering. Line positions
    // and glyphs are read only afterwards.
    score.viewWidth = 1200;
    score.viewHeight = 800;
    renderScore(score);
    const TNotationMeasure* m = score.partAt(0)->measureAt(0);
    QCOMPARE(m->staffLines, 5);
    QStringList drawn;
    // Only the first measure is checked. The list is in voice order, not in order of time, and the
    // expected lists are written the same way.
    for (int v = 0; v < m->voiceCount(); ++v)
        for (int e = 0; e < m->voiceAt(v)->count(); ++e) {
            const TNotationEvent* event = m->voiceAt(v)->event(e);
            for (int n = 0; n < event->noteCount(); ++n) {
                const TNotationNote* note = event->note(n);
                drawn << QStringLiteral("%1 %2").arg(note->linePosition).arg(noteheadText(note->headShape))
                             + (note->headFill == NotationHeadFill::Open ? QStringLiteral(" open") : QString());
                // an open head has the half note's form, whatever the value
                QCOMPARE(int(note->head.glyph),
                         noteheadSlot(note->headFill == NotationHeadFill::Open ? 2 : event->duration, note->headShape));
                // Drums are shown without an accidental, even where the key they sound is a raised
                // note.
                QCOMPARE(note->accidental, int(natNone));
                // Each drum in these files has a key of its own; the -1 of a drum without one
                // would fail here.
                QVERIFY(note->drumKey >= 35);
            }
        }
    QCOMPARE(drawn, notes);
}

void TestMusicXmlReader::notesAndVoices()
{
    TNotationScore score;
    // The grace note is given a duration on purpose. It still takes no time and adds no event, so
    // the chord and the G after it fill the bar as two halves.
    const QByteArray measure = "<measure number=\"1\">" + attributes44
        + note("C", 4, 2, "half") + "<note><chord/><pitch><step>E</step><alter>-1</alter><octave>4</octave></pitch>"
          "<duration>2</duration><voice>1</voice><type>half</type><accidental>flat</accidental></note>"
        + note("G", 4, 2, "half", 1, "<grace/>") + note("G", 4, 2, "half")
        + "<backup><duration>4</duration></backup>"
          "<note><rest/><duration>4</duration><voice>2</voice><type>whole</type></note></measure>";
    QCOMPARE(importText(score, onePart(measure)), QString());
    const TNotationMeasure* m = score.partAt(0)->measureAt(0);
    QCOMPARE(m->voiceCount(), 1); // the rest-only voice is dropped
    const TNotationVoice* v1 = m->voiceAt(0);
    QCOMPARE(v1->count(), 2);
    QCOMPARE(v1->event(0)->duration, 2);
    QCOMPARE(v1->event(0)->noteCount(), 2);
    // C4 in the file is octave 5 in the score.
    QCOMPARE(v1->event(0)->note(0)->octave, 5);
    // Names count five to a letter, from double flat to double sharp, with C at 2 and E at 12, so
    // 11 is E flat.
    QCOMPARE(v1->event(0)->note(1)->name, 11);
    QCOMPARE(v1->event(0)->note(1)->accidental, int(natFlat));

    TNotationScore two;
    const QByteArray twoVoices = "<measure number=\"1\">" + attributes44 + note("C", 5, 4, "whole")
        + "<backup><duration>4</duration></backup>" + note("C", 4, 4, "whole", 2) + "</measure>";
    QCOMPARE(importText(two, onePart(twoVoices)), QString());
    const TNotationMeasure* tm = two.partAt(0)->measureAt(0);
    QCOMPARE(tm->voiceCount(), 2);
    // With two voices on a staff the stems point apart: the first voice gets direction 2 and the
    // second 1.
    QCOMPARE(tm->voiceAt(0)->stemDirection, 2);
    QCOMPARE(tm->voiceAt(1)->stemDirection, 1);

    TNotationScore rests;
    const QByteArray restMeasure = "<measure number=\"1\">" + attributes44
        + "<note><rest><display-step>E</display-step><display-octave>5</display-octave></rest><duration>1</duration>"
          "<type>quarter</type></note>"
          "<note><rest><display-step>B</display-step><display-octave>4</display-octave></rest><duration>1</duration>"
          "<type>quarter</type></note>"
          "<note print-object=\"no\"><pitch><step>C</step><octave>4</octave></pitch><duration>2</duration>"
          "<type>half</type></note></measure>";
    QCOMPARE(importText(rests, onePart(restMeasure)), QString());
    const TNotationVoice* rv = rests.partAt(0)->measureAt(0)->voiceAt(0);
    // A rest written on E5, above the middle line of the treble clef, takes direction 2 like the
    // upper voice. One written on B4, the middle line itself, stays at 0.
    QCOMPARE(rv->event(0)->stemDirection, 2);
    QCOMPARE(rv->event(1)->stemDirection, 0);
    // printed or not, a note sounds; unprinted, it draws nothing
    QVERIFY(!rv->event(2)->rest);
    QCOMPARE(rv->event(2)->noteCount(), 0);
    QCOMPARE(rv->event(2)->soundingNoteCount(), 1);
    QCOMPARE(rv->event(2)->duration, 2);
}

void TestMusicXmlReader::voiceOneOnSecondStaff()
{
    TNotationScore score;
    // Both staves use the voice number 1, so voices have to be told apart by staff as well. If the
    // number alone counted, the C3 would end up in the first part.
    const QByteArray measure = "<measure number=\"1\"><attributes><divisions>1</divisions><staves>2</staves>"
                               "<clef number=\"2\"><sign>F</sign><line>4</line></clef></attributes>"
        + note("E", 4, 4, "whole", 1, "") .replace("</type>", "</type><staff>1</staff>")
        + "<backup><duration>4</duration></backup>"
        + note("C", 3, 4, "whole", 1, "").replace("</type>", "</type><staff>2</staff>") + "</measure>";
    QCOMPARE(importText(score, onePart(measure)), QString());
    QCOMPARE(score.partCount(), 2);
    QCOMPARE(score.partAt(0)->measureAt(0)->voiceAt(0)->count(), 1);
    QCOMPARE(score.partAt(0)->measureAt(0)->voiceAt(0)->event(0)->note(0)->name, 12);
    QCOMPARE(score.partAt(1)->measureAt(0)->voiceAt(0)->count(), 1);
    // Octave 4 here is the C3 of the file, so the note stands on the second staff and not on the
    // first.
    QCOMPARE(score.partAt(1)->measureAt(0)->voiceAt(0)->event(0)->note(0)->octave, 4);
}

void TestMusicXmlReader::partialBackupStartsVoiceWithSpacer()
{
    TNotationScore score;
    // Two halves reach the end of the bar and the backup returns to its middle, so the second
    // voice starts on the third beat.
    const QByteArray measure = "<measure number=\"1\">" + attributes44 + note("C", 5, 2, "half")
        + note("D", 5, 2, "half") + "<backup><duration>2</duration></backup>" + note("C", 4, 2, "half", 2)
        + "</measure>";
    QCOMPARE(importText(score, onePart(measure)), QString());
    const TNotationVoice* v2 = score.partAt(0)->measureAt(0)->voiceAt(1);
    QCOMPARE(v2->count(), 2);
    // The event is neither a note nor a rest: it only holds the time before the voice enters, so
    // nothing is drawn for it.
    QCOMPARE(v2->event(0)->noteCount(), 0);
    QVERIFY(!v2->event(0)->rest);
    QCOMPARE(v2->event(1)->note(0)->name, 2);

    // a backup into the middle of an event: the new voice starts with a spacer of its own
    TNotationScore middle;
    // Here the first voice has no event that starts on the third beat. The spacer of the second
    // voice must come from its own length, a half, and not from the events of the first.
    const QByteArray inside = "<measure number=\"1\">" + attributes44 + note("C", 5, 4, "whole")
        + "<backup><duration>2</duration></backup>" + note("C", 4, 2, "half", 2) + "</measure>";
    QCOMPARE(importText(middle, onePart(inside)), QString());
    QCOMPARE(describeScore(middle), QStringLiteral("{T k0 4/4} C5:1 & s:2 C4:2"));
}

void TestMusicXmlReader::pickUpAndCompensatingBar()
{
    TNotationScore score;
    QCOMPARE(importText(score, onePart("<measure number=\"0\">" + attributes44 + note("G", 4, 1, "quarter")
                                       + "</measure><measure number=\"1\">" + note("C", 5, 4, "whole")
                                       + "</measure><measure number=\"2\">" + note("C", 5, 2, "half")
                                       + note("B", 4, 1, "quarter") + "</measure>")),
             QString());
    QCOMPARE(score.barCount(), 3);
    // One quarter is 2400 ticks, shorter than the 9600 of the 4/4 bar, which makes the first bar a
    // pick-up.
    QCOMPARE(score.barAt(0)->irregularLength, 2400);
    QCOMPARE(score.anacrusisLength, 2400);
    // The last bar holds three quarters. Together with the pick-up that is 7200 + 2400 = 9600, one
    // full bar, and so it counts as making up for the pick-up.
    QVERIFY(score.anacrusisCompensating);
}

void TestMusicXmlReader::roundTrip()
{
    TNotationScore score;
    score.tempo = 60;
    score.tonality = 2;
    TNotationPart* part = score.insertPart(-1);
    part->partName = QStringLiteral("Violin");
    // Bar and measure both hold the time signature and get the same one here, as a measure that
    // differs from its bar is in a metre of its own.
    for (int i = 0; i < 2; ++i) {
        score.insertBar(-1)->timeSignature = TTimeSigClass::ts68;
        TNotationMeasure* m = part->insertMeasure(-1);
        m->timeSignature = TTimeSigClass::ts68;
        m->keyCount = 1;
        m->keyKind = 1;
    }
    // Two dotted quarters fill the 6/8 bar. The second is an E tied over the bar line to the E
    // that opens the next measure.
    TNotationVoice* v = part->measureAt(0)->addVoice(0);
    v->appendEvent(4, 1)->addNote(31, 5, false);
    v->appendEvent(4, 1)->addNote(12, 5, true);
    TNotationVoice* w = part->measureAt(1)->addVoice(0);
    // A dotted quarter, an eighth, an eighth rest and an eighth: 3 + 1 + 1 + 1 = 6 eighths.
    w->appendEvent(4, 1)->addNote(12, 5, false);
    w->appendEvent(8)->addNote(2, 6, false);
    w->appendEvent(8, 0, true);
    w->appendEvent(8)->addNote(22, 4, false);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a scope of its own, so it is finished before the buffer is read.
        TMusicXmlWriter writer(&buffer);
        writer.write(&score);
    }
    TNotationScore back;
    QCOMPARE(importText(back, buffer.data()), QString());
    QCOMPARE(back.partCount(), 1);
    QCOMPARE(back.barCount(), 2);
    QCOMPARE(back.tempo, 60);
    QCOMPARE(back.tonality, 2);
    QCOMPARE(back.barAt(0)->timeSignature, int(TTimeSigClass::ts68));
    const TNotationPart* bp = back.partAt(0);
    QCOMPARE(bp->partName, QStringLiteral("Violin"));
    QCOMPARE(bp->measureAt(0)->keyCount, 1);
    QCOMPARE(bp->measureAt(0)->keyKind, 1);
    for (int m = 0; m < 2; ++m) {
        const TNotationVoice* a = part->measureAt(m)->voiceAt(0);
        const TNotationVoice* b = bp->measureAt(m)->voiceAt(0);
        QCOMPARE(b->count(), a->count());
        for (int e = 0; e < a->count(); ++e) {
            QCOMPARE(b->event(e)->duration, a->event(e)->duration);
            QCOMPARE(b->event(e)->dotCount, a->event(e)->dotCount);
            QCOMPARE(b->event(e)->rest, a->event(e)->rest);
            QCOMPARE(b->event(e)->noteCount(), a->event(e)->noteCount());
            // The rest has no note to compare; asking for its first one would reach past the end.
            if (a->event(e)->noteCount() > 0) {
                QCOMPARE(b->event(e)->note(0)->name, a->event(e)->note(0)->name);
                QCOMPARE(b->event(e)->note(0)->octave, a->event(e)->note(0)->octave);
                QCOMPARE(b->event(e)->note(0)->tied, a->event(e)->note(0)->tied);
            }
        }
    }
}

void TestMusicXmlReader::documentLoaderRoutesMusicXml()
{
    TNotationScore score;
    QString top;
    // The general loader gets the plain MusicXML text here and not a notation blob, and has to
    // tell the two apart by the content.
    QCOMPARE(score.loadFromData(onePart("<measure number=\"1\">" + attributes44 + note("A", 4, 4, "whole")
                                        + "</measure>"),
                                &top),
             QString());
    QCOMPARE(score.partCount(), 1);
    // 27 is A in the numbering that counts five to a letter from C at 2.
    QCOMPARE(score.partAt(0)->measureAt(0)->voiceAt(0)->event(0)->note(0)->name, 27);
}

void TestMusicXmlReader::fixtures()
{
    // A file that cannot be opened gives a text that is not empty, so the comparison with an empty
    // error fails and names the cause.
    auto load = [](TNotationScore& score, const char* name) {
        QFile f(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/") + QLatin1String(name));
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("missing fixture");
        return importText(score, f.readAll());
    };
    // Piano on two staves, two voices each, voice 1 reused on staff 2.
    TNotationScore piano;
    QCOMPARE(load(piano, "piano.musicxml"), QString());
    QCOMPARE(piano.partCount(), 2);
    QCOMPARE(piano.barCount(), 2);
    QVERIFY(piano.partAt(0)->hasBrace);
    QCOMPARE(piano.partAt(0)->keyCount, 1);
    QCOMPARE(piano.partAt(1)->measureAt(0)->clefType, int(NotationClef::Bass));
    QCOMPARE(piano.partAt(0)->measureAt(0)->voiceCount(), 2);
    QCOMPARE(piano.partAt(1)->measureAt(0)->voiceCount(), 2);
    // The first voice of the lower staff has the same number as that of the upper one in the file.
    // Octave 4, which is 3 in MusicXML, shows that its notes were kept on their own staff.
    QCOMPARE(piano.partAt(1)->measureAt(0)->voiceAt(0)->event(0)->note(0)->octave, 4);
    QCOMPARE(piano.partAt(1)->measureAt(0)->voiceAt(1)->count(), 2);
    QCOMPARE(piano.partAt(0)->measureAt(0)->voiceAt(0)->event(1)->note(0)->name, 31);
    QCOMPARE(piano.partAt(1)->measureAt(1)->voiceAt(0)->event(0)->note(0)->octave, 3);

    // Tuplets, a grace note, chords, a tie across the bar line, key and time changes, repeats, endings, lyrics.
    TNotationScore rhythms;
    QCOMPARE(load(rhythms, "rhythms.musicxml"), QString());
    QCOMPARE(rhythms.barCount(), 3);
    const TNotationMeasure* first = rhythms.partAt(0)->measureAt(0);
    QCOMPARE(first->timeSignature, int(TTimeSigClass::tsC));
    const TNotationVoice* v = first->voiceAt(0);
    // Three triplet notes, five quintuplet notes and one chord make nine events, so the quintuplet
    // starts at index 3 and the chord is at index 8. The grace note is not among them.
    QCOMPARE(v->count(), 9);
    QCOMPARE(v->event(0)->tupletLeft, 3);
    QCOMPARE(v->event(0)->tupletRight, 2);
    QCOMPARE(v->event(3)->tupletLeft, 5);
    QCOMPARE(v->event(3)->duration, 16);
    QCOMPARE(v->event(8)->noteCount(), 3);
    QVERIFY(v->event(8)->note(2)->tied);
    const TNotationMeasure* second = rhythms.partAt(0)->measureAt(1);
    QCOMPARE(second->timeSignature, int(TTimeSigClass::ts34));
    QCOMPARE(second->keyCount, 3);
    QCOMPARE(second->keyKind, 1);
    QCOMPARE(second->voiceAt(0)->event(1)->dotCount, 1);
    QCOMPARE(rhythms.tonality, 2);

    // A pick-up with its compensating last bar, dotted-quarter metronome in 6/8, unpitched percussion.
    TNotationScore pickup;
    QCOMPARE(load(pickup, "pickup68.musicxml"), QString());
    QCOMPARE(pickup.partCount(), 2);
    QCOMPARE(pickup.tempo, 80);
    // The pick-up is one eighth, half of the 2400 ticks of a quarter.
    QCOMPARE(pickup.anacrusisLength, 1200);
    QVERIFY(pickup.anacrusisCompensating);
    QCOMPARE(pickup.partAt(1)->playChannel, 10);
    QCOMPARE(pickup.partAt(1)->playInstrument, 0);
    QCOMPARE(pickup.partAt(1)->measureAt(0)->clefType, int(NotationClef::Percussion));
    QCOMPARE(pickup.partAt(1)->measureAt(0)->staffLines, 1);
}

// Files of one trouble each: what the score holds, the notes it plays, and an import message
// where it cannot hold the file as written.
void TestMusicXmlReader::playedAndShownAsWritten_data()
{
    // The second column uses the text form of describeScore(), the third that of soundsOf():
    // start, end, pitch and channel at 256 MIDI ticks to the quarter. An empty message means that
    // the import must not give one.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QString>("message");
    QTest::newRow("pairs of sixty-fourths") << "tuplet-sixty-fourths"
        << "{T k0 2/4} C5:32/4 D5:32/4 E5:32 F5:16 G5:8 A5:32/4 G5:32/4 F5:8.. | C5:2"
        << QStringList{"0-16 72 1", "16-32 74 1", "32-64 76 1", "64-128 77 1", "128-256 79 1", "256-272 81 1",
                       "272-288 79 1", "288-512 77 1", "512-1024 72 1"}
        << "shown as the nearest value";
    // Two tuplets share their values in mirrored order. A quarter and an eighth in a triplet last
    // 171 and 85 ticks and end together on the beat at 256.
    QTest::newRow("tuplets of mixed values, one normal type given") << "tuplet-mixed-values"
        << "{T k0 3/4} A4:4/3 B4:8/3 C5:8/3 D5:4/3 E5:4 | F5:2."
        << QStringList{"0-171 69 1", "171-256 71 1", "256-342 72 1", "342-512 74 1", "512-768 76 1", "768-1536 77 1"}
        << QString();
    // The factors multiply: three in the time of two within three in the time of two is nine in
    // the time of four, so an inner eighth lasts 128 * 4 / 9 = 56.9 ticks. Three of them take the
    // place of one triplet quarter, from 171 to 341.
    QTest::newRow("a triplet inside a triplet") << "tuplet-nested"
        << "{T k0 4/4} C5:4/3 D5:8/9 E5:8/9 F5:8/9 G5:4/3 A5:2 | C6:1"
        << QStringList{"0-171 72 1", "171-228 74 1", "228-284 76 1", "284-341 77 1", "341-512 79 1", "512-1024 81 1",
                       "1024-2048 84 1"}
        << QString();
    // The missing third of the triplet becomes a spacer with the same tuplet value. A plain value
    // would not end on the bar line.
    QTest::newRow("a voice that stops inside a triplet") << "tuplet-voice-stops"
        << "{T k0 4/4} C5:4 D5:4 E5:4 F5:8/3 G5:8/3 s:8/3 & C4:1 | C5:1"
        << QStringList{"0-1024 60 1", "0-256 72 1", "256-512 74 1", "512-768 76 1", "768-854 77 1", "854-940 79 1",
                       "1024-2048 72 1"}
        << QString();
    // The tie mark stays on the first C5, but the next note is a D5, so nothing is joined: C5 ends
    // at 256, and the later C5 starts anew at 512.
    QTest::newRow("a tie to another pitch") << "tie-other-pitch"
        << "{T k0 4/4} C5~:4 D5:4 C5:2 | E5:1"
        << QStringList{"0-256 72 1", "256-512 74 1", "512-1024 72 1", "1024-2048 76 1"} << QString();
    // The tied E5 of the first voice goes on in the second, so one sound runs from 0 to 1024 with
    // no new start at 512.
    QTest::newRow("a tie into another voice") << "tie-other-voice"
        << "{T k0 4/4} E5~:2 G5:2 & C5:2 E5:2 | C5:1"
        << QStringList{"0-1024 76 1", "0-512 72 1", "512-1024 79 1", "1024-2048 72 1"} << QString();
    // The tie leaves the second voice and arrives in the only voice of the next bar. The G4 sounds
    // from 512 over the bar line at 1024 to 2048.
    QTest::newRow("a tie into another voice of the next bar") << "tie-other-voice-next-bar"
        << "{T k0 4/4} C5:1 & E4:2 G4~:2 | G4:1"
        << QStringList{"0-1024 72 1", "0-512 64 1", "512-2048 67 1"} << QString();
    QTest::newRow("drums in the bass clef") << "drums-bass-clef"
        << "{B k0 4/4} A2:4 E3:4 A2:4 E3:4"
        << QStringList{"0-256 36 10", "256-512 38 10", "512-768 36 10", "768-1024 38 10"} << QString();
    // The same quarter is written with an open diamond in bar 1 and the half with a filled one in
    // bar 2, so the fill cannot be worked out from the value and has to be kept.
    QTest::newRow("open and filled noteheads") << "crash-open"
        << "{P k0 4/4} A5(diamond,open):4 G5(x):4 C5:4 A5(diamond,open):4 | A5(diamond,filled):2 C5:2"
        << QStringList{"0-256 49 10", "256-512 42 10", "512-768 38 10", "768-1024 49 10", "1024-1536 49 10",
                       "1536-2048 38 10"}
        << QString();
    // A chord can mix printed and unprinted notes. In the second bar the two hidden halves on E4
    // are tied, so they play as one sound from 1024 to 2048.
    QTest::newRow("unprinted notes sound undrawn") << "hidden-notes"
        << "{T k0 4/4} C5:4 [D5]:4 E5+[G5]:4 [F5]+[A5]:4 | G4:1 & [E4~]:2 [E4]:2"
        << QStringList{"0-256 72 1", "256-512 74 1", "512-768 76 1", "512-768 79 1", "768-1024 77 1",
                       "768-1024 81 1", "1024-2048 64 1", "1024-2048 67 1"}
        << QString();
    // The file names no channel, but the part is recognised as drums and plays on channel 10.
    QTest::newRow("drums without a MIDI channel") << "drums-no-channel"
        << "{B k0 4/4} A2:4 E3:4 A2:4 E3:4"
        << QStringList{"0-256 36 10", "256-512 38 10", "512-768 36 10", "768-1024 38 10"} << QString();
    QTest::newRow("drums written above the bass staff") << "drums-written"
        << "{B k0 4/4} B3(diamond):8 B3(x):8 E3+B3(x):8 B3(x):8 B3(x):8 B3(x):8 E3+B3(x):8 B3(x):8 & A2:4 r:4 A2:4 r:4"
           " | B3(x):4 B3(x):4 B3(x):4 B3(x):4 & A2:2 A2:2" 
        << QStringList{"0-128 49 10", "0-256 36 10", "128-256 42 10", "256-384 38 10", "256-384 42 10", "384-512 42 10", "512-640 42 10", "512-768 36 10", "640-768 42 10", "768-896 38 10", "768-896 42 10", "896-1024 42 10", "1024-1280 42 10", "1024-1536 36 10", "1280-1536 42 10", "1536-1792 42 10", "1536-2048 36 10", "1792-2048 42 10"} << QString();
    QTest::newRow("a drum kit, by a peer") << "peers/drumset"
        << "{P k0 4/4} G5(x)+A5(x):8 G5(x):8 C5+G5(x):8 G5(x):8 G5(x):8 G5(x):8 C5+G5(x):8 E5(x):8 & F4:4 r:4 F4:4 r:4"
           " | F5(diamond):4 E5(inverted triangle):4 C5:4 C5:4 & F4:2 F4:2" 
        << QStringList{"0-128 42 10", "0-128 49 10", "0-256 36 10", "128-256 42 10", "256-384 38 10", "256-384 42 10", "384-512 42 10", "512-640 42 10", "512-768 36 10", "640-768 42 10", "768-896 38 10", "768-896 42 10", "896-1024 46 10", "1024-1280 53 10", "1024-1536 36 10", "1280-1536 56 10", "1536-1792 38 10", "1536-2048 36 10", "1792-2048 38 10"} << QString();
    // Seven sixteenths in the time of eight last 512 ticks, from 384 to 896, so each takes 73.1.
    // The spacer of an eighth then fills the bar to 1024.
    QTest::newRow("a voice stopping inside an unmarked tuplet") << "voice-open-tuplet"
        << "{T k0 4/4} E4:1 & C5:4. D5:16/7 E5:16/7 F5:16/7 G5:16/7 A5:16/7 B5:16/7 C6:16/7 s:8"
           " | E4:1 & G5:4 G5:4 G5:4 G5:4" 
        << QStringList{"0-1024 64 1", "0-384 72 1", "384-457 74 1", "457-530 76 1", "530-603 77 1", "603-677 79 1", "677-750 81 1", "750-823 83 1", "823-896 84 1", "1024-1280 79 1", "1024-2048 64 1", "1280-1536 79 1", "1536-1792 79 1", "1792-2048 79 1"} << QString();
    // The second voice ends at 496 of the 512 ticks of the 2/4 bar. The 16 that are left are
    // filled with a spacer written as a 32nd, four in the time of two, the same form a 64th note
    // gets.
    QTest::newRow("a voice a 64th short, by a peer") << "peers/short-voice"
        << "{T k0 2/4} E5:4 D5:4 & C5:4 B4:8 A4:16 G4:32 F4:32/4 s:32/4 | C5:2 & E4:8 s:4 s:8 | G5:8 F5:8 E5:4\n"
           "{B k0 2/4} C3:2 | G2:2 | C3:8 D3:8 C3:4"
        << QStringList{"0-256 72 1", "0-256 76 1", "0-512 48 2", "256-384 71 1", "256-512 74 1", "384-448 69 1", "448-480 67 1", "480-496 65 1", "512-1024 43 2", "512-1024 72 1", "512-640 64 1", "1024-1152 48 2", "1024-1152 79 1", "1152-1280 50 2", "1152-1280 77 1", "1280-1536 48 2", "1280-1536 76 1"}
        << "Measure 1: Notes of the value '64th' are shown as the nearest value the score has.";
    // Measures are counted together with the notes in them: the message gives the number left out
    // over both measures, four.
    QTest::newRow("grace notes, by a peer") << "peers/grace-notes"
        << "{T k0 3/4} C5:4 E5:4 G5:4 | F5:2 E5:4 | C5:2."
        << QStringList{"0-256 72 1", "256-512 76 1", "512-768 79 1", "768-1280 77 1", "1280-1536 76 1", "1536-2304 72 1"}
        << "Measure 1 and 1 more: 4 grace notes were left out; the score shows none.";
    // Five quarters in a 4/4 bar make it 12000 ticks long for both parts, so the lower part gets a
    // spacer of a quarter after its whole note. The next bar starts at 1280, not 1024.
    QTest::newRow("a bar fuller than its time signature") << "overfull-bar"
        << "{T k0 4/4 len12000} C5:4 D5:4 E5:4 F5:4 G5:4 | C6:1\n"
           "{B k0 4/4 len12000} C3:1 s:4 | G2:1"
        << QStringList{"0-1024 48 2", "0-256 72 1", "256-512 74 1", "512-768 76 1", "768-1024 77 1",
                       "1024-1280 79 1", "1280-2304 43 2", "1280-2304 84 1"}
        << "Measure 1: The bar holds more than its time signature; it is shown as long as its notes play.";
    // In bar 2 the upper part changes to 2/2 and lasts 1024 MIDI ticks, while the lower stays in
    // 6/8 and lasts 768. The lower part is silent from 1536 to 1792, so that both start bar 3
    // together.
    QTest::newRow("lower part in 6/8 under cut time") << "polymetre-cut"
        << "{T k0 6/8} C5:4. E5:4. | {2/2} G5:2 E5:2 | C5:1\n"
           "{B k0 6/8} C3:4. G3:4. | C3:8 E3:8 G3:8 C4:4. | C3:2."
        << QStringList{"0-384 48 2", "0-384 72 1", "384-768 55 2", "384-768 76 1", "768-1280 79 1", "768-896 48 2",
                       "896-1024 52 2", "1024-1152 55 2", "1152-1536 60 2", "1280-1792 76 1", "1792-2560 48 2",
                       "1792-2816 72 1"}
        << QString();
    // The other way round: the lower part changes to 2/2 and is now the longer one. Its G3 sounds
    // until 1792, while the upper part ends at 1536.
    QTest::newRow("cut time under 6/8") << "polymetre-lower-cut"
        << "{T k0 6/8} C5:4. E5:4. | G5:4. E5:4.\n"
           "{B k0 6/8} C3:4. G3:4. | {2/2} C3:2 G3:2"
        << QStringList{"0-384 48 2", "0-384 72 1", "384-768 55 2", "384-768 76 1", "768-1152 79 1", "768-1280 48 2",
                       "1152-1536 76 1", "1280-1792 55 2"}
        << QString();
    // Both metres last 768 MIDI ticks, so the length gives no hint that the lower part counts
    // differently; its 6/8 has to be kept for its own sake.
    QTest::newRow("6/8 under 3/4") << "polymetre-34"
        << "{T k0 3/4} C5:4 D5:4 E5:4 | F5:2.\n"
           "{B k0 6/8} C3:8 E3:8 G3:8 C4:8 G3:8 E3:8 | C3:4. G3:4."
        << QStringList{"0-128 48 2", "0-256 72 1", "128-256 52 2", "256-384 55 2", "256-512 74 1", "384-512 60 2",
                       "512-640 55 2", "512-768 76 1", "640-768 52 2", "768-1152 48 2", "768-1536 77 1",
                       "1152-1536 55 2"}
        << QString();
    // The two G4 have only the printed mark and sound twice. The A4 has a real tie and sounds
    // once, from 512 to 1024.
    QTest::newRow("a tied mark without a tie") << "tied-mark-only"
        << "{T k0 4/4} G4:4 G4:4 A4~:4 A4:4"
        << QStringList{"0-256 67 1", "256-512 67 1", "512-1024 69 1"} << QString();
}

void TestMusicXmlReader::playedAndShownAsWritten()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(QStringList, sounds);
    QFETCH(QString, message);
    const QString path = QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/") + file
        + QStringLiteral(".musicxml");
    TNotationScore score;
    QCOMPARE(score.importMusicXmlFile(path), QString());
    QCOMPARE(describeScore(score), shown);
    const QString messages = score.importMessages.join(QLatin1Char('\n'));
    if (message.isEmpty())
        QVERIFY2(messages.isEmpty(), qPrintable(messages));
    else
        QVERIFY2(messages.contains(message), qPrintable(messages));

    // Every voice lasts its measure, and the measures hold their time signature unless the notes
    // are longer: the bar's, or one the part keeps of its own.
    for (int b = 0; b < score.barCount(); ++b) {
        const TNotationBar* bar = score.barAt(b);
        // An irregular length may only make a bar longer than its time signature here: these files
        // have no pick-up, and a voice that stops early is filled with spacers.
        QVERIFY(bar->irregularLength == 0 || bar->irregularLength > bar->timeSigLength());
        for (int p = 0; p < score.partCount(); ++p) {
            const TNotationMeasure* m = score.partAt(p)->measureAt(b);
            // A measure with the time signature of its bar lasts as long as the bar, including any
            // irregular length. One in a metre of its own lasts what that metre says, for example
            // 7200 ticks of 6/8 under a 2/2 bar of 9600.
            const int length =
                m->timeSignature == bar->timeSignature ? bar->length() : timeSigBarTicks(m->effectiveTimeSig());
            QCOMPARE(m->barLength(), length);
            for (int v = 0; v < m->voiceCount(); ++v)
                QCOMPARE(m->voiceAt(v)->length(), length);
        }
    }

    // On screen, notes that start together stand in one column, and later notes further right.
    score.viewWidth = 1200;
    score.viewHeight = 800;
    renderScore(score);
    for (int b = 0; b < score.barCount(); ++b) {
        // Maps a start tick to its screen position, over the parts and voices of one bar. The map
        // is sorted by tick, and the check from left to right below depends on that.
        QMap<int, int> columns;
        for (int p = 0; p < score.partCount(); ++p) {
            const TNotationMeasure* m = score.partAt(p)->measureAt(b);
            for (int v = 0; v < m->voiceCount(); ++v)
                for (int e = 0; e < m->voiceAt(v)->count(); ++e) {
                    const TNotationEvent* event = m->voiceAt(v)->event(e);
                    // The layout must have given the event its column; the position read next
                    // would otherwise go through a null pointer.
                    QVERIFY(event->division);
                    const int x = m->x + event->division->x;
                    // The first event at a tick sets the column, and any later one at the same
                    // tick has to stand at the same place.
                    QVERIFY2(!columns.contains(event->offset) || columns.value(event->offset) == x,
                             qPrintable(QStringLiteral("bar %1 tick %2").arg(b + 1).arg(event->offset)));
                    columns.insert(event->offset, x);
                }
        }
        int before = INT_MIN;
        // The values come in order of their ticks, so each has to be larger than the one before.
        // Starting from INT_MIN lets the first column stand anywhere.
        for (int x : qAsConst(columns)) {
            QVERIFY2(x > before, qPrintable(QStringLiteral("bar %1").arg(b + 1)));
            before = x;
        }
        // A tie is drawn to the note of its pitch that starts where it ends, in any voice, in
        // the next bar when it ends with the bar.
        for (int p = 0; p < score.partCount(); ++p) {
            const TNotationMeasure* m = score.partAt(p)->measureAt(b);
            for (int v = 0; v < m->voiceCount(); ++v)
                for (int e = 0; e < m->voiceAt(v)->count(); ++e) {
                    const TNotationEvent* event = m->voiceAt(v)->event(e);
                    int end = m->voiceAt(v)->endTickOf(e);
                    const TNotationMeasure* to = m;
                    // A note that lasts to the end of its measure can only be continued at tick 0
                    // of the next one. After the last bar there is no such measure, which is why
                    // the search below tests the pointer first.
                    if (end >= m->barLength()) {
                        to = score.partAt(p)->measureAt(b + 1);
                        end = 0;
                    }
                    for (int n = 0; n < event->noteCount(); ++n) {
                        const TNotationNote* note = event->note(n);
                        // Looks through the voices of the target measure for an event that starts
                        // at the end tick and holds the same name and octave. The voice does not
                        // matter.
                        bool arrives = false;
                        for (int w = 0; to && w < to->voiceCount(); ++w)
                            for (int k = 0; k < to->voiceAt(w)->count(); ++k)
                                arrives = arrives || (to->voiceAt(w)->event(k)->offset == end
                                                      && to->voiceAt(w)->event(k)->notes.indexOfName(note->name, note->octave) >= 0);
                        // The check works both ways: a tie that arrives must have a partner, and
                        // one whose next note has another pitch, as in tie-other-pitch, must have
                        // none.
                        if (note->tied)
                            QCOMPARE(note->tiePartner != nullptr, arrives);
                    }
                }
        }
    }

    // The notes sound as written, each where the score shows it.
    TSMF smf;
    QCOMPARE(soundsOf(score, smf), sounds);
    // Compares in one direction: whatever starts to sound must have a note in the score at that
    // tick, printed or not. A note continued by a tie has no start of its own and is not looked
    // for.
    for (const TMidiEvent& e : qAsConst(smf.events))
        if (e.type == metNoteOn && e.data2() > 0)
            QVERIFY2(scoreHasNoteAt(score, e.tick, e.data1(), e.channel()),
                     qPrintable(QStringLiteral("tick %1 pitch %2").arg(e.tick).arg(e.data1())));

    // The export is valid, reads back the same and plays the same; drums stay unpitched.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString exported = dir.filePath(QStringLiteral("export.musicxml"));
    QCOMPARE(score.exportMusicXmlFile(exported), QString());
    if (musicXmlSchemaMissing().isEmpty()) {
        const QString invalid = musicXmlSchemaErrors({exported});
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
    }
    // The export has to give back the same text and the same sounds, so a detail the writer drops
    // fails in one comparison or the other.
    TNotationScore back;
    QCOMPARE(back.importMusicXmlFile(exported), QString());
    QCOMPARE(describeScore(back), shown);
    TSMF again;
    QCOMPARE(soundsOf(back, again), sounds);
    QFile text(exported);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray xml = text.readAll();
    // Sounds ending in channel 10 mark a drum file, and the first entry is enough because these
    // files hold drums or pitched parts, not both. The export must then use unpitched notes only
    // and name the drum keys, or the drums would come back as ordinary notes.
    if (sounds.first().endsWith(QLatin1String(" 10")))
        QVERIFY(xml.contains("<unpitched>") && !xml.contains("<pitch>") && xml.contains("<midi-channel>10</midi-channel>")
                && xml.contains("<midi-unpitched>"));
}

// A part in a metre of its own shows it: its time signature stands where the part writes it, and
// no other part's change is drawn on its staff.
void TestMusicXmlReader::ownMetreDrawn()
{
    auto load = [](TNotationScore& score, const char* file) {
        QCOMPARE(score.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/")
                                          + QLatin1String(file) + QStringLiteral(".musicxml")),
                 QString());
        // The size of the view has to be set first, and the flag for a drawn time signature is
        // read only after rendering.
        score.viewWidth = 1200;
        score.viewHeight = 800;
        renderScore(score);
    };
    TNotationScore cut;
    load(cut, "polymetre-cut");
    QVERIFY(cut.partAt(0)->measureAt(1)->drawTimeSig);
    // The 2/2 is drawn as the cut time sign, in the measure where the upper part changes.
    QCOMPARE(cut.partAt(0)->measureAt(1)->timeSig.timeSig, int(TTimeSigClass::tsCC));
    // The lower part stays in 6/8, so neither the change in the upper part nor the bar after it
    // may put a time signature on its staff.
    QVERIFY(!cut.partAt(1)->measureAt(1)->drawTimeSig);
    QVERIFY(!cut.partAt(1)->measureAt(2)->drawTimeSig);

    TNotationScore sixEight;
    load(sixEight, "polymetre-34");
    QCOMPARE(sixEight.partAt(1)->measureAt(0)->timeSig.timeSig, int(TTimeSigClass::ts68));
    QVERIFY(!sixEight.partAt(0)->measureAt(1)->drawTimeSig);
    QVERIFY(!sixEight.partAt(1)->measureAt(1)->drawTimeSig);
    // The signature is not drawn again in the second measure, but the part still counts in 6/8
    // there.
    QCOMPARE(sixEight.partAt(1)->measureAt(1)->effectiveTimeSig(), int(TTimeSigClass::ts68));
}

void TestMusicXmlReader::transposition_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("targetTonality");
    QTest::addColumn<int>("targetFifths");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("keyFifths");
    QTest::addColumn<QString>("error");
    const QByteArray cMajor = "<key><fifths>0</fifths><mode>major</mode></key>";
    // C5 in MusicXML is model C6.
    QTest::newRow("C into A major, down a minor third") << cMajor << 1 << 3 << 27 << 5 << 3 << QString();
    // The name 22 is G, and octave 6 is the G5 of MusicXML, a fifth above the C5 in the file. A
    // row names its target by tonality, 1 for major and 2 for minor, and by the signed number of
    // accidentals.
    QTest::newRow("C into G major, up a fifth") << cMajor << 1 << 1 << 22 << 6 << 1 << QString();
    // Tonality 0 means no target key, so note and key stay as read.
    QTest::newRow("no target") << cMajor << 0 << 0 << 2 << 6 << 0 << QString();
    // The piece is in major and the target in minor, so the reader refuses. The zeros for note and
    // key are not looked at, because the test ends after comparing the message.
    QTest::newRow("minor target, major mode")
        << cMajor << 2 << 0 << 0 << 0 << 0 << QStringLiteral("Mismatching transposition tonality expected %1, got major.");
    // The written B4 in two sharps sounds A4 in no sharps: name 27, octave 5 in the score. It has
    // no target key, so the shift comes from the transpose element alone.
    QTest::newRow("B-flat clarinet sounds a tone lower")
        << QByteArray("<key><fifths>2</fifths><mode>major</mode></key>"
                      "<transpose><diatonic>-1</diatonic><chromatic>-2</chromatic></transpose>")
        << 0 << 0 << 27 << 5 << 0 << QString();
}

void TestMusicXmlReader::transposition()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, targetTonality);
    QFETCH(int, targetFifths);
    QFETCH(int, name);
    QFETCH(int, octave);
    QFETCH(int, keyFifths);
    QFETCH(QString, error);
    // The note is C5 unless the attributes contain a transpose element, when it is swapped for B4.
    // In the other case the replace puts the same text back.
    const QByteArray xml = onePart("<measure number=\"1\"><attributes><divisions>1</divisions>" + attributes
                                   + "</attributes>" + note("C", 5, 4, "whole") + "</measure>")
                               .replace("<step>C</step><octave>5</octave>",
                                        attributes.contains("transpose") ? "<step>B</step><octave>4</octave>"
                                                                         : "<step>C</step><octave>5</octave>");
    TNotationScore score;
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    TMusicXmlReader reader(&buffer);
    // The target must be set before read(), which moves the notes while it builds the score. The
    // count goes in without its sign, and the last argument tells whether it was zero or above.
    reader.targetKey = TKey(targetTonality, qAbs(targetFifths), targetFifths >= 0);
    const QString result = reader.read(&score);
    if (!error.isEmpty()) {
        // The place marker in the expected text is filled with the name the program itself uses
        // for the target tonality, so the test does not depend on how that is spelt.
        QCOMPARE(message(result), error.arg(tonalityData().tonalityItem(targetTonality).name));
        return;
    }
    QCOMPARE(result, QString());
    const TNotationNote* n = score.partAt(0)->measureAt(0)->voiceAt(0)->event(0)->note(0);
    QCOMPARE(n->name, name);
    QCOMPARE(n->octave, octave);
    const TNotationPart* part = score.partAt(0);
    // Count and kind are joined into one signed number, the form in which the table gives the key.
    QCOMPARE(signedKeyCount(part->measureAt(0)->keyCount, part->measureAt(0)->keyKind), keyFifths);
}

// Unlike the peer tests, this program loads the music font and renders scores, so it runs with a
// full application object instead of the one without a GUI.
QTEST_MAIN(TestMusicXmlReader)
#include "tst_musicxmlreader.moc"
