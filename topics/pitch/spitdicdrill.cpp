/*
 * Makes, marks and presents pitch dictation questions. generateQuestion turns the level's settings
 * into a melody, keeps its opening notes as whole bars with their scale degrees, and builds a
 * recording with the key context in front. A front end draws the question through setUpScore and
 * writeNotes, or takes ready scores and a recording from fillQuestion. isAnswerCorrect compares
 * the stored answer with the question bar by bar and fills wrongBars, which createResultWidget
 * uses to colour degree labels. The lists of notes, degrees and flags share one index, the bar
 * number.
 */
#include "topics/pitch/spitdicdrill.h"

#include "core/random.h"
#include "drills/drillassessor.h"
#include "notation/editor/notation.h"
#include "notation/compare.h"
#include "notation/notationdefs.h"
#include "notation/solfegenotenamer.h"
#include "notation/symbols/label.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/event.h"
#include "notation/symbols/part.h"
#include "notation/score.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "theory/melody.h"
#include "theory/rhythmgenerator.h"
#include "topics/pitch/keycontext.h"
#include "topics/pitch/spitdiclevel.h"

TSPitDicDrill::TSPitDicDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

// Null when there is no current level or it is of another type, which generateQuestion reports as
// an error.
TSPitDicLevel *TSPitDicDrill::pitDicLevel() const
{
    return qobject_cast<TSPitDicLevel *>(currentTopicLevel());
}

// Runs at the start of each generation and again when the melody fails, so notes, degrees and
// answers of an earlier question do not linger.
void TSPitDicDrill::resetQuestion()
{
    questionDegrees.clear();
    numPitches = 0;
    studentPlayback = false;
    // 4 lies outside the range 0 to 3 that setUpScore accepts, so until a melody supplies a clef
    // the staff is drawn in treble.
    clef = 4;
    key = TKey();
    questionNotes.clear();
    melodyNotes.clear();
    contextNotes.clear();
    questionRecording.clear();
    instructionText.clear();
    contextText.clear();
    displayFirstNote = false;
    timeSig = TTimeSigClass::ts44;
    questionType = PlaceOnStaff;
    answerDegrees.clear();
    answerPlayNotes.clear();
    wrongBars.clear();
    solfegeShown = false;
}

// Returns an empty string on success, otherwise a text saying why there is no question. The order
// matters: the melody is generated over the finished rhythm, and the recording and solfege key are
// derived from the notes taken out of the melody.
QString TSPitDicDrill::generateQuestion()
{
    TSPitDicLevel *level = pitDicLevel();
    TRhythmGenerator rhythm;
    TMel_Melody melody;
    resetQuestion();
    if (!level)
        return QStringLiteral("TSPitDicTopic.generateQuestion: No level.");
    QList<int> types;
    if (level->placeOnStaff)
        types << PlaceOnStaff;
    if (level->scaleDegree)
        types << ScaleDegree;
    // With both types enabled one is picked at random; with neither, the question falls back to
    // writing on the staff.
    questionType = types.isEmpty() ? PlaceOnStaff : types.at(randomIndex(types.size()));
    numPitches = level->numPitches;
    studentPlayback = level->melody.studentPlayback;
    displayFirstNote = level->melody.displayFirstNote;
    showKeySignature = level->melody.keySet.showKeySignature;
    startingContext = level->melody.startingPitch.value;

    level->setRhythmOptions(rhythm);
    if (!rhythm.generate())
        return QStringLiteral("TSPitDicTopic.generateQuestion: Unable to generate rhythm. ") + rhythm.log;
    level->setGeneratorOptions(melody);
    const QString error = melody.generateOverRhythm(rhythm);
    if (!error.isEmpty()) {
        resetQuestion();
        return tr("Sorry - unable to generate melody!") + QStringLiteral("\n\n") + error;
    }
    clef = melody.clef;
    key = melody.key;
    timeSig = melody.timeSig;
    // The 0 asks for the whole melody, while numPitches limits the question's notes, whose scale
    // degrees are collected in the same call.
    melody.playNotes(melodyNotes, 0);
    melody.playNotes(questionNotes, numPitches, &questionDegrees);
    // The generated rhythm is dropped for the question: each pitch becomes a whole note, so note i
    // fills bar i of 4/4. Marking, labels and the form's bar index all count on this.
    questionNotes.setDurations(1);

    // The context: tonic chord (0), tonic note (1) or perfect cadence (2).
    const int kind = startingContext == 1 ? 1 : startingContext == 2 ? 2 : 0;
    // Any startingContext other than 1 or 2 has become kind 0 by now, so a value of 3 would give
    // the tonic chord.
    contextNotes.addTonalityContext(contextKeyFor(key), kind, true, 1);
    questionRecording = contextNotes;
    questionRecording.appendList(questionNotes);

    QString devices;
    controllers.controllerText(devices, currentClass.data(), level->controllers, customLevelMode);
    // Taken before the scale degree branch below clears solfegeAllowed, so syllables can still be
    // shown in a question that does not accept solfege input.
    solfegeShown = controllers.solfegeAllowed;
    // The solfege range starts from the first note, so an empty question must not get here.
    if (!questionNotes.isEmpty())
        drillOptions.solfege.setKey(key.tonic(), questionNotes.first().pitch(), true, questionNotes.spanOctaves(), 0);
    contextText = tr("A tonic note, chord or perfect cadence will be played first.");
    if (questionType == ScaleDegree) {
        // Degrees are entered as numbers, so the instrument devices are switched off. A false
        // midiInAllowed also keeps the form from opening MIDI input.
        controllers.pianoAllowed = controllers.guitarAllowed = false;
        controllers.solfegeAllowed = controllers.midiInAllowed = false;
        controllers.anyAllowed = false;
        controllers.inputEnabled = false;
        instructionText = tr("Select the scale degrees for each of the pitches.");
    } else {
        controllers.inputEnabled = true;
        if (!devices.isEmpty() && controllers.disableOtherEntry) {
            instructionText = tr("Notate the pitches using the %1.").arg(devices);
            contextText += QStringLiteral("  ")
                + tr("If you make a mistake, reposition the current bar by clicking on the staff.");
        } else {
            instructionText = tr("Notate the pitches.");
        }
    }
    return QString();
}

QString TSPitDicDrill::questionInformation()
{
    return questionNotes.describePitches();
}

// Only letters are compared, so accidentals do not matter: in G major both F and F sharp give 7.
int TSPitDicDrill::degreeOfNote(TNoteName name) const
{
    const int letter = noteNameLetter(name);
    for (int degree = 1; degree <= 7; ++degree)
        if (noteNameLetter(key.naturalNoteOfDegree(degree)) == letter)
            return degree;
    return 0;
}

// Gives a whole-bar rest when the bar does not exist or the key has no note for the degree.
// Otherwise it starts in the question note's octave and shifts by one octave if the gap exceeds 6
// semitones. With octaves counted from C, a question note B and a degree note C start 11 semitones
// apart, so the C goes up an octave and ends 1 semitone above the B.
TMidiPlayNote TSPitDicDrill::degreeNote(int bar, int degree) const
{
    TMidiPlayNote note;
    note.set(TNoteNameClass::nnNone, 5, 1, true);
    if (bar < 0 || bar >= questionNotes.size())
        return note;
    const TMidiPlayNote &question = questionNotes.at(bar);
    const TNoteName name = key.naturalNoteOfDegree(degree);
    if (name == TNoteNameClass::nnNone)
        return note;
    note.set(name, question.octave, 1);
    // The octave of the bar's note, moved to lie within a tritone of it.
    if (note.noteNum - question.noteNum > 6)
        note.set(name, question.octave - 1, 1);
    else if (question.noteNum - note.noteNum > 6)
        note.set(name, question.octave + 1, 1);
    return note;
}

// Returns an empty string for a correct answer. It reads answerPlayNotes and, for degree
// questions, answerDegrees, so the form must have stored the answer first. With 5 notes, the first
// one given and one mistake, it records 4 expected, 1 incorrect and 3 correct.
QString TSPitDicDrill::isAnswerCorrect()
{
    int expected = 0;
    int wrong = 0;
    wrongBars.clear();
    for (int i = 0; i < questionNotes.size(); ++i) {
        if (i == 0 && displayFirstNote) {
            // The given note is not marked, but it still takes a slot so that wrongBars stays
            // aligned with the bars.
            wrongBars << false;
            continue;
        }
        ++expected;
        const TMidiPlayNote &q = questionNotes.at(i);
        // A bar beyond the end of the answer, or one holding a rest, counts as wrong.
        bool ok = i < answerPlayNotes.size() && answerPlayNotes.at(i).isSounding();
        if (ok) {
            const TMidiPlayNote &a = answerPlayNotes.at(i);
            // Without a key signature any spelling of the pitch counts.
            ok = showKeySignature ? a.noteName == q.noteName && a.octave == q.octave : a.noteNum == q.noteNum;
        }
        // A matching degree is enough by itself, since the student chose a number and not an
        // octave or a spelling.
        if (questionType == ScaleDegree && i < answerDegrees.size() && i < questionDegrees.size())
            ok = ok || answerDegrees.at(i) == questionDegrees.at(i);
        wrongBars << !ok;
        wrong += ok ? 0 : 1;
    }
    complexExpected = expected;
    complexIncorrect = wrong;
    complexCorrect = expected - wrong;
    return wrong > 0 ? incorrectText() : QString();
}

// Inserts the single part that writeNotes and labelBars later fetch as part 0, so it has to run
// before either of them.
void TSPitDicDrill::setUpScore(TNotationScore *notation) const
{
    notation->clear();
    notation->justified = njMulti;
    notation->timeSigDraw = true;
    TNotationPart *part = notation->insertPart(-1);
    part->setClef(clef >= 0 && clef <= 3 ? clef : NotationClef::Treble);
    // Left at its default when the signature is hidden, so the staff does not give the key away.
    TNotationKey k;
    if (showKeySignature) {
        k.count = key.accidentals();
        k.sharps = key.sharps();
    }
    part->setKeySignature(k);
    part->keySigDraw = showKeySignature;
}

void TSPitDicDrill::writeNotes(TNotationScore *notation, const TMidiPlayNoteList &notes) const
{
    TNotationPart *part = notation->partAt(0);
    if (!part)
        return;
    // Works on a copy because the durations are forced to whole notes, and the caller's list must
    // keep its own.
    TMidiPlayNoteList list = notes;
    list.setDurations(1);
    part->setPlayNotesInTime(list, TTimeSigClass::ts44, 0, part->stemDirections.dirs[0], true);
    notation->syncBarsAndMeasures();
    notation->relayout();
}

// Labels are matched to measures by index, so the notes must be written first. Pass null for wrong
// to leave every label in the normal colour.
void TSPitDicDrill::labelBars(TNotationScore *notation, const QList<int> &degrees, const QList<bool> *wrong) const
{
    TNotationPart *part = notation->partAt(0);
    if (!part)
        return;
    for (int i = 0; i < degrees.size(); ++i) {
        TNotationMeasure *measure = part->measureAt(i);
        // A degree of 0 means nothing was entered for the bar, so it gets no label.
        if (!measure || degrees.at(i) < 1)
            continue;
        TNotationMeasureLabel *label = measure->labelsBelow.append();
        label->text = QString::number(degrees.at(i));
        label->alignment = Qt::AlignHCenter | Qt::AlignTop;
        label->bold = true;
        if (wrong && i < wrong->size() && wrong->at(i))
            label->colour = notation->highlightColour;
    }
}

// Needs isAnswerCorrect to have run, because wrongBars colours the labels of the answer. The upper
// staff shows the question; the lower one is filled and made visible only for a wrong answer.
TResultForm *TSPitDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    setUpScore(upper);
    writeNotes(upper, questionNotes);
    const bool degrees = questionType == ScaleDegree;
    if (degrees)
        labelBars(upper, questionDegrees, nullptr);
    page->setQuestionPlayback(upper, 0);
    const bool wrong = !answerCorrect;
    TNotation *lower = page->lowerNotation();
    if (wrong) {
        setUpScore(lower);
        writeNotes(lower, answerPlayNotes);
        // Wrong notes are coloured in the answer.
        TNotationPart *answerPart = lower->partAt(0);
        TNotationPart *questionPart = upper->partAt(0);
        if (answerPart && questionPart) {
            TNotationCompare record;
            // Follows the rule in isAnswerCorrect: without a key signature notes are compared by
            // sound, so C sharp written for D flat is not marked.
            record.options = TNotationCompare::CompareNotes | (showKeySignature ? 0 : TNotationCompare::BySound);
            record.markColour = lower->highlightColour;
            answerPart->compare(*questionPart, 0, record);
            answerPart->keepCompareMarks(0, record.markColour);
        }
        if (degrees)
            labelBars(lower, answerDegrees, &wrongBars);
        page->setUserAnswerPlayback(lower, 0);
    }
    if (solfegeShown) {
        INotationNoteNamer *namer = ownedSolfegeNamer(page, QStringLiteral("pitdic"), drillOptions.solfege);
        setPartNoteNamers(*upper, namer);
        if (wrong)
            setPartNoteNamers(*lower, namer);
    }
    // writeNotes laid the staves out before labels and note names were added, so they are laid out
    // once more.
    upper->relayout();
    if (wrong)
        lower->relayout();
    page->setNotationCaptions(tr("Question"), wrong ? tr("Your answer") : QString());
    page->setLowerNotationVisible(wrong);
    page->setAnswerListCopies(wrong ? &answerPlayNotes : nullptr, &questionRecording, nullptr);
    page->relayout();
    return page;
}

// The same staff set-up serves both uses: the blank score to be filled in and the full score it is
// judged against. The caller shares ownership of the new score.
QSharedPointer<TNotationScore> TSPitDicDrill::questionScore(bool expected) const
{
    QSharedPointer<TNotationScore> score(new TNotationScore);
    setUpScore(score.data());
    // Replaces the multi-line justification that setUpScore chose for the result page.
    score->justified = njSingle;
    score->defaultClefType = clef >= 0 && clef <= 3 ? clef : NotationClef::Treble;
    score->defaultTimeSig = TTimeSigClass::ts44;
    score->tempo = 180;
    score->playUsesMeter = true;
    TNotationPart *part = score->partAt(0);
    if (expected) {
        writeNotes(score.data(), questionNotes);
        return score;
    }
    if (displayFirstNote && !questionNotes.isEmpty()) {
        TMidiPlayNoteList first;
        first.append(questionNotes.first());
        first.setDurations(1);
        part->setPlayNotesInTime(first, TTimeSigClass::ts44, 0, part->stemDirections.dirs[0], true);
        // Given, not entered.
        if (TNotationVoice *voice = part->measureAt(0) ? part->measureAt(0)->voiceAt(0) : nullptr)
            for (int e = 0; e < voice->count(); ++e)
                voice->event(e)->editable = false;
    }
    // Tops the part up to one measure per question note, counting the bar of a given first note if
    // there is one.
    while (part->count() < questionNotes.size())
        part->insertMeasure(-1)->timeSignature = TTimeSigClass::ts44;
    // In a scale degree question the staff is only for display, so neither the part nor the mouse
    // may change it.
    part->editable = questionType == PlaceOnStaff;
    score->syncBarsAndMeasures();
    score->setMouseMode(questionType == PlaceOnStaff ? nmmEditingNotes : nmmNothing, true);
    return score;
}

// The notes go in first and the context is then put in front of them, so it plays in the same
// order as questionRecording.
QSharedPointer<TSMF> TSPitDicDrill::recordingSMF() const
{
    auto smf = QSharedPointer<TSMF>::create();
    smf->setTimeSig(TTimeSigClass::ts44);
    smf->setNotes(questionNotes, 0);
    smf->prependNotes(contextNotes);
    return smf;
}

// The question gets the blank score, the assessor the solution. A null assessor is allowed and
// means only the question is wanted.
bool TSPitDicDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.text = instructionText + QStringLiteral("  ") + contextText;
    question.answers.clear();
    question.instructions = instructionText;
    question.instructions2 = contextText;
    question.submitEnabled = question.replayEnabled = true;
    question.playAnswerLabel = studentPlayback ? tr("Play my answer") : QString();
    question.notation = questionScore(false);
    question.tempo = 180;
    question.playSMF = recordingSMF();
    if (!assessor)
        return true;
    assessor->fillFromDrill(*this);
    assessor->questionType = questionType;
    assessor->notation = questionScore(true);
    assessor->values = QVector<int>(questionDegrees.begin(), questionDegrees.end());
    // The base fields above are set for any assessor; these extra ones only when the caller passed
    // the pitch dictation type.
    if (auto *own = dynamic_cast<TSPitDicAssessor *>(assessor)) {
        own->questionShowFirstNote = displayFirstNote;
        own->questionShowKeySig = showKeySignature;
        // Shared with the question record.
        own->questionSMF = question.playSMF;
        own->questionDegrees = questionDegrees;
    }
    return true;
}

// The base registers its own type first; the name given here lets Qt look the type up by string.
void TSPitDicAssessor::registerMetaType()
{
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TSPitDicAssessor>("TSPitDicAssessor");
}
