/*
 * Plays an interval whose tuning is off by some cents and asks the student either to say whether
 * it is sharp or flat or to tune it. generateQuestion picks the type, the direction and the
 * interval and builds the question and the correct recording. The student's reply arrives in
 * adjustment, or in answered and saidSharp. isAnswerCorrect judges it and, for the sharp or flat
 * type, also sets adjustment, so it must run before createResultWidget builds the answer recording
 * from that value. Cents above zero are sharp and below zero flat throughout.
 */
#include "topics/pitch/stundrill.h"

#include <cstdlib>

#include "core/random.h"
#include "core/utilities.h"
#include "runners/base/resultpage.h"
#include "theory/flagarray.h"
#include "topics/pitch/stunlevel.h"

TSTunDrill::TSTunDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

TSTunLevel *TSTunDrill::tunLevel() const
{
    return qobject_cast<TSTunLevel *>(currentTopicLevel());
}

void TSTunDrill::resetQuestion()
{
    // Clears the question and the student's reply together. The instrument is not touched, so it
    // carries over from one question to the next.
    instructions.clear();
    interval = 0;
    questionNotes.clear();
    sharp = false;
    questionSMF.clear();
    questionType = 0;
    correction = 0;
    correctSMF.clear();
    adjustment = 0;
    answered = false;
    answerSMF.clear();
    saidSharp = false;
    transposition = 0;
}

void TSTunDrill::buildRecording(TSMF &smf, const TMidiPlayNoteList &notes, int program, int cents,
                                bool numbered)
{
    // Emptied first so that the same recording can be filled again. The program change and the
    // bend go in ahead of the notes; a bend of 0 cents gives the interval in tune.
    smf.clear();
    smf.addProgramChange(0, 1, 2, program);
    smf.addPitchBend(0, 1, 2, cents);
    smf.appendNotes(notes, 0, 1, 0);
    if (numbered)
        smf.numberMarkers();
}

QString TSTunDrill::generateQuestion()
{
    TSTunLevel *level = tunLevel();
    if (!level)
        return tr("No tuning level is selected.");
    resetQuestion();

    questionType = randomCheckedIndex(level->questionTypes, 2);
    // A negative index means that nothing could be picked. The field goes back to 0 so that it
    // does not keep an invalid index after the error.
    if (questionType < 0) {
        questionType = 0;
        return tr("TSTunDrill: Unable to select question type.");
    }
    instructions = questionType == TSTunLevel::Identify ? tr("Is the second note sharp or flat?")
                                                        : tr("Tune the interval by adjusting the second note.");

    sharp = randomBool();
    // The correction is the opposite of the detuning. With a variation of 20, a sharp question has
    // detune 20 and correction -20, and a flat one has -20 and 20.
    detune = sharp ? level->tuningVariation : -level->tuningVariation;
    correction = -detune;

    interval = randomCheckedIndex(level->intervals, 4);
    if (interval < 0) {
        interval = 0;
        return tr("TSTunDrill: Unable to select interval.");
    }
    questionNotes.setFromPlayString(TSTunLevel::tuningIntervalPlayString(interval), true);
    // Both notes move by the same amount, up to 12 either way, so the pitch varies while the
    // interval stays the same.
    transposition = randomInRange(-12, 12);
    if (transposition != 0)
        questionNotes.transposeBy(transposition);

    // Built after the transposition, from the same notes, so that the two recordings differ only
    // in tuning.
    buildRecording(questionSMF, questionNotes, instrument, detune, true);
    buildRecording(correctSMF, questionNotes, instrument, 0, true);
    return QString();
}

void TSTunDrill::buildAnswerRecording()
{
    // Since correction is -detune, this is the detuning plus the student's adjustment. For a
    // question 20 cents sharp, an adjustment of -15 leaves 5 cents sharp and -20 leaves 0. In the
    // sharp or flat type, 0 plays the question's 20 again, and the -40 set after a wrong choice
    // plays it 20 cents flat.
    buildRecording(answerSMF, questionNotes, instrument, adjustment - correction, true);
}

QString TSTunDrill::questionInformation()
{
    return QStringLiteral("sharp = %1;  cents = %2").arg(boolText(sharp)).arg(detune);
}

QString TSTunDrill::isAnswerCorrect()
{
    const TSTunLevel *level = tunLevel();
    // Without a level there is no tolerance, and only an exact adjustment passes.
    const int allowed = level ? level->answerVariation : 0;
    if (questionType == TSTunLevel::Tune) {
        // The limit itself still counts as right: with a correction of -20 and 3 cents allowed,
        // anything from -23 to -17 passes.
        if (std::abs(correction - adjustment) <= allowed)
            return QString();
        const int s = adjustment;
        const int n = correction;
        // A sharp note needs a negative adjustment. With n at -20, an s of -10 is greater than n
        // and falls short, while -30 goes too far. The order of the tests matters, as zero and
        // positive values are also greater than n.
        if (sharp) {
            if (s == 0)
                return tr("It was sharp, but you did not adjust the tuning.");
            if (s > 0)
                return tr("It was sharp, but you made it more sharp.");
            if (s > n)
                return tr("You recognised that it was sharp but you didn't adjust far enough - your answer was still sharp.");
            return tr("You recognised that it was sharp but you adjusted it too far - your answer was flat.");
        }
        // The mirror case for a flat note: with n at 20, an s of 10 falls short and 30 goes too
        // far.
        if (s == 0)
            return tr("It was flat, but you did not adjust the tuning.");
        if (s < 0)
            return tr("It was flat, but you made it more flat.");
        if (s < n)
            return tr("You recognised that it was flat but you didn't adjust far enough - your answer was still flat.");
        return tr("You recognised that it was flat but you adjusted it too far - your answer was sharp.");
    }
    // A retry answered right must not keep the detuning of a wrong try.
    adjustment = 0;
    if (!answered)
        return tr("Answer not selected.");
    if (saidSharp == sharp)
        return QString();
    // The answer recording then plays the note detuned the other way, as
    // the student heard it.
    adjustment = 2 * correction;
    return sharp ? tr("It was sharp.") : tr("It was flat.");
}

TResultForm *TSTunDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTextPage(feedback, Qt::AlignCenter);
    buildAnswerRecording();
    const bool tune = questionType == TSTunLevel::Tune;
    page->setPlayButtonTexts(tr("Play your answer"), tr("Replay question"), tr("Play correct answer"));
    page->setPlayButtonsVisible(true, true, tune);
    // The correct recording is handed over only for tuning; in the other type its button is hidden
    // and the pointer is null.
    page->setAnswerLists(&answerSMF, &questionSMF, tune ? &correctSMF : nullptr, false);
    return page;
}

bool TSTunDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    const bool tune = questionType == TSTunLevel::Tune;
    question.text = instructions;
    question.answers = tune ? QStringList() : QStringList{tr("Sharp"), tr("Flat")};
    question.instructions = instructions;
    question.submitLabel = tr("Submit");
    question.submitEnabled = question.replayEnabled = true;
    question.indicator1Label = tr("First note");
    question.indicator2Label = tr("Second note");
    question.indicatorsEnabled = false;
    question.needsProgress = true;
    // A copy, so the question record keeps its recording when the drill resets questionSMF for the
    // next question.
    question.playSMF = QSharedPointer<TSMF>::create(questionSMF);
    question.choices = TDrillChoices();
    question.choices.list = question.answers;
    question.playAnswerLabel = tune ? tr("Play answer") : QString();
    question.tuningAdjustCents = tune ? correction : 0;
    // The assessor is optional; without one the question record is already complete.
    if (!assessor)
        return true;
    assessor->fillFromDrill(*this);
    assessor->questionType = questionType;
    if (!tune) {
        assessor->choices = question.answers;
        // The index follows the order of question.answers above, where Sharp is 0 and Flat is 1;
        // change the two together.
        assessor->choice = sharp ? 0 : 1;
    }
    // Another kind of assessor is accepted as well and simply goes without the tuning details.
    if (TSTunAssessor *tun = dynamic_cast<TSTunAssessor *>(assessor)) {
        const TSTunLevel *level = tunLevel();
        tun->questionInstrument = instrument;
        tun->questionNotes = questionNotes.toPlayString();
        tun->questionSharp = sharp;
        tun->correctCents = correction;
        tun->answerAllowedVariation = level ? level->answerVariation : 0;
        // Shared with the question record.
        tun->questionSMF = question.playSMF;
        if (tune)
            tun->correctSMF = QSharedPointer<TSMF>::create(correctSMF);
    }
    return true;
}

void TSTunAssessor::registerMetaType()
{
    // Registers the base type too, so one call is enough for both. Qt needs the registration to
    // carry the type by name, for instance in queued signals.
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TSTunAssessor>("TSTunAssessor");
}
