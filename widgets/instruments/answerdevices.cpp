/*
 * Keeps which of four answer devices a question accepts, which one is the default and whether
 * other entry is barred. setAllowed switches a device and derives the default from the flags, and
 * two static helpers name devices and join names into a phrase.
 */
#include "widgets/instruments/answerdevices.h"

#include <QCoreApplication>

void TAnswerDevices::reset()
{
    pianoAllowed = false;
    guitarAllowed = false;
    solfegeAllowed = false;
    midiInAllowed = false;
    // -1 stands for no device, the value firstAllowed also returns.
    defaultController = -1;
    disableOtherEntry = false;
    anyAllowed = false;
    inputEnabled = false;
    sticky = false;
}

bool TAnswerDevices::isAllowed(int device) const
{
    switch (device) {
    case Piano: return pianoAllowed;
    case Guitar: return guitarAllowed;
    case Solfege: return solfegeAllowed;
    case MidiIn: return midiInAllowed;
    default: return false;
    }
}

int TAnswerDevices::allowedCount() const
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += isAllowed(i) ? 1 : 0;
    return n;
}

int TAnswerDevices::firstAllowed() const
{
    for (int i = 0; i < 4; ++i)
        if (isAllowed(i))
            return i;
    return -1;
}

bool TAnswerDevices::otherEntryAllowed() const
{
    // The bar counts only while some device is allowed; with none allowed, other entry stays open
    // whatever the flag says.
    return !(allowedCount() > 0 && disableOtherEntry);
}

void TAnswerDevices::setAllowed(int device, bool allowed)
{
    switch (device) {
    case Piano: pianoAllowed = allowed; break;
    case Guitar: guitarAllowed = allowed; break;
    case Solfege: solfegeAllowed = allowed; break;
    case MidiIn: midiInAllowed = allowed; break;
    default: return;
    }
    // Replaces a default set by hand. With guitar and MIDI allowed it is 1; withdrawing the guitar
    // makes it 3.
    defaultController = firstAllowed();
}

// anyAllowed, inputEnabled and sticky are left out, since they belong to the question being asked.
bool TAnswerDevices::operator==(const TAnswerDevices &o) const
{
    return pianoAllowed == o.pianoAllowed && guitarAllowed == o.guitarAllowed
        && solfegeAllowed == o.solfegeAllowed && midiInAllowed == o.midiInAllowed
        && defaultController == o.defaultController && disableOtherEntry == o.disableOtherEntry;
}

QString TAnswerDevices::deviceName(int device)
{
    switch (device) {
    case Piano: return QCoreApplication::translate("TLevelControllers", "keyboard");
    case Guitar: return QCoreApplication::translate("TLevelControllers", "guitar");
    case Solfege: return QCoreApplication::translate("TLevelControllers", "solfege ladder");
    case MidiIn: return QCoreApplication::translate("TLevelControllers", "your MIDI device");
    default: return QString();
    }
}

QString TAnswerDevices::joinWithOr(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    if (items.size() == 1)
        return items.first();
    // Two items give "a or b": mid leaves a single item, so no comma appears.
    return items.mid(0, items.size() - 1).join(QStringLiteral(", "))
        + QCoreApplication::translate("TLevelControllers", " or ") + items.last();
}
