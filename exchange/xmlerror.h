#pragma once

#include <QString>

#include "core/taskresult.h"

// The exception of the exchange export and import. Kinds: 0 general failure,
// 1 the file's database version does not fit, 2 the root is not a kind the
// caller accepts, 3 cancelled by the user.
class EXmlError
{
public:
    enum Kind { General = 0, Version = 1, Root = 2, Cancelled = 3 };

    explicit EXmlError(const QString &message, int kind = General) : message(message), kind(kind) {}
    // A failed statement: the context text, "\n", then the result's text.
    EXmlError(const QString &context, const TTaskResult &result)
        : message(context + QLatin1Char('\n') + result.text()), kind(General)
    {
    }

    QString message;
    int kind = General;
};
