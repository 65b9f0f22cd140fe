/*
 * Builds a random chord that fits the level's range, picks the note to be sung, judges the sung
 * note and lays out the result page. generateQuestion fills the chord, askedNote and the texts;
 * the answer window puts what it heard in sungNote; isAnswerCorrect compares the two and rebuilds
 * sungList. createResultWidget draws from these same fields, so it has to come last. Chord notes
 * are held from the lowest up, and askedIndex counts in that order.
 */
#include "topics/chords/snotrecdrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "theory/interval.h"
#include "topics/chords/snotreclevel.h"

namespace {
const char *const noFit = "TSNotRecDrill::generateQuestion: No chord of this level fits its range.";

TMidiPlayNote halfNote(const TPitch &pitch)
{
    TMidiPlayNoteList list;
    list.appendNote(pitch, 2);
    return list.first();
}

// The sung note spelled as the chord note it matched, in its own octave.
void respell(TMidiPlayNote &sung, const TMidiPlayNote &as)
{
    const int octave = octaveOfMidi(sung.noteNum, as.noteName);
    const int number = sung.noteNum;
    sung.setNameOctave(as.noteName, octave);
    // setNameOctave also affects the number, so the heard pitch is put back: only the spelling may
    // change.
    sung.noteNum = number;
}

// Marks one note of the first event on the staff. Each step down is checked, so a staff left empty
// because nothing was sung gets the colour but no mark, and an index outside the event is ignored.
void selectFirstEventNote(TNotation *view, int index, const QColor &colour)
{
    view->highlightColour = colour;
    TNotationPart *part = view->partCount() > 0 ? view->partAt(0) : nullptr;
    TNotationMeasure *m = part ? part->measure(0) : nullptr;
    TNotationVoice *v = m ? m->voice(0) : nullptr;
    TNotationEvent *e = v && v->count() > 0 ? v->event(0) : nullptr;
    if (e && index >= 0 && index < e->noteCount())
        e->note(index)->selected = true;
}
} // namespace

TSNotRecDrill::TSNotRecDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSNotRecLevel *TSNotRecDrill::notRecLevel() const
{
    return qobject_cast<TSNotRecLevel *>(currentTopicLevel());
}

void TSNotRecDrill::resetQuestion()
{
    questionKind = 0;
    sharpSpelling = false;
    chord.clear();
    chordAndAnswer.clear();
    sungList.clear();
    askedText.clear();
    explanation.clear();
    askedIndex = 0;
    askedNote = TMidiPlayNote();
    sungNote = TMidiPlayNote();
}

// Returns an empty string when a question was made, and the noFit text when the level, its range
// or its note choices gave none.
QString TSNotRecDrill::generateQuestion()
{
    TSNotRecLevel *level = notRecLevel();
    resetQuestion();
    if (!level || (!level->questions[0] && !level->questions[1]))
        return QString::fromLatin1(noFit);
    const int low = level->startNoteRange.rangeBottom().midiNote();
    const int high = level->startNoteRange.rangeTop().midiNote();

    // Drawing until an enabled kind comes up gives both kinds the same chance when both are
    // enabled.
    int kind = -1;
    for (int draw = 0; draw < MaxDraws && kind < 0; ++draw) {
        const int k = randomIndex(2);
        if (level->questions[k])
            kind = k;
    }
    questionKind = kind + 1;

    int bass = 0, triad = -1, interval = 0;
    bool found = false;
    // Chord type and bass are drawn together, and the pair is dropped when its highest note passes
    // the top of the range. With a range of 48 to 60, a major root triad reaches 7 semitones up,
    // so bass 53 is kept (53 + 7 = 60) and 54 is drawn again.
    for (int draw = 0; draw < MaxDraws && !found; ++draw) {
        if (questionKind == 1) {
            interval = TSNotRecLevel::twoNoteIntervals[randomIndex(TSNotRecLevel::IntervalCount)];
            bass = randomInRange(low, high);
            found = bass + intervalSemitones(interval) <= high;
        } else {
            triad = randomIndex(TSNotRecLevel::TriadCount);
            bass = randomInRange(low, high);
            found = level->triads[triad] && bass + intervalSemitones(TSNotRecLevel::triadIntervals[triad][1]) <= high;
        }
    }
    if (!found || low <= 0 || high < low)
        return QString::fromLatin1(noFit);

    // The bass goes in first and the other notes are built as intervals above its spelling, which
    // keeps index 0 the lowest note.
    chord.appendNoteByNumber(bass, 2, 0, randomBool());
    const TPitch bassPitch = chord.first().pitch();
    if (questionKind == 1) {
        chord.appendNote(pitchAtInterval(bassPitch, interval, TDirectionClass::dirUp), 2);
    } else {
        chord.appendNote(pitchAtInterval(bassPitch, TSNotRecLevel::triadIntervals[triad][0], TDirectionClass::dirUp), 2);
        chord.appendNote(pitchAtInterval(bassPitch, TSNotRecLevel::triadIntervals[triad][1], TDirectionClass::dirUp), 2);
    }
    chord.setChordMode(false, true, 2);

    // pick follows the level's flags, which start at the top note, while askedIndex starts at the
    // lowest: ThreeTop is 0 but asks for index 2.
    int pick = -1;
    if (questionKind == 1) {
        for (int draw = 0; draw < MaxDraws && pick < 0; ++draw) {
            const int p = randomIndex(2);
            if (level->twoNotes[p])
                pick = p;
        }
        if (pick == TSNotRecLevel::TwoTop) {
            askedIndex = 1;
            askedText = tr("The UPPER note");
            explanation = tr("You needed to sing the UPPER of the two notes.");
        } else if (pick == TSNotRecLevel::TwoBottom) {
            askedIndex = 0;
            askedText = tr("The LOWER note");
            explanation = tr("You needed to sing the LOWER of the two notes.");
        }
    } else {
        for (int draw = 0; draw < MaxDraws && pick < 0; ++draw) {
            const int p = randomIndex(4);
            if (level->threeNotes[p])
                pick = p;
        }
        switch (pick) {
        case TSNotRecLevel::ThreeTop:
            askedIndex = 2;
            askedText = tr("The TOP note");
            explanation = tr("You needed to sing the TOP note of the chord.");
            break;
        case TSNotRecLevel::ThreeMiddle:
            askedIndex = 1;
            askedText = tr("The MIDDLE note");
            explanation = tr("You needed to sing the MIDDLE note of the chord.");
            break;
        case TSNotRecLevel::ThreeBottom:
            askedIndex = 0;
            askedText = tr("The BOTTOM note");
            explanation = tr("You needed to sing the BOTTOM note of the chord.");
            break;
        // A first inversion such as E G C has its tonic on top, index 2; a second inversion such
        // as G C E has it in the middle, index 1. The remainder works because major and minor
        // triads list their inversions in the same order.
        case TSNotRecLevel::ThreeTonic:
            // Root positions 0 and 3, first inversions 1 and 4, second inversions 2 and 5.
            askedIndex = (triad % 3 == 0) ? 0 : (triad % 3 == 1 ? 2 : 1);
            askedText = tr("The TONIC note.");
            explanation = tr("You needed to sing the TONIC note of the chord.");
            break;
        default:
            break;
        }
    }
    if (pick < 0)
        return QString::fromLatin1(noFit);

    // The first note with an accidental decides: code 3 gives 1, a sharp, and code 1 gives -1, a
    // flat. A chord of naturals leaves it to chance.
    bool decided = false;
    for (const TMidiPlayNote &n : chord) {
        // Accidentals run 0 (double flat) to 4 (double sharp); 2 is natural.
        const int acc = noteNameAccidental(n.noteName) - 2;
        if (acc != 0) {
            sharpSpelling = acc > 0;
            decided = true;
            break;
        }
    }
    if (!decided)
        sharpSpelling = randomBool();

    askedNote = chord.at(askedIndex);
    chordAndAnswer = chord;
    chordAndAnswer.appendNoteByNumber(askedNote.noteNum, 2, 0, sharpSpelling);
    return QString();
}

QString TSNotRecDrill::isAnswerCorrect()
{
    const int s = sungNote.noteNum;
    const int a = askedNote.noteNum;
    QString text;
    // Adding 12 before the second remainder handles notes below the asked one: 55 against 60 gives
    // -5, then 7, no match, while 48 gives 0, an octave. Without the test for s above 0, an unsung
    // 0 would pass as an octave of 60.
    if (s == a) {
        respell(sungNote, askedNote);
    } else if (s > 0 && ((s - a) % 12 + 12) % 12 == 0) {
        respell(sungNote, askedNote);
        text = tr("You sang the correct note, but in the wrong octave!");
    } else if (chord.size() == 2 || chord.size() == 3) {
        static const char *const twoNames[2][2] = {{QT_TR_NOOP("You sang the lower note."), QT_TR_NOOP("You sang the lower note, in the wrong octave.")},
                                                   {QT_TR_NOOP("You sang the upper note."), QT_TR_NOOP("You sang the upper note, in the wrong octave.")}};
        static const char *const threeNames[3][2] = {
            {QT_TR_NOOP("You sang the bottom note."), QT_TR_NOOP("You sang the bottom note, in the wrong octave.")},
            {QT_TR_NOOP("You sang the middle note."), QT_TR_NOOP("You sang the middle note, in the wrong octave.")},
            {QT_TR_NOOP("You sang the top note."), QT_TR_NOOP("You sang the top note, in the wrong octave.")}};
        // The asked note is ruled out by now, so a match is another chord note. In an octave chord
        // of 48 and 60 with 60 asked, a sung 48 does not get here, as the wrong-octave branch
        // takes it.
        for (int i = 0; i < chord.size() && text.isEmpty(); ++i) {
            const int c = chord.at(i).noteNum;
            const bool exact = s == c;
            const bool octave = s > 0 && ((s - c) % 12 + 12) % 12 == 0;
            if (!exact && !octave)
                continue;
            const char *source = chord.size() == 2 ? twoNames[i][exact ? 0 : 1] : threeNames[i][exact ? 0 : 1];
            text = tr(source);
            respell(sungNote, chord.at(i));
        }
        if (text.isEmpty())
            text = tr("The note you sang was not in the chord.");
    } else {
        text = tr("Unexpected question note count.");
    }
    // A right answer must leave the text empty, because that is how success is reported.
    if (!text.isEmpty())
        text += QStringLiteral("  ") + explanation + QStringLiteral("  ") + tr("The note has been highlighted.");
    // Filled after the respelling, so the result page shows the sung note with the chord's
    // spelling.
    sungList.clear();
    if (s > 0)
        sungList.append(sungNote);
    return text;
}

TResultForm *TSNotRecDrill::createResultWidget(QWidget *parent)
{
    TMidiPlayNoteList block = chord;
    block.setNonZeroDurations(1);
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    TNotation *lower = page->lowerNotation();
    upper->clear();
    lower->clear();
    const int clef = block.bestClef(true, true, false, false);
    page->setNotationEvents(true, &block, clef, 0, 1);
    TMidiPlayNoteList sung = sungList;
    sung.setNonZeroDurations(1);
    page->setNotationEvents(false, &sung, clef, 0, 1);
    page->setNotationCaptions(tr("Question"), tr("Your answer"));
    upper->justified = njSingleMiddle;
    lower->justified = njSingleMiddle;
    // The marks go on events that setNotationEvents has created, and the layout is redone
    // afterwards.
    selectFirstEventNote(upper, askedIndex, QColor(QStringLiteral("green")));
    selectFirstEventNote(lower, 0, QColor(QStringLiteral("red")));
    upper->relayout();
    lower->relayout();
    page->setLowerNotationVisible(!answerCorrect);
    TMidiPlayNoteList questionPlay = chord;
    questionPlay.applyPlayStyle(2);
    page->setAnswerListCopies(&sungList, &questionPlay, nullptr);
    page->setQuestionPlayback(upper, -1);
    page->setUserAnswerPlayback(lower, -1);
    page->setReplaySingingVisible(true);
    return page;
}
