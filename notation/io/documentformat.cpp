/*
 * Maps the names and words of a text format to fields of the score and its measures, and back
 * again. Lookups by name give a pointer, bit or slot that the caller then uses, and report an
 * unknown name with null, 0, -1 or false. The remaining functions copy labels, key signature
 * accidentals and prompt settings between score objects and plain values. Nothing is remembered
 * between calls: the tables are constant, and the changes are made in the object passed in.
 */
#include "notation/io/documentformat.h"

#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/label.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/prompt.h"

namespace NotationFormat {

namespace {

// Both rootFlags and rootFlag work from this table, so a new row reaches them together. The names
// need not resemble the members: "balance-last-system" stands for equaliseLastSystem.
const TRootFlag rootFlagTable[] = {
    {"anacrusis-compensating", &TNotationScore::anacrusisCompensating, false},
    {"bar-rests-draw", &TNotationScore::barRestsDraw, true},
    {"braces-draw", &TNotationScore::bracesDraw, true},
    {"clef-draw", &TNotationScore::clefDraw, true},
    {"key-sig-draw", &TNotationScore::keySigDraw, true},
    {"part-names-draw", &TNotationScore::partNamesDraw, true},
    {"system-line-draw", &TNotationScore::systemLineDraw, true},
    {"time-sig-draw", &TNotationScore::timeSigDraw, true},
    {"add-pure-beats", &TNotationScore::addPureBeats, false},
    {"balance-last-system", &TNotationScore::equaliseLastSystem, true},
    {"bar-line-types-auto", &TNotationScore::barLineTypesAuto, true},
    {"key-sig-jazz-use", &TNotationScore::useJazzKey, false},
    {"play-metronome", &TNotationScore::metronome, false},
    {"prompt-follows-durations", &TNotationScore::promptFollowsDurations, false},
    {"show-all-accidentals", &TNotationScore::showAllAccidentals, false},
    {"snap-to-events", &TNotationScore::snapToEvents, true},
    {"space-last-event", &TNotationScore::spaceLastEvent, false},
};

// Each value is a separate power of two, so options can be combined in one integer.
const TEditOption editOptionTable[] = {
    {"edit-option-check-bar-length", 1},     {"edit-option-fill-empty-with-rests", 2},
    {"edit-option-allow-tuplets-dotted", 4}, {"edit-option-allow-tuplets-mixed", 8},
    {"edit-option-allow-delete", 16},        {"edit-option-chord-base-notes", 32},
    {"edit-option-split-subsequent", 64},    {"edit-option-chord-single-note", 128},
};

// A word's place in its array is the number it stands for, so "Broken" is 1. Reordering either
// array would change the meaning of stored numbers.
const char* const beamStyleWords[] = {"None", "Broken", "Full"};
const char* const beamColourWords[] = {"Normal", "Prompt", "Deleting", "Highlight"};

// The match is exact, including case, and out keeps its old value when no word fits. N is taken
// from the array, so the loop follows its length.
template <int N>
bool fromWords(const char* const (&words)[N], const QString& text, int& out)
{
    for (int i = 0; i < N; ++i) {
        if (text == QLatin1String(words[i])) {
            out = i;
            return true;
        }
    }
    return false;
}

template <int N>
QString wordOf(const char* const (&words)[N], int value)
{
    // A value outside the array gives a null string: 3 is "Highlight" among the colours but has no
    // word among the styles.
    return value >= 0 && value < N ? QString::fromLatin1(words[value]) : QString();
}

} // namespace

const TRootFlag* rootFlags(int& count)
{
    count = int(sizeof(rootFlagTable) / sizeof(rootFlagTable[0]));
    return rootFlagTable;
}

// The pointer leads into the given score, so writing through it changes the score, and it must not
// be used after the score is gone.
bool* rootFlag(TNotationScore& score, const QString& name)
{
    for (const TRootFlag& f : rootFlagTable)
        if (name == QLatin1String(f.name))
            return &(score.*f.field);
    return nullptr;
}

int editOptionBit(const QString& name)
{
    for (const TEditOption& o : editOptionTable)
        if (name == QLatin1String(o.name))
            return o.bit;
    // 0 has no bit set, so combining it with a mask by | changes nothing.
    return 0;
}

const TEditOption* editOptions(int& count)
{
    count = int(sizeof(editOptionTable) / sizeof(editOptionTable[0]));
    return editOptionTable;
}

int stemAttributeSlot(const QString& name)
{
    // Compares with the names that stemAttributeName builds, so reading and writing cannot drift
    // apart. Slots count from 0 and the names from 1: "voice-1-stem-dir" is slot 0.
    for (int slot = 0; slot < 4; ++slot)
        if (name == stemAttributeName(slot))
            return slot;
    return -1;
}

QString stemAttributeName(int slot) { return QStringLiteral("voice-%1-stem-dir").arg(slot + 1); }

// As with rootFlag, the pointer leads into the object passed in, here the measure, and is null for
// an unknown name.
bool* measureFlag(TNotationMeasure& measure, const QString& name)
{
    if (name == QLatin1String("clef-copy-prev"))
        return &measure.clefCopied;
    if (name == QLatin1String("key-sig-copy-prev"))
        return &measure.keyCopied;
    if (name == QLatin1String("time-sig-copy-bar"))
        return &measure.timeSigCopied;
    if (name == QLatin1String("bar-rest-draw"))
        return &measure.barRest;
    if (name == QLatin1String("repeat-left"))
        return &measure.repeatLeft;
    if (name == QLatin1String("repeat-right"))
        return &measure.repeatRight;
    if (name == QLatin1String("spacing-copy"))
        return &measure.spacingCopied;
    return nullptr;
}

QColor measureDivisionColour(const TNotationMeasure& measure) { return measure.divisionColour; }
void setMeasureDivisionColour(TNotationMeasure& measure, const QColor& colour) { measure.divisionColour = colour; }

// Splits a name into its parts: "beam-2-right-style" gives side 1, level 1 and style true. The
// three outputs are written only when the name is accepted.
bool beamAttribute(const QString& name, int& side, int& level, bool& style)
{
    // The length is tested before at(6), because reading past the end of a QString is not allowed.
    if (!name.startsWith(QLatin1String("beam-")) || name.size() < 8 || name.at(6) != QLatin1Char('-'))
        return false;
    // digitValue returns -1 for a character that is not a digit, and the range test below rejects
    // that too.
    const int n = name.at(5).digitValue();
    if (n < 1 || n > 3)
        return false;
    const QString rest = name.mid(7);
    if (rest == QLatin1String("left-color") || rest == QLatin1String("left-style"))
        side = 0;
    else if (rest == QLatin1String("right-color") || rest == QLatin1String("right-style"))
        side = 1;
    else
        return false;
    level = n - 1;
    // The rest is already known to be one of four words, so its ending is enough to tell style
    // from colour.
    style = rest.endsWith(QLatin1String("style"));
    return true;
}

// The reverse of beamAttribute: side 1, level 1 and style true give "beam-2-right-style". A side
// other than 0 is written as right.
QString beamAttributeName(int side, int level, bool style)
{
    return QStringLiteral("beam-%1-%2-%3")
        .arg(level + 1)
        .arg(side == 0 ? QStringLiteral("left") : QStringLiteral("right"),
             style ? QStringLiteral("style") : QStringLiteral("color"));
}

bool beamStyleFromText(const QString& text, int& out) { return fromWords(beamStyleWords, text, out); }
QString beamStyleText(int value) { return wordOf(beamStyleWords, value); }
bool beamColourFromText(const QString& text, int& out) { return fromWords(beamColourWords, text, out); }
QString beamColourText(int value) { return wordOf(beamColourWords, value); }

bool labelAlignFromText(const QString& text, int& alignment)
{
    // An empty text means left, which matches labelAlignText, where left is written as an empty
    // text.
    if (text.isEmpty() || text == QLatin1String("left"))
        alignment = Qt::AlignLeft;
    else if (text == QLatin1String("center"))
        alignment = Qt::AlignHCenter;
    else if (text == QLatin1String("right"))
        alignment = Qt::AlignRight;
    else if (text == QLatin1String("justify"))
        alignment = Qt::AlignJustify;
    else
        return false;
    return true;
}

QString labelAlignText(int alignment)
{
    // The mask removes vertical flags, so a combined alignment such as AlignRight | AlignVCenter
    // still yields "right".
    switch (alignment & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter:
        return QStringLiteral("center");
    case Qt::AlignRight:
        return QStringLiteral("right");
    case Qt::AlignJustify:
        return QStringLiteral("justify");
    default:
        return QString();
    }
}

namespace {

TNotationLabelList& labelList(TNotationMeasure& measure, bool above)
{
    return above ? measure.labelsAbove : measure.labelsBelow;
}

const TNotationLabelList& labelList(const TNotationMeasure& measure, bool above)
{
    return above ? measure.labelsAbove : measure.labelsBelow;
}

} // namespace

void clearMeasureLabels(TNotationMeasure& measure)
{
    measure.labelsAbove.clear();
    measure.labelsBelow.clear();
}

// Sets the list's own values only; labels already in the list keep theirs.
void setLabelListBetween(TNotationMeasure& measure, bool above, bool between)
{
    TNotationLabelList& list = labelList(measure, above);
    list.position = above ? 0 : 1;
    list.between = between;
}

void appendLabel(TNotationMeasure& measure, bool above, bool between, const TLabelFields& fields)
{
    TNotationMeasureLabel* label = labelList(measure, above).append();
    // Position is 0 above and 1 below, the same numbers that setLabelListBetween stores in the
    // list.
    label->position = above ? 0 : 1;
    label->between = between;
    label->html = fields.html;
    label->family = fields.font;
    label->size = fields.size;
    label->colour = fields.colour;
    label->bold = fields.bold;
    label->italic = fields.italic;
    label->underline = fields.underline;
    label->alignment = fields.alignment;
    label->text = fields.text;
}

int labelCount(const TNotationMeasure& measure, bool above) { return labelList(measure, above).count(); }

bool labelListBetween(const TNotationMeasure& measure, bool above) { return labelList(measure, above).between; }

TLabelFields labelAt(const TNotationMeasure& measure, bool above, int index)
{
    TLabelFields fields;
    const TNotationMeasureLabel* label = labelList(measure, above).at(index);
    // When the list has no label at this index, the caller gets default fields instead of an
    // error.
    if (!label)
        return fields;
    fields.html = label->html;
    fields.font = label->family;
    fields.size = label->size;
    fields.colour = label->colour;
    fields.bold = label->bold;
    fields.italic = label->italic;
    fields.underline = label->underline;
    fields.alignment = label->alignment;
    fields.text = label->text;
    return fields;
}

int keySigEditMode(const TNotationMeasure& measure) { return measure.keySig.editMode; }
void setKeySigEditMode(TNotationMeasure& measure, int mode) { measure.keySig.editMode = mode; }

void clearKeySigAccidentals(TNotationMeasure& measure) { measure.keySig.clear(); }

void appendKeySigAccidental(TNotationMeasure& measure, int accidental, int position, bool highlight)
{
    // Asking for the index just past the last accidental is how a new one is obtained here, and it
    // is filled in below.
    auto* a = static_cast<TNotationAccidental*>(measure.keySig.accidentalAt(measure.keySig.count()));
    int name = 0;
    int octave = 0;
    // The clef decides which note a position means, so the clef of the key signature must be set
    // before accidentals are appended. The factor 5 pairs with the division by 5 in
    // keySigAccidentalAt: position 2 is looked up as 10.
    noteFromLinePosition(position * 5, measure.keySig.clef, name, octave);
    a->name = name;
    a->octave = octave;
    a->accidental = accidental;
    a->normalColour = highlight ? QColor(Qt::red) : measure.keySig.normalColour;
    a->colour = a->normalColour;
}

int keySigAccidentalCount(const TNotationMeasure& measure) { return measure.keySig.count(); }

// The index must be below keySigAccidentalCount, because the item is used without a null test.
void keySigAccidentalAt(const TNotationMeasure& measure, int index, int& accidental, int& position, bool& highlight)
{
    const auto* a = static_cast<const TNotationAccidental*>(measure.keySig.item(index));
    accidental = a->accidental;
    position = -linePosition(a->name, a->octave, false, measure.keySig.clef, nsdEither) / 5;
    // Any normal colour other than black is reported as a highlight, not just the red that
    // appendKeySigAccidental sets.
    highlight = a->normalColour != QColor(Qt::black);
}

// Returns an existing prompt to an empty, editable and hidden state, so leftovers from an earlier
// use do not show. Showing it again takes a later setPromptShown.
void resetPrompt(TNotationScore& score)
{
    if (!score.prompt)
        return;
    score.prompt->notes.clear();
    score.prompt->duration = 0;
    score.prompt->dotCount = 0;
    score.prompt->rest = false;
    score.prompt->clearTuplet();
    score.prompt->tupletPosition = ntpNone;
    score.prompt->backgroundColour = QColor(Qt::transparent);
    score.prompt->normalColour = QColor(Qt::black);
    score.prompt->editable = true;
    score.prompt->minWidthLeft = 0;
    score.prompt->minWidthRight = 0;
    score.prompt->offsetXSpecial = 0;
    score.prompt->shown = false;
}

// The score must have a prompt, since the pointer is dereferenced directly; the neighbouring
// functions accept a score without one.
TNotationEvent& promptEvent(TNotationScore& score) { return *score.prompt; }

bool promptShown(const TNotationScore& score) { return score.prompt && score.prompt->shown; }

void setPromptShown(TNotationScore& score, bool on)
{
    // Without a prompt the request is dropped, and promptShown goes on returning false.
    if (score.prompt)
        score.prompt->shown = on;
}

} // namespace NotationFormat
