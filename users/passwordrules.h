#pragma once

#include <QSqlDatabase>
#include <QString>

class TProgramSettings;
class TTaskResult;

// Problem lines of a password under the school's rules, empty when it passes.
QString passwordStrengthProblems(const QString &password, const TProgramSettings &settings);
// The password as checked and stored: upper-cased unless passwords are case-sensitive.
QString passwordForStorage(const QString &typed, const TProgramSettings &settings);

bool loginNameInUse(TTaskResult &result, QSqlDatabase db, const QString &loginName, int userNum);
// Whether the password matches the stored hash of that user; the comparison runs in the database.
bool checkUserNumberLogin(TTaskResult &result, QSqlDatabase db, int userNum, const QString &password);
// USER_CHECK_NAME: above 0 the user's number, 0 a wrong password, below 0 an unknown name;
// -2 with the result set when the statement fails.
int checkUserNameLogin(TTaskResult &result, QSqlDatabase db, const QString &loginName,
                       const QString &password);
