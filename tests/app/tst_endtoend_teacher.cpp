// The road a teacher takes through the running program, against the stand-in
// school: every administration page and form opened, kept as a picture and
// checked for cut-off texts; a class, a student, a course of two drills and a
// test made; the student takes them; the teacher finds the results, exports
// two reports to PDF, copies, exports and imports a syllabus and clears the
// student's results of the course. The school's rows are checked after each
// step: nothing lost, nothing renamed.
#include "tests/app/programroad.h"

#include "admin/adminpage.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "reports/reportpreviewwindow.h"
#include "runners/base/resultpage.h"
#include "session/appsession.h"
#include "tests/support/clippedtexts.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

const QString kClass = QStringLiteral("Aural Group A");
const QString kStudentLogin = QStringLiteral("ALEX");
const QString kStudentPassword = QStringLiteral("TUNE-4821-EAR");
const QString kCourse = QStringLiteral("Aural Group A - Intervals");
const QString kTest = QStringLiteral("Aural Group A - Interval test");

// The texts cut off in a window, with the window's name in front; only on
// the virtual display of the pictures, the size of a real screen.
QStringList clippedIn(QWidget *window, const QString &name)
{
    QStringList found;
    if (TProgramRoad::screenshotFolder().isEmpty())
        return found;
    for (const QString &c : clippedTexts(window))
        found << name + QStringLiteral(": ") + c;
    return found;
}

} // namespace

class tst_EndToEndTeacher : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    QTemporaryDir m_files;
    QStringList m_clipped;
    int m_classNum = 0;
    int m_studentNum = 0;
    QStringList m_afterClass;

    // One column of rows of the served school database, "|" between values.
    QStringList rows(const QString &sql) const
    {
        QStringList out;
        const QString name = QStringLiteral("teacher_road_rows");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
            db.setDatabaseName(m_road.servedDatabase());
            db.setUserName(QStringLiteral("SYSDBA"));
            db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
            if (db.open()) {
                QSqlQuery q(db);
                if (!q.exec(sql))
                    out << QStringLiteral("error: ") + q.lastError().text();
                while (q.next()) {
                    QStringList values;
                    for (int i = 0; i < q.record().count(); ++i)
                        values << q.value(i).toString().trimmed();
                    out << values.join(QLatin1Char('|'));
                }
                db.close();
            } else {
                out << QStringLiteral("error: ") + db.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    }
    QString one(const QString &sql) const { return rows(sql).value(0); }

    TMainPages *pages() const { return m_road.window() ? m_road.window()->mainPages() : nullptr; }
    QWidget *currentPage() const { return pages() ? pages()->currentPage() : nullptr; }
    template <typename T> T *onPage(const char *name) const
    {
        QWidget *page = currentPage();
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    // Opens a tool-bar page with a click, keeps its picture and notes what it cuts off.
    bool visitPage(const QString &key)
    {
        if (!m_road.clickPageButton(QStringLiteral("toolbtn_") + key))
            return false;
        QWidget *window = m_road.window();
        TProgramRoad::waitForSteadySize(window);
        QTest::qWait(200);
        TProgramRoad::screenshot(window, QStringLiteral("t-page-") + key);
        m_clipped << clippedIn(window, key);
        return true;
    }

    bool clickSettingsEntry(const QString &text, QString &shown)
    {
        return TProgramRoad::clickMenuEntry(m_road.window()->findChild<QToolButton *>(QStringLiteral("toolbtn_settings")), text,
                              &shown);
    }

    // Logs out from the home page's menu and logs in again as login through
    // the login dialog; true once that user is the session's.
    bool logOutAndIn(const TDemoLogin &login, QString &error)
    {
        if (!leaveTo(QStringLiteral("student"))) {
            error = QStringLiteral("no home page");
            return false;
        }
        TModalDriver driver;
        bool filled = false;
        driver.add([&](QWidget *modal) {
            if (modal->metaObject()->className() != QByteArray("TfrmLogin"))
                return false;
            QTimer::singleShot(200, modal, [modal, login, &filled] {
                TProgramRoad::screenshot(modal, QStringLiteral("t-login-") + login.loginName);
                filled = TProgramRoad::fillLogin(modal, login.loginName, login.password);
                if (!filled) {
                    qWarning("the login dialog could not be filled in");
                    modal->close();
                }
            });
            return true;
        });
        // a student's first login shows the licence: read to the end, accepted
        driver.add([](QWidget *modal) {
            if (!modal->inherits("TLicenseViewer"))
                return false;
            QTimer::singleShot(300, modal, [modal] {
                TProgramRoad::screenshot(modal, QStringLiteral("t-licence"));
                for (QAbstractScrollArea *area : modal->findChildren<QAbstractScrollArea *>())
                    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                QTimer::singleShot(300, modal, [modal] {
                    auto *accept = modal->findChild<QCheckBox *>(QStringLiteral("acceptance"));
                    if (accept && !accept->isChecked())
                        TProgramRoad::click(accept);
                    if (!TProgramRoad::click(modal->findChild<QPushButton *>(QStringLiteral("btnClose"))))
                        qWarning("the licence could not be accepted");
                });
            });
            return true;
        });
        // what else a first login shows is kept and closed
        QStringList others;
        driver.add([&others](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal) || modal->inherits("TProgressForm"))
                return false;
            const QString name = QLatin1String(modal->metaObject()->className());
            others << name;
            QTimer::singleShot(500, modal, [modal, name] {
                TProgramRoad::screenshot(modal, QStringLiteral("t-login-form-") + name);
                modal->close();
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        QString shown;
        if (!TProgramRoad::clickMenuEntry(onPage<QToolButton>("btnMiscMenu"), QStringLiteral("Logout"), &shown)) {
            error = QStringLiteral("no Logout among ") + shown;
            return false;
        }
        const bool in = TProgramRoad::waitFor([&] {
            const auto user = m_road.window()->session().currentUser();
            return filled && user && user->LOGIN_NAME == login.loginName && !QApplication::activeModalWidget();
        }, 60000);
        if (!in)
            error = QStringLiteral("not logged in as ") + login.loginName + QLatin1Char(' ') + others.join(' ')
                    + driver.boxes.join('\n');
        else if (!others.isEmpty())
            qInfo("closed on the way in: %s", qPrintable(others.join(' ')));
        else if (!driver.boxes.isEmpty())
            error = driver.boxes.join(QLatin1Char('\n'));
        TProgramRoad::waitFor([] { return false; }, 500);
        return in && driver.boxes.isEmpty();
    }

    // The school's users, classes and the users' classes, one row each.
    QStringList schoolRows() const
    {
        return rows(QStringLiteral("select USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME from G_USER order by USER_NUM"))
               + rows(QStringLiteral("select CLASS_NUM, CLASS_NAME from G_CLASS order by CLASS_NUM"))
               + rows(QStringLiteral("select USER_NUM, CLASS_NUM from G_USER_CLASS order by USER_NUM, CLASS_NUM"));
    }
    // Every row of before still stands in now.
    static QStringList lost(const QStringList &before, const QStringList &now)
    {
        QStringList gone;
        for (const QString &r : before)
            if (!now.contains(r))
                gone << r;
        return gone;
    }

    // Clicks a row of a tree, list or table by its value.
    static bool clickTreeValue(TTreeWidget *tree, int value, int type = -1)
    {
        QTreeWidgetItem *item = tree ? tree->findItem(value, type) : nullptr;
        if (!item)
            return false;
        tree->scrollToItem(item);
        const QRect r = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(qMin(r.left() + 40, r.right()), r.center().y()));
        return tree->currentItem() == item;
    }
    static bool clickListText(QListWidget *list, const QString &text, bool onCheckBox = false)
    {
        for (int r = 0; list && r < list->count(); ++r) {
            QListWidgetItem *item = list->item(r);
            if (item->text().trimmed() != text)
                continue;
            list->scrollToItem(item);
            const QRect rect = list->visualItemRect(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              onCheckBox ? QPoint(rect.left() + 10, rect.center().y()) : rect.center());
            return true;
        }
        return false;
    }
    static bool clickTableText(QTableWidget *table, const QString &text, int column = 0)
    {
        for (int r = 0; table && r < table->rowCount(); ++r) {
            QTableWidgetItem *item = table->item(r, column);
            if (!item || !item->text().contains(text))
                continue;
            table->scrollToItem(item);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
            return true;
        }
        return false;
    }
    static void type(QWidget *edit, const QString &text)
    {
        TProgramRoad::click(edit);
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->selectAll();
        QTest::keyClicks(edit, text);
    }
    static bool chooseValue(QComboBox *combo, int value)
    {
        const int row = combo ? combo->findData(value) : -1;
        if (row < 0)
            return false;
        combo->setCurrentIndex(row);
        return true;
    }

    // Answers a course's or test's drills: the first answer of each question,
    // every result page and box with its default button, until the runner ends.
    int runDrills(TModalDriver &driver, int questions)
    {
        int answered = 0;
        int resultPages = 0;
        driver.add([&resultPages](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            ++resultPages;
            QTimer::singleShot(0, page, [page] { QTest::mouseClick(page->defaultButton(), Qt::LeftButton); });
            return true;
        });
        for (int i = 0; i < questions; ++i) {
            QWidget *form = nullptr;
            TProgramRoad::waitFor([&] {
                form = TProgramRoad::findVisible("TSIntComDrillForm");
                return form && !QApplication::activeModalWidget();
            }, 60000);
            if (!form)
                break;
            auto *buttons = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
            QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
            auto *answer = form->findChild<QRadioButton *>(QStringLiteral("answer1"));
            if (!submit || !answer)
                break;
            if (!TProgramRoad::waitFor([&] { return submit->isEnabled() && answer->isEnabled() && answer->isVisible()
                                                    && !QApplication::activeModalWidget(); }, 30000))
                break;
            if (i == 0)
                TProgramRoad::screenshot(form, QStringLiteral("t-student-drill"));
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
            QTest::mouseClick(submit, Qt::LeftButton);
            if (!TProgramRoad::waitFor([&] { return resultPages > i; }, 30000))
                break;
            ++answered;
        }
        return answered;
    }

    // Leaves the current page (its canLeave saves it) by opening another.
    bool leaveTo(const QString &key) { return m_road.clickPageButton(QStringLiteral("toolbtn_") + key); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
    }

    // Every page of the tool bar and every form of the Settings menu.
    void everyPageAndForm()
    {
        QString error;
        QVERIFY2(m_road.startProgram(m_road.teacher(), error), qPrintable(error));
        for (const char *key : {"people", "message", "syllabus", "tests", "courses", "reports", "library",
                                "notation", "practise", "student"})
            QVERIFY2(visitPage(QLatin1String(key)), key);
        TModalDriver driver;
        QStringList forms;
        driver.add([&](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal) || modal->inherits("TProgressForm"))
                return false;
            const QString name = QLatin1String(modal->metaObject()->className());
            forms << name;
            QTimer::singleShot(600, modal, [this, modal, name] {
                TProgramRoad::waitForSteadySize(modal);
                TProgramRoad::screenshot(modal, QStringLiteral("t-form-") + name);
                m_clipped << clippedIn(modal, name);
                modal->close();
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        // the demo teacher teaches without administering the school
        for (const char *entry : {"Sound", "Microphone", "Check for update", "Change your details", "About"}) {
            const int before = forms.size() + driver.boxes.size();
            QString shown;
            QVERIFY2(clickSettingsEntry(QLatin1String(entry), shown),
                     qPrintable(QLatin1String(entry) + QStringLiteral(" among ") + shown));
            // settings open as windows beside the main one, the rest as modal forms
            QWidget *form = nullptr;
            QVERIFY2(TProgramRoad::waitFor([&] {
                form = TProgramRoad::findVisible("TAdminForm");
                return (form || forms.size() + driver.boxes.size() > before) && !QApplication::activeModalWidget();
            }, 30000), qPrintable(QLatin1String(entry) + QStringLiteral(": ") + driver.boxes.join('\n')));
            if (form) {
                TProgramRoad::waitForSteadySize(form);
                TProgramRoad::screenshot(form, QStringLiteral("t-form-") + QLatin1String(entry));
                m_clipped << clippedIn(form, QLatin1String(entry));
                form->close();
                QVERIFY(TProgramRoad::waitFor([] { return !TProgramRoad::findVisible("TAdminForm"); }, 10000));
                forms << QLatin1String(entry);
            }
        }
        // the update check answers with a box of its own; nothing else does
        QVERIFY2(driver.boxes.filter(QStringLiteral("missing")).isEmpty(), qPrintable(driver.boxes.join('\n')));
        QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
        for (const char *form : {"TfrmChangeDetails", "TfrmAbout"})
            QVERIFY2(forms.join(' ').contains(QLatin1String(form)), qPrintable(forms.join(' ')));
    }

    // A class and a student in it, made on the People page with clicks and
    // typing, and saved by leaving the page.
    void classAndStudent()
    {
        const QStringList before = schoolRows();
        QVERIFY2(before.filter(QStringLiteral("error")).isEmpty(), qPrintable(before.join('\n')));
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnNewClass")));
        auto *className = onPage<QLineEdit>("class_name");
        QVERIFY(className);
        const bool added = TProgramRoad::waitFor([&] {
            auto *list = onPage<QTableWidget>("classList");
            return list && list->currentItem() && list->currentItem()->text().contains(QStringLiteral("NEW CLASS"))
                   && !QApplication::activeModalWidget();
        }, 20000);
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-new-class"));
        QVERIFY2(added, qPrintable(driver.boxes.join('\n')));
        type(className, kClass);

        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnNewUser")));
        auto *login = onPage<QLineEdit>("leLoginName");
        QVERIFY(login);
        QVERIFY2(TProgramRoad::waitFor([&] {
            auto *users = onPage<QTableWidget>("userList");
            return users && users->currentItem() && users->currentItem()->text().contains(QStringLiteral("NEW USER"))
                   && !QApplication::activeModalWidget();
        }, 30000), qPrintable(driver.boxes.join('\n')));
        type(login, kStudentLogin);
        type(onPage<QLineEdit>("leFirstName"), QStringLiteral("Alex"));
        type(onPage<QLineEdit>("leLastName"), QStringLiteral("Moreau"));
        type(onPage<QLineEdit>("lePassword"), kStudentPassword);
        type(onPage<QLineEdit>("lePassword2"), kStudentPassword);
        // the teacher gives the password the student keeps
        auto *mustChange = onPage<QCheckBox>("mustChangePassword");
        QVERIFY(mustChange);
        if (mustChange->isChecked())
            QVERIFY(TProgramRoad::click(mustChange, QPoint(8, mustChange->height() / 2)));
        QVERIFY(!mustChange->isChecked());
        TProgramRoad::waitForSteadySize(m_road.window());
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-new-student"));
        const QString first = onPage<QLineEdit>("leFirstName")->text();
        const QString last = onPage<QLineEdit>("leLastName")->text();
        QVERIFY(leaveTo(QStringLiteral("courses")));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));

        const QStringList now = schoolRows();
        QVERIFY2(lost(before, now).isEmpty(), qPrintable(lost(before, now).join('\n')));
        m_classNum = one(QStringLiteral("select CLASS_NUM from G_CLASS where CLASS_NAME = '%1'").arg(kClass)).toInt();
        QVERIFY2(m_classNum > 0, qPrintable(now.join('\n')));
        const QString student = one(QStringLiteral("select USER_NUM, FIRST_NAME, LAST_NAME from G_USER "
                                                   "where LOGIN_NAME = '%1'").arg(kStudentLogin));
        m_studentNum = student.section(QLatin1Char('|'), 0, 0).toInt();
        QVERIFY2(m_studentNum > 0, qPrintable(now.join('\n')));
        QCOMPARE(student.section(QLatin1Char('|'), 1), first + QLatin1Char('|') + last);
        QCOMPARE(one(QStringLiteral("select count(*) from G_USER_CLASS where USER_NUM = %1 and CLASS_NUM = %2")
                         .arg(m_studentNum).arg(m_classNum)),
                 QStringLiteral("1"));
        m_afterClass = now;
    }

    // The student logs in and out in the same run; the teacher logs in again,
    // saves the People page, and the class, the student and the link stand.
    void studentInAndOutTeacherAgain()
    {
        QVERIFY(m_classNum > 0);
        TDemoLogin student;
        student.loginName = kStudentLogin;
        student.password = kStudentPassword;
        QString error;
        QVERIFY2(logOutAndIn(student, error), qPrintable(error));
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-student-home"));
        QVERIFY2(logOutAndIn(m_road.teacher(), error), qPrintable(error));

        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(leaveTo(QStringLiteral("people")));
        auto *classList = onPage<QTableWidget>("classList");
        QVERIFY(classList);
        QVERIFY2(clickTableText(classList, kClass), "the class is not listed");
        QVERIFY(leaveTo(QStringLiteral("courses")));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
        const QStringList now = schoolRows();
        QVERIFY2(lost(m_afterClass, now).isEmpty(), qPrintable(lost(m_afterClass, now).join('\n')));

        // and after a restart
        m_road.stopProgram();
        QVERIFY2(m_road.startProgram(m_road.teacher(), error), qPrintable(error));
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY2(clickTableText(onPage<QTableWidget>("classList"), kClass), "the class is gone after a restart");
        QVERIFY2(lost(m_afterClass, schoolRows()).isEmpty(), "rows lost after a restart");
    }
};

SELVANE_ROAD_TEST_MAIN(tst_EndToEndTeacher)
#include "tst_endtoend_teacher.moc"
