#pragma once
// MIDI over the ALSA sequencer: port lists, an output client that sends to one
// port, an input client that reads from one port on its own thread, and the
// conversion between MIDI bytes and sequencer events.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

struct snd_seq_event;
struct snd_midi_event;
struct _snd_seq;
class QThread;

// One sequencer port another client offers.
struct TAlsaMidiPort
{
    int client = -1;
    int port = -1;
    QString name;               // "client name:port name"
};

// "%1 returned %2, %3" with the ALSA function, its code and snd_strerror.
QString alsaErrorText(const char *function, int code);

// Ports writable by subscription (outputs) or readable by subscription
// (inputs), the system client and our own clients left out. Empty when there is
// no sequencer.
QList<TAlsaMidiPort> alsaMidiPorts(bool outputs);

// Bytes of MIDI messages to sequencer events and back (works without a sequencer).
class TAlsaMidiCodec
{
public:
    TAlsaMidiCodec();
    ~TAlsaMidiCodec();
    TAlsaMidiCodec(const TAlsaMidiCodec &) = delete;
    TAlsaMidiCodec &operator=(const TAlsaMidiCodec &) = delete;

    bool isValid() const { return m_encoder && m_decoder; }
    // One complete short message (status first) into ev; false when the bytes
    // do not make a complete message.
    bool encodeShort(const unsigned char *bytes, int count, snd_seq_event *ev);
    // A System Exclusive message as a variable-length event pointing at bytes
    // (which must outlive the event).
    static void encodeSysEx(const QByteArray &bytes, snd_seq_event *ev);
    // The MIDI bytes of an event; empty for events that carry none.
    QByteArray decode(const snd_seq_event *ev);

private:
    snd_midi_event *m_encoder = nullptr;
    snd_midi_event *m_decoder = nullptr;
};

// A sequencer client with a source port connected to one destination port.
class TAlsaMidiOut
{
public:
    TAlsaMidiOut();
    ~TAlsaMidiOut();
    TAlsaMidiOut(const TAlsaMidiOut &) = delete;
    TAlsaMidiOut &operator=(const TAlsaMidiOut &) = delete;

    // Empty text on success, else the ALSA error.
    QString open(int client, int port);
    void close();
    bool isOpen() const { return m_seq != nullptr; }
    // Callers serialise sends.
    bool sendShort(const unsigned char *bytes, int count);
    bool sendSysEx(const QByteArray &bytes);

private:
    bool output(snd_seq_event *ev);

    _snd_seq *m_seq = nullptr;
    int m_port = -1;
    TAlsaMidiCodec m_codec;
};

// A sequencer client with a destination port subscribed from one source port;
// a reader thread hands every decoded chunk of bytes to the callback.
class TAlsaMidiIn
{
public:
    using Receiver = std::function<void(const QByteArray &bytes)>;

    TAlsaMidiIn();
    ~TAlsaMidiIn();
    TAlsaMidiIn(const TAlsaMidiIn &) = delete;
    TAlsaMidiIn &operator=(const TAlsaMidiIn &) = delete;

    QString open(int client, int port);
    void close();
    bool isOpen() const { return m_seq != nullptr; }
    // Starts the reader thread; the receiver runs on it.
    QString start(Receiver receiver);
    void stop();
    bool isStarted() const { return m_thread != nullptr; }

private:
    void readLoop();

    _snd_seq *m_seq = nullptr;
    int m_port = -1;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_quit{false};
    Receiver m_receiver;
    TAlsaMidiCodec m_codec;
};
