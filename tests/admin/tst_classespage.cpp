/*
 * Drives the admin classes page against a real Firebird database built from the project's scripts
 * and checks both what the widgets show and what the tables hold afterwards. QtTest calls init()
 * before a test to put the tables back to a known set of classes and users and to make a new
 * session; the test then creates the page, usually through makePage(), and acts on widgets found
 * by object name. Message boxes go to a hook that records them and supplies the answer, so nothing
 * waits for a person. Data a test adds with exec() has to be in place before the page is made, as
 * the page takes its list from the database. Later SQL queries confirm what was saved.
 */
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include "admin/adminclassespage.h"
#include "admin/adminregistry.h"
#include "admin/adminuserspage.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testtranslator.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/namedefaulteditor.h"
#include "widgets/tablewidget.h"

namespace {

// Test-only objects: a log of the practice results cleared, a switch that
// makes the next user update fail.
const char *const extraDdl = R"(
CREATE TABLE T_CLEARED (SEQ INTEGER NOT NULL, CLASS_NUM INTEGER NOT NULL);
CREATE SEQUENCE SEQ_T_CLEARED;
CREATE TABLE T_FAIL_USERS (ON_FLAG INTEGER);
CREATE EXCEPTION T_USER_SAVE_FAILS 'user save fails';
SET TERM ^ ;
CREATE OR ALTER PROCEDURE CLEARRES_PRAC_CLASS (NUM INTEGER)
AS
BEGIN
  INSERT INTO T_CLEARED (SEQ, CLASS_NUM) VALUES (NEXT VALUE FOR SEQ_T_CLEARED, :NUM);
END^
CREATE TRIGGER T_USER_FAIL FOR G_USER BEFORE UPDATE AS
BEGIN
  IF (EXISTS (SELECT * FROM T_FAIL_USERS)) THEN EXCEPTION T_USER_SAVE_FAILS;
END^
SET TERM ; ^
COMMIT;
)";

} // namespace

// QtTest runs the private slots in the order they are declared here, not in the order of their
// definitions, and treats initTestCase(), init() and cleanup() as its own hooks. The database
// outlives the single test, so a test that changes rows init() does not restore would affect those
// after it.
class TestClassesPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void duplicateNameReturnsToClass();
    void nameDisabledWithoutCanDelete();
    void teachersOfSeveralClasses();
    void mixedHiddenSavesAll();
    void emptyListDisablesActions();
    void typedNameRenamesAtOnce();
    void newClassCarriesEverySyllabus();
    void copyAsksWithYesAndShowsCopy();
    void deleteRefusesProtectedClass();
    void deleteLastRowShowsRowAbove();
    void failedUserSaveKeepsClasses();
    void deletingMovesMembersNotRead();
    void clearingRunsInOrder();
    void completeSyllabusOnly();
    void picture();
    void reloadedSyllabiKeepClassSyllabi();
    void chosenTeacherSurvivesUsersReload();
    void syllabiInUseStayListed();
    void embedsUsersPage();
    void takesInstalledSyllabusEditor();

private:
    void exec(const QString &sql);
    TAdminClassesPage *makePage();
    void selectRows(TAdminClassesPage *page, const QList<int> &rows);
    // Gives one string per result row, with the columns joined by '|': a class named Choir with
    // teacher 3001 comes back as "Choir|3001". Tests compare whole lists, so a query that can
    // return several differing rows needs an ORDER BY.
    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }

    TFirebirdFixture fixture;
    // The page is handed a raw pointer to this session, so the session must outlive it. Declaring
    // the page after the session makes the implicit destruction follow the same order as
    // cleanup().
    std::unique_ptr<TAppSession> session;
    std::unique_ptr<TAdminClassesPage> page;
    // Filled by the hook from init(), in the order the boxes were raised; tests use its size to
    // prove that no extra box appeared.
    QList<TMessageBoxRecord> boxes;
    // Answers for coming Yes/No questions, used from the front. When it is empty a question is
    // answered with Yes, so a test queues an entry only for No or to make its Yes explicit.
    QList<QMessageBox::StandardButton> answers;
};

// Runs once. Building the database and loading the program settings from it are shared by all the
// tests, while rows and session are renewed in init(). A failure here makes QtTest skip the test
// functions.
void TestClassesPage::initTestCase()
{
    QVERIFY2(fixture.createFromProjectScripts(QString::fromLatin1(extraDdl)), qPrintable(fixture.lastError()));
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
    // supplied and own syllabi both come from the one test database
    programSettings()->databaseCloud = false;
}

// A failing statement marks the running test as failed and prints the database error with the SQL.
// QVERIFY2 returns only from this helper, so the caller goes on with its next line.
void TestClassesPage::exec(const QString &sql)
{
    QSqlQuery q(fixture.database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
}

void TestClassesPage::init()
{
    boxes.clear();
    answers.clear();
    // A box without a Yes button is a plain notice and gets Ok without using up a queued answer.
    // So in a sequence of question, then error, one queued entry belongs to the question.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        if (!r.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Ok;
        return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    });
    // The trigger on G_USER raises its exception as long as this table holds a row, so it is
    // emptied first; a row left by an earlier test would make later user updates fail.
    exec(QStringLiteral("DELETE FROM T_FAIL_USERS"));
    exec(QStringLiteral("DELETE FROM T_CLEARED"));
    exec(QStringLiteral("DELETE FROM G_USER_CLASS"));
    exec(QStringLiteral("DELETE FROM G_USER"));
    // Class 1 is kept, and every other class goes, including those numbered from 1000000 up that
    // tests created through the page.
    exec(QStringLiteral("DELETE FROM G_CLASS WHERE CLASS_NUM <> 1"));
    exec(QStringLiteral("DELETE FROM G_CLASS_SYLLABUS WHERE SYLLABUS_NUM = 1000001"));
    exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM = 1000001"));
    exec(QStringLiteral("DELETE FROM G_CLASS_SYLLABUS WHERE SYLLABUS_NUM IN (20, 21)"));
    exec(QStringLiteral("DELETE FROM G_SYLLABUS_COUNTRY WHERE SYLLABUS_NUM IN (20, 21)"));
    exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM IN (20, 21)"));
    // UPDATE OR INSERT covers both cases: the Default Class still exists, or
    // emptyListDisablesActions() has removed it. CAN_DELETE 0 is what makes it the protected class
    // in the delete test.
    exec(QStringLiteral("UPDATE OR INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM, CAN_DELETE) "
                        "VALUES (1, 'Default Class', 15, 0)"));
    exec(QStringLiteral("UPDATE OR INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (1, 15)"));
    // The three classes differ on purpose. 2001 is hidden and 2002 is not, which gives a mixed
    // check box; 2001 and 2003 share teacher 3001 while 2002 has 3002, which gives a mixed
    // teacher.
    exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, USER_NUM, HIDDEN) VALUES (2001, 'Aural 1', 3001, 1)"));
    exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, USER_NUM) VALUES (2002, 'Aural 2', 3002)"));
    exec(QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, USER_NUM) VALUES (2003, 'Choir', 3001)"));
    for (int c : {2001, 2002, 2003})
        exec(QStringLiteral("INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (%1, 15)").arg(c));
    exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM, FIRST_NAME, LAST_NAME) "
                        "VALUES (3001, 'mhall', 1, 1, 'Maria', 'Hall')"));
    exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM, FIRST_NAME, LAST_NAME) "
                        "VALUES (3002, 'jberg', 1, 1, 'Jon', 'Berg')"));
    // Anna is the only member of a class other than the default one. Her class is stored twice, in
    // G_USER.CLASS_NUM and as a row in G_USER_CLASS, and the deletion tests check that both move
    // together.
    exec(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM, FIRST_NAME, LAST_NAME) "
                        "VALUES (3003, 'anna', 0, 2002, 'Anna', 'Weiss')"));
    exec(QStringLiteral("INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (3003, 2002)"));
    // A new session for each test means no class or user records cached by the previous test
    // survive. It works on the fixture's connection, the same one exec() and rows() use.
    session.reset(new TAppSession(true));
    session->mainDatabase() = fixture.database();
    // a teacher sees every class
    session->currentUser()->USER_ACCESS = 3;
}

// QtTest calls this after a failed test too, so the hooks cannot leak into the next one. The page
// goes before the session it points to.
void TestClassesPage::cleanup()
{
    page.reset();
    session.reset();
    setMessageBoxHook({});
    setSyllabusTranslator({});
    TAdminClassesPage::setUsersPageFactory({});
}

// Replaces any earlier page. Events are processed once so that work queued while the page was
// built and shown is done before the test looks at it; anything that takes longer is awaited with
// QTRY_ macros in the tests.
TAdminClassesPage *TestClassesPage::makePage()
{
    page.reset(new TAdminClassesPage(ADMIN_USER_CLASS, session.get()));
    page->resize(1000, 700);
    page->show();
    QCoreApplication::processEvents();
    return page.get();
}

// Takes class numbers, not row indexes, and looks them up in column 0. The list must not be empty.
// The first number becomes the current row, the others are only added to the selection, so {2001,
// 2002} leaves 2001 as the page's current class.
void TestClassesPage::selectRows(TAdminClassesPage *p, const QList<int> &classNums)
{
    auto *list = p->findChild<TTableWidget *>(QStringLiteral("classList"));
    QList<int> rowList;
    for (int num : classNums)
        rowList << list->rowOfValue(num, 0);
    // Making a cell current replaces the old selection, so it has to come before the additional
    // rows are selected. The Select flag below then adds rows without moving the current one.
    list->setCurrentCell(rowList.first(), 0);
    for (int r : rowList.mid(1))
        list->selectionModel()->select(list->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
}

void TestClassesPage::duplicateNameReturnsToClass()
{
    TAdminClassesPage *p = makePage();
    auto *list = p->findChild<TTableWidget *>(QStringLiteral("classList"));
    QCOMPARE(list->textAt(list->rowOfValue(2001, 0), 0), QStringLiteral("Aural 1"));
    selectRows(p, {2001});
    QCOMPARE(p->currentClassNum(), 2001);
    auto *name = p->findChild<QLineEdit *>(QStringLiteral("class_name"));
    // Differs from the existing "Aural 2" only in case, so the test also proves that names are
    // compared without regard to case.
    name->setText(QStringLiteral("aural 2"));
    list->setCurrentCell(list->rowOfValue(2003, 0), 0);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("You cannot have two classes with the same Class Name"));
    // The list jumps back to the refused class only after events have run, hence the waiting
    // compare. The page itself stays on 2001 throughout and the typed text is kept for correcting,
    // while the table still holds the old name.
    QTRY_COMPARE(list->currentRowValue(0), 2001);
    QCOMPARE(p->currentClassNum(), 2001);
    QCOMPARE(name->text(), QStringLiteral("aural 2"));
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NAME FROM G_CLASS WHERE CLASS_NUM = 2001")), QStringList("Aural 1"));
    // an empty name is refused as well, and leaving the page with it
    name->setText(QString());
    QVERIFY(!p->canLeave());
    QCOMPARE(boxes.last().text, QStringLiteral("Each class must have a name!"));
    name->setText(QStringLiteral("Aural 1 (Mon)"));
    // canLeave() does more than ask: it saves the pending edit, which is why the query after it
    // finds the new name.
    QVERIFY(p->canLeave());
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NAME FROM G_CLASS WHERE CLASS_NUM = 2001")), QStringList("Aural 1 (Mon)"));
}

void TestClassesPage::nameDisabledWithoutCanDelete()
{
    TAdminClassesPage *p = makePage();
    auto *list = p->findChild<TTableWidget *>(QStringLiteral("classList"));
    auto *name = p->findChild<QLineEdit *>(QStringLiteral("class_name"));
    const int defaultRow = list->rowOfValue(1, 0);
    QVERIFY(defaultRow >= 0);
    selectRows(p, {defaultRow});
    QVERIFY(!name->isEnabled());
    selectRows(p, {2001});
    QVERIFY(name->isEnabled());
    // With several classes selected a single name makes no sense, so the field is disabled,
    // copying is disabled and the delete button's tip turns to the plural.
    selectRows(p, {2001, 2002});
    QVERIFY(!name->isEnabled());
    QCOMPARE(p->selectedClassNums(), QList<int>({2001, 2002}));
    QCOMPARE(p->findChild<QToolButton *>(QStringLiteral("btnDeleteClass"))->toolTip(), QStringLiteral("Delete Classes"));
    QVERIFY(!p->findChild<QToolButton *>(QStringLiteral("btnCopyClass"))->isEnabled());
}

void TestClassesPage::teachersOfSeveralClasses()
{
    TAdminClassesPage *p = makePage();
    auto *combo = p->findChild<TComboBox *>(QStringLiteral("comboTeacher"));
    selectRows(p, {2001});
    QCOMPARE(combo->currentValue(), 3001);
    QVERIFY(!combo->firstValueIs(-1));
    selectRows(p, {2001, 2002});
    // Teachers 3001 and 3002 differ, so the combo gets an extra first entry with value -1 and
    // empty text. With a single class that entry is absent, as checked above.
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentValue(), -1);
    QVERIFY(combo->currentText().isEmpty());
    // Value 0 is what a new class without a teacher shows. Moving to it while the selection is
    // mixed must not wipe the stored teachers: the query still finds 3001 and 3002.
    combo->setCurrentIndex(combo->findData(0));
    QCOMPARE(rows(QStringLiteral("SELECT USER_NUM FROM G_CLASS WHERE CLASS_NUM IN (2001, 2002) ORDER BY CLASS_NUM")),
             QStringList({"3001", "3002"}));
    // A real teacher is written to both classes at once, without leaving the page, and the -1
    // entry disappears because the selection is no longer mixed.
    combo->setCurrentIndex(combo->findData(3002));
    QCOMPARE(combo->currentValue(), 3002);
    QCOMPARE(rows(QStringLiteral("SELECT USER_NUM FROM G_CLASS WHERE CLASS_NUM IN (2001, 2002) ORDER BY CLASS_NUM")),
             QStringList({"3002", "3002"}));
    QVERIFY(!combo->firstValueIs(-1));
}

void TestClassesPage::mixedHiddenSavesAll()
{
    TAdminClassesPage *p = makePage();
    auto *box = p->findChild<QCheckBox *>(QStringLiteral("hidden"));
    selectRows(p, {2001, 2002});
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    // The click is aimed near the left edge at half height, where the indicator is drawn; the
    // middle of a wide check box could miss it. Either resulting state is accepted, as long as it
    // is no longer partial and the same value reaches both rows.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(box->checkState() != Qt::PartiallyChecked);
    const QString stored = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    QCOMPARE(rows(QStringLiteral("SELECT HIDDEN FROM G_CLASS WHERE CLASS_NUM IN (2001, 2002) ORDER BY CLASS_NUM")),
             QStringList({stored, stored}));
}

void TestClassesPage::emptyListDisablesActions()
{
    // Removes the Default Class as well, so the page has no current class at all. Creating a class
    // must stay possible, and canLeave() must not complain about a missing name.
    exec(QStringLiteral("DELETE FROM G_CLASS"));
    TAdminClassesPage *p = makePage();
    QCOMPARE(p->findChild<TTableWidget *>(QStringLiteral("classList"))->rowCount(), 0);
    QVERIFY(p->findChild<QToolButton *>(QStringLiteral("btnNewClass"))->isEnabled());
    QVERIFY(!p->findChild<QToolButton *>(QStringLiteral("btnDeleteClass"))->isEnabled());
    QVERIFY(!p->findChild<QToolButton *>(QStringLiteral("btnCopyClass"))->isEnabled());
    QVERIFY(!p->findChild<QToolButton *>(QStringLiteral("btnSettingsClassMenu"))->isEnabled());
    QVERIFY(!p->clearResultsMenu()->isEnabled());
    QVERIFY(p->canLeave());
}

void TestClassesPage::typedNameRenamesAtOnce()
{
    TAdminClassesPage *p = makePage();
    selectRows(p, {2002});
    // The label may turn up only after further events, so it is awaited before its pointer is
    // taken; the title then gets its own wait because its text depends on the selected class.
    QTRY_VERIFY(p->usersPage()->findChild<QLabel *>(QStringLiteral("labelUserList")));
    auto *title = p->usersPage()->findChild<QLabel *>(QStringLiteral("labelUserList"));
    QTRY_COMPARE(title->text(), QStringLiteral("Users in Aural 2"));
    auto *users = p->usersPage()->findChild<QListWidget *>(QStringLiteral("userList"));
    QCOMPARE(users->count(), 1);
    auto *name = p->findChild<QLineEdit *>(QStringLiteral("class_name"));
    // Selecting the old text first lets the first key replace it. Real key events are sent rather
    // than setText(), and the title and list row are compared without waiting, so they must follow
    // the typing synchronously.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Theory"));
    QCOMPARE(title->text(), QStringLiteral("Users in Theory"));
    auto *list = p->findChild<TTableWidget *>(QStringLiteral("classList"));
    QCOMPARE(list->textAt(list->rowOfValue(2002, 0), 0), QStringLiteral("Theory"));
    // the record changes only when saved
    QCOMPARE(session->classes()->findNum(2002)->CLASS_NAME, QStringLiteral("Aural 2"));
}

void TestClassesPage::newClassCarriesEverySyllabus()
{
    TAdminClassesPage *p = makePage();
    auto *editor = p->findChild<TNameDefaultEditor *>(QStringLiteral("classSyllabus"));
    QList<int> all;
    // The syllabi offered by the editor are collected before the new class exists, as the expected
    // content of that class. They are sorted later because syllabusNums is compared as a list,
    // where order counts.
    for (int r = 0; r < editor->rowCount(); ++r)
        all << editor->valueAt(r, 0);
    QVERIFY(all.contains(15));
    p->findChild<QToolButton *>(QStringLiteral("btnNewClass"))->click();
    QCoreApplication::processEvents();
    const int num = p->currentClassNum();
    // Classes made through the page get numbers from 1000000 up, well away from the 200x numbers
    // used by init().
    QVERIFY(num >= 1000000);
    const TClass *cls = session->classes()->findNum(num);
    QVERIFY(cls);
    QCOMPARE(cls->CLASS_NAME, p->newClassName());
    QCOMPARE(cls->SYLLABUS_NUM, 15);
    std::sort(all.begin(), all.end());
    QCOMPARE(cls->syllabusNums, all);
    auto *name = p->findChild<QLineEdit *>(QStringLiteral("class_name"));
    QTRY_COMPARE(name->text(), p->newClassName());
    // The whole proposed name is selected, so the user can type the real one straight over it.
    QCOMPARE(name->selectedText(), p->newClassName());
}

void TestClassesPage::copyAsksWithYesAndShowsCopy()
{
    TAdminClassesPage *p = makePage();
    selectRows(p, {2003});
    p->findChild<QToolButton *>(QStringLiteral("btnCopyClass"))->click();
    // The empty answer queue means Yes, so the copy has already been made when click() returns. It
    // keeps both name and teacher, which gives "Choir|3001" under a new number.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().defaultButton, QMessageBox::Yes);
    QVERIFY(boxes.first().text.startsWith(QStringLiteral("Are you sure you wish to make a copy of this class?  Copying")));
    const int copy = p->currentClassNum();
    QVERIFY(copy >= 1000000);
    QTRY_COMPARE(p->findChild<TTableWidget *>(QStringLiteral("classList"))->currentRowValue(0), copy);
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NAME, USER_NUM FROM G_CLASS WHERE CLASS_NUM = %1").arg(copy)),
             QStringList("Choir|3001"));
}

void TestClassesPage::deleteRefusesProtectedClass()
{
    TAdminClassesPage *p = makePage();
    auto *list = p->findChild<TTableWidget *>(QStringLiteral("classList"));
    selectRows(p, {2001, 1});
    p->findChild<QToolButton *>(QStringLiteral("btnDeleteClass"))->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Delete multiple classes"));
    QVERIFY(boxes.first().text.contains(QStringLiteral("you may not delete class 'Default Class'")));
    // One protected class blocks the whole deletion: 2001 could have been deleted alone, yet all
    // four classes remain.
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_CLASS")), QStringList("4"));
}

void TestClassesPage::deleteLastRowShowsRowAbove()
{
    // Moves class 2003 to the end of the list. As "Choir" it would come before "Default Class",
    // and the last row would then be the one class that cannot be deleted.
    exec(QStringLiteral("UPDATE G_CLASS SET CLASS_NAME = 'Voice' WHERE CLASS_NUM = 2003"));
    TAdminClassesPage *p = makePage();
    auto *list = p->findChild<TTableWidget *>(QStringLiteral("classList"));
    const int last = list->rowCount() - 1;
    const int above = list->valueAt(last - 1, 0);
    const int gone = list->valueAt(last, 0);
    QVERIFY(gone != 1);
    selectRows(p, {gone});
    answers << QMessageBox::Yes;
    p->findChild<QToolButton *>(QStringLiteral("btnDeleteClass"))->click();
    QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
    // With four classes last is 3, which is also the row count expected after the deletion. The
    // page moves to the class above at once, the list selection may follow later.
    QTRY_COMPARE(list->rowCount(), last);
    QCOMPARE(p->currentClassNum(), above);
    QTRY_COMPARE(list->currentRowValue(0), above);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = %1").arg(gone)), QStringList("0"));
}

void TestClassesPage::failedUserSaveKeepsClasses()
{
    // The trigger only asks whether a row exists, so the value itself does not matter. Deleting
    // class 2002 has to update Anna, and that update now fails.
    exec(QStringLiteral("INSERT INTO T_FAIL_USERS VALUES (1)"));
    TAdminClassesPage *p = makePage();
    auto *list = p->findChild<TTableWidget *>(QStringLiteral("classList"));
    selectRows(p, {2002});
    QCOMPARE(p->currentClassNum(), 2002);
    p->findChild<QToolButton *>(QStringLiteral("btnDeleteClass"))->click();
    // The first box is the delete question, the second the error. After it the class row, Anna's
    // membership and the records in memory must all be as before; otherwise the session would
    // disagree with the database and the second attempt below would start from wrong data.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save class details."));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = 2002")), QStringList("1"));
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM FROM G_USER_CLASS WHERE USER_NUM = 3003")), QStringList("2002"));
    QVERIFY(!session->classes()->findNum(2002)->deleted);
    QVERIFY(session->users().findNum(3003)->classes.contains(2002));
    QCOMPARE(list->rowCount(), 4);
    // once the users save again the deletion goes through
    exec(QStringLiteral("DELETE FROM T_FAIL_USERS"));
    p->findChild<QToolButton *>(QStringLiteral("btnDeleteClass"))->click();
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = 2002")), QStringList("0"));
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM FROM G_USER WHERE USER_NUM = 3003")), QStringList("1"));
}

void TestClassesPage::deletingMovesMembersNotRead()
{
    // the page opens on the Default Class: the teachers are read, Anna of Aural 2 is not
    TAdminClassesPage *p = makePage();
    QVERIFY(session->users().findNum(3001) && session->users().findNum(3002));
    QVERIFY(!session->users().findNum(3003));
    // 2001 comes first so that it becomes the current class and the users of 2002 stay unread. The
    // deletion therefore has to find Anna in the database, not among the loaded users.
    selectRows(p, {2001, 2002});
    QCOMPARE(p->currentClassNum(), 2001);
    QVERIFY(!session->users().findNum(3003));
    p->findChild<QToolButton *>(QStringLiteral("btnDeleteClass"))->click();
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM IN (2001, 2002)")), QStringList("0"));
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM FROM G_USER WHERE USER_NUM = 3003")), QStringList("1"));
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM FROM G_USER_CLASS WHERE USER_NUM = 3003")), QStringList("1"));
}

void TestClassesPage::clearingRunsInOrder()
{
    TAdminClassesPage *p = makePage();
    QSignalSpy cleared(session.get(), &TAppSession::someResultsCleared);
    // 2003 is made current first, so the selection order differs from the numeric order. The
    // replaced CLEARRES_PRAC_CLASS procedure logs each call with a rising SEQ, which lets the
    // query below show the order in which the classes were cleared.
    selectRows(p, {2003, 2001, 2002});
    QCOMPARE(p->selectedClassNums().first(), 2003);
    p->findChild<QAction *>(QStringLiteral("actionResClearPractice"))->trigger();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Clear PRACTICE results for selected classes"));
    QCOMPARE(boxes.first().text, QStringLiteral("Are you sure you wish to clear all of the PRACTICE results for 3 classes?"));
    QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
    QStringList expected;
    for (int num : p->selectedClassNums())
        expected << QString::number(num);
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM FROM T_CLEARED ORDER BY SEQ")), expected);
    // The signal comes once for the whole run, not once per class. After the No both the log with
    // its 3 rows and this count must be unchanged.
    QCOMPARE(cleared.count(), 1);
    // No clears nothing
    answers << QMessageBox::No;
    p->findChild<QAction *>(QStringLiteral("actionResClearPractice"))->trigger();
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM T_CLEARED")), QStringList("3"));
    QCOMPARE(cleared.count(), 1);
}

void TestClassesPage::completeSyllabusOnly()
{
    // Class 2001 starts with syllabi 15 and 1000001 and has the latter as its default, while 2002
    // has only 15. The action must take away the extra one, replace the default and leave 2002 as
    // it was.
    exec(QStringLiteral("UPDATE OR INSERT INTO G_SYLLABUS (SYLLABUS_NUM) VALUES (1000001)"));
    exec(QStringLiteral("INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (2001, 1000001)"));
    exec(QStringLiteral("UPDATE G_CLASS SET SYLLABUS_NUM = 1000001 WHERE CLASS_NUM = 2001"));
    TAdminClassesPage *p = makePage();
    selectRows(p, {2001, 2002});
    p->findChild<QAction *>(QStringLiteral("actionClassSyllabusDefault"))->trigger();
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM, SYLLABUS_NUM FROM G_CLASS_SYLLABUS WHERE CLASS_NUM IN (2001, 2002) "
                                 "ORDER BY CLASS_NUM")),
             QStringList({"2001|15", "2002|15"}));
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS WHERE CLASS_NUM IN (2001, 2002)")),
             QStringList({"15", "15"}));
}

// Saves a picture beside the test program for looking at. Only the saving is checked; the image is
// not compared with anything.
void TestClassesPage::picture()
{
    TAdminClassesPage *p = makePage();
    selectRows(p, {2002});
    QTest::qWait(20);
    const QImage image = p->grab().toImage();
    QVERIFY(image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/classespage.png")));
}

// Last: the users page registered under id 10 stays registered.
void TestClassesPage::embedsUsersPage()
{
    // the users page opens on the Default Class, left empty here: a shown user would need a password
    exec(QStringLiteral("UPDATE G_USER SET CLASS_NUM = 2003 WHERE USER_NUM IN (3001, 3002)"));
    // Has to run before the page is made, so that the page embeds a real TAdminUsersPage; the cast
    // below fails otherwise.
    registerAdminUsersPage();
    TAdminClassesPage *p = makePage();
    auto *users = qobject_cast<TAdminUsersPage *>(p->usersPage());
    QVERIFY(users);
    selectRows(p, {2002});
    auto *filter = users->findChild<QComboBox *>(QStringLiteral("userClassFilter"));
    QVERIFY(filter);
    // Selecting a class must carry over to the embedded page's own class filter, which may happen
    // after some events.
    QTRY_COMPARE(filter->currentData().toInt(), 2002);
    QVERIFY(users->isEnabled());
    QVERIFY(boxes.isEmpty());
    QVERIFY(p->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/peoplepage.png")));
}

void TestClassesPage::reloadedSyllabiKeepClassSyllabi()
{
    TAdminClassesPage *p = makePage();
    selectRows(p, {2001});
    // The syllabi are read again while class 2001 is shown. If the editor lost its ticks in the
    // process, the save in canLeave() would report an error or store the class without syllabus
    // 15.
    QVERIFY(session->reloadSyllabi(true));
    QCoreApplication::processEvents();
    QVERIFY(p->canLeave());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS_SYLLABUS WHERE CLASS_NUM = 2001")), QStringList("15"));
}

void TestClassesPage::takesInstalledSyllabusEditor()
{
    class TOwnEditor : public TNameDefaultEditor
    {
    public:
        using TNameDefaultEditor::TNameDefaultEditor;
    };
    TAdminClassesPage::setSyllabusEditorFactory([](QWidget *parent) -> TNameDefaultEditor * { return new TOwnEditor(parent); });
    TAdminClassesPage *p = makePage();
    // The factory is used while the page is being built, so it can be taken back right away; later
    // pages then get the standard editor again.
    TAdminClassesPage::setSyllabusEditorFactory({});
    auto *editor = p->findChild<TNameDefaultEditor *>(QStringLiteral("classSyllabus"));
    // The local class has no Q_OBJECT, so its meta object is that of the base and qobject_cast
    // could not tell the two apart. dynamic_cast can.
    QVERIFY(dynamic_cast<TOwnEditor *>(editor));
    selectRows(p, {2002});
    QCOMPARE(editor->cellCheckState(editor->rowOfValue(15, 0), 0), Qt::Checked);
}

// A new class's teacher is chosen, then the users are read again (a new
// user, the users of all classes shown): the choice stays and is saved.
void TestClassesPage::chosenTeacherSurvivesUsersReload()
{
    TAdminClassesPage *p = makePage();
    p->findChild<QToolButton *>(QStringLiteral("btnNewClass"))->click();
    QCoreApplication::processEvents();
    const int num = p->currentClassNum();
    QVERIFY(num >= 1000000);
    auto *combo = p->findChild<TComboBox *>(QStringLiteral("comboTeacher"));
    QCOMPARE(combo->currentValue(), 0);
    // The choice exists only in the page at this point. Reading the users again refills the combo,
    // which must find 3002 again instead of falling back to 0, or canLeave() would save the wrong
    // teacher.
    combo->setCurrentIndex(combo->findData(3002));
    QVERIFY(session->reloadUsers(true, 0));
    QCoreApplication::processEvents();
    QCOMPARE(combo->currentValue(), 3002);
    QVERIFY(p->canLeave());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(rows(QStringLiteral("SELECT USER_NUM FROM G_CLASS WHERE CLASS_NUM = %1").arg(num)), QStringList("3002"));
}

// With a language that names no supplied syllabus, the syllabi classes use
// stay in the editor (another country's too) and the class can be left; an
// untranslated syllabus no class uses is left out.
void TestClassesPage::syllabiInUseStayListed()
{
    // Syllabus 20 belongs to another country but is used by class 2002. Syllabus 21 is given the
    // same countries as 15, so it is listed at first, and no class uses it. Only the use by a
    // class should decide which one stays.
    exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, SORT_KEY) "
                        "VALUES (20, 'Conservatoire', 'FR', 'Conservatoire')"));
    exec(QStringLiteral("INSERT INTO G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY) VALUES (20, 'FR')"));
    exec(QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, SORT_KEY) "
                        "VALUES (21, 'Unused', 'GB', 'Unused')"));
    exec(QStringLiteral("INSERT INTO G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY) "
                        "SELECT 21, COUNTRY FROM G_SYLLABUS_COUNTRY WHERE SYLLABUS_NUM = 15"));
    exec(QStringLiteral("INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (2002, 20)"));
    TAdminClassesPage *p = makePage();
    auto *editor = p->findChild<TNameDefaultEditor *>(QStringLiteral("classSyllabus"));
    QVERIFY(editor->rowOfValue(21, 0) >= 0);
    TTestTranslator none;
    setSyllabusTranslator([&none]() -> const QTranslator * { return &none; });
    // The records are translated first and the page is refreshed afterwards, since the editor
    // takes its names from the records. With a translator that has no texts, syllabus 15 is marked
    // noTranslation and is shown under its stored name.
    session->syllabi()->translateTexts();
    QVERIFY(session->syllabi()->findNum(15)->noTranslation);
    p->retranslate();
    QCoreApplication::processEvents();
    const QString complete = session->syllabi()->findNum(15)->storedName;
    QVERIFY(editor->rowOfValue(15, 0) >= 0);
    QCOMPARE(editor->textOfValue(15, 0), complete);
    QVERIFY(editor->rowOfValue(20, 0) >= 0);
    // -1 means the value is not in the list.
    QCOMPARE(editor->rowOfValue(21, 0), -1);
    selectRows(p, {2002});
    QCOMPARE(editor->cellCheckState(editor->rowOfValue(20, 0), 0), Qt::Checked);
    // Going from 2002 to 2001 and then asking to leave passes both classes through the saving
    // check. The final query proves that neither lost a syllabus, in particular that 20 is still
    // with 2002.
    selectRows(p, {2001});
    QVERIFY(p->canLeave());
    // The condition keeps first() from being called on an empty list when the message is built.
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.first().text));
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NUM, SYLLABUS_NUM FROM G_CLASS_SYLLABUS WHERE CLASS_NUM IN (2001, 2002) "
                                 "ORDER BY 1, 2")),
             QStringList({"2001|15", "2002|15", "2002|20"}));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestClassesPage)
#include "tst_classespage.moc"
