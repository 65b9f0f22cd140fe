#pragma once
// MIDI input and output devices and the process-wide device lists.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class TTaskResult;

class TMidiInput : public QObject
{
    Q_OBJECT
public:
    explicit TMidiInput(const QString &name, QObject *parent = nullptr);

    QString name() const { return m_name; }
    bool isOpen() const { return m_open; }
    bool isStarted() const { return m_started; }

public slots:
    virtual QString open() = 0;
    virtual void close() = 0;
    virtual QString start() = 0;
    virtual void stop() = 0;

signals:
    void msgShort(uint msg, uint msecSinceStarted);
    void msgLong(QByteArray msg, uint msecSinceStarted);

protected:
    // Decodes bytes that arrived from the device (any chunking: running status,
    // stray data bytes and System Exclusive split over several chunks are
    // handled); drops active sensing and timing clock. Only while started.
    void receiveBytes(const QByteArray &bytes, uint msecSinceStarted);
    void resetReceiver();

    std::atomic<bool> m_open{false};
    std::atomic<bool> m_started{false};

private:
    QString m_name;
    int m_status = 0;           // running status, 0 when none
    unsigned char m_data[2] = {0, 0};
    int m_dataCount = 0;
    bool m_inSysEx = false;
    QByteArray m_sysEx;
};

// A short message at its time, microseconds from the start of a list.
struct TTimedMessage
{
    qint64 us = 0;
    uint message = 0;
    bool operator==(const TTimedMessage &o) const { return us == o.us && message == o.message; }
};

class TMidiOutput : public QObject
{
    Q_OBJECT
public:
    explicit TMidiOutput(const QString &name, QObject *parent = nullptr);

    QString name() const { return m_name; }
    bool isOpen() const { return m_open; }
    bool isNoteSounding(int channel, int note) const;     // channel 1..16
    int soundingNoteCount() const;

    // Serialised between threads: the note table and the send go together.
    void sendShort(uint message);
    void sendLong(const QByteArray &message);
    // Note-offs for every sounding note, then All Sound Off on each channel.
    void silenceNotes();
    // Note-offs for every sounding note and the sustain pedal up on each
    // channel: the notes end as released keys do, their tails ring out.
    void releaseNotes();
    // All Sound Off on each channel, with no pause: what still rings stops
    // before the next message sounds.
    void soundOff();
    void clearNoteTable();

    // A list whose messages are all known, played from sound rendered ahead
    // of time (what a busy machine cannot starve), cutting the last one;
    // false where the output does not render ahead, and the caller sends
    // the messages as they fall due. The notes end with the list, and their
    // tails ring out.
    virtual bool startAhead(const QVector<TTimedMessage> &messages)
    {
        Q_UNUSED(messages);
        return false;
    }
    // Cuts the list started by startAhead.
    virtual void stopAhead() {}
    // Lists that play longer are sent as they fall due.
    static const int kAheadMaxSeconds = 90;

public slots:
    virtual QString open() = 0;
    virtual void close() = 0;
    virtual void reset() = 0;
    virtual bool supportsLongMessages() const = 0;
    virtual void setMasterVolume(uint volume);
    virtual int latencyMsecs() const = 0;
    virtual bool isSoftSynth() const { return false; }

protected:
    // Device sends, called with the send lock held and only while open.
    virtual void writeShort(uint message) = 0;
    virtual void writeLong(const QByteArray &message) = 0;
    void updateNoteTable(uint message);
    QRecursiveMutex &sendLock() const { return m_sendLock; }

    std::atomic<bool> m_open{false};

private:
    // note-offs for the notes still sounding on a channel (m_sendLock held)
    void noteOffs(int channel);

    QString m_name;
    mutable QRecursiveMutex m_sendLock;
    bool m_notes[16][128];
};

class TMidiSystem : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<TMidiSystem *()>;

    explicit TMidiSystem(QObject *parent = nullptr);
    ~TMidiSystem() override;

    // Creates the system from the factory (ALSA by default) on first use and
    // enumerates its devices once.
    static TMidiSystem *instance();
    static void release();
    // Tests install their own back end; takes effect at the next instance().
    static void setFactory(Factory factory);

    // The program's own synthesizer is stored under its English name and shown translated.
    static QString builtInSynthName();
    static QString displayName(const QString &deviceName);

    QStringList inputNames() const;
    QStringList outputNames() const;
    const QList<TMidiInput *> &inputs() const { return m_inputs; }
    const QList<TMidiOutput *> &outputs() const { return m_outputs; }
    TMidiInput *input(int index) const { return m_inputs.value(index); }
    TMidiOutput *output(int index) const { return m_outputs.value(index); }

public slots:
    virtual void enumerateInputs() = 0;
    virtual void enumerateOutputs() = 0;
    virtual bool loadSoundFonts(TTaskResult &result) = 0;

protected:
    void deleteInputs();
    void deleteOutputs();

    QList<TMidiInput *> m_inputs;
    QList<TMidiOutput *> m_outputs;
};
