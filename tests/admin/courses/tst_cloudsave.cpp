// The courses page and the syllabus page of a cloud school: the statements
// of a save travel with its commit, so a refusal by the service arrives as a
// failed commit. The edits must then still be pending and reach the service
// with the next save.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include "tests/database/tst_cloudfixture.h"
#include "tests/support/cloudsession.h"

#include "admin/adminregistry.h"
#include "admin/courses/coursespage.h"
#include "admin/courses/syllabuspage.h"
#include "database/cloudconnections.h"
#include "database/clouddriver.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "service/cloudserver.h"
#include "widgets/checkboxlist.h"
#include "widgets/forms.h"
#include "widgets/lineedit.h"
#include "widgets/listwidget.h"
#include "widgets/treewidget.h"

namespace {

// While T_REFUSE_SAVE holds a row the service refuses every change of a
// course or syllabus row.
const char *const refusalDdl[] = {
    "CREATE TABLE T_REFUSE_SAVE (ID INTEGER)",
    "CREATE EXCEPTION E_SAVE_REFUSED 'save refused'",
    "CREATE TRIGGER T_REFUSE_COURSE FOR G_COURSE BEFORE UPDATE AS BEGIN "
    "IF (EXISTS (SELECT 1 FROM T_REFUSE_SAVE)) THEN EXCEPTION E_SAVE_REFUSED; END",
    "CREATE TRIGGER T_REFUSE_SYLLABUS FOR G_SYLLABUS BEFORE UPDATE AS BEGIN "
    "IF (EXISTS (SELECT 1 FROM T_REFUSE_SAVE)) THEN EXCEPTION E_SAVE_REFUSED; END",
};

} // namespace

// One server, one cloud connection and one message box hook serve the whole run, while init()
// makes a fresh session for each test. The pages save over the cloud connection, but served() and
// rows() go straight to the database behind the server, so a comparison shows what has really
// arrived and not what a page or session still holds in memory.
class TestCloudSave : public QObject
{
    Q_OBJECT
    TCloudTestSchool school;
    // Has to outlive the cloud connection, so cleanupTestCase() lets it go last.
    std::unique_ptr<TCloudServerThread> server;
    QSqlDatabase cloud;
    std::unique_ptr<TAppSession> session;
    QList<TMessageBoxRecord> boxes;

    // A failing QVERIFY2 here leaves this helper, not its caller: the test is marked as failed,
    // but its next statements still run.
    void served(const QString &sql)
    {
        QSqlQuery q(school.fx.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    QStringList rows(const QString &sql) const { return queryRows(school.fx.database(), sql); }

private slots:
    // The refusal triggers are created while T_REFUSE_SAVE is empty, so they let updates pass
    // until a test puts a row into that table.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        programSettings()->setAppNum(1);
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        for (const char *sql : refusalDdl)
            served(QString::fromLatin1(sql));
        served(QStringLiteral("INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, "
                              "COURSE_TYPE, APP_NUM, RESUME, RETAKE) VALUES ('About it', 1000003, 'Rhythm basics', "
                              "'', 'c', 0, 1, 1, 1)"));
        served(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, SORT_KEY) "
                              "VALUES (1000101, 'Theory', 'US', 'Theory')"));
        server.reset(new TCloudServerThread(school.config(false)));
        QString error;
        QVERIFY2(server->start(&error), qPrintable(error));
        error = openCloudTestSession(QStringLiteral("savecloud"), server->url(), cloud);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Answers Yes where that button is offered and Ok otherwise, so no save stops to wait for
        // a user. The records in boxes let a test check how many messages came and what they said.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The session holds a copy of the connection and cloud is another. Both must be gone
        // before removeDatabase(), or Qt warns that the connection is still in use. The server
        // stops after that, so it is still there when the connection closes.
        session.reset();
        setMessageBoxHook({});
        cloud.close();
        cloud = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("savecloud"));
        programSettings()->databaseCloud = false;
        programSettings()->load_korvun_data_from_cloud = false;
        server.reset();
    }

    void init()
    {
        boxes.clear();
        // A failed comparison ends a test early and may leave its row behind. Without this the
        // next test would start with the service already refusing.
        served(QStringLiteral("DELETE FROM T_REFUSE_SAVE"));
        session.reset(new TAppSession(true));
        session->mainDatabase() = cloud;
        session->currentUser()->USER_ACCESS = 3;
        QVERIFY(session->reloadTopics());
    }

    void refusedCourseSaveIsSavedLater()
    {
        // The class is read from the school's own data instead of being fixed here. The same list
        // is compared with the saved links at the end, which is why it must hold exactly one
        // number.
        const QStringList classes = rows(QStringLiteral("SELECT FIRST 1 CLASS_NUM FROM G_CLASS ORDER BY CLASS_NUM"));
        QCOMPARE(classes.size(), 1);
        TAdminCoursesPage page(ADMIN_COURSE_COURSE, session.get());
        page.show();
        auto *list = page.findChild<TTreeWidget *>(QStringLiteral("courseList"));
        list->setCurrentItem(list->findItem(1000003, 0));
        QCOMPARE(page.currentCourseNum(), 1000003);
        // Goes in after the course is selected and before the first edit, so nothing but the save
        // of these edits can meet the refusal.
        served(QStringLiteral("INSERT INTO T_REFUSE_SAVE VALUES (1)"));
        page.findChild<TLineEdit *>(QStringLiteral("courseName"))->setText(QStringLiteral("Rhythm in two"));
        // The class link belongs to G_COURSE_CLASS, which has no refusal trigger. It is edited
        // together with the name to show that a change outside the refused table is not lost with
        // the failed commit either.
        page.findChild<TCheckBoxList *>(QStringLiteral("classList"))->setCheckedValues({classes.first().toInt()});
        // canLeave() saves what is pending and answers false when that fails, which keeps the user
        // on the page. One failed save must give one message.
        QVERIFY(!page.canLeave());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("We couldn't commit course or task details."));
        QCOMPARE(rows(QStringLiteral("SELECT COURSE_NAME FROM G_COURSE WHERE COURSE_NUM = 1000003")),
                 QStringList("Rhythm basics"));
        // the service takes the same edits at the next try
        served(QStringLiteral("DELETE FROM T_REFUSE_SAVE"));
        // Nothing is typed between the two calls. The second can bring the new name to the
        // database only if the page still counts the edits as pending after the failed commit.
        QVERIFY(page.canLeave());
        QCOMPARE(rows(QStringLiteral("SELECT COURSE_NAME FROM G_COURSE WHERE COURSE_NUM = 1000003")),
                 QStringList("Rhythm in two"));
        QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM FROM G_COURSE_CLASS WHERE COURSE_NUM = 1000003")), classes);
    }

    // The same course of events for the syllabus page: select, refuse, edit, fail to leave, lift
    // the refusal, leave.
    void refusedSyllabusSaveIsSavedLater()
    {
        TAdminSyllabusPage page(ADMIN_SYLLABUS, session.get());
        page.show();
        auto *list = page.findChild<TListWidget *>(QStringLiteral("syllabusList"));
        list->setCurrentRow(list->rowOfValue(1000101));
        QCOMPARE(page.currentSyllabusNum(), 1000101);
        served(QStringLiteral("INSERT INTO T_REFUSE_SAVE VALUES (1)"));
        page.findChild<QLineEdit *>(QStringLiteral("edtSyllabusName"))->setText(QStringLiteral("Theory and harmony"));
        page.findChild<QPlainTextEdit *>(QStringLiteral("memoSyllabusDescription"))
            ->setPlainText(QStringLiteral("Written work."));
        QVERIFY(!page.canLeave());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("We couldn't commit syllabus details."));
        served(QStringLiteral("DELETE FROM T_REFUSE_SAVE"));
        QVERIFY(page.canLeave());
        // queryRows() joins the columns of a row with a bar. The row was inserted without a
        // description, so "Written work." can only have come from the save that followed the
        // refusal.
        QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NAME, SYLLABUS_DESC FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000101")),
                 QStringList("Theory and harmony|Written work."));
    }
};

QTEST_MAIN(TestCloudSave)
#include "tst_cloudsave.moc"
