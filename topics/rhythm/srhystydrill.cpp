/*
 * Draws a question by picking a style and one of its recordings, judges the chosen style and
 * builds the result page. A style is the same index everywhere: in the level's flags, in the
 * shared style table and in the student's answer. generateQuestion fills the question fields, the
 * answer is set from outside, isAnswerCorrect loads an example of a wrongly chosen style, and
 * createResultWidget offers that example beside the question.
 */
#include "topics/rhythm/srhystydrill.h"

#include "core/random.h"
#include "runners/base/resultpage.h"
#include "theory/rhythmfragment.h"
#include "topics/rhythm/srhystylevel.h"

TSRhyStyDrill::TSRhyStyDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSRhyStyLevel *TSRhyStyDrill::rhyStyLevel() const
{
    return qobject_cast<TSRhyStyLevel *>(currentTopicLevel());
}

// The cleared answer 0 is itself a style index; a missing choice is marked by -1 instead.
void TSRhyStyDrill::resetQuestion()
{
    style = 0;
    sample = nullptr;
    questionSmf.clear();
    answer = 0;
    answerExample.clear();
}

// Returns an empty text on success and an error message otherwise.
QString TSRhyStyDrill::generateQuestion()
{
    resetQuestion();
    TSRhyStyLevel *level = rhyStyLevel();
    const TRhythmStyleData &data = TRhythmStyleData::instance();
    // Only styles with recordings are drawn; the message names a style only
    // when none of the level's styles has any.
    QList<int> selected, recorded;
    if (level)
        for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
            if (level->styles[i]) {
                selected << i;
                if (!data.styles[i].files.isEmpty())
                    recorded << i;
            }
    if (selected.isEmpty())
        return QStringLiteral("TSRhyStyTopic::generateQuestion: No styles selected.");
    if (recorded.isEmpty()) {
        style = selected.at(randomIndex(selected.size()));
        return QStringLiteral("TSRhyStyTopic::generateQuestion: Style %1 hasn't any samples loaded.").arg(style);
    }
    // An index into recorded is not a style number: with recorded holding 2, 5 and 9, a draw of 1
    // gives style 5.
    style = recorded.at(randomIndex(recorded.size()));
    sample = data.randomStyleFile(style);
    if (!sample)
        return QStringLiteral("TSRhyStyTopic::generateQuestion: Style %1 hasn't any samples loaded.").arg(style);
    return questionSmf.loadFromBlob(sample->midiFile);
}

QString TSRhyStyDrill::questionInformation()
{
    const QString name = TRhythmStyleData::instance().styleName(style);
    return sample ? name + QLatin1Char(' ') + sample->fileName : name;
}

// An empty text means the answer is right. For a wrong one, answerExample receives a recording of
// the style that was chosen, so that it can be compared with the question.
QString TSRhyStyDrill::isAnswerCorrect()
{
    answerExample.clear();
    if (answer < 0)
        return tr("Answer not selected.");
    if (answer == style)
        return QString();
    const TRhythmStyleData &data = TRhythmStyleData::instance();
    if (const TRhythmStyleFile *example = data.randomStyleFile(answer)) {
        // An example that fails to load is dropped without spoiling the verdict; the result page
        // then hides its play button.
        if (!answerExample.loadFromBlob(example->midiFile).isEmpty())
            answerExample.clear();
    }
    return tr("The style was %1.  You selected %2.").arg(data.styleName(style), data.styleName(answer));
}

TResultForm *TSRhyStyDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    if (answer == style) {
        page->showTextPage(tr("The style was %1").arg(TRhythmStyleData::instance().styleName(style)),
                           Qt::AlignCenter);
        page->setAnswerLists(nullptr, &questionSmf, nullptr, true);
        page->setPlayButtonsVisible(false, true, false);
    } else {
        page->showTextPage(feedback, Qt::AlignCenter);
        page->setAnswerLists(answerExample.events.isEmpty() ? nullptr : &answerExample, &questionSmf, nullptr,
                             true);
        page->setPlayButtonsVisible(!answerExample.events.isEmpty(), true, false);
    }
    return page;
}
