/*
 * Runs chord recognition: it draws a chord and its answer choices, grades a chosen name or entered
 * notes, and prepares the result page and the assessor's data. generateQuestion fixes chord,
 * voicing, direction and pitch in turn and derives playedList for sound and blockList for display
 * from notes. isAnswerCorrect fills enteredNotes and its two derived lists whichever way the user
 * answered, so createResultWidget can treat both ways alike. chosenIndex decides between them: a
 * negative value means the answer was entered as notes.
 */
#include "topics/chords/schorecdrill.h"

#include "core/random.h"
#include "drills/registeredtopic.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/solfegenotenamer.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "sound/midi/smf.h"
#include "theory/chord.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/scadeg.h"
#include "theory/timesig.h"
#include "topics/chords/schoreclevel.h"

TSChoRecDrill::TSChoRecDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSChoRecLevel *TSChoRecDrill::choRecLevel() const
{
    return qobject_cast<TSChoRecLevel *>(currentTopicLevel());
}

bool TSChoRecDrill::isJazz() const
{
    // TDrill's constructor has run before resetQuestion first asks this, and a drill without a
    // topic counts as not jazz.
    return topic && topic->topicNum == TSChoRecLevel::JazzTopic;
}

void TSChoRecDrill::resetQuestion()
{
    chord = nullptr;
    context = nullptr;
    directionUp = false;
    key = TKey();
    playStyle = 0;
    questionText.clear();
    keyed = false;
    startPitch = TPitch();
    tonic = TPitch();
    voiced = false;
    // Chosen here because the choice names, feedback and captions all use this style, and the
    // topic decides it.
    namingStyle = isJazz() ? 3 : 2;
    answerChords.clear();
    // -1 marks no choice, both here and in chosenIndex below; 0 would be the first chord in the
    // list.
    correctIndex = -1;
    noteCount = 0;
    notes.clear();
    playedList.clear();
    blockList.clear();
    chosenIndex = -1;
    enteredCount = 0;
    enteredNotes.clear();
    answerPlayedList.clear();
    answerBlockList.clear();
    answerTonic = TNoteNameClass::nnNone;
    chosenChord = nullptr;
    contentOctaves = 0;
    solfegeShown = false;
}

QString TSChoRecDrill::choiceName(int index) const
{
    // An index outside the list, such as the -1 of no choice, gives an empty name.
    return index >= 0 && index < answerChords.count() ? answerChords.at(index)->displayName(namingStyle) : QString();
}

TMidiPlayNoteList TSChoRecDrill::asBlock(const TMidiPlayNoteList &list)
{
    // Works on a copy, so the caller's list keeps its durations.
    TMidiPlayNoteList block = list;
    // A note of duration 0 does not advance time, so the notes start together and the last one
    // carries the length. Three notes get the durations 0, 0, 1. An empty list stays empty.
    for (TMidiPlayNote &n : block)
        n.duration = 0;
    if (!block.isEmpty())
        block.last().duration = 1;
    return block;
}

TNoteName TSChoRecDrill::fitToStart(TMidiPlayNoteList &list) const
{
    // Changes the list in place and returns a note name that the callers use as the tonic.
    return list.transposeFirstNoteTo(startPitch);
}

QString TSChoRecDrill::generateQuestion()
{
    TSChoRecLevel *level = choRecLevel();
    resetQuestion();
    const QString noChord = tr("TSChoRecDrill::generateQuestion: Unable to choose a chord.");
    if (!level)
        return noChord;

    // Style and direction are drawn before the chord because playNotes needs the direction to
    // order the notes.
    playStyle = level->playStyle();
    directionUp = level->questionDirectionUp();
    // Voicings belong to the jazz topic. This is a first wish that may still be dropped twice
    // below, so later code has to read voiced and not the level's useVoiced.
    voiced = isJazz() && level->useVoiced;

    // Fills answerChords and returns the position of the right answer in it. A negative result has
    // to be caught before it is used as an index.
    correctIndex = level->chords.randomChords(answerChords, 16, voiced);
    if (correctIndex < 0)
        return noChord;
    chord = answerChords.at(correctIndex);
    // The drawn chord may lack voicings even though the level asks for them; the question then
    // uses its plain notes.
    if (voiced && !chord->hasVoicings())
        voiced = false;

    if (level->startKeys) {
        context = chord->randomSelectedContext();
    } else {
        // Without keys the first available context is enough, since no key has to match it.
        for (const TChordContextLink &link : chord->availableContexts)
            if (link.context) {
                context = link.context;
                break;
            }
    }
    if (!context)
        return tr("TSChoRecDrill::generateQuestion: Unable to choose a chord context for %1.")
            .arg(chord->displayName(2));

    notes = chord->playNotes(voiced, true, directionUp);
    // A voicing without sounding notes falls back to the chord's own notes.
    if (notes.indexOfFirstSounding() < 0 && voiced) {
        voiced = false;
        notes = chord->playNotes(false, true, directionUp);
    }
    // Beyond this point a sounding note exists, which the notes.at(notes.indexOfFirstSounding())
    // calls below depend on.
    if (notes.indexOfFirstSounding() < 0)
        return noChord;

    // If this is still empty after controllerText, the question keeps its plain wording.
    QString devices;
    controllers.controllerText(devices, currentClass.data(), level->controllers, customLevelMode);
    controllers.inputEnabled = true;
    // Remembered with the question, so the result page shows syllables by the same setting.
    solfegeShown = controllers.solfegeAllowed;

    // Has to come first, because it prepares the contentSpan that the next line reads.
    level->setRangeContent();
    // Rounds semitones up to whole octaves: a span of 12 gives 23 / 12 = 1, a span of 14 gives 25
    // / 12 = 2.
    contentOctaves = (level->startNoteRange.contentSpan + 11) / 12;

    if (level->startKeys) {
        const TKey chosen = randomKey(level->keys, context->tonality);
        // An empty key list or a key of the other tonality cannot carry this context, so no
        // question is made.
        if (chosen.keyTonality != context->tonality || level->keys.isEmpty())
            return tr("TSChoRecDrill.generateQuestion: Unable to choose a key");
        key = chosen;
        notes.transposeToKeyDegree(key, context->degree.scaleDegree);
        const TStartNoteRange &range = level->startNoteRange;
        notes.moveIntoRangeOf(range.rangeBottom(), range.rangeTop());
        // Read after the transposition and the move into range, so it is the pitch that is really
        // heard first.
        startPitch = notes.at(notes.indexOfFirstSounding()).pitch();
        tonic = TPitch(key.tonic(), startPitch.octave);
        // The tonic takes the octave of the starting note and drops by one if its name ranks above
        // that note's, so that it does not end up above the start.
        if (tonic.noteName > startPitch.noteName)
            tonic.octave -= 1;
        keyed = true;
        drillOptions.solfege.setKeyFromScaleDegree(key, startPitch, directionUp, notes.spanOctaves(),
                                                   contentOctaves, context->degree);
    } else {
        startPitch = level->startNoteRange.startingNote(notes.span(), directionUp, randomBool());
        // If the range yields no starting note, the chord stays at its own first sounding pitch
        // instead of failing.
        if (startPitch.noteName == TNoteNameClass::nnNone)
            startPitch = notes.at(notes.indexOfFirstSounding()).pitch();
        const TNoteName c = fitToStart(notes);
        tonic = TPitch(c, startPitch.octave);
        if (tonic.noteName > startPitch.noteName)
            tonic.octave -= 1;
        keyed = false;
        drillOptions.solfege.setKey(c, startPitch, directionUp, notes.spanOctaves(), contentOctaves);
    }

    noteCount = notes.size();
    // Both lists are derived from notes once its pitches are final; a later change to notes would
    // not reach them.
    blockList = asBlock(notes);
    playedList = notes.withPlayStyle(playStyle);

    questionText = tr("Identify the chord.");
    // Asks the user to play the chord just when a device is named and other ways of entry are
    // disabled.
    if (!devices.isEmpty() && controllers.disableOtherEntry)
        questionText = tr("Identify the chord and play it including the starting note on the %1.").arg(devices);
    questionCaption = tr("Identify the chord");
    return QString();
}

QString TSChoRecDrill::questionInformation()
{
    return notes.toPlayString();
}

QString TSChoRecDrill::isAnswerCorrect()
{
    // The question's tonic is the starting value; a wrong choice from the list replaces it further
    // down.
    answerTonic = tonic.noteName;
    chosenChord = nullptr;
    QString feedback;
    const QString chordName = chord ? chord->displayName(namingStyle) : QString();
    if (chosenIndex < 0) {
        // Rests are left out on both sides, so that they neither match nor count as mistakes.
        TMidiPlayNoteList expected, entered;
        for (const TMidiPlayNote &n : notes)
            if (n.isSounding())
                expected.append(n);
        for (const TMidiPlayNote &n : enteredNotes)
            if (n.isSounding())
                entered.append(n);
        TMidiPlayComparePitch compare;
        compare.reset();
        const bool correct = expected.compareChordPitches(entered, compare);
        if (!correct) {
            feedback = tr("The chord was %1.").arg(chordName);
            // An octave slip is still wrong, but the message says so in addition to naming the
            // chord.
            if (compare.isOctaveError())
                feedback += QStringLiteral("  ") + compare.octaveMessage();
        }
        complexExpected = compare.compared;
        complexCorrect = compare.correct;
        // Missed and surplus notes both count. With 4 compared, 3 correct and 1 extra the result
        // is 1 + 4 - 3 = 2.
        complexIncorrect = compare.extra + compare.compared - compare.correct;
    } else {
        // An index past the end is limited to the last choice: with 5 chords, 7 becomes 4.
        chosenChord = answerChords.at(qMin(chosenIndex, answerChords.count() - 1));
        if (chosenIndex == correctIndex) {
            // A right choice is shown and played with the very notes of the question.
            enteredNotes = notes;
        } else {
            feedback = tr("The chord was %1.  You chose %2.").arg(chordName, chosenChord->displayName(namingStyle));
            // The chosen chord is played in the question's direction, and voiced just if it has
            // voicings of its own, so the two can be compared by ear.
            enteredNotes = chosenChord->playNotes(voiced && chosenChord->hasVoicings(), true, directionUp);
            // Puts the wrong chord on the question's starting note, so both begin on the same
            // pitch.
            answerTonic = fitToStart(enteredNotes);
            // The chord's default major context names the degree its root
            // stands on: the tonic lies that interval below.
            const TScaDeg degree = chosenChord->defaultContextDegree(TTonalityClass::tonMajor);
            // Degree 1 needs no step, since the root is then the tonic already.
            if (degree.scaleDegree > 1 && degree.isValidDegree()) {
                const int interval = TKey::defaultKey().intervalAboveTonic(degree);
                // For a chord on degree 5 with root G, the fifth below leads to C. The octave 5
                // has no effect on the result, because only the note name is kept.
                if (interval != TIntervalNameClass::intNone)
                    answerTonic = pitchAtInterval(TPitch(answerTonic, 5), interval, TDirectionClass::dirDown).noteName;
            }
        }
    }
    // Done after both branches, so typed and chosen answers reach the result page in the same
    // form.
    answerBlockList = asBlock(enteredNotes);
    answerPlayedList = enteredNotes.withPlayStyle(playStyle);
    return feedback;
}

namespace {

// The sounding notes from MIDI 60 up (upper) or below it, as one block chord.
TMidiPlayNoteList staffBlock(const TMidiPlayNoteList &list, bool upper)
{
    TMidiPlayNoteList part;
    for (const TMidiPlayNote &n : list)
        if (n.isSounding() && (n.noteNum >= 60) == upper)
            part.append(n);
    return TSChoRecDrill::asBlock(part);
}

// Two parts, treble above bass, with the notes on either side of middle C.
void fillGrandStaff(TNotationScore &score, const TMidiPlayNoteList &notes)
{
    score.clear();
    // Removes the existing parts until none is left, so the score ends up with exactly the two
    // added below.
    while (score.partCount() > 0)
        score.deletePart(0);
    TNotationPart *treble = score.insertPart(-1);
    treble->setClef(NotationClef::Treble);
    treble->hasBrace = true;
    TNotationPart *bass = score.insertPart(-1);
    bass->setClef(NotationClef::Bass);
    // The two calls split the list at 60 without overlap: middle C itself goes to the treble
    // staff, 59 to the bass.
    treble->setPlayNotesInTime(staffBlock(notes, true), TTimeSigClass::tsNone, 0, 0, true);
    bass->setPlayNotesInTime(staffBlock(notes, false), TTimeSigClass::tsNone, 0, 0, true);
    score.syncBarsAndMeasures();
}

// Playback of a chord review: a block chord or a lone arpeggio plays as
// arpeggio then block chord, so the notes can be heard one by one.
int reviewPlayStyle(int style)
{
    return style == 0 || style == 1 ? 2 : style;
}

} // namespace

// True when a voiced question has sounding notes on both sides of middle C. Notes 48 and 64 need
// two staves; 60, 64 and 67 fit on one.
bool TSChoRecDrill::needsGrandStaff() const
{
    if (!voiced)
        return false;
    bool high = false, low = false;
    for (const TMidiPlayNote &n : notes) {
        if (!n.isSounding())
            continue;
        if (n.noteNum >= 60)
            high = true;
        else
            low = true;
    }
    return high && low;
}

TResultForm *TSChoRecDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    page->setSmallCaptions(false);
    TNotation *upper = page->upperNotation();
    TNotation *lower = page->lowerNotation();
    // The question's notes decide the layout for the answer as well, so the two notations have the
    // same form.
    if (needsGrandStaff()) {
        fillGrandStaff(*upper, notes);
        fillGrandStaff(*lower, enteredNotes);
        // A wrong answer leaves both grand staves visible, so captions and notation are made
        // smaller.
        if (!answerCorrect) {
            page->setSmallCaptions(true);
            upper->zoomOut();
            lower->zoomOut();
        }
    } else {
        page->setNotationPitches(&blockList, &answerBlockList, 0, 1, NotationClef::None, TTimeSigClass::ts44);
    }
    if (solfegeShown) {
        // Copies of the drill's syllables; the answer's are keyed on its tonic.
        TSolfegeNoteNamer *asked = ownedSolfegeNamer(page, QStringLiteral("asked"), drillOptions.solfege);
        TSolfegeNoteNamer *answered = ownedSolfegeNamer(page, QStringLiteral("answered"), drillOptions.solfege);
        // Changes the key in the answer's copy alone; the drill's own options and the asked copy
        // keep the question's tonic.
        answered->options.setKey(answerTonic, startPitch, directionUp, notes.spanOctaves(), contentOctaves);
        if (needsGrandStaff()) {
            for (TNotation *view : {upper, lower}) {
                if (view->partCount() == 2) {
                    view->part(0)->noteNamer = asked;
                    view->part(1)->noteNamer = answered;
                }
            }
        } else {
            setPartNoteNamers(*upper, asked);
            setPartNoteNamers(*lower, answered);
        }
    }
    // Follows the changes to notes, zoom and note namers, so that the layout takes them into
    // account.
    upper->relayout();
    lower->relayout();

    const QString chordName = chord ? chord->displayName(namingStyle) : QString();
    if (answerCorrect) {
        page->setLowerNotationVisible(false);
        page->setNotationCaptions(tr("Correct Answer - %1").arg(chordName), QString());
    } else {
        // Stays empty when notes were entered, because no chord name was chosen then.
        const QString chosen = chosenChord ? tr(" - %1").arg(chosenChord->displayName(namingStyle)) : QString();
        // Without a chosen name the caption is just "Your Answer".
        page->setNotationCaptions(tr("Correct Answer - %1").arg(chordName),
                                  tr("Your Answer %1").arg(chosen).simplified());
    }

    const int style = reviewPlayStyle(playStyle);
    // Both lists use the same review style, so the user hears the two chords played alike.
    TMidiPlayNoteList userPlay = enteredNotes.withPlayStyle(style);
    TMidiPlayNoteList questionPlay = notes.withPlayStyle(style);
    page->setAnswerListCopies(&userPlay, &questionPlay, nullptr);
    return page;
}

// Describes the current question for an outside runner and, if an assessor is given, stores what
// is needed to grade it. It reads the results of generateQuestion, which therefore has to succeed
// first.
bool TSChoRecDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    // Names are listed in the order of answerChords, which makes correctIndex valid for this list
    // too.
    QStringList names;
    for (int i = 0; i < answerChords.count(); ++i)
        names << choiceName(i);
    question.text = questionText;
    question.answers = names;
    question.instructions = questionText;
    question.submitEnabled = true;
    question.replayEnabled = true;
    question.playSMF.reset(new TSMF);
    question.playSMF->setTempo(90);
    question.playSMF->setTimeSig(TTimeSigClass::ts44);
    question.playSMF->setNotes(playedList, 0);
    question.choices = TDrillChoices();
    question.choices.list = names;
    // The assessor is optional; without one the question alone is complete.
    if (!assessor)
        return true;
    assessor->fillFromDrill(*this);
    assessor->choices = names;
    assessor->choice = correctIndex;
    // An assessor of another type keeps just the general data set above.
    if (TSChoRecAssessor *choRec = dynamic_cast<TSChoRecAssessor *>(assessor)) {
        choRec->questionDirectionUp = directionUp;
        choRec->questionPlayStyle = playStyle;
        choRec->questionUseVoiced = voiced;
        choRec->correctPlay = playedList.toPlayString();
        choRec->correctShow = blockList.toPlayString();
        choRec->correctEnter = notes.toPlayString();
        choRec->answerEnterStrings.clear();
        // Adds one string per choice in the order of names, so the same index finds both the name
        // and the notes.
        for (const TChord *answer : answerChords) {
            TMidiPlayNoteList list = answer->playNotes(voiced && answer->hasVoicings(), true, directionUp);
            // A chord without sounding notes is not transposed, but its string is still added,
            // because a gap would shift the later entries against their names.
            if (list.indexOfFirstSounding() >= 0)
                fitToStart(list);
            choRec->answerEnterStrings << list.toPlayString();
        }
    }
    return true;
}

void TSChoRecAssessor::registerMetaType()
{
    TDrillAssessor::registerMetaType();
    // Registering the type under its name lets Qt create it at run time and carry it through
    // queued signals.
    qRegisterMetaType<TSChoRecAssessor>("TSChoRecAssessor");
}
