/*
 * Turns a randomly chosen time signature row into a generated rhythm, marks the notation the
 * student gives back, and builds the result page and the data for an assessor. generateQuestion
 * fills question, questionPart and questionSmf, which the other methods read, so it has to succeed
 * first. The answer form then fills answerPart, isAnswerCorrect compares it with questionPart, and
 * createResultWidget shows both parts and records answerPart for playback.
 */
#include "topics/rhythm/srhydicdrill.h"

#include "notation/compare.h"
#include "notation/score.h"
#include "runners/base/resultpage.h"
#include "theory/rhythmgenerator.h"
#include "topics/rhythm/srhydiclevel.h"

TSRhyDicDrill::TSRhyDicDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSRhyDicLevel *TSRhyDicDrill::rhyDicLevel() const
{
    return qobject_cast<TSRhyDicLevel *>(currentTopicLevel());
}

void TSRhyDicDrill::resetQuestion()
{
    // The time signature and both grouping texts are saved and put back, so they outlive the reset
    // while the rest of question returns to its defaults.
    const int timeSig = question.timeSignature;
    const QString beaming = question.beamingText;
    const QString grouping = question.groupingText;
    question = TRhythmQuestion();
    question.timeSignature = timeSig;
    question.beamingText = beaming;
    question.groupingText = grouping;
    questionPart.clear();
    answerPart.clear();
    questionSmf.clear();
    answerSmf.clear();
}

QString TSRhyDicDrill::generateQuestion()
{
    TSRhyDicLevel *level = rhyDicLevel();
    TRhythmGenerator rhythm;
    resetQuestion();
    if (!level || level->rhythm.timeSigItems.isEmpty())
        return QStringLiteral("TSRhyDicTopic.generateQuestion: No time sigs to choose from.");
    const TLevelRhythmTimeSig *row = level->rhythm.randomTimeSig();
    question.timeSignature = row->timeSig;
    question.melodic = row->pickOption();
    pickBeatGrouping(drillOptions, row->timeSig, question.beamingText, question.groupingText);
    question.tempo = row->randomTempo();
    row->setGeneratorOptions(rhythm, question.melodic);
    if (!rhythm.generate())
        return QStringLiteral("TSRhyDicTopic.generateQuestion: Unable to generate rhythm. ") + rhythm.log;
    // This is the step that takes the generated rhythm into question, so it must come before
    // questionPart is built from question.playNotes.
    const QString error = recordRhythmQuestion(rhythm, question, questionSmf, drillOptions);
    if (!error.isEmpty())
        return error;
    fillRhythmPart(questionPart, question.playNotes, question.timeSignature, question.clef, question.key,
                   question.melodic ? 5 : 1);
    // The answer staff has one line even when a melodic question has five, since just the rhythm
    // is marked.
    answerPart.clear();
    answerPart.setClef(rhyClefPercussion);
    answerPart.setStaffLines(1, -1);
    return QString();
}

QString TSRhyDicDrill::isAnswerCorrect()
{
    TNotationCompare record;
    record.options = TNotationCompare::Strict | TNotationCompare::RhythmOnly;
    record.marking = 1;
    const bool same = answerPart.compare(questionPart, 0, record);
    // Wrong and missing events can add up to more than were expected: with 8 expected, 6 wrong and
    // 4 missing, 10 is capped to 8 and the correct count is 0, not -2.
    const int incorrect = qMin(record.expectedEvents, record.wrongEvents + record.missingEvents);
    setComplexScore(record.expectedEvents, incorrect, record.expectedEvents - incorrect);
    return same ? QString() : incorrectText();
}

TResultForm *TSRhyDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    TMidiPlayNoteList answer;
    answerPart.getPlayNotes(answer, 0);
    recordDrumAnswer(answer, question, answerSmf, drillOptions);
    page->setShowMessageForCorrectVisible(true);
    page->showSingleNotationPage(question.timeSignature, question.beamingText, question.groupingText);
    page->addSingleNotationPart(tr("Correct answer"), &questionPart);
    answerPart.keepCompareMarks(0, TNotationCompare().markColour);
    page->addSingleNotationPart(tr("Your answer"), &answerPart);
    page->relayout();
    page->setPlaybackMidiFiles(&answerSmf, &questionSmf, nullptr, true);
    // Part 0 is the correct answer and part 1 the student's, following the order in which they
    // were added.
    page->setQuestionPlayback(page->singleNotation(), 0);
    page->setUserAnswerPlayback(page->singleNotation(), 1);
    return page;
}

bool TSRhyDicDrill::fillQuestion(Question &q, TDrillAssessor *assessor)
{
    // An assessor of another type fails here, before q is changed.
    auto *a = dynamic_cast<TSRhyDicAssessor *>(assessor);
    if (!a)
        return false;
    q.instructions = tr("Notate the played rhythm.");
    q.submitEnabled = true;
    q.replayEnabled = true;
    QSharedPointer<TNotationScore> answer(new TNotationScore);
    prepareRhythmScore(*answer, question.timeSignature, question.beamingText, question.groupingText,
                       question.barCount, rhyClefPercussion, 1, true);
    q.notation = answer;
    q.tempo = question.tempo;
    q.playSMF.reset(new TSMF);
    questionSmf.assignTo(*q.playSMF);
    a->fillFromDrill(*this);
    QSharedPointer<TNotationScore> score(new TNotationScore);
    prepareRhythmScore(*score, question.timeSignature, question.beamingText, question.groupingText, 0,
                       question.clef, question.melodic ? 5 : 1, false);
    if (TNotationPart *part = score->partAt(0))
        part->setPlayNotes(question.playNotes, score.data(), 0, part->stemDirections.dirs[0], true);
    a->notation = score;
    a->beatGrouping = question.groupingText;
    a->drumNumber = drillOptions.drumNumber;
    a->metroStart = drillOptions.metronomeStart;
    a->metroBeat = drillOptions.metronomeBeat;
    // Both shared pointers hold the one TSMF made above, so it lives until the last of them lets
    // go.
    a->questionSMF = q.playSMF;
    return true;
}
