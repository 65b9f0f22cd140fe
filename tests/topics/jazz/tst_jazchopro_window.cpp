/*
 * Plays the part of a student at the chord-progression window: it generates a question in a drill,
 * shows it in a form, clicks the buttons and compares what the grid, the form and the drill then
 * report. The question tests seed the random generator, attach a level naming one recording,
 * generate, and only then build the form on that drill. Chord types and progressions sit in
 * process-wide lists, loaded once from a fixture database before the first test and emptied after
 * the last. One further test makes the same window through the topic registry.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/drillbuttonbox.h"
#include "leveleditors/jazchoprobuttons.h"
#include "leveleditors/selectscaledegree.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "topics/jazz/jazzchordgrid.h"
#include "topics/jazz/sjazchoprodrill.h"
#include "topics/jazz/sjazchoprodrillform.h"
#include "topics/jazz/sjazchoprolevel.h"
#include "topics/jazz/sjazfortopic.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/jazzchordframe.h"

// The jazz chord-progression window, offscreen, answered with clicks on its buttons.
class TestJazChoProWindow : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Gives the drill a single level that names the recordings to draw from. The level is returned
    // so that a test can change its settings, which has to happen before generateQuestion.
    static TSJazChoProLevel *attach(TSJazChoProDrill &drill, const QStringList &names)
    {
        auto *level = new TSJazChoProLevel;
        level->midiFiles = names;
        // The old levels are deleted first because assigning the new list only drops the pointers
        // to them.
        qDeleteAll(drill.topicLevels);
        drill.topicLevels = {level};
        // The new list has one entry, so the index must be 0 whatever it was before.
        drill.currentLevel = 0;
        return level;
    }
    // The chord-type button of the question's chord i.
    static QAbstractButton *typeButton(TSJazChoProDrillForm &form, const TJazzChord &chord)
    {
        // A chord without a type looks up id -1. Callers check the returned pointer before they
        // click it.
        return form.chordButtons()->buttonGroup()->button(chord.chordType ? chord.chordType->chordNum : -1);
    }
    // Enters chord i of the question as the student would: root letter and
    // accidental, then the type (or the type first when typeFirst).
    static void enter(TSJazChoProDrillForm &form, const TJazzChord &chord, const TKey &key, bool typeFirst = false)
    {
        TJazzChord spelled = chord;
        TSelectScaleDegree *tonic = form.chordButtons()->tonic();
        // QVERIFY returns from the lambda only: a missing button is recorded as a failure, but
        // enter() goes on with its other clicks.
        auto clickType = [&] {
            QAbstractButton *b = typeButton(form, chord);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };
        if (typeFirst)
            clickType();
        // The selector itself works out the spelling: it is set to the root in the key, its letter
        // and accidental are read off, and it is reset so that the clicks below start from a blank
        // selection. Without the reset the root would already be chosen before the first click.
        tonic->setScaDeg(key, spelled.root);
        const int letter = tonic->degree();
        const int accidental = tonic->accidental();
        tonic->reset();
        QTest::mouseClick(tonic->letterButton(letter), Qt::LeftButton);
        // A natural root has accidental 0 and is complete after the letter click alone.
        if (accidental != 0)
            QTest::mouseClick(tonic->accidentalButton(accidental), Qt::LeftButton);
        if (!typeFirst)
            clickType();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(TJazzProgressionList::instance().loadJazzProgressions(r, fx.database()), qPrintable(r.text()));
        registerJazzTopics();
    }
    void cleanupTestCase()
    {
        // Teardown runs in the reverse order of loading: the progressions, whose chords refer to a
        // chord type, go before the chord types.
        TJazzProgressionList::instance().clearAll();
        TChordData::instance().clear();
    }

    // Follows the entry question through a three-chord progression whose first chord is given, so
    // the student fills cells 1 and 2. Chord 1 is entered type first and chord 2 root first, which
    // covers both click orders.
    void enteredAnswer()
    {
        // A fixed seed makes the question the same on each run.
        seedRandom(9);
        TSJazChoProDrill drill(nullptr);
        TSJazChoProLevel *level = attach(drill, {"Major II-V-I"});
        // Must be set before generateQuestion and the form, since it decides that cell 0 is filled
        // in and that the cursor starts at 1.
        level->showFirstChord = true;
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.questionType, 0);
        // Declared after the drill so that it is destroyed first; the form is built on a pointer
        // to the drill.
        TSJazChoProDrillForm form(&drill);
        // Set before showQuestion so that it is already in force when the question appears.
        form.suppressPlay = true;
        form.showQuestion();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.pages()->currentWidget()->objectName(), QStringLiteral("pageEnter"));
        QVERIFY(form.instructions()->text().startsWith(QStringLiteral("<b>Enter the chords.</b> Key: ")));
        TJazzChordGrid *grid = form.progression();
        QCOMPARE(grid->cellCount(), 3);
        // the shown first chord is given and cannot be selected
        QVERIFY(!grid->cell(0)->isEnabled());
        QCOMPARE(grid->cell(0)->chord(), drill.question.chordSymbol(*drill.question.chords.at(0)));
        QCOMPARE(grid->selectedIndex(), 1);
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You haven't clicked in enough chords!"));

        const TKey key = drill.question.key;
        // a type before a root leaves the cell empty and the cursor in place
        QAbstractButton *type = typeButton(form, *drill.question.chords.at(1));
        QVERIFY(type);
        QTest::mouseClick(type, Qt::LeftButton);
        QCOMPARE(grid->selectedIndex(), 1);
        QVERIFY(grid->cell(1)->chord().isEmpty());
        // the root then completes it and moves on
        form.chordButtons()->buttonGroup()->uncheckAll();
        enter(form, *drill.question.chords.at(1), key, true);
        QCOMPARE(grid->cell(1)->chord(), drill.question.chordSymbol(*drill.question.chords.at(1)));
        QCOMPARE(grid->selectedIndex(), 2);
        enter(form, *drill.question.chords.at(2), key);
        // after the last chord none is selected
        QCOMPARE(grid->selectedIndex(), -1);
        QCOMPARE(form.incompleteAnswerText(), QString());
        // An empty string means the answer is right. No explicit storeAnswer call comes before
        // this, unlike in multipleChoice.
        QCOMPARE(drill.isAnswerCorrect(), QString());
        QVERIFY(saveShot(&form, QStringLiteral("jazchopro_window_enter")));
        QCOMPARE(leftoverText(&form), QString());

        // clicking a cell selects it and shows its chord
        QTest::mouseClick(grid->cell(1), Qt::LeftButton);
        QCOMPARE(grid->selectedIndex(), 1);
        QCOMPARE(form.chordButtons()->chosenChordNum(), drill.question.chords.at(1)->chordNum());
        // Clear My Answer keeps the given first chord
        QPushButton *clear = form.drillButtons()->button(TDrillButtonBox::ClearAnswer);
        QVERIFY(clear && clear->isVisible());
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(grid->cell(0)->chord(), drill.question.chordSymbol(*drill.question.chords.at(0)));
        QVERIFY(grid->cell(1)->chord().isEmpty() && grid->cell(2)->chord().isEmpty());
        // The cursor goes back to the first cell open to the student, which is 1 here because cell
        // 0 is given.
        QCOMPARE(grid->selectedIndex(), 1);
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You haven't clicked in enough chords!"));
    }

    // Follows the question type in which the student picks the played progression out of five
    // written rows, by a row's button or by a click on its symbols.
    void multipleChoice()
    {
        seedRandom(21);
        TSJazChoProDrill drill(nullptr);
        TSJazChoProLevel *level = attach(drill, {"Major II-V-I twice"});
        // Type 0 is switched off as well as type 1 switched on, so that type 1 is the only one of
        // the two left to draw.
        level->questionTypes[0] = false;
        level->questionTypes[1] = true;
        level->variation = 40;
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.questionType, 1);
        TSJazChoProDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.pages()->currentWidget()->objectName(), QStringLiteral("pageChoose"));
        QVERIFY(form.instructions()->text().startsWith(QStringLiteral("<b>Select the played progression.</b> Key: ")));
        QCOMPARE(form.choiceGroup()->buttons().size(), 5);
        QVERIFY(!form.drillButtons()->button(TDrillButtonBox::ClearAnswer)->isVisible());
        // Labels count from 1 while choiceButton counts from 0.
        QCOMPARE(form.choiceButton(0)->text(), QStringLiteral("1"));
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You haven't selected an answer!"));
        // clicking a symbol of row 3 checks that row's button
        QList<TJazzChordFrame *> row3;
        // The symbols of a row share its number as their intValue, so one row yields several
        // frames; the last one is clicked to show that the click need not fall on the first.
        for (TJazzChordFrame *f : form.notation()->canvas()->findChildren<TJazzChordFrame *>())
            if (f->intValue() == 3)
                row3 << f;
        QVERIFY(!row3.isEmpty());
        QTest::mouseClick(row3.last(), Qt::LeftButton);
        QCOMPARE(form.choiceGroup()->checkedId(), 3);
        QVERIFY(form.incompleteAnswerText().isEmpty());
        form.storeAnswer();
        QCOMPARE(drill.chosenChoice, 3);
        QVERIFY(saveShot(&form, QStringLiteral("jazchopro_window_choose")));
        QCOMPARE(leftoverText(&form), QString());
        // the next question's buttons replace the old ones
        form.showQuestion();
        // Five buttons rather than ten show that the first set is gone, and -1 that the earlier
        // choice of 3 was not carried over.
        QCOMPARE(form.choiceGroup()->buttons().size(), 5);
        QCOMPARE(form.choiceGroup()->checkedId(), -1);
    }

    // Each row gives a screen height and the minimum and maximum height expected of the grid. The
    // desktop row expects 0 and QWIDGETSIZE_MAX, Qt's defaults for a widget without height limits.
    void smallScreenKeepsGridHeight_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("laptop") << 768 << 220 << 280;
        QTest::newRow("desktop") << 1080 << 0 << QWIDGETSIZE_MAX;
    }
    void smallScreenKeepsGridHeight()
    {
        QFETCH(int, screen);
        QFETCH(int, low);
        QFETCH(int, high);
        // Replaces the real screen height, so the result does not depend on the machine that runs
        // the test.
        TSJazChoProDrillForm::setScreenHeightFunction([screen](QWidget *) { return screen; });
        seedRandom(4);
        TSJazChoProDrill drill(nullptr);
        attach(drill, {"Jazz blues"});
        QCOMPARE(drill.generateQuestion(), QString());
        TSJazChoProDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        // The form is never shown here: showQuestion alone has to set the limits.
        QCOMPARE(form.progression()->minimumHeight(), low);
        QCOMPARE(form.progression()->maximumHeight(), high);
        // The hook is static, so the lambda would otherwise stay in place for forms made by later
        // tests.
        TSJazChoProDrillForm::setScreenHeightFunction(nullptr);
    }

    // Creates the drill and its form through the registered topic, as opposed to naming their
    // classes, and checks that topic 217 yields this window.
    void topicMakesTheWindow()
    {
        const TTopicPtrList &topics = registeredTopicList();
        const int index = indexOfTopicNumber(topics, 217);
        // A negative index means the topic is not registered; this stops the test before at() is
        // called with it.
        QVERIFY(index >= 0);
        auto *topic = dynamic_cast<TRegisteredTopic *>(topics.at(index).data());
        QVERIFY(topic);
        // Both objects are made without a parent, so the scoped pointers own them. The form comes
        // second and is therefore deleted before the drill it was given.
        QScopedPointer<TDrill> drill(topic->createDrill(nullptr));
        QScopedPointer<TDrillForm> form(topic->createDrillForm(drill.data(), nullptr));
        QVERIFY(qobject_cast<TSJazChoProDrillForm *>(form.data()));
    }
};

QTEST_MAIN(TestJazChoProWindow)
#include "tst_jazchopro_window.moc"
