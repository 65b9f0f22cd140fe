#pragma once

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

#include "drills/levels/levelstartnoterange.h"

class TLevel;
class TPitchRange;
class TRegisteredTopic;
class TSqlQuery;
class TTaskResult;
class TTopic;
class TTopicLevelBatch;

// The settings of one level of a topic while a drill runs or a level is
// edited: a row of the topic's level table, rows of its "L_" tables and the
// level's library questions. Each topic derives its own level class.
class TTopicLevel : public QObject
{
    Q_OBJECT
public:
    explicit TTopicLevel(QObject *parent = nullptr);
    ~TTopicLevel() override;

    // Empty when the topic's own settings are valid, else the reason.
    virtual QString check();
    // Binds the named parameters of the topic's level table columns.
    virtual void bindValues(TSqlQuery &query);
    // The topic's defaults for a new custom level.
    virtual void setDefaults();
    // Reads the level table columns from a query positioned on the row.
    virtual void readValues(const TSqlQuery &query);
    virtual bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch);
    virtual bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db);

    void setFromLevel(const TLevel &level);
    // Attaches the level to its topic: the topic number and its default range.
    void setTopic(const TTopic *topic);
    const TTopic *topic() const { return m_topic; }
    void setVoiceRange(const TPitchRange &range);

    bool read(TTaskResult &result, TTopicLevelBatch &batch, const QString &levelTable,
              const TPitchRange &vocalRange);
    // Writes what changed in a transaction of its own; after a failure
    // everything is still to be written.
    bool save(TTaskResult &result, const QSqlDatabase &db, const QString &levelTable);
    // Writes what changed within the caller's transaction.
    bool write(TTaskResult &result, const QSqlDatabase &db, const QString &levelTable);
    QString validationText(bool requireLibrary);
    QString messageText() const;
    bool isModified() const;

    bool subLevelsModified = false;
    bool rowModified = false;
    bool modifiedMarker3 = false;
    bool modifiedMarker4 = false;
    int levelNum = -1;
    QString levelName;
    int libraryPercentage = 0;
    int topicNum = 0;
    QList<int> libraryQuestions;
    QList<int> libraryQuestionsRead;
    bool randomOrder = true;
    QString validationMessage;
    TLevelStartNoteRange startNoteRange;
    QList<int> questionSequence;
    QList<int> usedQuestions;

private:
    const TTopic *m_topic = nullptr;
};

int indexOfTopicLevel(const QList<TTopicLevel *> &levels, int levelNum);
bool subLevelRead(TTaskResult &result, TTopicLevelBatch &batch, int levelNum, const QString &table,
                  const QString &column, QList<int> &values);
bool subLevelWrite(TTaskResult &result, const QSqlDatabase &db, int levelNum, const QString &table,
                   const QString &column, const QList<int> &values);
bool subLevelDelete(TTaskResult &result, const QSqlDatabase &db, int levelNum, const QString &table);
// The settings a new level of the topic starts from, so that it can be left
// and run as made: those of the topic's first supplied level that passes its
// check, without its library questions. Null when the topic has none. Read
// outside a transaction.
std::unique_ptr<TTopicLevel> readNewLevelStart(TTaskResult &result, const QSqlDatabase &db,
                                               TRegisteredTopic &topic);
// The settings of a level just made, within the caller's transaction: the
// level's row of the topic's level table and, with withSubLevels, its
// sub-table rows; those of start (taken over) or else the topic's defaults.
bool writeNewLevelSettings(TTaskResult &result, const QSqlDatabase &db, TRegisteredTopic &topic,
                           const TLevel &level, bool withSubLevels = true,
                           std::unique_ptr<TTopicLevel> start = nullptr);
// Levels of the topic without their row of its level table (made before
// levels got one, copied or imported without it) get the row of the topic's
// defaults, in a transaction of its own.
bool writeMissingLevelSettings(TTaskResult &result, const QSqlDatabase &db, TRegisteredTopic &topic,
                               const QList<TLevel *> &levels);
bool readLibraryQuestions(TTaskResult &result, const QSqlDatabase &db, int levelNum,
                          QList<int> &questions);
bool writeLibraryQuestions(TTaskResult &result, TSqlQuery &query, int levelNum, int previousCount,
                           const QList<int> &questions);
