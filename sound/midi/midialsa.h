/*
 * Declares MIDI inputs and outputs that each stand for one ALSA sequencer port, and the system
 * that lists them. A device only remembers its client and port when made; the connection comes
 * with open(), and an input delivers nothing before start().
 */
#pragma once
// MIDI devices over the ALSA sequencer.

#include "sound/midi/mididevices.h"

#include <QElapsedTimer>
#include <memory>

class TAlsaMidiIn;
class TAlsaMidiOut;
class TMidiOutputFluidsynth;

class TMidiOutputAlsa : public TMidiOutput
{
    Q_OBJECT
public:
    TMidiOutputAlsa(const QString &name, int client, int port, QObject *parent = nullptr);
    // Defined in the source file, because unique_ptr needs the complete TAlsaMidiOut to delete it.
    ~TMidiOutputAlsa() override;

    QString open() override;
    void close() override;
    void reset() override;
    bool supportsLongMessages() const override { return true; }
    int latencyMsecs() const override { return 0; }

protected:
    void writeShort(uint message) override;
    void writeLong(const QByteArray &message) override;

private:
    int m_client;
    int m_port;
    std::unique_ptr<TAlsaMidiOut> m_device;
};

class TMidiInputAlsa : public TMidiInput
{
    Q_OBJECT
public:
    TMidiInputAlsa(const QString &name, int client, int port, QObject *parent = nullptr);
    ~TMidiInputAlsa() override;

    QString open() override;
    void close() override;
    QString start() override;
    void stop() override;

private:
    int m_client;
    int m_port;
    std::unique_ptr<TAlsaMidiIn> m_device;
    // Restarted by start(); its elapsed milliseconds are the time stamps of received messages.
    QElapsedTimer m_clock;
};

class TMidiSystemAlsa : public TMidiSystem
{
    Q_OBJECT
public:
    using TMidiSystem::TMidiSystem;

    void enumerateInputs() override;
    void enumerateOutputs() override;
    bool loadSoundFonts(TTaskResult &result) override;

private:
    // Listed first and kept across re-enumerations.
    TMidiOutputFluidsynth *m_synth = nullptr;
};
