// The demo school the road tests copy from the template is the one
// TDemoSchool::prepare makes from the supplied database: the same logins,
// the same rows in every table, and, with rights, the rights the service
// applies, found applied by its start.
#include "database/cloudpassword.h"
#include "service/schoolrights.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/schooltemplate.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// Each table's rows (the user tables, the rights and the roles), hashed row
// by row and summed in no order, and each generator's value. The password
// hashes are salted hashes of new passwords: the passwords are checked
// against them instead.
QMap<QString, QByteArray> contents(const QString &path)
{
    QMap<QString, QByteArray> out;
    const QString name = QStringLiteral("contents");
    {
        // The inner block ends the life of db and its queries before removeDatabase, which needs a
        // connection that nothing uses any more.
        QSqlDatabase db = TFirebirdFixture::openFile(name, path);
        // Views are left out, and of the system tables only the privileges and roles are kept. A
        // null system flag counts as a user table. Names are trimmed because the catalogue pads
        // them with spaces, which would become part of the quoted name below.
        const QStringList tables = queryRows(
            db, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$VIEW_BLR is null and "
                               "(coalesce(RDB$SYSTEM_FLAG, 0) = 0 or RDB$RELATION_NAME in "
                               "('RDB$USER_PRIVILEGES', 'RDB$ROLES'))"));
        for (const QString &table : tables) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("select * from \"%1\"").arg(table))) {
                // The table still gets an entry, so one that only one of the files can read shows
                // up as a difference.
                out[table] = "unreadable";
                continue;
            }
            QList<QByteArray> rows;
            while (q.next()) {
                QCryptographicHash row(QCryptographicHash::Sha1);
                const QSqlRecord record = q.record();
                for (int i = 0; i < record.count(); ++i) {
                    if (table == QLatin1String("G_USER_SECRET") && record.fieldName(i) == QLatin1String("PASS_WORD"))
                        continue;
                    const QVariant v = q.value(i);
                    // Null has bytes of its own, so it differs from an empty text. The byte added
                    // after each value keeps "ab", "c" apart from "a", "bc".
                    row.addData(v.isNull() ? QByteArray("\x01null") : v.toByteArray());
                    row.addData("\x02", 1);
                }
                rows << row.result();
            }
            // A select without an order may return rows in any sequence; sorting their hashes
            // makes the total independent of it. Duplicates stay in, so a row stored twice still
            // differs from one stored once.
            std::sort(rows.begin(), rows.end());
            QCryptographicHash all(QCryptographicHash::Sha1);
            for (const QByteArray &row : qAsConst(rows))
                all.addData(row);
            // The row count in front lets a failure message show whether rows are missing or only
            // changed.
            out[table] = QByteArray::number(rows.size()) + ':' + all.result().toHex();
        }
        const QStringList generators = queryRows(
            db, QStringLiteral("select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS "
                               "where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        // A step of 0 reads the generator without advancing it, so looking does not alter the
        // file. The prefix keeps its key apart from a table of the same name.
        for (const QString &generator : generators)
            out[QStringLiteral("generator ") + generator] =
                queryRows(db, QStringLiteral("select gen_id(\"%1\", 0) from RDB$DATABASE").arg(generator))
                    .value(0)
                    .toUtf8();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

QStringList differences(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    // Keys of both maps are taken, so a table found on one side only is reported, with nothing on
    // the other side of the slash.
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    QStringList out;
    for (const QString &key : qAsConst(keys))
        if (a.value(key) != b.value(key))
            out << QStringLiteral("%1: %2 / %3")
                       .arg(key, QString::fromUtf8(a.value(key)), QString::fromUtf8(b.value(key)));
    return out;
}

// The logins as the road tests read them, and whether each password opens its user.
QStringList loginLines(const QList<TDemoLogin> &logins, const QString &path)
{
    QStringList lines;
    const QString name = QStringLiteral("logins");
    {
        QSqlDatabase db = TFirebirdFixture::openFile(name, path);
        for (const TDemoLogin &login : logins) {
            const QString sql = QStringLiteral("select PASS_WORD from G_USER_SECRET where USER_NUM = %1");
            // A user without a row gives an empty string here.
            const QString stored = queryRows(db, sql.arg(login.userNum)).value(0);
            // The line holds the outcome of the password check and not the stored hash, which is
            // salted and differs between two schools with the same logins.
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(login.userNum)
                         .arg(login.loginName, login.displayName)
                         .arg(login.access)
                         .arg(TPasswordHash::verify(login.password, stored) ? QStringLiteral("opens")
                                                                            : QStringLiteral("does not open"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

bool applyRights(const QString &path, bool &applied, QString &error)
{
    const QString name = QStringLiteral("rights");
    bool ok = false;
    {
        QSqlDatabase db = TFirebirdFixture::openFile(name, path, &error);
        // Rights are tried only on an open database, so the error of a failed open is kept. In
        // that case applied keeps the caller's value.
        ok = db.isOpen() && TSchoolRights::apply(db, &error, &applied);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
} // namespace

// Each school lives in its own folder under m_dir, which is deleted with the test object.
class tst_SchoolTemplate : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this before the other slots, so the environment is ready before the first
    // connection.
    void initTestCase() { TFirebirdFixture::prepareEnvironment(); }

    void sameAsAFreshSchool()
    {
        QString error;
        QList<TDemoLogin> fresh;
        const QString freshPath = m_dir.filePath(QStringLiteral("fresh/school.fdb"));
        QVERIFY2(TDemoSchool::prepare(QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"), freshPath, true,
                                      fresh, error),
                 qPrintable(error));
        QList<TDemoLogin> copied;
        const QString copyPath = m_dir.filePath(QStringLiteral("copy/school.fdb"));
        QVERIFY2(TSchoolTemplate::prepare(copyPath, false, copied, error), qPrintable(error));
        // Each list of logins is checked against its own file, and the resulting lines must then
        // agree.
        const QStringList freshLogins = loginLines(fresh, freshPath);
        QCOMPARE(loginLines(copied, copyPath), freshLogins);
        // Equal lines alone would also pass if no password opened its user on either side, so the
        // three that open are counted.
        QCOMPARE(freshLogins.filter(QStringLiteral(" opens")).size(), 3);
        // This comparison has to come before applyRights, which changes the fresh file.
        const QStringList unlike = differences(contents(freshPath), contents(copyPath));
        QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(QLatin1Char('\n'))));

        // the service's start on each: the template's rights are found applied
        bool applied = false;
        QVERIFY2(applyRights(freshPath, applied, error), qPrintable(error));
        // True means that this call had to apply the rights, so the fresh school came without
        // them.
        QVERIFY(applied);
        const QString servedPath = m_dir.filePath(QStringLiteral("served/school.fdb"));
        QVERIFY2(TSchoolTemplate::prepare(servedPath, true, copied, error), qPrintable(error));
        QVERIFY2(applyRights(servedPath, applied, error), qPrintable(error));
        // Here the same call succeeds but finds nothing to do, as the copy was made with rights.
        QVERIFY(!applied);
        QCOMPARE(loginLines(copied, servedPath), freshLogins);
        // By now the fresh file has its rights from applyRights and the served one from the
        // template, so the privileges and roles must match as well.
        const QStringList unlikeServed = differences(contents(freshPath), contents(servedPath));
        QVERIFY2(unlikeServed.isEmpty(), qPrintable(unlikeServed.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_SchoolTemplate)
#include "tst_schooltemplate.moc"
