/*
 * Loads, checks and saves music terms, each a question with candidate answers and their ratings.
 * The shared TTermList reads the rows and keeps every answer both as stored and as shown; only
 * supplied terms have their answers translated. On saving, bindValues hands both versions to
 * textToSave, so that a translation is not written back as if it were an edit. validate returns
 * the first problem as a message for the user, and an empty string when it finds none.
 */
#include "theory/terms.h"

#include "core/localetext.h"

#include "core/taskresult.h"
#include "core/utilities.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"
#include "theory/contentcontext.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Supplies a tr() that looks messages up under the context TTerm, the same one the category names
// use.
struct TTermTexts
{
    Q_DECLARE_TR_FUNCTIONS(TTerm)
};

} // namespace

TTerm::TTerm()
{
    std::fill(std::begin(ratings), std::end(ratings), 0);
}

QString TTerm::keyText() const
{
    return QStringLiteral("%1").arg(termNum);
}

QString TTerm::tableName() const
{
    return QStringLiteral("C_TERM");
}

// The placeholder names must match those in the statement. With keyOnly set the query receives
// just the record number.
void TTerm::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":TERM_NUM"), termNum);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":QUESTION"), question);
    query.bindInt(QStringLiteral(":CATEGORY"), category);
    query.bindInt(QStringLiteral(":QUESTION_LANGUAGE"), questionLanguage);
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
        // A supplied term keeps its English meanings unless they were edited.
        query.bindString(QStringLiteral(":ANSWER_%1").arg(i + 1),
                         textToSave(termNum, answers[i], storedAnswers[i], "c_term.answer_1"));
        query.bindInt(QStringLiteral(":RATING_%1").arg(i + 1), ratings[i]);
    }
}

// The question is checked first because the later messages quote it to tell the user which term is
// meant. A text of spaces alone counts as empty.
QString TTerm::validate() const
{
    if (question.trimmed().isEmpty())
        return TTermTexts::tr("You must fill in the term question text!");
    for (const QString &answer : answers) {
        if (answer.trimmed().isEmpty())
            return TTermTexts::tr("You must fill in all the answer fields for the following term: \n\n%1")
                .arg(question);
    }
    // The rule number selects the message; results other than 3, 4 and 5 raise no objection here.
    switch (answerRatingRule(ratings)) {
    case 3:
        return TTermTexts::tr("You must fill in all the rating fields for the following term: \n\n%1").arg(question);
    case 4:
        return TTermTexts::tr("You must have one, and only one, answer at rating 1 for the following term: \n\n%1")
            .arg(question);
    case 5:
        return TTermTexts::tr(
                   "You must ensure that there is at least one answer for each rating level for the following "
                   "term: \n\n%1")
            .arg(question);
    default:
        break;
    }
    // The two numbers have different limits: a language of 0 means none was chosen, while category
    // 0 is a valid choice and only a negative one is refused.
    if (questionLanguage <= 0)
        return TTermTexts::tr("You must select the original language for the following term: \n\n%1").arg(question);
    if (category < 0)
        return TTermTexts::tr("You must select a category for the following term: \n\n%1").arg(question);
    return QString();
}

TTermList &TTermList::instance()
{
    static TTermList list;
    return list;
}

bool TTermList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    // Columns are read by position below, so the order of this select list matters: 0 to 4 are the
    // single fields, 5 to 12 the answers and 13 to 20 the ratings. For i = 2, column 7 is answer_3
    // and column 15 is rating_3.
    if (!query.exec(result, QStringLiteral(
                                "select c.question, c.term_num, c.category, c.question_language, c.editable, "
                                "c.answer_1, c.answer_2, c.answer_3, c.answer_4, c.answer_5, c.answer_6, "
                                "c.answer_7, c.answer_8, c.rating_1, c.rating_2, c.rating_3, c.rating_4, "
                                "c.rating_5, c.rating_6, c.rating_7, c.rating_8 from c_term c "
                                "order by upper(c.question)")))
        return false;
    while (query.next()) {
        auto *t = new TTerm;
        t->question = query.valueString(0);
        t->termNum = query.valueInt(1);
        t->category = query.valueInt(2);
        t->questionLanguage = query.valueInt(3);
        t->editable = query.valueBool(4);
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i) {
            t->answers[i] = t->storedAnswers[i] = query.valueString(5 + i);
            t->ratings[i] = query.valueInt(13 + i);
        }
        add(t);
    }
    translateAndSort();
    return true;
}

void TTermList::translateAndSort()
{
    for (TTerm *t : items) {
        // Terms that are not stock records keep their answers exactly as typed. The question is
        // not translated for any term.
        if (!isStockRecordNum(t->termNum))
            continue;
        for (int i = 0; i < CONCEPT_ANSWER_COUNT; ++i)
            t->answers[i] = translateContentIn("c_term.answer_1", t->storedAnswers[i]);
    }
    // Sorts again by the rules of the locale, which can differ from the upper-case order of the
    // query. The sort is not stable, so terms with equal questions may stand in either order.
    std::sort(items.begin(), items.end(), [](const TTerm *a, const TTerm *b) {
        return TLocaleText::lessThan(a->question, b->question);
    });
}

QStringList TTermList::categoryNames()
{
    return {QCoreApplication::translate("TTerm", "Tempo"), QCoreApplication::translate("TTerm", "Dynamics"),
            QCoreApplication::translate("TTerm", "Style"), QCoreApplication::translate("TTerm", "Other")};
}

QString correctAnswerText(const TTerm &term)
{
    return correctAnswerText(term.answers, term.ratings);
}

int nextTermNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery query(db);
    return query.getTableKey(result, QStringLiteral("C_TERM"));
}

int termQuestionMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_TERM"), QStringLiteral("QUESTION"));
}

// The width of ANSWER_1 stands for all the answer columns.
int termAnswerMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_TERM"), QStringLiteral("ANSWER_1"));
}

// Without program settings the result is 0, so no language is left out.
int hiddenTermLanguage()
{
    const TProgramSettings *settings = programSettings();
    return settings && settings->isGermanNotation() ? TERM_LANGUAGE_GERMAN : 0;
}
