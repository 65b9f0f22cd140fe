/*
 * Lists ALSA sequencer ports and carries raw MIDI bytes to and from them. Sending encodes the
 * bytes into an event on the caller's thread and passes it straight to the sequencer. Receiving
 * polls on a reader thread, decodes each event and hands the bytes to the receiver. Input needs
 * open before start, and close ends the reader before it frees the handle that reader uses.
 */
#include "platform/midialsa.h"

#include <alsa/asoundlib.h>

#include <QThread>

#include <poll.h>
#include <vector>

namespace {

// Both the name given to every handle opened here and the name alsaMidiPorts skips, so the two
// uses must stay the same.
const char kClientName[] = "Selvane";

// ALSA prints its own complaints to stderr (for example when /dev/snd/seq is
// missing); callers get the error texts instead.
void quietErrorHandler(const char *, int, const char *, int, const char *, ...) {}

void installQuietErrors()
{
    // A local static is initialised once, even with several threads calling, so the process-wide
    // handler is set a single time.
    static const bool installed = [] {
        snd_lib_error_set_handler(&quietErrorHandler);
        return true;
    }();
    Q_UNUSED(installed);
}

// Returns the ALSA code; on failure *seq is null, so callers have nothing to close.
int openSequencer(snd_seq_t **seq, int mode)
{
    installQuietErrors();
    *seq = nullptr;
    const int rc = snd_seq_open(seq, "default", mode, 0);
    if (rc < 0)
        *seq = nullptr;
    else
        snd_seq_set_client_name(*seq, kClientName);
    return rc;
}

class TReaderThread : public QThread
{
public:
    explicit TReaderThread(std::function<void()> body) : m_body(std::move(body)) {}

protected:
    void run() override { m_body(); }

private:
    std::function<void()> m_body;
};

} // namespace

QString alsaErrorText(const char *function, int code)
{
    // For example "snd_seq_open returned -2, No such file or directory".
    return QStringLiteral("%1 returned %2, %3")
        .arg(QLatin1String(function))
        .arg(code)
        .arg(QString::fromLocal8Bit(snd_strerror(code)));
}

QList<TAlsaMidiPort> alsaMidiPorts(bool outputs)
{
    QList<TAlsaMidiPort> result;
    snd_seq_t *seq = nullptr;
    if (openSequencer(&seq, SND_SEQ_OPEN_DUPLEX) < 0)
        return result;
    const int self = snd_seq_client_id(seq);
    // A port must have both bits: one that is writable but does not allow write subscriptions is
    // left out, as connecting to it by subscription would fail.
    const unsigned int wanted = outputs ? (SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE)
                                        : (SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ);
    snd_seq_client_info_t *cinfo;
    snd_seq_port_info_t *pinfo;
    // These two live on the stack until the function returns, so nothing frees them.
    snd_seq_client_info_alloca(&cinfo);
    snd_seq_port_info_alloca(&pinfo);
    // The query looks for the next higher number, so -1 makes it begin at client 0; the port is
    // reset the same way for each client.
    snd_seq_client_info_set_client(cinfo, -1);
    while (snd_seq_query_next_client(seq, cinfo) >= 0) {
        const int client = snd_seq_client_info_get_client(cinfo);
        const QString clientName = QString::fromUtf8(snd_seq_client_info_get_name(cinfo));
        // The name test also drops this program's other open handles and those of other running
        // instances.
        if (client == self || client == SND_SEQ_CLIENT_SYSTEM || clientName == QLatin1String(kClientName))
            continue;
        snd_seq_port_info_set_client(pinfo, client);
        snd_seq_port_info_set_port(pinfo, -1);
        while (snd_seq_query_next_port(seq, pinfo) >= 0) {
            const unsigned int caps = snd_seq_port_info_get_capability(pinfo);
            if ((caps & wanted) != wanted || (caps & SND_SEQ_PORT_CAP_NO_EXPORT))
                continue;
            TAlsaMidiPort p;
            p.client = client;
            p.port = snd_seq_port_info_get_port(pinfo);
            p.name = clientName + QLatin1Char(':') + QString::fromUtf8(snd_seq_port_info_get_name(pinfo));
            result.append(p);
        }
    }
    snd_seq_close(seq);
    return result;
}

// ---------------------------------------------------------------------------

TAlsaMidiCodec::TAlsaMidiCodec()
{
    // A failed allocation leaves a null pointer, which encodeShort and decode answer with false or
    // an empty array.
    if (snd_midi_event_new(256, &m_encoder) < 0)
        m_encoder = nullptr;
    if (snd_midi_event_new(4096, &m_decoder) < 0)
        m_decoder = nullptr;
    if (m_decoder)
        snd_midi_event_no_status(m_decoder, 1);    // every message with its status
}

TAlsaMidiCodec::~TAlsaMidiCodec()
{
    if (m_encoder)
        snd_midi_event_free(m_encoder);
    if (m_decoder)
        snd_midi_event_free(m_decoder);
}

bool TAlsaMidiCodec::encodeShort(const unsigned char *bytes, int count, snd_seq_event *ev)
{
    if (!m_encoder || count <= 0)
        return false;
    snd_seq_ev_clear(ev);
    // Drops bytes left from an earlier incomplete message, which would otherwise be joined to this
    // one.
    snd_midi_event_reset_encode(m_encoder);
    const long used = snd_midi_event_encode(m_encoder, bytes, count, ev);
    // An incomplete message is consumed without giving an event: 0x90 0x3C alone yields used = 2
    // but type NONE, so the result is false.
    return used > 0 && ev->type != SND_SEQ_EVENT_NONE;
}

void TAlsaMidiCodec::encodeSysEx(const QByteArray &bytes, snd_seq_event *ev)
{
    snd_seq_ev_clear(ev);
    snd_seq_ev_set_sysex(ev, static_cast<unsigned int>(bytes.size()),
                         const_cast<char *>(bytes.constData()));
}

QByteArray TAlsaMidiCodec::decode(const snd_seq_event *ev)
{
    if (!m_decoder)
        return QByteArray();
    // The array copies the data, since the event only points at it.
    if (ev->type == SND_SEQ_EVENT_SYSEX)    // may exceed the decoder's buffer
        return QByteArray(static_cast<const char *>(ev->data.ext.ptr), int(ev->data.ext.len));
    unsigned char buf[16];
    snd_midi_event_reset_decode(m_decoder);
    const long n = snd_midi_event_decode(m_decoder, buf, sizeof buf, ev);
    // Negative for events with no MIDI form and for output that does not fit buf.
    if (n <= 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(buf), int(n));
}

// ---------------------------------------------------------------------------

TAlsaMidiOut::TAlsaMidiOut() = default;

TAlsaMidiOut::~TAlsaMidiOut()
{
    close();
}

QString TAlsaMidiOut::open(int client, int port)
{
    // An open connection is kept whatever client and port are asked for; call close first to
    // change the destination.
    if (m_seq)
        return QString();
    snd_seq_t *seq = nullptr;
    int rc = openSequencer(&seq, SND_SEQ_OPEN_OUTPUT);
    if (rc < 0)
        return alsaErrorText("snd_seq_open", rc);
    rc = snd_seq_create_simple_port(seq, "MIDI out", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                    SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (rc < 0) {
        snd_seq_close(seq);
        return alsaErrorText("snd_seq_create_simple_port", rc);
    }
    // On success the return value is the new port's number, saved before rc is reused.
    const int myPort = rc;
    rc = snd_seq_connect_to(seq, myPort, client, port);
    if (rc < 0) {
        snd_seq_close(seq);
        return alsaErrorText("snd_seq_connect_to", rc);
    }
    // Set only once everything has succeeded, so isOpen is never true for a half-made connection.
    m_seq = seq;
    m_port = myPort;
    return QString();
}

void TAlsaMidiOut::close()
{
    if (!m_seq)
        return;
    snd_seq_drain_output(m_seq);
    snd_seq_close(m_seq);
    m_seq = nullptr;
    m_port = -1;
}

bool TAlsaMidiOut::output(snd_seq_event *ev)
{
    // Addressed to the port's subscribers, the event reaches the destination connected in open;
    // direct means no queue or scheduling.
    snd_seq_ev_set_source(ev, m_port);
    snd_seq_ev_set_subs(ev);
    snd_seq_ev_set_direct(ev);
    return snd_seq_event_output_direct(m_seq, ev) >= 0;
}

bool TAlsaMidiOut::sendShort(const unsigned char *bytes, int count)
{
    if (!m_seq)
        return false;
    snd_seq_event_t ev;
    if (!m_codec.encodeShort(bytes, count, &ev))
        return false;
    return output(&ev);
}

bool TAlsaMidiOut::sendSysEx(const QByteArray &bytes)
{
    if (!m_seq || bytes.isEmpty())
        return false;
    snd_seq_event_t ev;
    // The event borrows bytes, which is enough because output sends it before returning.
    TAlsaMidiCodec::encodeSysEx(bytes, &ev);
    return output(&ev);
}

// ---------------------------------------------------------------------------

TAlsaMidiIn::TAlsaMidiIn() = default;

TAlsaMidiIn::~TAlsaMidiIn()
{
    close();
}

QString TAlsaMidiIn::open(int client, int port)
{
    if (m_seq)
        return QString();
    snd_seq_t *seq = nullptr;
    int rc = openSequencer(&seq, SND_SEQ_OPEN_INPUT);
    if (rc < 0)
        return alsaErrorText("snd_seq_open", rc);
    rc = snd_seq_create_simple_port(seq, "MIDI in", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
                                    SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (rc < 0) {
        snd_seq_close(seq);
        return alsaErrorText("snd_seq_create_simple_port", rc);
    }
    const int myPort = rc;
    rc = snd_seq_connect_from(seq, myPort, client, port);
    if (rc < 0) {
        snd_seq_close(seq);
        return alsaErrorText("snd_seq_connect_from", rc);
    }
    // readLoop reads until nothing is left; a blocking read would hang there and keep stop
    // waiting.
    snd_seq_nonblock(seq, 1);
    m_seq = seq;
    m_port = myPort;
    return QString();
}

void TAlsaMidiIn::close()
{
    stop();
    if (!m_seq)
        return;
    snd_seq_close(m_seq);
    m_seq = nullptr;
    m_port = -1;
}

QString TAlsaMidiIn::start(Receiver receiver)
{
    if (!m_seq)
        return alsaErrorText("snd_seq_event_input", -EBADF);
    // While the reader runs, the new receiver is ignored and the first stays in use.
    if (m_thread)
        return QString();
    // Receiver and flag are set before the thread starts, as it reads both; clearing the flag
    // allows a restart after stop.
    m_receiver = std::move(receiver);
    m_quit = false;
    m_thread = new TReaderThread([this] { readLoop(); });
    m_thread->start();
    return QString();
}

void TAlsaMidiIn::stop()
{
    if (!m_thread)
        return;
    m_quit = true;
    // Returns once the current poll or receiver call ends. Must not be reached from the receiver,
    // where the thread would wait for itself.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void TAlsaMidiIn::readLoop()
{
    const int count = snd_seq_poll_descriptors_count(m_seq, POLLIN);
    // At least one element, so data() points at real storage even for a count of 0.
    std::vector<pollfd> fds(size_t(qMax(count, 1)));
    const int used = snd_seq_poll_descriptors(m_seq, fds.data(), unsigned(fds.size()), POLLIN);
    while (!m_quit) {
        // short timeout so that stop() is noticed quickly
        if (poll(fds.data(), nfds_t(used), 20) <= 0)
            continue;
        snd_seq_event_t *ev = nullptr;
        // Reads until empty because the library may take several events at once into its own
        // buffer, where poll cannot see them.
        while (!m_quit && snd_seq_event_input(m_seq, &ev) >= 0 && ev) {
            const QByteArray bytes = m_codec.decode(ev);
            if (!bytes.isEmpty() && m_receiver)
                m_receiver(bytes);
            ev = nullptr;
        }
    }
}
