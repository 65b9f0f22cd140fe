#pragma once

// What the results form of a test attempt needs, and the hook through which
// the runners (and the home page) show it; the form's library installs it.

#include <functional>

#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

class QWidget;
class TClass;
class TSyllabusList;
class TUser;

struct TTestResultsRequest
{
    QSharedPointer<TClass> currentClass;
    QSharedPointer<TUser> user;
    QSharedPointer<TSyllabusList> syllabi;
    QString countryCode;
    QSqlDatabase database;
    int testNum = 0;
    QString testName;
    bool translated = false;
    int parentCourseNum = 0;
    int parentEntryNum = 0;
    QString parentText;
    int scoreDisplay = 2;
};

using TTestResultsFunction = std::function<void(const TTestResultsRequest &request, QWidget *parent)>;

void setTestResultsFunction(TTestResultsFunction show);
// Shows the results form; false when no form is installed.
bool showTestResults(const TTestResultsRequest &request, QWidget *parent);
