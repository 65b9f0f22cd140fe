/*
 * Runs a report's SQL on a named database connection and hands out the result row by row,
 * translating content texts and expanding duration tags on the way. The order is setParams(),
 * open(), then next() before each row is read with value(). While rows are read, next() can also
 * keep them in memory, and keptRowsCopy() turns them into a second source that replays them
 * without a query. Both modes share the column indexes set by readColumns() and read through
 * rawValue().
 */
#include "reports/reportdatasource.h"

#include <QSqlError>

#include <limits>

#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "theory/duration.h"

// A negative setting counts as 0, so -1 gives 0 while 1 stays 1.
static int defaultRhythmTerms()
{
    const int r = programSettings()->LANG_RHYTHM;
    return r < 0 ? 0 : r;
}

TReportSqlDataSource::TReportSqlDataSource(QObject *parent) : QObject(parent), m_rhythmTerms(defaultRhythmTerms()) {}

TReportSqlDataSource::~TReportSqlDataSource() = default;

// The SQL text is copied now, so a later change to params->sqlText has no effect until this is
// called again. The pointer itself is kept and read for translated and tagged columns, so the
// object must stay valid while rows are read.
void TReportSqlDataSource::setParams(TReportParams *params, const QString &connectionName)
{
    m_params = params;
    m_connectionName = connectionName.isEmpty() ? QStringLiteral("korvun5") : connectionName;
    m_sql = params ? params->sqlText : QString();
}

// Clears the kept rows and leaves replay mode. On a source from keptRowsCopy() it would therefore
// discard the rows and run the SQL again; replay starts directly with next().
bool TReportSqlDataSource::open()
{
    m_error.clear();
    m_rows.clear();
    m_readToEnd = false;
    m_tooManyToKeep = false;
    m_replay = false;
    m_row = -1;
    // The false argument stops Qt from opening the connection here. The check below thus tells
    // whether the connection exists; a closed one shows up as a failure of exec().
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isValid()) {
        m_error = tr("No database connection %1.").arg(m_connectionName);
        return false;
    }
    if (m_sql.trimmed().isEmpty()) {
        m_error = tr("The report has no query.");
        return false;
    }
    m_query.reset(new TSqlQuery(db));
    // Must be set before exec(). It spares the driver from caching the result, at the price that
    // rows can't be revisited, which is what the kept rows are for.
    m_query->setForwardOnly(true);
    if (!m_query->exec(m_sql)) {
        m_error = m_query->lastError().text();
        return false;
    }
    readColumns(m_query->record());
    return true;
}

// Needs nothing but a record and m_params, so it serves a fresh query and a replay copy alike.
// Indexes of absent columns become -1.
void TReportSqlDataSource::readColumns(const QSqlRecord &rec)
{
    m_rhythmTerms = defaultRhythmTerms();
    m_tagColumns.clear();
    m_translatedColumnIndexes.clear();
    m_record = rec;
    m_columns.clear();
    for (int i = 0; i < rec.count(); ++i)
        m_columns.insert(rec.fieldName(i), i);
    if (m_params) {
        // A name the query lacks adds -1, which does no harm: value(-1) returns before the tag
        // columns are looked at.
        for (const QString &name : qAsConst(m_params->durationTagColumns))
            m_tagColumns.append(rec.indexOf(name));
        for (auto it = m_params->translatedColumns.constBegin(); it != m_params->translatedColumns.constEnd(); ++it)
            m_translatedColumnIndexes.insert(rec.indexOf(it.key()), it.value());
    }
    // All translated names the query lacks were stored under the key -1, so one removal drops
    // them.
    m_translatedColumnIndexes.remove(-1);
    m_classNameIdx = rec.indexOf(QStringLiteral("CLASS_NAME"));
    m_courseNumIdx = rec.indexOf(QStringLiteral("COURSE_NUM"));
    m_testNumIdx = rec.indexOf(QStringLiteral("TEST_NUM"));
    // A query with TEST_NUM but no COURSE_NUM decides by the test's number whether its texts are
    // translated.
    if (m_courseNumIdx < 0)
        m_courseNumIdx = m_testNumIdx;
    m_entryTypeDescIdx = rec.indexOf(QStringLiteral("ENTRY_TYPE_DESC"));
    m_rhythmUsIdx = rec.indexOf(QStringLiteral("RHYTHM_US"));
    m_syllabusNumIdx = rec.indexOf(QStringLiteral("SYLLABUS_NUM"));
    m_syllabusNameIdx = rec.indexOf(QStringLiteral("SYLLABUS_NAME"));
    m_topicNameIdx = rec.indexOf(QStringLiteral("TOPIC_NAME"));
    m_levelNameIdx = rec.indexOf(QStringLiteral("LEVEL_NAME"));
}

// Call it before close(), which empties the rows and the record. The copy holds the rows read so
// far: m_readToEnd tells whether that is the whole result, and after m_tooManyToKeep there are
// none.
std::unique_ptr<TReportSqlDataSource> TReportSqlDataSource::keptRowsCopy() const
{
    auto copy = std::make_unique<TReportSqlDataSource>();
    copy->m_id = m_id;
    copy->m_params = m_params;
    copy->m_connectionName = m_connectionName;
    copy->m_sql = m_sql;
    // Has to follow the assignment of m_params, from which the tag and translation columns are
    // worked out.
    copy->readColumns(m_record);
    copy->m_rows = m_rows;
    copy->m_replay = true;
    return copy;
}

bool TReportSqlDataSource::next()
{
    if (m_replay)
        return ++m_row < m_rows.size();
    if (!m_query)
        return false;
    if (!m_query->next()) {
        // QSqlQuery::next() returns false both at the end and on a failure, so the result counts
        // as complete just when no error is set.
        m_readToEnd = !m_query->lastError().isValid();
        return false;
    }
    // The limit counts values, not rows: with 100 rows kept and 20 columns, the next row is tested
    // as 101 * 20 = 2020, in 64 bits against overflow. Past the limit all kept rows go, and the
    // flag stops collection until the next open(), while reading goes on. squeeze() releases
    // memory that clear() may hold on to.
    if (m_keepRows && !m_tooManyToKeep && qint64(m_rows.size() + 1) * m_record.count() > maxKeptValues) {
        m_tooManyToKeep = true;
        m_rows.clear();
        m_rows.squeeze();
    }
    if (m_keepRows && !m_tooManyToKeep) {
        QVector<QVariant> row(m_record.count());
        for (int i = 0; i < row.size(); ++i)
            row[i] = m_query->value(i);
        m_rows.append(row);
    }
    return true;
}

QSqlRecord TReportSqlDataSource::record() const
{
    return m_query || m_replay ? m_record : QSqlRecord();
}

int TReportSqlDataSource::columnIndex(const QString &name) const
{
    if (!m_query && !m_replay)
        return -1;
    const auto it = m_columns.constFind(name);
    // The fallback ignores case, so "level_name" still finds LEVEL_NAME; an unknown name gives -1.
    return it != m_columns.constEnd() ? it.value() : m_record.indexOf(name);
}

QString TReportSqlDataSource::lastError() const
{
    if (!m_error.isEmpty())
        return m_error;
    return m_query ? m_query->lastError().text() : QString();
}

bool TReportSqlDataSource::queryError() const
{
    return m_query && m_query->lastError().isValid();
}

// m_error, the SQL and the parameters are left alone, so lastError() can still report a failed
// open() and the source can be opened again.
void TReportSqlDataSource::close()
{
    m_query.reset();
    m_record = QSqlRecord();
    m_columns.clear();
    m_rows.clear();
    m_replay = false;
    m_readToEnd = false;
}

QVariant TReportSqlDataSource::rawValue(int column) const
{
    if (m_replay)
        return m_row >= 0 && m_row < m_rows.size() && column >= 0 && column < m_record.count()
                   ? m_rows.at(m_row).at(column)
                   : QVariant();
    // before the first row (a page header's expressions) and after the last there is no value
    if (!m_query || !m_query->isValid() || column < 0 || column >= m_record.count())
        return QVariant();
    return m_query->value(column);
}

// False means there is no usable number: absent column, null, text such as "1.5" or a value
// outside int. Text " 12 " reads as 12, whereas the 64-bit 5000000000 fails instead of being cut
// down. Callers must not use the output when the result is false.
bool TReportSqlDataSource::readsAsInt(int column, int &value)
{
    if (column < 0)
        return false;
    const QVariant v = rawValue(column);
    if (!v.isValid() || v.isNull())
        return false;
    // integers as they are, other types by their text
    if (v.type() == QVariant::Int) {
        value = v.toInt();
        return true;
    }
    if (v.type() == QVariant::LongLong) {
        const qlonglong n = v.toLongLong();
        const bool fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
        value = fits ? int(n) : 0;
        return fits;
    }
    bool ok = false;
    value = v.toString().trimmed().toInt(&ok);
    return ok;
}

QVariant TReportSqlDataSource::value(const QString &column)
{
    return value(columnIndex(column));
}

QVariant TReportSqlDataSource::value(int column)
{
    QVariant v = rawValue(column);
    if (!v.isValid())
        return v;
    // A null stays null here; going on would turn it into an empty string.
    if (v.isNull())
        return v;
    auto tr = m_translatedColumnIndexes.constFind(column);
    if (tr != m_translatedColumnIndexes.constEnd() && m_params) {
        const int context = tr.value();
        bool translate = false;
        int n = 0;
        if (column == m_classNameIdx || column == m_topicNameIdx || column == m_entryTypeDescIdx
            || column == m_syllabusNameIdx || column == m_levelNameIdx)
            translate = true;
        else if (m_courseNumIdx >= 0) {
            // a test's texts go by the test, also in a row of the course it is run in
            const bool ofTest = m_testNumIdx >= 0 && m_record.fieldName(column).startsWith(QLatin1String("TEST_"));
            // In a row with COURSE_NUM 7 and TEST_NUM 12, a TEST_ column is translated if 12 is in
            // translatableCourses, other columns if 7 is. A number that can't be read leaves the
            // text as stored.
            translate = readsAsInt(ofTest ? m_testNumIdx : m_courseNumIdx, n) && m_params->translatableCourses.contains(n);
        }
        else if (m_syllabusNumIdx >= 0)
            translate = readsAsInt(m_syllabusNumIdx, n) && m_params->translatableSyllabi.contains(n);
        else
            translate = context >= 0;
        if (translate)
            v = translateContentText(context, v.toString());
    }
    if (m_tagColumns.contains(column) && m_params) {
        int n = 0;
        // If syllabus 4 is in syllabusRhythmTerms with 1, the terms are 1. If syllabus 9 isn't, a
        // RHYTHM_US of 5 also gives 1 and 0 gives 0; with neither, the program's setting applies.
        if (m_syllabusNumIdx >= 0) {
            // A row whose syllabus has no terminology of its own uses the
            // program's, never the row before it.
            if (readsAsInt(m_syllabusNumIdx, n) && m_params->syllabusRhythmTerms.contains(n))
                m_rhythmTerms = m_params->syllabusRhythmTerms.value(n);
            else if (readsAsInt(m_rhythmUsIdx, n))
                m_rhythmTerms = n != 0 ? 1 : 0;
            else
                m_rhythmTerms = defaultRhythmTerms();
        } else if (readsAsInt(m_rhythmUsIdx, n)) {
            m_rhythmTerms = n != 0 ? 1 : 0;
        }
        // Runs after the translation, so tags within the translated text are expanded too.
        v = TDuration::expandDurationTags(v.toString(), m_rhythmTerms);
    }
    return v;
}
