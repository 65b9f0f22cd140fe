/*
 * Checks how the device selector of a level editor takes in controller settings, reacts to clicks
 * and hands the settings back. A test fills a TSelectControllers through setControllers with a
 * value from block, may click device boxes, and reads the result into a fresh TLevelControllers.
 * The device numbers are 0 piano, 1 guitar, 2 solfege and 3 MIDI input, and a default of -1 means
 * that no device is the default.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>

#include "drills/levelcontrollers.h"
#include "leveleditors/selectcontrollers.h"

class TestControllers : public QObject
{
    Q_OBJECT

    static TLevelControllers block(bool piano, bool guitar, bool solfege, bool midi, int def, bool disable)
    {
        TLevelControllers b;
        b.pianoAllowed = piano;
        b.guitarAllowed = guitar;
        b.solfegeAllowed = solfege;
        b.midiInAllowed = midi;
        b.defaultController = def;
        b.disableOtherEntry = disable;
        return b;
    }
    // Goes through click(), so the selector's own reactions to a toggled box run as well. Qt
    // ignores click() on a disabled box, so the device's row has to be enabled first.
    static void click(TSelectControllers &w, int id)
    {
        w.deviceBox(id)->click();
    }
    static TLevelControllers read(const TSelectControllers &w)
    {
        TLevelControllers out;
        w.getControllers(out);
        return out;
    }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<bool>("piano");
        QTest::addColumn<bool>("guitar");
        QTest::addColumn<bool>("solfege");
        QTest::addColumn<bool>("midi");
        QTest::addColumn<int>("def");
        QTest::addColumn<bool>("disable");
        QTest::addColumn<int>("readDefault");
        QTest::newRow("all, piano default") << true << true << true << true << 0 << false << 0;
        QTest::newRow("guitar default, others disabled") << false << true << false << true << 1 << true << 1;
        // Solfege (2) is named as default but is not allowed. Loading does not move the default to
        // the allowed piano; it reads back as -1.
        QTest::newRow("default not allowed") << true << false << false << false << 2 << false << -1;
        QTest::newRow("none") << false << false << false << false << -1 << false << -1;
    }
    void roundTrip()
    {
        QFETCH(bool, piano);
        QFETCH(bool, guitar);
        QFETCH(bool, solfege);
        QFETCH(bool, midi);
        QFETCH(int, def);
        QFETCH(bool, disable);
        QFETCH(int, readDefault);
        TSelectControllers w;
        w.setControllers(block(piano, guitar, solfege, midi, def, disable));
        const TLevelControllers out = read(w);
        QCOMPARE(out.pianoAllowed, piano);
        QCOMPARE(out.guitarAllowed, guitar);
        QCOMPARE(out.solfegeAllowed, solfege);
        QCOMPARE(out.midiInAllowed, midi);
        QCOMPARE(out.defaultController, readDefault);
        QCOMPARE(out.disableOtherEntry, disable);
        QCOMPARE(w.disableOtherEntryBox()->isEnabled(), piano || guitar || solfege || midi);
    }

    // The default passes to the next allowed device: with guitar off, unchecking piano (0) skips 1
    // and gives 2, then 3, then -1 once nothing is left.
    void uncheckingTheDefaultMovesIt()
    {
        TSelectControllers w;
        w.setControllers(block(true, false, true, true, 0, false));
        click(w, 0);
        QCOMPARE(read(w).defaultController, 2);
        click(w, 2);
        QCOMPARE(read(w).defaultController, 3);
        click(w, 3);
        QCOMPARE(read(w).defaultController, -1);
        QVERIFY(!w.disableOtherEntryBox()->isEnabled());
        // checking a device while there is no default makes it the default
        click(w, 1);
        QCOMPARE(read(w).defaultController, 1);
        QVERIFY(w.disableOtherEntryBox()->isEnabled());
    }

    // The stored choices are ignored while the whole widget is disabled, so a caller reads back an
    // empty setting.
    void disabledSelectorAllowsNothing()
    {
        TSelectControllers w;
        w.setControllers(block(true, true, true, true, 1, true));
        w.setEnabled(false);
        const TLevelControllers out = read(w);
        QVERIFY(!out.pianoAllowed && !out.guitarAllowed && !out.solfegeAllowed && !out.midiInAllowed);
        QCOMPARE(out.defaultController, -1);
        QVERIFY(!out.disableOtherEntry);
    }

    void hiddenRowIsNeverAllowed()
    {
        TSelectControllers w;
        w.setShowMidiIn(false);
        QVERIFY(!w.showMidiIn());
        // MIDI input is the one allowed device and also the default, so hiding its row leaves
        // nothing to fall back on and the default becomes -1.
        w.setControllers(block(false, false, false, true, 3, false));
        const TLevelControllers out = read(w);
        QVERIFY(!out.midiInAllowed);
        QCOMPARE(out.defaultController, -1);
        w.setShowDisable(false);
        QVERIFY(!w.showDisable());
    }

    void solfegeNotAllowed()
    {
        TSelectControllers w;
        w.setControllers(block(true, false, true, false, 2, false));
        w.setSolfegeAllowed(false);
        TLevelControllers out = read(w);
        QVERIFY(!out.solfegeAllowed);
        // Taking solfege away moves the default from 2 to piano, the other allowed device.
        QCOMPARE(out.defaultController, 0);
        w.setSolfegeAllowed(true);
        // Allowing solfege again enables its box but does not tick it, so its default button waits
        // for the click. That click leaves the default at 0, because a default already exists.
        QVERIFY(w.deviceBox(2)->isEnabled());
        QVERIFY(!w.defaultButton(2)->isEnabled());
        click(w, 2);
        QVERIFY(w.defaultButton(2)->isEnabled());
        QCOMPARE(read(w).defaultController, 0);
    }
};

QTEST_MAIN(TestControllers)
#include "tst_controllers.moc"
