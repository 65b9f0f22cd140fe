/*
 * Runs the user import from CSV text to stored rows and back out through the export. Content goes
 * into a numbered temporary file, readFile() takes it in, importUsers() writes it, and users()
 * reads the rows back as text to compare. The tests share one Firebird database, one temporary
 * folder and the program's settings. Qt Test calls init() before every data row, which empties
 * G_USER and resets the password rules, so a test that needs another rule must set it itself.
 */
#include <QtTest>
#include <QAbstractButton>
#include <QGroupBox>
#include <QTabWidget>

#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

#include "core/taskresult.h"
#include "database/cloudpassword.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/unfinishedtexts.h"
#include "users/passwordrules.h"
#include "users/userimport.h"
#include "users/userlist.h"

class TestUserImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void records_data();
    void records();
    void headerProblems_data();
    void headerProblems();
    void unknownHeaderInPreview();
    void importsTheFile();
    void badLineInsertsNobody_data();
    void badLineInsertsNobody();
    void passwordCaseRule_data();
    void passwordCaseRule();
    void encodingsImportAlike();
    void tooLargeFileRefused();
    void exportQuotesAndLeavesNoPartialFile();

private:
    // Writes to a new path on every call, so a file from an earlier test or row is never read by
    // mistake.
    QString write(const QByteArray &content);
    // False means either that the file was not read or that the import failed; the message in
    // result tells which.
    bool runImport(const QByteArray &content, TTaskResult &result, TUserImport &import);
    QStringList users();
    TFirebirdFixture fx;
    QSqlDatabase db;
    QTemporaryDir dir;
    int files = 0;
};

// The two classes last for the whole run, because init() deletes users and leaves G_CLASS alone.
// Their numbers must match the list that runImport() hands to the import.
void TestUserImport::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    db = fx.database();
    QSqlQuery q(db);
    // The comma in the name is what makes importsTheFile() need quotes around the class field.
    QVERIFY2(q.exec("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (1000001, 'Year 7, Violins')"),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (1000002, 'Choir')"));
}

// Runs before each data row, not just before each test function, so rows cannot see each other's
// users.
void TestUserImport::init()
{
    QSqlQuery q(db);
    QVERIFY(q.exec("DELETE FROM G_USER"));
    TProgramSettings *s = programSettings();
    s->PWS_CASESENSITIVE = false;
    // Length 0 with no character rule lets short passwords such as "pw" through. The settings
    // object is shared by the process, so a value set by one row would otherwise carry over to the
    // next.
    s->PWS_LENGTH = 0;
    s->PWS_UPPERLOWER = s->PWS_NUMBERS = s->PWS_PUNCTUATION = false;
    s->databaseCloud = false;
}

QString TestUserImport::write(const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("import%1.csv").arg(++files));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    // f closes as the function returns, so the content is flushed before the caller opens the
    // path.
    return path;
}

bool TestUserImport::runImport(const QByteArray &content, TTaskResult &result, TUserImport &import)
{
    import.classes = {{1, QStringLiteral("Default Class")},
                      {1000001, QStringLiteral("Year 7, Violins")},
                      {1000002, QStringLiteral("Choir")}};
    // A failed read ends here, before importUsers() can touch the database.
    if (!import.readFile(result, write(content)))
        return false;
    return import.importUsers(result, db);
}

// Every user as LOGIN|CLASS|FIRST|LAST|VOICE|apps|classes, by login.
QStringList TestUserImport::users()
{
    QStringList rows;
    const QStringList base = queryRows(db, "SELECT u.USER_NUM, u.LOGIN_NAME, u.CLASS_NUM, u.FIRST_NAME, u.LAST_NAME, "
                                           "u.VOICETYPE FROM G_USER u ORDER BY u.LOGIN_NAME");
    for (const QString &row : base) {
        // queryRows() joins the columns with a bar. The first one is USER_NUM, which is needed for
        // the link queries but left out of the result, since new numbers are not known beforehand.
        QStringList parts = row.split(QLatin1Char('|'));
        const QString num = parts.takeFirst();
        const QStringList apps = queryRows(db, "SELECT APP_NUM FROM G_USER_APP WHERE USER_NUM = " + num
                                                   + " ORDER BY APP_NUM");
        const QStringList classes = queryRows(db, "SELECT CLASS_NUM FROM G_USER_CLASS WHERE USER_NUM = " + num);
        // For example "BEN|1000002|BEN|BROWN JR|0|2|1000002": voice 0, application 2, linked to
        // class 1000002. A user without links ends in two empty parts, as in "OLD|1|||3||".
        rows << parts.join(QLatin1Char('|')) + QLatin1Char('|') + apps.join(QLatin1Char(' ')) + QLatin1Char('|')
                + classes.join(QLatin1Char(' '));
    }
    return rows;
}

void TestUserImport::records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // records as "line:field/field"
    // Blanks around an unquoted field are dropped: "a " and " b" give "a" and "b".
    QTest::newRow("plain with blanks") << "a , b,c" << QStringList{"1:a/b/c"};
    QTest::newRow("quoted comma and quote") << "\"x, y\",\"say \"\"hi\"\"\"" << QStringList{"1:x, y/say \"hi\""};
    QTest::newRow("quoted break joins lines") << "h\n\"one\ntwo\",3\nz" << QStringList{"1:h", "2:one two/3", "4:z"};
    QTest::newRow("empty records skipped") << "a\n\n  ,  \nb" << QStringList{"1:a", "4:b"};
    // An empty field and a quoted empty one read the same. The record stays because its first
    // field has text.
    QTest::newRow("empty fields") << "a,,\"\"" << QStringList{"1:a//"};
}

void TestUserImport::records()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QStringList got;
    for (const TCsvRecord &r : csvRecords(text)) {
        QVERIFY(!r.unclosedQuote);
        got << QString::number(r.line) + QLatin1Char(':') + r.fields.join(QLatin1Char('/'));
    }
    QCOMPARE(got, expected);
    const QVector<TCsvRecord> open = csvRecords(QStringLiteral("a,b\n1,\"2\n3"));
    QCOMPARE(open.size(), 2);
    QVERIFY(open.last().unclosedQuote);
    // A leading blank has to be quoted, because reading an unquoted field would trim it away.
    QCOMPARE(csvQuoteField(QStringLiteral(" lead")), QStringLiteral("\" lead\""));
    QCOMPARE(csvQuoteField(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    QCOMPARE(csvQuoteField(QStringLiteral("plain")), QStringLiteral("plain"));
}

// An empty problem means that the header is accepted.
void TestUserImport::headerProblems_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    QTest::newRow("lower case") << QByteArray("login_name,password\n") << QString();
    QTest::newRow("no password") << QByteArray("LOGIN_NAME,CLASS\n")
                                 << "You must include the column header PASSWORD.";
    QTest::newRow("no login") << QByteArray("PASSWORD\n") << "You must include the column header LOGIN_NAME.";
    QTest::newRow("unknown") << QByteArray("LOGIN_NAME,PASSWORD,School\n") << "Unknown column header 'School'.";
}

void TestUserImport::headerProblems()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    TUserImport import;
    TTaskResult r;
    // Reading succeeds even with a wrong header. The header is judged separately by readHeader(),
    // which lets the form preview such a file.
    QVERIFY(import.readFile(r, write(content)));
    QCOMPARE(import.readHeader(), problem);
    // A file with a good header and no users is no error: it imports nobody and skips nobody.
    if (problem.isEmpty()) {
        QVERIFY2(import.importUsers(r, db), qPrintable(r.text()));
        QCOMPARE(import.importedCount, 0);
        QCOMPARE(import.duplicateCount, 0);
    }
    // Lines that are empty or blank count as no content, so readFile() itself fails here.
    TUserImport empty;
    QVERIFY(!empty.readFile(r, write("\n  \n")));
    QCOMPARE(r.message(), QStringLiteral("The file is empty"));
}

void TestUserImport::unknownHeaderInPreview()
{
    TUserImport import;
    TTaskResult r;
    QVERIFY(import.readFile(r, write("LOGIN_NAME,PASSWORD,SCHOOL\nann,secret,North\n")));
    TUserImportOptionsForm form;
    form.setImport(import);
    auto *warning = form.findChild<QLabel *>("lblWarning");
    QVERIFY(warning->text().contains("<font color=\"red\">Unknown column header 'SCHOOL'.</font>"));
    // isHidden() is asked because the form was never shown: isVisible() would be false for its
    // children whatever their own state.
    QVERIFY(!warning->isHidden());
    QVERIFY(!form.findChild<QPushButton *>("btnImport")->isEnabled());
    auto *preview = form.findChild<QTableWidget *>("preview");
    // With a header that is not accepted, the header line is shown as the first row above the
    // user. With a good header, as in the second form below, just the user's row remains.
    QCOMPARE(preview->rowCount(), 2);
    QCOMPARE(preview->item(0, 2)->text(), QStringLiteral("SCHOOL"));
    // The column with the unknown name has no meaning to show, so its title is a question mark.
    QCOMPARE(preview->horizontalHeaderItem(2)->text(), QStringLiteral("?"));
    // The preview masks the password "secret".
    QCOMPARE(preview->item(1, 1)->text(), QStringLiteral("********"));

    TUserImport good;
    QVERIFY(good.readFile(r, write("LOGIN_NAME,PASSWORD\nann,secret\n")));
    TUserImportOptionsForm ok;
    ok.setImport(good);
    QVERIFY(ok.findChild<QPushButton *>("btnImport")->isEnabled());
    QVERIFY(ok.findChild<QLabel *>("lblWarning")->isHidden());
    QCOMPARE(ok.findChild<QTableWidget *>("preview")->rowCount(), 1);
    ok.show();
    // The window has to be on screen before it is grabbed, so that the saved picture shows the
    // finished layout.
    QVERIFY(QTest::qWaitForWindowExposed(&ok));
    QVERIFY(ok.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/userimportoptions.png")));
    QCOMPARE(unfinishedTexts(&ok), QStringList());
}

void TestUserImport::importsTheFile()
{
    QSqlQuery q(db);
    // An existing user whose login matches the file's "old" when case is ignored. The direct
    // insert leaves the other columns at their defaults.
    QVERIFY(q.exec("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) VALUES (1000900, 'OLD', 'x')"));
    TUserImport import;
    import.defaultClassNum = 1000002;
    TTaskResult r;
    const QByteArray file = "LOGIN_NAME,PASSWORD,CLASS,FIRST_NAME,LAST_NAME,VOICE,SELVANE\n"
                            "amy,pw1,\"Year 7, Violins\",Amy,Adams,alto,yes\n"
                            "ben,pw2,,Ben,\"Brown\nJr\",bass,no\n"
                            "amy,pw3,Choir,Amy,Again,,yes\n"
                            "old,pw4,Choir,,,,yes\n"
                            "cat,pw5,year 7, violins,Cat,Cole,Tenor,1\n";
    QVERIFY(!runImport(file, r, import));
    QCOMPARE(r.message(), QStringLiteral("Line 7:  Expected 7 columns, found 8."));
    // Four good records came before the bad one, yet none is stored: just the user from before the
    // import is there.
    QCOMPARE(users(), QStringList{"OLD|1|||3||"});

    TUserImport again;
    again.defaultClassNum = 1000002;
    QByteArray fixed = file;
    // The search is case-sensitive, so it hits cat's lower-case class and leaves Amy's already
    // quoted one alone.
    fixed.replace("year 7, violins", "\"year 7, violins\"");
    QVERIFY2(runImport(fixed, r, again), qPrintable(r.text()));
    // Of five records, amy, ben and cat are new. The second amy repeats a login within the file
    // and old repeats one in the database; both are counted as duplicates and do not fail the
    // import.
    QCOMPARE(again.importedCount, 3);
    QCOMPARE(again.duplicateCount, 2);
    // Logins and names are stored in upper case. Ben's empty class falls back to defaultClassNum,
    // and cat's class is found although its case differs. "yes" and "1" under SELVANE add
    // application 1, while "no" leaves application 2 alone. OLD keeps its own values.
    QCOMPARE(users(), (QStringList{"AMY|1000001|AMY|ADAMS|2|1 2|1000001",
                                   "BEN|1000002|BEN|BROWN JR|0|2|1000002",
                                   "CAT|1000001|CAT|COLE|1|1 2|1000001",
                                   "OLD|1|||3||"}));
    // The left join with coalesce turns a missing secret into empty text, which fails isHash(). An
    // inner join would silently skip such a user.
    for (const QString &hash : queryRows(db, "SELECT coalesce(s.PASS_WORD, '') FROM G_USER u LEFT JOIN G_USER_SECRET s ON s.USER_NUM = u.USER_NUM WHERE u.LOGIN_NAME <> 'OLD'"))
        QVERIFY2(TPasswordHash::isHash(hash), qPrintable(hash));
    // DISTINCT folds the users into one row, so a single user with other flags would add a second
    // row and fail.
    QCOMPARE(queryRows(db, "SELECT DISTINCT USER_ACCESS, MUST_CHANGE_PASSWORD FROM G_USER"), QStringList{"0|0"});
}

void TestUserImport::badLineInsertsNobody_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("field count") << QByteArray("LOGIN_NAME,PASSWORD,CLASS,VOICE\nann,pw,Choir,alto\nbob,pw,Choir\n")
                                 << "Line 3:  Expected 4 columns, found 3.";
    QTest::newRow("unclosed quote") << QByteArray("LOGIN_NAME,PASSWORD\nann,pw\nbob,\"pw\n")
                                    << "Line 3:  a quoted field is not closed.";
    QTest::newRow("empty password") << QByteArray("LOGIN_NAME,PASSWORD\nann,pw\nbob,  \n")
                                    << "Line 3:  LOGIN_NAME or PASSWORD value is empty.";
    // The limit is filled in by the test from the database. The message shows a mask in place of
    // the password and gives just its length.
    QTest::newRow("long password") << QByteArray("LOGIN_NAME,PASSWORD\nann,pw\nbob," + QByteArray(300, 'k') + "\n")
                                   << "Line 3:  PASSWORD \"********\" length 300 is longer than the maximum allowed %1.";
    QTest::newRow("long login") << QByteArray("LOGIN_NAME,PASSWORD\nann,pw\n" + QByteArray(41, 'l') + ",pw\n")
                                << "Line 3:  LOGIN_NAME \"" + QString(41, 'l') + "\" length 41 is longer than the "
                                   "maximum allowed 40.";
    QTest::newRow("weak password") << QByteArray("LOGIN_NAME,PASSWORD\nann,longenough\nbob,abc\n")
                                   << "Line 3:  the password for BOB is not strong enough: ";
}

void TestUserImport::badLineInsertsNobody()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Length 2 admits "pw". The weak row raises it to 6, which "longenough" meets and "abc" does
    // not.
    programSettings()->PWS_LENGTH = 2;
    if (QByteArray(QTest::currentDataTag()) == "weak password")
        programSettings()->PWS_LENGTH = 6;
    // arg() prints a warning when the text has no place marker, so it is called for the row that
    // has one.
    if (message.contains("%1"))
        message = message.arg(maxPasswordChars(db));
    TUserImport import;
    TTaskResult r;
    QVERIFY(!runImport(content, r, import));
    // The start is compared because the weak-password message goes on with the reason.
    QVERIFY2(r.message().startsWith(message), qPrintable(r.message()));
    // The result text must not repeat a password from the file. The comparison is case-sensitive,
    // so the word PASSWORD does not count.
    QVERIFY(!r.text().contains(QLatin1String("pw")) && !r.text().contains(QLatin1String("abc")));
    QCOMPARE(users(), QStringList());
}

// When case does not matter, both spellings of "Secret1" log in; when it does, just the spelling
// in the file.
void TestUserImport::passwordCaseRule_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("sensitive, as typed") << true << "Secret1" << true;
    QTest::newRow("sensitive, upper") << true << "SECRET1" << false;
    QTest::newRow("insensitive, lower") << false << "secret1" << true;
    QTest::newRow("insensitive, as typed") << false << "Secret1" << true;
}

void TestUserImport::passwordCaseRule()
{
    QFETCH(bool, caseSensitive);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    TProgramSettings *s = programSettings();
    s->PWS_CASESENSITIVE = caseSensitive;
    // a mixed-case rule holds for the case-sensitive school's password
    s->PWS_UPPERLOWER = caseSensitive;
    TUserImport import;
    TTaskResult r;
    QVERIFY2(runImport("LOGIN_NAME,PASSWORD\ndan,Secret1\n", r, import), qPrintable(r.text()));
    // The typed text goes through passwordForStorage() with the same settings as the import, since
    // the check itself compares what it is given. A match returns the user's number; a result of 0
    // or below is a refusal.
    const int num = checkUserNameLogin(r, db, QStringLiteral("DAN"), passwordForStorage(typed, *s));
    QCOMPARE(num > 0, accepted);
}

// The same user arrives as plain UTF-8, then with a byte order mark and CR LF line ends, then with
// bare CR line ends. The stored rows must be equal.
void TestUserImport::encodingsImportAlike()
{
    TUserImport plain;
    TTaskResult r;
    QVERIFY2(runImport("LOGIN_NAME,PASSWORD,FIRST_NAME\nrene,pw,Ren\xc3\xa9\n", r, plain), qPrintable(r.text()));
    const QStringList expected = users();
    // Columns missing from the file take defaults: class 1, voice 3 and both applications. The
    // accented letter is upper-cased too.
    QCOMPARE(expected, QStringList{QString::fromUtf8("RENE|1|REN\xc3\x89||3|1 2|1")});
    QSqlQuery q(db);
    // Without this the next import would find RENE already there and count a duplicate instead of
    // inserting.
    QVERIFY(q.exec("DELETE FROM G_USER"));
    TUserImport marked;
    QVERIFY2(runImport("\xef\xbb\xbfLOGIN_NAME,PASSWORD,FIRST_NAME\r\nrene,pw,Ren\xc3\xa9\r\n", r, marked),
             qPrintable(r.text()));
    QCOMPARE(users(), expected);
    QVERIFY(q.exec("DELETE FROM G_USER"));
    TUserImport oldMac;
    QVERIFY2(runImport("LOGIN_NAME,PASSWORD,FIRST_NAME\rrene,pw,Ren\xc3\xa9\r", r, oldMac), qPrintable(r.text()));
    QCOMPARE(users(), expected);
}

void TestUserImport::tooLargeFileRefused()
{
    const QString path = dir.filePath(QStringLiteral("huge.csv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("LOGIN_NAME,PASSWORD\n");
    // Growing the file to one byte over the limit needs no content to be written.
    QVERIFY(f.resize(TUserImport::maxFileSize + 1));
    f.close();
    TUserImport import;
    TTaskResult r;
    QVERIFY(!import.readFile(r, path));
    QCOMPARE(r.message(), QStringLiteral("The file is too large."));
    // The refusal comes before any line is kept.
    QVERIFY(import.lines.isEmpty());
}

void TestUserImport::exportQuotesAndLeavesNoPartialFile()
{
    TUserImport import;
    TTaskResult r;
    QVERIFY2(runImport("LOGIN_NAME,PASSWORD,LAST_NAME,FIRST_NAME\neve,pw,\"Evans, Jr\",Eve\n", r, import),
             qPrintable(r.text()));
    QSqlQuery q(db);
    // A user with USER_ACCESS 1 is no student, so the export must leave T out and report one user.
    QVERIFY(q.exec("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, USER_ACCESS) VALUES (1000901, 'T', 'x', 1)"));
    TUserList list;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QCOMPARE(list.exportText(r, db, path, 1, true), 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("LOGIN_NAME,CLASS_NAME,FIRST_NAME,LAST_NAME,EMAIL,VOICE_NAME,EXTERNAL_ID"));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("EVE,")), qPrintable(lines.at(1)));
    // The last name holds a comma and is therefore quoted. Without the quotes it would read back
    // as two fields.
    QVERIFY(lines.at(1).contains(QStringLiteral(",EVE,\"EVANS, JR\",")));
    QVERIFY(!lines.join("").contains(QLatin1String("pbkdf2")) && !lines.join("").contains(QLatin1String("PW")));
    // the written file reads back as the same student
    QCOMPARE(csvRecords(lines.at(1)).value(0).fields.value(3), QStringLiteral("EVANS, JR"));

    // a folder that cannot be made: its parent is a file
    const QString denied = path + QStringLiteral("/sub/out.csv");
    TTaskResult bad;
    QCOMPARE(list.exportText(bad, db, denied, 1, false), -1);
    QVERIFY(!bad.isOk());
    QVERIFY(!QFile::exists(denied));
    // The pattern also matches hidden files and longer names that begin with out.csv, so a
    // temporary file left beside it would show up here.
    QCOMPARE(QDir(dir.path()).entryList({"out.csv*"}, QDir::Files | QDir::Hidden), QStringList{"out.csv"});
}

// The preview form is a widget, so this test needs the main function that creates a GUI
// application.
QTEST_MAIN(TestUserImport)
#include "tst_userimport.moc"
