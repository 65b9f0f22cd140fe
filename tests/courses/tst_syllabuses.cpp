/*
 * Tests how syllabuses are filtered, loaded, validated, saved, copied and translated. initTestCase
 * builds a Firebird database, starts the connection fixture on it and loads one topic manager,
 * which the later tests pass to the syllabus list. Before every test function and every data row,
 * init goes back to the embedded connection and leaves syllabus 15 as the only syllabus, without
 * levels. Tests with connection rows then switch db through useFetched, and the helpers rows and
 * exec follow that switch because they use the current db.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>

#include "courses/syllabus.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/levels/level.h"
#include "drills/topicmanager.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"

namespace {
// The test's own topic, inserted by initTestCase before the topics are loaded. Unlike topic 201 it
// is known to the manager, so levels attached to it are kept.
const int kCustomTopic = 1000001;

// Knows the translation of one syllabus name only.
class TOneNameTranslator : public QTranslator
{
public:
    explicit TOneNameTranslator(const QString &name) : m_name(name) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no translation, which is how a name
        // other than m_name is reported as untranslated.
        return QString::fromUtf8(source) == m_name ? QStringLiteral("Translated") : QString();
    }

private:
    QString m_name;
};

// Puts "fr " in front of every text of a syllabus or level.
class TPrefixTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty by default, so this override makes it
    // count as having texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QByteArray c(context);
        // The context check keeps messages and other texts unprefixed. An empty source is refused
        // too, otherwise an empty description would turn into "fr ".
        if (!*source || !(c.startsWith("g_syllabus.") || c.startsWith("g_level.")))
            return QString();
        return QStringLiteral("fr ") + QString::fromUtf8(source);
    }
};
}

class TestSyllabuses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each test function, and for functions with data before each row,
    // so rows can insert the same record numbers again.
    void init();
    void filter_data();
    void filter();
    void suppliedSyllabusIsOfferedEverywhere();
    void syllabus3OnlyWhenAsked();
    void hiddenBuiltInDependsOnProgram_data();
    void hiddenBuiltInDependsOnProgram();
    void levelsOfKnownTopicsOnly();
    void validationOrder();
    void descriptionLength_data();
    void descriptionLength();
    void newSyllabusRoundTrip_data() { TConnectionFixture::addRows(); }
    void newSyllabusRoundTrip();
    void copyComesBackSortedIntoList_data() { TConnectionFixture::addRows(); }
    void copyComesBackSortedIntoList();
    void copyKeepsTheTextsShown_data();
    void copyKeepsTheTextsShown();
    void terminologyUpdateSkipsMissingTables();
    void untranslatedNameFollowsCurrentLanguage();

private:
    QStringList rows(const QString &sql);
    // A failed statement marks the test as failed, but QVERIFY2 returns only from this helper, so
    // the calling test still runs its next lines.
    void exec(const QString &sql)
    {
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char(' ') + sql));
    }

    TFirebirdFixture fx;
    TConnectionFixture connections;
    // the connection of the test: the embedded one unless a row names the cloud
    QSqlDatabase db;
    // Loaded once over the embedded connection for program 1 and reused by all tests, also by
    // those that change appNum or the connection.
    QSharedPointer<TTopicManager> topics;
};

void TestSyllabuses::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    // The connections are started from the fixture, so the database has to be created first.
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    db = fx.database();
    // The topic rows must be in place before topics->load below, since the manager is filled only
    // once.
    exec(QStringLiteral("insert into G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) values (%1, 'Own topic', 1)")
             .arg(kCustomTopic));
    exec(QStringLiteral("insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM) values (1, 1, %1)").arg(kCustomTopic));
    // Topic 201 has a row and a group but no registered drill in this program.
    exec(QStringLiteral("update or insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM) values (1, 1, 201)"));
    topics.reset(new TTopicManager);
    TTaskResult r;
    QVERIFY2(topics->load(r, db, 1, false), qPrintable(r.text()));
    // These two checks secure what levelsOfKnownTopicsOnly builds on: one topic the manager knows
    // and one it does not, although both have a group row.
    QVERIFY(topics->findTopic(kCustomTopic));
    QVERIFY(!topics->findTopic(201));
}

void TestSyllabuses::init()
{
    // A previous row may have left db on another connection; the clean-up below is run on the
    // embedded one.
    db = connections.use(TConnectionFixture::Embedded);
    // hiddenBuiltInDependsOnProgram changes this global setting and does not put it back itself.
    programSettings()->appNum = 1;
    // Levels go before the syllabuses, so at no point does a level refer to a syllabus that has
    // been deleted.
    exec(QStringLiteral("delete from G_LEVEL"));
    exec(QStringLiteral("delete from G_SYLLABUS where SYLLABUS_NUM <> 15"));
    // The delete above spares syllabus 15, so the HIDDEN flag set by hiddenBuiltInDependsOnProgram
    // has to be cleared separately.
    exec(QStringLiteral("update G_SYLLABUS set HIDDEN = 0 where SYLLABUS_NUM = 15"));
}

QStringList TestSyllabuses::rows(const QString &sql)
{
    return queryRows(db, sql);
}

void TestSyllabuses::filter_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("include3");
    // Kind 0 sets no limit, 1 keeps the built-in syllabuses below 1000000 and 2 the school's own
    // from 1000000 up. A num of 0 means that no single syllabus is asked for.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("num");
    QTest::addColumn<QString>("sql");
    // With no condition to write, the prefix is left out as well, so no dangling "where" ends up
    // in the statement.
    QTest::newRow("nothing") << "where" << true << 0 << 0 << "";
    QTest::newRow("without 3") << "where" << false << 0 << 0 << " where (s.SYLLABUS_NUM <> 3) ";
    // Conditions come in a fixed order: the single number, the exclusion of 3, then the kind. The
    // prefix stands before the first one and the others are joined with "and".
    QTest::newRow("one of own") << "and" << false << 2 << 1000005
                                << " and (s.SYLLABUS_NUM = 1000005) and (s.SYLLABUS_NUM <> 3) and (s.SYLLABUS_NUM >= 1000000) ";
    QTest::newRow("built-in, no prefix") << "" << true << 1 << 0 << " (s.SYLLABUS_NUM < 1000000) ";
}

void TestSyllabuses::filter()
{
    QFETCH(QString, prefix);
    QFETCH(bool, include3);
    QFETCH(int, kind);
    QFETCH(int, num);
    QFETCH(QString, sql);
    // The whole string is compared, so the leading and trailing blanks belong to the expected
    // result; they let the caller append the text directly to a statement.
    QCOMPARE(syllabusFilterSql(prefix, include3, kind, num), sql);
}

void TestSyllabuses::suppliedSyllabusIsOfferedEverywhere()
{
    TSyllabusList list;
    TTaskResult r;
    QVERIFY2(list.load(r, db, topics), qPrintable(r.text()));
    TSyllabus *s = list.findNum(15);
    QVERIFY(s);
    QVERIFY(!s->name.isEmpty());
    QVERIFY(s->ALLOW_TERMINOLOGY_CHANGE);
    QVERIFY(!s->HIDDEN);
    QVERIFY(s->drillOptions.number > 0);
    // Syllabus 15 must list as many countries as G_COUNTRY has rows, so a country added to that
    // table without a link to the syllabus makes this fail.
    QCOMPARE(s->countries.size(), rows(QStringLiteral("select count(*) from G_COUNTRY")).value(0).toInt());
    QVERIFY(s->countries.contains(QStringLiteral("DE")));
    QCOMPARE(list.nameList(QStringLiteral("AU"), 0, 0, false).size(), 1);
    // Loading must leave the syllabus unmodified, or a mere reading would look like an edit.
    QVERIFY(!s->isModified());
}

void TestSyllabuses::syllabus3OnlyWhenAsked()
{
    exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM) values (3, 'Three', 1)"));
    TSyllabusList list;
    TTaskResult r;
    QVERIFY(list.load(r, db, topics));
    // Without the last argument syllabus 3 is left out even though its row exists; passing true
    // below brings it in.
    QCOMPARE(list.indexOfNum(3), -1);
    QVERIFY(list.load(r, db, topics, true));
    QVERIFY(list.findNum(3));
    QVERIFY(list.findNum(3)->drillOptions.rhythmUS);
}

void TestSyllabuses::hiddenBuiltInDependsOnProgram_data()
{
    // The value is put into appNum. A hidden built-in syllabus stays out of the name lists for 1
    // and 2, and only 3 shows it.
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("listed");
    QTest::newRow("this program") << 1 << false;
    QTest::newRow("sibling") << 2 << false;
    QTest::newRow("both programs") << 3 << true;
}

void TestSyllabuses::hiddenBuiltInDependsOnProgram()
{
    QFETCH(int, app);
    QFETCH(bool, listed);
    exec(QStringLiteral("update G_SYLLABUS set HIDDEN = 1 where SYLLABUS_NUM = 15"));
    programSettings()->appNum = app;
    TSyllabusList list;
    TTaskResult r;
    QVERIFY(list.load(r, db, topics));
    QCOMPARE(list.visibleNameList(0, false).size(), listed ? 1 : 0);
    QCOMPARE(list.nameList(QStringLiteral("GB"), 0, 0, false).size(), listed ? 1 : 0);
}

void TestSyllabuses::levelsOfKnownTopicsOnly()
{
    // The user is passed as SQL text, so NULL reaches the statement as a real null and not as a
    // quoted word. Both places of %4 are filled by the last arg: sequence number 2 gives the name
    // 'L2'.
    auto level = [&](int num, int topic, int seq, const QString &user) {
        exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, USER_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                            "LEVEL_NAME) values (%1, 15, %2, %3, %4, 'L%4')")
                 .arg(num).arg(user).arg(topic).arg(seq));
    };
    // Level 2 is inserted before level 1, so the order checked below has to come from
    // LEVEL_SEQ_NUM and not from the order of insertion.
    level(9002, kCustomTopic, 2, QStringLiteral("NULL"));
    level(9001, kCustomTopic, 1, QStringLiteral("NULL"));
    level(9003, kCustomTopic, 3, QStringLiteral("77"));  // a student's own level
    level(9004, 201, 1, QStringLiteral("NULL"));         // topic unknown to the manager
    TSyllabusList list;
    TTaskResult r;
    QVERIFY2(list.load(r, db, topics), qPrintable(r.text()));
    TSyllabus *s = list.findNum(15);
    QCOMPARE(s->topicLevels.count(), 1);
    TLevelList *levels = s->findTopic(kCustomTopic);
    QVERIFY(levels);
    // Of the three levels stored for this topic, 9003 is missing because it carries a user number.
    QCOMPARE(levels->count(), 2);
    QCOMPARE(levels->at(0)->levelDefNum, 9001);
    QCOMPARE(levels->at(1)->levelDefNum, 9002);
    QVERIFY(!s->findTopic(201));
    QCOMPARE(s->topicsWithLevels(), QList<int>{kCustomTopic});
    QCOMPARE(list.firstSyllabusNameForTopic(kCustomTopic), s->name);
    QCOMPARE(list.nameList(QStringLiteral("FR"), 0, 201, false).size(), 0);
    QList<TLevelList *> lists;
    QCOMPARE(list.topicLevelLists(kCustomTopic, lists), 2);
    // Even the call that may add a list returns null for a topic the manager does not know.
    QVERIFY(s->findOrAddTopicLevels(201, topics) == nullptr);
}

void TestSyllabuses::validationOrder()
{
    TSyllabus s;
    // Blanks alone count as no name. The rhythm terminology is wrong at the same time, so the
    // first check also shows that the name is reported before it.
    s.name = QStringLiteral("  ");
    s.drillOptions.rhythmUS = false;
    s.drillOptions.rhythmUK = false;
    QCOMPARE(s.validationError(db), QStringLiteral("Each syllabus must have a name!"));
    s.name = QStringLiteral("Mine");
    QCOMPARE(s.validationError(db), QStringLiteral("You must choose at least one rhythm terminology!"));
    // One of the two terminologies is enough; rhythmUS is still false here.
    s.drillOptions.rhythmUK = true;
    QCOMPARE(s.validationError(db), QString());
}

void TestSyllabuses::descriptionLength_data()
{
    // Number of characters added beyond the column's limit: 0 just fits, while 1 makes a
    // description of 2001 characters and the message "1 characters too many".
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("copyright");
    QTest::addColumn<QString>("error");
    QTest::newRow("description at maximum") << 0 << false << "";
    QTest::newRow("description one over") << 1 << false
                                           << "Your syllabus description is too long - you have 1 characters too many.";
    QTest::newRow("copyright three over") << 3 << true
                                          << "Your syllabus copyright message is too long - you have 3 characters too many.";
}

void TestSyllabuses::descriptionLength()
{
    QFETCH(int, extra);
    QFETCH(bool, copyright);
    QFETCH(QString, error);
    // The limits are read through the connection. Fixing them here makes a change of the column
    // sizes show up as such and not as a wrong message.
    QCOMPARE(syllabusDescMaxChars(db), 2000);
    QCOMPARE(syllabusCopyrightMaxChars(db), 500);
    TSyllabus s;
    s.name = QStringLiteral("Mine");
    // The description is filled with a letter that takes two bytes in UTF-8. The 2000 letters of
    // the first row are 4000 bytes, so that row passes only if the limit is counted in characters.
    if (copyright)
        s.copyright = QString(syllabusCopyrightMaxChars(db) + extra, QLatin1Char('c'));
    else
        s.description = QString(syllabusDescMaxChars(db) + extra, QChar(0x00e9));
    QCOMPARE(s.validationError(db), error);
}

void TestSyllabuses::newSyllabusRoundTrip()
{
    // Takes the connection named by the current data row in place of the one init has set.
    db = connections.useFetched();
    TTaskResult r;
    TSyllabusList list;
    auto *s = new TSyllabus;
    // The number is drawn before the syllabus is filled; values below 1000000 are treated as
    // failure, with the reason in r.
    s->syllabusNum = TSyllabusList::newSyllabusNum(r, db);
    QVERIFY2(s->syllabusNum >= 1000000, qPrintable(r.text()));
    s->name = QStringLiteral("School syllabus");
    s->description = QStringLiteral("Ours");
    s->SORT_KEY = QStringLiteral("A");
    s->drillOptions.rhythmUK = true;
    s->isNew = true;
    QVERIFY(s->isModified());
    list.add(s);
    {
        // The commit is tried only if the save succeeded. The block ends the transaction object
        // before the list is read again below.
        TDbTransaction t(db);
        TSqlQuery q(db);
        QVERIFY2(list.save(r, q) && t.commit(r), qPrintable(r.text()));
    }
    // The syllabus had no drill options record of its own; saving must give it one with a number
    // from the school's range and clear the modified state.
    QVERIFY(s->drillOptions.number >= 1000000);
    QVERIFY(!s->isModified());

    // A second list is filled from the database, so the comparisons test what was stored and not
    // what is still in memory.
    TSyllabusList reread;
    QVERIFY2(reread.load(r, db, topics), qPrintable(r.text()));
    TSyllabus *back = reread.findNum(s->syllabusNum);
    QVERIFY(back);
    QCOMPARE(back->name, QStringLiteral("School syllabus"));
    QCOMPARE(back->description, QStringLiteral("Ours"));
    QCOMPARE(back->drillOptions.number, s->drillOptions.number);
    QVERIFY(back->drillOptions.rhythmUK);
    QVERIFY(back->countries.isEmpty());
    QCOMPARE(reread.indexOfNum(s->syllabusNum), 1);  // sort key "A" after "0015"
}

void TestSyllabuses::copyComesBackSortedIntoList()
{
    db = connections.useFetched();
    // Gives the source syllabus a level, so that the copy has one to take over.
    exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                        "values (9101, 15, %1, 1, 'First')")
             .arg(kCustomTopic));
    TSyllabusList list;
    TTaskResult r;
    QVERIFY(list.load(r, db, topics));
    exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY, DRILL_OPTIONS_NUM) "
                        "values (1000500, 'Last', 'ZZZ', 1)"));
    QVERIFY(list.load(r, db, topics));
    // The same list has now been loaded twice. A count of 2 and not 3 shows that load replaces the
    // former contents.
    QCOMPARE(list.count(), 2);
    const int copy = list.copySyllabus(r, db, topics, 15);
    QVERIFY2(copy >= 1000000, qPrintable(r.text()));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.indexOfNum(copy), 1);  // same sort key as its source, before "ZZZ"
    TSyllabus *s = list.findNum(copy);
    QCOMPARE(s->storedName, list.findNum(15)->storedName);
    // The copy needs its own drill options record, otherwise a change to the copy would also
    // change syllabus 15.
    QVERIFY(s->drillOptions.number != list.findNum(15)->drillOptions.number);
    QVERIFY(s->countries.isEmpty());  // the school's own are loaded without countries
    // The country links are compared in the database, because the loaded copy does not show them.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_SYLLABUS_COUNTRY where SYLLABUS_NUM = %1").arg(copy)),
             rows(QStringLiteral("select count(*) from G_SYLLABUS_COUNTRY where SYLLABUS_NUM = 15")));
    TLevelList *levels = s->findTopic(kCustomTopic);
    QVERIFY(levels);
    QCOMPARE(levels->count(), 1);
    // The copied level gets a new number while its name stays the same.
    QVERIFY(levels->at(0)->levelDefNum != 9101);
    QCOMPARE(levels->at(0)->levelName, QStringLiteral("First"));

    // No syllabus has the number 4242. A result below 1 signals the failure, r explains it, and
    // the list must keep its three entries.
    const int missing = list.copySyllabus(r, db, topics, 4242);
    QVERIFY(missing < 1);
    QVERIFY(r.message().startsWith(QStringLiteral("Unable to read copied syllabus ")));
    QVERIFY(r.text().contains(QStringLiteral("is not on file.")));
    QCOMPARE(list.count(), 3);
}

void TestSyllabuses::copyKeepsTheTextsShown_data()
{
    // The fixture's connection column comes first, so newRow supplies that value and the rows
    // below add only source and translated.
    TConnectionFixture::addColumn();
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("translated");
    for (TConnectionFixture::Kind kind : TConnectionFixture::kinds()) {
        TConnectionFixture::newRow(QStringLiteral("supplied"), kind) << 15 << true;
        TConnectionFixture::newRow(QStringLiteral("school's own"), kind) << 1000500 << false;
        // Syllabus 1000501 is stored with TRANSLATE set to 1, and still its copy is expected to
        // keep the stored texts.
        TConnectionFixture::newRow(QStringLiteral("school's own, translated"), kind) << 1000501 << false;
    }
}

// The copy of a supplied syllabus stores the texts its source shows in the
// language of the copy; a school's own syllabus is copied as it is stored.
void TestSyllabuses::copyKeepsTheTextsShown()
{
    db = connections.useFetched();
    QFETCH(int, source);
    QFETCH(bool, translated);
    // Both of the school's syllabuses are inserted for every row; source decides which one gets
    // the level and is copied.
    exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_DESC, SORT_KEY, DRILL_OPTIONS_NUM) "
                        "values (1000500, 'Ours', 'Our levels', 'Ours', 1)"));
    exec(QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SORT_KEY, DRILL_OPTIONS_NUM, TRANSLATE) "
                        "values (1000501, 'Shared', 'Shared', 1, 1)"));
    exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC) "
                        "values (9102, %1, %2, 1, 'First', 'Two notes')")
             .arg(source)
             .arg(kCustomTopic));
    // The five columns must stay in the order of maxChars below, since texts and limits are paired
    // by index.
    const QString texts = QStringLiteral("select s.SYLLABUS_NAME, s.SYLLABUS_DESC, s.COPYRIGHT_MESSAGE, l.LEVEL_NAME, "
                                         "l.LEVEL_DESC from G_SYLLABUS s join G_LEVEL l on l.SYLLABUS_NUM = s.SYLLABUS_NUM "
                                         "where s.SYLLABUS_NUM = %1");
    const QStringList stored = rows(texts.arg(source));
    // The join gives one row per level, and init has removed all other levels, so exactly one row
    // is expected.
    QCOMPARE(stored.size(), 1);
    TSyllabusList list;
    TTaskResult r;
    // The list is loaded before the translator is installed, so a prefix found in the copy can
    // only have come in during copySyllabus.
    QVERIFY(list.load(r, db, topics));
    TPrefixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const int copy = list.copySyllabus(r, db, topics, source);
    // Removed at once, so that the prefix does not affect the readings that follow.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(copy >= 1000000, qPrintable(r.text()));
    QStringList expected = stored.at(0).split(QLatin1Char('|'));
    // a translation longer than its column is cut to it
    const QList<int> maxChars{TSqlQuery::fieldMaxChars(db, QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_NAME")),
                              TSqlQuery::fieldMaxChars(db, QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_DESC")),
                              TSqlQuery::fieldMaxChars(db, QStringLiteral("G_SYLLABUS"), QStringLiteral("COPYRIGHT_MESSAGE")),
                              TSqlQuery::fieldMaxChars(db, QStringLiteral("G_LEVEL"), QStringLiteral("LEVEL_NAME")),
                              TSqlQuery::fieldMaxChars(db, QStringLiteral("G_LEVEL"), QStringLiteral("LEVEL_DESC"))};
    // 'First' becomes "fr First", cut to the length of LEVEL_NAME if needed. Empty texts stay
    // empty, as the translator refuses them, and a limit that is not above 0 leads to practically
    // no cut.
    if (translated)
        for (int i = 0; i < expected.size(); ++i)
            if (!expected.at(i).isEmpty())
                expected[i] = (QStringLiteral("fr ") + expected.at(i)).left(maxChars.at(i) > 0 ? maxChars.at(i) : 100000);
    // value(0) yields an empty string if the copy has no row, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(rows(texts.arg(copy)).value(0).split(QLatin1Char('|')), expected);
    // The source must read exactly as it did before the copy.
    QCOMPARE(rows(texts.arg(source)), stored);
}

void TestSyllabuses::terminologyUpdateSkipsMissingTables()
{
    TSyllabusList list;
    TTaskResult r;
    QVERIFY(list.load(r, db, topics));
    // This changes the G_DRILL_OPTIONS table, which init does not restore, so the new values
    // remain for the tests that run later.
    QVERIFY2(list.updateSyllabusTerminology(r, db, 0, 0, 2, 1), qPrintable(r.text()));
    QCOMPARE(rows(QStringLiteral("select RHYTHM_US, RHYTHM_UK from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = 1")),
             QStringList{"0|1"});
    // The loaded list must follow the change too, without being loaded again.
    QVERIFY(!list.findNum(15)->drillOptions.rhythmUS);
    QVERIFY(list.findNum(15)->drillOptions.rhythmUK);
    QVERIFY2(list.updateSyllabusTerminology(r, db, 1, 1, 1, 1), qPrintable(r.text()));
    // value returns false for a syllabus missing from the map, so true also proves that 15 has an
    // entry.
    QCOMPARE(list.rhythmTerminologyMap().value(15), true);
}

void TestSyllabuses::untranslatedNameFollowsCurrentLanguage()
{
    TSyllabus syllabus;
    syllabus.syllabusNum = 15;
    syllabus.storedName = QStringLiteral("Complete Syllabus");
    TOneNameTranslator knows(syllabus.storedName), lacks(QStringLiteral("Other"));
    const QTranslator *current = &lacks;
    // The function captures current by reference and reads it at each call, so assigning current
    // below acts like a change of language without registering anything again.
    setSyllabusTranslator([&current] { return current; });
    syllabus.translateTexts();
    QVERIFY(syllabus.noTranslation);
    // A language change installs another translator; the next reading asks for it.
    current = &knows;
    syllabus.translateTexts();
    QVERIFY(!syllabus.noTranslation);
    current = nullptr;
    // Set by hand to show that translateTexts clears the flag when there is no translator at all;
    // without one, nothing counts as missing a translation.
    syllabus.noTranslation = true;
    syllabus.translateTexts();
    QVERIFY(!syllabus.noTranslation);
    // The registered function refers to the local variable current, so it must be taken out before
    // this test returns.
    setSyllabusTranslator({});
}

QTEST_GUILESS_MAIN(TestSyllabuses)
#include "tst_syllabuses.moc"
