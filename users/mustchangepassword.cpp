/*
 * Shows a dialog that takes a new password for a user and saves it while closing. The OK button
 * merely asks the dialog to close; closeEvent() validates the entry, refuses to close while it is
 * not accepted, and otherwise saves the user and the automatic login password in one transaction.
 * The outcome stays in m_result, which showMustChangePassword() turns into its return value. The
 * user object belongs to the caller and must outlive the dialog.
 */
#include "users/mustchangepassword.h"

#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "users/edituser.h"
#include "users/passwordrules.h"
#include "users/user.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMustChangePassword::TfrmMustChangePassword(const QSqlDatabase &database, TUser *user,
                                               const QString &loginPassword, QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_database(database),
      m_loginPassword(loginPassword), m_user(user)
{
    // The window flags passed above ask for a title bar but no close button, which leaves OK as
    // the visible way out.
    setObjectName(QStringLiteral("frmMustChangePassword"));
    resize(461, 342);
    auto *layout = new QVBoxLayout(this);
    lblInstructions = new QLabel(this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    lblInstructions->setProperty("style", QStringLiteral("heading1"));
    layout->addWidget(lblInstructions);
    editUser = new TEditUser(this);
    editUser->setObjectName(QStringLiteral("editUser"));
    editUser->setMinimumSize(350, 0);
    editUser->setFormType(TEditUser::eufMustChangePassword);
    editUser->clearMargins();
    layout->addWidget(editUser);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setMinimumWidth(120);
    btnOK->setProperty("style", QStringLiteral("btnBlankDark"));
    btnOK->setDefault(true);
    row->addWidget(btnOK);
    layout->addLayout(row);
    connect(btnOK, &QPushButton::clicked, this, &TfrmMustChangePassword::on_btnOK_clicked);
    retranslateUi();
    setWindowTitle(QStringLiteral(" "));
    editUser->loadLookups(database);
    editUser->setUpperCasePasswords(!programSettings()->PWS_CASESENSITIVE);
    editUser->setUser(*user, false);
}

TfrmMustChangePassword::~TfrmMustChangePassword() = default;

void TfrmMustChangePassword::retranslateUi()
{
    lblInstructions->setText(tr("Change your password"));
    btnOK->setText(tr("OK"));
}

void TfrmMustChangePassword::on_btnOK_clicked()
{
    close();
}

// The user object is changed only when the entry is valid and differs from the old password;
// otherwise a warning is shown and m_user keeps its values.
bool TfrmMustChangePassword::validateNewPassword()
{
    QString message = editUser->validate(true);
    if (message.isEmpty()) {
        // the same password again, in any letter case, is no change
        const QString typed = editUser->typedPassword();
        bool same;
        // The password typed at login can be compared here directly. Without one, the database has
        // to be asked.
        if (!m_loginPassword.isEmpty())
            same = typed.compare(m_loginPassword, Qt::CaseInsensitive) == 0;
        else
            same = storedPasswordIs(typed);
        if (same)
            message = tr("You must change the password to a different one!");
        else
            editUser->getUser(*m_user);
    }
    if (!message.isEmpty())
        showWarning(message);
    return message.isEmpty();
}

bool TfrmMustChangePassword::storedPasswordIs(const QString &typed) const
{
    // checked where the hash is stored, in any letter case
    QStringList variants{typed, typed.toUpper(), typed.toLower()};
    // Each variant costs a database check, so equal ones are dropped: "ABC" leaves just "ABC" and
    // "abc" to try.
    variants.removeDuplicates();
    for (const QString &v : qAsConst(variants)) {
        TTaskResult check;
        if (checkUserNumberLogin(check, m_database, m_user->USER_NUM, v))
            return true;
    }
    return false;
}

void TfrmMustChangePassword::closeEvent(QCloseEvent *event)
{
    if (!validateNewPassword()) {
        event->ignore();
        return;
    }
    // Cleared before the save so that the new password and the cleared flag are written together.
    m_user->MUST_CHANGE_PASSWORD = false;
    m_user->modified = true;
    const QString typed = m_user->typedPassword;
    m_result.clear();
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    // The steps form a chain: the login password is stored only after the user was saved, and the
    // commit runs only after both, so the first failure stops the rest and shows its own message.
    if (!m_user->save(m_result, query)) {
        showError(tr("We couldn't save your user details."), m_result, true);
    } else if (!programSettings()->setAutoLoginPassword(m_result, m_database, typed)) {
        showError(tr("We couldn't save your user program details."), m_result, true);
    } else if (!transaction.commit(m_result)) {
        showError(tr("We couldn't commit your user details."), m_result, true);
    }
    // A failure without a text gets a general one, so a caller that reads result() has something
    // to show.
    if (!m_result.isOk() && m_result.message().isEmpty())
        m_result.set(tr("We couldn't save your user details."), TTaskResult::etDatabaseError);
    event->accept();
}

bool showMustChangePassword(const QSqlDatabase &database, TUser *user, const QString &loginPassword,
                            QWidget *parent)
{
    auto *dialog = new TfrmMustChangePassword(database, user, loginPassword, parent);
    dialog->exec();
    // result() returns a reference into the dialog, so the outcome is copied before the dialog is
    // handed over for deletion.
    const bool ok = dialog->result().isOk();
    dialog->deleteLater();
    return ok;
}
