/*
 * Generates a melody, keeps it as notes, as notation and as a recording, and marks the notation
 * the student enters. generateQuestion must succeed first, as the scores, the assessor and the
 * marking read the fields it fills. The student's answer arrives in answerPart, is compared with
 * questionPart by isAnswerCorrect, and both parts then go to the result page. Front ends working
 * from a question record get the same material through fillQuestion.
 */
#include "topics/pitch/smeldicdrill.h"

#include "drills/drillassessor.h"
#include "notation/compare.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "sound/midi/melodysmf.h"
#include "topics/pitch/keycontext.h"
#include "topics/pitch/smeldiclevel.h"

TSMelDicDrill::TSMelDicDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSMelDicDrill::~TSMelDicDrill() = default;

// Null when no level is set or when it belongs to another topic, so callers test the result.
TSMelDicLevel *TSMelDicDrill::melDicLevel() const
{
    return qobject_cast<TSMelDicLevel *>(currentTopicLevel());
}

// Also run by the constructor, so both parts exist even before the first question.
// showKeySignature is not touched here; generateQuestion takes it from the level.
void TSMelDicDrill::resetQuestion()
{
    studentPlayback = false;
    numberOfBars = 0;
    clef = 4;
    keyAccidentals = 0;
    keySharps = true;
    questionNotes.clear();
    questionPart.reset(new TNotationPart);
    answerPart.reset(new TNotationPart);
    displayFirstNote = false;
    questionSMF.reset();
    tempo = 90;
    timeSig = TTimeSigClass::ts44;
}

// Returns an empty string on success and otherwise the message to show. The old question is
// cleared once a level is found, so a later failure does not bring it back.
QString TSMelDicDrill::generateQuestion()
{
    TSMelDicLevel *level = melDicLevel();
    if (!level)
        return tr("No melody dictation level is selected.");
    resetQuestion();
    studentPlayback = level->melody.studentPlayback;
    displayFirstNote = level->melody.displayFirstNote;
    showKeySignature = level->melody.keySet.showKeySignature;

    TMel_Melody generator;
    bool found = false;
    // Without a given first note the first melody drawn is accepted. With one, melodies that open
    // with a rest are thrown away, since there would be no pitch to show; a generator error ends
    // the search at once.
    for (int attempt = 0; attempt < MaxFirstNoteAttempts && !found; ++attempt) {
        generator.reset();
        level->setGeneratorOptions(generator);
        const QString error = generator.generate();
        if (!error.isEmpty())
            return error;
        generator.playNotes(questionNotes, 0);
        found = !displayFirstNote || (!questionNotes.isEmpty() && questionNotes.first().isSounding());
    }
    if (!found) {
        questionNotes.clear();
        return tr("TSMelDicDrill::generateQuestion: Unable to generate a melody that begins with a note.");
    }

    clef = generator.clef;
    timeSig = generator.timeSig;
    numberOfBars = generator.bars.count();
    melodyKey = generator.key;
    // With the signature hidden the count stays at 0 from the reset, while melodyKey still holds
    // the real key.
    if (showKeySignature) {
        keyAccidentals = generator.key.accidentals();
        keySharps = generator.key.sharps();
    }
    const bool compound = timeSigData().timeSigItem(generator.timeSig).compound;
    tempo = compound ? level->melody.compoundTempo : level->melody.simpleTempo;

    questionPart->setClef(clef);
    questionPart->setPlayNotesInTime(questionNotes, timeSig, 0, 0, true);
    TNotationKey key;
    key.count = keyAccidentals;
    key.sharps = keySharps;
    if (showKeySignature)
        questionPart->setKey(key, -1);

    // The order matters: beats are emphasised while the recording holds the melody without the
    // tonal context, which is then put in front of it.
    generator.writeToSmf(questionSMF, true, true, drillOptions.metronomeStart, drillOptions.metronomeBeat);
    questionSMF.emphasiseBeats(1, programSettings()->midi_emph_mel, timeSig, QStringLiteral("S"));
    TMidiPlayNoteList context;
    context.addTonalityContext(contextKeyFor(generator.key), level->melody.startingPitch.value, true, 2);
    questionSMF.prependNotes(context);
    questionSMF.setTempo(tempo);
    return QString();
}

QString TSMelDicDrill::questionInformation()
{
    return questionNotes.toPlayString();
}

// Returns an empty string for a correct answer and records the score either way. When no key
// signature is shown, the comparison also gets the BySound option.
QString TSMelDicDrill::isAnswerCorrect()
{
    TNotationCompare record;
    record.options = TNotationCompare::CompareNotes;
    if (!showKeySignature)
        record.options |= TNotationCompare::BySound;
    // A given first note is not judged.
    if (displayFirstNote && answerPart->count() > 0)
        if (TNotationVoice *voice = answerPart->measureAt(0)->voiceAt(0))
            if (voice->count() > 0)
                voice->event(0)->editable = false;
    const bool same = answerPart->compare(*questionPart, 0, record);
    // Every question note counts, less a given first one; a note the answer
    // lacks counts as wrong.
    int expected = 0;
    // With 8 sounding notes and the first one given, 7 are expected; 2 wrong and 1 missing then
    // score 3 wrong and 4 right. Rests are not counted. The bound below keeps the right count from
    // going negative when an answer has more wrong events than expected notes.
    for (const TMidiPlayNote &n : questionNotes)
        expected += n.isSounding() ? 1 : 0;
    if (displayFirstNote && expected > 0)
        --expected;
    const int wrong = qBound(0, record.wrongEvents + record.missingEvents, expected);
    setComplexScore(expected, wrong, expected - wrong);
    return same ? QString() : incorrectText();
}

TResultForm *TSMelDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showSingleNotationPage(timeSig, QStringLiteral("S"), QStringLiteral("S"));
    TNotation *score = page->singleNotation();
    page->addSingleNotationPart(tr("Question"), questionPart.get());
    answerPart->keepCompareMarks(0, TNotationCompare().markColour);
    page->addSingleNotationPart(tr("Your answer"), answerPart.get());
    page->setShowMessageForCorrectVisible(true);
    TMidiPlayNoteList answerNotes;
    answerPart->getPlayNotes(answerNotes, 0);
    page->setAnswerListCopies(&answerNotes, nullptr, nullptr);
    page->setPlaybackMidiFiles(nullptr, &questionSMF, nullptr, false);
    // The indexes follow the order in which the parts were added above: 0 is the question, 1 the
    // student's answer.
    page->setUserAnswerPlayback(score, 1);
    page->setQuestionPlayback(score, 0);
    page->relayout();
    return page;
}

// Rests after the given first note up to the bar line, as an empty bar of the
// time signature would have them: note entry places notes on rests, so a bar
// holding only the given note could take nothing.
void TSMelDicDrill::fillBarAfterGivenNote(TNotationMeasure &measure, TNotationVoice &voice)
{
    // Ticks are assigned before measuring, and again at the end so that the added rests get their
    // offsets too.
    voice.assignTicks();
    const int given = voice.length();
    const int barTicks = measure.barLength();
    // Nothing to do for an empty voice, or when the given note already reaches the bar line.
    if (given <= 0 || given >= barTicks)
        return;
    const int code = measure.effectiveTimeSig();
    const int unit = timeSigBeatType(code) > 0 ? timeSigBeatType(code) : 4;
    TNotationVoice empty;
    empty.fillBarWithRests(timeSigBeatCount(code), measure.beatGroupingText(), unit);
    // Up to the next beat group of the empty bar with short rests, then its rests.
    int groupStart = barTicks;
    int firstGroup = empty.count();
    for (int i = 0; i < empty.count(); ++i)
        if (empty.event(i)->offset >= given) {
            groupStart = empty.event(i)->offset;
            firstGroup = i;
            break;
        }
    TNotationEditRequest fill;
    fill.beatValue = unit;
    fill.index = voice.count();
    int tick = given;
    voice.fillWithRests(fill, groupStart, tick, false, 0);
    // Cloned because the empty bar is a local object that goes away on return.
    for (int i = firstGroup; i < empty.count(); ++i)
        voice.append(empty.event(i)->clone(true));
    voice.assignTicks();
}

// Builds a new part on each call and passes ownership to the caller.
TNotationPart *TSMelDicDrill::answerTemplate() const
{
    auto *part = new TNotationPart;
    part->setClef(clef);
    part->editable = true;
    if (displayFirstNote && !questionNotes.isEmpty()) {
        TMidiPlayNoteList first;
        first.append(questionNotes.first());
        part->setPlayNotesInTime(first, timeSig, 0, 0, true);
        if (TNotationVoice *voice = part->measureAt(0) ? part->measureAt(0)->voiceAt(0) : nullptr) {
            // Locking comes before the bar is filled, so it does not reach the rests added
            // afterwards, which must stay open to note entry.
            for (int e = 0; e < voice->count(); ++e)
                voice->event(e)->editable = false;
            fillBarAfterGivenNote(*part->measureAt(0), *voice);
        }
    }
    // Pads to the length of the melody: if the given note takes up one bar of four, three more are
    // added.
    while (part->count() < numberOfBars)
        part->insertMeasure(-1)->timeSignature = timeSig;
    if (showKeySignature) {
        TNotationKey key;
        key.count = keyAccidentals;
        key.sharps = keySharps;
        part->setKey(key, -1);
    }
    return part;
}

// The melody is cloned, so the score never shares questionPart with the drill. Only the answer
// template is switched to note entry.
QSharedPointer<TNotationScore> TSMelDicDrill::questionScore(bool expected) const
{
    QSharedPointer<TNotationScore> score(new TNotationScore);
    score->justified = njSingle;
    score->defaultClefType = clef;
    score->defaultTimeSig = timeSig;
    if (showKeySignature) {
        TNotationKey key;
        key.count = keyAccidentals;
        key.sharps = keySharps;
        score->setKeySignature(key);
    }
    score->appendPart(expected ? questionPart->clone(true) : answerTemplate());
    score->syncBarsAndMeasures();
    if (!expected)
        score->setMouseMode(nmmEditingNotes, true);
    // Played at the question's tempo, in its meter.
    score->tempo = tempo;
    score->playUsesMeter = true;
    return score;
}

// The question record carries the answer template, and the solution goes only to the assessor,
// which may be null.
bool TSMelDicDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.text = tr("Notate the played melody.");
    question.answers.clear();
    question.instructions = question.text;
    question.instructions2 = tr("A tonic note, chord or perfect cadence will be played before the melody.");
    question.submitEnabled = question.replayEnabled = true;
    question.notation = questionScore(false);
    question.tempo = tempo;
    question.timeSigCompound = timeSigData().timeSigItem(timeSig).compound;
    // A copy on the heap, so the record keeps its recording when the drill moves on to another
    // question.
    question.playSMF = QSharedPointer<TSMF>::create(questionSMF);
    if (!assessor)
        return true;
    assessor->fillFromDrill(*this);
    assessor->notation = questionScore(true);
    assessor->tempo = tempo;
    assessor->timeSigCompound = question.timeSigCompound;
    // An assessor of another type keeps just the base fields filled above.
    if (auto *own = dynamic_cast<TSMelDicAssessor *>(assessor)) {
        own->questionShowFirstNote = displayFirstNote;
        own->questionShowKeySig = showKeySignature;
        // Shared with the question record.
        own->questionSMF = question.playSMF;
    }
    return true;
}

void TSMelDicAssessor::registerMetaType()
{
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TSMelDicAssessor>("TSMelDicAssessor");
}
