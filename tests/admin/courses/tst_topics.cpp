/*
 * Drives the admin form for topic groups and topics through its real widgets and then checks what
 * reached the database. One database is built from the project scripts for the whole run, and
 * before each test init() restores the rows the tests change and loads a new session from them. A
 * test opens the form, picks a group or topic in the lists, types or clicks, and compares widget
 * texts, recorded message boxes and query results. Message boxes are answered by a hook, so no
 * test waits for a user.
 */
#include <QtTest>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "admin/courses/frmadmintopic.h"
#include "admin/courses/topicgrouppage.h"
#include "admin/courses/topicpage.h"
#include "drills/registeredtopic.h"
#include "drills/topicgroup.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testtranslator.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

namespace {

// Gives the session a topic without a working drill: the factory methods return null, because
// these tests only list and edit topics and never start one.
class TTestTopic : public TRegisteredTopic
{
public:
    TTestTopic(int number, const char *code) : TRegisteredTopic(number, code) {}
    TDrill *createDrill(QObject *) override { return nullptr; }
    TTopicLevel *createLevel() override { return nullptr; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};
// Has the number 201, the topic that suppliedTopicSavesMarksOnly() selects and whose marks init()
// resets. Being a namespace-scope object, it exists before any test runs.
TTestTopic intervalTopic(201, "S_INTCOM");

// School groups 20 (three topics) and 21 (empty) after the supplied ones; a
// syllabus level uses topic 2000002.
const char *const schoolData = R"(
INSERT INTO G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, CUSTOM_GROUP, GROUP_INDEX) VALUES (1, 20, 'Own A', 'Own A', 1, 10);
INSERT INTO G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, CUSTOM_GROUP, GROUP_INDEX) VALUES (1, 21, 'Own B', 'Own B', 1, 11);
INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, TOPIC_NAME_FORMATTED, CUSTOM_TOPIC) VALUES (2000001, 'Own one', 'Own one', 1);
INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, TOPIC_NAME_FORMATTED, CUSTOM_TOPIC) VALUES (2000002, 'Own two', 'Own two', 1);
INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, TOPIC_NAME_FORMATTED, CUSTOM_TOPIC) VALUES (2000003, 'Own three', 'Own three', 1);
INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 20, 2000001, 10);
INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 20, 2000002, 20);
INSERT INTO G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) VALUES (1, 20, 2000003, 30);
INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) VALUES (2000001, 15, 2000002, 1, 'Own level');
INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (2000001, 'L_CONTROLLER');
INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (2000002, 'L_CONTROLLER');
INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (2000003, 'L_CONTROLLER');
)";

} // namespace

// QtTest runs initTestCase() once, and init() and cleanup() around each test and each data row. A
// slot ending in _data supplies the rows for the test of the same name.
class TestTopics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void groupNames_data();
    void groupNames();
    void refusedGroupNames_data();
    void refusedGroupNames();
    void suppliedGroupMovesButKeepsName();
    void typedGroupNameRenamesTopicChoice();
    void fullGroupDisablesNew();
    void newAndDeleteTopic();
    void suppliedTopicSavesMarksOnly();
    void topicUsedBySyllabusStays();
    void duplicateTopicRefused();
    void topicChangesGroup();
    void refusedGroupChangeShowsOwnGroup();
    void languageChangeKeepsNames();
    void suppliedGroupKeepsStoredName();
    void closingWithBadNameStaysOpen();
    void picture();

private:
    void exec(const QString &sql);
    // Gives one string for each result row with the columns joined by '|', so two columns that
    // both hold Chords read "Chords|Chords".
    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }
    void openForm();
    void selectGroup(int groupNum);
    void selectTopic(int topicNum);
    // Both pages have children called "list" and "edtName", so pass the page rather than the form
    // as parent, or the search may find the other page's widget. Callers use the result at once,
    // so the warning is what tells which name was missing.
    template <typename T> T *child(QWidget *parent, const char *name)
    {
        T *w = parent->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning() << "no child" << name;
        return w;
    }

    TFirebirdFixture fixture;
    // Declared before the form, which holds a raw pointer to it: members are destroyed in reverse
    // order, so the form goes first here too.
    std::unique_ptr<TAppSession> session;
    std::unique_ptr<TfrmAdminTopic> form;
    // Both pages belong to the form. The pointers are valid only from openForm() until cleanup()
    // deletes the form.
    TAdminTopicGroupPage *groups = nullptr;
    TAdminTopicPage *topics = nullptr;
    // Texts of the message boxes shown in the current test, in order. Comparing the whole list
    // also proves that no other box appeared.
    QStringList boxes;
};

void TestTopics::initTestCase()
{
    // The application number must be set before a session loads, and it matches the APP_NUM 1 used
    // in schoolData and in the queries.
    programSettings()->databaseCloud = false;
    programSettings()->setAppNum(1);
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
}

void TestTopics::exec(const QString &sql)
{
    QSqlQuery q(fixture.database());
    // A failed check returns from exec() only. The test is marked as failed, but the caller
    // carries on with its next line.
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
}

void TestTopics::init()
{
    boxes.clear();
    // Yes is chosen wherever it is offered, so a delete confirmation goes through; other boxes get
    // Ok.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    // Rows that refer to a topic or group are deleted before the topic or group itself. The range
    // from 1000000 also catches topics made with the New button and the extra ones from
    // fullGroupDisablesNew(). Marks go back to 5 because a test saves 8.
    for (const char *sql : {"delete from G_LEVEL where LEVEL_DEF_NUM = 2000001",
                            "delete from G_TOPIC_GROUPS where GROUP_NUM >= 20 or TOPIC_NUM >= 1000000",
                            "delete from G_TOPIC_LINK where TOPIC_NUM >= 1000000",
                            "delete from G_TOPICS where TOPIC_NUM >= 1000000", "delete from G_GROUPS where GROUP_NUM >= 20",
                            "update G_TOPICS set DEFAULT_MARKS = 5 where TOPIC_NUM = 201"})
        exec(QString::fromLatin1(sql));
    // Puts the supplied groups back in number order, which suppliedGroupMovesButKeepsName()
    // changes by swapping groups 1 and 2.
    exec(QStringLiteral("update G_GROUPS set GROUP_INDEX = GROUP_NUM where APP_NUM = 1 and GROUP_NUM < 20"));
    // Each statement in schoolData must stay on one line and end with a semicolon, as the text is
    // split at line breaks and the last character of each line is cut off before it is run.
    for (const QString &line : QString::fromLatin1(schoolData).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        exec(line.trimmed().chopped(1));
    // The session is filled only after the rows are in place, since it reads them here. A test
    // that adds rows later has to call reloadTopics() again.
    session.reset(new TAppSession(true));
    session->mainDatabase() = fixture.database();
    QVERIFY2(session->reloadTopics(), qPrintable(session->lastError().text()));
    QVERIFY2(session->reloadSyllabi(true), qPrintable(session->lastError().text()));
}

void TestTopics::cleanup()
{
    // The form uses the session, so it is deleted first. The hook is removed last, so a box raised
    // during the teardown would still be answered.
    form.reset();
    session.reset();
    setMessageBoxHook({});
}

// Has to come first in a test, before the select helpers, because it sets the page pointers they
// use. Rows a test adds with exec() must be loaded into the session before this call.
void TestTopics::openForm()
{
    registerTopicGroupPages();
    form.reset(new TfrmAdminTopic(ADMIN_TOPIC, 0, session.get(), nullptr, 0));
    groups = form->groupPage();
    topics = form->topicPage();
    form->resize(800, 560);
    form->show();
    QCoreApplication::processEvents();
}

// Changes the list's current row as a click would, so leaving the old group is checked and may be
// refused. The topic page follows the chosen group.
void TestTopics::selectGroup(int groupNum)
{
    auto *list = child<TListWidget>(groups, "list");
    list->setCurrentRow(list->rowOfValue(groupNum));
    QCoreApplication::processEvents();
}

void TestTopics::selectTopic(int topicNum)
{
    auto *list = child<TListWidget>(topics, "list");
    list->setCurrentRow(list->rowOfValue(topicNum));
    QCoreApplication::processEvents();
}

void TestTopics::groupNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("listed");
    // An ampersand is stored doubled in both columns but shown single in the field and the list. A
    // ^ becomes a space in GROUP_NAME and is kept in GROUP_NAME_FORMATTED.
    QTest::newRow("ampersand") << "Ear & Theory" << "Ear && Theory|Ear && Theory" << "Ear & Theory";
    QTest::newRow("wrap mark") << "Ear^Training" << "Ear Training|Ear^Training" << "Ear^Training";
}

void TestTopics::groupNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, listed);
    openForm();
    selectGroup(20);
    auto *name = child<QLineEdit>(groups, "edtName");
    QVERIFY(name->isEnabled());
    name->selectAll();
    QTest::keyClicks(name, typed);
    // canLeave() does more than ask: it checks the name and writes it, which is why the query
    // after it finds the new values.
    QVERIFY(groups->canLeave());
    QCOMPARE(rows(QStringLiteral("select GROUP_NAME, GROUP_NAME_FORMATTED from G_GROUPS where GROUP_NUM = 20")),
             QStringList(stored));
    // Going to another group and back makes the field load the name again; otherwise the
    // comparison would only see the text just typed.
    selectGroup(21);
    selectGroup(20);
    QCOMPARE(name->text(), typed);
    auto *list = child<TListWidget>(groups, "list");
    QCOMPARE(list->textOfValue(20), listed);
    QVERIFY(boxes.isEmpty());
}

void TestTopics::refusedGroupNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // "own b" clashes with 'Own B' of group 21 and "CHORDS" with supplied group 2, so the
    // comparison ignores case and covers supplied groups too. Three blanks count as no name.
    QTest::newRow("case only") << "own b" << "You cannot have two or more groups with the same Name";
    QTest::newRow("supplied name") << "CHORDS" << "You cannot have two or more groups with the same Name";
    QTest::newRow("blanks") << "   " << "Each group must have a name!";
}

void TestTopics::refusedGroupNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    openForm();
    selectGroup(20);
    auto *name = child<QLineEdit>(groups, "edtName");
    name->selectAll();
    QTest::keyClicks(name, typed);
    auto *list = child<TListWidget>(groups, "list");
    list->setCurrentRow(list->rowOfValue(21));
    QCOMPARE(boxes, QStringList(message));
    // The list may go back to the refused group only once events are processed, so the check is
    // retried. The typed text stays in the field to be corrected, while the database keeps the old
    // name.
    QTRY_COMPARE(list->currentValue(), 20);
    QCOMPARE(name->text(), typed);
    QCOMPARE(rows(QStringLiteral("select GROUP_NAME from G_GROUPS where GROUP_NUM = 20")), QStringList("Own A"));
}

void TestTopics::suppliedGroupMovesButKeepsName()
{
    openForm();
    auto *list = child<TListWidget>(groups, "list");
    QCOMPARE(list->valueAt(0), 1);
    QCOMPARE(list->textOfValue(1), QStringLiteral("Intervals & Scales"));
    selectGroup(1);
    QVERIFY(!child<QLineEdit>(groups, "edtName")->isEnabled());
    QVERIFY(!child<QToolButton>(groups, "btnUp")->isEnabled());
    QVERIFY(child<QToolButton>(groups, "btnDown")->isEnabled());
    // Group 1 starts at the top, so only Down is enabled. One click makes the order 2, 1 and is
    // stored at once, without leaving the page, and the moved group stays selected.
    child<QToolButton>(groups, "btnDown")->click();
    QCOMPARE(list->valueAt(1), 1);
    QCOMPARE(list->currentValue(), 1);
    QCOMPARE(rows(QStringLiteral("select GROUP_NUM from G_GROUPS where APP_NUM = 1 order by GROUP_INDEX")).mid(0, 2),
             QStringList({"2", "1"}));
    selectGroup(21);
    QVERIFY(!child<QToolButton>(groups, "btnDown")->isEnabled());
}

void TestTopics::typedGroupNameRenamesTopicChoice()
{
    openForm();
    selectGroup(20);
    auto *combo = child<TComboBox>(topics, "comboGroup");
    QCOMPARE(combo->currentValue(), 20);
    auto *name = child<QLineEdit>(groups, "edtName");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Sight singing"));
    // Each key press updates the group choice on the topic page and the group list, but the
    // database keeps 'Own A' until the group is left.
    QCOMPARE(combo->itemText(combo->findData(20)), QStringLiteral("Sight singing"));
    QCOMPARE(child<TListWidget>(groups, "list")->textOfValue(20), QStringLiteral("Sight singing"));
    QCOMPARE(rows(QStringLiteral("select GROUP_NAME from G_GROUPS where GROUP_NUM = 20")), QStringList("Own A"));
    name->clear();
    // Typing a letter and deleting it empties the field by key presses, as a user would, rather
    // than by a call to clear(). The choice then shows a substitute text instead of a blank entry.
    QTest::keyClicks(name, QStringLiteral("x"));
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(combo->itemText(combo->findData(20)), QStringLiteral("Unnamed group"));
}

void TestTopics::fullGroupDisablesNew()
{
    // Adds nine topics, 2000004 to 2000012, to the three in group 20, which makes twelve. Their
    // indexes 40 to 120 continue after the existing 10, 20 and 30.
    for (int i = 4; i <= 12; ++i) {
        exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) values (%1, 'Own %2', 1)")
                 .arg(2000000 + i)
                 .arg(i));
        exec(QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) values (1, 20, %1, %2)")
                 .arg(2000000 + i)
                 .arg(i * 10));
    }
    QVERIFY(session->reloadTopics());
    openForm();
    selectGroup(21);
    // The empty group is checked first to show that New depends on how full the selected group is.
    QVERIFY(child<QToolButton>(topics, "btnNew")->isEnabled());
    selectGroup(20);
    QCOMPARE(child<TListWidget>(topics, "list")->count(), 12);
    QVERIFY(!child<QToolButton>(topics, "btnNew")->isEnabled());
}

void TestTopics::newAndDeleteTopic()
{
    openForm();
    selectGroup(21);
    auto *list = child<TListWidget>(topics, "list");
    QCOMPARE(list->count(), 0);
    QVERIFY(!child<QToolButton>(topics, "btnDelete")->isEnabled());
    child<QToolButton>(topics, "btnNew")->click();
    QCOMPARE(list->count(), 1);
    // The number is read while the topic exists, because the final query needs it after the topic
    // has been deleted. It must lie in the range that init() clears.
    const int num = topics->currentTopicNum();
    QVERIFY(num >= 1000000);
    auto *name = child<QLineEdit>(topics, "edtName");
    QCOMPARE(name->text(), QStringLiteral("< New Topic >"));
    // The placeholder name is fully selected, so the keys typed next replace it without a
    // selectAll() in the test.
    QCOMPARE(name->selectedText(), name->text());
    QTest::keyClicks(name, QStringLiteral("Cadence^spotting"));
    QCOMPARE(list->textOfValue(num), QStringLiteral("Cadence^spotting"));
    QVERIFY(topics->canLeave());
    QCOMPARE(rows(QStringLiteral("select TOPIC_NAME, TOPIC_NAME_FORMATTED from G_TOPICS where TOPIC_NUM = %1").arg(num)),
             QStringList("Cadence spotting|Cadence^spotting"));
    child<QToolButton>(topics, "btnDelete")->click();
    QCOMPARE(boxes, QStringList(QStringLiteral("Are you sure you wish to delete the 'Cadence^spotting' topic?")));
    QCOMPARE(list->count(), 0);
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM = %1").arg(num)), QStringList("0"));
}

void TestTopics::suppliedTopicSavesMarksOnly()
{
    openForm();
    selectGroup(1);
    selectTopic(201);
    QCOMPARE(topics->currentTopicNum(), 201);
    QVERIFY(!child<QLineEdit>(topics, "edtName")->isEnabled());
    QVERIFY(!child<TComboBox>(topics, "comboGroup")->isEnabled());
    QVERIFY(!child<QToolButton>(topics, "btnDelete")->isEnabled());
    auto *marks = child<QSpinBox>(topics, "default_marks");
    QVERIFY(marks->isEnabled());
    marks->setValue(8);
    // Closing the form also saves. The new value differs from the 5 set by init(), so finding 8
    // proves the write.
    QVERIFY(form->close());
    QCOMPARE(rows(QStringLiteral("select DEFAULT_MARKS from G_TOPICS where TOPIC_NUM = 201")), QStringList("8"));
}

void TestTopics::topicUsedBySyllabusStays()
{
    openForm();
    selectGroup(20);
    selectTopic(2000002);
    child<QToolButton>(topics, "btnDelete")->click();
    // Exactly one box means the refusal comes without a delete question before it. The text is
    // compared only up to the opening quote, so the test doesn't depend on the syllabus name.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("You cannot delete topic 'Own two' as it is used by syllabus '")),
             qPrintable(boxes.first()));
    QCOMPARE(rows(QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM = 2000002")), QStringList("1"));
    QCOMPARE(child<TListWidget>(topics, "list")->count(), 3);
}

void TestTopics::duplicateTopicRefused()
{
    openForm();
    selectGroup(20);
    selectTopic(2000001);
    auto *name = child<QLineEdit>(topics, "edtName");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("OWN TWO"));
    // Selecting another topic triggers the check: "OWN TWO" equals 'Own two' of topic 2000002 when
    // case is ignored, so the selection returns to 2000001.
    selectTopic(2000003);
    QCOMPARE(boxes, QStringList(QStringLiteral("You cannot have two or more topics with the same Name")));
    QTRY_COMPARE(child<TListWidget>(topics, "list")->currentValue(), 2000001);
    QCOMPARE(rows(QStringLiteral("select TOPIC_NAME from G_TOPICS where TOPIC_NUM = 2000001")), QStringList("Own one"));
}

void TestTopics::topicChangesGroup()
{
    openForm();
    selectGroup(20);
    selectTopic(2000003);
    auto *combo = child<TComboBox>(topics, "comboGroup");
    // Choosing another group moves the topic at once. The list still shows group 20, so it drops
    // from three topics to two.
    combo->setCurrentIndex(combo->findData(21));
    QCOMPARE(child<TListWidget>(topics, "list")->count(), 2);
    QCOMPARE(rows(QStringLiteral("select GROUP_NUM from G_TOPIC_GROUPS where TOPIC_NUM = 2000003")), QStringList("21"));
}

void TestTopics::refusedGroupChangeShowsOwnGroup()
{
    openForm();
    selectGroup(20);
    selectTopic(2000001);
    child<QLineEdit>(topics, "edtName")->clear();
    auto *combo = child<TComboBox>(topics, "comboGroup");
    combo->setCurrentIndex(combo->findData(21));
    QCOMPARE(boxes, QStringList(QStringLiteral("Each topic must have a name!")));
    // The choice must return to the group the topic is really in. This also lets the later attempt
    // work, as setting a combo box to the index it already has reports no change.
    QCOMPARE(combo->currentValue(), 20);
    QCOMPARE(rows(QStringLiteral("select GROUP_NUM from G_TOPIC_GROUPS where TOPIC_NUM = 2000001")), QStringList("20"));
    // named again, the same choice moves it
    QTest::keyClicks(child<QLineEdit>(topics, "edtName"), QStringLiteral("Own one"));
    combo->setCurrentIndex(combo->findData(21));
    QCOMPARE(rows(QStringLiteral("select GROUP_NUM from G_TOPIC_GROUPS where TOPIC_NUM = 2000001")), QStringList("21"));
}

void TestTopics::languageChangeKeepsNames()
{
    openForm();
    selectGroup(20);
    selectTopic(2000001);
    // the language changes as the program changes it: the pages inside the
    // form take their texts from the form
    TTestTranslator german;
    // Texts are found by context and source text together. The window title and the wrap hint use
    // two different contexts, with and without the leading T, so each needs its own entry.
    german.add("frmAdminTopic", "Groups and Topics", QStringLiteral("Gruppen und Themen"));
    german.add("adminTopicGroupPage", "Groups", QStringLiteral("Gruppen"));
    german.add("adminTopicPage", "Topics", QStringLiteral("Themen"));
    german.add("TfrmAdminTopic", "Use ^ to indicate where the label can wrap if needed.",
               QStringLiteral("Mit ^ wird markiert, wo die Beschriftung umbrechen darf."));
    TTestTranslator::languageChanged(form.get());
    QCOMPARE(form->windowTitle(), QStringLiteral("Gruppen und Themen"));
    QCOMPARE(child<QLabel>(groups, "windowCaption")->text(), QStringLiteral("Gruppen"));
    QCOMPARE(child<QLabel>(topics, "windowCaption")->text(), QStringLiteral("Themen"));
    QCOMPARE(child<QLabel>(form.get(), "labelWrapHint")->text(),
             QStringLiteral("Mit ^ wird markiert, wo die Beschriftung umbrechen darf."));
    QCOMPARE(child<QLineEdit>(groups, "edtName")->text(), QStringLiteral("Own A"));
    QCOMPARE(child<QLineEdit>(topics, "edtName")->text(), QStringLiteral("Own one"));
    // Leaving after the language change must not write anything but the original names, so both
    // rows are read again.
    QVERIFY(groups->canLeave());
    QCOMPARE(rows(QStringLiteral("select GROUP_NAME from G_GROUPS where GROUP_NUM = 20")), QStringList("Own A"));
    QCOMPARE(rows(QStringLiteral("select TOPIC_NAME from G_TOPICS where TOPIC_NUM = 2000001")), QStringList("Own one"));
}

void TestTopics::suppliedGroupKeepsStoredName()
{
    openForm();
    // shown under another language
    TTopicGroup *g = session->topicManager()->group(1, 2);
    QVERIFY(g);
    // Only the group in memory gets the other name; the database row still holds Chords.
    g->groupName = g->groupNameFormatted = QStringLiteral("Akkorde");
    selectGroup(2);
    QCOMPARE(child<QLineEdit>(groups, "edtName")->text(), QStringLiteral("Akkorde"));
    // Marks the group as changed so that leaving has something to save. The stored name must
    // survive even then, or a translated name would replace the supplied one.
    g->modified = true;
    QVERIFY(groups->canLeave());
    QCOMPARE(rows(QStringLiteral("select GROUP_NAME, GROUP_NAME_FORMATTED from G_GROUPS where APP_NUM = 1 and GROUP_NUM = 2")),
             QStringList("Chords|Chords"));
}

void TestTopics::closingWithBadNameStaysOpen()
{
    openForm();
    selectGroup(20);
    selectTopic(2000001);
    child<QLineEdit>(topics, "edtName")->clear();
    // A close event starts out accepted, so finding it not accepted shows that the form refused
    // it.
    QCloseEvent event;
    QCoreApplication::sendEvent(form.get(), &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(boxes, QStringList(QStringLiteral("Each topic must have a name!")));
    QVERIFY(form->isVisible());
}

void TestTopics::picture()
{
    openForm();
    selectGroup(20);
    // Writes a picture next to the test program for viewing by eye. The test checks only that the
    // file could be saved.
    QVERIFY(form->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/groupsandtopics.png")));
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestTopics)
#include "tst_topics.moc"
