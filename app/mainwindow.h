#pragma once

// The main window: owns the session, the start-up object and the style
// sheet; drives start-up, login and closing.

#include <QMainWindow>

#include <QStringList>

#include <functional>

#include "session/appsession.h"
#include "widgets/forms.h"
#include "app/startup.h"
#include "app/stylesheet.h"

class QLabel;
class QScreen;
class TFormDispatch;
class TLtiTask;
class TMainPages;
class TProgramSettings;

class TKorvunMain : public QMainWindow, public IMessageRoutines
{
    Q_OBJECT
public:
    // autoStart false leaves the start-up chain to the caller (tests).
    explicit TKorvunMain(int appNum = 1, bool autoStart = true);
    ~TKorvunMain() override;

    // Tests that do not exercise the login replace it here.
    using LoginFunction = std::function<bool(TKorvunMain *window, bool atStartup)>;
    static void setLoginFunction(LoginFunction login);
    bool login(bool atStartup);

    // Login and user change (mainwindowlogin.cpp).
    bool login(QWidget *parent, bool atStartup);
    virtual bool chooseUser(QWidget *parent, bool atStartup);
    bool showLoginDialog(TTaskResult &result, QWidget *parent, bool atStartup);
    bool loadClasses(QWidget *parent, bool atStartup, const QString &title);
    void afterLogin(QWidget *parent, const QString &title);
    bool loadInformation(int what, QWidget *parent, bool fatal, bool emitSignals);
    bool loadInformation() { return loadInformation(10, this, false, true); }
    // The snapshots of the connections taken during a cloud login.
    const QStringList &connectionInfo() const { return m_connectionInfo; }
    void appendConnectionInfo(const QString &step);
    // Opens the cloud session again with the credentials of this login.
    virtual bool reconnectCloud(QWidget *parent);
    // The pause before the cloud connection is checked (tests set 0).
    static int cloudWaitMs;
    void updateStatusBar();
    bool canClose();
    // A close asked for from outside (a signal): the road of a confirmed
    // close without the question; open dialogs are rejected first.
    void closeWithoutAsking();

    // Learning-platform task and database settings (mainwindowactions.cpp).
    void startPendingLtiTask();
    // The task of this launch that a course or test runner answers, or null.
    TLtiTask *pendingTask() const { return m_pendingTask; }
    void setPendingTask(TLtiTask *task) { m_pendingTask = task; }
    bool applyDatabaseSettings(const TProgramSettings &settings, QWidget *parent);
    // The ids of the pages' requests that the window answers itself.
    void handleOwnFormId(int formId);

    TAppSession &session() { return m_session; }
    TProgramStartup &startup() { return m_startup; }
    TStylesheetLoader &styleLoader() { return m_styleLoader; }
    QWidget *pages() const { return m_pages; }
    QLabel *statusLabel() const { return m_statusLabel; }
    bool isLoggedIn() const { return m_loggedIn; }
    void setLoggedIn(bool on) { m_loggedIn = on; }
    int appNum() const { return m_appNum; }

    // The style sheet named by the toolkit's option, else the built-in one.
    static QString styleSheetFileName(const QString &option);
    // Short screens get the compact practice page.
    void applyScreenHeight(int height);
    void retranslate();

signals:
    // The start-up steps ran and the databases are open.
    void startupFinished();

public slots:
    void initialiseStartup();
    void initialiseMain();
    void delayedStartup();
    void showCopyright();
    void currentClassChanged();
    void currentUserChanged(bool needAfterLogin);
    void micSetup();
    void updateContent();
    void on_actionAbout_triggered();
    void on_actionChangeUserDetails_triggered();
    void on_actionDocumentation_triggered();
    void on_actionFAQ_triggered();
    void on_actionHelpContents_triggered();
    void on_actionHelpTechnicalSupport_triggered();
    void on_actionLogout_triggered();
    void on_actionTestSetupWizard_triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The closing sound's bytes (empty when switched off).
    virtual QByteArray closingSoundData() const;

private slots:
    void screenChanged(QScreen *screen);

private:
    void showFullSize();

    // Pages container and dispatch of showAdmin requests (mainwindowpages.cpp).
public:
    TMainPages *mainPages() const;
    TFormDispatch *dispatch() const { return m_dispatch; }
private:
    void initialisePages();
    TFormDispatch *m_dispatch = nullptr;

    QLabel *m_statusLabel = nullptr;
    QWidget *m_pages = nullptr;
    TStylesheetLoader m_styleLoader;
    bool m_loggedIn = false;
    bool m_closeWithoutAsking = false;
    QStringList m_connectionInfo;
    // Passwords typed for this login, for the strength test; cleared after it.
    QString m_loginPassword;
    bool m_launchLogin = false;
    TLtiTask *m_pendingTask = nullptr;
    bool m_wasMinimized = false;
    TAppSession m_session;
    bool m_screenWatched = false;
    TProgramStartup m_startup;
    bool m_delayedStartupStarted = false;
    int m_appNum = 1;
};
