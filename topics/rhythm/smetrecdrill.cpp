/*
 * Builds a metre recognition question, marks the chosen time signature and shows the result.
 * generateQuestion clears the old state, takes a random row from the level, generates a rhythm and
 * keeps two MIDI versions of it: questionSmf for the question and metronomeSmf with clicks for the
 * result page. The sorted choices list fixes the order of the bars that fillChoiceScore draws and
 * of the values given to the assessor. fillQuestion and createResultWidget read this state, so
 * generateQuestion has to succeed before either is used.
 */
#include "topics/rhythm/smetrecdrill.h"

#include <algorithm>

#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/rhythmgenerator.h"
#include "theory/timesig.h"
#include "topics/rhythm/smetreclevel.h"

TSMetRecDrill::TSMetRecDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

// Gives null when there is no current level or it is of another type, so callers must test the
// result.
TSMetRecLevel *TSMetRecDrill::metRecLevel() const
{
    return qobject_cast<TSMetRecLevel *>(currentTopicLevel());
}

void TSMetRecDrill::resetQuestion()
{
    tempoVisible = false;
    question = TRhythmQuestion();
    question.clef = rhyClefNone;
    question.key = TKey(TTonalityClass::tonMajor, 0, true);
    questionSmf.clear();
    metronomeSmf.clear();
    correctTimeSig = TTimeSigClass::tsNone;
    answer = TTimeSigClass::tsNone;
    choices.clear();
}

// Returns an empty string when the question is ready, otherwise an untranslated text saying which
// step failed.
QString TSMetRecDrill::generateQuestion()
{
    TSMetRecLevel *level = metRecLevel();
    TRhythmGenerator rhythm;
    resetQuestion();
    if (level)
        level->rhythm.timeSigList(choices);
    // Sorting by numeric code makes the order of the choices independent of the order of the
    // level's rows.
    std::sort(choices.begin(), choices.end());
    if (!level || level->rhythm.timeSigItems.isEmpty())
        return QStringLiteral("TSMetRecTopic.generateQuestion: No time sigs to choose from.");
    const TLevelRhythmTimeSig *row = level->rhythm.randomTimeSig();
    correctTimeSig = row->timeSig;
    question.timeSignature = row->timeSig;
    pickBeatGrouping(drillOptions, row->timeSig, question.beamingText, question.groupingText);
    question.melodic = row->pickOption();
    question.tempo = row->randomTempo();
    row->setGeneratorOptions(rhythm, question.melodic);
    if (!rhythm.generate())
        return QStringLiteral("TSMetRecTopic.generateQuestion: Unable to generate rhythm. ") + rhythm.log;
    // the metre is heard on the tap drum
    const QString error =
        recordRhythmQuestion(rhythm, question, questionSmf, drillOptions, false, drillOptions.drumNumberTap);
    if (!error.isEmpty())
        return error;
    // The copy is taken before the clicks are added, so questionSmf stays without them. Adding the
    // clicks first would let the student hear the beat that the question withholds.
    questionSmf.assignTo(metronomeSmf);
    addRhythmClicks(metronomeSmf, question, drillOptions);
    metronomeSmf.setTempo(question.tempo);
    metronomeText = tr("No metronome is played.");
    return QString();
}

QString TSMetRecDrill::questionInformation()
{
    return timeSigData().timeSigName(correctTimeSig);
}

// An empty string means correct. An answer still at tsNone counts as wrong here, so the form asks
// incompleteAnswerText first.
QString TSMetRecDrill::isAnswerCorrect()
{
    if (answer == correctTimeSig)
        return QString();
    return tr("The time signature was %1.  You chose %2.")
        .arg(timeSigData().timeSigName(correctTimeSig), timeSigData().timeSigName(answer));
}

TResultForm *TSMetRecDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->setShowMessageForCorrectVisible(true);
    page->showSingleNotationPage(correctTimeSig, question.beamingText, question.groupingText);
    // The key is passed as one signed number, sharps positive and flats negative: two flats give 2
    // * -1 = -2. A melody gets five staff lines and a drum rhythm one.
    page->setSingleNotationContent(QString(), &question.playNotes, question.clef,
                                   question.key.keySignature.accidentals * (question.key.keySignature.sharps ? 1 : -1),
                                   question.key.keyTonality == TTonalityClass::tonMajor ? 1 : 2,
                                   question.melodic ? 5 : 1);
    page->relayout();
    page->setAnswerLists(nullptr, &metronomeSmf, nullptr, true);
    page->setQuestionPlayback(page->singleNotation(), -1);
    return page;
}

// Clears the score first, so it can be filled again for each question. It serves both the form's
// own notation widget and the separate score made in fillQuestion.
void TSMetRecDrill::fillChoiceScore(TNotationScore &score) const
{
    score.clear();
    score.defaultClefType = rhyClefNone;
    score.clefDraw = false;
    score.keySigDraw = false;
    score.timeSigDraw = true;
    score.justified = njSingle;
    // The loop below sets each bar line type itself, so the automatic choice is turned off.
    score.barLineTypesAuto = false;
    score.defaultTimeSig = TTimeSigClass::tsNone;
    TNotationPart *part = score.insertPart(-1);
    part->setClef(rhyClefNone);
    part->editable = false;
    for (int i = 0; i < choices.count(); ++i) {
        TNotationBar *bar = score.insertBar(-1);
        const TTimeSigItem &item = timeSigData().timeSigItem(choices.at(i));
        bar->timeSignature = choices.at(i);
        bar->beamGrouping = item.defaultBeaming();
        bar->beatGrouping = item.defaultGrouping();
        bar->timeSigCopied = false;
        // The test is on the last index, so a single choice gets the final bar line at once.
        bar->barLineType = i == choices.count() - 1 ? nbtDoubleThickRight : nbtSingle;
    }
    score.syncBarsAndMeasures();
    score.setMouseMode(nmmSelectTimeSig, true);
    score.relayout();
}

// Returns false before touching the question when the assessor is not a TSMetRecAssessor.
bool TSMetRecDrill::fillQuestion(Question &q, TDrillAssessor *assessor)
{
    auto *a = dynamic_cast<TSMetRecAssessor *>(assessor);
    if (!a)
        return false;
    q.instructions = tr("Identify the time signature.");
    q.instructions2 = tr("No metronome is played.");
    q.submitEnabled = true;
    q.replayEnabled = true;
    q.playSMF.reset(new TSMF);
    questionSmf.assignTo(*q.playSMF);
    QSharedPointer<TNotationScore> choiceScore(new TNotationScore);
    fillChoiceScore(*choiceScore);
    q.notation = choiceScore;
    a->fillFromDrill(*this);
    a->values.clear();
    for (int c : choices)
        a->values << c;
    // This is an index into values, which has the same order as choices: if the correct metre is
    // second of three, choice is 1.
    a->choice = choices.indexOf(correctTimeSig);
    a->questionSMFMetro.reset(new TSMF);
    metronomeSmf.assignTo(*a->questionSMFMetro);
    // The score with the played rhythm goes to the assessor and not into the question, because its
    // time signature is the answer.
    QSharedPointer<TNotationScore> score(new TNotationScore);
    prepareRhythmScore(*score, question.timeSignature, question.beamingText, question.groupingText, 0,
                       question.clef, question.melodic ? 5 : 1, false);
    score->keyCount = question.key.keySignature.accidentals * (question.key.keySignature.sharps ? 1 : -1);
    if (TNotationPart *part = score->partAt(0)) {
        part->keyCount = score->keyCount;
        part->setPlayNotes(question.playNotes, score.data(), 0, part->stemDirections.dirs[0], true);
    }
    score->setMouseMode(nmmSelectToPlay, true);
    score->relayout();
    a->notation = score;
    a->tempo = question.tempo;
    return true;
}
