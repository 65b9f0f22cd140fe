// A student's and a teacher's own saves on the school's service, through the
// program as main() starts it: the first login of a student who must change
// the password, and Change your details. Each save writes only the columns
// it changed, and no statement reads a hash. The service runs without its
// text check: the engine's rights alone let these saves through.
#include "tests/app/programroad.h"
#include "service/cloudserver.h"
#include "service/statementcheck.h"

#include "app/mainwindow.h"
#include "database/cloudconnections.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class tst_OwnSaves : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    // the student's password, new after the first login's change
    QString m_studentPassword;

    // Runs statements on the served database through a connection of its own.
    bool served(const QStringList &statements, QString &error) const
    {
        const QString name = QStringLiteral("own_saves_served");
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
            db.setDatabaseName(m_road.servedDatabase());
            db.setUserName(QStringLiteral("SYSDBA"));
            db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
            ok = db.open();
            if (!ok)
                error = db.lastError().text();
            for (const QString &sql : statements) {
                QSqlQuery q(db);
                if (ok && !q.exec(sql)) {
                    ok = false;
                    error = q.lastError().text() + QLatin1Char('\n') + sql;
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }
    QString one(const QString &sql) const { return m_road.queryServed(sql).value(0); }

    // Whether the service lets the name in with the password.
    bool serviceLogin(const QString &name, const QString &password) const
    {
        static int n = 0;
        const QString connection = QStringLiteral("own_saves_login%1").arg(++n);
        bool in = false;
        {
            QSqlDatabase db = TCloudConnections::addCloudConnection(
                connection, QStringLiteral("DEMO"), name, password, 1, false,
                QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(m_road.serverPort()));
            in = db.open();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return in;
    }

    // The updates of G_USER the program sent since the statements were cleared.
    QStringList userUpdates() const
    {
        QStringList out;
        for (const QString &sql : m_road.server()->statements())
            if (sql.startsWith(QLatin1String("update G_USER "), Qt::CaseInsensitive))
                out << sql;
        return out;
    }

private slots:
    void initTestCase()
    {
        QString error;
        m_road.leaveOutStatementCheck();
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        m_studentPassword = m_road.student().password;
        QVERIFY2(served({QStringLiteral("update G_SETTINGS set USER_CAN_CHANGE_NAME = 1")}, error), qPrintable(error));
    }

    void cleanup() { m_road.stopProgram(); }

    // A new student must change the password at the first login: the new one
    // is stored, the flag cleared, and the program goes on to Home; the next
    // login takes the new password and asks for nothing.
    void firstLoginChangesThePassword()
    {
        const TDemoLogin student = m_road.student();
        QString error;
        QVERIFY2(served({QStringLiteral("update G_USER set MUST_CHANGE_PASSWORD = 1, SHOW_LICENSE = 0 "
                                        "where USER_NUM = %1").arg(student.userNum)},
                        error),
                 qPrintable(error));
        m_road.server()->clearStatements();
        const QString fresh = QStringLiteral("FRESH7TUNE");
        int asked = 0;
        auto mustChange = [&](QWidget *modal) {
            if (modal->objectName() != QLatin1String("frmMustChangePassword"))
                return false;
            ++asked;
            QTimer::singleShot(0, modal, [modal, fresh] {
                for (const char *box : {"lePassword", "lePassword2"}) {
                    auto *edit = modal->findChild<QLineEdit *>(QLatin1String(box));
                    if (edit)
                        edit->setText(fresh);
                }
                TProgramRoad::clickSoon(modal->findChild<QPushButton *>(QStringLiteral("btnOK")));
            });
            return true;
        };
        QVERIFY2(m_road.startProgram(student, error, mustChange), qPrintable(error));
        QCOMPARE(asked, 1);
        QVERIFY2(m_road.startupBoxes().filter(QStringLiteral("couldn't")).isEmpty(),
                 qPrintable(m_road.startupBoxes().join('\n')));
        QVERIFY(m_road.window()->isLoggedIn());
        QCOMPARE(one(QStringLiteral("select MUST_CHANGE_PASSWORD from G_USER where USER_NUM = %1").arg(student.userNum)),
                 QStringLiteral("0"));
        // the save named the new password and the flag, nothing else of the row
        QCOMPARE(userUpdates().filter(QStringLiteral("PASS_WORD")),
                 QStringList{QStringLiteral("update G_USER set PASS_WORD = :PASS_WORD, MUST_CHANGE_PASSWORD = "
                                            ":MUST_CHANGE_PASSWORD where  USER_NUM = :USER_NUM")});
        QVERIFY2(m_road.passwordReads().isEmpty(), qPrintable(m_road.passwordReads().join('\n')));
        QVERIFY(serviceLogin(student.loginName, fresh));
        QVERIFY(!serviceLogin(student.loginName, student.password));
        m_studentPassword = fresh;
        m_road.stopProgram();

        TDemoLogin again = student;
        again.password = fresh;
        asked = 0;
        QVERIFY2(m_road.startProgram(again, error, mustChange), qPrintable(error));
        QCOMPARE(asked, 0);
    }

    // Change your details saves the changed name as the student and as the
    // teacher: that column only, and a close with nothing changed sends nothing.
    void changeDetails_data()
    {
        QTest::addColumn<bool>("teacher");
        QTest::newRow("student") << false;
        QTest::newRow("teacher") << true;
    }
    void changeDetails()
    {
        QFETCH(bool, teacher);
        TDemoLogin login = teacher ? m_road.teacher() : m_road.student();
        if (!teacher)
            login.password = m_studentPassword;
        QString error;
        // a first login's change left undone does not hold the road up
        QVERIFY2(served({QStringLiteral("update G_USER set MUST_CHANGE_PASSWORD = 0, SHOW_LICENSE = 0 "
                                        "where USER_NUM = %1").arg(login.userNum)},
                        error),
                 qPrintable(error));
        QVERIFY2(m_road.startProgram(login, error), qPrintable(error));
        const QString name = teacher ? QStringLiteral("ROBIN") : QStringLiteral("SASHA");
        auto change = [this](const QString &firstName) {
            TModalDriver driver;
            bool shown = false;
            driver.add([&](QWidget *modal) {
                if (modal->objectName() != QLatin1String("frmChangeDetails"))
                    return false;
                shown = true;
                QTimer::singleShot(0, modal, [modal, firstName] {
                    if (!firstName.isEmpty()) {
                        auto *first = modal->findChild<QLineEdit *>(QStringLiteral("leFirstName"));
                        if (first && first->isEnabled())
                            first->setText(firstName);
                    }
                    modal->close();
                });
                return true;
            });
            driver.pressDefaultOfBoxes();
            m_road.server()->clearStatements();
            QString entries;
            const bool clicked = TProgramRoad::clickMenuEntry(
                m_road.window()->findChild<QToolButton *>(QStringLiteral("toolbtn_settings")),
                QStringLiteral("Change your details"), &entries);
            TProgramRoad::waitFor([&] { return shown && !QApplication::activeModalWidget(); }, 20000);
            return clicked && shown && driver.boxes.isEmpty() ? QString() : entries + driver.boxes.join('\n');
        };
        QString problem = change(name);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(one(QStringLiteral("select FIRST_NAME from G_USER where USER_NUM = %1").arg(login.userNum)), name);
        QCOMPARE(userUpdates(), QStringList{QStringLiteral("update G_USER set FIRST_NAME = :FIRST_NAME where  "
                                                           "USER_NUM = :USER_NUM")});
        QVERIFY2(m_road.passwordReads().isEmpty(), qPrintable(m_road.passwordReads().join('\n')));
        // the same details again: nothing to write
        problem = change(QString());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(userUpdates(), QStringList());
    }
};

SELVANE_ROAD_TEST_MAIN(tst_OwnSaves)
#include "tst_ownsaves.moc"
