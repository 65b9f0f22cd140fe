#pragma once

// The loaders of the reference lists, plugged into their start-up steps.

#include "app/startup.h"

#include <QVector>

void addReferenceLoaders(QVector<TStartupLoader> &loaders);
