/*
 * Tests the time zone list: the text form of an offset, the lookup of offsets by zone number, the
 * order of the items and the behaviour when the query fails. Four rows in a small fixture drive
 * the load test, and the singleton list carries its rows from one test to the next until another
 * load replaces them. The last test loads the supplied zones and compares them with the zone
 * database that QTimeZone reads.
 */
#include <QSqlQuery>
#include <QTimeZone>
#include <QTranslator>
#include <QtTest>

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/timezones.h"

namespace {

// Renames one zone so that its place among zones of equal offset changes.
class TZoneTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "g_time_zone.time_zone_name") == 0 && qstrcmp(source, "Zulu Town") == 0)
            return QStringLiteral("Alpha Town");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestTimeZones : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromScripts({QStringLiteral("database/sql/schema/210_reference.sql")}),
                 qPrintable(fx.lastError()));
        QSqlQuery q(fx.database());
        // The last two values are the minutes from UTC and the extra daylight minutes. Zones 3 and
        // 4 share the offset 60 so that their names decide the order, and zone 0 has an offset
        // that offsetMinutes() must not return.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (0, 'Zero', 600, 0)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (3, 'Zulu Town', 60, 60)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (4, 'Middle', 60, 0)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO G_TIME_ZONE VALUES (5, 'West', -30, 0)")));
    }

    void offsetTexts_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("India") << 330 << "+05:30";
        QTest::newRow("Newfoundland") << -210 << "-03:30";
        QTest::newRow("UTC") << 0 << "+00:00";
        // In whole hours -30 / 60 is 0, so the minus sign cannot be taken from the hour part.
        QTest::newRow("half an hour west") << -30 << "-00:30";
        QTest::newRow("Chatham") << 765 << "+12:45";
    }

    void offsetTexts()
    {
        QFETCH(int, minutes);
        QTEST(utcOffsetText(minutes), "text");
    }

    void loadOffsetsAndItems()
    {
        TTaskResult result;
        TTimeZoneList &list = TTimeZoneList::instance();
        QVERIFY2(list.load(result, fx.database()), qPrintable(result.text()));
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.offsetMinutes(3, false, -1), 60);
        QCOMPARE(list.offsetMinutes(3, true, -1), 120);
        // Zone 0 gives the fallback although its row exists, just like number 9, which has no row.
        QCOMPARE(list.offsetMinutes(0, false, 77), 77);
        QCOMPARE(list.offsetMinutes(9, true, 78), 78);
        QVERIFY(!list.zoneByNum(9));
        QCOMPARE(list.zoneByNum(0)->utcOffset, 600);
        // The query's order with the stored names until the names are translated.
        TZoneTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(list.items(), TIntTextList({TIntText(5, "(UTC-00:30) West"), TIntText(4, "(UTC+01:00) Middle"),
                                             TIntText(3, "(UTC+01:00) Zulu Town"), TIntText(0, "(UTC+10:00) Zero")}));
        // Installing the translator left the loaded rows alone. This call renames zone 3 and sorts
        // again, so Alpha Town moves ahead of Middle at the same offset.
        list.translateAndSort();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(list.items().at(1), TIntText(3, "(UTC+01:00) Alpha Town"));
        QCOMPARE(list.items().at(2), TIntText(4, "(UTC+01:00) Middle"));
    }

    void failingQuery()
    {
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("zones_closed"));
        TTaskResult result;
        // The connection is never opened, so the query cannot run. The failed load must also empty
        // the list and not keep zones from an earlier load.
        QVERIFY(!TTimeZoneList::instance().load(result, closed));
        QVERIFY(!result.isOk());
        QCOMPARE(TTimeZoneList::instance().count(), 0);
        // removeDatabase() expects no live handle to the connection, so the local one is dropped
        // first.
        closed = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("zones_closed"));
    }

    void suppliedZonesAgreeWithTheZoneDatabase()
    {
        TFirebirdFixture supplied;
        QVERIFY2(supplied.createFromProjectScripts(), qPrintable(supplied.lastError()));
        TTaskResult result;
        TTimeZoneList &list = TTimeZoneList::instance();
        QVERIFY2(list.load(result, supplied.database()), qPrintable(result.text()));
        QVERIFY(list.count() > 300);
        QCOMPARE(list.zoneByNum(1)->storedName, QStringLiteral("UTC"));
        QSet<int> numbers;
        for (const TTimeZone *z : list) {
            // Stored names have blanks where zone identifiers have underscores: America/St Johns
            // becomes America/St_Johns. The replacement works on a copy, as replace() changes its
            // string in place.
            const QByteArray id = QString(z->storedName).replace(QLatin1Char(' '), QLatin1Char('_')).toLatin1();
            QVERIFY2(QTimeZone(id).isValid(), id.constData());
            QVERIFY2(!numbers.contains(z->number), id.constData());
            numbers.insert(z->number);
        }
        const struct { const char *id; int offset; int daylight; } fixed[] = {
            {"Asia/Kolkata", 330, 0}, {"America/St_Johns", -210, 60},
            {"Europe/London", 0, 60}, {"Australia/Adelaide", 570, 60}};
        for (const auto &f : fixed) {
            const TTimeZone *row = nullptr;
            for (const TTimeZone *z : list)
                if (z->storedName == QString::fromLatin1(f.id).replace(QLatin1Char('_'), QLatin1Char(' ')))
                    row = z;
            QVERIFY2(row, f.id);
            QCOMPARE(row->utcOffset, f.offset);
            QCOMPARE(row->daylightOffset, f.daylight);
            // The zone database itself: standard offset in the year and the summer's extra minutes.
            const QTimeZone zone(f.id);
            const QDateTime january(QDate(2025, 1, 15), QTime(12, 0), Qt::UTC);
            const QDateTime july(QDate(2025, 7, 15), QTime(12, 0), Qt::UTC);
            QCOMPARE(zone.standardTimeOffset(january) / 60, row->utcOffset);
            // Adelaide has its summer in January, with 630 minutes against 570 in July, so the
            // difference is negative and needs the absolute value to give 60. QTimeZone counts in
            // seconds, hence the division.
            QCOMPARE(qAbs(zone.offsetFromUtc(july) - zone.offsetFromUtc(january)) / 60, row->daylightOffset);
        }
    }
};

QTEST_GUILESS_MAIN(TestTimeZones)
#include "tst_reflists_timezones.moc"
