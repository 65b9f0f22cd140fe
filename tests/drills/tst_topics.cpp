/*
 * Checks how topics are registered, loaded, saved, sorted and grouped, against a real Firebird
 * database that initTestCase builds from the project's scripts. The slots share that database and
 * leave their rows in it, so a later slot can depend on an earlier one's inserts. Most checks
 * change rows through raw SQL or a topic's save, then read them back through a fresh topic or a
 * TTopicManager. Topic 201 is registered by a static object before main starts, and it stands in
 * for a real drill topic throughout.
 */
#include <QtTest>

#include <QSqlQuery>

#include <memory>

#include <QTranslator>
#include "core/localetext.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/drill.h"
#include "drills/topicmanager.h"
#include "drills/topiclevel.h"
#include "tests/support/firebirdfixture.h"

namespace {

// The value 40 is a marker: customLevelOnce looks for it to prove that the manager ran setDefaults
// on the level it made.
class TTestLevel : public TTopicLevel
{
public:
    void setDefaults() override { libraryPercentage = 40; }
};

// Of the four factories only createLevel yields an object, and whoever calls it owns the result,
// as managerLoad shows by deleting its level.
class TTestTopic : public TRegisteredTopic
{
public:
    TTestTopic(int number, const char *code) : TRegisteredTopic(number, code) {}
    TDrill *createDrill(QObject *) override { return nullptr; }
    TTopicLevel *createLevel() override { return new TTestLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};

// Registration happens in the constructor, so this object is in registeredTopicList() before any
// slot runs. duplicateRegistration compares its address, so it has to stay a single named object.
TTestTopic intervalTopic(201, "S_INTCOM");

int countOf(const QSqlDatabase &db, const QString &sql)
{
    // A failed query gives -1, which keeps it apart from a true count of 0 when a test compares
    // the number.
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

class TestTopics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rangeRoundTrip();
    void storedRangeTypes_data();
    void storedRangeTypes();
    void savedNames();
    void newTopicWritesLinksOnce();
    void validationAndNames();
    void duplicateRegistration();
    // Inserts topic 150, which customOnlyReload and groups look up later, so it has to stay ahead
    // of them: QtTest runs the slots in the order declared here.
    void managerLoad();
    void topicsInTheLanguagesOrder_data();
    void topicsInTheLanguagesOrder();
    void customOnlyReload();
    void customLevelOnce();
    void groups();

private:
    TTopicPtr readTopic(int number);
    TFirebirdFixture fx;
};

void TestTopics::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
}

// Builds a new TTopic from the stored row each time, so a caller compares what reached the
// database and not what an edited object still holds. Returns a null pointer when the query fails
// or no row has that number.
TTopicPtr TestTopics::readTopic(int number)
{
    TSqlQuery q(fx.database());
    TTaskResult r;
    if (!q.exec(r, QStringLiteral("select * from G_TOPICS where TOPIC_NUM = %1").arg(number)) || !q.next())
        return TTopicPtr();
    // The column positions must be located from this query's record before readRecord can use
    // them.
    TTopicFieldIndexes f;
    f.locate(q.record());
    TTopicPtr t(new TTopic);
    t->readRecord(q, f);
    return t;
}

// Follows a range through both directions: kind 1 with notes 60 and 84 is stored as D, N60 and
// N84, and reading that row gives 1, 60 and 84 again.
void TestTopics::rangeRoundTrip()
{
    TTopic topic(1000100);
    topic.isNew = true;
    topic.customTopic = true;
    topic.topicName = QStringLiteral("Range topic");
    topic.defaultRange.rangeKind = 1;
    topic.defaultRange.low.setFromMidi(60, true);
    topic.defaultRange.high.setFromMidi(84, true);
    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(topic.save(r, q), qPrintable(r.text()));
    // A plain query bypasses the topic classes, so an error made alike in save and readRecord
    // can't hide itself.
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("select DEFAULT_RANGE_TYPE, DEFAULT_RANGE_START, DEFAULT_RANGE_FINISH from G_TOPICS where TOPIC_NUM = 1000100"));
    QVERIFY(raw.next());
    // trimmed() drops any padding that a fixed-width column adds to its text.
    QCOMPARE(raw.value(0).toString().trimmed(), QStringLiteral("D"));
    QCOMPARE(raw.value(1).toString().trimmed(), QStringLiteral("N60"));
    QCOMPARE(raw.value(2).toString().trimmed(), QStringLiteral("N84"));
    TTopicPtr back = readTopic(1000100);
    QVERIFY(back);
    QCOMPARE(back->defaultRange.rangeKind, 1);
    QCOMPARE(back->defaultRange.low.midiNote(), 60);
    QCOMPARE(back->defaultRange.high.midiNote(), 84);

    // A vocal range carries no notes.
    back->defaultRange.rangeKind = 2;
    back->modified = true;
    QVERIFY2(back->save(r, q), qPrintable(r.text()));
    QVERIFY(raw.exec("select DEFAULT_RANGE_TYPE, DEFAULT_RANGE_START from G_TOPICS where TOPIC_NUM = 1000100"));
    QVERIFY(raw.next());
    QCOMPARE(raw.value(0).toString().trimmed(), QStringLiteral("V"));
    // back->defaultRange.low still holds note 60 at this point, so the empty column shows that
    // save goes by the range kind and not by whether a note is set.
    QCOMPARE(raw.value(1).toString().trimmed(), QString());
}

// Only D gives kind 1 and only V gives kind 2; other or missing letters fall back to 0. A start
// note is kept for D alone, so N60 is dropped in the C, X and V rows.
void TestTopics::storedRangeTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasStart");
    QTest::newRow("custom reads as unset") << "C" << "N60" << 0 << false;
    QTest::newRow("unknown") << "X" << "N60" << 0 << false;
    QTest::newRow("missing") << "" << "" << 0 << false;
    QTest::newRow("vocal") << "V" << "N60" << 2 << false;
    QTest::newRow("explicit") << "D" << "N67" << 1 << true;
    // A note that can't be parsed leaves low unset but doesn't change the kind: the range stays
    // explicit.
    QTest::newRow("explicit unparsable") << "D" << "??" << 1 << false;
}

void TestTopics::storedRangeTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, start);
    QFETCH(int, kind);
    QFETCH(bool, hasStart);
    TPitchRange range;
    // The finish text is empty in each row, so high must stay unset whatever the type is.
    readTopicRange(range, type, start, QString());
    QCOMPARE(range.rangeKind, kind);
    QCOMPARE(!range.low.isNone(), hasStart);
    QVERIFY(range.high.isNone());
}

void TestTopics::savedNames()
{
    // A supplied topic keeps its stored name; a school topic saves what was typed.
    TTopicPtr supplied = readTopic(202);
    QVERIFY(supplied);
    supplied->topicName = QStringLiteral("Intervalle erkennen");
    supplied->modified = true;
    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(supplied->save(r, q), qPrintable(r.text()));
    QCOMPARE(readTopic(202)->storedTopicName, QStringLiteral("Interval Recognition"));

    TTopic school(1000101);
    school.isNew = true;
    school.customTopic = true;
    // The two names differ on purpose: for a school topic the typed topicName has to win over
    // storedTopicName.
    school.storedTopicName = QStringLiteral("old");
    school.topicName = QStringLiteral("Cadence Drill");
    QVERIFY2(school.save(r, q), qPrintable(r.text()));
    QCOMPARE(readTopic(1000101)->storedTopicName, QStringLiteral("Cadence Drill"));
}

void TestTopics::newTopicWritesLinksOnce()
{
    TTaskResult r;
    // Numbers from 1000000 upwards are the ones handed to new topics, so anything lower here
    // counts as a failure, explained by r.
    const int number = TTopic::newTopicNum(r, fx.database());
    QVERIFY2(number >= 1000000, qPrintable(r.text()));
    TTopic topic(number);
    topic.isNew = true;
    topic.customTopic = true;
    topic.topicName = QStringLiteral("Linked");
    topic.linkTables = {{QStringLiteral("L_CONTROLLER"), 1}, {QStringLiteral("L_KEY"), 1}};
    TSqlQuery q(fx.database());
    QVERIFY2(topic.save(r, q), qPrintable(r.text()));
    const QString links = QStringLiteral("select count(*) from G_TOPIC_LINK where TOPIC_NUM = %1").arg(number);
    QCOMPARE(countOf(fx.database(), links), 2);

    topic.topicName = QStringLiteral("Linked again");
    // The third link exists in memory only. The topic's first save wrote two link rows, and this
    // later save changes the name but leaves the count at 2.
    topic.linkTables.append({QStringLiteral("L_SCALE"), 1});
    topic.modified = true;
    QVERIFY2(topic.save(r, q), qPrintable(r.text()));
    QCOMPARE(countOf(fx.database(), links), 2);
    QCOMPARE(readTopic(number)->storedTopicName, QStringLiteral("Linked again"));
}

void TestTopics::validationAndNames()
{
    TTopic blank;
    // Spaces alone count as no name.
    blank.topicName = QStringLiteral("   ");
    QCOMPARE(blank.validationError(), QStringLiteral("Each topic must have a name!"));
    // In the formatted name a doubled ampersand stands for one literal ampersand and a caret for a
    // space.
    blank.topicNameFormatted = QStringLiteral("Rhythm && Metre^Drills");
    QCOMPARE(blank.menuText(), QStringLiteral("Rhythm & Metre Drills"));

    TTopicPtrList list;
    // Topics 1, 2 and 3 sit at indexes 0, 1 and 2, all with the same name.
    for (int i = 1; i <= 3; ++i) {
        TTopicPtr t(new TTopic(i));
        t->topicName = QStringLiteral("Scales");
        list.append(t);
    }
    list[1]->deleted = true;
    // The second argument is the number of the topic to leave out, while the result is a list
    // index. Leaving out topic 1 and passing over the deleted entry at index 1 gives index 2; case
    // is ignored.
    QCOMPARE(indexOfOtherTopicName(list, 1, QStringLiteral("SCALES")), 2);
    QCOMPARE(indexOfOtherTopicName(list, 3, QStringLiteral("scales")), 0);
    list[0]->deleted = true;
    // With topics 1 and 2 deleted, the one remaining match is topic 3 itself, which is left out,
    // hence -1.
    QCOMPARE(indexOfOtherTopicName(list, 3, QStringLiteral("scales")), -1);
    QVERIFY(TTopic::nameMaxChars(fx.database()) > 0);
}

void TestTopics::duplicateRegistration()
{
    // Must come before the constructor that logs the message. QtTest also fails the slot if the
    // announced message never arrives, so this line is itself a check.
    QTest::ignoreMessage(QtCriticalMsg, "Topic 201 S_DUP already registered.");
    TTestTopic duplicate(201, "S_DUP");
    const int i = indexOfTopicNumber(registeredTopicList(), 201);
    QVERIFY(i >= 0);
    // The first registration wins: the entry is still the static object, and the rejected one
    // added nothing to the list. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(registeredTopicList().at(i).data(), static_cast<TTopic *>(&intervalTopic));
    QCOMPARE(registeredTopicList().count(), 1);
}

void TestTopics::managerLoad()
{
    QSqlQuery raw(fx.database());
    // The custom flag is 0, yet the row must still become a usable TGenericTopic, so a row in this
    // number range doesn't depend on the flag.
    QVERIFY(raw.exec("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) values (1000005, 'Not flagged', 0)"));
    // Topic 150 is not registered here. It is expected in allTopics, where its name can be found,
    // but findTopic, createTopicLevel and createDrill must return null for it.
    QVERIFY(raw.exec("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) values (150, 'Sibling topic', 0)"));
    // Links course 77 to topic 201, which is where the lessonCourseNum checked below comes from.
    QVERIFY(raw.exec("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, LESSON_TOPIC_NUM, APP_NUM) values (77, 2, 201, 1)"));
    TTopicManager manager;
    TTaskResult r;
    QVERIFY2(manager.load(r, fx.database(), 1, false), qPrintable(r.text()));

    // The supplied rows of this program all load.
    QSqlQuery count(fx.database());
    int supplied = 0;
    for (const TTopicPtr &t : manager.allTopics)
        supplied += t->topicNum >= 201 && t->topicNum <= 249;
    QCOMPARE(supplied, countOf(fx.database(), "select count(*) from G_TOPICS where TOPIC_NUM between 201 and 249"));
    QVERIFY(supplied >= 43);

    TRegisteredTopicPtr generic = manager.findTopic(1000005);
    QVERIFY(generic);
    QVERIFY(generic.dynamicCast<TGenericTopic>());
    QCOMPARE(generic->features(), 3);
    QVERIFY(!manager.findTopic(150));
    QVERIFY(manager.topicByNumber(manager.allTopics, 150));
    QVERIFY(!manager.topicByNumber(manager.registeredTopics, 150));

    TRegisteredTopicPtr interval = manager.findTopic(201);
    QVERIFY(interval);
    QCOMPARE(interval->storedTopicName, QStringLiteral("Interval Comparison"));
    QCOMPARE(interval->databaseName, QStringLiteral("S_INTCOM"));
    QCOMPARE(interval->lessonCourseNum, 77);
    QStringList links;
    for (const TTopicLinkTable &l : interval->linkTables)
        links << l.tableName;
    QCOMPARE(links, QStringList({"L_CONTENT_QUESTION", "L_INTERVAL"}));

    // Sorted by display name.
    for (int i = 1; i < manager.allTopics.size(); ++i)
        QVERIFY(TLocaleText::compare(manager.allTopics.at(i - 1)->topicName, manager.allTopics.at(i)->topicName) <= 0);
    QVERIFY(!manager.createTopicLevel(150));
    TTopicLevel *level = manager.createTopicLevel(201);
    QVERIFY(level);
    QCOMPARE(level->topicNum, 201);
    delete level;

    // A drill the manager makes reads its levels through that manager.
    std::unique_ptr<TDrill> drill(manager.createDrill(1000005, nullptr));
    QVERIFY(drill);
    // The drill keeps a pointer to the manager. It is declared after the manager, so it is
    // destroyed first and the pointer never outlives its target.
    QCOMPARE(drill->topicManager, &manager);
    QVERIFY(!manager.createDrill(150, nullptr));
}

void TestTopics::topicsInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("inOrder");
    QTest::newRow("English") << "en_US" << QStringList{"Chord Singing", "Outer Voice Singing"};
    // Plain code point order would put the typographic apostrophe after the letter e and reverse
    // this pair. French order passes over it and compares "da" with "de".
    QTest::newRow("French apostrophe") << "fr_FR" << QStringList{"Chant d’accords", "Chant des voix extrêmes"};
    // By code point à comes after r, but in French it sorts as an a, so it goes first.
    QTest::newRow("French accent") << "fr_FR" << QStringList{"Dictée à plusieurs voix", "Dictée rythmique"};
}

// The syllabus page's topic list: the manager's names in the language's order.
void TestTopics::topicsInTheLanguagesOrder()
{
    QFETCH(QString, language);
    QFETCH(QStringList, inOrder);
    QTranslator translator;
    // The English names need no translation file, so the translator stays empty for that row.
    if (language != QLatin1String("en_US")) {
        QVERIFY(translator.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // The locale and translator must be in place before load, because the names are translated and
    // sorted there.
    QLocale::setDefault(QLocale(language));
    TTopicManager manager;
    TTaskResult r;
    const bool loaded = manager.load(r, fx.database(), 1, false);
    // The language is put back before the result is checked: a failing QVERIFY2 returns at once
    // and would leave French in force for the slots that follow.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QVERIFY2(loaded, qPrintable(r.text()));
    QStringList names;
    for (const TTopicPtr &t : manager.allTopics)
        names << t->topicName;
    // indexOf gives -1 for a missing name, so starting at -1 makes one comparison catch both a
    // missing name and a wrong order.
    int last = -1;
    for (const QString &name : inOrder) {
        const int at = names.indexOf(name);
        QVERIFY2(at > last, qPrintable(name + QStringLiteral(" in ") + names.join(QStringLiteral(", "))));
        last = at;
    }
}

// A second load with the last argument true picks up the new school topic 1000200 but keeps topic
// 201 as first loaded, although its row was renamed in between.
void TestTopics::customOnlyReload()
{
    TTopicManager manager;
    TTaskResult r;
    QVERIFY2(manager.load(r, fx.database(), 1, false), qPrintable(r.text()));
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("update G_TOPICS set TOPIC_NAME = 'Renamed' where TOPIC_NUM = 201"));
    QVERIFY(raw.exec("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) values (1000200, 'New school topic', 1)"));
    QVERIFY2(manager.load(r, fx.database(), 1, true), qPrintable(r.text()));
    QVERIFY(manager.topicByNumber(manager.allTopics, 150));
    QVERIFY(manager.findTopic(1000200));
    QCOMPARE(manager.findTopic(201)->storedTopicName, QStringLiteral("Interval Comparison"));
    // Puts the name back, since the database is shared with the later slots.
    QVERIFY(raw.exec("update G_TOPICS set TOPIC_NAME = 'Interval Comparison' where TOPIC_NUM = 201"));
}

// The manager is never loaded here: customLevel works from the registered topics alone. It returns
// the same object on a second call and keeps ownership, unlike createTopicLevel, and gives null
// for the unregistered 999.
void TestTopics::customLevelOnce()
{
    TTopicManager manager;
    TTopicLevel *first = manager.customLevel(201);
    QVERIFY(first);
    QCOMPARE(manager.customLevel(201), first);
    QCOMPARE(first->levelName, QStringLiteral("Custom Level"));
    QCOMPARE(first->libraryPercentage, 40);
    QVERIFY(!manager.customLevel(999));
    // TTestLevel doesn't override check, so the base class's reply is what comes back.
    QCOMPARE(first->check(), QStringLiteral("TopicLevel.check has not been overridden"));
}

void TestTopics::groups()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, CUSTOM_GROUP, GROUP_INDEX) values (2, 9, 'Sibling school', 1, 3)"));
    QVERIFY(raw.exec("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) values (1000300, 'Other program topic', 1)"));
    QVERIFY(raw.exec("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) values (2, 9, 1000300, 1)"));
    // Works whether or not the scripts already supplied this row, where a plain insert could
    // collide with it.
    QVERIFY(raw.exec("update or insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) values (1, 1, 201, 1) matching (APP_NUM, GROUP_NUM, TOPIC_NUM)"));

    // Loading with program number 0 brings in the groups of both programs; loading with 1, as
    // further down, leaves group 9 of program 2 out.
    TTopicManager all;
    TTaskResult r;
    QVERIFY2(all.load(r, fx.database(), 0, false), qPrintable(r.text()));
    TTopicGroup *intervals = all.group(1, 1);
    QVERIFY(intervals);
    // Supplied rows may list further topics in the group; the one added here is there.
    QVERIFY(indexOfTopicNumber(intervals->topics, 201) >= 0);
    // links and topics must have the same number of entries.
    QCOMPARE(intervals->links.size(), intervals->topics.size());
    QCOMPARE(intervals->menuText(), QStringLiteral("INTERVALS & SCALES"));
    QCOMPARE(intervals->colour(), QColor("#66cc00"));
    // A group the test added no topic to loads with the supplied ones.
    TTopicGroup *rhythm = all.group(1, 5);
    QVERIFY(rhythm);
    QCOMPARE(rhythm->links.size(), rhythm->topics.size());
    // The G_TOPICS insert named no program, so the 2 comes from the topic's place in a group of
    // program 2.
    QCOMPARE(all.findTopic(1000300)->appNum, 2);

    // Index 9 has no colour of its own and falls back to grey.
    TTopicGroup grey;
    grey.groupIndex = 9;
    QCOMPARE(grey.colour(), QColor("#d0d0d0"));

    TTopicManager mine;
    QVERIFY2(mine.load(r, fx.database(), 1, false), qPrintable(r.text()));
    QVERIFY(!mine.group(2, 9));
    // School topics of the other program stay out of this program's name lists.
    auto numbers = [](const TTopicNameList &names) {
        QList<int> n;
        for (const auto &p : names)
            n << p.first;
        return n;
    };
    QVERIFY(!numbers(all.allTopicNames(all.allTopics)).isEmpty());
    // The owner is set by hand because this manager didn't load the group that ties the topic to
    // program 2. From then on the name lists must drop it, even when topicNames is asked for it by
    // number.
    mine.findTopic(1000300)->appNum = 2;
    QVERIFY(!numbers(mine.allTopicNames(mine.allTopics)).contains(1000300));
    QVERIFY(numbers(mine.allTopicNames(mine.allTopics)).contains(150));
    QVERIFY(!numbers(mine.topicNames(mine.allTopics, {1000300, 201})).contains(1000300));
    QCOMPARE(numbers(mine.topicNames(mine.allTopics, {1000300, 201})), QList<int>{201});
    QVERIFY(mine.allTopicNames(mine.allTopics, true).first().second.size() > 0);
}

// Starts a QCoreApplication without widget support, so no slot may create a QWidget; the test
// topic's form and editor factories return null.
QTEST_GUILESS_MAIN(TestTopics)
#include "tst_topics.moc"
