/*
 * Runs the login form: it gathers the user name, password, school code and proxy, tries a cloud
 * login or a check against the current database, and leaves the outcome in loginResult and
 * loggedInUserNum. The start button's slot first copies the cleaned input into members and saves
 * changed settings, then stops on empty fields, and only then calls one of the two login paths,
 * which rely on those members. The cloud path replaces m_database and tries to restore the
 * previous connection on failure, so the handle can change during an attempt. The check boxes
 * decide which fields are visible.
 */
#include "app/logindialog.h"

#include "database/sqlquery.h"
#include "session/appsession.h"
#include "widgets/progress.h"
#include "settings/makeraddresses.h"
#include "app/startup.h"
#include "database/dbconnections.h"
#include "settings/pages/proxypage.h"
#include "users/user.h"
#include "widgets/lineedit.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

// The program settings must exist before the form is made, as they are read here without a null
// test. Widgets are built first, then texts, limits and stored values are set, and the signals are
// connected before the cloud mode is applied.
TfrmLogin::TfrmLogin(bool settingsFlag, bool cloudChoiceEnabled, const QSqlDatabase &database,
                     const QSqlDatabase &localDatabase, QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags), m_settingsFlag(settingsFlag), m_database(database),
      m_localDatabase(localDatabase)
{
    setObjectName(QStringLiteral("frmLogin"));
    resize(414, 541);
    auto *outer = new QVBoxLayout(this);
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    outer->addWidget(windowCaption);
    outer->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed));

    auto *grid = new QGridLayout;
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    nameEdit = new TLineEditUpper(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    useCloud = new QCheckBox(this);
    useCloud->setObjectName(QStringLiteral("useCloud"));
    labelForgottenPassword = new QLabel(this);
    labelForgottenPassword->setObjectName(QStringLiteral("labelForgottenPassword"));
    labelForgottenPassword->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelSchoolCode = new QLabel(this);
    labelSchoolCode->setObjectName(QStringLiteral("labelSchoolCode"));
    schoolCodeEdit = new TLineEditUpper(this);
    schoolCodeEdit->setObjectName(QStringLiteral("schoolCodeEdit"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(nameEdit, 0, 1, 1, 2);
    grid->addWidget(label_2, 1, 0);
    grid->addWidget(passwordEdit, 1, 1, 1, 2);
    grid->addWidget(useCloud, 3, 0, 1, 2);
    grid->addWidget(labelForgottenPassword, 3, 2);
    grid->addWidget(labelSchoolCode, 4, 0);
    grid->addWidget(schoolCodeEdit, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);

    useProxy = new QCheckBox(this);
    useProxy->setObjectName(QStringLiteral("useProxy"));
    outer->addWidget(useProxy);
    proxyGroup = new TSettingsNetworkProxy(this);
    proxyGroup->setObjectName(QStringLiteral("proxyGroup"));
    outer->addWidget(proxyGroup);
    outer->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnStart = new QPushButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setProperty("style", QStringLiteral("btnBlankDark"));
    btnStart->setDefault(true);
    btnUserAdd = new QPushButton(this);
    btnUserAdd->setObjectName(QStringLiteral("btnUserAdd"));
    btnUserAdd->setProperty("style", QStringLiteral("btnBlank"));
    buttons->addWidget(btnStart);
    buttons->addWidget(btnUserAdd);
    outer->addLayout(buttons);

    setTabOrder(nameEdit, passwordEdit);
    setTabOrder(passwordEdit, useCloud);
    setTabOrder(useCloud, schoolCodeEdit);
    setTabOrder(schoolCodeEdit, btnUserAdd);

    retranslateUi();
    // links are opened by the slot, which adds the school code
    labelForgottenPassword->setOpenExternalLinks(false);
    labelForgottenPassword->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    const TProgramSettings *settings = programSettings();
    useCloud->setEnabled(cloudChoiceEnabled);
    // When users may not change cloud settings, both the school code and the proxy fields are
    // disabled. setCloudMode and showProxyGroup also test the proxy group's enabled state, so it
    // then stays hidden.
    schoolCodeEdit->setEnabled(settings->cloudUserCanChangeSettings);
    proxyGroup->setEnabled(settings->cloudUserCanChangeSettings);

    // The length limits come from the database when it is open; otherwise 40 characters for the
    // name and 20 for the password apply.
    if (m_database.isOpen()) {
        nameEdit->setMaxLength(maxLoginNameChars(m_database));
        passwordEdit->setMaxLength(maxPasswordChars(m_database));
    } else {
        nameEdit->setMaxLength(40);
        passwordEdit->setMaxLength(20);
    }
    schoolCodeEdit->setMaxLength(100);
    schoolCodeEdit->setText(settings->cloudSchool);
    // Needs the maximum length set above. A limit of 25 gives room for 25 average characters,
    // while a limit of 100 is capped at 40.
    nameEdit->setMinimumWidth(nameEdit->fontMetrics().averageCharWidth() * qMin(nameEdit->maxLength(), 40));

    // A working copy: edits reach the settings only through the start button's slot.
    m_proxy = settings->proxy;
    useProxy->setChecked(m_proxy.proxyEnabled);
    proxyGroup->setSettings(m_proxy);

    connect(btnStart, &QPushButton::clicked, this, &TfrmLogin::on_btnStart_clicked);
    connect(btnUserAdd, &QPushButton::clicked, this, &TfrmLogin::on_btnUserAdd_clicked);
    // The boxes use clicked, which setChecked does not emit, so setting them from code does not
    // run the slots.
    connect(useProxy, &QCheckBox::clicked, this, &TfrmLogin::on_useProxy_clicked);
    connect(useCloud, &QCheckBox::clicked, this, &TfrmLogin::on_useCloud_clicked);
    connect(labelForgottenPassword, &QLabel::linkActivated, this,
            &TfrmLogin::on_labelForgottenPassword_linkActivated);

    // The box is hidden but ticked, so the form starts in cloud mode. It has to be ticked before
    // setCloudMode runs, because the Register button's visibility is read from the box and not
    // from the argument.
    useCloud->setVisible(false);
    useCloud->setChecked(true);
    setCloudMode(true);
    nameEdit->setFocus();
}

TfrmLogin::~TfrmLogin() = default;

// The support address is put directly in front of the page name, so it has to bring its own
// trailing slash. As the page name is part of the translated text, a language can name another
// page.
QString TfrmLogin::forgottenPasswordUrl() const
{
    return tr("%1password_reset.html").arg(TMakerAddresses::instance().supportUrl);
}

void TfrmLogin::retranslateUi()
{
    windowCaption->setText(tr("Cloud Login"));
    setWindowTitle(windowCaption->text());
    label->setText(tr("User Name"));
    label_2->setText(tr("Password"));
    useCloud->setText(tr("Use cloud connection"));
    // Both values go into one arg call, which replaces the two markers in a single pass, so a
    // percent sequence inside the text or the address is not taken for a marker. Escaping keeps
    // quotes and ampersands from breaking the link.
    labelForgottenPassword->setText(QStringLiteral("<a href=\"%2\">%1</a>")
                                        .arg(tr("I've forgotten my password").toHtmlEscaped(),
                                             forgottenPasswordUrl().toHtmlEscaped()));
    labelSchoolCode->setText(tr("School code"));
    useProxy->setText(tr("Use proxy server"));
    btnStart->setText(tr("&Login"));
    btnUserAdd->setText(tr("Register"));
}

// Shows or hides the cloud-only fields and then fits the window to what is left. The proxy details
// need four things at once: cloud mode, a ticked proxy box, settings that do not hide the details,
// and an enabled group.
void TfrmLogin::setCloudMode(bool cloud)
{
    const TProgramSettings *settings = programSettings();
    labelSchoolCode->setVisible(cloud);
    schoolCodeEdit->setVisible(cloud);
    useProxy->setVisible(cloud);
    labelForgottenPassword->setVisible(cloud);
    btnUserAdd->setVisible(settings->USER_AUTO_ENROL && !useCloud->isChecked());
    proxyGroup->setVisible(cloud && useProxy->isChecked() && !settings->cloudProxyHideDetails
                           && proxyGroup->isEnabled());
    adjustSize();
    windowCaption->setText(tr("Cloud Login"));
}

// The same test as in setCloudMode without the cloud part, since the proxy box that leads here is
// itself visible only in cloud mode.
void TfrmLogin::showProxyGroup()
{
    proxyGroup->setVisible(useProxy->isChecked() && !programSettings()->cloudProxyHideDetails
                           && proxyGroup->isEnabled());
    adjustSize();
}

void TfrmLogin::on_useProxy_clicked()
{
    showProxyGroup();
}

void TfrmLogin::on_useCloud_clicked()
{
    setCloudMode(useCloud->isChecked());
}

// Leaves the form without a login attempt; the result tells the caller that registration was
// chosen.
void TfrmLogin::on_btnUserAdd_clicked()
{
    loginResult = lrRegister;
    close();
}

// Adds the typed school code to the link, so that " abc " ends up as school_code=ABC. An empty
// code leaves the link as it is. setQuery replaces a query the link already has.
void TfrmLogin::on_labelForgottenPassword_linkActivated(const QString &link)
{
    QUrl url(link);
    const QString code = schoolCodeEdit->text().trimmed().toUpper();
    if (!code.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("school_code"), code);
        url.setQuery(query);
    }
    QDesktopServices::openUrl(url);
}

void TfrmLogin::on_btnStart_clicked()
{
    // Cleared so that a result from an earlier try cannot be taken for a success further down.
    loginResult = lrNone;
    TProgramSettings *settings = programSettings();
    // Name and school code are trimmed and put in upper case. The password loses its outer spaces
    // too, but keeps its case when passwords are case-sensitive.
    m_userName = nameEdit->text().trimmed().toUpper();
    m_password = passwordEdit->text().trimmed();
    if (!settings->PWS_CASESENSITIVE)
        m_password = m_password.toUpper();
    const bool cloud = useCloud->isChecked();
    m_schoolCode = schoolCodeEdit->text().trimmed().toUpper();
    proxyGroup->getSettings(m_proxy);
    m_proxy.proxyEnabled = useProxy->isChecked();

    // the school code is kept even when the attempt stops below; a changed proxy
    // in use is kept only once it has passed its check
    const bool proxyChanged = !(settings->proxy == m_proxy);
    // A proxy needs its check only when it changed, is switched on and the cloud is used.
    // Switching a proxy off therefore counts as a change that is saved at once, while a new active
    // proxy waits for validate.
    const bool proxyToCheck = proxyChanged && m_proxy.proxyEnabled && cloud;
    // If the school code changed together with a proxy still to be checked, this saves the code
    // and leaves the old proxy in the settings.
    if (settings->databaseCloud != cloud || settings->cloudSchool != m_schoolCode || (proxyChanged && !proxyToCheck)) {
        settings->databaseCloud = cloud;
        settings->cloudSchool = m_schoolCode;
        if (!proxyToCheck)
            settings->proxy = m_proxy;
        settings->saveCloudSettings(false);
    }

    // Returns from here down to the proxy check leave the form open and do not count as attempts.
    if (m_userName.isEmpty()) {
        showWarning(tr("You must enter a name!"));
        nameEdit->setFocus();
        return;
    }
    if (m_password.isEmpty()) {
        showWarning(tr("You must enter a password!"));
        passwordEdit->setFocus();
        return;
    }
    if (cloud) {
        if (m_schoolCode.isEmpty()) {
            showWarning(tr("You must enter a cloud school code!"));
            schoolCodeEdit->setFocus();
            return;
        }
        if (m_proxy.proxyEnabled && !proxyGroup->validate(*this))
            return;
        // Stored before the connection is made, so that the settings already hold the checked
        // proxy when cloudLogin runs.
        if (proxyToCheck) {
            settings->proxy = m_proxy;
            settings->saveCloudSettings(false);
        }
        // The progress display lasts until the end of this block and so covers the whole cloud
        // login.
        TLongRunningTask task(true, this, tr("Connecting to cloud"), true, TProgressForm::animCloud, 0);
        cloudLogin();
    } else {
        databaseLogin();
    }
    // Counts attempts that reached a login path. With maxAttempts at 3, the first two failures
    // leave the form open and the third reports the limit and closes it with lrNone. With a limit
    // of 1 the form closes without that extra message.
    ++attempts;
    if (loginResult == lrLoggedIn) {
        close();
        return;
    }
    if (attempts < maxAttempts)
        return;
    if (maxAttempts > 1)
        showError(tr("Too many login attempts."), true);
    loginResult = lrNone;
    close();
}

// Switches the main connection to the cloud and, if that does not end in a login, goes back to the
// previous database. Success needs both a connection and a positive user number.
void TfrmLogin::cloudLogin()
{
    TProgramSettings *settings = programSettings();
    // Remembered because the host in the settings is compared after connecting, and a difference
    // has to be saved.
    const QString host = settings->cloudHost;
    const QString mainName = QString::fromLatin1(SESSION_MAIN_CONNECTION);
    const QString previousName = QString::fromLatin1(SESSION_TEST_CONNECTION);
    // The current connection is closed and copied under a second name, which frees the main name
    // for the cloud connection. The handle is then emptied, since Qt warns about a connection that
    // is removed while a handle still refers to it.
    m_database.close();
    const QSqlDatabase previous = TDatabase::cloneConnection(m_database, previousName);
    m_database = QSqlDatabase();

    // content updates go to the local database; in cloud mode it is the main
    // connection until now, so its copy is the previous connection
    const bool separateLocal = m_localDatabase.isValid() && !m_localDatabase.databaseName().isEmpty()
                               && m_localDatabase.connectionName() != mainName;
    // The local database serves as the store only if it is valid, names a database and is not the
    // main connection itself; otherwise the copy made above is used.
    const QSqlDatabase store = separateLocal ? m_localDatabase : previous;
    if (connectCloudDatabase(m_database, this, mainName, m_schoolCode, m_userName, m_password, store)) {
        loggedInUserNum = settings->cloudUserNum;
        if (loggedInUserNum > 0) {
            loginResult = lrLoggedIn;
            if (settings->cloudHost != host || !settings->databaseCloud) {
                settings->databaseCloud = true;
                settings->saveCloudSettings(false);
            }
        } else {
            // The connection worked but gave no usable user number. loginResult stays lrNone, so
            // the steps below undo the connection as for a failed one.
            showError(tr("Sorry.  Internal error during login."), true);
        }
    }
    if (loginResult == lrLoggedIn)
        return;
    // The failed connection is closed and its handle dropped before the main name is used again.
    m_database.close();
    m_database = QSqlDatabase();
    // A previous cloud connection, or none at all, is not reopened, and m_database then stays
    // invalid.
    if (previous.driverName() == TDatabase::cloudDriver() || !previous.isValid())
        return;
    // The copy goes back under the main name, so code that asks for the connection by that name
    // finds the previous database again.
    m_database = TDatabase::cloneConnection(previous, mainName);
    if (!m_database.open())
        showError(tr("Sorry.  Unable to reopen previous database."), true);
}

// Checks the name and password in the current database. A positive loggedInUserNum is a login,
// zero means a wrong password and a negative value an unknown user.
void TfrmLogin::databaseLogin()
{
    const TProgramSettings *settings = programSettings();
    TTaskResult result;
    int access = 0;
    QString first, last;
    // A check that fails gives -2 and so follows the path of the negative numbers below.
    if (!TDatabase::checkLogin(result, m_database, m_userName, m_password, loggedInUserNum, access, first, last))
        loggedInUserNum = -2;
    if (loggedInUserNum > 0) {
        loginResult = lrLoggedIn;
        // The inactive-students report reads the latest login; a failure here
        // does not stop the login.
        TSqlQuery stamp(m_database);
        TTaskResult ignored;
        // Errors go into a separate result that is not read afterwards, and loginResult is already
        // set, so the time stamp cannot change the outcome.
        if (stamp.prepare(ignored, QStringLiteral("update G_USER set LAST_LOGIN_TIME = :T where USER_NUM = :U"))) {
            stamp.bindDateTime(QStringLiteral(":T"), QDateTime::currentDateTime());
            stamp.bindInt(QStringLiteral(":U"), loggedInUserNum);
            stamp.exec(ignored);
        }
        return;
    }
    // Without the friendly setting one message covers both cases, so it does not reveal whether
    // the name exists.
    if (!settings->USER_LOGIN_FRIENDLY) {
        showWarning(tr("Your name or password are incorrect!"));
        passwordEdit->selectAll();
        passwordEdit->setFocus();
    } else if (loggedInUserNum < 0) {
        // The advice to register is given only if the Register button can be used. isHidden tests
        // the button's own state, whereas isVisible would also depend on the window being shown.
        if (!btnUserAdd->isHidden() && btnUserAdd->isEnabled())
            showWarning(tr("You are not a known user!\n\nIf you have logged in previously, you might have spelt your "
                           "name incorrectly, so you should try again.\n\nOtherwise, click on the 'Register' button "
                           "to enrol in the software."));
        else
            showWarning(tr("You are not a known user!\n\nIf you have logged in previously, you might have spelt your "
                           "name incorrectly, so you should try again.\n\nOtherwise, please see your Teacher or "
                           "Administrator for access."));
        nameEdit->setFocus();
    } else {
        // The name was found, so the focus goes to the password with its text selected, ready to
        // be typed over.
        showWarning(tr("Your password was incorrect!"));
        passwordEdit->selectAll();
        passwordEdit->setFocus();
    }
}
