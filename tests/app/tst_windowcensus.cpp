// Every window a student or a teacher opens by clicks in the program as run,
// on a real X display with a window manager, left by each way a desktop
// offers: its own button, the window manager's close, Alt+F4 and Escape typed
// on the keyboard, the main window's close while it is open, SIGTERM while it
// is open. Each window has a title; after each way out the main window takes
// input, every dialog stood on its window (WM_TRANSIENT_FOR), what was typed
// in the window is kept where its way out keeps it, and a program asked to
// end ends within 5 s with exit status 0. The two last ways run the
// program as a child process of this test (the same executable, started as
// main() starts the program), as do two instances of one user side by side.

#include "tests/app/programroad.h"
#include "tests/support/desktopinput.h"

#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "app/programrun.h"
#include "courses/editors/courseentriespage.h"
#include "database/dbconnections.h"
#include "platform/firebird/fbclient.h"
#include "service/demoschool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <signal.h>
#include <sys/types.h>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// ---- the X side: what the window manager sees and does

class TXDisplay
{
public:
    TXDisplay() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~TXDisplay() { xcb_disconnect(m_c); }
    bool ok() const { return m_root != 0; }

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, qstrlen(name), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }

    // The window's WM_TRANSIENT_FOR, 0 without one.
    xcb_window_t transientFor(xcb_window_t w)
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t parent = 0;
        if (r && xcb_get_property_value_length(r) >= 4)
            parent = *static_cast<xcb_window_t *>(xcb_get_property_value(r));
        free(r);
        return parent;
    }

    void setTransientFor(xcb_window_t w, xcb_window_t parent)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
        xcb_flush(m_c);
    }

    // Whether the window manager stacks window above under, both of them managed.
    bool stackedAbove(xcb_window_t window, xcb_window_t under)
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, m_root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 4096), nullptr);
        int above = -1, below = -1;
        if (r) {
            const auto *list = static_cast<xcb_window_t *>(xcb_get_property_value(r));
            const int count = xcb_get_property_value_length(r) / 4;
            for (int i = 0; i < count; ++i) {
                if (list[i] == window)
                    above = i;
                if (list[i] == under)
                    below = i;
            }
        }
        free(r);
        return above >= 0 && below >= 0 && above > below;
    }

    // Asks the window manager to close the window, as its title-bar button
    // does: it sends the window WM_DELETE_WINDOW.
    void closeByWindowManager(xcb_window_t w)
    {
        xcb_client_message_event_t e = {};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom("_NET_CLOSE_WINDOW");
        e.data.data32[0] = XCB_CURRENT_TIME;
        e.data.data32[1] = 2; // from a pager or the user's own tool
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&e));
        xcb_flush(m_c);
    }

    // Whether the window is shown; false once it is unmapped or destroyed.
    bool shown(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t *r =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
        const bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        free(r);
        return viewable;
    }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
};

TXDisplay &xdisplay()
{
    static TXDisplay display;
    return display;
}

// ---- the windows

// One window of the census: who opens it, the clicks that open it (they may
// enter the window's own loop and return only once it is gone), how to find
// it once shown; a tool-bar page's window is the main window.
struct TCensusWindow
{
    QString name;
    bool teacher = false;
    std::function<bool(TProgramRoad &)> open;
    std::function<QWidget *(TProgramRoad &)> find;
    bool page = false;
    // The window shown again once this one is left (the one it was opened from).
    const char *returnsTo = nullptr;
    // What the clicks typed, to be kept by every way out: a query of the
    // served database and the answer it must give afterwards.
    QString keptSql;
    QString kept;
    // Puts back the value read before (%1), for the rows after.
    QString restoreSql;
    // Escape leaves the window (most forms keep Escape from closing them).
    bool escapeLeaves = false;
};

// the field keeps names in capitals
const char *const kTypedLastName = "CENSUSFIELD";

QWidget *visibleWindow(const char *className)
{
    QWidget *w = TProgramRoad::findVisible(className);
    return w ? w->window() : nullptr;
}

QWidget *newDialog(TProgramRoad &road)
{
    // a progress window is on the way to the window itself
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != road.window() && modal->isVisible() && !modal->inherits("TProgressForm") ? modal : nullptr;
}

QToolButton *settingsButton(TProgramRoad &road)
{
    return road.window() ? road.window()->findChild<QToolButton *>(QStringLiteral("toolbtn_settings")) : nullptr;
}

QWidget *currentPage(TProgramRoad &road)
{
    return road.window() && road.window()->mainPages() ? road.window()->mainPages()->currentPage() : nullptr;
}

// Clicks the row of the list on the current page whose value is value (the first row for 0).
bool clickListRow(TProgramRoad &road, const char *list, int value)
{
    QWidget *page = currentPage(road);
    auto *view = page ? page->findChild<QAbstractItemView *>(QLatin1String(list)) : nullptr;
    if (!view || !view->model() || view->model()->rowCount() == 0)
        return false;
    QModelIndex index = view->model()->index(0, 0);
    if (value > 0)
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QModelIndex at = view->model()->index(r, 0);
            if (at.data(Qt::UserRole).toInt() == value) {
                index = at;
                break;
            }
        }
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    return TProgramRoad::waitFor([&] { return view->currentIndex().row() == index.row() && !QApplication::activeModalWidget(); },
                                 10000);
}

QToolButton *pageButton(TProgramRoad &road, const char *name)
{
    QWidget *page = currentPage(road);
    return page ? page->findChild<QToolButton *>(QLatin1String(name)) : nullptr;
}

// The teacher's own details: the last name typed into Change your details.
const char *const kTypedOwnName = "CENSUSOWN";

const QList<TCensusWindow> &censusWindows()
{
    static const QList<TCensusWindow> windows = [] {
        QList<TCensusWindow> list;
        auto page = [&list](const char *key, bool teacher) {
            TCensusWindow w;
            w.name = QStringLiteral("page %1").arg(QLatin1String(key));
            w.teacher = teacher;
            const QString button = QStringLiteral("toolbtn_") + QLatin1String(key);
            w.open = [button](TProgramRoad &road) { return road.clickPageButton(button); };
            w.find = [](TProgramRoad &road) -> QWidget * { return road.window(); };
            w.page = true;
            list << w;
        };
        // a Settings entry opens a form beside the main window or a modal one
        auto settings = [&list](const char *entry, bool teacher) {
            TCensusWindow w;
            w.name = QStringLiteral("settings %1").arg(QLatin1String(entry));
            w.teacher = teacher;
            const QString text = QLatin1String(entry);
            w.open = [text](TProgramRoad &road) { return TProgramRoad::clickMenuEntry(settingsButton(road), text); };
            w.find = [](TProgramRoad &road) -> QWidget * {
                if (QWidget *modal = newDialog(road))
                    return modal;
                return visibleWindow("TAdminForm");
            };
            list << w;
        };
        for (const char *key : {"student", "practise"})
            page(key, false);
        for (const char *entry : {"Sound", "Microphone", "Check for update", "Change your details", "About"})
            settings(entry, false);
        {
            // the Input tab opens the input devices again behind a progress window
            TCensusWindow w;
            w.name = QStringLiteral("settings Sound, its Input tab");
            w.open = [](TProgramRoad &road) {
                if (!TProgramRoad::clickMenuEntry(settingsButton(road), QStringLiteral("Sound")))
                    return false;
                QWidget *form = nullptr;
                if (!TProgramRoad::waitFor([&] { return (form = visibleWindow("TfrmAdminSoundPic")) != nullptr; }, 20000))
                    return false;
                auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("adminPage"));
                QWidget *input = form->findChild<QWidget *>(QStringLiteral("Input"));
                if (!tabs || !input)
                    return false;
                TProgramRoad::waitForSteadySize(form);
                QTabBar *bar = tabs->tabBar();
                const QRect tab = bar->tabRect(tabs->indexOf(input));
                return TProgramRoad::click(bar, tab.center())
                       && TProgramRoad::waitFor([&] { return tabs->currentWidget() == input && !QApplication::activeModalWidget(); },
                                                20000);
            };
            w.find = [](TProgramRoad &) -> QWidget * {
                QWidget *form = visibleWindow("TfrmAdminSoundPic");
                auto *tabs = form ? form->findChild<QTabWidget *>(QStringLiteral("adminPage")) : nullptr;
                return tabs && tabs->currentWidget() && tabs->currentWidget()->objectName() == QLatin1String("Input")
                               && !QApplication::activeModalWidget()
                           ? form
                           : nullptr;
            };
            list << w;
        }
        {
            // the teacher's last name typed into own details, the field not left
            TCensusWindow w;
            w.name = QStringLiteral("settings Change your details, a last name typed");
            w.teacher = true;
            w.open = [](TProgramRoad &road) {
                // the dialog runs its own loop: the name is typed from within it
                auto *typing = new QTimer(qApp);
                QObject::connect(typing, &QTimer::timeout, typing, [typing] {
                    QWidget *form = visibleWindow("TfrmChangeDetails");
                    auto *last = form ? form->findChild<QLineEdit *>(QStringLiteral("leLastName")) : nullptr;
                    if (!last || !last->isVisible() || QApplication::activeModalWidget() != form)
                        return;
                    typing->deleteLater();
                    if (!last->isEnabled()) {
                        qWarning("the last name cannot be changed");
                        return;
                    }
                    TProgramRoad::click(last);
                    last->selectAll();
                    QTest::keyClicks(last, QLatin1String(kTypedOwnName));
                });
                typing->start(100);
                QTimer::singleShot(30000, typing, &QObject::deleteLater);
                return TProgramRoad::clickMenuEntry(settingsButton(road), QStringLiteral("Change your details"));
            };
            w.find = [](TProgramRoad &) -> QWidget * {
                QWidget *form = visibleWindow("TfrmChangeDetails");
                auto *last = form ? form->findChild<QLineEdit *>(QStringLiteral("leLastName")) : nullptr;
                return last && last->text() == QLatin1String(kTypedOwnName) ? form : nullptr;
            };
            w.keptSql = QStringLiteral("select LAST_NAME from G_USER where USER_NUM = %1").arg(TDemoSchool::TeacherNum);
            w.kept = QLatin1String(kTypedOwnName);
            w.restoreSql = QStringLiteral("update G_USER set LAST_NAME = '%1' where USER_NUM = ") + QString::number(TDemoSchool::TeacherNum);
            list << w;
        }
        {
            TCensusWindow w;
            w.name = QStringLiteral("level choice");
            w.open = [](TProgramRoad &road) { return road.openLevelChoice(201) != nullptr; };
            w.find = [](TProgramRoad &) { return visibleWindow("TfrmLevelSyllabusChoose"); };
            list << w;
        }
        {
            TCensusWindow w;
            w.name = QStringLiteral("drill window");
            w.open = [](TProgramRoad &road) { return road.startLevel(road.openLevelChoice(201)) != nullptr; };
            w.find = [](TProgramRoad &) { return visibleWindow("TDrillForm"); };
            list << w;
        }
        {
            TCensusWindow w;
            w.name = QStringLiteral("lesson from the level choice");
            w.open = [](TProgramRoad &road) {
                QWidget *choose = road.openLevelChoice(201);
                auto *book = choose ? choose->findChild<QToolButton *>(QStringLiteral("btnLessons")) : nullptr;
                return book && TProgramRoad::click(book);
            };
            w.find = [](TProgramRoad &) { return visibleWindow("TLessonViewer"); };
            w.returnsTo = "TfrmLevelSyllabusChoose";
            list << w;
        }
        {
            TCensusWindow w;
            w.name = QStringLiteral("custom level from the level choice");
            w.open = [](TProgramRoad &road) {
                QWidget *choose = road.openLevelChoice(201);
                auto *custom = choose ? choose->findChild<QToolButton *>(QStringLiteral("btnCustomLevel")) : nullptr;
                return custom && TProgramRoad::click(custom);
            };
            w.find = [](TProgramRoad &) { return visibleWindow("TLevelCustomForm"); };
            list << w;
        }
        for (const char *key : {"people", "message", "syllabus", "tests", "courses", "reports", "library", "notation"})
            page(key, true);
        {
            TCensusWindow w;
            w.name = QStringLiteral("score settings on the Notation page");
            w.teacher = true;
            w.open = [](TProgramRoad &road) {
                if (!road.clickPageButton(QStringLiteral("toolbtn_notation")))
                    return false;
                QWidget *page = road.window()->mainPages()->currentPage();
                auto *settings = page ? page->findChild<QToolButton *>(QStringLiteral("btnSettings")) : nullptr;
                return settings && TProgramRoad::click(settings);
            };
            w.find = [](TProgramRoad &road) -> QWidget * {
                QWidget *modal = newDialog(road);
                return modal && modal->inherits("TNotationEditorSettings") ? modal : nullptr;
            };
            list << w;
        }
        for (const char *entry : {"Security", "Users and Passwords", "Scoring"})
            settings(entry, true);
        {
            TCensusWindow w;
            w.name = QStringLiteral("settings Language");
            w.teacher = true;
            w.open = [](TProgramRoad &road) { return TProgramRoad::clickMenuEntry(settingsButton(road), QStringLiteral("Language")); };
            w.find = [](TProgramRoad &) { return visibleWindow("TfrmAdminLanguage"); };
            w.escapeLeaves = true;
            list << w;
        }
        {
            // a supplied syllabus's level, shown for viewing after the warning that it is not saved
            TCensusWindow w;
            w.name = QStringLiteral("level editor");
            w.teacher = true;
            w.open = [](TProgramRoad &road) {
                if (!road.clickPageButton(QStringLiteral("toolbtn_syllabus")) || !clickListRow(road, "syllabusList", 15)
                    || !clickListRow(road, "topicList", 201) || !clickListRow(road, "levelList", 0))
                    return false;
                QToolButton *edit = pageButton(road, "btnEditLevel");
                return edit && TProgramRoad::click(edit, QPoint(8, edit->height() / 2));
            };
            w.find = [](TProgramRoad &) { return visibleWindow("TLevelEditForm"); };
            list << w;
        }
        {
            TCensusWindow w;
            w.name = QStringLiteral("course entries");
            w.teacher = true;
            w.open = [](TProgramRoad &road) {
                if (!road.clickPageButton(QStringLiteral("toolbtn_courses")))
                    return false;
                QToolButton *entries = pageButton(road, "btnEditEntries");
                QWidget *page = currentPage(road);
                auto *list = page ? page->findChild<QTreeWidget *>(QStringLiteral("courseList")) : nullptr;
                // the supplied courses are locked: the school's own first, else a new one
                for (int r = 0; list && entries && r < list->topLevelItemCount() && !entries->isEnabled(); ++r) {
                    QTreeWidgetItem *item = list->topLevelItem(r);
                    list->scrollToItem(item);
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
                    TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 10000);
                }
                if (entries && !entries->isEnabled()) {
                    QToolButton *add = pageButton(road, "btnInsertCourse");
                    if (!add || !TProgramRoad::click(add)
                        || !TProgramRoad::waitFor([&] { return entries->isEnabled() && !QApplication::activeModalWidget(); }, 20000))
                        return false;
                }
                return entries && TProgramRoad::click(entries);
            };
            w.find = [](TProgramRoad &) -> QWidget * {
                QWidget *page = TProgramRoad::findVisible("TCourseEntriesPage");
                return page ? page->window() : nullptr;
            };
            list << w;
        }
        {
            // the demo student's (Robin Ashby) last name typed on the People page, the field not left
            TCensusWindow w;
            w.name = QStringLiteral("page people, a last name typed");
            w.teacher = true;
            w.page = true;
            w.open = [](TProgramRoad &road) {
                if (!road.clickPageButton(QStringLiteral("toolbtn_people")))
                    return false;
                QTableWidget *users = nullptr;
                QTableWidgetItem *student = nullptr;
                TProgramRoad::waitFor([&] {
                    users = road.window()->findChild<QTableWidget *>(QStringLiteral("userList"));
                    for (int r = 0; users && users->isVisible() && r < users->rowCount() && !student; ++r)
                        for (int c = 0; c < users->columnCount() && !student; ++c)
                            if (users->item(r, c) && users->item(r, c)->text().contains(QLatin1String("Robin")))
                                student = users->item(r, c);
                    return student != nullptr;
                }, 20000);
                if (!student) {
                    QStringList names;
                    for (int r = 0; users && r < users->rowCount(); ++r)
                        names << (users->item(r, 0) ? users->item(r, 0)->text() : QString());
                    qWarning("the student is not on the People page's list: %s", qPrintable(names.join(QStringLiteral(", "))));
                    return false;
                }
                users->scrollToItem(student);
                QTest::mouseClick(users->viewport(), Qt::LeftButton, Qt::NoModifier, users->visualItemRect(student).center());
                QLineEdit *last = nullptr;
                if (!TProgramRoad::waitFor([&] {
                        last = road.window()->findChild<QLineEdit *>(QStringLiteral("leLastName"));
                        return last && last->isVisible() && last->isEnabled() && !QApplication::activeModalWidget();
                    }, 20000)) {
                    qWarning("no last name field to type in");
                    return false;
                }
                TProgramRoad::click(last);
                last->selectAll();
                QTest::keyClicks(last, QLatin1String(kTypedLastName));
                if (last->text() != QLatin1String(kTypedLastName) || !last->hasFocus())
                    qWarning("typed \"%s\", the field has \"%s\"", kTypedLastName, qPrintable(last->text()));
                return last->text() == QLatin1String(kTypedLastName) && last->hasFocus();
            };
            w.find = [](TProgramRoad &road) -> QWidget * {
                auto *last = road.window() ? road.window()->findChild<QLineEdit *>(QStringLiteral("leLastName")) : nullptr;
                return last && last->text() == QLatin1String(kTypedLastName) ? road.window() : nullptr;
            };
            w.keptSql = QStringLiteral("select LAST_NAME from G_USER where USER_NUM = %1").arg(TDemoSchool::StudentNum);
            w.kept = QLatin1String(kTypedLastName);
            w.restoreSql = QStringLiteral("update G_USER set LAST_NAME = '%1' where USER_NUM = ") + QString::number(TDemoSchool::StudentNum);
            list << w;
        }
        return list;
    }();
    return windows;
}

const TCensusWindow *censusWindow(const QString &name)
{
    for (const TCensusWindow &w : censusWindows())
        if (w.name == name)
            return &w;
    return nullptr;
}

// The box that asks whether to close the program is answered Yes; the rest with their default.
void answerBoxes(TModalDriver &driver)
{
    driver.add([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->text().contains(QLatin1String("close the application")))
            return false;
        TProgramRoad::clickSoon(box->button(QMessageBox::Yes));
        return true;
    });
    driver.pressDefaultOfBoxes();
}

QString windowsShowing(TKorvunMain *main)
{
    QStringList names;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != main && top->isVisible() && !top->inherits("QMenu") && !top->inherits("QToolTip")
            && top->windowType() != Qt::ToolTip && top->windowType() != Qt::Popup)
            names << QStringLiteral("%1 \"%2\"").arg(top->metaObject()->className(), top->windowTitle());
    return names.join(QStringLiteral(", "));
}

// Opens the window with its clicks and calls whileOpen with it while it
// shows; false when it never showed. A window with a loop of its own is
// handled inside that loop, so whileOpen may close it and wait for it to go.
bool openWindow(TProgramRoad &road, const TCensusWindow &w, const std::function<void(QWidget *)> &whileOpen,
                QString &error, bool leaveOpen = false)
{
    bool reached = false;
    bool openDone = false;
    bool opened = true;
    QTimer::singleShot(0, qApp, [&] {
        opened = w.open(road);
        openDone = true;
    });
    // polled from whichever loop turns, the window's own one included, so
    // that whileOpen runs over that loop and not under it
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *window = w.find(road);
        // the clicks are done, or the window runs a loop of its own over them
        if (window && !openDone && QApplication::activeModalWidget() != window)
            window = nullptr;
        const bool notOpened = openDone && !opened;
        if (!window && !notOpened && clock.elapsed() < 30000)
            return;
        poll.stop();
        if (window) {
            TProgramRoad::waitForSteadySize(window);
            whileOpen(window);
            // a modal window left over would hold the loops under this one:
            // noted, and ended for the next row
            if (!leaveOpen && !TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 5000))
                for (int i = 0; i < 8 && QApplication::activeModalWidget(); ++i) {
                    QWidget *modal = QApplication::activeModalWidget();
                    error += QStringLiteral("a modal window stays: %1 \"%2\"\n")
                                 .arg(modal->metaObject()->className(), modal->windowTitle());
                    QPointer<QWidget> gone(modal);
                    if (auto *dialog = qobject_cast<QDialog *>(modal))
                        dialog->reject();
                    else
                        modal->close();
                    if (gone && gone->isVisible())
                        gone->hide();
                    TProgramRoad::waitFor([gone] { return !gone || QApplication::activeModalWidget() != gone; }, 2000);
                }
        } else {
            error = QStringLiteral("%1 did not show; showing: %2").arg(w.name, windowsShowing(road.window()));
        }
        reached = true;
    });
    poll.start(50);
    return TProgramRoad::waitFor([&] { return reached; }, 120000) && error.isEmpty();
}

// Where a dialog or a modal window does not stand on a window of the program.
QString transientProblem(QWidget *window)
{
    const bool dialogLike = window->isModal() || window->windowType() == Qt::Dialog || window->windowType() == Qt::Tool
                            || qobject_cast<QDialog *>(window);
    if (!dialogLike || !window->isVisible())
        return QString();
    const auto id = xcb_window_t(window->winId());
    xcb_window_t parent = 0;
    QPointer<QWidget> alive(window);
    TProgramRoad::waitFor([&] { return !alive || (parent = xdisplay().transientFor(id)) != 0; }, 2000);
    if (!alive || !alive->isVisible())
        return QString();
    if (!parent)
        return QStringLiteral("%1 \"%2\" has no transient parent").arg(window->metaObject()->className(),
                                                                       window->windowTitle());
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != window && top->isVisible() && top->internalWinId() == parent)
            return QString();
    return QStringLiteral("%1 \"%2\" stands on a window that does not show").arg(window->metaObject()->className(),
                                                                                  window->windowTitle());
}

// The window's own button that leaves it, null when it has none.
QAbstractButton *ownLeaveButton(QWidget *window)
{
    for (const char *text : {"Cancel", "Close", "Exit", "OK", "Done", "Finish"})
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
            if (b->window() == window && b->isVisible() && b->isEnabled()
                && b->text().remove(QLatin1Char('&')).trimmed() == QLatin1String(text))
                return b;
    return nullptr;
}

// The census run in a child process: the program as main() runs it, logged in
// as the user read from stdin, the window opened; then "READY <main window>
// <window>" on stdout, and the program goes on until it is asked to end.
int runCensusChild(int argc, char *argv[])
{
    std::string name, password;
    std::getline(std::cin, name);
    std::getline(std::cin, password);
    int result = 0;
    {
        QApplication application(argc, argv);
        TProgramRun::prepareApplication(application);
        {
            TProgramRoad road;
            const QString row = qEnvironmentVariable("SELVANE_CENSUS_CHILD");
            // the login dialog and the boxes before it are left to the keys the test types
            const bool typed = qEnvironmentVariableIsSet("SELVANE_CENSUS_TYPED_LOGIN");
            // the boxes after the login (and before it, unless typed) get their default
            std::unique_ptr<TModalDriver> driver;
            auto answerLater = [&driver] {
                driver.reset(new TModalDriver);
                answerBoxes(*driver);
            };
            if (!typed)
                answerLater();
            TModalDriver::Handler leftToKeys = [](QWidget *modal) {
                if (modal->metaObject()->className() == QByteArray("TfrmLogin")) {
                    std::printf("LOGIN\n");
                } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    std::printf("BOX %s\n", qPrintable(box->text().simplified()));
                } else {
                    return false;
                }
                std::fflush(stdout);
                return true;
            };
            QTimer::singleShot(0, qApp, [&] {
                TDemoLogin login;
                login.loginName = QString::fromStdString(name);
                login.password = QString::fromStdString(password);
                QString error;
                if (!road.startProgram(login, error, typed ? leftToKeys : TModalDriver::Handler())) {
                    std::printf("FAILED %s\n", qPrintable(error));
                    std::fflush(stdout);
                    return;
                }
                if (!driver)
                    answerLater();
                const TCensusWindow *w = censusWindow(row);
                auto ready = [&road](QWidget *window) {
                    std::printf("READY %llu %llu\n", static_cast<unsigned long long>(road.window()->winId()),
                                static_cast<unsigned long long>(window ? window->winId() : 0));
                    std::fflush(stdout);
                };
                if (!w) {
                    ready(nullptr);
                    return;
                }
                if (!openWindow(road, *w, ready, error, true)) {
                    std::printf("FAILED %s\n", qPrintable(error));
                    std::fflush(stdout);
                }
            });
            result = application.exec();
            if (road.program())
                road.program()->deleteWindow();
        }
        TDatabase::removeAllConnections();
        fb::shutdownEngine(3000);
    }
    return result;
}

// One program run as a child of the test, on a run folder of its own.
struct TChild
{
    QTemporaryDir home;
    QProcess process;
    QByteArray out;
    quint64 mainWindow = 0;
    quint64 window = 0;
    QElapsedTimer started;
    qint64 startMs = 0;

    // The time an end may take: 5 s, or on a busy machine the time this
    // child took to start under the same load.
    int endBudget() const { return int(qMax<qint64>(5000, startMs)); }

    // Extra environment of the program (no sound server, the login typed by the test).
    QMap<QString, QString> environment;

    bool start(const TProgramRoad &road, const TDemoLogin &login, const QString &row, QString &error)
    {
        const QString run = home.path();
        if (!TDemoSchool::writeProgramSettings(run, QStringLiteral("DEMO"), road.serverPort(), error)
            || !TDemoSchool::placeLocalDatabase(run, QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb"), error))
            return false;
        {
            QSettings system(TDemoSchool::systemIniPath(run), QSettings::IniFormat);
            system.setValue(QStringLiteral("program/delay_before_play_msecs"), 50);
        }
        QProcessEnvironment env = TDemoSchool::programEnvironment(run);
        env.insert(QStringLiteral("HOME"), run);
        env.insert(QStringLiteral("SELVANE_CENSUS_CHILD"), row);
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] { out += process.readAllStandardOutput(); });
        started.start();
        process.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!process.waitForStarted(10000)) {
            error = QStringLiteral("the program did not start");
            return false;
        }
        process.write((login.loginName + QLatin1Char('\n') + login.password + QLatin1Char('\n')).toUtf8());
        return true;
    }

    // Waits for a line of the child that starts with word.
    bool reached(const QByteArray &word, int ms = 60000)
    {
        return TProgramRoad::waitFor([&] { return out.contains(word) || process.state() == QProcess::NotRunning; }, ms)
               && out.contains(word);
    }

    // Waits for the child's READY line.
    bool ready(QString &error, int ms = 120000)
    {
        const bool seen = TProgramRoad::waitFor(
            [this] { return out.contains("READY ") || out.contains("FAILED ") || process.state() == QProcess::NotRunning; },
            ms);
        const int at = out.indexOf("READY ");
        if (!seen || at < 0) {
            error = QStringLiteral("the program did not get there: ") + QString::fromUtf8(out)
                    + QString::fromUtf8(process.readAllStandardError()).right(3000);
            return false;
        }
        startMs = started.elapsed();
        const QList<QByteArray> words = out.mid(at).split('\n').value(0).split(' ');
        mainWindow = words.value(1).toULongLong();
        window = words.value(2).toULongLong();
        return mainWindow != 0;
    }

    // Waits at most ms for the end; the time taken, -1 when it went on (then killed).
    qint64 waitForEnd(int ms, QString &error)
    {
        QElapsedTimer clock;
        clock.start();
        if (!TProgramRoad::waitFor([this] { return process.state() == QProcess::NotRunning; }, ms)) {
            error = QStringLiteral("still running %1 ms after (started in %2 ms): ").arg(ms).arg(startMs)
                    + QString::fromUtf8(process.readAllStandardError()).right(3000);
            process.kill();
            process.waitForFinished(10000);
            return -1;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            error = QStringLiteral("ended with status %1 (%2): ")
                        .arg(process.exitCode())
                        .arg(process.exitStatus() == QProcess::NormalExit ? "exit" : "crash")
                    + QString::fromUtf8(process.readAllStandardError()).right(3000);
        return clock.elapsed();
    }

    ~TChild()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
};

bool inGroup(const char *group)
{
    const QByteArray chosen = qgetenv("SELVANE_ROAD_GROUP");
    return chosen.isEmpty() || chosen == group;
}

} // namespace

class tst_WindowCensus : public QObject
{
    Q_OBJECT
    TProgramRoad m_road;
    bool m_teacherIn = false;
    QStringList m_reached;

    bool signIn(bool teacher, QString &error)
    {
        if (m_road.window() && m_teacherIn == teacher)
            return true;
        m_road.stopProgram();
        m_teacherIn = teacher;
        return m_road.startProgram(teacher ? m_road.teacher() : m_road.student(), error);
    }

    // Puts back what a row typed, for the rows after it.
    void restoreKept(const TCensusWindow &w, const QString &before)
    {
        if (!w.restoreSql.isEmpty())
            m_road.queryServed(w.restoreSql.arg(QString(before).replace(QLatin1Char('\''), QStringLiteral("''"))));
    }

    // The tool-bar page the user starts on, clicked to see the main window take input.
    QString homeButton() const { return QStringLiteral("toolbtn_student"); }

    void reached(const QString &name, const QString &className, const QString &way)
    {
        const QString line = QStringLiteral("%1 (%2) left by %3").arg(name, className, way);
        m_reached << line;
        qInfo("census: %s", qPrintable(line));
    }

    void rows(bool quit)
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("way");
        const QStringList ways = quit ? QStringList{QStringLiteral("main window close"), QStringLiteral("SIGTERM")}
                                      : QStringList{QStringLiteral("own button"), QStringLiteral("window manager close"),
                                                    QStringLiteral("Alt+F4"), QStringLiteral("Escape")};
        for (const TCensusWindow &w : censusWindows())
            for (const QString &way : ways) {
                // a page's window manager close, Alt+F4 and Escape are the main window's
                if (w.page && way != QLatin1String("own button") && !quit)
                    continue;
                if (way == QLatin1String("Escape") && !w.escapeLeaves)
                    continue;
                QTest::newRow(qPrintable(w.name + QStringLiteral(", ") + way)) << w.name << way;
            }
    }

    bool rowInGroup(const TCensusWindow &w, bool quit)
    {
        const char *group = quit ? (w.teacher ? "quit-teacher" : "quit-student") : (w.teacher ? "teacher" : "student");
        return inGroup(group);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(xdisplay().ok(), "no X display");
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        // the teacher administers the school: every Settings form is there
        m_road.queryServed(QStringLiteral("update G_USER set USER_ACCESS = 2 where USER_NUM = %1")
                               .arg(TDemoSchool::TeacherNum));
    }

    // The census's own eye: a dialog that stands on a window gone from the
    // screen (which leaves the dialog free to drop behind the main window)
    // is seen, one on the main window is not.
    void transientParentSeen()
    {
        if (!inGroup("student"))
            QSKIP("another group");
        QString error;
        QVERIFY2(signIn(false, error), qPrintable(error));
        QDialog gone(m_road.window());
        gone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gone));
        QDialog orphan(m_road.window());
        orphan.show();
        QVERIFY(QTest::qWaitForWindowExposed(&orphan));
        // set past the program's own care for the owners of shown windows
        gone.hide();
        const auto goneId = xcb_window_t(gone.winId());
        xdisplay().setTransientFor(xcb_window_t(orphan.winId()), goneId);
        QVERIFY(TProgramRoad::waitFor([&] { return xdisplay().transientFor(xcb_window_t(orphan.winId())) == goneId; }, 3000));
        QVERIFY(!transientProblem(&orphan).isEmpty());
        orphan.hide();
        QDialog owned(m_road.window());
        owned.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owned));
        QCOMPARE(transientProblem(&owned), QString());
    }

    void leave_data() { rows(false); }
    // Opened by clicks, left by its own button or the window manager's close:
    // the main window takes input again and every dialog stood on its window.
    void leave()
    {
        QFETCH(QString, window);
        QFETCH(QString, way);
        const TCensusWindow *w = censusWindow(window);
        QVERIFY(w);
        if (!rowInGroup(*w, false))
            QSKIP("another group");
        QString error;
        QVERIFY2(signIn(w->teacher, error), qPrintable(error));
        // what the row before left standing (a level choice back after its lesson) goes first
        // (guarded: the waits below let windows of the list be deleted)
        QList<QPointer<QWidget>> tops;
        for (QWidget *top : QApplication::topLevelWidgets())
            tops << top;
        for (const QPointer<QWidget> &top : qAsConst(tops))
            if (top && top != m_road.window() && top->isVisible() && top->isWindow() && top->windowType() != Qt::Popup
                && top->windowType() != Qt::ToolTip) {
                QPointer<QWidget> gone(top);
                xdisplay().closeByWindowManager(xcb_window_t(top->winId()));
                if (!TProgramRoad::waitFor([gone] { return !gone || !gone->isVisible(); }, 5000) && gone)
                    gone->hide();
            }
        const QString keptBefore = w->keptSql.isEmpty() ? QString() : m_road.queryServed(w->keptSql).value(0);
        if (!w->keptSql.isEmpty())
            QVERIFY(keptBefore != w->kept);
        // what was typed goes for the rows after, whatever the end of this one
        auto restore = qScopeGuard([&] { restoreKept(*w, keptBefore); });
        // the school's security level, which no close may change
        const QString securitySql = QStringLiteral("select SECURITY_LEVEL from G_SETTINGS where APP_NUM = 1");
        const QStringList security = m_road.queryServed(securitySql);
        QStringList problems;
        TModalDriver driver;
        // every modal window met stands on its window
        driver.add([&problems](QWidget *modal) {
            const QString p = transientProblem(modal);
            if (!p.isEmpty() && !problems.contains(p))
                problems << p;
            return false;
        });
        // a key meant for the window that reaches the main window asks whether to close the program
        const bool byKey = way == QLatin1String("Alt+F4") || way == QLatin1String("Escape");
        driver.add([&problems, byKey, way](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!byKey || !box || !box->text().contains(QLatin1String("close the application")))
                return false;
            problems << QStringLiteral("%1 reached the main window").arg(way);
            QTimer::singleShot(0, box, [box] { TProgramRoad::click(box->button(QMessageBox::No)); });
            return true;
        });
        answerBoxes(driver);
        const bool byWm = way == QLatin1String("window manager close");
        bool left = false;
        QString leftBy, ownButtons;
        const bool shown = openWindow(
            m_road, *w,
            [&](QWidget *open) {
                const QString p = transientProblem(open);
                if (!p.isEmpty())
                    problems << p;
                const QString className = QLatin1String(open->metaObject()->className());
                QPointer<QWidget> target(open);
                if (w->page) {
                    // left for another page
                    leftBy = QStringLiteral("the page button");
                    left = m_road.clickPageButton(window == QLatin1String("page practise") ? homeButton()
                                                                                            : QStringLiteral("toolbtn_practise"));
                    reached(w->name, className, leftBy);
                    return;
                }
                // every window says what it is in its title bar
                if (open->windowTitle().trimmed().isEmpty())
                    problems << QStringLiteral("%1 has no title").arg(className);
                if (byKey) {
                    // typed where a person types: the window has the keyboard once it is up
                    TProgramRoad::waitFor([&] { return !target || QApplication::activeWindow() == target; }, 3000);
                    QTest::qWait(200);
                    leftBy = way;
                    if (way == QLatin1String("Alt+F4"))
                        TDesktopInput::pressKey("F4", {QStringLiteral("Alt_L")});
                    else
                        TDesktopInput::pressKey("Escape");
                } else if (byWm) {
                    leftBy = QStringLiteral("WM_DELETE_WINDOW");
                    xdisplay().closeByWindowManager(xcb_window_t(open->winId()));
                } else if (QAbstractButton *b = ownLeaveButton(open)) {
                    leftBy = QStringLiteral("its button \"%1\"").arg(b->text().remove(QLatin1Char('&')));
                    TProgramRoad::click(b);
                } else {
                    QStringList buttons;
                    for (QAbstractButton *b : open->findChildren<QAbstractButton *>())
                        if (b->window() == open && b->isVisible())
                            buttons << (b->text().isEmpty() ? b->objectName() : b->text().remove(QLatin1Char('&')));
                    leftBy = QStringLiteral("none");
                    ownButtons = buttons.join(QStringLiteral(", "));
                    // no button of its own: closed for the next row
                    xdisplay().closeByWindowManager(xcb_window_t(open->winId()));
                }
                left = TProgramRoad::waitFor([&] { return !target || !target->isVisible(); }, 10000);
                reached(w->name, className,
                        leftBy == QLatin1String("none") ? QStringLiteral("WM_DELETE_WINDOW, no button of its own") : leftBy);
                // a window that refused to go is put away for the next rows
                if (!left && target)
                    target->hide();
            },
            error);
        QVERIFY2(shown, qPrintable(error + QStringLiteral("\nboxes: ") + driver.boxes.join(QLatin1Char('\n'))));
        if (w->returnsTo) {
            // the window it came from is back, over the main window, and goes by its close
            QWidget *back = nullptr;
            QVERIFY2(TProgramRoad::waitFor([&] { return (back = visibleWindow(w->returnsTo)) != nullptr; }, 10000),
                     w->returnsTo);
            const auto backId = xcb_window_t(back->winId());
            const auto mainId = xcb_window_t(m_road.window()->winId());
            QVERIFY2(TProgramRoad::waitFor([&] { return xdisplay().stackedAbove(backId, mainId); }, 3000),
                     qPrintable(QStringLiteral("%1 is back behind the main window").arg(w->returnsTo)));
            QPointer<QWidget> gone(back);
            xdisplay().closeByWindowManager(backId);
            QVERIFY(TProgramRoad::waitFor([gone] { return !gone || !gone->isVisible(); }, 5000));
        }
        if (leftBy == QLatin1String("none"))
            QSKIP(qPrintable(QStringLiteral("no button of its own to leave it (its buttons: %1): its title bar's close only")
                                 .arg(ownButtons)));
        QVERIFY2(left, qPrintable(w->name + QStringLiteral(" stays after ") + leftBy + QStringLiteral("; boxes: ")
                                  + driver.boxes.join(QLatin1Char('\n'))));
        // the main window takes input: no modal window left, hidden or not, and
        // its pages can be left again once the window's close has ended
        QVERIFY2(TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 20000),
                 qPrintable(windowsShowing(m_road.window())));
        QVERIFY(m_road.window()->isVisible() && m_road.window()->isEnabled());
        QVERIFY2(TProgramRoad::waitFor([this] { return m_road.window()->mainPages()->navigationEnabled(); }, 20000),
                 qPrintable(windowsShowing(m_road.window())));
        QVERIFY2(m_road.clickPageButton(homeButton()), qPrintable(windowsShowing(m_road.window())));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(m_road.queryServed(securitySql), security);
        if (!w->keptSql.isEmpty()) {
            const QString now = m_road.queryServed(w->keptSql).value(0);
            QVERIFY2(now == w->kept, qPrintable(QStringLiteral("typed \"%1\", stored \"%2\"; boxes: %3")
                                                   .arg(w->kept, now, driver.boxes.join(QLatin1Char('\n')))));
        }
    }

    void quit_data() { rows(true); }
    // The program as a process, the window open: closed by its main window
    // (the window manager's close, the question answered Yes) or by SIGTERM,
    // it ends within 5 s (or the time it took to start, on a busy machine)
    // with exit status 0.
    void quit()
    {
        QFETCH(QString, window);
        QFETCH(QString, way);
        const TCensusWindow *w = censusWindow(window);
        QVERIFY(w);
        if (!rowInGroup(*w, true))
            QSKIP("another group");
        m_road.stopProgram();
        const QString keptBefore = w->keptSql.isEmpty() ? QString() : m_road.queryServed(w->keptSql).value(0);
        auto restore = qScopeGuard([&] { restoreKept(*w, keptBefore); });
        QString error;
        TChild child;
        QVERIFY2(child.start(m_road, w->teacher ? m_road.teacher() : m_road.student(), window, error), qPrintable(error));
        QVERIFY2(child.ready(error), qPrintable(error));
        if (way == QLatin1String("SIGTERM")) {
            ::kill(pid_t(child.process.processId()), SIGTERM);
        } else {
            xdisplay().closeByWindowManager(xcb_window_t(child.mainWindow));
            // a modal window blocks the main window's close: it goes first, then,
            // once it is gone, the main window
            if (child.window && child.window != child.mainWindow) {
                const auto modal = xcb_window_t(child.window);
                xdisplay().closeByWindowManager(modal);
                TProgramRoad::waitFor([modal] { return !xdisplay().shown(modal); }, child.endBudget());
                xdisplay().closeByWindowManager(xcb_window_t(child.mainWindow));
            }
        }
        const qint64 took = child.waitForEnd(child.endBudget(), error);
        QVERIFY2(took >= 0 && error.isEmpty(), qPrintable(w->name + QStringLiteral(", ") + way + QStringLiteral(": ") + error));
        if (!w->keptSql.isEmpty()) {
            const QString now = m_road.queryServed(w->keptSql).value(0);
            QVERIFY2(now == w->kept, qPrintable(QStringLiteral("typed \"%1\", stored \"%2\"").arg(w->kept, now)));
        }
        m_reached << QStringLiteral("%1 left by %2: ended in %3 ms").arg(w->name, way).arg(took);
        qInfo("census: %s", qPrintable(m_reached.last()));
    }

    // Started where no sound server answers, the program says so in a box
    // over its login; once Return has closed the box, the name and password
    // typed on the keyboard reach the login's fields and log the student in,
    // and a drill starts, silently.
    void loginTypedAfterTheSoundBox()
    {
        if (!inGroup("student"))
            QSKIP("another group");
        m_road.stopProgram();
        QTemporaryDir quiet;
        QFile none(quiet.filePath(QStringLiteral("asound.conf")));
        QVERIFY(none.open(QIODevice::WriteOnly));
        none.close();
        TChild child;
        child.environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + quiet.filePath(QStringLiteral("none")));
        child.environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), none.fileName());
        child.environment.insert(QStringLiteral("SELVANE_CENSUS_TYPED_LOGIN"), QStringLiteral("1"));
        QString error;
        const TDemoLogin student = m_road.student();
        QVERIFY2(child.start(m_road, student, QStringLiteral("drill window"), error), qPrintable(error));
        // the boxes come over the login, or just before it shows
        QVERIFY2(child.reached("BOX", 60000), qPrintable(QStringLiteral("no box about the sound: ") + QString::fromUtf8(child.out)));
        // as a person answers each box about the devices, then types at the login
        int answered = 0;
        auto soundBoxes = [&child] { return child.out.count("BOX ") - child.out.count("BOX You must enter"); };
        while (answered < 4 && TProgramRoad::waitFor([&] { return soundBoxes() > answered; }, answered == 0 ? 20000 : 2000)) {
            QTest::qWait(300);
            QVERIFY(TDesktopInput::pressKey("Return"));
            ++answered;
        }
        QVERIFY2(child.reached("LOGIN", 20000), child.out.constData());
        QTest::qWait(700);
        QVERIFY(TDesktopInput::typeText(student.loginName));
        QVERIFY(TDesktopInput::pressKey("Tab"));
        QVERIFY(TDesktopInput::typeText(student.password));
        QVERIFY(TDesktopInput::pressKey("Return"));
        QVERIFY2(child.ready(error, 60000), qPrintable(error));
        QVERIFY2(child.window != 0, child.out.constData());
        // the keys reached the login's fields: no box about an empty one
        QVERIFY2(child.out.count("BOX ") == answered, child.out.constData());
        ::kill(pid_t(child.process.processId()), SIGTERM);
        QVERIFY2(child.waitForEnd(5000, error) >= 0 && error.isEmpty(), qPrintable(error));
    }

    // Two programs of one user on the same machine, each with its own run
    // folder, start side by side and both end when closed.
    void twoInstances()
    {
        if (!inGroup("quit-student"))
            QSKIP("another group");
        m_road.stopProgram();
        QString error;
        TChild first, second;
        QVERIFY2(first.start(m_road, m_road.student(), QStringLiteral("none"), error), qPrintable(error));
        QVERIFY2(second.start(m_road, m_road.student(), QStringLiteral("none"), error), qPrintable(error));
        QVERIFY2(first.ready(error), qPrintable(QStringLiteral("first: ") + error));
        QVERIFY2(second.ready(error), qPrintable(QStringLiteral("second: ") + error));
        ::kill(pid_t(first.process.processId()), SIGTERM);
        xdisplay().closeByWindowManager(xcb_window_t(second.mainWindow));
        QVERIFY2(first.waitForEnd(first.endBudget(), error) >= 0 && error.isEmpty(), qPrintable(QStringLiteral("first: ") + error));
        QVERIFY2(second.waitForEnd(second.endBudget(), error) >= 0 && error.isEmpty(), qPrintable(QStringLiteral("second: ") + error));
    }

    void cleanupTestCase()
    {
        m_road.stopProgram();
        std::printf("The windows reached:\n");
        for (const QString &line : qAsConst(m_reached))
            std::printf("  %s\n", qPrintable(line));
        std::fflush(stdout);
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("SELVANE_CENSUS_CHILD"))
        return runCensusChild(argc, argv);
    return runRoadTest(argc, argv, [](int c, char **v) {
        tst_WindowCensus tc;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&tc, c, v);
    });
}

#include "tst_windowcensus.moc"
