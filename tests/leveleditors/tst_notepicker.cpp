/*
 * Drives the note selector and the starting pitch box and checks what they report back. Most tests
 * build a range record with customRange(), pass it to a fresh widget through setNote(), then read
 * note(), clef() or the colour stored on the staff's first voice. A function ending in _data
 * supplies the rows for the test it is named after. Tests that pick notes show the widget and wait
 * for its exposure first.
 */
#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "leveleditors/selectstartingpitch.h"
#include "notation/notationdefs.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "notepicking.h"
#include "theory/playnote.h"

namespace {
// The accessors for bottom and top are assigned through, so they write into the record itself.
// startFixed is set even when the start is an empty TPitch.
TStartNoteRange customRange(const TPitch &bottom, const TPitch &top, const TPitch &start)
{
    TStartNoteRange r;
    r.setRangeType(3);
    r.rangeBottom() = bottom;
    r.rangeTop() = top;
    r.startNote = start;
    r.startFixed = true;
    return r;
}
// Dereferences the first voice unchecked, so the widget must already show a note; emptyStaff()
// allows for a null voice when there is none.
QColor shownColour(TSelectNoteWidget &w)
{
    return w.staff()->partAt(0)->measureAt(0)->voiceAt(0)->eventColour;
}
const TPitch C4(TNoteNameClass::nnC, 4), C5(TNoteNameClass::nnC, 5), C6(TNoteNameClass::nnC, 6);
} // namespace

// Lets clickedNote() read the signal's first argument back with value<TNoteName>().
Q_DECLARE_METATYPE(TNoteName)

class TestNotePicker : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests, so the type is known to the metatype system by the time
    // clickedNote() creates its QSignalSpy.
    void initTestCase() { qRegisterMetaType<TNoteName>("TNoteName"); }
    void emptyStaff();
    void accidentalButtons_data();
    void accidentalButtons();
    void automaticClef_data();
    void automaticClef();
    void clickedNote();
    void autoColour();
    void clefButton();
    void startingPitch();
};

void TestNotePicker::emptyStaff()
{
    TSelectNoteWidget w;
    w.resize(201, 271);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TStartNoteRange r = customRange(C4, C6, TPitch());
    w.setNote(r);
    QCOMPARE(w.note(), TPitch(TNoteNameClass::nnNone, 0));
    QCOMPARE(int(w.note().noteName), 35);
    // A blank staff may have no voice or an empty one; the null test has to come first because the
    // second half dereferences the voice.
    QVERIFY(!w.staff()->partAt(0)->measureAt(0)->voiceAt(0)
            || w.staff()->partAt(0)->measureAt(0)->voiceAt(0)->count() == 0);
    QCOMPARE(w.objectName(), QStringLiteral("selectNoteWidget"));
    QCOMPARE(w.title(), QStringLiteral("Note"));
}

void TestNotePicker::accidentalButtons_data()
{
    QTest::addColumn<int>("noteName");
    QTest::addColumn<int>("checkedId");
    QTest::newRow("C") << int(TNoteNameClass::nnC) << 0;
    QTest::newRow("C sharp") << int(TNoteNameClass::nnCsh) << 4;
    QTest::newRow("E flat") << int(TNoteNameClass::nnEfl) << 2;
    // QButtonGroup gives -1 when no button is checked, which is what both double accidentals
    // expect.
    QTest::newRow("F double sharp") << int(TNoteNameClass::nnFshsh) << -1;
    QTest::newRow("B double flat") << int(TNoteNameClass::nnBflfl) << -1;
}

void TestNotePicker::accidentalButtons()
{
    QFETCH(int, noteName);
    QFETCH(int, checkedId);
    TSelectNoteWidget w;
    w.setNote(customRange(C4, C6, TPitch(noteName, 5)));
    QCOMPARE(w.accidentalGroup()->checkedId(), checkedId);
    QCOMPARE(w.note(), TPitch(noteName, 5));
}

void TestNotePicker::automaticClef_data()
{
    QTest::addColumn<int>("bottomOctave");
    QTest::addColumn<int>("topOctave");
    QTest::addColumn<int>("startOctave");
    QTest::addColumn<int>("clef");
    QTest::newRow("octaves 3 to 4") << 3 << 4 << 4 << int(NotationClef::Bass);
    QTest::newRow("octaves 4 to 6, start in 5") << 4 << 6 << 5 << int(NotationClef::Treble);
    // Same range as the row above, so the start octave alone moves the result: 5 gives treble, 4
    // gives bass.
    QTest::newRow("octaves 4 to 6, start in 4") << 4 << 6 << 4 << int(NotationClef::Bass);
    // The start in octave 3 lies below the range, yet treble is expected, so the range outweighs
    // the start here.
    QTest::newRow("from octave 5") << 5 << 6 << 3 << int(NotationClef::Treble);
}

void TestNotePicker::automaticClef()
{
    QFETCH(int, bottomOctave);
    QFETCH(int, topOctave);
    QFETCH(int, startOctave);
    QFETCH(int, clef);
    TSelectNoteWidget w;
    w.setNote(customRange(TPitch(TNoteNameClass::nnC, bottomOctave), TPitch(TNoteNameClass::nnB, topOctave),
                          TPitch(TNoteNameClass::nnE, startOctave)));
    QCOMPARE(w.clef(), clef);
    // An explicit clef overrides the automatic choice for the very same range.
    w.setNote(w.range(), NotationClef::Alto);
    QCOMPARE(w.clef(), int(NotationClef::Alto));
}

void TestNotePicker::clickedNote()
{
    TSelectNoteWidget w;
    w.resize(201, 271);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setNote(customRange(C4, C6, TPitch()));
    // Attached after setNote(), so the count of 1 covers the pick alone.
    QSignalSpy clicked(&w, &TSelectNoteWidget::noteClicked);
    QVERIFY(pickNote(&w, TPitch(TNoteNameClass::nnG, 5)));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).value<TNoteName>(), TNoteNameClass::nnG);
    QCOMPARE(clicked.at(0).at(1).toInt(), 5);
    QVERIFY(pickNote(&w, TPitch(TNoteNameClass::nnFsh, 5)));
    QCOMPARE(w.note(), TPitch(TNoteNameClass::nnFsh, 5));
    // The second pick replaces the first: one note remains in the voice, not two.
    QCOMPARE(w.staff()->partAt(0)->measureAt(0)->voiceAt(0)->count(), 1);
    saveScreenshot(&w, QStringLiteral("notepicker"));
}

void TestNotePicker::autoColour()
{
    TSelectNoteWidget w;
    w.setNote(customRange(C4, C6, C5));
    w.setAutoColor(true);
    QCOMPARE(shownColour(w), QColor(Qt::black));
    // Raising the lowest note to D5 leaves C5 outside, and the colour must follow without another
    // setNote().
    w.setLowestNote(TPitch(TNoteNameClass::nnD, 5));
    QCOMPARE(shownColour(w), QColor(Qt::red));
    w.setLowestNote(C4);
    QCOMPARE(shownColour(w), QColor(Qt::black));
    w.setHighestNote(TPitch(TNoteNameClass::nnB, 4));
    QCOMPARE(shownColour(w), QColor(Qt::red));
    QVERIFY(!w.checkStartNote().isEmpty());
    // Without automatic colouring the colour is the caller's.
    w.setAutoColor(false);
    w.setNoteColor(Qt::black);
    // A4 as highest note puts C5 out of range again, but black stays because nothing recolours it
    // now.
    w.setHighestNote(TPitch(TNoteNameClass::nnA, 4));
    QCOMPARE(shownColour(w), QColor(Qt::black));
}

void TestNotePicker::clefButton()
{
    TSelectNoteWidget w;
    w.setNote(customRange(C4, C6, C5), NotationClef::Alto);
    auto *button = w.findChild<QPushButton *>("btnClef");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Switch Clef"));
    // From alto the first click leads to bass, the next to treble.
    button->click();
    QCOMPARE(w.clef(), int(NotationClef::Bass));
    button->click();
    QCOMPARE(w.clef(), int(NotationClef::Treble));
    w.setAllowClefChange(false);
    // isHidden() reports an explicit hide, so it works although the window is not shown here.
    QVERIFY(button->isHidden());
    // Automatic colouring offers the switch only for a range that crosses middle C's octave.
    w.setAllowClefChange(true);
    w.setAutoColor(true);
    QVERIFY(button->isEnabled());
    w.setLowestNote(TPitch(TNoteNameClass::nnD, 5));
    QVERIFY(!button->isEnabled());
}

void TestNotePicker::startingPitch()
{
    TSelectStartingPitch box;
    QCOMPARE(box.title(), QStringLiteral("Starting Pitch"));
    QCOMPARE(box.value(), 0);
    box.setValue(2);
    QCOMPARE(box.value(), 2);
    // Goes through the property name, so the declared property is exercised as well as the setter.
    box.setProperty("showNote", false);
    QVERIFY(!box.showNote());
    // With the note choice switched off, value 1 is refused and 2 stays; once it is on again, 1 is
    // accepted.
    box.setValue(1);
    QCOMPARE(box.value(), 2);
    box.setShowNote(true);
    box.setValue(1);
    QCOMPARE(box.value(), 1);
    // A value with no matching choice is ignored and leaves the selection at 1.
    box.setValue(7);
    QCOMPARE(box.value(), 1);
    QCOMPARE(box.findChild<QRadioButton *>("note")->text(), QStringLiteral("Tonic Note"));
    box.show();
    saveScreenshot(&box, QStringLiteral("startingpitch"));
}

QTEST_MAIN(TestNotePicker)
#include "tst_notepicker.moc"
