/*
 * Builds a form on which a new person types their details, and saves them as a user when the start
 * button is pressed. The constructor fills the editor from a blank user. The click handler
 * validates the entry, copies it into a second user and creates that user in a transaction. The
 * caller reads enrolResult, enrolledUserNum and typedPassword() once the form has closed.
 */
#include "users/loginnew.h"

#include "database/dbtransaction.h"
#include "settings/programsettings.h"
#include "users/edituser.h"
#include "users/user.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

TfrmLoginNew::TfrmLoginNew(const QSqlDatabase &database, QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags), m_database(database)
{
    setObjectName(QStringLiteral("frmLoginNew"));
    resize(476, 659);
    setStyleSheet(QStringLiteral("#btnStart { min-width: 150px; }"));
    auto *layout = new QVBoxLayout(this);
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    layout->addWidget(windowCaption);
    editUser = new TEditUser(this);
    editUser->setObjectName(QStringLiteral("editUser"));
    editUser->setMinimumSize(400, 0);
    layout->addWidget(editUser);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    btnStart = new QPushButton(this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setProperty("style", QStringLiteral("btnBlankDark"));
    btnStart->setAutoDefault(false);
    btnStart->setDefault(true);
    row->addWidget(btnStart);
    layout->addLayout(row);
    connect(btnStart, &QPushButton::clicked, this, &TfrmLoginNew::on_btnStart_clicked);
    retranslateUi();
    setWindowTitle(QStringLiteral(" "));

    editUser->setFormType(TEditUser::eufNewUser);
    editUser->setUpperCasePasswords(!programSettings()->PWS_CASESENSITIVE);
    editUser->clearMargins();
    // The minimum width of 400 set above is meant for 96 dots per inch; at 144 it becomes 400 *
    // 144 / 96 = 600.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        editUser->setMinimumWidth(int(editUser->minimumWidth() * screen->logicalDotsPerInchX() / 96.0));

    // This user only supplies the editor's starting values and is freed when the constructor ends;
    // the click handler makes its own.
    std::unique_ptr<TUser> user(newUserFromLogin(-1, 1));
    user->LOGIN_NAME.clear();
    editUser->loadLookups(database);
    editUser->setUser(*user, false);
    editUser->focusName();
}

TfrmLoginNew::~TfrmLoginNew() = default;

void TfrmLoginNew::retranslateUi()
{
    windowCaption->setText(tr("New User"));
    btnStart->setText(tr("&Start"));
}

void TfrmLoginNew::on_btnStart_clicked()
{
    const QString message = editUser->validate(true);
    if (!message.isEmpty()) {
        showWarning(message);
        return;
    }
    std::unique_ptr<TUser> user(newUserFromLogin(-1, 1));
    user->LOGIN_NAME.clear();
    editUser->getUser(*user);
    // Set after getUser(), so this value stands whatever the editor wrote.
    user->USER_ACCESS = 0;
    const QString typed = user->typedPassword;

    // the user row and its links go in together or not at all
    TTaskResult result;
    bool ok;
    {
        // Commit runs only if createNew() succeeded. The inner block destroys the transaction
        // object before an error box can wait for the person.
        TDbTransaction transaction(m_database);
        ok = user->createNew(result, m_database) && transaction.commit(result);
    }
    if (!ok) {
        enrolResult = 0;
        enrolledUserNum = 0;
        showError(tr("Sorry.  We couldn't enrol you due to database problem."), result, true);
        close();
        return;
    }
    m_password = typed;
    enrolledUserNum = user->USER_NUM;
    enrolResult = 1;
    close();
}
