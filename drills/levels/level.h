/*
 * Declares the in-memory form of a graded level and of the list of levels that share a syllabus
 * and topic. A query's column positions are kept apart from the rows: readRecord takes them beside
 * the query, so one set of positions can serve a whole result. The static functions work from
 * level numbers or sequence positions and need no loaded TLevel.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include "database/datarecord.h"

class QSqlRecord;
class TSqlQuery;

// Each position is -1 until it is set, so call locate with the query's record before passing this
// to readRecord.
struct TLevelFieldIndexes {
    int levelDefNum = -1, syllabusNum = -1, userNum = -1, topicNum = -1, levelSeqNum = -1,
        levelName = -1, levelDesc = -1, testOnly = -1, useContentPercentage = -1,
        isDeprecated = -1;
    void locate(const QSqlRecord &record);
};

// One row of G_LEVEL: a graded step of a topic inside a syllabus.
class TLevel : public TDataRecord
{
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return levelDefNum; }
    QString recordName() const { return levelName; }

    void readRecord(const TSqlQuery &query, const TLevelFieldIndexes &fields, bool translate);
    void translateTexts();
    bool read(TTaskResult &result, const QSqlDatabase &db, int levelNum, bool translate);
    QString validationError(const QSqlDatabase &db) const;

    static int nameMaxChars(const QSqlDatabase &db);
    static int descriptionMaxChars(const QSqlDatabase &db);
    static int newLevelNum(TTaskResult &result, const QSqlDatabase &db);
    static int copyLevel(TTaskResult &result, int sourceNum, int newSeqNum, const QSqlDatabase &db);
    static int copyLevelToSyllabus(TTaskResult &result, int sourceNum, int newSeqNum,
                                   int syllabusNum, const QString &name, const QSqlDatabase &db);
    // The level to move is given by its place (syllabus, topic and sequence number), not by its
    // levelDefNum.
    static bool moveLevelDown(TTaskResult &result, int syllabusNum, int topicNum, int seqNum,
                              const QSqlDatabase &db);
    static bool moveLevelUp(TTaskResult &result, int syllabusNum, int topicNum, int seqNum,
                            const QSqlDatabase &db);

    // An object that has not been filled reports -1 from recordNum, while the other numbers start
    // at 0.
    qint32 levelDefNum = -1;
    qint32 syllabusNum = 0;
    qint32 userNum = 0;
    qint32 topicNum = 0;
    qint32 levelSeqNum = 0;
    QString levelName;
    QString storedLevelName;
    QString levelDesc;
    QString storedLevelDesc;
    bool testOnly = false;
    qint32 useContentPercentage = 0;
    bool isDeprecated = false;
};

// The levels of one syllabus and topic in LEVEL_SEQ_NUM order.
class TLevelList : public TDataRecordList<TLevel>
{
public:
    explicit TLevelList(bool ownsItems = true) : TDataRecordList<TLevel>(ownsItems) {}

    TLevel *findNum(int levelNum) const;
    QList<QPair<int, QString>> nameList() const;
    int maxSeqNum() const;
    int indexOfOtherName(int index) const;
    int indexOfName(const QString &name) const;
    int levelNumOfName(int topicNum, const QString &name) const;
    int levelsFrom(TLevelList &output, int startLevelNum, int currentLevelNum) const;
    void markDeleted(int index);
    void translateTexts();
    bool readSyllabusLevels(TTaskResult &result, const QSqlDatabase &db, int syllabusNum,
                            bool translate);
    // Changes the flag alone: nothing is freed or copied here, so whoever switches it to false
    // takes over the items already in the list.
    void setOwnsItems(bool owns) { ownsItems = owns; }

    qint32 syllabusNum = 0;
    qint32 topicNum = 0;
};
