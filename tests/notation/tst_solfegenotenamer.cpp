/*
 * Checks the syllables a note namer gives for a note, their translation, and the labels that a
 * part's layout puts below its measures. A table of cases runs through options of style 0 and
 * style 1, and each case reads the namer through both of its lookups. The namer has to be rebuilt
 * before it answers. In the last test the part does this itself, as layoutMeasures() takes the
 * names from the namer set on the part.
 */
#include "notation/solfegenotenamer.h"
#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "tests/notation/timesigfixture.h"
#include "tests/support/testtranslator.h"

#include <QtTest>

using N = TNoteNameClass;

class TestSolfegeNoteNamer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the first test. The font and the time signatures are
        // shared by the tests that follow, and laying out a part depends on them.
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void syllables_data();
    void syllables();
    void namesReadTranslated();
    void namesUnderThePart();
};

void TestSolfegeNoteNamer::syllables_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<int>("name");
    QTest::addColumn<QString>("syllable");
    // Style 0 ignores the key: the letter picks the syllable and each accidental adds one sign, so
    // F double sharp is "Fa" with "##".
    QTest::newRow("fixed C") << 0 << int(N::nnC) << int(N::nnC) << "Do";
    QTest::newRow("fixed C sharp") << 0 << int(N::nnC) << int(N::nnCsh) << "Do#";
    QTest::newRow("fixed D flat") << 0 << int(N::nnC) << int(N::nnDfl) << "Reb";
    QTest::newRow("fixed C flat") << 0 << int(N::nnC) << int(N::nnCfl) << "Dob";
    QTest::newRow("fixed E sharp") << 0 << int(N::nnC) << int(N::nnEsh) << "Mi#";
    QTest::newRow("fixed B sharp") << 0 << int(N::nnC) << int(N::nnBsh) << "Si#";
    QTest::newRow("fixed F flat") << 0 << int(N::nnC) << int(N::nnFfl) << "Fab";
    QTest::newRow("fixed F double sharp") << 0 << int(N::nnC) << int(N::nnFshsh) << "Fa##";
    QTest::newRow("fixed B double flat") << 0 << int(N::nnC) << int(N::nnBflfl) << "Sibb";
    // Style 1 counts from the tonic. In G, F sharp is the seventh degree, "ti", and F natural a
    // semitone lower has its own syllable, "te", not "tib".
    QTest::newRow("movable G") << 1 << int(N::nnG) << int(N::nnG) << "do";
    QTest::newRow("movable F sharp in G") << 1 << int(N::nnG) << int(N::nnFsh) << "ti";
    QTest::newRow("movable F in G") << 1 << int(N::nnG) << int(N::nnF) << "te";
    QTest::newRow("movable E sharp in C, no syllable of its own") << 1 << int(N::nnC) << int(N::nnEsh) << "mi#";
    QTest::newRow("movable F double sharp in G") << 1 << int(N::nnG) << int(N::nnFshsh) << "ti#";
    QTest::newRow("movable C flat in C") << 1 << int(N::nnC) << int(N::nnCfl) << "dob";
    // A missing note and a number below the valid names both have to give an empty string.
    QTest::newRow("no note") << 0 << int(N::nnC) << int(N::nnNone) << "";
    QTest::newRow("out of range") << 0 << int(N::nnC) << -1 << "";
}

void TestSolfegeNoteNamer::syllables()
{
    QFETCH(int, style);
    QFETCH(int, tonic);
    QFETCH(int, name);
    TSolfegeOptions options;
    options.style = style;
    options.tonic = TNoteName(tonic);
    TSolfegeNoteNamer namer(options);
    // Before the rebuild the namer has nothing to show, and even C gives an empty string.
    QVERIFY(!namer.showsNames());
    // Notes are worked out by the rebuild the part runs before its layout.
    QCOMPARE(namer.degreeOfSyllable(int(N::nnC)), QString());
    namer.rebuild();
    QTEST(namer.degreeOfSyllable(name), "syllable");
    // The second argument must not change the syllable, so both lookups share one expected column.
    QTEST(namer.noteName(name, 7), "syllable");
}

// The names drawn under the notes read in the program's language; a
// school's own syllable as typed.
void TestSolfegeNoteNamer::namesReadTranslated()
{
    TTestTranslator translator;
    // "Reb" has an entry as a whole and is taken as such. F double sharp has none, so it is put
    // together from "Fa" and two signs: "FA♯♯".
    translator.add("g_drill_solfege.base1", "Reb", QStringLiteral("Ré♭"));
    translator.add("g_drill_solfege.base1", "Fa", QStringLiteral("FA"));
    translator.add("TSolfegeOptions", "#", QStringLiteral("♯"));
    TSolfegeOptions options;
    // The middle index counts letters from C as 0, so 4 is G.
    options.syllables[0][4][0] = QStringLiteral("So");
    TSolfegeNoteNamer namer(options);
    namer.rebuild();
    QCOMPARE(namer.noteName(int(N::nnDfl), 5), QStringLiteral("Ré♭"));
    QCOMPARE(namer.noteName(int(N::nnFshsh), 5), QStringLiteral("FA♯♯"));
    QCOMPARE(namer.noteName(int(N::nnG), 5), QStringLiteral("So"));
    // Translation happens on the way out: the options still hold the plain "Reb".
    QCOMPARE(namer.options.syllableOfNote(N::nnDfl), QStringLiteral("Reb"));
}

void TestSolfegeNoteNamer::namesUnderThePart()
{
    // Declared first and so destroyed last, after both parts that point to the namer.
    QObject page;
    TSolfegeOptions options;
    options.rebuild();
    TSolfegeNoteNamer &namer = *ownedSolfegeNamer(&page, QStringLiteral("review"), options);
    TNotationPart part;
    part.noteNamer = &namer;
    TNotationVoice* v = part.measure(0)->voice(0);
    TNotationEvent* chord = v->appendEvent(2);
    chord->addNote(N::nnC, 5, false);
    chord->addNote(N::nnE, 5, false);
    v->appendEvent(4)->addNote(N::nnFsh, 5, false);
    v->appendEvent(4, 0, true);
    // An interval whose upper note is sharp, and a seventh chord of sharps; names read from the bass up.
    TNotationVoice* w = part.measure(1)->voice(0);
    TNotationEvent* sixth = w->appendEvent(2);
    sixth->addNote(N::nnA, 4, false);
    sixth->addNote(N::nnCsh, 5, false);
    TNotationEvent* seventh = w->appendEvent(2);
    // F sharp and A sharp go into octave 4, C sharp and E sharp into octave 5, which makes the
    // list run from bass to top.
    for (int n : {int(N::nnFsh), int(N::nnAsh), int(N::nnCsh), int(N::nnEsh)})
        seventh->addNote(TNoteName(n), n == N::nnFsh || n == N::nnAsh ? 4 : 5, false);
    part.layoutMeasures(false);
    const TNotationLabelList& below = part.measureAt(0)->labelsBelow;
    // The rest gets a label too, an empty one, so label i belongs to event i.
    QCOMPARE(below.count(), 3);
    QCOMPARE(below.at(0)->text, QStringLiteral("Do - Mi"));
    QCOMPARE(below.at(1)->text, QStringLiteral("Fa#"));
    QCOMPARE(below.at(2)->text, QString());
    const TNotationLabelList& chords = part.measureAt(1)->labelsBelow;
    QCOMPARE(chords.at(0)->text, QStringLiteral("La - Do#"));
    QCOMPARE(chords.at(1)->text, QStringLiteral("Fa# - La# - Do# - Mi#"));
    // Switched off, the part keeps no names of its own making.
    namer.namesShown = false;
    // A fresh part, so that the labels made above cannot be counted here.
    TNotationPart plain;
    plain.noteNamer = &namer;
    plain.measure(0)->voice(0)->appendEvent(4)->addNote(N::nnC, 5, false);
    plain.layoutMeasures(false);
    QCOMPARE(plain.measureAt(0)->labelsBelow.count(), 0);
}

QTEST_MAIN(TestSolfegeNoteNamer)
#include "tst_solfegenotenamer.moc"
