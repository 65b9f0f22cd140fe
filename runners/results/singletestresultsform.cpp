/*
 * Shows the scores of one test in a modal window. The constructor copies the request into members,
 * and setParams turns these into report parameters, which drive both the grid's query and the
 * printable report. fillResults runs the query, lets the grid add up its rows and then takes the
 * two large percentages from the grid's texts, so the grid must be filled before the labels are
 * set.
 */
#include "runners/results/singletestresultsform.h"

#include "core/localetext.h"

#include <QPointer>
#include <QShowEvent>

#include "courses/schoolclass.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "runners/results/testentrygrid.h"
#include "runners/testresults.h"
#include "users/user.h"

#include "ui_singletestresultsform.h"

namespace {
const int kTestEntryResults = 11;
// Resizable, a title bar with the close button only.
const Qt::WindowFlags kSizableDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// The static inside the function is created on first use, and returning a reference lets
// setShowHook replace it.
std::function<void(TSingleTestResultsForm *)> &showHook()
{
    static std::function<void(TSingleTestResultsForm *)> hook;
    return hook;
}

// The text before its decimal point followed by "%": cut, not rounded.
QString wholePercent(const QString &text)
{
    // Where the locale uses a point, "66.7" gives dot = 2 and keeps "66", while "100" has no
    // separator and passes whole. The search relies on the text being written with the default
    // locale's separator.
    const int dot = text.indexOf(QLocale().decimalPoint());
    return TLocaleText::percentSuffixed(dot < 0 ? text : text.left(dot));
}
} // namespace

// params is a child of the form and is deleted with it, while ui is a plain object that the
// destructor must delete.
TSingleTestResultsForm::TSingleTestResultsForm(const TTestResultsRequest &request, QWidget *parent)
    : TKorvunForm(parent, kSizableDialogFlags), ui(new Ui::SingleTestResultsForm), currentClass(request.currentClass),
      user(request.user), database(request.database), parentText(request.parentText),
      parentCourseNum(request.parentCourseNum), parentEntryNum(request.parentEntryNum),
      params(new TReportParams(request.syllabi, request.countryCode, this)), testName(request.testName),
      testNum(request.testNum), translated(request.translated), scoreDisplay(request.scoreDisplay)
{
    // The widgets must exist before the texts are set, and the texts come before fillResults,
    // which writes the figures into the same labels.
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    retranslateUi();
    fillResults();
}

TSingleTestResultsForm::~TSingleTestResultsForm()
{
    delete ui;
}

void TSingleTestResultsForm::showResults(const TTestResultsRequest &request, QWidget *parent)
{
    // exec runs its own event loop, in which the form can be destroyed together with its parent.
    // The QPointer then turns null and the deletion is skipped.
    QPointer<TSingleTestResultsForm> form = new TSingleTestResultsForm(request, parent);
    // Called before exec, because exec does not return until the form is closed.
    if (showHook())
        showHook()(form);
    form->exec();
    if (form)
        form->deleteLater();
}

void TSingleTestResultsForm::setShowHook(std::function<void(TSingleTestResultsForm *)> hook)
{
    showHook() = std::move(hook);
}

TTestEntryGrid *TSingleTestResultsForm::grid() const
{
    return ui->testEntries;
}

void TSingleTestResultsForm::retranslateUi()
{
    // The generated retranslateUi puts the designer's texts back into every label, so the two
    // computed percentages are saved here and restored after it.
    const QString question = ui->lblPercQuestions->text();
    const QString detailed = ui->lblPercDetailed->text();
    ui->retranslateUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->lblPercQuestions->setText(question);
    ui->lblPercDetailed->setText(detailed);
    ui->windowCaption->setText(tr("Test Results - %1").arg(testName));
    ui->btnViewReport->setText(tr("View Report"));
    ui->lblQuestionTitle->setText(tr("Question Score"));
    ui->lblDetailedTitle->setText(tr("Detailed Score"));
}

void TSingleTestResultsForm::showEvent(QShowEvent *event)
{
    TKorvunForm::showEvent(event);
    // The rows were first wrapped in the constructor, before the window was shown, so they are
    // wrapped again for the size it really has.
    ui->testEntries->wrapRows();
}

void TSingleTestResultsForm::setParams()
{
    // Starting from empty parameters matters because several fields below are set only under a
    // condition; a caption or class from an earlier call would otherwise remain.
    params->clear();
    params->reportType = kTestEntryResults;
    if (user) {
        params->userNum = user->USER_NUM;
        params->loginCaption = user->displayName();
    }
    params->testNum = testNum;
    params->testCaption = testName;
    params->courseNum = parentCourseNum;
    params->courseEntryNum = parentEntryNum;
    if (!parentText.isEmpty())
        params->courseCaption = parentText;
    if (currentClass) {
        params->classNum = currentClass->CLASS_NUM;
        params->classCaption = currentClass->CLASS_NAME;
    }
    // A stand-alone test reads regular attempts, a course's test its own.
    params->regularTests = parentCourseNum <= 0;
    // The two flags are always opposite: course number 0 gives regular tests only, course number 7
    // gives course tests only.
    params->courseTests = parentCourseNum > 0;
    // This student's latest attempt, whether or not the home page offers its results.
    params->testLatest = true;
    params->studentView = false;
    if (translated)
        params->translatableCourses.append(testNum);
}

void TSingleTestResultsForm::fillResults()
{
    setParams();
    TTestEntryGrid *grid = ui->testEntries;
    // fill looks up each row's test number in this list to decide whether its names are
    // translated, so it has to be in place before then.
    if (grid->translatedTests != params->translatableCourses)
        grid->translatedTests = params->translatableCourses;
    TTaskResult result;
    if (!grid->runQuery(*params, result, database)) {
        grid->setUpdating(false);
        // No stale designer figures stand beside an empty grid.
        ui->lblPercQuestions->clear();
        ui->lblPercDetailed->clear();
        // The question score part follows the display mode even on failure, so the window keeps
        // the same layout with empty figures.
        ui->frameQuestion->setVisible(scoreDisplay == 1);
        ui->lblDetailedTitle->setVisible(scoreDisplay == 1);
        showError(windowTitle(), tr("Error running test entries"), result);
        return;
    }
    // Sets questionPercentageText and detailedPercentageText, which the labels below read.
    grid->fill(scoreDisplay);
    if (scoreDisplay == 1) {
        ui->frameQuestion->show();
        ui->lblQuestionTitle->setText(tr("Question Score"));
        ui->lblPercQuestions->setText(wholePercent(grid->questionPercentageText));
        ui->lblDetailedTitle->setText(tr("Detailed Score"));
        ui->lblDetailedTitle->show();
    } else {
        ui->frameQuestion->hide();
        ui->lblDetailedTitle->hide();
    }
    ui->lblPercDetailed->setText(wholePercent(grid->detailedPercentageText));
}

void TSingleTestResultsForm::on_btnViewReport_clicked()
{
    // Rebuilt from the same members as for the grid, so the report covers the same test, student
    // and course.
    setParams();
    TTaskResult result;
    // A report the user cancelled also returns false, but it is no error and gets no message.
    if (!showReport(*params, result, this) && !result.isOkOrCancelled())
        showError(windowTitle(), tr("Report Error"), result);
}
