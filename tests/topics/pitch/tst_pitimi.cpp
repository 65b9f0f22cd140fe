// Pitch imitation: the level on Firebird, the supplied levels, the editor
// and the question engine.

#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"
#include "leveleditors/selectnotes.h"
#include "sound/sources/midiinstruments.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "tests/topics/pitch/pitchtestsupport.h"
#include "topics/pitch/spitimidrill.h"
#include "topics/pitch/spitimilevel.h"
#include "topics/pitch/spitimileveleditor.h"
#include "topics/pitch/spitimitopic.h"
#include "topics/pitch/spitcomtopic.h"
#include "widgets/combobox.h"

namespace {

// Returns the first column of the first row as a number. A failed query or an empty result gives
// -999 and a NULL column gives -998, because toInt() on NULL would give 0 and could pass for a
// stored zero, such as the DISPLAYNOTE value compared below.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).isNull() ? -998 : q.value(0).toInt();
}

// Builds a drill that can generate questions at once, with one level and one student. The numbers
// in notes are pitch classes with 0 for C, so {0, 7} allows C and G. The student's limits, 48 to
// 72 by default, count when vocal is true; with false the candidates ignore them.
struct Drill {
    Drill(const QList<int> &notes, bool vocal, bool octaves = false, int low = 48, int high = 72)
        : drill(&pitImiTopic())
    {
        level = new TSPitImiLevel(&drill);
        for (int pc : notes)
            level->notes.pitchClasses[pc] = true;
        level->vocalRange = vocal;
        level->octaves = octaves;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.user = QSharedPointer<IDrillStudent>(new TRangeStudent(low, high));
    }
    TSPitImiDrill drill;
    TSPitImiLevel *level;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase. They share
// one database, so rows inserted by one test are still there for the tests that follow.
class TestPitImi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void topicAndNewLevel();
    void levelRoundTrip();
    void suppliedLevelsPassAndGenerate();
    void candidateRange();
    void noCandidatesFail();
    void marking_data();
    void marking();
    void spellingAndClef();
    void editorReadsAndWrites();
    void unknownInstrumentOpensAsOther();
    void syllabusDefaultStoresZero();

private:
    // Fills level from the database. On failure it returns false and puts the reason in error,
    // which must point to a string; on success error is left alone.
    bool readLevel(int levelNum, TSPitImiLevel &level, QString *error);
    TFirebirdFixture fx;
};

// The order matters: the instruments are loaded from the database that the first step creates. If
// a check fails here, Qt Test skips the test functions, so none of them runs on a half-built
// database.
void TestPitImi::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(loadMidiInstruments(r, fx.database()), qPrintable(r.text()));
    registerPitchTopics();
}

// Finds the topic by its number in the registry and creates the level through the topic, as a
// caller that knows only the base class would. The cast then proves that the topic is tied to the
// right level class.
void TestPitImi::topicAndNewLevel()
{
    const TTopicPtrList &topics = registeredTopicList();
    const int i = indexOfTopicNumber(topics, 235);
    QVERIFY(i >= 0);
    auto *topic = dynamic_cast<TRegisteredTopic *>(topics.at(i).data());
    QCOMPARE(topic->topicCode, QStringLiteral("S_PITIMI"));
    std::unique_ptr<TTopicLevel> base(topic->createLevel());
    auto *level = qobject_cast<TSPitImiLevel *>(base.get());
    QVERIFY(level);
    QCOMPARE(level->notes.selectedCount(), 0);
    QVERIFY(!level->displayNote && !level->octaves && !level->displayStaff && !level->vocalRange);
    QCOMPARE(level->instrument, 0);
    QCOMPARE(level->check(), QStringLiteral("At least one note should be allowed!"));
    // One allowed pitch class is enough to turn the error text into an empty string, which is how
    // check() reports a valid level.
    level->notes.pitchClasses[10] = true;
    QCOMPARE(level->check(), QString());
}

bool TestPitImi::readLevel(int levelNum, TSPitImiLevel &level, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(levelNum, 235, QStringLiteral("S_PITIMI"));
    TSqlQuery q;
    // The conditions run from left to right: the batch is fetched, then the query for this level
    // is taken from it, and next() moves to the row that readValues needs. A query that finds no
    // record may leave no error text, hence the "no row" fallback.
    if (!batch.fetch(r, false) || !batch.query(r, q, levelNum, QStringLiteral("S_PITIMI")) || !q.next()) {
        *error = r.text().isEmpty() ? QStringLiteral("no row") : r.text();
        return false;
    }
    level.readValues(q);
    return true;
}

// Writes a level with bindValues, reads it back into a fresh object and compares the two. The
// number 1000001 lies outside the "below 1000000" filter of suppliedLevelsPassAndGenerate, so the
// row left behind here is not taken for a supplied level.
void TestPitImi::levelRoundTrip()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000001, 15, 235, 'Test')"));
    // Only the key is inserted, because the level is stored with an update, and an update needs an
    // existing row to change.
    QVERIFY(raw.exec("INSERT INTO S_PITIMI (LEVEL_DEF_NUM) VALUES (1000001)"));
    TSPitImiLevel level;
    level.notes.pitchClasses[10] = true;
    level.notes.pitchClasses[1] = true;
    level.displayStaff = true;
    level.octaves = true;
    level.instrument = 74;
    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(q.prepareUpdate(r, QStringLiteral("S_PITIMI")), qPrintable(r.text()));
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), 1000001);
    level.bindValues(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    // The columns are read directly as well as through readValues. If bindValues and readValues
    // mixed up the same two columns, the round trip alone would still match.
    QCOMPARE(scalar(fx.database(), "select NOTE_BB from S_PITIMI where LEVEL_DEF_NUM = 1000001"), 1);
    QCOMPARE(scalar(fx.database(), "select DISPLAYNOTE from S_PITIMI where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select INSTRUMENT from S_PITIMI where LEVEL_DEF_NUM = 1000001"), 74);
    TSPitImiLevel back;
    QString error;
    QVERIFY2(readLevel(1000001, back, &error), qPrintable(error));
    // Checks the ten unset pitch classes as well as 1 and 10, so a note that leaks into a
    // neighbouring column is noticed.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(back.notes.pitchClasses[i], i == 10 || i == 1);
    QVERIFY(back.displayStaff && back.octaves && !back.displayNote && !back.vocalRange);
    QCOMPARE(back.instrument, 74);
}

// Takes each supplied level through reading, its own check and question generation. The level
// number is put in the failure text, since the loop would otherwise not show which level failed.
void TestPitImi::suppliedLevelsPassAndGenerate()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 235 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        auto *level = new TSPitImiLevel;
        QString error;
        QVERIFY2(readLevel(num, *level, &error), qPrintable(error));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        TSPitImiDrill drill(&pitImiTopic());
        // The level was created without a parent. From here it belongs to this pass's drill and is
        // deleted with it at the end of the pass, while ownsTopicLevels stays false so that the
        // list does not claim it too.
        level->setParent(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        TTaskResult r;
        QVERIFY2(drill.checkQuestionGeneration(r, QStringLiteral("Pitch Imitation")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
        ++count;
    }
    // Without a lower limit the test would pass when the query returns no levels and the loop
    // never runs.
    QVERIFY(count >= 8);
    QCOMPARE(scalar(fx.database(), "select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and TOPIC_NUM = 235 "
                                   "and GROUP_NUM = 4"), 3);
}

void TestPitImi::candidateRange()
{
    QList<int> all;
    for (int i = 0; i < 12; ++i)
        all << i;
    // With all twelve pitch classes and no vocal limit, the candidates are each note from 40 to
    // 81, both ends included: 81 - 40 + 1 = 42. The student's 48 to 72 plays no part.
    Drill wide(all, false);
    QList<int> c = wide.drill.candidates();
    QCOMPARE(c.first(), 40);
    QCOMPARE(c.last(), 81);
    QCOMPARE(c.size(), 42);
    // With the vocal limit on, only C and G between 48 and 72 remain. Both limits are included: 48
    // and 72 are themselves C, and 55 and 67 are G, seven semitones above 48 and 60.
    Drill narrow({0, 7}, true);
    c = narrow.drill.candidates();
    QCOMPARE(c, (QList<int>{48, 55, 60, 67, 72}));
    // A fixed seed makes the fifty draws the same on each run, so a failure can be repeated.
    seedRandom(5);
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(narrow.drill.generateQuestion(), QString());
        QVERIFY(c.contains(narrow.drill.questionPitch));
        QCOMPARE(narrow.drill.questionNotes.size(), 1);
        QCOMPARE(narrow.drill.questionNotes.at(0).noteNum, narrow.drill.questionPitch);
        // A new question starts with answer 0, the value that marking reports as no answer
        // selected.
        QCOMPARE(narrow.drill.answer, 0);
    }
}

// The range 41 to 43 holds pitch classes 5, 6 and 7, and the level allows only 11, so nothing is
// left to draw. The drill reports this as returned text, and checkQuestionGeneration turns it into
// false with the text in the details.
void TestPitImi::noCandidatesFail()
{
    Drill d({11}, true, false, 41, 43);
    QCOMPARE(d.drill.generateQuestion(), QStringLiteral("TSPitImiDrill.generateQuestion: No notes to choose from"));
    TTaskResult r;
    QVERIFY(!d.drill.checkQuestionGeneration(r, QStringLiteral("Pitch Imitation")));
    QVERIFY(r.details().contains(QStringLiteral("No notes to choose from")));
}

// The question is 60 in each row. An answer is a MIDI note number, and empty feedback means that
// it is correct. So 48 is the same note one octave down and 84 is two octaves up.
void TestPitImi::marking_data()
{
    QTest::addColumn<bool>("octaves");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("feedback");
    QTest::newRow("same") << false << 60 << "";
    QTest::newRow("octave below") << false << 48 << "correct note, but in the wrong octave";
    QTest::newRow("higher") << false << 62 << "higher than the given note";
    QTest::newRow("lower") << false << 59 << "lower than the given note";
    // 0 is also a multiple of 12, like the 60 asked for, so the missing answer has to be
    // recognised before octaves are compared.
    QTest::newRow("nothing") << false << 0 << "Answer not selected.";
    QTest::newRow("octaves: octave below") << true << 48 << "";
    QTest::newRow("octaves: two above") << true << 84 << "";
    // When any octave is accepted, higher and lower say nothing useful, so 62 and 59 share one
    // message.
    QTest::newRow("octaves: higher") << true << 62 << "a different pitch to the given one";
    QTest::newRow("octaves: lower") << true << 59 << "a different pitch to the given one";
}

void TestPitImi::marking()
{
    QFETCH(bool, octaves);
    QFETCH(int, answer);
    QFETCH(QString, feedback);
    // A range of one note, 60 to 60, with pitch class 0 allowed leaves a single candidate, so the
    // question needs no seed.
    Drill d({0}, true, octaves, 60, 60);
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.questionPitch, 60);
    d.drill.answer = answer;
    QCOMPARE(d.drill.isAnswerCorrect(), feedback);
}

// The clef changes between 59 and 60: 59 is shown in the bass clef and 60 is not. One-note ranges
// place the question exactly on either side of that border.
void TestPitImi::spellingAndClef()
{
    Drill below({11}, true, false, 59, 59);
    QCOMPARE(below.drill.generateQuestion(), QString());
    QVERIFY(below.drill.bassClef);
    QCOMPARE(below.drill.noteName, TNoteNameClass::nnB);
    QCOMPARE(below.drill.noteNameText, QStringLiteral("The name of the note is %1.").arg(noteNameToText(TNoteNameClass::nnB)));
    Drill c({0}, true, false, 60, 60);
    QCOMPARE(c.drill.generateQuestion(), QString());
    QVERIFY(!c.drill.bassClef);
    // A black key is spelled both ways over many draws, an even chance.
    Drill black({1}, true, false, 61, 61);
    seedRandom(9);
    QSet<int> names;
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(black.drill.generateQuestion(), QString());
        names << int(black.drill.noteName);
    }
    // Comparing the whole set checks two things: both spellings of 61 turned up in the forty
    // draws, and no third name did.
    QCOMPARE(names, (QSet<int>{int(TNoteNameClass::nnCsh), int(TNoteNameClass::nnDfl)}));
    // The level's instrument wins; 0 leaves the drill's.
    black.drill.instrument = 20;
    black.drill.generateQuestion();
    QCOMPARE(black.drill.questionInstrument, 20);
    black.level->instrument = 41;
    black.drill.generateQuestion();
    QCOMPARE(black.drill.questionInstrument, 41);
    // 500 is not accepted as an instrument, so the question falls back to the drill's 20, just as
    // it does for 0.
    black.level->instrument = 500;
    black.drill.generateQuestion();
    QCOMPARE(black.drill.questionInstrument, 20);
}

// Follows a level through the editor: setLevel attaches the drill, readLevel fills the widgets,
// the test changes some of them, and writeLevel copies them back into the same level object.
void TestPitImi::editorReadsAndWrites()
{
    Drill d({0, 4}, true, true);
    d.level->displayNote = true;
    d.level->instrument = 74;
    TSPitImiLevelEditor editor;
    QCOMPARE(editor.count(), 1);
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(editor.customPage()->objectName(), QStringLiteral("customPage"));
    // The lookup has one entry per instrument, which is what lets its current index be used in
    // midiInstruments() further down.
    QCOMPARE(editor.findChild<TComboBox *>(QStringLiteral("instrumentLookup"))->count(), midiInstruments().size());
    editor.setLevel(&d.drill);
    editor.readLevel();
    QVERIFY(editor.findChild<QCheckBox *>(QStringLiteral("DisplayNameCB"))->isChecked());
    QVERIFY(!editor.findChild<QCheckBox *>(QStringLiteral("DisplayStaffCB"))->isChecked());
    QVERIFY(editor.findChild<QCheckBox *>(QStringLiteral("VocalRangeOnlyCB"))->isChecked());
    QVERIFY(editor.findChild<QCheckBox *>(QStringLiteral("DiffOctaveOKCB"))->isChecked());
    QVERIFY(editor.findChild<QRadioButton *>(QStringLiteral("instrument_other"))->isChecked());
    QVERIFY(editor.findChild<TComboBox *>(QStringLiteral("instrumentLookup"))->isEnabled());
    QCOMPARE(midiInstruments().at(editor.findChild<TComboBox *>(QStringLiteral("instrumentLookup"))->currentIndex()).number, 74);
    // Uses 418 by 282 unless the layout needs more room, so the picture does not show squeezed
    // widgets.
    editor.resize(editor.minimumSizeHint().expandedTo(QSize(418, 282)));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(leftoverText(&editor), QString());
    QVERIFY(saveShot(&editor, QStringLiteral("pitimi_editor")));

    // Note boxes are numbered by pitch class. Clearing 4 and setting 9 turns the allowed notes
    // from {0, 4} into {0, 9}.
    editor.findChild<TSelectNotes *>(QStringLiteral("selectNotes"))->noteBox(4)->setChecked(false);
    editor.findChild<TSelectNotes *>(QStringLiteral("selectNotes"))->noteBox(9)->setChecked(true);
    editor.findChild<QCheckBox *>(QStringLiteral("DisplayStaffCB"))->setChecked(true);
    editor.findChild<QCheckBox *>(QStringLiteral("DiffOctaveOKCB"))->setChecked(false);
    editor.writeLevel();
    for (int i = 0; i < 12; ++i)
        QCOMPARE(d.level->notes.pitchClasses[i], i == 0 || i == 9);
    // displayNote and the instrument were not touched in the editor, so their values must survive
    // reading and writing.
    QVERIFY(d.level->displayStaff && !d.level->octaves && d.level->displayNote);
    QCOMPARE(d.level->instrument, 74);
}

// 500 matches no lookup entry, so the editor falls back to the first one. Writing then stores that
// entry's number, which means that opening and saving such a level replaces the 500 even if
// nothing was changed.
void TestPitImi::unknownInstrumentOpensAsOther()
{
    Drill d({0}, true);
    d.level->instrument = 500;
    TSPitImiLevelEditor editor;
    editor.setLevel(&d.drill);
    editor.readLevel();
    QVERIFY(editor.findChild<QRadioButton *>(QStringLiteral("instrument_other"))->isChecked());
    QCOMPARE(editor.findChild<TComboBox *>(QStringLiteral("instrumentLookup"))->currentIndex(), 0);
    editor.writeLevel();
    QCOMPARE(d.level->instrument, midiInstruments().at(0).number);
}

// Zero in the level means the syllabus default. Choosing that button must store 0 although the
// level was opened with instrument 41, and a stored 0 must select the same button when it is read
// again.
void TestPitImi::syllabusDefaultStoresZero()
{
    Drill d({0}, true);
    d.level->instrument = 41;
    TSPitImiLevelEditor editor;
    editor.setLevel(&d.drill);
    editor.readLevel();
    editor.findChild<QRadioButton *>(QStringLiteral("instrument_syllabus"))->setChecked(true);
    QVERIFY(!editor.findChild<TComboBox *>(QStringLiteral("instrumentLookup"))->isEnabled());
    editor.writeLevel();
    QCOMPARE(d.level->instrument, 0);
    d.level->instrument = 0;
    editor.readLevel();
    QVERIFY(editor.findChild<QRadioButton *>(QStringLiteral("instrument_syllabus"))->isChecked());
    QVERIFY(!editor.findChild<TComboBox *>(QStringLiteral("instrumentLookup"))->isEnabled());
}

// Supplies main() with an application object, which the editor tests need for their widgets. The
// moc include below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPitImi)
#include "tst_pitimi.moc"
