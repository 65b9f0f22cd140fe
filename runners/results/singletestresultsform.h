#pragma once

// The results of one test attempt: the question and detailed scores in
// large type, the entries grid and "View Report" for the printable report.

#include <QSharedPointer>
#include <QSqlDatabase>

#include "widgets/forms.h"

namespace Ui {
class SingleTestResultsForm;
}

class QShowEvent;
class TClass;
class TReportParams;
class TSyllabusList;
class TTestEntryGrid;
class TUser;

struct TTestResultsRequest;

class TSingleTestResultsForm : public TKorvunForm
{
    Q_OBJECT
public:
    TSingleTestResultsForm(const TTestResultsRequest &request, QWidget *parent = nullptr);
    ~TSingleTestResultsForm() override;

    // Shows the form modally and deletes it later.
    static void showResults(const TTestResultsRequest &request, QWidget *parent);
    // The form the next showResults makes, before it runs (tests look at it).
    static void setShowHook(std::function<void(TSingleTestResultsForm *)> hook);

    void retranslateUi() override;
    TTestEntryGrid *grid() const;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_btnViewReport_clicked();

private:
    void setParams();
    void fillResults();

    Ui::SingleTestResultsForm *ui;
    QSharedPointer<TClass> currentClass;
    QSharedPointer<TUser> user;
    QSqlDatabase database;
    QString parentText;
    int parentCourseNum = 0;
    int parentEntryNum = 0;
    TReportParams *params = nullptr;
    QString testName;
    int testNum = 0;
    bool translated = false;
    int scoreDisplay = 2;
};
