/*
 * Checks the results form of a finished test against a Firebird fixture whose entries procedure
 * returns the rows each case inserts. A case calls addRow for its rows and then makeForm, which
 * runs the query while the form is built, and reads the figures back from the grid's tables and
 * the form's labels. One request is filled in initTestCase and shared by the cases, which change
 * its score display and, in one case, its connection. Message boxes are caught by a hook and kept
 * in boxes, so an error becomes an entry to check and does not stop the run.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include "courses/schoolclass.h"
#include "reports/reportparams.h"
#include "runners/results/singletestresultsform.h"
#include "runners/results/testentrygrid.h"
#include "runners/testresults.h"
#include "tests/support/firebirdfixture.h"
#include "users/user.h"
#include "widgets/forms.h"
#include "widgets/tablewidget.h"

namespace {
// The same number goes into the rows of addRow and into the request. The procedure filters on it,
// so with two different numbers the grid would stay empty.
const int kTest = 950001;

// The entries procedure reads its rows from a table of the test, so the
// form and grid see exactly the rows each case writes.
const char *const kEntriesDdl = R"(
CREATE TABLE T_ENTRY_ROWS (SEQ INTEGER, TEST_NUM INTEGER, ENTRY_TYPE INTEGER, ENTRY_TITLE VARCHAR(200),
  SYLLABUS_NAME VARCHAR(100), TOPIC_NAME VARCHAR(100), LEVEL_NAME VARCHAR(100), ENTRY_QUESTIONS INTEGER,
  MARKS INTEGER, COMPLEX_CORRECT INTEGER, COMPLEX_TOTAL INTEGER, COMPLEX_MARKS INTEGER, CORRECT INTEGER,
  ATTEMPTED INTEGER, CORRECT_MARKS INTEGER, ENTRY_TIME_SPENT_SECONDS INTEGER, ENTRY_TIME_LIMIT_SECONDS INTEGER);
SET TERM ^ ;
CREATE OR ALTER PROCEDURE RES_TEST_ENTRY (U INTEGER, T INTEGER, C INTEGER, LATEST INTEGER, COMBINED INTEGER,
  ATT INTEGER, REGULAR INTEGER, COURSE_TESTS INTEGER, APP INTEGER, COURSE INTEGER, COURSE_ENTRY INTEGER,
  D_FROM DATE, D_TO DATE, ONLY_LOGIN INTEGER, P1 VARCHAR(100), P2 VARCHAR(100), COMPLETED INTEGER, BEST INTEGER,
  DETAILED INTEGER, PERC INTEGER, WORST INTEGER, TXT VARCHAR(100), STUDENT_VIEW INTEGER, GRADE INTEGER)
RETURNS (TEST_NUM INTEGER, ENTRY_TYPE INTEGER, ENTRY_TITLE VARCHAR(200), SYLLABUS_NAME VARCHAR(100),
  TOPIC_NAME VARCHAR(100), LEVEL_NAME VARCHAR(100), ENTRY_QUESTIONS INTEGER, MARKS INTEGER, COMPLEX_CORRECT INTEGER,
  COMPLEX_TOTAL INTEGER, COMPLEX_MARKS INTEGER, CORRECT INTEGER, ATTEMPTED INTEGER, CORRECT_MARKS INTEGER,
  ENTRY_TIME_SPENT_SECONDS INTEGER, ENTRY_TIME_LIMIT_SECONDS INTEGER)
AS
BEGIN
  FOR SELECT TEST_NUM, ENTRY_TYPE, ENTRY_TITLE, SYLLABUS_NAME, TOPIC_NAME, LEVEL_NAME, ENTRY_QUESTIONS, MARKS,
             COMPLEX_CORRECT, COMPLEX_TOTAL, COMPLEX_MARKS, CORRECT, ATTEMPTED, CORRECT_MARKS,
             ENTRY_TIME_SPENT_SECONDS, ENTRY_TIME_LIMIT_SECONDS
      FROM T_ENTRY_ROWS WHERE TEST_NUM = :T AND :REGULAR = 1 - :COURSE_TESTS AND :LATEST = 1 ORDER BY SEQ
      INTO :TEST_NUM, :ENTRY_TYPE, :ENTRY_TITLE, :SYLLABUS_NAME, :TOPIC_NAME, :LEVEL_NAME, :ENTRY_QUESTIONS, :MARKS,
           :COMPLEX_CORRECT, :COMPLEX_TOTAL, :COMPLEX_MARKS, :CORRECT, :ATTEMPTED, :CORRECT_MARKS,
           :ENTRY_TIME_SPENT_SECONDS, :ENTRY_TIME_LIMIT_SECONDS
  DO SUSPEND;
END^
SET TERM ; ^
COMMIT;
)";
} // namespace

// The fixture and the request live through the whole run, while the rows and the recorded boxes
// are cleared in init. A case may count on an empty table, but not on the score display the case
// before it left behind.
class TestTestResults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void layoutPerScoreDisplay_data();
    void layoutPerScoreDisplay();
    void rowsAndTotals();
    void failingQueryEmptiesTheFigures();
    void runnerHookShowsTheForm();
    void reportFailureIsShown();
    void grabbedForm();

private:
    // cc, ct and cm fill the COMPLEX_ columns, which give the detailed score; correct, attempted
    // and correctMarks give the question score. spent and limit are in seconds.
    void addRow(int seq, int type, const QString &title, const QString &level, int questions, int marks, int cc,
                int ct, int cm, int correct, int attempted, int correctMarks, int spent, int limit);
    // The caller owns the returned form, so the cases put it straight into a unique_ptr.
    TSingleTestResultsForm *makeForm(int scoreDisplay);

    TFirebirdFixture fx;
    TTestResultsRequest request;
    // One entry for each message box, with text and details joined by a bar, so a case can check
    // the text alone by the start of the entry.
    QStringList boxes;
};

void TestTestResults::initTestCase()
{
    // The procedure in this script returns rows only when LATEST is 1 and REGULAR equals 1 -
    // COURSE_TESTS. With those two both 0 or both 1 it returns nothing, so the row counts in the
    // cases also check the flags passed to it.
    QVERIFY2(fx.createFromProjectScripts(QString::fromUtf8(kEntriesDdl)), qPrintable(fx.lastError()));
    // The type is added only when it is absent, and it gets no definitions here.
    // reportFailureIsShown counts on a report that cannot run.
    if (!reportTypes.findType(11)) {
        auto *type = new TReportType;
        type->reportTypeNum = 11;
        type->title = QStringLiteral("Test Entry Results");
        reportTypes.add(type);
    }
    // Answering Ok at once keeps a box from waiting for a click. The lambda holds this, so
    // cleanupTestCase has to take it out before the object goes.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        boxes << box.text + QLatin1Char('|') + box.details;
        return QMessageBox::Ok;
    });
    request.database = fx.database();
    request.user.reset(new TUser);
    request.user->USER_NUM = 1000001;
    request.user->LOGIN_NAME = QStringLiteral("ada");
    request.currentClass.reset(new TClass);
    request.currentClass->CLASS_NUM = 1;
    request.currentClass->CLASS_NAME = QStringLiteral("Year 9");
    request.testNum = kTest;
    request.testName = QStringLiteral("Aural Test");
}

// Qt Test calls this before each data row as well as each test function, so the rows of
// layoutPerScoreDisplay do not add up in the table.
void TestTestResults::init()
{
    boxes.clear();
    QSqlQuery(fx.database()).exec(QStringLiteral("delete from T_ENTRY_ROWS"));
}

void TestTestResults::cleanupTestCase()
{
    setMessageBoxHook(nullptr);
}

void TestTestResults::addRow(int seq, int type, const QString &title, const QString &level, int questions, int marks,
                             int cc, int ct, int cm, int correct, int attempted, int correctMarks, int spent,
                             int limit)
{
    // A failed check in this helper returns from the helper alone. The case goes on without the
    // row, but is still marked as failed.
    QSqlQuery q(fx.database());
    // Seventeen columns take fifteen bound values, because syllabus and topic are literals. The
    // list below has to follow the order of the table's columns.
    QVERIFY(q.prepare(QStringLiteral(
        "insert into T_ENTRY_ROWS values (?, ?, ?, ?, 'Complete Syllabus', 'Interval Recognition', ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?)")));
    const QVariantList values{seq, kTest, type, title, level, questions, marks, cc, ct, cm,
                              correct, attempted, correctMarks, spent, limit};
    for (const QVariant &v : values)
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

TSingleTestResultsForm *TestTestResults::makeForm(int scoreDisplay)
{
    // The value stays in the shared request afterwards. A case that builds its form another way
    // sets its own, as runnerHookShowsTheForm does.
    request.scoreDisplay = scoreDisplay;
    return new TSingleTestResultsForm(request);
}

void TestTestResults::layoutPerScoreDisplay_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("scoreCaption");
    QTest::addColumn<bool>("questionShown");
    QTest::newRow("questions and detailed") << 1 << 10 << "Detailed\nScore" << true;
    QTest::newRow("score only") << 2 << 7 << "Score" << false;
    // With neither 1 nor 2 the grid has the seven columns of the score only layout, but the
    // caption still says Detailed and the question figure stays hidden.
    QTest::newRow("other keeps the layout") << 0 << 7 << "Detailed\nScore" << false;
}

void TestTestResults::layoutPerScoreDisplay()
{
    QFETCH(int, display);
    QFETCH(int, columns);
    QFETCH(QString, scoreCaption);
    QFETCH(bool, questionShown);
    // The detailed score is 7 of 10 and the question score 6 of 10, so the labels must read 70%
    // and 60%, and a mix-up of the two would show.
    addRow(1, 0, QString(), QStringLiteral("Level 1"), 10, 10, 7, 10, 7, 6, 10, 6, 65, 300);
    std::unique_ptr<TSingleTestResultsForm> form(makeForm(display));
    form->show();
    TTableWidget *body = form->grid()->bodyTable();
    QCOMPARE(body->columnCount(), columns);
    // Display 1 has three more columns, for the question score, which push the detailed score from
    // column 4 to column 7.
    const int scoreColumn = display == 1 ? 7 : 4;
    QCOMPARE(body->horizontalHeaderItem(scoreColumn)->text(), scoreCaption);
    QCOMPARE(form->findChild<QFrame *>(QStringLiteral("frameQuestion"))->isVisible(), questionShown);
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblDetailedTitle"))->isVisible(), questionShown);
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblPercDetailed"))->text(), QStringLiteral("70%"));
    if (questionShown) {
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblPercQuestions"))->text(), QStringLiteral("60%"));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblQuestionTitle"))->text(),
                 QStringLiteral("Question Score"));
    }
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("windowCaption"))->text(),
             QStringLiteral("Test Results - Aural Test"));
    // The title is a single blank, not an empty string; the visible caption is the windowCaption
    // label.
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    QVERIFY(boxes.isEmpty());
}

void TestTestResults::rowsAndTotals()
{
    // This level name has 21 characters and the next one 20. Only the longer one gets a tool tip,
    // so the pair pins the limit exactly.
    addRow(1, 0, QString(), QStringLiteral("Twenty one characters"), 5, 5, 3, 5, 3, 3, 5, 3, 65, 300);
    addRow(2, 0, QString(), QStringLiteral("Exactly twenty chars"), 5, 5, 5, 5, 5, 4, 5, 4, 0, 0);
    // An entry of type 4 shows its own title across the first two columns in place of topic and
    // level. Its 10000 marks outweigh the other rows and bring the total close to 100%.
    addRow(3, 4, QStringLiteral("Listening questions"), QString(), 10, 10000, 9999, 10000, 9999, 9, 10, 9, 30, 0);
    std::unique_ptr<TSingleTestResultsForm> form(makeForm(1));
    form->show();
    TTestEntryGrid *grid = form->grid();
    TTableWidget *body = grid->bodyTable();
    QCOMPARE(body->rowCount(), 3);
    QCOMPARE(body->item(0, 0)->text(), QStringLiteral("Interval Recognition\nComplete Syllabus"));
    QCOMPARE(body->item(0, 1)->toolTip(), QStringLiteral("Twenty one characters"));
    QVERIFY(body->item(1, 1)->toolTip().isEmpty());
    // 65 seconds of 300 read 1:05 / 5:00. A zero limit drops the second part, and zero time with a
    // zero limit leaves the cell empty.
    QCOMPARE(body->item(0, 3)->text(), QStringLiteral("1:05 / 5:00"));
    QCOMPARE(body->item(1, 3)->text(), QString());
    QCOMPARE(body->item(2, 3)->text(), QStringLiteral("0:30"));
    QCOMPARE(body->item(2, 0)->text(), QStringLiteral("Listening questions"));
    QCOMPARE(body->columnSpan(2, 0), 2);
    QCOMPARE(body->item(0, 4)->text(), QStringLiteral("3 / 5"));
    QCOMPARE(body->item(0, 7)->text(), QStringLiteral("3 / 5"));
    QCOMPARE(body->item(2, 9)->text(), QStringLiteral("99.99"));
    TTableWidget *sum = grid->summaryTable();
    QCOMPARE(sum->horizontalHeaderItem(0)->text(), QStringLiteral("Total"));
    // Sums over the three rows: 5 + 5 + 10 = 20 questions, 65 + 0 + 30 = 95 seconds or 1:35,
    // detailed 3 + 5 + 9999 = 10007 of 5 + 5 + 10000 = 10010, and questions right 3 + 4 + 9 = 16
    // of 20.
    QCOMPARE(sum->horizontalHeaderItem(2)->text(), QStringLiteral("20"));
    QCOMPARE(sum->horizontalHeaderItem(3)->text(), QStringLiteral("1:35"));
    QCOMPARE(sum->horizontalHeaderItem(7)->text(), QStringLiteral("10007 / 10010"));
    QCOMPARE(sum->horizontalHeaderItem(4)->text(), QStringLiteral("16 / 20"));
    QCOMPARE(grid->totalQuestionsText, QStringLiteral("20"));
    QCOMPARE(sum->horizontalHeaderItem(8)->text(), QStringLiteral("10007 / 10010"));
    // 10007 of 10010 marks: the large figure is cut, not rounded.
    QCOMPARE(grid->detailedPercentageText, QStringLiteral("99.97"));
    // The label drops the fraction too: 99.97 becomes 99%, where rounding would claim a full 100%.
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblPercDetailed"))->text(), QStringLiteral("99%"));
    QCOMPARE(body->currentRow(), 0);
}

void TestTestResults::failingQueryEmptiesTheFigures()
{
    addRow(1, 0, QString(), QStringLiteral("Level 1"), 4, 4, 4, 4, 4, 4, 4, 4, 10, 0);
    // A connection that is not open: the entries query fails.
    const QSqlDatabase kept = request.database;
    // This must be in place while the form is built, because the query runs then: the box is
    // recorded although the form is never shown.
    request.database = QSqlDatabase();
    std::unique_ptr<TSingleTestResultsForm> form(makeForm(1));
    // Put back before the first check, since a failed check returns at once and would leave the
    // later cases without a connection.
    request.database = kept;
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("Error running test entries|")), qPrintable(boxes.first()));
    QCOMPARE(form->grid()->bodyTable()->rowCount(), 0);
    // The figures must be empty and not 0%, or a failed load would look like a test with nothing
    // right.
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblPercQuestions"))->text(), QString());
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblPercDetailed"))->text(), QString());
}

void TestTestResults::runnerHookShowsTheForm()
{
    addRow(1, 0, QString(), QStringLiteral("Level 1"), 4, 4, 4, 4, 4, 4, 4, 4, 10, 0);
    // showTestResults passes the request on to the function set here. With none set it returns
    // false, as the last check of this case shows.
    setTestResultsFunction(TSingleTestResultsForm::showResults);
    QString caption;
    int rows = -1;
    // accept is queued with a zero timer, so it runs from the event loop after the hook has
    // returned and closes the dialog without a user.
    TSingleTestResultsForm::setShowHook([&](TSingleTestResultsForm *form) {
        caption = form->findChild<QLabel *>(QStringLiteral("windowCaption"))->text();
        rows = form->grid()->bodyTable()->rowCount();
        QTimer::singleShot(0, form, &QDialog::accept);
    });
    request.scoreDisplay = 2;
    QVERIFY(showTestResults(request, nullptr));
    // The hook refers to caption and rows in this stack frame, so it must be gone before the
    // function ends.
    TSingleTestResultsForm::setShowHook(nullptr);
    setTestResultsFunction(nullptr);
    QCOMPARE(caption, QStringLiteral("Test Results - Aural Test"));
    QCOMPARE(rows, 1);
    QVERIFY(!showTestResults(request, nullptr));
}

void TestTestResults::reportFailureIsShown()
{
    addRow(1, 0, QString(), QStringLiteral("Level 1"), 4, 4, 4, 4, 4, 4, 4, 4, 10, 0);
    std::unique_ptr<TSingleTestResultsForm> form(makeForm(2));
    form->show();
    // Nothing has failed before the click, so the one box counted below comes from the report.
    QVERIFY(boxes.isEmpty());
    // The supplied report of the entries has no definition here: its run fails.
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnViewReport")), Qt::LeftButton);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("Report Error|")), qPrintable(boxes.first()));
    // A failed report must leave the results open for the user.
    QVERIFY(form->isVisible());
}

void TestTestResults::grabbedForm()
{
    addRow(1, 0, QString(), QStringLiteral("Intervals within an octave, ascending"), 10, 10, 8, 10, 8, 7, 10, 7, 125,
           600);
    addRow(2, 4, QStringLiteral("Listening: cadences"), QString(), 5, 5, 3, 5, 3, 3, 5, 3, 80, 0);
    for (int display : {1, 2}) {
        std::unique_ptr<TSingleTestResultsForm> form(makeForm(display));
        form->resize(900, 507);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/screenshots/testresults_%1.png").arg(display);
        // Saving a pixmap does not create folders, so the folder is made first.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(form->grab().save(path));
        for (QLabel *label : form->findChildren<QLabel *>()) {
            // Labels hidden for this score display are skipped, so what they hold does not matter.
            if (!label->isVisibleTo(form.get()))
                continue;
            QVERIFY2(!label->text().contains(QStringLiteral("PLACEHOLDER")), qPrintable(label->objectName()));
            QVERIFY2(!label->text().contains(QStringLiteral("TextLabel")), qPrintable(label->objectName()));
            // Text that equals its own upper case fails unless it has a percent sign. This catches
            // an empty label or a bare number as well as a name left in capitals.
            QVERIFY2(label->text() != label->text().toUpper() || label->text().contains(QLatin1Char('%')),
                     qPrintable(label->text()));
        }
    }
}

QTEST_MAIN(TestTestResults)
#include "tst_testresults.moc"
