#include "users/userlist.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSqlRecord>

#include "core/utilities.h"
#include "database/sqlquery.h"
#include "users/userimport.h"

namespace {
class TUserFinder
{
public:
    TUserFinder(const TUserList &list, TUser *single) : single(single)
    {
        if (!single)
            for (TUser *u : list)
                byNum.insert(u->USER_NUM, u);
    }
    TUser *find(int num)
    {
        if (single)
            return single->USER_NUM == num ? single : nullptr;
        return byNum.value(num, nullptr);
    }

private:
    TUser *single;
    QHash<int, TUser *> byNum;
};
}

bool TUserList::load(TTaskResult &result, QSqlDatabase db, int classNum, bool staffOnly, int parts,
                     TUser *single)
{
    clear();
    QString cond;
    if (classNum != 0)
        cond = QStringLiteral("u.class_num = %1").arg(classNum);
    else if (staffOnly)
        cond = QStringLiteral("u.user_access != %1").arg(0);
    else if (single)
        cond = QStringLiteral("u.user_num = %1").arg(single->USER_NUM);
    else
        cond = QStringLiteral("1 = 1");
    // every user's links are read without the join to the users
    const bool everyone = classNum == 0 && !staffOnly && !single;
    TSqlQuery q(db);
    if (parts & lpUsers) {
        // a list reads the columns in use; one user the whole row
        if (!q.exec(result, QStringLiteral("select %1 from G_USER u where %2 order by upper(LOGIN_NAME)")
                                .arg(single ? TUser::columnList() : TUser::listColumnList(), cond)))
            return false;
        const QVector<int> at = TUser::rowColumns(q.record());
        while (q.next()) {
            TUser *u = single ? single : new TUser;
            u->readRow(q, at);
            u->savedClassNum = u->CLASS_NUM;
            u->savedAccess = u->USER_ACCESS;
            u->savedInstrumentKeyRangeNum = u->instrumentKeyRangeNum;
            u->applicationsChanged = false;
            if (!single)
                add(u);
        }
    }
    if (parts & lpPrograms) {
        if (!q.exec(result, everyone ? QStringLiteral("select ua.user_num,  ua.app_num from G_USER_APP ua "
                                                      "order by ua.user_num, ua.app_num")
                                     : QStringLiteral("select ua.user_num,  ua.app_num from G_USER_APP ua, G_USER u "
                                                      "where u.user_num = ua.user_num and %1 order by ua.user_num, "
                                                      "ua.app_num")
                                           .arg(cond)))
            return false;
        if (single)
            single->applications.clear();
        TUserFinder finder(*this, single);
        while (q.next())
            if (TUser *u = finder.find(q.valueInt(0)))
                u->applications.append(q.valueInt(1));
        if (single)
            single->rememberApplications();
        else
            for (TUser *u : qAsConst(items))
                u->rememberApplications();
    }
    if (parts & lpClasses) {
        if (!q.exec(result, everyone ? QStringLiteral("select uc.user_num,  uc.class_num from G_USER_CLASS uc "
                                                      "order by uc.user_num, uc.class_num")
                                     : QStringLiteral("select uc.user_num,  uc.class_num from G_USER_CLASS uc, G_USER u "
                                                      "where u.user_num = uc.user_num and %1 order by uc.user_num, "
                                                      "uc.class_num")
                                           .arg(cond)))
            return false;
        if (single)
            single->classes.clear();
        TUserFinder finder(*this, single);
        while (q.next())
            if (TUser *u = finder.find(q.valueInt(0)))
                u->classes.append(q.valueInt(1));
    }
    if (parts & lpKeyRanges) {
        if (!q.exec(result, everyone ? QStringLiteral("select uc.user_num,  uc.instrument_key_range_num from "
                                                      "G_USER_INSTRUMENT_KEY_RANGE uc order by uc.user_num, "
                                                      "uc.instrument_key_range_num")
                                     : QStringLiteral("select uc.user_num,  uc.instrument_key_range_num from "
                                                      "G_USER_INSTRUMENT_KEY_RANGE uc, G_USER u where u.user_num = "
                                                      "uc.user_num and %1 order by uc.user_num, "
                                                      "uc.instrument_key_range_num")
                                           .arg(cond)))
            return false;
        if (single)
            single->instrumentKeyRangeNum = single->savedInstrumentKeyRangeNum = 0;
        TUserFinder finder(*this, single);
        while (q.next()) {
            TUser *u = finder.find(q.valueInt(0));
            if (u && u->instrumentKeyRangeNum == 0)
                u->instrumentKeyRangeNum = u->savedInstrumentKeyRangeNum = q.valueInt(1);
        }
    }
    return true;
}

bool loadUser(TUser *user, int parts, TTaskResult &result, QSqlDatabase db)
{
    TUserList list;
    return list.load(result, db, 0, false, parts, user);
}

int TUserList::indexOfNum(int userNum) const
{
    for (int i = 0; i < count(); ++i)
        if (at(i)->USER_NUM == userNum)
            return i;
    return -1;
}

int TUserList::indexOfOtherWithLogin(int userNum) const
{
    const TUser *u = findByNum(userNum);
    if (!u)
        return -1;
    for (int i = 0; i < count(); ++i) {
        const TUser *o = at(i);
        if (o->USER_NUM != userNum && !o->deleted
            && o->LOGIN_NAME.compare(u->LOGIN_NAME, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TUser *TUserList::findSystemAdministrator(int appNum) const
{
    for (TUser *u : items)
        if (!u->deleted && u->USER_ACCESS == 3 && u->applications.contains(appNum))
            return u;
    return nullptr;
}

QVector<int> TUserList::countByAccess(int appNum) const
{
    QVector<int> counts(4, 0);
    for (const TUser *u : items)
        if (!u->deleted && (appNum == -1 || u->applications.contains(appNum)) && u->USER_ACCESS >= 0
            && u->USER_ACCESS <= 3)
            ++counts[u->USER_ACCESS];
    return counts;
}

bool TUserList::hasStudentFor(int appNum) const
{
    for (const TUser *u : items)
        if (!u->deleted && u->USER_ACCESS == 0 && u->applications.contains(appNum))
            return true;
    return false;
}

bool TUserList::hasPendingClassChanges() const
{
    for (const TUser *u : items)
        if (!u->deleted && !u->isNew && u->modified
            && (u->CLASS_NUM != u->savedClassNum || u->classesChanged))
            return true;
    return false;
}

void TUserList::removeClass(int classNum)
{
    for (TUser *u : qAsConst(items)) {
        if (u->classes.contains(classNum)) {
            u->classes.removeAll(classNum);
            if (u->classes.isEmpty())
                u->classes.append(1);
            u->classesChanged = true;
        }
        if (!u->classes.isEmpty() && !u->classes.contains(u->CLASS_NUM)) {
            u->CLASS_NUM = u->classes.first();
            u->modified = true;
        }
    }
}

int TUserList::exportText(TTaskResult &result, QSqlDatabase db, const QString &fileName, int format,
                          bool includePasswords)
{
    Q_UNUSED(includePasswords) // password hashes are never exported
    QStringList columns = {QStringLiteral("LOGIN_NAME"), QStringLiteral("CLASS_NAME")};
    if (format == 1)
        columns << QStringLiteral("FIRST_NAME") << QStringLiteral("LAST_NAME") << QStringLiteral("EMAIL")
                << QStringLiteral("VOICE_NAME") << QStringLiteral("EXTERNAL_ID");
    const QString sql = format == 1
        ? QStringLiteral("select u.LOGIN_NAME, c.CLASS_NAME , u.FIRST_NAME, u.LAST_NAME, u.EMAIL, "
                         "v.VOICE_NAME, u.EXTERNAL_ID  from G_USER u, G_CLASS c, G_VOICE v where "
                         "u.USER_ACCESS = 0 and c.CLASS_NUM = u.CLASS_NUM and v.VOICE_CODE = u.VOICETYPE "
                         "order by u.LOGIN_NAME")
        : QStringLiteral("select u.LOGIN_NAME, c.CLASS_NAME from G_USER u, G_CLASS c where "
                         "u.USER_ACCESS = 0 and c.CLASS_NUM = u.CLASS_NUM order by u.LOGIN_NAME");
    auto joined = [](const QStringList &fields) {
        QStringList quoted;
        for (const QString &f : fields)
            quoted << csvQuoteField(f);
        return quoted.join(QLatin1Char(',')).toUtf8() + '\n';
    };
    TSqlQuery q(db);
    if (!q.exec(result, sql))
        return -1;
    QByteArray out = joined(columns);
    int lines = 0;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << q.valueString(i);
        out += joined(values);
        ++lines;
    }
    // Written whole or not at all.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        result.set(QCoreApplication::translate("TUserList", "Unable to open file %1").arg(fileName),
                   TTaskResult::etGeneralError, file.errorString());
        return -1;
    }
    if (file.write(out) != out.size() || !file.commit()) {
        result.set(QCoreApplication::translate("TUserList", "Unable to write file %1").arg(fileName),
                   TTaskResult::etGeneralError, file.errorString());
        return -1;
    }
    return lines;
}
