/*
 * Checks the rhythm element dictation topic from level validation and the level editor through
 * question generation, marking and the drill window to the supplied levels. initTestCase has to
 * succeed first: it builds the database and loads the time signature, fragment and melody data
 * into the global objects that the later tests read. Most tests build their level in memory with
 * DrillWithLevel, while those about stored levels fill it from fx through a TTopicLevelBatch. The
 * window tests create a TRhythmRig before the form and then drive the form through its signals and
 * methods. In the element lists, 0 and 3 belong to simple time, 10 and 11 to compound time.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "core/random.h"
#include "leveleditors/selectrhythmelements.h"
#include "leveleditors/selectrhythmelementsbtn.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "theory/rhythmelements.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/srhyeledicdrill.h"
#include "topics/rhythm/srhyeledicdrillform.h"
#include "topics/rhythm/srhyelediceditor.h"
#include "topics/rhythm/srhyelediclevel.h"

namespace {

using T = TTimeSigClass;

// A drill whose only level is filled in memory. With no arguments the level has no elements and no
// signatures, ready to be read from a database row.
struct DrillWithLevel {
    DrillWithLevel(const QList<int> &allowed = {}, const QList<int> &sigs = {}, int bars = 1)
        : drill(&rhyEleDicTopic())
    {
        level = new TSRhyEleDicLevel(&drill);
        for (int n : allowed)
            level->elements[n] = true;
        // Replaces the list outright, so an empty argument leaves the level without a time
        // signature.
        level->timeSigs = sigs;
        level->numberBar = bars;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Generates the next question and returns the error text, which is empty on success; callers
    // compare that text and not a return value.
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSRhyEleDicDrill drill;
    TSRhyEleDicLevel *level;
};

} // namespace

class TestElementDictation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelCheck_data();
    void levelCheck();
    void editorEnabling();
    void storedSignatureDroppedByEditor();
    void questionsUseSignaturesWithElements();
    void beats_data();
    void beats();
    void marking();
    void clicks();
    void windowCursor();
    void windowCompound();
    void suppliedLevels();

private:
    TFirebirdFixture fx;
};

void TestElementDictation::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    // Comes after the fixture because it reads its rows from that database.
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The rows show the rule for each kind of time: no element of a kind is fine as long as the other
// kind is used, a single one is refused, and two or more need a signature of that kind.
void TestElementDictation::levelCheck_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QList<int>>("sigs");
    QTest::addColumn<QString>("message");
    QTest::newRow("no element") << QList<int>() << QList<int>({T::ts24})
                                << QStringLiteral("You haven't selected any rhythm elements!");
    // The two compound elements and both signatures are in order, so the lone simple element 0 is
    // the only thing to complain about.
    QTest::newRow("one simple") << QList<int>({0, 10, 11}) << QList<int>({T::ts24, T::ts68})
                                << QStringLiteral("You must select at least two simple time rhythm elements!");
    QTest::newRow("one compound") << QList<int>({0, 3, 10}) << QList<int>({T::ts24, T::ts68})
                                  << QStringLiteral("You must select at least two compound time rhythm elements!");
    QTest::newRow("no simple signature") << QList<int>({0, 3}) << QList<int>({T::ts68})
                                         << QStringLiteral("You haven't selected any simple time signatures!");
    QTest::newRow("no compound signature") << QList<int>({0, 3, 10, 11}) << QList<int>({T::ts24})
                                           << QStringLiteral("You haven't selected any compound time signatures!");
    // The 6/8 signature has no compound element to go with it, and that is not an error.
    // questionsUseSignaturesWithElements() shows that such a signature is then not drawn.
    QTest::newRow("valid") << QList<int>({0, 3}) << QList<int>({T::ts24, T::ts68}) << QString();
}

void TestElementDictation::levelCheck()
{
    QFETCH(QList<int>, elements);
    QFETCH(QList<int>, sigs);
    QFETCH(QString, message);
    DrillWithLevel d(elements, sigs);
    QCOMPARE(d.level->check(), message);
}

void TestElementDictation::editorEnabling()
{
    TSRhyEleDicLevelEditor editor;
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(editor.numberBar()->minimum(), 1);
    QCOMPARE(editor.numberBar()->maximum(), 4);
    // Starts with two elements of each kind, so both groups of signature boxes are enabled when
    // the editor reads the level.
    DrillWithLevel d({0, 3, 10, 11}, {T::ts34, T::ts68, T::ts128}, 2);
    editor.setLevel(&d.drill);
    editor.readLevel();
    QVERIFY(editor.timeSigBox(T::ts68)->isChecked() && editor.timeSigBox(T::ts68)->isEnabled());
    // Unticking every compound element unticks and disables the compound signatures and tempo.
    editor.elements()->elementBox(10)->click();
    // This click removes the last compound element; after the first click element 11 was still
    // ticked.
    editor.elements()->elementBox(11)->click();
    for (int ts : {T::ts68, T::ts98, T::ts128}) {
        QVERIFY(!editor.timeSigBox(ts)->isChecked());
        QVERIFY(!editor.timeSigBox(ts)->isEnabled());
    }
    QVERIFY(!editor.tempoCompound()->isEnabled());
    QVERIFY(editor.tempoSimple()->isEnabled());
    QVERIFY(editor.timeSigBox(T::ts34)->isChecked());
    // The triplet and three quavers together.
    editor.elements()->elementBox(7)->click();
    editor.elements()->elementBox(10)->click();
    QVERIFY(editor.elements()->isElementChecked(7) && editor.elements()->isElementChecked(10));
    QVERIFY(editor.timeSigBox(T::ts68)->isEnabled());
    editor.writeLevel();
    // Ticking element 10 enabled the 6/8 box again but did not bring its tick back, so only 3/4 is
    // written.
    QCOMPARE(d.level->timeSigs, QList<int>({T::ts34}));
    // The number of bars was not touched in the editor and has to survive reading and writing
    // unchanged.
    QCOMPARE(d.level->numberBar, 2);
    editor.resize(760, 560);
    editor.show();
    grabToBuildTree(&editor, QStringLiteral("rhythm_element_dictation_editor"));
}

// Follows one level through its life: two unusual signature numbers are stored, the level is read,
// questions are drawn from it, and it is then edited and saved. The odd entries are tolerated up
// to the editor, whose writeLevel() drops them.
void TestElementDictation::storedSignatureDroppedByEditor()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000261, 15, 226, 'T')"));
    QVERIFY(raw.exec("INSERT INTO S_RHYELEDIC (LEVEL_DEF_NUM, ELEMENT_0, ELEMENT_3) VALUES (1000261, 1, 1)"));
    // 7/4 (11) and a number the time-signature data does not hold (99).
    QVERIFY(raw.exec("INSERT INTO L_RHYTHM_TIME (LEVEL_DEF_NUM, TIME_SIG_NUM) VALUES (1000261, 11)"));
    QVERIFY(raw.exec("INSERT INTO L_RHYTHM_TIME (LEVEL_DEF_NUM, TIME_SIG_NUM) VALUES (1000261, 99)"));
    DrillWithLevel d;
    TTaskResult r;
    {
        // The inner scope ends the batch and its row query before the level is saved further down.
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000261, 226, QStringLiteral("S_RHYELEDIC"));
        TSqlQuery row;
        QVERIFY(batch.fetch(r, false) && batch.query(r, row, 1000261, QStringLiteral("S_RHYELEDIC")) && row.next());
        // Set by hand and ahead of readSubLevels(), because the time signature rows are stored
        // under this number.
        d.level->levelNum = 1000261;
        d.level->readValues(row);
        QVERIFY2(d.level->readSubLevels(r, batch), qPrintable(r.text()));
    }
    // The insert named only the key and two elements, so one bar and the tempos 60 and 40 are
    // defaults.
    QCOMPARE(d.level->numberBar, 1);
    QCOMPARE(d.level->simpTempo, 60);
    QCOMPARE(d.level->compTempo, 40);
    QVERIFY(d.level->timeSigs.contains(T::ts74));
    // The unknown number 99 is neither an error nor left out: it arrives in the list as tsNone.
    QVERIFY(d.level->timeSigs.contains(T::tsNone));
    for (quint32 seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        // The list holds 7/4 and tsNone, yet each of the ten seeds gives 7/4, so the empty entry
        // is passed over when a signature is chosen.
        QCOMPARE(d.drill.timeSignature, int(T::ts74));
        // One bar of 7/4 has seven beats.
        QCOMPARE(d.drill.beatCount, 7);
    }
    TSRhyEleDicLevelEditor editor;
    editor.setLevel(&d.drill);
    editor.readLevel();
    editor.timeSigBox(T::ts24)->setChecked(true);
    editor.writeLevel();
    // writeLevel() builds the list from the ticked boxes instead of adding to the old one, so 7/4
    // and tsNone are both gone.
    QCOMPARE(d.level->timeSigs, QList<int>({T::ts24}));
    // Set by hand before save(); the effect on the stored signature rows is checked below.
    d.level->subLevelsModified = true;
    QVERIFY2(d.level->save(r, fx.database(), QStringLiteral("S_RHYELEDIC")), qPrintable(r.text()));
    QVERIFY(raw.exec("SELECT TIME_SIG_NUM FROM L_RHYTHM_TIME WHERE LEVEL_DEF_NUM = 1000261"));
    QList<int> stored;
    while (raw.next())
        stored << raw.value(0).toInt();
    // 2/4 is stored under the number 6. Finding it alone shows that save() removed the old rows 11
    // and 99 as well as adding the new one.
    QCOMPARE(stored, QList<int>({6}));
}

void TestElementDictation::questionsUseSignaturesWithElements()
{
    DrillWithLevel d({0, 3}, {T::ts24, T::ts68});
    for (quint32 seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        // 6/8 is in the level too, but no compound element is selected, so all thirty seeds have
        // to give 2/4.
        QCOMPARE(d.drill.timeSignature, int(T::ts24));
    }
    DrillWithLevel none({0, 3}, {T::ts68});
    // A signature without matching elements and a missing signature are reported with different
    // texts, which the two cases here keep apart.
    QCOMPARE(none.next(), QStringLiteral("No elements selected."));
    DrillWithLevel noSig({0, 3}, {});
    QCOMPARE(noSig.next(), QStringLiteral("TSRhyEleDicTopic.generateQuestion: No time sigs to choose from."));
}

void TestElementDictation::beats_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("beats");
    // Compound signatures count dotted beats: 6/8 has 2 in a bar, so two bars give 4, and 12/8 has
    // 4, so three bars give 12.
    QTest::newRow("6/8 in 2 bars") << int(T::ts68) << 2 << 4;
    QTest::newRow("5/4 in 1 bar") << int(T::ts54) << 1 << 5;
    QTest::newRow("12/8 in 3 bars") << int(T::ts128) << 3 << 12;
}

void TestElementDictation::beats()
{
    QFETCH(int, timeSig);
    QFETCH(int, bars);
    QFETCH(int, beats);
    // The level offers elements of both kinds, which gives the check on questionElements below
    // something to catch.
    DrillWithLevel d({0, 3, 10, 17}, {timeSig}, bars);
    seedRandom(8);
    QCOMPARE(d.next(), QString());
    QCOMPARE(d.drill.beatCount, beats);
    QCOMPARE(d.drill.questionElements.size(), beats);
    // A new question prepares one answer entry per beat, each -1 for a beat that is still empty.
    QCOMPARE(d.drill.answerElements, QList<int>(QVector<int>(beats, -1).toList()));
    const bool simple = !timeSigData().timeSigItem(timeSig).compound;
    for (int e : d.drill.questionElements)
        QCOMPARE(isSimpleTimeElement(e), simple);
    // The question's notes fill the bars exactly.
    int ticks = 0;
    for (const TMidiPlayNote &n : d.drill.playNotes)
        ticks += n.lengthTicks();
    // In 6/8 a beat is 3600 ticks long, so two bars come to 4 * 3600 = 14400. An element of the
    // wrong length would break the sum.
    QCOMPARE(ticks, bars * timeSigData().timeSigItem(timeSig).barTicks);
}

void TestElementDictation::marking()
{
    DrillWithLevel d({0, 3}, {T::ts34}, 2);
    seedRandom(5);
    QCOMPARE(d.next(), QString());
    d.drill.answerElements = d.drill.questionElements;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    // Marking counts by beat: two bars of 3/4 give 6 expected elements.
    QCOMPARE(d.drill.complexExpected, 6);
    QCOMPARE(d.drill.complexIncorrect, 0);
    QWidget parent;
    TResultForm *page = d.drill.createResultWidget(&parent);
    // A correct answer needs only the question's part on the result page. After a mistake the
    // user's answer is added as a second part.
    QCOMPARE(page->singleNotation()->partCount(), 1);
    // An empty beat is marked as one wrong element, leaving 5 of 6 correct, and does not make the
    // answer incomplete.
    d.drill.answerElements[4] = -1;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.complexExpected, 6);
    QCOMPARE(d.drill.complexIncorrect, 1);
    QCOMPARE(d.drill.complexCorrect, 5);
    page = d.drill.createResultWidget(&parent);
    QCOMPARE(page->singleNotation()->partCount(), 2);
    QCOMPARE(page->singleNotation()->partAt(1)->partName, QStringLiteral("Your answer"));
    // Now the list itself is shorter than the question, 5 entries against 6, and this is what
    // counts as not fully entered.
    d.drill.answerElements.removeLast();
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Answer not fully entered."));
}

void TestElementDictation::clicks()
{
    DrillWithLevel d({0, 3}, {T::ts34}, 2);
    // The three numbers differ so that each kind of click can be recognised in the events. They
    // are set before next(), which builds questionSmf.
    d.drill.drillOptions.drumNumber = 38;
    d.drill.drillOptions.metronomeStart = 76;
    d.drill.drillOptions.metronomeBeat = 77;
    seedRandom(2);
    QCOMPARE(d.next(), QString());
    // The count-in fills the bar from tick 0, so the two bars of the question begin at bar and 2 *
    // bar.
    const int bar = timeSigData().timeSigItem(T::ts34).barTicks;
    QList<int> metronome, countIn;
    for (const TMidiEvent &e : d.drill.questionSmf.events) {
        // A note-on with velocity 0 means note-off in MIDI and would otherwise be counted as a
        // second click.
        if (e.type != metNoteOn || e.data2() == 0)
            continue;
        // Track 10 carries the metronome and track 11 the count-in; a note on any other track has
        // to use the drum number 38.
        if (e.trackNumber == 10)
            metronome << e.tick;
        else if (e.trackNumber == 11)
            countIn << e.data1();
        else
            QCOMPARE(e.data1(), 38);
    }
    // The metronome on the first beat of each bar only, after the count-in bar.
    QCOMPARE(metronome, QList<int>({bar, 2 * bar}));
    // One bar of 3/4 is counted in: the start sound 76 on the first beat, then 77 twice.
    QCOMPARE(countIn, QList<int>({76, 77, 77}));
}

void TestElementDictation::windowCursor()
{
    TRhythmRig rig;
    DrillWithLevel d({0, 3, 4}, {T::ts34}, 2);
    TSRhyEleDicDrillForm form(&d.drill);
    form.show();
    seedRandom(6);
    QCOMPARE(d.next(), QString());
    // The form shows what the drill already holds, so the question has to be generated first.
    form.showQuestion();
    QCOMPARE(form.instructions()->text(), QStringLiteral("Notate the played rhythm."));
    QCOMPARE(form.elementButtons()->pages()->currentIndex(), 0);
    // In 3/4 the unit is the whole beat, a crotchet of 2400 ticks.
    QCOMPARE(form.unitTicks, 2400);
    QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You have not entered all the elements!"));
    // Clear My Answer shows one rest per beat.
    TMidiPlayNoteList shown;
    form.notation()->partAt(0)->getPlayNotes(shown, 0);
    QCOMPARE(shown.size(), 6);
    for (const TMidiPlayNote &n : shown)
        QVERIFY(n.rest);
    QCOMPARE(form.currentBeat, 1);
    // The position and the highlighted range count from the start of the bar, not of the question.
    // Beat 5 is position 2 of bar 2 with the range 2400 to 4799.
    for (int beat = 1; beat <= 6; ++beat) {
        QCOMPARE(form.currentBeat, beat);
        QCOMPARE(form.currentBar, beat <= 3 ? 1 : 2);
        QCOMPARE(form.currentPosition, (beat - 1) % 3 + 1);
        QCOMPARE(form.notation()->hoverRange.tickFrom, 2400 * ((beat - 1) % 3));
        QCOMPARE(form.notation()->hoverRange.tickTo, 2400 * ((beat - 1) % 3 + 1) - 1);
        // One signal both enters the element for the current beat and moves the cursor on, which
        // is why the next pass expects the following beat.
        emit form.elementButtons()->elementClicked(d.drill.questionElements.at(beat - 1));
    }
    // After the sixth and last beat the cursor wraps round to the first.
    QCOMPARE(form.currentBeat, 1);
    QCOMPARE(form.currentBar, 1);
    QCOMPARE(d.drill.answerElements, d.drill.questionElements);
    QCOMPARE(form.incompleteAnswerText(), QString());
    // A click on beat 5 shows its element checked.
    form.selectBeatAt(1, 2400);
    // The bar argument counts from 0 and the tick from the start of that bar: three beats of the
    // first bar, then the second beat of the next one, make beat 5.
    QCOMPARE(form.currentBeat, 5);
    QPushButton *b = form.elementButtons()->elementButton(d.drill.answerElements.at(4));
    QVERIFY(b->isChecked());
    grabToBuildTree(&form, QStringLiteral("rhythm_element_dictation_window"));
    form.clearAnswer();
    // Clearing resets the six entries to -1 and keeps the length of the list, so the answer does
    // not become too short for marking.
    QCOMPARE(d.drill.answerElements, QList<int>(QVector<int>(6, -1).toList()));
    QCOMPARE(form.currentBeat, 1);
}

void TestElementDictation::windowCompound()
{
    TRhythmRig rig;
    DrillWithLevel d({10, 11, 18}, {T::ts68}, 2);
    TSRhyEleDicDrillForm form(&d.drill);
    form.show();
    seedRandom(1);
    QCOMPARE(d.next(), QString());
    form.showQuestion();
    // Page 0 holds the buttons for simple time and page 1 those for compound time.
    QCOMPARE(form.elementButtons()->pages()->currentIndex(), 1);
    // In 6/8 the unit is the quaver of 1200 ticks, and a beat spans three of them.
    QCOMPARE(form.unitTicks, 1200);
    // Both ends belong to the range, hence the + 1: a beat covers 3600 ticks.
    QCOMPARE(form.notation()->hoverRange.tickTo - form.notation()->hoverRange.tickFrom + 1, 3600);
    // The fifth quaver of the first bar: its second beat.
    form.selectBeatAt(0, 4 * 1200);
    QCOMPARE(form.currentBeat, 2);
    // Tick 4800 is the fifth quaver, but the cursor snaps to the start of its beat, which is the
    // fourth quaver at tick 3600.
    QCOMPARE(form.currentPosition, 4);
    QCOMPARE(form.notation()->hoverRange.tickFrom, 3600);
    QCOMPARE(form.notation()->hoverRange.tickTo, 7199);
    form.selectBeatAt(1, 0);
    QCOMPARE(form.currentBeat, 3);
    emit form.elementButtons()->elementClicked(10);
    QCOMPARE(form.currentBeat, 4);
    QCOMPARE(form.currentPosition, 4);
    emit form.elementButtons()->elementClicked(11);
    // The last beat wraps to the first even though the answer was begun in the second bar.
    QCOMPARE(form.currentBeat, 1);
    QCOMPARE(form.currentBar, 1);
    // Elements are stored by beat and not in the order entered: beats 3 and 4 fill the entries 2
    // and 3, and the skipped beats stay at -1.
    QCOMPARE(d.drill.answerElements, QList<int>({-1, -1, 10, 11}));
}

void TestElementDictation::suppliedLevels()
{
    // The leading :: selects the helper from rhythmrig.h; without it this test method of the same
    // name would hide it.
    const QList<int> levels = ::suppliedLevels(fx.database(), TSRhyEleDicTopic::TopicNum);
    // The helper returns an empty list when its query fails, and the loop would then pass without
    // having checked a level.
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        // A new drill for each level, so nothing read for the previous one can carry over.
        DrillWithLevel d;
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(num, 226, QStringLiteral("S_RHYELEDIC"));
        TSqlQuery row;
        QVERIFY(batch.fetch(r, false) && batch.query(r, row, num, QStringLiteral("S_RHYELEDIC")) && row.next());
        d.level->levelNum = num;
        d.level->readValues(row);
        QVERIFY2(d.level->readSubLevels(r, batch), qPrintable(r.text()));
        const QString error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        QVERIFY2(d.drill.checkQuestionGeneration(r, QStringLiteral("Rhythm Element Dictation")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
    }
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 226"));
    // The query stands before its first row until next() is called, so value() may only be read
    // after this.
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 6);
}

QTEST_MAIN(TestElementDictation)
#include "tst_elementdictation.moc"
