/*
 * Pins down the exact wording and order of the password rule messages, and the single message a
 * user record gives when it is incomplete. Both tests are driven by tables, with one run for each
 * row of the matching _data function. The strength rules are checked with a local settings object,
 * while the record check also depends on ltiLaunched in the shared settings, which the test sets
 * and resets.
 */
#include <QtTest>

#include "settings/programsettings.h"
#include "users/passwordrules.h"
#include "users/user.h"

class TestPasswordRules : public QObject
{
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void validationError_data();
    void validationError();
};

void TestPasswordRules::problems_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("upperLower");
    QTest::addColumn<bool>("punctuation");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    // The blank counts towards the length: "ab c" has 4 characters and meets the minimum of 4, so
    // only the space is reported.
    QTest::newRow("blank only") << 4 << false << false << false << "ab c" << "- must not contain spaces\n";
    QTest::newRow("too short") << 4 << false << false << false << "abc" << "- must be at least 4 characters\n";
    // One letter of either case satisfies this rule, so "ABC" and "abc" pass, while "123" has no
    // letter and fails.
    QTest::newRow("upper only passes case") << 0 << false << true << false << "ABC" << "";
    QTest::newRow("lower only passes case") << 0 << false << true << false << "abc" << "";
    QTest::newRow("digits fail case") << 0 << false << true << false << "123"
                                      << "- must contain both uppercase and lowercase characters\n";
    // The blank satisfies the rule for other characters, which leaves only the complaint about
    // spaces.
    QTest::newRow("blank counts as other") << 0 << false << false << true << "a b" << "- must not contain spaces\n";
    QTest::newRow("no other character") << 0 << false << false << true << "ab1"
                                        << "- must contain at least one non-alpanumeric character\n";
    // With the three character rules off, a tab goes unreported. The next row turns the digit rule
    // on, and the tab is then reported although the digit 1 meets that rule.
    QTest::newRow("tab unscanned") << 0 << false << false << false << "a\tb" << "";
    QTest::newRow("tab scanned") << 0 << true << false << false << "a\t1"
                                 << "- contains non-printable characters\n";
    QTest::newRow("no digit") << 0 << true << false << false << "abc" << "- must contain at least one digit\n";
    QTest::newRow("empty with length 0") << 0 << false << false << false << "" << "";
    // A single blank breaks four rules, reported in this fixed order. The punctuation rule is on
    // as well but adds no line, because the blank meets it.
    QTest::newRow("all in order") << 5 << true << true << true << " " 
                                  << "- must be at least 5 characters\n- must not contain spaces\n"
                                     "- must contain at least one digit\n"
                                     "- must contain both uppercase and lowercase characters\n";
}

void TestPasswordRules::problems()
{
    QFETCH(int, length);
    QFETCH(bool, numbers);
    QFETCH(bool, upperLower);
    QFETCH(bool, punctuation);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    TProgramSettings s;
    s.PWS_LENGTH = length;
    s.PWS_NUMBERS = numbers;
    s.PWS_UPPERLOWER = upperLower;
    s.PWS_PUNCTUATION = punctuation;
    // The whole string is compared, including the newline that ends each problem.
    QCOMPARE(passwordStrengthProblems(password, s), expected);
}

// An empty password may pass the rules, but a record still needs one (a
// learning-platform launch brings none).
void TestPasswordRules::validationError_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<bool>("launched");
    QTest::addColumn<QString>("expected");
    QTest::newRow("complete") << "ANNA" << "abc" << 1 << false << "";
    QTest::newRow("no password") << "ANNA" << "" << 1 << false << "Each user must have a password!";
    QTest::newRow("launch without password") << "ANNA" << "" << 1 << true << "";
    // A name made only of blanks counts as missing.
    QTest::newRow("blank name") << "  " << "abc" << 1 << false << "Each user must have a name!";
    QTest::newRow("no class") << "ANNA" << "abc" << 0 << false << "Each user must belong to a class!";
}

void TestPasswordRules::validationError()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, classNum);
    QFETCH(bool, launched);
    QFETCH(QString, expected);
    TProgramSettings s;
    // With a minimum length of 0 the empty password passes the strength rules, so a password error
    // further down can come only from the record check.
    s.PWS_LENGTH = 0;
    QCOMPARE(passwordStrengthProblems(password, s), QString());
    // Each row sets the shared flag before using it, so a failed comparison, which returns before
    // the reset below, does not affect the next row.
    programSettings()->ltiLaunched = launched;
    TUser user;
    user.LOGIN_NAME = login;
    // For an empty password setPassword() is not called at all, so the record is tested as one
    // that was never given a password.
    if (!password.isEmpty())
        user.setPassword(password);
    user.CLASS_NUM = classNum;
    QCOMPARE(user.validationError(), expected);
    programSettings()->ltiLaunched = false;
}

QTEST_GUILESS_MAIN(TestPasswordRules)
#include "tst_passwordrules.moc"
