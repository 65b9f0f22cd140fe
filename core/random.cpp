/*
 * Draws every choice from one shared Mersenne Twister, so a seed fixes the whole sequence of
 * results. How many draws a function takes is therefore part of its behaviour: adding or dropping
 * one shifts each later choice.
 */
#include "core/random.h"

#include <random>

namespace {
inline std::mt19937 &generator()
{
    static std::mt19937 g(5489u);
    return g;
}

// A non-negative draw, like the toolkit's rand().
inline int draw()
{
    return int(generator()() & 0x7fffffffu);
}
}

void seedRandom(quint32 seed)
{
    generator().seed(seed);
}

quint32 randomSeedForTime(const QDateTime &time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    const quint64 secs = quint64(d.day()) * 86400 + quint64(t.hour()) * 3600 + quint64(t.minute()) * 60
                         + quint64(t.second());
    // The largest value, on day 31 just before midnight, is 2764799999, which fits in 32 bits.
    return quint32(secs * 1000 + quint64(t.msec()));
}

void seedRandomFromClock()
{
    seedRandom(randomSeedForTime(QDateTime::currentDateTime()));
}

bool randomChance(int percent)
{
    return draw() % 100 < percent;
}

int randomIndex(int count)
{
    // the small counts most callers pass divide by a constant, which costs
    // a multiplication where a division instruction takes several times longer
    switch (count) {
    // The result is certain, but the draw is still taken so that the generator moves on as for any
    // other positive count.
    case 1: draw(); return 0;
    case 2: return draw() % 2;
    case 3: return draw() % 3;
    case 4: return draw() % 4;
    case 5: return draw() % 5;
    case 6: return draw() % 6;
    default: return count <= 0 ? 0 : draw() % count;
    }
}

void skipRandom(int count)
{
    if (count > 0)
        generator().discard(quint64(count));
}

int randomInRange(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // Equal bounds take no draw, unlike randomIndex(1).
    if (a == b)
        return a;
    const qint64 span = qint64(b) - qint64(a) + 1;
    // the same remainder; a 32-bit division where the span allows it
    if (span <= 0x7fffffff)
        return int(qint64(a) + draw() % int(span));
    return int(qint64(a) + qint64(draw()) % span);
}

bool randomBool()
{
    return draw() % 2 == 0;
}

// Returns -1 without drawing for an empty list, a negative weight or a zero total. With weights 2,
// 0, 3 the total is 5: r of 0 or 1 gives index 0, and 2 to 4 give index 2.
int randomWeightedIndex(const QVector<int> &weights)
{
    if (weights.isEmpty())
        return -1;
    qint64 total = 0;
    for (int w : weights) {
        if (w < 0)
            return -1;
        total += w;
    }
    if (total == 0)
        return -1;
    const qint64 r = qint64(draw()) % total;
    qint64 running = 0;
    for (int i = 0; i < weights.size(); ++i) {
        if (weights.at(i) == 0)
            continue;
        running += weights.at(i);
        if (running > r)
            return i;
    }
    return -1;
}

int randomWeightedIndex(const QList<int> &weights)
{
    return randomWeightedIndex(weights.toVector());
}

QList<int> randomSequence(const QList<int> &values, int count)
{
    QList<int> result;
    if (values.isEmpty() || count <= 0)
        return result;
    QList<int> pool = values;
    // With enough values, each entry is used at most once.
    if (pool.size() >= count) {
        while (result.size() < count)
            result.append(pool.takeAt(randomIndex(pool.size())));
        return result;
    }
    while (result.size() < count) {
        bool holding = false;
        int held = 0;
        if (pool.isEmpty()) {
            pool = values;
            // On a refill, one entry equal to the last result is held out of the next draw, then
            // put back. With 1, 2, 3 and a round ending in 3, the next round starts with 1 or 2,
            // and 3 can follow later.
            if (pool.size() > 1 && !result.isEmpty()) {
                const int at = pool.indexOf(result.last());
                if (at >= 0) {
                    held = pool.takeAt(at);
                    holding = true;
                }
            }
        }
        result.append(pool.takeAt(randomIndex(pool.size())));
        if (holding)
            pool.append(held);
    }
    return result;
}
