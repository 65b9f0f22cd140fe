/*
 * Wraps the Firebird client library: it attaches to a database, runs transactions, writes blobs,
 * and executes statements with bound parameters. The client reports failures in a status vector,
 * which is tested after the calls that matter and turned into an SqlException. Database,
 * Transaction, Blob and Statement own their handles and give them up in their destructors. Cursor
 * and ReadChannel work on handles opened elsewhere: the channel caches prepared selects on an
 * attachment and returns a statement handle, the kind a Cursor takes to read rows. A channel's
 * rows last until its transaction ends, at finish() or at the next run().
 */
#include "platform/firebird/fbclient.h"

#include <ibase.h>

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

// Handles enter as plain unsigned int and are assigned to the client's own types, and blob ids are
// copied as raw bytes, so the build must stop if a size differs.
static_assert(sizeof(isc_db_handle) == sizeof(unsigned int), "handle size");
static_assert(sizeof(ISC_QUAD) == 8, "blob id size");
static_assert(sizeof(isc_stmt_handle) == sizeof(unsigned int), "statement handle size");

namespace fb {

namespace {

// fb_interpret moves the pointer on by one message at each call and returns 0 after the last. Only
// the local copy moves, so the caller can still read the codes from status.
QString statusText(const ISC_STATUS *status)
{
    QStringList lines;
    const ISC_STATUS *vector = status;
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

// Throws the engine's own words when the status vector holds an error.
void checkEngine(const ISC_STATUS *status)
{
    // An error needs both a leading 1 and a nonzero code after it. A vector with 1 and then 0
    // means success, so testing the first element alone would throw on every good call.
    if (status[0] == 1 && status[1] != 0)
        throw SqlException(statusText(status), long(status[1]), int(isc_sqlcode(status)));
}

// Throws when the status vector holds an error.
void check(const ISC_STATUS *status, const char *context)
{
    // The same test as in checkEngine(), but the message starts with a line naming the failing
    // method.
    if (status[0] == 1 && status[1] != 0) {
        const QString text = QString::fromLatin1(context) + QLatin1Char('\n') + statusText(status);
        throw SqlException(text, long(status[1]), int(isc_sqlcode(status)));
    }
}

// Appends one parameter as tag, length byte and bytes: "ANNA" becomes the tag, 4 and the four
// letters. The single length byte is why more than 255 bytes are refused; the count is of UTF-8
// bytes, not characters.
void addDpbText(std::vector<char> &dpb, char tag, const QByteArray &value)
{
    if (value.size() > 255)
        throw Exception(QStringLiteral("Connection parameter too long"));
    dpb.push_back(tag);
    dpb.push_back(char(value.size()));
    dpb.insert(dpb.end(), value.begin(), value.end());
}

// Allocates a descriptor with room for n columns or parameters. It is zeroed, and sqln tells the
// engine how many fit; the engine writes the number it really has into sqld, which may be larger.
XSQLDA *allocSqlda(int n)
{
    auto *da = static_cast<XSQLDA *>(std::calloc(1, XSQLDA_LENGTH(n)));
    if (!da)
        throw Exception(QStringLiteral("Out of memory"));
    da->version = SQLDA_VERSION1;
    da->sqln = short(n);
    return da;
}

// The descriptor comes from calloc, so it must go back through free and not through delete.
struct SqldaDeleter
{
    void operator()(XSQLDA *da) const { std::free(da); }
};
using SqldaPtr = std::unique_ptr<XSQLDA, SqldaDeleter>;

} // namespace

// ---- Database

Database::Database(const QString &server, const QString &databaseName, const QString &userName,
                   const QString &password, const QString &role, const QString &characterSet)
    : m_server(server), m_name(databaseName), m_user(userName), m_password(password), m_role(role),
      m_charset(characterSet)
{
}

// The status is ignored here, since a destructor must not throw; call disconnect() to learn of a
// failed detach.
Database::~Database()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        isc_detach_database(status, &m_handle);
        m_handle = 0;
    }
}

// Does nothing when already attached. Empty settings are left out of the parameter block, so the
// client's defaults apply to them.
void Database::connect()
{
    if (m_handle)
        return;
    // The block must begin with its version byte; the tagged parameters follow in any order.
    std::vector<char> dpb{char(isc_dpb_version1)};
    if (!m_user.isEmpty())
        addDpbText(dpb, isc_dpb_user_name, m_user.toUtf8());
    if (!m_password.isEmpty())
        addDpbText(dpb, isc_dpb_password, m_password.toUtf8());
    if (!m_role.isEmpty())
        addDpbText(dpb, isc_dpb_sql_role_name, m_role.toUtf8());
    if (!m_charset.isEmpty())
        addDpbText(dpb, isc_dpb_lc_ctype, m_charset.toUtf8());
    // Its presence alone tells the client that the path is UTF-8, matching the toUtf8() below, so
    // it carries no value.
    addDpbText(dpb, isc_dpb_utf8_filename, QByteArray());
    // With server "host" and name "music" the path is "host:music"; without a server it is just
    // "music", which leaves the choice of connection to the client.
    const QByteArray path = (m_server.isEmpty() ? m_name : m_server + QLatin1Char(':') + m_name).toUtf8();
    ISC_STATUS_ARRAY status;
    isc_attach_database(status, short(path.size()), path.constData(), &m_handle, short(dpb.size()),
                        dpb.data());
    // Cleared before check() throws, so that a failed attach leaves nothing for the destructor to
    // detach and connect() can be tried again.
    if (status[0] == 1 && status[1] != 0)
        m_handle = 0;
    check(status, "Database::connect");
}

// The handle is cleared before the status is checked: even if the detach fails, the object counts
// as disconnected afterwards.
void Database::disconnect()
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, &m_handle);
    m_handle = 0;
    check(status, "Database::disconnect");
}

// ---- Transaction

Transaction::Transaction(Database &database) : m_database(database) {}

// A transaction neither committed nor rolled back is undone here, so work is kept only by an
// explicit commit().
Transaction::~Transaction()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        isc_rollback_transaction(status, &m_handle);
        m_handle = 0;
    }
}

// Starting twice is harmless: the running transaction goes on.
void Transaction::start()
{
    if (m_handle)
        return;
    if (!m_database.isConnected())
        throw Exception(QStringLiteral("Transaction::start: the database is not connected"));
    // Read and write on a snapshot, waiting for a lock held by another transaction instead of
    // failing at once.
    static char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &m_handle, 1, m_database.handle(), short(sizeof tpb), tpb);
    if (status[0] == 1 && status[1] != 0)
        m_handle = 0;
    check(status, "Transaction::start");
}

// If the commit fails, check() throws before the handle is cleared. The transaction is then still
// started, and rollback() or the destructor can end it.
void Transaction::commit()
{
    if (!m_handle)
        throw Exception(QStringLiteral("Transaction::commit: the transaction is not started"));
    ISC_STATUS_ARRAY status;
    isc_commit_transaction(status, &m_handle);
    check(status, "Transaction::commit");
    m_handle = 0;
}

// Unlike commit(), this accepts a transaction that was not started. A failed rollback also keeps
// the handle.
void Transaction::rollback()
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_handle);
    check(status, "Transaction::rollback");
    m_handle = 0;
}

// ---- Blob

Blob::Blob(Database &database, Transaction &transaction)
    : m_database(database), m_transaction(transaction)
{
}

// Cancelling discards a blob that was never closed; only close() completes it.
Blob::~Blob()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        isc_cancel_blob(status, &m_handle);
        m_handle = 0;
    }
}

// The engine assigns the id at creation. It is copied to m_id only after the check, so a failed
// create leaves the former id in place.
void Blob::create()
{
    if (m_handle)
        throw Exception(QStringLiteral("Blob::create: the blob is open"));
    ISC_QUAD id{};
    ISC_STATUS_ARRAY status;
    isc_create_blob2(status, m_database.handle(), m_transaction.handle(), &m_handle, &id, 0, nullptr);
    if (status[0] == 1 && status[1] != 0)
        m_handle = 0;
    check(status, "Blob::create");
    std::memcpy(m_id, &id, sizeof id);
}

void Blob::write(const QByteArray &data)
{
    if (!m_handle)
        throw Exception(QStringLiteral("Blob::write: the blob is not open"));
    // A segment's length is passed as an unsigned short, so longer data is split. 70000 bytes go
    // out as 32768, 32768 and 4464; empty data writes nothing.
    const int chunk = 32768;
    for (int offset = 0; offset < data.size(); offset += chunk) {
        const int n = qMin(chunk, data.size() - offset);
        ISC_STATUS_ARRAY status;
        isc_put_segment(status, &m_handle, (unsigned short)n, data.constData() + offset);
        check(status, "Blob::write");
    }
}

// The id stays in m_id after closing, ready for Statement::setBlob(). If closing fails the handle
// is kept, and the destructor cancels the blob.
void Blob::close()
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_close_blob(status, &m_handle);
    check(status, "Blob::close");
    m_handle = 0;
}

// ---- Statement

struct Statement::Private
{
    // Held by reference, so both objects must outlive the statement, whose destructor still calls
    // the engine.
    Database &database;
    Transaction &transaction;
    isc_stmt_handle handle = 0;
    SqldaPtr in, out;
    // These own the memory that sqldata and sqlind in the descriptors point into. Whoever
    // reallocates an element must set its sqldata again.
    std::vector<std::vector<char>> inData, outData;
    std::vector<short> inNull, outNull;
    int type = 0;
    // Set by execute() for selects only; fetch() asks the engine for rows only while it is true.
    bool cursorOpen = false;
    bool singletonRow = false; // EXECUTE PROCEDURE with outputs: one row, already read

    Private(Database &db, Transaction &tr) : database(db), transaction(tr) {}

    // Drops the statement together with its cursor and buffers. The status is ignored because the
    // destructor also comes through here.
    void release()
    {
        if (handle) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &handle, DSQL_drop);
            handle = 0;
        }
        in.reset();
        out.reset();
        inData.clear();
        outData.clear();
        cursorOpen = false;
        singletonRow = false;
    }

    // Closes the cursor but keeps the statement prepared and its parameters bound, so it can be
    // executed again. A singleton row not yet fetched is forgotten.
    void closeCursor()
    {
        if (cursorOpen) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &handle, DSQL_close);
            cursorOpen = false;
        }
        singletonRow = false;
    }

    void requireReady(const char *context) const
    {
        if (!database.isConnected() || !transaction.isStarted())
            throw Exception(QString::fromLatin1(context)
                            + QStringLiteral(": the database or transaction is not ready"));
    }

    // Parameters count from 1, so number 1 is sqlvar[0]. Before a prepare() there is no
    // descriptor, and every number is refused.
    XSQLVAR &param(int number)
    {
        if (!handle || !in || number < 1 || number > in->sqld)
            throw Exception(QStringLiteral("Statement: no parameter %1").arg(number));
        return in->sqlvar[number - 1];
    }

    // Compares without regard to case and returns -1 when nothing matches. All aliases are tried
    // before any underlying name: in "select A as B, B as C", the name "B" finds column 0.
    int columnIndex(const QString &name) const
    {
        if (!out)
            return -1;
        const QByteArray wanted = name.toUtf8().toUpper();
        for (int i = 0; i < out->sqld; ++i) {
            const XSQLVAR &v = out->sqlvar[i];
            if (QByteArray(v.aliasname, v.aliasname_length).toUpper() == wanted)
                return i;
        }
        for (int i = 0; i < out->sqld; ++i) {
            const XSQLVAR &v = out->sqlvar[i];
            if (QByteArray(v.sqlname, v.sqlname_length).toUpper() == wanted)
                return i;
        }
        return -1;
    }

    qint64 integerValue(const QString &name) const
    {
        const int i = columnIndex(name);
        if (i < 0)
            throw Exception(QStringLiteral("Statement: no column %1").arg(name));
        const XSQLVAR &v = out->sqlvar[i];
        // The low bit of sqltype says that the value can be NULL, and a negative indicator says
        // that it is. NULL reads as 0, so callers can't tell the two apart here.
        if ((v.sqltype & 1) && v.sqlind && *v.sqlind < 0)
            return 0;
        qint64 value = 0;
        switch (v.sqltype & ~1) {
        case SQL_SHORT: value = *reinterpret_cast<const short *>(v.sqldata); break;
        case SQL_LONG: value = *reinterpret_cast<const ISC_LONG *>(v.sqldata); break;
        case SQL_INT64: value = *reinterpret_cast<const ISC_INT64 *>(v.sqldata); break;
        case SQL_BOOLEAN: value = *reinterpret_cast<const unsigned char *>(v.sqldata) ? 1 : 0; break;
        default:
            throw Exception(QStringLiteral("Statement: column %1 is not an integer").arg(name));
        }
        // A negative scale counts decimal digits. 12.34 with scale -2 is stored as 1234 and
        // becomes 123, then 12; the fraction is cut off, not rounded.
        for (int s = v.sqlscale; s < 0; ++s)
            value /= 10;
        return value;
    }
};

Statement::Statement(Database &database, Transaction &transaction)
    : d(std::make_unique<Private>(database, transaction))
{
}

Statement::~Statement()
{
    d->release();
}

// Runs the text without preparing it, so it takes no parameters and gives no rows. A prepared
// statement survives, but its open cursor is closed.
void Statement::executeImmediate(const QString &sql)
{
    d->requireReady("Statement::executeImmediate");
    d->closeCursor();
    const QByteArray text = sql.toUtf8();
    ISC_STATUS_ARRAY status;
    isc_dsql_execute_immediate(status, d->database.handle(), d->transaction.handle(), 0,
                               text.constData(), SQL_DIALECT_V6, nullptr);
    check(status, "Statement::executeImmediate");
}

// For SQL without parameters: prepare() sets them all to NULL, and there is no chance to bind
// values before execute().
void Statement::execute(const QString &sql)
{
    prepare(sql);
    execute();
}

// Replaces any earlier statement, so its cursor, bound values and columns are gone even if the new
// text is refused. Columns are described first, then parameters, and the statement type that
// steers execute() comes last.
void Statement::prepare(const QString &sql)
{
    d->requireReady("Statement::prepare");
    d->release();
    ISC_STATUS_ARRAY status;
    isc_dsql_allocate_statement(status, d->database.handle(), &d->handle);
    check(status, "Statement::prepare");

    // One slot is a first guess. For a select of five columns the engine sets sqld to 5 while sqln
    // is 1, and the descriptor is then allocated again with five slots and described anew.
    d->out.reset(allocSqlda(1));
    const QByteArray text = sql.toUtf8();
    isc_dsql_prepare(status, d->transaction.handle(), &d->handle, 0, text.constData(), SQL_DIALECT_V6,
                     d->out.get());
    // The message and codes are taken first, then the statement is dropped, so that a later
    // execute() reports that nothing is prepared instead of running a refused statement.
    if (status[0] == 1 && status[1] != 0) {
        const QString message = QStringLiteral("Statement::prepare\n") + statusText(status);
        const long code = long(status[1]);
        const int sqlCode = int(isc_sqlcode(status));
        d->release();
        throw SqlException(message, code, sqlCode);
    }
    if (d->out->sqld > d->out->sqln) {
        const int n = d->out->sqld;
        d->out.reset(allocSqlda(n));
        isc_dsql_describe(status, &d->handle, SQL_DIALECT_V6, d->out.get());
        check(status, "Statement::prepare");
    }
    const int outCount = d->out->sqld;
    d->outData.assign(size_t(outCount), {});
    d->outNull.assign(size_t(outCount), 0);
    for (int i = 0; i < outCount; ++i) {
        XSQLVAR &v = d->out->sqlvar[i];
        int size = v.sqllen;
        // For VARCHAR, sqllen leaves out the two-byte length that precedes the text: a length of
        // 20 needs 22 bytes. The minimum of 8 below covers the widest integers.
        if ((v.sqltype & ~1) == SQL_VARYING)
            size += 2;
        d->outData[size_t(i)].assign(size_t(qMax(size, 8)), 0);
        v.sqldata = d->outData[size_t(i)].data();
        v.sqlind = &d->outNull[size_t(i)];
    }

    // Parameters follow the same pattern as the columns: one slot first, then the real number if
    // it is larger.
    d->in.reset(allocSqlda(1));
    isc_dsql_describe_bind(status, &d->handle, SQL_DIALECT_V6, d->in.get());
    check(status, "Statement::prepare");
    if (d->in->sqld > d->in->sqln) {
        const int n = d->in->sqld;
        d->in.reset(allocSqlda(n));
        isc_dsql_describe_bind(status, &d->handle, SQL_DIALECT_V6, d->in.get());
        check(status, "Statement::prepare");
    }
    const int inCount = d->in->sqld;
    d->inData.assign(size_t(inCount), {});
    d->inNull.assign(size_t(inCount), -1); // NULL until set
    for (int i = 0; i < inCount; ++i) {
        XSQLVAR &v = d->in->sqlvar[i];
        // Marks the parameter as nullable, so that the engine looks at the indicator even where it
        // described the value as never NULL.
        v.sqltype |= 1;
        v.sqlind = &d->inNull[size_t(i)];
        // The two extra bytes hold the length prefix of a VARCHAR: sqllen 20 gives 22 bytes,
        // sqllen 4 gives 10.
        d->inData[size_t(i)].assign(size_t(qMax(int(v.sqllen), 8) + 2), 0);
        v.sqldata = d->inData[size_t(i)].data();
    }

    // The answer is the item code, a two-byte length and the value, lowest byte first. After the
    // code, 4 0 1 0 0 0 means length 4 and type 1. isc_vax_integer reads this order on any
    // processor.
    static const char items[] = {isc_info_sql_stmt_type};
    char buffer[16] = {};
    isc_dsql_sql_info(status, &d->handle, sizeof items, items, sizeof buffer, buffer);
    check(status, "Statement::prepare");
    if (buffer[0] == isc_info_sql_stmt_type) {
        const short len = short(isc_vax_integer(buffer + 1, 2));
        d->type = int(isc_vax_integer(buffer + 3, len));
    }
}

// Bound values stay in place between executions, so a caller need set only those that change. The
// previous cursor is closed first, since the same handle is used again.
void Statement::execute()
{
    if (!d->handle)
        throw Exception(QStringLiteral("Statement::execute: no statement prepared"));
    d->requireReady("Statement::execute");
    d->closeCursor();
    ISC_STATUS_ARRAY status;
    XSQLDA *in = d->in && d->in->sqld > 0 ? d->in.get() : nullptr;
    // Such a statement opens no cursor: its single row arrives in the output buffers during this
    // call. The flag lets fetch() hand it out once, so callers read it as they would a select.
    if (d->type == isc_info_sql_stmt_exec_procedure && d->out && d->out->sqld > 0) {
        isc_dsql_execute2(status, d->transaction.handle(), &d->handle, SQL_DIALECT_V6, in, d->out.get());
        check(status, "Statement::execute");
        d->singletonRow = true;
        return;
    }
    isc_dsql_execute(status, d->transaction.handle(), &d->handle, SQL_DIALECT_V6, in);
    check(status, "Statement::execute");
    d->cursorOpen = d->type == isc_info_sql_stmt_select || d->type == isc_info_sql_stmt_select_for_upd;
}

// Moves to the next row and returns false at the end. For a singleton row the first call returns
// true without asking the engine, and the second returns false.
bool Statement::fetch()
{
    if (d->singletonRow) {
        d->singletonRow = false;
        return true;
    }
    if (!d->cursorOpen)
        return false;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS rc = isc_dsql_fetch(status, &d->handle, SQL_DIALECT_V6, d->out.get());
    // 100 is the client's code for no more rows, not an error, so it is tested before check().
    // Closing the cursor makes further calls return false without reaching the engine.
    if (rc == 100) {
        d->closeCursor();
        return false;
    }
    check(status, "Statement::fetch");
    return true;
}

// Only the blob's id is bound, not its contents. The type test reads the current descriptor, which
// setString() and setInteger() overwrite until the next prepare().
void Statement::setBlob(int number, const Blob &blob)
{
    XSQLVAR &v = d->param(number);
    if ((v.sqltype & ~1) != SQL_BLOB)
        throw Exception(QStringLiteral("Statement: parameter %1 is not a blob").arg(number));
    std::memcpy(v.sqldata, blob.id(), sizeof(ISC_QUAD));
    *v.sqlind = 0;
}

// Describes the parameter anew as text of exactly this length and leaves the conversion to the
// column's type to the engine. The limit counts UTF-8 bytes and keeps the length within sqllen, a
// short.
void Statement::setString(int number, const QString &value)
{
    XSQLVAR &v = d->param(number);
    const QByteArray bytes = value.toUtf8();
    if (bytes.size() > 32765)
        throw Exception(QStringLiteral("Statement: text of parameter %1 too long").arg(number));
    auto &data = d->inData[size_t(number - 1)];
    data.assign(size_t(bytes.size()) + 2, 0);
    std::memcpy(data.data(), bytes.constData(), size_t(bytes.size()));
    v.sqltype = SQL_TEXT | 1;
    v.sqlsubtype = 0;
    v.sqlscale = 0;
    v.sqllen = short(bytes.size());
    // assign() may have moved the memory, so the pointer must be set again.
    v.sqldata = data.data();
    *v.sqlind = 0;
}

// Binds a 32-bit integer whatever type was described. The scale is reset to 0, so 12 sent to a
// column with two decimals means 12.00; with the old scale of -2 it would mean 0.12.
void Statement::setInteger(int number, int value)
{
    XSQLVAR &v = d->param(number);
    auto &data = d->inData[size_t(number - 1)];
    data.assign(8, 0);
    const ISC_LONG n = value;
    std::memcpy(data.data(), &n, sizeof n);
    v.sqltype = SQL_LONG | 1;
    v.sqlsubtype = 0;
    v.sqlscale = 0;
    v.sqllen = short(sizeof n);
    v.sqldata = data.data();
    *v.sqlind = 0;
}

// Changes only the indicator; the buffer and type stay, and the next setter makes the parameter
// non-NULL again.
void Statement::setNull(int number)
{
    XSQLVAR &v = d->param(number);
    *v.sqlind = -1;
}

int Statement::columns() const
{
    return d->out ? d->out->sqld : 0;
}

// Columns count from 0, unlike parameters. The alias is preferred, as in columnIndex().
QString Statement::columnName(int index) const
{
    if (!d->out || index < 0 || index >= d->out->sqld)
        throw Exception(QStringLiteral("Statement: no column %1").arg(index));
    const XSQLVAR &v = d->out->sqlvar[index];
    if (v.aliasname_length > 0)
        return QString::fromUtf8(v.aliasname, v.aliasname_length);
    return QString::fromUtf8(v.sqlname, v.sqlname_length);
}

bool Statement::hasColumn(const QString &name) const
{
    return d->columnIndex(name) >= 0;
}

// Follows integerValue(): NULL gives 0, decimals are cut off, and a missing or non-integer column
// throws.
qint16 Statement::getInt16(const QString &name) const
{
    return qint16(d->integerValue(name));
}

qint32 Statement::getInt32(const QString &name) const
{
    return qint32(d->integerValue(name));
}

// ---- Cursor

struct Cursor::Private
{
    // Borrowed: the cursor never closes or drops it, so its owner must keep the statement alive
    // while rows are read.
    isc_stmt_handle handle = 0;
    SqldaPtr out;
    std::vector<Cursor::Kind> kinds;
    std::vector<char> buffer;
    std::vector<short> nulls;

    const XSQLVAR &var(int index) const { return out->sqlvar[index]; }
};

// Expects a statement already prepared. It asks the engine for the columns and lays out one buffer
// for a whole row, which each fetch() fills again.
Cursor::Cursor(unsigned int statementHandle) : d(std::make_unique<Private>())
{
    d->handle = statementHandle;
    ISC_STATUS_ARRAY status;
    d->out.reset(allocSqlda(1));
    isc_dsql_describe(status, &d->handle, SQL_DIALECT_V6, d->out.get());
    check(status, "Cursor: describe");
    if (d->out->sqld > d->out->sqln) {
        const int n = d->out->sqld;
        d->out.reset(allocSqlda(n));
        isc_dsql_describe(status, &d->handle, SQL_DIALECT_V6, d->out.get());
        check(status, "Cursor: describe");
    }
    const int n = d->out->sqld;
    // A type that no case below recognises stays Unsupported. The constructor still succeeds, so
    // columns() and kind() can be asked; fetch() is what refuses.
    d->kinds.assign(size_t(n), Unsupported);
    d->nulls.assign(size_t(n), 0);
    // each value at an offset aligned for its type, in one buffer
    std::vector<size_t> offsets(static_cast<size_t>(n));
    size_t size = 0;
    for (int i = 0; i < n; ++i) {
        XSQLVAR &v = d->out->sqlvar[i];
        size_t bytes = size_t(v.sqllen);
        switch (v.sqltype & ~1) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // Scaled columns hold an integer with implied decimals: real() applies the scale,
            // integer() returns the stored number.
            d->kinds[size_t(i)] = v.sqlscale < 0 ? Scaled : Integer;
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
            d->kinds[size_t(i)] = Real;
            break;
        case SQL_VARYING:
            bytes += sizeof(short);
            d->kinds[size_t(i)] = Text;
            break;
        case SQL_TEXT:
            d->kinds[size_t(i)] = Text;
            break;
        case SQL_TYPE_DATE:
            d->kinds[size_t(i)] = Date;
            break;
        case SQL_TIMESTAMP:
            d->kinds[size_t(i)] = Timestamp;
            break;
        default:
            break;
        }
        // Rounds up to the next multiple of 8. After a 13-byte text at offset 0, the next value
        // starts at (13 + 7) with the low three bits cleared, which is 16.
        size = (size + 7) & ~size_t(7);
        offsets[size_t(i)] = size;
        size += std::max<size_t>(bytes, 8);
    }
    d->buffer.assign(size, 0);
    // Pointers are set only now that the buffer has its final size; growing it later would leave
    // them dangling.
    for (int i = 0; i < n; ++i) {
        XSQLVAR &v = d->out->sqlvar[i];
        v.sqldata = d->buffer.data() + offsets[size_t(i)];
        v.sqlind = &d->nulls[size_t(i)];
    }
}

Cursor::~Cursor() = default;

int Cursor::columns() const
{
    return d->out->sqld;
}

Cursor::Kind Cursor::kind(int index) const
{
    // at() throws std::out_of_range for an index that is no column.
    return d->kinds.at(size_t(index));
}

// Overwrites the previous row, including what pointers from text() refer to. Returns false after
// the last row.
bool Cursor::fetch()
{
    for (Kind k : d->kinds)
        if (k == Unsupported)
            throw Exception(QStringLiteral("Cursor: a column of an unsupported type"));
    ISC_STATUS_ARRAY status;
    const ISC_STATUS rc = isc_dsql_fetch(status, &d->handle, SQL_DIALECT_V6, d->out.get());
    if (rc == 100)
        return false;
    // the engine's own words: the message reaches whoever sent the select
    checkEngine(status);
    return true;
}

// The value readers don't look at the indicator, so ask this first: for a NULL they return
// whatever the buffer holds.
bool Cursor::isNull(int index) const
{
    const XSQLVAR &v = d->var(index);
    return (v.sqltype & 1) && *v.sqlind < 0;
}

// Returns the stored number without its scale: 12.34 in a column of scale -2 gives 1234.
qint64 Cursor::integer(int index) const
{
    const XSQLVAR &v = d->var(index);
    switch (v.sqltype & ~1) {
    case SQL_SHORT: {
        ISC_SHORT n;
        std::memcpy(&n, v.sqldata, sizeof n);
        return n;
    }
    case SQL_LONG: {
        ISC_LONG n;
        std::memcpy(&n, v.sqldata, sizeof n);
        return n;
    }
    case SQL_INT64: {
        ISC_INT64 n;
        std::memcpy(&n, v.sqldata, sizeof n);
        return n;
    }
    default:
        throw Exception(QStringLiteral("Cursor: column %1 is not a number").arg(index));
    }
}

double Cursor::real(int index) const
{
    const XSQLVAR &v = d->var(index);
    switch (v.sqltype & ~1) {
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, v.sqldata, sizeof f);
        return double(f);
    }
    case SQL_DOUBLE: {
        double f;
        std::memcpy(&f, v.sqldata, sizeof f);
        return f;
    }
    default:
        // For scale -2, 1234 is multiplied by 0.01 to give 12.34. integer() throws if the column
        // is not a number at all.
        return double(integer(index)) * std::pow(10.0, v.sqlscale);
    }
}

// Returns a pointer into the row buffer with no terminating zero, so size must be used; it holds
// until the next fetch(). A CHAR column gives its full length, with the padding blanks.
const char *Cursor::text(int index, int &size) const
{
    const XSQLVAR &v = d->var(index);
    if ((v.sqltype & ~1) == SQL_VARYING) {
        // A VARCHAR value starts with its actual length in two bytes, and the text follows.
        short n;
        std::memcpy(&n, v.sqldata, sizeof n);
        size = n;
        return v.sqldata + sizeof(short);
    }
    if ((v.sqltype & ~1) != SQL_TEXT)
        throw Exception(QStringLiteral("Cursor: column %1 is not text").arg(index));
    size = v.sqllen;
    return v.sqldata;
}

int Cursor::days(int index) const
{
    const XSQLVAR &v = d->var(index);
    if ((v.sqltype & ~1) != SQL_TYPE_DATE && (v.sqltype & ~1) != SQL_TIMESTAMP)
        throw Exception(QStringLiteral("Cursor: column %1 is not a date").arg(index));
    // Counts days from 17 November 1858. A timestamp begins with its date part, so the same read
    // serves both types.
    ISC_DATE n;
    std::memcpy(&n, v.sqldata, sizeof n);
    return int(n);
}

int Cursor::msecsOfDay(int index) const
{
    const XSQLVAR &v = d->var(index);
    if ((v.sqltype & ~1) != SQL_TIMESTAMP)
        throw Exception(QStringLiteral("Cursor: column %1 is not a timestamp").arg(index));
    ISC_TIMESTAMP t;
    std::memcpy(&t, v.sqldata, sizeof t);
    // The engine counts ten-thousandths of a second: 12:00:00.5 is 432005000, which gives 43200500
    // ms.
    return int(t.timestamp_time / 10);
}

// ---- ReadChannel

namespace {
// Day 0 of the engine's calendar; 18 November 1858 is therefore bound as 1.
const QDate kBaseDate(1858, 11, 17);

// A value's storage for a parameter of the engine's type; false for a type
// the channel does not bind.
bool parameterBytes(const XSQLVAR &v, size_t &bytes)
{
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
        bytes = size_t(v.sqllen) + sizeof(short);
        return true;
    case SQL_TEXT:
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        bytes = size_t(v.sqllen);
        return true;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        bytes = sizeof(ISC_DATE);
        return true;
    case SQL_TIMESTAMP:
        bytes = sizeof(ISC_TIMESTAMP);
        return true;
    default:
        return false;
    }
}

// Writes as many bytes as T has, so callers must cast to the width of the parameter's type.
// Copying avoids writing through a pointer of another type.
template <typename T>
void store(XSQLVAR &v, T value)
{
    std::memcpy(v.sqldata, &value, sizeof value);
}

// As Qt's driver converts a bound value for the parameter's type.
void bindValue(XSQLVAR &v, const QVariant &value)
{
    // a scaled number rounded to its digits
    const double scaled = v.sqlscale < 0 ? std::floor(0.5 + value.toDouble() * std::pow(10.0, -v.sqlscale)) : 0.0;
    // With scale -2, 12.34 becomes floor(0.5 + 1234) = 1234. Halves go upward, so -0.125 becomes
    // -12.
    switch (v.sqltype & ~1) {
    case SQL_INT64:
        store(v, v.sqlscale < 0 ? qint64(scaled) : qint64(value.toLongLong()));
        break;
    case SQL_LONG:
        // Each slot has at least 8 bytes, so the 64-bit store of the other branch also fits.
        if (v.sqllen == 4)
            store(v, v.sqlscale < 0 ? qint32(scaled) : qint32(value.toInt()));
        else
            store(v, qint64(value.toLongLong()));
        break;
    case SQL_SHORT:
        store(v, v.sqlscale < 0 ? short(scaled) : short(value.toInt()));
        break;
    case SQL_FLOAT:
        store(v, float(value.toDouble()));
        break;
    case SQL_DOUBLE:
        store(v, value.toDouble());
        break;
    case SQL_TYPE_DATE:
        store(v, ISC_DATE(kBaseDate.daysTo(value.toDate())));
        break;
    case SQL_TYPE_TIME:
        // Milliseconds since midnight times ten give the engine's unit: one second past midnight
        // is 10000.
        store(v, ISC_TIME(QTime(0, 0).msecsTo(value.toTime()) * 10));
        break;
    case SQL_TIMESTAMP: {
        const QDateTime t = value.toDateTime();
        ISC_TIMESTAMP ts;
        ts.timestamp_date = ISC_DATE(kBaseDate.daysTo(t.date()));
        ts.timestamp_time = ISC_TIME(QTime(0, 0).msecsTo(t.time()) * 10);
        store(v, ts);
        break;
    }
    case SQL_VARYING: {
        // cut at the parameter's length, as the driver does
        const QByteArray text = value.toString().toUtf8();
        // With sqllen 4, "abcdef" is stored as length 4 and "abcd". The cut keeps the copy inside
        // the slot.
        const short n = short(std::min<int>(text.size(), v.sqllen));
        std::memcpy(v.sqldata, &n, sizeof n);
        std::memcpy(v.sqldata + sizeof(short), text.constData(), size_t(n));
        break;
    }
    case SQL_TEXT: {
        const QByteArray text = value.toString().toUtf8();
        const int n = std::min<int>(text.size(), v.sqllen);
        std::memcpy(v.sqldata, text.constData(), size_t(n));
        // CHAR is padded with blanks to its full length. This also wipes what a longer value left
        // in the reused buffer.
        std::memset(v.sqldata + n, ' ', size_t(v.sqllen - n));
        break;
    }
    // Not reached from run(), which returns 0 for a statement with such a parameter before binding
    // anything.
    default:
        break;
    }
}
} // namespace

struct ReadChannel::Private
{
    // One cached statement with its parameter buffers, which are reused at each run.
    struct Entry
    {
        isc_stmt_handle handle = 0;
        SqldaPtr in;
        std::vector<char> buffer;
        std::vector<short> nulls;
        // False when a parameter has a type that the channel does not bind; no buffers exist then.
        bool fits = true;
        // True from a successful execute until finish() closes the cursor.
        bool open = false;
        quint64 used = 0;
    };

    // Borrowed: the channel never detaches it.
    isc_db_handle attachment = 0;
    isc_tr_handle transaction = 0;
    int maxStatements = 64;
    quint64 uses = 0;
    int runs = 0;
    // Keyed by the exact SQL text, so two texts that differ in a blank are two statements.
    QHash<QString, std::shared_ptr<Entry>> entries;

    void begin()
    {
        ISC_STATUS_ARRAY status;
        // a snapshot of its own, as a request's transaction through the driver
        static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
        // a cancel that came as the last statement ended is raised at the
        // attachment's next call: a start refused for it is made again
        for (int attempt = 0; attempt < 2; ++attempt) {
            isc_start_transaction(status, &transaction, 1, &attachment, short(sizeof tpb), tpb);
            if (status[0] != 1 || status[1] == 0)
                break;
            // A failed start must leave 0, because running() and finish() take any other value for
            // an open transaction.
            transaction = 0;
            if (status[1] != isc_cancelled)
                break;
        }
        checkEngine(status);
    }

    void free(Entry &e)
    {
        if (e.handle) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &e.handle, DSQL_drop);
            e.handle = 0;
        }
    }

    // Prepares a text and caches it; a transaction must already be running. Callers look in the
    // cache first.
    std::shared_ptr<Entry> prepare(const QString &sql)
    {
        // When full, the entry with the smallest use number, the one unused for longest, makes
        // room. With a limit of 64, the 65th text pushes one out.
        if (entries.size() >= maxStatements) {
            auto oldest = entries.begin();
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it.value()->used < oldest.value()->used)
                    oldest = it;
            free(*oldest.value());
            entries.erase(oldest);
        }
        auto e = std::make_shared<Entry>();
        ISC_STATUS_ARRAY status;
        isc_dsql_allocate_statement(status, &attachment, &e->handle);
        checkEngine(status);
        try {
            const QByteArray text = sql.toUtf8();
            // No output descriptor is passed, since a Cursor describes the columns itself.
            isc_dsql_prepare(status, &transaction, &e->handle, 0, text.constData(), SQL_DIALECT_V6, nullptr);
            checkEngine(status);
            e->in.reset(allocSqlda(1));
            isc_dsql_describe_bind(status, &e->handle, SQL_DIALECT_V6, e->in.get());
            checkEngine(status);
            if (e->in->sqld > e->in->sqln) {
                e->in.reset(allocSqlda(e->in->sqld));
                isc_dsql_describe_bind(status, &e->handle, SQL_DIALECT_V6, e->in.get());
                checkEngine(status);
            }
        } catch (const SqlException &) {
            // The entry is not in the cache yet, so nothing else would drop its handle.
            free(*e);
            throw;
        }
        const int n = e->in->sqld;
        std::vector<size_t> offsets(static_cast<size_t>(n));
        size_t size = 0;
        for (int i = 0; i < n && e->fits; ++i) {
            size_t bytes = 0;
            e->fits = parameterBytes(e->in->sqlvar[i], bytes);
            size = (size + 7) & ~size_t(7);
            offsets[size_t(i)] = size;
            size += std::max<size_t>(bytes, 8);
        }
        if (e->fits) {
            e->buffer.assign(size, 0);
            e->nulls.assign(size_t(n), 0);
            for (int i = 0; i < n; ++i) {
                XSQLVAR &v = e->in->sqlvar[i];
                v.sqltype = short(v.sqltype | 1);
                v.sqldata = e->buffer.data() + offsets[size_t(i)];
                v.sqlind = &e->nulls[size_t(i)];
            }
        }
        // An entry that does not fit is cached too, so asking for it again gets its 0 without
        // another prepare.
        entries.insert(sql, e);
        return e;
    }
};

ReadChannel::ReadChannel(unsigned int attachmentHandle, int maxStatements) : d(std::make_unique<Private>())
{
    d->attachment = attachmentHandle;
    // At least one: with a limit of 0, prepare() would look for the oldest entry of an empty
    // cache.
    d->maxStatements = std::max(1, maxStatements);
}

ReadChannel::~ReadChannel()
{
    close();
}

// Executes a statement in a new read-only transaction and returns its handle, with the rows still
// to be fetched. The handle stays the channel's and must not be dropped by the caller. Returns 0,
// with the transaction ended, when the values don't match the parameters in number or a type can't
// be bound; engine errors throw.
unsigned int ReadChannel::run(const QString &sql, const QVector<QVariant> &values)
{
    // Ends the previous run: its cursor is closed, so rows not yet fetched are lost.
    if (d->transaction)
        finish();
    ++d->runs;
    d->begin();
    ISC_STATUS_ARRAY status;
    try {
        auto found = d->entries.constFind(sql);
        std::shared_ptr<Private::Entry> e = found != d->entries.constEnd() ? found.value() : d->prepare(sql);
        // A growing counter, not a clock, so the order of use has no ties.
        e->used = ++d->uses;
        if (!e->fits || values.size() != e->in->sqld) {
            finish();
            return 0;
        }
        for (int i = 0; i < values.size(); ++i) {
            XSQLVAR &v = e->in->sqlvar[i];
            if (values[i].isNull()) {
                *v.sqlind = -1;
                continue;
            }
            *v.sqlind = 0;
            bindValue(v, values[i]);
        }
        isc_dsql_execute(status, &d->transaction, &e->handle, SQL_DIALECT_V6,
                         e->in->sqld > 0 ? e->in.get() : nullptr);
        checkEngine(status);
        e->open = true;
        return e->handle;
    } catch (const SqlException &e) {
        ended(e);
        throw;
    }
}

// Fills the cache ahead of a run(). The transaction is there only because preparing needs one, and
// runs() does not count it. A text already cached leaves a current run undisturbed.
void ReadChannel::prepare(const QString &sql)
{
    if (d->entries.contains(sql))
        return;
    if (d->transaction)
        finish();
    d->begin();
    try {
        d->prepare(sql)->used = ++d->uses;
        finish();
    } catch (const SqlException &e) {
        ended(e);
        throw;
    }
}

// Called while an exception is being handled and before it is thrown on; finish() and abandon()
// ignore engine errors, so the first error is the one that reaches the caller.
void ReadChannel::ended(const SqlException &e)
{
    // an attachment that is gone is not asked to end anything
    if (e.sqlCode() == -902)
        abandon();
    else
        finish();
}

int ReadChannel::runs() const
{
    return d->runs;
}

bool ReadChannel::running() const
{
    return d->transaction != 0;
}

// Closes open cursors and commits, keeping the statements prepared for the next run. With nothing
// running it does nothing.
void ReadChannel::finish()
{
    ISC_STATUS_ARRAY status;
    for (const std::shared_ptr<Private::Entry> &e : qAsConst(d->entries)) {
        if (e->open) {
            // sent with the commit (the client defers it)
            isc_dsql_free_statement(status, &e->handle, DSQL_close);
            e->open = false;
        }
    }
    if (d->transaction) {
        isc_commit_transaction(status, &d->transaction);
        if (status[0] == 1 && status[1] != 0) {
            // A failed commit leaves the transaction open, so it is rolled back, unless -902 says
            // that the connection is lost. The handle is then cleared in either case, so that
            // running() is false.
            if (isc_sqlcode(status) != -902)
                isc_rollback_transaction(status, &d->transaction);
            d->transaction = 0;
        }
    }
}

// Forgets the handles without calling the engine, so it also works on a lost attachment.
void ReadChannel::abandon()
{
    // the attachment's end frees them
    d->transaction = 0;
    for (const std::shared_ptr<Private::Entry> &e : qAsConst(d->entries))
        e->handle = 0;
    d->entries.clear();
}

// Ends the transaction while the attachment can still be asked, then forgets the statements. The
// channel stays usable: a later run() prepares anew.
void ReadChannel::close()
{
    finish();
    abandon();
}

bool ReadChannel::isReadOnlyRefusal(const SqlException &e)
{
    return e.engineCode() == isc_read_only_trans;
}

bool ReadChannel::isCancelled(const SqlException &e)
{
    return e.engineCode() == isc_cancelled;
}

// Runs one statement in its own transaction and commits it, or rolls back and throws.
void executeAlone(unsigned int attachmentHandle, const QString &sql)
{
    isc_db_handle attachment = attachmentHandle;
    isc_tr_handle transaction = 0;
    // a lock wait of 10 s, its value as the engine reads integers
    static char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait,
                         isc_tpb_lock_timeout, 4, 10, 0, 0, 0};
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &transaction, 1, &attachment, short(sizeof tpb), tpb);
    if (status[0] == 1 && status[1] != 0)
        transaction = 0;
    checkEngine(status);
    const QByteArray text = sql.toUtf8();
    isc_dsql_execute_immediate(status, &attachment, &transaction, 0, text.constData(), SQL_DIALECT_V6, nullptr);
    // The commit writes into the same status, so the test below catches a failed statement and a
    // failed commit alike.
    if (status[0] != 1 || status[1] == 0)
        isc_commit_transaction(status, &transaction);
    if (status[0] == 1 && status[1] != 0) {
        // a failed commit leaves the transaction open
        if (transaction) {
            // A separate vector keeps the first error intact for the throw below.
            ISC_STATUS_ARRAY ignored;
            isc_rollback_transaction(ignored, &transaction);
        }
        checkEngine(status);
    }
}

// True when the work failed because of another transaction's locks or changes. Only the leading
// engine code is compared, not the further codes in the vector.
bool isConflict(const SqlException &e)
{
    switch (e.engineCode()) {
    case isc_deadlock:
    case isc_update_conflict:
    case isc_lock_conflict:
    case isc_lock_timeout:
        return true;
    default:
        return false;
    }
}

// Uses up a cancel still pending on the attachment, so that it does not hit the next real
// statement. The status is dropped on purpose, as the cancel arrives in it.
void takeCancel(unsigned int attachmentHandle)
{
    if (attachmentHandle == 0)
        return;
    // any call raises it; asking for the attachment's number changes nothing
    isc_db_handle attachment = attachmentHandle;
    ISC_STATUS_ARRAY status;
    static const char items[] = {isc_info_attachment_id, isc_info_end};
    char answer[32];
    isc_database_info(status, &attachment, short(sizeof items), items, short(sizeof answer), answer);
}

// fb_shutdown returns 0 on success. It acts on the whole process, so it belongs after the last use
// of the client.
bool shutdownEngine(unsigned int timeoutMsecs)
{
    return fb_shutdown(timeoutMsecs, fb_shutrsn_signal) == 0;
}

} // namespace fb
