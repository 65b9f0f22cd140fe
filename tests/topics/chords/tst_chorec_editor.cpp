/*
 * Drives the chord recognition level editor through its widgets and checks what it shows and what
 * it stores. A level is put into a drill, the editor is pointed at that drill, the widgets are
 * filled from the level, and after some clicks they are written back. Some clicks on the starting
 * note options change the level at once, before any write. The tests use a small vocabulary built
 * in memory, and message boxes and the starting note dialog are replaced by functions, so nothing
 * waits for a user.
 */
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "widgets/forms.h"
#include "drills/levelcontrollers.h"
#include "leveleditors/leveleditorchord.h"
#include "leveleditors/selectavailable.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectdirections.h"
#include "leveleditors/selectkeys.h"
#include "drills/levels/startnoterange.h"
#include "theory/chord.h"
#include "topics/chords/schorecdrill.h"
#include "topics/chords/schorecleveleditor.h"
#include "topics/chords/schoreclevel.h"
#include "topics/chords/schorectopic.h"
#include "widgets/buttongroup.h"
#include "widgets/listwidget.h"

namespace {

// Searches the whole widget tree by type and object name. A missing widget ends the run with its
// name, so callers can use the result without a null check.
template <class T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Shared by the message box hook, which appends to it, and the tests, which read it. It is emptied
// before each test.
QList<TMessageBoxRecord> &boxes()
{
    static QList<TMessageBoxRecord> list;
    return list;
}

// Three chords with a major and a minor context each; chord 3 spans a
// tenth, too wide for the default range both ways.
void makeVocabulary()
{
    TChordData &data = TChordData::instance();
    // The vocabulary is one shared instance, so the entries of the previous test have to go before
    // the same numbers are used again.
    data.clear();
    // Contexts are made before the chords because each chord's links point to them. The context
    // number equals the tonality: 1 is major, 2 is minor.
    for (int tonality : {1, 2}) {
        auto *c = new TChordContext;
        c->chordContextNum = tonality;
        c->degree = TScaDeg(tonality == 1 ? 1 : 5, 0);
        c->tonality = tonality;
        data.contexts.append(c);
    }
    const QStringList notes{QStringLiteral("O5CEG"), QStringLiteral("O5CE-G"), QStringLiteral("O4CG>E")};
    const QStringList names{QStringLiteral("Major"), QStringLiteral("Minor"), QStringLiteral("Open major")};
    for (int i = 0; i < 3; ++i) {
        auto *chord = new TChord;
        chord->chordNum = i + 1;
        chord->chordName = chord->chordNameClassical = names.at(i);
        // Gives a jazz name that differs from the classical one, such as "maj" for "Major", so a
        // test can tell which of them is displayed.
        chord->chordNameJazz = names.at(i).left(3).toLower();
        chord->notes = notes.at(i);
        for (TChordContext *c : data.contexts) {
            TChordContextLink link;
            link.context = c;
            chord->availableContexts.append(link);
        }
        // Context 1 is the default for all three chords, including the one named Minor. Tests that
        // expect default contexts therefore expect {1}.
        chord->defaultContextMajor = 1;
        data.chords.append(chord);
    }
}

// Takes the place of the starting note dialog: it picks D5 and reports that the choice was
// accepted.
bool acceptStartNote(TStartNoteRange &range, QWidget *)
{
    range.startNote = TPitch(TNoteNameClass::nnD, 5);
    return true;
}

// Writes each key as tonality, accidentals and a sharp or flat sign, then sorts, so two lists
// match even if their keys are stored in a different order.
QStringList keysText(const TKeyList &keys)
{
    QStringList parts;
    for (const TKey &k : keys)
        parts << QStringLiteral("%1:%2%3").arg(k.keyTonality).arg(k.accidentals()).arg(k.sharps() ? '#' : 'b');
    parts.sort();
    return parts;
}

// Sorted, so the order in which contexts were selected doesn't affect a comparison.
QList<int> contextNums(const TChord *chord)
{
    QList<int> out;
    for (const TChordContext *c : chord->selectedContexts)
        out << c->chordContextNum;
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class TestChoRecEditor : public QObject
{
    Q_OBJECT

    TSChoRecDrill *drill = nullptr;
    // Points at the level most recently put into the drill, and is replaced together with it.
    TSChoRecLevel *level = nullptr;

    // Replaces the current drill, so a test can switch to the other topic after the setup has
    // already made a classical one. Any level pointer taken earlier must not be used afterwards.
    void makeDrill(TSChoRecTopic &topic)
    {
        delete drill;
        drill = new TSChoRecDrill(&topic);
        level = static_cast<TSChoRecLevel *>(topic.createLevel());
        level->setTopic(&topic);
        drill->topicLevels.append(level);
        drill->currentLevel = 0;
    }
    // The context numbers are looked up in the shared vocabulary, which must already be built.
    void addChord(int num, const QList<int> &contexts)
    {
        TChord *chord = level->chords.addChord(num);
        for (int c : contexts)
            chord->selectContext(TChordData::instance().contexts.contextByNum(c));
    }

private slots:
    void initTestCase()
    {
        // Records the box and answers Ok at once, so a warning can be checked later without
        // blocking the run.
        setMessageBoxHook([](const TMessageBoxRecord &r) {
            boxes().append(r);
            return QMessageBox::Ok;
        });
    }
    // Runs before every test function and every data row. Clearing the dialog keeps one row's
    // choice from reaching the next.
    void init()
    {
        boxes().clear();
        makeVocabulary();
        makeDrill(choRecTopic());
        TSChoRecLevelEditor::setStartNoteDialog(nullptr);
    }
    // Qt Test also calls this after a failed test, so the drill is gone before the vocabulary is
    // rebuilt. The pointer is reset because the next setup deletes whatever it holds.
    void cleanup()
    {
        delete drill;
        drill = nullptr;
    }

    void topicsCreateTheEditor()
    {
        for (TSChoRecTopic *topic : {&choRecTopic(), &jazzChoRecTopic()}) {
            // The editor is created without a parent, so the scoped pointer has to delete it, also
            // when a check returns early.
            QScopedPointer<QWidget> w(topic->createLevelEditor(nullptr));
            auto *editor = qobject_cast<TSChoRecLevelEditor *>(w.data());
            QVERIFY(editor);
            QCOMPARE(editor->objectName(), QStringLiteral("TSChoRecEditForm"));
            QCOMPARE(editor->count(), 1);
            QCOMPARE(editor->tabText(0), QStringLiteral("Custom Level"));
            QCOMPARE(editor->customPage()->objectName(), QStringLiteral("customPage"));
            QVERIFY(!child<TSelectDirections>(editor, "arpeggioBox")->isEnabled());
            QVERIFY(!child<TSelectDirections>(editor, "arpeggioBox")->showUpDown());
            QVERIFY(child<QCheckBox>(editor, "useVoiced")->isChecked());
            QVERIFY(!child<TSelectKeys>(editor, "selectKeys")->displayShowKeySig());
            QCOMPARE(editor->playStyleGroup()->buttons().size(), 6);
            // The last of the six styles has id 5. The ids matter because they are the values
            // stored in the level.
            QCOMPARE(editor->playStyleGroup()->id(child<QRadioButton>(editor, "playStyleArpeggioBlockArpeggio")), 5);
        }
    }

    // Loads a level with unusual settings into the widgets, then writes the widgets into an empty
    // second level. Whatever differs between the two was lost on the way.
    void jazzLevelRoundTrip()
    {
        makeDrill(jazzChoRecTopic());
        level->chordStyle = TSChoRecLevel::Arpeggio;
        level->chords.chordUp = false;
        level->chords.chordDown = true;
        level->useVoiced = true;
        level->startKeys = true;
        appendKey(level->keys, 1, 2, true);
        appendKey(level->keys, 2, 3, false);
        addChord(1, {1, 2});
        addChord(2, {2});
        level->controllers.setAllowed(TLevelControllers::Guitar, false);
        TSChoRecLevelEditor editor;
        editor.setLevel(drill);
        editor.readLevel();
        QVERIFY(child<QRadioButton>(&editor, "playStyleArpeggio")->isChecked());
        QVERIFY(child<TSelectDirections>(&editor, "arpeggioBox")->isEnabled());
        // Index 0 is ascending and index 1 descending.
        QVERIFY(!child<TSelectDirections>(&editor, "arpeggioBox")->isChecked(0));
        QVERIFY(child<TSelectDirections>(&editor, "arpeggioBox")->isChecked(1));
        QVERIFY(!child<QGroupBox>(&editor, "useVoicedBox")->isHidden());
        QVERIFY(child<QCheckBox>(&editor, "useVoiced")->isChecked());
        QVERIFY(child<QRadioButton>(&editor, "startKeys")->isChecked());
        QVERIFY(child<TSelectKeys>(&editor, "selectKeys")->isEnabled());
        QVERIFY(child<TLevelEditorChord>(&editor, "selectChords")->contextGroup()->isEnabled());
        // jazz names
        QCOMPARE(child<TLevelEditorChord>(&editor, "selectChords")->chooser()->includedList()->item(0)->text(), QStringLiteral("maj"));

        TSChoRecLevel copy;
        copy.setTopic(&jazzChoRecTopic());
        drill->topicLevels.append(&copy);
        drill->currentLevel = 1;
        // Only the target changes here. The widgets are not read again, so they still hold the
        // first level's settings when they are written to the copy.
        editor.setLevel(drill);
        editor.writeLevel();
        // The copy lives on the stack, so the drill must let go of its pointer before the test
        // ends.
        drill->topicLevels.removeLast();
        QCOMPARE(copy.chordStyle, level->chordStyle);
        QCOMPARE(copy.chords.chordUp, false);
        QCOMPARE(copy.chords.chordDown, true);
        QVERIFY(copy.useVoiced);
        QVERIFY(copy.startKeys);
        QVERIFY(!copy.startNoteRange.startFixed);
        QCOMPARE(copy.keys.size(), 2);
        QCOMPARE(keysText(copy.keys), keysText(level->keys));
        QCOMPARE(copy.chords.chordNumbers(), (QList<int>{1, 2}));
        QCOMPARE(contextNums(copy.chords.chordByNum(1)), (QList<int>{1, 2}));
        QCOMPARE(contextNums(copy.chords.chordByNum(2)), (QList<int>{2}));
        QVERIFY(!copy.controllers.isAllowed(TLevelControllers::Guitar));
        QVERIFY(copy.controllers.isAllowed(TLevelControllers::Piano));
    }

    // Starts from stored values that don't fit the classical topic or contradict each other, and
    // checks both how they are displayed and how writing cleans them up.
    void classicalLevelHidesVoicing()
    {
        level->useVoiced = true;
        level->chordStyle = 9; // stored outside the styles
        level->startKeys = true;
        level->startNoteRange.startFixed = true;
        addChord(1, {2});
        addChord(2, {2});
        TSChoRecLevelEditor editor;
        editor.setLevel(drill);
        editor.readLevel();
        QVERIFY(child<QGroupBox>(&editor, "useVoicedBox")->isHidden());
        QVERIFY(!child<QCheckBox>(&editor, "useVoiced")->isChecked());
        // No button has id 9, so none is checked, and the write further down stores the group's -1
        // as the style.
        QCOMPARE(editor.playStyleGroup()->checkedId(), -1);
        // keys win over a stored fixed note
        QVERIFY(child<QRadioButton>(&editor, "startKeys")->isChecked());
        QVERIFY(!child<QRadioButton>(&editor, "startFixed")->isChecked());
        editor.writeLevel();
        QVERIFY(!level->useVoiced);
        QVERIFY(!level->startNoteRange.startFixed);
        QCOMPARE(level->chordStyle, -1);
        // and the stored style plays as a block chord
        QCOMPARE(level->playStyle(), int(TSChoRecLevel::BlockChord));
    }

    void playStyles_data()
    {
        QTest::addColumn<int>("style");
        for (int id = 0; id <= 5; ++id)
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }
    // Starts from a downward arpeggio and clicks each style. Arpeggio keeps the stored direction;
    // any other style disables the direction box and puts it back to ascending only.
    void playStyles()
    {
        QFETCH(int, style);
        level->chordStyle = TSChoRecLevel::Arpeggio;
        level->chords.chordUp = false;
        level->chords.chordDown = true;
        TSChoRecLevelEditor editor;
        editor.setLevel(drill);
        editor.readLevel();
        editor.playStyleGroup()->button(style)->click();
        const bool arpeggio = style == TSChoRecLevel::Arpeggio;
        QCOMPARE(child<TSelectDirections>(&editor, "arpeggioBox")->isEnabled(), arpeggio);
        QCOMPARE(child<TSelectDirections>(&editor, "arpeggioBox")->isChecked(0), !arpeggio);
        QCOMPARE(child<TSelectDirections>(&editor, "arpeggioBox")->isChecked(1), arpeggio);
        editor.writeLevel();
        QCOMPARE(level->chordStyle, style);
    }

    void keysEnableTheKeySelectorAndContexts()
    {
        addChord(1, {1, 2});
        addChord(2, {2});
        TSChoRecLevelEditor editor;
        editor.setLevel(drill);
        editor.readLevel();
        TLevelEditorChord *chords = child<TLevelEditorChord>(&editor, "selectChords");
        QVERIFY(child<QRadioButton>(&editor, "startRandom")->isChecked());
        QVERIFY(!child<TSelectKeys>(&editor, "selectKeys")->isEnabled());
        QVERIFY(!chords->contextGroup()->isEnabled());
        // without keys every chord shows its default contexts
        QCOMPARE(chords->majorList()->checkedValues(), (QList<int>{1}));
        QCOMPARE(chords->minorList()->checkedValues(), QList<int>());
        child<QRadioButton>(&editor, "startKeys")->click();
        QVERIFY(child<TSelectKeys>(&editor, "selectKeys")->isEnabled());
        QVERIFY(chords->contextGroup()->isEnabled());
        // The click has already changed the level; nothing has been written yet.
        QVERIFY(level->startKeys);
        // Adds the minor context to the displayed chord, which showed only its default until now.
        chords->minorList()->item(0)->setCheckState(Qt::Checked);
        editor.writeLevel();
        QCOMPARE(contextNums(level->chords.chordByNum(1)), (QList<int>{1, 2}));
        child<QRadioButton>(&editor, "startRandom")->click();
        QVERIFY(!child<TSelectKeys>(&editor, "selectKeys")->isEnabled());
        QVERIFY(!chords->contextGroup()->isEnabled());
        QVERIFY(!level->startKeys);
        editor.writeLevel();
        // Without keys the write gives every chord its default context, so chord 2 loses the minor
        // context it was stored with.
        QCOMPARE(contextNums(level->chords.chordByNum(1)), (QList<int>{1}));
        QCOMPARE(contextNums(level->chords.chordByNum(2)), (QList<int>{1}));
    }

    void fixedPitch_data()
    {
        QTest::addColumn<int>("chord");
        QTest::addColumn<bool>("bothWays");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("fixed");
        // A major tenth is 16 semitones. Up and down from one note needs 32, more than the 24
        // between C4 and C6, so the warning comes even though a dialog is set.
        QTest::newRow("wide chord both ways") << 3 << true << true << true << false;
        // Upwards alone the same chord needs 16 semitones, which fits.
        QTest::newRow("wide chord upwards") << 3 << false << true << false << true;
        // With no dialog to pick a note, the choice falls back to random without a warning.
        QTest::newRow("no dialog yet") << 2 << true << false << false << false;
        QTest::newRow("note chosen") << 2 << true << true << false << true;
    }
    // Clicks the fixed note option once and checks the level directly, with no write in between,
    // because the click itself must store or reject the choice.
    void fixedPitch()
    {
        QFETCH(int, chord);
        QFETCH(bool, bothWays);
        QFETCH(bool, dialog);
        QFETCH(bool, warned);
        QFETCH(bool, fixed);
        level->chordStyle = TSChoRecLevel::Arpeggio;
        level->chords.chordUp = true;
        level->chords.chordDown = bothWays;
        addChord(1, {1});
        addChord(chord, {1});
        // two octaves
        level->startNoteRange.range = TPitchRange(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnC, 6), 3);
        TSChoRecLevelEditor::setStartNoteDialog(dialog ? acceptStartNote : nullptr);
        TSChoRecLevelEditor editor;
        editor.setLevel(drill);
        editor.readLevel();
        child<QRadioButton>(&editor, "startFixed")->click();
        QCOMPARE(boxes().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(boxes().first().title, QStringLiteral("Chord selection"));
            QCOMPARE(boxes().first().text,
                     QStringLiteral("You can't select a fixed starting note or change your fixed starting note, as "
                                    "the options you've chosen will result in a range that is too large.\n\nYou "
                                    "will need to change some of your chords, or select a different combination "
                                    "of Ascending and Descending."));
        }
        QCOMPARE(child<QRadioButton>(&editor, "startFixed")->isChecked(), fixed);
        QCOMPARE(child<QRadioButton>(&editor, "startRandom")->isChecked(), !fixed);
        QCOMPARE(level->startNoteRange.startFixed, fixed);
        // The D can only come from the replaced dialog, so this shows that its result reached the
        // level.
        if (fixed)
            QCOMPARE(int(level->startNoteRange.startNote.noteName), int(TNoteNameClass::nnD));
    }
};

QTEST_MAIN(TestChoRecEditor)
#include "tst_chorec_editor.moc"
