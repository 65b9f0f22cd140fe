#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "database/datarecord.h"
#include "users/user.h"

class TTaskResult;

// Every user of the school, in the order read (by login name, upper-cased).
class TUserList : public TDataRecordList<TUser>
{
public:
    enum LoadPart { lpUsers = 1, lpClasses = 2, lpPrograms = 4, lpKeyRanges = 16, lpAll = 23 };

    bool load(TTaskResult &result, QSqlDatabase db, int classNum = 0, bool staffOnly = false,
              int parts = lpAll, TUser *single = nullptr);
    // Every user who is not a student and the members of the classes (their
    // own class or one of their classes), with all their links.
    bool loadClassesAndStaff(TTaskResult &result, QSqlDatabase db, const QList<int> &classNums);

    TUser *findNum(int userNum) const { return findByNum(userNum); }
    int indexOfNum(int userNum) const;
    int indexOfOtherWithLogin(int userNum) const;
    TUser *findSystemAdministrator(int appNum) const;
    QVector<int> countByAccess(int appNum) const;
    int systemAdministratorCount(int appNum) const { return countByAccess(appNum).at(3); }
    bool hasStudentFor(int appNum) const;
    bool hasPendingClassChanges() const;
    void removeClass(int classNum);
    // Students to a comma-separated UTF-8 file; the number of lines written or -1.
    int exportText(TTaskResult &result, QSqlDatabase db, const QString &fileName, int format,
                   bool includePasswords);

private:
    bool loadWhere(TTaskResult &result, QSqlDatabase db, const QString &usersSql, const QString &cond,
                   bool everyone, int parts, TUser *single);
};

bool loadUser(TUser *user, int parts, TTaskResult &result, QSqlDatabase db);
