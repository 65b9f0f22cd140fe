/*
 * Checks how TProgramSettings loads, completes and saves its row of G_SETTINGS, and how the
 * database moves the row's two secrets to G_SETTINGS_SECRET. Tests that need an exact starting
 * state build a small database of their own, which has no settings row at first.
 * saveWritesWholeRow() and languageAndStartupSound() share one project database and run once per
 * connection kind: they write through the connection of the data row and read the result through
 * the project's own. The locale country and the chosen connection outlive a test, so cleanup()
 * resets both.
 */
#include "database/cloudpassword.h"
#include "settings/programsettings.h"

#include "core/utilities.h"
#include "database/sqlquery.h"
#include "core/taskresult.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// The school-wide settings row on a real embedded database.
class TestSettingsRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstLoadCreatesRow_data();
    void firstLoadCreatesRow();
    void storedRowIsKept();
    void nullColumns();
    void saveWritesWholeRow_data();
    void saveWritesWholeRow();
    void failingStatements();
    void languageAndStartupSound_data();
    void languageAndStartupSound();
    void autoLoginPassword();
    void secretsKeptApart_data();
    void secretsKeptApart();

private:
    bool makeDatabase(TFirebirdFixture &fx);
    // The settings row saved on the connection of the current test row.
    QSqlDatabase emptiedRowOnFetched();
    // Declared before the connections, so it is destroyed after them; they are started on this
    // database and must not outlive it.
    TFirebirdFixture project;
    TConnectionFixture connections;
    // Reads the row of application 1 unless told otherwise.
    static QVariant column(const QSqlDatabase &db, const QString &name, int appNum = 1);
    static int rowCount(const QSqlDatabase &db);
    static bool insertRow(const QSqlDatabase &db, const char *sql);
};

// Runs any statement, not only an INSERT: other tests pass DELETE and UPDATE. A failure is logged
// here and returned, so callers wrap the call in QVERIFY.
bool TestSettingsRow::insertRow(const QSqlDatabase &db, const char *sql)
{
    QSqlQuery q(db);
    if (!q.exec(QLatin1String(sql))) {
        qWarning() << q.lastError().text();
        return false;
    }
    return true;
}

// The table scripts come before the procedure scripts, because Firebird wants a table to exist
// when a procedure that uses it is created.
bool TestSettingsRow::makeDatabase(TFirebirdFixture &fx)
{
    if (!fx.createFromScripts({QStringLiteral("database/sql/schema/100_users.sql"),
                               QStringLiteral("database/sql/schema/150_settings.sql"),
                               QStringLiteral("database/sql/procedures/110_users.sql"),
                               QStringLiteral("database/sql/procedures/150_settings.sql")})) {
        qWarning() << fx.lastError();
        return false;
    }
    return true;
}

// Gives an invalid QVariant when the query fails or there is no row. Its toInt() is 0, so a check
// for 0 alone does not prove that the row exists; rowCount() does. The column name goes into the
// SQL text as it is, since a name cannot be bound as a value.
QVariant TestSettingsRow::column(const QSqlDatabase &db, const QString &name, int appNum)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT %1 FROM G_SETTINGS WHERE APP_NUM = %2").arg(name).arg(appNum)) || !q.next())
        return QVariant();
    return q.value(0);
}

// Returns -1 for a failed query, which keeps it apart from an empty table with 0.
int TestSettingsRow::rowCount(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM G_SETTINGS")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Runs once for the class: the project database must exist before the connections can be started
// on it.
void TestSettingsRow::initTestCase()
{
    QVERIFY2(project.createFromProjectScripts(), qPrintable(project.lastError()));
    QVERIFY2(connections.start(project), qPrintable(connections.lastError()));
}

void TestSettingsRow::cleanup()
{
    // The country is static, so without this a test would hand its paper size and notation to the
    // next.
    TProgramSettings::setLocaleCountry(QLocale::AnyCountry);
    // Leaves the connection kind of the last data row, so that the next test does not depend on
    // it.
    connections.use(TConnectionFixture::Embedded);
}

// The data rows share the project database, so the settings row of an earlier one is deleted
// before the switch to the connection under test. The delete goes through the project's own
// connection and does not depend on that switch.
QSqlDatabase TestSettingsRow::emptiedRowOnFetched()
{
    QSqlQuery q(project.database());
    if (!q.exec(QStringLiteral("DELETE FROM G_SETTINGS")))
        qWarning() << q.lastError().text();
    return connections.useFetched();
}

// Paper and notation follow the country: United States and Canada give Letter, 1 and 2, Germany
// and France give A4, 0 and 0. The language does not follow it, as the German row still expects
// en_US.
void TestSettingsRow::firstLoadCreatesRow_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("rhythm");
    QTest::addColumn<int>("cadence");
    // the language given to a row without one (the start-up's: the system's)
    QTest::addColumn<QString>("language");
    QTest::newRow("United States") << int(QLocale::UnitedStates) << "Letter" << 1 << 2 << "en_US";
    QTest::newRow("Canada") << int(QLocale::Canada) << "Letter" << 1 << 2 << "en_US";
    QTest::newRow("Germany") << int(QLocale::Germany) << "A4" << 0 << 0 << "en_US";
    QTest::newRow("France, French system") << int(QLocale::France) << "A4" << 0 << 0 << "fr_FR";
}

void TestSettingsRow::firstLoadCreatesRow()
{
    QFETCH(int, country);
    QFETCH(QString, paper);
    QFETCH(int, rhythm);
    QFETCH(int, cadence);
    QFETCH(QString, language);
    TFirebirdFixture fx;
    QVERIFY(makeDatabase(fx));
    // Has to come before the load, which takes the paper and the notation for the new row from the
    // country.
    TProgramSettings::setLocaleCountry(QLocale::Country(country));

    TProgramSettings s;
    s.setAppNum(1);
    // An empty language makes the load fill in languageDefault.
    s.LANG_CURRENT.clear();
    // Only the French row sets the default; the others show that a new object already has en_US.
    if (language != QLatin1String("en_US"))
        s.languageDefault = language;
    TTaskResult result;
    QVERIFY2(s.loadFromDatabase(result, fx.database()), qPrintable(result.text()));
    // The completed row has been written, so nothing is left to save.
    QVERIFY(!s.modified);
    QCOMPARE(s.REPORT_PAPER, paper);
    QCOMPARE(rowCount(fx.database()), 1);
    QCOMPARE(column(fx.database(), "REPORT_PAPER").toString(), paper);
    QCOMPARE(column(fx.database(), "LANG_RHYTHM").toInt(), rhythm);
    QCOMPARE(column(fx.database(), "LANG_CADENCE").toInt(), cadence);
    QCOMPARE(column(fx.database(), "LANG_CURRENT").toString(), language);
    QCOMPARE(s.LANG_CURRENT, language);
    // These values do not depend on the country and come from the defaults of the settings object.
    QCOMPARE(column(fx.database(), "SECURITY_LEVEL").toInt(), 2);
    QCOMPARE(column(fx.database(), "USER_SINGLE_VOICE").toInt(), 3);
    QCOMPARE(column(fx.database(), "SOUND_CLOSING").toInt(), 0);
}

void TestSettingsRow::storedRowIsKept()
{
    TFirebirdFixture fx;
    QVERIFY(makeDatabase(fx));
    // The row holds values the program would write differently, such as 7 for LANG_CHOPRO and 5
    // for LANG_SCADEG. They show later whether the load wrote to the row.
    QVERIFY(insertRow(fx.database(),
        "INSERT INTO G_SETTINGS (APP_NUM, SECURITY_LEVEL, REPORT_PAPER, LANG_CURRENT, LANG_RHYTHM, LANG_CADENCE, "
        "LANG_CHOPRO, LANG_SCADEG, SOUND_STARTUP, SOUND_CLOSING, PWS_LENGTH, ADMIN_PASSWORD_ENC) "
        "VALUES (1, 3, 'A4~', 'de_DE', 0, 1, 7, 5, 0, 1, 8, 'abcd')"));
    // The country, the default language and the student switch all differ from the stored row, so
    // a load that preferred them to the stored values would fail below.
    TProgramSettings::setLocaleCountry(QLocale::UnitedStates);

    TProgramSettings s;
    s.setAppNum(1);
    s.languageDefault = QStringLiteral("fr_FR");
    s.studentSoundSwitches.setBit(ssStartup, true);
    TTaskResult result;
    QVERIFY2(s.loadFromDatabase(result, fx.database()), qPrintable(result.text()));
    QVERIFY(!s.modified);
    QCOMPARE(s.SECURITY_LEVEL, 3);
    QCOMPARE(s.LANG_RHYTHM, 0);
    QCOMPARE(s.LANG_CADENCE, 1);
    // Any number but 0 counts as on, here 7.
    QVERIFY(s.LANG_CHOPRO);
    QVERIFY(s.isGermanNotation());
    QCOMPARE(s.LANG_CURRENT, QStringLiteral("de_DE"));
    // The tilde after the paper name selects the endless page, while the paper size is still that
    // of A4.
    QVERIFY(s.isEndlessPage());
    QCOMPARE(s.paperSize(), 0);
    QCOMPARE(s.PWS_LENGTH, 8);
    // the secret went where the program does not read it
    QCOMPARE(s.ADMIN_PASSWORD_ENC, QString());
    QCOMPARE(column(fx.database(), "ADMIN_PASSWORD_ENC").toString(), QString());
    // The row sets the school's switches only; the student's own startup switch stays on.
    QVERIFY(!s.soundSwitches.testBit(ssStartup));
    QVERIFY(s.soundSwitches.testBit(ssClosing));
    QVERIFY(s.studentSoundSwitches.testBit(ssStartup));
    // Nothing was fixed, so nothing was written.
    QCOMPARE(column(fx.database(), "LANG_SCADEG").toInt(), 5);
    QCOMPARE(column(fx.database(), "LANG_CHOPRO").toInt(), 7);

    // An explicit save writes the program's own form of the values: LANG_CHOPRO goes from 7 to 1
    // and LANG_SCADEG from 5 to 0, while "A4~" keeps its tilde.
    QVERIFY2(s.saveToDatabase(result, fx.database()), qPrintable(result.text()));
    QCOMPARE(column(fx.database(), "LANG_CHOPRO").toInt(), 1);
    QCOMPARE(column(fx.database(), "LANG_SCADEG").toInt(), 0);
    QCOMPARE(column(fx.database(), "REPORT_PAPER").toString(), QStringLiteral("A4~"));
    QCOMPARE(rowCount(fx.database()), 1);
    // the whole row written without it keeps it
    QCOMPARE(queryRows(fx.database(), QStringLiteral("SELECT ADMIN_PASSWORD_ENC FROM G_SETTINGS_SECRET")),
             QStringList{QStringLiteral("abcd")});
}

// A NULL number is read as 0 and not replaced by the default: SECURITY_LEVEL becomes 0, though a
// new object has 2. An empty language or paper is filled in, and that makes the load write the row
// back.
void TestSettingsRow::nullColumns()
{
    TFirebirdFixture fx;
    QVERIFY(makeDatabase(fx));
    QVERIFY(insertRow(fx.database(),
        "INSERT INTO G_SETTINGS (APP_NUM, SECURITY_LEVEL, REPORT_PAPER, LANG_CURRENT, LANG_RHYTHM, LANG_CADENCE, "
        "USER_SINGLE_VOICE, ADMIN_PASSWORD_ENC, RESULTPICTURE) "
        "VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    TProgramSettings::setLocaleCountry(QLocale::Germany);
    TProgramSettings s;
    // The row belongs to application 2, so the reads below pass 2 to column().
    s.setAppNum(2);
    TTaskResult result;
    QVERIFY2(s.loadFromDatabase(result, fx.database()), qPrintable(result.text()));
    QCOMPARE(s.SECURITY_LEVEL, 0);
    QCOMPARE(s.USER_SINGLE_VOICE, 0);
    QCOMPARE(s.RESULTPICTURE, 0);
    QCOMPARE(s.ADMIN_PASSWORD_ENC, QString());
    QCOMPARE(s.LANG_RHYTHM, 0);
    // Empty texts were fixed up and the row written back without NULLs.
    QCOMPARE(s.LANG_CURRENT, QStringLiteral("en_US"));
    QCOMPARE(s.REPORT_PAPER, QStringLiteral("A4"));
    QCOMPARE(column(fx.database(), "REPORT_PAPER", 2).toString(), QStringLiteral("A4"));
    // The text is now empty instead of NULL, since the whole row was written back.
    QVERIFY(!column(fx.database(), "ADMIN_PASSWORD_ENC", 2).isNull());
    // The 0 read from NULL is now a stored 0, so later loads do not return to the default either.
    QCOMPARE(column(fx.database(), "SECURITY_LEVEL", 2).toInt(), 0);
}

void TestSettingsRow::saveWritesWholeRow_data()
{
    // Adds a data row per connection kind, which emptiedRowOnFetched() then selects.
    TConnectionFixture::addRows();
}

void TestSettingsRow::saveWritesWholeRow()
{
    const QSqlDatabase db = emptiedRowOnFetched();
    // Results are read here, on the database itself, so a value that only the connection under
    // test can see would not pass.
    const QSqlDatabase served = project.database();
    TProgramSettings s;
    s.setAppNum(1);
    s.REPORT_PAPER = QStringLiteral("Letter");
    s.PW_SHOW_TEACHER = false;
    s.SCORE_DISPLAY = 1;
    s.soundSwitches.setBit(ssCorrect, false);
    // Set by hand to show that a successful save clears it.
    s.modified = true;
    TTaskResult result;
    QVERIFY2(s.saveToDatabase(result, db), qPrintable(result.text()));
    QVERIFY(!s.modified);

    // A new object has the defaults until it loads, so the changed values can only come from the
    // row.
    TProgramSettings r;
    r.setAppNum(1);
    QVERIFY2(r.loadFromDatabase(result, db), qPrintable(result.text()));
    QVERIFY(!r.PW_SHOW_TEACHER);
    QCOMPARE(r.SCORE_DISPLAY, 1);
    QCOMPARE(r.REPORT_PAPER, QStringLiteral("Letter"));
    QVERIFY(!r.soundSwitches.testBit(ssCorrect));
    // A switch that was left alone must stay on; the two are stored in columns of their own.
    QVERIFY(r.soundSwitches.testBit(ssIncorrect));

    // With the row in place this changes its one column.
    QVERIFY(r.saveSingleShowCorrect(result, db, false));
    QCOMPARE(column(served, "USER_SINGLE_SHOW_CORRECT").toInt(), 0);
    // without the row the whole row is written
    QVERIFY(insertRow(served, "DELETE FROM G_SETTINGS"));
    // With the row gone the call has to write all of it. "Letter" can only come from the fields
    // that r loaded earlier.
    QVERIFY2(r.saveSingleShowCorrect(result, db, true), qPrintable(result.text()));
    QCOMPARE(rowCount(served), 1);
    QCOMPARE(column(served, "USER_SINGLE_SHOW_CORRECT").toInt(), 1);
    QCOMPARE(column(served, "REPORT_PAPER").toString(), QStringLiteral("Letter"));
}

// The database has no G_SETTINGS table, so both the load and the save must fail in the statement
// itself.
void TestSettingsRow::failingStatements()
{
    TFirebirdFixture fx;
    QVERIFY(fx.create(QStringLiteral("CREATE TABLE OTHER_TABLE (A INTEGER);")));
    TProgramSettings s;
    s.setAppNum(1);
    // Recognisable values: a failed load must leave the fields as they were and not half reset.
    s.REPORT_PAPER = QStringLiteral("A4");
    s.LANG_RHYTHM = 5;
    TTaskResult result;
    QVERIFY(!s.loadFromDatabase(result, fx.database()));
    // The message says which step failed and the details hold the SQL, down to the condition on
    // the application number.
    QVERIFY(result.message().startsWith(QStringLiteral("Executing query: ")));
    QVERIFY(result.details().contains(QStringLiteral("G_SETTINGS.APP_NUM = 1")));
    QCOMPARE(s.REPORT_PAPER, QStringLiteral("A4"));
    QCOMPARE(s.LANG_RHYTHM, 5);

    s.modified = true;
    // The result still holds the error of the load; without clearing it the check below would pass
    // whatever the save reported.
    result.clear();
    QVERIFY(!s.saveToDatabase(result, fx.database()));
    QVERIFY(!result.isOk());
    // Stays set after a failed save, so the changes still count as unsaved.
    QVERIFY(s.modified);
}

void TestSettingsRow::languageAndStartupSound_data()
{
    TConnectionFixture::addRows();
}

void TestSettingsRow::languageAndStartupSound()
{
    const QSqlDatabase db = emptiedRowOnFetched();
    const QSqlDatabase served = project.database();
    TProgramSettings s;
    s.setAppNum(1);
    s.LANG_CURRENT = QStringLiteral("fr_FR");
    s.REPORT_PAPER = QStringLiteral("A4");
    // Switched off because a 0 in the new row then shows that the field was written and not a
    // default.
    s.soundSwitches.setBit(ssStartup, false);
    TTaskResult result;
    // No row yet: the whole row is written.
    QVERIFY2(s.saveLanguageAndStartupSound(result, db), qPrintable(result.text()));
    QCOMPARE(rowCount(served), 1);
    QCOMPARE(column(served, "LANG_CURRENT").toString(), QStringLiteral("fr_FR"));
    QCOMPARE(column(served, "SOUND_STARTUP").toInt(), 0);
    QCOMPARE(column(served, "REPORT_PAPER").toString(), QStringLiteral("A4"));

    // With the row: only the two columns change.
    s.LANG_CURRENT = QStringLiteral("de_DE");
    s.soundSwitches.setBit(ssStartup, true);
    // Changed only in memory: the column must still read A4 after the call.
    s.REPORT_PAPER = QStringLiteral("Letter");
    s.modified = true;
    QVERIFY2(s.saveLanguageAndStartupSound(result, db), qPrintable(result.text()));
    // The flag stays set because the other changes, such as the paper, are still not in the row.
    QVERIFY(s.modified);
    QCOMPARE(column(served, "LANG_CURRENT").toString(), QStringLiteral("de_DE"));
    QCOMPARE(column(served, "SOUND_STARTUP").toInt(), 1);
    QCOMPARE(column(served, "REPORT_PAPER").toString(), QStringLiteral("A4"));
}

void TestSettingsRow::autoLoginPassword()
{
    TFirebirdFixture fx;
    QVERIFY(makeDatabase(fx));
    const QSqlDatabase db = fx.database();
    // Reads the copy from the table of secrets, because the column in G_SETTINGS reads back empty.
    // Without a row value(0) gives an empty string.
    auto storedCopy = [&db] {
        return queryRows(db, QStringLiteral("SELECT USER_AUTO_PASSWORD_ENC FROM G_SETTINGS_SECRET WHERE APP_NUM = 1"))
            .value(0);
    };
    TProgramSettings s;
    s.setAppNum(1);
    TTaskResult result;
    // At this level there is no automatic login: the call succeeds and writes nothing, not even a
    // settings row.
    QCOMPARE(s.SECURITY_LEVEL, 2);
    QVERIFY(s.setAutoLoginPassword(result, db, QStringLiteral("secret")));
    QCOMPARE(rowCount(db), 0);

    // the automatic login keeps no reversible secret: a typed password is never stored
    s.SECURITY_LEVEL = 3;
    QVERIFY2(s.setAutoLoginPassword(result, db, QStringLiteral("secret")), qPrintable(result.text()));
    QCOMPARE(rowCount(db), 0);

    // when the automatic-login user stores a new password, the kept hash follows
    // it, compared by the database's own procedures
    const QString oldHash = TPasswordHash::hash(QStringLiteral("OLD"), 1000);
    // Stands for the password the user has just changed to, while the settings still hold the hash
    // of the old one.
    const QString newHash = TPasswordHash::hash(QStringLiteral("NEWER"), 1000);
    QSqlQuery add(db);
    add.prepare(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) VALUES (1000005, 'AUTO', :p)"));
    add.bindValue(QStringLiteral(":p"), newHash);
    QVERIFY2(add.exec(), qPrintable(add.lastError().text()));
    // Ties the automatic login to the user added above, whose PASS_WORD the copy is compared with.
    s.USER_AUTO_NUM = 1000005;
    s.USER_AUTO_PASSWORD_ENC = oldHash;
    QVERIFY2(s.saveToDatabase(result, db), qPrintable(result.text()));
    // stored where no one reads it; the settings hold nothing to write
    QCOMPARE(storedCopy(), oldHash);
    // Saving also empties the field, so a later save writes an empty text, which keeps the stored
    // copy.
    QVERIFY(s.USER_AUTO_PASSWORD_ENC.isEmpty());
    QCOMPARE(column(db, "USER_AUTO_PASSWORD_ENC").toString(), QString());
    // Starts as true so that the false has to come from the call. The return value tells only
    // whether the query worked; the answer is in the third argument.
    bool matches = true;
    QVERIFY(s.autoLoginHashMatches(result, db, matches));
    QVERIFY(!matches);
    // another user's new password leaves it alone
    QVERIFY(s.setAutoLoginPassword(result, db, QStringLiteral("SOMEONE ELSE")));
    QCOMPARE(storedCopy(), oldHash);
    // This one fits that user's hash, so the copy is replaced by the hash from G_USER.
    QVERIFY2(s.setAutoLoginPassword(result, db, QStringLiteral("NEWER")), qPrintable(result.text()));
    QCOMPARE(storedCopy(), newHash);
    QVERIFY(s.autoLoginHashMatches(result, db, matches));
    QVERIFY(matches);
    // a whole row written again keeps it
    QVERIFY(s.saveToDatabase(result, db));
    QVERIFY(s.autoLoginHashMatches(result, db, matches));
    QVERIFY(matches);
    // a copy that is not a hash never matches, even a row holding the same text
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE G_USER SET PASS_WORD = 'plain'")));
    // Both sides now hold the same text, so a plain comparison would match; the check must ask for
    // a hash first.
    s.USER_AUTO_PASSWORD_ENC = QStringLiteral("plain");
    QVERIFY(s.saveToDatabase(result, db));
    QCOMPARE(storedCopy(), QStringLiteral("plain"));
    QVERIFY(s.autoLoginHashMatches(result, db, matches));
    QVERIFY(!matches);
}

// The two secrets of the row, written through its columns by the program, a
// file or a tool, go to their own table: a text replaces the stored one, NULL
// clears it, an empty text keeps it; the automatic login's copy goes with it.
void TestSettingsRow::secretsKeptApart_data()
{
    // The statement to run on a row that starts as application 1, level 3, automatic user 5, with
    // the secrets A1 and H1.
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("stored");   // key|admin|auto, empty: no row
    const QString start = QStringLiteral("1|A1|H1");
    QTest::newRow("another column") << "UPDATE G_SETTINGS SET PWS_LENGTH = 5" << start;
    QTest::newRow("empty texts") << "UPDATE G_SETTINGS SET ADMIN_PASSWORD_ENC = '', USER_AUTO_PASSWORD_ENC = ''"
                                 << start;
    QTest::newRow("new texts") << "UPDATE G_SETTINGS SET ADMIN_PASSWORD_ENC = 'A2', USER_AUTO_PASSWORD_ENC = 'H2'"
                               << "1|A2|H2";
    QTest::newRow("admin cleared") << "UPDATE G_SETTINGS SET ADMIN_PASSWORD_ENC = NULL" << "1||H1";
    // With both secrets gone their row goes too, instead of staying with empty texts.
    QTest::newRow("both cleared")
        << "UPDATE G_SETTINGS SET ADMIN_PASSWORD_ENC = NULL, USER_AUTO_PASSWORD_ENC = NULL" << "";
    // Leaving level 3 drops the automatic login's copy only; the administrator's secret stays.
    QTest::newRow("automatic login off") << "UPDATE G_SETTINGS SET SECURITY_LEVEL = 2" << "1|A1|";
    // The copy belongs to user 5, so changing to user 7 drops it.
    QTest::newRow("another automatic user") << "UPDATE G_SETTINGS SET USER_AUTO_NUM = 7" << "1|A1|";
    // A copy given in the same statement belongs to the new user and is kept, so the old one must
    // be dropped without losing it.
    QTest::newRow("another automatic user with its copy")
        << "UPDATE G_SETTINGS SET USER_AUTO_NUM = 7, USER_AUTO_PASSWORD_ENC = 'H7'" << "1|A1|H7";
    // The form of a whole-row save: same level and user, empty secrets. It must not lose what is
    // stored.
    QTest::newRow("whole row again")
        << "UPDATE OR INSERT INTO G_SETTINGS (APP_NUM, SECURITY_LEVEL, USER_AUTO_NUM, ADMIN_PASSWORD_ENC, "
           "USER_AUTO_PASSWORD_ENC) VALUES (1, 3, 5, '', '') MATCHING (APP_NUM)" << start;
    // The secrets follow the application number of their row.
    QTest::newRow("row moved") << "UPDATE G_SETTINGS SET APP_NUM = 2" << "2|A1|H1";
    QTest::newRow("row deleted") << "DELETE FROM G_SETTINGS" << "";
}

void TestSettingsRow::secretsKeptApart()
{
    QFETCH(QString, then);
    QFETCH(QString, stored);
    TFirebirdFixture fx;
    QVERIFY(makeDatabase(fx));
    QVERIFY(insertRow(fx.database(), "INSERT INTO G_SETTINGS (APP_NUM, SECURITY_LEVEL, USER_AUTO_NUM, "
                                     "ADMIN_PASSWORD_ENC, USER_AUTO_PASSWORD_ENC) VALUES (1, 3, 5, 'A1', 'H1')"));
    QVERIFY(insertRow(fx.database(), qPrintable(then)));
    // queryRows() gives a row as one string with | between the columns, which is the form of the
    // expected values.
    const QStringList rows = queryRows(fx.database(), QStringLiteral("SELECT APP_NUM, ADMIN_PASSWORD_ENC, "
                                                                     "USER_AUTO_PASSWORD_ENC FROM G_SETTINGS_SECRET"));
    // An empty expectation means no row at all, which is not the same as a row with empty secrets.
    QCOMPARE(rows, stored.isEmpty() ? QStringList() : QStringList{stored});
    // Whatever was written, the settings table itself must show empty texts. In SQL a NULL on
    // either side makes the whole concatenation NULL, so "|" proves that both columns are empty
    // and not NULL. After the delete there is no row to show.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("SELECT DISTINCT ADMIN_PASSWORD_ENC || '|' || "
                                                     "USER_AUTO_PASSWORD_ENC FROM G_SETTINGS")),
             rowCount(fx.database()) ? QStringList{QStringLiteral("|")} : QStringList());
}

QTEST_MAIN(TestSettingsRow)
#include "tst_settingsrow.moc"
