/*
 * Checks the material a pitch comparison question hands on once it exists: the review page with
 * its score and caption, and the record kept for later assessment. A drill holding one hand-built
 * level either generates seeded questions or has its fields filled in directly, and
 * createResultWidget or fillQuestion is then called on it. The score is checked by turning its
 * part back into play notes and comparing note numbers with those the drill holds. One test works
 * on layout instead and measures the space between the time signature and the first note.
 */
#include <QtTest>

#include <QLabel>

#include "core/random.h"
#include "drills/drillassessor.h"
#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/timesig.h"
#include "topics/pitch/spitcomdrill.h"
#include "topics/pitch/spitcomlevel.h"
#include "topics/pitch/spitcomtopic.h"

namespace {

// A drill ready to generate without a database or a level list. The level allows higher and lower
// answers, and the instrument is fixed so that a seed alone decides what a question contains. A
// test still has to switch on some pitch classes before it calls startQuestion.
struct DrillWithLevel {
    DrillWithLevel()
        : drill(&pitComTopic())
    {
        level = new TSPitComLevel(&drill);
        level->allowHigher = level->allowLower = true;
        // The level is built on the drill and also put in its list, so the list is told not to own
        // it. Index 0 then selects that one entry as the current level.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.drillOptions.randomInstrument = false;
        drill.drillOptions.instrumentNumber = 41;
    }
    TSPitComDrill drill;
    TSPitComLevel *level;
};

// Rests are dropped here, so two lists compare equal when the same pitches sound in the same
// order, however the gaps between them are written.
QList<int> soundingNumbers(const TMidiPlayNoteList &notes)
{
    QList<int> list;
    for (const TMidiPlayNote &n : notes)
        if (n.isSounding())
            list << n.noteNum;
    return list;
}

QList<int> partNumbers(const TNotationPart *part)
{
    TMidiPlayNoteList notes;
    part->getPlayNotes(notes, 0);
    return soundingNumbers(notes);
}

// A label that isn't found yields "<missing>", so a comparison fails with readable text instead of
// dereferencing a null pointer.
QString labelText(QWidget *page, const char *name)
{
    QLabel *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// Asks isHidden rather than isVisible because the parent widget is never shown: isVisible would be
// false for its children whatever the page did, while isHidden tells whether the widget itself was
// hidden. A widget that isn't found counts as not shown.
bool shownOnPage(QWidget *page, const char *name)
{
    QWidget *w = page->findChild<QWidget *>(QLatin1String(name));
    return w && !w->isHidden();
}

} // namespace

class TestPitComReview : public QObject
{
    Q_OBJECT
private slots:
    void twoNotesShowEveryAccidental_data();
    void twoNotesShowEveryAccidental();
    void melodyCarriesItsKeySignature();
    void assessorDescribesTheQuestion();
    void firstSignClearsTheTimeSignature_data();
    void firstSignClearsTheTimeSignature();
};

void TestPitComReview::twoNotesShowEveryAccidental_data()
{
    QTest::addColumn<QList<int>>("pitchClasses");
    QTest::addColumn<bool>("same");
    QTest::newRow("black keys") << QList<int>{1, 3, 6} << false;
    QTest::newRow("naturals") << QList<int>{0, 4, 7} << false;
    QTest::newRow("same allowed") << QList<int>{2, 10} << true;
}

void TestPitComReview::twoNotesShowEveryAccidental()
{
    QFETCH(QList<int>, pitchClasses);
    QFETCH(bool, same);
    DrillWithLevel d;
    // The list holds indexes counted in semitones from C, so 1, 3 and 6 switch on C sharp, D sharp
    // and F sharp.
    for (int pc : pitchClasses)
        d.level->notes.pitchClasses[pc] = true;
    d.level->allowSame = same;
    // Two equal notes are an interval of 0, so the minimum has to drop to 0 when "same" is
    // allowed; otherwise 1 keeps the notes apart.
    d.level->minInterval = same ? 0 : 1;
    QWidget parent;
    // Each seed gives a repeatable question, and the pages are requested with one parent. The part
    // count must be 1 on each pass, so a part left from the previous seed would show up as a
    // second one.
    for (quint32 seed = 1; seed <= 6; ++seed) {
        seedRandom(seed);
        TTaskResult r;
        QVERIFY2(d.drill.startQuestion(r), qPrintable(r.text()));
        TResultForm *page = d.drill.createResultWidget(&parent);
        QVERIFY(page);
        QVERIFY(page->isTwoNotationPage());
        TNotation *upper = page->upperNotation();
        // A second review of the same page starts from an empty score.
        QCOMPARE(upper->partCount(), 1);
        QVERIFY(upper->showAllAccidentals);
        const TNotationPart *part = upper->partAt(0);
        QCOMPARE(part->clefType, d.drill.clef);
        // No key signature is expected here, which is why the signs have to be written at the
        // notes themselves.
        QCOMPARE(part->keyCount, 0);
        QCOMPARE(partNumbers(part), (QList<int>{d.drill.firstNote, d.drill.secondNote}));
        QCOMPARE(labelText(page, "scoreTwoTopCaption"), d.drill.informationText);
        QVERIFY(d.drill.informationText.startsWith(QStringLiteral("The second note was ")));
        // A comparison fills just the upper half of a page that has room for two scores, so the
        // lower score and its caption must be hidden, as must the icon beside the upper caption.
        QVERIFY(!shownOnPage(page, "scoreTwoBottom"));
        QVERIFY(!shownOnPage(page, "scoreTwoBottomCaption"));
        QVERIFY(shownOnPage(page, "scoreTwoTopCaption"));
        QVERIFY(!shownOnPage(page, "scoreTwoTopIcon"));
    }
}

void TestPitComReview::melodyCarriesItsKeySignature()
{
    // A melody question as generation leaves it: four bars in E flat major
    // ending a sixth above its first note.
    DrillWithLevel d;
    TSPitComDrill &drill = d.drill;
    drill.melodyBars = 4;
    drill.keyAccidentals = 3;
    drill.keySharps = false;
    // Twelve quarter notes and a whole note fill the four bars. The line runs from 63 to 72, nine
    // semitones up, which agrees with the HIGHER text set below.
    drill.questionNotes.setFromPlayString(QStringLiteral("O4L4N63N65N67N68 N70N72N74N75 N74N72N70N68 L1N72"), false);
    drill.clef = drill.questionNotes.bestClef(true, true, false, false);
    drill.informationText = QStringLiteral("The last note was HIGHER than the first.");
    QWidget parent;
    TResultForm *page = drill.createResultWidget(&parent);
    TNotation *upper = page->upperNotation();
    QVERIFY(!upper->showAllAccidentals);
    QCOMPARE(upper->partCount(), 1);
    const TNotationPart *part = upper->partAt(0);
    QCOMPARE(part->keyCount, 3);
    // keySharps is false above, so the three accidentals must arrive in the part as flats, which
    // the part records as kind 1.
    QCOMPARE(part->keyKind, 1);
    QCOMPARE(part->clefType, int(NotationClef::Treble));
    QCOMPARE(partNumbers(part), soundingNumbers(drill.questionNotes));
    QVERIFY(part->count() >= 4);
    QCOMPARE(labelText(page, "scoreTwoTopCaption"), drill.informationText);
}

// The first note's sign stands clear of the time signature.
void TestPitComReview::firstSignClearsTheTimeSignature_data()
{
    // The rows differ in the first note alone: 60 needs no sign, 61 is to be written with a sharp
    // and 70 with a flat. The second note stays the same.
    QTest::addColumn<QString>("notes");
    QTest::newRow("plain") << QStringLiteral("O4L2N60N62");
    QTest::newRow("sharp") << QStringLiteral("O4L2N61N62");
    QTest::newRow("flat") << QStringLiteral("O4L2N70N62");
}

void TestPitComReview::firstSignClearsTheTimeSignature()
{
    QFETCH(QString, notes);
    DrillWithLevel d;
    TSPitComDrill &drill = d.drill;
    drill.questionNotes.setFromPlayString(notes, false);
    drill.clef = int(NotationClef::Treble);
    QWidget parent;
    TResultForm *page = drill.createResultWidget(&parent);
    TNotation *upper = page->upperNotation();
    const TNotationBar *b = upper->barAt(0);
    const TNotationDivision *time = b->divisions.find(nskTimeSig, 0);
    const TNotationDivision *first = b->divisions.find(nskEvent, 0);
    // Both lookups return pointers that are read just below; QVERIFY leaves the test here if
    // either is null.
    QVERIFY(time && first);
    // at least half a staff space between the time signature and the first note's sign
    const int gap = (first->x + first->bounds.left) - (time->x + time->bounds.right);
    // Bounds are relative to a division's x, and a sign to the left of the note head makes the
    // left bound smaller. With a time signature at x 40 and right bound 12, and a note at x 65
    // with left bound -6, the gap is 59 - 52 = 7 and passes.
    QVERIFY2(gap >= 5, qPrintable(QString::number(gap)));
}

void TestPitComReview::assessorDescribesTheQuestion()
{
    DrillWithLevel d;
    d.level->notes.pitchClasses[0] = d.level->notes.pitchClasses[7] = true;
    d.level->allowSame = true;
    d.level->minInterval = 0;
    TSPitComAssessor::registerMetaType();
    seedRandom(4);
    for (int i = 0; i < 10; ++i) {
        TTaskResult r;
        QVERIFY2(d.drill.startQuestion(r), qPrintable(r.text()));
        TSPitComAssessor assessor;
        TDrill::Question question;
        // The drill fills the record through its base class pointer. The checks below read the
        // result both as typed fields and by property name through that same base pointer.
        TDrillAssessor *base = &assessor;
        QVERIFY(d.drill.fillQuestion(question, base));
        QCOMPARE(question.instructions, d.drill.instructions);
        QCOMPARE(question.instructions2, d.drill.answerCaption);
        QVERIFY(question.replayEnabled);
        QCOMPARE(question.choices.list, (QStringList{"Higher", "Lower", "Same"}));
        QVERIFY(question.playSMF);
        QCOMPARE(question.playSMF->events.size(), d.drill.questionSMF.events.size());
        QCOMPARE(assessor.choices, (QStringList{"Higher", "Lower", "Same"}));
        // The two lists are ordered differently: correctAnswer counts Same, Higher, Lower, while
        // choice indexes the order shown to the user. They are therefore compared as text. A
        // correctAnswer of 2 means "Lower", so choice has to be 1.
        QCOMPARE(assessor.choices.at(assessor.choice),
                 QStringList({"Same", "Higher", "Lower"}).at(d.drill.correctAnswer));
        QCOMPARE(assessor.topicNum, 236);
        QCOMPARE(base->readProperty("correctText").toString(), d.drill.informationText);
        QVERIFY(base->propertyNames().contains(QStringLiteral("questionSMF")));
        QVERIFY(assessor.questionSMF);
        QCOMPARE(assessor.questionSMF->events.size(), d.drill.questionSMF.events.size());
        QVERIFY(assessor.notation);
        QCOMPARE(assessor.notation->justified, int(njSingle));
        QCOMPARE(partNumbers(assessor.notation->partAt(0)), (QList<int>{d.drill.firstNote, d.drill.secondNote}));
    }
}

QTEST_MAIN(TestPitComReview)
#include "tst_pitcomreview.moc"
