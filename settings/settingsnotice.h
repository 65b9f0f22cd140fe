#pragma once

#include <QString>

// Set by TProgramSettings::loadFromIni when the user's settings file could
// not be read and was put aside for the defaults; empty otherwise.
QString settingsFileNotice();
