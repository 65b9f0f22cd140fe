/*
 * Exercises the rhythm dictation drill from level check to marking with Qt Test. A drill is paired
 * with a single level; a test typically adds time signature rows to it, seeds the random generator
 * and draws a question, whose notes, staff and MIDI events it then inspects. The window tests hand
 * that question to the form through showQuestion(), enter notes by clicking palette and score, and
 * call storeAnswer() before isAnswerCorrect() marks the result. The tests of supplied levels and
 * of the level editor read a database that initTestCase() fills once for the whole run.
 */
#include <QtTest>

#include <QLabel>
#include <QToolButton>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "leveleditors/leveleditorrhythm.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/event.h"
#include "notation/symbols/voice.h"
#include "theory/duration.h"
#include "runners/base/resultpage.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/srhydicdrill.h"
#include "topics/rhythm/srhydicdrillform.h"
#include "topics/rhythm/srhydiclevel.h"
#include "topics/rhythm/srhydicleveleditor.h"

namespace {

const TDuration crotchet(4), minim(2), quaver(8), crotchetRest(4, 0, true), minimRest(2, 0, true);

struct DrillWithLevel {
    DrillWithLevel() : drill(&rhyDicTopic())
    {
        level = new TSRhyDicLevel(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        // currentLevel is an index into topicLevels, so 0 selects the level appended just above.
        drill.currentLevel = 0;
    }
    // Draws a new question from the level as it stands now and returns the error text, which is
    // empty on success. That is why callers compare the result with QString().
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSRhyDicDrill drill;
    // The same object the drill holds in topicLevels, so a change made through this pointer
    // between two calls of next() shapes the next question. windowEntry() relies on that when it
    // switches the playing mode.
    TSRhyDicLevel *level;
};

// Turns a play string into notes, so that a rhythm can be written in one line: L4CCL2R is two
// crotchets and a minim rest.
TMidiPlayNoteList notesOf(const QString &text)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    return list;
}

// Counts the notes started on one track. A note-on with velocity zero means a release in MIDI, so
// it is left out; the default channel of -1 accepts notes on all channels.
int countTrackNotes(const TSMF &smf, int track, int channel = -1)
{
    int n = 0;
    for (const TMidiEvent &e : smf.events)
        if (e.type == metNoteOn && e.trackNumber == track && e.data2() > 0 && (channel < 0 || e.channel() == channel))
            ++n;
    return n;
}

// A real click on the score's canvas where its hover test finds what
// wanted asks for; false when nowhere.
bool clickScoreWhere(TNotation *score, const std::function<bool(const TNotationHover &)> &wanted)
{
    QWidget *canvas = score->canvas();
    // Scans every third column but every row, so a target narrower than three pixels can be passed
    // over. The first match wins, going from left to right.
    for (int px = 0; px < canvas->width(); px += 3)
        for (int py = 0; py < canvas->height(); ++py) {
            // The move refreshes the hover and the entry prompt, and both must belong to this
            // pixel before they are tested or clicked.
            score->mouseMove(px, py);
            // The measure pointer is tested first because hover may lie outside all bars; wanted
            // is then asked only about a position where the prompt is showing.
            if (score->hover.measure && score->prompt->visible && wanted(score->hover)) {
                QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(px, py));
                return true;
            }
        }
    score->leave();
    return false;
}

// Brings a palette toggle to the wanted state, clicking only when it differs. The state is read
// back afterwards, so a disabled button, which ignores click(), gives false. A button that does
// not exist counts as off: asking for off succeeds and asking for on fails.
bool setToggle(TfrmNotePalette *palette, const char *name, bool on)
{
    QToolButton *b = palette->button(QLatin1String(name));
    if (b && b->isChecked() != on)
        b->click();
    return b ? b->isChecked() == on : !on;
}

// Writes the notes as a student does: value, dot, rest and tuplet on the
// palette (a tuplet at its first note, its ratio given in the palette's
// tuplet dialog), then a click in the bar where the entry prompt stands at
// the note's place. An error text, empty when every note was written.
QString writeRhythm(TNotation *score, TfrmNotePalette *palette, const TMidiPlayNoteList &notes)
{
    // The length of the first bar stands for all bars, so the notes must keep one time signature
    // throughout.
    const int barTicks = score->partAt(0)->measureAt(0)->barLength();
    // Static so that the lambda below can read them without a capture. They are overwritten for
    // each note before the tuplet button can be clicked.
    static int left = 3, right = 2;
    // Stands in for the tuplet dialog, which would otherwise wait for a user: it hands over the
    // ratio of the note being written and returns true to accept it.
    TfrmNotePalette::setTupletAsker([](QWidget *, int &l, int &r) {
        l = left;
        r = right;
        return true;
    });
    // at is the running position in notation ticks from the start of the score; inTuplet is the
    // place reached inside the current tuplet, 0 when none is open.
    int at = 0, inTuplet = 0;
    for (int i = 0; i < notes.size(); ++i) {
        const TMidiPlayNote &n = notes.at(i);
        // Callback entries are passed over before the tuplet count and the position are touched,
        // so they take up no time.
        if (n.callBack)
            continue;
        left = n.tupletLeft;
        right = n.tupletRight;
        // Must be worked out before inTuplet moves on. With a 3:2 triplet the count goes 0, 1, 2
        // and back to 0, so the first note opens the tuplet, the next two do not, and a following
        // triplet note opens a new one. This counts notes, not lengths, so a tuplet has to hold
        // exactly tupletLeft notes.
        const bool opensTuplet = n.isTuplet() && inTuplet == 0;
        inTuplet = n.isTuplet() ? (inTuplet + 1) % n.tupletLeft : 0;
        QToolButton *value = palette->button(QStringLiteral("btnDur%1").arg(n.duration));
        if (!value)
            return QStringLiteral("no button for value %1").arg(n.duration);
        if (!value->isChecked())
            value->click();
        // All three toggles are set for each note, on or off, so that a dot or rest left from the
        // previous note cannot carry over. The tuplet button is wanted down for the opening note
        // alone.
        if (!setToggle(palette, "btnDot1", n.dotted == 1) || !setToggle(palette, "btnRest", n.rest)
            || !setToggle(palette, "btnTuplet", opensTuplet))
            return QStringLiteral("palette refused note %1").arg(i);
        // Splits the running position into a bar index from 0 and a tick inside that bar. In 4/4
        // the fifth crotchet starts at barTicks, which gives bar 1, tick 0; the error text below
        // adds 1 to the bar for the reader.
        const int bar = at / barTicks, tick = at % barTicks;
        // Bar and tick must both agree, since the same tick occurs in every bar.
        if (!clickScoreWhere(score, [&](const TNotationHover &h) { return h.barIndex == bar && score->prompt->tick == tick; }))
            return QStringLiteral("no place for note %1 (bar %2, tick %3)").arg(i).arg(bar + 1).arg(tick);
        // Playing ticks are scaled to notation ticks. int() cuts off the fraction, so 0.5 is added
        // to round to the nearest tick; otherwise uneven tuplet lengths could pull later notes off
        // their place.
        at += int(n.realLength() * NOTATION_TICKS_PER_WHOLE / TICKS_PER_WHOLE + 0.5);
    }
    TfrmNotePalette::setTupletAsker(nullptr);
    return QString();
}

} // namespace

// Qt Test runs the private slots in the order declared, after initTestCase(). A slot ending in
// _data supplies the rows for the slot of the same name, which runs once for each row.
class TestRhythmDictation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelCheck_data();
    void levelCheck();
    void percussiveQuestions();
    void bothModesAboutHalf();
    void marking_data();
    void marking();
    void windowEntry();
    void restReleasedAtNewQuestion();
    void reviewOrder();
    void editorHidesAnacrusisAndAccuracy();
    void suppliedLevels();
    void suppliedLevelsAnswered();

private:
    // Shared by the tests, filled in initTestCase() and only read afterwards.
    TFirebirdFixture fx;
};

void TestRhythmDictation::initTestCase()
{
    // The scripts must have built the database before loadRhythmData() can fill it. If either step
    // fails, Qt Test skips the remaining tests, as they could not give a meaningful result.
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestRhythmDictation::levelCheck_data()
{
    // The kind is a number that levelCheck() turns into a level; 0 matches none of its branches
    // and so leaves the level without rows. An empty message means the level passes.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("new level") << 0 << QStringLiteral("You must select at least one time signature!");
    QTest::newRow("rests only, melodic")
        << 1 << QStringLiteral("You haven't selected any NOTES for the time signature of 4/4.  You have only chosen rests!");
    QTest::newRow("inverted bars before any trial")
        << 2 << QStringLiteral("The number of bars minimum 4 is greater than the maximum 2 for the time signature of 4/4.");
    QTest::newRow("inverted tempo before any trial")
        << 3 << QStringLiteral("The tempo minimum 100 is greater than the maximum 90 for the time signature of 4/4.");
    QTest::newRow("no playing mode")
        << 4 << QStringLiteral("You must select either percussive or melodic rhythms for the time signature of 4/4.");
    QTest::newRow("usable") << 5 << QString();
}

void TestRhythmDictation::levelCheck()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    TSRhyDicLevel level;
    // The last two arguments of addRhythmRow() allow percussive and melodic playing, in that
    // order. Here the row is melodic but offers nothing except rests.
    if (kind == 1)
        addRhythmRow(level.rhythm, TTimeSigClass::ts44, {crotchetRest, minimRest}, false, true);
    // Values no bar can be made of: a trial would fail, so the range rules come first.
    if (kind == 2)
        addRhythmRow(level.rhythm, TTimeSigClass::ts44, {TDuration(1, 1)}, true, false)->numberBar = 4;
    // Raising the minimum alone is enough to invert the range: the expected messages show that a
    // new row has a maximum of 2 bars and a tempo of at most 90.
    if (kind == 3)
        addRhythmRow(level.rhythm, TTimeSigClass::ts44, {TDuration(1, 1)}, true, false)->tempo = 100;
    if (kind == 4)
        addRhythmRow(level.rhythm, TTimeSigClass::ts44, {crotchet}, false, false);
    if (kind == 5)
        addRhythmRow(level.rhythm, TTimeSigClass::ts44, {crotchet, minim}, true, true);
    QCOMPARE(level.check(), message);
}

void TestRhythmDictation::percussiveQuestions()
{
    DrillWithLevel d;
    TLevelRhythmTimeSig *row =
        addRhythmRow(d.level->rhythm, TTimeSigClass::ts34, {crotchet, minim, quaver, crotchetRest}, true, false);
    // Equal limits leave the drill no choice, so the tempo can be compared with a fixed 60.
    row->tempo = row->tempoMax = 60;
    d.drill.drillOptions.drumNumber = 41;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        // Seeding inside the loop makes each question depend on its seed alone, so a failure can
        // be repeated without the draws before it.
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        const TRhythmQuestion &q = d.drill.question;
        QVERIFY(!q.melodic);
        QCOMPARE(q.tempo, 60);
        QCOMPARE(q.clef, int(rhyClefPercussion));
        QCOMPARE(d.drill.questionPart.staffLines, 1);
        for (const TMidiPlayNote &n : q.playNotes)
            QVERIFY2(!n.rest, "a percussive question holds no rest");
        int drums = 0;
        // Track 1 carries the question itself. Every sounding note there must use the drum number
        // set above, on the drum channel 10.
        for (const TMidiEvent &e : d.drill.questionSmf.events)
            if (e.type == metNoteOn && e.trackNumber == 1 && e.data2() > 0) {
                QCOMPARE(e.channel(), 10);
                QCOMPARE(e.data1(), 41);
                ++drums;
            }
        // The checks inside the loop prove nothing if no event matches, so at least one drum note
        // is demanded.
        QVERIFY(drums > 0);
        // The two click tracks are counted apart: for a question of 2 bars, track 11 still holds 3
        // clicks while track 10 holds 6.
        QCOMPARE(countTrackNotes(d.drill.questionSmf, 11), 3);                  // one count-in bar of 3/4
        QCOMPARE(countTrackNotes(d.drill.questionSmf, 10), 3 * q.barCount);     // metronome through the music
        QCOMPARE(d.drill.questionSmf.tempo(), 60);
    }
}

void TestRhythmDictation::bothModesAboutHalf()
{
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim, crotchetRest}, true, true);
    // Seeded once before the loop; seeding for each run would draw the same question 200 times.
    seedRandom(7);
    int melodic = 0;
    const int runs = 200;
    for (int i = 0; i < runs; ++i) {
        QCOMPARE(d.next(), QString());
        if (d.drill.question.melodic) {
            ++melodic;
            QCOMPARE(d.drill.questionPart.staffLines, 5);
        }
    }
    // The limits are 70 and 130 and both are excluded, so 71 to 129 melodic questions out of 200
    // pass. The count is printed on failure.
    QVERIFY2(melodic > runs * 35 / 100 && melodic < runs * 65 / 100, qPrintable(QString::number(melodic)));
}

void TestRhythmDictation::marking_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("correct");
    QTest::newRow("two crotchet rests for a minim rest") << "L4CCL2R" << "L4CCRR" << true;
    QTest::newRow("same rhythm") << "L4CL8CCL2C" << "L4CL8CCL2C" << true;
    // The pitches E, G, F and A are answered with C throughout, so this row passes only if marking
    // compares lengths and ignores pitch.
    QTest::newRow("melody written on the drum line") << "L4EL8GFL2A" << "L4CL8CCL2C" << true;
    // Both strings hold two crotchets and a minim and fill the same bar; the order of the values
    // is the single difference.
    QTest::newRow("wrong value") << "L4CCL2C" << "L4CL2CL4C" << false;
    QTest::newRow("empty answer") << "L4CCL2C" << "" << false;
}

void TestRhythmDictation::marking()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(bool, correct);
    DrillWithLevel d;
    // The parts are filled directly, without next(), so the rhythms are known exactly. The
    // question gets a treble staff of five lines and the answer a percussion staff of one line,
    // which must not affect the mark.
    fillRhythmPart(d.drill.questionPart, notesOf(question), TTimeSigClass::ts44, rhyClefTreble, TKey(), 5);
    fillRhythmPart(d.drill.answerPart, notesOf(answer), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    const QString result = d.drill.isAnswerCorrect();
    QCOMPARE(result, correct ? QString() : QStringLiteral("Incorrect."));
    // Without this, a count of 0 wrong out of 0 expected could pass for a right answer.
    QVERIFY(d.drill.complexExpected > 0);
    if (correct)
        QCOMPARE(d.drill.complexIncorrect, 0);
    // An empty answer has to miss everything that was expected, not merely be called incorrect.
    if (answer.isEmpty())
        QCOMPARE(d.drill.complexIncorrect, d.drill.complexExpected);
}

void TestRhythmDictation::windowEntry()
{
    TRhythmRig rig;
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, TTimeSigClass::ts34, {crotchet, minim}, true, false);
    // Fixes the length at three bars so that the bar count of the score can be checked below.
    row->numberBar = row->numberBarMax = 3;
    seedRandom(3);
    TSRhyDicDrillForm form(&d.drill);
    form.resize(700, 400);
    form.show();
    // Both modes go through the same form, so the second pass also shows that the window adapts
    // when the mode changes.
    for (bool melodic : {false, true}) {
        row->playPercussive = !melodic;
        row->playMelodic = melodic;
        QCOMPARE(d.next(), QString());
        form.showQuestion();
        TfrmNotePalette *palette = form.notePalette();
        QCOMPARE(palette->button(QStringLiteral("btnRest"))->isEnabled(), melodic);
        for (const char *name : {"btnTie", "btnNatural", "btnSharp", "btnFlat", "btnDoubleSharp", "btnDoubleFlat"}) {
            QToolButton *b = palette->button(QLatin1String(name));
            // A palette may lack one of these buttons altogether or show it disabled; both keep
            // ties and accidentals out of the answer.
            QVERIFY2(!b || !b->isEnabled(), name);
        }
        TNotation *score = form.notation();
        QCOMPARE(score->barCount(), 3);
        QCOMPARE(score->partCount(), 1);
        // The answer staff has one line and a percussion clef in both modes, even where a melody
        // was played: the student notates the rhythm alone.
        QCOMPARE(score->partAt(0)->staffLines, 1);
        QCOMPARE(score->partAt(0)->clefType, int(rhyClefPercussion));
        QVERIFY(score->partAt(0)->editable);
        QCOMPARE(score->defaultTimeSig, int(TTimeSigClass::ts34));
        TMidiPlayNoteList entered;
        score->partAt(0)->getPlayNotes(entered, 0);
        // The new score may hold rests, but no sounding note may be there before the student
        // writes one.
        for (const TMidiPlayNote &n : entered)
            QVERIFY(!n.isSounding());
        if (!melodic)
            grabToBuildTree(&form, QStringLiteral("rhythm_dictation_window"));
    }
    QCOMPARE(form.instructions()->text(), QStringLiteral("Notate the rhythm."));
    // Submitting the empty score stores an empty answer, marked wrong.
    form.storeAnswer();
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.complexIncorrect, d.drill.complexExpected);
}

void TestRhythmDictation::restReleasedAtNewQuestion()
{
    // Rest pressed in a melodic question; the next questions start with notes,
    // also when the percussive one disables the Rest button.
    TRhythmRig rig;
    DrillWithLevel d;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim}, true, false);
    seedRandom(5);
    TSRhyDicDrillForm form(&d.drill);
    // The first question leaves Rest pressed, the percussive second must start with it released,
    // and the melodic third must not bring the old state back.
    for (bool melodic : {true, false, true}) {
        row->playPercussive = !melodic;
        row->playMelodic = melodic;
        QCOMPARE(d.next(), QString());
        form.showQuestion();
        QToolButton *rest = form.notePalette()->button(QStringLiteral("btnRest"));
        QVERIFY(!rest->isChecked());
        // The button and the prompt hold the rest state separately, so both are checked; a
        // released button with a resting prompt would still enter a rest.
        QVERIFY(!form.notation()->prompt->rest);
        if (melodic) {
            rest->click();
            QVERIFY(rest->isChecked());
            QVERIFY(form.notation()->prompt->rest);
        }
    }
}

void TestRhythmDictation::reviewOrder()
{
    DrillWithLevel d;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim}, true, false);
    seedRandom(11);
    QCOMPARE(d.next(), QString());
    // The level offers crotchets and minims only, so a semibreve is certain to be a wrong answer.
    fillRhythmPart(d.drill.answerPart, notesOf("L1C"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    d.drill.isAnswerCorrect();
    // Declared after the drill, so it is destroyed before it, while the drill still exists.
    QWidget parent;
    TResultForm *page = d.drill.createResultWidget(&parent);
    QVERIFY(page);
    TNotation *score = page->singleNotation();
    QCOMPARE(score->partCount(), 2);
    QCOMPARE(score->partAt(0)->partName, QStringLiteral("Correct answer"));
    QCOMPARE(score->partAt(1)->partName, QStringLiteral("Your answer"));
    QVERIFY(!d.drill.answerSmf.events.isEmpty());
    for (const TMidiEvent &e : d.drill.answerSmf.events)
        if (e.type == metNoteOn && e.trackNumber == 1)
            QCOMPARE(e.channel(), 10);
    // The wrong semibreve stays red after the page lays its score out again;
    // the correct answer stays black.
    score->relayout();
    // The first event of the answer is the semibreve entered above. For the correct answer, the
    // first bar is looked at below.
    const TNotationEvent *given = score->partAt(1)->measureAt(0)->voiceAt(0)->event(0);
    QCOMPARE(given->colour, QColor(Qt::red));
    const TNotationVoice *asked = score->partAt(0)->measureAt(0)->voiceAt(0);
    for (int e = 0; e < asked->count(); ++e)
        QCOMPARE(asked->event(e)->colour, QColor(Qt::black));
}

void TestRhythmDictation::editorHidesAnacrusisAndAccuracy()
{
    TSRhyDicLevelEditor editor;
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QVERIFY(!editor.rhythmEditor()->showAnacrusis());
    QVERIFY(!editor.rhythmEditor()->showAccuracy());
    QVERIFY(editor.findChild<QWidget *>(QStringLiteral("customPage")));
    DrillWithLevel d;
    const QString error = readRhythmLevel(fx.database(), 221006, 221, QStringLiteral("S_RHYDIC"), *d.level);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The level is attached, read into the controls and written back with nothing changed, so its
    // three time signatures must survive and it must still pass its check.
    editor.setLevel(&d.drill);
    editor.readLevel();
    editor.writeLevel();
    QCOMPARE(d.level->rhythm.timeSigItems.count(), 3);
    QCOMPARE(d.level->check(), QString());
    editor.resize(900, 520);
    editor.show();
    grabToBuildTree(&editor, QStringLiteral("rhythm_dictation_editor"));
}

void TestRhythmDictation::suppliedLevels()
{
    // The leading :: is needed because this member function has the same name as the free function
    // and would hide it.
    const QList<int> levels = ::suppliedLevels(fx.database(), TSRhyDicTopic::TopicNum);
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        DrillWithLevel d;
        QString error = readRhythmLevel(fx.database(), num, 221, QStringLiteral("S_RHYDIC"), *d.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // check() runs trials, so the generator is seeded from the level number to give the same
        // outcome on each run.
        seedRandom(uint(num));
        error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        TTaskResult r;
        QVERIFY2(d.drill.checkQuestionGeneration(r, QStringLiteral("Rhythm Dictation")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            error = d.next();
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1 seed %2: %3").arg(num).arg(seed).arg(error)));
        }
    }
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 221"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 3);
}

// Expands to main(). The test below may be defined after it because the class already declares it.
QTEST_MAIN(TestRhythmDictation)
// Questions of every supplied level written on the score with the palette,
// as a student writes them, are marked right: triplets, duplets in 6/8,
// syncopation, rests of melodic questions.
void TestRhythmDictation::suppliedLevelsAnswered()
{
    TRhythmRig rig;
    int tuplets = 0;
    for (int num : ::suppliedLevels(fx.database(), TSRhyDicTopic::TopicNum)) {
        DrillWithLevel d;
        const QString error = readRhythmLevel(fx.database(), num, 221, QStringLiteral("S_RHYDIC"), *d.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        TSRhyDicDrillForm form(&d.drill);
        form.resize(900, 400);
        form.show();
        for (quint32 seed = 1; seed <= 3; ++seed) {
            seedRandom(seed);
            QCOMPARE(d.next(), QString());
            form.showQuestion();
            // Playback has no part in entering the answer, so its timer is stopped before the
            // clicks begin.
            form.playTimer.stop();
            for (const TMidiPlayNote &n : d.drill.question.playNotes)
                tuplets += n.isTuplet() ? 1 : 0;
            const QString where = QStringLiteral("level %1, seed %2").arg(num).arg(seed);
            const QString written = writeRhythm(form.notation(), form.notePalette(), d.drill.question.playNotes);
            QVERIFY2(written.isEmpty(), qPrintable(where + QStringLiteral(": ") + written));
            // Must come before marking, since it moves what is on the score into the drill's
            // answer.
            form.storeAnswer();
            QVERIFY2(d.drill.isAnswerCorrect().isEmpty(), qPrintable(where));
        }
    }
    // Makes sure that tuplets came up at all; otherwise the tuplet branch of writeRhythm() would
    // go untested while everything passed.
    QVERIFY(tuplets > 0);
}

#include "tst_rhythmdictation.moc"

