/*
 * Loads one user into an embedded editor and writes the edits back when the window closes. The
 * constructor builds the widgets first and reads the user last, and m_loaded records whether that
 * worked. Closing lets an unloaded dialog go at once; otherwise it validates the editor, copies
 * its fields into the user and saves only if something changed. There is no separate save command,
 * so the close event is where edits are stored.
 */
#include "app/changedetails.h"

#include "database/dbconnections.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "users/edituser.h"
#include "users/userlist.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <QWindow>

TfrmChangeDetails::TfrmChangeDetails(int userNum, QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags)
{
    setObjectName(QStringLiteral("frmChangeDetails"));
    setWindowTitle(QStringLiteral(" "));
    resize(619, 830);
    // the editor scrolls inside this size; shrinking to the scroll area's hint would cut it off
    setProperty("no-adjust-size", true);
    auto *layout = new QVBoxLayout(this);
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    layout->addWidget(windowCaption);
    editUser = new TEditUser(this);
    editUser->setObjectName(QStringLiteral("editUser"));
    editUser->setMinimumSize(450, 0);
    editUser->setFormType(TEditUser::eufChangeOwnDetails);
    editUser->clearMargins();
    // on a small screen the editor scrolls inside the bounded window
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("editUserScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(editUser);
    // the editor scrolls down, never sideways: the area is as wide as the
    // editor wants beside the vertical scroll bar
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    m_scroll = scroll;
    retranslateUi();

    database = QSqlDatabase::database(TDatabase::mainConnectionName(), true);
    user.USER_NUM = userNum;
    TTaskResult result;
    // The checks run left to right, so an invalid connection stops before any query and leaves the
    // result without an error; the branch below then supplies one.
    if (database.isValid() && loadUser(&user, TUserList::lpAll, result, database) && userExists(result, userNum)) {
        m_loaded = true;
        editUser->loadLookups(database);
        editUser->setUser(user, false);
    } else {
        if (result.isOk())
            result.setDatabaseError(tr("The database connection is not open."));
        showError(tr("We couldn't read your user details."), result, false);
    }
}

// COUNT(*) gives one row even when nothing matches, so an unknown number arrives as 0 and not as a
// failed next(). The two cases get different messages.
bool TfrmChangeDetails::userExists(TTaskResult &result, int userNum) const
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM G_USER WHERE USER_NUM = ?"));
    query.addBindValue(userNum);
    if (!query.exec() || !query.next())
        return result.setDatabaseError(tr("We couldn't read your user details."), query.lastError().text());
    if (query.value(0).toInt() == 0)
        return result.setDatabaseError(tr("There is no user with the number %1.").arg(userNum));
    return true;
}

void TfrmChangeDetails::retranslateUi()
{
    windowCaption->setText(tr("Change your details"));
}

void TfrmChangeDetails::keyPressEvent(QKeyEvent *event)
{
    // with nothing loaded Escape leaves the dialog (nothing can be saved)
    if (!m_loaded && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TKorvunForm::keyPressEvent(event);
}

void TfrmChangeDetails::closeEvent(QCloseEvent *event)
{
    // Without a loaded user, the editor's content must not reach the validation or the save below.
    if (!m_loaded) {
        event->accept();
        return;
    }
    const QString message = editUser->validate(true);
    if (!message.isEmpty()) {
        showWarning(message);
        event->ignore();
        return;
    }
    editUser->getUser(user);
    if (!user.isModified()) {
        event->accept();
        return;
    }
    TTaskResult result;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The steps form a chain: the auto-login password is written only after the user is saved and
    // only if a password was typed, and the commit is reached only when the steps before it
    // succeeded.
    if (!user.save(result, query)) {
        showError(tr("We couldn't save your user details."), result, false);
    } else if (!user.typedPassword.isEmpty()
               && !programSettings()->setAutoLoginPassword(result, database, user.typedPassword)) {
        showError(tr("We couldn't write your program user details."), result, false);
    } else if (!transaction.commit(result)) {
        showError(tr("We couldn't commit your user details."), result, false);
    }
    event->accept();
}

void TfrmChangeDetails::showEvent(QShowEvent *event)
{
    if (m_scroll) {
        // Styling can change fonts and margins, so both widgets are polished before their size
        // hints are read.
        ensurePolished();
        editUser->ensurePolished();
        // The larger of hint and fixed minimum counts. With a hint of 430, a minimum of 450, a
        // scroll bar of 17 and no frame, the area gets at least 467 pixels.
        m_scroll->setMinimumWidth(editUser->minimumSizeHint().expandedTo(editUser->minimumSize()).width()
                                  + m_scroll->verticalScrollBar()->sizeHint().width() + 2 * m_scroll->frameWidth());
    }
    QScreen *s = windowHandle() && windowHandle()->screen() ? windowHandle()->screen() : screen();
    if (s) {
        const QRect available = s->availableGeometry();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        // The window frame lies outside size(), so it is taken off first. On 1366 x 728 with
        // margins of 8 left, right and bottom and 31 on top, the bound is 1350 x 689, and a 619 x
        // 830 dialog becomes 619 x 689.
        const QSize bound(available.width() - frame.left() - frame.right(),
                          available.height() - frame.top() - frame.bottom());
        resize(size().boundedTo(bound));
    }
    TKorvunForm::showEvent(event);
}
