/*
 * Looks up solfège syllables for single notes in TSolfegeOptions and compares two answers: the
 * stored text, which must not depend on the language, and the shown text, which follows an
 * installed translator. Each table row is checked once without a translator and once with the
 * French one. The last case overwrites two entries of the syllable table to show which texts are
 * translated and which are left alone. The French file is loaded from the build directory, so it
 * has to be built before these tests run.
 */
#include <QtTest>
#include <QTranslator>

#include "theory/solfegeoptions.h"

using N = TNoteNameClass;

// The syllables a person reads: the supplied ones in the program's language
// (the French translation loaded: fixed do spelled as French note names), a
// school's own as typed, and the stored ones left as they are.
class TestSolfegeOptions : public QObject
{
    Q_OBJECT
private slots:
    void shown_data();
    void shown();
    void schoolSyllableShownAsTyped();

private:
    static TSolfegeOptions keyed(int style, TNoteName tonic);
};

// Style and tonic are set before rebuild() is called. In the rows below style 0 names the note
// itself, while style 1 counts from the tonic: F sharp with tonic G is ti.
TSolfegeOptions TestSolfegeOptions::keyed(int style, TNoteName tonic)
{
    TSolfegeOptions options;
    options.style = style;
    options.tonic = tonic;
    options.rebuild();
    return options;
}

void TestSolfegeOptions::shown_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<int>("note");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("D") << 0 << int(N::nnC) << int(N::nnD) << "Re" << "ré";
    QTest::newRow("D flat") << 0 << int(N::nnC) << int(N::nnDfl) << "Reb" << "ré♭";
    QTest::newRow("B flat") << 0 << int(N::nnC) << int(N::nnBfl) << "Sib" << "si♭";
    QTest::newRow("C sharp") << 0 << int(N::nnC) << int(N::nnCsh) << "Do#" << "do♯";
    QTest::newRow("G") << 0 << int(N::nnC) << int(N::nnG) << "Sol" << "sol";
    // Each sign is replaced on its own, so ## becomes two ♯ and not a single double-sharp
    // character.
    QTest::newRow("F double sharp, composed") << 0 << int(N::nnC) << int(N::nnFshsh) << "Fa##" << "fa♯♯";
    QTest::newRow("D double flat, composed") << 0 << int(N::nnC) << int(N::nnDflfl) << "Rebb" << "ré♭♭";
    QTest::newRow("movable ti") << 1 << int(N::nnG) << int(N::nnFsh) << "ti" << "ti";
    QTest::newRow("movable ra") << 1 << int(N::nnC) << int(N::nnDfl) << "ra" << "ra";
    QTest::newRow("movable E sharp, composed") << 1 << int(N::nnC) << int(N::nnEsh) << "mi#" << "mi♯";
}

void TestSolfegeOptions::shown()
{
    QFETCH(int, style);
    QFETCH(int, tonic);
    QFETCH(int, note);
    QFETCH(QString, english);
    QFETCH(QString, french);
    const TSolfegeOptions options = keyed(style, TNoteName(tonic));
    QCOMPARE(options.shownSyllableOfNote(TNoteName(note)), english);
    QCOMPARE(options.syllableOfNote(TNoteName(note)), english);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
    QCoreApplication::installTranslator(&translator);
    // Both texts are fetched while French is installed and compared only after it is removed,
    // because a failing QCOMPARE returns from the function at once.
    const QString shown = options.shownSyllableOfNote(TNoteName(note));
    const QString stored = options.syllableOfNote(TNoteName(note));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, french);
    QCOMPARE(stored, english);
}

void TestSolfegeOptions::schoolSyllableShownAsTyped()
{
    TSolfegeOptions options = keyed(0, N::nnC);
    options.syllables[0][0][0] = QStringLiteral("Ut");
    // This entry is the one read back for D flat, where the supplied text is Reb.
    options.syllables[0][1][2] = QStringLiteral("Re");  // a supplied text out of its place
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(options.shownSyllableOfNote(N::nnC), QStringLiteral("Ut"));
    // Re is translated only where it is the supplied text. At D flat it counts as the school's own
    // and stays Re, not ré.
    QCOMPARE(options.shownSyllableOfNote(N::nnDfl), QStringLiteral("Re"));
    QCOMPARE(options.shownSyllableOfNote(N::nnCsh), QStringLiteral("do♯"));
    QCOMPARE(options.shownSyllable(2, 0), QStringLiteral("ré"));
    // The same text at the same place gives ré for style 0 but stays Re for style 1, whose
    // supplied syllables are different.
    QCOMPARE(TSolfegeOptions::shownSyllable(0, 2, 0, QStringLiteral("Re")), QStringLiteral("ré"));
    QCOMPARE(TSolfegeOptions::shownSyllable(1, 2, 0, QStringLiteral("Re")), QStringLiteral("Re"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestSolfegeOptions)
#include "tst_solfegeoptions.moc"
