/*
 * Turns a time-signature code into beat, pulse and bar lengths in ticks, and finds the code that
 * belongs to a beat count and type. Both directions ask the loaded table first and fall back on
 * the key names of the enum. Splitting a bar into groups builds on meterOf and uses its pulses
 * when the table yields no grouping.
 */
#include "theory/meter.h"

#include "theory/duration.h"
#include "theory/timesig.h"

#include <QMetaEnum>

namespace {

// Beat count and type read from the code's own name (ts68 is 6/8), for when the
// time-signature table has not been loaded from the database.
bool beatsFromCodeName(int code, int &count, int &type)
{
    if (code == TTimeSigClass::tsC) {
        count = type = 4;
        return true;
    }
    if (code == TTimeSigClass::tsCC) {
        count = type = 2;
        return true;
    }
    const char *key = QMetaEnum::fromType<TTimeSigClass::Type>().valueToKey(code);
    if (!key)
        return false;
    // The digits of the key run together, so the denominator is cut from the end: 128 gives 12
    // over 8. The size test leaves at least one digit for the count.
    const QString digits = QString::fromLatin1(key).mid(2);
    for (const char *denominator : {"16", "8", "4", "2"}) {
        const QLatin1String d(denominator);
        if (digits.endsWith(d) && digits.size() > d.size()) {
            bool ok = false;
            count = digits.left(digits.size() - d.size()).toInt(&ok);
            type = QString(d).toInt();
            return ok && count > 0;
        }
    }
    return false;
}

} // namespace

TMeter meterOf(int timeSig)
{
    int code = timeSig;
    if (code < 0 || code >= TTimeSigClass::tsNone)
        code = TTimeSigClass::ts44;
    const TTimeSigItem &item = TTimeSigData::instance().timeSigItem(code);
    int count = 4, type = 4;
    if (item.timeSig == code && item.beatCount > 0 && item.beatType > 0) {
        count = item.beatCount;
        type = item.beatType;
    } else if (!beatsFromCodeName(code, count, type)) {
        // A failed parse may already have written count or type, so both are set again.
        count = type = 4;
        code = TTimeSigClass::ts44;
    }
    TMeter m;
    m.code = code;
    m.beatCount = count;
    m.beatType = type;
    m.beatTicks = TICKS_PER_WHOLE / type;
    m.barTicks = count * m.beatTicks;
    // A count of 3 stays simple: 3/8 has three pulses of 128 ticks, while 6/8 has two dotted
    // pulses of 384 in a bar of 768.
    m.compound = count >= 4 && count % 3 == 0;
    m.pulseCount = m.compound ? count / 3 : count;
    m.pulseCode = m.compound ? doubleDurationCode(type) : type;
    m.pulseDots = m.compound ? 1 : 0;
    m.pulseTicks = m.compound ? 3 * m.beatTicks : m.beatTicks;
    return m;
}

int meterFromBeats(int count, int beatType)
{
    const int code = TTimeSigData::instance().timeSigFromBeats(count, beatType);
    if (code != TTimeSigClass::tsNone)
        return code;
    // Stopping before tsC keeps this scan from answering 4/4 with tsC.
    for (int c = 0; c < TTimeSigClass::tsC; ++c) {
        int n = 0, t = 0;
        if (beatsFromCodeName(c, n, t) && n == count && t == beatType)
            return c;
    }
    return TTimeSigClass::tsNone;
}

QVector<int> meterGroupStarts(int timeSig, const QString &grouping)
{
    const TMeter m = meterOf(timeSig);
    const TTimeSigItem &item = TTimeSigData::instance().timeSigItem(m.code);
    QList<int> lengths;
    if (item.timeSig == m.code)
        item.parseGrouping(lengths, grouping);
    if (lengths.isEmpty()) {
        // without the table: one group per pulse
        for (int i = 0; i < m.pulseCount; ++i)
            lengths.append(m.pulseTicks);
    }
    QVector<int> starts;
    int position = 0;
    for (const int length : qAsConst(lengths)) {
        // Starts at or past the bar end are dropped. Counting a group as at least one tick keeps
        // the positions strictly rising.
        if (position >= m.barTicks)
            break;
        starts.append(position);
        position += qMax(1, length);
    }
    return starts;
}
