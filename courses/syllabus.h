#pragma once

// Syllabuses: named, ordered levels per topic with one set of drill options.

#include <functional>

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "database/datarecord.h"
#include "drills/drillcontext.h"
#include "drills/drilloptions.h"
#include "widgets/valuename.h"

class TLevel;
class TLevelList;
class TSqlQuery;
class TTopicManager;

// The default syllabus every class starts with.
const int DEFAULT_SYLLABUS_NUM = 15;
// Kept out of every list unless asked for.
const int HIDDEN_SYLLABUS_NUM = 3;

// Which syllabuses a load or a name list covers.
enum TSyllabusKind { skAll = 0, skBuiltIn = 1, skOwn = 2 };

typedef TOwnedPointerList<TLevelList> TTopicLevelLists;

// One row of G_SYLLABUS with its countries, drill options and level lists.
class TSyllabus : public TDataRecord, public IDrillSyllabus
{
    Q_DECLARE_TR_FUNCTIONS(TSyllabus)
public:
    TSyllabus();
    ~TSyllabus() override;

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return syllabusNum; }
    QString recordName() const { return name; }

    QString validationError(const QSqlDatabase &db) const;
    bool isLockedImport() const { return LOCK_WHEN_IMPORTED && IMPORTED; }
    // Its levels and options may be changed: editable and not locked on import.
    bool isModifiable() const { return EDITABLE && !isLockedImport(); }
    bool isTranslatable() const { return syllabusNum < 1000000 || TRANSLATE; }
    bool isBuiltIn() const { return syllabusNum < 1000000; }
    void translateTexts();

    TLevelList *findTopic(int topicNum) const;

    // What a drill reads of the syllabus.
    int drillSyllabusNum() const override { return syllabusNum; }
    QString drillSyllabusName() const override { return name; }
    const TDrillOptions &drillSyllabusOptions() const override { return drillOptions; }
    const TLevelList *drillTopicLevels(int topicNum) const override { return findTopic(topicNum); }
    TLevel *findLevel(int topicNum, int levelDefNum) const;
    TLevelList *findOrAddTopicLevels(int topicNum, const QSharedPointer<TTopicManager> &topicManager);
    QList<int> topicsWithLevels(const QList<int> &except = QList<int>()) const;
    bool levelsModified() const;
    bool saveLevels(TTaskResult &result, TSqlQuery &query);

    int syllabusNum = 0;
    QString name;
    QStringList countries;
    TTopicLevelLists topicLevels;
    QString storedName;
    QString SYLLABUS_COUNTRY;
    QString description;
    QString storedDescription;
    TDrillOptions drillOptions;
    bool EDITABLE = true;
    bool ALLOW_TERMINOLOGY_CHANGE = false;
    bool ENABLE_USERS = true;
    bool ENABLE_ADMIN = true;
    QString copyright;
    QString storedCopyright;
    bool ALLOW_SOLFEGE_CHANGE = false;
    bool IMPORTED = false;
    bool LOCK_WHEN_IMPORTED = false;
    bool TRANSLATE = false;
    int CREATED_BY = 0;
    bool HIDDEN = false;
    QString SORT_KEY;
    bool IS_DEPRECATED = false;
    bool noTranslation = false;
};

class TSyllabusList : public TDataRecordList<TSyllabus>
{
    Q_DECLARE_TR_FUNCTIONS(TSyllabusList)
public:
    TSyllabusList() = default;

    bool load(TTaskResult &result, QSqlDatabase db, const QSharedPointer<TTopicManager> &topicManager,
              bool includeSyllabus3 = false);
    bool loadRows(TTaskResult &result, QSqlDatabase db, const QSharedPointer<TTopicManager> &topicManager,
                  bool includeSyllabus3, int kind, int syllabusNum);
    TSyllabus *readSyllabus(TTaskResult &result, QSqlDatabase db,
                            const QSharedPointer<TTopicManager> &topicManager, int syllabusNum);

    int copySyllabus(TTaskResult &result, QSqlDatabase db, const QSharedPointer<TTopicManager> &topicManager,
                     int sourceNum);
    static int copySyllabusRow(TTaskResult &result, int sourceNum, QSqlDatabase db);
    static int newSyllabusNum(TTaskResult &result, QSqlDatabase db);

    int indexOfNum(int syllabusNum) const;
    TSyllabus *findNum(int syllabusNum) const;
    QString copyrightMessage(int syllabusNum) const;
    QMap<int, bool> rhythmTerminologyMap() const;
    void translatableNumbers(QList<int> &numbers) const;

    // With skipUntranslated a supplied syllabus whose name has no translation
    // is left out, and nameList leaves out those of other countries, unless
    // its number is in kept (the syllabi classes use).
    TValueNameList visibleNameList(int kind, bool skipUntranslated, const QSet<int> &kept = QSet<int>()) const;
    TValueNameList nameList(const QString &country, int kind, int topicNum, bool skipUntranslated,
                            const QSet<int> &kept = QSet<int>()) const;
    TValueNameList customNameList(int exceptNum) const;
    // Appends the topic's lists of every syllabus (all lists for topicNum <= 0);
    // returns how many levels they hold.
    int topicLevelLists(int topicNum, QList<TLevelList *> &out) const;
    QString firstSyllabusNameForTopic(int topicNum) const;
    // The chord symbols drills use with options: their own, or those of the
    // complete syllabus when they hold none.
    TChordSymbolOptions chordSymbolsInEffect(const TDrillOptions &options) const;

    void sort();
    void translateTexts();
    bool updateSyllabusTerminology(TTaskResult &result, QSqlDatabase db, int rhythmTerm, int chordTerm,
                                   int oldCadenceTerm, int newCadenceTerm);
};

class QTranslator;
// Where the program's current translations come from; they change with the
// language, so they are asked for each time. An empty function or a null
// answer: none installed.
void setSyllabusTranslator(std::function<const QTranslator *()> provider);
// The translations that provider gives now (courses ask it too); null when none.
const QTranslator *installedContentTranslator();

QString syllabusFilterSql(const QString &prefix, bool includeSyllabus3, int kind, int syllabusNum);
int syllabusNameMaxChars(QSqlDatabase db);
int syllabusDescMaxChars(QSqlDatabase db);
int syllabusCopyrightMaxChars(QSqlDatabase db);

// The chord-symbol selections of the syllabuses, in list order, as the
// chord save takes them.
QList<TChordSymbolOptions *> chordSymbolSelections(const QList<TSyllabus *> &syllabuses);
