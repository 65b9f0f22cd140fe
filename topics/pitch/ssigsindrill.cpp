/*
 * Makes a melody from the level, writes it as notation and as two recordings, and marks what the
 * student sang against it. generateQuestion fills the question fields, the form appends to
 * sungNotes while the student sings, isAnswerCorrect turns those notes into answerPart and scores
 * them, and createResultWidget shows the parts. Marking reads the clef, melodyNotes and
 * questionPart left by generateQuestion, and the result page relies on the answerPart that marking
 * built. An empty string from generateQuestion or isAnswerCorrect means success; other text is an
 * error or feedback.
 */
#include "topics/pitch/ssigsindrill.h"


#include "notation/compare.h"
#include "notation/editor/notation.h"
#include "notation/solfegenotenamer.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/melody.h"
#include "theory/rhythmgenerator.h"
#include "theory/scadeg.h"
#include "topics/pitch/keycontext.h"
#include "topics/pitch/ssigsinlevel.h"

TSSigSinDrill::TSSigSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSSigSinDrill::~TSSigSinDrill() = default;

TSSigSinLevel *TSSigSinDrill::sigSinLevel() const
{
    // Null when there is no current level or it is of another type, so callers must test the
    // result.
    return qobject_cast<TSSigSinLevel *>(currentTopicLevel());
}

int TSSigSinDrill::barsForPitches(int pitches)
{
    // A 4/4 bar holds two half notes, so 2, 4 and 8 bars give room for 4, 8 and 16 notes. Five
    // pitches take 4 bars, with three places to spare; more than 16 would not fit, which is why
    // the level's check stops there.
    return pitches <= 4 ? 2 : (pitches <= 8 ? 4 : 8);
}

void TSSigSinDrill::resetQuestion()
{
    numberOfNotes = 0;
    clef = 4;
    giveFeedback = false;
    differentOctaveOk = false;
    key = TKey();
    melodyNotes.clear();
    questionPart.reset(new TNotationPart);
    playFirstNote = false;
    showSolfege = false;
    fullSMF.reset();
    timeSig = TTimeSigClass::ts44;
    contextSMF.reset();
    sungNotes.clear();
    answerPart.reset(new TNotationPart);
}

QString TSSigSinDrill::generateQuestion()
{
    TSSigSinLevel *level = sigSinLevel();
    if (!level)
        return tr("No sight-singing level is selected.");
    // The reset has to come before the level's settings are copied, because it puts the same
    // fields back to their defaults.
    resetQuestion();
    giveFeedback = level->giveFeedback;
    differentOctaveOk = level->differentOctaveOk;
    playFirstNote = level->melody.playFirstNote;
    showSolfege = level->controllers.solfegeAllowed;
    // resetQuestion does not touch informationText, so each of these four cases must set or clear
    // it; otherwise the hint of the previous question would stay.
    if (playFirstNote && differentOctaveOk)
        informationText = tr("The first note will be played after the tonic and you may sing the notes in a "
                             "different octave.");
    else if (playFirstNote)
        informationText = tr("The first note will be played after the tonic.");
    else if (differentOctaveOk)
        informationText = tr("You may sing the notes in a different octave.");
    else
        informationText.clear();

    TRhythmGenerator rhythm;
    rhythm.timeSig = TTimeSigClass::ts44;
    rhythm.grouping = QStringLiteral("S");
    rhythm.syncopation = false;
    rhythm.anacrusis = false;
    rhythm.allowedDurations = {TDuration(2)};
    rhythm.numBars = barsForPitches(level->numPitches);
    if (!rhythm.generate())
        return QStringLiteral("TSSigSinTopic.generateQuestion: Unable to generate rhythm. ") + rhythm.log;

    TMel_Melody generator;
    level->melody.setGeneratorOptions(generator);
    if (generator.clef == TLevelClefs::Voice) {
        // the student record's voice; without a student, treble
        const int voice = user ? user->voiceType() : 3;
        // The voice clef is only a placeholder in the level. It is settled here, before
        // generation, so that the generator and both notation parts work with a real clef.
        generator.clef = (voice == 2 || voice == 3) ? TLevelClefs::Treble : TLevelClefs::Bass;
    }
    const QString error = generator.generateOverRhythm(rhythm);
    if (!error.isEmpty())
        return tr("Sorry - unable to generate melody!") + QStringLiteral("\n\n") + error;

    // These fields are filled only after generation has succeeded. After a failure numberOfNotes
    // is still 0, which the form reads as having no question.
    numberOfNotes = level->numPitches;
    clef = generator.clef;
    key = generator.key;
    timeSig = generator.timeSig;
    generator.playNotes(melodyNotes, numberOfNotes);
    // The rhythm was generated in half notes, but each note is shown as a whole note. In 4/4 that
    // gives one note to a bar, and the form relies on it when it marks the current bar by note
    // index.
    melodyNotes.setNonZeroDurations(1);
    // Syllables follow the melody's key, from its first note.
    if (!melodyNotes.isEmpty())
        drillOptions.solfege.setKeyFromScaleDegree(key, melodyNotes.first().pitch(), true,
                                                   melodyNotes.spanOctaves(), 0, TScaDeg(1));

    questionPart->setClef(clef);
    questionPart->setPlayNotesInTime(melodyNotes, 35, 0, 0, true);
    TNotationKey notationKey;
    notationKey.count = key.accidentals();
    notationKey.sharps = key.sharps();
    questionPart->setKey(notationKey, -1);
    answerPart->setClef(clef);
    answerPart->setKey(notationKey, -1);

    fullSMF.setTimeSig(timeSig);
    fullSMF.setNotes(melodyNotes, 0);
    TMidiPlayNoteList context;
    if (playFirstNote && !melodyNotes.isEmpty())
        context.append(melodyNotes.first());
    // contextSMF carries at most the first melody note, while fullSMF carries the whole melody.
    // The same tonality context is then put in front of both, so the list is emptied and reused
    // for it.
    contextSMF.setTimeSig(timeSig);
    contextSMF.setNotes(context, 0);
    context.clear();
    context.addTonalityContext(contextKeyFor(key), level->melody.startingPitch.value, true, 2);
    fullSMF.prependNotes(context);
    contextSMF.prependNotes(context);
    return QString();
}

QString TSSigSinDrill::questionInformation()
{
    return melodyNotes.toPlayString();
}

QString TSSigSinDrill::isAnswerCorrect()
{
    // Rebuilt from sungNotes at each marking, so a second try does not add to the notes of the
    // first.
    answerPart.reset(new TNotationPart);
    answerPart->setClef(clef);
    answerPart->setPlayNotesInTime(sungNotes, 35, 0, 0, true);
    // In the melody's key, as the question is written.
    answerPart->setKey(questionPart->keySignature(), -1);
    TNotationCompare record;
    record.options = TNotationCompare::CompareNotes | TNotationCompare::BySound;
    if (differentOctaveOk)
        record.options |= TNotationCompare::IgnoreOctave;
    // The count test keeps an empty answer from passing as a match.
    const bool same = answerPart->count() > 0 && answerPart->compare(*questionPart, 0, record);
    int expected = 0;
    for (const TMidiPlayNote &n : melodyNotes)
        expected += n.isSounding() ? 1 : 0;
    // A note sung wrong or not sung at all counts against.
    int right = 0;
    // The loop stops at the shorter list, and notes that were not reached stay out of right. With
    // 5 expected, 4 sung and 3 of them correct, the score below is 5 notes, 2 wrong and 3 right.
    for (int i = 0; i < qMin(expected, sungNotes.size()); ++i) {
        const int want = melodyNotes.at(i).noteNum;
        const int got = sungNotes.at(i).noteNum;
        // The remainder is 0 in both directions: for a wanted 60, both 72 (12) and 48 (-12) count
        // as the same note in another octave.
        if (got == want || (differentOctaveOk && (got - want) % 12 == 0))
            ++right;
    }
    setComplexScore(expected, expected - right, right);
    return same && right == expected ? QString() : incorrectText();
}

TResultForm *TSSigSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    upper->defaultTimeSig = timeSig;
    upper->justified = 4;
    // The page gets a clone, so the drill keeps its own part for a later marking.
    upper->appendPart(questionPart->clone(true));
    upper->syncBarsAndMeasures();
    // Both staves share this one namer; null leaves the syllables out.
    INotationNoteNamer *namer =
        showSolfege ? ownedSolfegeNamer(page, QStringLiteral("sigsin"), drillOptions.solfege) : nullptr;
    setPartNoteNamers(*upper, namer);
    upper->relayout();
    page->setQuestionPlayback(upper, 0);
    const bool wrong = !answerCorrect;
    if (wrong) {
        TNotation *lower = page->lowerNotation();
        lower->defaultTimeSig = timeSig;
        lower->justified = 4;
        // The compare marks are prepared on answerPart before it is cloned, so that the copy on
        // the page is made from the marked part.
        answerPart->keepCompareMarks(0, TNotationCompare().markColour);
        lower->appendPart(answerPart->clone(true));
        lower->syncBarsAndMeasures();
        setPartNoteNamers(*lower, namer);
        lower->relayout();
        page->setUserAnswerPlayback(lower, 0);
        page->setAnswerListCopies(&sungNotes, nullptr, nullptr);
    }
    page->setAnswerLists(nullptr, &fullSMF, nullptr, false);
    page->setNotationCaptions(tr("Question"), tr("Your answer"));
    page->setLowerNotationVisible(wrong);
    page->setReplaySingingVisible(true);
    return page;
}
