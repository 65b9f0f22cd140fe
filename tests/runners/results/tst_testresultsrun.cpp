/*
 * Plays a whole course test through TTestRunner and checks the figures of the form at its end.
 * initTestCase creates the database with one fixture level; the case then writes a test of two
 * entries, starts the runner and submits answers until it signals that it has finished. The
 * results are read inside a show hook, because the form closes again before the runner is done.
 * The hooks have to be set before start and removed before the locals they refer to go away.
 */
#include <QtTest>

#include <QLabel>

#include "courses/syllabus.h"
#include "reports/reportparams.h"
#include "runners/courserunner.h"
#include "runners/coursetimer.h"
#include "runners/questionrunner.h"
#include "runners/results/singletestresultsform.h"
#include "runners/results/testentrygrid.h"
#include "runners/testresults.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "widgets/forms.h"
#include "widgets/tablewidget.h"

// A finished test shows its results form filled by the supplied report of
// test entry results. Skipped while the school's reports lack that type.
namespace {
const int kUser = 1000700;
const int kLevel = 1290301;
const int kTest = 960001;
} // namespace

class TestTestResultsRun : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void finishedTestShowsItsEntries();
};

void TestTestResultsRun::initTestCase()
{
    // The same name is used for the table created in the script below, which holds the one row for
    // kLevel. Change both together.
    fixtureTopic()->databaseName = QStringLiteral("L_FIXTURE_RESULTS");
    // The arg calls apply to the literal alone and not to the joined text, so the fixture's own
    // script is not searched for place markers. Both uses of %1 get the level number.
    const QString sql = fixtureTopicSql()
                        + QStringLiteral("CREATE TABLE L_FIXTURE_RESULTS (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);\n"
                                         "INSERT INTO L_FIXTURE_RESULTS (LEVEL_DEF_NUM) VALUES (%1);\n"
                                         "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME) VALUES (%1, 15, %2, 1, 'Fixture One');\nCOMMIT;\n")
                              .arg(kLevel)
                              .arg(FIXTURE_TOPIC_NUM);
    QVERIFY2(create(sql, kUser, QStringLiteral("student")), qPrintable(lastError()));
    // No one clicks during the run, so each box is answered here: Yes when it offers both Continue
    // and Cancel, Ok otherwise.
    setMessageBoxHook([](const TMessageBoxRecord &box) {
        const bool intro = box.buttonTexts.contains(QStringLiteral("Continue"))
                           && box.buttonTexts.contains(QStringLiteral("Cancel"));
        return intro ? QMessageBox::Yes : QMessageBox::Ok;
    });
}

void TestTestResultsRun::finishedTestShowsItsEntries()
{
    TTaskResult r;
    QVERIFY2(reportTypes.load(r, fx.database()), qPrintable(r.text()));
    TReportType *type = reportTypes.findType(11);
    // Skipping at this point, before the course rows are written and the results hooks are set,
    // leaves none of them to undo.
    if (!type || type->definitions.isEmpty())
        QSKIP("The school's reports do not have the test entry results yet.");
    // The course row below carries the same number in APP_NUM; keep the two equal.
    programSettings()->appNum = 1;
    newRun();
    exec(QStringLiteral("INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (%1, 1)").arg(kUser));
    session->syllabusList.reset(new TSyllabusList);
    QVERIFY2(session->syllabusList->loadRows(r, fx.database(), session->topics, false, skAll, 0),
             qPrintable(r.text()));
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE, "
                        "RESULTS_SHOW_END, SCORE_DISPLAY, TEST_TELLANSWER) VALUES (%1, 1, 1, 'Results Test', 1, 2, 1, "
                        "1, 0)")
             .arg(kTest));
    // Two entries with two questions each on the same level give the two rows and the total of 4
    // checked at the end.
    for (int n = 1; n <= 2; ++n) {
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) VALUES (%1, "
                            "%2, 0, 'Drill %2')")
                 .arg(kTest)
                 .arg(n));
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) "
                            "VALUES (%1, %2, 2, %3)")
                 .arg(kTest)
                 .arg(n)
                 .arg(kLevel));
    }
    setTestResultsFunction(TSingleTestResultsForm::showResults);
    int rows = -1;
    QString total, detailed;
    QStringList errors;
    TSingleTestResultsForm::setShowHook([&](TSingleTestResultsForm *form) {
        rows = form->grid()->bodyTable()->rowCount();
        total = form->grid()->totalQuestionsText;
        detailed = form->findChild<QLabel *>(QStringLiteral("lblPercDetailed"))->text();
        QTimer::singleShot(0, form, &QDialog::accept);
    });
    std::unique_ptr<TTestRunner> owned(new TTestRunner(session, window, window, toolBar, nullptr));
    TTestRunner &runner = *owned;
    // The spy is attached before start, so a finish signalled during start would be counted as
    // well.
    QSignalSpy done(&runner, &TAsyncTask::taskFinished);
    QVERIFY2(runner.start(kTest, 0, session->topics, session->syllabusList, false), qPrintable(runner.taskResult.text()));
    // One pass for each of the 2 x 2 questions. The bound also keeps the loop from running on if
    // the test never finishes.
    for (int i = 0; i < 4 && done.isEmpty(); ++i) {
        TDrillForm *form = runner.questionRunner->activeForm();
        QVERIFY(form);
        auto *drill = static_cast<TFixtureDrill *>(runner.drill);
        const int before = drill->questionsGenerated;
        const int entry = runner.currentEntryNum;
        form->submitAnswer();
        // An answer can lead to another question, another entry or the end, and any of these
        // counts as progress. The drill pointers are compared first, so the old drill's counter is
        // not read once the runner has moved to another drill.
        QTRY_VERIFY(runner.drill != drill || drill->questionsGenerated > before || !done.isEmpty()
                    || runner.currentEntryNum != entry);
    }
    QTRY_COMPARE(done.count(), 1);
    // The hook writes to rows, total and detailed in this frame, so it is removed before the
    // checks, which may return early.
    TSingleTestResultsForm::setShowHook(nullptr);
    setTestResultsFunction(nullptr);
    QCOMPARE(rows, 2);
    QCOMPARE(total, QStringLiteral("4"));
    // The score itself is left open. The text needs something before the percent sign, so 0%
    // passes and a lone % does not.
    QVERIFY2(detailed.endsWith(QLatin1Char('%')) && detailed.size() > 1, qPrintable(detailed));
    // The runner was given the session, window and tool bar of this run, so it is destroyed before
    // clearRun.
    owned.reset();
    clearRun();
}

QTEST_MAIN(TestTestResultsRun)
#include "tst_testresultsrun.moc"
