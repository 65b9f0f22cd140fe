/*
 * Measures are built by hand, laid out in a bar and checked for positions, drawing calls,
 * selection, marking, splitting and hit testing. The usual path is to fill voices with events, let
 * layoutEvents build the measure's columns, append the measure to a bar and let arrange place
 * them; painting into a recording canvas then shows what was drawn. Changed notes or labels need
 * that path run again. Time is counted in ticks, 2400 to a quarter and 9600 to a whole note. The
 * measures live outside the bar, so tests that append them empty the bar's child list at the end.
 */
#include "notation/canvasqt.h"
#include "notation/musicfont.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "recordingcanvas.h"
#include "timesigfixture.h"

#include <QImage>
#include <memory>
#include <QPainter>
#include <QtTest>

namespace {

// Each pair is a note name and an octave. Names step by five per letter, with the natural at
// offset 2: C is 2, D 7, E 12, F 17, G 22, A 27, B 32, and F sharp is 18. The value is the note
// length as a fraction, 4 for a quarter, and applies to the whole list.
void fillVoice(TNotationVoice* v, const QList<QPair<int, int>>& notes, int value)
{
    for (const auto& n : notes) {
        TNotationEvent* e = v->appendEvent(value);
        e->addNote(n.first, n.second, false);
    }
    // An event's start tick follows from the lengths before it, so ticks are assigned once the
    // list is complete.
    v->assignTicks();
}

// Counts lines that are horizontal and exactly as long as the given width, which leaves out stems
// and other short strokes. The first four arguments of a line call are its two end points, x
// before y.
int staffLineCount(const TRecordingCanvas& c, int width)
{
    int n = 0;
    for (const TCanvasCall& call : c.ofKind(QStringLiteral("line")))
        if (call.args[1] == call.args[3] && call.args[2] - call.args[0] == width)
            ++n;
    return n;
}

// A measure of four quarters laid out in its own bar, clef, key and time signature shown.
struct TLaidOut {
    TNotationMeasure m;
    TNotationBar bar;
    TLaidOut()
    {
        // C, E, G and the C above, one quarter each, so columns 0 to 3 start at ticks 0, 2400,
        // 4800 and 7200. The table tests below rely on these four ticks.
        fillVoice(m.voice(0), {{2, 5}, {12, 5}, {22, 5}, {2, 6}}, 4);
        m.keyCount = 1;
        m.keyKind = 0;
        m.drawClef = m.drawKeySig = m.drawTimeSig = true;
        layOut();
    }
    // The bar refers to a measure that is a member here, so its list is emptied while both still
    // exist.
    ~TLaidOut() { bar.children.clear(); }
    void layOut()
    {
        // The columns have to exist before the bar can arrange them. Tests call this again after
        // adding a voice or labels.
        m.layoutEvents(false, true, true);
        // Without this a second call would leave the measure in the bar twice.
        bar.children.clear();
        bar.append(&m);
        bar.arrange(false, false, 0, 0);
    }
    QColor eventColour(int i) { return m.eventDivisions.column(i)->event(0)->colour; }
};

// Collects reported ranges as "first-last", with "+" when the continuation flag was set.
class TRangeLog : public TNotationRangeReceiver {
public:
    QStringList ranges;
    // The continuation flag is read at the moment of the call, so each entry shows the state the
    // caller had set for that range. Measure pair 3 and 4 with ticks 0 to 0 and the flag set gives
    // "3:4 0-0+".
    void addRange(int a, int b, int firstTick, int lastTick) override
    {
        ranges << QStringLiteral("%1:%2 %3-%4%5").arg(a).arg(b).arg(firstTick).arg(lastTick).arg(continuation ? "+" : "");
    }
};

} // namespace

class TestMeasures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the font and the time signatures are ready
    // before any measure is laid out.
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void voiceCreation();
    void staffLines_data();
    void staffLines();
    void extents();
    void barRest();
    void barRestClearsTheHeader_data();
    void barRestClearsTheHeader();
    void barWithMeasures();
    void thickBarLine();
    void rendersToImage();
    void entryOctaves_data();
    void entryOctaves();
    void entryFollowsEarlierAccidentals();
    void labelsStandAtColumns();
    void labelsHangOnColumns();
    void labelsPushColumnsApart();
    void reportRanges_data();
    void reportRanges();
    void markRange_data();
    void markRange();
    void voiceTidying();
    void mergeVoice_data();
    void mergeVoice();
    void regroupVoices();
    void barSelectionAndLengths();
    void splitOff();
    void repeatMarks();
    void ownKeySignature();
    void assignCopiesSettings();
    void selectionColours();
    void rangeSelection_data();
    void rangeSelection();
    void barRestTeal();
    void measureExtension_data();
    void measureExtension();
    void hitTest();
};

// voice() fills the list up to the index asked for, so asking for 5 makes six voices, while
// voiceAt() just looks and gives null outside the list. Voice 4 is expected to point up like entry
// 0 and voice 5 down like entry 1.
void TestMeasures::voiceCreation()
{
    TNotationMeasure m;
    m.stemDirections.dirs[0] = nsdUp;
    m.stemDirections.dirs[1] = nsdDown;
    QCOMPARE(m.voiceAt(0), nullptr);
    QVERIFY(m.voice(5));
    QCOMPARE(m.voiceCount(), 6);
    QCOMPARE(m.voiceAt(4)->stemDirection, int(nsdUp));
    QCOMPARE(m.voiceAt(5)->stemDirection, int(nsdDown));
    QCOMPARE(m.voiceAt(6), nullptr);
    QCOMPARE(m.voiceAt(-1), nullptr);
    // A negative index gives null even from the creating call, and the count of 6 below shows that
    // nothing was added.
    QCOMPARE(m.voice(-1), nullptr);
    QCOMPARE(m.voiceCount(), 6);
}

void TestMeasures::staffLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("drawn");
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("three draws none") << 3 << 0;
}

void TestMeasures::staffLines()
{
    QFETCH(int, lines);
    TNotationMeasure m;
    m.staffLines = lines;
    // Set by hand in place of a layout: painted at x 0, the staff lines run from 0 to 100, the
    // width the helper looks for.
    m.contentEnd = 100;
    TRecordingCanvas canvas;
    m.paint(&canvas, 0, 0);
    QTEST(staffLineCount(canvas, 100), "drawn");
}

void TestMeasures::extents()
{
    TNotationMeasure m;
    m.y = 50;
    // Staff lines are 10 apart around y, so five lines reach from 50 - 20 to 50 + 20, and the
    // bottom is one past that, 71.
    QCOMPARE(m.staffTop(), 30);
    QCOMPARE(m.staffBottom(), 71);
    m.staffLines = 1;
    // A single line still gets 10 units on either side: 50 - 10 is 40, and 50 + 10 + 1 is 61.
    QCOMPARE(m.staffTop(), 40);
    QCOMPARE(m.staffBottom(), 61);

    TNotationMeasure five;
    five.calcBounds();
    QVERIFY(five.bounds.top <= -20);
    five.applyMargins = true;
    five.marginTop = 15;
    five.calcBounds();
    // The staff's own top at -20 is raised by the margin of 15.
    QVERIFY(five.bounds.top <= -35);
}

void TestMeasures::barRest()
{
    TNotationMeasure m;
    m.layoutEvents(false, true, true);
    QVERIFY(m.barRest);
    // No bar has arranged this measure, so the centre is given directly. The rest is 5 units to
    // the left of it, which puts the fill at 55.
    m.centre = 60;
    TRecordingCanvas canvas;
    m.paint(&canvas, 0, 0);
    const auto fills = canvas.ofKind(QStringLiteral("fill"));
    QCOMPARE(fills.size(), 1);
    QCOMPARE(fills.first().args[0], 55);
    QCOMPARE(fills.first().args[1], -10);
}

// The whole-bar rest of an empty bar stands midway between the signs at its start and the bar
// line, clear of the time signature; with the signs' room, it is centred in what is left.
void TestMeasures::barRestClearsTheHeader_data()
{
    QTest::addColumn<bool>("signs");
    QTest::addColumn<bool>("wide");
    QTest::newRow("clef, key and time") << true << true;
    QTest::newRow("no signs") << false << true;
}

void TestMeasures::barRestClearsTheHeader()
{
    QFETCH(bool, signs);
    QFETCH(bool, wide);
    TNotationMeasure m;
    m.keyCount = 3;
    m.keyKind = 0;
    m.layoutEvents(false, true, true);
    QVERIFY(m.barRest);
    // The flags are read when the bar arranges its signs, so setting them after layoutEvents is
    // early enough.
    m.drawClef = m.drawKeySig = m.drawTimeSig = signs;
    TNotationBar bar;
    bar.append(&m);
    bar.arrange(false, wide, 0, 0);
    const TNotationDivision* line = bar.divisions.find(nskBarLine, bar.length());
    QVERIFY(line);
    // Finds the right edge of the signs at the start of the bar. It relies on the order of the
    // symbol kinds, where those signs come before nskEvent, and stays 0 when none is shown.
    int headerRight = 0;
    for (int i = 0; i < bar.divisions.count(); ++i) {
        const TNotationDivision* d = bar.divisions.division(i);
        if (d->kind < nskEvent)
            headerRight = std::max(headerRight, d->x + d->bounds.right);
    }
    QCOMPARE(headerRight > 0, signs);
    // The rest belongs midway between the signs and the left edge of the bar line. With signs
    // ending at 40 and the line starting at 100, the centre would be 70; without signs the span
    // starts at 0.
    QCOMPARE(m.centre, (headerRight + line->x + line->bounds.left) / 2);
    TRecordingCanvas canvas;
    m.paint(&canvas, 0, 0);
    const auto fills = canvas.ofKind(QStringLiteral("fill"));
    QCOMPARE(fills.size(), 1);
    QVERIFY2(fills.first().args[0] > headerRight, qPrintable(QString::number(fills.first().args[0])));
    QVERIFY(fills.first().args[0] + fills.first().args[2] < line->x + line->bounds.left);
    bar.children.clear();
}

// Checks that measures of different rhythm are aligned by time: quarters above start at 0, 2400,
// 4800 and 7200, eighths below at 0, 1200, 2400 and so on.
void TestMeasures::barWithMeasures()
{
    TNotationMeasure upper, lower;
    fillVoice(upper.voice(0), {{22, 4}, {2, 5}, {12, 5}, {22, 5}}, 4);
    fillVoice(lower.voice(0), {{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}}, 8);
    upper.layoutEvents(false, true, true);
    lower.layoutEvents(false, true, true);
    lower.y = 80;
    TNotationBar bar;
    bar.append(&upper);
    bar.append(&lower);
    upper.drawClef = lower.drawClef = true;
    bar.arrange(false, false, 0, 0);
    // Both parts share one column per tick.
    TNotationDivision* q = bar.divisions.find(nskEvent, 2400);
    QVERIFY(q);
    // One event division from each measure meets at tick 2400.
    QCOMPARE(q->count(), 2);
    QVERIFY(bar.divisions.find(nskClef, 0));
    // The second quarter and the third eighth both start at 2400, so they share an x; the second
    // eighth, at 1200, has to be to the left of it.
    QCOMPARE(upper.eventDivisions.column(1)->x, lower.eventDivisions.column(2)->x);
    QVERIFY(lower.eventDivisions.column(1)->x < upper.eventDivisions.column(1)->x);
    QVERIFY(upper.contentEnd > 0);
    bar.children.clear();
}

void TestMeasures::thickBarLine()
{
    TNotationMeasure m;
    // A line colour set on a measure reaches the bar when it is arranged, and shows there as a
    // selected bar line.
    m.barLineColourValue = Qt::red;
    TNotationBar bar;
    bar.append(&m);
    bar.arrange(false, false, 0, 0);
    QVERIFY(bar.barLine.selected);
    bar.children.clear();
}

void TestMeasures::rendersToImage()
{
    TNotationMeasure m;
    TNotationVoice* v = m.voice(0);
    fillVoice(v, {{2, 5}, {7, 5}, {12, 5}, {17, 5}}, 8);
    // A dotted quarter on G, followed by an eighth rest and a triplet of eighths running A, G, F.
    // Together with the four eighths before them the bar holds eight notes.
    TNotationEvent* dotted = v->appendEvent(4, 1);
    dotted->addNote(22, 5, false);
    v->appendEvent(8, 0, true);
    for (int i = 0; i < 3; ++i) {
        TNotationEvent* t = v->appendEvent(8);
        t->addNote(27 - i * 5, 5, false);
        // Three eighths in the time of two: 3 notes share 2400 ticks. The fields are set on each
        // event first, and normaliseTuplets then works on the voice.
        t->tupletBase = 8;
        t->tupletLeft = 3;
        t->tupletRight = 2;
    }
    v->normaliseTuplets();
    m.drawClef = true;
    m.drawTimeSig = true;
    m.layoutEvents(false, true, true);
    TNotationBar bar;
    bar.append(&m);
    bar.arrange(false, false, 0, 0);
    bar.setBarLineExtent(-20, 20);
    // The bar is arranged again after its line gets an extent of -20 to 20, the height of a
    // five-line staff.
    bar.arrange(false, false, 0, 0);
    // Painting starts at x 20, so the extra 40 leaves a margin of 20 on both sides; y 60 is the
    // middle of the height.
    QImage image(bar.rightEdge + 40, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the pixels are read and the image is saved.
        QPainter p(&image);
        TCanvasQt canvas(&p);
        bar.paint(&canvas, 20, 60);
    }
    {
        // Every note of the bar gets a stem line, beams join the runs.
        TRecordingCanvas rec;
        bar.paint(&rec, 0, 0);
        int stems = 0, beams = 0;
        for (const TCanvasCall& c : rec.ofKind(QStringLiteral("line"))) {
            // Vertical strokes of width 1 count as stems. Other thin vertical lines would be
            // counted too, which is why the check asks for at least 8.
            stems += c.args[0] == c.args[2] && c.args[4] == 1 ? 1 : 0;
            beams += c.args[4] == 5 ? 1 : 0;
        }
        QVERIFY(stems >= 8);
        // Five is the number of gaps between neighbouring beamed notes: three in the run of four
        // eighths and two in the triplet.
        QCOMPARE(beams, 5);
    }
    int dark = 0;
    for (int yy = 0; yy < image.height(); ++yy)
        for (int xx = 0; xx < image.width(); ++xx)
            dark += qGray(image.pixel(xx, yy)) < 128 ? 1 : 0;
    // A rough check that the real canvas drew the bar at all; the exact calls were checked on the
    // recording canvas.
    QVERIFY(dark > 500);
    // When the variable is set, the picture is written to that path for viewing. The result of the
    // test does not depend on it.
    const QString out = qEnvironmentVariable("SELVANE_RENDER_PNG");
    if (!out.isEmpty())
        image.save(out);
    bar.children.clear();
}

// Octaves 1 to 9 can be entered; the rows test both ends of that span and the first value beyond
// each.
void TestMeasures::entryOctaves_data()
{
    QTest::addColumn<int>("octave");
    QTest::addColumn<bool>("entered");
    QTest::newRow("octave 0") << 0 << false;
    QTest::newRow("octave 10") << 10 << false;
    QTest::newRow("octave 1") << 1 << true;
    QTest::newRow("octave 9") << 9 << true;
}

void TestMeasures::entryOctaves()
{
    TNotationMeasure m;
    TNotationEvent quarter;
    quarter.duration = 4;
    QFETCH(int, octave);
    // The arguments start with voice, tick, octave and note name; the event passed in supplies the
    // length of the new note.
    QTEST(m.enterNote(0, 0, octave, 2, quarter, 11, false), "entered");
    QFETCH(bool, entered);
    // A failed entry into an empty measure leaves no voices behind.
    QCOMPARE(m.voiceCount(), entered ? 1 : 0);
    if (entered)
        QCOMPARE(m.voiceAt(0)->event(0)->note(0)->octave, octave);
}

// The key of two sharps makes F sharp the default for the letter F, and an earlier accidental in
// the same octave overrides it for later entries. The returned alteration is the offset within the
// five names of a letter, 2 for natural and 3 for sharp.
void TestMeasures::entryFollowsEarlierAccidentals()
{
    constexpr int Fn = 17, Fs = 18;
    TNotationMeasure m;
    m.keyCount = 2;
    m.keyKind = 0;
    fillVoice(m.voice(0), {{Fn, 5}, {2, 5}, {2, 5}, {2, 5}}, 4);
    // Before the natural the key gives F sharp; after it, F natural; another octave keeps the key.
    QCOMPARE(m.entryAlteration(0, 0, 5, 3), 3);
    QCOMPARE(m.entryAlteration(0, 1, 5, 3), 2);
    QCOMPARE(m.entryAlteration(0, 1, 6, 3), 3);
    TNotationEvent quarter;
    quarter.duration = 4;
    const int letter = Fn / 5;
    // Letter 3 times 5 plus alteration 2 gives 17, F natural, because the first event already
    // carries one in octave 5.
    QVERIFY(m.enterNote(0, 2400, 5, letter * 5 + m.entryAlteration(0, 1, 5, letter), quarter, 11, false));
    QCOMPARE(m.voiceAt(0)->event(1)->note(0)->name, Fn);
    // Octave 6 has no accidental before it, so the key decides: 3 * 5 + 3 is 18, F sharp.
    QVERIFY(m.enterNote(0, 4800, 6, letter * 5 + m.entryAlteration(0, 2, 6, letter), quarter, 11, false));
    QCOMPARE(m.voiceAt(0)->event(2)->note(0)->name, Fs);
}

void TestMeasures::labelsStandAtColumns()
{
    TNotationMeasure m;
    fillVoice(m.voice(0), {{2, 5}, {7, 5}, {12, 5}}, 4);
    // Labels carry no position of their own; the first belongs to the first column, the second to
    // the second and so on.
    for (const char* name : {"do", "re", "mi"})
        m.labelsBelow.append()->text = QString::fromLatin1(name);
    m.labelsAbove.append()->text = QStringLiteral("I");
    m.layoutEvents(false, true, true);
    TNotationBar bar;
    bar.append(&m);
    bar.arrange(false, false, 0, 0);
    TRecordingCanvas canvas;
    m.paint(&canvas, 0, 0);
    const auto texts = canvas.ofKind(QStringLiteral("styledText"));
    QCOMPARE(texts.size(), 4);
    // Looks up the call by its text, so the test does not depend on the order in which the labels
    // are painted.
    QMap<QString, QVector<int>> at;
    for (const auto& t : texts)
        at.insert(t.text, t.args);
    // Text and column must move by the same amount, whatever offset a label has from its column.
    QCOMPARE(at.value("re").at(0) - at.value("do").at(0), m.eventDivisions.column(1)->x - m.eventDivisions.column(0)->x);
    QCOMPARE(at.value("I").at(0), at.value("do").at(0));
    // Above the staff and below it.
    QVERIFY(at.value("I").at(1) < -20);
    QVERIFY(at.value("do").at(1) > 20);
    TNotationMeasure copy;
    copy.assign(m);
    QCOMPARE(copy.labelsBelow.count(), 3);
    QCOMPARE(copy.labelsBelow.at(2)->text, QStringLiteral("mi"));
    bar.children.clear();
}

// Follows the labels of a column from layout through placement to deletion. In a column, index 0
// is the label above the staff and index 1 the one below.
void TestMeasures::labelsHangOnColumns()
{
    TLaidOut l;
    l.m.labelsBelow.append()->text = QStringLiteral("do");
    // This label stays without text and still takes the second position, so that column ends up
    // with no label.
    l.m.labelsBelow.append();
    l.m.labelsAbove.append()->text = QStringLiteral("I");
    // Labels are attached to their columns during layout, so those added after the first one need
    // another.
    l.layOut();
    const TNotationEventDivision* first = l.m.eventDivisions.column(0);
    QCOMPARE(first->labels[1], l.m.labelsBelow.at(0));
    QCOMPARE(first->labels[0], l.m.labelsAbove.at(0));
    // A label without text hangs nowhere.
    QCOMPARE(l.m.eventDivisions.column(1)->labels[1], nullptr);
    // Before the staff places them, labels under notes count with their width only.
    QVERIFY(!first->labelExtents);
    const TNotationRect below = first->labelRect(1);
    // In width the column already makes room for its label, while the bottom check shows that the
    // height is left out.
    QVERIFY(first->bounds.left <= below.left && first->bounds.right >= below.right);
    QVERIFY(first->bounds.bottom < below.bottom);
    const TNotationRect before = l.m.bounds;
    const TNotationRect content = l.m.contentBounds();
    // Placed on lines far from the staff, they count with their height, also against a fixed extent.
    l.m.fixedTop = before.top;
    l.m.fixedBottom = before.bottom;
    // The first value is the top of the labels below, the second the line that the labels above
    // stand on. The bounds then grow past the fixed extent on both sides.
    l.m.placeBetweenLabels(60, -60);
    QVERIFY(first->labelExtents);
    QCOMPARE(first->labelRect(1).top, 60);
    QVERIFY(l.m.bounds.bottom >= 60 + below.height());
    QVERIFY(l.m.bounds.top <= -60 - first->labelRect(0).height() + 1);
    // The line labels stand on comes from the content without them.
    QCOMPARE(l.m.contentBounds(), content);
    // Labels deleted with their list leave their column.
    l.m.labelsBelow.clear();
    // The column must not keep a pointer to a label that is gone; painting afterwards draws just
    // the "I" above.
    QCOMPARE(first->labels[1], nullptr);
    TRecordingCanvas canvas;
    l.m.paint(&canvas, 0, 0);
    QCOMPARE(canvas.ofKind(QStringLiteral("styledText")).size(), 1);
}

void TestMeasures::labelsPushColumnsApart()
{
    // Two eighths whose long labels would overlap at the notes' own spacing.
    struct TSpacing {
        int distance = 0;
        int labelGap = 0;
    };
    // Builds the same two eighths with or without labels and returns plain numbers, since the
    // measure and the bar end with the call.
    auto spacing = [](bool labelled) {
        TNotationMeasure m;
        fillVoice(m.voice(0), {{2, 5}, {7, 5}}, 8);
        if (labelled)
            for (const char* text : {"a rather long label", "another long label"})
                m.labelsBelow.append()->text = QString::fromLatin1(text);
        m.layoutEvents(false, true, true);
        TNotationBar bar;
        bar.append(&m);
        bar.arrange(false, false, 0, 0);
        const TNotationEventDivision* a = m.eventDivisions.column(0);
        const TNotationEventDivision* b = m.eventDivisions.column(1);
        TSpacing out;
        // Distance between the two columns, the value that labels are expected to increase.
        out.distance = b->x - a->x;
        // Free space from the right edge of the first label to the left edge of the second, both
        // taken relative to their columns. With columns at 10 and 70, a right edge of 50 and a
        // left edge of -5, it is 70 - 5 - 10 - 50 = 5.
        if (labelled)
            out.labelGap = b->x + b->labelRect(1).left - a->x - a->labelRect(1).right;
        bar.children.clear();
        return out;
    };
    const TSpacing plain = spacing(false);
    const TSpacing labelled = spacing(true);
    QVERIFY(labelled.distance > plain.distance);
    QVERIFY(labelled.labelGap >= 3);
}

// Kind 1 reports the unselected runs around a selection, kinds 2 and 3 the selected runs, and kind
// 4 nothing. The ticks are the starts of the first and last column of a run, so a run of one
// column has the same tick twice.
void TestMeasures::reportRanges_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("tiedColumn");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("ranges");
    // Columns 1 and 2 are selected, which leaves column 0 at tick 0 and column 3 at tick 7200 as
    // separate unselected runs.
    const QList<int> middle{1, 2};
    QTest::newRow("unselected around a selection") << false << middle << -1 << 1
                                                   << QStringList{"3:4 0-0", "3:4 7200-7200"};
    // Column 0 is tied onward into selected column 1, so the run before the selection carries the
    // flag. In the next row the tie leaves column 2, and the run after the selection carries it.
    QTest::newRow("tie into the selection") << false << middle << 0 << 1 << QStringList{"3:4 0-0+", "3:4 7200-7200"};
    QTest::newRow("tie out of the selection") << false << middle << 2 << 1 << QStringList{"3:4 0-0", "3:4 7200-7200+"};
    // Runs of selected columns leave the continuation flag as it was.
    QTest::newRow("selected runs") << false << QList<int>{0, 2, 3} << 0 << 2
                                   << QStringList{"3:4 0-0+", "3:4 4800-7200+"};
    QTest::newRow("selected runs, kind 3") << false << QList<int>{1} << -1 << 3 << QStringList{"3:4 2400-2400+"};
    // Without a selection there is nothing to be around, so kind 1 gives no range instead of the
    // whole measure.
    QTest::newRow("nothing selected") << false << QList<int>{} << -1 << 1 << QStringList{};
    QTest::newRow("nothing selected, kind 2") << false << QList<int>{} << -1 << 2 << QStringList{};
    QTest::newRow("whole measure unselected runs") << true << QList<int>{} << -1 << 1 << QStringList{};
    QTest::newRow("whole measure selected run") << true << QList<int>{} << -1 << 2 << QStringList{"3:4 0-7200+"};
    QTest::newRow("unknown kind") << false << middle << -1 << 4 << QStringList{};
}

void TestMeasures::reportRanges()
{
    QFETCH(bool, whole);
    QFETCH(QList<int>, selected);
    QFETCH(int, tiedColumn);
    QFETCH(int, kind);
    TLaidOut l;
    l.m.selected = whole;
    l.m.selectedColumns = selected;
    if (tiedColumn >= 0)
        l.m.eventDivisions.column(tiedColumn)->hasTieTarget = true;
    TRangeLog log;
    // Starts set on purpose: kind 1 has to clear it for runs without a tie, while the selected
    // runs must hand it on unchanged.
    log.continuation = true;
    l.m.reportRanges(3, 4, &log, kind);
    QTEST(log.ranges, "ranges");
    // A null receiver is accepted; there is nothing to compare, the call just has to return.
    l.m.reportRanges(3, 4, nullptr, kind);
}

void TestMeasures::markRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<bool>>("editable");
    QTest::addColumn<int>("maxNotes");
    // Both ends are start ticks and are included, so 2400 to 4800 marks columns 1 and 2.
    QTest::newRow("middle") << 2400 << 4800 << false << true << QList<bool>{false, true, true, false} << 1;
    // A last tick of -1 stands for the end of the measure.
    QTest::newRow("to the end") << 4800 << -1 << false << true << QList<bool>{false, false, true, true} << 1;
    // Column 0 has one note in each voice, so the largest number of notes in a marked column is 2.
    // Locking leaves the event editable but not its notes.
    QTest::newRow("notes locked") << 0 << 0 << true << true << QList<bool>{true, false, false, false} << 2;
    // The first tick must be the start of a column. A refused range leaves the events unmarked and
    // the note count at 0.
    QTest::newRow("no such tick") << 1000 << 4800 << false << false << QList<bool>{false, false, false, false} << 0;
    QTest::newRow("backwards") << 4800 << 2400 << false << false << QList<bool>{false, false, false, false} << 0;
}

void TestMeasures::markRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, locked);
    TLaidOut l;
    // A second voice holds a half note under the first quarter.
    TNotationVoice* second = l.m.voice(1);
    second->appendEvent(2)->addNote(7, 4, false);
    // The added voice has to be part of the columns before they can be marked.
    l.layOut();
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < l.m.voiceAt(v)->count(); ++i)
            l.m.voiceAt(v)->event(i)->editable = false;
    int maxNotes = 0;
    QTEST(l.m.markRange(first, last, maxNotes, locked), "ok");
    QTEST(maxNotes, "maxNotes");
    QFETCH(QList<bool>, editable);
    for (int i = 0; i < 4; ++i) {
        const TNotationEvent* e = l.m.voiceAt(0)->event(i);
        QCOMPARE(e->editable, editable.at(i));
        QCOMPARE(e->note(0)->editable, !(locked && editable.at(i)));
    }
    // The half note starts at tick 0, so it is marked only when the range starts there, even
    // though it sounds on into the second quarter.
    QCOMPARE(second->event(0)->editable, first == 0);
}

void TestMeasures::voiceTidying()
{
    TNotationMeasure m;
    m.voice(0)->appendEvent(1, 0, true);
    // Creates voices 1 and 2 as well, both empty, next to the rest in voice 0.
    m.voice(2);
    m.clearRestOnlyVoices();
    QCOMPARE(m.voiceCount(), 0);
    fillVoice(m.voice(0), {{2, 5}}, 1);
    m.voice(1)->appendEvent(1, 0, true);
    m.clearRestOnlyVoices();
    // The rest in voice 1 stays, because the measure has a note in voice 0. Clearing looks at the
    // measure as a whole and does not remove single voices of rests.
    QCOMPARE(m.voiceCount(), 2);
    m.keepFirstVoice();
    QCOMPARE(m.voiceCount(), 1);
    QCOMPARE(m.voiceText(0), m.voiceAt(0)->playString());
    QCOMPARE(m.voiceText(3), QString());
    m.setFixedExtent(-50, 60);
    QCOMPARE(m.bounds.top, -50);
    QCOMPARE(m.bounds.bottom, 60);
}

// Voice 2 joins voice 1 note by note where both have the same rhythm; "r" is a rest.
void TestMeasures::mergeVoice_data()
{
    // Words are length and letter, so "4:G" is a quarter on G. In the chords column each word
    // lists the notes of one event, the lower note first.
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QString>("chords");
    QTest::newRow("same rhythm makes chords") << "4:G 4:A 2:B" << "4:C 4:D 2:E" << true << "CG DA EB";
    // The rests have their own length to match, so the rhythm still agrees, and the second event
    // keeps its A alone.
    QTest::newRow("a rest below adds nothing") << "4:G 4:A 2:B" << "4:C 4:r 2:E" << true << "CG A EB";
    QTest::newRow("a note fills a rest above") << "4:r 4:A 2:B" << "4:C 4:D 2:E" << true << "C DA EB";
    // The half note on G faces two quarters, so the merge is refused and both voices stay as they
    // were.
    QTest::newRow("other rhythms stay apart") << "2:G 2:B" << "4:C 4:D 2:E" << false << "G B";
}

void TestMeasures::mergeVoice()
{
    auto fill = [](TNotationVoice* v, const QString& words) {
        for (const QString& w : words.split(QLatin1Char(' '))) {
            const QStringList parts = w.split(QLatin1Char(':'));
            const bool rest = parts.at(1) == QLatin1String("r");
            TNotationEvent* e = v->appendEvent(parts.at(0).toInt(), 0, rest);
            // The position in the letter row times five plus 2 is the natural's name: G is at 4,
            // giving 22. Dividing by five further down turns it back into the letter.
            if (!rest)
                e->addNote(QStringLiteral("CDEFGAB").indexOf(parts.at(1)) * 5 + 2, 5, false);
        }
        v->assignTicks();
    };
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    TNotationMeasure m;
    fill(m.voice(0), upper);
    fill(m.voice(1), lower);
    // The voice merged from comes first, the one merged into second. On success the source voice
    // is removed, which leaves one.
    QTEST(m.mergeVoice(1, 0), "merged");
    QFETCH(bool, merged);
    QCOMPARE(m.voiceCount(), merged ? 1 : 2);
    QStringList chords;
    for (int i = 0; i < m.voiceAt(0)->count(); ++i) {
        QString chord;
        const TNotationEvent* e = m.voiceAt(0)->event(i);
        for (int n = 0; n < e->noteCount(); ++n)
            chord += QStringLiteral("CDEFGAB").at(e->note(n)->name / 5);
        chords << chord;
    }
    QTEST(chords.join(QLatin1Char(' ')), "chords");
}

void TestMeasures::regroupVoices()
{
    // Quarters of which the second is locked: regrouping keeps the editable ones on a bar of rests.
    TNotationMeasure m;
    fillVoice(m.voice(0), {{2, 5}, {7, 5}, {12, 5}, {17, 5}}, 4);
    // The locked event is replaced by a rest of the same length, so the third quarter keeps its
    // place as event 2.
    m.voiceAt(0)->event(1)->editable = false;
    QVERIFY(m.regroupVoices(false));
    const TNotationVoice* v = m.voiceAt(0);
    QCOMPARE(v->count(), 4);
    QVERIFY(!v->event(0)->rest);
    QVERIFY(v->event(1)->rest);
    QCOMPARE(v->event(2)->note(0)->name, 12);
    // Uniform voices are left alone unless forced.
    TNotationMeasure same;
    fillVoice(same.voice(0), {{2, 5}}, 2);
    TNotationVoice* before = same.voiceAt(0);
    QVERIFY(same.regroupVoices(false));
    QCOMPARE(same.voiceAt(0), before);
    // Forced, the half note is put on a full bar: the voice grows from 4800 to 9600 ticks, and the
    // note is still its first event.
    QVERIFY(same.regroupVoices(true));
    QCOMPARE(same.voiceAt(0)->length(), 9600);
    QVERIFY(!same.voiceAt(0)->event(0)->rest);
}

// Covers what a bar asks of its measures across parts. A measure counts as selected only if its
// part is editable, and the length of a bar comes from its longest measure.
void TestMeasures::barSelectionAndLengths()
{
    // Part 0 is editable; its first bar holds notes, the second is empty. Part 1 is not editable.
    TNotationSymbolList parts;
    auto* open = new TNotationPart;
    auto* closed = new TNotationPart;
    open->editable = true;
    parts.append(open);
    parts.append(closed);
    for (TNotationPart* p : {open, closed})
        for (int i = 0; i < 2; ++i)
            p->measure(i);
    fillVoice(open->measureAt(0)->voice(0), {{2, 5}, {7, 5}, {12, 5}, {17, 5}, {22, 5}}, 4);
    fillVoice(closed->measureAt(0)->voice(0), {{2, 5}}, 4);
    // The measures hang on their parts as well as on these bars, so both lists are emptied at the
    // end.
    TNotationBar first, second;
    for (TNotationPart* p : {open, closed}) {
        first.append(p->measureAt(0));
        second.append(p->measureAt(1));
    }
    // Five quarters in the first part make 5 * 2400 = 12000, against 2400 in the other.
    QCOMPARE(first.maxLength(false), 12000);
    QCOMPARE(first.maxLength(true), 12000);
    QCOMPARE(second.maxLength(false), 0);
    // With the flag set, a bar without notes counts as a whole note long instead of 0.
    QCOMPARE(second.maxLength(true), 9600);
    first.selectMeasures(true, parts, 3, false);
    // The last argument decides about empty measures: with false the empty one stays unselected,
    // with true, as further down, it is selected.
    second.selectMeasures(true, parts, 3, false);
    QVERIFY(open->measureAt(0)->selected);
    QVERIFY(!open->measureAt(1)->selected);
    QVERIFY(!closed->measureAt(0)->selected);
    QVERIFY(first.anyMeasureSelected(parts));
    QVERIFY(!second.anyMeasureSelected(parts));
    second.selectMeasures(true, parts, 3, true);
    QVERIFY(open->measureAt(1)->selected);
    // A selected measure of a part that is not editable does not count.
    closed->measureAt(1)->select(true, 3);
    // Takes the editable part's selection back, so that the measure of the closed part is the one
    // left selected.
    open->measureAt(1)->select(false, 3);
    QVERIFY(!second.anyMeasureSelected(parts));
    second.setBarLineExtent(-20, 50);
    int top = 0, bottom = 0;
    second.barLineExtent(top, bottom);
    QCOMPARE(top, -20);
    QCOMPARE(bottom, 50);
    first.children.clear();
    second.children.clear();
}

// Cuts eight eighths at tick 2400, where the first part keeps the events at 0 and 1200, and then
// joins the halves again. Settings are shared or divided between the two, depending on which end
// of the bar they belong to.
void TestMeasures::splitOff()
{
    TNotationMeasure m;
    fillVoice(m.voice(0), {{2, 5}, {7, 5}, {12, 5}, {17, 5}, {22, 5}, {27, 5}, {32, 5}, {2, 6}}, 8);
    m.voiceAt(0)->stemDirection = nsdDown;
    m.keyCount = 2;
    m.keyKind = 0;
    m.keyCopied = m.clefCopied = false;
    m.repeatLeft = m.repeatRight = true;
    m.labelsBelow.append()->text = QStringLiteral("do");
    m.layoutEvents(false, true, true);
    // Beamed in fours: the cut at beat 2 runs through a beam.
    QCOMPARE(m.voiceAt(0)->event(1)->beams[1][0].style, int(TNotationBeam::Full));
    // The caller owns the new measure, so it is held by a smart pointer.
    std::unique_ptr<TNotationMeasure> rest(m.splitOff(2400, true));
    QCOMPARE(m.voiceAt(0)->count(), 2);
    const TNotationVoice* moved = rest->voiceAt(0);
    QCOMPARE(moved->count(), 6);
    // Moved events count from the start of their new measure: what was at 2400 is now at 0.
    QCOMPARE(moved->event(0)->offset, 0);
    QCOMPARE(moved->stemDirection, int(nsdDown));
    // The beam is cut on both sides, at the last event that stays and at the first one that moved.
    QCOMPARE(m.voiceAt(0)->event(1)->beams[1][0].style, int(TNotationBeam::None));
    QCOMPARE(moved->event(0)->beams[0][0].style, int(TNotationBeam::None));
    QCOMPARE(rest->keyCount, 2);
    // The second half repeats the clef and key of the first, so both are flagged as copied
    // although the flags were off in the source.
    QVERIFY(rest->keyCopied && rest->clefCopied);
    // The left repeat belongs to the start of the bar and stays; the right one moves with the end.
    QVERIFY(m.repeatLeft && !m.repeatRight);
    QVERIFY(!rest->repeatLeft && rest->repeatRight);
    QCOMPARE(rest->labelsBelow.count(), 0);
    // Joined again, the events follow on in time.
    m.joinVoicesWith(*rest, true);
    QCOMPARE(m.voiceAt(0)->count(), 8);
    // Joining adds the length of the first half to the ticks, so the event at 0 goes back to 2400.
    QCOMPARE(m.voiceAt(0)->event(2)->offset, 2400);
    // The events are moved, not copied; the other measure keeps its voice, now empty.
    QCOMPARE(rest->voiceAt(0)->count(), 0);
}

// The tests defined after this line are already declared in the class, so they run like the
// others.
QTEST_MAIN(TestMeasures)
#include "tst_measures.moc"

void TestMeasures::repeatMarks()
{
    TNotationMeasure m;
    m.repeatLeft = m.repeatRight = true;
    m.drawClef = true;
    fillVoice(m.voice(0), {{2, 5}, {12, 5}, {22, 5}, {2, 5}}, 4);
    m.layoutEvents(false, true, true);
    TNotationBar bar;
    bar.append(&m);
    bar.arrange(false, false, 0, 0);
    const TNotationDivision* left = bar.divisions.find(nskRepeatLeft, 0);
    const TNotationDivision* clef = bar.divisions.find(nskClef, 0);
    // Four quarters end at tick 9600, where the right repeat and the bar line share the tick and
    // differ in kind.
    const TNotationDivision* right = bar.divisions.find(nskRepeatRight, 9600);
    const TNotationDivision* line = bar.divisions.find(nskBarLine, 9600);
    QVERIFY(left && clef && right && line);
    QVERIFY(left->x < clef->x);
    QVERIFY(right->x > m.eventDivisions.column(3)->x);
    QVERIFY(right->x < line->x);

    // Each repeat paints two dots on one x, 10 apart, in the staff's middle spaces.
    TRecordingCanvas canvas;
    m.rightRepeat.paint(&canvas, 0, 0);
    const auto dots = canvas.ofKind(QStringLiteral("symbol"));
    QCOMPARE(dots.size(), 2);
    QCOMPARE(dots[0].args[0], dots[1].args[0]);
    QCOMPARE(dots[1].args[1] - dots[0].args[1], 10);
    // The upper dot is at -9 and the lower one at 1.
    QCOMPARE(dots[0].args[1], -9);

    TRecordingCanvas whole;
    m.paint(&whole, 0, 0);
    int dotGlyphs = 0;
    for (const TCanvasCall& c : whole.ofKind(QStringLiteral("symbol")))
        dotGlyphs += c.args[2] == 31 ? 1 : 0;
    // Two dots for each of the two repeats.
    QCOMPARE(dotGlyphs, 4);
    bar.children.clear();
}

void TestMeasures::ownKeySignature()
{
    // An edited signature shows its own accidentals, not the measure's key.
    TNotationMeasure m;
    m.keyCount = 3;
    m.keyKind = 0;
    // In this mode the signature holds accidentals of its own, and it is arranged although
    // drawKeySig is off.
    m.keySig.editMode = nemEditable;
    m.keySig.clear();
    QVERIFY(m.keySig.toggleAccidental(17, 6, 0, true));
    QVERIFY(m.keySig.toggleAccidental(2, 6, 1, true));
    m.layoutEvents(false, true, true);
    TNotationBar bar;
    bar.append(&m);
    bar.arrange(false, false, 0, 0);
    QVERIFY(bar.divisions.find(nskKeySig, 0));
    // Two accidentals were toggled on, so a count of 3 would mean that the key had replaced them.
    QCOMPARE(m.keySig.count(), 2);

    // Back in the normal mode the key is drawn from the count, and only where asked.
    m.keySig.editMode = nemNormal;
    bar.arrange(false, false, 0, 0);
    QVERIFY(!bar.divisions.find(nskKeySig, 0));
    m.drawKeySig = true;
    bar.arrange(false, false, 0, 0);
    // Arranging in normal mode replaces the two accidentals of the edit with three taken from
    // keyCount.
    QCOMPARE(m.keySig.count(), 3);
    bar.children.clear();
}

void TestMeasures::assignCopiesSettings()
{
    TNotationMeasure m;
    m.repeatLeft = true;
    m.repeatRight = true;
    m.divisionColour = Qt::blue;
    // Differs from the default, which the last check of this test shows to be true; a forgotten
    // field would otherwise go unnoticed.
    m.spacingCopied = false;
    m.marked = true;
    m.markColour = Qt::green;
    m.keySig.editMode = nemHighlight;
    // Accidentals of its own go along with the copy when the signature is in a mode other than
    // normal.
    QVERIFY(m.keySig.toggleAccidental(12, 5, 0, true));
    TNotationMeasure copy;
    copy.assign(m);
    QVERIFY(copy.repeatLeft && copy.repeatRight);
    QCOMPARE(copy.divisionColour, QColor(Qt::blue));
    QVERIFY(!copy.spacingCopied);
    QVERIFY(copy.marked);
    QCOMPARE(copy.markColour, QColor(Qt::green));
    QCOMPARE(copy.keySig.editMode, int(nemHighlight));
    QCOMPARE(copy.keySig.count(), 1);

    // A plain key is not copied as accidentals of its own.
    TNotationMeasure plain;
    TNotationMeasure other;
    other.assign(plain);
    QCOMPARE(other.keySig.editMode, int(nemNormal));
    QVERIFY(other.spacingCopied);
}

// Goes through the modes on one measure, so each step starts from the selection the step before
// left behind.
void TestMeasures::selectionColours()
{
    TLaidOut t;
    const QColor grey = notationLightGrey();
    const QColor teal = TNotationMeasure::tealColour();
    QVERIFY(teal.isValid());
    // Mode 0 with nothing selected greys every column and the signs.
    t.m.select(false, 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(t.eventColour(i), grey);
    QCOMPARE(t.m.clef.colour, grey);
    QCOMPARE(t.m.timeSig.colour, grey);
    QCOMPARE(t.m.keySig.children.at(0)->colour, grey);
    // Colours survive a layout.
    t.layOut();
    QCOMPARE(t.eventColour(2), grey);

    // Mode 3: the selected column is highlighted, the rest normal, the signs black.
    QVERIFY(t.m.selectRange(2400, 2400, true, 3));
    QCOMPARE(t.eventColour(1), teal);
    QCOMPARE(t.eventColour(0), QColor(Qt::black));
    QCOMPARE(t.m.clef.colour, QColor(Qt::black));
    // Mode 1 highlights what is not selected.
    t.m.applySelectionColours(1);
    // The selection is still column 1. Mode 1 turns the colours round, so column 0 becomes teal
    // and column 1 black.
    QCOMPARE(t.eventColour(0), teal);
    QCOMPARE(t.eventColour(1), QColor(Qt::black));
    // Mode 2 fills a wholly selected measure.
    t.m.select(true, 2);
    QCOMPARE(t.m.backgroundColour, notationPaleGreen());
    t.m.select(false, 2);
    // Zero alpha means that no background is left once the measure is deselected.
    QCOMPARE(t.m.backgroundColour.alpha(), 0);
}

// The selection is held either as a list of columns or as one flag for the whole measure, and a
// range may turn one form into the other.
void TestMeasures::rangeSelection_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<bool>("selected");
    QTest::newRow("add two") << false << 2400 << 4800 << true << 3 << true << QList<int>{1, 2} << false;
    QTest::newRow("remove from none") << false << 2400 << 4800 << false << 3 << true << QList<int>{} << false;
    // The flag is dissolved into columns 0 to 3, and taking out 1 and 2 leaves 0 and 3.
    QTest::newRow("remove from whole") << true << 2400 << 4800 << false << 3 << true << QList<int>{0, 3} << false;
    // Once the last missing column is added, the list is emptied and the flag takes over.
    QTest::newRow("all in mode 1 is the whole") << false << 0 << 7200 << true << 1 << true << QList<int>{} << true;
    // Tick 100 is not the start of a column, so the range is refused.
    QTest::newRow("no column") << false << 100 << 2400 << true << 3 << false << QList<int>{} << false;
    QTest::newRow("backwards") << false << 4800 << 2400 << true << 3 << false << QList<int>{} << false;
}

void TestMeasures::rangeSelection()
{
    QFETCH(bool, whole);
    QFETCH(QList<int>, columns);
    TLaidOut t;
    t.m.select(whole, 3);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, add);
    QFETCH(int, mode);
    QTEST(t.m.selectRange(first, last, add, mode), "ok");
    QFETCH(bool, ok);
    // For a refused range only the return value counts.
    if (!ok)
        return;
    QCOMPARE(t.m.selectedColumns, columns);
    QTEST(t.m.selected, "selected");
}

void TestMeasures::barRestTeal()
{
    TNotationMeasure m;
    m.layoutEvents(false, true, true);
    m.centre = 60;
    m.select(true, 3);
    TRecordingCanvas canvas;
    m.paint(&canvas, 0, 0);
    QCOMPARE(canvas.ofKind(QStringLiteral("fill")).first().colour, TNotationMeasure::tealColour());
    // The measure is still selected here, so the red below shows that a mark wins over the
    // selection colour.
    m.marked = true;
    m.markColour = Qt::red;
    TRecordingCanvas marked;
    m.paint(&marked, 0, 0);
    QCOMPARE(marked.ofKind(QStringLiteral("fill")).first().colour, QColor(Qt::red));
}

void TestMeasures::measureExtension_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("extension");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    // The first staff starts at -40. An extension of 5 moves that edge to -35, so -37 is now above
    // it and the index is 0.
    QTest::newRow("+5: 3 below the first top is above it") << -37 << 5 << false << 0;
    QTest::newRow("no extension: 3 below the first top") << -37 << 0 << true << 0;
    // The second staff ends at 80 + 41 = 121. An extension of -5 moves that edge to 116, so 118 is
    // past it and the index is 2, one after the last measure.
    QTest::newRow("-5: 3 above the last bottom is below it") << 118 << -5 << false << 2;
    QTest::newRow("no extension: 3 above the last bottom") << 118 << 0 << true << 1;
    QTest::newRow("between the staves") << 60 << 0 << true << 1;
}

void TestMeasures::measureExtension()
{
    TNotationMeasure upper, lower;
    // The bounds are set by hand and the bar is not arranged. With y at 0 and 80, the measures
    // cover -40 to 41 and 40 to 121.
    upper.bounds = {0, -40, 50, 41};
    lower.bounds = {0, -40, 50, 41};
    lower.y = 80;
    TNotationBar bar;
    bar.append(&upper);
    bar.append(&lower);
    QFETCH(int, y);
    QFETCH(int, extension);
    int index = -1;
    bool above = false;
    QTEST(bar.measureAtY(y, extension, index, above), "found");
    QTEST(index, "index");
    bar.children.clear();
}

void TestMeasures::hitTest()
{
    TLaidOut t;
    // Column 2 starts at tick 4800 and holds the G, the third of the four quarters.
    const TNotationEventDivision* third = t.m.eventDivisions.column(2);
    const TNotationEvent* e = third->event(0);
    const TNotationNote* head = e->note(0);
    TNotationMeasureHit hit;
    // On the notehead of the third quarter (G, a space below the middle line).
    QVERIFY(t.m.hitTest(third->x + e->x + 2, head->linePosition + 1, hit));
    QCOMPARE(hit.event, e);
    QCOMPARE(hit.voiceIndex, 0);
    QCOMPARE(hit.eventIndex, 2);
    // High above the note no event is hit, but the pitch is read.
    TNotationMeasureHit high;
    QVERIFY(t.m.hitTest(third->x + e->x + 2, -60, high));
    QCOMPARE(high.event, nullptr);
    QCOMPARE(high.child, third);
    // A step on the staff is 5 units, so -60 is 12 steps above the middle line. That line is B in
    // octave 5, which makes the point G in octave 7.
    QCOMPARE(high.octave, 7);
    // When playing, a column with one event yields it anywhere.
    high = TNotationMeasureHit();
    // Set on a fresh hit, so the event found below cannot be left over from an earlier call.
    high.mouseMode = nmmSelectToPlay;
    t.m.hitTest(third->x + e->x + 2, -60, high);
    QCOMPARE(high.event, e);
    // The key signature reports the accidental under the point.
    TNotationMeasureHit key;
    QVERIFY(t.m.hitTest(t.m.keySig.x + t.m.keySig.bounds.left - 3, 0, key));
    QCOMPARE(key.child, &t.m.keySig);
    // The point is 3 units left of the signature's edge and still counts. The key has one
    // accidental, so its index is 0.
    QCOMPARE(key.keyIndex, 0);
}
