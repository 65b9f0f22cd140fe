/*
 * Reads an exchange file and writes its content into the database in one transaction, renumbering
 * records on the way. ImportFile loads the document, and ImportDocument checks it and passes the
 * top nodes, in file order, to a handler per kind. Handlers draw new keys, note old and new
 * numbers in key maps, rewrite references through those maps and send rows to InsertRow. Most
 * referenced records must therefore come before the nodes that use them; a few links are collected
 * and written at the end. Failures travel as EXmlError, which ImportFile turns into the returned
 * text.
 */
#include "exchange/xmlimport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlRecord>

#include "core/utilities.h"
#include "database/dbconnections.h"
#include "database/dbtransaction.h"
#include "database/schemacache.h"
#include "database/sqlquery.h"
#include "exchange/exchangefile.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"
#include "widgets/forms.h"
#include "widgets/progress.h"

using ExchangeFile::attributeInt;

namespace {

// A missing attribute and an empty one both read as an empty string here, so callers that must
// tell them apart use hasAttribute instead.
QString attr(const QDomElement &element, const char *name)
{
    return element.attribute(QLatin1String(name));
}

// This column has its own rule in FixupReference: it is looked up in the key map even when the
// number is a stock number.
const QString kLevelDefNum = QStringLiteral("LEVEL_DEF_NUM");

} // namespace

// The object gets no QObject parent, so whoever creates it owns it; the widget serves the message
// boxes and the progress task. With a null parent no task is created, which is why task is tested
// before use throughout. The access value becomes the upper limit for imported users in InputUser.
TXmlImport::TXmlImport(const QSqlDatabase &db, QWidget *parent, int importerAccess)
    : QObject(nullptr), database(db), parentWidget(parent), m_importerAccess(importerAccess)
{
    TTaskResult versionResult;
    dbVersion = TDatabase::databaseVersion(versionResult, database);
    if (parent)
        task = new TLongRunningTask(true, parent, tr("Importing"), true, TProgressForm::animHourglass, 500);
}

TXmlImport::~TXmlImport()
{
    if (task) {
        if (TProgressForm *form = task->window())
            form->hideForm();
        // deleteLater leaves the destruction to the event loop, so the task is not destroyed while
        // events that concern it may still be on the stack.
        task->deleteLater();
    }
}

// ---- Run

QString TXmlImport::ImportFile(const QString &fileName, const QString &root)
{
    // Loading, writing and commit all happen inside the try block, so the transaction object has
    // already been destroyed when the handler below runs. An empty return text means success. The
    // key maps are not cleared here, so an importer object serves one file, as in runImport.
    QString text;
    // A course import also takes a test file: for "KorvunCourse" the list becomes KorvunCourse and
    // KorvunTest, while any other root accepts only itself.
    QStringList accepted{root};
    if (root == QLatin1String("KorvunCourse"))
        accepted << QStringLiteral("KorvunTest");
    try {
        LoadFile(fileName);
        TDbTransaction transaction(database);
        if (!transaction.started())
            throw EXmlError(tr("ImportFile: Unable to start a transaction."));
        ImportDocument(accepted);
        // The cached insert statements are released first, so the cache holds no prepared
        // statement on this connection while the commit runs.
        insertQueries.clear();
        result.clear();
        if (!transaction.commit(result))
            throw EXmlError(tr("ImportFile: Unable to commit."), result);
        // The notice waits for the commit. Shown earlier, it could name users that a failing
        // commit then takes away again.
        if (!usersWithoutPassword.isEmpty()) {
            if (TProgressForm *form = task ? task->window() : nullptr)
                form->hideForm();
            showInformationBox(parentWidget, tr("Importing users"),
                               tr("These imported users have no password yet; give them one on the users page: %1")
                                   .arg(usersWithoutPassword.join(QStringLiteral(", "))));
        }
    } catch (const EXmlError &e) {
        insertQueries.clear();
        switch (e.kind) {
        case EXmlError::Version:
            text = tr("The file that you are trying to import was created with a different database version to "
                      "your own.  Please ensure that you are running the latest version - it is available for "
                      "download from %1.")
                       .arg(TMakerAddresses::instance().downloadUrl)
                + QStringLiteral("\n\n")
                + tr("If you continue to receive this error, ensure that the person who has exported the file has "
                     "also updated to the latest version.");
            break;
        case EXmlError::Cancelled:
            text = tr("Import cancelled!");
            break;
        case EXmlError::Root:
            text = tr("The file that you are trying to import is not a valid %1 file.").arg(root);
            break;
        default:
            text = tr("There was an error when importing the file.");
            break;
        }
        // A cancelled run shows its one sentence only. The other kinds also append the message
        // carried by the exception, which names the step that failed.
        if (e.kind != EXmlError::Cancelled)
            text += QStringLiteral("\n\n") + tr("Error: ") + e.message;
        // Nothing of the run stays, so no item was imported.
        m_importedNumber = -1;
        usersWithoutPassword.clear();
    }
    return text;
}

// Turns the loader's false result into an exception, so that ImportFile has a single path for
// errors.
void TXmlImport::LoadFile(const QString &fileName)
{
    QString error;
    if (!ExchangeFile::loadExchangeFile(fileName, doc, error))
        throw EXmlError(error);
}

// Root and version are checked before any row is written. The nodes are then handled strictly in
// file order, which must be an order of dependencies: a syllabus has to precede a course whose
// drills use its levels, because InputCourseEntry looks those levels up in levelKeys.
void TXmlImport::ImportDocument(const QStringList &acceptedRoots)
{
    m_importedNumber = -1;
    const ExchangeFile::TDocumentCheck check = ExchangeFile::checkExchangeDocument(doc, acceptedRoots, dbVersion);
    rootName = check.rootName;
    if (!check.ok)
        throw EXmlError(check.message, check.kind);
    fileVersion = check.fileVersion;
    // fileVersion must be set before the nodes are read, since many handlers choose between older
    // and newer layouts by it.
    ReportProgress(tr("Importing %1 version %2 into database version %3").arg(rootName).arg(fileVersion).arg(dbVersion));
    CheckPrograms();
    QDomElement root = doc.documentElement();
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        InputTopNode(child);
    // These steps need results from the whole file. Class links may name syllabuses that come
    // after the classes, the accuracy update needs the L_RHYTHM_TIME rows to exist, and the
    // tuplets are gathered while the level rows are read.
    UpdateClassSyllabus();
    UpdatePultapAccuracy();
    UpdateTuplets();
}

// Refuses a course or test made for another program before the first row is inserted. It looks
// only at top nodes, and only when this program's own number is 1 or 2.
void TXmlImport::CheckPrograms()
{
    // A value of 0 or more in m_appNum takes precedence over the program settings.
    const int appNum = m_appNum >= 0 ? m_appNum : programSettings()->appNum;
    if (appNum != 1 && appNum != 2)
        return;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("G_COURSE") && e.tagName() != QLatin1String("G_TEST"))
            continue;
        const QString text = attr(e, "APP_NUM");
        bool ok = false;
        const int fileApp = text.toInt(&ok);
        // An absent, empty or non-numeric APP_NUM makes no statement about the program, so such an
        // item passes.
        if (text.isEmpty() || !ok || fileApp == appNum)
            continue;
        // G_TEST nodes have no COURSE_TYPE to go by, so their tag alone marks them as tests; a
        // G_COURSE is a test when its type is 1. The difference only selects the wording.
        const bool test = e.tagName() == QLatin1String("G_TEST") || attr(e, "COURSE_TYPE") == QLatin1String("1");
        const QString message =
            test ? tr("The Test that you are wanting to import uses topics from %2, which are not in this program %1.  "
                      "Please import it using %2.")
                 : tr("The Course that you are wanting to import uses topics from %2, which are not in this program "
                      "%1.  Please import it using %2.");
        throw EXmlError(message.arg(TProgramSettings::programNameForApp(appNum), TProgramSettings::programNameForApp(fileApp)));
    }
}

// Dispatches by tag name. Concepts and terms share one handler that differs in key column and key
// map, and G_COURSE covers both courses and tests of the newer layout. An unknown tag aborts the
// whole import instead of being skipped, so nothing in a file is dropped silently at this level.
void TXmlImport::InputTopNode(QDomElement &element)
{
    const QString name = element.tagName();
    if (name == QLatin1String("C_CHORD"))
        InputChord(element);
    else if (name == QLatin1String("C_SCALE"))
        ImportScale(element);
    else if (name == QLatin1String("C_CONCEPT"))
        InputQuestionItem(element, QStringLiteral("CONCEPT_NUM"), conceptKeys);
    else if (name == QLatin1String("C_TERM"))
        InputQuestionItem(element, QStringLiteral("TERM_NUM"), termKeys);
    else if (name == QLatin1String("C_CHORDSCALE_RELATION"))
        InputChordScale(element);
    else if (name == QLatin1String("G_DRILL_OPTIONS"))
        InputDrillOptions(element);
    else if (name == QLatin1String("G_SYLLABUS"))
        ImportSyllabus(element);
    else if (name == QLatin1String("G_COURSE"))
        ImportTest(element);
    else if (name == QLatin1String("CLASSES"))
        ImportClasses(element);
    else if (name == QLatin1String("USERS"))
        ImportUsers(element);
    else if (name == QLatin1String("G_TEST"))
        ImportTest35(element);
    else
        throw EXmlError(tr("Unknown top node '%1'").arg(name));
}

// ---- Services

int TXmlImport::GetID(const QString &table)
{
    // Draws the next key for a table. Drill options take theirs from a database procedure, the
    // other tables from getTableKey. The caller can rely on a positive key from the second path,
    // because anything else throws.
    TSqlQuery query(database);
    result.clear();
    if (table == QLatin1String("G_DRILL_OPTIONS")) {
        if (!query.exec(result, QStringLiteral("select DRILL_OPTIONS_NUM from PROC_NEW_DRILL_OPTIONS")) || !query.next())
            throw EXmlError(tr("GetID: Unable to get new key for '%1'").arg(table), result);
        return query.valueInt(0);
    }
    const int key = query.getTableKey(result, table);
    // A bad key may come with or without a database error; the result is attached to the exception
    // only when it holds one.
    if (key <= 0) {
        if (!result.isOk())
            throw EXmlError(tr("GetID: Unexpected result %1 for '%2'").arg(key).arg(table), result);
        throw EXmlError(tr("GetID: Unexpected result %1 for '%2'").arg(key).arg(table));
    }
    return key;
}

// Looks a record up by name, ignoring case, and returns its number or 0 when there is none. The
// table is the element's tag, so the same call serves all kinds of named records.
int TXmlImport::FindName(const QDomElement &element, const QString &keyColumn, const QString &nameColumn)
{
    const QString table = element.tagName();
    const TConnectionSchema *schema = TSqlQuery::schemaOf(database);
    // Table and column names cannot be bound as parameters and go into the SQL text. They are
    // therefore held to the plain pattern and the table must exist in the schema before the
    // statement is built; the name itself is bound.
    if (!plainName(table) || !plainName(keyColumn) || !plainName(nameColumn) || !schema || !schema->table(table))
        throw EXmlError(tr("InsertRow: Table '%1' is not accepted here").arg(table));
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("select %1 from %2 where upper(%3) = upper(:name)").arg(keyColumn, table, nameColumn)))
        throw EXmlError(tr("FindName: Unable to prepare select for table '%1' key '%2' name '%3'").arg(table, keyColumn, nameColumn),
                        result);
    query.bindValue(QStringLiteral(":name"), element.attribute(nameColumn));
    if (!query.exec(result))
        throw EXmlError(tr("FindName: Unable to execute select for table '%1'").arg(table), result);
    if (query.next())
        return query.valueInt(0);
    // Falls back on the names this run has written. recordWrite stores them in upper case under
    // "TABLE.COLUMN", so the lookup key must be formed in the same way.
    return writtenNames.value(table + QLatin1Char('.') + nameColumn).value(element.attribute(nameColumn).toUpper(), 0);
}

QString TXmlImport::KeyExists(const QDomElement &element, const QString &keyColumn, const QString &nameColumn,
                              const QString &table)
{
    // Returns the name of the record that has the element's number, or an empty string when no row
    // matches. Callers test the result with isEmpty, so the name doubles as the answer to whether
    // the record exists. Table and column names go into the SQL unchecked, so they must stay
    // literals from the code.
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("select %1 from %2 where %3 = :key_field").arg(nameColumn, table, keyColumn)))
        throw EXmlError(tr("KeyExists: Unable to prepare select for table '%1' key '%2' name '%3'").arg(table, keyColumn, nameColumn),
                        result);
    query.bindValue(QStringLiteral(":key_field"), attributeInt(element, keyColumn));
    if (!query.exec(result))
        throw EXmlError(tr("KeyExists: Unable to execute select for table '%1'").arg(table), result);
    return query.next() ? query.valueString(0) : QString();
}

// Makes the element's name unique in its table and writes it back to the attribute. It has to run
// before InsertRow, and after any lookup for an existing record of the same name, because a
// changed name would no longer match that record.
void TXmlImport::FixupName(QDomElement &element, const QString &nameColumn)
{
    const QString table = element.tagName();
    // The base is cut to 70 characters even when no suffix is needed. With the untranslated suffix
    // " <Imported 2>" of 13 characters, a candidate is then at most 83 long.
    const QString base = element.attribute(nameColumn).left(70);
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("select %1 from %2 where upper(%1) = upper(:name)").arg(nameColumn, table)))
        throw EXmlError(tr("FixupName: Unable to prepare select for table '%1' name '%2'").arg(table, nameColumn), result);
    // The first free candidate wins. For "Basics" the tries are "Basics", "Basics <Imported>",
    // "Basics <Imported 2>", "Basics <Imported 3>" and so on, with one prepared select executed
    // again for each.
    for (int n = 0;; ++n) {
        QString candidate = base;
        if (n == 1)
            candidate += QStringLiteral(" <") + tr("Imported") + QLatin1Char('>');
        else if (n > 1)
            candidate += QStringLiteral(" <") + tr("Imported") + QLatin1Char(' ') + QString::number(n) + QLatin1Char('>');
        query.bindValue(QStringLiteral(":name"), candidate);
        if (!query.exec(result))
            throw EXmlError(tr("FixupName: Unable to execute select for table '%1'").arg(table), result);
        // A name is free only if neither the table nor the names written in this run contain it.
        if (!query.next() && !writtenNames.value(table + QLatin1Char('.') + nameColumn).contains(candidate.toUpper())) {
            element.setAttribute(nameColumn, candidate);
            return;
        }
    }
}

// Replaces a file number in one column by the database number. The return value is the old number,
// which FixupChordScale and InputUser still need; the new one goes to newOut. With mustExist false
// an unmapped number would stay as it is.
int TXmlImport::FixupReference(QDomElement &element, const QString &column, const TKeyMap &map, bool mustExist, int *newOut)
{
    const int oldKey = attributeInt(element, column);
    int newKey = oldKey;
    // Stock numbers are the same in every database and pass unchanged. Levels are the exception: a
    // stock level has an entry in levelKeys only if ImportSyllabus found it in the database, so
    // the lookup also catches a reference to a level that is absent there.
    if (!isStockRecordNum(oldKey) || column == kLevelDefNum) {
        if (map.contains(oldKey))
            newKey = map.value(oldKey);
        else if (mustExist)
            throw EXmlError(tr("FixupReference: Old key for node '%1' field '%2' value %3 not found")
                                .arg(element.tagName(), column)
                                .arg(oldKey));
        element.setAttribute(column, newKey);
    }
    if (newOut)
        *newOut = newKey;
    return oldKey;
}

// Notes a pair of numbers and puts the new one on the element. An old number may enter a map only
// once: a file with two scales numbered 1205 fails here, since later references to 1205 would be
// ambiguous.
void TXmlImport::AddKeyMapping(QDomElement &element, const QString &column, TKeyMap &map, int oldKey, int newKey)
{
    if (map.contains(oldKey))
        throw EXmlError(tr("Old key %1 already in map for field '%2.%3' ").arg(oldKey).arg(element.tagName(), column));
    map.insert(oldKey, newKey);
    element.setAttribute(column, newKey);
}

// The old number is read before AddKeyMapping overwrites the attribute; afterwards the element no
// longer holds it.
int TXmlImport::MapKey(QDomElement &element, const QString &column, TKeyMap &map, int newKey)
{
    const int oldKey = attributeInt(element, column);
    AddKeyMapping(element, column, map, oldKey, newKey);
    return oldKey;
}

// Enters a number as its own replacement, for example 12 to 12. This marks the record as present,
// so FixupReference with mustExist accepts references to it.
int TXmlImport::KeepKey(QDomElement &element, const QString &column, TKeyMap &map)
{
    const int oldKey = attributeInt(element, column);
    AddKeyMapping(element, column, map, oldKey, oldKey);
    return oldKey;
}

// Changes "0" to an empty value, which InsertRow binds as NULL. A reference column then holds no
// reference instead of pointing to a record number 0. A missing attribute stays missing.
void TXmlImport::ClearZeroAttribute(QDomElement &element, const QString &column)
{
    if (element.attribute(column) == QLatin1String("0"))
        element.setAttribute(column, QString());
}

// Accepts an upper-case letter followed by at most 62 upper-case letters, digits or underscores,
// so 63 characters in all. Lower case, blanks, quotes and punctuation fail.
bool TXmlImport::plainName(const QString &name) const
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9_]{0,62}$"));
    return pattern.match(name).hasMatch();
}

// Guards the parts of an insert that come from the file and go into the SQL text. The table must
// be in the caller's set and in the schema, and each attribute must name a column of that table.
void TXmlImport::checkTable(const QString &table, const QDomElement &element, const QSet<QString> &acceptedTables) const
{
    const TConnectionSchema *schema = TSqlQuery::schemaOf(database);
    const TTableSchema *tableSchema = schema ? schema->table(table) : nullptr;
    if (!plainName(table) || !acceptedTables.contains(table) || !tableSchema)
        throw EXmlError(tr("InsertRow: Table '%1' is not accepted here").arg(table));
    const QDomNamedNodeMap attributes = element.attributes();
    // An unknown column stops the import, so converters for older layouts have to remove outdated
    // attributes before the row gets here.
    for (int i = 0; i < attributes.count(); ++i) {
        const QString column = attributes.item(i).nodeName();
        if (!plainName(column) || !tableSchema->columnIndex.contains(column))
            throw EXmlError(tr("InsertRow: Table '%1' has no column '%2'").arg(table, column));
    }
}

// Writes the attributes of one element as one row; child elements are not looked at. Keys and
// references must already be database numbers, because recordWrite remembers the values as they
// stand here. With updateOrInsert, a row with the same primary key is updated instead of causing a
// key violation.
void TXmlImport::InsertRow(QDomElement &element, bool updateOrInsert, const QSet<QString> &acceptedTables)
{
    // Every hundredth row lets pending events run so the progress window can repaint. User input
    // is excluded, so clicks and keys are held back while a row is half handled.
    if (++rowsWritten % 100 == 0)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QString table = element.tagName();
    // The older tag G_SYLLABUS_SOLFEGE is stored in G_DRILL_SOLFEGE. The name is changed before
    // checkTable, so accepted sets must list the new one.
    if (table == QLatin1String("G_SYLLABUS_SOLFEGE"))
        table = QStringLiteral("G_DRILL_SOLFEGE");
    checkTable(table, element, acceptedTables);
    const QString verb = updateOrInsert ? QStringLiteral("update or insert") : QStringLiteral("insert");
    // The column and parameter lists follow the order of this attribute map, and the binding loop
    // below walks the same map again. The element must not change in between, or values would go
    // to the wrong columns.
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList columns, params;
    for (int i = 0; i < attributes.count(); ++i) {
        columns << attributes.item(i).nodeName();
        params << QStringLiteral(":p") + attributes.item(i).nodeName();
    }
    // A row without attributes would give an insert with an empty column list, so it is refused
    // before the SQL is built.
    if (columns.isEmpty())
        throw EXmlError(tr("InsertRow: Table '%1' has no column '%2'").arg(table, QString()));
    const QString sql = QStringLiteral("%1 into %2(%3) values (%4)")
                            .arg(verb, table, columns.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
    // Rows of one table with the same columns share one prepared statement.
    QSharedPointer<TSqlQuery> query = insertQueries.value(sql);
    result.clear();
    if (!query) {
        query.reset(new TSqlQuery(database));
        if (!query->prepare(result, sql))
            throw EXmlError(tr("Unable to prepare %2 for '%1'").arg(table, verb), result);
        insertQueries.insert(sql, query);
    }
    for (int i = 0; i < attributes.count(); ++i) {
        const QString value = attributes.item(i).nodeValue();
        // An empty attribute becomes NULL. Since a statement is reused, all its parameters are
        // bound for each row, which leaves no value of the previous row behind.
        query->bindValue(params.at(i), value.isEmpty() ? QVariant(QVariant::String) : QVariant(value));
    }
    if (!query->exec(result))
        throw EXmlError(tr("Unable to execute %2 for '%1'").arg(table, verb), result);
    recordWrite(element, table);
}

// Keeps a record of what this run wrote, for FindName, FixupName and linkWritten. Tables outside
// both lists leave no trace.
void TXmlImport::recordWrite(const QDomElement &element, const QString &table)
{
    // For these tables the record maps the upper-case name to the new number, under the table and
    // its name column. The key and name columns must be the ones callers pass to FindName.
    static const QHash<QString, QPair<QString, QString>> named = {
        {QStringLiteral("G_SYLLABUS"), {QStringLiteral("SYLLABUS_NUM"), QStringLiteral("SYLLABUS_NAME")}},
        {QStringLiteral("G_COURSE"), {QStringLiteral("COURSE_NUM"), QStringLiteral("COURSE_NAME")}},
        {QStringLiteral("C_CHORD"), {QStringLiteral("CHORD_NUM"), QStringLiteral("CHORD_NAME")}},
        {QStringLiteral("C_SCALE"), {QStringLiteral("SCALE_NUM"), QStringLiteral("SCALE_NAME")}},
        {QStringLiteral("C_CONCEPT"), {QStringLiteral("CONCEPT_NUM"), QStringLiteral("QUESTION")}},
        {QStringLiteral("C_TERM"), {QStringLiteral("TERM_NUM"), QStringLiteral("QUESTION")}},
        {QStringLiteral("G_CLASS"), {QStringLiteral("CLASS_NUM"), QStringLiteral("CLASS_NAME")}},
        {QStringLiteral("G_USER"), {QStringLiteral("USER_NUM"), QStringLiteral("LOGIN_NAME")}}};
    // The order of the two columns is part of the stored key. linkWritten must be called with the
    // numbers in the same order, for example course before class.
    static const QHash<QString, QPair<QString, QString>> links = {
        {QStringLiteral("C_CHORDSCALE_RELATION"), {QStringLiteral("CHORD_NUM"), QStringLiteral("SCALE_NUM")}},
        {QStringLiteral("G_USER_CLASS"), {QStringLiteral("USER_NUM"), QStringLiteral("CLASS_NUM")}},
        {QStringLiteral("G_COURSE_CLASS"), {QStringLiteral("COURSE_NUM"), QStringLiteral("CLASS_NUM")}},
        {QStringLiteral("G_CLASS_SYLLABUS"), {QStringLiteral("CLASS_NUM"), QStringLiteral("SYLLABUS_NUM")}}};
    if (named.contains(table)) {
        const QPair<QString, QString> columns = named.value(table);
        writtenNames[table + QLatin1Char('.') + columns.second].insert(element.attribute(columns.second).toUpper(),
                                                                       attributeInt(element, columns.first));
    } else if (links.contains(table)) {
        const QPair<QString, QString> columns = links.value(table);
        // A link of user 57 to class 3 is stored as "G_USER_CLASS|57|3".
        writtenLinks.insert(QStringLiteral("%1|%2|%3").arg(table).arg(attributeInt(element, columns.first)).arg(attributeInt(element, columns.second)));
    }
}

// Tells whether this run has written a link row. Callers combine it with a select, so that a link
// counts as present if either source knows it.
bool TXmlImport::linkWritten(const QString &table, int first, int second) const
{
    return writtenLinks.contains(QStringLiteral("%1|%2|%3").arg(table).arg(first).arg(second));
}

// Asks a yes or no question with the progress window out of the way, so the window cannot cover
// the box. The answer is asked for inside the open transaction, which stays open until the user
// has replied.
bool TXmlImport::AskQuestion(const QString &title, const QString &text, bool defaultYes)
{
    TProgressForm *form = task ? task->window() : nullptr;
    // The former state is noted before hiding, so a progress window that was not on screen does
    // not appear after the question.
    const bool wasVisible = form && form->isVisible();
    if (form)
        form->hideForm();
    const bool yes = askYesNoBox(parentWidget, title, text, defaultYes ? QMessageBox::Yes : QMessageBox::No);
    if (form && wasVisible)
        form->show();
    return yes;
}

// The Cancelled kind makes ImportFile return the short cancel text without error details. The
// import as a whole ends, not only the current item.
void TXmlImport::ThrowCancelled()
{
    throw EXmlError(tr("Cancelled by user"), EXmlError::Cancelled);
}

// A message goes to three places: the list kept in the object, the progress window if there is
// one, and listeners of the signal.
void TXmlImport::ReportProgress(const QString &text)
{
    m_messages << text;
    if (task)
        task->setProgressMessage(text);
    emit importMessage(text);
}

// ---- Library content and drill options

void TXmlImport::ImportScale(QDomElement &element)
{
    // The name decides whether the library already has the scale, not the number. A match skips
    // the child rows too, so an existing scale keeps its own home keys.
    const int existing = FindName(element, QStringLiteral("SCALE_NUM"), QStringLiteral("SCALE_NAME"));
    if (existing != 0) {
        // The library has it: later references point to it, nothing is written.
        MapKey(element, QStringLiteral("SCALE_NUM"), scaleKeys, existing);
        return;
    }
    const int newKey = GetID(QStringLiteral("C_SCALE"));
    // The mapping is made before the children are read, so a home-key row may name its own scale
    // as source.
    MapKey(element, QStringLiteral("SCALE_NUM"), scaleKeys, newKey);
    QDomElement row = element.cloneNode(false).toElement();
    InsertRow(row, false, {QStringLiteral("C_SCALE")});
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String("C_SCALE_HOMEKEYS"))
            throw EXmlError(tr("Unexpected scale sub-node '%1'").arg(child.tagName()));
        if (!child.firstChildElement().isNull())
            throw EXmlError(tr("InputScaleSub: Node '%1' has unexpected sub-nodes").arg(child.tagName()));
        child.setAttribute(QStringLiteral("SCALE_NUM"), newKey);
        // A source scale with its own number must be this scale or one that came earlier in the
        // file; otherwise its number is not in scaleKeys and the import stops.
        FixupReference(child, QStringLiteral("SOURCE_SCALE_NUM"), scaleKeys, true);
        InsertRow(child, false, {QStringLiteral("C_SCALE_HOMEKEYS")});
    }
}

// Works like ImportScale: a chord known by name is only mapped, and a new one is written with its
// context rows. Files before version 50 are first brought to the newer form, so one loop below can
// write the contexts of both.
void TXmlImport::InputChord(QDomElement &element)
{
    const int existing = FindName(element, QStringLiteral("CHORD_NUM"), QStringLiteral("CHORD_NAME"));
    if (existing != 0) {
        MapKey(element, QStringLiteral("CHORD_NUM"), chordKeys, existing);
        return;
    }
    const int newKey = GetID(QStringLiteral("C_CHORD"));
    MapKey(element, QStringLiteral("CHORD_NUM"), chordKeys, newKey);
    if (fileVersion < 50) {
        // Older chords carry no contexts: they take the default ones.
        if (!element.firstChildElement().isNull())
            throw EXmlError(tr("InputChord: Has unexpected sub-nodes on older version"));
        element.removeAttribute(QStringLiteral("CHOSCAREL_ONLY"));
        element.setAttribute(QStringLiteral("DEFAULT_CONTEXT_MAJOR"), QStringLiteral("1"));
        element.setAttribute(QStringLiteral("DEFAULT_CONTEXT_MINOR"), QStringLiteral("8"));
        // Two context rows, 1 and 8, are attached to the element, matching the major and minor
        // defaults set above. They are then checked and inserted by the same loop that handles
        // contexts from newer files.
        for (int context : {1, 8}) {
            QDomElement row = doc.createElement(QStringLiteral("C_CHORD_CONTEXT_L"));
            row.setAttribute(QStringLiteral("CHORD_NUM"), newKey);
            row.setAttribute(QStringLiteral("CHORD_CONTEXT_NUM"), context);
            row.setAttribute(QStringLiteral("NON_STANDARD"), 0);
            element.appendChild(row);
        }
    }
    // For newer files a default context of 0 means none and is stored as NULL.
    ClearZeroAttribute(element, QStringLiteral("DEFAULT_CONTEXT_MAJOR"));
    ClearZeroAttribute(element, QStringLiteral("DEFAULT_CONTEXT_MINOR"));
    QDomElement row = element.cloneNode(false).toElement();
    InsertRow(row, false, {QStringLiteral("C_CHORD")});
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String("C_CHORD_CONTEXT_L"))
            throw EXmlError(tr("Unexpected chord sub-node '%1'").arg(child.tagName()));
        if (!child.firstChildElement().isNull())
            throw EXmlError(tr("InputChordSub: Node '%1' has unexpected sub-nodes").arg(child.tagName()));
        child.setAttribute(QStringLiteral("CHORD_NUM"), newKey);
        InsertRow(child, false, {QStringLiteral("C_CHORD_CONTEXT_L")});
    }
}

// Handles concepts and terms, whose rows differ only in table and key column. The question text
// serves as the name: an item with the same text, ignoring case, is mapped to the existing record
// and not written again.
void TXmlImport::InputQuestionItem(QDomElement &element, const QString &keyColumn, TKeyMap &map)
{
    const QString table = element.tagName();
    const bool concept = table == QLatin1String("C_CONCEPT");
    if (!element.firstChildElement().isNull())
        throw EXmlError(concept ? tr("InputConcept: Has unexpected sub-nodes") : tr("InputTerm: Has unexpected sub-nodes"));
    const int existing = FindName(element, keyColumn, QStringLiteral("QUESTION"));
    if (existing != 0) {
        MapKey(element, keyColumn, map, existing);
        return;
    }
    MapKey(element, keyColumn, map, GetID(table));
    // The language column is taken off before the insert, so the value from the file is not
    // stored.
    element.removeAttribute(QStringLiteral("LANGID"));
    InsertRow(element, false, {table});
}

// Both ends are mapped first, because the check for an existing relation needs database numbers.
// Chord and scale nodes must therefore stand before their relations in the file.
void TXmlImport::InputChordScale(QDomElement &element)
{
    int chord = 0, scale = 0;
    FixupReference(element, QStringLiteral("CHORD_NUM"), chordKeys, true, &chord);
    FixupReference(element, QStringLiteral("SCALE_NUM"), scaleKeys, true, &scale);
    TSqlQuery query(database);
    result.clear();
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("InputChordScale: Has unexpected sub-nodes"));
    if (!query.prepare(result, QStringLiteral("select CHORD_NUM from C_CHORDSCALE_RELATION where CHORD_NUM = :c and SCALE_NUM = :s")))
        throw EXmlError(tr("InputChordScale: Unable to prepare select"), result);
    query.bindValue(QStringLiteral(":c"), chord);
    query.bindValue(QStringLiteral(":s"), scale);
    if (!query.exec(result))
        throw EXmlError(tr("InputChordScale: Unable to execute select"), result);
    // A relation that is already in the table or was written earlier in this run is passed over
    // without an error, since two library items that both existed before may already be linked.
    if (query.next() || linkWritten(QStringLiteral("C_CHORDSCALE_RELATION"), chord, scale))
        return;
    InsertRow(element, false, {QStringLiteral("C_CHORDSCALE_RELATION")});
}

void TXmlImport::InputDrillOptions(QDomElement &element)
{
    // Every drill-options row is new.
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("InputDrillOptions: Has unexpected sub-nodes"));
    // No search by content takes place, as drill options have no name to compare. The mapping lets
    // syllabuses, courses, drills and users further down the file find the new row.
    MapKey(element, QStringLiteral("DRILL_OPTIONS_NUM"), drillOptionsKeys, GetID(QStringLiteral("G_DRILL_OPTIONS")));
    InsertRow(element, true, {QStringLiteral("G_DRILL_OPTIONS")});
}

// ---- Syllabuses and levels

void TXmlImport::ImportSyllabus(QDomElement &element)
{
    // A file whose root is KorvunSyllabus is an import of the syllabus itself. Under the other
    // roots a syllabus is only something a course or test depends on, which changes the error and
    // the reported number below.
    const bool syllabusFile = rootName == QLatin1String("KorvunSyllabus");
    const int number = attributeInt(element, "SYLLABUS_NUM");
    const QString importedName = attr(element, "SYLLABUS_NAME");
    // A stock syllabus is not written; the file's copy only serves to check which levels the
    // database has. If it is the very item being imported and already exists, that is an error; as
    // a dependency it is simply used.
    if (isStockRecordNum(number)) {
        const QString existingName =
            KeyExists(element, QStringLiteral("SYLLABUS_NUM"), QStringLiteral("SYLLABUS_NAME"), QStringLiteral("G_SYLLABUS"));
        if (syllabusFile && !existingName.isEmpty())
            throw EXmlError(tr("A syllabus already exists with name '%2' (imported id %1)").arg(number).arg(existingName));
        KeepKey(element, QStringLiteral("SYLLABUS_NUM"), syllabusKeys);
        bool missing = false;
        int i = 0;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement(), ++i) {
            // Each level costs a select, so events get a turn every hundred children.
            if (i % 100 == 0)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (child.tagName() != QLatin1String("G_LEVEL"))
                continue;
            // Only levels found in the database get a mapping. A missing one is reported, not
            // refused; the import fails later only if something in the file refers to it.
            if (KeyExists(child, kLevelDefNum, QStringLiteral("LEVEL_NAME"), QStringLiteral("G_LEVEL")).isEmpty())
                missing = true;
            else
                KeepKey(child, kLevelDefNum, levelKeys);
        }
        ReportProgress(tr("Skipping matching syllabus %1").arg(importedName));
        if (missing)
            ReportProgress(tr("Levels in syllabus %1 are missing. This is typically caused by Korvun Software syllabus "
                              "changes and is not a problem.")
                               .arg(importedName));
        if (syllabusFile)
            m_importedNumber = number;
        return;
    }

    // This search must come before the new row is inserted and before FixupName changes the name,
    // or it would miss the old syllabus or find the new one.
    int existing = FindName(element, QStringLiteral("SYLLABUS_NUM"), QStringLiteral("SYLLABUS_NAME"));
    ReportProgress(tr("Importing syllabus %1").arg(importedName));
    existingLevels.clear();
    // Both lists belong to one syllabus. A file may hold several, so they are emptied before and
    // after each.
    replacedLevels.clear();
    if (existing > 0) {
        TSqlQuery levels(database);
        result.clear();
        if (!levels.prepare(result, QStringLiteral("select LEVEL_DEF_NUM, TOPIC_NUM, LEVEL_NAME from G_LEVEL where "
                                                   "SYLLABUS_NUM = :s order by TOPIC_NUM, LEVEL_SEQ_NUM")))
            throw EXmlError(tr("Unable to read existing syllabus levels %1.").arg(importedName), result);
        levels.bindValue(QStringLiteral(":s"), existing);
        if (!levels.exec(result))
            throw EXmlError(tr("Unable to read existing syllabus levels %1.").arg(importedName), result);
        // The levels of the syllabus with the same name are kept for InputLevel, which pairs them
        // with the new levels by topic and name.
        while (levels.next())
            existingLevels.append({levels.valueInt(0), levels.valueInt(1), levels.valueString(2)});
    }
    const int newNumber = GetID(QStringLiteral("G_SYLLABUS"));
    MapKey(element, QStringLiteral("SYLLABUS_NUM"), syllabusKeys, newNumber);
    const bool locked = element.attribute(QStringLiteral("LOCK_WHEN_IMPORTED"), QStringLiteral("0")) == QLatin1String("1");
    // IMPORTED is derived from the file's lock wish, whatever value it had in the file. "1" marks
    // a locked syllabus.
    element.setAttribute(QStringLiteral("IMPORTED"), locked ? QStringLiteral("1") : QStringLiteral("0"));
    if (existing > 0) {
        TSqlQuery flag(database);
        result.clear();
        if (!flag.exec(result, QStringLiteral("select IMPORTED from G_SYLLABUS where SYLLABUS_NUM=%1").arg(existing)) || !flag.next())
            throw EXmlError(tr("Unable to read existing syllabus imported flag %1.").arg(importedName), result);
        // The question comes up only when a locked version meets an unlocked one of the same name.
        // A refusal cancels the whole import.
        if (locked && flag.valueInt(0) == 0) {
            if (!AskQuestion(tr("Import locked syllabus?"),
                             tr("You already have the original version of the syllabus '%1' on your system.  The version "
                                "that you are importing would be locked.  You can continue to import this syllabus but you "
                                "will import a copy of the syllabus, it won't overwrite your original.\n\nDo you wish to "
                                "continue the import?")
                                 .arg(importedName),
                             false))
                ThrowCancelled();
            // Dropping the match turns the import into a plain copy: the question about replacing
            // is not asked, and no level pairs are collected.
            existing = 0;
            existingLevels.clear();
        }
    }

    int drillOptions = 0;
    // From version 50 on, a syllabus refers to a drill-options row that stood earlier in the file.
    // Before that, the options were columns of the syllabus itself and are moved to a new row.
    if (fileVersion >= 50) {
        if (attributeInt(element, "DRILL_OPTIONS_NUM") != 0)
            FixupReference(element, QStringLiteral("DRILL_OPTIONS_NUM"), drillOptionsKeys, true, &drillOptions);
        else
            ClearZeroAttribute(element, QStringLiteral("DRILL_OPTIONS_NUM"));
    } else {
        drillOptions = GetID(QStringLiteral("G_DRILL_OPTIONS"));
        QDomElement options = doc.createElement(QStringLiteral("G_DRILL_OPTIONS"));
        options.setAttribute(QStringLiteral("DRILL_OPTIONS_NUM"), drillOptions);
        for (const char *column : {"RHYTHM_US", "RHYTHM_UK", "INSTRUMENT_NUMBER", "RANDOM_INSTRUMENT", "DRUM_NUMBER",
                                   "METRONOME_START", "METRONOME_BEAT"}) {
            const QString name = QLatin1String(column);
            // Only columns that are present are moved, so absent ones keep the defaults of the
            // options table. They must leave the syllabus element, or they would become columns of
            // its insert.
            if (element.hasAttribute(name)) {
                options.setAttribute(name, element.attribute(name));
                element.removeAttribute(name);
            }
        }
        InsertRow(options, false, {QStringLiteral("G_DRILL_OPTIONS")});
        const int oldOptions = attributeInt(element, "DRILL_OPTIONS_NUM");
        // If the older syllabus names an options number that is not mapped yet, that number now
        // leads to the new row, so later references to it resolve. An existing mapping is left
        // alone.
        if (oldOptions != 0 && !drillOptionsKeys.contains(oldOptions))
            drillOptionsKeys.insert(oldOptions, drillOptions);
        element.setAttribute(QStringLiteral("DRILL_OPTIONS_NUM"), drillOptions);
        element.removeAttribute(QStringLiteral("SOLFEGE"));
        element.removeAttribute(QStringLiteral("SOLFEGE_FIXED"));
    }
    // With an old "Grade 1" present, the new row becomes "Grade 1 <Imported>". importedName still
    // holds the name from the file for messages and for ReplaceSyllabus.
    FixupName(element, QStringLiteral("SYLLABUS_NAME"));
    ClearZeroAttribute(element, QStringLiteral("CREATED_BY"));
    // The row alone: its children are written below.
    QDomElement row = element.cloneNode(false).toElement();
    // The syllabus row goes in before its levels, which carry its number.
    InsertRow(row, false, {QStringLiteral("G_SYLLABUS")});
    const int count = element.childNodes().count();
    if (task)
        task->setProgressRange(0, count);
    int i = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement(), ++i) {
        if (task)
            task->setProgressValue(i);
        // From version 66 the rows of the level tables stand next to the G_LEVEL nodes; in earlier
        // files they are nested inside them.
        if (fileVersion >= 66)
            InputSyllabusChild(child, newNumber, drillOptions);
        else
            InputLevel(child, newNumber, drillOptions);
    }
    if (task)
        task->hideProgressBar();
    // The question waits until the levels are written, because only then does replacedLevels hold
    // the pairs that ReplaceSyllabus passes on. If the user declines, both versions stay, the new
    // one under its changed name.
    if (existing > 0
        && AskQuestion(tr("Replace existing syllabus?"),
                       tr("The syllabus you are importing, '%1' is already present in your system.  If you choose to "
                          "replace it then we will transfer any existing results and test entries that are linked to the "
                          "new version of the syllabus, where possible.  Any results or test entries that we can't match "
                          "will be LOST.\n\nThis process may take some time, depending on the volume of results.\n\nDo you "
                          "wish to replace your current '%1' syllabus?")
                           .arg(importedName),
                       false)) {
        ReportProgress(tr("Replacing syllabus %1").arg(importedName));
        ReplaceSyllabus(existing, newNumber, importedName);
    }
    existingLevels.clear();
    replacedLevels.clear();
    if (syllabusFile)
        m_importedNumber = newNumber;
}

// Handles the flat layout. Solfege and level nodes go to InputLevel; any other node is a row of a
// level table.
void TXmlImport::InputSyllabusChild(QDomElement &element, int syllabus, int drillOptions)
{
    const QString name = element.tagName();
    if (name == QLatin1String("G_SYLLABUS_SOLFEGE") || name == QLatin1String("G_DRILL_SOLFEGE")
        || name == QLatin1String("G_LEVEL")) {
        InputLevel(element, syllabus, drillOptions);
        return;
    }
    int level = 0;
    // The row carries the file's level number, so its G_LEVEL must have come before. The mapped
    // number then tells InsertSubLevel which level, and through it which topic, the row belongs
    // to.
    FixupReference(element, kLevelDefNum, levelKeys, true, &level);
    InsertSubLevel(element, level);
}

// Writes a solfege row or a level. For the nested layout it also writes the rows inside the level;
// in the flat layout a level has no children, and the loop at the end does nothing.
void TXmlImport::InputLevel(QDomElement &element, int syllabus, int drillOptions)
{
    const QString name = element.tagName();
    if (name == QLatin1String("G_SYLLABUS_SOLFEGE") || name == QLatin1String("G_DRILL_SOLFEGE")) {
        if (!element.firstChildElement().isNull())
            throw EXmlError(tr("InputLevel: Node '%1' has unexpected sub-nodes").arg(name));
        // Solfege rows belong to the drill options, not to the syllabus, so the reference to the
        // syllabus is exchanged for the options number determined in ImportSyllabus.
        element.removeAttribute(QStringLiteral("SYLLABUS_NUM"));
        element.setAttribute(QStringLiteral("DRILL_OPTIONS_NUM"), drillOptions);
        InsertRow(element, true, {QStringLiteral("G_DRILL_SOLFEGE")});
        return;
    }
    if (name != QLatin1String("G_LEVEL"))
        throw EXmlError(tr("InputLevel: Invalid syllabus sub-node '%1', expected G_LEVEL").arg(name));
    int level = 0;
    if (isStockRecordNum(syllabus)) {
        level = KeepKey(element, kLevelDefNum, levelKeys);
    } else {
        level = GetID(QStringLiteral("G_LEVEL"));
        MapKey(element, kLevelDefNum, levelKeys, level);
        const int topic = attributeInt(element, "TOPIC_NUM");
        const QString levelName = attr(element, "LEVEL_NAME");
        // Pairs the new level with a level of the old syllabus that has the same topic and the
        // same name, ignoring case. If old level 310 is "Easy" in topic 7 and the new "Easy" of
        // topic 7 gets 905, the pair 310 to 905 is noted. The first new level to match an old one
        // keeps it.
        for (const TExistingLevel &old : qAsConst(existingLevels)) {
            if (old.topic == topic && old.name.compare(levelName, Qt::CaseInsensitive) == 0) {
                if (!replacedLevels.contains(old.number))
                    replacedLevels.insert(old.number, level);
                break;
            }
        }
    }
    element.setAttribute(QStringLiteral("SYLLABUS_NUM"), syllabus);
    // A level owner of 0 is stored as NULL.
    ClearZeroAttribute(element, QStringLiteral("USER_NUM"));
    QDomElement row = element.cloneNode(false).toElement();
    InsertRow(row, false, {QStringLiteral("G_LEVEL")});
    // InsertSubLevel takes the topic from here to decide which tables the level may write to, so
    // this must be set before any sub-row is read. The name serves InputTestEntry35 when it builds
    // a title.
    levelTopics.insert(level, attributeInt(element, "TOPIC_NUM"));
    levelNames.insert(level, attr(element, "LEVEL_NAME"));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        InsertSubLevel(child, level);
}

// Returns the tables that rows below a level of this topic may go to: the topic's own table, its
// link tables and the question links. The answer is cached per topic, since it is asked for with
// every sub-row.
QSet<QString> TXmlImport::levelSubTables(int topicNum)
{
    if (topicTables.contains(topicNum))
        return topicTables.value(topicNum);
    QSet<QString> tables{QStringLiteral("L_CONTENT_QUESTION")};
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("select DATABASE_NAME from G_TOPICS where TOPIC_NUM = :t union "
                                              "select LINK_TABLE_NAME from G_TOPIC_LINK where TOPIC_NUM = :t2")))
        throw EXmlError(tr("InsertSubLevel: Unable to read the tables of topic %1").arg(topicNum), result);
    // The topic is bound twice because each half of the union has its own parameter.
    query.bindValue(QStringLiteral(":t"), topicNum);
    query.bindValue(QStringLiteral(":t2"), topicNum);
    if (!query.exec(result))
        throw EXmlError(tr("InsertSubLevel: Unable to read the tables of topic %1").arg(topicNum), result);
    while (query.next()) {
        // Names are trimmed and put in upper case, as checkTable compares them exactly with the
        // tags from the file. Null or blank entries are left out.
        const QString table = query.valueString(0).trimmed().toUpper();
        if (!table.isEmpty())
            tables.insert(table);
    }
    topicTables.insert(topicNum, tables);
    return tables;
}

// Writes one row of a level table. The level number is set first, then references to library
// content are mapped, older columns are converted, and the row is inserted. InsertRow refuses
// tables outside the topic's set.
void TXmlImport::InsertSubLevel(QDomElement &element, int level)
{
    const QString name = element.tagName();
    element.setAttribute(kLevelDefNum, level);
    // Only the level's own topic table, that topic's link tables and the question links.
    if (!levelTopics.contains(level))
        throw EXmlError(tr("InsertRow: Table '%1' is not accepted here").arg(name));
    const QSet<QString> accepted = levelSubTables(levelTopics.value(level));

    static const struct {
        const char *table;
        const char *column;
    } references[] = {{"L_SCALE", "SCALE_NUM"},     {"L_CHORD", "CHORD_NUM"}, {"L_CHORD_CONTEXT", "CHORD_NUM"},
                      {"L_CONCEPT", "CONCEPT_NUM"}, {"L_TERM", "TERM_NUM"}};
    // Rows in these tables point to library content, so the content must have been read earlier in
    // the file. L_CHORD and L_CHORD_CONTEXT both go through chordKeys.
    for (const auto &ref : references) {
        if (name != QLatin1String(ref.table))
            continue;
        const QString column = QLatin1String(ref.column);
        const TKeyMap &map = column == QLatin1String("SCALE_NUM")     ? scaleKeys
                             : column == QLatin1String("CHORD_NUM")   ? chordKeys
                             : column == QLatin1String("CONCEPT_NUM") ? conceptKeys
                                                                      : termKeys;
        FixupReference(element, column, map, true);
    }
    if (name == QLatin1String("L_SYMBOL") && attr(element, "SYMBOL_NUM") == QLatin1String("248"))
        element.setAttribute(QStringLiteral("SYMBOL_NUM"), QStringLiteral("265"));
    // These two tables alone may have child rows, which are handled at the end by FixupChordScale.
    // Children elsewhere are an error, since they would otherwise be lost.
    const bool nestedRelations = name == QLatin1String("V_SCAHOMKEY") || name == QLatin1String("V_CHOSCAREL");
    if (!nestedRelations && !element.firstChildElement().isNull())
        throw EXmlError(tr("InsertSubLevel: Node '%1' has unexpected sub-nodes").arg(name));
    // Tables whose names begin with "L_" are written with a plain insert and finish here. The
    // topic tables below use "update or insert".
    if (name.startsWith(QLatin1String("L_"))) {
        if (fileVersion <= 49 && name == QLatin1String("L_RHYTHM_TIME")) {
            const int timeSig = attributeInt(element, "TIME_SIG_NUM");
            static const struct {
                const char *column;
                int rhythm;
            } tuplets[] = {{"TRIPLET_QUAVER", 0}, {"TRIPLET_CROTCHET", 19}, {"TRIPLET_MINIM", 7},
                           {"DUPLET_QUAVER", 57}, {"DUPLET_SEMIQUAVER", 87}};
            // Older files mark tuplets as columns of the time signature row. Each set flag becomes
            // an entry for L_RHYTHM_FRAGMENT, written later by UpdateTuplets, and the columns are
            // removed. A rhythm of 0 in the table means it depends on the time signature:
            // TRIPLET_QUAVER gives 165 for signature 3 and 67 for signature 6, whereas
            // TRIPLET_MINIM gives 7 for both.
            for (const auto &t : tuplets) {
                const QString column = QLatin1String(t.column);
                if (element.attribute(column) == QLatin1String("1"))
                    tupletRows.append({level, timeSig, t.rhythm ? t.rhythm : (timeSig <= 4 ? 165 : 67)});
                element.removeAttribute(column);
            }
            // Absent columns keep the table's defaults.
            if (element.hasAttribute(QStringLiteral("NUMBER_BAR")))
                element.setAttribute(QStringLiteral("NUMBER_BAR_MAX"), attr(element, "NUMBER_BAR"));
            // An older row holds one tempo and one number of bars. Copying each to its maximum
            // column gives a range with equal ends: a tempo of 90 becomes 90 to 90.
            if (element.hasAttribute(QStringLiteral("TEMPO")))
                element.setAttribute(QStringLiteral("TEMPO_MAX"), attr(element, "TEMPO"));
        }
        InsertRow(element, false, accepted);
        return;
    }
    static const QSet<QString> intervalTables = {QStringLiteral("S_INTCOM"), QStringLiteral("S_INTIMI"),
                                                 QStringLiteral("S_INTREC"), QStringLiteral("S_INTSIN"),
                                                 QStringLiteral("V_INT")};
    // The accuracy moves from S_PULTAP to L_RHYTHM_TIME. It is only noted here, because the
    // level's row in that table may not have been written yet.
    if (fileVersion <= 49 && name == QLatin1String("S_PULTAP")) {
        const int accuracy = element.attribute(QStringLiteral("ACCURACY"), QStringLiteral("-1")).toInt();
        // A missing accuracy reads as -1 and is dropped, and so is 2. For those levels
        // L_RHYTHM_TIME is left as it was inserted.
        if (accuracy >= 0 && accuracy != 2)
            levelAccuracy.insert(level, accuracy);
        element.removeAttribute(QStringLiteral("ACCURACY"));
    } else if (fileVersion <= 52 && intervalTables.contains(name)) {
        // The interval columns become rows of their own, and the element is stripped of them
        // before it is inserted below.
        ConvertIntervalRow(element, accepted);
    } else if (fileVersion <= 49
               && (name == QLatin1String("V_CHO") || name == QLatin1String("V_JAZCHO") || name == QLatin1String("V_JAZCHOSYM"))) {
        // The eight sharp and eight flat key columns, 0 to 7, are dropped, as checkTable stops the
        // import at any column that the table does not have.
        for (int i = 0; i <= 7; ++i) {
            element.removeAttribute(QStringLiteral("KEY_SHARP_%1").arg(i));
            element.removeAttribute(QStringLiteral("KEY_FLAT_%1").arg(i));
        }
        if (name == QLatin1String("V_JAZCHOSYM"))
            element.removeAttribute(QStringLiteral("SHOW_KEY_SIGNATURE"));
    }
    QDomElement row = element.cloneNode(false).toElement();
    InsertRow(row, true, accepted);
    // Only V_SCAHOMKEY and V_CHOSCAREL can have children at this point. The first lists scales and
    // the second lists chords, which sets the key column and the tag expected of the children. The
    // parent row has been written before them.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (name == QLatin1String("V_SCAHOMKEY"))
            FixupChordScale(child, level, QStringLiteral("SCALE_NUM"), QStringLiteral("V_SCAHOMKEY_L"), accepted);
        else
            FixupChordScale(child, level, QStringLiteral("CHORD_NUM"), QStringLiteral("V_CHOSCAREL_RELATION"), accepted);
    }
}

namespace {

// The interval columns of older interval rows and the interval each stands for.
const struct {
    // The order of the entries carries meaning. Prefixed columns are numbered by position, and
    // callers convert only the first 12, the first 24 or all 25 entries, so a new entry must not
    // be put in between.
    const char *column;
    int interval;
} intervalColumns[25] = {{"MIN2", 13},   {"MAJ2", 14},   {"MIN3", 23},  {"MAJ3", 24},   {"PERF4", 33},
                         {"TRI", 147},   {"PERF5", 44},  {"MIN6", 53},  {"MAJ6", 54},   {"MIN7", 63},
                         {"MAJ7", 64},   {"OCT", 73},    {"MIN9", 82},  {"MAJ9", 83},   {"MIN10", 92},
                         {"MAJ10", 93},  {"PERF11", 102}, {"TRI2", 148}, {"PERF12", 113}, {"MIN13", 122},
                         {"MAJ13", 123}, {"MIN14", 132}, {"MAJ14", 133}, {"OCT2", 142},  {"UNISON", 4}};

// Without a prefix the column has the name from the table. With one it is the prefix and the
// position: "INT_MAJ_ASC_" and 2 give "INT_MAJ_ASC_2", which stands for interval 23.
QString intervalColumn(int i, const QString &prefix)
{
    return prefix.isEmpty() ? QLatin1String(intervalColumns[i].column) : prefix + QString::number(i);
}

// A missing column counts as not set; any value other than "0" counts as set.
bool flagSet(const QDomElement &element, const char *column)
{
    const QString value = element.attribute(QLatin1String(column), QStringLiteral("0"));
    return value != QLatin1String("0");
}

} // namespace

// Writes a row of L_INTERVAL for each of the first columnCount interval columns that is set. One
// element is reused for all rows, with only INTERVAL_NUM changing. The level is read from the
// element, where InsertSubLevel has already put the new number.
void TXmlImport::InsertIntervalRows(QDomElement &element, int group, int columnCount, const QString &prefix, bool sibling,
                                    const QSet<QString> &accepted)
{
    QDomElement row = doc.createElement(QStringLiteral("L_INTERVAL"));
    row.setAttribute(kLevelDefNum, attr(element, "LEVEL_DEF_NUM"));
    row.setAttribute(QStringLiteral("GROUP_NUM"), group);
    // L_INTERVAL is added to a copy of the accepted tables, because this row is made by the
    // conversion and the topic need not list that table.
    QSet<QString> intervalTable = accepted;
    intervalTable.insert(QStringLiteral("L_INTERVAL"));
    for (int i = 0; i < columnCount; ++i) {
        if (element.attribute(intervalColumn(i, prefix), QStringLiteral("0")) == QLatin1String("0"))
            continue;
        // With sibling set, one old column can yield two rows: 147 becomes 34 and 43, and 148
        // becomes 103 and 112. Without it, TRI is written once as 147.
        QList<int> numbers{intervalColumns[i].interval};
        if (sibling && numbers.first() == 147)
            numbers = {34, 43};
        else if (sibling && numbers.first() == 148)
            numbers = {103, 112};
        for (int number : numbers) {
            row.setAttribute(QStringLiteral("INTERVAL_NUM"), number);
            InsertRow(row, false, intervalTable);
        }
    }
}

// Replaces the columns of an older interval row by rows in L_INTERVAL, where the group number
// tells how the interval is used. The rows are written first and the columns removed afterwards,
// since InsertIntervalRows reads them from the same element.
void TXmlImport::ConvertIntervalRow(QDomElement &element, const QSet<QString> &accepted)
{
    const QString name = element.tagName();
    // Removes the interval columns and the flags that the groups now express. Removing an
    // attribute that is absent does nothing, so passing the full 25 is harmless for tables that
    // had only 12.
    auto remove = [&element](int count, const QString &prefix, const QStringList &further) {
        for (int i = 0; i < count; ++i)
            element.removeAttribute(intervalColumn(i, prefix));
        for (const QString &column : further)
            element.removeAttribute(column);
    };
    const QStringList intFlags{QStringLiteral("INT_MELODY"), QStringLiteral("INT_CHORD"), QStringLiteral("INT_UP"),
                               QStringLiteral("INT_DOWN")};
    if (name == QLatin1String("S_INTCOM") || name == QLatin1String("S_INTREC")) {
        // S_INTCOM has the first 12 intervals, S_INTREC all 25. A row with INT_MELODY, INT_UP and
        // INT_CHORD set and MIN3 chosen gives interval 23 twice, in group 1 and in group 3;
        // INT_DOWN without INT_MELODY gives nothing.
        const int count = name == QLatin1String("S_INTCOM") ? 12 : 25;
        if (flagSet(element, "INT_MELODY") && flagSet(element, "INT_UP"))
            InsertIntervalRows(element, 1, count, QString(), false, accepted);
        if (flagSet(element, "INT_MELODY") && flagSet(element, "INT_DOWN"))
            InsertIntervalRows(element, 2, count, QString(), false, accepted);
        if (flagSet(element, "INT_CHORD"))
            InsertIntervalRows(element, 3, count, QString(), false, accepted);
        // Columns past the ones examined never exist in these tables now.
        remove(25, QString(), intFlags);
    } else if (name == QLatin1String("S_INTIMI")) {
        // Here a single flag selects each group: 1 for rising, 2 for falling and 3 for chords.
        if (flagSet(element, "AS_MELODY_UP"))
            InsertIntervalRows(element, 1, 12, QString(), false, accepted);
        if (flagSet(element, "AS_MELODY_DOWN"))
            InsertIntervalRows(element, 2, 12, QString(), false, accepted);
        if (flagSet(element, "AS_CHORD"))
            InsertIntervalRows(element, 3, 12, QString(), false, accepted);
        remove(25, QString(), {QStringLiteral("AS_MELODY_UP"), QStringLiteral("AS_MELODY_DOWN"), QStringLiteral("AS_CHORD")});
    } else if (name == QLatin1String("S_INTSIN")) {
        if (flagSet(element, "INT_UP"))
            InsertIntervalRows(element, 1, 12, QString(), false, accepted);
        if (flagSet(element, "INT_DOWN"))
            InsertIntervalRows(element, 2, 12, QString(), false, accepted);
        remove(25, QString(), {QStringLiteral("INT_UP"), QStringLiteral("INT_DOWN")});
    } else {
        // The remaining table, V_INT, has six separate sets of 24 numbered columns, one for each
        // of the groups 4 to 9. A set is converted only if its start flag is on, but its columns
        // are removed in any case. The start flags themselves stay on the row.
        static const struct {
            int group;
            const char *prefix;
            const char *flag;
        } groups[] = {{4, "INT_RND_ASC_", "START_RANDOM"}, {5, "INT_RND_DESC_", "START_RANDOM"},
                      {6, "INT_MAJ_ASC_", "START_TONIC"},  {7, "INT_MAJ_DESC_", "START_TONIC"},
                      {8, "INT_MIN_ASC_", "START_TONIC"},  {9, "INT_MIN_DESC_", "START_TONIC"}};
        for (const auto &g : groups) {
            const QString prefix = QLatin1String(g.prefix);
            if (flagSet(element, g.flag))
                InsertIntervalRows(element, g.group, 24, prefix, true, accepted);
            remove(24, prefix, {});
        }
    }
}

// Writes a child row that links a level to a scale or chord. In files before version 50 such a row
// can also hold the chord-scale relations of that scale or chord, which are then taken over into
// the library.
void TXmlImport::FixupChordScale(QDomElement &element, int newLevel, const QString &keyColumn, const QString &expectedName,
                                 const QSet<QString> &accepted)
{
    if (element.tagName() != expectedName)
        throw EXmlError(tr("FixupChordScale: Node is '%1', expected '%2'").arg(element.tagName(), expectedName));
    element.setAttribute(kLevelDefNum, newLevel);
    const bool scale = keyColumn == QLatin1String("SCALE_NUM");
    // The old number is kept because the code below must know whether the scale or chord was a
    // stock record.
    const int oldKey = FixupReference(element, keyColumn, scale ? scaleKeys : chordKeys, true);
    QDomElement row = element.cloneNode(false).toElement();
    InsertRow(row, false, accepted);
    // Newer files and transfer files are done once the link row is written; children are not read
    // in that case.
    if (fileVersion >= 50 || rootName == QLatin1String("KorvunTransfer"))
        return;
    // All children are checked and mapped before anything is deleted, so a wrong node is found
    // while the library relations are still as they were.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String("C_CHORDSCALE_RELATION"))
            throw EXmlError(tr("FixupChordScale: Found sub-node '%1', expected C_CHORDSCALE_RELATION").arg(child.tagName()));
        FixupReference(child, QStringLiteral("SCALE_NUM"), scaleKeys, true);
        FixupReference(child, QStringLiteral("CHORD_NUM"), chordKeys, true);
    }
    // The relations of a stock record are replaced by those of the file, not merged with them. An
    // element without children deletes nothing. The old number can be used directly, as
    // FixupReference leaves stock scales and chords unchanged.
    if (isStockRecordNum(oldKey) && !element.firstChildElement().isNull()) {
        TSqlQuery query(database);
        result.clear();
        if (!query.prepare(result, QStringLiteral("delete from C_CHORDSCALE_RELATION where %1 = :oldID").arg(keyColumn)))
            throw EXmlError(tr("Unable to prepare delete for C_CHORDSCALE_RELATION"), result);
        query.bindValue(QStringLiteral(":oldID"), oldKey);
        if (!query.exec(result))
            throw EXmlError(tr("Unable to execute delete for C_CHORDSCALE_RELATION"), result);
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        InsertRow(child, false, {QStringLiteral("C_CHORDSCALE_RELATION")});
}

// Writes the accuracies collected from older S_PULTAP rows. The map is keyed by the new level
// number, and a level without an L_RHYTHM_TIME row is not an error, as the update then matches no
// row.
void TXmlImport::UpdatePultapAccuracy()
{
    if (levelAccuracy.isEmpty())
        return;
    ReportProgress(tr("Updating pulse tapping accuracy"));
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("update L_RHYTHM_TIME set ACCURACY = :ACCURACY where LEVEL_DEF_NUM = :LEVEL_DEF_NUM")))
        throw EXmlError(tr("UpdatePultapAccuracy: Unable to prepare update"), result);
    for (auto it = levelAccuracy.cbegin(); it != levelAccuracy.cend(); ++it) {
        query.bindValue(QStringLiteral(":ACCURACY"), it.value());
        query.bindValue(QStringLiteral(":LEVEL_DEF_NUM"), it.key());
        if (!query.exec(result))
            throw EXmlError(tr("UpdatePultapAccuracy: Unable to execute update"), result);
    }
}

// Writes the tuplets collected from older L_RHYTHM_TIME rows; each entry holds level, time
// signature and rhythm in that order. "update or insert" is used because the fragment table may
// already have the row when this runs.
void TXmlImport::UpdateTuplets()
{
    if (tupletRows.isEmpty())
        return;
    ReportProgress(tr("Updating tuplets"));
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("update or insert into L_RHYTHM_FRAGMENT(LEVEL_DEF_NUM, TIME_SIG_NUM, RHYTHM_NUM) "
                                              "values (:LEVEL_DEF_NUM, :TIME_SIG_NUM, :RHYTHM_NUM)")))
        throw EXmlError(tr("UpdateTuplets: Unable to prepare insert"), result);
    for (const QVector<int> &row : qAsConst(tupletRows)) {
        query.bindValue(QStringLiteral(":LEVEL_DEF_NUM"), row.at(0));
        query.bindValue(QStringLiteral(":TIME_SIG_NUM"), row.at(1));
        query.bindValue(QStringLiteral(":RHYTHM_NUM"), row.at(2));
        if (!query.exec(result))
            throw EXmlError(tr("UpdateTuplets: Unable to execute insert"), result);
    }
}

// Hands the change from the old syllabus to the new one to a database procedure. It gets the name
// from the file, not the one changed by FixupName.
void TXmlImport::ReplaceSyllabus(int oldSyllabus, int newSyllabus, const QString &name)
{
    QStringList oldLevels, newLevels;
    // Both lists are filled in one loop, so equal positions belong together: pairs 310 to 905 and
    // 312 to 907 give "310,312" and "905,907". An old level without a partner is in neither list.
    for (auto it = replacedLevels.cbegin(); it != replacedLevels.cend(); ++it) {
        oldLevels << QString::number(it.key());
        newLevels << QString::number(it.value());
    }
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("execute procedure PROC_REPLACE_SYLLABUS(:oldID,:newID,:name,:oldLevels,:newLevels)")))
        throw EXmlError(tr("ReplaceSyllabus: Unable to prepare replace syllabus"), result);
    query.bindValue(QStringLiteral(":oldID"), oldSyllabus);
    query.bindValue(QStringLiteral(":newID"), newSyllabus);
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":oldLevels"), oldLevels.join(QLatin1Char(',')));
    query.bindValue(QStringLiteral(":newLevels"), newLevels.join(QLatin1Char(',')));
    if (!query.exec(result))
        throw EXmlError(tr("ReplaceSyllabus: Unable to execute replace syllabus"), result);
}

// ---- Courses and tests

void TXmlImport::ImportTest(QDomElement &element)
{
    // Handles courses and tests alike. A missing type reads as -1 and is treated as a course; only
    // type 1 is a test.
    const int type = element.attribute(QStringLiteral("COURSE_TYPE"), QStringLiteral("-1")).toInt();
    const bool test = type == 1;
    // True when the item is what the file was made for. A test inside a course file is a
    // dependency: it is imported too, but its number is not reported.
    const bool ownKind = (test && rootName == QLatin1String("KorvunTest")) || (!test && rootName == QLatin1String("KorvunCourse"));
    const int number = attributeInt(element, "COURSE_NUM");
    // Stock courses are not written. They need no entry in courseKeys, since FixupReference passes
    // stock course numbers through unchanged.
    if (isStockRecordNum(number)) {
        const QString existingName =
            KeyExists(element, QStringLiteral("COURSE_NUM"), QStringLiteral("COURSE_NAME"), QStringLiteral("G_COURSE"));
        if (ownKind && !existingName.isEmpty())
            throw EXmlError((test ? tr("A test already exists with name '%2' (id %1)") : tr("A course already exists with name '%2' (id %1)"))
                                .arg(number)
                                .arg(existingName));
        ReportProgress(tr("Skipping matching course %1").arg(attr(element, "COURSE_NAME")));
        return;
    }
    const int newNumber = GetID(QStringLiteral("G_COURSE"));
    // The number is mapped before the entries are read. Entries of later courses find this course
    // or test through courseKeys, so a test must precede the course that uses it.
    MapKey(element, QStringLiteral("COURSE_NUM"), courseKeys, newNumber);
    const bool locked = element.attribute(QStringLiteral("LOCK_WHEN_IMPORTED"), QStringLiteral("0")) == QLatin1String("1");
    element.setAttribute(QStringLiteral("IMPORTED"), locked ? QStringLiteral("1") : QStringLiteral("0"));
    // Only an item of the same type is the same item: a test never replaces a course.
    int existing = 0;
    {
        TSqlQuery query(database);
        result.clear();
        if (!query.prepare(result, QStringLiteral("select COURSE_NUM from G_COURSE where upper(COURSE_NAME) = upper(:name) "
                                                  "and COURSE_TYPE = :type")))
            throw EXmlError(tr("FindName: Unable to prepare select for table '%1' key '%2' name '%3'")
                                .arg(QStringLiteral("G_COURSE"), QStringLiteral("COURSE_NUM"), QStringLiteral("COURSE_NAME")),
                            result);
        query.bindValue(QStringLiteral(":name"), attr(element, "COURSE_NAME"));
        // The lookup treats a missing type as 0, in line with the course default above.
        query.bindValue(QStringLiteral(":type"), type < 0 ? 0 : type);
        if (!query.exec(result))
            throw EXmlError(tr("FindName: Unable to execute select for table '%1'").arg(QStringLiteral("G_COURSE")), result);
        if (query.next())
            existing = query.valueInt(0);
    }
    const QString importedName = attr(element, "COURSE_NAME");
    // The original name is saved just above because this call may add an "Imported" suffix. The
    // search for an existing item has already been done with the original name.
    FixupName(element, QStringLiteral("COURSE_NAME"));
    ClearZeroAttribute(element, QStringLiteral("APP_NUM"));
    ClearZeroAttribute(element, QStringLiteral("LESSON_TOPIC_NUM"));
    // The course's own drill options come before it in the file.
    if (!attr(element, "DRILL_OPTIONS_NUM").isEmpty())
        FixupReference(element, QStringLiteral("DRILL_OPTIONS_NUM"), drillOptionsKeys, true);
    if (existing > 0) {
        TSqlQuery flag(database);
        result.clear();
        if (!flag.exec(result, QStringLiteral("select IMPORTED from G_COURSE where COURSE_NUM=%1").arg(existing)) || !flag.next())
            throw EXmlError(tr("Unable to read existing course imported flag %1.").arg(importedName), result);
        // A locked version meeting an unlocked original is imported only as a copy. Consent clears
        // the match, so the replace question is not asked; refusal ends the whole import.
        if (locked && flag.valueInt(0) == 0) {
            const QString title = test ? tr("Import locked test?") : tr("Import locked course?");
            const QString text =
                test ? tr("You already have the original version of the test '%1' on your system.  The version that you "
                          "are importing would be locked.  You can continue to import this test but you will import a "
                          "copy, it won't overwrite your original.\n\nDo you wish to continue the import?")
                     : tr("You already have the original version of the course '%1' on your system.  The version that you "
                          "are importing would be locked.  You can continue to import this course but you will import a "
                          "copy, it won't overwrite your original.\n\nDo you wish to continue the import?");
            if (!AskQuestion(title, text.arg(importedName), false))
                ThrowCancelled();
            existing = 0;
        }
    }
    ReportProgress((test ? tr("Importing test %1") : tr("Importing course %1")).arg(attr(element, "COURSE_NAME")));
    QDomElement row = element.cloneNode(false).toElement();
    InsertRow(row, false, {QStringLiteral("G_COURSE")});
    // The course row must exist first, as each entry carries its new number.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        InputCourseEntry(child, newNumber);

    bool replaced = false;
    if (existing > 0) {
        const QString title = test ? tr("Replace existing test?") : tr("Replace existing course?");
        const QString text =
            test ? tr("The test you are importing, '%1' is already present in your system.  If you choose to replace it "
                      "then we will transfer any existing results that are linked to the new version of the test, where "
                      "possible.  Any results that we can't match will be LOST.\n\nThis process may take some time, "
                      "depending on the volume of results.\n\nDo you wish to replace your current '%1' test?")
                 : tr("The course you are importing, '%1' is already present in your system.  If you choose to replace "
                      "it then we will transfer any existing results that are linked to the new version of the course, "
                      "where possible.  Any results that we can't match will be LOST.\n\nThis process may take some "
                      "time, depending on the volume of results.\n\nDo you wish to replace your current '%1' course?");
        // The old course is exchanged only after the new one is complete with its entries. A
        // refusal keeps both.
        if (AskQuestion(title, text.arg(importedName), false)) {
            ReportProgress((test ? tr("Replacing test %1") : tr("Replacing course %1")).arg(importedName));
            ReplaceCourse(existing, newNumber, importedName);
            replaced = true;
        }
    }
    // The class question is asked for an item that came in beside the others or for the first
    // time, not for one that has replaced an older version.
    if (!replaced) {
        const QString text =
            test ? tr("Would you like to assign the imported test to the Default Class - highly recommended!\n\n(if the "
                      "test is not assigned to any classes, then you won't be able to use it)")
                 : tr("Would you like to assign the imported course to the Default Class - highly recommended!\n\n(if "
                      "the course is not assigned to any classes, then you won't be able to use it)");
        if (AskQuestion(tr("Assign Default Class"), text, true))
            AssignDefaultClass(newNumber, importedName);
    }
    if (ownKind)
        m_importedNumber = newNumber;
}

// Writes one child of a course: an entry, its drill or a time slot. All of them get the new course
// number; ENTRY_NUM stays as in the file, so a drill still belongs to its entry.
void TXmlImport::InputCourseEntry(QDomElement &element, int course)
{
    const QString name = element.tagName();
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("InputCourseEntry: Node '%1' has unexpected sub-nodes").arg(name));
    element.setAttribute(QStringLiteral("COURSE_NUM"), course);
    if (name == QLatin1String("G_COURSE_ENTRY")) {
        ClearZeroAttribute(element, QStringLiteral("LESSON_NUM"));
        ClearZeroAttribute(element, QStringLiteral("TEST_NUM"));
        // Lessons and tests are both rows of G_COURSE, so the two columns share courseKeys.
        FixupReference(element, QStringLiteral("LESSON_NUM"), courseKeys, true);
        FixupReference(element, QStringLiteral("TEST_NUM"), courseKeys, true);
        // An empty reference stays empty rather than becoming 0.
        for (const char *column : {"LESSON_NUM", "TEST_NUM"})
            ClearZeroAttribute(element, QLatin1String(column));
    } else if (name == QLatin1String("G_COURSE_ENTRY_DRILL")) {
        // A library drill has no level.
        if (!attr(element, "LEVEL_DEF_NUM").isEmpty())
            FixupReference(element, kLevelDefNum, levelKeys, true);
        // Older drills are recognised by their columns, not by the file version.
        const bool older = element.hasAttribute(QStringLiteral("REPLAYS")) || element.hasAttribute(QStringLiteral("DRILL_TYPE"));
        if (older) {
            const int replays = attributeInt(element, "REPLAYS");
            const int replays2 = attributeInt(element, "REPLAYS_2");
            const int drillType = attributeInt(element, "DRILL_TYPE");
            // Replays count repeats, while plays include the first hearing: 2 replays become 3
            // plays. For a negative value no PLAYS column is written.
            if (replays >= 0)
                element.setAttribute(QStringLiteral("PLAYS"), replays + 1);
            if (replays2 >= 0)
                element.setAttribute(QStringLiteral("PLAYS_2"), replays2 + 1);
            // Drill types 1 and 2 both become 1, and 0 stays 0.
            element.setAttribute(QStringLiteral("USE_ASSESSMENT_PERCENTAGES"), drillType == 2 ? 1 : drillType);
            for (const char *column : {"REPLAYS", "REPLAYS_2", "DRILL_TYPE", "FIXED_LEVEL_DEF_NUM", "DRILL_OPTIONS_NUM"})
                element.removeAttribute(QLatin1String(column));
        } else if (element.hasAttribute(QStringLiteral("DRILL_OPTIONS_NUM"))) {
            ClearZeroAttribute(element, QStringLiteral("DRILL_OPTIONS_NUM"));
            if (!attr(element, "DRILL_OPTIONS_NUM").isEmpty()) {
                const int oldOptions = attributeInt(element, "DRILL_OPTIONS_NUM");
                // The map is asked directly and not through FixupReference, which would let a
                // stock number pass. Imported drill options get new keys, so here even a stock
                // number must have been mapped.
                if (!drillOptionsKeys.contains(oldOptions))
                    throw EXmlError(tr("FixupReference: Old key for node '%1' field '%2' value %3 not found")
                                        .arg(name, QStringLiteral("DRILL_OPTIONS_NUM"))
                                        .arg(oldOptions));
                element.setAttribute(QStringLiteral("DRILL_OPTIONS_NUM"), drillOptionsKeys.value(oldOptions));
            }
        }
    } else if (name != QLatin1String("G_COURSE_TIMESLOT")) {
        throw EXmlError(tr("Unexpected course sub-node '%1'").arg(name));
    }
    // The tag can serve as the accepted table because the branches above let only three names
    // through.
    InsertRow(element, false, {name});
}

// Leaves the exchange of the two courses to a database procedure. Both must already be stored, and
// the name passed is the original one from the file.
void TXmlImport::ReplaceCourse(int oldCourse, int newCourse, const QString &name)
{
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("execute procedure PROC_REPLACE_COURSE(:oldID,:newID,:name)")))
        throw EXmlError(tr("ReplaceCourse: Unable to prepare replace course"), result);
    query.bindValue(QStringLiteral(":oldID"), oldCourse);
    query.bindValue(QStringLiteral(":newID"), newCourse);
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec(result))
        throw EXmlError(tr("ReplaceCourse: Unable to execute replace course"), result);
}

// Links the course to class 1 unless the link exists. Both the table and the record of this run
// are asked, so repeating the call adds no second row.
void TXmlImport::AssignDefaultClass(int course, const QString &name)
{
    TSqlQuery query(database);
    result.clear();
    if (!query.exec(result, QStringLiteral("select 1 from G_COURSE_CLASS where COURSE_NUM=%1 and CLASS_NUM=%2").arg(course).arg(1)))
        throw EXmlError(tr("Add Default Class to imported course '%1'").arg(name), result);
    if (query.next() || linkWritten(QStringLiteral("G_COURSE_CLASS"), course, 1))
        return;
    if (!query.exec(result, QStringLiteral("insert into G_COURSE_CLASS(COURSE_NUM,CLASS_NUM) values (%1,%2)").arg(course).arg(1)))
        throw EXmlError(tr("Add Default Class to imported course '%1'").arg(name), result);
    // This insert bypasses InsertRow, so the link has to be noted by hand. The text must match
    // what linkWritten builds, for course 57 "G_COURSE_CLASS|57|1".
    writtenLinks.insert(QStringLiteral("G_COURSE_CLASS|%1|1").arg(course));
}

// ---- Tests of the 3.5 layout

void TXmlImport::ImportTest35(QDomElement &element)
{
    // Builds a course of type 1 from a test of the older layout. The new row is put together from
    // chosen columns, so attributes not listed below are ignored instead of causing an error. No
    // search for an existing test takes place: a name already in use gets the suffix.
    const int oldTest = attributeInt(element, "TEST_NUM");
    const int newNumber = GetID(QStringLiteral("G_COURSE"));
    QDomElement course = doc.createElement(QStringLiteral("G_COURSE"));
    course.setAttribute(QStringLiteral("COURSE_NUM"), newNumber);
    course.setAttribute(QStringLiteral("COURSE_NAME"), attr(element, "TEST_NAME"));
    course.setAttribute(QStringLiteral("COURSE_DESC"), attr(element, "TEST_NAME"));
    course.setAttribute(QStringLiteral("COURSE_TYPE"), 1);
    static const struct {
        const char *to;
        const char *from;
    } columns[] = {{"APP_NUM", "APP_NUM"},   {"CAN_DELETE", "CAN_DELETE"},           {"RESUME", "RESUME"},
                   {"RETAKE", "RETAKE"},     {"TIME_LIMIT", "TIME_LIMIT"},           {"TEST_TELLANSWER", "TELLANSWER"},
                   {"TEST_TEMPO_CHANGE", "TEMPO_CHANGE"}};
    // Absent or empty columns keep the table's defaults (they are not nullable).
    for (const auto &c : columns)
        if (!attr(element, c.from).isEmpty())
            course.setAttribute(QLatin1String(c.to), attr(element, c.from));
    // Only COURSE_NAME is made unique; the description keeps the name as it was in the file.
    FixupName(course, QStringLiteral("COURSE_NAME"));
    ReportProgress(tr("Importing 3.5 test %1").arg(attr(course, "COURSE_NAME")));
    InsertRow(course, false, {QStringLiteral("G_COURSE")});
    // The old number was read at the start because this call replaces TEST_NUM on the element.
    AddKeyMapping(element, QStringLiteral("TEST_NUM"), testKeys, oldTest, newNumber);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        InputTestEntry35(child, newNumber);
    m_importedNumber = newNumber;
}

// Turns a child of an older test into rows of the course tables. A class link becomes a row of
// G_COURSE_CLASS; a test entry becomes a course entry and, if it has a level, a drill with the
// same entry number.
void TXmlImport::InputTestEntry35(QDomElement &element, int course)
{
    const QString name = element.tagName();
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("InputTestEntry35: Node '%1' has unexpected sub-nodes").arg(name));
    if (name == QLatin1String("G_TESTCLASS")) {
        QDomElement row = doc.createElement(QStringLiteral("G_COURSE_CLASS"));
        row.setAttribute(QStringLiteral("COURSE_NUM"), course);
        int classNum = 0;
        // The class must have been read before the test, unless it is a stock class, whose number
        // is used as it is.
        FixupReference(element, QStringLiteral("CLASS_NUM"), classKeys, true, &classNum);
        row.setAttribute(QStringLiteral("CLASS_NUM"), classNum);
        InsertRow(row, false, {QStringLiteral("G_COURSE_CLASS")});
        return;
    }
    if (name != QLatin1String("G_TESTENTRIES"))
        throw EXmlError(tr("Unexpected 3.5 test sub-node '%1'").arg(name));
    // Own levels must come from the file; a supplied level keeps its number.
    const int oldLevel = attributeInt(element, "LEVEL_DEF_NUM");
    // This differs from FixupReference, which demands a map entry even for stock levels. Here an
    // unmapped stock level is accepted.
    int level = oldLevel;
    if (levelKeys.contains(oldLevel))
        level = levelKeys.value(oldLevel);
    else if (!isStockRecordNum(oldLevel))
        throw EXmlError(tr("FixupReference: Old key for node '%1' field '%2' value %3 not found")
                            .arg(name, kLevelDefNum)
                            .arg(oldLevel));
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("select L.level_name, T.topic_name from G_LEVEL L,  G_TOPICS T where "
                                              "L.LEVEL_DEF_NUM = :DEFNUM and T.TOPIC_NUM = L.TOPIC_NUM")))
        throw EXmlError(tr("InputTestEntry35: Unable to prepare select"), result);
    query.bindValue(QStringLiteral(":DEFNUM"), level);
    if (!query.exec(result))
        throw EXmlError(tr("InputTestEntry35: Unable to execute select"), result);
    // Older entries have no title, so one is composed of topic, level and number of questions, for
    // example "Scales: Easy, 20". If the select finds no row, the levels of this run are tried,
    // and finally "Entry" with the entry number is used.
    QString title = query.next() ? query.valueString(1) + QStringLiteral(": ") + query.valueString(0)
                                       + QStringLiteral(", ") + attr(element, "QUESTIONS")
                                 : QString();
    if (title.isEmpty() && levelNames.contains(level)) {
        // A level this run wrote, not yet visible on every connection.
        TSqlQuery topic(database);
        if (topic.exec(result, QStringLiteral("select TOPIC_NAME from G_TOPICS where TOPIC_NUM = %1").arg(levelTopics.value(level)))
            && topic.next())
            title = topic.valueString(0) + QStringLiteral(": ") + levelNames.value(level) + QStringLiteral(", ")
                + attr(element, "QUESTIONS");
    }
    if (title.isEmpty())
        title = QStringLiteral("Entry ") + attr(element, "ENTRY_NUM");
    QDomElement entry = doc.createElement(QStringLiteral("G_COURSE_ENTRY"));
    entry.setAttribute(QStringLiteral("COURSE_NUM"), course);
    entry.setAttribute(QStringLiteral("ENTRY_NUM"), attr(element, "ENTRY_NUM"));
    entry.setAttribute(QStringLiteral("ENTRY_TITLE"), title);
    // The entry type is 0 with a level and 3 without one. An entry without a level gets its title
    // as text to display and ends there, with no drill row.
    entry.setAttribute(QStringLiteral("ENTRY_TYPE"), level > 0 ? 0 : 3);
    if (level <= 0)
        entry.setAttribute(QStringLiteral("DISPLAY_DESC"), title);
    InsertRow(entry, false, {QStringLiteral("G_COURSE_ENTRY")});
    if (level <= 0)
        return;
    QDomElement drill = doc.createElement(QStringLiteral("G_COURSE_ENTRY_DRILL"));
    drill.setAttribute(QStringLiteral("COURSE_NUM"), course);
    drill.setAttribute(QStringLiteral("ENTRY_NUM"), attr(element, "ENTRY_NUM"));
    drill.setAttribute(QStringLiteral("LEVEL_DEF_NUM"), level);
    if (!attr(element, "QUESTIONS").isEmpty())
        drill.setAttribute(QStringLiteral("QUESTIONS"), attr(element, "QUESTIONS"));
    // Plays count the first hearing: one more than the replays of the older form.
    const int replays = element.attribute(QStringLiteral("REPLAYS"), QStringLiteral("0")).toInt();
    const int replays2 = element.attribute(QStringLiteral("REPLAYS2"), QStringLiteral("0")).toInt();
    // 2 replays become 3 plays; a negative number is copied without adding one. The second
    // attribute is spelled REPLAYS2 in this layout, unlike REPLAYS_2 in newer drills.
    drill.setAttribute(QStringLiteral("PLAYS"), replays >= 0 ? replays + 1 : replays);
    drill.setAttribute(QStringLiteral("PLAYS_2"), replays2 >= 0 ? replays2 + 1 : replays2);
    InsertRow(drill, false, {QStringLiteral("G_COURSE_ENTRY_DRILL")});
}

// ---- Classes and users

void TXmlImport::ImportClasses(QDomElement &element)
{
    // Reads classes and their links to syllabuses. This node must come before the users, because
    // InputUser and InputUserClass look class numbers up in classKeys.
    ReportProgress(tr("Importing classes"));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("G_CLASS"))
            InputClass(child);
        else if (child.tagName() == QLatin1String("G_CLASS_SYLLABUS"))
            InputClassSyllabus(child);
        else
            throw EXmlError(tr("Unknown classes node '%1'").arg(child.tagName()));
    }
}

// Writes a class without its syllabus and teacher. Both numbers refer to records that may come
// later in the file, so they are taken off the row and set afterwards by UpdateClassSyllabus and
// UpdateClassUsers.
void TXmlImport::InputClass(QDomElement &element)
{
    const QString name = attr(element, "CLASS_NAME");
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("Class node '%1' has unexpected sub-nodes").arg(name));
    const int syllabus = attributeInt(element, "SYLLABUS_NUM");
    const int user = attributeInt(element, "USER_NUM");
    element.removeAttribute(QStringLiteral("SYLLABUS_NUM"));
    element.removeAttribute(QStringLiteral("USER_NUM"));
    const int existing = FindName(element, QStringLiteral("CLASS_NUM"), QStringLiteral("CLASS_NAME"));
    int number = existing;
    if (existing != 0) {
        // A name that is already taken is accepted only for class 1, the default class. Any other
        // match stops the import, so an existing class is not overwritten.
        if (existing != 1)
            throw EXmlError(tr("Class '%1' has unexpected standard id %2").arg(name).arg(existing));
        // The default class takes the file's values; its syllabus and teacher follow with the links.
        MapKey(element, QStringLiteral("CLASS_NUM"), classKeys, existing);
        if (fileVersion < 50)
            element.setAttribute(QStringLiteral("USE_SOLFEGE"), QStringLiteral("0"));
        // Updates the existing row, since its key has just been mapped to class 1.
        InsertRow(element, true, {QStringLiteral("G_CLASS")});
    } else {
        number = GetID(QStringLiteral("G_CLASS"));
        MapKey(element, QStringLiteral("CLASS_NUM"), classKeys, number);
        if (fileVersion < 50)
            element.setAttribute(QStringLiteral("USE_SOLFEGE"), QStringLiteral("0"));
        InsertRow(element, false, {QStringLiteral("G_CLASS")});
    }
    // The key is already the database number of the class, whereas the syllabus is still the
    // number from the file. UpdateClassSyllabus therefore maps only the value.
    if (syllabus > 0)
        classSyllabus.insert(number, syllabus);
    if (user > 0)
        classUser.insert(number, user);
}

// Stores both numbers as they are in the file; unlike classSyllabus, the class is mapped only in
// UpdateClassSyllabus. Links with a number of 0 or less are left out.
void TXmlImport::InputClassSyllabus(QDomElement &element)
{
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("Class node '%1' has unexpected sub-nodes").arg(attr(element, "CLASS_NUM")));
    const int classNum = attributeInt(element, "CLASS_NUM");
    const int syllabus = attributeInt(element, "SYLLABUS_NUM");
    if (classNum > 0 && syllabus > 0)
        classSyllabusLinks.insert(classNum, syllabus);
}

// Reads users and their class links, in file order, so a user must precede the links that name it.
void TXmlImport::ImportUsers(QDomElement &element)
{
    ReportProgress(tr("Importing users"));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("G_USER"))
            InputUser(child);
        else if (child.tagName() == QLatin1String("G_USER_CLASS"))
            InputUserClass(child);
        else
            throw EXmlError(tr("Unknown users node '%1'").arg(child.tagName()));
    }
    // The teachers of the classes can be set only now, when userKeys is complete.
    UpdateClassUsers();
}

// Adds a user that the database does not have yet. The login name decides, ignoring case; a known
// user is mapped, so class links and teachers in the file still reach the existing account.
void TXmlImport::InputUser(QDomElement &element)
{
    const QString login = attr(element, "LOGIN_NAME");
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("User node '%1' has unexpected sub-nodes").arg(login));
    const int existing = FindName(element, QStringLiteral("USER_NUM"), QStringLiteral("LOGIN_NAME"));
    if (existing != 0) {
        // An existing user is never changed by a file.
        MapKey(element, QStringLiteral("USER_NUM"), userKeys, existing);
        return;
    }
    MapKey(element, QStringLiteral("USER_NUM"), userKeys, GetID(QStringLiteral("G_USER")));
    // Other classes are mapped to their new numbers, but a stock class other than 1 is replaced by
    // class 1.
    const int oldClass = FixupReference(element, QStringLiteral("CLASS_NUM"), classKeys, true);
    if (isStockRecordNum(oldClass) && oldClass != 1)
        element.setAttribute(QStringLiteral("CLASS_NUM"), QStringLiteral("1"));
    if (fileVersion >= 50 && !attr(element, "DRILL_OPTIONS_NUM").isEmpty())
        FixupReference(element, QStringLiteral("DRILL_OPTIONS_NUM"), drillOptionsKeys, true);
    else if (fileVersion < 50)
        element.removeAttribute(QStringLiteral("DRILL_OPTIONS_NUM"));
    // A password never comes from a file, and no one gains more rights than the importer has.
    element.removeAttribute(QStringLiteral("PASS_WORD"));
    element.setAttribute(QStringLiteral("MUST_CHANGE_PASSWORD"), QStringLiteral("1"));
    const int access = attributeInt(element, "USER_ACCESS");
    // The access value is held between 0 and the importer's own. If the importer has 3, a file
    // value of 5 becomes 3 and -2 becomes 0; with an importer value below 0 the result is 0.
    element.setAttribute(QStringLiteral("USER_ACCESS"), qBound(0, access, qMax(0, m_importerAccess)));
    InsertRow(element, false, {QStringLiteral("G_USER")});
    // Collected for the notice that ImportFile shows after the commit.
    usersWithoutPassword << login;
}

// Adds a user to a class unless that link exists. Both numbers are mapped first, as the check
// compares database numbers. An existing user can gain a further class in this way.
void TXmlImport::InputUserClass(QDomElement &element)
{
    if (!element.firstChildElement().isNull())
        throw EXmlError(tr("UserClass node %1,%2 has unexpected sub-nodes").arg(attr(element, "USER_NUM"), attr(element, "CLASS_NUM")));
    int user = 0, classNum = 0;
    FixupReference(element, QStringLiteral("USER_NUM"), userKeys, true, &user);
    FixupReference(element, QStringLiteral("CLASS_NUM"), classKeys, true, &classNum);
    TSqlQuery query(database);
    result.clear();
    if (!query.exec(result, QStringLiteral("select 1 from G_USER_CLASS where USER_NUM = %1 and CLASS_NUM = %2").arg(user).arg(classNum)))
        throw EXmlError(tr("Unable to execute %2 for '%1'").arg(QStringLiteral("G_USER_CLASS"), QStringLiteral("select")), result);
    if (query.next() || linkWritten(QStringLiteral("G_USER_CLASS"), user, classNum))
        return;
    InsertRow(element, false, {QStringLiteral("G_USER_CLASS")});
}

// Sets the teacher of each class noted by InputClass. If the classes came after the users in a
// file, the map would still be empty here and nothing would be set.
void TXmlImport::UpdateClassUsers()
{
    if (classUser.isEmpty())
        return;
    ReportProgress(tr("Updating class-user"));
    TSqlQuery query(database);
    result.clear();
    if (!query.prepare(result, QStringLiteral("update G_CLASS set USER_NUM = :USER_NUM where CLASS_NUM = :CLASS_NUM")))
        throw EXmlError(tr("Unable to prepare class user update"), result);
    for (auto it = classUser.cbegin(); it != classUser.cend(); ++it) {
        // A stock user keeps its number and others are mapped. A teacher that the file did not
        // contain gives 0, and the class is left without an update.
        const int user = isStockRecordNum(it.value()) ? it.value() : userKeys.value(it.value(), 0);
        if (user <= 0)
            continue;
        query.bindValue(QStringLiteral(":CLASS_NUM"), it.key());
        query.bindValue(QStringLiteral(":USER_NUM"), user);
        if (!query.exec(result))
            throw EXmlError(tr("Unable to execute class user update"), result);
    }
}

// Sets the main syllabus of the classes and adds the further class links. It runs after all top
// nodes, because syllabuses may follow the classes in the file.
void TXmlImport::UpdateClassSyllabus()
{
    if (classSyllabusLinks.isEmpty() && classSyllabus.isEmpty())
        return;
    // Stock syllabuses keep their numbers; own ones are mapped, or left out when the file lacked them.
    auto mapped = [this](int syllabus) {
        if (isStockRecordNum(syllabus))
            return syllabus;
        return syllabusKeys.value(syllabus, 0);
    };
    TSqlQuery query(database);
    // The keys of this map are database numbers already, so only the syllabus goes through
    // mapped().
    for (auto it = classSyllabus.cbegin(); it != classSyllabus.cend(); ++it) {
        const int syllabus = mapped(it.value());
        if (syllabus <= 0)
            continue;
        result.clear();
        if (!query.exec(result, QStringLiteral("update G_CLASS set SYLLABUS_NUM = %1 where CLASS_NUM = %2").arg(syllabus).arg(it.key())))
            throw EXmlError(tr("UpdateClassSyllabus: Unable to update class syllabus"), result);
    }
    for (auto it = classSyllabusLinks.cbegin(); it != classSyllabusLinks.cend(); ++it) {
        // Here the class number still comes from the file. If either end cannot be resolved, the
        // link is left out without an error.
        const int classNum = classKeys.value(it.key(), 0);
        const int syllabus = mapped(it.value());
        if (classNum <= 0 || syllabus <= 0)
            continue;
        result.clear();
        if (!query.exec(result, QStringLiteral("select 1 from G_CLASS_SYLLABUS where CLASS_NUM = %1 and SYLLABUS_NUM = %2")
                                    .arg(classNum)
                                    .arg(syllabus)))
            throw EXmlError(tr("UpdateClassSyllabus: Unable to read class syllabus"), result);
        if (query.next() || linkWritten(QStringLiteral("G_CLASS_SYLLABUS"), classNum, syllabus))
            continue;
        // The statement names no columns, so it depends on the table having exactly these two,
        // class first.
        if (!query.exec(result, QStringLiteral("insert into G_CLASS_SYLLABUS values (%1, %2)").arg(classNum).arg(syllabus)))
            throw EXmlError(tr("UpdateClassSyllabus: Unable to insert class syllabus"), result);
        // Noted by hand, as this insert does not go through InsertRow; a repeated link is then
        // recognised.
        writtenLinks.insert(QStringLiteral("G_CLASS_SYLLABUS|%1|%2").arg(classNum).arg(syllabus));
    }
}

// ---- Entry points

static QString runImport(const QSqlDatabase &db, const QString &fileName, const QString &root, int &importedNumber,
                         QWidget *parent, int importerAccess)
{
    // Each import gets its own importer, so key maps and notes of written rows start empty.
    // importedNumber is read after the run and is -1 if the import failed or was cancelled.
    TXmlImport importer(db, parent, importerAccess);
    const QString text = importer.ImportFile(fileName, root);
    importedNumber = importer.importedNumber();
    return text;
}

// The file may also hold a test, since ImportFile accepts both roots for this one. The number
// returned is then that of the test.
QString importCourse(const QSqlDatabase &db, const QString &fileName, int &importedNumber, QWidget *parent, int importerAccess)
{
    return runImport(db, fileName, QStringLiteral("KorvunCourse"), importedNumber, parent, importerAccess);
}

QString importSyllabus(const QSqlDatabase &db, const QString &fileName, int &importedNumber, QWidget *parent, int importerAccess)
{
    return runImport(db, fileName, QStringLiteral("KorvunSyllabus"), importedNumber, parent, importerAccess);
}

// Unlike importCourse, this accepts only files with the test root.
QString importTest(const QSqlDatabase &db, const QString &fileName, int &importedNumber, QWidget *parent, int importerAccess)
{
    return runImport(db, fileName, QStringLiteral("KorvunTest"), importedNumber, parent, importerAccess);
}
