/*
 * Checks message boxes, the two form base classes, window ownership and titles, the centred check
 * box and the file name dialog. Tests of a box's contents install a BoxRecorder, which takes the
 * record of the box and answers at once. Tests of a real box or dialog start a timer before the
 * call, because the call blocks in an event loop of its own: the timer's lambda runs inside that
 * loop, takes its readings and closes the window. Readings are kept in locals and mostly compared
 * after the call returns. init() renews the message context before each test, so texts such as the
 * program name are known.
 */
#include "widgets/forms.h"
#include "tests/support/desktopinput.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <QScreen>
#include <QWindow>

#include <memory>

namespace {

// Counts the calls of retranslateUi, so that languageChangeRetranslates can demand exactly one for
// one event.
class TestForm : public TKorvunForm
{
public:
    using TKorvunForm::TKorvunForm;
    void retranslateUi() override { ++retranslations; }
    int retranslations = 0;
};

// The override is empty because the tests give the form its contents themselves and have no texts
// to renew.
class TestShowForm : public TKorvunShowForm
{
public:
    using TKorvunShowForm::TKorvunShowForm;
    void retranslateUi() override {}
};

// Records boxes instead of showing them.
struct BoxRecorder
{
    // Kept in the order raised: first() is the earliest box of the test, last() the newest.
    QVector<TMessageBoxRecord> boxes;
    // What the hook returns as the pressed button. A test changes it before raising a box, as
    // questionAndTitle does with Yes.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    BoxRecorder()
    {
        // The hook captures this, so a recorder must stay in place and alive while boxes are
        // raised.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return answer;
        });
    }
    // An empty hook goes back in, so that later tests get real boxes and no call reaches a
    // recorder that is gone.
    ~BoxRecorder() { setMessageBoxHook(TMessageBoxHook()); }
};

// The application's own loop, so that a quit() ends it and the next loops run again.
int runApplicationLoop()
{
    // Keeps a missing quit() from hanging the run: after 3 seconds the loop ends with code 7,
    // which callers tell apart from the 0 of quit().
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(3000);
    return QCoreApplication::exec();
}

// The lines a fatal box adds to its text. The second carries the program name that init()
// supplies, so the two must change together.
const QString contactLine = QStringLiteral("Please contact your instructor if the problem persists.");
const QString closeLine = QStringLiteral("Selvane will now close.");

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and before each of its data rows, so no setting
    // of one row reaches the next.
    void init()
    {
        TMessageContext context;
        context.programName = [] { return QStringLiteral("Selvane"); };
        // Reads m_contact at the time of the call, not now, so a test can still turn the contact
        // line on after init() has run.
        context.adviseContact = [this] { return m_contact; };
        setMessageContext(context);
        m_contact = false;
    }

    // The columns type, message and fatal are the input; shown, text and details are what the box
    // must then carry. The result holds "Result message" and "Result details" in each row but the
    // first.
    void errorBox_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fatal");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");

        // QTest checks the type of each value against its column, so the enum values have to be
        // turned into int for the "type" column.
        const int soft = TTaskResult::etSoftError;
        const int db = TTaskResult::etDatabaseError;
        QTest::newRow("ok result: caller's text, no details")
            << int(TTaskResult::etNoError) << "Saved badly." << false << true << "Saved badly." << "";
        QTest::newRow("soft error: its own message and details")
            << soft << "Caller text" << false << true << "Result message" << "Result details";
        // The caller's text stays in front, so the result's message is not lost but becomes the
        // first line of the details.
        QTest::newRow("database error: caller text, full result as details")
            << db << "Caller text" << false << true << "Caller text" << "Result message\nResult details";
        // Here the result's message moves up into the text, and the details hold only the rest,
        // without repeating it.
        QTest::newRow("empty message takes the result's")
            << db << "" << false << true << "Result message" << "Result details";
        QTest::newRow("cancel is silent") << int(TTaskResult::etUserCancelled) << "Caller text" << false << false
                                          << "" << "";
    }

    void errorBox()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, fatal);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(QString, details);

        // Has to stand before showErrorBox is called, or a real modal box would open and wait for
        // a click.
        BoxRecorder recorder;
        TTaskResult result;
        // For etNoError the result stays as constructed, which is how that row comes to have no
        // details.
        if (type != TTaskResult::etNoError)
            result.set(QStringLiteral("Result message"), TTaskResult::ErrorType(type),
                       QStringLiteral("Result details"));
        showErrorBox(nullptr, QStringLiteral("Title"), message, result, fatal);
        QCOMPARE(recorder.boxes.size(), shown ? 1 : 0);
        // A cancelled task raises no box, so there is no first record to read below.
        if (!shown)
            return;
        const TMessageBoxRecord &box = recorder.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Title"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.details, details);
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The copy button is tied to the details: present when there are some, absent when there
        // are none.
        const bool copy = box.buttonTexts.contains(QStringLiteral("Copy Details to Clipboard..."));
        QCOMPARE(copy, !details.isEmpty());
    }

    void fatalHtmlBoxGetsClosingLinesAndEndsTheLoop()
    {
        BoxRecorder recorder;
        m_contact = true;
        // Queued so that the box is raised inside the running loop. A quit() sent before exec()
        // would have no loop to end, and the guard timer would fire.
        QTimer::singleShot(0, [] {
            showErrorBox(nullptr, QStringLiteral("T"), QStringLiteral("<html><body>Broken.</body></html>"), true);
        });
        QCOMPARE(runApplicationLoop(), 0);   // quit() ended it, not the guard timer
        QCOMPARE(recorder.boxes.size(), 1);
        // In an HTML message the added lines go inside the body, before its closing tags, and are
        // parted by br tags instead of newlines.
        QCOMPARE(recorder.boxes.first().text,
                 QStringLiteral("<html><body>Broken.<br/><br/>") + contactLine + QStringLiteral("<br/><br/>")
                     + closeLine + QStringLiteral("</body></html>"));
        QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
    }

    // The plain text counterpart: the same two lines in the same order, appended after blank lines
    // made with newlines.
    void plainFatalBoxAppendsLines()
    {
        BoxRecorder recorder;
        m_contact = true;
        QTimer::singleShot(0, [] { showErrorBox(nullptr, QStringLiteral("T"), QStringLiteral("Broken."), true); });
        QCOMPARE(runApplicationLoop(), 0);
        QCOMPARE(recorder.boxes.first().text,
                 QStringLiteral("Broken.\n\n") + contactLine + QStringLiteral("\n\n") + closeLine);
    }

    void linkFormat_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        // Rich text treats a newline as mere space, so once a link makes the message rich its
        // newlines must become br tags to keep the lines apart.
        QTest::newRow("link") << "Visit\n<a href=\"x\">us</a>" << int(Qt::RichText) << "Visit<br><a href=\"x\">us</a>";
        // An opening "<a " without its closing tag does not count as a link: both the format and
        // the newline stay as they were.
        QTest::newRow("no closing tag") << "a <a b\nc" << int(Qt::AutoText) << "a <a b\nc";
    }

    void linkFormat()
    {
        QFETCH(QString, message);
        QFETCH(int, format);
        QFETCH(QString, text);
        BoxRecorder recorder;
        showErrorBox(nullptr, QStringLiteral("T"), message, false);
        QCOMPARE(int(recorder.boxes.first().format), format);
        QCOMPARE(recorder.boxes.first().text, text);
    }

    // Uses the real box, since a recorded one has no button to click. The lambda reads the state
    // between two clicks: after the copy button, and before OK ends the call.
    void copyButtonKeepsTheBoxOpen()
    {
        TTaskResult result(QStringLiteral("Msg"), TTaskResult::etDatabaseError, QStringLiteral("Det"));
        bool stillOpen = false;
        QString copied;
        QTimer::singleShot(100, [&] {
            auto *box = qobject_cast<TMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto *copy = box->findChild<TMessageBoxCopyButton *>();
            QVERIFY(copy);
            copy->click();
            // Lets anything the click has queued run first, so that a box closing a moment later
            // would not still be seen as open.
            QCoreApplication::processEvents();
            stillOpen = box->isVisible();
            copied = QGuiApplication::clipboard()->text();
            box->button(QMessageBox::Ok)->click();
        });
        showErrorBox(nullptr, QStringLiteral("T"), QStringLiteral("Caller"), result, false);
        QVERIFY(stillOpen);
        // The clipboard gets the text followed by the details. For a database error the details
        // begin with the result's message, hence the three lines.
        QCOMPARE(copied, QStringLiteral("Caller\nMsg\nDet"));
    }

    // The box appears at its final size, centred over the window, and can be resized.
    void errorBoxAppearsSettledOverItsWindow()
    {
        QWidget window;
        window.setGeometry(40, 40, 700, 500);
        // The box is given this child as its parent, yet must be centred over the window that
        // holds it.
        auto *page = new QWidget(&window);
        page->setGeometry(0, 0, 700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The sizes taken before the box is shown reach the X server before
        // it maps the box, but on a busy machine their replies may come one by
        // one after it: a reply of an earlier size, and the return to the
        // box's own size at once, resize nothing on the screen.
        struct Watcher : QObject
        {
            // Stays invalid until the box is shown, so it also serves as the mark that divides the
            // resizes before from those after.
            QRect atShow;
            QSize sizeAtShow;
            QList<QSize> sizesBefore;
            bool lateReply = false;
            int resizesAfter = 0;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                // Installed on the application, the filter sees the events of every object, so all
                // but message boxes are passed over.
                if (auto *box = qobject_cast<TMessageBox *>(o)) {
                    if (e->type() == QEvent::ShowToParent) {
                        atShow = box->frameGeometry();
                        sizeAtShow = box->size();
                    } else if (e->type() == QEvent::Resize) {
                        const QSize size = static_cast<QResizeEvent *>(e)->size();
                        // Say the box was 300 x 100, then 350 x 120 when shown. A spontaneous 300
                        // x 100 arriving later sets lateReply, and the box's own return to 350 x
                        // 120 clears it: neither is counted. A change to 360 x 120 would be.
                        const bool reply = e->spontaneous() && sizesBefore.contains(size);
                        if (!atShow.isValid())
                            sizesBefore << size;
                        else if (reply)
                            lateReply = true;
                        else if (lateReply && size == sizeAtShow)
                            lateReply = false;
                        else
                            ++resizesAfter;
                    }
                }
                // False lets the event go on to its receiver; the watcher only looks.
                return false;
            }
        } watcher;
        // The box is created inside showErrorBox, so a filter on the application is in place
        // before its first event.
        qApp->installEventFilter(&watcher);
        QRect shown;
        QSize shownSize;
        int minimumWidth = 0, maximumWidth = 0;
        // The delay gives late resizes time to arrive before the box is measured. All readings are
        // taken before the click, which ends the box.
        QTimer::singleShot(200, [&] {
            if (auto *box = qobject_cast<TMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->frameGeometry();
                shownSize = box->size();
                minimumWidth = box->minimumWidth();
                maximumWidth = box->maximumWidth();
                box->button(QMessageBox::Ok)->click();
            }
        });
        const TTaskResult result(QStringLiteral("Topic level record missing for key 1000000"),
                                 TTaskResult::etGeneralError, QString());
        showErrorBox(page, QStringLiteral("Edit Level"), QStringLiteral("Unable to read topic levels."), result);
        qApp->removeEventFilter(&watcher);
        QVERIFY(shown.isValid());
        // a window manager adds its frame once the box is mapped: the box's own size stays
        QVERIFY(watcher.atShow.isValid());
        QCOMPARE(watcher.sizeAtShow, shownSize);
        QCOMPARE(watcher.resizesAfter, 0);
        // Halving odd sizes can shift a centre by a pixel in each direction, hence the allowance
        // of 2.
        QVERIFY2((shown.center() - window.frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 over %3,%4").arg(shown.center().x()).arg(shown.center().y())
                                .arg(window.frameGeometry().center().x()).arg(window.frameGeometry().center().y())));
        QVERIFY(minimumWidth >= 300);
        // Equal limits would mean a box of fixed width; a larger maximum leaves room to resize it.
        QVERIFY(maximumWidth > minimumWidth);
    }

    // Every dialog, form and box that shows stands, for the window manager,
    // over the shown window it belongs to: a dialog whose transient parent is
    // that window. A hidden parent passes the ownership to its own window; a
    // box without a parent stands over the modal window or the main window.
    void windowsStandOverTheirOwner_data()
    {
        // "kind" picks the branch that builds the window under test, and "owner" names the window
        // it must stand over.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("owner");
        QTest::newRow("dialog over its window") << "dialog" << "main";
        QTest::newRow("plain window form becomes a dialog") << "plainForm" << "main";
        QTest::newRow("parent hidden") << "hiddenParent" << "main";
        QTest::newRow("box without a parent") << "orphanBox" << "main";
        QTest::newRow("box without a parent over a modal form") << "orphanOverModal" << "modal";
        QTest::newRow("box over a form shown again") << "reshown" << "form";
    }

    void windowsStandOverTheirOwner()
    {
        QFETCH(QString, kind);
        QFETCH(QString, owner);
        installWindowOwners();
        QWidget main;
        main.setGeometry(40, 40, 700, 500);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QApplication::setActiveWindow(&main);
        // Both are built for each row but shown only in the branches that need them, so the other
        // rows also prove that a hidden form is not taken as owner.
        TestShowForm form(&main, Qt::Window);
        TestForm modal(&main, dialogWindowFlags);
        // Declared after its possible parents, so it is destroyed before them. The child then
        // leaves its parent's list by itself and is not deleted twice.
        std::unique_ptr<QWidget> shown;
        if (kind == QLatin1String("dialog")) {
            shown.reset(new TestForm(&main, dialogWindowFlags));
        } else if (kind == QLatin1String("plainForm")) {
            // Created as a plain Qt::Window; the check of windowType() below demands that showing
            // it has turned it into a dialog.
            shown.reset(new TestShowForm(&main, Qt::Window));
        } else if (kind == QLatin1String("hiddenParent")) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            shown.reset(new TestForm(&form, dialogWindowFlags));
            // Hidden only once its child exists, so the child has a hidden parent when its owner
            // is looked up, and main must take over.
            form.hide();
        } else if (kind == QLatin1String("orphanBox")) {
            shown.reset(new TMessageBox(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x")));
        } else if (kind == QLatin1String("orphanOverModal")) {
            // Qt applies a change of modality when a window is shown, so it is set before show().
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&modal));
            shown.reset(new TMessageBox(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x")));
        } else if (kind == QLatin1String("reshown")) {
            // a form hidden while a window of its own showed, then shown again
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.hide();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            shown.reset(new TMessageBox(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"), {}, &form));
        }
        QVERIFY(shown);
        // The casts bring the branches to one pointer type, which the conditional operator
        // requires.
        QWidget *expected = owner == QLatin1String("modal") ? static_cast<QWidget *>(&modal)
                            : owner == QLatin1String("form") ? static_cast<QWidget *>(&form)
                                                               : &main;
        // Asked before the window shows, so this tests the choice of owner; the checks after
        // show() test that the choice reached the native window.
        QCOMPARE(windowOwnerFor(shown.get()), expected);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCOMPARE(shown->windowType(), Qt::Dialog);
        QVERIFY(shown->windowHandle()->transientParent());
        QCOMPARE(shown->windowHandle()->transientParent(), expected->windowHandle());
        // the form itself, shown, stands over the main window too
        if (form.isVisible()) {
            QCOMPARE(form.windowType(), Qt::Dialog);
            QCOMPARE(form.windowHandle()->transientParent(), main.windowHandle());
        }
        shown->hide();
    }

    // A box whose owner is hidden or lies off the screen opens on the screen,
    // its title bar within reach.
    void boxOpensOnScreen_data()
    {
        QTest::addColumn<bool>("ownerShown");
        QTest::addColumn<QPoint>("ownerAt");
        QTest::newRow("hidden owner") << false << QPoint(0, 0);
        // An owner of 200 x 150 at -300, -400 ends about 100 pixels left of and 250 above the
        // origin, so no part of it is on a screen that starts there.
        QTest::newRow("owner above the screen") << true << QPoint(-300, -400);
    }

    void boxOpensOnScreen()
    {
        QFETCH(bool, ownerShown);
        QFETCH(QPoint, ownerAt);
        QWidget owner;
        owner.setGeometry(QRect(ownerAt, QSize(200, 150)));
        if (ownerShown)
            owner.show();
        QRect at;
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<TMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // geometry() leaves out the window frame, so the check of top() below asks for space
            // above the contents, where the title bar goes.
            at = box->geometry();
            box->button(QMessageBox::Ok)->click();
        });
        showInformationBox(&owner, QStringLiteral("Practice Score"), QStringLiteral("8 out of 9"));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        QVERIFY(at.top() > available.top());
    }

    // A box the window manager puts back at a stale place once it showed
    // (here the screen's corner with its title bar above the screen) comes
    // back over its window; one put wholly on the screen stays where it was put.
    void boxPutAboveTheScreenComesBack_data()
    {
        // "putAt" is where the window manager is made to move the box after it has shown, and
        // "comesBack" tells whether the box must then leave that place.
        QTest::addColumn<QPoint>("putAt");
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("title bar above the screen") << QPoint(-1, -20) << true;
        QTest::newRow("the screen's corner, wholly on it") << QPoint(0, 0) << false;
        QTest::newRow("elsewhere on the screen") << QPoint(60, 300) << false;
    }

    void boxPutAboveTheScreenComesBack()
    {
        // Only a real window manager can move the box from outside, so without an X display and
        // desktop input there is nothing to observe.
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !TDesktopInput::available())
            QSKIP("a window manager's place: on an X display only");
        QFETCH(QPoint, putAt);
        QFETCH(bool, comesBack);
        QWidget window;
        window.setGeometry(200, 150, 700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QRect at;
        QTimer::singleShot(300, [&] {
            auto *box = qobject_cast<TMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // the window manager puts it there, as it grants a stale place
            QVERIFY(TDesktopInput::moveWindow(box, putAt));
            // The box gets 700 ms to return before it is read. It is captured by value because the
            // outer lambda has ended by then, and as the timer's context it cancels the timer if
            // it is destroyed first.
            QTimer::singleShot(700, box, [&at, box] {
                at = box->frameGeometry();
                box->button(QMessageBox::Ok)->click();
            });
        });
        showInformationBox(&window, QStringLiteral("Practice Score"), QStringLiteral("8 out of 9"));
        QVERIFY(at.isValid());
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QString where = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        if (comesBack) {
            QVERIFY2(available.contains(at), qPrintable(where));
            // Being on the screen is not enough: its centre must lie over the owner again, not
            // merely at the nearest place that fits.
            QVERIFY2(window.frameGeometry().contains(at.center()), qPrintable(where));
        } else {
            // The window's frame may shift the box a little from the requested point, so up to 40
            // pixels, across and down together, still count as staying.
            QVERIFY2((at.topLeft() - putAt).manhattanLength() <= 40, qPrintable(where));
        }
    }

    void questionAndTitle()
    {
        BoxRecorder recorder;
        // The recorder now answers Yes to every box of this test, which is what makes askYesNo and
        // askQuestionBox return true.
        recorder.answer = QMessageBox::Yes;
        QWidget window;
        window.setWindowTitle(QStringLiteral("Owner"));
        QWidget child(&window);
        child.hide();
        IMessageRoutines routines(&child);
        // a hidden owner hands the box to its parent window, and its title
        QCOMPARE(routines.messageTitle(), QStringLiteral("Owner"));
        QVERIFY(routines.askYesNo(QStringLiteral("Sure?")));
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Owner"));
        // No is the default, so pressing Return on a yes or no question declines it.
        QCOMPARE(recorder.boxes.first().defaultButton, QMessageBox::No);
        // With no title left on the owner, the program name from the message context takes its
        // place.
        window.setWindowTitle(QString());
        QCOMPARE(routines.messageTitle(), QStringLiteral("Selvane"));
        QVERIFY(askQuestionBox(nullptr, QStringLiteral("Q"), QStringLiteral("Go?"), TTaskResult(),
                               QStringLiteral("Go"), QStringLiteral("Stay")));
        QVERIFY(recorder.boxes.last().buttonTexts.contains(QStringLiteral("Go")));
        QVERIFY(recorder.boxes.last().buttonTexts.contains(QStringLiteral("Stay")));
    }

    // A QDialog normally rejects itself on Escape; here the key must leave both kinds of form
    // open.
    void escapeClosesNoForm()
    {
        TestForm form(nullptr, dialogWindowFlags);
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        // QDialog::Rejected is 0 as well, so it is the visibility check above that shows the form
        // was not rejected.
        QCOMPARE(form.result(), 0);

        TestShowForm shown;
        // For the second kind of form the spy adds that no result was announced either.
        QSignalSpy finished(&shown, &TKorvunShowForm::finished);
        shown.show();
        QTest::keyClick(&shown, Qt::Key_Escape);
        QVERIFY(shown.isVisible());
        QCOMPARE(finished.count(), 0);
    }

    void returnClicksTheDefaultButton()
    {
        TestShowForm form;
        auto *button = new QPushButton(QStringLiteral("OK"), &form);
        button->setDefault(true);
        QSignalSpy clicked(button, &QPushButton::clicked);
        form.show();
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        // A disabled default button must not be clicked from the keyboard, so the count stays at
        // 1.
        button->setEnabled(false);
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
    }

    // finished comes first and carries the number. Then 1 adds accepted and closing the window,
    // which counts as 0, adds rejected; a form's own code such as 2 brings finished alone.
    void showFormResultProtocol_data()
    {
        QTest::addColumn<int>("doneWith");   // -1: closed by the window
        QTest::addColumn<QStringList>("signalsSeen");
        QTest::newRow("close before done") << -1 << QStringList{"finished 0", "rejected"};
        QTest::newRow("done 1") << 1 << QStringList{"finished 1", "accepted"};
        QTest::newRow("done 2") << 2 << QStringList{"finished 2"};
    }

    void showFormResultProtocol()
    {
        QFETCH(int, doneWith);
        QFETCH(QStringList, signalsSeen);
        TestShowForm form;
        // The three handlers write to one list, so the comparison covers the order of the signals
        // as well as their number.
        QStringList seen;
        connect(&form, &TKorvunShowForm::finished, [&](int r) { seen << QStringLiteral("finished %1").arg(r); });
        connect(&form, &TKorvunShowForm::accepted, [&] { seen << QStringLiteral("accepted"); });
        connect(&form, &TKorvunShowForm::rejected, [&] { seen << QStringLiteral("rejected"); });
        form.show();
        if (doneWith < 0)
            form.close();
        else
            form.done(doneWith);
        QCOMPARE(seen, signalsSeen);
        QVERIFY(!form.isVisible());
    }

    // The preferred size acts as a lower limit for each direction by itself: with a base of 100 x
    // 30, a preference of 150 x 1 would give 150 x 30.
    void preferredSizeWidensTheHint()
    {
        TestForm form;
        // The layout with a label gives the form a valid size hint of its own to compare with.
        auto *layout = new QVBoxLayout(&form);
        layout->addWidget(new QLabel(QStringLiteral("Some text"), &form));
        const QSize base = form.sizeHint();
        QVERIFY(base.isValid());
        // Zero in both directions stands for no preference and leaves the hint as it was.
        form.setPreferredSize(0, 0);
        QCOMPARE(form.sizeHint(), base);
        form.setPreferredSize(base.width() + 50, 1);
        QCOMPARE(form.sizeHint(), QSize(base.width() + 50, base.height()));
    }

    void languageChangeRetranslates()
    {
        TestForm form;
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the count can be read on the next
        // line.
        QCoreApplication::sendEvent(&form, &change);
        QCOMPARE(form.retranslations, 1);
        QCOMPARE(form.property("mobile").toBool(), false);
    }

    // A window whose title is blank takes its heading's text as it shows, and
    // follows it when the language changes; a title of its own stays.
    void blankTitleTakesTheCaption_data()
    {
        // The first two columns mark the label, by object name or by its "style" property. A
        // window title of one space is the blank one, and "title" is the expected outcome.
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<QString>("labelStyle");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ownTitle");
        QTest::addColumn<QString>("title");
        QTest::newRow("caption label") << "windowCaption" << "" << "Level Editor" << " " << "Level Editor";
        QTest::newRow("first heading") << "" << "heading1" << "Course Entries" << " " << "Course Entries";
        // A window title is plain text, so the tags of the heading must be dropped on the way.
        QTest::newRow("rich text") << "windowCaption" << "" << "<b>Select</b> a language" << " " << "Select a language";
        QTest::newRow("a title of its own") << "windowCaption" << "" << "Caption" << "Own Title" << "Own Title";
        // A label with neither the name nor the style is no heading, so the blank title stays.
        QTest::newRow("no heading") << "" << "" << "Some text" << " " << " ";
    }

    void blankTitleTakesTheCaption()
    {
        QFETCH(QString, labelName);
        QFETCH(QString, labelStyle);
        QFETCH(QString, caption);
        QFETCH(QString, ownTitle);
        QFETCH(QString, title);
        // Installing a second time must not change the outcome, so the titles are checked with
        // both calls made.
        installWindowTitles();
        installWindowTitles();
        TestForm form;
        auto *label = new QLabel(caption, &form);
        // Name and style are set before show(), because the heading is looked for as the window
        // shows.
        label->setObjectName(labelName);
        label->setProperty("style", labelStyle);
        form.setWindowTitle(ownTitle);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // QTRY_COMPARE keeps the event loop running until the title matches, so the title may also
        // be set a moment after the window shows.
        QTRY_COMPARE(form.windowTitle(), title);
        // the form puts its texts in the new language, its blank title too or not
        label->setText(caption + QStringLiteral(" (fr)"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&form, &change);
        // Only a title taken from the label follows it: "Level Editor" becomes "Level Editor
        // (fr)", while "Own Title" and the blank title stay as they are.
        const QString translated = title == caption || title == QLatin1String("Select a language")
                                       ? title + QStringLiteral(" (fr)")
                                       : title;
        QTRY_COMPARE(form.windowTitle(), translated);
    }

    // While nobody is there to answer, a box returns its declining answer unshown.
    void unattendedBoxesDecline_data()
    {
        // The refusing button wins over the default: No over Yes, Cancel over Save, Abort over
        // Retry. A lone Ok is returned as it is, and for save or discard the answer is Discard,
        // which is also the default there.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes or no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                                   << int(QMessageBox::No);
        QTest::newRow("save, discard or cancel")
            << int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel) << int(QMessageBox::Save)
            << int(QMessageBox::Cancel);
        QTest::newRow("retry or abort") << int(QMessageBox::Retry | QMessageBox::Abort) << int(QMessageBox::Retry)
                                        << int(QMessageBox::Abort);
        QTest::newRow("ok") << int(QMessageBox::Ok) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("save or discard") << int(QMessageBox::Save | QMessageBox::Discard) << int(QMessageBox::Discard)
                                         << int(QMessageBox::Discard);
    }

    void unattendedBoxesDecline()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, answer);
        setBoxesUnattended(true);
        // A failed QCOMPARE returns from the function at once; the guard still switches the mode
        // off, so later tests can show their boxes.
        auto attended = qScopeGuard([] { setBoxesUnattended(false); });
        TMessageBox box(QMessageBox::Question, QStringLiteral("Close"), QStringLiteral("Save the changes?"),
                        QMessageBox::StandardButtons(buttons));
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
        bool shown = false;
        // Runs only if exec() enters an event loop. It would then close the box with -1, so a box
        // that does wait ends in a failed comparison and not in a hang.
        QTimer::singleShot(0, &box, [&] {
            shown = box.isVisible();
            box.done(-1);
        });
        QCOMPARE(box.exec(), answer);
        QVERIFY(!shown && !box.isVisible());
        // From here the mode is switched off by hand, so that boxesUnattended() can be checked
        // while the function still runs.
        attended.dismiss();
        setBoxesUnattended(false);
        QVERIFY(!boxesUnattended());
    }

    void centredCheckBoxTogglesOnlyOnItsIndicator()
    {
        QStandardItemModel model(1, 1);
        auto *item = new QStandardItem;
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.setItem(0, 0, item);
        QTableView view;
        // setItemDelegate does not take ownership; the view given as parent is what deletes the
        // delegate.
        view.setItemDelegate(new TCenteredCheckBox(&view));
        view.setModel(&model);
        // A cell this wide keeps its left edge well away from the indicator in the middle, so the
        // two click positions cannot both hit it.
        view.setColumnWidth(0, 200);
        view.resize(300, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect cell = view.visualRect(model.index(0, 0));
        // visualRect gives viewport coordinates, so the clicks go to the viewport and not to the
        // view. The first one, 4 pixels from the left edge, must change nothing.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 4, cell.center().y()));
        QCOMPARE(item->checkState(), Qt::Unchecked);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(item->checkState(), Qt::Checked);
        // A second click in the middle takes the check back, so the box toggles and does not
        // merely switch on.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(item->checkState(), Qt::Unchecked);
    }

    // The real file dialog: a typed path replaces the suggested name of a save, and an open
    // starts with an empty name box in the folder of the start name.
    void fileDialogNameBox_data()
    {
        // "save" chooses the kind of dialog, and "shownName" is what its name box must hold before
        // anything is typed.
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("save") << true << QStringLiteral("old.xml");
        QTest::newRow("open") << false << QString();
    }

    void fileDialogNameBox()
    {
        QFETCH(bool, save);
        QFETCH(QString, shownName);
        // With no hook set, askFileName opens the real dialog, which the timer below then
        // operates.
        setFileDialogHook({});
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The typed path leads into this folder, which must exist for a file there to be accepted.
        QDir(dir.path()).mkdir(QStringLiteral("other"));
        const QString start = dir.filePath(QStringLiteral("old.xml"));
        const QString typed = dir.filePath(QStringLiteral("other/new.xml"));
        // the typed file exists for the open dialog, and is new for the save dialog
        for (const QString& path : save ? QStringList{start} : QStringList{start, typed}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QString shown;
        QString folder;
        // Runs inside the dialog's own loop. The folder and the name are read before typing, since
        // they describe how the dialog opened.
        QTimer::singleShot(200, [&]() {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            folder = dialog->directory().absolutePath();
            // The box is found by the object name QFileDialog gives it, which works only with Qt's
            // own dialog and not with a native one.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                shown = name->text();
                // The name box is not cleared first: a suggested name that typing did not replace
                // would stay joined to the path, and the final comparison would fail.
                QTest::keyClicks(name, typed);
                QTest::keyClick(name, Qt::Key_Return);
            }
        });
        const QString chosen = askFileName(nullptr, QStringLiteral("Pick"), start, QStringLiteral("XML files (*.xml)"), save);
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        QCOMPARE(shown, shownName);
        QCOMPARE(chosen, typed);
    }

private:
    // Whether boxes advise contacting the instructor; init() clears it, and the fatal box tests
    // turn it on for themselves.
    bool m_contact = false;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
