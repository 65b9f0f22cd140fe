/*
 * Reads the concept questions with their rated answers, translates the supplied ones, checks a
 * concept and picks the texts to save. Supplied concepts are told apart by their number, not by
 * the editable flag. load() keeps each text both as shown and as stored; translateAndSort()
 * replaces the shown one, and textToSave() later uses the stored one to tell an edit from a mere
 * translation. validate() leaves the rules on ratings to answerRatingRule() and turns its code
 * into a message.
 */
#include "theory/concepts.h"

#include "core/localetext.h"

#include "core/taskresult.h"
#include "core/utilities.h"
#include "database/sqlquery.h"
#include "theory/contentcontext.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct TConceptTexts
{
    Q_DECLARE_TR_FUNCTIONS(TConcept)
};

} // namespace

TConcept::TConcept()
{
    // 0 lies outside the valid ratings 1 to 4, so a new concept cannot pass validate() until each
    // rating is set.
    std::fill(std::begin(ratings), std::end(ratings), 0);
}

QString TConcept::keyText() const
{
    return QStringLiteral("%1").arg(conceptNum);
}

QString TConcept::tableName() const
{
    return QStringLiteral("C_CONCEPT");
}

void TConcept::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":CONCEPT_NUM"), conceptNum);
    if (keyOnly)
        return;
    // A supplied concept keeps its English source texts unless they were edited.
    query.bindString(QStringLiteral(":QUESTION"),
                     textToSave(conceptNum, question, storedQuestion, "c_concept.question"));
    query.bindInt(QStringLiteral(":QUESTION_LANGUAGE"), questionLanguage);
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
        // All answers share the context of answer_1, just as in translateAndSort(). With differing
        // contexts an unedited translation could look like an edit and be saved over the source
        // text.
        query.bindString(QStringLiteral(":ANSWER_%1").arg(i + 1),
                         textToSave(conceptNum, answers[i], storedAnswers[i], "c_concept.answer_1"));
        query.bindInt(QStringLiteral(":RATING_%1").arg(i + 1), ratings[i]);
    }
}

QString TConcept::validate() const
{
    if (question.trimmed().isEmpty())
        return TConceptTexts::tr("You must fill in the concept question text!");
    for (const QString &answer : answers) {
        if (answer.trimmed().isEmpty())
            return TConceptTexts::tr("You must fill in all the answer fields for the following concept: \n\n%1")
                .arg(question);
    }
    switch (answerRatingRule(ratings)) {
    case 3:
        return TConceptTexts::tr("You must fill in all the rating fields for the following concept: \n\n%1")
            .arg(question);
    case 4:
        return TConceptTexts::tr(
                   "You must have one, and only one, answer at rating 1 for the following concept: \n\n%1")
            .arg(question);
    case 5:
        return TConceptTexts::tr("You must ensure that there is at least one answer for each rating level for the "
                                 "following concept: \n\n%1")
            .arg(question);
    default:
        return QString();
    }
}

TConceptList &TConceptList::instance()
{
    static TConceptList list;
    return list;
}

bool TConceptList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral(
                                "select c.question, c.concept_num, c.question_language, c.editable, c.answer_1, "
                                "c.answer_2, c.answer_3, c.answer_4, c.answer_5, c.answer_6, c.answer_7, "
                                "c.answer_8, c.rating_1, c.rating_2, c.rating_3, c.rating_4, c.rating_5, "
                                "c.rating_6, c.rating_7, c.rating_8 from c_concept c order by upper(c.question)")))
        return false;
    while (query.next()) {
        auto *c = new TConcept;
        c->question = c->storedQuestion = query.valueString(0);
        c->conceptNum = query.valueInt(1);
        c->questionLanguage = query.valueInt(2);
        c->editable = query.valueBool(3);
        // The offsets follow the select list: answers at columns 4 to 11, ratings at 12 to 19. A
        // column added ahead of them means changing both.
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
            c->answers[i] = c->storedAnswers[i] = query.valueString(4 + i);
            c->ratings[i] = query.valueInt(12 + i);
        }
        add(c);
    }
    translateAndSort();
    return true;
}

void TConceptList::translateAndSort()
{
    for (TConcept *c : items) {
        if (!isStockRecordNum(c->conceptNum))
            continue;
        c->question = translateContentIn("c_concept.question", c->storedQuestion);
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i)
            c->answers[i] = translateContentIn("c_concept.answer_1", c->storedAnswers[i]);
    }
    // The query sorted by the source text, so the order is made anew from the translated
    // questions.
    std::sort(items.begin(), items.end(), [](const TConcept *a, const TConcept *b) {
        return TLocaleText::lessThan(a->question, b->question);
    });
}

TConcept *TConceptList::conceptByNum(int number) const
{
    return findByNum(number);
}

int TConceptList::indexOfDuplicateQuestion(int index) const
{
    // A bad index gives -1, the same as no duplicate. Deleted concepts do not count, and case is
    // ignored but spaces are not.
    if (index < 0 || index >= items.size())
        return -1;
    const QString &text = items.at(index)->question;
    for (int i = 0; i < items.size(); ++i) {
        if (i != index && !items.at(i)->deleted && items.at(i)->question.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString correctAnswerText(const QString *answers, const int *ratings)
{
    for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i)
        if (ratings[i] == 1)
            return answers[i];
    return QString();
}

QString correctAnswerText(const TConcept &concept)
{
    return correctAnswerText(concept.answers, concept.ratings);
}

// Gives 0 when the ratings are valid, else the code of the first broken rule. Ratings
// 1,2,2,3,3,4,4,4 give 0; a second 1 in place of a 2 gives 4; 1,2,2,2,3,3,3,3 gives 5 as no answer
// is rated 4.
int answerRatingRule(const int *ratings)
{
    int used[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
        // Must come before the count below, as it also keeps the index inside the array.
        if (ratings[i] < 1 || ratings[i] > 4)
            return 3;
        ++used[ratings[i]];
    }
    if (used[1] != 1)
        return 4;
    for (int r = 1; r <= 4; ++r)
        if (used[r] == 0)
            return 5;
    return 0;
}

QString textToSave(int recordNum, const QString &shown, const QString &stored, const char *context)
{
    // Stored "Scale" shown as "Tonleiter" is saved as "Scale"; once edited to "Tonleiter A" it is
    // saved as typed. This holds only while translateContentIn() gives the same result as when the
    // shown text was made, so after a language change translateAndSort() has to run before a save.
    if (isStockRecordNum(recordNum) && shown == translateContentIn(context, stored))
        return stored;
    return shown;
}

int nextConceptNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery query(db);
    return query.getTableKey(result, QStringLiteral("C_CONCEPT"));
}

int conceptQuestionMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONCEPT"), QStringLiteral("QUESTION"));
}

int conceptAnswerMaxChars(const QSqlDatabase &db)
{
    // The width of ANSWER_1 stands for all the answer columns.
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONCEPT"), QStringLiteral("ANSWER_1"));
}
