/*
 * Drives the level chooser and the custom level form it opens, against an in-memory syllabus list
 * and a fixture drill. Each test fills the syllabus first and then builds the chooser, because the
 * rows are expected to be there as soon as it is constructed. Results are read from the widgets,
 * the finished signal and the message boxes, which a hook records and answers so that no test
 * blocks on a dialog. The session, drill, class and user are made anew for every data row.
 */
#include <QtTest>
#include <QScrollBar>

#include "session/appsession.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "runners/levelchooseform.h"
#include "runners/base/runnersound.h"
#include "runners/levelcustomform.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "users/user.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

namespace {

const int kSyllabus = 15;

// Hands out its own list from syllabi(), so whatever addSyllabus() puts in is what callers of the
// session see. The list is a shared pointer, so a caller that keeps a copy can outlive the
// session.
class TTestSession : public TAppSession
{
public:
    TTestSession() : TAppSession(false) {}
    QSharedPointer<TSyllabusList> syllabi() override { return list; }
    QSharedPointer<TSyllabusList> list{new TSyllabusList};
};

// Puts the number into both texts, "Level 103" and "About 103", so that a test can work out the
// expected description from a row's name. The caller gets a raw pointer and has to hand it to a
// level list.
TLevel *makeLevel(int num, int seq, bool testOnly)
{
    auto *level = new TLevel;
    level->levelDefNum = num;
    level->levelSeqNum = seq;
    level->levelName = QStringLiteral("Level %1").arg(num);
    level->levelDesc = QStringLiteral("About %1").arg(num);
    level->testOnly = testOnly;
    return level;
}

} // namespace

class TestLevelChoose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsPractisableLevels_data();
    void listsPractisableLevels();
    void longNamesWrap();
    void startRefusesWithoutLevels_data();
    void startRefusesWithoutLevels();
    void doubleClickStarts_data();
    void doubleClickStarts();
    void customLevelButton_data();
    void customLevelButton();
    void customLevelStart_data();
    void customLevelStart();
    void closingCustomFormEndsPractice();

private:
    TLevelCustomForm *openCustomForm(TfrmLevelSyllabusChoose *form);
    // The syllabus holds topic levels 101..104 in order; 102 is for tests only.
    void addSyllabus(bool withLevels, const QString &firstName = QString());
    TfrmLevelSyllabusChoose *makeForm(int syllabusNum);

    TTestSession *session = nullptr;
    TFixtureDrill *drill = nullptr;
    QSharedPointer<TClass> cls;
    QSharedPointer<TUser> user;
    // Texts of the message boxes raised since init(), in order.
    QStringList boxes;
    // Reply given to boxes that offer Yes. init() does not reset it, so a test that depends on the
    // reply has to set it for each row.
    QMessageBox::StandardButton questionAnswer = QMessageBox::No;
};

void TestLevelChoose::initTestCase()
{
    fixtureTopic();
    TReplayHooks replay;
    // Stopping playback becomes a call that does nothing, so the tests need no MIDI device.
    replay.stopMidi = [] {};
    setReplayHooks(replay);
    // Boxes with a Yes button get questionAnswer, all others get Ok. The text is stored before the
    // reply, so boxes also shows the order of several messages.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        boxes << box.text;
        return box.buttons & QMessageBox::Yes ? questionAnswer : QMessageBox::Ok;
    });
}

void TestLevelChoose::init()
{
    session = new TTestSession;
    drill = new TFixtureDrill(fixtureTopic(), nullptr);
    cls.reset(new TClass);
    cls->CLASS_NUM = 1;
    // The class is tied to the same syllabus number that addSyllabus() uses, which lets a form
    // built with syllabus 0 find it through the class.
    cls->SYLLABUS_NUM = kSyllabus;
    user.reset(new TUser);
    user->USER_NUM = 1000200;
    drill->setClass(cls);
    drill->setUser(user);
    boxes.clear();
}

// The forms live in scoped pointers inside the tests, so they are already gone when the drill and
// session they were given are deleted here.
void TestLevelChoose::cleanup()
{
    delete drill;
    drill = nullptr;
    delete session;
    session = nullptr;
    // Objects released with deleteLater() would otherwise wait for an event loop; this destroys
    // them before the next row starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Without levels the syllabus still exists but holds only the test level 102, so it is found and
// yet offers nothing to practise. A non-empty firstName replaces the name of level 101.
void TestLevelChoose::addSyllabus(bool withLevels, const QString &firstName)
{
    auto *syllabus = new TSyllabus;
    syllabus->syllabusNum = kSyllabus;
    syllabus->name = QStringLiteral("Standard");
    auto *levels = new TLevelList;
    levels->syllabusNum = kSyllabus;
    levels->topicNum = FIXTURE_TOPIC_NUM;
    if (withLevels) {
        TLevel *first = makeLevel(101, 1, false);
        if (!firstName.isEmpty())
            first->levelName = firstName;
        levels->add(first);
        levels->add(makeLevel(102, 2, true));
        levels->add(makeLevel(103, 3, false));
        levels->add(makeLevel(104, 4, false));
    } else {
        levels->add(makeLevel(102, 1, true));
    }
    syllabus->topicLevels.add(levels);
    session->list->add(syllabus);
}

TfrmLevelSyllabusChoose *TestLevelChoose::makeForm(int syllabusNum)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, nullptr, session, nullptr);
}

void TestLevelChoose::listsPractisableLevels_data()
{
    QTest::addColumn<int>("classLevel");
    QTest::addColumn<int>("progressLevel");
    QTest::addColumn<int>("syllabusArg");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");

    // Level 102 is missing because it is for tests only, so the row indexes are 0 for 101, 1 for
    // 103 and 2 for 104.
    const QStringList all{"Level 101", "Level 103", "Level 104"};
    QTest::newRow("no class level") << 0 << 0 << kSyllabus << all << 0;
    QTest::newRow("class minimum") << 103 << 0 << kSyllabus << QStringList{"Level 103", "Level 104"} << 0;
    // A minimum level that the syllabus does not contain must not empty the list; all rows stay.
    QTest::newRow("class level not in syllabus") << 999 << 0 << kSyllabus << all << 0;
    QTest::newRow("progress preselected") << 0 << 104 << kSyllabus << all << 2;
    // Progress level 101 falls below the minimum of 104 and is not listed, so the selection goes
    // to the first row.
    QTest::newRow("progress below class minimum") << 104 << 101 << kSyllabus << QStringList{"Level 104"} << 0;
    // Syllabus 0 makes the form take number 15 from the class, and progress level 103 then selects
    // row 1.
    QTest::newRow("class syllabus when none given") << 0 << 103 << 0 << all << 1;
}

void TestLevelChoose::listsPractisableLevels()
{
    QFETCH(int, classLevel);
    QFETCH(int, progressLevel);
    QFETCH(int, syllabusArg);
    QFETCH(QStringList, rows);
    QFETCH(int, current);

    addSyllabus(true);
    // Zero in the table means not set, so the class keeps no minimum level at all.
    if (classLevel)
        cls->setMinimumLevel(FIXTURE_TOPIC_NUM, kSyllabus, classLevel);
    if (progressLevel)
        user->progress[kSyllabus][FIXTURE_TOPIC_NUM] = progressLevel;

    // The caret in the topic name has to appear as a space in the title and the heading.
    fixtureTopic()->topicName = QStringLiteral("Melodic^Intervals");
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(syllabusArg));
    QCOMPARE(form->syllabusNum, kSyllabus);
    QStringList shown;
    for (int i = 0; i < form->levelListBox->count(); ++i)
        shown << form->levelListBox->item(i)->text();
    QCOMPARE(shown, rows);
    // The drill's own levels must match the rows shown, or a row index would pick the wrong level.
    QCOMPARE(drill->levels.count(), rows.count());
    QCOMPARE(form->levelListBox->currentRow(), current);
    QVERIFY(form->levelListBox->currentItem()->isSelected());
    // mid(6) drops "Level " from the row text: "Level 103" gives "103", so the description must be
    // "About 103".
    QCOMPARE(form->memoLevelInfo->toPlainText(), QStringLiteral("About %1").arg(rows.at(current).mid(6)));
    QCOMPARE(form->btnStart->text(), QStringLiteral("&Start"));
    // the title bar names the topic, a dialog over the window it belongs to
    QCOMPARE(form->windowTitle(), QStringLiteral("Melodic Intervals"));
    QCOMPARE(form->windowType(), Qt::Dialog);
    // a language change keeps the topic's title over the list
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(form.data(), &change);
    QCOMPARE(form->topicName->text(), QStringLiteral("Melodic Intervals"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Melodic Intervals"));
}

// A long level name wraps inside the list, nothing of it behind a scroll bar.
void TestLevelChoose::longNamesWrap()
{
    addSyllabus(true, QStringLiteral("Same or Different: Major and Minor, Broken and Blocked, Close Position"));
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(kSyllabus));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.data()));
    QListWidget *list = form->levelListBox;
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    const QRect row = list->visualItemRect(list->item(0));
    QVERIFY2(row.right() <= list->viewport()->width(), qPrintable(QString::number(row.width())));
    // the name is on one line of the widened list, or wraps onto more
    const int needed = list->fontMetrics().horizontalAdvance(list->item(0)->text());
    // Passes if the text fits the row's width, or if the row is at least two text lines high,
    // which shows that it wrapped.
    QVERIFY2(needed <= row.width() || row.height() >= 2 * list->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 of %2 in %3 x %4").arg(needed).arg(list->item(0)->text().size())
                            .arg(row.width()).arg(row.height())));
}

void TestLevelChoose::startRefusesWithoutLevels_data()
{
    QTest::addColumn<int>("syllabusArg");
    QTest::addColumn<QString>("warning");

    QTest::newRow("only test levels") << kSyllabus
        << QStringLiteral("There are no levels defined for this syllabus and topic to practise with!");
    // The list holds only syllabus 15, so 77 matches none and brings a different message from a
    // syllabus without usable levels.
    QTest::newRow("unknown syllabus") << 77
        << QStringLiteral("You must pick a syllabus before you can start practising!");
}

void TestLevelChoose::startRefusesWithoutLevels()
{
    QFETCH(int, syllabusArg);
    QFETCH(QString, warning);

    addSyllabus(false);
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(syllabusArg));
    QSignalSpy finished(form.data(), &TKorvunShowForm::finished);
    form->show();
    QCOMPARE(form->levelListBox->count(), 0);
    form->btnStart->click();
    QCOMPARE(boxes, QStringList{warning});
    // A refused start must neither end the form nor hide it, so the user can still choose
    // something else.
    QCOMPARE(finished.count(), 0);
    QVERIFY(form->isVisible());
}

void TestLevelChoose::doubleClickStarts_data()
{
    QTest::addColumn<bool>("changeRow");
    QTest::addColumn<bool>("starts");
    QTest::newRow("click on the double-clicked row") << false << true;
    QTest::newRow("click after another row was chosen") << true << false;
}

// Starting reads the levels; without a database that fails and ends the form with 0.
void TestLevelChoose::doubleClickStarts()
{
    QFETCH(bool, changeRow);
    QFETCH(bool, starts);

    addSyllabus(true);
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(kSyllabus));
    QSignalSpy finished(form.data(), &TKorvunShowForm::finished);
    form->show();
    // Calls the handlers directly in the order a real double click would: double click on row 0,
    // then the click. With changeRow the current row is 1 by the time the click arrives, and
    // nothing may start.
    form->on_levelListBox_itemDoubleClicked();
    if (changeRow)
        form->levelListBox->setCurrentRow(1);
    form->on_levelListBox_clicked();
    // Nothing has finished right after the click even when a start is due, as it happens later
    // from the event loop. The check below therefore polls for up to five seconds.
    QCOMPARE(finished.count(), 0);
    if (starts)
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    else
        QTest::qWait(200);
    QCOMPARE(finished.count(), starts ? 1 : 0);
    if (starts) {
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.at(0).startsWith(QStringLiteral("There was a problem loading the level information")));
    } else {
        QVERIFY(boxes.isEmpty());
    }
}

void TestLevelChoose::customLevelButton_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<bool>("shown");
    QTest::newRow("built-in topic") << true << FIXTURE_TOPIC_NUM << true;
    QTest::newRow("custom levels off") << false << FIXTURE_TOPIC_NUM << false;
    QTest::newRow("school's own topic") << true << 1000000 << false;
}

void TestLevelChoose::customLevelButton()
{
    QFETCH(bool, allowed);
    QFETCH(int, topicNum);
    QFETCH(bool, shown);
    addSyllabus(true);
    programSettings()->cloudRights.custom_levels = allowed;
    // The topic number and the right are shared by all tests, so both are put back as soon as the
    // form is built. The button's state must therefore be settled during construction.
    fixtureTopic()->topicNum = topicNum;
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(kSyllabus));
    fixtureTopic()->topicNum = FIXTURE_TOPIC_NUM;
    programSettings()->cloudRights.custom_levels = true;
    // The form is never shown here, so isVisible() would be false in every row; isVisibleTo()
    // tells whether the button would appear along with the form.
    QCOMPARE(form->btnCustomLevel->isVisibleTo(form.data()), shown);
}

// Returns null if the click opened no custom form, so callers check the pointer before using it.
TLevelCustomForm *TestLevelChoose::openCustomForm(TfrmLevelSyllabusChoose *form)
{
    form->show();
    form->btnCustomLevel->click();
    return qobject_cast<TLevelCustomForm *>(form->customForm);
}

void TestLevelChoose::customLevelStart_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("generationError");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");  // -1: the form stays open
    QTest::addColumn<QString>("box");
    QTest::newRow("good settings") << "" << "" << int(QMessageBox::No) << 1 << "";
    // The answer is Yes although the form must stay open: a problem in the settings cannot be
    // answered away, unlike the generation question in the rows below.
    QTest::newRow("settings problem") << "You must select at least one chord!" << "" << int(QMessageBox::Yes) << -1
                                      << "You must select at least one chord!";
    QTest::newRow("no questions, start anyway") << "" << "Too few notes" << int(QMessageBox::Yes) << 1
                                                << "is having problems reliably generating";
    QTest::newRow("no questions, change settings") << "" << "Too few notes" << int(QMessageBox::No) << -1
                                                   << "is having problems reliably generating";
}

void TestLevelChoose::customLevelStart()
{
    QFETCH(QString, problem);
    QFETCH(QString, generationError);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QString, box);
    addSyllabus(true);
    questionAnswer = QMessageBox::StandardButton(answer);
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(kSyllabus));
    QSignalSpy finished(form.data(), &TKorvunShowForm::finished);
    TLevelCustomForm *custom = openCustomForm(form.data());
    QVERIFY(custom);
    QVERIFY(drill->customLevelMode);
    // The chooser hides while the custom form is open, leaving one window at a time.
    QVERIFY(!form->isVisible());
    QVERIFY(custom->isVisible());
    QCOMPARE(custom->topicName->text(), QStringLiteral("%1 Custom Level").arg(drill->topicTitle()));

    // A one-page editor shows no tab bar and holds the drill's custom level.
    auto *editor = qobject_cast<TFixtureLevelEditor *>(custom->editor);
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("editorNoTabs"));
    QVERIFY(!editor->tabBar()->isVisibleTo(editor));
    QCOMPARE(editor->tabBar()->objectName(), QStringLiteral("editorTabBar"));
    QCOMPARE(editor->topicLevel(), drill->currentTopicLevel());
    // The editor is filled from the level exactly once on opening.
    QCOMPARE(editor->reads, 1);

    editor->problemEdit->setText(problem);
    editor->generationEdit->setText(generationError);
    custom->btnStart->click();
    // The settings are written back once in every row, including those where the start is then
    // refused.
    QCOMPARE(editor->writes, 1);
    if (box.isEmpty())
        QVERIFY(boxes.isEmpty());
    else
        QVERIFY2(boxes.count() == 1 && boxes.at(0).contains(box), qPrintable(boxes.join('|')));
    if (result < 0) {
        QVERIFY(custom->isVisible());
        QCOMPARE(finished.count(), 0);
    } else {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
        // After a start the chooser must no longer hold the custom form.
        QVERIFY(!form->customForm);
    }
}

void TestLevelChoose::closingCustomFormEndsPractice()
{
    addSyllabus(true);
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(kSyllabus));
    QSignalSpy finished(form.data(), &TKorvunShowForm::finished);
    TLevelCustomForm *custom = openCustomForm(form.data());
    QVERIFY(custom);
    // Closing the custom form ends the chooser as well, with result 0 and a single signal, instead
    // of bringing the hidden list back.
    custom->close();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
}

// Widgets need a QApplication, which this macro creates; the guiless variant would not do here.
QTEST_MAIN(TestLevelChoose)
#include "tst_levelchoose.moc"
