/*
 * Looks up the play string, time type and picture path of a rhythm element by index. The two
 * tables and the numbered pictures share one order, so an element that moves must move in them
 * together; index 26, for example, is "L8RE" in the first table and simple time in the second.
 */
#include "theory/rhythmelements.h"

namespace {
const char *const playStrings[RHYTHM_ELEMENT_COUNT] = {
    "L8^EE", "L8^EL16EE", "L16^EEL8E", "L16^EEEE", "L8^E.L16E", "L16^EL8E.", "L16^EL8EL16E", "T8:3:2^EEE",
    "T16:5:4^EEEEE", "T16:7:4^EEEEEEE", "L8^EEE", "L4^EL8E", "L8^E.L16EL8E", "L8^EL16EEL8E", "L8^EEL16EE",
    "L16^EEL8EE", "L16^EEL8EL16EE", "L16^EEEEEE", "L8^EL4E", "L8^EE.L16E", "L16^EL8EL16EL8E", "L8^EL16EL8EL16E",
    "L16^EEEEl8E", "L8^EL16EEEE", "L8^E.L16EEE", "L16^EEEl8E.", "L8RE", "L8RL16EE", "L16RL8E.", "L16REL8E",
    "L16REEE", "L16RL8EL16E", "L8R.L16E", "T8:3:2REE", "L4RL8E", "L4RL16EE", "L8R.L16EL8E", "L8R.EL16E",
    "L8R.L16EEE", "L8RL4E", "L8REE", "L8RL16EEEE", "L8REL16EE", "L8RL16EEL8E", "L8RL16EL8EL16E", "L16REL4E",
    "L16REL8EE", "L16REEEEE", "L16REL8EL16EE", "L16REEEL8E", "L16REEL8EL16E"};

// 1 simple time, 0 compound time.
const bool simpleTime[RHYTHM_ELEMENT_COUNT] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,                            // 0 to 9
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,          // 10 to 25
    1, 1, 1, 1, 1, 1, 1, 1,                                  // 26 to 33
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};      // 34 to 50
} // namespace

QString rhythmElementPlayString(int index)
{
    if (index < 0 || index >= RHYTHM_ELEMENT_COUNT)
        return QString();
    return QString::fromLatin1(playStrings[index]);
}

bool isSimpleTimeElement(int index)
{
    return index >= 0 && index < RHYTHM_ELEMENT_COUNT && simpleTime[index];
}

QString rhythmElementPicture(int index, const QString &suffix)
{
    return QStringLiteral(":/topics/s_rhyele/element_%1%2.png").arg(index).arg(suffix);
}
