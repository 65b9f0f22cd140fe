#include "notation/solfegenotenamer.h"
#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "tests/notation/timesigfixture.h"

#include <QtTest>

using N = TNoteNameClass;

class TestSolfegeNoteNamer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void syllables_data();
    void syllables();
    void namesUnderThePart();
};

void TestSolfegeNoteNamer::syllables_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<int>("name");
    QTest::addColumn<QString>("syllable");
    QTest::newRow("fixed C") << 0 << int(N::nnC) << int(N::nnC) << "Do";
    QTest::newRow("fixed C sharp") << 0 << int(N::nnC) << int(N::nnCsh) << "Do #";
    QTest::newRow("fixed D flat") << 0 << int(N::nnC) << int(N::nnDfl) << "Ra b";
    QTest::newRow("fixed C flat has none") << 0 << int(N::nnC) << int(N::nnCfl) << "";
    QTest::newRow("movable G") << 1 << int(N::nnG) << int(N::nnG) << "do";
    QTest::newRow("movable F sharp in G") << 1 << int(N::nnG) << int(N::nnFsh) << "ti";
    QTest::newRow("movable F in G") << 1 << int(N::nnG) << int(N::nnF) << "te";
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
    QVERIFY(!namer.showsNames());
    // Notes are worked out by the rebuild the part runs before its layout.
    QCOMPARE(namer.degreeOfSyllable(int(N::nnC)), QString());
    namer.rebuild();
    QTEST(namer.degreeOfSyllable(name), "syllable");
    QTEST(namer.noteName(name, 7), "syllable");
}

void TestSolfegeNoteNamer::namesUnderThePart()
{
    TSolfegeNoteNamer namer;
    namer.namesShown = true;
    namer.useSeparators = true;
    TNotationPart part;
    part.noteNamer = &namer;
    TNotationVoice* v = part.measure(0)->voice(0);
    TNotationEvent* chord = v->appendEvent(2);
    chord->addNote(N::nnC, 5, false);
    chord->addNote(N::nnE, 5, false);
    v->appendEvent(4)->addNote(N::nnFsh, 5, false);
    v->appendEvent(4, 0, true);
    part.layoutMeasures(false);
    const TNotationLabelList& below = part.measureAt(0)->labelsBelow;
    QCOMPARE(below.count(), 3);
    QCOMPARE(below.at(0)->text, QStringLiteral("Mi - Do"));
    QCOMPARE(below.at(1)->text, QStringLiteral("Fa #"));
    QCOMPARE(below.at(2)->text, QString());
    // Switched off, the part keeps no names of its own making.
    namer.namesShown = false;
    TNotationPart plain;
    plain.noteNamer = &namer;
    plain.measure(0)->voice(0)->appendEvent(4)->addNote(N::nnC, 5, false);
    plain.layoutMeasures(false);
    QCOMPARE(plain.measureAt(0)->labelsBelow.count(), 0);
}

QTEST_MAIN(TestSolfegeNoteNamer)
#include "tst_solfegenotenamer.moc"
