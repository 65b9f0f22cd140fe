/*
 * Loads syllabuses from the database, shows them translated, and copies, validates and saves them.
 * TSyllabusList::loadRows reads the G_SYLLABUS rows first and then attaches drill options, levels
 * and countries to the objects already in the list, finding each by number. A syllabus keeps its
 * stored texts beside the shown ones: translation starts from the stored text, and a built-in
 * syllabus writes the stored text back. Saving goes in two parts: save writes the drill options
 * and the syllabus row, saveLevels the levels. The list also answers the name lists offered to the
 * user and applies a change of terminology to database and memory.
 */
#include "courses/syllabus.h"

#include "core/localetext.h"

#include <QSqlRecord>
#include <QTranslator>

#include <algorithm>
#include <functional>

#include "core/utilities.h"
#include "database/contenttext.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/schemacache.h"
#include "database/sqlquery.h"
#include "drills/levels/level.h"
#include "drills/topic.h"
#include "drills/topicmanager.h"
#include "settings/programsettings.h"

namespace {

// Empty until setSyllabusTranslator is called. Calling an empty std::function throws, so test it
// before each use.
std::function<const QTranslator *()> translatorProvider;

// The context has the form "table.column", such as "g_syllabus.syllabus_name", and is turned into
// a content column before the lookup.
QString translated(const char *context, const QString &stored)
{
    return translateContentText(contentColumnOfContext(context), stored);
}

// Single program: the application number is neither 0 nor 3.
bool singleProgram()
{
    const int app = programSettings()->appNum;
    return app != 0 && app != 3;
}

// Column positions of one result set, looked up by name once so that the rows can be read by
// index. QSqlRecord::indexOf gives -1 for a column the table lacks, the same value the fields
// start with, and readSyllabusRow then falls back to a default.
struct TSyllabusFields {
    int num = -1, name = -1, desc = -1, copyright = -1, country = -1, editable = -1, allowTerm = -1,
        enableUsers = -1, enableAdmin = -1, drillOptionsNum = -1, allowSolfege = -1, imported = -1,
        lockImported = -1, translate = -1, createdBy = -1, hidden = -1, sortKey = -1, deprecated = -1;
    void locate(const QSqlRecord &r)
    {
        num = r.indexOf(QStringLiteral("SYLLABUS_NUM"));
        name = r.indexOf(QStringLiteral("SYLLABUS_NAME"));
        desc = r.indexOf(QStringLiteral("SYLLABUS_DESC"));
        copyright = r.indexOf(QStringLiteral("COPYRIGHT_MESSAGE"));
        country = r.indexOf(QStringLiteral("SYLLABUS_COUNTRY"));
        editable = r.indexOf(QStringLiteral("EDITABLE"));
        allowTerm = r.indexOf(QStringLiteral("ALLOW_TERMINOLOGY_CHANGE"));
        enableUsers = r.indexOf(QStringLiteral("ENABLE_USERS"));
        enableAdmin = r.indexOf(QStringLiteral("ENABLE_ADMIN"));
        drillOptionsNum = r.indexOf(QStringLiteral("DRILL_OPTIONS_NUM"));
        allowSolfege = r.indexOf(QStringLiteral("ALLOW_SOLFEGE_CHANGE"));
        imported = r.indexOf(QStringLiteral("IMPORTED"));
        lockImported = r.indexOf(QStringLiteral("LOCK_WHEN_IMPORTED"));
        translate = r.indexOf(QStringLiteral("TRANSLATE"));
        createdBy = r.indexOf(QStringLiteral("CREATED_BY"));
        hidden = r.indexOf(QStringLiteral("HIDDEN"));
        sortKey = r.indexOf(QStringLiteral("SORT_KEY"));
        deprecated = r.indexOf(QStringLiteral("IS_DEPRECATED"));
    }
};

// A missing column gives an empty text, 0 or the default named in the call. Without an EDITABLE
// column, for example, the syllabus reads as editable, and without a HIDDEN column as not hidden.
void readSyllabusRow(TSyllabus &s, const TSqlQuery &q, const TSyllabusFields &f)
{
    auto text = [&q](int i) { return i < 0 ? QString() : q.valueString(i); };
    auto flag = [&q](int i, bool otherwise) { return i < 0 ? otherwise : q.valueBool(i); };
    auto number = [&q](int i) { return i < 0 ? 0 : q.valueInt(i); };
    s.syllabusNum = number(f.num);
    // Shown and stored text start out equal. translateTexts later replaces only the shown one, so
    // the stored one stays usable as the key for translating.
    s.name = s.storedName = text(f.name);
    s.description = s.storedDescription = text(f.desc);
    s.copyright = s.storedCopyright = text(f.copyright);
    s.SYLLABUS_COUNTRY = text(f.country);
    s.EDITABLE = flag(f.editable, true);
    s.ALLOW_TERMINOLOGY_CHANGE = flag(f.allowTerm, false);
    s.ENABLE_USERS = flag(f.enableUsers, true);
    s.ENABLE_ADMIN = flag(f.enableAdmin, true);
    // Only the number is known here. The options themselves are filled in by the later queries of
    // loadRows, which join on DRILL_OPTIONS_NUM.
    s.drillOptions.number = number(f.drillOptionsNum);
    s.ALLOW_SOLFEGE_CHANGE = flag(f.allowSolfege, false);
    s.IMPORTED = flag(f.imported, false);
    s.LOCK_WHEN_IMPORTED = flag(f.lockImported, false);
    s.TRANSLATE = flag(f.translate, false);
    s.CREATED_BY = number(f.createdBy);
    s.HIDDEN = flag(f.hidden, false);
    s.SORT_KEY = text(f.sortKey);
    s.IS_DEPRECATED = flag(f.deprecated, false);
}

} // namespace

// The provider is kept, not the translator it returns, so each use asks for the translator in
// force at that moment.
void setSyllabusTranslator(std::function<const QTranslator *()> provider)
{
    translatorProvider = std::move(provider);
}

// Null both when no provider is set and when the provider has no translator to give.
const QTranslator *installedContentTranslator()
{
    return translatorProvider ? translatorProvider() : nullptr;
}

// ---- TSyllabus

TSyllabus::TSyllabus() : topicLevels(true) {}

TSyllabus::~TSyllabus() = default;

// A syllabus whose drill options have no number yet counts as modified even if nothing was edited,
// so that a save gets to write them. Changes to levels are not seen here; levelsModified reports
// those.
bool TSyllabus::isModified() const
{
    return TDataRecord::isModified() || drillOptions.number <= 0 || drillOptions.isModified();
}

// The options are saved before the syllabus row because bindValues writes drillOptions.number into
// that row. If the options fail, the row is not touched. A deleted syllabus skips the options and
// goes straight to the base class.
bool TSyllabus::save(TTaskResult &result, TSqlQuery &query)
{
    if (!deleted) {
        // This must be decided before drillOptions.save, since the number may be positive
        // afterwards and the reason to rewrite the syllabus row would be lost.
        if (drillOptions.number <= 0)
            modified = true;
        if ((drillOptions.number <= 0 || drillOptions.isModified()) && !drillOptions.save(result, query))
            return false;
    }
    return TDataRecord::save(result, query);
}

// Covers the same two records that save writes: the syllabus row and its drill options.
void TSyllabus::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    drillOptions.keepPending(snapshot);
}

QString TSyllabus::keyText() const
{
    return QStringLiteral("%1").arg(syllabusNum);
}

QString TSyllabus::tableName() const
{
    return QStringLiteral("G_SYLLABUS");
}

// With keyOnly the statement has just the key as parameter, so binding stops after the number.
void TSyllabus::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), syllabusNum);
    if (keyOnly)
        return;
    // A built-in syllabus may be showing translated texts. Binding the stored ones keeps a
    // translation from overwriting the source text, under which later lookups search.
    const bool builtIn = isBuiltIn();
    q.bindString(QStringLiteral(":SYLLABUS_NAME"), builtIn ? storedName : name);
    q.bindString(QStringLiteral(":SYLLABUS_DESC"), builtIn ? storedDescription : description);
    q.bindString(QStringLiteral(":COPYRIGHT_MESSAGE"), builtIn ? storedCopyright : copyright);
    q.bindString(QStringLiteral(":SYLLABUS_COUNTRY"), SYLLABUS_COUNTRY);
    q.bindBool(QStringLiteral(":EDITABLE"), EDITABLE);
    q.bindBool(QStringLiteral(":ENABLE_USERS"), ENABLE_USERS);
    q.bindBool(QStringLiteral(":ENABLE_ADMIN"), ENABLE_ADMIN);
    q.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), drillOptions.number);
    q.bindBool(QStringLiteral(":ALLOW_TERMINOLOGY_CHANGE"), ALLOW_TERMINOLOGY_CHANGE);
    q.bindBool(QStringLiteral(":ALLOW_SOLFEGE_CHANGE"), ALLOW_SOLFEGE_CHANGE);
    q.bindBool(QStringLiteral(":IMPORTED"), IMPORTED);
    q.bindBool(QStringLiteral(":LOCK_WHEN_IMPORTED"), LOCK_WHEN_IMPORTED);
    q.bindBool(QStringLiteral(":TRANSLATE"), TRANSLATE);
    q.bindInt(QStringLiteral(":CREATED_BY"), CREATED_BY, true, 0);
    q.bindBool(QStringLiteral(":HIDDEN"), HIDDEN);
    q.bindString(QStringLiteral(":SORT_KEY"), SORT_KEY);
    q.bindBool(QStringLiteral(":IS_DEPRECATED"), IS_DEPRECATED);
}

// Returns the first problem found, or an empty string when the syllabus may be saved. A name of
// blanks alone counts as no name.
QString TSyllabus::validationError(const QSqlDatabase &db) const
{
    if (name.trimmed().isEmpty())
        return tr("Each syllabus must have a name!");
    if (!drillOptions.rhythmUS && !drillOptions.rhythmUK)
        return tr("You must choose at least one rhythm terminology!");
    // A limit of 0 or less means that the column width is not known or not limited, and the length
    // goes unchecked. With a limit of 200, a description of 210 characters is reported as 10 too
    // many.
    const int descMax = syllabusDescMaxChars(db);
    if (descMax > 0 && description.size() > descMax)
        return tr("Your syllabus description is too long - you have %1 characters too many.")
            .arg(description.size() - descMax);
    const int copyrightMax = syllabusCopyrightMaxChars(db);
    if (copyrightMax > 0 && copyright.size() > copyrightMax)
        return tr("Your syllabus copyright message is too long - you have %1 characters too many.")
            .arg(copyright.size() - copyrightMax);
    return QString();
}

// Works from the stored texts each time, so it can be repeated, for instance after a change of
// language, without translating a translation. A syllabus that is not translatable returns early
// and keeps its texts, level texts and noTranslation as they are.
void TSyllabus::translateTexts()
{
    if (!isTranslatable())
        return;
    name = translated("g_syllabus.syllabus_name", storedName);
    description = translated("g_syllabus.syllabus_desc", storedDescription);
    copyright = translated("g_syllabus.copyright_message", storedCopyright);
    for (TLevelList *list : topicLevels)
        list->translateTexts();
    // QTranslator::translate returns an empty string for a text it does not know, which marks the
    // syllabus as untranslated. Without a translator, or with an empty name, the flag is false, so
    // the name lists do not drop the syllabus for it.
    const QTranslator *translator = translatorProvider ? translatorProvider() : nullptr;
    noTranslation = translator && !storedName.isEmpty()
                    && translator->translate("g_syllabus.syllabus_name", storedName.toUtf8().constData()).isEmpty();
}

// Null when the syllabus has no list for the topic. A list that is found may still be empty.
TLevelList *TSyllabus::findTopic(int topicNum) const
{
    for (TLevelList *list : topicLevels)
        if (list->topicNum == topicNum)
            return list;
    return nullptr;
}

// Null when either the topic's list or the level within it is missing.
TLevel *TSyllabus::findLevel(int topicNum, int levelDefNum) const
{
    TLevelList *list = findTopic(topicNum);
    return list ? list->findNum(levelDefNum) : nullptr;
}

// Returns null for a topic the manager does not know, or when there is no manager, so callers must
// check. A list that already exists is returned without asking the manager.
TLevelList *TSyllabus::findOrAddTopicLevels(int topicNum, const QSharedPointer<TTopicManager> &topicManager)
{
    if (TLevelList *list = findTopic(topicNum))
        return list;
    if (!topicManager || !topicManager->findTopic(topicNum))
        return nullptr;
    auto *list = new TLevelList(true);
    list->syllabusNum = syllabusNum;
    list->topicNum = topicNum;
    topicLevels.add(list);
    return list;
}

// Empty lists are passed over: findOrAddTopicLevels can create a list that never receives a level,
// and deletions can empty one.
QList<int> TSyllabus::topicsWithLevels(const QList<int> &except) const
{
    QList<int> numbers;
    for (TLevelList *list : topicLevels)
        if (!list->isEmpty() && !except.contains(list->topicNum))
            numbers.append(list->topicNum);
    return numbers;
}

// Asks the level lists only. The syllabus row and the drill options have their own test in
// isModified.
bool TSyllabus::levelsModified() const
{
    for (TLevelList *list : topicLevels)
        if (list->isModified())
            return true;
    return false;
}

// Handles each topic in two passes: deleted levels are saved and taken out of the list first, so
// the second pass does not save them again. It stops at the first failure, leaving the failed
// level in its list and the levels already removed out of theirs.
bool TSyllabus::saveLevels(TTaskResult &result, TSqlQuery &query)
{
    for (TLevelList *list : topicLevels) {
        // Runs backwards because removeAt shifts the items behind it. Removing index 2 of 4 moves
        // the old index 3 to 2, and that one has already been visited.
        for (int i = list->count() - 1; i >= 0; --i) {
            TLevel *level = list->at(i);
            if (!level->deleted)
                continue;
            if (!level->save(result, query))
                return false;
            list->removeAt(i);
        }
        for (TLevel *level : *list)
            if (!level->save(result, query))
                return false;
    }
    return true;
}

// ---- TSyllabusList

QString syllabusFilterSql(const QString &prefix, bool includeSyllabus3, int kind, int syllabusNum)
{
    // The conditions use the alias s, so the statement must name G_SYLLABUS that way. A
    // syllabusNum of 0 means no restriction to one syllabus. With prefix "and", number 20,
    // syllabus 3 included and kind skAll, the result is " and (s.SYLLABUS_NUM = 20) ".
    QStringList conditions;
    if (syllabusNum != 0)
        conditions << QStringLiteral("(s.SYLLABUS_NUM = %1)").arg(syllabusNum);
    if (!includeSyllabus3)
        conditions << QStringLiteral("(s.SYLLABUS_NUM <> %1)").arg(HIDDEN_SYLLABUS_NUM);
    if (kind == skBuiltIn)
        conditions << sqlBuiltInFilter(QStringLiteral("s.SYLLABUS_NUM")).trimmed();
    else if (kind == skOwn)
        conditions << sqlCustomFilter(QStringLiteral("s.SYLLABUS_NUM")).trimmed();
    // Without conditions the prefix is dropped too; a lone "where" or "and" would break the
    // statement.
    if (conditions.isEmpty())
        return QString();
    // The blanks at both ends let callers join the text directly to the SQL before and after it.
    QString text = QStringLiteral(" ");
    if (!prefix.isEmpty())
        text += prefix + QLatin1Char(' ');
    return text + conditions.join(QStringLiteral(" and ")) + QLatin1Char(' ');
}

int syllabusNameMaxChars(QSqlDatabase db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_NAME"));
}

// The limit comes from the column itself, so validationError follows the width in the connected
// database.
int syllabusDescMaxChars(QSqlDatabase db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_DESC"));
}

int syllabusCopyrightMaxChars(QSqlDatabase db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_SYLLABUS"), QStringLiteral("COPYRIGHT_MESSAGE"));
}

// Replaces the contents of the list. When the cloud uses local content, the built-in syllabuses
// come from the local database and the school's own from db; otherwise one pass reads both kinds.
// On failure the list may hold what was read up to then.
bool TSyllabusList::load(TTaskResult &result, QSqlDatabase db, const QSharedPointer<TTopicManager> &topicManager,
                         bool includeSyllabus3)
{
    clear();
    bool ok;
    if (programSettings()->cloudUsesLocalContent()) {
        // The false argument fetches the connection without opening it, so it must already be
        // open.
        const QSqlDatabase local = QSqlDatabase::database(QStringLiteral("korvun5local"), false);
        ok = loadRows(result, local, topicManager, includeSyllabus3, skBuiltIn, 0)
             && loadRows(result, db, topicManager, includeSyllabus3, skOwn, 0);
        // The two passes append one ordered run after another, so the whole list needs sorting
        // again. A single pass is already ordered by its SQL.
        sort();
    } else {
        ok = loadRows(result, db, topicManager, includeSyllabus3, skAll, 0);
    }
    // loadRows translates each syllabus before its levels exist. This second round reaches the
    // level texts through topicLevels.
    translateTexts();
    return ok;
}

// Adds to the list without clearing it. The syllabus rows must come first, because the rows of the
// later queries are attached through findNum and are skipped when their syllabus is not in the
// list. A failing statement returns false and leaves the earlier rows in place.
bool TSyllabusList::loadRows(TTaskResult &result, QSqlDatabase db,
                             const QSharedPointer<TTopicManager> &topicManager, bool includeSyllabus3,
                             int kind, int syllabusNum)
{
    // One query object serves all the statements in turn, so column positions have to be located
    // anew for each result set.
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select s.* from G_SYLLABUS s")
                            + syllabusFilterSql(QStringLiteral("where"), includeSyllabus3, kind, syllabusNum)
                            + QStringLiteral(" order by upper(s.SORT_KEY), upper(s.SYLLABUS_NAME)")))
        return false;
    {
        TSyllabusFields fields;
        fields.locate(q.record());
        while (q.next()) {
            auto *s = new TSyllabus;
            readSyllabusRow(*s, q, fields);
            s->translateTexts();
            add(s);
        }
    }

    // Uses skAll instead of kind. In a split load the options are read only in the second pass,
    // from db, and this filter lets that pass also fill the built-in syllabuses that the first
    // pass added from the local database. Rows for syllabuses not in the list are ignored.
    const QString detailFilter = syllabusFilterSql(QStringLiteral("and"), includeSyllabus3, skAll, syllabusNum);
    // Runs a statement and hands each row to the syllabus named in its first column.
    auto forEachRow = [&](const QString &sql, const std::function<void(TSyllabus *, bool first)> &read) {
        if (!q.exec(result, sql))
            return false;
        // The statements are ordered by syllabus number, so remembering the last syllabus saves a
        // search for each further row. The order matters for speed only: a change of number always
        // leads to a new search.
        TSyllabus *last = nullptr;
        int lastNum = 0;
        bool first = true;
        while (q.next()) {
            const int num = q.valueInt(0);
            if (!last || num != lastNum) {
                last = findNum(num);
                lastNum = num;
            }
            // first stays true until a row actually reaches a syllabus, so a reader can locate its
            // columns then, once per statement.
            if (last) {
                read(last, first);
                first = false;
            }
        }
        return true;
    };

    // Skipped in the pass for built-in syllabuses only; the pass for the school's own then reads
    // the options for both kinds.
    if (kind != skBuiltIn) {
        TDrillOptionsFields optionFields;
        TDrillSolfegeFields solfegeFields;
        TDrillChordSymbolFields symbolFields;
        TDrillGroupingFields groupingFields;
        if (!forEachRow(QStringLiteral("select s.SYLLABUS_NUM, gdo.* from G_SYLLABUS s, G_DRILL_OPTIONS gdo "
                                       "where gdo.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM")
                            + detailFilter + QStringLiteral(" order by SYLLABUS_NUM"),
                        [&](TSyllabus *s, bool first) {
                            // q is the query that forEachRow is stepping through, so its record
                            // describes the current result set. The positions found hold for all
                            // its remaining rows.
                            if (first)
                                optionFields.locate(q.record());
                            s->drillOptions.readOptionsRow(q, optionFields);
                        }))
            return false;
        // A syllabus may have several solfege rows; the reader is called for each, in the order of
        // SYLLABLES_MOVABLE.
        if (!forEachRow(QStringLiteral("select s.SYLLABUS_NUM, gss.* from G_SYLLABUS s, G_DRILL_SOLFEGE gss "
                                       "where gss.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM")
                            + detailFilter + QStringLiteral(" order by s.SYLLABUS_NUM, gss.SYLLABLES_MOVABLE"),
                        [&](TSyllabus *s, bool first) {
                            if (first)
                                solfegeFields.locate(q.record());
                            s->drillOptions.readSolfegeRow(q, solfegeFields);
                        }))
            return false;
        // Chord symbols arrive grouped by syllabus and, within one, by SYMBOL_NUM.
        if (!forEachRow(QStringLiteral("select s.SYLLABUS_NUM, cs.* from G_SYLLABUS s, G_DRILL_CHORD_SYMBOL cs "
                                       "where cs.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM")
                            + detailFilter + QStringLiteral(" order by s.SYLLABUS_NUM, cs.SYMBOL_NUM"),
                        [&](TSyllabus *s, bool first) {
                            if (first)
                                symbolFields.locate(q.record());
                            s->drillOptions.readChordSymbolRow(q, symbolFields);
                        }))
            return false;
        // Groupings are ordered by time signature and then by grouping number within each
        // syllabus.
        if (!forEachRow(QStringLiteral("select s.SYLLABUS_NUM, tg.* from G_SYLLABUS s, G_DRILL_TIME_SIG_GROUPING tg "
                                       "where tg.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM")
                            + detailFilter
                            + QStringLiteral(" order by s.SYLLABUS_NUM, tg.TIME_SIG_NUM, tg.GROUPING_NUM"),
                        [&](TSyllabus *s, bool first) {
                            if (first)
                                groupingFields.locate(q.record());
                            s->drillOptions.readGroupingRow(q, groupingFields);
                        }))
            return false;
    }

    {
        // Programs 3 and 4 and negative numbers use the topic groups of program 0. An appNum of 4
        // therefore queries TG.APP_NUM = 0, while 2 stays 2.
        int app = programSettings()->appNum;
        if (app == 3 || app == 4 || app < 0)
            app = 0;
        // The join with G_TOPIC_GROUPS keeps only levels of topics this program has, and the null
        // USER_NUM leaves out levels tied to a user. The filter takes kind here, unlike
        // detailFilter, so each pass of a split load reads levels from its own database.
        const QString sql =
            QStringLiteral("select L.* from G_SYLLABUS S, G_LEVEL L,  G_TOPIC_GROUPS TG where "
                           "L.SYLLABUS_NUM = S.SYLLABUS_NUM and L.USER_NUM is null and TG.TOPIC_NUM = L.TOPIC_NUM "
                           "and TG.APP_NUM = %1")
                .arg(app)
            + syllabusFilterSql(QStringLiteral("and"), includeSyllabus3, kind, syllabusNum)
            + QStringLiteral(" order by L.SYLLABUS_NUM, L.TOPIC_NUM, L.LEVEL_SEQ_NUM");
        if (!q.exec(result, sql))
            return false;
        TLevelFieldIndexes fields;
        fields.locate(q.record());
        TSyllabus *last = nullptr;
        int lastNum = 0;
        while (q.next()) {
            const int num = q.valueInt(fields.syllabusNum);
            // Same shortcut as in forEachRow, written out because the syllabus number is not the
            // first column here.
            if (!last || num != lastNum) {
                last = findNum(num);
                lastNum = num;
            }
            if (!last)
                continue;
            // Null for a topic the manager does not know; its levels are skipped and the load goes
            // on.
            TLevelList *list = last->findOrAddTopicLevels(q.valueInt(fields.topicNum), topicManager);
            if (!list)
                continue;
            const int levelNum = q.valueInt(fields.levelDefNum);
            // The join returns a level once per matching topic group row. A repeated level is read
            // into the existing object instead of being added twice.
            TLevel *level = list->findNum(levelNum);
            if (!level) {
                level = new TLevel;
                list->add(level);
            }
            level->readRecord(q, fields, false);
        }
    }

    // Countries are read in the pass that includes built-in syllabuses, the only kind for which
    // nameList checks them.
    if (kind != skOwn) {
        if (!forEachRow(QStringLiteral("select s.SYLLABUS_NUM, sc.COUNTRY from G_SYLLABUS s, G_SYLLABUS_COUNTRY sc "
                                       "where sc.SYLLABUS_NUM = s.SYLLABUS_NUM")
                            + detailFilter + QStringLiteral(" order by s.SYLLABUS_NUM, sc.COUNTRY"),
                        [&](TSyllabus *s, bool) { s->countries.append(q.valueString(1)); }))
            return false;
    }
    return true;
}

// Loads into a separate list, so a failure leaves this one unchanged. The filter is skOwn, so the
// number of a built-in syllabus is reported as not on file. The number should not be in this list
// yet: the syllabus is added, not exchanged for an existing entry.
TSyllabus *TSyllabusList::readSyllabus(TTaskResult &result, QSqlDatabase db,
                                       const QSharedPointer<TTopicManager> &topicManager, int syllabusNum)
{
    TSyllabusList fresh;
    if (!fresh.loadRows(result, db, topicManager, false, skOwn, syllabusNum))
        return nullptr;
    if (fresh.count() != 1) {
        result.set(tr("Syllabus %1 is not on file.").arg(syllabusNum), TTaskResult::etGeneralError);
        return nullptr;
    }
    // takeAt moves the syllabus out of the temporary list before that list goes out of scope.
    TSyllabus *s = fresh.takeAt(0);
    add(s);
    sort();
    return s;
}

namespace {

// A text as shown, cut to what its column holds.
QString shownText(const char *context, const QString &stored, int maxChars)
{
    // A translation can be longer than its source. For a column of 40 characters, a text of 45 is
    // cut to its first 40; a limit of 0 or less leaves it whole.
    const QString text = translated(context, stored);
    return maxChars > 0 ? text.left(maxChars) : text;
}

// Binds the text as shown; a text that reads as stored keeps its stored value (a null stays null).
void bindShown(TSqlQuery &query, const QString &name, const QString &shown, const QVariant &stored)
{
    if (shown == stored.toString())
        query.bindValue(name, stored);
    else
        query.bindString(name, shown);
}

// The copy of a supplied syllabus is the school's own and is shown as
// stored: it keeps the texts its source showed, in the language of the copy.
// The rows are read first, then written in one transaction.
bool keepShownTexts(TTaskResult &result, const QSqlDatabase &db, int copyNum)
{
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select SYLLABUS_NAME, SYLLABUS_DESC, COPYRIGHT_MESSAGE, TRANSLATE from "
                                          "G_SYLLABUS where SYLLABUS_NUM = :SYLLABUS_NUM")))
        return false;
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), copyNum);
    if (!q.exec(result))
        return false;
    // a missing copy is the caller's to report; one that is translated itself needs nothing
    if (!q.next() || q.valueBool(3))
        return true;
    const QString table = QStringLiteral("G_SYLLABUS");
    // The raw values are kept beside the strings because a null and an empty text look the same as
    // QString, and bindShown has to write a null back as a null.
    const QVariantList values{q.value(0), q.value(1), q.value(2)};
    const QStringList stored{q.valueString(0), q.valueString(1), q.valueString(2)};
    const QStringList shown{
        shownText("g_syllabus.syllabus_name", stored.at(0), TSqlQuery::fieldMaxChars(db, table, QStringLiteral("SYLLABUS_NAME"))),
        shownText("g_syllabus.syllabus_desc", stored.at(1), TSqlQuery::fieldMaxChars(db, table, QStringLiteral("SYLLABUS_DESC"))),
        shownText("g_syllabus.copyright_message", stored.at(2),
                  TSqlQuery::fieldMaxChars(db, table, QStringLiteral("COPYRIGHT_MESSAGE")))};
    // QVariant keeps a null level text apart from an empty one until it is bound.
    struct TLevelTexts {
        int number;
        QVariant name, description;
    };
    QVector<TLevelTexts> levels;
    if (!q.prepare(result, QStringLiteral("select LEVEL_DEF_NUM, LEVEL_NAME, LEVEL_DESC from G_LEVEL where SYLLABUS_NUM = "
                                          ":SYLLABUS_NUM")))
        return false;
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), copyNum);
    if (!q.exec(result))
        return false;
    while (q.next())
        levels.append({q.valueInt(0), q.value(1), q.value(2)});

    // Every failing update returns before the commit at the end, so the commit is reached only
    // when all texts were written.
    TDbTransaction transaction(db);
    // When translation and cutting changed none of the three texts, the syllabus row is not
    // written.
    if (shown != stored) {
        TSqlQuery u(db);
        if (!u.prepare(result, QStringLiteral("update G_SYLLABUS set SYLLABUS_NAME = :NAME, SYLLABUS_DESC = :DESCRIPTION, "
                                              "COPYRIGHT_MESSAGE = :COPYRIGHT where SYLLABUS_NUM = :SYLLABUS_NUM")))
            return false;
        bindShown(u, QStringLiteral(":NAME"), shown.at(0), values.at(0));
        bindShown(u, QStringLiteral(":DESCRIPTION"), shown.at(1), values.at(1));
        bindShown(u, QStringLiteral(":COPYRIGHT"), shown.at(2), values.at(2));
        u.bindInt(QStringLiteral(":SYLLABUS_NUM"), copyNum);
        if (!u.exec(result))
            return false;
    }
    const int nameChars = TSqlQuery::fieldMaxChars(db, QStringLiteral("G_LEVEL"), QStringLiteral("LEVEL_NAME"));
    const int descChars = TSqlQuery::fieldMaxChars(db, QStringLiteral("G_LEVEL"), QStringLiteral("LEVEL_DESC"));
    TSqlQuery u(db);
    // The update is prepared at the first level whose text differs and then reused with new
    // values. If no level differs, it is never prepared.
    bool prepared = false;
    for (const TLevelTexts &level : qAsConst(levels)) {
        const QString name = shownText("g_level.level_name", level.name.toString(), nameChars);
        const QString description = shownText("g_level.level_desc", level.description.toString(), descChars);
        if (name == level.name.toString() && description == level.description.toString())
            continue;
        if (!prepared && !(prepared = u.prepare(result, QStringLiteral("update G_LEVEL set LEVEL_NAME = :NAME, LEVEL_DESC = "
                                                                       ":DESCRIPTION where LEVEL_DEF_NUM = :LEVEL_DEF_NUM"))))
            return false;
        bindShown(u, QStringLiteral(":NAME"), name, level.name);
        bindShown(u, QStringLiteral(":DESCRIPTION"), description, level.description);
        u.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), level.number);
        if (!u.exec(result))
            return false;
    }
    return transaction.commit(result);
}

} // namespace

// Makes the copy in the database, fixes its texts and then reads it into this list, in that order,
// so that the list gets the final texts. Returns the new number, or a value below 1 on failure.
int TSyllabusList::copySyllabus(TTaskResult &result, QSqlDatabase db,
                                const QSharedPointer<TTopicManager> &topicManager, int sourceNum)
{
    const int newNum = copySyllabusRow(result, sourceNum, db);
    if (newNum < 1)
        return newNum;
    // Only the copy of a supplied syllabus needs this step, because only there can the shown texts
    // differ from the stored ones through translation.
    if (isStockRecordNum(sourceNum) && !keepShownTexts(result, db, newNum)) {
        result.addContext(tr("Unable to copy syllabus texts."));
        return -1;
    }
    if (result.isOk() && !readSyllabus(result, db, topicManager, newNum)) {
        result.addContext(tr("Unable to read copied syllabus %1.").arg(newNum));
        return -1;
    }
    return newNum;
}

// Reserves a number first and passes it to the stored procedure, which makes the copy under it.
// Nothing is added to the list here.
int TSyllabusList::copySyllabusRow(TTaskResult &result, int sourceNum, QSqlDatabase db)
{
    const int newNum = newSyllabusNum(result, db);
    if (newNum < 1)
        return newNum;
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("execute procedure PROC_SYLLABUS_COPY(:SOURCE_NUM, :NEW_NUM)")))
        return -1;
    q.bindInt(QStringLiteral(":SOURCE_NUM"), sourceNum);
    q.bindInt(QStringLiteral(":NEW_NUM"), newNum);
    if (!q.exec(result))
        return -1;
    return newNum;
}

int TSyllabusList::newSyllabusNum(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("G_SYLLABUS"));
}

// Searches from the front and returns -1 when the number is absent; a list index, not a syllabus
// number.
int TSyllabusList::indexOfNum(int syllabusNum) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->syllabusNum == syllabusNum)
            return i;
    return -1;
}

TSyllabus *TSyllabusList::findNum(int syllabusNum) const
{
    const int i = indexOfNum(syllabusNum);
    return i < 0 ? nullptr : items.at(i);
}

QString TSyllabusList::copyrightMessage(int syllabusNum) const
{
    TSyllabus *s = findNum(syllabusNum);
    return s ? s->copyright : QString();
}

// The value is true where US rhythm terms are on. A syllabus with both US and UK terms therefore
// also reads true.
QMap<int, bool> TSyllabusList::rhythmTerminologyMap() const
{
    QMap<int, bool> map;
    for (TSyllabus *s : items)
        map.insert(s->syllabusNum, s->drillOptions.rhythmUS);
    return map;
}

// Replaces what numbers held, unlike topicLevelLists, which appends to its output.
void TSyllabusList::translatableNumbers(QList<int> &numbers) const
{
    numbers.clear();
    for (TSyllabus *s : items)
        if (s->isTranslatable())
            numbers.append(s->syllabusNum);
}

// kept rescues a built-in syllabus from being dropped as untranslated, but not from the kind
// filter or the HIDDEN flag. HIDDEN counts only in a single program and only for built-in
// syllabuses; the school's own are filtered by kind alone.
TValueNameList TSyllabusList::visibleNameList(int kind, bool skipUntranslated, const QSet<int> &kept) const
{
    TValueNameList list;
    const bool single = singleProgram();
    for (TSyllabus *s : items) {
        if (s->isBuiltIn()) {
            const bool untranslated = skipUntranslated && s->noTranslation && !kept.contains(s->syllabusNum);
            if (untranslated || kind == skOwn || (single && s->HIDDEN))
                continue;
        } else if (kind == skBuiltIn) {
            continue;
        }
        list.append(TValueName(s->syllabusNum, s->name));
    }
    return list;
}

// Narrower than visibleNameList: a built-in syllabus must also list the country, unless it is in
// kept. The school's own syllabuses need no country. A syllabus in kept can still be left out for
// being hidden, for its kind or for lacking the topic.
TValueNameList TSyllabusList::nameList(const QString &country, int kind, int topicNum, bool skipUntranslated,
                                       const QSet<int> &kept) const
{
    TValueNameList list;
    const bool single = singleProgram();
    for (TSyllabus *s : items) {
        if (s->isBuiltIn()) {
            const bool isKept = kept.contains(s->syllabusNum);
            if ((single && s->HIDDEN) || (skipUntranslated && s->noTranslation && !isKept) || kind == skOwn)
                continue;
            if (!s->countries.contains(country) && !isKept)
                continue;
        } else if (kind == skBuiltIn) {
            continue;
        }
        // A topicNum of 0 or less asks for no particular topic. The test is for the topic's list,
        // which may be empty.
        if (topicNum > 0 && !s->findTopic(topicNum))
            continue;
        list.append(TValueName(s->syllabusNum, s->name));
    }
    return list;
}

// Options without chord symbols of their own borrow those of the default syllabus. If that one is
// not loaded, the result is empty.
TChordSymbolOptions TSyllabusList::chordSymbolsInEffect(const TDrillOptions &options) const
{
    if (!options.chordSymbols.isEmpty())
        return options.chordSymbols;
    const TSyllabus *complete = findNum(DEFAULT_SYLLABUS_NUM);
    return complete ? complete->drillOptions.chordSymbols : TChordSymbolOptions();
}

// exceptNum leaves out one syllabus, such as the one being copied from or edited.
TValueNameList TSyllabusList::customNameList(int exceptNum) const
{
    TValueNameList list;
    // a cloud school whose service withholds its own syllabi offers none as targets
    const TProgramSettings *settings = programSettings();
    if (settings && settings->databaseCloud && !settings->cloudRights.custom_syllabi)
        return list;
    for (TSyllabus *s : items)
        if (!s->isBuiltIn() && s->syllabusNum != exceptNum)
            list.append(TValueName(s->syllabusNum, s->name));
    return list;
}

// Returns the number of levels, not of lists, and appends to out without clearing it. Two matching
// lists with 4 and 0 levels add two entries and return 4. A topicNum of 0 or less takes every
// topic.
int TSyllabusList::topicLevelLists(int topicNum, QList<TLevelList *> &out) const
{
    int levels = 0;
    for (TSyllabus *s : items) {
        for (TLevelList *list : s->topicLevels) {
            if (topicNum > 0 && list->topicNum != topicNum)
                continue;
            out.append(list);
            levels += list->count();
        }
    }
    return levels;
}

// The first match in list order wins, so the answer depends on the current sorting. A topic list
// without levels does not count.
QString TSyllabusList::firstSyllabusNameForTopic(int topicNum) const
{
    for (TSyllabus *s : items) {
        TLevelList *list = s->findTopic(topicNum);
        if (list && !list->isEmpty())
            return s->name;
    }
    return QString();
}

// The sort is stable: syllabuses with equal keys keep the order they had, which after a load is by
// name within each pass.
void TSyllabusList::sort()
{
    std::stable_sort(items.begin(), items.end(), [](TSyllabus *a, TSyllabus *b) {
        return TLocaleText::lessThan(a->SORT_KEY, b->SORT_KEY);
    });
}

void TSyllabusList::translateTexts()
{
    for (TSyllabus *s : items)
        s->translateTexts();
}

// Changes only syllabuses that allow a change of terminology. No transaction is opened here, so
// after a false return it is for the caller to undo the statements that already ran. The objects
// in memory are changed only once all statements have succeeded.
bool TSyllabusList::updateSyllabusTerminology(TTaskResult &result, QSqlDatabase db, int rhythmTerm, int chordTerm,
                                              int oldCadenceTerm, int newCadenceTerm)
{
    // Ready to follow "in": selects the levels of the syllabuses that may change.
    const QString levelsOfChangeable =
        QStringLiteral("  (select l.level_def_num    from g_level l left join g_syllabus s on s.syllabus_num = "
                       "l.syllabus_num    where s.allow_terminology_change = 1)");
    TConnectionSchema *schema = TSqlQuery::schemaOf(db);
    // Tables of topics or programs not in this database are left alone.
    auto has = [schema](const char *table) {
        // Without a schema every table counts as absent, and then only the objects in memory are
        // changed.
        return schema && !schema->record(QString::fromLatin1(table).toUpper()).isEmpty();
    };
    TSqlQuery q(db);
    auto run = [&](const QString &sql) { return q.exec(result, sql); };

    // A rhythmTerm of 1 sets US and clears UK, 0 does the reverse. Any other value clears both, a
    // state that validationError refuses.
    if (has("g_drill_options")
        && !run(QStringLiteral("update g_drill_options d set   d.rhythm_us = %1,   d.rhythm_uk = %2 where "
                               "d.drill_options_num in   (select s.drill_options_num from g_syllabus s where "
                               "s.allow_terminology_change = 1) ")
                    .arg(rhythmTerm == 1 ? 1 : 0)
                    .arg(rhythmTerm == 0 ? 1 : 0)))
        return false;
    for (const char *table : {"s_chopro", "s_advchopro", "v_chopro", "v_advchopro", "v_diacho"}) {
        if (!has(table))
            continue;
        // The table name is filled in before the two texts are joined, so %1 in the second text is
        // free for the chord term. A chordTerm of 1 gives cs_roman 1 and cs_figured_bass 0; 0
        // gives the opposite.
        if (!run(QStringLiteral("update %1 t set ").arg(QLatin1String(table))
                 + QStringLiteral("  t.cs_roman = %1,   t.cs_figured_bass = %2 where t.level_def_num in ")
                       .arg(chordTerm == 1 ? 1 : 0)
                       .arg(chordTerm == 0 ? 1 : 0)
                 + levelsOfChangeable))
            return false;
    }
    for (const char *table : {"s_cad", "v_cad"}) {
        if (has(table)
            && !run(QStringLiteral("update %1 a set a.terminology = %2 where a.level_def_num in ")
                        .arg(QLatin1String(table))
                        .arg(newCadenceTerm)
                    + levelsOfChangeable))
            return false;
    }
    // Terminology 1 has an extra name at index 1, so the indexes behind it shift when it is
    // entered or left. A change between two other terminologies leaves the rows alone.
    if (oldCadenceTerm != newCadenceTerm && has("l_cad_name")) {
        // Leaving terminology 1: indexes 0, 1, 2, 3 become 0, 2, 3 after the delete and 0, 1, 2
        // after the update. The delete must come first, or the shift would move index 2 onto a
        // place still taken.
        if (oldCadenceTerm == 1) {
            if (!run(QStringLiteral("delete from l_cad_name where name_index = 1 and level_def_num in ")
                     + levelsOfChangeable)
                || !run(QStringLiteral("update l_cad_name set name_index = name_index - 1 where name_index > 0 "
                                       "and level_def_num in ")
                        + levelsOfChangeable))
                return false;
        } else if (newCadenceTerm == 1) {
            // Entering terminology 1 does the reverse: 0, 1, 2 become 0, 2, 3, and the insert
            // fills in 1. The descending order moves 2 to 3 before 1 to 2, so no row lands on an
            // index still in use. Only levels that have index 0 receive the new row.
            if (!run(QStringLiteral("update l_cad_name set name_index = name_index + 1 where name_index > 0 and "
                                    "level_def_num in ")
                     + levelsOfChangeable + QStringLiteral(" order by name_index desc "))
                || !run(QStringLiteral(
                        "insert into l_cad_name (name_index, level_def_num)  select 1, l.level_def_num from "
                        "g_level l     left join g_syllabus s on s.syllabus_num = l.syllabus_num     left join "
                        "l_cad_name lc on l.level_def_num = lc.level_def_num  where s.allow_terminology_change = 1 "
                        "and lc.name_index = 0 ")))
                return false;
        }
    }
    // Brings the loaded rhythm flags in line with the database. The chord and cadence changes
    // above are made in the database only.
    for (TSyllabus *s : items) {
        if (!s->ALLOW_TERMINOLOGY_CHANGE)
            continue;
        s->drillOptions.rhythmUS = rhythmTerm == 1;
        s->drillOptions.rhythmUK = rhythmTerm == 0;
    }
    return true;
}

// Null entries are skipped, so the result can be shorter than the input and positions in the two
// lists need not match.
QList<TChordSymbolOptions *> chordSymbolSelections(const QList<TSyllabus *> &syllabuses)
{
    QList<TChordSymbolOptions *> list;
    for (TSyllabus *s : syllabuses)
        if (s)
            list.append(s->drillOptions.chordSymbolSelection());
    return list;
}
