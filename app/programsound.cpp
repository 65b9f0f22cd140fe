#include "app/programsound.h"

#include "sound/midi/mididevices.h"

#include <QCoreApplication>

void TProgramSound::openAllDevices(QWidget *) {}

QString TProgramSound::playSoundData(const QByteArray &data, qint64 *lengthMs)
{
    if (lengthMs)
        *lengthMs = 0;
    if (data.isEmpty())
        return QString();
    return QCoreApplication::translate("TProgramSound", "No audio output is available.");
}

bool TProgramSound::loadSoundFonts(TTaskResult &result)
{
    return TMidiSystem::instance()->loadSoundFonts(result);
}

void TProgramSound::releaseAll()
{
    TMidiSystem::release();
}
