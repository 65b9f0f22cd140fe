/*
 * Collects the values of repeated runs and turns them into text rows on standard output. A
 * benchmark adds one value per run to a figure, then hands its own figure and the peer's to
 * printBenchRow, which formats both, divides their medians and passes the strings to the overload
 * that prints. A figure without runs is legal throughout: its numbers are 0 and its text is a
 * dash.
 */
#pragma once
// Figures of a benchmark: the median of repeated runs with their minimum and
// maximum, printed as one row that tools/bench.sh gathers into its table:
//   BENCH|<figure>|<ours>|<peer>|<ratio>|<goal>
// or BENCH|<figure>|skipped: <reason>

#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdio>

struct TBenchFigure {
    QVector<double> runs;

    void add(double value) { runs.append(value); }
    bool isEmpty() const { return runs.isEmpty(); }
    double median() const
    {
        if (runs.isEmpty())
            return 0;
        // Sorts a copy, so runs keeps the order of measurement. An even count averages the middle
        // pair: 1, 2, 5, 9 gives 3.5.
        QVector<double> s = runs;
        std::sort(s.begin(), s.end());
        const int n = s.size();
        return n % 2 ? s.at(n / 2) : (s.at(n / 2 - 1) + s.at(n / 2)) / 2;
    }
    double minimum() const { return runs.isEmpty() ? 0 : *std::min_element(runs.begin(), runs.end()); }
    double maximum() const { return runs.isEmpty() ? 0 : *std::max_element(runs.begin(), runs.end()); }
    // Value at fraction p (0..1) of the sorted runs, nearest rank.
    double percentile(double p) const
    {
        if (runs.isEmpty())
            return 0;
        QVector<double> s = runs;
        std::sort(s.begin(), s.end());
        // Adding 0.999999 before the cut rounds up: nine runs at 0.5 give 5.499999, rank 5, index
        // 4. At p = 0 the index would be -1, which the clamp lifts to 0.
        int i = int(p * s.size() + 0.999999) - 1;
        return s.at(std::clamp(i, 0, int(s.size()) - 1));
    }
    QString text(const char *unit, int decimals = 1) const
    {
        if (runs.isEmpty())
            return QStringLiteral("-");
        return QStringLiteral("%1 %2 (%3-%4, n=%5)")
            .arg(median(), 0, 'f', decimals)
            .arg(QLatin1String(unit))
            .arg(minimum(), 0, 'f', decimals)
            .arg(maximum(), 0, 'f', decimals)
            .arg(runs.size());
    }
};

inline void printBenchRow(const QString &figure, const QString &ours, const QString &peer, const QString &ratio,
                          const QString &goal)
{
    std::printf("BENCH|%s|%s|%s|%s|%s\n", qPrintable(figure), qPrintable(ours), qPrintable(peer), qPrintable(ratio),
                qPrintable(goal));
    std::fflush(stdout);
}

inline void printBenchRow(const QString &figure, const TBenchFigure &ours, const TBenchFigure &peer,
                          const char *unit, const QString &goal, int decimals = 1)
{
    // Below 1 our median is the smaller: 12 against 24 gives 0.50. The dash also covers a peer
    // median of 0, which cannot be divided by.
    const QString ratio = ours.isEmpty() || peer.isEmpty() || peer.median() <= 0
                              ? QStringLiteral("-")
                              : QString::number(ours.median() / peer.median(), 'f', 2);
    printBenchRow(figure, ours.text(unit, decimals), peer.text(unit, decimals), ratio, goal);
}

inline void printBenchSkipped(const QString &figure, const QString &reason)
{
    std::printf("BENCH|%s|skipped: %s\n", qPrintable(figure), qPrintable(reason));
    std::fflush(stdout);
}
