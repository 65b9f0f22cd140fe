/*
 * Picks one element of the level at random, builds its sound and notes, and compares the student's
 * choice with it by index. generateQuestion resets the state and then fills element, playNotes and
 * questionSmf; the choice arrives later in answerElement. isAnswerCorrect builds the sound and
 * notes of that choice, so it has to run before createResultWidget, which draws and plays them
 * beside the question.
 */
#include "topics/rhythm/srhyeledrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/score.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/rhythmelements.h"
#include "theory/timesig.h"
#include "topics/rhythm/rhythmcommon.h"
#include "topics/rhythm/srhyelelevel.h"

TSRhyEleDrill::TSRhyEleDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSRhyEleLevel *TSRhyEleDrill::rhyEleLevel() const
{
    // Null when the current level is missing or of another type; generateQuestion treats that like
    // an empty selection.
    return qobject_cast<TSRhyEleLevel *>(currentTopicLevel());
}

void TSRhyEleDrill::resetQuestion()
{
    tempoVisible = false;
    hasCompoundElements = false;
    simpleTime = false;
    element = 0;
    playNotes.clear();
    questionSmf.clear();
    tempo = 0;
    answerElement = -1;
    answerNotes.clear();
    answerSmf.clear();
    playCount = 0;
}

QString TSRhyEleDrill::generateQuestion()
{
    TSRhyEleLevel *level = rhyEleLevel();
    resetQuestion();
    QList<int> allowed;
    // Gathers the chosen indices into a list without gaps, so one random index is enough: with 2,
    // 5 and 9 chosen, index 1 gives element 5.
    if (level)
        for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
            if (level->elements[n])
                allowed << n;
    // A null level also ends here, so level can be used below without another test.
    if (allowed.isEmpty())
        return QStringLiteral("TSRhyEleTopic.generateQuestion: No elements selected.");
    hasCompoundElements = level->allowsKind(false);
    element = allowed.at(randomIndex(allowed.size()));
    simpleTime = isSimpleTimeElement(element);
    // Must be set before buildElement, which reads it. Compound elements use simpTempo too.
    tempo = level->simpTempo;
    buildElement(element, questionSmf, playNotes);
    return QString();
}

void TSRhyEleDrill::buildElement(int index, TSMF &smf, TMidiPlayNoteList &notes) const
{
    notes.clear();
    notes.setFromPlayString(rhythmElementPlayString(index), false);
    notes.setAllChannels(10);
    // The order matters: smf takes the notes while they carry the drum number, and the last line
    // of the method then changes the list to note 60.
    notes.setAllNoteNumbers(drillOptions.drumNumber, true);
    smf.clear();
    smf.setTempo(tempo);
    smf.setTimeSig(isSimpleTimeElement(index) ? TTimeSigClass::ts24 : TTimeSigClass::ts68);
    smf.setNotes(notes, 0);
    TMidiCountInRequest request;
    request.metronomeBars = 0;
    request.countInBars = 1;
    // Both click notes are the same and emphasise is off, so the count-in does not mark its first
    // beat.
    request.accentNote = drillOptions.metronomeStart;
    request.otherNote = drillOptions.metronomeStart;
    request.emphasise = false;
    smf.addCountIn(request);
    smf.setTempo(tempo);
    notes.setAllNoteNumbers(60, true);
}

QString TSRhyEleDrill::questionInformation()
{
    return tr("Element is %1").arg(element);
}

QString TSRhyEleDrill::isAnswerCorrect()
{
    // Emptied first, so that without a choice (-1) nothing from an earlier check remains.
    answerNotes.clear();
    answerSmf.clear();
    if (answerElement >= 0)
        buildElement(answerElement, answerSmf, answerNotes);
    return answerElement == element ? QString() : incorrectText();
}

void TSRhyEleDrill::fillElementScore(TNotationScore &score, const TMidiPlayNoteList &notes, bool simple)
{
    // The staff uses a bar of one beat, whereas buildElement times the sound in the two-beat bars
    // ts24 and ts68.
    const int timeSig = simple ? TTimeSigClass::ts14 : TTimeSigClass::ts38;
    score.clear();
    score.justified = njSingleMiddle;
    score.timeSigDraw = false;
    score.clefDraw = false;
    score.defaultClefType = rhyClefPercussion;
    score.defaultTimeSig = timeSig;
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSig);
    score.defaultBeamGrouping = item.defaultBeaming();
    score.defaultBeatGrouping = item.defaultGrouping();
    TNotationPart *part = score.insertPart(-1);
    part->setClef(rhyClefPercussion);
    part->setPlayNotesInTime(notes, timeSig, 0, part->stemDirections.dirs[0], true);
    part->setStaffLines(1, -1);
    score.syncBarsAndMeasures();
    score.relayout();
}

TResultForm *TSRhyEleDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    fillElementScore(*page->upperNotation(), playNotes, simpleTime);
    page->setQuestionPlayback(page->upperNotation(), 0);
    page->setNotationCaptions(tr("Correct answer"), tr("Your answer"));
    const bool correct = answerElement == element;
    // For a correct answer the second staff would repeat the first, so it is hidden and no answer
    // sound is passed below.
    page->setLowerNotationVisible(!correct);
    if (!correct) {
        fillElementScore(*page->lowerNotation(), answerNotes, isSimpleTimeElement(answerElement));
        page->setUserAnswerPlayback(page->lowerNotation(), 0);
    }
    page->upperNotation()->relayout();
    page->lowerNotation()->relayout();
    page->setPlaybackMidiFiles(correct ? nullptr : &answerSmf, &questionSmf, nullptr, true);
    return page;
}
