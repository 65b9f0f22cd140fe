/*
 * Generates a two-voice chord progression and asks the student to sing its top or bottom line.
 * generateQuestion picks the line, has the harmony generator write the voices and fills two lists:
 * playedNotes with both voices and expectedNotes with the asked line alone. isAnswerCorrect
 * compares the sung answerNotes with expectedNotes by pitch, and createResultWidget shows the
 * lists as notation. Each new question starts with resetQuestion, so nothing carries over from the
 * one before.
 */
#include "topics/harmony/scousindrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "topics/harmony/scousinlevel.h"

#include <QList>

namespace {
// Up by letter steps, the accidental kept.
TPitch raisedByLetters(TPitch pitch, int steps)
{
    // Stops early once the pitch has become none.
    for (int i = 0; i < steps && !pitch.isNone(); ++i)
        pitch.moveToNextLetter(0);
    return pitch;
}
} // namespace

TSCouSinDrill::TSCouSinDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSCouSinLevel *TSCouSinDrill::couSinLevel() const
{
    return qobject_cast<TSCouSinLevel *>(currentTopicLevel());
}

void TSCouSinDrill::resetQuestion()
{
    playedNotes.clear();
    clef = 4;
    instruction.clear();
    lineAsked = 0;
    sharps = false;
    expectedCount = 0;
    expectedNotes.clear();
    answerNotes.clear();
}

// Voices 0 and 1 keep the given range, voice 2 lies three letters higher and voice 3 six. A low
// limit of C thus becomes F for voice 2 and B for voice 3.
std::array<TPitchRange, 4> TSCouSinDrill::voiceRanges(const TPitchRange &range)
{
    std::array<TPitchRange, 4> out{range, range, range, range};
    out[2].low = raisedByLetters(range.low, 3);
    out[2].high = raisedByLetters(range.high, 3);
    out[3].low = raisedByLetters(out[2].low, 3);
    out[3].high = raisedByLetters(out[2].high, 3);
    return out;
}

// Returns an empty string on success and an error text otherwise. On failure both note lists stay
// empty, as they are filled only after the harmony has been generated.
QString TSCouSinDrill::generateQuestion()
{
    resetQuestion();
    TSCouSinLevel *level = couSinLevel();
    if (!level)
        return tr("Unable to generate progression.");
    // Holds the allowed lines, 0 for top and 1 for bottom; with a single entry the random pick has
    // no choice.
    QList<int> lines;
    for (int i = 0; i < 2; ++i)
        if (level->questions[i])
            lines << i;
    if (lines.isEmpty())
        return tr("Unable to generate progression.");
    lineAsked = lines.at(randomIndex(lines.size()));

    THar_Parameters p;
    p.advanced = false;
    p.anacrusis = false;
    p.aural = true;
    p.voiceLeading = true;
    p.lengthInBars = false;
    // Two chords more than the level asks for are generated, but the loop below takes only the
    // first numChords. For 5 chords the length is 7 and the last two are not used.
    p.length = level->numChords + 2;
    p.timeSignature = TTimeSigClass::ts44;
    p.cadences = 1;
    THar_Harmony harmony;
    harmony.setParameters(p);
    TPitchRange range = level->startNoteRange.range;
    // Only range type 3 keeps the level's own limits; for other types the user's vocal range
    // replaces them.
    if (level->startNoteRange.rangeType() != 3) {
        const TPitchRange vocal = userVocalRange();
        range.low = vocal.low;
        range.high = vocal.high;
    }
    const std::array<TPitchRange, 4> ranges = voiceRanges(range);
    harmony.setVoiceRanges(true, ranges);
    harmony.setVoiceRanges(false, ranges);
    harmony.setKey(TKey());
    THar_Vocab *vocab = THarData::instance().vocabByNum(10038);
    if (!vocab)
        return tr("Unable to generate progression.");
    harmony.setVocab(vocab);
    harmony.setCadence(0, 1);
    THar_Log log = initHarmonyRequest();
    if (!harmony.generate(log))
        return tr("Unable to generate progression.");

    TMidiPlayNoteList top, bottom;
    // Voice 1 is the top line and voice 0 the bottom one.
    harmony.voiceNotes(top, 1);
    harmony.voiceNotes(bottom, 0);
    for (int i = 0; i < level->numChords; ++i) {
        if (i < top.size()) {
            TMidiPlayNote n = top.at(i);
            n.duration = 4;
            n.dotted = 0;
            // Copied before the duration may be set to 0 below, so the expected line keeps its
            // full note lengths.
            if (lineAsked == 0)
                expectedNotes.append(n);
            // Length 0 makes the top note sound together with the bottom note appended right after
            // it. Without a bottom note it keeps its length of 4.
            if (i < bottom.size())
                n.duration = 0;
            playedNotes.append(n);
        }
        if (i < bottom.size()) {
            TMidiPlayNote n = bottom.at(i);
            n.duration = 4;
            n.dotted = 0;
            if (lineAsked == 1)
                expectedNotes.append(n);
            playedNotes.append(n);
        }
    }
    // Chosen from both voices, so the clef does not depend on the line asked.
    clef = playedNotes.bestClef(true, true, false, false);
    instruction = lineAsked == 0 ? tr("Sing the TOP line of this progression.")
                                 : tr("Sing the BOTTOM line of this progression.");
    expectedCount = expectedNotes.size();
    return QString();
}

QString TSCouSinDrill::questionInformation()
{
    return expectedNotes.toPlayStringPlain();
}

QString TSCouSinDrill::isAnswerCorrect()
{
    TMidiPlayComparePitch compare;
    compare.reset();
    expectedNotes.comparePitches(answerNotes, compare);
    complexExpected = expectedNotes.size();
    complexCorrect = compare.correct;
    // Adds the extra notes to the expected ones that were missed: with 5 expected, 4 correct and 1
    // extra this is 1 + 5 - 4 = 2.
    complexIncorrect = compare.extra + complexExpected - compare.correct;
    // Every expected note must match and none may be left over.
    if (compare.extra == 0 && compare.correct == expectedNotes.size())
        return QString();
    return incorrectText();
}

TResultForm *TSCouSinDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showSingleNotationPage(TTimeSigClass::tsNone, QStringLiteral("S"), QStringLiteral("S"));
    page->setSingleNotationContent(tr("Question"), &playedNotes, clef, 0, 1, 5);
    page->setSingleNotationContent(tr("Answer"), &expectedNotes, clef, 0, 1, 5);
    TNotation *notation = page->singleNotation();
    // The playback numbers 0, 1 and 2 follow the order in which the contents are set, so the two
    // must change together.
    page->setQuestionPlayback(notation, 0);
    page->setCorrectAnswerPlayback(notation, 1);
    // The student's own notes are shown only after a wrong answer, so answerCorrect has to be
    // settled before this page is built.
    if (!answerCorrect) {
        page->setSingleNotationContent(tr("Your answer"), &answerNotes, clef, 0, 1, 5);
        page->setUserAnswerPlayback(notation, 2);
    }
    page->relayout();
    page->setAnswerListCopies(answerCorrect ? nullptr : &answerNotes, &playedNotes, &expectedNotes);
    page->setReplaySingingVisible(true);
    return page;
}
