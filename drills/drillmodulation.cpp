/*
 * Builds and judges one question about a passage that changes key. generateQuestion clears the
 * last question, draws a question type and one allowed kind, loads an example, picks a start key
 * within the level's limits and fills answers together with the index of the right one.
 * isAnswerCorrect then compares chosenAnswer, which is set from outside this code, with that
 * index. Both return an empty string when there is nothing to report.
 */
#include "drills/drillmodulation.h"

#include <QCoreApplication>

#include "core/random.h"
#include "drills/drillcadence.h"
#include "drills/levels/levelmodulation.h"
#include "sound/midi/modulationsmf.h"
#include "theory/modulation.h"

TDrillModulation::TDrillModulation(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetModulation();
}

TLevelModulation *TDrillModulation::modulationLevel() const
{
    // Null when the current level is of another class, so callers must test the result.
    return qobject_cast<TLevelModulation *>(currentTopicLevel());
}

void TDrillModulation::resetModulation()
{
    questionType = 0;
    fromKey = toKey = TKey::defaultKey();
    modulation = nullptr;
    startFifths = exampleNumber = 0;
    questionSMF.reset();
    upperNotes.clear();
    lowerNotes.clear();
    answers.clear();
    correctAnswer = chosenAnswer = -1;
}

QString TDrillModulation::generateQuestion()
{
    // Runs before any early return, so a failed attempt leaves no answers from the question
    // before.
    resetModulation();
    TLevelModulation *level = modulationLevel();
    const QList<TModulation *> &types = modulationTypes();
    if (!level)
        return tr("You must select at least one question type!");

    QList<int> questionTypes;
    if (level->askModulationType)
        questionTypes << 0;
    if (level->askFinalKey)
        questionTypes << 1;
    QList<int> kinds;
    for (int i = 0; i < TLevelModulation::TypeCount && i < types.size(); ++i)
        if (level->allowedModulations[i])
            kinds << i;
    if (questionTypes.isEmpty())
        return level->check();
    if (kinds.isEmpty())
        return level->check();
    questionType = questionTypes.at(randomIndex(questionTypes.size()));
    const int kind = kinds.at(randomIndex(kinds.size()));
    modulation = types.at(kind);

    exampleNumber = randomInRange(1, 24);
    const QString error = modulation->loadQuestion(questionSMF, database, exampleNumber);
    if (!error.isEmpty())
        return error;
    // The meter has to be settled before timeSig is read, because the grouping is looked up by it.
    if (questionSMF.timeSig() == TTimeSigClass::tsNone)
        questionSMF.setTimeSig(TTimeSigClass::ts44);
    timeSig = questionSMF.timeSig();
    // one of the student's groupings of the meter: its beams (in quavers) and its beats
    const TGroupingPair pair = groupingTextsFor(timeSig, drillOptions.randomGroupings());
    beaming = pair.beam;
    grouping = pair.beat;
    if (questionSMF.tempo() <= 0)
        questionSMF.setTempo(90);

    // Stored counts outside 0 to 7 count as the nearer bound.
    const int sharps = qBound(0, level->maxSharps, 7);
    const int flats = qBound(0, level->maxFlats, 7);
    // Negative numbers count flats. With a kind's range of -3 to 4, two flats and nine sharps
    // allowed, the draw runs from -2 to 4. With a range of 2 to 5 and one sharp allowed, low 2
    // exceeds high 1, and the start key nearest to 0 within the kind's own range is used: 2.
    const int low = qMax(modulation->lowestStartFifths, -flats);
    const int high = qMin(modulation->highestStartFifths, sharps);
    startFifths = low <= high ? randomInRange(low, high) : qBound(modulation->lowestStartFifths, 0,
                                                                    modulation->highestStartFifths);
    fromKey = modulation->keyFromFifths(startFifths);
    toKey = modulation->targetKey(fromKey);
    modulation->buildQuestion(questionSMF, fromKey, toKey, upperNotes, lowerNotes);

    for (int i : kinds) {
        const TModulation *type = types.at(i);
        if (questionType == 0) {
            // The size is read before the append below, so it is the index this kind's name is
            // about to get.
            if (type == modulation)
                correctAnswer = answers.size();
            answers << QCoreApplication::translate("TModulation", type->name.toLatin1().constData());
        } else {
            const TKey reached = type->targetKey(fromKey);
            if (!reached.isValid())
                continue;
            const QString name = reached.name();
            // Two kinds can reach the same key. They share one choice, so the right index is
            // looked up by name and not taken from the list's size.
            if (!answers.contains(name))
                answers << name;
            if (type == modulation)
                correctAnswer = answers.indexOf(name);
        }
    }
    return QString();
}

QString TDrillModulation::questionInformation()
{
    return correctAnswer >= 0 ? answers.value(correctAnswer) : QString();
}

QString TDrillModulation::isAnswerCorrect()
{
    // Tested first, because an unset choice and an unset right answer are both -1 and would
    // compare as equal.
    if (chosenAnswer < 0)
        return tr("Answer not selected.");
    if (chosenAnswer == correctAnswer)
        return QString();
    return tr("You chose %1.").arg(answers.value(chosenAnswer));
}
