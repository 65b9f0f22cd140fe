#pragma once

// Guitar chord diagrams (C_GUITAR_SYMBOL): a chord name and the fret of
// each string, "x" for a string not played, "0" for an open one.

#include "database/datarecord.h"

#include <QSqlDatabase>
#include <QString>

class TTaskResult;

struct TGuitarSymbol
{
    int number = 0;
    QString chord;
    // The chord followed by " (Barre)" for a barre shape.
    QString name;
    bool barre = false;
    // High E, B, G, D, A, low E.
    QString strings[6];
};

class TGuitarSymbolList : public TOwnedPointerList<TGuitarSymbol>
{
public:
    static TGuitarSymbolList &instance();
    bool load(TTaskResult &result, const QSqlDatabase &db);
};
