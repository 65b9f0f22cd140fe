#pragma once

// Saves the database refuses on command: while T_REFUSE_SAVE holds a row,
// every insert, update and delete of the named tables raises E_SAVE_REFUSED.
// On the embedded connection the statement fails; on the cloud connection
// the statements travel with the commit, so the service refuses the commit.
//
//     fx.createFromProjectScripts(refusalDdl({"G_CLASS", "G_CLASSTOPIC"}));
//     setRefusal(fx.database(), true);

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// DDL for TFirebirdFixture's scripts (isql, with its own terminator).
inline QString refusalDdl(const QStringList &tables)
{
    QString ddl = QStringLiteral("CREATE TABLE T_REFUSE_SAVE (ID INTEGER);\n"
                                 "CREATE EXCEPTION E_SAVE_REFUSED 'save refused';\n"
                                 "SET TERM ^ ;\n");
    for (int i = 0; i < tables.size(); ++i)
        ddl += QStringLiteral("CREATE TRIGGER T_REFUSE_%1 FOR %2 BEFORE INSERT OR UPDATE OR DELETE AS BEGIN\n"
                              "  IF (EXISTS (SELECT 1 FROM T_REFUSE_SAVE)) THEN EXCEPTION E_SAVE_REFUSED;\n"
                              "END^\n")
                   .arg(i)
                   .arg(tables.at(i));
    return ddl + QStringLiteral("SET TERM ; ^\n");
}

// Turns the refusal on or off on the served database's own connection.
inline bool setRefusal(const QSqlDatabase &served, bool refuse)
{
    QSqlQuery q(served);
    return q.exec(QStringLiteral("DELETE FROM T_REFUSE_SAVE"))
           && (!refuse || q.exec(QStringLiteral("INSERT INTO T_REFUSE_SAVE VALUES (1)")));
}
