// Reads arbitrary bytes as microphone blocks: the first byte picks the
// analyser's mode and the block size, the rest are 16-bit samples that go
// through the analyser and the recorder as a recording.
#include "sound/analysis/waveanalyser.h"
#include "sound/wave/wavepump.h"
#include "sound/wave/waverecorder.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int mode = (data[0] & 1) ? TWaveAnalyser::ClapMode : TWaveAnalyser::PitchMode;
    const int block = 2 * (1 + (data[0] >> 1) * 64);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    TWaveAnalyser analyser;
    TWaveRecorder recorder;
    analyser.mode = mode;
    analyser.recordingStarted(44100);
    recorder.recordingStarted(44100);
    for (int at = 0; at < bytes.size(); at += block) {
        const TWaveMono samples = TPumpWaveInput::convertBlock(bytes.mid(at, block));
        analyser.bufferIn(samples);
        recorder.bufferIn(samples);
    }
    analyser.recordingStopped();
    recorder.recordingStopped();
    return 0;
}
