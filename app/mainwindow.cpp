#include "app/mainwindow.h"
#include "admin/adminmanager.h"
#include "app/dispatch.h"
#include "app/mainpages.h"
#include "app/referenceloaders.h"
#include "app/librarywiring.h"
#include "users/user.h"

#include "widgets/helpsystem.h"
#include "widgets/instruments/toolwindow.h"
#include "app/i18n.h"
#include "app/useractions.h"
#include "app/startupprofile.h"
#include "app/welcomepage.h"
#include "settings/programsettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Opens the sound devices and plays the start-up sound once the login dialog
// has been painted: the login needs neither, so the dialog comes sooner, and
// a box about a missing microphone comes over it rather than before it.
class TSoundStartAtLogin : public QObject
{
public:
    TSoundStartAtLogin(QWidget *window, IStartupSound *sound, const QByteArray &data)
        : QObject(window), m_window(window), m_sound(sound), m_data(data)
    {
        qApp->installEventFilter(this);
    }

    void start()
    {
        if (m_started)
            return;
        m_started = true;
        qApp->removeEventFilter(this);
        // a box about the devices stands over the dialog shown (the login) and
        // gives it back the keyboard: what is typed next reaches its fields
        QPointer<QWidget> shown(m_dialog && m_dialog->isVisible() ? m_dialog.data() : nullptr);
        m_sound->openAllDevices(shown ? shown.data() : m_window);
        if (shown && shown->isVisible()) {
            shown->raise();
            shown->activateWindow();
        }
        if (!m_data.isEmpty())
            m_sound->playSoundData(m_data, nullptr);
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_queued && qobject_cast<QDialog *>(watched)
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_queued = true;
            m_dialog = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, this, &TSoundStartAtLogin::start);
        }
        return false;
    }

private:
    QWidget *m_window;
    QPointer<QWidget> m_dialog;
    IStartupSound *m_sound;
    QByteArray m_data;
    bool m_queued = false;
    bool m_started = false;
};

TKorvunMain::LoginFunction &loginFunction()
{
    static TKorvunMain::LoginFunction f;
    return f;
}
} // namespace

void TKorvunMain::setLoginFunction(LoginFunction login)
{
    loginFunction() = std::move(login);
}

TKorvunMain::TKorvunMain(int appNum, bool autoStart)
    : QMainWindow(nullptr), IMessageRoutines(this), m_styleLoader(appNum), m_appNum(appNum)
{
    setObjectName(QStringLiteral("korvunMain"));
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    m_wasMinimized = isMinimized();

    QStatusBar *bar = new QStatusBar(this);
    setStatusBar(bar);
    bar->setStyleSheet(QStringLiteral("color:rgb(85, 85, 85)"));
    m_statusLabel = new QLabel(bar);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    bar->addPermanentWidget(m_statusLabel, 0);

    TProgramSettings *settings = programSettings();
    settings->setAppNum(appNum);
    setWindowTitle(settings->programName);
    TMessageContext context;
    context.programName = [] { return programSettings()->programName; };
    context.adviseContact = [] { return programSettings()->adviseContactInstructor; };
    setMessageContext(context);
    // content names first, so every window retranslates with the new ones
    connect(Ti18nSystem::instance(), &Ti18nSystem::languageInstalled, this, [this] { m_session.retranslate(); });

    if (appNum == 1) {
        for (int s : {lsChordScaleRelations, lsConcepts, lsDrumStyles, lsOrnaments, lsScaleHomeKeys, lsSolfege,
                      lsTerms})
            m_startup.setLoadSwitch(s, false);
    }
    clearMobileProperty(this);

    connect(&m_session, SIGNAL(currentClassChanged()), this, SLOT(currentClassChanged()));
    connect(&m_session, SIGNAL(currentUserChanged(bool)), this, SLOT(currentUserChanged(bool)));

    m_styleLoader.setCacheFolder(TProgramSettings::cacheFolder() + QStringLiteral("/stylesheets"));
    m_styleLoader.setFileName(styleSheetFileName(qApp->styleSheet()));
    if (autoStart)
        QTimer::singleShot(0, this, &TKorvunMain::initialiseStartup);
}

TKorvunMain::~TKorvunMain()
{
    setBoxesUnattended(false);
    // The children (pages, runners, a lesson runner with its open viewer) go
    // while the session they record to is still here; QWidget would delete
    // them only after the members.
    QList<QPointer<QObject>> children;
    for (QObject *child : this->children())
        if (!qobject_cast<QLayout *>(child))
            children << child;
    for (const QPointer<QObject> &child : qAsConst(children)) {
        if (!child)
            continue;
        // a pending deleteLater would run again inside the destructor when
        // it turns an event loop (a lesson runner records through the cloud)
        QCoreApplication::removePostedEvents(child.data(), QEvent::DeferredDelete);
        delete child.data();
    }
    m_pages = nullptr;
    m_dispatch = nullptr;
    m_statusLabel = nullptr;
    // the sound writes what it changed into the settings before they go
    // (later a fresh default object would be written over the settings file)
    m_startup.releaseSound();
    setMessageContext(TMessageContext());
    destroyProgramSettings();
}

QString TKorvunMain::styleSheetFileName(const QString &option)
{
    if (option.isEmpty())
        return QStringLiteral(":/styles/common_main.css");
    const QUrl url(option, QUrl::TolerantMode);
    if (url.isValid() && url.isLocalFile())
        return url.toLocalFile();
    return option;
}

void TKorvunMain::initialiseStartup()
{
    if (!m_startup.run()) {
        QCoreApplication::quit();
        return;
    }
    emit startupFinished();
    QTimer::singleShot(0, this, &TKorvunMain::initialiseMain);
}

void TKorvunMain::initialiseMain()
{
    startupProfileMark(QStringLiteral("main window pages"));
    m_session.reconnect();
    initialisePages();
    if (layout())
        layout()->update();
    if (m_appNum == 0) {
        m_delayedStartupStarted = true;
        QTimer::singleShot(0, this, &TKorvunMain::delayedStartup);
    } else {
        showFullSize();
    }
}

void TKorvunMain::showFullSize()
{
    // without a window manager maximising does nothing: take the screen's area first
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void TKorvunMain::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!m_delayedStartupStarted && m_pages) {
        m_delayedStartupStarted = true;
        QTimer::singleShot(0, this, &TKorvunMain::delayedStartup);
    }
}

void TKorvunMain::delayedStartup()
{
    TProgramSettings *settings = programSettings();
    if (!settings->programRunOnce) {
        if (const auto &wizard = userActionDialogs().setupWizard) {
            QDialog *dialog = wizard(&m_session, this);
            dialog->exec();
            // gone before the login: its copy of the main connection would outlive the connection
            delete dialog;
        }
    }
    startupProfileMark(QStringLiteral("login"));
    QPointer<TSoundStartAtLogin> soundStart;
    if (IStartupSound *sound = startupSound())
        soundStart = new TSoundStartAtLogin(this, sound, settings->startSoundData());
    const bool loggedIn = login(true);
    // a login without a dialog, or one closed before it was painted
    if (soundStart)
        soundStart->start();
    if (!loggedIn) {
        close();
        return;
    }
    if (m_appNum == 0)
        showFullSize();
    if (const QSharedPointer<TUser> user = m_session.currentUser()) {
        if (user->SHOW_FIRST_LOGIN_SCREEN) {
            user->SHOW_FIRST_LOGIN_SCREEN = false;
            TTaskResult result;
            if (TUser::saveShowFirstLoginScreen(result, m_session.mainDatabase(), user->USER_NUM, false))
                user->rememberStored({QStringLiteral("SHOW_FIRST_LOGIN_SCREEN")});
            showWelcomePage(this, user->USER_ACCESS);
        }
    }
    // a launch from the learning platform starts its task for a student only
    const QSharedPointer<TUser> student = m_session.currentUser();
    if (programSettings()->ltiLaunched && student && student->USER_ACCESS == 0)
        startPendingLtiTask();
}

bool TKorvunMain::login(bool atStartup)
{
    if (const LoginFunction &f = loginFunction()) {
        m_loggedIn = false;
        return f(this, atStartup);
    }
    return login(this, atStartup);
}

void TKorvunMain::updateStatusBar()
{
    const TProgramSettings *settings = programSettings();
    const QSharedPointer<TUser> user = m_session.currentUser();
    QString name = user ? user->displayName(false, settings->ltiLaunched) : QString();
    if (name.isEmpty())
        name = tr("(None)");
    QString text;
    if (settings->databaseCloud) {
        if (settings->ltiLaunched) {
            text = tr("User: %1 (Cloud LTI)").arg(name);
            const TLtiLaunch &launch = settings->ltiLaunch;
            if (launch.isAssessment())
                text += tr(" -  (Assessment: %1)").arg(launch.resourceLinkTitle());
            else if (launch.isTask())
                text += tr(" -  (Task: %1)").arg(launch.resourceLinkTitle());
        } else if (!settings->cloudSchool.isEmpty()) {
            text = tr("User: %1 (Cloud school %2)").arg(name, settings->cloudSchool);
        } else {
            text = tr("User: %1 (Cloud)").arg(name);
        }
    } else {
        const QString host = m_session.mainDatabase().hostName();
        if (host.isEmpty() || host == QLatin1String("localhost"))
            text = tr("User: %1 (Local)").arg(name);
        else
            text = tr("User: %1 (Network)").arg(name);
    }
    m_statusLabel->setText(QStringLiteral(" ") + text + QStringLiteral(" "));
    m_statusLabel->updateGeometry();
}

QByteArray TKorvunMain::closingSoundData() const
{
    return programSettings()->finishSoundData();
}

bool TKorvunMain::canClose()
{
    if (!m_loggedIn)
        return true;
    const bool busy = m_pages && (!m_pages->isEnabled() || (mainPages() && !mainPages()->navigationEnabled()));
    // the box belongs to the program's window in front (a drill's), which it
    // would otherwise hide behind this one
    auto ours = [this](QWidget *w) {
        for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
            if (p == this)
                return true;
        return false;
    };
    QWidget *owner = this;
    if (ours(QApplication::activeWindow())) {
        owner = QApplication::activeWindow();
    } else {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized() && ours(w))
                owner = w;
    }
    if (busy && !m_closeWithoutAsking
        && !askYesNoBox(owner, tr("Close"), tr("Are you sure that you want to close the application?"),
                        QMessageBox::No))
        return false;
    // the open forms (a level editor) keep what their own close keeps; one
    // that refuses keeps the window, unless nobody is there to answer
    if (m_dispatch && !m_dispatch->closeOpenForms() && !m_closeWithoutAsking)
        return false;
    // the page takes what was typed and not yet left (the People page saves
    // it) or keeps the window, by the window's close and by a signal alike
    if (mainPages() && !mainPages()->canLeavePage())
        return false;
    // a running practice stores the answers of its level before the runner goes
    if (m_dispatch)
        m_dispatch->storeRunningActivities();
    const QByteArray data = closingSoundData();
    if (!data.isEmpty()) {
        if (IStartupSound *sound = startupSound()) {
            qint64 length = 0;
            const QString error = sound->playSoundData(data, &length);
            if (error.isEmpty() && length > 0) {
                QTimer::singleShot(int(length), qApp, &QCoreApplication::quit);
                return false;
            }
        }
    }
    return true;
}

void TKorvunMain::closeWithoutAsking()
{
    m_closeWithoutAsking = true;
    // what a dialog's return would start next sees the window closing
    setProperty("closingDown", true);
    // nobody answers a box now: a close that would ask goes on without it
    setBoxesUnattended(true);
    // each open dialog ends as its title bar's close ends it, keeping what
    // that close keeps (Change your details saves), the innermost first; one
    // whose close refuses ends as by its cancel button; a box as by Escape
    for (int i = 0; i < 16; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        QPointer<QWidget> open(modal);
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!qobject_cast<QMessageBox *>(modal))
            modal->close();
        if (open && dialog && QApplication::activeModalWidget() == modal)
            dialog->reject();
        if (QApplication::activeModalWidget() == modal)
            break;
    }
    // once the dialogs' loops have returned
    QTimer::singleShot(0, this, [this] {
        if (close())
            QCoreApplication::quit();
        else
            QTimer::singleShot(4000, qApp, &QCoreApplication::quit);
    });
}

void TKorvunMain::closeEvent(QCloseEvent *event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // the program ends with its window: a drill, course or instrument window
    // still on the screen would keep it running without one (the toolkit
    // quits when the last window goes)
    if (m_loggedIn)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible())
                w->hide();
}

void TKorvunMain::showEvent(QShowEvent *event)
{
    if (!m_screenWatched && windowHandle()) {
        connect(windowHandle(), &QWindow::screenChanged, this, &TKorvunMain::screenChanged);
        screenChanged(windowHandle()->screen());
        m_screenWatched = true;
    }
    QMainWindow::showEvent(event);
}

void TKorvunMain::screenChanged(QScreen *screen)
{
    if (screen)
        applyScreenHeight(screen->geometry().height());
}

void TKorvunMain::applyScreenHeight(int height)
{
    const bool squash = height < 1000;
    const QVariant current = property("vsquash");
    if (!current.isValid() || current.toBool() != squash) {
        setProperty("vsquash", squash);
        // repolish so that the "[vsquash=true]" rules apply
        style()->unpolish(this);
        style()->polish(this);
        if (TMainPages *pages = mainPages())
            pages->repolishPractisePage();
    }
}

void TKorvunMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::WindowStateChange) {
        // the on-screen instruments go with the window and come back as their owners left them
        const bool minimized = isMinimized();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *tool = qobject_cast<TToolWindow *>(w))
                tool->setVisible(!minimized && tool->stateFlag());
        m_wasMinimized = minimized;
    }
    QMainWindow::changeEvent(event);
}

void TKorvunMain::retranslate()
{
    m_startup.releaseStartupData(&m_session);
    // the title the window was made with: a switch changes no more than its language
    setWindowTitle(programSettings()->programName);
    // who is logged in, once it is shown, in the new language
    if (m_statusLabel && !m_statusLabel->text().isEmpty())
        updateStatusBar();
    m_session.retranslate();
    retranslateReferenceLists();
    retranslateLibrary();
    TAdminManager::instance()->retranslateMenu();
    if (TMainPages *pages = mainPages())
        pages->retranslate();
    // The running course, test or practice sets its own texts again, over the activity bar's.
    if (m_dispatch)
        m_dispatch->retranslateRunningActivities();
}

void TKorvunMain::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::ControlModifier) {
        const QString sheet = qApp->styleSheet();
        if (sheet.startsWith(QLatin1String("file:///")))
            qApp->setStyleSheet(sheet);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TKorvunMain::eventFilter(QObject *watched, QEvent *event)
{
    // Not installed: links come on the command line on this platform.
    if (event->type() == QEvent::FileOpen) {
        const QUrl url = static_cast<QFileOpenEvent *>(event)->url();
        if (url.isValid() && !url.host().isEmpty()) {
            showWarning(tr("Your task cannot be started while %1 is running. Please close %1 then launch the task "
                           "again.")
                            .arg(programSettings()->programName));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TKorvunMain::showCopyright()
{
    // the form on top names its copyright; without one, the page shown does
    QString text;
    if (m_dispatch && m_dispatch->topForm())
        text = m_dispatch->topForm()->copyright();
    else if (TMainPages *pages = mainPages())
        text = pages->currentPageCopyright();
    statusBar()->showMessage(text);
}

void TKorvunMain::on_actionHelpContents_triggered()
{
    THelpSystem::instance()->showHelp(programSettings()->programNameLower + QStringLiteral("/index.html"));
}

void TKorvunMain::on_actionHelpTechnicalSupport_triggered()
{
    THelpSystem::instance()->showHelp(QStringLiteral("general/tech_support.html"));
}
