/*
 * Exercises TLongRunningTask and the one progress window its visible tasks share, reached through
 * currentProgressForm(). Tasks are nested by scope: when an inner one ends, the caption,
 * animation, progress bar and Cancel button go back to what the outer one had. The order of the
 * slots matters, because the window outlives its tasks and several tests use the one an earlier
 * slot left behind. The last two tests delete that window themselves.
 */
#include "widgets/progress.h"
#include "resources/resources.h"

#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <memory>

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProgramResources(); }

    void taskEndingBeforeItsDelayNeverShows()
    {
        {
            // The window is made at once but stays hidden for the delay given last. The task ends
            // well before its 100 ms, and the wait of 250 ms goes past the moment at which a timer
            // still running would have shown the window.
            TLongRunningTask task(true, nullptr, QStringLiteral("Quick"), true, TProgressForm::animHourglass, 100);
            QVERIFY(currentProgressForm());
        }
        QTest::qWait(250);
        QVERIFY(!currentProgressForm()->isVisible());
    }

    void delayedTaskShowsAfterItsDelay()
    {
        TLongRunningTask task(true, nullptr, QStringLiteral("Slow"), true, TProgressForm::animHourglass, 50);
        QVERIFY(!currentProgressForm()->isVisible());
        // Polling runs the event loop, which the delay needs in order to elapse. The check before
        // it is made without returning to the loop, so the window is still hidden there.
        QTRY_VERIFY_WITH_TIMEOUT(currentProgressForm()->isVisible(), 2000);
        QCOMPARE(currentProgressForm()->progressMessage(), QStringLiteral("Slow"));
    }

    void innerTaskGivesBackCaptionAndAnimation()
    {
        TLongRunningTask outer(true, nullptr, QStringLiteral("A"), true, TProgressForm::animCloud, 0);
        TProgressForm *form = currentProgressForm();
        QVERIFY(form->isVisible());
        QCOMPARE(form->animationFile(), QStringLiteral(":/images/wait_cloud.gif"));
        {
            TLongRunningTask inner(true, nullptr, QStringLiteral("B"), true, TProgressForm::animNetwork, 0);
            // The outer task never asks for a progress bar, so the bar shown here has to be hidden
            // again when the inner task ends, while the window itself stays visible.
            inner.setProgressValueMaximum(3, 10);
            QCOMPARE(form->progressMessage(), QStringLiteral("B"));
            QCOMPARE(form->animationKind(), int(TProgressForm::animNetwork));
            QVERIFY(form->progressBar()->isVisible());
            QCOMPARE(form->progressBar()->maximum(), 10);
        }
        QCOMPARE(form->progressMessage(), QStringLiteral("A"));
        QVERIFY(form->isVisible());
        QVERIFY(!form->progressBar()->isVisible());
        QCOMPARE(form->animationKind(), int(TProgressForm::animCloud));
        QCOMPARE(form->animationFile(), QStringLiteral(":/images/wait_cloud.gif"));
    }

    // The window outlives its tasks, but only a task in scope makes it active
    // (the cloud driver shows its own window otherwise).
    void windowLeftByItsTaskIsNotActive()
    {
        QVERIFY(!TLongRunningTask::isActive());
        {
            TLongRunningTask task(true, nullptr, QStringLiteral("Loading"), true, TProgressForm::animHourglass, 100);
            QVERIFY(TLongRunningTask::isActive());
            {
                // The end of an inner task must not make the window inactive while the outer one
                // is in scope. A plain flag cleared by each destructor would fail the next check.
                TLongRunningTask inner(true, nullptr, QStringLiteral("Inner"), true, TProgressForm::animHourglass, 100);
            }
            QVERIFY(TLongRunningTask::isActive());
            TLongRunningTask hidden(false, nullptr, QStringLiteral("Hidden"));
        }
        QVERIFY(currentProgressForm());
        QVERIFY(!TLongRunningTask::isActive());
        {
            // A hidden task does not count as active, even though the window of an earlier task
            // still exists.
            TLongRunningTask hidden(false, nullptr, QStringLiteral("Hidden"));
            QVERIFY(!TLongRunningTask::isActive());
        }
    }

    void animationsAreCompiledIn()
    {
        for (const char *name : {"wait_hourglass", "wait_cloud", "wait_lan"}) {
            QMovie movie(QStringLiteral(":/images/%1.gif").arg(QLatin1String(name)));
            QVERIFY2(movie.isValid(), name);
            // A still picture would also load as valid, so the frame count is what proves that
            // there is an animation.
            QVERIFY(movie.frameCount() > 1);
        }
    }

    // Each task shows Cancel when it can be cancelled, whoever made the
    // shared window; an inner task's choice ends with it.
    void cancelFollowsEachTask_data()
    {
        QTest::addColumn<bool>("outerBusy");
        QTest::addColumn<bool>("innerBusy");
        QTest::newRow("busy, then cancellable") << true << false;
        QTest::newRow("cancellable, then busy") << false << true;
        QTest::newRow("busy twice") << true << true;
        QTest::newRow("cancellable twice") << false << false;
    }

    void cancelFollowsEachTask()
    {
        QFETCH(bool, outerBusy);
        QFETCH(bool, innerBusy);
        TLongRunningTask outer(true, nullptr, QStringLiteral("Outer"), outerBusy, TProgressForm::animHourglass, 0);
        TProgressForm *form = currentProgressForm();
        // isHidden() reads the button's own state, whereas isVisible() would also depend on the
        // window around it. In the row "busy, then cancellable" the button is hidden, then shown
        // for the inner task, then hidden again.
        QCOMPARE(form->cancelButton()->isHidden(), outerBusy);
        {
            TLongRunningTask inner(true, nullptr, QStringLiteral("Inner"), innerBusy, TProgressForm::animHourglass, 0);
            QCOMPARE(form->cancelButton()->isHidden(), innerBusy);
        }
        QCOMPARE(form->cancelButton()->isHidden(), outerBusy);
    }

    // Keys typed while a cancellable window shows do not cancel it; a click does.
    void typedKeysDoNotCancel_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("a letter") << int(Qt::Key_A);
    }

    void typedKeysDoNotCancel()
    {
        QFETCH(int, key);
        TLongRunningTask task(true, nullptr, QStringLiteral("Cancellable"), false, TProgressForm::animHourglass, 0);
        TProgressForm *form = currentProgressForm();
        // The window may carry state from earlier slots, so it is made cancellable and its cancel
        // mark is cleared before the keys are tried.
        form->setBusy(false);
        form->resetCancel();
        QVERIFY(form->cancelButton()->isVisible());
        QApplication::setActiveWindow(form);
        QTRY_COMPARE(QApplication::activeWindow(), form);
        // Typing lands on the widget that has the focus, so the key is sent there. A focused
        // button would take Space as a click, which is the case this guards against. Without a
        // focus widget the form gets the key.
        QWidget *typedInto = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(typedInto, Qt::Key(key));
        // The wait gives a click that arrives through the event loop time to show up before the
        // mark is checked.
        QTest::qWait(50);
        QVERIFY(!form->isCancelled());
        // The real click proves that the button works, so the check above did not pass merely
        // because the button was dead.
        QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
        QVERIFY(form->isCancelled());
        form->resetCancel();
    }

    void cancelMarksTheWindow()
    {
        // Uses the window left by earlier slots and calls the click handler directly, so no task
        // has to be in scope and the window need not be visible.
        TProgressForm *form = currentProgressForm();
        form->setBusy(false);
        QSignalSpy cancelled(form, &TProgressForm::cancelled);
        form->on_btnCancel_clicked();
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(form->isCancelled());
        QVERIFY(!form->cancelButton()->isEnabled());
        // Clears the mark and enables the button again; otherwise the shared window would stay
        // cancelled for the slots that follow.
        form->resetCancel();
        QVERIFY(!form->isCancelled());
        QVERIFY(form->cancelButton()->isEnabled());
    }

    void hiddenTaskChangesOnlyTheCursor()
    {
        const QString before = currentProgressForm()->progressMessage();
        {
            TLongRunningTask task(false, nullptr, QStringLiteral("Hidden"), true);
            // Override cursors form a stack in Qt, so the task has to take its own one off when it
            // ends. The check after the scope fails if one is left.
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QVERIFY(!task.window());
            task.setProgressMessage(QStringLiteral("ignored"));
            task.setProgressPercent(40);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(currentProgressForm()->progressMessage(), before);
    }

    // The shared window stands on the window of the task that shows it, not
    // on the one it was first made for: where it stood, a window manager
    // gives the keyboard when it goes. One already showing stays where it is.
    void windowStandsOnTheShowingTasksWindow_data()
    {
        QTest::addColumn<int>("madeOver");
        QTest::addColumn<int>("shownOver");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<int>("standsOn");
        // 0 none, 1 the main window, 2 a form beside it (a child widget of it given)
        QTest::newRow("made over the main window, shown over a form") << 1 << 2 << false << 2;
        QTest::newRow("made over nothing, shown over a form") << 0 << 2 << false << 2;
        QTest::newRow("made over a form, shown over the main window") << 2 << 1 << false << 1;
        // The inner task is given the form, but the outer one already shows the window over the
        // main window, so it has to stay there.
        QTest::newRow("an inner task over a form while shown") << 1 << 2 << true << 1;
    }

    void windowStandsOnTheShowingTasksWindow()
    {
        QFETCH(int, madeOver);
        QFETCH(int, shownOver);
        QFETCH(bool, nested);
        QFETCH(int, standsOn);
        QWidget main;
        main.setWindowTitle(QStringLiteral("main"));
        QWidget form(&main, Qt::Window);
        form.setWindowTitle(QStringLiteral("form"));
        // The task is handed this child and not the form, so the expected window is found only if
        // the child is resolved to its top-level window. That is why windows[] holds field where
        // tops[] holds &form.
        auto *field = new QWidget(&form);
        main.show();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *const windows[] = {nullptr, &main, field};
        QWidget *const tops[] = {nullptr, &main, &form};
        // Removes the window of earlier slots or rows, so that the first task below makes a new
        // one over the chosen window. Deleting a null pointer does nothing.
        delete currentProgressForm();
        {
            TLongRunningTask first(true, windows[madeOver], QStringLiteral("First"), true, TProgressForm::animHourglass, -1);
        }
        QVERIFY(currentProgressForm());
        std::unique_ptr<TLongRunningTask> outer;
        if (nested)
            outer.reset(new TLongRunningTask(true, &main, QStringLiteral("Outer"), true, TProgressForm::animHourglass, 0));
        {
            TLongRunningTask task(true, windows[shownOver], QStringLiteral("Shown"), true, TProgressForm::animHourglass, 0);
            TProgressForm *progress = currentProgressForm();
            QVERIFY(progress->isVisible());
            QCOMPARE(progress->parentWidget(), tops[standsOn]);
            QVERIFY(progress->windowHandle());
            // The transient parent is what the window system is told, and it is kept apart from
            // the widget parent, so both have to follow the showing task.
            QCOMPARE(progress->windowHandle()->transientParent(), tops[standsOn]->windowHandle());
        }
        outer.reset();
        // the window goes with the one it stands on: none is left for the next rows
        delete currentProgressForm();
    }

    // Runs last: it destroys the shared window with its parent.
    void callsAfterTheWindowIsGoneDoNothing()
    {
        delete currentProgressForm();
        auto *parent = new QWidget;
        TLongRunningTask task(true, parent, QStringLiteral("Orphan"), true, TProgressForm::animHourglass, 0);
        QVERIFY(currentProgressForm());
        QCOMPARE(currentProgressForm()->parentWidget(), parent);
        // A Qt parent deletes its children, so the progress window goes with it while the task is
        // still in scope. The calls below and the task's destructor then run without a window.
        delete parent;
        QVERIFY(!currentProgressForm());
        QVERIFY(!TLongRunningTask::isActive());
        task.setProgressValueMaximum(1, 2);
        task.setProgressMessage(QStringLiteral("gone"));
        task.hideProgressBar();
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
