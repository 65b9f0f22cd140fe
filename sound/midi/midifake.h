#pragma once
// Devices without hardware: a recording output, an input that is fed by hand
// and a device list made of them. Headless tests install them through
// TMidiSystem::setFactory.

#include "sound/midi/mididevices.h"

#include <QMutex>
#include <QVector>

class IMillisecondClock;

class TMidiOutputRecorder : public TMidiOutput
{
    Q_OBJECT
public:
    struct Message
    {
        qint64 ms = 0;          // clock time when sent
        uint message = 0;       // short message, 0 for a long one
        QByteArray bytes;       // long message
    };

    explicit TMidiOutputRecorder(const QString &name, IMillisecondClock *clock = nullptr,
                                 QObject *parent = nullptr);

    // The next open fails with this text (empty: opens).
    void setOpenError(const QString &error) { m_openError = error; }
    QVector<Message> messages() const;
    QVector<uint> shortMessages() const;
    void clearMessages();
    int resetCount() const { return m_resets; }
    // Takes lists to play ahead as the built-in synthesizer does, keeping
    // them (and the stops) instead of sounding them.
    void setRendersAhead(bool on) { m_rendersAhead = on; }
    QVector<QVector<TTimedMessage>> aheadLists() const;
    int aheadStops() const;
    bool startAhead(const QVector<TTimedMessage> &messages) override;
    void stopAhead() override;

    QString open() override;
    void close() override;
    void reset() override;
    bool supportsLongMessages() const override { return true; }
    int latencyMsecs() const override { return 0; }

protected:
    void writeShort(uint message) override;
    void writeLong(const QByteArray &message) override;

private:
    IMillisecondClock *m_clock;
    QString m_openError;
    mutable QMutex m_lock;
    QVector<Message> m_messages;
    int m_resets = 0;
    bool m_rendersAhead = false;
    QVector<QVector<TTimedMessage>> m_aheadLists;
    int m_aheadStops = 0;
};

// The output of a session without MIDI: opens always, sends nowhere.
class TMidiOutputSilent : public TMidiOutput
{
    Q_OBJECT
public:
    using TMidiOutput::TMidiOutput;

    QString open() override;
    void close() override;
    void reset() override {}
    bool supportsLongMessages() const override { return true; }
    int latencyMsecs() const override { return 0; }

protected:
    void writeShort(uint) override {}
    void writeLong(const QByteArray &) override {}
};

class TMidiInputFake : public TMidiInput
{
    Q_OBJECT
public:
    using TMidiInput::TMidiInput;

    QString open() override;
    void close() override;
    QString start() override;
    void stop() override;
    // As if the device had delivered these bytes.
    void inject(const QByteArray &bytes, uint msecSinceStarted = 0) { receiveBytes(bytes, msecSinceStarted); }
};

class TMidiSystemFake : public TMidiSystem
{
    Q_OBJECT
public:
    TMidiSystemFake(const QStringList &inputNames, const QStringList &outputNames,
                    IMillisecondClock *clock = nullptr);

    void enumerateInputs() override;
    void enumerateOutputs() override;
    bool loadSoundFonts(TTaskResult &result) override;

private:
    QStringList m_inputNames;
    QStringList m_outputNames;
    IMillisecondClock *m_clock;
};
