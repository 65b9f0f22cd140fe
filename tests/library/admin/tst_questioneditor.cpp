/*
 * Drives the question editing form with real clicks and key presses against a scratch Firebird
 * database, then checks three places: the widgets, the question object behind the form, and the
 * stored rows. Fixed content files are inserted once and loaded into shared catalogs; before each
 * test the test questions are deleted, two are inserted again, and a fresh session is made.
 * Message boxes are answered by a hook, which records them so that tests can count and read them.
 * Tests that add further questions must load the question catalog again before they build a form,
 * since the form is given only a question number.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QComboBox>
#include <QtTest>

#include "library/admin/contentquestionform.h"
#include "library/contentfile.h"
#include "library/editors/contentextractedwidget.h"
#include "library/editors/extractselectform.h"
#include "theory/composers.h"
#include "theory/timesig.h"
#include "widgets/treewidget.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"
#include "tests/support/schoolswitches.h"
#include "widgets/forms.h"

// The members below are shared by the test slots, which Qt Test runs one after another on a single
// object. What a slot changes in the database, the settings or the catalogs therefore stays for
// the next one unless init() or the slot itself puts it back.
class TestQuestionEditor : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    // Hands out the database connection that a data row asks for, so one test body can run on each
    // of them. Declared after the fixture it is started from, and so destroyed before it.
    TConnectionFixture connections;
    // Replaced in init() for each test. As it is declared after the fixture and the connections,
    // it is destroyed before the objects that supply its database.
    std::unique_ptr<TAppSession> session;
    // The boxes raised since the last clear, oldest first. A test that closes a form expects this
    // to stay empty when nothing had to be asked.
    QList<TMessageBoxRecord> boxes;
    // The reply given to boxes that offer Yes. init() sets it back to Yes, so a test needs to set
    // it only to decline.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    // Runs on the fixture's own connection, whatever connection the test is using. On failure the
    // running test is marked failed with the error and the statement, but QVERIFY2 returns only
    // from this helper, so the calling test goes on.
    void exec(const QString &sql)
    {
        QSqlQuery q(fixture.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    // Gives one string per row with the columns joined by a bar: play type 29, tonality 1, tonic 2
    // and tempo 80 read as "29|1|2|80". Like exec() it uses the fixture's connection, so it sees a
    // save made through another connection only once that is committed.
    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }
    // Clicks a panel's Select and, in the picker it opens, picks the row and closes it.
    static void pickExtract(TContentExtractedWidget *panel, int value, int rowType)
    {
        bool picked = false;
        // Must be armed before the click. The click does not return until the picker has closed,
        // which is why the picking has to happen from a timer, and why the lambda can hold a
        // reference to the local flag that is checked straight after the click.
        QTimer::singleShot(100, [&picked, value, rowType] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *picker = qobject_cast<TExtractSelectForm *>(w))
                    if (picker->isVisible()) {
                        auto *tree = picker->findChild<TTreeWidget *>(QStringLiteral("fileTree"));
                        // Both the number and the kind of row must match. A file's row is found by
                        // the number of its default extract: 1110 for file 111, or 1000051 for
                        // file 1000050. The other extracts, such as 1000052, are looked up as
                        // extract rows.
                        if (QTreeWidgetItem *item = tree->findItem(value, rowType)) {
                            tree->setCurrentItem(item);
                            // close() returns whether the window accepted the close, so a picker
                            // that refuses counts as not picked.
                            picked = picker->close();
                        }
                    }
            // If the row was not found or another window opened instead, the modal window is
            // closed here. Otherwise the click below would wait forever; this way the test fails
            // and the warning names the window that was in the way.
            if (!picked)
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    qWarning() << "left open:" << modal->metaObject()->className() << modal->windowTitle();
                    modal->close();
                }
        });
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btnSelect")), Qt::LeftButton);
        QVERIFY(picked);
    }
    // Every visible button, check box and radio button of the form has at least its size hint's width
    // and lies inside the scroll area's view.
    static QStringList squeezedButtons(QWidget *form)
    {
        QStringList out;
        auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("editQuestionScrollArea"));
        QWidget *view = scroll->viewport();
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
            // A hidden button may never have been laid out, so its width says nothing, and one
            // without text has nothing to cut off.
            if (!b->isVisible() || b->text().isEmpty())
                continue;
            const QString name = b->objectName() + QLatin1Char(' ') + b->text();
            // Narrower than the size hint means that the label is cut off. The entry carries both
            // widths, so a failure shows how much is missing.
            if (b->width() < b->sizeHint().width())
                out << name + QStringLiteral(" %1 < %2").arg(b->width()).arg(b->sizeHint().width());
            else if (view->isAncestorOf(b)
                     && b->mapTo(view, QPoint(b->sizeHint().width(), 0)).x() > view->width())
                out << name + QStringLiteral(" beyond the view");
        }
        return out;
    }
    // The name must be an object name used in the form, since findChild() gives null for an
    // unknown one and the callers use the result directly.
    static QRadioButton *radio(QWidget *form, const char *name)
    {
        return form->findChild<QRadioButton *>(QLatin1String(name));
    }

private slots:
    // The order matters: the database is created first, the connections start from it, the content
    // rows go in, and only then are the catalogs read. Content files are loaded just here and not
    // in init(), so a file or extract inserted later would not be in the catalog.
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        // Matches the APP_NUM of the questions inserted in init() and the number passed to load().
        // A test that switches to 2 has to switch back.
        programSettings()->setAppNum(1);
        // Builds refusal into the tables for questions and their choices. It stays off until
        // setRefusal() turns it on, which lets a test make a save fail on demand.
        const QString refusal = refusalDdl({QStringLiteral("C_CONTENT_QUESTION"), QStringLiteral("C_QUESTION_CHOICE")});
        QVERIFY2(fixture.createFromProjectScripts(refusal), qPrintable(fixture.lastError()));
        QVERIFY2(connections.start(fixture), qPrintable(connections.lastError()));
        connections.use(TConnectionFixture::Embedded);
        // a notation file of the school's own beside the supplied MIDI files
        exec(QStringLiteral("insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, UUID, EDITABLE, SIZE_KB) "
                            "values (1000050, 'scale.xml', 3, '{00000000-0000-0000-0000-000000000050}', 1, 1)"));
        // The default extract of the file, and the one with the special tonic 35. The three
        // extracts differ in tonic (35, 7 and 24), and this one also in tempo (112 against 96), so
        // a value found in a question tells which extract it came from.
        exec(QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, START_POS, END_POS, "
                            "IS_DEFAULT, START_TONALITY, START_TONIC_NOTE, START_TEMPO, START_TIME_SIG_NUM, NUM_PARTS, "
                            "EDITABLE) values (1000050, 1000051, 'Scale of G', 0, 0, 1, 1, 35, 112, 7, 1, 1)"));
        exec(QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, START_POS, END_POS, "
                            "IS_DEFAULT, START_TONALITY, START_TONIC_NOTE, START_TEMPO, START_TIME_SIG_NUM, NUM_PARTS, "
                            "EDITABLE) values (1000050, 1000052, 'Scale of D', 0, 0, 0, 1, 7, 96, 7, 1, 1)"));
        exec(QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, START_POS, END_POS, "
                            "IS_DEFAULT, START_TONALITY, START_TONIC_NOTE, START_TEMPO, START_TIME_SIG_NUM, NUM_PARTS, "
                            "EDITABLE) values (1000050, 1000053, 'Scale of A', 0, 0, 0, 1, 24, 96, 7, 1, 1)"));
        TTaskResult r;
        // These catalogs are shared by the whole program and not owned by the test. They are
        // filled from the fixture's database because forms and panels look up metres, composers
        // and extract names there.
        QVERIFY2(timeSigData().readDB(r, fixture.database()), qPrintable(r.text()));
        QVERIFY2(TComposerData::instance().load(r, fixture.database()), qPrintable(r.text()));
        QVERIFY2(contentFileData().load(r, fixture.database(), fixture.database()), qPrintable(r.text()));
        // Takes the place of showing a message box, which would block an unattended run. The
        // record is stored before the reply is chosen, so a test sees declined boxes as well.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            // Boxes with this button are answered Yes even while a test has set the reply to No,
            // so they cannot keep a form from closing.
            if (r.buttonTexts.contains(QStringLiteral("Save and exit anyway")))
                return QMessageBox::Yes;
            // Boxes that merely inform have no Yes button and are answered with Ok.
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The hook holds a pointer to this object, so it has to be removed before the object goes
        // away.
        setMessageBoxHook({});
        contentQuestionData().clear();
    }

    // Undoes what an earlier test may have left behind, including one that stopped halfway
    // through.
    void init()
    {
        connections.use(TConnectionFixture::Embedded);
        // Has to come before the delete and the inserts below: these write to the very tables
        // whose changes are refused while the switch is on.
        QVERIFY(setRefusal(fixture.database(), false));
        boxes.clear();
        answer = QMessageBox::Yes;
        // Test questions are numbered from 1000000 up, and the supplied ones, such as question 1,
        // stay. This lets tests reuse a number, as two of them do with 1000004.
        exec(QStringLiteral("delete from C_CONTENT_QUESTION where QUESTION_NUM >= 1000000"));
        // A multiple choice question with choice type 0 and two columns. changeChoiceType() relies
        // on both values: they must survive a No and change after a Yes.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, INSTRUCTIONS, APP_NUM, "
                            "QUESTION_TYPE, CHOICE_EXTRACT_TYPE, CHOICE_COLUMNS, EDITABLE) values (1000001, 'Major "
                            "or minor', 'Listen.', 1, 0, 0, 2, 1)"));
        exec(QStringLiteral("insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT, "
                            "IS_CORRECT_ANSWER) values (1000001, 1, 'Major', 1)"));
        exec(QStringLiteral("insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT, "
                            "IS_CORRECT_ANSWER) values (1000001, 2, 'Minor', 0)"));
        // Stored with type 1, a text-entry question. The form turns it into a notate question when
        // it opens.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "EDITABLE) values (1000002, 'Typed answer', 1, 1, 1)"));
        session.reset(new TAppSession(true));
        // Tests that run on several connections overwrite this with the one for their data row
        // before they build the form.
        session->mainDatabase() = fixture.database();
        // Emptied before loading so that question objects edited by the previous test are not
        // carried over with their changes.
        contentQuestionData().clear();
        TTaskResult result;
        QVERIFY2(contentQuestionData().load(result, fixture.database(), 1), qPrintable(result.text()));
    }

    void choiceCounts_data()
    {
        QTest::addColumn<int>("choices");
        QTest::addColumn<int>("correct");
        QTest::addColumn<bool>("random");
        QTest::addColumn<QString>("text");
        // Random positioning is on in this row and the next two, yet their texts leave it out: the
        // remark is not made for fewer than two choices.
        QTest::newRow("none") << 0 << 0 << true << "No choices.";
        QTest::newRow("one, none correct") << 1 << 0 << true << "1 choice, no correct entry.";
        QTest::newRow("one correct") << 1 << 1 << true << "1 choice, one correct entry.";
        QTest::newRow("three, none correct") << 3 << 0 << false << "3 choices, no correct entry.";
        // The wording depends on the number of choices. One correct entry among three reads "with
        // one correct entry", while for a single choice the "with" is dropped.
        QTest::newRow("three, one correct") << 3 << 1 << false << "3 choices, with one correct entry.";
        QTest::newRow("three, two correct random")
            << 3 << 2 << true << "3 choices, with 2 correct entries.  Answers will be randomly positioned.";
    }

    void choiceCounts()
    {
        QFETCH(int, choices);
        QFETCH(int, correct);
        QFETCH(bool, random);
        QFETCH(QString, text);
        // The text is built by a static function from three plain values, so neither a form nor a
        // database is needed here.
        QCOMPARE(TAdminContentQuestion::choiceCountText(choices, correct, random), text);
    }

    // A question keeps its own type; the other types are offered where the school allows new
    // questions of them, the reason in the tool tip of the others.
    void typesTheSchoolAllows_data()
    {
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<int>("question");
        QTest::addColumn<QStringList>("refused");
        // The switch for multiple choice is off and the question is itself multiple choice.
        // Nothing may be refused, because the switches are about new questions and not about a
        // type the question already has.
        QTest::newRow("multiple choice off, its own type") << QStringList{"question_create_all", "question_create_multi"}
                                                           << 1000001 << QStringList();
        QTest::newRow("notation and tapping off")
            << QStringList{"question_create_all", "question_create_notation", "question_create_tapping"} << 1000001
            << QStringList{"questionTypeTapping", "questionTypeNotation"};
        QTest::newRow("a notation question, the others off")
            << QStringList{"question_create_all", "question_create_multi", "question_create_tapping"} << 1000002
            << QStringList{"questionTypeMultipleChoice", "questionTypeTapping"};
    }

    void typesTheSchoolAllows()
    {
        QFETCH(QStringList, off);
        QFETCH(int, question);
        QFETCH(QStringList, refused);
        // Must exist before the form is built, so that the form sees the switches off. Being
        // declared first, it is also destroyed after the form.
        TSchoolSwitches switches(off);
        TAdminContentQuestion form(31, 0, session.get(), nullptr, question);
        for (const char *name : {"questionTypeMultipleChoice", "questionTypeTapping", "questionTypeNotation"}) {
            // Each of the three buttons is checked in each row, so a button that is wrongly
            // disabled is caught as well as one that is wrongly left enabled. An allowed type must
            // have an empty tool tip.
            const bool turnedOff = refused.contains(QLatin1String(name));
            QCOMPARE(radio(&form, name)->isEnabled(), !turnedOff);
            QCOMPARE(radio(&form, name)->toolTip(),
                     turnedOff ? QStringLiteral("Your school does not allow new questions of this kind.") : QString());
        }
    }

    // A text-entry question opens as a notate question without being marked modified.
    void textEntryOpensAsNotate()
    {
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000002);
        QVERIFY(radio(&form, "questionTypeNotation")->isChecked());
        QVERIFY(radio(&form, "questionNotationModeNotate")->isChecked());
        // The stored type 1 has been replaced in the question object by the constructor alone; the
        // form is not shown and nothing is clicked.
        QCOMPARE(form.question()->questionType, int(qtNotate));
        QCOMPARE(form.question()->assessType, 2);   // a notate answer is compared with notation
        QCOMPARE(form.findChild<QStackedWidget *>(QStringLiteral("inputPages"))->currentWidget()->objectName(),
                 QStringLiteral("pageInputNotation"));
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("questionNumber"))->text(), QStringLiteral("ID: 1000002"));
        // The form is never shown in this test, so isVisible() would be false for all its
        // children. isHidden() tells whether the label itself was hidden.
        QVERIFY(form.findChild<QLabel *>(QStringLiteral("labelLocked"))->isHidden());
    }

    // No to "Change choice type" keeps the choices, the type and the columns; Yes deletes the choices at once.
    void changeChoiceType()
    {
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000001);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *counts = form.findChild<QLabel *>(QStringLiteral("choiceCounts"));
        QCOMPARE(counts->text(), QStringLiteral("2 choices, with one correct entry.  Answers will be randomly "
                                                "positioned."));
        // First the refusal: the click has already moved the check mark when the box appears, so
        // the form must put it back on the old button as well as leave the data alone.
        answer = QMessageBox::No;
        QTest::mouseClick(radio(&form, "choiceTypeNotation"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Change choice type"));
        // Deleting the choices cannot be undone by closing the form, and the box must therefore
        // not have Yes as its default.
        QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
        QVERIFY(radio(&form, "choiceTypeRadio")->isChecked());
        QCOMPARE(form.question()->choiceColumns, 2);
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_CHOICE where QUESTION_NUM = 1000001")),
                 QStringList({"2"}));
        answer = QMessageBox::Yes;
        // The No restored the old button, so this click is again a change and asks a second time.
        QTest::mouseClick(radio(&form, "choiceTypeNotation"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 2);
        // Read while the form is still open: the rows are already gone before any close.
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_CHOICE where QUESTION_NUM = 1000001")),
                 QStringList({"0"}));
        QCOMPARE(counts->text(), QStringLiteral("No choices."));
        QCOMPARE(form.question()->choiceColumns, 1);
        form.close();
        // The new type and column count are read after the close. Notation choices are stored as
        // type 3, and the two columns have become 1.
        QCOMPARE(rows(QStringLiteral("select CHOICE_EXTRACT_TYPE, CHOICE_COLUMNS from C_CONTENT_QUESTION where "
                                     "QUESTION_NUM = 1000001")),
                 QStringList({"3|1"}));
    }

    // A blank name is refused on close; a name and instructions are saved on close.
    // The question lists mark what a question is used by on either connection.
    void usageIsFound_data() { TConnectionFixture::addRows(); }
    void usageIsFound()
    {
        // Selects the connection of the current data row. The link below is written through the
        // fixture's connection and read back through this one.
        const QSqlDatabase db = connections.useFetched();
        exec(QStringLiteral("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
                            "values (201001, 99, 1000001)"));
        // Question 1000001 was already loaded by init() before the link existed, so it has to be
        // read afresh to pick up its use in a level.
        contentQuestionData().clear();
        TTaskResult result;
        // The result is kept and checked only after the link has been deleted. A failing check
        // returns at once, and init() does not clean this table, so the link would otherwise stay
        // for the tests that follow.
        const bool loaded = contentQuestionData().load(result, db, 1);
        exec(QStringLiteral("delete from L_CONTENT_QUESTION where QUESTION_NUM = 1000001"));
        QVERIFY2(loaded, qPrintable(result.text()));
        QVERIFY(contentQuestionData().question(1000001)->inLevel);
        // The unlinked question guards against a load that marks all questions as used.
        QVERIFY(!contentQuestionData().question(1000002)->inLevel);
    }

    void closeValidatesAndSaves_data() { TConnectionFixture::addRows(); }
    void closeValidatesAndSaves()
    {
        session->mainDatabase() = connections.useFetched();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000001);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The rename is announced for each keystroke and not just on saving, so that other views
        // can follow the typing.
        QSignalSpy renamed(session.get(), &TAppSession::questionRenamed);
        auto *name = form.findChild<QLineEdit *>(QStringLiteral("edtQuestionName"));
        name->selectAll();
        // The first space replaces the selected name and the next two are added to it, which makes
        // three changes and three signals. The result is a name that is not empty but blank, and
        // it must be refused all the same.
        QTest::keyClicks(name, QStringLiteral("   "));
        QCOMPARE(renamed.count(), 3);
        // close() returns false when the form rejects the close event. The form must then stay
        // open with the text still there to correct.
        QVERIFY(!form.close());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Validate question"));
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("You must provide a name for the question.")));
        QVERIFY(form.isVisible());
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Major or minor triad"));
        // The records of the refused attempt are dropped before the second close.
        boxes.clear();
        QVERIFY(form.close());
        // The save went through the session's connection and is read back through the fixture's,
        // so this also shows that it was committed.
        QCOMPARE(rows(QStringLiteral("select QUESTION_NAME from C_CONTENT_QUESTION where QUESTION_NUM = 1000001")),
                 QStringList({"Major or minor triad"}));
    }

    // Choices deleted by a change of choice type whose save is refused (on the
    // cloud at the commit) stay to be deleted; closing the form deletes them.
    void refusedSaveIsSavedLater_data() { TConnectionFixture::addRows(); }
    void refusedSaveIsSavedLater()
    {
        session->mainDatabase() = connections.useFetched();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000001);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Turned on after the form has opened, so that it is the save caused by the click that
        // fails.
        QVERIFY(setRefusal(fixture.database(), true));
        QTest::mouseClick(radio(&form, "choiceTypeNotation"), Qt::LeftButton);
        // The reply is Yes here. The first box is the question about deleting the choices and the
        // second reports the failed save.
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes.last().text.startsWith(QLatin1String("We couldn't")), qPrintable(boxes.last().text));
        // The two choices are still in the list, only marked as deleted. Had they been removed
        // from memory, a later save would no longer know which rows to delete.
        QCOMPARE(form.question()->choices.count(), 2);
        QVERIFY(form.question()->choices.at(0)->deleted && form.question()->choices.at(1)->deleted);
        QVERIFY(form.question()->isModified());
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_CHOICE where QUESTION_NUM = 1000001")),
                 QStringList({"2"}));
        // With refusal off again, the close saves what is still pending. Both the deletion and the
        // new choice type have to arrive, since they belong to the same change.
        QVERIFY(setRefusal(fixture.database(), false));
        form.close();
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_CHOICE where QUESTION_NUM = 1000001")),
                 QStringList({"0"}));
        QCOMPARE(rows(QStringLiteral("select CHOICE_EXTRACT_TYPE from C_CONTENT_QUESTION where QUESTION_NUM = 1000001")),
                 QStringList({"3"}));
    }

    // A read-only question says so and saves nothing.
    void readOnly()
    {
        TContentQuestion *supplied = contentQuestionData().questions.findByNumber(1);
        QVERIFY(supplied);
        // Copied before the form is built, so the comparison at the end is with the name as it was
        // loaded.
        const QString before = supplied->name;
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *locked = form.findChild<QLabel *>(QStringLiteral("labelLocked"));
        QVERIFY(locked->isVisible());
        QCOMPARE(locked->text(), QStringLiteral("You cannot edit this read-only question."));
        QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("btnChoices"))->text(), QStringLiteral("View Choices"));
        // Fields are disabled rather than hidden, so the question can still be read, and its
        // choices are offered for viewing.
        QVERIFY(!form.findChild<QLineEdit *>(QStringLiteral("edtQuestionName"))->isEnabled());
        QVERIFY(!radio(&form, "questionTypeTapping")->isEnabled());
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_question_editor.png");
        // Saving a picture does not create missing folders.
        QDir().mkpath(QFileInfo(path).path());
        form.resize(900, 700);
        QVERIFY(form.grab().save(path));
        QVERIFY(form.close());
        // The close must go through without asking or validating, since the user has no means to
        // correct a question that is locked.
        QVERIFY(boxes.isEmpty());
        QVERIFY(!supplied->isModified());
        QCOMPARE(supplied->name, before);
    }

    // A read-only question's extract panels offer no picking, only viewing the selections, and closing
    // writes nothing.
    void readOnlyPanels()
    {
        // EDITABLE is 0, which locks the question. The play type 23 and show type 22 equal the
        // usages of the playback and display extracts inserted next, and make those panels appear.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "PROMPT_PLAY_TYPE, PROMPT_SHOW_TYPE, ASSESS_TYPE, EDITABLE) values (1000009, 'Locked', 1, "
                            "3, 23, 22, 2, 0)"));
        // One extract for each panel of a notate question: 22 is the display, 23 the playback, 24
        // the notation to work on and 26 the correct answer.
        for (int usage : {22, 23, 24, 26})
            exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
                                "EXTRACT_NUM, OPTIONS) values (1000009, %1, 0, 1000051, 'View 0;')")
                     .arg(usage));
        TTaskResult result;
        // The question was inserted after init() had loaded the catalog, so it must be loaded
        // again before the form can find it.
        QVERIFY(contentQuestionData().load(result, fixture.database(), 1));
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000009);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        int panels = 0;
        // The panels are checked while visible, so the extract name and the button text are those
        // a user would see.
        for (const char *name : {"extractEnterNotation", "extractDrillPlay", "extractDrillShow", "extractCorrectNotation"}) {
            auto *panel = form.findChild<TContentExtractedWidget *>(QLatin1String(name));
            QVERIFY2(panel->isVisible(), name);
            ++panels;
            QCOMPARE(panel->selectedExtractName(), QStringLiteral("Scale of G"));
            QVERIFY2(!panel->findChild<QPushButton *>(QStringLiteral("btnSelect"))->isEnabled(), name);
            QCOMPARE(panel->findChild<QPushButton *>(QStringLiteral("btnSelectParts"))->text(),
                     QStringLiteral("&View Selections"));
        }
        QCOMPARE(panels, 4);
        QVERIFY(!radio(&form, "playNone")->isEnabled());
        QVERIFY(!radio(&form, "questionNotationModeHighlight")->isEnabled());
        QVERIFY(form.close());
        QVERIFY(boxes.isEmpty());
        QVERIFY(!form.question()->isModified());
        // The options must come back exactly as inserted, which shows that opening and closing did
        // not rewrite them.
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, OPTIONS from C_QUESTION_EXTRACT where QUESTION_NUM = "
                                     "1000009 order by 1")),
                 QStringList({"22|View 0;", "23|View 0;", "24|View 0;", "26|View 0;"}));
    }

    // In this program a stored "Tap the Display notation" becomes "Imitate the Playback notation".
    void tapTypeForApplication()
    {
        // Tap type 0 is the one for tapping the display notation. This program does not offer it,
        // and the form replaces it with 2, imitating the playback.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "TAP_DRILL_TYPE, EDITABLE) values (1000003, 'Tap it', 1, 9, 0, 1)"));
        TTaskResult result;
        QVERIFY(contentQuestionData().load(result, fixture.database(), 1));
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000003);
        QVERIFY(radio(&form, "questionTypeTapping")->isChecked());
        QVERIFY(radio(&form, "tapTypeAfterPlay")->isChecked());
        // The form is not shown, so the check is whether this button was hidden on its own
        // account.
        QVERIFY(radio(&form, "tapTypeNoPlay")->isHidden());
        QCOMPARE(form.question()->tapDrillType, 2);
        // Nothing was stored about playback, but imitation needs something to imitate, so the form
        // switches playback to notation as well.
        QVERIFY(radio(&form, "playNotation")->isChecked());
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("assessLabel"))->text(),
                 QStringLiteral("Tapping is assessed against the Playback notation."));
    }

    // In the sibling program "Tap the Display notation" has no count-in: the bars and their label are
    // disabled and 0 is stored.
    void tapWithoutCountin()
    {
        // The sibling program has number 2. It is set before the question is loaded and the form
        // is built, because both depend on it.
        programSettings()->setAppNum(2);
        // Starts with tap type 1 and two count-in bars, so that the later 0 can come only from the
        // click and not from a default.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "TAP_DRILL_TYPE, TAP_COUNTIN_BARS, EDITABLE) values (1000004, 'Tap along', 2, 9, 1, 2, 1)"));
        TTaskResult result;
        QVERIFY(contentQuestionData().load(result, fixture.database(), 2));
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000004);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *bars = form.findChild<QComboBox *>(QStringLiteral("tapCountinBars"));
        auto *barsLabel = form.findChild<QLabel *>(QStringLiteral("labelCountin"));
        QVERIFY(radio(&form, "tapTypeDuringPlay")->isChecked());
        QVERIFY(bars->isEnabled() && barsLabel->isEnabled());
        QCOMPARE(bars->currentText(), QStringLiteral("2 bars"));
        // on its label: the button spans the row, the label only its start
        QRadioButton *noPlay = radio(&form, "tapTypeNoPlay");
        QTest::mouseClick(noPlay, Qt::LeftButton, {}, QPoint(10, noPlay->height() / 2));
        QVERIFY(!bars->isEnabled());
        QVERIFY(!barsLabel->isEnabled());
        // Moves the state of the widgets into the question object without closing or saving the
        // form.
        form.storeQuestion();
        // Put back before the comparisons, because a failing one returns at once and would leave
        // the number at 2 for the following tests.
        programSettings()->setAppNum(1);
        QCOMPARE(form.question()->tapDrillType, 0);
        QCOMPARE(form.question()->tapCountinBars, 0);
        QCOMPARE(form.question()->promptPlayType, 0);
    }

    // Multiple choice to notation gives a notate question that is saved on close.
    void toNotation()
    {
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000001);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Only the main type is chosen here. The form has to pick a mode within notation by
        // itself, and picks notate.
        QTest::mouseClick(radio(&form, "questionTypeNotation"), Qt::LeftButton);
        QVERIFY(radio(&form, "questionNotationModeNotate")->isChecked());
        QCOMPARE(form.question()->questionType, int(qtNotate));
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("assessLabel"))->text(),
                 QStringLiteral("The updated notation is compared to the following extract."));
        QTest::mouseClick(radio(&form, "questionNotationModeHighlight"), Qt::LeftButton);
        QCOMPARE(form.question()->questionType, int(qtHighlight));
        // Highlighting is not compared with a notation extract, so the assessment type falls back
        // to 0, where a notate question has 2.
        QCOMPARE(form.question()->assessType, 0);
        form.close();
        QCOMPARE(rows(QStringLiteral("select QUESTION_TYPE from C_CONTENT_QUESTION where QUESTION_NUM = 1000001")),
                 QStringList({"4"}));
    }

    // A playback extract picked in its panel is summarised and, without a starting pitch, gives the
    // question its tonality, tonic, metre and tempo, saved at once.
    void playbackExtract()
    {
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000001);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *panel = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractDrillPlay"));
        // The panel appears only once a kind of playback is chosen that needs an extract.
        QVERIFY(panel->isHidden());
        QTest::mouseClick(radio(&form, "playMidi"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        // The usage of the panel depends on the kind of playback: 29 for a MIDI file, against 23
        // for notation. The extract is stored under that number, so the panel must have it before
        // the picking.
        QCOMPARE(panel->usage(), 29);
        // supplied file 111 holds the default extract "I-IV-V-I in C" (C major, tonic 2, 4/4 at 80)
        pickExtract(panel, 1110, TExtractSelectForm::rowFile);
        QCOMPARE(form.question()->extractNum(29), 1110);
        QCOMPARE(panel->selectedExtractName(), QStringLiteral("I-IV-V-I in C"));
        QVERIFY(!panel->summaryText().isEmpty());
        // Read before the form is closed, which shows that picking saves by itself. The values
        // come from the extract: tonality 1, tonic 2 and tempo 80.
        QCOMPARE(rows(QStringLiteral("select PROMPT_PLAY_TYPE, STARTING_TONALITY, STARTING_TONIC, COUNTIN_TEMPO from "
                                     "C_CONTENT_QUESTION where QUESTION_NUM = 1000001")),
                 QStringList({"29|1|2|80"}));
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, EXTRACT_NUM from C_QUESTION_EXTRACT where QUESTION_NUM = "
                                     "1000001")),
                 QStringList({"29|1110"}));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_question_editor_playback.png");
        QDir().mkpath(QFileInfo(path).path());
        form.resize(1000, 1150);
        QTest::qWait(50);   // the scroll area settles its content's width
        QVERIFY(form.grab().save(path));
        // Measured at the size the form has just settled to. A form still being laid out could
        // report widths that no user sees.
        const QStringList squeezed = squeezedButtons(&form);
        QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join(QStringLiteral(", "))));
        QVERIFY(form.close());
    }

    // The extract a new notate question works on becomes its playback and answer extract; a tonic of
    // 35 leaves the starting tonic alone.
    void entryExtractLinks()
    {
        // A starting tonic of 5 is stored because no extract here has it; if it is still 5 after a
        // pick, it was left alone.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "STARTING_TONIC, EDITABLE) values (1000004, 'Notate the scale', 1, 3, 5, 1)"));
        TTaskResult result;
        QVERIFY(contentQuestionData().load(result, fixture.database(), 1));
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000004);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *entry = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractEnterNotation"));
        auto *answer = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractCorrectNotation"));
        auto *play = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractDrillPlay"));
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->usage(), 24);
        QCOMPARE(answer->usage(), 26);
        QVERIFY(radio(&form, "playNone")->isChecked());
        pickExtract(entry, 1000051, TExtractSelectForm::rowFile);
        TContentQuestion *q = form.question();
        QCOMPARE(q->extractNum(24), 1000051);
        // Polled, because the linked extracts need not be in place when the click returns. Once
        // the playback has followed, the remaining values are compared directly.
        QTRY_COMPARE(q->extractNum(23), 1000051);
        QCOMPARE(q->extractNum(26), 1000051);
        QVERIFY(radio(&form, "playNotation")->isChecked());
        QVERIFY(play->isVisible());
        QCOMPARE(play->usage(), 23);
        QCOMPARE(play->selectedExtractName(), QStringLiteral("Scale of G"));
        QCOMPARE(answer->selectedExtractName(), QStringLiteral("Scale of G"));
        // The extract has tonic 35, so the question keeps its 5, while the tempo of 112 is taken
        // over. The tonic rule does not hold back the other values.
        QCOMPARE(q->startingTonic, 5);
        QCOMPARE(q->countinTempo, 112);
        form.resize(1000, 1150);
        QTest::qWait(50);
        QVERIFY(form.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_question_editor_notate.png")));
        const QStringList squeezed = squeezedButtons(&form);
        QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join(QStringLiteral(", "))));
        // another answer, then another entry: the answer stays, the playback and its key and tempo follow
        pickExtract(answer, 1000052, TExtractSelectForm::rowExtract);
        // Waits until this pick has taken effect before the next one starts, so the two cannot be
        // mixed up.
        QTRY_COMPARE(q->extractNum(26), 1000052);
        pickExtract(entry, 1000053, TExtractSelectForm::rowExtract);
        QTRY_COMPARE(q->extractNum(23), 1000053);
        QCOMPARE(q->extractNum(24), 1000053);
        // A value that must not change cannot be polled for, as it is right from the start. The
        // pause gives a late update the time to show itself.
        QTest::qWait(50);
        QCOMPARE(q->extractNum(26), 1000052);
        QVERIFY(form.close());
        // Entry and playback have moved on to the third extract, while the answer picked by hand
        // has kept the second.
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, EXTRACT_NUM from C_QUESTION_EXTRACT where QUESTION_NUM = "
                                     "1000004 order by EXTRACT_USAGE")),
                 QStringList({"23|1000053", "24|1000053", "26|1000052"}));
        // Tonic 24 and tempo 96 belong to extract 1000053. Its tonic is not 35, so this time the
        // stored 5 is replaced.
        QCOMPARE(rows(QStringLiteral("select PROMPT_PLAY_TYPE, STARTING_TONIC, COUNTIN_TEMPO from C_CONTENT_QUESTION "
                                     "where QUESTION_NUM = 1000004")),
                 QStringList({"23|24|96"}));
    }

    // A tapping question's answer is derived from its playback notation: a tap type click rewrites the
    // answer's options, a new playback extract becomes the answer, a display extract does not.
    void tappingAnswerFollowsPlayback()
    {
        // Tap type 2 imitates the playback and play type 23 plays notation, so the playback
        // extract is the one the answer must follow.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "TAP_DRILL_TYPE, PROMPT_PLAY_TYPE, EDITABLE) values (1000006, 'Imitate', 1, 9, 2, 23, 1)"));
        exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM, "
                            "OPTIONS) values (1000006, 23, 0, 1000051, 'Play 1;View 0,1;')"));
        // The options deliberately differ from what a tap type click would write. That makes a
        // rewrite on opening visible.
        exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM, "
                            "OPTIONS) values (1000006, 26, 0, 1000051, 'View 0,1;Edit 1;')"));
        TTaskResult result;
        QVERIFY(contentQuestionData().load(result, fixture.database(), 1));
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000006);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TContentQuestion *q = form.question();
        auto *answer = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractCorrectNotation"));
        auto *play = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractDrillPlay"));
        auto *show = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractDrillShow"));
        // the answer is never picked by hand, and opening rewrites nothing
        QVERIFY(answer->isVisible());
        QVERIFY(!answer->findChild<QPushButton *>(QStringLiteral("btnSelect"))->isEnabled());
        QCOMPARE(q->questionExtract(26, 0)->options, QStringLiteral("View 0,1;Edit 1;"));
        QVERIFY(!q->questionExtract(26, 0)->modified);
        QRadioButton *afterPlay = radio(&form, "tapTypeAfterPlay");
        // Tap type 2 already has this button checked, so the click does not change the selection.
        // It must rewrite the answer all the same, which a reaction to a change of state alone
        // would miss.
        QTest::mouseClick(afterPlay, Qt::LeftButton, {}, QPoint(5, afterPlay->height() / 2));
        // From "View 0,1;Edit 1;" the answer becomes "Play 1;View 1;Edit 1;": Play 1 is added, 0
        // drops out of the view list and Edit 1 stays.
        QCOMPARE(q->questionExtract(26, 0)->options, QStringLiteral("Play 1;View 1;Edit 1;"));
        QVERIFY(q->questionExtract(26, 0)->modified);
        pickExtract(play, 1000052, TExtractSelectForm::rowExtract);
        // Only the playback was picked; the answer follows by itself, and its panel shows the new
        // name.
        QTRY_COMPARE(q->extractNum(26), 1000052);
        QCOMPARE(q->extractNum(23), 1000052);
        QCOMPARE(answer->selectedExtractName(), QStringLiteral("Scale of D"));
        // a display extract is no reference while the playback is imitated
        QTest::mouseClick(radio(&form, "showNotation"), Qt::LeftButton);
        QVERIFY(show->isVisible());
        pickExtract(show, 1000053, TExtractSelectForm::rowExtract);
        // Confirms that the display pick has arrived. Without this, the unchanged answer below
        // might merely mean that nothing had happened yet.
        QTRY_COMPARE(q->extractNum(22), 1000053);
        form.resize(1000, 1150);
        QTest::qWait(50);
        QCOMPARE(q->extractNum(26), 1000052);
        const QStringList squeezed = squeezedButtons(&form);
        QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join(QStringLiteral(", "))));
        QVERIFY(form.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_question_editor_tapping.png")));
        QVERIFY(form.close());
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, EXTRACT_NUM from C_QUESTION_EXTRACT where QUESTION_NUM = "
                                     "1000006 order by EXTRACT_USAGE")),
                 QStringList({"22|1000053", "23|1000052", "26|1000052"}));
    }

    // For the sibling program a question tapped during playback shows what it plays and is assessed
    // against what it shows.
    void tappingAnswerFollowsDisplay()
    {
        // Neither a play type nor a show type is stored. With tap type 1 the form has to switch
        // both to notation on its own.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "TAP_DRILL_TYPE, EDITABLE) values (1000007, 'Tap along', 2, 9, 1, 1)"));
        TTaskResult result;
        QVERIFY(contentQuestionData().load(result, fixture.database(), 1));
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000007);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TContentQuestion *q = form.question();
        QVERIFY(radio(&form, "tapTypeDuringPlay")->isChecked());
        QVERIFY(radio(&form, "tapTypeAfterPlay")->isHidden());
        QVERIFY(radio(&form, "playNotation")->isChecked());
        QVERIFY(radio(&form, "showNotation")->isChecked());
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("assessLabel"))->text(),
                 QStringLiteral("Tapping is assessed against the Display notation."));
        auto *play = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractDrillPlay"));
        auto *show = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractDrillShow"));
        auto *answer = form.findChild<TContentExtractedWidget *>(QStringLiteral("extractCorrectNotation"));
        // All three extracts are empty at this point, so one pick of the playback fills the
        // display and the answer too.
        pickExtract(play, 1000051, TExtractSelectForm::rowFile);
        QTRY_COMPARE(q->extractNum(26), 1000051);
        QCOMPARE(q->extractNum(22), 1000051);
        QCOMPARE(show->selectedExtractName(), QStringLiteral("Scale of G"));
        QCOMPARE(answer->selectedExtractName(), QStringLiteral("Scale of G"));
        // with an answer in place another playback leaves display and answer alone
        pickExtract(play, 1000052, TExtractSelectForm::rowExtract);
        // The poll shows that the playback has changed, and the pause after it leaves time for an
        // unwanted copy to reach the display or the answer.
        QTRY_COMPARE(q->extractNum(23), 1000052);
        QTest::qWait(50);
        QCOMPARE(q->extractNum(22), 1000051);
        QCOMPARE(q->extractNum(26), 1000051);
        // another display is the new answer
        pickExtract(show, 1000053, TExtractSelectForm::rowExtract);
        // For this tap type the display is the reference, so the answer goes from the first
        // extract to the third, although the playback holds the second.
        QTRY_COMPARE(q->extractNum(26), 1000053);
        QCOMPARE(answer->selectedExtractName(), QStringLiteral("Scale of A"));
        QVERIFY(form.close());
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, EXTRACT_NUM from C_QUESTION_EXTRACT where QUESTION_NUM = "
                                     "1000007 order by EXTRACT_USAGE")),
                 QStringList({"22|1000053", "23|1000052", "26|1000053"}));
    }

    // Choosing the chord-symbol kind shows both chord rows of the entry extract; choosing the
    // highlight kind drops its selected ranges. Texts already so are left unmodified.
    void entryOptionsForKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // XJaz and XFig hide the two chord rows and are both removed, whichever of the two chord
        // kinds is clicked. XTSG has nothing to do with chords and must stay.
        QTest::newRow("chords: rows hidden") << int(qtChordSymbols) << "chordSymbolJazz" << "View 0;XJaz;XFig;XTSG;"
                                             << "View 0;XTSG;";
        QTest::newRow("chords: one row hidden") << int(qtChordSymbols) << "chordSymbolFiguredBass" << "View 0;XFig;"
                                                << "View 0;";
        // Before and after are equal here, which checks that a click without effect does not mark
        // the extract as modified.
        QTest::newRow("chords: both shown") << int(qtChordSymbols) << "chordSymbolJazz" << "View 0;XTSG;"
                                            << "View 0;XTSG;";
        // The two groups of numbers after the View entry are selected ranges. They are dropped,
        // while the View entry, which also holds a number, is kept.
        QTest::newRow("highlight: ranges") << int(qtHighlight) << "highlightMeasures" << "View 0;0,1,2;0,0,0,2400;"
                                           << "View 0;";
        // With no ranges to drop, the text, including XBLN, stays as it is.
        QTest::newRow("highlight: no ranges") << int(qtHighlight) << "highlightNotes" << "View 0;XBLN;"
                                              << "View 0;XBLN;";
    }

    void entryOptionsForKind()
    {
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, after);
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "EDITABLE) values (1000008, 'Kinds', 1, %1, 1)")
                 .arg(type));
        // The options contain semicolons, but they stand inside a quoted SQL string, so this
        // remains a single statement.
        exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM, "
                            "OPTIONS) values (1000008, 24, 0, 1000051, '%1')")
                 .arg(before));
        TTaskResult result;
        QVERIFY(contentQuestionData().load(result, fixture.database(), 1));
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000008);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The pointer is taken before the click and read after it, so the form has to change this
        // object in place and not replace it with a new one.
        TQuestionExtract *entry = form.question()->questionExtract(24, 0);
        QVERIFY(entry);
        QCOMPARE(entry->options, before);
        QRadioButton *kind = radio(&form, qPrintable(button));
        QVERIFY(kind->isVisible());
        QTest::mouseClick(kind, Qt::LeftButton);
        QVERIFY(kind->isChecked());
        QCOMPARE(entry->options, after);
        // The flag must agree with the text: set for the rows that change something, and clear for
        // those that were right already.
        QCOMPARE(entry->modified, after != before);
        QVERIFY(form.close());
        QCOMPARE(rows(QStringLiteral("select OPTIONS from C_QUESTION_EXTRACT where QUESTION_NUM = 1000008 and "
                                     "EXTRACT_USAGE = 24")),
                 QStringList({after}));
    }

    // The form does not start the drill itself. It emits showAdmin with the screen wanted as the
    // first argument and the question number as the third, and leaves the opening to whoever is
    // connected.
    void runDrill()
    {
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000001);
        QSignalSpy spy(&form, &TAdminForm::showAdmin);
        QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("btnRunDrill")), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 48);
        QCOMPARE(spy.first().at(2).toInt(), 1000001);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestQuestionEditor)
#include "tst_questioneditor.moc"
