#include <QtTest>

#include <QStackedWidget>

#include "admin/adminaccess.h"
#include "admin/adminpage.h"
#include "admin/adminregistry.h"
#include "app/appsession.h"
#include "app/dispatch.h"
#include "app/mainpages.h"

namespace {

class TFixtureForm : public TAdminForm
{
    Q_OBJECT
public:
    TFixtureForm(int id, TAppSession *session, QWidget *parent) : TAdminForm(id, session, parent, Qt::Window) {}
    void retranslateUi() override {}
};

template <int Id>
class TFixtureRegistration : public TRegisteredAdmin
{
public:
    TFixtureRegistration() : TRegisteredAdmin(Id) {}
    TAdminForm *create(int showPage, TAppSession *session, QWidget *parent, int) override
    {
        lastShowPage = showPage;
        return new TFixtureForm(Id, session, parent);
    }
    int lastShowPage = -1;
};

TFixtureRegistration<11> g_security;
TFixtureRegistration<26> g_people;
TFixtureRegistration<12> g_network;

} // namespace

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
    void accessRule_data();
    void accessRule();

private:
    void makeDispatch(int userLevel);

    TAppSession m_session;
    QWidget m_window;
    std::unique_ptr<TMainPages> m_pages;
    std::unique_ptr<TFormDispatch> m_dispatch;
    QStringList m_boxes;
    QList<int> m_loaded;
    QList<int> m_own;
    int m_logins = 0;
    bool m_loginOk = true;
    bool m_closed = false;
};

void TestDispatch::initTestCase()
{
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        m_boxes << box.title + QStringLiteral(": ") + box.text;
        return QMessageBox::Ok;
    });
}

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

void TestDispatch::makeDispatch(int userLevel)
{
    m_dispatch.reset();
    m_pages.reset(new TMainPages(&m_session));
    m_pages->setNavigationEnabled(true);
    m_dispatch.reset(new TFormDispatch(&m_session, &m_window, m_pages.get()));
    TFormDispatch::TWindowHooks hooks;
    // userLevel < 0: security level 0, where everyone may use everything.
    hooks.mayUse = [userLevel](int id, qulonglong page) {
        return userLevel < 0 || adminAccessRule(id, page).level <= userLevel;
    };
    hooks.loadInformation = [this](int id) { m_loaded << id; return true; };
    hooks.login = [this] { ++m_logins; return m_loginOk; };
    hooks.closeWindow = [this] { m_closed = true; };
    hooks.handleOwnId = [this](int id, qulonglong, int) { m_own << id; };
    m_dispatch->setHooks(hooks);
}

void TestDispatch::ownIdsWithoutRecordDoNothing()
{
    m_dispatch->adminFormShow(77, 0, 0);
    m_dispatch->adminFormShow(77, 5, 0);
    m_dispatch->adminFormShow(73, 4, 0);
    QVERIFY(m_own.isEmpty());
    m_dispatch->adminFormShow(73, 4, 2);
    QCOMPARE(m_own, QList<int>({73}));
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(m_dispatch->formStack().isEmpty());
}

void TestDispatch::unknownIdIsReported()
{
    m_dispatch->adminFormShow(13, 3, 1);
    QCOMPARE(m_boxes, QStringList({"Administration function: adminShow: Unexpected form number 13"}));
    QVERIFY(m_dispatch->formStack().isEmpty());
    QVERIFY(m_pages->pageStack()->isEnabled());

    // Show-page values are compared whole and passed on as their low 32 bits.
    m_dispatch->adminFormShow(12, (qulonglong(1) << 32) | 7, 0);
    QCOMPARE(g_network.lastShowPage, 7);
}

void TestDispatch::stackedForms()
{
    m_dispatch->adminFormShow(26, 0, 0);
    QCOMPARE(m_dispatch->formStack().size(), 1);
    TAdminForm *first = m_dispatch->topForm();
    QVERIFY(!m_pages->pageStack()->isEnabled());

    emit first->showAdmin(11, 0, 0);
    QCOMPARE(m_dispatch->formStack().size(), 2);
    TAdminForm *second = m_dispatch->topForm();
    QVERIFY(first->isHidden());
    QVERIFY(second->isVisible());

    QPointer<TAdminForm> gone(second);
    second->close();
    QCOMPARE(m_dispatch->formStack().size(), 1);
    QVERIFY(first->isVisible());
    QVERIFY(!m_pages->pageStack()->isEnabled());
    QCOMPARE(m_loaded, QList<int>({11}));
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
    QTest::newRow("student, security form") << 0 << 11 << false;
    QTest::newRow("student, people page") << 0 << 26 << false;
    QTest::newRow("teacher, people page") << 1 << 26 << true;
    QTest::newRow("teacher, security form") << 1 << 11 << false;
    QTest::newRow("open security, student") << -1 << 11 << true;
}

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
class TFakePractise : public IPractiseRunner
{
public:
    explicit TFakePractise(bool ok) : m_ok(ok) {}
    TTaskResult taskResult() const override { return m_result; }
    bool createLevelChoose(int syllabusNum, int topicNum) override
    {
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
    QList<QPair<int, int>> ended;
    TFormDispatch::TWindowHooks hooks;
    hooks.activityEnded = [&ended](int type, int key) { ended << qMakePair(type, key); };
    m_dispatch->setHooks(hooks);
    m_dispatch->setPractiseRunnerFactory([](const TActivityRunnerContext &) {
        return std::unique_ptr<IPractiseRunner>(new TFakePractise(false));
    });
    m_dispatch->adminFormShow(77, 15, 9);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().contains(QStringLiteral("Start practice")));
    QVERIFY(!m_dispatch->practiseRunner());
    QVERIFY(m_pages->pageStack()->isEnabled());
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
    TFakePractise *made = nullptr;
    m_dispatch->setPractiseRunnerFactory([&made](const TActivityRunnerContext &context) {
        Q_ASSERT(context.pageStack);
        made = new TFakePractise(true);
        return std::unique_ptr<IPractiseRunner>(made);
    });
    m_dispatch->adminFormShow(77, 15, 9);
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(made->m_syllabus, 15);
    QCOMPARE(made->m_topic, 9);
    QVERIFY(!m_pages->pageStack()->isEnabled());
    made->showActivityToolBar();
    QVERIFY(m_pages->activityToolBarShown());
    made->taskFinished();
    QTRY_VERIFY(!m_dispatch->practiseRunner());
    QVERIFY(m_pages->pageStack()->isEnabled());
    QVERIFY(!m_pages->activityToolBarShown());
}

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

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
