#pragma once

#include <QObject>

// Base of every activity runner.
class TTask
{
public:
    virtual ~TTask();
    // Re-applies the activity's translated texts.
    virtual void retranslate();
};

#define TTask_iid "TTask"
Q_DECLARE_INTERFACE(TTask, TTask_iid)

class TAsyncTask : public QObject, public TTask
{
    Q_OBJECT
    Q_INTERFACES(TTask)
public:
    explicit TAsyncTask(QObject *parent = nullptr);

signals:
    // The activity is over.
    void taskFinished();
};
