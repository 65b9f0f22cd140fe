#pragma once

// The application session: the two database connections of the running
// program and the signals pages refresh on. Users, classes and the topic
// manager join it with the login.

#include <QObject>
#include <QSqlDatabase>

#include "drills/base/taskresult.h"

class TAppSession : public QObject
{
    Q_OBJECT
public:
    explicit TAppSession(QObject *parent = nullptr);
    ~TAppSession() override;

    QSqlDatabase &mainDatabase() { return m_mainDb; }
    QSqlDatabase &localDatabase() { return m_localDb; }
    const QSqlDatabase &mainDatabase() const { return m_mainDb; }
    const QSqlDatabase &localDatabase() const { return m_localDb; }

    // Takes the connections named "korvun5" and "korvun5local" as they are now.
    void reconnect();
    // The syllabus list of the session; true while no syllabus source exists.
    bool loadSyllabi(TTaskResult &result);
    TTaskResult lastError() const { return m_lastError; }
    bool isStudentLogin() const { return m_studentLogin; }
    void setStudentLogin(bool student) { m_studentLogin = student; }
    void retranslate();

signals:
    void currentClassChanged();
    void currentUserChanged(bool needAfterLogin);
    void activityEnded(int type, int key);

private:
    QSqlDatabase m_mainDb;
    QSqlDatabase m_localDb;
    TTaskResult m_lastError;
    bool m_studentLogin = false;
};
