/*
 * Tests TCourseEntriesPage against a Firebird database built from the project's scripts: SQL
 * inserts a course and its entries, open shows the page, clicks change it, and the checks read its
 * widgets, its entry list and the stored rows. Database, session and question chooser are set up
 * once; init removes the tests' own courses, and cleanup closes the form and restores the hook,
 * refusal switch and connections. Rows must be inserted before open, which reloads the courses.
 * Message boxes are recorded and answered Yes, while the chooser's callback is held until a test
 * calls it.
 */
#include <QtTest>

#include "tests/support/clippedtexts.h"
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QToolButton>

#include "admin/adminformgeneric.h"
#include "courses/courselist.h"
#include "notation/editor/buttonimageregistry.h"
#include "resources/resources.h"
#include "courses/editors/courseentriespage.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "topics/intervals/intervaltopics.h"
#include "widgets/combobox.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"

// The course entries page on the program's database, driven by clicks.
class TestEntriesPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void insertOnEmptyListGivesEntryOne();
    void deletingLastSelectsPreviousOtherKeepsNumber();
    void refusedRowChangeReturnsAfterTenMilliseconds();
    void movingWithResultsWarns();
    void suppliedCourseIsReadOnly();
    void testColumnsSharesAndLibraryRows();
    void displayToLevelDrillTakesTopicName();
    void syllabusZeroShowsClassSyllabus();
    void unlimitedHidesAlertAndWarning();
    void playsWithoutReplaysShowNA();
    void randomOrderTexts_data();
    void randomOrderTexts();
    void questionsLandOnTheEntryThatAsked();
    void runEmitsCourseAndEntry();
    void platformTopicsAndLibrary();
    void copySavesAtOnce();
    void failedDeleteKeepsTheEdits();
    void failedSaveKeepsChosenQuestions();
    // The test function runs once per row the connection fixture adds, and takes that row's
    // connection with useFetched.
    void refusedSaveIsSavedLater_data() { TConnectionFixture::addRows(); }
    void refusedSaveIsSavedLater();
    void lessonAndTestEntryPages();
    void unknownCourseOpensEmpty();
    void reloadedSyllabiRefreshTheLevels();
    void autoTitleFollowsTheFinalTopic_data() { TConnectionFixture::addRows(); }
    void autoTitleFollowsTheFinalTopic();

private:
    // A failed check here leaves just this helper: the test is marked as failed, but its caller
    // goes on with the next statement.
    void exec(const QString &sql)
    {
        QSqlQuery q(fx.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + " " + sql));
    }
    // The reload brings rows inserted by SQL into the session before the form looks for its
    // course. Page 23 is the courses form and 24 the tests form. Waiting for the window to be
    // exposed lets the later clicks and visibility checks work on a shown form.
    void open(int courseNum, int pageId = 23)
    {
        QVERIFY(session->reloadCourses(true));
        form.reset(showEntriesForm(pageId, session.data(), nullptr, courseNum));
        page = qobject_cast<TCourseEntriesPage *>(static_cast<TAdminFormGeneric *>(form.data())->page());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.data()));
    }
    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center()); }
    // Rows count from 0 and entries from 1, so clickRow(3) selects entry 4. A row can be wider
    // than the visible part of the tree, so x is capped at half the viewport: with a row 1000 wide
    // in a viewport of 400, the click lands at 200 instead of 500.
    void clickRow(int row)
    {
        QTreeWidget *tree = page->entryTree;
        const QRect r = tree->visualItemRect(tree->topLevelItem(row));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qMin(r.center().x(), tree->viewport()->width() / 2), r.center().y()));
    }
    // Type 0 makes a course and type 1 a test. The number is also part of the name, so course
    // 1000100 gets the caption "Entries - Course 1000100".
    void addCourse(int num, int type, bool canDelete = true)
    {
        exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, COURSE_DESC, "
                            "CAN_DELETE, DRILL_OPTIONS_NUM) values (%1, %2, 1, 'Course %1', 'About', %3, 1)")
                 .arg(num)
                 .arg(type)
                 .arg(canDelete ? 1 : 0));
    }
    // Adds an entry of type 3. The entry number goes into the page text as well, which lets a test
    // recognise an entry after it has been renumbered.
    void addDisplay(int course, int entry)
    {
        exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
                            "DISPLAY_DESC) values (%1, %2, 3, 'Text %2', 'Page %2')")
                 .arg(course)
                 .arg(entry));
    }
    // Writes the entry row and its drill row under the same numbers. Kind 0 is a level drill and
    // kind 4 a library drill. A level of 0 is stored as NULL, and a library drill has no questions
    // until the test inserts them itself.
    void addDrill(int course, int entry, int kind, int level, int questions, int marks)
    {
        exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values "
                            "(%1, %2, %3, 'Drill %2')")
                 .arg(course)
                 .arg(entry)
                 .arg(kind));
        exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM, "
                            "MARKS_PER_QUESTION) values (%1, %2, %3, %4, %5)")
                 .arg(course)
                 .arg(entry)
                 .arg(questions)
                 .arg(level > 0 ? QString::number(level) : QStringLiteral("NULL"))
                 .arg(marks));
    }
    void shoot(const QString &name)
    {
        QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
        form->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/%1.png").arg(name));
    }

    TFirebirdFixture fx;
    TConnectionFixture connections;
    QScopedPointer<TAppSession> session;
    // The session's own connection as it was after the setup. cleanup assigns it back, because
    // some tests replace the session's database with another one.
    QSqlDatabase sessionDb;
    QScopedPointer<TAdminForm> form;
    // Belongs to the form, so it is valid just as long as the form that open created.
    TCourseEntriesPage *page = nullptr;
    QStringList boxes;
    // Holds the preselected questions of each chooser call, in the order of the calls.
    QList<QList<int>> chooserCalls;
    // The callback of the latest chooser call. A test calls it when it likes, for instance after
    // another entry has been selected.
    std::function<void(const QList<int> &)> chooserDone;
};

void TestEntriesPage::initTestCase()
{
    // Set before the database and session exist, so the machine's own time zone plays no part in
    // the tests.
    qputenv("TZ", "UTC");
    registerIntervalTopics();
    initProgramResources();
    installButtonImageRegistry();
    // The means to refuse writes to these three entry tables is built into the database from the
    // start. It stays idle until setRefusal switches it on.
    const QString refusal = refusalDdl({QStringLiteral("G_COURSE_ENTRY"), QStringLiteral("G_COURSE_ENTRY_DRILL"),
                                        QStringLiteral("G_COURSE_ENTRY_QUESTION")});
    QVERIFY2(fx.createFromProjectScripts(refusal), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    connections.use(TConnectionFixture::Embedded);
    for (const char *name : {SESSION_MAIN_CONNECTION, SESSION_LOCAL_CONNECTION}) {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(fx.database(), QString::fromLatin1(name));
        QVERIFY(db.open());
    }
    programSettings()->appNum = 1;
    session.reset(new TAppSession);
    session->reconnect();
    QVERIFY(session->loadInformation(10, false));
    QVERIFY(session->reloadTopics());
    QVERIFY(session->reloadSyllabi(true));
    sessionDb = session->mainDatabase();
    TCourseEntriesPage::TServices services;
    // Stands in for the chooser: it opens nothing and just keeps the preselection and the
    // callback.
    services.chooseQuestions = [this](TCourseEntriesPage *, const QList<int> &selected, bool,
                                      std::function<void(const QList<int> &)> done) {
        chooserCalls << selected;
        chooserDone = done;
    };
    TCourseEntriesPage::setServices(services);
}

void TestEntriesPage::init()
{
    boxes.clear();
    chooserCalls.clear();
    chooserDone = nullptr;
    // Answering Yes lets confirmations such as the one before a delete go through, while the text
    // is kept for the checks.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Yes;
    });
    exec("delete from G_COURSE_USER");
    // Numbers from 1000000 up belong to the tests, so supplied courses such as 710001 remain.
    // Data-driven tests insert the same course and entry numbers for each row and need the
    // previous ones gone.
    exec("delete from G_COURSE where COURSE_NUM >= 1000000");
}

void TestEntriesPage::cleanup()
{
    // The form goes while the message box hook is still installed, so a box raised during its
    // destruction would be answered as well.
    form.reset();
    page = nullptr;
    setMessageBoxHook({});
    // Refusal and connections are put back here and not at the end of a test, because cleanup also
    // runs after a test that failed halfway.
    setRefusal(fx.database(), false);
    session->mainDatabase() = sessionDb;
    connections.use(TConnectionFixture::Embedded);
}

void TestEntriesPage::insertOnEmptyListGivesEntryOne()
{
    addCourse(1000100, 0);
    open(1000100);
    QCOMPARE(static_cast<TAdminFormGeneric *>(form.data())->captionLabel()->text(),
             QStringLiteral("Entries - Course 1000100"));
    // With no entry selected there is nothing for these buttons to act on, so they start disabled;
    // the insert button below is the way in.
    for (QToolButton *b : {page->btnDeleteEntry, page->btnCopyEntry, page->btnUpEntry, page->btnDownEntry,
                           page->btnRunEntry})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!page->entryDetailsOuterBox->isEnabled());
    click(page->btnInsertEntry);
    QCOMPARE(page->entryList().size(), 1);
    TCourseEntry *e = page->entryList().at(0);
    QCOMPARE(e->ENTRY_NUM, 1);
    QCOMPARE(e->ENTRY_TYPE, int(TCourseEntry::ekLevelDrill));
    QVERIFY(e->isNew);
    QCOMPARE(QApplication::focusWidget(), page->questions);
    QVERIFY(page->entryDetailsOuterBox->isEnabled());
    QCOMPARE(page->syllabusLookup->currentValue(), 15);
    QVERIFY(page->topicLookup->count() > 0);
    shoot(QStringLiteral("course_entries_level_drill"));
    // leaving saves the new entry
    QVERIFY(page->canLeave());
    // queryRows joins the columns of a row with a bar, so "1|0" is entry 1 of type 0, a level
    // drill.
    QCOMPARE(queryRows(fx.database(), "select ENTRY_NUM, ENTRY_TYPE from G_COURSE_ENTRY where COURSE_NUM = 1000100"),
             QStringList({"1|0"}));
}

void TestEntriesPage::deletingLastSelectsPreviousOtherKeepsNumber()
{
    addCourse(1000101, 0);
    for (int i = 1; i <= 4; ++i)
        addDisplay(1000101, i);
    open(1000101);
    // Row 3 is entry 4, the last one. Nothing follows it, so the selection moves back to entry 3.
    clickRow(3);
    click(page->btnDeleteEntry);
    QCOMPARE(boxes.first(), QStringLiteral("Are you sure you wish to delete entry #4?\n\nAll results that exist for "
                                           "this entry will be lost if you proceed!"));
    QCOMPARE(page->entryList().size(), 3);
    QCOMPARE(page->currentEntryNumber(), 3);
    // Entry 2 has followers: the old entry 3 moves up and takes number 2. The selected number
    // stays 2, but the text shown is now "Page 3", and the stored rows are renumbered the same
    // way.
    clickRow(1);
    click(page->btnDeleteEntry);
    QCOMPARE(page->currentEntryNumber(), 2);
    QCOMPARE(page->entryDisplayText->toPlainText(), QStringLiteral("Page 3"));
    QCOMPARE(queryRows(fx.database(), "select ENTRY_NUM, DISPLAY_DESC from G_COURSE_ENTRY where COURSE_NUM = 1000101 "
                                      "order by 1"),
             QStringList({"1|Page 1", "2|Page 3"}));
    shoot(QStringLiteral("course_entries_display"));
}

void TestEntriesPage::refusedRowChangeReturnsAfterTenMilliseconds()
{
    addCourse(1000102, 0);
    // A library drill without question rows does not pass the page's check, so leaving it for row
    // 1 must be refused.
    addDrill(1000102, 1, 4, 0, 5, 1);
    addDisplay(1000102, 2);
    open(1000102);
    QCOMPARE(page->currentEntryNumber(), 1);
    QCOMPARE(page->drillParamStack->currentWidget(), page->drillParamLibrary);
    shoot(QStringLiteral("course_entries_library_drill"));
    clickRow(1);
    QCOMPARE(boxes, QStringList({"You must select one or more library questions!"}));
    // The selection returns to the first row shortly after the click and not within it, so the
    // check polls for up to a second instead of comparing at once.
    QTRY_COMPARE_WITH_TIMEOUT(page->entryTree->currentItem(), page->entryTree->topLevelItem(0), 1000);
    QCOMPARE(page->currentEntryNumber(), 1);
}

void TestEntriesPage::movingWithResultsWarns()
{
    addCourse(1000103, 0);
    addDisplay(1000103, 1);
    addDrill(1000103, 2, 0, 201001, 10, 1);
    exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'student')");
    exec("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) values (1, 1000001, 1000103)");
    // The result belongs to entry 2, reached through the user and the course user inserted above
    // it. It is what makes the page treat the course as one with results.
    exec("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM) values "
         "(1, 1, 2, 1)");
    open(1000103);
    clickRow(1);
    QVERIFY(page->entryHasResults->isVisible());
    // results lock the sequence: the buttons are off, and a move says why
    QVERIFY(!page->btnUpEntry->isEnabled());
    // A click on the disabled button would not reach the slot, so the slot is invoked by name to
    // test its own refusal.
    QMetaObject::invokeMethod(page, "on_btnUpEntry_clicked");
    QCOMPARE(boxes, QStringList({"This course already has results stored against it!\n\nYou will need to clear the "
                                 "results before you can change the sequence of entries."}));
    QCOMPARE(queryRows(fx.database(), "select ENTRY_NUM, ENTRY_TYPE from G_COURSE_ENTRY where COURSE_NUM = 1000103 "
                                      "order by 1"),
             QStringList({"1|3", "2|0"}));
    // init deletes courses and course users but not users, so this row is removed by hand.
    exec("delete from G_USER where USER_NUM = 1000001");
}

void TestEntriesPage::suppliedCourseIsReadOnly()
{
    open(710001);
    QVERIFY(page->isReadOnly());
    QCOMPARE(page->entryList().size(), 7);
    for (QToolButton *b : {page->btnInsertEntry, page->btnDeleteEntry, page->btnCopyEntry, page->btnUpEntry,
                           page->btnDownEntry})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // Running an entry changes nothing in the course, so this button stays enabled where the
    // editing buttons are off.
    QVERIFY(page->btnRunEntry->isEnabled());
    QVERIFY(!page->entryTypeTitleGroup->isEnabled());
    QVERIFY(!page->entryParamText->isEnabled());
    // The second entry is a drill, which brings up the drill groups that must be locked too.
    clickRow(1);
    QVERIFY(!page->drillStackThresholdGroup->isEnabled());
    QVERIFY(!page->drillQuestionsGroup->isEnabled());
    QVERIFY(page->canLeave());
    QVERIFY(boxes.isEmpty());
}

void TestEntriesPage::testColumnsSharesAndLibraryRows()
{
    addCourse(1000104, 1);
    // The marks add up to 10 x 1 + 10 x 2 + 5 x 2 = 40, which the summary header shows. The first
    // entry's share is 10 of 40, or 25.00, and the other two have 50.00 and 25.00.
    addDrill(1000104, 1, 0, 201001, 10, 1);
    addDrill(1000104, 2, 0, 202001, 10, 2);
    addDrill(1000104, 3, 4, 0, 5, 2);
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000104, 3, 1, 11)");
    // No plays are stored for the second entry, so its column must read "NA" and not 0.
    exec("update G_COURSE_ENTRY_DRILL set PLAYS = 0 where COURSE_NUM = 1000104 and ENTRY_NUM = 2");
    open(1000104, 24);
    QCOMPARE(page->entryTree->topLevelItem(0)->text(6), QStringLiteral("1"));
    QCOMPARE(page->entryTree->topLevelItem(1)->text(6), QStringLiteral("NA"));
    QCOMPARE(page->helpPath(), QStringLiteral("/admin/test_entries.html"));
    QCOMPARE(page->entryTree->columnCount(), 8);
    QVERIFY(page->isLibraryRow(2));
    QVERIFY(!page->isLibraryRow(0));
    QCOMPARE(page->entryTree->topLevelItem(2)->text(0), QStringLiteral("Library - Drill 3"));
    QCOMPARE(page->entryTree->topLevelItem(0)->text(1), QStringLiteral("Interval Comparison"));
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += page->entryTree->topLevelItem(i)->text(5).toDouble();
    // The shares are read back as texts with two decimals, so their sum may miss 100 by a rounding
    // error.
    QVERIFY(qAbs(sum - 100.0) < 0.05);
    QCOMPARE(page->entryTree->topLevelItem(0)->text(5), QStringLiteral("25.00"));
    QCOMPARE(page->entrySummary->headerItem()->text(4), QStringLiteral("40"));
    QVERIFY(page->entryTypeDisplay->isHidden());
    shoot(QStringLiteral("test_entries"));
    form.reset();
    // no marks at all: the share is 0.00, not a division by nothing
    exec("update G_COURSE_ENTRY_DRILL set MARKS_PER_QUESTION = 0 where COURSE_NUM = 1000104");
    open(1000104, 24);
    QCOMPARE(page->entryTree->topLevelItem(0)->text(5), QStringLiteral("0.00"));
}

void TestEntriesPage::displayToLevelDrillTakesTopicName()
{
    addCourse(1000105, 0);
    addDisplay(1000105, 1);
    open(1000105);
    click(page->entryTypeDrillLevel);
    TCourseEntry *e = page->entryList().at(0);
    QCOMPARE(e->ENTRY_TYPE, int(TCourseEntry::ekLevelDrill));
    QVERIFY(e->drill());
    QCOMPARE(e->drill()->syllabusNum, 15);
    QVERIFY(!page->topicLookup->currentText().isEmpty());
    // The old title "Text 1" is replaced by the topic's name and marked as automatic.
    QCOMPARE(e->title, page->topicLookup->currentText());
    QVERIFY(e->ENTRY_TITLE_IS_AUTO);
}

void TestEntriesPage::syllabusZeroShowsClassSyllabus()
{
    addCourse(1000106, 0);
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000106, 1, 0, 'Lost')");
    // The drill row has no level, so no syllabus can be derived from it and the entry loads with
    // syllabus 0. The lookup shows 15 all the same, while the entry itself keeps 0 for the moment.
    exec("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) values (1000106, 1, 3)");
    open(1000106);
    QCOMPARE(page->syllabusLookup->currentValue(), 15);
    QCOMPARE(page->entryList().at(0)->drill()->syllabusNum, 0);
    // the first store puts the shown syllabus into the entry
    page->questions->setValue(4);
    QCOMPARE(page->entryList().at(0)->drill()->syllabusNum, 15);
}

void TestEntriesPage::unlimitedHidesAlertAndWarning()
{
    addCourse(1000107, 0);
    addDrill(1000107, 1, 0, 201001, 10, 1);
    // The warning time of 600 seconds is deliberately longer than the limit of 300. It loads as it
    // is, and the first store brings it down to 300.
    exec("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 300, TIMER_ALERT_TYPE = 1, WARNING_TIME_SECS = 600 where "
         "COURSE_NUM = 1000107");
    open(1000107);
    QVERIFY(page->alertTypeEntry->isVisible());
    QVERIFY(page->warningTimeEntry->isVisible());
    // one sentence a line in the level description's tool tip
    QCOMPARE(page->levelDescription->toolTip(),
             QStringLiteral("Two rising intervals from the same note: a major 3rd and a perfect 5th.\nWhich was "
                            "larger?"));
    page->questions->setValue(9); // a store cuts the warning to the limit
    QCOMPARE(page->entryList().at(0)->WARNING_TIME_SECS, 300);
    // A time limit of 0 means unlimited, and without a limit there is no end to alert to or warn
    // about.
    page->timeLimitEntry->setCurrentValueOrFirst(0);
    QVERIFY(!page->alertTypeEntry->isVisible());
    QVERIFY(!page->warningTimeEntry->isVisible());
    QCOMPARE(page->entryList().at(0)->TIME_LIMIT_SECS, 0);
}

void TestEntriesPage::playsWithoutReplaysShowNA()
{
    // Topic 201 loses both replay counts. The session keeps its topics in memory, so they must be
    // reloaded before the page can see the change.
    exec("update G_TOPICS set REPLAYS = 0, REPLAYS_2 = 0 where TOPIC_NUM = 201");
    QVERIFY(session->reloadTopics());
    addCourse(1000108, 0);
    addDrill(1000108, 1, 0, 201001, 10, 1);
    addDrill(1000108, 2, 4, 0, 10, 1);
    open(1000108);
    QVERIFY(!page->plays->isEnabled());
    QCOMPARE(page->plays->text(), QStringLiteral("NA"));
    // Changing another field forces a store while the plays field reads "NA"; the entry must then
    // hold 0 plays.
    page->questions->setValue(8);
    QCOMPARE(page->entryList().at(0)->drill()->PLAYS, 0);
    exec("update G_TOPICS set REPLAYS = 1 where TOPIC_NUM = 201");
    QVERIFY(session->reloadTopics());
    page->entryList().at(1)->drill()->questions = {1};
    clickRow(1);
    QVERIFY(page->plays->isEnabled());
    QVERIFY(!page->plays2->isEnabled());
    QCOMPARE(page->plays2->text(), QStringLiteral("NA"));
}

void TestEntriesPage::randomOrderTexts_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("label");
    // Asking for as many questions as were chosen uses each one, so a choice about their order
    // makes sense and the box shows. Fewer means a draw without duplicates, and more may repeat
    // some. One of one has no order to choose, and with none chosen the label tells the user to
    // select some. An empty label text stands for a hidden label.
    QTest::newRow("10 of 10") << 10 << 10 << true << "";
    QTest::newRow("5 of 10") << 5 << 10 << false << "Library questions will be selected randomly without duplicates.";
    QTest::newRow("12 of 10") << 12 << 10 << false
                              << "Library questions will be selected randomly, possibly with duplicates.";
    QTest::newRow("1 of 1") << 1 << 1 << false << "";
    QTest::newRow("5 of none") << 5 << 0 << false
                               << "No library questions chosen yet: choose one or more with \"Select Questions\".";
}

void TestEntriesPage::randomOrderTexts()
{
    QFETCH(int, asked);
    QFETCH(int, chosen);
    addCourse(1000109, 0);
    addDrill(1000109, 1, 4, 0, asked, 1);
    // Sequence numbers run from 1 and question numbers from 41, so ten chosen questions are 41 to
    // 50. With 0 chosen, no row is inserted.
    for (int i = 1; i <= chosen; ++i)
        exec(QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (1000109, 1, %1, %2)").arg(i).arg(40 + i));
    open(1000109);
    QTEST(page->contentQuestionsRandom->isVisible(), "box");
    QFETCH(QString, label);
    // A hidden label counts as an empty text, so whatever it still holds does not matter.
    QCOMPARE(page->labelRandomQuestions->isVisible() ? page->labelRandomQuestions->text() : QString(), label);
    QCOMPARE(page->libraryQuestions->topLevelItemCount(), chosen);
}

void TestEntriesPage::questionsLandOnTheEntryThatAsked()
{
    addCourse(1000110, 0);
    addDrill(1000110, 1, 4, 0, 2, 1);
    addDrill(1000110, 2, 4, 0, 2, 1);
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000110, 1, 1, 7)");
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000110, 2, 1, 8)");
    open(1000110);
    // The chooser opens for entry 1 and must be given that entry's question 7 as its preselection.
    click(page->btnSelectQuestions);
    QCOMPARE(chooserCalls, QList<QList<int>>({{7}}));
    clickRow(1);
    QCOMPARE(page->currentEntryNumber(), 2);
    // The answer arrives while entry 2 is selected. It must go to entry 1, which asked for it, and
    // leave question 8 of entry 2 alone.
    chooserDone({7, 9});
    QCOMPARE(page->entryList().at(0)->drill()->questions, QList<int>({7, 9}));
    QCOMPARE(page->entryList().at(1)->drill()->questions, QList<int>({8}));
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), "select ENTRY_NUM, QUESTION_SEQ_NUM, QUESTION_NUM from G_COURSE_ENTRY_QUESTION "
                                      "where COURSE_NUM = 1000110 order by 1, 2"),
             QStringList({"1|1|7", "1|2|9", "2|1|8"}));
}

void TestEntriesPage::runEmitsCourseAndEntry()
{
    addCourse(1000111, 0);
    addDisplay(1000111, 1);
    addDrill(1000111, 2, 0, 201001, 10, 1);
    open(1000111);
    QSignalSpy spy(page, &TAdminPage::showAdmin);
    clickRow(1);
    click(page->btnRunEntry);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 48);
    // Row 1 is entry 2: the course number goes into the upper 32 bits and the entry into the lower
    // ones. Form 48 takes the value apart again to start the drill.
    QCOMPARE(spy.at(0).at(1).toULongLong(), (qulonglong(1000111) << 32) | 2u);
    QCOMPARE(spy.at(0).at(2).toInt(), 0);
}

void TestEntriesPage::platformTopicsAndLibrary()
{
    addCourse(1000112, 1);
    // The course is aimed at the platform, and the settings below put the program into a platform
    // session that offers topic 202 and no library.
    exec("update G_COURSE set TARGET_PLATFORM = 1 where COURSE_NUM = 1000112");
    addDrill(1000112, 1, 0, 201001, 10, 1);
    addDrill(1000112, 2, 0, 202001, 10, 1);
    addDrill(1000112, 3, 4, 0, 5, 1);
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000112, 3, 1, 11)");
    // a level the syllabus no longer holds
    addDrill(1000112, 4, 0, 202999, 10, 1);
    TProgramSettings *settings = programSettings();
    settings->databaseCloud = settings->cloudSessionActive = settings->ltiLaunched = true;
    settings->browserLibrary = false;
    settings->browserTopics = {202};
    open(1000112, 24);
    // Topic 201 is not among the offered ones, so its name gets a star. Topic 202 is offered and
    // stays plain, and the library row says that it is not allowed.
    QCOMPARE(page->entryTree->topLevelItem(0)->text(1), QStringLiteral("* Interval Comparison"));
    QCOMPARE(page->entryTree->topLevelItem(1)->text(1), QStringLiteral("Interval Recognition"));
    QCOMPARE(page->entryTree->topLevelItem(2)->text(0), QStringLiteral("Library - Drill 3"));
    QCOMPARE(page->entryTree->topLevelItem(2)->text(1), QStringLiteral("* Not allowed on platform"));
    QCOMPARE(page->entryTree->topLevelItem(3)->text(2), QStringLiteral("< NEW ENTRY >"));
    QVERIFY(page->platformTopicMissing->isVisible());
    QVERIFY(!page->entryTypeDrillLibrary->isEnabled());
    QVERIFY(!page->drillTimeLimitGroup->isEnabled());
    clickRow(1);
    QVERIFY(!page->platformTopicMissing->isVisible());
    // only the platform's topics are offered
    QCOMPARE(page->topicLookup->count(), 1);
    QCOMPARE(page->topicLookup->currentValue(), 202);
    // The settings are shared by the whole program and cleanup does not touch them, so the test
    // takes its changes back itself.
    settings->databaseCloud = settings->cloudSessionActive = settings->ltiLaunched = false;
    settings->browserTopics.clear();
}

void TestEntriesPage::copySavesAtOnce()
{
    addCourse(1000114, 0);
    addDrill(1000114, 1, 4, 0, 3, 1);
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000114, 1, 1, 5)");
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000114, 1, 2, 6)");
    open(1000114);
    click(page->btnCopyEntry);
    QCOMPARE(page->entryList().size(), 2);
    QCOMPARE(page->currentEntryNumber(), 2);
    QCOMPARE(QApplication::focusWidget(), page->entryTitle);
    // The rows are read without calling canLeave first, so it was the copy button that wrote them.
    // The copy has question rows of its own under entry 2.
    QCOMPARE(queryRows(fx.database(), "select ENTRY_NUM, QUESTION_SEQ_NUM, QUESTION_NUM from G_COURSE_ENTRY_QUESTION "
                                      "where COURSE_NUM = 1000114 order by 1, 2"),
             QStringList({"1|1|5", "1|2|6", "2|1|5", "2|2|6"}));
}

void TestEntriesPage::failedDeleteKeepsTheEdits()
{
    addCourse(1000115, 0);
    addDisplay(1000115, 1);
    addDrill(1000115, 2, 4, 0, 2, 1);
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000115, 2, 1, 5)");
    // The exception must exist before the trigger that raises it, and for the same reason the
    // trigger is dropped first further down. The course number in the trigger leaves deletes in
    // other courses working.
    exec("create exception E_KEEP_ENTRY 'entries of this course stay'");
    exec("create trigger T_KEEP_ENTRY for G_COURSE_ENTRY before delete as begin if (old.COURSE_NUM = 1000115) then "
         "exception E_KEEP_ENTRY; end");
    open(1000115);
    clickRow(1);
    click(page->btnSelectQuestions);
    chooserDone({5, 6});
    QVERIFY(page->entryList().at(1)->isModified());
    click(page->btnDeleteEntry);
    // The first box is the confirmation, answered Yes by the hook, and the second reports the
    // refused delete.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1), QStringLiteral("Unable to delete entry."));
    QCOMPARE(page->entryList().size(), 2);
    // the chosen questions were not thrown away with the failed delete
    QVERIFY(page->entryList().at(1)->isModified());
    exec("drop trigger T_KEEP_ENTRY");
    exec("drop exception E_KEEP_ENTRY");
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), "select QUESTION_NUM from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000115 "
                                      "order by QUESTION_SEQ_NUM"),
             QStringList({"5", "6"}));
}

void TestEntriesPage::failedSaveKeepsChosenQuestions()
{
    addCourse(1000116, 0);
    addDrill(1000116, 1, 4, 0, 2, 1);
    addDisplay(1000116, 2);
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000116, 1, 1, 5)");
    exec("create exception E_KEEP_TEXT 'this text stays'");
    // The trigger refuses the update of entry 2 alone. Entry 1 with its new questions can
    // therefore be written before the save fails and is rolled back.
    exec("create trigger T_KEEP_TEXT for G_COURSE_ENTRY before update as begin if (old.COURSE_NUM = 1000116 and "
         "old.ENTRY_NUM = 2) then exception E_KEEP_TEXT; end");
    open(1000116);
    click(page->btnSelectQuestions);
    chooserDone({5, 6});
    TCourseEntry *text = page->entryList().at(1);
    // The entry is changed directly and not through the widgets, so it must also be marked as
    // modified or the save would pass it over.
    text->DISPLAY_DESC = QStringLiteral("Changed elsewhere");
    text->modified = true;
    QVERIFY(!page->canLeave());
    QCOMPARE(boxes, QStringList({"We couldn't save entry details."}));
    exec("drop trigger T_KEEP_TEXT");
    exec("drop exception E_KEEP_TEXT");
    // the retry writes the questions the rolled-back save had written
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), "select QUESTION_NUM from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000116 "
                                      "order by QUESTION_SEQ_NUM"),
             QStringList({"5", "6"}));
}

void TestEntriesPage::refusedSaveIsSavedLater()
{
    // A refused save (on the cloud it arrives with the commit) leaves the
    // entries pending, the drill part a kind change dropped included.
    session->mainDatabase() = connections.useFetched();
    addCourse(1000117, 0);
    addDrill(1000117, 1, 4, 0, 2, 1);
    addDisplay(1000117, 2);
    exec("insert into G_COURSE_ENTRY_QUESTION values (1000117, 1, 1, 5)");
    open(1000117);
    QVERIFY(setRefusal(fx.database(), true));
    // Turning the library drill into a text drops its drill part, so the next save has to delete
    // the stored drill and question rows too.
    click(page->entryTypeDisplay);
    TCourseEntry *text = page->entryList().at(1);
    text->DISPLAY_DESC = QStringLiteral("Read this first");
    text->modified = true;
    // Counted after the click, because the change of kind may raise a box of its own; the checks
    // below then count just those of the failed saves.
    const int asked = boxes.size();
    QVERIFY(!page->canLeave());
    QCOMPARE(boxes.size(), asked + 1);
    QVERIFY2(boxes.last().startsWith(QLatin1String("We couldn't")), qPrintable(boxes.last()));
    // The second attempt must fail in the same way. If the first had cleared the pending changes,
    // this one would have nothing to save and would succeed.
    QVERIFY(!page->canLeave());
    QCOMPARE(boxes.size(), asked + 2);
    // The drill row is still stored, so the refused saves have deleted nothing.
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_COURSE_ENTRY_DRILL where COURSE_NUM = 1000117"),
             QStringList({"1"}));

    QVERIFY(setRefusal(fx.database(), false));
    // With the refusal lifted, the same pending changes go through: both entries are of type 3,
    // the new text is stored, and the drill row and its question are gone.
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), "select ENTRY_TYPE from G_COURSE_ENTRY where COURSE_NUM = 1000117 order by "
                                      "ENTRY_NUM"),
             QStringList({"3", "3"}));
    QCOMPARE(queryRows(fx.database(), "select DISPLAY_DESC from G_COURSE_ENTRY where COURSE_NUM = 1000117 and "
                                      "ENTRY_NUM = 2"),
             QStringList({"Read this first"}));
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_COURSE_ENTRY_DRILL where COURSE_NUM = 1000117"),
             QStringList({"0"}));
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_COURSE_ENTRY_QUESTION where COURSE_NUM = 1000117"),
             QStringList({"0"}));
}

void TestEntriesPage::lessonAndTestEntryPages()
{
    addCourse(1000113, 0);
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, LESSON_NUM) values "
         "(1000113, 1, 1, 'Lesson', 3)");
    // Type 2 refers to another course of the test kind, here 710004. TEST_PASS_REQUIRED is 1,
    // which is why the pass percentage is enabled below while the maximum of attempts is not.
    exec("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM, TEST_PASS_REQUIRED) "
         "values (1000113, 2, 2, 'First-Year Aural Test', 710004, 1)");
    open(1000113);
    QCOMPARE(page->entryParamsStack->currentWidget(), page->entryParamLesson);
    shoot(QStringLiteral("course_entries_lesson"));
    clickRow(1);
    QCOMPARE(page->entryParamsStack->currentWidget(), page->entryParamTest);
    QCOMPARE(page->entryTestLookup->currentValue(), 710004);
    QCOMPARE(page->labelTestTimeLimit->text(), QStringLiteral("Test time limit: Whole test 20 minutes"));
    QVERIFY(page->entryTestPassPercentage->isEnabled());
    QVERIFY(!page->entryTestMaxAttempts->isEnabled());
    QVERIFY(!page->btnRunEntry->isEnabled());
    // the test entry's long option texts show whole
    QCoreApplication::processEvents();
    const QStringList clipped = clippedTexts(page->entryParamTest);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    shoot(QStringLiteral("course_entries_test"));
}

void TestEntriesPage::unknownCourseOpensEmpty()
{
    // No course has this number. The form must still open, with no course and no entries, and can
    // be left because nothing is waiting to be saved.
    open(1000999);
    QVERIFY(!page->course());
    QVERIFY(static_cast<TAdminFormGeneric *>(form.data())->captionLabel()->text().isEmpty()
            || !static_cast<TAdminFormGeneric *>(form.data())->captionLabel()->text().startsWith("Entries - "));
    QCOMPARE(page->entryList().size(), 0);
    QVERIFY(page->canLeave());
}

// A reload of the session's syllabi replaces every level record: the level
// drill shown takes its levels from the new records.
void TestEntriesPage::reloadedSyllabiRefreshTheLevels()
{
    addCourse(1000120, 0);
    addDrill(1000120, 1, 0, 201001, 10, 1);
    open(1000120);
    QVERIFY(page->levelDescription->toPlainText().startsWith(QLatin1String("Two rising intervals")));
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DESC from G_LEVEL where LEVEL_DEF_NUM = 201001") && q.next());
    // The original description is kept so that the shared level row can be restored.
    const QString stored = q.value(0).toString();
    exec("update G_LEVEL set LEVEL_DESC = 'Fresh words.' where LEVEL_DEF_NUM = 201001");
    // The result is stored and checked after the next statement. A QVERIFY here would leave the
    // test before the description is restored.
    const bool reloaded = session->reloadSyllabi(true);
    // Apostrophes are doubled because the text goes into the statement as a quoted SQL literal.
    exec(QStringLiteral("update G_LEVEL set LEVEL_DESC = '%1' where LEVEL_DEF_NUM = 201001")
             .arg(QString(stored).replace(QLatin1Char('\''), QLatin1String("''"))));
    QVERIFY(reloaded);
    QCOMPARE(page->levelDescription->toPlainText(), QStringLiteral("Fresh words."));
    // A store after the reload must still find level 201001 among the new records.
    page->questions->setValue(9);
    QCOMPARE(page->entryList().at(0)->drill()->LEVEL_DEF_NUM, 201001);
    // Reloads once more so that the session holds the restored text for the tests that follow.
    QVERIFY(session->reloadSyllabi(true));
}

// A syllabus changed under an entry whose title is automatic: the topic the
// new syllabus shows first is the entry's topic, and its name the title that
// is stored and that students read.
void TestEntriesPage::autoTitleFollowsTheFinalTopic()
{
    session->mainDatabase() = connections.useFetched();
    // Removes the rows that refer to the syllabus before the syllabus itself. It also runs at the
    // start, because an earlier row of this test that failed would have left them behind.
    auto dropSyllabus = [this] {
        exec("delete from G_LEVEL where SYLLABUS_NUM = 1000122");
        exec("delete from G_SYLLABUS_COUNTRY where SYLLABUS_NUM = 1000122");
        exec("delete from G_SYLLABUS where SYLLABUS_NUM = 1000122");
    };
    dropSyllabus();
    exec("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM, SORT_KEY) values (1000122, "
         "'Recognition Only', 1, '9999')");
    // Adds one row for each country, so the syllabus is not tied to a single one.
    exec("insert into G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY) select 1000122, ISO from G_COUNTRY");
    // Creates levels 1000122001 and 1000122002, both of topic 202. The entry starts on topic 201,
    // which this syllabus lacks, so changing the syllabus forces a change of topic.
    for (int i = 1; i <= 2; ++i)
        exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, "
                            "LEVEL_DESC, TEST_ONLY, USE_CONTENT_PERCENTAGE, IS_DEPRECATED) values (%1, 1000122, 202, "
                            "%2, 'Step %2', 'Name the interval.', 0, 0, 0)")
                 .arg(1000122000 + i)
                 .arg(i));
    QVERIFY(session->reloadSyllabi(true));
    addCourse(1000121, 0);
    addDrill(1000121, 1, 0, 201001, 10, 1);
    // Replaces the "Drill 1" written by addDrill with the name of topic 201, the topic the entry
    // starts on.
    exec("update G_COURSE_ENTRY set ENTRY_TITLE = 'Interval Comparison' where COURSE_NUM = 1000121");
    open(1000121);
    QCOMPARE(page->topicLookup->currentValue(), 201);
    page->syllabusLookup->setCurrentIndex(page->syllabusLookup->findData(1000122));
    QCOMPARE(page->topicLookup->currentValue(), 202);
    QCOMPARE(page->entryTitle->text(), QStringLiteral("Interval Recognition"));
    // Takes the second level, so the stored number shows that this choice was saved and not simply
    // the first level of the new syllabus.
    page->levelLookup->setCurrentIndex(page->levelLookup->findData(1000122002));
    QVERIFY(page->canLeave());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    // The rows are read now but compared at the very end, so a difference cannot keep the syllabus
    // from being removed.
    const QStringList stored = queryRows(fx.database(), "select e.ENTRY_TITLE, e.ENTRY_TITLE_IS_AUTO, d.LEVEL_DEF_NUM "
                                                        "from G_COURSE_ENTRY e join G_COURSE_ENTRY_DRILL d on "
                                                        "d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM "
                                                        "where e.COURSE_NUM = 1000121");
    // The form is closed before the syllabus it shows is deleted and the session's syllabi are
    // reloaded.
    form.reset();
    dropSyllabus();
    QVERIFY(session->reloadSyllabi(true));
    QCOMPARE(stored, QStringList({"Interval Recognition|1|1000122002"}));
}

QTEST_MAIN(TestEntriesPage)
#include "tst_entriespage.moc"
