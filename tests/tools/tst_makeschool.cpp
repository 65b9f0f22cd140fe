// The school generator on a small school: its users may use the program and
// sign in with the documented password as the login dialog prepares it.

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include "database/cloudpassword.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "users/passwordrules.h"

// Runs the generator as a separate process, then opens the database file it wrote and checks its
// rows.
class TestMakeSchool : public QObject
{
    Q_OBJECT

private slots:
    void usersSignInWithTheDocumentedPassword();
};

void TestMakeSchool::usersSignInWithTheDocumentedPassword()
{
    TFirebirdFixture::prepareEnvironment();
    const QString source = TFirebirdFixture::projectTemplate();
    QVERIFY(!source.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("school.fdb"));
    QProcess p;
    // Error output joins standard output, so the failure message below carries whatever the script
    // wrote to either.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"),
            {QStringLiteral(SELVANE_SOURCE_DIR "/tools/makeschool.py"), QStringLiteral("--students"), QStringLiteral("3"),
             QStringLiteral("--classes"), QStringLiteral("1"), QStringLiteral("--practice"), QStringLiteral("0"),
             QStringLiteral("--course"), QStringLiteral("0"), QStringLiteral("--source"), source,
             QStringLiteral("--out"), out, QStringLiteral("--isql"), TFirebirdFixture::isqlPath()});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitCode() == 0, p.readAll().constData());

    QString error;
    QSqlDatabase db = TFirebirdFixture::openFile(QStringLiteral("school"), out, &error);
    QVERIFY2(db.isOpen(), qPrintable(error));
    {
        // The query has its own block so that it is destroyed before the connection is removed.
        QSqlQuery q(db);
        // The left join keeps a user who has no row in G_USER_SECRET, so that user still reaches
        // the checks below instead of dropping out of the result.
        QVERIFY(q.exec(QStringLiteral("select s.PASS_WORD, (select count(*) from G_USER_APP a where a.USER_NUM = "
                                      "u.USER_NUM and a.APP_NUM = 1) from G_USER u left join G_USER_SECRET s on "
                                      "s.USER_NUM = u.USER_NUM order by u.USER_NUM")));
        int users = 0;
        // typed as documented; a school's passwords are not case-sensitive by default
        const TProgramSettings settings;
        QVERIFY(!settings.PWS_CASESENSITIVE);
        const QString typed = passwordForStorage(QStringLiteral("School-of-Thousands-1"), settings);
        while (q.next()) {
            ++users;
            QVERIFY(TPasswordHash::verify(typed, q.value(0).toString()));
            // One character too many must be refused, or a verify that accepts anything would pass
            // this test.
            QVERIFY(!TPasswordHash::verify(typed + QLatin1Char('1'), q.value(0).toString()));
            QCOMPARE(q.value(1).toInt(), 1);
        }
        // Also fails on an empty result, for which the loop would have checked nothing.
        QCOMPARE(users, 4);   // a teacher and three students
    }
    db.close();
    // The last handle has to be dropped before removeDatabase, or Qt warns that the connection is
    // still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("school"));
}

QTEST_GUILESS_MAIN(TestMakeSchool)
#include "tst_makeschool.moc"
