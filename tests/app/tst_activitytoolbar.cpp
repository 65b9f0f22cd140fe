#include <QtTest>

#include "app/activitytoolbar.h"
#include "resources/resources.h"
#include "settings/programsettings.h"
#include "sound/midi/midiplay.h"
#include "app/notationduration.h"
#include "app/toolbartempo.h"

#include <QFile>
#include <QLabel>
#include <QPalette>

#include <functional>
#include <QSlider>
#include <QToolButton>

class TestActivityToolBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initProgramResources(); }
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

    void practiceRunnerSetsTheBar()
    {
        TActivityToolBar bar;
        IPractiseToolBar *runnerView = qobject_cast<IPractiseToolBar *>(&bar);
        QVERIFY(runnerView);
        QSignalSpy metronome(&bar, &TActivityToolBar::metronomeToggled);
        runnerView->setLevelButtons(true, false, true);
        runnerView->setInfoGroupsVisible(true, false);
        runnerView->setTitle(QStringLiteral("Interval Recognition"), QStringLiteral("Level 2"));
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
        QCOMPARE(metronome.count(), 0);

        // A drill without tempo control hides the metronome with it.
        runnerView->setTempoVisible(false);
        runnerView->setMetronome(true, false);
        QVERIFY(button(bar, "metronomeButton")->isHidden());
    }

    void tempoControlFollowsThePlayer()
    {
        TMidiPlay player;
        const int before = player.tempo();
        TToolBarTempo tempo(nullptr, &player);
        QCOMPARE(tempo.objectName(), QStringLiteral("toolBarTempo"));
        QSlider *slider = tempo.findChild<QSlider *>(QStringLiteral("tempoSlider"));
        QLabel *text = tempo.findChild<QLabel *>(QStringLiteral("tempoText"));
        QCOMPARE(slider->minimum(), 20);
        QCOMPARE(slider->maximum(), 360);
        QCOMPARE(slider->value(), 90);
        QCOMPARE(text->text(), QStringLiteral("= 90"));
        QCOMPARE(player.tempo(), before);   // building it changes nothing

        QSignalSpy user(&tempo, &TToolBarTempo::userSetTempo);
        slider->setValue(100);
        slider->setValue(101);
        QCOMPARE(user.count(), 2);
        QCOMPARE(user.at(0).at(0).toInt(), 100);
        QCOMPARE(user.at(1).at(0).toInt(), 101);
        QCOMPARE(player.tempo(), 101);

        // The player's own change moves the slider quietly; the text keeps
        // a tempo beyond the slider's range.
        tempo.midi_tempoChanged(400, 8, 1);
        QCOMPARE(user.count(), 2);
        QCOMPARE(slider->value(), 360);
        QCOMPARE(text->text(), QStringLiteral("= 400"));
        QCOMPARE(tempo.beat()->durationType(), 8);
        QCOMPARE(tempo.beat()->dotCount(), 1);
        QCOMPARE(player.tempo(), 101);
        emit player.TempoChanged(72, 4, 0);
        QCOMPARE(slider->value(), 72);
        QCOMPARE(user.count(), 2);
        // A beat the score cannot show keeps the last picture.
        tempo.midi_tempoChanged(60, 3, 0);
        QCOMPARE(tempo.beat()->durationType(), 4);

        tempo.setPartVisible(false);
        QVERIFY(!tempo.labelVisible());
        QVERIFY(!tempo.property("labelVisible").toBool());
        tempo.setProperty("beatVisible", false);
        QVERIFY(tempo.beat()->isHidden());
    }

    void barForwardsTheTempo()
    {
        TActivityToolBar bar;
        TToolBarTempo *tempo = bar.tempoControl();
        QCOMPARE(tempo->objectName(), QStringLiteral("tempo"));
        QVERIFY(!tempo->labelVisible());   // the box has its own label
        QSignalSpy user(&bar, &TActivityToolBar::userSetTempo);
        tempo->findChild<QSlider *>(QStringLiteral("tempoSlider"))->setValue(120);
        QCOMPARE(user.count(), 1);
        QCOMPARE(user.at(0).at(0).toInt(), 120);
        bar.setTempoEnabled(false);
        QVERIFY(!tempo->isEnabled());
    }

    void beatPictureSize_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("drop");
        QTest::newRow("whole") << 1 << 4;
        QTest::newRow("breve") << 5 << 4;
        QTest::newRow("half") << 2 << 0;
        QTest::newRow("quarter") << 4 << 0;
        QTest::newRow("eighth") << 8 << 0;
    }

    void beatPictureSize()
    {
        QFETCH(int, duration);
        QFETCH(int, drop);
        TNotationDuration beat(nullptr, 3, 100, duration);
        const QRect box = beat.glyphBounds();
        QVERIFY(box.width() > 0 && box.height() > 0);
        // Whole notes and breves have no stem: 4 pixels taller, drawn 4 lower.
        QCOMPARE(beat.size(), QSize(box.width(), box.height() + 3 + drop));
        QCOMPARE(beat.eventOrigin(), QPoint(-box.left(), -box.top() + drop));
        QVERIFY(beat.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(beat.focusPolicy(), Qt::NoFocus);

        // Sixty per cent rounds each side up.
        TNotationDuration small(nullptr, 0, 60, duration);
        QCOMPARE(small.size().width(), (box.width() * 60 + 99) / 100);
    }

    void disabledBeatHasAShadow()
    {
        // On a blue ground: whitish pixels have much red, black ones none.
        TNotationDuration beat(nullptr, 0, 200, 4);
        QPalette palette = beat.palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        beat.setPalette(palette);
        beat.setAutoFillBackground(true);
        auto count = [](const QImage &image, std::function<bool(const QColor &)> match) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += match(QColor(image.pixel(x, y)));
            return n;
        };
        auto black = [](const QColor &c) { return c.red() < 30 && c.blue() < 30; };
        auto white = [](const QColor &c) { return c.red() > 220 && c.green() > 220; };
        auto grey = [](const QColor &c) { return qAbs(c.red() - 128) < 16 && qAbs(c.blue() - 128) < 16; };
        const QImage enabled = beat.grab().toImage();
        QVERIFY(count(enabled, black) > 0);
        QCOMPARE(count(enabled, white), 0);
        beat.setEnabled(false);
        const QImage disabled = beat.grab().toImage();
        QCOMPARE(count(disabled, black), 0);
        QVERIFY(count(disabled, grey) > 0);
        QVERIFY(count(disabled, white) > 0);
    }

private:
    QLabel *label(TActivityToolBar &bar, const char *name) { return qobject_cast<QLabel *>(widget(bar, name)); }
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
