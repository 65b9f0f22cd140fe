/*
 * Checks the result page a chord recognition drill builds after an answer: the notes on each
 * staff, the captions and the solfege names under the notes, in English and French. The tests fill
 * in a drill by hand instead of generating a question, call createResultWidget(), and read the
 * notations and labels back. The block lists are made from the note lists, so the notes have to be
 * set first, and a translator has to be installed before the page is built. No database is
 * involved: the chords are local objects with just a name.
 */
#include <QtTest>

#include <algorithm>

#include <QLabel>
#include <QTranslator>

#include "notation/editor/notation.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/chord.h"
#include "topics/chords/schorecdrill.h"
#include "topics/chords/schorectopic.h"

namespace {

// Keeps the order and repeats of the numbers, and gives each note the same duration.
TMidiPlayNoteList fromNumbers(const QList<int> &nums)
{
    TMidiPlayNoteList list;
    for (int n : nums) {
        TMidiPlayNote note;
        note.setNoteNumber(n, false);
        note.duration = 1;
        list.append(note);
    }
    return list;
}

// Collects the sounding notes of one part, without rests, and sorts them so that the order inside
// a chord does not matter. A part that does not exist gives an empty list, the same as a part
// without notes.
QList<int> partNumbers(const TNotationScore *score, int index)
{
    QList<int> out;
    const TNotationPart *part = score->partAt(index);
    if (!part)
        return out;
    TMidiPlayNoteList notes;
    part->getPlayNotes(notes, 0);
    for (const TMidiPlayNote &n : notes)
        if (n.isSounding())
            out << n.noteNum;
    std::sort(out.begin(), out.end());
    return out;
}

// "<missing>" tells a label that was not found from one whose text is empty.
QString labelText(QWidget *page, const char *name)
{
    QLabel *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// Asks isHidden() because the page's parent is never shown here: isVisible() would be false for
// every widget, while isHidden() still tells which ones were hidden explicitly.
bool shown(QWidget *page, const char *name)
{
    QWidget *w = page->findChild<QWidget *>(QLatin1String(name));
    return w && !w->isHidden();
}

// One list of note numbers for each part, upper staff first: {{64, 69}, {48, 58}} is a grand staff
// with the notes divided at middle C, which is 60.
typedef QList<QList<int>> Staves;

// The names under the notes of one part, its labels joined.
QString partNames(const TNotationScore *score, int index)
{
    // Goes through the labels measure by measure and skips empty ones. The " - " is added only
    // between labels, so any other dash in the result was already inside a label. A missing part
    // gives an empty text.
    QString text;
    const TNotationPart *part = score->partAt(index);
    for (int m = 0; part && m < part->count(); ++m)
        for (int i = 0; i < part->measureAt(m)->labelsBelow.count(); ++i)
            if (!part->measureAt(m)->labelsBelow.at(i)->text.isEmpty())
                text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + part->measureAt(m)->labelsBelow.at(i)->text;
    return text;
}

// Whether the text names each note once by its syllable, the names apart, and nothing else.
bool namesAll(const QString &text, const TSolfegeOptions &options, const QList<int> &numbers)
{
    // Both lists are sorted before they are compared, so order is free but the number of times a
    // name occurs is not: two notes with the same syllable need it twice.
    QStringList expected;
    for (int n : numbers) {
        TMidiPlayNote note;
        note.setNoteNumber(n, false);
        const QString name = options.syllableOfNote(note.pitch().noteName);
        // A note without a syllable fails the whole comparison, so an empty name cannot count as a
        // match.
        if (name.isEmpty())
            return false;
        expected << name;
    }
    // Splitting an empty text would give a list with one empty string, which would not equal an
    // empty list of expected names.
    QStringList named = text.isEmpty() ? QStringList() : text.split(QStringLiteral(" - "));
    std::sort(named.begin(), named.end());
    std::sort(expected.begin(), expected.end());
    return named == expected;
}

} // namespace

// Test data columns hold their values in the meta type system, so the type is declared to it.
Q_DECLARE_METATYPE(Staves)

class TestChoRecReview : public QObject
{
    Q_OBJECT
private slots:
    void review_data();
    void review();
    void captionsInEachLanguage_data();
    void captionsInEachLanguage();
    void reviewNamesSolfege_data();
    void reviewNamesSolfege();
    void fixedDoNamesInEachLanguage_data();
    void fixedDoNamesInEachLanguage();
};

void TestChoRecReview::review_data()
{
    QTest::addColumn<bool>("voiced");
    QTest::addColumn<QList<int>>("chordNotes");
    QTest::addColumn<QList<int>>("entered");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<Staves>("upper");
    QTest::addColumn<Staves>("lower");
    QTest::addColumn<QString>("lowerCaption");

    // 48 and 58 lie below middle C and 64 and 69 above it, so a voiced chord needs both staves.
    // The second chord differs only in its top note, 67.
    const QList<int> c13{48, 58, 64, 69};
    const QList<int> c7{48, 58, 64, 67};
    QTest::newRow("voiced across middle C, wrong name")
        << true << c13 << c7 << true << false << Staves{{64, 69}, {48, 58}} << Staves{{64, 67}, {48, 58}}
        << QStringLiteral("Your Answer - C7");
    QTest::newRow("voiced across middle C, right")
        << true << c13 << c13 << true << true << Staves{{64, 69}, {48, 58}} << Staves{{64, 69}, {48, 58}}
        << QString();
    // No note lies below 60, so the chord stays on one staff although it is voiced. No chord was
    // chosen either, so the caption carries no name.
    QTest::newRow("voiced above middle C, wrong notes")
        << true << QList<int>{60, 64, 67, 70} << QList<int>{60, 64, 67, 71} << false << false
        << Staves{{60, 64, 67, 70}} << Staves{{60, 64, 67, 71}} << QStringLiteral("Your Answer");
    // 55 and 59 lie below middle C, yet a chord that is not voiced is not divided.
    QTest::newRow("plain chord across middle C, wrong name")
        << false << QList<int>{55, 59, 62} << QList<int>{55, 58, 62} << true << false << Staves{{55, 59, 62}}
        << Staves{{55, 58, 62}} << QStringLiteral("Your Answer - C7");
}

// Sets up the state a drill has after an answer, then compares parts, clefs and captions of the
// page with the row.
void TestChoRecReview::review()
{
    QFETCH(bool, voiced);
    QFETCH(QList<int>, chordNotes);
    QFETCH(QList<int>, entered);
    QFETCH(bool, chosen);
    QFETCH(bool, correct);
    QFETCH(Staves, upper);
    QFETCH(Staves, lower);
    QFETCH(QString, lowerCaption);

    // Declared before the drill, which only gets pointers to them, so they are still there when
    // the drill is destroyed.
    TChord asked, other;
    asked.chordName = QStringLiteral("C13");
    other.chordName = QStringLiteral("C7");
    TSChoRecDrill drill(&jazzChoRecTopic());
    drill.namingStyle = 0;
    drill.chord = &asked;
    drill.voiced = voiced;
    drill.notes = fromNumbers(chordNotes);
    drill.blockList = TSChoRecDrill::asBlock(drill.notes);
    drill.enteredNotes = fromNumbers(entered);
    drill.answerBlockList = TSChoRecDrill::asBlock(drill.enteredNotes);
    // A null chord stands for an answer given as notes without a chord name.
    drill.chosenChord = chosen ? (correct ? &asked : &other) : nullptr;
    drill.answerCorrect = correct;

    QWidget parent;
    // The page is shared: a second review must not keep the first one's parts.
    for (int round = 0; round < 2; ++round) {
        TResultForm *page = drill.createResultWidget(&parent);
        QVERIFY(page && page->isTwoNotationPage());
        TNotation *top = page->upperNotation();
        TNotation *bottom = page->lowerNotation();
        QCOMPARE(top->partCount(), upper.size());
        QCOMPARE(bottom->partCount(), lower.size());
        for (int i = 0; i < upper.size(); ++i)
            QCOMPARE(partNumbers(top, i), upper.at(i));
        for (int i = 0; i < lower.size(); ++i)
            QCOMPARE(partNumbers(bottom, i), lower.at(i));
        // Only the voiced rows across middle C have two parts, treble above bass. Captions are
        // small when two such grand staves share the page, which is when the answer was wrong.
        if (upper.size() == 2) {
            QCOMPARE(top->partAt(0)->clefType, int(NotationClef::Treble));
            QCOMPARE(top->partAt(1)->clefType, int(NotationClef::Bass));
            QCOMPARE(bottom->partAt(1)->clefType, int(NotationClef::Bass));
            QCOMPARE(page->smallCaptions(), !correct);
        } else {
            QVERIFY(!page->smallCaptions());
        }
        QCOMPARE(labelText(page, "scoreTwoTopCaption"), QStringLiteral("Correct Answer - C13"));
        // The lower notation was compared above for a right answer too: its parts are filled
        // either way, and only its visibility depends on the result.
        QCOMPARE(shown(page, "scoreTwoBottom"), !correct);
        QCOMPARE(shown(page, "scoreTwoBottomCaption"), !correct);
        if (!correct)
            QCOMPARE(labelText(page, "scoreTwoBottomCaption"), lowerCaption);
    }
}

void TestChoRecReview::captionsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("answer");  // 0 right, 1 a wrong name, 2 wrong notes
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    // French puts a no-break space before the colon, and an ordinary space there would make the
    // comparison fail.
    const QString colon = QString(QChar(0x00A0)) + QLatin1Char(':');
    QTest::newRow("English, right") << "en_US" << 0 << "Correct Answer - C13" << "";
    QTest::newRow("English, wrong name") << "en_US" << 1 << "Correct Answer - C13" << "Your Answer - C7";
    QTest::newRow("English, wrong notes") << "en_US" << 2 << "Correct Answer - C13" << "Your Answer";
    QTest::newRow("French, right") << "fr_FR" << 0 << QStringLiteral("Bonne réponse") + colon + " C13" << "";
    QTest::newRow("French, wrong name") << "fr_FR" << 1 << QStringLiteral("Bonne réponse") + colon + " C13"
                                        << QStringLiteral("Votre réponse \u2013 C7");
    QTest::newRow("French, wrong notes") << "fr_FR" << 2 << QStringLiteral("Bonne réponse") + colon + " C13"
                                         << QStringLiteral("Votre réponse");
}

void TestChoRecReview::captionsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, answer);
    QTranslator translator;
    if (language != QLatin1String("en_US")) {
        // English is the language of the source texts and needs no translator; the others are
        // loaded from the build directory.
        QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    TChord asked, other;
    asked.chordName = QStringLiteral("C13");
    other.chordName = QStringLiteral("C7");
    TSChoRecDrill drill(&jazzChoRecTopic());
    drill.namingStyle = 0;
    drill.chord = &asked;
    drill.notes = fromNumbers({48, 58, 64, 69});
    drill.blockList = TSChoRecDrill::asBlock(drill.notes);
    // Answers 1 and 2 enter the same wrong notes. They differ only in the chosen chord, and so in
    // whether the lower caption ends with a name.
    drill.enteredNotes = fromNumbers(answer == 0 ? QList<int>{48, 58, 64, 69} : QList<int>{48, 58, 64, 67});
    drill.answerBlockList = TSChoRecDrill::asBlock(drill.enteredNotes);
    drill.chosenChord = answer == 0 ? &asked : answer == 1 ? &other : nullptr;
    drill.answerCorrect = answer == 0;
    QWidget parent;
    TResultForm *page = drill.createResultWidget(&parent);
    // Removed before the first check, because a failing check returns at once and would leave the
    // French texts installed for the next row.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(page);
    QTEST(labelText(page, "scoreTwoTopCaption"), "upper");
    // For a right answer the lower caption is not looked at, so the empty text in those rows is
    // never compared.
    if (answer != 0)
        QTEST(labelText(page, "scoreTwoBottomCaption"), "lower");
}

void TestChoRecReview::reviewNamesSolfege_data()
{
    QTest::addColumn<bool>("voiced");
    QTest::addColumn<QList<int>>("chordNotes");
    QTest::addColumn<QList<int>>("entered");
    QTest::addColumn<bool>("solfegeShown");
    QTest::newRow("grand staff") << true << QList<int>{48, 58, 64, 69} << QList<int>{53, 57, 64, 67} << true;
    QTest::newRow("one staff") << false << QList<int>{55, 59, 62} << QList<int>{53, 57, 60} << true;
    // The same notes as the grand staff row, so the missing names can only come from the solfege
    // being off.
    QTest::newRow("no ladder") << true << QList<int>{48, 58, 64, 69} << QList<int>{53, 57, 64, 67} << false;
}

// Question and answer are keyed differently, on C and on F, to see which key names the notes of
// each staff.
void TestChoRecReview::reviewNamesSolfege()
{
    QFETCH(bool, voiced);
    QFETCH(QList<int>, chordNotes);
    QFETCH(QList<int>, entered);
    QFETCH(bool, solfegeShown);

    TChord asked, other;
    asked.chordName = QStringLiteral("C13");
    other.chordName = QStringLiteral("F");
    TSChoRecDrill drill(&jazzChoRecTopic());
    drill.chord = &asked;
    drill.chosenChord = &other;
    drill.voiced = voiced;
    drill.notes = fromNumbers(chordNotes);
    drill.blockList = TSChoRecDrill::asBlock(drill.notes);
    drill.enteredNotes = fromNumbers(entered);
    drill.answerBlockList = TSChoRecDrill::asBlock(drill.enteredNotes);
    drill.answerCorrect = false;
    drill.solfegeShown = solfegeShown;
    drill.startPitch = TPitch(TNoteNameClass::nnC, 3);
    drill.directionUp = true;
    drill.answerTonic = TNoteNameClass::nnF;
    drill.drillOptions.solfege.style = 1;
    drill.drillOptions.solfege.setKey(TNoteNameClass::nnC, drill.startPitch, true, drill.notes.spanOctaves(), 0);
    // A copy of the question's options, keyed on the answer's tonic, serves as the second
    // expectation. The drill's own options stay on C.
    TSolfegeOptions keyedOnAnswer = drill.drillOptions.solfege;
    keyedOnAnswer.setKey(drill.answerTonic, drill.startPitch, true, drill.notes.spanOctaves(), drill.contentOctaves);
    // Makes sure that F has a different syllable in each key; otherwise the checks below could not
    // tell which key was used.
    QVERIFY(keyedOnAnswer.syllableOfNote(TNoteNameClass::nnF) != drill.drillOptions.solfege.syllableOfNote(TNoteNameClass::nnF));

    QWidget parent;
    TResultForm *page = drill.createResultWidget(&parent);
    TNotation *top = page->upperNotation();
    TNotation *bottom = page->lowerNotation();
    // With solfege off, no part of either notation may carry a name.
    if (!solfegeShown) {
        for (TNotation *n : {top, bottom})
            for (int i = 0; i < n->partCount(); ++i)
                QCOMPARE(partNames(n, i), QString());
        return;
    }
    const TSolfegeOptions &question = drill.drillOptions.solfege;
    if (top->partCount() == 2) {
        // the treble staff keeps the question's key, the bass staff is keyed on the answer
        for (TNotation *n : {top, bottom}) {
            QVERIFY(namesAll(partNames(n, 0), question, partNumbers(n, 0)));
            QVERIFY(namesAll(partNames(n, 1), keyedOnAnswer, partNumbers(n, 1)));
        }
    } else {
        // With one staff on each side, the upper notation follows the question's key and the lower
        // one the answer's.
        QVERIFY(namesAll(partNames(top, 0), question, partNumbers(top, 0)));
        QVERIFY(namesAll(partNames(bottom, 0), keyedOnAnswer, partNumbers(bottom, 0)));
    }
}

// Fixed-do names under a chord: the syllables with " - " in English, the note names the lessons
// and the piano use, joined with a dash, in French.
void TestChoRecReview::fixedDoNamesInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("chord");
    QTest::addColumn<QString>("names");
    // The repeated 61 has to be named twice, as each row for it expects, and not merged into one
    // name.
    const QList<int> bFlatMajor{58, 62, 65}, unison{61, 61};
    QTest::newRow("English, B flat major") << "en_US" << bFlatMajor << "Sib - Re - Fa";
    QTest::newRow("English, D flats") << "en_US" << unison << "Reb - Reb";
    QTest::newRow("French, B flat major") << "fr_FR" << bFlatMajor << QStringLiteral("si♭–ré–fa");
    QTest::newRow("French, D flats") << "fr_FR" << unison << QStringLiteral("ré♭–ré♭");
}

void TestChoRecReview::fixedDoNamesInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, chord);
    QFETCH(QString, names);
    QTranslator translator;
    if (language != QLatin1String("en_US")) {
        QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Removes the translator on every way out, including the early return of a failed check.
    // Declared after the translator, the guard runs before the translator is destroyed.
    auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    TChord asked;
    asked.chordName = QStringLiteral("Bb");
    TSChoRecDrill drill(&jazzChoRecTopic());
    drill.namingStyle = 0;
    drill.chord = &asked;
    drill.chosenChord = &asked;
    drill.notes = fromNumbers(chord);
    drill.blockList = TSChoRecDrill::asBlock(drill.notes);
    // The answer is the question itself, so it counts as right, and only the upper notation is
    // examined.
    drill.enteredNotes = drill.notes;
    drill.answerBlockList = drill.blockList;
    drill.answerCorrect = true;
    drill.solfegeShown = true;
    drill.startPitch = TPitch(TNoteNameClass::nnC, 4);
    drill.drillOptions.solfege.style = 0;
    drill.drillOptions.solfege.setKey(TNoteNameClass::nnC, drill.startPitch, true, 0, 0);
    drill.answerTonic = TNoteNameClass::nnC;
    QWidget parent;
    TResultForm *page = drill.createResultWidget(&parent);
    QVERIFY(page);
    // The voiced flag is not set here, and all the names are expected under part 0, although 58
    // lies below middle C. The French dash differs from the one partNames() adds, so the French
    // names have to arrive as one label.
    QCOMPARE(partNames(page->upperNotation(), 0), names);
}

// The macro also sets up the application object, without which no widget can be created.
QTEST_MAIN(TestChoRecReview)
#include "tst_chorec_review.moc"
