/*
 * Opens the entries forms by form id through TFormDispatch instead of building the page directly.
 * The database, the two named connections, the registered program parts and the session are
 * prepared once, and each test then makes its own dispatch on that session. Forms 22 to 24 must
 * show the entries page for the given course, while form 48 must reach a drill runner made by a
 * factory.
 */
#include <QtTest>
#include <QSqlDatabase>

#include "admin/adminformgeneric.h"
#include "app/dispatch.h"
#include "app/programwiring.h"
#include "courses/courselist.h"
#include "courses/editors/courseentriespage.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"

// The program opens the entries of courses and tests through the dispatch.
class TestEntriesDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formsOpenForEachId_data();
    void formsOpenForEachId();
    void runningAnEntryStartsItsDrill();

private:
    TFirebirdFixture fx;
    QScopedPointer<TAppSession> session;
    QWidget window;
    QStringList boxes;
};

void TestEntriesDispatch::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    for (const char *name : {SESSION_MAIN_CONNECTION, SESSION_LOCAL_CONNECTION}) {
        // Both named connections are open before the session is created and reconnects.
        QSqlDatabase db = QSqlDatabase::cloneDatabase(fx.database(), QString::fromLatin1(name));
        QVERIFY(db.open());
    }
    programSettings()->appNum = 1;
    registerProgramParts();
    session.reset(new TAppSession);
    session->reconnect();
    QVERIFY(session->loadInformation(10, false));
    QVERIFY(session->reloadSyllabi(true));
    QVERIFY(session->reloadCourses(true));
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
}

void TestEntriesDispatch::formsOpenForEachId_data()
{
    QTest::addColumn<int>("formId");
    QTest::addColumn<int>("courseNum");
    QTest::addColumn<QString>("help");
    // Each row pairs a form id with a course to open in it. The internal courses form is expected
    // to have an empty help path.
    QTest::newRow("internal courses") << 22 << 710002 << "";
    QTest::newRow("courses") << 23 << 710001 << "/admin/course_entries.html";
    QTest::newRow("tests") << 24 << 710004 << "/admin/test_entries.html";
}

void TestEntriesDispatch::formsOpenForEachId()
{
    QFETCH(int, formId);
    QFETCH(int, courseNum);
    boxes.clear();
    QVERIFY(TFormDispatch::isSpecialForm(formId, 1));
    TFormDispatch dispatch(session.data(), &window, nullptr);
    dispatch.adminFormShow(formId, 1, courseNum);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    QCOMPARE(dispatch.formStack().size(), 1);
    auto *form = qobject_cast<TAdminFormGeneric *>(dispatch.topForm());
    QVERIFY(form);
    auto *page = qobject_cast<TCourseEntriesPage *>(form->page());
    QVERIFY(page && page->course());
    QCOMPARE(page->course()->COURSE_NUM, courseNum);
    // QTEST compares with the "help" column of the current row itself, so that column needs no
    // QFETCH.
    QTEST(page->helpPath(), "help");
    QCOMPARE(form->captionLabel()->text(), QStringLiteral("Entries - %1").arg(page->course()->COURSE_NAME));
    form->close();
}

namespace {
// Notes the course and entry it is asked to start and reports success without running a drill. It
// does not own the list behind starts, which must be set before startEntry is called.
struct TEntryRunner : ISingleDrillRunner {
    QList<QPair<int, int>> *starts = nullptr;
    TTaskResult taskResult() const override { return TTaskResult(); }
    bool startQuestion(int) override { return false; }
    bool startEntry(int course, int entry) override
    {
        starts->append(qMakePair(course, entry));
        return true;
    }
};
} // namespace

void TestEntriesDispatch::runningAnEntryStartsItsDrill()
{
    // Declared before the dispatch so that it is destroyed after it; the factory and its runners
    // keep a pointer to this list.
    QList<QPair<int, int>> starts;
    TFormDispatch dispatch(session.data(), &window, nullptr);
    dispatch.setSingleDrillRunnerFactory([&starts](const TActivityRunnerContext &) {
        auto runner = std::make_unique<TEntryRunner>();
        runner->starts = &starts;
        return std::unique_ptr<ISingleDrillRunner>(std::move(runner));
    });
    boxes.clear();
    // The course number sits in the upper 32 bits and the entry number in the lower ones, so this
    // value must arrive as the pair 710001 and 3. The cast comes before the shift because shifting
    // a 32-bit int by 32 is undefined.
    dispatch.adminFormShow(48, (qulonglong(710001) << 32) | 3, 0);
    QCOMPARE(starts, (QList<QPair<int, int>>{{710001, 3}}));
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(TestEntriesDispatch)
#include "tst_entriesdispatch.moc"
