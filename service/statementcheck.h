#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

// What a session's statement may do on the school's database. Everyone is
// refused DDL, EXECUTE BLOCK and transaction control; a student session
// (access 0) may write only its own rows of the users' tables, its own
// results, no table whose rows belong to no user (courses, levels, the
// school's settings), no user's access level and no procedure that writes
// unless it is its own results it clears; it reads a password hash only
// from its own row. A statement the check cannot read is refused for a
// student.
//
// The tables' owner columns and the writing procedures are read once from
// the database's metadata; after that the check only reads, so sessions on
// several threads may share it.
class TStatementCheck
{
public:
    struct Session
    {
        int userNum = 0;
        int access = 0;
        bool isStudent() const { return access <= 0; }
    };

    // Bound values by placeholder name as the client sent them (":NAME", ":0").
    using Binds = QHash<QString, QVariant>;

    // Reads the metadata; false with the database's message when it cannot.
    bool load(const QSqlDatabase &db, QString *error = nullptr);

    // Refuse any mention of PASS_WORD other than writing it (a SET target or
    // an INSERT column) to every session, not only a student's. On unless a
    // test turns it off.
    void setRefusePasswordReads(bool refuse) { m_refusePasswordReads = refuse; }
    bool refusesPasswordReads() const { return m_refusePasswordReads; }
    // The rule those refusals follow.
    static bool readsPassword(const QString &sql);

    // Empty when the session may run the statement; else why not. Rows a
    // student's UPDATE or DELETE would touch are counted on db first.
    QString check(const QString &sql, const Binds &binds, const Session &session, const QSqlDatabase &db) const;

    // A password check procedure called with a placeholder for the password:
    // the caller checks the typed password and binds what the procedure
    // compares with.
    struct PasswordCheck
    {
        bool byNumber = false;      // USER_CHECK_NUMBER, else USER_CHECK_NAME
        QString keyBind;            // placeholder of the name or number; empty: keyValue is a literal
        QVariant keyValue;
        QString passwordBind;
    };
    // Whether sql calls a password check procedure; false with error set when
    // it does in a form the service does not take.
    static bool findPasswordCheck(const QString &sql, const Binds &binds, PasswordCheck &found, QString &error);

    enum Owner { ownNone, ownUserRow, ownUserNum, ownCourseUser };

private:
    struct Table
    {
        Owner owner = ownNone;
        bool view = false;          // written by no student
        QSet<QString> primaryKey;
    };
    Owner ownerOf(const QString &table) const { return m_tables.value(table).owner; }

    QHash<QString, Table> m_tables;
    QSet<QString> m_writingProcedures;
    bool m_refusePasswordReads = false;
};
