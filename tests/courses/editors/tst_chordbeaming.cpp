/*
 * Drives the chord and time signature pages of the syllabus options through their child widgets.
 * Each test fills a page from a TDrillOptions record with setOptions, changes the list or the
 * boxes, and takes the result back with getOptions. Two rules are checked throughout: an entry
 * with nothing enabled cannot be left, and merely looking at an entry must not mark the record as
 * modified.
 */
#include <QtTest>
#include <QCheckBox>

#include "courses/editors/syllabusoptionschord.h"
#include "courses/editors/syllabusoptionstimesig.h"
#include "drills/drilloptions.h"
#include "editorsfixture.h"
#include "theory/chord.h"
#include "theory/timesig.h"
#include "widgets/checkboxlist.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/listwidget.h"

class TestChordBeaming : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test, so a count of boxes covers that test alone.
    void init() { fx.hookBoxes(); }
    // The hook points into fx, so it is taken off while fx still exists.
    void cleanup() { setMessageBoxHook({}); }
    void chordOfThreeSymbols();
    void uncheckedChordKeepsUser();
    void viewingTimeSigAddsNoList();
    void emptiedGroupingIsRefused();
    void secondRecordIsShownUnaltered();
    void pictures();

private:
    const TChord *chordWithSymbols(int count) const;
    TEditorsFixture fx;
};

void TestChordBeaming::initTestCase()
{
    const QString error = fx.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.fixture.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fx.fixture.database()), qPrintable(r.text()));
    // create read the syllabuses before the chord and time signature data were loaded, so they are
    // read again here.
    QVERIFY(fx.reload());
}

// Returns the first chord with exactly this many symbols, or null if there is none. The chord
// still belongs to TChordData, so callers must not delete it.
const TChord *TestChordBeaming::chordWithSymbols(int count) const
{
    for (const TChord *c : TChordData::instance().chords)
        if (c->symbols.count() == count)
            return c;
    return nullptr;
}

void TestChordBeaming::chordOfThreeSymbols()
{
    const TChord *chord = chordWithSymbols(3);
    // The test depends on the supplied data, so a lack of such a chord skips it and does not fail
    // it.
    if (!chord)
        QSKIP("no chord of three symbols in the supplied data");
    TSyllabusOptionsChordWidget widget;
    widget.setOptions(fx.session.syllabi()->findNum(15)->drillOptions);
    widget.findChild<TListWidget *>(QStringLiteral("chordList"))->setCurrentValue(chord->chordNum);
    QCOMPARE(widget.shownChord(), chord->chordNum);
    // The page has twelve fixed places, cb1 to cb12. For a chord of three symbols the first three
    // are enabled, and the other nine are disabled, unchecked and empty.
    for (int i = 0; i < 12; ++i) {
        auto *box = widget.findChild<QCheckBox *>(QStringLiteral("cb%1").arg(i + 1));
        auto *frame = widget.findChild<TChordFrame *>(QStringLiteral("chordSymbol%1").arg(i + 1));
        QCOMPARE(box->isEnabled(), i < 3);
        if (i < 3) {
            // on the root C, so a symbol raised whole ("!7alt") stands beside a letter
            QCOMPARE(frame->chord(), QStringLiteral("C|") + chord->symbols.at(i)->symbol);
        } else {
            QVERIFY(frame->chord().isEmpty());
            QVERIFY(!box->isChecked());
        }
    }
}

void TestChordBeaming::uncheckedChordKeepsUser()
{
    // A copy, so the syllabus held by the session is not changed by the test.
    TDrillOptions record = fx.session.syllabi()->findNum(15)->drillOptions;
    record.setAllModified(false);
    TSyllabusOptionsChordWidget widget;
    widget.setOptions(record);
    auto *list = widget.findChild<TListWidget *>(QStringLiteral("chordList"));
    QVERIFY(list->count() > 1);
    const int first = widget.shownChord();
    // Leaves the first chord without any symbol, the state in which the page must not let the user
    // move on.
    for (QCheckBox *box : widget.findChildren<QCheckBox *>())
        box->setChecked(false);
    list->setCurrentRow(1);
    // Polls while events run, since the list may jump back to the first chord only after the row
    // change has been handled.
    QTRY_COMPARE(list->currentValue(), first);
    QCOMPARE(widget.shownChord(), first);
    QCOMPARE(fx.boxes.size(), 1);
    // getOptions refuses the same state and leaves the record unmodified.
    QVERIFY(!widget.getOptions(record));
    QVERIFY(!record.chordSymbolsModified);
}

void TestChordBeaming::viewingTimeSigAddsNoList()
{
    TDrillOptions record = fx.session.syllabi()->findNum(15)->drillOptions;
    // The record now has no list for 5/4. Showing that entry and moving on to 4/4 must not create
    // one, not even an empty or default one.
    record.groupings.remove(TTimeSigClass::ts54);
    record.setAllModified(false);
    TSyllabusOptionsTimeSigWidget widget;
    widget.setOptions(record);
    QVERIFY(widget.getOptions(record));
    QVERIFY(!record.isModified());
    auto *list = widget.findChild<TListWidget *>(QStringLiteral("timeSigList"));
    list->setCurrentValue(TTimeSigClass::ts54);
    QCOMPARE(widget.shownTimeSig(), TTimeSigClass::ts54);
    list->setCurrentValue(TTimeSigClass::ts44);
    QCOMPARE(widget.shownTimeSig(), TTimeSigClass::ts44);
    QVERIFY(fx.boxes.isEmpty());
    QVERIFY(widget.getOptions(record));
    QVERIFY(!record.groupings.contains(TTimeSigClass::ts54));
    QVERIFY(!record.groupingsModified);
}

void TestChordBeaming::emptiedGroupingIsRefused()
{
    TDrillOptions record = fx.session.syllabi()->findNum(15)->drillOptions;
    record.setAllModified(false);
    TSyllabusOptionsTimeSigWidget widget;
    widget.setOptions(record);
    auto *list = widget.findChild<TListWidget *>(QStringLiteral("timeSigList"));
    list->setCurrentValue(TTimeSigClass::ts68);
    auto *groups = widget.findChild<TCheckBoxList *>(QStringLiteral("beamGroupList"));
    QVERIFY(groups->count() > 0);
    groups->uncheckAll();
    // Trying to leave 6/8 with no grouping checked brings one message box and puts the list back
    // on 6/8.
    list->setCurrentValue(TTimeSigClass::ts44);
    QTRY_COMPARE(list->currentValue(), int(TTimeSigClass::ts68));
    QCOMPARE(fx.boxes.size(), 1);
    QVERIFY(fx.boxes.first().startsWith(QStringLiteral("You must enable at least one grouping")));
    groups->setItemChecked(0, true);
    // Read before getOptions overwrites it, as the check of the modified flag below needs the old
    // list.
    const QList<int> before = record.groupings.value(TTimeSigClass::ts68);
    QVERIFY(widget.getOptions(record));
    QCOMPARE(record.groupings.value(TTimeSigClass::ts68), QList<int>{groups->valueAt(0)});
    // The flag is expected only if the list really changed: the supplied syllabus may already hold
    // just this one grouping.
    QCOMPARE(record.groupingsModified, before != QList<int>{groups->valueAt(0)});
}

void TestChordBeaming::secondRecordIsShownUnaltered()
{
    TDrillOptions first = fx.session.syllabi()->findNum(15)->drillOptions;
    TDrillOptions second = fx.session.syllabi()->findNum(fx.schoolSyllabus)->drillOptions;
    // Turns on every symbol of every chord, so the second record differs clearly from the boxes
    // cleared under the first.
    second.chordSymbols.clear();
    for (const TChord *c : TChordData::instance().chords)
        for (const TChordSymbol *s : c->symbols)
            second.chordSymbols.insert(s->symbolNum, true);
    second.setAllModified(false);
    const TDrillOptions copy = second;
    TSyllabusOptionsChordWidget widget;
    widget.setOptions(first);
    auto *list = widget.findChild<TListWidget *>(QStringLiteral("chordList"));
    // Leaves an unfinished edit behind: the third chord with all its enabled boxes cleared.
    // setOptions must drop it and start again at the first row.
    list->setCurrentRow(2);
    for (QCheckBox *box : widget.findChildren<QCheckBox *>())
        if (box->isEnabled())
            box->setChecked(false);
    widget.setOptions(second);
    QCOMPARE(list->currentRow(), 0);
    // All symbols are on in this record, so an enabled box is checked and an unused, disabled one
    // is not; the two states must agree.
    for (QCheckBox *box : widget.findChildren<QCheckBox *>())
        QCOMPARE(box->isChecked(), box->isEnabled());
    QVERIFY(widget.getOptions(second));
    QVERIFY(second.chordSymbols == copy.chordSymbols);
    QVERIFY(!second.chordSymbolsModified);
}

void TestChordBeaming::pictures()
{
    TSyllabusOptionsChordWidget chords;
    chords.setOptions(fx.session.syllabi()->findNum(15)->drillOptions);
    chords.show();
    // The window has to be on screen before it is grabbed, or the picture could miss its final
    // layout.
    QVERIFY(QTest::qWaitForWindowExposed(&chords));
    QVERIFY(chords.grab().save(fx.pngPath(QStringLiteral("syllabusoptionschord"))));
    TSyllabusOptionsTimeSigWidget beaming;
    beaming.setOptions(fx.session.syllabi()->findNum(15)->drillOptions);
    beaming.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beaming));
    QVERIFY(beaming.grab().save(fx.pngPath(QStringLiteral("syllabusoptionstimesig"))));
}

QTEST_MAIN(TestChordBeaming)
#include "tst_chordbeaming.moc"
