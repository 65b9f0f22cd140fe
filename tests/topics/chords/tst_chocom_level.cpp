/*
 * Tests the rules of a chord comparison level, its storage and its editor against a Firebird
 * database built from the project scripts. One fixture is created at the start and shared by the
 * test methods. Level numbers from 1000000 upwards belong to the tests and are deleted before each
 * one, while lower numbers are the supplied levels. Stored levels come back through readLevel,
 * which fetches a batch and reads the level out of it. Some tests then hand the level to a drill,
 * an editor or the whole edit form, to see the same values from the user's side.
 */
#include <QtTest>

#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/levels/level.h"
#include "drills/topiclevelbatch.h"
#include "leveleditors/leveleditform.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "topics/chords/schocomdrill.h"
#include "topics/chords/schocomlevel.h"
#include "topics/chords/schocomleveleditor.h"
#include "topics/chords/schocomtopic.h"
#include "topics/chords/schorectopic.h"
#include "ui_schocomeditform.h"
#include "widgets/buttongroup.h"
#include "widgets/forms.h"

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test: it supplies the rows with which the slot of the same name is called, once per row.
class TestChoComLevel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void check_data();
    void check();
    void defaultsPass();
    void savedLevelReadsBackEqual();
    void storedMutationCounts_data();
    void storedMutationCounts();
    void playMelodically();
    void suppliedLevels();
    void editorNoneThenSaveFails();

private:
    bool readLevel(TSChoComLevel &level, int num, QString *error);
    TFirebirdFixture fx;
};

// The order matters: the chord data are read from the fixture's database, so the project scripts
// must have run first. When a check in initTestCase fails, Qt Test runs none of the test
// functions.
void TestChoComLevel::initTestCase()
{
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
}

// Qt Test calls init before each test function and again before each data row. That is why the
// four rows of storedMutationCounts can insert the same level 1000002 one after the other.
void TestChoComLevel::init()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM >= 1000000"));
}

// Returns false with the text of the task result in error when a step fails, and leaves error
// untouched on success. The level needs its topic and number before read is called. Since || stops
// at the first true operand, read is not tried on a batch that could not be fetched.
bool TestChoComLevel::readLevel(TSChoComLevel &level, int num, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(num, 241, QStringLiteral("S_CHOCOM"));
    level.setTopic(&choComTopic());
    level.levelNum = num;
    if (!batch.fetch(r, false) || !level.read(r, batch, QStringLiteral("S_CHOCOM"), TPitchRange())) {
        *error = r.text();
        return false;
    }
    return true;
}

// The flags stand in the order in which the rules are checked, and an empty message means a valid
// level. For example, "no style" has a chord but neither a style nor a change count, and must
// complain about the style although the count of 0 is wrong too.
void TestChoComLevel::check_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("chord");
    QTest::addColumn<bool>("style");
    QTest::addColumn<int>("mutations");
    QTest::addColumn<QString>("message");
    // Each row breaks one more rule than the next: the first failing one is told.
    QTest::newRow("nothing") << false << false << false << 0 << "You must select at least one question type!";
    QTest::newRow("no chord") << true << false << false << 0 << "You must select at least one chord type!";
    QTest::newRow("no style") << true << true << false << 0 << "You must select at least one style for playing chords.";
    QTest::newRow("no changes") << true << true << true << 0 << "You must select the number of note changes.";
    QTest::newRow("valid") << true << true << true << 1 << "";
    QTest::newRow("three changes still valid") << true << true << true << 3 << "";
}

void TestChoComLevel::check()
{
    QFETCH(bool, question);
    QFETCH(bool, chord);
    QFETCH(bool, style);
    QFETCH(int, mutations);
    QFETCH(QString, message);
    TSChoComLevel level;
    level.questionTypes[TSChoComLevel::EnterChord] = question;
    // Index 8 is the last of the nine chord types, so a check that stopped one short of the end
    // would fail the valid rows.
    level.chordTypes[8] = chord;
    level.asMelody = style;
    level.numMutations = mutations;
    QCOMPARE(level.check(), message);
}

void TestChoComLevel::defaultsPass()
{
    TSChoComLevel level;
    QCOMPARE(level.check(), QStringLiteral("You must select at least one question type!"));
    // Set on purpose before setDefaults, to show that the defaults also clear an earlier choice
    // and do not merely add their own.
    level.questionTypes[TSChoComLevel::EnterChord] = true;
    level.setDefaults();
    QVERIFY(level.questionTypes[TSChoComLevel::SameOrDifferent]);
    QVERIFY(!level.questionTypes[TSChoComLevel::EnterChord]);
    for (bool b : level.chordTypes)
        QVERIFY(b);
    QVERIFY(level.asChord);
    QVERIFY(!level.asMelody);
    QCOMPARE(level.numMutations, 1);
    QCOMPARE(level.check(), QString());
}

void TestChoComLevel::savedLevelReadsBackEqual()
{
    QSqlQuery q(fx.database());
    // Both rows are in place before save is called, so the level is written over a stored row that
    // still holds the column defaults.
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000001, 15, 241, 'Test')"));
    QVERIFY(q.exec("INSERT INTO S_CHOCOM (LEVEL_DEF_NUM) VALUES (1000001)"));
    TSChoComLevel level;
    level.setTopic(&choComTopic());
    level.levelNum = 1000001;
    level.questionTypes[0] = false;
    level.questionTypes[1] = true;
    level.asMelody = true;
    level.asChord = false;
    level.numMutations = 2;
    // An uneven pattern: flags shifted by one column on the way to the table or back would no
    // longer compare equal.
    const bool chords[9] = {false, true, false, true, false, true, false, false, true};
    std::copy(chords, chords + 9, level.chordTypes);
    // The fields above are assigned directly, so the test marks the row as modified itself.
    level.rowModified = true;
    TTaskResult r;
    QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_CHOCOM")), qPrintable(r.text()));
    // Looks at the raw columns before reading the level back. A save and a read that mix up the
    // same two columns would agree with each other and go unnoticed in the comparison further
    // down.
    QVERIFY(q.exec("select ASK_SAME_OR_DIFF, ASK_ENTER_CHORD, MAJOR1, DOM7, AUG from S_CHOCOM where LEVEL_DEF_NUM = 1000001"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QCOMPARE(q.value(1).toInt(), 1);
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toInt(), 1);
    QCOMPARE(q.value(4).toInt(), 0);

    TSChoComLevel back;
    QString error;
    QVERIFY2(readLevel(back, 1000001, &error), qPrintable(error));
    QVERIFY(!back.questionTypes[0] && back.questionTypes[1]);
    QVERIFY(back.asMelody && !back.asChord);
    QCOMPARE(back.numMutations, 2);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(back.chordTypes[i], chords[i]);
}

void TestChoComLevel::storedMutationCounts_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("twoShown");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << 0 << false << "You must select the number of note changes.";
    QTest::newRow("1") << 1 << false << "";
    QTest::newRow("2") << 2 << true << "";
    QTest::newRow("5") << 5 << false << "";
}

// Rows written elsewhere: 0 fails the check, anything but 2 is one change.
void TestChoComLevel::storedMutationCounts()
{
    QFETCH(int, stored);
    QFETCH(bool, twoShown);
    QFETCH(QString, message);
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000002, 15, 241, 'Test')"));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO S_CHOCOM (LEVEL_DEF_NUM, NUM_MUTATIONS) VALUES (1000002, %1)").arg(stored)));
    TSChoComLevel level;
    QString error;
    QVERIFY2(readLevel(level, 1000002, &error), qPrintable(error));
    QCOMPARE(level.numMutations, stored);
    QCOMPARE(level.check(), message);
    TSChoComDrill drill(&choComTopic());
    // The level is a local variable, so the drill must not own its list of levels: deleting an
    // object on the stack is undefined behaviour.
    drill.ownsTopicLevels = false;
    drill.topicLevels.append(&level);
    drill.currentLevel = 0;
    TSChoComLevelEditor editor;
    editor.setLevel(&drill);
    editor.readLevel();
    QCOMPARE(editor.ui()->Mutation2->isChecked(), twoShown);
    QCOMPARE(editor.ui()->Mutation1->isChecked(), !twoShown);
    editor.writeLevel();
    // writeLevel stores what the buttons show, not what was read. A stored 5 is kept by the read
    // and passes the check, but the editor shows it as Mutation1, so it is written back as 1; a
    // stored 2 stays 2.
    QCOMPARE(level.numMutations, twoShown ? 2 : 1);
}

// With a single style the answer is fixed, so twenty calls in a row must agree. With both styles
// set, each call draws again and the result can only be judged by its share.
void TestChoComLevel::playMelodically()
{
    TSChoComLevel level;
    level.asChord = true;
    for (int i = 0; i < 20; ++i)
        QVERIFY(!level.playMelodically());
    level.asMelody = true;
    level.asChord = false;
    for (int i = 0; i < 20; ++i)
        QVERIFY(level.playMelodically());
    level.asChord = true;
    int broken = 0;
    // A fixed seed repeats the same 200 draws in each run. The sum adds each true as 1, so it
    // counts the melodic plays; 97 would pass, while 50 or 150 would fail because both bounds are
    // exclusive.
    seedRandom(7);
    for (int i = 0; i < 200; ++i)
        broken += level.playMelodically();
    QVERIFY(broken > 50 && broken < 150);
}

// Each supplied level must read without error, pass its own check and give fifty questions without
// a message, and its description must agree with the chords that are played.
void TestChoComLevel::suppliedLevels()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM, LEVEL_DESC from G_LEVEL where TOPIC_NUM = 241 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    // The kind of every changed chord the drill can play.
    const QHash<int, QString> kinds{{16, "major"}, {17, "major"}, {18, "major"}, {23, "minor"}, {26, "minor"},
                                    {27, "minor"}, {4, "augmented"}, {7, "diminished"}};
    int count = 0;
    bool enterSeen = false, twoSeen = false;
    while (q.next()) {
        const int num = q.value(0).toInt();
        const QString desc = q.value(1).toString().toLower();
        TSChoComDrill drill(&choComTopic());
        auto *level = new TSChoComLevel(&drill);
        QString error;
        QVERIFY2(readLevel(*level, num, &error), qPrintable(error));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        // Gathered over the whole loop: at least one supplied level has to ask for a written chord
        // and at least one has to use two note changes.
        enterSeen = enterSeen || level->questionTypes[1];
        twoSeen = twoSeen || level->numMutations == 2;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        for (quint32 seed = 1; seed <= 50; ++seed) {
            // Seeding before each question lets a failure be repeated alone from the level and
            // seed named in the message.
            seedRandom(seed);
            const QString text = drill.generateQuestion();
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("level %1 seed %2: %3").arg(num).arg(seed).arg(text)));
            // The description names what a changed chord can be.
            const QString kind = kinds.value(drill.secondChord->chordNum);
            // Pairs of equal chords are passed over, and so are chord numbers missing from the
            // table, for which value() returns an empty string. Chord 26, for example, gives
            // "minor", which must then occur in the lower-cased description.
            if (drill.different && !kind.isEmpty() && !desc.contains(QLatin1String("all nine chord types")))
                QVERIFY2(desc.contains(kind), qPrintable(QStringLiteral("level %1 plays %2").arg(num).arg(kind)));
        }
        TTaskResult generation;
        QVERIFY2(drill.checkQuestionGeneration(generation, choComTopic().topicName), qPrintable(generation.text()));
        ++count;
    }
    QCOMPARE(count, 10);
    QVERIFY(enterSeen && twoSeen);
    // A failed query or a missing row yields -1, so it fails the comparison with 3 instead of
    // reading a value from a query that has no current record.
    QCOMPARE(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where GROUP_NUM = 2 and TOPIC_NUM = 241") && q.next()
                 ? q.value(0).toInt() : -1, 3);
}

// The level edit form shows the editor's check when the level is saved.
void TestChoComLevel::editorNoneThenSaveFails()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000003, 15, 241, 'Test')"));
    QVERIFY(q.exec("INSERT INTO S_CHOCOM (LEVEL_DEF_NUM) VALUES (1000003)"));
    QList<TMessageBoxRecord> boxes;
    // Message boxes are recorded and answered with OK here, since a modal box would wait for a
    // click that never comes.
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    programSettings()->databaseCloud = false;
    choComTopic().databaseName = QStringLiteral("S_CHOCOM");
    TSChoComDrill drill(&choComTopic());
    drill.database = fx.database();
    drill.levels.setOwnsItems(true);
    auto *level = new TLevel;
    TTaskResult r;
    QVERIFY2(level->read(r, fx.database(), 1000003, false), qPrintable(r.text()));
    drill.levels.add(level);
    QVERIFY2(drill.readTopicLevel(r, fx.database()), qPrintable(r.text()));
    drill.currentLevel = 0;
    {
        // The form has a block of its own, so it is destroyed before the hook is put back and
        // before the stored columns are queried.
        TLevelEditForm form(nullptr, &drill, true);
        auto *editor = qobject_cast<TSChoComLevelEditor *>(form.editor());
        QVERIFY(editor);
        QVERIFY(editor->ui()->maj0->isChecked()); // the column defaults
        editor->ui()->btnChordSelect->click();
        for (QAbstractButton *b : editor->chordGroup()->buttons())
            QVERIFY(b->isChecked());
        // Leaves the form without a chord type, which is the state that the save on closing has to
        // refuse.
        editor->ui()->btnChordClear->click();
        for (QAbstractButton *b : editor->chordGroup()->buttons())
            QVERIFY(!b->isChecked());
        form.show();
        // Closing the form saves the level. When the check fails, close() returns false and the
        // form stays open, so the mistake can be corrected below.
        QVERIFY(!form.close());
        QVERIFY(!boxes.isEmpty());
        QVERIFY2(boxes.last().text.contains(QStringLiteral("You must select at least one chord type!")),
                 qPrintable(boxes.last().text));
        QDir().mkpath(QStringLiteral("screenshots"));
        form.grab().save(QStringLiteral("screenshots/chocom_editor.png"));
        editor->ui()->aug->setChecked(true);
        // Emptied so that the box from the refused close is not counted against the second one.
        boxes.clear();
        QVERIFY(form.close());
        QVERIFY(boxes.isEmpty());
    }
    setMessageBoxHook(previous);
    // Asks the table and not the form: AUG is 1 from the box checked last, and MAJOR is 0 because
    // the clear button took the default away.
    QVERIFY(q.exec("select MAJOR, AUG from S_CHOCOM where LEVEL_DEF_NUM = 1000003") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QCOMPARE(q.value(1).toInt(), 1);
}

// QTEST_MAIN creates the application object that widgets need before they can be built. The moc
// file is included because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestChoComLevel)
#include "tst_chocom_level.moc"
