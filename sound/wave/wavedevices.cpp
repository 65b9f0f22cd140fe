/*
 * Keeps one shared device system, made on first request, and tells listeners when audio devices
 * come or go. A hardware change signal is queued to a slot that compares the known device names
 * with freshly queried ones, for outputs and then inputs. Where they differ, the device list is
 * rebuilt between two notifications. A factory or hook has to be set before the first request to
 * affect that instance.
 */
#include "sound/wave/wavedevices.h"

#include <QMetaType>

namespace {
// The static lives inside the function, so it is built on first use and does not depend on the
// order in which files are initialised.
TWaveSystem::Factory &factory()
{
    static TWaveSystem::Factory f;
    return f;
}
TWaveSystem *&current()
{
    static TWaveSystem *s = nullptr;
    return s;
}
std::function<void(TWaveSystem *)> &madeHook()
{
    static std::function<void(TWaveSystem *)> hook;
    return hook;
}
} // namespace

TWaveSystem::TWaveSystem(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<TWaveMono>("TWaveMono");
    // Queued, so the check runs from this object's event loop even if the signal is sent from
    // another thread.
    connect(this, &TWaveSystem::signalAudioHardwareChanged, this, &TWaveSystem::AudioHardwareChanged,
            Qt::QueuedConnection);
}

TWaveSystem::~TWaveSystem()
{
    QMutexLocker lock(&m_listLock);
    qDeleteAll(m_inputs);
    qDeleteAll(m_outputs);
    m_inputs.clear();
    m_outputs.clear();
}

TWaveSystem *TWaveSystem::instance()
{
    TWaveSystem *&s = current();
    if (!s) {
        // The reference writes straight to the shared pointer, so the hook below can call
        // instance() and get this same object.
        s = factory() ? factory()() : new TWaveSystem;
        if (madeHook())
            madeHook()(s);
    }
    return s;
}

TWaveSystem *TWaveSystem::existing()
{
    return current();
}

void TWaveSystem::setMadeHook(std::function<void(TWaveSystem *)> hook)
{
    madeHook() = std::move(hook);
}

void TWaveSystem::release()
{
    // Deleting a null pointer does nothing, so a release without an instance is harmless; the next
    // instance() makes a new one.
    delete current();
    current() = nullptr;
}

void TWaveSystem::setFactory(Factory f)
{
    factory() = std::move(f);
}

QStringList TWaveSystem::outputDeviceNames() const
{
    QStringList names;
    for (TWaveOutput *o : m_outputs)
        names << o->name();
    return names;
}

QStringList TWaveSystem::inputDeviceNames() const
{
    QStringList names;
    for (TWaveInput *i : m_inputs)
        names << i->name();
    return names;
}

void TWaveSystem::AudioHardwareChanged()
{
    checkDirection(false);
    checkDirection(true);
}

// A notification with an empty name comes before the rebuild, while the old device objects still
// exist, and one with the device name after it.
void TWaveSystem::checkDirection(bool input)
{
    const QStringList have = input ? inputDeviceNames() : outputDeviceNames();
    const QStringList now = input ? queryInputDeviceNames() : queryOutputDeviceNames();
    auto changed = [this, input](const QString &name, bool added) {
        if (input)
            emit waveInDeviceChanged(name, added);
        else
            emit waveOutDeviceChanged(name, added);
    };
    auto rebuild = [this, input]() {
        if (input)
            enumerateInputs();
        else
            enumerateOutputs();
    };
    QString added, removed;
    // Just the first differing name is kept: going from A to A, B, C reports B.
    for (const QString &n : now)
        if (!have.contains(n)) {
            added = n;
            break;
        }
    for (const QString &n : have)
        if (!now.contains(n)) {
            removed = n;
            break;
        }
    if (now.size() > have.size()) {
        changed(QString(), true);
        rebuild();
        changed(added, true);
    } else if (now.size() < have.size()) {
        changed(QString(), false);
        rebuild();
        changed(removed, false);
    } else if (!added.isEmpty() || !removed.isEmpty()) {
        // One device swapped for another: the vanished one goes, the new one comes.
        changed(QString(), false);
        // One rebuild serves both halves of a swap: A to B reports A removed, then B added.
        rebuild();
        changed(removed, false);
        changed(QString(), true);
        changed(added, true);
    }
}
