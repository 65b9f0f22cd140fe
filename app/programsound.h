#pragma once

#include "app/startup.h"

// The program's sound for the start-up and the main window: the sound fonts
// of the MIDI system. The audio devices and sound playing join with the
// audio layer; until then they do nothing.
class TProgramSound : public IStartupSound
{
public:
    void openAllDevices(QWidget *window) override;
    QString playSoundData(const QByteArray &data, qint64 *lengthMs) override;
    bool loadSoundFonts(TTaskResult &result) override;
    void releaseAll() override;
};
