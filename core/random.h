#pragma once

#include <QDateTime>
#include <QList>
#include <QVector>

// All random choices of the program go through these functions, which share
// one generator. Start-up seeds it once from the clock; tests seed it to
// repeat a sequence.
void seedRandom(quint32 seed);
// ((day of month * 86400 + hour * 3600 + minute * 60 + second) * 1000 + millisecond)
quint32 randomSeedForTime(const QDateTime &time);
void seedRandomFromClock();

bool randomChance(int percent);
int randomIndex(int count);
// Moves the generator on as count draws would, for a caller that knows what
// those draws would choose.
void skipRandom(int count);
int randomInRange(int a, int b);
bool randomBool();
int randomWeightedIndex(const QVector<int> &weights);
int randomWeightedIndex(const QList<int> &weights);
QList<int> randomSequence(const QList<int> &values, int count);
