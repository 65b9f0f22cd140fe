#pragma once

#include <QtGlobal>

// A long table of cases split over several CTest runs: with
// SELVANE_TEST_SHARD="k/n" a run takes the rows whose index modulo n is k - 1;
// without it, every row.
inline bool inTestShard(int row)
{
    const QByteArray shard = qgetenv("SELVANE_TEST_SHARD");
    const int slash = shard.indexOf('/');
    if (slash <= 0)
        return true;
    const int k = shard.left(slash).toInt();
    const int n = shard.mid(slash + 1).toInt();
    if (n <= 1 || k < 1 || k > n)
        return true;
    return row % n == k - 1;
}
