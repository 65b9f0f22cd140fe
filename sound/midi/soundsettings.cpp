/*
 * Keeps one process-wide set of setting callbacks and asks them at every query, with fixed
 * defaults where no callback is set.
 */
#include "sound/midi/soundsettings.h"

#include <QtGlobal>

namespace {

TSoundSettingsHooks &hooks()
{
    static TSoundSettingsHooks h;
    return h;
}

} // namespace

void setSoundSettingsHooks(const TSoundSettingsHooks &h)
{
    hooks() = h;
}

int soundMidiVolume()
{
    const int volume = hooks().midiVolume ? hooks().midiVolume() : 100;
    return qMin(volume, 120);
}

int soundMidiEmphasis()
{
    return hooks().midiEmphasis ? hooks().midiEmphasis() : 32;
}
