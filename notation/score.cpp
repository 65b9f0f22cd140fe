/*
 * Keeps the content and the score-wide settings of a notation document. Bars and parts are
 * parallel lists: bar n goes with measure n of each part, so the bar edits here change both sides
 * or leave the gap to syncBarsAndMeasures. Once that has paired them, propagateBarSettings walks
 * from left to right and fills in what bars and measures inherit. Chord symbols hang on the bars
 * and take their texts from a namer shared by all scores. Several edits only change the data, and
 * the new picture waits for the next relayout.
 */
#include "notation/score.h"

#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "notation/symbols/voice.h"
#include "core/random.h"
#include "notation/musicfont.h"
#include "theory/key.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {
// Row 1 holds jazz symbols above the staves, row 0 figured symbols below; a chord's own row is its sub-row.
int scoreRow(const TNotationBarChord* c)
{
    return c->jazz ? 1 : 0;
}

// Returns a reference to the pointer, so the setter can assign through it. The one static is
// shared by every score and starts as null, which the imports test before use.
INotationDocumentServices*& services()
{
    static INotationDocumentServices* s = nullptr;
    return s;
}
} // namespace

namespace {
INotationChordNamer*& chordNamer()
{
    static INotationChordNamer* n = nullptr;
    return n;
}
} // namespace

// The namer is not owned here and must outlive its use. Passing null goes back to plain chord
// numbers.
void TNotationScore::setChordNamer(INotationChordNamer* namer)
{
    chordNamer() = namer;
}

void TNotationScore::setDocumentServices(INotationDocumentServices* s)
{
    services() = s;
}

INotationDocumentServices* TNotationScore::documentServices()
{
    return services();
}

TNotationScore::TNotationScore(QObject* receiver)
    : prompt(new TNotationPrompt), selection(new TNotationSymbolRefList), playReceiver(receiver)
{
    // Layout measures glyphs and texts, so the music font is ready before anything is laid out.
    initialiseMusicFont();
    systems.ownsChildren = true;
    // applyDefaults leaves the margin alone, so a margin set later survives reset.
    margin = 10;
    applyDefaults();
}

TNotationScore::~TNotationScore()
{
    delete selection;
    delete prompt;
    // systems let go of their bars as they go: before the bars are deleted
    systems.clear();
    bars.clear();
    parts.clear();
}

void TNotationScore::applyDefaults()
{
    jazzRows = figuredRows = 0;
    stickyChordRowFlags[0] = stickyChordRowFlags[1] = false;
    extractStartOffset = 0;
    timeScale = barExtraWidth = 0;
    modified = false;
    mouseMode = nmmNothing;
    playPartFrom = playPartTo = 0;
    playPosition = -1;
    playOffset = 0;
    hoverKind = 0;
    hoverRange = TNotationHoverRange();
    firstSystemIndent = otherSystemIndent = totalWidth = 0;
    zoom = 100;
    documentZoom = 100;
    extraIndent = 0;
    clefDraw = true;
    defaultClefShift = defaultClefType = 0;
    keySigDraw = true;
    keyCount = 0;
    keyKind = 2;
    useJazzKey = false;
    jazzKey = 0;
    tonality = 1;
    timeSigDraw = true;
    anacrusisCompensating = false;
    anacrusisLength = 0;
    defaultBarLineType = 0;
    defaultBeamGrouping.clear();
    defaultBeatGrouping.clear();
    defaultTimeSig = 8;
    barRestsDraw = bracesDraw = partNamesDraw = true;
    partNamesEverySystem = false;
    systemLineDraw = true;
    crossX = crossY = 0;
    crossColour = QColor(Qt::green);
    crossSize = 8;
    crossWidth = 3;
    // A bit mask read by editOption: 11 is 8 + 2 + 1, so bits 1, 2 and 8 start on and bit 4 starts
    // off.
    editOptions = 11;
    highlightColour = QColor(Qt::red);
    hover.clear();
    promptFollowsDurations = false;
    snapToEvents = true;
    addPureBeats = false;
    equaliseLastSystem = true;
    proportionalJustify = true;
    justified = njSingleNone;
    spaceLastEvent = false;
    measureMarginBottom = measureMarginTop = 10;
    measureMinimumAbove = measureMinimumBelow = 40;
    systemMarginBottom = systemMarginTop = 10;
    systemsValign = nvaMiddle;
    autoZoom = false;
    barLineTypesAuto = true;
    showAllAccidentals = false;
    description.clear();
    playUnits = npmPart;
    countInBars = 0;
    metronome = false;
    playPositionScale = 1;
    resetMelodicPrograms = false;
    tempo = 90;
    playUsesMeter = showPlayLine = true;
    stickyUnits = 0;
    stickyKind = 1;
    stickyRestricted = false;
    jazzNameMap.clear();
}

// ---- hooks with document behaviour

void TNotationScore::repaint() {}
void TNotationScore::chordAdded(TNotationBarChord*) {}
double TNotationScore::devicePixelRatio() const { return 1.0; }
void TNotationScore::afterLayout() {}
void TNotationScore::afterLoad() {}
void TNotationScore::contentReplaced() {}
void TNotationScore::notesEdited() {}
void TNotationScore::scrollTo(int, int) {}

// Empties the content and keeps the options; reset puts those back as well. The selection, the
// hover and the prompt's beam neighbours point at symbols of the score, so they are let go before
// the lists are cleared.
void TNotationScore::clear()
{
    clearSelection();
    hoverRange = TNotationHoverRange();
    hoverKind = 0;
    hover.clear();
    if (prompt) {
        prompt->clearBeamNeighbours();
        prompt->visible = false;
        prompt->shown = false;
    }
    repaint();
    systems.clear();
    bars.clear();
    parts.clear();
    // Taps are stored by part index and mean nothing once the parts are gone.
    partTaps.clear();
    extractStartOffset = 0;
}

// The content goes first because clearSelection still reads the mouse mode and highlight colour
// that applyDefaults overwrites.
void TNotationScore::reset()
{
    clear();
    applyDefaults();
}

void TNotationScore::setMargin(int value)
{
    margin = value;
    relayout();
}

void TNotationScore::toggleSelected(TNotationSymbol* symbol, bool foreground)
{
    if (symbol)
        symbol->setSelected(!symbol->selected, foreground, highlightColour, selection);
    repaint();
}

void TNotationScore::clearSelection()
{
    const bool fg = mouseMode == nmmHighlightEventFG;
    // Walking from the end keeps the remaining indexes valid if setSelected takes its symbol out
    // of the list it is given.
    for (int i = selection->count() - 1; i >= 0; --i)
        selection->at(i)->setSelected(false, fg, highlightColour, selection);
    selection->clear();
    repaint();
}

// The indexes are the complete set: a part that is not listed loses the flag, so an empty list
// leaves no part editable. Indexes without a part are ignored.
bool TNotationScore::setEditParts(const QList<int>& indexes, bool)
{
    for (int i = 0; i < partCount(); ++i)
        partAt(i)->editable = indexes.contains(i);
    return true;
}

// Unlike the edit and play flags, this only adds: parts that are not listed keep their clef.
bool TNotationScore::setPercussionParts(const QList<int>& indexes)
{
    for (int i : indexes)
        if (TNotationPart* p = partAt(i))
            p->setClef(NotationClef::Percussion);
    return true;
}

bool TNotationScore::setPlayParts(const QList<int>& indexes)
{
    for (int i = 0; i < partCount(); ++i)
        partAt(i)->playable = indexes.contains(i);
    return true;
}

// Changes no part; it adds the parts missing from indexes to hidden, without duplicates. With four
// parts, indexes 0 and 2 and hidden already holding 3, hidden ends as 3, 1.
bool TNotationScore::setViewParts(const QList<int>& indexes, QList<int>& hidden)
{
    for (int i = 0; i < partCount(); ++i)
        if (!indexes.contains(i) && !hidden.contains(i))
            hidden.append(i);
    return true;
}

void TNotationScore::setEventMinWidths(int value, bool left, bool right, int partIndex, int voiceIndex)
{
    TNotationPart* p = partAt(partIndex);
    if (!p)
        return;
    for (int m = 0; m < p->count(); ++m) {
        TNotationVoice* v = p->measureAt(m)->voiceAt(voiceIndex);
        // The voice is tested in the loop condition, so a measure without this voice is passed
        // over.
        for (int e = 0; v && e < v->count(); ++e) {
            if (left)
                v->event(e)->minWidthLeft = value;
            if (right)
                v->event(e)->minWidthRight = value;
        }
    }
}

QString TNotationScore::musicXmlImportUnavailableText()
{
    return QCoreApplication::translate("TNotationScore", "MusicXML import is not available.");
}

QString TNotationScore::importMusicXmlCompressed(QIODevice* device, const TKey& key)
{
    if (!services())
        return musicXmlImportUnavailableText();
    return services()->importMusicXml(*this, device, key, true);
}

QString TNotationScore::importMusicXml(QIODevice* device, const TKey& key)
{
    if (!services())
        return musicXmlImportUnavailableText();
    return services()->importMusicXml(*this, device, key, false);
}

QString TNotationScore::loadFromData(const QByteArray& bytes, QString* topName)
{
    if (!services())
        return QCoreApplication::translate("TNotationScore", "Notation documents cannot be read here.");
    return services()->loadFromData(*this, bytes, topName);
}

// ---- bars

int TNotationScore::fullBarCount() const
{
    if (barCount() < 2)
        return barCount();
    // With an anacrusis one bar is left out of the count, so 9 bars count as 8 full ones. A lone
    // bar is counted even then.
    return anacrusisLength > 0 ? barCount() - 1 : barCount();
}

// Answering null for a bad index is relied on here: propagateBarSettings asks for the bar before
// the first one, and appendBar for the last bar of an empty score.
TNotationBar* TNotationScore::barAt(int index) const
{
    return index >= 0 && index < bars.count() ? static_cast<TNotationBar*>(bars.at(index)) : nullptr;
}

// For lengths 24, 96 and 96, index 2 gives 120. An index past the end gives the length of the
// whole score, a negative one gives 0.
int TNotationScore::barStartTick(int index) const
{
    int tick = 0;
    for (int i = 0; i < index && i < barCount(); ++i)
        tick += barAt(i)->length();
    return tick;
}

QList<int> TNotationScore::barLengths() const
{
    QList<int> out;
    for (int i = 0; i < barCount(); ++i)
        out << barAt(i)->length();
    return out;
}

// Asking for the index just past the end appends a bar modelled on the last one. The parts get no
// measure here; syncBarsAndMeasures adds it.
TNotationBar* TNotationScore::bar(int index)
{
    if (index != barCount())
        return barAt(index);
    if (barCount() == 0)
        return insertBar(-1);
    TNotationBar* last = barAt(barCount() - 1);
    TNotationBar* copy = last->clone();
    // The clone already carries the closing bar line, so the bar that is no longer last drops back
    // to a single one.
    if (last->barLineType == nbtDoubleThickRight)
        last->barLineType = nbtSingle;
    // The new bar has full length even after a shortened one. In that case it also keeps its own
    // time signature fields, instead of having propagateBarSettings refill them from the bar
    // before.
    copy->irregularLength = 0;
    copy->timeSigCopied = last->irregularLength <= 0;
    bars.append(copy);
    return copy;
}

TNotationBar* TNotationScore::insertBar(int index)
{
    auto* b = new TNotationBar;
    b->barLineType = defaultBarLineType;
    b->beamGrouping = defaultBeamGrouping;
    b->beatGrouping = defaultBeatGrouping;
    b->timeSignature = defaultTimeSig;
    // An appended bar gets no measures yet, as the parts may be of different lengths;
    // syncBarsAndMeasures evens them out.
    if (index < 0 || index >= barCount()) {
        bars.append(b);
    } else {
        bars.insert(index, b);
        // Each part must shift its measures along with the bars, or everything after index would
        // belong to the wrong bar.
        for (int i = 0; i < partCount(); ++i)
            partAt(i)->insertMeasure(index);
    }
    modified = true;
    return b;
}

TNotationBar* TNotationScore::appendBar()
{
    TNotationBar* last = barAt(barCount() - 1);
    TNotationBar* b = nullptr;
    // With a compensating anacrusis the short closing bar has to stay last, so the full bar goes
    // in before it. The count is tested first, since last is null in an empty score.
    if (anacrusisCompensating && barCount() >= 2 && last->irregularLength > 0) {
        b = new TNotationBar;
        b->assign(*last);
        b->irregularLength = 0;
        bars.insert(barCount() - 1, b);
        // barCount has grown by now. With 5 bars before, the new bar has index 4 and the count is
        // 6: parts with at least 5 measures get one inserted at 4. Shorter parts have no closing
        // measure to move and are filled up by syncBarsAndMeasures.
        for (int i = 0; i < partCount(); ++i)
            if (partAt(i)->count() >= barCount() - 1)
                partAt(i)->insertMeasure(barCount() - 2);
    } else {
        b = bar(barCount());
    }
    modified = true;
    relayout();
    return b;
}

// Takes the bar out of the score, its system and the parts, and hands it to the caller, who must
// delete it or put it to use. Its measures do not come along.
TNotationBar* TNotationScore::takeBar(int index)
{
    if (!barAt(index))
        return nullptr;
    auto* b = static_cast<TNotationBar*>(bars.takeAt(index));
    // The bar only lists measures that the parts hold, and those are removed below, so it must not
    // keep pointers to them.
    b->children.clear();
    // A bar that has been laid out is listed in its system too and has to leave that list as well.
    if (b->owner) {
        const int k = b->owner->indexOf(b);
        if (k >= 0)
            b->owner->takeBar(k);
    }
    for (int i = 0; i < partCount(); ++i)
        partAt(i)->removeMeasure(index);
    return b;
}

bool TNotationScore::deleteBar(int index)
{
    TNotationBar* b = takeBar(index);
    delete b;
    if (b)
        modified = true;
    return b != nullptr;
}

// The bar and each part's measure are split under the same index, so both halves stay paired. The
// second half is a clone and keeps the original closing line, while the first half ends with a
// single one.
bool TNotationScore::splitBar(int index, int tick)
{
    TNotationBar* b = barAt(index);
    if (!b)
        return false;
    TNotationBar* copy = b->clone();
    if (b->barLineType == nbtDoubleThickRight)
        b->barLineType = nbtSingle;
    // The second half follows the time signature of the first when propagateBarSettings next runs.
    copy->timeSigCopied = true;
    bars.insert(index + 1, copy);
    for (int i = 0; i < partCount(); ++i)
        partAt(i)->splitMeasure(index, tick);
    modified = true;
    return true;
}

// Joins the bar to the one before it, whose settings remain. Bar 0 is refused because it has
// nothing to join.
bool TNotationScore::mergeBars(int index)
{
    if (index <= 0 || index >= barCount())
        return false;
    for (int i = 0; i < partCount(); ++i)
        partAt(i)->joinMeasureWithPrevious(index);
    TNotationBar* before = barAt(index - 1);
    TNotationBar* last = barAt(index);
    // When the last bar disappears its closing line moves to the bar before, unless that bar has a
    // special line of its own.
    if (index == barCount() - 1 && before->barLineType == nbtSingle && last->barLineType == nbtDoubleThickRight)
        before->barLineType = nbtDoubleThickRight;
    auto* b = static_cast<TNotationBar*>(bars.takeAt(index));
    // The listed measures have just been joined within the parts, so the bar lets go of them
    // before it is deleted.
    b->children.clear();
    delete b;
    modified = true;
    return true;
}

bool TNotationScore::clearBar(int index)
{
    if (!barAt(index))
        return false;
    for (int i = 0; i < partCount(); ++i)
        if (TNotationMeasure* m = partAt(i)->measureAt(index))
            m->clearVoices();
    return true;
}

// Adds what is missing on either side and removes nothing. With 3 bars and parts of 5 and 2
// measures, two bars are added and the second part gains three measures. Afterwards measure j of
// each bar belongs to part j, which propagateBarSettings needs.
void TNotationScore::syncBarsAndMeasures()
{
    int most = 0;
    for (int i = 0; i < partCount(); ++i)
        most = std::max(most, partAt(i)->count());
    // Matching bars to measures is part of layout, not an edit.
    const bool wasModified = modified;
    while (barCount() < most)
        insertBar(-1);
    modified = wasModified;
    for (int i = 0; i < partCount(); ++i)
        while (partAt(i)->count() < barCount())
            partAt(i)->insertMeasure(-1);
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar* bar = barAt(b);
        // The list is rebuilt from nothing, so that it follows parts that were added, deleted or
        // swapped.
        bar->children.clear();
        for (int i = 0; i < partCount(); ++i)
            bar->append(partAt(i)->measureAt(b));
    }
}

// Each bar copies from the one before, which has already been settled, so a change runs on through
// the following bars until one has its own setting. The first bar takes the score's defaults, and
// first measures take those of their part.
void TNotationScore::propagateBarSettings()
{
    // This comes first because it can raise the system margins that are handed to the outer staves
    // below.
    updateChordRowCounts();
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        TNotationBar* p = barAt(i - 1);
        b->x = 0;
        if (b->timeSigCopied) {
            b->beamGrouping = p ? p->beamGrouping : defaultBeamGrouping;
            b->beatGrouping = p ? p->beatGrouping : defaultBeatGrouping;
            b->timeSignature = p ? p->timeSignature : defaultTimeSig;
        }
        bool showClef = i == 0 && clefDraw;
        bool showKey = i == 0 && keySigDraw;
        bool showTime = i == 0 && timeSigDraw;
        // With automatic bar lines, types set on single bars are overwritten at each pass.
        if (barLineTypesAuto)
            b->barLineType = i == barCount() - 1 ? nbtDoubleThickRight : nbtSingle;
        for (int j = 0; j < b->count(); ++j) {
            TNotationMeasure* m = b->measure(j);
            TNotationPart* part = partAt(j);
            // The system margins apply to the outer edges of the top and bottom staves; between
            // staves the measure margins count. In a score with one part, that staff gets both
            // system margins.
            if (m->spacingCopied) {
                m->marginTop = j == 0 ? systemMarginTop : measureMarginTop;
                m->marginBottom = j == b->count() - 1 ? systemMarginBottom : measureMarginBottom;
                m->minimumAbove = measureMinimumAbove;
                m->minimumBelow = measureMinimumBelow;
            }
            TNotationMeasure* prev = part ? part->measureAt(i - 1) : nullptr;
            if (m->clefCopied) {
                const int type = prev ? prev->clefType : part->clefType;
                const int shift = prev ? prev->clefShift : part->clefShift;
                const int lines = prev ? prev->staffLines : part->staffLines;
                m->clefType = type;
                m->clefShift = shift;
                // One part with a clef of its own is enough to make the whole bar show clefs. The
                // key signature below works the same way.
                m->staffLines = lines;
            } else if (clefDraw && i > 0) {
                showClef = true;
            }
            if (m->keyCopied) {
                const int count = prev ? prev->keyCount : part->keyCount;
                const int kind = prev ? prev->keyKind : part->keyKind;
                m->keyCount = count;
                m->keyKind = kind;
            } else if (keySigDraw && i > 0) {
                showKey = true;
            }
            // The bar was settled above, so its measures take the time signature from it and not
            // from the previous measure.
            if (m->timeSigCopied) {
                m->timeSignature = b->timeSignature;
                m->beamGrouping = b->beamGrouping;
                m->beatGrouping = b->beatGrouping;
                m->irregularLength = b->irregularLength;
            }
            // Here the values are compared: a measure that sets the same time signature again does
            // not make it show, whereas a clef or key of its own does.
            if (prev && prev->timeSignature != m->timeSignature && timeSigDraw)
                showTime = true;
        }
        b->drawClef = b->wantClef = showClef;
        b->startsSystem = i == 0;
        b->drawKeySig = b->wantKeySig = showKey;
        b->drawTimeSig = b->wantTimeSig = showTime;
    }
}

// ---- parts

TNotationPart* TNotationScore::partAt(int index) const
{
    return index >= 0 && index < parts.count() ? static_cast<TNotationPart*>(parts.at(index)) : nullptr;
}

TNotationPart* TNotationScore::part(int index)
{
    if (index == partCount())
        return insertPart(-1);
    return partAt(index);
}

TNotationPart* TNotationScore::lastPart() const
{
    return partAt(partCount() - 1);
}

// The new part starts from the score's clef and key settings; later changes to those do not reach
// it. Its measures are supplied by syncBarsAndMeasures.
TNotationPart* TNotationScore::insertPart(int index)
{
    auto* p = new TNotationPart;
    p->clefDraw = clefDraw;
    p->clefShift = defaultClefShift;
    p->setClef(defaultClefType);
    p->keySigDraw = keySigDraw;
    p->keyCount = keyCount;
    p->keyKind = keyKind;
    p->timeSigDraw = timeSigDraw;
    if (index < 0 || index >= partCount())
        parts.append(p);
    else
        parts.insert(index, p);
    return p;
}

void TNotationScore::appendPart(TNotationPart* p)
{
    if (p)
        parts.append(p);
}

bool TNotationScore::deletePart(int index)
{
    if (!partAt(index))
        return false;
    // The part above loses its brace, since the part that followed it is going.
    if (TNotationPart* before = partAt(index - 1))
        before->hasBrace = false;
    parts.removeAt(index);
    // The tap list can be shorter than the part list. Removing the entry keeps later taps with
    // their own parts.
    if (index < partTaps.size())
        partTaps.removeAt(index);
    modified = true;
    return true;
}

bool TNotationScore::swapParts(int a, int b)
{
    if (!partAt(a) || !partAt(b))
        return false;
    parts.swap(a, b);
    modified = true;
    return true;
}

int TNotationScore::editablePartCount() const
{
    int n = 0;
    for (int i = 0; i < partCount(); ++i)
        n += partAt(i)->editable ? 1 : 0;
    return n;
}

int TNotationScore::firstEditablePart() const
{
    for (int i = 0; i < partCount(); ++i)
        if (partAt(i)->editable)
            return i;
    return -1;
}

void TNotationScore::setAllPartsEditable(bool on)
{
    for (int i = 0; i < partCount(); ++i)
        partAt(i)->editable = on;
}

// Finds the lowest channel that no part plays on: with parts on 1, 2 and 4 it is 3. Channel 10,
// the percussion channel of General MIDI, is skipped, and 0 means that none is left.
int TNotationScore::freeChannel() const
{
    for (int channel = 1; channel <= 15; ++channel) {
        if (channel == 10)
            continue;
        bool used = false;
        for (int i = 0; i < partCount() && !used; ++i)
            used = partAt(i)->playChannel == channel;
        if (!used)
            return channel;
    }
    return 0;
}

// ---- keys

TKey TNotationScore::key() const
{
    // Everything but flats is passed as sharps, so an empty signature becomes a key with 0 sharps.
    return TKey(tonality, keyKind == 2 ? 0 : keyCount, keyKind != 1);
}

TKey TNotationScore::chordKey() const
{
    if (!useJazzKey)
        return key();
    // The sign of jazzKey carries the kind: -3 is three flats, 2 is two sharps.
    return TKey(tonality, std::abs(jazzKey), jazzKey >= 0);
}

// A count of 0 must go with kind 2, so both are set together. Existing parts and measures keep
// their own key.
void TNotationScore::setKey(const TKey& k)
{
    tonality = k.keyTonality;
    keyCount = k.accidentals();
    keyKind = keyCount == 0 ? 2 : (k.sharps() ? 0 : 1);
}

void TNotationScore::setKeySignature(const TNotationKey& value)
{
    keyCount = std::clamp(value.count, 0, 7);
    keyKind = keyCount == 0 ? 2 : (value.sharps ? 0 : 1);
}

int TNotationScore::signedKey() const
{
    return signedKeyCount(keyCount, keyKind);
}

void TNotationScore::setSignedKey(int count)
{
    keyCountAndKind(std::clamp(count, -7, 7), keyCount, keyKind);
}

// Moves the key from the staves to the chord symbols. With three flats jazzKey becomes -3,
// chordKey still answers three flats, and the score, its parts and their measures show no
// signature.
void TNotationScore::useKeyForJazz()
{
    useJazzKey = true;
    // This must be read before the signature is emptied in the next lines.
    jazzKey = signedKey();
    keyCount = 0;
    keyKind = 2;
    for (int i = 0; i < partCount(); ++i) {
        TNotationPart* p = partAt(i);
        p->keyCount = 0;
        p->keyKind = 2;
        for (int m = 0; m < p->count(); ++m) {
            p->measureAt(m)->keyCount = 0;
            p->measureAt(m)->keyKind = 2;
        }
    }
}

// ---- options and zoom

void TNotationScore::setEditOption(int bit, bool on)
{
    setFlag(editOptions, bit, on);
}

void TNotationScore::setTimeScale(int a, int b)
{
    // Stores b / a in 24ths, cut to a whole number: a = 2 and b = 5 give 60, a = 5 and b = 1 give
    // 4 (from 4.8). An a of 0 stores 0 and avoids the division.
    timeScale = a == 0 ? 0 : int(float(b) / float(a) * 24.0f);
}

bool TNotationScore::setAutoResizeView(bool on)
{
    const bool changed = autoResizeView != on;
    autoResizeView = on;
    return changed;
}

// Choosing a zoom ends automatic zoom, even when the value stays the same; only the relayout is
// skipped then. 0 stands for 100.
void TNotationScore::setZoom(int percent)
{
    autoZoom = false;
    const int value = percent == 0 ? 100 : percent;
    if (value == zoom)
        return;
    zoom = value;
    relayout();
}

void TNotationScore::zoomIn()
{
    setZoom(nextZoom(effectiveZoom()));
}

void TNotationScore::zoomOut()
{
    setZoom(previousZoom(effectiveZoom()));
}

// Adding 0.5 before floor rounds halves upwards, for negative values too. Converting there and
// back can be one off: at zoom 150, 100 pixels are 67 units, and zoomed turns 67 units into 101
// pixels.
int TNotationScore::unzoom(int pixels) const
{
    return int(std::floor(double(pixels) * 100.0 / effectiveZoom() + 0.5));
}

int TNotationScore::zoomed(int units) const
{
    return int(std::floor(double(units) * effectiveZoom() / 100.0 + 0.5));
}

// ---- chord symbols

int TNotationScore::chordCount(int row) const
{
    int n = 0;
    for (int i = 0; i < barCount(); ++i)
        for (int k = 0; k < barAt(i)->chordCount(); ++k)
            n += scoreRow(barAt(i)->chord(k)) == row ? 1 : 0;
    return n;
}

// Visits every chord instead of stopping at the match, because the others have to lose their
// selection. If several chords share the place the first one wins, and without a match nothing
// stays selected.
TNotationBarChord* TNotationScore::selectChord(int barIndex, int tick, int row)
{
    TNotationBarChord* found = nullptr;
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount(); ++k) {
            TNotationBarChord* c = b->chord(k);
            const bool hit = i == barIndex && c->offset == tick && scoreRow(c) == row && !found;
            c->selected = hit;
            if (hit)
                found = c;
        }
    }
    return found;
}

void TNotationScore::updateChordRowCounts()
{
    // In a chord editing or drill mode the row exists even before it holds a chord.
    jazzRows = mouseMode == nmmEditingJazzChords || mouseMode == nmmDrillJazzChords ? 1 : 0;
    figuredRows = mouseMode == nmmEditingFiguredChords || mouseMode == nmmDrillFiguredChords ? 1 : 0;
    for (int i = 0; i < barCount(); ++i) {
        for (int k = 0; k < barAt(i)->chordCount(); ++k) {
            const TNotationBarChord* c = barAt(i)->chord(k);
            // Sub-rows count from 0, so a chord in sub-row 2 needs three rows, even if the lower
            // ones are empty.
            const int rows = c->row + 1;
            if (scoreRow(c) == 1)
                jazzRows = std::max(jazzRows, rows);
            else
                figuredRows = std::max(figuredRows, rows);
        }
    }
    // The margins only grow here: two jazz rows raise a top margin of 10 to 64, while a margin of
    // 80 stays. removeChordRow sets them back.
    systemMarginTop = std::max(systemMarginTop, jazzRows * 32);
    systemMarginBottom = std::max(systemMarginBottom, figuredRows * 34);
}

// With keepFirst the first chord of this row in the whole score survives, not the first of each
// bar.
void TNotationScore::removeChordRow(int row, bool keepFirst)
{
    bool kept = false;
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount();) {
            if (scoreRow(b->chord(k)) != row) {
                ++k;
                continue;
            }
            if (keepFirst && !kept) {
                kept = true;
                ++k;
                continue;
            }
            // The next chord moves into slot k, so k is not advanced.
            b->deleteChord(k);
        }
    }
    // The margin returns to its default only when no chord of the row is left that needs the
    // space.
    if (!kept) {
        if (row == 1)
            systemMarginTop = 10;
        else if (row == 0)
            systemMarginBottom = 10;
    }
}

// Hiding a row deletes its chords, and showing it again does not bring them back. If keepFirst is
// set, keepInJazzRow decides which of the two rows may keep its first chord; the other one is
// emptied completely.
void TNotationScore::setChordRowsVisible(bool jazz, bool figured, bool keepFirst, bool keepInJazzRow)
{
    if (mouseMode == nmmSelectSticky) {
        stickyChordRowFlags[0] = keepFirst;
        stickyChordRowFlags[1] = keepInJazzRow;
    }
    if (!jazz)
        removeChordRow(1, keepFirst && keepInJazzRow);
    if (!figured)
        removeChordRow(0, keepFirst && !keepInJazzRow);
}

// Jazz texts depend on the chord key and figured texts on the naming pair and the tonality, so the
// texts go stale when these change and this must run again.
void TNotationScore::updateChordSymbolTexts()
{
    const TKey naming = chordKey();
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount(); ++k) {
            TNotationBarChord* c = b->chord(k);
            if (chordNamer())
                c->text = c->jazz ? chordNamer()->jazzText(*c, naming, jazzNameMap)
                                  : chordNamer()->figuredText(c->chordNumber, figuredNaming[0], figuredNaming[1], tonality);
            else
                c->text = c->chordNumber > 0 ? QString::number(c->chordNumber) : QString();
        }
    }
}

// Gets one chord row ready for answering. The chords are appended to list, which is not emptied
// first, and clearAnswers decides whether their content is wiped as well.
void TNotationScore::prepareChordAnswers(bool clearAnswers, int row, bool keepFirst, QList<TNotationBarChord*>& list)
{
    // A score of chords alone gets one percussion staff with a single line and no key signature.
    if (partCount() == 0) {
        TNotationPart* p = insertPart(-1);
        p->setClef(NotationClef::Percussion);
        p->staffLines = 1;
        p->keyCount = 0;
        p->keyKind = 2;
    }
    QList<TNotationBarChord*> ofRow;
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount(); ++k) {
            TNotationBarChord* c = b->chord(k);
            if (scoreRow(c) != row)
                continue;
            c->barIndex = i;
            ofRow.append(c);
            list.append(c);
        }
    }
    // Only the first chord of the row can be locked as a given; the flags are set even when the
    // answers are kept.
    for (int i = 0; i < ofRow.size(); ++i)
        ofRow.at(i)->enabled = !(keepFirst && i == 0);
    if (!clearAnswers)
        return;
    const QFontMetrics metrics(QFont(QString::fromLatin1(NOTATION_LABEL_FAMILY), 12));
    int widest = 0;
    for (const TNotationBarChord* c : ofRow)
        widest = std::max(widest, metrics.horizontalAdvance(c->text));
    // The width is measured before the texts are wiped, and all answers share it, so it does not
    // tell which one is long. The random extra keeps it from matching the widest text exactly. A
    // widest text of 20 at a pixel ratio of 1 ends at the minimum of 40.
    const int width = std::max(widest + randomInRange(6, 10), int(40 * devicePixelRatio()));
    for (TNotationBarChord* c : ofRow) {
        if (!c->enabled)
            continue;
        c->answerWidth = width;
        // The solution sits in these fields, and list points at the same chords, so a caller who
        // needs it must copy it before the call.
        c->chordNumber = 0;
        c->jazzRootDegree = 0;
        c->jazzRootAccidental = 0;
        c->jazzSlashDegree = 0;
        c->jazzSlashAccidental = 0;
        c->text.clear();
    }
}
