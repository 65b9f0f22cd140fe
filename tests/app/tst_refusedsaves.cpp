// The demo teacher's edits that the school's service refuses at the commit:
// the program says so, keeps the page, and the next try writes every edit.
// A service that stalls: the program shows that it waits. A new user's
// password is typed as dots.
#include "tests/app/programroad.h"
#include "service/cloudserver.h"

#include "admin/messagepage.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "app/programrun.h"
#include "widgets/progress.h"
#include "widgets/textedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <csignal>

class tst_RefusedSaves : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;

    // Runs statements on the served database through a connection of its own.
    bool served(const QStringList &statements, QString &error) const
    {
        const QString name = QStringLiteral("refused_saves_served");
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
    bool refuse(bool on)
    {
        QStringList statements{QStringLiteral("DELETE FROM T_REFUSE_SAVE")};
        if (on)
            statements << QStringLiteral("INSERT INTO T_REFUSE_SAVE VALUES (1)");
        QString error;
        const bool ok = served(statements, error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }
    QString one(const QString &sql) const { return m_road.queryServed(sql).value(0); }

    template <typename T> T *onPage(const char *name) const
    {
        TMainPages *pages = m_road.window() ? m_road.window()->mainPages() : nullptr;
        QWidget *page = pages ? pages->currentPage() : nullptr;
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // Whether the page shown is, or holds, a widget of the class.
    bool onPageOf(const char *className) const
    {
        TMainPages *pages = m_road.window() ? m_road.window()->mainPages() : nullptr;
        QWidget *page = pages ? pages->currentPage() : nullptr;
        if (!page)
            return false;
        if (page->inherits(className))
            return true;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->inherits(className) && w->isVisible())
                return true;
        return false;
    }
    static void type(QWidget *edit, const QString &text)
    {
        QVERIFY(edit);
        QVERIFY2(TProgramRoad::click(edit), qPrintable(edit->objectName()));
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->selectAll();
        QTest::keyClicks(edit, text);
    }
    // A refused leave shows its box; the page stays.
    bool refusedLeave(TModalDriver &driver, const char *pageClass, const QString &boxText)
    {
        const int before = driver.boxes.size();
        m_road.clickPageButton(QStringLiteral("toolbtn_student"));
        return TProgramRoad::waitFor([&] {
                   return driver.boxes.size() > before && driver.boxes.last().contains(boxText)
                          && !QApplication::activeModalWidget();
               }, 20000)
               && onPageOf(pageClass);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        // while T_REFUSE_SAVE holds a row the service refuses changes of messages and classes
        QVERIFY2(served({QStringLiteral("CREATE TABLE T_REFUSE_SAVE (ID INTEGER)"),
                         QStringLiteral("CREATE EXCEPTION E_SAVE_REFUSED 'save refused'"),
                         QStringLiteral("CREATE TRIGGER T_REFUSE_MESSAGE FOR G_SCHOOL_MESSAGE BEFORE INSERT OR UPDATE "
                                        "AS BEGIN IF (EXISTS (SELECT 1 FROM T_REFUSE_SAVE)) THEN EXCEPTION "
                                        "E_SAVE_REFUSED; END"),
                         QStringLiteral("CREATE TRIGGER T_REFUSE_CLASS FOR G_CLASS BEFORE UPDATE AS BEGIN IF (EXISTS "
                                        "(SELECT 1 FROM T_REFUSE_SAVE)) THEN EXCEPTION E_SAVE_REFUSED; END"),
                         // made after the service applied the school's rights: its own
                         QStringLiteral("GRANT SELECT ON T_REFUSE_SAVE TO TRIGGER T_REFUSE_MESSAGE, TRIGGER "
                                        "T_REFUSE_CLASS"),
                         QStringLiteral("GRANT USAGE ON EXCEPTION E_SAVE_REFUSED TO TRIGGER T_REFUSE_MESSAGE, "
                                        "TRIGGER T_REFUSE_CLASS")},
                        error),
                 qPrintable(error));
        QVERIFY2(m_road.startProgram(m_road.teacher(), error), qPrintable(error));
    }

    void cleanupTestCase() { m_road.stopProgram(); }

    // A new message, refused when the page is left, is written by the next leave.
    void messageKeptAfterARefusal()
    {
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_message")));
        QVERIFY(TProgramRoad::waitFor([&] { return onPageOf("TAdminMessagePage"); }, 10000));
        auto *add = onPage<QToolButton>("btnNewMessage");
        QVERIFY(add);
        QVERIFY(TProgramRoad::click(add));
        QVERIFY(TProgramRoad::waitFor([&] {
            auto *edit = onPage<QLineEdit>("messageName");
            return edit && edit->isEnabled() && !QApplication::activeModalWidget();
        }, 10000));
        type(onPage<QLineEdit>("messageName"), QStringLiteral("Concert"));
        type(onPage<QLineEdit>("messageTitle"), QStringLiteral("Spring concert"));
        type(onPage<TTextEdit>("messageText"), QStringLiteral("Friday at seven in the hall."));
        auto *selvane = onPage<QCheckBox>("showSelvane");
        QVERIFY(selvane);
        if (!selvane->isChecked())
            QVERIFY(TProgramRoad::click(selvane, QPoint(8, selvane->height() / 2)));
        QVERIFY(refuse(true));
        QVERIFY2(refusedLeave(driver, "TAdminMessagePage", QStringLiteral("We couldn't commit message details.")),
                 qPrintable(driver.boxes.join('\n')));
        QCOMPARE(one(QStringLiteral("select count(*) from G_SCHOOL_MESSAGE where MESSAGE_NAME = 'Concert'")),
                 QStringLiteral("0"));
        QVERIFY(refuse(false));
        const int boxes = driver.boxes.size();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        QVERIFY(TProgramRoad::waitFor([&] { return !onPageOf("TAdminMessagePage"); }, 10000));
        QCOMPARE(driver.boxes.size(), boxes);
        QCOMPARE(one(QStringLiteral("select MESSAGE_TITLE, MESSAGE_TEXT from G_SCHOOL_MESSAGE where MESSAGE_NAME = "
                                    "'Concert'")),
                 QStringLiteral("Spring concert|Friday at seven in the hall."));
        QCOMPARE(one(QStringLiteral("select count(*) from G_SCHOOL_MESSAGE_APP a join G_SCHOOL_MESSAGE m on "
                                    "m.MESSAGE_NUM = a.MESSAGE_NUM where m.MESSAGE_NAME = 'Concert'")),
                 QStringLiteral("1"));
    }

    // A new class named on the People page, refused when the page is left, is
    // named by the next leave.
    void classKeptAfterARefusal()
    {
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        QVERIFY(TProgramRoad::waitFor([&] { return onPageOf("TAdminClassesPage"); }, 10000));
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnNewClass")));
        auto *classes = onPage<QTableWidget>("classList");
        QVERIFY2(TProgramRoad::waitFor([&] {
            return classes->currentItem() && classes->currentItem()->text().contains(QStringLiteral("NEW CLASS"))
                   && !QApplication::activeModalWidget();
        }, 20000), qPrintable(QStringLiteral("current %1, boxes %2")
                                  .arg(classes->currentItem() ? classes->currentItem()->text() : QString(),
                                       driver.boxes.join(QLatin1Char('\n')))));
        auto *name = onPage<QLineEdit>("class_name");
        QVERIFY(name);
        const int classNum = one(QStringLiteral("select max(CLASS_NUM) from G_CLASS")).toInt();
        QVERIFY(classNum > 1);
        type(name, QStringLiteral("Aural Group B"));
        QVERIFY(refuse(true));
        QVERIFY2(refusedLeave(driver, "TAdminClassesPage", QStringLiteral("We couldn't save class details.")),
                 qPrintable(driver.boxes.join('\n')));
        QVERIFY(one(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = %1").arg(classNum))
                != QStringLiteral("Aural Group B"));
        QVERIFY(refuse(false));
        const int boxes = driver.boxes.size();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        QVERIFY(TProgramRoad::waitFor([&] { return !onPageOf("TAdminClassesPage"); }, 10000));
        QCOMPARE(driver.boxes.size(), boxes);
        QCOMPARE(one(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = %1").arg(classNum)),
                 QStringLiteral("Aural Group B"));
    }


    // The password of a new user on the People page is typed as dots and kept as typed.
    void newUserPasswordTypedAsDots()
    {
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        QVERIFY(TProgramRoad::waitFor([&] { return onPageOf("TAdminClassesPage"); }, 10000));
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnNewUser")));
        QVERIFY(TProgramRoad::waitFor([&] {
            auto *users = onPage<QTableWidget>("userList");
            return users && users->currentItem() && users->currentItem()->text().contains(QStringLiteral("NEW USER"))
                   && !QApplication::activeModalWidget();
        }, 30000));
        auto *password = onPage<QLineEdit>("lePassword");
        QVERIFY(password);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        type(onPage<QLineEdit>("leLoginName"), QStringLiteral("quiet"));
        type(onPage<QLineEdit>("leFirstName"), QStringLiteral("Quinn"));
        type(onPage<QLineEdit>("leLastName"), QStringLiteral("Ayre"));
        type(password, QStringLiteral("quiet-4821-ear"));
        QCOMPARE(password->text(), QStringLiteral("quiet-4821-ear"));
        const int boxes = driver.boxes.size();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        QVERIFY(TProgramRoad::waitFor([&] { return !onPageOf("TAdminClassesPage"); }, 20000));
        QCOMPARE(driver.boxes.size(), boxes);
        QCOMPARE(one(QStringLiteral("select count(*) from G_USER where LOGIN_NAME = 'QUIET'")), QStringLiteral("1"));
    }

    // A service that does not answer: the window that says the program waits
    // for it comes after a second, also once long tasks (a new class, a new
    // user, each with its own window) have come and gone.
    void stalledServiceShowsThatItWaits()
    {
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(m_road.server());
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        QVERIFY(TProgramRoad::waitFor([&] { return onPageOf("TAdminClassesPage"); }, 10000));
        qint64 shownAfter = -1;
        QString shownText;
        QElapsedTimer clock;
        QTimer watch;
        watch.setInterval(20);
        // the time the event loop did not turn (the page's own work, a busy
        // machine) until the window showed, from the watch's late ticks
        qint64 lastTick = 0, stalled = 0;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (shownAfter >= 0)
                return;
            const qint64 now = clock.elapsed();
            stalled += qMax<qint64>(0, now - lastTick - 40);
            lastTick = now;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<TProgressForm *>(w);
                if (form && form->isVisible()) {
                    shownAfter = clock.elapsed();
                    shownText = form->progressMessage();
                }
            }
        });
        // the home page asks for the student's news
        m_road.server()->addFailure({TCloudServer::fkDelay, 2500});
        clock.start();
        watch.start();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        QVERIFY(TProgramRoad::waitFor([&] { return !onPageOf("TAdminClassesPage") && !QApplication::activeModalWidget(); }, 20000));
        const qint64 took = clock.elapsed();
        watch.stop();
        m_road.server()->clearFailures();
        QVERIFY2(took >= 2000, qPrintable(QStringLiteral("the page took %1 ms").arg(took)));
        QVERIFY2(shownAfter >= 0, qPrintable(QStringLiteral("no progress window in %1 ms").arg(took)));
        // a second at most: an event loop held longer is a fault of its own
        QVERIFY2(shownAfter >= 900 && shownAfter - qMin<qint64>(stalled, 1000) < 1700,
                 qPrintable(QStringLiteral("%1 ms, the event loop still for %2 ms").arg(shownAfter).arg(stalled)));
        QCOMPARE(shownText, QStringLiteral("Accessing server"));
        // gone with the reply
        QVERIFY(TProgramRoad::waitFor([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<TProgressForm *>(w) && w->isVisible())
                    return false;
            return true;
        }, 5000));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
    }

    // SIGTERM with a name typed on the People page and its field not left
    // keeps the name, as the window's close does. Last: the program ends.
    void signalKeepsATypedName()
    {
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        QVERIFY(TProgramRoad::waitFor([&] { return onPageOf("TAdminClassesPage"); }, 10000));
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnNewUser")));
        QVERIFY(TProgramRoad::waitFor([&] {
            auto *users = onPage<QTableWidget>("userList");
            return users && users->currentItem() && users->currentItem()->text().contains(QStringLiteral("NEW USER"))
                   && !QApplication::activeModalWidget();
        }, 30000));
        type(onPage<QLineEdit>("leLoginName"), QStringLiteral("sigterm"));
        type(onPage<QLineEdit>("lePassword"), QStringLiteral("term-4821-ear"));
        type(onPage<QLineEdit>("leFirstName"), QStringLiteral("Tess"));
        type(onPage<QLineEdit>("leLastName"), QStringLiteral("Hale"));
        QCOMPARE(::raise(SIGTERM), 0);
        // as in main(): the application's loop ends with the close
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
        deadline.start(15000);
        QCOMPARE(QCoreApplication::exec(), 0);
        deadline.stop();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QVERIFY(!m_road.window()->isVisible());
        QCOMPARE(m_road.program()->signalReceived(), int(SIGTERM));
        m_road.stopProgram();
        QCOMPARE(one(QStringLiteral("select FIRST_NAME || ' ' || LAST_NAME from G_USER where LOGIN_NAME = 'SIGTERM'")),
                 QStringLiteral("TESS HALE"));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
    }
};

SELVANE_ROAD_TEST_MAIN(tst_RefusedSaves)
#include "tst_refusedsaves.moc"
