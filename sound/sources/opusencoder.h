#pragma once
// Stores a PCM source as Ogg Opus: libopus's multistream surround encoder,
// speexdsp to resample to the coding rate, pages built with libogg. The
// stream is made in memory and written to the output only when complete,
// so a source that fails leaves the output empty.

#include "core/taskresult.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QIODevice;
class TPcmSource;

class TOpusEncoder : public QObject
{
    Q_OBJECT
public:
    TOpusEncoder(QIODevice *output, TPcmSource *source);
    ~TOpusEncoder() override;

    bool encode(TTaskResult *result);
    bool isFinished() const { return m_finished; }

    // What one run chose, for callers and tests.
    struct Settings
    {
        int codingRate = 0;
        int frameSize = 0;
        int streams = 0;
        int coupledStreams = 0;
        int family = 0;
        int bitrate = 0;
        int preSkip = 0;
        bool resampled = false;
    };
    const Settings &settings() const { return m_settings; }

    // The encoder start-up installs for TMediaSource::convert.
    static bool encodeSource(TPcmSource *source, QIODevice *output, TTaskResult &result,
                             const std::function<void(int)> &progress);
    // Bit rate for a stream layout at an input rate.
    static int bitrateFor(int streams, int coupled, int sampleRate);
    static int codingRateFor(int sampleRate);

signals:
    void progress(int percentComplete);
    void complete(TTaskResult result);

private:
    struct Run;
    bool run(TTaskResult &result);

    QPointer<QIODevice> m_output;
    TPcmSource *m_source;
    bool m_finished = true;
    Settings m_settings;
};
