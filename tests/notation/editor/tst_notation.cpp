/*
 * Exercises the score widget as a user meets it: loading documents, clicking and typing, playing,
 * importing, and answering in boxes placed at the notes. Most tests build a small XML document
 * with quarters() and score(), load it into a TNotation and then read the parts, measures, voices
 * and events that result. The widget shares state with several helpers: the note palette sets the
 * prompt, which decides what a click enters, and the document services and the MIDI system are
 * global, so tests that replace them have to put them back. Positions in the score become canvas
 * pixels through zoomed().
 */
#include "notation/editor/notation.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/chords/jazzchordframe.h"

#include "widgets/progress.h"
#include "notation/io/notationdocument.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/system.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "tests/notation/timesigfixture.h"
#include "theory/key.h"
#include "widgets/labelwidget.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives n quarter-note events of one pitch name. No octave is written, so the loader's default
// applies; a C then plays as MIDI key 60.
QByteArray quarters(int n, const char* name = "C")
{
    QByteArray events;
    for (int i = 0; i < n; ++i)
        events += QByteArray("<event duration=\"4\"><note note-name=\"") + name + "\"/></event>";
    return events;
}

// Parts of measures, each measure a list of voices given as their events.
QByteArray score(const QList<QList<QList<QByteArray>>>& parts, const QByteArray& root = "version=\"2\"")
{
    // The root text is inserted as it stands, so a caller that passes its own has to repeat the
    // version attribute.
    QByteArray doc = "<notation " + root + "><parts>";
    for (const auto& measures : parts) {
        doc += "<part>";
        for (const auto& voices : measures) {
            doc += "<measure>";
            // An empty list of voices writes a measure with no voice in it, which the answer box
            // tests use.
            for (const QByteArray& events : voices)
                doc += "<voice>" + events + "</voice>";
            doc += "</measure>";
        }
        doc += "</part>";
    }
    return doc + "</parts></notation>";
}

// Records whether a progress window was up while the import ran.
class TRecordingImport : public TNotationDocument {
public:
    // Stands in for the real import and leaves the score alone. The returned text is neither empty
    // nor a usual message, so the test can tell that this very call was reached.
    QString importMusicXml(TNotationScore&, QIODevice*, const TKey&, bool compressed) override
    {
        // The window has to be looked at here, during the import, because it is gone again when
        // the caller returns. There may be no form at all, hence the null checks.
        TProgressForm* form = currentProgressForm();
        shown = form && form->isVisible();
        caption = form ? form->progressMessage() : QString();
        wasCompressed = compressed;
        return QStringLiteral("recorded");
    }
    bool shown = false;
    bool wasCompressed = false;
    QString caption;
};

// Counts the first row, as a row has one box for each column. No rows count as 0.
int boxCount(const QList<QList<QWidget*>>& rows) { return rows.isEmpty() ? 0 : rows.first().size(); }

} // namespace

class TestNotation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { addTestTimeSigs(); }
    // Runs after each test and puts the real document services back. importProgress installs a
    // recorder that lives on its own stack, which must not stay in use once that test has ended.
    void cleanup() { TNotationDocument::install(); }
    void verticalAlignment_data();
    void verticalAlignment();
    void tallScoreKeepsAlignment();
    void disabledWidgetIgnoresClicks();
    void modifiedSignalsOnChange();
    void playIndicator();
    void playIndicatorPlays();
    void importProgress_data();
    void importProgress();
    void tapLegend();
    void paletteSelectionReachesPrompt();
    void keysGoToVisiblePaletteOnly();
    void paletteTieTiesTheEnteredNote();
    void paletteVoicesFollowThePart();
    void enteredDrumTakesTheKeyOfItsPlace();
    void toggleSelectionChecksIndexes();
    void answerBoxColumns_data();
    void answerBoxColumns();
    void answerBoxesReserveRoom();
    void answerBoxWidthFollowsEventExtent();
    void boxesSurviveLaterEvents();
    void answerBandIsNoStaff();
    void paintsAsUserSees();
    void partNameIsWhole_data();
    void partNameIsWhole();
};

void TestNotation::verticalAlignment_data()
{
    QTest::addColumn<QByteArray>("valign");
    QTest::addColumn<int>("expected");
    QTest::newRow("top") << QByteArray("Top") << int(Qt::AlignTop);
    QTest::newRow("middle") << QByteArray("Middle") << int(Qt::AlignVCenter);
    QTest::newRow("bottom") << QByteArray("Bottom") << int(Qt::AlignBottom);
}

void TestNotation::verticalAlignment()
{
    QFETCH(QByteArray, valign);
    QFETCH(int, expected);
    TNotation w;
    w.resize(500, 400);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4)}}}, "version=\"2\" systems-valign=\"" + valign + "\"")),
             QString());
    // Both directions are packed into one alignment value, so each is masked out before comparing.
    QCOMPARE(int(w.alignment() & Qt::AlignVertical_Mask), expected);
    QCOMPARE(int(w.alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
    // Vertical alignment shows only if the canvas is shorter than the viewport, so the score has
    // to be small enough.
    QVERIFY(w.canvas()->height() < w.viewport()->height());
}

// A score taller than the window has no free height to align in. Loading one leaves the alignment
// of the score before it, here Top, although the new document asks for Bottom.
void TestNotation::tallScoreKeepsAlignment()
{
    TNotation w;
    w.resize(500, 400);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4)}}}, "version=\"2\" systems-valign=\"Top\"")), QString());
    QCOMPARE(int(w.alignment() & Qt::AlignVertical_Mask), int(Qt::AlignTop));
    QList<QList<QList<QByteArray>>> many;
    // Twelve parts with one measure each make the system higher than the 400 pixel window.
    for (int i = 0; i < 12; ++i)
        many.append({{quarters(4)}});
    QCOMPARE(TNotationDocument::load(w, score(many, "version=\"2\" systems-valign=\"Bottom\"")), QString());
    QVERIFY(w.canvas()->height() > w.viewport()->height());
    QCOMPARE(int(w.alignment() & Qt::AlignVertical_Mask), int(Qt::AlignTop));
}

void TestNotation::disabledWidgetIgnoresClicks()
{
    TNotation w;
    w.resize(400, 300);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4)}}})), QString());
    QSignalSpy clicked(&w, &TNotation::Clicked);
    w.setEnabled(false);
    QTest::mouseClick(w.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(clicked.count(), 0);
    // The same click at the same point now counts, which shows that the first was ignored because
    // the widget was disabled and not because it missed.
    w.setEnabled(true);
    QTest::mouseClick(w.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(clicked.count(), 1);
}

void TestNotation::modifiedSignalsOnChange()
{
    TNotation w;
    QSignalSpy spy(&w, &TNotation::ModifiedChanged);
    w.setModified(true);
    // Setting the same value again sends no second signal, so listeners hear of changes alone.
    w.setModified(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), true);
    w.setModified(false);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!w.modified);
}

void TestNotation::playIndicator()
{
    TNotation w;
    w.resize(400, 300);
    w.show();
    // The sign does not exist until a mouse mode that needs it is set; later modes hide and show
    // the same widget.
    QVERIFY(!w.playIndicator());
    w.setMouseMode(nmmSelectToPlay, true);
    TLabelWidget* indicator = w.playIndicator();
    QVERIFY(indicator);
    QVERIFY(!indicator->picture().isNull());
    QCOMPARE(indicator->parentWidget(), static_cast<QWidget*>(&w));
    QVERIFY(indicator->isVisible());
    // The sign is a child of the score widget and not of its viewport, so the margins on both
    // sides are added to the viewport's width. With a width of 380, a margin of 5 and a sign 20
    // wide, x is 380 + 10 - 20 - 1 = 369.
    QCOMPARE(indicator->pos(),
             QPoint(w.viewport()->contentsRect().width() + 2 * w.margin - indicator->width() - 1, 4));
    w.setPlayIndicatorVisible(false);
    QVERIFY(!indicator->isVisible());
    w.setPlayIndicatorVisible(true);
    QVERIFY(indicator->isVisible());
    // Leaving the play mode hides the sign without a call to setPlayIndicatorVisible.
    w.setMouseMode(nmmNothing, true);
    QVERIFY(!indicator->isVisible());
    w.setMouseMode(nmmSelectToPlay, true);
    w.reset();
    QCOMPARE(w.mouseMode, int(nmmNothing));
}

// The play sign of a score one clicks to hear (a lesson's) plays the score.
void TestNotation::playIndicatorPlays()
{
    TManualClock clock;
    // The current system is released before the factory changes, so that the next instance is made
    // by the new factory, with a recorder in place of a real output.
    TMidiSystem::release();
    TMidiSystem::setFactory([&clock] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
    TAudioSystem::releaseInstance();
    // Waits inside the audio system return at once; time moves solely through the manual clock.
    TAudioSystem::instance()->setSleepHook([](int) {});
    TMidiPlay* player = TAudioSystem::instance()->midiPlay();
    player->setManualClock(&clock);
    auto* out = qobject_cast<TMidiOutputRecorder*>(TMidiSystem::instance()->output(0));
    QVERIFY(out);
    {
        TNotation w;
        w.resize(400, 300);
        QVERIFY(w.showNotationData(score({{{quarters(2, "C")}, {quarters(2, "E")}}})));
        w.setMouseMode(nmmSelectToPlay, true);
        // A lesson gives the score its own viewport and canvas after the sign exists.
        w.setViewport(new QWidget);
        w.setCanvas(new QWidget);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TLabelWidget* indicator = w.playIndicator();
        QVERIFY(indicator && indicator->isVisible());
        // The click goes where the mouse is: to the sign, not to a widget over it.
        QCOMPARE(w.childAt(indicator->geometry().center()), static_cast<QWidget*>(indicator));
        QCOMPARE(indicator->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!indicator->toolTip().isEmpty());
        QTest::mouseClick(indicator, Qt::LeftButton, {}, indicator->rect().center());
        QVERIFY(player->isPlaying());
        // Moves the clock in steps of 10 ms and lets the player act on each. The limit of 8000 ms
        // ends the loop even if playing never stops, and the notes found so far then fail the
        // comparison.
        for (qint64 ms = 0; ms < 8000 && player->isPlaying(); ms += 10) {
            clock.setNow(ms);
            player->timerStep();
        }
        QList<int> notes;
        for (uint m : out->shortMessages()) {
            int status, d1, d2;
            midiSplitShortMessage(m, status, d1, d2);
            // Keeps real note starts: status 0x90 with a velocity above 0, as a note-on with
            // velocity 0 ends a note. Channel index 9 is the drum channel, so a status of 0x99 is
            // left out and no percussion gets among the score's notes.
            if ((status & 0xF0) == 0x90 && d2 > 0 && (status & 0x0F) != 9)
                notes << d1;
        }
        // Two quarters of C in the first measure and two of E in the second, in that order.
        QCOMPARE(notes, (QList<int>{60, 60, 64, 64}));
    }
    // The score is already gone at this point. The audio system goes next and the MIDI system
    // after it, both before the clock on this stack, which the fake system refers to.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
}

// The window appears above 500 * 1024 bytes for plain files and above 100 * 1024 for compressed
// ones. Each limit is tried exactly and with one byte more.
void TestNotation::importProgress_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain at limit") << false << 512000 << false;
    QTest::newRow("plain above") << false << 512001 << true;
    QTest::newRow("compressed at limit") << true << 102400 << false;
    QTest::newRow("compressed above") << true << 102401 << true;
}

void TestNotation::importProgress()
{
    QFETCH(bool, compressed);
    QFETCH(int, size);
    QFETCH(bool, shown);
    TNotation w;
    TRecordingImport recorder;
    TNotationScore::setDocumentServices(&recorder);
    QBuffer buffer;
    // Blanks are enough, since the recorder never reads the data and the size alone decides about
    // the window.
    buffer.setData(QByteArray(size, ' '));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QString result = compressed ? w.importMusicXmlCompressed(&buffer, TKey()) : w.importMusicXml(&buffer, TKey());
    QCOMPARE(result, QStringLiteral("recorded"));
    QCOMPARE(recorder.wasCompressed, compressed);
    QCOMPARE(recorder.shown, shown);
    if (shown)
        QCOMPARE(recorder.caption, QStringLiteral("Loading file"));
    // Whether or not a window was shown, none may be left on screen after the import.
    QVERIFY(!TLongRunningTask::isActive() || !currentProgressForm()->isVisible());
}

void TestNotation::tapLegend()
{
    TTapResultCounts counts;
    counts.set(TTapEnums::Tap_OnTime, 2);
    // A result counted 0 times gets no entry, which leaves two of the three.
    counts.set(TTapEnums::Tap_Extra, 0);
    counts.set(TTapEnums::Tap_Missed, 1);
    const QFontMetrics metrics(QApplication::font());
    int end = 0;
    const QList<TTapLegendEntry> entries = TNotation::tapLegendEntries(counts, false, metrics, 3, &end);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).text, QStringLiteral("In time: 2 "));
    QCOMPARE(entries.at(1).text, QStringLiteral("Missed: 1 "));
    QCOMPARE(entries.at(0).x, 3);
    // The mark stands 5 pixels after its text, the next entry begins 25 after that mark, and the
    // end lies 5 past the last mark. For a text 60 wide starting at 3, the mark is at 68 and the
    // next text at 93.
    QCOMPARE(entries.at(0).markX, 3 + metrics.horizontalAdvance(entries.at(0).text) + 5);
    QCOMPARE(entries.at(1).x, entries.at(0).markX + 25);
    QCOMPARE(end, entries.at(1).markX + 5);

    // Late is set last but stands between the other two, so the entries follow a fixed order of
    // results and not the order of the calls.
    counts.set(TTapEnums::Tap_Late, 4);
    const QList<TTapLegendEntry> more = TNotation::tapLegendEntries(counts, false, metrics, 0);
    QCOMPARE(more.size(), 3);
    QCOMPARE(more.at(1).text, QStringLiteral("Late: 4 "));
    QCOMPARE(more.last().result, int(TTapEnums::Tap_Missed));

    TNotation w;
    QLabel label;
    w.setTapLegend(&label, counts);
    label.resize(400, 40);
    label.show();
    // The label's own text is a blank, as the legend is painted onto it.
    QCOMPARE(label.text(), QStringLiteral(" "));
    // Taking a picture makes the label paint itself, so the legend's drawing has run before the
    // sizes are checked.
    label.grab();
    QVERIFY(label.minimumWidth() > 100);
    QCOMPARE(label.minimumHeight(), 2 * label.fontMetrics().ascent());
}

void TestNotation::paletteSelectionReachesPrompt()
{
    TNotation w;
    int asked = 0;
    // Replaces the dialog for the tuplet's numbers, which would wait for a user. It answers false
    // and leaves both numbers alone, yet the prompt still gets a tuplet, with 3 on the left.
    TfrmNotePalette::setTupletAsker([&asked](QWidget*, int&, int&) {
        ++asked;
        return false;
    });
    // (1 << 20) - 1 sets the lowest twenty bits, one flag for each palette button asked for.
    TfrmNotePalette palette(nullptr, TNotePaletteButtons((1 << 20) - 1));
    palette.show();
    w.setNotePalette(&palette);
    // a floating palette shows exactly while the prompt does
    QVERIFY(palette.isHidden());
    // Connecting the palette has just hidden it, so it is shown again before a selection is made.
    palette.show();
    palette.setSelection(8, 1);
    QVERIFY(w.prompt->visible);
    QCOMPARE(w.prompt->duration, 8);
    QCOMPARE(w.prompt->dotCount, 1);
    palette.button(QStringLiteral("btnSharp"))->click();
    QCOMPARE(w.prompt->accidental, int(natSharp));
    palette.button(QStringLiteral("btnTuplet"))->click();
    QVERIFY(w.prompt->hasTuplet());
    QCOMPARE(asked, 1);
    QCOMPARE(w.prompt->tupletLeft, 3);
    // Finishing an edit drops the tuplet from the prompt and releases the palette's button with
    // it; the two must not disagree.
    w.notesEdited();
    QVERIFY(!w.prompt->hasTuplet());
    QVERIFY(!palette.button(QStringLiteral("btnTuplet"))->isChecked());

    // The voice also decides the stems: the second voice, index 1, asks for stems down, and the
    // first for stems up.
    palette.button(QStringLiteral("btnVoice2"))->click();
    QCOMPARE(w.prompt->voiceIndex, 1);
    QCOMPARE(w.prompt->requestedStemDirection, int(nsdDown));
    palette.button(QStringLiteral("btnVoice1"))->click();
    QCOMPARE(w.prompt->voiceIndex, 0);
    QCOMPARE(w.prompt->requestedStemDirection, int(nsdUp));

    palette.hide();
    // A selection sent from a hidden palette hides the prompt instead of updating it.
    palette.emitSelection();
    QVERIFY(!w.prompt->visible);
}

// The palette's tie button ties the next note entered with the mouse, and only that one.
void TestNotation::paletteTieTiesTheEnteredNote()
{
    TNotation w;
    w.resize(600, 240);
    w.show();
    TfrmNotePalette palette(nullptr, TNotePaletteButtons((1 << 20) - 1));
    palette.show();
    w.setNotePalette(&palette);
    // setNotePalette hides a palette that is already open, so it is shown a second time.
    palette.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4, "E")}}})), QString());
    // Clicks enter notes just in a part marked as editable.
    w.partAt(0)->editable = true;
    w.setMouseMode(nmmEditingNotes, false);
    palette.setSelection(4, 0);
    palette.button(QStringLiteral("btnTie"))->click();
    QVERIFY(w.prompt->showTieHint);
    const TNotationBar* b = w.barAt(0);
    // The measure's y is relative to its system, so both are added to get a height in the score.
    const int middle = w.system(0)->y + b->measure(0)->y;
    // Clicking where an event already stands writes over it, so the first of the four quarters is
    // replaced by the tied note.
    w.clickAt(w.zoomed(b->x + b->eventDivisionAt(0)->x), w.zoomed(middle));
    const TNotationVoice* v = w.partAt(0)->measureAt(0)->voiceAt(0);
    QCOMPARE(v->event(0)->note(0)->tied, 1);
    QVERIFY(!w.prompt->showTieHint);
    QVERIFY(!palette.button(QStringLiteral("btnTie"))->isChecked());
    // 2400 ticks is one quarter into the bar, the place of the second event.
    w.clickAt(w.zoomed(b->x + b->eventDivisionAt(2400)->x), w.zoomed(middle));
    QCOMPARE(v->event(1)->note(0)->tied, 0);
    // The tie entered first has to lead to the event that now stands second, after that one was
    // written over as well.
    QCOMPARE(v->event(0)->tieTarget, v->event(1));
}

// A note entered in a drum kit's part sounds and looks as the part's notes
// written at its place: the hi-hat's key and head.
void TestNotation::enteredDrumTakesTheKeyOfItsPlace()
{
    TNotation w;
    w.resize(900, 300);
    w.show();
    QCOMPARE(w.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR
                                                 "/tests/notation/io/data/musicxml/drums-written.musicxml")),
             QString());
    w.relayout();
    TfrmNotePalette palette(nullptr, TNotePaletteButtons((1 << 20) - 1));
    w.setNotePalette(&palette);
    palette.show();
    w.partAt(0)->editable = true;
    w.setMouseMode(nmmEditingNotes, false);
    palette.setSelection(4, 0);
    const TNotationBar* b = w.barAt(1);
    const TNotationMeasure* m = b->measure(0);
    const TNotationVoice* v = m->voiceAt(0);
    // The second event of this bar is a hi-hat from the file. It serves as the pattern for place,
    // name, octave, head and key.
    const TNotationNote* hihat = v->event(1)->note(0);
    QCOMPARE(hihat->drumKey, 42);
    // the first beat of the second bar written again where the hi-hats stand
    w.clickAt(w.zoomed(b->x + b->eventDivisionAt(0)->x), w.zoomed(w.system(0)->y + m->y + hihat->linePosition));
    const TNotationNote* entered = v->event(0)->note(0);
    QCOMPARE(entered->name, hihat->name);
    QCOMPARE(entered->octave, hihat->octave);
    // The drum key is taken from other notes of the part at the same height, as the pitch name
    // alone would not give 42.
    QCOMPARE(entered->drumKey, 42);
    QCOMPARE(entered->headShape, hihat->headShape);
    // The key has to reach playback too and not just be stored in the note.
    QCOMPARE(v->event(0)->toPlayNote(0).noteNum, 42);
}

void TestNotation::paletteVoicesFollowThePart()
{
    TNotation w;
    w.resize(600, 400);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4)}}, {{quarters(4)}}})), QString());
    w.partAt(0)->editable = true;
    w.partAt(1)->editable = true;
    // The second part allows the first voice alone, so the palette has to change as the mouse goes
    // from part to part.
    w.partAt(1)->voice2Editable = false;
    w.promptFollowsDurations = true;
    w.setMouseMode(nmmEditingNotes, true);
    TfrmNotePalette palette(nullptr, TNotePaletteButtons((1 << 20) - 1));
    w.setNotePalette(&palette);
    palette.show();
    palette.setSelection(4, 0);
    QToolButton* voice1 = palette.button(QStringLiteral("btnVoice1"));
    QToolButton* voice2 = palette.button(QStringLiteral("btnVoice2"));

    // a point on each part's staff
    const int x = 150;
    int y[2] = {-1, -1};
    // Goes down the system in steps of 2 pixels and keeps the first height at which hovering finds
    // each part. This spares the test any fixed positions; -1 means not found yet, and the loop
    // stops once both are known.
    for (int py = w.systemTop(0); py < w.systemBottom(0) && (y[0] < 0 || y[1] < 0); py += 2) {
        w.mouseMove(x, py);
        if (w.hover.partIndex >= 0 && y[w.hover.partIndex] < 0)
            y[w.hover.partIndex] = py;
    }
    QVERIFY(y[0] >= 0 && y[1] >= 0);

    w.mouseMove(x, y[0]);
    voice2->click();
    QCOMPARE(w.prompt->voiceIndex, 1);
    // Moving on within the same part must keep the chosen voice.
    w.mouseMove(x + 4, y[0]);
    QVERIFY(voice2->isChecked());
    QCOMPARE(w.prompt->voiceIndex, 1);

    // The second voice is not allowed here, so its button closes and both palette and prompt fall
    // back to the first.
    w.mouseMove(x, y[1]);
    QVERIFY(!voice2->isEnabled());
    QVERIFY(voice1->isChecked());
    QCOMPARE(w.prompt->voiceIndex, 0);

    // Back on the first part the second voice can be chosen again, but the earlier choice does not
    // return by itself.
    w.mouseMove(x, y[0]);
    QVERIFY(voice2->isEnabled());
    QVERIFY(voice1->isChecked());

    // without prompt-follows-durations the palette keeps its buttons
    w.promptFollowsDurations = false;
    w.mouseMove(x, y[1]);
    QVERIFY(voice2->isEnabled());
}

// Number keys pressed on the score are passed on to the palette as long as it is visible and the
// score is enabled.
void TestNotation::keysGoToVisiblePaletteOnly()
{
    TNotation w;
    w.resize(300, 200);
    w.show();
    TfrmNotePalette palette(nullptr, TNotePaletteButtons((1 << 20) - 1));
    w.setNotePalette(&palette);
    QSignalSpy spy(&palette, &TfrmNotePalette::selectionChanged);
    QKeyEvent quarter(QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier);
    // The event is sent straight to the canvas, so the test does not depend on which window has
    // the focus.
    QApplication::sendEvent(w.canvas(), &quarter);
    QCOMPARE(spy.count(), 0);
    palette.show();
    QApplication::sendEvent(w.canvas(), &quarter);
    QCOMPARE(spy.count(), 1);
    // The second argument of the signal is the duration; keypad 4 gives 4, a quarter.
    QCOMPARE(spy.last().at(1).toInt(), 4);
    // The palette is still visible, so the count that stays at 1 is due to the disabled score.
    w.setEnabled(false);
    QKeyEvent half(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier);
    QApplication::sendEvent(w.canvas(), &half);
    QCOMPARE(spy.count(), 1);
}

void TestNotation::toggleSelectionChecksIndexes()
{
    TNotation w;
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(2)}}})), QString());
    // Three calls with one index too high each: event 5 of two, part 1 of one, note 3 of one. They
    // must change nothing and must not fail; the valid calls below then show that selecting works.
    w.toggleEventSelected(0, 0, 0, 5);
    w.toggleEventSelected(1, 0, 0, 0);
    w.toggleNoteSelected(0, 0, 0, 0, 3);
    TNotationEvent* e = w.partAt(0)->measureAt(0)->voiceAt(0)->event(1);
    QVERIFY(!e->selected);
    w.toggleEventSelected(0, 0, 0, 1);
    QVERIFY(e->selected);
    w.toggleNoteSelected(0, 0, 0, 0, 0);
    QVERIFY(w.partAt(0)->measureAt(0)->voiceAt(0)->event(0)->note(0)->selected);
}

void TestNotation::answerBoxColumns_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("voice");
    QTest::addColumn<bool>("between");
    QTest::addColumn<bool>("rests");
    QTest::addColumn<int>("boxes");
    // The numbers of events differ, 4 in the first part and 3 and 2 in the second part's voices,
    // so the count of boxes tells which voice was used.
    const QByteArray twoParts = score({{{quarters(4)}}, {{quarters(3), quarters(2, "E")}}});
    // Part -1 means the last one, and so does an index beyond the end in the next row. Its first
    // voice has three events.
    QTest::newRow("last part") << twoParts << -1 << 0 << false << false << 3;
    QTest::newRow("part beyond") << twoParts << 7 << 0 << false << false << 3;
    QTest::newRow("first part") << twoParts << 0 << 0 << false << false << 4;
    // A voice index outside the range, too high or negative, ends at the last voice, which has two
    // events.
    QTest::newRow("voice beyond") << twoParts << 1 << 9 << false << false << 2;
    QTest::newRow("negative voice") << twoParts << 1 << -1 << false << false << 2;
    // A measure without events still gets one box, so that there is a place to answer.
    QTest::newRow("empty measure") << score({{{}}}) << -1 << 0 << false << false << 1;
    // Boxes between events are one fewer than the events: one event gives none, four give three.
    QTest::newRow("between one") << score({{{quarters(1)}}}) << -1 << 0 << true << false << 0;
    QTest::newRow("between four") << score({{{quarters(4)}}}) << -1 << 0 << true << false << 3;
    const QByteArray rests = score({{{quarters(2) + "<event duration=\"2\" rest=\"yes\"/>"}}});
    // Two quarters and a half rest: the rest gets a box only if rests are asked for.
    QTest::newRow("notes only") << rests << -1 << 0 << false << false << 2;
    QTest::newRow("rests too") << rests << -1 << 0 << false << true << 3;
    // Four boxes for the notes of the first measure and one for the empty second.
    QTest::newRow("two measures") << score({{{quarters(4)}, {}}}) << -1 << 0 << false << false << 5;
}

void TestNotation::answerBoxColumns()
{
    QFETCH(QByteArray, document);
    QFETCH(int, part);
    QFETCH(int, voice);
    QFETCH(bool, between);
    QFETCH(bool, rests);
    QFETCH(int, boxes);
    TNotation w;
    w.resize(600, 300);
    w.show();
    QCOMPARE(TNotationDocument::load(w, document), QString());
    TNotationEditBoxOptions options;
    options.part = part;
    options.voice = voice;
    options.betweenEvents = between;
    options.forRests = rests;
    options.rows = 2;
    const QList<QList<QWidget*>> rows = w.createEditBoxes(options);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(boxCount(rows), boxes);
    QCOMPARE(rows.at(1).size(), boxes);
    for (QWidget* box : rows.first()) {
        // The boxes are children of the canvas, so they scroll along with the notes.
        QCOMPARE(box->parentWidget(), w.canvas());
        QCOMPARE(box->size(), QSize(20, 20));
    }
    // Without boxes there is nothing to measure. Otherwise the rows are 22 apart, a box of 20 and
    // a gap of 2.
    if (boxes > 0)
        QCOMPARE(rows.at(1).first()->y() - rows.at(0).first()->y(), 22);
}

void TestNotation::answerBoxesReserveRoom()
{
    TNotation w;
    w.resize(600, 300);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4)}}})), QString());
    const int bottom = w.systemMarginBottom;
    const int top = w.systemMarginTop;
    TNotationEditBoxOptions options;
    options.rows = 3;
    options.height = 16;
    options.spacing = 4;
    w.createEditBoxes(options);
    // Each row takes its height and spacing, with one more spacing at the end: (16 + 4) * 3 + 4 =
    // 64 pixels added below the system.
    QCOMPARE(w.systemMarginBottom, bottom + (16 + 4) * 3 + 4);
    QCOMPARE(w.systemMarginTop, top);
    // The sign tells the side: negative for a band below the staves, positive for one above.
    QCOMPARE(w.answerBandExtent(), -((16 + 4) * 3 + 4));
    // Placement 0 puts the boxes above, so now the top margin grows by the same 64.
    options.placement = 0;
    w.createEditBoxes(options);
    QCOMPARE(w.systemMarginTop, top + (16 + 4) * 3 + 4);
    QCOMPARE(w.answerBandExtent(), (16 + 4) * 3 + 4);

    // the lines edits hold one character, placed left to right
    options.kind = TNotationEditBoxOptions::kindLineEdit;
    options.rows = 1;
    // Returns a single row of boxes as a flat list and not as a list of rows.
    const QList<QWidget*> edits = w.createLineEditBoxes(options);
    QCOMPARE(edits.size(), 4);
    QCOMPARE(qobject_cast<QLineEdit*>(edits.first())->maxLength(), 1);
    // Answers are read by position, so the order in the list must be the order on screen.
    for (int i = 1; i < edits.size(); ++i)
        QVERIFY(edits.at(i)->x() > edits.at(i - 1)->x());
    w.deleteEditBoxes();
    QVERIFY(w.editBoxOptions().boxes.isEmpty());
    // chord frames and jazz chord cells under the notes
    options.kind = TNotationEditBoxOptions::kindChordFrame;
    const QList<QWidget*> frames = w.createLineEditBoxes(options);
    QCOMPARE(frames.size(), 4);
    QVERIFY(qobject_cast<TChordFrame*>(frames.first()));
    options.kind = TNotationEditBoxOptions::kindJazzChordFrame;
    const QList<QList<QWidget*>> cells = w.createEditBoxes(options);
    QCOMPARE(boxCount(cells), 4);
    QVERIFY(qobject_cast<TJazzChordFrame*>(cells.first().first()));
}

// Boxes made earlier are resized when the events get a minimum width: 20 becomes 30, and the
// height stays.
void TestNotation::answerBoxWidthFollowsEventExtent()
{
    TNotation w;
    w.resize(600, 300);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4)}}})), QString());
    const QList<QList<QWidget*>> rows = w.createEditBoxes(TNotationEditBoxOptions());
    w.setEventMinWidths(30, true, true, 0, 0);
    for (QWidget* box : rows.first()) {
        QCOMPARE(box->width(), 30);
        QCOMPARE(box->height(), 20);
    }
}

void TestNotation::boxesSurviveLaterEvents()
{
    TNotation w;
    w.resize(600, 300);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(2)}}})), QString());
    const QList<QList<QWidget*>> rows = w.createEditBoxes(TNotationEditBoxOptions());
    QCOMPARE(boxCount(rows), 2);
    TNotationVoice* v = w.partAt(0)->measureAt(0)->voiceAt(0);
    v->appendEvent(4)->addNote(2, 5, false);
    v->appendEvent(4)->addNote(4, 5, false);
    w.relayout();
    // The score now has four events, but the two boxes made before stay two; a new layout moves
    // boxes and does not create them.
    QCOMPARE(boxCount(w.editBoxOptions().boxes), 2);
    w.clear();
    QVERIFY(w.editBoxOptions().boxes.isEmpty());
    // A layout after clear() has neither score nor boxes and has to get through all the same.
    w.relayout();
}

// The strip with the answer boxes belongs to no part, so hovering there must not act on the staff
// next to it. When the boxes go, the same strip is the measure's again.
void TestNotation::answerBandIsNoStaff()
{
    TNotation w;
    w.resize(600, 300);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4)}}})), QString());
    w.createEditBoxes(TNotationEditBoxOptions());
    QWidget* box = w.editBoxOptions().boxes.first().first();
    const int bandY = box->y() + box->height() / 2;
    QVERIFY(w.inAnswerBand(bandY));
    w.mouseMove(box->x() + 5, bandY);
    QVERIFY(!w.hover.part);
    QCOMPARE(w.hover.partIndex, -1);
    // A third of the way down the system lies on the staff, clear of the band below.
    const int staffY = w.systemTop(0) + (w.systemBottom(0) - w.systemTop(0)) / 3;
    QVERIFY(!w.inAnswerBand(staffY));
    w.mouseMove(box->x() + 5, staffY);
    QVERIFY(w.hover.part);
    // Kept now, because the box is gone when this x is used again.
    const int x = box->x() + 5;
    w.deleteEditBoxes();
    QVERIFY(!w.inAnswerBand(bandY));
    // without boxes the same point belongs to the staff's measure
    w.mouseMove(x, bandY);
    QVERIFY(w.hover.part);
}

void TestNotation::paintsAsUserSees()
{
    TNotation w;
    w.resize(520, 220);
    w.show();
    QCOMPARE(TNotationDocument::load(w, score({{{quarters(4, "E")}, {quarters(2, "G") + quarters(2, "C")}}})),
             QString());
    TNotationEditBoxOptions options;
    options.kind = TNotationEditBoxOptions::kindLineEdit;
    w.createEditBoxes(options);
    w.setMouseMode(nmmSelectToPlay, true);
    const QImage image = w.grab().toImage();
    // With the variable set to a path the picture is saved there; the test does not depend on it.
    const QString path = qEnvironmentVariable("SELVANE_SHOT");
    if (!path.isEmpty())
        image.save(path);
    // something besides the background was painted on the canvas
    const QImage canvas = w.canvas()->grab().toImage();
    // The corner pixel is taken as the background, and the search ends at the first pixel that
    // differs from it.
    const QRgb background = canvas.pixel(0, 0);
    bool inked = false;
    for (int y = 0; y < canvas.height() && !inked; ++y)
        for (int x = 0; x < canvas.width() && !inked; ++x)
            inked = canvas.pixel(x, y) != background;
    QVERIFY(inked);
}

void TestNotation::partNameIsWhole_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("scale 1") << 100;
    QTest::newRow("scale 2") << 200;
}

// The part name is painted where the layout measured it, inside the canvas,
// whatever font the widget around it has (the program's is Open Sans).
void TestNotation::partNameIsWhole()
{
    QFETCH(int, zoom);
    // The outer widget has a font of its own, which its child would normally inherit; the part
    // name has to be measured and painted alike in spite of that.
    QWidget host;
    host.setFont(QFont(QStringLiteral("Open Sans")));
    auto* w = new TNotation(&host);
    w->resize(700, 260);
    QCOMPARE(TNotationDocument::load(*w, "<notation version=\"2\"><parts><part part-name=\"Piano\"><measure><voice>"
                                         + quarters(4) + "</voice></measure></part></parts></notation>"),
             QString());
    w->justified = njSingle;
    w->setZoom(zoom);
    host.resize(720, 280);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    w->relayout();
    // Makes sure that the zoom asked for is the one in use, as the factor f below relies on it.
    QCOMPARE(w->effectiveZoom(), zoom);
    const TNotationTextItem& label = w->system(0)->staves->staff(0)->label;
    QCOMPARE(label.text, QStringLiteral("Piano"));
    const QImage canvas = w->canvas()->grab().toImage();
    // The layout's measures are in score units and the picture is in pixels; f turns one into the
    // other, so a left bound of 10 is pixel 20 at zoom 200.
    const qreal f = zoom / 100.0;
    // the ink left of the staff, column by column
    int first = -1, last = -1;
    // Ends 2 pixels before the staff, so that its soft left edge is not taken for part of the
    // name.
    for (int x = 0; x < qFloor(w->system(0)->staves->staff(0)->left * f) - 2; ++x)
        for (int y = 0; y < canvas.height(); ++y)
            if (qGray(canvas.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel is enough for a column, so the search goes on with the next one.
                break;
            }
    // Without any ink first stays -1, and the messages about positions below would mislead.
    QVERIFY2(first >= 0, "no part name painted");
    const QString where = QStringLiteral("ink %1..%2, measured %3..%4")
                              .arg(first)
                              .arg(last)
                              .arg(label.bounds.left * f)
                              .arg(label.bounds.right * f);
    // the first letter keeps clear of the canvas's edge, the text within what was measured
    QVERIFY2(first > 0, qPrintable(where));
    // Rounding may shift the ink, so one pixel is allowed on each side. A left bound of 10.4 at
    // scale 2 is 20.8, which is rounded down to 20 and allows ink from 19 on.
    QVERIFY2(first >= qFloor(label.bounds.left * f) - 1 && last <= qCeil(label.bounds.right * f) + 1, qPrintable(where));
}

QTEST_MAIN(TestNotation)
#include "tst_notation.moc"
