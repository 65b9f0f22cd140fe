/*
 * Tests the play string parser and printer as a pair, from fixed tables and from random token
 * sequences. Parsed lists are reduced to text by describe() and compared with a column of expected
 * text, while spelling, velocity, channel and tuplet ratios are checked on the fields. The
 * printing tests also feed the printed string back into the parser, which must give an equal list.
 * Parser limits matter here: codes out of range are dropped without harming the notes around them.
 */
#include <QtTest>

#include "theory/playnote.h"

using N = TNoteNameClass;

namespace {
// Compact description: name/number, octave, duration, dots, tuplet position.
QString describe(const TMidiPlayNoteList &list)
{
    // Pitch appears just as a number, so two spellings of one key look alike; names and octaves
    // are tested in spellingAndVelocity().
    QStringList parts;
    for (const TMidiPlayNote &n : list) {
        QString p = n.callBack ? QStringLiteral("Z")
                    : n.rest   ? QStringLiteral("R")
                               : QString::number(n.noteNum);
        // This QString constructor repeats the dot n.dotted times, so a double dotted quarter ends
        // in "4..".
        p += QLatin1Char('/') + QString::number(n.duration) + QString(n.dotted, QLatin1Char('.'));
        if (n.tied)
            p += QLatin1Char('_');
        if (n.tupletPosition != TDuration::npNone)
            p += QStringLiteral("t%1").arg(int(n.tupletPosition));
        parts.append(p);
    }
    return parts.join(QLatin1Char(' '));
}
} // namespace

// The slots are defined inside the class, with each _data table directly before the test that
// reads it.
class TestPlayStrings : public QObject
{
    Q_OBJECT
private slots:
    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("notes");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("rest") << "R" << "R/4";
        QTest::newRow("arpeggio") << "O5L4CEG" << "60/4 64/4 67/4";
        QTest::newRow("lower case and blanks") << "c e g" << "60/4 64/4 67/4";
        QTest::newRow("dots and ties") << "O4L8C#.D_D" << "49/8. 50/8_ 50/8";
        QTest::newRow("block chord") << "L0CEL4G" << "60/0 64/0 67/4";
        // = and * lower and raise by two semitones, - and # by one, so the five Cs run from 58 to
        // 62 around 60.
        QTest::newRow("accidentals") << "C=C-CC#C*" << "58/4 59/4 60/4 61/4 62/4";
        // Steps last until the next change: B is 71 in octave 5, C is 72 in octave 6, and two
        // steps down give 48 in octave 4.
        QTest::newRow("octave steps") << "B>C<<C" << "71/4 72/4 48/4";
        QTest::newRow("by number") << "N61E" << "61/4 64/4";
        QTest::newRow("marker") << "CZD" << "60/4 Z/0 62/4";
        QTest::newRow("breve") << "L5C" << "60/5";
        QTest::newRow("quarter triplet") << "L6CDE" << "60/4t2 62/4t3 64/4t4";
        QTest::newRow("open triplet closes") << "L6CD" << "60/4t2 62/4t4";
        QTest::newRow("single triplet note") << "L6C" << "60/4t1";
        QTest::newRow("triplet then plain") << "L6CDEL4F" << "60/4t2 62/4t3 64/4t4 65/4";
        QTest::newRow("zero tuplet base") << "T0:3:2CD" << "60/4 62/4";
        // Digits count only after a letter that takes a number; on their own they are skipped.
        QTest::newRow("junk") << "?!12" << "";
        // a short tuplet code is ignored as a whole and eats nothing after it
        QTest::newRow("tuplet base alone") << "T8CDE" << "60/4 62/4 64/4";
        QTest::newRow("tuplet without right") << "T8:3CDE" << "60/4 62/4 64/4";
        // Dropping the incomplete code must leave the text after the blank intact, so O4 still
        // applies and C is 48.
        QTest::newRow("tuplet before blank") << "T120 O4L4CDEFG" << "48/4 50/4 52/4 53/4 55/4";
        QTest::newRow("tuplet of odd base") << "T3:3:2CD" << "60/4 62/4";
        // T0 closes the open group, leaving C as a lone triplet note with position 1. D is then a
        // plain quarter, since L6 had set the running length to 4.
        QTest::newRow("tuplet ended by T0") << "L6CT0D" << "60/4t1 62/4";
        // numbers beyond music are refused, not overflowed
        QTest::newRow("huge tuplet number") << "T1:1:99999999C" << "60/4";
        QTest::newRow("huge octave") << "O999999999C" << "60/4";
        // A step past either end of the range 0 to 10 has no effect, so the second C repeats the
        // first.
        QTest::newRow("octave 10 is the top") << "O10C>C" << "120/4 120/4";
        QTest::newRow("octave 0 is the bottom") << "O0C<C" << "0/4 0/4";
        // 127 is the highest MIDI note. N128 is discarded rather than clamped, otherwise two notes
        // would come out.
        QTest::newRow("note number beyond MIDI") << "N128N127" << "127/4";
    }
    void parsing()
    {
        QFETCH(QString, text);
        TMidiPlayNoteList list;
        list.setFromPlayString(text, false);
        // QTEST fetches the named column itself, so "notes" needs no QFETCH.
        QTEST(describe(list), "notes");
    }

    // L12 is shorthand for T8:3:2, so both must fill in the same base and ratio, not merely sound
    // the same length.
    void tupletFieldsAndLengths()
    {
        TMidiPlayNoteList a, b;
        a.setFromPlayString(QStringLiteral("T8:3:2CDE"), false);
        b.setFromPlayString(QStringLiteral("L12CDE"), false);
        QCOMPARE(describe(a), describe(b));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(a.at(i).tupletBase, 8);
            QCOMPARE(a.at(i).tupletLeft, 3);
            QCOMPARE(a.at(i).tupletRight, 2);
            QCOMPARE(b.at(i).tupletBase, 8);
        }
        TMidiPlayNoteList q;
        q.setFromPlayString(QStringLiteral("L6CDE"), false);
        double sum = 0;
        for (const TMidiPlayNote &n : q)
            sum += n.realLength();
        // A quarter of 256 ticks times 2/3 is 170.67, and the three together fill a half note of
        // 512.
        QVERIFY(qAbs(q.first().realLength() - 512.0 / 3) < 1e-9);
        QVERIFY(qAbs(sum - 512) < 1e-9);
        TMidiPlayNoteList breve;
        breve.setFromPlayString(QStringLiteral("L5C"), false);
        QCOMPARE(breve.first().lengthTicks(), 2048);
    }

    void spellingAndVelocity()
    {
        TMidiPlayNoteList list;
        list.setFromPlayString(QStringLiteral("N61"), false);
        QCOMPARE(list.first().noteName, N::nnDfl);
        QCOMPARE(list.first().octave, 5);
        // The true flag turns 61 into C sharp where the line above gave D flat; the plain C that
        // follows is in octave 5.
        list.setFromPlayString(QStringLiteral("N61C"), true);
        QCOMPARE(list.first().noteName, N::nnCsh);
        QCOMPARE(list.at(1).octave, 5);
        list.setFromPlayString(QStringLiteral("^CD"), false);
        QCOMPARE(list.at(0).velocity, 91);
        QCOMPARE(list.at(1).velocity, 80);
        list.setFromPlayString(QStringLiteral("X3CR"), false);
        QCOMPARE(list.at(0).channel, 3);
        QCOMPARE(list.at(1).noteNum, 0);
        // A rest has no name as well as number 0, so code that looks up a name must test for rests
        // first.
        QCOMPARE(list.at(1).noteName, N::nnNone);
        // Appending keeps what the list held.
        list.appendPlayString(QStringLiteral("E"), false);
        QCOMPARE(list.size(), 3);
    }

    // The printer writes channel, then length or tuplet, then octave, and repeats a code only when
    // its value changes. The plain form leaves out channels and lengths but keeps tuplets,
    // octaves, ties, dots and accents.
    void printing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("plain");
        QTest::newRow("arpeggio") << "O5L4CEG" << "X1L4O5CEG" << "O5CEG";
        // Relative steps come out as absolute octaves: >D after O4 prints as O5D.
        QTest::newRow("lengths and octaves") << "O4L8C#.D_L2>D" << "X1L8O4C#.D_L2O5D" << "O4C#.D_O5D";
        QTest::newRow("rest and channel") << "X2CRX1D" << "X2L4O5CRX1D" << "O5CRD";
        QTest::newRow("triplet") << "L6CDE" << "X1T4:3:2O5CDE" << "T4:3:2O5CDE";
        QTest::newRow("marker") << "CZD" << "X1L4O5CZD" << "O5CZD";
        QTest::newRow("accent") << "^CD" << "X1L4O5^CD" << "O5^CD";
        QTest::newRow("lone triplet note") << "L6A" << "X1T4:3:2O5A" << "T4:3:2O5A";
        // The reader would take E as the third triplet note, so T0 is printed to end the group
        // early. A full group, as in the next row, ends by itself, and F needs no L4 because the
        // tuplet base already set that length.
        QTest::newRow("unfinished triplet") << "L6CDT0L4E" << "X1T4:3:2O5CDT0E" << "T4:3:2O5CDT0E";
        QTest::newRow("triplet complete") << "L6CDEL4F" << "X1T4:3:2O5CDEF" << "T4:3:2O5CDEF";
    }
    void printing()
    {
        QFETCH(QString, text);
        TMidiPlayNoteList list;
        list.setFromPlayString(text, false);
        QTEST(list.toPlayString(), "full");
        QTEST(list.toPlayStringPlain(), "plain");
        TMidiPlayNoteList again;
        again.setFromPlayString(list.toPlayString(), false);
        QCOMPARE(describe(again), describe(list));
    }

    // Any list the parser makes prints to a string that parses back to it.
    void printedStringsParseBack()
    {
        // The mix includes limits such as N0, N127 and O10, the odd length L3, and ties, dots and
        // accents that may land where no note precedes or follows.
        static const char *const tokens[] = {
            "C", "D#", "E-", "F*", "G=", "A", "B", "R", "N61", "N0", "N127", "O3", "O0", "O10", "<", ">", "L1",
            "L2", "L4", "L8", "L16", "L32", "L5", "L0", "L3", "L6", "L12", "T8:3:2", "T4:5:4", "T16:7:4",
            "T2:3:2", "T0", "^", "Z", ".", "_", "X2", "X10", " "};
        const int count = int(sizeof(tokens) / sizeof(tokens[0]));
        // A fixed seed repeats the same 3000 strings on each run, so a failure can be reproduced.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 3000; ++round) {
            QString text;
            // The upper bound is exclusive, giving 1 to 23 tokens.
            const int length = random.bounded(1, 24);
            for (int k = 0; k < length; ++k)
                text += QLatin1String(tokens[random.bounded(count)]);
            TMidiPlayNoteList list;
            list.setFromPlayString(text, random.bounded(2) == 1);
            const QString printed = list.toPlayString();
            TMidiPlayNoteList again;
            again.setFromPlayString(printed, false);
            // Sizes must match before the loop below, since QVERIFY2 leaves the function on
            // failure and at(i) on a shorter list would run past its end.
            QVERIFY2(again.size() == list.size(), qPrintable(text + QLatin1String(" -> ") + printed));
            for (int i = 0; i < list.size(); ++i) {
                const TMidiPlayNote &a = list.at(i);
                const TMidiPlayNote &b = again.at(i);
                // Ties are compared on notes and markers but not on rests, where a tie need not
                // survive printing. Names are not compared either, because the source list may
                // have been read with the other spelling flag.
                const bool same = a.callBack == b.callBack && a.rest == b.rest && a.noteNum == b.noteNum
                                  && a.duration == b.duration && a.dotted == b.dotted && a.velocity == b.velocity
                                  && a.channel == b.channel && a.tupletBase == b.tupletBase
                                  && a.tupletLeft == b.tupletLeft && a.tupletRight == b.tupletRight
                                  && a.tupletPosition == b.tupletPosition && (a.rest || a.tied == b.tied)
                                  && qAbs(a.realLength() - b.realLength()) < 1e-9;
                // Text and printed string are filled in by one arg() call, and the remaining
                // places by the calls chained after it.
                QVERIFY2(same, qPrintable(QStringLiteral("%1 -> %2 at %3: %4 / %5")
                                              .arg(text, printed).arg(i).arg(describe(list), describe(again))));
            }
        }
    }

    void building()
    {
        TMidiPlayNoteList list;
        // B sharp in octave 4 is 59 + 1 = 60, so printing by number gives N60 with the dot after
        // it, and no octave code is needed.
        list.appendNote(TPitch(N::nnBsh, 4), 2, 1);
        QCOMPARE(list.first().noteNum, 60);
        QCOMPARE(list.first().dotted, 1);
        QCOMPARE(list.toPlayString(true), QStringLiteral("X1L2N60."));
        list.appendPlayString(QStringLiteral("L0C"), false);
        // A duration of 0 marks a chord note that shares its start with the next one. Changing it
        // would break the chord apart, so the half note becomes 8 while the appended C stays 0.
        list.setNonZeroDurations(8);
        QCOMPARE(list.at(0).duration, 8);
        QCOMPARE(list.at(1).duration, 0);
        TMidiPlayNote n;
        // An empty pitch turns the note into a rest, and reading the pitch back gives the empty
        // one again.
        n.setPitch(TPitch());
        QVERIFY(n.rest);
        QCOMPARE(n.pitch(), TPitch());
    }
};

// The include that follows brings in the moc code for the class above, which the test runner needs
// to find its slots.
QTEST_GUILESS_MAIN(TestPlayStrings)
#include "tst_playstrings.moc"
