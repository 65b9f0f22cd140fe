/*
 * Reads, checks and writes the user records of G_USER together with their links to programs,
 * classes and an instrument key range, and their progress levels. One ordered column list drives
 * the select text, the reading of a row and the binding of a save, so these parts must change
 * together. A row read through the shorter list is updated only in the columns of that list. After
 * each read or full save the record remembers its stored state, and small single-column updates
 * refresh only their own part of it. The rest is free functions for single queries, result
 * clearing, and the lists of access levels and voice types.
 */
#include "users/user.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSqlRecord>
#include <algorithm>

#include "database/cloudpassword.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "theory/notename.h"
#include "users/passwordrules.h"

namespace {
// Gives the code here a tr() in the "TUser" translation context, the same one that
// newUserFromLogin names in its translate call.
struct TUserTexts
{
    Q_DECLARE_TR_FUNCTIONS(TUser)
};

// The order is a contract: rowColumns stores positions in this order and readRow takes them one by
// one, so a new column needs its reader at the same place there and its binding in bindValues.
// PASS_WORD is left out on purpose: no select fetches the hash, and updatedColumns adds the column
// only for a new password.
const QStringList kColumns = {
    QStringLiteral("USER_NUM"), QStringLiteral("EXTERNAL_ID"), QStringLiteral("LOGIN_NAME"),
    QStringLiteral("USER_ACCESS"), QStringLiteral("VOICETYPE"),
    QStringLiteral("RANGE_CUSTOM"), QStringLiteral("RANGE_START"), QStringLiteral("RANGE_FINISH"),
    QStringLiteral("SHOW_CORRECT_FEEDBACK"), QStringLiteral("SHOW_WELCOME_SCREEN"),
    QStringLiteral("SHOW_FIRST_LOGIN_SCREEN"), QStringLiteral("CLASS_NUM"),
    QStringLiteral("DRILL_OPTIONS_NUM"), QStringLiteral("FIRST_NAME"), QStringLiteral("LAST_NAME"),
    QStringLiteral("ADDRESS1"), QStringLiteral("ADDRESS2"), QStringLiteral("TOWN"),
    QStringLiteral("POSTCODE"), QStringLiteral("STATE"), QStringLiteral("COUNTRY"),
    QStringLiteral("PHONE"), QStringLiteral("FAX"), QStringLiteral("EMAIL"),
    QStringLiteral("BIRTHDATE"), QStringLiteral("INSTRUMENT1"), QStringLiteral("INSTRUMENT2"),
    QStringLiteral("MUST_CHANGE_PASSWORD"), QStringLiteral("CRM_ENTITY_ID"),
    QStringLiteral("SHOW_LICENSE"), QStringLiteral("LICENSE_TIMESTAMP"),
    QStringLiteral("LICENSE_IP_ADDRESS"), QStringLiteral("FIRST_RESULT_TIME"),
    QStringLiteral("DISABLE_LOGIN"), QStringLiteral("DISABLE_LOGIN_CRM"),
    QStringLiteral("USE_INSTRUMENT_FOR_DRILLS")};

// Kept in the row for other programs; nothing here reads them.
const QStringList kUnlistedColumns = {
    QStringLiteral("SHOW_WELCOME_SCREEN"), QStringLiteral("ADDRESS1"), QStringLiteral("ADDRESS2"),
    QStringLiteral("TOWN"), QStringLiteral("POSTCODE"), QStringLiteral("STATE"), QStringLiteral("COUNTRY"),
    QStringLiteral("PHONE"), QStringLiteral("FAX"), QStringLiteral("BIRTHDATE"), QStringLiteral("INSTRUMENT1"),
    QStringLiteral("INSTRUMENT2"), QStringLiteral("CRM_ENTITY_ID"), QStringLiteral("LICENSE_TIMESTAMP"),
    QStringLiteral("LICENSE_IP_ADDRESS"), QStringLiteral("DISABLE_LOGIN"), QStringLiteral("DISABLE_LOGIN_CRM")};

// The columns of kColumns that are not in kUnlistedColumns, in the same order. Built once, on the
// first call.
const QStringList &listColumns()
{
    static const QStringList columns = [] {
        QStringList out;
        for (const QString &c : kColumns)
            if (!kUnlistedColumns.contains(c))
                out << c;
        return out;
    }();
    return columns;
}

// Whether a password is stored: the hash itself stays in the database.
const QString kHasPassword = QStringLiteral(
    "coalesce((select p.HAS_PASSWORD from VIEW_USER_PASSWORD_SET p where p.USER_NUM = u.USER_NUM), 0) as HAS_PASSWORD");

// Kept apart from kColumns so that a normal update never names the hash column.
const QString kPasswordColumn = QStringLiteral("PASS_WORD");

// Updates one boolean column of one user without touching a TUser. The param must be the
// placeholder written in the sql, and the sql must also hold :USER_NUM. A failure is reported
// through the result.
bool saveFlag(TTaskResult &result, QSqlDatabase db, const QString &sql, const QString &param,
              int userNum, bool value)
{
    TSqlQuery q(db);
    if (!q.prepare(result, sql))
        return false;
    q.bindBool(param, value);
    q.bindInt(QStringLiteral(":USER_NUM"), userNum);
    return q.exec(result);
}
}

TUser::TUser() = default;
TUser::~TUser() = default;

const QStringList &TUser::columnNames() { return kColumns; }

// The select list for a full row. The password subquery refers to u.USER_NUM, so a statement using
// this text must give its user table the alias u; the same holds for listColumnList.
const QString &TUser::columnList()
{
    static const QString list = kColumns.join(QLatin1Char(',')) + QLatin1Char(',') + kHasPassword;
    return list;
}

const QStringList &TUser::listColumnNames() { return listColumns(); }

const QString &TUser::listColumnList()
{
    static const QString list = listColumns().join(QLatin1Char(',')) + QLatin1Char(',') + kHasPassword;
    return list;
}

// The columns an update may write. A record read through the short list never received the
// unlisted fields, so naming them would overwrite stored values, such as an address, with whatever
// the fields happen to hold.
QStringList TUser::updatedColumns() const
{
    QStringList columns = allColumnsRead ? kColumns : listColumns();
    // the stored hash is written only when a new password was set
    if (!PASS_WORD.isEmpty())
        columns << kPasswordColumn;
    return columns;
}

// The links live in tables of their own, so a change to them alone must be reported here or the
// record would look unchanged. The key range is compared with its last saved number instead of
// using a flag.
bool TUser::isModified() const
{
    return applicationsChanged || classesChanged
           || instrumentKeyRangeNum != savedInstrumentKeyRangeNum || TDataRecord::isModified();
}

QString TUser::keyText() const { return QString::number(USER_NUM); }

QString TUser::tableName() const { return QStringLiteral("G_USER"); }

std::shared_ptr<TDataRecord> TUser::storedCopy() const
{
    auto copy = std::make_shared<TUser>(*this);
    // only what bindValues binds is needed: the typed password stays out,
    // and so does the progress, which the record would copy at a drill's next change
    copy->typedPassword.clear();
    copy->progress.clear();
    return copy;
}

// Binds the placeholders of the statement being run: the key alone for keyOnly, else the key and
// the columns that statement writes. The set of names must agree with updatedColumns, since both
// describe the same update.
void TUser::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":USER_NUM"), USER_NUM);
    if (keyOnly)
        return;
    // an insert writes every column, an update those it names
    const QStringList written = isNew ? QStringList() : updatedColumns();
    // An empty list stands for "every column", which is the insert case. An update can't be
    // mistaken for it, because updatedColumns always returns at least the listed columns.
    auto wanted = [&written](const char *n) { return written.isEmpty() || written.contains(QLatin1String(n)); };
    auto s = [&](const char *n, const QString &v) {
        if (wanted(n))
            q.bindString(QLatin1Char(':') + QLatin1String(n), v);
    };
    auto i = [&](const char *n, int v) {
        if (wanted(n))
            q.bindInt(QLatin1Char(':') + QLatin1String(n), v);
    };
    auto b = [&](const char *n, bool v) {
        if (wanted(n))
            q.bindBool(QLatin1Char(':') + QLatin1String(n), v);
    };
    // A null time is bound as a database null, so an unset time stays unset in the row.
    auto t = [&](const char *n, const QDateTime &v) {
        if (wanted(n))
            q.bindDateTime(QLatin1Char(':') + QLatin1String(n), v, v.isNull());
    };
    s("EXTERNAL_ID", EXTERNAL_ID);
    s("LOGIN_NAME", LOGIN_NAME);
    // On an update this is bound only while PASS_WORD holds a new hash, since only then does
    // updatedColumns name the column.
    s("PASS_WORD", PASS_WORD);
    i("USER_ACCESS", USER_ACCESS);
    i("VOICETYPE", VOICETYPE);
    b("RANGE_CUSTOM", RANGE_CUSTOM);
    s("RANGE_START", RANGE_START);
    s("RANGE_FINISH", RANGE_FINISH);
    b("SHOW_CORRECT_FEEDBACK", SHOW_CORRECT_FEEDBACK);
    b("SHOW_WELCOME_SCREEN", SHOW_WELCOME_SCREEN);
    b("SHOW_FIRST_LOGIN_SCREEN", SHOW_FIRST_LOGIN_SCREEN);
    i("CLASS_NUM", CLASS_NUM);
    i("DRILL_OPTIONS_NUM", DRILL_OPTIONS_NUM);
    s("FIRST_NAME", FIRST_NAME);
    s("LAST_NAME", LAST_NAME);
    s("ADDRESS1", ADDRESS1);
    s("ADDRESS2", ADDRESS2);
    s("TOWN", TOWN);
    s("POSTCODE", POSTCODE);
    s("STATE", STATE);
    s("COUNTRY", COUNTRY);
    s("PHONE", PHONE);
    s("FAX", FAX);
    s("EMAIL", EMAIL);
    if (wanted("BIRTHDATE"))
        q.bindDate(QStringLiteral(":BIRTHDATE"), BIRTHDATE, !BIRTHDATE.isValid());
    i("INSTRUMENT1", INSTRUMENT1);
    i("INSTRUMENT2", INSTRUMENT2);
    b("MUST_CHANGE_PASSWORD", MUST_CHANGE_PASSWORD);
    i("CRM_ENTITY_ID", CRM_ENTITY_ID);
    b("SHOW_LICENSE", SHOW_LICENSE);
    t("LICENSE_TIMESTAMP", LICENSE_TIMESTAMP);
    s("LICENSE_IP_ADDRESS", LICENSE_IP_ADDRESS);
    t("FIRST_RESULT_TIME", FIRST_RESULT_TIME);
    b("DISABLE_LOGIN", DISABLE_LOGIN);
    b("DISABLE_LOGIN_CRM", DISABLE_LOGIN_CRM);
    b("USE_INSTRUMENT_FOR_DRILLS", USE_INSTRUMENT_FOR_DRILLS);
}

// Finds the position of each column in a result once, so that a caller reading many rows can pass
// the same vector to readRow and save the name lookup per row. A column missing from the result
// gets -1. HAS_PASSWORD comes last, after all of kColumns.
QVector<int> TUser::rowColumns(const QSqlRecord &rec)
{
    QVector<int> at;
    at.reserve(kColumns.size() + 1);
    for (const QString &c : kColumns)
        at << rec.indexOf(c);
    at << rec.indexOf(QStringLiteral("HAS_PASSWORD"));
    return at;
}

// For a single row; with many rows, compute rowColumns once and use the other overload.
void TUser::readRow(const TSqlQuery &q)
{
    readRow(q, rowColumns(q.record()));
}

void TUser::readRow(const TSqlQuery &q, const QVector<int> &at)
{
    // by name (the positions of rowColumns, in field order), so the order of
    // the selected columns does not matter; a column the row lacks leaves
    // its field as it is
    int k = 0;
    // Each call uses up one position, so it has to run for every column, also for one the row
    // lacks; skipping a call would shift all later fields by one column. The first call answers
    // for USER_NUM at position 0, the last for HAS_PASSWORD just past the end of kColumns. The
    // assertion catches a wrong order in debug builds.
    auto next = [&](const char *n) {
        Q_ASSERT(k == kColumns.size() ? qstrcmp(n, "HAS_PASSWORD") == 0 : kColumns.at(k) == QLatin1String(n));
        // Without assertions the name is used nowhere else, and the compiler would warn about it.
        Q_UNUSED(n)
        return at.value(k++, -1);
    };
    auto s = [&](const char *n, QString &field) {
        const int c = next(n);
        if (c >= 0)
            field = q.valueString(c);
    };
    auto i = [&](const char *n, int &field) {
        const int c = next(n);
        if (c >= 0)
            field = q.valueInt(c);
    };
    auto b = [&](const char *n, bool &field) {
        const int c = next(n);
        if (c >= 0)
            field = q.valueBool(c);
    };
    auto t = [&](const char *n, QDateTime &field) {
        const int c = next(n);
        if (c >= 0)
            field = q.valueDateTime(c);
    };
    i("USER_NUM", USER_NUM);
    s("EXTERNAL_ID", EXTERNAL_ID);
    s("LOGIN_NAME", LOGIN_NAME);
    i("USER_ACCESS", USER_ACCESS);
    i("VOICETYPE", VOICETYPE);
    b("RANGE_CUSTOM", RANGE_CUSTOM);
    s("RANGE_START", RANGE_START);
    s("RANGE_FINISH", RANGE_FINISH);
    b("SHOW_CORRECT_FEEDBACK", SHOW_CORRECT_FEEDBACK);
    b("SHOW_WELCOME_SCREEN", SHOW_WELCOME_SCREEN);
    b("SHOW_FIRST_LOGIN_SCREEN", SHOW_FIRST_LOGIN_SCREEN);
    i("CLASS_NUM", CLASS_NUM);
    i("DRILL_OPTIONS_NUM", DRILL_OPTIONS_NUM);
    s("FIRST_NAME", FIRST_NAME);
    s("LAST_NAME", LAST_NAME);
    s("ADDRESS1", ADDRESS1);
    s("ADDRESS2", ADDRESS2);
    s("TOWN", TOWN);
    s("POSTCODE", POSTCODE);
    s("STATE", STATE);
    s("COUNTRY", COUNTRY);
    s("PHONE", PHONE);
    s("FAX", FAX);
    s("EMAIL", EMAIL);
    // Written out because no other field is a plain date; it still calls next so that the count
    // stays in step.
    if (const int c = next("BIRTHDATE"); c >= 0)
        BIRTHDATE = q.valueDate(c);
    i("INSTRUMENT1", INSTRUMENT1);
    i("INSTRUMENT2", INSTRUMENT2);
    b("MUST_CHANGE_PASSWORD", MUST_CHANGE_PASSWORD);
    i("CRM_ENTITY_ID", CRM_ENTITY_ID);
    b("SHOW_LICENSE", SHOW_LICENSE);
    t("LICENSE_TIMESTAMP", LICENSE_TIMESTAMP);
    s("LICENSE_IP_ADDRESS", LICENSE_IP_ADDRESS);
    t("FIRST_RESULT_TIME", FIRST_RESULT_TIME);
    b("DISABLE_LOGIN", DISABLE_LOGIN);
    b("DISABLE_LOGIN_CRM", DISABLE_LOGIN_CRM);
    b("USE_INSTRUMENT_FOR_DRILLS", USE_INSTRUMENT_FOR_DRILLS);
    b("HAS_PASSWORD", passwordStored);
    // ADDRESS1 is one of the unlisted columns, so finding it means the row came from the full
    // list. updatedColumns relies on this flag to choose what a save may write.
    allColumnsRead = at.value(kColumns.indexOf(QStringLiteral("ADDRESS1")), -1) >= 0;
    // The select lists carry no hash, and one left over from before the read would make the next
    // update write it.
    PASS_WORD.clear();
    // values outside the known ranges fall back to the defaults
    if (USER_ACCESS < 0 || USER_ACCESS > 3)
        USER_ACCESS = 0;
    // The fallback 3 is Soprano in voiceTypeList, while an unknown access level above drops to 0,
    // the student level with the fewest rights.
    if (VOICETYPE < 0 || VOICETYPE > 3)
        VOICETYPE = 3;
    // a save writes only what changes after this
    rememberStored();
}

// Writes the row first and then the links that changed, all through the caller's query. The first
// failure ends the save with false and leaves the saved values and the new password as they were,
// so a later save still has them to write.
bool TUser::save(TTaskResult &result, TSqlQuery &query)
{
    // Taken before the base save, so the choice below rests on what this call was asked to do. A
    // deleted user needs no links written.
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    if (wasDeleted)
        return true;
    // A flag stays set when its rewrite fails, so the next save writes the links.
    if (applicationsChanged) {
        if (!query.replaceLinks(result, QStringLiteral("G_USER_APP"), QStringLiteral("USER_NUM"),
                                USER_NUM, QStringLiteral("APP_NUM"), applications))
            return false;
        applicationsChanged = false;
    }
    if (classesChanged) {
        if (!query.replaceLinks(result, QStringLiteral("G_USER_CLASS"), QStringLiteral("USER_NUM"),
                                USER_NUM, QStringLiteral("CLASS_NUM"), classes))
            return false;
        classesChanged = false;
    }
    // A user has at most one key range, but it is stored as a link. The number 0 means none: the
    // list stays empty, and replacing the links with it removes the old one.
    if (instrumentKeyRangeNum != savedInstrumentKeyRangeNum) {
        QList<int> values;
        if (instrumentKeyRangeNum != 0)
            values << instrumentKeyRangeNum;
        if (!query.replaceLinks(result, QStringLiteral("G_USER_INSTRUMENT_KEY_RANGE"),
                                QStringLiteral("USER_NUM"), USER_NUM,
                                QStringLiteral("INSTRUMENT_KEY_RANGE_NUM"), values))
            return false;
    }
    // Reached only when every statement succeeded, so the saved values now describe what the
    // database was given. Each member changed from here on, and each flag cleared above, must also
    // be listed in keepPending.
    savedClassNum = CLASS_NUM;
    savedAccess = USER_ACCESS;
    savedInstrumentKeyRangeNum = instrumentKeyRangeNum;
    savedApplications = applications;
    // The readable password is needed no longer than the save that stores its hash.
    typedPassword.clear();
    // the new hash is stored: the record keeps only that there is one
    if (!PASS_WORD.isEmpty()) {
        passwordStored = true;
        PASS_WORD.clear();
    }
    rememberStored();
    return true;
}

// Hands the snapshot each member that save() resets or overwrites after writing, so the pending
// state can be kept beside the save. A new member of that kind in save() belongs here too.
void TUser::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    snapshot.keepValue(applicationsChanged);
    snapshot.keepValue(classesChanged);
    snapshot.keepValue(savedClassNum);
    snapshot.keepValue(savedAccess);
    snapshot.keepValue(savedInstrumentKeyRangeNum);
    snapshot.keepValue(savedApplications);
    snapshot.keepValue(typedPassword);
    snapshot.keepValue(PASS_WORD);
    snapshot.keepValue(passwordStored);
}

// Takes a new key and inserts the record at once. A key below 1 means that none could be had, and
// nothing is written. The query is local to this call.
bool TUser::createNew(TTaskResult &result, QSqlDatabase db)
{
    USER_NUM = newUserNum(result, db);
    if (USER_NUM < 1)
        return false;
    modified = false;
    isNew = true;
    TSqlQuery q(db);
    return save(result, q);
}

// Gives "Last, First (login)": Lee, Ann with the login al becomes "Lee, Ann (al)", or "Lee, Ann"
// with omitLogin. The login name stands alone when asked for or when both names are empty, and
// omitLogin has no effect then.
QString TUser::displayName(bool loginOnly, bool omitLogin) const
{
    if (loginOnly || (FIRST_NAME.isEmpty() && LAST_NAME.isEmpty()))
        return LOGIN_NAME;
    QString name = LAST_NAME + QStringLiteral(", ") + FIRST_NAME;
    if (!omitLogin)
        name += QStringLiteral(" (") + LOGIN_NAME + QLatin1Char(')');
    return name;
}

// The user's own range when one is set and both ends make a valid range, otherwise the range of
// the voice type. Unreadable or reversed custom text therefore never has to be handled by the
// caller, as far as isValid rejects it.
TPitchRange TUser::voiceRange() const
{
    TPitchRange range;
    if (RANGE_CUSTOM) {
        range.low = TPitch::fromText(RANGE_START);
        range.high = TPitch::fromText(RANGE_FINISH);
    }
    if (!range.isValid())
        range.setVoiceRange(VOICETYPE);
    return range;
}

bool TUser::isActiveStudent() const { return !deleted && USER_ACCESS == 0; }

// Sorts before comparing, so the order of the argument doesn't count as a change: with classes {2,
// 5}, the list {5, 2} sets no flag. The comparison expects the stored list to be sorted too. The
// main class is a column of G_USER, so it marks the record modified, while the list marks only the
// links.
void TUser::setClasses(const QList<int> &classList, int mainClass)
{
    QList<int> sorted = classList;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != classes) {
        classes = sorted;
        classesChanged = true;
    }
    if (mainClass != CLASS_NUM) {
        CLASS_NUM = mainClass;
        modified = true;
    }
}

// Fills the map syllabus, then topic, to level. The map is cleared first, so after a failed query
// it is empty and not a mix of old and new. A user without a number has no rows, which counts as
// success.
bool TUser::loadProgress(TTaskResult &result, QSqlDatabase db)
{
    progress.clear();
    if (USER_NUM < 1)
        return true;
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * from G_PROGRESS where user_num = %1").arg(USER_NUM)))
        return false;
    const QSqlRecord rec = q.record();
    const int s = rec.indexOf(QStringLiteral("SYLLABUS_NUM"));
    const int t = rec.indexOf(QStringLiteral("TOPIC_NUM"));
    const int l = rec.indexOf(QStringLiteral("LEVEL_DEF_NUM"));
    while (q.next())
        progress[q.valueInt(s)][q.valueInt(t)] = q.valueInt(l);
    return true;
}

// 0 when nothing is recorded. value() is used because operator[] would add empty entries to the
// map.
int TUser::progressLevel(int syllabusNum, int topicNum) const
{
    return progress.value(syllabusNum).value(topicNum, 0);
}

// Writes one level through the caller's query and changes the map only after the statement
// succeeded. Without a user number it does nothing and returns true.
bool TUser::setProgressLevel(TTaskResult &result, TSqlQuery &q, int syllabusNum, int topicNum,
                             int levelNum)
{
    if (USER_NUM < 1)
        return true;
    // the row holds the level already when memory does
    const auto syllabus = progress.constFind(syllabusNum);
    // The default -1 keeps "no row" apart from a recorded level 0: for a topic not in the map, a
    // levelNum of 0 differs from -1 and is written, although progressLevel already returns 0 for
    // it.
    if (syllabus != progress.constEnd() && syllabus->value(topicNum, -1) == levelNum)
        return true;
    if (!q.prepareInsert(result, QStringLiteral("G_PROGRESS"), true))
        return false;
    q.bindInt(QStringLiteral(":USER_NUM"), USER_NUM);
    q.bindInt(QStringLiteral(":TOPIC_NUM"), topicNum);
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), syllabusNum);
    q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), levelNum);
    if (!q.exec(result))
        return false;
    progress[syllabusNum][topicNum] = levelNum;
    return true;
}

// Stores the time once: when one is already set, or the user has no number, it returns true
// without a statement.
bool TUser::recordFirstResultTime(TTaskResult &result, TSqlQuery &q, const QDateTime &time)
{
    if (!FIRST_RESULT_TIME.isNull() || USER_NUM < 1)
        return true;
    // Memory follows the statement: a failed update leaves the time unset.
    FIRST_RESULT_TIME = time;
    bool ok = q.prepare(result, QStringLiteral("update G_USER set FIRST_RESULT_TIME = :FIRST_RESULT_TIME "
                                               "where USER_NUM = :USER_NUM"));
    if (ok) {
        q.bindDateTime(QStringLiteral(":FIRST_RESULT_TIME"), time);
        q.bindInt(QStringLiteral(":USER_NUM"), USER_NUM);
        ok = q.exec(result);
    }
    // Only this column is remembered as stored, so other changes still waiting in the record are
    // not taken for saved ones.
    if (!ok)
        FIRST_RESULT_TIME = QDateTime();
    else
        rememberStored({QStringLiteral("FIRST_RESULT_TIME")});
    return ok;
}

// Returns the first broken rule as a message for the user, or an empty text when the record may be
// saved. A login name of blanks only counts as missing, and a user needs no password while
// ltiLaunched is set.
QString TUser::validationError() const
{
    if (LOGIN_NAME.trimmed().isEmpty())
        return TUserTexts::tr("Each user must have a name!");
    if (!hasPassword() && !programSettings()->ltiLaunched)
        return TUserTexts::tr("Each user must have a password!");
    if (CLASS_NUM <= 0)
        return TUserTexts::tr("Each user must belong to a class!");
    return QString();
}

// Strictly above: level 1 is passed by 2 and 3 but not by 1. With a SECURITY_LEVEL other than 2
// the answer is false for every user, whatever the access, and isUserNum follows the same rule.
bool TUser::accessAbove(int level) const
{
    return programSettings()->SECURITY_LEVEL == 2 && USER_ACCESS > level;
}

bool TUser::isUserNum(int userNum) const
{
    return programSettings()->SECURITY_LEVEL == 2 && USER_NUM == userNum;
}

// Both members come from the same prepared text, so typedPassword matches the hash even where
// passwordForStorage changed what was typed. Nothing reaches the database until save(), which then
// clears both.
void TUser::setPassword(const QString &typed)
{
    const QString stored = passwordForStorage(typed, *programSettings());
    PASS_WORD = TPasswordHash::hash(stored);
    typedPassword = stored;
    modified = true;
}

bool TUser::saveShowCorrectFeedback(TTaskResult &result, QSqlDatabase db, int userNum, bool value)
{
    return saveFlag(result, db,
                    QStringLiteral("update G_USER set SHOW_CORRECT_FEEDBACK = :FEEDBACK where USER_NUM = :USER_NUM"),
                    QStringLiteral(":FEEDBACK"), userNum, value);
}

// Sets the field before the update runs. When the update fails the field keeps the new value but
// is not remembered as stored.
bool TUser::storeShowCorrectFeedback(TTaskResult &result, QSqlDatabase db, bool show)
{
    SHOW_CORRECT_FEEDBACK = show;
    if (!saveShowCorrectFeedback(result, db, USER_NUM, show))
        return false;
    rememberStored({QStringLiteral("SHOW_CORRECT_FEEDBACK")});
    return true;
}

bool TUser::saveShowFirstLoginScreen(TTaskResult &result, QSqlDatabase db, int userNum, bool value)
{
    return saveFlag(result, db,
                    QStringLiteral("update G_USER set SHOW_FIRST_LOGIN_SCREEN = :FIRST_LOGIN where USER_NUM = :USER_NUM"),
                    QStringLiteral(":FIRST_LOGIN"), userNum, value);
}

// The caller receives a new object that it must take over. Nothing is saved here: isNew makes the
// first save insert the row, and the two link flags are needed because save() skips programs and
// classes whose flag is not set.
TUser *newUserFromLogin(int userNum, int classNum)
{
    auto *u = new TUser;
    u->USER_NUM = userNum;
    u->LOGIN_NAME = QCoreApplication::translate("TUser", " < NEW USER > ");
    u->CLASS_NUM = classNum;
    u->isNew = true;
    u->applications = {1, 2};
    u->applicationsChanged = true;
    u->classes = {classNum};
    u->classesChanged = true;
    return u;
}

// createNew treats a number below 1 as failure.
int newUserNum(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("G_USER"));
}

// Records the answer with the current time in UTC and an address. A given address is used as it
// is; otherwise the machine's own interfaces are searched.
bool recordAgreementAcceptance(TTaskResult &result, QSqlDatabase db, int userNum, bool showLicense,
                               QString address)
{
    if (address.isEmpty()) {
        const auto all = QNetworkInterface::allAddresses();
        for (const QHostAddress &a : all) {
            const QString text = a.toString();
            // Takes the first address in dotted form that has none of these three local prefixes.
            // If no interface offers one, the address stays empty and is bound like that.
            if (text.contains(QLatin1Char('.')) && !text.startsWith(QLatin1String("127.0."))
                && !text.startsWith(QLatin1String("10.")) && !text.startsWith(QLatin1String("192.168."))) {
                address = text;
                break;
            }
        }
    }
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("update G_USER set SHOW_LICENSE = :SHOW_LICENSE , "
                                          "LICENSE_TIMESTAMP = :LICENSE_TIMESTAMP , LICENSE_IP_ADDRESS = "
                                          ":LICENSE_IP_ADDRESS where USER_NUM = :USER_NUM")))
        return false;
    q.bindBool(QStringLiteral(":SHOW_LICENSE"), showLicense);
    q.bindDateTime(QStringLiteral(":LICENSE_TIMESTAMP"), QDateTime::currentDateTimeUtc());
    q.bindString(QStringLiteral(":LICENSE_IP_ADDRESS"), address);
    q.bindInt(QStringLiteral(":USER_NUM"), userNum);
    return q.exec(result);
}

// Returns -1 on failure, so that an empty table, 0, can be told apart from a failed query.
int countUsers(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select count(*) from G_USER")) || !q.next())
        return -1;
    return q.valueInt(0);
}

// False means either that there is no such user or that the query failed; only the result tells
// which.
bool userExistNumber(TTaskResult &result, QSqlDatabase db, int userNum)
{
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select count(*) from G_USER gu WHERE gu.user_num = :user_number")))
        return false;
    q.bindInt(QStringLiteral(":user_number"), userNum);
    if (!q.exec(result))
        return false;
    // A count always yields one row, even for 0 users, so a missing row is reported as an error
    // and not as "no such user".
    if (!q.next()) {
        result.set(QStringLiteral("userExistNumber: Unable to do next"), TTaskResult::etGeneralError);
        return false;
    }
    return q.valueInt(0) > 0;
}

namespace {
// Runs a result-clearing procedure with its numbers bound.
bool execProcedure(TTaskResult &result, QSqlDatabase db, const QString &sql, const QList<int> &numbers)
{
    TSqlQuery q(db);
    if (!q.prepare(result, sql))
        return false;
    // The placeholders are numbered by place in the list: the first number goes to :N0, the second
    // to :N1. The caller's list must therefore follow the order of the procedure's parameters.
    for (int i = 0; i < numbers.size(); ++i)
        q.bindInt(QStringLiteral(":N%1").arg(i), numbers.at(i));
    return q.exec(result);
}
} // namespace

bool clearUserPractiseResults(TTaskResult &result, QSqlDatabase db, int userNum)
{
    return execProcedure(result, db, QStringLiteral("execute procedure CLEARRES_PRAC_USER(:N0)"), {userNum});
}

bool clearUserCourseResults(TTaskResult &result, QSqlDatabase db, int userNum)
{
    return execProcedure(result, db, QStringLiteral("execute procedure CLEARRES_COURSE_USER(:N0)"), {userNum});
}

bool clearUserTestResults(TTaskResult &result, QSqlDatabase db, int userNum)
{
    return execProcedure(result, db, QStringLiteral("execute procedure CLEARRES_TEST_USER(:N0)"), {userNum});
}

// The procedure takes the course first.
bool clearUserSingleCourseResults(TTaskResult &result, QSqlDatabase db, int userNum, int courseNum)
{
    return execProcedure(result, db, QStringLiteral("execute procedure CLEARRES_COURSESINGLE_USER(:N0, :N1)"),
                         {courseNum, userNum});
}

// Here the user comes first, the reverse of the single course procedure above; both are plain
// integers, so the compiler wouldn't notice a swap.
bool clearUserSingleTestResults(TTaskResult &result, QSqlDatabase db, int userNum, int testNum)
{
    return execProcedure(result, db, QStringLiteral("execute procedure CLEARRES_TESTSINGLE_USER(:N0, :N1)"),
                         {userNum, testNum});
}

// Starts from sourceName, the untranslated English text, because name may already hold another
// language and would no longer be found as a key. Call it again after a language change.
void retranslateAccessLevels(TAccessLevelList &list)
{
    for (int i = 0; i < list.count(); ++i)
        list[i]->name = QCoreApplication::translate("g_access.access_name",
                                                    list[i]->sourceName.toUtf8().constData());
}

namespace {
// The index is the access level number, so the order must not change.
const char *const kAccessNames[4] = {"Student", "Teacher", "Administrator", "System Administrator"};
// The level must lie in 0 to 3, as it indexes the names unchecked; the loop in accessLevelList and
// the range test in setAccessLevelOffered see to that.
TAccessLevel *accessItem(int level)
{
    auto *a = new TAccessLevel;
    a->number = level;
    a->sourceName = QString::fromLatin1(kAccessNames[level]);
    a->name = QCoreApplication::translate("g_access.access_name", kAccessNames[level]);
    return a;
}
}

void accessLevelList(TAccessLevelList &list)
{
    list.clear();
    for (int i = 0; i < 4; ++i)
        list.add(accessItem(i));
    retranslateAccessLevels(list);
}

// Adds or removes one level and returns whether the list changed. Offering a level already in the
// list, removing one that is absent, or offering a number outside 0 to 3 changes nothing and
// returns false.
bool setAccessLevelOffered(TAccessLevelList &list, int level, bool offered)
{
    int at = -1;
    for (int i = 0; i < list.count(); ++i)
        if (list[i]->number == level)
            at = i;
    if (offered && at < 0 && level >= 0 && level <= 3) {
        list.add(accessItem(level));
        return true;
    }
    if (!offered && at >= 0) {
        list.removeAt(at);
        return true;
    }
    return false;
}

// Pairs each VOICETYPE number with its translated name, from Bass upwards or from Soprano
// downwards. Only the order turns: with highFirst the first pass gives 3 - 0 = 3, still paired
// with Soprano.
QVector<QPair<int, QString>> voiceTypeList(bool highFirst)
{
    // The macro only marks the names for the translation tools; the lookup happens at each call
    // below, so the static array doesn't fix the language.
    static const char *const names[4] = {QT_TRANSLATE_NOOP("TUser", "Bass"), QT_TRANSLATE_NOOP("TUser", "Tenor"),
                                         QT_TRANSLATE_NOOP("TUser", "Alto"),
                                         QT_TRANSLATE_NOOP("TUser", "Soprano")};
    QVector<QPair<int, QString>> out;
    for (int i = 0; i < 4; ++i) {
        const int v = highFirst ? 3 - i : i;
        out.append(qMakePair(v, TUserTexts::tr(names[v])));
    }
    return out;
}

// The length limits come from the database columns, so input fields follow the schema without a
// number repeated in the code.
int maxLoginNameChars(QSqlDatabase db) { return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_USER"), QStringLiteral("LOGIN_NAME")); }
int maxPasswordChars(QSqlDatabase db) { return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_USER"), QStringLiteral("PASS_WORD")); }
int maxFirstNameChars(QSqlDatabase db) { return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_USER"), QStringLiteral("FIRST_NAME")); }
int maxLastNameChars(QSqlDatabase db) { return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_USER"), QStringLiteral("LAST_NAME")); }
int maxEmailChars(QSqlDatabase db) { return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_USER"), QStringLiteral("EMAIL")); }
int maxExternalIdChars(QSqlDatabase db) { return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_USER"), QStringLiteral("EXTERNAL_ID")); }
