#pragma once

// The loaders of the reference lists, plugged into their start-up steps.

#include "app/startup.h"

#include <QVector>

void addReferenceLoaders(QVector<TStartupLoader> &loaders);
// After a change of the interface language: the lists' shown texts in the
// new language, re-sorted.
void retranslateReferenceLists();
