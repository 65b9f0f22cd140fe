/*
 * Checks the score model: appending bars and parts, passing settings from bar to bar, chords,
 * trimming, copying, conversion to and from play tracks, and failed loads. Most tests build a
 * small score, run one operation and compare counts, lengths or the notes as play strings. Lengths
 * are in ticks, 2400 to a quarter, so a bar of four quarters has 9600. The music font and the time
 * signature records are set up once, before the first test.
 */
#include "notation/musicfont.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "scorefixture.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "timesigfixture.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Play strings of voice 0 of part 0, bar by bar.
QStringList barStrings(const TNotationScore& score)
{
    QStringList out;
    const TNotationPart* p = score.partAt(0);
    for (int i = 0; p && i < p->count(); ++i) {
        // A measure without voice 0 gives an empty string, which keeps list positions equal to bar
        // indexes. A score without part 0 gives an empty list.
        const TNotationVoice* v = p->measureAt(i)->voiceAt(0);
        out << (v ? v->playString() : QString());
    }
    return out;
}

// A score with a quarter anacrusis followed by full bars.
void withAnacrusis(TNotationScore& score, const QStringList& fullBars)
{
    // The length is kept in two places, on the score and on its first bar. Calling bar(0) on an
    // empty score creates that bar, so the length is there before the notes are filled in.
    score.anacrusisLength = 2400;
    score.bar(0)->irregularLength = 2400;
    fillScore(score, 1, QStringList{QStringLiteral("O5L4G")} + fullBars);
}

} // namespace

class TestScore : public QObject {
    Q_OBJECT
private slots:
    void barAppendRule();
    void fullBarCount_data();
    void fullBarCount();
    void badIndexes();
    void freeChannel();
    void zoomSteps_data();
    void zoomSteps();
    void timeScale_data();
    void timeScale();
    void removeChordRow();
    // Qt Test runs this slot before the others, whatever its place in the list.
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void moreBadIndexes();
    void keys();
    void barSettingsPropagate();
    void chordRows();
    void chordAnswers();
    void trimAnacrusisAndFirstBar();
    void trimBeats();
    void assignRange();
    void beatList();
    void fromPlayNoteHeader();
    void playNoteHeaderDefaults();
    void applySettings();
    void failedLoadShowsPlaceholder();
    void fileErrorsTranslated();
};

void TestScore::barAppendRule()
{
    TNotationScore score;
    TNotationBar* first = score.bar(0);
    QVERIFY(first);
    QCOMPARE(score.barCount(), 1);
    first->barLineType = nbtDoubleThickRight;
    first->irregularLength = 4800;
    first->timeSignature = 7;
    // Asking for the index one past the end appends a bar. It takes over the time signature and
    // the closing bar line, and the old last bar goes back to a single line. The irregular length
    // of 4800 stays behind, or the new bar would be short as well.
    TNotationBar* copy = score.bar(1);
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(copy->barLineType, int(nbtDoubleThickRight));
    QCOMPARE(first->barLineType, int(nbtSingle));
    QCOMPARE(copy->irregularLength, 0);
    QCOMPARE(copy->timeSignature, 7);
    QVERIFY(!copy->timeSigCopied);
}

void TestScore::fullBarCount_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("anacrusis");
    QTest::addColumn<int>("full");
    // The anacrusis bar isn't counted, so 5 bars give 4. A lone bar still counts as one, so the
    // result doesn't drop to 0.
    QTest::newRow("five with anacrusis") << 5 << 2400 << 4;
    QTest::newRow("one with anacrusis") << 1 << 2400 << 1;
    QTest::newRow("three plain") << 3 << 0 << 3;
}

void TestScore::fullBarCount()
{
    QFETCH(int, bars);
    TNotationScore score;
    QFETCH(int, anacrusis);
    score.anacrusisLength = anacrusis;
    for (int i = 0; i < bars; ++i)
        score.bar(i);
    QTEST(score.fullBarCount(), "full");
}

void TestScore::badIndexes()
{
    TNotationScore score;
    score.bar(0);
    score.part(0);
    // Only the index equal to the count appends. Here that is 1, so 5 gives null and adds nothing,
    // as the counts at the end confirm.
    QCOMPARE(score.bar(5), nullptr);
    QCOMPARE(score.bar(-1), nullptr);
    QCOMPARE(score.takeBar(3), nullptr);
    QVERIFY(!score.deleteBar(-1));
    QCOMPARE(score.part(4), nullptr);
    QVERIFY(!score.deletePart(2));
    QVERIFY(!score.swapParts(0, 3));
    QCOMPARE(score.barCount(), 1);
    QCOMPARE(score.partCount(), 1);
}

void TestScore::freeChannel()
{
    TNotationScore score;
    QCOMPARE(score.freeChannel(), 1);
    for (int c = 1; c <= 15; ++c) {
        if (c == 10)
            continue;
        // Passing the current count appends a part. Channel 10, the General MIDI percussion
        // channel, is left out here and must not be offered while the others fill up. Once 1 to 9
        // and 11 to 15 are taken the answer is 0, meaning none is free; 16 isn't offered.
        score.part(score.partCount())->playChannel = c;
        QVERIFY(score.freeChannel() != 10);
    }
    QCOMPARE(score.freeChannel(), 0);
}

void TestScore::zoomSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("result");
    QTest::newRow("in at top stays") << 310 << true << 310;
    QTest::newRow("out at bottom stays") << 32 << false << 32;
    // A zoom between two steps moves to the next step in the direction asked, so 105 goes up to
    // 110. A zoom of 0 is taken as 100 first, and one step down from there is 88.
    QTest::newRow("in from between steps") << 105 << true << 110;
    QTest::newRow("zero reads as 100") << 0 << false << 88;
}

void TestScore::zoomSteps()
{
    QFETCH(int, start);
    QFETCH(bool, in);
    TNotationScore score;
    score.zoom = start;
    // Switched on beforehand so that the last check can show that zooming by hand turns it off,
    // even at the ends of the range where the zoom itself doesn't change.
    score.autoZoom = true;
    in ? score.zoomIn() : score.zoomOut();
    QTEST(score.zoom, "result");
    QVERIFY(!score.autoZoom);
}

void TestScore::timeScale_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("scale");
    QTest::newRow("2, 3") << 2 << 3 << 36;
    // The first value is the divisor; 0 gives a scale of 0 instead of a division by zero.
    QTest::newRow("zero divisor") << 0 << 3 << 0;
}

void TestScore::timeScale()
{
    QFETCH(int, a);
    QFETCH(int, b);
    TNotationScore score;
    score.setTimeScale(a, b);
    QTEST(score.timeScale, "scale");
}

void TestScore::removeChordRow()
{
    TNotationScore score;
    for (int i = 0; i < 2; ++i) {
        auto* c = new TNotationBarChord;
        c->row = 1;
        c->jazz = true;
        score.bar(i)->insertChord(c);
    }
    score.systemMarginTop = 40;
    // With true, one of the two chords remains and the margin of 40 set above is kept. The later
    // call with false leaves bar 0 without chords and brings the margin down to 10.
    score.removeChordRow(1, true);
    QCOMPARE(score.barAt(0)->chordCount() + score.barAt(1)->chordCount(), 1);
    QCOMPARE(score.systemMarginTop, 40);
    score.removeChordRow(1, false);
    QCOMPARE(score.barAt(0)->chordCount(), 0);
    QCOMPARE(score.systemMarginTop, 10);
}

void TestScore::moreBadIndexes()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L1C", "O5L1D"});
    QVERIFY(!score.splitBar(-1, 2400));
    // Unlike bar(), splitting doesn't treat the index one past the end as a request to append.
    // Merging joins a bar to the one before it, so index 0 has no partner and is refused.
    QVERIFY(!score.splitBar(2, 2400));
    QVERIFY(!score.clearBar(7));
    QVERIFY(!score.mergeBars(0));
    QVERIFY(!score.mergeBars(2));
    // No layout has run, so there are no systems yet. The lookups answer with null, the positions
    // with -1.
    QCOMPARE(score.system(0), nullptr);
    QCOMPARE(score.systemTop(3), -1);
    QCOMPARE(score.systemBottom(-1), -1);
    QCOMPARE(score.partAt(0)->measure(5), nullptr);
    QCOMPARE(score.partAt(0)->measureAt(0)->voiceAt(3), nullptr);
    QCOMPARE(score.barAt(0)->chord(0), nullptr);
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(barStrings(score).size(), 2);

    // Good indexes: split the first bar at beat 3, then merge it back.
    fillScore(score, 0, {});
    score.partAt(0)->measureAt(0)->voiceAt(0)->setPlayString("O5L4CDEF", nsdEither);
    score.partAt(0)->measureAt(0)->repeatRight = true;
    // 4800 ticks are two quarters, so C and D stay in bar 0, while E and F move to a new bar 1 and
    // the former second bar becomes bar 2.
    QVERIFY(score.splitBar(0, 4800));
    QCOMPARE(score.barCount(), 3);
    QCOMPARE(score.partAt(0)->measureAt(1)->voiceAt(0)->count(), 2);
    // The end repeat goes with the second half and comes back with the merge.
    QVERIFY(!score.partAt(0)->measureAt(0)->repeatRight);
    QVERIFY(score.partAt(0)->measureAt(1)->repeatRight);
    // The index names the right-hand bar of the pair: bar 1 is joined to bar 0, which has its four
    // notes again.
    QVERIFY(score.mergeBars(1));
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(score.partAt(0)->measureAt(0)->voiceAt(0)->count(), 4);
    QVERIFY(score.partAt(0)->measureAt(0)->repeatRight);
}

void TestScore::keys()
{
    TNotationScore score;
    score.insertPart(-1);
    score.setSignedKey(-3);
    // The sign is stored apart from the count: -3 becomes count 3 with kind 1, which stands for
    // flats.
    QCOMPARE(score.keyCount, 3);
    QCOMPARE(score.keyKind, 1);
    QCOMPARE(score.signedKey(), -3);
    QCOMPARE(score.key().accidentals(), 3);
    QVERIFY(!score.key().sharps());
    score.setSignedKey(12);
    // Values beyond seven accidentals are clamped, so 12 reads back as 7.
    QCOMPARE(score.signedKey(), 7);
    score.setSignedKey(-3);
    score.partAt(0)->keyCount = 3;
    score.partAt(0)->keyKind = 1;
    // The key moves to jazzKey and the staff key becomes 0, with the part set to kind 2. chordKey
    // still finds the three flats, so chords keep their key although the staves show none.
    score.useKeyForJazz();
    QCOMPARE(score.jazzKey, -3);
    QCOMPARE(score.signedKey(), 0);
    QCOMPARE(score.partAt(0)->keyKind, 2);
    QCOMPARE(score.chordKey().accidentals(), 3);
}

void TestScore::barSettingsPropagate()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L1C", "O5L1C", "O5L1C", "O5L1C"});
    TNotationPart* p = score.partAt(0);
    // Measure 3 (index 2) changes key; measure 4 copies it.
    p->measureAt(2)->keyCopied = false;
    p->measureAt(2)->keyCount = 2;
    p->measureAt(2)->keyKind = 0;
    // Clearing the copied flag makes bar 1 the source of its own signature. Propagation then hands
    // 3/4 on to bar 2, which had no change of its own.
    score.barAt(1)->timeSigCopied = false;
    score.barAt(1)->timeSignature = TTimeSigClass::ts34;
    score.barAt(1)->irregularLength = 0;
    score.propagateBarSettings();
    // The first bar draws clef, key and time signature; later bars draw just what changes there.
    // Bar 1 shows the new time signature but no clef, bar 2 the new key, and bar 3, with the same
    // key, draws none.
    QVERIFY(score.barAt(0)->drawClef && score.barAt(0)->drawKeySig && score.barAt(0)->drawTimeSig);
    QVERIFY(!score.barAt(1)->drawClef);
    QVERIFY(score.barAt(1)->drawTimeSig);
    QVERIFY(score.barAt(2)->drawKeySig);
    QCOMPARE(p->measureAt(3)->keyCount, 2);
    QVERIFY(!score.barAt(3)->drawKeySig);
    QCOMPARE(score.barAt(2)->timeSignature, int(TTimeSigClass::ts34));
    // The last bar gets the closing line in the same pass, and the bar before it stays single.
    QCOMPARE(score.barAt(3)->barLineType, int(nbtDoubleThickRight));
    QCOMPARE(score.barAt(2)->barLineType, int(nbtSingle));
    QCOMPARE(p->measureAt(0)->marginTop, score.systemMarginTop);

    // A measure with spacing of its own keeps it.
    TNotationMeasure* own = p->measureAt(1);
    own->spacingCopied = false;
    own->marginTop = 3;
    own->minimumAbove = 7;
    // Changed after the measure's own values so that the second pass has something to spread:
    // measure 2 takes 55, measure 1 keeps 7.
    score.measureMinimumAbove = 55;
    score.propagateBarSettings();
    QCOMPARE(own->marginTop, 3);
    QCOMPARE(own->minimumAbove, 7);
    QCOMPARE(p->measureAt(2)->minimumAbove, 55);
}

void TestScore::chordRows()
{
    TNotationScore score;
    score.bar(0);
    auto* c = new TNotationBarChord;
    c->jazz = true;
    c->row = 1;
    score.barAt(0)->insertChord(c);
    score.updateChordRowCounts();
    // Rows count from 0, so a single chord in row 1 makes two rows, even though row 0 is empty.
    // The margin follows from the number of rows.
    QCOMPARE(score.jazzRows, 2);
    QCOMPARE(score.figuredRows, 0);
    QCOMPARE(score.systemMarginTop, 64);
    score.mouseMode = nmmEditingFiguredChords;
    score.updateChordRowCounts();
    // The editing mode alone opens one figured row, with no figured chord in the score, and the
    // bottom margin grows to hold it.
    QCOMPARE(score.figuredRows, 1);
    QCOMPARE(score.systemMarginBottom, 34);
    QCOMPARE(score.chordCount(1), 1);
    QCOMPARE(score.chordCount(0), 0);
}

void TestScore::chordAnswers()
{
    TNotationScore score;
    for (int i = 0; i < 3; ++i) {
        auto* c = new TNotationBarChord;
        c->chordNumber = 5 + i;
        c->text = QStringLiteral("V7");
        // An index of -1 appends, so the chord numbers 5, 6 and 7 follow the order of the bars.
        score.insertBar(-1)->insertChord(c);
    }
    QList<TNotationBarChord*> list;
    // Turns the score into an answer sheet on a one-line percussion staff and lists its chords in
    // bar order. The first chord stays as a given example and is disabled; the others are emptied,
    // enabled and given a width of at least 40.
    score.prepareChordAnswers(true, 0, true, list);
    QCOMPARE(score.partCount(), 1);
    QCOMPARE(score.partAt(0)->clefType, int(NotationClef::Percussion));
    QCOMPARE(score.partAt(0)->staffLines, 1);
    QCOMPARE(list.size(), 3);
    QVERIFY(!list.at(0)->enabled);
    QCOMPARE(list.at(0)->chordNumber, 5);
    QCOMPARE(list.at(0)->text, QStringLiteral("V7"));
    for (int i = 1; i < 3; ++i) {
        QVERIFY(list.at(i)->enabled);
        QCOMPARE(list.at(i)->chordNumber, 0);
        QVERIFY(list.at(i)->text.isEmpty());
        QVERIFY(list.at(i)->answerWidth >= 40);
        QCOMPARE(list.at(i)->barIndex, i);
    }
    // The listed chords belong to the score, so the new texts are visible through the list. Text
    // is rebuilt from the chord number: 5 replaces "V7", and 0 gives an empty text.
    score.updateChordSymbolTexts();
    QCOMPARE(list.at(0)->text, QStringLiteral("5"));
    QVERIFY(list.at(1)->text.isEmpty());
}

void TestScore::trimAnacrusisAndFirstBar()
{
    TNotationScore score;
    withAnacrusis(score, {"O5L1C", "O5L1D", "O5L1E", "O5L1F"});
    // Bars are numbered from 1 and the anacrusis isn't counted, so 2 to 3 keeps D and E. Zero for
    // the beats means whole bars.
    QVERIFY(score.trimToRange(2, 3, 0, 0));
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(barStrings(score), (QStringList{"X1L1O5D", "X1L1O5E"}));
    // The offset is what was cut off in front: the anacrusis of 2400 and the full bar C of 9600.
    QCOMPARE(score.extractStartOffset, 2400 + 9600);
    QCOMPARE(score.anacrusisLength, 0);
    QVERIFY(!score.anacrusisCompensating);
}

void TestScore::trimBeats()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF", "O5L4GABO6C"});
    // The last two arguments are the first beat in the first bar and the last beat in the last
    // bar, both counted from 1.
    QVERIFY(score.trimToRange(1, 2, 3, 2));
    QCOMPARE(score.barCount(), 2);
    // Bar 1 starts at beat 3 and becomes an anacrusis; bar 2 ends after beat 2.
    QCOMPARE(barStrings(score), (QStringList{"X1L4O5EF", "X1L4O5GA"}));
    // Two quarters were cut off in front and two remain in bar 1, so offset and anacrusis are both
    // 4800. The last bar also holds 4800, and together they make one full bar, hence the
    // compensating flag.
    QCOMPARE(score.extractStartOffset, 4800);
    QCOMPARE(score.anacrusisLength, 4800);
    QCOMPARE(score.barAt(1)->irregularLength, 4800);
    QVERIFY(score.anacrusisCompensating);
    // Nothing asked: the score stays.
    QVERIFY(score.trimToRange(0, 0, 0, 0));
    QCOMPARE(score.barCount(), 2);
    // The offset describes the latest call only; it goes back to 0 although the score was cut
    // before.
    QCOMPARE(score.extractStartOffset, 0);
}

void TestScore::assignRange()
{
    TNotationScore source;
    fillScore(source, 2, {"O5L1C", "O5L1D"});
    source.tempo = 120;
    source.partAt(1)->editable = true;
    source.viewWidth = 321;
    source.crossX = 5;
    TNotationScore options;
    // With both flags false only settings are taken: tempo and view width arrive, parts and bars
    // don't, and neither does the cross position.
    options.assignRange(source, 0, false, false);
    QCOMPARE(options.partCount(), 0);
    QCOMPARE(options.barCount(), 0);
    QCOMPARE(options.tempo, 120);
    QCOMPARE(options.viewWidth, 321);
    QCOMPARE(options.crossX, 0);
    // The caller owns the extracted score, hence the unique_ptr. True as second argument keeps
    // just the part given, so one of the two arrives; the call with false further down brings
    // both.
    std::unique_ptr<TNotationScore> copy(source.extract(0, true, true));
    QCOMPARE(copy->partCount(), 1);
    QCOMPARE(copy->barCount(), 2);
    QCOMPARE(barStrings(*copy), barStrings(source));
    // The copy is its own: changing it leaves the source alone.
    copy->partAt(0)->measureAt(0)->voiceAt(0)->setPlayString("O5L2CC", nsdEither);
    QCOMPARE(source.partAt(1)->measureAt(0)->voiceAt(0)->count(), 1);
    // The part argument decides whether copied parts stay editable.
    QVERIFY(!copy->partAt(0)->editable);
    std::unique_ptr<TNotationScore> editable(source.extract(1, false, true));
    QCOMPARE(editable->partCount(), 2);
    QVERIFY(!editable->partAt(0)->editable);
    QVERIFY(editable->partAt(1)->editable);
}

void TestScore::beatList()
{
    TNotationScore score;
    withAnacrusis(score, {"O5L1C", "O5L1D"});
    QList<TNotationBeat> beats;
    // Each entry is written below as bar/beats/beat. The anacrusis is bar 0, and its single
    // quarter counts as beat 4, the last of the bar, so that the first full bar starts at 1/4/1.
    score.beatList(beats);
    QStringList text;
    for (const TNotationBeat& b : beats)
        text << QStringLiteral("%1/%2/%3").arg(b.bar).arg(b.beats).arg(b.beat);
    QCOMPARE(text.join(' '), QStringLiteral("0/4/4 1/4/1 1/4/2 1/4/3 1/4/4 2/4/1 2/4/2 2/4/3 2/4/4"));
}

void TestScore::fromPlayNoteHeader()
{
    TMidiPlayTrackSet set;
    set.upbeatTicks = 2400;
    set.timeSig = TTimeSigClass::ts44;
    set.tempo = 100;
    set.key = TKey(1, 2, true);
    TMidiPlayTrack melody(1, 1, 1);
    melody.notes.setFromPlayString(QStringLiteral("O5L4GL1CL2DE"), true);
    TMidiPlayTrack drums(10, 36, 2);
    drums.clef = NotationClef::Percussion;
    drums.notes.setFromPlayString(QStringLiteral("O5L4CL1C"), true);
    set.tracks << melody << drums;
    TNotationScore score;
    score.fromPlayNoteHeader(set, true);
    QCOMPARE(score.partCount(), 2);
    QCOMPARE(score.tempo, 100);
    QCOMPARE(score.signedKey(), 2);
    QCOMPARE(score.barCount(), 3);
    QCOMPARE(score.barAt(0)->irregularLength, 2400);
    // The last bar is shortened by the upbeat, 9600 - 2400 = 7200, so that first and last bar add
    // up to one full bar.
    QCOMPARE(score.barAt(2)->irregularLength, 7200);
    QCOMPARE(barStrings(score).first(), QStringLiteral("X1L4O5G"));
    const TNotationPart* percussion = score.partAt(1);
    // The percussion clef of the track leads to a single staff line and key kind 2, while the
    // melody part takes the two sharps of the set.
    QCOMPARE(percussion->staffLines, 1);
    QCOMPARE(percussion->playChannel, 10);
    QCOMPARE(percussion->keyKind, 2);
    QCOMPARE(score.partAt(0)->keyCount, 2);
}

void TestScore::playNoteHeaderDefaults()
{
    TNotationScore score;
    TMidiPlayTrackSet set;
    score.playNoteHeader(set);
    QCOMPARE(set.timeSig, 8);
    fillScore(score, 2, {"O5L1C"});
    // Code 35 is the signature of type none. The play header can't go without a metre and reports
    // 8, the same default as for an empty score.
    score.barAt(0)->timeSignature = 35;
    score.partAt(1)->playChannel = 3;
    // A part of -1 collects all parts, with track numbers from 1 and channels taken from the
    // parts. The list is rebuilt on each call, so asking for part 1 alone leaves one track, not
    // three.
    score.getPlayNotes(set, -1);
    QCOMPARE(set.timeSig, 8);
    QCOMPARE(set.tracks.size(), 2);
    QCOMPARE(set.tracks.at(1).trackNumber, 2);
    QCOMPARE(set.tracks.at(1).notes.first().channel, 3);
    score.getPlayNotes(set, 1);
    QCOMPARE(set.tracks.size(), 1);
}

void TestScore::applySettings()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L1C", "O5L1D"});
    score.anacrusisLength = 2400;
    score.anacrusisCompensating = true;
    score.setSignedKey(-1);
    // Asks for 3 full bars. The anacrusis adds one, so the two existing bars grow to 4. The last
    // bar is compensated to 9600 - 2400 = 7200, while a length of 0 in the middle means that the
    // time signature decides.
    score.applySettings(3, 0);
    QCOMPARE(score.barCount(), 4);
    QCOMPARE(score.barAt(0)->irregularLength, 2400);
    QCOMPARE(score.barAt(3)->irregularLength, 7200);
    QCOMPARE(score.barAt(1)->irregularLength, 0);
    QCOMPARE(score.partAt(0)->keyKind, 1);
    QCOMPARE(score.partAt(0)->measureAt(2)->keyCount, 1);
    // Dropping the anacrusis removes its bar.
    score.anacrusisLength = 0;
    score.anacrusisCompensating = false;
    // The second argument is the anacrusis length from before the change. It tells the call that
    // bar 0 was an upbeat that must go; the first call passed 0 since none had been applied yet.
    score.applySettings(3, 2400);
    QCOMPARE(score.barCount(), 3);
    QCOMPARE(score.barAt(2)->irregularLength, 0);

    // Bars as long as their notes, as files give them, keep their lengths and notes: longer than
    // the time signature first and in the middle, a short last bar no anacrusis made.
    TNotationScore read;
    fillScore(read, 1, {"O5L4CDEFG", "O5L4CDEFG", "O5L1C", "O5L2D"});
    // Five quarters are 5 x 2400 = 12000, more than the 9600 of a full bar, and the half note at
    // the end is 4800.
    read.barAt(0)->irregularLength = read.barAt(1)->irregularLength = 12000;
    read.barAt(3)->irregularLength = 4800;
    const QStringList notes = barStrings(read);
    read.applySettings(4, 0);
    QCOMPARE(barStrings(read), notes);
    QCOMPARE(read.barAt(0)->irregularLength, 12000);
    QCOMPARE(read.barAt(1)->irregularLength, 12000);
    QCOMPARE(read.barAt(2)->irregularLength, 0);
    QCOMPARE(read.barAt(3)->irregularLength, 4800);
    QCOMPARE(read.partAt(0)->measureAt(3)->barLength(), 4800);
}

void TestScore::failedLoadShowsPlaceholder()
{
    TNotationScore score;
    fillScore(score, 2, {"O5L4CDEF"});
    // A failed load doesn't keep the old score: both parts are replaced by one part with a whole
    // note C, and the mode changes to selecting for playback.
    QVERIFY(!score.showNotationData(QByteArray("not a notation")));
    QCOMPARE(score.partCount(), 1);
    QCOMPARE(barStrings(score), (QStringList{"X1L1O5C"}));
    QCOMPARE(score.mouseMode, int(nmmSelectToPlay));
}

namespace {
class TScoreTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only texts looked up in the score's own context get the prefix, so a message translated
        // under another context would fail the test. A null string means no translation here.
        return qstrcmp(context, "TNotationScore") == 0 ? QStringLiteral("DE ") + QLatin1String(source) : QString();
    }
    // A translator with no file loaded counts as empty; this one makes its texts in translate()
    // and has to say that it has some.
    bool isEmpty() const override { return false; }
};
} // namespace

// The file errors a teacher sees come in the program's language.
void TestScore::fileErrorsTranslated()
{
    TScoreTranslator translator;
    QCoreApplication::installTranslator(&translator);
    TNotationScore score;
    const QString missing = QStringLiteral("/nonexistent/piece.musicxml");
    // The path is appended after the lookup, so it stays as it is behind the translated text.
    QCOMPARE(score.importMusicXmlFile(missing), QStringLiteral("DE Unable to open XML file ") + missing);
    QCOMPARE(score.loadXmlBlob(QByteArray(), TKey()), QStringLiteral("DE Unable to open XML blob"));
    QVERIFY(score.exportMusicXmlFile(QStringLiteral("/nonexistent/piece.musicxml")).startsWith(QStringLiteral("DE Unable to write file")));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestScore)
#include "tst_score.moc"
