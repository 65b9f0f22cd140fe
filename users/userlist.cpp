/*
 * Reads users with their programs, classes and key range from the database, answers questions
 * about the loaded list, and writes students to a text file. load and loadClassesAndStaff only
 * choose the users; both pass their selection to loadWhere, which fills the objects. Links come
 * either as extra columns of each user row or from a second statement whose rows are matched to
 * users by number. The searches and counts look at the objects in memory, so they see unsaved
 * edits, while exportText queries the database directly.
 */
#include "users/userlist.h"

#include "core/localetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

#include "core/utilities.h"
#include "database/sqlquery.h"
#include "users/userimport.h"

namespace {

// A user's programs and classes as lists of numbers, its key range the first.
const QString kLinkColumns =
    QStringLiteral("(select %1 from G_USER_APP la where la.user_num = u.user_num) as LINK_APPS,"
                   "(select %2 from G_USER_CLASS lc where lc.user_num = u.user_num) as LINK_CLASSES,"
                   "(select min(lk.instrument_key_range_num) from G_USER_INSTRUMENT_KEY_RANGE lk "
                   "where lk.user_num = u.user_num) as LINK_KEY_RANGE")
        .arg(TSqlQuery::numberListSql(QStringLiteral("la.app_num")),
             TSqlQuery::numberListSql(QStringLiteral("lc.class_num")));

// Everyone but students, through the index of that expression (IX_G_USER_STAFF);
// a plain index of access levels would draw the students' reads to it.
const char kStaff[] = "iif(u.user_access = 0, 0, 1) = 1";

// Ascending, so that links read from a user row have the same order as those read by the separate
// links statement, which sorts by value.
QList<int> sortedNumbers(const QString &list)
{
    QVector<int> out = parseIntVector(list);
    std::sort(out.begin(), out.end());
    return out.toList();
}

// Maps the user number of a link row to its object: one comparison for a single user, a hash for a
// list. It holds plain pointers and owns nothing, so the users must outlive it.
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

// The first selection that applies wins: class, staff, single user, everyone. A caller passing
// single therefore leaves classNum 0 and staffOnly false, as loadUser does. The single user is
// filled in place and not added, so the list itself stays empty.
bool TUserList::load(TTaskResult &result, QSqlDatabase db, int classNum, bool staffOnly, int parts,
                     TUser *single)
{
    clear();
    QString cond;
    // Compares the user's own class only; members through G_USER_CLASS are found by
    // loadClassesAndStaff.
    if (classNum != 0)
        cond = QStringLiteral("u.class_num = %1").arg(classNum);
    else if (staffOnly)
        cond = QLatin1String(kStaff);
    else if (single)
        cond = QStringLiteral("u.user_num = %1").arg(single->USER_NUM);
    else
        cond = QStringLiteral("1 = 1");
    // every user's links are read without the join to the users
    return loadWhere(result, db, QString(), cond, classNum == 0 && !staffOnly && !single, parts, single);
}

// With classes 4 and 7, a student whose own class is 4 comes from the first select, and one of
// class 9 linked to 7 from the second. A student of class 9 linked to both comes twice, and
// loadWhere keeps one. With no classes only the staff are read.
bool TUserList::loadClassesAndStaff(TTaskResult &result, QSqlDatabase db, const QList<int> &classNums)
{
    clear();
    QStringList numbers;
    for (int n : classNums)
        numbers << QString::number(n);
    // each user's links in its own row: no statement naming every user read
    const QString columns = TUser::listColumnList() + QLatin1Char(',') + kLinkColumns;
    QString sql = QStringLiteral("select %1 from G_USER u where %2").arg(columns, QLatin1String(kStaff));
    if (!numbers.isEmpty()) {
        // the members of other classes through the class index; no scan of the links per user.
        // The member's number is kept off the links' key ("+ 0"): where students sit in
        // several classes, the users are still found from the class's links, not read whole.
        const QString list = numbers.join(QLatin1Char(','));
        // The last two conditions keep the second select apart from the first, which has already
        // taken the staff and the students whose own class is listed.
        sql += QStringLiteral(" or u.class_num in (%2) union all select %1 from G_USER u join (select m.user_num + 0 "
                              "as MEMBER_NUM from G_USER_CLASS m where m.class_num in (%2)) m on m.MEMBER_NUM = "
                              "u.user_num where u.user_access = 0 and u.class_num not in (%2)")
                   .arg(columns, list);
    }
    if (!loadWhere(result, db, sql, QString(), false, lpAll, nullptr))
        return false;
    // The union returns its rows in no promised order, so the list is sorted here.
    std::stable_sort(items.begin(), items.end(), [](const TUser *a, const TUser *b) {
        return TLocaleText::lessThan(a->LOGIN_NAME, b->LOGIN_NAME);
    });
    return true;
}

// usersSql, when given, selects the users with their links (kLinkColumns).
// Otherwise cond selects them (everyone: every link is read).
bool TUserList::loadWhere(TTaskResult &result, QSqlDatabase db, const QString &usersSql, const QString &cond,
                          bool everyone, int parts, TUser *single)
{
    TSqlQuery q(db);
    bool linksInRows = false;
    if (parts & lpUsers) {
        // a list reads the columns in use; one user the whole row
        // one user is found by its key, not by walking the login order
        QString sql = usersSql;
        // Links join the row only if every bit of lpAll (1 + 2 + 4 + 16 = 23) is asked for. With
        // parts 3, 3 & 23 is 3, so the classes come from the second statement.
        if (single)
            sql = QStringLiteral("select %1 from G_USER u where %2")
                      .arg((parts & lpAll) == lpAll ? TUser::columnList() + QLatin1Char(',') + kLinkColumns
                                                    : TUser::columnList(),
                           cond);
        else if (sql.isEmpty())
            sql = QStringLiteral("select %1 from G_USER u where %2 order by upper(LOGIN_NAME)")
                      .arg(TUser::listColumnList(), cond);
        if (!q.exec(result, sql))
            return false;
        const QVector<int> at = TUser::rowColumns(q.record());
        // Finding LINK_APPS decides how links are read. The other two are taken from the next two
        // positions, so kLinkColumns must keep its order.
        const int linkAt = q.record().indexOf(QStringLiteral("LINK_APPS"));
        linksInRows = linkAt >= 0;
        // The caller's object may hold earlier links; they must go even if no row comes back.
        if (single && linksInRows) {
            single->applications.clear();
            single->classes.clear();
            single->instrumentKeyRangeNum = single->savedInstrumentKeyRangeNum = 0;
            single->rememberApplications();
        }
        QSet<int> seen;
        while (q.next()) {
            TUser *u = single ? single : new TUser;
            u->readRow(q, at);
            // The values as stored become the baseline against which later edits are compared, as
            // in hasPendingClassChanges.
            u->savedClassNum = u->CLASS_NUM;
            u->savedAccess = u->USER_ACCESS;
            u->savedInstrumentKeyRangeNum = u->instrumentKeyRangeNum;
            u->applicationsChanged = false;
            if (linksInRows) {
                u->applications = sortedNumbers(q.valueString(linkAt));
                u->rememberApplications();
                u->classes = sortedNumbers(q.valueString(linkAt + 1));
                u->instrumentKeyRangeNum = u->savedInstrumentKeyRangeNum = q.valueInt(linkAt + 2);
            }
            if (single)
                continue;
            // a member of several of the classes asked for comes once
            if (seen.contains(u->USER_NUM)) {
                delete u;
                continue;
            }
            seen.insert(u->USER_NUM);
            add(u);
        }
        if (!q.fetchedAll(result))
            return false;
    }
    // The links asked for, all tables in one statement (a round trip each
    // to a cloud school): rows tagged by table, by user and value in order.
    struct TLinkTable
    {
        // Both the bit tested in parts and the tag selected as the first result column, which the
        // switch below reads back.
        int part;
        const char *table;
        const char *column;
    };
    static const TLinkTable kLinkTables[] = {{lpPrograms, "G_USER_APP", "app_num"},
                                             {lpClasses, "G_USER_CLASS", "class_num"},
                                             {lpKeyRanges, "G_USER_INSTRUMENT_KEY_RANGE", "instrument_key_range_num"}};
    // For parts 6 this gives "select 4, ..." from G_USER_APP, "union all", "select 2, ..." from
    // G_USER_CLASS, then the order. The condition is appended after the arg calls, so its text is
    // never searched for place markers.
    auto linkSelect = [&](const QString &where) {
        QStringList selects;
        for (const TLinkTable &t : kLinkTables)
            if (parts & t.part)
                selects << QStringLiteral("select %1, ua.user_num, ua.%2 from %3 ua").arg(t.part).arg(
                              QLatin1String(t.column), QLatin1String(t.table))
                              + where;
        return selects.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 1, 2, 3");
    };
    QStringList linkSelects;
    // Returning before the clearing below leaves a single user's links untouched when only lpUsers
    // was asked for.
    if (linksInRows || !(parts & (lpPrograms | lpClasses | lpKeyRanges)))
        return true;
    if (everyone)
        linkSelects << linkSelect(QString());
    else if (single)
        linkSelects << linkSelect(QStringLiteral(" where ua.user_num = %1").arg(single->USER_NUM));
    else {
        // A given usersSql carries its links in the rows and has returned above; its cond is empty
        // and would break this statement.
        Q_ASSERT(usersSql.isEmpty());
        linkSelects << linkSelect(QStringLiteral(", G_USER u where u.user_num = ua.user_num and %1").arg(cond));
    }
    QList<TUser *> users = items;
    if (single)
        users = {single};
    // Rows are appended below, so old links must go first or a reloaded user would hold them
    // twice. Parts not asked for are kept.
    for (TUser *u : qAsConst(users)) {
        if (parts & lpPrograms)
            u->applications.clear();
        if (parts & lpClasses)
            u->classes.clear();
        if (parts & lpKeyRanges)
            u->instrumentKeyRangeNum = u->savedInstrumentKeyRangeNum = 0;
    }
    TUserFinder finder(*this, single);
    for (const QString &sql : qAsConst(linkSelects)) {
        if (!q.exec(result, sql))
            return false;
        while (q.next()) {
            TUser *u = finder.find(q.valueInt(1));
            // The links are read after the users, so a row can name a user who is not in the list,
            // such as one added in between.
            if (!u)
                continue;
            const int value = q.valueInt(2);
            switch (q.valueInt(0)) {
            case lpPrograms:
                u->applications.append(value);
                break;
            case lpClasses:
                u->classes.append(value);
                break;
            case lpKeyRanges:
                // Rows come in ascending order and 0 stands for none, so the first one kept is the
                // smallest: of 3 and 8 it is 3, the same as the min() in kLinkColumns.
                if (u->instrumentKeyRangeNum == 0)
                    u->instrumentKeyRangeNum = u->savedInstrumentKeyRangeNum = value;
                break;
            default:
                break;
            }
        }
        if (!q.fetchedAll(result))
            return false;
    }
    if (parts & lpPrograms)
        for (TUser *u : qAsConst(users))
            u->rememberApplications();
    return true;
}

// The temporary list only lends its loading code; the user stays the caller's. Finding no row is
// not treated as an error, so true does not prove that the user exists.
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

// Login names clash regardless of case, and users marked deleted do not count. The result is -1
// both when there is no clash and when userNum is not in the list.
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

// The index is the access level, 0 to 3; other levels are skipped to stay within the vector. An
// appNum of -1 counts users of all programs. systemAdministratorCount relies on there being four
// entries.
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

// New users are left out; only edits to users already stored count.
bool TUserList::hasPendingClassChanges() const
{
    for (const TUser *u : items)
        if (!u->deleted && !u->isNew && u->modified
            && (u->CLASS_NUM != u->savedClassNum || u->classesChanged))
            return true;
    return false;
}

// Changes the loaded objects only. A user with classes 3 and 5 and own class 3 ends, after
// removing 3, with class 5 for both; a user with class 3 alone falls back to class 1.
void TUserList::removeClass(int classNum)
{
    for (TUser *u : qAsConst(items)) {
        if (u->classes.contains(classNum)) {
            u->classes.removeAll(classNum);
            if (u->classes.isEmpty())
                u->classes.append(1);
            u->classesChanged = true;
        }
        // The own class must be one of the user's classes. An empty list gives nothing to choose
        // from, so that user is left alone.
        if (!u->classes.isEmpty() && !u->classes.contains(u->CLASS_NUM)) {
            u->CLASS_NUM = u->classes.first();
            u->modified = true;
        }
    }
}

// Returns the number of students, without the header line, so 0 means a file with just the header.
// A student is listed only if the class, and in format 1 also the voice, has a row to join.
int TUserList::exportText(TTaskResult &result, QSqlDatabase db, const QString &fileName, int format,
                          bool includePasswords)
{
    Q_UNUSED(includePasswords) // password hashes are never exported
    QStringList columns = {QStringLiteral("LOGIN_NAME"), QStringLiteral("CLASS_NAME")};
    if (format == 1)
        columns << QStringLiteral("FIRST_NAME") << QStringLiteral("LAST_NAME") << QStringLiteral("EMAIL")
                << QStringLiteral("VOICE_NAME") << QStringLiteral("EXTERNAL_ID");
    // Values are read by position, so each select must list its fields in the order of columns.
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
    // The text is gathered in memory before the file is opened, so a statement that fails to run
    // leaves an existing file as it was.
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
    // A short write skips commit, and the unfinished text is then discarded with the QSaveFile.
    if (file.write(out) != out.size() || !file.commit()) {
        result.set(QCoreApplication::translate("TUserList", "Unable to write file %1").arg(fileName),
                   TTaskResult::etGeneralError, file.errorString());
        return -1;
    }
    return lines;
}
