/*
 * Exercises drill questions with their choices, extracts and categories: defaults, rights,
 * validation, saving, copying and loading. Most database tests build a question in memory, store
 * it through saveQuestion and compare the raw rows that rows() reads back. Tests with connection
 * rows run once for each of them, and useFetched then points the member db at the right one.
 * Cleanup empties the shared question and file data, deletes the stored questions, categories and
 * files, and returns db to the embedded connection.
 */
#include <QSqlQuery>
#include <QtTest>

#include "core/taskresult.h"
#include "database/dbconnections.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "settings/programsettings.h"
#include "database/savesnapshot.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "theory/key.h"
#include "theory/timesig.h"

namespace {

QStringList libraryScripts()
{
    // the users' tables hold the login of the cloud connection
    return {QStringLiteral("database/sql/schema/100_users.sql"), QStringLiteral("database/sql/schema/200_theory.sql"), QStringLiteral("database/sql/content/200_theory.sql"),
            QStringLiteral("database/sql/schema/210_reference.sql"), QStringLiteral("database/sql/schema/350_drills.sql"),
            QStringLiteral("database/sql/schema/760_library.sql"), QStringLiteral("database/sql/procedures/760_library.sql")};
}

// Makes an unsaved choice whose shown and stored texts are equal. The question's list takes it
// over; the returned pointer is for further changes only.
TQuestionChoice *addChoice(TContentQuestion *q, const QString &text, bool correct)
{
    auto *c = new TQuestionChoice;
    c->question = q;
    c->questionNum = q->questionNum;
    // Asked for before the choice joins the list, so the first gets 1 and the second 2. Validation
    // and loading both insist on numbers without gaps.
    c->choiceSeq = q->nextChoiceSeq();
    c->text = c->storedText = text;
    c->isCorrect = correct;
    c->isNew = true;
    q->choices.add(c);
    return c;
}

// The list passed in decides whether the entry belongs to the question or to one of its choices.
// Question entries use sequence 0, those of a choice its own sequence number. The pointer is
// returned so a caller can go on to mark the entry deleted.
TQuestionExtract *addExtract(TQuestionExtractList &list, int question, int usage, int seq, int extractNum)
{
    auto *e = new TQuestionExtract;
    e->questionNum = question;
    e->extractUsage = usage;
    e->choiceSeq = seq;
    e->extractNum = extractNum;
    e->isNew = true;
    list.add(e);
    return e;
}

// The baseline for checks: it passes validation as it is, so a case that breaks one thing gets the
// message for that thing.
TContentQuestion *validQuestion()
{
    auto *q = new TContentQuestion;
    // Fixed and not drawn from the database, because failedSaveKeepsFlags inserts rows with this
    // number by hand and a message in checks_data contains it.
    q->questionNum = 1900001;
    q->name = QStringLiteral("Major or minor");
    q->instructions = QStringLiteral("Choose the right answer.");
    q->questionType = qtMultipleChoice;
    q->choiceExtractType = 0;
    addChoice(q, QStringLiteral("Major"), true);
    addChoice(q, QStringLiteral("Minor"), false);
    return q;
}

} // namespace

class TestLibraryQuestions : public QObject
{
    Q_OBJECT
    TFirebirdFixture main;
    TConnectionFixture connections;
    // the connection of the test: the embedded one unless a row names the cloud
    QSqlDatabase db;

    // Reads through the fixture's own connection whatever db is at the moment, so rows saved over
    // the cloud connection are looked up in the database itself.
    QStringList rows(const QString &sql) { return queryRows(main.database(), sql); }

    // As the editors save: what a save that does not commit cleared is put back.
    bool saveQuestion(TContentQuestion *q, TTaskResult &r)
    {
        // Has to be taken before the save, which clears the new and modified flags while it is not
        // yet known whether the commit will succeed.
        TSaveSnapshot kept;
        kept.keep(*q);
        TDbTransaction t(db);
        TSqlQuery query(db);
        // Commit is tried only after a successful save. Either failure leads to the restore below,
        // so a later attempt writes the same rows again.
        if (q->save(r, query) && t.commit(r))
            return true;
        kept.restore();
        return false;
    }

private slots:
    // The scripts must have run before the connections start, since the cloud login is kept in the
    // users' tables they create.
    void initTestCase()
    {
        QVERIFY2(main.createFromScripts(libraryScripts()), qPrintable(main.lastError()));
        QVERIFY2(connections.start(main), qPrintable(connections.lastError()));
        db = connections.use(TConnectionFixture::Embedded);
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, main.database()), qPrintable(r.text()));
        QVERIFY2(tonalityData().load(r, main.database()), qPrintable(r.text()));
    }

    // Runs after failed tests too. The tables are emptied through main, since db may still be the
    // cloud connection of the last row.
    void cleanup()
    {
        contentQuestionData().clear();
        contentFileData().clear();
        QSqlQuery q(main.database());
        q.exec(QStringLiteral("DELETE FROM C_CONTENT_QUESTION"));
        q.exec(QStringLiteral("DELETE FROM C_CONTENT_CATEGORY"));
        q.exec(QStringLiteral("DELETE FROM C_CONTENT_FILE"));
        db = connections.use(TConnectionFixture::Embedded);
    }

    void newRowDefaults_data() { TConnectionFixture::addRows(); }
    // Saves a question with nothing but a number set, then compares the stored columns with the
    // expected defaults.
    void newRowDefaults()
    {
        db = connections.useFetched();
        TTaskResult r;
        TContentQuestion q;
        q.questionNum = newQuestionNumber(r, db);
        QVERIFY(q.questionNum >= 1000000);
        q.isNew = true;
        QVERIFY2(saveQuestion(&q, r), qPrintable(r.text()));
        // The values stand in select order with a bar between them: the fourth, QUESTION_TYPE, is
        // 3 and the eleventh, COUNTIN_TEMPO, is 90. There is no where clause, so the table must
        // hold this one row.
        QCOMPARE(rows(QStringLiteral("select SHOW_KEY_SIG, CHOICE_POSITION_RANDOM, CHOICE_NOTATION_SHOW_PART_NAMES, "
                                     "QUESTION_TYPE, ASSESS_TYPE, TAP_ACCURACY, STARTING_TONALITY, STARTING_TONIC, "
                                     "STARTING_INSTRUMENT, COUNTIN_TIME_SIG, COUNTIN_TEMPO, CHOICE_COLUMNS, "
                                     "DRILL_SHOW_LABELS, MIN_IMAGE_HEIGHT, RESULT_SHOW_LABELS, EDITABLE, APP_NUM, "
                                     "PROMPT_PLAY_TYPE, COUNTIN_BARS from C_CONTENT_QUESTION")),
                 QStringList{"0|1|1|3|1|2|1|2|1|8|90|2|1|100|1|1|0|0|0"});
        // A committed save leaves nothing marked as changed.
        QVERIFY(!q.isModified());
    }

    // Extract number 0 means different things by usage. For 24 it takes the extract away, while 25
    // is a valid entry without a number that carries its options.
    void setExtract()
    {
        TContentQuestion q;
        q.questionNum = 5;
        q.setExtract(25, 0, 0, QStringLiteral("<notation/>"));
        QVERIFY(q.questionExtract(25, 0));
        QCOMPARE(q.questionExtract(25, 0)->extractNum, 0);
        q.setExtract(24, 77, 0, QString());
        // The entry is marked deleted and stays in the list, so setting 77 again revives it and
        // does not add a second one.
        q.setExtract(24, 0, 0, QString());
        QVERIFY(q.questionExtract(24, 0)->deleted);
        q.setExtract(24, 77, 0, QString());
        QVERIFY(!q.questionExtract(24, 0)->deleted);
        // Passing no options keeps those set earlier, as the last check on this entry shows.
        q.setExtract(25, 0, 0, QString());
        QVERIFY(!q.questionExtract(25, 0)->deleted);
        QCOMPARE(q.questionExtract(25, 0)->options, QStringLiteral("<notation/>"));
        // Saved, usage 25 keeps its row with a NULL extract number.
        q.isNew = true;
        TTaskResult r;
        QVERIFY2(saveQuestion(&q, r), qPrintable(r.text()));
        // Number 0 of usage 25 is stored as NULL, and usage 24 has one row although it was set
        // three times.
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, EXTRACT_NUM from C_QUESTION_EXTRACT order by 1")),
                 (QStringList{"24|77", "25|NULL"}));
    }

    // Asking for 3, 0 or 4 accepts questions of another app number, whereas asking for 1 rejects a
    // question of app 3.
    void appsAndRights_data()
    {
        QTest::addColumn<int>("appNum");
        QTest::addColumn<int>("askedFor");
        QTest::addColumn<bool>("forApp");
        QTest::newRow("own app") << 1 << 1 << true;
        QTest::newRow("other app") << 3 << 1 << false;
        QTest::newRow("all apps 3") << 2 << 3 << true;
        QTest::newRow("all apps 0") << 2 << 0 << true;
        QTest::newRow("all apps 4") << 1 << 4 << true;
    }
    void appsAndRights()
    {
        QFETCH(int, appNum);
        QFETCH(int, askedFor);
        QFETCH(bool, forApp);
        TContentQuestion q;
        q.appNum = appNum;
        QCOMPARE(q.isForApp(askedFor), forApp);
    }

    // Course results block editing and deleting. Use in a course entry or a level blocks deleting
    // alone, practice statistics block nothing, and a question that is not editable allows
    // neither.
    void editRights_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("usage");
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<bool>("canDelete");
        QTest::newRow("unused") << true << 0 << true << true;
        QTest::newRow("course results") << true << 1 << false << false;
        QTest::newRow("practice statistics") << true << 2 << true << true;
        QTest::newRow("course entry") << true << 3 << true << false;
        QTest::newRow("level") << true << 4 << true << false;
        QTest::newRow("supplied") << false << 0 << false << false;
    }
    void editRights()
    {
        QFETCH(bool, editable);
        QFETCH(int, usage);
        TContentQuestion q;
        q.editable = editable;
        // The usage number sets at most one of the four flags, so each row shows the effect of a
        // single one; 0 sets none.
        q.hasCourseResults = usage == 1;
        q.hasPracticeStats = usage == 2;
        q.inCourseEntry = usage == 3;
        q.inLevel = usage == 4;
        QFETCH(bool, canEdit);
        QFETCH(bool, canDelete);
        QCOMPARE(q.canEdit(), canEdit);
        QCOMPARE(q.canDelete(), canDelete);
    }

    // The case number selects the change that checks makes to a valid question. An empty message
    // means the question must still pass.
    void checks_data()
    {
        QTest::addColumn<int>("caseNum");
        QTest::addColumn<QString>("message");
        // Case 0 also clears the instructions and the choices, so this row fixes the order too:
        // the name is checked first.
        QTest::newRow("nameless") << 0 << "You must provide a name for the question.";
        QTest::newRow("no instructions") << 1 << "You must provide some instructions that will be displayed in the drill.";
        QTest::newRow("one choice") << 2
                                    << "You have selected question type 'Multiple Choice', you must specify at least two answers.";
        QTest::newRow("enter notation") << 3
                                        << "You have selected question type 'Enter notation', you must choose a notation "
                                           "extract with the details.";
        QTest::newRow("notate") << 4 << "You must select a question notation extract to be used in the drill.";
        QTest::newRow("figured minor") << 5
                                       << "You have selected question type 'Enter figured chord symbols', you must choose a "
                                          "notation extract with Major or Minor tonality in the details.  The selected extract "
                                          "has tonality 'Minor'.";
        QTest::newRow("tapping") << 6 << "You must select a notation piece to be shown in the drill.";
        QTest::newRow("compare") << 7 << "You must select the notation piece to compare against.";
        QTest::newRow("starting pitch") << 8 << "You must select the audio extract to play as your 'starting pitch'.";
        // The second choice, at index 1, has been given sequence 3 where 2 is expected.
        QTest::newRow("gap") << 9 << "Multiple Choice: Internal error.  Question 1900001, Sequence 3, Index+1 2.";
        QTest::newRow("no correct") << 10
                                    << "You have selected question type 'Multiple choice', you must specify at least one "
                                       "correct choice.";
        // Here choice 2 has an entry marked deleted and passes; in the next row it has no entry at
        // all and is reported.
        QTest::newRow("image entry deleted") << 11 << "";
        QTest::newRow("image missing") << 12 << "Please choose an image for choice number 2.";
        QTest::newRow("valid") << 13 << "";
    }
    void checks()
    {
        QFETCH(int, caseNum);
        std::unique_ptr<TContentQuestion> q(validQuestion());
        // Declared outside the switch so that the file of case 5 is still alive when validate
        // looks at its extract.
        std::unique_ptr<TContentFile> file;
        switch (caseNum) {
        case 0: q->name.clear(); q->instructions.clear(); q->choices.clear(); break;
        case 1: q->instructions.clear(); break;
        case 2: q->choices.removeAt(1); break;
        case 3: q->questionType = qtEnterNotation; break;
        case 4: q->questionType = qtNotate; break;
        case 5: {
            q->questionType = qtChordSymbols;
            file.reset(new TContentFile);
            file->contentType = ctNotation;
            auto *x = new TContentExtract;
            x->extractNum = 900;
            x->owner = file.get();
            // The expected message names this tonality as Minor, which is not accepted for figured
            // chord symbols.
            x->startTonality = 3;
            file->extracts.add(x);
            // The question holds just the number 900, so the extract must be in the index for
            // validate to find its tonality.
            contentFileData().addExtract(x);
            addExtract(q->extracts, q->questionNum, 24, 0, 900);
            break;
        }
        case 6: q->questionType = qtTapping; q->tapDrillType = 1; break;
        case 7: q->questionType = qtText; q->assessType = 2; break;
        case 8:
            q->questionType = qtText;
            q->startingType = 2;
            // Gives the question something to play. Without it the missing starting pitch would
            // not be reported, as the end of this test shows.
            addExtract(q->extracts, q->questionNum, 20, 0, 5);
            break;
        case 9: q->choices.at(1)->choiceSeq = 3; break;
        case 10: q->choices.at(0)->isCorrect = false; break;
        case 11:
        case 12:
            q->choiceExtractType = 2;
            addExtract(q->choices.at(0)->extracts, q->questionNum, 2, 1, 10);
            if (caseNum == 11)
                addExtract(q->choices.at(1)->extracts, q->questionNum, 2, 2, 0)->deleted = true;
            break;
        default: break;
        }
        QFETCH(QString, message);
        QCOMPARE(q->validate(), message);
        // No starting-pitch check for a question that plays nothing.
        if (caseNum == 13) {
            // The same starting type as in case 8, but with no extract to play.
            q->startingType = 2;
            QCOMPARE(q->validate(), QString());
        }
    }

    void choiceOperations_data() { TConnectionFixture::addRows(); }
    // Runs copying, deleting and swapping of choices on a saved question, then loads it again to
    // see that the database followed.
    void choiceOperations()
    {
        db = connections.useFetched();
        std::unique_ptr<TContentQuestion> q(validQuestion());
        q->isNew = true;
        addChoice(q.get(), QStringLiteral("Diminished"), false);
        q->choiceExtractType = 2;
        // Choices 1 to 3 get extracts 101 to 103, so an extract number tells later which choice it
        // came with.
        for (int seq = 1; seq <= 3; ++seq)
            addExtract(q->choices.at(seq - 1)->extracts, q->questionNum, 2, seq, 100 + seq);
        TTaskResult r;
        QVERIFY2(saveQuestion(q.get(), r), qPrintable(r.text()));
        // The copy goes to the end as number 4 and takes its extracts along under that number. It
        // is not marked correct although its source is.
        TQuestionChoice *copy = q->copyChoice(0);
        QCOMPARE(copy->text, QStringLiteral("Copy of Major"));
        QVERIFY(!copy->isCorrect);
        QCOMPARE(copy->choiceSeq, 4);
        QCOMPARE(copy->extracts.at(0)->choiceSeq, 4);
        // Index 3 is the copy just made, and its name does not get the prefix twice.
        QCOMPARE(q->copyChoice(3)->text, QStringLiteral("Copy of Major"));
        // Removes both unsaved copies, which brings the list back to the three choices in the
        // database.
        q->choices.removeAt(4);
        q->choices.removeAt(3);

        // Choices are numbered from 1 here, unlike in copyChoice, which takes a list index. With
        // three choices 4 is out of range, and so is 0 in the swap below.
        QVERIFY(!q->deleteChoice(4, r, db));
        QCOMPARE(r.message(), QStringLiteral("ContentQuestion.deleteChoice: Invalid choice = 4"));
        r.clear();
        QVERIFY(!q->swapChoices(1, 0, r, db));
        QCOMPARE(r.message(), QStringLiteral("ContentQuestion.swapChoices: Invalid choice 2 = 0"));
        r.clear();
        QCOMPARE(q->choices.count(), 3);

        // Removes Minor. Diminished moves from 3 to 2, and its extract entry has to be renumbered
        // with it.
        QVERIFY2(q->deleteChoice(2, r, db), qPrintable(r.text()));
        QCOMPARE(q->choices.count(), 2);
        QCOMPARE(q->choices.at(1)->text, QStringLiteral("Diminished"));
        QCOMPARE(q->choices.at(1)->choiceSeq, 2);
        QCOMPARE(q->choices.at(1)->extracts.at(0)->choiceSeq, 2);
        QVERIFY2(q->swapChoices(1, 2, r, db), qPrintable(r.text()));
        QCOMPARE(q->choices.at(0)->text, QStringLiteral("Diminished"));

        // No save was called after the delete and the swap, so what is loaded shows that both
        // wrote their own changes.
        QVERIFY2(contentQuestionData().load(r, db, 1), qPrintable(r.text()));
        TContentQuestion *loaded = contentQuestionData().question(q->questionNum);
        QVERIFY(loaded);
        QCOMPARE(loaded->choices.count(), 2);
        QCOMPARE(loaded->choices.at(0)->text, QStringLiteral("Diminished"));
        // Diminished is now first and still has the extract it started with, 103.
        QCOMPARE(loaded->choices.at(0)->extractNum(2), 103);
        QCOMPARE(loaded->choices.at(1)->text, QStringLiteral("Major"));
        QCOMPARE(loaded->choices.at(1)->extractNum(2), 101);
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_EXTRACT")), QStringList{"2"});

        // A copy of the whole question takes every row along.
        const int copyNum = copyQuestion(q->questionNum, r, db);
        // The copy gets a new number from 1000000 up and leaves the source question in place.
        QVERIFY2(copyNum >= 1000000 && copyNum != q->questionNum, qPrintable(r.text()));
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_CHOICE where QUESTION_NUM = %1").arg(copyNum)),
                 QStringList{"2"});
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_EXTRACT where QUESTION_NUM = %1").arg(copyNum)),
                 QStringList{"2"});
    }

    void failedSaveKeepsFlags_data() { TConnectionFixture::addRows(); }
    // The first choice is inserted and the second fails, so nothing is committed. The flags must
    // then be as they were before, or the next save would leave out rows that were never stored.
    void failedSaveKeepsFlags()
    {
        db = connections.useFetched();
        std::unique_ptr<TContentQuestion> q(validQuestion());
        q->isNew = true;
        q->categories = {4, 2};
        QSqlQuery s(main.database());
        // The second choice's row exists already: its INSERT fails.
        QVERIFY(s.exec("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM) VALUES (1900001)"));
        QVERIFY(s.exec("INSERT INTO C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM) VALUES (1900001, 2)"));
        // The question's row was inserted by hand above, so the save has to update it and not
        // insert it.
        q->isNew = false;
        q->modified = true;
        TTaskResult r;
        QVERIFY(!saveQuestion(q.get(), r));
        QVERIFY(q->modified);
        // This choice's own INSERT went through but was not committed, so it must count as new
        // again.
        QVERIFY(q->choices.at(0)->isNew);
        QVERIFY(q->choices.at(1)->isNew);
        // Categories recorded as saved here would be missing from the second attempt.
        QVERIFY(q->savedCategories.isEmpty());
        QVERIFY(q->isModified());
        // Once the obstacle is gone the same save goes through.
        QVERIFY(s.exec("DELETE FROM C_QUESTION_CHOICE"));
        r.clear();
        QVERIFY2(saveQuestion(q.get(), r), qPrintable(r.text()));
        // Choice 1 is written this time as well, which depends on its restored flag.
        QCOMPARE(rows(QStringLiteral("select CHOICE_SEQ_NUM from C_QUESTION_CHOICE order by 1")), (QStringList{"1", "2"}));
        QCOMPARE(rows(QStringLiteral("select CATEGORY_NUM from C_QUESTION_CATEGORY order by 1")), (QStringList{"2", "4"}));
    }

    // After choice 1 the load expects 2 but meets 3 and stops, reporting the single choice read so
    // far.
    void choiceGapFailsLoad()
    {
        QSqlQuery s(main.database());
        QVERIFY(s.exec("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) VALUES (1000007, 'Gap')"));
        QVERIFY(s.exec("INSERT INTO C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM) VALUES (1000007, 1)"));
        QVERIFY(s.exec("INSERT INTO C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM) VALUES (1000007, 3)"));
        TTaskResult r;
        QVERIFY(!contentQuestionData().load(r, main.database(), 1));
        QCOMPARE(r.message(), QStringLiteral("QuestionChoice for question number 1000007 has invalid choice number 3, count is 1."));
    }

    // Supplied questions come from a local database and the school's own from main. One load must
    // merge them, mark what is in use and know which media files the questions need.
    void hybridLoadAndMedia()
    {
        TFirebirdFixture local;
        QVERIFY2(local.createFromScripts(libraryScripts()), qPrintable(local.lastError()));
        QSqlDatabase::removeDatabase(TDatabase::localConnectionName());
        {
            // The block destroys the handle and the query, while the connection stays registered
            // under its name for the load to find.
            QSqlDatabase named = TFirebirdFixture::openFile(TDatabase::localConnectionName(), local.databasePath());
            QSqlQuery l(named);
            QVERIFY(l.exec("INSERT INTO C_CONTENT_CATEGORY VALUES (1, 'Intervals')"));
            QVERIFY(l.exec("INSERT INTO C_CONTENT_RATING VALUES (1, 'Grade 1', 'Grade 1 UK', 'Grade 1 US')"));
            // Question 10 plays extract 501, as does the school's question 1000010, so the later
            // size check can show that a shared file counts once.
            QVERIFY(l.exec("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, EDITABLE, QUESTION_TYPE, "
                           "PROMPT_PLAY_TYPE) VALUES (10, 'Supplied', 0, 1, 20)"));
            QVERIFY(l.exec("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM) "
                           "VALUES (10, 20, 0, 501)"));
        }
        QSqlQuery m(main.database());
        // A supplied number in main, which the load must pass over: the categories expected below
        // are Intervals and Our school.
        QVERIFY(m.exec("INSERT INTO C_CONTENT_CATEGORY VALUES (2, 'Stale supplied copy')"));
        QVERIFY(m.exec("INSERT INTO C_CONTENT_CATEGORY VALUES (1000003, 'Our school')"));
        QVERIFY(m.exec("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, QUESTION_TYPE, CHOICE_EXTRACT_TYPE, "
                       "PROMPT_PLAY_TYPE, APP_NUM) VALUES (1000010, 'Ours', 0, 2, 20, 1)"));
        QVERIFY(m.exec("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM) "
                       "VALUES (1000010, 20, 0, 501)"));
        // The choice has an image under usage 2 and a result audio under usage 10. The second is
        // fetched only when results are asked for.
        QVERIFY(m.exec("INSERT INTO C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, RESULT_PLAY_TYPE) VALUES (1000010, 1, 10)"));
        QVERIFY(m.exec("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM) "
                       "VALUES (1000010, 2, 1, 502)"));
        QVERIFY(m.exec("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM) "
                       "VALUES (1000010, 10, 1, 503)"));
        // A level uses the school's question.
        QVERIFY(m.exec("INSERT INTO L_CONTENT_QUESTION VALUES (1, 1, 1000010)"));

        // Library media: one audio file for both prompts, an image, a result audio.
        auto file = [](int num, int type, int sizeKb, int extractNum) {
            auto *f = new TContentFile;
            f->fileNum = num;
            f->contentType = type;
            f->sizeKb = sizeKb;
            f->uuid = QUuid::createUuid();
            auto *x = new TContentExtract;
            x->extractNum = extractNum;
            x->isDefault = true;
            x->owner = f;
            f->extracts.add(x);
            contentFileData().files.append(f);
            contentFileData().addExtract(x);
            return f;
        };
        TContentFile *audio = file(50, ctAudio, 120, 501);
        TContentFile *image = file(51, ctImage, 30, 502);
        TContentFile *result = file(52, ctAudio, 70, 503);

        programSettings()->databaseCloud = true;
        programSettings()->load_korvun_data_from_cloud = false;
        TTaskResult r;
        // The files must be in the library before this, because the load marks those that
        // questions use.
        QVERIFY2(contentQuestionData().load(r, main.database(), 1), qPrintable(r.text()));
        // The local rows are in memory by now, so the connection can go.
        QSqlDatabase::removeDatabase(TDatabase::localConnectionName());
        TIntTextList cats = contentQuestionData().categories.items();
        QCOMPARE(cats.count(), 2);
        QCOMPARE(cats.at(0).text, QStringLiteral("Intervals"));
        QCOMPARE(cats.at(1).text, QStringLiteral("Our school"));
        QCOMPARE(contentQuestionData().questions.count(), 2);
        // Only the school's question has a level row; the supplied one must stay unmarked.
        QVERIFY(contentQuestionData().question(1000010)->inLevel);
        QVERIFY(!contentQuestionData().question(10)->inLevel);
        // Argument 2 selects the second of the three stored texts, the UK one, and the rating
        // number is put in front.
        QCOMPARE(contentQuestionData().ratingItems(2).at(0).text, QStringLiteral("1 - Grade 1 UK"));
        QVERIFY(audio->usedByQuestions && image->usedByQuestions && result->usedByQuestions);

        QSet<QUuid> out;
        int size = 0;
        // Without results the call collects the audio, 120, and the image, 30. The result audio,
        // 70, is left out.
        contentQuestionData().mediaToFetch({10, 1000010}, {}, false, out, size);
        QCOMPARE(out, (QSet<QUuid>{audio->uuid, image->uuid}));
        // a file two questions use is fetched, and counted, once
        QCOMPARE(size, 120 + 30);
        // Both are handed to the call to be filled, so they are reset for the second one.
        out.clear();
        size = 0;
        // The image is passed as already present and skipped, and results are included this time:
        // 120 and 70.
        contentQuestionData().mediaToFetch({10, 1000010}, {image->uuid}, true, out, size);
        QCOMPARE(out, (QSet<QUuid>{audio->uuid, result->uuid}));
        QCOMPARE(size, 120 + 70);
    }
};

// These tests need no windows, so a QCoreApplication will do.
QTEST_GUILESS_MAIN(TestLibraryQuestions)
#include "tst_questions.moc"
