/*
 * Exercises a notation score from layout through to playback. A test typically fills a score from
 * play strings, lays it out, and reads bar, staff and column positions back from the same objects.
 * Those positions are then used to aim hovers and clicks, so the layout has to come before the
 * aiming. Results are checked in the score's own state or in the drawing calls kept by a recording
 * canvas; the playback test reads the messages a fake MIDI output has collected while a manual
 * clock drives the player.
 */
#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "notation/symbols/prompt.h"
#include "notation/system.h"
#include "recordingcanvas.h"
#include "scorefixture.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "sound/midi/timers.h"
#include "timesigfixture.h"

#include <QtTest>

// QtTest passes table columns through QVariant, so the range type must be declared here, at global
// scope, before a column or fetch uses it.
Q_DECLARE_METATYPE(TNotationHoverRange)

namespace {

// A wrapping score of one part; each entry is one bar.
void wrapping(TNotationScore& score, const QStringList& barStrings, int viewWidth)
{
    // Justification and view size are set before filling, so they already hold whenever the first
    // layout runs.
    score.justified = njMulti;
    score.viewWidth = viewWidth;
    score.viewHeight = 1000;
    fillScore(score, 1, barStrings);
}

QStringList repeated(int n, const QString& text)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << text;
    return out;
}

// The bar count of each system in order, which lets a test compare the whole line breaking at
// once: eight bars and then one read as {8, 1}.
QList<int> barsPerSystem(const TNotationScore& score)
{
    QList<int> out;
    for (int i = 0; i < score.systemCount(); ++i)
        out << score.system(i)->count();
    return out;
}

// y of the middle staff line of part 0 on the first system.
int middleLine(const TNotationScore& score)
{
    // Reads the current layout, so the score needs at least one system and one bar, and the value
    // has to be fetched again after a relayout that may move the staff. Tests subtract 20 from it
    // to reach the top staff line.
    return score.system(0)->y + score.barAt(0)->measure(0)->y;
}

// Width from the system's own origin to the right edge of its last bar; the system's x is not
// added. The system must hold at least one bar, because the last one is found at count() - 1.
int systemWidth(const TNotationScore& score, int index)
{
    const TNotationSystem* s = score.system(index);
    const TNotationBar* last = s->bar(s->count() - 1);
    return last->x + last->bounds.right;
}

} // namespace

// QtTest runs the private slots in the order they are declared here. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row.
class TestScoreView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QtTest calls this slot once before the others, so the font and the time signatures are
        // in place before a test builds a score.
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void wideBarRebuildsSystems();
    void evenOutLastSystem();
    void autoZoomStops();
    void singleMiddleShares();
    void timeScaledSystemsLineUp();
    void emptyScore();
    void bracedNames();
    void hoverAtZoom();
    void outsideHoversNothing_data();
    void outsideHoversNothing();
    void deleteModeClickChangesNothing();
    void stickyNeedsEditablePart();
    void hoverRangePainting_data();
    void hoverRangePainting();
    void timeScaledWholeScoreBox();
    void playPosition_data();
    void playPosition();
    void playPositionInfo_data();
    void playPositionInfo();
    void promptWithoutSnapping();
    void promptShowsItsSign_data();
    void promptShowsItsSign();
    void barLineHitByMidpoint_data();
    void barLineHitByMidpoint();
    void enterNoteAtPrompt();
    void voicePermissions_data();
    void voicePermissions();
    void keySignatureEditing();
    void beamEditing();
    void tiesAcrossBars();
    void labelsAlongTheStaff();
    void labelsKeepStavesApart();
    void keyClearsTimeSignature_data();
    void keyClearsTimeSignature();
    void lowNotesInsideTheScore_data();
    void lowNotesInsideTheScore();
    void playAllSendsParts();
};

// A bar cannot be split, so one that is wider than the view sets a new width limit for the whole
// score, including the systems already broken.
void TestScoreView::wideBarRebuildsSystems()
{
    TNotationScore score;
    // Short bars, then one far wider than the view after two systems.
    QStringList strings;
    for (int i = 0; i < 8; ++i)
        strings << "O5L2CD";
    strings << "O5L32CDEFGABO6CO5L32CDEFGABO6CO5L32CDEFGABO6CO5L32CDEFGABO6C";
    wrapping(score, strings, 260);
    renderScore(score);
    // Three systems of short bars came before the wide one, so the short bars are wrapped again against it.
    const QList<int> per = barsPerSystem(score);
    // In the width of the wide bar all eight short bars fit on one system, hence two systems where
    // the narrow view would have needed more.
    QCOMPARE(per, (QList<int>{8, 1}));
    const int wide = systemWidth(score, score.systemCount() - 1);
    // Makes sure the last bar really exceeds the view; otherwise equal widths would only show
    // ordinary justification to 260.
    QVERIFY(wide > 260);
    // Rebuilt against the wider limit: every system is justified to it.
    for (int i = 0; i < score.systemCount(); ++i)
        QCOMPARE(systemWidth(score, i), wide);
}

// Compares plain line breaking with the evened-out form on the same six bars, then shows the case
// where evening out is impossible.
void TestScoreView::evenOutLastSystem()
{
    TNotationScore score;
    wrapping(score, repeated(6, QStringLiteral("O5L1C")), 5000);
    // Natural widths: one system without justification.
    score.justified = njSingleNone;
    // The bars are measured without justification, because stretched widths would be useless for
    // working out a view that holds an exact number of bars.
    score.layout(nullptr, nullptr);
    const int first = score.barAt(0)->bounds.width();
    const int bar = score.barAt(1)->bounds.width();
    // The first bar is measured apart since it is wider than the following ones; bar 1 then stands
    // for the others, which have the same content.
    QVERIFY(first > bar);
    score.justified = njMulti;
    // Room for the first bar, four more and half a bar to spare. Filling greedily gives 5 and 1,
    // which evening out turns into 3 and 3.
    score.viewWidth = score.firstSystemIndent + first + 4 * bar + bar / 2;
    score.layout(nullptr, nullptr);
    QCOMPARE(barsPerSystem(score), (QList<int>{3, 3}));
    // With evening out switched off the greedy breaks remain, which confirms that the 3 and 3
    // above came from the option and not from the width.
    score.equaliseLastSystem = false;
    score.layout(nullptr, nullptr);
    QCOMPARE(barsPerSystem(score), (QList<int>{5, 1}));

    // A last bar that leaves no room for another stays alone.
    score.equaliseLastSystem = true;
    TNotationVoice* last = score.partAt(0)->measureAt(5)->voiceAt(0);
    last->setPlayString(QStringLiteral("O5L32CDEFGABO6CO5CDEFGABO6CO5CDEFGABO6CO5CDEFGABO6C"), nsdEither);
    score.layout(nullptr, nullptr);
    QCOMPARE(barsPerSystem(score).last(), 1);
    // The reason the bar stays alone: its width plus one ordinary bar is more than the view leaves
    // after the indent, so no bar could be moved down to join it.
    QVERIFY(score.system(score.systemCount() - 1)->bar(0)->bounds.width() + bar > score.viewWidth - score.otherSystemIndent);
}

// A view height that cannot be met must not keep the zoom search going for ever.
void TestScoreView::autoZoomStops()
{
    TNotationScore score;
    wrapping(score, repeated(40, QStringLiteral("O5L4CDEF")), 300);
    // Forty bars can never fit in a height of 10, so the search has to end at its lower limit and
    // not by succeeding.
    score.viewHeight = 10;
    score.autoZoom = true;
    int h = 0, w = 0;
    score.layout(&h, &w);
    QVERIFY(score.zoom <= 40);
    // Above 35, at most 40 and a multiple of five away from 100 leaves 40 as the one value that
    // passes.
    QVERIFY(score.zoom > 35);
    QCOMPARE((100 - score.zoom) % 5, 0);
    // The layout is still too high for the view, so the zoom stopped without having reached a fit.
    QVERIFY(h > 10);
}

void TestScoreView::singleMiddleShares()
{
    TNotationScore score;
    score.justified = njSingleMiddle;
    fillScore(score, 1, {"O5L1C", "O5L2CD"});
    // With no view width there is no spare room to hand out, so this layout gives the widths the
    // bars have by themselves.
    score.viewWidth = 0;
    score.layout(nullptr, nullptr);
    const int first = score.barAt(0)->bounds.width();
    const int second = score.barAt(1)->bounds.width();
    score.viewWidth = score.totalWidth + 7;
    score.layout(nullptr, nullptr);
    // Seven spare units over two bars give 7 / 2 = 3 to the first, and the last takes the
    // remaining 4, so no unit is lost to rounding.
    QCOMPARE(score.barAt(0)->bounds.width() - first, 3);
    QCOMPARE(score.barAt(1)->bounds.width() - second, 4);
}

// With a time scale, bars of equal length must fall at the same x on every system, so full systems
// hold equal numbers of bars.
void TestScoreView::timeScaledSystemsLineUp()
{
    TNotationScore score;
    wrapping(score, repeated(7, QStringLiteral("O5L4CDEF")), 400);
    score.setTimeScale(1, 5);
    score.layout(nullptr, nullptr);
    const QList<int> per = barsPerSystem(score);
    QVERIFY(per.size() >= 2);
    // The first system is the reference and the last may be shorter, so only those between are
    // compared; with two systems the loop does not run.
    for (int i = 1; i + 1 < per.size(); ++i)
        QCOMPARE(per.at(i), per.first());
    QVERIFY(per.last() <= per.first());
    // The count is taken from the second system, which never has more bars than the first, so the
    // same index exists in both.
    for (int k = 0; k < score.system(1)->count(); ++k)
        QCOMPARE(score.system(1)->bar(k)->x, score.system(0)->bar(k)->x);
}

void TestScoreView::emptyScore()
{
    TNotationScore score;
    score.viewWidth = 0;
    // Starting from -1 proves that layout writes both results even when there is nothing to lay
    // out.
    int h = -1, w = -1;
    score.layout(&h, &w);
    QCOMPARE(score.systemCount(), 0);
    QCOMPARE(w, 0);
    QCOMPARE(h, 2);
    // Bars without parts lay out to nothing either, and a zero-width view still ends.
    score.bar(0);
    score.layout(&h, &w);
    QCOMPARE(score.systemCount(), 0);
    // Once a part exists the bar can be laid out. The view width is still 0, so breaking has to
    // put a bar on a system even though it does not fit.
    score.insertPart(-1);
    score.justified = njMulti;
    score.layout(&h, &w);
    QCOMPARE(score.systemCount(), 1);
    // A zoom of 0 counts as 100 per cent, which keeps it from being used as a scale factor.
    score.setZoom(0);
    QCOMPARE(score.effectiveZoom(), 100);
    // Emptied after a layout, the score reports no size any more.
    score.layout(&h, &w);
    QVERIFY(w > 0);
    score.clear();
    score.layout(&h, &w);
    QCOMPARE(w, 0);
    QCOMPARE(h, 2);
    // The empty height of 2 is kept, with the margin added above and below it.
    QCOMPARE(score.contentHeight(), score.margin * 2 + 2);
}

void TestScoreView::bracedNames()
{
    TNotationScore score;
    fillScore(score, 2, {"O5L1C"});
    score.partAt(0)->partName = QStringLiteral("Piano");
    score.partAt(1)->partName = QStringLiteral("Left");
    // The brace joins the first part to the one below it, so the two staves share the first part's
    // name.
    score.partAt(0)->hasBrace = true;
    score.viewWidth = 400;
    renderScore(score);
    const TNotationSystem* s = score.system(0);
    const TNotationStaff* upper = s->staves->staff(0);
    const TNotationStaff* lower = s->staves->staff(1);
    QCOMPARE(upper->label.text, QStringLiteral("Piano"));
    QVERIFY(lower->label.text.isEmpty());
    // The shared name is moved down by half the distance between the staves, which centres it on
    // the brace.
    QCOMPARE(upper->labelOffsetY, (lower->y - upper->y) / 2);
    TRecordingCanvas canvas;
    score.paint(&canvas, -1000, 1000, -1000, 1000);
    const auto texts = canvas.ofKind("styledText");
    // The second part has a name too, so a single text call shows that it is left out of the
    // painting and not only of the label.
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().args.at(1), upper->y + upper->labelOffsetY);
}

void TestScoreView::hoverAtZoom()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF"});
    score.viewWidth = 400;
    score.setZoom(200);
    // Odd coordinates are used on purpose: at 200 per cent they halve to 50.5 and 25.5, and both
    // round up, to 51 and 26.
    score.mouseMove(101, 51);
    QCOMPARE(score.hover.mouseX, 51);
    QCOMPARE(score.hover.mouseY, 26);
}

void TestScoreView::outsideHoversNothing_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Each row leaves the score on one side only, with the other coordinate at a modest value, so
    // the four edges are tested separately.
    QTest::newRow("left") << -50 << 0;
    QTest::newRow("right") << 5000 << 0;
    QTest::newRow("above") << 60 << -500;
    QTest::newRow("below") << 60 << 500;
}

void TestScoreView::outsideHoversNothing()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF"});
    score.viewWidth = 400;
    score.relayout();
    // Mode, permission and duration all allow a note to be entered, which leaves the position as
    // the only reason for the prompt to stay hidden.
    score.setMouseMode(nmmEditingNotes, false);
    score.partAt(0)->editable = true;
    score.setPromptDuration(4, 0);
    QFETCH(int, x);
    QFETCH(int, y);
    score.hoverAt(x, y);
    QVERIFY(!score.hover.bar);
    QVERIFY(!score.hover.measure);
    QVERIFY(!score.prompt->visible);
    // click() works from the last hover, so the play string is kept beforehand to show that a
    // hover outside leaves nothing for it to act on.
    const QString before = score.partAt(0)->measureAt(0)->voiceAt(0)->playString();
    score.click();
    QCOMPARE(score.partAt(0)->measureAt(0)->voiceAt(0)->playString(), before);
    QVERIFY(!score.modified);
}

// In this mode the hover finds the bar under the mouse, but a click by itself removes neither the
// bar nor its events and leaves the score unmodified.
void TestScoreView::deleteModeClickChangesNothing()
{
    TNotationScore score;
    fillScore(score, 2, {"O5L4CDEF", "O5L2CD"});
    score.viewWidth = 400;
    score.relayout();
    score.modified = false;
    score.setMouseMode(nmmSelectToDelete, false);
    const TNotationMeasure* m = score.barAt(1)->measure(0);
    score.hoverAt(score.barAt(1)->x + 30, middleLine(score));
    QCOMPARE(score.hoverKind, int(npmBar));
    QCOMPARE(score.hoverRange.barFrom, 1);
    score.click();
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(score.partAt(0)->measureAt(1)->voiceAt(0)->count(), 2);
    QVERIFY(!score.modified);
}

void TestScoreView::stickyNeedsEditablePart()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF"});
    score.viewWidth = 400;
    // The units are bit flags, so measure and bar can both be offered to the sticky selection.
    score.stickyUnits = npmMeasure | npmBar;
    score.relayout();
    score.setMouseMode(nmmSelectSticky, false);
    const int px = score.barAt(0)->x + 60;
    score.hoverAt(px, middleLine(score));
    QCOMPARE(score.hoverKind, 0);
    QVERIFY(!score.isValidRange(score.hoverRange));
    score.partAt(0)->editable = true;
    // The same point has to be hovered again: the permission is looked at during the hover, and
    // click() then uses the range found there.
    score.hoverAt(px, middleLine(score));
    QVERIFY(score.hoverKind != 0);
    score.click();
    QVERIFY(score.partAt(0)->measureAt(0)->selected);
}

void TestScoreView::hoverRangePainting_data()
{
    QTest::addColumn<TNotationHoverRange>("range");
    QTest::addColumn<int>("shapes");
    // The fields are part, bar and tick of the start, then part, bar and tick of the end. An end
    // tick of -1 takes the range to the end of its bar.
    QTest::newRow("one measure") << TNotationHoverRange{0, 1, 0, 0, 1, -1} << 1;
    QTest::newRow("end before start") << TNotationHoverRange{0, 1, 0, 0, 0, -1} << 0;
    // A bar of four quarters is 9600 ticks long, so its valid ticks end at 9599 and this start
    // lies just past it.
    QTest::newRow("tick beyond the bar") << TNotationHoverRange{0, 0, 9600, 0, 1, -1} << 0;
    QTest::newRow("no such part") << TNotationHoverRange{0, 0, 0, 3, 1, -1} << 0;
}

void TestScoreView::hoverRangePainting()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF", "O5L2CD"});
    score.viewWidth = 400;
    QFETCH(TNotationHoverRange, range);
    // The range is set directly, without a hover, so values a mouse could not produce reach the
    // painting as well.
    score.setHoverRange(range);
    TRecordingCanvas canvas;
    score.paint(&canvas, -1000, 1000, -1000, 1000);
    QTEST(int(canvas.ofKind("shape").size()), "shapes");
    if (!canvas.ofKind("shape").isEmpty())
        QCOMPARE(canvas.ofKind("shape").first().colour, QColor(0x08, 0xb8, 0x9d));
}

void TestScoreView::timeScaledWholeScoreBox()
{
    // Two parts in time-scaled systems whose last system is shorter: the whole-score box reaches
    // the closing bar line of the system before it, not the last bar's.
    TNotationScore score;
    score.justified = njMulti;
    score.viewWidth = 400;
    score.viewHeight = 1000;
    fillScore(score, 2, repeated(7, QStringLiteral("O5L4CDEF")));
    score.setTimeScale(1, 5);
    score.relayout();
    QVERIFY(score.systemCount() >= 2);
    const TNotationSystem* last = score.system(score.systemCount() - 1);
    const TNotationSystem* full = score.system(score.systemCount() - 2);
    // The test only means something when the last system is shorter, since otherwise both systems
    // would end at the same x.
    QVERIFY(last->count() < full->count());
    score.setHoverRange(TNotationHoverRange{0, 0, 0, 1, score.barCount() - 1, -1});
    TRecordingCanvas canvas;
    score.paint(&canvas, -1000, 5000, -1000, 5000);
    QCOMPARE(canvas.ofKind("shape").size(), 1);
    const QVector<int> box = canvas.ofKind("shape").first().args;
    const TNotationBar* closing = full->bar(full->count() - 1);
    // The box is recorded as left, top, width and height, so left + width - 1 is its last column.
    // It ends 8 units before the closing bar line.
    QCOMPARE(box.at(0) + box.at(2) - 1, closing->x + closing->barLineX() - 8);
}

void TestScoreView::playPosition_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("lines");
    // Playback counts 1024 ticks to a whole note and the score 9600, so a playback tick is 9.375
    // score ticks.
    QTest::newRow("one whole note") << 1024 << 9600 << 1;
    // Any negative position is stored as -1, which stands for no position and draws no line.
    QTest::newRow("negative") << -5 << -1 << 0;
    QTest::newRow("start") << 0 << 0 << 1;
}

void TestScoreView::playPosition()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF", "O5L2CD"});
    score.viewWidth = 400;
    score.relayout();
    TRecordingCanvas plain;
    score.paint(&plain, -1000, 1000, -1000, 1000);
    QFETCH(int, ticks);
    score.setPlayPosition(ticks);
    QTEST(score.playPosition, "position");
    TRecordingCanvas canvas;
    score.paint(&canvas, -1000, 1000, -1000, 1000);
    // Staff lines are recorded as lines too, so the position line is picked out by its colour.
    int teal = 0;
    for (const auto& call : canvas.ofKind("line"))
        teal += call.colour == QColor(0x08, 0xb8, 0x9d) ? 1 : 0;
    QTEST(teal, "lines");
}

void TestScoreView::playPositionInfo_data()
{
    QTest::addColumn<int>("anacrusis");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("beat");
    QTest::addColumn<int>("inBeat");
    // 128 playback ticks are 1200 score ticks, halfway through the first beat of a 2400-tick
    // anacrusis, which counts as bar 0.
    QTest::newRow("in the anacrusis") << 2400 << 128 << true << 0 << 1 << 1200;
    // 384 playback ticks are 3600 score ticks: one beat of 2400 and 1200 more, so beat 2. Without
    // an anacrusis the first bar is number 1.
    QTest::newRow("first bar") << 0 << 384 << true << 1 << 2 << 1200;
    // 512 playback ticks are 4800 score ticks. Less the anacrusis of 2400 this is 2400 into the
    // next bar, so bar 1 and exactly the start of beat 2.
    QTest::newRow("second full bar") << 2400 << 512 << true << 1 << 2 << 0;
    QTest::newRow("negative") << 0 << -1 << false << 0 << 0 << 0;
    // 4096 playback ticks are 38400 score ticks, past the 28800 of three full bars. When nothing
    // is found the three results are set to 0.
    QTest::newRow("beyond the end") << 0 << 4096 << false << 0 << 0 << 0;
}

void TestScoreView::playPositionInfo()
{
    TNotationScore score;
    QFETCH(int, anacrusis);
    // The anacrusis length is held by the score and also by its first bar; both are set so that
    // the bar's length agrees with the bar numbering.
    score.anacrusisLength = anacrusis;
    if (anacrusis > 0)
        score.bar(0)->irregularLength = anacrusis;
    fillScore(score, 1, {"O5L4C", "O5L1C", "O5L1C"});
    int bar = -1, beat = -1, inBeat = -1;
    QFETCH(int, ticks);
    QTEST(score.playPositionInfo(ticks, bar, beat, inBeat), "found");
    QTEST(bar, "bar");
    QTEST(beat, "beat");
    QTEST(inBeat, "inBeat");
}

void TestScoreView::promptWithoutSnapping()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF"});
    score.viewWidth = 400;
    score.partAt(0)->editable = true;
    score.relayout();
    score.setMouseMode(nmmEditingNotes, false);
    score.setPromptDuration(4, 0);
    const TNotationBar* b = score.barAt(0);
    // Ticks run at 2400 to a quarter, so the third quarter starts at 4800.
    const TNotationDivision* third = b->eventDivisionAt(4800);
    const int px = b->x + third->x;
    score.hoverAt(px, middleLine(score));
    QVERIFY(score.prompt->visible);
    QCOMPARE(score.prompt->tick, 4800);
    score.snapToEvents = false;
    // Three units beside the column are enough to tell the two modes apart: snapping would pull
    // the prompt back to px.
    score.hoverAt(px + 3, middleLine(score));
    QVERIFY(score.prompt->visible);
    // Without snapping the prompt takes no tick from a nearby column. It reports 0 and stands on
    // its own division at the mouse's x.
    QCOMPARE(score.prompt->tick, 0);
    QCOMPARE(score.prompt->promptDivision->x, px + 3);
}

// The prompt over the top line (F) shows the note a click enters, with the sign it would be
// written with.
void TestScoreView::promptShowsItsSign_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("sign");
    // Note names go in steps of five to a letter, counted from C. F is letter 3, so its natural is
    // 3 * 5 + 2 = 17 and its sharp one higher.
    constexpr int fSharp = 18, fNatural = 17;
    // The key already sharpens F, so the note is F sharp while the sign to be written is 0.
    QTest::newRow("G major: the key's sharp") << 1 << "O5L4CDEF#" << false << 0 << fSharp << 0;
    QTest::newRow("G major, every sign shown") << 1 << "O5L4CDEF#" << true << 0 << fSharp << int(natSharp);
    // A chosen accidental overrides the key, and since it differs from the key it has to be
    // written.
    QTest::newRow("a natural chosen") << 1 << "O5L4CDEF#" << false << int(natNatural) << fNatural << int(natNatural);
    // The F sharp on the first beat is in the same octave as the prompt and still applies at the
    // third, so the prompt takes it over without a sign.
    QTest::newRow("a sharp earlier in the bar") << 0 << "O6L4F#GAB" << false << 0 << fSharp << 0;
}

void TestScoreView::promptShowsItsSign()
{
    QFETCH(int, key);
    QFETCH(QString, bar);
    TNotationScore score;
    score.setSignedKey(key);
    fillScore(score, 1, {bar});
    score.viewWidth = 600;
    QFETCH(bool, showAll);
    score.showAllAccidentals = showAll;
    score.partAt(0)->editable = true;
    score.relayout();
    score.setMouseMode(nmmEditingNotes, false);
    score.setPromptDuration(4, 0);
    QFETCH(int, chosen);
    // Chosen before the hover, because the hover works out the prompt's note and its sign.
    score.prompt->accidental = chosen;
    const TNotationBar* b = score.barAt(0);
    score.hoverAt(b->x + b->eventDivisionAt(4800)->x, middleLine(score) - 20);
    QVERIFY(score.prompt->visible);
    QCOMPARE(score.prompt->noteCount(), 1);
    QTEST(score.prompt->note(0)->name, "name");
    QCOMPARE(score.prompt->note(0)->octave, 6);
    QTEST(score.prompt->note(0)->accidental, "sign");
    // A glyph must be present exactly when a sign is to be written, otherwise the prompt would
    // look different from the note it enters.
    QCOMPARE(score.prompt->note(0)->accidentalGlyph.glyph != 0, score.prompt->note(0)->accidental != 0);
}

// In bar-line editing a position belongs to the column whose span starts midway from the column
// before: past the middle of the last note and the bar line, the bar line is under the mouse.
void TestScoreView::barLineHitByMidpoint_data()
{
    QTest::addColumn<int>("fromMiddle");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    // One unit on either side of the middle pins the boundary down exactly.
    QTest::newRow("just past the middle") << 1 << int(nskBarLine) << 1;
    QTest::newRow("just before the middle") << -1 << int(nskEvent) << 0;
}

void TestScoreView::barLineHitByMidpoint()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF", "O5L1G"});
    score.viewWidth = 600;
    score.partAt(0)->editable = true;
    score.relayout();
    score.setMouseMode(nmmEditingBarLines, false);
    const TNotationBar* b = score.barAt(0);
    const TNotationDivision* last = b->eventDivisionAt(7200);
    // The bar line is a column of its own at tick 9600, the end of the bar, after the last quarter
    // at 7200.
    const TNotationDivision* line = b->divisions.find(nskBarLine, 9600);
    QVERIFY(last && line);
    const int middle = last->x + (line->x - last->x) / 2;
    QFETCH(int, fromMiddle);
    score.hoverAt(b->x + middle + fromMiddle, middleLine(score));
    QVERIFY(score.hover.division);
    QTEST(score.hover.division->kind, "kind");
    // The target tells whether a bar line is meant: 1 over the line and 0 over the note. The
    // prompt is shown in both cases.
    QTEST(score.prompt->barLineTarget, "target");
    QVERIFY(score.prompt->visible);
}

void TestScoreView::enterNoteAtPrompt()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF"});
    score.viewWidth = 400;
    score.partAt(0)->editable = true;
    score.relayout();
    score.setMouseMode(nmmEditingNotes, false);
    // Durations are given as the divisor of a whole note, so 2 is a half, followed by the number
    // of dots.
    score.setPromptDuration(2, 0);
    const TNotationBar* b = score.barAt(0);
    // On the top line (F in octave 6) over the third quarter.
    score.clickAt(b->x + b->eventDivisionAt(4800)->x, middleLine(score) - 20);
    const TNotationVoice* v = score.partAt(0)->measureAt(0)->voiceAt(0);
    // The half takes the place of the third and fourth quarters, so four events become three: C, D
    // and the new F.
    QCOMPARE(v->count(), 3);
    QCOMPARE(v->event(2)->duration, 2);
    QCOMPARE(v->event(2)->note(0)->name, 17);
    QCOMPARE(v->event(2)->note(0)->octave, 6);
    QVERIFY(score.modified);
    // A half at beat 4 does not fit: the warning goes through the hook, nothing changes.
    setNotationWarningHook([](QWidget*, const QString&, const QString&) {});
    // Duration 1 is a whole note of 9600 ticks, and from tick 2400 the bar has only 7200 left, so
    // the entry is refused.
    score.setPromptDuration(1, 0);
    score.clickAt(score.barAt(0)->x + score.barAt(0)->eventDivisionAt(2400)->x, middleLine(score));
    QCOMPARE(v->count(), 3);
    // The hook is global, so it is put back for the tests that follow.
    setNotationWarningHook(nullptr);
}

// Each voice is tried once permitted and once refused, with the other voice set the opposite way,
// so a mix-up of the two flags would fail.
void TestScoreView::voicePermissions_data()
{
    QTest::addColumn<bool>("voice1");
    QTest::addColumn<bool>("voice2");
    QTest::addColumn<int>("promptVoice");
    QTest::addColumn<bool>("entered");
    QTest::newRow("voice 1 permitted") << true << false << 0 << true;
    QTest::newRow("voice 1 refused") << false << true << 0 << false;
    QTest::newRow("voice 2 permitted") << false << true << 1 << true;
    QTest::newRow("voice 2 refused") << true << false << 1 << false;
}

void TestScoreView::voicePermissions()
{
    QFETCH(bool, voice1);
    QFETCH(bool, voice2);
    QFETCH(int, promptVoice);
    QFETCH(bool, entered);
    TNotationScore score;
    fillScore(score, 1, {"O5L4CDEF"});
    score.viewWidth = 400;
    TNotationPart* part = score.partAt(0);
    part->editable = true;
    part->voice1Editable = voice1;
    part->voice2Editable = voice2;
    score.relayout();
    score.setMouseMode(nmmEditingNotes, false);
    score.setPromptDuration(2, 0);
    // The voice has to be chosen before the hover, which already checks the permission when it
    // decides whether to show the prompt.
    score.prompt->voiceIndex = promptVoice;
    const TNotationBar* b = score.barAt(0);
    const int x = b->x + b->eventDivisionAt(0)->x, y = middleLine(score) - 20;
    score.hoverAt(x, y);
    QCOMPARE(score.prompt->visible, entered);
    score.clickAt(x, y);
    QCOMPARE(score.modified, entered);
    const TNotationMeasure* m = score.partAt(0)->measureAt(0);
    // In voice 1 a half at the start replaces two of the four quarters, leaving 3 events. Voice 2
    // starts empty, so there it is enough to ask whether it has events.
    if (promptVoice == 0)
        QCOMPARE(m->voiceAt(0)->count(), entered ? 3 : 4);
    else
        QCOMPARE(m->hasEvents(1), entered);
}

void TestScoreView::keySignatureEditing()
{
    TNotationScore score;
    score.setSignedKey(2);
    fillScore(score, 1, {"O5L4CDEF"});
    score.viewWidth = 400;
    score.relayout();
    TNotationMeasure* m = score.barAt(0)->measure(0);
    // Held by reference, so the checks below see the measure's own key signature after each click
    // and relayout.
    TNotationKeySig& key = m->keySig;
    QCOMPARE(key.count(), 2);
    // Accidentals are placed relative to the key signature, which is relative to the bar, which is
    // relative to the system, so the offsets are added up.
    const int kx = score.system(0)->x + score.barAt(0)->x + key.x;
    const int firstX = kx + key.children.at(0)->x;
    score.setMouseMode(nmmEditingKeySig, false);
    score.setPromptDuration(-4, 0);

    // The key signature is hovered from 6 left of it up to 6 before the time signature.
    // Not editable: no prompt.
    score.hoverAt(kx - 3, middleLine(score));
    QVERIFY(!score.prompt->visible);

    score.partAt(0)->editable = true;
    score.hoverAt(kx - 3, middleLine(score));
    QVERIFY(score.prompt->visible);
    // The prompt jumps to the place of the first accidental, although the mouse is 3 units left of
    // the key signature.
    QCOMPARE(score.prompt->x, firstX);
    QCOMPARE(score.prompt->y, middleLine(score));

    // A click puts a sharp on the middle line (B) in place of the first one; a second takes it away.
    score.click();
    // The click changes the key signature from a derived one to an edited one, which is what lets
    // it differ from the score's key.
    QCOMPARE(key.editMode, int(nemEditable));
    QCOMPARE(key.count(), 2);
    auto* a = static_cast<TNotationAccidental*>(key.children.at(0));
    // A letter takes five name values, so dividing by five gives the letter whatever its
    // accidental: 6 is B.
    QCOMPARE(a->name / 5, 6);
    QCOMPARE(a->octave, 5);
    QCOMPARE(a->accidental, int(natSharp));
    QVERIFY(score.modified);
    // The same spot now already holds this sharp, so the click removes it and one of the two
    // accidentals is left.
    score.clickAt(kx - 3, middleLine(score));
    QCOMPARE(key.count(), 1);
    // Edited accidentals stay through a relayout.
    score.relayout();
    QCOMPARE(key.count(), 1);

    // Over the notes the key-signature prompt is not shown.
    const TNotationBar* b = score.barAt(0);
    score.hoverAt(b->x + b->eventDivisionAt(2400)->x, middleLine(score));
    QVERIFY(!score.prompt->visible);
}

void TestScoreView::beamEditing()
{
    TNotationScore score;
    fillScore(score, 1, {"O5L8GGGGL2G"});
    score.viewWidth = 400;
    score.relayout();
    score.setMouseMode(nmmEditingBeamingEasy, false);
    TNotationMeasure* m = score.barAt(0)->measure(0);
    // Finds a point on the beam between event i and the next: halfway between their beam points,
    // and 1 unit below the end of the first stem. It needs a finished layout.
    auto pointAt = [&](int i) {
        const TNotationEvent* a = m->voiceAt(0)->event(i);
        const TNotationEvent* b = m->voiceAt(0)->event(i + 1);
        return QPoint(score.system(0)->x + m->x + (a->beamPoint(0).x + b->beamPoint(0).x) / 2,
                      score.system(0)->y + m->y + a->stemEndY + a->y + a->division->y + 1);
    };
    const TNotationEvent* second = m->voiceAt(0)->event(1);
    // The entry on an event describes the beam towards the next event, so the second event's entry
    // is the stretch between the second and third eighths.
    QCOMPARE(second->beams[1][0].style, int(TNotationBeam::Full));

    // Not editable: nothing changes.
    QPoint p = pointAt(1);
    score.clickAt(p.x(), p.y());
    QCOMPARE(second->beams[1][0].style, int(TNotationBeam::Full));

    score.partAt(0)->editable = true;
    // Nor in a voice the part keeps from edits.
    score.partAt(0)->voice1Editable = false;
    score.hoverAt(p.x(), p.y());
    QCOMPARE(second->beams[1][0].colourKind, int(TNotationBeam::Normal));
    score.clickAt(p.x(), p.y());
    QVERIFY(!score.modified);
    score.partAt(0)->voice1Editable = true;
    score.hoverAt(p.x(), p.y());
    QCOMPARE(second->beams[1][0].colourKind, int(TNotationBeam::Deleting));
    // The colour is only a preview of the click, so leaving the score must restore it without
    // touching the beam.
    score.leave();
    QCOMPARE(second->beams[1][0].colourKind, int(TNotationBeam::Normal));
    score.clickAt(p.x(), p.y());
    QVERIFY(score.modified);
    // Editing one beam turns automatic beaming off for the part, since the next layout would
    // otherwise join the notes again.
    QVERIFY(!score.partAt(0)->beamAuto);
    // The break stays through later layouts.
    score.leave();
    score.relayout();
    QCOMPARE(second->beams[1][0].style, int(TNotationBeam::None));
    QCOMPARE(m->voiceAt(0)->event(0)->beams[1][0].style, int(TNotationBeam::Full));
}

void TestScoreView::tiesAcrossBars()
{
    TNotationScore score;
    score.justified = njMulti;
    fillScore(score, 1, {"O5L1G", "O5L1G"});
    score.viewWidth = 600;
    // The events are looked up at each use, so no pointer is carried over a relayout.
    auto source = [&]() { return score.partAt(0)->measureAt(0)->voiceAt(0)->event(0); };
    auto target = [&]() { return score.partAt(0)->measureAt(1)->voiceAt(0)->event(0); };
    // Only the tie's start is marked here; the layout finds the note at the other end and links
    // the two.
    source()->note(0)->tied = 1;
    score.relayout();
    QCOMPARE(score.systemCount(), 1);
    QCOMPARE(source()->tieTarget, target());
    QCOMPARE(source()->note(0)->tiePartner, target()->note(0));
    // The tie runs from the head to the next bar's head, drawn once.
    TRecordingCanvas canvas;
    score.paint(&canvas, -100000, 100000, -100000, 100000);
    const auto curves = canvas.ofKind(QStringLiteral("curve"));
    QCOMPARE(curves.size(), 1);
    // An event's x is relative to its division, and the division's to its bar, so all three are
    // added before heads in different bars are compared.
    auto absX = [&](int bar, const TNotationEvent* e) { return score.barAt(bar)->x + e->division->x + e->x; };
    // A curve is recorded with its start x at index 0 and its end x at index 2. It spans the gap
    // from the right edge of the first head to the left edge of the second.
    QCOMPARE(curves[0].args[2] - curves[0].args[0],
             absX(1, target()) + target()->note(0)->head.bounds.left
                 - (absX(0, source()) + source()->note(0)->head.bounds.right));

    // On two systems the tie runs to the end of the first and arrives at the start of the second.
    score.viewWidth = 60;
    score.relayout();
    QCOMPARE(score.systemCount(), 2);
    // The layout changes the mark from 1 to 2 when the tied note falls on another system.
    QCOMPARE(source()->note(0)->tied, 2);
    QVERIFY(source()->tieEndX > 0);
    QVERIFY(target()->tiesFromPreviousSystem);
    TRecordingCanvas wrapped;
    score.paint(&wrapped, -100000, 100000, -100000, 100000);
    // Each system draws its own half of the tie, so one tie gives two curves.
    QCOMPARE(wrapped.ofKind(QStringLiteral("curve")).size(), 2);
}

void TestScoreView::labelsAlongTheStaff()
{
    TNotationScore score;
    fillScore(score, 1, {"O7L1C", "O5L1C"});
    score.viewWidth = 600;
    TNotationMeasure* high = score.partAt(0)->measureAt(0);
    TNotationMeasure* low = score.partAt(0)->measureAt(1);
    high->labelsAbove.append()->text = QStringLiteral("A");
    low->labelsAbove.append()->text = QStringLiteral("B");
    low->labelsBelow.between = true;
    low->labelsBelow.append()->text = QStringLiteral("between");
    score.relayout();
    // Both labels above stand on one line, clear of the high note's ledger lines.
    TRecordingCanvas canvas;
    score.paint(&canvas, -100000, 100000, -100000, 100000);
    // Keyed by the label's text, so the order of painting does not matter; index 1 of the
    // arguments is y.
    QMap<QString, QVector<int>> at;
    for (const auto& t : canvas.ofKind(QStringLiteral("styledText")))
        at.insert(t.text, t.args);
    QVERIFY(at.contains("A") && at.contains("B") && at.contains("between"));
    QCOMPARE(at.value("A").at(1), at.value("B").at(1));
    QCOMPARE(high->labelTop, low->labelTop);
    QVERIFY(high->labelTop < high->contentBounds().top + 1);
    // The second bar's own note would let its label sit close to the staff. Standing above -30
    // shows that it follows the high bar.
    QVERIFY(low->labelTop < -30);
    // A label between columns keeps room after the last one.
    QVERIFY(low->eventDivisions.column(0)->minRight >= low->labelsBelow.at(0)->item.bounds.width());
}

// Labels under the upper staff have to widen the space between the staves, measured against the
// same score without labels.
void TestScoreView::labelsKeepStavesApart()
{
    TNotationScore score;
    fillScore(score, 2, {"O5L4CDEF"});
    score.viewWidth = 600;
    score.relayout();
    const int apart = score.barAt(0)->measure(1)->y - score.barAt(0)->measure(0)->y;
    TNotationMeasure* upper = score.partAt(0)->measureAt(0);
    // Four labels of two lines each in a large size are far more than the normal gap can hold.
    for (int i = 0; i < 4; ++i) {
        TNotationMeasureLabel* l = upper->labelsBelow.append();
        l->text = QStringLiteral("Sol<br>Mi");
        l->html = true;
        l->size = 24;
    }
    score.relayout();
    const TNotationMeasure* lower = score.barAt(0)->measure(1);
    const TNotationEventDivision* column = upper->eventDivisions.column(0);
    // Adds up the offsets of measure and column, so the label's bottom edge can be compared with
    // the lower staff in the same coordinates.
    const int labelBottom = upper->y + column->y + column->labelRect(1).bottom;
    // The lower staff's top stays clear of the labels hanging under the upper one.
    QVERIFY(labelBottom > upper->y + 45);
    QVERIFY(lower->y + lower->bounds.top >= labelBottom);
    QVERIFY(lower->y - upper->y > apart);
    // Every measure of the staff takes the room.
    QCOMPARE(score.barAt(0)->measure(0)->bounds.bottom, upper->bounds.bottom);
}

void TestScoreView::keyClearsTimeSignature_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clef");
    // Six keys with two clefs give twelve rows, and the row name carries both numbers so that a
    // failing pair can be recognised.
    for (int key : {-7, -4, -1, 1, 4, 7})
        for (int clef : {int(NotationClef::Treble), int(NotationClef::Bass)})
            QTest::addRow("key %d clef %d", key, clef) << key << clef;
}

void TestScoreView::keyClearsTimeSignature()
{
    QFETCH(int, key);
    QFETCH(int, clef);
    TNotationScore score;
    score.setSignedKey(key);
    fillScore(score, 1, {"O5L4CDEF", "O5L4CDEF"});
    score.partAt(0)->setClef(clef);
    // The measures already exist and have a clef of their own, so setting it on the part alone is
    // not relied on.
    for (int i = 0; i < 2; ++i)
        score.partAt(0)->measureAt(i)->clefType = clef;
    score.viewWidth = 600;
    score.relayout();
    renderScore(score, false);
    const TNotationMeasure* m = score.barAt(0)->measure(0);
    // Has to come first: taking the first and last accidental needs a key signature that is not
    // empty.
    QVERIFY(m->keySig.count() > 0);
    // The accidentals stand between the clef and the time signature.
    const TNotationSymbol* firstSign = m->keySig.children.first();
    const TNotationSymbol* lastSign = m->keySig.children.last();
    const int keyLeft = m->keySig.x + firstSign->x + firstSign->bounds.left;
    const int keyRight = m->keySig.x + lastSign->x + lastSign->bounds.right;
    const int clefRight = m->clef.x + m->clef.bounds.right;
    const int timeLeft = m->timeSig.x + m->timeSig.bounds.left;
    // Both positions are put in the message, so a failure shows by how much the symbols overlap.
    QVERIFY2(timeLeft > keyRight, qPrintable(QStringLiteral("%1 %2").arg(keyRight).arg(timeLeft)));
    QVERIFY2(keyLeft > clefRight, qPrintable(QStringLiteral("%1 %2").arg(clefRight).arg(keyLeft)));
    // The first event stands clear of the time signature.
    const TNotationEventDivision* first = m->eventDivisions.column(0);
    QVERIFY(first->x + first->bounds.left > m->timeSig.x + m->timeSig.bounds.right);
}

void TestScoreView::lowNotesInsideTheScore_data()
{
    QTest::addColumn<int>("parts");
    QTest::newRow("one part") << 1;
    QTest::newRow("two parts") << 2;
}

void TestScoreView::lowNotesInsideTheScore()
{
    QFETCH(int, parts);
    // Without margins, notes far below and above the staff still lie inside the score's height.
    TNotationScore score;
    fillScore(score, parts, {"O3L4CDO8L4CD", "O3L1C"});
    score.systemMarginTop = score.systemMarginBottom = 0;
    score.measureMarginTop = score.measureMarginBottom = 0;
    score.viewWidth = 600;
    score.relayout();
    TRecordingCanvas canvas;
    score.paint(&canvas, 0, 0, -100000, 100000);
    // Both start at the opposite extreme, so the first drawn item replaces them.
    int lowest = INT_MIN, highest = INT_MAX;
    for (const TCanvasCall& c : canvas.calls) {
        if (c.op != QLatin1String("symbol") && c.op != QLatin1String("line"))
            continue;
        // A line has two ends, with y at index 1 and index 3, and the outer one counts. A symbol
        // has a single y at index 1, its own position and not the edge of its glyph.
        lowest = std::max(lowest, c.op == QLatin1String("line") ? std::max(c.args[1], c.args[3]) : c.args[1]);
        highest = std::min(highest, c.op == QLatin1String("line") ? std::min(c.args[1], c.args[3]) : c.args[1]);
    }
    const TNotationRect& b = score.systems.bounds;
    QVERIFY2(lowest <= b.bottom, qPrintable(QStringLiteral("%1 > %2").arg(lowest).arg(b.bottom)));
    QVERIFY2(highest >= b.top, qPrintable(QStringLiteral("%1 < %2").arg(highest).arg(b.top)));
    if (parts == 2) {
        // The lower staff starts below the upper staff's low notes.
        const TNotationMeasure* upper = score.barAt(0)->measure(0);
        const TNotationMeasure* lower = score.barAt(0)->measure(1);
        QVERIFY(lower->y + lower->bounds.top >= upper->y + upper->bounds.bottom);
        // Without this the check above could pass on staves of ordinary size; a bottom beyond 60
        // proves that the low notes enlarged the measure.
        QVERIFY(upper->bounds.bottom > 60);
    }
}

void TestScoreView::playAllSendsParts()
{
    TManualClock clock;
    // An existing system is released before the factory is set, so that the next call to
    // instance() builds the fake. The audio system is released as well, so its player starts
    // afresh.
    TMidiSystem::release();
    TMidiSystem::setFactory([&clock] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
    TAudioSystem::releaseInstance();
    // Replaces real waiting with nothing, as time only moves through the manual clock.
    TAudioSystem::instance()->setSleepHook([](int) {});
    TMidiPlay* player = TAudioSystem::instance()->midiPlay();
    player->setManualClock(&clock);
    player->selectOutput(0);
    // The cast gives null if output 0 is not the recorder, and the next check catches that before
    // it is used.
    auto* out = qobject_cast<TMidiOutputRecorder*>(TMidiSystem::instance()->output(0));
    QVERIFY(out);

    TNotationScore score;
    fillScore(score, 2, {"O5L4CDEF"});
    score.partAt(1)->playChannel = 2;
    // The count-in adds the metronome clicks, which are looked for on channel 10.
    score.countInBars = 1;
    QVERIFY(score.playAll());
    // Simulated time goes forward in steps of 10 ms, and the clock is set before each step so the
    // player sees the new time. The limit of 8000 ms ends the loop if playing never stops.
    for (qint64 ms = 0; ms < 8000 && player->isPlaying(); ms += 10) {
        clock.setNow(ms);
        player->timerStep();
    }
    QSet<int> channels;
    QSet<int> clicks;
    for (const auto& m : out->messages()) {
        int status, d1, d2;
        midiSplitShortMessage(m.message, status, d1, d2);
        // Only note-on messages count. The high four bits of the status give the kind, and a
        // note-on with velocity 0 is a note-off in MIDI.
        if ((status & 0xF0) != 0x90 || d2 == 0)
            continue;
        // The low four bits count channels from 0, while the score's play channels count from 1.
        const int channel = (status & 0x0F) + 1;
        channels.insert(channel);
        if (channel == 10)
            clicks.insert(d1);
    }
    QCOMPARE(channels, (QSet<int>{1, 2, 10}));
    // Two different notes show that the count-in tells accented beats from the others.
    QCOMPARE(clicks, (QSet<int>{76, 77}));

    TNotationScore empty;
    QVERIFY(!empty.playAll());
    // The fake system holds a pointer to the local clock, so both systems are released before the
    // clock goes out of scope.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
}

// The test class is declared in a source file, so the moc output has to be included here for its
// slots to be found.
QTEST_MAIN(TestScoreView)
#include "tst_scoreview.moc"
