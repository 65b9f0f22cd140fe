/*
 * Holds the rules of a pitch comparison level and turns them into note pairs. allowedPairs lists
 * what the rules permit; pickNotePair draws from that list and check refuses a level that leaves
 * it empty, so checking and drawing follow the same rules.
 */
#include "topics/pitch/spitcomlevel.h"

#include "database/sqlquery.h"
#include "core/random.h"

namespace {
// Stored rows come from many places; keep steps inside the editor's lists.
int boundedStep(int step)
{
    return qBound(0, step, TSPitComLevel::MaxStep);
}
}

TSPitComLevel::TSPitComLevel(QObject *parent) : TTopicLevel(parent) {}

// The first note lies within 60 to 71. The widest step is 24 semitones, so the second stays within
// 36 to 95.
QList<QPair<int, int>> TSPitComLevel::allowedPairs() const
{
    QList<QPair<int, int>> pairs;
    const int minStep = boundedStep(minInterval);
    const int maxStep = boundedStep(maxInterval);
    // Equal notes are added through allowSame alone. Starting at step 0 would list them again as
    // higher or lower pairs.
    const int low = minStep == 0 ? 1 : minStep;
    for (int n = 60; n <= 71; ++n) {
        if (!notes.isSelected(n - 60))
            continue;
        if (allowSame)
            pairs.append(qMakePair(n, n));
        for (int step = low; step <= maxStep; ++step) {
            const int c = stepSemitones(step);
            if (allowHigher && notes.isSelected((n + c) % 12))
                pairs.append(qMakePair(n, n + c));
            // Only the pitch class must be selected, in whatever octave it falls: 60 down by 7 is
            // 53, which is class 5.
            if (allowLower && notes.isSelected(((n - c) % 12 + 12) % 12))
                pairs.append(qMakePair(n, n - c));
        }
    }
    return pairs;
}

void TSPitComLevel::pickNotePair(int &first, int &second) const
{
    const QList<QPair<int, int>> pairs = allowedPairs();
    if (pairs.isEmpty()) {
        // Zero can mark failure because real first notes start at 60; the drill tests for it.
        first = 0;
        second = 0;
        return;
    }
    // The draw is over pairs, so a first note with more partners comes up more often.
    const QPair<int, int> &p = pairs.at(randomIndex(pairs.size()));
    first = p.first;
    second = p.second;
}

QString TSPitComLevel::check()
{
    if (minInterval > maxInterval)
        return tr("Minimum interval must not exceed maximum interval.");
    if (minInterval != 0 && allowSame)
        return tr("You must have a Unison interval chosen for 'From' if you have chosen to have the 'Same' second note.");
    if (minInterval == 0 && maxInterval == 0 && !allowSame)
        return tr("You must choose different intervals if you have not chosen to have the 'Same' second note.");
    if (int(allowHigher) + int(allowLower) + int(allowSame) < 2)
        return tr("You must choose at least two of 'Higher / Lower / Same' for the second note.");
    if (!instrumentSame && !instrumentDiff)
        return tr("You must allow second instrument to be same or different.");
    // Catches rules that pass each test above but fit no notes, such as a single pitch class with
    // steps 1 to 11 and no Same.
    if (allowedPairs().isEmpty())
        return tr("The allowed notes do not form any allowed intervals.");
    return QString();
}

void TSPitComLevel::bindValues(TSqlQuery &query)
{
    query.bindInt(QStringLiteral("MELODY_BARS"), melodyBars);
    query.bindBool(QStringLiteral("ALLOW_HIGHER"), allowHigher);
    query.bindBool(QStringLiteral("ALLOW_LOWER"), allowLower);
    query.bindBool(QStringLiteral("ALLOW_SAME"), allowSame);
    query.bindBool(QStringLiteral("INSTRUMENT_SAME"), instrumentSame);
    query.bindBool(QStringLiteral("INSTRUMENT_DIFF"), instrumentDiff);
    query.bindInt(QStringLiteral("MIN_INTERVAL"), minInterval);
    query.bindInt(QStringLiteral("MAX_INTERVAL"), maxInterval);
    notes.bindValues(query, false);
}

void TSPitComLevel::readValues(const TSqlQuery &query)
{
    melodyBars = query.valueInt(QStringLiteral("MELODY_BARS"));
    allowHigher = query.valueBool(QStringLiteral("ALLOW_HIGHER"));
    allowLower = query.valueBool(QStringLiteral("ALLOW_LOWER"));
    allowSame = query.valueBool(QStringLiteral("ALLOW_SAME"));
    instrumentSame = query.valueBool(QStringLiteral("INSTRUMENT_SAME"));
    instrumentDiff = query.valueBool(QStringLiteral("INSTRUMENT_DIFF"));
    // Bounded on reading, unlike melodyBars, whose unknown values the drill treats as two lone
    // notes.
    minInterval = boundedStep(query.valueInt(QStringLiteral("MIN_INTERVAL")));
    maxInterval = boundedStep(query.valueInt(QStringLiteral("MAX_INTERVAL")));
    notes.readValues(query, false);
}
