#pragma once

#include "app/startup.h"

// The program's sound for the start-up and the main window: the sound fonts
// of the MIDI system, the devices and sound playing of the audio layer, and
// their release at the end of the run.
class TProgramSound : public IStartupSound
{
public:
    void openAllDevices(QWidget *window) override;
    QString playSoundData(const QByteArray &data, qint64 *lengthMs) override;
    bool loadSoundFonts(TTaskResult &result) override;
    void releaseAll() override;
};

// Copies back what the sound layer changed while running (device names it
// followed, volumes the student set) and writes the settings file when any
// of it differs from what was loaded. True when nothing needed writing or
// the file was written.
bool storeProgramSoundSettings();
