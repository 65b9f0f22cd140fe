/*
 * Drives the chord comparison window by its buttons while time and sound are simulated. Rig
 * replaces the audio system by one with a recording MIDI output and a clock moved by hand, and it
 * catches message boxes; Window joins a level, a drill and a form for one question type. Each test
 * creates the Rig before the Window, so the form is gone before the audio is released. After
 * seeding the random generator and starting a question, a test moves the clock or clicks buttons,
 * then looks at the lamps, the recorded notes or the drill.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "leveleditors/selectnotewidget.h"
#include "runners/base/resultpage.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "topics/chords/schocomdrill.h"
#include "topics/chords/schocomdrillform.h"
#include "topics/chords/schocomlevel.h"
#include "topics/chords/schocomtopic.h"
#include "topics/chords/schorectopic.h"
#include "ui_schocomdrillform.h"
#include "widgets/buttongroup.h"
#include "widgets/forms.h"

namespace {

// The audio facade on a recording MIDI output whose player runs on a
// manual clock, and message boxes answered by hand.
struct Rig {
    // Its address is given to the MIDI system and to the player, so ~Rig has to release both
    // before this member is destroyed.
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    TMidiOutputRecorder *out = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;

    Rig()
    {
        // Both instances are dropped first, so that the next call of instance() builds a new
        // system through the factory set below.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] {
            return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock);
        });
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    }
    // Undoes the constructor. The audio system goes before the MIDI system it plays through, and
    // the old hook comes back because the installed one captures this object.
    ~Rig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
    // Moves the clock in steps of 10 ms up to and including ms and lets the player act at each
    // step, so notes fall due in turn and not all at once. With the clock at 0, runTo(100) makes
    // eleven steps; a target in the past makes none. The events are processed at the end, so
    // queued signals have arrived before the caller looks at the form.
    void runTo(qint64 ms)
    {
        for (qint64 t = clock.nowMs(); t <= ms; t += 10) {
            clock.setNow(t);
            audio->midiPlay()->timerStep();
        }
        QCoreApplication::processEvents();
    }
    int noteOns() const
    {
        int n = 0;
        for (uint m : out->shortMessages()) {
            int status, d1, d2;
            midiSplitShortMessage(m, status, d1, d2);
            // The mask removes the MIDI channel, so 0x90 to 0x9F all count as note-on. A note-on
            // with velocity 0 means note-off in MIDI and is left out: 0x93 with velocity 64
            // counts, 0x93 with velocity 0 does not.
            if ((status & 0xF0) == 0x90 && d2 > 0)
                ++n;
        }
        return n;
    }
};

// Holds all that one window needs. The level is a member and not a heap object, so the drill is
// told not to own it, and the form is built last, when the drill already has its current level.
struct Window {
    explicit Window(int questionType) : drill(&choComTopic())
    {
        level.questionTypes[questionType] = true;
        level.chordTypes[0] = true;
        level.chordTypes[3] = true;
        level.asChord = true;
        level.numMutations = 1;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(&level);
        drill.currentLevel = 0;
        drill.replayLimit[0] = 3;
        form.reset(new TSChoComDrillForm(&drill, nullptr));
    }
    bool start()
    {
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        // Must follow startQuestion. A timer left running would start the playback by itself, in
        // real time, in the middle of a test that moves the clock by hand.
        form->playTimer.stop(); // the tests play by hand
        return ok;
    }
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return form->ui()->drillButtons->button(which);
    }
    // A lit lamp is a label with a style sheet, so an empty string means that the lamp is off.
    QString style(const char *name) const
    {
        return form->findChild<QLabel *>(QLatin1String(name))->styleSheet();
    }
    // Declared before the form, which keeps a pointer to it: members are destroyed in reverse
    // order, so the form goes first.
    TSChoComDrill drill;
    TSChoComLevel level;
    std::unique_ptr<TSChoComDrillForm> form;
};

// The widget is shown and its events are processed first, so that the layout has settled at the
// new size before the picture is taken. A failing QVERIFY marks the test as failed but returns
// from this helper alone, not from the caller.
void grab(QWidget *w, const QString &name)
{
    w->resize(700, 440);
    w->show();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(w->grab().save(QStringLiteral("screenshots/%1.png").arg(name)));
}

// Collects what a user could read. Texts on the hidden page of a stack are left out, because
// isVisibleTo(root) is false for them whether or not root itself is shown.
QStringList visibleTexts(QWidget *root)
{
    QStringList texts;
    for (QLabel *l : root->findChildren<QLabel *>())
        if (l->isVisibleTo(root))
            texts << l->text();
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(root))
            texts << b->text();
    return texts;
}

} // namespace

// Each test has a Rig and a Window of its own, so clock, recorded notes and message boxes start
// afresh; the chord data loaded in initTestCase are shared.
class TestChoComWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lampsFollowTheChords();
    void submitWithoutChoiceIsRefused();
    void submitStoresTheChoice();
    void notationPage();
    void playMyAnswerOnEmptyStaff();
    void reviewMarksNoNotation_data();
    void reviewMarksNoNotation();
    void screenshots();

private:
    TFirebirdFixture fx;
};

void TestChoComWindow::initTestCase()
{
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
}

void TestChoComWindow::lampsFollowTheChords()
{
    Rig rig;
    Window w(0);
    seedRandom(3);
    QVERIFY(w.start());
    QCOMPARE(w.form->ui()->indicator1->text(), QStringLiteral("Chord 1"));
    QCOMPARE(w.form->ui()->indicator2->text(), QStringLiteral("Chord 2"));
    // At 90 a minute: a whole-note chord of 2667 ms, a quarter rest, the second chord.
    w.form->playQuestion();
    // A whole note lasts 4 * 60000 / 90 = 2667 ms and the quarter rest 667 ms, so the second chord
    // starts near 3333 ms and ends near 6000 ms. The stops at 100, 3500 and 6500 ms thus fall into
    // the first chord, into the second and after the end.
    rig.runTo(100);
    QCOMPARE(w.form->callbackCount(), 1);
    QVERIFY(!w.style("indicator1").isEmpty());
    QVERIFY(w.style("indicator2").isEmpty());
    rig.runTo(3500);
    QCOMPARE(w.form->callbackCount(), 2);
    QVERIFY(w.style("indicator1").isEmpty());
    QVERIFY(!w.style("indicator2").isEmpty());
    rig.runTo(6500);
    // The third callback marks the end of the playback and puts out the last lamp.
    QCOMPARE(w.form->callbackCount(), 3);
    QVERIFY(w.style("indicator1").isEmpty() && w.style("indicator2").isEmpty());
    // Two chords of three notes each.
    QCOMPARE(rig.noteOns(), 6);
    // A replay runs the lamps again from "Chord 1".
    w.button(TDrillButtonBox::Replay)->click();
    // The clock is not set back for a replay, so the target is counted from the present time. The
    // callback count does start again, hence 1 and not 4 below.
    rig.runTo(rig.clock.nowMs() + 100);
    QCOMPARE(w.form->callbackCount(), 1);
    QVERIFY(!w.style("indicator1").isEmpty());
    QVERIFY(w.style("indicator2").isEmpty());
}

void TestChoComWindow::submitWithoutChoiceIsRefused()
{
    Rig rig;
    Window w(0);
    seedRandom(4);
    QVERIFY(w.start());
    QSignalSpy ended(w.form.get(), &TSChoComDrillForm::questionEnded);
    QVERIFY(!w.button(TDrillButtonBox::ClearAnswer)->isVisibleTo(w.form.get()));
    w.button(TDrillButtonBox::Submit)->click();
    QCOMPARE(rig.boxes.size(), 1);
    QVERIFY2(rig.boxes.at(0).text.startsWith(QStringLiteral("You have not selected an answer!")),
             qPrintable(rig.boxes.at(0).text));
    // The refusal leaves the question open: one message box and no questionEnded signal.
    QCOMPARE(ended.count(), 0);
}

void TestChoComWindow::submitStoresTheChoice()
{
    Rig rig;
    Window w(0);
    seedRandom(5);
    QVERIFY(w.start());
    QSignalSpy ended(w.form.get(), &TSChoComDrillForm::questionEnded);
    QTest::mouseClick(w.form->ui()->answerDiff, Qt::LeftButton);
    w.button(TDrillButtonBox::Submit)->click();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.givenChoice, 1);
    // An empty text from isAnswerCorrect means a right answer. Since "different" was chosen, the
    // text must be empty exactly when the chords differ, whichever pair the seed has produced.
    QCOMPARE(w.drill.isAnswerCorrect().isEmpty(), w.drill.different);
    // The next question starts with neither answer checked.
    QVERIFY(w.start());
    QCOMPARE(w.form->answerGroup()->checkedId(), -1);
}

void TestChoComWindow::notationPage()
{
    Rig rig;
    Window w(1);
    seedRandom(6);
    QVERIFY(w.start());
    QCOMPARE(w.form->ui()->pageStack->currentWidget(), w.form->ui()->pageNotate);
    QVERIFY(w.button(TDrillButtonBox::ClearAnswer)->isVisibleTo(w.form.get()));
    QVERIFY(w.button(TDrillButtonBox::PlayAnswer)->isVisibleTo(w.form.get()));
    // The page shown takes the room, the hidden one none.
    QCOMPARE(w.form->ui()->pageNotate->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(w.form->ui()->pageSameDiff->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QVERIFY(w.form->ui()->chordShow->partCount() == 1);

    // The second chord written top note first is still right.
    TSelectNoteWidget *edit = w.form->ui()->chordEdit;
    for (int i = w.drill.secondNotes.size() - 1; i >= 0; --i) {
        const TMidiPlayNote &n = w.drill.secondNotes.at(i);
        // Entries that do not sound are skipped, so that just the pitches of the chord are written
        // on the staff.
        if (n.isSounding())
            edit->addNote(n.noteName, n.octave);
    }
    QSignalSpy ended(w.form.get(), &TSChoComDrillForm::questionEnded);
    w.button(TDrillButtonBox::Submit)->click();
    QCOMPARE(ended.count(), 1);
    QVERIFY(rig.boxes.isEmpty());
    QCOMPARE(w.drill.answerNotes.size(), 3);
    QCOMPARE(w.drill.isAnswerCorrect(), QString());

    // An empty staff is submitted and judged.
    QVERIFY(w.start());
    w.button(TDrillButtonBox::Submit)->click();
    QVERIFY(rig.boxes.isEmpty());
    QCOMPARE(w.drill.isAnswerCorrect(), QStringLiteral("You entered the wrong number of notes."));
}

void TestChoComWindow::playMyAnswerOnEmptyStaff()
{
    Rig rig;
    Window w(1);
    seedRandom(7);
    QVERIFY(w.start());
    w.form->playQuestion();
    rig.runTo(100);
    QVERIFY(!w.style("indicator1").isEmpty());
    // Drops the notes of the question played so far, so the counts that follow belong to the
    // answer alone: none for the empty staff, then two for C and E.
    rig.out->clearMessages();
    w.button(TDrillButtonBox::PlayAnswer)->click();
    rig.runTo(rig.clock.nowMs() + 3000);
    QCOMPARE(rig.noteOns(), 0);
    QVERIFY(w.style("indicator1").isEmpty() && w.style("indicator2").isEmpty());
    // With notes written, they play.
    w.form->ui()->chordEdit->addNote(TNoteNameClass::nnC, 5);
    w.form->ui()->chordEdit->addNote(TNoteNameClass::nnE, 5);
    w.button(TDrillButtonBox::PlayAnswer)->click();
    rig.runTo(rig.clock.nowMs() + 3000);
    QCOMPARE(rig.noteOns(), 2);
    w.button(TDrillButtonBox::ClearAnswer)->click();
    w.button(TDrillButtonBox::Submit)->click();
    // Playing the written notes must not leave a copy behind: once the staff is cleared, the
    // submitted answer is empty.
    QVERIFY(w.drill.answerNotes.isEmpty());
}

// Question type 0 is the choice between same and different, type 1 the written chord. Each is
// reviewed once with a right and once with a wrong answer.
void TestChoComWindow::reviewMarksNoNotation_data()
{
    QTest::addColumn<int>("questionType");
    QTest::addColumn<bool>("right");
    QTest::newRow("same or different, right") << 0 << true;
    QTest::newRow("same or different, wrong") << 0 << false;
    QTest::newRow("written, right") << 1 << true;
    QTest::newRow("written, wrong") << 1 << false;
}

// Neither staff of the review is the student's verdict: no tick or cross
// stands beside the played chords, nor beside a right answer.
void TestChoComWindow::reviewMarksNoNotation()
{
    QFETCH(int, questionType);
    QFETCH(bool, right);
    Rig rig;
    Window w(questionType);
    seedRandom(11);
    QVERIFY(w.start());
    // The answer goes straight into the drill, past the form. For a choice, 1 means different: if
    // the chords differ and a wrong answer is wanted, true == false gives 0. A wrong written
    // answer needs no step of its own, because no notes are entered and the empty answer is judged
    // wrong.
    if (questionType == 0)
        w.drill.givenChoice = (w.drill.different == right) ? 1 : 0;
    else if (right)
        w.drill.answerNotes = w.drill.secondNotes;
    w.drill.checkAnswer();
    QCOMPARE(w.drill.answerCorrect, right);
    TResultForm *page = w.drill.resultWidget(nullptr);
    QVERIFY(page);
    page->prepare();
    page->show();
    for (const char *name : {"scoreTwoTopIcon", "scoreTwoBottomIcon"}) {
        QWidget *icon = page->findChild<QWidget *>(QLatin1String(name));
        // findChild returns null for a name that does not exist, so the icon must be found before
        // its visibility is asked. The name serves as the message and tells which of the two
        // failed.
        QVERIFY2(icon, name);
        QVERIFY2(!icon->isVisibleTo(page), name);
    }
    page->hide();
}

void TestChoComWindow::screenshots()
{
    Rig rig;
    for (int type : {0, 1}) {
        Window w(type);
        seedRandom(8);
        QVERIFY(w.start());
        grab(w.form.get(), type == 0 ? QStringLiteral("chocom_samediff") : QStringLiteral("chocom_notate"));
        // Looks for texts left over from designing the form; "TextLabel" is what Qt Designer gives
        // a new label.
        for (const QString &text : visibleTexts(w.form.get())) {
            QVERIFY2(!text.contains(QStringLiteral("placeholder"), Qt::CaseInsensitive), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("TextLabel")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("TODO")), qPrintable(text));
        }
    }
}

QTEST_MAIN(TestChoComWindow)
#include "tst_chocom_window.moc"
