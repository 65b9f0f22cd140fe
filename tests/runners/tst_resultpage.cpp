/*
 * Drives the answer result page that resultFormFor() hands out and checks what it shows, plays and
 * resets. initTestCase() puts lambdas in place of the sound and replay hooks; they add short
 * strings to played, so a test can trigger a slot of the page and compare the log, order included,
 * with the calls it expects. The page is one shared object that outlives a test, so a test calls
 * resultFormFor() first, and sometimes again midway, to bring it back to its starting state. The
 * layout tests then show the page, or its modal window, and measure widgets and painted pixels.
 */
#include <QtTest>
#include <QTranslator>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "runners/base/runnersound.h"
#include "settings/programsettings.h"
#include "sound/midi/smf.h"
#include "drills/drillform.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "theory/timesig.h"

// The notation pages, replays, zoom and bottom row of the answer result page.
class TestResultPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void twoNotationPage();
    void bestClef_data();
    void bestClef();
    void singleNotationPage();
    void feedbackLine();
    void replays_data();
    void replays();
    void notationClicks_data();
    void notationClicks();
    void pageSwitchForgetsSources();
    void zoom();
    void bottomRow();
    void notationsShowEveryNote_data();
    void notationsShowEveryNote();
    void largeReviewFillsHost();
    void largeReviewScrollsWithinItsWindow();
    void textsKeepToShownWidth();
    void textsFollowLanguageAndDrill();

private:
    TMidiPlayNoteList notes(const QString &playString) const;
    // The hook calls in the order they came, one string for a call, such as "smf 1 0". Tests that
    // need a clean log clear it again right before the action they check, so that calls made
    // during setup do not count.
    QStringList played;
};

// The hooks are installed once for the whole run. Their lambdas capture this object, so whichever
// test is running, the calls end up in the same log.
void TestResultPage::initTestCase()
{
    fixtureTopic();
    TRunnerSoundHooks sounds;
    // Returns an empty array and logs nothing, so an answer sound leaves no trace in the lists the
    // tests compare.
    sounds.answerSound = [](bool) { return QByteArray(); };
    sounds.stopAll = [this] { played << QStringLiteral("stopAll"); };
    setRunnerSoundHooks(sounds);
    TReplayHooks replay;
    replay.stopMidi = [this] { played << QStringLiteral("stopMidi"); };
    replay.setNotationReceiver = [](QObject *) {};
    // The recording itself is not looked at. Only the two flags are logged, as 1 or 0, so a call
    // with meter set and metronome not set reads "smf 1 0".
    replay.playSMF = [this](const TSMF &, bool meter, bool metronome) {
        played << QStringLiteral("smf %1 %2").arg(int(meter)).arg(int(metronome));
    };
    // Logs the length of the list, not its notes. Tests that must know which list was played
    // therefore give their lists different lengths.
    replay.playNotes = [this](const TMidiPlayNoteList &list) { played << QStringLiteral("notes %1").arg(list.count()); };
    // The hook receives the base type; the cast to TNotation gives the object name that tells the
    // upper notation from the lower. Part range and offset are read from the score at the time of
    // the call, so the page has to set them before it calls the hook.
    replay.playScore = [this](TNotationScore *score, int measure) {
        auto *n = dynamic_cast<TNotation *>(score);
        played << QStringLiteral("score %1 %2 parts %3-%4 from %5")
                      .arg(n ? n->objectName() : QString())
                      .arg(measure)
                      .arg(score->playPartFrom)
                      .arg(score->playPartTo)
                      .arg(score->playOffset);
    };
    replay.playRecording = [this](QWidget *) { played << QStringLiteral("recording"); };
    setReplayHooks(replay);
    // Logs the question number and returns true. The library row of replays_data() expects nothing
    // after this entry, so no other source may be played on top of it.
    setQuestionContentPlayer([this](int number, QWidget *) {
        played << QStringLiteral("content %1").arg(number);
        return true;
    });
}

// Qt Test runs this before a test function, and before each row of a data-driven one, so no row
// sees the log of the row before it.
void TestResultPage::init()
{
    played.clear();
}

// Turns a play string into a note list: "L4C5D5E5" gives the three notes that the replay tests see
// as "notes 3".
TMidiPlayNoteList TestResultPage::notes(const QString &playString) const
{
    TMidiPlayNoteList list;
    list.setFromPlayString(playString, false);
    return list;
}

// The steps build on one another: the part count of 2 further down includes the part that
// setNotationPitches() makes here, and the last block needs a page that has been changed, to show
// that taking it again resets it.
void TestResultPage::twoNotationPage()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.answerCorrect = false;
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->showTwoNotationPage();
    QVERIFY(page->isTwoNotationPage());
    const TMidiPlayNoteList upper = notes(QStringLiteral("L4C5E5G5"));
    const TMidiPlayNoteList lower = notes(QStringLiteral("L4C5E5"));
    // The key goes in as a signed count, -2 here, and signedKey() gives it back. Without a time
    // signature the three upper notes and the two lower ones are expected to share a single bar.
    page->setNotationPitches(&upper, &lower, -2, 1, 0, TTimeSigClass::tsNone);
    for (TNotation *n : {page->upperNotation(), page->lowerNotation()}) {
        QCOMPARE(n->partCount(), 1);
        QCOMPARE(n->barCount(), 1);
        QCOMPARE(n->justified, int(njSingleMiddle));
        QCOMPARE(n->signedKey(), -2);
    }
    // Reads the notes back out of the part. The lists differ in length, so a count of 2 shows that
    // the lower notation got the lower list and not the three notes of the upper one.
    TMidiPlayNoteList back;
    page->lowerNotation()->partAt(0)->getPlayNotes(back, 0);
    QCOMPARE(back.count(), 2);

    // An empty lower caption is hidden; the lower notation hides with its caption.
    page->setNotationCaptions(QStringLiteral("Question"), QString());
    // The labels are found by object name. Both pointers are used again after the second
    // resultFormFor() call below, which works because that call returns the same page with the
    // same labels.
    auto *upperCaption = page->findChild<QLabel *>(QStringLiteral("scoreTwoTopCaption"));
    auto *lowerCaption = page->findChild<QLabel *>(QStringLiteral("scoreTwoBottomCaption"));
    QCOMPARE(upperCaption->text(), QStringLiteral("Question"));
    // isVisibleTo() tells whether the label would show if the page did. The page is not shown in
    // this test, so isVisible() would be false whatever the caption.
    QVERIFY(!lowerCaption->isVisibleTo(page));
    page->setNotationCaptions(QStringLiteral("Question"), QStringLiteral("Yours"));
    QVERIFY(lowerCaption->isVisibleTo(page));
    page->setLowerNotationVisible(false);
    QVERIFY(!page->lowerNotation()->isVisibleTo(page));
    QVERIFY(!lowerCaption->isVisibleTo(page));
    page->setUpperCaptionVisible(false);
    QVERIFY(!upperCaption->isVisibleTo(page));

    // Events go into a new part each time; nothing is cleared first.
    const TMidiPlayNoteList drum = notes(QStringLiteral("L4C5C5"));
    // True picks the upper notation, false the lower. The part from setNotationPitches() stays at
    // index 0, so the events are found at index 1, on a staff of one line for clef value 5, and
    // the justification changes from njSingleMiddle to njSingle.
    page->setNotationEvents(true, &drum, 5, 0, 1);
    QCOMPARE(page->upperNotation()->partCount(), 2);
    QCOMPARE(page->upperNotation()->partAt(1)->staffLines, 1);
    QCOMPARE(page->upperNotation()->justified, int(njSingle));

    // The next answer's page starts with both captions back, nothing in the notations and without
    // the least width a wide review gave the shared page.
    page->setMinimumWidth(1300);
    page = resultFormFor(&drill, nullptr);
    QCOMPARE(page->minimumWidth(), 0);
    page->showTwoNotationPage();
    QCOMPARE(upperCaption->text(), QStringLiteral("Correct answer"));
    QCOMPARE(lowerCaption->text(), QStringLiteral("Your answer"));
    QVERIFY(lowerCaption->isVisibleTo(page) && page->lowerNotation()->isVisibleTo(page));
    // The upper notation held two parts before the page was taken again, the lower one had one;
    // both must be gone.
    QCOMPARE(page->upperNotation()->partCount(), 0);
    QCOMPARE(page->lowerNotation()->partCount(), 0);
}

// The value 4 in the clef column leaves the choice to the page: C, E and G get the treble clef in
// octave 6 and the bass clef in octave 3.
void TestResultPage::bestClef_data()
{
    QTest::addColumn<QString>("playString");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("expected");
    QTest::newRow("high notes, best clef") << "O6L4CEG" << 4 << int(NotationClef::Treble);
    QTest::newRow("low notes, best clef") << "O3L4CEG" << 4 << int(NotationClef::Bass);
    // Clef 0 is taken as given, so the same low notes that got the bass clef in the row above must
    // stay in the treble clef here.
    QTest::newRow("clef given") << "O3L4CEG" << 0 << int(NotationClef::Treble);
}

// A notation can be filled by pitches or by events, and both ways must come to the same clef. The
// upper notation is checked after the first way, the lower one after the second.
void TestResultPage::bestClef()
{
    QFETCH(QString, playString);
    QFETCH(int, clef);
    QFETCH(int, expected);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->showTwoNotationPage();
    const TMidiPlayNoteList list = notes(playString);
    page->setNotationPitches(&list, &list, 0, 1, clef, TTimeSigClass::ts44);
    QCOMPARE(page->upperNotation()->partAt(0)->clefType, expected);
    page->showTwoNotationPage();
    page->setNotationEvents(false, &list, clef, 0, 1);
    QCOMPARE(page->lowerNotation()->partAt(0)->clefType, expected);
}

void TestResultPage::singleNotationPage()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    // The two strings are beam groupings. The first is read back from a bar further down.
    page->showSingleNotationPage(TTimeSigClass::ts44, QStringLiteral("2+2"), QStringLiteral("1+1+1+1"));
    QVERIFY(page->isSingleNotationPage());
    const TMidiPlayNoteList eight = notes(QStringLiteral("L4C5D5E5F5G5A5B5C6"));
    page->setSingleNotationContent(QStringLiteral("Rhythm"), &eight, 0, 1, 1, 5);
    TNotation *n = page->singleNotation();
    QCOMPARE(n->partCount(), 1);
    QCOMPARE(n->barCount(), 2);  // eight crotchets in 4/4
    QCOMPARE(n->partAt(0)->partName, QStringLiteral("Rhythm"));
    // Read from the second bar, which holds notes five to eight, so the grouping given to
    // showSingleNotationPage() must reach more than the first bar.
    QCOMPARE(n->barAt(1)->beamGrouping, QStringLiteral("2+2"));
    // The new part takes its content from part 0 and so has the same two measures, but carries its
    // own name.
    page->addSingleNotationPart(QStringLiteral("Copy"), n->partAt(0));
    QCOMPARE(n->partCount(), 2);
    QCOMPARE(n->partAt(1)->partName, QStringLiteral("Copy"));
    QCOMPARE(n->partAt(1)->count(), 2);

    auto *info = page->findChild<QLabel *>(QStringLiteral("scoreOneMessageBottom"));
    // A text shows the line and an empty text hides it again, so no blank label takes up room on
    // the page.
    page->setInfoText(QStringLiteral("Well tapped"));
    QVERIFY(info->isVisibleTo(page));
    page->setInfoText(QString());
    QVERIFY(!info->isVisibleTo(page));
}

// The two kinds of page treat the drill's feedback differently. The page with two notations shows
// it only after setFeedbackText(), while the single notation page takes it from the drill by
// itself.
void TestResultPage::feedbackLine()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.feedback = QStringLiteral("The third was major.");
    TResultForm *page = resultFormFor(&drill, nullptr);
    auto *two = page->findChild<QLabel *>(QStringLiteral("scoreTwoMessage"));
    auto *one = page->findChild<QLabel *>(QStringLiteral("scoreOneMessage"));
    page->showTwoNotationPage();
    QVERIFY(!two->isVisibleTo(page));  // the drill decides whether to show it
    page->setFeedbackText(drill.feedback);
    QVERIFY(two->isVisibleTo(page));
    page->setFeedbackText(QString());
    QVERIFY(!two->isVisibleTo(page));
    // The last text set by hand was empty, so the text found in the label now can only come from
    // the drill's own feedback field.
    page->showSingleNotationPage(TTimeSigClass::ts44);
    QCOMPARE(one->text(), drill.feedback);
    page->setPlaySound(false);
    page->prepare();
    QVERIFY(one->isVisibleTo(page));
}

// The rows fix an order of preference: a recording goes before a note list and a note list before
// the notation. Library content goes before all of them for the correct answer, but is not used
// for the user's answer. Question and singing slots first call stopMidi, answer slots call
// stopAll.
void TestResultPage::replays_data()
{
    // Sources: n notation (part -1), m notation measure 1, f recording,
    // l note list, c library content.
    QTest::addColumn<QString>("sources");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("question from its notation")
        << "n" << "on_btnReplayQuestion_clicked" << QStringList{"stopMidi", "score scoreTwoTop -1 parts 0-0 from 0"};
    QTest::newRow("user answer stops all first")
        << "n" << "on_btnReplayAnswer_clicked" << QStringList{"stopAll", "score scoreTwoBottom -1 parts 0-0 from 0"};
    // START is a placeholder: the tick where the bar begins is known only once replays() has built
    // the notation, which then puts the number in.
    QTest::newRow("one measure starts at its bar")
        << "m" << "on_btnPlayQuestion_clicked"
        << QStringList{"stopMidi", "score scoreTwoTop 1 parts 0-0 from START"};
    QTest::newRow("recording before notation")
        << "nf" << "on_btnPlayCorrectAnswer_clicked" << QStringList{"stopAll", "smf 1 0"};
    QTest::newRow("note list before notation")
        << "nl" << "on_btnPlayUserAnswer_clicked" << QStringList{"stopAll", "notes 3"};
    QTest::newRow("recording before note list") << "lf" << "playQuestion_clicked" << QStringList{"stopMidi", "smf 1 0"};
    QTest::newRow("library question: correct answer is its media")
        << "nflc" << "playCorrectAnswer_clicked" << QStringList{"stopAll", "content 77"};
    QTest::newRow("library media is not the user's answer")
        << "nlc" << "playUserAnswer_clicked" << QStringList{"stopAll", "notes 3"};
    // With no source the slot still stops what is playing, then plays nothing.
    QTest::newRow("nothing set") << "" << "on_btnReplayQuestion_clicked" << QStringList{"stopMidi"};
    QTest::newRow("singing") << "n" << "on_btnReplaySinging_clicked" << QStringList{"stopMidi", "recording"};
}

void TestResultPage::replays()
{
    QFETCH(QString, sources);
    QFETCH(QString, slot);
    QFETCH(QStringList, expected);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->showTwoNotationPage();
    const TMidiPlayNoteList list = notes(QStringLiteral("L4C5D5E5F5G5A5B5C6"));
    // Eight crotchets in 4/4 fill two bars, so measure 1, which the "m" rows ask for, is the
    // second bar and does not start at tick 0.
    page->upperNotation()->insertPart(-1)->setPlayNotesInTime(list, TTimeSigClass::ts44, 0, 0, true);
    // The part was filled directly and not through the page, so the bars have to be brought in
    // line with its measures before barCount() and barStartTick() are asked.
    page->upperNotation()->syncBarsAndMeasures();
    QCOMPARE(page->upperNotation()->barCount(), 2);
    page->setNotationEvents(false, &list, 0, 0, 1);
    expected.replaceInStrings(QStringLiteral("START"), QString::number(page->upperNotation()->barStartTick(1)));
    TSMF recording;
    const TMidiPlayNoteList three = notes(QStringLiteral("L4C5D5E5"));
    // The upper notation serves as source for both the question and the correct answer, the lower
    // one for the user's answer. The object name in the log thus shows whether a slot took the
    // right one.
    for (TNotation *n : {page->upperNotation(), page->lowerNotation()}) {
        if (sources.contains('n')) {
            if (n == page->upperNotation()) {
                page->setQuestionPlayback(n, -1);
                page->setCorrectAnswerPlayback(n, -1);
            } else {
                page->setUserAnswerPlayback(n, -1);
            }
        }
    }
    if (sources.contains('m'))
        page->setQuestionMeasurePlayback(page->upperNotation(), 1);
    if (sources.contains('l'))
        page->setAnswerListCopies(&three, &three, &three);
    if (sources.contains('f'))
        page->setAnswerLists(&recording, &recording, &recording, true);
    if (sources.contains('c'))
        page->setQuestionContent(77);
    // Cleared after the setup, so the log holds only what the slot itself sets off.
    played.clear();
    // invokeMethod() looks the slot up by name and returns false if there is none, so a misspelt
    // name in a row fails here.
    QVERIFY(QMetaObject::invokeMethod(page, slot.toLatin1().constData()));
    QCOMPARE(played, expected);
}

void TestResultPage::notationClicks_data()
{
    // A source: kind (u user, q question, c correct), "p" part or "m"
    // measure, and the index.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<int>("clickedPart");
    QTest::addColumn<int>("clickedMeasure");
    QTest::addColumn<QString>("expected");
    // The click is on part 0, measure 1. The user source fits the part and the question source
    // fits the measure; the measure match wins, although the user goes first among equals.
    QTest::newRow("measure match") << QStringList{"up0", "qm1"} << 0 << 1 << "question";
    // The source is bound to measure 1 but the click is on measure 0, so no measure matches and
    // the source is played anyway.
    QTest::newRow("another measure falls back to the part source")
        << QStringList{"qm1"} << 0 << 0 << "question";
    // The user source belongs to part 1 and the correct answer to part 0, so a click on part 0
    // passes over the user source.
    QTest::newRow("part match") << QStringList{"up1", "cp0"} << 0 << 0 << "correct";
    // The only source belongs to part 1 and was not set with -1, the index that fits any part, so
    // a click on part 0 plays nothing.
    QTest::newRow("no part matches, none plays all") << QStringList{"up1"} << 0 << 0 << "";
    // Both sources fit any part; the tie goes to the user's answer.
    QTest::newRow("user before question") << QStringList{"up-1", "qp-1"} << 0 << 0 << "user";
}

void TestResultPage::notationClicks()
{
    QFETCH(QStringList, sources);
    QFETCH(int, clickedPart);
    QFETCH(int, clickedMeasure);
    QFETCH(QString, expected);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->showTwoNotationPage();
    TNotation *n = page->upperNotation();
    // Lists of one, two and three notes tell the sources apart. The page prefers a note list to
    // the notation, so "notes 2" in the log can only mean the question.
    TMidiPlayNoteList user, question, correct;
    user.setFromPlayString(QStringLiteral("L4C5"), false);
    question.setFromPlayString(QStringLiteral("L4C5C5"), false);
    correct.setFromPlayString(QStringLiteral("L4C5C5C5"), false);
    page->setAnswerListCopies(&user, &question, &correct);
    for (const QString &s : sources) {
        // "up-1" splits into the source u, the kind p and the index -1; "qm1" into q, m and 1.
        const int index = s.mid(2).toInt();
        const bool measure = s.at(1) == 'm';
        if (s.at(0) == 'u')
            measure ? page->setUserAnswerMeasurePlayback(n, index) : page->setUserAnswerPlayback(n, index);
        else if (s.at(0) == 'q')
            measure ? page->setQuestionMeasurePlayback(n, index) : page->setQuestionPlayback(n, index);
        else
            measure ? page->setCorrectAnswerMeasurePlayback(n, index) : page->setCorrectAnswerPlayback(n, index);
    }
    QCOMPARE(n->mouseMode, int(nmmSelectToPlay));
    // Stands in for the mouse: the page reads the part and the bar under the pointer from the
    // hover fields, so they must be set before Clicked() is emitted. The log is read straight
    // after, without an event loop in between.
    n->hover.partIndex = clickedPart;
    n->hover.barIndex = clickedMeasure;
    played.clear();
    emit n->Clicked();
    // Entries that are not in this map, such as "stopAll", add an empty string and drop out. If
    // two sources were played, both names would be joined and the comparison would fail.
    const QMap<QString, QString> byCount{{"notes 1", "user"}, {"notes 2", "question"}, {"notes 3", "correct"}};
    QString got;
    for (const QString &p : played)
        got += byCount.value(p);
    QCOMPARE(got, expected);
    // A click from anything but a notation does nothing.
    played.clear();
    // Called by name and not through a signal, so the slot has no sending notation to read a part
    // or bar from.
    QMetaObject::invokeMethod(page, "notation_clicked");
    QVERIFY(played.isEmpty());
}

// Note lists and a content number are set, then the page is taken again. Of what the slot would
// have played only the stopAll call may remain, as that comes before a source is looked for.
void TestResultPage::pageSwitchForgetsSources()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    const TMidiPlayNoteList list = notes(QStringLiteral("L4C5D5E5"));
    page->setAnswerListCopies(&list, &list, &list);
    page->setQuestionContent(12);
    page = resultFormFor(&drill, nullptr);
    QMetaObject::invokeMethod(page, "playCorrectAnswer_clicked");
    QCOMPARE(played, QStringList{"stopAll"});
}

void TestResultPage::zoom()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    auto *zoomIn = page->findChild<QToolButton *>(QStringLiteral("btnZoomInNotation"));
    auto *zoomOut = page->findChild<QToolButton *>(QStringLiteral("btnZoomOutNotation"));
    page->showTwoNotationPage();
    QVERIFY(zoomIn->isVisibleTo(zoomIn->parentWidget()));
    // The zoom is compared with its own earlier value, not with a fixed number. One step in and
    // one step out must cancel out, and both notations must move together.
    const int before = page->upperNotation()->effectiveZoom();
    zoomIn->click();
    QVERIFY(page->upperNotation()->effectiveZoom() > before);
    QCOMPARE(page->lowerNotation()->effectiveZoom(), page->upperNotation()->effectiveZoom());
    zoomOut->click();
    QCOMPARE(page->upperNotation()->effectiveZoom(), before);

    page->showSingleNotationPage(TTimeSigClass::ts44);
    const int single = page->singleNotation()->effectiveZoom();
    // The upper notation is not on the page now. Its zoom is kept here to show that the buttons
    // act only on the notation in view.
    const int upper = page->upperNotation()->effectiveZoom();
    zoomIn->click();
    QVERIFY(page->singleNotation()->effectiveZoom() > single);
    QCOMPARE(page->upperNotation()->effectiveZoom(), upper);

    // A page of text has no notation to zoom, so both buttons must go.
    page->showTextPage(QStringLiteral("The form was binary"), Qt::AlignCenter);
    QVERIFY(!zoomIn->isVisibleTo(zoomIn->parentWidget()) && !zoomOut->isVisibleTo(zoomIn->parentWidget()));
}

void TestResultPage::bottomRow()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    // The settings are shared by the whole program, so the value is set here and not taken as an
    // earlier test left it. It comes before resultFormFor(), and the box must be ticked once the
    // page is prepared.
    programSettings()->USER_SINGLE_SHOW_CORRECT = true;
    TResultForm *page = resultFormFor(&drill, nullptr);
    auto *row = page->findChild<QWidget *>(QStringLiteral("bottomWidget"));
    auto *showCorrect = page->findChild<QCheckBox *>(QStringLiteral("showMessageForCorrect"));
    auto *metronome = page->findChild<QCheckBox *>(QStringLiteral("playMetronome"));
    // A page just taken shows no bottom row. It appears once the options are set and prepare() has
    // run.
    QVERIFY(!row->isVisibleTo(page));
    page->showTwoNotationPage();
    page->setMetronomeBoxVisible(true);
    page->setPlaySound(false);
    page->prepare();
    QVERIFY(row->isVisibleTo(page));
    QVERIFY(metronome->isVisibleTo(page) && metronome->isChecked());
    QVERIFY(showCorrect->isChecked());

    // The metronome switch goes with recordings.
    TSMF recording;
    // Only the question gets a recording, and only the question is replayed below.
    page->setAnswerLists(nullptr, &recording, nullptr, false);
    // The box was found ticked above, so this click turns it off and both flags of the recording
    // must be logged as 0.
    metronome->click();
    played.clear();
    QMetaObject::invokeMethod(page, "on_btnReplayQuestion_clicked");
    QCOMPARE(played, (QStringList{"stopMidi", "smf 0 0"}));

    // Unticking the option is the drill's (here the school's) setting.
    showCorrect->click();
    QVERIFY(!drill.showCorrectAnswers());
    // The same drill takes the page again. The box for correct answers follows the choice the
    // drill now holds, while the metronome box goes back to hidden and unticked.
    page = resultFormFor(&drill, nullptr);
    QVERIFY(!showCorrect->isChecked());
    QVERIFY(!metronome->isVisibleTo(page) && !metronome->isChecked());
    QVERIFY(!row->isVisibleTo(page));
}

namespace {
// Rows of the notation's viewport that hold ink (anything darker than the
// page's background); a note cut off at an edge leaves ink in that edge row.
QPair<int, int> inkRows(QWidget *viewport)
{
    // grab() paints the widget into an image, so the rows found are those really drawn and not
    // what the layout has worked out. Without any ink both results stay -1.
    const QImage image = viewport->grab().toImage();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                // The first row is set once, while the last moves on with each row that has ink.
                // One dark pixel settles a row, so the scan leaves it there.
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// A treble staff above a bass staff, braced, as the chord review shows them.
void fillGrandStaff(TNotation *n, const TMidiPlayNoteList &high, const TMidiPlayNoteList &low)
{
    // The treble part goes in first, so it stands above the bass part. The brace is set on the
    // upper of the two.
    TNotationPart *treble = n->insertPart(-1);
    treble->setClef(NotationClef::Treble);
    treble->hasBrace = true;
    TNotationPart *bass = n->insertPart(-1);
    bass->setClef(NotationClef::Bass);
    treble->setPlayNotesInTime(high, TTimeSigClass::tsNone, 0, 0, true);
    bass->setPlayNotesInTime(low, TTimeSigClass::tsNone, 0, 0, true);
    // Comes last, when both staves hold their notes, so the bars are matched to the full content.
    n->syncBarsAndMeasures();
}
} // namespace

// Every note, ledger line and staff of a review shows in full: nothing is cut
// off at the top or bottom of a notation, nor hidden below its visible part.
void TestResultPage::notationsShowEveryNote_data()
{
    // The layout column picks the way the page is filled: "single" uses only the upper string,
    // "two" goes through setNotationPitches(), and names that start with "grand" build two grand
    // staves, zoomed out if they end in "small".
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("keyAccidentals");
    QTest::addColumn<QString>("layout");
    // The clef is given and not left to the page, so the notes stay far from the staff and need
    // many ledger lines.
    QTest::newRow("notes far below a treble staff") << "O2L4CEG" << "O3L4C" << 0 << 0 << "two";
    QTest::newRow("notes far above a bass staff") << "O6L4CEG" << "O6L4G" << 1 << 0 << "two";
    QTest::newRow("two notations, four sharps") << "O5L4CEG" << "O5L4CE" << 0 << 4 << "two";
    QTest::newRow("grand staff") << "O5L4CEG" << "O2L4CG" << 0 << 0 << "grand";
    QTest::newRow("grand staff zoomed out") << "O6L4CEG" << "O2L4CG" << 0 << 0 << "grand small";
    // Seven quavers repeated eight times make 56 quavers, which is seven full bars of 4/4.
    QTest::newRow("long melody on two notations") << QString("O5L8") + QString("CDEFGAB").repeated(8) << "O5L4C" << 0
                                                  << -3 << "two";
    QTest::newRow("single page, low notes") << "O3L4CDEFGAB" << "" << 0 << -6 << "single";
    // Seventy quavers fill eight bars of 4/4 and leave six for a ninth, enough to need several
    // systems on a narrow page.
    QTest::newRow("single page, long melody") << QString("O4L8") + QString("CEGBDFA").repeated(10) << "" << 0 << 2
                                              << "single";
}

void TestResultPage::notationsShowEveryNote()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(int, clef);
    QFETCH(int, keyAccidentals);
    QFETCH(QString, layout);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.answerCorrect = false;
    TResultForm *page = resultFormFor(&drill, nullptr);
    // A plain text page is measured before this row puts any notation in. The last check compares
    // with it, to show that a tall review leaves no height behind on the shared page.
    page->showTextPage(QStringLiteral("Well done"), Qt::AlignCenter);
    const QSize textPageSize = page->minimumSizeHint();
    const TMidiPlayNoteList a = notes(upper);
    const TMidiPlayNoteList b = notes(lower);
    QList<TNotation *> shown{page->upperNotation(), page->lowerNotation()};
    if (layout == QLatin1String("single")) {
        page->showSingleNotationPage(TTimeSigClass::ts44);
        page->setSingleNotationContent(QStringLiteral("Melody"), &a, clef, keyAccidentals, 1, 5);
        shown = {page->singleNotation()};
    } else if (layout.startsWith(QLatin1String("grand"))) {
        page->showTwoNotationPage();
        fillGrandStaff(page->upperNotation(), a, b);
        // The lists are swapped here: low notes on the treble staff and high notes on the bass
        // staff. Their ledger lines meet between the staves, where the upper notation has few.
        fillGrandStaff(page->lowerNotation(), b, a);
        if (layout.endsWith(QLatin1String("small"))) {
            page->setSmallCaptions(true);
            page->upperNotation()->zoomOut();
            page->lowerNotation()->zoomOut();
        }
    } else {
        page->showTwoNotationPage();
        page->setNotationPitches(&a, &b, keyAccidentals, 1, clef, TTimeSigClass::ts44);
    }
    // The grand staves were filled and zoomed directly on the notations, so these are laid out
    // again before the page takes its sizes from them.
    for (TNotation *n : shown)
        n->relayout();
    page->setPlaySound(false);
    page->prepare();
    page->show();
    // Sizes and painted pixels mean something only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // a narrower page wraps a long line into more systems: the heights follow
    for (int width : {0, 560}) {
        // Width 0 leaves the page at the size it opened with; the second pass makes it 560 wide.
        if (width > 0)
            page->resize(width, page->height());
        // Lets the event loop handle the resize and the layout that follows before anything is
        // measured.
        QTest::qWait(50);
        // Pictures are saved only when the variable names a folder. The row "grand staff" at width
        // 560 is saved as grand-staff-560.png, and the first pass gets 0 as its width.
        if (!qEnvironmentVariableIsEmpty("SELVANE_RESULTPAGE_SHOTS"))
            page->grab().save(QStringLiteral("%1/%2-%3.png")
                                  .arg(qEnvironmentVariable("SELVANE_RESULTPAGE_SHOTS"),
                                       QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))
                                  .arg(width));
        for (TNotation *n : shown) {
            QWidget *viewport = n->viewport();
            const QString where = QStringLiteral("%1 at width %2").arg(n->objectName()).arg(page->width());
            // No scroll range alone is not enough: the canvas height is compared as well, which
            // also finds content that is cut off without a scroll range to reach it.
            QVERIFY2(n->verticalScrollBar()->maximum() == 0, qPrintable(where));
            QVERIFY2(n->canvas()->height() <= viewport->height(),
                     qPrintable(QStringLiteral("%1: content %2, shown %3")
                                    .arg(where).arg(n->canvas()->height()).arg(viewport->height())));
            const QPair<int, int> rows = inkRows(viewport);
            // Ink in the top or bottom row means that something is cut there. A notation left
            // blank gives -1 and fails the same check.
            QVERIFY2(rows.first > 0 && rows.second < viewport->height() - 1,
                     qPrintable(QStringLiteral("%1: ink from row %2 to %3 of %4")
                                    .arg(where).arg(rows.first).arg(rows.second).arg(viewport->height())));
        }
        // the scroll area shows both notations in full, up to two thirds of the screen
        auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("scoreTwoScroll"));
        // On a screen with 1080 usable rows the limit is 720: a review 500 high must show in full,
        // one 900 high needs an area of at least 720.
        const int limit = page->screen()->availableGeometry().height() * 2 / 3;
        if (layout != QLatin1String("single"))
            QVERIFY2(scroll->height() >= qMin(scroll->widget()->sizeHint().height(), limit),
                     qPrintable(QStringLiteral("area %1 for %2").arg(scroll->height()).arg(scroll->widget()->sizeHint().height())));
    }
    // The page outlives this test and was shown as a window of its own, so it is hidden before it
    // is used again.
    page->hide();
    // the next page starts small again
    page = resultFormFor(&drill, nullptr);
    page->showTextPage(QStringLiteral("Well done"), Qt::AlignCenter);
    QCOMPARE(page->minimumSizeHint(), textPageSize);
}

// Supplies main(), which needs only the class declaration; the test functions defined below run as
// well.
QTEST_MAIN(TestResultPage)
// A topic that asks for a large result page has its review fill the page the
// drill window stands over (at most 1060 x 800 with its frame); others keep
// their own size.
void TestResultPage::largeReviewFillsHost()
{
    QWidget host;
    // Larger than 1060 x 800 in both directions, so that the upper limit and not the host decides
    // the size.
    host.setGeometry(100, 100, 1300, 900);
    host.show();
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TFixtureDrillForm form(&drill, nullptr);
    form.setHost(&host);
    for (bool expand : {false, true}) {
        drill.expandResultForm = expand;
        TResultForm *page = resultFormFor(&drill, nullptr);
        page->showTextPage(QStringLiteral("Right."), Qt::AlignCenter);
        page->setPlaySound(false);
        // A default QSize is invalid, so it also tells whether the timer found a window at all.
        QSize shown;
        // showPage() does not return until its window closes, so the timer is started first. It
        // fires inside the window's own event loop, takes the size with the frame and closes the
        // window, which lets the test go on.
        QTimer::singleShot(200, this, [&shown] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                shown = dialog->frameGeometry().size();
                dialog->close();
            }
        });
        TResultDesktopForm::showPage(QStringLiteral(" "), page, true, &form);
        QVERIFY(shown.isValid());
        // One check serves both passes: the size must be exactly 1060 x 800 when the drill asks
        // for a large page, and must be something else when it does not.
        QVERIFY2((shown == QSize(1060, 800)) == expand,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    }
}

// A large review too tall for the window it got from the drill window keeps
// that window: its notations scroll within it, none pushed out past its bottom.
void TestResultPage::largeReviewScrollsWithinItsWindow()
{
    QWidget host;
    // lower than the screen leaves a review room for
    host.setGeometry(100, 20, 1300, 560);
    host.show();
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.answerCorrect = false;
    drill.expandResultForm = true;
    TFixtureDrillForm form(&drill, nullptr);
    form.setHost(&host);
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->showTwoNotationPage();
    // Both lists end with a note far away from the others, octave 3 after octave 7 and octave 5
    // after octave 1. The ledger lines make the staves tall enough to overfill the window.
    const TMidiPlayNoteList high = notes(QStringLiteral("O7L4CEGO3C"));
    const TMidiPlayNoteList low = notes(QStringLiteral("O1L4CGO5C"));
    fillGrandStaff(page->upperNotation(), high, low);
    fillGrandStaff(page->lowerNotation(), low, high);
    page->upperNotation()->relayout();
    page->lowerNotation()->relayout();
    page->setPlaySound(false);
    // Starts out as a failure text, so the final check also fails if the timer finds no dialog. It
    // is cleared only once there is one to look at.
    QString problem = QStringLiteral("no window");
    QTimer::singleShot(300, this, [&problem] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *scroll = dialog->findChild<QScrollArea *>(QStringLiteral("scoreTwoScroll"));
        problem.clear();
        // The first condition that holds names the problem. The 540 allowed is a little less than
        // the host's 560, and height() leaves out the window frame. bottom() is the last row
        // inside a rectangle: an area from row 40 with a height of 500 ends at row 539 and just
        // fits a window of 540. The last branch guards the test itself, as a review that fits
        // would prove nothing about scrolling.
        if (dialog->height() > 540)
            problem = QStringLiteral("the window grew to %1").arg(dialog->height());
        else if (!scroll || QRect(scroll->mapTo(dialog, QPoint()), scroll->size()).bottom() >= dialog->height())
            problem = QStringLiteral("the notations reach past the window");
        else if (scroll->widget()->height() > scroll->viewport()->height() && !scroll->verticalScrollBar()->isVisible())
            problem = QStringLiteral("the notations are cut without a scroll bar");
        else if (scroll->widget()->height() <= scroll->viewport()->height())
            problem = QStringLiteral("the review was not too tall for its window");
        // Ends the modal loop, so that showPage() returns and the result can be checked.
        dialog->close();
    });
    TResultDesktopForm::showPage(QStringLiteral(" "), page, true, &form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A score on one line wider than the page scrolls within its notation; a
// long caption and message above it wrap within the page instead of making
// the whole page scroll sideways and run past its edge.
void TestResultPage::textsKeepToShownWidth()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.answerCorrect = false;
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->showTwoNotationPage();
    page->setLowerNotationVisible(false);
    TNotation *view = page->upperNotation();
    // Keeps the score on one line, so the long melody makes it wide and not tall.
    view->justified = njSingle;
    const TMidiPlayNoteList melody = notes(QString("O5L4") + QString("CDEFGABC").repeated(8));
    // Thirty-two minims last as long as the 64 crotchets of the melody, so both staves run the
    // full width.
    fillGrandStaff(view, melody, notes(QString("O3L2") + QString("CGEC").repeated(8)));
    view->relayout();
    const QString caption = QStringLiteral("Correct answer - a caption long enough to reach past the part shown of the page");
    page->setNotationCaptions(caption, QString());
    page->setMessageText(QStringLiteral("A message line that is also longer than the part of the page that shows."));
    page->setPlaySound(false);
    page->prepare();
    // The width is set before the page shows and is much less than the caption and the message
    // need on one line.
    page->resize(500, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTest::qWait(50);
    auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("scoreTwoScroll"));
    QVERIFY(scroll);
    // Checks the setup first: if the score fitted the page, the next check would pass without
    // proving anything.
    QVERIFY2(view->canvas()->width() > view->viewport()->width(), "the score is not wider than the page");
    QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(), "the page scrolls sideways");
    for (const char *name : {"scoreTwoTopCaption", "scoreTwoMessage"}) {
        auto *label = page->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label && label->isVisible());
        // The right edge of the label in the coordinates of the visible area, so a label that
        // sticks out gives a value above the area's width.
        const int right = label->mapTo(scroll->viewport(), QPoint(label->width(), 0)).x();
        QVERIFY2(right <= scroll->viewport()->width(), qPrintable(QStringLiteral("%1 reaches %2 of %3").arg(QLatin1String(name)).arg(right).arg(scroll->viewport()->width())));
        // heightForWidth() is the height the wrapped text needs at the present width; a lower
        // label would cut off its last lines.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
    }
}

namespace {
// Marks every text it translates, so a test sees which texts were applied again.
class TMarkingTranslator : public QTranslator
{
public:
    // Context, disambiguation and number are ignored: "Play Question" becomes "~Play Question"
    // wherever it is used.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("~") + QString::fromUtf8(source);
    }
    // No translation file is loaded, so the base class would report the translator as empty and
    // installing it would send no language change.
    bool isEmpty() const override { return false; }
};
} // namespace

// The page lives on between questions without a parent: a language change
// reaches its buttons, and a drill's own names for the play buttons of the
// text page are gone at the next drill's answer.
void TestResultPage::textsFollowLanguageAndDrill()
{
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->setPlayButtonTexts(QStringLiteral("Play Your Answer"), QStringLiteral("Play Original"),
                             QStringLiteral("Play Modified"));
    // Looked up once and used across the later resultFormFor() calls, since the page and its
    // buttons stay the same objects.
    auto *question = page->findChild<QPushButton *>(QStringLiteral("btnPlayQuestion"));
    auto *replay = page->findChild<QPushButton *>(QStringLiteral("btnReplayQuestion"));
    auto *showCorrect = page->findChild<QCheckBox *>(QStringLiteral("showMessageForCorrect"));
    // A second drill that sets no button names of its own, so the button must be back at the
    // general text.
    TFixtureDrill other(fixtureTopic(), nullptr);
    page = resultFormFor(&other, nullptr);
    // The two buttons differ in one capital letter: btnPlayQuestion has "Play question",
    // btnReplayQuestion has "Play Question". Each has to be compared with its own spelling.
    QCOMPARE(question->text(), QStringLiteral("Play question"));

    TMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // the application passes the change on to its windows by posted events
    QCoreApplication::processEvents();
    // A second round picks up events that were posted while the first one ran.
    QCoreApplication::processEvents();
    QCOMPARE(replay->text(), QStringLiteral("~Play Question"));
    QCOMPARE(showCorrect->text(), QStringLiteral("~Show message for correct answers"));
    // Taking the page sets the general button texts again, and they must then come out in the
    // language now installed.
    page = resultFormFor(&drill, nullptr);
    QCOMPARE(question->text(), QStringLiteral("~Play question"));
    // Taking the translator out is a language change as well, so the button must go back to its
    // source text.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(replay->text(), QStringLiteral("Play Question"));
}

#include "tst_resultpage.moc"
