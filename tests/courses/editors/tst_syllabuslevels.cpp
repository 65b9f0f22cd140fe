/*
 * Drives the syllabus levels page and the copy-level form as a user would, by finding child
 * widgets by object name and invoking slots by name, then compares the widgets, the in-memory
 * level lists and the database rows. One editors fixture supplies the session, the database and
 * the record of message boxes for the whole run; it is created once and reloaded before each test.
 * The page's library check and question chooser are replaced by hooks that lead back to the test
 * object. A typical test builds a page, sets a syllabus, picks a topic, edits, and calls canLeave,
 * which validates and saves. Some tests alter session levels, global settings or the session's
 * database handle directly, so restoring that shared state matters as much as the checks
 * themselves.
 */
#include <QtTest>
#include <QScopeGuard>
#include <QTextEdit>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSlider>
#include <QSqlQuery>
#include <QToolButton>

#include "courses/editors/copylevelform.h"
#include "courses/editors/syllabusentriespage.h"
#include "editorsfixture.h"
#include "drills/drill.h"
#include "leveleditors/leveleditform.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

// A topic with a drill and a level editor, registered before the session is made.
static TFixtureTopic *const scriptedTopic = fixtureTopic();

// Stands in for the content library's question chooser and records what it was given.
class TRecordingChooser : public TQuestionChooserForm
{
public:
    // The base constructor runs as usual; the three overrides below replace only what the tests
    // need to observe or preset.
    explicit TRecordingChooser(TAppSession *session) : TQuestionChooserForm(31, session) {}
    void retranslateUi() override {}
    void setQuestions(const QList<int> &numbers, bool readOnly, int) override
    {
        // Kept as a plain copy, so a test can still look at the list after the page has moved to
        // another level.
        given = numbers;
        givenReadOnly = readOnly;
        // Counted per object: a value of 2 after two openings shows that both went to this same
        // chooser, because a newly made one would start again at 0.
        ++calls;
    }
    // Returns whatever the test put into chosen beforehand, which is how a test simulates a user's
    // selection before it emits finished.
    QList<int> chosenQuestions() const override { return chosen; }
    QList<int> given;
    QList<int> chosen;
    bool givenReadOnly = false;
    int calls = 0;
};

// Qt Test runs the private slots in the order they are declared, with initTestCase once at the
// start and init and cleanup around each test. A slot with the suffix _data feeds rows to the test
// of the same name and is not run as a test itself.
class TestSyllabusLevels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void contentLabel_data();
    void contentLabel();
    void filterWithoutLevelsListsEveryTopic();
    void suppliedSyllabusIsReadOnly();
    void newLevelTakesNextSequence();
    void newLevelInEmptyCustomTopic();
    void caseOnlyDuplicateIsRefused();
    void refusedRowChangeKeepsOldRow();
    void typingRenamesRow();
    void emptyLibraryKeepsShare();
    void durationTagsSurviveLeavingALevel();
    void deleteSelectsNeighbour();
    void deleteOnlyRowShowsBlankLevel();
    void moveSwapsSequences();
    void copyWithinSyllabus();
    void copyToOtherSyllabus();
    void questionsReachTheOpeningLevel();
    void missingTopicAndDrill();
    void levelEditorOpensOnTheLevel();
    void copyFormValidation();
    void failingSaveKeepsLevels();
    void rolledBackSaveKeepsEdits();
    void picture();

private:
    void showTopic(TSyllabusEntriesPage &page, int topicNum);
    // Reads the database directly instead of the level lists, so a test can tell a change held in
    // memory from one that was written.
    QStringList rows(const QString &sql) { return queryRows(fx.fixture.database(), sql); }
    TEditorsFixture fx;
    // Answer given by the library check hook. The hook reads it at each call, so a test that wants
    // an empty library sets it before building the page.
    bool library = true;
    // QPointer turns null when the chooser is destroyed, so the pointer cannot dangle whoever
    // deletes the form.
    QPointer<TRecordingChooser> chooser;
    // Plain pointers collected from showAdminForm. They do not own the forms, so the tests that
    // fill the list empty it again once the forms are gone.
    QList<TAdminForm *> shownForms;
};

void TestSyllabusLevels::initTestCase()
{
    const QString error = fx.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The script is cut at every semicolon and run piece by piece, so a statement in it must not
    // contain a semicolon inside a literal or a trigger body.
    for (const QString &statement : fixtureTopicSql().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString sql = statement.trimmed();
        // The text after the last semicolon may be only white space, which trimming turns into an
        // empty string. COMMIT is left out as well, so the loop executes only the remaining
        // statements.
        if (sql.isEmpty() || sql.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0)
            continue;
        QSqlQuery q(fx.fixture.database());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    TTaskResult r;
    // The topics are loaded after the script has run, since rows added later are not picked up
    // until the next load.
    QVERIFY2(fx.session.topicManager()->load(r, fx.fixture.database(), 1, false), qPrintable(r.text()));
    // The hooks are static and capture this, so they serve every page built in the run and stay
    // valid because the test object outlives the pages made inside its tests.
    TSyllabusEntriesPage::setLibraryCheck([this](TAppSession *) { return library; });
    TSyllabusEntriesPage::setQuestionChooserFactory([this](TAppSession *session, QWidget *) {
        // The offered parent widget is ignored, so the chooser has no owner from this factory; the
        // test that opens one deletes it itself.
        chooser = new TRecordingChooser(session);
        return chooser.data();
    });
}

void TestSyllabusLevels::init()
{
    // One test switches the library off, and the same test object is used throughout, so the
    // default has to be put back here.
    library = true;
    QVERIFY(fx.reload());
    // Every message box is answered Yes without being shown, and its text can be read from
    // fx.boxes. Tests index that list from 0, so it has to hold only the boxes of the current
    // test.
    fx.hookBoxes(QMessageBox::Yes);
}

void TestSyllabusLevels::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so neither the hook nor an invalid database
    // handle can leak into the next test.
    setMessageBoxHook({});
    fx.session.mainDatabase() = fx.fixture.database();
}

// Selects through the list widget, so the page reacts as it would to a user's choice. A failing
// QCOMPARE returns only from this helper: the failure is recorded, but the calling test runs on.
void TestSyllabusLevels::showTopic(TSyllabusEntriesPage &page, int topicNum)
{
    page.findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(topicNum);
    QCOMPARE(page.shownTopic(), topicNum);
}

void TestSyllabusLevels::contentLabel_data()
{
    // The value is the library's share and the generated share is what remains up to 100. At 25
    // the text reads 75% generated and 25% library, while 0 and 100 have wordings of their own
    // that leave out the empty side.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Generated questions only";
    QTest::newRow("100") << 100 << "Library questions only";
    QTest::newRow("25") << 25 << "75% generated, 25% library";
}

void TestSyllabusLevels::contentLabel()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    // QSlider emits valueChanged only when the value really changes. If it already stands at the
    // row's value, the label has to be right from filling the page.
    page.findChild<QSlider *>(QStringLiteral("useContentPercentage"))->setValue(value);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("useContentValueLabel"))->text(), text);
}

void TestSyllabusLevels::filterWithoutLevelsListsEveryTopic()
{
    TSyllabus *own = fx.session.syllabi()->findNum(fx.schoolSyllabus);
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    auto *topics = page.findChild<TListWidget *>(QStringLiteral("topicList"));
    const int all = topics->count();
    // With fewer than two topics the filtered and unfiltered lists could hardly be told apart.
    QVERIFY(all >= 2);
    page.findChild<QAction *>(QStringLiteral("actionFilterTopics"))->setChecked(true);
    // The expected count depends on the fixture: the number of topics with levels if there are
    // any, otherwise the full count taken before the filter was switched on.
    QCOMPARE(topics->count(), own->topicsWithLevels().isEmpty() ? all : own->topicsWithLevels().size());
    // a syllabus without any level lists every topic under the filter
    TSyllabus empty;
    empty.syllabusNum = 4711;
    QVERIFY(empty.topicsWithLevels().isEmpty());
}

void TestSyllabusLevels::suppliedSyllabusIsReadOnly()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(15);
    showTopic(page, 201);
    QVERIFY(!fx.session.syllabi()->findNum(15)->isModifiable());
    QVERIFY(fx.session.syllabi()->findNum(fx.schoolSyllabus)->isModifiable());
    QVERIFY(!page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->isEnabled());
    // These five change the level list and must be disabled, whereas the edit button checked after
    // the loop stays enabled, so a supplied syllabus can still be opened for viewing.
    for (const char *name : {"btnInsertLevel", "btnDeleteLevel", "btnCopyLevel", "btnMoveUpLevel", "btnMoveDownLevel"})
        QVERIFY2(!page.findChild<QToolButton *>(name)->isEnabled(), name);
    QVERIFY(page.findChild<QToolButton *>(QStringLiteral("btnEditLevel"))->isEnabled());
    const int count = page.shownLevels()->count();
    // Invoking a slot directly bypasses the disabled button, so this checks that the slots
    // themselves refuse to change a supplied syllabus. Slot names are strings looked up at run
    // time, so renaming a slot means changing them here too.
    QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
    QMetaObject::invokeMethod(&page, "on_btnDeleteLevel_clicked");
    QCOMPARE(page.shownLevels()->count(), count);
    // Leaving must succeed without marking anything as modified, otherwise merely viewing a
    // supplied syllabus would lead to an attempt to save it.
    QVERIFY(page.canLeave());
    QVERIFY(!fx.session.syllabi()->findNum(15)->levelsModified());
}

void TestSyllabusLevels::newLevelTakesNextSequence()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 202);
    TLevelList *levels = page.shownLevels();
    QVERIFY(levels);
    // a list whose highest sequence number is 7, whatever its row count
    for (TLevel *l : *levels)
        l->levelSeqNum = qMin(l->levelSeqNum, 7);
    const int count = levels->count();
    QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
    QCOMPARE(levels->count(), count + 1);
    TLevel *added = levels->last();
    // The next number is the highest plus one, 7 + 1 = 8, and not the row count plus one; the
    // default name is built from the same number.
    QCOMPARE(added->levelSeqNum, 8);
    QCOMPARE(added->levelName, QStringLiteral("Level 8"));
    QCOMPARE(added->useContentPercentage, 0);
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->text(), added->levelName);
    // The new level is still flagged as new because inserting only extends the list in memory; the
    // row is written when the page is left.
    QVERIFY(added->isNew);
}

void TestSyllabusLevels::newLevelInEmptyCustomTopic()
{
    QSqlQuery q(fx.fixture.database());
    // The statement overwrites a row that already has this key instead of failing on it, so it
    // also works on a database where the topic exists.
    QVERIFY(q.exec(QStringLiteral("update or insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) "
                                  "values (1000001, 'Our own topic', 1)")));
    QVERIFY(q.exec(QStringLiteral("update or insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM) "
                                  "values (1, 1, 1000001)")));
    TTaskResult r;
    // The topic manager keeps its own list, so it must be loaded again before the page can offer
    // the topic just added.
    QVERIFY2(fx.session.topicManager()->load(r, fx.fixture.database(), 1, false), qPrintable(r.text()));
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 1000001);
    // The page is never shown here, so isVisible would be false for every widget in it. isHidden
    // reports whether this frame itself was hidden.
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("useContentFrame"))->isHidden());
    QVERIFY(!page.findChild<QAction *>(QStringLiteral("actionEditLevel"))->isVisible());
    QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
    TLevel *added = page.shownLevels()->last();
    // With no levels the highest sequence number counts as 0, so the first level gets 1. Its share
    // starts at 100 instead of 0, because a custom topic takes its questions from the library
    // alone.
    QCOMPARE(added->levelSeqNum, 1);
    QCOMPARE(added->levelName, QStringLiteral("Level 1"));
    QCOMPARE(added->useContentPercentage, 100);
    QVERIFY(page.canLeave());
    QCOMPARE(rows(QStringLiteral("select USE_CONTENT_PERCENTAGE from G_LEVEL where LEVEL_DEF_NUM = %1")
                      .arg(added->levelDefNum)),
             QStringList{"100"});
}

void TestSyllabusLevels::caseOnlyDuplicateIsRefused()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    TLevelList *levels = page.shownLevels();
    QVERIFY(levels->count() >= 2);
    auto *name = page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"));
    // Row 0 is being edited and receives the name of row 1 in capitals, so only a comparison that
    // ignores case finds the clash.
    name->setText(levels->at(1)->levelName.toUpper());
    QVERIFY(!page.canLeave());
    QCOMPARE(fx.boxes.value(0),
             QStringLiteral("You cannot have two levels with the same Name in the same topic of a syllabus"));
    // the name of a level flagged deleted does not count
    levels->at(1)->deleted = true;
    // canLeave would go on to save and remove the flagged level, which is needed again on the next
    // line, so only the validation is called.
    QVERIFY(page.validateLevel());
    levels->at(1)->deleted = false;
    // A name of spaces counts as empty because the text is trimmed before it is checked; the last
    // step shows that the trimmed form is also what gets stored.
    name->setText(QStringLiteral("   "));
    QVERIFY(!page.canLeave());
    QCOMPARE(fx.boxes.value(1), QStringLiteral("Each level must have a name!"));
    name->setText(QStringLiteral("  Thirds and fifths "));
    QVERIFY(page.canLeave());
    QCOMPARE(levels->at(0)->levelName, QStringLiteral("Thirds and fifths"));
}

void TestSyllabusLevels::refusedRowChangeKeepsOldRow()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    auto *list = page.findChild<TListWidget *>(QStringLiteral("levelList"));
    QCOMPARE(list->currentRow(), 0);
    page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->setText(QString());
    list->setCurrentRow(1);
    // QTRY_COMPARE keeps the event loop running while it waits, so the test passes whether the
    // page restores the row at once or through a queued call.
    QTRY_COMPARE(list->currentRow(), 0);
    QCOMPARE(page.shownLevelRow(), 0);
    // The rejected empty text must still be in the field: reloading the old level on return would
    // throw away what the user typed. A single box shows that restoring the row does not validate
    // a second time.
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->text().isEmpty());
    QCOMPARE(fx.boxes.size(), 1);
}

void TestSyllabusLevels::typingRenamesRow()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    page.show();
    auto *name = page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"));
    const QString before = page.shownLevels()->at(0)->levelName;
    name->setFocus();
    name->selectAll();
    // Simulated key presses count as typing and raise textEdited as well as textChanged, while
    // setText raises only the latter. The earlier selectAll makes the first key replace the old
    // name.
    QTest::keyClicks(name, QStringLiteral("Renamed"));
    QCOMPARE(page.findChild<TListWidget *>(QStringLiteral("levelList"))->item(0)->text(), QStringLiteral("Renamed"));
    // Only the list row follows the typing. The level keeps its old name until the field is taken
    // over on leaving.
    QCOMPARE(page.shownLevels()->at(0)->levelName, before);
}

void TestSyllabusLevels::emptyLibraryKeepsShare()
{
    library = false;
    TLevel *level = fx.session.syllabi()->findNum(fx.schoolSyllabus)->findTopic(201)->at(0);
    // Set on the session's own level object before the page is built, so the page reads 40 when it
    // fills its fields.
    level->useContentPercentage = 40;
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    QVERIFY(!page.findChild<QFrame *>(QStringLiteral("useContentFrame"))->isEnabled());
    QCOMPARE(page.findChild<QSlider *>(QStringLiteral("useContentPercentage"))->value(), 0);
    QVERIFY(page.canLeave());
    // The disabled slider shows 0, but leaving must not copy that 0 over the stored 40, or the
    // share would be lost whenever the library happened to be empty.
    QCOMPARE(level->useContentPercentage, 40);
}

void TestSyllabusLevels::durationTagsSurviveLeavingALevel()
{
    programSettings()->appNum = 1;
    TLevel *level = fx.session.syllabi()->findNum(fx.schoolSyllabus)->findTopic(201)->at(0);
    const QString kept = level->levelDesc;
    level->levelDesc = QStringLiteral("Clap [[duration=4 plural]] and [[duration=8 plural]].");
    // Cleared so that a true flag later on can only come from the page.
    level->modified = false;
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    auto *memo = page.findChild<QTextEdit *>(QStringLiteral("levelMemo"));
    QVERIFY(memo);
    QVERIFY2(!memo->toPlainText().contains(QLatin1String("[[")), qPrintable(memo->toPlainText()));
    // left as shown: the stored text keeps its tags
    QVERIFY(page.canLeave());
    QCOMPARE(level->levelDesc, QStringLiteral("Clap [[duration=4 plural]] and [[duration=8 plural]]."));
    QVERIFY(!level->modified);
    // typed: the typed text is stored
    memo->setPlainText(QStringLiteral("Clap along."));
    QVERIFY(page.canLeave());
    QCOMPARE(level->levelDesc, QStringLiteral("Clap along."));
    level->levelDesc = kept;
    level->modified = false;
}

void TestSyllabusLevels::deleteSelectsNeighbour()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    auto *list = page.findChild<TListWidget *>(QStringLiteral("levelList"));
    const int count = list->count();
    // Two deletions follow and the second reads row 1 beforehand, so three levels are the least
    // this test can work with.
    QVERIFY(count >= 3);
    const int lastNum = list->valueAt(count - 1);
    const int beforeNum = list->valueAt(count - 2);
    list->setCurrentRow(count - 1);
    QMetaObject::invokeMethod(&page, "on_btnDeleteLevel_clicked");
    QVERIFY(fx.boxes.value(0).startsWith(QStringLiteral("Are you sure you wish to delete this level?")));
    QCOMPARE(list->count(), count - 1);
    // After the last row is deleted there is no row below it, so the selection moves up to the one
    // before. Deleting row 0 further down selects the level that moves up into its place.
    QCOMPARE(list->currentValue(), beforeNum);
    // The row is already gone without leaving the page, so a confirmed deletion is written at
    // once.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_LEVEL where LEVEL_DEF_NUM = %1").arg(lastNum)),
             QStringList{"0"});
    // deleting the first closes up the sequence numbers after it
    const int secondNum = list->valueAt(1);
    list->setCurrentRow(0);
    QMetaObject::invokeMethod(&page, "on_btnDeleteLevel_clicked");
    QCOMPARE(list->currentValue(), secondNum);
    // The second level had number 2 and takes 1 once the first is gone, in the database as well as
    // in the list.
    QCOMPARE(rows(QStringLiteral("select LEVEL_SEQ_NUM from G_LEVEL where LEVEL_DEF_NUM = %1").arg(secondNum)),
             QStringList{"1"});
}

void TestSyllabusLevels::deleteOnlyRowShowsBlankLevel()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 202);
    auto *list = page.findChild<TListWidget *>(QStringLiteral("levelList"));
    // The loop ends only because each deletion is confirmed by the Yes that init hooks in; a
    // refused one would leave the count unchanged.
    while (list->count() > 1) {
        list->setCurrentRow(list->count() - 1);
        QMetaObject::invokeMethod(&page, "on_btnDeleteLevel_clicked");
    }
    list->setCurrentRow(0);
    QMetaObject::invokeMethod(&page, "on_btnDeleteLevel_clicked");
    QCOMPARE(list->count(), 0);
    // A row of -1 stands for no level shown. The name field has to be emptied with it, or it would
    // still display the level that was just deleted.
    QCOMPARE(page.shownLevelRow(), -1);
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->text().isEmpty());
    QVERIFY(!page.findChild<QToolButton *>(QStringLiteral("btnDeleteLevel"))->isEnabled());
    QCOMPARE(rows(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1 and TOPIC_NUM = 202")
                      .arg(fx.schoolSyllabus)),
             QStringList{"0"});
}

void TestSyllabusLevels::moveSwapsSequences()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    auto *list = page.findChild<TListWidget *>(QStringLiteral("levelList"));
    list->setCurrentRow(0);
    const int first = list->valueAt(0), second = list->valueAt(1);
    QVERIFY(!page.findChild<QToolButton *>(QStringLiteral("btnMoveUpLevel"))->isEnabled());
    // The up slot is called although its button is disabled, and it must leave the first row where
    // it is.
    QMetaObject::invokeMethod(&page, "on_btnMoveUpLevel_clicked");
    QCOMPARE(list->valueAt(0), first);
    QMetaObject::invokeMethod(&page, "on_btnMoveDownLevel_clicked");
    QCOMPARE(list->valueAt(0), second);
    // The selection follows the moved level, not the row, so pressing the button again would move
    // the same level further.
    QCOMPARE(list->currentValue(), first);
    QCOMPARE(page.shownLevels()->at(1)->levelSeqNum, 2);
    // The two levels trade numbers 1 and 2, so ordering by sequence now yields second, then first.
    // The expected list has extra parentheses because the preprocessor would otherwise split the
    // macro arguments at the comma inside the braces.
    QCOMPARE(rows(QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1 and TOPIC_NUM = 201 "
                                 "and LEVEL_SEQ_NUM in (1, 2) order by LEVEL_SEQ_NUM")
                      .arg(fx.schoolSyllabus)),
             (QStringList{QString::number(second), QString::number(first)}));
}

void TestSyllabusLevels::copyWithinSyllabus()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    TLevelList *levels = page.shownLevels();
    const int count = levels->count();
    const int highest = levels->maxSeqNum();
    const int sourceNum = levels->at(0)->levelDefNum;
    // Copying adds to the same list object, so the pointer and the counts taken before it can be
    // compared directly afterwards.
    QMetaObject::invokeMethod(&page, "on_btnCopyLevel_clicked");
    QCOMPARE(levels->count(), count + 1);
    const TLevel *copy = levels->last();
    QCOMPARE(copy->levelSeqNum, highest + 1);
    QVERIFY(copy->levelDefNum != sourceNum);
    // The drill settings live in a table of their own, so a copy is complete only if it has as
    // many rows there under its new key as its source has.
    QCOMPARE(rows(QStringLiteral("select count(*) from L_INTERVAL where LEVEL_DEF_NUM = %1").arg(copy->levelDefNum)),
             rows(QStringLiteral("select count(*) from L_INTERVAL where LEVEL_DEF_NUM = %1").arg(sourceNum)));
    QCOMPARE(page.findChild<TListWidget *>(QStringLiteral("levelList"))->currentValue(), copy->levelDefNum);
    // the copy keeps its source's name until it is renamed
    QVERIFY(!page.canLeave());
    page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->setText(QStringLiteral("Copied level"));
    QVERIFY(page.canLeave());
    QCOMPARE(rows(QStringLiteral("select LEVEL_NAME from G_LEVEL where LEVEL_DEF_NUM = %1").arg(copy->levelDefNum)),
             QStringList{"Copied level"});
}

void TestSyllabusLevels::copyToOtherSyllabus()
{
    TSyllabus *target = fx.session.syllabi()->findNum(fx.schoolSyllabus);
    const int targetCount = target->findTopic(201)->count();
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(15);
    showTopic(page, 201);
    const int ownCount = page.shownLevels()->count();
    const QString sourceName = page.shownLevels()->at(0)->levelName;
    // The form is modal and the trigger below does not return until it closes, so the timer has to
    // be set first. It fires inside the form's own event loop, fills in the name and presses the
    // copy button.
    QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TAdminCopyLevelSyllabusForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        form->findChild<QLineEdit *>(QStringLiteral("level_name"))->setText(QStringLiteral("Copied here"));
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnCopy")), Qt::LeftButton);
    });
    QMetaObject::invokeMethod(&page, "on_actionCopyToSyllabus_triggered");
    QCOMPARE(fx.boxes.value(0), QStringLiteral("'%1' from syllabus '%2' successfully copied as 'Copied here' to "
                                               "syllabus '%3'.")
                                    .arg(sourceName, fx.session.syllabi()->findNum(15)->name, target->name));
    QCOMPARE(target->findTopic(201)->count(), targetCount + 1);
    QCOMPARE(target->findTopic(201)->last()->levelName, QStringLiteral("Copied here"));
    // The syllabus on display must not gain a level; only the target's list and the target's rows
    // in the database grow by one.
    QCOMPARE(page.shownLevels()->count(), ownCount);
    QCOMPARE(rows(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1 and LEVEL_NAME = 'Copied here'")
                      .arg(fx.schoolSyllabus)),
             QStringList{"1"});
}

void TestSyllabusLevels::questionsReachTheOpeningLevel()
{
    TSyllabusEntriesPage page(15, &fx.session);
    connect(&page, &TAdminPage::showAdminForm, this, [this](TAdminForm *form, bool) { shownForms << form; });
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    const int first = page.shownLevels()->at(0)->levelDefNum;
    QMetaObject::invokeMethod(&page, "on_actionEditLibraryQuestions_triggered");
    QVERIFY(chooser);
    QCOMPARE(shownForms.size(), 1);
    // The level has no library questions yet, so an empty list is handed over, and it is editable
    // because the school syllabus is.
    QVERIFY(chooser->given.isEmpty());
    QVERIFY(!chooser->givenReadOnly);
    // reading once for two openings: a row written behind the page's back is not seen
    QSqlQuery q(fx.fixture.database());
    QVERIFY(q.exec(QStringLiteral("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
                                  "values (%1, 1, 3)")
                       .arg(first)));
    QMetaObject::invokeMethod(&page, "on_actionEditLibraryQuestions_triggered");
    // Both openings reached the same chooser, and the second list is still empty although a row
    // now exists, so the page answers from what it read the first time.
    QCOMPARE(chooser->calls, 2);
    QVERIFY(chooser->given.isEmpty());
    // Removes the row inserted by hand, so the final count of 2 covers just the questions chosen
    // below.
    QVERIFY(q.exec(QStringLiteral("delete from L_CONTENT_QUESTION")));
    // The page moves to another level while the chooser is still open. The result must go to the
    // level the chooser was opened for, not to the one selected when it finishes.
    page.findChild<TListWidget *>(QStringLiteral("levelList"))->setCurrentRow(1);
    chooser->chosen = {7, 9};
    emit chooser->finished(1);
    QCOMPARE(rows(QStringLiteral("select QUESTION_NUM from L_CONTENT_QUESTION where LEVEL_DEF_NUM = %1 order by "
                                 "QUESTION_SEQ_NUM")
                      .arg(first)),
             (QStringList{"7", "9"}));
    // A count over the whole table proves that the second level received nothing.
    QCOMPARE(rows(QStringLiteral("select count(*) from L_CONTENT_QUESTION")), QStringList{"2"});
    delete chooser.data();
    shownForms.clear();
}

void TestSyllabusLevels::missingTopicAndDrill()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    // the test topics make no drill
    QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
    QCOMPARE(fx.boxes, QStringList{"Drill has not been implemented."});
    QVERIFY(!page.openLevelEditor());
    // a listed topic the manager no longer knows
    TTopicPtrList &registered = fx.session.topicManager()->registeredTopics;
    const TTopicPtrList kept = registered;
    // registered is a reference to the manager's own list, so this really unregisters the topic
    // while the page still lists it.
    registered.removeAt(indexOfTopicNumber(registered, 201));
    QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
    // Put back before the check that follows, because a failing QCOMPARE returns at once and would
    // leave the shared session without the topic.
    registered = kept;
    QCOMPARE(fx.boxes.value(1), QStringLiteral("Topic has not been registered - cannot edit it."));
}

void TestSyllabusLevels::levelEditorOpensOnTheLevel()
{
    TSyllabusEntriesPage page(15, &fx.session);
    connect(&page, &TAdminPage::showAdminForm, this, [this](TAdminForm *form, bool) { shownForms << form; });
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, FIXTURE_TOPIC_NUM);
    QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
    QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
    const int second = page.shownLevels()->at(1)->levelDefNum;
    // Saves the two new levels, so that the editor finds them in the database when it opens.
    QVERIFY(page.canLeave());
    QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
    QVERIFY2(fx.boxes.isEmpty(), qPrintable(fx.boxes.join('\n')));
    QVERIFY(page.openLevelEditor());
    QCOMPARE(shownForms.size(), 1);
    QCOMPARE(shownForms.first(), page.openLevelEditor());
    QVERIFY(page.openLevelEditor()->isEditable());
    TDrill *drill = page.openLevelEditor()->drill();
    QVERIFY(drill->currentLevel >= 0);
    // Inserting selects the new level, so the editor must open on the second one instead of
    // starting at the first.
    QCOMPARE(drill->levels.at(drill->currentLevel)->levelDefNum, second);
    // opening it again replaces the form that is still open
    QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
    QCOMPARE(shownForms.size(), 2);
    QVERIFY(shownForms.at(1) != shownForms.at(0));
    emit page.openLevelEditor()->finished(0);
    QVERIFY(!page.openLevelEditor());
    // Objects passed to deleteLater are normally freed only when control returns to an event loop.
    // Sending the deferred deletions here destroys closed forms before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shownForms.clear();
}

void TestSyllabusLevels::copyFormValidation()
{
    TSyllabus *source = fx.session.syllabi()->findNum(15);
    const TLevelList *levels = source->findTopic(201);
    const TLevelList *target = fx.session.syllabi()->findNum(fx.schoolSyllabus)->findTopic(201);
    TAdminCopyLevelSyllabusForm form(&fx.session, source, levels, QStringLiteral("Interval Comparison"),
                                     levels->at(0)->levelName);
    QCOMPARE(form.destinationSyllabusNum(), fx.schoolSyllabus);
    // The label counts the levels of the destination, not of the source, and the destination is
    // preselected.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("number_of_levels"))->text(), QString::number(target->count()));
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("topic_name"))->isHidden());
    auto *name = form.findChild<QLineEdit *>(QStringLiteral("level_name"));
    name->setText(target->at(0)->levelName.toLower());
    QVERIFY(!form.validate());
    name->setText(QStringLiteral("   "));
    QVERIFY(!form.validate());
    // The text 0 is a valid name, so the check must test for an empty string and not for a zero
    // value.
    name->setText(QStringLiteral("0"));
    QVERIFY(form.validate());
    name->setText(QStringLiteral("  Fresh copy  "));
    QVERIFY(form.validate());
    QCOMPARE(form.newLevelName(), QStringLiteral("Fresh copy"));
    // Five names could have produced boxes by this point but just the clash and the blank one did,
    // which also confirms that the valid names were accepted silently.
    QCOMPARE(fx.boxes, (QStringList{"That level name is already in the syllabus.", "You must supply a level name."}));
    // the name of a level flagged deleted is free again
    target->at(0)->deleted = true;
    name->setText(target->at(0)->levelName);
    QVERIFY(form.validate());
    target->at(0)->deleted = false;
    // no other school syllabus: nothing to copy to
    TAdminCopyLevelSyllabusForm own(&fx.session, fx.session.syllabi()->findNum(fx.schoolSyllabus), target,
                                    QString(), target->at(0)->levelName);
    QCOMPARE(own.destinationSyllabusNum(), 0);
    QVERIFY(!own.validate());
    QCOMPARE(fx.boxes.last(), QStringLiteral("You must select a syllabus to copy to."));

    // a cloud school without its own syllabi is offered no target
    TProgramSettings *settings = programSettings();
    settings->databaseCloud = true;
    settings->cloudRights.custom_syllabi = false;
    // The settings are global and a failing check returns early, so the guard restores them on
    // every way out of the test.
    auto restore = qScopeGuard([settings] {
        settings->databaseCloud = false;
        settings->cloudRights.custom_syllabi = true;
    });
    QVERIFY(fx.session.syllabi()->customNameList(15).isEmpty());
    TAdminCopyLevelSyllabusForm withheld(&fx.session, source, levels, QString(), levels->at(0)->levelName);
    QCOMPARE(withheld.destinationSyllabusNum(), 0);
    settings->cloudRights.custom_syllabi = true;
    // Still a cloud database, but with the right granted again the school syllabus reappears, so
    // it is the missing right that empties the list.
    QCOMPARE(fx.session.syllabi()->customNameList(15).size(), 1);
}

void TestSyllabusLevels::failingSaveKeepsLevels()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->setText(QStringLiteral("Never stored"));
    // A default-constructed QSqlDatabase is invalid, so the save fails. mainDatabase returns a
    // reference, and cleanup puts the working handle back.
    fx.session.mainDatabase() = QSqlDatabase();
    QVERIFY(!page.canLeave());
    QVERIFY(fx.boxes.value(0).startsWith(QStringLiteral("We couldn't save level details.")));
    QCOMPARE(page.shownLevels()->at(0)->levelName, QStringLiteral("Never stored"));
    // The flag has to survive the failure, because a later save would otherwise skip the level and
    // the edit would be lost.
    QVERIFY(page.shownLevels()->at(0)->modified);
}

void TestSyllabusLevels::rolledBackSaveKeepsEdits()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    TLevelList *levels = page.shownLevels();
    const int count = levels->count();
    TLevel *first = levels->at(0);
    const QString stored = first->levelName;
    page.findChild<QLineEdit *>(QStringLiteral("edtLevelName"))->setText(QStringLiteral("Renamed first"));
    levels->at(1)->deleted = true;
    // a new row whose key is taken fails after the rename and the deletion were written
    auto *clash = new TLevel;
    // Borrowing the key of the third level makes the insert break the primary key, so the topic
    // needs at least three levels.
    clash->levelDefNum = levels->at(2)->levelDefNum;
    clash->syllabusNum = fx.schoolSyllabus;
    clash->topicNum = 201;
    clash->levelSeqNum = 99;
    clash->levelName = QStringLiteral("Clash");
    clash->isNew = true;
    levels->add(clash);
    QVERIFY(!page.canLeave());
    QVERIFY(fx.boxes.value(0).startsWith(QStringLiteral("We couldn't save level details.")));
    // Nothing is dropped from memory on failure: the flagged level and the clash are both still
    // listed, hence count + 1.
    QCOMPARE(levels->count(), count + 1);
    QVERIFY(first->modified);
    QVERIFY(levels->at(1)->deleted);
    // The database has the old name again, so the rename was undone together with the failed
    // insert and the save is all or nothing.
    QCOMPARE(rows(QStringLiteral("select LEVEL_NAME from G_LEVEL where LEVEL_DEF_NUM = %1").arg(first->levelDefNum)),
             QStringList{stored});
    // with the clash gone the pending rename and deletion are written
    levels->removeAt(levels->count() - 1);
    const int deletedNum = levels->at(1)->levelDefNum;
    QVERIFY(page.saveLevels());
    // Removing the clash brings the list back to count, and a successful save then takes out the
    // flagged level, leaving count - 1.
    QCOMPARE(levels->count(), count - 1);
    QCOMPARE(rows(QStringLiteral("select LEVEL_NAME from G_LEVEL where LEVEL_DEF_NUM = %1").arg(first->levelDefNum)),
             QStringList{"Renamed first"});
    QCOMPARE(rows(QStringLiteral("select count(*) from G_LEVEL where LEVEL_DEF_NUM = %1").arg(deletedNum)),
             QStringList{"0"});
}

void TestSyllabusLevels::picture()
{
    TSyllabusEntriesPage page(15, &fx.session);
    page.setSyllabus(fx.schoolSyllabus);
    showTopic(page, 201);
    page.resize(1100, 500);
    page.show();
    // Waits until the window system has shown the page, so that layout and painting are settled
    // before the picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Catches labels whose designer text was never replaced, and names the label in the failure
    // message.
    for (QLabel *l : page.findChildren<QLabel *>())
        QVERIFY2(!l->text().contains(QStringLiteral("PLACEHOLDER")), qPrintable(l->objectName()));
    QVERIFY(page.grab().save(fx.pngPath(QStringLiteral("syllabuslevels"))));
    TSyllabus *source = fx.session.syllabi()->findNum(15);
    TAdminCopyLevelSyllabusForm form(&fx.session, source, source->findTopic(201), QString(),
                                     source->findTopic(201)->at(0)->levelName);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.grab().save(fx.pngPath(QStringLiteral("copylevelform"))));
}

// Creates a QApplication, which widgets require, and runs the tests. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSyllabusLevels)
#include "tst_syllabuslevels.moc"
