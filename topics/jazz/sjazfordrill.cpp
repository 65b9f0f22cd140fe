/*
 * Asks which jazz form is being played. generateQuestion picks the alternatives and the right one
 * among them, then loadFormMidi loads a random example of it into questionSMF. isAnswerCorrect
 * also loads an example of a wrongly chosen form, so createResultWidget, which hands that one to
 * the result page, has to come after it.
 */
#include "topics/jazz/sjazfordrill.h"

#include "core/random.h"
#include "runners/base/resultpage.h"
#include "theory/timesig.h"
#include "topics/jazz/sjazforlevel.h"

TSJazForDrill::TSJazForDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

TSJazForLevel *TSJazForDrill::formLevel() const
{
    return qobject_cast<TSJazForLevel *>(currentTopicLevel());
}

QString TSJazForDrill::formName(int index) const
{
    return index >= 0 && index < choices.count() ? choices.at(index)->name() : QString();
}

QString TSJazForDrill::generateQuestion()
{
    TSJazForLevel *level = formLevel();
    questionSMF.clear();
    questionName.clear();
    transposition = 0;
    choices.clear();
    correct = chosen = -1;
    correct = level ? level->chooseForms(choices, 6) : -1;
    if (correct < 0)
        return QStringLiteral("TSJazForDrill.generateQuestion: No forms to select from!");
    // Drawn before loadFormMidi, which applies it; the same shift is used again for a wrongly
    // chosen form, so both are moved alike.
    transposition = randomInRange(-6, 12);
    return loadFormMidi(correct, questionSMF, questionName);
}

// Works for any index into choices, the right or the chosen one, and returns an empty text on
// success.
QString TSJazForDrill::loadFormMidi(int index, TSMF &smf, QString &name)
{
    smf.clear();
    if (index < 0 || index >= choices.count() || choices.at(index)->examples.isEmpty())
        return QStringLiteral("TSJazForDrill.generateQuestion: No forms to select from!");
    TSongFormMidi example;
    TSongFormList::randomExample(choices.at(index)->examples, example, 0);
    name = example.name;
    const QString error = smf.loadFromBlob(example.midi);
    if (!error.isEmpty())
        return QStringLiteral("TSJazForDrill: Load midi %1 error %2").arg(example.name, error);
    // An example that gives no time signature is taken as 4/4, one without a tempo as 90.
    if (smf.timeSig() == TTimeSigClass::tsNone)
        smf.setTimeSig(TTimeSigClass::ts44);
    if (smf.tempo() == 0)
        smf.setTempo(90);
    // bass and piano (channels 2 and 3) move; the drums stay
    smf.transposeChannel(2, transposition);
    smf.transposeChannel(3, transposition);
    smf.adjustVelocity(1, -32);
    smf.adjustVelocity(2, -32);
    return QString();
}

QString TSJazForDrill::questionInformation()
{
    return formName(correct);
}

QString TSJazForDrill::isAnswerCorrect()
{
    if (chosen < 0)
        return tr("Answer not selected.");
    if (chosen == correct)
        return QString();
    // Loaded only once the answer is known to be wrong. A failed load doesn't change the verdict;
    // its text just ends the message.
    const QString error = loadFormMidi(chosen, chosenSMF, chosenName);
    return tr("The correct jazz form was %1.  You chose %2.  %3").arg(formName(correct), formName(chosen), error);
}

TResultForm *TSJazForDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    if (answerCorrect) {
        page->showTextPage(tr("The jazz form was %1").arg(formName(correct)), Qt::AlignCenter);
        page->setAnswerLists(nullptr, &questionSMF, nullptr, false);
    } else {
        page->showTextPage(feedback, Qt::AlignCenter);
        page->setAnswerLists(&chosenSMF, &questionSMF, nullptr, false);
    }
    // The first flag goes with the chosen form: after a right answer setAnswerLists got null for
    // it, so there is nothing separate to play.
    page->setPlayButtonsVisible(!answerCorrect, true, false);
    return page;
}
