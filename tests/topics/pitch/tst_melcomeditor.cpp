/*
 * Checks the level editor for melody comparison by moving values between a level and the editor's
 * widgets. setLevel() connects the two once, readLevel() copies the level into the widgets and
 * writeLevel() copies them back, so a test changes the level before reading or the widgets before
 * writing. The editor stores unsuitable values as they are; the level's check() refuses them.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "melcomsupport.h"
#include "notation/symbols/part.h"
#include "topics/pitch/smelcomleveleditor.h"
#include "widgets/combobox.h"

namespace {
// An editor on a level with four bars, two alterations and an octave as the largest interval. The
// drill is the base class, so it is built before the editor member and destroyed after it.
struct Editor : MelComDrill {
    Editor() : MelComDrill("h", 4, 2, 12) { editor.setLevel(&drill); }
    template <class T> T *child(const char *name) const
    {
        T *w = editor.findChild<T *>(QLatin1String(name));
        // A wrong name stops the program with that name in the message, so callers can use the
        // pointer without testing it.
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    TSMelComLevelEditor editor;
};
} // namespace

class TestMelComEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tabsAndIntervals();
    void unisonIsStoredAndRefused();
    void roundTrip();
    void fourClefsInAGrid();
    void grab();

private:
    TFirebirdFixture fx;
};

void TestMelComEditor::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMelComEditor::tabsAndIntervals()
{
    Editor e;
    QCOMPARE(e.editor.count(), 3);
    QCOMPARE(e.editor.tabText(0), QStringLiteral("General"));
    QCOMPARE(e.editor.tabText(1), QStringLiteral("Notes"));
    QCOMPARE(e.editor.tabText(2), QStringLiteral("Rhythm"));
    QCOMPARE(e.editor.currentIndex(), 0);
    e.editor.readLevel();
    TComboBox *interval = e.child<TComboBox>("maxInterval");
    // The list position is the number of semitones, from 0 for the unison through 6 for the
    // tritone to 12 for the octave, which makes 13 entries.
    QCOMPARE(interval->count(), 13);
    QCOMPARE(interval->currentText(), QStringLiteral("Octave"));
    QCOMPARE(interval->itemText(6), QStringLiteral("tritone"));
    // Translating again must replace the texts without adding a second set of entries or losing
    // the selected one.
    e.editor.retranslateUi();
    QCOMPARE(interval->count(), 13);
    QCOMPARE(interval->currentIndex(), 12);
    QSpinBox *alterations = e.child<QSpinBox>("numAlterations");
    QCOMPARE(alterations->minimum(), 0);
    QCOMPARE(alterations->maximum(), 10);
    QCOMPARE(alterations->value(), 2);
}

// Position 0 can be chosen and is written as 0; only the level's check turns it down.
void TestMelComEditor::unisonIsStoredAndRefused()
{
    Editor e;
    e.editor.readLevel();
    e.child<TComboBox>("maxInterval")->setCurrentIndex(0);
    QCOMPARE(e.child<TComboBox>("maxInterval")->currentText(), QStringLiteral("Unison"));
    e.editor.writeLevel();
    QCOMPARE(e.level->maxInterval, 0);
    QCOMPARE(e.level->check(), QStringLiteral("The maximum interval change must be at least a minor 2nd."));
}

void TestMelComEditor::roundTrip()
{
    Editor e;
    // Highlighting was the only type switched on, so the level now has none, and check() must say
    // so after the round trip.
    e.level->questionTypes[0] = false;
    e.level->displayNumberAlterations = false;
    e.level->melody.clefs.bass = true;
    e.level->melody.keySet.sharpKeys[3] = true;
    e.editor.readLevel();
    QVERIFY(!e.child<QCheckBox>("qtypeHighlight")->isChecked());
    QVERIFY(!e.child<QCheckBox>("qtypeSameOrDiff")->isChecked());
    QVERIFY(!e.child<QCheckBox>("cbDisplayNumberAlterations")->isChecked());
    e.editor.writeLevel();
    QVERIFY(!e.level->questionTypes[0] && !e.level->questionTypes[1] && !e.level->questionTypes[2]);
    QCOMPARE(e.level->check(), QStringLiteral("You must select at least one question type!"));
    QVERIFY(e.level->melody.clefs.bass);
    QVERIFY(e.level->melody.keySet.sharpKeys[3]);
    QCOMPARE(e.level->melody.numberBar, 4);
    QCOMPARE(e.level->numAlterations, 2);
    QCOMPARE(e.level->melody.melody.count(), 1);
    // The tonality and its note set were never touched in the widgets and must survive the write.
    QCOMPARE(e.level->melody.melody.at(0)->noteSets, QList<int>{4});
    // More alterations than bars is left to the level's check.
    e.child<QCheckBox>("qtypeNotate")->setChecked(true);
    e.child<QSpinBox>("numAlterations")->setValue(5);
    e.editor.writeLevel();
    QCOMPARE(e.level->check(), QStringLiteral("Your number of alterations must not exceed the number of bars."));
}

void TestMelComEditor::fourClefsInAGrid()
{
    Editor e;
    e.editor.show();
    // isVisibleTo() asks whether a box would show if its parents up to the editor did, so the test
    // does not depend on which tab is open.
    for (const char *name : {"clef_treble", "clef_alto", "clef_tenor", "clef_bass"})
        QVERIFY2(e.child<QCheckBox>(name)->isVisibleTo(&e.editor), name);
    QVERIFY(!e.child<QCheckBox>("clef_percussion")->isVisibleTo(&e.editor));
    // treble and alto side by side, bass and tenor below
    const QRect treble = e.child<QCheckBox>("clef_treble")->geometry();
    const QRect alto = e.child<QCheckBox>("clef_alto")->geometry();
    const QRect bass = e.child<QCheckBox>("clef_bass")->geometry();
    // Positions are relative to the parent widget, so equal tops mean the same row.
    QCOMPARE(alto.top(), treble.top());
    QVERIFY(alto.left() > treble.left());
    QVERIFY(bass.top() > treble.top());
    e.level->melody.clefs.alto = true;
    e.level->melody.clefs.tenor = true;
    e.editor.readLevel();
    QVERIFY(e.child<QCheckBox>("clef_alto")->isChecked());
    // Only tenor is cleared in the widgets, so writing must drop it and keep alto.
    e.child<QCheckBox>("clef_tenor")->setChecked(false);
    e.editor.writeLevel();
    QVERIFY(e.level->melody.clefs.alto);
    QVERIFY(!e.level->melody.clefs.tenor);
}

void TestMelComEditor::grab()
{
    Editor e;
    e.editor.readLevel();
    e.editor.resize(e.editor.sizeHint().expandedTo(QSize(600, 460)));
    e.editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.editor));
    // Each tab is made current before the picture is taken, since only the current page is drawn.
    for (int tab = 0; tab < e.editor.count(); ++tab) {
        e.editor.setCurrentIndex(tab);
        // "TextLabel" is the text Qt Designer gives a new label, so finding it means a label was
        // never filled in.
        for (const QLabel *l : e.editor.widget(tab)->findChildren<QLabel *>())
            QVERIFY2(l->text() != QStringLiteral("TextLabel"), qPrintable(l->objectName()));
        QVERIFY(e.editor.grab().save(
            QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/melcomeditor_%1.png").arg(tab)));
    }
}

QTEST_MAIN(TestMelComEditor)
#include "tst_melcomeditor.moc"
