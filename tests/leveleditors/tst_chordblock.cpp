/*
 * Drives the chord block of a level editor with a small chord vocabulary built in memory, so no
 * database is needed. The vocabulary lives in the shared TChordData instance and is rebuilt before
 * each test. A test fills a TChordList as the level, hands it to readChords, works the chooser and
 * the two context lists, and compares what is shown. Choices stay inside the widget until
 * writeChords puts them into the level, and several tests check both sides of that line.
 */
#include <QtTest>

#include "leveleditors/leveleditorchord.h"
#include "leveleditors/selectavailable.h"
#include "theory/chord.h"
#include "widgets/listwidget.h"

namespace {

// Tonality 1 puts the context in the major list and 2 in the minor list. The context goes into the
// shared list, where addChord finds it by number.
TChordContext *addContext(int num, int degree, int accidental, int tonality)
{
    auto *c = new TChordContext;
    c->chordContextNum = num;
    c->degree = TScaDeg(degree, accidental);
    c->tonality = tonality;
    TChordData::instance().contexts.append(c);
    return c;
}

// The contexts are pairs of a context number and its non-standard flag. They are looked up by
// number, so they must have been added before the chord. A default of 0 means that the chord has
// no default context in that tonality.
TChord *addChord(int num, const QString &name, const QString &classical, const QString &jazz, bool chorec,
                 const QList<QPair<int, bool>> &contexts, int defMajor, int defMinor)
{
    auto *chord = new TChord;
    chord->chordNum = num;
    chord->chordName = name;
    chord->chordNameClassical = classical;
    chord->chordNameJazz = jazz;
    chord->chorec = chorec;
    chord->notes = QStringLiteral("O5CEG");
    for (const auto &c : contexts) {
        TChordContextLink link;
        link.context = TChordData::instance().contexts.contextByNum(c.first);
        link.nonStandard = c.second;
        chord->availableContexts.append(link);
    }
    chord->defaultContextMajor = defMajor;
    chord->defaultContextMinor = defMinor;
    TChordData::instance().chords.append(chord);
    return chord;
}

// Major triad: I, IV, V in major and V in minor; minor triad: i in minor and
// a non-standard iv in major; a dominant seventh outside chord recognition
// with a symbol; a chord without any context.
void makeVocabulary()
{
    TChordData &data = TChordData::instance();
    // The instance outlives a single test, so the old entries must go first or the numbers would
    // appear twice.
    data.clear();
    addContext(1, 1, 0, 1);
    addContext(2, 4, 0, 1);
    addContext(3, 5, 0, 1);
    addContext(11, 1, 0, 2);
    addContext(12, 5, 0, 2);
    // Degree 6 with accidental -1 is listed as "6 b", and the link from chord 2 adds the
    // non-standard mark.
    addContext(13, 6, -1, 1);
    addChord(1, "Major", "Major triad", "maj", true, {{1, false}, {2, false}, {3, false}, {12, false}}, 1, 12);
    addChord(2, "Minor", "Minor triad", "m", true, {{11, false}, {13, true}}, 0, 11);
    // This chord has no classical name, which tests the fallback to the plain name, and its false
    // flag keeps it out of topic 211.
    TChord *seventh = addChord(3, "Dominant 7th", QString(), "7", false, {{3, false}, {12, false}}, 3, 12);
    auto *symbol = new TChordSymbol;
    symbol->chordNum = 3;
    symbol->symbolNum = 1;
    symbol->symbol = QStringLiteral("7");
    seventh->symbols.append(symbol);
    addChord(4, "Cluster", "Cluster", "cluster", true, {}, 0, 0);
}

QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The numbers are sorted so that a comparison does not depend on the order in which contexts were
// chosen.
QList<int> contextNums(const TChord *chord)
{
    QList<int> out;
    for (const TChordContext *c : chord->selectedContexts)
        out << c->chordContextNum;
    std::sort(out.begin(), out.end());
    return out;
}

// A level list holding a copy of a reference chord with the given contexts.
TChord *levelChord(TChordList &level, int num, const QList<int> &contexts)
{
    // Copies the reference chord, so choices made for the level do not reach the vocabulary. The
    // number must exist there, as the result is dereferenced at once.
    auto *chord = new TChord(*TChordData::instance().chords.chordByNum(num));
    chord->selectedContexts.clear();
    for (int c : contexts)
        chord->selectContext(TChordData::instance().contexts.contextByNum(c));
    level.append(chord);
    return chord;
}

// Sets the box directly instead of clicking. The value must be in the list, because item() gives
// null for a row that does not exist.
void check(TListWidget *list, int value, bool on)
{
    list->item(list->rowOfValue(value))->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// The row has to be set first, since the Include button acts on the selected chord. The tests
// expect the included chord to become the current one.
void include(TLevelEditorChord &w, int chordNum)
{
    TListWidget *available = w.chooser()->availableList();
    w.chooser()->setAvailableRow(available->rowOfValue(chordNum));
    w.chooser()->on_btnInclude_clicked();
}

// Changing the row makes the block show another chord, and the ticks of the one being left must be
// kept.
void showIncluded(TLevelEditorChord &w, int chordNum)
{
    w.chooser()->includedList()->setCurrentRow(w.chooser()->includedRowOfValue(chordNum));
}

} // namespace

class TestChordBlock : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so changes to the
    // vocabulary do not carry over.
    void init() { makeVocabulary(); }
    void offeredChordsAndNames_data();
    void offeredChordsAndNames();
    void readShowsTheIncludedChordsContexts();
    void includingGivesDefaultContexts();
    void excludingAndIncludingKeepsContexts();
    void movingBetweenChordsKeepsChoices();
    void chordsNotOfferedAreDropped();
    void disabledContextsWriteDefaults();
    void clickOnAContextTicksIt();
};

void TestChordBlock::offeredChordsAndNames_data()
{
    // The topic decides both which chords are offered and which of their names is shown. The names
    // are expected in the order of the shown text, not of the chord numbers.
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("names");
    // Classical names; a chord without one shows its plain name.
    QTest::newRow("211 chord recognition only") << 211 << QStringList{"Cluster", "Major triad", "Minor triad"};
    QTest::newRow("212 every chord") << 212
                                     << QStringList{"Cluster", "Dominant 7th", "Major triad", "Minor triad"};
    QTest::newRow("215 jazz names") << 215 << QStringList{"7", "cluster", "m", "maj"};
    // Chord 3 is the only one given a symbol, so it alone is offered.
    QTest::newRow("134 chords with symbols") << 134 << QStringList{"7"};
}

void TestChordBlock::offeredChordsAndNames()
{
    QFETCH(int, topic);
    QFETCH(QStringList, names);
    TLevelEditorChord w;
    QCOMPARE(w.objectName(), QStringLiteral("LevelEditorChord"));
    QCOMPARE(w.chooser()->availableTitle(), QStringLiteral("Available Chords"));
    QCOMPARE(w.chooser()->selectedTitle(), QStringLiteral("Included Chords"));
    TChordList level;
    w.readChords(&level, topic);
    QCOMPARE(texts(w.chooser()->availableList()), names);
    QVERIFY(w.chooser()->includedValues().isEmpty());
    QVERIFY(!w.currentChord());
}

void TestChordBlock::readShowsTheIncludedChordsContexts()
{
    // The chords are added as 2 and then 1, yet the included list shows "Major triad" first, as it
    // follows the names.
    TChordList level;
    levelChord(level, 2, {11, 13});
    levelChord(level, 1, {2, 12});
    TLevelEditorChord w;
    w.readChords(&level, 211);
    QCOMPARE(texts(w.chooser()->includedList()), (QStringList{"Major triad", "Minor triad"}));
    // row 0 of the included list is shown
    QVERIFY(w.currentChord());
    QCOMPARE(w.currentChord()->chordNum, 1);
    QCOMPARE(texts(w.majorList()), (QStringList{"1", "4", "5"}));
    QCOMPARE(w.majorList()->checkedValues(), (QList<int>{2}));
    // The current row goes to the ticked context: 2 is the second of contexts 1, 2 and 3, hence
    // row 1.
    QCOMPARE(w.majorList()->currentRow(), 1);
    QCOMPARE(texts(w.minorList()), (QStringList{"5"}));
    QCOMPARE(w.minorList()->checkedValues(), (QList<int>{12}));
    showIncluded(w, 2);
    QCOMPARE(texts(w.majorList()), (QStringList{"6 b (Non standard)"}));
    QCOMPARE(w.majorList()->checkedValues(), (QList<int>{13}));
    QCOMPARE(w.minorList()->checkedValues(), (QList<int>{11}));
    // the level's list is a separate copy
    check(w.minorList(), 11, false);
    showIncluded(w, 1);
    // Context 11 was unticked on screen and the block has moved to another chord, but the level
    // still holds both contexts as nothing was written.
    QCOMPARE(contextNums(level.chordByNum(2)), (QList<int>{11, 13}));
}

void TestChordBlock::includingGivesDefaultContexts()
{
    TChordList level;
    TLevelEditorChord w;
    w.readChords(&level, 211);
    include(w, 2);
    QCOMPARE(w.currentChord()->chordNum, 2);
    // Chord 2 has 0 as its major default, so nothing is ticked there although context 13 is on
    // offer.
    QCOMPARE(w.majorList()->checkedValues(), QList<int>());
    QCOMPARE(w.minorList()->checkedValues(), (QList<int>{11}));
    include(w, 1);
    QCOMPARE(w.currentChord()->chordNum, 1);
    QCOMPARE(w.majorList()->checkedValues(), (QList<int>{1}));
    QCOMPARE(w.minorList()->checkedValues(), (QList<int>{12}));
    // a chord without contexts shows empty lists
    include(w, 4);
    QCOMPARE(w.currentChord()->chordNum, 4);
    QCOMPARE(w.majorList()->count(), 0);
    QCOMPARE(w.minorList()->count(), 0);
    w.writeChords(&level);
    QCOMPARE(level.chordNumbers().size(), 3);
    QCOMPARE(contextNums(level.chordByNum(1)), (QList<int>{1, 12}));
    QCOMPARE(contextNums(level.chordByNum(2)), (QList<int>{11}));
    // A chord without contexts is still written to the level, with an empty selection.
    QVERIFY(level.chordByNum(4)->selectedContexts.isEmpty());
}

void TestChordBlock::excludingAndIncludingKeepsContexts()
{
    TChordList level;
    levelChord(level, 1, {1});
    levelChord(level, 2, {11});
    TLevelEditorChord w;
    w.readChords(&level, 211);
    QCOMPARE(w.currentChord()->chordNum, 1);
    // The ticks move from context 1 to 3, so the chord now differs both from the level and from
    // its defaults 1 and 12.
    check(w.majorList(), 1, false);
    check(w.majorList(), 3, true);
    w.chooser()->on_btnExclude_clicked();
    QCOMPARE(w.chooser()->includedValues(), (QList<int>{2}));
    QCOMPARE(w.currentChord()->chordNum, 2);
    include(w, 1);
    QCOMPARE(w.currentChord()->chordNum, 1);
    // Including the chord again brings back the user's choice of 3. Had the defaults been applied,
    // 1 would be ticked here and 12 in the written level.
    QCOMPARE(w.majorList()->checkedValues(), (QList<int>{3}));
    w.writeChords(&level);
    QCOMPARE(contextNums(level.chordByNum(1)), (QList<int>{3}));
    QCOMPARE(contextNums(level.chordByNum(2)), (QList<int>{11}));
}

void TestChordBlock::movingBetweenChordsKeepsChoices()
{
    TChordList level;
    levelChord(level, 1, {1});
    levelChord(level, 2, {11});
    TLevelEditorChord w;
    w.readChords(&level, 211);
    check(w.majorList(), 2, true);
    check(w.minorList(), 12, true);
    showIncluded(w, 2);
    check(w.majorList(), 13, true);
    showIncluded(w, 1);
    QCOMPARE(w.majorList()->checkedValues(), (QList<int>{1, 2}));
    // not written yet: the level keeps what it had
    QCOMPARE(contextNums(level.chordByNum(1)), (QList<int>{1}));
    showIncluded(w, 2);
    // the chord shown when writing is stored as well
    check(w.minorList(), 11, false);
    w.writeChords(&level);
    // Chord 1 began with 1 and gained 2 and 12. Chord 2 began with 11, gained 13 and lost 11,
    // leaving 13.
    QCOMPARE(contextNums(level.chordByNum(1)), (QList<int>{1, 2, 12}));
    QCOMPARE(contextNums(level.chordByNum(2)), (QList<int>{13}));
}

void TestChordBlock::chordsNotOfferedAreDropped()
{
    TChordList level;
    levelChord(level, 3, {3}); // not a chord recognition chord
    levelChord(level, 1, {1});
    TLevelEditorChord w;
    w.readChords(&level, 211);
    QCOMPARE(w.chooser()->includedValues(), (QList<int>{1}));
    w.writeChords(&level);
    // Writing replaces the content of the level, so chord 3, which topic 211 does not offer, is
    // gone from it.
    QCOMPARE(level.chordNumbers(), (QList<int>{1}));
    // The level must still own its chords after the rewrite.
    QVERIFY(level.owns());
}

void TestChordBlock::disabledContextsWriteDefaults()
{
    TChordList level;
    levelChord(level, 1, {2, 3});
    levelChord(level, 2, {13});
    TLevelEditorChord w;
    w.readChords(&level, 211);
    // Disabling the contexts puts the defaults in place of the choices, for all included chords:
    // chord 1 goes from 2 and 3 to 1 and 12, and chord 2, which is not on show, from 13 to 11.
    w.setContextsEnabled(false);
    QVERIFY(!w.contextGroup()->isEnabled());
    QCOMPARE(w.currentChord()->chordNum, 1);
    QCOMPARE(w.majorList()->checkedValues(), (QList<int>{1}));
    QCOMPARE(w.minorList()->checkedValues(), (QList<int>{12}));
    w.writeChords(&level);
    QCOMPARE(contextNums(level.chordByNum(1)), (QList<int>{1, 12}));
    QCOMPARE(contextNums(level.chordByNum(2)), (QList<int>{11}));
    w.setContextsEnabled(true);
    QVERIFY(w.contextGroup()->isEnabled());
}

// A slot defined below this macro still runs, because moc works from the declaration in the class.
QTEST_MAIN(TestChordBlock)
#include "tst_chordblock.moc"

void TestChordBlock::clickOnAContextTicksIt()
{
    TChordList level;
    levelChord(level, 1, {2});
    levelChord(level, 2, {13});
    TLevelEditorChord w;
    w.readChords(&level, 211);
    w.show();
    // The row rectangle used below is only reliable once the window is on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TCheckBoxList *major = w.majorList();
    QCOMPARE(major->checkedValues(), (QList<int>{2}));
    // a click on the row's text, not on its box, ticks the context
    const QRect row = major->visualItemRect(major->item(0));
    // Item rectangles are in viewport coordinates, and the viewport is what receives the mouse.
    // Four pixels in from the right edge is well away from the box at the left.
    QTest::mouseClick(major->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
    QCOMPARE(major->checkedValues(), (QList<int>{1, 2}));
    // Going to the other chord and back shows that the click was stored and did not just change
    // the box on screen.
    showIncluded(w, 2);
    showIncluded(w, 1);
    QCOMPARE(w.majorList()->checkedValues(), (QList<int>{1, 2}));
}
