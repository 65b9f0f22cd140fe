/*
 * Drives the activity toolbar through its own setters and through the two interfaces that practice
 * and lesson runners use, then inspects its child widgets by object name. Every test builds a
 * fresh bar on the stack and never shows it, so the checks read isHidden(), a widget's own flag;
 * isVisible() would be false for all children of an unshown bar. Signals are counted with
 * QSignalSpy, to tell user actions from changes made by the program. The bars share the
 * application number in the program settings, which selects their icon folder.
 */
#include <QtTest>

#include "app/activitytoolbar.h"
#include "resources/resources.h"
#include "settings/programsettings.h"
#include "widgets/toolbartempo.h"

#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

class TestActivityToolBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initProgramResources(); }
    // Runs before each test, so a test that switches the application number cannot affect the next
    // one.
    void init() { programSettings()->setAppNum(1); }

    void newBarShowsOnlyTheTitle()
    {
        TActivityToolBar bar;
        // widget() aborts on an unknown name, so this loop also proves that the widgets exist
        // under these names.
        for (const char *name : {"btnNextLevel", "btnPreviousLevel", "levelUpDownBox", "textBox1", "textBox1Line",
                                 "textBox2", "tempoBox", "metronomeButton", "show_piano", "controllersBox",
                                 "controllersBoxLine"})
            QVERIFY2(widget(bar, name)->isHidden(), name);
        QVERIFY(!widget(bar, "activityLine1")->isHidden());
        QVERIFY(!widget(bar, "activityLine2")->isHidden());
        // The piano is the preselected controller even while its button is still hidden.
        QVERIFY(button(bar, "show_piano")->isChecked());
        QCOMPARE(widget(bar, "tempoBoxLine")->property("style").toString(), QStringLiteral("vline"));
    }

    // The three flags stand for piano, guitar and solfege in that order, and the last argument is
    // the id of the button to check. Id 1 is the guitar; clicksEmitTheirSignals() receives 2 for
    // solfege. With no button wanted, the box and its separator line disappear too.
    void controllerButtons()
    {
        TActivityToolBar bar;
        bar.setControllerButtons(false, false, false, 0);
        QVERIFY(widget(bar, "controllersBox")->isHidden());
        QVERIFY(widget(bar, "controllersBoxLine")->isHidden());
        bar.setControllerButtons(false, true, false, 1);
        QVERIFY(!widget(bar, "controllersBox")->isHidden());
        QVERIFY(button(bar, "show_piano")->isHidden());
        QVERIFY(!button(bar, "show_guitar")->isHidden());
        QVERIFY(button(bar, "show_solfege")->isHidden());
        QVERIFY(button(bar, "show_guitar")->isChecked());
        bar.setControllerButtons(true, true, true, 7);   // no such id: nothing checked
        // The guitar was checked by the call before, so this also shows that an unknown id clears
        // the old choice instead of keeping it.
        for (const char *name : {"show_piano", "show_guitar", "show_solfege"})
            QVERIFY2(!button(bar, name)->isChecked(), name);
    }

    // A hidden tempo box overrides a request to show the metronome. The request is repeated once
    // the tempo is visible, so the test does not settle whether the bar remembers the earlier one.
    void hiddenTempoKeepsTheMetronomeHidden()
    {
        TActivityToolBar bar;
        bar.setTempoVisible(false);
        bar.setMetronomeVisible(true);
        QVERIFY(button(bar, "metronomeButton")->isHidden());
        bar.setTempoVisible(true);
        bar.setMetronomeVisible(true);
        QVERIFY(!button(bar, "metronomeButton")->isHidden());
    }

    void infoGroupLineShowsTheGroup()
    {
        TActivityToolBar bar;
        // textBox1 starts hidden on a new bar. Setting its second line has to bring up the group
        // and its separator, and the true argument brings up the timer picture beside the text.
        bar.setInfoGroup1Line2(QStringLiteral("Score: 3/4"), true);
        QVERIFY(!widget(bar, "textBox1")->isHidden());
        QVERIFY(!widget(bar, "textBox1Line")->isHidden());
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("textBox1Line2"))->text(), QStringLiteral("Score: 3/4"));
        QVERIFY(!widget(bar, "textBox1Line2Timer")->isHidden());
    }

    void iconFolderFollowsTheProgram()
    {
        // The number is set before the bar is built and the folder compared before the number
        // changes again: 2 gives the vellomir folder, 1 the selvane folder.
        programSettings()->setAppNum(2);
        TActivityToolBar sibling;
        QCOMPARE(sibling.usedIconFolder(), QStringLiteral(":/images/toolbaricons/vellomir/"));
        programSettings()->setAppNum(1);
        TActivityToolBar own;
        QCOMPARE(own.usedIconFolder(), QStringLiteral(":/images/toolbaricons/selvane/"));
        // Every button's four pictures exist in both folders, at both sizes.
        for (const QString &folder : {own.usedIconFolder(), sibling.usedIconFolder()})
            for (const char *name : {"levelup_normal", "levelup_click", "levelup_disabled", "levelup_over",
                                     "leveldown_normal", "leveldown_click", "leveldown_disabled", "leveldown_over",
                                     "metronome_off", "metronome_on", "metronome_disabled", "metronome_over",
                                     "piano_off", "piano_on", "piano_disabled", "piano_over", "guitar_off",
                                     "guitar_on", "guitar_disabled", "guitar_over", "solfege_off", "solfege_on",
                                     "solfege_disabled", "solfege_over"})
                for (const char *size : {"", "@2x"}) {
                    const QString file = folder + QStringLiteral("btn_%1%2.png").arg(name, size);
                    QVERIFY2(QFile::exists(file), qPrintable(file));
                }
        // A null pixmap would mean that the timer picture was not loaded. Qt::ReturnByValue
        // selects the overload that returns a QPixmap instead of a pointer.
        QVERIFY(!qobject_cast<QLabel *>(widget(own, "activityLine2Timer"))->pixmap(Qt::ReturnByValue).isNull());
    }

    void clicksEmitTheirSignals()
    {
        TActivityToolBar bar;
        bar.setLevelButtonsVisible(true);
        bar.setTempoVisible(true);
        bar.setMetronomeVisible(true);
        bar.setControllerButtons(true, true, true, 0);
        QSignalSpy next(&bar, &TActivityToolBar::nextLevel);
        QSignalSpy metronome(&bar, &TActivityToolBar::metronomeToggled);
        QSignalSpy controller(&bar, &TActivityToolBar::controllerButtonSelected);
        // click() does nothing on a disabled button, so this relies on the three buttons being
        // enabled on a new bar.
        button(bar, "btnNextLevel")->click();
        button(bar, "metronomeButton")->click();
        button(bar, "show_solfege")->click();
        QCOMPARE(next.count(), 1);
        QCOMPARE(metronome.count(), 1);
        // The metronome starts unchecked, so one click reports true.
        QCOMPARE(metronome.at(0).at(0).toBool(), true);
        QCOMPARE(controller.count(), 1);
        QCOMPARE(controller.at(0).at(0).toInt(), 2);
        // a programmatic check is silent
        bar.setMetronomeChecked(false);
        // The click left the metronome checked, so the call above was a real change of state, and
        // still no second signal came.
        QCOMPARE(metronome.count(), 1);
    }

    void practiceRunnerSetsTheBar()
    {
        TActivityToolBar bar;
        // The cast finds an interface through Qt's meta-object data. It gives null if the bar
        // class does not declare the interface to Qt, even when it inherits from it.
        IPractiseToolBar *runnerView = qobject_cast<IPractiseToolBar *>(&bar);
        QVERIFY(runnerView);
        QSignalSpy metronome(&bar, &TActivityToolBar::metronomeToggled);
        // The arguments are visible, next enabled and previous enabled, as the checks below show:
        // the box appears with the next button disabled and the previous one enabled.
        runnerView->setLevelButtons(true, false, true);
        runnerView->setInfoGroupsVisible(true, false);
        runnerView->setTitle(QStringLiteral("Interval Recognition"), QStringLiteral("Level 2"));
        // The empty second text must also hide the timer picture of that line, checked below on
        // textBox1Line2Timer.
        runnerView->setScoreTexts(QStringLiteral("Questions: 1 / 2 = 50%"), QString());
        runnerView->setTempoVisible(true);
        runnerView->setMetronome(true, true);

        QVERIFY(!widget(bar, "levelUpDownBox")->isHidden());
        QVERIFY(!button(bar, "btnNextLevel")->isEnabled());
        QVERIFY(button(bar, "btnPreviousLevel")->isEnabled());
        QVERIFY(!widget(bar, "textBox2")->isHidden());
        QVERIFY(widget(bar, "textBox3")->isHidden());
        QCOMPARE(label(bar, "activityLine1")->text(), QStringLiteral("Interval Recognition"));
        QCOMPARE(label(bar, "activityLine2")->text(), QStringLiteral("Level 2"));
        QVERIFY(widget(bar, "activityLine2Timer")->isHidden());
        QVERIFY(!widget(bar, "textBox1")->isHidden());
        QCOMPARE(label(bar, "textBox1Line1")->text(), QStringLiteral("Questions: 1 / 2 = 50%"));
        QVERIFY(widget(bar, "textBox1Line2Timer")->isHidden());
        QVERIFY(!button(bar, "metronomeButton")->isHidden());
        QVERIFY(button(bar, "metronomeButton")->isChecked());
        // The runner switched the metronome on itself, so no signal may come back to it as if the
        // user had clicked.
        QCOMPARE(metronome.count(), 0);

        // A drill without tempo control hides the metronome with it.
        runnerView->setTempoVisible(false);
        runnerView->setMetronome(true, false);
        QVERIFY(button(bar, "metronomeButton")->isHidden());
    }

    // After a level, a topic's lessons show only their place on the bar.
    void lessonRunnerSetsTheBar()
    {
        TActivityToolBar bar;
        // The bar is first filled as a level would leave it. On a new bar most of the names
        // checked below are hidden anyway, and the test would pass without showLessonTitle()
        // clearing anything.
        IPractiseToolBar *practice = qobject_cast<IPractiseToolBar *>(&bar);
        practice->setLevelButtons(true, true, true);
        practice->setInfoGroupsVisible(true, true);
        practice->setScoreTexts(QStringLiteral("Questions: 1 / 2 = 50%"), QString());
        practice->setTempoVisible(true);
        bar.setControllerButtons(true, false, false, 0);
        ILessonToolBar *lessons = qobject_cast<ILessonToolBar *>(&bar);
        QVERIFY(lessons);
        lessons->showLessonTitle(QStringLiteral("Cadences"), QStringLiteral("Cadences: how phrases end (2 / 3)"));
        QCOMPARE(label(bar, "activityLine1")->text(), QStringLiteral("Cadences"));
        QCOMPARE(label(bar, "activityLine2")->text(), QStringLiteral("Cadences: how phrases end (2 / 3)"));
        for (const char *name : {"levelUpDownBox", "btnNextLevel", "textBox1", "textBox2", "textBox3", "tempoBox",
                                 "metronomeButton", "controllersBox", "activityLine2Timer"})
            QVERIFY2(widget(bar, name)->isHidden(), name);
    }

    void barForwardsTheTempo()
    {
        TActivityToolBar bar;
        TToolBarTempo *tempo = bar.tempoControl();
        QCOMPARE(tempo->objectName(), QStringLiteral("tempo"));
        QVERIFY(!tempo->labelVisible());   // the box has its own label
        QSignalSpy user(&bar, &TActivityToolBar::userSetTempo);
        // Moving the inner slider stands in for the user. The new value passes through the tempo
        // control and leaves the bar as userSetTempo. A slider clamps to its range and signals
        // just on a change, so 120 must lie within the range and differ from the starting value.
        tempo->findChild<QSlider *>(QStringLiteral("tempoSlider"))->setValue(120);
        QCOMPARE(user.count(), 1);
        QCOMPARE(user.at(0).at(0).toInt(), 120);
        bar.setTempoEnabled(false);
        QVERIFY(!tempo->isEnabled());
    }

private:
    QLabel *label(TActivityToolBar &bar, const char *name) { return qobject_cast<QLabel *>(widget(bar, name)); }
    // Searches all levels below the bar. A wrong name ends the whole test program with that name
    // in the message, so callers use the result without a null check.
    QWidget *widget(TActivityToolBar &bar, const char *name)
    {
        QWidget *w = bar.findChild<QWidget *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    // Gives null when the name exists but belongs to something other than a tool button.
    QToolButton *button(TActivityToolBar &bar, const char *name)
    {
        return qobject_cast<QToolButton *>(widget(bar, name));
    }
};

QTEST_MAIN(TestActivityToolBar)
#include "tst_activitytoolbar.moc"
