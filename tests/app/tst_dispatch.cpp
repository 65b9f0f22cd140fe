/*
 * Drives TFormDispatch through adminFormShow(id, page, number) and checks what a user would
 * notice: the message boxes, the stack of open forms, and whether the main pages are enabled.
 * Requests end in registered fixture forms, in special forms, in fake runners made by factories,
 * or in window hooks that only record their calls. Each test starts from a new dispatch and pages
 * built by makeDispatch, while the message box hook, the registered forms and the special form
 * table are shared by the whole run. Runners and closed forms may go away later than the call that
 * ends them, so several checks run the event loop first.
 */
#include <QtTest>

#include <QStackedWidget>

#include "admin/adminaccess.h"
#include "admin/adminpage.h"
#include "admin/adminregistry.h"
#include "session/appsession.h"
#include "app/dispatch.h"
#include "app/activitytoolbar.h"
#include "app/mainpages.h"
#include "runners/activityrunners.h"
#include "settings/programsettings.h"
#include "widgets/forms.h"

namespace {

// The smallest concrete form the dispatch can open. Qt::Window makes it a window of its own even
// with a parent, so it can be visible while m_window, which the tests don't show, stays hidden.
class TFixtureForm : public TAdminForm
{
    Q_OBJECT
public:
    TFixtureForm(int id, TAppSession *session, QWidget *parent) : TAdminForm(id, session, parent, Qt::Window) {}
    void retranslateUi() override {}
};

// The form number is a template argument, so one class serves several ids, and the same number
// reaches both the registry and the form it creates.
template <int Id>
class TFixtureRegistration : public TRegisteredAdmin
{
public:
    TFixtureRegistration() : TRegisteredAdmin(Id) {}
    TAdminForm *create(int showPage, TAppSession *session, QWidget *parent, int) override
    {
        // Kept so that a test can see the page value as it arrives here, after it has been
        // narrowed to int.
        lastShowPage = showPage;
        return new TFixtureForm(Id, session, parent);
    }
    // -1 means create() has not run yet. The objects are global and init() does not reset this, so
    // a later test can find the value an earlier one left.
    int lastShowPage = -1;
};

// Constructed before main(), so these forms can be found when the first test runs. The ids 13 and
// 22 must stay unregistered: tests use them to get the "Unexpected form number" box.
TFixtureRegistration<11> g_security;
TFixtureRegistration<26> g_people;
TFixtureRegistration<12> g_network;

} // namespace

// Qt Test calls initTestCase() once and init() before each test and each data row. A slot whose
// name ends in _data fills the table for the test of the same name, so the two must be renamed
// together.
class TestDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ownIdsWithoutRecordDoNothing();
    void unknownIdIsReported();
    void stackedForms();
    void logInAgain_data();
    void logInAgain();
    void failedPractiseStart();
    void practiseRunsUntilFinished();
    void failedSingleDrillStart();
    void singleDrillFailureShownOnce_data();
    void singleDrillFailureShownOnce();
    void accessRule_data();
    void accessRule();
    void specialForms();
    void courseAndTestStarts_data();
    void courseAndTestStarts();
    void failedRunStart_data();
    void failedRunStart();
    void newStartEndsTheHeldRun();
    void closeAfterTask_data();
    void closeAfterTask();

private:
    void makeDispatch(int userLevel);

    // Members are destroyed in reverse order, so the dispatch goes before the pages, window and
    // session it was given as plain pointers. Keep m_dispatch declared after them.
    TAppSession m_session;
    QWidget m_window;
    std::unique_ptr<TMainPages> m_pages;
    std::unique_ptr<TFormDispatch> m_dispatch;
    // One entry per box as "title: text". A box with an empty title is therefore recorded with a
    // leading ": ".
    QStringList m_boxes;
    // Form ids in the order the loadInformation hook received them; m_own does the same for
    // handleOwnId.
    QList<int> m_loaded;
    QList<int> m_own;
    int m_logins = 0;
    // The answer the login hook gives; a test sets it before closing the form.
    bool m_loginOk = true;
    bool m_closed = false;
};

void TestDispatch::initTestCase()
{
    // Without the hook a failing request would wait for a user to press a button. Answering Ok at
    // once lets the tests run unattended, and the recorded text lets them check which box came up.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        m_boxes << box.title + QStringLiteral(": ") + box.text;
        return QMessageBox::Ok;
    });
}

// Clears the records as well as the dispatch, so that exact comparisons such as m_boxes against a
// one-entry list see only what the current row caused.
void TestDispatch::init()
{
    m_boxes.clear();
    m_loaded.clear();
    m_own.clear();
    m_logins = 0;
    m_loginOk = true;
    m_closed = false;
    makeDispatch(2);
}

// Also called from tests that need another user level; it then replaces the dispatch that init()
// built.
void TestDispatch::makeDispatch(int userLevel)
{
    // The old dispatch holds a pointer to the old pages, so it has to go before m_pages.reset()
    // deletes them.
    m_dispatch.reset();
    m_pages.reset(new TMainPages(&m_session));
    m_pages->setNavigationEnabled(true);
    m_dispatch.reset(new TFormDispatch(&m_session, &m_window, m_pages.get()));
    TFormDispatch::TWindowHooks hooks;
    // userLevel < 0: security level 0, where everyone may use everything.
    hooks.mayUse = [userLevel](int id, qulonglong page) {
        // A user at level 1 gets a page whose rule has level 0 or 1 and is refused at level 2.
        return userLevel < 0 || adminAccessRule(id, page).level <= userLevel;
    };
    hooks.loadInformation = [this](int id) { m_loaded << id; return true; };
    hooks.login = [this] { ++m_logins; return m_loginOk; };
    hooks.closeWindow = [this] { m_closed = true; };
    hooks.handleOwnId = [this](int id, qulonglong, int) { m_own << id; };
    m_dispatch->setHooks(hooks);
}

// The ids 77, 73 and 74 with a last argument of 0, and 71 with zeros throughout, must end without
// a hook call, a box or a form, whatever the page value is.
void TestDispatch::ownIdsWithoutRecordDoNothing()
{
    m_dispatch->adminFormShow(77, 0, 0);
    m_dispatch->adminFormShow(77, 5, 0);
    m_dispatch->adminFormShow(73, 4, 0);
    m_dispatch->adminFormShow(74, 4, 0);
    m_dispatch->adminFormShow(71, 0, 0);
    QVERIFY(m_own.isEmpty());
    // The contrast to the calls above: 72 needs no number and is handed to the window even with
    // zeros.
    m_dispatch->adminFormShow(72, 0, 0);
    QCOMPARE(m_own, QList<int>({72}));
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(m_dispatch->formStack().isEmpty());
}

// Id 13 is not registered, and page 3 is not a special pair, so the request ends in a box and must
// leave the pages usable.
void TestDispatch::unknownIdIsReported()
{
    m_dispatch->adminFormShow(13, 3, 1);
    QCOMPARE(m_boxes, QStringList({"Administration function: adminShow: Unexpected form number 13"}));
    QVERIFY(m_dispatch->formStack().isEmpty());
    QVERIFY(m_pages->pageStack()->isEnabled());

    // Show-page values are compared whole and passed on as their low 32 bits.
    m_dispatch->adminFormShow(12, (qulonglong(1) << 32) | 7, 0);
    // The page value sent is 4294967303, and its low 32 bits are 7. The qulonglong cast in the
    // call is needed because shifting an int by 32 bits is undefined.
    QCOMPARE(g_network.lastShowPage, 7);
}

// Follows two forms through opening and closing: the pages stay disabled until the last one has
// closed, not just the top one.
void TestDispatch::stackedForms()
{
    m_dispatch->adminFormShow(26, 0, 0);
    QCOMPARE(m_dispatch->formStack().size(), 1);
    TAdminForm *first = m_dispatch->topForm();
    QVERIFY(!m_pages->pageStack()->isEnabled());

    // Asks for the second form through the first form's own signal, so this also checks that the
    // dispatch connected itself to the form it opened.
    emit first->showAdmin(11, 0, 0);
    QCOMPARE(m_dispatch->formStack().size(), 2);
    TAdminForm *second = m_dispatch->topForm();
    QVERIFY(first->isHidden());
    QVERIFY(second->isVisible());

    // A QPointer turns null when its object is deleted, so it can be tested after close() where a
    // plain pointer could dangle.
    QPointer<TAdminForm> gone(second);
    second->close();
    QCOMPARE(m_dispatch->formStack().size(), 1);
    QVERIFY(first->isVisible());
    QVERIFY(!m_pages->pageStack()->isEnabled());
    // Information is loaded when a form closes, not when it opens: 11 is listed now, and 26
    // follows only once the first form closes.
    QCOMPARE(m_loaded, QList<int>({11}));
    // The closed form may still exist when close() returns; this runs the event loop so that a
    // deferred deletion can happen.
    QTest::qWait(1);
    QVERIFY(gone.isNull());

    first->close();
    QVERIFY(m_dispatch->formStack().isEmpty());
    QVERIFY(m_pages->pageStack()->isEnabled());
    QCOMPARE(m_loaded, QList<int>({11, 26}));
}

void TestDispatch::logInAgain_data()
{
    QTest::addColumn<bool>("loginOk");
    QTest::newRow("login succeeds") << true;
    QTest::newRow("login fails") << false;
}

// Closing a form marked for a new login calls the login hook once and skips loadInformation. If
// the login fails, the window is closed as well.
void TestDispatch::logInAgain()
{
    QFETCH(bool, loginOk);
    m_loginOk = loginOk;
    m_dispatch->adminFormShow(11, 0, 0);
    m_dispatch->topForm()->setLogInAgain(true);
    m_dispatch->topForm()->close();
    QCOMPARE(m_logins, 1);
    QVERIFY(m_loaded.isEmpty());
    QCOMPARE(m_closed, !loginOk);
}

void TestDispatch::accessRule_data()
{
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("dispatched");
    // The columns are user level, form id and whether the form opens: level 0 is refused form 11.
    QTest::newRow("student, security form") << 0 << 11 << false;
    QTest::newRow("student, people page") << 0 << 26 << false;
    QTest::newRow("teacher, people page") << 1 << 26 << true;
    // the settings page offers teachers the school's forms; the scoring form is the administrators'
    QTest::newRow("teacher, security form") << 1 << 11 << true;
    // Form 14 is not among the fixture registrations, yet the expected box is the access one and
    // not "Unexpected form number". The row thus also shows that access is checked before the
    // registry lookup.
    QTest::newRow("teacher, scoring form") << 1 << 14 << false;
    QTest::newRow("open security, student") << -1 << 11 << true;
}

// A refusal must show exactly one box, open no form and leave the pages enabled; an allowed
// request must open one form without a box.
void TestDispatch::accessRule()
{
    QFETCH(int, userLevel);
    QFETCH(int, id);
    QFETCH(bool, dispatched);
    makeDispatch(userLevel);
    m_dispatch->adminFormShow(id, 0, 0);
    QCOMPARE(m_dispatch->formStack().size(), dispatched ? 1 : 0);
    if (dispatched) {
        QVERIFY(m_boxes.isEmpty());
        m_dispatch->topForm()->close();
    } else {
        QCOMPARE(m_boxes, QStringList({"Administration function: This function is currently unavailable - "
                                       "check with your administrator"}));
        QVERIFY(m_pages->pageStack()->isEnabled());
    }
}

namespace {
// A practice runner whose start succeeds or fails as the constructor is told. It never ends by
// itself, so a test decides when the practice is over by calling taskFinished().
class TFakePractise : public IPractiseRunner
{
public:
    explicit TFakePractise(bool ok) : m_ok(ok) {}
    TTaskResult taskResult() const override { return m_result; }
    bool createLevelChoose(int syllabusNum, int topicNum) override
    {
        // The numbers are stored before the failure check, so topicNum() still answers correctly
        // after a failed start. The dispatch needs that to announce which topic ended.
        m_topic = topicNum;
        m_syllabus = syllabusNum;
        if (!m_ok)
            m_result.set(QStringLiteral("No levels"), TTaskResult::etGeneralError);
        return m_ok;
    }
    int topicNum() const override { return m_topic; }
    bool m_ok;
    int m_topic = 0;
    int m_syllabus = 0;
    TTaskResult m_result;
};
}

void TestDispatch::failedPractiseStart()
{
    // Pairs of activity type and key, as the activityEnded hook receives them.
    QList<QPair<int, int>> ended;
    TFormDispatch::TWindowHooks hooks;
    hooks.activityEnded = [&ended](int type, int key) { ended << qMakePair(type, key); };
    m_dispatch->setHooks(hooks);
    m_dispatch->setPractiseRunnerFactory([](const TActivityRunnerContext &) {
        return std::unique_ptr<IPractiseRunner>(new TFakePractise(false));
    });
    // For id 77 the page value 15 arrives as the syllabus number and the last argument 9 as the
    // topic number.
    m_dispatch->adminFormShow(77, 15, 9);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(QStringLiteral("Start practice")));
    QVERIFY(!m_dispatch->practiseRunner());
    QVERIFY(m_pages->pageStack()->isEnabled());
    // A failed start is still announced as ended: type 1 for practice, with the topic number 9 as
    // key.
    QCOMPARE(ended, (QList<QPair<int, int>>{qMakePair(1, 9)}));

    // Without any runner the start fails the same way.
    m_boxes.clear();
    m_dispatch->setPractiseRunnerFactory(nullptr);
    m_dispatch->adminFormShow(77, 15, 9);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_pages->pageStack()->isEnabled());
}

void TestDispatch::practiseRunsUntilFinished()
{
    // Only observes the runner; the unique_ptr returned by the factory owns it. Don't use it once
    // taskFinished() has been called and events have run.
    TFakePractise *made = nullptr;
    QWidget *bar = nullptr;
    m_dispatch->setPractiseRunnerFactory([&made, &bar](const TActivityRunnerContext &context) {
        Q_ASSERT(context.pageStack);
        bar = context.activityToolBar;
        made = new TFakePractise(true);
        return std::unique_ptr<IPractiseRunner>(made);
    });
    m_dispatch->adminFormShow(77, 15, 9);
    QVERIFY(m_boxes.isEmpty());
    // The runner drives the pages' own activity tool bar.
    QVERIFY(bar);
    // The cast gives both arguments the same type, which the QCOMPARE template needs.
    QCOMPARE(bar, static_cast<QWidget *>(m_pages->activityToolBar()));
    QCOMPARE(made->m_syllabus, 15);
    QCOMPARE(made->m_topic, 9);
    QVERIFY(!m_pages->pageStack()->isEnabled());
    made->showActivityToolBar();
    QVERIFY(m_pages->activityToolBarShown());
    made->taskFinished();
    // The runner may be released only after control returns to the event loop, so this polls
    // instead of checking once.
    QTRY_VERIFY(!m_dispatch->practiseRunner());
    QVERIFY(m_pages->pageStack()->isEnabled());
    // Nobody asked the runner to hide the tool bar; ending the practice has to do it.
    QVERIFY(!m_pages->activityToolBarShown());
}

// No drill runner factory is set, so both starts fail. The first must return to the open form,
// which keeps the pages disabled; the second has no form to return to and must enable the pages.
void TestDispatch::failedSingleDrillStart()
{
    m_dispatch->adminFormShow(26, 0, 0);
    TAdminForm *form = m_dispatch->topForm();
    m_dispatch->adminFormShow(48, 0, 5);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(!m_dispatch->singleDrillRunner());
    QVERIFY(form->isVisible());
    QVERIFY(!m_pages->pageStack()->isEnabled());
    form->close();
    m_boxes.clear();
    m_dispatch->adminFormShow(48, 0, 5);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_pages->pageStack()->isEnabled());
}

namespace {
// A drill that fails its start: before the first question (it says nothing
// and returns false) or at its media or first question (it shows its own box
// and ends itself, as the single drill runner does).
class TFailingDrill : public ISingleDrillRunner
{
public:
    explicit TFailingDrill(bool reportsItself) : m_reportsItself(reportsItself) {}
    bool startQuestion(int) override
    {
        // Set before the box is shown, because the box takes its details from this result.
        m_result.set(QStringLiteral("No content for question 5"), TTaskResult::etGeneralError);
        if (m_reportsItself) {
            showErrorBox(nullptr, QString(), QStringLiteral("Error fetching content"), m_result);
            // Ends the task while the caller is still inside startQuestion(), so the dispatch must
            // keep the runner alive until this call has returned.
            taskFinished();
        }
        return false;
    }
    TTaskResult taskResult() const override { return m_result; }

private:
    bool m_reportsItself;
    TTaskResult m_result;
};
}

void TestDispatch::singleDrillFailureShownOnce_data()
{
    QTest::addColumn<bool>("reportsItself");
    QTest::addColumn<QString>("box");
    // The dispatch has to supply the box here, since the drill stays silent. The leading ": "
    // comes from the empty box title.
    QTest::newRow("refused before the first question") << false << ": Start drill";
    QTest::newRow("reported by the drill") << true << ": Error fetching content";
}

// Expects exactly one box whether the drill or the dispatch reports the failure, first with a form
// open and then from the bare pages.
void TestDispatch::singleDrillFailureShownOnce()
{
    QFETCH(bool, reportsItself);
    QFETCH(QString, box);
    m_dispatch->setSingleDrillRunnerFactory([reportsItself](const TActivityRunnerContext &) {
        return std::unique_ptr<ISingleDrillRunner>(new TFailingDrill(reportsItself));
    });
    m_dispatch->adminFormShow(26, 0, 0);
    TAdminForm *form = m_dispatch->topForm();
    m_dispatch->adminFormShow(48, 0, 5);
    QTRY_VERIFY(!m_dispatch->singleDrillRunner());
    QCOMPARE(m_boxes, QStringList{box});
    QVERIFY(form->isVisible());
    form->close();
    m_boxes.clear();
    m_dispatch->adminFormShow(48, 0, 5);
    // With no form on the stack, the pages becoming enabled is the sign that the failed drill has
    // been cleaned up.
    QTRY_VERIFY(m_pages->pageStack()->isEnabled());
    QCOMPARE(m_boxes, QStringList{box});
}

void TestDispatch::specialForms()
{
    // Without the form's own subsystem the request is refused plainly.
    m_dispatch->adminFormShow(10, 1, 0);
    QCOMPARE(m_boxes, QStringList({"Administration function: This function is not available in this program."}));
    QVERIFY(m_dispatch->formStack().isEmpty());
    QVERIFY(m_pages->pageStack()->isEnabled());

    int classNum = 0;
    // The registration is static and outlives this test's dispatch, and the lambda refers to the
    // local classNum. It therefore has to be removed again below, before the function returns.
    TFormDispatch::registerSpecialForm(13, 2, [&classNum](TAppSession *session, QWidget *window, int currentNum) {
        classNum = currentNum;
        return new TFixtureForm(13, session, window);
    });
    m_boxes.clear();
    m_dispatch->adminFormShow(13, 2, 4);
    QVERIFY(m_boxes.isEmpty());
    // The last argument of adminFormShow, 4, reaches the factory as its current number.
    QCOMPARE(classNum, 4);
    QCOMPARE(m_dispatch->formStack().size(), 1);
    m_dispatch->topForm()->close();
    // A null factory takes the entry out again.
    TFormDispatch::registerSpecialForm(13, 2, nullptr);

    // Only the exact pair is special: other show-page values, even ones that
    // agree in their low 32 bits, go to the registry.
    QVERIFY(TFormDispatch::isSpecialForm(14, 1));
    // The value is 4294967297, whose low 32 bits are 1. Narrowing before the comparison would
    // wrongly match the pair (14, 1).
    QVERIFY(!TFormDispatch::isSpecialForm(14, (qulonglong(1) << 32) | 1));
    QVERIFY(!TFormDispatch::isSpecialForm(13, 3));
    QVERIFY(!TFormDispatch::isSpecialForm(11, 1));
    m_boxes.clear();
    m_dispatch->adminFormShow(22, (qulonglong(1) << 32) | 1, 3);
    QCOMPARE(m_boxes, QStringList({"Administration function: adminShow: Unexpected form number 22"}));
}

namespace {
// What a fake runner was started with. It belongs to the test and not to the runner, so it can
// still be read after the dispatch has released the runner.
struct TRunRecord {
    int courseNum = 0;
    int resume = -1;
    bool preview = false;
    bool hadTopics = false;
    QWidget *toolBar = nullptr;
    TLtiTask *task = nullptr;
};

// Serves as course runner and as test runner, since both factories return an ICourseRunner.
// start() returns nothing, so the dispatch learns of a failure from taskResult().
class TFakeCourseRunner : public ICourseRunner
{
public:
    TFakeCourseRunner(TRunRecord *record, TTaskResult::ErrorType outcome, bool closeAfter)
        : m_record(record), m_outcome(outcome), m_closeAfter(closeAfter)
    {
    }
    void start(int courseNum, int resumeAttemptNum, QSharedPointer<TTopicManager>, QSharedPointer<TSyllabusList>,
               bool previewMode) override
    {
        // Stored even when the start fails, so that courseNum() can tell the dispatch which run
        // ended.
        m_course = courseNum;
        m_record->courseNum = courseNum;
        m_record->resume = resumeAttemptNum;
        m_record->preview = previewMode;
        // The error type matters as well as the text: etUserCancelled has to end the run without a
        // box, etGeneralError with one.
        if (m_outcome != TTaskResult::etNoError)
            m_result.set(QStringLiteral("Course has no entries"), m_outcome);
    }
    TTaskResult taskResult() const override { return m_result; }
    int courseNum() const override { return m_course; }
    bool closeAfterTask() const override { return m_closeAfter; }

    TRunRecord *m_record;
    TTaskResult::ErrorType m_outcome;
    bool m_closeAfter;
    int m_course = 0;
    TTaskResult m_result;
};

// Builds a factory that hands out fake runners. The lambda copies the pointers, not what they
// point to, so record and made must stay alive for as long as the dispatch may call it.
TCourseRunnerFactory fakeRunners(TRunRecord *record, TTaskResult::ErrorType outcome, bool closeAfter,
                                 ICourseRunner **made = nullptr)
{
    return [=](const TActivityRunnerContext &context, TLtiTask *task) {
        record->toolBar = context.activityToolBar;
        record->task = task;
        auto *runner = new TFakeCourseRunner(record, outcome, closeAfter);
        if (made)
            *made = runner;
        // Ownership passes to the caller; *made keeps only a plain pointer for the test to drive
        // the runner.
        return std::unique_ptr<ICourseRunner>(runner);
    };
}

// Never dereferenced: the dispatch only hands the task on.
TLtiTask *fakeTask()
{
    // Static, so that each call returns the same address and tests can compare the task they get
    // back with fakeTask().
    static int storage;
    return reinterpret_cast<TLtiTask *>(&storage);
}
} // namespace

void TestDispatch::courseAndTestStarts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("preview");
    // 73 and 79 must use the course factory, 74 and 80 the test factory; the second of each pair
    // sets the preview flag.
    QTest::newRow("course") << 73 << false << false;
    QTest::newRow("test") << 74 << true << false;
    QTest::newRow("course preview") << 79 << false << true;
    QTest::newRow("test preview") << 80 << true << true;
}

// Checks one run from start to end: the right factory is used, the arguments arrive unchanged, and
// the pages are blocked until the runner finishes.
void TestDispatch::courseAndTestStarts()
{
    QFETCH(int, id);
    QFETCH(bool, test);
    QFETCH(bool, preview);
    makeDispatch(1);
    QList<QPair<int, int>> ended;
    TFormDispatch::TWindowHooks hooks;
    hooks.activityEnded = [&ended](int type, int key) { ended << qMakePair(type, key); };
    hooks.pendingTask = [] { return fakeTask(); };
    m_dispatch->setHooks(hooks);
    TRunRecord record;
    ICourseRunner *made = nullptr;
    if (test)
        m_dispatch->setTestRunnerFactory(fakeRunners(&record, TTaskResult::etNoError, false, &made));
    else
        m_dispatch->setCourseRunnerFactory(fakeRunners(&record, TTaskResult::etNoError, false, &made));

    // The page value 6 arrives as the attempt to resume and the last argument 31 as the course
    // number.
    m_dispatch->adminFormShow(id, 6, 31);
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(record.courseNum, 31);
    QCOMPARE(record.resume, 6);
    QCOMPARE(record.preview, preview);
    QCOMPARE(record.toolBar, static_cast<QWidget *>(m_pages->activityToolBar()));
    QCOMPARE(record.task, fakeTask());
    QCOMPARE(test ? m_dispatch->testRunner() : m_dispatch->courseRunner(), made);
    QVERIFY(!m_pages->pageStack()->isEnabled());

    made->showActivityToolBar();
    QVERIFY(m_pages->activityToolBarShown());
    made->taskFinished();
    QTRY_VERIFY(!(test ? m_dispatch->testRunner() : m_dispatch->courseRunner()));
    QVERIFY(m_pages->pageStack()->isEnabled());
    // The type is 2 for a test and 3 for a course, so id 80 ends as (2, 31). A preview is
    // announced like a normal run.
    QCOMPARE(ended, (QList<QPair<int, int>>{qMakePair(test ? 2 : 3, 31)}));
    QVERIFY(!m_closed);
}

void TestDispatch::failedRunStart_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("box");
    // An empty text in the box column, as in the cancelled rows, means that no box may appear.
    QTest::newRow("course fails") << false << false
                                  << "Start course: A problem occured while starting a course.";
    QTest::newRow("test fails") << true << false << "Start test: A problem occured while starting a test.";
    QTest::newRow("course cancelled") << false << true << QString();
    QTest::newRow("test cancelled") << true << true << QString();
}

// A start that fails or is cancelled must leave no runner behind and enable the pages again.
void TestDispatch::failedRunStart()
{
    QFETCH(bool, test);
    QFETCH(bool, cancelled);
    QFETCH(QString, box);
    QList<QPair<int, int>> ended;
    TFormDispatch::TWindowHooks hooks;
    hooks.activityEnded = [&ended](int type, int key) { ended << qMakePair(type, key); };
    m_dispatch->setHooks(hooks);
    TRunRecord record;
    const TTaskResult::ErrorType outcome = cancelled ? TTaskResult::etUserCancelled : TTaskResult::etGeneralError;
    if (test)
        m_dispatch->setTestRunnerFactory(fakeRunners(&record, outcome, false));
    else
        m_dispatch->setCourseRunnerFactory(fakeRunners(&record, outcome, false));
    m_dispatch->adminFormShow(test ? 74 : 73, 0, 8);
    QCOMPARE(m_boxes, box.isEmpty() ? QStringList() : QStringList({box}));
    QVERIFY(!m_dispatch->courseRunner());
    QVERIFY(!m_dispatch->testRunner());
    QVERIFY(m_pages->pageStack()->isEnabled());
    // The runner knew its course, so its end is announced.
    QCOMPARE(ended, (QList<QPair<int, int>>{qMakePair(test ? 2 : 3, 8)}));

    // Without any runner the start fails the same way, announcing nothing.
    m_boxes.clear();
    ended.clear();
    m_dispatch->setCourseRunnerFactory(nullptr);
    m_dispatch->adminFormShow(73, 0, 8);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().startsWith(QStringLiteral("Start course: ")));
    QVERIFY(ended.isEmpty());
    QVERIFY(m_pages->pageStack()->isEnabled());
}

// Starts course 4 while course 3 is still held. The first run must be announced as ended, but
// without the closing step that normally follows its task, since the program is still needed for
// the new run.
void TestDispatch::newStartEndsTheHeldRun()
{
    QList<QPair<int, int>> ended;
    TFormDispatch::TWindowHooks hooks;
    hooks.activityEnded = [&ended](int type, int key) { ended << qMakePair(type, key); };
    hooks.pendingTask = [] { return fakeTask(); };
    hooks.closeWindow = [this] { m_closed = true; };
    m_dispatch->setHooks(hooks);
    TRunRecord record;
    // Runners that would close the program after their task.
    m_dispatch->setCourseRunnerFactory(fakeRunners(&record, TTaskResult::etNoError, true));
    m_dispatch->adminFormShow(73, 0, 3);
    m_dispatch->adminFormShow(73, 0, 4);
    // Compared without waiting: the old run's end is announced before the second adminFormShow
    // returns.
    QCOMPARE(ended, (QList<QPair<int, int>>{qMakePair(3, 3)}));
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(!m_closed);
    QCOMPARE(record.task, fakeTask());   // the new runner still gets the task
    QCOMPARE(m_dispatch->courseRunner()->courseNum(), 4);
    QVERIFY(!m_pages->pageStack()->isEnabled());
}

void TestDispatch::closeAfterTask_data()
{
    QTest::addColumn<bool>("withTask");
    QTest::newRow("task pending") << true;
    QTest::newRow("no task") << false;
}

// The program closes only if the runner asks for it and a task is pending. The runner here always
// asks, so the task decides.
void TestDispatch::closeAfterTask()
{
    QFETCH(bool, withTask);
    TLtiTask *task = withTask ? fakeTask() : nullptr;
    TFormDispatch::TWindowHooks hooks;
    // Both hooks capture the same variable by reference, so once the dispatch clears the task,
    // pendingTask returns null.
    hooks.pendingTask = [&task] { return task; };
    hooks.clearPendingTask = [&task] { task = nullptr; };
    hooks.closeWindow = [this] { m_closed = true; };
    m_dispatch->setHooks(hooks);
    // The closing message contains this name. The settings object is shared, so the value stays
    // set after this test.
    programSettings()->programName = QStringLiteral("Selvane");
    TRunRecord record;
    ICourseRunner *made = nullptr;
    m_dispatch->setTestRunnerFactory(fakeRunners(&record, TTaskResult::etNoError, true, &made));
    m_dispatch->adminFormShow(74, 0, 12);
    QVERIFY(made);
    made->taskFinished();
    QTRY_VERIFY(!m_dispatch->testRunner());
    QCOMPARE(m_closed, withTask);
    // Shows in the first row that the dispatch cleared the task; in the second it was null from
    // the start.
    QVERIFY(!task);
    if (withTask) {
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(m_boxes.first().endsWith(QStringLiteral("Selvane will now close.")));
    } else {
        QVERIFY(m_boxes.isEmpty());
    }
}

// Supplies main() with an application object, which the widgets need. The .moc include after it is
// required because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
