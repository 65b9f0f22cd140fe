/*
 * Decides from a statement's text and its bound values whether it may run for a session, and gives
 * the reason when it may not. load must come first: it learns from the system tables which tables
 * have an owner column and which procedures write, and check relies on both. tokenize cuts the
 * statement into tokens, and the helpers work on token indexes, going back to the text by the
 * tokens' offsets. For a student's update or delete, the rows outside the session's own are
 * counted in the database by the statement's own condition.
 */
#include "service/statementcheck.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

struct Token
{
    enum Kind { Name, String, Number, Param, Punct };
    Kind kind = Punct;
    QString text;   // names upper-cased unless quoted; params as bound (":NAME", ":0")
    int start = 0;
    int end = 0;    // one past the last character
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Splits a statement into tokens; false for an unterminated string, quoted
// name or comment.
bool tokenize(const QString &sql, QVector<Token> &out)
{
    // Numbers the ? placeholders from 0: the first becomes ":0" and the second ":1", the names
    // they are looked up by among the binds.
    int positional = 0;
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int close = sql.indexOf(QLatin1String("*/"), i + 2);
            if (close < 0)
                return false;
            i = close + 2;
            continue;
        }
        Token t;
        t.start = i;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString text;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        // A doubled quote is one character of the text: 'it''s' gives it's, and
                        // the scan goes on behind both.
                        text += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                text += sql.at(j++);
            }
            if (!closed)
                return false;
            // A quoted name keeps its case while a bare one is upper-cased below, as the engine
            // itself tells names apart.
            t.kind = c == QLatin1Char('"') ? Token::Name : Token::String;
            t.text = text;
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1))) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            t.kind = Token::Param;
            // The colon stays and the case is left as written, so the binds must use the same
            // spelling.
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('?')) {
            t.kind = Token::Param;
            t.text = QStringLiteral(":%1").arg(positional++);
            ++i;
        } else if (c.isDigit()) {
            int j = i;
            while (j < n && (sql.at(j).isDigit() || sql.at(j) == QLatin1Char('.')))
                ++j;
            t.kind = Token::Number;
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (isNameChar(c)) {
            int j = i;
            while (j < n && isNameChar(sql.at(j)))
                ++j;
            t.kind = Token::Name;
            t.text = sql.mid(i, j - i).toUpper();
            i = j;
        } else {
            t.kind = Token::Punct;
            t.text = c;
            ++i;
        }
        t.end = i;
        out.append(t);
    }
    return true;
}

// An index outside the list gives false, so callers may look at i - 1 or i + 1 without testing it
// first.
bool isWord(const QVector<Token> &t, int i, const char *word)
{
    return i >= 0 && i < t.size() && t[i].kind == Token::Name && t[i].text == QLatin1String(word);
}

bool isPunct(const QVector<Token> &t, int i, char p)
{
    return i >= 0 && i < t.size() && t[i].kind == Token::Punct && t[i].text == QLatin1Char(p);
}

// The index after the parenthesised group that opens at i.
int skipGroup(const QVector<Token> &t, int i)
{
    int depth = 0;
    for (; i < t.size(); ++i) {
        if (isPunct(t, i, '('))
            ++depth;
        else if (isPunct(t, i, ')') && --depth == 0)
            return i + 1;
    }
    // The group never closes. As the end of an insert's column list, -1 makes that range empty, so
    // a PASS_WORD in it is not excused as a written column.
    return -1;
}

// The comma-separated items of the group that opens at i, as token ranges
// [first, last); false when the group is not closed.
bool groupItems(const QVector<Token> &t, int open, QVector<QPair<int, int>> &items, int *after = nullptr)
{
    if (!isPunct(t, open, '('))
        return false;
    // In "(A, F(1, 2))" with the bracket at index 0, the items are [1, 2) and [3, 9), and after
    // becomes 10: a comma parts items only at depth 1.
    int depth = 0;
    int start = open + 1;
    for (int i = open; i < t.size(); ++i) {
        if (isPunct(t, i, '('))
            ++depth;
        else if (isPunct(t, i, ')')) {
            if (--depth == 0) {
                items.append({start, i});
                if (after)
                    *after = i + 1;
                return true;
            }
        } else if (depth == 1 && isPunct(t, i, ',')) {
            items.append({start, i});
            start = i + 1;
        }
    }
    return false;
}

// A column name of a list item ("COL" or "ALIAS.COL"), empty when the item is none.
QString columnOf(const QVector<Token> &t, QPair<int, int> item)
{
    // The alias is dropped, so "U.NAME" gives NAME. "A + 1" has three tokens too, but no dot in
    // the middle, and gives an empty text.
    const int len = item.second - item.first;
    if (len == 1 && t[item.first].kind == Token::Name)
        return t[item.first].text;
    if (len == 3 && t[item.first].kind == Token::Name && isPunct(t, item.first + 1, '.')
        && t[item.first + 2].kind == Token::Name)
        return t[item.first + 2].text;
    return QString();
}

// A value that is one placeholder or one integer; invalid otherwise.
QVariant simpleValue(const QVector<Token> &t, QPair<int, int> item, const TStatementCheck::Binds &binds)
{
    // "-5" is two tokens, sign and number, and gives -5. A signed placeholder, "1.5", a quoted '5'
    // and a longer expression give an invalid value, which ownValue takes as not the session's
    // own.
    int first = item.first;
    bool negative = false;
    if (item.second - first == 2 && isPunct(t, first, '-')) {
        negative = true;
        ++first;
    }
    if (item.second - first != 1)
        return QVariant();
    const Token &v = t[first];
    if (v.kind == Token::Param && !negative)
        return binds.contains(v.text) ? binds.value(v.text) : QVariant();
    if (v.kind == Token::Number) {
        bool ok = false;
        const qlonglong n = v.text.toLongLong(&ok);
        return ok ? QVariant(negative ? -n : n) : QVariant();
    }
    return QVariant();
}

// Whether the statement reads PASS_WORD: any mention but writing it (a SET
// target, an INSERT column, a result's name), every column of G_USER, or any
// mention of a table of secrets.
bool readsPasswordTokens(const QVector<Token> &t, const QString &first)
{
    for (const Token &token : t)
        if (token.kind == Token::Name && token.text.endsWith(QLatin1String("_SECRET")))
            return true;
    // the column list of an insert, where PASS_WORD is written
    QPair<int, int> insertColumns(-1, -1);
    // INTO is token 1 in "insert into T (" and token 3 in "update or insert into T ("; the column
    // list opens two tokens behind it.
    const int into = first == QLatin1String("INSERT") ? 1 : isWord(t, 1, "OR") ? 3 : -1;
    if (into > 0 && isWord(t, into, "INTO") && isPunct(t, into + 2, '('))
        insertColumns = {into + 2, skipGroup(t, into + 2)};
    int depth = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (isPunct(t, i, '('))
            ++depth;
        else if (isPunct(t, i, ')'))
            --depth;
        if (t[i].kind != Token::Name || t[i].text != QLatin1String("PASS_WORD"))
            continue;
        // written: "update ... set PASS_WORD = :value", an insert's column, a result's name
        const bool setTarget = first == QLatin1String("UPDATE") && depth == 0
                               && (isPunct(t, i - 1, ',') || isWord(t, i - 1, "SET")) && isPunct(t, i + 1, '=')
                               && i + 2 < t.size() && t[i + 2].kind == Token::Param
                               && (i + 3 == t.size() || isPunct(t, i + 3, ',') || isWord(t, i + 3, "WHERE"));
        // Without a column list the range is still (-1, -1), and no index falls inside it.
        const bool insertColumn = i > insertColumns.first && i < insertColumns.second && depth == 1
                                  && (isPunct(t, i - 1, '(') || isPunct(t, i - 1, ','))
                                  && (isPunct(t, i + 1, ',') || isPunct(t, i + 1, ')'));
        const bool alias = isWord(t, i - 1, "AS");
        // "set PASS_WORD = :P" only writes and goes on, while "set NOTE = PASS_WORD" reads: a
        // target must be followed by = and a lone placeholder. One mention outside the three forms
        // decides for the whole statement.
        if (!setTarget && !insertColumn && !alias)
            return true;
    }
    // every column of the users' table holds the password too
    bool users = false;
    // The table's name may come after the star, as in "select * from G_USER", so it is looked for
    // in a pass of its own.
    for (const Token &token : qAsConst(t))
        users |= token.kind == Token::Name && token.text == QLatin1String("G_USER");
    for (int i = 0; users && i < t.size(); ++i) {
        // count(*) hands out no column and is let by. Another star counts as a read, also that of
        // a multiplication, for the tokens alone do not tell the two apart.
        if (isPunct(t, i, '*') && !(isPunct(t, i - 1, '(') && isPunct(t, i + 1, ')')))
            return true;
    }
    return false;
}

const char *const kNotAllowed = "This statement is not allowed on the cloud service.";
const char *const kNotForStudent = "A student's session may not run this statement.";

QString tr(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// Stops at the first query that fails and keeps what was read until then, so after false the
// tables and procedures may be incomplete. The relations are read first because the later queries
// add to their entries.
bool TStatementCheck::load(const QSqlDatabase &db, QString *error)
{
    m_tables.clear();
    m_writingProcedures.clear();
    auto fail = [error](const QSqlQuery &q) {
        if (error)
            *error = q.lastError().text();
        return false;
    };
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select trim(RDB$RELATION_NAME), RDB$VIEW_BLR is not null from RDB$RELATIONS "
                               "where coalesce(RDB$SYSTEM_FLAG, 0) = 0")))
        return fail(q);
    QSet<QString> views;
    while (q.next()) {
        m_tables.insert(q.value(0).toString(), Table());
        if (q.value(1).toBool())
            views.insert(q.value(0).toString());
    }
    if (!q.exec(QStringLiteral("select trim(RDB$RELATION_NAME), trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                               "where RDB$FIELD_NAME in ('USER_NUM', 'COURSE_USER_NUM') "
                               "and coalesce(RDB$SYSTEM_FLAG, 0) = 0")))
        return fail(q);
    while (q.next()) {
        Table &table = m_tables[q.value(0).toString()];
        // USER_NUM wins in whatever order the rows come: it overwrites ownCourseUser, while
        // COURSE_USER_NUM is taken only as long as nothing is set.
        if (q.value(1).toString() == QLatin1String("USER_NUM"))
            table.owner = ownUserNum;
        else if (table.owner == ownNone)
            table.owner = ownCourseUser;
    }
    // A row here is a user itself. The separate owner kind lets check refuse a student's inserts
    // and deletes in this table and still allow an update of the own row.
    if (m_tables.contains(QStringLiteral("G_USER")))
        m_tables[QStringLiteral("G_USER")].owner = ownUserRow;
    for (const QString &v : qAsConst(views))
        m_tables[v].view = true;
    // An index has one segment for each of its columns, so a primary key of two columns comes as
    // two rows. check needs the set for "update or insert" without MATCHING, where the engine
    // finds the row by its primary key.
    if (!q.exec(QStringLiteral("select trim(c.RDB$RELATION_NAME), trim(s.RDB$FIELD_NAME) from RDB$RELATION_CONSTRAINTS c "
                               "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                               "where c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")))
        return fail(q);
    while (q.next())
        m_tables[q.value(0).toString()].primaryKey.insert(q.value(1).toString());

    // A procedure writes when its body has a data-changing statement or calls
    // one that writes.
    if (!q.exec(QStringLiteral("select trim(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE from RDB$PROCEDURES "
                               "where coalesce(RDB$SYSTEM_FLAG, 0) = 0")))
        return fail(q);
    QHash<QString, QVector<Token>> bodies;
    while (q.next()) {
        QVector<Token> tokens;
        tokenize(q.value(1).toString(), tokens);
        bodies.insert(q.value(0).toString(), tokens);
    }
    for (auto it = bodies.cbegin(); it != bodies.cend(); ++it) {
        const QVector<Token> &t = it.value();
        for (int i = 0; i < t.size(); ++i) {
            // The words count wherever they stand in the body, so a procedure may be taken for
            // writing when it is not. EXECUTE STATEMENT counts as well, because the text it runs
            // may be put together only at run time.
            if (isWord(t, i, "INSERT") || isWord(t, i, "UPDATE") || isWord(t, i, "DELETE") || isWord(t, i, "MERGE")
                || (isWord(t, i, "EXECUTE") && isWord(t, i + 1, "STATEMENT"))) {
                m_writingProcedures.insert(it.key());
                break;
            }
        }
    }
    // Carries the mark from the called procedure to its callers until a pass adds nothing. If A
    // calls B, B calls C and only C has an insert, B is marked through C and then A through B, in
    // whatever order the hash yields them. The set only grows, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = bodies.cbegin(); it != bodies.cend(); ++it) {
            if (m_writingProcedures.contains(it.key()))
                continue;
            for (const Token &token : it.value()) {
                if (token.kind == Token::Name && m_writingProcedures.contains(token.text)) {
                    m_writingProcedures.insert(it.key());
                    grew = true;
                    break;
                }
            }
        }
    }
    return true;
}

bool TStatementCheck::readsPassword(const QString &sql)
{
    QVector<Token> t;
    // Without a full list of tokens there is nothing to weigh, so a mere occurrence of the name in
    // the text counts as a read.
    if (!tokenize(sql, t))
        return sql.contains(QLatin1String("PASS_WORD"), Qt::CaseInsensitive);
    if (t.isEmpty())
        return false;
    return readsPasswordTokens(t, t[0].kind == Token::Name ? t[0].text : QString());
}

// True means that one of the two functions is mentioned, whether or not the call was understood:
// error must be looked at before found is used, which may be filled in part by then. False means
// no mention, or a text that cannot be split into tokens.
bool TStatementCheck::findPasswordCheck(const QString &sql, const Binds &binds, PasswordCheck &found,
                                        QString &error)
{
    QVector<Token> t;
    if (!tokenize(sql, t))
        return false;
    // Counted beforehand because found can describe a single call; a statement with two is
    // answered with the error.
    int calls = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (isWord(t, i, "USER_CHECK_NAME") || isWord(t, i, "USER_CHECK_NUMBER"))
            ++calls;
    }
    if (calls == 0)
        return false;
    for (int i = 0; i < t.size(); ++i) {
        if (!isWord(t, i, "USER_CHECK_NAME") && !isWord(t, i, "USER_CHECK_NUMBER"))
            continue;
        QVector<QPair<int, int>> args;
        if (calls != 1 || !groupItems(t, i + 1, args) || args.size() != 2
            || args[1].second - args[1].first != 1 || t[args[1].first].kind != Token::Param) {
            error = QStringLiteral("A password is checked with its placeholder only.");
            return true;
        }
        // "USER_CHECK_NUMBER(7, :P)" gives byNumber, passwordBind ":P" and keyValue 7, with
        // keyBind left as it was. "USER_CHECK_NAME(:N, :P)" gives keyBind ":N" and the value bound
        // to it.
        found.byNumber = isWord(t, i, "USER_CHECK_NUMBER");
        found.passwordBind = t[args[1].first].text;
        const QPair<int, int> key = args[0];
        if (key.second - key.first == 1 && t[key.first].kind == Token::Param) {
            found.keyBind = t[key.first].text;
            found.keyValue = binds.value(found.keyBind);
        } else if (key.second - key.first == 1 && t[key.first].kind == Token::String && !found.byNumber) {
            found.keyValue = t[key.first].text;
        } else {
            // Takes an integer key. A quoted text given to USER_CHECK_NUMBER comes here as well
            // and is refused, since simpleValue knows no texts.
            found.keyValue = simpleValue(t, key, binds);
            if (!found.keyValue.isValid()) {
                error = QStringLiteral("A password is checked with its placeholder only.");
                return true;
            }
        }
        return true;
    }
    return false;
}

// Returns an empty text when the statement may run, else the reason. Tests for every session come
// first, those for students after them. binds must hold the values the statement will run with,
// since ownership is judged by them, and db is queried for that on the way.
QString TStatementCheck::check(const QString &sql, const Binds &binds, const Session &session,
                               const QSqlDatabase &db) const
{
    QVector<Token> t;
    if (!tokenize(sql, t))
        return QStringLiteral("The statement cannot be read.");
    // One closing semicolon is dropped before the test for emptiness, so ";" alone is an empty
    // statement, while the second one of ";;" is caught by the loop below. Semicolons in texts and
    // comments are no tokens of their own and do not matter.
    if (isPunct(t, t.size() - 1, ';'))
        t.removeLast();
    if (t.isEmpty())
        return QStringLiteral("Empty statement");
    for (const Token &token : qAsConst(t)) {
        if (token.kind == Token::Punct && token.text == QLatin1String(";"))
            return QStringLiteral("Only one statement can be sent at a time.");
    }
    static const QStringList structure{
        QStringLiteral("CREATE"),   QStringLiteral("ALTER"),  QStringLiteral("DROP"),     QStringLiteral("RECREATE"),
        QStringLiteral("GRANT"),    QStringLiteral("REVOKE"), QStringLiteral("COMMENT"),  QStringLiteral("DECLARE"),
        QStringLiteral("SET"),      QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"),
        QStringLiteral("RELEASE")};
    const QString first = t[0].kind == Token::Name ? t[0].text : QString();
    if (structure.contains(first) || (first == QLatin1String("EXECUTE") && isWord(t, 1, "BLOCK")))
        return tr(kNotAllowed);

    const bool readsPasswords = readsPasswordTokens(t, first);
    if (m_refusePasswordReads && readsPasswords)
        return QStringLiteral("Passwords cannot be read.");

    if (!session.isStudent())
        return QString();

    for (const Token &token : qAsConst(t)) {
        // Stands before the forms of statements are told apart, because a select can run a
        // procedure too: "select * from P" would otherwise pass as a read.
        if (token.kind == Token::Name && m_writingProcedures.contains(token.text))
            return tr(kNotForStudent);
    }
    const QString me = QString::number(session.userNum);
    // Whether a value given for an owner column is the session's own.
    auto ownValue = [&](Owner owner, const QVariant &value) -> bool {
        // simpleValue gives an invalid value for what it cannot judge, so an expression or an
        // unbound placeholder ends here.
        if (!value.isValid() || value.isNull())
            return false;
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        if (!ok)
            return false;
        // A USER_NUM is compared directly. A COURSE_USER_NUM has to be looked up: 31 is the
        // session's own only if G_COURSE_USER has a row with 31 and the session's user. A query
        // that fails counts as not own.
        if (owner != ownCourseUser)
            return v == session.userNum;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select count(*) from G_COURSE_USER where COURSE_USER_NUM = :N and USER_NUM = :U"));
        q.bindValue(QStringLiteral(":N"), v);
        q.bindValue(QStringLiteral(":U"), session.userNum);
        return q.exec() && q.next() && q.value(0).toInt() > 0;
    };
    auto ownerColumn = [](Owner owner) {
        return owner == ownCourseUser ? QStringLiteral("COURSE_USER_NUM") : QStringLiteral("USER_NUM");
    };
    auto isView = [this](const QString &table) {
        return m_tables.value(table).view;
    };
    // Counts the rows the condition tokens [from, to) select that are not the
    // session's own; -1 when the count cannot be made.
    auto foreignRows = [&](const QString &table, const QString &alias, Owner owner, int from, int to) -> int {
        // Once a table has an alias, the engine knows its columns by the alias and no longer by
        // the table's name.
        const QString name = alias.isEmpty() ? table : alias;
        QString condition = QStringLiteral("1 = 1");
        QVector<QVariant> values;
        // An empty range keeps "1 = 1", and the count then runs over the whole table.
        if (from < to) {
            condition.clear();
            int last = t[from].start;
            for (int i = from; i < to; ++i) {
                // Placeholders are renamed by occurrence: "A = :X and B = :X" becomes "A = :P0 and
                // B = :P1", both bound to the value of :X. The text between them is copied by
                // offsets, and a ":X" inside a quoted text stays, being part of a String token.
                if (t[i].kind != Token::Param)
                    continue;
                // Without its value it is unknown which rows are meant; callers take -1 as a
                // refusal.
                if (!binds.contains(t[i].text))
                    return -1;
                condition += sql.mid(last, t[i].start - last) + QStringLiteral(":P%1").arg(values.size());
                values.append(binds.value(t[i].text));
                last = t[i].end;
            }
            // Copies up to the last token only, so a line comment behind the condition is left
            // out; it would swallow the closing bracket put after it.
            condition += sql.mid(last, t[to - 1].end - last);
        }
        const QString mine = owner == ownCourseUser
                                 ? QStringLiteral("%1.COURSE_USER_NUM in (select CU.COURSE_USER_NUM from G_COURSE_USER CU "
                                                  "where CU.USER_NUM = %2)")
                                       .arg(name, me)
                                 : QStringLiteral("%1.USER_NUM = %2").arg(name, me);
        // The parts go in by a single arg call, so a "%1" within the condition, as in like '%1',
        // is not taken for a place marker. The brackets hold an "or" of the condition together
        // before "and not" is applied.
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("select count(*) from %1 %2 where (%3) and not (%4)")
                           .arg(table, alias, condition, mine)))
            return -1;
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(QStringLiteral(":P%1").arg(i), values[i]);
        if (!q.exec() || !q.next())
            return -1;
        return q.value(0).toInt();
    };
    // The end of a condition: RETURNING, PLAN, ORDER or ROWS outside brackets.
    auto conditionEnd = [&](int from) {
        // For "A = 1 order by B" this is the index of ORDER; the same word inside a bracketed
        // subselect is passed over. Without such a word it is the number of tokens.
        int depth = 0;
        for (int i = from; i < t.size(); ++i) {
            if (isPunct(t, i, '('))
                ++depth;
            else if (isPunct(t, i, ')'))
                --depth;
            else if (depth == 0
                     && (isWord(t, i, "RETURNING") || isWord(t, i, "PLAN") || isWord(t, i, "ORDER")
                         || isWord(t, i, "ROWS")))
                return i;
        }
        return int(t.size());
    };

    // A student reads a password only from its own row, in a plain select of
    // the users' table with no other mention of the password or of the table.
    if (readsPasswords) {
        // Without a FROM, from stays -1 and the token tested as the table is number 0, the SELECT
        // itself, so the statement is not plain.
        int users = 0, selects = 0, from = -1;
        for (int i = 0; i < t.size(); ++i) {
            users += isWord(t, i, "G_USER") ? 1 : 0;
            selects += isWord(t, i, "SELECT") ? 1 : 0;
            if (from < 0 && isWord(t, i, "FROM"))
                from = i;
        }
        bool plain = first == QLatin1String("SELECT") && users == 1 && selects == 1 && isWord(t, from + 1, "G_USER");
        // Behind FROM the password may not be named either: a condition on it would tell something
        // of its value.
        for (int i = from + 1; plain && i < t.size(); ++i)
            plain = !(t[i].kind == Token::Name && t[i].text == QLatin1String("PASS_WORD"));
        int i = from + 2;
        QString alias;
        if (plain && isWord(t, i, "AS"))
            ++i;
        // In "from G_USER U where" U is the alias. A comma or a join does not get through, since
        // WHERE must come right after the alias.
        if (plain && i < t.size() && t[i].kind == Token::Name && !isWord(t, i, "WHERE"))
            alias = t[i++].text;
        plain = plain && isWord(t, i, "WHERE");
        const int to = plain ? conditionEnd(i + 1) : 0;
        // For user 7, "USER_NUM = :N" with 7 bound counts no foreign row and passes; with 8 bound,
        // the row of user 8 makes the count 1. An empty condition and a failed count (-1) are
        // refused as well.
        if (!plain || to <= i + 1 || foreignRows(QStringLiteral("G_USER"), alias, ownUserRow, i + 1, to) != 0)
            return QStringLiteral("Passwords cannot be read.");
    }
    if (first == QLatin1String("SELECT") || first == QLatin1String("WITH")
        || (first == QLatin1String("EXECUTE") && isWord(t, 1, "PROCEDURE")))
        return QString();

    // INSERT INTO T (cols) VALUES (values) and UPDATE OR INSERT INTO T (cols) VALUES (values) [MATCHING (cols)]
    if (first == QLatin1String("INSERT") || (first == QLatin1String("UPDATE") && isWord(t, 1, "OR"))) {
        const bool upsert = first == QLatin1String("UPDATE");
        int i = upsert ? 3 : 1;
        if (upsert && !isWord(t, 2, "INSERT"))
            return tr(kNotForStudent);
        if (!isWord(t, i, "INTO") || i + 1 >= t.size() || t[i + 1].kind != Token::Name)
            return tr(kNotForStudent);
        const QString table = t[i + 1].text;
        // load notes an owner column for views too, so a view has to be turned away by its flag.
        if (!m_tables.contains(table) || isView(table))
            return tr(kNotForStudent);
        const Owner owner = ownerOf(table);
        // rows that belong to no user are the school's: its teachers write them
        if (owner == ownNone || owner == ownUserRow)
            return tr(kNotForStudent);
        QVector<QPair<int, int>> columns, values;
        int after = 0;
        // Both lists are required because a value is matched to its column by position; "insert
        // into T select ..." offers no such pairs and is refused.
        if (!groupItems(t, i + 2, columns, &after) || !isWord(t, after, "VALUES")
            || !groupItems(t, after + 1, values, &after) || columns.size() != values.size())
            return tr(kNotForStudent);
        int ownerAt = -1;
        for (int c = 0; c < columns.size(); ++c) {
            if (columnOf(t, columns[c]) == ownerColumn(owner))
                ownerAt = c;
        }
        // In "insert into T (USER_NUM, NOTE) values (:U, 'x')" ownerAt is 0, so the value bound to
        // :U must be the session's number. A list that leaves the owner column out keeps ownerAt
        // at -1.
        if (ownerAt < 0 || !ownValue(owner, simpleValue(t, values[ownerAt], binds)))
            return tr(kNotForStudent);
        if (upsert) {
            // the row it may replace must be found by its owner too
            QVector<QPair<int, int>> matching;
            QSet<QString> keys;
            if (isWord(t, after, "MATCHING")) {
                if (!groupItems(t, after + 1, matching, &after))
                    return tr(kNotForStudent);
                for (const auto &m : qAsConst(matching))
                    keys.insert(columnOf(t, m));
            } else {
                keys = m_tables.value(table).primaryKey;
            }
            // With the owner column among the keys, a row that is replaced has the owner value
            // tested above. With "matching (ID)" alone it could be the row of another user.
            if (!keys.contains(ownerColumn(owner)))
                return tr(kNotForStudent);
        }
        return QString();
    }

    // UPDATE T [alias] SET col = value, ... [WHERE condition]
    // DELETE FROM T [alias] [WHERE condition]
    if (first == QLatin1String("UPDATE") || first == QLatin1String("DELETE")) {
        int i = 1;
        // i++ is evaluated for DELETE only, which leaves i at the table's name in both forms.
        if (first == QLatin1String("DELETE") && !isWord(t, i++, "FROM"))
            return tr(kNotForStudent);
        if (i >= t.size() || t[i].kind != Token::Name)
            return tr(kNotForStudent);
        const QString table = t[i++].text;
        if (!m_tables.contains(table) || isView(table))
            return tr(kNotForStudent);
        QString alias;
        if (isWord(t, i, "AS"))
            ++i;
        // SET and WHERE are Name tokens as well; without the exceptions "update T set" would take
        // SET for the alias.
        if (i < t.size() && t[i].kind == Token::Name && !isWord(t, i, "SET") && !isWord(t, i, "WHERE"))
            alias = t[i++].text;
        const Owner owner = ownerOf(table);
        if (owner == ownNone)
            return tr(kNotForStudent);
        int where = -1;
        if (first == QLatin1String("UPDATE")) {
            if (!isWord(t, i, "SET"))
                return tr(kNotForStudent);
            // assignments up to WHERE (or the end) at the top level
            int depth = 0;
            int start = i + 1;
            QVector<QPair<int, int>> assignments;
            // "A = 1, B = F(2, 3) where ..." gives two assignments, as the comma in brackets is
            // passed over. j outlives the loop: it is then at the word that ended the list, or at
            // the number of tokens.
            int j = start;
            for (; j < t.size(); ++j) {
                if (isPunct(t, j, '('))
                    ++depth;
                else if (isPunct(t, j, ')'))
                    --depth;
                else if (depth == 0 && isPunct(t, j, ',')) {
                    assignments.append({start, j});
                    start = j + 1;
                } else if (depth == 0 && (isWord(t, j, "WHERE") || isWord(t, j, "RETURNING") || isWord(t, j, "PLAN")
                                          || isWord(t, j, "ORDER") || isWord(t, j, "ROWS")))
                    break;
            }
            assignments.append({start, j});
            for (const auto &a : qAsConst(assignments)) {
                int eq = -1;
                // The first = parts target and value; a later one belongs to the value, as in "A =
                // iif(B = 1, 2, 3)".
                for (int k = a.first; k < a.second; ++k) {
                    if (isPunct(t, k, '=')) {
                        eq = k;
                        break;
                    }
                }
                if (eq < 0)
                    return tr(kNotForStudent);
                const QString column = columnOf(t, {a.first, eq});
                if (column.isEmpty())
                    return tr(kNotForStudent);
                // Needs a test of its own, since the row is the student's and the count of foreign
                // rows would not object.
                if (owner == ownUserRow && column == QLatin1String("USER_ACCESS"))
                    return QStringLiteral("A student's session may not change an access level.");
                // Naming the owner column is allowed as long as its value stays the session's own;
                // otherwise a row could be handed to another user.
                if (column == ownerColumn(owner) && !ownValue(owner, simpleValue(t, {eq + 1, a.second}, binds)))
                    return tr(kNotForStudent);
            }
            if (isWord(t, j, "WHERE"))
                where = j;
            else if (j < t.size())
                return tr(kNotForStudent);
        } else {
            // A student may update the own user row but not delete it.
            if (owner == ownUserRow)
                return tr(kNotForStudent);
            if (isWord(t, i, "WHERE"))
                where = i;
            else if (i < t.size())
                return tr(kNotForStudent);
        }
        // Without WHERE both are 0 and foreignRows counts over the whole table, so "delete from T"
        // passes only when that count is 0.
        const int from = where < 0 ? 0 : where + 1;
        const int to = where < 0 ? 0 : conditionEnd(from);
        // A tail such as ROWS or RETURNING would not be part of the count, so the statement is
        // refused instead of judged by half of it.
        if (where >= 0 && to < t.size())
            return tr(kNotForStudent);
        // To foreignRows an empty range means no condition, so a WHERE with nothing behind it is
        // stopped here.
        if (where >= 0 && from >= to)
            return tr(kNotForStudent);
        const int others = foreignRows(table, alias, owner, from, to);
        // Below zero the count could not be made, for instance because the condition does not
        // prepare; above zero it found rows outside the session's own.
        if (others != 0)
            return others < 0 ? tr(kNotForStudent) : QStringLiteral("A student's session may change only its own rows.");
        return QString();
    }
    // Reached by what has none of the forms above, such as a MERGE or a statement that does not
    // open with a word.
    return tr(kNotForStudent);
}
