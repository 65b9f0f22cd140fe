#pragma once

// The dialogs behind the main window's user actions. The program registers
// the ones it has; an action whose dialog is missing says so.

#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "core/taskresult.h"

class QDialog;
class QWidget;
class TAppSession;
class TPitchRange;
class TUser;

struct TUserActionDialogs
{
    // Each returns a dialog for a modal run (the caller releases it).
    std::function<QDialog *(int userNum, QWidget *parent)> changeDetails;
    std::function<QDialog *(const TUser &user, QWidget *parent)> about;
    std::function<QDialog *(const TPitchRange &range, int voiceType, QWidget *parent)> micSetup;
    std::function<QDialog *(TAppSession *session, QWidget *parent)> setupWizard;
    // Checks for updates and shows the outcome; true when the user chose to update the content.
    std::function<bool(QWidget *parent)> checkUpdate;
    // Runs the content update on the database and returns its outcome.
    std::function<TTaskResult(QWidget *parent, const QSqlDatabase &database)> contentUpdate;
};

TUserActionDialogs &userActionDialogs();

// The text shown when an action's dialog is not part of this program.
QString userActionUnavailableText();

// Fills the learning-platform task list during the data load after login.
void installLtiTaskLoader();
