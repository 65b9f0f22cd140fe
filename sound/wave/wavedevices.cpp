#include "sound/wave/wavedevices.h"

namespace {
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
} // namespace

TWaveSystem *TWaveSystem::instance()
{
    TWaveSystem *&s = current();
    if (!s)
        s = factory() ? factory()() : new TWaveSystem;
    return s;
}

void TWaveSystem::release()
{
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
