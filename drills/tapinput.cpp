/*
 * Merges mouse presses, the space bar and MIDI notes into one tapped() signal. The tap's age comes
 * from the input's own timestamp, so late delivery can be allowed for.
 */
#include "drills/tapinput.h"

#include "drills/inputclock.h"

#include <QKeyEvent>
#include <QMouseEvent>

TTapInput::TTapInput(QObject *parent) : QObject(parent)
{
}

void TTapInput::watch(QObject *widget)
{
    if (widget)
        widget->installEventFilter(this);
}

int TTapInput::eventAge(const QInputEvent *event)
{
    return event ? TInputClock::events().ageMs(event->timestamp()) : 0;
}

int TTapInput::noteAge(uint msecSinceStarted)
{
    return TInputClock::midi().ageMs(msecSinceStarted);
}

bool TTapInput::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt reports the second press of a quick pair as a double click; without this case fast
    // tapping would lose taps.
    case QEvent::MouseButtonDblClick:
        emit tapped(eventAge(static_cast<QInputEvent *>(event)), true);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
            emit tapped(eventAge(key), false);
        break;
    }
    default:
        break;
    }
    // The base returns false, so the widget still gets the event.
    return QObject::eventFilter(watched, event);
}

void TTapInput::noteOn(TNoteName, int, uint msecSinceStarted)
{
    emit tapped(noteAge(msecSinceStarted), false);
}
