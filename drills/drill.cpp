/*
 * Keeps the state of a drill while it moves through levels, questions, answers and scores. Levels
 * are loaded first; then useLibraryQuestion() picks the source, startQuestion() resets and
 * generates, checkAnswer() judges and scoreAnswer() counts, after which levelChangeDue() can
 * propose another level. While libraryQuestion is set and an engine exists, the engine takes the
 * place of the drill's own virtual operations. Texts returned by these operations are empty on
 * success, and ownsTopicLevels decides whether the drill deletes its level objects.
 */
#include "drills/drill.h"

#include "core/localetext.h"

#include <QCoreApplication>
#include <QtMath>

#include "widgets/forms.h"
#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "drills/genericlevel.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topiclevelbatch.h"
#include "drills/topicmanager.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "theory/duration.h"

namespace {

TDrillLibraryEngineFactory &engineFactory()
{
    // Being local to the function, it is ready on first use, even when called during static
    // initialisation.
    static TDrillLibraryEngineFactory factory = nullptr;
    return factory;
}

bool fuzzyEqual(double a, double b)
{
    // The tolerance is relative: 80 and 80.0005 are equal because 0.0005 * 100000 = 50 is not
    // above 80. If one value is 0, the other has to be 0 too.
    return qAbs(a - b) * 100000.0 <= qMin(qAbs(a), qAbs(b));
}

} // namespace

TDrill::TDrill(TRegisteredTopic *topic, QObject *parent) : QObject(parent), topic(topic) {}

TDrill::~TDrill()
{
    clearTopicLevels();
}

// A marker for a wrong answer that needs no explanation. checkAnswer() compares against it and
// shows no feedback, so overrides should return exactly this text.
QString TDrill::incorrectText()
{
    return QStringLiteral("Incorrect.");
}

void TDrill::setLibraryEngineFactory(TDrillLibraryEngineFactory factory)
{
    engineFactory() = factory;
}

// Creates the engine on first need and keeps it. Without a factory the result is null, and the
// drill falls back on its own operations.
TDrillLibraryEngine *TDrill::ensureLibraryEngine()
{
    if (!libraryEngine && engineFactory())
        libraryEngine = engineFactory()(this);
    return libraryEngine;
}

// ---- Virtual operations

QString TDrill::generateQuestion()
{
    // Any text counts as a failure, so a drill that does not override this cannot start a question
    // of its own.
    return tr("generateQuestion not implemented.");
}

QString TDrill::questionInformation()
{
    return QString();
}

QString TDrill::isAnswerCorrect()
{
    return tr("Unimplemented isAnswerCorrect.");
}

void TDrill::showInformation(QWidget *parent)
{
    const QString text = (libraryQuestion && libraryEngine) ? libraryEngine->informationText()
                                                            : questionInformation();
    if (!text.isEmpty())
        showInformationBox(parent, tr("Drill Information"), text);
}

TResultForm *TDrill::createResultWidget(QWidget *)
{
    return nullptr;
}

bool TDrill::fillQuestion(Question &, TDrillAssessor *)
{
    return false;
}

// ---- Per question

bool TDrill::startQuestion(TTaskResult &result)
{
    // Has to come before the generation, so that values set while generating are not overwritten.
    resetQuestionState();
    const QString text = nextQuestion();
    if (text.isEmpty())
        return true;
    return result.set(text, TTaskResult::etGeneralError);
}

void TDrill::resetQuestionState()
{
    expandDrillForm = topic ? topic->expandDrillForm : false;
    expandResultForm = topic ? topic->expandResultForm : false;
    retriesUsed = 0;
    evaluateAnswerLater = false;
    questionAnswers = 0;
    complexExpected = complexCorrect = complexIncorrect = 0;
    replaysUsed[0] = replaysUsed[1] = 0;
    // Drawn again for every question when the option for random instruments is on.
    instrument = drillOptions.randomInstrument ? randomMidiProgram() : drillOptions.instrumentNumber;
    controllers.reset();
}

QString TDrill::nextQuestion()
{
    // A library question sets the tempo control for itself; the topic's own
    // questions get theirs back afterwards.
    if (libraryQuestion && libraryEngine) {
        // Saved only at the first of several library questions in a row; later the control already
        // shows a library setting, which must not be mistaken for the topic's own.
        if (!m_libraryTempoShown) {
            m_ownTempoVisible = tempoVisible;
            m_libraryTempoShown = true;
        }
        return libraryEngine->nextQuestion();
    }
    if (m_libraryTempoShown) {
        tempoVisible = m_ownTempoVisible;
        m_libraryTempoShown = false;
    }
    return generateQuestion();
}

// Decides the source of the coming question. A fixed sequence has priority, then the level must
// have library questions and a positive percentage; custom topics and 100 percent always use them,
// and the rest is left to chance.
bool TDrill::useLibraryQuestion()
{
    libraryQuestion = false;
    TTopicLevel *level = currentTopicLevel();
    if (level) {
        if (!level->questionSequence.isEmpty()) {
            const int n = level->questionSequence.size();
            // The sequence repeats. With {0, 1, 1} and 4 questions asked, index 4 % 3 = 1 holds 1,
            // so a library question is due.
            libraryQuestion = level->questionSequence.at(scores.questionsAsked % n) > 0;
        } else if (level->libraryQuestions.isEmpty() || level->libraryPercentage <= 0) {
            libraryQuestion = false;
        } else if ((topic && topic->customTopic) || level->libraryPercentage >= 100) {
            libraryQuestion = true;
        } else {
            libraryQuestion = randomChance(level->libraryPercentage);
        }
    }
    if (libraryQuestion)
        ensureLibraryEngine();
    return libraryQuestion;
}

void TDrill::checkAnswer()
{
    // Cleared before the check, because the check may fill these through setComplexScore() and
    // values from an earlier attempt would be counted again.
    complexExpected = complexCorrect = complexIncorrect = 0;
    evaluateAnswerLater = false;
    const QString text = (libraryQuestion && libraryEngine) ? libraryEngine->isAnswerCorrect()
                                                            : isAnswerCorrect();
    feedback = text;
    // Taken from the text before the marker is removed from the feedback; otherwise a plain wrong
    // answer would look correct.
    answerCorrect = text.isEmpty();
    if (text == incorrectText())
        feedback.clear();
}

// An answer that is to be evaluated later is not yet wrong, so it gives no right to a retry.
bool TDrill::mayRetry() const
{
    return !answerCorrect && !evaluateAnswerLater && retriesUsed < classTopic.NUMRETRIES;
}

// Replays are granted afresh for the retry. questionAnswers is left alone, so that scoreAnswer()
// does not count the question as asked a second time.
void TDrill::beginRetry()
{
    ++retriesUsed;
    evaluateAnswerLater = false;
    complexExpected = complexCorrect = complexIncorrect = 0;
    replaysUsed[0] = replaysUsed[1] = 0;
}

void TDrill::scoreAnswer()
{
    if (answerCorrect)
        ++scores.questionsCorrect;
    // Only the first answer counts the question as asked. A wrong answer followed by a correct
    // retry adds 1 to asked, 2 to answered and 1 to correct.
    if (++questionAnswers == 1)
        ++scores.questionsAsked;
    ++scores.questionsAnswered;
    // A check that reported details contributes its own item counts; any other answer counts as a
    // single item.
    if (complexExpected > 0) {
        scores.answersExpected += complexExpected;
        scores.answersCorrect += complexCorrect;
        scores.answersIncorrect += complexIncorrect;
    } else {
        ++scores.answersExpected;
        // An answer still awaiting evaluation is expected but counted neither as correct nor as
        // incorrect.
        if (answerCorrect)
            ++scores.answersCorrect;
        else if (!evaluateAnswerLater)
            ++scores.answersIncorrect;
    }
}

// Mind the order of the arguments: incorrect comes before correct.
void TDrill::setComplexScore(int expected, int incorrect, int correct)
{
    complexExpected = expected;
    complexIncorrect = incorrect;
    complexCorrect = correct;
}

// Uses up one replay if the limit allows it, so call it only when the replay will really take
// place. Kinds 1 and 2 map to indexes 0 and 1, and a limit of -1 means unlimited.
bool TDrill::useReplay(int kind)
{
    if (kind < 1 || kind > 2)
        return false;
    const int i = kind - 1;
    if (replayLimit[i] != -1 && replaysUsed[i] >= replayLimit[i])
        return false;
    ++replaysUsed[i];
    return true;
}

// Returns -1 for unlimited, so callers must not treat every value below 1 as exhausted.
int TDrill::replaysRemaining(int kind) const
{
    if (kind < 1 || kind > 2)
        return 0;
    const int i = kind - 1;
    if (replayLimit[i] == -1)
        return -1;
    return qMax(0, replayLimit[i] - replaysUsed[i]);
}

TResultForm *TDrill::resultWidget(QWidget *parent)
{
    if (libraryQuestion && libraryEngine)
        return libraryEngine->reviewWidget(parent);
    return createResultWidget(parent);
}

// up is written only when the result is true; otherwise it keeps the caller's value.
bool TDrill::levelChangeDue(bool &up) const
{
    if (customLevelMode || !currentClass || !currentClass->changesLevels())
        return false;
    const int minimum = classTopic.MIN_ATTEMPTED;
    // Levels are reviewed at multiples of the minimum, for example after 10 and 20 questions. The
    // first test switches the feature off and also prevents a division by zero.
    if (minimum <= 0 || scores.questionsAsked % minimum != 0)
        return false;
    const double p = scores.answersPercentFloat();
    const double percUp = classTopic.PERC_UP;
    const double percDown = classTopic.PERC_DOWN;
    // A percentage that equals the threshold apart from rounding counts as reaching it. Moving up
    // is tested first and wins if both conditions hold.
    if (hasNextLevel() && (p > percUp || fuzzyEqual(p, percUp))) {
        up = true;
        return true;
    }
    if (hasPreviousLevel() && (p < percDown || fuzzyEqual(p, percDown))) {
        up = false;
        return true;
    }
    return false;
}

QString TDrill::scoreSummary() const
{
    const int display = programSettings()->SCORE_DISPLAY;
    const QString sentence = tr("You answered %1 out of %2 question(s) correctly.")
                                 .arg(TLocaleText::number(qint64(scores.questionsCorrect)),
                                      TLocaleText::number(qint64(scores.questionsAnswered)));
    // Setting 1 shows the detailed table only for topics with complex scoring; other topics get
    // the plain sentence. Settings other than 0 and 1 reach the last form.
    if (display == 0 || (display == 1 && topic && !topic->usesComplexScoring))
        return sentence;
    // Counts judged items only, so answers still awaiting evaluation do not lower the displayed
    // ratio.
    const int items = scores.answersCorrect + scores.answersIncorrect;
    auto n = [](int value) { return TLocaleText::number(qint64(value)); };
    if (display == 1)
        return QStringLiteral("<html><body><table><tr><td width=140>%1</td><td align=\"right\">%2 / %3 = </td>"
                              "<td align=\"right\">%4</td></tr><tr><td>%5</td><td align=\"right\">%6 / %7 = </td>"
                              "<td align=\"right\">%8</td></tr></table></body></html>")
            .arg(tr("Questions"), n(scores.questionsCorrect), n(scores.questionsAnswered),
                 TLocaleText::percent(scores.questionsPercent()), tr("Detailed Score"), n(scores.answersCorrect),
                 n(items), TLocaleText::percent(scores.answersPercent()));
    return QStringLiteral("<html><body><table><tr><td width=140>%1</td><td align=\"right\">%2 </td></tr>"
                          "<tr><td>%3</td><td align=\"right\">%4 / %5 = </td><td align=\"right\">%6</td></tr>"
                          "</table></body></html>")
        .arg(tr("Questions"), n(scores.questionsAnswered), tr("Score"), n(scores.answersCorrect), n(items),
             TLocaleText::percent(scores.answersPercent()));
}

// ---- Levels

void TDrill::clearTopicLevels()
{
    // Levels borrowed from the topic manager, the topic or a caller are only dropped from the
    // list; deleting them would leave their owner with a dangling pointer.
    if (ownsTopicLevels)
        qDeleteAll(topicLevels);
    topicLevels.clear();
    currentLevel = -1;
}

// Works in two passes: all level objects are created and registered with the batch, the batch is
// fetched once, and then each level reads its share. No level becomes current until every one has
// been read.
bool TDrill::readTopicLevel(TTaskResult &result, QSqlDatabase db)
{
    clearTopicLevels();
    customLevelMode = false;
    // Set before the first object is created, so that after a failure halfway the next
    // clearTopicLevels() deletes those already in the list.
    ownsTopicLevels = true;
    database = db;
    TTopicLevelBatch batch(db);
    const int topicNum = topic ? topic->topicNum : 0;
    const QString table = topic ? topic->databaseName : QString();
    for (int i = 0; i < levels.count(); ++i) {
        TLevel *level = levels.at(i);
        TTopicLevel *topicLevel = topicManager ? topicManager->createTopicLevel(topicNum)
                                               : (topic ? topic->createLevel() : nullptr);
        if (!topicLevel)
            return result.set(tr("readTopicLevel: Unregistered topic %1")
                                  .arg(topic ? topic->topicName : QString::number(level->topicNum)),
                              TTaskResult::etClientLogic);
        if (!topicLevel->topic() && topic)
            topicLevel->setTopic(topic);
        topicLevel->setFromLevel(*level);
        batch.addLevel(topicLevel->levelNum, topicNum, table);
        topicLevels.append(topicLevel);
    }
    // Having no levels is not an error; the drill simply has no current level.
    if (topicLevels.isEmpty()) {
        currentLevel = -1;
        return true;
    }
    if (!batch.fetch(result, programSettings()->cloudUsesLocalContent()))
        return false;
    const TPitchRange vocal = userVocalRange();
    for (TTopicLevel *topicLevel : qAsConst(topicLevels))
        if (!topicLevel->read(result, batch, table, vocal))
            return false;
    currentLevel = topicLevels.isEmpty() ? -1 : 0;
    return true;
}

// Replaces the level list with this one level. The result is an error text or, after successful
// reading, the message of the level itself.
QString TDrill::readSingleLevel(TLevel *level, QSqlDatabase db)
{
    levels.setOwnsItems(false);
    levels.clear();
    levels.add(level);
    TTaskResult result;
    if (!readTopicLevel(result, db))
        return result.text();
    return topicLevels.isEmpty() ? QString() : topicLevels.first()->messageText();
}

void TDrill::setLevelList(const TLevelList &list)
{
    levels.setOwnsItems(false);
    levels.clear();
    for (int i = 0; i < list.count(); ++i)
        levels.add(list.at(i));
}

// Fills the list from the syllabus, taking the class's minimum level and the user's progress into
// account, and returns the index to start at. A negative index is raised to 0, so check that the
// list is not empty before using it.
int TDrill::loadSyllabusLevels(const IDrillSyllabus *syllabus)
{
    levels.setOwnsItems(false);
    levels.clear();
    const int topicNum = topic ? topic->topicNum : 0;
    const TLevelList *topicLevelList = syllabus ? syllabus->drillTopicLevels(topicNum) : nullptr;
    if (!topicLevelList)
        return 0;
    const int start = currentClass ? currentClass->minimumLevel(topicNum, syllabusNumber) : 0;
    const int progress = user ? user->progressLevel(syllabusNumber, topicNum) : 0;
    const int index = topicLevelList->levelsFrom(levels, start, progress);
    return qMax(0, index);
}

QString TDrill::levelDescription(int index) const
{
    if (index < 0 || index >= levels.count())
        return QString();
    return TDuration::expandDurationTags(levels.at(index)->levelDesc,
                                         drillOptions.usesUSRhythmNames() ? 1 : 0);
}

void TDrill::selectLevel(int levelDefNum)
{
    const int index = indexOfTopicLevel(topicLevels, levelDefNum);
    // An unknown number leaves the current level as it was; hasLevel() can be asked beforehand.
    if (index >= 0)
        currentLevel = index;
}

bool TDrill::hasLevel(int levelDefNum) const
{
    return indexOfTopicLevel(topicLevels, levelDefNum) >= 0;
}

void TDrill::nextLevel()
{
    if (hasNextLevel())
        ++currentLevel;
}

void TDrill::previousLevel()
{
    if (hasPreviousLevel())
        --currentLevel;
}

bool TDrill::hasNextLevel() const
{
    // A custom level stands alone, so it has no neighbours to move to.
    return !customLevelMode && currentLevel + 1 < topicLevels.size();
}

bool TDrill::hasPreviousLevel() const
{
    return !customLevelMode && currentLevel > 0;
}

// Null while no level is loaded, so callers have to test the result.
TTopicLevel *TDrill::currentTopicLevel() const
{
    return currentLevel >= 0 && currentLevel < topicLevels.size() ? topicLevels.at(currentLevel) : nullptr;
}

void TDrill::useCustomLevel()
{
    clearTopicLevels();
    const int topicNum = topic ? topic->topicNum : 0;
    TTopicLevel *level = topicManager ? topicManager->customLevel(topicNum)
                                      : (topic ? topic->customLevel() : nullptr);
    // Changed only after clearTopicLevels(), which needs the old value to decide whether the
    // previous levels are deleted. The custom level itself remains the property of whoever
    // supplied it.
    ownsTopicLevels = false;
    customLevelMode = true;
    if (!level)
        return;
    level->setVoiceRange(userVocalRange());
    topicLevels.append(level);
    currentLevel = 0;
}

// Makes the given level the only one, without taking ownership. It must not be a level this drill
// currently owns, because clearTopicLevels() would delete it before it is used.
void TDrill::useLibrarySequence(TTopicLevel *level, const QList<int> &sequence)
{
    clearTopicLevels();
    levels.clear();
    ownsTopicLevels = false;
    if (!level)
        return;
    // An empty sequence leaves the level's order and percentage alone. A given one fixes the order
    // and sets 100 percent.
    if (sequence.isEmpty()) {
        level->questionSequence.clear();
    } else {
        level->questionSequence = sequence;
        level->randomOrder = false;
        level->libraryPercentage = 100;
    }
    topicLevels.append(level);
    currentLevel = 0;
}

void TDrill::useCustomLibraryLevel(const QList<int> &sequence)
{
    clearTopicLevels();
    levels.clear();
    TTopicLevel *level = new TGenericLevel;
    level->setVoiceRange(userVocalRange());
    useLibrarySequence(level, sequence);
    // Must follow useLibrarySequence(), which sets this to false; the level was created here, so
    // without this line nobody would delete it.
    ownsTopicLevels = true;
    customLevelMode = true;
}

bool TDrill::saveLevel(TTaskResult &result, QSqlDatabase db)
{
    TTopicLevel *level = currentTopicLevel();
    if (level && !level->save(result, db, topic ? topic->databaseName : QString()))
        return false;
    // The options are written only after the level itself was saved; a failure there returns
    // before this point.
    if (savesOptionsWithLevel()) {
        TSqlQuery query(db);
        if (!drillOptions.save(result, query))
            return false;
    }
    return true;
}

bool TDrill::savesOptionsWithLevel() const
{
    return customLevelMode && levels.count() > 0 && levels.at(0)->userNum > 0;
}

// ---- Class, user and syllabus

void TDrill::setClass(QSharedPointer<IDrillClass> cls)
{
    currentClass = cls;
    // A default that also holds without a class; applyDrillThresholds() receives classTopic
    // afterwards and can change it.
    classTopic.NUMRETRIES = 1;
    if (!cls)
        return;
    cls->applyDrillThresholds(classTopic, topic != nullptr, topic ? topic->topicNum : 0);
}

void TDrill::setUser(QSharedPointer<IDrillStudent> u)
{
    user = u;
}

void TDrill::setSyllabus(const IDrillSyllabus *syllabus)
{
    if (!syllabus)
        return;
    syllabusName = syllabus->drillSyllabusName();
    syllabusNumber = syllabus->drillSyllabusNum();
    drillOptions = syllabus->drillSyllabusOptions();
}

int TDrill::classSyllabusNumber() const
{
    return currentClass ? currentClass->drillSyllabusNum() : 15;
}

TPitchRange TDrill::userVocalRange() const
{
    if (user)
        return user->voiceRange();
    TPitchRange range;
    range.setVoiceRange(3);
    range.rangeKind = 2;
    return range;
}

bool TDrill::showCorrectAnswers() const
{
    // Only a user with a positive number has a setting of his own; everyone else follows the
    // program settings. setShowCorrectAnswers() applies the same test, so both use the same place.
    if (user && user->drillUserNum() > 0)
        return user->showsCorrectFeedback();
    return programSettings()->USER_SINGLE_SHOW_CORRECT;
}

void TDrill::setShowCorrectAnswers(bool show)
{
    if (user && user->drillUserNum() > 0) {
        TTaskResult result;
        // There is no return value to report through, so a failed save is only logged.
        if (!user->storeShowCorrectFeedback(result, database, show))
            qWarning("%s", qPrintable(result.text()));
        return;
    }
    // Without a stored user the choice is the school's setting for such students.
    TTaskResult result;
    if (!programSettings()->saveSingleShowCorrect(result, database, show))
        qWarning("%s", qPrintable(result.text()));
}

// ---- Texts

QString TDrill::topicTitle() const
{
    if (!topic)
        return tr("Custom Question");
    QString name = topic->topicNameFormatted.isEmpty() ? topic->topicName : topic->topicNameFormatted;
    // The replacement works on a local copy and leaves the topic's name unchanged.
    return name.replace(QLatin1Char('^'), QLatin1Char(' '));
}

QString TDrill::singStartHint()
{
    return tr("Press start or the spacebar when you are ready to sing.");
}

QString TDrill::tapHint()
{
    return tr("Use your spacebar or MIDI keyboard.  When you have finished just stop and wait.");
}

// Returns an error text, or an empty one once wave is filled; on failure wave keeps its previous
// content.
QString TDrill::drumTapWave(QByteArray &wave, int drumNumber)
{
    for (const TMidiDrum &drum : midiDrums()) {
        if (drum.number != drumNumber)
            continue;
        if (drum.sound.isEmpty())
            return tr("Tap wave is empty for drum %1").arg(drum.name);
        wave = drum.sound;
        return QString();
    }
    return tr("Couln't find drum number %1").arg(drumNumber);
}

// Generates several questions as a trial of the current settings. Since generation can depend on
// chance, one failure among five is enough for the warning, and repeated texts are collected once.
bool TDrill::checkQuestionGeneration(TTaskResult &result, const QString &programName)
{
    TTopicLevel *level = currentTopicLevel();
    const int topicNum = level ? level->topicNum : (topic ? topic->topicNum : 0);
    // Topics that are accepted without a trial.
    static const int skipped[] = {157, 158, 213, 219, 231, 248, 249};
    for (int n : skipped)
        if (topicNum == n)
            return true;
    // The source is chosen once, so all five attempts test the same kind of question.
    useLibraryQuestion();
    QStringList texts;
    for (int i = 0; i < 5; ++i) {
        const QString text = nextQuestion();
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    }
    if (texts.isEmpty())
        return true;
    QString message = tr("%1 is having problems reliably generating a question with the settings that you "
                         "have applied in this topic.").arg(programName)
        + QStringLiteral("\n\n");
    if (topicNum == 247) {
        message += tr("For example, you may have asked for melodies of 1 bar, with 5 alterations.  Depending "
                      "on the rhythmic values used to create the melody, the single bar may not even contain "
                      "5 different rhythmic values, and hence the requested number of alterations cannot be "
                      "made.")
            + QStringLiteral("\n\n") + tr("To solve this issue, please try:") + QLatin1Char('\n')
            + tr("- Increasing the 'Number of Bars' of the extract") + QLatin1Char('\n')
            + tr("- Decreasing the number of 'Alterations per Melody'") + QLatin1Char('\n')
            + tr("- Increasing the 'Rhythm Difficulty' setting for the selected meters.");
    } else {
        message += tr("You may need to adjust the settings.");
    }
    // The distinct error texts are passed along separately from the message composed above.
    return result.set(message, TTaskResult::etGeneralError, texts.join(QLatin1Char('\n')));
}
