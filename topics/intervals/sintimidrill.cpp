/*
 * Sets singing exercises in which an interval is played and the user sings it back.
 * generateQuestion stores the interval, its direction and the two notes, isAnswerCorrect compares
 * the sung notes with them and words the difference, and createResultWidget presents the outcome.
 * The sung notes must be in answerNotes, with their number in answerNoteCount, before the check.
 * The check may rewrite answerNotes, so that the result page shows note names that fit the
 * question.
 */
#include "topics/intervals/sintimidrill.h"

#include "core/random.h"
#include "runners/base/resultpage.h"
#include "theory/interval.h"
#include "theory/timesig.h"
#include "topics/intervals/sintimilevel.h"

TSIntImiDrill::TSIntImiDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

TSIntImiLevel *TSIntImiDrill::level() const
{
    return qobject_cast<TSIntImiLevel *>(currentTopicLevel());
}

void TSIntImiDrill::resetQuestion()
{
    questionCaption.clear();
    interval = -1;
    direction = 0;
    melodic = false;
    instruction.clear();
    givenNote = TMidiPlayNote();
    showName = true;
    questionNoteCount = 0;
    questionNotes.clear();
    answerNoteCount = 0;
    answerNotes.clear();
}

QString TSIntImiDrill::generateQuestion()
{
    resetQuestion();
    TSIntImiLevel *lv = level();
    // A missing level yields an empty choice, so the one test below covers both cases and lv is
    // valid after it.
    const TIntervalChoice pair = lv ? lv->intervals.randomChoice() : TIntervalChoice();
    if (pair.isEmpty())
        return tr("TSIntImiDrill::generateQuestion: No intervals to select from.");
    interval = pair.interval;
    // 0 is up and 1 is down, for harmonic intervals too, where it sets which note is sung first.
    direction = lv->chooseDirection(pair.group);
    melodic = pair.group != TLevelIntervalGroup::Harmonic;
    showName = lv->displayName;
    questionCaption = intervalName(interval);
    if (melodic) {
        instruction = tr("Sing the played interval.");
        questionCaption = direction == 1 ? tr("%1 DESCENDING").arg(questionCaption)
                                         : tr("%1 ASCENDING").arg(questionCaption);
    } else {
        instruction = direction == 1 ? tr("Sing the played interval from TOP to BOTTOM.")
                                     : tr("Sing the played interval from BOTTOM to TOP.");
    }
    const TPitch first = lv->startNoteRange.startingNote(intervalSemitones(interval), direction == 0, randomBool());
    if (first.isNone())
        return tr("TSIntImiDrill::generateQuestion: No intervals to select from.");
    const TPitch second =
        pitchAtInterval(first, interval, direction == 1 ? TDirectionClass::dirDown : TDirectionClass::dirUp);
    // The notes are stored in the order to sing them, also for a harmonic pair, since the check
    // compares by position.
    questionNotes.appendNote(first, melodic ? 4 : 0);
    questionNotes.appendNote(second, melodic ? 4 : 2);
    questionNoteCount = 2;
    givenNote = questionNotes.at(0);
    return QString();
}

// An empty string means the exact notes were sung; otherwise the text says what differed.
QString TSIntImiDrill::isAnswerCorrect()
{
    const int n = questionNoteCount;
    // Taking the smaller number keeps the reads of answerNotes within the list.
    const int m = qMin(answerNoteCount, answerNotes.count());
    if (m < 2)
        return tr("Answer not fully entered.");
    int exact = 0;
    int octaves = 0;
    int offset = 0;
    for (int i = 0; i < n && i < questionNotes.count(); ++i) {
        const int q = questionNotes.at(i).noteNum;
        const int a = i < m ? answerNotes.at(i).noteNum : -1;
        if (a == q) {
            ++exact;
        } else if (a > 0 && a % 12 == q % 12) {
            // Counts notes that are off by whole octaves and by the same amount. For 60 and 67
            // sung as 72 and 79, d is 6 - 5 = 1 twice, so octaves reaches 2 with offset 1. Unequal
            // shifts set octaves back to 0.
            const int d = a / 12 - q / 12;
            if (octaves == 0)
                offset = d;
            if (d == offset)
                ++octaves;
            else
                octaves = 0;
        }
    }
    if (exact == n) {
        answerNotes = questionNotes;
        return QString();
    }
    QString text = incorrectText();
    if (n == 2 && m == 2 && answerNotes.at(0).noteNum == questionNotes.at(1).noteNum
        && answerNotes.at(1).noteNum == questionNotes.at(0).noteNum) {
        text = tr(" - correct notes, but in the wrong order.");
        // The question's notes are written back in the sung order: the pitches stay, and the
        // spelling follows the question.
        answerNotes[0] = questionNotes.at(1);
        answerNotes[1] = questionNotes.at(0);
    } else if (octaves == n) {
        if (offset == 1)
            text = tr(" - 1 octave too high");
        else if (offset == -1)
            text = tr(" - 1 octave too low");
        else if (offset < -1)
            text = tr(" - %1 octaves too low").arg(-offset);
        else
            text = tr(" - %1 octaves too high").arg(offset);
        // The question's notes moved by the offset sound as sung but keep the question's spelling.
        answerNotes = questionNotes;
        answerNotes.transposeOctaves(offset);
    } else {
        const int a0 = answerNotes.at(0).noteNum;
        const int a1 = answerNotes.at(1).noteNum;
        const int sungDirection = a1 < a0 ? 1 : 0;
        // With 60 and 64 sung for a rising fifth from 60, the difference is 4 semitones up: the
        // direction agrees, and the text names the major third.
        const int sung = intervalForSemitones(a1 - a0);
        if (sungDirection != direction)
            text = tr(" - opposite direction.");
        else if (sung != interval)
            text = tr(" - %1").arg(intervalName(sung));
        else
            text = tr(" - correct interval, but on different notes");
        const int dir = sungDirection == 1 ? TDirectionClass::dirDown : TDirectionClass::dirUp;
        // The second note is respelled to fit the first at the sung interval. Where that gives no
        // pitch, the first is fitted to the second in the other direction.
        const TPitch p = transposeByInterval(answerNotes.at(0).pitch(), sung, dir);
        if (!p.isNone()) {
            answerNotes[1].setPitch(p);
        } else {
            const int back = a0 <= a1 ? TDirectionClass::dirDown : TDirectionClass::dirUp;
            const TPitch q = transposeByInterval(answerNotes.at(1).pitch(), sung, back);
            if (!q.isNone())
                answerNotes[0].setPitch(q);
        }
    }
    return text;
}

TResultForm *TSIntImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    // Changes the drill's own lists and not copies, so the answer check has to be done before.
    questionNotes.makeBlockChord();
    answerNotes.makeBlockChord();
    page->setNotationPitches(&questionNotes, &answerNotes, 0, 1, 4, TTimeSigClass::ts44);
    page->setNotationCaptions(tr("Correct answer - %1").arg(intervalName(interval)),
                              tr("Your answer %1").arg(answerCorrect ? QString() : feedback));
    questionNotes.applyPlayStyle(2);
    answerNotes.applyPlayStyle(2);
    page->setLowerNotationVisible(!answerCorrect);
    // A correct answer hides the lower notation, and this empty list takes the place of the sung
    // notes.
    const TMidiPlayNoteList none;
    page->setAnswerListCopies(answerCorrect ? &none : &answerNotes, &questionNotes, nullptr);
    page->setQuestionPlayback(page->upperNotation(), -1);
    page->setUserAnswerPlayback(page->lowerNotation(), -1);
    page->setReplaySingingVisible(true);
    page->relayout();
    return page;
}
