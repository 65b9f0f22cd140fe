// Statements a client sends the stand-in service: the tokens, the statement's
// form, the password reads and the password check procedures, as a student
// and as a teacher.

#include "tests/fuzz/fuzzsupport.h"
#include "service/statementcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    const QString sql = QString::fromUtf8(fuzzBytes(data, size));
    TStatementCheck::Binds binds;
    binds.insert(QStringLiteral(":ME"), 7);
    binds.insert(QStringLiteral(":0"), QStringLiteral("x"));
    TStatementCheck check;
    check.setRefusePasswordReads(size % 2 == 0);
    const QSqlDatabase none;
    for (int access : {0, 1}) {
        TStatementCheck::Session session;
        session.userNum = 7;
        session.access = access;
        check.check(sql, binds, session, none);
    }
    TStatementCheck::readsPassword(sql);
    TStatementCheck::PasswordCheck call;
    QString error;
    TStatementCheck::findPasswordCheck(sql, binds, call, error);
    return 0;
}
