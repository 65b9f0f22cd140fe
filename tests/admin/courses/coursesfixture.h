/*
 * Gives page tests a database with known courses, a session on it and scripted answers to message
 * boxes. create() makes the database, reset() restores the rows and starts a new session,
 * makePage() shows a page on that session, and finish() takes page, session and hook down again.
 * The page helpers need a page from makePage() first.
 */
#pragma once

// Courses, tests and lessons of the courses page tests, and the session and
// message recorder they run with.

#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

#include "admin/adminregistry.h"
#include "admin/courses/coursespage.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/treewidget.h"

// Custom courses 1000001 to 1000004 (1000004 locked after import), a custom
// test, a built-in course and test, and a lesson.
inline const char *coursesFixtureData()
{
    // reset() splits this text at line ends and runs each line by itself, so a statement must stay
    // on one line and end with its semicolon. COURSE_TYPE is 0 for a course, 1 for a test and 2
    // for a lesson.
    return R"(
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000001, 'Scales: major/minor', '', 'a', 0, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000002, 'Ear two', '', 'b', 0, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000003, 'Rhythm basics', '', 'c', 0, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000004, 'Intervals', '', 'd', 0, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000010, 'Term test', '', 'e', 1, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, CAN_DELETE) VALUES ('About it', 800001, 'Supplied course', '', 'f', 0, 1, 0);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, CAN_DELETE) VALUES ('About it', 800002, 'Supplied test', '', 'g', 1, 1, 0);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000020, 'A lesson', '', 'h', 2, 1);
)";
}

class TCoursesPageFixture
{
public:
    bool create() { return db.createFromProjectScripts(); }

    void exec(const QString &sql)
    {
        // On failure QVERIFY2 marks the test failed but returns only from exec(), so the caller
        // goes on.
        QSqlQuery q(db.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    QStringList rows(const QString &sql) const { return queryRows(db.database(), sql); }

    void reset()
    {
        boxes.clear();
        answers.clear();
        // Records each box in place of a user. Boxes without a Yes button get Ok; the others take
        // the next entry of answers, or No when none is left. With answers holding one Yes, a
        // first question gets Yes and a second No.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            if (!r.buttons.testFlag(QMessageBox::Yes))
                return QMessageBox::Ok;
            return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
        });
        exec(QStringLiteral("DELETE FROM G_LTI_RESULT"));
        exec(QStringLiteral("DELETE FROM G_LTI_TASK"));
        exec(QStringLiteral("DELETE FROM G_COURSE_USER WHERE COURSE_NUM >= 1000000 OR TEST_NUM >= 1000000"));
        // The fixture's courses use numbers from 1000000 up and 800001 to 800009; other courses
        // stay. Rows that refer to a course go before the course itself.
        exec(QStringLiteral("DELETE FROM G_COURSE_ENTRY WHERE COURSE_NUM >= 1000000 OR COURSE_NUM BETWEEN 800001 AND 800009"));
        exec(QStringLiteral("DELETE FROM G_COURSE_CLASS WHERE COURSE_NUM >= 1000000 OR COURSE_NUM BETWEEN 800001 AND 800009"));
        exec(QStringLiteral("DELETE FROM G_COURSE WHERE COURSE_NUM >= 1000000 OR COURSE_NUM BETWEEN 800001 AND 800009"));
        // Trimming comes first so that the character cut off is the semicolon.
        for (const QString &line : QString::fromLatin1(coursesFixtureData()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            exec(line.trimmed().chopped(1));
        session.reset(new TAppSession(true));
        session->mainDatabase() = db.database();
        session->currentUser()->USER_ACCESS = 3;
        QVERIFY(session->reloadTopics());
    }

    void finish()
    {
        // The page was given a plain pointer to the session, so it has to go first.
        page.reset();
        session.reset();
        setMessageBoxHook({});
    }

    TAdminCoursesPage *makePage(int pageId)
    {
        page.reset(new TAdminCoursesPage(pageId, session.get()));
        page->resize(1000, 760);
        page->show();
        QCoreApplication::processEvents();
        return page.get();
    }

    TTreeWidget *list() const { return page->findChild<TTreeWidget *>(QStringLiteral("courseList")); }
    QTreeWidgetItem *item(int num) const { return list()->findItem(num, 0); }
    void select(const QList<int> &nums)
    {
        // Making an item current can replace the selection, so the others are added afterwards.
        // nums must not be empty, and each number needs an item in the list.
        list()->setCurrentItem(item(nums.first()));
        for (int n : nums)
            item(n)->setSelected(true);
        QCoreApplication::processEvents();
    }
    template <typename T> T *child(const char *name) { return page->findChild<T *>(QLatin1String(name)); }

    // Gives the course results: one student's attempt record.
    void addResults(int courseNum, int retake)
    {
        exec(QStringLiteral("UPDATE OR INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000500, 'results.student') MATCHING (USER_NUM)"));
        // The course number also serves as the record's own number, so 1000002 gets record 1000002
        // and one call per course is enough between resets. reset() removes these records but not
        // the student, hence the UPDATE OR INSERT above.
        exec(QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) VALUES (%1, 1000500, %1)").arg(courseNum));
        exec(QStringLiteral("UPDATE G_COURSE SET RETAKE = %1 WHERE COURSE_NUM = %2").arg(retake).arg(courseNum));
    }

    // Declared first and so destroyed last, after the page and the session that use it.
    TFirebirdFixture db;
    std::unique_ptr<TAppSession> session;
    std::unique_ptr<TAdminCoursesPage> page;
    QList<TMessageBoxRecord> boxes;
    QList<QMessageBox::StandardButton> answers;
};
