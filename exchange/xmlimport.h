#pragma once

// Import of one exchange file into the connected database. Own record numbers
// (1000000 and above) get new numbers through old-to-new key maps; supplied
// rows are kept or only matched. The whole run is one transaction: after any
// failure, a declined question included, no row of the file stays.

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

#include "core/taskresult.h"
#include "exchange/xmlerror.h"

class TLongRunningTask;
class TDbTransaction;

typedef QHash<int, int> TKeyMap;

class TXmlImport : public QObject
{
    Q_OBJECT
public:
    // importerAccess: the access level of the user who imports (caps imported users).
    TXmlImport(const QSqlDatabase &db, QWidget *parent, int importerAccess = 0);
    ~TXmlImport() override;

    QString ImportFile(const QString &fileName, const QString &rootName);
    int importedNumber() const { return m_importedNumber; }
    // Every progress text of the run, in order.
    const QStringList &messages() const { return m_messages; }
    // The imported users that still need a password (after a committed run).
    const QStringList &newUsersWithoutPassword() const { return usersWithoutPassword; }

    // The application number the program check compares with (tests set it).
    void setAppNum(int appNum) { m_appNum = appNum; }

    // Services for the steps, public for the tests.
    int GetID(const QString &table);
    int FindName(const QDomElement &element, const QString &keyColumn, const QString &nameColumn);
    QString KeyExists(const QDomElement &element, const QString &keyColumn, const QString &nameColumn,
                      const QString &table);
    void FixupName(QDomElement &element, const QString &nameColumn);
    int FixupReference(QDomElement &element, const QString &column, const TKeyMap &map, bool mustExist,
                       int *newOut = nullptr);
    void AddKeyMapping(QDomElement &element, const QString &column, TKeyMap &map, int oldKey, int newKey);
    int MapKey(QDomElement &element, const QString &column, TKeyMap &map, int newKey);
    int KeepKey(QDomElement &element, const QString &column, TKeyMap &map);
    static bool IsKeyMapped(const TKeyMap &map, int oldKey) { return map.contains(oldKey); }
    static void ClearZeroAttribute(QDomElement &element, const QString &column);
    void InsertRow(QDomElement &element, bool updateOrInsert, const QSet<QString> &acceptedTables);

signals:
    void importMessage(const QString &message);

private:
    void LoadFile(const QString &fileName);
    void ImportDocument(const QStringList &acceptedRoots);
    void CheckPrograms();
    void InputTopNode(QDomElement &element);

    // Library content and drill options.
    void ImportScale(QDomElement &element);
    void InputChord(QDomElement &element);
    void InputQuestionItem(QDomElement &element, const QString &keyColumn, TKeyMap &map);
    void InputChordScale(QDomElement &element);
    void InputDrillOptions(QDomElement &element);

    // Syllabuses and levels.
    void ImportSyllabus(QDomElement &element);
    void InputSyllabusChild(QDomElement &element, int syllabus, int drillOptions);
    void InputLevel(QDomElement &element, int syllabus, int drillOptions);
    void InsertSubLevel(QDomElement &element, int level);
    void ReplaceSyllabus(int oldSyllabus, int newSyllabus, const QString &name);
    // Older level rows: interval flags become L_INTERVAL rows.
    void ConvertIntervalRow(QDomElement &element, const QSet<QString> &accepted);
    void InsertIntervalRows(QDomElement &element, int group, int columnCount, const QString &prefix, bool sibling,
                            const QSet<QString> &accepted);
    void FixupChordScale(QDomElement &element, int newLevel, const QString &keyColumn, const QString &expectedName,
                         const QSet<QString> &accepted);
    void UpdatePultapAccuracy();
    void UpdateTuplets();

    // Courses and tests.
    void ImportTest(QDomElement &element);
    void InputCourseEntry(QDomElement &element, int course);
    void ReplaceCourse(int oldCourse, int newCourse, const QString &name);
    void AssignDefaultClass(int course, const QString &name);
    // Tests of the older 3.5 layout.
    void ImportTest35(QDomElement &element);
    void InputTestEntry35(QDomElement &element, int course);

    // Classes and users.
    void ImportClasses(QDomElement &element);
    void InputClass(QDomElement &element);
    void InputClassSyllabus(QDomElement &element);
    void ImportUsers(QDomElement &element);
    void InputUser(QDomElement &element);
    void InputUserClass(QDomElement &element);
    void UpdateClassUsers();
    // Fix-up after the last top node: class-syllabus links and class syllabuses.
    void UpdateClassSyllabus();

    bool AskQuestion(const QString &title, const QString &text, bool defaultYes);
    [[noreturn]] void ThrowCancelled();
    void ReportProgress(const QString &text);

    bool plainName(const QString &name) const;
    void checkTable(const QString &table, const QDomElement &element, const QSet<QString> &acceptedTables) const;
    QSet<QString> levelSubTables(int topicNum);
    static QString upper(const QString &text) { return text.toUpper(); }

    struct TExistingLevel {
        int number;
        int topic;
        QString name;
    };

    QSqlDatabase database;
    QDomDocument doc;
    int dbVersion = -1;
    int fileVersion = 0;
    QString rootName;
    QWidget *parentWidget = nullptr;
    TLongRunningTask *task = nullptr;
    TTaskResult result;
    int m_importedNumber = -1;
    int m_importerAccess = 0;
    int m_appNum = -1;
    QStringList m_messages;

    TKeyMap chordKeys, classKeys, conceptKeys, courseKeys, drillOptionsKeys, levelKeys, scaleKeys, syllabusKeys,
        termKeys, testKeys, userKeys;
    QList<TExistingLevel> existingLevels;
    // Existing level -> new level, for the syllabus being imported only.
    QMap<int, int> replacedLevels;
    QHash<int, QSet<QString>> topicTables;
    // New level -> its topic, for the tables its sub-rows may name.
    QHash<int, int> levelTopics;
    QHash<int, QString> levelNames;
    // Prepared row writers by statement text, for the run only.
    QHash<QString, QSharedPointer<class TSqlQuery>> insertQueries;
    int rowsWritten = 0;
    // What this run wrote, for checks that must see it before the commit (a
    // cloud connection sends the writes at commit): the key of each name
    // written, by "TABLE.COLUMN" and upper-case name, and the link rows written.
    QHash<QString, QHash<QString, int>> writtenNames;
    QSet<QString> writtenLinks;
    void recordWrite(const QDomElement &element, const QString &table);
    bool linkWritten(const QString &table, int first, int second) const;
    // New level -> pulse-tapping accuracy, and (level, time signature, rhythm) tuplets, of older files.
    QMap<int, int> levelAccuracy;
    QList<QVector<int>> tupletRows;
    // Old class -> old syllabus of the file's class-syllabus links.
    QHash<int, int> classSyllabusLinks;
    // New class -> old syllabus, and new class -> old teacher, of the class rows.
    QHash<int, int> classSyllabus;
    QHash<int, int> classUser;
    // Login names of the users this run created, who have no password yet.
    QStringList usersWithoutPassword;
};

// Entry points of the course and syllabus pages: the result text, empty on
// success; the number of the imported item, -1 when none.
QString importCourse(const QSqlDatabase &db, const QString &fileName, int &importedNumber, QWidget *parent,
                     int importerAccess = 0);
QString importSyllabus(const QSqlDatabase &db, const QString &fileName, int &importedNumber, QWidget *parent,
                       int importerAccess = 0);
QString importTest(const QSqlDatabase &db, const QString &fileName, int &importedNumber, QWidget *parent,
                   int importerAccess = 0);
