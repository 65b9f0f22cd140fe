// Where the program's loop runs without the user's input: the roads keep
// their clicks back there, so a hold that outlives its loop, or one that
// covers a dialog's own loop within it, leaves a road waiting for ever.
#include <QTimer>
#include <QtTest>

#include "core/inputhold.h"

class TestInputHold : public QObject
{
    Q_OBJECT
private slots:
    void heldWhileInputIsLeftOut_data()
    {
        QTest::addColumn<bool>("exclude");
        QTest::newRow("input left out") << true;
        QTest::newRow("input taken") << false;
    }
    void heldWhileInputIsLeftOut()
    {
        QFETCH(bool, exclude);
        const QEventLoop::ProcessEventsFlags flags = exclude ? QEventLoop::ExcludeUserInputEvents
                                                             : QEventLoop::AllEvents;
        QVERIFY(!TUserInputHold::held());
        bool inProcess = !exclude, inLoop = !exclude;
        QTimer::singleShot(0, [&] { inProcess = TUserInputHold::held(); });
        TUserInputHold::processEvents(flags | QEventLoop::WaitForMoreEvents, 1000);
        QCOMPARE(inProcess, exclude);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            inLoop = TUserInputHold::held();
            loop.quit();
        });
        TUserInputHold::exec(loop, flags);
        QCOMPARE(inLoop, exclude);
        QVERIFY(!TUserInputHold::held());
    }

    // a dialog's exec, or a stretch that takes input, within a hold takes
    // input until it returns
    void loopWithinAHoldTakesInput()
    {
        bool inner = true, open = true, afterInner = false;
        QEventLoop outer;
        QTimer::singleShot(0, &outer, [&] {
            QEventLoop dialog;
            QTimer::singleShot(0, &dialog, [&] {
                inner = TUserInputHold::held();
                dialog.quit();
            });
            dialog.exec();
            {
                const TUserInputHold taking(false);
                open = TUserInputHold::held();
            }
            afterInner = TUserInputHold::held();
            outer.quit();
        });
        TUserInputHold::exec(outer, QEventLoop::ExcludeUserInputEvents);
        QVERIFY(!inner);
        QVERIFY(!open);
        QVERIFY(afterInner);
        QVERIFY(!TUserInputHold::held());
    }
};

QTEST_GUILESS_MAIN(TestInputHold)
#include "tst_inputhold.moc"
