/*
 * Tests how the level editor copies a level into its widgets and back again. Each test builds an
 * Editor, sets fields on the level, calls readLevel(), works the widgets as a user would and,
 * where saving matters, calls writeLevel() and looks at the level. Widgets are found by object
 * name, so renaming one in the editor breaks these tests. No database is needed.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "leveleditors/selectnotes.h"
#include "topics/pitch/spitcomdrill.h"
#include "topics/pitch/spitcomlevel.h"
#include "topics/pitch/spitcomleveleditor.h"
#include "topics/pitch/spitcomtopic.h"

namespace {

struct Editor {
    Editor()
        : drill(&pitComTopic())
    {
        level = new TSPitComLevel(&drill);
        // The drill is the level's QObject parent, so its level list must not own it too.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        editor.setLevel(&drill);
    }
    template <class T> T *child(const char *name) const
    {
        T *w = editor.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    QComboBox *combo(const char *name) const { return child<QComboBox>(name); }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(name); }
    TSPitComDrill drill;
    TSPitComLevel *level;
    // Declared last, so it is destroyed before the drill it was given.
    TSPitComLevelEditor editor;
};

} // namespace

class TestPitComEditor : public QObject
{
    Q_OBJECT
private slots:
    void listsAndTab();
    void melodyTypeForcesSameInstrument();
    void sameSetsUnisonAndDisablesFrom();
    void roundTrip();
    void storedMelodyLevelOpensGreyed();
    void outOfRangeRowsShowListValues();
};

void TestPitComEditor::listsAndTab()
{
    Editor e;
    QCOMPARE(e.editor.count(), 1);
    QCOMPARE(e.editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(e.combo("questionType")->count(), 4);
    // Entry 3 stands for 8 bars, as entry 2 stands for 4: the number of bars doubles with each
    // entry.
    QCOMPARE(e.combo("questionType")->itemText(3), QStringLiteral("First and last note in a 8 bar melody"));
    // The position in the list is the stored step: 0 is Unison, 6 Tritone, 12 an octave and 13
    // Compound Octave, which makes 14 entries.
    QCOMPARE(e.combo("maxIntervalList")->count(), 14);
    QCOMPARE(e.combo("maxIntervalList")->itemText(6), QStringLiteral("Tritone"));
    QCOMPARE(e.combo("minIntervalList")->itemText(13), QStringLiteral("Compound Octave"));
    // Re-translating keeps the chosen entries.
    e.combo("maxIntervalList")->setCurrentIndex(9);
    e.editor.retranslateUi();
    QCOMPARE(e.combo("maxIntervalList")->currentIndex(), 9);
}

void TestPitComEditor::melodyTypeForcesSameInstrument()
{
    Editor e;
    e.level->instrumentSame = false;
    e.level->instrumentDiff = true;
    e.editor.readLevel();
    QVERIFY(e.child<QGroupBox>("InstrumentGroup")->isEnabled());
    // Choosing a melody ticks "same", clears "different" and locks the group, whatever the level
    // held before.
    e.combo("questionType")->setCurrentIndex(2);
    QVERIFY(e.box("instrumentSame")->isChecked());
    QVERIFY(!e.box("instrumentDiff")->isChecked());
    QVERIFY(!e.child<QGroupBox>("InstrumentGroup")->isEnabled());
    e.combo("questionType")->setCurrentIndex(0);
    QVERIFY(e.child<QGroupBox>("InstrumentGroup")->isEnabled());
    QVERIFY(e.box("instrumentSame")->isChecked()); // old choice not restored
    QVERIFY(!e.box("instrumentDiff")->isChecked());
}

void TestPitComEditor::sameSetsUnisonAndDisablesFrom()
{
    Editor e;
    e.level->minInterval = 5;
    e.editor.readLevel();
    QCOMPARE(e.combo("minIntervalList")->currentIndex(), 5);
    QVERIFY(e.combo("minIntervalList")->isEnabled());
    // click() acts like the user and also sends clicked(), which setChecked() does not.
    e.box("secondSame")->click();
    QCOMPARE(e.combo("minIntervalList")->currentIndex(), 0);
    QCOMPARE(e.combo("minIntervalList")->currentText(), QStringLiteral("Unison"));
    QVERIFY(!e.combo("minIntervalList")->isEnabled());
    e.box("secondSame")->click();
    QVERIFY(e.combo("minIntervalList")->isEnabled());
}

void TestPitComEditor::roundTrip()
{
    Editor e;
    e.level->allowHigher = true;
    e.level->allowSame = true;
    e.level->instrumentDiff = true;
    e.level->maxInterval = 13;
    e.level->notes.pitchClasses[10] = true;
    e.editor.readLevel();
    QCOMPARE(e.combo("maxIntervalList")->currentIndex(), 13);
    QVERIFY(e.child<TSelectNotes>("selectNotes")->noteBox(10)->isChecked());

    // The level is spoiled after reading, so the values found after writeLevel() can only have
    // come from the widgets.
    e.level->maxInterval = 0;
    e.level->allowHigher = false;
    e.level->notes.pitchClasses[10] = false;
    e.editor.writeLevel();
    QCOMPARE(e.level->maxInterval, 13);
    QVERIFY(e.level->allowHigher && e.level->allowSame && !e.level->allowLower);
    QVERIFY(e.level->instrumentSame && e.level->instrumentDiff);
    QVERIFY(e.level->notes.pitchClasses[10]);
    // Just the one note box was ticked, so no other pitch class may have been switched on.
    QCOMPARE(e.level->notes.selectedCount(), 1);
    QCOMPARE(e.level->melodyBars, 0);
}

void TestPitComEditor::storedMelodyLevelOpensGreyed()
{
    Editor e;
    e.level->melodyBars = 2;
    e.editor.readLevel();
    QCOMPARE(e.combo("questionType")->currentText(), QStringLiteral("First and last note in a 4 bar melody"));
    QVERIFY(!e.child<QGroupBox>("InstrumentGroup")->isEnabled());
}

void TestPitComEditor::outOfRangeRowsShowListValues()
{
    Editor e;
    e.level->melodyBars = 7;
    e.level->minInterval = -100;
    e.level->maxInterval = 40;
    e.editor.readLevel();
    // An unknown melody code falls back to entry 0, the two-note question, and not to the nearest
    // one; the steps move to the nearest end, -100 to 0 and 40 to 13.
    QCOMPARE(e.combo("questionType")->currentIndex(), 0);
    QCOMPARE(e.combo("minIntervalList")->currentIndex(), 0);
    QCOMPARE(e.combo("maxIntervalList")->currentIndex(), 13);
    // Saving then stores what the lists show, so the odd values are gone from the level.
    e.editor.writeLevel();
    QCOMPARE(e.level->melodyBars, 0);
    QCOMPARE(e.level->minInterval, 0);
    QCOMPARE(e.level->maxInterval, 13);
}

QTEST_MAIN(TestPitComEditor)
#include "tst_pitcomeditor.moc"
