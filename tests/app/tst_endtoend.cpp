// The road a student takes, driven through real widgets: start-up, cloud
// login against the stand-in school, the practice page, a practice of ten
// answered questions with its stored results, and shutdown during practice.
// Run under xvfb with SELVANE_SCREENSHOTS=<folder> it keeps a PNG of each page.
#include "session/appsession.h"
#include <QToolButton>

#include "app/mainpagepractise.h"
#include "app/mainpagestudenthome.h"
#include "users/schoolmessage.h"
#include "widgets/treewidget.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "app/stylesheet.h"
#include "app/programsound.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "theory/chord.h"
#include "theory/timesig.h"
#include "topics/chords/schorecdrill.h"
#include "widgets/instruments/playcontrols.h"
#include "runners/base/resultpage.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"
#include "widgets/forms.h"
#include "database/cloudsettings.h"
#include "resources/resources.h"
#include "settings/programsettings.h"
#include "tests/support/clippedtexts.h"
#include "tests/support/firebirdfixture.h"
#include "tools/cloudserver/cloudserver.h"
#include "tools/cloudserver/demoschool.h"
#include "platform/shutdownsignals.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidgetItemIterator>
#include <QSqlError>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWizard>
#include <QTimer>
#include <QAction>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <unistd.h>
#include <memory>

namespace {

QTemporaryDir *g_home = nullptr;

QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

QString screenshotFolder()
{
    return qEnvironmentVariable("SELVANE_SCREENSHOTS");
}

void checkButtons(QWidget *widget);

// Checks the window's buttons and keeps its picture when asked.
void screenshot(QWidget *widget, const QString &name)
{
    if (widget)
        checkButtons(widget);
    const QString folder = screenshotFolder();
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    QWidget *window = widget->window();
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Waits until the widget's window has kept its size for a while (at most
// three seconds), so a picture shows the size a person sees.
void waitForSteadySize(QWidget *widget)
{
    QWidget *window = widget->window();
    QSize last = window->size();
    QElapsedTimer clock;
    clock.start();
    int steady = 0;
    while (steady < 300 && clock.elapsed() < 3000) {
        QTest::qWait(50);
        if (window->size() == last) {
            steady += 50;
        } else {
            last = window->size();
            steady = 0;
        }
    }
}

// The whole virtual screen: the main window with the windows standing over it.
void screenshotScreen(const QString &name)
{
    const QString folder = screenshotFolder();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || !screen)
        return;
    QDir().mkpath(folder);
    screen->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// How the road runs one practice: the drill window's class and picture, the
// answers it gives in turn, the first result page's picture and what runs
// before the window closes.
struct TRunOptions
{
    const char *formClass = "TSIntComDrillForm";
    QString shot = QStringLiteral("05-drill-intcom");
    QStringList answers{QStringLiteral("answer1"), QStringLiteral("answer2")};
    QString resultShot = QStringLiteral("06-result-page");
    std::function<void(QWidget *)> beforeClose;
};

// Texts a user must never see.
QStringList visibleProblems(QWidget *root)
{
    static const QStringList bad{QStringLiteral("placeholder"), QStringLiteral("PLACEHOLDER"),
                                 QStringLiteral("SET THIS"), QStringLiteral("TODO"), QStringLiteral("TextLabel")};
    QStringList problems;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        for (const QString &b : bad)
            if (text.contains(b))
                problems << QStringLiteral("%1: %2").arg(w->objectName(), text);
        if (!w->objectName().isEmpty() && !text.isEmpty() && text == w->objectName())
            problems << QStringLiteral("designer name shown: %1").arg(text);
    }
    return problems;
}

// Push buttons a person could not use: outside their window, covered by
// another widget, or drawn in one colour (text the colour of its ground).
QStringList g_buttonProblems;
QStringList g_windowsChecked;
// "title: text" of every message box the road met
QStringList g_allBoxes;

bool legible(QPushButton *button)
{
    if (button->text().isEmpty() && button->icon().isNull())
        return true;
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    int marks = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        const int d = qAbs(qRed(c) - qRed(ground)) + qAbs(qGreen(c) - qGreen(ground)) + qAbs(qBlue(c) - qBlue(ground));
        if (d > 150)
            marks += it.value();
    }
    return marks >= 8;
}

void checkButtons(QWidget *widget)
{
    QWidget *window = widget->window();
    const QString name = QString::fromLatin1(window->metaObject()->className());
    if (!g_windowsChecked.contains(name))
        g_windowsChecked << name;
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->isVisible() || button->window() != window)
            continue;
        const QString what = QStringLiteral("%1 in %2 (%3)").arg(button->objectName(), name, button->text());
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        if (!window->rect().contains(inWindow)) {
            g_buttonProblems << what + QStringLiteral(": outside its window");
            continue;
        }
        QWidget *top = window->childAt(inWindow.center());
        if (top != button && !button->isAncestorOf(top))
            g_buttonProblems << what + QStringLiteral(": covered by %1").arg(top ? top->metaObject()->className()
                                                                                 : "nothing");
        else if (!legible(button))
            g_buttonProblems << what + QStringLiteral(": drawn in one colour");
    }
}

// Answers modal windows as they appear: each handler runs once per window.
void clickDefault(QMessageBox *box);

class TModalDriver : public QObject
{
public:
    using Handler = std::function<bool(QWidget *)>;   // true: handled

    TModalDriver()
    {
        connect(&m_timer, &QTimer::timeout, this, &TModalDriver::tick);
        m_timer.start(50);
    }

    void add(const Handler &handler) { m_handlers << handler; }
    // Every message box is answered with its default button.
    void pressDefaultOfBoxes()
    {
        add([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            QTimer::singleShot(0, box, [box] { clickDefault(box); });
            return true;
        });
    }
    QStringList boxes;   // "title: text" of every message box seen

private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_done.contains(modal) || !modal->isVisible())
            return;
        checkButtons(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (!m_boxSeen.contains(box)) {
                m_boxSeen << box;
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                g_allBoxes << boxes.last();
            }
        }
        for (const Handler &handler : qAsConst(m_handlers)) {
            if (handler(modal)) {
                m_done << modal;
                return;
            }
        }
    }

    QTimer m_timer;
    QList<Handler> m_handlers;
    QList<QPointer<QWidget>> m_done;
    QList<QPointer<QWidget>> m_boxSeen;
};

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void clickButton(QAbstractButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Presses a message box's default button (its first one without a default).
void clickDefault(QMessageBox *box)
{
    QAbstractButton *b = box->defaultButton() ? static_cast<QAbstractButton *>(box->defaultButton())
                                              : box->buttons().value(0);
    if (b)
        QTest::mouseClick(b, Qt::LeftButton);
}

// The practice page's label of a topic, or null.
TLabelWidget *topicLabel(TMainPagePractise *page, int topicNum)
{
    if (!page)
        return nullptr;
    for (TTopicGroupLabels *group : page->groups())
        if (TLabelWidget *label = group->labels().value(topicNum))
            return label;
    return nullptr;
}


// The visible widget of a class (by meta-object name), or null.
QWidget *findVisible(const char *className)
{
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *w : widgets)
        if (w->isVisible() && w->inherits(className))
            return w;
    return nullptr;
}

// Counts of one day's statistics rows of the stand-in's school database.
struct TStatsRow {
    int rows = 0;
    int attempted = 0;
    int correct = 0;
    int complexExpected = 0;
    qint64 timeSpent = 0;
};

// The lessons the user left on the served database, "lesson:topic" in order.
QStringList readLessonStats(const QString &path, int userNum)
{
    QStringList rows;
    const QString name = QStringLiteral("endtoend_lessons");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT LESSON_NUM, TOPIC_NUM, TIME_SPENT_MSECS FROM G_LESSON_STATS "
                                     "WHERE USER_NUM = :U ORDER BY FINISHED_TIME"));
            q.bindValue(QStringLiteral(":U"), userNum);
            if (q.exec())
                while (q.next())
                    rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

TStatsRow readStats(const QString &path, int userNum, int topicNum)
{
    TStatsRow row;
    const QString name = QStringLiteral("endtoend_stats");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            qWarning("stats: %s", qPrintable(db.lastError().text()));
        } else {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT COUNT(*), SUM(S.PRAC_ATTEMPTED), SUM(S.PRAC_CORRECT), "
                                     "SUM(S.COMPLEX_EXPECTED), SUM(S.TIME_SPENT_MSECS) FROM G_STATS S "
                                     "JOIN G_LEVEL L ON L.LEVEL_DEF_NUM = S.LEVEL_DEF_NUM "
                                     "WHERE S.USER_NUM = :U AND L.TOPIC_NUM = :T AND S.STATS_DATE = CURRENT_DATE"));
            q.bindValue(QStringLiteral(":U"), userNum);
            q.bindValue(QStringLiteral(":T"), topicNum);
            if (q.exec() && q.next()) {
                row.rows = q.value(0).toInt();
                row.attempted = q.value(1).toInt();
                row.correct = q.value(2).toInt();
                row.complexExpected = q.value(3).toInt();
                row.timeSpent = q.value(4).toLongLong();
            } else {
                qWarning("stats: %s", qPrintable(q.lastError().text()));
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return row;
}

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT

    QString m_run;
    std::unique_ptr<TCloudServerThread> m_server;
    QList<TDemoLogin> m_logins;
    QString m_served;

    TDemoLogin login(int access) const
    {
        for (const TDemoLogin &l : m_logins)
            if ((l.access > 0) == (access > 0))
                return l;
        return TDemoLogin();
    }

    // Fills the login dialog and presses its Login button.
    static bool fillLogin(QWidget *modal, const QString &name, const QString &password)
    {
        auto *nameEdit = modal->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
        auto *passwordEdit = modal->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
        auto *start = modal->findChild<QPushButton *>(QStringLiteral("btnStart"));
        if (!nameEdit || !passwordEdit || !start)
            return false;
        nameEdit->clear();
        QTest::keyClicks(nameEdit, name);
        passwordEdit->clear();
        QTest::keyClicks(passwordEdit, password);
        // clicked where it is shown, as a person does (not Enter)
        if (!start->isVisible() || !start->isDefault())
            return false;
        const QPoint at = start->mapTo(modal, start->rect().center());
        QWidget *target = modal->childAt(at);
        if (target != start)
            return false;
        QTest::mouseClick(target, Qt::LeftButton);
        return true;
    }

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(recordMessage);
        m_run = g_home->path();
        m_served = m_run + QStringLiteral("/school/school.fdb");
        QString error;
        QVERIFY2(TDemoSchool::prepare(QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"), m_served, true,
                                      m_logins, error),
                 qPrintable(error));
        TCloudServerConfig config;
        config.databasePath = m_served;
        config.schoolCode = QStringLiteral("DEMO");
        config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
        config.contentFiles = TDemoSchool::contentFiles();
        m_server.reset(new TCloudServerThread(config));
        QVERIFY2(m_server->start(&error), qPrintable(error));
        QVERIFY2(TDemoSchool::writeProgramSettings(m_run, config.schoolCode, m_server->port(), error),
                 qPrintable(error));
        QSettings system(TDemoSchool::systemIniPath(m_run), QSettings::IniFormat);
        system.setValue(QStringLiteral("program/delay_before_play_msecs"), 50);
        system.sync();
    }

    void startupAndLogin()
    {
        TModalDriver driver;
        int loginDialogs = 0;
        QString caption;
        QString schoolShown;
        QString startButton;
        const TDemoLogin student = login(0);
        // A new installation opens the set-up wizard first: keep its choices.
        int wizards = 0;
        driver.add([&](QWidget *modal) {
            auto *wizard = qobject_cast<QWizard *>(modal);
            if (!wizard)
                return false;
            ++wizards;
            screenshot(wizard, QStringLiteral("01-setup-wizard"));
            QTimer::singleShot(0, wizard, [wizard] {
                for (int step = 0; step < 10 && !wizard->button(QWizard::FinishButton)->isVisible(); ++step)
                    wizard->next();
                wizard->button(QWizard::FinishButton)->click();
            });
            return true;
        });
        driver.add([&](QWidget *modal) {
            if (modal->metaObject()->className() != QByteArray("TfrmLogin"))
                return false;
            ++loginDialogs;
            if (auto *c = modal->findChild<QLabel *>(QStringLiteral("windowCaption")))
                caption = c->text();
            if (auto *s = modal->findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit")))
                schoolShown = s->text();
            if (auto *b = modal->findChild<QPushButton *>(QStringLiteral("btnStart")))
                startButton = b->isVisible() && b->isDefault() ? b->text() : QString();
            screenshot(modal, QStringLiteral("02-login"));
            // A wrong password first, then the right one.
            QTimer::singleShot(0, modal, [modal, student] {
                fillLogin(modal, student.loginName, QStringLiteral("WRONG-PASS-0000"));
                QTimer::singleShot(300, modal, [modal, student] {
                    if (QApplication::activeModalWidget() == modal)
                        fillLogin(modal, student.loginName, student.password);
                });
            });
            return true;
        });
        driver.pressDefaultOfBoxes();

        m_window.reset(new TKorvunMain(1));
        QVERIFY2(waitFor([&] { return m_window->isLoggedIn() && m_window->isVisible(); }, 120000),
                 qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        QCOMPARE(wizards, 1);
        QVERIFY(programSettings()->programRunOnce);
        QCOMPARE(loginDialogs, 1);
        QCOMPARE(caption, QStringLiteral("Cloud Login"));
        QCOMPARE(schoolShown, QStringLiteral("DEMO"));
        QCOMPARE(startButton, QStringLiteral("&Login"));
        QVERIFY2(std::any_of(driver.boxes.cbegin(), driver.boxes.cend(), [](const QString &box) {
                     return box.startsWith(QStringLiteral("Login: Your school code, user name or password are incorrect!"));
                 }),
                 qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        for (const QString &box : qAsConst(driver.boxes)) {
            QVERIFY2(!box.startsWith(QStringLiteral("Cloud connection")), qPrintable(box));
            QVERIFY2(!box.contains(QStringLiteral("A problem has occurred during step")), qPrintable(box));
            QVERIFY2(!box.contains(QStringLiteral("An exception has occurred during step")), qPrintable(box));
        }
        const QString expected = QStringLiteral("User: Ashby, Robin (%1) (Cloud school DEMO)").arg(student.loginName);
        QString statusText;
        QVERIFY2(waitFor([&] {
                     for (QLabel *label : m_window->statusBar()->findChildren<QLabel *>())
                         if (label->text().trimmed() == expected)
                             return true;
                     return false;
                 }, 5000),
                 qPrintable(expected));
        QVERIFY(QFile::exists(programSettings()->cloudDataFolder() + QStringLiteral("/korvun5.fdb")));
        // A student lands on the home page; the practice page is one click away.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<TMainPageStudentHome *>()
                                     && m_window->findChild<TMainPageStudentHome *>()->isVisible(), 5000);
        {
            // The courses and tests of class 1, the quiz due now chosen first.
            TMainPageStudentHome *home = m_window->findChild<TMainPageStudentHome *>();
            QVERIFY(home->tasks()->findItem(1900003, 6));
            QVERIFY(home->tasks()->findItem(1900001, 4));
            QVERIFY(home->tasks()->findItem(1900002, 17));
            QVERIFY(home->tasks()->findItem(1900004, 20));
            QCOMPARE(home->tasks()->currentItem(), home->tasks()->findItem(1900003, 6));
            QCOMPARE(home->messages()->rowCount(), 1);
        }
        screenshot(m_window.get(), QStringLiteral("03-home-page"));
        QVERIFY2(visibleProblems(m_window.get()).isEmpty(), qPrintable(visibleProblems(m_window.get()).join('\n')));
        auto *practiseButton = m_window->findChild<QToolButton *>(QStringLiteral("toolbtn_practise"));
        QVERIFY(practiseButton);
        QTest::mouseClick(practiseButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->findChild<TMainPagePractise *>()
                                     && m_window->findChild<TMainPagePractise *>()->isVisible(), 5000);
        screenshot(m_window.get(), QStringLiteral("03-practice-page"));
        QVERIFY2(visibleProblems(m_window.get()).isEmpty(), qPrintable(visibleProblems(m_window.get()).join('\n')));
    }

    void practiceTenQuestions()
    {
        QVERIFY(m_window);
        auto *page = m_window->findChild<TMainPagePractise *>();
        QVERIFY(page);
        QCOMPARE(page->syllabusNum(), 15);
        QList<int> shown;
        for (TTopicGroupLabels *group : page->groups())
            shown << group->labels().keys();
        TLabelWidget *intervalLabel = topicLabel(page, 201);
        for (int topic : {201, 236, 211})
            QVERIFY2(shown.contains(topic), qPrintable(QStringLiteral("%1 not in %2 groups: %3").arg(topic).arg(page->groups().count()).arg(QStringList(QList<QString>()).join(QString())) + [&] { QStringList l; for (int t : shown) l << QString::number(t); return l.join(QLatin1Char(',')); }()));
        QVERIFY(intervalLabel);

        QSignalSpy ended(&m_window->session(), &TAppSession::activityEnded);
        const int answered = runPractice(intervalLabel, 10, true);
        QVERIFY2(answered == 10, qPrintable(QStringLiteral("%1 answered; %2").arg(answered).arg(m_practiceBoxes.join('\n'))));
        QVERIFY2(m_practiceBoxes.count() == 1 && m_practiceBoxes.first().startsWith(QStringLiteral("Practice Score")),
                 qPrintable(m_practiceBoxes.join('\n')));
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
        QCOMPARE(ended.first().at(0).toInt(), 1);
        QCOMPARE(ended.first().at(1).toInt(), 201);
        QVERIFY(m_window->mainPages()->navigationEnabled());

        const TStatsRow stats = readStats(m_served, m_studentNum, 201);
        QCOMPARE(stats.rows, 1);
        QCOMPARE(stats.attempted, 10);
        QCOMPARE(stats.correct, m_correctPages);
        QCOMPARE(stats.complexExpected, 10);
        QVERIFY(stats.timeSpent > 0);
    }

    // The drill windows of the other topics open from the practice page.
    void otherDrillWindows_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("formClass");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("pitch comparison") << 236 << QStringLiteral("TSPitComDrillForm") << QStringList();
        QTest::newRow("chord recognition") << 211 << QStringLiteral("TSChoRecDrillForm")
                                           << QStringList{QStringLiteral("chordButton1"), QStringLiteral("chordButton0")};
    }

    void otherDrillWindows()
    {
        QFETCH(int, topic);
        QFETCH(QString, formClass);
        QFETCH(QStringList, answers);
        TLabelWidget *label = topicLabel(m_window->findChild<TMainPagePractise *>(), topic);
        QVERIFY(label);
        const QByteArray cls = formClass.toLatin1();
        TRunOptions options;
        options.formClass = cls.constData();
        options.shot = QStringLiteral("05-drill-%1").arg(topic);
        if (!answers.isEmpty()) {
            options.answers = answers;
            options.resultShot = QStringLiteral("06-result-page-%1").arg(topic);
        }
        if (topic == 211)
            options.beforeClose = [this](QWidget *form) { showReviewPages(form); };
        QCOMPARE(runPractice(label, answers.size(), true, options), answers.size());
        QTRY_VERIFY_WITH_TIMEOUT(m_window->mainPages()->navigationEnabled(), 10000);
    }

    // The level choice form's Lessons button steps through the topic's
    // lessons in the lesson viewer; each lesson left is recorded, and
    // closing the viewer brings the form back.
    void lessonsFromPractice()
    {
        TLabelWidget *label = topicLabel(m_window->findChild<TMainPagePractise *>(), 201);
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
        QWidget *choose = nullptr;
        QVERIFY(waitFor([&] { return (choose = findVisible("TfrmLevelSyllabusChoose")) != nullptr; }, 30000));
        auto *lessons = choose->findChild<QToolButton *>(QStringLiteral("btnLessons"));
        QVERIFY(lessons && lessons->isVisible() && lessons->isEnabled());
        QTest::mouseClick(lessons, Qt::LeftButton);
        QWidget *viewer = nullptr;
        QVERIFY(waitFor([&] { return (viewer = findVisible("TLessonViewer")) != nullptr; }, 10000));
        QVERIFY(!choose->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Intervals and scales: an overview"));
        auto *selector = viewer->findChild<QComboBox *>(QStringLiteral("comboLessons"));
        QVERIFY(selector);
        QCOMPARE(selector->count(), 3);
        auto *line = m_window->findChild<QLabel *>(QStringLiteral("activityLine2"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("Intervals and scales: an overview (1 / 3)"));
        QTest::qWait(300);
        screenshot(viewer, QStringLiteral("09-lesson-viewer"));
        auto *next = viewer->findChild<QToolButton *>(QStringLiteral("btnNext"));
        QVERIFY(next && next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QTRY_COMPARE(viewer->windowTitle(), QStringLiteral("Interval sizes: counting steps"));
        QTest::qWait(300);
        screenshot(viewer, QStringLiteral("10-lesson-score"));
        viewer->close();
        QVERIFY(waitFor([&] { return choose->isVisible(); }, 10000));
        QCOMPARE(readLessonStats(m_served, m_studentNum),
                 (QStringList{QStringLiteral("110:201"), QStringLiteral("115:201")}));
        choose->close();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->mainPages()->navigationEnabled(), 10000);
    }

    // A score shown with play controls plays through the audio system's
    // player, as the start-up wires it.
    void playControlsPlayAScore()
    {
        TNotation score;
        TNotationPart *part = score.insertPart(-1);
        TMidiPlayNoteList notes;
        notes.setFromPlayString(QStringLiteral("L4CEG"), false);
        part->setPlayNotesInTime(notes, TTimeSigClass::ts44, 0, 0, true);
        score.syncBarsAndMeasures();
        TPlayControls controls;
        controls.setScore(&score);
        auto *play = controls.findChild<QPushButton *>(QStringLiteral("btnPlay"));
        QVERIFY(play && controls.isEnabled());
        QMetaObject::invokeMethod(&controls, "on_btnPlay_clicked");
        QCOMPARE(controls.toolTip(), QStringLiteral("Stop playing"));
        TAudioSystem::instance()->stopAll();
    }

    // Volumes and devices the sound layer changed reach the settings file.
    void soundSettingsAreStored()
    {
        TAudioSystem *audio = TAudioSystem::instance();
        audio->settings().midimastervolumes.insert(QStringLiteral("Test synthesizer"), 77);
        QVERIFY(storeProgramSoundSettings());
        QCOMPARE(programSettings()->midimastervolumes.value(QStringLiteral("Test synthesizer")), 77);
        std::unique_ptr<QSettings> ini(programSettings()->openIni());
        QVERIFY(ini);
        QVERIFY(QFile::exists(ini->fileName()));
        QVERIFY(QFile(ini->fileName()).open(QIODevice::ReadOnly));
        QFile file(ini->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Test synthesizer"));
    }

    // Closing the window during practice asks first; "Yes" keeps the
    // answers of the running level.
    void shutdownDuringPractice()
    {
        QVERIFY(m_window);
        TLabelWidget *label = topicLabel(m_window->findChild<TMainPagePractise *>(), 201);
        QVERIFY(label);
        QCOMPARE(runPractice(label, 3, false), 3);
        QVERIFY(!m_window->mainPages()->navigationEnabled());

        TModalDriver driver;
        QStringList asked;
        bool agree = false;
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            asked << box->text();
            const QMessageBox::StandardButton which = agree ? QMessageBox::Yes : QMessageBox::No;
            QTimer::singleShot(0, box, [box, which] { QTest::mouseClick(box->button(which), Qt::LeftButton); });
            return true;
        });
        QWidget *form = findVisible("TSIntComDrillForm");
        QVERIFY(form);
        waitFor([&] { return !QApplication::activeModalWidget(); }, 10000);
        screenshotScreen(QStringLiteral("07-during-practice"));
        QVERIFY(!m_window->close());
        QCOMPARE(asked, QStringList{QStringLiteral("Are you sure that you want to close the application?")});
        QVERIFY(m_window->isVisible());
        agree = true;
        QVERIFY(m_window->close());
        QCOMPARE(asked.count(), 2);
        QTest::qWait(200);
        m_window.reset();
        QTest::qWait(200);

        const TStatsRow stats = readStats(m_served, m_studentNum, 201);
        QCOMPARE(stats.rows, 1);
        QCOMPARE(stats.attempted, 13);
    }

    // The next start logs in normally; the teacher's password works too.
    void teacherLogsIn()
    {
        QVERIFY(!m_window);
        const TDemoLogin teacher = login(1);
        TModalDriver driver;
        int loginDialogs = 0;
        driver.add([&](QWidget *modal) {
            if (modal->metaObject()->className() != QByteArray("TfrmLogin"))
                return false;
            ++loginDialogs;
            QTimer::singleShot(0, modal, [modal, teacher] { fillLogin(modal, teacher.loginName, teacher.password); });
            return true;
        });
        driver.pressDefaultOfBoxes();
        m_window.reset(new TKorvunMain(1));
        QVERIFY2(waitFor([&] { return m_window->isLoggedIn() && m_window->isVisible(); }, 120000),
                 qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        QCOMPARE(loginDialogs, 1);
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        QCOMPARE(m_window->session().currentUser()->USER_NUM, teacher.userNum);
        QTest::qWait(300);
        screenshot(m_window.get(), QStringLiteral("08-teacher"));
        QVERIFY2(visibleProblems(m_window.get()).isEmpty(), qPrintable(visibleProblems(m_window.get()).join('\n')));
        // The teacher's library page with the supplied items and questions.
        QAction *library = m_window->mainPages()->pageAction(30);
        QVERIFY(library);
        library->trigger();
        QTRY_VERIFY(m_window->mainPages()->currentPage() && m_window->mainPages()->currentPage()->pageId() == 30);
        QTest::qWait(300);
        screenshot(m_window.get(), QStringLiteral("08-teacher-library"));
        QVERIFY2(visibleProblems(m_window.get()).isEmpty(), qPrintable(visibleProblems(m_window.get()).join('\n')));
        // Properties of a library item open the item editor.
        QWidget *page = m_window->mainPages()->currentPage();
        auto *tree = page->findChild<QTreeWidget *>(QStringLiteral("fileTree"));
        auto *properties = page->findChild<QAction *>(QStringLiteral("actionEditDetails"));
        QVERIFY(tree && properties);
        for (QTreeWidgetItemIterator it(tree); *it && !properties->isEnabled(); ++it)
            if ((*it)->parent())
                tree->setCurrentItem(*it);
        QVERIFY(properties->isEnabled());
        int editors = 0;
        driver.add([&](QWidget *modal) {
            if (modal->metaObject()->className() != QByteArray("TContentFileEditor"))
                return false;
            ++editors;
            QTimer::singleShot(300, modal, [modal] {
                screenshot(modal, QStringLiteral("08-teacher-library-properties"));
                modal->close();
            });
            return true;
        });
        properties->trigger();
        QCOMPARE(editors, 1);

        // The supplied questions of each kind open in the question editor with no text cut off, on a wide
        // and on a narrow main window.
        const QRect wide = m_window->geometry();
        // with the program's own style sheet, which a second main window in one process does not load
        TStylesheetLoader sheet(1);
        sheet.setFileName(QStringLiteral(":/styles/common_main.css"));
        for (int width : {1280, 1000}) {
            m_window->resize(width, 800);
            for (int question : {1, 10, 18, 19, 20, 21}) {
                emit m_window->mainPages()->showAdmin(31, 0, question);
                QWidget *editor = nullptr;
                QTRY_VERIFY((editor = m_window->findChild<QWidget *>(QStringLiteral("AdminContentQuestion")))
                            && editor->isVisible());
                waitForSteadySize(editor);
                // the form scrolls: its own picture, without the button checks of a whole window
                if (!screenshotFolder().isEmpty()) {
                    QDir().mkpath(screenshotFolder());
                    editor->grab().save(screenshotFolder()
                                        + QStringLiteral("/08-teacher-question-%1-%2.png").arg(question).arg(width));
                }
                const QStringList clipped = clippedTexts(editor);
                QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("question %1 at %2:\n").arg(question).arg(width)
                                                       + clipped.join(QLatin1Char('\n'))));
                QVERIFY(editor->close());
                QTRY_VERIFY(!m_window->findChild<QWidget *>(QStringLiteral("AdminContentQuestion")));
            }
        }
        m_window->setGeometry(wide);
    }

    // SIGTERM or SIGINT during a practice closes the program as a confirmed
    // close without the question: the answers given so far are stored.
    void signalDuringPractice_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("storedBefore");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 0;
        QTest::newRow("SIGINT") << int(SIGINT) << 2;
    }

    void signalDuringPractice()
    {
        QFETCH(int, signal);
        QFETCH(int, storedBefore);
        if (!m_window) {
            // the teacher starts the program again
            const TDemoLogin teacher = login(1);
            TModalDriver driver;
            driver.add([&](QWidget *modal) {
                if (modal->metaObject()->className() != QByteArray("TfrmLogin"))
                    return false;
                QTimer::singleShot(0, modal, [modal, teacher] { fillLogin(modal, teacher.loginName, teacher.password); });
                return true;
            });
            driver.pressDefaultOfBoxes();
            m_window.reset(new TKorvunMain(1));
            QVERIFY2(waitFor([&] { return m_window->isLoggedIn() && m_window->isVisible(); }, 120000),
                     qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        }
        TShutdownSignals shutdownSignals;
        QVERIFY(shutdownSignals.install());
        connect(&shutdownSignals, &TShutdownSignals::shutdownRequested, m_window.get(),
                &TKorvunMain::closeWithoutAsking);
        TLabelWidget *label = topicLabel(m_window->findChild<TMainPagePractise *>(), 201);
        QVERIFY(label);
        QCOMPARE(runPractice(label, 2, false), 2);
        QVERIFY(!m_window->mainPages()->navigationEnabled());
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::raise(signal), 0);
        // as in main(): the application's loop ends with the close
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
        deadline.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        deadline.stop();
        // the last window's own quit request, not wanted by the next steps
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(shutdownSignals.received(), signal);
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        m_window.reset();
        QTest::qWait(200);
        const TStatsRow stats = readStats(m_served, login(1).userNum, 201);
        QCOMPARE(stats.rows, 1);
        QCOMPARE(stats.attempted, storedBefore + 2);
    }

    // Without sound each device is told about once: not again at later
    // levels, drill windows or the second start-up in this session.
    void soundProblemsToldOnce()
    {
        for (const QString &title : {QStringLiteral("MIDI output"), QStringLiteral("MIDI input"),
                                     QStringLiteral("Sound input")}) {
            const int told = int(std::count_if(g_allBoxes.cbegin(), g_allBoxes.cend(), [&](const QString &box) {
                return box.startsWith(title + QStringLiteral(": "));
            }));
            QVERIFY2(told <= 1, qPrintable(g_allBoxes.join(QLatin1Char('\n'))));
        }
    }

    // Every window on the road showed its push buttons usable.
    void buttonsAreUsable()
    {
        QVERIFY2(g_windowsChecked.contains(QStringLiteral("TfrmLogin")), qPrintable(g_windowsChecked.join(',')));
        QVERIFY2(g_windowsChecked.contains(QStringLiteral("TMessageBox")), qPrintable(g_windowsChecked.join(',')));
        QVERIFY2(g_buttonProblems.isEmpty(), qPrintable(g_buttonProblems.join('\n')));
    }

    // Nothing the road showed asked for a missing image or failed to style.
    void logIsClean()
    {
        QMutexLocker lock(&g_logMutex);
        for (const QString &line : qAsConst(g_log)) {
            QVERIFY2(!line.contains(QStringLiteral("Cannot open file")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("QPixmap::scaled: Pixmap is a null pixmap")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("sass"), Qt::CaseInsensitive), qPrintable(line));
        }
        for (const TDemoLogin &l : qAsConst(m_logins))
            for (const QString &line : qAsConst(g_log))
                QVERIFY2(!line.contains(l.password), "a password reached the log");
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_server.reset();
        qInstallMessageHandler(g_previousHandler);
    }

private:
    // Clicks the topic, starts level 1 and answers questions through the
    // drill window; closes the window after them when asked. Returns the
    // number of questions answered.
    int runPractice(TLabelWidget *label, int questions, bool closeAfter, const TRunOptions &options = TRunOptions())
    {
        const char *formClass = options.formClass;
        const QString &shot = options.shot;
        TModalDriver driver;
        const int pagesAtStart = m_verdicts.count();
        driver.add([this, pagesAtStart, options](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page || m_showingReviews)
                return false;
            const QString verdict = page->verdictLabel()->text();
            m_verdicts << verdict;
            if (verdict == QStringLiteral("Correct!"))
                ++m_correctPages;
            if (m_verdicts.count() == pagesAtStart + 1 && !m_shotsTaken.contains(options.resultShot)) {
                m_shotsTaken << options.resultShot;
                waitForSteadySize(modal);
                screenshot(modal, options.resultShot);
            }
            QTimer::singleShot(0, page, [page] { QTest::mouseClick(page->defaultButton(), Qt::LeftButton); });
            return true;
        });
        driver.add([](QWidget *modal) {
            if (!modal->inherits("TRetryForm"))
                return false;
            auto *buttons = modal->findChild<QDialogButtonBox *>();
            QTimer::singleShot(0, modal, [buttons] {
                QTest::mouseClick(buttons->button(QDialogButtonBox::No), Qt::LeftButton);
            });
            return true;
        });
        driver.add([](QWidget *modal) {
            if (!modal->inherits("TfrmProfessorAdvice"))
                return false;
            auto *no = modal->findChild<QPushButton *>(QStringLiteral("btnNo"));
            QTimer::singleShot(0, modal, [no] { QTest::mouseClick(no, Qt::LeftButton); });
            return true;
        });

        driver.add([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            m_practiceBoxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTimer::singleShot(0, box, [box] { clickDefault(box); });
            return true;
        });

        QTest::mouseClick(label, Qt::LeftButton);
        QWidget *choose = nullptr;
        if (!waitFor([&] { return (choose = findVisible("TfrmLevelSyllabusChoose")) != nullptr; }, 30000)) {
            qWarning("no level choice: %s", qPrintable(driver.boxes.join('\n')));
            return -1;
        }
        // the form takes its final size a moment after it shows
        waitForSteadySize(choose);
        screenshot(choose, QStringLiteral("04-level-choice"));
        screenshotScreen(QStringLiteral("04-level-choice-screen"));
        auto *levels = choose->findChild<TListWidget *>(QStringLiteral("levelListBox"));
        auto *start = choose->findChild<QPushButton *>(QStringLiteral("btnStart"));
        if (!levels || !start || levels->count() == 0)
            return -2;
        levels->setCurrentRow(0);
        QTest::mouseClick(start, Qt::LeftButton);

        QWidget *form = nullptr;
        if (!waitFor([&] { return (form = findVisible(formClass)) != nullptr; }, 30000)) {
            qWarning("no drill window: %s", qPrintable(driver.boxes.join('\n')));
            return -3;
        }
        QTest::qWait(200);
        screenshot(form, shot);
        int answered = 0;
        const int pagesBefore = m_verdicts.count();
        for (int i = 0; i < questions; ++i) {
            auto *buttons = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
            QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
            auto *answer = form->findChild<QRadioButton *>(options.answers.value(i % options.answers.size()));
            if (!submit || !answer)
                return answered;
            if (!waitFor([&] { return submit->isEnabled() && answer->isEnabled() && answer->isVisible()
                                      && !QApplication::activeModalWidget(); }, 30000)) {
                qWarning("question %d not ready: %s", i + 1, qPrintable(driver.boxes.join('\n')));
                return answered;
            }
            // on the indicator: a radio button in a wide grid cell takes clicks only near its text
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
            QTest::mouseClick(submit, Qt::LeftButton);
            if (!waitFor([&] { return m_verdicts.count() > pagesBefore + i; }, 30000)) {
                qWarning("no result page after question %d: %s", i + 1, qPrintable(driver.boxes.join('\n')));
                return answered;
            }
            ++answered;
        }
        if (closeAfter) {
            waitFor([&] { return !QApplication::activeModalWidget(); }, 10000);
            if (options.beforeClose)
                options.beforeClose(form);
            const int boxesBefore = m_practiceBoxes.count();
            form->close();
            waitFor([&] { return !findVisible(formClass); }, 10000);
            // the score box of this practice follows the closed window
            if (questions > 0)
                waitFor([&] { return m_practiceBoxes.count() > boxesBefore && !QApplication::activeModalWidget(); },
                        10000);
        }
        return answered;
    }

    // The answer reviews a running drill shows that the supplied levels do
    // not reach: a voiced chord on a braced treble and bass staff, and a
    // melody on the one-notation page, each in the result dialog.
    void showReviewPages(QWidget *form)
    {
        auto *drillForm = qobject_cast<TDrillForm *>(form);
        auto *drill = drillForm ? qobject_cast<TSChoRecDrill *>(drillForm->drill) : nullptr;
        QVERIFY(drill);
        TChord asked, other;
        asked.chordName = QStringLiteral("C13");
        other.chordName = QStringLiteral("C7");
        auto numbers = [](const QList<int> &list) {
            TMidiPlayNoteList notes;
            for (int n : list) {
                TMidiPlayNote note;
                note.setNoteNumber(n, false);
                note.duration = 1;
                notes.append(note);
            }
            return notes;
        };
        // the drill's own question comes back before the window closes
        const auto keptChord = drill->chord;
        const auto keptChosen = drill->chosenChord;
        const bool keptVoiced = drill->voiced;
        const bool keptCorrect = drill->answerCorrect;
        const TMidiPlayNoteList keptNotes = drill->notes, keptEntered = drill->enteredNotes,
                                keptBlock = drill->blockList, keptAnswerBlock = drill->answerBlockList;
        m_showingReviews = true;
        auto restore = qScopeGuard([&] {
            m_showingReviews = false;
            drill->chord = keptChord;
            drill->chosenChord = keptChosen;
            drill->voiced = keptVoiced;
            drill->answerCorrect = keptCorrect;
            drill->notes = keptNotes;
            drill->enteredNotes = keptEntered;
            drill->blockList = keptBlock;
            drill->answerBlockList = keptAnswerBlock;
        });
        drill->chord = &asked;
        drill->chosenChord = &other;
        drill->voiced = true;
        drill->answerCorrect = false;
        drill->notes = numbers({36, 46, 64, 69, 74});
        drill->enteredNotes = numbers({36, 46, 64, 67, 72});
        drill->blockList = TSChoRecDrill::asBlock(drill->notes);
        drill->answerBlockList = TSChoRecDrill::asBlock(drill->enteredNotes);

        TModalDriver driver;
        QString taken;
        driver.add([&taken](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            waitForSteadySize(modal);
            screenshot(modal, taken);
            QTimer::singleShot(0, page, [page] { QTest::mouseClick(page->defaultButton(), Qt::LeftButton); });
            return true;
        });
        taken = QStringLiteral("06-result-page-grand-staff");
        TResultForm *page = drill->createResultWidget(form);
        QCOMPARE(page->upperNotation()->partCount(), 2);
        page->setPlaySound(false);
        page->prepare();
        QVERIFY(TResultDesktopForm::showPage(QStringLiteral(" "), page, false, form));

        taken = QStringLiteral("06-result-page-one-notation");
        page = resultFormFor(drill, form);
        page->showSingleNotationPage(TTimeSigClass::ts34);
        TMidiPlayNoteList melody;
        melody.setFromPlayString(QStringLiteral("O4L4DF#AL2DL4C#O3BL2.AL4GF#EL2DL4O2AL2.D"), false);
        page->setSingleNotationContent(QStringLiteral("Melody"), &melody, 4, 2, 1, 5);
        page->setFeedbackText(QStringLiteral("The third bar was sung a semitone flat."));
        page->setPlaySound(false);
        page->prepare();
        QVERIFY(TResultDesktopForm::showPage(QStringLiteral(" "), page, false, form));
    }

    std::unique_ptr<TKorvunMain> m_window;
    QStringList m_shotsTaken;
    bool m_showingReviews = false;
    QStringList m_verdicts;
    QStringList m_practiceBoxes;
    int m_correctPages = 0;
    int m_studentNum = 1000000;
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    g_home = &home;
    const QProcessEnvironment env = TDemoSchool::programEnvironment(home.path());
    for (const QString &key : env.keys())
        qputenv(qPrintable(key), env.value(key).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("TMPDIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
    initProgramResources();
    tst_EndToEnd tc;
    QTEST_SET_MAIN_SOURCE_PATH
    const int rc = QTest::qExec(&tc, argc, argv);
    // The embedded Firebird engine tears down at exit and needs its lock
    // folder, which lives in the temporary home: remove the home first and
    // leave without the engine's exit handlers.
    home.remove();
    fflush(stdout);
    fflush(stderr);
    _exit(rc);
}

#include "tst_endtoend.moc"
