#pragma once
// A recording device as the hub and the facade drive it. Back ends derive
// from it; each returns an error text, empty on success.

#include <QObject>
#include <QString>
#include <QVector>

typedef QVector<float> TWaveMono;

class TWaveInput : public QObject
{
    Q_OBJECT
public:
    explicit TWaveInput(const QString &name, QObject *parent = nullptr) : QObject(parent), m_name(name) {}

    QString name() const { return m_name; }
    virtual QString open() = 0;
    virtual void close() = 0;
    virtual QString startRecording() = 0;
    virtual void stopRecording() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isRecording() const = 0;
    // 0.0 to 1.0.
    virtual float deviceVolume() const = 0;
    virtual void setDeviceVolume(float volume) = 0;

signals:
    void recordingStarted(quint32 sampleRate);
    void recordingStopped();
    void bufferIn(TWaveMono samples);
    void volumeLevelChanged(float volume);
    // Recording stopped by itself; the message says why.
    void inputFailed(QString message);

private:
    QString m_name;
};
