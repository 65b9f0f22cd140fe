/*
 * Turns the result number of an analysed tap into a text or a colour and compares lists of taps.
 * The three tables are indexed by TTapEnums::TTapResult, so their entries must stay in the order
 * of that enum. Numbers outside the enum give an empty text or an invalid colour.
 */
#include "theory/tapresult.h"

#include "core/utilities.h"

#include <QCoreApplication>

namespace {

const char* const detailedTexts[TTapEnums::NUM_TAP_RESULT] = {
    "", QT_TRANSLATE_NOOP("TTapItem", "In time"), QT_TRANSLATE_NOOP("TTapItem", "Wrong side"),
    QT_TRANSLATE_NOOP("TTapItem", "Early"), QT_TRANSLATE_NOOP("TTapItem", "Late"),
    QT_TRANSLATE_NOOP("TTapItem", "Missed"), QT_TRANSLATE_NOOP("TTapItem", "Extra")};
const char* const simpleTexts[TTapEnums::NUM_TAP_RESULT] = {
    "", QT_TRANSLATE_NOOP("TTapItem", "Correct"), "", QT_TRANSLATE_NOOP("TTapItem", "Missed"), "", "",
    QT_TRANSLATE_NOOP("TTapItem", "Extra")};
const char* const colourNames[TTapEnums::NUM_TAP_RESULT] = {
    "Tap_FaintLine", "Tap_OnTime", "Tap_WrongSide", "Tap_Early", "Tap_Late", "Tap_Missed", "Tap_Extra"};

} // namespace

QString tapResultText(int result, bool simple)
{
    if (result < 0 || result >= TTapEnums::NUM_TAP_RESULT)
        return QString();
    const char* text = simple ? simpleTexts[result] : detailedTexts[result];
    // Empty entries bypass the translator and come back as an empty string.
    return *text ? QCoreApplication::translate("TTapItem", text) : QString();
}

QColor tapResultColour(int result)
{
    // The style colours are looked up once and kept for later calls. A valid entry for Tap_OnTime
    // serves as the sign that the table has been filled.
    static QColor colours[TTapEnums::NUM_TAP_RESULT];
    if (!colours[TTapEnums::Tap_OnTime].isValid())
        for (int i = 0; i < TTapEnums::NUM_TAP_RESULT; ++i)
            colours[i] = styleColour(QString::fromLatin1(colourNames[i]));
    if (result < 0 || result >= TTapEnums::NUM_TAP_RESULT)
        return QColor();
    return colours[result];
}

QColor TTapItem::resultColour() const
{
    return tapResultColour(result);
}

bool tapListsEqual(const QList<TTapItem> &a, const QList<TTapItem> &b)
{
    // Lists that share their data cannot differ, so a copy that was never changed is settled
    // without comparing items.
    if (a.isSharedWith(b))
        return true;
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i))
            return false;
    return true;
}
