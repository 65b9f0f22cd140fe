#pragma once
// Dropouts in a recording: runs of digital silence cut into sounding tones.
// A run counts when it holds at least minRun samples that are exactly 0 and
// sound above level lies within edgeMs before and after it: the tone was cut
// off, and went on within maxMs. Where a tone dies away into silence it is
// far below level by then, so rests are not gaps; nor is a sound stopped at
// once (All Sound Off, a stopped wave) with the next one a while after.

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>

struct TSoundGaps
{
    int gaps = 0;
    double lostMs = 0;
    double longestMs = 0;
    // Time within 20 ms of sound above level.
    double soundingMs = 0;
    // Sample ranges [from, to) of the gaps.
    QVector<QPair<int, int>> where;

    double lostPercent() const { return soundingMs > 0 ? 100.0 * lostMs / soundingMs : 0; }
    QString text() const
    {
        return QStringLiteral("%1 gaps, %2 ms of %3 ms sounding lost (%4 %), longest %5 ms")
            .arg(gaps)
            .arg(lostMs, 0, 'f', 1)
            .arg(soundingMs, 0, 'f', 0)
            .arg(lostPercent(), 0, 'f', 2)
            .arg(longestMs, 0, 'f', 1);
    }
};

// pcm: mono signed 16-bit little-endian samples at rate.
inline TSoundGaps findSoundGaps(const QByteArray &pcm, int rate, int level = 300, int minRun = 10, int edgeMs = 3,
                                int maxMs = 300)
{
    TSoundGaps r;
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const int n = pcm.size() / 2;
    const int window = rate / 50;
    const int edge = qMax(1, rate * edgeMs / 1000);
    // loud[i]: samples above level among the first i
    QVector<int> loud(n + 1, 0);
    for (int i = 0; i < n; ++i)
        loud[i + 1] = loud[i] + (std::abs(int(s[i])) > level ? 1 : 0);
    auto loudBetween = [&](int from, int to) { return loud[qBound(0, to, n)] - loud[qBound(0, from, n)]; };
    int sounding = 0;
    for (int i = 0; i < n; ++i)
        if (loudBetween(i - window, i + window + 1) > 0)
            ++sounding;
    r.soundingMs = 1000.0 * sounding / rate;
    for (int i = 0; i < n;) {
        if (s[i] != 0) {
            ++i;
            continue;
        }
        const int from = i;
        while (i < n && s[i] == 0)
            ++i;
        if (i - from < minRun || i - from > qint64(maxMs) * rate / 1000)
            continue;
        if (loudBetween(from - edge, from) > 0 && loudBetween(i, i + edge) > 0) {
            ++r.gaps;
            const double ms = 1000.0 * (i - from) / rate;
            r.lostMs += ms;
            r.longestMs = std::max(r.longestMs, ms);
            r.where.append({from, i});
        }
    }
    return r;
}

// A WAV file (mono 16-bit) of a 440 Hz tone that long at -10 dBFS, rising
// and dying away over 20 ms: what a peer plays beside a recording of sound
// of the same length.
inline QByteArray toneWave(int ms, int rate = 44100)
{
    const int frames = qMax(1, rate * ms / 1000);
    QByteArray wav;
    auto le = [&wav](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    wav.append("RIFF");
    le(quint32(36 + frames * 2), 4);
    wav.append("WAVEfmt ");
    le(16, 4);
    le(1, 2);
    le(1, 2);
    le(quint32(rate), 4);
    le(quint32(rate * 2), 4);
    le(2, 2);
    le(16, 2);
    wav.append("data");
    le(quint32(frames * 2), 4);
    const int ramp = rate / 50;
    for (int i = 0; i < frames; ++i) {
        const double edge = qMin(1.0, double(qMin(i, frames - 1 - i)) / ramp);
        le(quint32(quint16(qint16(std::lround(10362 * edge * edge * std::sin(2 * M_PI * 440.0 * i / rate))))), 2);
    }
    return wav;
}
