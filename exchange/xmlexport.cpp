/*
 * Exports a course, a syllabus or a test, with the records it depends on, as an XML document of
 * table rows. run() drives each export: it first collects references to custom content from the
 * levels involved, then writes those content rows, then the requested item with its dependencies,
 * and last saves the file. Helpers append to the shared document and report trouble by throwing
 * EXmlError, which run() turns into the returned text; an empty text means success. The collected
 * references must be complete before OutputContentTables() runs. Cancel only sets a flag, which is
 * tested before each select the exporter runs and before the save.
 */
#include "exchange/xmlexport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

#include "core/utilities.h"
#include "database/dbconnections.h"
#include "database/schemacache.h"
#include "database/sqlquery.h"
#include "drills/topic.h"
#include "drills/topicmanager.h"
#include "exchange/exchangefile.h"
#include "exchange/xmlerror.h"
#include "widgets/progress.h"

// The version is read once and steers which tables and columns are queried later. A failure is not
// reported here: run() refuses a version of 0 or less. Without a parent there is no task and so no
// progress window or Cancel, which is why task is tested before each use.
TXmlExport::TXmlExport(const QSqlDatabase &db, const QSharedPointer<TTopicManager> &topicList, QWidget *parent)
    : QObject(nullptr), database(db), parentWidget(parent), topics(topicList)
{
    TTaskResult versionResult;
    dbVersion = TDatabase::databaseVersion(versionResult, database);
    if (parent) {
        task = new TLongRunningTask(true, parent, tr("Exporting"), false, TProgressForm::animHourglass, 500);
        if (task->window())
            connect(task->window(), &TProgressForm::cancelled, this, &TXmlExport::cancelSlot);
    }
}

TXmlExport::~TXmlExport()
{
    // The window is hidden at once, while the task itself is deleted later from the event loop,
    // since events for it may still be under way.
    if (task) {
        if (TProgressForm *form = task->window())
            form->hideForm();
        task->deleteLater();
    }
}

// Only notes the request. The exception is thrown by the next CheckCancelled() in the exporter's
// own call chain, because an exception must not leave a slot through Qt's signal delivery.
void TXmlExport::cancelSlot()
{
    cancelled = true;
}

// The signal is emitted with or without a progress window, so a caller that passed no parent can
// still follow the export.
void TXmlExport::ReportProgress(const QString &text)
{
    if (task)
        task->setProgressMessage(text);
    emit exportMessage(text);
}

void TXmlExport::CheckCancelled()
{
    // The export runs in one long call, so a click on Cancel is delivered only when events are
    // processed here. The flag has to be read after that, not before.
    QCoreApplication::processEvents();
    if (cancelled)
        throw EXmlError(tr("Cancelled by user"), EXmlError::Cancelled);
}

// A connection without a schema counts as having no tables, so optional content is then skipped
// instead of failing in SQL.
bool TXmlExport::hasTable(const QString &table) const
{
    TConnectionSchema *schema = TSqlQuery::schemaOf(database);
    return schema && schema->table(table);
}

// Shared first step of the statements here: error says which query failed, and EXmlError adds the
// database's own text from result. Clearing result first keeps the text of an earlier statement
// out of that message.
void TXmlExport::prepare(TSqlQuery &query, const QString &sql, const QString &error)
{
    result.clear();
    if (!query.prepare(result, sql))
        throw EXmlError(error, result);
}

QString TXmlExport::WriteCourseFile(int course, const QString &fileName)
{
    return run(RunCourse, course, fileName);
}

QString TXmlExport::WriteSyllabusFile(int syllabus, const QString &fileName)
{
    return run(RunSyllabus, syllabus, fileName);
}

// A test is stored as a row of G_COURSE, so its number is a course number and it takes the same
// path as a course, with its own root and messages.
QString TXmlExport::WriteTestFile(int test, const QString &fileName)
{
    return run(RunTest, test, fileName);
}

// Runs one export from start to finish and returns an empty text on success. kind is the index
// into the three text arrays below, so their entries must stay in the order of RunKind: course,
// syllabus, test.
QString TXmlExport::run(RunKind kind, int number, const QString &fileName)
{
    QString text;
    // Both hold the state of one run; without this a second export would append to the rows and
    // references of the first.
    doc.clear();
    contentRefs.clear();
    try {
        if (dbVersion <= 0)
            throw EXmlError(tr("Unable to get DBVersion"));
        // QT_TR_NOOP only marks the texts for translation; the lookup happens in tr() when one is
        // used.
        static const char *const starts[] = {QT_TR_NOOP("Exporting course"), QT_TR_NOOP("Exporting syllabus"),
                                             QT_TR_NOOP("Exporting test")};
        ReportProgress(tr(starts[kind]));
        // Collects the custom content first, because OutputContentTables() below works from the
        // finished list.
        if (kind == RunSyllabus)
            CheckLevel(number);
        else
            CheckCourse(number);
        static const char *const roots[] = {"KorvunCourse", "KorvunSyllabus", "KorvunTest"};
        QDomElement root = doc.createElement(QLatin1String(roots[kind]));
        root.setAttribute(QStringLiteral("DBVersion"), dbVersion);
        doc.appendChild(root);
        // Content rows go in ahead of the item, so in the document a custom scale or chord stands
        // before the levels that refer to it.
        OutputContentTables(root);
        const bool found = kind == RunSyllabus ? OutputSyllabus(root, number, true) : OutputCourse(root, number, true);
        // By now the document may already hold dependency rows, but the exception skips the save,
        // so no file is written for a missing item.
        if (!found) {
            if (kind == RunCourse)
                throw EXmlError(tr("Course %1 is not on file.").arg(number));
            if (kind == RunTest)
                throw EXmlError(tr("Test %1 is not on file.").arg(number));
            throw EXmlError(tr("Syllabus %1 is not on file.").arg(number));
        }
        // With an empty name the export runs in full but stays in memory.
        if (!fileName.isEmpty())
            SaveEncrypted(fileName);
    } catch (const EXmlError &e) {
        static const char *const failures[] = {QT_TR_NOOP("There was an error when exporting your course."),
                                               QT_TR_NOOP("There was an error when exporting your syllabus."),
                                               QT_TR_NOOP("There was an error when exporting your test.")};
        // A cancelled export ends here as well and returns its text like a failure. The result
        // reads "There was an error ...", a blank line, "Error: ..." and, if a file was named, a
        // line with its name.
        text = tr(failures[kind]) + QStringLiteral("\n\n") + tr("Error: ") + e.message;
        if (!fileName.isEmpty())
            text += QLatin1Char('\n') + tr("XML file: ") + fileName;
    }
    return text;
}

// ---- Content collection

void TXmlExport::CheckCourse(int course)
{
    // The list already includes the syllabi used by the tests of this course, so the tests need no
    // pass of their own.
    const QList<int> syllabi = GetCourseSyllabi(course);
    for (int syllabus : syllabi)
        CheckLevel(syllabus);
}

// Collects the custom content used by the levels of one syllabus. Two of the tables yield
// SCALE_NUM; AddContentReference() drops the repeats.
void TXmlExport::CheckLevel(int syllabus)
{
    CheckContentTable(syllabus, QStringLiteral("L_SCALE"), QStringLiteral("SCALE_NUM"));
    CheckContentTable(syllabus, QStringLiteral("L_CHORD"), QStringLiteral("CHORD_NUM"));
    CheckContentTable(syllabus, QStringLiteral("L_CONCEPT"), QStringLiteral("CONCEPT_NUM"));
    CheckContentTable(syllabus, QStringLiteral("L_TERM"), QStringLiteral("TERM_NUM"));
    CheckContentTable(syllabus, QStringLiteral("V_SCAHOMKEY_L"), QStringLiteral("SCALE_NUM"));
    // The sibling program's chord-scale level table exists only where its topics are installed.
    if (!hasTable(QStringLiteral("V_CHOSCAREL_RELATION")))
        return;
    TSqlQuery query(database);
    // A pair is selected when either number passes the custom filter, so the other may be a stock
    // record. That is why both are tested again below: a custom chord paired with a stock scale
    // adds only the chord.
    prepare(query,
            QStringLiteral("select distinct CSR.CHORD_NUM, CSR.SCALE_NUM from C_CHORDSCALE_RELATION CSR, "
                           "V_CHOSCAREL_RELATION VR, G_LEVEL LEV where LEV.SYLLABUS_NUM = :syllabus_num and "
                           "VR.LEVEL_DEF_NUM = LEV.LEVEL_DEF_NUM and CSR.CHORD_NUM = VR.CHORD_NUM and (%1 or %2) "
                           "order by CSR.CHORD_NUM, CSR.SCALE_NUM")
                .arg(sqlCustomFilter(QStringLiteral("CSR.CHORD_NUM")), sqlCustomFilter(QStringLiteral("CSR.SCALE_NUM"))),
            tr("CheckLevel: Unable to prepare select on V_CHOSCAREL_RELATION"));
    query.bindValue(QStringLiteral(":syllabus_num"), syllabus);
    CheckCancelled();
    result.clear();
    if (!query.exec(result))
        throw EXmlError(tr("CheckLevel: Unable to execute select on V_CHOSCAREL_RELATION"), result);
    while (query.next()) {
        const int chord = query.valueInt(0);
        const int scale = query.valueInt(1);
        if (!isStockRecordNum(chord))
            AddContentReference(QStringLiteral("CHORD_NUM"), chord);
        if (!isStockRecordNum(scale))
            AddContentReference(QStringLiteral("SCALE_NUM"), scale);
    }
}

// Adds the custom keyColumn values of one level table. A table that this database lacks is skipped
// without an error, since not every schema has all of them.
void TXmlExport::CheckContentTable(int syllabus, const QString &table, const QString &keyColumn)
{
    if (!hasTable(table))
        return;
    QString sql;
    // A syllabus below 1 drops the join and takes in the levels of all syllabi. The placeholder
    // exists only in the first form, so the bind further down repeats this condition.
    if (syllabus >= 1)
        sql = QStringLiteral("select distinct t.%2 from %1 t, G_LEVEL lev where lev.SYLLABUS_NUM = :syllabus_num "
                             "and t.LEVEL_DEF_NUM = lev.LEVEL_DEF_NUM and %3 order by 1")
                  .arg(table, keyColumn, sqlCustomFilter(QStringLiteral("t.") + keyColumn));
    else
        sql = QStringLiteral("select distinct t.%2 from %1 t where %3 order by 1")
                  .arg(table, keyColumn, sqlCustomFilter(QStringLiteral("t.") + keyColumn));
    TSqlQuery query(database);
    prepare(query, sql, tr("CheckContentTable: Unable to prepare select on table '%1' field '%2'").arg(table, keyColumn));
    if (syllabus >= 1)
        query.bindValue(QStringLiteral(":syllabus_num"), syllabus);
    CheckCancelled();
    result.clear();
    if (!query.exec(result))
        throw EXmlError(tr("CheckContentTable: Unable to execute select on table '%1' field '%2'").arg(table, keyColumn),
                        result);
    while (query.next())
        AddContentReference(keyColumn, query.valueInt(0));
}

void TXmlExport::AddContentReference(const QString &keyColumn, int number)
{
    // The reference is one string, such as "SCALE_NUM 1203", which OutputContentTables() splits
    // again at the blank. A column name must therefore contain no blank.
    const QString ref = keyColumn + QLatin1Char(' ') + QString::number(number);
    if (!contentRefs.contains(ref))
        contentRefs.append(ref);
}

// ---- Lists

QList<int> TXmlExport::GetIntList(TSqlQuery &query)
{
    // The caller has prepared the query and bound its values. The numbers come from the first
    // column, in the order of the select; no rows give an empty list.
    CheckCancelled();
    result.clear();
    if (!query.exec(result))
        throw EXmlError(tr("GetIntList: Unable to execute select"), result);
    QList<int> list;
    while (query.next())
        list.append(query.valueInt(0));
    return list;
}

// Joins two sources: the drills of the course itself and the drills of the tests it refers to,
// which are entries of type 2. Only one step is followed; tests named inside those tests are not
// looked up. The course number is bound twice, once for each half of the union.
QList<int> TXmlExport::GetCourseSyllabi(int course)
{
    TSqlQuery query(database);
    prepare(query,
            QStringLiteral("select distinct LEV.SYLLABUS_NUM from G_LEVEL LEV where LEV.LEVEL_DEF_NUM in "
                           "(select CED.LEVEL_DEF_NUM from G_COURSE_ENTRY_DRILL CED where CED.COURSE_NUM = :COURSE_NUM_1) "
                           "union select distinct LEV.SYLLABUS_NUM from G_LEVEL LEV where LEV.LEVEL_DEF_NUM in "
                           "(select CED.LEVEL_DEF_NUM from G_COURSE_ENTRY_DRILL CED, G_COURSE_ENTRY CE where "
                           "CE.COURSE_NUM = :COURSE_NUM_2 and CE.ENTRY_TYPE = 2 and CED.COURSE_NUM = CE.TEST_NUM) "
                           "order by 1"),
            tr("GetCourseSyllabi: Unable to prepare select"));
    query.bindValue(QStringLiteral(":COURSE_NUM_1"), course);
    query.bindValue(QStringLiteral(":COURSE_NUM_2"), course);
    QList<int> list = GetIntList(query);
    // Number 0 must not get through: CheckContentTable() would read it as "all syllabi" and pull
    // in the custom content of the whole database.
    list.removeAll(0);
    return list;
}

QList<int> TXmlExport::GetCourseTests(int course)
{
    TSqlQuery query(database);
    // The join with G_COURSE leaves out entries whose test no longer has a row. Entry type 2 is
    // the same test marker that GetCourseSyllabi() uses.
    prepare(query,
            QStringLiteral("select distinct CE.TEST_NUM from G_COURSE_ENTRY CE,  G_COURSE T where CE.COURSE_NUM = "
                           ":COURSE_NUM and CE.ENTRY_TYPE = %1 and T.COURSE_NUM = CE.TEST_NUM order by 1")
                .arg(2),
            tr("GetCourseTests: Unable to prepare select"));
    query.bindValue(QStringLiteral(":COURSE_NUM"), course);
    QList<int> list = GetIntList(query);
    // A course never contains itself.
    list.removeAll(course);
    return list;
}

// Each topic comes once, however many levels of the syllabus belong to it, so OutputSyllabus()
// handles its tables a single time.
QList<int> TXmlExport::GetSyllabusTopics(int syllabus)
{
    TSqlQuery query(database);
    prepare(query, QStringLiteral("select distinct TOPIC_NUM from G_LEVEL where SYLLABUS_NUM = :SYLLABUS_NUM order by TOPIC_NUM"),
            tr("GetSyllabusTopics: Unable to prepare select"));
    query.bindValue(QStringLiteral(":SYLLABUS_NUM"), syllabus);
    return GetIntList(query);
}

// ---- Writing

QDomElement TXmlExport::OutputRow(QDomElement &parent, TSqlQuery &query, const QString &table)
{
    // Turns the current row into one element named after the table, with an attribute for each
    // column.
    QDomElement element = doc.createElement(table);
    parent.appendChild(element);
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QVariant value = query.value(i);
        // Upper case makes the attribute names independent of how the driver spells columns.
        // Lookups such as COURSE_NAME or QUESTION_NUM depend on it, as XML names are
        // case-sensitive.
        const QString name = record.fieldName(i).toUpper();
        // NULL is written as an empty attribute, the same as an empty string, so the column still
        // appears in the file.
        if (value.isNull())
            element.setAttribute(name, QString());
        else if (value.type() == QVariant::ByteArray)
            element.setAttribute(name, QString::fromUtf8(value.toByteArray()));
        else
            element.setAttribute(name, value.toString());
    }
    // One custom question stops the whole export, not just this row. The element is already in the
    // document, but the exception prevents the save.
    if (table == QLatin1String("L_CONTENT_QUESTION")
        && !isStockRecordNum(ExchangeFile::attributeInt(element, QStringLiteral("QUESTION_NUM"))))
        throw EXmlError(tr("The item that you are exporting contains custom library content or questions, which are "
                           "not currently supported."));
    return element;
}

// Writes all rows of a prepared and bound query under parent and returns the last element, or a
// null element when there were no rows. Callers use that both as the test for "on file" and as the
// parent of the child rows, which fits queries that select a single record by its number.
QDomElement TXmlExport::OutputQuery(QDomElement &parent, TSqlQuery &query, const QString &table)
{
    CheckCancelled();
    result.clear();
    if (!query.exec(result))
        throw EXmlError(tr("OutputQuery: Unable to execute select"), result);
    QDomElement last;
    while (query.next())
        last = OutputRow(parent, query, table);
    return last;
}

// Writes the collected content in two passes: first the scales, chords, concepts and terms with
// their child rows, then the chord-scale relations, so a relation follows the content rows of both
// kinds.
void TXmlExport::OutputContentTables(QDomElement &root)
{
    for (const QString &ref : qAsConst(contentRefs)) {
        // Splits the text made by AddContentReference(): "SCALE_NUM 1203" gives the column
        // SCALE_NUM and the number 1203.
        const QString column = ref.section(QLatin1Char(' '), 0, 0);
        const int number = ref.section(QLatin1Char(' '), 1).toInt();
        QString table;
        // Table and column go into the SQL as text, so they are limited to these four pairs. A new
        // kind of reference needs a branch here, or the export ends with the exception.
        if (column == QLatin1String("SCALE_NUM"))
            table = QStringLiteral("C_SCALE");
        else if (column == QLatin1String("CHORD_NUM"))
            table = QStringLiteral("C_CHORD");
        else if (column == QLatin1String("CONCEPT_NUM"))
            table = QStringLiteral("C_CONCEPT");
        else if (column == QLatin1String("TERM_NUM"))
            table = QStringLiteral("C_TERM");
        else
            throw EXmlError(tr("OutputContentTables: Unrecognised field '%1'").arg(column));
        TSqlQuery query(database);
        prepare(query, QStringLiteral("select * from %1 where %2 = :key").arg(table, column),
                tr("OutputContentTables: Unable to prepare select on table '%1' field '%2'").arg(table, column));
        query.bindValue(QStringLiteral(":key"), number);
        QDomElement element = OutputQuery(root, query, table);
        // A level may refer to content that has no row; the reference is passed over, since there
        // is no element to hang child rows on.
        if (element.isNull())
            continue;
        if (table == QLatin1String("C_SCALE")) {
            TSqlQuery keys(database);
            prepare(keys, QStringLiteral("select * from C_SCALE_HOMEKEYS where SCALE_NUM = :SCALE_NUM order by SCALE_NUM"),
                    tr("OutputContentTables: Unable to prepare select on C_SCALE_HOMEKEYS"));
            // Home keys are nested inside their scale element, and chord contexts below inside
            // their chord, not placed under the root.
            keys.bindValue(QStringLiteral(":SCALE_NUM"), number);
            OutputQuery(element, keys, QStringLiteral("C_SCALE_HOMEKEYS"));
        } else if (table == QLatin1String("C_CHORD") && dbVersion >= 50) {
            TSqlQuery contexts(database);
            prepare(contexts,
                    QStringLiteral("select * from C_CHORD_CONTEXT_L where CHORD_NUM = :CHORD_NUM order by CHORD_CONTEXT_NUM"),
                    tr("OutputContentTables: Unable to prepare select on C_CHORD_CONTEXT_L"));
            contexts.bindValue(QStringLiteral(":CHORD_NUM"), number);
            OutputQuery(element, contexts, QStringLiteral("C_CHORD_CONTEXT_L"));
        }
    }
    // Concepts and terms take no part in relations. For a scale or chord, the relations that name
    // it are written whichever record is on the other side.
    for (const QString &ref : qAsConst(contentRefs)) {
        const QString column = ref.section(QLatin1Char(' '), 0, 0);
        if (column != QLatin1String("SCALE_NUM") && column != QLatin1String("CHORD_NUM"))
            continue;
        TSqlQuery query(database);
        // arg() replaces both markers with the same name, giving for instance "CHORD_NUM =
        // :CHORD_NUM"; the bind below builds its placeholder from the same column.
        prepare(query,
                QStringLiteral("select * from C_CHORDSCALE_RELATION where %1 = :%1 order by CHORD_NUM, SCALE_NUM").arg(column),
                tr("OutputContentTables: Unable to prepare select on C_CHORDSCALE_RELATION"));
        query.bindValue(QLatin1Char(':') + column, ref.section(QLatin1Char(' '), 1).toInt());
        OutputQuery(root, query, QStringLiteral("C_CHORDSCALE_RELATION"));
    }
}

// Writes one course or test and returns false when it has no G_COURSE row. Syllabi, tests and
// drill options are added to parent ahead of the course element, so they stand before it in the
// document; entries, drills and time slots are nested inside it.
bool TXmlExport::OutputCourse(QDomElement &parent, int course, bool withDependencies)
{
    // Only the requested course brings its dependencies. The tests are written with false, which
    // ends the recursion after one step; their syllabi are already in the list from
    // GetCourseSyllabi().
    if (withDependencies) {
        const QList<int> syllabi = GetCourseSyllabi(course);
        for (int syllabus : syllabi)
            OutputSyllabus(parent, syllabus, false);
        const QList<int> tests = GetCourseTests(course);
        for (int test : tests)
            OutputCourse(parent, test, false);
    }
    // Entry drills carry drill options only where the schema has the column.
    const TConnectionSchema *schema = TSqlQuery::schemaOf(database);
    // Looked up in the schema and not by version number. A missing schema or table gives a null
    // pointer, and the block is then skipped.
    const TTableSchema *drills = schema ? schema->table(QStringLiteral("G_COURSE_ENTRY_DRILL")) : nullptr;
    if (drills && drills->columnIndex.contains(QStringLiteral("DRILL_OPTIONS_NUM"))) {
        TSqlQuery options(database);
        prepare(options,
                QStringLiteral("select DLO.* from G_DRILL_OPTIONS DLO, G_COURSE_ENTRY_DRILL CED where CED.COURSE_NUM = "
                               ":course_num and DLO.DRILL_OPTIONS_NUM = CED.DRILL_OPTIONS_NUM order by CED.ENTRY_NUM"),
                tr("OutputCourse: Unable to prepare select on G_DRILL_OPTIONS"));
        options.bindValue(QStringLiteral(":course_num"), course);
        OutputQuery(parent, options, QStringLiteral("G_DRILL_OPTIONS"));
    }
    // The course's own drill options, where the school made them.
    if (TTableSchema const *courses = schema ? schema->table(QStringLiteral("G_COURSE")) : nullptr;
        courses && courses->columnIndex.contains(QStringLiteral("DRILL_OPTIONS_NUM"))) {
        // Unlike the select for the entry drills, this one passes through the custom filter, so
        // stock options attached to the course are not written.
        TSqlQuery options(database);
        prepare(options,
                QStringLiteral("select DLO.* from G_DRILL_OPTIONS DLO, G_COURSE C where C.COURSE_NUM = :course_num and "
                               "DLO.DRILL_OPTIONS_NUM = C.DRILL_OPTIONS_NUM and %1")
                    .arg(sqlCustomFilter(QStringLiteral("DLO.DRILL_OPTIONS_NUM"))),
                tr("OutputCourse: Unable to prepare select on G_DRILL_OPTIONS"));
        options.bindValue(QStringLiteral(":course_num"), course);
        OutputQuery(parent, options, QStringLiteral("G_DRILL_OPTIONS"));
    }
    TSqlQuery query(database);
    prepare(query, QStringLiteral("select * from G_COURSE where COURSE_NUM = :course_num"),
            tr("OutputCourse: Unable to prepare select on G_COURSE"));
    query.bindValue(QStringLiteral(":course_num"), course);
    QDomElement element = OutputQuery(parent, query, QStringLiteral("G_COURSE"));
    // For the requested course this becomes the "not on file" error in run(); for a dependent test
    // the return value is ignored and the export goes on.
    if (element.isNull())
        return false;
    ReportProgress(tr("Exporting course %1").arg(element.attribute(QStringLiteral("COURSE_NAME"))));
    // Child tables with the column that fixes their row order. Both names are put into the SQL as
    // text, so they must remain literals from this list.
    struct Child {
        const char *table;
        const char *order;
    };
    static const Child children[] = {{"G_COURSE_ENTRY", "ENTRY_NUM"},
                                     {"G_COURSE_ENTRY_DRILL", "ENTRY_NUM"},
                                     {"G_COURSE_TIMESLOT", "TIMESLOT_SEQ"}};
    for (const Child &child : children) {
        const QString table = QLatin1String(child.table);
        TSqlQuery rows(database);
        prepare(rows,
                QStringLiteral("select * from %1 where COURSE_NUM = :course_num order by %2").arg(table, QLatin1String(child.order)),
                tr("OutputCourse: Unable to prepare select on %1").arg(table));
        rows.bindValue(QStringLiteral(":course_num"), course);
        OutputQuery(element, rows, table);
    }
    return true;
}

// Writes one syllabus and returns false when it has no row. Its drill options go before it under
// parent, while solfege rows, levels and topic tables are nested inside its element.
bool TXmlExport::OutputSyllabus(QDomElement &parent, int syllabus, bool withDependencies)
{
    // The link from a syllabus to its drill options is queried only from version 50 on; the
    // solfege rows below depend on the same column and have the same limit.
    if (dbVersion >= 50) {
        TSqlQuery options(database);
        prepare(options,
                QStringLiteral("select DLO.* from G_DRILL_OPTIONS DLO, G_SYLLABUS SYL where SYL.SYLLABUS_NUM = "
                               ":syllabus_num and DLO.DRILL_OPTIONS_NUM = SYL.DRILL_OPTIONS_NUM"),
                tr("OutputSyllabus: Unable to prepare select on G_DRILL_OPTIONS"));
        options.bindValue(QStringLiteral(":syllabus_num"), syllabus);
        OutputQuery(parent, options, QStringLiteral("G_DRILL_OPTIONS"));
    }
    TSqlQuery query(database);
    prepare(query, QStringLiteral("select * from G_SYLLABUS where SYLLABUS_NUM = :syllabus_num"),
            tr("OutputSyllabus: Unable to prepare select on G_SYLLABUS"));
    query.bindValue(QStringLiteral(":syllabus_num"), syllabus);
    QDomElement element = OutputQuery(parent, query, QStringLiteral("G_SYLLABUS"));
    if (element.isNull())
        return false;
    ReportProgress(tr("Exporting syllabus %1").arg(element.attribute(QStringLiteral("SYLLABUS_NAME"))));
    if (dbVersion >= 50) {
        TSqlQuery solfege(database);
        prepare(solfege,
                QStringLiteral("select DS.* from G_SYLLABUS S, G_DRILL_SOLFEGE DS where S.SYLLABUS_NUM = :syllabus_num "
                               "and DS.DRILL_OPTIONS_NUM = S.DRILL_OPTIONS_NUM"),
                tr("OutputSyllabus: Unable to prepare select on G_DRILL_SOLFEGE"));
        solfege.bindValue(QStringLiteral(":syllabus_num"), syllabus);
        OutputQuery(element, solfege, QStringLiteral("G_DRILL_SOLFEGE"));
    }
    // G_LEVEL is joined with itself here, which gives the levels of this syllabus in the same
    // order as the other level tables.
    LevelSubTable(element, syllabus, QStringLiteral("G_LEVEL"));
    // A stock syllabus that is written only because a course uses it stops at its levels. One that
    // was requested directly, or that is custom, gets its topic tables as well.
    if (withDependencies || !isStockRecordNum(syllabus)) {
        const QList<int> topicNums = GetSyllabusTopics(syllabus);
        // Gathers the link tables of all topics before any is written. LevelSubTable() covers the
        // whole syllabus in one call, so a table shared by two topics must be listed once or its
        // rows would be repeated.
        QStringList tableList;
        if (task)
            task->setProgressRange(0, topicNums.size());
        for (int i = 0; i < topicNums.size(); ++i) {
            if (task)
                task->setProgressValue(i);
            OutputTopicTables(element, syllabus, topicNums.at(i), tableList);
        }
        // The bar starts again for the second pass, now counting tables where it counted topics
        // before.
        if (task)
            task->setProgressRange(0, tableList.size());
        for (int i = 0; i < tableList.size(); ++i) {
            if (task)
                task->setProgressValue(i);
            LevelSubTable(element, syllabus, tableList.at(i));
        }
        if (task)
            task->hideProgressBar();
    }
    return true;
}

// Handles one topic in two ways: its own table is written at once, while its link tables are only
// added to tableList for the caller to write later. Without a topic list, or for an unknown topic
// number, nothing is written and no error is raised.
void TXmlExport::OutputTopicTables(QDomElement &syllabusElement, int syllabus, int topicNum, QStringList &tableList)
{
    if (!topics)
        return;
    const TTopicPtr topic = TTopicManager::topicByNumber(topics->allTopics, topicNum);
    if (!topic)
        return;
    if (!topic->databaseName.isEmpty())
        LevelSubTable(syllabusElement, syllabus, topic->databaseName.toUpper());
    for (const TTopicLinkTable &link : topic->linkTables) {
        const QString table = link.tableName.toUpper();
        // Skips link tables that belong to a later database version than this one. Names are
        // compared in upper case, so different spellings of a table count as one.
        if (link.dbVersionFrom <= dbVersion && !table.isEmpty() && !tableList.contains(table))
            tableList.append(table);
    }
}

// Writes the rows of one level table for all levels of a syllabus. A table that is unknown to the
// schema or has no LEVEL_DEF_NUM column is passed over silently, because the join needs that
// column.
void TXmlExport::LevelSubTable(QDomElement &parent, int syllabus, const QString &table)
{
    // Table names come from the topic rows: only a plain name of this schema is used in SQL.
    static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_]{0,62}$"));
    const TConnectionSchema *schema = TSqlQuery::schemaOf(database);
    const TTableSchema *tableSchema = schema ? schema->table(table) : nullptr;
    if (!plainName.match(table).hasMatch() || !tableSchema || !tableSchema->columnIndex.contains(QStringLiteral("LEVEL_DEF_NUM")))
        return;
    QString sql = QStringLiteral("select t.* from %1 t,  G_LEVEL lev where lev.SYLLABUS_NUM = :syllabus_num and "
                                 "t.LEVEL_DEF_NUM = lev.LEVEL_DEF_NUM order by lev.TOPIC_NUM, lev.LEVEL_SEQ_NUM")
                      .arg(table);
    // The primary key columns are added to the sort so that several rows of one level come out in
    // a fixed order. A key of LEVEL_DEF_NUM and SCALE_NUM adds ", t.LEVEL_DEF_NUM, t.SCALE_NUM"; a
    // table without a key keeps the level order alone.
    const QSqlIndex key = tableSchema->primaryIndex;
    for (int i = 0; i < key.count(); ++i)
        sql += QStringLiteral(", t.") + key.fieldName(i);
    TSqlQuery query(database);
    prepare(query, sql, tr("LevelSubTable: Unable to prepare select on table %1").arg(table));
    query.bindValue(QStringLiteral(":syllabus_num"), syllabus);
    OutputQuery(parent, query, table);
}

// The check here is the last point at which Cancel takes effect. Until then nothing has been
// written to disk, so a cancelled export leaves an existing file as it was.
void TXmlExport::SaveEncrypted(const QString &fileName)
{
    ReportProgress(tr("Saving to file"));
    CheckCancelled();
    QString error;
    if (!ExchangeFile::saveExchangeFile(fileName, doc, error))
        throw EXmlError(error);
}

// ---- Entry points

QString exportCourse(const QSqlDatabase &db, int course, const QString &fileName,
                     const QSharedPointer<TTopicManager> &topics, QWidget *parent)
{
    // The exporter lives for this one call: its destructor hides the progress window on return,
    // and a Cancel from one export cannot carry over to the next.
    TXmlExport exporter(db, topics, parent);
    return exporter.WriteCourseFile(course, fileName);
}

QString exportSyllabus(const QSqlDatabase &db, int syllabus, const QString &fileName,
                       const QSharedPointer<TTopicManager> &topics, QWidget *parent)
{
    // Returns an empty text on success, otherwise the full message for the user; no EXmlError
    // reaches the caller.
    TXmlExport exporter(db, topics, parent);
    return exporter.WriteSyllabusFile(syllabus, fileName);
}

QString exportTest(const QSqlDatabase &db, int test, const QString &fileName,
                   const QSharedPointer<TTopicManager> &topics, QWidget *parent)
{
    // test is the COURSE_NUM of the test's row in G_COURSE.
    TXmlExport exporter(db, topics, parent);
    return exporter.WriteTestFile(test, fileName);
}
