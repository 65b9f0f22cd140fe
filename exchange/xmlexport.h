/*
 * Declares the exporter class and three free functions that take a record number, a file name, the
 * topic manager and a parent widget. An exporter keeps the connection, the topic manager, the DOM
 * document, the reference list and the task result as members, so its private methods share one
 * state instead of passing it along. The document and the reference list can still be read from
 * the object after a write call has returned.
 */
#pragma once

// Export of one course, test or syllabus, with the school's own library
// content, syllabuses, tests, drill options and level tables it needs, into
// an exchange file.

#include <QDomDocument>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QStringList>

#include "core/taskresult.h"

class TLongRunningTask;
class TTopicManager;

class TXmlExport : public QObject
{
    Q_OBJECT
public:
    TXmlExport(const QSqlDatabase &db, const QSharedPointer<TTopicManager> &topics, QWidget *parent);
    ~TXmlExport() override;

    QString WriteCourseFile(int course, const QString &fileName);
    QString WriteSyllabusFile(int syllabus, const QString &fileName);
    QString WriteTestFile(int test, const QString &fileName);

    // The document of the last run (for checks before saving).
    const QDomDocument &document() const { return doc; }
    // Like document(), this hands out a reference into the exporter. It dangles once the exporter
    // is destroyed, so a caller that needs the list longer must copy it.
    const QStringList &contentReferences() const { return contentRefs; }

signals:
    void exportMessage(const QString &message);

private slots:
    void cancelSlot();

private:
    // A bare number does not tell a course from a syllabus or a test, so run() takes the kind
    // along with it.
    enum RunKind { RunCourse, RunSyllabus, RunTest };
    QString run(RunKind kind, int number, const QString &fileName);

    void ReportProgress(const QString &text);
    void CheckCancelled();

    void CheckCourse(int course);
    void CheckLevel(int syllabus);
    void CheckContentTable(int syllabus, const QString &table, const QString &keyColumn);
    void AddContentReference(const QString &keyColumn, int number);

    QList<int> GetCourseSyllabi(int course);
    QList<int> GetCourseTests(int course);
    QList<int> GetSyllabusTopics(int syllabus);
    // Writing "class TSqlQuery" in the parameter also declares that class at namespace scope, so
    // this header needs neither an include nor a separate forward declaration for it.
    QList<int> GetIntList(class TSqlQuery &query);

    void OutputContentTables(QDomElement &root);
    bool OutputCourse(QDomElement &parent, int course, bool withDependencies);
    bool OutputSyllabus(QDomElement &parent, int syllabus, bool withDependencies);
    void OutputTopicTables(QDomElement &syllabusElement, int syllabus, int topic, QStringList &tableList);
    void LevelSubTable(QDomElement &parent, int syllabus, const QString &table);
    QDomElement OutputQuery(QDomElement &parent, class TSqlQuery &query, const QString &table);
    QDomElement OutputRow(QDomElement &parent, class TSqlQuery &query, const QString &table);
    void SaveEncrypted(const QString &fileName);

    bool hasTable(const QString &table) const;
    void prepare(class TSqlQuery &query, const QString &sql, const QString &error);

    // A copied QSqlDatabase is a handle to the same connection, not a second connection.
    QSqlDatabase database;
    bool cancelled = false;
    QStringList contentRefs;
    int dbVersion = -1;
    QObject *parentWidget = nullptr;
    TLongRunningTask *task = nullptr;
    TTaskResult result;
    QSharedPointer<TTopicManager> topics;
    QDomDocument doc;
};

// Entry points of the course and syllabus pages: the result text, empty on success.
QString exportCourse(const QSqlDatabase &db, int course, const QString &fileName,
                     const QSharedPointer<TTopicManager> &topics, QWidget *parent);
QString exportSyllabus(const QSqlDatabase &db, int syllabus, const QString &fileName,
                       const QSharedPointer<TTopicManager> &topics, QWidget *parent);
QString exportTest(const QSqlDatabase &db, int test, const QString &fileName,
                   const QSharedPointer<TTopicManager> &topics, QWidget *parent);
