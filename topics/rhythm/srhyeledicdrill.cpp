/*
 * Builds a question from one random rhythm element per beat, turns lists of elements into staff
 * notes and MIDI recordings, and marks the answer beat by beat. questionElements and
 * answerElements run in parallel, with -1 standing for a beat not yet entered. generateQuestion
 * sizes both lists, the form writes its choices into answerElements, and isAnswerCorrect compares
 * them by index. It also rebuilds answerNotes and answerSmf through buildSequence, so that
 * createResultWidget has them to show.
 */
#include "topics/rhythm/srhyeledicdrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/rhythmelements.h"
#include "topics/rhythm/rhythmcommon.h"
#include "topics/rhythm/srhyelediclevel.h"

TSRhyEleDicDrill::TSRhyEleDicDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSRhyEleDicLevel *TSRhyEleDicDrill::rhyEleDicLevel() const
{
    return qobject_cast<TSRhyEleDicLevel *>(currentTopicLevel());
}

void TSRhyEleDicDrill::resetQuestion()
{
    questionElements.clear();
    playNotes.clear();
    timeSignature = TTimeSigClass::tsNone;
    simpleTime = false;
    beatsPerBar = 0;
    beatCount = 0;
    barCount = 0;
    questionSmf.clear();
    answerElements.clear();
    answerNotes.clear();
    answerSmf.clear();
}

QString TSRhyEleDicDrill::generateQuestion()
{
    TSRhyEleDicLevel *level = rhyEleDicLevel();
    resetQuestion();
    if (!level)
        return QStringLiteral("TSRhyEleDicTopic.generateQuestion: No time sigs to choose from.");
    // Only time signatures whose kind has elements are drawn.
    const QList<int> usable = level->usableTimeSigs();
    // Two causes are told apart here: a level with a real time signature but nothing usable lacks
    // elements, while one without has no time signature to draw.
    if (usable.isEmpty()) {
        for (int ts : level->timeSigs)
            if (ts != TTimeSigClass::tsNone)
                return tr("No elements selected.");
        return QStringLiteral("TSRhyEleDicTopic.generateQuestion: No time sigs to choose from.");
    }
    timeSignature = usable.at(randomIndex(usable.size()));
    QString beaming, grouping;
    pickBeatGrouping(drillOptions, timeSignature, beaming, grouping);
    beamingText = beaming;
    groupingText = grouping;
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSignature);
    simpleTime = !item.compound;
    // A compound beat spans three counted units, so 6/8 has 6 / 3 = 2 beats per bar and 3/4 has 3;
    // two bars of 6/8 then need 4 elements.
    beatsPerBar = item.compound ? item.beatCount / 3 : item.beatCount;
    barCount = qMax(1, level->numberBar);
    beatCount = beatsPerBar * barCount;
    QList<int> candidates;
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        if (level->elements[n] && isSimpleTimeElement(n) == simpleTime)
            candidates << n;
    if (candidates.isEmpty())
        return tr("No elements selected.");
    for (int i = 0; i < beatCount; ++i) {
        questionElements << candidates.at(randomIndex(candidates.size()));
        answerElements << -1;
    }
    buildSequence(questionElements, questionSmf, playNotes);
    return QString();
}

void TSRhyEleDicDrill::buildSequence(const QList<int> &list, TSMF &smf, TMidiPlayNoteList &notes) const
{
    smf.clear();
    notes.clear();
    const TTimeSigItem &item = timeSigData().timeSigItem(timeSignature);
    // A one-beat rest: a crotchet (simple) or dotted crotchet (compound) for
    // quarter-note signatures, the same in quavers for eighth-note ones.
    const int unit = item.beatType > 0 ? item.beatType : 4;
    // In 3/4 this gives L4R; in 6/8 the 8 is halved and dotted to L4R., which lasts three quavers.
    const QString rest = item.compound ? QStringLiteral("L%1R.").arg(unit / 2) : QStringLiteral("L%1R").arg(unit);
    for (int entry : list) {
        TMidiPlayNoteList part;
        part.setFromPlayString(entry < 0 ? rest : rhythmElementPlayString(entry), false);
        for (const TMidiPlayNote &n : part)
            notes.append(n);
    }
    // Channel 10 is percussion in General MIDI, so there a note number picks a drum sound.
    notes.setAllChannels(10);
    // The drum number is in the notes just while the recording is made; the loop at the end sets
    // them to the staff's number again, so it must stay after setNotes.
    for (TMidiPlayNote &n : notes)
        if (n.isSounding())
            n.noteNum = drillOptions.drumNumber;
    smf.setTimeSig(timeSignature);
    smf.setNotes(notes, 0);
    TMidiPlayNoteList clicks = TMidiPlayNoteList::makeMetronomeBars(timeSignature, barCount,
                                                                    drillOptions.metronomeStart, 0);
    const int perBar = qMax(1, item.beatCount);
    // Clicks that do not open a bar become rests instead of being removed, which keeps the later
    // ones in time. With 3 per bar, indexes 0 and 3 sound and 1, 2, 4 and 5 are silent.
    for (int i = 0; i < clicks.size(); ++i)
        if (i % perBar != 0)
            clicks[i].rest = true;
    smf.appendMetronome(clicks, 0);
    TMidiCountInRequest request;
    request.countInBars = 1;
    request.accentNote = drillOptions.metronomeStart;
    request.otherNote = drillOptions.metronomeBeat;
    smf.addCountIn(request);
    for (TMidiPlayNote &n : notes)
        if (n.isSounding())
            n.noteNum = 60;
}

QString TSRhyEleDicDrill::isAnswerCorrect()
{
    if (answerElements.size() != questionElements.size())
        return tr("Answer not fully entered.");
    // Question entries are indexes from 0 up, so a beat left at -1 counts as wrong.
    int wrong = 0;
    for (int i = 0; i < questionElements.size(); ++i)
        if (answerElements.at(i) != questionElements.at(i))
            ++wrong;
    setComplexScore(questionElements.size(), wrong, questionElements.size() - wrong);
    buildSequence(answerElements, answerSmf, answerNotes);
    return wrong > 0 ? incorrectText() : QString();
}

TResultForm *TSRhyEleDicDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showSingleNotationPage(timeSignature, beamingText, groupingText);
    TNotation *score = page->singleNotation();
    score->justified = njMulti;
    TNotationPart correct, answer;
    fillRhythmPart(correct, playNotes, timeSignature, rhyClefPercussion, TKey(), 1);
    page->addSingleNotationPart(tr("Correct answer"), &correct);
    page->setQuestionPlayback(score, 0);
    const bool right = answerElements == questionElements;
    if (!right) {
        fillRhythmPart(answer, answerNotes, timeSignature, rhyClefPercussion, TKey(), 1);
        page->addSingleNotationPart(tr("Your answer"), &answer);
        page->setUserAnswerPlayback(score, 1);
    }
    page->relayout();
    // A correct answer gets one staff and no answer recording, as both would be the same.
    page->setPlaybackMidiFiles(right ? nullptr : &answerSmf, &questionSmf, nullptr, false);
    return page;
}
