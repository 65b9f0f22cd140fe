#include <QtTest>

#include "app/activitytoolbar.h"
#include "settings/programsettings.h"

#include <QLabel>
#include <QToolButton>

class TestActivityToolBar : public QObject
{
    Q_OBJECT
private slots:
    void init() { programSettings()->setAppNum(1); }

    void newBarShowsOnlyTheTitle()
    {
        TActivityToolBar bar;
        for (const char *name : {"btnNextLevel", "btnPreviousLevel", "levelUpDownBox", "textBox1", "textBox1Line",
                                 "textBox2", "tempoBox", "metronomeButton", "show_piano", "controllersBox",
                                 "controllersBoxLine"})
            QVERIFY2(widget(bar, name)->isHidden(), name);
        QVERIFY(!widget(bar, "activityLine1")->isHidden());
        QVERIFY(!widget(bar, "activityLine2")->isHidden());
        QVERIFY(button(bar, "show_piano")->isChecked());
        QCOMPARE(widget(bar, "tempoBoxLine")->property("style").toString(), QStringLiteral("vline"));
    }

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
        for (const char *name : {"show_piano", "show_guitar", "show_solfege"})
            QVERIFY2(!button(bar, name)->isChecked(), name);
    }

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
        bar.setInfoGroup1Line2(QStringLiteral("Score: 3/4"), true);
        QVERIFY(!widget(bar, "textBox1")->isHidden());
        QVERIFY(!widget(bar, "textBox1Line")->isHidden());
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("textBox1Line2"))->text(), QStringLiteral("Score: 3/4"));
        QVERIFY(!widget(bar, "textBox1Line2Timer")->isHidden());
    }

    void iconFolderFollowsTheProgram()
    {
        programSettings()->setAppNum(2);
        TActivityToolBar sibling;
        QCOMPARE(sibling.usedIconFolder(), QStringLiteral(":/images/toolbaricons/vellomir/"));
        programSettings()->setAppNum(1);
        TActivityToolBar own;
        QCOMPARE(own.usedIconFolder(), QStringLiteral(":/images/toolbaricons/selvane/"));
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
        button(bar, "btnNextLevel")->click();
        button(bar, "metronomeButton")->click();
        button(bar, "show_solfege")->click();
        QCOMPARE(next.count(), 1);
        QCOMPARE(metronome.count(), 1);
        QCOMPARE(metronome.at(0).at(0).toBool(), true);
        QCOMPARE(controller.count(), 1);
        QCOMPARE(controller.at(0).at(0).toInt(), 2);
        // a programmatic check is silent
        bar.setMetronomeChecked(false);
        QCOMPARE(metronome.count(), 1);
    }

private:
    QWidget *widget(TActivityToolBar &bar, const char *name)
    {
        QWidget *w = bar.findChild<QWidget *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QToolButton *button(TActivityToolBar &bar, const char *name)
    {
        return qobject_cast<QToolButton *>(widget(bar, name));
    }
};

QTEST_MAIN(TestActivityToolBar)
#include "tst_activitytoolbar.moc"
