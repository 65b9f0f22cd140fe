/*
 * Shows and saves the settings for what users may change, registration, name display and
 * passwords. The constructor builds three groups, connects the on_ slots by object name, limits
 * what the current user may touch and then calls loadSettings(). Leaving the page goes through
 * saveSettings(), which compares the widgets with the program settings and has the base class
 * write the row when something differs. A click on onlyLoginName saves at once by the same route,
 * so it also stores the other edits made on the page so far.
 */
#include "admin/usersystemsettings.h"

#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/user.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TUserSystemSettings::TUserSystemSettings(int pageId, TAppSession *session, QWidget *parent)
    : TSettingsFormPage("UserSystemSettings", pageId, session, parent)
{
    loading = true;
    QVBoxLayout *layout = column();

    grpSystemUser = named<QGroupBox>(this, "grpSystemUser");
    auto *user = new QVBoxLayout(grpSystemUser);
    allowUserChanges = named<QCheckBox>(grpSystemUser, "allowUserChanges");
    user->addWidget(allowUserChanges);
    auto *which = new QHBoxLayout;
    // The left margin of 20 sets these four boxes in under allowUserChanges.
    which->setContentsMargins(20, 0, 0, 0);
    allowUserChangesClass = named<QCheckBox>(grpSystemUser, "allowUserChangesClass");
    user_can_change_name = named<QCheckBox>(grpSystemUser, "user_can_change_name");
    user_can_change_email = named<QCheckBox>(grpSystemUser, "user_can_change_email");
    user_can_change_instrument = named<QCheckBox>(grpSystemUser, "user_can_change_instrument");
    for (QCheckBox *b : {allowUserChangesClass, user_can_change_name, user_can_change_email, user_can_change_instrument})
        which->addWidget(b);
    which->addStretch(1);
    user->addLayout(which);
    allowNewUsers = named<QCheckBox>(grpSystemUser, "allowNewUsers");
    labelAllowNewUsers1 = wrapped(grpSystemUser, "labelAllowNewUsers1");
    onlyLoginName = named<QCheckBox>(grpSystemUser, "onlyLoginName");
    user->addWidget(allowNewUsers);
    user->addWidget(labelAllowNewUsers1);
    user->addWidget(onlyLoginName);
    layout->addWidget(grpSystemUser);

    grpPasswordStrength = named<QGroupBox>(this, "grpPasswordStrength");
    auto *strength = new QVBoxLayout(grpPasswordStrength);
    lblPasswordWarning = wrapped(grpPasswordStrength, "lblPasswordWarning");
    strength->addWidget(lblPasswordWarning);
    auto *length = new QHBoxLayout;
    lblPasswordLength = named<QLabel>(grpPasswordStrength, "lblPasswordLength");
    sbPasswordLength = named<QSpinBox>(grpPasswordStrength, "sbPasswordLength");
    length->addWidget(lblPasswordLength);
    length->addWidget(sbPasswordLength);
    length->addStretch(1);
    strength->addLayout(length);
    grpPasswordCharacters = named<QGroupBox>(grpPasswordStrength, "grpPasswordCharacters");
    auto *chars = new QHBoxLayout(grpPasswordCharacters);
    lblPasswordMustHave = named<QLabel>(grpPasswordCharacters, "lblPasswordMustHave");
    cbPasswordNumbers = named<QCheckBox>(grpPasswordCharacters, "cbPasswordNumbers");
    cbPasswordUpperLower = named<QCheckBox>(grpPasswordCharacters, "cbPasswordUpperLower");
    cbPasswordPunctuation = named<QCheckBox>(grpPasswordCharacters, "cbPasswordPunctuation");
    // The list type is spelled out because a QLabel pointer and QCheckBox pointers give a plain
    // braced list no single type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{lblPasswordMustHave, cbPasswordNumbers, cbPasswordUpperLower,
                                                       cbPasswordPunctuation})
        chars->addWidget(w);
    chars->addStretch(1);
    strength->addWidget(grpPasswordCharacters);
    layout->addWidget(grpPasswordStrength);

    grpPasswords = named<QGroupBox>(this, "grpPasswords");
    auto *visibility = new QVBoxLayout(grpPasswords);
    label = wrapped(grpPasswords, "label");
    visibility->addWidget(label);
    grpPasswordVisibility = named<QGroupBox>(grpPasswords, "grpPasswordVisibility");
    auto *who = new QHBoxLayout(grpPasswordVisibility);
    cbPasswordSysAdmin = named<QCheckBox>(grpPasswordVisibility, "cbPasswordSysAdmin");
    cbPasswordAdmin = named<QCheckBox>(grpPasswordVisibility, "cbPasswordAdmin");
    cbPasswordTeacher = named<QCheckBox>(grpPasswordVisibility, "cbPasswordTeacher");
    for (QCheckBox *b : {cbPasswordSysAdmin, cbPasswordAdmin, cbPasswordTeacher})
        who->addWidget(b);
    who->addStretch(1);
    visibility->addWidget(grpPasswordVisibility);
    label_2 = wrapped(grpPasswords, "label_2");
    cbPasswordSelect = named<QCheckBox>(grpPasswords, "cbPasswordSelect");
    visibility->addWidget(label_2);
    visibility->addWidget(cbPasswordSelect);
    layout->addWidget(grpPasswords);
    layout->addStretch(1);
    // Ties on_allowUserChanges_stateChanged to the child whose object name is allowUserChanges,
    // and the other slot likewise, so the children must exist and be named by now. Changing the
    // name string passed to named() would cut the connection without a compile error.
    QMetaObject::connectSlotsByName(this);
    retranslate();

    // the rule can only be raised: from the current minimum to the longest the database holds
    const int longest = session ? maxPasswordChars(session->mainDatabase()) : 0;
    // With a stored minimum of 6 and 20 characters allowed by the database the range is 6 to 20.
    // Without a session longest is 0, qMax picks the stored minimum, and the range shrinks to that
    // single value.
    sbPasswordLength->setRange(programSettings()->PWS_LENGTH, qMax(longest, programSettings()->PWS_LENGTH));
    // loadSettings() does not touch this box, so its value is set here. The range comes first
    // because a spin box starts with 0 to 99 and clamps values outside its range.
    sbPasswordLength->setValue(programSettings()->PWS_LENGTH);
    // This box and cbPasswordUpperLower are hidden but still take part in loadSettings() and
    // saveSettings(), so their stored values pass through unchanged.
    cbPasswordSelect->hide();
    // Shown for information: its state comes from the settings and cannot be changed here.
    cbPasswordSysAdmin->setEnabled(false);
    cbPasswordUpperLower->hide();
    // The cast selects the const form of currentUser(), which fits the pointer to a const TUser;
    // without a session the pointer is null.
    const QSharedPointer<const TUser> current =
        session ? static_cast<const TAppSession *>(session)->currentUser() : QSharedPointer<const TUser>();
    // Only access level 3 opens the two password groups, and a missing user counts as not allowed.
    // Disabling a group box disables the widgets inside it as well.
    const bool systemAdministrator = current && current->USER_ACCESS == 3;
    grpPasswords->setEnabled(systemAdministrator);
    grpPasswordStrength->setEnabled(systemAdministrator);
    loading = false;
    loadSettings();
}

TUserSystemSettings::~TUserSystemSettings() = default;

QString TUserSystemSettings::helpPath() const
{
    return QStringLiteral("/admin/user_system_settings.html");
}

void TUserSystemSettings::retranslate()
{
    setWindowTitle(tr("User & Password Settings"));
    grpSystemUser->setTitle(tr("System User Options"));
    allowUserChanges->setText(tr("Allow users to change their settings"));
    allowUserChangesClass->setText(tr("Class"));
    user_can_change_name->setText(tr("Name"));
    user_can_change_email->setText(tr("Email address"));
    user_can_change_instrument->setText(tr("Instrument"));
    allowNewUsers->setText(tr("Automatic user registration"));
    labelAllowNewUsers1->setText(tr("If enabled, people who have not used Selvane or Vellomir before can be added "
                                    "automatically to the user database. When they first use the program, they will "
                                    "be asked for their name, a password and their voice type."));
    onlyLoginName->setText(tr("Use login name rather than full name in lists and reports"));
    grpPasswordStrength->setTitle(tr("Password strength"));
    lblPasswordWarning->setText(tr("If you change these settings all passwords will be assessed upon next login or "
                                   "edit and may need to be changed."));
    lblPasswordLength->setText(tr("Minimum length:"));
    lblPasswordMustHave->setText(tr("Passwords must have:"));
    cbPasswordNumbers->setText(tr("Numbers"));
    cbPasswordUpperLower->setText(tr("Upper and lowercase characters"));
    cbPasswordPunctuation->setText(tr("Punctuation"));
    grpPasswords->setTitle(tr("Password visibility"));
    label->setText(tr("Choose who can view passwords on screen and on reports."));
    cbPasswordSysAdmin->setText(tr("System Administrators"));
    cbPasswordAdmin->setText(tr("Administrators"));
    cbPasswordTeacher->setText(tr("Teachers"));
    label_2->setText(tr("Note that you cannot ever view passwords from higher level users than yourself."));
    cbPasswordSelect->setText(tr("Do not reveal on-screen passwords until selected"));
}

bool TUserSystemSettings::canLeave()
{
    return saveSettings();
}

// Copies the stored values into the check boxes. It can be run again, which drops edits not yet
// taken into the settings; the password length is not reloaded.
void TUserSystemSettings::loadSettings()
{
    loading = true;
    const TProgramSettings *s = programSettings();
    allowUserChanges->setChecked(s->USER_CHANGE_DETAILS);
    allowUserChangesClass->setChecked(s->USER_CHANGE_DETAILS_CLASS);
    user_can_change_name->setChecked(s->USER_CAN_CHANGE_NAME);
    user_can_change_email->setChecked(s->USER_CAN_CHANGE_EMAIL);
    user_can_change_instrument->setChecked(s->USER_CAN_CHANGE_INSTRUMENT);
    allowNewUsers->setChecked(s->USER_AUTO_ENROL);
    onlyLoginName->setChecked(s->FORMS_ONLY_LOGIN_NAME);
    cbPasswordNumbers->setChecked(s->PWS_NUMBERS);
    cbPasswordUpperLower->setChecked(s->PWS_UPPERLOWER);
    cbPasswordPunctuation->setChecked(s->PWS_PUNCTUATION);
    cbPasswordSysAdmin->setChecked(s->PW_SHOW_SYSADMIN);
    cbPasswordAdmin->setChecked(s->PW_SHOW_ADMIN);
    cbPasswordTeacher->setChecked(s->PW_SHOW_TEACHER);
    cbPasswordSelect->setChecked(s->PW_SELECT);
    // Called by hand, since setChecked() sends stateChanged only on a real change: a box that
    // starts unchecked and loads false sends nothing and would leave its dependants enabled. It
    // must follow their loads: with USER_CHANGE_DETAILS false and USER_CAN_CHANGE_NAME true, the
    // name box is first checked and then cleared here.
    on_allowUserChanges_stateChanged(allowUserChanges->checkState());
    loading = false;
}

// Offers the values of disabled and hidden boxes to take() too. It returns true when there was
// nothing to write or the row was committed; on false the settings object keeps the new values
// although the row does not have them.
bool TUserSystemSettings::saveSettings()
{
    TProgramSettings *s = programSettings();
    TChanges changes;
    changes.take(s->USER_AUTO_ENROL, allowNewUsers);
    changes.take(s->USER_CHANGE_DETAILS, allowUserChanges);
    changes.take(s->USER_CHANGE_DETAILS_CLASS, allowUserChangesClass);
    changes.take(s->USER_CAN_CHANGE_NAME, user_can_change_name);
    changes.take(s->USER_CAN_CHANGE_EMAIL, user_can_change_email);
    changes.take(s->USER_CAN_CHANGE_INSTRUMENT, user_can_change_instrument);
    changes.take(s->FORMS_ONLY_LOGIN_NAME, onlyLoginName);
    changes.take(s->PW_SHOW_SYSADMIN, cbPasswordSysAdmin);
    changes.take(s->PW_SHOW_ADMIN, cbPasswordAdmin);
    changes.take(s->PW_SHOW_TEACHER, cbPasswordTeacher);
    changes.take(s->PW_SELECT, cbPasswordSelect);
    changes.take(s->PWS_LENGTH, sbPasswordLength->value());
    changes.take(s->PWS_NUMBERS, cbPasswordNumbers);
    changes.take(s->PWS_PUNCTUATION, cbPasswordPunctuation);
    changes.take(s->PWS_UPPERLOWER, cbPasswordUpperLower);
    return saveSettingsRow(changes, tr("We couldn't save options details."), tr("We couldn't commit options details."));
}

// Turning the main box off also clears these three boxes, so a later save stores false for them.
// Turning it on again only enables them and does not bring the old ticks back.
void TUserSystemSettings::on_allowUserChanges_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    for (QCheckBox *b : {allowUserChangesClass, user_can_change_name, user_can_change_email}) {
        b->setEnabled(on);
        if (!on)
            b->setChecked(false);
    }
}

void TUserSystemSettings::on_onlyLoginName_clicked()
{
    if (loading)
        return;
    // The signal goes out only after a successful save, so listeners are not told of a choice
    // whose row was not written. Without a session the choice is still offered for saving, but
    // nothing is sent.
    if (saveSettings() && session())
        emit session()->usersReloaded(0);
}

TAdminForm *showUserSystemSettings(int pageId, TAppSession *session, QWidget *window)
{
    return TSettingsFormPage::showInForm(new TUserSystemSettings(pageId, session), window);
}
