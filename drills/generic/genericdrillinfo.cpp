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
#include "runners/base/resultpage.h"
#include "widgets/progress.h"

namespace {

QString fileNameOf(const TContentExtract *extract)
{
    return extract && extract->owner ? extract->owner->fileName : QString();
}

// Usages whose notation is shown, played or both when no options are stored.
QString defaultOptionsFor(int usage, const TContentQuestion *question)
{
    switch (usage) {
    case 3: case 12: case 22: case 26: return QStringLiteral("View;");
    case 13: case 23: case 27: return QStringLiteral("Play;");
    case 24:
        return question && question->questionType == qtChordSymbols ? QStringLiteral("View;")
                                                                     : QStringLiteral("View;Edit;");
    default: return QString();
    }
}

} // namespace

TDrillLibraryEngine *createGenericDrillInfo(TDrill *drill) { return new TGenericDrillInfo(drill); }

TGenericDrillInfo::TGenericDrillInfo(TDrill *d) : TDrillLibraryEngine(d), drill(d) { reset(); }

TGenericDrillInfo::~TGenericDrillInfo() = default;

void TGenericDrillInfo::reset()
{
    question = nullptr;
    promptMedia = startingMedia = nullptr;
    questionImage = QPixmap();
    notationQuestion = hasPrompt = drillPlay = false;
    correctNotation.reset(new TNotationScore);
    workingNotation.reset(new TNotationScore);
    displayNotation.reset(new TNotationScore);
    answerNotation.reset(new TNotationScore);
    markTally = QVector<int>(7, 0);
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
    startingPattern = -1;
    startingMinor = false;
    countInBars = 0;
}

QString TGenericDrillInfo::selectQuestion()
{
    if (drill->drillOptions.chordSymbolSelection()->isEmpty())
        return tr("Internal error: chord symbols not set");
    TTopicLevel *level = drill->currentTopicLevel();
    if (!level)
        return tr("No library questions to select from!");
    const int asked = drill->scores.questionsAsked;
    int num = 0;
    if (!level->questionSequence.isEmpty()) {
        num = level->questionSequence.at(asked % level->questionSequence.size());
    } else {
        const QList<int> &list = level->libraryQuestions;
        if (list.isEmpty())
            return tr("No library questions to select from!");
        const int index = level->randomOrder ? randomIndex(list.size()) : asked % list.size();
        num = list.at(index);
    }
    question = contentQuestionData().question(num);
    if (!question)
        return tr("Question with internal id %1, not found!").arg(num);
    if (!level->usedQuestions.contains(num))
        level->usedQuestions.append(num);
    if (num != cachedQuestionNum) {
        entries.clear();
        cachedQuestionNum = num;
    }
    return QString();
}

QString TGenericDrillInfo::prepareQuestion()
{
    reset();
    QString message = selectQuestion();
    if (!message.isEmpty())
        return message;
    // The engine's own choice check comes before the editors' checks.
    if (question->questionType == qtMultipleChoice && question->choices.count() < 2)
        return tr("Less than 2 choices available.");
    message = question->validate();
    if (!message.isEmpty())
        return message;
    TContentFileData &lib = contentFileData();
    for (TQuestionExtract *qe : question->extracts) {
        TContentExtract *extract = qe->extractNum > 0 ? lib.extractByNum(qe->extractNum) : nullptr;
        if (!extract && qe->extractUsage != 25)
            continue;
        const int usage = qe->extractUsage;
        switch (usage) {
        case 20:
        case 29:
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
            }
            break;
        case 23:
            if (question->promptPlayType == 23) {
                TNotationScore played;
                message = loadExtractNotation(extract, played, qe, question, false);
                if (!message.isEmpty())
                    return tr("Unable to load play notation %1.").arg(fileNameOf(extract)) + QStringLiteral("  ")
                           + message;
                if (question->playMetronome)
                    metronomeBars = played.barCount();
                hasPrompt = drillPlay = true;
            }
            break;
        case 24:
            message = loadExtractNotation(extract, *workingNotation, qe, question, false);
            if (!message.isEmpty())
                return tr("Unable to load update notation %1.").arg(fileNameOf(extract)) + QStringLiteral("  ") + message;
            workingTitle = extract->fileTitle();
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
                hasPrompt = drillPlay = true;
                startingReady = true;
            }
            break;
        case 28:
        case 30:
            if ((usage == 28 && question->startingType == 2) || (usage == 30 && question->startingType == 6)) {
                startingMedia = extract;
                hasPrompt = true;
            }
            break;
        default:
            break;
        }
    }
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
    default:
        break;
    }
    if (!message.isEmpty())
        return message;
    prepareStartAndCountIn();
    drill->tempoVisible = drillPlay;
    if (auto *level = qobject_cast<TGenericLevel *>(drill->currentTopicLevel())) {
        if (drill->currentClass) {
            QString unused;
            drill->controllers.controllerText(unused, drill->currentClass.data(), level->controllers,
                                              drill->customLevelMode);
        }
    }
    return QString();
}

QString TGenericDrillInfo::prepareChoices()
{
    if (question->choices.count() < 2)
        return tr("Less than 2 choices available.");
    if (entries.isEmpty()) {
        std::unique_ptr<TLongRunningTask> task;
        if (question->choiceExtractType != 0 && QCoreApplication::instance()
            && QCoreApplication::instance()->inherits("QApplication"))
            task.reset(new TLongRunningTask(true, nullptr, tr("Fetching media")));
        for (TQuestionChoice *c : question->choices) {
            ChoiceEntry entry;
            entry.choice = c;
            entry.text = c->text;
            switch (question->choiceExtractType) {
            case 1:
            case 4:
                entry.media = c->contentExtract(question->choiceExtractType);
                break;
            case 2: {
                TTaskResult r;
                entry.image = c->extractData(2, r);
                if (!r.isOk()) {
                    entries.clear();
                    return r.text();
                }
                break;
            }
            case 3: {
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
    shownOrder.clear();
    for (int i = 0; i < entries.size(); ++i)
        shownOrder.append(i);
    if (question->choicePositionRandom) {
        for (int i = shownOrder.size() - 1; i > 0; --i)
            shownOrder.swapItemsAt(i, randomIndex(i + 1));
    }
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
    return checkQuestionNotation(false);
}

QString TGenericDrillInfo::checkQuestionNotation(bool itemSelection) const
{
    Q_UNUSED(itemSelection)
    const TNotationScore &score = *workingNotation;
    if (score.barCount() == 0) {
        if (workingTitle.isEmpty())
            return tr("The notation for the question is not selected.");
        return tr("The notation selected for the question ('%1') does not have any bars.").arg(workingTitle);
    }
    if (question->questionType == qtNotate || question->questionType == qtEnterNotation) {
        if (score.editablePartCount() == 0)
            return tr("The notation selected for the question ('%1') does not have any parts marked editable.")
                .arg(workingTitle);
        for (int i = 0; i < score.partCount(); ++i) {
            const TNotationPart *part = score.partAt(i);
            if (!part->editable)
                continue;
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

QString TGenericDrillInfo::prepareStartAndCountIn()
{
    countInBars = question->countinBars;
    startingBuilt = question->startingType;
    switch (question->startingType) {
    case 3:
        startingPattern = 1;
        break;
    case 4:
        startingPattern = 0;
        startingMinor = question->startingTonality == 2;
        break;
    case 5:
        // Codes 0 and 1 take the triad cadence, 2 and 3 the seventh; the
        // odd codes are the minor ones.
        startingMinor = question->startingTonality == 1 || question->startingTonality == 3;
        startingPattern = question->startingTonality >= 2 ? 3 : 2;
        break;
    default:
        break;
    }
    if (startingPattern >= 0) {
        startingReady = true;
        hasPrompt = true;
    }
    if (question->countinBars > 0 && question->promptPlayType != 0 && question->promptPlayType != 23)
        startingReady = true;
    return QString();
}

QString TGenericDrillInfo::loadExtractNotation(TContentExtract *extract, TNotationScore &score,
                                               TQuestionExtract *questionExtract, TContentQuestion *question,
                                               bool highlightKey)
{
    Q_UNUSED(highlightKey)
    QString message;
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
    if (!questionExtract)
        return QString();
    if (questionExtract->options.isEmpty()) {
        const QString defaults = defaultOptionsFor(questionExtract->extractUsage, question);
        if (!defaults.isEmpty()) {
            questionExtract->options = defaults;
            questionExtract->modified = true;
        }
    }
    if (questionExtract->options.isEmpty())
        return QString();
    TExtractOptions options;
    QString error;
    if (!options.parse(questionExtract->options, &error))
        return tr("Unrecognised notation option item '%1'").arg(error);
    const bool chordQuestion = question && question->questionType == qtChordSymbols;
    const bool keepFirst = chordQuestion && questionExtract->extractUsage == 24 && question->displayFirstNote;
    const bool jazz = question && question->enterChordSymbolType == 1;
    if (!score.applyExtractOptions(options, keepFirst, jazz, false))
        return tr("Unable to apply selections to the extract.");
    const int usage = questionExtract->extractUsage;
    if (usage == 3 || usage == 13 || usage == 23 || usage == 27) {
        for (int i = score.partCount() - 1; i >= 0; --i)
            if (!score.partAt(i)->playable && score.partCount() > 1)
                score.deletePart(i);
    }
    return QString();
}

QString TGenericDrillInfo::loadChoiceNotation(TNotationScore &score, int usage, TQuestionChoice *choice)
{
    TQuestionExtract *qe = choice->questionExtract(usage);
    if (!qe && usage == 12)
        return QStringLiteral("loadChoiceNotation: usage %1 not required").arg(usage);
    TContentExtract *extract = choice->contentExtract(usage);
    if (!extract)
        return QStringLiteral("loadChoiceNotation: usage %1 extract not found").arg(usage);
    return loadExtractNotation(extract, score, qe, question, false);
}

void TGenericDrillInfo::setChosenIndex(int shownIndex) { chosenIndex = shownIndex; }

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
        chosenChoice = entries.at(shownOrder.at(chosenIndex)).choice;
        return chosenChoice->isCorrect ? QString() : TDrill::incorrectText();
    case qtText:
        drill->evaluateAnswerLater = true;
        return tr("Your teacher will assess your answer later.");
    case qtEnterNotation:
    case qtNotate:
        if (question->assessType == 1) {
            drill->evaluateAnswerLater = true;
            return tr("Your teacher will assess your answer later.");
        }
        return tr("Unhandled assessment for question type %1").arg(question->questionType);
    case qtHighlight:
        if (question->enterHighlightType == 1)
            return compareHighlightBars();
        if (question->enterHighlightType != 0)
            return tr("Unhandled assessment for highlight type %1").arg(question->enterHighlightType);
        return tr("Unhandled assessment for question type %1").arg(question->questionType);
    default:
        return tr("Unhandled assessment for question type %1").arg(question->questionType);
    }
}

QString TGenericDrillInfo::compareHighlightBars()
{
    markTally = QVector<int>(7, 0);
    TNotationScore &key = *correctNotation;
    TNotationScore &answer = *answerNotation;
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
            const bool answerOn = answerPart->measure(m)->isSelected();
            if (keyOn == answerOn) {
                if (keyOn) {
                    ++expected;
                    ++correct;
                    ++markTally[1];
                }
                continue;
            }
            ++expected;
            ++wrong;
            result = TDrill::incorrectText();
            ++markTally[keyOn ? 3 : 6];
        }
    }
    drill->setComplexScore(expected, wrong, correct);
    return result;
}

QString TGenericDrillInfo::informationText()
{
    if (!question || question->questionType != qtMultipleChoice)
        return QString();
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
    frame->build(*this, !drill->answerCorrect);
    // The prompt's recording replays from the page.
    if (promptMedia && question && (question->promptPlayType == 20 || question->promptPlayType == 29))
        page->setQuestionContent(promptMedia->extractNum);
    page->showCustomWidget(frame, QString());
    return page;
}
