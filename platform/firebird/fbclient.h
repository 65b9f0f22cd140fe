#pragma once

// A small object layer over the Firebird client library: a database with
// connect and disconnect, one read-write transaction, statements with
// numbered parameters and named columns, and blobs. Failures are thrown.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <exception>
#include <memory>

namespace fb {

// A failure of the library or of a call that was not reported by the engine.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message) : m_message(message), m_what(message.toUtf8()) {}
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// An error reported by the engine, with its error code.
class SqlException : public Exception
{
public:
    SqlException(const QString &message, long engineCode, int sqlCode)
        : Exception(message), m_engineCode(engineCode), m_sqlCode(sqlCode) {}
    long engineCode() const { return m_engineCode; }
    int sqlCode() const { return m_sqlCode; }

private:
    long m_engineCode;
    int m_sqlCode;
};

class Database
{
public:
    // An empty server opens the file with the embedded engine.
    Database(const QString &server, const QString &databaseName, const QString &userName,
             const QString &password, const QString &role = QString(),
             const QString &characterSet = QStringLiteral("UTF8"));
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void connect();
    void disconnect();
    bool isConnected() const { return m_handle != 0; }
    unsigned int *handle() { return &m_handle; }

private:
    QString m_server, m_name, m_user, m_password, m_role, m_charset;
    unsigned int m_handle = 0;
};

class Transaction
{
public:
    explicit Transaction(Database &database);
    ~Transaction(); // rolls back when started
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void start();
    bool isStarted() const { return m_handle != 0; }
    void commit();
    void rollback();
    unsigned int *handle() { return &m_handle; }
    Database &database() { return m_database; }

private:
    Database &m_database;
    unsigned int m_handle = 0;
};

class Blob
{
public:
    Blob(Database &database, Transaction &transaction);
    ~Blob();
    Blob(const Blob &) = delete;
    Blob &operator=(const Blob &) = delete;

    void create();
    void write(const QByteArray &data);
    void close();
    // The blob's identifier (8 bytes), valid after create.
    const void *id() const { return m_id; }

private:
    Database &m_database;
    Transaction &m_transaction;
    unsigned int m_handle = 0;
    unsigned char m_id[8] = {};
};

class Statement
{
public:
    Statement(Database &database, Transaction &transaction);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Runs a statement without parameters or results (UTF-8 text).
    void executeImmediate(const QString &sql);
    // Prepares and runs; rows of a select are then read with fetch.
    void execute(const QString &sql);
    void prepare(const QString &sql);
    void execute();
    // True while a row is delivered.
    bool fetch();

    // Parameters are numbered from 1.
    void setBlob(int number, const Blob &blob);
    void setString(int number, const QString &value);
    void setInteger(int number, int value);
    void setNull(int number);

    int columns() const;
    QString columnName(int index) const; // from 0
    bool hasColumn(const QString &name) const;
    // The column's value as an integer (0 for NULL); throws for an unknown column.
    qint16 getInt16(const QString &name) const;
    qint32 getInt32(const QString &name) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The rows of a select another client of the library (e.g. Qt's driver)
// has executed and still owns, by its statement handle: the columns as the
// engine describes them, fetched into one buffer without a value object
// each. The owner closes and frees the statement.
class Cursor
{
public:
    enum Kind {
        Unsupported, // blobs, arrays, times, booleans and the newer types
        Integer,     // SMALLINT, INTEGER, BIGINT without scale
        Scaled,      // NUMERIC and DECIMAL with a scale
        Real,        // FLOAT, DOUBLE PRECISION
        Text,        // VARCHAR, CHAR (CHAR with its padding)
        Date,
        Timestamp
    };

    // Describes the statement's columns; throws when it cannot.
    explicit Cursor(unsigned int statementHandle);
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    int columns() const;
    Kind kind(int index) const; // from 0
    // The next row; false at the end. Throws on an engine error.
    bool fetch();

    bool isNull(int index) const;
    // Integer: the value; Scaled: the unscaled digits.
    qint64 integer(int index) const;
    // Scaled: the digits times ten to the scale; Real: the value.
    double real(int index) const;
    // Text: the bytes as they came (the connection's character set).
    const char *text(int index, int &size) const;
    // Date, Timestamp: days since 17 November 1858.
    int days(int index) const;
    // Timestamp: milliseconds into the day.
    int msecsOfDay(int index) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Selects on an attachment another client of the library holds (Qt's
// driver), by its handle: each text prepared once and kept, each run in a
// read-only snapshot transaction of its own, as the driver's request runs
// in one, so that a select costs three round trips to a server, not five.
// Its rows are read by a Cursor on the handle run gives; finish closes them
// and ends the transaction. The values are bound by position, converted as
// Qt's driver converts them.
class ReadChannel
{
public:
    explicit ReadChannel(unsigned int attachmentHandle, int maxStatements = 64);
    ~ReadChannel();
    ReadChannel(const ReadChannel &) = delete;
    ReadChannel &operator=(const ReadChannel &) = delete;

    // The executed statement's handle; 0 when the text's parameters or a
    // value is of a kind this does not bind (nothing ran). Throws
    // SqlException with the engine's words when the engine refuses.
    unsigned int run(const QString &sql, const QVector<QVariant> &values);
    // Prepares the text and keeps it for run, running nothing. Throws as run.
    void prepare(const QString &sql);
    // How many times run was called.
    int runs() const;
    // Closes the rows of the statement run gave, once read, and ends its transaction.
    void finish();
    // Whether run's transaction is still to be finished.
    bool running() const;
    // Ends what is open; the statements go with the attachment.
    void close();
    // Forgets the transaction and statements without asking the engine:
    // the attachment is gone (a request to it may wait for ever).
    void abandon();
    // Whether the engine refused a change inside a read-only transaction.
    static bool isReadOnlyRefusal(const SqlException &e);
    // Whether the statement was cancelled.
    static bool isCancelled(const SqlException &e);

private:
    // what a failed run or prepare left open is ended
    void ended(const SqlException &e);

    struct Private;
    std::unique_ptr<Private> d;
};

// Runs one statement in a transaction of its own on an open attachment and
// commits it. What fails, the statement or its commit (where the engine does
// a change of its system tables), is rolled back and thrown as SqlException.
// Waits at most a few seconds for another's lock.
void executeAlone(unsigned int attachmentHandle, const QString &sql);
// Whether the engine refused a change for meeting another's (a deadlock, an
// update or lock conflict, a lock wait timed out): tried again, it may go.
bool isConflict(const SqlException &e);

// Takes a cancel the engine holds for an attachment at rest, which it would
// raise at the attachment's next call; of none, nothing. One round trip.
void takeCancel(unsigned int attachmentHandle);

// The engine's own shutdown, as its signal handlers start it: ends what is
// left of the process's attachments. False when it did not finish in time.
bool shutdownEngine(unsigned int timeoutMsecs);

} // namespace fb
