/*
 * Builds the network settings form, fills it from the program settings and, when it is closed,
 * turns the fields into a candidate set of settings. Widgets for local, shared and cloud databases
 * are all created, but the constructor then hides or removes what belongs to the first two and
 * selects the cloud service. Closing the window runs applySettings, which checks the input,
 * compares the candidate with the current settings and asks the user before passing a change on.
 * The change itself is done by a callback that must be installed beforehand through
 * setSettingsChange; its result decides whether the form may close.
 */
#include "admin/adminnetwork.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminregistry.h"
#include "settings/pages/proxypage.h"
#include "settings/programsettings.h"

namespace {

// These defaults are put into the fields by the reset buttons, which also compare against them to
// decide whether the "Use default" box gets ticked.
const char *const kDefaultName = "KORVUN5";
const char *const kDefaultLogin = "KORVUNSOFTWARE";
constexpr int kDefaultPort = 3050;

// Creates a child widget with an object name, by which style sheets and findChild can reach it.
// The Qt parent owns the widget, so nothing here has to be deleted by hand.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Holds the callback in a function-local static, so it is constructed on first use whatever the
// start-up order of other statics. It stays empty until setSettingsChange is called, and
// applySettings tests for that.
TfrmAdminNetwork::TSettingsChange &settingsChange()
{
    static TfrmAdminNetwork::TSettingsChange change;
    return change;
}

// Creates the form for its registered id. The page and current-number arguments are ignored, as
// this form has no use for them.
class TfrmAdminNetworkADMIN_NETWORK : public TRegisteredAdmin
{
public:
    TfrmAdminNetworkADMIN_NETWORK() : TRegisteredAdmin(ADMIN_NETWORK) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmAdminNetwork(formId(), session, parent);
    }
};

} // namespace

void TfrmAdminNetwork::setSettingsChange(TSettingsChange change) { settingsChange() = std::move(change); }

void registerAdminNetworkForm()
{
    // Built on the first call only, so a repeated call makes no second registration. Being static,
    // it outlives this function, which matters because the manager stores registrations as plain
    // pointers.
    static TfrmAdminNetworkADMIN_NETWORK registration;
    Q_UNUSED(registration)
}

// The order here matters: first all widgets, then the texts, then the signal connections, then
// hiding what isn't offered, and last the stored values. The widget pointers have no initial value
// in the class, so none may be used before its line here has run.
TfrmAdminNetwork::TfrmAdminNetwork(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAdminNetwork"));
    resize(700, 379);
    auto *layout = new QVBoxLayout(this);
    auto *captionRow = new QHBoxLayout;
    windowCaption = named<QLabel>(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    captionRow->addWidget(windowCaption);
    captionRow->addStretch();
    btnHelp = named<QToolButton>(this, "btnHelp");
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setText(QStringLiteral("?"));
    captionRow->addWidget(btnHelp);
    layout->addLayout(captionRow);

    auto *body = new QHBoxLayout;
    typeWidget = named<QWidget>(this, "typeWidget");
    auto *types = new QVBoxLayout(typeWidget);
    useLocalDatabase = named<QRadioButton>(typeWidget, "useLocalDatabase");
    lblLocalDesc = named<QLabel>(typeWidget, "lblLocalDesc");
    useCloudDatabase = named<QRadioButton>(typeWidget, "useCloudDatabase");
    lblCloudDesc = named<QLabel>(typeWidget, "lblCloudDesc");
    useRemoteDatabase = named<QRadioButton>(typeWidget, "useRemoteDatabase");
    lblRemoteDesc = named<QLabel>(typeWidget, "lblRemoteDesc");
    cloudUserCanChangeSettings = named<QCheckBox>(typeWidget, "cloudUserCanChangeSettings");
    // The element type is spelled out because the list mixes radio buttons, labels and a check
    // box, from which the compiler could not deduce a common type.
    for (QWidget *w : std::initializer_list<QWidget *>{useLocalDatabase, lblLocalDesc, useCloudDatabase, lblCloudDesc,
                                                       useRemoteDatabase, lblRemoteDesc, cloudUserCanChangeSettings})
        types->addWidget(w);
    for (QLabel *l : {lblLocalDesc, lblCloudDesc, lblRemoteDesc})
        l->setWordWrap(true);
    types->addStretch();
    body->addWidget(typeWidget);

    stackedSettings = named<QStackedWidget>(this, "stackedSettings");
    pageLocalSettings = named<QWidget>(stackedSettings, "pageLocalSettings");
    auto *localLayout = new QVBoxLayout(pageLocalSettings);
    tabLocal = named<QTabWidget>(pageLocalSettings, "tabLocal");
    localText = named<QLabel>(tabLocal, "localText");
    // The tab gets an empty title here; retranslateUi supplies the text, so that it can be changed
    // with the language.
    tabLocal->addTab(localText, QString());
    localLayout->addWidget(tabLocal);
    stackedSettings->addWidget(pageLocalSettings);
    pageRemoteSettings = named<QWidget>(stackedSettings, "pageRemoteSettings");
    auto *remoteLayout = new QVBoxLayout(pageRemoteSettings);
    tabWidgetRemoteCloud = named<QTabWidget>(pageRemoteSettings, "tabWidgetRemoteCloud");
    remoteLayout->addWidget(tabWidgetRemoteCloud);
    stackedSettings->addWidget(pageRemoteSettings);

    tabRemote = named<QWidget>(tabWidgetRemoteCloud, "tabRemote");
    auto *remote = new QGridLayout(tabRemote);
    databaseServerLabel = named<QLabel>(tabRemote, "databaseServerLabel");
    databaseServer = named<QLineEdit>(tabRemote, "databaseServer");
    databaseNameLabel = named<QLabel>(tabRemote, "databaseNameLabel");
    databaseName = named<QLineEdit>(tabRemote, "databaseName");
    cbDefaultDatabaseName = named<QCheckBox>(tabRemote, "cbDefaultDatabaseName");
    btnDatabaseNameReset = named<QPushButton>(tabRemote, "btnDatabaseNameReset");
    databasePortLabel = named<QLabel>(tabRemote, "databasePortLabel");
    databasePort = named<QLineEdit>(tabRemote, "databasePort");
    cbDefaultPort = named<QCheckBox>(tabRemote, "cbDefaultPort");
    btnPortReset = named<QPushButton>(tabRemote, "btnPortReset");
    databaseLoginNameLabel = named<QLabel>(tabRemote, "databaseLoginNameLabel");
    databaseLoginName = named<QLineEdit>(tabRemote, "databaseLoginName");
    cbDefaultLoginName = named<QCheckBox>(tabRemote, "cbDefaultLoginName");
    btnLoginNameReset = named<QPushButton>(tabRemote, "btnLoginNameReset");
    databasePasswordLabel = named<QLabel>(tabRemote, "databasePasswordLabel");
    databasePassword = named<QLineEdit>(tabRemote, "databasePassword");
    // Shows mask characters in place of the typed password.
    databasePassword->setEchoMode(QLineEdit::Password);
    remote->addWidget(databaseServerLabel, 0, 0);
    remote->addWidget(databaseServer, 0, 1, 1, 3);
    remote->addWidget(databaseNameLabel, 1, 0);
    remote->addWidget(databaseName, 1, 1);
    remote->addWidget(cbDefaultDatabaseName, 1, 2);
    remote->addWidget(btnDatabaseNameReset, 1, 3);
    remote->addWidget(databasePortLabel, 2, 0);
    remote->addWidget(databasePort, 2, 1);
    remote->addWidget(cbDefaultPort, 2, 2);
    remote->addWidget(btnPortReset, 2, 3);
    remote->addWidget(databaseLoginNameLabel, 3, 0);
    remote->addWidget(databaseLoginName, 3, 1);
    remote->addWidget(cbDefaultLoginName, 3, 2);
    remote->addWidget(btnLoginNameReset, 3, 3);
    remote->addWidget(databasePasswordLabel, 4, 0);
    remote->addWidget(databasePassword, 4, 1, 1, 3);
    for (QPushButton *b : {btnDatabaseNameReset, btnPortReset, btnLoginNameReset})
        b->setProperty("style", QStringLiteral("btnBlank"));
    // The shared database tab goes in first and so has index 0, which the removeTab call further
    // down relies on.
    tabWidgetRemoteCloud->addTab(tabRemote, QString());

    tabCloud = named<QWidget>(tabWidgetRemoteCloud, "tabCloud");
    auto *cloud = new QGridLayout(tabCloud);
    label = named<QLabel>(tabCloud, "label");
    cloudSchoolCode = named<QLineEdit>(tabCloud, "cloudSchoolCode");
    cloudUseProxy = named<QCheckBox>(tabCloud, "cloudUseProxy");
    cloudProxy = named<TSettingsNetworkProxy>(tabCloud, "cloudProxy");
    cloud->addWidget(label, 0, 0);
    cloud->addWidget(cloudSchoolCode, 0, 1);
    cloud->addWidget(cloudUseProxy, 1, 0, 1, 2);
    cloud->addWidget(cloudProxy, 2, 0, 1, 2);
    cloud->setRowStretch(3, 1);
    tabWidgetRemoteCloud->addTab(tabCloud, QString());
    body->addWidget(stackedSettings, 1);
    layout->addLayout(body);

    // Has to come after the last widget is created, since it sets text on nearly all of them, and
    // before the shared database tab is removed, while both tabs can still be given their titles.
    retranslateUi();
    setWindowTitle(QStringLiteral(" "));
    btnHelp->setVisible(TAdminServices::helpShown());
    // A style sheet rule that selects on a dynamic property isn't re-evaluated by itself when the
    // property changes, so the buttons are unpolished and polished again to pick up their style.
    for (QPushButton *b : {btnDatabaseNameReset, btnPortReset, btnLoginNameReset}) {
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    // The ids given here are used throughout the form: 0 is the local database, 1 the cloud
    // service and 2 the shared database. Both databaseType_clicked and applySettings branch on
    // them, so they must be changed together.
    m_group = new QButtonGroup(this);
    m_group->addButton(useLocalDatabase, 0);
    m_group->addButton(useCloudDatabase, 1);
    m_group->addButton(useRemoteDatabase, 2);
    // The group signals clicks by the user only. Selecting a button from code, as done below,
    // doesn't trigger it, which is why the constructor ends by calling the slot directly.
    connect(m_group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TfrmAdminNetwork::databaseType_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TfrmAdminNetwork::on_btnHelp_clicked);
    // Unlike clicked, stateChanged also fires when the box is ticked from code, so the reset
    // buttons reach these slots too.
    connect(cbDefaultDatabaseName, &QCheckBox::stateChanged, this, &TfrmAdminNetwork::on_cbDefaultDatabaseName_stateChanged);
    connect(cbDefaultLoginName, &QCheckBox::stateChanged, this, &TfrmAdminNetwork::on_cbDefaultLoginName_stateChanged);
    connect(cbDefaultPort, &QCheckBox::stateChanged, this, &TfrmAdminNetwork::on_cbDefaultPort_stateChanged);
    connect(btnDatabaseNameReset, &QPushButton::clicked, this, &TfrmAdminNetwork::on_btnDatabaseNameReset_clicked);
    connect(btnLoginNameReset, &QPushButton::clicked, this, &TfrmAdminNetwork::on_btnLoginNameReset_clicked);
    connect(btnPortReset, &QPushButton::clicked, this, &TfrmAdminNetwork::on_btnPortReset_clicked);
    connect(cloudUseProxy, &QCheckBox::clicked, this, &TfrmAdminNetwork::on_cloudUseProxy_clicked);

    // only the cloud service is offered
    for (QWidget *w : std::initializer_list<QWidget *>{useLocalDatabase, lblLocalDesc, useRemoteDatabase, lblRemoteDesc,
                                                       lblCloudDesc})
        w->hide();
    // Takes out the shared database tab and moves the cloud tab from index 1 to index 0. removeTab
    // doesn't delete the page, so its fields still exist and can be filled below.
    tabWidgetRemoteCloud->removeTab(0);
    tabWidgetRemoteCloud->setCurrentWidget(tabCloud);
    tabRemote->setEnabled(false);
    tabRemote->hide();
    cloudUserCanChangeSettings->hide();
    useLocalDatabase->setEnabled(false);
    useRemoteDatabase->setEnabled(false);
    // The button group is exclusive, so this makes checkedId() return 1 from here on.
    useCloudDatabase->setChecked(true);
    useCloudDatabase->setMinimumWidth(300);

    const TProgramSettings *settings = programSettings();
    cloudUserCanChangeSettings->setChecked(settings->cloudUserCanChangeSettings);
    cloudSchoolCode->setText(settings->cloudSchool);
    cloudUseProxy->setChecked(settings->proxy.proxyEnabled);
    cloudProxy->setSettings(settings->proxy);
    // Set by hand because cloudUseProxy is connected through clicked, which setChecked doesn't
    // emit.
    cloudProxy->setEnabled(cloudUseProxy->isChecked());
    databaseServer->setText(settings->databaseServer);
    databaseName->setText(settings->databaseName);
    databaseLoginName->setText(settings->databaseLoginName);
    databasePort->setText(QString::number(settings->databasePort));
    // Brings up the page for the selected type; with id 1 that is the remote page with the cloud
    // tab in front.
    databaseType_clicked(m_group->checkedId());
}

TfrmAdminNetwork::~TfrmAdminNetwork() = default;

void TfrmAdminNetwork::retranslateUi()
{
    windowCaption->setText(tr("Network Settings"));
    btnHelp->setToolTip(tr("Help"));
    useLocalDatabase->setText(tr("Local Database"));
    lblLocalDesc->setText(tr("Select this option if you are running on a standalone computer."));
    useCloudDatabase->setText(tr("Cloud Service"));
    lblCloudDesc->setText(tr("Select this option to connect to your school's database hosted on the internet."));
    useRemoteDatabase->setText(tr("Shared Database (LAN)"));
    lblRemoteDesc->setText(tr("Select this option if you are running on a local network.  You will need to have "
                              "installed Firebird and the required database on your server computer.\n\nPlease "
                              "consult your Installation Guide before selecting this option."));
    cloudUserCanChangeSettings->setText(tr("Allow users to select Cloud connection at Login"));
    tabLocal->setTabText(0, tr("Local Settings"));
    localText->setText(tr("There are no settings required for your local database."));
    // Looks the tabs up by page and not by fixed number, because removing a tab shifts the others.
    // indexOf gives -1 for a removed page: after construction the cloud tab is at 0 and the shared
    // one at -1, so only the first gets a title.
    const int cloudIndex = tabWidgetRemoteCloud->indexOf(tabCloud);
    const int remoteIndex = tabWidgetRemoteCloud->indexOf(tabRemote);
    if (cloudIndex >= 0)
        tabWidgetRemoteCloud->setTabText(cloudIndex, tr("Cloud Service Settings"));
    if (remoteIndex >= 0)
        tabWidgetRemoteCloud->setTabText(remoteIndex, tr("Shared Database Settings"));
    databaseServerLabel->setText(tr("Database Server Hostname / IP Address"));
    databaseNameLabel->setText(tr("Database Alias or\nLocation and Name (local server path)"));
    databasePortLabel->setText(tr("Database Server TCP/IP Port"));
    databaseLoginNameLabel->setText(tr("Login Name"));
    databasePasswordLabel->setText(tr("Password"));
    for (QCheckBox *b : {cbDefaultDatabaseName, cbDefaultPort, cbDefaultLoginName})
        b->setText(tr("Use default"));
    for (QPushButton *b : {btnDatabaseNameReset, btnPortReset, btnLoginNameReset})
        b->setText(tr("Reset to Default"));
    label->setText(tr("School Code:"));
    cloudUseProxy->setText(tr("Use proxy server"));
    // The proxy widget sets its own texts, so a language change has to be passed on to it.
    cloudProxy->retranslateUi();
}

void TfrmAdminNetwork::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/admin/network.html")); }

// Types 1 and 2 share one stacked page and differ only in the tab shown, while type 0 has a page
// to itself.
void TfrmAdminNetwork::databaseType_clicked(int id)
{
    if (id == 0) {
        stackedSettings->setCurrentWidget(pageLocalSettings);
        return;
    }
    stackedSettings->setCurrentWidget(pageRemoteSettings);
    tabWidgetRemoteCloud->setCurrentWidget(id == 2 ? tabRemote : tabCloud);
}

// Keeps the name field and its reset button locked while the box is ticked, and frees both when it
// is cleared.
void TfrmAdminNetwork::on_cbDefaultDatabaseName_stateChanged(int state)
{
    databaseName->setEnabled(state != Qt::Checked);
    btnDatabaseNameReset->setEnabled(state != Qt::Checked);
}

// The same lock for the login name and its reset button.
void TfrmAdminNetwork::on_cbDefaultLoginName_stateChanged(int state)
{
    databaseLoginName->setEnabled(state != Qt::Checked);
    btnLoginNameReset->setEnabled(state != Qt::Checked);
}

// The same lock for the port and its reset button.
void TfrmAdminNetwork::on_cbDefaultPort_stateChanged(int state)
{
    databasePort->setEnabled(state != Qt::Checked);
    btnPortReset->setEnabled(state != Qt::Checked);
}

// Puts the default in the field, then ticks the box if the field now holds it. The enabled states
// are set here as well, because setChecked emits stateChanged only when the box really changes;
// with the box already ticked, the slot wouldn't run.
void TfrmAdminNetwork::on_btnDatabaseNameReset_clicked()
{
    databaseName->setText(QLatin1String(kDefaultName));
    const bool isDefault = databaseName->text().trimmed() == QLatin1String(kDefaultName);
    cbDefaultDatabaseName->setChecked(isDefault);
    databaseName->setEnabled(!isDefault);
    btnDatabaseNameReset->setEnabled(!isDefault);
}

// Works like the database name reset, with the login name and its own box.
void TfrmAdminNetwork::on_btnLoginNameReset_clicked()
{
    databaseLoginName->setText(QLatin1String(kDefaultLogin));
    const bool isDefault = databaseLoginName->text().trimmed() == QLatin1String(kDefaultLogin);
    cbDefaultLoginName->setChecked(isDefault);
    databaseLoginName->setEnabled(!isDefault);
    btnLoginNameReset->setEnabled(!isDefault);
}

void TfrmAdminNetwork::on_btnPortReset_clicked()
{
    databasePort->setText(QString::number(kDefaultPort));
    // The port is compared as a number: "3050" in the field is parsed to 3050 and equals the
    // default, so the box is ticked and the field and button are locked.
    const bool isDefault = databasePort->text().trimmed().toInt() == kDefaultPort;
    cbDefaultPort->setChecked(isDefault);
    databasePort->setEnabled(!isDefault);
    btnPortReset->setEnabled(!isDefault);
}

// The proxy fields can be edited only while the proxy is switched on; their contents are kept when
// it is switched off.
void TfrmAdminNetwork::on_cloudUseProxy_clicked() { cloudProxy->setEnabled(cloudUseProxy->isChecked()); }

// Returns true when nothing has changed or when the change went through, and false when the input
// was refused, the user declined or the change failed. closeEvent relies on this to decide whether
// the window may close.
bool TfrmAdminNetwork::applySettings()
{
    const TProgramSettings *current = programSettings();
    // All edits go into a copy, so a refusal or a "no" at any later point leaves the running
    // settings as they were.
    TProgramSettings candidate = *current;
    const int kind = m_group->checkedId();
    // hidden options keep their stored values
    if (!cloudUserCanChangeSettings->isHidden())
        candidate.cloudUserCanChangeSettings = cloudUserCanChangeSettings->isChecked();
    candidate.cloudSchool = cloudSchoolCode->text().trimmed();
    // The check box belongs to this form and not to the proxy widget, so the enabled flag is
    // written after getSettings, and the box has the last word.
    cloudProxy->getSettings(candidate.proxy);
    candidate.proxy.proxyEnabled = cloudUseProxy->isChecked();
    // The level starts at 0 and stays so for the local and shared types; the cloud branch raises
    // it to 2.
    candidate.SECURITY_LEVEL = 0;
    // Warns, moves the cursor to the field at fault and returns false, so that each check below
    // can report and leave in a single statement.
    auto refuse = [this](QLineEdit *field, const QString &text) {
        showWarning(text);
        field->setFocus();
        return false;
    };
    // Fields are checked from the server down to the password, and the first failure ends the
    // attempt, so the user sees one message at a time.
    if (kind == 2) {
        candidate.databaseServer = databaseServer->text().trimmed();
        candidate.databaseName = databaseName->text().trimmed();
        candidate.databaseLoginName = databaseLoginName->text().trimmed();
        candidate.databasePassword = databasePassword->text().trimmed();
        candidate.databasePort = databasePort->text().trimmed().toInt();
        // Four backslashes in the source make two in the string. A name such as \\server\share is
        // therefore refused, while a local path with single backslashes, like C:\data\school,
        // passes.
        const QString twoBackslashes = QStringLiteral("\\\\");
        if (candidate.databaseServer.isEmpty())
            return refuse(databaseServer, tr("You must specify a server name for your network database!"));
        if (candidate.databaseServer.contains(twoBackslashes))
            return refuse(databaseServer, tr("It appears that you have a UNC type path in your server name - this "
                                             "isn't allowed."));
        if (candidate.databaseName.isEmpty())
            return refuse(databaseName, tr("You must specify a database for your network database!"));
        if (candidate.databaseName.contains(twoBackslashes))
            return refuse(databaseName, tr("It appears that you have a UNC type path in your database location - this "
                                           "isn't allowed.  The path must be the LOCAL path on the SERVER itself, not "
                                           "a mapped drive or remote UNC path."));
        if (candidate.databaseLoginName.isEmpty())
            return refuse(databaseLoginName, tr("You must specify a login name for your network database!"));
        if (candidate.databasePassword.isEmpty())
            return refuse(databasePassword, tr("You must specify a password for your network database!"));
        // The two flags are set as a pair so that they are never both true: shared sets the first,
        // cloud the second, and local clears both.
        candidate.databaseRemote = true;
        candidate.databaseCloud = false;
    } else if (kind == 1) {
        candidate.SECURITY_LEVEL = 2;
        // The school code and proxy are required only when users can't pick the cloud connection
        // at login. If they can, an empty school code is accepted here.
        if (!candidate.cloudUserCanChangeSettings) {
            if (candidate.cloudSchool.isEmpty())
                return refuse(cloudSchoolCode, tr("You must specify a school code for your cloud service!"));
            // The proxy fields are checked only when the proxy is switched on. No warning is
            // raised here on failure, just a return that keeps the form open.
            if (candidate.proxy.proxyEnabled && !cloudProxy->validate(*this))
                return false;
        }
        // a changed school code or proxy moves the program onto the cloud service
        if (candidate.cloudSchool != current->cloudSchool || !(candidate.proxy == current->proxy)) {
            // If neither the school code nor the proxy differs, this is skipped and both flags
            // keep the values copied from the current settings. Opening and closing the form
            // untouched therefore doesn't switch the database type.
            candidate.databaseCloud = true;
            candidate.databaseRemote = false;
        }
    } else {
        candidate.databaseRemote = false;
        candidate.databaseCloud = false;
    }
    // With the same connection settings there is nothing to reconnect, so the form may close
    // without a question. The callback isn't needed in that case either, which is why its presence
    // is tested only afterwards.
    if (candidate.sameConnectionSettings(*current))
        return true;
    if (!settingsChange()) {
        showError(tr("Internal error.  Unable to get main screen."));
        return false;
    }
    QString question;
    if (kind == 2)
        question = tr("You may be asked to login to your network database if you have enabled full security as part of "
                      "your initial setup.  If you are currently working on your initial setup, you will create a "
                      "user and password and enable the security a little later - please refer to the installation "
                      "instructions.\n\nAre you ready to continue?");
    else if (kind == 1)
        question = tr("You have chosen a cloud database and will be asked to login.\n\nAre you ready to continue?");
    else
        question = tr("You have chosen a local database and you may be asked to login.\n\nAre you ready to "
                      "continue?");
    // Declining returns false, which leaves the form open with the entered values still in it.
    if (!askYesNo(question, QMessageBox::Yes))
        return false;
    // The form is passed along with the candidate, and the callback's answer is returned
    // unchanged: false, when the change fell back, keeps the window open for another try.
    return settingsChange()(candidate, this);
}

// Closing the window is what applies the settings. An ignored event keeps it on screen; done(1) is
// reached only after applySettings has succeeded, so the result 1 stands for accepted settings.
void TfrmAdminNetwork::closeEvent(QCloseEvent *event)
{
    if (!applySettings()) {
        event->ignore();
        return;
    }
    done(1);
    TAdminForm::closeEvent(event);
}
