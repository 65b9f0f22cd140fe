#include "runners/base/runnersound.h"

#include "settings/programsettings.h"
#include "sound/audiosystem.h"

namespace {

TRunnerSoundHooks &hooks()
{
    static TRunnerSoundHooks h;
    return h;
}

} // namespace

void setRunnerSoundHooks(const TRunnerSoundHooks &h)
{
    hooks() = h;
}

void playAnswerSound(bool correct)
{
    const QByteArray data =
        hooks().answerSound ? hooks().answerSound(correct) : programSettings()->answerSoundData(correct);
    if (data.isEmpty())
        return;
    if (hooks().play)
        hooks().play(data);
    else
        TAudioSystem::instance()->playSoundData(data);
}

void stopAllSound()
{
    if (hooks().stopAll)
        hooks().stopAll();
    else
        TAudioSystem::instance()->stopAll();
}
