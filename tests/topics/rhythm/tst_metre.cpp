/*
 * Runs the metre recognition drill, its level record, level editor and answer window against a
 * database built from the project's scripts. Most tests follow one path: rhythm rows are put on a
 * level, the random generator is seeded, the drill makes a question, and the question, its MIDI
 * data or its notation is then inspected. The drill object carries the state: the form and the
 * assessor read the current question from it, and the form writes the chosen answer back. The
 * database is created once in initTestCase and shared by the tests that save or read levels.
 * Questions must be generated before a form or assessor is asked to present them.
 */
#include <QtTest>

#include <QLabel>
#include <QListWidget>

#include "core/random.h"
#include "leveleditors/leveleditorrhythm.h"
#include "notation/editor/notation.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/smetrecdrill.h"
#include "topics/rhythm/smetrecdrillform.h"
#include "topics/rhythm/smetreclevel.h"
#include "topics/rhythm/smetrecleveleditor.h"
#include "widgets/checkboxlist.h"

namespace {

// The second argument is the number of dots and the third marks a rest, so TDuration(4, 1) is a
// dotted crotchet and TDuration(4, 0, true) a crotchet rest.
const TDuration crotchet(4), minim(2), quaver(8), dottedCrotchet(4, 1), crotchetRest(4, 0, true);

// Joins a drill to one editable level without reading the database. The level is put in the
// drill's list by hand and index 0 is made current, so rows added through the level pointer
// afterwards are what the next question is built from. A test that adds no rows gets the "no time
// sigs" error.
struct DrillWithLevel {
    DrillWithLevel() : drill(&metRecTopic())
    {
        level = new TSMetRecLevel(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Generates a question and hands back the result text instead of a status. An empty string
    // means success, which is why callers compare it with QString() before they look at the
    // drill's fields.
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSMetRecDrill drill;
    TSMetRecLevel *level;
};

// The note values must suit the beat. A compound time such as 6/8 is given a dotted crotchet,
// which fills one beat, while a simple time such as 3/4 is given a minim of two beats; both also
// get crotchets and quavers.
QList<TDuration> valuesFor(TTimeSig ts)
{
    if (timeSigData().timeSigItem(ts).compound)
        return {dottedCrotchet, crotchet, quaver};
    return {minim, crotchet, quaver};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. A slot
// ending in _data supplies the table for the slot of the same name, which then runs once for each
// row.
class TestMetre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelCheck_data();
    void levelCheck();
    void savingWritesConstants();
    void editorOffersTwelve();
    void choicesAscending();
    void percussiveQuestions();
    void feedback();
    void window();
    void review();
    void fillQuestion();
    void suppliedLevels();

private:
    TFirebirdFixture fx;
};

void TestMetre::initTestCase()
{
    // A failed check in initTestCase stops the whole run, so the later tests can rely on the
    // tables being there. The rhythm data is loaded from the same database and has to come after
    // the scripts have filled it.
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMetre::levelCheck_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<QString>("message");
    // With fewer than two rows the playable column has no effect, because it is applied to the
    // second row. The count message is expected for 0 rows and for 1 row alike.
    QTest::newRow("new level") << 0 << true << QStringLiteral("You must select at least 2 time signatures!");
    QTest::newRow("one time signature") << 1 << true << QStringLiteral("You must select at least 2 time signatures!");
    QTest::newRow("neither drum nor melody")
        << 2 << false << QStringLiteral("You must select either percussive or melodic rhythms for the time signature of 6/8.");
    QTest::newRow("two usable rows") << 2 << true << QString();
}

void TestMetre::levelCheck()
{
    QFETCH(int, rows);
    QFETCH(bool, playable);
    QFETCH(QString, message);
    TSMetRecLevel level;
    if (rows >= 1)
        addRhythmRow(level.rhythm, TTimeSigClass::ts34, valuesFor(TTimeSigClass::ts34), true, false);
    // The 3/4 row is always percussive, so the playable flag decides the outcome through the 6/8
    // row alone. When it is false, that row is neither percussive nor melodic, and the message has
    // to name 6/8 rather than the first row.
    if (rows >= 2)
        addRhythmRow(level.rhythm, TTimeSigClass::ts68, valuesFor(TTimeSigClass::ts68), playable, false);
    QCOMPARE(level.check(), message);
}

void TestMetre::savingWritesConstants()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000231, 15, 223, 'T')"));
    // The row starts with 1, 1 and 7 so that the zeros read back later can only come from the
    // save. Had it started with zeros, a save that left these columns alone would pass too.
    QVERIFY(raw.exec("INSERT INTO S_METREC (LEVEL_DEF_NUM, PLAY_PERCUSSIVE, PLAY_MELODIC, DIFFICULTY) VALUES (1000231, 1, 1, 7)"));
    TSMetRecLevel level;
    level.levelNum = 1000231;
    // The level is filled in by hand rather than read, so it is marked as modified here before
    // save is called.
    level.rowModified = true;
    TTaskResult r;
    QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_METREC")), qPrintable(r.text()));
    QVERIFY(raw.exec("SELECT PLAY_PERCUSSIVE, PLAY_MELODIC, DIFFICULTY FROM S_METREC WHERE LEVEL_DEF_NUM = 1000231"));
    QVERIFY(raw.next());
    QCOMPARE(raw.value(0).toInt(), 0);
    QCOMPARE(raw.value(1).toInt(), 0);
    QCOMPARE(raw.value(2).toInt(), 0);
}

void TestMetre::editorOffersTwelve()
{
    TSMetRecLevelEditor editor;
    QCOMPARE(editor.objectName(), QStringLiteral("TSMetRecEditForm"));
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QVERIFY(!editor.rhythmEditor()->showAnacrusis());
    QVERIFY(!editor.rhythmEditor()->showAccuracy());
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts34, valuesFor(TTimeSigClass::ts34), true, false);
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts68, valuesFor(TTimeSigClass::ts68), true, true);
    // A stored row the editor does not offer.
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts28, {quaver}, true, false);
    // This list names 4/4 and 2/8 only, yet the editor is expected to show its own twelve time
    // signatures. The level's available list therefore neither shortens the editor's list nor adds
    // 2/8 to it.
    d.level->rhythm.availableTimeSigs = {TTimeSigClass::ts44, TTimeSigClass::ts28};
    editor.setLevel(&d.drill);
    editor.readLevel();
    const QStringList expected = {"2/4", "3/4", "4/4", "5/4", "6/4", "7/4", "3/8", "5/8", "6/8", "7/8", "9/8", "12/8"};
    TCheckBoxList *list = editor.rhythmEditor()->timeSigList();
    QCOMPARE(list->count(), expected.size());
    QStringList checked;
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(list->item(i)->text(), expected.at(i));
        if (list->isRowChecked(i))
            checked << list->item(i)->text();
    }
    QCOMPARE(checked, QStringList({"3/4", "6/8"}));
    // Writing back rebuilds the level from the ticked rows. The level went in with 3/4, 6/8 and
    // 2/8, and comes out with 3/4 and 6/8, because 2/8 has no row to be ticked. The result is
    // sorted before comparing, so the order in which the level lists its rows does not matter.
    editor.writeLevel();
    QList<int> sigs;
    d.level->rhythm.timeSigList(sigs);
    std::sort(sigs.begin(), sigs.end());
    QCOMPARE(sigs, QList<int>({TTimeSigClass::ts34, TTimeSigClass::ts68}));
    editor.resize(900, 520);
    editor.show();
    grabToBuildTree(&editor, QStringLiteral("metre_recognition_editor"));
}

void TestMetre::choicesAscending()
{
    DrillWithLevel d;
    // The rows go in as 6/8 and then 3/4, the reverse of the order expected in choices. Matching
    // the expected list therefore needs a real sort and not just the order of insertion.
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts68, valuesFor(TTimeSigClass::ts68), true, false);
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts34, valuesFor(TTimeSigClass::ts34), true, false);
    // The seed may change which time signature is correct, but must never change the list of
    // choices. Ten seeds are tried because one alone could hide a dependence on the draw.
    for (quint32 seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        QCOMPARE(d.drill.choices, QList<int>({TTimeSigClass::ts34, TTimeSigClass::ts68}));
        QVERIFY(d.drill.choices.contains(d.drill.correctTimeSig));
        QCOMPARE(d.drill.questionInformation(), timeSigData().timeSigName(d.drill.correctTimeSig));
    }
    DrillWithLevel empty;
    QCOMPARE(empty.next(), QStringLiteral("TSMetRecTopic.generateQuestion: No time sigs to choose from."));
}

void TestMetre::percussiveQuestions()
{
    DrillWithLevel d;
    for (TTimeSig ts : {TTimeSigClass::ts34, TTimeSigClass::ts44}) {
        // A rest is among the allowed values on purpose: the later loop over playNotes requires
        // that none reaches a percussive question. Setting minimum and maximum to the same number
        // fixes the tempo at 60 and the length at 4 bars, so both can be compared exactly.
        TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, ts, {crotchet, minim, quaver, crotchetRest}, true, false);
        row->tempo = row->tempoMax = 60;
        row->numberBar = row->numberBarMax = 4;
    }
    // the rhythm sounds on the tap drum, not the drum of other rhythm questions
    d.drill.drillOptions.drumNumber = 41;
    // The two drum numbers differ so that the note number in each event tells which option was
    // used: 45 is the tap drum, 41 would be the other.
    d.drill.drillOptions.drumNumberTap = 45;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        const TRhythmQuestion &q = d.drill.question;
        QVERIFY(!q.melodic);
        QCOMPARE(q.tempo, 60);
        QCOMPARE(q.clef, int(rhyClefPercussion));
        QCOMPARE(q.barCount, 4);
        QVERIFY(!d.drill.tempoVisible);
        for (const TMidiPlayNote &n : q.playNotes)
            QVERIFY2(!n.rest, "a percussive question holds no rest");
        int drums = 0, clicks = 0;
        for (const TMidiEvent &e : d.drill.questionSmf.events) {
            // In MIDI a note-on with velocity 0 acts as a note-off, so it is skipped and not
            // counted as a drum stroke.
            if (e.type != metNoteOn || e.data2() == 0)
                continue;
            QCOMPARE(e.channel(), 10);
            QCOMPARE(e.data1(), 45);
            ++drums;
        }
        QVERIFY(drums > 0);
        // The review's recording adds a count-in bar and a click on every beat.
        for (const TMidiEvent &e : d.drill.metronomeSmf.events)
            if (e.type == metNoteOn && e.data2() > 0 && e.trackNumber != 1)
                ++clicks;
        // Events outside track 1 are counted as clicks. With 4 bars and one count-in bar, 3/4
        // gives 3 * 5 = 15 clicks and 4/4 gives 4 * 5 = 20.
        const int beats = q.timeSignature == TTimeSigClass::ts34 ? 3 : 4;
        QCOMPARE(clicks, beats * (q.barCount + 1));
        QCOMPARE(d.drill.questionSmf.tempo(), 60);
    }
}

void TestMetre::feedback()
{
    DrillWithLevel d;
    // Judging an answer needs just the correct and the chosen time signature, so both are set
    // directly and no question is generated.
    d.drill.correctTimeSig = TTimeSigClass::ts34;
    d.drill.answer = TTimeSigClass::ts34;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    d.drill.answer = TTimeSigClass::ts68;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("The time signature was %1.  You chose %2.")
                                             .arg(timeSigData().timeSigName(TTimeSigClass::ts34),
                                                  timeSigData().timeSigName(TTimeSigClass::ts68)));
    // The comparison above builds its expected text with timeSigName, the source of the names
    // themselves. This line fixes the literal name, so an empty or wrong name cannot pass on both
    // sides.
    QVERIFY(d.drill.isAnswerCorrect().contains(QStringLiteral("3/4")));
}

void TestMetre::window()
{
    TRhythmRig rig;
    DrillWithLevel d;
    // Added out of order, so that the score's ascending bars 2/4, 3/4, 6/8, 12/8 cannot come from
    // the order of the rows.
    for (TTimeSig ts : {TTimeSigClass::ts128, TTimeSigClass::ts24, TTimeSigClass::ts68, TTimeSigClass::ts34})
        addRhythmRow(d.level->rhythm, ts, valuesFor(ts), true, false);
    seedRandom(5);
    TSMetRecDrillForm form(&d.drill);
    form.resize(738, 350);
    form.show();
    QCOMPARE(d.next(), QString());
    form.showQuestion();
    QCOMPARE(form.instructions()->text(), QStringLiteral("Identify the time signature."));
    QCOMPARE(form.extraInstructions()->text(), QStringLiteral("No metronome is played."));
    QCOMPARE(form.notation()->property("ScoreTimeSig").toString(), QStringLiteral("ts128"));
    TNotation *score = form.notation();
    QCOMPARE(score->mouseMode, int(nmmSelectTimeSig));
    const QList<int> order = {TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts68, TTimeSigClass::ts128};
    QCOMPARE(score->barCount(), 4);
    // The score is the answer sheet: one bar for each choice, each drawing its own time signature.
    // Single bar lines separate them, and the fourth bar, index 3, closes with the double thick
    // line.
    for (int b = 0; b < 4; ++b) {
        QCOMPARE(score->barAt(b)->timeSignature, order.at(b));
        QVERIFY(score->barAt(b)->drawTimeSig);
        QCOMPARE(score->barAt(b)->barLineType, b == 3 ? int(nbtDoubleThickRight) : int(nbtSingle));
    }
    grabToBuildTree(&form, QStringLiteral("metre_recognition_window"));
    // Nothing clicked: the answer is refused.
    QCOMPARE(form.incompleteAnswerText(),
             QStringLiteral("You have not selected an answer! Click on a time signature to select it."));
    QCOMPARE(d.drill.answer, int(TTimeSigClass::tsNone));
    // The third bar's time signature selected: 6/8 is the answer.
    TNotationMeasure *m = score->barAt(2)->measure(0);
    // Selecting the symbol in the score's selection stands in for a mouse click. The form takes
    // the answer from that selection when incompleteAnswerText is called, so the call both
    // validates and stores: the drill's answer is 6/8 only afterwards.
    m->timeSig.setSelected(true, true, score->highlightColour, score->selection);
    QCOMPARE(form.incompleteAnswerText(), QString());
    QCOMPARE(d.drill.answer, int(TTimeSigClass::ts68));
}

void TestMetre::review()
{
    DrillWithLevel d;
    // Melodic rows with percussion off force a melodic question, so the review has to show pitched
    // notation: one part on a five-line staff, headed by the correct time signature.
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts34, valuesFor(TTimeSigClass::ts34), false, true);
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, valuesFor(TTimeSigClass::ts44), false, true);
    seedRandom(9);
    QCOMPARE(d.next(), QString());
    QVERIFY(d.drill.question.melodic);
    d.drill.answer = d.drill.correctTimeSig;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QWidget parent;
    TResultForm *page = d.drill.createResultWidget(&parent);
    QVERIFY(page);
    TNotation *score = page->singleNotation();
    QCOMPARE(score->partCount(), 1);
    QCOMPARE(score->partAt(0)->staffLines, 5);
    QCOMPARE(score->defaultTimeSig, d.drill.correctTimeSig);
}

void TestMetre::fillQuestion()
{
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts68, valuesFor(TTimeSigClass::ts68), true, false);
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts24, valuesFor(TTimeSigClass::ts24), true, false);
    seedRandom(2);
    QCOMPARE(d.next(), QString());
    TDrill::Question q;
    TSMetRecAssessor a;
    QVERIFY(d.drill.fillQuestion(q, &a));
    QCOMPARE(q.instructions, QStringLiteral("Identify the time signature."));
    QCOMPARE(q.instructions2, QStringLiteral("No metronome is played."));
    // The assessor receives the choices in ascending order, and its choice is a position in that
    // list, not a time signature. If 6/8 is correct, choice is 1.
    QCOMPARE(a.values, QVector<int>({TTimeSigClass::ts24, TTimeSigClass::ts68}));
    QCOMPARE(a.choice, a.values.indexOf(d.drill.correctTimeSig));
    QVERIFY(q.notation && q.notation->barCount() == 2);
    // The metronome version holds the clicks as well as the music, so it must contain more events
    // than the plain question.
    QVERIFY(a.questionSMFMetro && a.questionSMFMetro->events.size() > d.drill.questionSmf.events.size());
    QCOMPARE(a.tempo, d.drill.question.tempo);
}

void TestMetre::suppliedLevels()
{
    // The leading :: is needed because this member function has the same name and would otherwise
    // hide the free function.
    const QList<int> levels = ::suppliedLevels(fx.database(), TSMetRecTopic::TopicNum);
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        DrillWithLevel d;
        QString error = readRhythmLevel(fx.database(), num, 223, QStringLiteral("S_METREC"), *d.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        seedRandom(uint(num));
        TTaskResult r;
        // Each level is tried in three stages: its rows must pass check, the drill's own
        // generation check must succeed, and then 20 seeded questions must come out without an
        // error. The level number and seed go into the message so that a failure can be repeated.
        QVERIFY2(d.drill.checkQuestionGeneration(r, QStringLiteral("Metre Recognition")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            error = d.next();
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1 seed %2: %3").arg(num).arg(seed).arg(error)));
        }
    }
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 223"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 7);
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT macro has to be
// included here, after the class.
QTEST_MAIN(TestMetre)
#include "tst_metre.moc"
