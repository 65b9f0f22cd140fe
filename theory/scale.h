#pragma once

#include <QList>
#include <QString>

#include "database/datarecord.h"
#include "theory/key.h"
#include "theory/scadeg.h"

class QSqlDatabase;
class TMidiPlayNoteList;

// One row of C_SCALE.
class TScale : public TDataRecord
{
public:
    TScale();
    TScale(const TScale &other) = default;

    QString scaleName;
    QString storedName;
    QString userName;
    int scaleNum = 0;
    QString notes;
    QString description;
    QString storedDescription;
    bool editable = true;
    bool enharmonicNoteEntry = false;
    int solfegeBaseDegree = 1;
    int tonality = TTonalityClass::tonMajor;

    QString keyText() const override { return QString::number(scaleNum); }
    QString tableName() const override { return QStringLiteral("C_SCALE"); }
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    // After a save the stored texts are the ones written, so translating
    // the names again keeps an edited name.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    int recordNum() const { return scaleNum; }
    QString recordName() const { return scaleName; }

    QString displayName() const { return userName.isEmpty() ? scaleName : userName; }
    QString nameOfStyle(int style) const;
    void setName(int style, const QString &text);
    TScaDeg homeDegree() const { return TScaDeg(solfegeBaseDegree, 0); }
    void appendNotes(TMidiPlayNoteList &list, int direction) const;
    QString validate(const QSqlDatabase &db) const;
    // The texts a save writes: supplied rows keep their stored English text
    // unless the field was edited.
    QString nameToSave() const;
    QString descriptionToSave() const;
};

// Descending line that completes the melodic minor scale (number 3).
extern const char *const MELODIC_MINOR_DESCENT;

class TScaleList : public TDataRecordList<TScale>
{
public:
    static TScaleList &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    void sortByName();
    TScale *scaleByNum(int number) const;
    int indexOfDuplicateName(int index) const;
    QList<int> scaleNumbers() const;
    void setFromNumbers(TScaleList &target, const QList<int> &numbers) const;
    void setOwnsItems(bool owns) { this->ownsItems = owns; }
    void append(TScale *scale) { add(scale); }
    // Replaces the items by the other list's: copies of each scale that this
    // list then owns when the other owns its scales, else the same scales.
    void copyFrom(const TScaleList &other);
};

int nextScaleNum(TTaskResult &result, const QSqlDatabase &db);
int scaleNameMaxChars(const QSqlDatabase &db);
int scaleDescMaxChars(const QSqlDatabase &db);

// A scale that is a mode of another: kept by number and resolved through
// the scale list on every use, so a deleted scale is never reached.
struct TScaleHomeKey
{
    int scaleNum = 0;
    int sourceScaleNum = 0;
    int degree = 0;
    int transpose = 0;

    TScale *scale() const { return TScaleList::instance().scaleByNum(scaleNum); }
    TScale *sourceScale() const { return TScaleList::instance().scaleByNum(sourceScaleNum); }
};

class TScaleHomeKeyList : public TOwnedPointerList<TScaleHomeKey>
{
public:
    static TScaleHomeKeyList &instance();
    bool load(TTaskResult &result, const QSqlDatabase &db);
    TScaleHomeKey *homeKeyOf(int scaleNum) const;
};
