#include <QtTest>

#include <QSqlQuery>

#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "drills/drill.h"
#include "drills/levels/level.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"

namespace {

// A level of the test topic: one column of its own level table.
class TEngineLevel : public TTopicLevel
{
public:
    // An empty string means valid here and throughout the checks; a width of 0 or less yields the
    // message instead.
    QString check() override { return width > 0 ? QString() : QStringLiteral("Width must be set."); }
    void readValues(const TSqlQuery &q) override { width = q.valueInt(QStringLiteral("WIDTH")); }
    void bindValues(TSqlQuery &q) override { q.bindInt(QStringLiteral("WIDTH"), width); }
    // Starts at 0, which check() refuses, so a level is invalid until a width is set or read from
    // its row.
    int width = 0;
};

// Ties the number and code to the S_ENGINE level table through databaseName. Drills are built
// directly by the tests, so the factories for drills, forms and editors can return null;
// createLevel() is the one that has to produce an object.
class TEngineTopic : public TRegisteredTopic
{
public:
    TEngineTopic(int number, const char *code) : TRegisteredTopic(number, code)
    {
        topicName = QStringLiteral("Engine Topic");
        databaseName = QStringLiteral("S_ENGINE");
    }
    TDrill *createDrill(QObject *) override { return nullptr; }
    // readLevels() casts the drill's levels to TEngineLevel, which holds because this factory
    // makes them.
    TTopicLevel *createLevel() override { return new TEngineLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};

// Answers come from a script: true correct, false "Incorrect.".
class TEngineDrill : public TDrill
{
public:
    using TDrill::TDrill;
    // Plays generationTexts in a loop. The counter goes up before it is used, hence the minus one:
    // with 7 texts call 1 gives index 0 and call 8 gives index 0 again. Setting generated back to
    // 0 restarts the script; an empty script gives an empty text, which counts as a successful
    // generation.
    QString generateQuestion() override
    {
        ++generated;
        return generationTexts.isEmpty() ? QString() : generationTexts.at((generated - 1) % generationTexts.size());
    }
    // Consumes one scripted answer per call. The isEmpty() test must come first, because
    // takeFirst() needs a non-empty list; with the script used up an answer counts as correct.
    QString isAnswerCorrect() override
    {
        return answers.isEmpty() || answers.takeFirst() ? QString() : incorrectText();
    }
    QList<bool> answers;
    QStringList generationTexts;
    // Counts calls of generateQuestion(), so a test can tell whether a question came from the
    // topic or from the library.
    int generated = 0;
};

// Library engine that records how often it was asked and rejects each answer with a text of its
// own. That text differs from the plain incorrectText(), so a test can see in the drill's feedback
// which of the two judged the answer.
class TFakeEngine : public TDrillLibraryEngine
{
public:
    using TDrillLibraryEngine::TDrillLibraryEngine;
    QString nextQuestion() override { ++asked; return QString(); }
    QString isAnswerCorrect() override { return QStringLiteral("Listen again to the second chord."); }
    QString informationText() override { return QString(); }
    TResultForm *reviewWidget(QWidget *) override { return nullptr; }
    // Static because the drill obtains its engine through the factory and the test holds no typed
    // pointer to it. It keeps its value between drills, so a test sets it to 0 before counting.
    static int asked;
};
int TFakeEngine::asked = 0;

// Has the signature setLibraryEngineFactory() expects. The drill is passed on as the constructor
// argument, and TTempoEngine relies on finding it again as parent().
TDrillLibraryEngine *makeFakeEngine(TDrill *drill)
{
    return new TFakeEngine(drill);
}

// A library question that plays music with a tempo or not, as the engine
// of library questions says through the drill's tempoVisible.
class TTempoEngine : public TFakeEngine
{
public:
    using TFakeEngine::TFakeEngine;
    QString nextQuestion() override
    {
        // The cast is valid as long as the engine's parent is the drill it was made for.
        static_cast<TDrill *>(parent())->tempoVisible = playsWithTempo;
        return TFakeEngine::nextQuestion();
    }
    // Static so that a test can set it without reaching the engine; it is read at each
    // nextQuestion() call.
    static bool playsWithTempo;
};
bool TTempoEngine::playsWithTempo = false;

TDrillLibraryEngine *makeTempoEngine(TDrill *drill)
{
    return new TTempoEngine(drill);
}

// Built before main() runs, so the topic is registered by the time a test starts. Drills keep a
// pointer to it, which stays valid for the whole run.
TEngineTopic engineTopic(1000902, "S_ENGINE");

// Three topic levels owned by the drill, the middle one current.
void giveLevels(TDrill &drill, int count, int current)
{
    drill.clearTopicLevels();
    // Hands the levels allocated below to the drill; nothing in this function or its callers
    // deletes them.
    drill.ownsTopicLevels = true;
    for (int i = 0; i < count; ++i) {
        auto *level = new TEngineLevel;
        // Numbers run from 100, so a level's number cannot be mistaken for its index: index 1 has
        // number 101.
        level->levelNum = 100 + i;
        drill.topicLevels << level;
    }
    // This is an index into topicLevels, not a level number.
    drill.currentLevel = current;
}

// One question: answers scored in order, retries between them.
void answerQuestion(TEngineDrill &drill, const QList<bool> &answers)
{
    TTaskResult r;
    // A failing QVERIFY returns from this helper alone, and the calling test goes on with its next
    // statement.
    QVERIFY(drill.startQuestion(r));
    // Replaces the whole script, so answers left over from an earlier question, such as one judged
    // by a library engine, do not leak into this one.
    drill.answers = answers;
    for (int i = 0; i < answers.size(); ++i) {
        // A retry opens a further attempt at the same question. {false, true} therefore runs
        // check, score, retry, check, score: one question asked, two answers given.
        if (i > 0)
            drill.beginRetry();
        drill.checkAnswer();
        drill.scoreAnswer();
    }
}

// Returns the first column of the first row as an integer, which also serves to read a single
// WIDTH. A failed query or an empty result gives -1, which no count can be, so the comparison in
// the test fails visibly.
int countOf(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

// Qt Test runs the slots in the order they are declared, with a _data slot supplying the rows for
// its namesake. The database is created once and keeps its contents between tests and rows.
class TestEngine : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other tests; if it fails, Qt Test skips them.
    void initTestCase();
    // Runs after each test and each data row, so a test that switched the connection does not pass
    // it on to the next one.
    void cleanup() { connections.use(TConnectionFixture::Embedded); }
    void scoreSummary_data();
    void scoreSummary();
    void levelChange_data();
    void levelChange();
    void retries();
    void replays();
    void libraryChoice();
    void tempoControlAfterLibraryQuestions();
    void checkQuestionGeneration();
    void unregisteredTopic();
    void readLevels();
    void anonymousShowCorrect();
    void saveLibraryQuestions_data();
    void saveLibraryQuestions();
    void missingRowIsWritten_data();
    void missingRowIsWritten();
    void refusedSaveIsWrittenLater_data();
    void refusedSaveIsWrittenLater();
    void unchangedLevelTouchesNothing();
    void badLevelTableName();

private:
    TFirebirdFixture fx;
    // Declared after fx and so destroyed before it, since these connections are started on that
    // fixture's database.
    TConnectionFixture connections;
};

void TestEngine::initTestCase()
{
    // A fixed seed makes the random draws repeatable, which the 50 percent check in
    // libraryChoice() depends on.
    seedRandom(12);
    // Levels come from the test database, not from a local content database.
    programSettings()->databaseCloud = false;
    // Level 12 has width 3 and library question 501; level 1000034 has width 0 and no question.
    // The trigger refuses writes to S_ENGINE as long as T_REFUSE_SAVE holds a row, so a test can
    // switch refusal on and off with plain SQL. SET TERM changes the statement terminator because
    // the trigger body itself contains semicolons.
    QVERIFY2(fx.createFromProjectScripts(QStringLiteral(
                 "CREATE TABLE S_ENGINE (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, WIDTH INTEGER);\n"
                 "INSERT INTO S_ENGINE VALUES (12, 3);\nINSERT INTO S_ENGINE VALUES (1000034, 0);\n"
                 "INSERT INTO L_CONTENT_QUESTION VALUES (12, 1, 501);\n"
                 "CREATE TABLE T_REFUSE_SAVE (ID INTEGER);\n"
                 "CREATE EXCEPTION E_SAVE_REFUSED 'save refused';\n"
                 "SET TERM ^ ;\n"
                 "CREATE TRIGGER T_REFUSE_ENGINE FOR S_ENGINE BEFORE INSERT OR UPDATE AS BEGIN\n"
                 "  IF (EXISTS (SELECT 1 FROM T_REFUSE_SAVE)) THEN EXCEPTION E_SAVE_REFUSED;\n"
                 "END^\n"
                 "SET TERM ; ^\n"
                 "COMMIT;\n")),
             qPrintable(fx.lastError()));
    // Needs the database made above, so the order of these two steps matters.
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    connections.use(TConnectionFixture::Embedded);
}

void TestEngine::scoreSummary_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("text");
    const QString sentence = QStringLiteral("You answered 6 out of 10 question(s) correctly.");
    QTest::newRow("sentence") << 0 << true << sentence;
    // Display 1 falls back to the sentence when the topic does not use complex scoring; the next
    // row has the same display with the table.
    QTest::newRow("1, simple scoring") << 1 << false << sentence;
    QTest::newRow("1, complex scoring")
        << 1 << true
        << "<html><body><table><tr><td width=140>Questions</td><td align=\"right\">6 / 10 = </td>"
           "<td align=\"right\">60%</td></tr><tr><td>Detailed Score</td><td align=\"right\">6 / 10 = </td>"
           "<td align=\"right\">60%</td></tr></table></body></html>";
    // Display 2 shows its table without complex scoring, and its first row holds the number of
    // answers alone.
    QTest::newRow("2")
        << 2 << false
        << "<html><body><table><tr><td width=140>Questions</td><td align=\"right\">10 </td></tr>"
           "<tr><td>Score</td><td align=\"right\">6 / 10 = </td><td align=\"right\">60%</td></tr>"
           "</table></body></html>";
}

void TestEngine::scoreSummary()
{
    QFETCH(int, display);
    QFETCH(bool, complex);
    QFETCH(QString, text);
    // A topic of its own, so that changing usesComplexScoring does not affect engineTopic, which
    // other tests share.
    TEngineTopic topic(1000903, "S_SCORE");
    topic.usesComplexScoring = complex;
    TEngineDrill drill(&topic);
    // Eight questions, ten answers (two retried), six correct answers.
    answerQuestion(drill, {true});
    // A wrong answer followed by a right retry adds two to the answers and one to the correct
    // ones, while the question count rises by one.
    answerQuestion(drill, {false, true});
    answerQuestion(drill, {true});
    answerQuestion(drill, {false, false});
    answerQuestion(drill, {true});
    answerQuestion(drill, {false});
    answerQuestion(drill, {true});
    answerQuestion(drill, {true});
    QCOMPARE(drill.scores.questionsAsked, 8);
    QCOMPARE(drill.scores.questionsAnswered, 10);
    const int old = programSettings()->SCORE_DISPLAY;
    programSettings()->SCORE_DISPLAY = display;
    const QString summary = drill.scoreSummary();
    // Restored before the comparison, because a failing QCOMPARE leaves the function and would
    // keep the changed display for later tests.
    programSettings()->SCORE_DISPLAY = old;
    QCOMPARE(summary, text);
}

void TestEngine::levelChange_data()
{
    QTest::addColumn<int>("minAttempted");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("professor");
    QTest::addColumn<int>("change");   // 1 up, -1 down, 0 none
    // 12 of 15 is exactly 80 %, so reaching PERC_UP is enough; it need not be exceeded.
    QTest::newRow("80 % after 15") << 15 << 15 << 12 << 1 << true << 1;
    // 12 of 14 is about 86 %, above the limit, so it is the minimum number of questions that holds
    // the change back.
    QTest::newRow("after 14 not yet") << 15 << 14 << 12 << 1 << true << 0;
    // A minimum of 0 switches level changes off rather than allowing them at once: even 15 of 15
    // moves nothing.
    QTest::newRow("MIN_ATTEMPTED 0") << 0 << 15 << 15 << 1 << true << 0;
    QTest::newRow("no professor") << 15 << 15 << 15 << 1 << false << 0;
    // Index 2 is the last of three levels, so there is nowhere to go up to.
    QTest::newRow("top level at 95 %") << 20 << 20 << 19 << 2 << true << 0;
    // 3 of 10 equals PERC_DOWN, so the lower limit is inclusive as well.
    QTest::newRow("30 % goes down") << 10 << 10 << 3 << 1 << true << -1;
    // 10 % is far below the limit, but index 0 has no level beneath it.
    QTest::newRow("bottom level at 10 %") << 10 << 10 << 1 << 0 << true << 0;
    QTest::newRow("between the limits") << 10 << 10 << 5 << 1 << true << 0;
}

void TestEngine::levelChange()
{
    QFETCH(int, minAttempted);
    QFETCH(int, questions);
    QFETCH(int, correct);
    QFETCH(int, current);
    QFETCH(bool, professor);
    QFETCH(int, change);
    auto cls = QSharedPointer<TClass>::create();
    cls->MIN_ATTEMPTED = minAttempted;
    cls->PERC_UP = 80;
    cls->PERC_DOWN = 30;
    cls->USE_PROFESSOR = professor;
    TEngineDrill drill(&engineTopic);
    drill.setClass(cls);
    giveLevels(drill, 3, current);
    // The first correct questions are answered right and the rest wrong, each with a single
    // answer. For 15 and 12, questions 0 to 11 are right and 12 to 14 wrong.
    for (int i = 0; i < questions; ++i)
        answerQuestion(drill, {i < correct});
    bool up = false;
    const bool due = drill.levelChangeDue(up);
    QCOMPARE(due, change != 0);
    // The direction is compared when a change is due; otherwise the value left in up is not part
    // of the expectation.
    if (due)
        QCOMPARE(up, change > 0);
    // Custom levels never change.
    drill.customLevelMode = true;
    QVERIFY(!drill.levelChangeDue(up));
}

void TestEngine::retries()
{
    TEngineDrill drill(&engineTopic);
    drill.setClass(QSharedPointer<TClass>::create());
    // A default class allows one retry; the steps below count on it.
    QCOMPARE(drill.classTopic.NUMRETRIES, 1);
    TTaskResult r;
    QVERIFY(drill.startQuestion(r));
    drill.answers = {false, false};
    drill.checkAnswer();
    QVERIFY(!drill.answerCorrect);
    QCOMPARE(drill.feedback, QString());   // "Incorrect." leaves no message
    QVERIFY(drill.mayRetry());
    drill.scoreAnswer();
    drill.beginRetry();
    drill.checkAnswer();
    // The one retry has been spent, so a second wrong answer ends the question.
    QVERIFY(!drill.mayRetry());

    // An answer the teacher assesses later: expected, neither right nor wrong, no retry.
    QVERIFY(drill.startQuestion(r));
    drill.answers = {false};
    drill.checkAnswer();
    // Set after checkAnswer() and before scoring. The scripted answer was wrong, yet the flag
    // keeps it out of the incorrect tally and rules out a retry.
    drill.evaluateAnswerLater = true;
    QVERIFY(!drill.mayRetry());
    // A copy of the tallies, so the comparisons below measure what was added since this point.
    const TScoreTally before = drill.scores;
    drill.scoreAnswer();
    QCOMPARE(drill.scores.answersExpected, before.answersExpected + 1);
    QCOMPARE(drill.scores.answersIncorrect, before.answersIncorrect);
    QCOMPARE(drill.scores.answersCorrect, before.answersCorrect);

    // Complex answers count their items.
    QVERIFY(drill.startQuestion(r));
    drill.answers = {true};
    drill.checkAnswer();
    // Four items expected and three correct. Together with the one answer assessed later,
    // answersExpected ends 5 above the copy, and answersCorrect 3 above it.
    drill.setComplexScore(4, 1, 3);
    drill.scoreAnswer();
    QCOMPARE(drill.scores.answersExpected, before.answersExpected + 5);
    QCOMPARE(drill.scores.answersCorrect, before.answersCorrect + 3);
}

void TestEngine::replays()
{
    TEngineDrill drill(&engineTopic);
    for (int i = 0; i < 5; ++i)
        QVERIFY(drill.useReplay(1));
    // -1 stands for no limit, and the five replays above do not change it.
    QCOMPARE(drill.replaysRemaining(1), -1);
    // The array counts from 0 and the replay functions from 1, so entry 1 is the limit for replay
    // 2.
    drill.replayLimit[1] = 1;
    QVERIFY(drill.useReplay(2));
    QVERIFY(!drill.useReplay(2));
    QCOMPARE(drill.replaysRemaining(2), 0);
    TTaskResult r;
    QVERIFY(drill.startQuestion(r));
    // Starting a question gives the used replay back, so the limit applies per question.
    QCOMPARE(drill.replaysRemaining(2), 1);
}

void TestEngine::libraryChoice()
{
    // The factory is static and thus shared by all drills; it is set back to null at the end of
    // the test.
    TDrill::setLibraryEngineFactory(makeFakeEngine);
    TEngineDrill drill(&engineTopic);
    giveLevels(drill, 1, 0);
    TTopicLevel *level = drill.currentTopicLevel();
    // A 0 in the sequence means a question of the topic, another number a library question. Here
    // the first question is the topic's and the second comes from the library.
    level->questionSequence = {0, 12};
    // Asking does not move the sequence on; answerQuestion() below still gets the topic question
    // for entry 0.
    QVERIFY(!drill.useLibraryQuestion());
    answerQuestion(drill, {true});
    QCOMPARE(drill.generated, 1);
    QVERIFY(drill.useLibraryQuestion());
    QVERIFY(drill.libraryEngine);
    TFakeEngine::asked = 0;
    answerQuestion(drill, {true});
    QCOMPARE(TFakeEngine::asked, 1);
    // Still 1 from the first question, so the library question bypassed generateQuestion().
    QCOMPARE(drill.generated, 1);
    QCOMPARE(drill.feedback, QStringLiteral("Listen again to the second chord."));

    // The sequence is emptied so that the percentage decides from here on.
    level->questionSequence.clear();
    level->libraryQuestions = {501, 502};
    level->libraryPercentage = 100;
    for (int i = 0; i < 10; ++i)
        QVERIFY(drill.useLibraryQuestion());
    level->libraryPercentage = 0;
    for (int i = 0; i < 10; ++i)
        QVERIFY(!drill.useLibraryQuestion());
    level->libraryPercentage = 50;
    int library = 0;
    for (int i = 0; i < 200; ++i)
        library += drill.useLibraryQuestion() ? 1 : 0;
    // About 100 of 200 draws are expected; 61 to 139 pass, which leaves room for chance while
    // excluding a choice stuck on one side.
    QVERIFY(library > 60 && library < 140);
    TDrill::setLibraryEngineFactory(nullptr);
}

void TestEngine::tempoControlAfterLibraryQuestions()
{
    TDrill::setLibraryEngineFactory(makeTempoEngine);
    TEngineDrill drill(&engineTopic);
    giveLevels(drill, 1, 0);
    drill.currentTopicLevel()->questionSequence = {12, 0, 12, 0};
    // The topic's questions show the tempo control; a library question
    // without music in a tempo hides it for itself only.
    drill.tempoVisible = true;
    TTempoEngine::playsWithTempo = false;
    for (int i = 0; i < 4; ++i) {
        // Read before answerQuestion(), which starts the question and moves the sequence on to its
        // next entry.
        const bool library = drill.useLibraryQuestion();
        QCOMPARE(library, i % 2 == 0);
        answerQuestion(drill, {true});
        // The engine overwrites the drill's tempoVisible, so the drill has to bring back the
        // topic's own value when a topic question follows.
        QCOMPARE(drill.tempoVisible, !library);
    }
    // A topic without the control gets it only for a library question that plays in a tempo.
    drill.tempoVisible = false;
    // The reverse case: the engine now turns the control on, and it must be gone again at the next
    // topic question.
    TTempoEngine::playsWithTempo = true;
    for (int i = 0; i < 4; ++i) {
        const bool library = drill.useLibraryQuestion();
        answerQuestion(drill, {true});
        QCOMPARE(drill.tempoVisible, library);
    }
    TDrill::setLibraryEngineFactory(nullptr);
}

void TestEngine::checkQuestionGeneration()
{
    TEngineDrill drill(&engineTopic);
    giveLevels(drill, 1, 0);
    TTaskResult r;
    // With no texts scripted each generation succeeds, so the check passes.
    QVERIFY(drill.checkQuestionGeneration(r, QStringLiteral("Engine Topic")));
    // The first five texts are A, B, A, C, D. The repeated A is listed once, which leaves the four
    // lines expected in details(); E and F do not appear.
    drill.generationTexts = QStringList{"A", "B", "A", "C", "D", "E", "F"};
    // The passing check above has already advanced the counter, so it is reset to make the script
    // begin at its first text.
    drill.generated = 0;
    QVERIFY(!drill.checkQuestionGeneration(r, QStringLiteral("Engine Topic")));
    QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
    QVERIFY(r.message().startsWith(QStringLiteral("Engine Topic is having problems reliably generating")));
    QVERIFY(r.message().endsWith(QStringLiteral("\n\nYou may need to adjust the settings.")));
    QCOMPARE(r.details(), QStringLiteral("A\nB\nC\nD"));
    drill.generationTexts = QStringList{"1", "2", "3", "4", "5", "6", "7"};
    drill.generated = 0;
    TTaskResult r2;
    QVERIFY(!drill.checkQuestionGeneration(r2, QStringLiteral("Engine Topic")));
    // Seven different texts still give five lines, the number of failures that are reported.
    QCOMPARE(r2.details().split(QLatin1Char('\n')).size(), 5);

    // Progression topics are not checked.
    TEngineTopic chopro(213, "S_CHOPRO_TEST");
    TEngineDrill skipped(&chopro);
    giveLevels(skipped, 1, 0);
    skipped.currentTopicLevel()->topicNum = 213;
    // This text would make a check fail, so a passing result shows that the topic was left out.
    skipped.generationTexts = QStringList{"X"};
    TTaskResult r3;
    QVERIFY(skipped.checkQuestionGeneration(r3, QStringLiteral("Progressions")));
}

void TestEngine::unregisteredTopic()
{
    // Declared before the drill that points to it, so it is destroyed after the drill.
    TTopicManager manager;
    // Without a code the topic is not registered.
    TEngineTopic unregistered(1000904, "");
    unregistered.topicName = QStringLiteral("Engine Topic");
    TEngineDrill drill(&unregistered);
    drill.topicManager = &manager;
    TLevelList list;
    auto *level = new TLevel;
    // Level 12 has a row in S_ENGINE, so a missing row cannot be the reason for the refusal.
    level->levelDefNum = 12;
    level->topicNum = engineTopic.topicNum;
    list.add(level);
    drill.setLevelList(list);
    TTaskResult r;
    QVERIFY(!drill.readTopicLevel(r, fx.database()));
    QCOMPARE(r.errorType(), TTaskResult::etClientLogic);
    QCOMPARE(r.message(), QStringLiteral("readTopicLevel: Unregistered topic Engine Topic"));
}

void TestEngine::readLevels()
{
    TEngineDrill drill(&engineTopic);
    TTaskResult r;
    QVERIFY(drill.readTopicLevel(r, fx.database()));
    // Without a level list reading succeeds and leaves no level selected, shown by -1.
    QCOMPARE(drill.currentLevel, -1);

    TLevelList list;
    auto addLevel = [&list](int num, int percentage) {
        auto *level = new TLevel;
        level->levelDefNum = num;
        level->levelName = QStringLiteral("Level %1").arg(num);
        level->useContentPercentage = percentage;
        list.add(level);
    };
    addLevel(12, 0);
    // This row has width 0, which TEngineLevel::check() refuses. At 100 percent library questions
    // the message below is about the missing questions instead, so the topic's check does not
    // decide.
    addLevel(1000034, 100);
    drill.setLevelList(list);
    QVERIFY2(drill.readTopicLevel(r, fx.database()), qPrintable(r.text()));
    QCOMPARE(drill.topicLevels.size(), 2);
    QCOMPARE(drill.currentLevel, 0);
    auto *first = static_cast<TEngineLevel *>(drill.topicLevels.at(0));
    QCOMPARE(first->width, 3);
    // Library questions are read even at a percentage of 0.
    QCOMPARE(first->libraryQuestions, QList<int>{501});
    QCOMPARE(first->validationMessage, QString());
    // A library-only level without questions reads, but cannot be run.
    QCOMPARE(drill.topicLevels.at(1)->validationMessage,
             QStringLiteral("You must specify at least one library question."));
    QVERIFY(drill.hasNextLevel());
    // Takes a level number, not an index; an unknown number such as 5 below leaves the selection
    // alone.
    drill.selectLevel(1000034);
    QCOMPARE(drill.currentLevel, 1);
    drill.selectLevel(5);
    QCOMPARE(drill.currentLevel, 1);

    // A level without its row in the level table.
    TLevelList missing;
    auto *gone = new TLevel;
    gone->levelDefNum = 77;
    missing.add(gone);
    QCOMPARE(drill.readSingleLevel(gone, fx.database()), QStringLiteral("Topic level record missing for key 77"));
    // The base check of a topic that does not override it.
    TTopicLevel plain;
    QCOMPARE(plain.validationText(true), QStringLiteral("TopicLevel.check has not been overridden"));
    // With library questions alone the topic's own check is no longer consulted, so the text is
    // empty although check() is still the base one.
    plain.libraryPercentage = 100;
    QCOMPARE(plain.validationText(false), QString());
}

void TestEngine::anonymousShowCorrect()
{
    // A student without a stored user changes the school's setting for such
    // students; the rest of the settings row stays as it was.
    auto column = [this](const char *name) {
        QSqlQuery q(fx.database());
        q.exec(QStringLiteral("select %1 from G_SETTINGS where APP_NUM = 1").arg(QLatin1String(name)));
        return q.next() ? q.value(0).toString() : QStringLiteral("no row");
    };
    TProgramSettings *settings = programSettings();
    const int appNum = settings->appNum;
    // The column reader looks at APP_NUM 1, so the settings object must save to that same row.
    settings->appNum = 1;
    TTaskResult saved;
    // Makes sure there is a row to update; the later count then shows that no second one is added.
    if (column("REPORT_PAPER") == QLatin1String("no row"))
        QVERIFY2(settings->saveToDatabase(saved, fx.database()), qPrintable(saved.text()));
    const int before = countOf(fx.database(), QStringLiteral("select count(*) from G_SETTINGS"));
    const QString paper = column("REPORT_PAPER");
    const bool setting = settings->USER_SINGLE_SHOW_CORRECT;
    // A change that is not saved. If the whole row were written along with the show-correct
    // setting, this text would reach the table and the REPORT_PAPER comparison would fail.
    settings->REPORT_PAPER = QStringLiteral("changed in memory only");
    TEngineDrill drill(&engineTopic);
    drill.database = fx.database();
    QCOMPARE(drill.showCorrectAnswers(), setting);
    drill.setShowCorrectAnswers(!setting);
    QCOMPARE(drill.showCorrectAnswers(), !setting);
    QCOMPARE(settings->USER_SINGLE_SHOW_CORRECT, !setting);
    QCOMPARE(column("USER_SINGLE_SHOW_CORRECT").toInt(), setting ? 0 : 1);
    QCOMPARE(column("REPORT_PAPER"), paper);
    QCOMPARE(countOf(fx.database(), QStringLiteral("select count(*) from G_SETTINGS")), before);
    // A later drill (another practice run) starts from the saved choice.
    TEngineDrill later(&engineTopic);
    QCOMPARE(later.showCorrectAnswers(), !setting);
    // Puts the setting back and checks the opposite direction at the same time.
    drill.setShowCorrectAnswers(setting);
    QCOMPARE(column("USER_SINGLE_SHOW_CORRECT").toInt(), setting ? 1 : 0);
    settings->REPORT_PAPER = paper;
    settings->appNum = appNum;
}

void TestEngine::saveLibraryQuestions_data()
{
    TConnectionFixture::addRows();
}

// Saves through the connection of the current row but resets and reads through the fixture's own,
// so what is compared is what really reached the database.
void TestEngine::saveLibraryQuestions()
{
    const QSqlDatabase db = connections.useFetched();
    QSqlQuery reset(fx.database());
    // The rows of an earlier run are still there, so each data row starts by clearing them.
    QVERIFY(reset.exec("delete from L_CONTENT_QUESTION where LEVEL_DEF_NUM = 1000034"));
    QVERIFY(reset.exec("update S_ENGINE set WIDTH = 0 where LEVEL_DEF_NUM = 1000034"));
    TEngineLevel level;
    level.levelNum = 1000034;
    level.libraryQuestions = {11, 12, 13, 14, 15};
    TTaskResult r;
    QVERIFY2(level.save(r, db, QStringLiteral("S_ENGINE")), qPrintable(r.text()));
    auto sequence = [this]() {
        QSqlQuery q(fx.database());
        q.exec("select QUESTION_SEQ_NUM, QUESTION_NUM from L_CONTENT_QUESTION where LEVEL_DEF_NUM = 1000034 "
               "order by QUESTION_SEQ_NUM");
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + ":" + q.value(1).toString();
        return rows.join(QLatin1Char(' '));
    };
    QCOMPARE(sequence(), QStringLiteral("1:11 2:12 3:13 4:14 5:15"));
    // Shorter and in a new order: positions 4 and 5 must disappear and the rest be renumbered from
    // 1.
    level.libraryQuestions = {15, 11, 13};
    level.width = 9;
    // Marks the level's own row for writing, so that the new width is saved along with the
    // questions.
    level.rowModified = true;
    QVERIFY2(level.save(r, db, QStringLiteral("S_ENGINE")), qPrintable(r.text()));
    QCOMPARE(sequence(), QStringLiteral("1:15 2:11 3:13"));
    QCOMPARE(countOf(fx.database(), QStringLiteral("select WIDTH from S_ENGINE where LEVEL_DEF_NUM = 1000034")), 9);
    QVERIFY(!level.rowModified);
    level.libraryQuestions.clear();
    QVERIFY2(level.save(r, db, QStringLiteral("S_ENGINE")), qPrintable(r.text()));
    QCOMPARE(sequence(), QString());
}

void TestEngine::missingRowIsWritten_data()
{
    TConnectionFixture::addRows();
}

void TestEngine::missingRowIsWritten()
{
    // A level without its row gets one, whether it is saved or just made.
    const QSqlDatabase db = connections.useFetched();
    QSqlQuery reset(fx.database());
    // The previous data row has created both, and the test needs them absent.
    QVERIFY(reset.exec("delete from S_ENGINE where LEVEL_DEF_NUM in (1000035, 1000036)"));
    TEngineLevel level;
    level.levelNum = 1000035;
    level.width = 4;
    level.rowModified = true;
    TTaskResult r;
    QVERIFY2(level.save(r, db, QStringLiteral("S_ENGINE")), qPrintable(r.text()));
    QCOMPARE(countOf(fx.database(), QStringLiteral("select WIDTH from S_ENGINE where LEVEL_DEF_NUM = 1000035")), 4);

    TLevel made;
    made.levelDefNum = 1000036;
    made.topicNum = engineTopic.topicNum;
    {
        // writeNewLevelSettings() works inside the caller's transaction; the commit comes before
        // the count is read over the other connection.
        TDbTransaction transaction(db);
        QVERIFY2(writeNewLevelSettings(r, db, engineTopic, made), qPrintable(r.text()));
        QVERIFY2(transaction.commit(r), qPrintable(r.text()));
    }
    QCOMPARE(countOf(fx.database(), QStringLiteral("select count(*) from S_ENGINE where LEVEL_DEF_NUM = 1000036")), 1);
}

void TestEngine::refusedSaveIsWrittenLater_data()
{
    TConnectionFixture::addRows();
}

void TestEngine::refusedSaveIsWrittenLater()
{
    // A refused save (on the cloud it arrives with the commit) leaves every
    // change to be written: the next save writes them all.
    const QSqlDatabase db = connections.useFetched();
    QSqlQuery served(fx.database());
    QVERIFY(served.exec("delete from L_CONTENT_QUESTION where LEVEL_DEF_NUM = 1000034"));
    QVERIFY(served.exec("update S_ENGINE set WIDTH = 0 where LEVEL_DEF_NUM = 1000034"));
    // One row here makes the trigger raise its exception for S_ENGINE.
    QVERIFY(served.exec("insert into T_REFUSE_SAVE values (1)"));
    TEngineLevel level;
    level.levelNum = 1000034;
    level.width = 7;
    level.rowModified = true;
    level.libraryQuestions = {21, 22};
    TTaskResult r;
    QVERIFY(!level.save(r, db, QStringLiteral("S_ENGINE")));
    QVERIFY(r.text().contains(QStringLiteral("save refused")));
    // The flag may be cleared once a save has succeeded, not before; otherwise the next save would
    // skip the width.
    QVERIFY(level.rowModified);
    QVERIFY(level.isModified());
    QVERIFY(served.exec("delete from T_REFUSE_SAVE"));
    // Drops the refusal's error so that r describes the second save.
    r.clear();
    QVERIFY2(level.save(r, db, QStringLiteral("S_ENGINE")), qPrintable(r.text()));
    QCOMPARE(countOf(fx.database(), QStringLiteral("select WIDTH from S_ENGINE where LEVEL_DEF_NUM = 1000034")), 7);
    QCOMPARE(countOf(fx.database(),
                     QStringLiteral("select count(*) from L_CONTENT_QUESTION where LEVEL_DEF_NUM = 1000034")), 2);
}

void TestEngine::unchangedLevelTouchesNothing()
{
    TEngineLevel level;
    level.levelNum = 12;
    level.libraryQuestions = {501};
    // Equal to libraryQuestions, which is how the level knows that its questions are unchanged.
    level.libraryQuestionsRead = {501};
    // A connection that cannot even start a transaction.
    QSqlDatabase closed;
    TTaskResult r;
    // Succeeds because nothing is modified and so the connection is not needed.
    QVERIFY(level.save(r, closed, QStringLiteral("S_ENGINE")));
    // One modified part is enough to require the connection, and the same call now fails.
    level.subLevelsModified = true;
    QVERIFY(!level.save(r, closed, QStringLiteral("S_ENGINE")));
}

void TestEngine::badLevelTableName()
{
    const int levels = countOf(fx.database(), QStringLiteral("select count(*) from G_LEVEL"));
    // The first name is no plain table name and carries a second statement; the second is well
    // formed but has no table. Both must give the same kind of error, naming the table.
    for (const QString &name : {QStringLiteral("S_X; DELETE FROM G_LEVEL"), QStringLiteral("S_MISSING")}) {
        TEngineLevel level;
        level.levelNum = 12;
        level.rowModified = true;
        TTaskResult r;
        QVERIFY(!level.save(r, fx.database(), name));
        QCOMPARE(r.errorType(), TTaskResult::etInvalidRequest);
        QVERIFY(r.message().contains(name));
    }
    // An unchanged count shows that the statement inside the first name did not run.
    QCOMPARE(countOf(fx.database(), QStringLiteral("select count(*) from G_LEVEL")), levels);
}

// Runs the tests without a GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
