/*
 * Splits an embedded SQL script into statements and runs them one after another, then records a
 * mark as the comment of a role. The mark is built from a SHA-256 over the script and over counts
 * and hash sums of the database's own objects. Each call to apply works it out anew and compares
 * it with the stored one; when they are equal, nothing is run. The mark is written as the last
 * statement, so a run that fails on the way leaves the old one and the next call starts again from
 * the first statement.
 */
#include "service/schoolrights.h"

#include "service/sessionattachments.h"

#include "platform/firebird/fbclient.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

// Q_INIT_RESOURCE declares a function and so cannot be used inside a namespace; hence this helper
// at file scope.
static void initServiceSql()
{
    Q_INIT_RESOURCE(servicesql);
}

namespace {
// The role whose comment keeps the fingerprint of the rights last applied.
const char kMarkRole[] = "SELVANE_SYSADMIN";

// An unreadable resource gives an empty array, which statements() turns into an empty list and
// apply() into an error.
QByteArray scriptText()
{
    initServiceSql();
    QFile file(QStringLiteral(":/service/rights.sql"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed query, a missing role and a role without a comment all give an empty string. That
// equals no mark, since a mark starts with "rights ", so in these cases the script is run.
QString storedFingerprint(QSqlDatabase &owner)
{
    QSqlQuery q(owner);
    q.prepare(QStringLiteral("select RDB$DESCRIPTION from RDB$ROLES where RDB$ROLE_NAME = :R"));
    q.bindValue(QStringLiteral(":R"), QLatin1String(kMarkRole));
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}
} // namespace

namespace TSchoolRights
{
QStringList statements()
{
    // statements end with the terminator SET TERM names; comments are kept
    QStringList out;
    QString terminator = QStringLiteral(";");
    QString current;
    bool inComment = false;
    for (const QString &raw : QString::fromUtf8(scriptText()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // Comments and blank lines are dropped between statements; once a statement has begun, its
        // lines go in as they are, so comments in a procedure's body stay.
        if (current.isEmpty()) {
            if (inComment || line.startsWith(QLatin1String("/*"))) {
                inComment = !line.contains(QLatin1String("*/"));
                continue;
            }
            if (line.isEmpty() || line.startsWith(QLatin1String("--")))
                continue;
            // SET TERM is a directive of the script and is not sent to the engine. After the nine
            // characters of "SET TERM " the first word is the new terminator: "SET TERM ^ ;" gives
            // "^", and "SET TERM ; ^" gives ";" again.
            if (line.startsWith(QLatin1String("SET TERM "), Qt::CaseInsensitive)) {
                terminator = line.mid(9).section(QLatin1Char(' '), 0, 0);
                continue;
            }
        }
        current += raw + QLatin1Char('\n');
        // A statement ends where a line ends with the terminator, so the terminator has to be the
        // last thing on its line. With "^" in force, the semicolons inside a procedure's body end
        // nothing.
        if (line.endsWith(terminator)) {
            current = current.trimmed();
            current.chop(terminator.size());
            out << current.trimmed();
            current.clear();
        }
    }
    return out;
}

QByteArray fingerprint(QSqlDatabase &owner, QString *error)
{
    // the script, and every object and column of the school but the script's
    // own, each list summed by the engine (in no order) into one row
    static const char *const lists[][3] = {
        {"RDB$RELATION_FIELDS", "RDB$RELATION_NAME || '.' || RDB$FIELD_NAME", "0 = 0"},
        {"RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "RDB$PROCEDURE_NAME not starting with 'SVC_'"},
        {"RDB$FUNCTIONS", "RDB$FUNCTION_NAME", "0 = 0"},
        {"RDB$GENERATORS", "RDB$GENERATOR_NAME", "0 = 0"},
        {"RDB$EXCEPTIONS", "RDB$EXCEPTION_NAME", "RDB$EXCEPTION_NAME not starting with 'SVC_'"},
        {"RDB$TRIGGERS", "RDB$TRIGGER_NAME", "RDB$TRIGGER_NAME not starting with 'SVC_'"}};
    QStringList columns;
    // Each list becomes one text "count:sum", and an empty one "0:0". A sum does not depend on the
    // order of the rows, and the mod keeps each term below 2^31 so that adding many 64-bit hashes
    // does not overflow.
    for (const auto &list : lists)
        columns << QStringLiteral("(select count(*) || ':' || coalesce(sum(mod(hash(%2), 2147483647)), 0) from %1 "
                                  "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and %3)")
                       .arg(QLatin1String(list[0]), QLatin1String(list[1]), QLatin1String(list[2]));
    QSqlQuery q(owner);
    q.setForwardOnly(true);
    // RDB$DATABASE holds exactly one row, so the subselects come back together as one row.
    if (!q.exec(QStringLiteral("select %1 from RDB$DATABASE").arg(columns.join(QStringLiteral(", ")))) || !q.next()) {
        if (error)
            *error = q.lastError().text();
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(scriptText());
    for (int i = 0; i < columns.size(); ++i)
        hash.addData(q.value(i).toString().toUtf8() + '\n');
    // Hex digits need no escaping when apply() puts them into a quoted SQL literal.
    return hash.result().toHex();
}

bool apply(QSqlDatabase &owner, QString *error, bool *applied)
{
    // True with applied left false means the rights were already up to date.
    if (applied)
        *applied = false;
    const QByteArray made = fingerprint(owner, error);
    if (made.isEmpty())
        return false;
    const QString mark = QStringLiteral("rights %1").arg(QString::fromLatin1(made));
    if (storedFingerprint(owner) == mark)
        return true;
    const QStringList all = statements();
    if (all.isEmpty()) {
        if (error)
            *error = QStringLiteral("The rights script is missing.");
        return false;
    }
    // One statement a transaction: a grant needs the objects made before it.
    // Past the driver, which forgets a commit the engine refuses (a grant is
    // made at its commit) and would mark the rights applied.
    const unsigned int attachment = TSessionAttachments::handleOf(owner);
    QStringList run = all;
    // Last on purpose: written earlier, it would vouch for statements that may still fail. Those
    // that ran before a failure stay committed, so the script has to bear being run again from its
    // start.
    run << QStringLiteral("COMMENT ON ROLE %1 IS '%2'").arg(QLatin1String(kMarkRole), mark);
    for (const QString &statement : qAsConst(run)) {
        try {
            // Thrown inside the loop so that a closed attachment is reported the same way as a
            // refused statement.
            if (attachment == 0)
                throw fb::Exception(QStringLiteral("The owner's attachment is not open"));
            fb::executeAlone(attachment, statement);
        } catch (const fb::Exception &e) {
            if (error)
                *error = QStringLiteral("%1\n%2").arg(e.message(), statement.left(200));
            return false;
        }
    }
    if (applied)
        *applied = true;
    return true;
}
}
