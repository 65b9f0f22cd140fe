/*
 * Makes a four-part chord progression from the current level, decides which chords and voices the
 * student has to enter, and marks the entries. generateQuestion() clears the old state, runs the
 * generator and fills the key, the playback file and the element modes. The window then writes
 * chordAnswers, voiceAnswers and answerSmf, and isAnswerCorrect() compares the first two with
 * harmony. createResultWidget() reads the same fields, so they must stay untouched until the
 * result has been built.
 */
#include "topics/harmony/choprodrill.h"

#include <QDebug>

#include "core/random.h"
#include "drills/levels/levelharmony.h"
#include "drills/registeredtopic.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "topics/harmony/chordgridnotation.h"
#include "topics/harmony/choprolevel.h"

TChoProDrill::TChoProDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TChoProLevel *TChoProDrill::choProLevel() const
{
    return qobject_cast<TChoProLevel *>(currentTopicLevel());
}

int TChoProDrill::tonality() const
{
    return tonalityItem ? tonalityItem->tonality : key.keyTonality;
}

void TChoProDrill::resetQuestion()
{
    const int number = topic ? topic->topicNum : 0;
    advanced = TLevelHarmony::isAdvancedTopic(number);
    progressionTopic = TChoProLevel::isProgressionTopic(number);
    partDictation = TChoProLevel::isPartDictation(number);
    chordsToEnter = false;
    voicesToEnter = 0;
    displayFirstChord = false;
    displayFirstNote = false;
    instructions.clear();
    key = TKey();
    showKeySignature = false;
    contextNotes.clear();
    answerPlayback = false;
    questionSmf.clear();
    elementModes = {{2, 2, 2, 2, 2}};
    chordAnswers.clear();
    labelStyle = THar_LabelStyle();
    harmony.clear();
    // This points at an entry held by the level, not at a copy, so it is dropped before another
    // question may use another level.
    tonalityItem = nullptr;
    voiceAnswers.clear();
    elementErrors = {{0, 0, 0, 0, 0}};
    answerSmf.clear();
}

// An empty return means the question is ready. A text means it failed, and the fields may then be
// only partly filled.
QString TChoProDrill::generateQuestion()
{
    TChoProLevel *level = choProLevel();
    resetQuestion();
    if (!level)
        return tr("No level is chosen for this question.");
    const TLevelHarmony &block = level->harmony;
    // The generator draws at random: a draw that finds no progression is retried
    // a few times before the question fails.
    THar_Log log;
    bool generated = false;
    // The options are set and the log is replaced on each run, so after five failures only the
    // lines of the fifth run are reported.
    for (int attempt = 0; attempt < generationAttempts && !generated; ++attempt) {
        block.setGeneratorOptions(harmony, 1, advanced, partDictation);
        log = initHarmonyRequest();
        generated = harmony.generate(log);
    }
    if (!generated) {
        QStringList lines = log.messages;
        while (lines.size() > 10)
            lines.removeFirst();
        lastLog = lines;
        // the generator's own lines go to the log, the student reads one sentence
        qInfo().noquote() << "chord progression not generated:" << lines.join(QLatin1Char('\n'));
        return tr("The chord progression for this question could not be made. Try again, or choose another level.");
    }
    // Marking counts on at least one chord: with none and the first chord shown, it would expect 0
    // - 1 = -1 items.
    if (harmony.chords().isEmpty())
        return tr("The chord progression for this question has no chords. Try again, or choose another level.");

    labelStyle = harmony.parameters().labelStyle;
    displayFirstChord = level->displayFirstChord;
    displayFirstNote = level->displayFirstNote;
    showKeySignature = block.keySet.showKeySignature;
    key = harmony.key();
    const int index = block.indexOfTonality(key.keyTonality);
    // The index has to be checked before at(), which does not accept a negative position.
    if (index < 0)
        return tr("The key of this question is not one of the level's keys.");
    tonalityItem = block.tonalities.at(index);

    // the bass line takes the chord emphasis of the settings (reduced on the built-in synthesizer)
    harmony.writeToSmf(questionSmf, programSettings()->midi_emph_cho);
    if (block.tempoSimple > 0)
        questionSmf.setTempo(block.tempoSimple);
    contextNotes.addTonalityContext(key, block.startingPitch.value, true, 2);
    questionSmf.prependNotes(contextNotes);

    QString names;
    int named = 0;
    for (int i = 0; i < ceCount; ++i) {
        const TChoProElementOptions &e = level->elements[size_t(i)];
        elementModes[size_t(i)] = chooseQuestionKind(e.enter, e.show, e.hide);
        if (elementModes[size_t(i)] != 0)
            continue;
        if (i == ceChords) {
            chordsToEnter = true;
            continue;
        }
        ++voicesToEnter;
        // A new name goes in front of the earlier ones, so the text runs from the highest voice
        // down. With bass, tenor and alto to enter it grows from "Bass" to "Tenor and Bass" to
        // "Alto, Tenor and Bass".
        const QString name = elementDisplayName(i);
        if (named == 0)
            names = name;
        else if (named == 1)
            names = tr("%1 and %2").arg(name, names);
        else
            names = tr("%1, %2").arg(name, names);
        ++named;
    }
    if (!chordsToEnter && voicesToEnter == 0)
        return QStringLiteral("TChoProDrill.generateQuestion: No voices or chords to enter");
    answerPlayback = voicesToEnter > 0 && level->answerPlayback;
    if (voicesToEnter >= 2)
        instructions = tr("Enter the notes for the %1 parts.").arg(names) + QStringLiteral("\n\n");
    else if (voicesToEnter == 1)
        instructions = tr("Enter the notes for the %1 part.").arg(names) + QStringLiteral("\n\n");
    if (chordsToEnter) {
        // A voice sentence already ends in two line breaks, so the chord sentence can follow it
        // directly. The window turns the breaks into HTML.
        if (instructions.isEmpty())
            instructions = tr("Enter the chord symbols.");
        else
            instructions += tr("You also need to enter the chord symbols.");
    }
    return QString();
}

QString TChoProDrill::questionInformation()
{
    return harmony.progressionText(labelStyle, true);
}

// An empty return means that all is correct. A given first chord or note is not counted: with 8
// chords, the first chord and first notes shown, and the chords and two voices to enter, 7 + 7 + 7
// = 21 items are expected, and 3 errors leave 18 correct.
QString TChoProDrill::isAnswerCorrect()
{
    const int n = harmony.chords().size();
    int expected = 0;
    int incorrect = 0;
    if (chordsToEnter) {
        const int errors = harmony.chordErrors(chordAnswers);
        elementErrors[ceChords] = errors;
        incorrect += errors;
        expected += n - (displayFirstChord ? 1 : 0);
    }
    if (voicesToEnter > 0) {
        for (int v = ceBass; v <= ceSoprano; ++v) {
            if (elementModes[size_t(v)] != 0)
                continue;
            // value() yields an empty list for a voice that was not stored, where at() would go
            // out of range.
            const int errors = harmony.voiceErrors(v, voiceAnswers.value(v), displayFirstNote);
            elementErrors[size_t(v)] = errors;
            incorrect += errors;
            expected += n - (displayFirstNote ? 1 : 0);
        }
    }
    // Every surplus answer is an error, so the correct items never fall below none.
    setComplexScore(expected, incorrect, qMax(0, expected - incorrect));
    return incorrect > 0 ? incorrectText() : QString();
}

TResultForm *TChoProDrill::createResultWidget(QWidget *parent)
{
    TResultForm *form = resultFormFor(this, parent);
    form->setMinimumWidth(800);
    std::array<int, 4> answered{{0, 0, 0, 0}};
    for (int v = 0; v < 4; ++v)
        answered[size_t(v)] = elementModes[size_t(v)] == 0 ? 1 : 0;
    TChordGridNotation::buildResultGrid(harmony, showKeySignature, chordAnswers, voiceAnswers, answered,
                                        chordsToEnter ? 1 : 0, labelStyle, form);
    // The student's voices sound from their recording only when they were wrong.
    form->setAnswerLists(voicesToEnter > 0 && !answerCorrect ? &answerSmf : nullptr, &questionSmf, nullptr, false);
    // On a single page one notation is tied to the question's playback. With two, the upper one
    // goes with the question and the lower one with the student's answer.
    if (form->isSingleNotationPage()) {
        form->setQuestionPlayback(form->singleNotation(), -1);
    } else {
        form->setQuestionPlayback(form->upperNotation(), -1);
        form->setUserAnswerPlayback(form->lowerNotation(), -1);
    }
    return form;
}
