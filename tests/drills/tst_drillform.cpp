#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "core/adminpassword.h"
#include "widgets/dialogs/adminpassworddialog.h"
#include "widgets/forms.h"
#include "core/taskresult.h"
#include "drills/drill.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"

namespace {

// The factories return null because the tests construct the drill and its window directly; only
// createLevel hands out a real object.
class TFormTopic : public TRegisteredTopic
{
public:
    TFormTopic() : TRegisteredTopic(1000901, "S_TESTFORM")
    {
        // The window title is built from this name: the tests expect "Test Topic Drill".
        topicName = QStringLiteral("Test Topic");
        topicNameFormatted = QStringLiteral("Test^Topic");
    }
    TDrill *createDrill(QObject *) override { return nullptr; }
    TTopicLevel *createLevel() override { return new TTopicLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};

// Question and answer texts stay empty, since the tests look at the window's flow and not at
// musical content. Only the information text matters: it must appear unchanged in the Drill
// Information box.
class TFormDrill : public TDrill
{
public:
    using TDrill::TDrill;
    QString generateQuestion() override { return QString(); }
    QString isAnswerCorrect() override { return QString(); }
    QString questionInformation() override { return QStringLiteral("Question 7: a major third"); }
};

// A topic window that counts what the base asks of it.
class TTestDrillForm : public TDrillForm
{
public:
    explicit TTestDrillForm(TDrill *drill, QWidget *parent = nullptr) : TDrillForm(drill, parent)
    {
        auto *layout = new QVBoxLayout(this);
        buttons = new TDrillButtonBox(this);
        buttons->setObjectName(QStringLiteral("drillButtons"));
        layout->addWidget(buttons);
        // Routes real button clicks into the base class, so a test that clicks Submit or Replay
        // takes the same path as a user.
        connect(buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    }
    void retranslateUi() override {}
    void showQuestion() override
    {
        ++shown;
        // A non-zero result set while the question is being shown stands for a question that ended
        // before it could be answered. startQuestion must then return false and leave the window
        // hidden, even though a play is still scheduled below.
        if (endInShow)
            drillResult = 7;
        resumeQuestion();
    }
    // Only schedules the play; the counter moves when playQuestion runs later, after the
    // configured delay.
    void resumeQuestion() override { scheduleQuestionPlay(); }
    void playQuestion() override
    {
        ++played;
        // Milliseconds since the test started the clock, or -1 if it never did, so an unmeasured
        // play can't pass for a very quick one.
        playedAfter = clock.isValid() ? clock.elapsed() : -1;
    }
    QString incompleteAnswerText() override { return incomplete; }
    void storeAnswer() override { ++stored; }

    TDrillButtonBox *buttons;
    QElapsedTimer clock;
    // Empty means the answer is complete and submitting goes straight through; any other text
    // makes the window ask first.
    QString incomplete;
    bool endInShow = false;
    int shown = 0, played = 0, stored = 0;
    qint64 playedAfter = -1;
};

// Shared by every drill in these tests, which keep its address. Static storage makes it outlive
// them all.
TFormTopic formTopic;

} // namespace

class TestDrillForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstPlayWaitsRetryPlaysAtOnce();
    void replayLimit();
    void incompleteAnswerContinuesWithoutPlaying();
    void submitStoresAndEnds();
    void timeOutWhileWaiting();
    void timeOutOnResultPage();
    void closingReportsThree();
    void showQuestionEndingFails();
    void windowStandsOverItsHost();
    void studentTempo_data();
    void studentTempo();
    void buttonRow();
    void buttonsKeepTheirHeight();
    void drillInformation_data();
    void drillInformation();
    void administrationMode();

private:
    // Filled by the hook set in init, in the order the boxes appear; init empties it so that
    // counts start at zero in each test.
    QList<TMessageBoxRecord> boxes;
    // Declared before the form because the form is built on a pointer to the drill: members are
    // destroyed in reverse order, so the form goes first.
    std::unique_ptr<TFormDrill> drill;
    std::unique_ptr<TTestDrillForm> form;
    int oldDelay = 0;
};

// Qt Test runs this before each test function and again before each data row, so no row sees the
// state of the one before.
void TestDrillForm::init()
{
    boxes.clear();
    // Answering Ok at once means a test never waits for a user. For the "Confirm" box about an
    // incomplete answer, Ok leads back to the question.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    oldDelay = programSettings()->delay_before_play_msecs;
    // A known delay lets the tests tell a scheduled play from an immediate one: 300 ms is long
    // enough to check that nothing has played yet, and short enough to wait for.
    programSettings()->delay_before_play_msecs = 300;
    drill.reset(new TFormDrill(&formTopic));
    form.reset(new TTestDrillForm(drill.get()));
}

// Runs even when a test function has returned early on a failed check, which is why the
// process-wide settings are put back here and not at the end of the tests.
void TestDrillForm::cleanup()
{
    // The form must go before the drill it points to.
    form.reset();
    drill.reset();
    // The hook captures this object, so it is removed once the test is over.
    setMessageBoxHook(TMessageBoxHook());
    setDrillInformationPasswordHash(QString());
    programSettings()->delay_before_play_msecs = oldDelay;
}

void TestDrillForm::firstPlayWaitsRetryPlaysAtOnce()
{
    TTaskResult r;
    form->clock.start();
    QVERIFY2(form->startQuestion(r), qPrintable(r.text()));
    QCOMPARE(form->windowTitle(), QStringLiteral("Test Topic Drill"));
    QVERIFY(form->waitingForAnswer);
    QCOMPARE(form->played, 0);
    QCOMPARE(form->playTimer.interval(), 300);
    QTRY_COMPARE_WITH_TIMEOUT(form->played, 1, 3000);
    // The clock was started before startQuestion, so the reading covers the whole 300 ms delay;
    // 280 leaves 20 ms of slack for a timer that fires slightly early.
    QVERIFY(form->playedAfter >= 280);

    form->submitAnswer();
    // The count has to reach 2 with no event loop turn in between, which proves that a retry plays
    // directly and doesn't go through the timer.
    form->retryQuestion();
    QCOMPARE(drill->retriesUsed, 1);
    QCOMPARE(form->played, 2);   // at once, no delay
    QVERIFY(!form->playTimer.isActive());
}

void TestDrillForm::replayLimit()
{
    // Slot 0 holds the limit that useReplay(1) and replaysRemaining(1) count against. With 2
    // allowed, the label goes from "Replay (2)" to "Replay (1)", and then to a plain, disabled
    // "Replay".
    drill->replayLimit[0] = 2;
    TTaskResult r;
    QVERIFY(form->startQuestion(r));
    QPushButton *replay = form->buttons->button(TDrillButtonBox::Replay);
    QVERIFY(replay);
    QCOMPARE(replay->text(), QStringLiteral("Replay (2)"));
    replay->click();
    QCOMPARE(replay->text(), QStringLiteral("Replay (1)"));
    // The delayed first play can't have fired yet, because no events were processed since the
    // start; this 1 comes from the click alone.
    QCOMPARE(form->played, 1);
    replay->click();
    QCOMPARE(replay->text(), QStringLiteral("Replay"));
    QVERIFY(!replay->isEnabled());
    QCOMPARE(form->played, 2);
    QVERIFY(!drill->useReplay(1));

    // Unlimited: the button keeps its text.
    TFormDrill other(&formTopic);
    TTestDrillForm otherForm(&other);
    QVERIFY(otherForm.startQuestion(r));
    QPushButton *plain = otherForm.buttons->button(TDrillButtonBox::Replay);
    plain->click();
    plain->click();
    QCOMPARE(plain->text(), QStringLiteral("Replay"));
    QVERIFY(plain->isEnabled());
    // -1 stands for "no limit", as opposed to 0 for "used up".
    QCOMPARE(other.replaysRemaining(1), -1);
}

void TestDrillForm::incompleteAnswerContinuesWithoutPlaying()
{
    TTaskResult r;
    QVERIFY(form->startQuestion(r));
    QSignalSpy ended(form.get(), &TDrillForm::questionEnded);
    form->incomplete = QStringLiteral("You have not selected an answer!");
    form->buttons->button(TDrillButtonBox::Submit)->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Confirm"));
    QVERIFY(boxes.first().text.contains(QStringLiteral("You have not selected an answer!")));
    // Refusing an incomplete answer must leave the question open: no end signal, nothing stored,
    // still waiting.
    QCOMPARE(ended.count(), 0);
    QCOMPARE(form->stored, 0);
    QVERIFY(form->waitingForAnswer);
    QVERIFY(!form->playTimer.isActive());
    // Waits longer than the 300 ms delay, so a play left pending from startQuestion would show up
    // in the count.
    QTest::qWait(400);
    QCOMPARE(form->played, 0);
}

void TestDrillForm::submitStoresAndEnds()
{
    TTaskResult r;
    QVERIFY(form->startQuestion(r));
    QSignalSpy ended(form.get(), &TDrillForm::questionEnded);
    form->buttons->button(TDrillButtonBox::Submit)->click();
    QCOMPARE(form->stored, 1);
    QCOMPARE(ended.count(), 1);
    // A submitted answer is reported as result 0.
    QCOMPARE(ended.first().first().toInt(), 0);
    QVERIFY(!form->waitingForAnswer);
    QVERIFY(!form->playTimer.isActive());
}

void TestDrillForm::timeOutWhileWaiting()
{
    TTaskResult r;
    QVERIFY(form->startQuestion(r));
    QSignalSpy ended(form.get(), &TDrillForm::questionEnded);
    QVERIFY(form->endQuestion(drTestTimeOut));
    QCOMPARE(form->stored, 1);
    // The answer is stored inside endQuestion, but the signal comes only after control returns to
    // the event loop. Code that calls endQuestion must not expect questionEnded to have been
    // emitted when it returns.
    QCOMPARE(ended.count(), 0);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), 5);
    QVERIFY(!form->isVisible());
    // The time-out came before the first play was due, and that play must not follow afterwards.
    QCOMPARE(form->played, 0);
}

void TestDrillForm::timeOutOnResultPage()
{
    TTaskResult r;
    QVERIFY(form->startQuestion(r));
    form->submitAnswer();
    // Created after submitAnswer, so the signal of the submission itself isn't counted.
    QSignalSpy ended(form.get(), &TDrillForm::questionEnded);
    // False means the window stays open: the question was already answered and its result page is
    // showing. The answer is nevertheless stored a second time, hence the 2 below.
    QVERIFY(!form->endQuestion(drEntryTimeOut));
    QCOMPARE(form->stored, 2);
    // Gives a queued close the chance to run before checking that there was none.
    QTest::qWait(20);
    QVERIFY(form->isVisible());
    QCOMPARE(ended.count(), 0);
    // The runner closes it later: the stored result is what it reports.
    form->close();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), 6);

    // Another reason ends without storing the answer.
    TFormDrill other(&formTopic);
    TTestDrillForm otherForm(&other);
    QVERIFY(otherForm.startQuestion(r));
    // Returns true because the question was still waiting, yet stores nothing: of the reasons
    // tested here, only the two time-outs save the answer.
    QVERIFY(otherForm.endQuestion(drEntryChanged));
    QCOMPARE(otherForm.stored, 0);
}

void TestDrillForm::closingReportsThree()
{
    TTaskResult r;
    QVERIFY(form->startQuestion(r));
    QSignalSpy ended(form.get(), &TDrillForm::questionEnded);
    form->close();
    QCOMPARE(ended.count(), 1);
    // Closing the window while it waits for an answer reports 3, and reports it once.
    QCOMPARE(ended.first().first().toInt(), 3);
    QVERIFY(!form->waitingForAnswer);
    QVERIFY(!form->playTimer.isActive());
}

void TestDrillForm::showQuestionEndingFails()
{
    form->endInShow = true;
    TTaskResult r;
    QVERIFY(!form->startQuestion(r));
    QVERIFY(!form->isVisible());
    QVERIFY(!form->waitingForAnswer);
}

// The window of a page's drill is a window of its own, centred over the
// page; each question lets on-screen notes be echoed again.
void TestDrillForm::windowStandsOverItsHost()
{
    QWidget main;
    main.setGeometry(100, 80, 1000, 700);
    auto *page = new QWidget(&main);
    page->setGeometry(0, 100, 1000, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Declared after its parent on the stack, so it is destroyed first and detaches itself; in the
    // opposite order the parent would try to delete a stack object.
    TTestDrillForm over(drill.get(), &main);
    over.resize(400, 300);
    over.setHost(page);
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // Switched on beforehand so that finding it off after startQuestion proves the question start
    // reset it.
    hub->setEchoOnlyMidiKeyboard(true);
    TTaskResult r;
    QVERIFY2(over.startQuestion(r), qPrintable(r.text()));
    QVERIFY(over.isWindow());
    QVERIFY(over.isVisible());
    QCOMPARE(over.parentWidget(), &main);
    const QRect area(page->mapToGlobal(QPoint(0, 0)), page->size());
    QVERIFY2(area.contains(over.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(over.x()).arg(over.y())
                                                                 .arg(over.width()).arg(over.height())));
    // Two pixels of tolerance absorb rounding when the centre is computed from integer sizes.
    QVERIFY(qAbs(over.frameGeometry().center().x() - area.center().x()) <= 2);
    QVERIFY(!hub->echoOnlyMidiKeyboard());
    over.close();
}

void TestDrillForm::studentTempo_data()
{
    QTest::addColumn<int>("studentTempo");
    QTest::addColumn<int>("studentMeter");
    QTest::addColumn<int>("questionMeter");
    QTest::addColumn<int>("played");
    // The eighth note keeps its speed when the kind of meter changes. 120 quarters a minute are
    // 240 eighths, which make 80 dotted quarters; in the next row, 60 dotted quarters are 180
    // eighths, or 90 quarters.
    QTest::newRow("4/4 student, compound question") << 120 << int(TTimeSigClass::ts44) << int(TTimeSigClass::ts68) << 80;
    QTest::newRow("6/8 student, simple question") << 60 << int(TTimeSigClass::ts68) << int(TTimeSigClass::ts34) << 90;
    QTest::newRow("same kind") << 100 << int(TTimeSigClass::ts98) << int(TTimeSigClass::ts128) << 100;
    // Zero means the student set no tempo, so the question's own 72 is played unconverted.
    QTest::newRow("no student tempo") << 0 << int(TTimeSigClass::ts44) << int(TTimeSigClass::ts68) << 72;
}

void TestDrillForm::studentTempo()
{
    QFETCH(int, studentTempo);
    QFETCH(int, studentMeter);
    QFETCH(int, questionMeter);
    QFETCH(int, played);
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiPlay *player = audio->midiPlay();
    TMidiHub *hub = audio->midiHub();
    // Puts the player in the student's meter first, because userSetTempo takes a tempo only and
    // the hub is expected to report this meter with it.
    player->setTimeSignature(90, studentMeter, QStringLiteral("S"));
    if (studentTempo > 0) {
        form->userSetTempo(studentTempo);
        QVERIFY(audio->userTempoSet());
        QCOMPARE(hub->tempo(), studentTempo);
        QCOMPARE(hub->timeSignature(), studentMeter);
    }
    form->setTempo(72, questionMeter, QStringLiteral("S"));
    QCOMPARE(player->tempo(), played);
    QCOMPARE(player->timeSig(), questionMeter);
    // the hub times sung answers in what the question plays
    QCOMPARE(hub->tempo(), played);
    QCOMPARE(hub->timeSignature(), questionMeter);
    // Forgets the student's tempo; bringing the player back to 90 in 4/4 is left to restoreTempo.
    form->resetTempo();
    QVERIFY(!audio->userTempoSet());
    form->restoreTempo();
    QCOMPARE(player->tempo(), 90);
    QCOMPARE(player->timeSig(), int(TTimeSigClass::ts44));
    if (studentTempo > 0) {
        form->userSetTempo(studentTempo);
        // Unlike the pair above, this single call both forgets the student's tempo and restores
        // the player.
        form->resetUserTempo();
        QVERIFY(!audio->userTempoSet());
        QCOMPARE(form->userTempo, 0);
        QCOMPARE(player->tempo(), 90);
        QCOMPARE(player->timeSig(), int(TTimeSigClass::ts44));
    }
}

void TestDrillForm::buttonRow()
{
    TDrillButtonBox row;
    auto names = [&row]() {
        QStringList list;
        for (QAbstractButton *b : row.buttons())
            list << b->objectName();
        return list;
    };
    // A new row starts with Submit and Replay; setDrillButtons replaces the set and doesn't add to
    // it.
    QCOMPARE(names(), QStringList({"btnDrillSubmit", "btnDrillReplay"}));
    row.setDrillButtons(TDrillButtonBox::Replay | TDrillButtonBox::ClearAnswer);
    QCOMPARE(names(), QStringList({"btnDrillReplay", "btnDrillClearAnswer"}));
    QVERIFY(!row.button(TDrillButtonBox::Submit));
    QCOMPARE(row.button(TDrillButtonBox::ClearAnswer)->text(), QStringLiteral("Clear My Answer"));
    QCOMPARE(row.button(TDrillButtonBox::ClearAnswer)->property("style").toString(), QStringLiteral("btnBlank"));
    // Counting children shows that dropped buttons are deleted at once: with deleteLater they
    // would still be found here, as no event loop has run.
    QCOMPARE(row.findChildren<QPushButton *>().size(), 2);
    QPushButton *foreign = row.addButton(QStringLiteral("Other"), QDialogButtonBox::ActionRole);
    // A button added through the plain Qt call has no drill meaning, and the lookup must say so
    // instead of matching some other button.
    QCOMPARE(row.drillButtonOf(foreign), TDrillButtonBox::NoDrillButton);
    QCOMPARE(row.drillButtonOf(row.button(TDrillButtonBox::Replay)), TDrillButtonBox::Replay);
    row.setDrillButtons(TDrillButtonBox::NoDrillButton);
    QVERIFY(!row.button(TDrillButtonBox::Replay));
    // The designer sets the row through its property.
    QVERIFY(row.setProperty("drillButtons", QVariant::fromValue(TDrillButtonBox::DrillButtons(TDrillButtonBox::Submit))));
    QCOMPARE(row.drillButtons(), TDrillButtonBox::DrillButtons(TDrillButtonBox::Submit));
}

// Buttons styled to different heights share one row: none is cut to the
// height of the lowest (the orange Submit beside a frameless Clear My Answer).
void TestDrillForm::buttonsKeepTheirHeight()
{
    // The style sheet applies to the whole application, so the old one is kept and set again at
    // the end.
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral(
        "QPushButton { padding: 4px 12px; border: 1px solid gray; min-width: 80px; min-height: 14px; }"
        "QPushButton[style=\"btnStart\"] { font-size: 12pt; font-weight: bold; padding: 6px 22px; }"
        "QPushButton[style=\"btnReplay\"] { padding: 5px 16px; }"
        "QPushButton[style=\"btnBlank\"] { border: none; min-width: 0; padding: 2px; }"));
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *row = new TDrillButtonBox(&window);
    row->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay | TDrillButtonBox::PlayAnswer
                         | TDrillButtonBox::ClearAnswer);
    row->button(TDrillButtonBox::PlayAnswer)->hide();
    auto *bottom = new QHBoxLayout;
    // With an alignment the layout gives the row its size hint instead of stretching it, so a hint
    // taken from a low button would cut the taller ones.
    bottom->addWidget(row, 0, Qt::AlignBottom);
    column->addWidget(new QLabel(QStringLiteral("Enter the chord symbols."), &window));
    column->addLayout(bottom);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QAbstractButton *b : row->buttons())
        QVERIFY2(b->height() >= b->sizeHint().height(),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(b->text()).arg(b->height()).arg(b->sizeHint().height())));
    qApp->setStyleSheet(sheet);
}

void TestDrillForm::drillInformation_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QStringList>("boxTexts");
    // The spaces around the typed text must be ignored, while the next row differs only in case
    // and must be refused.
    QTest::newRow("shipped password")
        << TAdminPassword::defaultHash() << " qorvabeli4728 " << true << QStringList{"Question 7: a major third"};
    QTest::newRow("wrong password")
        << TAdminPassword::defaultHash() << "QORVABELI4728" << true << QStringList{"The password was incorrect."};
    QTest::newRow("empty setting") << "" << "qorvabeli4728" << false << QStringList();
}

void TestDrillForm::drillInformation()
{
    QFETCH(QString, setting);
    QFETCH(QString, typed);
    QFETCH(bool, dialogShown);
    QFETCH(QStringList, boxTexts);
    setDrillInformationPasswordHash(setting);
    TTaskResult r;
    QVERIFY(form->startQuestion(r));
    bool seen = false;
    // Answers the modal dialog: types the text and presses Ok, then closes a
    // dialog that stays open after a wrong password.
    QTimer::singleShot(50, [&]() {
        auto *dialog = qobject_cast<TfrmAdminPassword *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        QVERIFY(dialog->isDrillInformationMode());
        dialog->findChild<QLineEdit *>(QStringLiteral("password"))->setText(typed);
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::keyClick(form.get(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // Keeps the function alive until the 50 ms timer has fired even when no dialog opened, since
    // the lambda refers to local variables.
    QTest::qWait(100);
    QCOMPARE(seen, dialogShown);
    QStringList texts;
    for (const TMessageBoxRecord &b : qAsConst(boxes))
        texts << b.text.trimmed();
    QCOMPARE(texts, boxTexts);
    if (!boxTexts.isEmpty() && dialogShown && boxTexts.first().startsWith(QLatin1String("Question")))
        QCOMPARE(boxes.first().title, QStringLiteral("Drill Information"));
}

void TestDrillForm::administrationMode()
{
    // The settings compare the typed text (trimmed, upper case) with the stored password.
    setAdministrationPasswordCheck([](const QString &typed) { return typed == QStringLiteral("SECRET"); });
    // The argument false selects the administration mode, with its own prompt and the check
    // function set above.
    TfrmAdminPassword dialog(false);
    QVERIFY(!dialog.isDrillInformationMode());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Panel1"))->text(),
             QStringLiteral("Please enter the administration password."));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("password"));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    // Shown without exec, so the test keeps control and can click Ok several times in a row.
    dialog.show();
    edit->setText(QStringLiteral("wrong"));
    ok->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text.trimmed(), QStringLiteral("The password was incorrect."));
    // A wrong password leaves the dialog open with the typed text in place, so the user can
    // correct it.
    QVERIFY(dialog.isVisible());
    QCOMPARE(edit->text(), QStringLiteral("wrong"));
    // Becomes "SECRET" after trimming and upper-casing, which is what the check compares with.
    edit->setText(QStringLiteral("  Secret "));
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Without a check nothing is accepted.
    setAdministrationPasswordCheck(nullptr);
    TfrmAdminPassword refused(false);
    QVERIFY(!refused.passwordAccepted(QString()));
    QVERIFY(!refused.passwordAccepted(QStringLiteral("SECRET")));
}

// Supplies main with a QApplication, which the widgets need. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestDrillForm)
#include "tst_drillform.moc"
