// Writes the supplied time zones: UTC as number 1, then every canonical
// region/city zone of the system zone database, named after its id with
// blanks for "_", with the standard offset and the extra daylight minutes of
// the year 2025 (sampled weekly). Numbers already in the file are kept; new zones are appended.
//   selvane_timezones <sql file>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QTimeZone>

#include <cstdio>

namespace {

const int kYear = 2025;
const QStringList kRegions = {"Africa", "America", "Antarctica", "Asia", "Atlantic",
                              "Australia", "Europe", "Indian", "Pacific"};

// The zones (not links) of the zone database's compact source.
QSet<QByteArray> canonicalZones()
{
    QSet<QByteArray> zones;
    QFile file(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
    if (!file.open(QIODevice::ReadOnly))
        return zones;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("Z "))
            zones.insert(line.split(' ').value(1));
    }
    return zones;
}

bool isRegionCity(const QByteArray &id)
{
    const int slash = id.indexOf('/');
    return slash > 0 && kRegions.contains(QString::fromLatin1(id.left(slash)));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: selvane_timezones <sql file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);

    // The numbers of the file as it stands.
    QMap<QString, int> numbers;
    int last = 1;
    {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly | QIODevice::Text)) {
            static const QRegularExpression row(QStringLiteral("VALUES \\((\\d+), '([^']*)'"));
            while (!old.atEnd()) {
                const QRegularExpressionMatch m = row.match(QString::fromUtf8(old.readLine()));
                if (m.hasMatch()) {
                    numbers.insert(m.captured(2), m.captured(1).toInt());
                    last = qMax(last, m.captured(1).toInt());
                }
            }
        }
    }

    const QSet<QByteArray> canonical = canonicalZones();
    QList<QByteArray> ids;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        if (isRegionCity(id) && (canonical.isEmpty() || canonical.contains(id)))
            ids << id;
    }
    std::sort(ids.begin(), ids.end());

    struct Row { int number; QString name; int offset; int daylight; };
    QList<Row> rows;
    rows << Row{1, QStringLiteral("UTC"), 0, 0};
    for (const QByteArray &id : qAsConst(ids)) {
        const QTimeZone zone(id);
        if (!zone.isValid())
            continue;
        const QString name = QString::fromLatin1(id).replace(QLatin1Char('_'), QLatin1Char(' '));
        // Standard time is the smaller offset of the year, daylight time adds the
        // difference (also where the zone database flags winter time as the
        // exception, as for Europe/Dublin).
        int low = zone.offsetFromUtc(QDateTime(QDate(kYear, 1, 1), QTime(12, 0), Qt::UTC));
        int high = low;
        for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(7)) {
            const int offset = zone.offsetFromUtc(QDateTime(day, QTime(12, 0), Qt::UTC));
            low = qMin(low, offset);
            high = qMax(high, offset);
        }
        const int standard = low;
        const int daylight = high - low;
        int number = numbers.value(name, 0);
        if (number == 0)
            number = ++last;
        rows << Row{number, name, standard / 60, daylight / 60};
    }
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.number < b.number; });

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        fprintf(stderr, "selvane_timezones: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream s(&out);
    s.setCodec("UTF-8");
    s << "/*\n  Time zones of course time slots, written by tools/build/timezones from the\n"
         "  system zone database: the standard offset and the daylight minutes of "
      << kYear << ".\n  Run the tool again to refresh; numbers are kept.\n*/\n\n";
    for (const Row &r : qAsConst(rows)) {
        s << QStringLiteral("INSERT INTO G_TIME_ZONE (TIME_ZONE_NUM, TIME_ZONE_NAME, UTC_OFFSET_MINS, "
                            "DAYLIGHT_OFFSET_MINS) VALUES (%1, '%2', %3, %4);\n")
                 .arg(r.number)
                 .arg(QString(r.name).replace(QLatin1Char('\''), QStringLiteral("''")))
                 .arg(r.offset)
                 .arg(r.daylight);
    }
    s << "\nCOMMIT;\n";
    return 0;
}
