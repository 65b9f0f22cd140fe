#pragma once

// A practice run on a real project database: a session with its own topics,
// class and student, a tool bar that records what the runner sets, and a
// timer that answers the modal windows of the run as a script says.

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "session/appsession.h"
#include "runners/coursetoolbar.h"
#include "runners/practiserunner.h"
#include "tests/support/firebirdfixture.h"

class QSignalSpy;
class TClass;
class TSyllabusList;
class TTopicManager;
class TUser;

class TPracticeSession : public TAppSession
{
public:
    TPracticeSession();
    ~TPracticeSession() override;
    QSharedPointer<TTopicManager> topicManager() override { return topics; }
    QSharedPointer<TClass> currentClass() override { return cls; }
    QSharedPointer<TUser> currentUser() override { return user; }
    QSharedPointer<TSyllabusList> syllabi() override { return syllabusList; }
    QSqlDatabase &database() override { return db; }

    QSharedPointer<TTopicManager> topics;
    QSharedPointer<TClass> cls;
    QSharedPointer<TUser> user;
    QSharedPointer<TSyllabusList> syllabusList;
    QSqlDatabase db;
};

class TPracticeToolBar : public QObject, public IPractiseToolBar, public ICourseToolBar
{
    Q_OBJECT
    Q_INTERFACES(IPractiseToolBar ICourseToolBar)
public:
    void setLevelButtons(bool shown, bool next, bool previous) override
    {
        levelShown = shown;
        nextEnabled = next;
        previousEnabled = previous;
    }
    void setInfoGroupsVisible(bool, bool) override {}
    void setTitle(const QString &topic, const QString &level) override { title = topic + '/' + level; }
    void setScoreTexts(const QString &first, const QString &second) override { scores = first + '|' + second; }
    void setTempoVisible(bool) override {}
    void setMetronome(bool, bool) override {}
    void setTempoChangeEnabled(bool enabled) override { tempoChangeEnabled = enabled; }
    void setNavigatorAction(QAction *action) override { navigatorAction = action; }

    bool levelShown = false, nextEnabled = false, previousEnabled = false, tempoChangeEnabled = true;
    QString title, scores;
    QPointer<QAction> navigatorAction;

public slots:
    void setControllerButtons(bool, bool, bool, int) {}

signals:
    void controllerButtonSelected(int);
    void nextLevel();
    void previousLevel();
    void metronomeToggled(bool);
    void userSetTempo(int);
};

class TPracticeFixture : public QObject
{
    Q_OBJECT
public:
    // Builds the database from the project's scripts and extraDdl, adds the
    // student, silences the runners' sounds, records message boxes and
    // starts answering modal windows.
    bool create(const QString &extraDdl, int studentNum, const QString &loginName);
    QString lastError() const { return m_error; }
    void exec(const QString &sql);

    // A new run: no stored results, the topics loaded, class 1 and the
    // student (no feedback on correct answers), and a runner over a window
    // with the recording tool bar.
    void newRun();
    void clearRun();
    int statsRows();

    TFirebirdFixture fx;
    int userNum = 0;
    TPracticeSession *session = nullptr;
    TPracticeToolBar *toolBar = nullptr;
    QWidget *window = nullptr;
    TPractiseRunner *runner = nullptr;
    QSignalSpy *finished = nullptr;

    // Answers to the coming modal windows, in order: "no" declines a retry or
    // the level advice (anything else accepts), "close" closes a result
    // page (anything else continues), a course decision's button text
    // clicks that button (anything else closes the form).
    QStringList script;
    // What came up: "box:<title>", "retry", "up", "down", "result",
    // "decision:<buttons offered, |-separated>" and "unknown:<object name>"
    // for windows closed unread.
    QStringList seen;
    // Reads a result page before it is left.
    std::function<void(QWidget *page)> onResultPage;
    // Sees every modal window before it is answered.
    std::function<void(QWidget *modal)> onModal;

private:
    void answerModal();

    QTimer m_answerer;
    QString m_error;
};
