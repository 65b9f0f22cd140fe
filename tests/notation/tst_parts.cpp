/*
 * Tests how a score part creates measures, spreads clefs and keys over them, turns play notes into
 * bars and MIDI tracks, finds its instrument and compares itself with another part. A typical test
 * builds a part from play notes, play strings or single events, runs one operation and reads the
 * resulting fields. Note names are numbers from 0 to 34, five to a letter, so 2 is C and 7 is D.
 * The instrument catalogue is one shared instance, and the two tests that load it clear it at
 * their end.
 */
#include "notation/compare.h"
#include "notation/io/musicxmlreader.h"
#include "notation/musicfont.h"
#include "notation/notenamer.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "sound/midi/smf.h"
#include "theory/playnote.h"
#include "theory/playtrack.h"
#include "timesigfixture.h"

#include <QBuffer>
#include <QtTest>

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/instruments.h"

namespace {

// Letter names, as a namer of the courses would give syllables.
class TLetterNamer : public INotationNoteNamer {
public:
    bool shows = true;
    bool separate = false;
    bool reverse = false;
    int rebuilds = 0;
    bool showsNames() const override { return shows; }
    void rebuild() override { ++rebuilds; }
    QString noteName(int name, int) const override
    {
        // Five numbers share a letter: 2 / 5 = 0 gives C, 12 / 5 = 2 gives E and 22 / 5 = 4 gives
        // G. Numbers outside 0 to 34 give an empty name.
        return name >= 0 && name < 35 ? QString(QLatin1Char("CDEFGAB"[name / 5])) : QString();
    }
    bool separators() const override { return separate; }
    bool reverseOrder() const override { return reverse; }
};

} // namespace

class TestParts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void clefSetsLinesAndChannel_data();
    void clefSetsLinesAndChannel();
    void newMeasureCarriesSettings();
    void keyCopyFlag();
    void displayName();
    void playNotesWithoutTimeSignature();
    void playNotesSplitIntoBars();
    void tripletFromPlayNotes();
    void noteNameLabels_data();
    void noteNameLabels();
    void measureClef();
    void percussion();
    void groupingTemplate_data();
    void groupingTemplate();
    void playNotesIntoScoreBars();
    void resolveInstrument_data();
    void resolveInstrument();
    void resolveInstrumentFromTheCatalogue();
    void transposingInstrumentsSoundAtConcertPitch();
    void shortVoicePlaysNextBarOnTime_data();
    void shortVoicePlaysNextBarOnTime();
    void compareParts_data();
    void compareParts();
    void compareHighlights();
};

void TestParts::clefSetsLinesAndChannel_data()
{
    QTest::addColumn<int>("startChannel");
    QTest::addColumn<QList<int>>("clefs");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("program");
    // A percussion clef moves the part to one line and channel 10. The bass clef after it brings
    // back five lines and channel 1, while a part on channel 5 keeps its channel through both
    // pitched clefs.
    QTest::newRow("percussion") << 1 << QList<int>{NotationClef::Percussion} << 1 << 10 << 1;
    QTest::newRow("percussion then bass") << 1 << QList<int>{NotationClef::Percussion, NotationClef::Bass} << 5 << 1 << 1;
    QTest::newRow("channel 5 kept") << 5 << QList<int>{NotationClef::Bass, NotationClef::Treble} << 5 << 5 << 1;
    QTest::newRow("no clef") << 1 << QList<int>{NotationClef::None} << 0 << 1 << 1;
    // a drum kit plays each note as its own drum, whatever its clef
    QTest::newRow("drum kit in the bass clef") << 10 << QList<int>{NotationClef::Bass} << 5 << 10 << 0;
    QTest::newRow("drum kit from percussion to treble")
        << 10 << QList<int>{NotationClef::Percussion, NotationClef::Treble} << 5 << 10 << 0;
}

void TestParts::clefSetsLinesAndChannel()
{
    QFETCH(int, startChannel);
    QFETCH(QList<int>, clefs);
    TNotationPart part;
    part.playChannel = startChannel;
    // The program must be set before the clefs: with program 0, channel 10 belongs to a drum kit
    // and stays, but with program 1 it came from the percussion clef and is given up again.
    QFETCH(int, program);
    part.playInstrument = program;
    for (int c : clefs)
        part.setClef(c);
    QTEST(part.staffLines, "lines");
    QTEST(part.playChannel, "channel");
}

void TestParts::newMeasureCarriesSettings()
{
    TNotationPart part;
    part.setClef(NotationClef::Bass);
    part.keyCount = 2;
    part.keyKind = 0;
    part.partGroup = 3;
    part.setStemDirection(1, nsdDown);
    part.setEventColour(1, Qt::red);
    // measure() can extend the part by one at its end: 1 is refused while the part is empty, 0
    // creates the first measure, and 5 is refused when there is one. The settings are made
    // beforehand because the new measure copies them when it is created.
    QCOMPARE(part.measure(1), nullptr);
    TNotationMeasure* m = part.measure(0);
    QVERIFY(m);
    QCOMPARE(m->clefType, int(NotationClef::Bass));
    QCOMPARE(m->keyCount, 2);
    QCOMPARE(m->partGroupNumber, 3);
    QCOMPARE(m->stemDirections.dirs[1], int(nsdDown));
    QCOMPARE(m->voice(1)->eventColour, QColor(Qt::red));
    QCOMPARE(part.count(), 1);
    QCOMPARE(part.measure(5), nullptr);
    QCOMPARE(part.measureAt(-1), nullptr);
    QVERIFY(!part.removeMeasure(3));
    QCOMPARE(part.count(), 1);
}

void TestParts::keyCopyFlag()
{
    TNotationPart part;
    for (int i = 0; i < 4; ++i)
        part.measure(i);
    const TNotationKey twoSharps = makeKey(2, 0);
    // Index -1 sets the key for the whole part: measure 0 holds it as its own and measure 3 as a
    // copy. Setting the same key again on measure 3 keeps the copy flag, and a different key
    // clears it.
    part.setKey(twoSharps, -1);
    QVERIFY(!part.measureAt(0)->keyCopied);
    QVERIFY(part.measureAt(3)->keyCopied);
    part.setKey(twoSharps, 3);
    QVERIFY(part.measureAt(3)->keyCopied);
    part.setKey(makeKey(1, 1), 3);
    QVERIFY(!part.measureAt(3)->keyCopied);
    QCOMPARE(part.measureAt(3)->keyCount, 1);
}

void TestParts::displayName()
{
    TNotationPart part;
    QCOMPARE(part.displayName(2), QStringLiteral("3"));
    part.partName = QStringLiteral("Flute");
    QCOMPARE(part.displayName(2), QStringLiteral("Flute"));
}

void TestParts::playNotesWithoutTimeSignature()
{
    TMidiPlayNoteList notes;
    for (int i = 0; i < 6; ++i) {
        TMidiPlayNote n;
        n.set(2, 5, 4);
        notes << n;
    }
    TNotationPart part;
    // With 35 given for the time signature no bar is closed: six quarters, more than a 4/4 bar
    // holds, stay in one measure.
    part.setPlayNotesInTime(notes, 35, 0, nsdUp, true);
    QCOMPARE(part.count(), 1);
    QCOMPARE(part.measureAt(0)->voiceAt(0)->count(), 6);
}

void TestParts::playNotesSplitIntoBars()
{
    TMidiPlayNoteList notes;
    for (int i = 0; i < 6; ++i) {
        TMidiPlayNote n;
        // The names cycle through 2, 7 and 12, which are C, D and E. Six quarters in 4/4 put four
        // in the first bar and two in the next.
        n.set(2 + 5 * (i % 3), 5, 4);
        notes << n;
    }
    TNotationPart part;
    part.setPlayNotesInTime(notes, TTimeSigClass::ts44, 0, nsdUp, true);
    QCOMPARE(part.count(), 2);
    QCOMPARE(part.measureAt(0)->voiceAt(0)->count(), 4);
    QCOMPARE(part.measureAt(1)->voiceAt(0)->count(), 2);
    TMidiPlayNoteList back;
    part.getPlayNotes(back, 0);
    QCOMPARE(back.size(), 6);
}

void TestParts::tripletFromPlayNotes()
{
    TMidiPlayNoteList notes;
    const TDuration::NotationPosition pos[3] = {TDuration::npStart, TDuration::npMiddle, TDuration::npEnd};
    for (int i = 0; i < 3; ++i) {
        TMidiPlayNote n;
        // Three eighths in the time of two share one quarter. A quarter is 2400 ticks, so each of
        // them takes 800 and the note after them starts at 3 * 800 = 2400. Without the ratio it
        // would start at 3 * 1200 = 3600.
        n.set(2, 5, 8, false, 0, 8, 3, 2, pos[i]);
        notes << n;
    }
    TMidiPlayNote after;
    after.set(7, 5, 4);
    notes << after;
    TNotationPart part;
    part.setPlayNotesInTime(notes, TTimeSigClass::ts44, 0, nsdUp, true);
    const TNotationVoice* v = part.measureAt(0)->voiceAt(0);
    QCOMPARE(v->count(), 4);
    QCOMPARE(v->event(3)->offset, 2400);
}

void TestParts::noteNameLabels_data()
{
    QTest::addColumn<bool>("shows");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("off") << false << false << false << QStringList{};
    // Names run from the highest note down, so the chord C E G reads GEC; reverse order starts
    // from the lowest. The empty text belongs to the rest, which still gets a label, so that label
    // n goes with event n.
    QTest::newRow("plain") << true << false << false << QStringList{"GEC", "", "D"};
    QTest::newRow("separators") << true << true << false << QStringList{"G - E - C", "", "D"};
    QTest::newRow("reverse") << true << true << true << QStringList{"C - E - G", "", "D"};
}

void TestParts::noteNameLabels()
{
    QFETCH(bool, shows);
    TLetterNamer namer;
    namer.shows = shows;
    QFETCH(bool, separate);
    QFETCH(bool, reverse);
    namer.separate = separate;
    namer.reverse = reverse;
    TNotationPart part;
    part.noteNamer = &namer;
    TNotationVoice* v = part.measure(0)->voice(0);
    TNotationEvent* chord = v->appendEvent(4);
    chord->addNote(2, 5, false);
    chord->addNote(12, 5, false);
    chord->addNote(22, 5, false);
    v->appendEvent(4, 0, true);
    v->appendEvent(2)->addNote(7, 5, false);
    // An old label is reused.
    part.measureAt(0)->labelsBelow.append()->text = QStringLiteral("old");
    part.layoutMeasures(false);
    QStringList texts;
    const TNotationLabelList& below = part.measureAt(0)->labelsBelow;
    for (int i = 0; i < below.count(); ++i)
        texts << below.at(i)->text;
    // With names switched off the layout leaves the labels as it found them and does not call
    // rebuild(). The texts column of that row is not read.
    if (!shows) {
        QCOMPARE(texts, QStringList{"old"});
        QCOMPARE(namer.rebuilds, 0);
        return;
    }
    QTEST(texts, "texts");
    QCOMPARE(namer.rebuilds, 1);
    QCOMPARE(below.at(0)->alignment, int(Qt::AlignHCenter | Qt::AlignTop));
    QCOMPARE(below.at(0)->family, QStringLiteral("Arial"));
}

void TestParts::measureClef()
{
    TNotationPart part;
    for (int i = 0; i < 3; ++i)
        part.measure(i);
    part.setMeasureClef(NotationClef::Bass, 0, 1);
    QCOMPARE(part.measureAt(1)->clefType, int(NotationClef::Bass));
    QVERIFY(!part.measureAt(1)->clefCopied);
    // The same clef as the measure before keeps copying it.
    part.setMeasureClef(NotationClef::Bass, 0, 2);
    QVERIFY(part.measureAt(2)->clefCopied);
    // A percussion clef inside the part reaches further than its measure: the staff has one line
    // there, but the channel changes to 10 for the whole part.
    part.setMeasureClef(NotationClef::Percussion, 0, 2);
    QCOMPARE(part.measureAt(2)->staffLines, 1);
    QCOMPARE(part.playChannel, 10);
    QVERIFY(!part.measureAt(2)->clefCopied);
    part.setMeasureClef(NotationClef::Treble, 0, 7);
    QCOMPARE(part.clefType, int(NotationClef::Treble));
}

void TestParts::percussion()
{
    TNotationPart part;
    part.keyCount = 3;
    for (int i = 0; i < 2; ++i) {
        TNotationMeasure* m = part.measure(i);
        m->voice(0)->appendEvent(4)->addNote(2, 5, false);
        m->voice(1)->appendEvent(4)->addNote(7, 5, false);
    }
    // The conversion covers the part and the measures already in it. The first bar goes from two
    // voices to one and loses its key of three accidentals. It holds the percussion clef and the
    // empty key as its own, and the second measure copies both.
    part.makePercussion();
    QCOMPARE(part.playChannel, 10);
    QCOMPARE(part.playInstrument, 38);
    QCOMPARE(part.staffLines, 1);
    const TNotationMeasure* first = part.measureAt(0);
    QCOMPARE(first->clefType, int(NotationClef::Percussion));
    QCOMPARE(first->keyCount, 0);
    QVERIFY(!first->clefCopied && !first->keyCopied);
    QVERIFY(part.measureAt(1)->clefCopied && part.measureAt(1)->keyCopied);
    QCOMPARE(first->voiceCount(), 1);
    QCOMPARE(part.measureAt(1)->staffLines, 1);
}

void TestParts::groupingTemplate_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QString>("runs");
    // The numbers of a grouping count eighths: 4,4 fills the eight of a 4/4 bar, 3,3 the six of
    // 6/8, and 6 puts a whole 3/4 bar into one group.
    QTest::newRow("4/4 in halves") << int(TTimeSigClass::ts44) << "4,4" << "4,4";
    QTest::newRow("6/8") << int(TTimeSigClass::ts68) << "3,3" << "3,3";
    QTest::newRow("3/4 in one") << int(TTimeSigClass::ts34) << "6" << "6";
    QTest::newRow("3/4 per quarter") << int(TTimeSigClass::ts34) << "2,2,2" << "2,2,2";
}

void TestParts::groupingTemplate()
{
    QFETCH(int, timeSig);
    QFETCH(QString, grouping);
    TNotationPart part;
    // A whole note is longer than a 3/4 or 6/8 bar, so in those rows the length check below holds
    // only if the template replaces the old content.
    part.measure(0)->voice(0)->appendEvent(1)->addNote(2, 5, false);
    part.makeGroupingTemplate(timeSig, grouping);
    QCOMPARE(part.count(), 1);
    QVERIFY(!part.beamAuto);
    QVERIFY(part.editable);
    QCOMPARE(part.measureAt(0)->voiceAt(0)->length(), timeSigBarTicks(timeSig));
    QTEST(part.beamGroupingText(), "runs");
    TNotationPart empty;
    QCOMPARE(empty.beamGroupingText(), QString());
}

void TestParts::playNotesIntoScoreBars()
{
    // Bars of 3/4 and 2/4 from the score; the notes run on into a bar the score appends.
    TNotationScore score;
    score.bar(0)->timeSignature = TTimeSigClass::ts34;
    score.bar(1)->timeSignature = TTimeSigClass::ts24;
    TNotationPart part;
    part.setPlayNotesFromText(QStringLiteral("O5L4CDEFGAB"), &score, 0, nsdUp, true);
    // Seven quarters split into 3 + 2 + 2. The first two bars come from the score, and the third
    // is added to it when the notes run past them.
    QCOMPARE(part.count(), 3);
    QCOMPARE(part.measureAt(0)->voiceAt(0)->count(), 3);
    QCOMPARE(part.measureAt(1)->voiceAt(0)->count(), 2);
    QCOMPARE(part.measureAt(1)->timeSignature, int(TTimeSigClass::ts24));
    QCOMPARE(part.measureAt(2)->voiceAt(0)->count(), 2);
    QCOMPARE(part.measureAt(0)->voiceAt(0)->stemDirection, int(nsdUp));
    QVERIFY(score.barCount() >= 3);
    // Played back, the notes come out as they went in, on one track.
    QList<TMidiPlayTrack> tracks;
    part.playNotes(tracks);
    QCOMPARE(tracks.size(), 1);
    QCOMPARE(tracks.first().notes.size(), 7);
    // Without a score every note stays in measure 0.
    TNotationPart loose;
    loose.setPlayNotesFromText(QStringLiteral("O5L4CDEFGAB"), nullptr, 0, nsdEither, true);
    QCOMPARE(loose.count(), 1);
    QCOMPARE(loose.measureAt(0)->voiceAt(0)->count(), 7);
}

void TestParts::resolveInstrument_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("instrument");
    QTest::addColumn<int>("outChannel");
    QTest::addColumn<int>("outProgram");
    QTest::addColumn<int>("outInstrument");
    // No catalogue is loaded at this point, yet the piano is known: program 1 leads to instrument
    // 33, and instrument 33 back to program 1. Channel 0 stands for none chosen and becomes 1, or
    // 10 on a staff of one line. Program 41 finds no instrument here, so the part stays as it was.
    QTest::newRow("program 1 finds the piano") << 5 << 1 << 1 << 0 << 1 << 1 << 33;
    QTest::newRow("no channel, five lines") << 5 << 0 << 1 << 33 << 1 << 1 << 33;
    QTest::newRow("no channel, one line") << 1 << 0 << 1 << 33 << 10 << 1 << 33;
    QTest::newRow("piano without program") << 5 << 1 << 0 << 33 << 1 << 1 << 33;
    QTest::newRow("unknown program kept") << 5 << 3 << 41 << 0 << 3 << 41 << 0;
}

void TestParts::resolveInstrument()
{
    TNotationPart part;
    QFETCH(int, lines);
    part.staffLines = lines;
    QFETCH(int, channel);
    part.playChannel = channel;
    QFETCH(int, program);
    part.playInstrument = program;
    QFETCH(int, instrument);
    part.instrumentNumber = instrument;
    part.resolveInstrument();
    QTEST(part.playChannel, "outChannel");
    QTEST(part.playInstrument, "outProgram");
    QTEST(part.instrumentNumber, "outInstrument");
}

void TestParts::resolveInstrumentFromTheCatalogue()
{
    TFirebirdFixture fx;
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    TTaskResult result;
    QVERIFY2(TInstrumentData::instance().load(result, fx.database()), qPrintable(result.text()));
    // program 41 is the violin, in its one key range
    TNotationPart violin;
    violin.playChannel = 1;
    violin.playInstrument = 41;
    violin.instrumentNumber = 0;
    violin.instrumentKeyRange = 0;
    violin.resolveInstrument();
    QCOMPARE(violin.instrumentNumber, 50);
    QCOMPARE(violin.instrumentKeyRange, 50);
    const TInstrumentKeyRange* range = TInstrumentData::instance().keyRangeByNum(violin.instrumentKeyRange);
    QCOMPARE(range->proRangeStart, QStringLiteral("G3"));
    // an instrument without a program plays its own
    TNotationPart named;
    named.instrumentNumber = 50;
    named.playInstrument = 0;
    named.resolveInstrument();
    QCOMPARE(named.playInstrument, 41);
    QCOMPARE(named.playChannel, 1);
    // a known key range of an unknown instrument number gives its owner's program
    TNotationPart byRange;
    byRange.instrumentNumber = 9999;
    byRange.instrumentKeyRange = 50;
    byRange.playInstrument = 0;
    byRange.resolveInstrument();
    QCOMPARE(byRange.playInstrument, 41);
    // The instance outlives this test, so the loaded catalogue would otherwise stay for the tests
    // that follow. range came from it and must not be used after this.
    TInstrumentData::instance().clear();
}

// A part holds written pitch; its tracks carry the shift to concert pitch
// from the instrument catalogue.
void TestParts::transposingInstrumentsSoundAtConcertPitch()
{
    TFirebirdFixture fx;
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    TTaskResult result;
    QVERIFY2(TInstrumentData::instance().load(result, fx.database()), qPrintable(result.text()));
    struct Case {
        QString name;
        int range;
        int clef;
        int clefShift;
        int semitones;
    };
    // The last number is the expected shift in semitones. A known key range decides alone, so the
    // piano stays at 0 even with a clef shifted by an octave. With key range 0 the clef shift
    // counts, 12 semitones to the octave, except under a percussion clef.
    const QList<Case> cases = {
        {QStringLiteral("Piano"), 35, NotationClef::Treble, 0, 0},
        {QStringLiteral("Piano"), 35, NotationClef::Treble, -1, 0},
        {QStringLiteral("Clarinet in Bb"), 92, NotationClef::Treble, 0, -2},
        {QStringLiteral("Clarinet in A"), 93, NotationClef::Treble, 0, -3},
        {QStringLiteral("Clarinet in Eb"), 94, NotationClef::Treble, 0, 3},
        {QStringLiteral("Horn in F"), 78, NotationClef::Treble, 0, -7},
        {QStringLiteral("Tenor Saxophone in Bb"), 87, NotationClef::Treble, 0, -14},
        {QStringLiteral("Piccolo"), 97, NotationClef::Treble, 0, 12},
        {QString(), 0, NotationClef::Treble, -1, -12},
        {QString(), 0, NotationClef::Percussion, -1, 0},
    };
    for (const Case& c : cases) {
        const QString label = QStringLiteral("range %1, clef shift %2").arg(c.range).arg(c.clefShift);
        if (!c.name.isEmpty()) {
            const TInstrumentKeyRange* range = TInstrumentData::instance().keyRangeByNum(c.range);
            QVERIFY2(range->owner, qPrintable(label));
            QCOMPARE(range->owner->nameWithKey(range), c.name);
        }
        TNotationPart part;
        part.instrumentKeyRange = c.range;
        part.setClef(c.clef);
        part.clefShift = c.clefShift;
        part.insertMeasure(-1)->voice(0)->setPlayString(QStringLiteral("O5L4C"), nsdEither);
        QList<TMidiPlayTrack> tracks;
        part.playNoteLists(tracks, 1);
        QCOMPARE(tracks.size(), 1);
        // The shift may be divided between semitones and octaves, so the sum is compared: the
        // tenor saxophone would pass with -2 and one octave down, since -2 - 12 = -14.
        QVERIFY2(tracks[0].transposition + 12 * tracks[0].octaveShift == c.semitones,
                 qPrintable(QStringLiteral("%1: %2 and %3 octaves").arg(label).arg(tracks[0].transposition)
                                .arg(tracks[0].octaveShift)));
        // The note itself stays at written pitch. If it were moved as well, the shift would be
        // heard twice.
        QCOMPARE(tracks[0].notes.first().noteNum, 60);
    }

    // MusicXML import stores sounding pitch: a clarinet in B flat read with
    // its transposition is not transposed a second time.
    QBuffer xml;
    // The source holds a written D5, note 74, and a chromatic transposition of -2. The reader
    // stores 74 - 2 = 72, so the track must carry no shift; with a further -2 the note would sound
    // as 70.
    xml.setData("<?xml version=\"1.0\"?><score-partwise version=\"3.1\"><part-list>"
                "<score-part id=\"P1\"><part-name>Clarinet in Bb</part-name></score-part></part-list>"
                "<part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
                "<key><fifths>2</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time>"
                "<clef><sign>G</sign><line>2</line></clef>"
                "<transpose><diatonic>-1</diatonic><chromatic>-2</chromatic></transpose></attributes>"
                "<note><pitch><step>D</step><octave>5</octave></pitch><duration>4</duration><voice>1</voice>"
                "<type>whole</type></note></measure></part></score-partwise>");
    QVERIFY(xml.open(QIODevice::ReadOnly));
    TNotationScore imported;
    TMusicXmlReader reader(&xml);
    QCOMPARE(reader.read(&imported), QString());
    const TNotationPart* clarinet = imported.partAt(0);
    QCOMPARE(clarinet->instrumentNumber, TInstrumentData::instance().keyRangeByNum(92)->instrumentNumber);
    QList<TMidiPlayTrack> tracks;
    clarinet->playNoteLists(tracks, 1);
    QCOMPARE(tracks[0].transposition + 12 * tracks[0].octaveShift, 0);
    QCOMPARE(tracks[0].notes.first().noteNum, 72);    // written D5, sounding C5
    TInstrumentData::instance().clear();
}

namespace {

// One measure per play string; an empty string is a measure without voices.
void fillPart(TNotationPart& part, const QStringList& bars)
{
    for (const QString& text : bars) {
        // Measures are appended, so a second call on the same part adds bars after those already
        // there.
        TNotationMeasure* m = part.insertMeasure(-1);
        if (!text.isEmpty())
            m->voice(0)->setPlayString(text, nsdEither);
    }
}

} // namespace

void TestParts::compareParts_data()
{
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("expectedEvents");
    QTest::addColumn<int>("missingEvents");
    QTest::addColumn<bool>("marked");
    // Expected events are counted in the wanted part, 4 + 2 = 6 for its two bars. An empty second
    // bar misses two events and is marked; an answer without that bar misses the same two but has
    // no measure to mark. In the last row a half note stands for two quarters, which leaves three
    // events out of four and one missing.
    QTest::newRow("same") << QStringList{"O5L4CDEF", "O5L2CE"} << QStringList{"O5L4CDEF", "O5L2CE"} << true << 6 << 0
                          << false;
    QTest::newRow("empty answer bar") << QStringList{"O5L4CDEF", ""} << QStringList{"O5L4CDEF", "O5L2CE"} << false << 6
                                      << 2 << true;
    QTest::newRow("answer a bar short") << QStringList{"O5L4CDEF"} << QStringList{"O5L4CDEF", "O5L2CE"} << false << 6
                                        << 2 << false;
    QTest::newRow("wrong rhythm") << QStringList{"O5L4CDL2E"} << QStringList{"O5L4CDEF"} << false << 4 << 1 << false;
}

void TestParts::compareParts()
{
    QFETCH(QStringList, answer);
    QFETCH(QStringList, expected);
    TNotationPart given, wanted;
    fillPart(given, answer);
    fillPart(wanted, expected);
    TNotationCompare record;
    record.options = TNotationCompare::CompareNotes;
    QTEST(given.compare(wanted, 0, record), "same");
    QTEST(record.expectedEvents, "expectedEvents");
    QTEST(record.missingEvents, "missingEvents");
    QFETCH(bool, marked);
    const TNotationMeasure* second = given.measureAt(1);
    // second is null when the answer has one bar, so the pointer is tested before marked is read
    // through it.
    QCOMPARE(second && second->marked, marked);
    if (marked)
        QCOMPARE(second->markColour, record.markColour);
}

void TestParts::compareHighlights()
{
    TNotationPart a, b;
    fillPart(a, {"O5L4CDEF"});
    fillPart(b, {"O5L4CDEF"});
    THighlightCompare record;
    QVERIFY(a.compareHighlights(b, 0, record));
    // This adds a second bar to b that a does not have, and that one bar makes the one mismatch.
    fillPart(b, {"O5L1C"});
    QVERIFY(!a.compareHighlights(b, 0, record));
    QCOMPARE(record.mismatches, 1);
}

void TestParts::shortVoicePlaysNextBarOnTime_data()
{
    // The second voice of bar 1 in 4/4, what it lacks of the bar, and the second bar's length.
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("tupletSixtyFourths");
    QTest::addColumn<int>("firstBarLength");
    // The third column counts tuplet notes of a 64th added to the lower voice. A first bar length
    // of 0 leaves the length to the time signature. The 7350 ticks of the last row are three
    // quarters, 3 * 2400 = 7200, and a 64th of 150.
    QTest::newRow("a quarter, three beats short") << "O5L1C" << "O4L4E" << 0 << 0;
    QTest::newRow("a 32nd short") << "O5L1C" << "O4L2EL4.FL8GL16AL32B" << 0 << 0;
    QTest::newRow("a 64th short") << "O5L1C" << "O4L2EL4.FL8GL16AL32B" << 1 << 0;
    QTest::newRow("both short of an irregular bar") << "O5L2.C" << "O4L4E" << 0 << 7350;
}

// A voice that ends before its bar leaves silence there: the next bar of the voice starts where
// the bar is drawn, with the other voices.
void TestParts::shortVoicePlaysNextBarOnTime()
{
    QFETCH(QString, upper);
    QFETCH(QString, voice);
    QFETCH(int, tupletSixtyFourths);
    QFETCH(int, firstBarLength);
    TNotationPart part;
    TNotationMeasure* first = part.insertMeasure(-1);
    first->timeSignature = TTimeSigClass::ts44;
    first->irregularLength = firstBarLength;
    first->voice(0)->setPlayString(upper, nsdUp);
    TNotationVoice* shortVoice = first->voice(1);
    shortVoice->setPlayString(voice, nsdDown);
    for (int i = 0; i < tupletSixtyFourths; ++i) {
        // A plain 32nd is 300 ticks. Four in the space of two make it 300 * 2 / 4 = 150, a 64th,
        // which narrows the gap at the end of the bar from a 32nd to a 64th.
        TNotationEvent* e = shortVoice->appendEvent(32, 0, false);
        e->tupletBase = 32;
        e->tupletLeft = 4;
        e->tupletRight = 2;
        e->tupletPosition = ntpMiddle;
        e->addNote(2, 5, false);
    }
    // The tuplet fields were written after the events were appended, so the ticks are assigned
    // again before length() is read.
    shortVoice->assignTicks();
    // Guards the data: a voice that filled its bar would prove nothing about the silence after it.
    QVERIFY(shortVoice->length() < first->barLength());
    TNotationMeasure* second = part.insertMeasure(-1);
    second->timeSignature = TTimeSigClass::ts44;
    second->voice(0)->setPlayString(QStringLiteral("O5L1D"), nsdUp);
    second->voice(1)->setPlayString(QStringLiteral("O3L1G"), nsdDown);

    QList<TMidiPlayTrack> tracks;
    part.playNoteLists(tracks, 1);
    // Each of the two voices has its own track, so the lower one would run ahead of the upper if
    // its missing time were not kept as silence.
    QCOMPARE(tracks.size(), 2);
    TSMF smf;
    smf.appendTracks(tracks, 0);
    // The bar length is in notation ticks and the events are in MIDI ticks. Multiplying first
    // matters in whole numbers: with 9600 notation ticks to a whole note, 7350 / 9600 would
    // already be 0.
    const int barStart = first->barLength() * TICKS_PER_WHOLE / NOTATION_WHOLE_TICKS;
    QMap<int, int> onsets;
    for (const TMidiEvent& e : qAsConst(smf.events))
        if (e.type == metNoteOn && e.data2() > 0)
            onsets.insert(e.data1(), e.tick);
    // 62 is the D of O5 and 43 the G of O3. Neither occurs in the first bar, so each entry holds
    // the onset in the second bar. A note that never sounded gives -1 and fails.
    QCOMPARE(onsets.value(62, -1), barStart);
    QCOMPARE(onsets.value(43, -1), barStart);
}

QTEST_MAIN(TestParts)
#include "tst_parts.moc"
