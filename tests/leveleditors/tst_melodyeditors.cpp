#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "drills/levels/levelmelody.h"
#include "leveleditors/leveleditormelodyrhythm.h"
#include "settings/programsettings.h"
#include "tests/leveleditors/shots.h"
#include "widgets/combobox.h"

// The melody-rhythm panel of the melody level editors.
class TestMelodyEditors : public QObject
{
    Q_OBJECT
private slots:
    void difficultiesGateOptions();
    void storedValuesOutOfRange_data();
    void storedValuesOutOfRange();
    void roundTripKeepsOtherValues();
    void terminology();
};

void TestMelodyEditors::difficultiesGateOptions()
{
    TLevelEditorMelodyRhythm panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TLevelMelodyRhythm block;
    block.simpleRhythmLevel = 4;
    block.timeSignatures[TLevelMelodyRhythm::Time34] = true;
    block.simpleRhythmRests = true;
    block.simpleQuaverTriplets = true;
    block.compoundRhythmLevel = 2;
    block.compoundRhythmRests = true;
    panel.readRhythm(block);
    QVERIFY(panel.simpleRestsBox()->isChecked() && panel.tripletsBox()->isChecked());
    QVERIFY(panel.timeSigBox(TLevelMelodyRhythm::Time34)->isChecked());
    // difficulty 1: no rests, no 3/4, no triplets
    panel.simpleLevelBox()->setCurrentIndex(0);
    QVERIFY(!panel.simpleRestsBox()->isEnabled() && !panel.simpleRestsBox()->isChecked());
    QVERIFY(!panel.timeSigBox(TLevelMelodyRhythm::Time34)->isEnabled());
    QVERIFY(!panel.timeSigBox(TLevelMelodyRhythm::Time34)->isChecked());
    QVERIFY(!panel.tripletsBox()->isEnabled());
    // difficulty 2 frees rests and 3/4; triplets need 3
    panel.simpleLevelBox()->setCurrentIndex(1);
    QVERIFY(panel.simpleRestsBox()->isEnabled() && panel.timeSigBox(TLevelMelodyRhythm::Time34)->isEnabled());
    QVERIFY(!panel.tripletsBox()->isEnabled());
    panel.simpleLevelBox()->setCurrentIndex(2);
    QVERIFY(panel.tripletsBox()->isEnabled());
    QTest::mouseClick(panel.tripletsBox(), Qt::LeftButton);
    QVERIFY(panel.tripletsBox()->isChecked());
    panel.compoundLevelBox()->setCurrentIndex(0);
    QVERIFY(!panel.compoundRestsBox()->isEnabled() && !panel.compoundRestsBox()->isChecked());
    TLevelMelodyRhythm out;
    panel.writeRhythm(out);
    QVERIFY(!out.timeSignatures[TLevelMelodyRhythm::Time34] && !out.simpleRhythmRests);
    QVERIFY(out.simpleQuaverTriplets && !out.compoundRhythmRests);
    QCOMPARE(out.simpleRhythmLevel, 3);
    QCOMPARE(out.compoundRhythmLevel, 1);
    QVERIFY(leftoverText(&panel).isEmpty());
    QVERIFY(saveShot(&panel, QStringLiteral("melody_rhythm_panel")));
}

void TestMelodyEditors::storedValuesOutOfRange_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("simpleLevel");
    QTest::addColumn<int>("compoundLevel");
    QTest::addColumn<int>("simpleTempo");
    QTest::addColumn<int>("compoundTempo");
    QTest::addColumn<int>("barsOut");
    QTest::addColumn<int>("simpleOut");
    QTest::addColumn<int>("compoundOut");
    QTest::addColumn<int>("simpleTempoOut");
    QTest::addColumn<int>("compoundTempoOut");
    QTest::newRow("in range") << 4 << 3 << 2 << 90 << 60 << 4 << 3 << 2 << 90 << 60;
    QTest::newRow("3 bars, difficulty 0") << 3 << 0 << 0 << 250 << 10 << 1 << 1 << 1 << 239 << 20;
    QTest::newRow("difficulty above the scale") << 8 << 7 << 4 << 10 << 200 << 8 << 5 << 3 << 30 << 149;
}

void TestMelodyEditors::storedValuesOutOfRange()
{
    QFETCH(int, bars);
    QFETCH(int, simpleLevel);
    QFETCH(int, compoundLevel);
    QFETCH(int, simpleTempo);
    QFETCH(int, compoundTempo);
    TLevelMelodyRhythm block;
    block.numberBar = bars;
    block.simpleRhythmLevel = simpleLevel;
    block.compoundRhythmLevel = compoundLevel;
    block.simpleTempo = simpleTempo;
    block.compoundTempo = compoundTempo;
    TLevelEditorMelodyRhythm panel;
    panel.readRhythm(block);
    QFETCH(int, simpleTempoOut);
    QFETCH(int, compoundTempoOut);
    QCOMPARE(panel.simpleTempoBox()->value(), simpleTempoOut);
    QCOMPARE(panel.compoundTempoBox()->value(), compoundTempoOut);
    QVERIFY(!panel.simpleDescription()->text().isEmpty());
    QVERIFY(!panel.compoundDescription()->text().isEmpty());
    TLevelMelodyRhythm out;
    panel.writeRhythm(out);
    QTEST(out.numberBar, "barsOut");
    QTEST(out.simpleRhythmLevel, "simpleOut");
    QTEST(out.compoundRhythmLevel, "compoundOut");
    QCOMPARE(out.simpleTempo, simpleTempoOut);
    QCOMPARE(out.compoundTempo, compoundTempoOut);
}

void TestMelodyEditors::roundTripKeepsOtherValues()
{
    TLevelEditorMelodyRhythm panel;
    QCOMPARE(panel.numberBarBox()->count(), 4);
    TLevelMelodyRhythm block;
    for (bool &flag : block.timeSignatures)
        flag = true;
    panel.readRhythm(block);
    TLevelMelodyRhythm out;
    out.studentPlayback = false;
    out.displayFirstNote = false;
    out.playFirstNote = false;
    panel.writeRhythm(out);
    for (bool flag : out.timeSignatures)
        QVERIFY(flag);
    QVERIFY(!out.studentPlayback && !out.displayFirstNote && !out.playFirstNote);
}

void TestMelodyEditors::terminology()
{
    const int before = programSettings()->LANG_RHYTHM;
    programSettings()->LANG_RHYTHM = 0;
    {
        TLevelEditorMelodyRhythm panel;
        QVERIFY(panel.provisoLabel()->text().startsWith(QLatin1String("Please note that semi-breves and minims")));
        QCOMPARE(panel.provisoLabel()->text(), QStringLiteral("Please note that semi-breves and minims will always "
                                                              "be used in the final bar to provide a proper ending."));
        QCOMPARE(panel.simpleDescription()->text(), QStringLiteral("Semi-breves and minims."));
        panel.compoundLevelBox()->setCurrentIndex(2);
        QCOMPARE(panel.compoundDescription()->text(),
                 QStringLiteral("Dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and semiquavers."));
    }
    programSettings()->LANG_RHYTHM = 1;
    {
        TLevelEditorMelodyRhythm panel;
        QVERIFY(panel.provisoLabel()->text().startsWith(QLatin1String("Please note that whole notes and half notes")));
        panel.simpleLevelBox()->setCurrentIndex(4);
        QCOMPARE(panel.simpleDescription()->text(),
                 QStringLiteral("Half notes, dotted half notes, quarter notes, dotted quarter notes, eighth notes, "
                                "dotted eighth notes and sixteenth notes."));
    }
    programSettings()->LANG_RHYTHM = before;
}

QTEST_MAIN(TestMelodyEditors)
#include "tst_melodyeditors.moc"
