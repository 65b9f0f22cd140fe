/*
 * Runs the whole program inside a test process and works it as a person would, against a demo
 * school served from a thread of the same process. startSchool() prepares the served database, the
 * server and the settings files; startProgram() then starts the program and gets it through wizard
 * and login; the remaining methods find pages, labels and menus and click them. Modal windows hold
 * up the code that opened them, so TModalDriver answers them from a timer. Faults in buttons and
 * message boxes gather in lists shared by the process, which a test reads at its end.
 * runRoadTest() has to set up the environment before any of this.
 */
#include "tests/app/programroad.h"

#include "app/homecourseinfo.h"
#include "app/mainpagepractise.h"
#include "app/mainpagestudenthome.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "app/programrun.h"
#include "database/requestgate.h"
#include "drills/drillform.h"
#include "notation/editor/notation.h"
#include "notation/notenamer.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "service/cloudserver.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/schooltemplate.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"
#include "widgets/progress.h"
#include "widgets/treewidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWizard>
#include <QtTest>

#include <unistd.h>

namespace {

// These four lists belong to the process, not to one TProgramRoad or driver, so they add up over
// several program starts. Nothing in here empties them.
QStringList g_buttonProblems;
QStringList g_windowsChecked;
QStringList g_allBoxes;
QStringList g_placementProblems;

// A message box a person could not read or move: not wholly on its screen,
// or away from the window it belongs to while that window shows.
void checkPlacement(QMessageBox *box)
{
    // The frame includes the title bar, the part a person needs to move the box.
    const QRect frame = box->frameGeometry();
    const QString what = box->windowTitle() + QStringLiteral(": ") + box->text().left(60);
    QScreen *screen = box->screen();
    if (screen && !screen->availableGeometry().contains(frame))
        g_placementProblems << what + QStringLiteral(" at (%1, %2) %3 x %4 is not on its screen")
                                          .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    // The parent may be a widget deep inside a window, so its window is what counts. The box's
    // centre must lie within it: over a window of 800 x 600 at (0, 0) a centre at (400, 300)
    // passes and one at (900, 300) is reported, while edges may stick out.
    QWidget *over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (over && over->isVisible() && !over->frameGeometry().contains(frame.center()))
        g_placementProblems << what + QStringLiteral(" at (%1, %2) is not over its window %3 at (%4, %5)")
                                          .arg(frame.x()).arg(frame.y())
                                          .arg(QString::fromLatin1(over->metaObject()->className()))
                                          .arg(over->x()).arg(over->y());
}

// A button drawn with at least a few pixels that stand out from its ground.
bool legible(QPushButton *button)
{
    // With neither text nor icon there is nothing to read, so such a button is no fault.
    if (button->text().isEmpty() && button->icon().isNull())
        return true;
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    // The commonest colour is taken as the ground, whatever the style sheet makes it.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    int marks = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        // The distance is the sum over the three channels, 765 from black to white. On a white
        // ground a grey of 200 differs by 165 and counts as a mark; a grey of 210 differs by 135
        // and does not.
        const int d = qAbs(qRed(c) - qRed(ground)) + qAbs(qGreen(c) - qGreen(ground)) + qAbs(qBlue(c) - qBlue(ground));
        if (d > 150)
            marks += it.value();
    }
    return marks >= 8;
}

// Checks the whole window the widget stands in, whichever widget was passed, and notes the
// window's class as checked. Each button gets at most one problem: outside, else covered, else
// drawn in one colour.
QStringList buttonProblemsOf(QWidget *widget)
{
    QStringList problems;
    QWidget *window = widget->window();
    const QString name = QString::fromLatin1(window->metaObject()->className());
    if (!g_windowsChecked.contains(name))
        g_windowsChecked << name;
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // findChildren() also goes into dialogs owned by this window. Their buttons have another
        // window() and would be measured against the wrong rectangle.
        if (!button->isVisible() || button->window() != window)
            continue;
        const QString what = QStringLiteral("%1 in %2 (%3)").arg(button->objectName(), name, button->text());
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        if (!window->rect().contains(inWindow)) {
            problems << what + QStringLiteral(": outside its window");
            continue;
        }
        // childAt() gives the topmost child at the button's centre. That is the button itself or
        // something inside it, unless another widget lies over it.
        QWidget *top = window->childAt(inWindow.center());
        if (top != button && !button->isAncestorOf(top))
            problems << what + QStringLiteral(": covered by %1").arg(top ? top->metaObject()->className()
                                                                         : "nothing");
        else if (!legible(button))
            problems << what + QStringLiteral(": drawn in one colour");
    }
    return problems;
}

void checkButtons(QWidget *widget)
{
    g_buttonProblems << buttonProblemsOf(widget);
}

} // namespace

// Types into the login dialog and presses its start button. A start button that is hidden, or is
// not the default one, counts as a failure, so the dialog's Enter key is covered as well.
bool TProgramRoad::fillLogin(QWidget *modal, const QString &name, const QString &password)
{
    auto *nameEdit = modal->findChild<QLineEdit *>(QStringLiteral("nameEdit"));
    auto *passwordEdit = modal->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
    auto *start = modal->findChild<QPushButton *>(QStringLiteral("btnStart"));
    if (!nameEdit || !passwordEdit || !start || !start->isVisible() || !start->isDefault())
        return false;
    // The field may hold a name already, and the keys would be added to it.
    nameEdit->clear();
    QTest::keyClicks(nameEdit, name);
    passwordEdit->clear();
    QTest::keyClicks(passwordEdit, password);
    return click(start);
}

// ---- TModalDriver

TModalDriver::TModalDriver()
{
    // A modal window runs an event loop of its own inside the call that opened it. Timer events
    // are still delivered there, so tick() can answer the window while that call waits.
    connect(&m_timer, &QTimer::timeout, this, &TModalDriver::tick);
    m_timer.start(50);
}

TModalDriver::~TModalDriver() = default;

// Handlers are asked in the order they were added, and the first to return true takes the window.
// A handler for a particular box must therefore be added before pressDefaultOfBoxes(), which takes
// any message box.
void TModalDriver::add(const Handler &handler)
{
    m_handlers << handler;
}

void TModalDriver::pressDefaultOfBoxes()
{
    add([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        // The click is left to the event loop, so tick() can mark the box as done and return
        // first. With the box as context, the call is dropped if the box is gone by then.
        QTimer::singleShot(0, box, [box] { TProgramRoad::clickDefault(box); });
        return true;
    });
}

void TModalDriver::declineRetryAndAdvice()
{
    add([](QWidget *modal) {
        // The classes are matched by name, so their headers are not needed here.
        if (!modal->inherits("TRetryForm") && !modal->inherits("TfrmProfessorAdvice"))
            return false;
        QAbstractButton *no = modal->findChild<QPushButton *>(QStringLiteral("btnNo"));
        // A standard button box takes precedence over a button named btnNo. If neither gives a
        // button, clickSoon() gets null and logs a warning.
        if (auto *buttons = modal->findChild<QDialogButtonBox *>())
            no = buttons->button(QDialogButtonBox::No);
        TProgramRoad::clickSoon(no);
        return true;
    });
}

// Presses the default button of every message box it is offered and notes those whose "title:
// text" does not start with the prefix. The list is kept as a pointer, so it must live as long as
// the driver can still tick.
void TModalDriver::answerBoxes(QStringList *unexpected, const QString &expectedPrefix)
{
    add([unexpected, expectedPrefix](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        const QString text = box->windowTitle() + QStringLiteral(": ") + box->text();
        if (!text.startsWith(expectedPrefix))
            *unexpected << text;
        QTimer::singleShot(0, box, [box] { TProgramRoad::clickDefault(box); });
        return true;
    });
}

// One look at the topmost modal window: wait until its buttons are usable, note it if it is a
// message box, then offer it to the handlers. A window a handler took is not offered again; one
// that nobody took comes back on the next tick.
void TModalDriver::tick()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || m_done.contains(modal) || !modal->isVisible())
        return;
    // A window whose content just grew may wait a moment for its new size or
    // layout, its buttons past its edge meanwhile: it is answered once they
    // are usable, and what still holds after two seconds is its fault.
    const QStringList problems = buttonProblemsOf(modal);
    if (!problems.isEmpty()) {
        if (m_unsettled != modal) {
            m_unsettled = modal;
            m_unsettledTicks = 0;
        }
        // 40 ticks of 50 ms make the two seconds. The count starts again when another window comes
        // up.
        if (++m_unsettledTicks < 40)
            return;
    }
    g_buttonProblems << problems;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        // Kept apart from m_done because a box no handler takes is seen on tick after tick and
        // should still be listed once. Noting it before the handlers run means it is listed even
        // if nobody answers it.
        if (!m_boxSeen.contains(box)) {
            m_boxSeen << box;
            boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            g_allBoxes << boxes.last();
            checkPlacement(box);
        }
    }
    for (const Handler &handler : qAsConst(m_handlers)) {
        if (handler(modal)) {
            m_done << modal;
            return;
        }
    }
}

// ---- TProgramRoad

TProgramRoad::TProgramRoad() = default;

TProgramRoad::~TProgramRoad()
{
    // The program goes first, since it is a client of the server.
    m_program.reset();
    m_server.reset();
}

bool TProgramRoad::startSchool(QString &error, int delayMs)
{
    // runRoadTest() points HOME at a temporary folder, so the school and the settings are written
    // there.
    m_run = QDir::homePath();
    m_served = m_run + QStringLiteral("/school/school.fdb");
    // the demo school made once per build tree, its rights applied already
    if (!TSchoolTemplate::prepare(m_served, true, m_logins, error))
        return false;
    TCloudServerConfig config;
    config.databasePath = m_served;
    config.schoolCode = QStringLiteral("DEMO");
    config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
    config.contentFiles = TDemoSchool::contentFiles();
    // the library's recordings come from the school's own media server
    config.ownMediaServer = true;
    // the tests read the statements and requests sent
    config.keepStatements = true;
    config.keepRequests = true;
    config.checkStatements = m_statementCheck;
    m_server.reset(new TCloudServerThread(config));
    if (!m_server->start(&error))
        return false;
    // Written after the start, because the server's port is part of the settings.
    if (!TDemoSchool::writeProgramSettings(m_run, config.schoolCode, m_server->port(), error)
        || !TDemoSchool::placeLocalDatabase(m_run, QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"), error))
        return false;
    QSettings system(TDemoSchool::systemIniPath(m_run), QSettings::IniFormat);
    system.setValue(QStringLiteral("program/delay_before_play_msecs"), delayMs);
    // Brings the value to the file now, before the program opens it.
    system.sync();
    return true;
}

quint16 TProgramRoad::serverPort() const
{
    return m_server ? m_server->port() : 0;
}

// The first login with access 0, or an empty TDemoLogin when the school has none; teacher() and
// administrator() work the same way.
TDemoLogin TProgramRoad::student() const
{
    for (const TDemoLogin &l : m_logins)
        if (l.access == 0)
            return l;
    return TDemoLogin();
}

TDemoLogin TProgramRoad::teacher() const
{
    for (const TDemoLogin &l : m_logins)
        if (l.access == 1)
            return l;
    return TDemoLogin();
}

TDemoLogin TProgramRoad::administrator() const
{
    for (const TDemoLogin &l : m_logins)
        if (l.access >= 2)
            return l;
    return TDemoLogin();
}

TKorvunMain *TProgramRoad::window() const
{
    return m_program ? m_program->window() : nullptr;
}

// Starts the program and returns true once its main window is visible with the user logged in. A
// failed start leaves m_program set, so stopProgram() has to come before another try.
bool TProgramRoad::startProgram(const TDemoLogin &login, QString &error, const TModalDriver::Handler &first)
{
    if (m_program) {
        error = QStringLiteral("the program runs already");
        return false;
    }
    // This driver lives until the function returns. Modal windows that open later need a driver of
    // the test's own.
    TModalDriver driver;
    // Added ahead of the others, so the caller can take a window before the usual answers do.
    if (first)
        driver.add(first);
    driver.add([this](QWidget *modal) {
        auto *wizard = qobject_cast<QWizard *>(modal);
        if (!wizard)
            return false;
        m_wizardShown = true;
        screenshot(wizard, QStringLiteral("01-setup-wizard"));
        QTimer::singleShot(0, wizard, [wizard] {
            // Stops when Finish shows. The limit of ten steps keeps a page that will not let go
            // from looping for ever.
            for (int step = 0; step < 10 && !wizard->button(QWizard::FinishButton)->isVisible(); ++step)
                wizard->next();
            click(wizard->button(QWizard::FinishButton));
        });
        return true;
    });
    driver.add([login](QWidget *modal) {
        if (modal->metaObject()->className() != QByteArray("TfrmLogin"))
            return false;
        QTimer::singleShot(0, modal, [modal, login] {
            if (!fillLogin(modal, login.loginName, login.password))
                qWarning("the login dialog could not be filled in");
        });
        return true;
    });
    // Added last, so the caller's handler gets its chance at a message box first.
    driver.pressDefaultOfBoxes();
    // The style sheet belongs to the application and outlasts a program run. The first start keeps
    // the one it found, and later starts put it back, so each run begins from the same look.
    if (!m_styleKept) {
        m_styleOption = qApp->styleSheet();
        m_styleKept = true;
    } else {
        qApp->setStyleSheet(m_styleOption);
    }
    m_program.reset(new TProgramRun(1));
    // The wait runs the event loop, and it is there that the driver answers the wizard and the
    // login.
    const bool in = waitFor([this] { return window() && window()->isLoggedIn() && window()->isVisible(); }, 120000);
    m_startupBoxes = driver.boxes;
    if (!in) {
        error = QStringLiteral("no login: ") + driver.boxes.join(QLatin1Char('\n'));
        return false;
    }
    return true;
}

void TProgramRoad::stopProgram()
{
    if (!m_program)
        return;
    TKorvunMain *w = window();
    if (w && w->isVisible()) {
        // as main() ends: the close quits the application's loop, and the
        // window goes at once, with whatever the loop left to be deleted
        QTimer deadline;
        deadline.setSingleShot(true);
        // If closing does not end the loop within ten seconds, this does, so a test cannot hang
        // here.
        QObject::connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
        deadline.start(10000);
        // Queued, so that the close happens inside exec() and its quit has a loop to end.
        QTimer::singleShot(0, w, &TKorvunMain::closeWithoutAsking);
        QCoreApplication::exec();
        // A quit still in the queue would otherwise reach the next event loop and end it early.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    }
    m_program.reset();
    QTest::qWait(100);
}

bool TProgramRoad::clickPageButton(const QString &objectName)
{
    TKorvunMain *w = window();
    // a rebuilt tool bar leaves its old buttons hidden until they are deleted
    QToolButton *button = nullptr;
    if (w)
        for (QToolButton *b : w->findChildren<QToolButton *>(objectName))
            if (b->isVisible()) {
                button = b;
                break;
            }
    if (!button || !click(button))
        return false;
    TMainPages *pages = w->mainPages();
    // True as soon as the current page is visible, whichever page that is. A caller that needs a
    // certain page must look for it itself, as practicePage() does.
    return waitFor([pages] { return pages->currentPage() && pages->currentPage()->isVisible(); }, 20000);
}

// Returns the practice page, going there by its tool button only when it is not showing yet.
TMainPagePractise *TProgramRoad::practicePage()
{
    TKorvunMain *w = window();
    if (!w)
        return nullptr;
    auto *page = w->findChild<TMainPagePractise *>();
    if (page && page->isVisible())
        return page;
    if (!clickPageButton(QStringLiteral("toolbtn_practise")))
        return nullptr;
    // The page is looked up afresh in each round, as it may be created only after the click.
    waitFor([w, &page] { return (page = w->findChild<TMainPagePractise *>()) && page->isVisible(); }, 5000);
    return page && page->isVisible() ? page : nullptr;
}

TLabelWidget *TProgramRoad::topicLabel(int topicNum)
{
    TMainPagePractise *page = practicePage();
    if (!page)
        return nullptr;
    // value() gives null for a topic the group does not hold, so the search goes on to the next
    // group.
    for (TTopicGroupLabels *group : page->groups())
        if (TLabelWidget *label = group->labels().value(topicNum))
            return label;
    return nullptr;
}

QWidget *TProgramRoad::openLevelChoice(int topicNum, int ms)
{
    TLabelWidget *label = topicLabel(topicNum);
    if (!label)
        return nullptr;
    // a label deep in a group's scroll area is scrolled to first, as a person does
    for (QWidget *p = label->parentWidget(); p; p = p->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(p)) {
            // click() refuses a widget that is not at its place in the window, which a label
            // scrolled out of sight is not. The nearest scroll area around it is moved.
            scroll->ensureWidgetVisible(label);
            break;
        }
    if (!click(label))
        return nullptr;
    QWidget *choose = nullptr;
    waitFor([&] { return (choose = findVisible("TfrmLevelSyllabusChoose")) != nullptr; }, ms);
    if (choose)
        waitForSteadySize(choose);
    return choose;
}

TDrillForm *TProgramRoad::startLevel(QWidget *levelChoice, int row, int ms)
{
    if (!levelChoice)
        return nullptr;
    auto *levels = levelChoice->findChild<TListWidget *>(QStringLiteral("levelListBox"));
    auto *start = levelChoice->findChild<QPushButton *>(QStringLiteral("btnStart"));
    if (!levels || !start || row >= levels->count())
        return nullptr;
    QListWidgetItem *item = levels->item(row);
    // Scrolled first, because visualItemRect() is relative to what the viewport shows at that
    // moment.
    levels->scrollToItem(item);
    const QRect place = levels->visualItemRect(item);
    if (!click(levels->viewport(), place.center()))
        return nullptr;
    // Confirms that the click chose the wanted row before the start button is pressed.
    if (levels->currentRow() != row || !click(start))
        return nullptr;
    // Set by the condition below when a visible drill form turns up; still null if the time runs
    // out.
    TDrillForm *form = nullptr;
    waitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<TDrillForm *>(w))
                    if (f->isVisible())
                        return (form = f) != nullptr;
            return false;
        },
        ms);
    return form;
}

// Goes to the student's home page, selects the task with this course number and type, and presses
// start in the course panel.
bool TProgramRoad::startHomeTask(int courseNum, int type)
{
    if (!clickPageButton(QStringLiteral("toolbtn_student")))
        return false;
    auto *home = window()->findChild<TMainPageStudentHome *>();
    if (!home)
        return false;
    QTreeWidgetItem *item = home->tasks()->findItem(courseNum, type);
    if (!item)
        return false;
    home->tasks()->scrollToItem(item);
    const QRect rect = home->tasks()->visualItemRect(item);
    QTest::mouseClick(home->tasks()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    auto *start = home->courseInfo()->findChild<QPushButton *>(QStringLiteral("btnStart"));
    // The button belongs to the panel that goes with the selected task, so it is given up to five
    // seconds to become usable. A missing button ends in false as well.
    if (!waitFor([start] { return start && start->isVisible() && start->isEnabled(); }, 5000))
        return false;
    return click(start);
}

// Runs the event loop in steps of 50 ms until the condition holds. The condition is tested before
// the clock, so one that is already true returns at once, and the wait may run slightly over ms.
bool TProgramRoad::waitFor(const std::function<bool()> &condition, int ms)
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

namespace {

// A left click as QTest::mouseClick makes it, but the press may open a menu
// or a dialog whose answer takes the widget away (a logout rebuilds the
// pages): the release then goes to nobody.
void pressAndRelease(QWidget *widget, const QPoint &at)
{
    const QPointer<QWidget> target(widget);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    if (target)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Clicks the button, then in its menu (modal within the button's press) the
// entry, by way of sub's submenu when sub is given; each click comes from
// the event loop once its menu shows. A press that opened no menu (seen now
// and then on a busy virtual display) is made again, as a person would.
bool clickThroughMenu(QToolButton *button, QMenu *menu, QAction *sub, QAction *entry)
{
    bool clicked = false;
    QTimer poll;
    const QPointer<QMenu> outer(menu);
    const QPointer<QAction> subEntry(sub);
    // Pressing the button opens the menu and does not return until it closes. This timer runs
    // inside the menu's loop and makes the second click there.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A request that began while the menu showed (a page's reload) waits
        // for its reply taking no input, and so does a long task's window
        // while it lets events through: a person's click in the menu waits.
        if (clicked || !outer || (sub && !subEntry) || TRequestGate::busy() || TLongRunningTask::isActive())
            return;
        // The menu that holds the entry: the submenu if one is asked for, else the button's own.
        QMenu *inner = sub ? sub->menu() : menu;
        if (inner && inner->isVisible()) {
            // Set before the press, because the entry may open a dialog with its own event loop,
            // in which this timer must not click again.
            clicked = true;
            poll.stop();
            pressAndRelease(inner, inner->actionGeometry(entry).center());
        } else if (sub && menu->isVisible()) {
            // The submenu is not open yet. Its entry is pressed now, and a later round 150 ms on
            // finds the submenu visible and clicks the entry in it.
            QTest::mouseMove(menu, menu->actionGeometry(sub).center());
            pressAndRelease(menu, menu->actionGeometry(sub).center());
        }
    });
    poll.start(150);
    const QPointer<QToolButton> opener(button);
    for (int attempt = 0; attempt < 3 && !clicked; ++attempt) {
        // The button may have been deleted by what an earlier attempt set off, so it is tested
        // before it is used again.
        if (!opener || !TProgramRoad::click(button))
            return false;
        TProgramRoad::waitFor([&] { return clicked; }, 2000);
    }
    return clicked;
}

// Finds an entry by its text without the shortcut marks, so "&Print" matches "Print". A disabled
// entry is not returned but is still listed in shown, which lets a test see what the menu offered.
QAction *visibleEntry(QMenu *menu, const QString &text, QString *shown)
{
    QAction *entry = nullptr;
    for (QAction *a : menu->actions()) {
        if (a->isVisible() && !a->isSeparator() && shown)
            *shown += a->text() + QLatin1Char(';');
        if (a->text().remove(QLatin1Char('&')) == text && a->isVisible() && a->isEnabled())
            entry = a;
    }
    return entry;
}

} // namespace

bool TProgramRoad::clickMenuEntry(QToolButton *button, const QString &text, QString *shown)
{
    if (!button || !button->menu())
        return false;
    QAction *entry = visibleEntry(button->menu(), text, shown);
    return entry && clickThroughMenu(button, button->menu(), nullptr, entry);
}

// As clickMenuEntry(), one menu deeper. The list in shown has the outer entries, a line feed and
// then those of the submenu, such as "File;Print;" followed by "Page;".
bool TProgramRoad::clickSubmenuEntry(QToolButton *button, const QString &submenu, const QString &text, QString *shown)
{
    if (!button || !button->menu())
        return false;
    QAction *sub = visibleEntry(button->menu(), submenu, shown);
    if (!sub || !sub->menu())
        return false;
    if (shown)
        *shown += QLatin1Char('\n');
    QAction *entry = visibleEntry(sub->menu(), text, shown);
    return entry && clickThroughMenu(button, button->menu(), sub, entry);
}

// Clicks the widget only where a person could: it must be visible, enabled and not covered at that
// point. A point with a negative x stands for the middle. False means that nothing was pressed.
bool TProgramRoad::click(QWidget *widget, const QPoint &at)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    const QPoint point = at.x() < 0 ? widget->rect().center() : at;
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, point);
    QWidget *top = window->childAt(inWindow);
    // childAt() finds nothing when the point lies on the window's own surface; the window itself
    // is then what gets hit.
    if (!top)
        top = window;
    if (top != widget && !widget->isAncestorOf(top))
        return false;
    // top may be a child of the widget (the viewport of a text box)
    pressAndRelease(top, top->mapFrom(window, inWindow));
    return true;
}

namespace {

// Tries the click and, if it is refused, puts itself back in the queue 50 ms later until the
// deadline. It ends quietly when the widget is gone or has moved to another window, since the
// click is then no longer wanted.
void clickWhenReady(const QPointer<QWidget> &target, const QPointer<QWidget> &window, const QDeadlineTimer &deadline)
{
    if (!target || !window || target->window() != window || TProgramRoad::click(target))
        return;
    if (deadline.hasExpired()) {
        qWarning("%s %s could not be clicked", target->metaObject()->className(), qPrintable(target->objectName()));
        return;
    }
    QTimer::singleShot(50, target, [target, window, deadline] { clickWhenReady(target, window, deadline); });
}

} // namespace

// Returns at once and leaves the click to the event loop, so a modal handler can use it without
// being held up by what the click opens.
void TProgramRoad::clickSoon(QWidget *widget, int delayMs)
{
    if (!widget) {
        qWarning("no widget to click");
        return;
    }
    const QPointer<QWidget> target(widget);
    const QPointer<QWidget> window(widget->window());
    // The 30 seconds begin with the first try, after delayMs, because the deadline is made inside
    // the call.
    QTimer::singleShot(delayMs, widget, [target, window] { clickWhenReady(target, window, QDeadlineTimer(30000)); });
}

bool TProgramRoad::chooseInCombo(QComboBox *combo, const QVariant &data)
{
    // findData() gives -1 for a value the box does not hold, and a null box is treated the same
    // way.
    const int row = combo ? combo->findData(data) : -1;
    if (row < 0 || !click(combo))
        return false;
    QAbstractItemView *view = combo->view();
    if (!waitFor([view] { return view->isVisible(); }, 3000))
        return false;
    // the list ignores a release that comes within a double click of its opening
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QRect item = view->visualRect(combo->model()->index(row, 0));
    QTest::mouseMove(view->viewport(), item.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    // The choice counts only when the box has taken the row, not when the mouse was released.
    return waitFor([combo, row] { return combo->currentIndex() == row; }, 3000);
}

QWidget *TProgramRoad::findVisible(const char *className)
{
    const QList<QWidget *> widgets = QApplication::allWidgets();
    // Looks through widgets at any depth, not just windows, and inherits() also accepts classes
    // derived from the named one.
    for (QWidget *w : widgets)
        if (w->isVisible() && w->inherits(className))
            return w;
    return nullptr;
}

void TProgramRoad::clickDefault(QMessageBox *box)
{
    // A box without a default button gets its first one pressed; with no buttons at all nothing
    // happens.
    QAbstractButton *b = box->defaultButton() ? static_cast<QAbstractButton *>(box->defaultButton())
                                              : box->buttons().value(0);
    if (b)
        QTest::mouseClick(b, Qt::LeftButton);
}

void TProgramRoad::waitForSteadySize(QWidget *widget)
{
    QWidget *window = widget->window();
    QSize last = window->size();
    QElapsedTimer clock;
    clock.start();
    int steady = 0;
    // Steady means the same size for 300 ms, six readings in a row; any change starts the count
    // again. After three seconds it gives up, so a window that keeps growing does not stop the
    // test.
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

QString TProgramRoad::screenshotFolder()
{
    // Without this variable the folder is empty, and no pictures are saved.
    return qEnvironmentVariable("SELVANE_SCREENSHOTS");
}

void TProgramRoad::screenshot(QWidget *widget, const QString &name)
{
    if (!widget)
        return;
    // The buttons are checked even when no pictures are wanted, so each screenshot call is also a
    // test of the window.
    checkButtons(widget);
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->window()->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TProgramRoad::screenshotScreen(const QString &name)
{
    const QString folder = screenshotFolder();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (folder.isEmpty() || !screen)
        return;
    QDir().mkpath(folder);
    // Window 0 is the whole screen, so menus and several windows at once come into the picture,
    // unlike screenshot(), which draws one window.
    screen->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QStringList TProgramRoad::buttonProblems()
{
    return g_buttonProblems;
}

QStringList TProgramRoad::placementProblems()
{
    return g_placementProblems;
}

QStringList TProgramRoad::windowsChecked()
{
    return g_windowsChecked;
}

QStringList TProgramRoad::allBoxes()
{
    return g_allBoxes;
}

// Compares the names printed under the notes of the visible scores with what the part's namer
// gives for those notes. Parts whose namer shows no names are passed over. Counted goes up for
// correct labels of events with at least minNotes notes of which one sets the sharp flag, so a
// test can tell that such cases really came up.
QStringList TProgramRoad::noteNameProblems(QWidget *root, int minNotes, int *counted)
{
    QStringList problems;
    for (TNotation *score : root->findChildren<TNotation *>()) {
        if (!score->isVisible())
            continue;
        for (int p = 0; p < score->partCount(); ++p) {
            TNotationPart *part = score->partAt(p);
            const INotationNoteNamer *namer = part ? part->noteNamer : nullptr;
            if (!namer || !namer->showsNames())
                continue;
            for (int m = 0; m < part->count(); ++m) {
                TNotationMeasure *measure = part->measureAt(m);
                TNotationVoice *voice = measure->voiceAt(0);
                // The event's place in voice 0 is also the place of its label, so a rest is
                // skipped but still uses up a number.
                for (int e = 0; voice && e < voice->count(); ++e) {
                    const TNotationEvent *event = voice->event(e);
                    if (event->rest || event->noteCount() == 0)
                        continue;
                    QStringList names;
                    bool sharp = false;
                    for (int n = 0; n < event->noteCount(); ++n) { // from the bass up
                        names << namer->noteName(event->note(n)->name, event->note(n)->octave);
                        // A remainder of 3 or 4 sets the flag: 8 does (8 % 5 = 3), 7 does not (2).
                        // One such note is enough for the whole event.
                        sharp = sharp || event->note(n)->name % 5 >= 3;
                    }
                    // An event beyond the end of the labels gets an empty text, which is then
                    // reported as a wrong label.
                    const QString label = e < measure->labelsBelow.count() ? measure->labelsBelow.at(e)->text : QString();
                    if (names.contains(QString()) || label != names.join(QStringLiteral(" - ")))
                        problems << QStringLiteral("bar %1: \"%2\" for %3").arg(m + 1).arg(label, names.join(QLatin1Char('|')));
                    else if (counted && sharp && event->noteCount() >= minNotes)
                        ++*counted;
                }
            }
        }
    }
    return problems;
}

// Looks for text that a form's design left behind: the words listed here, or a widget showing its
// own object name. The words are matched with their case and anywhere in the text. Root's
// descendants are checked, not root itself.
QStringList TProgramRoad::visibleProblems(QWidget *root)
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

// Adds up today's statistics of one user and topic straight from the served database. On an error
// it logs a warning and returns the row as it was constructed.
TRoadStats TProgramRoad::readStats(int userNum, int topicNum) const
{
    TRoadStats row;
    // A connection name of its own keeps this apart from the connections the program has open in
    // the same process.
    const QString name = QStringLiteral("programroad_stats");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(m_served);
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
            // Without matching rows the query still gives one row: the count is 0 and the sums are
            // NULL, which toInt() turns into 0.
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
    // The inner block has ended by now, and with it the database and query objects. Qt warns that
    // a connection is still in use if it is removed while they exist.
    QSqlDatabase::removeDatabase(name);
    return row;
}

// Stands in for main() in a road test and does not return: it ends the process with the tests'
// result.
int runRoadTest(int argc, char *argv[], const std::function<int(int, char **)> &runTests)
{
    QTemporaryDir home;
    const QProcessEnvironment env = TDemoSchool::programEnvironment(home.path());
    // The environment is set before the QApplication is made, so Qt and the program read their
    // paths from the temporary home from the start.
    for (const QString &key : env.keys())
        qputenv(qPrintable(key), env.value(key).toLocal8Bit());
    // Set after the loop, so the temporary home wins over whatever the list held.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("TMPDIR", home.path().toLocal8Bit());
    TFirebirdFixture::shareWithServedEngines(home.path() + QStringLiteral("/firebird/engine"));
    QApplication application(argc, argv);
    TProgramRun::prepareApplication(application);
    const int rc = runTests(argc, argv);
    // The embedded Firebird engine tears down at exit and needs its lock
    // folder, which lives in the temporary home: remove the home first and
    // leave without the engine's exit handlers.
    home.remove();
    // _exit() does not flush the C streams, so the last lines of the test report would be lost
    // without this.
    fflush(stdout);
    fflush(stderr);
    _exit(rc);
}

// Runs a statement on the served database and returns a line per row, its columns joined with
// bars, such as "12|Anna". A NULL becomes an empty text. After an error the list is empty and a
// warning is logged.
QStringList TProgramRoad::queryServed(const QString &sql) const
{
    QStringList rows;
    const QString name = QStringLiteral("programroad_query");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(m_served);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            qWarning("query: %s", qPrintable(db.lastError().text()));
        } else {
            db.transaction();
            {
                // The query lives in a block of its own, so it is closed before the commit.
                QSqlQuery q(db);
                if (!q.exec(sql))
                    qWarning("query: %s", qPrintable(q.lastError().text()));
                while (q.next()) {
                    QStringList columns;
                    for (int i = 0; i < q.record().count(); ++i)
                        columns << q.value(i).toString();
                    rows << columns.join(QLatin1Char('|'));
                }
            }
            db.commit();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// The statements the server was sent that read a password, each listed once. It depends on
// keepStatements, which startSchool() turns on. Without a running server the list is empty, so a
// test should make sure there was one.
QStringList TProgramRoad::passwordReads() const
{
    QStringList reads;
    if (!m_server || !m_server->server())
        return reads;
    for (const QString &sql : m_server->server()->statements())
        if (TStatementCheck::readsPassword(sql))
            reads << sql;
    reads.removeDuplicates();
    return reads;
}

TCloudServer *TProgramRoad::server() const
{
    return m_server ? m_server->server() : nullptr;
}
