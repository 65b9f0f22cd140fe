// The road a teacher takes through the running program, against the stand-in
// school: every administration page and form opened, kept as a picture and
// checked for cut-off texts; a class, a student, a course of two drills and a
// test made; the student takes them; the teacher finds the results, exports
// two reports to PDF, copies, exports and imports a syllabus and clears the
// student's results of the course. The school's rows are checked after each
// step: nothing lost, nothing renamed. SELVANE_ROAD_GROUP runs one group of
// the steps on a school of its own (pages, people, results, syllabus,
// options, language, and levels1 to levels4: a new level on every topic's
// editor), so that the groups run side by side; without it the whole road
// runs but the level groups.
#include "tests/app/programroad.h"

#include "admin/adminpage.h"
#include "app/mainpages.h"
#include "app/mainpagestudenthome.h"
#include "app/mainwindow.h"
#include "app/programrun.h"
#include "courses/editors/courseentriespage.h"
#include "drills/drill.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "leveleditors/leveleditform.h"
#include "leveleditors/leveleditor.h"
#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "reports/adminreportspage.h"
#include "reports/reportengine.h"
#include "reports/reportpreviewwindow.h"
#include "runners/base/resultpage.h"
#include "session/appsession.h"
#include "tests/support/clippedtexts.h"
#include "service/cloudserver.h"
#include "theory/chord.h"
#include "topics/intervals/sintcomdrill.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/dialogs/inputlist.h"
#include "widgets/listwidget.h"
#include "widgets/namedefaulteditor.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QTabBar>
#include <QTabWidget>
#include <QAbstractSpinBox>
#include <QListWidget>
#include <QPointer>
#include <QImage>
#include <QAbstractSlider>
#include <QComboBox>
#include <QtTest>

#include <csignal>
#include <functional>

namespace {

const QString kClass = QStringLiteral("Aural Group A");
const QString kStudentLogin = QStringLiteral("ALEX");
const QString kStudentPassword = QStringLiteral("TUNE-4821-EAR");
const QString kCourse = QStringLiteral("Aural Group A - Intervals");
const QString kTest = QStringLiteral("Aural Group A - Interval test");
const QString kSyllabus = QStringLiteral("Aural Group A Syllabus");

// Two bars at 240 quarters a minute: a piano whose first voice ties into the second and whose
// second bar ends in a triplet left unfinished, and drums written in the bass clef.
const QByteArray kRoadMusicXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="4.0">
  <part-list>
    <score-part id="P1"><part-name>Piano</part-name></score-part>
    <score-part id="P2"><part-name>Drums</part-name>
      <score-instrument id="P2-I36"><instrument-name>Bass Drum</instrument-name></score-instrument>
      <score-instrument id="P2-I39"><instrument-name>Snare Drum</instrument-name></score-instrument>
      <midi-instrument id="P2-I36"><midi-channel>10</midi-channel><midi-program>1</midi-program><midi-unpitched>37</midi-unpitched></midi-instrument>
      <midi-instrument id="P2-I39"><midi-channel>10</midi-channel><midi-program>1</midi-program><midi-unpitched>39</midi-unpitched></midi-instrument>
    </score-part>
  </part-list>
  <part id="P1">
    <measure number="1">
      <attributes><divisions>6</divisions><key><fifths>0</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>
      <direction><direction-type><metronome><beat-unit>quarter</beat-unit><per-minute>240</per-minute></metronome></direction-type></direction>
      <note><pitch><step>E</step><octave>5</octave></pitch><duration>12</duration><tie type="start"/><voice>1</voice><type>half</type></note>
      <note><pitch><step>G</step><octave>5</octave></pitch><duration>12</duration><voice>1</voice><type>half</type></note>
      <backup><duration>24</duration></backup>
      <note><pitch><step>C</step><octave>5</octave></pitch><duration>12</duration><voice>2</voice><type>half</type></note>
      <note><pitch><step>E</step><octave>5</octave></pitch><duration>12</duration><tie type="stop"/><voice>2</voice><type>half</type></note>
    </measure>
    <measure number="2">
      <note><pitch><step>C</step><octave>5</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>D</step><octave>5</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>F</step><octave>5</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>A</step><octave>5</octave></pitch><duration>2</duration><voice>1</voice><type>eighth</type>
        <time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification><notations><tuplet type="start"/></notations></note>
      <note><pitch><step>B</step><octave>5</octave></pitch><duration>2</duration><voice>1</voice><type>eighth</type>
        <time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification></note>
    </measure>
    <measure number="3">
      <note><pitch><step>C</step><octave>6</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>B</step><octave>5</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>A</step><octave>5</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>G</step><octave>5</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
      <note><pitch><step>F</step><octave>5</octave></pitch><duration>6</duration><voice>1</voice><type>quarter</type></note>
    </measure>
  </part>
  <part id="P2">
    <measure number="1">
      <attributes><divisions>6</divisions><key><fifths>0</fifths></key><time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>F</sign><line>4</line></clef></attributes>
      <note><unpitched><display-step>A</display-step><display-octave>2</display-octave></unpitched><duration>12</duration><instrument id="P2-I36"/><voice>1</voice><type>half</type></note>
      <note><unpitched><display-step>E</display-step><display-octave>3</display-octave></unpitched><duration>12</duration><instrument id="P2-I39"/><voice>1</voice><type>half</type></note>
    </measure>
    <measure number="2">
      <note><unpitched><display-step>A</display-step><display-octave>2</display-octave></unpitched><duration>12</duration><instrument id="P2-I36"/><voice>1</voice><type>half</type></note>
      <note><unpitched><display-step>E</display-step><display-octave>3</display-octave></unpitched><duration>12</duration><instrument id="P2-I39"/><voice>1</voice><type>half</type></note>
    </measure>
    <measure number="3">
      <note><unpitched><display-step>A</display-step><display-octave>2</display-octave></unpitched><duration>12</duration><instrument id="P2-I36"/><voice>1</voice><type>half</type></note>
      <note><unpitched><display-step>E</display-step><display-octave>3</display-octave></unpitched><duration>12</duration><instrument id="P2-I39"/><voice>1</voice><type>half</type></note>
    </measure>
  </part>
</score-partwise>
)";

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
    // the last login's licence, and the page buttons shown behind it
    bool m_licenceSeen = false;
    QStringList m_buttonsBehindLicence;
    int m_classNum = 0;
    int m_studentNum = 0;
    QStringList m_afterClass;
    int m_courseNum = 0;
    int m_testNum = 0;
    QStringList m_kept;

    // The rows of each select on the served school database, "|" between
    // values, read through one attachment.
    QList<QStringList> rowsOfEach(const QStringList &sqls) const
    {
        QList<QStringList> out;
        const QString name = QStringLiteral("teacher_road_rows");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
            db.setDatabaseName(m_road.servedDatabase());
            db.setUserName(QStringLiteral("SYSDBA"));
            db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
            const bool open = db.open();
            for (const QString &sql : sqls) {
                QStringList found;
                QSqlQuery q(db);
                if (!open)
                    found << QStringLiteral("error: ") + db.lastError().text();
                else if (!q.exec(sql))
                    found << QStringLiteral("error: ") + q.lastError().text();
                while (q.next()) {
                    QStringList values;
                    for (int i = 0; i < q.record().count(); ++i)
                        values << q.value(i).toString().trimmed();
                    found << values.join(QLatin1Char('|'));
                }
                out << found;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    }
    QStringList rows(const QString &sql) const { return rowsOfEach({sql}).value(0); }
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

    // The page buttons of the main window's tool bar a person sees.
    QStringList visiblePageButtons() const
    {
        QStringList names;
        for (QToolButton *b : m_road.window()->findChildren<QToolButton *>())
            if (b->objectName().startsWith(QLatin1String("toolbtn_")) && b->isVisible())
                names << b->objectName();
        return names;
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
        m_buttonsBehindLicence.clear();
        m_licenceSeen = false;
        driver.add([this](QWidget *modal) {
            if (!modal->inherits("TLicenseViewer"))
                return false;
            // what the main window shows behind it
            m_licenceSeen = true;
            m_buttonsBehindLicence = visiblePageButtons();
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
        if (!in) {
            const auto user = m_road.window()->session().currentUser();
            QWidget *modal = QApplication::activeModalWidget();
            error = QStringLiteral("not logged in as %1 (filled %2, user %3, modal %4, visible %5) ")
                        .arg(login.loginName)
                        .arg(filled)
                        .arg(user ? user->LOGIN_NAME : QStringLiteral("none"))
                        .arg(modal ? QLatin1String(modal->metaObject()->className()) : QStringLiteral("none"))
                        .arg(TProgramRoad::findVisible("TfrmLogin") ? QStringLiteral("login") : QStringLiteral("no login"))
                    + others.join(' ') + driver.boxes.join('\n');
            TProgramRoad::screenshotScreen(QStringLiteral("t-login-failed-") + login.loginName);
        }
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
    // (the reports page's user tree: type 7 the classes, 8 the users; its course and test trees: 4 and 5)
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

    // Leaves the current page (its canLeave saves it) by opening another.
    bool leaveTo(const QString &key) { return m_road.clickPageButton(QStringLiteral("toolbtn_") + key); }

    // Whether this run takes the step: SELVANE_ROAD_GROUP names one group
    // of steps (each run on a school of its own); without it every step runs.
    static bool inGroup(std::initializer_list<const char *> groups)
    {
        const QString group = qEnvironmentVariable("SELVANE_ROAD_GROUP");
        if (group.isEmpty())
            return true;
        for (const char *g : groups)
            if (group == QLatin1String(g))
                return true;
        return false;
    }
    // The teacher's program, started when no step has started it yet.
    bool teacherIn(QString &error)
    {
        if (m_road.window())
            return true;
        if (!m_road.startProgram(m_road.teacher(), error))
            return false;
        // the demo school is a set-up installation
        if (m_road.wizardShown()) {
            error = QStringLiteral("the first start showed the set-up wizard");
            return false;
        }
        return true;
    }

    // The school's courses and tests, their classes and entries, one row each.
    QStringList courseRows() const
    {
        return rows(QStringLiteral("select COURSE_NUM, COURSE_TYPE, COURSE_NAME from G_COURSE order by COURSE_NUM"))
               + rows(QStringLiteral("select COURSE_NUM, CLASS_NUM from G_COURSE_CLASS order by COURSE_NUM, CLASS_NUM"))
               + rows(QStringLiteral("select e.COURSE_NUM, e.ENTRY_NUM, e.ENTRY_TYPE, e.ENTRY_TITLE, d.QUESTIONS, "
                                     "d.LEVEL_DEF_NUM from G_COURSE_ENTRY e left join G_COURSE_ENTRY_DRILL d on "
                                     "d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM "
                                     "order by e.COURSE_NUM, e.ENTRY_NUM"));
    }
    // The student's course and test results: course, test, entry, attempted, correct.
    QStringList resultRows(int courseOrTest = 0) const
    {
        QString sql = QStringLiteral("select coalesce(cu.COURSE_NUM, 0), coalesce(cu.TEST_NUM, 0), r.ENTRY_NUM, "
                                     "r.DRILL_ATTEMPTED, r.DRILL_CORRECT from G_COURSE_RESULT r join G_COURSE_USER cu "
                                     "on cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.USER_NUM = %1")
                          .arg(m_studentNum);
        if (courseOrTest > 0)
            sql += QStringLiteral(" and (cu.COURSE_NUM = %1 or cu.TEST_NUM = %1)").arg(courseOrTest);
        return rows(sql + QStringLiteral(" order by 1, 2, 3, r.COURSE_ATTEMPT_NUM"));
    }
    // Every row the teacher's steps keep: people, classes, courses and results.
    QStringList keptRows() const { return schoolRows() + courseRows() + resultRows(); }

    // Opens a combo box's list with a click and clicks the row of value.
    static bool pickComboValue(QComboBox *combo, int value)
    {
        const int row = combo ? combo->findData(value) : -1;
        if (row < 0 || !TProgramRoad::click(combo))
            return false;
        QAbstractItemView *view = combo->view();
        if (!TProgramRoad::waitFor([view] { return view->isVisible(); }, 3000))
            return false;
        // a release too soon after the list opens is taken for the opening click
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        return TProgramRoad::waitFor([view] { return !view->isVisible(); }, 3000) && combo->currentIndex() == row;
    }
    // Selects a spin box's text with a click and types the value.
    static bool typeValue(QSpinBox *spin, int value)
    {
        auto *edit = spin ? spin->findChild<QLineEdit *>() : nullptr;
        if (!edit || !TProgramRoad::click(edit))
            return false;
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::number(value));
        QTest::keyClick(edit, Qt::Key_Tab);
        return spin->value() == value;
    }
    // Answers the file dialogs the driver meets: the next path is typed into
    // the name box and the dialog's Save or Open button clicked.
    static void answerFileDialogs(TModalDriver &driver, QStringList *paths, QStringList *asked)
    {
        driver.add([paths, asked](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            const QString path = paths->isEmpty() ? QString() : paths->takeFirst();
            *asked << dialog->windowTitle();
            QTimer::singleShot(300, dialog, [dialog, path] {
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                if (path.isEmpty() || !name || !buttons) {
                    dialog->reject();
                    return;
                }
                type(name, path);
                QAbstractButton *accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                              ? QDialogButtonBox::Save
                                                              : QDialogButtonBox::Open);
                if (!TProgramRoad::click(accept))
                    dialog->reject();
            });
            return true;
        });
    }

    // Opens a combo box's list with a click and clicks the row whose data is data.
    static bool pickComboData(QComboBox *combo, const QString &data)
    {
        const int row = combo ? combo->findData(data) : -1;
        if (row < 0 || !TProgramRoad::click(combo))
            return false;
        QAbstractItemView *view = combo->view();
        if (!TProgramRoad::waitFor([view] { return view->isVisible(); }, 3000))
            return false;
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        return TProgramRoad::waitFor([combo, row] { return combo->currentIndex() == row; }, 3000);
    }
    // Clicks the row of a value list by its value.
    static bool clickListValue(TListWidget *list, int value)
    {
        const int row = list ? list->rowOfValue(value) : -1;
        if (row < 0)
            return false;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
        return list->currentRow() == row;
    }
    // The enabled chord symbols of drill options in the served database, "symbol|enabled".
    QStringList chordSymbolRows(const QString &optionsNumSql) const
    {
        return rows(QStringLiteral("select SYMBOL_NUM, ENABLED from G_DRILL_CHORD_SYMBOL where DRILL_OPTIONS_NUM = (%1) "
                                   "order by SYMBOL_NUM").arg(optionsNumSql));
    }
    // The options form of the current course opened with the gear of its
    // details; act looks at it and changes what it wants, then it is closed
    // with its title bar's close button. The boxes met on the way.
    QStringList courseOptions(const std::function<void(QWidget *)> &act, QString &error)
    {
        TModalDriver driver;
        bool done = false;
        driver.add([&](QWidget *modal) {
            if (!modal->inherits("TCourseSyllabusOptions"))
                return false;
            QTimer::singleShot(500, modal, [&, modal] {
                TProgramRoad::waitForSteadySize(modal);
                act(modal);
                modal->close();
                done = true;
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        if (!TProgramRoad::click(onPage<QToolButton>("btnSettingsCourse"))) {
            error = QStringLiteral("no gear to click");
            return driver.boxes;
        }
        if (!TProgramRoad::waitFor([&] { return done && !QApplication::activeModalWidget(); }, 30000)) {
            QWidget *modal = QApplication::activeModalWidget();
            error = QStringLiteral("the options form stays (%1): ")
                        .arg(modal ? QLatin1String(modal->metaObject()->className()) : QStringLiteral("none"))
                    + driver.boxes.join('\n');
            TProgramRoad::screenshotScreen(QStringLiteral("t-course-options-failed"));
        }
        return driver.boxes;
    }
    // The teacher becomes the school's administrator (access level 2) and
    // logs in as such.
    bool teacherAsAdministrator(QString &error)
    {
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 2 where USER_NUM = %1")
                               .arg(TDemoSchool::TeacherNum));
        if (!m_road.window())
            return m_road.startProgram(m_road.teacher(), error);
        return logOutAndIn(m_road.teacher(), error);
    }
    // Settings, Language: the language chosen in the form's list and the form closed.
    bool chooseLanguage(const QString &code, QString &error)
    {
        QString shown;
        if (!clickSettingsEntry(QStringLiteral("Language"), shown)
            && !clickSettingsEntry(QStringLiteral("Langue"), shown)) {
            error = QStringLiteral("no Language among ") + shown;
            return false;
        }
        QWidget *form = nullptr;
        if (!TProgramRoad::waitFor([&form] { return (form = TProgramRoad::findVisible("TfrmAdminLanguage")); }, 10000)) {
            error = QStringLiteral("no language form");
            return false;
        }
        TProgramRoad::waitForSteadySize(form);
        if (!pickComboData(form->findChild<QComboBox *>(QStringLiteral("comboLanguage")), code)) {
            error = QStringLiteral("no ") + code + QStringLiteral(" to choose");
            return false;
        }
        TProgramRoad::screenshot(form, QStringLiteral("t-language-") + code);
        form->close();
        if (!TProgramRoad::waitFor([&] { return !TProgramRoad::findVisible("TfrmAdminLanguage")
                                               && pages()->navigationEnabled(); }, 10000)) {
            error = QStringLiteral("the language form stays");
            return false;
        }
        return true;
    }

    // The school's own syllabus the level steps work in: a copy of the
    // complete syllabus, made once with the Syllabus page's copy button.
    int m_ownSyllabus = 0;
    bool ownSyllabus(QString &error)
    {
        if (m_ownSyllabus > 0)
            return leaveTo(QStringLiteral("syllabus")) && clickListValue(onPage<TListWidget>("syllabusList"), m_ownSyllabus);
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        if (!leaveTo(QStringLiteral("syllabus")) || !clickListValue(onPage<TListWidget>("syllabusList"), 15)) {
            error = QStringLiteral("no complete syllabus to copy");
            return false;
        }
        const QStringList before = rows(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS"));
        if (!TProgramRoad::click(onPage<QToolButton>("btnCopySyllabus"))) {
            error = QStringLiteral("no copy button");
            return false;
        }
        TProgramRoad::waitFor([&] {
            for (const QString &n : rows(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS")))
                if (!before.contains(n))
                    m_ownSyllabus = n.toInt();
            return m_ownSyllabus > 0 && !QApplication::activeModalWidget() && onPage<TListWidget>("syllabusList")->currentValue() == m_ownSyllabus;
        }, 60000);
        if (m_ownSyllabus <= 0 || !driver.boxes.filter(QStringLiteral("Unable")).isEmpty()) {
            error = QStringLiteral("no copy: ") + driver.boxes.join('\n');
            return false;
        }
        // the copy keeps its source's name: the teacher gives it one of its own
        type(onPage<QLineEdit>("edtSyllabusName"), QStringLiteral("Levels of our own"));
        return true;
    }

    // The level rows of a level in the served database: its topic's row and
    // the rows of every level sub-table that holds it.
    QStringList m_levelTables;
    QStringList levelRows(const QString &topicTable, int levelDefNum)
    {
        if (m_levelTables.isEmpty())
            m_levelTables = rows(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATION_FIELDS where "
                                                "RDB$FIELD_NAME = 'LEVEL_DEF_NUM' and RDB$RELATION_NAME starting with 'L_' "
                                                "order by 1"));
        QStringList tables;
        QStringList selects;
        for (const QString &table : QStringList(topicTable) + m_levelTables) {
            if (table.isEmpty())
                continue;
            tables << table;
            selects << QStringLiteral("select * from %1 where LEVEL_DEF_NUM = %2 order by 1, 2, 3").arg(table).arg(levelDefNum);
        }
        const QList<QStringList> read = rowsOfEach(selects);
        QStringList out;
        for (int i = 0; i < tables.size(); ++i)
            for (const QString &r : read.value(i))
                out << tables.at(i) + QLatin1Char(':') + r;
        return out;
    }

    // What the level editor shows: each input's name and value, in every tab.
    static QStringList editorState(QWidget *form)
    {
        QStringList out;
        auto *editor = form->findChild<QTabWidget *>();
        if (!editor)
            return out;
        for (int t = 0; t < editor->count(); ++t) {
            QWidget *page = editor->widget(t);
            for (QWidget *w : page->findChildren<QWidget *>()) {
                // what the teacher sees: no hidden rows, no scroll positions
                if (!w->isVisibleTo(page) || qobject_cast<QScrollBar *>(w))
                    continue;
                QString value;
                if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
                    value = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
                else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
                    value = s->text();
                else if (auto *c = qobject_cast<QComboBox *>(w))
                    value = c->currentText();
                else if (auto *l = qobject_cast<QLineEdit *>(w); l && !qobject_cast<QAbstractSpinBox *>(l->parentWidget())
                                                                && !qobject_cast<QComboBox *>(l->parentWidget()))
                    value = l->text();
                else if (auto *sl = qobject_cast<QAbstractSlider *>(w); sl && !qobject_cast<QAbstractScrollArea *>(sl->parentWidget()))
                    value = QString::number(sl->value());
                else if (auto *list = qobject_cast<QListWidget *>(w)) {
                    for (int r = 0; r < list->count(); ++r)
                        if (list->item(r)->checkState() != Qt::Unchecked)
                            value += QString::number(r) + QLatin1Char(',');
                }
                else
                    continue;
                out << QStringLiteral("%1/%2=%3").arg(t).arg(w->objectName(), value);
            }
        }
        return out;
    }

    // Changes the first input of a tab that takes a change, with the mouse
    // and keys, as a teacher does who then looks whether the editor would
    // keep the level (its check): a change it would refuse is taken back and
    // the next input tried. Its name, or empty when none did.
    static QString changeFirstInput(TLevelEditForm *form, QWidget *page)
    {
        QList<QWidget *> inputs;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            const bool checkable = qobject_cast<QAbstractButton *>(w) && static_cast<QAbstractButton *>(w)->isCheckable();
            if (checkable || qobject_cast<QSpinBox *>(w) || qobject_cast<QComboBox *>(w))
                inputs << w;
        }
        // in reading order, as a person meets them; a box to tick first, as a
        // choice added keeps a level valid where one taken away may not
        auto rank = [](QWidget *w) {
            auto *box = qobject_cast<QCheckBox *>(w);
            return box && !box->isChecked() ? 0 : qobject_cast<QRadioButton *>(w) ? 2 : 1;
        };
        std::sort(inputs.begin(), inputs.end(), [page, rank](QWidget *a, QWidget *b) {
            if (rank(a) != rank(b))
                return rank(a) < rank(b);
            const QPoint pa = a->mapTo(page, QPoint(0, 0)), pb = b->mapTo(page, QPoint(0, 0));
            return pa.x() / 40 != pb.x() / 40 ? pa.x() < pb.x() : pa.y() < pb.y();
        });
        auto kept = [form] {
            TTopicLevel *level = form->drill() ? form->drill()->currentTopicLevel() : nullptr;
            if (!level || !form->editor())
                return false;
            form->editor()->writeLevel();
            return level->validationText(false).isEmpty();
        };
        for (QWidget *w : inputs) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            std::function<void()> back;
            if (auto *radio = qobject_cast<QRadioButton *>(w)) {
                if (radio->isChecked())
                    continue;
                QRadioButton *was = nullptr;
                for (QRadioButton *r : radio->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
                    if (r->isChecked())
                        was = r;
                if (!TProgramRoad::click(radio, QPoint(8, radio->height() / 2)) || !radio->isChecked())
                    continue;
                back = [was] { if (was) TProgramRoad::click(was, QPoint(8, was->height() / 2)); };
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                const bool was = button->isChecked();
                const QPoint at = qobject_cast<QCheckBox *>(button) ? QPoint(8, button->height() / 2) : QPoint(-1, -1);
                if (!TProgramRoad::click(button, at) || button->isChecked() == was)
                    continue;
                back = [button, at] { TProgramRoad::click(button, at); };
            } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
                const int was = spin->value();
                const int to = was < spin->maximum() ? was + 1 : was - 1;
                if (!typeValue(spin, to))
                    continue;
                back = [spin, was] { typeValue(spin, was); };
            } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
                if (combo->count() < 2)
                    continue;
                const int was = combo->currentIndex();
                const int to = was == combo->count() - 1 ? 0 : was + 1;
                if (!pickComboRow(combo, to))
                    continue;
                back = [combo, was] { if (was >= 0) pickComboRow(combo, was); };
            } else {
                continue;
            }
            if (kept())
                return w->objectName();
            back();
        }
        return QString();
    }
    static bool pickComboRow(QComboBox *combo, int row)
    {
        if (!TProgramRoad::click(combo))
            return false;
        QAbstractItemView *view = combo->view();
        if (!TProgramRoad::waitFor([view] { return view->isVisible(); }, 3000))
            return false;
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        return TProgramRoad::waitFor([view] { return !view->isVisible(); }, 3000) && combo->currentIndex() == row;
    }

    // Opens the shown level's editor with the Edit Level button.
    QWidget *openLevelEditor()
    {
        QToolButton *edit = onPage<QToolButton>("btnEditLevel");
        if (!edit || !TProgramRoad::click(edit, QPoint(8, edit->height() / 2)))
            return nullptr;
        QWidget *form = nullptr;
        TProgramRoad::waitFor([&] { return (form = TProgramRoad::findVisible("TLevelEditForm")) && !QApplication::activeModalWidget(); },
                              30000);
        if (form)
            TProgramRoad::waitForSteadySize(form);
        return form;
    }
    // Closes it as with its title bar's close button; false while it stays.
    static bool closeLevelEditor(QWidget *form)
    {
        QPointer<QWidget> f(form);
        f->close();
        return TProgramRoad::waitFor([&] { return (!f || !f->isVisible()) && !QApplication::activeModalWidget(); }, 30000);
    }
    // Whether a shown tab's label is drawn cut: its letters reach the tab's sides.
    static bool tabLabelCut(QTabBar *bar, int index)
    {
        const QImage image = bar->grab(bar->tabRect(index)).toImage();
        const QRgb ground = image.pixel(image.width() / 2, 3);
        int left = image.width(), right = -1;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (qGray(image.pixel(x, y)) < qGray(ground) - 80) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        return right > left && (left < 5 || right > image.width() - 6);
    }

    // The topics of one level group: every topic with levels of its own,
    // in number order, dealt to four groups.
    QList<int> levelTopics(int group) const
    {
        QList<int> all;
        for (const auto &t : m_road.window()->session().topicManager()->registeredTopics)
            if (!t->customTopic && !t->topicCode.isEmpty() && t->topicCode.startsWith(QLatin1String("S_")))
                all << t->topicNum;
        std::sort(all.begin(), all.end());
        QList<int> mine;
        for (int i = 0; i < all.size(); ++i)
            if (i % 4 == group)
                mine << all.at(i);
        return mine;
    }

    // The box that offers to close the level editor without saving.
    static bool isDiscardQuestion(QWidget *modal)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        return box && box->button(QMessageBox::Yes) && box->button(QMessageBox::Yes)->text() == QStringLiteral("Discard changes");
    }

    // A new level on each topic's level editor: made with the Levels "+",
    // left untouched, then every tab's first input changed, saved by closing,
    // reopened: the editor shows what it was left with, and the served
    // database holds it. On Interval Comparison a change the check refuses
    // is left by discarding it.
    void newLevelsOfGroup(int group)
    {
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        QVERIFY2(ownSyllabus(error), qPrintable(error));
        QStringList failures;
        for (int topic : levelTopics(group)) {
            const auto registered = m_road.window()->session().topicManager()->findTopic(topic);
            const QString name = QStringLiteral("%1 %2").arg(topic).arg(registered->topicCode);
            const QString table = registered->databaseName;
            TModalDriver driver;
            // what a teacher answers to the question whether to close without saving
            bool discard = false;
            QStringList discardAsked;
            driver.add([&](QWidget *modal) {
                if (!isDiscardQuestion(modal))
                    return false;
                auto *box = static_cast<QMessageBox *>(modal);
                discardAsked << box->text();
                QAbstractButton *answer = box->button(discard ? QMessageBox::Yes : QMessageBox::No);
                TProgramRoad::clickSoon(answer);
                return true;
            });
            driver.pressDefaultOfBoxes();
            if (!clickListValue(onPage<TListWidget>("topicList"), topic)) {
                failures << name + QStringLiteral(": not listed");
                continue;
            }
            auto *levels = onPage<TListWidget>("levelList");
            const int count = levels->count();
            if (!TProgramRoad::click(onPage<QToolButton>("btnInsertLevel"))
                || !TProgramRoad::waitFor([&] { return levels->count() == count + 1 && !QApplication::activeModalWidget(); }, 20000)) {
                failures << name + QStringLiteral(": no new level ") + driver.boxes.join(' ');
                continue;
            }
            const int level = levels->currentValue();
            if (level < 1000000 || levels->currentRow() != levels->count() - 1) {
                failures << name + QStringLiteral(": the new level is not the one shown");
                continue;
            }
            // the new level, as made: stored whole, and the editor lets it go untouched
            auto *form = qobject_cast<TLevelEditForm *>(openLevelEditor());
            if (!form) {
                failures << name + QStringLiteral(": no editor ") + driver.boxes.join(' ');
                continue;
            }
            if (one(QStringLiteral("select TOPIC_NUM from G_LEVEL where LEVEL_DEF_NUM = %1").arg(level)) != QString::number(topic)
                || (!table.isEmpty()
                    && one(QStringLiteral("select count(*) from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(level)) != QStringLiteral("1")))
                failures << name + QStringLiteral(": the new level %1 is not stored with its topic's row").arg(level);
            const QStringList shownFirst = editorState(form);
            // refused, it is left without saving
            discard = true;
            const bool left = closeLevelEditor(form);
            discard = false;
            if (!left || !driver.boxes.isEmpty()) {
                failures << name + QStringLiteral(": the new level is refused as made: ") + driver.boxes.join(' ');
                if (!left)
                    break;
                continue;
            }
            // as the editor writes what it shows (supplied settings it cannot
            // show are written as it shows them)
            const QStringList made = levelRows(table, level);

            form = qobject_cast<TLevelEditForm *>(openLevelEditor());
            if (!form) {
                failures << name + QStringLiteral(": no editor the second time ") + driver.boxes.join(' ');
                continue;
            }
            if (editorState(form) != shownFirst)
                failures << name + QStringLiteral(": the new level shows otherwise the second time");
            auto *tabs = form->findChild<QTabWidget *>();
            if (topic == 201) {
                // different starting notes without their distance: refused; the
                // teacher goes back once, then closes without saving
                auto *different = form->findChild<QRadioButton *>(QStringLiteral("differentStartNote"));
                if (!different || !TProgramRoad::click(different, QPoint(8, different->height() / 2)) || !different->isChecked()) {
                    failures << name + QStringLiteral(": different starting notes cannot be chosen");
                } else {
                    QPointer<QWidget> guard(form);
                    form->close();
                    TProgramRoad::waitFor([&] { return discardAsked.size() == 1 && !QApplication::activeModalWidget(); }, 10000);
                    if (discardAsked.size() != 1 || !guard || !guard->isVisible()
                        || !discardAsked.first().startsWith(QStringLiteral("You must select a maximum distance apart!")))
                        failures << name + QStringLiteral(": no way back to the refused level: ") + driver.boxes.join(' ');
                    discard = true;
                    if (guard && !closeLevelEditor(form))
                        failures << name + QStringLiteral(": the refused level cannot be left");
                    discard = false;
                    if (levelRows(table, level) != made)
                        failures << name + QStringLiteral(": a discarded change was stored");
                    if (discardAsked.size() != 2)
                        failures << name + QStringLiteral(": closed without the question");
                    discardAsked.clear();
                    driver.boxes.clear();
                    form = qobject_cast<TLevelEditForm *>(openLevelEditor());
                    tabs = form ? form->findChild<QTabWidget *>() : nullptr;
                    if (!form || editorState(form) != shownFirst) {
                        failures << name + QStringLiteral(": after the discard it shows otherwise");
                        if (!form)
                            continue;
                    }
                }
            }
            QStringList changed;
            for (int t = 0; tabs && t < tabs->count(); ++t) {
                if (tabs->count() > 1 && !TProgramRoad::click(tabs->tabBar(), tabs->tabBar()->tabRect(t).center()))
                    continue;
                TProgramRoad::waitFor([&] { return tabs->currentIndex() == t; }, 2000);
                if (tabs->count() > 1 && tabLabelCut(tabs->tabBar(), t))
                    failures << name + QStringLiteral(": the label of tab %1 is cut").arg(t);
                if (t == 0)
                    TProgramRoad::screenshot(form, QStringLiteral("t-level-") + registered->topicCode);
                m_clipped << clippedIn(form, name);
                const QString input = changeFirstInput(form, tabs->widget(t));
                if (!input.isEmpty())
                    changed << input;
            }
            const QStringList shownLeft = editorState(form);
            if (!closeLevelEditor(form)) {
                failures << name + QStringLiteral(": the editor stays ") + driver.boxes.join(' ');
                TProgramRoad::screenshotScreen(QStringLiteral("t-level-stays-") + registered->topicCode);
                discard = true;
                if (!closeLevelEditor(form))
                    break;
                continue;
            }
            const QStringList saved = levelRows(table, level);
            form = qobject_cast<TLevelEditForm *>(openLevelEditor());
            const QStringList shownAgain = form ? editorState(form) : QStringList();
            if (form)
                closeLevelEditor(form);
            const QStringList closedAgain = levelRows(table, level);
            if (changed.isEmpty() || shownLeft == shownFirst)
                failures << name + QStringLiteral(": nothing could be changed");
            if (!table.isEmpty() && saved.filter(table + QLatin1Char(':')).size() != 1)
                failures << name + QStringLiteral(": no single row in ") + table;
            if (saved == made && !changed.isEmpty())
                failures << name + QStringLiteral(": the changes of ") + changed.join(' ') + QStringLiteral(" are not stored");
            if (shownAgain != shownLeft) {
                QStringList differ;
                for (int i = 0; i < qMax(shownAgain.size(), shownLeft.size()); ++i)
                    if (shownAgain.value(i) != shownLeft.value(i))
                        differ << shownLeft.value(i) + QStringLiteral(" -> ") + shownAgain.value(i);
                failures << name + QStringLiteral(": reopened it shows otherwise (") + changed.join(' ')
                            + QStringLiteral("): ") + differ.mid(0, 5).join("; ");
            }
            if (closedAgain != saved)
                failures << name + QStringLiteral(": closing it untouched changed its rows");
            for (const QString &b : driver.boxes)
                failures << name + QStringLiteral(": ") + b;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    }


    // Makes a course or test on the Courses or Tests page: new, named, open
    // to the class, and its entries made in the entries form, each a level
    // drill of interval comparison (level row, questions), saved by closing
    // the form and leaving the page. The new number.
    int makeCourse(const QString &pageKey, const QString &name, const QList<QPair<int, int>> &drills, QString &error)
    {
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        if (!leaveTo(pageKey)) {
            error = QStringLiteral("no page ") + pageKey;
            return 0;
        }
        auto *list = onPage<TTreeWidget>("courseList");
        if (!TProgramRoad::click(onPage<QToolButton>("btnInsertCourse")))
            return 0;
        const bool added = TProgramRoad::waitFor([&] {
            return list && list->currentItem() && list->currentItem()->text(0).contains(QStringLiteral("< NEW"))
                   && !QApplication::activeModalWidget();
        }, 20000);
        if (!added) {
            error = QStringLiteral("no new row: ") + driver.boxes.join('\n');
            return 0;
        }
        const int courseNum = list->itemValue(list->currentItem());
        type(onPage<QLineEdit>("courseName"), name);
        auto *description = onPage<QTextEdit>("courseDesc");
        if (!description || !TProgramRoad::click(description->viewport())) {
            error = QStringLiteral("no description");
            return 0;
        }
        QTest::keyClicks(description, QStringLiteral("Intervals heard: which note is higher."));
        auto *classes = onPage<TCheckBoxList>("classList");
        // a new course is open to every class; the teacher ticks the class where it is not
        if (!classes || classes->rowOfValue(m_classNum) < 0) {
            error = QStringLiteral("the class is not offered");
            return 0;
        }
        if (!classes->checkedValues().contains(m_classNum) && !clickListText(classes, kClass, true)) {
            error = QStringLiteral("the class cannot be ticked");
            return 0;
        }
        TProgramRoad::waitForSteadySize(m_road.window());
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-new-") + pageKey);
        m_clipped << clippedIn(m_road.window(), pageKey + QStringLiteral(" new"));
        if (!TProgramRoad::click(onPage<QToolButton>("btnEditEntries"))) {
            error = QStringLiteral("no Edit Entries");
            return 0;
        }
        TCourseEntriesPage *entries = nullptr;
        if (!TProgramRoad::waitFor([&] {
                entries = qobject_cast<TCourseEntriesPage *>(TProgramRoad::findVisible("TCourseEntriesPage"));
                return entries != nullptr;
            }, 20000)) {
            error = QStringLiteral("no entries form: ") + driver.boxes.join('\n');
            return 0;
        }
        QWidget *form = entries->window();
        TProgramRoad::waitForSteadySize(form);
        for (const auto &drill : drills) {
            const int before = entries->entryTree->topLevelItemCount();
            if (!TProgramRoad::click(entries->btnInsertEntry)
                || !TProgramRoad::waitFor([&] { return entries->entryTree->topLevelItemCount() == before + 1; }, 10000)) {
                error = QStringLiteral("no new entry: ") + driver.boxes.join('\n');
                return 0;
            }
            if (!entries->entryTypeDrillLevel->isChecked()) {
                error = QStringLiteral("a new entry is no level drill");
                return 0;
            }
            if (entries->topicLookup->currentData().toInt() != 201 && !pickComboValue(entries->topicLookup, 201)) {
                error = QStringLiteral("no interval comparison among the topics");
                return 0;
            }
            const int level = entries->levelLookup->itemData(drill.first).toInt();
            if (level <= 0 || (entries->levelLookup->currentIndex() != drill.first
                               && !pickComboValue(entries->levelLookup, level))) {
                error = QStringLiteral("no level row %1").arg(drill.first);
                return 0;
            }
            if (!typeValue(entries->questions, drill.second)) {
                error = QStringLiteral("the questions were not taken");
                return 0;
            }
        }
        TProgramRoad::waitForSteadySize(form);
        TProgramRoad::screenshot(form, QStringLiteral("t-entries-") + pageKey);
        m_clipped << clippedIn(form, pageKey + QStringLiteral(" entries"));
        // closed as with its title bar's close button
        form->close();
        if (!TProgramRoad::waitFor([&] { return !TProgramRoad::findVisible("TCourseEntriesPage"); }, 10000)) {
            error = QStringLiteral("the entries form stays: ") + driver.boxes.join('\n');
            return 0;
        }
        if (!leaveTo(QStringLiteral("people"))) {
            error = QStringLiteral("the page cannot be left: ") + driver.boxes.join('\n');
            return 0;
        }
        if (!driver.boxes.isEmpty()) {
            error = driver.boxes.join('\n');
            return 0;
        }
        return courseNum;
    }

    // Answers the drills of the student's running course or test right, with
    // clicks, and every form and box between them with its default, until
    // the activity ends; the questions answered.
    int takeActivity(int courseNum, int kind, QString &seen)
    {
        TModalDriver driver;
        QStringList log;
        driver.add([&log](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            log << QStringLiteral("result:") + page->verdictLabel()->text();
            TProgramRoad::clickSoon(page->defaultButton());
            return true;
        });
        driver.declineRetryAndAdvice();
        driver.add([&log](QWidget *modal) {
            // the test's results: looked at, then closed as a window
            if (!modal->inherits("TSingleTestResultsForm"))
                return false;
            log << QStringLiteral("results");
            QTimer::singleShot(500, modal, [modal] {
                TProgramRoad::waitForSteadySize(modal);
                TProgramRoad::screenshot(modal, QStringLiteral("t-student-test-results"));
                modal->close();
            });
            return true;
        });
        driver.add([&log](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal) || modal->inherits("TProgressForm"))
                return false;
            // any other form between the drills (a course's decision forms) with its default
            log << QStringLiteral("form:") + QLatin1String(modal->metaObject()->className());
            QTimer::singleShot(300, modal, [modal] {
                TProgramRoad::screenshot(modal, QStringLiteral("t-student-") + QLatin1String(modal->metaObject()->className()));
                for (QPushButton *b : modal->findChildren<QPushButton *>())
                    if (b->isVisible() && b->isDefault()) {
                        TProgramRoad::clickSoon(b);
                        return;
                    }
                modal->close();
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        QSignalSpy ended(&m_road.window()->session(), &TAppSession::activityEnded);
        int answered = 0;
        if (!m_road.startHomeTask(courseNum, kind)) {
            TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-student-tasks"));
            QStringList listed;
            if (auto *home = m_road.window()->findChild<TMainPageStudentHome *>())
                for (QTreeWidgetItemIterator it(home->tasks()); *it; ++it)
                    listed << QStringLiteral("%1 %2 %3").arg((*it)->type()).arg(home->tasks()->itemValue(*it)).arg((*it)->text(0));
            seen = QStringLiteral("the task could not be started among ") + listed.join(QStringLiteral("; "));
            return 0;
        }
        QElapsedTimer clock;
        clock.start();
        while (ended.isEmpty() && clock.elapsed() < 120000) {
            QTest::qWait(50);
            if (QApplication::activeModalWidget())
                continue;
            auto *form = qobject_cast<TDrillForm *>(TProgramRoad::findVisible("TDrillForm"));
            auto *drill = form ? qobject_cast<TSIntComDrill *>(form->drill) : nullptr;
            auto *buttons = form ? form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons")) : nullptr;
            QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
            if (!drill || !submit || !submit->isVisible() || !submit->isEnabled())
                continue;
            auto *answer = form->findChild<QRadioButton *>(drill->correctAnswer == 0 ? QStringLiteral("answer1")
                                                                                      : QStringLiteral("answer2"));
            if (!answer || !answer->isVisible() || !answer->isEnabled())
                continue;
            if (answered == 0)
                TProgramRoad::screenshot(form, QStringLiteral("t-student-drill-%1").arg(kind));
            const int results = log.filter(QStringLiteral("result:")).size();
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
            TProgramRoad::click(submit);
            ++answered;
            TProgramRoad::waitFor([&] { return !ended.isEmpty() || log.filter(QStringLiteral("result:")).size() > results; },
                                  20000);
        }
        log << driver.boxes;
        seen = log.join(QLatin1Char('\n'));
        return ended.isEmpty() ? -1 : answered;
    }

    // Views the chosen report on the Reports page: the preview is kept as a
    // picture, its first page's text read, exported to PDF at pdf and closed.
    bool viewReport(const QString &report, int courseOrTest, const QString &pdf, QString &text, QString &error)
    {
        if (!leaveTo(QStringLiteral("reports")))
            return false;
        auto *page = qobject_cast<TAdminReportsPage *>(currentPage()->findChild<TAdminReportsPage *>());
        if (!page)
            page = qobject_cast<TAdminReportsPage *>(currentPage());
        if (!page) {
            error = QStringLiteral("no reports page");
            return false;
        }
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(page->reportTree()); *it && !item; ++it)
            if ((*it)->text(0) == report)
                item = *it;
        if (!item) {
            error = QStringLiteral("no report ") + report;
            return false;
        }
        for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        page->reportTree()->scrollToItem(item);
        QTest::mouseClick(page->reportTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page->reportTree()->visualItemRect(item).center());
        if (page->reportTree()->currentItem() != item) {
            error = QStringLiteral("the report could not be chosen");
            return false;
        }
        if (!clickTreeValue(page->selectUsers(), m_studentNum, 8)) {
            QStringList listed;
            for (QTreeWidgetItemIterator it(page->selectUsers()); *it; ++it)
                listed << QStringLiteral("%1 %2 %3").arg((*it)->type()).arg(page->selectUsers()->itemValue(*it)).arg((*it)->text(0));
            TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-report-") + report);
            error = QStringLiteral("the student %1 is not listed among ").arg(m_studentNum) + listed.join(QStringLiteral("; "));
            return false;
        }
        TTreeWidget *chooser = page->courseSelect()->isVisible() ? page->courseSelect() : page->testSelect();
        if (courseOrTest > 0 && !clickTreeValue(chooser, courseOrTest, chooser == page->courseSelect() ? 4 : 5)) {
            error = QStringLiteral("course or test %1 is not listed").arg(courseOrTest);
            return false;
        }
        TProgramRoad::waitForSteadySize(m_road.window());
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-report-") + report);
        TModalDriver driver;
        QStringList paths{pdf}, asked;
        answerFileDialogs(driver, &paths, &asked);
        QString shown;
        driver.add([&](QWidget *modal) {
            auto *preview = qobject_cast<TReportPreviewWindow *>(modal);
            if (!preview)
                return false;
            QTimer::singleShot(500, preview, [&, preview] {
                TProgramRoad::waitForSteadySize(preview);
                TProgramRoad::screenshot(preview, QStringLiteral("t-preview-") + report);
                m_clipped << clippedIn(preview, QStringLiteral("preview ") + report);
                shown = preview->output() ? preview->output()->pageText(0) : QString();
                QToolBar *bar = preview->findChild<QToolBar *>();
                QWidget *pdfButton = bar ? bar->widgetForAction(preview->pdfAction()) : nullptr;
                // the file dialog comes up and is answered within the click
                if (!TProgramRoad::click(pdfButton))
                    qWarning("no PDF button");
                preview->close();
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        if (!TProgramRoad::click(page->viewReportButton())) {
            error = QStringLiteral("View Report cannot be clicked");
            return false;
        }
        TProgramRoad::waitFor([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }, 60000);
        text = shown;
        if (shown.isEmpty() || !QFile::exists(pdf) || !driver.boxes.isEmpty()) {
            error = QStringLiteral("asked %1, boxes %2, text %3").arg(asked.join(' '), driver.boxes.join('\n'), shown);
            return false;
        }
        return true;
    }
    static QString pdfText(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000))
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
    }

    // Logins, the People page and new passwords sent no read of a hash.
    void cleanupTestCase()
    {
        const QStringList reads = m_road.passwordReads();
        QVERIFY2(reads.isEmpty(), qPrintable(reads.join(QLatin1Char('\n'))));
    }

    // Every page of the tool bar and every form of the Settings menu.
    void everyPageAndForm()
    {
        if (!inGroup({"pages"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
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

    // MusicXML imported on the Notation page plays as written: a tie into another voice sounds
    // once, a drum part in the bass clef plays on the drum channel, a triplet that its voice
    // leaves unfinished keeps the bar; the export keeps the drums unpitched.
    void notationImportPlaysAsWritten()
    {
        if (!inGroup({"pages"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        QVERIFY(leaveTo(QStringLiteral("notation")));
        const QString source = m_files.filePath(QStringLiteral("duet.musicxml"));
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kRoadMusicXml);
        }
        TModalDriver driver;
        QStringList paths{source}, asked;
        answerFileDialogs(driver, &paths, &asked);
        driver.pressDefaultOfBoxes();
        auto *file = onPage<QToolButton>("btnMiscFile");
        QVERIFY(TProgramRoad::clickMenuEntry(file, QStringLiteral("Import")));
        auto *score = onPage<TNotation>("Notation");
        QVERIFY(score);
        QVERIFY2(TProgramRoad::waitFor([&] { return score->partCount() == 2; }, 10000), qPrintable(asked.join(' ')));
        // the last bar holds five quarters: the import says so and shows it as long as it plays
        QVERIFY2(TProgramRoad::waitFor([&] { return driver.boxes.size() == 1; }, 5000), qPrintable(driver.boxes.join('\n')));
        QVERIFY2(driver.boxes.first().contains(QStringLiteral(
                     "Measure 3: The bar holds more than its time signature; it is shown as long as its notes play.")),
                 qPrintable(driver.boxes.first()));
        driver.boxes.clear();
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-notation-import"));
        QCOMPARE(score->partAt(1)->playChannel, 10);
        QCOMPARE(score->partAt(1)->measureAt(0)->clefType, int(NotationClef::Bass));
        const QList<int> bars{9600, 9600, 12000};
        auto barLengths = [score] {
            QList<int> out;
            for (int b = 0; b < score->barCount(); ++b)
                out << score->barAt(b)->length();
            return out;
        };
        QCOMPARE(barLengths(), bars);

        // The score settings, the drums picked in their part list and closed as they stand,
        // leave the drums on their channel
        bool settingsSeen = false;
        driver.add([&settingsSeen](QWidget *modal) {
            if (!modal->inherits("TNotationEditorSettings"))
                return false;
            QTimer::singleShot(300, modal, [modal, &settingsSeen] {
                auto *parts = modal->findChild<QListWidget *>(QStringLiteral("Parts"));
                if (parts && parts->count() == 2) {
                    const QRect row = parts->visualItemRect(parts->item(1));
                    settingsSeen = TProgramRoad::click(parts->viewport(), row.center()) && parts->currentRow() == 1;
                }
                modal->close();
            });
            return true;
        });
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnSettings")));
        QVERIFY(TProgramRoad::waitFor([&] { return settingsSeen && !QApplication::activeModalWidget(); }, 10000));
        QCOMPARE(score->partAt(1)->playChannel, 10);
        QCOMPARE(score->partAt(1)->measureAt(0)->clefType, int(NotationClef::Bass));
        QCOMPARE(barLengths(), bars);
        QCOMPARE(score->partAt(0)->measureAt(2)->voiceAt(0)->count(), 5);

        // Play, heard on a recording device
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        TMidiOutput *device = player->output();
        TMidiOutputRecorder recorder(QStringLiteral("Recorder"));
        player->setOutput(&recorder);
        auto *play = onPage<TPlayControls>("playControls")->findChild<QPushButton *>(QStringLiteral("btnPlay"));
        QVERIFY(TProgramRoad::click(play));
        QVERIFY(TProgramRoad::waitFor([&] { return player->isPlaying(); }, 5000));
        const bool ended = TProgramRoad::waitFor([&] { return !player->isPlaying(); }, 15000);
        TAudioSystem::instance()->stopAll();
        player->setOutput(device);
        QVERIFY(ended);
        QStringList struck;
        for (uint m : recorder.shortMessages())
            if ((m & 0xF0) == 0x90 && ((m >> 16) & 0x7F) > 0)
                struck << QStringLiteral("%1:%2").arg((m & 0x0F) + 1).arg((m >> 8) & 0x7F);
        QCOMPARE(struck.count(QStringLiteral("1:76")), 1);
        QCOMPARE(struck.count(QStringLiteral("10:36")), 3);
        QCOMPARE(struck.count(QStringLiteral("10:38")), 3);
        QCOMPARE(struck.filter(QRegularExpression(QStringLiteral("^1:"))).size(), 13);

        // Export
        const QString exported = m_files.filePath(QStringLiteral("duet-export.musicxml"));
        paths = QStringList{exported};
        QVERIFY(TProgramRoad::clickMenuEntry(file, QStringLiteral("Export Music XML...")));
        QVERIFY(TProgramRoad::waitFor([&] { return QFileInfo(exported).size() > 0; }, 10000));
        QTest::qWait(200);
        QFile out(exported);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray xml = out.readAll();
        const QByteArray drums = xml.mid(xml.indexOf("<part id=\"P2\""));
        QVERIFY(drums.contains("<unpitched>") && !drums.contains("<pitch>"));
        QVERIFY(xml.contains("<midi-channel>10</midi-channel>"));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
    }

    // A class and a student in it, made on the People page with clicks and
    // typing, and saved by leaving the page.
    void classAndStudent()
    {
        if (!inGroup({"people", "results"}))
            QSKIP("another group");
        QVERIFY(m_road.server());
        const int sentBefore = m_road.server()->statements().size();
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        // the first page, People, reads the teachers and the users of the
        // teacher's class, not every user of the school
        QVERIFY(TProgramRoad::waitFor([&] { return onPage<QTableWidget>("userList"); }, 20000));
        const QStringList sent = m_road.server()->statements().mid(sentBefore);
        QVERIFY(!sent.filter(QStringLiteral("union all")).isEmpty());
        QVERIFY2(sent.filter(QStringLiteral("from G_USER u where 1 = 1")).isEmpty(), qPrintable(sent.join('\n')));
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
        if (!inGroup({"people"}))
            QSKIP("another group");
        QVERIFY(m_classNum > 0);
        TDemoLogin student;
        student.loginName = kStudentLogin;
        student.password = kStudentPassword;
        QString error;
        QVERIFY2(logOutAndIn(student, error), qPrintable(error));
        // behind the new student's licence nothing is left of the teacher's pages
        QVERIFY(m_licenceSeen);
        for (const char *page : {"toolbtn_people", "toolbtn_syllabus", "toolbtn_courses", "toolbtn_reports"})
            QVERIFY2(!m_buttonsBehindLicence.contains(QLatin1String(page)), qPrintable(m_buttonsBehindLicence.join(' ')));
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

    // The teacher makes a course of two interval drills and a test of one,
    // open to the class, on the Courses and Tests pages.
    void courseAndTest()
    {
        if (!inGroup({"results"}))
            QSKIP("another group");
        QVERIFY(m_classNum > 0);
        const QStringList before = keptRows();
        QString error;
        m_courseNum = makeCourse(QStringLiteral("courses"), kCourse, {{0, 2}, {1, 2}}, error);
        QVERIFY2(m_courseNum > 0, qPrintable(error));
        m_testNum = makeCourse(QStringLiteral("tests"), kTest, {{0, 3}}, error);
        QVERIFY2(m_testNum > 0, qPrintable(error));
        QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
        const QStringList now = keptRows();
        QVERIFY2(lost(before, now).isEmpty(), qPrintable(lost(before, now).join('\n')));
        QCOMPARE(rows(QStringLiteral("select COURSE_TYPE, COURSE_NAME from G_COURSE where COURSE_NUM in (%1, %2) "
                                     "order by COURSE_TYPE").arg(m_courseNum).arg(m_testNum)),
                 (QStringList{QStringLiteral("0|") + kCourse, QStringLiteral("1|") + kTest}));
        QCOMPARE(rows(QStringLiteral("select COURSE_NUM from G_COURSE_CLASS where CLASS_NUM = %1 and COURSE_NUM in "
                                     "(%2, %3) order by COURSE_NUM").arg(m_classNum).arg(m_courseNum).arg(m_testNum)),
                 (QStringList{QString::number(m_courseNum), QString::number(m_testNum)}));
        // two level drills of two questions, one of three; each on a level of its own
        const QStringList drills = rows(QStringLiteral("select e.COURSE_NUM, e.ENTRY_NUM, e.ENTRY_TYPE, d.QUESTIONS, "
                                                       "l.TOPIC_NUM from G_COURSE_ENTRY e join G_COURSE_ENTRY_DRILL d on "
                                                       "d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM join "
                                                       "G_LEVEL l on l.LEVEL_DEF_NUM = d.LEVEL_DEF_NUM where e.COURSE_NUM in "
                                                       "(%1, %2) order by e.COURSE_NUM, e.ENTRY_NUM")
                                            .arg(m_courseNum)
                                            .arg(m_testNum));
        QCOMPARE(drills, (QStringList{QStringLiteral("%1|1|0|2|201").arg(m_courseNum),
                                      QStringLiteral("%1|2|0|2|201").arg(m_courseNum),
                                      QStringLiteral("%1|1|0|3|201").arg(m_testNum)}));
        QCOMPARE(one(QStringLiteral("select count(distinct LEVEL_DEF_NUM) from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1")
                         .arg(m_courseNum)),
                 QStringLiteral("2"));
        m_kept = now;
    }

    // The student logs in and takes the course and the test from the home
    // page, every answer given with clicks; the teacher logs in again.
    void studentTakesThem()
    {
        if (!inGroup({"results"}))
            QSKIP("another group");
        QVERIFY(m_courseNum > 0 && m_testNum > 0);
        TDemoLogin student;
        student.loginName = kStudentLogin;
        student.password = kStudentPassword;
        QString error;
        QVERIFY2(logOutAndIn(student, error), qPrintable(error));
        QString seen;
        int answered = takeActivity(m_courseNum, 17, seen);
        QVERIFY2(answered == 4, qPrintable(QStringLiteral("%1 answered\n").arg(answered) + seen));
        QVERIFY2(resultRows(m_courseNum)
                     == (QStringList{QStringLiteral("%1|0|1|2|2").arg(m_courseNum), QStringLiteral("%1|0|2|2|2").arg(m_courseNum)}),
                 qPrintable(resultRows().join('\n') + QLatin1Char('\n') + seen));
        answered = takeActivity(m_testNum, 20, seen);
        QVERIFY2(answered == 3, qPrintable(QStringLiteral("%1 answered\n").arg(answered) + seen));
        QVERIFY2(resultRows(m_testNum) == QStringList{QStringLiteral("0|%1|1|3|3").arg(m_testNum)},
                 qPrintable(resultRows().join('\n') + QLatin1Char('\n') + seen));
        // Under the school's full security only an administrator clears
        // results; the demo school has none, so its teacher becomes one.
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 2 where LOGIN_NAME = '%1'")
                               .arg(m_road.teacher().loginName));
        QVERIFY2(logOutAndIn(m_road.teacher(), error), qPrintable(error));
        const QStringList now = keptRows();
        QVERIFY2(lost(m_kept, now).isEmpty(), qPrintable(lost(m_kept, now).join('\n')));
        m_kept = now;
    }

    // The teacher finds the results in two reports, views them and exports
    // each to PDF; the PDF holds what the preview shows.
    void reportsToPdf()
    {
        if (!inGroup({"results"}))
            QSKIP("another group");
        QVERIFY(m_courseNum > 0 && m_testNum > 0);
        struct Report {
            QString name;
            int courseOrTest;
            QString title;
        };
        const QList<Report> reports{{QStringLiteral("Course Results by Entry"), m_courseNum, kCourse},
                                    {QStringLiteral("Test Results Overall"), m_testNum, kTest}};
        for (const Report &r : reports) {
            const QString pdf = m_files.filePath(QString(r.name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".pdf"));
            QString text, error;
            QVERIFY2(viewReport(r.name, r.courseOrTest, pdf, text, error), qPrintable(r.name + QStringLiteral(": ") + error));
            const QString printed = pdfText(pdf);
            if (!TProgramRoad::screenshotFolder().isEmpty())
                QFile::copy(pdf, TProgramRoad::screenshotFolder() + QStringLiteral("/t-report-") + QFileInfo(pdf).fileName());
            // names are kept in capitals, as typed into the user editor
            for (const QString &wanted : {r.name, QStringLiteral("MOREAU, ALEX"), r.title, QStringLiteral("100")}) {
                QVERIFY2(text.contains(wanted), qPrintable(r.name + QStringLiteral(" preview lacks ") + wanted + '\n' + text));
                QVERIFY2(printed.contains(wanted), qPrintable(r.name + QStringLiteral(" PDF lacks ") + wanted + '\n' + printed));
            }
        }
        QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
        QVERIFY2(lost(m_kept, keptRows()).isEmpty(), "rows lost by the reports");
    }

    // Users menu -> Clear results -> Selected courses...: the course chosen,
    // its results go; the test's results, people and courses stay.
    void clearOneCourse()
    {
        if (!inGroup({"results"}))
            QSKIP("another group");
        QVERIFY(m_courseNum > 0 && m_testNum > 0);
        QVERIFY(!resultRows(m_courseNum).isEmpty());
        TModalDriver driver;
        QStringList offered;
        driver.add([&](QWidget *modal) {
            auto *picker = qobject_cast<TfrmInputList *>(modal);
            if (!picker)
                return false;
            TListWidget *list = picker->listBox();
            for (int i = 0; i < list->count(); ++i)
                offered << list->item(i)->text();
            QTimer::singleShot(300, picker, [picker, list] {
                TProgramRoad::screenshot(picker, QStringLiteral("t-clear-courses"));
                if (!clickListText(list, kCourse) || !TProgramRoad::click(picker->okButton()))
                    picker->close();
            });
            return true;
        });
        driver.add([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->text().contains(QStringLiteral("can NOT be retrieved")))
                return false;
            TProgramRoad::clickSoon(box->button(QMessageBox::Yes));
            return true;
        });
        driver.pressDefaultOfBoxes();
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY2(clickTableText(onPage<QTableWidget>("classList"), kClass), "the class is not listed");
        QVERIFY2(TProgramRoad::waitFor([&] { return clickTableText(onPage<QTableWidget>("userList"), QStringLiteral("MOREAU, ALEX")); }, 5000),
                 "the student is not listed");
        QVERIFY(TProgramRoad::waitFor([&] {
            auto *login = onPage<QLineEdit>("leLoginName");
            return login && login->text() == kStudentLogin;
        }, 5000));
        QString shown;
        QVERIFY2(TProgramRoad::clickSubmenuEntry(onPage<QToolButton>("btnMiscUserMenu"),
                                                 QStringLiteral("Clear results for this user"),
                                                 QStringLiteral("Selected courses..."), &shown),
                 qPrintable(QStringLiteral("no Selected courses... in the users menu: ") + shown));
        QVERIFY2(TProgramRoad::waitFor([&] { return !offered.isEmpty() && resultRows(m_courseNum).isEmpty(); }, 20000),
                 qPrintable(offered.join(' ') + QLatin1Char('\n') + driver.boxes.join('\n') + QLatin1Char('\n')
                            + resultRows().join('\n')));
        QVERIFY2(offered.contains(kCourse), qPrintable(offered.join('\n')));
        QVERIFY2(!offered.contains(kTest), qPrintable(offered.join('\n')));
        QVERIFY2(driver.boxes.filter(QStringLiteral("retrieved")).size() == driver.boxes.size(), qPrintable(driver.boxes.join('\n')));
        // the test's results and everything else stand
        QCOMPARE(resultRows(m_testNum), (QStringList{QStringLiteral("0|%1|1|3|3").arg(m_testNum)}));
        const QStringList gone = lost(m_kept, keptRows());
        QCOMPARE(gone, (QStringList{QStringLiteral("%1|0|1|2|2").arg(m_courseNum), QStringLiteral("%1|0|2|2|2").arg(m_courseNum)}));
    }

    // Courses page: a new course's options form opened and closed untouched
    // (no word, nothing written: its drills use the complete syllabus's chord
    // symbols, which it shows), then opened again, a chord symbol switched
    // off and the settings made to override the syllabi, closed and saved.
    void courseOptionsOpenedAndClosed()
    {
        if (!inGroup({"options"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(leaveTo(QStringLiteral("courses")));
        auto *list = onPage<TTreeWidget>("courseList");
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnInsertCourse")));
        QVERIFY2(TProgramRoad::waitFor([&] {
            return list && list->currentItem() && list->currentItem()->text(0).contains(QStringLiteral("< NEW"))
                   && !QApplication::activeModalWidget();
        }, 20000), qPrintable(driver.boxes.join('\n')));
        const int courseNum = list->itemValue(list->currentItem());
        type(onPage<QLineEdit>("courseName"), QStringLiteral("Chord symbols course"));
        auto *description = onPage<QTextEdit>("courseDesc");
        QVERIFY(description && TProgramRoad::click(description->viewport()));
        QTest::keyClicks(description, QStringLiteral("Chords named as jazz players write them."));
        const QString options = QStringLiteral("select DRILL_OPTIONS_NUM from G_COURSE where COURSE_NUM = %1").arg(courseNum);
        const QStringList complete =
            chordSymbolRows(QStringLiteral("select DRILL_OPTIONS_NUM from G_SYLLABUS where SYLLABUS_NUM = 15"));
        QVERIFY(complete.size() > 20);
        // a chord of several symbols, all of them on in the complete syllabus
        const TChord *chord = nullptr;
        for (const TChord *c : TChordData::instance().chords)
            if (!chord && c->symbols.count() >= 2 && complete.contains(QStringLiteral("%1|1").arg(c->symbols.at(0)->symbolNum))
                && complete.contains(QStringLiteral("%1|1").arg(c->symbols.at(1)->symbolNum)))
                chord = c;
        QVERIFY(chord);
        QStringList shown;
        auto symbolsShown = [&](QWidget *form) {
            auto *chords = form->findChild<TListWidget *>(QStringLiteral("chordList"));
            if (!clickListValue(chords, chord->chordNum)) {
                shown << QStringLiteral("no chord to click");
                return;
            }
            for (int i = 0; i < 2; ++i) {
                auto *box = form->findChild<QCheckBox *>(QStringLiteral("cb%1").arg(i + 1));
                shown << QStringLiteral("%1|%2").arg(chord->symbols.at(i)->symbolNum).arg(box && box->isChecked() ? 1 : 0);
            }
        };
        QStringList boxes = courseOptions([&](QWidget *form) {
            TProgramRoad::screenshot(form, QStringLiteral("t-course-options"));
            m_clipped << clippedIn(form, QStringLiteral("course options"));
            symbolsShown(form);
        }, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QCOMPARE(shown, (QStringList{QStringLiteral("%1|1").arg(chord->symbols.at(0)->symbolNum),
                                     QStringLiteral("%1|1").arg(chord->symbols.at(1)->symbolNum)}));
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
        QCOMPARE(one(QStringLiteral("select COURSE_NAME from G_COURSE where COURSE_NUM = %1").arg(courseNum)),
                 QStringLiteral("Chord symbols course"));
        QVERIFY(chordSymbolRows(options).isEmpty());

        // changed: the course keeps the symbols shown, less the one switched off
        QVERIFY(leaveTo(QStringLiteral("courses")));
        QVERIFY(TProgramRoad::waitFor([&] { return list->currentItem() && list->itemValue(list->currentItem()) == courseNum; },
                                      5000));
        shown.clear();
        boxes = courseOptions([&](QWidget *form) {
            auto *override = form->findChild<QCheckBox *>(QStringLiteral("useOptionsForNonFixed"));
            if (override && !override->isChecked())
                TProgramRoad::click(override, QPoint(8, override->height() / 2));
            symbolsShown(form);
            if (auto *second = form->findChild<QCheckBox *>(QStringLiteral("cb2")))
                TProgramRoad::click(second);
            TProgramRoad::screenshot(form, QStringLiteral("t-course-options-changed"));
        }, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
        QCOMPARE(one(QStringLiteral("select USE_OPTIONS_FOR_NON_FIXED from G_COURSE where COURSE_NUM = %1").arg(courseNum)),
                 QStringLiteral("1"));
        QStringList expected = complete;
        expected.replace(expected.indexOf(QStringLiteral("%1|1").arg(chord->symbols.at(1)->symbolNum)),
                         QStringLiteral("%1|0").arg(chord->symbols.at(1)->symbolNum));
        QCOMPARE(chordSymbolRows(options), expected);
        QVERIFY2(m_clipped.isEmpty(), qPrintable(m_clipped.join('\n')));
    }

    // SIGTERM while dialogs are up whose close the teacher's entries refuse
    // (the syllable names over the course options, one left empty): the
    // program closes within seconds without a warning nobody would answer.
    void signalOverRefusingDialogs()
    {
        if (!inGroup({"options"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        QVERIFY(leaveTo(QStringLiteral("courses")));
        TModalDriver driver;
        bool down = false;
        QStringList shownAtShutdown;
        driver.add([&](QWidget *modal) {
            if (!down || !qobject_cast<QMessageBox *>(modal))
                return false;
            shownAtShutdown << static_cast<QMessageBox *>(modal)->text();
            return true;
        });
        driver.add([&](QWidget *modal) {
            if (!modal->inherits("TCourseSyllabusOptions"))
                return false;
            if (auto *names = modal->findChild<QPushButton *>(QStringLiteral("btnSolfegeSyllables")))
                TProgramRoad::clickSoon(names, 500);
            return true;
        });
        QElapsedTimer clock;
        qint64 opened = 0;
        driver.add([&](QWidget *modal) {
            if (modal->objectName() != QLatin1String("SolfegeSyllablesForm"))
                return false;
            QTimer::singleShot(500, modal, [&, modal] {
                for (QLineEdit *edit : modal->findChildren<QLineEdit *>())
                    if (edit->isVisible() && edit->isEnabled()) {
                        edit->clear();
                        break;
                    }
                down = true;
                opened = clock.restart();
                ::raise(SIGTERM);
            });
            return true;
        });
        driver.pressDefaultOfBoxes();
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnSettingsCourse")));
        clock.start();
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
        deadline.start(90000);
        // as in main(): the application's loop ends with the close
        QCOMPARE(QCoreApplication::exec(), 0);
        deadline.stop();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        const qint64 took = clock.elapsed();
        QVERIFY(down);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                w->close();
        QVERIFY2(shownAtShutdown.isEmpty(), qPrintable(shownAtShutdown.join('\n')));
        // within 8 s of the signal, or on a busy machine as long as the two forms took to open
        QVERIFY2(took < qMax<qint64>(8000, opened), qPrintable(QStringLiteral("%1 ms, opened in %2").arg(took).arg(opened)));
        QVERIFY(!m_road.window()->isVisible());
        QCOMPARE(m_road.program()->signalReceived(), int(SIGTERM));
        m_road.stopProgram();
    }

    // People page: a new class whose teacher is chosen first of all; the
    // users of every class shown next, the class saved by leaving the page.
    void classWithTeacherFirst()
    {
        if (!inGroup({"options"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnNewClass")));
        QVERIFY2(TProgramRoad::waitFor([&] {
            auto *list = onPage<QTableWidget>("classList");
            return list && list->currentItem() && list->currentItem()->text().contains(QStringLiteral("NEW CLASS"))
                   && !QApplication::activeModalWidget();
        }, 20000), qPrintable(driver.boxes.join('\n')));
        auto *teacher = onPage<TComboBox>("comboTeacher");
        QVERIFY2(pickComboValue(teacher, TDemoSchool::TeacherNum), "the teacher cannot be chosen");
        type(onPage<QLineEdit>("class_name"), QStringLiteral("Aural Group B"));
        QString shown;
        QVERIFY2(TProgramRoad::clickMenuEntry(onPage<QToolButton>("btnMiscUserMenu"), QStringLiteral("Show users in all classes"),
                                              &shown), qPrintable(shown));
        QTest::qWait(300);
        QCOMPARE(teacher->currentData().toInt(), TDemoSchool::TeacherNum);
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-class-teacher"));
        QVERIFY(leaveTo(QStringLiteral("courses")));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
        QCOMPARE(rows(QStringLiteral("select USER_NUM from G_CLASS where CLASS_NAME = 'Aural Group B'")),
                 QStringList{QString::number(TDemoSchool::TeacherNum)});
    }

    // The school's administrator switches the program to French and back:
    // the class still uses the complete syllabus, every page can be left,
    // and the school's language row follows each choice.
    void languageChangeAndBack()
    {
        if (!inGroup({"language"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherAsAdministrator(error), qPrintable(error));
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QVERIFY(leaveTo(QStringLiteral("people")));
        const QString classSyllabi = QStringLiteral("select CLASS_NUM, SYLLABUS_NUM from G_CLASS_SYLLABUS order by 1, 2");
        const QStringList before = rows(classSyllabi);
        QVERIFY(!before.isEmpty());
        QVERIFY2(chooseLanguage(QStringLiteral("fr_FR"), error), qPrintable(error));
        QCOMPARE(one(QStringLiteral("select LANG_CURRENT from G_SETTINGS where APP_NUM = 1")), QStringLiteral("fr_FR"));
        auto *editor = onPage<TNameDefaultEditor>("classSyllabus");
        QVERIFY(editor);
        QVERIFY2(editor->rowOfValue(15, 0) >= 0, "the complete syllabus is not listed in French");
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-people-french"));
        // every page can be left, and only the page shown is current
        for (const char *key : {"syllabus", "practise", "courses", "people"}) {
            QVERIFY2(leaveTo(QLatin1String(key)), key);
            QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
            QStringList current;
            for (QToolButton *b : m_road.window()->findChildren<QToolButton *>())
                if (b->objectName().startsWith(QLatin1String("toolbtn_")) && b->isChecked())
                    current << b->objectName();
            QCOMPARE(current, QStringList{QStringLiteral("toolbtn_") + QLatin1String(key)});
            if (QLatin1String(key) == QLatin1String("syllabus")) {
                auto *list = onPage<TListWidget>("syllabusList");
                QVERIFY2(list && list->rowOfValue(15) >= 0, "the complete syllabus is not listed in French");
                TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-syllabus-french"));
            }
        }
        QCOMPARE(rows(classSyllabi), before);
        QVERIFY2(chooseLanguage(QStringLiteral("en_US"), error), qPrintable(error));
        QCOMPARE(one(QStringLiteral("select LANG_CURRENT from G_SETTINGS where APP_NUM = 1")), QStringLiteral("en_US"));
        QVERIFY(leaveTo(QStringLiteral("syllabus")));
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join('\n')));
        QCOMPARE(rows(classSyllabi), before);
        QCOMPARE(pages()->pageAction(60)->text(), QStringLiteral("Home"));
    }

    // A supplied Chord Progressions level, copied with the complete syllabus
    // into the school's own: two sharps and one flat ticked, two cadences,
    // an internal cadence changed; closed, reopened, and the level's row and
    // its cadence rows hold what the editor showed.
    void suppliedLevelEdited()
    {
        if (!inGroup({"options"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        QVERIFY2(ownSyllabus(error), qPrintable(error));
        TModalDriver driver;
        QStringList questions;
        driver.add([&questions](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->button(QMessageBox::Yes) || box->button(QMessageBox::Yes)->text() != QStringLiteral("Ignore and save anyway"))
                return false;
            questions << box->text();
            TProgramRoad::clickSoon(box->button(QMessageBox::Yes));
            return true;
        });
        driver.pressDefaultOfBoxes();
        QVERIFY(clickListValue(onPage<TListWidget>("topicList"), 213));
        auto *levels = onPage<TListWidget>("levelList");
        QVERIFY(levels && levels->count() > 0);
        QVERIFY(clickListValue(levels, levels->valueAt(0)));
        const int level = levels->currentValue();
        QVERIFY(level >= 1000000);
        const QStringList before = levelRows(QStringLiteral("S_CHOPRO"), level);
        QWidget *form = openLevelEditor();
        if (!form)
            TProgramRoad::screenshotScreen(QStringLiteral("t-level-no-editor"));
        QVERIFY2(form, qPrintable(driver.boxes.join('\n')));
        auto *tabs = form->findChild<QTabWidget *>();
        QVERIFY(tabs && tabs->count() >= 2);
        for (const QString &text : {QStringLiteral("2 Sharps"), QStringLiteral("1 Flat")}) {
            QCheckBox *box = nullptr;
            for (QCheckBox *b : tabs->widget(0)->findChildren<QCheckBox *>())
                if (b->text() == text && b->isVisible())
                    box = b;
            QVERIFY2(box && !box->isChecked(), qPrintable(text));
            QVERIFY(TProgramRoad::click(box, QPoint(8, box->height() / 2)));
            QVERIFY(box->isChecked());
        }
        auto *cadences = tabs->widget(0)->findChild<QComboBox *>(QStringLiteral("number_cadences"));
        QVERIFY(cadences && cadences->findText(QStringLiteral("2 Cadences")) >= 0);
        QVERIFY(pickComboRow(cadences, cadences->findText(QStringLiteral("2 Cadences"))));
        QVERIFY(TProgramRoad::click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center()));
        QVERIFY(TProgramRoad::waitFor([&] { return tabs->currentIndex() == 1; }, 2000));
        auto *internal = tabs->widget(1)->findChild<QListWidget *>(QStringLiteral("internal_perfect"));
        QVERIFY(internal && internal->count() > 0 && internal->isEnabled());
        const Qt::CheckState was = internal->item(0)->checkState();
        QVERIFY(clickListText(internal, internal->item(0)->text().trimmed(), true));
        QVERIFY(internal->item(0)->checkState() != was);
        TProgramRoad::screenshot(form, QStringLiteral("t-level-copied-edited"));
        const QStringList shownLeft = editorState(form);
        QVERIFY(closeLevelEditor(form));
        const QStringList saved = levelRows(QStringLiteral("S_CHOPRO"), level);
        QVERIFY2(saved.filter(QStringLiteral("S_CHOPRO:")) != before.filter(QStringLiteral("S_CHOPRO:")),
                 qPrintable(saved.join('\n')));
        QVERIFY2(saved.filter(QStringLiteral("L_HARMONY_CAD_INTERNAL:")) != before.filter(QStringLiteral("L_HARMONY_CAD_INTERNAL:")),
                 qPrintable(saved.join('\n')));
        form = openLevelEditor();
        QVERIFY(form);
        const QStringList shownAgain = editorState(form);
        QVERIFY(closeLevelEditor(form));
        QCOMPARE(shownAgain, shownLeft);
        QCOMPARE(levelRows(QStringLiteral("S_CHOPRO"), level), saved);
        for (const QString &b : driver.boxes)
            QVERIFY2(questions.contains(b.mid(b.indexOf(QStringLiteral(": ")) + 2)), qPrintable(b));
    }

    void newLevelsFirst()
    {
        if (qEnvironmentVariable("SELVANE_ROAD_GROUP") != QLatin1String("levels1"))
            QSKIP("a group of its own");
        newLevelsOfGroup(0);
    }
    void newLevelsSecond()
    {
        if (qEnvironmentVariable("SELVANE_ROAD_GROUP") != QLatin1String("levels2"))
            QSKIP("a group of its own");
        newLevelsOfGroup(1);
    }
    void newLevelsThird()
    {
        if (qEnvironmentVariable("SELVANE_ROAD_GROUP") != QLatin1String("levels3"))
            QSKIP("a group of its own");
        newLevelsOfGroup(2);
    }
    void newLevelsFourth()
    {
        if (qEnvironmentVariable("SELVANE_ROAD_GROUP") != QLatin1String("levels4"))
            QSKIP("a group of its own");
        newLevelsOfGroup(3);
    }

    // SIGTERM while a level editor holds a change its check refuses, or
    // while its question whether to close without saving is up: nobody is
    // there to answer, so the program closes without a further question
    // within seconds, and the refused change is not stored.
    void signalOverARefusedLevel_data()
    {
        QTest::addColumn<bool>("questionUp");
        QTest::newRow("editor") << false;
        QTest::newRow("question") << true;
    }
    void signalOverARefusedLevel()
    {
        if (qEnvironmentVariable("SELVANE_ROAD_GROUP") != QLatin1String("levels4"))
            QSKIP("a group of its own");
        QFETCH(bool, questionUp);
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        QVERIFY2(ownSyllabus(error), qPrintable(error));
        QStringList shownAtShutdown;
        bool down = false;
        {
            TModalDriver driver;
            // boxes before the signal get their default; after it, none is answered
            bool asked = false;
            driver.add([&](QWidget *modal) {
                if (!isDiscardQuestion(modal) || asked || !questionUp)
                    return false;
                asked = true;
                QTimer::singleShot(0, modal, [] { ::raise(SIGTERM); });
                return true;
            });
            driver.add([&](QWidget *modal) {
                if (!down || !qobject_cast<QMessageBox *>(modal))
                    return false;
                shownAtShutdown << static_cast<QMessageBox *>(modal)->text();
                return true;
            });
            driver.pressDefaultOfBoxes();
            QVERIFY(clickListValue(onPage<TListWidget>("topicList"), 201));
            auto *levels = onPage<TListWidget>("levelList");
            const int count = levels->count();
            QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnInsertLevel")));
            QVERIFY(TProgramRoad::waitFor([&] { return levels->count() == count + 1 && !QApplication::activeModalWidget(); }, 20000));
            const int level = levels->currentValue();
            auto *form = qobject_cast<TLevelEditForm *>(openLevelEditor());
            QVERIFY(form);
            const QStringList made = levelRows(QStringLiteral("S_INTCOM"), level);
            auto *different = form->findChild<QRadioButton *>(QStringLiteral("differentStartNote"));
            QVERIFY(different && TProgramRoad::click(different, QPoint(8, different->height() / 2)));
            QVERIFY(different->isChecked());
            QVERIFY(driver.boxes.isEmpty());
            down = true;
            QElapsedTimer clock;
            clock.start();
            if (questionUp)
                QTimer::singleShot(0, form, [form] { form->close(); });
            else
                QCOMPARE(::raise(SIGTERM), 0);
            // as in main(): the application's loop ends with the close
            QTimer deadline;
            deadline.setSingleShot(true);
            connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
            deadline.start(15000);
            QCOMPARE(QCoreApplication::exec(), 0);
            deadline.stop();
            QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
            const qint64 took = clock.elapsed();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox *>(w) && w->isVisible())
                    w->close();
            QCOMPARE(asked, questionUp);
            QVERIFY2(shownAtShutdown.isEmpty(), qPrintable(shownAtShutdown.join('\n')));
            QVERIFY2(took < 5000, qPrintable(QString::number(took)));
            QVERIFY(!m_road.window()->isVisible());
            QCOMPARE(m_road.program()->signalReceived(), int(SIGTERM));
            m_road.stopProgram();
            QCOMPARE(levelRows(QStringLiteral("S_INTCOM"), level), made);
        }
    }

    // SIGTERM while a level editor holds a change its check accepts: the
    // program ends as the editor's own close ends it, and the change is stored.
    void signalKeepsALevelChange()
    {
        if (qEnvironmentVariable("SELVANE_ROAD_GROUP") != QLatin1String("levels4"))
            QSKIP("a group of its own");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        QVERIFY2(ownSyllabus(error), qPrintable(error));
        TModalDriver driver;
        bool down = false;
        QStringList shownAtShutdown;
        driver.add([&](QWidget *modal) {
            if (!down || !qobject_cast<QMessageBox *>(modal))
                return false;
            shownAtShutdown << static_cast<QMessageBox *>(modal)->text();
            return true;
        });
        driver.pressDefaultOfBoxes();
        QVERIFY(clickListValue(onPage<TListWidget>("topicList"), 201));
        auto *levels = onPage<TListWidget>("levelList");
        const int count = levels->count();
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnInsertLevel")));
        QVERIFY(TProgramRoad::waitFor([&] { return levels->count() == count + 1 && !QApplication::activeModalWidget(); }, 20000));
        const int level = levels->currentValue();
        auto *form = qobject_cast<TLevelEditForm *>(openLevelEditor());
        QVERIFY(form);
        const QStringList made = levelRows(QStringLiteral("S_INTCOM"), level);
        // the other direction of the intervals' notes
        QRadioButton *choice = nullptr;
        for (const char *name : {"dirSame", "dirEither"})
            if (auto *radio = form->findChild<QRadioButton *>(QLatin1String(name)))
                if (radio->isVisible() && radio->isEnabled() && !radio->isChecked())
                    choice = radio;
        QVERIFY(choice);
        QVERIFY(TProgramRoad::click(choice, QPoint(8, choice->height() / 2)));
        QVERIFY(choice->isChecked());
        const QString ticked = choice->objectName();
        down = true;
        QCOMPARE(::raise(SIGTERM), 0);
        // as in main(): the application's loop ends with the close
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
        deadline.start(15000);
        QCOMPARE(QCoreApplication::exec(), 0);
        deadline.stop();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QVERIFY2(shownAtShutdown.isEmpty(), qPrintable(shownAtShutdown.join('\n')));
        QVERIFY(!m_road.window()->isVisible());
        QCOMPARE(m_road.program()->signalReceived(), int(SIGTERM));
        m_road.stopProgram();
        QVERIFY2(levelRows(QStringLiteral("S_INTCOM"), level) != made,
                 qPrintable(QStringLiteral("the ticked \"%1\" was not stored").arg(ticked)));
    }

    // Syllabus page: a supplied syllabus copied, the copy exported to an
    // exchange file and imported back; the levels go along each time.
    void syllabusCopyExportImport()
    {
        if (!inGroup({"syllabus"}))
            QSKIP("another group");
        QString error;
        QVERIFY2(teacherIn(error), qPrintable(error));
        const QStringList before = keptRows();
        const QStringList syllabiBefore = rows(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS order by SYLLABUS_NUM"));
        const QStringList syllabiNamed = rows(QStringLiteral("select SYLLABUS_NUM, SYLLABUS_NAME from G_SYLLABUS"));
        TModalDriver driver;
        QStringList paths, asked;
        answerFileDialogs(driver, &paths, &asked);
        driver.pressDefaultOfBoxes();
        QVERIFY(leaveTo(QStringLiteral("syllabus")));
        auto *list = onPage<TListWidget>("syllabusList");
        QVERIFY(list && list->count() > 0);
        // the default class's syllabus
        const int source = one(QStringLiteral("select SYLLABUS_NUM from G_CLASS where CLASS_NUM = 1")).toInt();
        const QString sourceName = one(QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where SYLLABUS_NUM = %1").arg(source));
        const int levels = one(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1 and USER_NUM is null").arg(source)).toInt();
        QVERIFY2(levels > 0, qPrintable(sourceName));
        int row = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->valueAt(i, 0) == source)
                row = i;
        QVERIFY2(row >= 0, qPrintable(sourceName));
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
        QCOMPARE(list->currentRow(), row);
        QVERIFY(TProgramRoad::click(onPage<QToolButton>("btnCopySyllabus")));
        int copy = 0;
        QVERIFY2(TProgramRoad::waitFor([&] {
            const QStringList now = rows(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS order by SYLLABUS_NUM"));
            for (const QString &n : now)
                if (!syllabiBefore.contains(n))
                    copy = n.toInt();
            return copy > 0 && !QApplication::activeModalWidget() && driver.boxes.size() >= 2;
        }, 60000), qPrintable(driver.boxes.join('\n')));
        QVERIFY2(driver.boxes.filter(QStringLiteral("Unable")).isEmpty(), qPrintable(driver.boxes.join('\n')));
        QCOMPARE(one(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1").arg(copy)).toInt(), levels);
        QCOMPARE(list->currentValue(), copy);
        // the copy keeps its source's name: the teacher gives it one of its own
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-syllabus-copy"));
        type(onPage<QLineEdit>("edtSyllabusName"), kSyllabus);
        QVERIFY(TProgramRoad::waitFor([&] { return list->currentText() == kSyllabus; }, 5000));
        // exported
        const QString file = m_files.filePath(QStringLiteral("syllabus_copy.xml"));
        paths << file;
        QString shown;
        QVERIFY2(TProgramRoad::clickMenuEntry(onPage<QToolButton>("btnMiscSyllabus"), QStringLiteral("Export Syllabus..."), &shown), qPrintable(shown));
        QVERIFY2(TProgramRoad::waitFor([&] { return QFile::exists(file) && !QApplication::activeModalWidget(); }, 60000),
                 qPrintable(asked.join(' ') + driver.boxes.join('\n')));
        // and imported as a syllabus of its own
        const QStringList withCopy = rows(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS order by SYLLABUS_NUM"));
        paths << file;
        const int boxesBefore = driver.boxes.size();
        QVERIFY2(TProgramRoad::clickMenuEntry(onPage<QToolButton>("btnMiscSyllabus"), QStringLiteral("Import Syllabus..."), &shown), qPrintable(shown));
        int imported = 0;
        QVERIFY2(TProgramRoad::waitFor([&] {
            for (const QString &n : rows(QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS order by SYLLABUS_NUM")))
                if (!withCopy.contains(n))
                    imported = n.toInt();
            return imported > 0 && !QApplication::activeModalWidget() && driver.boxes.size() > boxesBefore;
        }, 120000), qPrintable(asked.join(' ') + driver.boxes.join('\n')));
        QVERIFY2(driver.boxes.filter(QStringLiteral("import this file")).size() == 1, qPrintable(driver.boxes.join('\n')));
        QCOMPARE(rows(QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where SYLLABUS_NUM in (%1, %2) order by SYLLABUS_NUM")
                          .arg(copy)
                          .arg(imported)),
                 (QStringList{kSyllabus, kSyllabus + QStringLiteral(" <Imported>")}));
        QCOMPARE(one(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1").arg(imported)).toInt(), levels);
        QCOMPARE(rows(QStringLiteral("select TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME from G_LEVEL where SYLLABUS_NUM = %1 order by 1, 2").arg(imported)),
                 rows(QStringLiteral("select TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME from G_LEVEL where SYLLABUS_NUM = %1 order by 1, 2").arg(source)));
        QCOMPARE(list->currentValue(), imported);
        TProgramRoad::screenshot(m_road.window(), QStringLiteral("t-syllabus-imported"));
        QVERIFY2(lost(before, keptRows()).isEmpty(), "rows lost by the syllabus exchange");
        // the syllabuses there were keep their names and levels
        const QStringList now = rows(QStringLiteral("select SYLLABUS_NUM, SYLLABUS_NAME from G_SYLLABUS"));
        QVERIFY2(lost(syllabiNamed, now).isEmpty(), qPrintable(lost(syllabiNamed, now).join('\n')));
        QCOMPARE(one(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1 and USER_NUM is null").arg(source)).toInt(),
                 levels);

        // The copy's fixed-do syllables: E sharp, a spelling without a
        // built-in syllable of its own, gets a name on the ladder, which the
        // page stores when it is left.
        for (int i = 0; i < list->count(); ++i)
            if (list->valueAt(i, 0) == copy) {
                list->scrollToItem(list->item(i));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(i)).center());
            }
        QCOMPARE(list->currentValue(), copy);
        QVERIFY2(TProgramRoad::clickMenuEntry(onPage<QToolButton>("btnSettingsSyllabus"), QStringLiteral("Drill Options..."), &shown),
                 qPrintable(shown));
        QWidget *options = nullptr;
        QVERIFY(TProgramRoad::waitFor([&] { return (options = TProgramRoad::findVisible("TSyllabusOptionsPage")); }, 10000));
        QVERIFY(TProgramRoad::click(options->findChild<QRadioButton *>(QStringLiteral("fixedDo"))));
        bool named = false;
        driver.add([&named](QWidget *modal) {
            if (!modal->inherits("TSolfegeSyllablesForm"))
                return false;
            QTimer::singleShot(0, modal, [modal, &named] {
                auto *sharp3 = modal->findChild<QLineEdit *>(QStringLiteral("sharp3"));
                if (sharp3 && sharp3->isVisible()) {
                    type(sharp3, QStringLiteral("Mis"));
                    named = true;
                }
                TProgramRoad::screenshot(modal, QStringLiteral("t-syllable-names"));
                modal->close();
            });
            return true;
        });
        QVERIFY(TProgramRoad::click(options->findChild<QPushButton *>(QStringLiteral("btnSolfegeSyllables"))));
        QVERIFY(TProgramRoad::waitFor([&] { return named && !QApplication::activeModalWidget(); }, 20000));
        QVERIFY(options->window()->close());
        QVERIFY(leaveTo(QStringLiteral("people")));
        QVERIFY2(TProgramRoad::waitFor([&] {
            return one(QStringLiteral("select s.SHARP3 from G_DRILL_SOLFEGE s join G_SYLLABUS y on y.DRILL_OPTIONS_NUM = "
                                      "s.DRILL_OPTIONS_NUM where y.SYLLABUS_NUM = %1 and s.SYLLABLES_MOVABLE = 0")
                           .arg(copy))
                   == QStringLiteral("Mis");
        }, 20000), qPrintable(driver.boxes.join('\n')));
    }
};

SELVANE_ROAD_TEST_MAIN(tst_EndToEndTeacher)
#include "tst_endtoend_teacher.moc"
