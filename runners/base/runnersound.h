#pragma once

// The sounds runners and their dialogs make: the right and wrong answer
// sounds and stopping everything that plays. Tests replace the hooks.

#include <QByteArray>

#include <functional>

struct TRunnerSoundHooks {
    // The configured answer sound; empty when switched off.
    std::function<QByteArray(bool correct)> answerSound;
    std::function<void(const QByteArray &data)> play;
    std::function<void()> stopAll;
};

// Empty members fall back to the program settings and the audio facade.
void setRunnerSoundHooks(const TRunnerSoundHooks &hooks);
// Plays the right or wrong answer sound when one is configured.
void playAnswerSound(bool correct);
void stopAllSound();
