#pragma once

#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

namespace THttpIBase {

class Driver;

// The result set of the cloud driver: a select's rows, decoded at once and
// served from memory. Made without a driver it serves rows decoded into it.
class Result : public QSqlResult
{
public:
    explicit Result(Driver *driver);
    ~Result() override;

    void clearRows();

    // Used by the driver and the select decoder.
    void setFields(const QSqlRecord &prototype);
    // A row's values in field order; a null value is a null QVariant of its type.
    void appendRow(QVector<QVariant> &&row) { rows.append(std::move(row)); }
    int rowCount() const { return rows.size(); }
    int size() override;
    using QSqlResult::setSelect;
    using QSqlResult::setActive;
    using QSqlResult::setAt;
    using QSqlResult::isSelect;

    // Read by the driver when it encodes a statement.
    using QSqlResult::boundValueCount;
    using QSqlResult::boundValueName;
    // The placeholder's name as the protocol sends it: ":" and the name for a
    // named placeholder, ":" and the decimal position for a positional one
    // (the toolkit's own names for those are letters).
    QString protocolBindName(int index) const
    {
        return bindingSyntax() == QSqlResult::PositionalBinding ? QStringLiteral(":%1").arg(index)
                                                                 : boundValueName(index);
    }
    using QSqlResult::boundValue;
    using QSqlResult::bindValueType;
    using QSqlResult::lastQuery;

protected:
    void setLastError(const QSqlError &error) override;
    void setQuery(const QString &query) override;
    bool exec() override;
    bool prepare(const QString &query) override;
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString &query) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;

private:
    Driver *driver;
    QSqlRecord fieldPrototype;
    QVector<QVector<QVariant>> rows;
    int current = -1;
};

}
