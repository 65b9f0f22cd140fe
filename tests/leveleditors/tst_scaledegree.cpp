/*
 * Drives the scale-degree picker by mouse, setters and keyboard, and checks how a letter with an
 * accidental becomes a degree of a key and back. The picker stores letter and accidental; scaDeg
 * interprets them in the key it is given, and setScaDeg works the other way round. Clicks and
 * letter keys emit scaDegChanged, while setScaDeg stays silent. A degree of 0 means that nothing
 * is chosen.
 */
#include <QtTest>

#include <QShortcut>
#include <QToolButton>

#include "leveleditors/selectscaledegree.h"
#include "tests/leveleditors/shots.h"

namespace {
// Letters count from C = 1 to B = 7, not from A. letterButton, setDegree and degree all use these
// numbers.
enum Letter { C = 1, D, E, F, G, A, B };
}

// The scale-degree picker: its click protocol, its reading and showing of
// degrees in other keys, and its letter keys.
class TestScaleDegree : public QObject
{
    Q_OBJECT
private slots:
    void clickingALetter();
    void readingInOtherKeys_data();
    void readingInOtherKeys();
    void showingDegrees();
    void setters();
    void letterKeys();
};

void TestScaleDegree::clickingALetter()
{
    TSelectScaleDegree picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QCOMPARE(picker.degree(), 0);
    QCOMPARE(picker.accidental(), 0);
    QSignalSpy changed(&picker, &TSelectScaleDegree::scaDegChanged);
    QTest::mouseClick(picker.letterButton(E), Qt::LeftButton);
    // One click changes two things, the letter and the natural that goes with it, yet listeners
    // get a single signal.
    QCOMPARE(changed.count(), 1);
    QVERIFY(picker.letterButton(E)->isChecked());
    QVERIFY(picker.accidentalButton(0)->isChecked());
    // The letter is read relative to the key: in A minor (A, B, C, D, E) an E is degree 5,
    // unaltered.
    const TScaDeg inAMinor = picker.scaDeg(TKey(TTonalityClass::tonMinor, 0, true));
    QCOMPARE(inAMinor.scaleDegree, 5);
    QCOMPARE(inAMinor.accidental, 0);
    // the checked letter again clears letter and accidental
    QTest::mouseClick(picker.letterButton(E), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!picker.letterButton(E)->isChecked());
    QCOMPARE(picker.degree(), 0);
    for (int a = -1; a <= 1; ++a)
        QVERIFY(!picker.accidentalButton(a)->isChecked());
    QCOMPARE(picker.scaDeg(TKey()).scaleDegree, 0);
    // an accidental chosen earlier stays when the letter changes
    QTest::mouseClick(picker.letterButton(F), Qt::LeftButton);
    QTest::mouseClick(picker.accidentalButton(1), Qt::LeftButton);
    // Two signals from before, one for the letter F and one for the sharp.
    QCOMPARE(changed.count(), 4);
    QTest::mouseClick(picker.letterButton(G), Qt::LeftButton);
    QCOMPARE(picker.accidental(), 1);
    QCOMPARE(picker.degree(), int(G));
    QVERIFY(leftoverText(&picker).isEmpty());
    QVERIFY(!picker.accidentalButton(-1)->icon().isNull());
    QVERIFY(saveShot(&picker, QStringLiteral("scale_degree")));
}

// The alteration is relative to the key signature, not to the natural letter. D major already has
// F sharp, so F sharp is degree 3 with 0 and a plain F is degree 3 with -1. Tonality 1 is major
// and 2 is minor.
void TestScaleDegree::readingInOtherKeys_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("accidental");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("accidentals");
    QTest::addColumn<bool>("sharps");
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("alteration");
    QTest::newRow("F sharp in D major") << int(F) << 1 << 1 << 2 << true << 3 << 0;
    QTest::newRow("F in D major") << int(F) << 0 << 1 << 2 << true << 3 << -1;
    QTest::newRow("B flat in F major") << int(B) << -1 << 1 << 1 << false << 4 << 0;
    QTest::newRow("E in A minor") << int(E) << 0 << 2 << 0 << true << 5 << 0;
    QTest::newRow("C sharp in C major") << int(C) << 1 << 1 << 0 << true << 1 << 1;
}

void TestScaleDegree::readingInOtherKeys()
{
    QFETCH(int, letter);
    QFETCH(int, accidental);
    QFETCH(int, tonality);
    QFETCH(int, accidentals);
    QFETCH(bool, sharps);
    QFETCH(int, degree);
    QFETCH(int, alteration);
    TSelectScaleDegree picker;
    picker.setDegree(letter);
    picker.setAccidental(accidental);
    const TScaDeg d = picker.scaDeg(TKey(tonality, accidentals, sharps));
    QCOMPARE(d.scaleDegree, degree);
    QCOMPARE(d.accidental, alteration);
}

void TestScaleDegree::showingDegrees()
{
    TSelectScaleDegree picker;
    QSignalSpy changed(&picker, &TSelectScaleDegree::scaDegChanged);
    // Three flats in major is E flat, so its first degree shows as letter E with the flat button.
    picker.setScaDeg(TKey(TTonalityClass::tonMajor, 3, false), TScaDeg(1, 0));
    QCOMPARE(picker.degree(), int(E));
    QCOMPARE(picker.accidental(), -1);
    // a raised fourth of B major is E sharp
    picker.setScaDeg(TKey(TTonalityClass::tonMajor, 5, true), TScaDeg(4, 1));
    QCOMPARE(picker.degree(), int(E));
    QCOMPARE(picker.accidental(), 1);
    picker.setScaDeg(TKey(), TScaDeg(0, 0));
    QCOMPARE(picker.degree(), 0);
    // Three calls of setScaDeg and no signal: a program can fill the picker without triggering its
    // own change handler.
    QCOMPARE(changed.count(), 0);
}

void TestScaleDegree::setters()
{
    TSelectScaleDegree picker;
    picker.setAccidental(1);   // no letter: nothing
    QCOMPARE(picker.accidental(), 0);
    QVERIFY(!picker.accidentalButton(1)->isChecked());
    // Choosing a letter while no accidental is set checks the natural, so a letter always comes
    // with an accidental.
    picker.setDegree(D);
    QCOMPARE(picker.accidental(), 0);
    QVERIFY(picker.accidentalButton(0)->isChecked());
    picker.setAccidental(5);   // no such button: natural
    QVERIFY(picker.accidentalButton(0)->isChecked());
    // An unknown letter clears the choice, and the accidental is unchecked along with it.
    picker.setDegree(-1);
    QCOMPARE(picker.degree(), 0);
    QVERIFY(!picker.accidentalButton(0)->isChecked());
    picker.setDegree(B);
    picker.reset();
    QCOMPARE(picker.degree(), 0);
    QCOMPARE(picker.title(), QStringLiteral("Tonic Note"));
    picker.setTitle(QStringLiteral("Inversions / Slash Chords"));
    QCOMPARE(picker.property("title").toString(), QStringLiteral("Inversions / Slash Chords"));
}

void TestScaleDegree::letterKeys()
{
    QWidget window;
    auto *picker = new TSelectScaleDegree(&window);
    window.show();
    window.activateWindow();
    // Keys are sent to the window, not to the picker inside it. The window must be active first,
    // because Qt shortcuts act only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(picker, &TSelectScaleDegree::scaDegChanged);
    // Letter keys are off until setUseLetterKeys(true), so this press must change nothing and send
    // nothing.
    QTest::keyClick(&window, Qt::Key_G);
    QCOMPARE(picker->degree(), 0);
    QCOMPARE(changed.count(), 0);
    picker->setUseLetterKeys(true);
    QTest::keyClick(&window, Qt::Key_G);
    QCOMPARE(picker->degree(), int(G));
    QCOMPARE(picker->accidental(), 0);
    QCOMPARE(changed.count(), 1);
    // The same key again behaves like a click on the checked letter: the choice is cleared and a
    // second signal is sent.
    QTest::keyClick(&window, Qt::Key_G);
    QCOMPARE(picker->degree(), 0);
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(TestScaleDegree)
#include "tst_scaledegree.moc"
