/*
 * Serves a query's result from memory. reset() drops the old rows, passes the statement to the
 * driver together with this object, and judges success by the driver's last task result. After
 * that, fetch() merely moves an index over the stored rows and data() reads from the row it points
 * at. exec() sends the prepared text through the same reset(). Without a driver, statements fail
 * but rows appended by other code can still be fetched.
 */
#include "database/cloudresult.h"

#include "database/clouddriver.h"

#include <QSqlError>

namespace THttpIBase {

Result::Result(Driver *d)
    : QSqlResult(d)
    , driver(d)
{
}

Result::~Result()
{
    clearRows();
}

void Result::clearRows()
{
    rows.clear();
    // The index goes with the rows: a kept value could point into the next result before any
    // fetch.
    current = -1;
}

void Result::setFields(const QSqlRecord &prototype)
{
    fieldPrototype = prototype;
    fieldPrototype.clearValues();
}

void Result::setLastError(const QSqlError &error)
{
    QSqlResult::setLastError(error);
    if (driver)
        driver->setLastError(error);
}

void Result::setQuery(const QString &query)
{
    QSqlResult::setQuery(query);
    setSelect(Driver::isSelectSql(query));
}

bool Result::exec()
{
    return reset(lastQuery());
}

bool Result::prepare(const QString &query)
{
    fieldPrototype = QSqlRecord();
    clearRows();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    setQuery(query);
    return QSqlResult::prepare(query);
}

QVariant Result::data(int column)
{
    // Before the first fetch and past the end current is -1, so the answer is an invalid QVariant,
    // which isNull() reports as null.
    if (current < 0 || current >= rows.size() || column < 0 || column >= rows.at(current).size())
        return QVariant();
    return rows.at(current).at(column);
}

bool Result::isNull(int column)
{
    return data(column).isNull();
}

bool Result::reset(const QString &query)
{
    fieldPrototype = QSqlRecord();
    clearRows();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    if (!driver)
        return false;
    QString message = driver->executeStatement(this, query);
    // The outcome is the error type: an error reply may come without a text.
    const TTaskResult outcome = driver->lastTaskResult();
    if (outcome.isOk()) {
        if (isSelect())
            setActive(true);
        return true;
    }
    if (message.isEmpty())
        message = QStringLiteral("The cloud service reported error %1 without a message.").arg(int(outcome.errorType()));
    setLastError(QSqlError(QStringLiteral("reset error"), message, QSqlError::StatementError));
    return false;
}

bool Result::fetch(int row)
{
    if (row < 0)
        return false;
    // With 3 rows, fetch(3) ends up after the last row, while a negative row leaves the position
    // as it was.
    if (row >= rows.size()) {
        current = -1;
        setAt(QSql::AfterLastRow);
        return false;
    }
    current = row;
    setAt(row);
    return true;
}

bool Result::fetchFirst()
{
    return fetch(0);
}

bool Result::fetchLast()
{
    // An empty result gives fetch(-1), which fails without moving.
    return fetch(rows.size() - 1);
}

int Result::size()
{
    return rows.size();
}

int Result::numRowsAffected()
{
    return 0;
}

QSqlRecord Result::record() const
{
    // the fields; a query fills in the current row's values itself
    return fieldPrototype;
}

}
