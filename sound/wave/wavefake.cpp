/*
 * Records the blocks a player writes and holds them until the caller returns them through
 * blockDone, singly with completeNext or together with reset. The provider keeps a pointer to each
 * back end it makes.
 */
#include "sound/wave/wavefake.h"

QString TFakeWaveOutputBackend::open(int c, int rate)
{
    ++opens;
    if (!openError.isEmpty())
        return openError;
    opened = true;
    channels = c;
    sampleRate = rate;
    return QString();
}

QString TFakeWaveOutputBackend::write(TWaveBlock *block)
{
    // A refused block is neither recorded nor queued, so no blockDone follows.
    if (!writeError.isEmpty())
        return writeError;
    written << block->data;
    m_queue << block;
    return QString();
}

void TFakeWaveOutputBackend::reset()
{
    // Emptied before the callbacks, so a block written from within blockDone stays queued.
    const QList<TWaveBlock *> dropped = m_queue;
    m_queue.clear();
    for (TWaveBlock *b : dropped)
        if (blockDone)
            blockDone(b);
}

bool TFakeWaveOutputBackend::completeNext()
{
    if (m_queue.isEmpty())
        return false;
    TWaveBlock *b = m_queue.takeFirst();
    if (blockDone)
        blockDone(b);
    return true;
}

IWaveOutputBackend *TFakeWaveDeviceProvider::createOutput(const TWaveDeviceInfo &)
{
    auto *b = new TFakeWaveOutputBackend;
    b->openError = nextOutputOpenError;
    outputBackends << b;
    return b;
}

IWaveInputBackend *TFakeWaveDeviceProvider::createInput(const TWaveDeviceInfo &)
{
    auto *b = new TFakeWaveInputBackend;
    inputBackends << b;
    return b;
}
