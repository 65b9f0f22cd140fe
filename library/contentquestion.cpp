/*
 * Holds drill questions with their answer choices, categories and links to content extracts,
 * checks them and writes them to the database. Edits change the objects in memory; validate then
 * returns the first message for the user or an empty string, and save writes the question row, its
 * links, the choices and the question's extracts in that order. A choice numbered n is expected at
 * index n - 1, and lookups, validation, deletion and swapping build on that. deleteChoice and
 * swapChoices work differently from save: they change the tables in a transaction of their own and
 * then bring the list into line.
 */
#include "library/contentquestion.h"

#include "core/localetext.h"

#include <QDebug>
#include <QIcon>
#include <algorithm>

#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "library/contentfile.h"
#include "settings/programsettings.h"
#include "theory/key.h"
#include "widgets/buttonimages.h"

namespace {

QString htmlText(QString text)
{
    // The ampersand has to go first. Replaced later, it would also hit the entities just produced
    // for the angle brackets and escape them a second time.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return text;
}

int timeSigNumber(TTimeSig ts)
{
    // A signature known to the table is stored by its timeSigNum; one that is missing there is
    // stored as its own enum value instead of failing.
    if (timeSigData().timeSigItems.contains(ts))
        return timeSigData().timeSigItem(ts).timeSigNum;
    return static_cast<int>(ts);
}

} // namespace

// Usage numbers fall into three groups: 1 to 4 are the content of a choice, 10 to 14 what a choice
// plays or shows as its result, and 20 to 30 belong to the question itself. Numbers in the gaps,
// such as 5 or 15, give ctUnknown. A new usage needs a case here and in usesExtract or
// usesChoiceExtract, which otherwise answer false.
int contentTypeOfUsage(int usage)
{
    switch (usage) {
    case 1: case 10: case 20: case 28: return ctAudio;
    case 2: case 11: case 21: return ctImage;
    case 3: case 12: case 13: case 22: case 23: case 24: case 25: case 26: case 27: return ctNotation;
    case 4: case 14: case 29: case 30: return ctMidi;
    default: return ctUnknown;
    }
}

// ---------------------------------------------------------------- question extract

QString TQuestionExtract::keyText() const
{
    // Made of the same three numbers that bindValues binds as the key: question 12, usage 22,
    // choice 0 gives 12,22,0. Choice number 0 means that the extract belongs to the question and
    // not to a choice.
    return QStringLiteral("%1,%2,%3").arg(questionNum).arg(extractUsage).arg(choiceSeq);
}

QString TQuestionExtract::tableName() const { return QStringLiteral("C_QUESTION_EXTRACT"); }

void TQuestionExtract::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":QUESTION_NUM"), questionNum);
    q.bindInt(QStringLiteral(":EXTRACT_USAGE"), extractUsage);
    q.bindInt(QStringLiteral(":CHOICE_SEQ_NUM"), choiceSeq);
    // With keyOnly set the remaining values stay unbound, for statements that name the key columns
    // alone.
    if (keyOnly)
        return;
    q.bindInt(QStringLiteral(":EXTRACT_NUM"), extractNum, true, 0);
    // Empty options are bound as a null byte array, so the column holds NULL rather than an empty
    // value.
    q.bindValue(QStringLiteral(":OPTIONS"), options.isEmpty() ? QVariant(QVariant::ByteArray) : QVariant(options.toUtf8()));
}

// Entries marked deleted are found as well. setExtract relies on this to revive such an entry
// instead of adding a second one with the same key.
int TQuestionExtractList::indexOf(int usage, int choiceSeq) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->extractUsage == usage && items.at(i)->choiceSeq == choiceSeq)
            return i;
    return -1;
}

TQuestionExtract *TQuestionExtractList::find(int usage, int choiceSeq) const
{
    const int i = indexOf(usage, choiceSeq);
    return i < 0 ? nullptr : items.at(i);
}

TContentExtract *TQuestionExtractList::contentExtract(int usage, int choiceSeq) const
{
    const TQuestionExtract *qe = find(usage, choiceSeq);
    // Null covers two cases here: no entry for the usage, and an entry with extract number 0,
    // which setExtract allows for usage 25. Callers therefore have to test the result even when
    // find succeeds.
    if (!qe || qe->extractNum <= 0)
        return nullptr;
    return contentFileData().extractByNum(qe->extractNum);
}

QByteArray TQuestionExtractList::extractData(int usage, int choiceSeq, TTaskResult &errors) const
{
    TContentExtract *e = contentExtract(usage, choiceSeq);
    // A missing extract gives an empty array without setting an error, since errors is handed to
    // fileData alone.
    return e ? e->fileData(errors) : QByteArray();
}

// ---------------------------------------------------------------- choice

bool TQuestionChoice::isModified() const { return TDataRecord::isModified() || extracts.isModified(); }

bool TQuestionChoice::save(TTaskResult &result, TSqlQuery &query)
{
    // Read before the base save, so that the test below reflects what was asked for, whatever that
    // call does to the flag. The extracts of a deleted choice are not written.
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    if (!wasDeleted && extracts.isModified())
        return extracts.save(result, query);
    return true;
}

// Registers the extracts along with the choice's own state, so that a failure later in
// TContentQuestion::save can take back the bookkeeping of both.
void TQuestionChoice::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    snapshot.keep(extracts);
}

// QString::arg fills the lowest-numbered marker that is left, so the second call fills %3 although
// there is no %2: question 12, choice 3 gives 12,3.
QString TQuestionChoice::keyText() const { return QStringLiteral("%1,%3").arg(questionNum).arg(choiceSeq); }

QString TQuestionChoice::tableName() const { return QStringLiteral("C_QUESTION_CHOICE"); }

void TQuestionChoice::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":QUESTION_NUM"), questionNum);
    q.bindInt(QStringLiteral(":CHOICE_SEQ_NUM"), choiceSeq);
    if (keyOnly)
        return;
    // For a question that is not editable the stored text is written back instead of the display
    // text, so saving some other field leaves the column's text alone. A choice without a question
    // attached is treated as editable.
    const bool useDisplay = !question || question->editable;
    q.bindString(QStringLiteral(":CHOICE_TEXT"), useDisplay ? text : storedText);
    q.bindBool(QStringLiteral(":IS_CORRECT_ANSWER"), isCorrect);
    q.bindInt(QStringLiteral(":CONTENT_NUM"), contentNum, true, 0);
    q.bindInt(QStringLiteral(":RESULT_PLAY_TYPE"), resultPlayType);
    q.bindInt(QStringLiteral(":RESULT_SHOW_TYPE"), resultShowType);
}

int TQuestionChoice::extractNum(int usage) const
{
    const TQuestionExtract *qe = questionExtract(usage);
    return qe ? qe->extractNum : 0;
}

QByteArray TQuestionChoice::extractData(int usage, TTaskResult &errors) const
{
    return extracts.extractData(usage, choiceSeq, errors);
}

// The number is part of the key of the choice and of its extracts, and lookups compare it, so both
// have to move together. Nothing is marked modified here: deleteChoice and swapChoices have
// already changed the rows, and copyChoice works on new records.
void TQuestionChoice::setSeq(int seq)
{
    choiceSeq = seq;
    for (TQuestionExtract *e : extracts)
        e->choiceSeq = seq;
}

// The type is the question's choiceExtractType. Type 0 asks for text, and types 1 to 4 ask for an
// extract whose usage has the same number, so type 2 looks for usage 2 under this choice. Other
// types pass without a check.
QString TQuestionChoice::validate(int type) const
{
    if (type == 0) {
        if (text.isEmpty())
            return tr("Please enter some text for choice number %1.").arg(choiceSeq);
        return QString();
    }
    if (type >= 1 && type <= 4 && extracts.indexOf(type, choiceSeq) < 0) {
        switch (type) {
        case 1: return tr("Please choose an audio extract for choice number %1.").arg(choiceSeq);
        case 2: return tr("Please choose an image for choice number %1.").arg(choiceSeq);
        case 3: return tr("Please choose a notation piece for choice number %1.").arg(choiceSeq);
        default: return tr("Please choose a MIDI extract for choice number %1.").arg(choiceSeq);
        }
    }
    return QString();
}

// Faults in single choices are reported before the totals are judged. With three choices, one or
// two of them have to be correct; none or all three are refused. The sequence test guards the rule
// that choice n sits at index n - 1, which questionExtract uses for direct access.
QString TQuestionChoiceList::validate(int choiceExtractType) const
{
    int correct = 0;
    for (int i = 0; i < items.size(); ++i) {
        const TQuestionChoice *c = items.at(i);
        if (c->choiceSeq != i + 1)
            return tr("Multiple Choice: Internal error.  Question %1, Sequence %2, Index+1 %3.")
                .arg(c->questionNum)
                .arg(c->choiceSeq)
                .arg(i + 1);
        const QString message = c->validate(choiceExtractType);
        if (!message.isEmpty())
            return message;
        if (c->isCorrect)
            ++correct;
    }
    if (items.size() <= 1)
        return tr("You have selected question type 'Multiple choice', you must specify at least 2 choices, with at "
                  "least one correct choice.");
    if (correct == 0)
        return tr("You have selected question type 'Multiple choice', you must specify at least one correct choice.");
    if (correct == items.size())
        return tr("You have selected question type 'Multiple choice', you cannot have all choices marked as correct.");
    return QString();
}

// ---------------------------------------------------------------- question

TContentQuestion::TContentQuestion() = default;

// Choices, extracts and links are asked separately from the question's own record, so an edit to
// one of them is noticed even when the question row is unchanged. Categories and levels have no
// flag and are compared with the copies from their last save.
bool TContentQuestion::isModified() const
{
    return TDataRecord::isModified() || choices.isModified() || extracts.isModified() || categories != savedCategories
           || levels != savedLevels;
}

bool TContentQuestion::save(TTaskResult &result, TSqlQuery &query)
{
    // A failed save leaves every owned record and link copy as it was, so
    // the caller's rollback and a second save repeat the same statements.
    TSaveSnapshot kept;
    // Taken before the first statement, because the steps below change records and saved copies as
    // they go. Every later error exit has to go through fail(), or memory would claim that rows
    // are stored which the caller then rolls back.
    keepPending(kept);
    auto fail = [&kept]() {
        kept.restore();
        return false;
    };
    const bool wasDeleted = deleted;
    // The question row goes first because links, choices and extracts all carry its number. For a
    // deleted question the function stops after this step and writes none of them.
    if (!TDataRecord::save(result, query))
        return fail();
    if (wasDeleted)
        return true;
    // Sorted before comparing so that order alone does not cause a rewrite: 3, 1 picked against a
    // saved 1, 3 counts as the same set. When the sets do differ, the whole link set of the
    // question is replaced, not just the difference.
    std::sort(categories.begin(), categories.end());
    if (categories != savedCategories) {
        if (!query.replaceLinks(result, QStringLiteral("C_QUESTION_CATEGORY"), QStringLiteral("QUESTION_NUM"),
                                questionNum, QStringLiteral("CATEGORY_NUM"), categories))
            return fail();
        savedCategories = categories;
    }
    std::sort(levels.begin(), levels.end());
    if (levels != savedLevels) {
        if (!query.replaceLinks(result, QStringLiteral("C_QUESTION_RATING"), QStringLiteral("QUESTION_NUM"),
                                questionNum, QStringLiteral("RATING_NUM"), levels))
            return fail();
        savedLevels = levels;
    }
    // Deleted choices are removed from the list only once everything saved.
    QList<TQuestionChoice *> removed;
    // Deleted choices are written before the others, so their numbers are free when new or changed
    // choices are saved. The pointers are collected because the next loop has to skip these
    // choices without depending on their deleted flag after the save.
    for (int i = choices.count() - 1; i >= 0; --i) {
        TQuestionChoice *c = choices.at(i);
        if (!c->deleted)
            continue;
        removed.append(c);
        if (!c->save(result, query))
            return fail();
    }
    for (TQuestionChoice *c : choices) {
        if (removed.contains(c) || !c->isModified())
            continue;
        if (!c->save(result, query))
            return fail();
    }
    if (extracts.isModified() && !extracts.save(result, query))
        return fail();
    // No statement follows, so the list can now change without a need to restore it. Each index is
    // looked up anew, which keeps it right after earlier removals.
    for (TQuestionChoice *c : removed)
        choices.removeAt(choices.indexOf(c));
    return true;
}

void TContentQuestion::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    // The saved copies are kept by value because save overwrites them as soon as the links are
    // replaced. After a rollback they must hold the old sets again, or the second save would see
    // no difference and skip the links.
    snapshot.keepValue(savedCategories);
    snapshot.keepValue(savedLevels);
    snapshot.keep(choices);
    snapshot.keep(extracts);
}

QString TContentQuestion::keyText() const { return QString::number(questionNum); }

QString TContentQuestion::tableName() const { return QStringLiteral("C_CONTENT_QUESTION"); }

void TContentQuestion::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":QUESTION_NUM"), questionNum);
    if (keyOnly)
        return;
    // These five texts exist in a display and a stored form. When the question is not editable the
    // stored form is bound, so that saving does not replace it with the display form; the numbers
    // and flags below are written in either case.
    q.bindString(QStringLiteral(":QUESTION_NAME"), editable ? name : storedName);
    q.bindString(QStringLiteral(":QUESTION_TEXT"), editable ? questionText : storedQuestionText);
    q.bindString(QStringLiteral(":DRILL_TITLE"), editable ? drillTitle : storedDrillTitle);
    q.bindString(QStringLiteral(":INSTRUCTIONS"), editable ? instructions : storedInstructions);
    q.bindString(QStringLiteral(":TAGS"), editable ? tags : storedTags);
    q.bindInt(QStringLiteral(":APP_NUM"), appNum);
    // The field says hide while the column says show, so the value is inverted on the way to the
    // database.
    q.bindBool(QStringLiteral(":SHOW_KEY_SIG"), !hideKeySig);
    q.bindBool(QStringLiteral(":DISPLAY_FIRST_NOTE"), displayFirstNote);
    q.bindBool(QStringLiteral(":SHOW_PLAY_ANSWER"), showPlayAnswer);
    q.bindInt(QStringLiteral(":CHOICE_EXTRACT_TYPE"), choiceExtractType);
    q.bindBool(QStringLiteral(":CHOICE_POSITION_RANDOM"), choicePositionRandom);
    q.bindInt(QStringLiteral(":CHOICE_NOTATION_OPTION"), choiceNotationOption);
    q.bindBool(QStringLiteral(":CHOICE_NOTATION_SHOW_PART_NAMES"), choiceNotationShowPartNames);
    q.bindInt(QStringLiteral(":QUESTION_TYPE"), questionType);
    q.bindInt(QStringLiteral(":ASSESS_TYPE"), assessType);
    q.bindInt(QStringLiteral(":TAP_ACCURACY"), tapAccuracy);
    q.bindInt(QStringLiteral(":TAP_COUNTIN_BARS"), tapCountinBars);
    q.bindInt(QStringLiteral(":TAP_DRILL_TYPE"), tapDrillType);
    q.bindInt(QStringLiteral(":PROMPT_PLAY_TYPE"), promptPlayType);
    q.bindInt(QStringLiteral(":PROMPT_SHOW_TYPE"), promptShowType);
    q.bindInt(QStringLiteral(":STARTING_TYPE"), startingType);
    q.bindInt(QStringLiteral(":STARTING_TONALITY"), startingTonality);
    q.bindInt(QStringLiteral(":STARTING_TONIC"), startingTonic);
    q.bindInt(QStringLiteral(":STARTING_INSTRUMENT"), startingInstrument);
    q.bindInt(QStringLiteral(":COUNTIN_BARS"), countinBars);
    q.bindInt(QStringLiteral(":COUNTIN_TIME_SIG"), timeSigNumber(countinTimeSig));
    q.bindInt(QStringLiteral(":COUNTIN_TEMPO"), countinTempo);
    q.bindBool(QStringLiteral(":PLAY_METRONOME"), playMetronome);
    q.bindInt(QStringLiteral(":ENTER_CHORD_SYMBOL_TYPE"), enterChordSymbolType);
    q.bindInt(QStringLiteral(":ENTER_HIGHLIGHT_TYPE"), enterHighlightType);
    q.bindInt(QStringLiteral(":CHOICE_COLUMNS"), choiceColumns);
    q.bindBool(QStringLiteral(":ALLOW_ENHARMONIC_NOTES"), allowEnharmonicNotes);
    q.bindInt(QStringLiteral(":DRILL_SHOW_LABELS"), drillShowLabels);
    q.bindInt(QStringLiteral(":MIN_IMAGE_HEIGHT"), minImageHeight);
    q.bindBool(QStringLiteral(":RESULT_SHOW_LABELS"), resultShowLabels);
    q.bindBool(QStringLiteral(":EDITABLE"), editable);
    q.bindInt(QStringLiteral(":EDIT_MODE_DURATIONS"), editModeDurations);
    q.bindInt(QStringLiteral(":EDIT_MODE_PITCHES"), editModePitches);
    q.bindInt(QStringLiteral(":EDIT_ALLOWED_VOICES"), editAllowedVoices);
    q.bindBool(QStringLiteral(":PLAY_PIANO_INSTEAD"), playPianoInstead);
    q.bindBool(QStringLiteral(":ALLOW_DIFFERENT_OCTAVES"), allowDifferentOctaves);
}

// Choice number 0 selects the question's own extracts, and 1 upwards selects a choice by position.
// The number is used twice, as index and as part of the search key, so a choice that is out of
// step with its position finds nothing.
TQuestionExtract *TContentQuestion::questionExtract(int usage, int choiceSeq) const
{
    if (choiceSeq == 0)
        return extracts.find(usage, 0);
    if (choiceSeq < 1 || choiceSeq > choices.count())
        return nullptr;
    return choices.at(choiceSeq - 1)->extracts.find(usage, choiceSeq);
}

// Adds, changes or removes the link for one usage in memory; the database follows at the next
// save. Extract number 0 means removal, and a choice number outside the list is ignored without a
// message.
void TContentQuestion::setExtract(int usage, int extractNum, int choiceSeq, const QString &options)
{
    TQuestionExtractList *list = &extracts;
    if (choiceSeq != 0) {
        if (choiceSeq < 1 || choiceSeq > choices.count())
            return;
        list = &choices.at(choiceSeq - 1)->extracts;
    }
    TQuestionExtract *entry = list->find(usage, choiceSeq);
    // Usage 25 keeps its entry even with extract number 0, because the options alone can carry its
    // content. For the other usages 0 leads to the branch that marks the entry deleted.
    if (extractNum != 0 || usage == 25) {
        if (entry) {
            entry->deleted = false;
            // A new extract number takes over the given options even when they are empty, since
            // the old ones belonged to the other extract. With the same number, empty options mean
            // no change: setting extract 7 again without options keeps the options it has.
            if (entry->extractNum != extractNum) {
                entry->extractNum = extractNum;
                entry->options = options;
                entry->modified = true;
            } else if (!options.isEmpty() && options != entry->options) {
                entry->options = options;
                entry->modified = true;
            }
        } else {
            auto *e = new TQuestionExtract;
            e->questionNum = questionNum;
            e->extractUsage = usage;
            e->choiceSeq = choiceSeq;
            e->extractNum = extractNum;
            e->options = options;
            e->isNew = true;
            list->add(e);
        }
    } else if (entry) {
        // Marked and not taken out of the list, so that save can still delete the row and a later
        // call can revive the entry.
        entry->deleted = true;
    }
}

int TContentQuestion::extractNum(int usage) const
{
    const TQuestionExtract *e = extracts.find(usage, 0);
    return e ? e->extractNum : 0;
}

// promptPlayType and promptShowType hold usage numbers themselves, so the prompt usages are
// compared with them directly. startingType has its own numbering, where 1 stands for usage 27, 2
// for 28 and 6 for 30.
bool TContentQuestion::usesExtract(int usage) const
{
    switch (usage) {
    case 20: case 23: case 29: return promptPlayType == usage;
    case 21: case 22: return promptShowType == usage;
    case 24: return questionType == qtNotate || questionType == qtHighlight || questionType == qtChordSymbols;
    case 25: return questionType == qtEnterNotation;
    case 26: return assessType == 2;
    case 27: return startingType == 1;
    case 28: return startingType == 2;
    case 30: return startingType == 6;
    default: return false;
    }
}

bool TContentQuestion::usesChoiceExtract(const TQuestionChoice *choice, int usage) const
{
    if (!choice)
        return false;
    switch (usage) {
    case 1: case 2: case 3: case 4: return choiceExtractType == usage;
    // A result extract is left out when the choice already consists of the same kind of content.
    // With choiceExtractType 1 the choice is itself an audio extract, so usage 10 is not used even
    // if resultPlayType is 10.
    case 10: return choice->resultPlayType == 10 && choiceExtractType != 1;
    case 11: return choice->resultShowType == 11 && choiceExtractType != 2;
    case 12: return choice->resultShowType == 12 && choiceExtractType != 3;
    case 13: return choice->resultPlayType == 13 && choiceExtractType != 3;
    case 14: return choice->resultPlayType == 14 && choiceExtractType != 4;
    default: return false;
    }
}

bool TContentQuestion::isForApp(int app) const
{
    // For app numbers 0, 3 and 4 questions of any app qualify; another number has to equal the
    // question's own appNum.
    if (app == 0 || app == 3 || app == 4)
        return true;
    return appNum == app;
}

bool TContentQuestion::canEdit() const { return editable && !hasCourseResults; }

// Stricter than canEdit: a question that a course entry or a level refers to can still be edited
// but not deleted.
bool TContentQuestion::canDelete() const { return editable && !hasCourseResults && !inCourseEntry && !inLevel; }

QIcon TContentQuestion::typeIcon() const
{
    QString objectName;
    switch (questionType) {
    case qtMultipleChoice: objectName = QStringLiteral("btnMultChoice"); break;
    case qtText: objectName = QStringLiteral("btnText"); break;
    case qtEnterNotation:
    case qtNotate: objectName = QStringLiteral("btnNotation"); break;
    case qtHighlight: objectName = QStringLiteral("btnHighlight"); break;
    case qtChordSymbols:
        objectName = enterChordSymbolType != 0 ? QStringLiteral("btnJazzChords") : QStringLiteral("btnFigureChords");
        break;
    case qtTapping: objectName = QStringLiteral("btnTap"); break;
    default: return QIcon();
    }
    // Icons are kept for the life of the program, one for each object name. The button images have
    // to exist before the first call for a type, because an empty icon would be cached just the
    // same.
    static QHash<QString, QIcon> icons;
    if (!icons.contains(objectName)) {
        TButtonImages *images = TButtonImages::instance();
        icons.insert(objectName, images ? images->icon(objectName) : QIcon());
    }
    return icons.value(objectName);
}

QString TContentQuestion::displayText() const
{
    const TContentExtract *extract = nullptr;
    QString label;
    bool labelOnly = false;
    // Picks the extract that stands for the question. What is played comes first, then the
    // notation shown for tapping, then the question notation under usage 24, and for multiple
    // choice the first correct answer. promptPlayType and promptShowType double as usage numbers,
    // so they are passed on as they are.
    if (promptPlayType != 0) {
        extract = extracts.contentExtract(promptPlayType, 0);
    } else if (questionType == qtTapping && tapDrillType == 0) {
        extract = extracts.contentExtract(promptShowType, 0);
    } else if (questionType >= 3 && questionType <= 8) {
        extract = extracts.contentExtract(24, 0);
    } else if (questionType == qtMultipleChoice) {
        const int i = firstCorrectChoice();
        if (i >= 0) {
            const TQuestionChoice *c = choices.at(i);
            label = c->text;
            if (choiceExtractType != 0)
                extract = c->contentExtract(choiceExtractType);
            else
                labelOnly = true;
        }
    }
    QString description;
    // A choice made of text is described by that text. Otherwise an image gives its file name with
    // the choice text in brackets, and other content gives composer, file name, extract name in
    // brackets and musical summary. The extract name is left out when it equals the file name.
    // With no extract the description stays empty.
    if (labelOnly) {
        description = label;
    } else if (extract && extract->owner) {
        const TContentFile *file = extract->owner;
        if (file->contentType == ctImage) {
            description = file->fileName;
            if (!label.isEmpty())
                description += QStringLiteral(" (") + label + QLatin1Char(')');
        } else {
            description = file->composerName(true);
            if (!description.isEmpty())
                description += QStringLiteral(" - ");
            if (!file->fileName.isEmpty())
                description += file->fileName;
            if (!extract->name.isEmpty() && extract->name != file->fileName)
                description += QStringLiteral(" (") + extract->name + QLatin1Char(')');
            description += QStringLiteral(" - ") + extract->musicalSummary();
        }
    }
    return QStringLiteral("<b>") + htmlText(name) + QStringLiteral("</b><br/><i>") + htmlText(description)
           + QStringLiteral("</i>");
}

bool TContentQuestion::matchesText(const QString &t) const
{
    // Name, instructions and tags are searched without regard to case; the question text is not.
    // An empty search text matches each question.
    return name.contains(t, Qt::CaseInsensitive) || instructions.contains(t, Qt::CaseInsensitive)
           || tags.contains(t, Qt::CaseInsensitive);
}

// Derived from tapDrillType, so it has to be called again after that field changes. Type 1 gives 0
// and the other types give 1.
void TContentQuestion::updateTapMetronome() { tapMetronome = tapDrillType == 1 ? 0 : 1; }

// ---------------------------------------------------------------- checks

QString TContentQuestion::validateName() const
{
    if (name.isEmpty())
        return tr("You must provide a name for the question.");
    return QString();
}

QString TContentQuestion::validateChoices() const
{
    if (questionType != qtMultipleChoice)
        return QString();
    return choices.validate(choiceExtractType);
}

// Returns at the first problem, so the user sees one message at a time. Most tests ask whether an
// entry for the usage exists, not whether its extract can be loaded.
QString TContentQuestion::validate() const
{
    const QString nameMessage = validateName();
    if (!nameMessage.isEmpty())
        return nameMessage;
    if (instructions.isEmpty())
        return tr("You must provide some instructions that will be displayed in the drill.");
    if (questionType == qtMultipleChoice && choices.count() < 2)
        return tr("You have selected question type 'Multiple Choice', you must specify at least two answers.");
    if (questionType == qtEnterNotation && extracts.indexOf(25, 0) < 0)
        return tr("You have selected question type 'Enter notation', you must choose a notation extract with the "
                  "details.");
    // Looked up as a real extract and not just as an entry, because the figured chord test below
    // needs its tonality. It is null when usage 24 has no entry or the number is not known to the
    // content data.
    const TContentExtract *notation = extracts.contentExtract(24, 0);
    if (!notation && (questionType == qtNotate || questionType == qtHighlight || questionType == qtChordSymbols))
        return tr("You must select a question notation extract to be used in the drill.");
    // Tonalities 0, 1 and 2 are accepted for figured chords. Chord symbol questions with another
    // enterChordSymbolType skip this test.
    if (questionType == qtChordSymbols && enterChordSymbolType == 0 && notation && notation->startTonality != 0
        && notation->startTonality != 1 && notation->startTonality != 2)
        return tr("You have selected question type 'Enter figured chord symbols', you must choose a notation extract "
                  "with Major or Minor tonality in the details.  The selected extract has tonality '%1'.")
            .arg(tonalityData().tonalityItem(notation->startTonality).displayName());
    // App 1 needs something to play: promptPlayType has to name a usage, and an entry for that
    // usage has to exist.
    if (appNum == 1 && (promptPlayType == 0 || extracts.indexOf(promptPlayType, 0) < 0))
        return tr("You must select an extract to be played in this %1 drill.")
            .arg(TProgramSettings::programNameForApp(1));
    if (questionType == qtTapping) {
        const bool shown = extracts.indexOf(22, 0) >= 0, played = extracts.indexOf(23, 0) >= 0;
        if (tapDrillType == 0 && !shown)
            return tr("You must select a notation piece to be used in the drill.");
        if (tapDrillType == 2 && !played)
            return tr("You must select a notation piece to be played in the drill.");
        if (tapDrillType == 1 && !shown)
            return tr("You must select a notation piece to be shown in the drill.");
        if (tapDrillType == 1 && !played)
            return tr("You must select a notation piece to be played in the drill.");
    }
    if (assessType == 2 && extracts.indexOf(26, 0) < 0)
        return tr("You must select the notation piece to compare against.");
    // A starting pitch is required only if the question has a play extract, which can be notation
    // (23), audio (20) or MIDI (29). Without one, a startingType that lacks its extract is let
    // through.
    if (extracts.indexOf(23, 0) >= 0 || extracts.indexOf(20, 0) >= 0 || extracts.indexOf(29, 0) >= 0) {
        if (startingType == 1 && extracts.indexOf(27, 0) < 0)
            return tr("You must select the notation piece to play as your 'starting pitch'.");
        if (startingType == 2 && extracts.indexOf(28, 0) < 0)
            return tr("You must select the audio extract to play as your 'starting pitch'.");
        if (startingType == 6 && extracts.indexOf(30, 0) < 0)
            return tr("You must select a MIDI file to play as your 'starting pitch'.");
    }
    return validateChoices();
}

// Returns a list index and not a choice number, so the first choice gives 0; -1 means that no
// choice is correct.
int TContentQuestion::firstCorrectChoice() const
{
    for (int i = 0; i < choices.count(); ++i)
        if (choices.at(i)->isCorrect)
            return i;
    return -1;
}

// Appends a copy of the choice in memory and returns it, still held by the list; an index out of
// range gives null. The copy starts as not correct, so the number of correct answers does not
// change.
TQuestionChoice *TContentQuestion::copyChoice(int index)
{
    if (index < 0 || index >= choices.count())
        return nullptr;
    const TQuestionChoice *src = choices.at(index);
    auto *c = new TQuestionChoice;
    c->question = this;
    c->questionNum = questionNum;
    c->text = src->text;
    c->storedText = src->storedText;
    c->contentNum = src->contentNum;
    c->resultPlayType = src->resultPlayType;
    c->resultShowType = src->resultShowType;
    c->isCorrect = false;
    c->isNew = true;
    const QString prefix = tr("Copy of ");
    // The prefix is added once: Blue becomes Copy of Blue, and a copy of that keeps the same text.
    // An empty text stays empty, so validation can still report it.
    if (!c->text.isEmpty() && !c->text.startsWith(prefix, Qt::CaseInsensitive))
        c->text = prefix + c->text;
    for (const TQuestionExtract *e : src->extracts) {
        auto *x = new TQuestionExtract(*e);
        // The copied extract still carries the source's state, so it is marked new to be inserted
        // as a row of its own. Its choice number is corrected by setSeq below, which is why that
        // call comes after this loop.
        x->isNew = true;
        c->extracts.add(x);
    }
    // Counted before the choice is added: with three choices in the list the copy gets number 4
    // and lands at index 3.
    c->setSeq(choices.count() + 1);
    choices.add(c);
    return c;
}

// Works on the tables at once, without waiting for save. Deleting choice 2 of 4 removes its
// extracts and its row, then renumbers 3 to 2 and 4 to 3. Going upwards matters, because each
// choice moves into the number just freed; the other direction would collide with a number still
// in use.
bool TContentQuestion::deleteChoice(int seq, TTaskResult &errors, const QSqlDatabase &db)
{
    if (seq < 1 || seq > choices.count()) {
        errors.set(QStringLiteral("ContentQuestion.deleteChoice: Invalid choice = %1").arg(seq),
                   TTaskResult::etGeneralError);
        return false;
    }
    {
        TDbTransaction transaction(db);
        TSqlQuery q(db);
        const QString num = QString::number(questionNum);
        if (!q.exec(errors, QStringLiteral("delete from C_QUESTION_EXTRACT where question_num = %1 and choice_seq_num = %2")
                                .arg(num)
                                .arg(seq)))
            return false;
        if (!q.prepare(errors, QStringLiteral("delete from C_QUESTION_CHOICE where question_num = :question_num and "
                                              "choice_seq_num = :choice_seq_num")))
            return false;
        q.bindInt(QStringLiteral(":question_num"), questionNum);
        q.bindInt(QStringLiteral(":choice_seq_num"), seq);
        if (!q.exec(errors))
            return false;
        // Later choices and their extracts move down one, in order.
        for (int later = seq + 1; later <= choices.count(); ++later) {
            for (const char *table : {"C_QUESTION_CHOICE", "C_QUESTION_EXTRACT"}) {
                if (!q.exec(errors, QStringLiteral("update %1 set choice_seq_num = %2 where question_num = %3 and "
                                                   "choice_seq_num = %4")
                                        .arg(QLatin1String(table))
                                        .arg(later - 1)
                                        .arg(num)
                                        .arg(later)))
                    return false;
            }
        }
        if (!transaction.commit(errors))
            return false;
    }
    // Reached only after the commit, so a failure above leaves the list as it was. The choices
    // behind the gap get new numbers to match the rows already changed, for example index 1 gets
    // number 2.
    choices.removeAt(seq - 1);
    for (int i = seq - 1; i < choices.count(); ++i)
        choices.at(i)->setSeq(i + 1);
    return true;
}

bool TContentQuestion::swapChoices(int seq1, int seq2, TTaskResult &errors, const QSqlDatabase &db)
{
    // Both numbers are checked before the database is touched, because they are used as list
    // positions after the commit.
    if (seq1 < 1 || seq1 > choices.count()) {
        errors.set(QStringLiteral("ContentQuestion.swapChoices: Invalid choice 1 = %1").arg(seq1),
                   TTaskResult::etGeneralError);
        return false;
    }
    if (seq2 < 1 || seq2 > choices.count()) {
        errors.set(QStringLiteral("ContentQuestion.swapChoices: Invalid choice 2 = %1").arg(seq2),
                   TTaskResult::etGeneralError);
        return false;
    }
    {
        TDbTransaction transaction(db);
        TSqlQuery q(db);
        if (!q.exec(errors, QStringLiteral("execute procedure PROC_QUESTION_CHOICE_SWAP(%1,%2,%3)")
                                .arg(questionNum)
                                .arg(seq1)
                                .arg(seq2)))
            return false;
        if (!transaction.commit(errors))
            return false;
    }
    // The later choice is taken out first so that the index of the earlier one stays valid, and
    // they go back in ascending order. With A, B, C, D and numbers 4 and 2, i is 1 and j is 3: A,
    // C is left, then A, D, C and finally A, D, C, B.
    const int i = qMin(seq1, seq2) - 1, j = qMax(seq1, seq2) - 1;
    if (i != j) {
        TQuestionChoice *later = choices.takeAt(j);
        TQuestionChoice *earlier = choices.takeAt(i);
        choices.insert(i, later);
        choices.insert(j, earlier);
    }
    choices.at(seq1 - 1)->setSeq(seq1);
    choices.at(seq2 - 1)->setSeq(seq2);
    return true;
}

// Values outside 0 to 4 leave all five outputs untouched, so the caller has to initialise them.
// Settings 0 and 3 give the same result, and setting 2 is the one that allows both voices.
void TContentQuestion::allowedVoices(bool &voice1, bool &voice2, int &c, int &stem1, int &stem2) const
{
    switch (editAllowedVoices) {
    case 0:
    case 3: voice1 = true; voice2 = false; c = 0; stem1 = 0; stem2 = 0; break;
    case 1: voice1 = false; voice2 = true; c = 1; stem1 = 2; stem2 = 1; break;
    case 2: voice1 = true; voice2 = true; c = 2; stem1 = 2; stem2 = 1; break;
    case 4: voice1 = true; voice2 = false; c = 2; stem1 = 2; stem2 = 2; break;
    default: break;
    }
}

QString TContentQuestion::highlightMessage() const
{
    if (enterHighlightType == 1)
        return tr("You must highlight at least one bar or part.");
    if (enterHighlightType == 0)
        return tr("You must highlight at least one note.");
    return tr("Unhandled highlight type in validation.");
}

// Follows the same split as highlightMessage: type 1, bars or parts, has its own limit and mode,
// and any other type is handled like notes.
int TContentQuestion::highlightScoreLimit() const { return enterHighlightType == 1 ? 15 : 40; }

int TContentQuestion::highlightScoreMode() const { return enterHighlightType == 1 ? 2 : 3; }

// ---------------------------------------------------------------- lists

QList<QPair<int, QString>> TContentQuestionList::questionTitles(const QList<int> &nums, int appNum, bool html) const
{
    // Keeps the order of the given numbers. Numbers that are not in the list or belong to another
    // app are skipped, so the result can be shorter than the input and each title carries its
    // number.
    QList<QPair<int, QString>> out;
    for (int n : nums) {
        const TContentQuestion *q = findByNum(n);
        if (q && q->isForApp(appNum))
            out.append({n, html ? q->displayText() : q->name});
    }
    return out;
}

int TContentQuestionList::indexOfNum(int num) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->questionNum == num)
            return i;
    return -1;
}

void TContentQuestionList::sortByName()
{
    // Equal names keep their relative order. The list itself is rearranged, so an index obtained
    // from indexOfNum before the call may no longer fit.
    std::stable_sort(items.begin(), items.end(), [](const TContentQuestion *a, const TContentQuestion *b) {
        return TLocaleText::lessThan(a->name, b->name);
    });
}

QString TContentCategory::keyText() const { return QString::number(categoryNum); }

QString TContentCategory::tableName() const { return QStringLiteral("C_CONTENT_CATEGORY"); }

void TContentCategory::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":CATEGORY_NUM"), categoryNum);
    if (!keyOnly)
        q.bindString(QStringLiteral(":CATEGORY_NAME"), name);
}

QString TContentCategory::validate() const
{
    // A name made of spaces counts as empty, but the name itself is not trimmed.
    if (name.trimmed().isEmpty())
        return tr("You must specify a category name.");
    return QString();
}

int TContentCategoryList::indexOfNum(int num) const
{
    for (int i = 0; i < count(); ++i)
        if (at(i)->categoryNum == num)
            return i;
    return -1;
}

TIntTextList TContentCategoryList::items() const
{
    TIntTextList list;
    for (const TContentCategory *c : *this)
        list.append(TIntText(c->categoryNum, c->name));
    return list;
}

void TContentCategoryList::sortByName()
{
    // The items() method of this class hides the base member of the same name, so the member has
    // to be reached through the base class.
    auto &list = TOwnedPointerList<TContentCategory>::items;
    std::stable_sort(list.begin(), list.end(), [](const TContentCategory *a, const TContentCategory *b) {
        return TLocaleText::lessThan(a->name, b->name);
    });
}

// ---------------------------------------------------------------- numbers

bool questionCreationAllows(int questionType)
{
    // Multiple choice and tapping have rights of their own; the remaining types, text questions
    // included, fall under the notation right.
    const TCloudProgramRights &rights = programSettings()->cloudRights;
    if (questionType == qtMultipleChoice)
        return rights.canCreateMultipleChoice();
    if (questionType == qtTapping)
        return rights.canCreateTapping();
    return rights.canCreateNotationQuestions();
}

int newQuestionNumber(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("C_CONTENT_QUESTION"));
}

int newCategoryNumber(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("C_CONTENT_CATEGORY"));
}

int copyQuestion(int sourceNum, TTaskResult &result, const QSqlDatabase &db)
{
    const int num = newQuestionNumber(result, db);
    // A number below 1 means that no key was obtained; it is passed on and no copy is attempted.
    // Callers can treat a result below 1 as failure in both cases, since a failed procedure gives
    // -1.
    if (num < 1)
        return num;
    TSqlQuery q(db);
    // The copy is made inside the database and no object in memory is created for it. No
    // transaction is opened here, in contrast to swapChoices.
    if (!q.exec(result, QStringLiteral("execute procedure PROC_CONTENT_QUESTION_COPY(%1,%2)").arg(sourceNum).arg(num)))
        return -1;
    return num;
}

int questionNameMaxChars(const QSqlDatabase &db)
{
    // The limit is asked from the database column, so an input field can follow the schema without
    // a second constant to maintain.
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONTENT_QUESTION"), QStringLiteral("QUESTION_NAME"));
}

int categoryNameMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONTENT_CATEGORY"), QStringLiteral("CATEGORY_NAME"));
}
