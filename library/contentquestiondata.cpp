/*
 * Fills the question library in memory from one or two databases and works out which media files
 * its questions use. Categories and ratings are read first, then questions, then their choices,
 * extracts, category links and rating links, because each child row is attached to a question or
 * choice already in memory. A full load then scans the usage tables, marks the media and
 * translates and sorts the texts. The instance's lists are the shared state, and the media library
 * must be loaded beforehand for the marks and the fetch list to find their files.
 */
#include "library/contentquestiondata.h"

#include <QDebug>
#include <QSqlRecord>

#include "database/dbconnections.h"
#include "database/sqlquery.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "settings/programsettings.h"
#include "theory/contentcontext.h"

// Built on the first call and then shared, so lists filled by one caller are seen by the others.
TContentQuestionData &TContentQuestionData::instance()
{
    static TContentQuestionData data;
    return data;
}

// Ratings are kept on purpose of reuse: readRows queries them just while their list is empty, so
// one successful reading serves later loads too.
void TContentQuestionData::clear()
{
    categories.clear();
    questions.clear();
}

// With a question number, reloads that question in place and leaves the others in the list; with
// 0, rebuilds everything. A false result can leave the lists partly filled, so they should not be
// taken as complete.
bool TContentQuestionData::load(TTaskResult &errors, const QSqlDatabase &main, int appNum, int questionNum,
                                const QSqlDatabase &localDb)
{
    // A single question comes from the main database whichever source a full load would choose,
    // and no new usage or media scan follows.
    if (questionNum != 0) {
        const bool ok = readRows(errors, main, ModeOne, questionNum);
        // Runs over the whole list, since a changed name can also move the question to another
        // place in the sort order.
        retranslate();
        return ok;
    }
    clear();
    bool ok;
    TProgramSettings *s = programSettings();
    // Missing settings count as no local content, so everything is then read from the main
    // database.
    if (!s || !s->cloudUsesLocalContent()) {
        ok = readRows(errors, main, ModeAll, 0);
    } else {
        // Supplied questions and categories from the local file, the
        // school's own from the main database.
        const QSqlDatabase local = localDb.isValid() ? localDb : QSqlDatabase::database(TDatabase::localConnectionName());
        // The two reads split the numbers at 1000000, so a question cannot arrive twice. Ratings
        // normally come with this first read, and the second then finds their list filled and
        // skips them.
        ok = readRows(errors, local, ModeSupplied, 0);
        if (ok)
            ok = readRows(errors, main, ModeSchool, 0);
    }
    // After a failed read the usage scan still runs, but its messages go into this spare result so
    // that they do not replace the first error.
    TTaskResult usage;
    // appNum narrows this scan alone; the questions themselves have been read for all apps.
    if (!refreshUsage(ok ? errors : usage, main, appNum, 0))
        return false;
    // Sets the baseline for change checks once both reads have finished. A single reload does not
    // get here and takes its baseline in readRows.
    for (TContentQuestion *q : questions) {
        q->savedCategories = q->categories;
        q->savedLevels = q->levels;
    }
    // Needs the extract entries and question settings in place, so it must come after the reads.
    markUsedMedia();
    retranslate();
    return ok;
}

// Runs one query per table, with the same filter for the question and its child rows so that the
// two match. It stops at the first failed query or inconsistent row and leaves what it has already
// added in the lists.
bool TContentQuestionData::readRows(TTaskResult &errors, const QSqlDatabase &db, Mode mode, int questionNum)
{
    // One query object serves all the statements in turn, so each result must be read to its end
    // before the next exec replaces it.
    TSqlQuery q(db);
    // A single reload skips categories and ratings; adding the categories again would put
    // duplicates in the list.
    if (mode != ModeOne) {
        // Categories: supplied ones come with the supplied questions, the
        // school's from the database that holds its own questions.
        QString sql = QStringLiteral("SELECT * FROM C_CONTENT_CATEGORY");
        // 999999 would still be a supplied category, 1000000 is the first of the school's own.
        if (mode == ModeSupplied)
            sql += QStringLiteral(" where (CATEGORY_NUM < 1000000)");
        else if (mode == ModeSchool)
            sql += QStringLiteral(" where (CATEGORY_NUM >= 1000000)");
        if (!q.exec(errors, sql))
            return false;
        while (q.next()) {
            auto *c = new TContentCategory;
            c->categoryNum = q.valueInt(QStringLiteral("CATEGORY_NUM"));
            c->name = q.valueString(QStringLiteral("CATEGORY_NAME"));
            categories.add(c);
        }
        if (ratings.isEmpty()) {
            if (!q.exec(errors, QStringLiteral("SELECT * FROM C_CONTENT_RATING ORDER BY RATING_NUM")))
                return false;
            while (q.next()) {
                TContentRating r;
                r.ratingNum = q.valueInt(QStringLiteral("RATING_NUM"));
                // Shown and stored names start out equal; retranslate later replaces the shown
                // one.
                r.name = r.storedName = q.valueString(QStringLiteral("RATING_NAME"));
                r.nameUk = r.storedNameUk = q.valueString(QStringLiteral("RATING_NAME_EDU_UK"));
                r.nameUs = r.storedNameUs = q.valueString(QStringLiteral("RATING_NAME_EDU_US"));
                ratings.append(r);
            }
        }
    }
    // The condition names the alias cq, so every query it is appended to must include
    // C_CONTENT_QUESTION under that alias. It stays empty when all questions are read.
    QString filter;
    if (mode == ModeOne)
        filter = QStringLiteral(" where cq.question_num = %1").arg(questionNum);
    else if (mode == ModeSupplied)
        filter = QStringLiteral(" where  (cq.question_num < 1000000)");
    else if (mode == ModeSchool)
        filter = QStringLiteral(" where  (cq.question_num >= 1000000)");

    if (!q.exec(errors, QStringLiteral("select cq.* from C_CONTENT_QUESTION cq") + filter + QStringLiteral(" order by QUESTION_NUM")))
        return false;
    {
        // Column positions are looked up by name once, before the row loop, which saves a name
        // search per field and row. The order of columns in the table therefore does not matter,
        // but a column that is missing gives -1.
        const QSqlRecord r = q.record();
        auto col = [&r](const char *n) { return r.indexOf(QLatin1String(n)); };
        const int cNum = col("QUESTION_NUM"), cName = col("QUESTION_NAME"), cText = col("QUESTION_TEXT"),
                  cTitle = col("DRILL_TITLE"), cInstr = col("INSTRUCTIONS"), cTags = col("TAGS"), cApp = col("APP_NUM"),
                  cKey = col("SHOW_KEY_SIG"), cFirst = col("DISPLAY_FIRST_NOTE"), cPlayAns = col("SHOW_PLAY_ANSWER"),
                  cChType = col("CHOICE_EXTRACT_TYPE"), cRandom = col("CHOICE_POSITION_RANDOM"),
                  cChNot = col("CHOICE_NOTATION_OPTION"), cChParts = col("CHOICE_NOTATION_SHOW_PART_NAMES"),
                  cType = col("QUESTION_TYPE"), cAssess = col("ASSESS_TYPE"), cTapAcc = col("TAP_ACCURACY"),
                  cTapBars = col("TAP_COUNTIN_BARS"), cTapType = col("TAP_DRILL_TYPE"), cPlay = col("PROMPT_PLAY_TYPE"),
                  cShow = col("PROMPT_SHOW_TYPE"), cStart = col("STARTING_TYPE"), cStartTon = col("STARTING_TONALITY"),
                  cStartTonic = col("STARTING_TONIC"), cStartInstr = col("STARTING_INSTRUMENT"),
                  cCountBars = col("COUNTIN_BARS"), cCountTs = col("COUNTIN_TIME_SIG"), cCountTempo = col("COUNTIN_TEMPO"),
                  cMetro = col("PLAY_METRONOME"), cChord = col("ENTER_CHORD_SYMBOL_TYPE"),
                  cHigh = col("ENTER_HIGHLIGHT_TYPE"), cCols = col("CHOICE_COLUMNS"), cEnh = col("ALLOW_ENHARMONIC_NOTES"),
                  cLabels = col("DRILL_SHOW_LABELS"), cMinImg = col("MIN_IMAGE_HEIGHT"), cResLabels = col("RESULT_SHOW_LABELS"),
                  cEdit = col("EDITABLE"), cDur = col("EDIT_MODE_DURATIONS"), cPitch = col("EDIT_MODE_PITCHES"),
                  cVoices = col("EDIT_ALLOWED_VOICES"), cPiano = col("PLAY_PIANO_INSTEAD"), cOct = col("ALLOW_DIFFERENT_OCTAVES");
        while (q.next()) {
            const int num = q.valueInt(cNum);
            // A single reload fills the existing object again, so pointers to that question held
            // elsewhere stay valid. The other modes need no search, because load has cleared the
            // list before them.
            TContentQuestion *cq = mode == ModeOne ? questions.findByNum(num) : nullptr;
            if (cq) {
                // The child lists must be emptied before the rows are read again. With 3 old
                // choices left in place, the new row with sequence 1 would be checked against 4
                // and the load would fail.
                cq->categories.clear();
                cq->levels.clear();
                cq->choices.clear();
                cq->extracts.clear();
                cq->clearFlags();
            } else {
                cq = new TContentQuestion;
                questions.add(cq);
            }
            cq->questionNum = num;
            cq->name = cq->storedName = q.valueString(cName);
            cq->questionText = cq->storedQuestionText = q.valueString(cText);
            cq->drillTitle = cq->storedDrillTitle = q.valueString(cTitle);
            cq->instructions = cq->storedInstructions = q.valueString(cInstr);
            cq->tags = cq->storedTags = q.valueString(cTags);
            cq->appNum = q.valueInt(cApp);
            // The column says whether to show the key signature, the field whether to hide it.
            cq->hideKeySig = !q.valueBool(cKey);
            cq->displayFirstNote = q.valueBool(cFirst);
            cq->showPlayAnswer = q.valueBool(cPlayAns);
            cq->choiceExtractType = q.valueInt(cChType);
            cq->choicePositionRandom = q.valueBool(cRandom);
            cq->choiceNotationOption = q.valueInt(cChNot);
            cq->choiceNotationShowPartNames = q.valueBool(cChParts);
            cq->questionType = q.valueInt(cType);
            cq->assessType = q.valueInt(cAssess);
            cq->tapAccuracy = q.valueInt(cTapAcc);
            cq->tapCountinBars = q.valueInt(cTapBars);
            cq->tapDrillType = q.valueInt(cTapType);
            cq->promptPlayType = q.valueInt(cPlay);
            cq->promptShowType = q.valueInt(cShow);
            cq->startingType = q.valueInt(cStart);
            cq->startingTonality = q.valueInt(cStartTon);
            cq->startingTonic = q.valueInt(cStartTonic);
            cq->startingInstrument = q.valueInt(cStartInstr);
            cq->countinBars = q.valueInt(cCountBars);
            // The code from the database is mapped through a table; a code not found there becomes
            // tsNone.
            cq->countinTimeSig = static_cast<TTimeSig>(
                timeSigData().timeSigCodes.value(q.valueInt(cCountTs), TTimeSigClass::tsNone));
            cq->countinTempo = q.valueInt(cCountTempo);
            cq->playMetronome = q.valueBool(cMetro);
            cq->enterChordSymbolType = q.valueInt(cChord);
            cq->enterHighlightType = q.valueInt(cHigh);
            cq->choiceColumns = q.valueInt(cCols);
            cq->allowEnharmonicNotes = q.valueBool(cEnh);
            cq->drillShowLabels = q.valueInt(cLabels);
            cq->minImageHeight = q.valueInt(cMinImg);
            cq->resultShowLabels = q.valueBool(cResLabels);
            cq->editable = q.valueBool(cEdit);
            cq->editModeDurations = q.valueInt(cDur);
            cq->editModePitches = q.valueInt(cPitch);
            cq->editAllowedVoices = q.valueInt(cVoices);
            cq->playPianoInstead = q.valueBool(cPiano);
            cq->allowDifferentOctaves = q.valueBool(cOct);
            // Comes last so that it works on the values just read and not on defaults or those of
            // an earlier load.
            cq->updateTapMetronome();
        }
    }

    // Keeps the last question found across rows and across the queries below. Rows are ordered by
    // question number, so a question with 4 choices costs one search and not four. The number is
    // compared each time, so a leftover from the previous query does no harm, and a miss leaves
    // null and is searched again.
    TContentQuestion *current = nullptr;
    auto owner = [this, &current](int num) {
        if (!current || current->questionNum != num)
            current = questions.findByNum(num);
        return current;
    };

    // The order by sequence number is needed for the check on gaps below, which expects the
    // choices of a question in rising order.
    if (!q.exec(errors, QStringLiteral("select qc.* from C_QUESTION_CHOICE qc inner join C_CONTENT_QUESTION cq on "
                                       "(cq.QUESTION_NUM = qc.QUESTION_NUM)")
                            + filter + QStringLiteral(" order by QUESTION_NUM, CHOICE_SEQ_NUM")))
        return false;
    {
        const QSqlRecord r = q.record();
        const int cNum = r.indexOf(QStringLiteral("QUESTION_NUM")), cSeq = r.indexOf(QStringLiteral("CHOICE_SEQ_NUM")),
                  cText = r.indexOf(QStringLiteral("CHOICE_TEXT")), cCorrect = r.indexOf(QStringLiteral("IS_CORRECT_ANSWER")),
                  cContent = r.indexOf(QStringLiteral("CONTENT_NUM")), cPlay = r.indexOf(QStringLiteral("RESULT_PLAY_TYPE")),
                  cShow = r.indexOf(QStringLiteral("RESULT_SHOW_TYPE"));
        while (q.next()) {
            const int num = q.valueInt(cNum);
            TContentQuestion *cq = owner(num);
            // The filter is the same as for the questions, so a row without its question means the
            // data do not fit together, and the load ends.
            if (!cq) {
                errors.set(QStringLiteral("QuestionChoice has unknown question number %1").arg(num), TTaskResult::etGeneralError);
                return false;
            }
            const int seq = q.valueInt(cSeq);
            // Choices run 1..n without gaps: the next one must be count + 1.
            if (seq < 1 || seq != cq->choices.count() + 1) {
                // For example, with 2 choices read and a row numbered 4, the message reports
                // choice 4 and count 2. Going on would be wrong, because extract entries find
                // their choice by its position in the list.
                errors.set(QStringLiteral("QuestionChoice for question number %1 has invalid choice number %2, count is %3.")
                               .arg(num)
                               .arg(seq)
                               .arg(cq->choices.count()),
                           TTaskResult::etGeneralError);
                return false;
            }
            auto *c = new TQuestionChoice;
            c->question = cq;
            c->questionNum = num;
            c->choiceSeq = seq;
            // Both start as the database text; the shown one may be translated afterwards.
            c->text = c->storedText = q.valueString(cText);
            c->isCorrect = q.valueBool(cCorrect);
            c->contentNum = q.valueInt(cContent);
            c->resultPlayType = q.valueInt(cPlay);
            c->resultShowType = q.valueInt(cShow);
            cq->choices.add(c);
        }
    }

    // Must follow the choices, since entries with a sequence number are put straight into the
    // choice they name.
    if (!q.exec(errors, QStringLiteral("select qe.* from C_QUESTION_EXTRACT qe inner join C_CONTENT_QUESTION cq on "
                                       "(cq.QUESTION_NUM = qe.QUESTION_NUM)")
                            + filter + QStringLiteral(" order by QUESTION_NUM, CHOICE_SEQ_NUM, EXTRACT_USAGE")))
        return false;
    {
        const QSqlRecord r = q.record();
        const int cNum = r.indexOf(QStringLiteral("QUESTION_NUM")), cUsage = r.indexOf(QStringLiteral("EXTRACT_USAGE")),
                  cSeq = r.indexOf(QStringLiteral("CHOICE_SEQ_NUM")), cExtract = r.indexOf(QStringLiteral("EXTRACT_NUM")),
                  cOptions = r.indexOf(QStringLiteral("OPTIONS"));
        while (q.next()) {
            const int num = q.valueInt(cNum);
            TContentQuestion *cq = owner(num);
            if (!cq) {
                errors.set(QStringLiteral("QuestionExtract has unknown question number %1").arg(num), TTaskResult::etGeneralError);
                return false;
            }
            auto *e = new TQuestionExtract;
            e->questionNum = num;
            e->extractUsage = q.valueInt(cUsage);
            e->choiceSeq = q.valueInt(cSeq);
            e->extractNum = q.valueInt(cExtract);
            // The column is read as bytes and decoded as UTF-8 here, so the result does not depend
            // on a text conversion by the database driver.
            e->options = QString::fromUtf8(q.value(cOptions).toByteArray());
            // Sequence 2 goes to the choice at index 1; sequence 0 goes to the question itself.
            if (e->choiceSeq > 0) {
                // An entry for a missing choice is dropped with a warning and the load goes on,
                // unlike a row with an unknown question. No list has taken the entry yet, so it
                // has to be deleted here.
                if (e->choiceSeq > cq->choices.count()) {
                    qWarning().noquote() << QStringLiteral("QuestionExtract %1 names a missing choice; skipped").arg(e->keyText());
                    delete e;
                    continue;
                }
                cq->choices.at(e->choiceSeq - 1)->extracts.add(e);
            } else {
                cq->extracts.add(e);
            }
        }
    }

    if (!q.exec(errors, QStringLiteral("select qc.* from C_QUESTION_CATEGORY qc inner join C_CONTENT_QUESTION cq on "
                                       "(cq.QUESTION_NUM = qc.QUESTION_NUM)")
                            + filter + QStringLiteral(" order by QUESTION_NUM, CATEGORY_NUM")))
        return false;
    while (q.next()) {
        // Read by position, so QUESTION_NUM has to be the first column of C_QUESTION_CATEGORY.
        const int num = q.valueInt(0);
        TContentQuestion *cq = owner(num);
        if (!cq) {
            errors.set(QStringLiteral("ContentCategory has unknown question number %1").arg(num), TTaskResult::etGeneralError);
            return false;
        }
        cq->categories.append(q.valueInt(QStringLiteral("CATEGORY_NUM")));
    }

    if (!q.exec(errors, QStringLiteral("select qr.* from C_QUESTION_RATING qr inner join C_CONTENT_QUESTION cq on "
                                       "(cq.QUESTION_NUM = qr.QUESTION_NUM)")
                            + filter + QStringLiteral(" order by QUESTION_NUM, RATING_NUM")))
        return false;
    while (q.next()) {
        const int num = q.valueInt(QStringLiteral("QUESTION_NUM"));
        TContentQuestion *cq = owner(num);
        if (!cq) {
            errors.set(QStringLiteral("ContentRating has unknown question number %1").arg(num), TTaskResult::etGeneralError);
            return false;
        }
        // A level is held as its rating number, which refers to the entry in ratings with the same
        // number.
        cq->levels.append(q.valueInt(QStringLiteral("RATING_NUM")));
    }
    // The baseline for a single reload. In a full load the same is done in load for all questions.
    if (mode == ModeOne) {
        if (TContentQuestion *cq = questions.findByNum(questionNum)) {
            cq->savedCategories = cq->categories;
            cq->savedLevels = cq->levels;
        }
    }
    return true;
}

// Works from the stored texts each time, so it can be repeated after a change of language without
// translating a translation.
void TContentQuestionData::retranslate()
{
    for (TContentRating &r : ratings) {
        r.name = translateContentIn("c_content_rating.rating_name", r.storedName);
        r.nameUk = translateContentIn("c_content_rating.rating_name_edu_uk", r.storedNameUk);
        r.nameUs = translateContentIn("c_content_rating.rating_name_edu_us", r.storedNameUs);
    }
    for (TContentQuestion *q : questions) {
        // Editable questions keep their texts as entered, in the question and in its choices, so a
        // call during editing does not overwrite them.
        if (q->editable)
            continue;
        q->name = translateContentIn("c_content_question.question_name", q->storedName);
        q->questionText = translateContentIn("c_content_question.question_text", q->storedQuestionText);
        q->drillTitle = translateContentIn("c_content_question.drill_title", q->storedDrillTitle);
        q->instructions = translateContentIn("c_content_question.instructions", q->storedInstructions);
        q->tags = translateContentIn("c_content_question.tags", q->storedTags);
        for (TQuestionChoice *c : q->choices)
            c->text = translateContentIn("c_question_choice.choice_text", c->storedText);
    }
    // Sorting comes after the translation because it goes by the shown names. Positions in either
    // list taken before this call may no longer fit; look records up by number instead.
    categories.sortByName();
    questions.sortByName();
}

namespace {
// Compares without regard to case, since database engines differ in the case in which they report
// table names.
bool hasTable(const QSqlDatabase &db, const QString &table)
{
    return db.tables().contains(table, Qt::CaseInsensitive);
}
} // namespace

// Resets the four usage flags and sets them again from the database. Question number 0 means all
// questions. If a query fails, the tables after it are not scanned, so a flag that is false then
// does not prove that the question is unused.
bool TContentQuestionData::refreshUsage(TTaskResult &errors, const QSqlDatabase &db, int appNum, int questionNum)
{
    // The reset does not look at appNum, so with a narrowed scan the flags of other apps'
    // questions end up false.
    for (TContentQuestion *q : questions) {
        if (questionNum != 0 && q->questionNum != questionNum)
            continue;
        q->hasCourseResults = q->hasPracticeStats = q->inCourseEntry = q->inLevel = false;
    }
    QString filter;
    // A question number takes precedence over the app. App numbers 0, 3 and 4 add no condition, so
    // the scan then covers the questions of all apps.
    if (questionNum != 0)
        filter = QStringLiteral(" where cq.question_num = %1").arg(questionNum);
    else if (appNum != 0 && appNum != 3 && appNum != 4)
        filter = QStringLiteral(" where (cq.APP_NUM = %1)").arg(appNum);
    // Pairs a usage table with the flag it sets; the pointer to member lets one loop serve all of
    // them.
    struct Scan {
        const char *table;
        const char *alias;
        bool TContentQuestion::*mark;
    };
    // A further usage table needs a row here, a flag in TContentQuestion and its reset at the top
    // of this method. The alias must differ from cq, which the query already uses.
    const Scan scans[] = {{"G_COURSE_RESULT_QUESTION", "crq", &TContentQuestion::hasCourseResults},
                          {"G_STATS_QUESTION", "sq", &TContentQuestion::hasPracticeStats},
                          {"G_COURSE_ENTRY_QUESTION", "ceq", &TContentQuestion::inCourseEntry},
                          {"L_CONTENT_QUESTION", "lcq", &TContentQuestion::inLevel}};
    TSqlQuery q(db);
    for (const Scan &s : scans) {
        const QString table = QLatin1String(s.table), alias = QLatin1String(s.alias);
        // A usage table the schema does not have yet holds no usage.
        if (!hasTable(db, table))
            continue;
        // For the first row this gives "select distinct crq.question_num from
        // G_COURSE_RESULT_QUESTION crq join ...". Distinct yields one row per question however
        // often it was used, and the join is there for the filter on cq.
        const QString sql = QStringLiteral("select distinct %1.question_num from %2 %1 join C_CONTENT_QUESTION cq on "
                                           "cq.question_num = %1.question_num")
                                .arg(alias, table)
                            + filter + QStringLiteral(" order by %1.question_num").arg(alias);
        if (!q.exec(errors, sql))
            return false;
        // Numbers with no question in memory are passed over without an error.
        while (q.next())
            if (TContentQuestion *cq = questions.findByNum(q.valueInt(0)))
                cq->*(s.mark) = true;
    }
    return true;
}

// Clears the marks in the whole media library first, then sets them again, so a file that no
// question uses any longer loses its mark.
void TContentQuestionData::markUsedMedia()
{
    TContentFileData &lib = contentFileData();
    for (TContentFile *f : lib.files) {
        f->usedByQuestions = false;
        for (TContentExtract *e : f->extracts)
            e->usedByQuestions = false;
    }
    // A number unknown to the library is ignored. A found extract passes its mark on to its file,
    // so one used extract is enough to mark the file.
    auto mark = [&lib](int extractNum) {
        if (TContentExtract *e = lib.extractByNum(extractNum)) {
            e->usedByQuestions = true;
            if (e->owner)
                e->owner->usedByQuestions = true;
        }
    };
    for (TContentQuestion *q : questions) {
        // Having an entry is not enough: it leaves a mark just when usesExtract accepts its usage
        // for this question.
        for (TQuestionExtract *e : q->extracts)
            if (q->usesExtract(e->extractUsage))
                mark(e->extractNum);
        // Entries of choices count for multiple choice alone; a question of another type may still
        // have choices, but their media are not marked.
        if (q->questionType != qtMultipleChoice)
            continue;
        for (TQuestionChoice *c : q->choices)
            for (TQuestionExtract *e : c->extracts)
                if (q->usesChoiceExtract(c, e->extractUsage))
                    mark(e->extractNum);
    }
}

// Adds to out and totalSizeKb without resetting them, so several calls can build up one list;
// start with an empty set and 0 for a fresh one. It works by file and not by extract: two extracts
// from a 300 KB file add 300, not 600.
void TContentQuestionData::mediaToFetch(const QSet<int> &questionNums, const QSet<QUuid> &exclude, bool withResults,
                                        QSet<QUuid> &out, int &totalSizeKb) const
{
    const TContentFileData &lib = contentFileData();
    // What the cloud store holds in its cache already needs no download.
    const auto *cloud = qobject_cast<const TCloudContentFileStore *>(contentFileStore());
    // Takes the file behind an extract, unless the number is unset or unknown or the extract has
    // no file.
    auto take = [&](int extractNum) {
        if (extractNum <= 0)
            return;
        const TContentExtract *e = lib.extractByNum(extractNum);
        if (!e || !e->owner)
            return;
        const TContentFile *f = e->owner;
        // Besides files without an identifier, those excluded by the caller or already cached,
        // this skips files already in out. That last test keeps their size from being counted
        // twice, so size and set must be changed together.
        if (f->uuid.isNull() || exclude.contains(f->uuid) || out.contains(f->uuid) || (cloud && cloud->isCached(f->uuid)))
            return;
        out.insert(f->uuid);
        totalSizeKb += f->sizeKb;
    };
    // A number with no loaded question is skipped without a report, so the total covers just the
    // questions found.
    for (int num : questionNums) {
        const TContentQuestion *q = questions.findByNum(num);
        if (!q)
            continue;
        for (const TQuestionExtract *e : q->extracts)
            if (q->usesExtract(e->extractUsage))
                take(e->extractNum);
        if (q->questionType != qtMultipleChoice)
            continue;
        for (const TQuestionChoice *c : q->choices)
            for (const TQuestionExtract *e : c->extracts) {
                // With results, each extract the choice uses is taken, as markUsedMedia does.
                // Without them, just the entry whose usage equals the question's choiceExtractType
                // is taken, which leaves out a choice's other media.
                const bool used = withResults ? q->usesChoiceExtract(c, e->extractUsage)
                                              : e->extractUsage == q->choiceExtractType;
                if (used)
                    take(e->extractNum);
            }
    }
}

// Builds the texts for a list of levels. Kind 1 gives the general name, 2 the UK and 3 the US one;
// another kind gives the number alone. A rating 3 named "Easy" becomes "3 - Easy" for kind 1.
TIntTextList TContentQuestionData::ratingItems(int kind) const
{
    TIntTextList list;
    for (const TContentRating &r : ratings) {
        QString text = QString::number(r.ratingNum);
        // The general name decides for each kind: when it is empty, the item shows just the
        // number.
        if (!r.name.isEmpty()) {
            const QString n = kind == 1 ? r.name : kind == 2 ? r.nameUk : kind == 3 ? r.nameUs : QString();
            if (kind >= 1 && kind <= 3)
                text += QStringLiteral(" - %1").arg(n);
        }
        list.append(TIntText(r.ratingNum, text));
    }
    return list;
}
