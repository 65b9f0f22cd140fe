/*
 * Checks the free functions that convert notation values to ticks, staff positions, words, zoom
 * steps and stems, and back again. Tables of rows cover the normal values together with the edges:
 * unknown codes, values out of range and text in the wrong case. Several cases preset their
 * outputs to -1, so that a refused conversion can be seen to leave them alone. No font, canvas or
 * score is needed, and so the tests run without an application object.
 */
#include "notation/notationdefs.h"

#include <QtTest>

class TestDefinitions : public QObject {
    Q_OBJECT
private slots:
    void durationTicks_data();
    void durationTicks();
    void durationFromTicks_data();
    void durationFromTicks();
    void middleC_data();
    void middleC();
    void noteFromLinePosition_data();
    void noteFromLinePosition();
    void accidentalState();
    void keyCounts();
    void textStyles();
    void playModes();
    void mouseModes();
    void outOfRangeWords();
    void zoomSteps_data();
    void zoomSteps();
    void stems_data();
    void stems();
    void clefTableOutOfRange();
};

void TestDefinitions::durationTicks_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("ticks");
    // A whole note is 9600 ticks here, and code 5 stands for the double of it.
    QTest::newRow("breve") << 5 << 0 << 19200;
    // Each dot adds half of what was added before: 2400 + 1200 + 600 = 4200.
    QTest::newRow("double-dotted quarter") << 4 << 2 << 4200;
    // The sum 300 + 150 + 75 + 37.5 is 562.5, and the fraction is dropped.
    QTest::newRow("triple-dotted 32nd") << 32 << 3 << 562;
    QTest::newRow("no value with dots") << 0 << 2 << 0;
    QTest::newRow("dotted eighth") << 8 << 1 << 1800;
    QTest::newRow("code outside the set") << 3 << 0 << 0;
    QTest::newRow("negative code") << -4 << 1 << 0;
    QTest::newRow("dots above 3 count as 3") << 4 << 7 << 4500;
}

void TestDefinitions::durationTicks()
{
    QFETCH(int, value);
    QFETCH(int, dots);
    QFETCH(int, ticks);
    // The leading colons are needed because the test slot has the same name and would hide the
    // free function.
    QCOMPARE(::durationTicks(value, dots, 9600), ticks);
}

void TestDefinitions::durationFromTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dots");
    // Splits 3600 into 2400 + 1200, a quarter with one dot.
    QTest::newRow("dotted quarter") << 3600 << true << 4 << 1;
    QTest::newRow("double-dotted quarter") << 4200 << true << 4 << 2;
    QTest::newRow("dotted breve") << 28800 << true << 5 << 1;
    QTest::newRow("dotted sixteenth") << 900 << true << 16 << 1;
    QTest::newRow("thirty-second") << 300 << true << 32 << 0;
    QTest::newRow("shorter than 32nd") << 299 << false << -1 << -1;
    // A 32nd takes no dot, so 300 + 150 is refused although 300 alone is accepted. A 16th takes
    // one dot but not two: 900 passes, 1050 does not.
    QTest::newRow("dotted 32nd") << 450 << false << -1 << -1;
    QTest::newRow("double-dotted 16th") << 1050 << false << -1 << -1;
    QTest::newRow("two breves") << 38400 << false << -1 << -1;
}

void TestDefinitions::durationFromTicks()
{
    QFETCH(int, ticks);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(int, dots);
    // The rows that fail expect -1 for both, which shows that the function leaves its outputs
    // untouched.
    int v = -1, d = -1;
    QCOMPARE(::durationFromTicks(ticks, v, d), ok);
    QCOMPARE(v, value);
    QCOMPARE(d, dots);
}

void TestDefinitions::middleC_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("position");
    // Positions count from the middle line, five units to a step and positive downwards. Middle C
    // in the treble clef is six steps below, hence 30, and in the alto clef it lies on the line
    // itself.
    QTest::newRow("treble") << int(NotationClef::Treble) << 30;
    QTest::newRow("bass") << int(NotationClef::Bass) << -30;
    QTest::newRow("alto") << int(NotationClef::Alto) << 0;
    QTest::newRow("tenor") << int(NotationClef::Tenor) << -10;
    QTest::newRow("none as treble") << int(NotationClef::None) << 30;
    QTest::newRow("unknown code as treble") << 17 << 30;
}

void TestDefinitions::middleC()
{
    QFETCH(int, clef);
    QFETCH(int, position);
    QCOMPARE(linePosition(2, 5, false, clef, 0), position);
    // Alterations do not move a note; a missing note sits on the middle line.
    QCOMPARE(linePosition(3, 5, false, clef, 0), position);
    QCOMPARE(linePosition(NOTATION_NO_NOTE, 5, false, clef, 0), 0);
}

void TestDefinitions::noteFromLinePosition_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("octave");
    // Offsets are positive upwards here, the opposite of linePosition, so middle C in the treble
    // clef is -30.
    QTest::newRow("middle C") << -30 << 0 << 2 << 5;
    // The offset snaps to the nearest step: -28 is 2 from -30 and 3 from -25, so it stays C, while
    // -27 is nearer to -25 and becomes D.
    QTest::newRow("2 above snaps down") << -28 << 0 << 2 << 5;
    QTest::newRow("2 below snaps up") << -32 << 0 << 2 << 5;
    QTest::newRow("3 above is D") << -27 << 0 << 7 << 5;
    // The octave number changes between B and C, so one step down from C in octave 5 is B in
    // octave 4.
    QTest::newRow("B below middle C") << -35 << 0 << 32 << 4;
    QTest::newRow("bass middle C") << 30 << 1 << 2 << 5;
    // Offsets far off the staff are held at the ends: B in octave 9 and C in octave 1.
    QTest::newRow("very high") << 5000 << 0 << 32 << 9;
    QTest::newRow("very low") << -5000 << 0 << 2 << 1;
}

void TestDefinitions::noteFromLinePosition()
{
    QFETCH(int, offset);
    QFETCH(int, clef);
    QFETCH(int, name);
    QFETCH(int, octave);
    int n = -1, o = -1;
    ::noteFromLinePosition(offset, clef, n, o);
    QCOMPARE(n, name);
    QCOMPARE(o, octave);
}

void TestDefinitions::accidentalState()
{
    TNotationAccidentalState state;
    // A marker in octave 0, which the reset must not touch; it writes octaves 1 to 9.
    state.at(0, 0) = 99;
    // Two sharps raise F and C, letters 3 and 0 counted from C. The state is 3 for sharp, 2 for
    // natural and 1 for flat.
    resetAccidentalState(state, 0, 2);
    for (int octave = 1; octave <= 9; ++octave)
        for (int letter = 0; letter < 7; ++letter)
            QCOMPARE(state.at(octave, letter), (letter == 0 || letter == 3) ? 3 : 2);
    QCOMPARE(state.at(0, 0), 99);

    resetAccidentalState(state, 1, 3); // B, E, A flat
    QCOMPARE(state.at(4, 6), 1);
    QCOMPARE(state.at(4, 2), 1);
    QCOMPARE(state.at(4, 5), 1);
    QCOMPARE(state.at(4, 1), 2);

    // Kind 2 means no signature, so the count of 7 is ignored and every letter is natural.
    resetAccidentalState(state, 2, 7);
    for (int letter = 0; letter < 7; ++letter)
        QCOMPARE(state.at(5, letter), 2);
}

void TestDefinitions::keyCounts()
{
    int count = -1, kind = -1;
    // The sign carries the kind: negative is flats, kind 1, and zero is kind 2. Kind 0 is sharps.
    QVERIFY(keyCountAndKind(-3, count, kind));
    QCOMPARE(count, 3);
    QCOMPARE(kind, 1);
    QVERIFY(keyCountAndKind(0, count, kind));
    QCOMPARE(kind, 2);
    // Reset so that the refused count of 8 can be seen to leave both values as they were.
    count = kind = -1;
    QVERIFY(!keyCountAndKind(8, count, kind));
    QCOMPARE(count, -1);
    QCOMPARE(kind, -1);
    QCOMPARE(signedKeyCount(3, 1), -3);
    // More than seven accidentals is no key, and the way back answers 0 for it.
    QCOMPARE(signedKeyCount(8, 0), 0);
    TNotationKey key = makeKey(4, 0);
    splitKey(key, count, kind);
    QCOMPARE(count, 4);
    QCOMPARE(kind, 0);
}

void TestDefinitions::textStyles()
{
    int style = -1;
    // User styles start at 100, so USER12 becomes 112. The prefix needs a number after it, and
    // fixed names must match in upper and lower case.
    QVERIFY(textStyleFromText(QStringLiteral("USER12"), style));
    QCOMPARE(style, 112);
    style = -1;
    QVERIFY(!textStyleFromText(QStringLiteral("USERx"), style));
    QVERIFY(!textStyleFromText(QStringLiteral("USER"), style));
    QCOMPARE(style, -1);
    QCOMPARE(textStyleText(100), QStringLiteral("USER0"));
    QVERIFY(textStyleFromText(QStringLiteral("TupletStem"), style));
    QCOMPARE(style, 6);
    QVERIFY(!textStyleFromText(QStringLiteral("tupletstem"), style));
}

void TestDefinitions::playModes()
{
    int mode = -1;
    // Words are flags that add up, 4 for Bar and 64 for Note, and the extra blank between them
    // does no harm. Written back, they are joined by a single blank.
    QVERIFY(playModeFromText(QStringLiteral("Bar  Note"), mode));
    QCOMPARE(mode, 68);
    QVERIFY(playModeFromText(QString(), mode));
    QCOMPARE(mode, 0);
    // An unknown word makes the result false, but the words that were understood are kept, so mode
    // becomes 4.
    QVERIFY(!playModeFromText(QStringLiteral("Bar Tune"), mode));
    QCOMPARE(mode, 4);
    QCOMPARE(playModeText(68), QStringLiteral("Bar Note"));
    QCOMPARE(playModeText(0), QString());
}

void TestDefinitions::mouseModes()
{
    int mode = -1;
    QVERIFY(mouseModeFromText(QStringLiteral("JazzChordEdit"), mode));
    QCOMPARE(mode, 15);
    QVERIFY(mouseModeFromText(QStringLiteral("FiguredEdit"), mode));
    QCOMPARE(mode, 14);
    // Empty text is a valid way to say mode 0, unlike an unknown word, which is refused.
    QVERIFY(mouseModeFromText(QString(), mode));
    QCOMPARE(mode, 0);
    QVERIFY(!mouseModeFromText(QStringLiteral("Dancing"), mode));
    QCOMPARE(mode, 0);
    QCOMPARE(mouseModeText(18), QStringLiteral("DrillSelectAnswerPart"));
}

void TestDefinitions::outOfRangeWords()
{
    // Codes outside a table give empty text, on either side of its range.
    QCOMPARE(accidentalText(6), QString());
    QCOMPARE(clefText(-1), QString());
    QCOMPARE(barLineTypeText(5), QString());
    QCOMPARE(stemDirectionText(3), QString());
    QCOMPARE(mouseModeText(19), QString());
    QCOMPARE(textStyleText(7), QString());
    QCOMPARE(clefText(5), QStringLiteral("Percussion"));
    int v = -1;
    QVERIFY(!clefFromText(QStringLiteral("treble"), v));
    QCOMPARE(v, -1);
}

void TestDefinitions::zoomSteps_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("next 100") << true << 100 << 110;
    // Steps stop at the ends of the list: 310 is the largest and 32 the smallest, even when the
    // starting zoom lies beyond them.
    QTest::newRow("next past the top") << true << 400 << 310;
    QTest::newRow("next between steps") << true << 105 << 110;
    QTest::newRow("previous 100") << false << 100 << 88;
    QTest::newRow("previous below the bottom") << false << 20 << 32;
}

void TestDefinitions::zoomSteps()
{
    QFETCH(bool, next);
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(next ? nextZoom(from) : previousZoom(from), to);
}

void TestDefinitions::stems_data()
{
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("length");
    // Requested 0 leaves the side to the position. A note 40 below the middle line gets a stem of
    // 40, just long enough to reach that line; inside the staff the length is 34.
    QTest::newRow("low note") << QVector<int>{40} << 0 << false << 4 << int(nsdUp) << 40;
    QTest::newRow("high note") << QVector<int>{-50} << 0 << false << 4 << int(nsdDown) << 50;
    QTest::newRow("in the staff") << QVector<int>{10} << 0 << false << 4 << int(nsdUp) << 34;
    QTest::newRow("forced eighth") << QVector<int>{10} << int(nsdUp) << true << 8 << int(nsdUp) << 34;
    // A forced quarter gets a short stem of 24, whereas the forced eighth above keeps 34.
    QTest::newRow("forced quarter") << QVector<int>{10} << int(nsdUp) << true << 4 << int(nsdUp) << 24;
    // A stem pointing away from the middle line is shortened more the farther out the note is: 31
    // at one step and 24 at three.
    QTest::newRow("against, 3 steps") << QVector<int>{-15} << int(nsdUp) << false << 4 << int(nsdUp) << 24;
    QTest::newRow("against, 1 step") << QVector<int>{-5} << int(nsdUp) << false << 4 << int(nsdUp) << 31;
}

void TestDefinitions::stems()
{
    QFETCH(QVector<int>, positions);
    QFETCH(int, requested);
    QFETCH(bool, force);
    QFETCH(int, value);
    QFETCH(int, direction);
    QFETCH(int, length);
    // Collects the positions of all notes on one stem, since the length depends on their outermost
    // ones.
    TNotationRange range;
    for (int p : positions)
        range.add(p);
    int len = 0, dir = 0;
    stemLength(len, dir, requested, range, force, value, false);
    QCOMPARE(dir, direction);
    QCOMPARE(len, length);
}

void TestDefinitions::clefTableOutOfRange()
{
    // A clef code outside the table gets an entry of zeros, so callers can read it without
    // checking the code first.
    QCOMPARE(clefInfo(9).glyphSlot, 0);
    QCOMPARE(clefInfo(-1).sharps[0], 0);
    // The third sharp in the treble clef stands five steps above the middle line, 5 x -5 = -25.
    QCOMPARE(clefInfo(0).sharps[2], -25);
}

QTEST_APPLESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
