/*
 * Makes and marks questions on jazz progressions. generateQuestion repeats attempt until it gets a
 * usable combination of question type, progression, key and choices; each attempt fills the
 * question, and prepareRecording then turns its stored MIDI data into the sound and rhythm to be
 * presented. The answer starts as a blanked copy of the question and is compared with it by
 * isAnswerCorrect, which also sets the score. The review is drawn from the same question, answer,
 * rhythm and recording, so these must stay unchanged until it has been built.
 */
#include "topics/jazz/sjazchoprodrill.h"

#include "core/random.h"
#include "runners/base/resultpage.h"
#include "topics/jazz/jazzchordgrid.h"
#include "theory/chord.h"
#include "theory/notename.h"
#include "topics/jazz/sjazchoprolevel.h"

namespace {

const int maxAttempts = 1000;
const int maxBlobBytes = 1024 * 1024;

// A root or bass the key spells with a double accidental.
bool needsDoubleAccidental(const TJazzProgression &p)
{
    for (const TJazzChord *c : p.chords) {
        if (c->root.isValidDegree() && isDoubleAccidental(p.key.noteNameOfDegree(c->root)))
            return true;
        if (c->bass.isValidDegree() && isDoubleAccidental(p.key.noteNameOfDegree(c->bass)))
            return true;
    }
    return false;
}

// Note-ons with velocity 0 are left alone because MIDI treats them as note-offs, and raising them
// would start notes. The floor of 5 keeps quiet notes sounding: 80 lowered by 20 gives 60, while
// 30 lowered by 35 gives 5.
void lowerVelocities(TSMF &smf, int trackNumber, int amount)
{
    for (TMidiEvent &e : smf.events) {
        if (e.trackNumber != trackNumber || e.type != metNoteOn || e.data2() == 0)
            continue;
        const int velocity = qBound(5, e.data2() - amount, 127);
        // The low 16 bits hold the status byte and the note number; the velocity is the third
        // byte, hence the shift by 16.
        e.message = (e.message & 0xFFFFu) | (quint32(velocity) << 16);
    }
}

} // namespace

TSJazChoProDrill::TSJazChoProDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

// When the first chord is given it is copied by value into the answer's own chord object, so later
// edits of the answer do not reach the question.
void TSJazChoProDrill::resetAnswer()
{
    answer.copyFrom(question, true, false);
    if (showFirst && !question.chords.isEmpty() && !answer.chords.isEmpty())
        *answer.chords[0] = *question.chords.at(0);
}

// Returns an empty string on success and a message for the user otherwise. An attempt that asks
// for no retry ends the loop whether it succeeded or met an error that another draw should not
// hide.
QString TSJazChoProDrill::generateQuestion()
{
    auto *level = qobject_cast<TSJazChoProLevel *>(currentTopicLevel());
    if (!level || level->midiFiles.isEmpty())
        return tr("No progressions are selected!");
    showFirst = level->showFirstChord;
    bool choicesFailed = false;
    QString failedName;
    for (int i = 0; i < maxAttempts; ++i) {
        bool retry = false;
        const QString text = attempt(*level, retry);
        if (!retry)
            return text;
        if (!text.isEmpty()) {
            choicesFailed = true;
            failedName = text;
        }
    }
    // One failure to make choices in any attempt is enough for this message to win over the one
    // about keys; the name is that of the latest such progression.
    if (choicesFailed)
        return tr("Unable to make different choices for progression %1!").arg(failedName);
    return tr("We couldn't select an appropriate key for any of the progressions that you have chosen for this "
              "level.  Please select more keys and/or more progressions for this level.\n\nThe drill will now exit.");
}

// One attempt; retry is set when the key or the choices did not work out
// (text then names a progression whose choices failed, if any).
QString TSJazChoProDrill::attempt(const TSJazChoProLevel &level, bool &retry)
{
    QList<int> types;
    for (int t = 0; t < 2; ++t)
        if (level.questionTypes[t])
            types << t;
    if (types.isEmpty())
        return tr("No question types are selected!");
    questionType = types.at(randomIndex(types.size()));

    const QString name = level.midiFiles.at(randomIndex(level.midiFiles.size()));
    const TJazzProgression *found = TJazzProgressionList::instance().findByName(name, Qt::CaseSensitive);
    if (!found)
        return tr("Unable to find progression with midifile %1!").arg(name);
    // A short progression drawn for multiple choice is dropped and drawn again if the level has a
    // longer one. If it has none, drawing again could never succeed, so the question turns into
    // chord entry, or stops with a message when the level does not allow that type.
    if (questionType == 1 && found->chords.size() < 3) {
        // Multiple choice draws only extracts of three chords or more.
        bool anyLong = false;
        for (const QString &n : level.midiFiles) {
            const TJazzProgression *p = TJazzProgressionList::instance().findByName(n, Qt::CaseSensitive);
            anyLong = anyLong || (p && p->chords.size() >= 3);
        }
        if (anyLong) {
            retry = true;
            return QString();
        }
        if (!level.questionTypes[0])
            return tr("Multiple choice needs progressions of at least three chords!");
        questionType = 0;
    }
    question.copyFrom(*found, false, true);
    // the syllabus's chord-symbol choice writes the chords and picks the answer buttons
    question.suffixMap = TChordData::instance().symbolMap(*drillOptions.chordSymbolSelection());
    const QPair<int, bool> signature = level.keySignatures.randomKeySignature();
    // The key keeps the progression's own tonality and takes only the signature from the level.
    // Spelling is checked straight afterwards, before the recording is loaded, so an unsuitable
    // key costs little.
    question.key = TKey(found->key.keyTonality, signature.first, signature.second);
    if (needsDoubleAccidental(question)) {
        retry = true;
        return QString();
    }
    if (question.recording.size() > maxBlobBytes)
        return tr("Unable to load progression with midifile %1!\n%2").arg(name, tr("The recording is too large."));
    recording = TSMF();
    const QString error = recording.loadFromBlob(question.recording);
    if (!error.isEmpty())
        return tr("Unable to load progression with midifile %1!\n%2").arg(name, error);
    prepareRecording(level);

    if (questionType == 0) {
        resetAnswer();
        return QString();
    }
    correctChoice = question.makeVariants(choices, level.variation, 4);
    // A negative result means that no set of choices could be made. Returning the name along with
    // retry lets generateQuestion report it if every attempt fails.
    if (correctChoice < 0) {
        retry = true;
        return name;
    }
    // -1 stands for no choice made; isAnswerCorrect tests for it before indexing the choices.
    chosenChoice = -1;
    answer.copyFrom(question, true, false);
    return QString();
}

// Reduces the recording to one bass style. Two-feel is used if only it is enabled, drawn at random
// if walking bass is enabled too, and off in every other case.
void TSJazChoProDrill::prepareRecording(const TSJazChoProLevel &level)
{
    twoFeel = level.bassTwo;
    if (level.bassTwo && level.bassWalk)
        twoFeel = randomBool();
    const bool drums = level.instruments[TSJazChoProLevel::Drums];
    if (twoFeel) {
        lowerVelocities(recording, 1, 20);
        lowerVelocities(recording, 2, 35);
    } else {
        lowerVelocities(recording, 4, 30);
        lowerVelocities(recording, 5, 45);
    }
    // Two-feel keeps track 1, and track 2 if drums are wanted; the other style keeps track 4, and
    // track 5 if drums are wanted. The remaining tracks of these four are removed.
    if (!drums || twoFeel)
        recording.removeTrack(5);
    recording.removeTrack(twoFeel ? 4 : 1);
    if (!drums || !twoFeel)
        recording.removeTrack(2);
    if (!level.instruments[TSJazChoProLevel::Bass])
        // program 1 of the General MIDI list (byte 0), a piano: the bass line still sounds
        recording.setChannelProgram(2, 0);
    recording.transposeNotes(question.key.relativeMajorPitchClass());
    recording.fitTrackIntoRange(2, 52, 27);
    recording.fitTrackIntoRange(3, 80, 51);
    timeSignature = recording.timeSig();
    jazzProgressionRhythm(question, question.key.sharps(), rhythm, 60);
    // keyContext is a member that survives from attempt to attempt, so it is emptied before the
    // notes of the new key are added. They are prepended last, after the transposition, and are
    // therefore not shifted by it.
    keyContext.clear();
    int context = level.startingPitch.value;
    if (context < 0 || context > 2)
        context = 0;
    keyContext.addTonalityContext(question.key, context, true, 2);
    recording.prependNotes(keyContext);
}

QString TSJazChoProDrill::questionInformation()
{
    return question.name + QStringLiteral(" index ") + QString::number(correctChoice + 1) + QLatin1Char(' ')
           + question.symbolsText();
}

QString TSJazChoProDrill::isAnswerCorrect()
{
    TJazzCompareResult compare;
    compare.enharmonic = true;
    if (questionType == 1) {
        // The chosen progression is copied into the answer so that the review can show it; with no
        // valid choice the answer stays empty. The verdict itself compares only the two indexes,
        // and no points are counted for this type.
        answer.clearChords();
        if (chosenChoice >= 0 && chosenChoice < choices.size() && choices.at(chosenChoice)) {
            answer.copyFrom(*choices.at(chosenChoice), false, false);
            answer.key = question.key;
        }
        answer.compareWith(question, compare);
        setComplexScore(0, 0, 0);
        return chosenChoice == correctChoice ? QString() : incorrectText();
    }
    compare.skipFirstChord = showFirst;
    const bool same = answer.compareWith(question, compare);
    // Each chord counts 5 points and a slash bass 2 more, without a given first chord. Four chords
    // with the first one given and one slash among the others make 3 * 5 + 2 = 17.
    int expected = 0;
    for (int i = (showFirst ? 1 : 0); i < question.chords.size(); ++i)
        expected += 5 + (question.chords.at(i)->hasSlash() ? 2 : 0);
    int incorrect = 0;
    if (compare.chordsCompared == 0 && !question.chords.isEmpty()) {
        // Another shape: every expected point is lost.
        incorrect = expected;
    } else {
        expected = compare.expected();
        incorrect = compare.incorrect();
        // A wrong duration costs the chord's 5 points.
        for (int i = (showFirst ? 1 : 0); i < answer.chords.size() && i < question.chords.size(); ++i)
            if (answer.chords.at(i)->duration != question.chords.at(i)->duration)
                incorrect += 5;
        // Duration penalties are added on top of the comparison's own errors and could exceed the
        // total; the cap keeps the points earned from going below zero.
        incorrect = qMin(incorrect, expected);
    }
    setComplexScore(expected, incorrect, expected - incorrect);
    return same ? QString() : incorrectText();
}

TResultForm *TSJazChoProDrill::createResultWidget(QWidget *parent)
{
    TResultForm *form = resultFormFor(this, parent);
    auto *grid = new TJazzChordGrid(form);
    grid->setObjectName(QStringLiteral("jazzReviewGrid"));
    grid->setFrameShape(QFrame::NoFrame);
    grid->tempo = recording.tempo();
    grid->buildResultGrid(question, answer, answerCorrect, timeSignature, rhythm);
    grid->setMinimumWidth(680);
    form->showCustomWidget(grid, QString());
    form->setQuestionPlayback(grid, -1);
    form->setAnswerLists(nullptr, &recording, nullptr, false);
    const int required = grid->requiredWidth(false);
    // The form is 30 wider than the grid, whose minimum width is 680: a required width of 600
    // gives 710, and one of 800 gives 830.
    form->preferredSize = QSize(required <= 680 ? 710 : required + 30, 300);
    return form;
}
