/*
 * Builds questions that play two intervals in turn and ask which was larger, then judges the
 * answer and passes the outcome to a result page or an assessor. generateQuestion picks the
 * pitches and derives prompt, captions, correct answer and recordings in one go, leaving them in
 * the drill's members. The result page, the assessor and the answer check read those members, so
 * generateQuestion has to succeed first. An empty string from it means success, and other text
 * says why no question could be made.
 */
#include "topics/intervals/sintcomdrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"
#include "theory/interval.h"
#include "theory/timesig.h"
#include "topics/intervals/sintcomlevel.h"

using I = TIntervalNameClass;
using N = TNoteNameClass;

namespace {
// Gives the whole question and the two single intervals the same metre and tempo. clear() comes
// first because the recordings are members reused from question to question.
void setRecording(TSMF &smf, const TMidiPlayNoteList &notes)
{
    smf.clear();
    smf.setTimeSig(TTimeSigClass::ts44);
    smf.setTempo(90);
    smf.setNotes(notes, 0);
}
}

TSIntComDrill::TSIntComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

// Several pitches appear under two names, such as C sharp and D flat, so they have two entries in
// the draw against one for C. No name here has a double accidental, which is why start1 needs no
// plainSpelling while start2 does.
const QList<TNoteName> &TSIntComDrill::startNames()
{
    static const QList<TNoteName> names = {N::nnC,  N::nnCsh, N::nnD,  N::nnDfl, N::nnDsh, N::nnE,
                                           N::nnEfl, N::nnEsh, N::nnF,  N::nnFsh, N::nnGfl, N::nnG,
                                           N::nnGsh, N::nnAfl, N::nnA,  N::nnAsh, N::nnBfl, N::nnB};
    return names;
}

// The respelling goes through the MIDI number and leans to sharps or flats as the old name did. A
// major third above D sharp is F double sharp, for example, and comes back as G. The octave is
// worked out again too, since its number changes between B and C.
TPitch TSIntComDrill::plainSpelling(const TPitch &pitch)
{
    if (pitch.isNone() || !isDoubleAccidental(pitch.noteName))
        return pitch;
    int octave = 0;
    const bool sharp = noteNameAccidental(pitch.noteName) > 2;
    const TNoteName name = noteNameForMidi(pitch.midiNote(), sharp, octave);
    return TPitch(name, octave);
}

TSIntComLevel *TSIntComDrill::level() const
{
    return qobject_cast<TSIntComLevel *>(currentTopicLevel());
}

// Runs at the start of generateQuestion, so a question that fails leaves prompt and captions
// empty, which the window's retranslateUi tests for.
void TSIntComDrill::resetQuestion()
{
    start1 = top1 = start2 = top2 = TPitch(N::nnC, 5);
    interval1 = interval2 = I::intNone;
    direction1 = direction2 = 0;
    questionNotes.clear();
    questionSMF.clear();
    notes1.clear();
    notes2.clear();
    smf1.clear();
    smf2.clear();
    prompt.clear();
    questionForm = 0;
    captions.clear();
    correctAnswer = 0;
    correctMessage.clear();
    caption1.clear();
    caption2.clear();
    givenAnswer = 0;
}

QString TSIntComDrill::generateQuestion()
{
    resetQuestion();
    TSIntComLevel *lv = level();
    if (!lv)
        return tr("No intervals to choose from!");
    start1 = TPitch(startNames().at(randomIndex(startNames().count())), 5);
    if (lv->startNoteSame) {
        start2 = start1;
    } else {
        // The start notes differ by at least a semitone: a limit of 5 draws from 1 to 5, and a
        // limit of 0, not chosen, still draws 1.
        const int distance = intervalForSemitones(randomInRange(1, qMax(1, lv->startNoteInterval)));
        const int direction = randomBool() ? TDirectionClass::dirUp : TDirectionClass::dirDown;
        start2 = plainSpelling(pitchAtInterval(start1, distance, direction));
    }
    const TIntervalChoice first = lv->intervals.randomChoice();
    if (first.isEmpty())
        return tr("No intervals to choose from!");
    // Without eitherUpDown the second choice has to come from the first one's group. With it a
    // coin decides, and if that side offers nothing the other is tried before giving up.
    const bool sameGroup = lv->eitherUpDown ? randomBool() : true;
    TIntervalChoice second = lv->intervals.randomOtherChoice(first, sameGroup);
    if (second.isEmpty() && lv->eitherUpDown)
        second = lv->intervals.randomOtherChoice(first, !sameGroup);
    if (second.isEmpty())
        return tr("No second interval to choose from!");
    // The tritone becomes an augmented fourth before pitches, sizes and names are derived, so that
    // all three agree. Up from C it gives F sharp.
    interval1 = first.interval == I::intTritone ? int(I::intAug4) : first.interval;
    interval2 = second.interval == I::intTritone ? int(I::intAug4) : second.interval;
    const bool harmonic = first.group == TLevelIntervalGroup::Harmonic;
    if (harmonic) {
        direction1 = direction2 = TDirectionClass::dirUp;
    } else {
        direction1 = first.group == TLevelIntervalGroup::Ascending ? TDirectionClass::dirUp : TDirectionClass::dirDown;
        direction2 = second.group == TLevelIntervalGroup::Ascending ? TDirectionClass::dirUp : TDirectionClass::dirDown;
    }
    top1 = pitchAtInterval(start1, interval1, direction1);
    top2 = pitchAtInterval(start2, interval2, direction2);
    // Size alone counts, not direction: a minor third (3 semitones) followed by a falling perfect
    // fifth (7) gives true. In both question forms true leads to answer 1 and false to answer 0,
    // and these are indexes into captions.
    const bool secondLarger = intervalSemitones(interval1) < intervalSemitones(interval2);
    questionForm = randomIndex(2);
    const QString name1 = intervalName(interval1);
    const QString name2 = intervalName(interval2);
    if (questionForm == 0) {
        prompt = tr("Was the SECOND INTERVAL smaller or larger than the first?");
        captions = QStringList{tr("Second was Smaller"), tr("Second was Larger")};
        caption1 = tr("First Interval - %1").arg(name1);
        if (secondLarger) {
            correctAnswer = 1;
            correctMessage = tr("The second interval was larger than the first.");
            caption2 = tr("Second Interval - %1 - this is larger").arg(name2);
        } else {
            correctAnswer = 0;
            correctMessage = tr("The second interval was smaller than the first.");
            caption2 = tr("Second Interval - %1 - this is smaller").arg(name2);
        }
    } else {
        prompt = tr("Which interval was LARGER?");
        captions = QStringList{tr("First was Larger"), tr("Second was Larger")};
        if (secondLarger) {
            correctAnswer = 1;
            correctMessage = tr("The second interval was larger than the first.");
            caption1 = tr("First Interval - %1").arg(name1);
            caption2 = tr("Second Interval - %1 - this is larger").arg(name2);
        } else {
            correctAnswer = 0;
            correctMessage = tr("The first interval was larger than the second.");
            caption1 = tr("First Interval - %1 - this is larger").arg(name1);
            caption2 = tr("Second Interval - %1").arg(name2);
        }
    }
    const int startLength = harmonic ? 0 : 4;
    const QString z = QStringLiteral("Z");
    // first1 ends with the Z that second2 therefore leaves out, so the joined string has one
    // before, one between and one after the intervals.
    const QString first1 = z + pitchPlayString(start1, startLength) + pitchPlayString(top1, 2) + z;
    const QString second2 = pitchPlayString(start2, startLength) + pitchPlayString(top2, 2) + z;
    notes1.setFromPlayString(first1, true);
    notes2.setFromPlayString(second2, true);
    questionNotes.setFromPlayString(first1 + second2, true);
    setRecording(questionSMF, questionNotes);
    setRecording(smf1, notes1);
    setRecording(smf2, notes2);
    return QString();
}

QString TSIntComDrill::questionInformation()
{
    return correctMessage;
}

// An empty string means correct. resetQuestion leaves givenAnswer at 0, itself a valid choice, so
// the user's choice must be stored before this runs.
QString TSIntComDrill::isAnswerCorrect()
{
    return givenAnswer == correctAnswer ? QString() : incorrectText();
}

TResultForm *TSIntComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    // The page sets the margins to 0 directly; this keeps the view's margins in step.
    page->upperNotation()->setMargin(0);
    page->lowerNotation()->setMargin(0);
    // Neither interval is right or wrong: the page's verdict says that.
    page->setNotationIconsVisible(false);
    // makeBlockChord changes the list it is called on, so copies are used and notes1 and notes2
    // stay as they were played.
    TMidiPlayNoteList block1 = notes1;
    block1.makeBlockChord();
    TMidiPlayNoteList block2 = notes2;
    block2.makeBlockChord();
    page->setNotationPitches(&block1, &block2, 0, 1, NotationClef::None, TTimeSigClass::ts44);
    page->upperNotation()->timeSigDraw = false;
    page->lowerNotation()->timeSigDraw = false;
    page->setQuestionPlayback(page->upperNotation(), 0);
    page->setUserAnswerPlayback(page->lowerNotation(), 0);
    page->setNotationCaptions(caption1, caption2);
    page->setAnswerLists(&smf2, &smf1, nullptr, false);
    page->relayout();
    return page;
}

bool TSIntComDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    question.text = prompt;
    question.answers = captions;
    question.instructions = prompt;
    question.replayEnabled = true;
    question.playSMF.reset(new TSMF);
    questionSMF.assignTo(*question.playSMF);
    question.choices = TDrillChoices();
    question.choices.list = captions;
    if (assessor) {
        assessor->fillFromDrill(*this);
        // An assessor is a gadget and no QObject, so dynamic_cast tells the types apart. Another
        // kind of assessor gets just the choices and the answer's index on top of the general
        // fields.
        if (auto *own = dynamic_cast<TSIntComAssessor *>(assessor))
            fillAssessor(*own);
        else {
            assessor->choices = captions;
            assessor->choice = correctAnswer;
        }
    }
    return true;
}

void TSIntComDrill::fillAssessor(TSIntComAssessor &assessor) const
{
    assessor.choices = captions;
    assessor.choice = correctAnswer;
    assessor.correctMessage = correctMessage;
    assessor.intMessage1 = caption1;
    assessor.intMessage2 = caption2;
    assessor.questionSMF.reset(new TSMF(questionSMF));
    assessor.questionSMFInt1.reset(new TSMF(smf1));
    assessor.questionSMFInt2.reset(new TSMF(smf2));
    TMidiPlayNoteList block1 = notes1;
    block1.makeBlockChord();
    TMidiPlayNoteList block2 = notes2;
    block2.makeBlockChord();
    assessor.intNotes1 = block1.toPlayString();
    assessor.intNotes2 = block2.toPlayString();
    // Both intervals go into one string as chords: each start note has length 0 and each top note
    // 1, even when the question was melodic.
    assessor.intNotesBoth = pitchPlayString(start1, 0) + pitchPlayString(top1, 1) + pitchPlayString(start2, 0)
                            + pitchPlayString(top2, 1);
}

void TSIntComAssessor::registerMetaTypes()
{
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TSIntComAssessor>("TSIntComAssessor");
}
