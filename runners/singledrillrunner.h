#pragma once

// One drill outside practice, courses and tests: the drill of a course entry
// or a single library question, asked until the student stops. Teachers try
// out what they built with it; it stores no statistics and changes no level.

#include <QPointer>

#include "core/task.h"
#include "core/taskresult.h"
#include "runners/activityrunners.h"

class QWidget;
class TAppSession;
class TCourseEntry;
class TDrill;
class TQuestionRunner;

class TSingleDrillRunner : public TAsyncTask
{
    Q_OBJECT
public:
    TSingleDrillRunner(TAppSession *session, QWidget *parentWindow, QWidget *drillHost, QObject *toolBar);

    bool start(const TCourseEntry *entry);
    bool startQuestion(int questionNum);
    // Reads the saved entry of a course and runs its drill.
    bool startEntry(int courseNum, int entryNum);
    void nextQuestion();
    void updateToolBar();
    bool fetchMedia(const QList<int> &questionNums);

    TTaskResult result;
    TDrill *drill = nullptr;
    QWidget *parentWindow = nullptr;
    TQuestionRunner *questionRunner = nullptr;
    TAppSession *session = nullptr;
    QPointer<QObject> toolBar;

signals:
    void showActivityToolBar();

public slots:
    void questionEnded(int drillResult);

private:
    bool prepare(const TCourseEntry *entry, QList<int> &media);
};

TSingleDrillRunnerFactory singleDrillRunnerFactory();
