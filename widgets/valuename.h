#pragma once

#include <QList>
#include <QString>

// A row of a value list: its value (as a rule a record number) and its name.
class TValueName
{
public:
    TValueName() = default;
    TValueName(int value, const QString &name) : value(value), name(name) {}
    int value = 0;
    QString name;
};
typedef QList<TValueName> TValueNameList;
