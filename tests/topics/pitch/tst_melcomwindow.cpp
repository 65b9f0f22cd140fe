/*
 * Drives the melody comparison window with mouse clicks and key presses and checks what it shows,
 * counts and stores. Each test makes a rig, which puts a fake MIDI system, a hand-moved clock and
 * a message box recorder in place, and then a window over its own drill. A question is started
 * from a fixed random seed, after which the test clicks child widgets found by object name and
 * compares labels, buttons and drill fields. Sound moves on only when the test moves the clock, so
 * no real time passes during playback. The melody reference data is loaded once, before the first
 * test.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "melcomsupport.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "topics/pitch/smelcomdrillform.h"
#include "widgets/buttongroup.h"
#include "widgets/forms.h"

namespace {

// Holds the process-wide audio, MIDI and message box replacements for one test. It is declared
// before the window in each test, and since locals are destroyed in reverse order the form goes
// away while the audio system still exists.
struct Rig {
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;

    Rig()
    {
        // Existing instances are dropped first, so that the audio system created further down
        // starts with the fake factory already set.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] {
            return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock);
        });
        // Answering Ok at once keeps a message box from waiting for a user, and the stored record
        // lets a test read its text.
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
    }
    ~Rig()
    {
        // The audio system and the MIDI system go before the clock member does, because both were
        // given its address.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
    // Takes an absolute time, not a length, so callers add to nowMs() to go further. From 0,
    // runTo(50) steps the player at 0, 10, 20, 30, 40 and 50. A target earlier than the current
    // time makes no step and only handles pending events.
    void runTo(qint64 ms)
    {
        for (qint64 t = clock.nowMs(); t <= ms; t += 10) {
            clock.setNow(t);
            audio->midiPlay()->timerStep();
        }
        QCoreApplication::processEvents();
    }
};

// The drill lives in the base class and the form in this one, so the drill is built before the
// form and outlives it, as the form's pointer to it requires.
struct Window : MelComDrill {
    explicit Window(const QString &types, int limit1 = 3, int limit2 = 3, bool test = false)
        : MelComDrill(types, 2, 1)
    {
        drill.replayLimit[0] = limit1;
        drill.replayLimit[1] = limit2;
        drill.isTest = test;
        form.reset(new TSMelComDrillForm(&drill, nullptr));
    }
    // The seed makes the question repeatable. Stopping the play timer keeps the melody from
    // starting by itself, so a test that wants sound calls playQuestion(). It may be called again
    // on the same form for a next question.
    bool start(quint32 seed)
    {
        seedRandom(seed);
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        form->playTimer.stop();
        return ok;
    }
    template <class T> T *child(const char *name) const
    {
        T *w = form->findChild<T *>(QLatin1String(name));
        // Ending the run with the name is clearer than a null pointer crash in the calling test.
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return child<TDrillButtonBox>("drillButtons")->button(which);
    }
    // An indicator counts as lit while it has any style sheet at all; the colour is not examined.
    bool lit(const char *name) const { return !child<QWidget>(name)->styleSheet().isEmpty(); }
    std::unique_ptr<TSMelComDrillForm> form;
};

} // namespace

class TestMelComWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameOrDifferentNeedsAChoice();
    void choiceIsStored();
    void replayLimitsInATest();
    void unlimitedKindShowsNoCount();
    void indicatorPlaysOnlyItsMelody();
    void questionTypesShowTheirPanels_data();
    void questionTypesShowTheirPanels();

private:
    TFirebirdFixture fx;
};

void TestMelComWindow::initTestCase()
{
    // When a check fails in initTestCase, Qt Test skips the remaining tests, so they need not
    // check for the database themselves.
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMelComWindow::sameOrDifferentNeedsAChoice()
{
    Rig rig;
    Window w("s");
    QVERIFY(w.start(1));
    QSignalSpy ended(w.form.get(), &TSMelComDrillForm::questionEnded);
    // The 7 is only a marker. It has to survive the refused submit, which shows that nothing was
    // written to the answer.
    w.drill.sameDiffAnswer = 7;
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(rig.boxes.size(), 1);
    QVERIFY2(rig.boxes.at(0).text.startsWith(QStringLiteral("You should click on SAME or DIFFERENT before pressing OK.")),
             qPrintable(rig.boxes.at(0).text));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(w.drill.sameDiffAnswer, 7);
    // Enter and space reach the buttons by keyboard too.
    w.child<QRadioButton>("answerDiff")->setFocus();
    QTest::keyClick(w.child<QRadioButton>("answerDiff"), Qt::Key_Space);
    QVERIFY(w.child<QRadioButton>("answerDiff")->isChecked());
}

void TestMelComWindow::choiceIsStored()
{
    Rig rig;
    Window w("s");
    QVERIFY(w.start(2));
    QSignalSpy ended(w.form.get(), &TSMelComDrillForm::questionEnded);
    QTest::mouseClick(w.child<QRadioButton>("answerSame"), Qt::LeftButton);
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.sameDiffAnswer, int(TSMelComDrill::AnswerSame));
    // A second question on the same form must begin with no choice selected, which the group
    // reports as -1.
    QVERIFY(w.start(3));
    QCOMPARE(w.form->answerButtons()->checkedId(), -1);
}

void TestMelComWindow::replayLimitsInATest()
{
    Rig rig;
    Window w("s", 2, 2, true);
    QVERIFY(w.start(4));
    QVERIFY(!w.child<QLabel>("lblNumReplays1")->isHidden());
    QCOMPARE(w.child<QLabel>("lblNumReplays1")->text(), QStringLiteral("(2 of 2 replay(s) remaining)"));
    QPushButton *indicator1 = w.child<QPushButton>("indicator1");
    // Replay follows the smaller remaining count. After one click the melodies have 1 and 2 left,
    // so it reads "Replay (1)"; after two clicks they have 0 and 2, so it loses its number and is
    // disabled, while the second indicator stays usable.
    QTest::mouseClick(indicator1, Qt::LeftButton);
    QCOMPARE(w.button(TDrillButtonBox::Replay)->text(), QStringLiteral("Replay (1)"));
    QTest::mouseClick(indicator1, Qt::LeftButton);
    QVERIFY(!indicator1->isEnabled());
    QVERIFY(w.child<QPushButton>("indicator2")->isEnabled());
    QCOMPARE(w.child<QLabel>("lblNumReplays1")->text(), QStringLiteral("(0 of 2 replay(s) remaining)"));
    QCOMPARE(w.child<QLabel>("lblNumReplays2")->text(), QStringLiteral("(2 of 2 replay(s) remaining)"));
    QCOMPARE(w.button(TDrillButtonBox::Replay)->text(), QStringLiteral("Replay"));
    QVERIFY(!w.button(TDrillButtonBox::Replay)->isEnabled());

    // Outside a test the labels stay hidden but the clicks still count.
    Window practice("s", 2, 2, false);
    QVERIFY(practice.start(5));
    QVERIFY(practice.child<QLabel>("lblNumReplays1")->isHidden());
    QTest::mouseClick(practice.child<QPushButton>("indicator2"), Qt::LeftButton);
    QCOMPARE(practice.drill.replaysRemaining(2), 1);
}

void TestMelComWindow::unlimitedKindShowsNoCount()
{
    Rig rig;
    // A limit of -1 means unlimited. That number must never reach the user, and a click must not
    // use the melody up.
    Window w("s", -1, 3, true);
    QVERIFY(w.start(6));
    // Without show() no label would be visible and the label check below would pass without
    // testing anything.
    w.form->show();
    QTest::mouseClick(w.child<QPushButton>("indicator1"), Qt::LeftButton);
    for (const QLabel *l : w.form->findChildren<QLabel *>())
        QVERIFY2(!l->isVisible() || !l->text().contains(QStringLiteral("-1")), qPrintable(l->text()));
    for (const QPushButton *b : w.form->findChildren<QPushButton *>())
        QVERIFY2(!b->text().contains(QStringLiteral("-1")), qPrintable(b->text()));
    QVERIFY(w.child<QLabel>("lblNumReplays1")->isHidden());
    QVERIFY(w.child<QPushButton>("indicator1")->isEnabled());
    QCOMPARE(w.child<QLabel>("lblNumReplays2")->text(), QStringLiteral("(3 of 3 replay(s) remaining)"));
    // With one melody unlimited, the other one's 3 decides the number on the button.
    QCOMPARE(w.button(TDrillButtonBox::Replay)->text(), QStringLiteral("Replay (3)"));
}

void TestMelComWindow::indicatorPlaysOnlyItsMelody()
{
    Rig rig;
    Window w("s");
    QVERIFY(w.start(7));
    w.form->playQuestion();
    rig.runTo(50);
    QVERIFY(w.lit("indicator1"));
    QVERIFY(!w.lit("indicator2"));
    QTest::mouseClick(w.child<QPushButton>("indicator2"), Qt::LeftButton);
    // The first light goes out with the click itself, before the clock moves; the second comes on
    // only once playback advances.
    QVERIFY(!w.lit("indicator1"));
    rig.runTo(rig.clock.nowMs() + 50);
    QVERIFY(!w.lit("indicator1"));
    QVERIFY(w.lit("indicator2"));
    // Thirty seconds is meant to outlast the melody, so both lights must be off again.
    rig.runTo(rig.clock.nowMs() + 30000);
    QVERIFY(!w.lit("indicator1") && !w.lit("indicator2"));
    // One click from a limit of 3 leaves 2, so playQuestion() took nothing from the second
    // melody's count.
    QCOMPARE(w.drill.replaysRemaining(2), 2);
}

void TestMelComWindow::questionTypesShowTheirPanels_data()
{
    QTest::addColumn<QString>("types");
    // Each letter confines the drill to one question type, so every row reaches a known layout.
    QTest::newRow("highlight") << "h";
    QTest::newRow("same or different") << "s";
    QTest::newRow("notate") << "n";
}

void TestMelComWindow::questionTypesShowTheirPanels()
{
    QFETCH(QString, types);
    Rig rig;
    Window w(types);
    QVERIFY(w.start(8));
    w.form->resize(620, 521);
    w.form->show();
    // Visibility and the picture taken at the end need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    const int type = w.drill.questionType;
    TNotation *score = w.child<TNotation>("notation");
    QCOMPARE(score->isVisible(), type != 1);
    QCOMPARE(w.child<QWidget>("sameDiffWidget")->isVisible(), type == 1);
    QCOMPARE(w.child<QWidget>("notePalette")->isVisible(), type == 2);
    // Highlighting shows one part, notating shows the original and an editable copy, and same or
    // different uses no score.
    QCOMPARE(score->partCount(), type == 0 ? 1 : (type == 2 ? 2 : 0));
    if (type == 0)
        QCOMPARE(w.child<QLabel>("instructions")->text(),
                 QStringLiteral("Select the 1 pitches that are altered in the second melody."));
    if (type == 2) {
        QCOMPARE(score->partAt(1)->partName, QStringLiteral("Modified"));
        QVERIFY(score->partAt(1)->editable);
        QVERIFY(!score->partAt(0)->editable);
    }
    for (const QLabel *l : w.form->findChildren<QLabel *>()) {
        if (!l->isVisible())
            continue;
        QVERIFY2(!l->text().contains(QStringLiteral("placeholder")), qPrintable(l->objectName()));
        QVERIFY2(!l->text().contains(QStringLiteral("lblMelody")), qPrintable(l->objectName()));
    }
    // Storing the answer copies the student's part.
    if (type != 1) {
        w.form->storeAnswer();
        QCOMPARE(w.drill.answerPart->count(), w.drill.part1->count());
    }
    // The type number in the name keeps the rows from overwriting each other's picture.
    const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/melcomwindow_%1.png").arg(type);
    QVERIFY(w.form->grab().save(path));
}

QTEST_MAIN(TestMelComWindow)
#include "tst_melcomwindow.moc"
