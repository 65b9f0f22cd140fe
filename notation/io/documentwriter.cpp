/*
 * Turns a score in memory into a tree of elements under "notation", sent piece by piece to an
 * INotationWriter. writeDocument drives the work: root attributes, then bars, parts and the
 * prompt, with each part going down through measures and voices to events and notes. A voice is
 * stored either as a compact play string, with event elements added when the string can't hold
 * enough, or as full event elements. Bar, measure, voice, event and note elements carry no index,
 * so their order alone gives their place. An element's attributes have to go out before its
 * children or text, which fixes the order of steps in each method.
 */
#include "notation/io/documentwriter.h"

#include "notation/io/documentformat.h"
#include "notation/notationdefs.h"
#include "notation/notationio.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "theory/notename.h"

#include <QStringList>

using namespace NotationFormat;

namespace {

// Looks at alpha alone, so red, green and blue don't matter. A half-transparent background still
// counts as a colour to write.
bool isTransparent(const QColor& c) { return c.alpha() == 0; }
// QColor::rgb() reports an opaque value whatever the alpha, so alpha needs its own test. Comparing
// rgb values instead of QColor objects also lets a black built in another colour model, such as
// HSV, match.
bool isBlack(const QColor& c) { return c.rgb() == QColor(Qt::black).rgb() && c.alpha() == 255; }

// Joins the colours as #rrggbb names with single spaces, so red and black give "#ff0000 #000000".
// An empty list gives an empty string, and the callers test for that first so that no empty
// attribute is written.
QString colourList(const QList<QColor>& colours)
{
    QStringList names;
    for (const QColor& c : colours)
        names << c.name();
    return names.join(QLatin1Char(' '));
}

} // namespace

TNotationDocumentWriter::TNotationDocumentWriter(const TNotationScore& score, INotationWriter& writer)
    : m_score(score), m_writer(writer)
{
}

// Leaves out the time signature when it is 8, the same value that needsWriting treats as nothing
// to store. Call it while the element's attributes are still being written.
void TNotationDocumentWriter::writeTimeSig(int timeSig)
{
    if (timeSig != 8)
        writeTimeSignature(&m_writer, timeSig);
}

// Each startElement here is matched by one endElement, with the last one closing the root. The
// bars, parts and prompt containers appear only when they have something to hold.
void TNotationDocumentWriter::writeDocument()
{
    m_writer.startDocument(QString(), true);
    m_writer.startElement(QStringLiteral("notation"));
    writeRootAttributes();
    if (!m_score.description.isEmpty())
        m_writer.textElement(QStringLiteral("description"), m_score.description);

    // One bar worth storing is enough to write the whole list. If only the third bar has a
    // background, the first two still go out as nearly bare elements, since a bar is identified by
    // its position.
    bool barsNeeded = false;
    for (int i = 0; i < m_score.barCount() && !barsNeeded; ++i)
        barsNeeded = needsWriting(*m_score.barAt(i), i, m_score.barLineTypesAuto);
    if (barsNeeded) {
        m_writer.startElement(QStringLiteral("bars"));
        for (int i = 0; i < m_score.barCount(); ++i)
            writeBar(*m_score.barAt(i), i, m_score.barLineTypesAuto);
        m_writer.endElement();
    }
    if (m_score.partCount() > 0) {
        m_writer.startElement(QStringLiteral("parts"));
        for (int i = 0; i < m_score.partCount(); ++i)
            writePart(*m_score.partAt(i));
        m_writer.endElement();
    }
    if (promptShown(m_score)) {
        m_writer.startElement(QStringLiteral("prompt"));
        // promptEvent takes a non-const score, hence the cast; writeEvent receives the result as
        // const. The prompt has no play string to lean on, so it is written in full, without beams
        // and with its own duration default.
        writeEvent(promptEvent(const_cast<TNotationScore&>(m_score)), false, true, true);
        m_writer.endElement();
    }
    m_writer.endElement();
    m_writer.endDocument();
}

// Writes the score-wide settings onto the root element, so it must run before the description or
// any other child is started. Where a call takes a third argument, that is the setting's default,
// and it has to agree with what a reader assumes when the attribute is absent.
void TNotationDocumentWriter::writeRootAttributes()
{
    const TNotationScore& s = m_score;
    INotationWriter& w = m_writer;
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2"));
    if (s.mouseMode != nmmNothing)
        w.writeAttribute(QStringLiteral("mouse-mode"), mouseModeText(s.mouseMode));
    w.boolAttribute(QStringLiteral("anacrusis-compensating"), s.anacrusisCompensating, false);
    w.intAttribute(QStringLiteral("anacrusis-length"), s.anacrusisLength, 0);
    w.intAttribute(QStringLiteral("extract-start-offset96"), s.extractStartOffset, 0);
    w.intAttribute(QStringLiteral("zoom"), s.zoom, 100);
    w.boolAttribute(QStringLiteral("bar-rests-draw"), s.barRestsDraw, true);
    w.boolAttribute(QStringLiteral("braces-draw"), s.bracesDraw, true);
    w.boolAttribute(QStringLiteral("clef-draw"), s.clefDraw, true);
    w.boolAttribute(QStringLiteral("key-sig-draw"), s.keySigDraw, true);
    w.boolAttribute(QStringLiteral("part-names-draw"), s.partNamesDraw, true);
    w.boolAttribute(QStringLiteral("system-line-draw"), s.systemLineDraw, true);
    w.boolAttribute(QStringLiteral("time-sig-draw"), s.timeSigDraw, true);
    w.boolAttribute(QStringLiteral("add-pure-beats"), s.addPureBeats, false);
    w.boolAttribute(QStringLiteral("balance-last-system"), s.equaliseLastSystem, true);
    w.boolAttribute(QStringLiteral("bar-line-types-auto"), s.barLineTypesAuto, true);
    int optionCount = 0;
    // The table supplies both the attribute name and the bit for each option, and the call fills
    // in optionCount.
    const TEditOption* options = editOptions(optionCount);
    // The mask 11 is 8 + 2 + 1, so options on bits 1, 2 and 8 have a default of true and the
    // others false. For bit 2, 11 & 2 is 2, giving true; for bit 4, 11 & 4 is 0, giving false.
    // Changing the mask changes the meaning of documents that leave an option out.
    for (int i = 0; i < optionCount; ++i)
        w.boolAttribute(QString::fromLatin1(options[i].name), (s.editOptions & options[i].bit) != 0,
                        (11 & options[i].bit) != 0);
    if (s.highlightColour != QColor(Qt::red))
        w.writeAttribute(QStringLiteral("highlight-color"), s.highlightColour.name());
    // The key settings are handled as a group: once one of these tests holds, the calls for all
    // five values are made. A keyKind of 0 means sharps, and other kinds are stored as not sharps.
    if (s.keyCount != 0 || s.keyKind != 2 || s.tonality != 0 || s.useJazzKey) {
        w.intAttribute(QStringLiteral("key-sig-count"), s.keyCount, 0);
        w.boolAttribute(QStringLiteral("key-sig-sharps"), s.keyKind == 0, false);
        w.intAttribute(QStringLiteral("key-tonality"), s.tonality, 1);
        w.boolAttribute(QStringLiteral("key-sig-jazz-use"), s.useJazzKey, false);
        w.intAttribute(QStringLiteral("key-sig-jazz-value"), s.jazzKey, 0);
    }
    if (s.justified != njSingleNone)
        w.writeAttribute(QStringLiteral("justified"), justifyText(s.justified));
    if (s.playUnits != npmPart)
        w.writeAttribute(QStringLiteral("play-mode"), playModeText(s.playUnits));
    w.intAttribute(QStringLiteral("play-count-in"), s.countInBars, 0);
    w.boolAttribute(QStringLiteral("play-metronome"), s.metronome, false);
    w.intAttribute(QStringLiteral("play-tempo"), s.tempo, 90);
    w.boolAttribute(QStringLiteral("prompt-follows-durations"), s.promptFollowsDurations, false);
    w.boolAttribute(QStringLiteral("show-all-accidentals"), s.showAllAccidentals, false);
    w.boolAttribute(QStringLiteral("snap-to-events"), s.snapToEvents, true);
    w.boolAttribute(QStringLiteral("space-last-event"), s.spaceLastEvent, false);
    w.intAttribute(QStringLiteral("spacing-measure-margin-bottom"), s.measureMarginBottom, 10);
    w.intAttribute(QStringLiteral("spacing-measure-margin-top"), s.measureMarginTop, 10);
    w.intAttribute(QStringLiteral("spacing-measure-minimum-above"), s.measureMinimumAbove, 40);
    w.intAttribute(QStringLiteral("spacing-measure-minimum-below"), s.measureMinimumBelow, 40);
    w.intAttribute(QStringLiteral("spacing-system-margin-bottom"), s.systemMarginBottom, 10);
    w.intAttribute(QStringLiteral("spacing-system-margin-top"), s.systemMarginTop, 10);
    if (s.systemsValign != nvaMiddle)
        w.writeAttribute(QStringLiteral("systems-valign"), verticalAlignText(s.systemsValign));
}

// Tells whether a bar holds anything that writeBar would put in its element. The tests mirror the
// conditions there, so a new bar attribute needs a test here too; without one, a score whose bars
// differ only in that attribute would be saved with no bars at all.
bool TNotationDocumentWriter::needsWriting(const TNotationBar& bar, int index, bool barLineTypesAuto)
{
    if (!isTransparent(bar.backgroundColour) || !bar.timeSigCopied)
        return true;
    // The first bar has no earlier bar to copy from, so its own groupings and time signature count
    // even when it is marked as copied. For later bars the timeSigCopied test above already covers
    // a signature of their own.
    if (index == 0 && (!bar.beamGrouping.isEmpty() || !bar.beatGrouping.isEmpty() || bar.timeSignature != 8))
        return true;
    // A pick-up or shortened bar keeps its length only when written.
    if (bar.irregularLength != 0)
        return true;
    // With automatic bar lines the stored type is ignored here and in writeBar, so a leftover type
    // doesn't force the bars to be written.
    if (!barLineTypesAuto && bar.barLineType != nbtSingle)
        return true;
    // Chords numbered 0 or below are treated as empty, and writeBar skips them by the same test.
    for (int i = 0; i < bar.chordCount(); ++i)
        if (bar.chord(i)->chordNumber > 0)
            return true;
    return false;
}

void TNotationDocumentWriter::writeBar(const TNotationBar& bar, int index, bool barLineTypesAuto)
{
    INotationWriter& w = m_writer;
    w.startElement(QStringLiteral("bar"));
    if (!isTransparent(bar.backgroundColour))
        w.writeAttribute(QStringLiteral("background-color"), bar.backgroundColour.name());
    w.boolAttribute(QStringLiteral("time-sig-copy-prev"), bar.timeSigCopied, true);
    // A copied time signature is left out because the previous bar supplies it. Bar 0 is the
    // exception, having no previous bar.
    if (!bar.timeSigCopied || index == 0) {
        if (!bar.beamGrouping.isEmpty())
            w.writeAttribute(QStringLiteral("beam-grouping"), bar.beamGrouping);
        if (!bar.beatGrouping.isEmpty())
            w.writeAttribute(QStringLiteral("beat-grouping"), bar.beatGrouping);
        writeTimeSig(bar.timeSignature);
    }
    w.intAttribute(QStringLiteral("irregular-bar-length"), bar.irregularLength, 0);
    if (!barLineTypesAuto && bar.barLineType != nbtSingle)
        w.writeAttribute(QStringLiteral("bar-line-type"), barLineTypeText(bar.barLineType));
    // Chords are child elements, so they come after the last attribute of the bar.
    for (int i = 0; i < bar.chordCount(); ++i)
        if (bar.chord(i)->chordNumber > 0)
            writeChord(*bar.chord(i));
    w.endElement();
}

void TNotationDocumentWriter::writeChord(const TNotationBarChord& chord)
{
    INotationWriter& w = m_writer;
    w.startElement(QStringLiteral("chord"));
    w.intAttribute(QStringLiteral("bar-offset"), chord.offset, 0);
    w.intAttribute(QStringLiteral("chord-num"), chord.chordNumber, 0);
    w.boolAttribute(QStringLiteral("is-jazz"), chord.jazz, false);
    w.intAttribute(QStringLiteral("row"), chord.row, 0);
    // The root and slash values are written only for a jazz chord; on other chords they are
    // dropped even if set.
    if (chord.jazz) {
        w.intAttribute(QStringLiteral("jazz-root-degree"), chord.jazzRootDegree, 1);
        w.intAttribute(QStringLiteral("jazz-root-acc"), chord.jazzRootAccidental, 0);
        w.intAttribute(QStringLiteral("jazz-slash-degree"), chord.jazzSlashDegree, 0);
        w.intAttribute(QStringLiteral("jazz-slash-acc"), chord.jazzSlashAccidental, 0);
    }
    w.endElement();
}

void TNotationDocumentWriter::writePart(const TNotationPart& part)
{
    INotationWriter& w = m_writer;
    w.startElement(QStringLiteral("part"));
    if (!isTransparent(part.backgroundColour))
        w.writeAttribute(QStringLiteral("background-color"), part.backgroundColour.name());
    w.boolAttribute(QStringLiteral("clef-draw"), part.clefDraw, true);
    w.boolAttribute(QStringLiteral("editable"), part.editable, false);
    w.boolAttribute(QStringLiteral("has-brace"), part.hasBrace, false);
    w.intAttribute(QStringLiteral("instrument-num"), part.instrumentNumber, 33);
    w.intAttribute(QStringLiteral("instrument-key-range-num"), part.instrumentKeyRange, 35);
    w.boolAttribute(QStringLiteral("key-sig-draw"), part.keySigDraw, true);
    w.intAttribute(QStringLiteral("part-group"), part.partGroup, 0);
    // Colour, visibility and font of the name go with the name: a part without a name loses these
    // settings on saving.
    if (!part.partName.isEmpty()) {
        w.writeAttribute(QStringLiteral("part-name"), part.partName);
        if (!isBlack(part.partNameColour))
            w.writeAttribute(QStringLiteral("part-name-color"), part.partNameColour.name());
        w.boolAttribute(QStringLiteral("part-name-draw"), part.partNameDraw, true);
        if (part.partNameFont != ntsPartName)
            w.writeAttribute(QStringLiteral("part-name-font"), textStyleText(part.partNameFont));
    }
    w.intAttribute(QStringLiteral("play-channel"), part.playChannel, 1);
    w.intAttribute(QStringLiteral("play-channel-volume"), part.playChannelVolume, -1);
    w.intAttribute(QStringLiteral("play-instrument"), part.playInstrument, 1);
    w.boolAttribute(QStringLiteral("playable"), part.playable, true);
    w.boolAttribute(QStringLiteral("time-sig-draw"), part.timeSigDraw, true);
    w.boolAttribute(QStringLiteral("beam-auto"), part.beamAuto, true);
    // Type and shift are tested together, so a treble clef with a shift still names its type. An
    // unshifted treble clef writes neither attribute.
    if (part.clefShift != 0 || part.clefType != NotationClef::Treble) {
        w.writeAttribute(QStringLiteral("clef-type"), clefText(part.clefType));
        w.intAttribute(QStringLiteral("clef-shift"), part.clefShift, 0);
    }
    if (!part.eventColours.isEmpty())
        w.writeAttribute(QStringLiteral("event-colors"), colourList(part.eventColours));
    if (part.keyCount != 0 || part.keyKind != 2) {
        w.intAttribute(QStringLiteral("key-sig-count"), part.keyCount, 0);
        w.boolAttribute(QStringLiteral("key-sig-sharps"), part.keyKind == 0, false);
    }
    w.intAttribute(QStringLiteral("staff-lines"), part.staffLines, 5);
    // Each of the four slots has its own attribute name, and a slot set to nsdEither is left out.
    for (int slot = 0; slot < 4; ++slot)
        if (part.stemDirections.dirs[slot] != nsdEither)
            w.writeAttribute(stemAttributeName(slot), stemDirectionText(part.stemDirections.dirs[slot]));
    w.boolAttribute(QStringLiteral("tuplet-auto"), part.tupletAuto, true);
    // A part that doesn't beam automatically passes manualBeams as true, which makes every voice
    // below it write event elements, since beams are stored on those.
    for (int i = 0; i < part.count(); ++i)
        writeMeasure(*part.measureAt(i), i, !part.beamAuto);
    w.endElement();
}

// Writes one measure: its attributes, then any edited key signature, the voices and the labels.
// The index matters only for telling the first measure, which has no predecessor to copy a clef or
// key from.
void TNotationDocumentWriter::writeMeasure(const TNotationMeasure& measure, int index, bool manualBeams)
{
    INotationWriter& w = m_writer;
    // measureFlag takes a non-const measure, hence the cast. The flags are only read through the
    // pointers it returns, and a null pointer means that the attribute is skipped.
    auto& m = const_cast<TNotationMeasure&>(measure);
    w.startElement(QStringLiteral("measure"));
    if (!isTransparent(measure.backgroundColour))
        w.writeAttribute(QStringLiteral("bg-color"), measure.backgroundColour.name());
    if (!isBlack(measure.barLineColourValue))
        w.writeAttribute(QStringLiteral("bar-line-color"), measure.barLineColourValue.name());
    if (const bool* flag = measureFlag(m, QStringLiteral("bar-rest-draw")))
        w.boolAttribute(QStringLiteral("bar-rest-draw"), *flag, false);
    w.boolAttribute(QStringLiteral("clef-copy-prev"), measure.clefCopied, true);
    // The first measure stores its clef even when marked as copied, because the measures after it
    // may depend on that clef.
    if ((!measure.clefCopied || index == 0)
        && (measure.clefShift != 0 || measure.clefType != NotationClef::Treble)) {
        w.writeAttribute(QStringLiteral("clef-type"), clefText(measure.clefType));
        w.intAttribute(QStringLiteral("clef-shift"), measure.clefShift, 0);
    }
    const QColor division = measureDivisionColour(measure);
    if (!isBlack(division))
        w.writeAttribute(QStringLiteral("division-color"), division.name());
    if (!measure.eventColours.isEmpty())
        w.writeAttribute(QStringLiteral("event-colors"), colourList(measure.eventColours));
    w.boolAttribute(QStringLiteral("key-sig-copy-prev"), measure.keyCopied, true);
    const int editMode = keySigEditMode(measure);
    // A key signature in one of the edit modes is stored in the keySigEdit element further down
    // instead. In normal mode a count of 0 writes no key attributes here.
    if (editMode == nemNormal && (!measure.keyCopied || index == 0) && measure.keyCount > 0) {
        w.writeAttribute(QStringLiteral("key-sig-count"), QString::number(measure.keyCount));
        w.boolAttribute(QStringLiteral("key-sig-sharps"), measure.keyKind == 0, false);
    }
    // The defaults are the score's own minimums, not fixed numbers. With a score minimum of 40, a
    // measure at 40 matches the default, but the same measure under a score minimum of 50 differs
    // from it.
    w.intAttribute(QStringLiteral("minimum-above"), measure.minimumAbove, m_score.measureMinimumAbove);
    w.intAttribute(QStringLiteral("minimum-below"), measure.minimumBelow, m_score.measureMinimumBelow);
    w.intAttribute(QStringLiteral("part-group"), measure.partGroupNumber, 0);
    if (const bool* flag = measureFlag(m, QStringLiteral("repeat-left")))
        w.boolAttribute(QStringLiteral("repeat-left"), *flag, false);
    if (const bool* flag = measureFlag(m, QStringLiteral("repeat-right")))
        w.boolAttribute(QStringLiteral("repeat-right"), *flag, false);
    if (const bool* flag = measureFlag(m, QStringLiteral("spacing-copy")))
        w.boolAttribute(QStringLiteral("spacing-copy"), *flag, true);
    w.intAttribute(QStringLiteral("staff-lines"), measure.staffLines, 5);
    for (int slot = 0; slot < 4; ++slot)
        if (measure.stemDirections.dirs[slot] != nsdEither)
            w.writeAttribute(stemAttributeName(slot), stemDirectionText(measure.stemDirections.dirs[slot]));
    w.boolAttribute(QStringLiteral("time-sig-copy-bar"), measure.timeSigCopied, true);
    // Here the copy comes from the bar and not from the previous measure, so the first measure
    // needs no exception as it does for clef and key.
    if (!measure.timeSigCopied) {
        if (!measure.beamGrouping.isEmpty())
            w.writeAttribute(QStringLiteral("beam-grouping"), measure.beamGrouping);
        if (!measure.beatGrouping.isEmpty())
            w.writeAttribute(QStringLiteral("beat-grouping"), measure.beatGrouping);
        w.intAttribute(QStringLiteral("irregular-bar-length"), measure.irregularLength, 0);
        writeTimeSig(measure.timeSignature);
    }
    if (editMode != nemNormal) {
        w.startElement(QStringLiteral("keySigEdit"));
        w.writeAttribute(QStringLiteral("edit-mode"), editModeText(editMode));
        for (int i = 0; i < keySigAccidentalCount(measure); ++i) {
            int accidental = 0;
            int position = 0;
            bool highlight = false;
            keySigAccidentalAt(measure, i, accidental, position, highlight);
            // The attributes that follow belong to this empty element, which takes no endElement
            // of its own. The endElement after the loop closes keySigEdit.
            w.emptyElement(QStringLiteral("acc"));
            w.writeAttribute(QStringLiteral("acc"), accidentalText(accidental));
            w.intAttribute(QStringLiteral("pos"), position, 0);
            w.boolAttribute(QStringLiteral("highlight"), highlight, false);
        }
        w.endElement();
    }
    for (int i = 0; i < measure.voiceCount(); ++i)
        writeVoice(*measure.voiceAt(i), manualBeams);
    // Goes through the labels above the measure, then those below. Only the first list states its
    // position, and a side without labels writes no element.
    for (int side = 0; side < 2; ++side) {
        const bool above = side == 0;
        const int count = labelCount(measure, above);
        if (count == 0)
            continue;
        w.startElement(QStringLiteral("labels"));
        if (above)
            w.writeAttribute(QStringLiteral("position"), QStringLiteral("Above"));
        w.boolAttribute(QStringLiteral("between"), labelListBetween(measure, above), false);
        for (int i = 0; i < count; ++i) {
            const TLabelFields label = labelAt(measure, above, i);
            w.startElement(QStringLiteral("label"));
            w.boolAttribute(QStringLiteral("html"), label.html, false);
            // An HTML label keeps its formatting inside its text, which goes out as CDATA, so the
            // font, size, colour and alignment fields are not written for it.
            if (label.html) {
                w.cdata(label.text);
            } else {
                if (label.font != QLatin1String("Arial"))
                    w.writeAttribute(QStringLiteral("font"), label.font);
                w.intAttribute(QStringLiteral("size"), label.size, 10);
                if (!isBlack(label.colour))
                    w.writeAttribute(QStringLiteral("color"), label.colour.name());
                w.boolAttribute(QStringLiteral("bold"), label.bold, false);
                w.boolAttribute(QStringLiteral("italic"), label.italic, false);
                w.boolAttribute(QStringLiteral("underline"), label.underline, false);
                const QString align = labelAlignText(label.alignment);
                if (!align.isEmpty())
                    w.writeAttribute(QStringLiteral("align"), align);
                // The text must come after the formatting attributes, since character data ends
                // the start tag.
                w.characters(label.text);
            }
            w.endElement();
        }
        w.endElement();
    }
    w.endElement();
}

// Decides whether playString can stand for the whole voice. It walks the events in order and keeps
// in open the ticks still to be filled in the current tuplet. A group that is cut short,
// overfilled or left unfinished gives false, and writeVoice then writes full events. An empty
// voice gives true.
bool TNotationDocumentWriter::canWritePlayString(const TNotationVoice& voice)
{
    int open = 0;
    for (int i = 0; i < voice.count(); ++i) {
        const TNotationEvent* e = voice.event(i);
        // A play string has no letter for an invisible event, nor for a hidden note.
        if (!e->rest && (e->noteCount() == 0 || e->hiddenNotes.count() > 0))
            return false;
        const int position = e->tupletPosition;
        // A group must be filled before a plain event or another group may begin. With 48 of 72
        // ticks still open, a plain event here ends the check.
        if (open > 0 && (position == ntpNone || position == ntpOnly || position == ntpStart))
            return false;
        if (position == ntpNone)
            continue;
        if (position == ntpOnly)
            return false;
        if (position == ntpStart) {
            // The room in a group is its base length times tupletLeft. With a base of 24 ticks and
            // a tupletLeft of 3, open becomes 72, and three events of 24 ticks bring it to 0. If a
            // tuplet field is missing, open is 0 and a start event of positive length fails the
            // next test.
            open = (e->tupletLeft == 0 || e->tupletRight == 0 || e->tupletBase == -1)
                ? 0
                : durationTicks(e->tupletBase, 0, NOTATION_WHOLE_TICKS) * e->tupletLeft;
        }
        const int length = e->durationTicks(false);
        // The start event is counted here as well as those after it. An event inside a tuplet that
        // has no start before it finds open at 0 and is rejected too.
        if (length > open)
            return false;
        open -= length;
    }
    // Ticks left over mean that the voice ended in the middle of a group.
    return open == 0;
}

// Tells whether a note has something to store beyond pitch and length. One such note makes
// writeVoice add event elements beside the play string.
bool TNotationDocumentWriter::hasDisplayAttributes(const TNotationNote& note)
{
    // A drum's key and notehead are the note's own too: no play string carries them.
    return !isTransparent(note.backgroundColour) || !isBlack(note.normalColour) || note.selected
        || note.drumKey >= 0 || note.headShape != NotationHead::Normal || note.headFill != NotationHeadFill::ByValue;
}

// Covers the event's own settings first, then those of its notes. Beams are not tested here,
// because manual beaming already makes writeVoice write the events.
bool TNotationDocumentWriter::hasDisplayAttributes(const TNotationEvent& e)
{
    if (!isTransparent(e.backgroundColour) || !isBlack(e.normalColour) || e.selected || !e.editable
        || e.minWidthLeft != 0 || e.minWidthRight != 0 || e.offsetXSpecial != 0)
        return true;
    for (int i = 0; i < e.noteCount(); ++i)
        if (hasDisplayAttributes(*e.note(i)))
            return true;
    return false;
}

// Chooses between the two forms. If the play string can carry the voice, it is written as
// midiplay, and events are added only for manual beams or display settings. Otherwise there is no
// midiplay and the events hold the music themselves.
void TNotationDocumentWriter::writeVoice(const TNotationVoice& voice, bool manualBeams)
{
    INotationWriter& w = m_writer;
    const bool full = !canWritePlayString(voice);
    bool events = manualBeams || full;
    // One event with display settings is enough to write them all, plain ones included, so that
    // the nth element still belongs to the nth event of the play string.
    for (int i = 0; i < voice.count() && !events; ++i)
        events = hasDisplayAttributes(*voice.event(i));
    w.startElement(QStringLiteral("voice"));
    if (!full) {
        const QString play = voice.playString();
        if (!play.isEmpty())
            w.writeAttribute(QStringLiteral("midiplay"), play);
    }
    if (!isBlack(voice.eventColour))
        w.writeAttribute(QStringLiteral("event-color"), voice.eventColour.name());
    w.boolAttribute(QStringLiteral("percussive"), voice.percussive, false);
    if (voice.stemDirection != nsdEither)
        w.writeAttribute(QStringLiteral("stem-dir"), stemDirectionText(voice.stemDirection));
    if (events)
        for (int i = 0; i < voice.count(); ++i)
            writeEvent(*voice.event(i), manualBeams, full, false);
    w.endElement();
}

// With full set, the event carries its duration, rest state, tuplet and notes; without it, these
// are left to the voice's play string. The beams flag adds the beam attributes, and prompt changes
// only the duration default, from 1 to 0.
void TNotationDocumentWriter::writeEvent(const TNotationEvent& e, bool beams, bool full, bool prompt)
{
    INotationWriter& w = m_writer;
    w.startElement(QStringLiteral("event"));
    if (full) {
        w.intAttribute(QStringLiteral("duration"), e.duration, prompt ? 0 : 1);
        w.intAttribute(QStringLiteral("dot-count"), e.dotCount, 0);
        w.boolAttribute(QStringLiteral("rest"), e.rest, false);
        if (e.hasTuplet()) {
            w.intAttribute(QStringLiteral("tuplet-base"), e.tupletBase, 0);
            w.intAttribute(QStringLiteral("tuplet-left"), e.tupletLeft, 0);
            w.intAttribute(QStringLiteral("tuplet-right"), e.tupletRight, 0);
            w.writeAttribute(QStringLiteral("tuplet-position"), tupletPositionText(e.tupletPosition));
        }
    }
    if (!isTransparent(e.backgroundColour))
        w.writeAttribute(QStringLiteral("background-color"), e.backgroundColour.name());
    if (!isBlack(e.normalColour))
        w.writeAttribute(QStringLiteral("normal-color"), e.normalColour.name());
    w.boolAttribute(QStringLiteral("highlighted"), e.selected, false);
    w.boolAttribute(QStringLiteral("editable"), e.editable, true);
    w.intAttribute(QStringLiteral("min-width-left"), e.minWidthLeft, 0);
    w.intAttribute(QStringLiteral("min-width-right"), e.minWidthRight, 0);
    w.intAttribute(QStringLiteral("offset-x-special"), e.offsetXSpecial, 0);
    if (beams) {
        // Covers three levels on two sides, six beams in all. Colour and style are separate
        // attributes, chosen by the last argument of beamAttributeName, and each is left out at
        // its default.
        for (int level = 0; level < 3; ++level) {
            for (int side = 0; side < 2; ++side) {
                const TNotationBeam& b = e.beams[side][level];
                if (b.colourKind != TNotationBeam::Normal)
                    w.writeAttribute(beamAttributeName(side, level, false), beamColourText(b.colourKind));
                if (b.style != TNotationBeam::None)
                    w.writeAttribute(beamAttributeName(side, level, true), beamStyleText(b.style));
            }
        }
    }
    // In the short form, one note with display settings brings out all notes of the event, because
    // notes are matched by order. A full event always writes its notes, as nothing else holds
    // their pitch.
    bool notes = full;
    for (int i = 0; i < e.noteCount() && !notes; ++i)
        notes = hasDisplayAttributes(*e.note(i));
    if (notes)
        for (int i = 0; i < e.noteCount(); ++i)
            writeNote(*e.note(i), full);
    // Hidden notes are written only in full form. Nothing is lost in the short form, since
    // canWritePlayString refuses a voice in which a sounding event has hidden notes.
    if (full && !e.rest)
        for (int i = 0; i < e.hiddenNotes.count(); ++i)
            writeNote(*e.hiddenNotes.note(i), full, QStringLiteral("hidden-note"));
    w.endElement();
}

// Serves visible and hidden notes alike, with element giving the tag name.
void TNotationDocumentWriter::writeNote(const TNotationNote& note, bool full, const QString& element)
{
    INotationWriter& w = m_writer;
    w.startElement(element);
    if (!isTransparent(note.backgroundColour))
        w.writeAttribute(QStringLiteral("background-color"), note.backgroundColour.name());
    if (!isBlack(note.normalColour))
        w.writeAttribute(QStringLiteral("normal-color"), note.normalColour.name());
    // Name and octave are left out of the short form because the play string already gives the
    // pitch. A note without a name writes neither, even in full form.
    if (full && note.name != NOTATION_NO_NOTE) {
        w.writeAttribute(QStringLiteral("note-name"), noteNameText(note.name, false));
        w.intAttribute(QStringLiteral("octave"), note.octave, 5);
    }
    w.boolAttribute(QStringLiteral("editable"), note.editable, true);
    w.boolAttribute(QStringLiteral("tied"), note.tied != 0, false);
    // Only keys from 0 to 127, the MIDI note range, are stored; a negative key means that none is
    // set.
    if (note.drumKey >= 0 && note.drumKey <= 127)
        w.intAttribute(QStringLiteral("drum-key"), note.drumKey, -1);
    // The upper bound keeps values beyond the known shapes away from noteheadText.
    if (note.headShape > NotationHead::Normal && note.headShape <= NotationHead::Max)
        w.writeAttribute(QStringLiteral("notehead"), noteheadText(note.headShape));
    // ByValue is expressed by leaving the attribute out, so "no" always means a fill that was set
    // explicitly.
    if (note.headFill != NotationHeadFill::ByValue)
        w.writeAttribute(QStringLiteral("notehead-filled"),
                         note.headFill == NotationHeadFill::Filled ? QStringLiteral("yes") : QStringLiteral("no"));
    w.endElement();
}
