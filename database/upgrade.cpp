/*
 * Brings a Firebird database to a requested schema or content version by running XML task lists
 * from resource folders. A public call stores the version numbers, and run() closes the Qt
 * connection so that guardedWork() can open one through the client library; the loops below it
 * then handle one versioned folder at a time. Errors travel upwards as text, with empty meaning
 * success, and exceptions from the library are turned into such text in guardedWork(). The tasks
 * share one statement and one transaction, along with the text and line of the current script
 * statement, which serve to locate a failure.
 */
#include "database/upgrade.h"

#include "core/utilities.h"
#include "core/versions.h"
#include "database/dbconnections.h"
#include "platform/firebird/fbclient.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <exception>
#include <typeinfo>

// Shared by all instances and null until setDefaultIntervalLookup() is called;
// runIntervalMigration() refuses to work without it.
TDBUpgrade::IntervalForSize TDBUpgrade::s_intervalForSize = nullptr;

namespace {
// The upgrade occupies the calling thread, so pending events are handled here between pieces of
// work. Other slots can therefore run in the middle of an upgrade.
void processEvents()
{
    QCoreApplication::processEvents();
}

QStringList wordsOf(const QString &statement)
{
    // simplified() turns line breaks and runs of blanks into single spaces, so a statement spread
    // over several lines gives the same word positions as one written on a single line.
    return statement.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString quoted(const QString &name)
{
    // Names go into the checks as literals: keep a stray quote from ending them.
    QString out = name;
    // SQL writes a quote inside a literal as two quotes: O'X becomes O''X.
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

// The position is the size index passed to s_intervalForSize: MIN2 is 0, OCT is 11 and OCT2 is 23.
// Reordering the names would migrate flags to the wrong intervals.
const char *const kIntervalColumns[] = {"MIN2", "MAJ2", "MIN3", "MAJ3", "PERF4", "TRI",
                                        "PERF5", "MIN6", "MAJ6", "MIN7", "MAJ7", "OCT",
                                        "MIN9", "MAJ9", "MIN10", "MAJ10", "PERF11", "TRI2",
                                        "PERF12", "MIN13", "MAJ13", "MIN14", "MAJ14", "OCT2"};
constexpr int kIntervalColumnCount = int(sizeof kIntervalColumns / sizeof kIntervalColumns[0]);
}

TDBUpgrade::TDBUpgrade(QObject *parent) : QObject(parent) {}

TDBUpgrade::~TDBUpgrade()
{
    releaseLibrary();
}

void TDBUpgrade::setDefaultIntervalLookup(IntervalForSize lookup)
{
    // Must be set before a task list with an intervals task is run.
    s_intervalForSize = lookup;
}

void TDBUpgrade::releaseLibrary()
{
    // An open transaction is rolled back by its destructor.
    m_statement.reset();
    // Released in the reverse order of creation: the statement was built on the transaction, and
    // both on the database.
    m_transaction.reset();
    if (m_database) {
        // Called from the destructor and from run(), neither of which may throw, so a failing
        // disconnect is swallowed here.
        try {
            m_database->disconnect();
        } catch (...) {
        }
        m_database.reset();
    }
}

// fromVersion and contentVersion describe the database as it is; toVersion is included in the run.
// A positive contentLimit stops content updates once that number is reached, -1 leaves out the
// content updates of toVersion, and 0 sets no limit.
QString TDBUpgrade::upgradeDatabase(QSqlDatabase &connection, int fromVersion, int toVersion,
                                    int contentVersion, int contentLimit)
{
    m_fromVersion = fromVersion;
    m_toVersion = toVersion;
    m_contentVersion = contentVersion;
    m_contentLimit = contentLimit;
    return run(connection, false);
}

// Runs exactly one content step, without consulting versions.xml. The other numbers are zeroed so
// that nothing from an earlier upgrade on this object remains.
QString TDBUpgrade::applyContentUpdate(QSqlDatabase &connection, int contentVersion)
{
    m_fromVersion = 0;
    m_toVersion = 0;
    m_contentVersion = contentVersion;
    m_contentLimit = 0;
    return run(connection, true);
}

QString TDBUpgrade::run(QSqlDatabase &connection, bool content)
{
    // Copies of a QSqlDatabase refer to the same connection, so closing this one closes the
    // caller's too.
    m_connection = connection;
    m_connection.close();
    QString text = guardedWork(content);
    // The library's connection is given up before the Qt one is reopened, also after a failure, so
    // that the two are not open side by side.
    releaseLibrary();
    // Reopening is attempted whatever the outcome; if it fails, its message goes below the
    // upgrade's own error instead of replacing it.
    if (!m_connection.open()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += tr("Unable to reopen database");
    }
    // The prefix is added to real messages only, because callers read any non-empty text as
    // failure.
    if (!text.isEmpty())
        text.prepend(content ? tr("update_content: ") : tr("DBUpgrade: "));
    return text;
}

QString TDBUpgrade::guardedWork(bool content)
{
    QString text;
    // Stays true unless the try block reaches its end. This separates exceptions, which get a
    // script position below, from errors returned as text, which already name their file.
    bool thrown = true;
    try {
        processEvents();
        QString user = m_connection.userName();
        QString password = m_connection.password();
        // A connection without a user name of its own logs in with the administrator's account.
        if (user.isEmpty()) {
            user = TDatabase::adminUserName();
            password = TDatabase::adminPassword();
        }
        m_database = std::make_unique<fb::Database>(m_connection.hostName(), m_connection.databaseName(),
                                                    user, password, QString(), QStringLiteral("UTF8"));
        m_database->connect();
        m_transaction = std::make_unique<fb::Transaction>(*m_database);
        m_statement = std::make_unique<fb::Statement>(*m_database, *m_transaction);
        text = content ? contentStep(m_contentVersion) : versionLoop();
        // Torn down inside the try block on the normal path, so that a failing disconnect is
        // reported as text; releaseLibrary() would swallow it.
        m_statement.reset();
        m_transaction.reset();
        m_database->disconnect();
        thrown = false;
    } catch (const fb::SqlException &e) {
        text = tr("%1\nEngine Code : %2.").arg(e.message()).arg(e.engineCode());
    } catch (const fb::Exception &e) {
        text = tr("%1\nNot an engine error.").arg(e.message());
    } catch (const std::exception &e) {
        text = tr("%1\nA std::exception '%2' has occured.")
                   .arg(QString::fromLocal8Bit(e.what()), QString::fromLatin1(typeid(e).name()));
    } catch (const char *message) {
        text = tr("An error occurred - message was:\n%1").arg(QString::fromLocal8Bit(message));
    } catch (...) {
        text = tr("An unknown system exception occured.");
    }
    // runScript() sets the line back to 0 when a script completes, so an exception in a later blob
    // or interval task of the list is not blamed on that script.
    if (thrown && m_statementLine > 0) {
        // The engine names the line inside the statement: point at the script line.
        QString scriptLine;
        static const QRegularExpression linePattern(QStringLiteral(" line (\\d+),"));
        QRegularExpressionMatchIterator it = linePattern.globalMatch(text);
        int engineLine = 0;
        while (it.hasNext())
            engineLine = it.next().captured(1).toInt();
        if (engineLine > 1)
            scriptLine = QStringLiteral(":%1").arg(m_statementLine + engineLine - 1);
        text += QLatin1Char('\n')
                + tr("At %2%3 (statement starting on line %1).").arg(m_statementLine).arg(m_scriptPath, scriptLine);
    }
    return text;
}

// Finishes the content updates of the starting version first, then alternates between a schema
// step and the content updates belonging to it. Each step commits by itself, so a failure leaves
// the earlier steps in the database.
QString TDBUpgrade::versionLoop()
{
    const QByteArray versions = readFileBytes(QStringLiteral(":/database/versions.xml"));
    if (versions.isEmpty())
        return tr("versions.xml missing in database upgrade.");
    if (!loadVersionsDocument(versions))
        return tr("versions.xml invalid in database upgrade.");

    QString error;
    // Only versions from 101 on are tied to a range of content versions; below that the content
    // number is not looked at.
    if (m_fromVersion >= 101) {
        if (m_contentVersion <= 0)
            return tr("Content version not specified for database upgrade.");
        int lowest = 0, highest = 0;
        const bool found = readVersionsXmlDbVersion(m_fromVersion, lowest, highest);
        // A highest value of 0 means no upper bound in this check. With a range of 5 to 9, content
        // 7 is accepted while 4 and 10 are rejected.
        if (!found || m_contentVersion < lowest || (highest != 0 && m_contentVersion > highest))
            return tr("Content version %1 specified for database upgrade does not match the range of %2 to "
                      "%3 for database version %4.")
                .arg(m_contentVersion)
                .arg(found ? lowest : 0)
                .arg(found ? highest : 0)
                .arg(m_fromVersion);
        // A highest value of 0 also means there are no content updates to run. A limit of -1
        // suppresses them only when the starting version is the target as well.
        if (highest > 0 && !(m_fromVersion == m_toVersion && m_contentLimit == -1))
            error = contentLoop(highest);
    }

    for (int v = m_fromVersion + 1; v <= m_toVersion && error.isEmpty(); ++v) {
        // These numbers have no schema step. Going from 48 to 101 runs 50 to 73, then 100 and 101.
        if ((v >= 1 && v <= 49) || (v >= 74 && v <= 99))
            continue;
        error = schemaStep(v);
        if (v >= 101) {
            int lowest = 0, highest = 0;
            if (!readVersionsXmlDbVersion(v, lowest, highest))
                return tr("Unable to get content version for upgrade version %1.").arg(v);
            if (highest > 0 && !(v == m_toVersion && m_contentLimit == -1)) {
                // The new schema version starts from its lowest content number. contentLoop()
                // increments before it runs a step, so the first update considered is lowest + 1.
                m_contentVersion = lowest;
                if (error.isEmpty())
                    error = contentLoop(highest);
            }
        }
    }
    return error;
}

// Runs the updates after m_contentVersion up to and including highest. From 5 with highest 8 and a
// limit of 7 it handles 6 and 7, then stops because 7 has reached the limit. After an error
// m_contentVersion stays at the failing update.
QString TDBUpgrade::contentLoop(int highest)
{
    while (m_contentVersion < highest) {
        if (m_contentLimit > 0 && m_contentVersion >= m_contentLimit)
            break;
        ++m_contentVersion;
        // Numbers without a URL are counted but have no step to run, so gaps in the sequence are
        // allowed.
        if (!contentUpdateUrl(m_contentVersion).isEmpty()) {
            const QString error = contentStep(m_contentVersion);
            if (!error.isEmpty())
                return error;
        }
    }
    return QString();
}

QString TDBUpgrade::schemaStep(int version)
{
    m_blobFolder = QStringLiteral(":/upgrade_%1/blobs/").arg(version);
    // One arg() call replaces both places marked %1: version 101 gives
    // ":/upgrade_101/upgrade/101/".
    m_scriptFolder = QStringLiteral(":/upgrade_%1/upgrade/%1/").arg(version);
    return runTaskList();
}

// Same scheme as schemaStep() under different folder names: content 7 reads its tasks from
// ":/content_7/upgrade_content/7/".
QString TDBUpgrade::contentStep(int content)
{
    m_blobFolder = QStringLiteral(":/content_%1/blobs/").arg(content);
    m_scriptFolder = QStringLiteral(":/content_%1/upgrade_content/%1/").arg(content);
    return runTaskList();
}

// Runs the tasks in document order and stops at the first error. The final rollback undoes only
// what came after the last commit: scripts can commit on the way through commitAndRestart() or
// reconnect(). An exception bypasses both endings, and releaseLibrary() then disposes of the
// transaction.
QString TDBUpgrade::runTaskList()
{
    processEvents();
    const QString fileName = m_scriptFolder + QStringLiteral("tasks.xml");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Cannot open task xml file %1").arg(fileName);
    m_taskDocument = QDomDocument();
    if (!m_taskDocument.setContent(&file))
        return tr("Cannot parse task xml file %1").arg(fileName);
    const QDomElement root = m_taskDocument.documentElement();
    // A list without any content counts as an error, so an unfilled folder cannot pass for a
    // completed step.
    if (!root.hasChildNodes())
        return tr("Task xml file %1 is empty").arg(fileName);

    if (!m_transaction->isStarted())
        m_transaction->start();

    QString error;
    for (QDomNode node = root.firstChild(); !node.isNull() && error.isEmpty(); node = node.nextSibling()) {
        processEvents();
        const QDomElement element = node.toElement();
        // Comments and text between the tags are nodes too, but not tasks.
        if (element.isNull())
            continue;
        // Kept as a member because runBlobTask() reads its table, fields and items from it.
        // Elements with a tag name other than the three below are passed over without an error.
        m_task = element;
        const QString name = element.tagName();
        if (name == QLatin1String("sql")) {
            m_scriptPath = m_scriptFolder + element.attribute(QStringLiteral("resource"));
            error = runScript();
        } else if (name == QLatin1String("blob")) {
            error = runBlobTask();
        } else if (name == QLatin1String("intervals")) {
            error = runIntervalMigration();
        }
    }
    if (error.isEmpty())
        m_transaction->commit();
    else
        m_transaction->rollback();
    return error;
}

// Firebird completes schema changes at commit, so statements that depend on earlier ones need this
// in between. Without a started transaction it does nothing.
void TDBUpgrade::commitAndRestart()
{
    if (m_transaction->isStarted()) {
        m_transaction->commit();
        m_transaction->start();
    }
}

void TDBUpgrade::reconnect()
{
    // Remembered because the transaction object is replaced below; the new one is started only if
    // the old one was.
    const bool started = m_transaction->isStarted();
    if (started)
        m_transaction->commit();
    // Statement and transaction belong to the connection being closed, so they go first and are
    // created anew afterwards. Pointers to the old objects must not be kept across this call.
    m_statement.reset();
    m_transaction.reset();
    m_database->disconnect();
    m_database->connect();
    m_transaction = std::make_unique<fb::Transaction>(*m_database);
    m_statement = std::make_unique<fb::Statement>(*m_database, *m_transaction);
    if (started)
        m_transaction->start();
}

// Splits the script by lines: a statement ends where the terminator is the last thing on a line,
// so two statements on one line would reach the engine as one. Engine errors leave this method as
// exceptions; only an unreadable or empty file is returned as text.
QString TDBUpgrade::runScript()
{
    QStringList lines;
    const QString readError = readUtf8File(m_scriptPath, lines);
    if (!readError.isEmpty())
        return readError;
    if (lines.isEmpty())
        return tr("Sql file %1 is empty").arg(m_scriptPath);

    QString terminator = QStringLiteral(";");
    // Reset for each script, so a SET INSERT ONLY directive cannot carry over into the next one.
    m_insertAsUpsert = true;
    const int count = lines.size();
    int i = 0;
    while (i < count) {
        processEvents();
        // Tested only where a search for a statement begins, so a multiple of 500 that falls
        // inside a statement gives no signal.
        if (i % 500 == 0)
            emit upgradeProgress(i, count);

        // Blank lines and /* ... */ comment blocks between statements.
        bool inComment = false;
        while (i < count) {
            const QString t = lines.at(i).trimmed();
            if (inComment) {
                if (t.endsWith(QLatin1String("*/")))
                    inComment = false;
                ++i;
            } else if (t.isEmpty()) {
                ++i;
            } else if (t.startsWith(QLatin1String("/*"))) {
                inComment = !(t.size() >= 4 && t.endsWith(QLatin1String("*/")));
                ++i;
            } else {
                break;
            }
        }
        // Blank lines or comments at the end of the file are not a statement.
        if (i >= count)
            break;

        // Counted from 1 and set before anything executes, since guardedWork() uses it when the
        // statement throws.
        m_statementLine = i + 1;
        QString text;
        while (i < count) {
            const QString &line = lines.at(i);
            ++i;
            // The last line of the file ends its statement even without a terminator.
            if (line.trimmed().endsWith(terminator) || i >= count) {
                text += line;
                break;
            }
            text += line + QLatin1Char('\n');
        }
        text = text.trimmed();
        if (text.endsWith(terminator))
            text.chop(terminator.size());
        // Line breaks inside the statement are kept, so the engine's line numbers still match the
        // script.
        m_statementText = text;

        if (text.startsWith(QLatin1String("SET TERM "))) {
            // "SET TERM " is nine characters long, so index 9 holds the new terminator: "SET TERM
            // ^ ;" yields "^". The line that switches back must end with "^", which is still in
            // force when it is read. Terminators are a single character.
            if (text.size() > 9)
                terminator = text.at(9);
            commitAndRestart();
        } else if (text.startsWith(QLatin1String("COMMIT"))) {
            commitAndRestart();
        } else if (text.isEmpty() || text.startsWith(QLatin1String("CONNECT"))) {
            // nothing: scripts keep the command-line tool's CONNECT line
        } else if (!filterStatement()) {
            // already done, or a directive for the runner
        } else if (m_statementText.startsWith(QLatin1String("RECONNECT"))) {
            reconnect();
        } else {
            m_statement->executeImmediate(m_statementText);
            // These two are committed at once, so that the following statements find the change
            // completed.
            if (m_statementText.startsWith(QLatin1String("ALTER TRIGGER"))
                || m_statementText.startsWith(QLatin1String("DROP VIEW")))
                commitAndRestart();
        }
    }
    // Marks that no script statement is current any more; see the position added in guardedWork().
    m_statementLine = 0;
    return QString();
}

// Uses the shared m_statement, so it must not be called while rows are still being fetched from
// it.
bool TDBUpgrade::objectExists(const QString &sql)
{
    m_statement->execute(sql);
    const bool found = m_statement->fetch();
    // Reads the remaining rows so that the cursor is finished before the statement is used again.
    // When the first fetch found nothing, no further fetch is made.
    while (found && m_statement->fetch()) {
    }
    return found;
}

// Decides whether the current statement is to be executed, and may rewrite it first. Statements
// whose effect is already present are skipped, which lets a script run again after an
// interruption. Leading keywords are compared in upper case, so scripts have to write them that
// way.
bool TDBUpgrade::filterStatement()
{
    QString &s = m_statementText;
    if (s.startsWith(QLatin1String("INSERT INTO"))) {
        // "INSERT INTO T" becomes "UPDATE OR INSERT INTO T". Without a MATCHING clause Firebird
        // matches on the primary key, so a row that is already there is updated instead of causing
        // a duplicate key error.
        if (m_insertAsUpsert)
            s.prepend(QStringLiteral("UPDATE OR "));
        return true;
    }
    if (s.startsWith(QLatin1String("CREATE PROCEDURE")) || s.startsWith(QLatin1String("ALTER PROCEDURE"))) {
        // 16 and 15 are the lengths of the two phrases being replaced. The new form works whether
        // or not the procedure exists, so no check is needed.
        s.replace(0, s.startsWith(QLatin1String("CREATE")) ? 16 : 15, QStringLiteral("CREATE OR ALTER PROCEDURE"));
        return true;
    }
    if (s.startsWith(QLatin1String("ALTER TABLE"))) {
        const QStringList w = wordsOf(s);
        // Too short to name an object; the engine is left to judge it.
        if (w.size() < 5)
            return true;
        // Firebird stores unquoted names in upper case, and the system tables are compared with
        // that form.
        const QString table = w.at(2).toUpper();
        const QString action = w.at(3).toUpper();
        const QString object = w.at(4).toUpper();
        auto columnExists = [&](const QString &column) {
            return objectExists(QStringLiteral("select 1 from RDB$RELATION_FIELDS rf where rf.RDB$RELATION_NAME "
                                               "= '%1' and rf.RDB$FIELD_NAME = '%2'")
                                    .arg(quoted(table), quoted(column)));
        };
        // In "ALTER TABLE T ADD C INTEGER" word 4 is the column C. Only the first clause is
        // examined, so a statement with several clauses is executed or skipped as a whole
        // according to that one.
        if (action == QLatin1String("ADD") || action == QLatin1String("DROP")) {
            bool exists;
            // In "ADD CONSTRAINT PK_T PRIMARY KEY" the name is word 5 of the statement and is
            // looked up among the constraints instead of the columns.
            if (w.size() > 5 && object == QLatin1String("CONSTRAINT"))
                exists = objectExists(QStringLiteral("select 1 from RDB$RELATION_CONSTRAINTS rc where "
                                                     "rc.RDB$RELATION_NAME = '%1' and rc.RDB$CONSTRAINT_NAME = '%2'")
                                          .arg(quoted(table), quoted(w.at(5).toUpper())));
            else
                exists = columnExists(object);
            // ADD runs only while the object is missing, DROP only while it is there.
            return action == QLatin1String("ADD") ? !exists : exists;
        }
        if (action == QLatin1String("ALTER")) {
            // "ALTER TABLE T ALTER COLUMN A TO B" has TO as word 6; the renaming runs while A
            // still exists.
            if (object == QLatin1String("COLUMN") && w.size() > 7 && w.at(6) == QLatin1String("TO"))
                return columnExists(w.at(5).toUpper());
            // The form without COLUMN has TO one word earlier. It needs the old name to exist and
            // the new one to be free.
            if (w.size() > 6 && w.at(5) == QLatin1String("TO"))
                return columnExists(object) && !columnExists(w.at(6).toUpper());
        }
        // Other alterations, such as a change of type, are executed on every run.
        return true;
    }
    if (s.startsWith(QLatin1String("CREATE")) || s.startsWith(QLatin1String("DROP"))
        || s.startsWith(QLatin1String("ALTER"))) {
        const QStringList w = wordsOf(s);
        if (w.size() < 3)
            return true;
        const QString verb = w.at(0);
        const QString kind = w.at(1).toUpper();
        QString name = w.at(2).toUpper();
        // The list may follow the name without a space: "T(ID" is cut down to "T".
        const int paren = name.indexOf(QLatin1Char('('));
        if (paren > 0)
            name = name.left(paren);
        name = name.trimmed();
        QString check;
        // Firebird keeps tables and views in the same system table.
        if (kind == QLatin1String("TABLE") || kind == QLatin1String("VIEW"))
            check = QStringLiteral("select 1 from RDB$RELATIONS r where r.RDB$RELATION_NAME = '%1'");
        else if (kind == QLatin1String("PROCEDURE"))
            check = QStringLiteral("select 1 from RDB$PROCEDURES r where r.RDB$PROCEDURE_NAME = '%1'");
        else if (kind == QLatin1String("TRIGGER"))
            check = QStringLiteral("select 1 from RDB$TRIGGERS r where r.RDB$TRIGGER_NAME = '%1'");
        else if (kind == QLatin1String("DOMAIN"))
            check = QStringLiteral("select 1 from RDB$FIELDS r where r.RDB$FIELD_NAME = '%1'");
        else if (kind == QLatin1String("GENERATOR") || kind == QLatin1String("SEQUENCE"))
            check = QStringLiteral("select 1 from RDB$GENERATORS r where r.RDB$GENERATOR_NAME = '%1'");
        else if (w.contains(QLatin1String("INDEX"))) {
            // Finds the name behind optional words. In "CREATE UNIQUE DESCENDING INDEX I ON T" p
            // goes from 1 to 2 past UNIQUE and to 3 past DESCENDING; word 3 is INDEX, so the name
            // is word 4.
            int p = 1; // index from 0 of the second word
            if (w.at(1) == QLatin1String("UNIQUE"))
                p = 2;
            // The test asks whether the full keyword starts with the word, so the abbreviations
            // ASC and DESC are accepted as well.
            if (p < w.size() && (QStringLiteral("ASCENDING").startsWith(w.at(p))
                                 || QStringLiteral("DESCENDING").startsWith(w.at(p))))
                ++p;
            if (p + 1 < w.size() && w.at(p) == QLatin1String("INDEX")) {
                name = w.at(p + 1);
                check = QStringLiteral("select 1 from RDB$INDICES r where r.RDB$INDEX_NAME = '%1'");
            }
        }
        // Kinds without a lookup are executed unconditionally, and so is "CREATE OR ALTER", where
        // the second word is OR.
        if (check.isEmpty())
            return true;
        const bool exists = objectExists(check.arg(quoted(name)));
        // CREATE needs the object to be missing; DROP and ALTER need it to be present.
        return verb == QLatin1String("CREATE") ? !exists : exists;
    }
    // This directive and the next address the runner and must not reach the engine, hence the
    // return value false. Each holds until the other appears or the script ends.
    if (s.startsWith(QLatin1String("SET INSERT ONLY"))) {
        m_insertAsUpsert = false;
        return false;
    }
    if (s.startsWith(QLatin1String("SET INSERT UPDATE"))) {
        m_insertAsUpsert = true;
        return false;
    }
    return true;
}

// Loads files into a blob column with a single UPDATE that is prepared once and executed for each
// item. Parameter 1 is the blob; 2 and 3 are the keys.
QString TDBUpgrade::runBlobTask()
{
    // Table and field names cannot be statement parameters, so they are placed in the SQL text
    // just as the task gives them.
    const QString table = m_task.attribute(QStringLiteral("table"));
    const QString key1Field = m_task.attribute(QStringLiteral("key1_field"));
    const QString key2Field = m_task.attribute(QStringLiteral("key2_field"));
    const QString blobField = m_task.attribute(QStringLiteral("blob_field"));
    const QString langCode = m_task.attribute(QStringLiteral("lang_code"));
    // This form has two key parameters, so a task with lang_code must name key2_field as well;
    // otherwise the third parameter is never set.
    if (!langCode.isEmpty())
        m_statementText = QStringLiteral("UPDATE %1 t SET t.%2 = ? WHERE t.%3 = ? AND t.%4 = ? AND "
                                         "t.language_code = '%5'")
                              .arg(table, blobField, key1Field, key2Field, quoted(langCode));
    else if (!key2Field.isEmpty())
        m_statementText = QStringLiteral("UPDATE %1 t SET t.%2 = ? WHERE t.%3 = ? AND t.%4 = ?")
                              .arg(table, blobField, key1Field, key2Field);
    else
        m_statementText = QStringLiteral("UPDATE %1 t SET t.%2 = ? WHERE t.%3 = ?").arg(table, blobField, key1Field);

    m_statement->prepare(m_statementText);
    fb::Blob blob(*m_database, *m_transaction);
    for (QDomElement item = m_task.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        processEvents();
        const QString path = m_blobFolder + item.attribute(QStringLiteral("resource"));
        QFile file(path);
        // Returning the text makes runTaskList() roll back, including the items of this task that
        // were already loaded.
        if (!file.open(QIODevice::ReadOnly))
            return tr("Couldn't find resource %1").arg(path);
        const QByteArray bytes = file.readAll();
        // A fresh blob for each item; it has to be written and closed before it is bound.
        blob.create();
        blob.write(bytes);
        blob.close();
        m_statement->setBlob(1, blob);
        // Only the type "string" binds text. Anything else is converted to a number, and toInt()
        // gives 0 for a value that is not one.
        auto setKey = [&](int number, const QString &valueName, const QString &typeName) {
            const QString value = item.attribute(valueName);
            if (item.attribute(typeName) == QLatin1String("string"))
                m_statement->setString(number, value);
            else
                m_statement->setInteger(number, value.toInt());
        };
        setKey(2, QStringLiteral("key1_value"), QStringLiteral("key1_type"));
        if (!key2Field.isEmpty())
            setKey(3, QStringLiteral("key2_value"), QStringLiteral("key2_type"));
        m_statement->execute();
    }
    return QString();
}

// Turns interval flags stored as one column per size into rows of L_INTERVAL, one for each level,
// group and interval.
QString TDBUpgrade::runIntervalMigration()
{
    if (!s_intervalForSize)
        return tr("Interval sizes are not available for the interval migration.");

    // A second statement is needed because m_statement keeps its cursor open on the source table
    // while rows are written.
    fb::Statement insert(*m_database, *m_transaction);
    insert.prepare(QStringLiteral("update or insert into L_INTERVAL(level_def_num,group_num,interval_num) "
                                  "values (?,?,?)"));

    struct Group
    {
        int group;
        // Empty for the tables whose columns are named in kIntervalColumns; for V_INT, the start
        // of the numbered column names.
        QString prefix;
    };
    struct Source
    {
        const char *table;
        // A column whose presence shows that the table still holds the flags.
        const char *marker;
        // How many size indexes are tried: 12 stops at OCT, and 24 takes V_INT up to the columns
        // ending in 23.
        int sizes;
    };
    static const Source sources[] = {{"S_INTCOM", "MIN2", 12}, {"S_INTIMI", "MIN2", 12},
                                     {"S_INTREC", "MIN2", 25}, {"S_INTSIN", "MIN2", 12},
                                     {"V_INT", "INT_RND_ASC_0", 24}};

    for (const Source &source : sources) {
        const QString table = QLatin1String(source.table);
        const bool isVInt = table == QLatin1String("V_INT");
        // A database without one of these tables has nothing of it to migrate.
        if (!objectExists(QStringLiteral("select 1 from RDB$RELATIONS r where r.RDB$RELATION_NAME = '%1'").arg(table)))
            continue;
        m_statement->execute(QStringLiteral("select * from ") + table + QStringLiteral(" where")
                             + sqlCustomFilter(QStringLiteral("LEVEL_DEF_NUM")));
        bool hasMarker = false;
        for (int c = 0; c < m_statement->columns(); ++c)
            hasMarker = hasMarker || m_statement->columnName(c) == QLatin1String(source.marker);
        // A table without the flag columns has nothing to convert. Its rows are read to the end so
        // that m_statement is free for the next table.
        if (!hasMarker) {
            while (m_statement->fetch()) {
            }
            continue;
        }
        while (m_statement->fetch()) {
            QList<Group> groups;
            // Reads from the current row of m_statement, so it is meaningful only inside this
            // fetch loop.
            auto flag = [&](const char *column) { return m_statement->getInt16(QLatin1String(column)) != 0; };
            if (table == QLatin1String("S_INTIMI")) {
                // The flag tables share group numbers: 1 for up, 2 for down and 3 for chord. V_INT
                // uses 4 to 9.
                if (flag("AS_MELODY_UP"))
                    groups << Group{1, QString()};
                if (flag("AS_MELODY_DOWN"))
                    groups << Group{2, QString()};
                if (flag("AS_CHORD"))
                    groups << Group{3, QString()};
            } else if (table == QLatin1String("S_INTSIN")) {
                if (flag("INT_UP"))
                    groups << Group{1, QString()};
                if (flag("INT_DOWN"))
                    groups << Group{2, QString()};
            } else if (isVInt) {
                // One flag opens several groups here, because ascending and descending columns are
                // stored separately.
                if (flag("START_RANDOM"))
                    groups << Group{4, QStringLiteral("INT_RND_ASC_")} << Group{5, QStringLiteral("INT_RND_DESC_")};
                if (flag("START_TONIC"))
                    groups << Group{6, QStringLiteral("INT_MAJ_ASC_")} << Group{7, QStringLiteral("INT_MAJ_DESC_")}
                           << Group{8, QStringLiteral("INT_MIN_ASC_")} << Group{9, QStringLiteral("INT_MIN_DESC_")};
            } else {
                // Up and down count only if the melody flag is set too, while chords depend on
                // their own flag alone.
                const bool melody = flag("INT_MELODY");
                if (melody && flag("INT_UP"))
                    groups << Group{1, QString()};
                if (melody && flag("INT_DOWN"))
                    groups << Group{2, QString()};
                if (flag("INT_CHORD"))
                    groups << Group{3, QString()};
            }

            const int level = m_statement->getInt32(QStringLiteral("LEVEL_DEF_NUM"));
            for (const Group &g : qAsConst(groups)) {
                // Level and group are bound once per group; only parameter 3 changes between the
                // executions below.
                insert.setInteger(1, level);
                insert.setInteger(2, g.group);
                processEvents();
                // For V_INT, group 4 and i = 3 read the column INT_RND_ASC_3. For the other tables
                // i selects a name, and an index past the last name is passed over.
                for (int i = 0; i < source.sizes; ++i) {
                    QString column;
                    if (isVInt)
                        column = g.prefix + QString::number(i);
                    else if (i < kIntervalColumnCount)
                        column = QLatin1String(kIntervalColumns[i]);
                    else
                        continue;
                    if (m_statement->getInt16(column) == 0)
                        continue;
                    const int interval = s_intervalForSize(i);
                    QList<int> intervals{interval};
                    // In V_INT one column can stand for two rows: 147 is written as 34 and 43, and
                    // 148 as 103 and 112. The other tables keep the number as it is.
                    if (isVInt && interval == 147)
                        intervals = {34, 43};
                    else if (isVInt && interval == 148)
                        intervals = {103, 112};
                    for (int n : qAsConst(intervals)) {
                        insert.setInteger(3, n);
                        insert.execute();
                    }
                }
            }
        }
    }
    return QString();
}
