/*
 * Declares one shared object that keeps questions, categories and ratings in public lists, so that
 * callers work on the records in place instead of asking for copies. The library search walks the
 * question list, and the question table looks up its rows there.
 */
#pragma once
// The process-wide store of library questions, categories and levels.

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QUuid>

#include "library/contentquestion.h"

class TContentQuestionData
{
    Q_DECLARE_TR_FUNCTIONS(TContentQuestionData)
public:
    static TContentQuestionData &instance();

    bool load(TTaskResult &errors, const QSqlDatabase &main, int appNum, int questionNum = 0);
    void retranslate();
    bool refreshUsage(TTaskResult &errors, const QSqlDatabase &db, int appNum, int questionNum);
    void markUsedMedia();
    void mediaToFetch(const QSet<int> &questionNums, const QSet<QUuid> &exclude, bool withResults,
                      QSet<QUuid> &out, int &totalSizeKb) const;
    TIntTextList ratingItems(int kind) const;
    void clear();

    TContentQuestion *question(int num) const { return questions.findByNum(num); }

    TContentCategoryList categories;
    // TContentSearch writes its match marks straight into these records, so a later search
    // overwrites earlier marks.
    TContentQuestionList questions;
    QList<TContentRating> ratings;

private:
    enum Mode { ModeAll, ModeSupplied, ModeSchool, ModeOne };
    bool readRows(TTaskResult &errors, const QSqlDatabase &db, Mode mode, int questionNum);
};

inline TContentQuestionData &contentQuestionData() { return TContentQuestionData::instance(); }
