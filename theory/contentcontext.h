#pragma once

// Translation of a supplied row's text in the context of its table column
// ("c_instrument.instrument_name"), through translateContentText.

#include <QString>

QString translateContentIn(const char *context, const QString &text);
