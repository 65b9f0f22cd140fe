#pragma once

// The installed content options (G_CONTENT_OPTION) the About box lists.

#include "database/datarecord.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

struct TContentOption
{
    int crmId = 0;
    QDateTime insertDate;
    QString description;
    QString storedDescription;
};

class TContentOptionList : public TOwnedPointerList<TContentOption>
{
public:
    static TContentOptionList &instance();
    bool load(TTaskResult &result, const QSqlDatabase &db);
    // Descriptions in the program's language.
    void retranslate();
};
