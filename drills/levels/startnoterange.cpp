/*
 * Checks whether a level's questions fit between the bottom and top notes, returning a message for
 * the first problem found and setting the colours that mark the notes concerned. checkAll is the
 * entry that picks the checks: levels with margins around the starting note take one path, levels
 * with a content span another. The single checks change only some of the colours, so checkAll
 * resets all three before it starts.
 */
#include "drills/levels/startnoterange.h"

#include <QCoreApplication>

namespace {

struct TStartNoteRangeTexts
{
    Q_DECLARE_TR_FUNCTIONS(TStartNoteRange)
};

const QColor black(Qt::black);
const QColor red(Qt::red);

} // namespace

// The defaults span two octaves with the starting note in the middle, which leaves 12 semitones
// free on either side.
TPitch defaultRangeBottom() { return TPitch(TNoteNameClass::nnC, 4); }
TPitch defaultStartNote() { return TPitch(TNoteNameClass::nnC, 5); }
TPitch defaultRangeTop() { return TPitch(TNoteNameClass::nnC, 6); }

// Compares spelling, not sound: B sharp of octave 4 sorts below C flat of octave 5, although it
// sounds higher.
int comparePitchWritten(const TPitch &a, const TPitch &b)
{
    if (a.octave != b.octave)
        return a.octave < b.octave ? -1 : 1;
    if (a.noteName != b.noteName)
        return a.noteName < b.noteName ? -1 : 1;
    return 0;
}

TStartNoteRange::TStartNoteRange()
    : startNote(defaultStartNote()),
      range(defaultRangeBottom(), defaultRangeTop(), 2),
      startColour(black), bottomColour(black), topColour(black)
{
}

bool TStartNoteRange::hasMargins() const
{
    return marginBelow > 0 || marginAbove > 0;
}

QString TStartNoteRange::checkStartNote()
{
    // Zero stands for a missing note, so the first test below catches it before any range
    // comparison.
    const int s = startNote.isNone() ? 0 : startNote.midiNote();
    const int b = range.low.midiNote();
    const int t = range.high.midiNote();
    QString text;
    // The order matters: a note outside the range gets that message before the span is considered.
    // With a top of 72 and a span of 12 upwards, a start of 60 just fits, while 61 would reach 73
    // and is refused.
    if (s <= 0)
        text = TStartNoteRangeTexts::tr("You must select a starting note!");
    else if (s > t)
        text = TStartNoteRangeTexts::tr("Your starting note is too HIGH - it's out of range.");
    else if (s < b)
        text = TStartNoteRangeTexts::tr("Your starting note is too LOW - it's out of range.");
    else if (spanUp && s + contentSpan > t)
        text = TStartNoteRangeTexts::tr(
            "Your starting note is too HIGH - the questions that you've selected won't fit.");
    else if (spanDown && s - contentSpan < b)
        text
            = TStartNoteRangeTexts::tr("Your starting note is too LOW - the questions that you've selected won't fit.");
    // A missing note has nothing to replace, so the advice to choose a different one is left out.
    if (s > 0 && !text.isEmpty())
        text += TStartNoteRangeTexts::tr("\nPlease select a different starting note.");
    startColour = text.isEmpty() ? black : red;
    return text;
}

QString TStartNoteRange::checkRange()
{
    QString text;
    // Written order is used here, so two spellings of one sounding note do not count as the same
    // note.
    const int order = comparePitchWritten(range.low, range.high);
    if (order == 0)
        text = TStartNoteRangeTexts::tr("Your bottom note is the same as your top note!");
    else if (order > 0)
        text = TStartNoteRangeTexts::tr("Your bottom note is higher than your top note!");
    topColour = black;
    bottomColour = text.isEmpty() ? black : red;
    return text;
}

QString TStartNoteRange::checkRangeWidth()
{
    if (!spanUp && !spanDown)
        return QString();
    // Content reaching both ways needs its span on each side of the start: a span of 12 takes 24
    // semitones, so a bottom of 48 needs a top of at least 72.
    const int need = (spanUp && spanDown) ? 2 * contentSpan : contentSpan;
    if (range.low.midiNote() + need > range.high.midiNote()) {
        // Colours are touched only on failure; a passing check leaves them as the caller set them.
        bottomColour = red;
        topColour = red;
        return TStartNoteRangeTexts::tr(
            "Your range is not wide enough for the content that you have already selected!\n\n"
            "You will need to enlarge your range.");
    }
    return QString();
}

QString TStartNoteRange::checkStartInRange()
{
    // A missing note becomes 0 and so fails the lower bound of a range that starts above 0.
    const int s = startNote.isNone() ? 0 : startNote.midiNote();
    const int b = range.low.midiNote();
    const int t = range.high.midiNote();
    QString text;
    if (b > t) {
        text = TStartNoteRangeTexts::tr("Bottom note cannot be higher than top note of range.");
    } else if (startFixed) {
        if (s < b || s > t)
            text = TStartNoteRangeTexts::tr("The starting note must be between top and bottom notes.");
        else if (marginBelow > 0 && s - marginBelow < b)
            text = TStartNoteRangeTexts::tr("The starting note is too close to the bottom of the range.");
        else if (marginAbove > 0 && s + marginAbove > t)
            text = TStartNoteRangeTexts::tr("The starting note is too close to the top of the range.");
    } else if (t - b < qMax(marginBelow, marginAbove)) {
        text = TStartNoteRangeTexts::tr("The range is not wide enough to hold the required content.");
    }
    // This check gives all three notes the same colour, without singling out the one at fault.
    const QColor colour = text.isEmpty() ? black : red;
    startColour = colour;
    bottomColour = colour;
    topColour = colour;
    return text;
}

QString TStartNoteRange::checkAll()
{
    startColour = black;
    bottomColour = black;
    topColour = black;
    // The student's vocal range is not known from these settings, so nothing is compared for it.
    if (range.rangeKind == 2)
        return QString();
    // Margins take the place of the span checks; contentSpan plays no part on this path.
    if (hasMargins())
        return checkStartInRange();
    QString text = checkRange();
    if (!text.isEmpty())
        return text;
    // Only the outcome and the colours of this check are used; its text gives way to one that also
    // offers the vocal range.
    if (!checkRangeWidth().isEmpty())
        return TStartNoteRangeTexts::tr(
            "Your range is not wide enough for the content that you have already selected!\n"
            "You will need to enlarge your range, or select Vocal Range.");
    if (startFixed)
        return checkStartNote();
    return QString();
}
