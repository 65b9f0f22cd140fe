#include "notation/editor/notation.h"
#include "notation/editor/partlabelbuttons.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "notation/system.h"
#include "theory/key.h"
#include "tests/notation/referencepicture.h"
#include "tests/notation/timesigfixture.h"
#include "widgets/chords/chordwidgets.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(TExtractRange)

namespace {

QByteArray scoreOf(int parts, int bars)
{
    QByteArray doc = "<notation version=\"2\"><parts>";
    for (int p = 0; p < parts; ++p) {
        doc += "<part>";
        for (int b = 0; b < bars; ++b)
            doc += "<measure><voice><event duration=\"4\"><note note-name=\"C\"/></event>"
                   "<event duration=\"4\"><note note-name=\"D\"/></event>"
                   "<event duration=\"2\"><note note-name=\"E\"/></event></voice></measure>";
        doc += "</part>";
    }
    return doc + "</parts></notation>";
}

TNotationBarChord* addChord(TNotation& w, int bar, int offset, bool jazz, int row = 0, bool correct = true)
{
    auto* c = new TNotationBarChord;
    c->jazz = jazz;
    c->offset = offset;
    c->row = row;
    c->correct = correct;
    c->text = jazz ? QStringLiteral("C|maj7|") : QStringLiteral("I");
    w.barAt(bar)->insertChord(c);
    return c;
}

// Names a jazz symbol by its chord number and the key it is named in.
class TKeyedNamer : public INotationChordNamer {
public:
    QString jazzText(const TNotationBarChord& chord, const TKey& key, const QMap<QString, QString>&) override
    {
        return QStringLiteral("%1 in %2").arg(chord.chordNumber).arg(key.accidentals());
    }
    QString figuredText(int chordNumber, int, int, int) override { return QString::number(chordNumber); }
};

void relayoutWithChords(TNotation& w)
{
    w.updateChordRowCounts();
    w.relayout();
    w.updateChordWidgets();
    w.relayout();
}

} // namespace

class TestChordFrames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { addTestTimeSigs(); }
    void framesAndRows();
    void keptFirstChord();
    void chordRowButtonsInStickyMode();
    void partButtonsInStickyMode();
    void selectionsInHighlightMode();
    void selectionsWithoutButtons();
    void selectionsOfPartBars_data();
    void selectionsOfPartBars();
    void greyingAndIndexes();
    void farChordScrollsIntoView();
    void framesKeepApart_data();
    void framesKeepApart();
    void partButtonsBesideTheStaves();
    void newCanvasRenamesJazzSymbols();
};

void TestChordFrames::framesAndRows()
{
    TNotation w;
    w.resize(700, 400);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(1, 2)), QString());
    TNotationBarChord* jazz = addChord(w, 0, 0, true);
    TNotationBarChord* lower = addChord(w, 0, 2400, true, 1);
    TNotationBarChord* figured = addChord(w, 1, 0, false, 0, false);
    relayoutWithChords(w);
    TChordFrame* jf = w.chordFrame(jazz);
    TChordFrame* ff = w.chordFrame(figured);
    QVERIFY(jf && ff && w.chordFrame(lower));
    QCOMPARE(jf->parentWidget(), w.canvas());
    QCOMPARE(jf->height(), 30);
    QCOMPARE(ff->height(), 32);
    QVERIFY(jf->width() >= 20 && ff->width() >= 20);
    QVERIFY(jf->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(ff->property("highlighted").toBool());
    QVERIFY(!jf->property("highlighted").toBool());
    QVERIFY(jf->isVisible());
    QCOMPARE(w.chordFrame(lower)->y(), w.systemTop(0) + 33);
    QCOMPARE(jf->y(), w.systemTop(0) + 1);
    // the later offset stands to the right
    QVERIFY(w.chordFrame(lower)->x() > jf->x());

    // removed chords take their frames with them
    w.barAt(0)->clearChords();
    w.relayout();
    QVERIFY(!w.chordFrame(jazz));
    QVERIFY(w.chordFrame(figured));
    w.deleteChordWidgets();
    QVERIFY(!w.chordFrame(figured));
}

void TestChordFrames::keptFirstChord()
{
    TNotation w;
    w.resize(700, 400);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(1, 3)), QString());
    QList<TNotationBarChord*> chords;
    for (int b = 0; b < 3; ++b)
        chords << addChord(w, b, 0, true);
    TNotationBarChord* figured = addChord(w, 0, 0, false);
    relayoutWithChords(w);
    w.keepFirstChord = true;
    w.firstChordIsJazz = true;
    w.BarChordsViewToggled(0, false);
    QVERIFY(w.chordFrame(chords[0])->isEnabled());
    QVERIFY(!w.chordFrame(chords[1])->isEnabled());
    QVERIFY(!w.chordFrame(chords[2])->isEnabled());
    QVERIFY(w.chordFrame(figured)->isEnabled());
    w.BarChordsViewToggled(0, true);
    QVERIFY(w.chordFrame(chords[2])->isEnabled());

    // the row holding the given first chord gets no view buttons
    w.createChordRowButtons(true, true, true);
    QVERIFY(!w.jazzRowButtons());
    QVERIFY(w.figuredRowButtons());
    w.createChordRowButtons(false, false, true);
    QVERIFY(w.jazzRowButtons() && w.figuredRowButtons());
    QVERIFY(w.jazzRowButtons()->btnPartPlay->isHidden());
    QVERIFY(!w.jazzRowButtons()->btnPartView->isHidden());
    // The row buttons stand where the first staff's music starts, an extra indent counted once.
    w.extraIndent = 40;
    w.relayout();
    QCOMPARE(w.jazzRowButtons()->x(), w.zoomed(w.firstSystemIndent));
    QCOMPARE(w.figuredRowButtons()->x(), w.jazzRowButtons()->x());
    QCOMPARE(w.barAt(0)->measure(0)->x, w.firstSystemIndent);
}

void TestChordFrames::chordRowButtonsInStickyMode()
{
    TNotation w;
    w.resize(700, 400);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(1, 2)), QString());
    TNotationBarChord* jazz = addChord(w, 0, 0, true);
    TNotationBarChord* figured = addChord(w, 1, 0, false);
    relayoutWithChords(w);
    w.setMouseMode(nmmSelectSticky, true);
    w.createChordRowButtons(false, false, true);
    w.setChordRowsVisible(false, true, false, false);
    QVERIFY(!w.jazzRowButtons()->btnPartView->isChecked());
    QVERIFY(!w.chordFrame(jazz)->isEnabled());
    QVERIFY(w.chordFrame(figured)->isEnabled());
    // the chord symbols stay in the score in this mode
    QCOMPARE(w.chordCount(1) + w.chordCount(0), 2);
    const TExtractSelection s = w.selections();
    QVERIFY(!s.showJazz || w.partButtons(0) == nullptr);
}

void TestChordFrames::partButtonsInStickyMode()
{
    TNotation w;
    w.resize(700, 400);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(3, 1)), QString());
    w.setMouseMode(nmmSelectSticky, true);
    w.createPartButtons(true, true, true, true, true, false, false);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(w.partButtons(i));
        QCOMPARE(w.partButtons(i)->index(), i);
        QCOMPARE(w.partButtons(i)->parentWidget(), w.canvas());
    }
    QVERIFY(!w.partButtons(3));
    QSignalSpy plays(w.partButtons(1), &TPartLabelButtons::playToggled);
    QVERIFY(w.setPlayParts({1}));
    QCOMPARE(w.playCheckedParts(), QList<int>{1});
    // part 1 was already checked: its state is reported again
    QCOMPARE(plays.count(), 1);
    QCOMPARE(plays.first(), (QList<QVariant>{1, true}));
    QVERIFY(w.setViewParts({0, 2}, *new QList<int>));
    QCOMPARE(w.viewCheckedParts(), (QList<int>{0, 2}));
    QCOMPARE(w.editCheckedParts(), (QList<int>{0, 2}));
    QSignalSpy percussion(&w, &TNotation::PartPercussionToggled);
    QVERIFY(w.setPercussionParts({0}));
    QCOMPARE(w.percussionCheckedParts(), QList<int>{0});
    QVERIFY(w.partAt(0)->isOneLine());
    const TExtractSelection s = w.selections();
    QVERIFY(s.hasPlay && s.hasView && s.hasEdit && s.hasPercussion);
    QCOMPARE(s.playParts, QList<int>{1});
    QCOMPARE(s.viewParts, (QList<int>{0, 2}));
    QCOMPARE(s.editModeDurations, 0);
    QCOMPARE(s.editModePitches, 0);
}

void TestChordFrames::selectionsInHighlightMode()
{
    TNotation w;
    w.resize(900, 400);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(1, 5)), QString());
    w.createPartButtons(true, true, true, false, true, true, false);
    w.selectionMode = 2;
    TNotationPart* p = w.partAt(0);
    w.relayout();
    for (int m = 0; m < 3; ++m)
        p->measureAt(m)->select(true, 2);
    TNotationVoice* v = p->measureAt(3)->voiceAt(0);
    QVERIFY(p->measureAt(3)->selectRange(v->event(1)->offset, v->event(2)->offset, true, 2));
    const TExtractSelection s = w.selections();
    QCOMPARE(s.ranges.size(), 2);
    QCOMPARE(s.ranges.at(0), (TExtractRange{0, 0, -1, 2}));
    QCOMPARE(s.ranges.at(1), (TExtractRange{0, 3, v->event(1)->offset, v->event(2)->offset}));
    QCOMPARE(w.partButtons(0)->btnPartEdit->toolTip(), QStringLiteral("Highlight"));
}

void TestChordFrames::selectionsWithoutButtons()
{
    TNotation w;
    QCOMPARE(w.loadFromData(scoreOf(2, 3)), QString());
    w.selectionMode = 1;
    w.partAt(1)->measureAt(1)->selected = true;
    const TExtractSelection s = w.selections();
    QVERIFY(!s.hasPlay && !s.hasView && !s.hasEdit && !s.hasPercussion);
    QVERIFY(s.playParts.isEmpty() && s.viewParts.isEmpty());
    QVERIFY(s.showJazz && s.showFigured);
    const QList<TExtractRange> expected{{0, 0, -1, 2}, {1, 0, -1, 0}, {1, 2, -1, 2}};
    QCOMPARE(s.ranges, expected);
}

// Bars 0 to 3 of C4 D4 E2, the first C tied to a C; the columns stand at 0, 2400 and 4800.
void TestChordFrames::selectionsOfPartBars_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<TExtractRange>>("ranges");
    QTest::addColumn<bool>("tieSplit");
    // Mode 1 keeps what is not selected; modes 2 and 3 what is.
    QTest::newRow("notate: the stretch before a selected column")
        << 1 << QList<int>{4800} << QList<TExtractRange>{{0, 0, -1, 0}, {0, 1, 0, 2400}, {0, 2, -1, 3}} << false;
    QTest::newRow("notate: stretches around a selected column")
        << 1 << QList<int>{2400} << QList<TExtractRange>{{0, 0, -1, 0}, {0, 1, 0, 0}, {0, 1, 4800, 4800}, {0, 2, -1, 3}}
        << true;
    QTest::newRow("highlight: two separate columns")
        << 2 << QList<int>{0, 4800} << QList<TExtractRange>{{0, 1, 0, 0}, {0, 1, 4800, 4800}} << false;
    QTest::newRow("chord: a run of columns") << 3 << QList<int>{2400, 4800} << QList<TExtractRange>{{0, 1, 2400, 4800}}
                                              << false;
    QTest::newRow("notate: a tie leaves the selection")
        << 1 << QList<int>{0} << QList<TExtractRange>{{0, 0, -1, 0}, {0, 1, 2400, 4800}, {0, 2, -1, 3}} << true;
}

void TestChordFrames::selectionsOfPartBars()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, columns);
    QByteArray doc = "<notation version=\"2\"><parts><part>";
    for (int b = 0; b < 4; ++b)
        doc += QByteArray("<measure><voice><event duration=\"4\"><note note-name=\"C\"")
            + (b == 1 ? " tied=\"yes\"" : "")
            + "/></event><event duration=\"4\"><note note-name=\"C\"/></event>"
              "<event duration=\"2\"><note note-name=\"E\"/></event></voice></measure>";
    doc += "</part></parts></notation>";
    TNotation w;
    w.resize(900, 400);
    w.show();
    QCOMPARE(w.loadFromData(doc), QString());
    w.selectionMode = mode;
    w.relayout();
    TNotationMeasure* m = w.partAt(0)->measureAt(1);
    for (int tick : columns)
        QVERIFY(m->selectRange(tick, tick, true, mode));
    if (mode != 1)
        for (int b : {0, 2, 3})
            w.partAt(0)->measureAt(b)->select(false, mode);
    const TExtractSelection s = w.selections();
    QTEST(s.ranges, "ranges");
    QTEST(s.tieSplit, "tieSplit");
}

void TestChordFrames::greyingAndIndexes()
{
    TNotation w;
    w.resize(700, 400);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(2, 2)), QString());
    w.PartButtonToggled(1, false);
    QVERIFY(w.isPartGreyed(1));
    QVERIFY(!w.isPartActive(1));
    QVERIFY(!w.isPartGreyed(0));
    w.PartButtonToggled(9, false);
    w.PartEditButtonToggled(9, false);
    w.PartEditButtonToggled(-1, true);
    QVERIFY(w.isPartActive(0));
    // a greyed part's edit button changes nothing
    w.PartEditButtonToggled(1, true);
    QVERIFY(!w.isPartActive(1));
    w.PartButtonToggled(1, true);
    QVERIFY(!w.isPartGreyed(1));
    QVERIFY(w.isPartActive(1));
}

void TestChordFrames::farChordScrollsIntoView()
{
    TNotation w;
    w.resize(400, 250);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(1, 40)), QString());
    w.justified = njSingleNone;
    TNotationBarChord* far = addChord(w, 39, 0, true);
    relayoutWithChords(w);
    TChordFrame* frame = w.chordFrame(far);
    QVERIFY(frame);
    const QRect visibleBefore(QPoint(w.horizontalScrollBar()->value(), w.verticalScrollBar()->value()),
                              w.viewport()->size());
    QVERIFY(!visibleBefore.contains(frame->geometry()));
    w.selectBarChord(39, 0, true, true);
    QVERIFY(far->selected);
    const QRect visible(QPoint(w.horizontalScrollBar()->value(), w.verticalScrollBar()->value()),
                        w.viewport()->size());
    QVERIFY2(visible.contains(frame->geometry()), "the chosen chord is in view");
    QVERIFY(frame->isSelected());
}


void TestChordFrames::framesKeepApart_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("scale 1") << 100;
    QTest::newRow("scale 2") << 200;
}

// Jazz symbols on eight eighths: the bar widens so the frames stand apart and end before the
// bar line.
void TestChordFrames::framesKeepApart()
{
    QFETCH(int, zoom);
    QByteArray doc = "<notation version=\"2\"><parts><part><measure><voice>";
    for (const char* name : {"C", "D", "E", "F", "G", "A", "B", "C"})
        doc += QByteArray("<event duration=\"8\"><note note-name=\"") + name + "\"/></event>";
    doc += "</voice></measure></part></parts></notation>";
    TNotation w;
    w.resize(1400, 400);
    w.show();
    QCOMPARE(w.loadFromData(doc), QString());
    w.setZoom(zoom);
    const char* texts[] = {"C|maj7|", "A|m7|", "D|m7|", "G|7|", "C|6|", "F|maj7|", "B|m7b5|", "E|7|"};
    QList<TNotationBarChord*> chords;
    for (int i = 0; i < 8; ++i) {
        TNotationBarChord* c = addChord(w, 0, i * 1200, true);
        c->text = QString::fromLatin1(texts[i]);
        chords << c;
    }
    relayoutWithChords(w);
    const QImage image = w.canvas()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString why = compareWithReference(image, QStringLiteral("chord-symbols-%1").arg(zoom));

    const TNotationBar* bar = w.barAt(0);
    const TNotationDivision* line = bar->divisions.find(nskBarLine, 9600);
    const int lineX = w.zoomed(bar->x + line->x + line->bounds.left);
    const int gap = 3 * zoom / 100;
    QRect previous;
    for (TNotationBarChord* c : chords) {
        const QRect r = w.chordFrame(c)->geometry();
        QVERIFY(r.width() >= 20);
        QVERIFY(r.left() >= 0);
        if (!previous.isNull()) {
            QVERIFY2(r.left() >= previous.right() + gap,
                     qPrintable(QStringLiteral("%1 against %2").arg(r.left()).arg(previous.right())));
            // Paper between two frames.
            QCOMPARE(inkIn(image, QRect(previous.right() + 1, r.top(), r.left() - previous.right() - 1, r.height())), 0);
        }
        // Each frame holds its symbol.
        QVERIFY(inkIn(image, r) > 0);
        previous = r;
    }
    QVERIFY2(previous.right() < lineX, qPrintable(QStringLiteral("%1 against %2").arg(previous.right()).arg(lineX)));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Part buttons stand in the indent the first system keeps for them, at the height of their staff.
void TestChordFrames::partButtonsBesideTheStaves()
{
    TNotation w;
    w.resize(900, 400);
    w.show();
    QCOMPARE(w.loadFromData(scoreOf(2, 3)), QString());
    w.relayout();
    const int plainIndent = w.firstSystemIndent;
    w.createPartButtons(true, true, true, false, true, false, false);
    w.relayout();
    QDir().mkpath(pictureFolder());
    w.grab().save(pictureFolder() + QStringLiteral("/part-buttons.png"));
    const TNotationSystem* first = w.system(0);
    QVERIFY(w.firstSystemIndent >= plainIndent + w.unzoom(w.partButtons(0)->width()));
    for (int p = 0; p < 2; ++p) {
        const QRect r = w.partButtons(p)->geometry();
        QVERIFY(r.left() >= 0);
        QVERIFY2(r.right() < w.zoomed(first->x + first->bar(0)->x),
                 qPrintable(QStringLiteral("part %1 reaches %2").arg(p).arg(r.right())));
        const int middle = w.zoomed(first->y + first->staves->staff(p)->y);
        QVERIFY(r.top() <= middle && middle <= r.bottom());
    }
}

QTEST_MAIN(TestChordFrames)
#include "tst_chordframes.moc"

// A score put on a new canvas names its jazz symbols afresh, in the key it
// names them in now.
void TestChordFrames::newCanvasRenamesJazzSymbols()
{
    TKeyedNamer namer;
    TNotationScore::setChordNamer(&namer);
    TNotation w;
    QCOMPARE(w.loadFromData(scoreOf(1, 1)), QString());
    TNotationBarChord* jazz = addChord(w, 0, 0, true);
    jazz->chordNumber = 5;
    w.useJazzKey = true;
    w.jazzKey = -2;
    w.setCanvas(new QWidget);
    TNotationScore::setChordNamer(nullptr);
    QCOMPARE(jazz->text, QStringLiteral("5 in 2"));
}
