/*
 * Picks a form, loads one of its recordings and judges the chosen form. generateQuestion draws the
 * forms, sounds and transposition, and prepareRecording turns a form position into a playable
 * recording with them. A wrong answer sends the chosen form through the same method, so both
 * recordings can be compared under equal conditions. The values correct and given are positions in
 * the forms list, with -1 for none, and not form numbers.
 */
#include "topics/harmony/sfordrill.h"

#include "core/random.h"
#include "runners/base/resultpage.h"
#include "theory/timesig.h"
#include "topics/harmony/sforlevel.h"

TSForDrill::TSForDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

const QList<int> &TSForDrill::instrumentTable()
{
    static const QList<int> table{1,  2,  3,  5,  6,  7,  8,  12, 22, 23, 25, 26, 27, 28, 41, 42, 43, 44,
                                  57, 58, 59, 60, 61, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
    return table;
}

TSForLevel *TSForDrill::formLevel() const
{
    return qobject_cast<TSForLevel *>(currentTopicLevel());
}

QString TSForDrill::formName(int position) const
{
    return position >= 0 && position < forms.count() ? forms.at(position)->name() : QString();
}

void TSForDrill::resetQuestion()
{
    for (int &i : instruments)
        i = 0;
    questionFileName.clear();
    answerFileName.clear();
    questionSMF.clear();
    answerSMF.clear();
    transposition = 0;
    forms.clear();
    correct = given = -1;
}

QString TSForDrill::generateQuestion()
{
    resetQuestion();
    TSForLevel *level = formLevel();
    // The limit of 5 matches the five answer buttons of the form window, and also the number of
    // forms a level knows.
    correct = level ? level->buildFormList(forms, 5) : -1;
    if (correct < 0)
        return QStringLiteral("TSForDrill.generateQuestion: No forms to select from!");
    instruments[0] = drillOptions.instrument();
    if (level->useSameSound()) {
        instruments[1] = instruments[2] = instruments[3] = instruments[0];
    } else {
        QList<int> candidates = instrumentTable();
        // Taking out the first sound and drawing the others without putting them back gives four
        // different sounds. The table has 35 entries, so at least 34 remain for the three draws.
        candidates.removeOne(instruments[0]);
        for (int s = 1; s < 4; ++s)
            instruments[s] = candidates.isEmpty() ? instruments[0] : candidates.takeAt(randomIndex(candidates.size()));
    }
    // The shift is drawn once per question, at most an octave either way, and stays in place for
    // the recording of a wrong answer.
    transposition = randomInRange(-12, 12);
    return prepareRecording(correct, questionSMF, questionFileName);
}

QString TSForDrill::prepareRecording(int position, TSMF &smf, QString &fileName)
{
    // A position outside the list returns an error text, while an empty string means success.
    // Callers pass that result on.
    if (position < 0 || position >= forms.count())
        return QStringLiteral("TSForDrill.generateQuestion: No forms to select from!");
    TSongFormMidi example;
    TSongFormList::randomExample(forms.at(position)->examples, example, 0);
    fileName = example.name;
    smf.clear();
    const QString error = smf.loadFromBlob(example.midi);
    if (!error.isEmpty())
        return QStringLiteral("TSForDrill: Load midi %1 error %2").arg(example.name, error);
    // Recordings without a time signature or tempo get defaults, 4/4 and 90, and values they
    // already carry are kept.
    if (smf.timeSig() == TTimeSigClass::tsNone)
        smf.setTimeSig(TTimeSigClass::ts44);
    if (smf.tempo() == 0)
        smf.setTempo(90);
    // Channels count from 1 and the sounds from 0, so channel 3 plays instruments[2]. All four
    // channels move by the same interval, which keeps the sections in one key relation.
    for (int channel = 1; channel <= 4; ++channel) {
        smf.insertProgramChangeAtStart(channel, channel, instruments[channel - 1]);
        smf.transposeChannel(channel, transposition);
    }
    return QString();
}

QString TSForDrill::questionInformation()
{
    return formName(correct);
}

QString TSForDrill::isAnswerCorrect()
{
    if (given < 0)
        return tr("Answer not selected.");
    if (given == correct)
        return QString();
    // Only a wrong choice needs a second recording. It is loaded here, before the result page uses
    // answerSMF, and a loading error is added to the feedback.
    const QString message = prepareRecording(given, answerSMF, answerFileName);
    return tr("The correct form was %1.  You chose %2.  %3").arg(formName(correct), formName(given), message);
}

TResultForm *TSForDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    if (answerCorrect) {
        page->showTextPage(tr("The form was %1").arg(formName(correct)), Qt::AlignCenter);
        page->setAnswerLists(nullptr, &questionSMF, nullptr, false);
    } else {
        page->showTextPage(feedback, Qt::AlignCenter);
        page->setAnswerLists(&answerSMF, &questionSMF, nullptr, false);
    }
    // After a correct answer answerSMF was never loaded, so the first play button is hidden and
    // only the question can be replayed.
    page->setPlayButtonsVisible(!answerCorrect, true, false);
    return page;
}
