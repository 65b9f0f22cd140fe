#pragma once
// Recording through the sound server's client API (PulseAudio's, which
// PipeWire's pulse server speaks too): the server's sources, a capture back
// end whose stream runs on the client library's own thread, so that stop and
// close never wait on the server, the source's volume, and a watcher of the
// server's source list.

#include "platform/wavealsa.h"

#include <QList>
#include <QString>

#include <functional>

class QObject;

// Ids of the server's recording devices: the prefix and the source's name;
// the prefix alone is the server's default source.
extern const char kPulseDevicePrefix[];
// The name of that default source in the device list (stored as it stands).
extern const char kPulseDefaultDeviceName[];

struct TPulseSource
{
    QString name;           // the server's name of the source
    QString description;    // shown to users
    bool monitor = false;   // the monitor of an output
};

// The server's sources, in the server's order; false when no server answered
// within timeoutMs. A busy machine's server may take a second or two, and the
// cards listed in its place would leave out the user's own microphone.
bool pulseSources(QList<TPulseSource> *sources, int timeoutMs = 3000);

// The recording devices a server offers: "Default" first (the server's
// default source), then every source that is not an output's monitor, by its
// description; none at all when every source is a monitor.
QList<TWaveDeviceInfo> pulseCaptureDevices(const QList<TPulseSource> &sources);

bool isPulseDeviceId(const QString &id);

// Capture from the source of a device id ("Default": the server's default
// source when it starts), blocks of blockFrames frames. An output's monitor
// is never recorded: open and start fail on one, and a stream whose source
// goes away ends (deviceLost) instead of moving to another source.
IWaveInputBackend *createPulseInput(const QString &deviceId);

// The source's volume, 0.0 (silent) to 1.0 (the server's normal volume).
IMixerBackend *createPulseSourceMixer(const QString &deviceId);

// The volume of the server's default sink, where the ALSA devices that lead
// to the server ("default", "pulse", "pipewire") play.
IMixerBackend *createPulseSinkMixer();

// Calls changed, on parent's thread, whenever a source comes or goes, for as
// long as parent lives and the server runs; false when no server answers.
bool watchPulseSources(QObject *parent, const std::function<void()> &changed);
