/*
 * Builds and runs the form that chooses how people enter the program, and saves that choice. The
 * constructor lays out the widgets, reads the users and copies the program settings into the
 * controls; securityLevel_clicked then keeps the controls in step with the chosen level. Closing
 * the form is what saves: closeEvent calls saveSecurity, which checks the level, writes a copy of
 * the settings in a transaction and updates the shared settings after the commit. A refused or
 * failed save keeps the form open.
 */
#include "admin/adminsecurity.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminlanguage.h"
#include "admin/adminnetwork.h"
#include "admin/adminsoundpic.h"
#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/passwordrules.h"
#include "database/passwordcheck.h"
#include "database/dbconnections.h"
#include "users/user.h"
#include "users/userlist.h"
#include "widgets/combobox.h"

namespace {

// Creates a child that its parent owns and gives it an object name, by which style sheets and
// lookups can find it.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *wrapped(QWidget *parent, const char *name)
{
    auto *l = named<QLabel>(parent, name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

class TfrmAdminGeneralADMIN_SECURITY : public TRegisteredAdmin
{
public:
    TfrmAdminGeneralADMIN_SECURITY() : TRegisteredAdmin(ADMIN_SECURITY) {}
    // The page and current number mean nothing to this form, which has a single page, so both are
    // ignored.
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmAdminGeneral(formId(), session, parent);
    }
};

} // namespace

TfrmAdminGeneral::TfrmAdminGeneral(int formId, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, Qt::Window)
{
    // While this is set, securityLevel_clicked does nothing and retranslateUi leaves the voice
    // list alone. It stays set when the users can't be read.
    m_initialising = true;
    setObjectName(QStringLiteral("frmAdminGeneral"));
    resize(751, 345);
    setMinimumSize(880, 440);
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

    // left: logins and the automatic login; right: no security and its options
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    // Indents an explanation by 22 pixels to sit under its radio button. The row has no parent
    // until addLayout takes it over.
    auto indented = [](QWidget *w) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(22, 0, 0, 8);
        row->addWidget(w);
        return row;
    };
    secLogins = named<QRadioButton>(this, "secLogins");
    lblSecLogins = wrapped(this, "lblSecLogins");
    left->addWidget(secLogins);
    left->addLayout(indented(lblSecLogins));
    secAutoLogon = named<QRadioButton>(this, "secAutoLogon");
    lblSecAutoLogon = wrapped(this, "lblSecAutoLogon");
    left->addWidget(secAutoLogon);
    left->addLayout(indented(lblSecAutoLogon));
    auto *userRow = new QGridLayout;
    userRow->setContentsMargins(22, 0, 0, 0);
    LMDSimpleLabel2 = named<QLabel>(this, "LMDSimpleLabel2");
    userLookupBox = named<TComboBox>(this, "userLookupBox");
    userLookupBox->setMaxVisibleItems(8);
    userLookupBox->setMinimumWidth(220);
    LMDSimpleLabel4 = named<QLabel>(this, "LMDSimpleLabel4");
    userPassword = named<QLineEdit>(this, "userPassword");
    userPassword->setEchoMode(QLineEdit::Password);
    userRow->addWidget(LMDSimpleLabel2, 0, 0);
    userRow->addWidget(userLookupBox, 0, 1);
    userRow->addWidget(LMDSimpleLabel4, 1, 0);
    userRow->addWidget(userPassword, 1, 1);
    userRow->setColumnStretch(1, 1);
    left->addLayout(userRow);
    left->addStretch();
    secNone = named<QRadioButton>(this, "secNone");
    lblSecNone = wrapped(this, "lblSecNone");
    right->addWidget(secNone);
    right->addLayout(indented(lblSecNone));
    singleUserOptions = named<QGroupBox>(this, "singleUserOptions");
    auto *options = new QGridLayout(singleUserOptions);
    label_4 = named<QLabel>(singleUserOptions, "label_4");
    singleUserVoiceType = named<TComboBox>(singleUserOptions, "singleUserVoiceType");
    singleUserShowCorrect = named<QCheckBox>(singleUserOptions, "singleUserShowCorrect");
    options->addWidget(label_4, 0, 0);
    options->addWidget(singleUserVoiceType, 0, 1);
    options->addWidget(singleUserShowCorrect, 1, 0, 1, 2);
    right->addWidget(singleUserOptions);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addSpacing(20);
    columns->addLayout(right, 1);
    layout->addLayout(columns);
    layout->addStretch();

    // The button ids are the stored security levels, so checkedId() can be saved directly: 0 for
    // no security, 2 for logins, 3 for automatic login. Level 1 has no button and is shown as no
    // security.
    m_group = new QButtonGroup(this);
    m_group->addButton(secNone, 0);
    m_group->addButton(secLogins, 2);
    m_group->addButton(secAutoLogon, 3);
    // buttonClicked comes from user clicks and not from setChecked(), so the slot can set the
    // buttons without calling itself again.
    connect(m_group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TfrmAdminGeneral::securityLevel_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TfrmAdminGeneral::on_btnHelp_clicked);
    retranslateUi();
    setWindowTitle(QStringLiteral(" "));
    btnHelp->setVisible(TAdminServices::helpShown());

    // The session must not be null from here on. On failure the constructor stops with m_usersRead
    // still false, which makes a later close succeed without writing settings that were never
    // loaded into the controls.
    if (!session->reloadUsers(true, -1)) {
        showError(tr("We couldn't get user details."), session->lastResult());
        return;
    }
    m_usersRead = true;
    const TProgramSettings *settings = programSettings();
    TValueNameList users;
    for (const TUser *u : session->users())
        users.append(TValueName(u->USER_NUM, u->displayName()));
    userLookupBox->setList(users, settings->USER_AUTO_NUM, -1);
    // A number of 0 or less means no automatic user is stored, so no name is shown as already
    // chosen.
    if (settings->USER_AUTO_NUM <= 0)
        userLookupBox->setCurrentIndex(-1);
    // the password box is never filled from storage
    userPassword->clear();
    fillVoices(settings->USER_SINGLE_VOICE);
    singleUserShowCorrect->setChecked(settings->USER_SINGLE_SHOW_CORRECT);
    // Has to be cleared before the next call, which would otherwise return at once and leave the
    // buttons unchecked.
    m_initialising = false;
    securityLevel_clicked(settings->SECURITY_LEVEL);
}

TfrmAdminGeneral::~TfrmAdminGeneral() = default;

// Rebuilds the list with names in the current language and selects the given voice again.
void TfrmAdminGeneral::fillVoices(int selected)
{
    TValueNameList voices;
    for (const auto &v : voiceTypeList(true))
        voices.append(TValueName(v.first, v.second));
    singleUserVoiceType->setList(voices, selected, -1);
}

void TfrmAdminGeneral::retranslateUi()
{
    secLogins->setText(tr("Logins Enabled - Use names and passwords"));
    lblSecLogins->setText(tr("Everyone will have to enter their name and their password to enter the software.  Only "
                             "people with administrator access can use this administration system."));
    secAutoLogon->setText(tr("Automatic login of a Single User"));
    lblSecAutoLogon->setText(tr("You will not be required to login, but your statistics will be recorded against the "
                                "username selected below (you must have setup a user!)"));
    LMDSimpleLabel2->setText(tr("User:"));
    LMDSimpleLabel4->setText(tr("Password:"));
    secNone->setText(tr("No security"));
    lblSecNone->setText(tr("You and your students will not be required to enter a name or a password to enter the "
                           "program, or to enter this administration section. No statistics will be recorded, and "
                           "anybody who uses the program will be able to access all parts of the administration."));
    singleUserOptions->setTitle(tr("Options when login is not required"));
    label_4->setText(tr("Voice type:"));
    singleUserShowCorrect->setText(tr("Show message for correct answers"));
    btnHelp->setToolTip(tr("Help"));
    windowCaption->setText(tr("Security & Record Keeping"));
    if (!m_initialising)
        fillVoices(singleUserVoiceType->currentValue(3));
}

void TfrmAdminGeneral::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/admin/security.html")); }

// Gives -1 when no button is checked; saveSecurity turns that into 0.
int TfrmAdminGeneral::chosenLevel() const { return m_group->checkedId(); }

// Shows a level in the controls, for user clicks as well as for calls from the constructor and
// saveSecurity. The checked button of an exclusive group can't simply be unchecked, so it is the
// setChecked(true) that moves the mark. With value 3 the user and password fields are enabled and
// the single user options disabled; with 0 or 1 it is the reverse, and with 2 both are disabled.
void TfrmAdminGeneral::securityLevel_clicked(int value)
{
    if (m_initialising)
        return;
    secNone->setChecked(value == 0 || value == 1);
    secLogins->setChecked(value == 2);
    secAutoLogon->setChecked(value == 3);
    userLookupBox->setEnabled(value == 3);
    userPassword->setEnabled(value == 3);
    singleUserOptions->setEnabled(value == 0 || value == 1);
}

// Works in three stages: check the chosen level, save a copy, then update the shared settings.
// Each refusal returns before anything is written, so the program goes on with its old settings.
bool TfrmAdminGeneral::saveSecurity()
{
    // nothing was read: nothing to decide
    if (!m_usersRead)
        return true;
    TProgramSettings *settings = programSettings();
    const int level = chosenLevel() < 0 ? 0 : chosenLevel();
    // Collects whether people must log in again. A changed level is enough; for automatic login a
    // changed user or password copy counts too.
    bool again = level != settings->SECURITY_LEVEL;
    // These stay 0 and empty unless level 3 is chosen, so leaving automatic login also removes the
    // stored user and password copy.
    int autoNum = 0;
    QString autoHash;
    if (level == 2) {
        // On a cloud database the administrators are counted for the school's own number;
        // elsewhere -1 is passed.
        const int appNum = session()->isCloudDatabase() ? settings->appNum : -1;
        // a school already on full security keeps it: refusing here would
        // leave "No security" chosen, saved by the next close
        if (settings->SECURITY_LEVEL != 2 && session()->users().countByAccess(appNum).at(3) == 0) {
            showWarning(tr("You must create a System Administrator user in the User editor before enabling full "
                           "security.  You do not presently have a System Administrator."));
            // Moves the choice back to no security and keeps the form open, so the user sees what
            // the next close would save.
            securityLevel_clicked(0);
            return false;
        }
        if (settings->SECURITY_LEVEL != 2
            && !askYesNo(tr("You have selected to use full security.  You will be prompted to enter a user name and "
                            "password.  If you don't know a System Administrator user name and password, you will "
                            "not be able to change the security setting again.  Are you sure you wish to continue "
                            "changing the security setting?"),
                         QMessageBox::Yes)) {
            // Declining restores the saved level, unlike the case above, which goes to 0.
            securityLevel_clicked(settings->SECURITY_LEVEL);
            return false;
        }
    } else if (level == 3) {
        const TUser *user = session()->users().findNum(userLookupBox->currentValue(0));
        if (!user) {
            showWarning(tr("You haven't selected a user to automatically login!"));
            userLookupBox->setFocus();
            return false;
        }
        // checked by the users' hashed login check, never against the stored text
        TTaskResult check;
        // Blanks around the password are dropped, then it is converted to its storage form,
        // because the login check compares in that form.
        const QString typed = passwordForStorage(userPassword->text().trimmed(), *settings);
        QString stored;
        bool matches = false;
        // The order matters: empty input is refused without asking the database, and matches is
        // read after the check has run. An empty stored password is accepted on a cloud database
        // and refused elsewhere.
        if (typed.isEmpty()
            || !TDatabase::checkUserPassword(check, session()->database(), user->USER_NUM, typed, matches, &stored)
            || !matches || (stored.isEmpty() && !TDatabase::isCloud(session()->database()))) {
            showWarning(tr("Your user password is incorrect!"));
            userPassword->setFocus();
            return false;
        }
        autoNum = user->USER_NUM;
        // Keeps the text returned by the login check and not what was typed, so the later
        // comparison works on the same form.
        autoHash = stored;
        // the same user with its stored copy still its hash: the copy is this one
        bool kept = false;
        TTaskResult same;
        // The comparison runs only when level and user are unchanged. If user 12 stays chosen at
        // level 3 and the hash still matches, again stays false; choosing user 15 makes it true
        // without comparing. A comparison that fails counts as changed.
        again = again || autoNum != settings->USER_AUTO_NUM
                || !settings->autoLoginHashMatches(same, session()->database(), kept) || !kept;
    }

    // a copy is saved; the settings object takes it after the commit
    TProgramSettings candidate = *settings;
    candidate.SECURITY_LEVEL = level;
    candidate.USER_AUTO_NUM = autoNum;
    candidate.USER_AUTO_PASSWORD_ENC = autoHash;
    // A negative value means no usable voice, so 3 is stored in its place.
    candidate.USER_SINGLE_VOICE = singleUserVoiceType->currentValue(3) < 0 ? 3 : singleUserVoiceType->currentValue(3);
    candidate.USER_SINGLE_SHOW_CORRECT = singleUserShowCorrect->isChecked();
    TTaskResult result;
    {
        // The inner block ends the transaction object before the shared settings are touched.
        TDbTransaction transaction(session()->database());
        if (!candidate.saveToDatabase(result, session()->database())) {
            showError(tr("We couldn't save security details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            showError(tr("We couldn't commit security details."), result);
            return false;
        }
    }
    // Only the five settings this form edits are copied back.
    settings->SECURITY_LEVEL = candidate.SECURITY_LEVEL;
    settings->USER_AUTO_NUM = candidate.USER_AUTO_NUM;
    settings->USER_AUTO_PASSWORD_ENC = candidate.USER_AUTO_PASSWORD_ENC;
    settings->USER_SINGLE_VOICE = candidate.USER_SINGLE_VOICE;
    settings->USER_SINGLE_SHOW_CORRECT = candidate.USER_SINGLE_SHOW_CORRECT;
    // The flag stays on the form, where whoever opened it can read it with logInAgain().
    if (again)
        setLogInAgain(true);
    return true;
}

void TfrmAdminGeneral::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open, so the user can correct the input or choose
    // another level.
    if (!saveSecurity()) {
        event->ignore();
        return;
    }
    done(1);
    // The base class drops the session's signals, so it runs once the form is really closing.
    TAdminForm::closeEvent(event);
}

void registerAdminSystemForms()
{
    // A function-local static is built on the first call and lasts until exit, as the manager is
    // given its address. Calling this function again registers nothing twice here.
    static TfrmAdminGeneralADMIN_SECURITY security;
    Q_UNUSED(security)
    registerAdminLanguageForm();
    registerAdminNetworkForm();
    registerAdminSoundForm();
}
