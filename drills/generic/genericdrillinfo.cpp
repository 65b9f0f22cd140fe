/*
 * Turns one library question into a playable drill and later assesses the answer. Preparation runs
 * in a fixed order: clear the old state, pick a question, load its extracts by their usage codes
 * into scores, media and recordings, prepare the part that belongs to the question type, then
 * build the starting sound and the count-in. Preparing methods report by string: an empty one
 * means success, other text ends the preparation and is handed up. Assessment uses the same
 * convention, so an empty result is a correct answer. It compares the answer score or chosen index
 * with what preparation left in the shared members, and the result page is built from these
 * members last.
 */
#include "drills/generic/genericdrillinfo.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/genericlevel.h"
#include "drills/generic/genericresult.h"
#include "drills/topiclevel.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "notation/extractoptions.h"
#include "notation/score.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/compare.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "theory/chord.h"
#include "theory/duration.h"
#include "theory/harmonydata.h"
#include "theory/jazzchord.h"
#include "theory/key.h"
#include "theory/scadeg.h"
#include "theory/solfegeoptions.h"
#include "theory/tapresult.h"
#include "theory/timesig.h"
#include "widgets/progress.h"

namespace {

// The name goes into error messages, so a missing extract or owner gives an empty name instead of
// a crash.
QString fileNameOf(const TContentExtract *extract)
{
    return extract && extract->owner ? extract->owner->fileName : QString();
}

// The default selections of a usage for the whole score: shown, played,
// or shown and edited; empty for other usages.
QString defaultOptionsFor(int usage, const TContentQuestion *question, const TNotationScore &score)
{
    // The usage code picks the flags. Codes 3, 12, 22 and 26 are shown, 13, 23 and 27 are played,
    // and 24 is the student's working copy. That copy is editable except for chord symbol
    // questions; with no question given it counts as editable.
    switch (usage) {
    case 3: case 12: case 22: case 26: return score.defaultExtractOptions(false, true, false);
    case 13: case 23: case 27: return score.defaultExtractOptions(true, false, false);
    case 24:
        return score.defaultExtractOptions(false, true, !(question && question->questionType == qtChordSymbols));
    default: return QString();
    }
}

// Declared ahead because the checks use these helpers before their bodies, which stand in a later
// block of the same unnamed namespace.
int voicesOf(const TNotationPart *part);
QList<TNotationPart *> editableParts(const TNotationScore &score);
QList<TNotationBarChord *> chordSymbols(const TNotationScore &score, bool jazz);

// Every melodic track on the piano.
void usePiano(TMidiPlayTrackSet &set)
{
    // Channel 10 is the percussion channel of General MIDI, where a program number selects a drum
    // kit and not an instrument, so that track keeps its own.
    for (TMidiPlayTrack &track : set.tracks)
        if (track.channel != 10)
            track.program = 1;
}

} // namespace

TDrillLibraryEngine *createGenericDrillInfo(TDrill *drill) { return new TGenericDrillInfo(drill); }

// reset() creates the five scores here, so the methods that dereference them find an object even
// before the first question is prepared.
TGenericDrillInfo::TGenericDrillInfo(TDrill *d) : TDrillLibraryEngine(d), drill(d) { reset(); }

TGenericDrillInfo::~TGenericDrillInfo() = default;

// Runs at the start of each preparation, because the loading code sets flags such as hasPrompt and
// drillPlay to true and relies on finding them false. The choice entries and cachedQuestionNum are
// left alone on purpose of the cache: selectQuestion() decides whether they still fit.
void TGenericDrillInfo::reset()
{
    question = nullptr;
    promptMedia = startingMedia = nullptr;
    questionImage = QPixmap();
    notationQuestion = hasPrompt = drillPlay = false;
    // The scores are replaced, not emptied. Pointers to parts, bars or chords taken from the
    // previous question's scores must not be used after this.
    correctNotation.reset(new TNotationScore);
    workingNotation.reset(new TNotationScore);
    displayNotation.reset(new TNotationScore);
    answerNotation.reset(new TNotationScore);
    resultNotation.reset(new TNotationScore);
    // The slots are indexed by tap result codes. The highlight comparisons count into them and set
    // markTallyInUse to tell that the numbers mean something.
    markTally = QVector<int>(7, 0);
    markTallyInUse = false;
    correctTitle.clear();
    workingTitle.clear();
    playCount = 0;
    metronomeBars = 0;
    shownOrder.clear();
    firstCorrect = -1;
    chosenIndex = -1;
    chosenChoice = nullptr;
    answerText.clear();
    startingBuilt = 0;
    startingReady = false;
    // Minus one stands for no pattern to build, since 0 is a real pattern;
    // prepareStartAndCountIn() tests for zero or more.
    startingPattern = -1;
    startingMinor = false;
    countInBars = 0;
    playNotes = TMidiPlayTrackSet();
    questionRecording.clear();
    startingRecording.clear();
    tapping.resetTapping();
    tapping.correctTimes.clear();
    tappedPart = -1;
    tappingRecording.clear();
    countInTimeSig = TTimeSigClass::ts44;
    countInTempo = 90;
    chordSymbolMap.clear();
    // A fallback for the time before a question is picked: a negative setting becomes 0, and so
    // does a program without settings. selectQuestion() then replaces it with the drill's own
    // choice.
    durationTextStyle = programSettings() ? std::max(0, programSettings()->LANG_RHYTHM) : 0;
}

void TGenericDrillInfo::useChordSymbols(TNotationScore &score) const
{
    // The score looks its names up by text, so the chord number becomes a string key. The order
    // counts: first the names, then the texts made from them, then the layout, which has to fit
    // the new texts. A score without bars is not laid out.
    score.jazzNameMap.clear();
    for (auto it = chordSymbolMap.constBegin(); it != chordSymbolMap.constEnd(); ++it)
        score.jazzNameMap.insert(QString::number(it.key()), it.value());
    score.updateChordSymbolTexts();
    if (score.barCount() > 0)
        score.relayout();
}

QString TGenericDrillInfo::durationText(const QString &text) const
{
    return TDuration::expandDurationTags(text, durationTextStyle);
}

// Leaves the picked question in the member and returns an empty string, or returns the reason why
// there is none. The symbol map is drawn here once and then shared, so the same chord reads alike
// in the question, the choices and the result.
QString TGenericDrillInfo::selectQuestion()
{
    if (drill->drillOptions.chordSymbolSelection()->isEmpty())
        return tr("Internal error: chord symbols not set");
    // One draw of the selection for all the question's scores.
    chordSymbolMap = TChordData::instance().symbolMap(*drill->drillOptions.chordSymbolSelection());
    durationTextStyle = drill->drillOptions.usesUSRhythmNames() ? 1 : 0;
    TTopicLevel *level = drill->currentTopicLevel();
    if (!level)
        return tr("No library questions to select from!");
    const int asked = drill->scores.questionsAsked;
    int num = 0;
    if (!level->questionSequence.isEmpty()) {
        // A fixed sequence takes precedence over the question list and its random setting. It
        // starts again at its end: with 5 entries and 12 questions asked, 12 % 5 is 2, so the
        // third entry comes next.
        num = level->questionSequence.at(asked % level->questionSequence.size());
    } else {
        const QList<int> &list = level->libraryQuestions;
        if (list.isEmpty())
            return tr("No library questions to select from!");
        // The empty list was refused just above, which keeps both the remainder and the random
        // draw away from a size of 0. In list order, 4 questions with 9 asked give index 1.
        const int index = level->randomOrder ? randomIndex(list.size()) : asked % list.size();
        num = list.at(index);
    }
    question = contentQuestionData().question(num);
    if (!question)
        return tr("Question with internal id %1, not found!").arg(num);
    // A question is listed once, however often it is asked.
    if (!level->usedQuestions.contains(num))
        level->usedQuestions.append(num);
    // The loaded choices are kept while the same question comes up again, which saves reading
    // their files. Another number must empty the list here, because prepareChoices() loads only
    // into an empty one.
    if (num != cachedQuestionNum) {
        entries.clear();
        cachedQuestionNum = num;
    }
    return QString();
}

// Any non-empty return leaves the drill partly prepared, as the old state is gone by then. The
// next call starts over from reset(), so nothing has to be undone on the error paths.
QString TGenericDrillInfo::prepareQuestion()
{
    reset();
    QString message = selectQuestion();
    if (!message.isEmpty())
        return message;
    // The engine's own choice check comes before the editors' checks.
    if (question->questionType == qtMultipleChoice && question->choices.count() < 2)
        return tr("Less than 2 choices available.");
    // Runs before any file is read, so a question with bad settings is refused with its own
    // message and not with a loading error.
    message = question->validate();
    if (!message.isEmpty())
        return message;
    TContentFileData &lib = contentFileData();
    // One pass over the extracts. Those for prompt and start count only when the question's
    // matching setting names their usage; an extract that does not match the setting is passed
    // over without a message.
    for (TQuestionExtract *qe : question->extracts) {
        // Usage 25 is the blank notation. Its content sits in the options string and not in a
        // file, so it is the one usage let through without an extract.
        TContentExtract *extract = qe->extractNum > 0 ? lib.extractByNum(qe->extractNum) : nullptr;
        if (!extract && qe->extractUsage != 25)
            continue;
        const int usage = qe->extractUsage;
        switch (usage) {
        case 20:
        case 29:
            // The play setting uses the same codes as the usage, 20 or 29. The media is only
            // pointed to here, not read.
            if (question->promptPlayType == usage) {
                promptMedia = extract;
                hasPrompt = true;
            }
            break;
        case 21:
            if (question->promptShowType == 21) {
                TTaskResult r;
                const QByteArray bytes = extract->fileData(r);
                if (!r.isOk())
                    return r.text();
                QImage image;
                if (!image.loadFromData(bytes))
                    return tr("Unrecognised image in %1.").arg(fileNameOf(extract));
                questionImage = QPixmap::fromImage(image);
            }
            break;
        case 22:
            if (question->promptShowType == 22) {
                message = loadExtractNotation(extract, *displayNotation, qe, question, false);
                if (!message.isEmpty())
                    return tr("Unable to load display notation %1.").arg(fileNameOf(extract)) + QStringLiteral("  ")
                           + message;
                displayNotation->setMouseMode(nmmNothing, true);
                // Shown on one line; only a tapping exercise wraps it.
                if (displayNotation->justified == njMulti)
                    displayNotation->justified = njSingle;
            }
            break;
        case 23:
            if (question->promptPlayType == 23) {
                // The score is needed just long enough to take its notes. They stay in playNotes
                // until the end of the preparation, because a tapping question builds its playback
                // from them.
                TNotationScore played;
                message = loadExtractNotation(extract, played, qe, question, false);
                if (!message.isEmpty())
                    return tr("Unable to load play notation %1.").arg(fileNameOf(extract)) + QStringLiteral("  ")
                           + message;
                // An upbeat takes up a bar of its own that the metronome does not count: 9 bars
                // with an upbeat give 8. The lower limit keeps a score without bars from giving
                // -1.
                if (question->playMetronome)
                    metronomeBars = std::max(0, played.barCount() - (played.anacrusisLength > 0 ? 1 : 0));
                played.getPlayNotes(playNotes, -1);
                // The recording is made from the track set, so the instruments have to be changed
                // before that step.
                if (question->playPianoInstead)
                    usePiano(playNotes);
                questionRecording.setFromTrackSet(playNotes);
                hasPrompt = drillPlay = true;
            }
            break;
        case 24:
            message = loadExtractNotation(extract, *workingNotation, qe, question, false);
            if (!message.isEmpty())
                return tr("Unable to load update notation %1.").arg(fileNameOf(extract)) + QStringLiteral("  ") + message;
            workingTitle = extract->fileTitle();
            // A highlight question keeps its answer in the same extract as the question. The file
            // is therefore loaded twice, once as the student's copy and once as the key, and usage
            // 26 is skipped for this type.
            if (question->questionType == qtHighlight) {
                message = loadExtractNotation(extract, *correctNotation, qe, question, true);
                if (!message.isEmpty())
                    return tr("Unable to load highlight correct notation %1.").arg(fileNameOf(extract))
                           + QStringLiteral("  ") + message;
                correctTitle = workingTitle;
            }
            break;
        case 25:
            message = loadExtractNotation(nullptr, *workingNotation, qe, question, false);
            if (!message.isEmpty())
                return tr("Unable to load blank notation.") + QStringLiteral("  ") + message;
            // The title names the notation in error messages. Being non-empty, it also lets
            // checkQuestionNotation() tell a blank score without bars from notation that was never
            // selected.
            workingTitle = tr("Blank notation");
            break;
        case 26:
            if (question->questionType != qtHighlight) {
                message = loadExtractNotation(extract, *correctNotation, qe, question, false);
                if (!message.isEmpty())
                    return tr("Unable to load correct notation %1.").arg(fileNameOf(extract)) + QStringLiteral("  ")
                           + message;
                correctTitle = extract->fileTitle();
            }
            break;
        case 27:
            if (question->startingType == 1) {
                TNotationScore start;
                message = loadExtractNotation(extract, start, qe, question, false);
                if (!message.isEmpty())
                    return tr("Unable to load starting notation %1.").arg(fileNameOf(extract)) + QStringLiteral("  ")
                           + message;
                TMidiPlayTrackSet notes;
                start.getPlayNotes(notes, -1);
                if (question->playPianoInstead)
                    usePiano(notes);
                startingRecording.setFromTrackSet(notes);
                hasPrompt = drillPlay = true;
            }
            break;
        case 28:
        case 30:
            // Each of the two media usages belongs to one starting type: 28 to type 2 and 30 to
            // type 6.
            if ((usage == 28 && question->startingType == 2) || (usage == 30 && question->startingType == 6)) {
                startingMedia = extract;
                hasPrompt = true;
            }
            break;
        default:
            break;
        }
    }
    // The answer and result scores are still empty at this point. They get the names all the same,
    // so that chords put into them later find the same symbols; the layout step is skipped for
    // them.
    for (TNotationScore *score : {correctNotation.get(), workingNotation.get(), displayNotation.get(),
                                  answerNotation.get(), resultNotation.get()})
        useChordSymbols(*score);
    // Types without a case, such as a text answer, need nothing beyond the loaded prompt.
    switch (question->questionType) {
    case qtMultipleChoice:
        message = prepareChoices();
        break;
    case qtEnterNotation:
    case qtNotate:
    case qtHighlight:
    case qtChordSymbols:
        notationQuestion = true;
        message = prepareNotationQuestion();
        break;
    case qtTapping:
        message = prepareTapping();
        break;
    default:
        break;
    }
    if (!message.isEmpty())
        return message;
    // The result is not read because this method returns an empty string on every path.
    prepareStartAndCountIn();
    // Read only now, because a tapping question sets drillPlay in its own preparation. The tempo
    // control thus follows played notation and tapping; a media file or a built cadence does not
    // switch it on.
    drill->tempoVisible = drillPlay;
    if (auto *level = qobject_cast<TGenericLevel *>(drill->currentTopicLevel())) {
        if (drill->currentClass) {
            QString unused;
            drill->controllers.controllerText(unused, drill->currentClass.data(), level->controllers,
                                              drill->customLevelMode);
        }
    }
    // The ladder, when the level allows it, shows the syllables of C major.
    TSolfegeOptions &solfege = drill->drillOptions.solfege;
    // The highest octave is counted from 0, so 3 octaves end at 2. The limit keeps an octaveCount
    // of 0 from giving -1.
    solfege.showWindow = drill->controllers.solfegeAllowed;
    solfege.setKeyFromScaleDegree(TKey::defaultKey(), TPitch(TNoteNameClass::nnC, 5), true, 0,
                                  std::max(0, solfege.octaveCount - 1), TScaDeg(1));
    // The recordings are built by now and hold what will sound. Clearing the notes any earlier
    // would make prepareTapping() report that the play notation is missing.
    playNotes = TMidiPlayTrackSet();
    return QString();
}

// Fills the entries if the cache is empty, refreshes their texts, lays out the order on the window
// and finds the first correct place in it. The last three steps run for cached entries too, so a
// repeated question can show another order.
QString TGenericDrillInfo::prepareChoices()
{
    if (question->choices.count() < 2)
        return tr("Less than 2 choices available.");
    if (entries.isEmpty()) {
        // The progress display is a widget and needs a full QApplication, so it is left out under
        // a plain QCoreApplication. The task object lives to the end of this block and so covers
        // the whole loading loop.
        std::unique_ptr<TLongRunningTask> task;
        if (question->choiceExtractType != 0 && QCoreApplication::instance()
            && QCoreApplication::instance()->inherits("QApplication"))
            task.reset(new TLongRunningTask(true, nullptr, tr("Fetching media")));
        for (TQuestionChoice *c : question->choices) {
            ChoiceEntry entry;
            entry.choice = c;
            // Types 1 and 4 just keep a pointer to the media, type 2 reads the picture's bytes and
            // type 3 loads a score. Other values leave an entry with text alone.
            switch (question->choiceExtractType) {
            case 1:
            case 4:
                entry.media = c->contentExtract(question->choiceExtractType);
                break;
            case 2: {
                TTaskResult r;
                entry.image = c->extractData(2, r);
                if (!r.isOk()) {
                    // A half-filled list would be taken for a complete cache the next time, so a
                    // single failed choice empties it.
                    entries.clear();
                    return r.text();
                }
                break;
            }
            case 3: {
                // The entry is copied into the list below. Shared ownership lets the copy keep
                // this one score, and later symbol updates reach it through any copy.
                entry.notation = std::make_shared<TNotationScore>();
                const QString message = loadChoiceNotation(*entry.notation, 3, c);
                if (!message.isEmpty()) {
                    entries.clear();
                    return message;
                }
                break;
            }
            default:
                break;
            }
            entries.append(entry);
        }
    }
    // Entries asked again take this question's draw of the symbols and
    // the drill's note-value names.
    for (ChoiceEntry &entry : entries) {
        // Expanded from the choice's own text, not from the entry's, so a repeated question does
        // not expand a text that was already expanded.
        entry.text = durationText(entry.choice->text);
        if (entry.notation)
            useChordSymbols(*entry.notation);
    }
    // Place i on the window shows entry shownOrder[i]. The entries themselves stay in the
    // question's order, which keeps the cache untouched by the shuffle.
    shownOrder.clear();
    for (int i = 0; i < entries.size(); ++i)
        shownOrder.append(i);
    if (question->choicePositionRandom) {
        // A Fisher-Yates shuffle: from the last place down, each place swaps with one from 0 to i.
        // A place may swap with itself, which is needed for all orders to be equally likely. Place
        // 0 has no partner left and is skipped.
        for (int i = shownOrder.size() - 1; i > 0; --i)
            shownOrder.swapItemsAt(i, randomIndex(i + 1));
    }
    // This is a place on the window, not an index into the entries. With entry 0 correct and the
    // order 2, 0, 1 it becomes 1. Other choices may be correct as well; this one serves the
    // information text.
    firstCorrect = -1;
    for (int i = 0; i < shownOrder.size(); ++i) {
        if (entries.at(shownOrder.at(i)).choice->isCorrect) {
            firstCorrect = i;
            break;
        }
    }
    if (firstCorrect < 0)
        return tr("No answer is marked as correct, or the correct answer's extract cannot be loaded.");
    return QString();
}

QString TGenericDrillInfo::prepareNotationQuestion()
{
    // The false leaves out the demand for selected items, which is meant for the editor. The key
    // is checked against the question's notation only for assessment type 2; other types are done
    // once the working notation itself is usable.
    const QString message = checkQuestionNotation(false);
    if (!message.isEmpty() || question->assessType != 2)
        return message;
    return checkAssessmentNotation();
}

// Checks that both scores have the same shape, because the comparisons later pair bars, parts and
// chord symbols by their position. The first difference found is reported, with both titles and
// both values.
QString TGenericDrillInfo::checkAssessmentNotation()
{
    const TNotationScore &key = *correctNotation;
    const TNotationScore &work = *workingNotation;
    const QString tail = QStringLiteral("\n\n") + tr("The question will not work correctly with these settings.");
    if (key.barCount() != work.barCount())
        return tr("The notation selected for assessment ('%1') has a different number of bars (%2) than the notation "
                  "selected for the question ('%3') with %4.")
                   .arg(correctTitle)
                   .arg(key.barCount())
                   .arg(workingTitle)
                   .arg(work.barCount())
               + tail;
    // The first bar speaks for the score; one without bars falls back to its default time
    // signature.
    const int keySig = key.barCount() > 0 ? key.barAt(0)->timeSignature : key.defaultTimeSig;
    const int workSig = work.barCount() > 0 ? work.barAt(0)->timeSignature : work.defaultTimeSig;
    if (keySig != workSig)
        return tr("The notation selected for assessment ('%1') has a different time signature %2 than the notation "
                  "selected for the question ('%3') with %4.")
                   .arg(correctTitle, timeSigData().timeSigItem(keySig).name, workingTitle,
                        timeSigData().timeSigItem(workSig).name)
               + tail;
    // Chord symbols belong to bars and not to parts. This branch therefore returns before the
    // editable parts are looked at.
    if (question->questionType == qtChordSymbols) {
        if (question->enterChordSymbolType != 0 && question->enterChordSymbolType != 1)
            return tr("Unhandled enter chord symbol type %1.").arg(question->enterChordSymbolType) + tail;
        const bool jazz = question->enterChordSymbolType == 1;
        const int keyCount = chordSymbols(key, jazz).size(), workCount = chordSymbols(work, jazz).size();
        if (keyCount == 0)
            return (jazz ? tr("The notation selected for assessment ('%1') does not have any jazz chord symbols.")
                         : tr("The notation selected for assessment ('%1') does not have any figured chord symbols."))
                       .arg(correctTitle)
                   + tail;
        if (keyCount != workCount)
            return (jazz ? tr("The notation selected for assessment ('%1') has a different number of jazz chord symbols "
                              "%2 than the notation selected for the question ('%3') with %4.")
                         : tr("The notation selected for assessment ('%1') has a different number of figured chord "
                              "symbols %2 than the notation selected for the question ('%3') with %4."))
                       .arg(correctTitle)
                       .arg(keyCount)
                       .arg(workingTitle)
                       .arg(workCount)
                   + tail;
        return QString();
    }
    const QList<TNotationPart *> keyParts = editableParts(key), workParts = editableParts(work);
    // compareNotation() matches the first editable part with the first, the second with the second
    // and so on, so the two lists must be equally long.
    if (keyParts.size() != workParts.size())
        return tr("The notation selected for assessment ('%1') has a different number of parts for assessing (%2) than "
                  "the notation selected for the question ('%3') has parts marked editable %4.")
                   .arg(correctTitle)
                   .arg(keyParts.size())
                   .arg(workingTitle)
                   .arg(workParts.size())
               + tail;
    if (question->questionType == qtNotate || question->questionType == qtEnterNotation) {
        for (int i = 0; i < keyParts.size(); ++i) {
            // The question decides which voices the student may fill in, so its flags overwrite
            // those of the answer key. The score is held by a const reference, but its parts are
            // reached through pointers: this check does change correctNotation.
            keyParts.at(i)->voice1Editable = workParts.at(i)->voice1Editable;
            keyParts.at(i)->voice2Editable = workParts.at(i)->voice2Editable;
        }
    }
    return QString();
}

// Looks at the student's notation alone and returns the first problem it meets. With itemSelection
// set, a highlight question must also have something selected in a marked part.
QString TGenericDrillInfo::checkQuestionNotation(bool itemSelection) const
{
    const TNotationScore &score = *workingNotation;
    if (score.barCount() == 0) {
        // The title is filled in after a successful load, so an empty one points to notation that
        // was not selected.
        if (workingTitle.isEmpty())
            return tr("The notation for the question is not selected.");
        return tr("The notation selected for the question ('%1') does not have any bars.").arg(workingTitle);
    }
    if (question->questionType == qtChordSymbols) {
        const bool jazz = question->enterChordSymbolType == 1;
        if (chordSymbols(score, jazz).isEmpty())
            return jazz ? tr("The notation selected for the question ('%1') does not have any jazz chord symbols.")
                              .arg(workingTitle)
                        : tr("The notation selected for the question ('%1') does not have any figured chord symbols.")
                              .arg(workingTitle);
    }
    if (question->questionType == qtHighlight) {
        const QList<TNotationPart *> marked = editableParts(score);
        if (marked.isEmpty())
            return tr("The notation selected for the question ('%1') does not have any parts marked for highlight.")
                .arg(workingTitle);
        // The editor's key must highlight something.
        if (itemSelection) {
            // The selection may sit on a measure, an event or a single note, so all three levels
            // are searched. The flag is part of the inner loop conditions, and the first hit ends
            // the search without further breaks.
            bool any = false;
            for (const TNotationPart *part : marked)
                for (int m = 0; m < part->count() && !any; ++m) {
                    const TNotationMeasure *measure = part->measureAt(m);
                    any = measure->isSelected();
                    for (int v = 0; v < measure->voiceCount() && !any; ++v) {
                        const TNotationVoice *voice = measure->voiceAt(v);
                        for (int e = 0; voice && e < voice->count() && !any; ++e) {
                            const TNotationEvent *event = voice->event(e);
                            any = event->selected;
                            for (int n = 0; n < event->notes.count() && !any; ++n)
                                any = event->notes.note(n)->selected;
                        }
                    }
                }
            if (!any)
                return tr("In the notation selected for the question ('%1'), please select at least one item in one "
                          "of parts to be highlighted.")
                    .arg(workingTitle);
        }
    }
    if (question->questionType == qtNotate || question->questionType == qtEnterNotation) {
        if (score.editablePartCount() == 0)
            return tr("The notation selected for the question ('%1') does not have any parts marked editable.")
                .arg(workingTitle);
        for (int i = 0; i < score.partCount(); ++i) {
            const TNotationPart *part = score.partAt(i);
            if (!part->editable)
                continue;
            // A part marked editable needs one or two open voices. None would leave the student
            // nothing to do, and a part has just two editable flags, voice1Editable and
            // voice2Editable, so three are refused.
            int voices = 0;
            for (int v = 0; v < part->voiceCount(); ++v)
                if (part->voiceEditable(v))
                    ++voices;
            if (voices == 0)
                return tr("In the notation selected for the question ('%1'), part '%2' is marked editable, please "
                          "select at least one item in the part to be edited.")
                    .arg(workingTitle, part->partName);
            if (voices > 2)
                return tr("In the notation selected for the question ('%1'), part '%2' has %3 voices marked editable, "
                          "which is more than the maximum allowed of 2.")
                    .arg(workingTitle, part->partName)
                    .arg(voices);
        }
    }
    return QString();
}

// Decides time signature and tempo first, then builds the starting sound, then adds the clicks.
// The order matters: the cadence takes its tempo from the first step, and the clicks are appended
// behind the finished starting sound.
QString TGenericDrillInfo::prepareStartAndCountIn()
{
    countInBars = question->countinBars;
    startingBuilt = question->startingType;
    const bool playedPrompt = question->promptPlayType == 23;
    // Played notation sets the time signature and tempo, so the count-in fits the music that
    // follows. Without it the question's own values are used, with a tempo of 90 if none is given.
    if (playedPrompt && !questionRecording.events.isEmpty()) {
        countInTimeSig = questionRecording.timeSig();
        countInTempo = questionRecording.tempo();
    } else {
        countInTimeSig = question->countinTimeSig;
        countInTempo = question->countinTempo > 0 ? question->countinTempo : 90;
    }
    TKey key;
    switch (question->startingType) {
    case 1:
        // Starting notation sets the beat only if no played notation has done so already; the
        // question's music goes first.
        if (!playedPrompt && !startingRecording.events.isEmpty()) {
            countInTimeSig = startingRecording.timeSig();
            countInTempo = startingRecording.tempo();
        }
        break;
    case 3:
        // The tonic alone does not tell the mode here. Major is tried first, and minor is used
        // when that tonic gives no valid major key.
        startingPattern = 1;
        key = TKey::fromTonic(TTonalityClass::tonMajor, question->startingTonic);
        if (!key.isValid())
            key = TKey::fromTonic(TTonalityClass::tonMinor, question->startingTonic);
        break;
    case 4:
        startingPattern = 0;
        // Code 2 means minor for this starting type. The cadence type below reads the same field
        // differently: there 2 is major with the seventh.
        startingMinor = question->startingTonality == 2;
        key = TKey::fromTonic(startingMinor ? TTonalityClass::tonMinor : TTonalityClass::tonMajor,
                              question->startingTonic);
        break;
    case 5:
        // Codes 0 and 1 take the triad cadence, 2 and 3 the seventh; the
        // odd codes are the minor ones.
        startingMinor = question->startingTonality == 1 || question->startingTonality == 3;
        // Code 0 gives major with pattern 2, code 1 minor with pattern 2, code 2 major with
        // pattern 3 and code 3 minor with pattern 3.
        startingPattern = question->startingTonality >= 2 ? 3 : 2;
        key = TKey::fromTonic(startingMinor ? TTonalityClass::tonMinor : TTonalityClass::tonMajor,
                              question->startingTonic);
        break;
    default:
        break;
    }
    // A tonic may have no valid key in the chosen tonality. Then no starting sound is built and
    // the question goes on without one.
    if (startingPattern >= 0 && key.isValid()) {
        TMidiPlayTrackSet set;
        // Programs count from 1 here, so an instrument left at 0 becomes 1.
        TMidiPlayTrack track(1, question->playPianoInstead ? 1 : std::max(1, question->startingInstrument), 1);
        track.notes.addTonalityContext(key, startingPattern, false, 2);
        set.tracks.append(track);
        set.key = key;
        // The starting sound takes the speed and time of the count-in, so both run in one beat.
        set.tempo = countInTempo;
        set.timeSig = countInTimeSig;
        startingRecording.setFromTrackSet(set);
    }
    // Covers both sources of a starting sound: the notation loaded during the extract pass and the
    // pattern built just above.
    if (!startingRecording.events.isEmpty()) {
        startingReady = true;
        hasPrompt = true;
    }
    if (question->countinBars > 0 || metronomeBars > 0) {
        // The clicks sound as the drill's options set them.
        const int accent = drill ? drill->drillOptions.metronomeStart : TMidiCountInRequest().accentNote;
        const int beat = drill ? drill->drillOptions.metronomeBeat : TMidiCountInRequest().otherNote;
        // With played notation the clicks go into its own recording, count-in and running
        // metronome together. Any other sound prompt cannot take clicks, so they are placed at the
        // end of the starting sound and lead into the prompt from there.
        if (playedPrompt) {
            TMidiCountInRequest request;
            request.metronomeBars = metronomeBars;
            request.countInBars = question->countinBars;
            request.accentNote = accent;
            request.otherNote = beat;
            questionRecording.addCountIn(request);
        } else if (question->promptPlayType != 0 && question->countinBars > 0) {
            // An empty starting recording has no beat of its own and needs the signature and tempo
            // set, or the clicks would have no time to follow.
            if (startingRecording.timeSig() == TTimeSigClass::tsNone || startingRecording.events.isEmpty()) {
                startingRecording.setTimeSig(countInTimeSig);
                startingRecording.setTempo(countInTempo);
            }
            const TMidiPlayNoteList clicks =
                TMidiPlayNoteList::makeMetronomeBars(countInTimeSig, question->countinBars, accent, beat);
            // The clicks begin at the tick of the last event, straight after the cadence or
            // starting notation, and the events are then sorted to bring the merged list back into
            // time order.
            startingRecording.appendNotes(clicks, startingRecording.lastEventTick(), 11, 0);
            startingRecording.sortEvents();
            startingReady = true;
        }
    }
    return QString();
}

// Takes the right tap times from the marked part of the answer key, then builds the recording the
// window plays and sets up the tapping with both. Type 1 taps during the playback and type 2 after
// it; other types tap from the display notation.
QString TGenericDrillInfo::prepareTapping()
{
    // reset() does not touch this value, so a shift from an earlier tapping question has to be
    // cleared here.
    tappingStartShift = 0;
    // The window fits the notation to tap into the visible area.
    displayNotation->justified = njMulti;
    drillPlay = true;
    const int type = question->tapDrillType;
    if (type == 1 || type == 2) {
        // Relies on playNotes from the extract pass, which prepareQuestion() clears only after
        // this method is done.
        if (playNotes.tracks.isEmpty())
            return type == 1 ? tr("Play notation not specified for tapping during playback.")
                             : tr("Play notation not specified for tapping after playback.");
        hasPrompt = true;
    } else if (displayNotation->partCount() == 0) {
        return tr("Display notation not specified for tapping.");
    }
    // The part of the answer key marked for assessment is tapped.
    for (int i = 0; i < correctNotation->partCount(); ++i) {
        if (correctNotation->partAt(i)->editable) {
            // The first editable part wins; further marked parts are not tapped.
            tappedPart = i;
            break;
        }
    }
    if (tappedPart < 0)
        return tr("Part to be tapped has not been specified in the assessment.");
    TMidiPlayTrackSet tapped;
    correctNotation->getPlayNotes(tapped, tappedPart);
    const double shortest = shortestRunOfTracks(tapped.tracks);
    double longest = 0;
    for (const TMidiPlayTrack &track : qAsConst(tapped.tracks))
        longest = std::max(longest, track.notes.longestRun());
    // This recording is used twice. It first holds the tapped part alone, just to read its beats,
    // and is then overwritten with what the window plays, so the correct times must be collected
    // before that.
    tappingRecording.setFromTrackSet(tapped);
    tapping.correctTimes.clear();
    tappingRecording.addBeatEvents(tapping.correctTimes, 0, TTapEnums::tkLeft);
    // Without any beat there would be nothing to assess the taps against.
    if (tapping.correctTimes.isEmpty())
        return tr("Part to be tapped is empty.");
    const int timeSig = tapped.timeSig;
    const int tempo = tapped.tempo > 0 ? tapped.tempo : 90;
    // What the window plays: the played notation (with its count-in) or
    // the display notation's parts.
    if (type == 1 || type == 2) {
        tappingRecording.setFromTrackSet(playNotes);
        // Tapping has a count-in number of its own, apart from the countinBars that
        // prepareStartAndCountIn() uses.
        if (question->tapCountinBars > 0) {
            TMidiCountInRequest request;
            request.countInBars = question->tapCountinBars;
            if (drill) {
                request.accentNote = drill->drillOptions.metronomeStart;
                request.otherNote = drill->drillOptions.metronomeBeat;
            }
            tappingRecording.addCountIn(request);
        }
    } else {
        TMidiPlayTrackSet all;
        displayNotation->getPlayNotes(all, -1);
        if (question->playPianoInstead)
            usePiano(all);
        tappingRecording.setFromTrackSet(all);
    }
    tapping.tempo = tempo;
    // During playback the music itself gives the beat, so the metronome is used for the other
    // types only.
    tapping.usingMetronome = type != 1;
    // The tapped part tells whether there is an upbeat, but its length is taken from the
    // recording, which by now is the one the window plays.
    const int upbeat = tapped.upbeatTicks > 0 ? tappingRecording.pickupTicks : 0;
    // Called before the shift below is added, while the correct times still count from the start
    // of the music.
    const QString message = tapping.prepare(timeSig, true, question->tapAccuracy, int(shortest),
                                            tappingRecording.lastEventTick(), 0, drill->drillOptions.drumNumberTap,
                                            false, upbeat, 0);
    if (!message.isEmpty())
        return message;
    // Taps during playback are timed from the start of the recording: the
    // music starts after the count-in less its upbeat.
    tappingStartShift = type == 1 && tappingRecording.countInTicks > 0 ? tappingRecording.countInTicks - upbeat : 0;
    // Moves the correct times onto the clock of the recording. A count-in of 1920 ticks with an
    // upbeat of 480 gives a shift of 1440, so a beat at 480 is expected at 1920. For types other
    // than 1 the shift is 0 and nothing moves.
    for (TTapItem &item : tapping.correctTimes)
        item.time += tappingStartShift;
    return QString();
}

// Reads the file, cuts it to the extract's range, applies the options and lays the score out
// again. The cut comes first so that default options are worked out from the bars that remain. A
// non-empty return means the score may be half prepared and should not be used.
QString TGenericDrillInfo::loadExtractNotation(TContentExtract *extract, TNotationScore &score,
                                               TQuestionExtract *questionExtract, TContentQuestion *question,
                                               bool highlightKey)
{
    QString message;
    // The options string of a blank notation is the score's data itself, so it is loaded and must
    // not reach the option parser further down.
    if (questionExtract && questionExtract->extractUsage == 25) {
        message = score.loadFromData(questionExtract->options.toUtf8());
        return message;
    }
    if (!extract)
        return tr("Extract with no file.");
    TTaskResult r;
    const QByteArray bytes = extract->fileData(r);
    if (!r.isOk())
        return r.text();
    message = score.loadFromData(bytes);
    if (!message.isEmpty())
        return message;
    // The extract's own bar range of its file.
    if (!extract->isDefault)
        score.trimToRange(extract->startPos, extract->endPos, extract->startBeat, extract->endAfterBeat);
    // Without a question extract there are no options to apply, so the score stays as loaded and
    // cut.
    if (!questionExtract)
        return QString();
    // Defaults are written back into the question's extract, which is then flagged as modified.
    // Loading a question for a drill can therefore change the question object in memory.
    if (questionExtract->options.isEmpty()) {
        const QString defaults = defaultOptionsFor(questionExtract->extractUsage, question, score);
        if (!defaults.isEmpty()) {
            questionExtract->options = defaults;
            questionExtract->modified = true;
        }
    }
    // Usages without defaults end here with no selections applied.
    if (questionExtract->options.isEmpty())
        return QString();
    TExtractOptions options;
    QString error;
    if (!options.parse(questionExtract->options, &error))
        return tr("Unrecognised notation option item '%1'").arg(error);
    if (questionExtract->extractUsage == 24 && question) {
        // The key of a highlight question shows its selections; the
        // student's copy starts with none.
        if (question->questionType == qtHighlight) {
            // Bars are filled, notes coloured.
            score.stickyKind = question->enterHighlightType == 1 ? 2 : 3;
            score.setMouseMode(highlightKey ? nmmHighlightEventFG : nmmHighlightEventBG, true);
        }
        else if (question->questionType == qtNotate || question->questionType == qtEnterNotation) {
            // The question's edit settings replace whatever the options string said about them,
            // and so have to be set after parsing and before the options are applied.
            options.editModeDurations = question->editModeDurations;
            options.editModePitches = question->editModePitches;
        }
    }
    const bool chordQuestion = question && question->questionType == qtChordSymbols;
    // The first chord symbol stays visible in the student's copy, not in the key.
    // compareChordSymbols() relies on the same setting to leave that symbol out of the score.
    const bool keepFirst = chordQuestion && questionExtract->extractUsage == 24 && question->displayFirstNote;
    const bool jazz = question && question->enterChordSymbolType == 1;
    if (!score.applyExtractOptions(options, keepFirst, jazz, false))
        return tr("Unable to apply selections to the extract.");
    const int usage = questionExtract->extractUsage;
    // The played usages drop parts that are not to sound. Going from the last part down keeps the
    // remaining indices valid. At least one part stays: of three silent parts, 2 and 1 are deleted
    // and 0 is kept.
    if (usage == 3 || usage == 13 || usage == 23 || usage == 27) {
        for (int i = score.partCount() - 1; i >= 0; --i)
            if (!score.partAt(i)->playable && score.partCount() > 1)
                score.deletePart(i);
    }
    // The options and the deleted parts change what has to be drawn, so the layout comes after
    // both.
    score.relayout();
    return QString();
}

QString TGenericDrillInfo::loadChoiceNotation(TNotationScore &score, int usage, TQuestionChoice *choice)
{
    TQuestionExtract *qe = choice->questionExtract(usage);
    // Usage 12 cannot do without the question extract. For another usage a missing one is
    // accepted, and the score is then loaded without options.
    if (!qe && usage == 12)
        return tr("This answer has no score to show.");
    TContentExtract *extract = choice->contentExtract(usage);
    if (!extract)
        return tr("The score of this answer is missing from the question.");
    return loadExtractNotation(extract, score, qe, question, false);
}

// Takes the place on the window, not the entry index. It is stored as given; the range is tested
// when the answer is assessed.
void TGenericDrillInfo::setChosenIndex(int shownIndex) { chosenIndex = shownIndex; }

// Returns an empty string for a correct answer and the common incorrect text for a wrong one.
// Other texts tell why no verdict is possible, or that the teacher gives it later; in that case
// evaluateAnswerLater is set as well, which sets it apart from a mistake.
QString TGenericDrillInfo::isAnswerCorrect()
{
    if (!question)
        return tr("Unhandled assessment for question type %1").arg(-1);
    switch (question->questionType) {
    case qtMultipleChoice:
        if (chosenIndex < 0 || chosenIndex >= shownOrder.size()) {
            chosenChoice = nullptr;
            return tr("isAnswerCorrect: No answer selected, or invalid index.");
        }
        // The place is translated through the shown order. Any choice marked correct is accepted,
        // not just the one in firstCorrect.
        chosenChoice = entries.at(shownOrder.at(chosenIndex)).choice;
        return chosenChoice->isCorrect ? QString() : TDrill::incorrectText();
    case qtText:
        drill->evaluateAnswerLater = true;
        return tr("Your teacher will assess your answer later.");
    case qtEnterNotation:
    case qtNotate:
        // Assessment type 1 leaves entered notation to the teacher, so no comparison is made and
        // no score is set.
        if (question->assessType == 1) {
            drill->evaluateAnswerLater = true;
            return tr("Your teacher will assess your answer later.");
        }
        return compareNotation();
    case qtHighlight:
        if (question->enterHighlightType == 1)
            return compareHighlightBars();
        if (question->enterHighlightType == 0)
            return compareHighlightNotes();
        return tr("Unhandled assessment for highlight type %1").arg(question->enterHighlightType);
    case qtChordSymbols:
        return compareChordSymbols();
    case qtTapping: {
        QString result;
        tapping.assessAnswer(result, drill);
        return result;
    }
    default:
        return tr("Unhandled assessment for question type %1").arg(question->questionType);
    }
}

// Compares the highlighted bars of all parts, and colours the bars of the answer score on the way.
// With bars 1 and 3 in the key and 3 and 4 in the answer, expected is 3, correct 1 and wrong 2:
// one missed and one extra.
QString TGenericDrillInfo::compareHighlightBars()
{
    markTally = QVector<int>(7, 0);
    markTallyInUse = true;
    TNotationScore &key = *correctNotation;
    TNotationScore &answer = *answerNotation;
    // Bars and parts are compared by index, so differing counts end the comparison here, before
    // any score is passed to the drill.
    if (key.barCount() != answer.barCount())
        return tr("Mismatching number of bars %1 in enter notation %2.  Answer has %3 bars.")
            .arg(key.barCount())
            .arg(correctTitle)
            .arg(answer.barCount());
    if (key.partCount() != answer.partCount())
        return tr("Mismatching number of parts %1 in enter notation %2.  Answer has %3 bars.")
            .arg(key.partCount())
            .arg(correctTitle)
            .arg(answer.partCount());
    int expected = 0, wrong = 0, correct = 0;
    QString result;
    for (int p = 0; p < key.partCount(); ++p) {
        TNotationPart *keyPart = key.partAt(p);
        TNotationPart *answerPart = answer.partAt(p);
        if (keyPart->count() != answerPart->count())
            return tr("Mismatching number of bars %1 in enter notation %2 part %4.  Answer has %3 bars.")
                .arg(keyPart->count())
                .arg(correctTitle)
                .arg(answerPart->count())
                .arg(p + 1);
        for (int m = 0; m < keyPart->count(); ++m) {
            const bool keyOn = keyPart->measure(m)->isSelected();
            TNotationMeasure *answerMeasure = answerPart->measure(m);
            const bool answerOn = answerMeasure->isSelected();
            // A bar that neither side highlights is skipped without being counted, so leaving
            // plain bars alone earns nothing.
            if (keyOn == answerOn) {
                if (keyOn) {
                    ++expected;
                    ++correct;
                    ++markTally[1];
                    answerMeasure->marked = true;
                    answerMeasure->markColour = QColor(QStringLiteral("#D0FFD0"));
                }
                continue;
            }
            // An extra bar raises the expected count too, unlike in compareHighlightNotes(), where
            // only the key's highlights are expected.
            ++expected;
            ++wrong;
            result = TDrill::incorrectText();
            // The tap codes are borrowed for highlights: Early stands for a missed bar and Extra
            // for one too many. This gives the colour and the tally slot in one step.
            const int kind = keyOn ? TTapEnums::Tap_Early : TTapEnums::Tap_Extra;
            ++markTally[kind];
            answerMeasure->marked = true;
            answerMeasure->markColour = tapResultColour(kind);
        }
    }
    drill->setComplexScore(expected, wrong, correct);
    return result;
}

namespace {

int voicesOf(const TNotationPart *part)
{
    int voices = 0;
    // The number of voices can differ from measure to measure, so the largest is taken. A part
    // without measures gives 0.
    for (int m = 0; m < part->count(); ++m)
        voices = std::max(voices, part->measureAt(m)->voiceCount());
    return voices;
}

QList<TNotationPart *> editableParts(const TNotationScore &score)
{
    // The pointers belong to the score, so the list is good only as long as the score keeps these
    // parts.
    QList<TNotationPart *> list;
    for (int i = 0; i < score.partCount(); ++i)
        if (score.partAt(i)->editable)
            list.append(score.partAt(i));
    return list;
}

// The chord symbols of one kind, in score order.
QList<TNotationBarChord *> chordSymbols(const TNotationScore &score, bool jazz)
{
    QList<TNotationBarChord *> list;
    for (int b = 0; b < score.barCount(); ++b) {
        TNotationBar *bar = score.barAt(b);
        for (int k = 0; k < bar->chordCount(); ++k) {
            TNotationBarChord *c = bar->chord(k);
            // Row 0 holds the score's own symbols. compareChordSymbols() puts the student's copies
            // into row 1, and those must not be counted as symbols of the key.
            if (c->jazz == jazz && c->row == 0) {
                // Notes the bar on the symbol itself, so that the result score can be reached by
                // bar later. This writes into the score's chord although the score is passed as
                // const.
                c->barIndex = b;
                list.append(c);
            }
        }
    }
    return list;
}

TJazzChord jazzChordOf(const TNotationBarChord &c)
{
    TJazzChord j;
    // The chord type can be missing when the number is not in the chord list;
    // compareChordSymbols() handles that case.
    j.chordType = TChordData::instance().chords.chordByNum(c.chordNumber);
    j.root = TScaDeg(c.jazzRootDegree, c.jazzRootAccidental);
    j.bass = TScaDeg(c.jazzSlashDegree, c.jazzSlashAccidental);
    return j;
}

} // namespace

// Pairs the editable parts of key and answer by position and compares each allowed voice. The
// marks go into the answer's parts, and the counts of all pairs add up to one score.
QString TGenericDrillInfo::compareNotation()
{
    TNotationScore &key = *correctNotation;
    TNotationScore &answer = *answerNotation;
    const QList<TNotationPart *> keyParts = editableParts(key);
    const QList<TNotationPart *> answerParts = editableParts(answer);
    bool voice1 = true, voice2 = false;
    int c = 0, stem1 = 0, stem2 = 0;
    // Fills in which voices the question allows; the other three values are not used here.
    question->allowedVoices(voice1, voice2, c, stem1, stem2);
    int expected = 0, wrong = 0;
    QString result;
    // Running to the longer list makes a surplus part on either side reach its message. The loop
    // then ends, and the pairs compared so far are still scored.
    const int pairs = std::max(keyParts.size(), answerParts.size());
    for (int k = 0; k < pairs; ++k) {
        if (k >= answerParts.size()) {
            result = tr("No matching editable answer part for question part %1").arg(key.parts.indexOf(keyParts.at(k)) + 1);
            break;
        }
        if (k >= keyParts.size()) {
            result = tr("No matching editable question part for answer part %1")
                         .arg(answer.parts.indexOf(answerParts.at(k)) + 1);
            break;
        }
        TNotationPart *keyPart = keyParts.at(k);
        TNotationPart *answerPart = answerParts.at(k);
        // A part with one editable voice is still compared on both when
        // the second voice is allowed.
        QList<int> voices;
        if (voice1)
            voices << 0;
        if (voice2)
            voices << 1;
        for (int v : voices) {
            TNotationCompare record;
            record.options = TNotationCompare::CompareNotes | TNotationCompare::Strict;
            if (question->allowEnharmonicNotes)
                record.options |= TNotationCompare::BySound;
            if (question->allowDifferentOctaves)
                record.options |= TNotationCompare::IgnoreOctave;
            // On a one-line staff or the percussion channel the pitch is not what is asked for, so
            // the rhythm alone is compared.
            if (answerPart->isOneLine() || answerPart->playChannel == 10)
                record.options |= TNotationCompare::RhythmOnly;
            // The comparison stands first in the condition so that it runs even after an earlier
            // mistake; otherwise the counts and marks of later voices would be missing.
            if (!answerPart->compare(*keyPart, v, record) && result.isEmpty())
                result = TDrill::incorrectText();
            answerPart->keepCompareMarks(v, record.markColour);
            expected += record.expectedEvents + record.expectedNotes;
            wrong += record.wrongEvents + record.wrongNotes;
        }
    }
    // Extra notes can push the wrong count past the expected one: 4 expected and 6 wrong give 0
    // correct and not -2.
    drill->setComplexScore(expected, wrong, std::max(0, expected - wrong));
    return result;
}

namespace {
// A highlighted event highlights all its notes.
void selectNotesOfSelectedEvents(TNotationScore &score)
{
    for (int p = 0; p < score.partCount(); ++p) {
        TNotationPart *part = score.partAt(p);
        for (int m = 0; m < part->count(); ++m) {
            TNotationMeasure *measure = part->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                TNotationVoice *voice = measure->voiceAt(v);
                // A measure may have no voice at an index, which gives a null pointer; the loop
                // condition tests it before each use.
                for (int e = 0; voice && e < voice->count(); ++e) {
                    TNotationEvent *event = voice->event(e);
                    if (event->selected)
                        for (int n = 0; n < event->notes.count(); ++n)
                            event->notes.note(n)->selected = true;
                }
            }
        }
    }
}
} // namespace

QString TGenericDrillInfo::compareHighlightNotes()
{
    markTally = QVector<int>(7, 0);
    markTallyInUse = true;
    TNotationScore &key = *correctNotation;
    TNotationScore &answer = *answerNotation;
    if (key.partCount() != answer.partCount())
        return tr("Mismatching number of parts %1 in correct notation %2.  Answer has %3 parts.")
            .arg(key.partCount())
            .arg(correctTitle)
            .arg(answer.partCount());
    // The comparison goes note by note, so a chord highlighted as a whole must first become
    // highlighted notes. Doing it on both sides makes it match a key that marks each note singly.
    // Both scores are changed by this.
    selectNotesOfSelectedEvents(key);
    selectNotesOfSelectedEvents(answer);
    int expected = 0, wrong = 0, correct = 0;
    QString result;
    for (int p = 0; p < answer.partCount(); ++p) {
        TNotationPart *answerPart = answer.partAt(p);
        // The answer's editable parts decide what is assessed, and the key's part is taken at the
        // same index. This is why the part counts have to agree.
        if (!answerPart->editable)
            continue;
        TNotationPart *keyPart = key.partAt(p);
        THighlightCompare record;
        record.byNote = true;
        // Missed and extra highlights show in the colours of the review's legend.
        record.colour = true;
        bool same = true;
        const int voices = std::max(voicesOf(answerPart), voicesOf(keyPart));
        // The larger voice count makes sure that a voice present on one side alone is still looked
        // at. The comparison comes before the && so that it runs for every voice and the totals in
        // the record are complete.
        for (int v = 0; v < voices; ++v)
            same = answerPart->compareHighlights(*keyPart, v, record) && same;
        if (!same) {
            // A difference with nothing missing and nothing extra contradicts itself, so it is
            // reported as an internal error and not as a wrong answer.
            if (record.missing + record.extra == 0)
                result = tr("Internal mismatch comparing highlights.");
            else if (result.isEmpty())
                result = TDrill::incorrectText();
        }
        // With 5 notes highlighted in the key, 1 of them missed and 2 extra, expected is 5, wrong
        // 3 and correct 4. Correct and wrong together can therefore exceed expected.
        expected += record.highlighted;
        wrong += record.missing + record.extra;
        correct += record.highlighted - record.missing;
        markTally[TTapEnums::Tap_OnTime] += record.highlighted - record.missing;
        markTally[TTapEnums::Tap_Early] += record.missing;
        markTally[TTapEnums::Tap_Extra] += record.extra;
    }
    drill->setComplexScore(expected, wrong, correct);
    return result;
}

// Goes through the key's symbols in order and takes the answer's symbol at the same position.
// Alongside, it builds the result score: the key's notation with the student's symbols in a second
// row.
QString TGenericDrillInfo::compareChordSymbols()
{
    const bool jazz = question->enterChordSymbolType == 1;
    if (!jazz && programSettings()) {
        // The key labels its chords as the entry showed them: the program's
        // chord-progression style, figured bass or letters.
        const THar_LabelStyle style = programSettings()->chordProgressionStyle();
        // Set before the result score is made, which takes over both values. The second value also
        // decides below whether equivalent chords are accepted.
        correctNotation->figuredNaming[0] = style.form;
        correctNotation->figuredNaming[1] = style.firstStyle ? 0 : 1;
    }
    const QList<TNotationBarChord *> keyChords = chordSymbols(*correctNotation, jazz);
    const QList<TNotationBarChord *> answerChords = chordSymbols(*answerNotation, jazz);
    resultNotation->assignRange(*correctNotation, 1, false, true);
    resultNotation->figuredNaming[0] = correctNotation->figuredNaming[0];
    resultNotation->figuredNaming[1] = correctNotation->figuredNaming[1];
    // Listed before any student symbol is inserted, so it holds the key's symbols, position by
    // position.
    const QList<TNotationBarChord *> resultChords = chordSymbols(*resultNotation, jazz);
    TJazzCompareResult jazzResult;
    jazzResult.key = correctNotation->chordKey();
    int expected = 0, right = 0, wrongCount = 0;
    QList<TNotationBarChord *> added;
    for (int i = 0; i < keyChords.size(); ++i) {
        const TNotationBarChord *keyChord = keyChords.at(i);
        const TNotationBarChord *answerChord = i < answerChords.size() ? answerChords.at(i) : nullptr;
        // A first symbol that was shown to the student counts as right but enters neither the
        // expected nor the correct number.
        const bool given = i == 0 && question->displayFirstNote;
        bool ok = given;
        if (!given) {
            if (jazz) {
                if (answerChord) {
                    const TJazzChord keyJazz = jazzChordOf(*keyChord);
                    const TJazzChord answerJazz = jazzChordOf(*answerChord);
                    // The comparison adds to running totals, so the two counts are saved first.
                    // They can then be put back when a missing chord type made the quality errors
                    // meaningless.
                    const int qualityBefore = jazzResult.qualityErrors, extensionBefore = jazzResult.extensionErrors;
                    ok = answerJazz.compareWith(keyJazz, jazzResult);
                    // Without the chord list the chord numbers decide the quality.
                    if ((!keyJazz.chordType || !answerJazz.chordType) && keyChord->chordNumber == answerChord->chordNumber
                        && keyChord->chordNumber > 0) {
                        jazzResult.qualityErrors = qualityBefore;
                        jazzResult.extensionErrors = extensionBefore;
                        ok = keyJazz.root.scaleDegree == answerJazz.root.scaleDegree
                             && keyJazz.root.accidental == answerJazz.root.accidental
                             && keyJazz.bass.scaleDegree == answerJazz.bass.scaleDegree
                             && keyJazz.bass.accidental == answerJazz.bass.accidental;
                    }
                } else {
                    // A missing symbol counts wrong in full.
                    ++jazzResult.chordsCompared;
                    ++jazzResult.rootErrors;
                    ++jazzResult.qualityErrors;
                    ++jazzResult.extensionErrors;
                }
            } else {
                ++expected;
                // A missing answer, or one whose chord number is still 0, skips the comparison and
                // stays wrong.
                if (answerChord && answerChord->chordNumber > 0) {
                    ok = answerChord->chordNumber == keyChord->chordNumber;
                    // Equivalent chords share a label only in the letter style.
                    if (!ok && keyChord->chordNumber > 0 && correctNotation->figuredNaming[1] != 0)
                        if (const THarChord *harmony = harData().chordsByNumber.value(keyChord->chordNumber))
                            ok = harmony->equivalentChord > 0 && harmony->equivalentChord == answerChord->chordNumber;
                }
                ok ? ++right : ++wrongCount;
            }
        }
        if (answerChord && i < resultChords.size()) {
            // The result score needs a copy of its own, lined up with the key's symbol by its
            // offset and marked right or wrong. The list remembers each copy so that it can be
            // found again below.
            TNotationBarChord *copy = answerChord->clone();
            copy->row = 1;
            copy->offset = keyChord->offset;
            copy->correct = ok;
            copy->enabled = false;
            copy->barIndex = resultChords.at(i)->barIndex;
            resultNotation->barAt(resultChords.at(i)->barIndex)->insertChord(copy);
            added.append(copy);
        }
    }
    int correct = right;
    // Jazz totals come from the compare result, which counts root, quality and extension errors
    // separately. Figured symbols count one point each.
    if (jazz) {
        expected = jazzResult.expected();
        wrongCount = jazzResult.incorrect();
        correct = expected - wrongCount;
    }
    drill->setComplexScore(expected, wrongCount, correct);
    if (correct != expected)
        return TDrill::incorrectText();
    // Reached only when everything is right. The second row would then just repeat the key, so the
    // copies are taken out again. Each is found by its pointer, going backwards because deleting
    // shifts the later indices.
    for (TNotationBarChord *copy : added) {
        TNotationBar *bar = resultNotation->barAt(copy->barIndex);
        for (int k = bar->chordCount() - 1; k >= 0; --k)
            if (bar->chord(k) == copy)
                bar->deleteChord(k);
    }
    return QString();
}

QString TGenericDrillInfo::informationText()
{
    if (!question || question->questionType != qtMultipleChoice)
        return QString();
    // The place on the window leads to the entry through the shown order. An answer without text,
    // such as a bare picture, gets the same message as a missing index.
    if (firstCorrect < 0 || firstCorrect >= shownOrder.size())
        return tr("Invalid correctIndex, or no text?");
    const QString text = entries.at(shownOrder.at(firstCorrect)).text;
    if (text.isEmpty())
        return tr("Invalid correctIndex, or no text?");
    return tr("First correct answer is %1.").arg(text);
}

TResultForm *TGenericDrillInfo::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(drill, parent);
    if (!page)
        return nullptr;
    auto *frame = new TGenericDrillResult(page);
    // The page shows the corrections for a wrong answer, so the answer must have been assessed
    // before this is called.
    frame->build(*this, !drill->answerCorrect, page);
    // The prompt's recording replays from the page.
    if (promptMedia && question && (question->promptPlayType == 20 || question->promptPlayType == 29))
        page->setQuestionContent(promptMedia->extractNum);
    page->showCustomWidget(frame, QString());
    // The page is shared by every question: its own size is taken once, so
    // the review's height is added to it and not to the last review's. A
    // review without notation (text, pictures) keeps the page's width.
    const char *const baseProperty = "genericReviewBaseSize";
    // Reading a Qt property that was never set gives an invalid value, which marks the first use
    // of the page. The size must be stored before the page is resized below.
    if (!page->property(baseProperty).isValid())
        page->setProperty(baseProperty, page->size());
    const QSize base = page->property(baseProperty).toSize();
    // With a base of 600 by 400, a frame 250 high without notation gives 600 by 650. If the next
    // one is 100 high, the page becomes 500 high and not 750.
    const QSize size(frame->largestWidth() > 0 ? frame->largestWidth() : base.width(),
                     base.height() + frame->accumulatedHeight());
    page->resize(size);
    page->preferredSize = size;
    return page;
}
